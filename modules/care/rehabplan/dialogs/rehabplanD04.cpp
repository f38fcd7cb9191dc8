/*
 * Edits the remarks of one environment item in a memo with a clear button. The constructor builds
 * the controls, and the initialize event ties the memo to the item's Biko field.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD04.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QBoxLayout>
#include <QPushButton>

TfrmKankyo::TfrmKankyo(QWidget* AParent) : TfrmAssessSub(QStringLiteral("frmKankyo"), QStringLiteral("環境因子（備考）"), AParent)
{
    SetFormSize(480, 320);
    memBiko = new TZXMemoEdit(shpInput);
    memBiko->setObjectName(QStringLiteral("memBiko"));
    memBiko->SetZXCaption(QStringLiteral("備考"));
    memBiko->SetZXTLink(true);
    SaveOnChange(*memBiko);
    spbDel = new QPushButton(QStringLiteral("クリア"), shpInput);
    spbDel->setObjectName(QStringLiteral("spbDel"));
    Inputs()->addWidget(memBiko, 1);
    Inputs()->addWidget(spbDel, 0, Qt::AlignRight);
    connect(spbDel, &QPushButton::clicked, this, [this] { spbDelClick(); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

void TfrmKankyo::ZXFormSetInitialize()
{
    auto* item = ParamItem<TZBAccessKankyo>();
    if (item == nullptr)
        return;
    // The phrase key depends on the item, so it is set again on each initialize; a null KankyoID
    // counts as 0.
    memBiko->ZXTKey = rehabplan::kankyoPhraseKey(item->KankyoID->IsNull() ? 0 : item->KankyoID->Number());
    memBiko->SetZXObject(item->Biko);
    memBiko->ZXLoadFromClass();
}

void TfrmKankyo::spbDelClick()
{
    // The item is fetched anew at the click instead of being kept from initialize, so this class
    // holds no pointer to it.
    if (auto* item = ParamItem<TZBAccessKankyo>())
        ClearMemo(*memBiko, *item->Biko);
}
