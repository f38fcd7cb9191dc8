// The layout checker on small windows with one fault each, and on the same windows mended.

#include "framework/forms/tests/LayoutCheck.h"

#include "framework/forms/ZXKeyboardCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using layoutcheck::Finding;
using layoutcheck::FindingKind;
using layoutcheck::LayoutChecker;

// One row of the parameterised test. make() builds the window twice, once with the fault and once
// mended, and kind and widget are what the checker must report for the faulty form. findingsOf()
// starts each form from a fresh window, so nothing carries over between the two. The later tests
// build their own windows because they go through other entry points of the checker, such as
// checkReading(), faults(), checkEveryPage() and checkFits().
struct Case {
    const char* name;
    // Fills the window; true makes the fault, false its mended form.
    std::function<void(QWidget& window, bool faulty)> make;
    FindingKind kind;
    // Expected in Finding::widget. The window of the untitled case gets no object name, so that
    // row expects its class, QWidget, instead.
    const char* widget;
};

// Creates a control as a child of the given parent, which owns and deletes it, so callers hold
// only a plain pointer. The geometry is set without a layout and stays as given until a case
// resizes it. The parent may also be a panel or a tab page. Call it before the window is shown: Qt
// does not show a child added to a visible parent by itself.
template <typename T>
T* placed(QWidget& window, const char* name, QRect geometry)
{
    auto* w = new T(&window);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(geometry);
    return w;
}

// Measures in the control's own font, so the widths built from it follow whatever font the machine
// has. It covers the bare text only; room for margins, check marks or arrows is added by each
// case.
int advance(const QWidget& w, const QString& text) { return QFontMetrics(w.font()).horizontalAdvance(text); }

