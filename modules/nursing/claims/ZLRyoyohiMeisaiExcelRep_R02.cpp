/*
 * Fills one nursing claim into a template sheet with a single fixed layout, as the statement or,
 * when PrintKbn says so, as the copy. WriteData loads the recipient and the masters and then calls
 * the block writers, which place texts, amounts and rings at fixed cells. The detail lines come
 * from two tables of codes and rows, and the calendar is drawn from either kind codes or the marks
 * of a master. Payers must be loaded before the payer numbers, calendar and details are written. A
 * small lookup for the name of an insurance kind closes the code.
 */
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_R02.h"

#include "modules/nursing/claims/ZLHomonDateM.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

#include <QLocale>

#include <cmath>

namespace {

const QString kFullDate = QStringLiteral("gg ee\"年\" m\"月\" d\"日\"");
// The kind codes write the ideographic circle, the marks of the master the white circle.
const QString kKindCircle = QString(QChar(0x3007));
// The two circles look alike but are different characters and do not compare equal, so the test in
// WriteHomonCalendar has to use this one for marks from the master.
const QString kWhiteCircle = QString(QChar(0x25CB));

// Day d's row of the calendar and its mark columns AY to BD.
constexpr int kCalendarRow = 27;
// Column numbers count from 1 for A, so AY is 26 + 25 = 51 and BD is 2 * 26 + 4 = 56.
constexpr int kColumnAY = 51;
// The six columns must stay consecutive, because the calendar is cleared by a loop from AY to BD.
constexpr int kColumnAZ = 52;
constexpr int kColumnBA = 53;
constexpr int kColumnBB = 54;
// BC and BD take no mark from the kind codes; the calendar fills them for the master marks 建 and
// 緊.
constexpr int kColumnBC = 55;
constexpr int kColumnBD = 56;

// Makes null and 0 the same, which suits sums and comparisons. Where the difference matters, the
// callers test IsNull themselves.
qint64 valueOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

// A date can be present and still be 0, which counts as no date here.
bool isSet(const TZXDate& ADate)
{
    return !ADate.IsNull() && ADate.Date() != 0;
}

// The text of a date range: the start, then "～" and the end when it has one.
QString periodText(const TZXDateRange& ARange)
{
    // An empty range gives an empty text, and a range with just an end gives "～" and that end.
    QString text = TZLRyoyohiMeisaiRep::EraDateText(kFullDate, *ARange.FrDate());
    const QString end = TZLRyoyohiMeisaiRep::EraDateText(kFullDate, *ARange.ToDate());
    if (!end.isEmpty())
        text += QStringLiteral("～") + end;
    return text;
}

// The marks of a kind code in the columns AY, AZ, BA and BB.
struct KindMarks {
    // One character, compared with a visit's kind code of exactly that length.
    char code;
    // No mark is an empty string and never null: the calendar reads the first character of each of
    // the four texts without a null test.
    const char16_t* ay;
    const char16_t* az;
    const char16_t* ba;
    const char16_t* bb;
};

// Combined kinds fill several columns at once. Kind 'C', for example, puts ◎ into AY, △ into AZ
// and ▽ into BB, and leaves BA alone. A code that is not listed writes nothing.
constexpr KindMarks kKindMarks[] = {
    {'1', u"\u3007", u"", u"", u""},       {'2', u"", u"△", u"", u""},
    {'3', u"◎", u"", u"", u""},            {'4', u"◇", u"", u"", u""},
    {'5', u"", u"", u"", u"▽"},            {'6', u"◎", u"△", u"", u""},
    {'7', u"\u3007", u"△", u"", u""},      {'8', u"\u3007", u"", u"□", u""},
    {'9', u"", u"△", u"", u"▽"},           {'A', u"◎", u"", u"", u"▽"},
    {'B', u"◇", u"", u"", u"▽"},           {'C', u"◎", u"△", u"", u"▽"},
    {'D', u"◇", u"△", u"", u"▽"},          {'E', u"\u3007", u"", u"□", u"▽"},
    {'F', u"◎", u"", u"□", u""}};

// A service line: its code, the code used when it is missing, its row and whether it
// has unit-price and days cells.
struct LineRow {
    // The code that is searched for first.
    const char* code;
    // Tried only when the first code is not in the claim; null where there is no substitute.
    const char* alternative;
    int row;
    // True for a line without price and days; their cell names are then passed on empty.
    bool amountsOnly;
};

// The left block, columns L, O, Q and T. Row 98 is missing on purpose of the layout:
// WriteCombinedRow fills it from several codes. As an example, 991341 prints on row 100, and
// 991340 takes that row when 991341 is absent.
constexpr LineRow kBlockA[] = {
    {"991010", nullptr, 38, false}, {"991011", nullptr, 39, false}, {"991020", nullptr, 40, false},
    {"991021", nullptr, 41, false}, {"991025", nullptr, 42, false}, {"991015", nullptr, 43, false},
    {"991016", nullptr, 44, false}, {"991210", nullptr, 46, false}, {"991211", nullptr, 47, false},
    {"991212", nullptr, 48, false}, {"991213", nullptr, 49, false}, {"991220", nullptr, 51, false},
    {"991221", nullptr, 52, false}, {"991222", nullptr, 53, false}, {"991223", nullptr, 54, false},
    {"991230", nullptr, 55, false}, {"991215", nullptr, 57, false}, {"991216", nullptr, 58, false},
    {"991217", nullptr, 59, false}, {"991218", nullptr, 60, false}, {"991030", nullptr, 62, false},
    {"991032", nullptr, 63, false}, {"991034", nullptr, 64, false}, {"991031", nullptr, 65, false},
    {"991033", nullptr, 66, false}, {"991035", nullptr, 67, false}, {"991040", nullptr, 68, false},
    {"991050", nullptr, 69, false}, {"991060", nullptr, 70, false}, {"991080", nullptr, 72, false},
    {"991082", nullptr, 73, false}, {"991084", nullptr, 74, false}, {"991081", nullptr, 75, false},
    {"991083", nullptr, 76, false}, {"991085", nullptr, 77, false}, {"991090", nullptr, 78, false},
    {"991095", nullptr, 79, false}, {"991096", nullptr, 80, false}, {"991091", nullptr, 81, false},
    {"991097", nullptr, 82, false}, {"991098", nullptr, 83, false}, {"991092", nullptr, 85, false},
    {"991099", nullptr, 86, false}, {"991100", nullptr, 87, false}, {"991093", nullptr, 88, false},
    {"991101", nullptr, 89, false}, {"991102", nullptr, 90, false}, {"991094", nullptr, 91, false},
    {"991103", nullptr, 92, false}, {"991104", nullptr, 93, false}, {"991420", nullptr, 94, false},
    {"991430", nullptr, 95, false}, {"991240", nullptr, 96, false}, {"991241", nullptr, 97, false},
    {"991330", nullptr, 99, true},  {"991341", "991340", 100, true}, {"991350", nullptr, 101, false},
    {"991690", nullptr, 102, false}, {"991360", nullptr, 103, false}, {"991370", nullptr, 104, true},
    {"991380", nullptr, 105, false}, {"991711", "991712", 106, true}, {"991390", nullptr, 107, true},
    {"991400", nullptr, 108, true}, {"991401", nullptr, 109, false}, {"991402", nullptr, 110, true},
    {"991410", "991411", 111, true}};

// The right block, columns AI, AN, AP and AT. Each line here has all four cells and no substitute
// code, so a pair of code and row is enough.
constexpr std::pair<const char*, int> kBlockB[] = {
    {"991510", 25}, {"991511", 26}, {"991512", 27}, {"991513", 28}, {"991520", 29}, {"991521", 30},
    {"991522", 31}, {"991523", 32}, {"991530", 33}, {"991531", 34}, {"991532", 35}, {"991533", 36},
    {"991610", 38}, {"991611", 39}, {"991612", 40}, {"991613", 41}, {"991614", 42}, {"991615", 43},
    {"991616", 44}, {"991617", 45}, {"991620", 47}, {"991621", 48}, {"991622", 49}, {"991623", 50},
    {"991624", 51}, {"991625", 52}, {"991626", 53}, {"991627", 54}, {"991630", 56}, {"991631", 57},
    {"991632", 58}, {"991633", 59}, {"991634", 60}, {"991635", 61}, {"991636", 62}, {"991637", 63},
    {"991660", 64}, {"991670", 65}, {"991680", 68}, {"991722", 69}, {"991723", 70}, {"991685", 71},
    {"991724", 72}, {"991725", 73}, {"991686", 74}, {"991726", 75}, {"991727", 76}, {"991683", 78},
    {"991728", 79}, {"991729", 80}, {"991720", 81}, {"991730", 82}, {"991731", 83}, {"991721", 84},
    {"991732", 85}, {"991733", 86}, {"991681", 88}, {"991734", 89}, {"991735", 90}, {"991687", 91},
    {"991736", 92}, {"991737", 93}, {"991688", 94}, {"991738", 95}, {"991739", 96}, {"991682", 98},
    {"991740", 99}, {"991741", 100}, {"991684", 102}, {"991742", 103}, {"991743", 104}, {"991421", 105},
    {"991431", 106}, {"991700", 108}, {"991702", 109}, {"991703", 110}, {"991701", 111}, {"991704", 112},
    {"991705", 113}, {"991650", 114}, {"991651", 115}};

// Joins column and row into a cell name: "L" and 38 give "L38".
QString at(const char* AColumn, int ARow)
{
    return QString::fromLatin1(AColumn) + QString::number(ARow);
}

// The amount with up to nine decimals, as the combined row shows it.
QString decimalAmountText(qint64 AValue)
{
    // The C locale leaves out group separators by default; resetting the number options brings
    // them back, so 12345 becomes "12,345". The argument is a whole number, so no decimals appear.
    QLocale locale(QLocale::C);
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(AValue);
}

} // namespace

