/*
 * Prices care-plan entries and sums them up for the month. An entry turns its planned side, and in
 * the derived class its actual side, into a TTimeData line, has fCalcTensu find the services and
 * adds charges outside the insurance; the results are kept as item lists on the entry. Master,
 * recipient and charges come from a TCarecalcUnit, set on the entry or on the list that owns it,
 * and nothing is priced without one. The list's CalcSyukei prices the entries afresh, sorts and
 * groups their items into summaries and then adds up the totals. Changes to an entry's data have
 * to be followed by CalcTensu, or the item lists stay as they were.
 */
#include "plans/schedules/CarecalcHknTime.h"

#include "calc/FeeRevisionDates.h"
#include "calc/MasterLoaders.h"
#include "calc/RecipientLoader.h"
#include "calc/ServiceUnits.h"
#include "framework/business/CalcHelpers.h"
#include "framework/business/CalcRecords.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/PerDiemDays.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <cstdlib>

using schedules::textNumber;

ZX_REGISTER_CLASS(TCarecalcHokenSantei, TZXBasic)
ZX_REGISTER_CLASS(TCarecalcHokenSanteiList, TZXList)
ZX_REGISTER_CLASS(TCarecalcHokenSanteiSyukei, TZXBasic)
ZX_REGISTER_CLASS(TZXRiyosya, TZXPerson)
ZX_REGISTER_CLASS(TCarecalcHknTime, TZXTimeData)
ZX_REGISTER_CLASS(TCarecalcHknTimeJ, TCarecalcHknTime)
ZX_REGISTER_CLASS(TCarecalcHknTimeList, TZXTimeList)

namespace {

// Both texts are matched or shown as part of a service name. CalcSyukei finds the same-building
// reduction by looking for the second one in the names, so its spelling has to agree with the
// master's.
const QString kOverThirty = QStringLiteral("30日超");
const QString kSameBuilding = QStringLiteral("同一建物");

// The value 0 stands for "no date" throughout this code, and a missing object and an empty date
// both give it.
TDateTime dateOf(const TZXDate* date)
{
    return date == nullptr || date->IsNull() ? TDateTime(0) : date->Date();
}

// The counterpart of dateOf: 0 empties the field and is not stored as a day.
void setDate(TZXDate* date, TDateTime value)
{
    if (value == 0)
        date->Clear();
    else
        date->SetDate(value);
}

// Integer division of a non-negative or negative amount, rounded half away from zero.
qint64 divideHalfAway(qint64 numerator, qint64 denominator)
{
    // Doubling before the division keeps the half in whole numbers: 150 by 100 gives (300 + 100) /
    // 200 = 2, and 149 gives 398 / 200 = 1. The sign is put back afterwards, so -150 gives -2. The
    // denominator must be positive.
    const qint64 magnitude = (std::abs(numerator) * 2 + denominator) / (denominator * 2);
    return numerator < 0 ? -magnitude : magnitude;
}

// A charge amount in yen from hundredths of a yen by the charge's rounding class.
qint64 roundCharge(qint64 hundredths, const QString& hasusyoriKbn)
{
    // Class 1 cuts off, class 2 rounds up and any other value rounds to the nearest yen. 1,240
    // hundredths give 12, 13 and 12 in turn; 1,250 give 12, 13 and 13.
    if (hasusyoriKbn == QLatin1String("1"))
        return hundredths / 100;
    if (hasusyoriKbn == QLatin1String("2"))
        return (hundredths + 99) / 100;
    return divideHalfAway(hundredths, 100);
}

// An empty kind counts as kind 1, so that lines with and without the entry fall into the same
// summary.
QString hokenOrOne(const QString& kbn)
{
    return kbn.isEmpty() ? QStringLiteral("1") : kbn;
}

void addNumber(TZXNumber* number, qint32 value)
{
    // An empty number counts as 0, so counters need no start value after they were cleared.
    number->SetNumber((number->IsNull() ? 0 : number->Number()) + value);
}

// Compares through dateOf, so two ranges without dates are equal.
bool sameRange(const TZXDateRange* a, const TZXDateRange* b)
{
    return dateOf(a->FrDate()) == dateOf(b->FrDate()) && dateOf(a->ToDate()) == dateOf(b->ToDate());
}

// Codes from 9000 up lead to charges in PriceLine and are left out here. The codes are joined
// without a separator, so the result is good for comparing and not for splitting.
QString itemCodesBelow9000(const TStringList& list)
{
    QString text;
    for (const QString& code : list.Strings()) {
        if (textNumber(code, 0) < 9000)
            text += code;
    }
    return text;
}

} // namespace

// ---- Items ----------------------------------------------------------------------------------

TCarecalcHokenSantei::TCarecalcHokenSantei(TObject* AOwner) : TZXBasic(AOwner)
{
    // MemberInsert takes ownership of the new object, and the field keeps a plain pointer to it.
    // The members without such an object, such as ServiceCode and Tanni, are looked after by Clear
    // and Assign below.
    FSigenCD = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoRyokinCD = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoRyokinSort = MemberInsert(std::make_unique<TZXNumber>());
    FSanteiTanni = MemberInsert(std::make_unique<TZXText>());
    FHokenKbn = MemberInsert(std::make_unique<TZXText>());
    FKaisu = MemberInsert(std::make_unique<TZXNumber>());
    FKingaku = MemberInsert(std::make_unique<TZXNumber>());
    FHiwariKikan = MemberInsert(std::make_unique<TZXDateRange>());
}

// The plain members are reset by hand before the base clears. A new plain member has to be added
// here and in Assign as well.
void TCarecalcHokenSantei::Clear()
{
    ServiceCode.clear();
    ServiceName.clear();
    Tanni = Tanni2 = GendoKanriGai = Kasan = TimeGokei = 0;
    TZXBasic::Clear();
}

void TCarecalcHokenSantei::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    // From a source of another class just the base part is taken over, and the plain members keep
    // their values.
    if (const auto* source = zx::zx_cast<TCarecalcHokenSantei>(Source)) {
        ServiceCode = source->ServiceCode;
        ServiceName = source->ServiceName;
        Tanni = source->Tanni;
        Tanni2 = source->Tanni2;
        GendoKanriGai = source->GendoKanriGai;
        Kasan = source->Kasan;
        TimeGokei = source->TimeGokei;
    }
}

// Puts a dot after the first two characters: 111111 is shown as 11･1111.
QString TCarecalcHokenSantei::GetDispCode() const
{
    return ServiceCode.left(2) + QStringLiteral("･") + ServiceCode.mid(2);
}

bool TCarecalcHokenSantei::IsCodeError() const
{
    // Position 2 is where the four-character item code starts, so 119998 matches. PriceLine gives
    // charges this item code, so they count as code errors here, as do lines that have a name but
    // no code.
    return ServiceCode.isEmpty() || ServiceCode.mid(2, 4) == QLatin1String("9998");
}

TCarecalcHokenSanteiList::TCarecalcHokenSanteiList(TZXObject* AOwner)
    : TZXList(AOwner, TZXDataClass::Of<TCarecalcHokenSantei>())
{
}

