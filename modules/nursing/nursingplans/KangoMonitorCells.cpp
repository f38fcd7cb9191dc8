/*
 * Builds the texts, column layout and row filter of the recipient grid from monitor rows and fixed
 * code tables. The cell-content code chosen on screen is passed to the filter and the document
 * cells, where it selects date, author or both. fMonitorCellText picks a builder by column number,
 * and those numbers must agree with fMonitorColumn. Names from the masters come in through
 * callbacks, so nothing here loads data. The tables are built on first use and handed out by
 * reference.
 */
#include "modules/nursing/nursingplans/KangoMonitorCells.h"

#include "modules/nursing/plans/ZLKangoMonitor.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSakuseiTyu = QStringLiteral("<作成中>");
const QString kMisettei = QStringLiteral("<未設定>");

// Strips only the end, line breaks included. A leading CR LF must survive, because it keeps an
// author shown without a date on the lower line of the cell.
QString trimEnd(QString AText)
{
    while (!AText.isEmpty() && AText.back().isSpace())
        AText.chop(1);
    return AText;
}

bool shows(const QString& AContent, std::initializer_list<const char*> ACodes)
{
    for (const char* code : ACodes)
        if (AContent == QLatin1String(code))
            return true;
    return false;
}

// A missing date reads as "still being made": the callers have already checked that the document
// exists.
QString dateOr(const TZXDate& ADate)
{
    return ADate.IsNull() ? kSakuseiTyu : ADate.WarekiShortString();
}

QString nameOr(const TZXText& AName)
{
    return AName.Text().trimmed().isEmpty() ? kMisettei : AName.Text();
}

// The date above the author, as the content asks for them; no kind prefix.
QString dateAndAuthor(const QString& AContent, const TZXDate& ADate, const TZXText& AAuthor)
{
    QString text;
    if (shows(AContent, {"1", "3", "4"}))
        text += dateOr(ADate);
    // Content "2" skips the date but still adds the break, giving CR LF plus the name; "3" and "4"
    // give the date, CR LF and the name.
    if (shows(AContent, {"2", "3", "4"}))
        text += kCrLf + nameOr(AAuthor);
    return text;
}

QString planCell(const TZLKangoMonitor& ARow, const QString& AContent)
{
    // A null history number means that the recipient has no plan, so the cell stays blank instead
    // of showing the placeholders.
    if (ARow.KeikakuSakuseiRirekiNO->IsNull())
        return {};
    QString text;
    if (shows(AContent, {"3", "4"})) {
        const QString kind = ARow.SyosikiKbn->Text();
        if (kind == QLatin1String("1"))
            text += QStringLiteral("【介護】 ");
        else if (kind == QLatin1String("2"))
            text += QStringLiteral("【医療】 ");
        else if (kind == QLatin1String("3"))
            text += QStringLiteral("【精神】 ");
    }
    return text + dateAndAuthor(AContent, *ARow.KeikakuSakuseiDate, *ARow.KeikakuSakuseisyaName);
}

// Differs from the other document cells in content "4": it shows the GAF score and its date
// instead of creation date and author, so dateAndAuthor can't be used here.
QString reportCell(const TZLKangoMonitor& ARow, const QString& AContent)
{
    if (!ARow.HoukokuSakuseiUmu->Value())
        return {};
    QString text;
    if (shows(AContent, {"1", "3"}))
        text += dateOr(*ARow.HoukokuSakuseiDate);
    if (shows(AContent, {"2", "3"}))
        text += kCrLf + nameOr(*ARow.HoukokuSakuseisyaName);
    // No date comes before these lines, so the cell starts with an empty line: a score of 55 gives
    // CR LF, "55点", CR LF and the assessment date. Each missing value gets its own placeholder.
    if (AContent == QLatin1String("4") && ARow.SyosikiKbn->Text() == QLatin1String("3")) {
        text += kCrLf + (ARow.GafHanteiAtai->IsNull() ? kMisettei : ARow.GafHanteiAtai->GetNumberText() + QStringLiteral("点"));
        text += kCrLf + (ARow.GafHanteiDate->IsNull() ? kMisettei : ARow.GafHanteiDate->WarekiShortString());
    }
    return text;
}

