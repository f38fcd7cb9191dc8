/*
 * Turns the values of a claim into text and writes them to the cells, shapes and calendar boxes of
 * the active sheet, as the common ground of the statement reports. The static helpers format
 * amounts, dates and codes, and the Put methods carry the result to the sheet, where a null amount
 * or date leaves the template's cell as it is. The provider and the public-expense certificates
 * are state held between calls: LoadJigyosyo has to run before StationName and ProviderText, and
 * LoadKouhiView before PutKouhiNumbers, or these work on empty objects. Where ASeparately is set,
 * the row writers put no public-expense sum, so that cell is left to the caller.
 */
#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"

#include "modules/nursing/claims/StatementRunReads.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/common/ZLIryoRiyosyaKouhi.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/business/recipients/ZBRiyosyaA.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/JapaneseEra.h"

#include <QLocale>

#include <cmath>

namespace {

constexpr int kNursingResource = 4910;
// Six weeks of seven boxes. The latest box a month can reach is 37, when a month of 31 days starts
// on a Saturday (7 + 31 - 1).
constexpr int kDayBoxes = 42;
const QString kMarkFont = QStringLiteral("ＭＳ Ｐ明朝");

} // namespace

TZLRyoyohiMeisaiRep::TZLRyoyohiMeisaiRep()
    : FRiyosya(std::make_unique<TZBRiyosyaA>()),
      FIryoRiyosyaKouhiView(std::make_unique<TZLIryoRiyosyaKouhiView>()),
      FNoJigyosyo(std::make_unique<TZBJigyosyoM>()),
      FNoIryoKouhiList(std::make_unique<TZLIryoKouhiListView>())
{
    // Both raw pointers start at empty objects owned by this report, so they can be followed
    // before any load. LoadJigyosyo and LoadIryoKouhiList later point them at objects held by
    // Reads(), which must therefore outlive their use here.
    FJigyosyo = FNoJigyosyo.get();
    FIryoKouhiListView = FNoIryoKouhiList.get();
}

TZLRyoyohiMeisaiRep::~TZLRyoyohiMeisaiRep() = default;

// Reads set from outside take precedence, so that several statements can share one set of loaded
// masters. Without them an own set is created on first use and kept for the life of the report.
nursingclaims::StatementRunReads& TZLRyoyohiMeisaiRep::Reads()
{
    if (FRunReads != nullptr)
        return *FRunReads;
    if (!FOwnReads)
        FOwnReads = std::make_unique<nursingclaims::StatementRunReads>();
    return *FOwnReads;
}

void TZLRyoyohiMeisaiRep::LoadJigyosyo(int ACode)
{
    FJigyosyo = &Reads().Office(ACode);
}

void TZLRyoyohiMeisaiRep::LoadIryoKouhiList()
{
    FIryoKouhiListView = &Reads().NewestKouhi();
}

// Splits the symbols of a visit kind into single marks, so "6" gives the two entries △ and ◎. The
// list is empty for an unknown code, for a code that is not exactly one character, and for "F"
// unless AWithF is set.
QStringList TZLRyoyohiMeisaiRep::HoumonKbnMarks(const QString& AHoumonKbn, bool AWithF)
{
    static const std::pair<char, const char16_t*> table[] = {
        {'1', u"○"},    {'2', u"△"},    {'3', u"◎"},    {'4', u"◇"},    {'5', u"▽"},
        {'6', u"△◎"},  {'7', u"△◇"},  {'8', u"○□"},  {'9', u"△▽"},  {'A', u"◎▽"},
        {'B', u"◇▽"},  {'C', u"△◎▽"}, {'D', u"△◇▽"}, {'E', u"○□▽"}, {'F', u"◎□"}};
    QStringList marks;
    if (AHoumonKbn.size() != 1 || (AHoumonKbn == QLatin1String("F") && !AWithF))
        return marks;
    for (const auto& [code, text] : table)
        if (AHoumonKbn.at(0) == QLatin1Char(code))
            for (const QChar mark : QString::fromUtf16(text))
                marks << QString(mark);
    return marks;
}

