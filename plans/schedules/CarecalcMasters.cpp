/*
 * Fills two pick lists, content kinds and calculation items, from the shared calculation master.
 * Both loaders empty their list, narrow the master to the month of the reference date (the item
 * loader skips this when everything is wanted) and then test the rows one by one. The tests use
 * criteria members and the global open key, so both must be set before a load. The free functions
 * in between look up a recipient's default kind, keep a code selectable that the load left out,
 * and decide whether a loaded item fits a kind and office. Entries hold copied values, with empty
 * text standing for "no restriction".
 */
#include "plans/schedules/CarecalcMasters.h"

#include "calc/MasterLoaders.h"
#include "framework/business/MasterInfo.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/business/recipients/ZBRiyosyaSantei.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TCarecalcNaiyoKbnM, TZXCodeMasterA)
ZX_REGISTER_CLASS(TZXSanteiKomoku, TZXCodeName)
ZX_REGISTER_CLASS(TZXSanteiKomokuM, TZXCodeMaster)

namespace {

// An unset date means today, so the same criteria can give another list on another day.
TDateTime referenceDate(const TZXDate* date)
{
    return date->IsNull() ? rtl::today() : date->Date();
}

// Narrows the calculation master to the month of the date.
bool narrowMaster(const TCarecalcMasterSource& Source, TDateTime date)
{
    if (Source.Master == nullptr)
        return false;
    // Without a query the master switches month on its own; with one, the library call gets the
    // query as well. Both change the master that other holders share, so its previous month is
    // gone afterwards.
    if (Source.Query == nullptr)
        return Source.Master->SetTaisyoMonth(date) != 0;
    return fGetSigenTukiSanteiList(*Source.Query, *Source.Master, date);
}

// Valid at the date: started on or before it, open-ended or ending on or after it.
bool validAt(TDateTime start, TDateTime end, TDateTime date)
{
    return start <= date && (end == 0 || end >= date);
}

QString shortEraDate(TDateTime value)
{
    TZXDate date;
    date.SetDate(value);
    return date.WarekiShortString();
}

void copyStrings(const rtl::StringList& from, TStringList& to)
{
    to.Clear();
    for (int i = 0; i < from.count(); ++i)
        to.Add(from[i]);
}

} // namespace

// ---- Content kinds ------------------------------------------------------------------------

TCarecalcNaiyoKbnM::TCarecalcNaiyoKbnM(TObject* AOwner) : TZXCodeMasterA(AOwner)
{
    // MemberInsert takes over each object and hands back a pointer to keep; nothing here may
    // delete these fields.
    FKijyunDate = MemberInsert(std::make_unique<TZXDate>());
    FIsTukiSantei = MemberInsert(std::make_unique<TZXBoolean>());
    FSanteiTanni = MemberInsert(std::make_unique<TZXText>());
    FKikanCD = MemberInsert(std::make_unique<TZXNumber>());
    FKijyunDateRange = MemberInsert(std::make_unique<TZXDateRange>());
    FAddEndUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FAddTekiyoKikan = MemberInsert(std::make_unique<TZXBoolean>());
}

TCarecalcNaiyoKbnM::~TCarecalcNaiyoKbnM() = default;

TDateTime TCarecalcNaiyoKbnM::ReferenceDate() const
{
    return referenceDate(FKijyunDate);
}

