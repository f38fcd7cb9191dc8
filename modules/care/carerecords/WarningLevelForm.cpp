/*
 * Shows a small floating strip with one combo box and writes the chosen warning level straight
 * into a number field of the record. Bind fills the box and remembers the field; after that a pick
 * by the user runs through Choose, which sets the field and then calls OnChange. FLoading tells
 * the strip's own changes to the box from the user's.
 */
#include "modules/care/carerecords/WarningLevelForm.h"

#include "modules/care/carerecords/Warnings.h"

#include "framework/core/ZXFieldType.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

// 0xFFD8B0 gives red 0xB0, green 0xD8 and blue 0xFF, because QColor takes red first.
QColor carerecords::windowsColour(int AValue)
{
    return QColor(AValue & 0xFF, (AValue >> 8) & 0xFF, (AValue >> 16) & 0xFF);
}

TfrmZXWarningLevel::TfrmZXWarningLevel(QWidget* AParent)
    : QWidget(AParent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmZXWarningLevel"));
    resize(216, 39);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    layout->addWidget(new QLabel(QStringLiteral("警告"), this));
    FLevels = new QComboBox(this);
    FLevels->setObjectName(QStringLiteral("cboWarningLevelID"));
    FLevels->setFixedSize(201 - 40, 33);
    layout->addWidget(FLevels);
    connect(FLevels, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!FLoading)
            Choose(index);
    });
}

void TfrmZXWarningLevel::paintEvent(QPaintEvent* AEvent)
{
    Q_UNUSED(AEvent);
    // The strip's light blue (stored $FFD8B0).
    QPainter painter(this);
    painter.fillRect(rect(), carerecords::windowsColour(0xFFD8B0));
}

void TfrmZXWarningLevel::Bind(const TZBWarningLevelView* ALevels, TZXNumber* AWarningLevelID)
{
    FLoading = true;
    FLevels->clear();
    FView = ALevels;
    // The target is a plain pointer that is not owned, so it must stay alive until the next Bind.
    // A null target makes Choose return at once.
    FTarget = ALevels != nullptr ? AWarningLevelID : nullptr;
    if (FView != nullptr) {
        for (int index = 0; index < FView->WarningLevelList()->Count(); ++index) {
            const TZBWarningLevel& level = *FView->Level(index);
            FLevels->addItem(level.WarningLevelName()->Text(), level.WarningLevelID()->Number());
            FLevels->setItemData(index, carerecords::windowsColour(level.DispColor()->Color()), Qt::BackgroundRole);
        }
    }
    int current = -1;
    // A null level, or an ID that is not among the levels, ends as -1, which shows an empty box.
    if (FTarget != nullptr && !FTarget->IsNull())
        current = FLevels->findData(FTarget->Number());
    FLevels->setCurrentIndex(current);
    FLoading = false;
}

void TfrmZXWarningLevel::Choose(int AIndex)
{
    if (FTarget == nullptr)
        return;
    if (AIndex < 0 || AIndex >= FLevels->count())
        FTarget->SetIsNull(true);
    else
        FTarget->SetNumber(FLevels->itemData(AIndex).toInt());
    // After a user's pick the box already stands at AIndex, so this serves direct calls. FLoading
    // keeps the signal from running Choose a second time.
    if (FLevels->currentIndex() != AIndex) {
        FLoading = true;
        FLevels->setCurrentIndex(AIndex);
        FLoading = false;
    }
    if (OnChange)
        OnChange();
}
