/*
 * Shows a list of entries with check boxes and keeps the codes of the checked ones in a linked
 * string list. Loading reads those codes and sets the checks; saving empties the string list and
 * rebuilds it from the checks, so between the two the widget holds the current choice. SetChecked
 * changes a check under a load guard and ItemChanged ignores what arrives while loading, so a
 * person's click reaches the events and the duplicate-key exclusion, while a load does not. Load
 * and save do nothing while no string list is linked.
 */
#include "framework/forms/edits/ZXCheckListEdit.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXConst.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXRoutine.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TZXClbEdit::TZXClbEdit(QWidget* AParent)
    : TZXListEdit(AParent),
      FList(new QListWidget),
      FAll(new QPushButton(QStringLiteral("全て選択"))),
      FNone(new QPushButton(QStringLiteral("全て解除"))),
      FButtons(new QWidget),
      FZXBtnWidth(ZXC().SButtonWidth()),
      FZXBtnHeight(ZXC().SButtonHeight())
{
    FList->setObjectName(QStringLiteral("clbInner"));
    FList->setFocusPolicy(Qt::NoFocus);
    FList->setMinimumSize(200, 120);
    FAll->setObjectName(QStringLiteral("btnSelectAll"));
    FNone->setObjectName(QStringLiteral("btnClearAll"));
    AddInner(FList);
    AddInner(FButtons);
    PlaceButtons();
    resize(500, 250);
    // itemChanged also fires when code sets a check state, so ItemChanged has to tell the two
    // apart by Loading().
    connect(FList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { ItemChanged(item); });
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] {
        if (OnClbDblClick)
            OnClbDblClick(this, GetZXSelClass());
    });
    connect(FAll, &QPushButton::clicked, this, [this] { AllButtonClick(true); });
    connect(FNone, &QPushButton::clicked, this, [this] { AllButtonClick(false); });
}

