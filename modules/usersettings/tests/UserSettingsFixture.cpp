#include "UserSettingsFixture.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"
#include "platform/ui/Grab.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace ustest {

void type(ui::Form& form, const char* edit, const QString& text)
{
    QLineEdit* line = child<TZXTextEdit>(form, edit)->Edit();
    line->setText(text);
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
    for (int row = 1; row < grid->RowCount(); ++row) {
        if (grid->RowHeights(row) <= 0)
            continue; // a hidden row is not shown to anybody
        lines << grid->Cells(1, row) + QLatin1Char('|') + grid->Cells(2, row) + QLatin1Char('|') + grid->Cells(3, row);
    }
    return lines;
}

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

void choose(ui::Form& form, const char* combo, const QString& text)
{
    auto* box = child<TZXComboBoxEdit>(form, combo)->GetComboBox();
    ASSERT_NE(box, nullptr);
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void clickNode(QTreeWidget& tree, const QString& text)
{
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
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it != nullptr; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* node = (*it)->parent(); node != nullptr; node = node->parent())
            ++depth;
        lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
    }
    return lines;
}

QStringList gridRows(const TZXMultiGrid& grid)
{
    QStringList lines;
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
    if (const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        ui::grabToPng(form, QDir(folder).filePath(name));
}

void UserSettingsTest::SetUp()
{
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("GROUPWARE"));
    // The installation's first user comes with the seed data.
    host.loadSchema(QStringLiteral("seed/GROUPWARE_users"));
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, パスワード, 名前, ログイン拒否) "
                            "values (120, 'suzuki', 'x', '鈴木 一郎', '2')"));
}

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
    if (APrepare)
        APrepare(param);
    modal.queueAction([&](ui::Form& form) {
        AAction(form);
        click(form, "btnClose");
    });
    return show(&param);
}

} // namespace ustest