// Each faulty form must give exactly one finding and each mended form none, so a new row has to
// avoid side effects such as a second cut caption or an accidental overlap.
const Case cases[] = {
    {"a label narrower than its text",
     [](QWidget& window, bool faulty) {
         // The width of 10 is only a start; the real one is set below, once the text can be
         // measured in the label's font.
         auto* label = placed<QLabel>(window, "lblName", {10, 10, 10, 20});
         label->setText(QStringLiteral("被保険者番号"));
         // For a text of 72 pixels the faulty label is 69 wide and the mended one exactly 72, so a
         // label that just holds its text must count as wide enough.
         label->resize(advance(*label, label->text()) - (faulty ? 3 : 0), 20);
     },
     FindingKind::TextCut, "lblName"},
    {"a button whose caption does not fit between its margins",
     [](QWidget& window, bool faulty) {
         auto* button = placed<QPushButton>(window, "btnPrev", {10, 10, 10, 24});
         button->setText(QStringLiteral("前月"));
         // A caption of 24 pixels gets a button of 26 when faulty: enough for the text alone, but
         // not for the button's frame and margins too. Mended, it gets 54.
         button->resize(advance(*button, button->text()) + (faulty ? 2 : 30), 24);
     },
     FindingKind::TextCut, "btnPrev"},
    {"a check box whose caption runs past it",
     [](QWidget& window, bool faulty) {
         auto* box = placed<QCheckBox>(window, "chkTaisyo", {10, 10, 10, 20});
         box->setText(QStringLiteral("社会福祉法人軽減対象"));
         // At the bare text width the check mark and its gap take their room from the caption; the
         // 40 extra pixels make up for them.
         box->resize(advance(*box, box->text()) + (faulty ? 0 : 40), 20);
     },
     FindingKind::TextCut, "chkTaisyo"},
    {"a month combo showing the year without the month",
     [](QWidget& window, bool faulty) {
         auto* combo = placed<QComboBox>(window, "cmbMonth", {10, 10, 10, 24});
         combo->addItem(QStringLiteral("令和08年12月"));
         // The drop-down arrow and the frame share the width with the text, so 10 spare pixels are
         // too few and 50 are enough.
         combo->resize(advance(*combo, combo->currentText()) + (faulty ? 10 : 50), 24);
     },
     FindingKind::TextCut, "cmbMonth"},
    {"a group box title longer than the box",
     [](QWidget& window, bool faulty) {
         auto* group = placed<QGroupBox>(window, "grpKubun", {10, 10, 10, 60});
         group->setTitle(QStringLiteral("事業区分の選択"));
         // Subtracting -40 widens the box: a title of 84 pixels gives 74 when faulty and 124 when
         // mended.
         group->resize(advance(*group, group->title()) - (faulty ? 10 : -40), 60);
     },
     FindingKind::TextCut, "grpKubun"},
    {"page titles squeezed into a narrow tab widget",
     [](QWidget& window, bool faulty) {
         auto* tabs = placed<QTabWidget>(window, "pgcPages", {10, 10, 10, 80});
         for (const char* title : {"指示内容", "特別指示", "精神科訪問看護", "在宅患者訪問点滴", "その他"})
             tabs->addTab(new QWidget, QString::fromUtf8(title));
         // Five titles cannot stand in full within 120 pixels. The squeezed titles must still come
         // out as one finding under the tab widget's name, not one for each title.
         tabs->resize(faulty ? 120 : 700, 80);
     },
     FindingKind::TextCut, "pgcPages"},
    {"two edits of one panel over each other",
     [](QWidget& window, bool faulty) {
         placed<QLineEdit>(window, "edtHomon", {10, 10, 100, 24});
         // The first edit covers x 10 to 109. A second one starting at 90 shares 20 pixel columns
         // with it; starting at 120 it leaves a gap of 10.
         placed<QLineEdit>(window, "edtSikaku", {faulty ? 90 : 120, 10, 100, 24});
     },
     FindingKind::Overlap, "edtHomon"},
    {"two panels of controls stacked on one another",
     [](QWidget& window, bool faulty) {
         for (int i = 0; i < 2; ++i) {
             // Both panels start at y 10 when faulty. Mended, the second starts at 70, ten pixels
             // below the first, which covers 10 to 59. The edits inside lie over each other too
             // when faulty, but they have different parents, so only the panels may be reported.
             auto* panel = placed<QWidget>(window, i == 0 ? "pnlFirst" : "pnlSecond", {10, 10 + (faulty ? 0 : 60) * i, 200, 50});
             placed<QLineEdit>(*panel, i == 0 ? "edtFirst" : "edtSecond", {5, 5, 100, 24});
         }
     },
     FindingKind::Overlap, "pnlFirst"},
    {"a button past the right edge of its window",
     [](QWidget& window, bool faulty) { placed<QPushButton>(window, "bibEnd", {faulty ? 750 : 650, 10, 90, 24})->setText(QStringLiteral("閉じる")); },
     FindingKind::Outside, "bibEnd"},
    {"two buttons of one strip with one caption",
     [](QWidget& window, bool faulty) {
         placed<QPushButton>(window, "spbExcelPreview", {10, 10, 90, 24})->setText(QStringLiteral("プレビュー"));
         // Neither button has an accessible name, so the caption is all that tells them apart.
         placed<QPushButton>(window, "spbPreview", {110, 10, 90, 24})->setText(faulty ? QStringLiteral("プレビュー") : QStringLiteral("印刷"));
     },
     FindingKind::SameCaption, "spbExcelPreview"},
    {"two buttons of one caption that do not name what each acts on",
     [](QWidget& window, bool faulty) {
         auto* first = placed<QPushButton>(window, "bibDPath", {10, 10, 90, 24});
         auto* second = placed<QPushButton>(window, "bibFPath", {10, 40, 90, 24});
         first->setText(QStringLiteral("参照"));
         second->setText(QStringLiteral("参照"));
         first->setAccessibleName(QStringLiteral("伝送フォルダの参照"));
         // The caption stays the same in both forms. Only the accessible name changes, which shows
         // that a differing name alone is enough to clear the finding.
         second->setAccessibleName(faulty ? QStringLiteral("伝送フォルダの参照") : QStringLiteral("媒体フォルダの参照"));
     },
     FindingKind::SameCaption, "bibDPath"},
    {"a window without a title",
     [](QWidget& window, bool faulty) { window.setWindowTitle(faulty ? QString() : QStringLiteral("訪問看護指示書")); },
     FindingKind::NoTitle, "QWidget"},
};

class LayoutCheck : public ::testing::TestWithParam<Case> {};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// Builds one form of the case and checks it. The window is gone on return, but the findings hold
// only strings and numbers and so outlive it.
std::vector<Finding> findingsOf(const Case& c, bool faulty)
{
    QWidget window;
    // The cases place controls against this width: the 90 wide button ends at 840 when it starts
    // at 750, and at 740 when it starts at 650.
    window.resize(800, 200);
    // Keeps a missing title from adding a finding to the other cases. It has to come before
    // make(), because the title case overwrites it.
    window.setWindowTitle(QStringLiteral("画面"));
    c.make(window, faulty);
    // Children become visible only with their window, and the checker leaves hidden controls out,
    // so an unshown window would hide the faults.
    window.show();
    return LayoutChecker().check(window);
}

