/*
 * Gathers the claims of a month into claim forms, each holding lines with the number of cases,
 * days and amounts. MakeSeikyusyo turns statements into forms 1 to 3 and MakeKouhiSeikyusyo into
 * form 9, both in the same pattern: find or add the form, find or add the line, add the
 * statement's counts to it. Both add to the same form list and neither empties it first, so a
 * second run over the same statements counts them twice. The insurer list is loaded once in the
 * constructor, while the public-expense master is read again for each reference date. SortYoshiki
 * orders the finished forms and has to be called separately.
 */
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/common/ZLIryoHokensya.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include "platform/rtl/DateTime.h"

#include <array>

ZX_REGISTER_CLASS(TZLRyoyohiSeikyusyoMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyusyoYoshiki, TZXBasic)
ZX_REGISTER_CLASS(TZLRyoyohiSeikyusyo, TZXBasic)

namespace {

// Narrows the organisation search in AddYoshiki to this resource code.
constexpr int kNursingResource = 4910;

// Pads with zeros on the left, so the six-digit "130012" becomes "00130012". A longer number is
// not cut, and an empty one becomes eight zeros, so the result is never empty.
QString eightDigits(const QString& ANumber)
{
    return ANumber.rightJustified(8, QLatin1Char('0'));
}

// Adds the value to the total; an empty value adds nothing.
void addTo(TZXNumber& ATotal, const TZXNumber& AValue)
{
    if (AValue.IsNull())
        return;
    // An empty total starts from 0 only when there is a value to add. A total whose statements all
    // had empty values therefore stays empty and does not turn into 0.
    ATotal.SetNumber((ATotal.IsNull() ? 0 : ATotal.Number()) + AValue.Number());
}

void countOn(TZXNumber& ACount)
{
    ACount.SetNumber((ACount.IsNull() ? 0 : ACount.Number()) + 1);
}

// What public expense n of a statement adds to a line: days, claimed and burden amount.
struct Counts {
    // References into the statement's own fields, not copies: the statement has to outlive the
    // Counts, and emptiness is still visible to addTo.
    const TZXNumber& Nissu;
    const TZXNumber& Kingaku1;
    const TZXNumber& Kingaku2;
};

Counts hokenCounts(const TZLRyoyohiSeikyuKanri& S)
{
    return {*S.JituNissu_Hoken, *S.GokeiHokenSeikyuKingaku, *S.GokeiHokenFutanKingaku};
}

// Any AN other than 1 reads the fields of the second public expense.
Counts kohiCounts(int AN, const TZLRyoyohiSeikyuKanri& S)
{
    if (AN == 1)
        return {*S.JituNissu_Kohi1, *S.GokeiKohiSeikyuKingaku1, *S.Gokei_Kohi1FutanKingaku};
    return {*S.JituNissu_Kohi2, *S.GokeiKohiSeikyuKingaku2, *S.Gokei_Kohi2FutanKingaku};
}

// Counts one case even when the days and amounts are empty, so call it once per statement and
// line.
void takeCounts(TZLRyoyohiSeikyusyoMeisai& ALine, const Counts& ACounts)
{
    countOn(*ALine.Kensu);
    addTo(*ALine.Nissu, ACounts.Nissu);
    addTo(*ALine.Kingaku1, ACounts.Kingaku1);
    addTo(*ALine.Kingaku2, ACounts.Kingaku2);
}

// The same for the K2 fields, which hold the second public expense on a line that carries two.
void takeSecondCounts(TZLRyoyohiSeikyusyoMeisai& ALine, const Counts& ACounts)
{
    countOn(*ALine.K2Kensu);
    addTo(*ALine.K2Nissu, ACounts.Nissu);
    addTo(*ALine.K2Kingaku1, ACounts.Kingaku1);
    addTo(*ALine.K2Kingaku2, ACounts.Kingaku2);
}

// The occupational reason splits the lines of seafarers' and mutual-aid insurers
// without public expense only.
QString reasonKey(int AKubun, const QString& AHobetuNo, const QString& ASyokumuRiyu)
{
    // Example: in row 11 with "02", reasons "1" and "2" give two keys and so two lines; in row 11
    // with "01", or in row 10, both give the empty key and share one line.
    const bool split = (AKubun == 11 || AKubun == 21 || AKubun == 31)
                       && (AHobetuNo == QLatin1String("02") || AHobetuNo == QLatin1String("31"));
    return split ? ASyokumuRiyu : QString();
}

// The public-expense master loaded for the reference date, its month check as created.
std::unique_ptr<TZLIryoKouhiListView> kouhiMaster(TDateTime ASiteiTuki)
{
    // Reads the database on every call. The caller owns the result and keeps it in a local for as
    // long as it uses the entries found in it.
    auto master = std::make_unique<TZLIryoKouhiListView>();
    master->CSiteiTuki->SetDate(ASiteiTuki);
    master->LoadFromDB();
    return master;
}

TDateTime lastDayOf(const TZXDate& AMonth)
{
    // An empty month gives 0 as the reference date.
    return AMonth.IsNull() ? 0 : rtl::lastDayOfMonth(AMonth.Date());
}

int integerOr(const QString& AText, int AOtherwise)
{
    bool numeric = false;
    const int value = AText.toInt(&numeric);
    return numeric ? value : AOtherwise;
}

} // namespace

