// The text and number families of the update program's routine object. Texts
// are counted in UTF-16 code units.

#include "updater/ZXRoutine.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXErrors.h"
#include "platform/rtl/KanaWidth.h"
#include "platform/rtl/StringList.h"

#include <cmath>

namespace updater {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Pieces of at most `length` characters, never splitting a surrogate pair; a
// length too small for the next character still takes it, so that the text
// always comes to an end.
QStringList piecesOf(const TZXRoutine& routine, QString text, int length)
{
    QStringList pieces;
    while (!text.isEmpty()) {
        QString piece = routine.SCutStr(text, length);
        if (piece.isEmpty())
            piece = text.left(text.at(0).isHighSurrogate() ? 2 : 1);
        pieces << piece;
        text.remove(0, piece.size());
    }
    return pieces;
}

} // namespace

QString TZXRoutine::SFillStrR(const QString& S, QChar C, int Cnt) const
{
    return S.size() >= Cnt ? S : S + QString(Cnt - S.size(), C);
}

QString TZXRoutine::SFillStrL(const QString& S, QChar C, int Cnt) const
{
    return S.size() >= Cnt ? S : QString(Cnt - S.size(), C) + S;
}

QString TZXRoutine::SCutStr(const QString& S, int Cnt) const
{
    if (Cnt <= 0)
        return {};
    if (Cnt >= S.size())
        return S;
    return S.left(S.at(Cnt - 1).isHighSurrogate() ? Cnt - 1 : Cnt);
}

QString TZXRoutine::SCutMaeZero(const QString& S) const
{
    qsizetype first = 0;
    while (first < S.size() && S.at(first) == QLatin1Char('0'))
        ++first;
    return S.mid(first);
}

QString TZXRoutine::SLeftStr(const QString& AText, int ACount) const
{
    return ACount <= 0 ? QString() : AText.left(ACount);
}

QString TZXRoutine::SRightStr(const QString& AText, int ACount) const
{
    return ACount <= 0 ? QString() : AText.right(ACount);
}

QString TZXRoutine::SAddNullLine(const QString& Str, int LineCount) const
{
    return LineCount > 0 ? Str + CrLf.repeated(LineCount) : Str;
}

double TZXRoutine::SStrToExtended(const QString& Value) const
{
    try {
        return zx::strToCurrency(Value);
    } catch (const zx::ConversionError&) {
        return 0;
    }
}

QString TZXRoutine::SAdjustStr(const QString& Str, const QString& Section, const QString& Indent, int Len) const
{
    if (Section.isEmpty())
        return Str;
    QString text = Str;
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    if (Str.size() <= Len)
        return Section + text;
    return Section + piecesOf(*this, text, Len).join(CrLf + Indent);
}

QString TZXRoutine::SAdjustStrEx(const QString& Str, int Len) const
{
    QString result;
    for (const QString& line : rtl::splitLines(Str)) {
        if (line.size() <= Len) {
            result += line + CrLf;
            continue;
        }
        for (const QString& piece : piecesOf(*this, line, Len))
            result += piece + CrLf;
    }
    return result;
}

QString TZXRoutine::SSeparateString(const QString& Str, const QString& Delimiter, QString& RemainStr) const
{
    if (Delimiter.isEmpty()) {
        RemainStr.clear();
        return Str;
    }
    const QString delimiter = Delimiter.left(Delimiter.at(0).isHighSurrogate() ? 2 : 1);
    const qsizetype at = Str.indexOf(delimiter);
    if (at < 0) {
        RemainStr.clear();
        return Str;
    }
    RemainStr = Str.mid(at + delimiter.size());
    return Str.left(at);
}

QString TZXRoutine::SBetweenStr(const QString& SubStr, const QString& BetweenStr) const
{
    return BetweenStr + SubStr + BetweenStr;
}

bool TZXRoutine::SSplitStr(const QString& S, QString& ASplitStr1, QString& ASplitStr2, QChar ADelimiter)
{
    const qsizetype at = S.indexOf(ADelimiter);
    if (at < 0) {
        ASplitStr1 = S;
        ASplitStr2.clear();
        return false;
    }
    ASplitStr1 = S.left(at);
    ASplitStr2 = S.mid(at + 1);
    return true;
}

