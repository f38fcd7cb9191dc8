/*
 * Fills a combo box, list box or radio group with entries made from a list's objects, and ties the
 * chosen entry to one text or number value through its code. The entries and the inner control's
 * rows run in parallel, so a row number is also an entry index. A load builds the entries if there
 * are none, looks for the one whose code equals the value, then falls back on a remembered or
 * default entry; a save writes the code of the selected entry. A user's choice in a combo or list
 * box, also one made in the keyword window, goes through SelectionChanged, while the radio group
 * handles its clicks itself. Entries hold plain pointers to the list's objects, so they have to be
 * cleared before those objects go away.
 */
#include "framework/forms/edits/ZXListEdits.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXConst.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXBase.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/addin/ToolBarEx.h"

#include "platform/ui/Form.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---- TZXListEdit --------------------------------------------------------------------

TZXListEdit::TZXListEdit(QWidget* AParent) : TZXCustomEdit(AParent) {}

TZXListEdit::~TZXListEdit() = default;

// Only sets the links and drops the old entries; nothing shows until the next load. The list is
// kept as a plain pointer and has to outlive its use here.
void TZXListEdit::ZXAssign(TZXList* AList, TZXFieldType* AValue)
{
    SetZXObjectBase(AValue != nullptr ? AValue : OwnValue<TZXText>());
    FList = AList;
    ClearEntries();
}

void TZXListEdit::SetZXDefault(int Value)
{
    // The upper end is not checked, because the default may be set before there are entries; the
    // places that use it compare it with the entry count.
    if (Value >= -1)
        FZXDefault = Value;
}

void TZXListEdit::AddEntry(const QString& AText, TObject* AObject)
{
    // Text and object go into FEntries at the same position the control gives its new row; adding
    // to one without the other would shift all later lookups.
    FEntries.push_back({AText, AObject});
    InnerAdd(AText);
}

void TZXListEdit::ClearEntries()
{
    // Emptying the control can move its selection, which must not pass for a choice by the user.
    LoadGuard guard(*this);
    FEntries.clear();
    InnerClear();
    FConfirmedIndex = -1;
}

void TZXListEdit::SetItemIndex(int AIndex)
{
    LoadGuard guard(*this);
    // An index outside the entries means no selection: with 3 entries, 5 becomes -1.
    InnerSetIndex(AIndex >= 0 && AIndex < ItemCount() ? AIndex : -1);
}

TObject* TZXListEdit::GetZXSelClass() const
{
    const int index = InnerIndex();
    return index >= 0 && index < ItemCount() ? FEntries[index].Object : nullptr;
}

void TZXListEdit::SetZXSelClass(TObject* AObject)
{
    if (AObject == nullptr) {
        SetItemIndex(FZXDefault);
        return;
    }
    for (int i = 0; i < ItemCount(); ++i)
        if (FEntries[i].Object == AObject) {
            SetItemIndex(i);
            return;
        }
}

QString TZXListEdit::GetSelText() const
{
    const int index = InnerIndex();
    return index >= 0 && index < ItemCount() ? FEntries[index].Text : QString();
}

void TZXListEdit::FillItems()
{
    // Appends to what is there without clearing, so the caller starts from an empty list or from
    // the blank entry alone.
    if (FList == nullptr)
        return;
    for (int i = 0; i < FList->Count(); ++i) {
        TObject* object = FList->Items(i);
        auto* data = dynamic_cast<TZXData*>(object);
        if (data != nullptr && !ZXKey1.isEmpty()) {
            // A record with an empty key passes any filter: with ZXKey1 "A", records keyed "A" and
            // "" stay and "B" is left out.
            const QString key = data->AutoSetKey();
            if (!key.isEmpty() && key != ZXKey1)
                continue;
        }
        // Entries are visible unless the handler says otherwise; a hidden object takes no index,
        // so entry indexes can differ from positions in FList.
        bool visible = true;
        if (OnZXSetVisible)
            OnZXSetVisible(object, visible);
        if (!visible)
            continue;
        QString name;
        if (ZXAutoSet && data != nullptr) {
            name = data->AutoSetName();
        } else if (auto* codeName = dynamic_cast<TZXCodeName*>(object)) {
            // The keys are compared with texts 2, 3 and 4 of the record, in that order; an empty
            // key accepts anything, and the keys that are set must all match.
            const QString* keys[] = {&ZXKey1, &ZXKey2, &ZXKey3};
            bool matches = true;
            for (int k = 0; k < 3; ++k)
                if (!keys[k]->isEmpty() && codeName->Texts(k + 2)->Text() != *keys[k])
                    matches = false;
            if (!matches)
                continue;
            name = codeName->Name()->Text();
        } else if (!OnZXItemSet) {
            // An object of another kind needs the event to be named.
            continue;
        }
        // The handler runs last and receives the name found so far, which it may keep or replace;
        // for an object of another kind the name arrives empty.
        if (OnZXItemSet)
            OnZXItemSet(object, name);
        AddEntry(name, object);
    }
}

