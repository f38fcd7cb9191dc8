/*
 * Fills the summary sheets that go on top of a month's care-cost claim forms, in a Fukuoka, an
 * Aichi and a Nagasaki layout. Each WriteData casts its argument to the claim form set, writes the
 * station heading and then the figures per insurer or per form into fixed cells of the open
 * template sheet. Fukuoka and Aichi first join forms of the same kind and insurer through merge,
 * while Nagasaki counts the forms as they stand. SeikyuKanriView, and for Aichi also SeikyuDate,
 * must be set before WriteData runs; without the view, the figures taken from the claim list are
 * skipped or stay zero.
 */
#include "modules/nursing/claims/ZLRyoyohiSokatuhyoExcelRep.h"

#include "modules/nursing/claims/ClaimFormText.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

#include <vector>

using namespace nursingclaims;

namespace {

// Suffix and blank heading shared by the Fukuoka and Aichi sheets; Nagasaki passes shorter texts
// of its own.
const QString kSheetSuffix = QStringLiteral("分　訪問看護療養費総括票");
const QString kSheetBlank = QStringLiteral("平成　　年　月分　訪問看護療養費総括票");

// A form model of the merged list: the first model of its kind and insurer with the
// lines of every model of them.
struct Merged {
    // Points into the form set, as do the lines, so a Merged must not outlive the set it was built
    // from.
    const TZLRyoyohiSeikyusyoYoshiki* form;
    std::vector<const TZLRyoyohiSeikyusyoMeisai*> lines;
};

int kindOf(const TZLRyoyohiSeikyusyoYoshiki& AForm)
{
    return int(ValueOf(*AForm.YoshikiNo));
}

// Entries keep the order in which their kind and insurer first appear in the set, and that order
// decides the printed rows. Kind is part of the key: forms 2 and 3 of one insurer stay two
// entries. For example, form 2 of insurer A, form 3 of A and another form 2 of A give two entries,
// the first with the lines of both form 2 models.
std::vector<Merged> merge(const TZLRyoyohiSeikyusyo& ASet, bool AWithForm1)
{
    std::vector<Merged> merged;
    for (int index = 0; index < ASet.RyoyohiSeikyusyoYoshikiList->Count(); ++index) {
        const TZLRyoyohiSeikyusyoYoshiki& form = *ASet.Yoshiki(index);
        if (!AWithForm1 && kindOf(form) == 1)
            continue;
        // Looked up afresh for each form, because push_back may move the entries and leave an
        // older pointer dangling.
        Merged* into = nullptr;
        for (Merged& m : merged)
            if (kindOf(*m.form) == kindOf(form) && m.form->HokensyaNo->Text() == form.HokensyaNo->Text())
                into = &m;
        if (!into) {
            merged.push_back({&form, {}});
            into = &merged.back();
        }
        for (int line = 0; line < form.RyoyohiSeikyusyoMeisaiList->Count(); ++line)
            into->lines.push_back(form.Meisai(line));
    }
    return merged;
}

// Lines with any other division count as public-expense lines; in the Aichi sheet their Kingaku2
// is added to the public-expense amount instead of the share.
bool isInsurance(const TZLRyoyohiSeikyusyoMeisai& ALine)
{
    return ValueOf(*ALine.HknKhiKbn) == 1;
}

bool inCategories(const TZLRyoyohiSeikyusyoMeisai& ALine, std::initializer_list<int> AKubun)
{
    for (int kubun : AKubun)
        if (ValueOf(*ALine.Kubun) == kubun)
            return true;
    return false;
}

void put(office::TemplateSheet& ASheet, const QString& ACell, const QString& AText)
{
    ASheet.setText(ACell, AText);
}

// Joins column and row into a cell name: "AS" and 7 give "AS7".
void put(office::TemplateSheet& ASheet, const char* AColumn, int ARow, const QString& AText)
{
    ASheet.setText(QString::fromLatin1(AColumn) + QString::number(ARow), AText);
}

TZXList& claimsOf(TZLRyoyohiSeikyuKanriView& AView)
{
    return *AView.RyoyohiSeikyuKanriList;
}

// Counts the certificates of the prefecture's national-health claims of the view: the
// programmes claimed separately apart from the ordinary ones.
void countCertificates(TZLRyoyohiSeikyuKanriView& AView, const TZXDate& AMonth, const QString& APrefecture,
                       qint64& AOrdinary, qint64& ASeparate)
{
    // The programme list is loaded for the given month, so a code is judged by the programmes of
    // that month. If loading fails, both counters keep the values the caller gave them.
    TZLIryoKouhiListView programmes;
    programmes.CSiteiTuki->Assign(&AMonth);
    if (!programmes.LoadFromDB())
        return;
    for (int index = 0; index < claimsOf(AView).Count(); ++index) {
        const TZLRyoyohiSeikyuKanri& claim = *AView.Seikyu(index);
        const QString kind = claim.HokenSyurui1->Text();
        // Claims with result 1 are left out, as in the other loops over the claim list. Kinds 2
        // and 5 are the same pair that the Nagasaki sheet counts as national health.
        if (ValueOf(*claim.SeikyuKekka) == 1 || (kind != QLatin1String("2") && kind != QLatin1String("5")) ||
            claim.Todofuken->Text() != APrefecture)
            continue;
        // Both codes of a claim are counted on their own, so one claim can add two certificates,
        // even one to each counter. A code not found in the programme list adds nothing.
        for (const TZXText* code : {claim.KohiFutanCD1, claim.KohiFutanCD2}) {
            if (code->Text().isEmpty())
                continue;
            if (const TZLIryoKouhiM* programme = programmes.FindKouhiFutanID(code->Text()))
                ++(programme->RyoyohiSeikyusakiKbn->Value() ? ASeparate : AOrdinary);
        }
    }
}

const TZLRyoyohiSeikyusyo* setOf(TObject* AData)
{
    return zx::zx_cast<TZLRyoyohiSeikyusyo>(AData);
}

} // namespace

