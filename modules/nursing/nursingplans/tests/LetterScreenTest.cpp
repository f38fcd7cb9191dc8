// The information-provision letter entry screen, driven offscreen as a person would: the
// addressees and content tab each layout gives, the fields, places and captions of each
// addressee, what a save clears, a save failing at any statement, printing through the
// letter print form, the texts taken from the month's report and the absent disease picker.

#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "modules/nursing/nursingplans/JyohoTeikyoDummyReport.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/TessivaneAppEx.h"

#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using namespace nursingtest;

// Opens the entry form on a letter in a test database and works its widgets, then checks the
// letter object, the widgets or the stored row. store() writes letter 1 of the recipient,
// withScreen() shows the form and runs the test's action while it is up, and stored() reads a
// column back. The host's message queue and the modal service are shared state: an answer or a
// nested action has to be queued before the click that needs it. Tests that store a letter for
// each case empty the table first, because the helpers count on letter 1 being the only one.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/plans68b"));
const QString kLetterTable = QStringLiteral("KANGO.訪問看護情報提供書");

// Holds what each test needs around the form: the host with its database and messages, the runtime
// with the print form registered, and the scripted modal service that stands in for a person at
// the dialog.
class LetterScreenTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // Checked here because a skip in the base's SetUp() returns from that function only;
        // without it the insert below would still run.
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('0000000042', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ')"));
        // Twelve slots, so that the letter print form can sit at index 11; the others stay at
        // their default.
        std::vector<TZXFormEntry> forms(12);
        forms[11] = TZXFormEntry{&TfrmJyohoTeikyoDummyReport::staticMetaObject, nullptr, nullptr};
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context(), forms);
    }

    void TearDown() override
    {
        // The runtime was built on the host's context, so it goes before the host does. After a
        // skipped SetUp() the pointer is null and the reset does nothing.
        runtime.reset();
        NursingHost::TearDown();
    }

    // Names letter 1 of February 2026. The month matters to the import tests, whose reports and
    // instructions are dated around it.
    static void letterKey(TZLKangoJyohoteikyo& letter)
    {
        TZXOpenKey& key = *letter.ZXOpenKey();
        keyOf(key);
        key.ZXMonthDate()->SetDate(ymd(2026, 2, 1));
        key.ZXRirekiNO()->SetNumber(1);
    }

    // Stores letter 1 of the recipient in February 2026 of that layout and addressee,
    // with every text the addressees differ in filled.
    void store(const char* layout, const char* addressee)
    {
        TZLKangoJyohoteikyo letter;
        letterKey(letter);
        // The number is left for the save to give. The check at the end that it became 1 holds
        // only while the recipient has no other letter in the month, hence the deletes in tests
        // that call this in a loop.
        letter.ZXOpenKey()->ZXRirekiNO()->Clear();
        letter.SyosikiKbn->SetText(QString::fromUtf8(layout));
        letter.JyohoTeikyoSakiKbn->SetText(QString::fromUtf8(addressee));
        letter.SakuseiDate->SetDate(ymd(2026, 2, 20));
        // -1 points at no certification row, and the care-need combo shows its first item for it.
        letter.NinteiNo->SetNumber(-1);
        // All six independence codes get the same value, so a test can compare the six columns
        // with one expected text.
        for (TZXText* code : {letter.JirituKbnIdo, letter.JirituKbnHaisetu, letter.JirituKbnKigae, letter.JirituKbnSyokuji,
                              letter.JirituKbnNyuyoku, letter.JirituKbnSeiyo})
            code->SetText(QStringLiteral("2"));
        letter.ByojyoSyogai->SetText(QStringLiteral("歩行が不安定"));
        letter.SeikatuRizum->SetText(QStringLiteral("規則正しい"));
        letter.FukuyakuJyokyo->SetText(QStringLiteral("自己管理"));
        letter.TaijinKankei->SetText(QStringLiteral("良好"));
        letter.HoumonNissu->SetNumber(8);
        letter.HoumonKaisu->SetNumber(9);
        letter.KangoNaiyo->SetText(QStringLiteral("元の看護内容"));
        letter.SonotaTokki->SetText(QStringLiteral("元の特記事項"));
        // A failed assertion here ends store() only; the calling test goes on.
        ASSERT_TRUE(inTransaction([&] { return letter.SaveToDB(); }));
        ASSERT_EQ(letter.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    }

    // Opens the screen on letter 1 in the mode and with the string parameters given; an
    // existing letter comes with its layout, as the desk's list hands it.
    void withScreen(quint8 mode, const QStringList& strings,
                    const std::function<void(TfrmJyohoTeikyo&, TZLKangoJyohoteikyo&)>& action, const char* layout = "8")
    {
        // Holds just the key and, for an existing letter, the layout. The stored texts that the
        // actions find in it are loaded when the form opens.
        TZLKangoJyohoteikyo letter;
        letterKey(letter);
        if (mode != 1)
            letter.SyosikiKbn->SetText(QString::fromUtf8(layout));
        // A new letter has no number yet, and its layout arrives through the string parameters
        // instead.
        if (mode == 1)
            letter.ZXOpenKey()->ZXRirekiNO()->Clear();
        // Declared, like the letter, before the form that is given pointers to them, so both
        // outlive it.
        TZXShowParam param;
        param.ShowMode = mode;
        param.ParamStrings = strings;
        TfrmJyohoTeikyo form;
        form.ZXTarget = &letter;
        form.ZXShowParam = &param;
        // Queued before showModal(), which runs it while the form is up. Capturing by reference
        // works because showModal() returns before these locals end.
        modal.queueAction([&](ui::Form&) {
            form.resize(1000, 760);
            action(form, letter);
            // Reached even when a fatal assertion fails in the action, since that returns from the
            // action alone. The form therefore closes in each case, and as a cancel.
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // Chooses the addressee in its combo as a person does.
    static void chooseAddressee(TfrmJyohoTeikyo& form, const QString& AText)
    {
        QComboBox* combo = form.cboTeikyoSakiKbn->GetComboBox();
        const int index = combo->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated only when a person makes the choice, not for setCurrentIndex(), so it
        // is sent by hand for the form to react.
        emit combo->activated(index);
    }

    static QStringList items(TZXComboBoxEdit& AEdit)
    {
        QStringList texts;
        for (int i = 0; i < AEdit.ItemCount(); ++i)
            texts << AEdit.ItemText(i);
        return texts;
    }

    // Saves a picture for people to look at. Nothing is compared with it; the test fails only if
    // the file cannot be written.
    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        EXPECT_TRUE(widget.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // Whether the control shows once its tab is chosen.
    static bool shown(const QWidget* AWidget, const QWidget& AForm)
    {
        // Walks up from the control to the form and stops at the first hidden widget. A page of a
        // stacked widget is passed over, because a tab that is not current hides its page too.
        // isVisible() would answer false for those. Whether the tab itself is offered is a
        // question for tabShown().
        for (const QWidget* w = AWidget; w != nullptr && w != &AForm; w = w->parentWidget())
            if (w->isHidden() && qobject_cast<const QStackedWidget*>(w->parentWidget()) == nullptr)
                return false;
        return true;
    }
    // A page that is not in the tab widget has index -1, for which isTabVisible() answers false.
    static bool tabShown(QTabWidget* ATabs, QWidget* APage) { return ATabs->isTabVisible(ATabs->indexOf(APage)); }

    QString stored(const char* column)
    {
        // The letter number is not in the condition, so the result is clear only while the
        // recipient has a single letter.
        return host.scalar(QStringLiteral("select %1 from %2 where ＩＤ番号 = '0000000042'")
                               .arg(QString::fromUtf8(column), kLetterTable));
    }

    void storeInstruction(int AEventID, int AKind, TDateTime AFrom, TDateTime ATo, const QStringList& ADiseases,
                          const QString& AInstitution = QString());

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    // Declared before the scope that refers to it: members are built in this order and destroyed
    // in reverse, so the service is there for the whole life of the scope.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(LetterScreenTest, TheLayoutDecidesTheAddresseesAndTheContentTab)
{
    const struct {
        const char* layout;
        QStringList addressees;
        // True when the content belongs on tsKangoNaiyo2, false for tsKangoNaiyo. Exactly one of
        // the two tabs may be offered.
        bool laterTab;
        const char* label;
    } cases[] = {{"5", {QStringLiteral("市町村宛"), QStringLiteral("保健所長宛")}, false, "平成30年4月版 Ver2"},
                 {"", {QStringLiteral("市町村宛"), QStringLiteral("保健所長宛")}, false, "平成24年3月以前"},
                 {"6",
                  {QStringLiteral("市町村宛"), QStringLiteral("保健所長宛"), QStringLiteral("学校宛"), QStringLiteral("医療機関宛")},
                  true, "平成30年4月版 Ver3"},
                 {"8",
                  {QStringLiteral("市町村宛"), QStringLiteral("保健所長宛"), QStringLiteral("学校宛"), QStringLiteral("医療機関宛")},
                  true, "令和2年4月版"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // Mode 1 opens a new letter, and the layout travels as the single string parameter. No row
        // has to be stored for it.
        withScreen(1, {QString::fromUtf8(c.layout)}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
            EXPECT_EQ(letter.SyosikiKbn->Text(), QString::fromUtf8(c.layout));
            EXPECT_EQ(items(*form.cboTeikyoSakiKbn), c.addressees);
            // A new letter is to a municipality.
            EXPECT_EQ(form.cboTeikyoSakiKbn->GetSelText(), QStringLiteral("市町村宛"));
            EXPECT_EQ(tabShown(form.pctrlJyoho, form.tsKangoNaiyo2), c.laterTab);
            EXPECT_EQ(tabShown(form.pctrlJyoho, form.tsKangoNaiyo), !c.laterTab);
            EXPECT_EQ(form.lblYosikiKbn->text(), QString::fromUtf8(c.label));
            // The texts below are used by other addressees, so with the municipality preselected
            // none of them may show on the recipient's page.
            form.pctrlJyoho->setCurrentWidget(form.tsRiyosya);
            for (const QWidget* w : {static_cast<QWidget*>(form.txtKioReki), static_cast<QWidget*>(form.txtSyobyoKeika),
                                     static_cast<QWidget*>(form.txtSonotaRiyoService),
                                     static_cast<QWidget*>(form.txtNyuinNyusyoIryoKikan)})
                EXPECT_FALSE(shown(w, form)) << w->objectName().toStdString();
            // The independence items start with the unset one, code "0".
            EXPECT_EQ(form.rdoIdo->ItemText(0), QStringLiteral("未設定"));
            // Choosing the item alone does not prove what is stored; ZXSaveToClass() carries the
            // choice into the letter, where item 0 has to become code "0".
            form.rdoSeiyo->SetItemIndex(0);
            form.rdoSeiyo->ZXSaveToClass();
            EXPECT_EQ(letter.JirituKbnSeiyo->Text(), QStringLiteral("0"));
            if (QString::fromUtf8(c.layout) == QLatin1String("5")) {
                form.pctrlJyoho->setCurrentWidget(form.tsKangoNaiyo);
                shot(form, QStringLiteral("letter-layout5-content"));
            }
        });
    }
}

TEST_P(LetterScreenTest, EachAddresseeShowsItsPanelsFieldsAndCaptions)
{
    store("8", "1");
    // The flags are expectations for one control or panel each, except nyuin, which covers the
    // institution text, the history text and the problem text. kiokeika stands for txtSyobyoKeika
    // alone.
    const struct {
        const char* addressee;
        bool sityoson, hokensyotyo, taijin, kazoku, nyuin, visits, kiokeika;
        const char* lifeTab;
        const char* rizum;
    } cases[] = {
        {"市町村宛", true, false, false, false, false, true, false, "日常生活（ＡＤＬ）の状況",
         "１　食生活、清潔、排泄、睡眠、生活リズム等について"},
        {"保健所長宛", false, true, true, false, false, false, false, "日常生活の状況",
         "１　食生活、清潔、排泄、睡眠、生活リズム等について"},
        {"学校宛", false, true, false, true, false, false, true, "日常生活の状況",
         "１　食生活、清潔、排泄、睡眠、生活リズム等について"},
        {"医療機関宛", false, true, false, true, true, false, false, "日常生活（ＡＤＬ）の状況",
         "食生活、清潔、排泄、睡眠、生活リズム等"},
    };
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo&) {
        // All four addressees are chosen in one session of the form, so each case also shows that
        // what the one before it had shown or hidden is set back.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.addressee);
            chooseAddressee(form, QString::fromUtf8(c.addressee));
            EXPECT_EQ(form.pctrlJyoho->tabText(form.pctrlJyoho->indexOf(form.tsNitijyoSeikatu)), QString::fromUtf8(c.lifeTab));
            form.pctrlJyoho->setCurrentWidget(form.tsNitijyoSeikatu);
            EXPECT_EQ(shown(form.pnlSityoson, form), c.sityoson);
            EXPECT_EQ(shown(form.pnlHokensyotyo, form), c.hokensyotyo);
            // These controls are looked at only while their panel shows. For the municipality it
            // does not, so the last caption in that row is not compared.
            if (c.hokensyotyo) {
                EXPECT_EQ(shown(form.txtTaijin, form), c.taijin);
                // The link to the letter has to follow the visibility: a text the addressee does
                // not use is neither shown nor linked.
                EXPECT_EQ(form.txtTaijin->ZXTLink(), c.taijin);
                EXPECT_EQ(shown(form.txtKazoku, form), c.kazoku);
                EXPECT_EQ(form.txtSyokuseikatu->ZXCaption(), QString::fromUtf8(c.rizum));
            }
            form.pctrlJyoho->setCurrentWidget(form.tsRiyosya);
            EXPECT_EQ(shown(form.txtNyuinNyusyoIryoKikan, form), c.nyuin);
            EXPECT_EQ(shown(form.txtKioReki, form), c.nyuin);
            EXPECT_EQ(shown(form.txtSyobyoKeika, form), c.kiokeika);
            form.pctrlJyoho->setCurrentWidget(form.tsKangoNaiyo2);
            EXPECT_EQ(shown(form.edtHomonKiasu2, form), c.visits);
            EXPECT_TRUE(shown(form.txtKangoNaiyo2, form));
            EXPECT_TRUE(form.txtKangoNaiyo2->ZXTLink());
            // True for the municipality and the health centre, the first two rows, and false for
            // the school and the institution.
            EXPECT_EQ(shown(form.txtHokenSvc2, form), c.sityoson || c.taijin);
            EXPECT_EQ(shown(form.txtKangoMondai, form), c.nyuin);
            EXPECT_EQ(form.txtKangoMondai->ZXTLink(), c.nyuin);
        }
        chooseAddressee(form, QStringLiteral("医療機関宛"));
        form.pctrlJyoho->setCurrentWidget(form.tsKangoNaiyo2);
        shot(form, QStringLiteral("letter-layout8-institution-content"));
        form.pctrlJyoho->setCurrentWidget(form.tsRiyosya);
        shot(form, QStringLiteral("letter-layout8-institution-person"));
    });
}

TEST_P(LetterScreenTest, SwitchingFromSchoolToInstitutionMovesTheContentAndRenamesTheCareMemo)
{
    // The two layouts differ here only in the care memo's caption for an institution; the
    // positions are the same for both.
    const struct {
        const char* layout;
        const char* institutionCaption;
    } cases[] = {{"8", "ケア時の具体的な方法や留意点、継続すべき看護等"},
                 {"7", "具体的ケア方法における留意点、継続すべき看護等"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // Without this the second round's store() would find letter 1 taken and its check of the
        // number would fail.
        host.run(QStringLiteral("delete from ") + kLetterTable);
        store(c.layout, "3");
        withScreen(
            smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
            EXPECT_EQ(letter.JyohoTeikyoSakiKbn->Text(), QStringLiteral("3"));
            // The school's places, in pixels from the top of each control's parent. They are the
            // starting point for the moves below.
            EXPECT_EQ(form.txtKangoNaiyo2->y(), 110);
            EXPECT_EQ(form.btnGetKangoNaiyo2->y(), 75);
            EXPECT_EQ(form.txtRyuijiko2->y(), 360);
            EXPECT_EQ(form.txtIryoCareRyuiJiko->ZXCaption(), QStringLiteral("医療的ケア等の実施方法及び留意事項"));
            chooseAddressee(form, QStringLiteral("医療機関宛"));
            EXPECT_EQ(letter.JyohoTeikyoSakiKbn->Text(), QStringLiteral("4"));
            // The problem text takes the top of the page at 35, so the rest moves down: the
            // content from 110 to 145, its button from 75 to 115 and the notes from 360 to 400.
            EXPECT_EQ(form.txtKangoNaiyo2->y(), 145);
            EXPECT_EQ(form.btnGetKangoNaiyo2->y(), 115);
            EXPECT_EQ(form.txtKangoMondai->y(), 35);
            EXPECT_EQ(form.txtIryoCareRyuiJiko->y(), 274);
            EXPECT_EQ(form.txtRyuijiko2->y(), 400);
            EXPECT_EQ(form.txtIryoCareRyuiJiko->ZXCaption(), QString::fromUtf8(c.institutionCaption));
            // A second switch in the same session moves the controls again, the content to 188 and
            // the notes to 440, and the care memo disappears.
            chooseAddressee(form, QStringLiteral("市町村宛"));
            EXPECT_EQ(form.txtKangoNaiyo2->y(), 188);
            EXPECT_EQ(form.txtRyuijiko2->y(), 440);
            form.pctrlJyoho->setCurrentWidget(form.tsKangoNaiyo2);
            EXPECT_FALSE(shown(form.txtIryoCareRyuiJiko, form));
            },
            c.layout);
    }
}

TEST_P(LetterScreenTest, ASaveClearsWhatTheAddresseesFormHasNoPlaceFor)
{
    // adlKept covers the six independence codes, the condition text and the visit count;
    // centreTextsKept covers the life rhythm and relations texts. The school keeps both groups,
    // the other two lose one each.
    const struct {
        const char* addressee;
        bool adlKept;
        bool centreTextsKept;
    } cases[] = {{"保健所長宛", false, true}, {"市町村宛", true, false}, {"学校宛", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addressee);
        host.run(QStringLiteral("delete from ") + kLetterTable);
        // The letter starts out addressed to an institution, so each case makes a real change of
        // addressee, and store() has filled every column that is checked.
        store("8", "4");
        withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo&) {
            chooseAddressee(form, QString::fromUtf8(c.addressee));
            // Reset first, so that a true value after the click can only come from this save.
            form.ZXIsSaveExec = false;
            form.btnSave2->click();
            EXPECT_TRUE(form.ZXIsSaveExec);
        });
        // Still one row: the save has to update the stored letter, not add another.
        EXPECT_EQ(count(kLetterTable), 1);
        const QString adl = c.adlKept ? QStringLiteral("2") : QString();
        for (const char* column : {"日生移動自立区分", "日生排泄自立区分", "日生着替自立区分", "日生食事自立区分", "日生入浴自立区分", "日生整容自立区分"})
            EXPECT_EQ(stored(column), adl) << column;
        EXPECT_EQ(stored("病状障害等状態"), c.adlKept ? QStringLiteral("歩行が不安定") : QString());
        EXPECT_EQ(stored("訪問回数"), c.adlKept ? QStringLiteral("9") : QString());
        // The days of visits stay for all three addressees, unlike the number of visits above,
        // which goes for the health centre.
        EXPECT_EQ(stored("訪問日数"), QStringLiteral("8"));
        EXPECT_EQ(stored("日生食生活リズム等"), c.centreTextsKept ? QStringLiteral("規則正しい") : QString());
        EXPECT_EQ(stored("日生作業対人関係等"), c.centreTextsKept ? QStringLiteral("良好") : QString());
    }
}

