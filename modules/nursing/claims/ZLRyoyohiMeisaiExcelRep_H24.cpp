/*
 * Fills one nursing claim into the cells of an already opened template sheet, either as the
 * statement or as its copy. WriteData is the entry point: it fixes the month and the layout
 * period, loads the recipient and the master data, and then runs the block writers in order. Those
 * writers share FMonth and FPeriod and pick their cells by period, so both must be set before a
 * writer runs. Detail amounts are driven by tables that map a service code to a row, and the
 * lambdas in WriteDetails turn those rows into cell names. The base class supplies the drawing and
 * cell helpers.
 */
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_H24.h"

#include "modules/nursing/claims/ZLHomonDateM.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

#include <initializer_list>

namespace {

using Period = TZLRyoyohiMeisaiExcelRep_H24::Period;

const QString kDate = QStringLiteral("gg ee\"年\" m\"月\" d\"日\"");

// The three names stand for the periods A, B and C in that order. A null name comes back as an
// empty string; callers pass null for a layout without the cell and test the period before they
// use the result.
QString pick(Period APeriod, const char* AA, const char* AB, const char* AC)
{
    const char* cell = APeriod == Period::A ? AA : APeriod == Period::B ? AB : AC;
    return cell ? QString::fromLatin1(cell) : QString();
}

// The row number counterpart of pick. The result may be 0, which putRow in WriteDetails takes as
// "no row in this layout".
int pickRow(Period APeriod, int AA, int AB, int AC)
{
    return APeriod == Period::A ? AA : APeriod == Period::B ? AB : AC;
}

// The text of a pair of periods: "start～ end ／ start～ end".
QString periodPairText(const TZXDateRange& AFirst, const TZXDateRange& ASecond)
{
    // Two empty ranges give an empty text, and putPair relies on that to leave the template cell
    // as it is.
    QString text;
    text += TZLRyoyohiMeisaiRep::EraDateText(kDate, *AFirst.FrDate());
    const QString firstEnd = TZLRyoyohiMeisaiRep::EraDateText(kDate, *AFirst.ToDate());
    if (!firstEnd.isEmpty())
        text += QStringLiteral("～ ") + firstEnd;
    // The second period counts only when it has a start date; its end is not looked at otherwise.
    const QString secondStart = TZLRyoyohiMeisaiRep::EraDateText(kDate, *ASecond.FrDate());
    if (!secondStart.isEmpty()) {
        // The separator needs text on its left, so a claim with just the second period starts the
        // cell with that period's date instead of a stray slash.
        if (!text.isEmpty())
            text += QStringLiteral(" ／ ");
        text += secondStart;
        const QString secondEnd = TZLRyoyohiMeisaiRep::EraDateText(kDate, *ASecond.ToDate());
        if (!secondEnd.isEmpty())
            text += QStringLiteral("～ ") + secondEnd;
    }
    return text;
}

// Detail rows: the code and its row in each period (0: not printed then).
struct DetailRow {
    const char* code;
    // For example 991061 has 52, 60 and 0: it goes to row 52 before April 2014, to row 60 up to
    // March 2018 and is skipped from April 2018.
    int a, b, c;
};

// Left block (L, O, Q, T) in every period.
constexpr DetailRow kLeftRows[] = {
    {"991010", 33, 35, 35}, {"991011", 34, 36, 36}, {"991015", 35, 37, 37}, {"991016", 36, 38, 38},
    {"991025", 37, 39, 39}, {"991020", 38, 40, 40}, {"991021", 39, 41, 41}, {"991210", 40, 42, 42},
    {"991211", 41, 43, 43}, {"991212", 0, 44, 44},  {"991213", 0, 45, 45},  {"991215", 42, 46, 46},
    {"991216", 43, 47, 47}, {"991217", 0, 48, 48},  {"991218", 0, 49, 49},  {"991230", 44, 50, 50},
    {"991220", 45, 51, 51}, {"991221", 46, 52, 52}, {"991222", 0, 53, 53},  {"991223", 0, 54, 54},
    {"991030", 47, 55, 55}, {"991031", 48, 56, 56}, {"991040", 49, 57, 57}, {"991050", 50, 58, 58},
    {"991060", 51, 59, 59}, {"991061", 52, 60, 0},  {"991080", 54, 62, 61}, {"991081", 55, 63, 62},
    {"991090", 56, 64, 63}, {"991091", 57, 65, 64}, {"991092", 0, 0, 65},   {"991093", 0, 0, 66},
    {"991094", 0, 0, 67},   {"991420", 58, 66, 68}, {"991430", 59, 67, 69}, {"991240", 61, 69, 71},
    {"991241", 62, 70, 72}};

// Left block in period A, right block (AH, AM, AO, AS) in periods B and C.
constexpr DetailRow kMovingRows[] = {
    {"991511", 64, 35, 31}, {"991510", 65, 36, 32}, {"991513", 66, 37, 33}, {"991512", 67, 38, 34},
    {"991521", 68, 39, 35}, {"991520", 69, 40, 36}, {"991523", 70, 41, 37}, {"991522", 71, 42, 38},
    {"991531", 72, 43, 39}, {"991530", 73, 44, 40}, {"991533", 74, 45, 41}, {"991532", 75, 46, 42},
    {"991611", 76, 47, 43}, {"991610", 77, 48, 44}, {"991613", 78, 49, 45}, {"991612", 79, 50, 46},
    {"991615", 0, 51, 47},  {"991614", 0, 52, 48},  {"991617", 0, 53, 49},  {"991616", 0, 54, 50},
    {"991621", 80, 55, 51}, {"991620", 81, 56, 52}, {"991623", 82, 57, 53}, {"991622", 83, 58, 54},
    {"991625", 0, 59, 55},  {"991624", 0, 60, 56},  {"991627", 0, 61, 57},  {"991626", 0, 62, 58},
    {"991631", 84, 63, 59}, {"991630", 85, 64, 60}, {"991633", 86, 65, 61}, {"991632", 87, 66, 62},
    {"991635", 0, 67, 63},  {"991634", 0, 68, 64},  {"991637", 0, 69, 65},  {"991636", 0, 70, 66}};

// Right block in every period (period A: AF, AK, AM, AQ).
constexpr DetailRow kRightRows[] = {
    {"991660", 32, 71, 67}, {"991670", 33, 72, 68}, {"991680", 35, 74, 70}, {"991685", 0, 0, 71},
    {"991686", 0, 0, 72},   {"991683", 36, 75, 73}, {"991720", 0, 0, 74},   {"991721", 0, 0, 75},
    {"991681", 37, 76, 76}, {"991687", 0, 0, 77},   {"991688", 0, 0, 78},   {"991682", 38, 77, 79},
    {"991684", 39, 78, 80}, {"991421", 40, 79, 81}, {"991431", 41, 80, 82}, {"991700", 0, 81, 83},
    {"991701", 0, 82, 84},  {"991550", 43, 84, 0},  {"991551", 44, 85, 0},  {"991552", 45, 86, 0},
    {"991650", 47, 88, 86}, {"991651", 48, 89, 87}};

// The four cells of a detail line. In the row tables the members hold bare column letters that are
// joined with a row number; in the calls of putCells they hold whole cell names such as "AM52".
// The two uses must not be mixed, because putCells adds no row.
struct Columns {
    // Unit price; null in lines that show just an amount and the public expense share.
    const char* tanka;
    // Number of days; null in the same lines as the unit price.
    const char* nissu;
    // Amount. putCells reads a null here as "not printed in this period" and drops the whole line,
    // so a line that is to be printed needs this cell.
    const char* kingaku;
    // The cell of the public expense share.
    const char* kohi;
};

// Serves the left block in each period and also the moving rows of period A.
constexpr Columns kLeft{"L", "O", "Q", "T"};
// The right block of periods B and C, which differ in their rows but not in these columns.
constexpr Columns kRightBC{"AH", "AM", "AO", "AS"};
// The right block of period A, two columns to the left of the later layouts.
constexpr Columns kRightA{"AF", "AK", "AM", "AQ"};

// Rows with fewer cells: the codes (the later ones used only when the claim has none
// of the earlier) and the cells of each period (empty: not written; all empty: the
// code is not printed then).
struct ShortRow {
    std::initializer_list<const char*> codes;
    Columns a, b, c;
};

} // namespace