TEST_P(LayoutCheck, FindsTheFaultAndNothingOnceMended)
{
    const Case& c = GetParam();
    const std::vector<Finding> faulty = findingsOf(c, true);
    // Asserted because the lines below read faulty[0]. The exact count also shows that one fault
    // is not reported again under another kind or control.
    ASSERT_EQ(faulty.size(), 1u) << c.name;
    EXPECT_EQ(faulty[0].kind, c.kind) << qPrintable(faulty[0].toString());
    EXPECT_EQ(faulty[0].widget, QString::fromLatin1(c.widget)) << qPrintable(faulty[0].toString());
    const std::vector<Finding> mended = findingsOf(c, false);
    EXPECT_TRUE(mended.empty()) << c.name << ": " << qPrintable(mended.empty() ? QString() : mended[0].toString());
}

INSTANTIATE_TEST_SUITE_P(Cases, LayoutCheck, ::testing::ValuesIn(cases));

// A list's cells and column titles: a value or a title wider than its column is found, in
// tables and trees alike, and nothing once the column gives it room.
TEST(LayoutCheckCells, AValueOrATitleWiderThanItsColumnIsFound)
{
    // found is the text the first finding must carry: the cell's value in the first two rows, the
    // column title in the last two, with its carriage return and line break kept as they were set.
    const struct {
        const char* name;
        bool tree;
        const char* title;
        const char* value;
        const char* found;
    } cases[] = {
        {"a time in a table", false, "開始", "14:00", "14:00"},
        {"an office number in a tree", true, "番号", "1370100011", "1370100011"},
        {"a two-line title in a table", false, "開始\r\n時間", "1", "開始\r\n時間"},
        {"a title with its sort mark in a tree", true, "事業所番号↓", "1", "事業所番号↓"},
    };
    for (const auto& c : cases) {
        for (const bool faulty : {true, false}) {
            QWidget window;
            window.resize(600, 300);
            window.setWindowTitle(QStringLiteral("画面"));
            QAbstractItemView* view = nullptr;
            const QString title = QString::fromUtf8(c.title);
            const QString value = QString::fromUtf8(c.value);
            // Only the table uses this model. A view does not take ownership of its model, so it
            // stays a local here, while the tree widget brings its own.
            QStandardItemModel model(1, 2);
            if (c.tree) {
                auto* tree = new QTreeWidget(&window);
                // Otherwise the first column would give part of its width to the branch indent,
                // and the room for the text would no longer follow from the column width.
                tree->setRootIsDecorated(false);
                // The second column is needed: a tree's header stretches its last section by
                // default, which would override a width set on a single column.
                tree->setHeaderLabels({title, QStringLiteral("名")});
                auto* item = new QTreeWidgetItem(tree);
                item->setText(0, value);
                view = tree;
            } else {
                auto* table = new QTableView(&window);
                model.setHorizontalHeaderLabels({title, QStringLiteral("名")});
                model.setItem(0, 0, new QStandardItem(value));
                table->setModel(&model);
                view = table;
            }
            view->setObjectName(QStringLiteral("sdgList"));
            view->setGeometry(10, 10, 500, 200);
            window.show();
            QFontMetrics fm(view->font());
            // size() breaks at the line feed, so a two-line title counts by its longer line, and
            // the carriage return is removed first so that it adds no width. Taking the larger of
            // title and value makes the mended width fit both.
            const int needed = std::max(fm.size(0, QString(title).remove(u'\r')).width(), fm.horizontalAdvance(value));
            // With 60 pixels needed the column is 58 when faulty, too narrow even for the bare
            // text, and 100 when mended, which leaves room for margins.
            const int width = faulty ? needed - 2 : needed + 40;
            // QAbstractItemView has no setColumnWidth(), so the view goes back to its own type.
            // The static cast below holds because only these two kinds are made above.
            if (auto* tree = qobject_cast<QTreeView*>(view))
                tree->setColumnWidth(0, width);
            else
                static_cast<QTableView*>(view)->setColumnWidth(0, width);
            const std::vector<Finding> findings = LayoutChecker().checkReading(window);
            if (!faulty) {
                EXPECT_TRUE(findings.empty()) << c.name << ": " << qPrintable(findings.empty() ? QString() : findings[0].toString());
                continue;
            }
            // No exact count here: the narrower of title and value may lack room as well once
            // margins are taken off.
            ASSERT_FALSE(findings.empty()) << c.name;
            EXPECT_EQ(findings[0].kind, FindingKind::TextCut) << c.name;
            EXPECT_EQ(findings[0].widget, QStringLiteral("sdgList")) << c.name;
            EXPECT_EQ(findings[0].text, QString::fromUtf8(c.found)) << c.name;
        }
    }
}

