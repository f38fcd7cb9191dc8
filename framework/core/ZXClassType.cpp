#include "framework/core/ZXClassType.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/ZXStringList.h"

#include <QDialog>
#include <QLabel>
#include <QMetaObject>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

QString TZXClassRef::ClassName() const
{
    if (Info != nullptr)
        return Info->name();
    if (Meta != nullptr)
        return QString::fromLatin1(Meta->className());
    return QString();
}

void TZXClassTypes::Fill()
{
    // The toolkit has no windowless graphic controls, no separate tab-sheet class and
    // this build no framework edit, list or combo controls: those stay empty.
    FItems = {};
    FItems[ctWinControl].Meta = &QWidget::staticMetaObject;
    FItems[ctForm].Meta = &QDialog::staticMetaObject;
    FItems[ctPageControl].Meta = &QTabWidget::staticMetaObject;
    FItems[ctTabControl].Meta = &QTabBar::staticMetaObject;
    FItems[ctZXObject].Info = &TZXObject::staticClass();
    FItems[ctZXList].Info = &TZXList::staticClass();
    FItems[ctStringList].Info = &TStringList::staticClass();
    FItems[ctZXText].Info = &TZXText::staticClass();
    FItems[ctZXNumber].Info = &TZXNumber::staticClass();
    FItems[ctZXBasic].Info = &TZXBasic::staticClass();
    FItems[ctZXData].Info = &TZXData::staticClass();
    FItems[ctZXPerson].Info = &TZXPerson::staticClass();
}

void TZXClassTypes::AssignFrom(const TZXClassTypes& Source)
{
    FItems = Source.FItems;
}

namespace {

// The value of a published property of the row, by name with or without the
// leading underscore.
TObject* RowValue(TObject& ARow, const QString& AName)
{
    for (const zx::PublishedProperty* property : ARow.ClassType().publishedProperties()) {
        QStringView name = property->name();
        if (name.startsWith(QLatin1Char('_')))
            name = name.mid(1);
        if (name.compare(AName, Qt::CaseInsensitive) == 0)
            return property->value(ARow);
    }
    return nullptr;
}

QString RowText(TObject& ARow, const QString& AName)
{
    const auto* field = zx::zx_cast<TZXFieldType>(RowValue(ARow, AName));
    return field != nullptr ? field->GetValueText() : QString();
}

QWidget* FindControl(QWidget& AForm, const QString& AName)
{
    for (QWidget* control : AForm.findChildren<QWidget*>()) {
        if (control->objectName().compare(AName, Qt::CaseInsensitive) == 0)
            return control;
    }
    return nullptr;
}

} // namespace

int SetFormHelpContexts(const TZXList* AHelpSetList, QWidget* AForm, const QString& AModuleName,
                        const THelpContextApplied& AOnApplied)
{
    if (AForm == nullptr || AHelpSetList == nullptr)
        return 0;
    const QString formClass = QString::fromLatin1(AForm->metaObject()->className());
    int count = 0;
    for (int index = 0; index < AHelpSetList->Count(); ++index) {
        TObject* row = AHelpSetList->Items(index);
        if (row == nullptr || RowText(*row, QStringLiteral("ModuleID")).compare(AModuleName, Qt::CaseInsensitive) != 0)
            continue;
        const QString formName = RowText(*row, QStringLiteral("FormName"));
        if (formClass.compare(QLatin1Char('T') + formName, Qt::CaseInsensitive) != 0)
            continue;
        const QString componentName = RowText(*row, QStringLiteral("ComponentName"));
        const int helpContext = RowText(*row, QStringLiteral("HelpContext")).toInt();
        QWidget* target = formName.compare(componentName, Qt::CaseInsensitive) == 0 ? AForm
                                                                                      : FindControl(*AForm, componentName);
        if (target == nullptr || qobject_cast<QLabel*>(target) != nullptr)
            continue;
        target->setProperty(kHelpContextProperty, helpContext);
        if (AOnApplied)
            AOnApplied(*row, *target);
        ++count;
    }
    return count;
}