// PrintKbn exists from the start so that the caller can set the mode before WriteData; the mark
// master is still empty until WriteData loads it.
TZLRyoyohiMeisaiExcelRep_R02::TZLRyoyohiMeisaiExcelRep_R02()
    : PrintKbn(std::make_unique<TZXText>()), FHomonDateMView(std::make_unique<TZLHomonDateMView>())
{
}

// Defined here, where the included headers make the owned types complete; unique_ptr cannot delete
// a type that is only forward declared.
TZLRyoyohiMeisaiExcelRep_R02::~TZLRyoyohiMeisaiExcelRep_R02() = default;

// Only the exact text "2" selects the copy; an empty mode gives the statement.
bool TZLRyoyohiMeisaiExcelRep_R02::IsCopy() const
{
    return PrintKbn->Text() == QLatin1String("2");
}

// The loads come first, as the blocks read from them: the header needs the recipient, the totals
// need the payer list and the calendar needs the mark master. The copy receives header, visit
// period, totals, payer numbers and calendar, and the other blocks are left to the statement.
void TZLRyoyohiMeisaiExcelRep_R02::WriteData(TObject* AData)
{
    auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AData);
    // A wrong object or a missing sheet ends the call before any loading or writing.
    if (!claim || !WorkSheet())
        return;
    TZLRyoyohiSeikyuKanri& C = *claim;

    FHomonDateMView->LoadFromDB();
    // The key goes in before the load, because LoadFromDB reads the recipient that the key names.
    FRiyosya->ZXOpenKey()->Assign(C.ZXOpenKey());
    FRiyosya->LoadFromDB();
    LoadIryoKouhiList();

    WriteHeader(C);
    if (!IsCopy())
        WriteClinical(C);
    PutDate(QStringLiteral("H31"), kFullDate, *C.HomonDate->FrDate());
    PutDate(QStringLiteral("H32"), kFullDate, *C.HomonDate->ToDate());
    // Without an end time neither the ring nor the clock text is written.
    if (!C.HomonSyuryoTime->IsNull())
        PutClock(*C.HomonSyuryoTime, 32, QStringLiteral("R32"));
    if (!IsCopy()) {
        WriteEndAndDeath(C);
        WriteNotes(C);
    }
    WriteTotals(C);

    // Stops before the payer numbers, calendar and detail lines when the payers cannot be loaded;
    // the blocks already written remain.
    if (!LoadKouhiView(C))
        return;
    WriteKouhiNumbers(C);
    WriteHomonCalendar(C);
    if (!IsCopy())
        WriteMeisaiLines(C);
    // Leaves the selection in the top left cell, so the sheet opens at its beginning.
    Sheet().selectCell(office::CellAddress{0, 0});
}

