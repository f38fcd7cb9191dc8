#include "modules/nursing/nursingplans/PlanScreenParts.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBRiyosyaB.h"

#include <QTabWidget>
#include <QWidget>

namespace nursingplans {

QWidget* page(QTabWidget* ATabs, const char* AName, const QString& ACaption)
{
    auto* widget = new QWidget(ATabs);
    widget->setObjectName(QString::fromLatin1(AName));
    ATabs->addTab(widget, ACaption);
    return widget;
}

void setTabVisible(QTabWidget* ATabs, QWidget* APage, bool AVisible)
{
    ATabs->setTabVisible(ATabs->indexOf(APage), AVisible);
}

TCareLevelNames careLevelNames(const TZBKaigoJyoho& AEntry, const TZBKakusyuCodeM* ACodes, const TZBRiyosyaB* ARiyosya)
{
    TCareLevelNames names;
    const TZBKakusyuCode* status =
        ACodes != nullptr ? ACodes->FindByCode(QStringLiteral("認定状況"), AEntry.NinteiJyokyo->Text(), QString()) : nullptr;
    names.Status = status != nullptr && !status->Name()->Text().isEmpty() ? status->Name()->Text()
                                                                           : QStringLiteral("申請中");
    names.Level = ACodes != nullptr
                      ? ACodes->FindByCode(QStringLiteral("要介護状態区分"), AEntry.YokaigoKubunCD->Text(), QString())
                      : nullptr;
    names.Position = ARiyosya != nullptr ? ARiyosya->KaigoJyohoList->IndexOf(&AEntry) : -1;
    return names;
}

} // namespace nursingplans