TEST_P(LetterScreenTest, ASaveFailingAtAnyStatementLeavesTheStoredLetterAsItWas)
{
    store("8", "1");
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo&) {
        form.pctrlJyoho->setCurrentWidget(form.tsKangoNaiyo2);
        // Makes sure that the stored text was loaded before it is changed, so the attempts start
        // from a known letter.
        EXPECT_EQ(form.txtKangoNaiyo2->Memo()->toPlainText(), QStringLiteral("元の看護内容"));
        int attempt = 0;
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            // The counter gives each attempt a new text, so there is something to save every time,
            // also after an earlier attempt failed.
            form.txtKangoNaiyo2->Memo()->setPlainText(QStringLiteral("変更後の看護内容 %1").arg(++attempt));
            // The flag is the attempt's result for expectAtomic(). Left over from an earlier
            // attempt it would report a success that did not happen.
            form.ZXIsSaveExec = false;
            form.btnSave2->click();
            return form.ZXIsSaveExec;
        });
        // At least two of the attempts must have failed, so that the check covers more than a
        // single point of the save.
        EXPECT_GE(failures, 2);
    });
    EXPECT_EQ(count(kLetterTable), 1);
    // In the end a save goes through. Only the start of the text is compared, because the number
    // behind it depends on how many attempts were needed.
    EXPECT_TRUE(stored("看護内容").startsWith(QStringLiteral("変更後の看護内容")));
}