TCarecalcHokenSantei* TCarecalcHokenSanteiList::Item(int Index) const
{
    return zx::zx_cast<TCarecalcHokenSantei>(Items(Index));
}

TCarecalcHokenSantei* TCarecalcHokenSanteiList::GetFirst() const
{
    return Count() == 0 ? nullptr : Item(0);
}

TCarecalcHokenSantei* TCarecalcHokenSanteiList::AddItem()
{
    return zx::zx_cast<TCarecalcHokenSantei>(ZXAdd());
}

// PriceLine asks this before adding a charge that an entry may hold only once.
int TCarecalcHokenSanteiList::CountRiyoRyokin(const QString& RiyoRyokinCD) const
{
    int count = 0;
    for (int i = 0; i < Count(); ++i) {
        if (Item(i)->RiyoRyokinCD()->Text() == RiyoRyokinCD)
            ++count;
    }
    return count;
}

TCarecalcHokenSanteiSyukei::TCarecalcHokenSanteiSyukei(TObject* AOwner) : TZXBasic(AOwner)
{
    FSigenCD = MemberInsert(std::make_unique<TZXNumber>());
    FSyuruiCode = MemberInsert(std::make_unique<TZXText>());
    FKomokuCode = MemberInsert(std::make_unique<TZXText>());
    FServiceName = MemberInsert(std::make_unique<TZXText>());
    FTanni = MemberInsert(std::make_unique<TZXFloat>());
    FKaisu = MemberInsert(std::make_unique<TZXNumber>());
    FTanniGokei = MemberInsert(std::make_unique<TZXNumber>());
    FKasanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FGendoKanriGaiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FTimeGokei = MemberInsert(std::make_unique<TZXNumber>());
    FRiyoRyokinCD = MemberInsert(std::make_unique<TZXNumber>());
    FSanteiTanni = MemberInsert(std::make_unique<TZXText>());
    FRiyoRyokinSort = MemberInsert(std::make_unique<TZXNumber>());
    FHokenKbn = MemberInsert(std::make_unique<TZXText>());
    FHiwariKikan = MemberInsert(std::make_unique<TZXDateRange>());
}

bool TCarecalcHokenSanteiSyukei::GetIsCodeError() const
{
    // CalcSyukei uses this to choose the total: a summary with no item code, or with 9998, goes
    // into the error total and not into the unit total.
    return FKomokuCode->IsNull() || FKomokuCode->Text() == QLatin1String("9998");
}

// ---- Charges --------------------------------------------------------------------------------

namespace {
// Both ends belong to the period, and an end of 0 means it is still open.
bool coversDate(TDateTime start, TDateTime end, TDateTime date)
{
    return start <= date && (end == 0 || end >= date);
}
} // namespace

// The first setting that is valid on the day wins, so the order of Items matters if periods
// overlap. The result points into Items and is good only as long as that container is not changed.
const TCarecalcChargeItem* TCarecalcCharges::FindSanteiKoumoku(int SanteiKomokuCD, TDateTime Date) const
{
    for (const TCarecalcChargeItem& item : Items) {
        if (item.SanteiKomokuCD == SanteiKomokuCD && coversDate(item.TekiyoStart, item.TekiyoEnd, Date))
            return &item;
    }
    return nullptr;
}

// Position is written on a hit only. It is the index in Charges, from which PriceLine makes the
// sort number of the charge.
const TCarecalcCharge* TCarecalcCharges::FindRiyoRyokinAt(int CD, TDateTime Date, int* Position) const
{
    for (std::size_t i = 0; i < Charges.size(); ++i) {
        if (Charges[i].CD == CD && coversDate(Charges[i].TekiyoStart, Charges[i].TekiyoEnd, Date)) {
            if (Position != nullptr)
                *Position = static_cast<int>(i);
            return &Charges[i];
        }
    }
    return nullptr;
}

// Takes no date and gives the first charge with the code, whatever its period. CalcSyukei uses it
// for the rounding class and the number of decimals of a summary.
const TCarecalcCharge* TCarecalcCharges::FindRiyoRyokin(int CD) const
{
    for (const TCarecalcCharge& charge : Charges) {
        if (charge.CD == CD)
            return &charge;
    }
    return nullptr;
}

// ---- Recipient and unit ---------------------------------------------------------------------

TZXRiyosya::TZXRiyosya(TObject* AOwner) : TZXPerson(AOwner), FOld(std::make_unique<TRiyosyaInfo>()) {}

TZXRiyosya::~TZXRiyosya() = default;

// Copying another person also reloads the insurance data through the unit, because the old record
// belongs to the previous recipient. The empty schema means that no exceptional per-diem days are
// read on this path.
void TZXRiyosya::Assign(const TZXObject* Source)
{
    TZXPerson::Assign(Source);
    if (FCalcUnit != nullptr)
        FCalcUnit->LoadRiyosyaInfo(*ZXOpenKey(), QString());
}

// Puts a new record in place of the old one, so a reference taken from Old() earlier is no longer
// valid. LoadRiyosyaInfo therefore asks for its reference after this call.
void TZXRiyosya::ResetOld()
{
    FOld = std::make_unique<TRiyosyaInfo>();
    FOld->NinteiSeqNo = -1;
}

TCarecalcUnit::TCarecalcUnit(db::Query& Query, TMasterInfo& Master, int SigenCD)
    : FQuery(Query),
      FMaster(Master),
      FSigenCD(SigenCD),
      FRiyosya(std::make_unique<TZXRiyosya>()),
      FNaiyoKbnM(std::make_unique<TCarecalcNaiyoKbnM>()),
      FSanteiKomokuM(std::make_unique<TZXSanteiKomokuM>())
{
    // The recipient gets a plain pointer back to the unit that owns it, which its Assign uses for
    // reloading.
    FRiyosya->SetCalcUnit(this);
}

TCarecalcUnit::~TCarecalcUnit() = default;

bool TCarecalcUnit::NarrowMaster(TDateTime Date)
{
    return fGetSigenTukiSanteiList(FQuery, FMaster, Date, FPriceMonths);
}

