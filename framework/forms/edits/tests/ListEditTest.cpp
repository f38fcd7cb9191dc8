// The list-type edits and the check list: entries from code lists and data records,
// the default and remembered entries, the blank entry, the form's save check before a
// choice, the keyword window, and the check list's codes, exclusions and buttons.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXItemPainter.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/addin/ToolBarEx.h"
#include "framework/host/tests/TestHost.h"

#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringListModel>
#include <QStyleOptionViewItem>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// An office as a data record: its code, name and area are the marked members.
class TOffice : public TZXData {
public:
    // MemberInsert hands each text to the record, which owns it, and returns the pointer kept
    // here. The auto-set types are what let a list edit with ZXAutoSet find code, name and filter
    // key in a plain TZXData; without the marks it could not tell the three texts apart.
    TOffice(const QString& ACode, const QString& AName, const QString& AArea)
    {
        Code = MemberInsert(std::make_unique<TZXText>());
        Name = MemberInsert(std::make_unique<TZXText>());
        Area = MemberInsert(std::make_unique<TZXText>());
        Code->SetListAutoSetType(laCode);
        Name->SetListAutoSetType(laName);
        Area->SetListAutoSetType(laKey);
        Code->SetText(ACode);
        Name->SetText(AName);
        Area->SetText(AArea);
    }
    // Pointers into the members the record owns, so they are valid only as long as the record
    // itself.
    TZXText* Code;
    TZXText* Name;
    TZXText* Area;
};

// Gives each test four code entries and an empty text as the edited value. Members are destroyed
// in reverse order, so the host outlives the code list and the value, and an edit local to a test
// is gone before all of them.
class ListEditTest : public ::testing::Test {
protected:
    ListEditTest()
    {
        // The order matters: the tests address entries by position, so index 0 is code 10, 1 is
        // 20, 2 is 30 and 3 is 40. An entry added or moved here shifts the expected indexes
        // throughout.
        for (const auto& [code, name] : {std::pair{"10", "訪問介護"}, std::pair{"20", "通所介護"},
                                         std::pair{"30", "短期入所"}, std::pair{"40", "居宅介護支援"}}) {
            // The cast holds because the list was made with the class TZXCodeName, so ZXAdd
            // creates entries of that type.
            auto* entry = static_cast<TZXCodeName*>(codes.ZXAdd());
            entry->Code()->SetText(QString::fromLatin1(code));
            entry->Name()->SetText(QString::fromUtf8(name));
        }
    }
    testhost::TestHost host;
    TZXList codes{nullptr, TZXDataClass::Of<TZXCodeName>()};
    TZXText value;
};

// Stands for a person's choice in the drop-down. Qt emits activated only on user interaction, so
// setting the index alone would not look like a choice; the signal is emitted by hand afterwards,
// when the new index is already in place. AIndex counts the blank entry where there is one. The
// edit must have its ordinary combo box, since GetComboBox returns null for the tool bar kind.
void choose(TZXComboBoxEdit& AEdit, int AIndex)
{
    AEdit.GetComboBox()->setCurrentIndex(AIndex);
    emit AEdit.GetComboBox()->activated(AIndex);
}

// A stored code that none of the choices has (a code retired from the list, a value
// another program wrote) is kept: shown as its code and written back by every save until
// the user picks another entry. Each kind of list edit, with and without a default entry.
struct KeptCodeCase {
    // Becomes the last part of the test's name, so it has to be unique within the suite and made
    // of letters, digits or underscores.
    const char* name;
    int kind; // 0 combo, 1 list box, 2 radio group
    // Index of the default entry, or -1 for a case without one.
    int zxDefault;
};

// Runs one scenario against three kinds of edit through their common base, TZXListEdit. Only pick
// and shownCode know which control is behind it, so a new kind needs a branch in the constructor
// and in both of these.
class KeptCodeTest : public ::testing::TestWithParam<KeptCodeCase> {
protected:
    KeptCodeTest()
    {
        for (const auto& [code, name] : {std::pair{"10", "訪問介護"}, std::pair{"20", "通所介護"}}) {
            auto* entry = static_cast<TZXCodeName*>(codes.ZXAdd());
            entry->Code()->SetText(QString::fromLatin1(code));
            entry->Name()->SetText(QString::fromUtf8(name));
        }
        switch (GetParam().kind) {
        case 0: edit = std::make_unique<TZXComboBoxEdit>(); break;
        case 1: edit = std::make_unique<TZXListBoxEdit>(); break;
        default: edit = std::make_unique<TZXRadioGroupEdit>(); break;
        }
        // Set before the test assigns and loads, so the default is already in force when the load
        // meets a code that is not listed.
        edit->SetZXDefault(GetParam().zxDefault);
    }

