#pragma once

// The tool-bar combo: a compact choice that looks like a flat tool-bar button.
// Its face shows the selected item's text, the arrow beside it opens a menu of
// all items, and a click on the face steps to the next item (after the last,
// the first). It remembers its selection between runs in the component-setting
// store.

#include "platform/ui/Events.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QWidget>

class QMenu;
class QToolButton;

// All the mechanics; TTBComboBox is the control forms create.
class TTBToolBarEx : public QWidget {
    Q_OBJECT

public:
    ~TTBToolBarEx() override;

    // The selected position in Items; -1: nothing selected.
    int ItemIndex() const { return FItemIndex; }
    // Selects the position and redraws the face (also when it is selected
    // already); a value below -1 or past the last item is ignored. Does not
    // fire OnTBChange.
    void SetItemIndex(int Value);

    // Reads the selection stored for this control (empty Section and Key: the
    // store's defaults), selects it as SetItemIndex does, and returns the
    // selection that results.
    int LoadFromIni(const QString& ModuleName, const QString& Section, const QString& Key,
                    int Default);
    // Stores the selection and returns it.
    int SaveToIni(const QString& ModuleName, const QString& Section, const QString& Key);

    // The size of the tool bar's button the face is drawn for: the control's
    // width less the arrow (17 pixels), and its height.
    int ButtonWidth() const { return FButtonWidth; }
    int ButtonHeight() const { return FButtonHeight; }
    // The face picture of the selected item (null while nothing is selected);
    // the face colour of its bottom-left pixel is transparent on the button.
    const QImage& Face() const { return FFace; }

    // The designed size (185 by 41): in a layout the control keeps the height of a
    // tool-bar button and grows only in width.
    QSize sizeHint() const override;

protected:
    explicit TTBToolBarEx(QWidget* parent = nullptr);

    const QStringList& Items() const { return FItems; }
    // Takes a copy of the list and rebuilds the menu; a selection past the new
    // last item is cleared.
    void SetItems(const QStringList& Value);

    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    // Qt::AlignLeft, AlignRight or AlignHCenter.
    Qt::Alignment Alignment() const { return FAlignment; }
    void SetAlignment(Qt::Alignment Value);
    // Qt::AlignTop, AlignVCenter or AlignBottom.
    Qt::Alignment Layout() const { return FLayout; }
    void SetLayout(Qt::Alignment Value);

    // Fired after the person stepped to the next item or chose one from the menu.
    ui::NotifyEvent OnTBChange;

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual void Resize();

private:
    void ButtonClick();
    void MenuChoice(int Position);
    void RebuildMenu();
    void RefreshFace();
    QImage DrawFace(const QString& Text) const;

    QToolButton* FButton = nullptr;
    QMenu* FItemMenu = nullptr;
    QStringList FItems;
    int FItemIndex = -1;
    bool FWordWrap = true;
    Qt::Alignment FAlignment = Qt::AlignHCenter;
    Qt::Alignment FLayout = Qt::AlignVCenter;
    int FButtonWidth = 0;
    int FButtonHeight = 0;
    QImage FFace;
    // The item text the face shows.
    QString FFaceText;
};

class TTBComboBox : public TTBToolBarEx {
    Q_OBJECT

public:
    explicit TTBComboBox(QWidget* parent = nullptr);

    using TTBToolBarEx::Alignment;
    using TTBToolBarEx::Items;
    using TTBToolBarEx::Layout;
    using TTBToolBarEx::OnTBChange;
    using TTBToolBarEx::SetAlignment;
    using TTBToolBarEx::SetItems;
    using TTBToolBarEx::SetLayout;
    using TTBToolBarEx::SetWordWrap;
    using TTBToolBarEx::WordWrap;
};