// Loads the recipient for the month of the key and then, if wanted, narrows the master to that
// month. A step that fails does not stop the later ones; it makes the result false, and what could
// be read stays in place.
bool TCarecalcUnit::LoadRiyosyaInfo(const TZXOpenKey& Key, const QString& Schema, bool MasterNarrowed)
{
    FRiyosya->OpenKeyAssign(&Key);
    FRiyosya->ResetOld();
    TRiyosyaInfo& old = FRiyosya->Old();
    const TDateTime month = dateOf(Key.ZXMonthDate());
    const QString recipient = Key.ZXRiyosyaID()->RiyosyaID();
    bool ok = carecalc::loadRecipient(FRecipientRows, FQuery, recipient, old, month, FSigenCD, FMonthMasters);

    const int yyyymm = rtl::toMonthKey(month);
    // The exceptional days need a schema to read from and a month that passes the check. Without
    // either, the values of the fresh record stay.
    if (!Schema.isEmpty() && fChkSinTeikyo201204(yyyymm)) {
        const int kikan = Key.ZXKikanID()->KikanID();
        // Rows read ahead are used if they hold this recipient. If there are none, or the
        // recipient is not among them, the days are read from the database here.
        const schedules::PerDiemDays* ahead =
            FPerDiemRows != nullptr ? FPerDiemRows->find(Schema, yyyymm, kikan, recipient) : nullptr;
        schedules::PerDiemDays days = ahead != nullptr ? *ahead : schedules::PerDiemDays{};
        const bool read = ahead != nullptr
                          || schedules::guarded(schedules::kReadFailed, Schema + QStringLiteral(".月間例外日割日"), [&] {
                                 days = schedules::readPerDiemDays(FQuery, Schema, recipient, yyyymm, kikan);
                             });
        // After a failed read the kind and the days are left alone, so an empty list is not taken
        // for "no exceptional days"; the failure is passed on through the result.
        if (read) {
            old.ReigaiHiwariKbn = days.kind;
            old.SetReigaiHiwari(days.days);
        }
        ok = read && ok;
    }
    setDate(FRiyosya->BirthDay(), old.BirthDate);
    // The narrowing stands before ok in the condition, so it runs even when loading the recipient
    // failed. Only MasterNarrowed leaves it out, for callers that have already done it.
    return (MasterNarrowed || NarrowMaster(month)) && ok;
}

// ---- Plan entry -----------------------------------------------------------------------------

TCarecalcHknTime::TCarecalcHknTime(TObject* AOwner) : TZXTimeData(AOwner)
{
    FRiyosyaID = MemberInsert(std::make_unique<TZXRiyosyaID>());
    FKaigoHokenSanteiList = MemberInsert(std::make_unique<TCarecalcHokenSanteiList>(this));
    FKaigoNaiyoKbn = MemberInsert(std::make_unique<TZXText>());
    FSanteiKomokuSelList = MemberInsert(std::make_unique<TStringList>());
    FStartTimeEdaNO = MemberInsert(std::make_unique<TZXNumber>());
    // A new entry starts with branch number 1; FillTimeData passes on 0 if the field has been
    // emptied.
    FStartTimeEdaNO->SetNumber(1);
    FTekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FKyufuKbn = MemberInsert(std::make_unique<TZXText>());
    FHokenKbn = MemberInsert(std::make_unique<TZXText>());
    FJisiHokenKbn = MemberInsert(std::make_unique<TZXText>());
    FSuryo = MemberInsert(std::make_unique<TZXNumber>());
    FKingaku = MemberInsert(std::make_unique<TZXNumber>());
    FSeikatuTime = MemberInsert(std::make_unique<TZXTime>());
    FHiwariKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FKihonSanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
}

TCarecalcHknTime::~TCarecalcHknTime() = default;

// A unit set on the entry itself goes before that of the owning list. With neither, the result is
// null, and CalcTensu leaves the items empty.
TCarecalcUnit* TCarecalcHknTime::CalcUnit() const
{
    if (FCalcUnit != nullptr)
        return FCalcUnit;
    if (const auto* list = zx::zx_cast<TCarecalcHknTimeList>(Owner()))
        return list->CalcUnit();
    return nullptr;
}

int TCarecalcHknTime::GetSigenCD() const
{
    return ZXOpenKey()->ZXKikanID()->SigenCD();
}

int TCarecalcHknTime::GetKikanCD() const
{
    return ZXOpenKey()->ZXKikanID()->KikanID();
}

int TCarecalcHknTime::KindNumber(const TZXText* Kind)
{
    return textNumber(Kind->Text(), -1);
}

// Keeps the list free of duplicates and sorted as text. IsNoChange and GetChangeText compare the
// joined codes, so the same selection made in another order must give the same text.
void TCarecalcHknTime::AddSelected(TStringList& List, const QString& Code)
{
    QStringList strings = List.Strings();
    if (strings.contains(Code))
        return;
    strings.append(Code);
    std::sort(strings.begin(), strings.end());
    List.SetStrings(strings);
}

void TCarecalcHknTime::Assign(const TZXObject* Source)
{
    TZXTimeData::Assign(Source);
    // The items depend on the unit this entry belongs to, which need not be that of the source, so
    // they are priced again after the copy.
    CalcTensu();
}

// Entries counted by the visit, and those of the resource 150 group, may share a time with others.
// It is enough that one of the two is of that sort. Without a unit the master cannot be asked, and
// the times alone decide.
bool TCarecalcHknTime::IsOverlap(const TZXTimeData* Other) const
{
    const TCarecalcUnit* unit = CalcUnit();
    if (unit != nullptr) {
        const TMasterInfo& master = unit->Master();
        const auto perVisitOnly = [&master](const TCarecalcHknTime* entry) {
            return master.IsSanteiTani1(entry->GetSigenCD(), KindNumber(entry->FKaigoNaiyoKbn))
                   || TMasterInfo::IsSigenCD150Group(entry->GetSigenCD());
        };
        if (perVisitOnly(this))
            return false;
        if (const auto* other = zx::zx_cast<TCarecalcHknTime>(const_cast<TZXTimeData*>(Other))) {
            if (perVisitOnly(other))
                return false;
        }
    }
    return TZXTimeData::IsOverlap(Other);
}

// Fills the main fields of a line from whichever side the caller hands in. Recurrence, resource,
// organisation and per-diem period are not parameters and come from the entry for both sides.
void TCarecalcHknTime::FillTimeData(TTimeData& Line, const TZXTimePattern& Pattern, const TZXTimeRange& Range,
                                    const TZXText& Kind, const TStringList& Items, const TZXTime& Seikatu,
                                    const TZXText& Hoken) const
{
    // The place in this table plus one is the kind that the calculation gets: 4 becomes 1, 6
    // becomes 2 and 9 becomes 5. Any other kind leaves the value already in the line.
    static const int kPatternKinds[] = {4, 6, 7, 8, 9};
    // The recurrence is taken from the plan even when the actual side is filled; Pattern supplies
    // the date alone.
    const TZXTimePattern& plan = *ZXTimePattern();
    for (int i = 0; i < 5; ++i) {
        if (plan.PatternKbn == kPatternKinds[i])
            Line.Pattern.PatternKbn = i + 1;
    }
    // Shifts weekdays 0 to 6 to 1 to 7. A larger value means none is set, and the line keeps what
    // it had.
    if (plan.WeekDay <= 6)
        Line.Pattern.WeekDay = plan.WeekDay + 1;
    Line.Pattern.Sitei = plan.Sitei;
    Line.Pattern.Interval = plan.Interval;
    Line.Pattern.StartDate = plan.StartDate;

    Line.Date = dateOf(Pattern.GetDate());
    Line.StartHour = Range.FrTime()->Hour();
    Line.StartMin = Range.FrTime()->Min();
    Line.EndHour = Range.ToTime()->Hour();
    Line.EndMin = Range.ToTime()->Min();
    Line.SigenCD = GetSigenCD();
    Line.SyuruiCD = textNumber(Kind.Text(), 0);
    Line.KikanCD = GetKikanCD();
    Line.SanteiKomokuList.clear();
    for (const QString& code : Items.Strings())
        Line.SanteiKomokuList.add(code);
    Line.StartTimeEdaNo = FStartTimeEdaNO->IsNull() ? 0 : FStartTimeEdaNO->Number();
    Line.Siikiti = Seikatu.IsNull() ? 0 : Seikatu.ValueMin();
    Line.HiwariFrom = dateOf(FHiwariKikan->FrDate());
    Line.HiwariTo = dateOf(FHiwariKikan->ToDate());
    Line.SyukeiTaisyo = 1;
    // Only kind 2 is passed on as such. An empty kind and kind 3 both become 1, and PriceLine
    // itself keeps kind 3 away from the calculation.
    Line.HokenTaisyo = Hoken.Text() == QLatin1String("2") ? 2 : 1;
}