QString TZXListEdit::ValueText() const
{
    // Reads the two kinds of value that WriteValue can write; another kind reads as empty and is
    // left alone on writing.
    if (const auto* text = dynamic_cast<const TZXText*>(GetData()))
        return text->Text();
    if (const auto* number = dynamic_cast<const TZXNumber*>(GetData()))
        return number->GetNumberText();
    return QString();
}

void TZXListEdit::WriteValue(const QString& ACode)
{
    if (auto* text = dynamic_cast<TZXText*>(GetData()))
        text->SetText(ACode);
    else if (auto* number = dynamic_cast<TZXNumber*>(GetData()))
        number->SetNumberText(ACode);
}

bool TZXListEdit::CodeOf(TObject* AObject, QString& ACode) const
{
    auto* data = dynamic_cast<TZXData*>(AObject);
    // Sources are tried in a fixed order: the marked code, the code/name record, then the event. A
    // data record whose marked code is empty falls through to the next one.
    if (ZXAutoSet && data != nullptr && !data->AutoSetCode().isEmpty()) {
        ACode = data->AutoSetCode();
        return true;
    }
    if (auto* codeName = dynamic_cast<TZXCodeName*>(AObject)) {
        ACode = codeName->Code()->Text();
        return true;
    }
    if (OnZXSaveToClass) {
        // An empty code from the handler still counts as an answer, so the save then empties the
        // value; only an object without any source returns false.
        ACode.clear();
        OnZXSaveToClass(AObject, ACode);
        return true;
    }
    return false;
}

void TZXListEdit::ZXLoadFromClass()
{
    LoadValue(!FRefilling);
}

