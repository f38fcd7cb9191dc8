/*
 * Holds the kinds, their classifications and the fixed items of a program environment, finds them
 * by ID, and numbers new entries before the document is saved. Kinds and fixed items sit in two
 * separate lists that are linked by ID values alone, so a lookup is a scan and nothing here checks
 * that an item's kind exists. Classifications get their ID on creation, while fixed items and
 * their choices may stay unnumbered until SaveToDB. The database work itself is left to
 * TZXProgramEnv.
 */
#include "framework/system/ZXSyubetuEnv.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/system/ZXHanyoKomoku.h"

#include <algorithm>

using zx::publish;

// Publishing decides what belongs to the stored document: a new member needs its own entry here to
// be part of it. V_TabNameList has none and so stays with the screens.
ZX_REGISTER_CLASS(TZXSyubetuBurnui, TZXBasic, publish(QStringLiteral("_BunruiID"), &TZXSyubetuBurnui::BunruiID),
                  publish(QStringLiteral("_BunruiName"), &TZXSyubetuBurnui::BunruiName))
ZX_REGISTER_CLASS(TZXSyubetu, TZXBasic, publish(QStringLiteral("_SyubetuID"), &TZXSyubetu::SyubetuID),
                  publish(QStringLiteral("_SyubetuName"), &TZXSyubetu::SyubetuName),
                  publish(QStringLiteral("_SyubetuBunruiList"), &TZXSyubetu::SyubetuBunruiList))
ZX_REGISTER_CLASS(TZXSyubetuHanyoKomoku, TZXBasic,
                  publish(QStringLiteral("_SyubetuID"), &TZXSyubetuHanyoKomoku::SyubetuID),
                  publish(QStringLiteral("_KomokuID"), &TZXSyubetuHanyoKomoku::KomokuID),
                  publish(QStringLiteral("_KomokuName"), &TZXSyubetuHanyoKomoku::KomokuName),
                  publish(QStringLiteral("_BunruiID"), &TZXSyubetuHanyoKomoku::BunruiID),
                  publish(QStringLiteral("_HanyoKomokuID"), &TZXSyubetuHanyoKomoku::HanyoKomokuID),
                  publish(QStringLiteral("_ZokuseiID"), &TZXSyubetuHanyoKomoku::ZokuseiID),
                  publish(QStringLiteral("_OutPutKeyWord"), &TZXSyubetuHanyoKomoku::OutPutKeyWord),
                  publish(QStringLiteral("_HanyoKomoku"), &TZXSyubetuHanyoKomoku::HanyoKomoku),
                  publish(QStringLiteral("_TabName"), &TZXSyubetuHanyoKomoku::TabName))
ZX_REGISTER_CLASS(TZXSyubetuEnv, TZXProgramEnv, publish(QStringLiteral("_SyubetuList"), &TZXSyubetuEnv::SyubetuList),
                  publish(QStringLiteral("_SyubetuHanyoKomokuList"), &TZXSyubetuEnv::SyubetuHanyoKomokuList))

namespace {

// A null number matches no value, not even 0, so entries that have no ID yet are passed over by
// the lookups.
bool isNumber(const TZXNumber* number, int value)
{
    return !number->IsNull() && number->Number() == value;
}

// The cast is unchecked: T must be the class the list was created for, or a base of it.
template <class T>
T* itemAt(const TZXList* list, int index)
{
    return static_cast<T*>(list->Items(index));
}

} // namespace

TZXSyubetuBurnui::TZXSyubetuBurnui(TObject* AOwner) : TZXBasic(AOwner)
{
    FBunruiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FBunruiID->SetListAutoSetType(laCode);
    AutoNumberInsert(FBunruiID, atCreating);
    FBunruiName = MemberInsert(std::make_unique<TZXText>());
    FBunruiName->SetListAutoSetType(laName);
}

TZXSyubetu::TZXSyubetu(TObject* AOwner) : TZXBasic(AOwner)
{
    FSyubetuID = MemberInsert(std::make_unique<TZXNumber>());
    FSyubetuName = MemberInsert(std::make_unique<TZXText>());
    FSyubetuBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXSyubetuBurnui>()));
}

TZXSyubetuHanyoKomoku::TZXSyubetuHanyoKomoku(TObject* AOwner) : TZXBasic(AOwner)
{
    FSyubetuID = MemberInsert(std::make_unique<TZXNumber>());
    // Unlike BunruiID above, this number is not registered with AutoNumberInsert. It stays null on
    // a new item until a caller or SaveToDB sets it.
    FKomokuID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FKomokuName = MemberInsert(std::make_unique<TZXText>());
    FBunruiID = MemberInsert(std::make_unique<TZXNumber>());
    FHanyoKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FZokuseiID = MemberInsert(std::make_unique<TZXNumber>());
    FOutPutKeyWord = MemberInsert(std::make_unique<TZXText>());
    // Created together with the item, so SaveToDB can reach the choices without testing the
    // pointer.
    FHanyoKomoku = MemberInsert(std::make_unique<TZXHanyoKomoku>(this));
    FTabName = MemberInsert(std::make_unique<TZXText>());
}