// Year and month as one comparable number: 15 April 2020 gives 202004. A null or zero date gives
// 0, which sorts before every real month.
int TZLRyoyohiMeisaiRep::MonthOf(const TZXDate& ADate)
{
    if (ADate.IsNull() || ADate.Date() == 0)
        return 0;
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(ADate.Date(), year, month, day);
    return year * 100 + month;
}

QString TZLRyoyohiMeisaiRep::AmountText(qint64 AValue, bool AZeroSuppressed)
{
    if (AValue == 0)
        return AZeroSuppressed ? QString() : QStringLiteral("0");
    QLocale locale(QLocale::C);
    // The C locale omits group separators by default. Resetting the options brings them back, so
    // 12345 becomes "12,345" whatever the locale of the machine.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(AValue);
}

QString TZLRyoyohiMeisaiRep::EraDateText(const QString& APattern, const TZXDate& ADate)
{
    if (ADate.IsNull() || ADate.Date() == 0)
        return QString();
    return zx::formatDateTime(APattern, ADate.Date());
}

QString TZLRyoyohiMeisaiRep::TimeText(const TZXTime& ATime)
{
    return ATime.Hour() + QStringLiteral("  時  ") + ATime.Min() + QStringLiteral("  分");
}

// The benefit rate in tenths. Kinds 3 and 6 both print "8", and kind 5 takes the rate entered in
// the claim itself; a null or unknown kind gives empty text.
QString TZLRyoyohiMeisaiRep::KyufuWariaiText(const TZLRyoyohiSeikyuKanri& AClaim)
{
    if (AClaim.KyufuWariaiKbn->IsNull())
        return QString();
    switch (AClaim.KyufuWariaiKbn->Number()) {
    case 1:
        return QStringLiteral("10");
    case 2:
        return QStringLiteral("9");
    case 3:
    case 6:
        return QStringLiteral("8");
    case 4:
        return QStringLiteral("7");
    case 5:
        return AClaim.HokaKyufuWariai->Text();
    default:
        return QString();
    }
}

namespace {

// Null counts as 0 in sums and comparisons, unlike in PutAmount, where null means that nothing is
// written.
qint64 valueOf(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? 0 : ANumber.Number();
}

} // namespace

// True when both public-expense amounts equal the full amount: 5000, 5000 and 5000 gives true,
// 5000, 5000 and 0 gives false. A line whose three values are null or 0 also counts as equal.
bool TZLRyoyohiMeisaiRep::KohiLeftEmpty(const TZLRyoyohiMeisai& ADetail)
{
    const qint64 amount = valueOf(*ADetail.Kingaku);
    return amount == valueOf(*ADetail.KohiFutanKingaku1) && amount == valueOf(*ADetail.KohiFutanKingaku2);
}

qint64 TZLRyoyohiMeisaiRep::KohiSum(const TZLRyoyohiMeisai& ADetail)
{
    return valueOf(*ADetail.KohiFutanKingaku1) + valueOf(*ADetail.KohiFutanKingaku2);
}

void TZLRyoyohiMeisaiRep::Put(const QString& ACell, const QString& AText)
{
    Sheet().setText(ACell, AText);
}

// Rows and columns are counted from 1 as on the printed sheet, while the sheet call counts from 0:
// row 7, column 5 is cell E7 and is passed on as 6, 4.
void TZLRyoyohiMeisaiRep::Put(int ARow, int AColumn, const QString& AText)
{
    Sheet().setText(ARow - 1, AColumn - 1, AText);
}

// Null leaves the template's content standing. A suppressed zero is different: it writes an empty
// text and so clears the cell.
void TZLRyoyohiMeisaiRep::PutAmount(const QString& ACell, const TZXNumber& AValue, bool AZeroSuppressed)
{
    if (!AValue.IsNull())
        Put(ACell, AmountText(AValue.Number(), AZeroSuppressed));
}

