/*
 * Builds the texts the project files show, choosing English when English_Mode is not 0 and Chinese
 * when it is 0. The help text is kept as arrays of lines that joinLines turns into one CR LF text.
 * projectRejectionText returns nothing for None and its own fixed message for each of the five
 * reasons that have one. For every other reason it looks up the wording in reasonWords and the
 * line and column prefix in placeText, then builds a header, the path, the English sentence and,
 * in Chinese mode only, the Chinese sentence. The functions keep no state; each call builds a new
 * QString.
 */
#include "project/ProjectTexts.h"

namespace {

// clang-format off
// The help text, one element a line; the lines are joined with CR LF, no line end after the last.
const char *const kHelpEnglish[] = {
    "    When downloading, you may not remember the MCU type, the file name or other option",
    "    sets. However, using project management will resolve the problem.",
    "",
    "1.  According to the download requirements of the MCU, select MCU type, open a file, ",
    "    set options and automatic quantity increment.",
    "2.  Click 'Save Project', it will create a project file which saves all the parameters, ",
    "    option sets and the user code, and the project name is ended as .QMK",
    "3.  When downloading for a MCU, click 'Open Project', find the project file for the MCU",
    "    and open it",
    "4.  Check the MCU type, option sets and automatic quantity increment, if they are correct,",
    "    then you can download immediately.",
    "5.  In order to prevent modifying the parameters and options from no intention case, ",
    "    please click 'lock parameters and options' after open a project file; if you want ",
    "    to modify the parameters or options, please click 'Modify Parameters and Options' ",
    "    firstly, then modify it.",
    "6.  If you have already chosen the automatic quantity increment, please check whether ",
    "    the number is correct or not. After you finished your work, please record the number",
    "    for the next time when you open the project file.",
    "7.  Please click 'Re-Download' to improve efficiency when mass production.",
};
// The two arrays need not match in length: English has 19 elements and this one 13, and joinLines
// takes each array's own N.
const char *const kHelpChinese[] = {
    "    当需要下载时，您或您的同事可能会记不清 MCU 的型号、应用程序代码文件或其它事项，使用工程",
    "文件可以消除这方面的烦恼。",
    "",
    " 1、按照 X 产品下载应用程序的要求，设置 MCU 型号、打开应用程序文件、设置各选项和自动增量。",
    " 2、点击“保存工程文件”按钮，将会生成一个工程文件。工程文件保存了下载应用程序时需要的参数、",
    "    选项和应用程序代码，工程文件会保存到指定的文件夹中。工程文件名的后缀为 .QMK。",
    " 3、需要为 X 产品下载应用程序时，可以点击“打开工程文件”按钮，找到 X 产品的工程文件将其打开。",
    " 4、检查 MCU 型号、选项和自动增量正确后可以立即下载。",
    " 5、为防止批量下载时无意中改变参数和选项，打开工程文件后参数和选项被琐定。若要修改某个参数或",
    "    选项，请先点击“允许修改参数和选项”按钮后再设置参数和选项。",
    " 6、如果启用了自动增量，打开工程文件后要仔细检查自动增量“下一个值(10进制)”的数值是否正确。",
    "    当天下载工作结束时，要将自动增量“下一个值”记录下来，以便在下一次打开工程文件时修改。",
    " 7、批量下载时点击“Re-Download/重复下载”按钮可以提高工作效率。",
};
// clang-format on

template <size_t N>
QString joinLines(const char *const (&lines)[N])
{
    // A separator goes in before every element but the first, so 19 lines get 18 CR LF pairs and
    // nothing trails the last line. An empty element still gets its separators, which gives a
    // blank line.
    QString text;
    for (size_t i = 0; i < N; ++i) {
        if (i > 0)
            text += QStringLiteral("\r\n");
        // The literals are UTF-8 source text, so they are decoded as UTF-8; the Chinese lines need
        // this to come out right.
        text += QString::fromUtf8(lines[i]);
    }
    return text;
}

} // namespace

QString projectHelpText(vb::Integer English_Mode)
{
    // Any nonzero English_Mode picks English, -1 included; only 0 gives Chinese.
    return English_Mode != 0 ? joinLines(kHelpEnglish) : joinLines(kHelpChinese);
}

QString projectHelpTitle(vb::Integer English_Mode)
{
    return English_Mode != 0 ? QString() : QStringLiteral("QMK 工程文件使用说明");
}

QString projectOpenFileFirstText(vb::Integer English_Mode)
{
    // The Chinese-mode text keeps the English sentence and puts the Chinese after a slash.
    return English_Mode != 0 ? QStringLiteral("Please open file.") : QStringLiteral("Please open file./请打开应用程序文件。");
}

QString projectOldFormatText(vb::Integer English_Mode)
{
    return English_Mode != 0
               ? QStringLiteral("What you use is the engineering document of the old edition, careful check each options please.")
               : QStringLiteral("您使用的是旧版本的工程文件，打开文件后请仔细核对各选项是否正确。");
}

QString projectReminderText(vb::Integer English_Mode)
{
    return English_Mode != 0
               ? QStringLiteral("The engineering document is in use increase function, please check the increase number of  next "
                                "value(10 base).\r\nIf want modify 'next value(10 base)', please click the 'Modify Parameters "
                                "and Options' button first.")
               : QStringLiteral("    您打开的工程文件启用了自动增量功能，请检查自动增量“下一个值(10进制)”的数值是否正确。\r\n"
                                "若要修改“下一个值(10进制)”，请先点击“允许修改参数和选项”按钮。");
}