// --- Fukuoka ------------------------------------------------------------------------------

TZLRyoyohiSokatuhyoExcelRep::TZLRyoyohiSokatuhyoExcelRep()
    : Jigyosyo(std::make_unique<TZBJigyosyoM>()), SeikyuDate(std::make_unique<TZXDate>())
{
}

TZLRyoyohiSokatuhyoExcelRep::~TZLRyoyohiSokatuhyoExcelRep() = default;

// Prefectures without a summary sheet give a null string, which callers have to take as no
// template.
QString TZLRyoyohiSokatuhyoExcelRep::TemplateName(int ATodofukenNum)
{
    switch (ATodofukenNum) {
    case 23:
        return QStringLiteral("訪問看護療養費総括票_愛知.zxt");
    case 40:
        return QStringLiteral("訪問看護療養費総括票_福岡.zxt");
    case 42:
        return QStringLiteral("訪問看護療養費総括表_長崎.zxt");
    default:
        return QString();
    }
}

void TZLRyoyohiSokatuhyoExcelRep::WriteData(TObject* AData)
{
    const TZLRyoyohiSeikyusyo* set = setOf(AData);
    if (!set || !WorkSheet())
        return;
    office::TemplateSheet& sheet = *WorkSheet();
    // Form 1 is kept here only so that it can supply the station heading, even when the set holds
    // nothing else; the row loop below gives it no row.
    const std::vector<Merged> merged = merge(*set, true);
    if (!merged.empty()) {
        const TZLRyoyohiSeikyusyoYoshiki& first = *merged.front().form;
        put(sheet, QStringLiteral("B1"),
            PreviousMonthHeading(*set->ZXOpenKey()->ZXMonthDate(), kNarrowMonthPattern, kSheetSuffix, kSheetBlank));
        // Builds one multi-line cell. Line breaks are added only after text, so a missing postal
        // code leaves no blank line at the top; with neither postal code nor address, the cell
        // starts directly with the indented telephone number.
        QString office;
        if (!first.JigyosyoYubin->Text().isEmpty())
            office = QStringLiteral("〒") + first.JigyosyoYubin->Text();
        if (!office.isEmpty())
            office += QStringLiteral("\r\n");
        office += first.JigyosyoAddr->Text();
        if (!office.isEmpty())
            office += QStringLiteral("\r\n");
        if (!first.JigyosyoTel->Text().isEmpty())
            office += QString(18, QLatin1Char(' ')) + QStringLiteral("TEL ") + first.JigyosyoTel->Text();
        put(sheet, QStringLiteral("J3"), office);
        put(sheet, QStringLiteral("AH3"), first.JigyosyoName->Text());
        put(sheet, QStringLiteral("AH4"), first.JigyosyaName->Text());
        put(sheet, QStringLiteral("AY3"), StationCode(first.StationCd->Text()));
    }

    // National health insurers down the left, late-stage ones down the right, twelve each.
    constexpr int kRows = 12;
    int j = 0;
    int k = 0;
    // Each insurer takes two sheet rows: counter 0 is row 7, counter 1 row 9, and counter 11, the
    // last slot, row 29. The left and right halves advance separately through j and k.
    const auto rowOf = [](int ACounter) { return 2 * ACounter + 7; };
    for (const Merged& m : merged) {
        const int kind = kindOf(*m.form);
        const QString number = m.form->HokensyaNo->Text();
        if (kind == 3) {
            qint64 count = 0, amount = 0;
            for (const auto* line : m.lines)
                if (isInsurance(*line)) {
                    count += ValueOf(*line->Kensu);
                    amount += ValueOf(*line->Kingaku1);
                }
            const int row = rowOf(k);
            // Padding to eight digits puts the prefecture at positions 3 and 4 whether or not the
            // leading digits are present: "39401234" and "401234" both print "40".
            put(sheet, "AS", row, number.rightJustified(8, QLatin1Char('0')).mid(2, 2));
            put(sheet, "AZ", row, MoneyText(count));
            put(sheet, "BC", row, MoneyText(amount));
            ++k;
        } else if (kind == 2) {
            const int row = rowOf(j);
            put(sheet, "E", row, number.mid(2));
            // Sums the insurance lines of the given categories into one pair of columns. The two
            // calls use separate categories, so no line is counted twice, and a line in neither
            // group is not printed. A pair without figures leaves the template cells untouched.
            const auto sums = [&](std::initializer_list<int> AKubun, const char* ACount, const char* AAmount) {
                qint64 count = 0, amount = 0;
                for (const auto* line : m.lines)
                    if (isInsurance(*line) && inCategories(*line, AKubun)) {
                        count += ValueOf(*line->Kensu);
                        amount += ValueOf(*line->Kingaku1);
                    }
                if (count > 0 || amount > 0) {
                    put(sheet, ACount, row, MoneyText(count));
                    put(sheet, AAmount, row, MoneyText(amount));
                }
            };
            sums({10, 20, 30, 40}, "L", "O");
            sums({50, 60, 70}, "W", "Z");
            ++j;
        }
        if (j >= kRows || k >= kRows)
            break;
    }

    if (SeikyuKanriView) {
        qint64 count = 0, amount = 0;
        for (int index = 0; index < claimsOf(*SeikyuKanriView).Count(); ++index) {
            TZLRyoyohiSeikyuKanri& claim = *SeikyuKanriView->Seikyu(index);
            if (ValueOf(*claim.SeikyuKekka) == 1 || !claim.IsKohiSeikyusaki())
                continue;
            // A claim counts once even when both of its public programmes are billed, while the
            // amounts of both are added: 3000 and 2000 on one claim give count 1 and amount 5000.
            ++count;
            if (claim.IsKohi1Seikyusaki())
                amount += ValueOf(*claim.GokeiKohiSeikyuKingaku1);
            if (claim.IsKohi2Seikyusaki())
                amount += ValueOf(*claim.GokeiKohiSeikyuKingaku2);
        }
        if (count != 0 || amount != 0) {
            sheet.setNumber(QStringLiteral("AZ34"), double(count));
            sheet.setNumber(QStringLiteral("BE34"), double(amount));
        }
    }
    sheet.selectCell(office::CellAddress{0, 0});
}

