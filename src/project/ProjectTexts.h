#pragma once
// The texts the project files show: the messages of a load, the rejection of a file, the save's
// reminder that no code file is open, and the help text of the project button. English when
// English_Mode is not 0, Chinese when it is 0. Message boxes without a title of their own show
// the application title.

#include "base/vb.h"
#include "project/ProjectReader.h"

#include <QString>

// Command1_Click: the help text (lines joined by CR LF) and its title ("" in English: no title of
// its own).
QString projectHelpText(vb::Integer English_Mode);
QString projectHelpTitle(vb::Integer English_Mode);

// comSaveBatchFile_Click with no code file loaded.
QString projectOpenFileFirstText(vb::Integer English_Mode);

// An older file, shown before its entries are applied.
QString projectOldFormatText(vb::Integer English_Mode);

// After a load that left an auto-increment box ticked.
QString projectReminderText(vb::Integer English_Mode);

// The one message of a rejected file: the load's own texts for the version, the missing or
// unknown model and the two sums; for every other reason a text of ours naming the file (path),
// the line (and column) and the reason, in English, followed in Chinese mode by the Chinese.
QString projectRejectionText(const ProjectRejection &r, const QString &path, vb::Integer English_Mode);
