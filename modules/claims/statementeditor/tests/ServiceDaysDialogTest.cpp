// The service-provision days of statements from January 2002, driven as a person would on the
// demonstration statements of each engine: the dialog's checks of the entry and discharge
// dates and the actual days as a table, its captions and read-only showing, the values it
// hands back, and the statement screen's button taking them into the statement, saved and
// read back; "閉じる" leaving the statement as it was.

#include "StatementEditorFixture.h"

#include "framework/forms/edits/ZXDateEdits.h"
#include "modules/claims/statementeditor/RKD00375.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

namespace {

using ui::MessageAnswer;

// Drives the service-days dialog first on its own and then through the statement screen. For the
// first part, show() loads the inputs into one shared dialog, queues the test's action and blocks
// until that action has closed the dialog. Results return by two routes: the dates in the dialog's
// own NyusyoYMD and TaisyoYMD, the actual days and day flags in the shared exchange. The last test
// follows the values from the dialog into the statement and on to the database rows. Dates are
// held as text parts so that blank and impossible ones can be keyed.
struct Date {
    const char* era;
    const char* year;
    const char* month;
    const char* day;
};

class ServiceDays : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("add55");
        // The era-date edits take their eras from the host's era table.
        context.clQuery1 = &query;
        // A global pointer to a member of this fixture, so TearDown has to clear it before the
        // fixture goes.
        gFuncParam = &context;
    }
    void TearDown() override
    {
        gFuncParam = nullptr;
        StatementEditor::TearDown();
    }

    // Types the date into the edit as a person would: the era chosen, the numbers keyed.
    static void type(TZXWarekiEdit& edit, const Date& date)
    {
        const QString era = QString::fromUtf8(date.era);
        // An empty era name selects entry 0 instead of being searched for.
        edit.Era()->setCurrentIndex(era.isEmpty() ? 0 : edit.Era()->findText(era));
        // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
        // hand to let the edit react as it would to a person.
        emit edit.Era()->activated(edit.Era()->currentIndex());
        for (auto [part, text] : {std::pair{edit.Year(), date.year}, {edit.Month(), date.month}, {edit.Day(), date.day}}) {
            part->clear();
            // clear() does not emit textEdited either. Without this a part left blank, for which
            // no key is pressed, would change with no sign of an edit.
            emit part->textEdited(QString());
            if (*text != '\0')
                QTest::keyClicks(part, QString::fromUtf8(text));
        }
    }
    // Days count from 1 and boxes from 0, so day 3 clicks CheckBox[2]. A click toggles: a box that
    // is already on is turned off, which is why callers that need an exact set clear the boxes
    // first.
    static void tick(TfrmTeikyoubi2& dialog, std::initializer_list<int> days)
    {
        for (int day : days)
            QTest::mouseClick(dialog.CheckBox[std::size_t(day - 1)], Qt::LeftButton, {},
                              dialog.CheckBox[std::size_t(day - 1)]->rect().center());
    }

    // Shows the dialog on its own with the inputs; the action works on it and must end it.
    void show(const std::function<void(TfrmTeikyoubi2&)>& action, int serviceYM = 202406, int form = 2,
              rtl::TDateTime kakutei = 0)
    {
        // Rewritten at each showing because the dialog hands its dates back in these same fields;
        // otherwise one case's result would become the next case's input.
        dialog.NyusyoYMD = nyusyo;
        dialog.TaisyoYMD = taisyo;
        dialog.ServiceYM = serviceYM;
        dialog.YosikiCD = form;
        dialog.KakuteiDate = kakutei;
        // Queued before showModal(), which does not return until the action has ended the dialog.
        // That is also why capturing the action by reference holds.
        modal.queueAction([&](ui::Form&) { action(dialog); });
        dialog.showModal();
    }

    QString nyusyo;
    QString taisyo;
    // Declared before the dialog, which is built on it and works on this very object, so a test
    // can assign new values between showings. The second value is the actual days shown and the
    // third the 31 day flags shown. Results go to JituNissu and Teikyobi, which stay empty when
    // the dialog is closed without setting.
    TTankiExchange exchange{QString(), QStringLiteral("5"), QString(31, u'0')};
    TfrmTeikyoubi2 dialog{exchange};
};