// A label that says what the button of its panel says names one command twice; a label that
// names what its button changes, or a button of another panel, does not.
TEST(LayoutCheckReading, ALabelRepeatingItsButtonsCaptionIsFound)
{
    for (const bool faulty : {true, false}) {
        QWidget window;
        window.resize(600, 200);
        window.setWindowTitle(QStringLiteral("画面"));
        placed<QLabel>(window, "ZXLabel1", {10, 10, 250, 24})->setText(QStringLiteral("請求対象事業所の設定"));
        auto* button = placed<QPushButton>(window, "bibSeikyuJigyosyo", {270, 10, 250, 24});
        button->setText(faulty ? QStringLiteral("請求対象事業所の設定") : QStringLiteral("設定"));
        auto* other = placed<QWidget>(window, "pnlOther", {10, 60, 560, 40});
        // Carries the label's very words in both forms but sits in another panel, so it shows that
        // label and button are compared only within one parent.
        placed<QPushButton>(*other, "bibOther", {5, 5, 250, 24})->setText(QStringLiteral("請求対象事業所の設定"));
        window.show();
        const std::vector<Finding> findings = LayoutChecker().checkReading(window);
        if (!faulty) {
            EXPECT_TRUE(findings.empty()) << qPrintable(findings.empty() ? QString() : findings[0].toString());
            continue;
        }
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].kind, FindingKind::SameCaption);
        EXPECT_EQ(findings[0].widget, QStringLiteral("ZXLabel1"));
        EXPECT_EQ(findings[0].other, QStringLiteral("bibSeikyuJigyosyo"));
        EXPECT_TRUE(LayoutChecker().check(window).empty()) << "the plain check leaves it to checkReading";
    }
}

// Both labels are cut. The entries for lblOther each miss on one point, the kind in one and the
// window class in the other, so its finding must remain while that of lblCut is dropped.
TEST(LayoutCheckAllowList, AnEntryPassesOnlyTheFindingItNames)
{
    QWidget window;
    window.resize(300, 100);
    window.setWindowTitle(QStringLiteral("画面"));
    auto* shown = placed<QLabel>(window, "lblCut", {10, 10, 20, 20});
    shown->setText(QStringLiteral("要介護状態区分"));
    auto* other = placed<QLabel>(window, "lblOther", {10, 40, 20, 20});
    other->setText(QStringLiteral("退所年月日"));
    window.show();
    const std::vector<layoutcheck::Allowed> allowed = {
        {"QWidget", "lblCut", FindingKind::TextCut, "cut on purpose"},
        {"QWidget", "lblOther", FindingKind::Overlap, "another kind"},
        {"OtherWindow", "lblOther", FindingKind::TextCut, "another window"},
    };
    const QStringList faults = LayoutChecker().faults(window, allowed);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("lblOther"))) << qPrintable(faults[0]);
}

// A hidden control and a control inside another control's own parts are not the window's.
TEST(LayoutCheckScope, HiddenControlsAndTheInnerPartsOfControlsAreLeftOut)
{
    QWidget window;
    window.resize(300, 100);
    window.setWindowTitle(QStringLiteral("画面"));
    auto* hidden = placed<QLabel>(window, "lblHidden", {10, 10, 5, 20});
    hidden->setText(QStringLiteral("隠れた見出し"));
    // An explicit hide() outlasts the window's show(). At 5 pixels wide the label would be cut if
    // it counted.
    hidden->hide();
    auto* combo = placed<QComboBox>(window, "cmbEdit", {10, 40, 200, 24});
    // An editable combo holds a line edit of its own inside its frame, which must not be taken for
    // a control of the window.
    combo->setEditable(true);
    window.show();
    EXPECT_TRUE(LayoutChecker().check(window).empty());
}

