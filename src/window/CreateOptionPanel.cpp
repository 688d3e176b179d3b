// The option panel's controls: the fourteen row boxes with their captions and option buttons,
// the family-0 notes, and the options page's own settings (watchdog prescaler, reload choices,
// beep and re-download delay, and the hidden pin frames). The option panel layout shows, moves
// and captions them per model; these are their design-time places.

#include "window/ControlFactory.h"
#include "platform/OptionButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace ControlFactory {

namespace {

QStringList pins()
{
    return {"P1.0", "P1.1", "P1.2", "P1.3", "P1.4", "P1.5", "P1.6", "P1.7",
            "P3.0", "P3.1", "P3.2", "P3.3", "P3.4", "P3.5", "P3.7"};
}

// Height of a row box: no more than the smallest step between two row boxes (280).
constexpr double kRowBoxHeight = 280;
constexpr double kRowHeight = 255;
constexpr double kPanelPointSize = 8;

// Elements of the option button array N: 0 and 1 everywhere, 2 in Option2, 3, 5 and 12.
int elementsOf(int n)
{
    return (n == 2 || n == 3 || n == 5 || n == 12) ? 3 : 2;
}

void createRowBoxes(Controls &c)
{
    for (int n = 0; n < 14; ++n) {
        QWidget *container = n < 8 ? static_cast<QWidget *>(c.Frame2) : static_cast<QWidget *>(c.Frame12);
        QFrame *box = make<QFrame>(container, indexed("Picture2", n), n < 8 ? 100 : 200, 0, 5400, kRowBoxHeight);
        box->setFrameShape(QFrame::NoFrame);
        box->hide();
        c.Picture2[n] = box;
        c.LabOption[n] = make<QLabel>(box, indexed("LabOption", n), 0, 0, 2000, kRowHeight);
        const QByteArray name = "Option" + QByteArray::number(n);
        std::array<QRadioButton *, 3> &row = c.OptionRow(n);
        for (int k = 0; k < elementsOf(n); ++k) {
            auto *b = make<OptionButton>(box, indexed(name.constData(), k), 2300 + k * 1200, 0, 1200, kRowHeight);
            b->hide();
            row[static_cast<std::size_t>(k)] = b;
        }
    }
    for (int i = 0; i < 2; ++i) {
        c.LabOptionC[i] = make<QLabel>(c.Frame2, indexed("LabOptionC", i), 150, 1200, 5400, kRowHeight);
        c.LabOptionC[i]->hide();
    }
}

// The pin frames (kept hidden by every layout) and what they hold.
void createPinFrames(Controls &c)
{
    QWidget *p = c.Frame12;
    c.Frame23 = make<QGroupBox>(p, "Frame23", 120, 500, 5490, 760);
    c.Picture4 = make<QFrame>(c.Frame23, "Picture4", 500, 100, 4900, 280);
    c.Lab_485_pin = make<QLabel>(c.Picture4, "Lab_485_pin", 0, 0, 1300, kRowHeight);
    c.opt_485_pin[0] = make<OptionButton>(c.Picture4, indexed("opt_485_pin", 0), 1300, 0, 1000, kRowHeight);
    c.opt_485_pin[1] = make<OptionButton>(c.Picture4, indexed("opt_485_pin", 1), 2300, 0, 1600, kRowHeight);
    c.comb_485_pin = make<QComboBox>(c.Picture4, "comb_485_pin", 3950, 0, 900, 280);
    c.comb_485_pin->addItems(pins());
    c.Picture7 = make<QFrame>(c.Frame23, "Picture7", 500, 380, 4900, 280);
    c.Lab__485_logic = make<QLabel>(c.Picture7, "Lab__485_logic", 0, 0, 1300, kRowHeight);
    c.opt_485_logic[0] = make<OptionButton>(c.Picture7, indexed("opt_485_logic", 0), 1300, 0, 1900, kRowHeight);
    c.opt_485_logic[1] = make<OptionButton>(c.Picture7, indexed("opt_485_logic", 1), 3250, 0, 1600, kRowHeight);

    c.Frame20 = make<QGroupBox>(p, "Frame20", 120, 1350, 5490, 420);
    c.Label9 = make<QLabel>(c.Frame20, "Label9", 100, 100, 1300, kRowHeight);
    c.opt_External_WDT[0] = make<OptionButton>(c.Frame20, indexed("opt_External_WDT", 0), 1400, 100, 1000, kRowHeight);
    c.opt_External_WDT[1] = make<OptionButton>(c.Frame20, indexed("opt_External_WDT", 1), 2400, 100, 1600, kRowHeight);
    c.comb_External_WDT = make<QComboBox>(c.Frame20, "comb_External_WDT", 4050, 80, 900, 280);
    c.comb_External_WDT->addItems(pins());

    c.Frame15 = make<QGroupBox>(p, "Frame15", 120, 1850, 5490, 420);
    c.opt_ISP_DEMO_WDT[0] = make<OptionButton>(c.Frame15, indexed("opt_ISP_DEMO_WDT", 0), 100, 100, 1000, kRowHeight);
    c.opt_ISP_DEMO_WDT[1] = make<OptionButton>(c.Frame15, indexed("opt_ISP_DEMO_WDT", 1), 1100, 100, 1600, kRowHeight);
    c.comb_WDT = make<QComboBox>(c.Frame15, "comb_WDT", 2800, 80, 1000, 280);
    for (int port = 0; port <= 4; ++port)
        for (int bit = 0; bit < (port == 4 ? 4 : 8); ++bit)
            c.comb_WDT->addItem(QStringLiteral("P%1.%2").arg(port).arg(bit));
    c.comb_WDT->setCurrentIndex(-1);

    // Selected in the window design.
    c.opt_485_pin[0]->setChecked(true);
    c.opt_485_logic[0]->setChecked(true);
    c.opt_External_WDT[0]->setChecked(true);
    c.opt_ISP_DEMO_WDT[0]->setChecked(true);
    for (QWidget *w : {c.Frame15, c.Frame20, c.Frame23})
        w->hide();
}

} // namespace