TEST_P(ServiceDays, SetIsRefusedForEachFaultAndTheDialogStaysOpen)
{
    struct Case {
        Date entry;
        Date discharge;
        const char* days;
        const char* message;
        int focus;   // 0 year, 1 month, 2 day of the date at fault, 3 the actual days
        bool atDischarge;
    };
    // One message is expected per case, so the order of the checks matters. With year and month
    // both blank the year is reported; the entry date is checked before the discharge date, and
    // the actual days come last. A fault of the date as a whole, such as 30 February, puts the
    // focus on the year. A discharge date with just a day filled in counts as begun and needs its
    // year.
    const Case cases[] = {
        {{"", "", "", ""}, {"", "", "", ""}, "5", "入所年月日を入力してください。", 0, false},
        {{"令和", "", "", "3"}, {"", "", "", ""}, "5", "入所年月日の年を入力してください。", 0, false},
        {{"令和", "6", "", "3"}, {"", "", "", ""}, "5", "入所年月日の月を入力してください。", 1, false},
        {{"令和", "6", "13", "3"}, {"", "", "", ""}, "5", "入所年月日の月の値が正しくありません。", 1, false},
        {{"令和", "6", "6", ""}, {"", "", "", ""}, "5", "入所年月日の日を入力してください。", 2, false},
        {{"令和", "6", "6", "32"}, {"", "", "", ""}, "5", "入所年月日の日の値が正しくありません。", 2, false},
        // A day its month does not have.
        {{"令和", "6", "2", "30"}, {"", "", "", ""}, "5", "入所年月日の値が正しくありません。", 0, false},
        {{"令和", "6", "6", "31"}, {"", "", "", ""}, "5", "入所年月日の値が正しくありません。", 0, false},
        // An era year beyond the era.
        {{"平成", "32", "1", "1"}, {"", "", "", ""}, "5",
         "入所年月日に誤りがあります。平成は平成1年1月8日から平成31年4月30日の間です。", 0, false},
        {{"", "6", "6", "3"}, {"", "", "", ""}, "5", "入所年月日の値が正しくありません。", 0, false},
        {{"令和", "6", "6", "3"}, {"", "", "", "9"}, "5", "退所年月日の年を入力してください。", 0, true},
        {{"令和", "6", "6", "3"}, {"令和", "6", "13", "9"}, "5", "退所年月日の月の値が正しくありません。", 1, true},
        {{"令和", "6", "6", "3"}, {"令和", "6", "6", "31"}, "5", "退所年月日の値が正しくありません。", 0, true},
        {{"令和", "6", "6", "3"}, {"令和", "6", "6", "9"}, "", "短期入所実日数を入力してください。", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        messages.clear();
        // Fresh for each case, so that an empty Teikyobi at the end proves this case handed
        // nothing back.
        exchange = TTankiExchange{QString(), QStringLiteral("5"), QString(31, u'0')};
        int result = -1;
        QWidget* focused = nullptr;
        QWidget* expected = nullptr;
        show([&](TfrmTeikyoubi2& shown) {
            type(*shown.edtNyusyoDate, c.entry);
            type(*shown.edtTaisyoDate, c.discharge);
            shown.editJituNissu->setText(QString::fromUtf8(c.days));
            tick(shown, {3});
            shown.bib_1->click();
            // Result and focus are read while the dialog is still open, since closing it below
            // sets a result of its own.
            result = shown.modalResult();
            focused = shown.focusWidget();
            TZXWarekiEdit& edit = c.atDischarge ? *shown.edtTaisyoDate : *shown.edtNyusyoDate;
            // In the order of Case::focus, which indexes this array.
            QWidget* parts[] = {edit.Year(), edit.Month(), edit.Day(), shown.editJituNissu};
            expected = parts[c.focus];
            shown.bib_2->click();
        });
        EXPECT_EQ(result, ui::mrNone) << "the dialog stays open";
        EXPECT_EQ(focused, expected);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(c.message));
        // The date messages carry the dialog's caption; the one for missing actual days carries
        // another.
        EXPECT_EQ(messages.lastMessage().caption,
                  c.focus == 3 ? QStringLiteral("Tessivane") : QStringLiteral("サービス提供日等"));
        EXPECT_TRUE(exchange.Teikyobi.isEmpty()) << "closed afterwards: nothing handed back";
    }
}