// ---- line -------------------------------------------------------------------------------

TZLRyoyohiSeikyusyoMeisai::TZLRyoyohiSeikyusyoMeisai(TObject* AOwner) : TZXBasic(AOwner) {}

// ---- form -------------------------------------------------------------------------------

TZLRyoyohiSeikyusyoYoshiki::TZLRyoyohiSeikyusyoYoshiki(TObject* AOwner) : TZXBasic(AOwner) {}

// Row of a line on the form, for part 1 (insurance) or 2 (public expense). In part 2 only
// HokenSyurui1 "3" looks further, at HokenSyurui2; everything else is row 10. In part 1 the row
// comes from HokenSyurui1 and HonninKazokuKbn, and 0 means the combination has no row of its own.
int TZLRyoyohiSeikyusyoYoshiki::GetKubun(int APart, const TZLRyoyohiSeikyuKanri& AStatement)
{
    const QString kind1 = AStatement.HokenSyurui1->Text();
    const QString kind2 = AStatement.HokenSyurui2->Text();
    if (APart == 2) {
        if (kind1 == QLatin1String("3"))
            return kind2 == QLatin1String("2") || kind2 == QLatin1String("3") ? 20 : 30;
        return 10;
    }
    const QString person = AStatement.HonninKazokuKbn->Text();
    if (kind1 == QLatin1String("1")) {
        // The tens digit comes from the person code, and one is added when HokenSyurui2 is "1".
        // Person "1" gives 31 with HokenSyurui2 "1" and 30 otherwise. MakeSeikyusyo relies on this
        // last digit to tell the two groups apart, and reasonKey names rows 11, 21 and 31.
        static const std::array<std::pair<const char*, int>, 5> rows{
            {{"4", 10}, {"5", 20}, {"1", 30}, {"3", 40}, {"2", 50}}};
        for (const auto& [code, row] : rows)
            if (person == QLatin1String(code))
                return kind2 == QLatin1String("1") ? row + 1 : row;
        return 0;
    }
    if (kind1 == QLatin1String("2")) {
        if (person == QLatin1String("4"))
            return 10;
        if (person == QLatin1String("5"))
            return 20;
        if (person == QLatin1String("1") || person == QLatin1String("3"))
            return 30;
        return person == QLatin1String("2") ? 40 : 0;
    }
    if (kind1 == QLatin1String("5"))
        return person == QLatin1String("3") ? 60 : person == QLatin1String("2") ? 70 : 50;
    if (kind1 == QLatin1String("4"))
        return person == QLatin1String("5") ? 20 : 10;
    return 0;
}

// Splits an insurer number padded to eight digits: two digits of law number, two of prefecture,
// then the rest. An unknown item name gives an empty text.
QString TZLRyoyohiSeikyusyoYoshiki::GetHokensyaNoItem(const QString& AItem, const QString& AHokensyaNo)
{
    const QString number = eightDigits(AHokensyaNo);
    if (AItem == QLatin1String("HobetuNo")) {
        const QString law = number.left(2);
        if (law == QLatin1String("02") || law == QLatin1String("03") || law == QLatin1String("04")
            || law == QLatin1String("06"))
            return law;
        // The related law numbers are folded into one: 31 to 34 become "31", 63 and 72 to 75
        // become "63", and whatever is left becomes "01". A six-digit number such as "130012" pads
        // to "00130012", so its law digits "00" give "01" and its prefecture is "13".
        const int code = integerOr(law, -1);
        if (code >= 31 && code <= 34)
            return QStringLiteral("31");
        if (code == 63 || (code >= 72 && code <= 75))
            return QStringLiteral("63");
        return QStringLiteral("01");
    }
    if (AItem == QLatin1String("Todofuken"))
        return number.mid(2, 2);
    return QString();
}

TZLRyoyohiSeikyusyoMeisai* TZLRyoyohiSeikyusyoYoshiki::Meisai(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(RyoyohiSeikyusyoMeisaiList->Items(AIndex));
}