    // The user picks the entry, as a click or a choice in the drop-down does.
    void pick(int AIndex)
    {
        // Each branch sets the control's state and then emits the signal a click would cause,
        // because changing the current index or row in code does not emit it.
        if (auto* combo = qobject_cast<TZXComboBoxEdit*>(edit.get())) {
            combo->GetComboBox()->setCurrentIndex(AIndex);
            emit combo->GetComboBox()->activated(AIndex);
        } else if (auto* list = qobject_cast<TZXListBoxEdit*>(edit.get())) {
            list->GetListBox()->setCurrentRow(AIndex);
            emit list->GetListBox()->itemClicked(list->GetListBox()->item(AIndex));
        } else {
            auto* radio = qobject_cast<TZXRadioGroupEdit*>(edit.get());
            // The button is found by its text rather than its position among the children, so the
            // pick does not depend on the order in which findChildren returns them. The entry
            // names must differ for this to hit just one.
            auto buttons = radio->GetRadioGroup()->findChildren<QRadioButton*>();
            // ASSERT needs a function returning void and leaves only this helper; the test that
            // called it runs on.
            ASSERT_LT(AIndex, buttons.size());
            for (QRadioButton* button : buttons)
                if (button->text() == edit->ItemText(AIndex))
                    button->click();
        }
    }

    // What the control shows of a kept code: a combo box its empty text, the others
    // their control's tip.
    QString shownCode() const
    {
        if (auto* combo = qobject_cast<TZXComboBoxEdit*>(edit.get()))
            return combo->GetComboBox()->placeholderText();
        if (auto* list = qobject_cast<TZXListBoxEdit*>(edit.get()))
            return list->GetListBox()->toolTip();
        return qobject_cast<TZXRadioGroupEdit*>(edit.get())->GetRadioGroup()->toolTip();
    }

    testhost::TestHost host;
    TZXList codes{nullptr, TZXDataClass::Of<TZXCodeName>()};
    TZXText value;
    // Declared last so that it is destroyed first, while the list and the value it was assigned
    // still exist.
    std::unique_ptr<TZXListEdit> edit;
};

// Follows one edit through the life of a kept code: loaded, saved untouched, replaced by a choice,
// shown again for another record, cleared by a listed value and dropped by a rebuild. The steps
// build on each other, so their order cannot be changed freely.
TEST_P(KeptCodeTest, AStoredCodeNoChoiceHasIsKeptBySavesUntilAnotherIsPicked)
{
    value.SetText(QStringLiteral("99"));
    edit->ZXAssign(&codes, &value);
    edit->ZXLoadFromClass();
    EXPECT_EQ(value.Text(), QStringLiteral("99")) << "the load keeps it";
    // In the cases with a default entry this is the point: a default serves an empty value, and 99
    // is not empty, so nothing may be selected.
    EXPECT_EQ(edit->ItemIndex(), -1) << "no choice stands for it, not even the default";
    EXPECT_EQ(edit->ItemCount(), 2) << "no entry of its own";
    EXPECT_EQ(shownCode(), QStringLiteral("99")) << "shown as its code";
    edit->ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("99")) << "the save keeps it";
    EXPECT_FALSE(edit->CheckNull(true)) << "a required edit still asks for a choice";

    // Index 1 is code 20. In two of the cases it is also the default entry, so the pick must count
    // even when it names the default.
    pick(1);
    edit->ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("20"));
    EXPECT_EQ(shownCode(), QString()) << "the choice replaces the kept code";

    // Another record's code none of the choices has is shown in its turn, and the next
    // record's value is among the choices.
    value.SetText(QStringLiteral("99"));
    edit->ZXLoadFromClass();
    ASSERT_EQ(shownCode(), QStringLiteral("99"));
    value.SetText(QStringLiteral("10"));
    edit->ZXLoadFromClass();
    EXPECT_EQ(edit->GetSelText(), QStringLiteral("訪問介護"));
    EXPECT_EQ(shownCode(), QString()) << "a listed value shows no kept code";
    edit->ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("10"));

    // Choices built afresh no longer speak for an earlier code: it is not kept.
    value.SetText(QStringLiteral("99"));
    edit->ZXLoadFromClass();
    // The rebuild, unlike a load, forgets the kept code.
    edit->ReloadItems();
    edit->ZXSaveToClass();
    // Only the loss of 99 is checked, because what the save writes instead may depend on whether
    // the case has a default entry.
    EXPECT_NE(value.Text(), QStringLiteral("99"));
}