// The visit mark master is created empty here; WriteData loads it on each call, before MarksOf
// looks anything up in it.
TZLRyoyohiMeisaiExcelRep_H24::TZLRyoyohiMeisaiExcelRep_H24() : FHomonDateMView(std::make_unique<TZLHomonDateMView>())
{
}

// Defaulted here and not in the header, because the header only forward declares TZLHomonDateMView
// and unique_ptr needs the complete type to delete it.
TZLRyoyohiMeisaiExcelRep_H24::~TZLRyoyohiMeisaiExcelRep_H24() = default;

// Compares the month as a plain yyyymm number: 201403 gives A, 201404 and 201803 give B, 201804
// gives C. There is no lower or upper limit, so any smaller number, 0 included, also falls into A.
Period TZLRyoyohiMeisaiExcelRep_H24::PeriodOf(int ATaisyoNentuki)
{
    if (ATaisyoNentuki < 201404)
        return Period::A;
    return ATaisyoNentuki < 201804 ? Period::B : Period::C;
}

// The order matters: period first, then the loads, then the blocks. The header, the visit period,
// the totals and the calendar are written in both modes, while the clinical part, the second block
// and the detail rows belong to the statement alone.
void TZLRyoyohiMeisaiExcelRep_H24::WriteData(TObject* AData)
{
    auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AData);
    // Without a claim or a sheet the call ends silently, before anything is loaded or written.
    if (!claim || !WorkSheet())
        return;
    TZLRyoyohiSeikyuKanri& C = *claim;
    // Computed anew for each claim, so one writer object can serve claims of different months. All
    // cell choices below depend on these two fields.
    FMonth = MonthOf(*C.TaisyoNentuki);
    FPeriod = PeriodOf(FMonth);

    FHomonDateMView->LoadFromDB();
    // The recipient takes over the claim's key before the load, since LoadFromDB gets no argument
    // that would tell it whom to read.
    FRiyosya->ZXOpenKey()->Assign(C.ZXOpenKey());
    FRiyosya->LoadFromDB();
    // Has to come before WriteTotals, which asks ZeroFutanShown about payers in
    // FIryoKouhiListView.
    LoadIryoKouhiList();

    WriteHeader(C);
    if (!IsCopy())
        WriteClinical(C);
    // Visit period and end time.
    PutDate(pick(FPeriod, "Y21", "Z21", "AB24"), kDate, *C.HomonDate->FrDate());
    PutDate(pick(FPeriod, "Y24", "Z24", "AB25"), kDate, *C.HomonDate->ToDate());
    // A claim without an end time leaves the ring and the clock cell untouched.
    if (!C.HomonSyuryoTime->IsNull()) {
        // Noon belongs to the afternoon: 11 rings the morning, 12 the afternoon. An hour text that
        // is no number converts to 0 and so counts as morning.
        const bool afternoon = C.HomonSyuryoTime->Hour().toInt() >= 12;
        const double dx = FPeriod == Period::C ? 0 : 10;
        // In layouts A and B the morning word stands on row 23 and the afternoon word on row 25;
        // in layout C both are on row 25, and the ring needs no horizontal shift.
        Oval(afternoon ? pick(FPeriod, "AG25", "AI25", "AJ25") : pick(FPeriod, "AG23", "AI23", "AH25"), 0, dx, 25, 13);
        Put(pick(FPeriod, "AI24", "AK24", "AL25"), TimeText(*C.HomonSyuryoTime));
    }
    if (!IsCopy())
        WriteSecondBlock(C);
    WriteTotals(C);

    // When the payers cannot be loaded, the payer numbers, the calendar and the detail rows are
    // left out, but what was written up to here stays in the sheet.
    if (!LoadKouhiView(C))
        return;
    // With the public expense claimed separately, the statement leaves out the payer numbers here
    // and the public expense figures in WriteTotals; the copy statement carries them.
    const bool separately = C.IsKohiSeikyusaki();
    if (!IsCopy()) {
        if (!separately) {
            PutKouhiNumbers(C.KohiFutanCD1->Text(), 10, 5, 15);
            PutKouhiNumbers(C.KohiFutanCD2->Text(), 12, 5, 15);
        }
    } else {
        // The copy has one row for payer numbers, near its bottom, and not the two rows 10 and 12
        // of the statement. Which payer goes there depends on its own separate-claim flag.
        const int row = pickRow(FPeriod, 92, 102, 103);
        if (C.IsKohi1Seikyusaki())
            PutKouhiNumbers(C.KohiFutanCD1->Text(), row, 6, 17);
        if (C.IsKohi2Seikyusaki())
            PutKouhiNumbers(C.KohiFutanCD2->Text(), row, 6, 17);
    }
    // The base class asks for the marks visit by visit through this callback. MarksOf reads the
    // claim and the mark master, so both must stay loaded until the calendar is done.
    WriteCalendar(C, [&](const TZLHoumonDateInfo& AVisit) { return MarksOf(C, AVisit); });
    if (!IsCopy())
        WriteDetails(C);
    // The statement left open for the user starts at its top.
    Sheet().selectCell(office::CellAddress{0, 0});
}

