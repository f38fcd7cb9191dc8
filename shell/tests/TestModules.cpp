/*
 * Drives test modules from the host side: builds the tables, loads module files, works their forms
 * and reads back what was stored. The ModuleTest constructor prepares the database and context
 * before a test calls load, which also resets the module's probe. Tests then use click, type and
 * textOf on a shown form, and check the outcome through probe and stored.
 */
#include "TestModules.h"

#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <QLineEdit>
#include <QPushButton>

#include <stdexcept>

namespace testmodules {

QString modulePath(const QString& AName)
{
    return QStringLiteral(TEST_MODULE_DIR "/") + AName + QStringLiteral(".so");
}

namespace {

// Throws with the control's and form's names, so a misspelt name or a wrong widget type fails the
// test with a clear message instead of a null dereference.
template <class W>
W& child(ui::Form& AForm, const char* AName)
{
    auto* widget = AForm.findChild<W*>(QString::fromLatin1(AName));
    if (widget == nullptr)
        throw std::logic_error(std::string("no control ") + AName + " on " + AForm.objectName().toStdString());
    return *widget;
}

} // namespace

void click(ui::Form& AForm, const char* AButton)
{
    child<QPushButton>(AForm, AButton).click();
}

void type(ui::Form& AForm, const char* AEdit, const QString& AText)
{
    auto& edit = child<QLineEdit>(AForm, AEdit);
    edit.setText(AText);
    // setText alone does not emit textEdited, so the forms would not notice the change; emitting
    // it makes the input count as typed.
    emit edit.textEdited(AText);
}

QString textOf(ui::Form& AForm, const char* AEdit)
{
    return child<QLineEdit>(AForm, AEdit).text();
}

ModuleTest::ModuleTest()
{
    // Note 1 starts with a text, while the two organisation tables stay empty.
    run(QStringLiteral("create table MODULE_NOTE (ID integer primary key, TEXT varchar(40))"));
    run(QStringLiteral("insert into MODULE_NOTE (ID, TEXT) values (1, '最初')"));
    run(QStringLiteral("create table BASIC.サービス機関 (サービス機関ＣＤ number(9), サービス機関名 varchar2(40), "
                       "事業所ＣＤ number(9), 社会資源ＣＤ number(9))"));
    run(QStringLiteral("create table BASIC.事業所マスタ (事業所ＣＤ number(9), 事業者ＣＤ number(9))"));
    host.addModuleFolder(QStringLiteral(TEST_MODULE_DIR));
    context.stRiyosyaID = QStringLiteral("R0001");
    context.stModulePath = QStringLiteral("/host/menu");
}

ModuleTest::~ModuleTest() = default;

std::unique_ptr<host::ModuleFile> ModuleTest::load(const QString& AName)
{
    auto module = std::make_unique<host::ModuleFile>(modulePath(AName));
    if (!module->isLoaded())
        throw std::runtime_error("test module not loaded: " + module->errorText().toStdString());
    // Modules without the export can still be loaded; calling probe on one is not allowed, as it
    // calls the export unchecked.
    if (module->hasExport("TestProbe"))
        probe(*module) = TestModuleProbe{};
    return module;
}

TestModuleProbe& ModuleTest::probe(const host::ModuleFile& AModule)
{
    return *AModule.exportFunction<TestProbeFn>("TestProbe")();
}

TFuncParam* ModuleTest::moduleContext(const host::ModuleFile& AModule)
{
    return AModule.exportFunction<TestModuleContextFn>("TestModuleContext")();
}

void ModuleTest::run(const QString& ASql)
{
    db::Query statement(host.database());
    statement.setSql(ASql);
    statement.execute();
}

// Reads the table directly, past the module's own objects, so it shows what was really saved.
QString ModuleTest::stored(int AId)
{
    db::Query select(host.database());
    select.setSql(QStringLiteral("select TEXT from MODULE_NOTE where ID = :ID"));
    select.parameter(QStringLiteral("ID")).setInteger(AId);
    select.open();
    return select.eof() ? QString() : select.field(0).asText();
}

} // namespace testmodules