namespace {

struct Words {
    const char *english;
    const char *chinese;
};

// The reason of one of our own rejections, in both languages.
Words reasonWords(ProjectReject reason)
{
    // The first six cases return empty words because projectRejectionText answers them before it
    // calls here.
    switch (reason) {
    case ProjectReject::None:
    case ProjectReject::Version:
    case ProjectReject::NoModel:
    case ProjectReject::UnknownModel:
    case ProjectReject::CodeSum:
    case ProjectReject::DataSum:
        return {"", ""}; // shown with the load's own texts
    case ProjectReject::Unreadable: return {"the file cannot be read", "文件无法读取"};
    case ProjectReject::NotRegularFile: return {"this is not a file", "这不是一个文件"};
    case ProjectReject::TooLarge: return {"the file is larger than any project file", "文件比任何工程文件都大"};
    case ProjectReject::NoEndLine: return {"the line \"END\" is missing", "缺少 \"END\" 行"};
    case ProjectReject::LineWithoutColon: return {"the line has no colon", "该行没有冒号"};
    case ProjectReject::NoCodeLine: return {"the code line after \"END\" is missing", "\"END\" 之后缺少代码行"};
    case ProjectReject::EmptyCodeLine: return {"the code line is empty", "代码行为空"};
    case ProjectReject::BadHexDigit: return {"this is not a hex digit", "这不是十六进制数字"};
    case ProjectReject::CodeTooLong: return {"more code bytes than the code buffer holds", "代码字节数超过代码缓冲区容量"};
    case ProjectReject::DataTooLong: return {"more data bytes than the data buffer holds", "数据字节数超过数据缓冲区容量"};
    case ProjectReject::DataCutShort: return {"the data part is cut short", "数据部分不完整"};
    case ProjectReject::DataEmpty: return {"the data line is empty", "数据行为空"};
    case ProjectReject::BadCheckBoxValue: return {"a check box value must be 0, 1 or 2", "复选框的值必须是 0、1 或 2"};
    case ProjectReject::BadPrescalerIndex:
        return {"the prescaler index must be a whole number from -1 to 7", "预分频序号必须是 -1 到 7 的整数"};
    case ProjectReject::BadValue: return {"the value must be True, False or a whole number", "值必须是 True、False 或整数"};
    case ProjectReject::ModelChanged: return {"a second MCU type names another model", "第二个 MCU 型号与第一个不同"};
    case ProjectReject::NoProperty: return {"the option table names no property for this key", "选项表没有为该项指定属性"};
    case ProjectReject::MissingControl: return {"the window has no such control or property", "窗口中没有该控件或属性"};
    }
    // This is reached only by a value outside the listed enumerators and gives an empty sentence.
    return {"", ""};
}

QString placeText(const ProjectRejection &r, bool english)
{
    if (r.line <= 0)
        return QString();
    if (english) {
        QString text = QStringLiteral("Line %1").arg(r.line);
        if (r.column > 0)
            text += QStringLiteral(", column %1").arg(r.column);
        return text + QStringLiteral(": ");
    }
    QString text = QStringLiteral("第 %1 行").arg(r.line);
    if (r.column > 0)
        text += QStringLiteral("第 %1 列").arg(r.column);
    return text + QStringLiteral(": ");
}

} // namespace

QString projectRejectionText(const ProjectRejection &r, const QString &path, vb::Integer English_Mode)
{
    const bool english = English_Mode != 0;
    switch (r.reason) {
    case ProjectReject::None:
        return QString();
    case ProjectReject::Version:
        return english ? QStringLiteral("Sorry, this procedure nonsupport 1.1 editions engineering document")
                       : QStringLiteral("非常抱歉，本程序不支持 1.1 版本的工程文件。");
    case ProjectReject::NoModel:
        // Unlike UnknownModel, no detail is added, so the text ends at the colon.
        return english ? QStringLiteral("Can not find the MCU: ") : QStringLiteral("找不到 MCU 型号: ");
    case ProjectReject::UnknownModel: // as the device look-up words it
        return (english ? QStringLiteral("Can not find the MCU: ") : QStringLiteral("找不到 MCU: ")) + r.detail;
    case ProjectReject::CodeSum:
        return english ? QStringLiteral("The check sum of application code is wrong.")
                       : QStringLiteral("应用程序代码校验和错。");
    case ProjectReject::DataSum:
        return english ? QStringLiteral("The check sum of data file is error.") : QStringLiteral("数据文件校验和错。");
    default:
        break;
    }
    const Words w = reasonWords(r.reason);
    // The header is English in both modes; Chinese mode adds the Chinese header after " / " on the
    // same line.
    QString text = QStringLiteral("Can not open the project file:");
    if (!english)
        text += QStringLiteral(" / 无法打开工程文件:");
    text += QStringLiteral("\r\n") + path + QStringLiteral("\r\n") + placeText(r, true) + QString::fromUtf8(w.english);
    // A detail such as MissingControl's "control.property" is added in parentheses to the English
    // sentence only, before its period.
    if (!r.detail.isEmpty())
        text += QStringLiteral(" (") + r.detail + QStringLiteral(")");
    text += QLatin1Char('.');
    // In Chinese mode the Chinese sentence follows on its own line with its own place and a
    // Chinese full stop, and the detail is not repeated there.
    if (!english)
        text += QStringLiteral("\r\n") + placeText(r, false) + QString::fromUtf8(w.chinese) + QStringLiteral("。");
    return text;
}