QString TZXRoutine::SZenkakuToHankaku(const QString& AString) const
{
    QString result = AString;
    for (QChar& c : result) {
        const char16_t u = c.unicode();
        if (u >= u'０' && u <= u'９')
            c = QChar(char16_t(u'0' + (u - u'０')));
        else if (u == u'－' || u == u'ー')
            c = QLatin1Char('-');
        else if (u == u'、')
            c = QLatin1Char(',');
    }
    return result;
}

QString TZXRoutine::SCorrectTelNumber(const QString& S, int AMaxLength) const
{
    QString kept;
    for (const QChar c : SZenkakuToHankaku(S)) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-') || c == QLatin1Char('(')
            || c == QLatin1Char(')'))
            kept += c;
    }
    return SCutStr(kept, AMaxLength);
}

bool TZXRoutine::SSearchKeyword_OR(const QString& ASearchKeywordCommaText, const QString& S) const
{
    const QStringList keywords = rtl::splitCommaText(ASearchKeywordCommaText);
    if (keywords.isEmpty())
        return true;
    if (S.isEmpty())
        return false;
    const QString text = S.toUpper();
    for (const QString& keyword : keywords) {
        if (text.contains(keyword.toUpper()))
            return true;
    }
    return false;
}

QString TZXRoutine::SSetTokumei(const QString& AKeyword, bool ALL) const
{
    QString result;
    bool mask = ALL;
    for (qsizetype i = 0; i < AKeyword.size(); ++i) {
        const QChar c = AKeyword.at(i);
        if (c == QLatin1Char(' ') || c == QChar(u'　')) {
            result += c;
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < AKeyword.size() ? 2 : 1;
        const bool masked = ALL || mask;
        result += masked ? QStringLiteral("●") : AKeyword.mid(i, length);
        if (!ALL)
            mask = !mask;
        i += length - 1;
    }
    return result.isEmpty() ? AKeyword : result;
}

QString TZXRoutine::SChangeCompareStr(const QString& Str) const
{
    if (Str.size() >= 10240)
        return {};
    QString key = rtl::toFullWidth(Str).toUpper();
    key.replace(QLatin1Char('-'), QChar(u'－'));
    key.replace(QChar(u'ー'), QChar(u'－'));
    key.replace(QLatin1Char(','), QChar(u'、'));
    return key;
}

double TZXRoutine::NKirisuteFloat(double Value, int Keta) const
{
    const double scale = double(float(std::pow(10.0, Keta)));
    return double(NKirisute(Value * scale)) / scale;
}

double TZXRoutine::NKiriageFloat(double Value, int Keta) const
{
    const double scale = double(float(std::pow(10.0, Keta)));
    return double(NKiriage(Value * scale)) / scale;
}

int TZXRoutine::EGetPageCount(int InPageCount, int TotalCount) const
{
    if (TotalCount < InPageCount || InPageCount <= 0)
        return 1;
    return int(NKiriage(double(TotalCount) / double(InPageCount)));
}

int TZXRoutine::FGetMojiCount(int AWidth, int AFontSize) const
{
    int width = 0;
    switch (AFontSize) {
    case 8:
    case 9:
        width = 12;
        break;
    case 10:
        width = 14;
        break;
    case 11:
    case 12:
        width = 16;
        break;
    default:
        return 0;
    }
    return int(NKirisute(double(AWidth - 1) / width));
}

int TZXRoutine::FGetLineCount(int AHeight, int AFontSize) const
{
    switch (AFontSize) {
    case 8:
        return int(NKirisute(AHeight / 11.0));
    case 9:
        return int(NKirisute(AHeight / 12.0));
    case 11:
        return int(NKirisute(AHeight / 15.0));
    case 12:
        return int(NKirisute(AHeight / 16.0));
    case 10: {
        // Lines of 13.3 pixels: one more when it still fits once rounded.
        const int lines = int(NKirisute(AHeight / 13.3));
        if (std::nearbyint(lines * 13.3) < AHeight && std::nearbyint((lines + 1) * 13.3) <= AHeight)
            return lines + 1;
        return lines;
    }
    default:
        return 0;
    }
}

} // namespace updater