void createOptionPageSettings(Controls &c)
{
    QWidget *p = c.Frame12;
    // The reload choices stand above the highest lower row box (family 7's, at 350); the
    // prescaler below the lowest (families 3 to 6 end at 2080) and above Frame16 (2565).
    c.cekReloadFile = make<QCheckBox>(p, "cekReloadFile", 120, 30, 2650, 300);
    c.cekReloadFileWhileFileChange = make<QCheckBox>(p, "cekReloadFileWhileFileChange", 2850, 30, 2800, 300);
    c.Label20 = make<QLabel>(p, "Label20", 200, 2230, 3350, kRowHeight);
    c.comWDT_Prescalar = make<QComboBox>(p, "comWDT_Prescalar", 3600, 2190, 900, 330);
    c.comWDT_Prescalar->addItems({"2", "4", "8", "16", "32", "64", "128", "256"});

    createPinFrames(c);

    // Beep and re-download delay (placed again by every tool-strip switch).
    c.Frame16 = make<QGroupBox>(p, "Frame16", 15, 2565, 5700, 420);
    c.Label2[25] = make<QLabel>(c.Frame16, indexed("Label2", 25), 100, 110, 1450, 255);
    c.picBeep = make<QFrame>(c.Frame16, "picBeep", 1560, 80, 2000, 300);
    c.optBeepYes = make<QRadioButton>(c.picBeep, "optBeepYes", 0, 0, 1000, 300);
    c.optBeepNo = make<QRadioButton>(c.picBeep, "optBeepNo", 1000, 0, 1000, 300);
    c.Label6 = make<QLabel>(c.Frame16, "Label6", 3580, 110, 1460, 255);
    c.comDalay_ReDownLoad = make<QComboBox>(c.Frame16, "comDalay_ReDownLoad", 5060, 60, 600, 330);
    c.comDalay_ReDownLoad->addItems({"9", "8", "7", "6", "5", "4", "3", "2", "1"});

    createRowBoxes(c);

    // The rows' captions are placed in fixed twip widths: a font a step smaller than the
    // window's fits them (and the settings frame's captions) without cutting any.
    QFont small = c.Frame12->font();
    small.setPointSizeF(kPanelPointSize);
    for (QWidget *w : c.Picture2)
        w->setFont(small);
    for (QWidget *w : {static_cast<QWidget *>(c.LabOptionC[0]), static_cast<QWidget *>(c.LabOptionC[1]),
                       static_cast<QWidget *>(c.Label7), static_cast<QWidget *>(c.Frame16),
                       static_cast<QWidget *>(c.Label20)})
        w->setFont(small);

    // Lists the settings load fills start with no selection.
    for (QComboBox *box : {c.combCommPort, c.cobBaudMin, c.comDalay_ReDownLoad, c.comb_485_pin, c.comb_External_WDT})
        box->setCurrentIndex(-1);
}

} // namespace ControlFactory