// Shows the value in four steps: build entries if needed, match by code, let a remembered entry
// override, then fall back on the default. It can also write: an empty value takes the code of the
// fallback entry, and a value left without a selection is cleared unless its code is kept.
void TZXListEdit::LoadValue(bool AKeepUnlisted)
{
    if (GetData() == nullptr)
        return;
    // The guard covers the whole load, since the selection moves several times before it settles.
    LoadGuard guard(*this);
    FKeepsUnlisted = false;
    ShowKeptCode(QString());
    // Existing entries are reused, so a change in the list shows only after ClearEntries, for
    // example through ReloadItems. The blank entry is added first and therefore has index 0.
    if (FEntries.empty()) {
        if (HasUnselectEntry())
            AddEntry(ZXC().EUnSelectName(), nullptr);
        FillItems();
    }
    // After the entries: a combo box selects its first new entry by itself.
    InnerSetIndex(-1);
    const QString value = ValueText();
    for (int i = 0; i < ItemCount(); ++i) {
        TObject* object = FEntries[i].Object;
        // The blank entry has no object and never matches; it can only be reached as a candidate
        // further down.
        if (object == nullptr)
            continue;
        auto* data = dynamic_cast<TZXData*>(object);
        bool equal = false;
        if (ZXAutoSet && data != nullptr) {
            const QString code = data->AutoSetCode();
            // An empty marked code does not match even an empty value, so a record without a code
            // is not selected by accident.
            equal = !code.isEmpty() && code == value;
        } else if (auto* codeName = dynamic_cast<TZXCodeName*>(object)) {
            equal = codeName->Code()->Text() == value;
        } else if (OnZXLoadFromClass) {
            OnZXLoadFromClass(object, value, equal);
        }
        if (equal) {
            // The first match wins when several entries share a code.
            InnerSetIndex(i);
            break;
        }
    }
    // Taken before ZXIniLoad, which moves the selection itself and would otherwise lose the match.
    const int matchedIndex = InnerIndex();
    const bool matched = matchedIndex != -1;
    bool rememberedWins = false;
    int candidate = FZXDefault;
    if (ZXAutoIniSave) {
        if (TObject* remembered = ZXIniLoad(QString(), QString())) {
            rememberedWins = true;
            // The remembered entry wins over the loaded value.
            for (int i = 0; i < ItemCount(); ++i)
                if (FEntries[i].Object == remembered)
                    candidate = i;
            InnerSetIndex(-1);
        } else {
            // A remembered index without a record (the blank entry, one past today's
            // entries) speaks for nothing: the value's own entry stays chosen.
            InnerSetIndex(matchedIndex);
        }
    }
    // A stored code that none of the choices has stays the value, with nothing selected:
    // the default entry would replace it at the next save, clearing it would lose it.
    if (AKeepUnlisted && !matched && !rememberedWins && !value.isEmpty()) {
        // Example: value "07", entries "01" and "02", default 0. An ordinary load stops here with
        // nothing selected and "07" kept. Under ReloadItems the code goes on instead: entry 0 is
        // selected, and "07" stays in the value only until the next save writes "01".
        FKeepsUnlisted = true;
        ShowKeptCode(value);
        FConfirmedIndex = -1;
        return;
    }
    // Reached without a selection when nothing matched or when a remembered entry took over. The
    // candidate is checked against today's entries, as the default may lie past them.
    if (InnerIndex() == -1 && candidate != -1 && candidate < ItemCount()) {
        InnerSetIndex(candidate);
        // The default or remembered entry fills an empty value only.
        if (value.isEmpty())
            ZXSaveToClass();
    }
    // No selection and the blank entry both stand for "no value", so a code still in the value is
    // cleared here.
    if (InnerIndex() == -1 || (HasUnselectEntry() && InnerIndex() == 0))
        WriteValue(QString());
    // This is the entry SelectionChanged goes back to if the form refuses a later change.
    FConfirmedIndex = InnerIndex();
}

void TZXListEdit::ChoiceReplacesKeptCode()
{
    if (!FKeepsUnlisted)
        return;
    FKeepsUnlisted = false;
    ShowKeptCode(QString());
}

bool TZXListEdit::KeepsUnlistedCode() const
{
    // The flag alone is not enough: once an entry is selected, also by code, saves must write
    // again.
    return FKeepsUnlisted && InnerIndex() < 0;
}

void TZXListEdit::ZXSaveToClass()
{
    // Without the second test, a kept code would be overwritten with an empty one, since nothing
    // is selected.
    if (GetData() == nullptr || KeepsUnlistedCode())
        return;
    TObject* object = GetZXSelClass();
    QString code;
    if (object == nullptr)
        WriteValue(QString());
    else if (CodeOf(object, code))
        WriteValue(code);
}

void TZXListEdit::ReloadItems()
{
    // Clearing first forces the load to build the entries again, as it fills only an empty set.
    ClearEntries();
    // Choices built afresh (another institution's physicians) no longer speak for an
    // earlier code: it is not kept.
    FRefilling = true;
    ZXLoadFromClass();
    FRefilling = false;
}

void TZXListEdit::ZXInitList()
{
    // Only edits that name a list number drop their entries; the others keep theirs when the form
    // opens.
    if (ZXListNO >= 0 && FList != nullptr)
        ClearEntries();
}

// Drops the entries along with the value, so the next load builds them again from the list, which
// stays linked.
void TZXListEdit::ClearData()
{
    FKeepsUnlisted = false;
    ShowKeptCode(QString());
    ClearEntries();
    TZXCustomEdit::ClearData();
}

void TZXListEdit::UnlinkData()
{
    TZXCustomEdit::UnlinkData();
    FList = nullptr;
    ClearEntries();
}

bool TZXListEdit::CheckNull(bool ASilent)
{
    if (!TZXCustomEdit::CheckNull(ASilent))
        return false;
    // A passed base check is not sufficient: an entry with an object must be selected, so the
    // blank entry and a kept unlisted code both fail here.
    if (InnerIndex() >= 0 && GetZXSelClass() != nullptr)
        return true;
    if (!ASilent) {
        ZXR().MNullSelCheck(ZXCaption());
        ZXSetFocus();
    }
    return false;
}