TEST_P(ServiceDays, SetHandsBackTheDatesTheActualDaysAndTheDayFlags)
{
    struct Case {
        Date entry;
        Date discharge;
        std::initializer_list<int> days;
        const char* nyusyo;
        const char* taisyo;
        const char* flags;
    };
    // Flag n stands for day n: days 3 to 9 give two zeros, seven ones and 22 zeros. One-digit
    // parts come back padded, 6 as 06. The other cases cover the first day of 令和, days 1 and 31 as
    // the two ends of the flags, a blank discharge date, entry and discharge on the same day, and
    // no day ticked.
    const Case cases[] = {
        {{"令和", "6", "6", "3"}, {"令和", "6", "6", "9"}, {3, 4, 5, 6, 7, 8, 9}, "令和06年06月03日", "令和06年06月09日",
         "0011111110000000000000000000000"},
        {{"令和", "1", "5", "1"}, {"", "", "", ""}, {1, 31}, "令和01年05月01日", "", "1000000000000000000000000000001"},
        {{"平成", "1", "4", "1"}, {"平成", "1", "4", "1"}, {}, "平成01年04月01日", "平成01年04月01日",
         "0000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nyusyo);
        messages.clear();
        int result = -1;
        show([&](TfrmTeikyoubi2& shown) {
            for (TZXCheckBox* box : shown.CheckBox)
                box->setChecked(false);
            type(*shown.edtNyusyoDate, c.entry);
            type(*shown.edtTaisyoDate, c.discharge);
            // Stays 7 while the cases tick seven, two and no days: setting does not require the
            // count to match the ticks.
            shown.editJituNissu->setText(QStringLiteral("7"));
            tick(shown, c.days);
            shown.bib_1->click();
            result = shown.modalResult();
        });
        EXPECT_EQ(result, ui::mrOk);
        EXPECT_TRUE(messages.messages().empty()) << qPrintable(messages.lastMessage().text);
        // Read after the dialog has closed and before the next show() overwrites them.
        EXPECT_EQ(dialog.NyusyoYMD, QString::fromUtf8(c.nyusyo));
        EXPECT_EQ(dialog.TaisyoYMD, QString::fromUtf8(c.taisyo));
        EXPECT_EQ(exchange.JituNissu, QStringLiteral("7"));
        EXPECT_EQ(exchange.Teikyobi, QString::fromUtf8(c.flags));
    }
}

TEST_P(ServiceDays, TheDialogShowsWhatItIsGivenWithTheCaptionsOfTheFormAndMonth)
{
    struct Case {
        int serviceYM, form;
        const char* entry;
        const char* discharge;
    };
    // 入居 and 退居 are expected for forms 65 and 67 in 200604. Form 65 a month earlier and form 3 in
    // the same month keep 入所 and 退所, so both the form and the month decide.
    const Case cases[] = {
        {202406, 2, "入所年月日", "退所年月日"},   {200604, 65, "入居年月日", "退居年月日"},
        {200603, 65, "入所年月日", "退所年月日"}, {200604, 67, "入居年月日", "退居年月日"},
        {200604, 3, "入所年月日", "退所年月日"},
    };
    // The discharge date stays empty, so its parts must show as blank.
    nyusyo = QStringLiteral("令和06年06月03日");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        // "01" and 29 more zeros make 31 flags with day 2 alone ticked.
        exchange = TTankiExchange{QString(), QStringLiteral("12"), QStringLiteral("01") + QString(29, u'0')};
        QStringList seen;
        show(
            [&](TfrmTeikyoubi2& shown) {
                // Collected before the faulty date is typed below, so that step cannot disturb the
                // comparison after the dialog has closed.
                seen << shown.edtNyusyoDate->ZXCaption() << shown.edtTaisyoDate->ZXCaption()
                     << shown.edtNyusyoDate->Era()->currentText() + shown.edtNyusyoDate->Year()->text()
                            + shown.edtNyusyoDate->Month()->text() + shown.edtNyusyoDate->Day()->text()
                     << shown.edtTaisyoDate->Year()->text() + shown.edtTaisyoDate->Day()->text()
                     << shown.editJituNissu->text();
                QString ticks;
                for (const TZXCheckBox* box : shown.CheckBox)
                    ticks += box->isChecked() ? u'1' : u'0';
                seen << ticks;
                if (c.form == 65 && c.serviceYM == 200604) {
                    shot(shown, QStringLiteral("service-days"));
                    // The messages name the entry date whatever the caption.
                    type(*shown.edtNyusyoDate, {"令和", "6", "13", "3"});
                    // Month 13 is refused, which leaves the dialog open for the close button
                    // below.
                    shown.bib_1->click();
                    EXPECT_EQ(messages.lastMessage().text, QStringLiteral("入所年月日の月の値が正しくありません。"));
                }
                shown.bib_2->click();
            },
            c.serviceYM, c.form);
        EXPECT_EQ(seen, (QStringList{QString::fromUtf8(c.entry), QString::fromUtf8(c.discharge), QStringLiteral("令和060603"),
                                     QString(), QStringLiteral("12"), QStringLiteral("01") + QString(29, u'0')}));
    }
}