TZLRyoyohiSeikyusyoMeisai* TZLRyoyohiSeikyusyoYoshiki::AddMeisai()
{
    return zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(RyoyohiSeikyusyoMeisaiList->ZXAdd());
}

// Finds the line a statement's counts belong on. Part 1 compares the insurer's law number and,
// where reasonKey splits, the occupational reason; part 2 compares the public expense's law number
// and ignores the reason.
TZLRyoyohiSeikyusyoMeisai* TZLRyoyohiSeikyusyoYoshiki::FindYoshikiMeisai(int APart, int AKubun,
                                                                       const QString& AHobetuNo,
                                                                       const QString& ASyokumuRiyu) const
{
    for (int index = 0; index < RyoyohiSeikyusyoMeisaiList->Count(); ++index) {
        TZLRyoyohiSeikyusyoMeisai* line = Meisai(index);
        if (line->Kubun->IsNull() || line->Kubun->Number() != AKubun)
            continue;
        // An insurance line and a public-expense line never take each other's counts,
        // though a public expense the master lacks has no 法別番号 either.
        if (line->HknKhiKbn->IsNull() || line->HknKhiKbn->Number() != APart)
            continue;
        // Both sides go through reasonKey, because a line stores the reason of its first statement
        // even where the reason does not split. Comparing the stored texts directly would open
        // extra lines.
        if (APart == 1) {
            if (line->HobetuNo->Text() == AHobetuNo
                && reasonKey(AKubun, line->HobetuNo->Text(), line->SyokumuRiyu->Text())
                       == reasonKey(AKubun, AHobetuNo, ASyokumuRiyu))
                return line;
        } else if (line->KouhiHoubetu->Text() == AHobetuNo) {
            return line;
        }
    }
    return nullptr;
}

// Looks at the row only, so insurers of different law numbers share the line. It keeps the
// HobetuNo of the statement that opened it.
TZLRyoyohiSeikyusyoMeisai* TZLRyoyohiSeikyusyoYoshiki::FindHeiyoMeisai(int AKubun) const
{
    for (int index = 0; index < RyoyohiSeikyusyoMeisaiList->Count(); ++index) {
        TZLRyoyohiSeikyusyoMeisai* line = Meisai(index);
        if (line->HknKhiKbn->Text() == QLatin1String("1") && line->Kubun->Text() == QString::number(AKubun))
            return line;
    }
    return nullptr;
}

// The pair is ordered: the same two law numbers the other way round are another line. Row 20 is
// fixed here because the caller takes this path only for HokenSyurui1 "3" with HokenSyurui2 "2",
// for which GetKubun gives 20.
TZLRyoyohiSeikyusyoMeisai* TZLRyoyohiSeikyusyoYoshiki::FindKouhiHeiyoMeisai(const QString& AHoubetu1,
                                                                          const QString& AHoubetu2) const
{
    for (int index = 0; index < RyoyohiSeikyusyoMeisaiList->Count(); ++index) {
        TZLRyoyohiSeikyusyoMeisai* line = Meisai(index);
        if (line->HknKhiKbn->Text() == QLatin1String("2") && line->Kubun->Text() == QLatin1String("20")
            && line->KouhiHoubetu->Text() == AHoubetu1 && line->K2KouhiHoubetu->Text() == AHoubetu2)
            return line;
    }
    return nullptr;
}

// On form 9 the Kubun of a line holds the benefit ratio instead of a row number, so 7 here means
// the ratio 7.
TZLRyoyohiSeikyusyoMeisai* TZLRyoyohiSeikyusyoYoshiki::FindKyufuWariaiMeisai(int AKyufuWariai,
                                                                           const QString& AHobetuNo) const
{
    for (int index = 0; index < RyoyohiSeikyusyoMeisaiList->Count(); ++index) {
        TZLRyoyohiSeikyusyoMeisai* line = Meisai(index);
        if (line->Kubun->Text() == QString::number(AKyufuWariai) && line->HobetuNo->Text() == AHobetuNo)
            return line;
    }
    return nullptr;
}

