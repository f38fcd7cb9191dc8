// Help topics: links loaded with their topics' help contexts, applied to the form of
// the module they name, and saved by delete and insert.

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXHelpSet.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/forms/ZXBase.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"

#include <QLabel>
#include <QLineEdit>

#include <map>

#include <gtest/gtest.h>

namespace {

class HelpSetTest : public ::testing::Test {
protected:
    HelpSetTest()
    {
        host.loadSchema(QStringLiteral("BASIC"));
        host.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T1', 101)"));
        host.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T2', 202)"));
        host.run(QStringLiteral("insert into BASIC.Mヘルプトピック (TOPICID, HELPCONTEXT) values ('T3', 303)"));
        edit = new QLineEdit(&form);
        edit->setObjectName(QStringLiteral("edtName"));
    }
    void link(const char* module, const char* formName, const char* component, const char* topic)
    {
        host.run(QStringLiteral("insert into BASIC.Mヘルプ関連 (MODULEID, FORMNAME, COMPONENTNAME, TOPICID) "
                                "values ('%1', '%2', '%3', '%4')")
                     .arg(QString::fromUtf8(module), QString::fromUtf8(formName), QString::fromUtf8(component),
                          QString::fromUtf8(topic)));
    }

    testhost::TestHost host;
    TfrmZXBase form; // its class is TfrmZXBase: links name the form "frmZXBase"
    QLineEdit* edit;
    TZXHelpSetList list;
};

TEST_F(HelpSetTest, LoadJoinsTheTopicsHelpContextInOrder)
{
    link("ZB200", "frmB", "edtB", "T2");
    link("ZB100", "frmA", "edtA", "T1");
    link("ZB100", "frmA", "edtX", "XX"); // no such topic: not loaded
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.HelpSetList()->Count(), 2);
    auto* first = static_cast<TZXHelpSet*>(list.HelpSetList()->Items(0));
    EXPECT_EQ(first->ModuleID()->Text(), QStringLiteral("ZB100"));
    EXPECT_EQ(first->HelpContext()->Number(), 101);
    EXPECT_EQ(static_cast<TZXHelpSet*>(list.HelpSetList()->Items(1))->HelpContext()->Number(), 202);
}

TEST_F(HelpSetTest, AppliesOnlyTheModulesLinksForThisForm)
{
    link("zb100", "frmZXBase", "frmZXBase", "T1"); // the form itself, module ignoring case
    link("ZB100", "frmZXBase", "edtName", "T2");
    link("ZB100", "frmZXBase", "edtMissing", "T3"); // no such control
    link("ZB100", "frmZXBase", "lblName", "T3");    // a label is drawn, not a window control
    link("ZB999", "frmZXBase", "edtName", "T3");    // another module
    link("ZB100", "frmOther", "edtName", "T3");     // another form
    auto* label = new QLabel(&form);
    label->setObjectName(QStringLiteral("lblName"));
    ASSERT_TRUE(list.LoadFromDB());
    EXPECT_EQ(list.ApplyHelpContexts(&form, QStringLiteral("ZB100")), 2);
    EXPECT_EQ(TZXHelpSetList::HelpContextOf(&form), 101);
    EXPECT_EQ(TZXHelpSetList::HelpContextOf(edit), 202);
    EXPECT_EQ(TZXHelpSetList::HelpContextOf(label), 0);
    // Each applied link remembers its control; the others stay without one.
    std::map<QString, QWidget*> remembered;
    for (int i = 0; i < list.HelpSetList()->Count(); ++i) {
        auto* applied = static_cast<TZXHelpSet*>(list.HelpSetList()->Items(i));
        if (applied->Component)
            remembered[applied->ModuleID()->Text() + QLatin1Char('/') + applied->FormName()->Text() +
                       QLatin1Char('/') + applied->ComponentName()->Text()] = applied->Component;
    }
    const std::map<QString, QWidget*> expected{{QStringLiteral("zb100/frmZXBase/frmZXBase"), &form},
                                               {QStringLiteral("ZB100/frmZXBase/edtName"), edit}};
    EXPECT_EQ(remembered, expected);
    EXPECT_EQ(list.ApplyHelpContexts(nullptr, QStringLiteral("ZB100")), 0);
}

TEST_F(HelpSetTest, SaveReplacesTheLinkAndAnEmptyTopicRemovesIt)
{
    link("ZB100", "frmA", "edtA", "T1");
    // The link as the list's screen edits it: a copy of its entry in the list.
    ASSERT_TRUE(list.LoadFromDB());
    ASSERT_EQ(list.HelpSetList()->Count(), 1);
    TZXHelpSet set;
    set.Assign(static_cast<const TZXHelpSet*>(list.HelpSetList()->Items(0)));
    set.TopicID()->SetText(QStringLiteral("T2"));
    // Saved as the screen saves it, in a transaction: the second save is the same copy's.
    const auto save = [&] { return db::testing::inTransaction(host.database(), [&] { return set.SaveToDB(); }); };
    ASSERT_TRUE(save());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || max(TOPICID) from BASIC.Mヘルプ関連")),
              QStringLiteral("1/T2"));
    set.TopicID()->SetText(QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.Mヘルプ関連")), QStringLiteral("0"));
}

TEST_F(HelpSetTest, ANewLinkOverAStoredOneIsRefusedAndWritesNothing)
{
    link("ZB100", "frmA", "edtA", "T1");
    TZXHelpSet set;
    set.ModuleID()->SetText(QStringLiteral("ZB100"));
    set.FormName()->SetText(QStringLiteral("frmA"));
    set.ComponentName()->SetText(QStringLiteral("edtA"));
    set.TopicID()->SetText(QStringLiteral("T2"));
    EXPECT_FALSE(set.SaveToDB());
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ExistsMessage);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || '/' || max(TOPICID) from BASIC.Mヘルプ関連")),
              QStringLiteral("1/T1"));
}

TEST_F(HelpSetTest, AFailedLoadIsReportedAndFalse)
{
    host.run(QStringLiteral("drop table BASIC.Mヘルプ関連"));
    EXPECT_FALSE(list.LoadFromDB());
    EXPECT_FALSE(host.messages().messages().empty());
}

} // namespace
