/*
 * Registers the settings classes under the property names used for storing them, and adds the
 * style 2 handling to the environment's load and save. In that style a load builds conditions from
 * the record-II items into the patient-state entry of layout "1" and then copies that entry to
 * layout "2". The save empties both condition lists before the base class writes, so the
 * conditions are derived again by the next load. The search methods scan the entry list from the
 * front, so the first of several matching entries wins, and they answer null when nothing matches.
 */
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

using zx::publish;

// The quoted names are the keys of the stored XML. Renaming one cuts the property off from
// environments already stored, whereas the C++ member behind it can be renamed freely.
ZX_REGISTER_CLASS(TZBRiyosyaDataSakuseiCK, TZXBasic,
                  publish(QStringLiteral("_CareKirokuJyokenID"), &TZBRiyosyaDataSakuseiCK::CareKirokuJyokenID),
                  publish(QStringLiteral("_CareKirokuKomokuID"), &TZBRiyosyaDataSakuseiCK::CareKirokuKomokuID),
                  publish(QStringLiteral("_DispKomokuName"), &TZBRiyosyaDataSakuseiCK::DispKomokuName),
                  publish(QStringLiteral("_KirokuValueSyutokuJyoken"), &TZBRiyosyaDataSakuseiCK::KirokuValueSyutokuJyoken),
                  publish(QStringLiteral("_KirokuValueListID"), &TZBRiyosyaDataSakuseiCK::KirokuValueListID),
                  publish(QStringLiteral("_SyutokuHani"), &TZBRiyosyaDataSakuseiCK::SyutokuHani),
                  publish(QStringLiteral("_StateIDS"), &TZBRiyosyaDataSakuseiCK::StateIDS))
ZX_REGISTER_CLASS(TZBRiyosyaDataSakusei, TZXBasic,
                  publish(QStringLiteral("_KankyoID"), &TZBRiyosyaDataSakusei::KankyoID),
                  publish(QStringLiteral("_KankyoSyubetuID"), &TZBRiyosyaDataSakusei::KankyoSyubetuID),
                  publish(QStringLiteral("_ADLKomokuIDS"), &TZBRiyosyaDataSakusei::ADLKomokuIDS),
                  publish(QStringLiteral("_CaseKirokuSyutokuJyoken"), &TZBRiyosyaDataSakusei::CaseKirokuSyutokuJyoken),
                  publish(QStringLiteral("_RiyosyaDataSakuseiCKList"), &TZBRiyosyaDataSakusei::RiyosyaDataSakuseiCKList),
                  publish(QStringLiteral("_CaseKirokuStateIDS"), &TZBRiyosyaDataSakusei::CaseKirokuStateIDS),
                  publish(QStringLiteral("_BikoDispName"), &TZBRiyosyaDataSakusei::BikoDispName),
                  publish(QStringLiteral("_BikoNoneDataDispKbn"), &TZBRiyosyaDataSakusei::BikoNoneDataDispKbn),
                  publish(QStringLiteral("_ADLEnvVersionID"), &TZBRiyosyaDataSakusei::ADLEnvVersionID),
                  publish(QStringLiteral("_SyosikiKbn"), &TZBRiyosyaDataSakusei::SyosikiKbn),
                  publish(QStringLiteral("_KanjyaJyotaiList"), &TZBRiyosyaDataSakusei::KanjyaJyotaiList),
                  publish(QStringLiteral("_JissiKangoNaiyoList"), &TZBRiyosyaDataSakusei::JissiKangoNaiyoList),
                  publish(QStringLiteral("_IsNotDispTokki"), &TZBRiyosyaDataSakusei::IsNotDispTokki),
                  publish(QStringLiteral("_BikoNoneDataHeightKbn"), &TZBRiyosyaDataSakusei::BikoNoneDataHeightKbn),
                  publish(QStringLiteral("_BikoRowCnt"), &TZBRiyosyaDataSakusei::BikoRowCnt))
