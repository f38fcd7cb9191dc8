/*
 * Puts the XML and closing buttons into a sub dialog's button panel and moves its settings between
 * controls, target object and file. Both directions pass through the form's ZXTarget: saving goes
 * from controls to target to file, loading from file to target to controls. The click handlers
 * just choose a path and hand it to SaveTo or LoadFrom, which look up the target afresh.
 */
#include "framework/forms/reports/ZXSubXmlFiles.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/reports/ZXSub.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <utility>

TZXSubXmlFiles::TZXSubXmlFiles(TfrmZXSub& AForm, TZXXmlFileKind AKind, QString ASaveName)
    : FForm(AForm)
    , FKind(std::move(AKind))
    , FSaveName(std::move(ASaveName))
{
    auto* buttons = new QHBoxLayout(FForm.shpButtons);
    FOpen = new QPushButton(QStringLiteral("XMLから開く"), FForm.shpButtons);
    FOpen->setObjectName(QStringLiteral("btnXMLOpen"));
    FSave = new QPushButton(QStringLiteral("XMLに保存"), FForm.shpButtons);
    FSave->setObjectName(QStringLiteral("btnXMLSave"));
    buttons->addWidget(FOpen);
    buttons->addWidget(FSave);
    buttons->addStretch(1);
    FForm.btnSave->setText(QStringLiteral("保存"));
    FForm.btnClose->setText(QStringLiteral("閉じる"));
    buttons->addWidget(FForm.btnSave);
    buttons->addWidget(FForm.btnClose);
}

TZXData* TZXSubXmlFiles::Target() const
{
    return zx::zx_cast<TZXData>(FForm.ZXTarget);
}

void TZXSubXmlFiles::OpenClick()
{
    const QString file = fChooseXmlFile(&FForm, FKind, false, QStringLiteral("XMLファイルから開く"), QString());
    if (!file.isEmpty())
        LoadFrom(file);
}

void TZXSubXmlFiles::SaveClick()
{
    const QString file = fChooseXmlFile(&FForm, FKind, true, QStringLiteral("XMLファイルに保存"), FSaveName);
    if (!file.isEmpty())
        SaveTo(file);
}

void TZXSubXmlFiles::SaveTo(const QString& AFileName)
{
    TZXData* target = Target();
    if (target == nullptr)
        return;
    // Must come before SaveToXML: the file is written from the target, so edits still held by the
    // controls would be missing from it.
    FForm.SaveClass();
    try {
        target->SaveToXML(AFileName);
    } catch (const zx::Error& error) {
        ZXR().MError(error.what());
    }
}

void TZXSubXmlFiles::LoadFrom(const QString& AFileName)
{
    TZXData* target = Target();
    if (target == nullptr)
        return;
    try {
        target->LoadFromXML(AFileName);
    } catch (const zx::Error&) {
        // Nothing was changed.
        ZXR().MError(QStringLiteral("XMLファイルを読み込めませんでした。"));
        // Leaving here skips LoadClass and the changed mark, so the user's unsaved edits stay in
        // the controls.
        return;
    }
    FForm.LoadClass();
    if (OnLoaded)
        OnLoaded();
    // Set last, so that nothing LoadClass or OnLoaded does to the mark can outlast it.
    FForm.SetZXChanged(true);
}
