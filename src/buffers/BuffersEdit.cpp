// Editing the hex views in place: the digit selection, the confirmation and its lifetime, the
// scrolling keys.

#include "buffers/Buffers.h"

#include "base/Clock.h"
#include "buffers/HexEdit.h"
#include "buffers/HexViewBox.h"
#include "platform/Dialogs.h"
#include "platform/WindowTimer.h"

#include <QScrollBar>

namespace {
// The lifetime of one Yes to the update question: 20 seconds.
constexpr int kConfirmationMs = 20000;

// Milliseconds from a to b on the time-of-day clock (across midnight too).
int elapsedMs(const QTime &a, const QTime &b)
{
    // Negative when b lies past midnight: a at 23:59:50 and b at 00:00:05 give -86385000, plus one
    // day's 86400000 ms is 15000.
    int ms = a.msecsTo(b);
    return ms < 0 ? ms + 24 * 3600 * 1000 : ms;
}
} // namespace

void Buffers::select_hex_digit(HexViewBox *box)
{
    // The search for a digit starts at the caret and the old selection is dropped first.
    const int p = box->SelStart();
    box->setSelLength(0);
    if (auto at = HexEdit::selectDigit(box->Text(), p)) {
        box->setSelStart(*at);
        box->setSelLength(1);
    } else {
        // No digit lies at or after the caret, so the caret goes to the end of the text.
        box->setSelStart(static_cast<int>(box->Text().size())); // the search ran to the end of the text
    }
}

void Buffers::Timer11_Timer()
{
    f.c.Timer11->setEnabled(false);
    f.buffers.Buffer_Edit_Confirmed = vb::False;
}

void Buffers::edit_hex_view_digit(int KeyAscii, FileRecord &rec)
{
    HexViewBox *box = viewOf(rec).front;
    // The range test keeps non-ASCII codes out of the hex-digit test.
    const bool digit = KeyAscii < 128 && HexEdit::isHexDigit(QChar(KeyAscii));
    // The confirmation ends 20 s after the last written digit, even when its timer's tick has
    // not come yet.
    if (f.buffers.Buffer_Edit_Confirmed != vb::False && m_lastEdit.isValid()
        && elapsedMs(m_lastEdit, Clock::now()) >= kConfirmationMs)
        Timer11_Timer();

    // The question comes only for a hex digit typed over a one-character selection; No, or no file
    // loaded, ends the key with nothing written and no confirmation.
    if (f.buffers.Buffer_Edit_Confirmed == vb::False && digit && box->SelLength() == 1) {
        const QString question = f.app.English_Mode != 0 ? QStringLiteral("Update the buffer ?")
                                                         : QStringLiteral("Update the buffer? / 修改缓冲区内容吗?");
        if (Dialogs::MsgBox(question, Dialogs::vbYesNo | Dialogs::vbDefaultButton2) != Dialogs::vbYes)
            return;
        if (f.buffers.Code_File_Loaded == vb::False) {
            Dialogs::MsgBox(f.app.English_Mode != 0 ? QStringLiteral(" Please open file.")
                                                    : QStringLiteral("    Please open file./请打开文件。    "),
                            Dialogs::vbOKOnly);
            return;
        }
        f.buffers.Buffer_Edit_Confirmed = vb::True;
    }
    // A space, a wider selection or a non-digit is never written, confirmed or not.
    if (box->SelLength() != 1 || box->SelText() == QLatin1String(" ") || !digit)
        return;

    box->setSelText(QString(QChar(KeyAscii)).toUpper());
    // The edited text position is mapped to a buffer index and its new byte; an index outside the
    // buffer is not written.
    if (auto t = HexEdit::targetOf(box->Text(), box->SelStart())) {
        if (t->index >= 0 && t->index < rec.Buffer.size())
            rec.Buffer[t->index] = static_cast<char>(t->value);
    }
    // Off then on, so the timer counts again from this digit, as does m_lastEdit below.
    f.c.Timer11->setEnabled(false);
    f.c.Timer11->setEnabled(true);
    m_lastEdit = Clock::now();
    // The next digit to the right is selected, so typing runs along the row.
    select_hex_digit(box);
}

void Buffers::handle_hex_view_keys(int KeyCode, int /*Shift*/, FileRecord &rec)
{
    const View v = viewOf(rec);
    const int index = rec.isCode() ? 0 : 1;
    QScrollBar *bar = v.scroll;
    auto scrollTo = [&](int value) {
        // A target past either end is dropped, not clamped: at value 5 with a page step of 16, -11
        // lies below 0 and nothing moves.
        if (value < bar->minimum() || value > bar->maximum())
            return;
        setScrollValue(bar, value);
        vscFile_Change(index);
    };
    switch (KeyCode) {
    case 33:
        scrollTo(bar->value() - bar->pageStep());
        break;
    case 34:
        scrollTo(bar->value() + bar->pageStep());
        break;
    case 38:
        // Only a caret within the first three characters scrolls back a line; the caret position
        // is put back after the view moves.
        if (v.front->SelStart() < 3) {
            const int caret = v.front->SelStart();
            scrollTo(bar->value() - bar->singleStep());
            v.front->setSelStart(caret);
        }
        break;
    case 40:
        // Only a caret within the last ten characters scrolls forward a line.
        if (v.front->SelStart() > v.front->Text().size() - 10) {
            const int caret = v.front->SelStart();
            scrollTo(bar->value() + bar->singleStep());
            v.front->setSelStart(caret);
        }
        break;
    default:
        break;
    }
}
