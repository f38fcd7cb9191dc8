/*
 * Fills the template workbook for one recipient's quarter. WriteData checks the record and the
 * quarter, picks a layout from programme and fiscal year, and runs the writing steps in a fixed
 * order on the sheet held in FSheet. FLayout and FFirstMonth are set before the first step,
 * because the steps take their cells and dates from them. The circled digits found by the level
 * step travel in a local array to the month step. Transport dates come last, since a thirteenth
 * one copies the sheet and moves FSheet to the copy.
 */
#include "modules/shortstay/common/ZOJissekiKakuninExcelPrint.h"

#include "modules/shortstay/common/ShortStaySheet.h"
#include "modules/shortstay/common/ShortStayQuarter.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"

#include "calc/RecipientLoader.h"
#include "calc/TimeDataHelpers.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/FuncParam.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"
#include "platform/office/TemplateWorkbook.h"

#include <QColor>

#include <array>

using shortstay::cellAt;
using shortstay::rangeAt;

using shortstay::monthOf;

namespace {

const QString kKomorebi = QStringLiteral("1");
const QString kYunagi = QStringLiteral("2");

// One row of the limit table: the level's code, its limit cell in layout A, its circled
// digit and its old limit amount; the shape is "基準額_" followed by the row's number.
struct LevelRow {
    // The codes are not in row order, so a row is found by searching for its code, never by using
    // the code as an index.
    int code;
    const char* limitCell;
    const char16_t* circle;
    int oldLimit;
};
// Row order matters: limitShape derives the shape's name from the index, so the third row (code 3,
// old limit 16692) belongs to shape 基準額_3 and digit ③. The old limits all differ, which lets a
// lookup by amount find a single row.
constexpr std::array<LevelRow, 7> kLevels = {{{8, "R7", u"①", 5003},
                                              {9, "X7", u"②", 10473},
                                              {3, "AD7", u"③", 16692},
                                              {4, "AJ7", u"④", 19616},
                                              {5, "AP7", u"⑤", 26931},
                                              {6, "AV7", u"⑥", 30806},
                                              {7, "BB7", u"⑦", 36065}}};

// ARow counts from zero and the shapes from one: rows 0 to 6 give 基準額_1 to 基準額_7.
QString limitShape(std::size_t ARow)
{
    return QStringLiteral("基準額_%1").arg(ARow + 1);
}

// What differs between the layouts.
struct Layout {
    const char* yearCell;
    const char* dateCell;
    const char16_t* dateForm;
    // A block has its month label in the base row, day numbers 1, 5 and 9 rows below it and the
    // marks one row under the numbers. Base 26 gives day rows 27, 31 and 35 and mark rows 28, 32
    // and 36.
    std::array<int, 3> bases;      // the month blocks' first rows
    int lastColumn;                // the day numbers' last column
    // In layout A the count cell stands in the third day row itself (AR22 is column 44 of row 13 +
    // 9), so the scan has to stop before it, or its content could be read as a day number.
    int thirdRowEnd;               // the third day row is read below this column
    std::array<const char*, 3> countCells;
    bool countInDays;              // the count followed by "日"
    int slotRow;                   // the transport dates' first row, 0 without
    // Step 15 puts the four groups in columns 2, 17, 32 and 47, step 13 in columns 2, 15, 28 and
    // 41.
    int slotStep;                  // columns between the slot groups
};

const Layout& layoutOf(JissekiKakuninLayout ALayout)
{
    static const Layout a{"P1", "AG10", u"　　　　　　年　　　月　　　日　（　　　　）", {13, 26, 39}, 61, 42,
                          {"AR22", "AR35", "AR48"}, false, 57, 15};
    static const Layout b{"R1", "AE9", u"　　　　　　年　　　月　　　日　（　　　　）", {13, 25, 37}, 56, 52,
                          {"AZ21", "AZ33", "AZ45"}, true, 0, 0};
    static const Layout c{"R1", "AJ9", u"　　　年　月　日（　　　）", {13, 25, 37}, 56, 52,
                          {"AZ21", "AZ33", "AZ45"}, true, 54, 13};
    switch (ALayout) {
    case JissekiKakuninLayout::A:
        return a;
    case JissekiKakuninLayout::B:
        return b;
    default:
        return c;
    }
}

constexpr int kSlotsPerColumn = 3;
constexpr int kSlotsPerSheet = 12;
constexpr int kSlotRowStep = 3;
// A slot's mark stands eight columns right of its date, so the last group's marks fall in column
// BC in layout A and AW in layout C. StartNextSheet clears up to these columns; change them
// together.
constexpr int kSlotMarkOffset = 8;
const QColor kMarkColour(0xC0, 0xC0, 0xC0);


QString thousands(qint64 AValue)
{
    return zx::intToMoneyText(AValue);
}

} // namespace