void TCarecalcHknTime::MakeYoteiTimeData(TTimeData& Line) const
{
    FillTimeData(Line, *ZXTimePattern(), *ZXTimeRange(), *FKaigoNaiyoKbn, *FSanteiKomokuSelList, *FSeikatuTime,
                 *FHokenKbn);
    // 1 marks a planned line; MakeJissekiTimeData sets 2 for an actual one.
    Line.JisiJyokyo = 1;
}

// Adds the priced items of one line in three steps: the insured services, a line with a name only
// if no service was found, and the charges for item codes from 9000 up. It needs a calculation
// unit and an emptied list, which both callers see to beforehand.
void TCarecalcHknTime::PriceLine(TTimeData& Line, TCarecalcHokenSanteiList& Items, const QString& OverThirtyKbn,
                                 TDateTime ChargeDate, bool ActualSide)
{
    Q_UNUSED(ActualSide);
    TCarecalcUnit* unit = CalcUnit();
    const TMasterInfo& master = unit->Master();
    // The kind of the plan decides here for the actual side too; the caller passes the side's own
    // kind separately as OverThirtyKbn.
    const QString planHoken = FHokenKbn->Text();
    const bool overThirty = OverThirtyKbn == QLatin1String("2");

    // Kind 3 leaves out the insured calculation. ServiceList then stays empty, so such an entry
    // still gets its name line and its charges.
    if (planHoken != QLatin1String("3")) {
        TOwnedList<TTokuchiService> work;
        fCalcTensu(unit->Riyosya().Old(), master, Line, work);
        for (const auto& service : Line.ServiceList) {
            TCarecalcHokenSantei* item = Items.AddItem();
            // Beyond thirty days the service is marked in its name and filed under kind 2.
            // CalcSyukei compares both, so these items get summaries of their own.
            item->ServiceCode = service->ServiceCode;
            item->ServiceName = overThirty ? kOverThirty + service->ServiceName : service->ServiceName;
            item->Tanni = service->Tanni;
            item->Tanni2 = service->Tanni2;
            item->GendoKanriGai = service->GendoGai;
            item->Kasan = service->Kasan;
            item->HokenKbn()->SetText(overThirty ? QStringLiteral("2") : planHoken);
            setDate(item->HiwariKikan()->FrDate(), Line.HiwariFrom);
            setDate(item->HiwariKikan()->ToDate(), Line.HiwariTo);
            item->SigenCD()->SetNumber(Line.SigenCD);
        }
        // With the value 2 the entry keeps only its additions, and items with Kasan 0 are taken
        // out. This happens before the charges are added.
        if (!FKihonSanteiKbn->IsNull() && FKihonSanteiKbn->Number() == 2) {
            // Runs backwards so that a deletion does not move the items still to be looked at.
            for (int i = Items.Count() - 1; i >= 0; --i) {
                if (Items.Item(i)->Kasan == 0)
                    Items.Delete(i);
            }
        }
    }

    // The test is on the services found and not on Items, so an entry whose items were removed
    // just above gets no name line. A name line has no service code and so counts as a code error.
    if (Line.ServiceList.empty() && Line.SigenCD != 600 && Line.SigenCD != 1600 && Line.SigenCD != 2600
        && Line.SyuruiCD != 999) {
        TCarecalcHokenSantei* item = Items.AddItem();
        item->ServiceName = master.GetSigenSyuruiName(Line.SigenCD, Line.SyuruiCD);
        item->SigenCD()->SetNumber(Line.SigenCD);
        item->HokenKbn()->SetText(planHoken);
    }

    const TCarecalcCharges* charges = unit->Charges();
    if (charges == nullptr || charges->Items.empty())
        return;
    for (int i = 0; i < Line.SanteiKomokuList.count(); ++i) {
        const int code = textNumber(Line.SanteiKomokuList[i], 0);
        // Lower codes went into the insured calculation with the line; from 9000 up they stand for
        // charges.
        if (code < 9000)
            continue;
        // Two steps with their own periods: the item code leads to a charge code, which then leads
        // to the price valid on ChargeDate. If either has no valid entry, the code is passed over
        // without an item.
        const TCarecalcChargeItem* setting = charges->FindSanteiKoumoku(code, Line.Date);
        if (setting == nullptr)
            continue;
        int position = 0;
        const TCarecalcCharge* charge = charges->FindRiyoRyokinAt(setting->RiyoRyokinCD, ChargeDate, &position);
        if (charge == nullptr)
            continue;
        // Charges of calculation units 2 and 3 come at most once per entry, even if several item
        // codes lead to them. CalcSyukei further limits unit 3 to once in the month.
        if ((charge->SanteiTani == QLatin1String("2") || charge->SanteiTani == QLatin1String("3"))
            && Items.CountRiyoRyokin(QString::number(charge->CD)) >= 1)
            continue;
        TCarecalcHokenSantei* item = Items.AddItem();
        item->ServiceCode = master.GetServiceSyuruiCode(Line.SigenCD) + QStringLiteral("9998");
        item->ServiceName = charge->Name;
        // The price is in hundredths of a yen, unlike the units of a service in the same field:
        // 1,250 means 12.50 yen. A filled RiyoRyokinCD tells the two apart, as summaryTanni does.
        item->Tanni = static_cast<int>(charge->Tanka);
        item->Tanni2 = static_cast<int>(charge->Tanka);
        // Marked as an addition, so that the time of the visit is not counted again for the
        // charge.
        item->Kasan = 1;
        item->SigenCD()->SetNumber(Line.SigenCD);
        item->RiyoRyokinCD()->SetNumber(charge->CD);
        item->SanteiTanni()->SetText(charge->SanteiTani);
        // Starts at 1, because a missing sort number is read as 0 when the items are sorted.
        item->RiyoRyokinSort()->SetNumber(position + 1);
        item->HokenKbn()->SetText(planHoken);
    }
}

void TCarecalcHknTime::CalcTensu()
{
    // Emptied before the checks, so that an entry without a unit or with a wrong time shows no old
    // prices.
    FKaigoHokenSanteiList->Clear();
    if (CalcUnit() == nullptr || ZXTimeRange()->IsError())
        return;
    TTimeData line;
    MakeYoteiTimeData(line);
    PriceLine(line, *FKaigoHokenSanteiList, FHokenKbn->Text(), dateOf(ZXTimePattern()->GetDate()), false);
}