void TZLRyoyohiMeisaiRep::PutDate(const QString& ACell, const QString& APattern, const TZXDate& ADate)
{
    const QString text = EraDateText(APattern, ADate);
    if (!text.isEmpty())
        Put(ACell, text);
}

void TZLRyoyohiMeisaiRep::PutLines(const QString& ACell, const QString& AText, int ALimit)
{
    Put(ACell, AText);
    const auto range = office::parseCellRange(ACell);
    if (!range)
        return;
    // Carriage returns are dropped for the count only; the text is written unchanged. A trailing
    // line feed counts as one more line, and empty text as one. With a limit of 2, "a\r\nb\r\nc"
    // has three lines and gets size 6 instead of 9.
    const int lines = QString(AText).remove(u'\r').split(u'\n').size();
    Sheet().setFont(*range, QString(), lines > ALimit ? 6 : 9);
}

// The vertical offset comes before the horizontal one here, but addOval takes them the other way
// round. Swapping arguments at a call compiles silently and shifts the oval. An address that
// cannot be parsed draws nothing.
void TZLRyoyohiMeisaiRep::Oval(const QString& ACell, double ADy, double ADx, double AWidth, double AHeight)
{
    if (const auto cell = office::parseCellAddress(ACell))
        Sheet().addOval(*cell, ADx, ADy, AWidth, AHeight);
}

// One character per box, with AStep columns from box to box: "123" from column 5 with step 2 fills
// columns 5, 7 and 9.
void TZLRyoyohiMeisaiRep::PutChars(int ARow, int AColumn, const QString& AText, int AStep)
{
    for (int index = 0; index < AText.size(); ++index)
        Put(ARow, AColumn + index * AStep, QString(AText.at(index)));
}

void TZLRyoyohiMeisaiRep::PutHokensyaNo(int AColumn, const QString& ANumber)
{
    const bool shortNumber = ANumber.startsWith(QLatin1String("00"));
    // A leading "00" is skipped but its places are kept: for "00123456" the first digit written is
    // "1", at AColumn + 4, and the two boxes before it stay untouched. That keeps the last digits
    // in the same boxes as those of a full eight-digit number.
    for (int index = shortNumber ? 2 : 0; index < ANumber.size(); ++index)
        Put(7, AColumn + 2 * index, QString(ANumber.at(index)));
}

// Takes the first organisation whose resource code is kNursingResource; later matches are ignored,
// and without a match the name is empty. ProviderText falls back to the corporation name when it
// is given an empty name.
QString TZLRyoyohiMeisaiRep::StationName() const
{
    for (int index = 0; index < FJigyosyo->SvcKikanList->Count(); ++index) {
        const TZBSvcKikanM* organisation = FJigyosyo->SvcKikan(index);
        if (!organisation->SigenCD->IsNull() && organisation->SigenCD->Number() == kNursingResource)
            return organisation->HK_StationName->Text();
    }
    return QString();
}

QString TZLRyoyohiMeisaiRep::ProviderText(const QString& AName) const
{
    QString text;
    const QString address = FJigyosyo->Address()->GetAddressText();
    if (!address.isEmpty())
        text = address + QStringLiteral("\r\n");
    text += AName.isEmpty() ? FJigyosyo->CorpName()->Text() : AName;
    const QString tel = FJigyosyo->Tel()->GetTelText();
    if (!tel.isEmpty())
        text += QStringLiteral("\r\nTEL ") + tel;
    const QString fax = FJigyosyo->Fax()->GetTelText();
    // Fax is appended without a line break, so it shares the line of the telephone number.
    if (!fax.isEmpty())
        text += QStringLiteral(" Fax ") + fax;
    return text;
}