TEST_P(LetterScreenTest, PrintPrintsAndPreviewPreviewsThroughTheLetterPrintForm)
{
    store("8", "1");
    std::vector<int> kinds;
    std::vector<QString> forms;
    // The hook notes the kind of run, the form's class and that the target is the letter, so the
    // test needs neither a printer nor a workbook.
    runtime->runtime().Printer().OnRun = [&](TZXPrinter&, int AKind, const QMetaObject* AForm, TZXData* ATarget) {
        EXPECT_NE(zx::zx_cast<TZLKangoJyohoteikyo>(ATarget), nullptr);
        kinds.push_back(AKind);
        forms.push_back(AForm != nullptr ? QString::fromLatin1(AForm->className()) : QString());
    };
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo&) {
        form.btnPrint->click();
        form.btnPreview2->click();
    });
    // The order matters as well: the print button is pressed first, then the preview button.
    EXPECT_EQ(kinds, (std::vector<int>{TZXPrinter::rkPrint, TZXPrinter::rkPreview}));
    EXPECT_EQ(forms, (std::vector<QString>{QStringLiteral("TfrmJyohoTeikyoDummyReport"),
                                           QStringLiteral("TfrmJyohoTeikyoDummyReport")}));
}

TEST_P(LetterScreenTest, TheReportsTextsAreAppendedOnYesAndNothingChangesOnNo)
{
    store("8", "1");
    TZLKangoKeikakusyo plan;
    keyOf(*plan.ZXOpenKey());
    // The same month as the letter's key; the import looks for the report of that month.
    plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
    plan.SyosikiKbn->SetText(QStringLiteral("1"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    plan.NinteiNo->SetNumber(-1);
    plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
    plan.ZLKangoHokokusyo->KangoRihaNaiyo->SetText(QStringLiteral("清拭と服薬確認"));
    plan.ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("安定"));
    plan.ZLKangoHokokusyo->TokkiJiko->SetText(QStringLiteral("転倒注意"));
    ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));

    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
        const QString original = QStringLiteral("元の看護内容");
        // Emptied so that the count of one below covers this click alone.
        host.messages().clear();
        // Queued before the click, because the question is asked and answered within it.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnGetKangoNaiyo2->click();
        EXPECT_EQ(letter.KangoNaiyo->Text(), original);
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("当該月の最新の訪問看護報告書から\r\n「看護・リハビリテーションの内容」を取込みますか？"));

        // Each Yes appends again, without a look at whether the text is already there: after two
        // rounds the report's text stands twice below the original, each time on a line of its
        // own.
        for (int i = 0; i < 2; ++i) {
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnGetKangoNaiyo2->click();
        }
        const QString twice = original + QStringLiteral("\r\n清拭と服薬確認\r\n清拭と服薬確認");
        EXPECT_EQ(letter.KangoNaiyo->Text(), twice);
        // The letter's breaks are CR LF and the memo's may differ, so both sides are brought to LF
        // before they are compared.
        EXPECT_EQ(form.txtKangoNaiyo2->InnerText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                  QString(twice).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(form.ZXChanged());

        // Both menu items write to the same notes text. The progress comes first and the remarks
        // second only because they are triggered in that order.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.memGetByojyoKeika2->trigger();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.memGetTokkiJiko2->trigger();
        EXPECT_EQ(letter.SonotaTokki->Text(), QStringLiteral("元の特記事項\r\n安定\r\n転倒注意"));
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("当該月の最新の訪問看護報告書から\r\n「特記すべき事項」を取込みますか？"));
    });
}