// A false return leaves the list empty, because it is cleared before the first check that can
// fail. Rows keep the master's order.
bool TCarecalcNaiyoKbnM::LoadFromMaster(const TCarecalcMasterSource& Source)
{
    CodeList()->Clear();
    if (!narrowMaster(Source, ReferenceDate()))
        return false;
    const TMasterInfo& master = *Source.Master;

    // With no organisation code the facility condition below is not tested at all. A code the
    // master does not know fails the load, whereas the item loader answers true with an empty
    // list.
    const TKikan* kikan = nullptr;
    if (!FKikanCD->IsNull()) {
        kikan = master.FindKikan(FKikanCD->Number());
        if (kikan == nullptr)
            return false;
    }
    // The resource always comes from the open key, even when FKikanCD names an organisation; that
    // one only supplies the facility class.
    const int keySigen = ZXOpenKey()->ZXKikanID()->SigenCD();

    for (const auto& kind : master.SigenSyuList) {
        // This flag and the unit criterion below add up: with the flag set and the criterion "1",
        // no kind is left.
        if (FIsTukiSantei->Value() && kind->SanteiTani == QLatin1String("1"))
            continue;
        if (!FSanteiTanni->IsNull() && FSanteiTanni->Text() != kind->SanteiTani)
            continue;
        // Without a reference date the range decides, by overlap, and a missing bound does not
        // limit. For 1 to 30 April, a kind that ended on 1 April stays and one that ended on 31
        // March goes. With a reference date the range is ignored and the kind must be valid on
        // that very day.
        if (FKijyunDate->IsNull()) {
            const TZXDate* from = FKijyunDateRange->FrDate();
            const TZXDate* to = FKijyunDateRange->ToDate();
            if (!to->IsNull() && kind->TekiyoStart > to->Date())
                continue;
            if (!from->IsNull() && kind->TekiyoEnd != 0 && kind->TekiyoEnd < from->Date())
                continue;
        } else {
            const TDateTime date = FKijyunDate->Date();
            if (kind->TekiyoStart > date || (kind->TekiyoEnd != 0 && kind->TekiyoEnd < date))
                continue;
        }
        if (kind->SigenCD != keySigen)
            continue;
        // A kind with an empty condition is open to every facility class.
        if (kikan != nullptr && !kind->SisetuKbnJoken.isEmpty()
            && !kind->SisetuKbnJoken.contains(QString::number(kikan->SisetuKbn)))
            continue;

        auto* entry = zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        QString name = kind->SyuruiName;
        // The filled square marks any kind that has an end date, even one still to come. With both
        // flags a kind without an end reads "□name （start～）" and one with an end "■name （～end）",
        // so only one bound is ever shown.
        if (FAddEndUmu->Value())
            name = (kind->TekiyoEnd != 0 ? QStringLiteral("■") : QStringLiteral("□")) + name;
        if (FAddTekiyoKikan->Value()) {
            name += kind->TekiyoEnd == 0
                        ? QStringLiteral(" （") + shortEraDate(kind->TekiyoStart) + QStringLiteral("～）")
                        : QStringLiteral(" （～") + shortEraDate(kind->TekiyoEnd) + QStringLiteral("）");
        }
        entry->Code()->SetText(QString::number(kind->SyuruiCD));
        entry->Name()->SetText(name);
        // Slot 2 carries the care-content class that GetNaiyoSyubetu reads back; both must use the
        // same index.
        entry->Texts(2)->SetText(kind->KaigoNaiyoSyubetu);
    }
    return true;
}

QString TCarecalcNaiyoKbnM::GetNaiyoSyubetu(const QString& KindCode) const
{
    // A code missing from the list counts as class "1", so callers need no check for unknown
    // kinds.
    const int index = IndexOfCode(KindCode);
    if (index < 0)
        return QStringLiteral("1");
    return zx::zx_cast<TZXCodeName>(CodeList()->Items(index))->Texts(2)->Text();
}

// Run this after a load, since loading clears the list and the added entry with it. An empty code
// or one already listed changes nothing; an added one shows its code as its name.
void fKeepContentKind(TZXCodeMasterA& AKinds, const QString& AKindCode)
{
    if (AKindCode.isEmpty() || AKinds.IndexOfCode(AKindCode) >= 0)
        return;
    auto* entry = zx::zx_cast<TZXCodeName>(AKinds.CodeList()->ZXAdd());
    entry->Code()->SetText(AKindCode);
    entry->Name()->SetText(AKindCode);
}

