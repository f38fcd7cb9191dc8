/*
 * Checks that the common form controls remember selections, colour and filter typed numbers, pass
 * on readings, draw shapes, open links and align captions. The remembering tests save one Screen
 * and load another, so only the settings file carries state between the two. The fixture deletes
 * that file before its tests and keeps a module context current, because the module name begins
 * the stored keys. Other tests send Qt events straight to a control and read the result back.
 * Tests that change the module path or the SESSIONNAME variable, both shared by the whole process,
 * restore or clear them at the end.
 */
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/host/HostFuncParam.h"

#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/IniFile.h"
#include "platform/os/SystemSettings.h"
#include "platform/testing/QtPrinters.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grab.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <memory>

namespace {

// The host context of a module "KAIGO", current for the test's life.
class ModuleContext {
public:
    // Swaps the global context pointer and keeps the old one in the same step, so the destructor
    // can put it back.
    ModuleContext()
    {
        // The file name without its extension becomes the first part of the keys: KAIGO.so gives
        // "KAIGO.frmList.cboSort".
        m_context.stModulePath = QStringLiteral("/opt/tessivane/modules/KAIGO.so");
        m_previous = std::exchange(gFuncParam, &m_context);
    }
    // Restores the earlier pointer instead of clearing it. Contexts that overlap must therefore
    // end in reverse order of their creation.
    ~ModuleContext() { gFuncParam = m_previous; }

private:
    // The global points at this member while the object lives, so the object must stay where it
    // was built.
    THostFuncParam m_context;
    TFuncParam* m_previous;
};

// One screen with a control of each remembering kind, built as a screen
// builds it on every start.
struct Screen {
    // Parent of the four controls below. They are deleted with it, so the raw pointers own nothing
    // and die with the Screen.
    ui::Form form;
    TZXComboBox* combo;
    TZXListBox* list;
    TZXRadioGroup* radio;
    TZXPageControl* pages;
    // Counts OnClick calls on the radio group, which shows whether a restored selection passes for
    // a click by the user.
    int radioClicks = 0;

    Screen()
    {
        // The object names supply the second and third parts of the stored key, so they have to be
        // set before any load or save.
        form.setObjectName(QStringLiteral("frmList"));
        combo = new TZXComboBox(&form);
        combo->setObjectName(QStringLiteral("cboSort"));
        combo->addItems({QStringLiteral("氏名順"), QStringLiteral("番号順"), QStringLiteral("日付順")});
        list = new TZXListBox(&form);
        list->setObjectName(QStringLiteral("lstKind"));
        list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        radio = new TZXRadioGroup(&form);
        radio->setObjectName(QStringLiteral("rgpRange"));
        radio->SetItems({QStringLiteral("全員"), QStringLiteral("担当のみ")});
        // The handler captures this, so a Screen must not be copied or moved once it is built.
        radio->OnClick = [this](TZXRadioGroup&) { ++radioClicks; };
        pages = new TZXPageControl(&form);
        pages->setObjectName(QStringLiteral("pgcMain"));
        // Each page's object name is what a save by name writes, so the names must differ from one
        // another and stay the same between two screens.
        for (const char* name : {"tabBasic", "tabFamily", "tabNotes"}) {
            // Created without a parent because addTab takes the page over.
            auto* page = new QWidget;
            page->setObjectName(QString::fromLatin1(name));
            pages->addTab(page, QString::fromLatin1(name));
        }
    }