TEST_P(LetterScreenTest, TheReportsTextsFollowWhatIsBeingTyped)
{
    store("8", "1");
    TZLKangoKeikakusyo plan;
    keyOf(*plan.ZXOpenKey());
    plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
    plan.SyosikiKbn->SetText(QStringLiteral("1"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    plan.NinteiNo->SetNumber(-1);
    plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
    plan.ZLKangoHokokusyo->KangoRihaNaiyo->SetText(QStringLiteral("清拭と服薬確認"));
    plan.ZLKangoHokokusyo->TokkiJiko->SetText(QStringLiteral("転倒注意"));
    ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));

    // The stored letter has layout 8 in both rounds; the layout handed to withScreen() decides
    // which controls are used. Neither round saves, so the second starts from the same stored row.
    for (const char* layout : {"5", "8"}) {
        SCOPED_TRACE(layout);
        withScreen(
            smExisting, {},
            [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
                // Compared as a QByteArray because == on two char pointers would compare
                // addresses, not texts.
                const bool later = QByteArray(layout) == "8";
                TZXMemoEdit* content = later ? form.txtKangoNaiyo2 : form.txtKangoNaiyo;
                TZXMemoEdit* notes = later ? form.txtRyuijiko2 : form.txtRyuijiko;
                // Typed but not yet saved: the report's text comes after it, and it stays.
                content->Memo()->setPlainText(QStringLiteral("入力中の看護内容"));
                notes->Memo()->setPlainText(QStringLiteral("入力中の特記事項"));
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                (later ? form.btnGetKangoNaiyo2 : form.btnGetKangoNaiyo)->click();
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                (later ? form.memGetTokkiJiko2 : form.memGetTokkiJiko)->trigger();
                // The typed text was never saved to the letter by the test, so finding it here
                // shows that the import takes over the memo's content before it appends.
                EXPECT_EQ(letter.KangoNaiyo->Text(), QStringLiteral("入力中の看護内容\r\n清拭と服薬確認"));
                EXPECT_EQ(letter.SonotaTokki->Text(), QStringLiteral("入力中の特記事項\r\n転倒注意"));
                // The same text with LF, since QPlainTextEdit gives its lines back with that
                // break, while the letter holds CR LF.
                EXPECT_EQ(content->Memo()->toPlainText(), QStringLiteral("入力中の看護内容\n清拭と服薬確認"));
                EXPECT_EQ(notes->Memo()->toPlainText(), QStringLiteral("入力中の特記事項\n転倒注意"));
            },
            layout);
    }
}