// Returns false, with the view left as it was, when the claim yields no operation ID. Otherwise
// the key and the date range must be set before LoadFromDB, which reads by them. Certificate and
// PutKouhiNumbers then search the loaded list.
bool TZLRyoyohiMeisaiRep::LoadKouhiView(TZLRyoyohiSeikyuKanri& AClaim)
{
    if (!AClaim.GetKangoUnyoID())
        return false;
    TZLIryoRiyosyaKouhiView& view = *FIryoRiyosyaKouhiView;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(AClaim.KangoUnyoGroupID());
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(AClaim.KangoUnyoProjectID());
    view.ZXOpenKey()->ZXRiyosyaID()->SetText(AClaim.ZXOpenKey()->ZXRiyosyaID()->Text());
    // The certificates in force in the service month the statement claims, not in the
    // claim month after it (a certificate renewed in between has other numbers).
    const TZXDate& month = *AClaim.TaisyoNentuki;
    if (!month.IsNull()) {
        view.CKijyunDateRange->FrDate()->SetDate(rtl::firstDayOfMonth(month.Date()));
        view.CKijyunDateRange->ToDate()->SetDate(rtl::lastDayOfMonth(month.Date()));
    }
    view.LoadFromDB();
    return true;
}

// First certificate with this payer code, or null. The code is trimmed before comparing, the
// stored ID is not. The object belongs to the view, so the caller must not delete it.
TZLIryoRiyosyaKouhi* TZLRyoyohiMeisaiRep::Certificate(const QString& AKouhiFutanCD) const
{
    const TZXList& list = *FIryoRiyosyaKouhiView->IryoRiyosyaKouhiList;
    for (int index = 0; index < list.Count(); ++index) {
        TZLIryoRiyosyaKouhi* certificate = FIryoRiyosyaKouhiView->Kouhi(index);
        if (certificate->KouhiFutanID->Text() == AKouhiFutanCD.trimmed())
            return certificate;
    }
    return nullptr;
}

void TZLRyoyohiMeisaiRep::PutKouhiNumbers(const QString& AKouhiFutanCD, int ARow, int APayerColumn,
                                          int AReceiverColumn)
{
    if (AKouhiFutanCD.isEmpty())
        return;
    const TZLIryoRiyosyaKouhi* certificate = Certificate(AKouhiFutanCD);
    if (!certificate)
        return;
    // Padding with zeros keeps the digits aligned to the right end of the boxes: a payer number
    // "1234567" is written as "01234567". A number longer than 8 or 7 characters is not cut and
    // would run on past its boxes.
    PutChars(ARow, APayerColumn, certificate->KohiFutansyaNum->Text().rightJustified(8, QLatin1Char('0')));
    PutChars(ARow, AReceiverColumn, certificate->KohiJyukyusyaNum->Text().rightJustified(7, QLatin1Char('0')));
}

// The caller decides through AMarks which marks a visit gets, so reports with different rules
// share the layout. Without a service month the boxes are hidden and the calendar stays blank.
void TZLRyoyohiMeisaiRep::WriteCalendar(const TZLRyoyohiSeikyuKanri& AClaim,
                                        const std::function<QStringList(const TZLHoumonDateInfo&)>& AMarks)
{
    office::TemplateSheet& sheet = Sheet();
    const auto boxName = [](int ANumber) { return QStringLiteral("Day1_%1").arg(ANumber); };
    // All boxes are hidden first because the days of the month show only those they use; otherwise
    // unused boxes of the template would remain visible before the first and after the last day.
    for (int number = 1; number <= kDayBoxes; ++number)
        sheet.setShapeVisible(boxName(number), false);
    if (AClaim.TaisyoNentuki->IsNull())
        return;
    const TDateTime first = rtl::firstDayOfMonth(AClaim.TaisyoNentuki->Date());
    const int weekday = rtl::dayOfWeek(first); // Sunday 1
    const int days = rtl::daysInMonth(first);
    for (int day = 1; day <= days; ++day) {
        // The weekday of the first shifts the numbering. April 2020 starts on a Wednesday (4), so
        // day 1 goes to Day1_4 and day 30 to Day1_33.
        const QString box = boxName(weekday + day - 1);
        sheet.setShapeText(box, QString::asprintf("%2d", day));
        sheet.setShapeVisible(box, true);
        const auto place = sheet.shapePlace(box);
        if (!place)
            continue;
        const TDateTime date = first + day - 1;
        for (int index = 0; index < AClaim.HoumonDateInfoList->Count(); ++index) {
            const TZLHoumonDateInfo& visit = *AClaim.HoumonDate(index);
            // The time of day is cut off before comparing, so a visit stored with a time still
            // falls on its day. Several visits on one day each add their marks.
            if (std::floor(visit.HoumonDate()) != date)
                continue;
            // Every mark of a day goes to the same offset, so the marks of a combined kind lie on
            // top of each other instead of side by side.
            for (const QString& mark : AMarks(visit))
                sheet.addTextBox(place->cell, place->leftOffset, place->topOffset - 4, 30, 22, mark, kMarkFont, 16);
        }
    }
}