TZXSyubetuHanyoKomoku::~TZXSyubetuHanyoKomoku() = default;

// The guard gets its key values as functions, which read the open key when they are called, not at
// construction. The key may therefore be filled after the object is built. They capture this
// object and must not be called once it is gone.
TZXSyubetuEnv::TZXSyubetuEnv(TObject* AOwner) : TZXProgramEnv(AOwner)
{
    // The task's environment row of the version, stamped by every save.
    SetRecordGuard(TZXRecordGuard::Stamped(
        {QStringLiteral("GROUPWARE.UG運用業務XML"),
         {{QStringLiteral("バージョン番号"), [this] { return ZXOpenKey()->ZXEnvVersion(); }},
          {QStringLiteral("運用グループID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
          {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }},
          {QStringLiteral("運用業務ID"), [this] { return ZXOpenKey()->ZXUnyoGyomuID(); }}}}));
    FSyubetuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXSyubetu>()));
    FSyubetuHanyoKomokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXSyubetuHanyoKomoku>()));
    FV_TabNameList = MemberInsert(std::make_unique<TStringList>());
}

// Within a kind the first match ends the scan, but the break leaves just the inner loop, so a
// later kind with the same ID can replace the result. With kind 3 listed twice, first with
// classifications 1 and 2, then with 2 alone, a search for (3, 2) gives the second entry's and (3,
// 1) the first's.
TZXSyubetuBurnui* TZXSyubetuEnv::FindSyubetuBunrui(int ASyubetuID, int ABunruiID) const
{
    TZXSyubetuBurnui* found = nullptr;
    for (int i = 0; i < FSyubetuList->Count(); ++i) {
        const auto* kind = itemAt<TZXSyubetu>(FSyubetuList, i);
        if (!isNumber(kind->SyubetuID(), ASyubetuID))
            continue;
        for (int j = 0; j < kind->SyubetuBunruiList()->Count(); ++j) {
            auto* classification = itemAt<TZXSyubetuBurnui>(kind->SyubetuBunruiList(), j);
            if (isNumber(classification->BunruiID(), ABunruiID)) {
                found = classification;
                break;
            }
        }
    }
    return found;
}

TZXSyubetuHanyoKomoku* TZXSyubetuEnv::FindSyubetuHanyoKomoku(int ASyubetuID, int AKomokuID) const
{
    for (int i = 0; i < FSyubetuHanyoKomokuList->Count(); ++i) {
        auto* item = itemAt<TZXSyubetuHanyoKomoku>(FSyubetuHanyoKomokuList, i);
        if (isNumber(item->SyubetuID(), ASyubetuID) && isNumber(item->KomokuID(), AKomokuID))
            return item;
    }
    return nullptr;
}

// Computes a number without reserving it: two calls in a row give the same result unless the first
// is stored in an item. IDs 1, 4 and null within the kind give 5; the gap at 2 and 3 is not
// filled.
int TZXSyubetuEnv::NewKomokuID(int ASyubetuID) const
{
    int largest = 0;
    for (int i = 0; i < FSyubetuHanyoKomokuList->Count(); ++i) {
        const auto* item = itemAt<TZXSyubetuHanyoKomoku>(FSyubetuHanyoKomokuList, i);
        if (isNumber(item->SyubetuID(), ASyubetuID) && !item->KomokuID()->IsNull())
            largest = std::max(largest, item->KomokuID()->Number());
    }
    return largest + 1;
}

// Numbering has to come before the base save, which writes the document from these lists. IDs
// already present are kept. The new ones stay on the objects even if the save fails, so a second
// attempt keeps them.
bool TZXSyubetuEnv::SaveToDB()
{
    for (int i = 0; i < FSyubetuHanyoKomokuList->Count(); ++i) {
        auto* item = itemAt<TZXSyubetuHanyoKomoku>(FSyubetuHanyoKomokuList, i);
        // Set at once, so the next call counts it: a kind with items 3, null, null ends with 3, 4,
        // 5.
        if (item->KomokuID()->IsNull())
            item->KomokuID()->SetNumber(NewKomokuID(item->SyubetuID()->IsNull() ? 0 : item->SyubetuID()->Number()));
        const TZXList* choices = item->HanyoKomoku()->HanyoKomokuListNaiyoList();
        for (int j = 0; j < choices->Count(); ++j) {
            auto* choice = itemAt<TZXHanyoKomokuListNaiyo>(choices, j);
            if (!choice->HanyoKomokuListID()->IsNull())
                continue;
            // Choices are numbered within their own item. The maximum is searched again for each
            // new choice because the previous one has just raised it: 2, null, 5, null becomes 2,
            // 6, 5, 7.
            int largest = 0;
            for (int k = 0; k < choices->Count(); ++k) {
                const TZXAutoNumber* id = itemAt<TZXHanyoKomokuListNaiyo>(choices, k)->HanyoKomokuListID();
                if (!id->IsNull())
                    largest = std::max(largest, id->Number());
            }
            choice->HanyoKomokuListID()->SetNumber(largest + 1);
        }
    }
    return TZXProgramEnv::SaveToDB();
}