// Commands kept for the keyboard only lie out of view on purpose; the same buttons placed
// there without that mark are outside their window.
TEST(LayoutCheckScope, CommandsKeptForTheKeyboardOnlyAreLeftOut)
{
    QWidget window;
    window.resize(300, 100);
    window.setWindowTitle(QStringLiteral("画面"));
    auto* first = placed<QPushButton>(window, "bibFirst", {10, 10, 80, 24});
    first->setText(QStringLiteral("請求データ取込"));
    auto* second = placed<QPushButton>(window, "bibSecond", {10, 40, 80, 24});
    second->setText(QStringLiteral("再請求・月遅れ"));
    window.show();
    // Moved only after show(), both to the same spot beyond the top left corner, so without the
    // mark they are reported.
    first->setGeometry(-200, -200, 80, 24);
    second->setGeometry(-200, -200, 80, 24);
    EXPECT_FALSE(LayoutChecker().check(window).empty());
    zxforms::keepForKeyboardOnly({first, second});
    EXPECT_TRUE(LayoutChecker().check(window).empty());
    // Unchanged geometry shows that the buttons pass because of the mark and not because they were
    // moved back into view.
    EXPECT_EQ(first->geometry(), QRect(-200, -200, 80, 24));
}

} // namespace

namespace {

// A fault on a page not shown at first is found, and the first page is shown again after.
TEST(LayoutCheckPages, EveryPageIsLookedAtAndTheShownOneKept)
{
    QWidget window;
    window.resize(400, 200);
    window.setWindowTitle(QStringLiteral("画面"));
    auto* pages = placed<QTabWidget>(window, "pgcPages", {0, 0, 400, 200});
    pages->addTab(new QWidget, QStringLiteral("一"));
    auto* second = new QWidget;
    pages->addTab(second, QStringLiteral("二"));
    // The tab widget sits on a page that is not current, and the cut label on a second page within
    // it, so two page changes are needed to reach the label.
    auto* inner = placed<QTabWidget>(*second, "pgcInner", {0, 0, 300, 120});
    inner->addTab(new QWidget, QStringLiteral("甲"));
    auto* third = new QWidget;
    inner->addTab(third, QStringLiteral("乙"));
    auto* label = placed<QLabel>(*third, "lblDeep", {0, 0, 10, 20});
    label->setText(QStringLiteral("奥の見出し"));
    window.show();
    EXPECT_TRUE(LayoutChecker().check(window).empty());
    const std::vector<Finding> found = LayoutChecker().checkEveryPage(window);
    // The outer and inner pages are shown in several combinations, yet the finding may appear only
    // once.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].widget, QStringLiteral("lblDeep"));
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(inner->currentIndex(), 0);
}

} // namespace

// A window whose body will not shrink below a small screen's height is found too large;
// the same body in a scroll area fits, and so does a window smaller than the screen.
TEST(LayoutCheckFits, AWindowTallerThanTheScreenIsFoundAndScrollingMendsIt)
{
    for (const bool scrolls : {false, true}) {
        SCOPED_TRACE(scrolls);
        QWidget window;
        window.setWindowTitle(QStringLiteral("画面"));
        auto* layout = new QVBoxLayout(&window);
        auto* body = new QWidget;
        // Taller than the 1024 pixels of the screen by itself, so a layout holding it directly
        // cannot give way. A scroll area can, since it does not pass this minimum on to the
        // window.
        body->setMinimumSize(600, 1100);
        if (scrolls) {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setWidget(body);
            layout->addWidget(scroll);
        } else {
            layout->addWidget(body);
        }
        auto* close = new QPushButton(QStringLiteral("閉じる"));
        close->setObjectName(QStringLiteral("btnClose"));
        layout->addWidget(close);
        // Starts above the screen's height, so the check has to shrink the window rather than find
        // it small enough already.
        window.resize(800, 1200);
        window.show();
        const std::vector<Finding> findings = LayoutChecker().checkFits(window, QSize(1280, 1024));
        if (scrolls) {
            EXPECT_TRUE(findings.empty()) << qPrintable(findings.empty() ? QString() : findings[0].toString());
            EXPECT_LE(window.height(), 1024);
        } else {
            // Only the height is at fault: a body 600 wide leaves the width well within 1280.
            ASSERT_EQ(findings.size(), 1u);
            EXPECT_EQ(findings[0].kind, FindingKind::TooLarge) << qPrintable(findings[0].toString());
            EXPECT_GT(findings[0].measured, 1024);
            EXPECT_EQ(findings[0].available, 1024);
        }
    }
}