TEST_P(ServiceDays, AConfirmedStatementOpensReadOnlyAndLeavesOnlyByClose)
{
    nyusyo = QStringLiteral("令和06年06月03日");
    QList<bool> enabled;
    show(
        [&](TfrmTeikyoubi2& shown) {
            enabled << shown.bib_1->isEnabled() << shown.editJituNissu->isEnabled() << shown.edtNyusyoDate->ZXEnabled()
                    << shown.edtTaisyoDate->ZXEnabled() << shown.GroupBox1->isEnabled() << shown.CheckBox[30]->isEnabled()
                    << shown.bib_2->isEnabled();
            // Esc sets only where "設定" may be pressed.
            QTest::keyClick(shown.editJituNissu, Qt::Key_Escape);
            EXPECT_EQ(shown.modalResult(), ui::mrNone);
            shown.bib_2->click();
        },
        202406, 2, rtl::encodeDate(2024, 7, 5));
    // In the order collected above: the set button, the inputs and the last day's box are off, and
    // the close button alone is on.
    EXPECT_EQ(enabled, (QList<bool>{false, false, false, false, false, false, true}));
    EXPECT_TRUE(exchange.Teikyobi.isEmpty());
    EXPECT_TRUE(exchange.JituNissu.isEmpty());

    // Unconfirmed, Esc sets as "設定" does.
    exchange = TTankiExchange{QString(), QStringLiteral("5"), QString(31, u'0')};
    int result = -1;
    // The same dialog object, now with the default confirmation date of 0, so showing it again has
    // to enable what the confirmed showing disabled.
    show([&](TfrmTeikyoubi2& shown) {
        QTest::keyClick(shown.editJituNissu, Qt::Key_Escape);
        result = shown.modalResult();
    });
    EXPECT_EQ(result, ui::mrOk);
    // Nothing was typed: the entry date given as input passes through the edit and comes back in
    // the same form.
    EXPECT_EQ(dialog.NyusyoYMD, QStringLiteral("令和06年06月03日"));
}

