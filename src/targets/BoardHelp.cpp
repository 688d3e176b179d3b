/*
 * Builds the offline board's three help pages, each a title and a text. Pages 1 and 2 are fixed
 * lines. Page 3 is laid out from kLedRows, each row turned into a line by ledLine. padTo aligns
 * the columns using displayWidth, where a non-ASCII character counts as two. An index outside 0 to
 * 2 yields an empty Page.
 */
#include "targets/BoardHelp.h"

#include <QStringList>

#include <algorithm>
#include <cstring>

namespace BoardHelp {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One line of page 3: the state from column 0, the LED field from 35, the note from 53.
struct LedRow {
    const char *state;
    // A digit n means LED n blinks.
    const char *blinking; // LED numbers 1..7 as digits
    // Digits of the LEDs that stay lit.
    const char *lit;
    // When set, this text replaces all seven LED marks.
    const char *field;    // a text in place of the LEDs, or nullptr
    const char *note;
};

// clang-format off
const LedRow kLedRows[] = {
//   state                                  blinking  lit        field                 note
    {"正在连接",                             "17",     "",        nullptr,              "LED 闪烁,"},
    {"收到从 MCU 第一帧回应后",              "16",     "",        nullptr,              "LED 闪烁"},
    {"试测新波特率",                         "25",     "",        nullptr,              "LED 闪烁"},
    {"用新的波特率通讯成功,正在擦除AP区",    "34",     "",        nullptr,              "LED 闪烁"},
    {"下载成功",                             "17",     "23456",   nullptr,              "中间5个灯长亮，两端的灯闪烁"},
    {"下载中",                               "",       "",        "7个灯模拟进程条",     "闪烁, 每个灯代表 8K 程序"},
    {"禁止下载",                             "",       "1234567", nullptr,              "7个灯长亮,下载限量已减为0"},
    {"自检错",                               "",       "7",       nullptr,              "长亮不闪烁"},
    {"连接失败",                             "",       "6",       nullptr,              "长亮不闪烁"},
    {"删除 AP 区失败",                       "",       "5",       nullptr,              "长亮不闪烁"},
    {"下载失败",                             "",       "4",       nullptr,              "长亮不闪烁"},
    {"下载选项失败",                         "",       "3",       nullptr,              "长亮不闪烁"},
    {"版本号过低(支持2.0以上版本)",          "",       "2",       nullptr,              "长亮不闪烁"},
    {"单片机型号不符",                       "",       "1",       nullptr,              "长亮不闪烁"},
};
// clang-format on

QString padTo(const QString &text, int column)
{
    // Padding counts display columns, not QChars. Text already at or past the column gets no
    // blanks, so it pushes the later fields right instead of being cut.
    return text + QString(std::max(0, column - displayWidth(text)), QLatin1Char(' '));
}

QString ledLine(const LedRow &r)
{
    QString field;
    if (r.field) {
        field = QString::fromUtf8(r.field);
    } else {
        // Each of LEDs 1 to 7 gives one mark, with blanks between them: 13 characters in all.
        // Blinking is tested first, so a digit in both lists shows '*'. For example, blinking "17"
        // with lit "23456" gives "* @ @ @ @ @ *".
        for (int led = 1; led <= 7; ++led) {
            const char digit = char('0' + led);
            QChar c = QLatin1Char(' ');
            if (std::strchr(r.blinking, digit))
                c = QLatin1Char('*');
            else if (std::strchr(r.lit, digit))
                c = QLatin1Char('@');
            field += c;
            if (led < 7)
                field += QLatin1Char(' ');
        }
    }
    // The state is padded so the LED field starts at column 35. That field is then padded so the
    // note starts at column 53; the 13-character mark field ends at column 48, leaving 5 blanks.
    const QString left = padTo(QString::fromUtf8(r.state), 35);
    return padTo(left + field, 53) + QString::fromUtf8(r.note);
}

} // namespace

