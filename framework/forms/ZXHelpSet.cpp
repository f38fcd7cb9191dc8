#include "framework/forms/ZXHelpSet.h"

#include "framework/core/ZXClassType.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/host/FuncParam.h"

#include "platform/db/Query.h"
#include "platform/ui/Application.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

ZX_REGISTER_CLASS(TZXHelpSet, TZXBasic)
ZX_REGISTER_CLASS(TZXHelpSetList, TZXBasic)

namespace {

db::Query& helpQuery()
{
    return *gFuncParam->clQuery7;
}

} // namespace

TZXHelpSet::TZXHelpSet(TObject* AOwner)
    : TZXBasic(AOwner),
      FModuleID(MemberInsert(std::make_unique<TZXText>())),
      FFormName(MemberInsert(std::make_unique<TZXText>())),
      FComponentName(MemberInsert(std::make_unique<TZXText>())),
      FTopicID(MemberInsert(std::make_unique<TZXText>())),
      FHelpContext(MemberInsert(std::make_unique<TZXNumber>()))
{
}

bool TZXHelpSet::DeleteDB()
{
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
    const bool ok = zx::DBExecSQL(query);
    query.close();
    return ok;
}

TZXHelpSetList::TZXHelpSetList(TObject* AOwner)
    : TZXBasic(AOwner), FHelpSetList(TZXList::CreateZXList(this, TZXDataClass::Of<TZXHelpSet>()))
{
}

TZXHelpSetList::~TZXHelpSetList() = default;

bool TZXHelpSetList::LoadFromDB()
{
    FHelpSetList->Clear();
    db::Query& query = helpQuery();
    query.close();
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
        ui::Application::processMessages();
    }
    query.close();
    return true;
}

int TZXHelpSetList::HelpContextOf(const QWidget* AControl)
{
    return AControl != nullptr ? AControl->property(kHelpContextProperty).toInt() : 0;
}

int TZXHelpSetList::ApplyHelpContexts(QWidget* AForm, const QString& AModuleName)
{
    if (AForm == nullptr)
        return 0;
    const QString formClass = QString::fromLatin1(AForm->metaObject()->className());
    int count = 0;
    for (int i = 0; i < FHelpSetList->Count(); ++i) {
        auto* link = static_cast<TZXHelpSet*>(FHelpSetList->Items(i));
        if (link->ModuleID()->Text().compare(AModuleName, Qt::CaseInsensitive) != 0)
            continue;
        if (formClass.compare(QLatin1Char('T') + link->FormName()->Text(), Qt::CaseInsensitive) != 0)
            continue;
        QWidget* target = nullptr;
        if (link->FormName()->Text().compare(link->ComponentName()->Text(), Qt::CaseInsensitive) == 0)
            target = AForm;
        else
            target = AForm->findChild<QWidget*>(link->ComponentName()->Text());
        // Labels and pictures are drawn by their parent: they take no help context.
        if (target == nullptr || qobject_cast<QLabel*>(target) != nullptr)
            continue;
        target->setProperty(kHelpContextProperty, link->HelpContext()->Number());
        link->Component = target;
        ++count;
    }
    return count;
}
