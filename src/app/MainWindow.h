#pragma once
// The main window: creates the controls, owns Form and the subsystems, and wires the controls'
// events to the subsystems' handlers. Nothing else lives here.

#include "app/Form.h"

#include <QWidget>
#include <memory>

class Link;
class Shell;
class SerialControl;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Form &form() { return m_form; }
    Shell &shell() { return *m_shell; }
    Link &link() { return *m_link; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createLinkControls();
    void wireEvents();

    Form m_form;
    SerialControl *m_serial = nullptr;
    Shell *m_shell = nullptr;
    Link *m_link = nullptr;
};