void TZXListEdit::AssignEdit(TZXCustomEdit* AEdit)
{
    auto* other = qobject_cast<TZXListEdit*>(AEdit);
    if (other == nullptr || other->GetZXSelClass() == nullptr)
        return;
    // Copies the position, not the object, so both edits need the same entries in the same order.
    // The value is then written from this edit's own entry.
    SetItemIndex(other->ItemIndex());
    FConfirmedIndex = InnerIndex();
    ZXSaveToClass();
}

QString TZXListEdit::GetIniKeyName() const
{
    // Joins edit, form and module with dots: "cmbA" on form "frmB" in module "C" gives
    // "cmbA.frmB.C". Renaming any of them makes the stored choice unreachable.
    QString key = objectName();
    if (TfrmZXBase* form = OwnerForm())
        key += QLatin1Char('.') + form->objectName();
    if (gFuncParam != nullptr)
        key += QLatin1Char('.') + gFuncParam->GetModuleName();
    return key;
}

TObject* TZXListEdit::ZXIniLoad(const QString& ASection, const QString& AKey)
{
    QString stored;
    bool ok = false;
    int index = -1;
    if (zxcommon::fIniInfoget(ASection.isEmpty() ? QStringLiteral("ComponentSet") : ASection,
                              AKey.isEmpty() ? GetIniKeyName() : AKey, stored))
        index = stored.trimmed().toInt(&ok);
    // A missing or non-numeric setting selects the default, and a stored index beyond the entries
    // selects nothing. The result is null for the blank entry as well as for no selection.
    SetItemIndex(ok ? index : FZXDefault);
    return GetZXSelClass();
}

TObject* TZXListEdit::ZXIniSave(const QString& ASection, const QString& AKey)
{
    // Stores the position, not the code, so a list in another order brings back a different entry.
    zxcommon::pIniInfoput(ASection.isEmpty() ? QStringLiteral("ComponentSet") : ASection,
                          AKey.isEmpty() ? GetIniKeyName() : AKey, QString::number(InnerIndex()));
    return GetZXSelClass();
}

void TZXListEdit::SelectionChanged(int ANewIndex)
{
    // Changes made by a load or by SetItemIndex are not the user's and must not trigger checks or
    // handlers.
    if (Loading())
        return;
    TfrmZXBase* form = OwnerForm();
    if (form != nullptr && ZXFormLinks().testFlag(flSaveCheck)) {
        // The form's check runs with the earlier entry showing. Going from 1 to 3, the control
        // returns to 1 first; a refusal leaves it there, and consent moves it on to 3.
        SetItemIndex(FConfirmedIndex);
        if (!form->ZXSaveCheck())
            return;
        SetItemIndex(ANewIndex);
    }
    FConfirmedIndex = ANewIndex;
    // Index 0 counts even if it is the blank entry: choosing it deliberately gives up a kept code.
    if (ANewIndex >= 0)
        ChoiceReplacesKeptCode();
    if (ZXAutoIniSave)
        ZXIniSave(QString(), QString());
    // The handlers hear of the entry chosen (none for the blank entry).
    DoZXChange(this, dynamic_cast<TZXObject*>(GetZXSelClass()));
}

// ---- TZXComboBoxEdit ----------------------------------------------------------------

TZXComboBoxEdit::TZXComboBoxEdit(QWidget* AParent) : TZXListEdit(AParent)
{
    SetZXComboBoxType(zxbStandard);
}