TEST_P(LetterScreenTest, WithoutAReportOfTheMonthNothingIsImported)
{
    store("8", "1");
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
        // With a Yes waiting, the missing report is what prevents the import, not a refusal. The
        // form must not count as changed either.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnGetKangoNaiyo2->click();
        EXPECT_EQ(letter.KangoNaiyo->Text(), QStringLiteral("元の看護内容"));
        EXPECT_FALSE(form.ZXChanged());
    });
}

TEST_P(LetterScreenTest, WithoutItsModuleTheDiseasePickerChangesNothing)
{
    store("8", "1");
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
        // Setting the memo does not reach the letter by itself. It is saved there first, so that
        // the check at the end has a value that could have been lost.
        form.txtSyusyobyo->Memo()->setPlainText(QStringLiteral("高血圧"));
        form.txtSyusyobyo->ZXSaveToClass();
        host.messages().clear();
        form.btnByomei->click();
        // The click has to pass silently: no question about overwriting and no message about the
        // absent module.
        EXPECT_TRUE(host.messages().messages().empty());
        EXPECT_EQ(letter.Syusyobyo->Text(), QStringLiteral("高血圧"));
    });
}

TEST_P(LetterScreenTest, TheDiseasePickerTakesTheNameChosenInItsModuleAsTheUserAnswers)
{
    store("8", "1");
    // Points the host at the folder with the test's picker module, which the test before this one
    // does without.
    host.context().stProgramDir = QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR);
    struct Case {
        ui::MessageAnswer overwrite;
        const char* shown;
    };
    // The name chosen is 肺炎 and 高血圧 is already entered. Yes replaces it; No keeps it and adds the
    // new one after the separator "、".
    const Case cases[] = {{ui::MessageAnswer::Yes, "肺炎"}, {ui::MessageAnswer::No, "高血圧、肺炎"}};
    for (const Case& c : cases) {
        withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
            // Only typed, not saved to the letter, so the picker has to take over the memo's text
            // before it can ask about it or add to it.
            form.txtSyusyobyo->Memo()->setPlainText(QStringLiteral("高血圧"));
            QString call;
            // Queued inside the outer action for the picker's own dialog, which opens during the
            // click on btnByomei. It fills in a name and confirms it.
            modal.queueAction([&](ui::Form& shown) {
                call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
                shown.findChild<QLineEdit*>(QStringLiteral("edtAnswer"))->setText(QStringLiteral("肺炎"));
                shown.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            });
            host.messages().clear();
            host.messages().queueAnswer(c.overwrite);
            form.btnByomei->click();
            EXPECT_TRUE(call.startsWith(QStringLiteral("form1 "))) << call.toStdString();
            // One question is asked, because a disease was already entered when the name came
            // back.
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("既に設定された病名を上書きしますか？"));
            EXPECT_EQ(letter.Syusyobyo->Text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(form.txtSyusyobyo->Memo()->toPlainText(), QString::fromUtf8(c.shown));
            EXPECT_TRUE(form.ZXChanged());
        });
    }
}

