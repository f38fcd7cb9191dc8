/*
 * Fills an Excel template with a nursing plan, choosing cell addresses by the layout that the
 * plan's form version and kind call for. WriteData sets the layout flags first, since every lookup
 * through Cell depends on them, then writes the header and footer cells, and last the problem
 * list. Long texts are cut into lines by byte width and run down the problem rows; when those are
 * used up, the sheet is copied and the text goes on in the copy. The class TZLPlanSheetRep
 * supplies the cell writers for recipient, authors, office and physician.
 */
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"

#include <QRegularExpression>

#include <cstring>
#include <stdexcept>

namespace {

// Both rows are inclusive, giving 32 lines per sheet. StartContinuationSheet names the same rows
// in its range A13 to AV44, so the two must change together.
constexpr int kFirstProblemRow = 13; // 1-based, as the cells are named
constexpr int kLastProblemRow = 44;

// One piece of content and its address in each layout. The address is picked by the integer value
// of TZLKeikakuLayout, so the order of the entries must follow that enum.
struct CellOfLayouts {
    const char* content;
    const char* cells[4]; // A, B, C, D; "" where the layout has none
};

const CellOfLayouts kCells[] = {
    {"page", {"AI60", "AI69", "AI71", "AI73"}},
    {"douiGengo", {"E57", "E66", "E68", "E70"}},
    {"kana", {"", "", "", "H4"}},
    {"name", {"H4", "H4", "H4", "H5"}},
    {"goal", {"A11", "A11", "A11", "A11"}},
    {"memo", {"", "", "", "A55"}},
    {"biko", {"A46", "A55", "A55", "A57"}},
    {"author1", {"", "", "N56", "N58"}},
    {"author2", {"", "", "N57", "N59"}},
    {"eiseiSyoti", {"", "A47", "A47", "A47"}},
    {"eiseiSyurui", {"", "X47", "X47", "X47"}},
    {"eiseiRyo", {"", "AU47", "AU47", "AU47"}},
    {"authorMark", {"AM47", "AM56", "AM58", "AM60"}},
    {"authorText", {"AS47", "AS56", "AS58", "AS60"}},
    {"officeDoui", {"AM50", "AM59", "AM61", "AM63"}},
    {"office", {"AM51", "AM60", "AM62", "AM64"}},
    {"daihyoDoui", {"AU53", "AU62", "AU64", "AU66"}},
    {"daihyo", {"AU55", "AU64", "AU66", "AU68"}},
    {"sakuseiDate", {"B49", "B58", "B60", "B62"}},
    {"syujiiDoui", {"C51", "C60", "C62", "C64"}},
    {"syujii", {"C57", "C66", "C68", "C70"}},
    {"douiBlock", {"B55:BO59", "B64:BO68", "B66:BO70", "B68:BO72"}},
};

QString pageText(int ANumber)
{
    return QStringLiteral("- %1 -").arg(ANumber);
}

// The position (1-based, in bytes) of the first line break, 0 when there is none, and
// the break's length in characters.
int lineBreakBytePosition(const QString& AText, int& ABreakLength)
{
    // The two-character break is tried first, so that "\r\n" counts as one break of length 2 and
    // not as two breaks.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QRegularExpressionMatch match = breaks.match(AText);
    if (!match.hasMatch())
        return 0;
    ABreakLength = static_cast<int>(match.capturedLength());
    // For "AB\nCD" the two bytes before the break give position 3. ABreakLength is set only when a
    // break is found.
    return static_cast<int>(rtl::byteLength(QStringView(AText).left(match.capturedStart()))) + 1;
}

// Turns a cell name into an address and throws on one that does not parse. An empty name must
// therefore be caught earlier, as Put and PutWhenEmpty do.
office::CellAddress address(const QString& AName)
{
    const auto cell = office::parseCellAddress(AName);
    if (!cell)
        throw std::logic_error("no cell address");
    return *cell;
}

} // namespace

// --- Shared cells -------------------------------------------------------------------

void TZLPlanSheetRep::Put(const QString& ACell, const QString& AText)
{
    if (!ACell.isEmpty() && WorkSheet() != nullptr)
        WorkSheet()->setText(address(ACell), AText);
}