// Three kinds of edit, each once without a default (-1) and once with one, give six tests. The
// generator at the end names them after the case, such as combo or radioWithDefault.
INSTANTIATE_TEST_SUITE_P(Edits, KeptCodeTest,
                         ::testing::Values(KeptCodeCase{"combo", 0, -1}, KeptCodeCase{"comboWithDefault", 0, 1},
                                           KeptCodeCase{"listBox", 1, -1}, KeptCodeCase{"listBoxWithDefault", 1, 0},
                                           KeptCodeCase{"radio", 2, -1}, KeptCodeCase{"radioWithDefault", 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The default index 2 selects code 30 and writes it into the empty value at load. When the value
// already holds something, the default may still be shown but must not overwrite it.
TEST_F(ListEditTest, DefaultEntryFillsAnEmptyValueOnly)
{
    TZXComboBoxEdit edit;
    edit.SetZXDefault(2);
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.ItemIndex(), 2);
    EXPECT_EQ(value.Text(), QStringLiteral("30"));

    value.SetText(QStringLiteral("99"));
    // ReloadItems builds the choices again without a load, so the default entry is selected here
    // although 99 is not in the list; the value stays 99 because nothing has been saved.
    edit.ReloadItems();
    EXPECT_EQ(edit.ItemIndex(), 2);
    EXPECT_EQ(value.Text(), QStringLiteral("99"));
    // A rejected index leaves the earlier default of 2 in force rather than clearing it.
    edit.SetZXDefault(-5); // ignored
    EXPECT_EQ(edit.ZXDefault(), 2);
}

// The blank entry takes index 0 and moves the codes up by one, so index 2 is code 20 here and not
// 30. Choosing it and saving empties the value.
TEST_F(ListEditTest, BlankEntryChoosesNoValue)
{
    TZXComboBoxEdit edit;
    // Set before the assignment and load, so that the entries are built with the blank one in
    // front.
    edit.ZXIsUnSelect = true;
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    // An empty value selects nothing, not the blank entry.
    EXPECT_EQ(edit.ItemIndex(), -1);
    EXPECT_EQ(edit.ItemText(0), QStringLiteral("(設定しない)"));
    choose(edit, 2);
    edit.ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("20"));
    choose(edit, 0);
    edit.ZXSaveToClass();
    EXPECT_EQ(value.Text(), QString());
}

// The entries' codes are texts while the value is a number: 40 must find the entry "40", and
// saving the entry "10" must give the number 10 back.
TEST_F(ListEditTest, NumberValuesMatchByTheirDigits)
{
    TZXNumber number;
    number.SetNumber(40);
    TZXListBoxEdit edit;
    edit.ZXAssign(&codes, &number);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.GetSelText(), QStringLiteral("居宅介護支援"));
    edit.GetListBox()->setCurrentRow(0);
    emit edit.GetListBox()->itemClicked(edit.GetListBox()->item(0));
    edit.ZXSaveToClass();
    EXPECT_EQ(number.Number(), 10);
}

// With the key S the record 101, whose key is N, is left out. 102 matches and 103 has no key, so
// two entries remain and 103 is at index 1, where the stored value selects it.
TEST_F(ListEditTest, DataRecordsListByTheirMarkedMembersAndFilterKey)
{
    TZXList offices{nullptr, TZXDataClass::Of<TZXData>()};
    offices.Add(std::make_unique<TOffice>(QStringLiteral("101"), QStringLiteral("北センター"), QStringLiteral("N")));
    offices.Add(std::make_unique<TOffice>(QStringLiteral("102"), QStringLiteral("南センター"), QStringLiteral("S")));
    offices.Add(std::make_unique<TOffice>(QStringLiteral("103"), QStringLiteral("本部"), QString()));
    TZXRadioGroupEdit edit;
    // Auto-set, the key and the value are all in place before the assignment and the load, since
    // the listing and the selection rest on them.
    edit.ZXAutoSet = true;
    edit.ZXKey1 = QStringLiteral("S");
    value.SetText(QStringLiteral("103"));
    edit.ZXAssign(&offices, &value);
    edit.ZXLoadFromClass();
    // The record without a key is listed whatever the filter.
    ASSERT_EQ(edit.ItemCount(), 2);
    EXPECT_EQ(edit.ItemText(0), QStringLiteral("南センター"));
    EXPECT_EQ(edit.ItemText(1), QStringLiteral("本部"));
    EXPECT_EQ(edit.GetSelText(), QStringLiteral("本部"));
}

