/*
 * Builds an empty menu item from registered members and matches it to a module by file name,
 * leaving the folder out of the comparison.
 */
#include "framework/system/ZXMenuItemOld.h"

#include <QFileInfo>

ZX_REGISTER_CLASS(TZXMenuItem_Old, TZXBasic)

TZXMenuItem_Old::TZXMenuItem_Old(TObject* AOwner) : TZXBasic(AOwner)
{
    FLargeMenuCD = MemberInsert(std::make_unique<TZXNumber>());
    FLargeMenuName = MemberInsert(std::make_unique<TZXText>());
    FMiddleMenuCD = MemberInsert(std::make_unique<TZXNumber>());
    FMiddleMenuName = MemberInsert(std::make_unique<TZXText>());
    FItemCD = MemberInsert(std::make_unique<TZXNumber>());
    FItemKubun = MemberInsert(std::make_unique<TZXNumber>());
    FItemName = MemberInsert(std::make_unique<TZXText>());
    FItemExpandFileName = MemberInsert(std::make_unique<TZXText>());
    FItemFileName = MemberInsert(std::make_unique<TZXText>());
    FItemSikibetu = MemberInsert(std::make_unique<TZXNumber>());
    FItemFunction = MemberInsert(std::make_unique<TZXText>());
    FAccessKbn = MemberInsert(std::make_unique<TZXText>());
    FAccessWhere = MemberInsert(std::make_unique<TZXText>());
    FModal = MemberInsert(std::make_unique<TZXBoolean>());
    FDisplayKbn = MemberInsert(std::make_unique<TZXText>());
}

bool TZXMenuItem_Old::IsModuleFile(const QString& AFileName) const
{
    // Folders written either way round name the same file.
    QString expanded = FItemExpandFileName->Text();
    // QFileInfo treats a backslash as a folder separator only on Windows, so without this step a
    // path such as "bin\Abc.dll" would be taken as one long file name elsewhere.
    expanded.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = QFileInfo(expanded).fileName();
    if (name.compare(AFileName, Qt::CaseInsensitive) == 0)
        return true;
    // Only the last extension is dropped: "Abc.Def.dll" matches "Abc.Def" but not "Abc". A name
    // without a dot has had its full comparison already.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 && name.left(dot).compare(AFileName, Qt::CaseInsensitive) == 0;
}