// Writes the top of the form for both modes; only the remark in Q16 is kept out of the copy.
// Fields without a value mostly leave the template text standing instead of overwriting it.
void TZLRyoyohiMeisaiExcelRep_H24::WriteHeader(TZLRyoyohiSeikyuKanri& C)
{
    if (!C.JigyosyoID->IsNull()) {
        // The provider has to be loaded first, since StationName and ProviderText are given no id
        // and work on what was loaded.
        LoadJigyosyo(C.JigyosyoID->Number());
        Put(pick(FPeriod, "Z15", "AB15", "AB15"), ProviderText(StationName()));
    }
    PutHeading(C);
    // Kind "3" is public expense alone (公費単独). The insurer number, the insured person's symbol and
    // the benefit ratio are then skipped even if a number is stored.
    if (!C.HokensyaNo->Text().isEmpty() && C.HokenSyurui1->Text() != QLatin1String("3")) {
        PutHokensyaNo(FPeriod == Period::A ? 27 : 29, C.HokensyaNo->Text());
        Put(pick(FPeriod, "AG10", "AI10", "AI10"), C.KigoBango->Text());
        const QString ratio = KyufuWariaiText(C);
        if (!ratio.isEmpty())
            Put(pick(FPeriod, "AR7", "AT7", "AT7"), ratio);
    }
    Put(QStringLiteral("R5"), C.Todofuken->Text());
    // Pads to seven digits, so "12345" becomes "0012345". A longer code is not cut, and an empty
    // one is printed as seven zeros.
    Put(QStringLiteral("U5"), C.StationCd->Text().rightJustified(7, QLatin1Char('0')));
    // An empty label means the code has no text, and the cell then keeps what the template holds.
    const auto putLabel = [&](const QString& ACell, const QString& ALabel) {
        if (!ALabel.isEmpty())
            Put(ACell, ALabel);
    };
    putLabel(pick(FPeriod, "AI4", "AK4", "AK4"), HokenSyurui1Label(C.HokenSyurui1->Text()));
    putLabel(pick(FPeriod, "AM4", "AO4", "AO4"), HokenSyurui2Label(C.HokenSyurui2->Text()));
    putLabel(pick(FPeriod, "AQ4", "AS4", "AS4"), HonninKazokuLabel(C.HonninKazokuKbn->Text()));
    // The recipient line sits on row 17 in layout A and on row 16 later, because the later layouts
    // use E17 for the address written below.
    if (FPeriod == Period::A)
        PutRecipient(QStringLiteral("E17"), QStringLiteral("I17"), QStringLiteral("K17"), QStringLiteral("M17"),
                     QStringLiteral("O17"));
    else
        PutRecipient(QStringLiteral("E16"), QStringLiteral("I16"), QStringLiteral("K16"), QStringLiteral("M16"),
                     QStringLiteral("O16"));
    if (!IsCopy())
        PutLines(QStringLiteral("Q16"), C.Tokki->Text(), 4);
    if (FPeriod != Period::A) {
        const TZXAddress& address = *FRiyosya->Address();
        // The claim's own visit address wins when its flag is set; otherwise the two parts of the
        // recipient's address are joined with a blank.
        Put(QStringLiteral("E17"), C.HomonAdressKbn->Value() ? C.HomonAddress->Text()
                                                             : address.Address1() + QStringLiteral(" ") + address.Address2());
    }
    putLabel(QStringLiteral("H18"), SyokumuRiyuLabel(C.SyokumuRiyu->Text()));
}