// Both edits carry the same object name, so the second finds what the first remembered. Index 1 is
// then shown as chosen even though the record says 30, but only an empty value is changed to its
// code, 20.
TEST_F(ListEditTest, RememberedEntryWinsButChangesOnlyAnEmptyValue)
{
    TZXComboBoxEdit first;
    first.setObjectName(QStringLiteral("cmbService"));
    first.ZXAutoIniSave = true;
    first.ZXAssign(&codes, &value);
    first.ZXLoadFromClass();
    // The choice itself is what gets remembered: the first edit is never saved to its value and
    // still exists when the second one loads.
    choose(first, 1);

    TZXText named;
    named.SetText(QStringLiteral("30"));
    TZXComboBoxEdit second;
    second.setObjectName(QStringLiteral("cmbService"));
    second.ZXAutoIniSave = true;
    second.ZXAssign(&codes, &named);
    second.ZXLoadFromClass();
    EXPECT_EQ(second.GetSelText(), QStringLiteral("通所介護"));
    EXPECT_EQ(named.Text(), QStringLiteral("30"));

    TZXText empty;
    // The same edit is pointed at another value; the next load applies the remembered entry afresh
    // and this time may write it.
    second.ZXAssign(&codes, &empty);
    second.ZXLoadFromClass();
    EXPECT_EQ(empty.Text(), QStringLiteral("20"));
}

// A remembered index that names no record (the blank entry, or an entry of a longer
// list than today's) speaks for nothing: the record's stored code is shown and kept.
TEST_F(ListEditTest, ARememberedIndexWithoutARecordLeavesTheStoredCodeAlone)
{
    // With the blank entry the list has five entries, 0 to 4. Index 0 is the blank one, 9 lies
    // beyond the end and -1 is no entry, so none of the three leads to a code record.
    const struct {
        const char* name;
        const char* remembered;
    } cases[] = {{"blankEntry", "0"}, {"pastTheEnd", "9"}, {"none", "-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZXComboBoxEdit edit;
        edit.setObjectName(QStringLiteral("cmbRemembered"));
        edit.ZXIsUnSelect = true;
        edit.ZXAutoIniSave = true;
        // The key is asked for after the object name is set and the entry is written before the
        // load that reads it. Each pass overwrites the one before.
        zxcommon::pIniInfoput(QStringLiteral("ComponentSet"), edit.GetIniKeyName(), QString::fromLatin1(c.remembered));
        TZXText stored;
        stored.SetText(QStringLiteral("30"));
        edit.ZXAssign(&codes, &stored);
        edit.ZXLoadFromClass();
        EXPECT_EQ(edit.GetSelText(), QStringLiteral("短期入所"));
        EXPECT_EQ(stored.Text(), QStringLiteral("30"));
        edit.ZXSaveToClass();
        EXPECT_EQ(stored.Text(), QStringLiteral("30"));
    }
}

// The tool bar kind has no QComboBox at all, only the tool bar's own control, so code that handles
// both kinds must check which of the two pointers is null.
TEST_F(ListEditTest, ToolBarComboChoosesLikeTheDropDown)
{
    value.SetText(QStringLiteral("20"));
    TZXComboBoxEdit edit;
    edit.SetZXComboBoxType(zxbToolButton);
    EXPECT_EQ(edit.GetComboBox(), nullptr);
    ASSERT_NE(edit.GetTBComboBox(), nullptr);
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.GetTBComboBox()->Items().size(), 4);
    EXPECT_EQ(edit.GetTBComboBox()->ItemIndex(), 1);
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    // The person steps the face to the next entry.
    edit.GetTBComboBox()->SetItemIndex(2);
    // The handler is called by hand in place of the person's step. Setting the index and calling
    // it must give one notification between them, not two.
    edit.GetTBComboBox()->OnTBChange(edit.GetTBComboBox());
    EXPECT_EQ(changes, 1);
    edit.ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("30"));
}