ZX_REGISTER_CLASS(TZBKiroku2NewCKKomoku, TZXBasic,
                  publish(QStringLiteral("_CKKomokuID"), &TZBKiroku2NewCKKomoku::CKKomokuID),
                  publish(QStringLiteral("_DispKomokuName"), &TZBKiroku2NewCKKomoku::DispKomokuName))
ZX_REGISTER_CLASS(TZBKiroku2NewEnv, TZXBasic,
                  publish(QStringLiteral("_CKBunruiID_Baital"), &TZBKiroku2NewEnv::CKBunruiID_Baital),
                  publish(QStringLiteral("_CKKomokuID_Taion"), &TZBKiroku2NewEnv::CKKomokuID_Taion),
                  publish(QStringLiteral("_CKKomokuID_Myakuhaku"), &TZBKiroku2NewEnv::CKKomokuID_Myakuhaku),
                  publish(QStringLiteral("_CKKomokuID_Kokyu"), &TZBKiroku2NewEnv::CKKomokuID_Kokyu),
                  publish(QStringLiteral("_CKKomokuID_Ketuatu"), &TZBKiroku2NewEnv::CKKomokuID_Ketuatu),
                  publish(QStringLiteral("_CKKomokuDispName_Taion"), &TZBKiroku2NewEnv::CKKomokuDispName_Taion),
                  publish(QStringLiteral("_CKKomokuDispName_Myakuhaku"), &TZBKiroku2NewEnv::CKKomokuDispName_Myakuhaku),
                  publish(QStringLiteral("_CKKomokuDispName_Kokyu"), &TZBKiroku2NewEnv::CKKomokuDispName_Kokyu),
                  publish(QStringLiteral("_CKKomokuDispName_Ketuatu"), &TZBKiroku2NewEnv::CKKomokuDispName_Ketuatu),
                  publish(QStringLiteral("_CKKomokuOtherList"), &TZBKiroku2NewEnv::CKKomokuOtherList),
                  publish(QStringLiteral("_CKKomokuID_JissiNaiyo"), &TZBKiroku2NewEnv::CKKomokuID_JissiNaiyo))
ZX_REGISTER_CLASS(TZBRiyosyaDataEnv, TZXProgramEnv,
                  publish(QStringLiteral("_RiyosyaDataSakuseiList"), &TZBRiyosyaDataEnv::RiyosyaDataSakuseiList),
                  publish(QStringLiteral("_YosikiKbn"), &TZBRiyosyaDataEnv::YosikiKbn),
                  publish(QStringLiteral("_ZBKiroku2NewEnv"), &TZBRiyosyaDataEnv::ZBKiroku2NewEnv))

namespace {

// The style in which the patient-state entries follow the record-II settings.
constexpr int kRecordTwoStyle = 2;
// Layouts are compared as text, so neither an empty layout nor "01" matches one of these.
const QString kFirstLayout = QStringLiteral("1");
const QString kSecondLayout = QStringLiteral("2");

} // namespace

// ---- Condition

TZBRiyosyaDataSakuseiCK::TZBRiyosyaDataSakuseiCK(TObject* AOwner) : TZXBasic(AOwner)
{
    // Numbers the condition on creation. For the conditions derived in style 2, LoadFromDB then
    // overwrites this number with the care-record item's own.
    AutoNumberInsert(CareKirokuJyokenID, atCreating);
}

// ---- Entry

TZBRiyosyaDataSakusei::TZBRiyosyaDataSakusei(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(KankyoID, atCreating);
}