// Adds public expense AN (1 or 2) of the statement to its own line and returns the payer number if
// the master has no entry for it, otherwise an empty list. The caller checks first that the payer
// number is not empty, since an empty one would be reported as missing too.
QStringList TZLRyoyohiSeikyusyoYoshiki::AddKouhiMeisai(int AN, const TZLRyoyohiSeikyuKanri& AStatement)
{
    const int row = GetKubun(2, AStatement);
    const QString payer = (AN == 1 ? AStatement.KohiFutanCD1 : AStatement.KohiFutanCD2)->Text();
    const auto master = kouhiMaster(lastDayOf(*AStatement.TaisyoNentuki));
    const TZLIryoKouhiM* entry = master->FindKouhiFutanID(payer);
    // Without an entry the law number is empty, so all unknown payers of the same row meet on one
    // line. That line keeps the payer number of the first of them and has no name.
    const QString houbetu = entry ? entry->HoubetuNo->Text() : QString();
    const Counts counts = kohiCounts(AN, AStatement);
    const QStringList missing = entry ? QStringList() : QStringList{payer};
    if (TZLRyoyohiSeikyusyoMeisai* line = FindYoshikiMeisai(2, row, houbetu, QString())) {
        takeCounts(*line, counts);
        return missing;
    }
    TZLRyoyohiSeikyusyoMeisai& line = *AddMeisai();
    line.HknKhiKbn->SetNumber(2);
    line.Kubun->SetNumber(row);
    line.KouhiFutanId->SetText(payer);
    if (entry) {
        line.KouhiHoubetu->Assign(entry->HoubetuNo);
        line.KouhiName->SetText(entry->KouhiRyakuName->Text());
    }
    takeCounts(line, counts);
    return missing;
}

// Adds both public expenses of a statement to one line, the first in the plain fields and the
// second in the K2 fields. Returns the payer numbers not found in the master, at most two.
QStringList TZLRyoyohiSeikyusyoYoshiki::AddKouhiHeiyoMeisai(const TZLRyoyohiSeikyuKanri& AStatement)
{
    const int row = GetKubun(2, AStatement);
    const auto firstMaster = kouhiMaster(lastDayOf(*AStatement.TaisyoNentuki));
    const auto secondMaster =
        kouhiMaster(AStatement.KohiStartDate2->IsNull() ? 0 : AStatement.KohiStartDate2->Date());
    const TZLIryoKouhiM* first = firstMaster->FindKouhiFutanID(AStatement.KohiFutanCD1->Text());
    const TZLIryoKouhiM* second = secondMaster->FindKouhiFutanID(AStatement.KohiFutanCD2->Text());
    const QString houbetu1 = first ? first->HoubetuNo->Text() : QString();
    const QString houbetu2 = second ? second->HoubetuNo->Text() : QString();
    TZLRyoyohiSeikyusyoMeisai* line = FindKouhiHeiyoMeisai(houbetu1, houbetu2);
    if (!line) {
        line = AddMeisai();
        line->HknKhiKbn->SetNumber(2);
        line->Kubun->SetNumber(row);
        line->KouhiFutanId->SetText(AStatement.KohiFutanCD1->Text());
        line->K2KouhiFutanId->SetText(AStatement.KohiFutanCD2->Text());
        if (first) {
            line->KouhiHoubetu->Assign(first->HoubetuNo);
            line->KouhiName->SetText(first->KouhiRyakuName->Text());
        }
        if (second) {
            line->K2KouhiHoubetu->Assign(second->HoubetuNo);
            line->K2KouhiName->SetText(second->KouhiRyakuName->Text());
        }
    }
    // The statement counts as one case on each side of the line, so Kensu and K2Kensu rise
    // together.
    takeCounts(*line, kohiCounts(1, AStatement));
    takeSecondCounts(*line, kohiCounts(2, AStatement));
    // An empty payer number is not reported, as there is nothing to look up in the master.
    QStringList missing;
    if (!first && !AStatement.KohiFutanCD1->Text().isEmpty())
        missing << AStatement.KohiFutanCD1->Text();
    if (!second && !AStatement.KohiFutanCD2->Text().isEmpty())
        missing << AStatement.KohiFutanCD2->Text();
    return missing;
}

// Orders by the first public expense's law number, then by the second's. Insurance lines have
// neither, so they count as 0 and come before the lines with a law number.
void TZLRyoyohiSeikyusyoYoshiki::SortMeisai()
{
    // Empty 法別番号 count as 0, as the integer reading of an empty text does.
    const auto key = [](const TZXNumber& ANumber) { return ANumber.IsNull() ? 0 : ANumber.Number(); };
    RyoyohiSeikyusyoMeisaiList->SortItems([&](const TObject* A, const TObject* B) {
        const auto* a = zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(A);
        const auto* b = zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(B);
        if (key(*a->KouhiHoubetu) != key(*b->KouhiHoubetu))
            return key(*a->KouhiHoubetu) < key(*b->KouhiHoubetu);
        return key(*a->K2KouhiHoubetu) < key(*b->K2KouhiHoubetu);
    });
}

// ---- forms of the month ---------------------------------------------------------------

TZLRyoyohiSeikyusyo::TZLRyoyohiSeikyusyo(TObject* AOwner)
    : TZXBasic(AOwner), FIryoHokensyaListView(std::make_unique<TZLIryoHokensyaListView>())
{
    // Read once for the life of the object; insurers changed in the database later are not seen by
    // MakeSeikyusyo.
    FIryoHokensyaListView->LoadFromDB();
}

