/*
 * Supplies the visit marks from a table in the code and finds them by ID. LoadFromDB has to run
 * before FindByID or Mark can return an entry, since it is what fills the list. The returned
 * pointers refer to entries of that list, and another load clears it.
 */
#include "modules/nursing/claims/ZLHomonDateM.h"

ZX_REGISTER_CLASS(TZLHomonDateM, TZXBasic)
ZX_REGISTER_CLASS(TZLHomonDateMView, TZXBasic)

TZLHomonDateM::TZLHomonDateM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The IDs are given by hand: LoadFromDB sets them from the Kigo values, which other code
    // refers to by number.
    AutoNumberInsert(HomonDateKigoID, atManual);
}

TZLHomonDateMView::TZLHomonDateMView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLHomonDateM* TZLHomonDateMView::Mark(int AIndex) const
{
    return zx::zx_cast<TZLHomonDateM>(HomonDateMList->Items(AIndex));
}

bool TZLHomonDateMView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    static const struct {
        int id;
        const char* mark;
        const char* name;
        const char* shortName;
        const char* description;
    } marks[] = {
        {KigoHoumon, "○", "訪問日", "訪", "訪問日"},
        {KigoTokubetu, "△", "特別訪問", "特", "特別訪問看護指示書に基づく訪問看護"},
        {KigoFukusu, "▽", "複数名", "複", "複数名訪問看護加算"},
        {KigoNikai, "◎", "2回訪問", "2", "1日に2回訪問"},
        {KigoCyojikan, "□", "長時間", "長", "長時間訪問看護加算"},
        {KigoSankai, "◇", "3回以上", "3", "1日に3回以上訪問"},
        {KigoDoituTatemono, "建", "同一建物", "建", "同一建物"},
        {KigoDoituKinkyu, "緊", "同一緊急", "緊", "同一緊急"},
    };
    // Emptied first, so that a second load does not list the marks twice.
    HomonDateMList->Clear();
    // Each entry is added to the list first and then filled in place. The texts are UTF-8 bytes,
    // hence fromUtf8.
    for (const auto& m : marks) {
        auto& entry = *zx::zx_cast<TZLHomonDateM>(HomonDateMList->ZXAdd());
        entry.HomonDateKigoID->SetNumber(m.id);
        entry.HomonDateKigo->SetText(QString::fromUtf8(m.mark));
        entry.HomonDateName->SetText(QString::fromUtf8(m.name));
        entry.HomonDateNameRyaku->SetText(QString::fromUtf8(m.shortName));
        entry.HomonDateNaiyo->SetText(QString::fromUtf8(m.description));
    }
    return true;
}

TZLHomonDateM* TZLHomonDateMView::FindByID(int AID) const
{
    // Entries without an ID are passed over before the number is compared, so a search for 0
    // cannot hit one by way of its null value.
    for (int index = 0; index < HomonDateMList->Count(); ++index)
        if (TZLHomonDateM* mark = Mark(index); !mark->HomonDateKigoID->IsNull() && mark->HomonDateKigoID->Number() == AID)
            return mark;
    return nullptr;
}