// Leaves a cell alone when the template already has something in it.
void TZLPlanSheetRep::PutWhenEmpty(const QString& ACell, const QString& AText)
{
    if (!ACell.isEmpty() && WorkSheet() != nullptr &&
        WorkSheet()->value(address(ACell)).kind == office::CellValue::Kind::Empty)
        WorkSheet()->setText(address(ACell), AText);
}

// In the old layouts the text cell names the author followed by the others, so author X and other
// Y give "X、Y". In the newer ones the author has cells elsewhere and only the others appear here.
// The mark cell is blanked when there would be nothing beside it.
void TZLPlanSheetRep::PutAuthors(const QString& AMarkCell, const QString& ATextCell, bool AOldLayout,
                                 const TZXSyokuinID& AAuthor, const QString& AOther)
{
    // An author number of -1 counts as no author, just like null.
    const bool noAuthor = AAuthor.IsNull() || AAuthor.Number() == -1;
    if (AOther.isEmpty() && (!AOldLayout || noAuthor))
        Put(AMarkCell, QString());
    QString authors = AOldLayout ? AAuthor.SyokuinName().trimmed() : QString();
    if (!AOther.isEmpty())
        authors += (authors.isEmpty() ? QString() : QStringLiteral("、")) + AOther;
    Put(ATextCell, authors);
}

// The first number decides between the two nursing marks and the second among the three therapist
// marks. A value outside those compared, such as the 0 passed for null, shows no mark.
void TZLPlanSheetRep::ShowQualifications(int ASikaku, int ASikaku2)
{
    office::TemplateSheet& sheet = *WorkSheet();
    sheet.setShapeVisible(QStringLiteral("看護師"), ASikaku == 3);
    sheet.setShapeVisible(QStringLiteral("保健師"), ASikaku == 1);
    sheet.setShapeVisible(QStringLiteral("理学療法士"), ASikaku2 == 4);
    sheet.setShapeVisible(QStringLiteral("作業療法士"), ASikaku2 == 5);
    sheet.setShapeVisible(QStringLiteral("言語聴覚士"), ASikaku2 == 6);
}

// Empty texts leave the template's cells as they are. Office and representative also give way to
// text already in the template, while the physician replaces it.
void TZLPlanSheetRep::PutOfficeAndPhysician(const QString& AOfficeCell, const QString& ADaihyoCell,
                                            const QString& ASyujiiCell)
{
    if (!OfficeText.isEmpty())
        PutWhenEmpty(AOfficeCell, OfficeText);
    if (!OfficeDaihyo.isEmpty())
        PutWhenEmpty(ADaihyoCell, OfficeDaihyo);
    if (!SyujiiText.isEmpty())
        Put(ASyujiiCell, SyujiiText + QStringLiteral(" 先生"));
}

// Names the one shape to show, or returns an empty string for none. A certification number of -1
// takes precedence over the level code.
QString TZLPlanSheetRep::CareLevelShape(int ANinteiNo, const QString& AYokaigoCD)
{
    if (ANinteiNo == -1)
        return QStringLiteral("自立");
    bool numeric = false;
    const int code = AYokaigoCD.toInt(&numeric);
    // Codes 3 to 7 map to the full-width digits １ to ５: code 5 gives '１' + 2, so 要介護３.
    if (numeric && code >= 3 && code <= 7)
        return QStringLiteral("要介護") + QChar(u'１' + (code - 3));
    if (numeric && code == 8)
        return QStringLiteral("要支援１");
    if (numeric && code == 9)
        return QStringLiteral("要支援２");
    return QString();
}

// Month and day are joined into one number to see whether the birthday has come. Born on 10 May, 9
// May compares 509 with 510 and takes one year off; on 10 May nothing is taken off. Someone born
// on 29 February turns a year older on 1 March in a common year.
int TZLPlanSheetRep::AgeOn(double ABirthDate, double AOnDate)
{
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    rtl::decodeDate(ABirthDate, y1, m1, d1);
    rtl::decodeDate(AOnDate, y2, m2, d2);
    return y2 - y1 - ((m2 * 100 + d2) < (m1 * 100 + d1) ? 1 : 0);
}