// Kinds 40 to 44 have captions here although the kind enumeration has no constants for them. A new
// kind needs a case here, or its caption stays empty.
QString TZBRiyosyaDataSakusei::KankyoSyubetuName() const
{
    switch (KankyoSyubetuID->Number()) {
    case 10: return QStringLiteral("ADL");
    case 20: return QStringLiteral("ケア記録");
    case 30: return QStringLiteral("ケース記録");
    case 40: return QStringLiteral("入力項目1");
    case 41: return QStringLiteral("入力項目2");
    case 42: return QStringLiteral("入力項目3");
    case 43: return QStringLiteral("入力項目4");
    case 44: return QStringLiteral("入力項目5");
    case 50: return QStringLiteral("達成記録");
    case 60: return QStringLiteral("次回予定日時");
    case 70: return QStringLiteral("患者の状態");
    case 80: return QStringLiteral("実施した看護・リハビリ内容");
    default: return {};
    }
}

// The list is a parameter because an entry holds three lists of conditions: the care-record, the
// patient-state and the nursing-content conditions.
TZBRiyosyaDataSakuseiCK* TZBRiyosyaDataSakusei::Condition(const TZXList& AList, int AIndex) const
{
    return zx::zx_cast<TZBRiyosyaDataSakuseiCK>(AList.Items(AIndex));
}

// ---- Record-II settings

TZBKiroku2NewCKKomoku::TZBKiroku2NewCKKomoku(TObject* AOwner) : TZXBasic(AOwner) {}

TZBKiroku2NewEnv::TZBKiroku2NewEnv(TObject* AOwner) : TZXBasic(AOwner) {}

TZBKiroku2NewCKKomoku* TZBKiroku2NewEnv::Other(int AIndex) const
{
    return zx::zx_cast<TZBKiroku2NewCKKomoku>(CKKomokuOtherList->Items(AIndex));
}

// ---- Environment

TZBRiyosyaDataEnv::TZBRiyosyaDataEnv(TObject* AOwner) : TZXProgramEnv(AOwner) {}

TZBRiyosyaDataSakusei* TZBRiyosyaDataEnv::Entry(int AIndex) const
{
    return zx::zx_cast<TZBRiyosyaDataSakusei>(RiyosyaDataSakuseiList->Items(AIndex));
}

// Both the kind and the layout must match. An entry of kind 70 without a layout is therefore not
// found for layout "1", and in style 2 PatientStateEntry would append a new one beside it.
TZBRiyosyaDataSakusei* TZBRiyosyaDataEnv::FindRiyosyaDataSakusei(int AKind, const QString& ASyosikiKbn) const
{
    for (int index = 0; index < RiyosyaDataSakuseiList->Count(); ++index) {
        TZBRiyosyaDataSakusei* entry = Entry(index);
        if (entry->KankyoSyubetuID->Number() == AKind && entry->SyosikiKbn->Text() == ASyosikiKbn)
            return entry;
    }
    return nullptr;
}

// Ignores the layout, so it suits kinds that have one entry. For kinds kept per layout it returns
// whichever entry stands first in the list.
TZBRiyosyaDataSakusei* TZBRiyosyaDataEnv::FindRiyosyaDataSakuseiBySyubetu(int AKind) const
{
    for (int index = 0; index < RiyosyaDataSakuseiList->Count(); ++index)
        if (Entry(index)->KankyoSyubetuID->Number() == AKind)
            return Entry(index);
    return nullptr;
}

// Works for lists of different item classes because it looks at member 0 instead of a named field.
// A class searched this way must keep its ID as the first member inserted; moving another field
// before it changes what is compared.
TZXData* TZBRiyosyaDataEnv::FindListItem(const TZXList& AList, int AID)
{
    for (int index = 0; index < AList.Count(); ++index) {
        TZXData* item = AList.Data(index);
        if (item == nullptr || item->MemberCount() == 0)
            continue;
        // A first member that is not a number gives null here, and the item is passed over.
        const auto* id = zx::zx_cast<TZXNumber>(item->Member(0));
        if (id != nullptr && id->Number() == AID)
            return item;
    }
    return nullptr;
}

