#pragma once

// The old-style menu items the host knows from its own menu file: which module file an
// item starts, under which title, for which system (the large-menu code doubles as the
// item's system code). The menu object looks an item up by its module file when it
// shows one of that module's forms.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

class TZXMenuItem_Old : public TZXBasic {
    ZX_CLASS(TZXMenuItem_Old)
public:
    explicit TZXMenuItem_Old(TObject* AOwner = nullptr);

    TZXNumber* LargeMenuCD() const { return FLargeMenuCD; }
    TZXText* LargeMenuName() const { return FLargeMenuName; }
    TZXNumber* MiddleMenuCD() const { return FMiddleMenuCD; }
    TZXText* MiddleMenuName() const { return FMiddleMenuName; }
    TZXNumber* ItemCD() const { return FItemCD; }
    TZXNumber* ItemKubun() const { return FItemKubun; }
    TZXText* ItemName() const { return FItemName; }
    // The module file with its folder.
    TZXText* ItemExpandFileName() const { return FItemExpandFileName; }
    TZXText* ItemFileName() const { return FItemFileName; }
    TZXNumber* ItemSikibetu() const { return FItemSikibetu; }
    TZXText* ItemFunction() const { return FItemFunction; }
    TZXText* AccessKbn() const { return FAccessKbn; }
    TZXText* AccessWhere() const { return FAccessWhere; }
    TZXBoolean* Modal() const { return FModal; }
    TZXText* DisplayKbn() const { return FDisplayKbn; }

    // Whether the item starts the module file of that name: its expanded file name
    // without the folder equals the name, or equals it once the extension is
    // removed; letter case ignored.
    bool IsModuleFile(const QString& AFileName) const;

private:
    TZXNumber* FLargeMenuCD;
    TZXText* FLargeMenuName;
    TZXNumber* FMiddleMenuCD;
    TZXText* FMiddleMenuName;
    TZXNumber* FItemCD;
    TZXNumber* FItemKubun;
    TZXText* FItemName;
    TZXText* FItemExpandFileName;
    TZXText* FItemFileName;
    TZXNumber* FItemSikibetu;
    TZXText* FItemFunction;
    TZXText* FAccessKbn;
    TZXText* FAccessWhere;
    TZXBoolean* FModal;
    TZXText* FDisplayKbn;
};