// A birth date of 0 means unknown and an AOnDate of 0 leaves out the age. Layouts without era
// marks ask for the era as text; the others show one of four shapes.
void TZLPlanSheetRep::PutRecipientCells(int ARow, bool AEraAsText, double AOnDate, int ANinteiNo,
                                        const QString& AAddressCell)
{
    office::TemplateSheet& sheet = *WorkSheet();
    const QString row = QString::number(ARow);
    static const char16_t* const eras[] = {u"明治", u"大正", u"昭和", u"平成"};
    if (BirthDate != 0) {
        const QString era = rtl::formatDateTime(u"gg", BirthDate);
        if (AEraAsText) {
            Put(QStringLiteral("AV") + row, era);
        } else {
            bool named = false;
            for (const char16_t* name : eras) {
                const bool match = era == QString::fromUtf16(name);
                named = named || match;
                sheet.setShapeVisible(QString::fromUtf16(name), match);
            }
            if (!named) {
                // An era the form has no mark for is written out in place of the marks.
                for (const char* column : {"AO", "AQ", "AR", "AT", "AW", "AX"})
                    Put(QString::fromLatin1(column) + row, QString());
                Put(QStringLiteral("AU") + row, era);
            }
        }
        Put(QStringLiteral("AZ") + row, rtl::formatDateTime(u"ee", BirthDate));
        Put(QStringLiteral("BD") + row, rtl::formatDateTime(u"mm", BirthDate));
        Put(QStringLiteral("BH") + row, rtl::formatDateTime(u"dd", BirthDate));
        // The age goes one row below the birth date, so ARow 4 puts it in BL5.
        if (AOnDate != 0)
            Put(QStringLiteral("BL") + QString::number(ARow + 1), QString::number(AgeOn(BirthDate, AOnDate)));
    } else if (!AEraAsText) {
        // An unknown birth date has no era to mark.
        for (const char16_t* name : eras)
            sheet.setShapeVisible(QString::fromUtf16(name), false);
    }
    static const char16_t* const levels[] = {u"自立", u"要支援１", u"要支援２", u"要介護", u"要介護１",
                                             u"要介護２", u"要介護３", u"要介護４", u"要介護５"};
    // Every level mark is hidden first, so at most one remains visible, and none when the level is
    // unknown.
    for (const char16_t* level : levels)
        sheet.setShapeVisible(QString::fromUtf16(level), false);
    const QString shown = CareLevelShape(ANinteiNo, YokaigoCD);
    if (!shown.isEmpty())
        sheet.setShapeVisible(shown, true);
    if (!Address.isEmpty())
        Put(AAddressCell, Address);
}

// --- Layout -------------------------------------------------------------------------

TZLKeikakuLayoutFlags TZLKeikakuLayoutFlags::Of(const TZLKangoKeikakusyo& APlan)
{
    const int version = APlan.YosikiNo();
    const QString kind = APlan.SyosikiKbn->Text();
    const bool care = kind == QStringLiteral("1");
    const bool medical = kind == QStringLiteral("2") || kind == QStringLiteral("3");
    TZLKeikakuLayoutFlags flags;
    flags.B = (version >= 3 && (medical || (care && APlan.EiseiZairyoUmu->Text() == QStringLiteral("2")))) ||
              (version >= 5 && care);
    flags.C = flags.B && ((version >= 5 && care) || version >= 7);
    flags.D = !care && version >= 8;
    return flags;
}

TZLKeikakuLayout TZLKeikakuLayoutFlags::Layout() const
{
    // B is tested first because D can be set without it: a plan of another kind with version 8 has
    // D but must still get layout A. D comes before C since C is also set whenever B and D are.
    if (!B)
        return TZLKeikakuLayout::A;
    if (D)
        return TZLKeikakuLayout::D;
    return C ? TZLKeikakuLayout::C : TZLKeikakuLayout::B;
}

// Returns an empty string both for unknown content and for content the layout lacks; Put skips
// either.
QString TZLKeikakuExcelRep::Cell(const char* AContent) const
{
    for (const CellOfLayouts& entry : kCells)
        if (std::strcmp(entry.content, AContent) == 0)
            return QString::fromLatin1(entry.cells[static_cast<int>(Flags.Layout())]);
    return QString();
}

// --- Lines --------------------------------------------------------------------------

