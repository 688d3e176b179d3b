#pragma once
// The emulator (SoftICE) firmware download: the image from the two ROM files, then an erase and
// two programming passes through the ISP engine, the closing command and a pause. The image is
// built by EmulatorImage.

#include "targets/TargetJob.h"

class EmulatorDownload : public TargetJob
{
    Q_OBJECT
public:
    explicit EmulatorDownload(Form &form, QObject *parent = nullptr);

    void wireControls();

    // The folder of the emulator ROM files: the program's folder unless a test sets another.
    static void setRomFolder(const QString &folder);
    static QString romFolder();

    void comDownSoft_ICE_Click();
};