// The screen's change handler is handed the record the person chose, as the radio
// group hands it, not the field value the edit writes into.
TEST_F(ListEditTest, AChoiceNotifiesTheChosenEntrysObject)
{
    TZXComboBoxEdit combo;
    TZXComboBoxEdit toolBar;
    toolBar.SetZXComboBoxType(zxbToolButton);
    TZXListBoxEdit listBox;
    TZXRadioGroupEdit radio;
    // One value for each edit, so that a choice saved or loaded by one cannot affect the next.
    TZXText values[4];
    const struct {
        const char* name;
        TZXListEdit* edit;
        std::function<void(int)> pick;
    } cases[] = {
        {"combo", &combo, [&](int AIndex) { choose(combo, AIndex); }},
        {"toolBar", &toolBar,
         [&](int AIndex) {
             toolBar.GetTBComboBox()->SetItemIndex(AIndex);
             toolBar.GetTBComboBox()->OnTBChange(toolBar.GetTBComboBox());
         }},
        {"listBox", &listBox,
         [&](int AIndex) {
             listBox.GetListBox()->setCurrentRow(AIndex);
             emit listBox.GetListBox()->itemClicked(listBox.GetListBox()->item(AIndex));
         }},
        {"radio", &radio,
         [&](int AIndex) {
             // Here the position among the child buttons is taken as the entry's index, so the
             // buttons must have been created in entry order.
             auto* button = radio.findChildren<QRadioButton*>().at(AIndex);
             button->click();
         }},
    };
    int slot = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit->ZXAssign(&codes, &values[slot++]);
        c.edit->ZXLoadFromClass();
        TZXObject* notified = nullptr;
        int changes = 0;
        c.edit->OnZXChange = [&](TZXCustomEdit*, TZXObject* AObject) {
            notified = AObject;
            ++changes;
        };
        c.pick(2);
        EXPECT_EQ(changes, 1);
        // Compares pointers: the handler must receive the very record in the code list, not a copy
        // and not the value. Without a blank entry, index 2 in the edit is also index 2 in the
        // list.
        EXPECT_EQ(notified, codes.Items(2)) << "the third code, 30";
    }
}

// With nothing selected the check fails and leaves a message that quotes the edit's caption; after
// any choice it passes.
TEST_F(ListEditTest, RequiredChoiceNamesTheCaption)
{
    TZXComboBoxEdit edit;
    edit.SetZXCaption(QStringLiteral("サービス"));
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    EXPECT_FALSE(edit.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'サービス' の選択は必須です。"));
    choose(edit, 0);
    EXPECT_TRUE(edit.CheckNull(false));
}

// A negative height leaves the present one, 24, unchanged. The item height is a measure of its
// own: it reads 24 while the edit's height is set to 30.
TEST_F(ListEditTest, HeightBelowZeroIsIgnored)
{
    TZXComboBoxEdit edit;
    edit.SetZXHeight(-1);
    EXPECT_EQ(edit.ZXHeight(), 24);
    edit.SetZXHeight(30);
    EXPECT_EQ(edit.ItemHeight(), 24);
}

// With flSaveCheck the form asks about unsaved changes before a choice takes effect. Cancel must
// put the combo back to index 0 without notifying; No lets the choice through and notifies once.
TEST_F(ListEditTest, RefusedSaveCheckKeepsThePreviousEntryAndNotifiesNothing)
{
    TfrmZXBase form;
    // The form is the parent of the layout and both edits and deletes them, so they are created
    // with new and never deleted here.
    auto* layout = new QVBoxLayout(&form);
    auto* changed = new TZXTextEdit(&form);
    auto* edit = new TZXComboBoxEdit(&form);
    layout->addWidget(changed);
    layout->addWidget(edit);
    form.btnSave->setText(QStringLiteral("保存"));
    edit->SetZXFormLinks(flChange | flSaveCheck);
    value.SetText(QStringLiteral("10"));
    edit->ZXAssign(&codes, &value);
    form.ZXOpen();
    int changes = 0;
    edit->OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    changed->SetZXObject(nullptr);
    changed->Edit()->setText(QStringLiteral("x"));
    // QLineEdit emits textEdited only for typing, not for setText, so the signal is emitted by
    // hand to make the form count as changed. Without a change there would be no question to
    // answer.
    emit changed->Edit()->textEdited(QStringLiteral("x"));
    ASSERT_TRUE(form.ZXChanged());

    // The answer must be queued before the choice, because the question is asked and answered
    // while choose is still running.
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    choose(*edit, 2);
    EXPECT_EQ(edit->ItemIndex(), 0);
    EXPECT_EQ(changes, 0);

    host.messages().queueAnswer(ui::MessageAnswer::No);
    choose(*edit, 2);
    EXPECT_EQ(edit->ItemIndex(), 2);
    EXPECT_EQ(changes, 1);
}

// The filter returns positions in the full list: 介護 occurs in entries 0, 1 and 3 but not in 短期入所.
// Enter closes the window only when a single entry is left.
TEST_F(ListEditTest, KeywordWindowNarrowsTheEntriesAndClosesOnASingleMatch)
{
    ui::ScriptedModalService modal;
    // Directs modal windows to the scripted service until the end of the test, so that the window
    // is driven by the queued action instead of waiting for a person.
    ui::ScopedModalService scope(modal);
    TZXComboBoxEdit edit;
    edit.SetZXSelectListBox(true);
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    EXPECT_EQ(edit.FilterItems(QStringLiteral("介護")), (std::vector<int>{0, 1, 3}));
    // Queued before KeywordSearch, which returns only after the window has closed.
    modal.queueAction([](ui::Form& window) {
        auto* keyword = window.findChild<QLineEdit*>(QStringLiteral("edtKeyword"));
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstSelList"));
        const auto pressEnter = [keyword] {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(keyword, &enter);
        };
        // 所 occurs in 通所介護 and 短期入所, so two entries remain and Enter must not pick either.
        keyword->setText(QStringLiteral("所"));
        EXPECT_EQ(list->count(), 2);
        pressEnter(); // two matches: the window stays
        keyword->setText(QStringLiteral("短期"));
        EXPECT_EQ(list->count(), 1);
        pressEnter();
    });
    edit.KeywordSearch();
    EXPECT_EQ(edit.GetSelText(), QStringLiteral("短期入所"));
    edit.ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("30"));
}