void TZXComboBoxEdit::SetZXComboBoxType(TZXComboBoxType Value)
{
    if ((Value == zxbStandard && FCombo != nullptr) || (Value == zxbToolButton && FTBCombo != nullptr))
        return;
    // Has to run before the controls are deleted, because InnerClear works on whichever one
    // exists. On the first call, from the constructor, neither does, so it is skipped.
    if (FCombo != nullptr || FTBCombo != nullptr)
        ClearEntries();
    delete FCombo;
    delete FTBCombo;
    FCombo = nullptr;
    FTBCombo = nullptr;
    if (Value == zxbStandard) {
        FCombo = new QComboBox;
        FCombo->setObjectName(QStringLiteral("cmbInner"));
        FCombo->setMaxVisibleItems(15);
        // The combo is the delegate's parent, so both go together when the type changes.
        FCombo->setItemDelegate(new TZXItemPainter(
            [this](int row, TZXItemDrawOptions& options) {
                // ClearEntries empties FEntries before the control, so a row may briefly have no
                // entry; the range check covers that moment.
                if (row >= 0 && row < ItemCount() && OnZXItemSetEx)
                    OnZXItemSetEx(ItemObject(row), options);
            },
            [this](int row, const QString& text, QPainter& painter, const QRect& rect, QStyle::State state) {
                if (row >= 0 && row < ItemCount() && OnZXDrawItem)
                    OnZXDrawItem(this, ItemObject(row), text, row, painter, rect, state);
            },
            FCombo));
        AddInner(FCombo);
        Body()->removeWidget(FCombo);
        Body()->insertWidget(0, FCombo); // before the search button
        // Qt emits activated only for a choice by the user, not for setCurrentIndex, so setting
        // the index from code does not come through here.
        connect(FCombo, &QComboBox::activated, this, [this](int index) { SelectionChanged(index); });
    } else {
        FTBCombo = new TTBComboBox;
        FTBCombo->setObjectName(QStringLiteral("tbcInner"));
        AddInner(FTBCombo);
        Body()->removeWidget(FTBCombo);
        Body()->insertWidget(0, FTBCombo);
        FTBCombo->OnTBChange = [this](QObject*) { SelectionChanged(FTBCombo->ItemIndex()); };
    }
}

TZXItemDrawOptions TZXComboBoxEdit::ItemDrawOptions(int AIndex) const
{
    TZXItemDrawOptions options;
    // The index must be that of an existing entry; ItemText throws for any other.
    options.ItemName = ItemText(AIndex);
    if (OnZXItemSetEx)
        OnZXItemSetEx(ItemObject(AIndex), options);
    return options;
}

void TZXComboBoxEdit::InnerClear()
{
    if (FCombo != nullptr)
        FCombo->clear();
    else
        FTBCombo->SetItems({});
}

void TZXComboBoxEdit::InnerAdd(const QString& AText)
{
    if (FCombo != nullptr) {
        FCombo->addItem(AText);
        return;
    }
    // The tool-bar combo takes its items as a whole, so each addition reads the list, extends it
    // and sets it again.
    QStringList items = FTBCombo->Items();
    items << AText;
    FTBCombo->SetItems(items);
}

int TZXComboBoxEdit::InnerIndex() const
{
    return FCombo != nullptr ? FCombo->currentIndex() : FTBCombo->ItemIndex();
}

void TZXComboBoxEdit::InnerSetIndex(int AIndex)
{
    if (FCombo != nullptr)
        FCombo->setCurrentIndex(AIndex);
    else
        FTBCombo->SetItemIndex(AIndex);
}

void TZXComboBoxEdit::ShowKeptCode(const QString& ACode)
{
    if (FCombo == nullptr)
        return;
    // An editable combo shows its line's text, the others their empty text.
    if (QLineEdit* line = FCombo->lineEdit())
        line->setPlaceholderText(ACode);
    else
        FCombo->setPlaceholderText(ACode);
}

void TZXComboBoxEdit::SetZXHeight(int Value)
{
    if (Value < 0)
        return;
    FZXHeight = Value;
    if (FCombo != nullptr)
        FCombo->setMinimumHeight(Value);
}


