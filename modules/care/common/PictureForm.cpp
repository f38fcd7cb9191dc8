/*
 * Shows a care record's pictures one at a time and lets the user step through, zoom and delete
 * them. ShowFor takes the record and passes on to ShowPicture, which redraws the picture, counter
 * and buttons together and is also what the step and delete handlers go through. The record stays
 * the caller's and has to outlive its display. The handlers report to the owner through the
 * optional callbacks after the viewer has been updated.
 */
#include "modules/care/common/PictureForm.h"

#include "modules/care/common/ZBCareKirokuA.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/forms/ZXRecordEditing.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QImage carerecords::pictureOf(TZBCareKiroku& ARecord, int AIndex)
{
    if (AIndex < 0 || AIndex >= ARecord.CareKirokuImageList()->Count())
        return {};
    TZBCareKirokuImage& image = *ARecord.CareKirokuImage(AIndex);
    if (!image.V_IsLoadImage()->Value())
        image.LoadFromDB();
    return image.Picture()->Image();
}

QString carerecords::pictureCounter(int AIndex, int ACount)
{
    return QStringLiteral("%1／%2").arg(AIndex + 1).arg(ACount);
}

// The list entry goes only after the transaction has succeeded, so a No or a failed delete leaves
// the list and its positions as they were.
bool carerecords::deletePicture(TZBCareKiroku& ARecord, int AIndex)
{
    if (AIndex < 0 || AIndex >= ARecord.CareKirokuImageList()->Count())
        return false;
    if (!ZXR().MWarningQuestionDefNO(QStringLiteral("削除しますか？")))
        return false;
    TZBCareKirokuImage* image = ARecord.CareKirokuImage(AIndex);
    // Both the delete's own result and the shared builder's error state must be good for the
    // transaction to succeed.
    if (!zxrecords::RunInTransaction([image] { return image->DeleteDB() && !ZXS().Error(); }))
        return false;
    ARecord.CareKirokuImageList()->Delete(AIndex);
    return true;
}

