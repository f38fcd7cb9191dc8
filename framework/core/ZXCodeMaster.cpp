/*
 * Looks up codes and names in a list of entries by walking it from the front, so the first match
 * wins. GetNameByCode goes through IndexOfCode, while GetCodeByName does its own search. The list
 * is null until a descendant hands one to SetCodeList, and the searches, clearing and copying each
 * test for that.
 */
#include "framework/core/ZXCodeMaster.h"

ZX_REGISTER_CLASS(TZXCodeName, TZXData)
ZX_REGISTER_CLASS(TZXCodeMaster, TZXBasic, zx::publish(QStringLiteral("_CodeList"), &TZXCodeMaster::FCodeList))
ZX_REGISTER_CLASS(TZXCodeMasterA, TZXCodeMaster)

TZXCodeName::TZXCodeName(TObject* AOwner) : TZXData(AOwner)
{
    // The owned texts move into MemberInsert; FTexts keeps only plain pointers to them, in index
    // order.
    for (TZXText*& text : FTexts)
        text = MemberInsert(std::make_unique<TZXText>());
}

TZXCodeMaster::TZXCodeMaster(TObject* AOwner) : TZXBasic(AOwner) {}

TZXCodeMaster::~TZXCodeMaster() = default;

void TZXCodeMaster::Clear()
{
    if (FCodeList != nullptr)
        FCodeList->Clear();
}

void TZXCodeMaster::Assign(const TZXObject* Source)
{
    // Without a list of its own the target stays unchanged.
    const TZXCodeMaster* source = zx::zx_cast<TZXCodeMaster>(Source);
    if (source != nullptr && FCodeList != nullptr)
        FCodeList->AssignList(source->FCodeList.get());
}

TZXCodeName* TZXCodeMaster::Entry(int Index) const
{
    // Needs a list and an index within it, which callers check first; null when the cast fails.
    return zx::zx_cast<TZXCodeName>(FCodeList->Items(Index));
}

int TZXCodeMaster::IndexOfCode(const QString& ACode) const
{
    if (FCodeList == nullptr)
        return -1;
    for (int i = 0; i < FCodeList->Count(); ++i) {
        const TZXCodeName* entry = Entry(i);
        if (entry != nullptr && entry->Code()->Text() == ACode)
            return i;
    }
    return -1;
}

QString TZXCodeMaster::GetNameByCode(const QString& ACode) const
{
    const int index = IndexOfCode(ACode);
    // A found index is one whose entry passed the null test in IndexOfCode, so it can be
    // dereferenced here.
    return index < 0 ? QString() : Entry(index)->Name()->Text();
}

QString TZXCodeMaster::GetCodeByName(const QString& AName) const
{
    if (FCodeList == nullptr)
        return QString();
    for (int i = 0; i < FCodeList->Count(); ++i) {
        const TZXCodeName* entry = Entry(i);
        if (entry != nullptr && entry->Name()->Text() == AName)
            return entry->Code()->Text();
    }
    return QString();
}

TZXCodeName* TZXCodeMaster::FindByCode(const QString&)
{
    return nullptr;
}

TZXCodeMasterA::TZXCodeMasterA(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXCodeName>()));
}
