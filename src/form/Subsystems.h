#pragma once
// The window's subsystems, for the procedures one subsystem calls in another. MainWindow creates
// them all before Form_Load runs; a pointer stays null only for a subsystem not built yet.

class Buffers;
class ControlIndex;
class ModelSetup;
class OptionPanel;
class ProjectFiles;
class Captions;
class Debug;
class DemoDownload;
class Devices;
class DownloadRun;
class EmulatorDownload;
class FormLayout;
class IspEngine;
class Link;
class MainSettings;
class OfflineBoard;
class Shell;
class SplitterShrink;
class TabStrips;
class UserCode;

struct Subsystems {
    Shell *shell = nullptr;
    Captions *captions = nullptr;
    FormLayout *layout = nullptr;
    TabStrips *tabs = nullptr;
    SplitterShrink *splitter = nullptr; // the splitter, shrink and progress bar placing
    MainSettings *settings = nullptr;
    Devices *devices = nullptr;
    Buffers *buffers = nullptr;
    Link *link = nullptr;
    IspEngine *isp = nullptr;
    Debug *debug = nullptr;
    DownloadRun *run = nullptr;
    OfflineBoard *board = nullptr;
    DemoDownload *demo = nullptr;
    UserCode *userCode = nullptr;
    EmulatorDownload *emulator = nullptr;
    ControlIndex *controls = nullptr; // the controls by name and index
    OptionPanel *options = nullptr;
    ModelSetup *model = nullptr;
    ProjectFiles *project = nullptr;
};