// The list box offers the same keyword window as the combo box, its button at the
// edit's top; the entry chosen there is the list box's choice and is announced.
TEST_F(ListEditTest, TheListBoxsKeywordWindowChoosesItsEntry)
{
    ui::ScriptedModalService modal;
    ui::ScopedModalService scope(modal);
    TZXListBoxEdit edit;
    EXPECT_FALSE(edit.ZXSelectListBox());
    edit.SetZXSelectListBox(true);
    ASSERT_TRUE(edit.ZXSelectListBox());
    auto* button = edit.findChild<QToolButton*>(QStringLiteral("spbSearch"));
    ASSERT_NE(button, nullptr);
    value.SetText(QStringLiteral("10"));
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    modal.queueAction([](ui::Form& window) {
        auto* keyword = window.findChild<QLineEdit*>(QStringLiteral("edtKeyword"));
        auto* list = window.findChild<QListWidget*>(QStringLiteral("lstSelList"));
        EXPECT_EQ(list->count(), 4);
        EXPECT_EQ(list->currentRow(), 0) << "the list box's own choice";
        keyword->setText(QStringLiteral("支援"));
        // A failed ASSERT leaves only this action, not the test. It keeps Enter from being pressed
        // on a list that is not down to one entry.
        ASSERT_EQ(list->count(), 1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(keyword, &enter);
    });
    button->click();
    EXPECT_EQ(edit.GetSelText(), QStringLiteral("居宅介護支援"));
    EXPECT_EQ(changes, 1);
    edit.ZXSaveToClass();
    EXPECT_EQ(value.Text(), QStringLiteral("40"));
    edit.SetZXSelectListBox(false);
    // The button must be gone at once, not merely hidden, since findChild also finds hidden
    // children.
    EXPECT_EQ(edit.findChild<QToolButton*>(QStringLiteral("spbSearch")), nullptr);
}

// ---- check list ------------------------------------------------------------------------

class CheckListTest : public ListEditTest {
protected:
    // The base fixture has filled the codes by now. The edit is given the address of the list, so
    // a test can set the chosen codes afterwards and needs only a load to show them.
    CheckListTest()
    {
        edit.ZXAssign(&codes, &chosen);
        edit.SetZXCaption(QStringLiteral("サービス種類"));
    }
    // Declared before the edit, which refers to it, and so destroyed after it.
    QStringList chosen;
    TZXClbEdit edit;
};

// The order of the loaded codes is not kept: 30, 10 plus a click on entry 3 is saved as 10, 30,
// 40, the order of the entries. The data text is the same codes joined by commas.
TEST_F(CheckListTest, CodesLoadAsChecksAndSaveInEntryOrder)
{
    chosen = {QStringLiteral("30"), QStringLiteral("10")};
    edit.ZXLoadFromClass();
    EXPECT_TRUE(edit.Checked(0));
    EXPECT_FALSE(edit.Checked(1));
    EXPECT_TRUE(edit.Checked(2));
    edit.ClickCheck(3);
    edit.ZXSaveToClass();
    EXPECT_EQ(chosen, (QStringList{QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("40")}));
    EXPECT_EQ(edit.GetDataText(), QStringLiteral("10,30,40"));
}

// Checking 20 unchecks 10, as both have the key visit. A key left empty by the handler does not
// count as shared, so 30 and 40 stay checked side by side.
TEST_F(CheckListTest, SharedDuplicateKeyMakesEntriesExclusive)
{
    edit.OnZXSetDuplicateKeyEvent = [](TZXClbEdit*, TObject* object, QString& key) {
        const QString code = static_cast<TZXCodeName*>(object)->Code()->Text();
        // 10 and 20 exclude each other; 30 and 40 have no key.
        if (code == QLatin1String("10") || code == QLatin1String("20"))
            key = QStringLiteral("visit");
    };
    edit.ZXLoadFromClass();
    edit.ClickCheck(0);
    edit.ClickCheck(2);
    edit.ClickCheck(3);
    edit.ClickCheck(1);
    EXPECT_FALSE(edit.Checked(0));
    EXPECT_TRUE(edit.Checked(1));
    EXPECT_TRUE(edit.Checked(2));
    EXPECT_TRUE(edit.Checked(3));
}

// The handler that runs before the change can refuse it through its flag; then neither the check
// nor the change event follows.
TEST_F(CheckListTest, CancelledChangeLeavesTheEntryAsItWas)
{
    edit.ZXLoadFromClass();
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    edit.OnZXBeforeChange = [](TZXClbEdit*, TObject*, bool& cancel) { cancel = true; };
    edit.ClickCheck(1);
    EXPECT_FALSE(edit.Checked(1));
    EXPECT_EQ(changes, 0);
}

// Checking all four entries by the button is announced once, not once for each entry. The second
// handler refuses only the clearing, so the four checks and the count of one change remain.
TEST_F(CheckListTest, AllButtonsCheckAndUncheckUnlessCancelled)
{
    edit.ZXLoadFromClass();
    int changes = 0;
    edit.OnZXChange = [&changes](TZXCustomEdit*, TZXObject*) { ++changes; };
    edit.SelectAllButton()->click();
    EXPECT_EQ(edit.GetCheckedCount(), 4);
    edit.OnZXBeforeAllButtonClick = [](TZXClbEdit*, bool all, bool& cancel) { cancel = !all; };
    edit.ClearAllButton()->click();
    EXPECT_EQ(edit.GetCheckedCount(), 4);
    EXPECT_EQ(changes, 1);
}

// Assigned without a value list, the check list makes one of its own. A second such assignment
// must keep that list, or pointers taken from Values would no longer be the current one.
TEST_F(CheckListTest, OwnValueListIsMadeOnce)
{
    TZXClbEdit other;
    other.ZXAssign(&codes, nullptr);
    QStringList* own = other.Values();
    ASSERT_NE(own, nullptr);
    other.ZXAssign(&codes, nullptr);
    EXPECT_EQ(other.Values(), own);
}

// An empty selection fails with the same message as the other list edits; one checked entry is
// enough.
TEST_F(CheckListTest, RequiredCheckNeedsOneEntry)
{
    edit.ZXLoadFromClass();
    EXPECT_FALSE(edit.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'サービス種類' の選択は必須です。"));
    edit.ClickCheck(2);
    EXPECT_TRUE(edit.CheckNull(false));
}

// While disabled, a click changes nothing in either direction: entry 0 is not checked and entry 1,
// checked by the load, is not unchecked.
TEST_F(CheckListTest, DisabledCheckListKeepsItsChecks)
{
    chosen = {QStringLiteral("20")};
    edit.ZXLoadFromClass();
    edit.SetZXEnabled(false);
    edit.ClickCheck(0);
    edit.ClickCheck(1);
    EXPECT_FALSE(edit.Checked(0));
    EXPECT_TRUE(edit.Checked(1));
}

// This variant gets its entries from AddItem instead of an assigned code list, so unlinking the
// data leaves both the two entries and the linked value list in place.
TEST_F(CheckListTest, TheAVariantKeepsItsOwnCodes)
{
    TZXClbEditA own;
    own.AddItem(QStringLiteral("A"), QStringLiteral("朝"));
    own.AddItem(QStringLiteral("E"), QStringLiteral("夕"));
    QStringList meals{QStringLiteral("E")};
    own.SetCodeValue(&meals);
    own.ZXLoadFromClass();
    EXPECT_TRUE(own.Checked(1));
    own.UnlinkData();
    EXPECT_EQ(own.ItemCount(), 2);
    EXPECT_EQ(own.Values(), &meals);
}

} // namespace

namespace {

// The expected layout lists the panel, the left edges of the first and second picture and the left
// edge of the text; an empty rectangle or -1 marks a part that is absent.
struct ItemLayoutCase {
    const char* name;
    TZXItemDrawOptions options;
    TZXItemLayout expected;
};

// Lets each case be written on one line. The remaining options keep their defaults. An alignment
// of 0 places the pictures from the left and 1 from the right.
TZXItemDrawOptions drawOptions(bool APanel, int AAlign, int ABase, int AWidth, int ACount)
{
    TZXItemDrawOptions options;
    options.PanelDraw = APanel;
    options.BitmapAlign = AAlign;
    options.BitmapBasePos = ABase;
    options.BitmapWidth = AWidth;
    options.BitmapCount = ACount;
    return options;
}

class ItemLayoutTest : public ::testing::TestWithParam<ItemLayoutCase> {};

TEST_P(ItemLayoutTest, PartsFollowEachOtherFromTheirSide)
{
    // All cases share an item 100 wide that starts at 0, so the expected positions can be read as
    // plain distances from its left edge.
    const TZXItemLayout got = LayoutItem(QRect(0, 0, 100, 20), GetParam().options);
    EXPECT_EQ(got.Panel, GetParam().expected.Panel);
    EXPECT_EQ(got.Bitmap1Left, GetParam().expected.Bitmap1Left);
    EXPECT_EQ(got.Bitmap2Left, GetParam().expected.Bitmap2Left);
    EXPECT_EQ(got.TextLeft, GetParam().expected.TextLeft);
}

// Text starts 2 after the part before it. Two pictures of 16 from base 4 stand at 4 and 20 and end
// at 36, so the text is at 38. A panel covers 3 to 22, both corners included, and the next part
// begins at 25, so one picture ends at 41 and the text is at 43. From the right, pictures of 21
// stand at 79 and 58, and the text stays at 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemLayoutTest,
    ::testing::Values(ItemLayoutCase{"TextOnly", drawOptions(false, 0, 0, 0, 0), {QRect(), -1, -1, 2}},
                      ItemLayoutCase{"Panel", drawOptions(true, 0, 0, 0, 0), {QRect(QPoint(3, 3), QPoint(22, 16)), -1, -1, 27}},
                      ItemLayoutCase{"TwoPicturesLeft", drawOptions(false, 0, 4, 16, 2), {QRect(), 4, 20, 38}},
                      ItemLayoutCase{"PanelAndOnePicture", drawOptions(true, 0, 0, 16, 1), {QRect(QPoint(3, 3), QPoint(22, 16)), 25, -1, 43}},
                      ItemLayoutCase{"TwoPicturesRight", drawOptions(false, 1, 0, 21, 2), {QRect(), 79, 58, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The handler receives options already filled with the entry's name and alters them in place,
// which is how the code can be put before it. It is asked for each entry separately, so the panel
// of entry 1 does not carry over to entry 0.
TEST_F(ListEditTest, ItemEventSetsTheDrawingOfEachEntry)
{
    TZXComboBoxEdit edit;
    edit.ZXAssign(&codes, &value);
    edit.ZXLoadFromClass();
    edit.OnZXItemSetEx = [](TObject* object, TZXItemDrawOptions& options) {
        const QString code = static_cast<TZXCodeName*>(object)->Code()->Text();
        options.PanelDraw = code == QLatin1String("20");
        options.PanelColor = Qt::red;
        options.ItemName = code + QLatin1Char(' ') + options.ItemName;
    };
    const TZXItemDrawOptions second = edit.ItemDrawOptions(1);
    EXPECT_TRUE(second.PanelDraw);
    EXPECT_EQ(second.ItemName, QStringLiteral("20 通所介護"));
    EXPECT_FALSE(edit.ItemDrawOptions(0).PanelDraw);
}

} // namespace

namespace {

// A combo's list gives each entry its line and a few pixels above and below: the
// entries of an open list stand apart instead of in one block.
TEST(ComboListTest, EachEntryHasRoomAboveAndBelowItsText)
{
    TZXComboBoxEditA combo;
    auto* inner = combo.findChild<QComboBox*>(QStringLiteral("cmbInner"));
    ASSERT_NE(inner, nullptr);
    // The combo draws its list through its item delegate, so the row height can be asked of the
    // delegate without opening the list.
    auto* painter = dynamic_cast<TZXItemPainter*>(inner->itemDelegate());
    ASSERT_NE(painter, nullptr) << "the combo's entries are drawn by the item painter";
    QStringListModel entries({QStringLiteral("バックアップ実行および設定変更を許可")});
    QStyleOptionViewItem option;
    // Takes over the combo's font, so the line height below is measured with the same metrics the
    // size hint gets.
    option.initFrom(inner);
    const int line = option.fontMetrics.height();
    // A lower bound, not an exact height: the painter may give more room, but never less than one
    // line with the padding both above and below.
    EXPECT_GE(painter->sizeHint(option, entries.index(0, 0)).height(), line + 2 * TZXItemPainter::kVerticalPadding);
}

} // namespace