// Selects the items that the master marks for preselection. An empty kind or office in the master
// fits any entry, and the burden stage on the given day must fit as well. Without a unit the list
// ends up empty.
void TCarecalcHknTime::DefaultItems(TStringList& List, const TZXText& Kind, TDateTime Date) const
{
    List.Clear();
    const TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return;
    const QString office = QString::number(unit->Master().GetJigyosyoCD(GetKikanCD()));
    const QString stage = unit->Riyosya().Old().GetFutanDankai(Date);
    const TZXSanteiKomokuM& items = unit->SanteiKomokuM();
    for (int i = 0; i < items.Count(); ++i) {
        const TZXSanteiKomoku* item = items.Item(i);
        if ((item->KindText()->IsNull() || item->KindText()->Text() == Kind.Text())
            && (item->OfficeText()->IsNull() || item->OfficeText()->Text() == office)
            && item->SyokaiCheck()->Text() == QLatin1String("2") && item->MatchFutanDankai(stage))
            AddSelected(List, item->Code()->Text());
    }
}

void TCarecalcHknTime::SetDefaultSanteiKomoku()
{
    DefaultItems(*FSanteiKomokuSelList, *FKaigoNaiyoKbn, dateOf(ZXTimePattern()->GetDate()));
}

// ---- Entry with actuals ---------------------------------------------------------------------

TCarecalcHknTimeJ::TCarecalcHknTimeJ(TObject* AOwner) : TCarecalcHknTime(AOwner)
{
    FTimePatternJ = MemberInsert(std::make_unique<TZXTimePattern>());
    FTimeRangeJ = MemberInsert(std::make_unique<TZXTimeRange>());
    FKaigoNaiyoKbnJ = MemberInsert(std::make_unique<TZXText>());
    FSanteiKomokuSelListJ = MemberInsert(std::make_unique<TStringList>());
    FKaigoHokenSanteiListJ = MemberInsert(std::make_unique<TCarecalcHokenSanteiList>(this));
    FServiceStatus = MemberInsert(std::make_unique<TZXText>());
    // A new entry is planned. The states are 1 planned, 2 done, 3 cancelled and 4, shown as 外, in
    // which the plan follows the actual side.
    FServiceStatus->SetText(QStringLiteral("1"));
    FSeikatuTimeJ = MemberInsert(std::make_unique<TZXTime>());
}

TCarecalcHknTimeJ::~TCarecalcHknTimeJ() = default;

void TCarecalcHknTimeJ::Clear()
{
    TCarecalcHknTime::Clear();
    // The state is set again after the general clearing, so that a cleared entry is a planned one,
    // just like a new one.
    FServiceStatus->SetText(QStringLiteral("1"));
}

void TCarecalcHknTimeJ::CalcTensu()
{
    TCarecalcHknTime::CalcTensu();
    FKaigoHokenSanteiListJ->Clear();
    // A cancelled visit keeps its planned items and has no actual ones.
    if (CalcUnit() == nullptr || StatusText() == QLatin1String("3") || FTimeRangeJ->IsError())
        return;
    TTimeData line;
    MakeJissekiTimeData(line);
    PriceLine(line, *FKaigoHokenSanteiListJ, JisiHokenKbn()->Text(), dateOf(FTimePatternJ->GetDate()), true);
}

void TCarecalcHknTimeJ::MakeJissekiTimeData(TTimeData& Line) const
{
    FillTimeData(Line, *FTimePatternJ, *FTimeRangeJ, *FKaigoNaiyoKbnJ, *FSanteiKomokuSelListJ, *FSeikatuTimeJ,
                 *JisiHokenKbn());
    Line.JisiJyokyo = 2;
}

// Puts both sides into one line: the plan in the main fields and, for a visit that was done, the
// actual side in the Jisi fields. MakeJissekiTimeData differs in that it puts the actual side into
// the main fields. The caller owns the result.
std::unique_ptr<TTimeData> TCarecalcHknTimeJ::MakeTimeData() const
{
    auto line = std::make_unique<TTimeData>();
    MakeYoteiTimeData(*line);
    if (StatusText() == QLatin1String("2")) {
        line->JisiDate = dateOf(FTimePatternJ->GetDate());
        line->JisiStartHour = FTimeRangeJ->FrTime()->Hour();
        line->JisiStartMin = FTimeRangeJ->FrTime()->Min();
        line->JisiEndHour = FTimeRangeJ->ToTime()->Hour();
        line->JisiEndMin = FTimeRangeJ->ToTime()->Min();
        line->JisiSyuruiCD = textNumber(FKaigoNaiyoKbnJ->Text(), 0);
        line->JisiKomokuList.clear();
        for (const QString& code : FSanteiKomokuSelListJ->Strings())
            line->JisiKomokuList.add(code);
        line->JisiJyokyo = 2;
        line->JisiSiikiti = FSeikatuTimeJ->IsNull() ? 0 : FSeikatuTimeJ->ValueMin();
    }
    return line;
}

void TCarecalcHknTimeJ::SetDefaultSanteiKomokuJ()
{
    DefaultItems(*FSanteiKomokuSelListJ, *FKaigoNaiyoKbnJ, dateOf(FTimePatternJ->GetDate()));
}

int TCarecalcHknTimeJ::fGetServiceStatus() const
{
    const int value = textNumber(StatusText(), 0);
    // Exactly one digit from 1 to 4 is accepted; text such as 01 or an empty state gives 0.
    return value >= 1 && value <= 4 && StatusText().size() == 1 ? value : 0;
}

void TCarecalcHknTimeJ::pSetServiceStatus(int Value)
{
    // A value outside 1 to 4 ends up as planned, since 1 is written first.
    FServiceStatus->SetText(QStringLiteral("1"));
    if (Value >= 1 && Value <= 4)
        FServiceStatus->SetText(QString::number(Value));
}

void TCarecalcHknTimeJ::SetYotei()
{
    // The state comes first, because JissekiAdjust decides by it what to clear or copy.
    pSetServiceStatus(1);
    JissekiAdjust();
    CalcTensu();
}

void TCarecalcHknTimeJ::SetJisseki()
{
    pSetServiceStatus(2);
    // Copies the plan over the actual side and prices both. It does nothing in other states, so
    // state 2 must be set beforehand.
    YoteiToJisseki();
}

void TCarecalcHknTimeJ::SetCancel()
{
    pSetServiceStatus(3);
    JissekiAdjust();
    CalcTensu();
}

void TCarecalcHknTimeJ::MarkDone()
{
    // Entries already done, cancelled or in state 4 are left alone, so marking a whole list does
    // not overwrite what was recorded.
    if (fGetServiceStatus() != 1)
        return;
    pSetServiceStatus(2);
    YoteiToJisseki();
}

void TCarecalcHknTimeJ::MarkCancelled()
{
    if (fGetServiceStatus() != 1)
        return;
    pSetServiceStatus(3);
    // No new pricing is needed: the plan is unchanged, and the adjustment itself empties the
    // actual items.
    JissekiAdjust();
}

