/*
 * Drives the forms of a loadable module inside the test process: runForm loads the library,
 * fetches its two entry points and shows a form, while a queued action plays the user. An action
 * has to be queued before the call that opens its form, because that call returns only once the
 * form is closed. The free helpers find a control by its object name, act on it as a user would,
 * or turn grids and trees into string lists for comparison. The fixtures' SetUp methods fill the
 * database that those forms read.
 */
#include "UserSettingsFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"

#include "framework/forms/textgrid/ZXMultiTree.h"

#include "platform/os/SharedLibrary.h"
#include "platform/os/SystemSettings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grab.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace ustest {

void type(ui::Form& form, const char* edit, const QString& text)
{
    QLineEdit* line = child<TZXTextEdit>(form, edit)->Edit();
    line->setText(text);
    // QLineEdit::setText emits textChanged but not textEdited, so handlers that listen for typing
    // would not run without this.
    emit line->textEdited(text);
}

void click(ui::Form& form, const char* button)
{
    child<QPushButton>(form, button)->click();
}

QStringList rows(ui::Form& list)
{
    auto* grid = child<TZXStringDataGrid>(list, "sdgUserList");
    QStringList lines;
    // Row 0 is left out here and in selectRow; data starts at row 1.
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (grid->RowHeights(row) <= 0)
            continue; // a hidden row is not shown to anybody
        lines << grid->Cells(1, row) + QLatin1Char('|') + grid->Cells(2, row) + QLatin1Char('|') + grid->Cells(3, row);
    }
    return lines;
}

// Compares column 1, the first field of a rows() line, and takes the first match. A missing login
// is a non-fatal failure: the caller goes on with whatever row was current before.
void selectRow(ui::Form& list, const QString& login)
{
    auto* grid = child<TZXStringDataGrid>(list, "sdgUserList");
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (grid->Cells(1, row) == login) {
            grid->SetRow(row);
            return;
        }
    }
    ADD_FAILURE() << "no row " << login.toStdString();
}

// A failed assertion leaves only this function, so the calling test continues with the old choice.
void choose(ui::Form& form, const char* combo, const QString& text)
{
    auto* box = child<TZXComboBoxEdit>(form, combo)->GetComboBox();
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user.
    emit box->activated(index);
}

void clickNode(QTreeWidget& tree, const QString& text)
{
    // The iterator goes depth first and enters collapsed branches too, so of two nodes with the
    // same text the upper one is taken.
    for (QTreeWidgetItemIterator it(&tree); *it != nullptr; ++it) {
        if ((*it)->text(0) == text) {
            tree.setCurrentItem(*it);
            return;
        }
    }
    ADD_FAILURE() << "no node " << text.toStdString();
}

QStringList nodes(const QTreeWidget& tree)
{
    QStringList lines;
    // The iterator's constructor wants a non-const tree; the items are only read here.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it != nullptr; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* node = (*it)->parent(); node != nullptr; node = node->parent())
            ++depth;
        // Two spaces for each ancestor: a root has none, its grandchild four.
        lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
}