// Writes condition, diseases, disease flags and instruction periods. WriteData calls it for the
// statement only, so nothing in here tests the mode.
void TZLRyoyohiMeisaiExcelRep_H24::WriteClinical(TZLRyoyohiSeikyuKanri& C)
{
    // Layout C swaps the two text blocks: the diseases move up to row 20 and the condition goes
    // down to row 26.
    PutLines(pick(FPeriod, "D20", "D20", "E26"), C.SinsinJyotai->Text(), 6);
    // The numbering is fixed text, so empty diseases still get their number: a single disease X
    // gives the lines "1.X", "2." and "3.". The outer trim does not touch these numbers.
    const QString diseases = (QStringLiteral("1.") + C.Syusyobyo1->Text().trimmed() + QStringLiteral("\r\n2.")
                              + C.Syusyobyo2->Text().trimmed() + QStringLiteral("\r\n3.") + C.Syusyobyo3->Text().trimmed())
                                 .trimmed();
    PutLines(pick(FPeriod, "D24", "D24", "E20"), diseases, 5);

    const QString disease = C.KijyunKokujiSippeiUmu->Text();
    const int row = FPeriod == Period::C ? 23 : 28;
    // Draws one ring on the answer row, which is 23 in layout C and 28 before; the callers name
    // just the column.
    const auto mark = [&](const char* AColumn) { Oval(QString::fromLatin1(AColumn) + QString::number(row), 3, 0, 10, 10); };
    // Layout A offers two answers, so each value other than "2", an empty one included, rings
    // column O.
    if (FPeriod == Period::A) {
        mark(disease == QLatin1String("2") ? "M" : "O");
    } else if (disease == QLatin1String("2")) {
        mark("M");
    } else if (disease == QLatin1String("3")) {
        mark("P");
    } else if (disease == QLatin1String("4")) {
        // The value "4" means that both answers "2" and "3" apply, hence two rings.
        mark("M");
        mark("P");
    } else {
        // An empty or unknown value also ends here and rings the last answer.
        mark("S");
    }

    // Layouts A and B ring printed words on row 29; layout C has a cell for the list of disease
    // codes instead.
    if (FPeriod != Period::C) {
        if (C.JinkoKokyukiUmu->Value())
            Oval(QStringLiteral("D29"), 3, 2, 10, 10);
        if (C.KikanKanyuUmu->Value())
            Oval(QStringLiteral("J29"), 3, 0, 10, 10);
        if (C.JyokusoUmu->Value())
            Oval(QStringLiteral("P29"), 3, 0, 10, 10);
        // Within this branch a month from 201604 on can only be layout B. The two added answers
        // share the cells D29 and J29 with earlier ones, and the offset 13 in place of 3 keeps
        // their rings apart from those.
        if (FMonth >= 201604) {
            if (C.CyojyusyojiUmu->Value())
                Oval(QStringLiteral("D29"), 13, 2, 10, 10);
            if (C.JyunCyojyusyojiUmu->Value())
                Oval(QStringLiteral("J29"), 13, 0, 10, 10);
        }
    } else {
        Put(QStringLiteral("H24"), C.GaitoSippeiCodeList->CommaText());
    }

    // An empty pair is not written, so the cell keeps the template's content.
    const auto putPair = [&](const QString& ACell, const TZXDateRange& AFirst, const TZXDateRange& ASecond) {
        const QString text = periodPairText(AFirst, ASecond);
        if (!text.isEmpty())
            Put(ACell, text);
    };
    putPair(pick(FPeriod, "G30", "H30", "I30"), *C.SijiKikan1, *C.SijiKikan2);
    putPair(pick(FPeriod, "G31", "H31", "I31"), *C.TokubetuSijiKikan1, *C.TokubetuSijiKikan2);
    // These two pairs have no cell in layout A, which is why the names passed for it are null; the
    // test keeps that empty name from reaching Put.
    if (FPeriod != Period::A) {
        putPair(pick(FPeriod, nullptr, "H32", "I32"), *C.SeisinSijiKikan1, *C.SeisinSijiKikan2);
        putPair(pick(FPeriod, nullptr, "H33", "I33"), *C.SeisinTokubetuSijiKikan1, *C.SeisinTokubetuSijiKikan2);
    }
    // In these layouts WriteDetails prints 991330 and 991320 on one shared line, and the rings
    // tell which of them the claim contains. Layout C has no ring cells here.
    if (FPeriod != Period::C) {
        if (C.FindMeisai(QStringLiteral("991330")))
            Oval(pick(FPeriod, "AA52", "F73", nullptr), 3, 0, 10, 10);
        if (C.FindMeisai(QStringLiteral("991320")))
            Oval(pick(FPeriod, "AH52", "J73", nullptr), 3, 0, 10, 10);
    }
}