// Defined here, where the type of the insurer list is complete, as deleting the owned list
// requires.
TZLRyoyohiSeikyusyo::~TZLRyoyohiSeikyusyo() = default;

// Adds nothing to the base: the insurer list is not reloaded here.
void TZLRyoyohiSeikyusyo::Clear()
{
    TZXBasic::Clear();
}

TZLRyoyohiSeikyusyoYoshiki* TZLRyoyohiSeikyusyo::Yoshiki(int AIndex) const
{
    return zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(RyoyohiSeikyusyoYoshikiList->Items(AIndex));
}

// The position in the table is the prefecture code minus one, so the order must not change: "13"
// reads entry 12, 東京都. Blanks around the code are ignored; a text that is no number, or a code
// outside 1 to 47, gives an empty name.
QString TZLRyoyohiSeikyusyo::GetTodofukenName(const QString& ACode)
{
    static const char16_t* const names[] = {
        u"北海道", u"青森県", u"岩手県", u"宮城県", u"秋田県", u"山形県", u"福島県", u"茨城県",
        u"栃木県", u"群馬県", u"埼玉県", u"千葉県", u"東京都", u"神奈川県", u"新潟県", u"富山県",
        u"石川県", u"福井県", u"山梨県", u"長野県", u"岐阜県", u"静岡県", u"愛知県", u"三重県",
        u"滋賀県", u"京都府", u"大阪府", u"兵庫県", u"奈良県", u"和歌山県", u"鳥取県", u"島根県",
        u"岡山県", u"広島県", u"山口県", u"徳島県", u"香川県", u"愛媛県", u"高知県", u"福岡県",
        u"佐賀県", u"長崎県", u"熊本県", u"大分県", u"宮崎県", u"鹿児島県", u"沖縄県"};
    const int code = integerOr(ACode.trimmed(), 0);
    return code >= 1 && code <= 47 ? QString::fromUtf16(names[code - 1]) : QString();
}

// Benefit ratio in tenths as text: codes 1 to 4 give 10, 9, 8 and 7, code 6 gives 8 like code 3,
// and code 5 takes the separately entered ratio. An empty result makes MakeKouhiSeikyusyo leave
// the statement out.
QString TZLRyoyohiSeikyusyo::GetKyufuWariai(const TZXNumber& AKyufuWariaiKbn, const TZXNumber& AHokaKyufuWariai)
{
    if (AKyufuWariaiKbn.IsNull())
        return QString();
    switch (AKyufuWariaiKbn.Number()) {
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
        return AHokaKyufuWariai.Text();
    default:
        return QString();
    }
}

// First form of the kind that meets the conditions given; an empty prefecture or insurer number is
// no condition. GetKouhiYoshiki uses this to search by number alone.
TZLRyoyohiSeikyusyoYoshiki* TZLRyoyohiSeikyusyo::FindYoshiki(int AYoshikiNo, const QString& ATodofuken,
                                                           const QString& AHokensyaNo) const
{
    for (int index = 0; index < RyoyohiSeikyusyoYoshikiList->Count(); ++index) {
        TZLRyoyohiSeikyusyoYoshiki* form = Yoshiki(index);
        if (form->YoshikiNo->Text() != QString::number(AYoshikiNo))
            continue;
        if (!ATodofuken.isEmpty() && form->HokensyaTodofuken->Text() != ATodofuken)
            continue;
        // The two law digits are left out of the comparison, so "01130012" and "06130012" share a
        // form. Their lines stay apart by HobetuNo where FindYoshikiMeisai picks the line.
        if (!AHokensyaNo.isEmpty() && form->HokensyaNo->Text().mid(2) != AHokensyaNo.mid(2))
            continue;
        return form;
    }
    return nullptr;
}