// Whatever meets neither test gets layout C: programme 2 in 2014 does, and so does an unknown
// programme.
JissekiKakuninLayout JissekiKakuninLayoutOf(const QString& AJigyoKbn, int ANendo)
{
    if (AJigyoKbn == kKomorebi && IsH26Youshiki(ANendo))
        return JissekiKakuninLayout::A;
    if (AJigyoKbn == kYunagi && IsH27Youshiki(ANendo))
        return JissekiKakuninLayout::B;
    return JissekiKakuninLayout::C;
}

QString JissekiKakuninTemplateName(const QString& AJigyoKbn, int ANendo)
{
    if (AJigyoKbn == kKomorebi) {
        // The 2015 test has to come first, because IsH26Youshiki is true for 2015 and later as
        // well. Both newer templates of this programme are filled through layout A, so their cells
        // have to agree.
        if (IsH27Youshiki(ANendo))
            return QStringLiteral("木漏SS利用実績確認表H27.zxt");
        return IsH26Youshiki(ANendo) ? QStringLiteral("木漏SS利用実績確認表H26.zxt")
                                     : QStringLiteral("木漏SS利用実績確認表.zxt");
    }
    if (AJigyoKbn == kYunagi)
        return IsH27Youshiki(ANendo) ? QStringLiteral("夕凪SS利用実績確認表H27.zxt")
                                     : QStringLiteral("夕凪SS利用実績確認表.zxt");
    return {};
}

// The quarter matters in fiscal year 2019 alone: 2019 with quarter 2 gives false, 2019 with
// quarter 4 (January to March 2020) gives true, and 2020 gives true whatever the quarter text is.
bool JissekiKakuninNewLimits(int ANendo, const QString& ASihankiKbn)
{
    const QString quarter = ASihankiKbn.trimmed();
    return ANendo >= 2020 || (ANendo == 2019 && (quarter == QStringLiteral("3") || quarter == QStringLiteral("4")));
}

// The match is exact: 16692 gives ③, 16693 an empty text.
QString LimitCircleText(int AOldLimit)
{
    for (const auto& level : kLevels)
        if (level.oldLimit == AOldLimit)
            return QString::fromUtf16(level.circle);
    return {};
}

// The digit is the row's, not the code's: code 8 gives ① and code 7 gives ⑦.
QString LevelCircleText(int ALevelCode)
{
    for (const auto& level : kLevels)
        if (level.code == ALevelCode)
            return QString::fromUtf16(level.circle);
    return {};
}

TZOJissekiKakuninExcelPrint::TZOJissekiKakuninExcelPrint(const TZBJigyosyoListView& AOffices,
                                                         const TZOJissekiKakuninhyo& ASet, bool AMarks, int AMode)
    : FOffices(AOffices)
    , FSet(ASet)
    , FMarks(AMarks)
    , FMode(AMode)
{
}

// Shows a shape but never hides one, so WriteLevels hides all seven first. An unknown amount
// changes nothing.
void TZOJissekiKakuninExcelPrint::MarkShapeByLimit(int AOldLimit)
{
    for (std::size_t row = 0; row < kLevels.size(); ++row)
        if (kLevels[row].oldLimit == AOldLimit)
            FSheet->setShapeVisible(limitShape(row), true);
}