// --- Aichi --------------------------------------------------------------------------------

TZLRyoyohiSokatuhyoExcelRep_Aichi::TZLRyoyohiSokatuhyoExcelRep_Aichi()
    : Jigyosyo(std::make_unique<TZBJigyosyoM>()), SeikyuDate(std::make_unique<TZXDate>())
{
}

TZLRyoyohiSokatuhyoExcelRep_Aichi::~TZLRyoyohiSokatuhyoExcelRep_Aichi() = default;

void TZLRyoyohiSokatuhyoExcelRep_Aichi::WriteData(TObject* AData)
{
    const TZLRyoyohiSeikyusyo* set = setOf(AData);
    if (!set || !WorkSheet())
        return;
    office::TemplateSheet& sheet = *WorkSheet();
    // Without form 1 a set holding only such forms yields no entries, and then neither the heading
    // nor any insurer row is written.
    const std::vector<Merged> merged = merge(*set, false);
    // One row is printed per insurer number, so the form 2 and form 3 entries of an insurer share
    // a row: form 2 fills E to J, form 3 fills K, L and N.
    QStringList numbers;
    for (const Merged& m : merged)
        if (!numbers.contains(m.form->HokensyaNo->Text()))
            numbers << m.form->HokensyaNo->Text();
    if (!merged.empty()) {
        const QString heading =
            PreviousMonthHeading(*set->ZXOpenKey()->ZXMonthDate(), kNarrowMonthPattern, kSheetSuffix, kSheetBlank);
        put(sheet, QStringLiteral("B3"), heading);
        put(sheet, QStringLiteral("C27"), heading);
        const TZLRyoyohiSeikyusyoYoshiki& first = *merged.front().form;
        put(sheet, QStringLiteral("M30"), first.JigyosyoAddr->Text());
        put(sheet, QStringLiteral("M31"), first.JigyosyoName->Text());
        put(sheet, QStringLiteral("M32"), first.JigyosyaName->Text());
        put(sheet, QStringLiteral("L28"), StationCode(first.StationCd->Text()));
        put(sheet, QStringLiteral("C30"), DateOrBlank(*SeikyuDate, kDatePattern, QStringLiteral("平成　　年　　月　　日")));
    }

    // Public-expense count of the form 3 lines only. Those of form 2 are not added, since national
    // health certificates reach the same total from the claim list through countCertificates.
    qint64 sheetKouhi = 0;
    int row = 7;
    for (const QString& number : numbers) {
        qint64 rowKouhiCount = 0, rowKouhiAmount = 0;
        for (const Merged& m : merged) {
            if (m.form->HokensyaNo->Text() != number)
                continue;
            const int kind = kindOf(*m.form);
            // The model's sums of the lines of the categories; public-expense lines go to
            // the row (and, for form 3, to the sheet's total).
            const auto sum = [&](bool AAll, std::initializer_list<int> AKubun, bool AToSheet, qint64& ACount,
                                 qint64& AAmount, qint64& AShare) {
                // Resets the results on each call so the same three variables can serve both
                // category groups. The row totals are not reset, as they collect over all calls
                // for the insurer.
                ACount = AAmount = AShare = 0;
                for (const auto* line : m.lines) {
                    if (!AAll && !inCategories(*line, AKubun))
                        continue;
                    // Example for form 3: an insurance line with count 2, amount 50000 and share
                    // 5000 plus a public-expense line with count 1 and Kingaku2 3000 print 2,
                    // 50000 and 5000 in K, L and N, 1 and 3000 in O and P, and raise the sheet
                    // total by 1.
                    if (!isInsurance(*line)) {
                        rowKouhiCount += ValueOf(*line->Kensu);
                        rowKouhiAmount += ValueOf(*line->Kingaku2);
                        if (AToSheet)
                            sheetKouhi += ValueOf(*line->Kensu);
                        continue;
                    }
                    ACount += ValueOf(*line->Kensu);
                    AAmount += ValueOf(*line->Kingaku1);
                    AShare += ValueOf(*line->Kingaku2);
                }
            };
            qint64 count = 0, amount = 0, share = 0;
            if (kind == 3) {
                put(sheet, "A", row, m.form->HokensyaName->Text() + QStringLiteral(" ") + number);
                sum(true, {}, true, count, amount, share);
                put(sheet, "K", row, MoneyText(count));
                put(sheet, "L", row, MoneyText(amount));
                put(sheet, "N", row, MoneyText(share));
            } else if (kind == 2) {
                put(sheet, "A", row, m.form->HokensyaName->Text() + QStringLiteral(" ") + number.mid(2));
                const auto write = [&](const char* ACount, const char* AAmount, const char* AShare) {
                    if (count >= 1 || amount >= 1 || share >= 1) {
                        put(sheet, ACount, row, MoneyText(count));
                        put(sheet, AAmount, row, MoneyText(amount));
                        put(sheet, AShare, row, MoneyText(share));
                    }
                };
                // The two category groups must not overlap, otherwise a public-expense line would
                // enter the row totals twice.
                sum(false, {10, 20, 30, 40}, false, count, amount, share);
                write("E", "F", "G");
                sum(false, {50, 60, 70}, false, count, amount, share);
                write("H", "I", "J");
            }
        }
        if (rowKouhiCount >= 1)
            put(sheet, "O", row, MoneyText(rowKouhiCount));
        if (rowKouhiAmount >= 1)
            put(sheet, "P", row, MoneyText(rowKouhiAmount));
        ++row;
    }

    qint64 ordinary = 0, separate = 0;
    if (SeikyuKanriView) {
        TZXDate before;
        const TZXDate& month = *set->ZXOpenKey()->ZXMonthDate();
        // Goes to the first of the month before stepping back, so the day never matters: 31 March
        // becomes 1 March, then 1 February. A null month leaves the date null.
        if (!month.IsNull())
            before.SetDate(rtl::incMonth(rtl::firstDayOfMonth(month.Date()), -1));
        countCertificates(*SeikyuKanriView, before, QStringLiteral("23"), ordinary, separate);
    }
    // Joins the form 3 lines with the ordinary certificates of the claim list; the separately
    // claimed ones have their own cell, L44.
    if (sheetKouhi >= 1 || ordinary >= 1)
        put(sheet, QStringLiteral("J44"), MoneyText(sheetKouhi + ordinary));
    if (separate >= 1)
        put(sheet, QStringLiteral("L44"), MoneyText(separate));
    sheet.selectCell(office::CellAddress{0, 0});
}

