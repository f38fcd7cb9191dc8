#pragma once

// The edit with which a record's registration state is chosen: pending (保留),
// provisional (仮登録) or registered (本登録), each shown with a small picture before
// its text. The state is the code "1", "2" or "3" of the linked value.

#include "framework/forms/edits/ZXListEdits.h"

#include <QPixmap>

class TZXRegistStateEdit : public TZXComboBoxEditA {
    Q_OBJECT
public:
    // The pictures are this size, and the text starts after them with this gap.
    static constexpr int kPictureSize = 21;
    static constexpr int kPictureGap = 5;

    // Caption above, the three states as its entries; its default index (3) lies past
    // them, so a value without a state selects none rather than one the user did not
    // choose.
    explicit TZXRegistStateEdit(QWidget* AParent = nullptr);

    // The picture of a state's code; none for another code.
    QPixmap StatePicture(const QString& ACode) const;

protected:
    // The inner list is 6 pixels narrower than the edit, 3 from its left edge, and
    // centred vertically.
    void SetLabelPosition() override;

private:
    QPixmap FPending;
    QPixmap FProvisional;
    QPixmap FRegistration;
};
