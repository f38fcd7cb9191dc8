/*
 * Sets the start values of the shared look-and-feel object, answers small questions about texts
 * and form names, and fills the three kana tables. Code reaches the object through ZXC, so a value
 * changed by a setter holds for the whole process. The kana tables are constant and run in
 * parallel, so one index must keep the same sound in each of them.
 */
#include "framework/core/ZXConst.h"

namespace {

// The application's hint settings at start-up: the information-tip colour, half a
// second before a hint shows and ten times the standard 2.5 s that it stays.
constexpr int applicationHintPause = 500;
constexpr int applicationHintHidePause = 2500;

const QString fullWidthBlank = QStringLiteral("　");

} // namespace

// FShortDateTimeFormat is built from FShortDateFormat, which must therefore stay declared before
// it in the class. It is built once: setting the short date format later does not change it. The
// hide pause comes to 2500 × 10 = 25000 ms.
TZXConst::TZXConst()
    : FFixedColor(0xE6FFE6),
      FStripeColor1(clWindow),
      FStripeColor2(0xD9FFFF),
      FButtonHeight(30),
      FButtonWidth(80),
      FShortDateFormat(QStringLiteral("gee\".\"mm\".\"dd")),
      FShortWeekDayFormat(QStringLiteral("d\"(\"aaa\")\"")),
      FShortDateTimeFormat(FShortDateFormat + QStringLiteral("\"(\"aaa\")\" hh:nn")),
      FHHintColor(clInfoBk),
      FHHintPause(applicationHintPause),
      FHHintHidePause(applicationHintHidePause * 10),
      FNormalFormHeight(739),
      FNormalFormWidth(1024)
{
}

QString TZXConst::GCheckStatus(bool Status) const
{
    return Status ? fullWidthBlank : QString();
}

QString TZXConst::GSelectStatus(TZXGridSelectStatus AZXGridSelectStatus) const
{
    // The states differ only in the number of blanks, so compare these texts without trimming
    // them.
    switch (AZXGridSelectStatus) {
    case gssLook:
        return fullWidthBlank;
    case gssChanged:
        return fullWidthBlank + fullWidthBlank;
    default:
        return QString();
    }
}

QString TZXConst::DGetWeekDay(TZXWeekDay ZXWeekDay) const
{
    // Indexed by the enum value, so the order must follow TZXWeekDay, from wdMon at 0 to wdSun at
    // 6.
    static const char16_t* const names[] = {u"月", u"火", u"水", u"木", u"金", u"土", u"日"};
    if (ZXWeekDay > wdSun)
        return QString();
    return QString::fromUtf16(names[ZXWeekDay]);
}

QString TZXConst::EUnSelectName() const
{
    return QStringLiteral("(設定しない)");
}

bool TZXConst::HLIsHelpTopicSetForm(const QString& AFormName) const
{
    // Upper-casing the name makes the match ignore case; the literal must stay in capitals to
    // match at all.
    return AFormName.toUpper() == QLatin1String("FRMHELPTOPIC");
}

bool TZXConst::HLIsGyomuNissiForm(const QString& AFormName) const
{
    return AFormName.toUpper() == QLatin1String("FRMGYOMUNISSINAIYO");
}

TZXConst& ZXC()
{
    static TZXConst constants;
    return constants;
}

// Each line holds two rows of five. The empty texts keep later rows in place: without those at 38
// and 39 the ra row would not start at 40. Index 11 is row 2, column 1: ｼ here, シ and し in the
// other tables.
const TZXKanaTable HankakuKanaTable = {
    u"ｱ", u"ｲ", u"ｳ", u"ｴ", u"ｵ", u"ｶ", u"ｷ", u"ｸ", u"ｹ", u"ｺ",
    u"ｻ", u"ｼ", u"ｽ", u"ｾ", u"ｿ", u"ﾀ", u"ﾁ", u"ﾂ", u"ﾃ", u"ﾄ",
    u"ﾅ", u"ﾆ", u"ﾇ", u"ﾈ", u"ﾉ", u"ﾊ", u"ﾋ", u"ﾌ", u"ﾍ", u"ﾎ",
    u"ﾏ", u"ﾐ", u"ﾑ", u"ﾒ", u"ﾓ", u"ﾔ", u"ﾕ", u"ﾖ", u"", u"",
    u"ﾗ", u"ﾘ", u"ﾙ", u"ﾚ", u"ﾛ", u"ﾜ", u"ﾝ", u"", u"", u"",
};

const TZXKanaTable KatakanaTable = {
    u"ア", u"イ", u"ウ", u"エ", u"オ", u"カ", u"キ", u"ク", u"ケ", u"コ",
    u"サ", u"シ", u"ス", u"セ", u"ソ", u"タ", u"チ", u"ツ", u"テ", u"ト",
    u"ナ", u"ニ", u"ヌ", u"ネ", u"ノ", u"ハ", u"ヒ", u"フ", u"ヘ", u"ホ",
    u"マ", u"ミ", u"ム", u"メ", u"モ", u"ヤ", u"ユ", u"ヨ", u"", u"",
    u"ラ", u"リ", u"ル", u"レ", u"ロ", u"ワ", u"ン", u"", u"", u"",
};

const TZXKanaTable HiraganaTable = {
    u"あ", u"い", u"う", u"え", u"お", u"か", u"き", u"く", u"け", u"こ",
    u"さ", u"し", u"す", u"せ", u"そ", u"た", u"ち", u"つ", u"て", u"と",
    u"な", u"に", u"ぬ", u"ね", u"の", u"は", u"ひ", u"ふ", u"へ", u"ほ",
    u"ま", u"み", u"む", u"め", u"も", u"や", u"ゆ", u"よ", u"", u"",
    u"ら", u"り", u"る", u"れ", u"ろ", u"わ", u"ん", u"", u"", u"",
};