// Starts from the current level's name, puts a filled second level before it as "A→B", then marks
// a certification mismatch. An unset LevelName callback yields empty names, though the arrow and
// marks still appear.
QString levelCell(const TZLKangoMonitor& ARow, const TMonitorLookups& ALookups)
{
    const auto name = [&](const QString& ALevel) { return ALookups.LevelName ? ALookups.LevelName(ALevel) : QString(); };
    QString text = name(ARow.YokaigoKubunCD->Text());
    if (!ARow.YokaigoKubunCD_P->Text().isEmpty())
        text = name(ARow.YokaigoKubunCD_P->Text()) + QStringLiteral("→") + text;
    // The plan was made under another certification than the month's current one.
    if (!ARow.KeikakuSakuseiRirekiNO->IsNull() &&
        ARow.NinteiSEQNO->GetNumberText() != ARow.NinteiSEQNO_M->GetNumberText()) {
        // A plan certification number of -1 against none for the month replaces the whole text,
        // arrow included, with "自立". Any other mismatch keeps the text and adds "*" on a line of
        // its own.
        if (ARow.NinteiSEQNO_M->IsNull() && !ARow.NinteiSEQNO->IsNull() && ARow.NinteiSEQNO->Number() == -1)
            text = QStringLiteral("自立");
        else
            text += kCrLf + QStringLiteral("*");
    }
    return text;
}

} // namespace

const std::vector<TKanaTab>& fKanaTabs()
{
    // Letters and Buttons run in parallel: entry n of one belongs to entry n of the other, so both
    // strings of a row need the same length. Splitting by QChar works because each kana here is a
    // single UTF-16 unit.
    static const std::vector<TKanaTab> tabs = [] {
        const struct {
            const char* caption;
            const char* letters;
            const char* buttons;
        } table[] = {{"全員", "", ""},           {"あ行", "ｱｲｳｴｵ", "あいうえお"}, {"か行", "ｶｷｸｹｺ", "かきくけこ"},
                     {"さ行", "ｻｼｽｾｿ", "さしすせそ"}, {"た行", "ﾀﾁﾂﾃﾄ", "たちつてと"}, {"な行", "ﾅﾆﾇﾈﾉ", "なにぬねの"},
                     {"は行", "ﾊﾋﾌﾍﾎ", "はひふへほ"}, {"ま行", "ﾏﾐﾑﾒﾓ", "まみむめも"}, {"や行", "ﾔﾕﾖ", "やゆよ"},
                     {"ら行", "ﾗﾘﾙﾚﾛ", "らりるれろ"}, {"わ行", "ﾜﾝ", "わん"}};
        std::vector<TKanaTab> result;
        for (const auto& row : table) {
            TKanaTab tab;
            tab.Caption = QString::fromUtf8(row.caption);
            for (const QChar letter : QString::fromUtf8(row.letters))
                tab.Letters.append(QString(letter));
            for (const QChar button : QString::fromUtf8(row.buttons))
                tab.Buttons.append(QString(button));
            result.push_back(std::move(tab));
        }
        return result;
    }();
    return tabs;
}

const std::vector<TCodeName>& fCellContents()
{
    static const std::vector<TCodeName> items{{"3", "(上) 作成日　(下) 作成者"},
                                              {"1", "作成日"},
                                              {"2", "作成者"},
                                              {"4", "(上) GAF値　(下) 判定日"}};
    return items;
}

const std::vector<TCodeName>& fNinteiKbnItems()
{
    // The list order is the display order, not the code order: the support levels "8" and "9" come
    // before care level "3".
    static const std::vector<TCodeName> items{{"8", "要支援１"}, {"9", "要支援２"}, {"3", "要介護１"},
                                              {"4", "要介護２"}, {"5", "要介護３"}, {"6", "要介護４"},
                                              {"7", "要介護５"}, {"0", "その他"}};
    return items;
}