// Writes the end of the visits, the death data, the doctor and the information provided, then
// hands over to WriteTokkiJiko for the notes. Like WriteClinical it runs for the statement only.
void TZLRyoyohiMeisaiExcelRep_H24::WriteSecondBlock(TZLRyoyohiSeikyuKanri& C)
{
    const QString state = C.HomonSyuryoJyokyo->Text();
    static const char* const endA[] = {"AA26", "AG26", "AN26", "AA27", "AG27"};
    static const char* const endBC[] = {"AC26", "AI26", "AP26", "AC27", "AI27"};
    // Turns a one-digit code into an array index: "1" gives 0 and "5" gives 4. An empty or longer
    // text gives -1, and the range test below also stops characters such as "0" or "9", so the
    // arrays are never read outside their five cells.
    const int endIndex = state.size() == 1 ? state.at(0).unicode() - '1' : -1;
    if (endIndex >= 0 && endIndex < 5)
        Oval(QString::fromLatin1(FPeriod == Period::A ? endA[endIndex] : endBC[endIndex]), 3, 0, 10, 10);
    // Code "5" is the free-text answer. Its text box is shown and filled only then; for other
    // codes it stays as the template has it.
    if (state == QLatin1String("5")) {
        Sheet().setShapeVisible(QStringLiteral("訪問終了_他内容"), true);
        Sheet().setShapeText(QStringLiteral("訪問終了_他内容"), C.HokaSyuryoNaiyo->Text());
    }
    PutDate(pick(FPeriod, "Z28", "AB28", "AB28"), kDate, *C.SiboDate);
    if (!C.SiboTime->IsNull()) {
        // The death time gets the word for morning or afternoon as cell text, where the end of the
        // visit gets a ring. Hour 12 is again afternoon.
        Put(pick(FPeriod, "AH28", "AJ28", "AJ28"),
            C.SiboTime->Hour().toInt() >= 12 ? QStringLiteral("午後") : QStringLiteral("午前"));
        Put(pick(FPeriod, "AJ28", "AL28", "AL28"), TimeText(*C.SiboTime));
    }
    const QString place = C.SiboBasyoKbn->Text();
    static const char* const placeA[] = {"Z29", "AC29", "AF29", "AI29", "AL29"};
    static const char* const placeBC[] = {"AB29", "AE29", "AH29", "AK29", "AN29"};
    // The same mapping as for the end of the visits, with the same guard against codes outside "1"
    // to "5".
    const int placeIndex = place.size() == 1 ? place.at(0).unicode() - '1' : -1;
    if (placeIndex >= 0 && placeIndex < 5)
        Oval(QString::fromLatin1(FPeriod == Period::A ? placeA[placeIndex] : placeBC[placeIndex]), 3, 0, 10, 10);
    if (place == QLatin1String("5")) {
        Sheet().setShapeVisible(QStringLiteral("死亡場所_他内容"), true);
        Sheet().setShapeText(QStringLiteral("死亡場所_他内容"), C.SiboHokaBasyo->Text());
    }
    Put(pick(FPeriod, "AF30", "Z31", "X21"), C.IryoKikanName->Text());
    Put(pick(FPeriod, "AA31", "Z33", "X23"), C.SyujiiName->Text());
    PutDate(pick(FPeriod, "Y76", "I85", "I87"), kDate, *C.SyujiiTyokkinHokokuDate);
    // Up to layout B there is a summary and one municipality; layout C lists three kinds of
    // destination on rows of their own.
    if (FPeriod != Period::C) {
        PutLines(pick(FPeriod, "AB77", "H86", nullptr), C.JyohoTeikyoGaiyo->Text(), 2);
        Put(pick(FPeriod, "AG80", "B89", nullptr), C.JyohoTeikyoSityosonName->Text());
    } else {
        // The order of this array decides the row: index 0 goes to row 88, index 1 to row 89 and
        // index 2 to row 90. Reordering it would print names beside the wrong captions.
        const TZXText* const destinations[] = {C.JyohoTeikyoSityosonName, C.JyohoTeikyoSakiGakkouName,
                                               C.JyohoTeikyoSakiIryoKikanName};
        for (int index = 0; index < 3; ++index) {
            // Skips instead of stopping, because a later destination can be filled while an
            // earlier one is empty.
            if (destinations[index]->Text().isEmpty())
                continue;
            Oval(QStringLiteral("E%1").arg(88 + index), 3, 0, 10, 10);
            Put(QStringLiteral("I%1").arg(88 + index), destinations[index]->Text());
        }
    }
    WriteTokkiJiko(C);
}

// Joins the free note and the flagged notes into a single text for one cell, in the order of the
// table below. Each note starts on a new line.
void TZLRyoyohiMeisaiExcelRep_H24::WriteTokkiJiko(const TZLRyoyohiSeikyuKanri& C)
{
    struct Note {
        // Whether the claim has this note.
        const TZXBoolean* flag;
        QString label;
        // The text after the label, or null for a note that consists of its label alone.
        const TZXText* content;
        // The first service month, as yyyymm, in which the note is printed; 0 means no limit.
        int from;
    };
    // Note (5) is worded more briefly from April 2016 on, so its label is chosen by month and not
    // by layout: layout B covers months with either wording.
    const Note notes[] = {
        {C.Tokki1_Hoka_Umu, QStringLiteral(" (1) 他① "), C.Tokki1_Hoka_Naiyo, 0},
        {C.Tokki2_Hoka_Umu, QStringLiteral(" (2) 他② "), C.Tokki2_Hoka_Naiyo, 0},
        {C.Tokki3_JyuUmu, QStringLiteral(" (3) 従 "), nullptr, 0},
        {C.Tokki4_TokutiUmu, QStringLiteral(" (4) 特地 "), C.Tokki4_TokutiNaiyo, 0},
        {C.Tokki5_KaigoUmu, FMonth >= 201604 ? QStringLiteral(" (5) 介 ") : QStringLiteral(" (5) 介護 "), nullptr, 0},
        {C.Tokki6_SienUmu, QStringLiteral(" (6) 支援 "), nullptr, 0},
        {C.Tokki7_DoitubiUmu, QStringLiteral(" (7) 同一日 "), C.Tokki7_DoitubiNaiyo, 201404},
        {C.Tokki8_DoituKinkyuUmu, QStringLiteral(" (8) 同一緊急 "), C.Tokki8_DoituKinkyuNaiyo, 201604},
        {C.Tokki9_TaiinSienUmu, QStringLiteral(" (9) 退支 "), C.Tokki9_TaiinSienNaiyo, 201804},
        {C.Tokki10_RenkeiUmu, QStringLiteral(" (10) 連 "), C.Tokki10_RenkeiNaiyo, 201804}};
    QString text = C.TokkiJiko->Text();
    for (const Note& note : notes) {
        // Example: with the flag of note (8) set, a claim of 201603 leaves it out and one of
        // 201604 prints it.
        if (FMonth < note.from || !note.flag->Value())
            continue;
        // The break goes in front of a note and only after existing text, so an empty free note
        // causes no blank first line.
        if (!text.isEmpty())
            text += QStringLiteral("\r\n");
        text += note.label;
        if (note.content)
            text += note.content->Text();
    }
    PutLines(pick(FPeriod, "W83", "W91", "W89"), text, 8);
}

