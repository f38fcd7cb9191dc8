#include "modules/nursing/nursingbatchprint/ZXTackStartPosSet.h"

#include "modules/nursing/nursingbatchprint/LabelFormat.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

TfrmTackStartPosSet::TfrmTackStartPosSet(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmTackStartPosSet"));
    setCaption(QStringLiteral("タックシール開始位置の設定"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});

    SetDialogSize(520, 440);
    btnSave->setText(QStringLiteral("保存"));
    btnClose->setText(QStringLiteral("閉じる"));

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(16, 12, 16, 12);
    lblGuide = new QLabel(QStringLiteral("タックシールの開始位置をクリックしてください"), shpInput);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    layout->addWidget(lblGuide);
    sgdTackGrid = new QTableWidget(shpInput);
    sgdTackGrid->setObjectName(QStringLiteral("sgdTackGrid"));
    sgdTackGrid->horizontalHeader()->hide();
    sgdTackGrid->verticalHeader()->hide();
    sgdTackGrid->horizontalHeader()->setDefaultSectionSize(kCellWidth);
    sgdTackGrid->verticalHeader()->setDefaultSectionSize(kCellHeight);
    sgdTackGrid->setSelectionMode(QAbstractItemView::NoSelection);
    sgdTackGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgdTackGrid->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(sgdTackGrid, 1);

    // A click ends with the release over the cell it began on.
    connect(sgdTackGrid, &QTableWidget::cellClicked, this,
            [this](int ARow, int ACol) { sgdTackGridCellReleased(ACol, ARow); });
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TZXTackSealYosiki* TfrmTackStartPosSet::Yosiki() const
{
    return zx::zx_cast<TZXTackSealYosiki>(ZXTarget);
}

void TfrmTackStartPosSet::ZXFormSetInitialize()
{
    const TZXTackSealYosiki* yosiki = Yosiki();
    FGyosu = yosiki != nullptr ? std::max(1, yosiki->Gyosu->Number()) : 1;
    const int columns = yosiki != nullptr ? std::max(1, yosiki->Retusu->Number()) : 1;
    sgdTackGrid->setColumnCount(columns);
    sgdTackGrid->setRowCount(FGyosu);
    bool ok = false;
    const int given = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty()
                          ? ZXShowParam->ParamStrings.front().trimmed().toInt(&ok)
                          : 0;
    FStartPos = ok ? given : 0;
    DrawGrid();
}

void TfrmTackStartPosSet::DrawGrid()
{
    const QColor skipped = palette().color(QPalette::Button);
    const QColor printed = palette().color(QPalette::Base);
    for (int c = 0; c < sgdTackGrid->columnCount(); ++c) {
        for (int r = 0; r < sgdTackGrid->rowCount(); ++r) {
            const int label = c * FGyosu + r;
            QTableWidgetItem* cell = sgdTackGrid->item(r, c);
            if (cell == nullptr) {
                cell = new QTableWidgetItem;
                cell->setTextAlignment(Qt::AlignCenter);
                sgdTackGrid->setItem(r, c, cell);
            }
            const bool before = label < FStartPos;
            cell->setBackground(before ? skipped : printed);
            cell->setText(before ? QString() : QString::number(label + 1));
        }
    }
}

void TfrmTackStartPosSet::sgdTackGridCellReleased(int ACol, int ARow)
{
    if (ACol < 0 || ARow < 0 || ACol >= sgdTackGrid->columnCount() || ARow >= sgdTackGrid->rowCount())
        return;
    FStartPos = ACol * FGyosu + ARow;
    DrawGrid();
}

void TfrmTackStartPosSet::ZXFormSetSaveClassAfter()
{
    if (ZXShowParam != nullptr)
        ZXShowParam->ParamStrings2 << QString::number(FStartPos);
}