// The first fitting setting in list order wins, so an earlier one for any organisation (-1) beats
// a later one for exactly this organisation. A setting without a start date never fits, one
// without an end date stays open, and both bounds count as covered. A setting with no kinds is
// passed over and the search goes on.
QString fFindDefaultContentKind(const TZBRiyosyaSanteiView& AView, const QString& ARiyosyaID, int ASigenID,
                                TDateTime ADate, int AKikanID)
{
    constexpr int kContentKindSetting = 8;
    for (int index = 0; index < AView.RiyosyaSanteiList->Count(); ++index) {
        const TZBRiyosyaSantei* setting = AView.Santei(index);
        const TZXDateRange& period = *setting->TekiyoDateRange;
        const int kikan = setting->SvcKikanID->Number();
        const bool covers = !period.FrDate()->IsNull() && period.FrDate()->Date() <= ADate
                            && (period.ToDate()->IsNull() || period.ToDate()->Date() >= ADate);
        if (recipients::storedId(*setting) == ARiyosyaID && setting->SigenID->Number() == ASigenID && covers
            && (kikan == -1 || kikan == AKikanID) && setting->SanteiKbn->Number() == kContentKindSetting
            && setting->V_SigenSyuruiList->Count() > 0)
            return (*setting->V_SigenSyuruiList)[0];
    }
    return QString();
}

// Loads the settings for a single day by giving both range ends the same date. The recipient is
// compared through storedId of the view's own key, so both sides have the same form. A failed load
// and a missing setting both return an empty string.
QString fLoadDefaultContentKind(const TZXOpenKey& AKey, int ASigenID, TDateTime ADate, int AKikanID)
{
    TZBRiyosyaSanteiView settings;
    settings.ZXOpenKey()->Assign(&AKey);
    settings.CSigenID->SetNumber(ASigenID);
    settings.CDateRange->FrDate()->SetDate(ADate);
    settings.CDateRange->ToDate()->SetDate(ADate);
    if (!settings.LoadFromDB())
        return QString();
    return fFindDefaultContentKind(settings, recipients::storedId(settings), ASigenID, ADate, AKikanID);
}

// The empty texts written by LoadFromMaster for -1 match every kind or office. An empty requested
// kind, however, is offered nothing: an item without a kind fits "12" but not "".
bool fIsSanteiKomokuOffered(const TZXSanteiKomoku& AItem, const QString& AKindCode, const QString& AOfficeCode)
{
    const QString kind = AItem.KindText()->Text();
    const QString office = AItem.OfficeText()->Text();
    return AItem.SanteiKbn()->Text() == QLatin1String("1") && !AKindCode.isEmpty() && (kind.isEmpty() || kind == AKindCode)
           && (office.isEmpty() || office == AOfficeCode);
}

// ---- Calculation items --------------------------------------------------------------------

TZXSanteiKomoku::TZXSanteiKomoku(TObject* AOwner) : TZXCodeName(AOwner)
{
    FTekiyoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FSyokaiCheck = MemberInsert(std::make_unique<TZXText>());
    FJyufukuCheck = MemberInsert(std::make_unique<TZXNumber>());
    FGenzanKbn = MemberInsert(std::make_unique<TZXText>());
    FFutanDankaiList = MemberInsert(std::make_unique<TStringList>());
    FSanteiKbn = MemberInsert(std::make_unique<TZXText>());
    FJininHaitiKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    FSisetuKbnCD = MemberInsert(std::make_unique<TZXNumber>());
    FSyujyuKbn = MemberInsert(std::make_unique<TZXText>());
    FSikakuIDs = MemberInsert(std::make_unique<TStringList>());
    FSanteiSyubetu = MemberInsert(std::make_unique<TZXNumber>());
    FSyokujiKbnList = MemberInsert(std::make_unique<TStringList>());
    FSigenSanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
}

bool TZXSanteiKomoku::MatchFutanDankai(const QString& Stage) const
{
    // An item that lists no stages applies to every stage.
    return FFutanDankaiList->Count() == 0 || FFutanDankaiList->Strings().contains(Stage);
}