// Writes provider, insurer, insurance kinds and patient for both modes. The remark in T16 is the
// one item kept out of the copy.
void TZLRyoyohiMeisaiExcelRep_R02::WriteHeader(TZLRyoyohiSeikyuKanri& C)
{
    if (!C.JigyosyoID->IsNull()) {
        // Comes before StationName, which is called without an id and depends on the provider
        // loaded here.
        LoadJigyosyo(C.JigyosyoID->Number());
        Put(QStringLiteral("AH13"), ProviderText(StationName()));
    }
    PutHeading(C);
    // Insurance kind "3" is public expense alone (公費単独), so the insurer number, symbol, branch
    // number and benefit ratio are all skipped for it.
    if (!C.HokensyaNo->Text().isEmpty() && C.HokenSyurui1->Text() != QLatin1String("3")) {
        PutHokensyaNo(33, C.HokensyaNo->Text());
        Put(QStringLiteral("AK10"), C.KigoBango->Text());
        Put(QStringLiteral("AZ10"), C.KigoBangoEda->Text());
        // A null kind is treated as 0, which matches no case and so draws nothing.
        switch (C.KyufuWariaiKbn->IsNull() ? 0 : C.KyufuWariaiKbn->Number()) {
        case 1:
            Oval(QStringLiteral("AX7"), 2, 13, 10, 10);
            break;
        case 2:
            Oval(QStringLiteral("AZ7"), 2, 12, 10, 10);
            break;
        case 3:
        // The kinds 3 and 6 share one ring; this layout has no separate place for 6.
        case 6:
            Oval(QStringLiteral("BB7"), 2, 12, 10, 10);
            break;
        case 4:
            Oval(QStringLiteral("AX8"), 2, 12, 10, 10);
            break;
        case 5:
            // Kind 5 is a ratio outside the printed choices, so its text is written and no ring is
            // drawn.
            Put(QStringLiteral("BA8"), C.HokaKyufuWariai->Text());
            break;
        default:
            break;
        }
    }
    Put(QStringLiteral("R5"), C.Todofuken->Text());
    // Zeros are added on the left up to seven digits, "123" becoming "0000123"; a longer code
    // stays whole.
    Put(QStringLiteral("U5"), C.StationCd->Text().rightJustified(7, QLatin1Char('0')));

    // Rings the cell whose code matches. The codes within each list differ, so one call draws at
    // most one ring, and an unknown or empty code draws none.
    const auto ring = [&](const QString& ACode, std::initializer_list<std::pair<const char*, const char*>> ACells,
                          double ADx) {
        for (const auto& [code, cell] : ACells)
            if (ACode == QLatin1String(code))
                Oval(QString::fromLatin1(cell), 2, ADx, 10, 10);
    };
    const QString kind1 = C.HokenSyurui1->Text();
    // The codes 1 (社保) and 2 (国保) share the ring at AM3.
    ring(kind1, {{"1", "AM3"}, {"2", "AM3"}, {"3", "AM5"}}, 10);
    // A second call for the same code, because the rings for 4 and 5 need a smaller horizontal
    // shift. The two lists have no code in common, so the kind is still ringed once.
    ring(kind1, {{"4", "AQ3"}, {"5", "AQ5"}}, 7);
    ring(C.HokenSyurui2->Text(), {{"1", "AU3"}, {"2", "AU4"}, {"3", "AU5"}}, 10);
    ring(C.HonninKazokuKbn->Text(), {{"1", "AY3"}, {"2", "AY4"}, {"3", "AY5"}, {"4", "BB3"}, {"5", "BB5"}}, 5);

    // The patient: name, sex ring, the era ring and the birth date.
    const TZXPersonName& name = *FRiyosya->PersonName();
    Put(QStringLiteral("E15"), name.Sei() + QStringLiteral(" ") + name.Mei());
    // Values other than "1" and "2" leave the sex without a ring.
    const QString sex = FRiyosya->SeibetuCD()->Text();
    if (sex == QLatin1String("1"))
        Oval(QStringLiteral("E16"), 2, 10, 10, 10);
    else if (sex == QLatin1String("2"))
        Oval(QStringLiteral("G16"), 2, 10, 10, 10);
    const TZXDate& birth = *FRiyosya->BirthDay();
    // Without a birth date the era ring and the three date cells are left as they are.
    if (isSet(birth)) {
        const QString era = EraDateText(QStringLiteral("gg"), birth);
        // The era is found by comparing the formatted era name with these labels, so they must
        // match the formatter's spelling. A birth date in 1950 gives 昭和: the ring goes to K16 and
        // the year 25 to N16. An era that is not listed still gets its year, month and day, but no
        // ring.
        static const std::pair<const char16_t*, const char*> eras[] = {
            {u"明治", "I16"}, {u"大正", "J16"}, {u"昭和", "K16"}, {u"平成", "L16"}, {u"令和", "M16"}};
        for (const auto& [label, cell] : eras)
            if (era == QString::fromUtf16(label))
                Oval(QString::fromLatin1(cell), 2, 0, 10, 10);
        Put(QStringLiteral("N16"), EraDateText(QStringLiteral("ee"), birth));
        Put(QStringLiteral("P16"), EraDateText(QStringLiteral("mm"), birth));
        Put(QStringLiteral("R16"), EraDateText(QStringLiteral("dd"), birth));
    }
    if (!IsCopy())
        Put(QStringLiteral("T16"), C.Tokki->Text());
    const TZXAddress& address = *FRiyosya->Address();
    // The flag on the claim chooses between a separate visit address and the recipient's own one,
    // whose two parts are joined with a blank.
    Put(QStringLiteral("E17"), C.HomonAdressKbn->Value() ? C.HomonAddress->Text()
                                                         : address.Address1() + QStringLiteral(" ") + address.Address2());
    // An empty or unknown reason draws no ring.
    const QString reason = C.SyokumuRiyu->Text();
    if (reason == QLatin1String("1"))
        Oval(QStringLiteral("H18"), 2, 22, 10, 10);
    else if (reason == QLatin1String("2"))
        Oval(QStringLiteral("L18"), 2, 19, 10, 10);
    else if (reason == QLatin1String("3"))
        Oval(QStringLiteral("Q18"), 2, 10, 10, 10);
}