// A rate that is null counts as not 0, so the zero is printed; a payer found with rate 0 is the
// one case that hides it. Reads FIryoKouhiListView, which must be loaded.
bool TZLRyoyohiMeisaiExcelRep_H24::ZeroFutanShown(const QString& AKouhiFutanCD) const
{
    const TZLIryoKouhiM* entry = FIryoKouhiListView->FindKouhiFutanID(AKouhiFutanCD);
    return !entry || entry->Futanritu->IsNull() || entry->Futanritu->Number() != 0;
}

// Has two separate paths. The copy puts the figures of the separately claimed payer into the cells
// where the statement has the insurance figures, and returns early; the statement adds the public
// expense figures beside the insurance ones unless they are claimed separately.
void TZLRyoyohiMeisaiExcelRep_H24::WriteTotals(TZLRyoyohiSeikyuKanri& C)
{
    const QString daysCell = pick(FPeriod, "AQ20", "AS20", "AS20");
    const QString claimedCell = pick(FPeriod, "D89", "D99", "D100");
    if (IsCopy()) {
        const bool first = C.IsKohi1Seikyusaki();
        const bool second = C.IsKohi2Seikyusaki();
        // The copy's days are written as they are, 0 included.
        if (first)
            PutAmount(daysCell, *C.JituNissu_Kohi1, false);
        if (second)
            PutAmount(daysCell, *C.JituNissu_Kohi2, false);
        if (first)
            PutAmount(claimedCell, *C.GokeiKohiSeikyuKingaku1, false);
        if (second)
            PutAmount(claimedCell, *C.GokeiKohiSeikyuKingaku2, false);
        const QString burdenCell = pick(FPeriod, "AM92", "AM102", "AM103");
        // Null, 0 and negative burdens leave the copy's burden cell untouched.
        const auto atLeastOne = [](const TZXNumber& A) { return !A.IsNull() && A.Number() >= 1; };
        if (first && atLeastOne(*C.Gokei_Kohi1FutanKingaku))
            PutAmount(burdenCell, *C.Gokei_Kohi1FutanKingaku, false);
        if (second && atLeastOne(*C.Gokei_Kohi2FutanKingaku))
            PutAmount(burdenCell, *C.Gokei_Kohi2FutanKingaku, false);
        return;
    }
    const bool separately = C.IsKohiSeikyusaki();
    PutAmount(daysCell, *C.JituNissu_Hoken, true);
    if (!separately) {
        PutAmount(pick(FPeriod, "AQ22", "AS22", "AS22"), *C.JituNissu_Kohi1, true);
        PutAmount(pick(FPeriod, "AQ24", "AS24", "AS24"), *C.JituNissu_Kohi2, true);
    }
    PutAmount(claimedCell, *C.GokeiHokenSeikyuKingaku, false);
    if (!separately) {
        // A public expense total is printed only where it says something new. With 50,000 for the
        // insurance and 50,000 for the payer the cell stays as it is; with 30,000 for the payer,
        // 30,000 is written. A null payer total is never printed, and a null insurance total
        // counts as different.
        const auto differs = [&](const TZXNumber& A) {
            return !A.IsNull() && (C.GokeiHokenSeikyuKingaku->IsNull() || A.Number() != C.GokeiHokenSeikyuKingaku->Number());
        };
        if (differs(*C.GokeiKohiSeikyuKingaku1))
            PutAmount(pick(FPeriod, "D91", "D101", "D102"), *C.GokeiKohiSeikyuKingaku1, false);
        if (differs(*C.GokeiKohiSeikyuKingaku2))
            PutAmount(pick(FPeriod, "D93", "D103", "D104"), *C.GokeiKohiSeikyuKingaku2, false);
    }
    PutAmount(pick(FPeriod, "Y88", "AA98", "AA99"), *C.GokeiHokenFutanKingaku, false);
    if (!separately) {
        // Null is never written. A burden of 0 depends on the payer's rate: a known payer with
        // rate 0 gets no entry, while one with a rate of 10 gets the 0.
        const auto putFutan = [&](const QString& ACell, const TZXNumber& AValue, const QString& APayer) {
            if (AValue.IsNull() || (AValue.Number() == 0 && !ZeroFutanShown(APayer)))
                return;
            PutAmount(ACell, AValue, false);
        };
        putFutan(pick(FPeriod, "W91", "W101", "W102"), *C.Gokei_Kohi1FutanKingaku, C.KohiFutanCD1->Text());
        putFutan(pick(FPeriod, "W93", "W103", "W104"), *C.Gokei_Kohi2FutanKingaku, C.KohiFutanCD2->Text());
    }
    // Layout A needs its own ring offsets. Its unit ring is measured from column W and so lies far
    // to the right (70 or 80), while later layouts start from the nearer AB (8 or 17).
    const bool a = FPeriod == Period::A;
    const QString unitCell = pick(FPeriod, "W89", "AB99", "AB100");
    if (C.GengakuTaniKbn->Text() == QLatin1String("1"))
        a ? Oval(unitCell, 0, 70, 10, 10) : Oval(unitCell, 3, 8, 10, 10);
    else if (C.GengakuTaniKbn->Text() == QLatin1String("2"))
        a ? Oval(unitCell, 0, 80, 15, 10) : Oval(unitCell, 3, 17, 15, 10);
    // Codes other than "1" and "2" draw no ring, here as well as for the unit above.
    const QString exemptCell = pick(FPeriod, "W90", "W100", "W101");
    if (C.MenjyoYuyoKbn->Text() == QLatin1String("1"))
        a ? Oval(exemptCell, 0, 18, 20, 10) : Oval(exemptCell, 2, 36, 20, 10);
    else if (C.MenjyoYuyoKbn->Text() == QLatin1String("2"))
        a ? Oval(exemptCell, 0, 40, 50, 10) : Oval(exemptCell, 2, 56, 50, 10);
    // The box is shown in each statement, with or without a value. Without one it keeps the text
    // that the template gives it.
    Sheet().setShapeVisible(QStringLiteral("減額割合"), true);
    if (!C.GengakuMenjyoValue->IsNull())
        Sheet().setShapeText(QStringLiteral("減額割合"), AmountText(C.GengakuMenjyoValue->Number(), true));
    PutLines(pick(FPeriod, "AJ92", "AL102", "AL103"), C.Gokei_Biko->Text(), 5);
}