// Copies the data that was entered and not the priced items; the callers rebuild those with
// CalcTensu. A field added to one side has to be added here, in CopyActualToPlan and in the
// comparisons.
void TCarecalcHknTimeJ::CopyPlanToActual()
{
    FTimePatternJ->Assign(ZXTimePattern());
    FKaigoNaiyoKbnJ->Assign(KaigoNaiyoKbn());
    FTimeRangeJ->Assign(ZXTimeRange());
    FSanteiKomokuSelListJ->Assign(*SanteiKomokuSelList());
    JisiHokenKbn()->Assign(HokenKbn());
    FSeikatuTimeJ->Assign(SeikatuTime());
}

void TCarecalcHknTimeJ::CopyActualToPlan()
{
    ZXTimePattern()->Assign(FTimePatternJ);
    KaigoNaiyoKbn()->Assign(FKaigoNaiyoKbnJ);
    ZXTimeRange()->Assign(FTimeRangeJ);
    SanteiKomokuSelList()->Assign(*FSanteiKomokuSelListJ);
    HokenKbn()->Assign(JisiHokenKbn());
    SeikatuTime()->Assign(FSeikatuTimeJ);
}

void TCarecalcHknTimeJ::YoteiToJisseki()
{
    if (StatusText() != QLatin1String("2"))
        return;
    CopyPlanToActual();
    JissekiAdjust();
    CalcTensu();
}

void TCarecalcHknTimeJ::JissekiToYotei()
{
    if (StatusText() != QLatin1String("2"))
        return;
    CopyActualToPlan();
    JissekiAdjust();
    CalcTensu();
}

// Brings the two sides into line with the state. Planned and cancelled entries lose their actual
// side, state 4 takes its plan from the actual side, and state 2 changes nothing.
void TCarecalcHknTimeJ::JissekiAdjust()
{
    const QString status = StatusText();
    if (status == QLatin1String("1") || status == QLatin1String("3")) {
        FTimePatternJ->Clear();
        FKaigoNaiyoKbnJ->Clear();
        FTimeRangeJ->Clear();
        FSanteiKomokuSelListJ->Clear();
        FKaigoHokenSanteiListJ->Clear();
        FSeikatuTimeJ->Clear();
    } else if (status == QLatin1String("4")) {
        // JissekiToYotei works in state 2 only, so the state is lent for the call. It also keeps
        // the inner JissekiAdjust from coming back into this branch; 4 is restored afterwards.
        pSetServiceStatus(2);
        JissekiToYotei();
        pSetServiceStatus(4);
    }
}

// Is false in any state but done. A difference in codes from 9000 up still counts as no change
// here, whereas GetChangeText reports it: 4001 planned against 4001 and 9001 done gives the mark ○
// and yet a line of text.
bool TCarecalcHknTimeJ::IsNoChange()
{
    if (StatusText() != QLatin1String("2"))
        return false;
    return dateOf(ZXTimePattern()->GetDate()) == dateOf(FTimePatternJ->GetDate())
           && ZXTimeRange()->GetValueText() == FTimeRangeJ->GetValueText()
           && KaigoNaiyoKbn()->Text() == FKaigoNaiyoKbnJ->Text()
           && itemCodesBelow9000(*SanteiKomokuSelList()) == itemCodesBelow9000(*FSanteiKomokuSelListJ)
           && HokenKbn()->Text() == JisiHokenKbn()->Text()
           && SeikatuTime()->ValueMin() == FSeikatuTimeJ->ValueMin();
}

QString TCarecalcHknTimeJ::GetChangeText()
{
    if (StatusText() != QLatin1String("2"))
        return QString();
    const QString lineEnd = QStringLiteral("\r\n");
    QString text;
    if (dateOf(ZXTimePattern()->GetDate()) != dateOf(FTimePatternJ->GetDate()))
        text += QStringLiteral("★ｻｰﾋﾞｽ提供日が変更されています。") + lineEnd;
    if (ZXTimeRange()->GetValueText() != FTimeRangeJ->GetValueText())
        text += QStringLiteral("★提供時間が変更されています。") + lineEnd;
    if (KaigoNaiyoKbn()->Text() != FKaigoNaiyoKbnJ->Text())
        text += QStringLiteral("★介護内容区分が変更されています。") + lineEnd;
    if (SanteiKomokuSelList()->Strings().join(QString()) != FSanteiKomokuSelListJ->Strings().join(QString()))
        text += QStringLiteral("★加減算内容が変更されています。") + lineEnd;
    if (HokenKbn()->Text() != JisiHokenKbn()->Text())
        text += QStringLiteral("★30日超が変更されています。") + lineEnd;
    if (SeikatuTime()->ValueMin() != FSeikatuTimeJ->ValueMin())
        text += QStringLiteral("★生活援助の提供時間が変更されています。") + lineEnd;
    // Takes off the line end after the last message, so the text can be shown as it is.
    return text.trimmed();
}

QString TCarecalcHknTimeJ::GetStatusMark()
{
    const QString status = StatusText();
    if (status == QLatin1String("2"))
        return IsNoChange() ? QStringLiteral("○") : QStringLiteral("△");
    if (status == QLatin1String("3"))
        return QStringLiteral("×");
    if (status == QLatin1String("4"))
        return QStringLiteral("外");
    // Planned entries get no mark, nor does an unknown state.
    return QString();
}

// ---- List and monthly totals ----------------------------------------------------------------

TCarecalcHknTimeList::TCarecalcHknTimeList(TZXObject* AOwner, TZXDataClass AZXDataClass)
    : TZXTimeList(AOwner, AZXDataClass),
      FTanniTotal(std::make_unique<TZXNumber>()),
      FErrorTanniTotal(std::make_unique<TZXNumber>()),
      FTimeTotal(std::make_unique<TZXNumber>()),
      FSyukeiList(std::make_unique<TZXList>(nullptr, TZXDataClass::Of<TCarecalcHokenSanteiSyukei>())),
      FSyukeiKbn(std::make_unique<TZXText>())
{
    // Lines of types 1, 2 and 4 are keyed by the entry's date.
    OnLineKey = [](const TZXTimeData* Entry, int LineType) {
        // An empty key means the line is not bound to a day, which also holds for an entry without
        // a date.
        if (LineType == 3)
            return QString();
        const TDateTime date = Entry->EntryDate();
        if (date == 0)
            return QString();
        int year = 0;
        int month = 0;
        int day = 0;
        rtl::decodeDate(date, year, month, day);
        // Makes one number of year, month and day: June 5th 2024 gives 20240605.
        return QString::number(year * 10000 + month * 100 + day);
    };
}

// Kind 999 appears in no line. Types 3 and 4 take any other entry, while types 1 and 2 take those
// whose kind the unit's table puts in that class, so without a unit they stay empty.
bool TCarecalcHknTimeList::LineFilterByType(const TCarecalcHknTime* Entry, int LineType) const
{
    if (Entry->KaigoNaiyoKbn()->Text() == QLatin1String("999"))
        return false;
    if (LineType == 3 || LineType == 4)
        return true;
    if (FCalcUnit == nullptr || (LineType != 1 && LineType != 2))
        return false;
    return FCalcUnit->NaiyoKbnM().GetNaiyoSyubetu(Entry->KaigoNaiyoKbn()->Text()) == QString::number(LineType);
}

TCarecalcHknTimeList::~TCarecalcHknTimeList()
{
    // Empties the list while the members of this class still exist; by the time the base
    // destructor runs they are gone.
    Clear();
}

