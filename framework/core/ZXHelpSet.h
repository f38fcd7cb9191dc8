#pragma once

// Help topics attached to screens and single controls of an installation: a link names
// a module, a form and a component and the topic whose help context they get.
// Every statement runs on the host context's help query (clQuery7).

#include "framework/core/ZXData.h"
#include "framework/core/ZXListedRowGuard.h"

#include <QPointer>

#include <memory>
#include <optional>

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

    // The members as TZXBasic does, and the row the source was read from.
    void Assign(const TZXObject* Source) override;
    // The members were read from the link's stored row (by the list's load): a copy of
    // this link saves and deletes only while that row is stored as read, so that it
    // never overwrites another workstation's change of the link.
    void NoteRead();

    // Deletes the link's row, then inserts it again when the topic is not empty: a link
    // with an empty topic is removed. Refused, with the record guard's message and
    // nothing written, when the link read was changed or deleted elsewhere since.
    bool SaveToDB() override;
    bool DeleteDB() override;

private:
    QString RowKey() const;
    // The stored topic of the link's key; none when no row is stored.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;

    TZXText* FModuleID;
    TZXText* FFormName;
    TZXText* FComponentName;
    TZXText* FTopicID;
    TZXNumber* FHelpContext;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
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