// Stores an instruction document of the recipient's project with those diseases.
void LetterScreenTest::storeInstruction(int AEventID, int AKind, TDateTime AFrom, TDateTime ATo, const QStringList& ADiseases,
                                        const QString& AInstitution)
{
    // The event number tells the documents apart, so one test can store several for the same
    // recipient. The save runs in its own transaction and is complete when this returns.
    TZLHKSijisyo document;
    eventKeyOf(*document.ZXOpenKey(), AEventID);
    planstest::fillInstruction(document, AKind, AFrom, ATo, ADiseases, AInstitution);
    ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
}

TEST_P(LetterScreenTest, TheMainDiseaseComesFromTheInstructionThatHoldsTheMonth)
{
    const struct {
        const char* name;
        bool overlapping;
        bool olderEmpty;
        bool onlySpecial;
        const char* expected;
    } cases[] = {
        {"the overlapping one, empty names left out", true, false, false, "肺炎、心不全、褥瘡"},
        {"none overlapping: the newest", false, false, false, "骨折"},
        {"an overlapping one without diseases empties it", true, true, false, ""},
        {"special instructions only: nothing changes", false, false, true, "元の病名"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The letters, the event records and the instruction documents are all emptied, so that
        // event numbers 1 and 2 can be used again and no earlier instruction is found.
        host.run(QStringLiteral("delete from ") + kLetterTable);
        host.run(QStringLiteral("delete from GROUPWARE.REイベント記録"));
        host.run(QStringLiteral("delete from BASIC.HK訪問看護指示書"));
        store("8", "1");
        if (c.onlySpecial) {
            // Both special instructions touch February 2026, one from the 1st to the 14th and the
            // other until the 2nd. They are left out because of their kind, not their dates.
            storeInstruction(1, skHKTokuSijisyo, ymd(2026, 2, 1), ymd(2026, 2, 14), {});
            storeInstruction(2, skHKTokuSijisyoSeisin, ymd(2026, 1, 20), ymd(2026, 2, 2), {});
        } else {
            // Newest first: one after the month, then one holding it.
            storeInstruction(1, skHKSijisyo, ymd(2026, 4, 1), ymd(2026, 9, 30), {QStringLiteral("骨折")});
            // From January to June 2026 it holds February. From June to December 2025 it is over
            // by then, and as the other one starts in April, neither holds the month and the
            // newest, 骨折, is taken. The blank second name must not leave a double separator in the
            // joined text.
            storeInstruction(2, skHKSijisyo, c.overlapping ? ymd(2026, 1, 1) : ymd(2025, 6, 1),
                             c.overlapping ? ymd(2026, 6, 30) : ymd(2025, 12, 31),
                             c.olderEmpty ? QStringList{}
                                          : QStringList{QStringLiteral("肺炎"), QString(), QStringLiteral("心不全"),
                                                        QStringLiteral("褥瘡")});
        }
        withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
            // A known text to start from. It has to survive the No, and also the Yes when there
            // are only special instructions.
            form.txtSyusyobyo->Memo()->setPlainText(QStringLiteral("元の病名"));
            form.txtSyusyobyo->ZXSaveToClass();
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::No);
            form.btnTorikomiSyobyo->click();
            EXPECT_EQ(letter.Syusyobyo->Text(), QStringLiteral("元の病名"));
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
                QStringLiteral("異動情報または訪問看護指示書から主傷病名の情報を取り込みますか？\r\n\r\n")));
            // Asked again in the same session. In the third case the text must become empty: the
            // instruction holding the month wins even without diseases, and the newer one with 骨折
            // is not used in its place.
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnTorikomiSyobyo->click();
            EXPECT_EQ(letter.Syusyobyo->Text(), QString::fromUtf8(c.expected));
            EXPECT_EQ(form.txtSyusyobyo->InnerText(), QString::fromUtf8(c.expected));
        });
    }
}