QStringList gridRows(const TZXMultiGrid& grid)
{
    QStringList lines;
    // The bound is inclusive, unlike in rows(): RowObjectCount leaves out row 0, so 3 objects are
    // grid rows 1 to 3.
    for (int row = 1; row <= grid.RowObjectCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid.Grid().ColCount(); ++col)
            cells << grid.Grid().Cells(col, row);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

void saveShot(ui::Form& form, const QString& name)
{
    // Without the environment variable no picture is taken.
    if (const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        ui::grabToPng(form, QDir(folder).filePath(name));
}

TZXMultiGrid* gridOf(ui::Form& form, const char* name)
{
    return child<TZXMultiGrid>(form, name);
}

QTreeWidget& treeOf(ui::Form& form, const char* name)
{
    return *child<TZXMultiTree>(form, name)->Tree();
}

QString comboText(ui::Form& form, const char* name)
{
    return child<TZXComboBoxEdit>(form, name)->GetComboBox()->currentText();
}

namespace {

void sendMouse(QWidget& widget, QEvent::Type type)
{
    // The centre of the widget in its own coordinates: 200 by 40 gives (100, 20).
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent event(type, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Looks for the shown file dialog at every turn of the event loop, for a while.
void awaitFileDialog(const std::function<void(QFileDialog&)>& action, int tries)
{
    // The action is captured by value because this function returns before the timer fires. The
    // timer also fires in the nested event loop of a modal dialog, which is where the dialog can
    // be found. Each miss arms a new timer with one try less, so 500 tries mean up to 501 looks.
    QTimer::singleShot(1, [action, tries] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog != nullptr && dialog->isVisible()) {
                action(*dialog);
                return;
            }
        if (tries > 0)
            awaitFileDialog(action, tries - 1);
        else
            ADD_FAILURE() << "no file dialog";
    });
}

} // namespace

void clickCaption(ui::Form& form, const char* edit)
{
    QLabel* label = child<TZXCustomEdit>(form, edit)->CaptionLabel();
    // Only the release is sent, with no press before it. The left button is the one that changed,
    // and the set of buttons still held is empty, as Qt reports a real release.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(label, &release);
}

void doubleClick(QWidget& widget)
{
    sendMouse(widget, QEvent::MouseButtonDblClick);
}

void press(QWidget& widget)
{
    sendMouse(widget, QEvent::MouseButtonPress);
}

// Returns at once, so call it before the step that opens the dialog.
void answerFileDialog(const std::function<void(QFileDialog& dialog)>& action)
{
    awaitFileDialog(action, 500);
}

void chooseFile(const QString& file)
{
    answerFileDialog([file](QFileDialog& dialog) {
        dialog.selectFile(file);
        // QFileDialog::accept is protected; the meta-object reaches it as a slot.
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

void finishProgress(ui::Form& dialog)
{
    // The walk ran when the dialog was first activated; its close timer then started.
    auto* timer = dialog.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    // One limit of ten seconds covers both loops. Running out of it ends the wait without a test
    // failure, so the caller has to check the dialog's result.
    const QDeadlineTimer deadline(10000);
    while (!timer->isActive() && !deadline.hasExpired())
        ui::Application::processMessages();
    // Restarting with a zero interval replaces the remaining delay, and the next pass of the event
    // loop can close the dialog.
    timer->start(0);
    while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
        ui::Application::processMessages();
}

// The skip and the assertions return from this method only, so an override has to check the
// outcome before it goes on. The tables have to exist before the seed data and the extra user are
// added.
void UserSettingsTest::SetUp()
{
    if (!host.available())
        GTEST_SKIP() << host.unavailableReason().toStdString();
    // What an earlier test of the process remembered is not this test's.
    QFile::remove(os::systemSettingsPath());
    ASSERT_TRUE(folder.isValid());
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("GROUPWARE"));
    // The installation's first user comes with the seed data.
    host.loadSchema(QStringLiteral("seed/GROUPWARE_users"));
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, ログイン拒否) "
                            "values (120, 'suzuki', 'x', '鈴木 一郎', '2')"));
}

// Returns what the module's show function returns, or -1 when an entry point is missing. AAction
// must leave the form open, since btnClose is clicked after it.
int UserSettingsTest::runForm(int AFormIndex, const std::function<void(ui::Form&)>& AAction,
                              const std::function<void(TZXShowParam&)>& APrepare)
{
    os::SharedLibrary module(modulePath);
    EXPECT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    auto* show = module.resolveFunction<zxexports::ZXFormShowFn>(zxexports::kZXFormShow);
    if (formClass == nullptr || show == nullptr)
        return -1;
    TZXShowParam param;
    param.FuncParam = &host.context();
    formClass(AFormIndex, &param.FormClass, &param.DataClass);
    // Runs after the classes are filled in, so it can still change anything in the parameter.
    if (APrepare)
        APrepare(param);
    modal.queueAction([&](ui::Form& form) {
        AAction(form);
        click(form, "btnClose");
    });
    return show(&param);
}

void UserEditorTest::SetUp()
{
    UserSettingsTest::SetUp();
    // A skip in the base method does not stop this one; without the check the inserts would run
    // with no database available.
    if (IsSkipped())
        return;
    // One group holds two 運用事業, and a task reaches its program through the type of its 運用事業. For
    // example, 送迎 belongs to 運用事業 2, which has type 2, and names program 3, so the registry needs
    // the row (2, 3).
    for (const char* sql : {
             "insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) values (1, '施設', '2', 1)",
             "insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) values (2, '通所', '1', 2)",
             "insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
             "values (1, 'さくら会', 'さくら', 1)",
             "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
             "values (1, 1, '特養さくら', '特養', 1, 1)",
             "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
             "values (1, 2, 'デイさくら', 'デイ', 2, 2)",
             "insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
             "values (1, 1, 1, '東棟', 1)",
             "insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) "
             "values (1, 1, 2, '西棟', 2)",
             "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
             "values (1, 1, 1, 'ケア記録', 1, 1)",
             "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
             "values (1, 1, 2, 'バイタル', 2, 2)",
             "insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
             "values (1, 2, 1, '送迎', 3, 1)",
             // A task shows only with its program in the registry.
             "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) values (1, 1, 'ケア記録', 1)",
             "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) values (1, 2, 'バイタル', 1)",
             "insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, 主体ID) values (2, 3, '送迎', 1)",
             "insert into GROUPWARE.SUグループ (グループID, グループ名) values (1, '看護部')",
             "insert into GROUPWARE.SUグループ (グループID, グループ名) values (2, '介護部')",
         })
        host.run(QString::fromUtf8(sql));
}

// An empty login opens the editor for a new user, any other one for the existing row. Two modal
// levels are nested: the editor's action is queued from within the list's action, just before the
// click that opens the editor.
void UserEditorTest::editUser(const QString& ALogin, const std::function<void(ui::Form&)>& AAction)
{
    runList([&](ui::Form& list) {
        modal.queueAction([&](ui::Form& editor) {
            AAction(editor);
            click(editor, "btnClose");
        });
        if (ALogin.isEmpty()) {
            click(list, "btnNew");
        } else {
            selectRow(list, ALogin);
            click(list, "btnUpdate");
        }
    });
}

// No closing click is added here, unlike in editUser, so ADialog has to close the dialog itself.
void UserEditorTest::addRow(ui::Form& AForm, const char* AGrid, const std::function<void(ui::Form&)>& ADialog)
{
    modal.queueAction(ADialog);
    gridOf(AForm, AGrid)->Button(mbNew)->click();
}

// Call this after SetUp and before a form is run, since runForm loads from modulePath. QFile::copy
// does not overwrite, so a second call in the same test fails.
void UserSettingsTest::runModuleFromFolder()
{
    modulePath = folder.filePath(QFileInfo(modulePath).fileName());
    ASSERT_TRUE(QFile::copy(QStringLiteral(USERSETTINGS_MODULE), modulePath));
    // The host context has to name the copy as well, so that it agrees with the library that gets
    // loaded.
    host.context().stModulePath = modulePath;
}

} // namespace ustest
