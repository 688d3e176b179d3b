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

private:
    // Helpers of comDownSoft_ICE_Click.
    // Both ROM files present; false after the missing file's message.
    bool romFilesFound(const QString &folder, const QString &commonPath, const QString &romName,
                       const QString &modelPath);
    // The operator's two Yes answers.
    bool softIceConfirmed();
    // The image as the code buffer, named after the model's ROM; the window busy.
    void loadSoftIceImage(const QByteArray &image, const QString &modelPath);
    // The erase and the two programming passes; false when one of them failed.
    bool programSoftIce();
    // The closing command, the pause and the success messages.
    void finishSoftIce();
};