// Returns without touching the workbook when the target is of another class, there is no workbook
// or the quarter can't be worked out.
void TZOJissekiKakuninExcelPrint::WriteData(TObject* ATarget)
{
    const auto* record = dynamic_cast<const TZORiyoJisseki*>(ATarget);
    office::TemplateWorkbook* book = WorkBook();
    if (record == nullptr || book == nullptr)
        return;
    TZXDateRange quarter;
    FSet.GetSihankiKikan(quarter);
    // GetSihankiKikan leaves the range as it is for an invalid quarter or year, so a null start
    // date is the sign of failure.
    if (quarter.FrDate()->IsNull())
        return;
    FFirstMonth = quarter.FrDate()->Date();
    const int year = int(FSet.CNendo()->Number());
    FLayout = JissekiKakuninLayoutOf(FSet.CJigyoKbn()->Text(), year);

    // The last sheet is the one filled. Its new name starts the page numbering, and StartNextSheet
    // finds the sheet again by its name.
    const int last = book->sheetCount() - 1;
    book->renameSheet(last, QStringLiteral("1ページ"));
    FSheet = &book->sheet(last);

    WriteHeader(*record);
    if (FLayout == JissekiKakuninLayout::C)
        for (const char* shape : {"要支援1", "要支援2", "要介護1", "要介護2", "要介護3", "要介護4", "要介護5"})
            FSheet->setShapeVisible(QString::fromUtf8(shape), false);
    // Filled and printed in layout A alone; a month without a care level leaves its text empty.
    QString circles[3];
    if (FLayout == JissekiKakuninLayout::A)
        WriteLevels(*record, JissekiKakuninNewLimits(year, FSet.CSihankiKbn()->Text()), circles);
    WriteInsuredNumber(*record);
    WriteRegistration(*record);
    if (FLayout == JissekiKakuninLayout::C) {
        FSheet->setShapeVisible(QStringLiteral("保険料_生"), false);
        for (int stage = 1; stage <= 9; ++stage)
            FSheet->setShapeVisible(QStringLiteral("保険料_%1").arg(stage), false);
    }
    WriteMonths(*record, circles);
    // Has to follow the other steps: a full sheet is copied with its header, registration and
    // calendars, and FSheet then points to the copy, so anything written later would miss the
    // first page. Layout B has no slot rows.
    if (FSet.CJigyoKbn()->Text() == kKomorebi && FLayout != JissekiKakuninLayout::B)
        WriteTransports(*record);
    // The page of pages stands in the header of the template and of its copies.
    book->selectSheet(0);
}

void TZOJissekiKakuninExcelPrint::WriteHeader(const TZORiyoJisseki& ARecord)
{
    const Layout& layout = layoutOf(FLayout);
    const int year = int(FSet.CNendo()->Number());
    FSheet->setText(QString::fromLatin1(layout.yearCell),
                    rtl::formatDateTime(u"gg e ", rtl::encodeDate(year, 1, 1)) + QStringLiteral("年度 "));
    // A name typed into the template by the office stays.
    if (FSheet->value(cellAt(3, 7)).kind == office::CellValue::Kind::Empty) {
        const TZBJigyosyo* office = FSet.CJigyosyoCD()->IsNull()
                                        ? nullptr
                                        : FOffices.FindJigyosyo(int(FSet.CJigyosyoCD()->Number()));
        // An unset office code writes an empty name.
        FSheet->setText(QStringLiteral("G3"), office == nullptr ? QString() : office->CorpName()->Text());
    }
    // The quarter is 1 to 4 here, because WriteData has already given up on any other text.
    const int quarter = FSet.CSihankiKbn()->Text().toInt();
    FSheet->setText(QStringLiteral("AN3"), shortstay::quarterDigit(quarter));
    // The first and last month of the quarter: quarter 3 writes 10 and 12.
    FSheet->setNumber(cellAt(3, 48), monthOf(FFirstMonth));
    FSheet->setNumber(cellAt(3, 53), monthOf(rtl::incMonth(FFirstMonth, 2)));
    FSheet->setText(QStringLiteral("J5"), ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName());
}