TZXSanteiKomokuM::TZXSanteiKomokuM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    // The list must create TZXSanteiKomoku entries, because Item and the loader cast to that type.
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXSanteiKomoku>()));
    FKijyunDate = MemberInsert(std::make_unique<TZXDate>());
    FSigenSyuCD = MemberInsert(std::make_unique<TZXNumber>());
    FNotDupAccept = MemberInsert(std::make_unique<TZXBoolean>());
    FGenzanKbn = MemberInsert(std::make_unique<TZXText>());
    FOmmitCyusankanKasan = MemberInsert(std::make_unique<TZXBoolean>());
    FJigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
    FSigenID = MemberInsert(std::make_unique<TZXNumber>());
    FAllLoad = MemberInsert(std::make_unique<TZXBoolean>());
}

TZXSanteiKomokuM::~TZXSanteiKomokuM() = default;

int TZXSanteiKomokuM::Count() const
{
    return CodeList()->Count();
}

TZXSanteiKomoku* TZXSanteiKomokuM::Item(int Index) const
{
    return zx::zx_cast<TZXSanteiKomoku>(CodeList()->Items(Index));
}

TDateTime TZXSanteiKomokuM::ReferenceDate() const
{
    return referenceDate(FKijyunDate);
}

TZXCodeName* TZXSanteiKomokuM::FindByCode(const QString& ACode)
{
    return FindItem(ACode);
}

// Codes can repeat when duplicates are accepted; the first entry is then returned, and null when
// there is none.
TZXSanteiKomoku* TZXSanteiKomokuM::FindItem(const QString& ACode) const
{
    for (int i = 0; i < Count(); ++i) {
        if (Item(i)->Code()->Text() == ACode)
            return Item(i);
    }
    return nullptr;
}

// A row counts if it touches the reference month at all. For 15 April, a row ending on 1 April or
// starting on 30 April holds, and one ending on 31 March does not.
bool TZXSanteiKomokuM::HasTaisei(const std::vector<TTaiseiData*>& Rows, int TaiseiKbnCD, int TaiseiCD) const
{
    const TDateTime date = ReferenceDate();
    const TDateTime first = rtl::firstDayOfMonth(date);
    const TDateTime last = rtl::lastDayOfMonth(date);
    for (const TTaiseiData* row : Rows) {
        if (row->TaiseiKbnCD == TaiseiKbnCD && row->TaiseiCD == TaiseiCD && row->TekiyoStart <= last
            && (row->TekiyoEnd == 0 || row->TekiyoEnd >= first))
            return true;
    }
    return false;
}

