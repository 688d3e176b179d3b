#pragma once
// The application shell: start-up and shut-down of the window, UI modes and the option lock.

#include "base/vb.h"
#include "form/Form.h"

#include <QObject>
#include <QString>

class QWidget;

class Shell : public QObject
{
    Q_OBJECT
public:
    Shell(Form &form, QWidget *window, QObject *parent = nullptr);

    // Start-up and shut-down.
    void Form_Load();
    void Form_QueryUnload(vb::Integer &cancel, int unloadMode);
    void Form_Unload(vb::Integer &cancel);
    void TimerUnload_Timer();
    void Timer4_Timer();

    // UI modes and the option lock.
    void set_UI_mode(vb::Integer mode);
    // The job buttons and the terminal's port controls as the current UI mode has them, off
    // while a job is on the stack.
    void enable_job_buttons();
    void comLockOptions_Click();
    void comUnlockOptions_Click();
    void reset_LabLock_labels();

    // Window geometry from the settings store, in twips, with bad values falling back to the
    // key's default and a position off every screen moved back onto one.
    void restore_window_geometry();
    // The clamp of the debug panel width into [300, max(300, frame width - 100)].
    static vb::Integer clampDebugPanelWidth(vb::Integer stored, double frameWidthTwips);

private:
    // Unloads the window now, or as soon as no handler is inside a wait.
    void unload_window();

    Form &f;
    QWidget *m_window;
};