// Adds a form with its kind, claim month and the sender's details from the statement. Service
// month and insurer are left to the caller, because form 9 fills them differently. A statement
// without an office leaves the sender's fields unset.
TZLRyoyohiSeikyusyoYoshiki* TZLRyoyohiSeikyusyo::AddYoshiki(int AYoshikiNo, const TZLRyoyohiSeikyuKanri& AStatement)
{
    auto& form = *zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(RyoyohiSeikyusyoYoshikiList->ZXAdd());
    form.YoshikiNo->SetNumber(AYoshikiNo);
    form.StationCd->SetText(AStatement.StationCd->Text());
    form.ZXOpenKey()->ZXMonthDate()->Assign(AStatement.ZXOpenKey()->ZXMonthDate());
    if (!AStatement.JigyosyoID->IsNull()) {
        TZBJigyosyoM office;
        office.JigyosyoCD->SetNumber(AStatement.JigyosyoID->Number());
        office.LoadFromDB();
        form.JigyosyoName->SetText(office.CorpName()->Text());
        form.JigyosyoYubin->SetText(office.Yubin()->GetYubinText());
        form.JigyosyoAddr->SetText(office.Address()->GetAddressText());
        form.JigyosyoTel->SetText(office.Tel()->GetTelText());
        TZBSvcKikanMListView organisations;
        organisations.CJigyosyoCD->SetNumber(AStatement.JigyosyoID->Number());
        organisations.CSigenCD->SetNumber(kNursingResource);
        organisations.LoadFromDB();
        // Only the first organisation found is used. Its station name replaces the corporate name
        // set above, but only when it is not empty; the representative's name comes from here
        // alone.
        if (organisations.SvcKikanList->Count() > 0) {
            TZBSvcKikanM station;
            station.SvcKikanCD->SetNumber(organisations.SvcKikan(0)->SvcKikanCD->Number());
            station.LoadFromDB();
            if (!station.HK_StationName->Text().isEmpty())
                form.JigyosyoName->SetText(station.HK_StationName->Text());
            form.JigyosyaName->SetText(station.Daihyo()->Text());
        }
    }
    return &form;
}

// Works on the list as it stands; the view has to be loaded beforehand.
void TZLRyoyohiSeikyusyo::MakeSeikyusyo(const TZLRyoyohiSeikyuKanriView& AView)
{
    MakeSeikyusyo(*AView.RyoyohiSeikyuKanriList);
}

void TZLRyoyohiSeikyusyo::MakeKouhiSeikyusyo(const TZLRyoyohiSeikyuKanriView& AView)
{
    MakeKouhiSeikyusyo(*AView.RyoyohiSeikyuKanriList);
}

// Builds forms 1 to 3. Each statement taken up is counted on one insurance line and then, unless
// excluded below, on its public-expense lines. The lines are sorted and the warning is shown only
// after all statements are counted.
void TZLRyoyohiSeikyusyo::MakeSeikyusyo(const TZXList& AStatements)
{
    // The recipients whose public expense the master lacks, told once after the build.
    QStringList unknownKohi;
    // A recipient with several statements for the same unknown payer is listed once, as the whole
    // text line is compared.
    const auto tell = [&](const TZLRyoyohiSeikyuKanri& AStatement, const QStringList& APayers) {
        for (const QString& payer : APayers) {
            const QString line = QStringLiteral("  ") + AStatement.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() +
                                 QStringLiteral("様　公費ID：") + payer;
            if (!unknownKohi.contains(line))
                unknownKohi << line;
        }
    };
    for (int index = 0; index < AStatements.Count(); ++index) {
        auto* statement = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AStatements.Items(index));
        if (!statement || statement->SeikyuKekka->Text() == QLatin1String("1"))
            continue;
        TZLRyoyohiSeikyuKanri& S = *statement;
        const TZLIryoHokensya* insurer = FIryoHokensyaListView->FindByHokensyaID(S.HokensyaID->Text());
        const QString insurerKey = insurer ? eightDigits(insurer->RSHokensyaCD->Text()) : QString();

        const QString kind1 = S.HokenSyurui1->Text();
        // HokenSyurui1 "1" and "3" go on form 1, "2" and "5" on form 2, "4" on form 3. Any other
        // value belongs on none of them and the statement is left out; CSyahoOnly keeps form 1
        // alone.
        int kind = 0;
        if (kind1 == QLatin1String("1") || kind1 == QLatin1String("3"))
            kind = 1;
        else if (kind1 == QLatin1String("2") || kind1 == QLatin1String("5"))
            kind = 2;
        else if (kind1 == QLatin1String("4"))
            kind = 3;
        if (kind == 0 || (CSyahoOnly->Value() && kind != 1))
            continue;

        // The first statement of a form fills its heading; later ones only add counts. The number
        // from the insurer list, padded to eight digits, replaces the one in the statement when
        // the insurer is found.
        TZLRyoyohiSeikyusyoYoshiki* form = FindYoshiki(kind, S.Todofuken->Text(), insurerKey);
        if (!form) {
            form = AddYoshiki(kind, S);
            form->TaisyoNentuki->Assign(S.TaisyoNentuki);
            form->HokensyaNo->SetText(S.HokensyaNo->Text());
            form->HokensyaTodofuken->SetText(S.Todofuken->Text());
            form->HokensyaTodofukenName->SetText(GetTodofukenName(S.Todofuken->Text()));
            form->HokensyaID->Assign(S.HokensyaID);
            if (insurer) {
                form->HokensyaName->SetText(insurer->RSHokensyaName->Text());
                form->HokensyaNo->SetText(insurerKey);
            }
            form->HokenSyurui1->SetText(kind1);
        }

        const int row = TZLRyoyohiSeikyusyoYoshiki::GetKubun(1, S);
        const QString hobetu = TZLRyoyohiSeikyusyoYoshiki::GetHokensyaNoItem(QStringLiteral("HobetuNo"), S.HokensyaNo->Text());
        // True for the rows 10 to 50 without the added one, that is when HokenSyurui2 is not "1".
        // These gather in one line per row whatever the law number: in row 30, "01" and "06" share
        // a line, while in row 31 each has its own.
        const bool withKohi = kind1 == QLatin1String("1") && row % 10 == 0 && row >= 10 && row <= 50;
        TZLRyoyohiSeikyusyoMeisai* line = withKohi ? form->FindHeiyoMeisai(row)
                                                   : form->FindYoshikiMeisai(1, row, hobetu, S.SyokumuRiyu->Text());
        if (!line) {
            line = zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(form->RyoyohiSeikyusyoMeisaiList->ZXAdd());
            line->HknKhiKbn->SetNumber(1);
            line->Kubun->SetNumber(row);
            line->HobetuNo->SetText(hobetu);
            line->SyokumuRiyu->SetText(S.SyokumuRiyu->Text());
        }
        takeCounts(*line, hokenCounts(S));

        // The insurance counts are already taken at this point; only the public-expense lines are
        // left out. MakeKouhiSeikyusyo takes up statements only when IsKohiSeikyusaki holds, and
        // of those the ones with HokenSyurui1 "1".
        if (S.CheckHokenSyurui2(false) || S.IsKohiSeikyusaki())
            continue;
        // Two public expenses without insurance share one line here. In the other cases each one
        // present gets a line of its own, so a statement can add to two.
        if (kind == 1 && kind1 == QLatin1String("3") && S.HokenSyurui2->Text() == QLatin1String("2")) {
            tell(S, form->AddKouhiHeiyoMeisai(S));
        } else {
            if (!S.KohiFutanCD1->Text().isEmpty())
                tell(S, form->AddKouhiMeisai(1, S));
            if (!S.KohiFutanCD2->Text().isEmpty())
                tell(S, form->AddKouhiMeisai(2, S));
        }
    }
    for (int index = 0; index < RyoyohiSeikyusyoYoshikiList->Count(); ++index)
        Yoshiki(index)->SortMeisai();
    if (!unknownKohi.isEmpty())
        ZXR().MWarning(UnknownKohiText(unknownKohi));
}