const std::vector<TCodeName>& fYosikiKbnItems()
{
    static const std::vector<TCodeName> items{{"8", "令和2年4月版"},       {"7", "平成30年4月版 Ver4"},
                                              {"6", "平成30年4月版 Ver3"}, {"5", "平成30年4月版 Ver2"},
                                              {"4", "平成30年4月版 Ver1"}, {"3", "平成26年4月版"},
                                              {"2", "平成24年4月版"},      {"1", "平成24年3月以前"}};
    return items;
}

const std::vector<TCodeName>& fJissekiItems()
{
    // The empty code stands for no limit; the other codes equal the number of months in their
    // captions.
    static const std::vector<TCodeName> items{{"", "すべて"}, {"1", "直近１ヶ月"}, {"3", "直近３ヶ月"}, {"6", "直近６ヶ月"}};
    return items;
}

// Column 4 is given width 0 when physicians are not displayed, instead of being left out, so the
// columns after it keep their numbers. Numbers outside the cases get an untitled column 30 wide.
TMonitorColumn fMonitorColumn(int ACol, bool ASyujiiDisp)
{
    switch (ACol) {
    case 0:
        return {QString(), 30, false};
    case 1:
        return {QStringLiteral("利用者名"), 90, false};
    case 2:
        return {QString(), 30, false};
    case 3:
        return {QStringLiteral("要介護") + kCrLf + QStringLiteral("認定区分"), 70, true};
    case 4:
        return {QStringLiteral("計画書/報告書") + kCrLf + QStringLiteral("[ 主治医 ]"), ASyujiiDisp ? 200 : 0, false};
    case 5:
        return {QStringLiteral("計画書"), 110, true};
    case 6:
        return {QStringLiteral("計画書") + kCrLf + QStringLiteral("【評価】"), 90, true};
    case 7:
        return {QStringLiteral("報告書"), 90, true};
    case 8:
        return {QStringLiteral("情報提供書"), 90, true};
    default:
        return {QString(), 30, false};
    }
}

bool fMonitorRowVisible(const TZLKangoMonitor& ARow, const QString& AContent, const QString& AKanaFrom,
                        const QString& AKanaTo)
{
    // Checked before the kana range, so the tab without letters also drops non-psychiatric rows
    // under content "4".
    if (AContent == QLatin1String("4") && ARow.SyosikiKbn->Text() != QLatin1String("3"))
        return false;
    if (AKanaFrom.isEmpty() && AKanaTo.isEmpty())
        return true;
    // Only the first character counts, compared by character code: with the range "ｱ" to "ｵ", "ｲ"
    // stays and "ｶ" goes. A half-width voiced kana is two characters, so "ｶﾞ" is filed under "ｶ".
    // A row without kana sorts before every letter and drops out once a start is given.
    const QString first = ARow.PersonName->SeiKana().trimmed().left(1);
    return first >= AKanaFrom && first <= AKanaTo;
}

// Columns without a case, such as 0 and 9, give an empty text, as does the physician column when
// its callback is unset.
QString fMonitorCellText(const TZLKangoMonitor& ARow, int ACol, const QString& AContent,
                         const TMonitorLookups& ALookups)
{
    switch (ACol) {
    case 1:
        return ARow.PersonName->GetFullName(0);
    case 2:
        return ARow.SeibetuCD->Text();
    case 3:
        return levelCell(ARow, ALookups);
    case 4:
        return ALookups.Physician ? ALookups.Physician(ARow) : QString();
    case 5:
        return trimEnd(planCell(ARow, AContent));
    case 6:
        // An evaluation belongs to a plan, so it needs both the plan's history number and the
        // evaluation flag.
        if (ARow.KeikakuSakuseiRirekiNO->IsNull() || !ARow.HyokaUmu->Value())
            return {};
        return trimEnd(dateAndAuthor(AContent, *ARow.HyokaSakuseiDate, *ARow.HyokaSakuseisyaName));
    case 7:
        return trimEnd(reportCell(ARow, AContent));
    case 8:
        if (ARow.JyohoTeikyoSakuseiRirekiNO->IsNull())
            return {};
        return trimEnd(dateAndAuthor(AContent, *ARow.JyohoTeikyoSakuseiDate, *ARow.JyohoTeikyoSakuseisyaName));
    default:
        return {};
    }
}