TEST_P(LetterScreenTest, ANewLetterTakesItsMainDiseaseWithoutAQuestion)
{
    storeInstruction(1, skHKSijisyo, ymd(2026, 1, 1), ymd(2026, 6, 30), {QStringLiteral("肺炎")});
    // Emptied before the screen opens, since the check after it is about questions asked while
    // opening.
    host.messages().clear();
    withScreen(1, {QStringLiteral("8")}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
        // Nothing is clicked: the disease is in the letter and in its control as soon as the form
        // is up. A new letter has no earlier text that could be overwritten.
        EXPECT_EQ(letter.Syusyobyo->Text(), QStringLiteral("肺炎"));
        EXPECT_EQ(form.txtSyusyobyo->InnerText(), QStringLiteral("肺炎"));
    });
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(LetterScreenTest, ThePhysicianComesFromTheMonthsInstructionThatNamesAnInstitution)
{
    for (const char* row :
         {"insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 1, '北病院', 'ｷﾀ')",
          "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 2, '南病院', 'ﾐﾅﾐ')",
          "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 1, '内科')",
          "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
          "values ('病院', 1, 1, 1, '佐藤', '一郎', 'ｻﾄｳ')"})
        host.run(QString::fromUtf8(row));
    // Institution 0 stands for none. The second case expects the newest instruction to be used as
    // it is, which leaves the physician's institution empty.
    const struct {
        const char* name;
        bool olderHoldsTheMonth;
        int institution;
        const char* shown;
    } cases[] = {{"the older one holds the month and names an institution", true, 1, "北病院"},
                 {"none qualifies: the newest, even without institution", false, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from ") + kLetterTable);
        host.run(QStringLiteral("delete from GROUPWARE.REイベント記録"));
        host.run(QStringLiteral("delete from BASIC.HK訪問看護指示書"));
        store("8", "1");
        // The newest holds the month but names no institution.
        storeInstruction(1, skHKSijisyo, ymd(2026, 2, 1), ymd(2026, 7, 31), {}, QString());
        // The older one names institution 1. Its dates, January to June of 2026 or of 2025, decide
        // whether it holds February 2026 and is preferred to the newer one.
        storeInstruction(2, skHKSijisyo, c.olderHoldsTheMonth ? ymd(2026, 1, 1) : ymd(2025, 1, 1),
                         c.olderHoldsTheMonth ? ymd(2026, 6, 30) : ymd(2025, 6, 30), {}, QStringLiteral("1"));
        // Gives the letter an institution beforehand, so that the empty result shows that the
        // import cleared it and not merely that nothing happened.
        if (!c.olderHoldsTheMonth)
            host.run(QStringLiteral("update ") + kLetterTable + QStringLiteral(" set 医療機関ＣＤ = 2"));
        withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnTorikomi->click();
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
                QStringLiteral("異動情報または訪問看護指示書から主治医の情報を取り込みますか？\r\n\r\n")));
            // A null number is counted as 0 to match the table of cases.
            EXPECT_EQ(letter.IryouKikanCD->IsNull() ? 0 : letter.IryouKikanCD->Number(), c.institution);
            EXPECT_EQ(form.cboIryoKikan->GetSelText(), QString::fromUtf8(c.shown));
            if (c.institution != 0) {
                EXPECT_EQ(letter.SyujiiCD->Number(), 1);
                EXPECT_EQ(letter.SinryoKamokuCD->Number(), 1);
                // Only the start is compared, because the list shows the department after the
                // physician's name.
                EXPECT_TRUE(form.cboSyujii->GetSelText().startsWith(QStringLiteral("佐藤")));
            }
            EXPECT_TRUE(form.ZXChanged());
        });
    }
}

TEST_P(LetterScreenTest, WithoutInstructionsThePhysicianAndDiseasesComeFromTheProjectsMovementTask)
{
    // No instruction; a visit start under two tasks of the project: task 3 (institution
    // 40, the newer event) and task 4 (institution 50), the project's movement task.
    for (const auto& [eventID, task, kikan, disease] :
         {std::tuple{10, 3, 40, "他業務の病名"}, std::tuple{9, 4, 50, "心不全"}}) {
        // Department and physician are numbered from the institution, 41 and 42 for 40, 51 and 52
        // for 50, so the result shows whether all three came from the same event.
        TZLIdoHomonInfo start;
        eventKeyOf(*start.ZXOpenKey(), eventID, kRecipient, task);
        start.GyomuKbnID()->SetNumber(ikHomonKaisi);
        start.IdoDate->SetDate(ymd(2024, 4, 1));
        start.IdoHomonJyokyo->SvcKikanID->SetNumber(500);
        start.IdoSyujiiInfo->IryoKikanID->SetNumber(kikan);
        start.IdoSyujiiInfo->SinryoKamokuID->SetNumber(kikan + 1);
        start.IdoSyujiiInfo->SyujiiID->SetNumber(kikan + 2);
        start.IdoRiyoSyusyobyo->Syobyo1->SetText(QString::fromUtf8(disease));
        ASSERT_TRUE(inTransaction([&] { return start.SaveToDB(); }));
    }
    TTessivaneAppEx menu;
    auto* group = zx::zx_cast<TZXUnyoGroup>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
    project->UnyoProjectID()->SetNumber(2);
    // Only task 4 carries UID_IDOIRYO. The choice has to go by that, since event 10 of task 3
    // would win if the newest were taken.
    for (const auto& [id, uid] : {std::pair{3, ""}, std::pair{4, "UID_IDOIRYO"}}) {
        auto* task = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->ZXAdd());
        task->UnyoGyomuID()->SetNumber(id);
        task->UnyoGyomuUID()->SetText(QString::fromUtf8(uid));
    }
    // The menu is a local object. The host's own pointer is put back after the two calls so that
    // the context does not keep the address of something that is gone.
    TTessivaneAppEx* const previous = host.context().clMenu;
    host.context().clMenu = &menu;
    TZLKangoJyohoteikyo letter;
    keyOf(*letter.ZXOpenKey());
    letter.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
    // Called directly, without the form: both functions work on the letter and the host's context
    // alone. The visit start of April 2024 lies before the letter's month, May.
    EXPECT_TRUE(fImportJyohoteikyoSyujii(letter));
    EXPECT_TRUE(fImportJyohoteikyoSyusyobyo(letter));
    host.context().clMenu = previous;
    EXPECT_EQ(QStringList({letter.IryouKikanCD->Text(), letter.SinryoKamokuCD->Text(), letter.SyujiiCD->Text()})
                  .join(QLatin1Char(',')),
              QStringLiteral("50,51,52"));
    EXPECT_EQ(letter.Syusyobyo->Text(), QStringLiteral("心不全"));
}

