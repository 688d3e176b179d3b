#pragma once
// The main settings between runs: load_main_settings at start-up, save_main_settings on the tick
// of the deferred-save timer Timer3, which every setting control arms on every change of its
// value (the COM port list also on focus in and out, the delay list and the beep-on button also
// on focus out).

#include "form/Form.h"

#include <QObject>

class QWidget;

class MainSettings : public QObject
{
    Q_OBJECT
public:
    explicit MainSettings(Form &form, QObject *parent = nullptr);

    void load_main_settings();
    void save_main_settings();
    // Writes the window's position and size in twips while it is neither minimised nor maximised.
    // Nothing calls it: the stored geometry is only read.
    void save_window_position(QWidget *window);

    // The deferred save: disables Timer3, saves, re-applies the RS-485 and watchdog enabling.
    void Timer3_Timer();
    // Arms the deferred save.
    void arm();
    // Connects every setting control of the shell to arm().
    void connect_arming();
    // Tells in the status log and on standard error when the settings file cannot be read or
    // written: without it the defaults would be used and every save dropped without a word.
    void report_settings_file();

    // The model stored when none is in use.
    static constexpr const char *kDefaultModel = "QMK25C84RC";

signals:
    // Emitted after every save_main_settings.
    void saved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load_model(const QString &name);
    Form &f;
};
