/*
 * Translates stored claim codes into the texts and marks of the claim lists, and supplies the item
 * lists of their filters. Stored codes pass through codeOf first, so blanks around a digit do not
 * matter and an unreadable text is treated as no code. Unknown codes give an empty text rather
 * than an error. The functions keep no state, but the order of the filter items carries meaning,
 * because positions stand for codes.
 */
#include "modules/claims/targets/ClaimStateCodes.h"

#include "calc/FeeRevisionDates.h"

namespace claimtargets {

namespace {

const QString kAll = QStringLiteral("（すべて）");

} // namespace

bool isCareManagementForm(int yosikiCD)
{
    return yosikiCD == 6 || yosikiCD == 72 || yosikiCD == 73;
}

bool isSlipForm(int yosikiCD)
{
    return yosikiCD == 10 || yosikiCD == 11 || yosikiCD == 12;
}

// Forms not listed are offered the filter, so a new form gets it unless it is added to the cases.
bool offersOverLimitFilter(int yosikiCD)
{
    switch (yosikiCD) {
    case 6: case 7: case 8: case 9: case 12: case 72: case 73:
        return false;
    default:
        return true;
    }
}

// " 3 " gives 3, while "" and "A" give nothing. A signed text such as "-1" converts too, so
// callers indexing an array must check the range themselves.
std::optional<int> codeOf(const QString& stored)
{
    bool ok = false;
    const int value = stored.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Day 0 is 1899-12-30, so kUnconfirmedDate (-1) counts as unconfirmed just as null does.
bool isConfirmed(std::optional<rtl::TDateTime> kakutei)
{
    return kakutei.has_value() && *kakutei > 0;
}

QString seikyuKbnText(const QString& stored)
{
    switch (codeOf(stored).value_or(0)) {
    case 2: return QStringLiteral("月遅れ");
    case 3: return QStringLiteral("再請求");
    default: return {};
    }
}

QString seikyuJyokyoText(const QString& stored)
{
    static const char16_t* const texts[] = {u"", u"正常", u"見送り", u"返戻", u"査定", u"保留",
                                            u"保留→復活", u"保留→返戻", u"修正"};
    const std::optional<int> code = codeOf(stored);
    // The range is checked before the code is used as an index: "8" reads the last text, "9" and
    // "-1" give an empty one.
    if (!code || *code < 0 || *code > 8)
        return {};
    return QString::fromUtf16(texts[*code]);
}

QString torisageMark(const QString& stored)
{
    // An empty optional never equals 2, so a missing code needs no test of its own.
    return codeOf(stored) == 2 ? QStringLiteral("*") : QString();
}

QString errorMark(const QString& stored)
{
    switch (codeOf(stored).value_or(0)) {
    case 1: return QStringLiteral("○");
    case 2: return QStringLiteral("×");
    default: return {};
    }
}

QString sakuseiKbnText(int code)
{
    switch (code) {
    case 2: return QStringLiteral("修正");
    case 3: return QStringLiteral("取消");
    default: return {};
    }
}

QString kakuteiText(std::optional<rtl::TDateTime> kakutei)
{
    // Null is ruled out here as well, which the dereference below relies on.
    if (!isConfirmed(kakutei))
        return {};
    return rtl::formatDateTime(u"gee\".\"mm\".\"dd", *kakutei);
}

QString serviceMonthText(int yyyymm)
{
    const std::optional<rtl::TDateTime> first = rtl::fromMonthKey(yyyymm);
    if (!first)
        return {};
    // The last day decides the era: 198901 began in Showa 64 but is shown as Heisei 1, which
    // started on 8 January.
    return rtl::formatDateTime(u"gee.mm", rtl::lastDayOfMonth(*first));
}

QString careLevelShortText(int order, int serviceYM, bool formerPlacement)
{
    static const char16_t* const texts[] = {u"", u"非該", u"", u"要１", u"要２", u"要３", u"要４", u"要５",
                                            u"支１", u"支２", u"事業"};
    QString text;
    // Order 2 is named by the service month and never read from the array, whose third entry is
    // only a placeholder keeping the later orders at their index.
    if (order == 2)
        text = fChkSinTeikyo200604(serviceYM) ? QStringLiteral("経要") : QStringLiteral("要支");
    else if (order >= 0 && order <= 10)
        text = QString::fromUtf16(texts[order]);
    // Appended whatever the order gave, so an order outside 0 to 10 shows the mark alone.
    if (formerPlacement)
        text += QStringLiteral("※");
    return text;
}

// "○" becomes "●超", "×" becomes "×超", and an empty mark becomes "超".
QString overLimitMark(const QString& errorMark)
{
    QString mark = errorMark == QStringLiteral("○") ? QStringLiteral("●") : errorMark;
    return mark + QStringLiteral("超");
}

QStringList seikyuKbnItems()
{
    return {kAll, QStringLiteral("（新規）"), QStringLiteral("月遅れ請求"), QStringLiteral("再請求")};
}

QStringList seikyuJyokyoItems()
{
    return {kAll, QStringLiteral("（なし）"), QStringLiteral("正常"), QStringLiteral("見送り"),
            QStringLiteral("返戻"), QStringLiteral("査定"), QStringLiteral("保留"),
            QStringLiteral("保留→復活"), QStringLiteral("保留→返戻")};
}

// Positions run one ahead of the codes because "（すべて）" comes first: item 1 "（なし）" is code 0 and
// item 8 "保留→返戻" is code 7. Position 0, or -1 for no selection, gives no condition.
std::optional<int> seikyuJyokyoOfItem(int index)
{
    if (index < 1 || index > 8)
        return std::nullopt;
    return index - 1;
}

// "（すべて）" takes position 0, which puts "要介護１" at 3 and "事業対象者" at 10, the same orders
// careLevelShortText uses.
QStringList careLevelItems()
{
    return {kAll, QStringLiteral("非該当"), QStringLiteral("経過要介"), QStringLiteral("要介護１"),
            QStringLiteral("要介護２"), QStringLiteral("要介護３"), QStringLiteral("要介護４"),
            QStringLiteral("要介護５"), QStringLiteral("要支援１"), QStringLiteral("要支援２"),
            QStringLiteral("事業対象者")};
}

QStringList kakuteiItems()
{
    return {kAll, QStringLiteral("未確定"), QStringLiteral("確定済（見送無）"), QStringLiteral("確定済（見送有）")};
}

// Positions 1 and 2 equal the codes errorMark turns into "○" and "×".
QStringList errorItems()
{
    return {kAll, QStringLiteral("○：エラーなし"), QStringLiteral("×：エラーあり")};
}

} // namespace claimtargets