// Finds or creates, so the caller can fill the entry without a null check. Calling it twice for
// one layout yields the same entry, since kind and layout are set at once on a new one.
TZBRiyosyaDataSakusei& TZBRiyosyaDataEnv::PatientStateEntry(const QString& ASyosikiKbn)
{
    TZBRiyosyaDataSakusei* entry = FindRiyosyaDataSakusei(rdkPatientState, ASyosikiKbn);
    if (entry == nullptr) {
        entry = zx::zx_cast<TZBRiyosyaDataSakusei>(RiyosyaDataSakuseiList->ZXAdd());
        entry->KankyoSyubetuID->SetNumber(rdkPatientState);
        entry->SyosikiKbn->SetText(ASyosikiKbn);
    }
    return *entry;
}

bool TZBRiyosyaDataEnv::LoadFromDB()
{
    // The base load must come first: it brings in YosikiKbn and the record-II settings that the
    // steps below read.
    if (!TZXProgramEnv::LoadFromDB())
        return false;
    if (YosikiKbn->Number() != kRecordTwoStyle)
        return true;
    // Layout "1" is completed before layout "2" is touched, because the second is made as a copy
    // of the first.
    TZBRiyosyaDataSakusei& first = PatientStateEntry(kFirstLayout);
    const TZBKiroku2NewEnv& settings = *ZBKiroku2NewEnv;
    // The item number serves both as condition number and as item number: item 12 gives condition
    // 12 on item 12. Value condition and range stay unset, which means every record of the item
    // within the document's day or period.
    const auto addCondition = [&first](const TZXNumber& item, const TZXText& caption) {
        auto& condition = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(first.KanjyaJyotaiList->ZXAdd());
        condition.CareKirokuJyokenID->SetNumber(item.Number());
        condition.CareKirokuKomokuID->SetNumber(item.Number());
        condition.DispKomokuName->SetText(caption.Text());
    };
    // The order of this table is the order of the conditions, and the rebuild of the document
    // sorts its values by the position of their condition.
    const std::pair<const TZXNumber*, const TZXText*> vitals[] = {
        {settings.CKKomokuID_Taion, settings.CKKomokuDispName_Taion},
        {settings.CKKomokuID_Myakuhaku, settings.CKKomokuDispName_Myakuhaku},
        {settings.CKKomokuID_Kokyu, settings.CKKomokuDispName_Kokyu},
        {settings.CKKomokuID_Ketuatu, settings.CKKomokuDispName_Ketuatu}};
    // A vital sign without an item is left out, so the conditions after it move up one position.
    for (const auto& [item, caption] : vitals)
        if (!item->IsNull())
            addCondition(*item, *caption);
    // The further items follow the vital signs in the order of their own list.
    for (int index = 0; index < settings.CKKomokuOtherList->Count(); ++index)
        addCondition(*settings.Other(index)->CKKomokuID, *settings.Other(index)->DispKomokuName);

    TZBRiyosyaDataSakusei& second = PatientStateEntry(kSecondLayout);
    // Assign also carries over the layout of the first entry, so kind and layout are set again
    // afterwards. Without that both entries would be layout "1" and a search for "2" would fail.
    second.Assign(&first);
    second.KankyoSyubetuID->SetNumber(rdkPatientState);
    second.SyosikiKbn->SetText(kSecondLayout);
    return true;
}

bool TZBRiyosyaDataEnv::SaveToDB()
{
    // In other styles the patient-state conditions are settings in their own right and are stored
    // as they stand.
    if (YosikiKbn->Number() == kRecordTwoStyle) {
        // The lists are emptied in this object itself, not in a copy. After a save in style 2 the
        // conditions are gone from memory until the environment is loaded again.
        for (const QString& layout : {kFirstLayout, kSecondLayout})
            if (TZBRiyosyaDataSakusei* entry = FindRiyosyaDataSakusei(rdkPatientState, layout))
                entry->KanjyaJyotaiList->Clear();
    }
    return TZXProgramEnv::SaveToDB();
}
