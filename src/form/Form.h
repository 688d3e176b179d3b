#pragma once
// The shared context of the window: the form-level fields, grouped per subsystem, and the
// controls under their own names.

#include "buffers/BufferState.h"
#include "debug/DebugState.h"
#include "devices/DeviceState.h"
#include "form/AppState.h"
#include "form/Controls.h"
#include "form/StatusLog.h"
#include "form/Subsystems.h"
#include "isp/IspState.h"
#include "link/LinkState.h"
#include "options/OptionState.h"
#include "targets/TargetState.h"

class SerialControl;

struct Form {
    AppState app;
    LinkState link;
    DeviceState devices;
    BufferState buffers;
    IspState isp;
    OptionState options;
    DebugState debug;
    TargetState targets;

    Controls c;
    StatusLog log{c.textMsg, app.English_Mode};
    Subsystems sub;
    SerialControl *MSComm1 = nullptr;
};
