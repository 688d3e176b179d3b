// The hex views: rendering a window of a buffer, scrolling, clearing a buffer with its view.

#include "buffers/Buffers.h"

#include "base/Twips.h"
#include "buffers/HexViewBox.h"
#include "buffers/HexViewText.h"
#include "platform/ThrottledLabel.h"
#include "platform/ThrottledProgressBar.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {
// Falls back to 96 dots per inch while the widget is on no screen, so a line count can still be
// derived.
double dpiOf(const QWidget *w)
{
    const QScreen *s = w->screen();
    return s ? s->logicalDotsPerInch() : 96.0;
}
} // namespace

// Fills box with as many lines of buf from first to last as its height holds, measured in twips.
// It then resets the progress bar and the kbyte label, and copies the text and selection onto the
// paired front view. txtBuffer pairs with txtBuffer2, and any other box with tetDataFlash2.
void Buffers::render_hex_view(QByteArray &buf, vb::Long first, vb::Long last, HexViewBox *box, AutoIncreaseRecord &inc)
{
    // Runs before the render reads inc.Address and inc.Byte_Count.
    read_auto_increase_controls();
    const int lines = HexViewText::linesForHeight(Twips::fromPixels(box->height(), dpiOf(box)));
    QCoreApplication::processEvents();
    const HexViewText::Render r = HexViewText::render(buf, first, last, lines, inc.Address, inc.Byte_Count);
    // Without a reported selection start, inc keeps its earlier Sel_Start and Sel_Length.
    if (r.selStart) {
        inc.Sel_Start = *r.selStart;
        inc.Sel_Length = r.selLength;
    }
    box->setText(r.text);
    f.c.ProgressBar1->setValue(f.c.ProgressBar1->minimum());
    f.c.labKbyte->setText(QString());
    HexViewBox *front = box == f.c.txtBuffer ? f.c.txtBuffer2 : f.c.tetDataFlash2;
    // The selection is read back from box after its text is set, and front takes exactly that.
    const int selStart = box->SelStart(), selLength = box->SelLength();
    front->setText(box->Text());
    front->setSelStart(selStart);
    front->setSelLength(selLength);
}

void Buffers::vscFile_Change(int Index)
{
    const View v = viewOf(Index);
    FileRecord &rec = *v.rec;
    v.scroll->setEnabled(false);
    // The scroll value counts 16-byte lines from the line holding First_Index, so top is always a
    // multiple of 16. For example, First_Index &H105 and value 2 give (2 + &H10) * 16 = &H120.
    // Only a negative value can fall below First_Index, and it is then clamped to that line.
    vb::Long top = (v.scroll->value() + rec.First_Index / 16) * 16;
    if (top < rec.First_Index)
        top = (rec.First_Index / 16) * 16;
    const vb::Long bottom = std::min<vb::Long>(top + 989, rec.Last_Index);
    // Cleared first, so a render that reports no selection leaves none.
    v.inc->Sel_Length = 0;
    render_hex_view(rec.Buffer, top, bottom, v.render, *v.inc);
    // The selection is restored only with a byte count. View 0 follows the check box and view 1
    // follows Range_Checked; when either is off, only the caret remains at Sel_Start.
    if (v.inc->Byte_Count > 0) {
        const bool on = Index == 0 ? f.c.cheAuto_Increase->isChecked() : v.inc->Range_Checked != vb::False;
        v.render->setSelStart(v.inc->Sel_Start);
        v.render->setSelLength(on ? v.inc->Sel_Length : 0);
    }
    v.scroll->setEnabled(true);
    // Mirrored after the selection is set, so the front view shows the final state.
    v.front->setText(v.render->Text());
    v.front->setSelStart(v.render->SelStart());
    v.front->setSelLength(v.render->SelLength());
    v.front->setFocus();
    if (f.c.txt_length)
        f.c.txt_length->setText(vb::Hex(rec.Last_Index + 1));
}

// Widens the range in use to cover the last load. With the range checked, it also covers Address -
// Byte_Count to Address. It then sizes the scroll bar and redraws once.
void Buffers::refresh_buffer_view(FileRecord &rec, AutoIncreaseRecord &inc)
{
    rec.First_Index = std::min(rec.First_Index, rec.Load_Start);
    rec.Last_Index = std::max(rec.Last_Index, rec.Load_End);
    const int index = rec.isCode() ? 0 : 1;
    if (inc.Range_Checked != vb::False) {
        rec.Last_Index = std::max(rec.Last_Index, inc.Address);
        rec.First_Index = std::min<vb::Long>(rec.First_Index, inc.Address - inc.Byte_Count);
    }
    {
        // The redraw below is the one Change; the clamp of the value must not run another.
        QScrollBar *bar = f.c.vscFile[index];
        const QSignalBlocker block(bar);
        // The maximum counts 16-byte lines less three, and never drops below the minimum. For
        // example, 0 to &H3FF gives 63 - 3 = 60.
        bar->setMaximum(std::max((rec.Last_Index - rec.First_Index) / 16 - 3, bar->minimum()));
    }
    vscFile_Change(index);
}

void Buffers::setScrollValue(QScrollBar *bar, int value)
{
    // A value outside the scroll bar's range is refused and the view stays where it was.
    if (value < bar->minimum() || value > bar->maximum())
        return;
    const QSignalBlocker block(bar);
    bar->setValue(value);
}

void Buffers::scroll_to_auto_increase(AutoIncreaseRecord &inc)
{
    const int index = inc.isCode() ? 0 : 1;
    const FileRecord &rec = index == 0 ? f.buffers.AP_File : f.buffers.Data_File;
    // The address line lands three lines below the top: Address &H1230 with First_Index 0 gives
    // 291 - 3 = 288. A refused value still redraws at the old position.
    setScrollValue(f.c.vscFile[index], (inc.Address - rec.First_Index) / 16 - 3);
    vscFile_Change(index);
}

// Resets the record with fill and renders 992 bytes from Load_Start, which is 0 after the clear.
// It then sets the scroll range to 0 to 64 without a Change, and blanks the frame title and
// check-sum box. Clearing the code record also marks the code file as not loaded.
void Buffers::clear_file_buffer(quint8 fill, FileRecord &rec)
{
    FileRecords::clearRecord(rec, fill);
    rec.Spare_Long = 0;
    const int index = rec.isCode() ? 0 : 1;
    const View v = viewOf(index);
    if (index == 0)
        f.buffers.Code_File_Loaded = vb::False;
    render_hex_view(rec.Buffer, rec.Load_Start, rec.Load_Start + 991, v.render, *v.inc);
    {
        const QSignalBlocker block(v.scroll);
        v.scroll->setMinimum(0);
        v.scroll->setMaximum(64);
    }
    if (index == 0) {
        f.c.Frame7->setTitle(QStringLiteral("File Buffer: "));
        f.c.txtFileCheckSum->setText(QString());
    } else {
        f.c.frmDataFlash->setTitle(QStringLiteral("Data File: "));
        f.c.txtDataFileCheckSum->setText(QString());
    }
}