// An empty cell address means that the row has no such column and skips it. Zero amounts, unit
// prices and day counts are blanked.
void TZLRyoyohiMeisaiRep::PutDetailRow(const TZLRyoyohiMeisai& ADetail, const QString& ATanka,
                                       const QString& ANissu, const QString& AKingaku, const QString& AKohi,
                                       bool ASeparately)
{
    if (!ATanka.isEmpty())
        PutAmount(ATanka, *ADetail.Tanka, true);
    if (!ANissu.isEmpty())
        PutAmount(ANissu, *ADetail.Nissu, true);
    if (!AKingaku.isEmpty())
        PutAmount(AKingaku, *ADetail.Kingaku, true);
    if (AKohi.isEmpty())
        return;
    // This test comes before ASeparately, so the cell is cleared even for separately claimed
    // expenses. With amounts 5000, 5000 and 0 the two public shares differ and "5,000" is written,
    // unless ASeparately leaves the cell alone.
    if (KohiLeftEmpty(ADetail))
        Put(AKohi, QString());
    else if (!ASeparately)
        Put(AKohi, AmountText(KohiSum(ADetail), false));
}

// Combines the first-day line and the follow-up line into one amount. A first line of 7000 for 1
// day and a follow-up line of 6000 print "13,000". Either pointer may be null; with both null
// nothing is written unless AAlways is set, which then prints "0".
void TZLRyoyohiMeisaiRep::PutManagementRow(const TZLRyoyohiMeisai* AFirst, bool AFirstIsAlternative,
                                           const TZLRyoyohiMeisai* AFollow, const ManagementCells& ACells,
                                           bool ASeparately, bool AAlways)
{
    qint64 amount = 0;
    bool allEqual = true;
    qint64 kohi = 0;
    if (AFirst) {
        const bool fromOneDay = valueOf(*AFirst->Nissu) >= 1;
        if (fromOneDay)
            PutAmount(ACells.firstTanka, *AFirst->Tanka, false);
        // A first line that is only an alternative adds its amount from one day on; a regular one
        // always adds it.
        if (!AFirstIsAlternative || fromOneDay)
            amount += valueOf(*AFirst->Kingaku);
        allEqual = allEqual && KohiLeftEmpty(*AFirst);
        kohi += KohiSum(*AFirst);
    }
    if (AFollow) {
        PutAmount(ACells.followTanka, *AFollow->Tanka, true);
        PutAmount(ACells.followNissu, *AFollow->Nissu, true);
        amount += valueOf(*AFollow->Kingaku);
        allEqual = allEqual && KohiLeftEmpty(*AFollow);
        kohi += KohiSum(*AFollow);
    }
    if (!AAlways && !AFirst && !AFollow)
        return;
    Put(ACells.kingaku, AmountText(amount, false));
    // Where all lines have both public shares equal to their amount, this row shows "0", while
    // PutDetailRow leaves the cell blank.
    if (!ASeparately)
        Put(ACells.kohi, allEqual ? QStringLiteral("0") : AmountText(kohi, false));
}

namespace {

// Exact comparison of the whole code; an unknown or empty code gives an empty label.
QString labelOf(const QString& ACode, std::initializer_list<std::pair<const char*, const char16_t*>> ATable)
{
    for (const auto& [code, label] : ATable)
        if (ACode == QLatin1String(code))
            return QString::fromUtf16(label);
    return QString();
}

} // namespace