// Hides the limit shapes, then looks up the care level for the first day of each month. With the
// new limits a month that has a level sets all seven shapes anew, so the last such month decides
// what stays visible; with the old ones the matches add up.
void TZOJissekiKakuninExcelPrint::WriteLevels(const TZORiyoJisseki& ARecord, bool ANewLimits, QString (&ACircles)[3])
{
    if (ANewLimits)
        WriteLimitAmounts();
    for (std::size_t row = 0; row < kLevels.size(); ++row)
        FSheet->setShapeVisible(limitShape(row), false);
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return;
    const QString id = ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    for (int m = 0; m < 3; ++m) {
        TRiyosyaInfo riyosya;
        riyosya.NinteiSeqNo = -1;
        TYokaigoInfo level;
        if (!fGetRiyosyaInfo(*gFuncParam->clQuery1, id, riyosya, rtl::incMonth(FFirstMonth, m), 0, 0) ||
            !fSearchYokaigoInfo(&riyosya.YokaigoList, level))
            continue; // no care level that month: its marks stay as they are
        if (ANewLimits) {
            for (std::size_t row = 0; row < kLevels.size(); ++row)
                FSheet->setShapeVisible(limitShape(row), kLevels[row].code == level.YokaigoKbnCD);
            ACircles[m] = LevelCircleText(level.YokaigoKbnCD);
        } else {
            MarkShapeByLimit(level.HomonTusyoGendo);
            ACircles[m] = LimitCircleText(level.HomonTusyoGendo);
        }
    }
}

void TZOJissekiKakuninExcelPrint::WriteLimitAmounts()
{
    TZXDate from;
    from.SetDate(FFirstMonth);
    TZXDate to;
    to.SetDate(rtl::incMonth(FFirstMonth, 2));
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(QStringLiteral("BASIC.M区分支給限度基準額"));
    sql.AddField(QStringLiteral("要介護状態区分ＣＤ"));
    sql.AddField(QStringLiteral("区分支給限度目安"));
    sql.AddWhereDateRange2(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), &from, &to);
    // Sorted by start date so that, when a level has two rows in the period, the later one is
    // written last and stays in the cell.
    sql.AddOrderBy(QStringLiteral("適用開始日"));
    sql.Run();
    if (sql.Error())
        return;
    for (; !sql.GetEOF(); sql.Next()) {
        const int code = sql.LoadInteger(QStringLiteral("要介護状態区分ＣＤ"));
        for (const auto& level : kLevels)
            if (level.code == code)
                FSheet->setText(QString::fromLatin1(level.limitCell),
                                QString::fromUtf16(level.circle) +
                                    thousands(sql.LoadInteger(QStringLiteral("区分支給限度目安"))));
    }
    sql.Fin();
}

// Takes the last entry of the recipient's list and looks it up again by its sequence number.
// Without a recipient, an entry or a match the cells stay as the template has them.
void TZOJissekiKakuninExcelPrint::WriteInsuredNumber(const TZORiyoJisseki& ARecord)
{
    TZBRiyosyaB master;
    master.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
    if (!master.LoadFromDB() || master.KaigoJyohoList->Count() == 0)
        return;
    const auto* lastEntry =
        zx::zx_cast<TZBKaigoJyoho>(master.KaigoJyohoList->Items(master.KaigoJyohoList->Count() - 1));
    const TZBKaigoJyoho* certification = master.FindKaigoJyoho(int(lastEntry->SeqNO->Number()));
    if (certification == nullptr)
        return;
    const QString number = certification->HihokensyaNum->Text();
    // One character in every second column from AK: the first goes to column 37, the second to 39,
    // and a ten-character number ends in column 55.
    for (int k = 0; k < number.size(); ++k)
        FSheet->setText(cellAt(5, 37 + 2 * k), number.mid(k, 1));
}

