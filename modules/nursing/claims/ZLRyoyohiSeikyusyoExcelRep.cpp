#include "modules/nursing/claims/ZLRyoyohiSeikyusyoExcelRep.h"

#include "modules/nursing/claims/ClaimFormText.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/common/ZLIryoHokensya.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"

#include "calc/FeeRevisionDates.h"

#include <array>

using namespace nursingclaims;

namespace {

// The cell arrangements of forms 2 and 3. Fukuoka has none of its own: it uses General and adds
// prefilled texts and shapes in WriteForm23.
enum class Layout { General, Aichi, Nagasaki };

constexpr int kAichi = 23;
constexpr int kFukuoka = 40;
constexpr int kNagasaki = 42;

Layout layoutOf(int ATodofuken)
{
    // Must split the prefectures as TemplateName does, or cells of one layout land in the template
    // of another. Any other number, also the 0 of an unset prefecture, gives General.
    return ATodofuken == kAichi ? Layout::Aichi : ATodofuken == kNagasaki ? Layout::Nagasaki : Layout::General;
}

QString twoDigits(qint64 AValue)
{
    // Two is a minimum width: 5 becomes "05", while a longer number is kept whole.
    return QStringLiteral("%1").arg(AValue, 2, 10, QLatin1Char('0'));
}

// The law number with the name in brackets, as forms 1 and the general layouts label a
// public expense.
QString bracketLabel(qint64 AHoubetu, const QString& AName)
{
    return twoDigits(AHoubetu) + (AName.isEmpty() ? QString() : QStringLiteral("(") + AName + QStringLiteral(")"));
}

// The row of form 1's insurance line; 0 when it has none.
int form1Row(int AKubun, const QString& AHobetuNo, const QString& ASyokumuRiyu)
{
    // The round categories have one row each, whatever the insurer group or reason.
    switch (AKubun) {
    case 10:
        return 11;
    case 20:
        return 22;
    case 30:
        return 31;
    case 40:
        return 43;
    case 50:
        return 52;
    default:
        break;
    }
    // The reason splits only two groups: "1" picks the first row of group 02, "2" the first row of
    // groups 31 to 34. Any other text, also an empty one, takes the second row.
    const bool reason1 = ASyokumuRiyu == QLatin1String("1");
    const bool reason2 = ASyokumuRiyu == QLatin1String("2");
    const QString& h = AHobetuNo;
    const bool seafarer = h == QLatin1String("31") || h == QLatin1String("32") || h == QLatin1String("33") ||
                          h == QLatin1String("34");
    const bool mutual = h == QLatin1String("63") || h == QLatin1String("72") || h == QLatin1String("73") ||
                        h == QLatin1String("74") || h == QLatin1String("75");
    // Per category: 01, 02 (reason 1), 02 (other), 03, 04, 06, 07, 31-34 (reason 2),
    // 31-34 (other), 63 and 72-75.
    struct Rows {
        // A 0 in the table means the form has no such row. Where a category does not split by
        // reason, both columns repeat the same row, as 45 and 45 for group 02 in category 41.
        int kubun, r01, r02a, r02b, r03, r04, r06, r07, rSeaA, rSeaB, rMutual;
    };
    static constexpr Rows table[] = {{11, 12, 13, 14, 15, 16, 19, 0, 17, 18, 20},
                                     {21, 23, 24, 25, 0, 0, 28, 0, 26, 27, 29},
                                     {31, 32, 33, 34, 35, 36, 39, 40, 37, 38, 41},
                                     {41, 44, 45, 45, 46, 47, 49, 0, 48, 48, 50},
                                     {51, 53, 54, 54, 55, 56, 58, 0, 57, 57, 59}};
    // Category 11, group "02", reason "1" gives row 13, any other reason row 14. Category 21 with
    // group "03" finds 0, so WriteForm1 skips that line.
    for (const Rows& r : table) {
        if (r.kubun != AKubun)
            continue;
        if (h == QLatin1String("01"))
            return r.r01;
        if (h == QLatin1String("02"))
            return reason1 ? r.r02a : r.r02b;
        if (h == QLatin1String("03"))
            return r.r03;
        if (h == QLatin1String("04"))
            return r.r04;
        if (h == QLatin1String("06"))
            return r.r06;
        if (h == QLatin1String("07"))
            return r.r07;
        if (seafarer)
            return reason2 ? r.rSeaA : r.rSeaB;
        if (mutual)
            return r.rMutual;
    }
    // Reached for a category outside the table and for a group the chain above does not list; the
    // caller treats it like a table entry of 0.
    return 0;
}

// The header cells of forms 2 and 3 in one layout.
struct Header {
    const char* heading;
    std::vector<const char*> insurerCells; // one character each; empty: the text in insurerText
    // Form 2 starts at 3 and so leaves out the first two characters of the insurer number; form 3
    // starts at 1 and shows the whole number.
    int insurerFrom;                       // first character (1-based)
    const char* insurerText;               // the number from insurerFrom on in one cell
    const char* addressee;
    const char* addresseeText;             // fixed text; none: the insurer's name
    bool addresseeHonorific;
    // Null where the layout has no prefecture cell; WriteHeader then writes none.
    const char* prefecture;
    std::vector<const char*> stationCells; // one character each; empty: stationText
    const char* stationText;
    const char *addr, *name, *tel, *owner, *date;
    bool narrow;                           // "gg ee "年" ..." without the wide blanks
    bool longBlank;                        // the blank date of the Nagasaki layouts
};

// The initialisers are positional, so a new member of Header must be added at the same place in
// all six tables. The tables are static, so the returned reference stays valid after the call. Any
// number other than 2 gets a form 3 table.
const Header& headerOf(int AYoshikiNo, Layout ALayout)
{
    static const Header form2Aichi{"J3", {"AI24", "AM24", "AQ24", "AU24", "AY24", "BC24"}, 3, nullptr, "G14", nullptr,
                                   true, nullptr, {"BO24", "BS24", "BW24", "CA24", "CE24", "CI24", "CM24"}, nullptr,
                                   "CJ10", "CJ12", "CJ14", "CJ16", "G25", false, false};
    static const Header form2Nagasaki{"F1", {"E4", "F4", "G4", "H4", "I4", "J4"}, 3, nullptr, "E3", nullptr, false,
                                      nullptr, {}, "X3", "U6", "U7", "U8", "U9", "B10", false, true};
    static const Header form2General{"B2", {}, 3, "E4", "E5", nullptr, true, "U4", {}, "W4",
                                     "V5", "V6", "V7", "V10", "B9", false, false};
    static const Header form3Aichi{"P1", {"O23", "R23", "U23", "X23", "AA23", "AD23", "AG23", "AJ23"}, 1, nullptr,
                                   "C11", "各広域連合　殿", false, nullptr,
                                   {"AS23", "AV23", "AY23", "BB23", "BE23", "BH23", "BK23"}, nullptr,
                                   "AV7", "AV10", "AV13", "AV16", "C24", true, false};
    static const Header form3Nagasaki{"G1", {"F4", "G4", "H4", "I4", "J4", "K4", "L4", "M4"}, 1, nullptr, "F3", nullptr,
                                      false, nullptr, {}, "X3", "U6", "U7", "U8", "U9", "B10", false, true};
    static const Header form3General{"B2", {}, 1, "E4", "E5", "各広域連合　殿", false, "U4", {}, "W4",
                                     "V5", "V6", "V7", "V10", "B9", false, false};
    if (AYoshikiNo == 2)
        return ALayout == Layout::Aichi ? form2Aichi : ALayout == Layout::Nagasaki ? form2Nagasaki : form2General;
    return ALayout == Layout::Aichi ? form3Aichi : ALayout == Layout::Nagasaki ? form3Nagasaki : form3General;
}

// The columns of the items of forms 2 and 3 in one layout (null: no such cell).
struct Columns {
    // The first four belong to insurance lines, the rest to public-expense lines: their label
    // cells, counts, days, amount, and the two alternative columns for the second amount.
    const char *kensu, *nissu, *kingaku, *futan, *kubun, *kubun2, *kKensu, *kNissu, *kKingaku, *kBasic, *kFutan;
};

const Columns& columnsOf(int AYoshikiNo, Layout ALayout)
{
    // Aichi has no public-expense columns, because WriteForm23 only adds up the counts of those
    // lines and never reaches the code that uses the columns.
    static const Columns f2Aichi{"AE", "AU", "BF", "CA", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    static const Columns f2General{"J", "N", "R", "X", "B", nullptr, "J", "N", "R", "AB", "X"};
    // Nagasaki has two label columns and no kBasic, so when from201204 is false the second amount
    // of a public-expense line is not written there.
    static const Columns f2Nagasaki{"J", "M", "P", "U", "A", "C", "J", "M", "P", nullptr, "U"};
    static const Columns f3Aichi{"U", "Z", "AH", "AX", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    static const Columns f3General{"J", "N", "R", "X", "B", nullptr, "J", "N", "R", "AB", "X"};
    static const Columns f3Nagasaki{"K", "N", "Q", "V", "A", "C", "K", "N", "Q", nullptr, "V"};
    if (AYoshikiNo == 2)
        return ALayout == Layout::Aichi ? f2Aichi : ALayout == Layout::Nagasaki ? f2Nagasaki : f2General;
    return ALayout == Layout::Aichi ? f3Aichi : ALayout == Layout::Nagasaki ? f3Nagasaki : f3General;
}

// The insurance line's rows of counts and of amounts by category.
std::pair<int, int> insuranceRows(int AYoshikiNo, Layout ALayout, int AKubun)
{
    // Category 20 gives index 1, which is row 14 in the general form 2. Anything but a round
    // number from 10 to 70 gives index 7, which holds the same row as category 10.
    const int index = AKubun >= 10 && AKubun <= 70 && AKubun % 10 == 0 ? AKubun / 10 - 1 : 7;
    // Categories 10 to 70, then any other.
    static constexpr std::array<int, 8> f2Aichi{35, 41, 47, 53, 59, 65, 71, 35};
    static constexpr std::array<int, 8> f2General{12, 14, 16, 18, 20, 22, 24, 12};
    static constexpr std::array<int, 8> f2Nagasaki{13, 15, 17, 19, 21, 23, 25, 13};
    static constexpr std::array<int, 8> f3Aichi{38, 44, 38, 38, 38, 38, 38, 38};
    // Form 3 tells only category 20 apart; the other categories share the first row.
    static constexpr std::array<int, 8> f3General{12, 14, 12, 12, 12, 12, 12, 12};
    static constexpr std::array<int, 8> f3Nagasaki{14, 16, 14, 14, 14, 14, 14, 14};
    const auto& rows = AYoshikiNo == 2 ? (ALayout == Layout::Aichi ? f2Aichi : ALayout == Layout::Nagasaki ? f2Nagasaki : f2General)
                                       : (ALayout == Layout::Aichi ? f3Aichi : ALayout == Layout::Nagasaki ? f3Nagasaki : f3General);
    const int row = rows[std::size_t(index)];
    // The Aichi layouts put the amounts of category 10 two rows lower.
    if (ALayout == Layout::Aichi && AKubun == 10)
        return {row, row + 2};
    // Elsewhere counts and amounts stand on one row. For comparison, category 10 of Aichi's form 2
    // gives 35 for the counts and 37 for the amounts.
    return {row, row};
}

// Shapes of the general form 2 template, shown for Fukuoka and hidden for other prefectures. The
// names must match those in the template.
const char* const kForm2Shapes[] = {
    "shpIppanTeisyotokuS", "shpIppanTeisyotokuK", "shpIppan7wariS", "shpIppan7wariK", "shpIppan6saiS",
    "shpIppan6saiK", "shpTaisyokuHonninS", "shpTaisyokuHonninK", "shpTaisyokuHifuyoS", "shpTaisyokuHifuyoK",
    "shpTaisyo6saiS", "shpTaisyo6saiK", "shpTaisyokuHonninTitle", "shpTaisyokuHifuyoTitle", "shpTaisyo6saiTitle"};
const char* const kForm3Shapes[] = {"shp9wariS", "shp9wariK", "shp7wariS", "shp7wariK", "shp9wariTitle", "shp7wariTitle"};

} // namespace

// One run of the writer over one form model.
class TZLRyoyohiSeikyusyoExcelRep::Writer {
public:
    // An unset prefecture becomes 0 and thereby the general layout. The month check is made once
    // here, so all columns of a run follow the same answer.
    Writer(TZLRyoyohiSeikyusyoExcelRep& ARep, office::TemplateSheet& ASheet, const TZLRyoyohiSeikyusyoYoshiki& AForm)
        : rep(ARep), sheet(ASheet), form(AForm), todofuken(ARep.TodofukenNum->IsNull() ? 0 : int(ARep.TodofukenNum->Number())),
          from201204(fChkSinTeikyo201204(TZLRyoyohiMeisaiRep::MonthOf(*AForm.TaisyoNentuki)))
    {
    }

    void Run()
    {
        // A form without a number, or with one other than 1 to 3, gets no cell written; only the
        // selection below is still set.
        const int number = form.YoshikiNo->IsNull() ? 0 : int(form.YoshikiNo->Number());
        if (number == 1)
            WriteForm1();
        else if (number == 2 || number == 3)
            WriteForm23(number);
        // Done last, so the selection does not depend on which form was written.
        sheet.selectCell(office::CellAddress{0, 0});
    }

private:
    void Put(const QString& ACell, const QString& AText) { sheet.setText(ACell, AText); }
    // A null column means that the layout has no such cell. The check here lets callers pass the
    // entries of Columns without testing them.
    void Put(const char* AColumn, int ARow, const QString& AText)
    {
        if (AColumn)
            sheet.setText(QString::fromLatin1(AColumn) + QString::number(ARow), AText);
    }
    void PutMoney(const char* AColumn, int ARow, const TZXNumber& AValue)
    {
        // A null value leaves the template's cell untouched; a zero is not null and goes through
        // MoneyText.
        if (!AValue.IsNull())
            Put(AColumn, ARow, MoneyText(AValue));
    }
    // Dereferenced without a check, so the index must lie between 0 and LineCount() - 1.
    TZLRyoyohiSeikyusyoMeisai& Line(int AIndex) const { return *form.Meisai(AIndex); }
    int LineCount() const { return form.RyoyohiSeikyusyoMeisaiList->Count(); }

    // --- Form 1 ---------------------------------------------------------------------------
    void WriteForm1()
    {
        // The heading is worked out from the month of the form's open key, not from TaisyoNentuki,
        // which decides the columns.
        Put(QStringLiteral("B2"), PreviousMonthHeading(*form.ZXOpenKey()->ZXMonthDate(), kMonthPattern,
                                                       QStringLiteral("分"), QStringLiteral("平成　　　年　　　　月分")));
        // Prefecture and station code stand twice on form 1, in row 4 and again in row 68, and
        // both places have to be filled.
        for (const char* cell : {"U4", "U68"})
            Put(QString::fromLatin1(cell), form.HokensyaTodofuken->Text());
        for (const char* cell : {"W4", "W68"})
            Put(QString::fromLatin1(cell), StationCode(form.StationCd->Text()));
        Put(QStringLiteral("V5"), form.JigyosyoAddr->Text());
        Put(QStringLiteral("V6"), form.JigyosyoName->Text());
        Put(QStringLiteral("V7"), form.JigyosyoTel->Text());
        Put(QStringLiteral("V9"), form.JigyosyaName->Text());
        Put(QStringLiteral("I9"), DateOrBlank(*rep.SeikyuDate, kDatePattern, QStringLiteral("平成　　年　　月　　日")));

        // Three tables of public-expense laws (categories 10, 20 and 30), law 12 first.
        std::array<std::array<qint64, 10>, 3> laws{};
        // Slot i of a table stands for a fixed row, and 0 marks it as free. Reserving slot 0 keeps
        // the first row for law 12: another law that comes first goes to the second row, and the
        // first stays unused if law 12 never appears.
        for (auto& table : laws)
            table[0] = 12;
        // Days and amounts stand in other columns in the "_H24" template, which TemplateName picks
        // by the same month check. The month passed there and the form's own month must therefore
        // agree.
        const char* days = from201204 ? "S" : "T";
        const char* amount = from201204 ? "X" : "Z";
        for (int index = 0; index < LineCount(); ++index) {
            const TZLRyoyohiSeikyusyoMeisai& line = Line(index);
            const int kubun = line.Kubun->IsNull() ? 0 : int(line.Kubun->Number());
            if (ValueOf(*line.HknKhiKbn) == 1) {
                // An insurance line without a category is passed over, as is one that form1Row has
                // no row for.
                if (kubun < 1)
                    continue;
                const int row = form1Row(kubun, line.HobetuNo->Text(), line.SyokumuRiyu->Text());
                if (row == 0)
                    continue;
                PutMoney("N", row, *line.Kensu);
                PutMoney(days, row, *line.Nissu);
                PutMoney(amount, row, *line.Kingaku1);
                // The second amount is written for insurance lines only when from201204 is true.
                if (from201204)
                    PutMoney("AD", row, *line.Kingaku2);
                continue;
            }
            // The three tables lie directly below each other: ten single rows from 72 to 81, five
            // pairs from 82 to 91 for category 20, and six single rows from 92 to 97 for category
            // 30. A larger count would run into the next table.
            if (kubun == 20)
                WriteForm1Pair(line, laws[1]);
            else
                WriteForm1Single(line, kubun == 30 ? laws[2] : laws[0], kubun == 30 ? 6 : 10, kubun == 30 ? 92 : 72);
        }
    }

    // Public-expense rows take no days and use N, X and AD whatever the month, unlike the
    // insurance lines above.
    void WriteForm1Values(int ARow, const TZXNumber& AKensu, const TZXNumber& AKingaku1, const TZXNumber& AKingaku2)
    {
        PutMoney("N", ARow, AKensu);
        PutMoney("X", ARow, AKingaku1);
        PutMoney("AD", ARow, AKingaku2);
    }

    void WriteForm1Single(const TZLRyoyohiSeikyusyoMeisai& ALine, std::array<qint64, 10>& ALaws, int ACount, int AFirstRow)
    {
        const qint64 law = ValueOf(*ALine.KouhiHoubetu);
        // All slots are searched for the law before a free one is taken, so a law keeps a single
        // row. Law 12 is found in slot 0 at once and only its values are written, without a label.
        for (int slot = 0; slot < ACount; ++slot) {
            if (ALaws[std::size_t(slot)] == law) {
                WriteForm1Values(AFirstRow + slot, *ALine.Kensu, *ALine.Kingaku1, *ALine.Kingaku2);
                return;
            }
        }
        // In the first table with only law 12 reserved, law 21 takes slot 1: label and values go
        // to row 73, and a later line of law 21 finds that row again. When no slot is free, the
        // line is not written.
        for (int slot = 0; slot < ACount; ++slot) {
            if (ALaws[std::size_t(slot)] == 0) {
                Put("D", AFirstRow + slot, bracketLabel(law, ALine.KouhiName->Text()));
                WriteForm1Values(AFirstRow + slot, *ALine.Kensu, *ALine.Kingaku1, *ALine.Kingaku2);
                ALaws[std::size_t(slot)] = law;
                return;
            }
        }
    }

    void WriteForm1Pair(const TZLRyoyohiSeikyusyoMeisai& ALine, std::array<qint64, 10>& ALaws)
    {
        struct Expense {
            qint64 law;
            QString name;
            const TZXNumber *kensu, *kingaku1, *kingaku2;
        };
        // The numbers are held as pointers into the line, which outlives this call, so swapping
        // the two expenses moves law, name and values together.
        Expense first{ValueOf(*ALine.KouhiHoubetu), ALine.KouhiName->Text(), ALine.Kensu, ALine.Kingaku1, ALine.Kingaku2};
        Expense second{ValueOf(*ALine.K2KouhiHoubetu), ALine.K2KouhiName->Text(), ALine.K2Kensu, ALine.K2Kingaku1,
                       ALine.K2Kingaku2};
        // Law 12 comes first.
        if (second.law == 12)
            std::swap(first, second);
        // Pair p takes rows 82 + 2p and 83 + 2p, so pair 1 is rows 84 and 85. Labels and table
        // entries are written only when the pair is new.
        const auto write = [&](int APair, bool ALabels) {
            const int row = 82 + 2 * APair;
            if (ALabels) {
                Put("D", row, bracketLabel(first.law, first.name));
                Put("D", row + 1, bracketLabel(second.law, second.name));
                ALaws[std::size_t(2 * APair)] = first.law;
                ALaws[std::size_t(2 * APair + 1)] = second.law;
            }
            WriteForm1Values(row, *first.kensu, *first.kingaku1, *first.kingaku2);
            WriteForm1Values(row + 1, *second.kensu, *second.kingaku1, *second.kingaku2);
        };
        // Both laws must match, so 12 with 21 and 12 with 54 are separate pairs, each with its own
        // row for law 12.
        for (int pair = 0; pair < 5; ++pair) {
            if (ALaws[std::size_t(2 * pair)] == first.law && ALaws[std::size_t(2 * pair + 1)] == second.law) {
                write(pair, false);
                return;
            }
        }
        for (int pair = 0; pair < 5; ++pair) {
            const qint64 a = ALaws[std::size_t(2 * pair)];
            const qint64 b = ALaws[std::size_t(2 * pair + 1)];
            // Pair 0 starts as 12 and 0 because of the reserved slot, so it is open only to a
            // combination led by law 12. A first pair of 21 and 54 goes to pair 1, rows 84 and 85.
            // After five pairs, a further combination is not written.
            if ((a == 0 && b == 0) || (a == 12 && b == 0 && first.law == 12)) {
                write(pair, true);
                return;
            }
        }
    }

    // --- Forms 2 and 3 --------------------------------------------------------------------
    void WriteForm23(int ANumber)
    {
        const Layout layout = layoutOf(todofuken);
        // The prefilled cells are not written again by the header or the lines, so the order of
        // these steps does not matter.
        if (layout == Layout::General && todofuken == kFukuoka)
            PrefillFukuoka(ANumber);
        // These shapes are touched only in the general layout. Visibility is set both ways, so the
        // result does not depend on how the template was saved.
        if (layout == Layout::General) {
            if (ANumber == 2)
                for (const char* shape : kForm2Shapes)
                    sheet.setShapeVisible(QString::fromLatin1(shape), todofuken == kFukuoka);
            else
                for (const char* shape : kForm3Shapes)
                    sheet.setShapeVisible(QString::fromLatin1(shape), todofuken == kFukuoka);
        }
        WriteHeader(headerOf(ANumber, layout));

        const Columns& columns = columnsOf(ANumber, layout);
        // Six slots, 0 meaning free. No law is reserved here, so the first public expense takes
        // the first row whatever its number.
        std::array<qint64, 6> laws{};
        qint64 aichiKouhi = 0;
        // The first row of the public-expense block. Aichi never uses the value, as its lines
        // leave the loop earlier.
        const int firstKouhiRow = ANumber == 2 ? 30 : layout == Layout::Nagasaki ? 22 : 21;
        for (int index = 0; index < LineCount(); ++index) {
            const TZLRyoyohiSeikyusyoMeisai& line = Line(index);
            if (ValueOf(*line.HknKhiKbn) == 1) {
                // Counts and days go to the first row, amounts to the second; the two differ only
                // for Aichi's category 10.
                const auto [countRow, amountRow] = insuranceRows(ANumber, layout, int(ValueOf(*line.Kubun)));
                PutMoney(columns.kensu, countRow, *line.Kensu);
                PutMoney(columns.nissu, countRow, *line.Nissu);
                PutMoney(columns.kingaku, amountRow, *line.Kingaku1);
                if (from201204)
                    PutMoney(columns.futan, amountRow, *line.Kingaku2);
                continue;
            }
            // Aichi shows no rows per law, so only the number of statements is gathered. It is
            // used for form 3; form 2 counts from the claim view instead.
            if (layout == Layout::Aichi) {
                aichiKouhi += ValueOf(*line.Kensu);
                continue;
            }
            const qint64 law = ValueOf(*line.KouhiHoubetu);
            int slot = -1;
            for (int s = 0; s < 6 && slot < 0; ++s)
                if (laws[std::size_t(s)] == law)
                    slot = s;
            // Must be taken between the two searches: after the second one, a newly taken slot
            // looks the same as one found by its law, and its label would be missing.
            const bool isNew = slot < 0;
            for (int s = 0; s < 6 && slot < 0; ++s)
                if (laws[std::size_t(s)] == 0)
                    slot = s;
            // A seventh different law finds no slot and its line is left out.
            if (slot < 0)
                continue;
            // Each law takes two rows: the third law of form 2, slot 2, stands in row 34.
            const int row = firstKouhiRow + 2 * slot;
            if (isNew) {
                const QString name = line.KouhiName->Text();
                if (layout == Layout::Nagasaki) {
                    // Nagasaki labels a law in two cells, one with the name over the law number,
                    // the other with the name over "00".
                    Put(columns.kubun, row, name + QStringLiteral("\r\n") + twoDigits(law));
                    Put(columns.kubun2, row, name + QStringLiteral("\r\n00"));
                } else {
                    Put(columns.kubun, row, bracketLabel(law, name));
                }
                laws[std::size_t(slot)] = law;
            }
            PutMoney(columns.kKensu, row, *line.Kensu);
            PutMoney(columns.kNissu, row, *line.Nissu);
            PutMoney(columns.kKingaku, row, *line.Kingaku1);
            // The same amount goes to one of two columns depending on the month: X or AB in the
            // general layout. Nagasaki has only the first, and Put skips the null column.
            PutMoney(from201204 ? columns.kFutan : columns.kBasic, row, *line.Kingaku2);
        }
        if (layout == Layout::Aichi && ANumber == 3 && aichiKouhi >= 1)
            Put(QStringLiteral("D59"), MoneyText(aichiKouhi));
        if (layout == Layout::Aichi && ANumber == 2)
            CountAichiCertificates();
    }

    // Fills the fixed texts that Fukuoka needs in the general template. Rows 12 to 25 are the
    // two-row blocks of categories 10 to 70 as insuranceRows places them, so a change of those
    // rows must be made here too.
    void PrefillFukuoka(int ANumber)
    {
        if (ANumber == 2) {
            const std::pair<const char*, const char16_t*> cells[] = {
                {"I12", u"8"}, {"I13", u"8"}, {"I14", u"0"}, {"I15", u"0"}, {"I18", u"4"}, {"I19", u"4"},
                {"I20", u"2"}, {"I21", u"2"}, {"I22", u"6"}, {"I23", u"6"}, {"I24", u"4"}, {"I25", u"4"},
                {"B20", u"67 退職者\r\n（本人）"}, {"B22", u"67 退職者\r\n（被扶養者）"}, {"B24", u"67 退職者\r\n（６歳）"}};
            for (const auto& [cell, text] : cells)
                Put(QString::fromLatin1(cell), QString::fromUtf16(text));
        } else {
            // Form 3 has only the two blocks starting at rows 12 and 14, matching its two
            // insurance rows.
            const std::pair<const char*, const char16_t*> cells[] = {
                {"I12", u"8"}, {"I13", u"8"}, {"I14", u"0"}, {"I15", u"0"}, {"B12", u"39 後期高齢９割"},
                {"B14", u"39 後期高齢７割"}};
            for (const auto& [cell, text] : cells)
                Put(QString::fromLatin1(cell), QString::fromUtf16(text));
        }
    }

    // Works from the table entry alone: a null pointer or an empty cell list in AHeader chooses
    // between the variants, so a new layout needs only a new table.
    void WriteHeader(const Header& AHeader)
    {
        const QString monthPattern = AHeader.narrow ? kNarrowMonthPattern : kMonthPattern;
        const QString datePattern = AHeader.narrow ? kNarrowDatePattern : kDatePattern;
        Put(QString::fromLatin1(AHeader.heading),
            PreviousMonthHeading(*form.ZXOpenKey()->ZXMonthDate(), monthPattern, QStringLiteral("分"),
                                 QStringLiteral("平成　　　年　　　　月分")));
        const QString number = form.HokensyaNo->Text();
        if (AHeader.insurerText) {
            // With a start of 3, "12345678" is written as "345678".
            Put(QString::fromLatin1(AHeader.insurerText), number.mid(AHeader.insurerFrom - 1));
        } else {
            for (std::size_t i = 0; i < AHeader.insurerCells.size(); ++i) {
                const int position = AHeader.insurerFrom - 1 + int(i);
                // A number shorter than the cells leaves the remaining cells as the template has
                // them, instead of reading past its end.
                if (position < number.size())
                    Put(QString::fromLatin1(AHeader.insurerCells[i]), QString(number.at(position)));
            }
        }
        // A fixed text takes the place of the insurer's name, and the honorific flag then has no
        // effect.
        const QString addressee = AHeader.addresseeText ? QString::fromUtf8(AHeader.addresseeText)
                                                        : form.HokensyaName->Text() +
                                                              (AHeader.addresseeHonorific ? QStringLiteral("　殿") : QString());
        Put(QString::fromLatin1(AHeader.addressee), addressee);
        if (AHeader.prefecture)
            Put(QString::fromLatin1(AHeader.prefecture), form.HokensyaTodofuken->Text());
        const QString station = StationCode(form.StationCd->Text());
        if (AHeader.stationText) {
            Put(QString::fromLatin1(AHeader.stationText), station);
        } else {
            // Stops at the shorter of the two, so surplus characters are dropped and surplus cells
            // stay untouched.
            for (std::size_t i = 0; i < AHeader.stationCells.size() && int(i) < station.size(); ++i)
                Put(QString::fromLatin1(AHeader.stationCells[i]), QString(station.at(int(i))));
        }
        Put(QString::fromLatin1(AHeader.addr), form.JigyosyoAddr->Text());
        Put(QString::fromLatin1(AHeader.name), form.JigyosyoName->Text());
        Put(QString::fromLatin1(AHeader.tel), form.JigyosyoTel->Text());
        Put(QString::fromLatin1(AHeader.owner), form.JigyosyaName->Text());
        Put(QString::fromLatin1(AHeader.date),
            DateOrBlank(*rep.SeikyuDate, datePattern,
                        AHeader.longBlank ? QStringLiteral("平成　　　　　年　　　　月　　　　日")
                                          : QStringLiteral("平成　　年　　月　　日")));
    }

    // The certificates of the prefecture's national-health claims of this insurer, counted
    // apart when the programme is claimed separately.
    void CountAichiCertificates()
    {
        // Without the claim view there is nothing to count, and both cells keep the template's
        // content.
        if (!rep.SeikyuKanriView)
            return;
        TZLIryoHokensyaListView insurers;
        TZLIryoKouhiListView programmes;
        programmes.CSiteiTuki->Assign(form.TaisyoNentuki);
        // If either master fails to load, no count is written, rather than one that is too low.
        if (!insurers.LoadFromDB() || !programmes.LoadFromDB())
            return;
        // The first two characters are left out on both sides of the comparison below, so that
        // insurer numbers differing only in them count together.
        const QString number = form.HokensyaNo->Text().mid(2);
        // Compared as text without padding; that fits because this is called for Aichi only, where
        // it is "23".
        const QString prefecture = QString::number(todofuken);
        qint64 ordinary = 0;
        qint64 separate = 0;
        const TZXList& claims = *rep.SeikyuKanriView->RyoyohiSeikyuKanriList;
        for (int index = 0; index < claims.Count(); ++index) {
            const TZLRyoyohiSeikyuKanri& claim = *rep.SeikyuKanriView->Seikyu(index);
            const QString kind = claim.HokenSyurui1->Text();
            // Passes over claims whose SeikyuKekka is 1, those of insurance kinds other than 2 and
            // 5, and those of other prefectures.
            if (ValueOf(*claim.SeikyuKekka) == 1 || (kind != QLatin1String("2") && kind != QLatin1String("5")) ||
                claim.Todofuken->Text() != prefecture)
                continue;
            const TZLIryoHokensya* insurer = insurers.FindByHokensyaID(claim.HokensyaID->Text());
            if (!insurer || insurer->RSHokensyaCD->IsNull())
                continue;
            // The master holds the number without leading zeros, so it is padded first: 230011
            // becomes "00230011" and then "230011", the same as what remains of 67230011.
            if (QString::number(insurer->RSHokensyaCD->Number()).rightJustified(8, QLatin1Char('0')).mid(2) != number)
                continue;
            // Certificates are counted, not claims: a claim with two known public expenses adds
            // two, possibly one to each total.
            for (const TZXText* code : {claim.KohiFutanCD1, claim.KohiFutanCD2}) {
                if (code->Text().isEmpty())
                    continue;
                // A code the master lacks is counted in neither total. Both variables have the
                // same type, so the conditional yields the variable itself and the increment
                // reaches it.
                if (const TZLIryoKouhiM* programme = programmes.FindKouhiFutanID(code->Text()))
                    ++(programme->RyoyohiSeikyusakiKbn->Value() ? separate : ordinary);
            }
        }
        // A total of zero leaves its cell as the template has it.
        if (ordinary > 0)
            Put(QStringLiteral("I86"), MoneyText(ordinary));
        if (separate > 0)
            Put(QStringLiteral("AM86"), MoneyText(separate));
    }

    // References only: the writer must not outlive the report, the sheet or the form it was made
    // with.
    TZLRyoyohiSeikyusyoExcelRep& rep;
    office::TemplateSheet& sheet;
    const TZLRyoyohiSeikyusyoYoshiki& form;
    const int todofuken;
    const bool from201204;
};

// Both fields start out null. Left that way, the prefecture selects the general layout, and the
// date is passed to DateOrBlank together with a blank date text.
TZLRyoyohiSeikyusyoExcelRep::TZLRyoyohiSeikyusyoExcelRep()
    : SeikyuDate(std::make_unique<TZXDate>()), TodofukenNum(std::make_unique<TZXNumber>())
{
}

TZLRyoyohiSeikyusyoExcelRep::~TZLRyoyohiSeikyusyoExcelRep() = default;

// Form 1 ignores the prefecture. Forms 2 and 3 of Aichi and Nagasaki have one template each for
// all months, such as 訪問看護療養費請求書2_愛知.zxt; otherwise the month check adds "_H24", as in
// 訪問看護療養費請求書3_H24.zxt.
QString TZLRyoyohiSeikyusyoExcelRep::TemplateName(int AYoshikiNo, int ATodofukenNum, int ATaisyoNentuki)
{
    const QString title = QStringLiteral("訪問看護療養費請求書");
    const QString number = QString::number(AYoshikiNo);
    const QString period = fChkSinTeikyo201204(ATaisyoNentuki) ? QStringLiteral("_H24") : QString();
    if (AYoshikiNo != 1 && (ATodofukenNum == kAichi || ATodofukenNum == kNagasaki))
        return title + number + (ATodofukenNum == kAichi ? QStringLiteral("_愛知") : QStringLiteral("_長崎")) +
               QStringLiteral(".zxt");
    return title + number + period + QStringLiteral(".zxt");
}

void TZLRyoyohiSeikyusyoExcelRep::WriteData(TObject* AData)
{
    const auto* form = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(AData);
    // Data of another class, or a report without an open sheet, writes nothing and reports no
    // error.
    if (!form || !WorkSheet())
        return;
    Writer(*this, *WorkSheet(), *form).Run();
}