TEST_P(LetterScreenTest, APhysicianIsListedWithTheDepartmentOfTheChosenInstitution)
{
    for (const char* row :
         {"insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 2, '南医院', 'ﾐﾅﾐ')",
          "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 2, 1, '小児科')",
          "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
          "values ('病院', 2, 1, 5, '田中', '三郎', 'ﾀﾅｶ')"})
        host.run(QString::fromUtf8(row));
    store("8", "1");
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
        QComboBox* combo = form.cboIryoKikan->GetComboBox();
        const int index = combo->findText(QStringLiteral("南医院"));
        ASSERT_GE(index, 0);
        combo->setCurrentIndex(index);
        // As in chooseAddressee(), the signal is sent by hand because setCurrentIndex() does not
        // emit it.
        emit combo->activated(index);
        ASSERT_EQ(form.cboSyujii->ItemCount(), 2);
        EXPECT_EQ(form.cboSyujii->GetSelText(), QStringLiteral("田中 三郎  【小児科】"));
        // The physician was not chosen here: picking the institution selects its physician, number
        // 5, and writes the number to the letter.
        EXPECT_EQ(letter.SyujiiCD->Number(), 5);
    });
}

TEST_P(LetterScreenTest, TheCareNeedCaptionSetsTheCertificationValidInTheMonth)
{
    host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ) "
                            "values ('0000000042', to_date('2025/03/20', 'yyyy/mm/dd'), 1)"));
    // The periods follow each other without a gap, the first until 2025/03/31 and the second from
    // 2025/04/01 to 2027/03/31, so only number 2 is valid at the end of February 2026.
    for (const auto& [seq, from, to] : {std::tuple{1, "2024/04/01", "2025/03/31"}, std::tuple{2, "2025/04/01", "2027/03/31"}})
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 申請種別ＣＤ, "
                                "二次要介護区分ＣＤ, 有効期間開始, 有効期間終了) values ('0000000042', %1, "
                                "to_date('2025/03/20', 'yyyy/mm/dd'), 1, 4, to_date('%2', 'yyyy/mm/dd'), "
                                "to_date('%3', 'yyyy/mm/dd'))")
                     .arg(seq)
                     .arg(QLatin1String(from), QLatin1String(to)));
    store("8", "1");
    withScreen(smExisting, {}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo& letter) {
        // One item for no certification, at index 0, and one for each of the two rows. Index and
        // certification number are therefore the same in this test, except that -1 is at index 0.
        ASSERT_EQ(form.cbYokaigoJyoho->ItemCount(), 3);
        EXPECT_EQ(form.cbYokaigoJyoho->ItemIndex(), 0);
        EXPECT_TRUE(form.cbYokaigoJyoho->ItemText(2).startsWith(QStringLiteral(" 2回目 ")));
        EXPECT_TRUE(form.cbYokaigoJyoho->ItemText(2).endsWith(QStringLiteral("申請中")));
        const auto clickCaption = [&form] {
            // The release is sent straight to the label, which reacts to it without a press before
            // it.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(form.cbYokaigoJyoho->CaptionLabel(), &release);
        };
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        clickCaption();
        // After No the letter still has the -1 that store() gave it.
        EXPECT_EQ(letter.NinteiNo->Number(), -1);
        ASSERT_EQ(host.messages().messages().size(), 1u);
        // February 2026 in the Japanese calendar: 2026 is year 8 of the Reiwa era.
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("令和8年2月末時点に有効な要介護認定情報を設定しますか？"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        clickCaption();
        EXPECT_EQ(letter.NinteiNo->Number(), 2);
        EXPECT_EQ(form.cbYokaigoJyoho->ItemIndex(), 2);
        EXPECT_TRUE(form.ZXChanged());
    });
}

// Also covers the test below it: the parameters are applied to the whole suite when the tests are
// registered, wherever in the file they are defined.
INSTANTIATE_TEST_SUITE_P(Engines, LetterScreenTest, db::testing::testEngines(), db::testing::engineTestName);


// A new letter of each layout, to each addressee the layout offers, every page of it: no
// caption cut, no controls over each other or outside the window, a title naming it.
TEST_P(LetterScreenTest, EachLayoutAndAddresseeIsLaidOutWhole)
{
    // What the screen shows on purpose: the two imports from the report stand each beside
    // the text it fills, the nursing content's and the notes'.
    constexpr const char* kBeside = "each import stands beside the text it fills";
    // Each entry lets one pair of buttons share a caption and nothing else. Another finding on the
    // same buttons, or the same finding on others, is still reported.
    const std::vector<layoutcheck::Allowed> allowed = {
        {"TfrmJyohoTeikyo", "btnGetKangoNaiyo", layoutcheck::FindingKind::SameCaption, kBeside, "btnGetTokkiJiko"},
        {"TfrmJyohoTeikyo", "btnGetKangoNaiyo2", layoutcheck::FindingKind::SameCaption, kBeside, "btnGetTokkiJiko2"}};
    const auto expectWhole = [&](QWidget& AWindow, const QString& AWhat) {
        // All findings are joined into one message with layout and addressee in front, so a
        // failure shows everything wrong with that state of the window at once.
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow, allowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    for (const char* layout : {"", "5", "6", "8"}) {
        SCOPED_TRACE(layout);
        withScreen(1, {QString::fromUtf8(layout)}, [&](TfrmJyohoTeikyo& form, TZLKangoJyohoteikyo&) {
            // The addressees are taken from the combo itself, so an addressee added to a layout is
            // checked without a change here. items() returns a list of its own, which choosing an
            // addressee does not disturb.
            for (const QString& addressee : items(*form.cboTeikyoSakiKbn)) {
                chooseAddressee(form, addressee);
                expectWhole(form, QString::fromUtf8(layout) + QLatin1Char(' ') + addressee);
            }
        });
    }
}

} // namespace
