#pragma once

// The first-generation person selectors: a small button with the chosen person's name
// in a framed label beside it. The recipient selector picks a care recipient into a
// recipient-ID field through the selection screen of another module; the staff selector
// picks a staff member into a staff-ID field by a click on the name, takes the signed-in
// staff member by a click on its caption, and clears by its button.

#include "framework/forms/edits/ZXMultiEdit.h"
#include "framework/forms/textgrid/ZXSelectionScreen.h"

#include <QLabel>
#include <QPointer>

#include <functional>

class QToolButton;
class TZXLabel;
class TZXRiyosyaID;
class TZXShape;
class TZXSyokuinID;

class TZXPersonSel : public TZXCustomEdit {
    Q_OBJECT
public:
    explicit TZXPersonSel(QWidget* AParent = nullptr);
    ~TZXPersonSel() override;

    // The left edge of the name area relative to the control's own; negative: left of it.
    int ZXNameLeft() const { return FNameLeft; }
    void SetZXNameLeft(int AValue);
    int ZXBtnWidth() const { return FBtnWidth; }
    int ZXBtnHeight() const { return FBtnHeight; }
    // Negative values are ignored.
    void SetZXBtnWidth(int AValue);
    void SetZXBtnHeight(int AValue);
    bool ZXReadOnly() const { return FReadOnly; }
    virtual void SetZXReadOnly(bool AValue);

    TZXLabel* NameLabel() const { return FName; }
    TZXShape* Frame() const { return FFrame; }
    QToolButton* Button() const { return FButton; }
    // The selection screen of the other module; none shows nothing.
    TZXSelectionScreen SelectionScreen;

    void UnlinkData() override;
    // The control, its button, the frame and the name in their places.
    void Relayout();

protected:
    void changeEvent(QEvent* AEvent) override;
    void moveEvent(QMoveEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // The caption stands left of the name, in the parent as the name does: the control
    // itself is only as wide as its button.
    void SetLabelPosition() override;
    // The before event (when the descendant has one) and the form's save check.
    bool FormAllowsChange();
    // The change is announced when the control lies on a screen.
    void AnnounceChange(TZXObject* AValue);

    QToolButton* FButton;
    // The parent's children beside the control: the parent may free them first when
    // it goes (the frame, lowered below the control, comes first among its children).
    QPointer<TZXLabel> FName;
    QPointer<TZXShape> FFrame;
    QPointer<QLabel> FCaption;
    int FNameLeft = -170;
    int FBtnWidth = 80;
    int FBtnHeight = 30;
    bool FReadOnly = false;
};

class TZXRiyosyaSel : public TZXPersonSel {
    Q_OBJECT
public:
    using TBtnClickBeforeEvent = std::function<void(QObject* ASender, TZXRiyosyaID* AField, bool& ACancel)>;

    explicit TZXRiyosyaSel(QWidget* AParent = nullptr);

    // Links the field; the host's current organisation and staff member go to the screen.
    void SetRiyosyaID(TZXRiyosyaID* AField);
    THokenKyufuKbn ZXHokenKyufuKbn = hoNone;
    bool ZXKikanChange = false;
    TBtnClickBeforeEvent OnZXBtnClickBefore;

    // The search button.
    void SearchClick();

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    bool CheckNull(bool ASilent) override;

private:
    TZXRiyosyaID* FField = nullptr;
    int FKikanCD = 0;
    int FSyokuinCD = 0;
};

enum TZXSyokuinDialogType : quint8 { sdtStandard, sdtOld };

class TZXSyokuinSel : public TZXPersonSel {
    Q_OBJECT
public:
    explicit TZXSyokuinSel(QWidget* AParent = nullptr);

    void SetSyokuinID(TZXSyokuinID* AField);
    // An empty field is filled with the signed-in staff member when loaded.
    bool ZXAutoIniSet = false;
    TZXSyokuinDialogType ZXSyokuinDialogType = sdtStandard;

    void SetZXReadOnly(bool AValue) override;
    // A click on the name: the selection screen.
    void NameClick();
    // The clear button: asks, then shows that no staff member is chosen.
    void ClearClick();

    void ZXLoadFromClass() override;
    void ZXSaveToClass() override;
    bool CheckNull(bool ASilent) override;

    static constexpr char16_t NotChosen[] = u"(指定なし)";

protected:
    // A click on the caption: the signed-in staff member, after asking.
    void LabelClick(QObject* ASender) override;

private:
    bool Integrated() const;
    void ShowName(const QString& AName);

    TZXSyokuinID* FField = nullptr;
    int FKikanCD = 0;
    int FSyokuinCD = 0;
};