void TZOJissekiKakuninExcelPrint::WriteRegistration(const TZORiyoJisseki& ARecord)
{
    const TZORiyosyaTourokuInfo& touroku = *ARecord.RiyosyaTourokuInfo();
    const QString ward = touroku.TourokusyouHakkoku()->Text();
    if (ward.isEmpty()) {
        FSheet->setText(QStringLiteral("AK6"), QString());
    } else {
        // 区 is added to a ward that is set, so an empty one doesn't leave a lone 区 in the cell.
        const auto cell = rangeAt(6, 37, 6, 37);
        FSheet->setNumberFormat(cell, QStringLiteral("@"));
        FSheet->setWrapText(cell, false);
        FSheet->setShrinkToFit(cell, true);
        FSheet->setText(QStringLiteral("AK6"), ward + QStringLiteral("区"));
    }
    // The format @ marks a text cell, in which digits keep their leading zeros, and it is set
    // before the value. Shrinking instead of wrapping keeps a long number on one line.
    const auto number = rangeAt(6, 51, 6, 51);
    FSheet->setNumberFormat(number, QStringLiteral("@"));
    FSheet->setWrapText(number, false);
    FSheet->setShrinkToFit(number, true);
    FSheet->setText(QStringLiteral("AY6"), touroku.TourokusyouNo()->Text());
    // The date and the premium stage are written by hand on the printed table.
    const Layout& layout = layoutOf(FLayout);
    FSheet->setText(QString::fromLatin1(layout.dateCell), QString::fromUtf16(layout.dateForm));
}

// Replaces the cell's content, so callers pass a cell kept for marks: the one under a day number
// or the one beside a transport date.
void TZOJissekiKakuninExcelPrint::WriteMark(int ARow, int AColumn)
{
    FSheet->setText(cellAt(ARow, AColumn), QStringLiteral("○"));
    const auto cell = rangeAt(ARow, AColumn, ARow, AColumn);
    FSheet->setFont(cell, QString(), 14, kMarkColour);
    FSheet->setAlignment(cell, office::HorizontalAlignment::Center, office::VerticalAlignment::Center);
}

// Reads the day numbers printed in the template, turns each into a date and looks it up among the
// record's days. The count goes by calendar cells, so two entries on one date count once, and it
// is the same with and without marks.
void TZOJissekiKakuninExcelPrint::WriteMonths(const TZORiyoJisseki& ARecord, const QString (&ACircles)[3])
{
    const Layout& layout = layoutOf(FLayout);
    static const char* const circleCells[] = {"BG22", "BG35", "BG48"};
    static const char* const unitCells[] = {"AX24", "AX37", "AX50"};
    const TZXNumber* const units[] = {ARecord.KaigoRiyoTani1(), ARecord.KaigoRiyoTani2(), ARecord.KaigoRiyoTani3()};
    for (int m = 0; m < 3; ++m) {
        const rtl::TDateTime month = rtl::incMonth(FFirstMonth, m);
        const int lastDay = rtl::daysInMonth(month);
        const int base = layout.bases[m];
        FSheet->setText(cellAt(base, 2), QString::number(monthOf(month)) + QStringLiteral("月"));
        int count = 0;
        for (int dayRow = 0; dayRow < 3; ++dayRow) {
            const int row = base + 1 + 4 * dayRow;
            // The first day row starts at column G, the two below it at column B.
            const int firstColumn = dayRow == 0 ? 7 : 2;
            const int lastColumn = dayRow == 2 ? layout.thirdRowEnd - 1 : layout.lastColumn;
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const office::CellValue cell = FSheet->value(cellAt(row, column));
                if (cell.kind == office::CellValue::Kind::Empty)
                    continue;
                // Text that isn't a number becomes 0 and is passed over below.
                const int day = cell.kind == office::CellValue::Kind::Number ? int(cell.number) : cell.text.toInt();
                // Relies on the day numbers rising along the row: in a 30-day month a printed 31
                // ends the row.
                if (day > lastDay)
                    break;
                if (day < 1)
                    continue;
                const rtl::TDateTime date = month + (day - 1);
                bool stay = false;
                // Service kinds 1 and 2 both make a stay; an entry with transport alone doesn't.
                for (int k = 0; k < ARecord.RiyoSougeiDataList()->Count() && !stay; ++k) {
                    const auto* entry = ARecord.RiyoSougeiData(k);
                    const QString kind = entry->ServiceRiyoKbn()->Text();
                    stay = !entry->ZXTimePattern()->BaseDate()->IsNull() &&
                           entry->ZXTimePattern()->BaseDate()->Date() == date &&
                           (kind == QStringLiteral("1") || kind == QStringLiteral("2"));
                }
                if (!stay)
                    continue;
                ++count;
                if (FMarks)
                    WriteMark(row + 1, column);
            }
        }
        const QString countCell = QString::fromLatin1(layout.countCells[m]);
        if (layout.countInDays)
            FSheet->setText(countCell, QString::number(count) + QStringLiteral("日"));
        else
            FSheet->setNumber(*office::parseCellAddress(countCell), count);
        if (FLayout == JissekiKakuninLayout::A) {
            FSheet->setText(QString::fromLatin1(circleCells[m]), ACircles[m]);
            FSheet->setText(QString::fromLatin1(unitCells[m]),
                            units[m]->IsNull() ? QString() : thousands(qint64(units[m]->Number())));
        }
    }
}

