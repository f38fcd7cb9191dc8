// The number (N) and string (S) routines of the routine object.

#include "framework/core/TextConversion.h"
#include "framework/core/ZXRoutine.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <limits>

namespace {

// The value as its decimal text of 15 significant digits reads it.
double decimalValue(double value)
{
    return zx::roundToSignificant15(value);
}

// A whole value held to the range of the result: a converted double beyond it
// would be undefined, and the nearest representable result is the sound answer.
qint64 saturatedWhole(double whole)
{
    constexpr double limit = 9223372036854775808.0; // 2^63, exact as a double
    if (whole >= limit)
        return std::numeric_limits<qint64>::max();
    if (whole < -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(whole);
}

const QString moneyPattern = QStringLiteral("###,###,###,##0");

// The line break of every text the system writes.
const QString lineBreak = QStringLiteral("\r\n");

// The colour names a stored text may use: the standard colours and the system
// colours of the desktop scheme.
struct NamedColor {
    const char* name;
    TColor color;
};

constexpr std::array namedColors = {
    NamedColor{"clBlack", 0x000000},     NamedColor{"clMaroon", 0x000080},
    NamedColor{"clGreen", 0x008000},     NamedColor{"clOlive", 0x008080},
    NamedColor{"clNavy", 0x800000},      NamedColor{"clPurple", 0x800080},
    NamedColor{"clTeal", 0x808000},      NamedColor{"clGray", 0x808080},
    NamedColor{"clSilver", 0xC0C0C0},    NamedColor{"clRed", 0x0000FF},
    NamedColor{"clLime", 0x00FF00},      NamedColor{"clYellow", 0x00FFFF},
    NamedColor{"clBlue", 0xFF0000},      NamedColor{"clFuchsia", 0xFF00FF},
    NamedColor{"clAqua", 0xFFFF00},      NamedColor{"clWhite", 0xFFFFFF},
    NamedColor{"clMoneyGreen", 0xC0DCC0}, NamedColor{"clSkyBlue", 0xF0CAA6},
    NamedColor{"clCream", 0xF0FBFF},     NamedColor{"clMedGray", 0xA4A0A0},
    NamedColor{"clLtGray", 0xC0C0C0},    NamedColor{"clDkGray", 0x808080},
    NamedColor{"clNone", 0x1FFFFFFF},    NamedColor{"clDefault", 0x20000000},
    NamedColor{"clScrollBar", clScrollBar}, NamedColor{"clBackground", clBackground},
    NamedColor{"clActiveCaption", clActiveCaption}, NamedColor{"clInactiveCaption", clInactiveCaption},
    NamedColor{"clMenu", clMenu},        NamedColor{"clWindow", clWindow},
    NamedColor{"clWindowFrame", clWindowFrame}, NamedColor{"clMenuText", clMenuText},
    NamedColor{"clWindowText", clWindowText}, NamedColor{"clCaptionText", clCaptionText},
    NamedColor{"clActiveBorder", clActiveBorder}, NamedColor{"clInactiveBorder", clInactiveBorder},
    NamedColor{"clAppWorkSpace", clAppWorkSpace}, NamedColor{"clHighlight", clHighlight},
    NamedColor{"clHighlightText", clHighlightText}, NamedColor{"clBtnFace", clBtnFace},
    NamedColor{"clBtnShadow", clBtnShadow}, NamedColor{"clGrayText", clGrayText},
    NamedColor{"clBtnText", clBtnText},  NamedColor{"clInactiveCaptionText", clInactiveCaptionText},
    NamedColor{"clBtnHighlight", clBtnHighlight}, NamedColor{"cl3DDkShadow", cl3DDkShadow},
    NamedColor{"cl3DLight", cl3DLight},  NamedColor{"clInfoText", clInfoText},
    NamedColor{"clInfoBk", clInfoBk},
};

} // namespace

// ---- numbers ------------------------------------------------------------------------

qint64 TZXRoutine::NKirisute(double Value) const
{
    if (!std::isfinite(Value))
        return 0;
    return saturatedWhole(std::trunc(decimalValue(Value)));
}

qint64 TZXRoutine::NKiriage(double Value) const
{
    if (!std::isfinite(Value))
        return 0;
    const double value = decimalValue(Value);
    const double whole = std::trunc(value);
    const qint64 truncated = saturatedWhole(whole);
    return value - whole > 0 && truncated < std::numeric_limits<qint64>::max() ? truncated + 1 : truncated;
}

qint64 TZXRoutine::NSisyaGonyu(double Value) const
{
    return Value >= 0 ? NKirisute(Value + 0.5) : NKirisute(Value - 0.5);
}

double TZXRoutine::NSisyaGonyuFloat(double Value, int Keta) const
{
    const double scale = std::pow(10.0, Keta);
    return static_cast<double>(NSisyaGonyu(Value * scale)) / scale;
}

double TZXRoutine::NStrToFloatDef(const QString& S, double Default) const
{
    return zx::strToFloatDef(S, Default);
}

// ---- strings ------------------------------------------------------------------------

QString TZXRoutine::SDelChar(const QString& S, QChar C) const
{
    QString result = S;
    result.remove(C);
    return result;
}

void TZXRoutine::SDelTailStr(QString& S, const QString& DelStr) const
{
    if (!DelStr.isEmpty() && S.endsWith(DelStr))
        S.chop(DelStr.size());
}

QString TZXRoutine::SDelFirstStr(const QString& SubStr, QString& Input) const
{
    return zx::takeBefore(SubStr, Input);
}

QString TZXRoutine::SFillStrR(const QString& S, QChar C, int Cnt) const
{
    return rtl::padRightBytes(S, Cnt, C);
}

QString TZXRoutine::SFillStrL(const QString& S, QChar C, int Cnt) const
{
    return rtl::padLeftBytes(S, Cnt, C);
}

QString TZXRoutine::SCutStr(const QString& S, int Cnt) const
{
    return rtl::leftBytes(S, Cnt);
}

QString TZXRoutine::SReplace(const QString& Str, const QString& SubStr, const QString& NewStr) const
{
    if (SubStr.isEmpty())
        return Str;
    QString result = Str;
    return result.replace(SubStr, NewStr);
}

void TZXRoutine::SSeparateStr(const QString& SubStr, const QString& S, QString& Value1, QString& Value2) const
{
    zx::separateAt(SubStr, S, Value1, Value2);
}

QString TZXRoutine::SRepeatStr(const QString& S, int Cnt) const
{
    return Cnt > 0 ? S.repeated(Cnt) : QString();
}

QString TZXRoutine::SAdjustStr(const QString& Str, const QString& Section, const QString& Indent, int Len) const
{
    if (Section.isEmpty())
        return Str;
    QString text = Str;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    if (rtl::byteLength(text) <= Len)
        return Section + text;

    QStringList pieces;
    while (!text.isEmpty()) {
        QString piece = SCutStr(text, Len);
        // A width too narrow for the next character still takes it, so that the
        // text always comes to an end.
        if (piece.isEmpty())
            piece = text.left(text.at(0).isHighSurrogate() ? 2 : 1);
        pieces << piece;
        text.remove(0, piece.size());
    }
    return Section + pieces.join(lineBreak + Indent);
}

QString TZXRoutine::SKeywordToCommaText(const QString& AKeyword) const
{
    QString text = AKeyword;
    text.replace(QChar(u' '), QLatin1Char(','));
    text.replace(QChar(u'\u3000'), QLatin1Char(','));
    QStringList keywords = rtl::splitCommaText(text);
    keywords.removeAll(QString());
    return rtl::joinCommaText(keywords);
}

QString TZXRoutine::SIntToMoneyText(qint64 Value) const
{
    return rtl::formatNumber(moneyPattern, Value);
}

QString TZXRoutine::SCurToMoneyText(double Value) const
{
    return rtl::formatNumber(moneyPattern, Value);
}

QString TZXRoutine::SStrToMoneyText(const QString& Value) const
{
    if (Value.trimmed().isEmpty())
        return {};
    return SCurToMoneyText(zx::strToCurrency(Value));
}

double TZXRoutine::SStrToExtended(const QString& Value) const
{
    return zx::strToCurrency(Value);
}

QString TZXRoutine::SIntToMaruSuji(int I) const
{
    if (I >= 1 && I <= 20)
        return QChar(static_cast<char16_t>(u'\u2460' + I - 1));
    return QString::number(I) + QLatin1Char(' ');
}

QString TZXRoutine::SExtendedToMoneyText(double Value) const
{
    return rtl::formatNumber(u"###,###,###,##0.#########", Value);
}

QString TZXRoutine::SExtendedToText(double Value, int Precision) const
{
    const QString pattern = Precision <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(Precision, u'0');
    return rtl::formatNumber(pattern, Value);
}

TColor TZXRoutine::SStrToColor(const QString& Value) const
{
    const QString text = Value.trimmed();
    for (const NamedColor& named : namedColors) {
        if (text.compare(QLatin1StringView(named.name), Qt::CaseInsensitive) == 0)
            return named.color;
    }
    return zx::parseInteger(text).value_or(clGray);
}