TCarecalcHknTime* TCarecalcHknTimeList::Entry(int Index) const
{
    return zx::zx_cast<TCarecalcHknTime>(Items(Index));
}

TCarecalcHokenSanteiSyukei* TCarecalcHknTimeList::Syukei(int Index) const
{
    return zx::zx_cast<TCarecalcHokenSanteiSyukei>(FSyukeiList->Items(Index));
}

void TCarecalcHknTimeList::RecalcAll()
{
    for (int i = 0; i < Count(); ++i)
        Entry(i)->CalcTensu();
}

// Tells whether a charge already has a summary, so that a once-a-month charge is not taken again.
int TCarecalcHknTimeList::CountSyukeiRiyoRyokin(const QString& RiyoRyokinCD) const
{
    int count = 0;
    for (int i = 0; i < FSyukeiList->Count(); ++i) {
        if (Syukei(i)->RiyoRyokinCD()->Text() == RiyoRyokinCD)
            ++count;
    }
    return count;
}

namespace {

// The sort of the month's items before they are summarised.
bool itemBefore(const TCarecalcHokenSantei* a, const TCarecalcHokenSantei* b)
{
    const auto charge = [](const TCarecalcHokenSantei* item) {
        // A charge code is not negative one, so items without a charge form the first group.
        return item->RiyoRyokinCD()->IsNull() ? -1 : item->RiyoRyokinCD()->Number();
    };
    if (charge(a) != charge(b))
        return charge(a) < charge(b);
    const int hokenA = textNumber(a->HokenKbn()->Text(), 0);
    const int hokenB = textNumber(b->HokenKbn()->Text(), 0);
    if (hokenA != hokenB)
        return hokenA < hokenB;
    const int sortA = a->RiyoRyokinSort()->IsNull() ? 0 : a->RiyoRyokinSort()->Number();
    const int sortB = b->RiyoRyokinSort()->IsNull() ? 0 : b->RiyoRyokinSort()->Number();
    if (sortA != sortB)
        return sortA < sortB;
    if (a->Kasan != b->Kasan)
        return a->Kasan < b->Kasan;
    const int code = fStrCompare(a->ServiceCode, b->ServiceCode);
    if (code != 0)
        return code < 0;
    if (a->Tanni2 != b->Tanni2)
        return a->Tanni2 < b->Tanni2;
    // Names are the last resort and run in descending order, unlike the other steps.
    return fStrCompare(a->ServiceName, b->ServiceName) > 0;
}

// The unit value a summary shows: units, or yen for a charge (whose price is in hundredths).
double summaryTanni(const TCarecalcHokenSantei* item)
{
    // Units are shown as they are, and a charge of 1,250 hundredths as 12.5 yen.
    return item->RiyoRyokinCD()->IsNull() ? item->Tanni2 : item->Tanni2 / 100.0;
}

} // namespace

