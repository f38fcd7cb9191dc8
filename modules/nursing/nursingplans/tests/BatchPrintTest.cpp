// Printing the ticked recipients' latest documents of the month in one run, each into a
// PDF file through our renderer and read back with pdftotext: rows without the document
// left out, and the warning when none is left.

#include "modules/nursing/nursingplans/BatchPrint.h"

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/office/tests/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;
using namespace nursingplans;

// Three recipients are stored with a plan each for April 2024, and beside them SetUp builds list
// rows in memory that carry the numbers and flags of the stored documents. print() hands chosen
// rows to pBatchPrint, which writes into a new folder per call, and returns the text of each
// recipient's PDF; the tests compare it with what SetUp stored. The index ties everything
// together: recipient i has the row ticked[i] and texts ending in i + 1, so index 1 is the one
// with a letter and without a report.
const QStringList kRecipients{QStringLiteral("0000000042"), QStringLiteral("0000000043"), QStringLiteral("0000000044")};

class BatchPrintTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before the database is used.
        if (IsSkipped())
            return;
        screen.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
        keyOf(screen);
        for (int i = 0; i < kRecipients.size(); ++i) {
            const QString& id = kRecipients[i];
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '利用者', '%2号')")
                         .arg(id)
                         .arg(i + 1));
            // Every recipient has a plan; the second has no report but a letter.
            TZLKangoKeikakusyo plan;
            keyOf(*plan.ZXOpenKey(), id);
            plan.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 4, 1));
            plan.SyosikiKbn->SetText(QStringLiteral("2"));
            plan.YosikiKbn->SetText(QStringLiteral("8"));
            plan.RihaMokuhyo->SetText(QStringLiteral("目標%1号").arg(i + 1));
            // False for index 1 alone. The course text below is stored for that recipient too, so
            // it is the flag and not an empty text that marks the report as absent.
            plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(i != 1);
            plan.ZLKangoHokokusyo->ByojyoKeika->SetText(QStringLiteral("経過%1号").arg(i + 1));
            ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
            // Each row lives on the heap, so the pointers kept in ticked stay valid when the
            // vector grows.
            auto& row = *rows.emplace_back(std::make_unique<TZLKangoMonitor>());
            keyOf(*row.ZXOpenKey(), id);
            // The rows are not read from the database: this number is set by hand to that of the
            // plan just saved, the recipient's first.
            row.KeikakuSakuseiRirekiNO->SetNumber(1);
            row.HoukokuSakuseiUmu->SetValue(i != 1);
            if (i == 1) {
                TZLKangoJyohoteikyo letter;
                keyOf(*letter.ZXOpenKey(), id);
                letter.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 4, 1));
                letter.JyohoTeikyoSakiKbn->SetText(QStringLiteral("2"));
                letter.JyohoTeikyoSakiName->SetText(QStringLiteral("中央保健所"));
                letter.SyosikiKbn->SetText(QStringLiteral("8"));
                ASSERT_TRUE(inTransaction([&] { return letter.SaveToDB(); }));
                // The other two rows keep an unset letter number, which is why the letter runs
                // leave them out.
                row.JyohoTeikyoSakuseiRirekiNO->SetNumber(1);
            }
            ticked.push_back(&row);
        }
    }

    // Prints in the mode into one PDF per recipient; the text of each recipient's PDF,
    // empty where none was written.
    std::map<QString, QString> print(BatchPrintMode mode, int expected, const std::vector<const TZLKangoMonitor*>& which)
    {
        // A folder of its own for each call, so that a PDF of an earlier mode cannot be taken for
        // one of this run.
        QTemporaryDir& folder = folders.emplace_back();
        BatchPrintSetting setting;
        setting.ScreenKey = &screen;
        setting.TemplateFolder = QStringLiteral(PLAN_TEMPLATE_DIR);
        setting.Context = &host.context();
        setting.PrintFile = [&](const TZLKangoMonitor& row) {
            return QDir(folder.path()).filePath(row.ZXOpenKey()->ZXRiyosyaID()->Text() + QStringLiteral(".pdf"));
        };
        EXPECT_EQ(pBatchPrint(mode, which, setting), expected);
        std::map<QString, QString> texts;
        for (const QString& id : kRecipients) {
            const QString pdf = QDir(folder.path()).filePath(id + QStringLiteral(".pdf"));
            // Compatibility normalisation turns variant forms in the extracted text, such as a
            // full-width １, into the plain characters the tests search for.
            texts[id] = QFile::exists(pdf) ? office::testing::pdfText(pdf).normalized(QString::NormalizationForm_KC) : QString();
        }
        return texts;
    }

    TZXOpenKey screen;
    std::vector<std::unique_ptr<TZLKangoMonitor>> rows;
    std::vector<const TZLKangoMonitor*> ticked;
    // Keeps the folders until the test ends; each deletes its files when it is destroyed.
    std::vector<QTemporaryDir> folders;
};