    // Empty section and key arguments let each control work out its own place: section
    // ComponentSet, key module.form.control. The 0 is the fallback for when nothing is stored.
    void load()
    {
        combo->LoadFromIni({}, {}, 0);
        list->LoadFromIni({}, {}, 0);
        radio->LoadFromIni({}, {}, 0);
        pages->LoadFromIni({}, {}, 0);
    }
    // Must pass the same empty arguments as load, or the two would look in different places.
    void save()
    {
        combo->SaveToIni({}, {});
        list->SaveToIni({}, {});
        radio->SaveToIni({}, {});
        pages->SaveToIni({}, {});
    }
};

// GoogleTest builds a new fixture for each test, so the module context is in place before SetUp
// runs and is withdrawn after the test body has finished.
class CommonControlsTest : public ::testing::Test {
protected:
    // Starts every test with nothing stored. The result is ignored because the file may not exist
    // yet.
    void SetUp() override { QFile::remove(os::systemSettingsPath()); }
    // Reads the settings directly instead of through a control. A missing key comes back as
    // "<absent>", so a failed check tells it apart from an empty stored value.
    static QString stored(const QString& key)
    {
        return os::systemSettings().find(QStringLiteral("ComponentSet"), key).value_or(QStringLiteral("<absent>"));
    }
    ModuleContext module;
};

TEST_F(CommonControlsTest, SelectionsAreRememberedAcrossARestartOfTheScreen)
{
    {
        // The inner scope destroys this screen before the next one is built, as a restart would,
        // so nothing but the stored settings can supply the values read later.
        Screen first;
        first.load();
        EXPECT_EQ(first.combo->currentIndex(), 0);
        first.combo->setCurrentIndex(2);
        first.list->setCurrentRow(3);
        first.radio->SetItemIndex(1);
        first.pages->setCurrentIndex(1);
        first.save();
    }
    // Positions are stored as decimal text counted from zero, so the third combo entry is "2" and
    // the fourth list row "3".
    EXPECT_EQ(stored(QStringLiteral("KAIGO.frmList.cboSort")), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("KAIGO.frmList.lstKind")), QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("KAIGO.frmList.rgpRange")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("KAIGO.frmList.pgcMain")), QStringLiteral("1"));

    Screen again;
    again.load();
    EXPECT_EQ(again.combo->currentIndex(), 2);
    EXPECT_EQ(again.list->currentRow(), 3);
    EXPECT_EQ(again.radio->ItemIndex(), 1);
    EXPECT_EQ(again.radioClicks, 0) << "a restored radio group fires no click";
    EXPECT_EQ(again.pages->currentIndex(), 1);
    // Going from the restored 1 to 0 is a real change, which proves the handler is connected and
    // that the zero count before it was no accident.
    again.radio->SetItemIndex(0);
    EXPECT_EQ(again.radioClicks, 1);
}

TEST_F(CommonControlsTest, PagesAreRestoredByNameOrPositionPastHiddenTabs)
{
    // By name the key carries the module file the framework runs in.
    const QString previousModule = ZXR().OSGetModulePathName();
    // Differs from the KAIGO module of the fixture's context, so the key checked below shows which
    // of the two paths a save by name uses.
    ZXR().SetModulePathName(QStringLiteral("/opt/tessivane/modules/RKP002.so"));
    {
        Screen first;
        first.pages->setCurrentIndex(2);
        // Has to be set before the save, since it decides whether the page's name or its position
        // is written.
        first.pages->ZXAutoIniSaveType = aisName;
        first.pages->SaveToIni({}, {});
    }
    EXPECT_EQ(stored(QStringLiteral("RKP002.frmList.pgcMain")), QStringLiteral("tabNotes"));
    Screen byName;
    byName.pages->ZXAutoIniSaveType = aisName;
    // The loading screen needs the same save type, or it would not read "tabNotes" as a name.
    // LoadFromIni returns the position it found, here 2.
    EXPECT_EQ(byName.pages->LoadFromIni({}, {}, 0), 2);
    EXPECT_EQ(byName.pages->currentIndex(), 2);
    // ZXR() outlives this test, so its path is put back. A failed EXPECT does not leave the
    // function, so this line is still reached.
    ZXR().SetModulePathName(previousModule);

    // By position: the second of three tabs hidden, the third active when saved.
    {
        Screen first;
        // Hidden tabs keep their position. With tab 1 hidden the last page is still number 2,
        // although it is the second one visible.
        first.pages->setTabVisible(1, false);
        first.pages->setCurrentIndex(2);
        first.pages->SaveToIni({}, {});
    }
    Screen byIndex;
    byIndex.pages->setTabVisible(1, false);
    EXPECT_EQ(byIndex.pages->LoadFromIni({}, {}, 0), 2);
    EXPECT_EQ(byIndex.pages->currentIndex(), 2);

    // A stored page whose tab is hidden now: the nearest visible page before it.
    Screen hiddenNow;
    hiddenNow.pages->setTabVisible(2, false);
    hiddenNow.pages->setCurrentIndex(0);
    hiddenNow.pages->LoadFromIni({}, {}, 0);
    EXPECT_EQ(hiddenNow.pages->currentIndex(), 0);
}