// Writes condition, diseases, the disease question and the instruction periods; it is called for
// the statement only.
void TZLRyoyohiMeisaiExcelRep_R02::WriteClinical(const TZLRyoyohiSeikyuKanri& C)
{
    Put(QStringLiteral("E26"), C.SinsinJyotai->Text());
    // Each disease has a cell of its own here. The number is written even when the disease is
    // empty, so E21 then shows just "2.".
    Put(QStringLiteral("E20"), QStringLiteral("1.") + C.Syusyobyo1->Text().trimmed());
    Put(QStringLiteral("E21"), QStringLiteral("2.") + C.Syusyobyo2->Text().trimmed());
    Put(QStringLiteral("E22"), QStringLiteral("3.") + C.Syusyobyo3->Text().trimmed());
    // "4" stands for the answers "2" and "3" together and gets both rings; an empty or unknown
    // value rings the last answer in S23.
    const QString disease = C.KijyunKokujiSippeiUmu->Text();
    if (disease == QLatin1String("2")) {
        Oval(QStringLiteral("M23"), 3, 0, 10, 10);
    } else if (disease == QLatin1String("3")) {
        Oval(QStringLiteral("P23"), 3, 0, 10, 10);
    } else if (disease == QLatin1String("4")) {
        Oval(QStringLiteral("M23"), 3, 0, 10, 10);
        Oval(QStringLiteral("P23"), 3, 0, 10, 10);
    } else {
        Oval(QStringLiteral("S23"), 3, 0, 10, 10);
    }
    Put(QStringLiteral("H24"), C.GaitoSippeiCodeList->CommaText());
    // Pairs each cell with its range, first periods in column AC and second ones in AN. The loop
    // writes all eight, so an empty range puts an empty text into its cell.
    const std::pair<const char*, const TZXDateRange*> periods[] = {
        {"AC20", C.SijiKikan1},         {"AN20", C.SijiKikan2},         {"AC21", C.TokubetuSijiKikan1},
        {"AN21", C.TokubetuSijiKikan2}, {"AC22", C.SeisinSijiKikan1},   {"AN22", C.SeisinSijiKikan2},
        {"AC23", C.SeisinTokubetuSijiKikan1}, {"AN23", C.SeisinTokubetuSijiKikan2}};
    for (const auto& [cell, range] : periods)
        Put(QString::fromLatin1(cell), periodText(*range));
}

// Draws the morning or afternoon ring on the given row and writes the clock text. It serves the
// end of the visit on row 32 and the death on row 35; callers test for null first.
void TZLRyoyohiMeisaiExcelRep_R02::PutClock(const TZXTime& ATime, int ARow, const QString& ATextCell)
{
    bool numeric = false;
    const int hour = ATime.Hour().toInt(&numeric);
    // Hours 0 to 11 ring column N and the rest column P: 9 on row 32 rings N32, and 12 rings P32.
    // A text that is no number converts to 0 and so goes to N.
    if (hour < 0 || hour >= 12)
        Oval(at("P", ARow), 0, 0, 25, 13);
    else
        Oval(at("N", ARow), 0, 3, 25, 13);
    Put(ATextCell, TimeText(ATime));
}

