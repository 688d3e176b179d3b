#pragma once
// The main window: creates the controls, owns Form and the subsystems, and wires the controls'
// events to the subsystems' handlers. Nothing else lives here.

#include "app/Form.h"

#include <QWidget>
#include <memory>

class Shell;
class Buffers;
class SerialControl;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Form &form() { return m_form; }
    Shell &shell() { return *m_shell; }
    Buffers &buffers() { return *m_buffers; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void wireEvents();
    void createBufferControls();
    void wireBufferEvents();

    Form m_form;
    SerialControl *m_serial = nullptr;
    Shell *m_shell = nullptr;
    Buffers *m_buffers = nullptr;
};