void pCutLine(QString& AText, int AWidth, QString& ALine)
{
    // Trimmed of blanks and control characters only: a full-width blank indents the line.
    const QString text = rtl::trim(AText);
    int breakLength = 0;
    const int breakAt = lineBreakBytePosition(text, breakLength);
    QString candidate;
    QString rest;
    if (breakAt > 0 && breakAt <= AWidth - 1) {
        const qsizetype index = text.indexOf(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
        // Trimming the rest also removes further line breaks at its start, so blank lines in the
        // text do not use up rows.
        candidate = rtl::trim(QStringView(text).left(index));
        rest = rtl::trim(QStringView(text).mid(index + breakLength));
    } else {
        candidate = text;
    }
    QString remainder;
    if (rtl::byteLength(candidate) > AWidth) {
        ALine = rtl::leftBytes(candidate, AWidth);
        // The line's length in characters, not bytes, says where the remainder starts. A break
        // further on stays in it and is found by a later call.
        remainder = candidate.mid(ALine.size());
    } else {
        ALine = candidate;
    }
    AText = remainder + rest;
}

// The copy arrives with the problem text of the sheet it was made from, so that area is emptied
// and its inner lines removed. With Doui set the consent block is cleared as well, leaving it on
// the first sheet only.
void TZLKeikakuExcelRep::StartContinuationSheet(office::TemplateSheet& ASheet, int ANumber)
{
    const office::CellRange problems{address(QStringLiteral("A13")), address(QStringLiteral("AV44"))};
    ASheet.clear(problems);
    ASheet.setBorders(problems, office::EdgeInsideHorizontal, office::BorderStyle::None);
    ASheet.setText(address(Cell("page")), pageText(ANumber));
    if (Doui) {
        if (const auto block = office::parseCellRange(Cell("douiBlock"))) {
            ASheet.clear(*block);
            ASheet.setBorders(*block, office::EdgeInsideHorizontal, office::BorderStyle::None);
        }
    }
}

// Writes one column from the start position downwards. ALastSheet and ALastRow only ever move
// forward, so after several columns they hold the lowest point that any of them reached. Blank
// text changes nothing.
void TZLKeikakuExcelRep::PutWrappedText(const QString& AColumn, const TZLKangoKeikakusyo&, int& ALastSheet,
                                        int& ALastRow, int AWidth, const QString& AText, int AStartSheet,
                                        int AStartRow)
{
    office::TemplateWorkbook& book = *WorkBook();
    int sheet = AStartSheet;
    int row = AStartRow - 1;
    QString text = AText;
    while (!rtl::trim(text).isEmpty()) {
        ++row;
        if (row > kLastProblemRow) {
            // A sheet is copied only when none follows; if another column has already run over,
            // its continuation sheet is used.
            if (sheet + 1 >= book.sheetCount()) {
                const int copy = book.copySheet(sheet, sheet);
                // The page number counts from the active sheet: with that at index 0, the first
                // copy at index 1 becomes "- 2 -".
                StartContinuationSheet(book.sheet(copy), copy - WorkBook()->activeSheetIndex() + 1);
            }
            ++sheet;
            row = kFirstProblemRow;
        }
        QString line;
        pCutLine(text, AWidth, line);
        book.sheet(sheet).setText(address(AColumn + QString::number(row)), line);
    }
    if (sheet > ALastSheet) {
        ALastSheet = sheet;
        ALastRow = row;
    } else if (sheet == ALastSheet && row > ALastRow) {
        ALastRow = row;
    }
}

// --- Fill ---------------------------------------------------------------------------

void TZLKeikakuExcelRep::WriteProblems(const TZLKangoKeikakusyo& APlan)
{
    const int firstSheet = WorkBook()->activeSheetIndex();
    int startSheet = firstSheet;
    int startRow = kFirstProblemRow;
    const bool newer = APlan.YosikiNo() >= 2;
    for (int index = 0; index < APlan.MondaitenList->Count(); ++index) {
        const TZLMondaiten& problem = *APlan.Mondaiten(index);
        // Starts one row above the problem, so a problem with no text at all counts as having used
        // no row.
        int lastSheet = startSheet;
        int lastRow = startRow - 1;
        const bool period = problem.DateKbn->Text() == QStringLiteral("2");
        // Both ends of a period in the short era form, as a single date is.
        const QString date = period ? problem.Kikan->Text() : problem.Hiduke->WarekiShortString();
        // The three columns of a problem start at the same row and share lastSheet and lastRow, so
        // the next problem begins below the longest of them.
        PutWrappedText(QStringLiteral("A"), APlan, lastSheet, lastRow, period ? 12 : 10, date, startSheet, startRow);
        PutWrappedText(QStringLiteral("I"), APlan, lastSheet, lastRow, newer ? 60 : 96,
                       problem.Mondaiten->Text() + QStringLiteral("\n") + problem.Kaiketusaku->Text() +
                           QStringLiteral("\n"),
                       startSheet, startRow);
        PutWrappedText(QStringLiteral("AV"), APlan, lastSheet, lastRow, 38,
                       problem.Hyoka->Text() + (newer ? QStringLiteral("\n") : QString()), startSheet, startRow);
        startSheet = lastSheet;
        // Leaves one empty row between problems. After a last row of 43 the next start is 45,
        // beyond the last row, and PutWrappedText moves on to row 13 of the following sheet.
        startRow = lastRow + 2;
    }
    // WriteData has already put "- 1 -" on the first sheet; a plan that fits on one sheet carries
    // no page number.
    if (startSheet == firstSheet)
        WorkSheet()->setText(address(Cell("page")), QString());
}

void TZLKeikakuExcelRep::WriteData(TObject* AData)
{
    const auto* plan = zx::zx_cast<TZLKangoKeikakusyo>(AData);
    if (plan == nullptr || WorkSheet() == nullptr)
        return;
    // Must come before the first Cell call, which would otherwise pick addresses with the flags of
    // a previous state.
    Flags = TZLKeikakuLayoutFlags::Of(*plan);
    office::TemplateSheet& sheet = *WorkSheet();
    const auto put = [&](const char* AContent, const QString& AText) { Put(Cell(AContent), AText); };

    put("page", pageText(1));
    const TZXRiyosyaID& riyosya = *plan->ZXOpenKey()->ZXRiyosyaID();
    put("kana", riyosya.RiyosyaKanaName());
    put("name", riyosya.RiyosyaName() + QStringLiteral(" 様"));
    // Missing dates and numbers become 0, which PutRecipientCells takes as no age to show and no
    // independent judgement.
    PutRecipientCells(4, Flags.Layout() == TZLKeikakuLayout::D, plan->SakuseiDate->IsNull() ? 0 : plan->SakuseiDate->Date(),
                      plan->NinteiNo->IsNull() ? 0 : plan->NinteiNo->Number(), QStringLiteral("H8"));
    put("goal", plan->RihaMokuhyo->Text());
    put("memo", plan->HoumonYoteiMemo->Text());
    put("biko", plan->Biko->Text());

    const TZLKeikakuLayout layout = Flags.Layout();
    // Also true for layout D, whose author cells are in the table too.
    if (Flags.C) {
        ShowQualifications(plan->SakuseisyaSikakuID->IsNull() ? 0 : plan->SakuseisyaSikakuID->Number(),
                           plan->SakuseisyaSikakuID2->IsNull() ? 0 : plan->SakuseisyaSikakuID2->Number());
        put("author1", plan->SakuseisyaCD->SyokuinName().trimmed());
        put("author2", plan->SakuseisyaCD2->SyokuinName().trimmed());
    }
    if (Flags.B) {
        const QString eisei = plan->EiseiZairyoUmu->Text();
        sheet.setShapeVisible(QStringLiteral("有"), eisei == QStringLiteral("2"));
        sheet.setShapeVisible(QStringLiteral("無"), eisei == QStringLiteral("1"));
        // Only an explicit "1" suppresses the material details; with neither "1" nor "2" both
        // marks are hidden but the texts are still written.
        if (eisei != QStringLiteral("1")) {
            put("eiseiSyoti", plan->EiseiZairyoSyotiNaiyo->Text());
            put("eiseiSyurui", plan->EiseiZairyoSyurui->Text());
            put("eiseiRyo", plan->EiseiZairyoHituyoryo->Text());
        }
    }
    PutAuthors(Cell("authorMark"), Cell("authorText"), layout == TZLKeikakuLayout::A || layout == TZLKeikakuLayout::B,
               *plan->SakuseisyaCD, plan->OtherTantosya->Text());
    put("sakuseiDate", plan->SakuseiDate->WarekiShortString());
    PutOfficeAndPhysician(Cell(Doui ? "officeDoui" : "office"), Cell(Doui ? "daihyoDoui" : "daihyo"),
                          Cell(Doui ? "syujiiDoui" : "syujii"));
    if (Doui)
        put("douiGengo", DouiGengo);

    // Comes last because continuation sheets are copies: they take over the recipient, author and
    // office cells filled above.
    WriteProblems(*plan);
}