void TZXClbEdit::PlaceButtons()
{
    // A widget holds one layout at a time, so the old one must go before a new one is made.
    // Deleting it leaves the buttons alive as children of FButtons.
    delete FButtons->layout();
    QBoxLayout* layout = FZXButtonAlign == baRight ? static_cast<QBoxLayout*>(new QVBoxLayout(FButtons))
                                                   : static_cast<QBoxLayout*>(new QHBoxLayout(FButtons));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The stretch stands before the buttons at the bottom, pushing them to the right end, and
    // after them at the right, pushing them to the top.
    if (FZXButtonAlign == baBottom)
        layout->addStretch();
    layout->addWidget(FAll);
    layout->addWidget(FNone);
    if (FZXButtonAlign == baRight)
        layout->addStretch();
    for (QPushButton* button : {FAll, FNone})
        button->setFixedSize(FZXBtnWidth, FZXBtnHeight);
    // Right of the list, or below it.
    Body()->setDirection(FZXButtonAlign == baRight ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void TZXClbEdit::SetZXBtnWidth(int Value)
{
    // A negative size is ignored; 0 is accepted.
    if (Value < 0)
        return;
    FZXBtnWidth = Value;
    PlaceButtons();
}

void TZXClbEdit::SetZXBtnHeight(int Value)
{
    if (Value < 0)
        return;
    FZXBtnHeight = Value;
    PlaceButtons();
}

void TZXClbEdit::SetZXButtonAlign(TButtonAlign Value)
{
    if (Value == FZXButtonAlign)
        return;
    FZXButtonAlign = Value;
    PlaceButtons();
}

void TZXClbEdit::SetZXColumns(int Value)
{
    // More than one column: the entries run down and wrap into the next column.
    FList->setFlow(QListView::TopToBottom);
    // The value only switches wrapping on or off. How many columns appear follows from the height
    // of the list, and Adjust lays them out again on a resize.
    FList->setWrapping(Value > 1);
    FList->setResizeMode(QListView::Adjust);
}

void TZXClbEdit::LinkValues(QStringList* AValues)
{
    // The own list is reused on later calls, codes included. A list given by the caller is not
    // owned and must outlive the link.
    if (AValues == nullptr) {
        if (!FOwnValues)
            FOwnValues = std::make_unique<QStringList>();
        AValues = FOwnValues.get();
    }
    FValues = AValues;
}

void TZXClbEdit::ZXAssign(TZXList* AList, QStringList* AValues)
{
    TZXListEdit::ZXAssign(AList, nullptr);
    LinkValues(AValues);
}

void TZXClbEdit::InnerClear()
{
    FList->clear();
}

void TZXClbEdit::InnerAdd(const QString& AText)
{
    auto* item = new QListWidgetItem(AText, FList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Qt draws a check box only for an item that has a check state, so the flag alone would not
    // show one.
    item->setCheckState(Qt::Unchecked);
}

int TZXClbEdit::InnerIndex() const
{
    return FList->currentRow();
}

void TZXClbEdit::InnerSetIndex(int AIndex)
{
    FList->setCurrentRow(AIndex);
}

bool TZXClbEdit::Checked(int AIndex) const
{
    // item() gives null for an index outside the list, which counts as unchecked.
    const QListWidgetItem* item = FList->item(AIndex);
    return item != nullptr && item->checkState() == Qt::Checked;
}

void TZXClbEdit::SetChecked(int AIndex, bool AValue)
{
    if (QListWidgetItem* item = FList->item(AIndex)) {
        // Without the guard the change would come back through ItemChanged and raise the events as
        // if a person had clicked.
        LoadGuard guard(*this);
        item->setCheckState(AValue ? Qt::Checked : Qt::Unchecked);
    }
}

int TZXClbEdit::GetCheckedCount() const
{
    int count = 0;
    for (int i = 0; i < FList->count(); ++i)
        count += Checked(i) ? 1 : 0;
    return count;
}

QString TZXClbEdit::GetDataText() const
{
    // Codes "01" and "03" give "01,03". This is the state of the last load or save, not of checks
    // changed since.
    return FValues != nullptr ? FValues->join(QLatin1Char(',')) : QString();
}

void TZXClbEdit::ZXLoadFromClass()
{
    if (FValues == nullptr)
        return;
    LoadGuard guard(*this);
    // Entries are built only when there are none, so whoever needs a rebuild must empty them
    // first, as SetCodeValue and ClearData do.
    if (ItemCount() == 0)
        FillItems();
    for (int i = 0; i < ItemCount(); ++i) {
        TObject* object = ItemObject(i);
        if (object == nullptr)
            continue;
        auto* data = dynamic_cast<TZXData*>(object);
        // Three ways to match, the first that applies wins: the automatic code, the code of a
        // code-name entry, then the event, which compares entry and code one pair at a time.
        if (ZXAutoSet && data != nullptr) {
            const QString code = data->AutoSetCode();
            // An entry without a code keeps its check.
            if (!code.isEmpty())
                SetChecked(i, FValues->contains(code));
        } else if (auto* codeName = dynamic_cast<TZXCodeName*>(object)) {
            SetChecked(i, FValues->contains(codeName->Code()->Text()));
        } else if (OnZXLoadFromClass) {
            SetChecked(i, false);
            for (const QString& code : *FValues) {
                bool equal = false;
                OnZXLoadFromClass(object, code, equal);
                if (equal) {
                    SetChecked(i, true);
                    break;
                }
            }
        }
    }
}

void TZXClbEdit::ZXSaveToClass()
{
    if (FValues == nullptr)
        return;
    // The codes are rebuilt in entry order, and a code without an entry is dropped: "09", "02",
    // "01" with only 01 and 02 as checked entries becomes "01", "02".
    FValues->clear();
    for (int i = 0; i < ItemCount(); ++i) {
        QString code;
        if (Checked(i) && ItemObject(i) != nullptr && CodeOf(ItemObject(i), code))
            FValues->append(code);
    }
}

QString TZXClbEdit::DuplicateKeyOf(TObject* AObject)
{
    QString key;
    // Callers must test that the event is set, as calling an empty std::function throws. A handler
    // that leaves the key empty keeps the entry out of the exclusion.
    OnZXSetDuplicateKeyEvent(this, AObject, key);
    return key;
}

void TZXClbEdit::ClickCheck(int AIndex)
{
    QListWidgetItem* item = FList->item(AIndex);
    if (item == nullptr)
        return;
    FList->setCurrentRow(AIndex);
    // No load guard here, so the change takes the same path through ItemChanged as a real click.
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TZXClbEdit::ItemChanged(QListWidgetItem* AItem)
{
    if (Loading())
        return;
    const int index = FList->row(AItem);
    // The signal comes after the change, so this is already the new state, and refusing the click
    // means setting the opposite again.
    const bool now = AItem->checkState() == Qt::Checked;
    // A disabled check list scrolls but keeps its checks.
    if (!ZXEnabled()) {
        SetChecked(index, !now);
        return;
    }
    TObject* object = index >= 0 && index < ItemCount() ? ItemObject(index) : nullptr;
    if (OnZXBeforeChange && object != nullptr) {
        bool cancel = false;
        OnZXBeforeChange(this, object, cancel);
        if (cancel) {
            SetChecked(index, !now);
            return;
        }
    }
    // Only checking excludes others: if A is checked and B with the same key gets checked, A loses
    // its check. Unchecking B does not bring A back.
    if (OnZXSetDuplicateKeyEvent && object != nullptr && now) {
        const QString key = DuplicateKeyOf(object);
        if (!key.isEmpty())
            for (int i = 0; i < ItemCount(); ++i)
                if (i != index && ItemObject(i) != nullptr && DuplicateKeyOf(ItemObject(i)) == key)
                    SetChecked(i, false);
    }
    DoZXChange(this, dynamic_cast<TZXObject*>(object));
}

void TZXClbEdit::AllButtonClick(bool AAllSelect)
{
    if (OnZXBeforeAllButtonClick) {
        bool cancel = false;
        OnZXBeforeAllButtonClick(this, AAllSelect, cancel);
        if (cancel)
            return;
    }
    // SetChecked keeps the single entries quiet, so the whole sweep is reported as one change
    // without an object.
    for (int i = 0; i < FList->count(); ++i)
        SetChecked(i, AAllSelect);
    DoZXChange(this, nullptr);
}

void TZXClbEdit::ClearData()
{
    // Entries and codes go first, so the load that follows builds the entries anew and finds no
    // code to check.
    ClearEntries();
    if (FValues != nullptr)
        FValues->clear();
    ZXLoadFromClass();
}

void TZXClbEdit::UnlinkData()
{
    TZXListEdit::UnlinkData();
    FValues = nullptr;
}

bool TZXClbEdit::CheckNull(bool ASilent)
{
    // The list edit's own check is passed over; here at least one checked entry is what counts as
    // filled.
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    if (GetCheckedCount() > 0)
        return true;
    if (!ASilent) {
        ZXR().MNullSelCheck(ZXCaption());
        ZXSetFocus();
    }
    return false;
}

void TZXClbEdit::AssignEdit(TZXCustomEdit* AEdit)
{
    auto* other = qobject_cast<TZXClbEdit*>(AEdit);
    if (other == nullptr || other->FValues == nullptr || FValues == nullptr)
        return;
    // Brings the other edit's current checks into its codes before they are copied.
    other->ZXSaveToClass();
    QStringList* own = FValues;
    *own = *other->FValues;
    // Only the list of entries is taken over; passing the own string list again keeps this edit
    // linked to its own value.
    ZXAssign(other->ZXList(), own);
    ZXLoadFromClass();
}

// ---- TZXClbEditA ------------------------------------------------------------------------

TZXClbEditA::TZXClbEditA(QWidget* AParent) : TZXClbEdit(AParent)
{
    ZXAssign(FCodes.List(), nullptr);
}

void TZXClbEditA::SetCodeValue(QStringList* AValues)
{
    LinkValues(AValues);
    // With no entries left, the next load fills them again and so picks up items added in the
    // meantime.
    ClearEntries();
}

void TZXClbEditA::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
}
