#pragma once

// The pictures of a care record, one at a time: previous and next, delete, and a zoom
// by percentage. The special-note popup owns it and keeps it in step.

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class TZBCareKiroku;

class TfrmAnotherForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAnotherForm(QWidget* AParent = nullptr);

    // Shows the record's picture at the position; a closed record cannot delete.
    void ShowFor(TZBCareKiroku* ARecord, int APosition, bool AClosed);
    // Picture n (0-based) of the record; a position outside the list changes nothing.
    void ShowPicture(int AIndex);
    int Position() const { return FPosition; }

    void btnPrevClick();
    void btnNextClick();
    void btnDeletePictureClick();
    // The zoom in percent: the picture's size times percent / 100, the fraction cut off.
    void SetPercent(int APercent);

    QLabel* Picture() const { return FPicture; }
    QLabel* Counter() const { return FCounter; }
    QWidget* NavigationBar() const { return FBar; }
    QPushButton* PrevButton() const { return FPrev; }
    QPushButton* NextButton() const { return FNext; }
    QComboBox* PercentBox() const { return FPercent; }

    // The position shown, for the note popup to follow.
    std::function<void(int APosition)> OnPositionChanged;
    // A picture was deleted; none left when the count is 0.
    std::function<void(int ARemaining)> OnDeleted;
    // Asked again before a picture is deleted: the record may have become closed since
    // the viewer opened.
    std::function<bool()> OnIsClosed;

private:
    void ApplyZoom();

    TZBCareKiroku* FRecord = nullptr;
    int FPosition = 0;
    bool FClosed = false;
    QScrollArea* FScroll = nullptr;
    QLabel* FPicture = nullptr;
    QLabel* FCounter = nullptr;
    QWidget* FBar = nullptr;
    QPushButton* FPrev = nullptr;
    QPushButton* FNext = nullptr;
    QPushButton* FDelete = nullptr;
    QComboBox* FPercent = nullptr;
};

namespace carerecords {

// The picture at the position, its data read first when not read yet; none outside.
QImage pictureOf(TZBCareKiroku& ARecord, int AIndex);
// "n／m", n counted from 1.
QString pictureCounter(int AIndex, int ACount);
// Asks "削除しますか？" (No first) and deletes the picture in a transaction of its own,
// taking it out of the record's list; false when not deleted.
bool deletePicture(TZBCareKiroku& ARecord, int AIndex);

} // namespace carerecords