QString TZLRyoyohiMeisaiRep::HokenSyurui1Label(const QString& ACode)
{
    return labelOf(ACode, {{"1", u"1 社保"}, {"2", u"1 国保"}, {"3", u"2 公費"}, {"4", u"3 後期"}, {"5", u"4 退職者"}});
}

QString TZLRyoyohiMeisaiRep::HokenSyurui2Label(const QString& ACode)
{
    return labelOf(ACode, {{"1", u"1 単独"}, {"2", u"2 2併"}, {"3", u"3 3併"}});
}

QString TZLRyoyohiMeisaiRep::HonninKazokuLabel(const QString& ACode)
{
    return labelOf(ACode, {{"1", u"2 本人"}, {"2", u"4 六歳"}, {"3", u"6 家族"}, {"4", u"8 高齢一"}, {"5", u"0 高齢７"}});
}

QString TZLRyoyohiMeisaiRep::SyokumuRiyuLabel(const QString& ACode)
{
    return labelOf(ACode, {{"1", u"1 職務上"}, {"2", u"2 下船後３月以内"}, {"3", u"3 通勤災害"}});
}

void TZLRyoyohiMeisaiRep::PutHeading(const TZLRyoyohiSeikyuKanri& AClaim)
{
    // The month of the key only decides between the blank form heading and a filled one. The month
    // printed is the service month, TaisyoNentuki.
    if (AClaim.ZXOpenKey()->ZXMonthDate()->IsNull()) {
        Put(QStringLiteral("M5"), QStringLiteral("平成　　　年　　　　月分"));
        return;
    }
    Put(QStringLiteral("M5"),
        EraDateText(QStringLiteral("gg  ee  \"年\"  m  \"月\""), *AClaim.TaisyoNentuki) + QStringLiteral("分"));
}

// Reads FRiyosya, which must hold the recipient beforehand. The cells for sex and birth date are
// passed in because they differ by template, while the name goes to E15. Without a birth date the
// era and date cells keep the template's content.
void TZLRyoyohiMeisaiRep::PutRecipient(const QString& ASex, const QString& AEra, const QString& AYear,
                                       const QString& AMonth, const QString& ADay)
{
    const TZXPersonName& name = *FRiyosya->PersonName();
    Put(QStringLiteral("E15"), name.Sei() + QStringLiteral(" ") + name.Mei());
    Put(ASex, FRiyosya->SeibetuCD()->Text() == QLatin1String("1") ? QStringLiteral("1 男") : QStringLiteral("2 女"));
    const TZXDate& birth = *FRiyosya->BirthDay();
    const QString era = EraLabel(birth);
    if (!era.isEmpty())
        Put(AEra, era);
    if (birth.IsNull() || birth.Date() == 0)
        return;
    Put(AYear, zx::formatDateTime(u"ee", birth.Date()));
    Put(AMonth, zx::formatDateTime(u"mm", birth.Date()));
    Put(ADay, zx::formatDateTime(u"dd", birth.Date()) + QStringLiteral("日生"));
}

QString TZLRyoyohiMeisaiRep::EraLabel(const TZXDate& ABirthDay)
{
    if (ABirthDay.IsNull() || ABirthDay.Date() == 0)
        return QString();
    const rtl::JapaneseEra* era = rtl::eraOf(rtl::toQDate(ABirthDay.Date()));
    if (!era)
        return QString();
    static const std::pair<const char16_t*, const char16_t*> labels[] = {
        {u"明治", u"1 明"}, {u"大正", u"2 大"}, {u"昭和", u"3 昭"}, {u"平成", u"4 平"}};
    for (const auto& [name, label] : labels)
        if (era->name == QString::fromUtf16(name))
            return QString::fromUtf16(label);
    // Eras outside the table share the number 5 and show their first character, so 令和 becomes "5
    // 令".
    return QStringLiteral("5 ") + era->name.left(1);
}
