// The first-generation selectors: what the recipient selector shows after a load and
// after a choice, its required check, the staff selector's name click, caption click,
// clear button, automatic filling and read-only look.

#include "framework/forms/textgrid/ZXPersonSel.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXPerson.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TZXPerson> person(const char* recipient, int staff, const char* sei, const char* mei)
{
    auto chosen = std::make_unique<TZXPerson>();
    if (recipient != nullptr)
        chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QString::fromLatin1(recipient));
    chosen->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(staff);
    chosen->PersonName()->SetSei(QString::fromUtf8(sei));
    chosen->PersonName()->SetMei(QString::fromUtf8(mei));
    return chosen;
}

class PersonSelTest : public ::testing::Test {
protected:
    PersonSelTest()
    {
        previous = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("BASIC"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (501, '山田', '太郎')"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (502, '鈴木', '花子')"));
        host.context().inKikanCD = 7;
        host.context().inSyokuinCD = 501;
        host.context().stSyokuinName = QStringLiteral("山田 太郎");
        host.context().stTitle = QStringLiteral("画面");
        host.context().stSavedTitle = QStringLiteral("画面");
        parent.resize(400, 100);
    }
    ~PersonSelTest() override { zx::installCoreServices(previous); }

    testhost::TestHost host;
    HostCoreServices services;
    zx::CoreServices* previous = nullptr;
    QWidget parent;
};

TEST_F(PersonSelTest, RecipientChoiceAndLoadShowTheirOwnForms)
{
    TZXRiyosyaSel selector(&parent);
    parent.show();
    selector.move(250, 10);
    TZXRiyosyaID field;
    field.SetRiyosyaID(QStringLiteral("A1"));
    field.SetRiyosyaName(QStringLiteral("山田 花子"));
    selector.SetRiyosyaID(&field);
    selector.ZXLoadFromClass();
    EXPECT_EQ(selector.NameLabel()->text(), QStringLiteral("A1  山田 花子 様"));
    EXPECT_EQ(selector.NameLabel()->parentWidget(), &parent);
    EXPECT_EQ(selector.NameLabel()->geometry(), QRect(250 - 170, 10, 167, 30));

    QStringList calls;
    int answer = 2;
    selector.ZXKikanChange = true;
    selector.SelectionScreen = [&](TZXSelectionCall& call) {
        calls.append(call.Module + ":" + QString::number(call.Mode) + ":" + call.Texts.join(",") + ":" +
                     call.Key->ZXRiyosyaID()->RiyosyaID_D() + ":" + QString::number(call.Key->ZXKikanID()->Number()) +
                     ":" + QString::number(call.Key->ZXSyokuinID()->SyokuinID()) + ":" + host.context().stTitle);
        call.Loaded = true;
        call.Result = answer;
        call.Chosen = person("B2", 0, "加藤", "一");
    };
    selector.SearchClick();
    EXPECT_EQ(field.RiyosyaID_D(), QStringLiteral("A1"));
    answer = 1;
    selector.Button()->click();
    EXPECT_EQ(calls, (QStringList{"ZB010:1:0,2:A1:7:501:利用者選択", "ZB010:1:0,2:A1:7:501:利用者選択"}));
    EXPECT_EQ(host.context().stTitle, QStringLiteral("画面"));
    EXPECT_EQ(field.RiyosyaID(), QStringLiteral("B2*************"));
    EXPECT_EQ(field.RiyosyaName(), QStringLiteral("加藤 一"));
    EXPECT_EQ(selector.NameLabel()->text(), QStringLiteral("[B2]   加藤 一  様"));
}

TEST_F(PersonSelTest, AFillerOnlyRecipientShowsNothingAndIsRequired)
{
    TZXRiyosyaSel selector(&parent);
    selector.SetZXCaption(QStringLiteral("利用者"));
    TZXRiyosyaID field;
    field.SetText(QStringLiteral("***************"));
    selector.SetRiyosyaID(&field);
    selector.ZXLoadFromClass();
    EXPECT_TRUE(selector.NameLabel()->text().isEmpty());
    EXPECT_TRUE(selector.CheckInvalid(true));
    EXPECT_FALSE(selector.CheckNull(false));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'利用者' の選択は必須です。"));
    selector.ZXSaveToClass();
    EXPECT_TRUE(field.RiyosyaID().isEmpty());
}

