#pragma once
// The window's subsystems, for the procedures one subsystem calls in another. MainWindow creates
// them all before Form_Load runs; a pointer stays null only for a subsystem not built yet.

class Shell;
class Devices;

struct Subsystems {
    Shell *shell = nullptr;
    Devices *devices = nullptr;
};