TEST_P(ServiceDays, TheStatementTakesTheDaysSavesThemAndKeepsThemWhenClosed)
{
    // June's welfare-facility statement stored as a short stay of June 2024.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(2, [](THknRepKyotaku&) {}, 202407, 202406));
    // Joins the usage row, which holds the dates, to the summary row, which holds the actual days
    // and flags. 適用順位 = 1 narrows the summary to the first payer, and the claim month 202407
    // differs from the service month 202406.
    const QString savedSql = QStringLiteral(
        "select to_char(U.入所年月日, 'yyyymmdd'), to_char(U.退所年月日, 'yyyymmdd'), S.サービス実日数, S.サービス提供日"
        " from RECEIPT.利用状況 U, RECEIPT.集計情報 S"
        " where U.請求年月 = S.請求年月 and U.ＩＤ番号 = S.ＩＤ番号 and U.様式ＣＤ = S.様式ＣＤ"
        " and U.サービス提供年月 = S.サービス提供年月 and U.事業所ＣＤ = S.事業所ＣＤ and S.適用順位 = 1"
        " and U.事業所ＣＤ = 2 and U.ＩＤ番号 = '0000003********' and U.請求年月 = 202407 and U.サービス提供年月 = 202406"
        " and U.様式ＣＤ = 2");
    session([&](TfrmPMeisai& screen) {
        // isVisible() is false in Qt while a parent is hidden, so the button's own visible flag is
        // accepted as well.
        ASSERT_TRUE(screen.bibTanki->isVisible() || ui::visibleFlag(screen.bibTanki));
        modal.queueAction([&](ui::Form& shown) {
            // The cast is unchecked and relies on bibTanki opening this dialog and no other form.
            auto& days = static_cast<TfrmTeikyoubi2&>(shown);
            type(*days.edtNyusyoDate, {"令和", "6", "6", "3"});
            type(*days.edtTaisyoDate, {"令和", "6", "6", "9"});
            days.editJituNissu->setText(QStringLiteral("7"));
            // The boxes may open ticked from the stored flags, and tick() would turn those off.
            for (TZXCheckBox* box : days.CheckBox)
                box->setChecked(false);
            tick(days, {3, 4, 5, 6, 7, 8, 9});
            days.bib_1->click();
        });
        screen.bibTanki->click();
        EXPECT_TRUE(screen.Modified());
        EXPECT_EQ(screen.CurMeisai()->NyusyoDate, QStringLiteral("令和06年06月03日"));
        EXPECT_EQ(screen.CurMeisai()->TaisyoDate, QStringLiteral("令和06年06月09日"));
        EXPECT_EQ(screen.CurMeisai()->DayMap, QStringLiteral("0011111110000000000000000000000"));
        // The one number typed in the dialog must reach each payer of the statement.
        for (const auto& payer : screen.CurMeisai()->KohiBetu)
            EXPECT_EQ(payer->Syukei.JitNissuText, QStringLiteral("7"));
        // Queued before the save that asks for it. No answer is queued for leaving, as the
        // statement has then been saved.
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    // Read after the session has ended, from the database and not from the screen's own record.
    EXPECT_EQ(rows(savedSql).value(0), QStringLiteral("20240603|20240609|7|0011111110000000000000000000000"))
        << qPrintable(messages.lastMessage().text);

    // Changed and closed: the statement stays as saved.
    session([&](TfrmPMeisai& screen) {
        modal.queueAction([&](ui::Form& shown) {
            auto& days = static_cast<TfrmTeikyoubi2&>(shown);
            // A new session: the 7 and the tick on day 3 can come only from the saved statement.
            EXPECT_EQ(days.editJituNissu->text(), QStringLiteral("7"));
            EXPECT_TRUE(days.CheckBox[2]->isChecked());
            type(*days.edtNyusyoDate, {"令和", "6", "6", "1"});
            days.editJituNissu->setText(QStringLiteral("20"));
            tick(days, {20});
            days.bib_2->click();
        });
        screen.bibTanki->click();
        // No answer is queued for leaving below, which relies on the closed dialog not having
        // marked the statement as changed.
        EXPECT_FALSE(screen.Modified());
        EXPECT_EQ(screen.CurMeisai()->NyusyoDate, QStringLiteral("令和06年06月03日"));
        EXPECT_EQ(screen.CurMeisai()->DayMap, QStringLiteral("0011111110000000000000000000000"));
        screen.bibEndClick();
    });
    EXPECT_EQ(rows(savedSql).value(0), QStringLiteral("20240603|20240609|7|0011111110000000000000000000000"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ServiceDays, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
