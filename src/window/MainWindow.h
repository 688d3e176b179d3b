/*
 * Declares the window that holds the one Form and a pointer to each subsystem, and hands each
 * subsystem out by reference. Every pointer starts null and is set only by the constructor, so the
 * accessors are valid only after construction ends. Some parts are owned through unique_ptr and
 * the rest are created with the window passed in.
 */
#pragma once
// The main window: creates the controls, owns Form and the subsystems, and wires the controls'
// events to the subsystems' handlers. Nothing else lives here.

#include "form/Form.h"

#include <QWidget>
#include <memory>

class Beeps;
class ControlIndex;
class ModelSetup;
class OptionPanel;
class ProjectFiles;
class Buffers;
class Debug;
class DemoDownload;
class Devices;
class DownloadRun;
class EmulatorDownload;
class Captions;
class FormLayout;
class HardwareNotes;
class IspEngine;
class Link;
class MainSettings;
class OfflineBoard;
class SerialControl;
class Shell;
class SplitterShrink;
class TabStrips;
class UserCode;

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // None of the accessors check for null; they dereference the stored pointer.
    Form &form() { return m_form; }
    Shell &shell() { return *m_shell; }
    Devices &devices() { return *m_devices; }
    Buffers &buffers() { return *m_buffers; }
    Link &link() { return *m_link; }
    IspEngine &isp() { return *m_isp; }
    Debug &debug() { return *m_debug; }
    DownloadRun &run() { return *m_run; }
    OfflineBoard &board() { return *m_board; }
    DemoDownload &demo() { return *m_demo; }
    UserCode &userCode() { return *m_userCode; }
    EmulatorDownload &emulator() { return *m_emulator; }
    FormLayout &layout() { return *m_layout; }
    TabStrips &tabs() { return *m_tabs; }
    Captions &captions() { return *m_captions; }
    SplitterShrink &splitter() { return *m_splitter; }
    MainSettings &settings() { return *m_settings; }
    Beeps &beeps() { return *m_beeps; }
    HardwareNotes &hardwareNotes() { return *m_notes; }
    OptionPanel &options() { return *m_options; }
    ModelSetup &model() { return *m_model; }
    ControlIndex &controlIndex() { return *m_controlIndex; }
    ProjectFiles &project() { return *m_project; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createSubsystems();
    void createLinkControls();
    void wireEvents();
    void wireBufferEvents();
    void wireRunEvents();

    // Declared first, so it is built before the other members and destroyed after all of them.
    Form m_form;
    SerialControl *m_serial = nullptr;
    Shell *m_shell = nullptr;
    Devices *m_devices = nullptr;
    Buffers *m_buffers = nullptr;
    Link *m_link = nullptr;
    IspEngine *m_isp = nullptr;
    Debug *m_debug = nullptr;
    DownloadRun *m_run = nullptr;
    OfflineBoard *m_board = nullptr;
    DemoDownload *m_demo = nullptr;
    UserCode *m_userCode = nullptr;
    EmulatorDownload *m_emulator = nullptr;
    // Owned here and destroyed with the window's members, in reverse order of declaration.
    std::unique_ptr<FormLayout> m_layout;
    std::unique_ptr<Captions> m_captions;
    std::unique_ptr<Beeps> m_beeps;
    std::unique_ptr<HardwareNotes> m_notes;
    TabStrips *m_tabs = nullptr;
    // Deleted explicitly in the destructor, together with m_settings.
    SplitterShrink *m_splitter = nullptr;
    MainSettings *m_settings = nullptr;
    std::unique_ptr<ControlIndex> m_controlIndex;
    OptionPanel *m_options = nullptr;
    std::unique_ptr<ModelSetup> m_model;
    ProjectFiles *m_project = nullptr;
};