// Makes a text box of the template visible. A null text leaves the wording that the box already
// has, which is not the same as passing an empty string.
void TZLRyoyohiMeisaiExcelRep_R02::ShowShape(const QString& AName, const QString* AText)
{
    Sheet().setShapeVisible(AName, true);
    if (AText)
        Sheet().setShapeText(AName, *AText);
}

// Writes how the visits ended, the death data, the doctor and the information provided to others.
// Codes without a match draw nothing.
void TZLRyoyohiMeisaiExcelRep_R02::WriteEndAndDeath(const TZLRyoyohiSeikyuKanri& C)
{
    const QString end = C.HomonSyuryoJyokyo->Text();
    for (const auto& [code, cell] : {std::pair{"1", "H33"}, {"2", "K33"}, {"3", "N33"}, {"4", "R33"}})
        if (end == QLatin1String(code))
            Oval(QString::fromLatin1(cell), 3, 0, 10, 10);
    // "5" is the free-text answer: it has a row of its own and a text box, which is shown only in
    // this case.
    if (end == QLatin1String("5")) {
        Oval(QStringLiteral("H34"), 3, 0, 10, 10);
        const QString text = C.HokaSyuryoNaiyo->Text();
        ShowShape(QStringLiteral("訪問終了_他内容"), &text);
    }
    PutDate(QStringLiteral("H35"), kFullDate, *C.SiboDate);
    if (!C.SiboTime->IsNull())
        PutClock(*C.SiboTime, 35, QStringLiteral("Q35"));
    const QString place = C.SiboBasyoKbn->Text();
    // The shift is part of the table because the fourth choice sits slightly differently in its
    // cell.
    for (const auto& [code, cell, dx] : {std::tuple{"1", "H36", 5.0}, {"2", "J36", 5.0}, {"3", "L36", 5.0}, {"4", "N36", 4.0}})
        if (place == QLatin1String(code))
            Oval(QString::fromLatin1(cell), 2, dx, 10, 10);
    // As with the end of the visits, the free-text answer rings its cell and opens its box.
    if (place == QLatin1String("5")) {
        Oval(QStringLiteral("P36"), 2, 3, 10, 10);
        const QString text = C.SiboHokaBasyo->Text();
        ShowShape(QStringLiteral("死亡場所_他内容"), &text);
    }
    Put(QStringLiteral("AH17"), C.IryoKikanName->Text());
    Put(QStringLiteral("AH18"), C.SyujiiName->Text());
    PutDate(QStringLiteral("AY18"), kFullDate, *C.SyujiiTyokkinHokokuDate);

    // Information provision: the municipality, the school and the institution.
    if (!C.JyohoTeikyoSityosonName->Text().isEmpty()) {
        Oval(QStringLiteral("D112"), 3, 0, 10, 10);
        Put(QStringLiteral("H112"), C.JyohoTeikyoSityosonName->Text());
    }
    // The school's details, with the previous date and the enrolment state, are written only when
    // a school is named.
    if (!C.JyohoTeikyoSakiGakkouName->Text().isEmpty()) {
        // Only the era year and the month of the previous date are printed, in two cells; a date
        // of 0 counts as missing.
        if (isSet(*C.PrevJyohoTeikyoSanteiDate)) {
            Put(QStringLiteral("J114"), EraDateText(QStringLiteral("gg e"), *C.PrevJyohoTeikyoSanteiDate));
            Put(QStringLiteral("M114"), EraDateText(QStringLiteral("m"), *C.PrevJyohoTeikyoSanteiDate));
        }
        Oval(QStringLiteral("D113"), 7, 0, 10, 10);
        Put(QStringLiteral("H113"), C.JyohoTeikyoSakiGakkouName->Text());
        const QString school = C.GakkouJyokyo->Text();
        if (school == QLatin1String("1")) {
            Oval(QStringLiteral("O114"), 2, 4, 10, 10);
        } else if (school == QLatin1String("2")) {
            // State "2" is the one with a count beside it, which is printed only when it is set.
            Oval(QStringLiteral("R114"), 2, 4, 10, 10);
            if (!C.GakkouTenKaisu->IsNull())
                Put(QStringLiteral("U114"), C.GakkouTenKaisu->Text());
        }
    }
    if (!C.JyohoTeikyoSakiIryoKikanName->Text().isEmpty()) {
        Oval(QStringLiteral("D115"), 0, 0, 10, 10);
        Put(QStringLiteral("H115"), C.JyohoTeikyoSakiIryoKikanName->Text());
    }
}

