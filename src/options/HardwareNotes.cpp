/*
 * Writes the cold-start download notes into the status log in the language English_Mode picks,
 * replacing what the log held; show_for_model runs this only when the family and fixed-options
 * test passes.
 */
#include "options/HardwareNotes.h"

#include "options/HardwareNotesText.h"
#include "platform/TextBox.h"

void HardwareNotes::show_hardware_notes()
{
    const bool english = f.app.English_Mode != 0;
    const auto lines = english ? HardwareNotesText::english_lines() : HardwareNotesText::chinese_lines();
    const QString crlf = QStringLiteral("\r\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QString line = QString::fromUtf8(lines[i]);
        // The English output ends with a CRLF, while the Chinese output ends without one.
        if (english || i + 1 < lines.size())
            line += crlf;
        // The first line replaces whatever the log held; the caret is not moved.
        if (i == 0)
            f.c.textMsg->setText(line);
        else
            f.c.textMsg->appendText(line);
    }
}

void HardwareNotes::show_for_model(int family, bool fixedOptions)
{
    if (HardwareNotesText::shown_for(family, fixedOptions))
        show_hardware_notes();
}
