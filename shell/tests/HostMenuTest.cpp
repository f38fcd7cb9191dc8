// The module's side of the host's menu object: a module that makes its own copy of
// the host context gets a menu object of its own with the system control and the
// host's current user loaded, and every shared statement object of the host; and a
// module closes the host's recipient quick view before it shows anything modally,
// unless the quick view is itself the active form.

#include "TestModules.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QFile>

// The host's recipient quick view, as the class test knows it.
class TfrmRiyosyaQuickView2 : public ui::Form {
    Q_OBJECT
public:
    using ui::Form::Form;
};

namespace testmodules {

namespace {

class HostMenuTest : public ModuleTest {
protected:
    HostMenuTest()
    {
        // The tables of the users and the server information.
        QFile file(QStringLiteral(TESSIVANE_SOURCE_TREE "/schema/GROUPWARE.sql"));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("no GROUPWARE schema");
        for (const db::Script::Statement& statement : db::Script::parse(QString::fromUtf8(file.readAll())).statements)
            if (statement.sql.contains(QStringLiteral("TABLE GROUPWARE.SU"))
                || statement.sql.contains(QStringLiteral("TABLE GROUPWARE.SCサーバー情報"))
                || statement.sql.contains(QStringLiteral("TABLE GROUPWARE.UG運用事業 ")))
                run(statement.sql);
        run(QStringLiteral("insert into GROUPWARE.SCサーバー情報 (自サーバーGUID, 自サーバー名) values ('{S}', '本部サーバー')"));
        run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (120, 'yamada', '山田花子')"));
        run(QStringLiteral("insert into GROUPWARE.SUユーザー権限 (アクセスグループID, ユーザーID) values (110, 120)"));
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(120);
        hostMenu.SetUser(std::move(user));
        context.clMenu = &hostMenu;
    }

    TTessivaneAppEx hostMenu;
};

TEST_F(HostMenuTest, AModulesOwnCopyGetsItsOwnMenuObjectWithTheHostsUser)
{
    const auto module = load(QStringLiteral("ZXTestModule"));
    const QMetaObject* formClass = nullptr;
    TZXDataClass dataClass;
    module->GetFormClass(0, &formClass, &dataClass);
    context.boOwnCopy = true;
    ui::Form* form = module->ZXFormCreate(&context, formClass);

    const TFuncParam* copy = moduleContext(*module);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy, &context);
    ASSERT_NE(copy->clMenu, nullptr) << "group and state lookups need a menu object";
    EXPECT_NE(copy->clMenu, &hostMenu);
    const TZXUser* user = copy->clMenu->User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->UserID()->Number(), 120);
    EXPECT_EQ(user->DisplayName()->Text(), QStringLiteral("山田花子")) << "the user is loaded";
    EXPECT_EQ(user->AccessGroup()->AccessGroupID()->Number(), 110);
    EXPECT_EQ(copy->clMenu->SystemCtrl()->ServerInfo()->JiServerName()->Text(), QStringLiteral("本部サーバー"));
    // Every shared statement object of the host, the help query and the class query too.
    for (const auto& [name, own, hosts] :
         {std::tuple{"clQuery1", copy->clQuery1, context.clQuery1}, std::tuple{"clQuery6", copy->clQuery6, context.clQuery6},
          std::tuple{"clQuery7", copy->clQuery7, context.clQuery7},
          std::tuple{"clClassQuery", copy->clClassQuery, context.clClassQuery}}) {
        EXPECT_NE(own, nullptr) << name;
        EXPECT_EQ(own, hosts) << name;
    }
    EXPECT_EQ(copy->reDBConnectInfo.stBDE_DATABASENAME, context.clQuery1->database()->name());
    module->ZXFormDestroy(form);
    EXPECT_EQ(moduleContext(*module), nullptr);
}

struct QuickViewCase {
    const char* name;
    bool quickViewActive; // the quick view is the active form when the module shows
    bool staysOpen;
};

class QuickViewTest : public HostMenuTest, public ::testing::WithParamInterface<QuickViewCase> {};

TEST_P(QuickViewTest, IsClosedBeforeAModalShowUnlessItIsActive)
{
    TfrmRiyosyaQuickView2 quickView;
    ui::Form other;
    quickView.show();
    other.show();
    QWidget& active = GetParam().quickViewActive ? static_cast<QWidget&>(quickView) : other;
    active.activateWindow();
    QApplication::setActiveWindow(&active);
    ASSERT_EQ(QApplication::activeWindow(), &active);
    hostMenu.SetQuickViewForm(&quickView);

    const auto module = load(QStringLiteral("ZXTestModule"));
    TZXShowParam showParam;
    showParam.FuncParam = &context;
    module->GetFormClass(0, &showParam.FormClass, &showParam.DataClass);
    bool openDuringShow = true;
    modal.queueAction([&](ui::Form& form) {
        openDuringShow = quickView.isVisible();
        click(form, "btnClose");
    });
    module->ZXFormShow(&showParam);
    EXPECT_EQ(openDuringShow, GetParam().staysOpen);
    EXPECT_EQ(quickView.isVisible(), GetParam().staysOpen);
}

INSTANTIATE_TEST_SUITE_P(ActiveForms, QuickViewTest,
                         ::testing::Values(QuickViewCase{"AnotherFormActive", false, false},
                                           QuickViewCase{"QuickViewActive", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostMenuTest, AQuickViewThatWentIsForgotten)
{
    auto quickView = std::make_unique<TfrmRiyosyaQuickView2>();
    hostMenu.SetQuickViewForm(quickView.get());
    quickView.reset();
    EXPECT_EQ(hostMenu.QuickViewForm(), nullptr);
    hostMenu.CloseQuickView(); // nothing to close, nothing touched
}

} // namespace
} // namespace testmodules

#include "HostMenuTest.moc"