void TCarecalcHknTimeList::CalcSyukei(bool Actual)
{
    // More than a refresh: the loops below add counts, amounts and minutes to the items
    // themselves. Were the items not made anew, a second call would count them twice.
    RecalcAll();
    FSyukeiList->Clear();
    FTanniTotal->SetNumber(0);
    FErrorTanniTotal->SetNumber(0);
    FTimeTotal->SetNumber(0);
    const TCarecalcUnit* unit = FCalcUnit;
    if (unit == nullptr)
        return;
    const TMasterInfo& master = unit->Master();
    const TRiyosyaInfo& riyosya = unit->Riyosya().Old();

    // Points at items owned by the entries, so it must not be used after another pricing.
    std::vector<TCarecalcHokenSantei*> work;
    std::vector<const TCarecalcHknTime*> owners;
    TDateTime monthDate = 0;
    for (int i = 0; i < Count(); ++i) {
        TCarecalcHknTime* entry = Entry(i);
        auto* entryJ = zx::zx_cast<TCarecalcHknTimeJ>(entry);
        // An entry without an actual side has nothing to add to the actual totals.
        if (Actual && entryJ == nullptr)
            continue;
        TCarecalcHokenSanteiList* items = Actual ? entryJ->KaigoHokenSanteiListJ() : entry->KaigoHokenSanteiList();
        const TZXText* kind = Actual ? entryJ->KaigoNaiyoKbnJ() : entry->KaigoNaiyoKbn();
        const TZXTimeRange* range = Actual ? entryJ->ZXTimeRangeJ() : entry->ZXTimeRange();
        for (int j = 0; j < items->Count(); ++j) {
            TCarecalcHokenSantei* item = items->Item(j);
            // With summary kind 2, items marked GendoKanriGai are left out before grouping and so
            // reach neither summaries nor totals.
            if (FSyukeiKbn->Text() == QLatin1String("2") && item->GendoKanriGai == 1)
                continue;
            // Entries counted by the visit add no minutes. For others each item gets the full time
            // of the entry; additions are left out again when the summaries are filled.
            if (!master.IsSanteiTani1(entry->GetSigenCD(), TCarecalcHknTime::KindNumber(kind)))
                item->TimeGokei += range->GetMinutes();
            // An entry without a quantity counts as one.
            addNumber(item->Kaisu(), entry->Suryo()->IsNull() ? 1 : entry->Suryo()->Number());
            addNumber(item->Kingaku(), entry->Kingaku()->IsNull() ? 0 : entry->Kingaku()->Number());
            work.push_back(item);
            // A visit made without a plan has its date on the actual side only.
            TDateTime date = dateOf(entry->ZXTimePattern()->GetDate());
            if (date == 0 && Actual)
                date = dateOf(entryJ->ZXTimePatternJ()->GetDate());
            // The last date found stands for the month in the master lookups below, so the list is
            // expected to hold entries of a single month.
            if (date != 0)
                monthDate = date;
        }
    }
    std::stable_sort(work.begin(), work.end(), itemBefore);

    const int yyyymm = rtl::toMonthKey(monthDate);
    rtl::StringList monthlyCodes;
    bool sameBuilding = false;
    for (TCarecalcHokenSantei* item : work) {
        const QString chargeText = item->RiyoRyokinCD()->Text();
        // A charge of calculation unit 3 is taken once a month; later items are dropped, count
        // included.
        if (item->SanteiTanni()->Text() == QLatin1String("3") && CountSyukeiRiyoRyokin(chargeText) >= 1)
            continue;
        const int sigen = item->SigenCD()->IsNull() ? 0 : item->SigenCD()->Number();
        if (fChkSinTeikyo201204(yyyymm)) {
            const auto* entry = zx::zx_cast<TCarecalcHknTime>(item->Parent());
            if (!(entry != nullptr && TMasterInfo::IsSigenCD150Group(entry->GetSigenCD()))) {
                const TKaigoService* service = master.GetKaigoService(sigen, item->ServiceCode, monthDate);
                // Services with unit 03 count once a month for the list. If the same code comes on
                // the 3rd and on the 10th, the second item is skipped. The resource 150 group does
                // not take part in this rule.
                if (service != nullptr && service->SanteiTani == QLatin1String("03")) {
                    if (monthlyCodes.contains(item->ServiceCode))
                        continue;
                    monthlyCodes.add(item->ServiceCode);
                }
            }
        }

        // Items share a summary if code, name, unit value, insurance kind, per-diem period and
        // charge agree. Comparing the unit value exactly works, because both sides come from
        // summaryTanni.
        TCarecalcHokenSanteiSyukei* summary = nullptr;
        for (int s = 0; s < FSyukeiList->Count() && summary == nullptr; ++s) {
            TCarecalcHokenSanteiSyukei* candidate = Syukei(s);
            if (candidate->GetServiceCode() == item->ServiceCode
                && candidate->ServiceName()->Text() == item->ServiceName
                && candidate->Tanni()->Value() == summaryTanni(item)
                && hokenOrOne(candidate->HokenKbn()->Text()) == hokenOrOne(item->HokenKbn()->Text())
                && sameRange(candidate->HiwariKikan(), item->HiwariKikan())
                && candidate->RiyoRyokinCD()->Text() == chargeText)
                summary = candidate;
        }
        if (summary == nullptr) {
            summary = zx::zx_cast<TCarecalcHokenSanteiSyukei>(FSyukeiList->ZXAdd());
            summary->SyuruiCode()->SetText(item->ServiceCode.left(2));
            summary->KomokuCode()->SetText(item->ServiceCode.mid(2));
            summary->ServiceName()->SetText(item->ServiceName);
            summary->Tanni()->SetValue(summaryTanni(item));
            summary->KasanUmu()->SetValue(item->Kasan == 1);
            summary->GendoKanriGaiUmu()->SetValue(item->GendoKanriGai == 1);
            summary->RiyoRyokinCD()->Assign(item->RiyoRyokinCD());
            summary->SanteiTanni()->Assign(item->SanteiTanni());
            summary->RiyoRyokinSort()->Assign(item->RiyoRyokinSort());
            summary->HokenKbn()->Assign(item->HokenKbn());
            summary->HiwariKikan()->Assign(item->HiwariKikan());
            summary->SigenCD()->Assign(item->SigenCD());
            // The count is read below and the totals are added up at the end, so a new summary
            // starts with real zeros and not with empty fields.
            summary->Kaisu()->SetNumber(0);
            summary->TanniGokei()->SetNumber(0);
            summary->TimeGokei()->SetNumber(0);
        }

        const qint32 kingaku = item->Kingaku()->IsNull() ? 0 : item->Kingaku()->Number();
        // A fixed amount on the entry replaces the calculation: it is added as it stands, and the
        // count is not raised.
        if (kingaku != 0) {
            addNumber(summary->TanniGokei(), kingaku);
        } else {
            // For such services the count is the number of per-diem days in the period. It is set
            // and not added, so further items of the same service do not multiply it.
            if (master.IsYobi18Flag(sigen, summary->GetServiceCode(), monthDate)) {
                summary->Kaisu()->SetNumber(riyosya.GetHiwariDayCount(dateOf(summary->HiwariKikan()->FrDate()),
                                                                      dateOf(summary->HiwariKikan()->ToDate())));
            } else {
                addNumber(summary->Kaisu(), item->Kaisu()->IsNull() ? 0 : item->Kaisu()->Number());
            }
            const qint64 count = summary->Kaisu()->Number();
            if (summary->RiyoRyokinCD()->IsNull()) {
                // The total is worked out again from the running count with every item: three
                // visits of 250 units give 250, 500 and 750.
                summary->TanniGokei()->SetNumber(static_cast<qint32>(count * item->Tanni2));
            } else {
                // Charge summaries: the unit price is in hundredths of a yen.
                const TCarecalcCharges* charges = unit->Charges();
                const TCarecalcCharge* charge =
                    charges == nullptr ? nullptr : charges->FindRiyoRyokin(summary->RiyoRyokinCD()->Number());
                // Multiplied in 64 bits and rounded on the whole count, not per visit. Three times
                // 1,050 is 3,150, which class 1 cuts to 31 yen; cutting each visit first would
                // give 30.
                const qint64 hundredths = count * item->Tanni2;
                if (charge != nullptr) {
                    summary->TanniGokei()->SetNumber(static_cast<qint32>(roundCharge(hundredths, charge->HasusyoriKbn)));
                    summary->Tanni()->SetPrecision(charge->TankaHyojiketaKbn);
                } else {
                    // Without a charge record there is no rounding class, so the rest below one
                    // yen is cut off.
                    summary->TanniGokei()->SetNumber(static_cast<qint32>(hundredths / 100));
                }
            }
        }
        // Additions share the time of the basic service, so their minutes would count twice.
        if (!summary->KasanUmu()->Value())
            addNumber(summary->TimeGokei(), item->TimeGokei);
        if (item->RiyoRyokinCD()->IsNull() && item->ServiceName.contains(kSameBuilding))
            sameBuilding = true;
    }

    // The reduction is a percentage of the month's other units, so it can be worked out only now
    // that the summaries are complete, and it must be done before the totals below. The units it
    // got in the loop are overwritten.
    if (sameBuilding) {
        TCarecalcHokenSanteiSyukei* reduction = nullptr;
        for (int s = 0; s < FSyukeiList->Count(); ++s) {
            TCarecalcHokenSanteiSyukei* summary = Syukei(s);
            // Finds at least one summary, because the item that set the flag was filed under its
            // own name without a charge. If several match, the last one is used, and the others
            // take part in the sum like any other summary.
            if (summary->RiyoRyokinCD()->IsNull() && summary->ServiceName()->Text().contains(kSameBuilding))
                reduction = summary;
        }
        qint64 sum = 0;
        for (int s = 0; s < FSyukeiList->Count(); ++s) {
            TCarecalcHokenSanteiSyukei* summary = Syukei(s);
            // Additions and charges are no part of the base of the percentage.
            if (summary != reduction && summary->RiyoRyokinCD()->IsNull() && !summary->KasanUmu()->Value())
                sum += summary->TanniGokei()->Number();
        }
        const int sigen = reduction->SigenCD()->IsNull() ? 0 : reduction->SigenCD()->Number();
        if (const TKaigoService* service = master.GetKaigoService(sigen, reduction->GetServiceCode(), monthDate)) {
            // With a rate of -10 and 2,345 units the product is -23,450, and a hundredth of it,
            // -234.5, is rounded away from zero to -235.
            const qint64 units = divideHalfAway(static_cast<qint64>(service->Tanisu) * sum, 100);
            reduction->Tanni()->SetValue(static_cast<double>(units));
            reduction->TanniGokei()->SetNumber(static_cast<qint32>(units));
        }
    }

    for (int s = 0; s < FSyukeiList->Count(); ++s) {
        const TCarecalcHokenSanteiSyukei* summary = Syukei(s);
        // Charges carry item code 9998 and so add their yen to the error total, which keeps them
        // out of the insured units.
        addNumber(summary->GetIsCodeError() ? FErrorTanniTotal.get() : FTanniTotal.get(), summary->TanniGokei()->Number());
        if (!summary->KasanUmu()->Value())
            addNumber(FTimeTotal.get(), summary->TimeGokei()->Number());
    }
}
