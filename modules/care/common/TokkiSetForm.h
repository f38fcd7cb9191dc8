#pragma once

// The special-note popup of the care-record grids: a borderless window beside a cell in
// which a record's note is typed, with the person's fixed phrases, and from which the
// record's pictures are opened. A record past its closing deadline can be looked at
// but not changed.

#include "modules/care/common/TimeSetForm.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class TfrmAnotherForm;
class TZBCareKiroku;
class TZXMemoEdit;
class TZXText;

// What the calling grid hands over for one opening; the popup owns none of it.
struct TZBLockLinkTokki {
    using TKey = std::function<void(QWidget* AGrid, TObject* ARecord, int& AKey, Qt::KeyboardModifiers AShift)>;

    TZXSimekiriKeys SimekiriKeys;
    const TZXTime* KirokuTime = nullptr;
    int Top = 0;
    int Left = 0;
    QRect AnchorRect;
    TKey OnKeyDown;
    // The record whose note is edited; a care record's pictures can be opened.
    TObject* KirokuObject = nullptr;
    // The fixed phrases' key word; empty for none.
    QString TeikeiKeyWord;
    // The note changed: the grid redraws the cell.
    std::function<void(QWidget* AGrid)> OnChange;
};

// The note popup asks its surroundings what the time popup asks.
using TZBTokkiSetEnv = TZBTimeSetEnv;

class TfrmTokkiSet : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTokkiSet(TZBTokkiSetEnv AEnv = TZBTokkiSetEnv::FromHost(), QWidget* AParent = nullptr);
    ~TfrmTokkiSet() override;
    TfrmTokkiSet(const TfrmTokkiSet&) = delete;
    TfrmTokkiSet& operator=(const TfrmTokkiSet&) = delete;

    void TokkiFormShow(QWidget* AGrid, TZXText* ANote, const TZBLockLinkTokki& ALink, bool AModeless);
    void TokkiFormHide();

    // Picture n (0-based) of the record as the current one; outside the list nothing.
    void ShowImage(int AIndex);
    void btnImageClick();
    void btnDeletePictureClick();
    void btnClearMemoClick();
    void imgCloseClick();

    TZXMemoEdit* Memo() const { return FMemo; }
    QPushButton* ImageButton() const { return FImageButton; }
    TfrmAnotherForm* Viewer() const { return FViewer.get(); }
    int ImagePosition() const { return FImagePosition; }
    QString ImageCounter() const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool IsClosed() const;
    void NoteChanged();
    void Warn(const QString& AText);
    bool MemoKey(int AKey, Qt::KeyboardModifiers AShift);
    void HandKey(int& AKey, Qt::KeyboardModifiers AShift);
    void PicturesChanged(int ARemaining);

    TZBTokkiSetEnv FEnv;
    TZBLockLinkTokki FLink;
    QPointer<QWidget> FGrid;
    TZXText* FNote = nullptr;
    TZBCareKiroku* FRecord = nullptr;
    TZXMemoEdit* FMemo = nullptr;
    QPushButton* FImageButton = nullptr;
    QLabel* FImageCounter = nullptr;
    std::unique_ptr<TfrmAnotherForm> FViewer;
    bool FViewerPlaced = false;
    int FImagePosition = 0;
    bool FWarning = false;
    bool FReloading = false;
};