int displayWidth(const QString &text)
{
    int w = 0;
    for (QChar c : text)
        w += c.unicode() < 0x80 ? 1 : 2;
    return w;
}

Page page(int index)
{
    QStringList lines;
    Page p;
    switch (index) {
    case 0:
        p.title = QStringLiteral("脱机下载板下载帮助, 第一页，共三页");
        lines = {QStringLiteral("1  功能: 脱机下载板可脱离计算机进行下载工作 , 用于批量生产或现场升级应用程序。使用时"),
                 QStringLiteral("    必须先将应用程序下载到脱机下载板 , 再由脱机下载板下载到目的单片机中。"),
                 QStringLiteral("1.1 应用范围:QMK25/LE8xxRC/RD+系列单片机、2.0以上固件版本。"),
                 QStringLiteral("    脱机下载板固件版本 V1.4 可下载的用户程序最高地址 <= 0CBFFH(51K), 其他版本请看产品使用说明。"),
                 QStringLiteral("2   将应用程序下载到脱机下载板"),
                 QStringLiteral("2.1 在计算机上运行 V2.9 Bate8 以上版本的 QMK-ISP.EXE 下载程序。"),
                 QStringLiteral("2.2 选择单片机型号: 您使用哪种QMK单片机就选择那种QMK单片机型号。"),
                 QStringLiteral("2.3 打开文件、正确设置步骤3、4 的内容。"),
                 QStringLiteral("2.4 正确设置右下方卡片第 1 页“选项”中的内容。"),
                 QStringLiteral("2.5 脱机下载板上的 JP1、JP2 这两个跳线接在5V端。"),
                 QStringLiteral("2.6 拔掉脱机下载板上右下角 CN4 的2个跳线（不是JP1，JP2）, 通讯线缆连接在 USB2，暂时不要给脱机"),
                 QStringLiteral("    下载板上电，即不要按下 SW1 电源按钮。"),
                 QStringLiteral("2.7 点击右下方卡片“脱机下载”，输入脱机下载板下载数限量(1～1000000)。"),
                 QStringLiteral("2.8 点击“下载用户应用程序”按钮，出现上电提示后给下载板上电。"),
                 QStringLiteral("2.9 下载完毕后先断电，移除通讯电缆，重新接上右下角 CN4 的2个跳线。"),
                 QString(),
                 QString(41, QLatin1Char(' ')) + QStringLiteral("按确定继续")};
        break;
    case 1:
        p.title = QStringLiteral("脱机下载板下载帮助, 第二页，共三页");
        lines = {QStringLiteral("3   脱机下载"),
                 QStringLiteral("3.1 JP1、JP2这两个跳线根据目的MCU型号接在5V或3.3V端。"),
                 QStringLiteral("3.2 将目的 MCU 放入锁紧座U1-Socket并锁紧。"),
                 QStringLiteral("3.3 从电源插座 J1 输入 9V 以上电源，不能连接任何通讯线缆。如果用下载板专用"),
                 QStringLiteral("    电缆从电脑 USB 口直接供 5V 电源，不要将 RS232 通讯插头插入电脑 RS232 插座。"),
                 QStringLiteral("3.4 按下 SW1 电源按钮即刻上电进行脱机下载。"),
                 QString(),
                 QStringLiteral("4  脱机下载过程中 LED 显示"),
                 QStringLiteral("4.1 下载运行正常时: 灯总是有闪烁的。下载成功后, 中间的灯长亮两端各一个灯闪烁。"),
                 QString(),
                 QString(33, QLatin1Char(' ')) + QStringLiteral("按确定继续")};
        break;
    case 2:
        p.title = QStringLiteral("脱机下载板下载帮助-发光二极管显示, 第三页，共三页");
        for (const LedRow &r : kLedRows)
            lines << ledLine(r);
        break;
    default:
        // No text is built for an unknown index.
        return {};
    }
    // Joining puts CR LF between lines only, so the text has no line end after its last line.
    p.text = lines.join(kCrLf);
    return p;
}

} // namespace BoardHelp
