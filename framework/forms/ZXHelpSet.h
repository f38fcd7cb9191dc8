#pragma once

// Help topics attached to screens and single controls of an installation: a link names
// a module, a form and a component and the topic whose help context they get.
// Every statement runs on the host context's help query (clQuery7).

#include "framework/core/ZXData.h"

#include <QPointer>

#include <memory>

class QWidget;
class TZXNumber;
class TZXText;

class TZXHelpSet : public TZXBasic {
    ZX_CLASS(TZXHelpSet)
public:
    explicit TZXHelpSet(TObject* AOwner = nullptr);

    TZXText* ModuleID() const { return FModuleID; }
    TZXText* FormName() const { return FFormName; }
    TZXText* ComponentName() const { return FComponentName; }
    TZXText* TopicID() const { return FTopicID; }
    TZXNumber* HelpContext() const { return FHelpContext; }
    // The control the link was applied to; none when created.
    QPointer<QWidget> Component;

    // Deletes the link's row, then inserts it again when the topic is not empty: a link
    // with an empty topic is removed.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    TZXText* FModuleID;
    TZXText* FFormName;
    TZXText* FComponentName;
    TZXText* FTopicID;
    TZXNumber* FHelpContext;
};

class TZXHelpSetList : public TZXBasic {
    ZX_CLASS(TZXHelpSetList)
public:
    explicit TZXHelpSetList(TObject* AOwner = nullptr);
    ~TZXHelpSetList() override;

    TZXList* HelpSetList() const { return FHelpSetList.get(); }

    // Every link with its topic's help context; false when the query did not open.
    bool LoadFromDB() override;
    // Gives the form and its controls the help contexts of the module's links for that
    // form (class name "T" + form name); the number applied.
    int ApplyHelpContexts(QWidget* AForm, const QString& AModuleName);

    // The help context a control was given; 0 for none.
    static int HelpContextOf(const QWidget* AControl);

private:
    std::unique_ptr<TZXList> FHelpSetList;
};
