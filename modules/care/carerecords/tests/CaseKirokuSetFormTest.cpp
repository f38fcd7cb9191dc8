// The case-record entry dialog driven offscreen: the quick entry saving a note and
// starting the next one, a closed date and time refused with the entered text kept, and
// the mode mark of each show mode.

#include "modules/care/carerecords/CaseKirokuSetForm.h"

#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kShots = QStringLiteral("/tmp/shots/case71");

class CaseKirokuSetFormTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        record.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        record.ZXOpenKey()->ZXUserID()->SetNumber(3);
        record.ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        record.TorokuKbn()->SetNumber(2);
        record.KirokusyaID()->SetNumber(55);
        for (int state : {1, 2})
            static_cast<TZXState*>(record.StateList()->ZXAdd())->StateID()->SetNumber(state);
    }

    std::unique_ptr<TfrmCaseKirokuSet> dialog(carerecords::TCaseKirokuSaver::TIsClosed AIsClosed)
    {
        auto form = std::make_unique<TfrmCaseKirokuSet>(
            carerecords::TCaseKirokuSaver({1, 10, 30, -1}, std::move(AIsClosed)),
            [](int AStateID) { return AStateID == 1 ? QStringLiteral("報告") : QString(); });
        form->OnSaved = [this] { ++saves; };
        return form;
    }

    static void enter(TfrmCaseKirokuSet& AForm, const QString& ATime, const QString& AText)
    {
        AForm.edtTime->clear();
        QTest::keyClicks(AForm.edtTime, ATime);
        AForm.edtNaiyo->clear();
        AForm.edtNaiyo->setFocus();
        QTest::sendKeyEvent(QTest::Click, AForm.edtNaiyo, Qt::Key_unknown, AText, Qt::NoModifier);
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }

    TZBCaseKiroku record;
    int saves = 0;
};

TEST_P(CaseKirokuSetFormTest, TheQuickEntrySavesAndStartsTheNextNoteOfTheSameHeading)
{
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, true);
    form->show();
    EXPECT_EQ(form->lblRiyosya->text(), QStringLiteral("山田 花子"));
    enter(*form, QStringLiteral("05:00"), QStringLiteral("夜間に発熱"));
    QDir().mkpath(kShots);
    form->grab().save(kShots + QStringLiteral("/case-record-entry-%1.png").arg(QString::fromStdString(db::testing::engineName(GetParam()))));

    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 内容 from GROUPWARE.RCケース記録"), QStringLiteral("夜間に発熱"));
    EXPECT_TRUE(form->isVisible());
    // The next note keeps date, time, resident and mode new, but not the text or states.
    EXPECT_TRUE(form->edtNaiyo->toPlainText().isEmpty());
    EXPECT_EQ(form->edtTime->text(), QStringLiteral("05:00"));
    EXPECT_EQ(form->dtpKirokuDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(form->lblMode->text(), QStringLiteral("新 規"));
    EXPECT_EQ(record.StateList()->Count(), 0);

    enter(*form, QStringLiteral("05:10"), QStringLiteral("解熱剤を服用"));
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
    EXPECT_EQ(scalar("select count(distinct 記録ID) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
}

TEST_P(CaseKirokuSetFormTest, AClosedDateAndTimeIsRefusedAndTheTextStays)
{
    auto form = dialog([](const TZXSimekiriKeys& AKeys) { return AKeys.KirokuTime == QStringLiteral("2330"); });
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    enter(*form, QStringLiteral("23:30"), QStringLiteral("巡視"));
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られています"));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));
    EXPECT_EQ(form->edtNaiyo->toPlainText(), QStringLiteral("巡視"));
    EXPECT_TRUE(form->isVisible());

    // An open time saves and the modal form closes.
    enter(*form, QStringLiteral("12:00"), QStringLiteral("巡視"));
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("1"));
}

TEST_P(CaseKirokuSetFormTest, TheModeMarkFollowsTheShowMode)
{
    const struct {
        int mode;
        const char* text;
    } cases[] = {{TfrmCaseKirokuSet::smNew, "新 規"}, {TfrmCaseKirokuSet::smUpdate, "修 正"},
                 {TfrmCaseKirokuSet::smCopy, "新 規"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto form = dialog({});
        form->Open(&record, c.mode, false);
        EXPECT_EQ(form->lblMode->text(), QString::fromUtf8(c.text));
    }
}

TEST_P(CaseKirokuSetFormTest, ClosingAChangedNoteAsksWhetherToSaveItFirst)
{
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    // Nothing entered: the form closes without a question.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(host.messages().messages().empty());

    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    enter(*form, QStringLiteral("10:00"), QStringLiteral("面会あり"));
    ASSERT_TRUE(form->IsChanged());
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    QTest::mouseClick(form->spbClose, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::mouseClick(form->spbClose, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));

    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    enter(*form, QStringLiteral("10:00"), QStringLiteral("面会あり"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbClose, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(scalar("select 内容 from GROUPWARE.RCケース記録"), QStringLiteral("面会あり"));
}

TEST_P(CaseKirokuSetFormTest, TheResidentCanBeClearedExceptInACorrection)
{
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smUpdate, false);
    EXPECT_TRUE(form->btnRiyosyaClear->isHidden());
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    ASSERT_FALSE(form->btnRiyosyaClear->isHidden());
    QTest::mouseClick(form->btnRiyosyaClear, Qt::LeftButton);
    EXPECT_EQ(form->lblRiyosya->text(), QStringLiteral("(指定なし)"));
    EXPECT_TRUE(record.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty());
    EXPECT_TRUE(form->IsChanged());
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuSetFormTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