TfrmAnotherForm::TfrmAnotherForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("AnotherForm"));
    setWindowTitle(QStringLiteral("記録写真"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(600, 600);
    auto* layout = new QVBoxLayout(this);
    FScroll = new QScrollArea(this);
    FPicture = new QLabel;
    FPicture->setObjectName(QStringLiteral("imgPicture"));
    // The pixmap stretches to the label's size, so ApplyZoom only has to resize the label; the
    // scroll area then scrolls whatever does not fit.
    FPicture->setScaledContents(true);
    FScroll->setWidget(FPicture);
    layout->addWidget(FScroll, 1);

    // Counter and stepping show only with more than one picture; delete and zoom stay.
    auto* bottom = new QHBoxLayout;
    FBar = new QWidget(this);
    auto* bar = new QHBoxLayout(FBar);
    bar->setContentsMargins(0, 0, 0, 0);
    FCounter = new QLabel(FBar);
    FCounter->setObjectName(QStringLiteral("lblImageCnt"));
    FPrev = new QPushButton(QStringLiteral("前へ"), FBar);
    FNext = new QPushButton(QStringLiteral("次へ"), FBar);
    bar->addWidget(FCounter);
    bar->addWidget(FPrev);
    bar->addWidget(FNext);
    FDelete = new QPushButton(QStringLiteral("削除"), this);
    FDelete->setObjectName(QStringLiteral("btnDeletePicture"));
    FPercent = new QComboBox(this);
    FPercent->setObjectName(QStringLiteral("cboPercent"));
    // The number is stored as item data, which SetPercent searches and ApplyZoom reads; the first
    // entry, 100, is the starting zoom.
    for (const int percent : {100, 90, 80, 70, 60, 50, 25})
        FPercent->addItem(QStringLiteral("%1%").arg(percent), percent);
    bottom->addWidget(FBar);
    bottom->addWidget(FDelete);
    bottom->addStretch();
    bottom->addWidget(FPercent);
    layout->addLayout(bottom);
    connect(FPrev, &QPushButton::clicked, this, [this] { btnPrevClick(); });
    connect(FNext, &QPushButton::clicked, this, [this] { btnNextClick(); });
    connect(FDelete, &QPushButton::clicked, this, [this] { btnDeletePictureClick(); });
    connect(FPercent, &QComboBox::currentIndexChanged, this, [this] { ApplyZoom(); });
}

void TfrmAnotherForm::ShowFor(TZBCareKiroku* ARecord, int APosition, bool AClosed)
{
    FRecord = ARecord;
    FClosed = AClosed;
    FPosition = APosition;
    ShowPicture(APosition);
    // Modal to the whole program (the viewer has no parent window to be modal to): the
    // screen beneath cannot read its records again and free the one shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
}

void TfrmAnotherForm::ShowPicture(int AIndex)
{
    if (FRecord == nullptr || AIndex < 0 || AIndex >= FRecord->CareKirokuImageList()->Count())
        return;
    FPosition = AIndex;
    const int count = FRecord->CareKirokuImageList()->Count();
    FPicture->setPixmap(QPixmap::fromImage(carerecords::pictureOf(*FRecord, AIndex)));
    // The label's size depends on the new pixmap, so the zoom is applied again after each change
    // of picture.
    ApplyZoom();
    FCounter->setText(carerecords::pictureCounter(AIndex, count));
    FPrev->setEnabled(AIndex > 0);
    FNext->setEnabled(AIndex < count - 1);
    FBar->setVisible(count > 1);
    FDelete->setEnabled(!FClosed);
}

void TfrmAnotherForm::SetPercent(int APercent)
{
    // A percentage that is not in the box is ignored. Otherwise the index change triggers
    // ApplyZoom through the signal.
    const int index = FPercent->findData(APercent);
    if (index >= 0)
        FPercent->setCurrentIndex(index);
}

void TfrmAnotherForm::ApplyZoom()
{
    const QPixmap picture = FPicture->pixmap();
    if (picture.isNull())
        return;
    const int percent = FPercent->currentData().toInt();
    // Computed from the pixmap's own size, so repeated zooms do not add up. Multiplying first
    // keeps the integer division from yielding 0: 803 pixels at 25 percent give 20075 / 100 = 200.
    FPicture->resize(picture.width() * percent / 100, picture.height() * percent / 100);
}

void TfrmAnotherForm::btnPrevClick()
{
    if (FPosition <= 0)
        return;
    ShowPicture(FPosition - 1);
    // Only the button handlers notify, not ShowPicture, so the owner can call ShowPicture itself
    // without being called back.
    if (OnPositionChanged)
        OnPositionChanged(FPosition);
}

void TfrmAnotherForm::btnNextClick()
{
    if (FRecord == nullptr || FPosition >= FRecord->CareKirokuImageList()->Count() - 1)
        return;
    ShowPicture(FPosition + 1);
    if (OnPositionChanged)
        OnPositionChanged(FPosition);
}

void TfrmAnotherForm::btnDeletePictureClick()
{
    // The closed checks come before deletePicture, so no question is asked for a record that may
    // not be changed.
    if (FRecord == nullptr || FClosed || (OnIsClosed && OnIsClosed()) ||
        !carerecords::deletePicture(*FRecord, FPosition))
        return;
    const int remaining = FRecord->CareKirokuImageList()->Count();
    if (remaining > 0) {
        // The next picture has moved into the deleted one's position. After deleting the last of
        // three, position 2 becomes min(2, 1) = 1.
        ShowPicture(std::min(FPosition, remaining - 1));
        if (OnPositionChanged)
            OnPositionChanged(FPosition);
    } else {
        FPicture->clear();
        close();
    }
    if (OnDeleted)
        OnDeleted(remaining);
}
