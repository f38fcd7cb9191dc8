/*
 * Stores and loads the links that attach help topics to screen components, one row of basic.Mヘルプ関連
 * for a module, form and component. The list's load reads the rows joined with their topics and
 * has each link note its topic in its row guard. A later save is held against that note: the base
 * class's save comes first, DeleteDB asks the guard before it removes the old row, and the insert
 * follows. The methods share one query object, so each closes it before setting its own SQL, and
 * none may run while another still reads from it.
 */
#include "framework/core/ZXHelpSet.h"

#include "framework/core/ZXClassType.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/FuncParam.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

ZX_REGISTER_CLASS(TZXHelpSet, TZXBasic, zx::publish(QStringLiteral("_ModuleID"), &TZXHelpSet::ModuleID),
                  zx::publish(QStringLiteral("_FormName"), &TZXHelpSet::FormName),
                  zx::publish(QStringLiteral("_ComponentName"), &TZXHelpSet::ComponentName),
                  zx::publish(QStringLiteral("_TopicID"), &TZXHelpSet::TopicID),
                  zx::publish(QStringLiteral("_HelpContext"), &TZXHelpSet::HelpContext))
ZX_REGISTER_CLASS(TZXHelpSetList, TZXBasic)

namespace {

// Dereferences the host context and its query without a test, so both must exist before any load,
// save or delete here is called.
db::Query& helpQuery()
{
    return *gFuncParam->clQuery7;
}

} // namespace

// Each field object is handed over to MemberInsert as a unique_ptr; the plain pointers kept here
// only refer to it and must not be deleted.
TZXHelpSet::TZXHelpSet(TObject* AOwner)
    : TZXBasic(AOwner),
      FModuleID(MemberInsert(std::make_unique<TZXText>())),
      FFormName(MemberInsert(std::make_unique<TZXText>())),
      FComponentName(MemberInsert(std::make_unique<TZXText>())),
      FTopicID(MemberInsert(std::make_unique<TZXText>())),
      FHelpContext(MemberInsert(std::make_unique<TZXNumber>()))
{
}

void TZXHelpSet::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    // The members are copied first because the guard's key is read from this object's own fields.
    // A source of another class leaves the guard as it was.
    if (const auto* link = zx::zx_cast<TZXHelpSet>(Source); link != nullptr && link != this)
        FRowGuard.CarryFrom(link->FRowGuard);
}

void TZXHelpSet::NoteRead()
{
    // The topic serves as the row's version, since the other three columns are its key. The key
    // fields and the topic must be set before this call.
    FRowGuard.Read(FTopicID->Text());
}

QString TZXHelpSet::RowKey() const
{
    // The separator U+001F keeps the parts apart: module "AB" with form "C" and module "A" with
    // form "BC" would both give "ABC" without it.
    return QStringList{FModuleID->Text(), FFormName->Text(), FComponentName->Text()}.join(QLatin1Char('\x1f'));
}

// False means that the query did not open, and AVersion is then untouched. True with no value
// means that no row is stored, and true with a value gives the stored topic.
bool TZXHelpSet::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    db::Query& query = helpQuery();
    query.close();
    // With ALock the row found stays locked until the transaction ends. When no row matches there
    // is nothing to lock, so the insert in SaveToDB has to cope with a key stored in between.
    query.setSql(QStringLiteral("select TOPICID from basic.Mヘルプ関連 "
                                "where MODULEID = :MODULEID and FORMNAME = :FORMNAME and COMPONENTNAME = :COMPONENTNAME") +
                 (ALock ? QStringLiteral(" for update") : QString()));
    query.parameter(QStringLiteral("MODULEID")).setText(FModuleID->Text());
    query.parameter(QStringLiteral("FORMNAME")).setText(FFormName->Text());
    query.parameter(QStringLiteral("COMPONENTNAME")).setText(FComponentName->Text());
    if (!zx::DBOpenSQL(query))
        return false;
    AVersion.reset();
    if (!query.eof())
        AVersion = query.field(QStringLiteral("TOPICID")).asText();
    query.close();
    return true;
}

bool TZXHelpSet::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite())
        return false;
    // A new link is saved only while no link of its key is stored, and deletes
    // nothing: a delete would remove a link another workstation stored after the look.
    // Two at once both find none; the second's insert then meets the first's row and
    // is refused below.
    if (DeleteMode() == zdmDeleteInsert && !FRowGuard.ReadUnderKey()) {
        std::optional<QString> stored;
        if (!ReadStoredVersion(true, stored))
            return false;
        if (stored) {
            ZXR().MWarning(TZXRecordGuard::ExistsMessage);
            return false;
        }
        // Nothing was deleted, but true lets the save go on to its insert.
        return true;
    }
    // The lambda binds the three parameters named in the condition, so the names in both places
    // have to change together.
    return zx::DBDeleteSQL(helpQuery(), QStringLiteral("basic.Mヘルプ関連"),
                       QStringLiteral("MODULEID = :MODULEID and FORMNAME = :FORMNAME and COMPONENTNAME = :COMPONENTNAME"),
                       [this](db::Query& query) {
                           query.parameter(QStringLiteral("MODULEID")).setText(FModuleID->Text());
                           query.parameter(QStringLiteral("FORMNAME")).setText(FFormName->Text());
                           query.parameter(QStringLiteral("COMPONENTNAME")).setText(FComponentName->Text());
                       });
}