TEST_F(CommonControlsTest, AutoSavingPagesStoreEveryChange)
{
    Screen screen;
    // Set before the page changes, because the change itself triggers the store and no SaveToIni
    // follows. With the save type untouched, the position is written.
    screen.pages->ZXAutoIniSave = true;
    screen.pages->setCurrentIndex(2);
    EXPECT_EQ(stored(QStringLiteral("KAIGO.frmList.pgcMain")), QStringLiteral("2"));
}

// Runs a table of ranges and texts through fresh edits, then checks that a minimum below -1 and a
// typed letter are both refused.
TEST_F(CommonControlsTest, DigitsOnlyEditShowsOutOfRangeInRed)
{
    struct Case {
        int minValue;
        int maxValue;
        const char* text;
        bool red;
    };
    // A bound of -1 means no limit on that side, so with 10 and -1 only texts below 10 turn red.
    // Equal bounds switch the check off, so 99 passes with 5 and 5. Empty text is not marked,
    // while "abc", which is no number, is.
    const std::vector<Case> cases{
        {10, -1, "5", true},   {10, -1, "10", false}, {10, -1, "", false}, {5, 5, "99", false},
        {-1, 20, "21", true},  {-1, 20, "20", false}, {0, 20, "abc", true},
    };
    for (const Case& c : cases) {
        TZXEdit edit;
        // Read before anything can colour the text, so the cases that must not turn red are
        // compared with the edit's own colour and not a fixed one.
        const QColor normal = edit.palette().color(QPalette::Text);
        edit.SetZXNumOnly(true);
        edit.SetZXMinValue(c.minValue);
        edit.SetZXMaxValue(c.maxValue);
        edit.setValidator(nullptr);  // let the case's text in as it stands
        edit.setText(QString::fromLatin1(c.text));
        // The End key leaves the text as it is but makes the edit handle a key press, after which
        // the colour is read.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(&edit, &key);
        EXPECT_EQ(edit.palette().color(QPalette::Text), c.red ? QColor(Qt::red) : normal)
            << c.minValue << ".." << c.maxValue << " '" << c.text << "'";
    }
    TZXEdit edit;
    edit.SetZXMinValue(-5);
    EXPECT_EQ(edit.ZXMinValue(), -1) << "below -1 is ignored";
    edit.SetZXNumOnly(true);
    // The event carries "a" as its text, since that is what a line edit would insert. The edit
    // must drop it and stay empty.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(&edit, &letter);
    EXPECT_EQ(edit.text(), QString()) << "digits only";
}