// Gives each note its own ring and, where it has one, its own text cell, so no joined text is
// built and the order of the calls has no effect on the form.
void TZLRyoyohiMeisaiExcelRep_R02::WriteNotes(const TZLRyoyohiSeikyuKanri& C)
{
    // An unset flag skips the note even if text is stored for it. The text cell may be null only
    // together with a null text, as it is not read otherwise.
    const auto note = [&](const TZXBoolean& AUmu, const char* ARing, const char* ATextCell, const TZXText* AText) {
        if (!AUmu.Value())
            return;
        Oval(QString::fromLatin1(ARing), 3, 0, 10, 10);
        if (AText)
            Put(QString::fromLatin1(ATextCell), AText->Text());
    };
    note(*C.Tokki1_Hoka_Umu, "AX60", "AX61", C.Tokki1_Hoka_Naiyo);
    note(*C.Tokki2_Hoka_Umu, "AX65", "AX66", C.Tokki2_Hoka_Naiyo);
    note(*C.Tokki4_TokutiUmu, "AX71", "AX72", C.Tokki4_TokutiNaiyo);
    note(*C.Tokki8_DoituKinkyuUmu, "AX75", "AX76", C.Tokki8_DoituKinkyuNaiyo);
    note(*C.Tokki9_TaiinSienUmu, "AX80", "AX81", C.Tokki9_TaiinSienNaiyo);
    note(*C.Tokki10_RenkeiUmu, "AX82", "AX83", C.Tokki10_RenkeiNaiyo);
    // The remaining three notes are complete with their ring.
    note(*C.Tokki3_JyuUmu, "AX70", nullptr, nullptr);
    note(*C.Tokki5_KaigoUmu, "AX73", nullptr, nullptr);
    note(*C.Tokki6_SienUmu, "AX74", nullptr, nullptr);
    // This note has two values of its own, a score and a date. The date is written whether or not
    // the score is present.
    if (C.Tokki10_GAFUmu->Value()) {
        Oval(QStringLiteral("AX84"), 3, 0, 10, 10);
        // Stored as a number and not as text, so the template's number format applies to it.
        if (!C.Tokki10_GAFTensu->IsNull())
            Sheet().setNumber(QStringLiteral("AZ84"), static_cast<double>(C.Tokki10_GAFTensu->Number()));
        PutDate(QStringLiteral("AX85"), kFullDate, *C.Tokki10_GAFHanteiDate);
    }
}

// A payer that is not in the master, or has no rate, gets its zero printed; a known rate of 0
// suppresses it. The payer list has to be loaded before.
bool TZLRyoyohiMeisaiExcelRep_R02::ZeroFutanShown(const QString& AKouhiFutanCD) const
{
    const TZLIryoKouhiM* entry = FIryoKouhiListView->FindKouhiFutanID(AKouhiFutanCD);
    return entry == nullptr || entry->Futanritu->IsNull() || entry->Futanritu->Number() != 0;
}

// The copy shows the figures of the separately claimed payer in the cells that hold the insurance
// figures on the statement, then returns. The statement shows the insurance figures and, unless
// they are claimed separately, those of the payers.
void TZLRyoyohiMeisaiExcelRep_R02::WriteTotals(TZLRyoyohiSeikyuKanri& C)
{
    if (IsCopy()) {
        const bool kohi1 = C.IsKohi1Seikyusaki();
        const bool kohi2 = C.IsKohi2Seikyusaki();
        if (kohi1)
            PutAmount(QStringLiteral("AZ20"), *C.JituNissu_Kohi1, false);
        if (kohi2)
            PutAmount(QStringLiteral("AZ20"), *C.JituNissu_Kohi2, false);
        if (kohi1)
            PutAmount(QStringLiteral("AZ87"), *C.GokeiKohiSeikyuKingaku1, false);
        if (kohi2)
            PutAmount(QStringLiteral("AZ87"), *C.GokeiKohiSeikyuKingaku2, false);
        // valueOf turns a null burden into 0, so null and 0 both leave the cell as it is.
        if (kohi1 && valueOf(*C.Gokei_Kohi1FutanKingaku) >= 1)
            PutAmount(QStringLiteral("AU109"), *C.Gokei_Kohi1FutanKingaku, false);
        if (kohi2 && valueOf(*C.Gokei_Kohi2FutanKingaku) >= 1)
            PutAmount(QStringLiteral("AU109"), *C.Gokei_Kohi2FutanKingaku, false);
        return;
    }
    const bool separately = C.IsKohiSeikyusaki();
    PutAmount(QStringLiteral("AZ20"), *C.JituNissu_Hoken, true);
    if (!separately) {
        PutAmount(QStringLiteral("AZ22"), *C.JituNissu_Kohi1, true);
        PutAmount(QStringLiteral("BC22"), *C.JituNissu_Kohi2, true);
    }
    PutAmount(QStringLiteral("AZ87"), *C.GokeiHokenSeikyuKingaku, false);
    if (!separately) {
        // A payer's total appears only when it differs from this one: 50,000 against 50,000 is
        // left out, 30,000 against 50,000 is written. A missing insurance total counts as 0, so a
        // payer total of 0 is then left out too.
        const qint64 total = valueOf(*C.GokeiHokenSeikyuKingaku);
        if (!C.GokeiKohiSeikyuKingaku1->IsNull() && C.GokeiKohiSeikyuKingaku1->Number() != total)
            PutAmount(QStringLiteral("AZ89"), *C.GokeiKohiSeikyuKingaku1, false);
        if (!C.GokeiKohiSeikyuKingaku2->IsNull() && C.GokeiKohiSeikyuKingaku2->Number() != total)
            PutAmount(QStringLiteral("AZ91"), *C.GokeiKohiSeikyuKingaku2, false);
    }
    PutAmount(QStringLiteral("AZ99"), *C.GokeiHokenFutanKingaku, false);
    if (!separately) {
        // Separates three cases: null writes nothing, an amount other than 0 is written as such,
        // and 0 is written as text only if the payer's rate allows it.
        const auto share = [&](const char* ACell, const TZXNumber& AAmount, const TZXText& ACode) {
            if (AAmount.IsNull())
                return;
            if (AAmount.Number() != 0)
                PutAmount(QString::fromLatin1(ACell), AAmount, false);
            else if (ZeroFutanShown(ACode.Text()))
                Put(QString::fromLatin1(ACell), QStringLiteral("0"));
        };
        share("AZ103", *C.Gokei_Kohi1FutanKingaku, *C.KohiFutanCD1);
        share("AZ105", *C.Gokei_Kohi2FutanKingaku, *C.KohiFutanCD2);
    }
    // Both codes ring the same cell at different shifts, since the two units are printed side by
    // side in it.
    const QString unit = C.GengakuTaniKbn->Text();
    if (unit == QLatin1String("1"))
        Oval(QStringLiteral("BC101"), 3, 3, 10, 10);
    else if (unit == QLatin1String("2"))
        Oval(QStringLiteral("BC101"), 3, 17, 15, 10);
    const QString exemption = C.MenjyoYuyoKbn->Text();
    if (exemption == QLatin1String("1"))
        Oval(QStringLiteral("AZ102"), 2, 10, 10, 10);
    else if (exemption == QLatin1String("2"))
        Oval(QStringLiteral("BB102"), 2, 15, 10, 10);
    // The box is shown either way; the null text in the other branch keeps the template's wording
    // for a claim without a value.
    if (!C.GengakuMenjyoValue->IsNull()) {
        const QString text = AmountText(C.GengakuMenjyoValue->Number(), true);
        ShowShape(QStringLiteral("減額割合"), &text);
    } else {
        ShowShape(QStringLiteral("減額割合"), nullptr);
    }
    Put(QStringLiteral("AX114"), C.Gokei_Biko->Text());
}