QString TZLRyoyohiSeikyusyo::UnknownKohiText(const QStringList& ALines)
{
    return QStringLiteral("次の公費は公費マスタに登録されていない為、\r\n"
                          "請求書では法別番号のない公費の行に集計されます。\r\n"
                          "公費マスタを確認してください。\r\n\r\n") +
           ALines.join(QStringLiteral("\r\n"));
}

// Finds or adds form 9 for the insurer number in the public-expense entry. Entries without a
// number are padded to eight zeros and so share one form.
TZLRyoyohiSeikyusyoYoshiki* TZLRyoyohiSeikyusyo::GetKouhiYoshiki(const TZLRyoyohiSeikyuKanri& AStatement,
                                                               const TZLIryoKouhiM& AKouhi)
{
    const QString number = eightDigits(AKouhi.RyoyohiSeikyuHokensyaNum->Text());
    if (TZLRyoyohiSeikyusyoYoshiki* form = FindYoshiki(9, QString(), number))
        return form;
    TZLRyoyohiSeikyusyoYoshiki* form = AddYoshiki(9, AStatement);
    const TZXDate& month = *AStatement.ZXOpenKey()->ZXMonthDate();
    // The form's month is the one before the claim month, not the statement's own service month: a
    // claim month of January gives 1 December of the year before. Statements for other service
    // months still join the same form.
    if (!month.IsNull())
        form->TaisyoNentuki->SetDate(rtl::incMonth(rtl::firstDayOfMonth(month.Date()), -1));
    form->HokensyaNo->SetText(number);
    return form;
}