// Visits are recorded in one of two ways. With the set kind "2" the visit carries a list of ids,
// whose marks come from the master; otherwise it carries one kind code, which HoumonKbnMarks
// translates.
QStringList TZLRyoyohiMeisaiExcelRep_H24::MarksOf(const TZLRyoyohiSeikyuKanri& AClaim,
                                                  const TZLHoumonDateInfo& AVisit) const
{
    if (AClaim.HomonDateSetKbn->Text() != QLatin1String("2"))
        return HoumonKbnMarks(AVisit.HoumonKbn->Text(), true);
    QStringList marks;
    for (const QString& id : AVisit.HoumonKbnList->Strings()) {
        bool numeric = false;
        const int value = id.toInt(&numeric);
        // Ids without a master entry are dropped, and the rest keep their order. A text that is no
        // number is looked up as -1, so it cannot be mistaken for id 0.
        if (const TZLHomonDateM* entry = FHomonDateMView->FindByID(numeric ? value : -1))
            marks << entry->HomonDateKigo->Text();
    }
    return marks;
}

// Prints the detail lines by looking up each known code in the claim. A code that the claim does
// not have leaves its cells alone, and a claim line whose code is in no table does not appear, so
// a new service code needs an entry here.
void TZLRyoyohiMeisaiExcelRep_H24::WriteDetails(TZLRyoyohiSeikyuKanri& C)
{
    const bool separately = C.IsKohiSeikyusaki();
    const auto row = [&](const DetailRow& ARow) { return pickRow(FPeriod, ARow.a, ARow.b, ARow.c); };
    // Prints one table row: finds the code, then builds the cell names from columns and row, such
    // as "L" and 33 to "L33". A row of 0 means the code has no place in this layout.
    const auto putRow = [&](const char* ACode, int ARow, const Columns& ACols) {
        const TZLRyoyohiMeisai* detail = C.FindMeisai(QString::fromLatin1(ACode));
        if (!detail || ARow == 0)
            return;
        const QString r = QString::number(ARow);
        const auto at = [&](const char* AColumn) { return AColumn ? QString::fromLatin1(AColumn) + r : QString(); };
        PutDetailRow(*detail, at(ACols.tanka), at(ACols.nissu), at(ACols.kingaku), at(ACols.kohi), separately);
    };
    for (const DetailRow& entry : kLeftRows)
        putRow(entry.code, row(entry), kLeft);
    // For example 991511 goes to L64, O64, Q64 and T64 in period A, but to AH35, AM35, AO35 and
    // AS35 in period B.
    for (const DetailRow& entry : kMovingRows)
        putRow(entry.code, row(entry), FPeriod == Period::A ? kLeft : kRightBC);
    for (const DetailRow& entry : kRightRows) {
        Columns columns = FPeriod == Period::A ? kRightA : kRightBC;
        // This one line has its price and days cells one column further left in layout A than the
        // rest of the block.
        if (FPeriod == Period::A && QLatin1String(entry.code) == QLatin1String("991552"))
            columns = {"AE", "AJ", "AM", "AQ"};
        putRow(entry.code, row(entry), columns);
    }

    // Rows with fewer cells: a cell given as "AM52" names its own row.
    const auto putCells = [&](std::initializer_list<const char*> ACodes, const Columns& ACells) {
        if (!ACells.kingaku)
            return;
        const TZLRyoyohiMeisai* detail = nullptr;
        // The first code found wins and the others are not printed, so the order in the list is a
        // ranking: with 991330 and 991320 both in the claim, the line shows 991330.
        for (const char* code : ACodes)
            if ((detail = C.FindMeisai(QString::fromLatin1(code))))
                break;
        if (!detail)
            return;
        const auto at = [](const char* ACell) { return ACell ? QString::fromLatin1(ACell) : QString(); };
        PutDetailRow(*detail, at(ACells.tanka), at(ACells.nissu), at(ACells.kingaku), at(ACells.kohi), separately);
    };
    // The short lines change their columns as well as their row between layouts, so whole sets of
    // cells are chosen here.
    const auto byPeriod = [&](const Columns& AA, const Columns& AB, const Columns& AC) {
        return FPeriod == Period::A ? AA : FPeriod == Period::B ? AB : AC;
    };
    // Marks a layout without the line; its null amount cell makes putCells return at once.
    constexpr Columns none{nullptr, nullptr, nullptr, nullptr};
    putCells({"991330", "991320"},
             byPeriod({nullptr, nullptr, "AM52", "AQ52"}, {nullptr, nullptr, "Q73", "T73"}, none));
    // Layout C has this line for 991330 alone, so 991320 is not offered as a substitute as it is
    // above.
    if (FPeriod == Period::C)
        putCells({"991330"}, {nullptr, nullptr, "Q75", "T75"});
    putCells({"991341", "991340"},
             byPeriod({nullptr, nullptr, "AM54", "AQ54"}, {nullptr, nullptr, "Q74", "T74"}, {nullptr, nullptr, "Q76", "T76"}));
    putCells({"991350"}, byPeriod({"AF56", "AK56", "AM56", "AQ56"}, {"L75", "O75", "Q75", "T75"}, {"L77", "O77", "Q77", "T77"}));
    putCells({"991690"}, byPeriod({"AF57", "AK57", "AM57", "AQ57"}, {"L76", "O76", "Q76", "T76"}, {"L78", "O78", "Q78", "T78"}));
    putCells({"991360"},
             byPeriod({nullptr, nullptr, "AM59", "AQ59"}, {nullptr, nullptr, "Q77", "T77"}, {nullptr, nullptr, "Q79", "T79"}));
    putCells({"991370"},
             byPeriod({nullptr, nullptr, "AM62", "AQ62"}, {nullptr, nullptr, "Q78", "T78"}, {nullptr, nullptr, "Q80", "T80"}));
    putCells({"991380"}, byPeriod({"AF64", "AK64", "AM64", "AQ64"}, {"L80", "O80", "Q80", "T80"}, {"L82", "O82", "Q82", "T82"}));
    // The line exists in layout B only; layout C prints 991711 or, failing that, 991712 on row 83.
    putCells({"991710"}, byPeriod(none, {nullptr, nullptr, "Q81", "T81"}, none));
    putCells({"991711", "991712"}, byPeriod(none, none, {nullptr, nullptr, "Q83", "T83"}));
    putCells({"991390"}, byPeriod(none, none, {nullptr, nullptr, "Q84", "T84"}));
    putCells({"991400"}, byPeriod({nullptr, nullptr, "AM65", "AQ65"}, {nullptr, nullptr, "Q83", "T83"}, none));
    putCells({"991410"}, byPeriod({nullptr, nullptr, "AM66", "AQ66"}, {nullptr, nullptr, "Q84", "T84"}, none));
    if (FPeriod == Period::C) {
        putCells({"991410", "991411"}, {nullptr, nullptr, "Q86", "T86"});
        // Row 85: the three codes summed.
        qint64 amount = 0, kohi1 = 0, kohi2 = 0;
        // Missing codes and null figures add nothing. Amounts of 1,500 and 3,000 with the third
        // code missing give 4,500 for Q85.
        for (const char* code : {"991400", "991401", "991402"}) {
            if (const TZLRyoyohiMeisai* detail = C.FindMeisai(QString::fromLatin1(code))) {
                amount += detail->Kingaku->IsNull() ? 0 : detail->Kingaku->Number();
                kohi1 += detail->KohiFutanKingaku1->IsNull() ? 0 : detail->KohiFutanKingaku1->Number();
                kohi2 += detail->KohiFutanKingaku2->IsNull() ? 0 : detail->KohiFutanKingaku2->Number();
            }
        }
        if (amount != 0)
            Put(QStringLiteral("Q85"), AmountText(amount, true));
        // T85 is blanked when each payer's sum equals the whole amount, as with 1,500 for all
        // three. Otherwise the payers are added up: 1,500 and 0 print 1,500. With separate
        // claiming the cell is left alone in that case.
        if (kohi1 != 0 || kohi2 != 0) {
            if (amount == kohi1 && amount == kohi2)
                Put(QStringLiteral("T85"), QString());
            else if (!separately)
                Put(QStringLiteral("T85"), AmountText(kohi1 + kohi2, false));
        }
    }

    // The management fee of the first day and the following days.
    const TZLRyoyohiMeisai* first = C.FindMeisai(QStringLiteral("991300"));
    // Tells PutManagementRow that the first-day fee came from a substitute code and not from
    // 991300.
    bool alternative = false;
    if (!first && FPeriod != Period::A) {
        for (const char* code : {"991301", "991302", "991303"}) {
            // Code 991303 is accepted from April 2018 only. It is the last in the list, so leaving
            // the loop skips nothing else.
            if (FPeriod == Period::B && QLatin1String(code) == QLatin1String("991303"))
                break;
            if ((first = C.FindMeisai(QString::fromLatin1(code)))) {
                alternative = true;
                break;
            }
        }
    }
    const TZLRyoyohiMeisai* follow = C.FindMeisai(QStringLiteral("991310"));
    ManagementCells cells;
    // Layout A has the row in the right half of the form; later layouts have it in the left block,
    // on row 72 or 74.
    if (FPeriod == Period::A)
        cells = {QStringLiteral("AA50"), QStringLiteral("AF50"), QStringLiteral("AK50"), QStringLiteral("AM50"), QStringLiteral("AQ50")};
    else {
        const QString r = FPeriod == Period::B ? QStringLiteral("72") : QStringLiteral("74");
        cells = {QStringLiteral("H") + r, QStringLiteral("L") + r, QStringLiteral("O") + r, QStringLiteral("Q") + r,
                 QStringLiteral("T") + r};
    }
    // Either line may be null here, and both are null when the claim has no management fee.
    PutManagementRow(first, alternative, follow, cells, separately, false);
}