// The statement has two rows for payer numbers, 10 and 12, and leaves both alone when the public
// expense is claimed separately. The copy uses row 109 near its bottom.
void TZLRyoyohiMeisaiExcelRep_R02::WriteKouhiNumbers(TZLRyoyohiSeikyuKanri& C)
{
    const bool separately = C.IsKohiSeikyusaki();
    if (IsCopy()) {
        if (C.IsKohi1Seikyusaki())
            PutKouhiNumbers(C.KohiFutanCD1->Text(), 109, 6, 17);
        return;
    }
    if (separately)
        return;
    PutKouhiNumbers(C.KohiFutanCD1->Text(), 10, 6, 18);
    PutKouhiNumbers(C.KohiFutanCD2->Text(), 12, 6, 18);
}

// Draws one row per day. Marks go to columns AY to BD, either by the shape of the master's mark or
// by the table of kind codes, depending on how the claim records its visits.
void TZLRyoyohiMeisaiExcelRep_R02::WriteHomonCalendar(const TZLRyoyohiSeikyuKanri& C)
{
    // Clears all 31 rows first, so sample or earlier marks do not survive, including on days that
    // a short month does not have.
    for (int day = 1; day <= 31; ++day)
        for (int column = kColumnAY; column <= kColumnBD; ++column)
            Put(kCalendarRow + day, column, QString());
    // Without a service month the calendar stays cleared.
    if (C.TaisyoNentuki->IsNull())
        return;
    const TDateTime first = rtl::firstDayOfMonth(C.TaisyoNentuki->Date());
    const int days = rtl::daysInMonth(first);
    const bool byMarks = C.HomonDateSetKbn->Text() == QLatin1String("2");
    // Declared outside the loops on purpose of its use below: a mark of unknown shape goes into
    // the column of the last known one, and into AY if there was none.
    int lastColumn = kColumnAY;
    for (int day = 1; day <= days; ++day) {
        // Day 1 is on row 28 and day 31 on row 58.
        const int row = kCalendarRow + day;
        // Date values count whole days, so adding day - 1 to the first of the month gives the
        // date.
        const TDateTime date = first + day - 1;
        for (int index = 0; index < C.HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& visit = *C.HoumonDate(index);
            // Cuts off the time of day; a visit at 10:30 would otherwise never equal the date.
            // Several visits on one day all pass here and write into the same row.
            if (std::floor(visit.HoumonDate()) != date)
                continue;
            if (byMarks) {
                const QStringList ids = visit.HoumonKbnList->Strings();
                for (const QString& idText : ids) {
                    bool numeric = false;
                    const int id = idText.trimmed().toInt(&numeric);
                    // An id text that is no number is looked up as -1 and not as 0; ids without an
                    // entry are skipped.
                    const TZLHomonDateM* mark = FHomonDateMView->FindByID(numeric ? id : -1);
                    if (!mark)
                        continue;
                    const QString text = mark->HomonDateKigo->Text();
                    // The characters 建 and 緊 are not printed themselves: each has its own column,
                    // which gets a circle. Both leave lastColumn unchanged.
                    if (text == QStringLiteral("建")) {
                        Put(row, kColumnBC, kWhiteCircle);
                        continue;
                    }
                    if (text == QStringLiteral("緊")) {
                        Put(row, kColumnBD, kWhiteCircle);
                        continue;
                    }
                    // The shape of the mark decides the column. This comparison needs the white
                    // circle of the master, not the ideographic one.
                    if (text == kWhiteCircle || text == QStringLiteral("◎") || text == QStringLiteral("◇"))
                        lastColumn = kColumnAY;
                    else if (text == QStringLiteral("△"))
                        lastColumn = kColumnAZ;
                    else if (text == QStringLiteral("□"))
                        lastColumn = kColumnBA;
                    else if (text == QStringLiteral("▽"))
                        lastColumn = kColumnBB;
                    Put(row, lastColumn, text);
                }
                // A visit recorded by marks ends here, so its kind code is not drawn in addition.
                continue;
            }
            const QString kind = visit.HoumonKbn->Text();
            for (const KindMarks& marks : kKindMarks) {
                // The length is tested first, because an empty kind has no character at position
                // 0.
                if (kind.size() != 1 || kind.at(0) != QLatin1Char(marks.code))
                    continue;
                const std::pair<int, const char16_t*> cells[] = {
                    {kColumnAY, marks.ay}, {kColumnAZ, marks.az}, {kColumnBA, marks.ba}, {kColumnBB, marks.bb}};
                // Empty marks are skipped and not written, so a second visit on the same day does
                // not wipe out a mark of the first in another column.
                for (const auto& [column, text] : cells)
                    if (*text)
                        Put(row, column, QString::fromUtf16(text));
            }
        }
    }
}