void TZLRyoyohiSeikyusyo::AddKouhiSeikyuMeisai(const TZLIryoKouhiM* AKouhi, const QString& AKyufuWariai,
                                               const TZXNumber& ANissu, const TZXNumber& AKingaku1,
                                               const TZXNumber& AKingaku2, TZLRyoyohiSeikyusyoYoshiki& AYoshiki)
{
    const QString hobetu = AKouhi ? AKouhi->HoubetuNo->Text() : QString();
    // A ratio that is not a whole number is kept as -1, so such statements gather on one line per
    // law number.
    const int ratio = integerOr(AKyufuWariai, -1);
    TZLRyoyohiSeikyusyoMeisai* line = AYoshiki.FindKyufuWariaiMeisai(ratio, hobetu);
    if (!line) {
        line = zx::zx_cast<TZLRyoyohiSeikyusyoMeisai>(AYoshiki.RyoyohiSeikyusyoMeisaiList->ZXAdd());
        line->HknKhiKbn->SetNumber(1);
        line->Kubun->SetNumber(ratio);
        line->HobetuNo->SetText(hobetu);
    }
    takeCounts(*line, {ANissu, AKingaku1, AKingaku2});
}

// Builds form 9 from the statements with HokenSyurui1 "1" that are claimed from a public-expense
// payer. Each public expense is checked by itself, so one statement can add to two forms, or twice
// to the same one.
void TZLRyoyohiSeikyusyo::MakeKouhiSeikyusyo(const TZXList& AStatements)
{
    TZLIryoKouhiListView master;
    for (int index = 0; index < AStatements.Count(); ++index) {
        auto* statement = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AStatements.Items(index));
        if (!statement || statement->SeikyuKekka->Text() == QLatin1String("1")
            || statement->HokenSyurui1->Text() != QLatin1String("1"))
            continue;
        TZLRyoyohiSeikyuKanri& S = *statement;
        // The month check is switched on and the master read again for each statement, since the
        // valid entries depend on the last day of its service month.
        master.CSiteiTukiChk->SetValue(true);
        master.CSiteiTuki->SetDate(lastDayOf(*S.TaisyoNentuki));
        master.LoadFromDB();
        if (!S.IsKohiSeikyusaki())
            continue;
        const QString ratio = GetKyufuWariai(*S.KyufuWariaiKbn, *S.HokaKyufuWariai);
        if (ratio.isEmpty())
            continue;
        for (int n : {1, 2}) {
            if (n == 1 ? !S.IsKohi1Seikyusaki() : !S.IsKohi2Seikyusaki())
                continue;
            const TZLIryoKouhiM* kouhi = master.FindKouhiFutanID((n == 1 ? S.KohiFutanCD1 : S.KohiFutanCD2)->Text());
            // Without an entry there is no insurer number to choose the form by.
            if (!kouhi)
                continue;
            const Counts counts = kohiCounts(n, S);
            AddKouhiSeikyuMeisai(kouhi, ratio, counts.Nissu, counts.Kingaku1, counts.Kingaku2,
                                 *GetKouhiYoshiki(S, *kouhi));
        }
    }
}

// Mode 0 puts prefecture 40 first and mode 1 prefecture 43; any other mode leaves the order alone.
// After that come form kind, prefecture, service month and insurer number, each deciding only when
// those before it are equal.
void TZLRyoyohiSeikyusyo::SortYoshiki(int AMode)
{
    if (AMode != 0 && AMode != 1)
        return;
    const QString first = AMode == 0 ? QStringLiteral("40") : QStringLiteral("43");
    RyoyohiSeikyusyoYoshikiList->SortItems([&](const TObject* A, const TObject* B) {
        const auto* a = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(A);
        const auto* b = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(B);
        const bool aFirst = a->HokensyaTodofuken->Text() == first;
        const bool bFirst = b->HokensyaTodofuken->Text() == first;
        if (aFirst != bFirst)
            return aFirst;
        // Form 3 comes first, then form 1, then the rest together. As this is tested before the
        // prefecture, in mode 0 a form 3 of prefecture 13 precedes a form 1 of prefecture 01,
        // while both follow every form of prefecture 40.
        for (const char* kind : {"3", "1"}) {
            const bool aKind = a->YoshikiNo->Text() == QLatin1String(kind);
            const bool bKind = b->YoshikiNo->Text() == QLatin1String(kind);
            if (aKind != bKind)
                return aKind;
        }
        // Forms 2 and 9 are not told apart by kind, so the prefecture decides; form 9 is built
        // without one, and an empty text sorts first.
        if (a->HokensyaTodofuken->Text() != b->HokensyaTodofuken->Text())
            return a->HokensyaTodofuken->Text() < b->HokensyaTodofuken->Text();
        // An empty month counts as 0.
        const TDateTime aMonth = a->TaisyoNentuki->IsNull() ? 0 : a->TaisyoNentuki->Date();
        const TDateTime bMonth = b->TaisyoNentuki->IsNull() ? 0 : b->TaisyoNentuki->Date();
        if (aMonth != bMonth)
            return aMonth < bMonth;
        return a->HokensyaNo->Text() < b->HokensyaNo->Text();
    });
}