TEST_F(CommonControlsTest, TheReadingOfAConfirmedNameGoesToTheReadingEdit)
{
    // Declared before its children, so they are destroyed first and detach themselves; the parent
    // then has nothing on the stack left to delete.
    QWidget screen;
    TZXEdit name(&screen);
    TZXEdit reading(&screen);
    name.SetZXYomiOut(&reading);
    // Plays one step of an input method: the first argument is the text still being composed, the
    // second the text being confirmed. A step that confirms passes an empty first argument.
    const auto compose = [&name](const QString& preedit, const QString& commit = {}) {
        QInputMethodEvent event(preedit, {});
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QApplication::sendEvent(&name, &event);
    };
    compose(QStringLiteral("やまだ"));
    // Conversion replaces the kana with kanji while still composing. The reading therefore has to
    // come from the earlier kana step, as the kanji no longer show it.
    compose(QStringLiteral("山田"));  // converted
    compose(QString(), QStringLiteral("山田"));
    EXPECT_EQ(name.text(), QStringLiteral("山田"));
    // The reading arrives in half-width katakana, where the voicing mark is a character of its
    // own: three kana become four characters.
    EXPECT_EQ(reading.text(), QStringLiteral("ﾔﾏﾀﾞ"));
    // Confirmed without conversion. The new reading is appended to the one already there and does
    // not replace it.
    compose(QStringLiteral("たろう"), QString());
    compose(QString(), QStringLiteral("たろう"));
    EXPECT_EQ(reading.text(), QStringLiteral("ﾔﾏﾀﾞﾀﾛｳ"));

    // The screen may change the reading; a read-only target takes nothing.
    name.OnYomiOut = [](TZXEdit&, QString& text) { text = QStringLiteral("ｻﾏ"); };
    // The handler receives the reading by reference, and what it leaves there is appended to the
    // target.
    compose(QStringLiteral("さま"));
    compose(QString(), QStringLiteral("様"));
    EXPECT_EQ(reading.text(), QStringLiteral("ﾔﾏﾀﾞﾀﾛｳｻﾏ"));
    reading.setReadOnly(true);
    compose(QString(), QStringLiteral("き"));
    EXPECT_EQ(reading.text(), QStringLiteral("ﾔﾏﾀﾞﾀﾛｳｻﾏ"));
    reading.setReadOnly(false);

    // Emptying the name empties the reading; a Backspace with text left does not.
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    name.setText(QStringLiteral("山田"));
    name.end(false);
    // Removes the second of two characters. One is left, so the reading has to stay.
    QApplication::sendEvent(&name, &backspace);
    EXPECT_EQ(reading.text(), QStringLiteral("ﾔﾏﾀﾞﾀﾛｳｻﾏ"));
    // Removes the last character, and now the reading is cleared with the name.
    QApplication::sendEvent(&name, &backspace);
    EXPECT_EQ(name.text(), QString());
    EXPECT_EQ(reading.text(), QString());
}

TEST_F(CommonControlsTest, ShapeFiguresFollowTheClientArea)
{
    // In a 100 by 40 area the shaft runs from 30% to 50% of the height (12 to 20) and the head
    // starts at 80% of the width. The tip is at y 16, midway between the shaft's edges. The far
    // edges are 99 and 39, one less than the size.
    EXPECT_EQ(TZXShape::Figure(etArrowRight, 100, 40),
              QPolygon({{0, 12}, {0, 20}, {80, 20}, {80, 39}, {99, 16}, {80, 0}, {80, 12}}));
    // The same outline with x and y exchanged. Polygon equality depends on the order of points, so
    // start and direction matter too.
    EXPECT_EQ(TZXShape::Figure(etArrowDown, 40, 100),
              QPolygon({{0, 80}, {16, 99}, {39, 80}, {20, 80}, {20, 0}, {12, 0}, {12, 80}}));
    // The apex is at half the width, and the first point is repeated to close the outline.
    EXPECT_EQ(TZXShape::Figure(etTriangleBGSolid, 30, 20),
              QPolygon({{0, 19}, {15, 0}, {30, 19}, {0, 19}}));
    // The list type is spelled out because two bare points in braces could also be read as a
    // QRect.
    EXPECT_EQ(TZXShape::Figure(etDStrokeRising, 30, 20), QPolygon(QList<QPoint>{{0, 20}, {30, 0}}));
    EXPECT_TRUE(TZXShape::Figure(etNone, 30, 20).isEmpty());
}

// Reports success and keeps the paths, so a test can see what a label asked to open without any
// program being started.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return true; }
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