bool TZXHelpSet::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // For a new link an empty topic stores nothing and still counts as success, once its key was
    // found free.
    if (FTopicID->Text().isEmpty())
        return true;
    db::Query& query = helpQuery();
    query.close();
    query.setSql(QStringLiteral("insert into basic.Mヘルプ関連 (MODULEID, FORMNAME, COMPONENTNAME, TOPICID) "
                                "values (:MODULEID, :FORMNAME, :COMPONENTNAME, :TOPICID)"));
    query.parameter(QStringLiteral("MODULEID")).setText(FModuleID->Text());
    query.parameter(QStringLiteral("FORMNAME")).setText(FFormName->Text());
    query.parameter(QStringLiteral("COMPONENTNAME")).setText(FComponentName->Text());
    query.parameter(QStringLiteral("TOPICID")).setText(FTopicID->Text());
    try {
        // Engine errors become a message and a false result here; an exception of another type
        // passes on to the caller.
        query.execute();
    } catch (const db::EngineError& error) {
        query.close();
        // A new link whose key another workstation stored meanwhile (its delete found
        // nothing to remove): refused with the guard's message, not the engine's.
        if (error.nativeCode() == db::oracle_code::UniqueConstraint)
            ZXR().MWarning(TZXRecordGuard::ExistsMessage);
        else
            ZXR().MError(zx::DatabaseErrorText(zx::AppendSQLText(zx::EngineMessages(error), error.sql())));
        return false;
    }
    query.close();
    // What this save stores is what the next save of the copy is held against, a new
    // link's first save too.
    FRowGuard.Written(FTopicID->Text());
    return true;
}

// The list is created for TZXHelpSet rows, which is what makes the static casts in LoadFromDB and
// ApplyHelpContexts valid.
TZXHelpSetList::TZXHelpSetList(TObject* AOwner)
    : TZXBasic(AOwner), FHelpSetList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXHelpSet>()))
{
}

TZXHelpSetList::~TZXHelpSetList() = default;

bool TZXHelpSetList::LoadFromDB()
{
    // Emptied before the query opens, so a failed load leaves an empty list and not the earlier
    // links.
    FHelpSetList->Clear();
    db::Query& query = helpQuery();
    query.close();
    // The inner join leaves out a link whose topic has no row in the topic table. TOPICID comes
    // from both tables, but the join makes the two values equal.
    query.setSql(QStringLiteral("select * from BASIC.Mヘルプ関連 A, BASIC.Mヘルプトピック B "
                                "where A.TOPICID = B.TOPICID "
                                "order by A.MODULEID, A.FORMNAME, A.COMPONENTNAME"));
    if (!zx::DBOpenSQL(query))
        return false;
    for (; !query.eof(); query.next()) {
        auto* link = static_cast<TZXHelpSet*>(FHelpSetList->ZXAdd());
        link->ModuleID()->SetText(query.field(QStringLiteral("MODULEID")).asText());
        link->FormName()->SetText(query.field(QStringLiteral("FORMNAME")).asText());
        link->ComponentName()->SetText(query.field(QStringLiteral("COMPONENTNAME")).asText());
        link->TopicID()->SetText(query.field(QStringLiteral("TOPICID")).asText());
        link->HelpContext()->SetNumberText(query.field(QStringLiteral("HELPCONTEXT")).asText());
        link->NoteRead();
        // Events handled here can see a list that is only partly filled, and a handler must not
        // use the help query, which this loop is still reading.
        ui::Application::processMessages();
    }
    query.close();
    return true;
}

int TZXHelpSetList::HelpContextOf(const QWidget* AControl)
{
    // A control without the property gives an invalid QVariant, which converts to 0, the same
    // result as for a null control.
    return AControl != nullptr ? AControl->property(kHelpContextProperty).toInt() : 0;
}

int TZXHelpSetList::ApplyHelpContexts(QWidget* AForm, const QString& AModuleName)
{
    // The callback records in the link the control it was applied to. Component is a QPointer, so
    // it turns null by itself when that widget is destroyed.
    return SetFormHelpContexts(FHelpSetList.get(), AForm, AModuleName, [](TObject& ARow, QWidget& AControl) {
        static_cast<TZXHelpSet&>(ARow).Component = &AControl;
    });
}