bool TZXSanteiKomokuM::LoadFromMaster(const TCarecalcMasterSource& Source)
{
    CodeList()->Clear();
    const TDateTime date = ReferenceDate();
    // Tested here as well because a full load skips narrowMaster and its own null check.
    if (Source.Master == nullptr)
        return false;
    if (!FAllLoad->Value() && !narrowMaster(Source, date))
        return false;
    const TMasterInfo& master = *Source.Master;

    // Both the office and the resource must be set to do without the open key's organisation; one
    // alone is ignored. With both set there is no organisation record, so the facility, staffing
    // and structure tests are skipped.
    const bool byOrganisation = FJigyosyoID->IsNull() || FSigenID->IsNull();
    const TKikan* kikan = byOrganisation ? master.FindKikan(ZXOpenKey()->ZXKikanID()->KikanID()) : nullptr;
    if (byOrganisation && kikan == nullptr)
        return true;  // an unknown organisation offers no items

    // These pointers are borrowed from the master for this call only. The month's list is read
    // after the narrowing above, which a full load leaves out in favour of the complete list.
    std::vector<const TKasan*> source;
    if (FAllLoad->Value()) {
        for (const auto& item : master.KasanList)
            source.push_back(item.get());
    } else {
        source.assign(master.TukiKasanList.begin(), master.TukiKasanList.end());
    }

    for (const TKasan* item : source) {
        if (byOrganisation ? kikan->SigenCD != item->SigenCD : FSigenID->Number() != item->SigenCD)
            continue;
        // The day itself counts, not the month: an item starting on 16 April is not listed for 15
        // April.
        if (!FAllLoad->Value() && !validAt(item->TekiyoKaisi, item->TekiyoSyuryo, date))
            continue;
        if (byOrganisation && item->SisetuKbn != -1 && item->SisetuKbn != kikan->SisetuKbn)
            continue;
        const int office = byOrganisation ? kikan->JigyosyoCD : FJigyosyoID->Number();
        if (item->JigyosyoCD != -1 && item->JigyosyoCD != office)
            continue;
        // An organisation whose own staffing class is -1 gets no items, not even those that leave
        // the class open.
        if (byOrganisation && (kikan->JininKbn == -1 || (item->JininKbn != -1 && item->JininKbn != kikan->JininKbn)))
            continue;
        // The structure is tested only when the item names both its class and its value.
        if (byOrganisation && item->TaiseiKbn != -1 && item->Taisei != -1
            && !HasTaisei(kikan->TukiTaiseiList, item->TaiseiKbn, item->Taisei))
            continue;
        if (!FSigenSyuCD->IsNull() && item->SyuruiCD != -1 && item->SyuruiCD != FSigenSyuCD->Number())
            continue;
        // Only rows already added block a later one, so a row rejected by some filter does not
        // hide another with the same code.
        const QString code = QString::number(item->SanteiKomokuCD);
        if (FNotDupAccept->Value() && FindItem(code) != nullptr)
            continue;
        if (!FGenzanKbn->IsNull() && FGenzanKbn->Text() != item->GenzanKbn)
            continue;
        if (item->HenkoFuka || (FOmmitCyusankanKasan->Value() && item->SanteiKomokuCD == 1040))
            continue;

        auto* entry = zx::zx_cast<TZXSanteiKomoku>(CodeList()->ZXAdd());
        entry->Code()->SetText(code);
        entry->Name()->SetText(item->SanteiName);
        // Here -1 becomes empty text, the form fIsSanteiKomokuOffered expects, while the staffing
        // and facility classes below keep -1 as a number.
        entry->KindText()->SetText(item->SyuruiCD == -1 ? QString() : QString::number(item->SyuruiCD));
        entry->OfficeText()->SetText(item->JigyosyoCD == -1 ? QString() : QString::number(item->JigyosyoCD));
        entry->TekiyoKikan()->FrDate()->SetDate(item->TekiyoKaisi);
        // An end of 0 leaves the date unset, so an open end reads as null. A duplicate check below
        // 1 is left unset in the same way.
        if (item->TekiyoSyuryo != 0)
            entry->TekiyoKikan()->ToDate()->SetDate(item->TekiyoSyuryo);
        entry->SyokaiCheck()->SetText(item->SyokaiCheck);
        if (item->JufukuCheck >= 1)
            entry->JyufukuCheck()->SetNumber(item->JufukuCheck);
        entry->GenzanKbn()->SetText(item->GenzanKbn);
        copyStrings(item->FutanDankai, *entry->FutanDankaiList());
        entry->SanteiKbn()->SetText(item->SanteiKbn);
        entry->JininHaitiKbnCD()->SetNumber(item->JininKbn);
        entry->SisetuKbnCD()->SetNumber(item->SisetuKbn);
        entry->SyujyuKbn()->SetText(item->SyujuKbn);
        copyStrings(item->SikakuIDs, *entry->SikakuIDs());
        entry->SanteiSyubetu()->SetNumber(item->SanteiSyubetu);
        copyStrings(item->SyokujiList, *entry->SyokujiKbnList());
        entry->SigenSanteiKbn()->SetNumber(item->SigenSanteiKbn);
    }
    return true;
}