TEST_F(CommonControlsTest, LinkLabelsOpenTheirLinkAfterTheirOwnClick)
{
    // The variable decides whether links work: "Console" counts as a local session and "RDP-Tcp#1"
    // as a remote one. It is set before the label is built.
    qputenv("SESSIONNAME", "Console");
    RecordingOpener opener;
    // Declared after the opener it refers to, so it is withdrawn before that opener is destroyed.
    os::ScopedDocumentOpener scoped(opener);
    TZXLabel label;
    QStringList order;
    label.OnClick = [&](TZXLabel&) { order << QStringLiteral("click"); };
    label.SetZXIsURL(true);
    // The surrounding spaces must be gone in the path that the opener records.
    label.SetZXURL(QStringLiteral("  https://example.org/help  "));
    EXPECT_TRUE(label.font().underline());
    label.Click();
    EXPECT_EQ(opener.opened, QStringList{QStringLiteral("https://example.org/help")});
    EXPECT_EQ(order, QStringList{QStringLiteral("click")});

    label.SetZXURL(QStringLiteral("   "));
    label.Click();
    EXPECT_EQ(opener.opened.size(), 1) << "a blank link opens nothing";

    qputenv("SESSIONNAME", "RDP-Tcp#1");
    // A new label, built after the session name has changed. Its click must add nothing to the one
    // path already recorded.
    TZXLabel remote;
    remote.SetZXIsURL(true);
    remote.SetZXURL(QStringLiteral("https://example.org"));
    remote.Click();
    EXPECT_FALSE(remote.ZXIsURL());
    EXPECT_EQ(opener.opened.size(), 1) << "in a remote session the label stays plain";
    // The environment belongs to the whole process, so later tests would otherwise still see a
    // remote session.
    qunsetenv("SESSIONNAME");
}

} // namespace

namespace {

TEST(CheckBoxTest, TheCaptionWrapsAndStandsWhereAligned)
{
    TZXCheckBox box(QStringLiteral("送迎を利用する場合は必ず送迎先の住所を入力してください"));
    EXPECT_TRUE(box.ZXWordwrap());
    EXPECT_EQ(box.ZXAlignmentY(), ayTop);
    // The height of 80 leaves spare room above or below one line of text. The alignment checks
    // need it, and they use row 40 as the middle.
    box.resize(120, 80);
    const int wrapped = box.heightForWidth(120);
    EXPECT_GT(wrapped, 2 * box.fontMetrics().height()) << "the caption takes several lines";
    box.SetZXWordwrap(false);
    EXPECT_FALSE(box.hasHeightForWidth());

    // Where the caption's ink lies for each vertical alignment.
    box.SetZXWordwrap(false);
    // Finds the first and last picture rows with a dark pixel, looking from the caption's left
    // edge rightwards so that the check mark's square is not counted. Both stay -1 when nothing
    // dark is found.
    const auto inkRows = [&box](TZXAlignmentY alignment) {
        box.SetZXAlignmentY(alignment);
        const QImage picture = ui::grabImage(box);
        const QRect caption = box.CaptionRect();
        int first = -1;
        int last = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = caption.left(); x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 100) {
                    // Set once, while last moves on with every dark row. One dark pixel settles a
                    // row, hence the break.
                    if (first < 0)
                        first = y;
                    last = y;
                    break;
                }
        return std::pair{first, last};
    };
    const auto top = inkRows(ayTop);
    const auto centre = inkRows(ayCenter);
    const auto bottom = inkRows(ayBottom);
    // The top caption must end above the middle row and the bottom one start below it. The centred
    // caption only has to start between the other two, which holds whatever the font's height.
    EXPECT_LT(top.second, 80 / 2);
    EXPECT_GT(bottom.first, 80 / 2);
    EXPECT_LT(top.first, centre.first);
    EXPECT_LT(centre.first, bottom.first);
    box.click();
    EXPECT_TRUE(box.isChecked()) << "a click on the caption checks the box";
}

} // namespace