namespace {

// The keyword window over a combo or list box's entries.
class TfrmKeywordSearch : public ui::Form {
public:
    // The window reads its entries from the edit and changes nothing there; the caller picks up
    // the result through Chosen after it closes.
    explicit TfrmKeywordSearch(TZXListEdit& AEdit) : FEdit(AEdit)
    {
        setObjectName(QStringLiteral("frmKeywordSearch"));
        setCaption(QStringLiteral("キーワードによる検索"));
        QFont f = font();
        f.setPointSize(11);
        setFont(f);
        edtKeyword = new QLineEdit(this);
        edtKeyword->setObjectName(QStringLiteral("edtKeyword"));
        edtKeyword->setMinimumWidth(qMax(360, AEdit.width()));
        lstSelList = new QListWidget(this);
        lstSelList->setObjectName(QStringLiteral("lstSelList"));
        lstSelList->setMinimumHeight(270);
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("btnOK"));
        auto* cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
        cancel->setObjectName(QStringLiteral("btnCancel"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->addWidget(edtKeyword);
        layout->addWidget(lstSelList);
        layout->addLayout(buttons);
        connect(edtKeyword, &QLineEdit::textChanged, this, [this] { Refill(); });
        connect(lstSelList, &QListWidget::itemDoubleClicked, this, [this] { Choose(false); });
        connect(ok, &QPushButton::clicked, this, [this] { Choose(true); });
        connect(cancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
        edtKeyword->installEventFilter(this);
        lstSelList->installEventFilter(this);
        Refill();
        const int current = AEdit.ItemIndex();
        // Refill has already selected the first row; this moves the selection to the edit's
        // current entry if there is one.
        for (int row = 0; row < static_cast<int>(FShown.size()); ++row)
            if (FShown[row] == current)
                lstSelList->setCurrentRow(row);
        if (lstSelList->currentRow() < 0 && lstSelList->count() > 0)
            lstSelList->setCurrentRow(0);
    }
    // The entry chosen, -1 when none.
    int Chosen() const
    {
        const int row = lstSelList->currentRow();
        // Turns the visible row back into an entry index, which differs as soon as a keyword hides
        // rows.
        return row >= 0 && row < static_cast<int>(FShown.size()) ? FShown[row] : -1;
    }
    QLineEdit* edtKeyword;
    QListWidget* lstSelList;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        if (AEvent->type() != QEvent::KeyPress)
            return ui::Form::eventFilter(AWatched, AEvent);
        const int key = static_cast<QKeyEvent*>(AEvent)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (AWatched == edtKeyword) {
            if (enter) {
                // Enter in the keyword field accepts only a single remaining hit; with three rows
                // left it does nothing. The key is swallowed either way, so it does not reach the
                // field or the window's buttons.
                if (lstSelList->count() == 1 && lstSelList->currentRow() >= 0)
                    setModalResult(ui::mrOk);
                return true;
            }
            if (key == Qt::Key_Down) {
                lstSelList->setFocus();
                return true;
            }
        } else if (AWatched == lstSelList) {
            if (enter) {
                Choose(false);
                return true;
            }
            // Up on the first row returns to the keyword field, the counterpart of Down there, so
            // the window can be used from the keyboard alone.
            if (key == Qt::Key_Up && lstSelList->currentRow() <= 0) {
                edtKeyword->setFocus();
                return true;
            }
        }
        return ui::Form::eventFilter(AWatched, AEvent);
    }

private:
    void Refill()
    {
        // Rows and FShown are rebuilt together in the same order; Chosen depends on it.
        lstSelList->clear();
        FShown = FEdit.FilterItems(edtKeyword->text());
        for (const int index : FShown)
            lstSelList->addItem(FEdit.ItemText(index));
        if (!FShown.empty())
            lstSelList->setCurrentRow(0);
    }
    // Only the OK button warns about a missing row; a double click or Enter in the list stays
    // silent.
    void Choose(bool AWarn)
    {
        if (Chosen() >= 0)
            setModalResult(ui::mrOk);
        else if (AWarn)
            ZXR().MWarning(QStringLiteral("行が未選択です"));
    }
    TZXListEdit& FEdit;
    // Entry index per visible row: for entries "AB", "CD", "ABC" and keyword "AB" it holds 0 and
    // 2, so row 1 means entry 2.
    std::vector<int> FShown;
};

} // namespace

void TZXListEdit::SetSearchButton(bool AOn)
{
    if (AOn == HasSearchButton())
        return;
    if (!AOn) {
        delete FSearch;
        FSearch = nullptr;
        return;
    }
    FSearch = new QToolButton;
    FSearch->setObjectName(QStringLiteral("spbSearch"));
    FSearch->setText(QStringLiteral("検"));
    FSearch->setAutoRaise(true);
    FSearch->setCursor(Qt::PointingHandCursor);
    FSearch->setFixedSize(26, 26);
    AddInner(FSearch);
    // The layout can align only a widget it already contains, so this follows AddInner.
    Body()->setAlignment(FSearch, SearchButtonAlignment());
    connect(FSearch, &QToolButton::clicked, this, [this] { KeywordSearch(); });
}

std::vector<int> TZXListEdit::FilterItems(const QString& AKeyword) const
{
    std::vector<int> found;
    // Matches anywhere in the text and distinguishes upper and lower case.
    for (int i = 0; i < ItemCount(); ++i)
        if (AKeyword.isEmpty() || ItemText(i).contains(AKeyword))
            found.push_back(i);
    return found;
}

void TZXListEdit::KeywordSearch()
{
    TfrmKeywordSearch search(*this);
    if (search.showModal() != ui::mrOk || search.Chosen() < 0)
        return;
    const int chosen = search.Chosen();
    // Setting the index from code does not report a user's choice, so SelectionChanged is called
    // directly and the form's check applies as for a click.
    SetItemIndex(chosen);
    SelectionChanged(chosen);
}

// ---- TZXListBoxEdit ------------------------------------------------------------------

TZXListBoxEdit::TZXListBoxEdit(QWidget* AParent) : TZXListEdit(AParent), FList(new QListWidget)
{
    FList->setObjectName(QStringLiteral("lstInner"));
    FList->setItemDelegate(new TZXItemPainter(
        [this](int row, TZXItemDrawOptions& options) {
            if (row >= 0 && row < ItemCount() && OnZXItemSetEx)
                OnZXItemSetEx(ItemObject(row), options);
        },
        [this](int row, const QString& text, QPainter& painter, const QRect& rect, QStyle::State state) {
            if (row >= 0 && row < ItemCount() && OnZXDrawItem)
                OnZXDrawItem(this, ItemObject(row), text, row, painter, rect, state);
        },
        FList));
    AddInner(FList);
    connect(FList, &QListWidget::itemClicked, this, [this] { SelectionChanged(FList->currentRow()); });
    // The first click of a double click has already run SelectionChanged, so the handler finds the
    // new entry selected.
    connect(FList, &QListWidget::itemDoubleClicked, this, [this] {
        if (OnZXListBoxDblClick)
            OnZXListBoxDblClick(this, GetZXSelClass());
    });
}

void TZXListBoxEdit::InnerClear()
{
    FList->clear();
}

void TZXListBoxEdit::InnerAdd(const QString& AText)
{
    FList->addItem(AText);
}

void TZXListBoxEdit::ShowKeptCode(const QString& ACode)
{
    FList->setToolTip(ACode);
}

int TZXListBoxEdit::InnerIndex() const
{
    return FList->currentRow();
}

void TZXListBoxEdit::InnerSetIndex(int AIndex)
{
    // In Qt the current row and the highlighted selection are separate, so removing the selection
    // takes both calls.
    FList->setCurrentRow(AIndex);
    if (AIndex < 0)
        FList->clearSelection();
}

// ---- TZXRadioGroupEdit ---------------------------------------------------------------

TZXRadioGroupEdit::TZXRadioGroupEdit(QWidget* AParent)
    : TZXListEdit(AParent), FGroup(new QGroupBox), FGrid(new QGridLayout(FGroup)), FButtons(new QButtonGroup(this))
{
    FGroup->setObjectName(QStringLiteral("rdgInner"));
    AddInner(FGroup);
    connect(FButtons, &QButtonGroup::idClicked, this, [this](int id) {
        // Qt has already checked the button when this runs, so GetZXSelClass answers the new
        // entry. Handlers are told only of entries that carry an object.
        if (Loading() || id < 0)
            return;
        ChoiceReplacesKeptCode();
        if (ZXAutoIniSave)
            ZXIniSave(QString(), QString());
        if (TObject* object = GetZXSelClass())
            DoZXChange(this, dynamic_cast<TZXObject*>(object));
    });
}

void TZXRadioGroupEdit::SetZXColumns(int Value)
{
    // At least one column, because Arrange divides by this number.
    FColumns = qMax(1, Value);
    Arrange();
}

void TZXRadioGroupEdit::Arrange()
{
    const QList<QAbstractButton*> buttons = FButtons->buttons();
    // Rounds up: 7 buttons in 3 columns give 3 rows, so button 4 goes to row 1, column 1 and
    // button 6 to row 0, column 2.
    const int rows = (static_cast<int>(buttons.size()) + FColumns - 1) / FColumns;
    for (QAbstractButton* button : buttons) {
        const int id = FButtons->id(button);
        FGrid->removeWidget(button);
        // Filled column by column.
        FGrid->addWidget(button, rows > 0 ? id % rows : 0, rows > 0 ? id / rows : 0);
    }
}

void TZXRadioGroupEdit::InnerClear()
{
    // buttons() returns a copy of the list, so removing and deleting inside the loop does not
    // disturb it.
    for (QAbstractButton* button : FButtons->buttons()) {
        FButtons->removeButton(button);
        delete button;
    }
}

void TZXRadioGroupEdit::InnerAdd(const QString& AText)
{
    auto* button = new QRadioButton(AText, FGroup);
    // The id is the number of buttons before the addition, which makes it equal to the entry
    // index. The grid is then laid out again, as one more button can change the row count.
    FButtons->addButton(button, static_cast<int>(FButtons->buttons().size()));
    Arrange();
}

void TZXRadioGroupEdit::ShowKeptCode(const QString& ACode)
{
    FGroup->setToolTip(ACode);
}

int TZXRadioGroupEdit::InnerIndex() const
{
    return FButtons->checkedId();
}

void TZXRadioGroupEdit::InnerSetIndex(int AIndex)
{
    // Ids start at 0, so -1 finds no button and leads to the clearing below.
    if (QAbstractButton* button = FButtons->button(AIndex)) {
        button->setChecked(true);
        return;
    }
    // No selection: exclusive groups keep a checked button otherwise.
    FButtons->setExclusive(false);
    for (QAbstractButton* button : FButtons->buttons())
        button->setChecked(false);
    // Exclusivity has to come back on, or several buttons could be checked at once.
    FButtons->setExclusive(true);
}

void TZXRadioGroupEdit::ZXSaveToClass()
{
    if (GetData() == nullptr || KeepsUnlistedCode())
        return;
    // Clears first, so unlike the base save an object that yields no code leaves the value empty,
    // not unchanged.
    WriteValue(QString());
    QString code;
    if (TObject* object = GetZXSelClass(); object != nullptr && CodeOf(object, code))
        WriteValue(code);
}

void TZXRadioGroupEdit::ClearData()
{
    FKeepsUnlisted = false;
    ShowKeptCode(QString());
    // Takes off the selection but keeps the buttons, where the base class drops its entries; hence
    // the direct call to TZXCustomEdit below.
    SetItemIndex(-1);
    TZXCustomEdit::ClearData();
}

// ---- the A variants ---------------------------------------------------------------------

TZXOwnCodeList::TZXOwnCodeList() : FList(std::make_unique<TZXList>(nullptr, TZXDataClass::Of<TZXCodeName>())) {}

TZXOwnCodeList::~TZXOwnCodeList() = default;

void TZXOwnCodeList::AddItem(const QString& ACode, const QString& AName)
{
    // The cast relies on the list having been created for TZXCodeName records. An added item
    // becomes an entry only when the entries are next built.
    auto* entry = static_cast<TZXCodeName*>(FList->ZXAdd());
    entry->Code()->SetText(ACode);
    entry->Name()->SetText(AName);
}

TZXComboBoxEditA::TZXComboBoxEditA(QWidget* AParent) : TZXComboBoxEdit(AParent)
{
    // The own list is linked at once, so items can be added and loaded without any further
    // ZXAssign.
    ZXAssign(FCodes.List(), nullptr);
}

void TZXComboBoxEditA::SetCodeValue(TZXFieldType* AValue)
{
    // Assigning also clears the entries, so items added since the last load appear with the next
    // one.
    ZXAssign(FCodes.List(), AValue);
}

void TZXComboBoxEditA::UnlinkData()
{
    // Deliberately bypasses TZXListEdit::UnlinkData, which would drop the link to the own list and
    // leave later loads without entries.
    TZXCustomEdit::UnlinkData();
}

TZXRadioGroupEditA::TZXRadioGroupEditA(QWidget* AParent) : TZXRadioGroupEdit(AParent)
{
    ZXAssign(FCodes.List(), nullptr);
}

void TZXRadioGroupEditA::SetCodeValue(TZXFieldType* AValue)
{
    ZXAssign(FCodes.List(), AValue);
}

void TZXRadioGroupEditA::UnlinkData()
{
    // Skips the list edit's step for the same reason as the combo variant: list and buttons stay
    // usable for the next value.
    TZXCustomEdit::UnlinkData();
}