// Fills the slots downwards, three to a group, then moves right. In layout A slot 7, counted from
// 0, lies in row 57 + 3 * 1 = 60 and column 2 + 15 * 2 = 32, with its mark in column 40.
void TZOJissekiKakuninExcelPrint::WriteTransports(const TZORiyoJisseki& ARecord)
{
    const Layout& layout = layoutOf(FLayout);
    int slot = 0;
    for (int k = 0; k < ARecord.RiyoSougeiDataList()->Count(); ++k) {
        const auto* entry = ARecord.RiyoSougeiData(k);
        if (entry->SougeiRiyoUmu()->Text() != QStringLiteral("2") || entry->ZXTimePattern()->BaseDate()->IsNull())
            continue;
        // Tested before writing, so exactly twelve dates don't start an empty second sheet.
        if (slot == kSlotsPerSheet) {
            StartNextSheet();
            slot = 0;
        }
        const int row = layout.slotRow + kSlotRowStep * (slot % kSlotsPerColumn);
        const int column = 2 + layout.slotStep * (slot / kSlotsPerColumn);
        const auto cell = rangeAt(row, column, row, column);
        FSheet->setNumber(cellAt(row, column), entry->ZXTimePattern()->BaseDate()->Date());
        FSheet->setNumberFormat(cell, QStringLiteral("m/d;@"));
        FSheet->setAlignment(cell, office::HorizontalAlignment::Center, office::VerticalAlignment::Center);
        if (FMarks)
            WriteMark(row, column + kSlotMarkOffset);
        ++slot;
    }
}

void TZOJissekiKakuninExcelPrint::StartNextSheet()
{
    office::TemplateWorkbook* book = WorkBook();
    const int current = book->indexOf(FSheet->name());
    const int copy = book->copySheet(current, book->sheetCount() - 1);
    // The count already includes the copy: a workbook that had one sheet gives 2ページ.
    book->renameSheet(copy, QStringLiteral("%1ページ").arg(book->sheetCount()));
    book->selectSheet(copy);
    FSheet = &book->sheet(copy);
    const auto clear = [this](const char* range) { FSheet->clear(*office::parseCellRange(QString::fromLatin1(range))); };
    if (FLayout == JissekiKakuninLayout::A) {
        // The first range covers the slots with their marks, the one-row ranges are the mark rows
        // under the day numbers, and the last three cells are the day counts. They follow from the
        // layout's rows and have to change with them.
        for (const char* range : {"B57:BC63", "G15:BE15", "B19:BE19", "B23:AK23", "G28:BE28", "B32:BE32", "B36:AK36",
                                  "G41:BE41", "B45:BE45", "B49:AK49", "AR22", "AR35", "AR48"})
            clear(range);
    } else {
        // The slots' marks reach column AW: the whole of them is emptied.
        for (const char* range : {"B54:AW60", "G15:BD16", "B19:BD20", "B23:AY24", "G27:BD28", "B31:BD32", "B35:AY36",
                                  "G39:BD40", "B43:BD44", "B47:AY48"})
            clear(range);
        // The cell's text held number and unit together, so the unit is put back alone.
        for (const char* cell : {"AZ21", "AZ33", "AZ45"})
            FSheet->setText(QString::fromLatin1(cell), QStringLiteral("日"));
    }
}