// --- Nagasaki -----------------------------------------------------------------------------

void TZLRyoyohiSokatuhyoExcelRep_Nagasaki::WriteData(TObject* AData)
{
    const TZLRyoyohiSeikyusyo* set = setOf(AData);
    if (!set || !WorkSheet())
        return;
    office::TemplateSheet& sheet = *WorkSheet();
    put(sheet, QStringLiteral("B2"), PreviousMonthHeading(*set->ZXOpenKey()->ZXMonthDate(), kNarrowMonthPattern,
                                                          QStringLiteral("分"), QStringLiteral("平成　　年　月分")));
    const TZXList& forms = *set->RyoyohiSeikyusyoYoshikiList;
    if (forms.Count() > 0) {
        const TZLRyoyohiSeikyusyoYoshiki& first = *set->Yoshiki(0);
        const QString station = StationCode(first.StationCd->Text());
        const char* cells[] = {"W6", "X6", "Z6", "AA6", "AB6", "AC6", "AD6"};
        // One character per cell; a shorter station code leaves the remaining cells as they are in
        // the template, and characters after the seventh are dropped.
        for (int index = 0; index < 7 && index < station.size(); ++index)
            put(sheet, QString::fromLatin1(cells[index]), QString(station.at(index)));
        put(sheet, QStringLiteral("K8"), first.JigyosyoName->Text());
    }
    // Counts form models, not insurers: two models of the same insurer add two here, unlike in the
    // merged sheets.
    qint64 in2 = 0, out2 = 0, in3 = 0, out3 = 0;
    for (int index = 0; index < forms.Count(); ++index) {
        const TZLRyoyohiSeikyusyoYoshiki& form = *set->Yoshiki(index);
        // Reads the third and fourth digits, so "39420001" gives 42 and counts as inside the
        // prefecture. An empty number converts to 0 and counts as outside.
        const bool inPrefecture = form.HokensyaNo->Text().mid(2, 2).toInt() == 42;
        if (kindOf(form) == 2)
            ++(inPrefecture ? in2 : out2);
        else if (kindOf(form) == 3)
            ++(inPrefecture ? in3 : out3);
    }
    put(sheet, QStringLiteral("D17"), MoneyText(in2));
    put(sheet, QStringLiteral("D20"), MoneyText(out2));
    put(sheet, QStringLiteral("L17"), MoneyText(in3));
    put(sheet, QStringLiteral("L20"), MoneyText(out3));
    // Both totals are written even without a claim list, then from zero counts.
    qint64 national = 0, late = 0;
    if (SeikyuKanriView) {
        for (int index = 0; index < claimsOf(*SeikyuKanriView).Count(); ++index) {
            const TZLRyoyohiSeikyuKanri& claim = *SeikyuKanriView->Seikyu(index);
            if (ValueOf(*claim.SeikyuKekka) == 1)
                continue;
            const QString kind = claim.HokenSyurui1->Text();
            if (kind == QLatin1String("2") || kind == QLatin1String("5"))
                ++national;
            else if (kind == QLatin1String("4"))
                ++late;
        }
    }
    put(sheet, QStringLiteral("Z15"), MoneyText(national));
    put(sheet, QStringLiteral("Z18"), MoneyText(late));
    sheet.selectCell(office::CellAddress{0, 0});
}
