#pragma once
// The user command: the bytes that make the running application jump into its ISP program, sent
// before an ordinary download, and its help. The command's parser is UserCommand.

#include "targets/TargetJob.h"

class UserCode : public TargetJob
{
    Q_OBJECT
public:
    explicit UserCode(Form &form, QObject *parent = nullptr);

    // Wires the send and help buttons, and the code file watch's user command.
    void wireControls();

    void comSendUserCode_Click();
    void comHelp_Click(vb::Integer Index);

private:
    // After a wait for the command's bytes (`lineKept` its result): true when a stop (Stop, the
    // window's close) or a cut or lost line ended it, after the stop line; nothing more is sent
    // then.
    bool stoppedDuring(bool lineKept);
};