TEST_F(PersonSelTest, StaffIsChosenByTheNameClearedByTheButtonAndTakenFromTheLogin)
{
    TZXSyokuinSel selector(&parent);
    TZXSyokuinID field;
    selector.SetSyokuinID(&field);
    selector.ZXLoadFromClass();
    EXPECT_EQ(selector.NameLabel()->text(), QStringLiteral("(指定なし)"));

    QStringList calls;
    selector.SelectionScreen = [&calls](TZXSelectionCall& call) {
        calls.append(call.Module + ":" + QString::number(call.Mode));
        call.Loaded = true;
        call.Result = 1;
        call.Chosen = person(nullptr, 502, "鈴木", "花子");
    };
    selector.NameLabel()->Click();
    EXPECT_EQ(calls, QStringList{"ZB210:2"});
    EXPECT_EQ(field.SyokuinID(), 502);
    EXPECT_EQ(selector.NameLabel()->text(), QStringLiteral("鈴木 花子"));

    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    selector.Button()->click();
    EXPECT_EQ(selector.NameLabel()->text(), QStringLiteral("(指定なし)"));
    EXPECT_EQ(field.SyokuinID(), 502);
    selector.ZXSaveToClass();
    EXPECT_EQ(field.SyokuinID(), -1);
    EXPECT_TRUE(field.SyokuinName().isEmpty());

    // A click on the caption takes the signed-in staff member.
    selector.SetZXCaption(QStringLiteral("記録者"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(selector.CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("ログインの職員を設定してよろしいですか？"));
    EXPECT_EQ(field.SyokuinID(), 501);
    EXPECT_EQ(selector.NameLabel()->text(), QStringLiteral("山田 太郎"));
}

TEST_F(PersonSelTest, IntegratedLoginWithoutLinkedStaffIsWarnedAndChangesNothing)
{
    TTessivaneAppEx menu;
    menu.SetUser(std::make_unique<TZXUser>());
    host.context().clMenu = &menu;
    host.context().inSystemKind = 1;
    TZXSyokuinSel selector(&parent);
    TZXSyokuinID field;
    field.SetSyokuinID(502);
    field.SetSyokuinName(QStringLiteral("鈴木 花子"));
    selector.SetSyokuinID(&field);
    selector.SetZXCaption(QStringLiteral("記録者"));
    QTest::mouseClick(selector.CaptionLabel(), Qt::LeftButton);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("ログインユーザーと関連付けた職員がありません"));
    EXPECT_EQ(field.SyokuinID(), 502);
    host.context().clMenu = nullptr;
    host.context().inSystemKind = 0;
}

TEST_F(PersonSelTest, AutomaticFillingAndReadOnly)
{
    const struct {
        bool autoIni;
        const char* shown;
        int code;
    } cases[] = {{false, "(指定なし)", 0}, {true, "山田 太郎", 501}};
    for (const auto& c : cases) {
        TZXSyokuinSel selector(&parent);
        TZXSyokuinID field;
        selector.ZXAutoIniSet = c.autoIni;
        selector.SetSyokuinID(&field);
        selector.ZXLoadFromClass();
        EXPECT_EQ(selector.NameLabel()->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(field.Number(), c.code);
    }

    TZXSyokuinSel selector(&parent);
    TZXSyokuinID field;
    selector.SetSyokuinID(&field);
    int calls = 0;
    selector.SelectionScreen = [&calls](TZXSelectionCall&) { ++calls; };
    parent.show();
    selector.SetZXReadOnly(true);
    EXPECT_TRUE(selector.isHidden());
    EXPECT_TRUE(selector.Button()->isHidden());
    EXPECT_TRUE(selector.NameLabel()->isVisible());
    selector.NameLabel()->Click();
    EXPECT_EQ(calls, 0);
    selector.SetZXReadOnly(false);
    selector.NameLabel()->Click();
    EXPECT_EQ(calls, 1);
}

// The name and its frame lie on the selector's parent: they go with the selector, and
// with the parent when that goes first, each exactly once.
TEST_F(PersonSelTest, TheNameAndFrameGoWithTheSelectorOrWithTheParent)
{
    for (const bool parentFirst : {false, true}) {
        auto owner = std::make_unique<QWidget>();
        auto* selector = new TZXSyokuinSel(owner.get());
        selector->move(200, 0);
        const QPointer<QWidget> name = selector->NameLabel();
        const QPointer<QWidget> frame = selector->Frame();
        ASSERT_EQ(name->parentWidget(), owner.get());
        if (parentFirst)
            owner.reset();
        else
            delete selector;
        EXPECT_TRUE(name.isNull()) << parentFirst;
        EXPECT_TRUE(frame.isNull()) << parentFirst;
    }
}

} // namespace