TEST_P(BatchPrintTest, ReportsArePrintedForTheRecipientsWhosePlansHaveOne)
{
    const auto texts = print(BatchPrintMode::Report, 2, ticked);
    EXPECT_TRUE(texts.at(kRecipients[0]).contains(QStringLiteral("経過1号"))) << texts.at(kRecipients[0]).toStdString();
    EXPECT_TRUE(texts.at(kRecipients[1]).isEmpty());
    EXPECT_TRUE(texts.at(kRecipients[2]).contains(QStringLiteral("経過3号")));
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(BatchPrintTest, PlansWithAndWithoutConsentAndLettersArePrinted)
{
    const auto plans = print(BatchPrintMode::Plan, 3, ticked);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(plans.at(kRecipients[i]).contains(QStringLiteral("目標%1号").arg(i + 1))) << i;
        // The same plans without the consent section: this phrase is what tells the two plan modes
        // apart.
        EXPECT_FALSE(plans.at(kRecipients[i]).contains(QStringLiteral("同意しました")));
    }
    const auto consent = print(BatchPrintMode::PlanWithConsent, 3, ticked);
    EXPECT_TRUE(consent.at(kRecipients[2]).contains(QStringLiteral("同意しました")));
    const auto letters = print(BatchPrintMode::Letter, 1, ticked);
    EXPECT_TRUE(letters.at(kRecipients[0]).isEmpty());
    EXPECT_TRUE(letters.at(kRecipients[1]).contains(QStringLiteral("中央保健所"))) << letters.at(kRecipients[1]).toStdString();
}

// The consent line's date starts with the era the settings name, as in the single print;
// a plan without its consent section has no such line.
TEST_P(BatchPrintTest, ThePlansConsentLineStartsWithTheEraTheSettingsName)
{
    // The stored dates are of 2024, so neither of these past eras can come from them; finding one
    // shows that the setting was used.
    for (const char* era : {"明治", "大正"}) {
        SCOPED_TRACE(era);
        TZXKankyoSet settings;
        settings.PrintDouiGengo->SetText(QString::fromUtf8(era));
        host.context().clKankyoSet = &settings;
        const auto consent = print(BatchPrintMode::PlanWithConsent, 3, ticked);
        const auto plain = print(BatchPrintMode::Plan, 3, ticked);
        // The context holds a pointer to this turn's local settings, so it is taken back before
        // they go out of scope.
        host.context().clKankyoSet = nullptr;
        for (const QString& id : kRecipients) {
            EXPECT_TRUE(consent.at(id).contains(QString::fromUtf8(era))) << consent.at(id).toStdString();
            EXPECT_FALSE(plain.at(id).contains(QString::fromUtf8(era))) << plain.at(id).toStdString();
        }
    }
}

TEST_P(BatchPrintTest, NothingLeftToPrintIsToldAndPrintsNothing)
{
    // Index 1, the one recipient with a letter, is left out, so no ticked row has a document of
    // this mode.
    const auto texts = print(BatchPrintMode::Letter, 0, {ticked[0], ticked[2]});
    for (const auto& [id, text] : texts)
        EXPECT_TRUE(text.isEmpty()) << id.toStdString();
    // Exactly one message for the whole run, not one per recipient; it must exist before
    // lastMessage is read.
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("印刷するデータがありません"));
}

INSTANTIATE_TEST_SUITE_P(Engines, BatchPrintTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