// Walks the two tables and looks each code up in the claim, so a detail line whose code is in
// neither table is printed only if WriteCombinedRow handles it.
void TZLRyoyohiMeisaiExcelRep_R02::WriteMeisaiLines(const TZLRyoyohiSeikyuKanri& C)
{
    // The cast serves the IsKohiSeikyusaki call alone; the lookups below go through the const
    // reference.
    auto& claim = const_cast<TZLRyoyohiSeikyuKanri&>(C);
    const bool separately = claim.IsKohiSeikyusaki();
    for (const LineRow& line : kBlockA) {
        const TZLRyoyohiMeisai* found = C.FindMeisai(QString::fromLatin1(line.code));
        // The substitute is asked for only when the first code is missing, so with both in the
        // claim the first one is printed.
        if (!found && line.alternative)
            found = C.FindMeisai(QString::fromLatin1(line.alternative));
        if (!found)
            continue;
        // Empty names for L and O tell PutDetailRow that the line has no price and days cells.
        PutDetailRow(*found, line.amountsOnly ? QString() : at("L", line.row),
                     line.amountsOnly ? QString() : at("O", line.row), at("Q", line.row), at("T", line.row), separately);
    }
    for (const auto& [code, row] : kBlockB) {
        if (const TZLRyoyohiMeisai* found = C.FindMeisai(QString::fromLatin1(code)))
            PutDetailRow(*found, at("AI", row), at("AN", row), at("AP", row), at("AT", row), separately);
    }
    WriteCombinedRow(C, separately);
}

// Prints the first-day fee and the fee of the following days on row 98 with one common amount. The
// first part is 991300 or a substitute, the second is 991310, and either may be missing.
void TZLRyoyohiMeisaiExcelRep_R02::WriteCombinedRow(const TZLRyoyohiSeikyuKanri& C, bool ASeparately)
{
    const TZLRyoyohiMeisai* basic = C.FindMeisai(QStringLiteral("991300"));
    const TZLRyoyohiMeisai* addition = C.FindMeisai(QStringLiteral("991310"));
    qint64 amount = 0;
    if (basic) {
        // Without days the unit price is not shown, but the amount is still added. A substitute
        // code below has to have days for both.
        if (valueOf(*basic->Nissu) > 0)
            PutAmount(QStringLiteral("I98"), *basic->Tanka, true);
        amount += valueOf(*basic->Kingaku);
    } else {
        // Tried in this order, and the first one present is taken even if it has no days; the
        // search does not go on to the next code.
        for (const char* code : {"991301", "991302", "991303"}) {
            basic = C.FindMeisai(QString::fromLatin1(code));
            if (basic)
                break;
        }
        if (basic && valueOf(*basic->Nissu) >= 1) {
            PutAmount(QStringLiteral("I98"), *basic->Tanka, true);
            amount += valueOf(*basic->Kingaku);
        }
    }
    if (addition) {
        PutAmount(QStringLiteral("L98"), *addition->Tanka, true);
        PutAmount(QStringLiteral("O98"), *addition->Nissu, true);
        amount += valueOf(*addition->Kingaku);
    }
    // With neither part in the claim the amount and public expense cells are not written.
    if (!basic && !addition)
        return;
    // The two parts share one cell: 7,000 for the first day and 12,000 for the following days
    // print as "19,000".
    Put(QStringLiteral("Q98"), decimalAmountText(amount));
    // A missing part counts as fulfilled, so that the part which is present decides alone whether
    // the public expense cell is left empty.
    const bool basicEqual = !basic || KohiLeftEmpty(*basic);
    const bool additionEqual = !addition || KohiLeftEmpty(*addition);
    // The cell is blanked only if both parts allow it. Otherwise the payers' shares of the parts
    // are added together, unless the public expense is claimed separately.
    if (basicEqual && additionEqual)
        Put(QStringLiteral("T98"), QString());
    else if (!ASeparately)
        Put(QStringLiteral("T98"), AmountText((basic ? KohiSum(*basic) : 0) + (addition ? KohiSum(*addition) : 0), false));
}

// Returns the short name through AName, which is cleared first, so an unknown or empty code gives
// an empty name. The two arguments must be different strings, as clearing the name would otherwise
// wipe out the code before it is compared.
void TZLIryoCommonRoutine::GetHokenSyuruiName(const QString& ACode, QString& AName)
{
    static const std::pair<const char*, const char16_t*> names[] = {
        {"1", u"社保"}, {"2", u"国保"}, {"3", u"公費単独"}, {"4", u"後期"}, {"5", u"退職者"}};
    AName.clear();
    for (const auto& [code, name] : names)
        if (ACode == QLatin1String(code))
            AName = QString::fromUtf16(name);
}
