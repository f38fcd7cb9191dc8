// The claim output settings and their dialog, driven as a person would, offscreen: what the
// dialog shows for stored settings and the transmission software's registered folder, the
// folders chosen with the folder picker, what "設定" stores (and the internet question), and
// what the runs read from the stored keys.

#include "modules/claims/claimissue/ClaimOutputSettings.h"
#include "modules/claims/claimissue/RKD00396.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/os/IniFile.h"
#include "platform/os/RegistryStore.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QTest>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using claimissue::TClaimOutputSettings;
using ui::MessageAnswer;

const QString kSoftwareKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Kaigo_D.exe");

class SettingsDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(root.isValid()); }

    QString iniPath() const { return root.filePath(QStringLiteral("ZXsystem.ini")); }
    os::IniFile ini() const { return os::IniFile(iniPath()); }
    std::unique_ptr<TClaimOutputSettings> settings() { return std::make_unique<TClaimOutputSettings>(ini(), registry); }

    void store(const std::map<QString, QString>& values)
    {
        for (const auto& [key, value] : values)
            ASSERT_TRUE(ini().setValue(QStringLiteral("RECEIPT"), key, value));
    }
    void registerSoftware(const QString& folder)
    {
        ASSERT_TRUE(registry.setText(os::RegistryRoot::LocalMachine, kSoftwareKey, QStringLiteral("Path"), folder));
    }
    std::optional<QString> stored(const QString& key) const { return ini().find(QStringLiteral("RECEIPT"), key); }

    // What the dialog shows once opened.
    struct Shown {
        QString medium;  // the chosen radio's caption
        QString isdn, internet, fd;
        QString kbn1, kbn2, compress;
        bool operator==(const Shown&) const = default;
    };
    static Shown shownBy(TfrmKankySet& dialog)
    {
        Shown shown;
        for (TZXRadioButton* radio : {dialog.DnsRBtn, dialog.InternetRBtn, dialog.FdRBtn, dialog.MoRBtn}) {
            if (radio->isChecked())
                shown.medium = radio->text();
        }
        shown.isdn = dialog.DnsDirEdit->text();
        shown.internet = dialog.InternetDirEdit->text();
        shown.fd = dialog.FdDriveEdit->text();
        const auto item = [](TZXRadioGroup* group) {
            return group->ItemIndex() < 0 ? QString() : group->Items().at(group->ItemIndex());
        };
        shown.kbn1 = item(dialog.KbnRG1);
        shown.kbn2 = item(dialog.KbnRG2);
        shown.compress = item(dialog.ragDensoCompress);
        return shown;
    }

    // Opens the dialog on the settings and lets the action act in place of the person.
    int open(TfrmKankySet& dialog, const std::function<void(TfrmKankySet&)>& action)
    {
        dialog.SetSettings(settings());
        modal.queueAction([&](ui::Form&) { action(dialog); });
        return dialog.showModal();
    }

    QTemporaryDir root;
    os::RegistryStore registry{root.filePath(QStringLiteral("registry.json"))};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_F(SettingsDialogTest, ShowsTheStoredSettingsAndTheRegisteredSoftwaresFolder)
{
    struct Case {
        const char* name;
        std::map<QString, QString> values;
        QString software;  // the registered folder; empty: not installed
        Shown shown;
    };
    const QString isdn = QStringLiteral("伝送(ISDN回線)");
    const QString internet = QStringLiteral("伝送(ｲﾝﾀｰﾈｯﾄ回線)");
    const QString fd = QStringLiteral("FD または CD-R");
    const QString apart = QStringLiteral("分けて出力");
    const QString one = QStringLiteral("１枚に出力");
    const QString pack = QStringLiteral("圧縮する");
    const QString plain = QStringLiteral("圧縮しない");
    const Case cases[] = {
        {"nothing stored, no software", {}, {},
         {fd, QStringLiteral("/DataSend/"), QStringLiteral("/DataSend/"), {}, one, apart, pack}},
        {"DENSO empty and the software registered", {{QStringLiteral("DENSO"), QString()}}, QStringLiteral(" /opt/kaigo "),
         {isdn, QStringLiteral("/opt/kaigo/DataSend/"), QStringLiteral("/opt/kaigo/DataSend/"), {}, one, apart, pack}},
        {"stored folders and flags",
         {{QStringLiteral("BAITAI"), QStringLiteral("7")}, {QStringLiteral("DENSO"), QStringLiteral("/srv/isdn/")},
          {QStringLiteral("DENSO_INTERNET"), QStringLiteral("/srv/net/")}, {QStringLiteral("FD"), QStringLiteral("/media/fd/")},
          {QStringLiteral("BAITAIKBN1"), QStringLiteral("0")}, {QStringLiteral("BAITAIKBN2"), QStringLiteral("1")},
          {QStringLiteral("DENSO_COMPRESS"), QStringLiteral("1")}},
         {},
         {internet, QStringLiteral("/srv/isdn/"), QStringLiteral("/srv/net/"), QStringLiteral("/media/fd/"), apart, one, plain}},
        {"a stored MO medium shows as ISDN once a transmission folder is known; odd flags read as 0",
         {{QStringLiteral("BAITAI"), QStringLiteral("3")}, {QStringLiteral("DENSO"), QStringLiteral("/srv/isdn/")},
          {QStringLiteral("BAITAIKBN1"), QStringLiteral("x")}, {QStringLiteral("BAITAIKBN2"), QStringLiteral("2")}},
         {},
         {isdn, QStringLiteral("/srv/isdn/"), QStringLiteral("/DataSend/"), {}, apart, apart, pack}},
        {"a stored MO medium without any transmission folder shows as FD", {{QStringLiteral("BAITAI"), QStringLiteral("3")}}, {},
         {fd, QStringLiteral("/DataSend/"), QStringLiteral("/DataSend/"), {}, one, apart, pack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        registry.deleteKey(os::RegistryRoot::LocalMachine, kSoftwareKey);
        store(c.values);
        if (!c.software.isEmpty())
            registerSoftware(c.software);
        TfrmKankySet dialog;
        Shown shown;
        EXPECT_EQ(open(dialog, [&](TfrmKankySet& d) {
                      shown = shownBy(d);
                      d.bib_2->click();
                  }),
                  2);
        EXPECT_EQ(shown.medium, c.shown.medium);
        EXPECT_EQ(shown.isdn, c.shown.isdn);
        EXPECT_EQ(shown.internet, c.shown.internet);
        EXPECT_EQ(shown.fd, c.shown.fd);
        EXPECT_EQ(shown.kbn1, c.shown.kbn1);
        EXPECT_EQ(shown.kbn2, c.shown.kbn2);
        EXPECT_EQ(shown.compress, c.shown.compress);
        EXPECT_FALSE(dialog.MoRBtn->isVisible());
    }
}

TEST_F(SettingsDialogTest, AFolderChosenWithThePickerIsStoredWithTheMediumAndFlags)
{
    store({{QStringLiteral("BAITAI"), QStringLiteral("3")}, {QStringLiteral("MO"), QStringLiteral("E")}});
    TfrmKankySet dialog;
    QStringList startedAt;
    dialog.SetFolderChooser([&](QWidget*, const QString& start, QString& chosen) {
        startedAt << start;
        chosen = root.filePath(QStringLiteral("medium"));
        return true;
    });
    bool bold = false;
    EXPECT_EQ(open(dialog, [&](TfrmKankySet& d) {
                  d.DnsRBtn->setChecked(true);
                  d.bibFPath->click();
                  bold = d.FdRBtn->font().bold() && d.FdRBtn->font().underline() && !d.DnsRBtn->font().bold();
                  d.KbnRG1->SetItemIndex(0);
                  d.KbnRG2->SetItemIndex(1);
                  QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/claimissue")));
                  EXPECT_TRUE(ui::grabToPng(d, tessivane::testing::scratchPath(QStringLiteral("shots/claimissue/settings.png"))));
                  d.bib_1->click();
              }),
              1);
    EXPECT_EQ(startedAt, QStringList{QString()}) << "the picker starts at the field's folder";
    EXPECT_TRUE(bold) << "the chosen medium is marked";
    EXPECT_TRUE(messages.messages().empty());
    const std::map<QString, QString> expected{
        {QStringLiteral("BAITAI"), QStringLiteral("2")},
        {QStringLiteral("DENSO"), QStringLiteral("/DataSend/")},
        {QStringLiteral("DENSO_INTERNET"), QStringLiteral("/DataSend/")},
        {QStringLiteral("FD"), root.filePath(QStringLiteral("medium")) + QLatin1Char('/')},
        {QStringLiteral("MO"), QStringLiteral("E")},
        {QStringLiteral("BAITAIKBN1"), QStringLiteral("0")},
        {QStringLiteral("BAITAIKBN2"), QStringLiteral("1")},
        {QStringLiteral("DENSO_COMPRESS"), QStringLiteral("0")},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(stored(key), std::optional<QString>(value)) << key.toStdString();
}

TEST_F(SettingsDialogTest, SavingAgainAndAgainKeepsTheTransmissionFolders)
{
    struct Case {
        const char* name;
        std::map<QString, QString> values;
        QString software;
        QString isdn;      // shown and stored after every save
        QString internet;  // likewise
    };
    const Case cases[] = {
        {"nothing stored, no software", {}, {}, QStringLiteral("/DataSend/"), QStringLiteral("/DataSend/")},
        {"the bare folder stored the other way round", {{QStringLiteral("DENSO"), QStringLiteral("\\DataSend\\")}}, {},
         QStringLiteral("\\DataSend\\"), QStringLiteral("/DataSend/")},
        {"the software registered", {}, QStringLiteral("/opt/kaigo"), QStringLiteral("/opt/kaigo/DataSend/"),
         QStringLiteral("/opt/kaigo/DataSend/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        registry.deleteKey(os::RegistryRoot::LocalMachine, kSoftwareKey);
        store(c.values);
        if (!c.software.isEmpty())
            registerSoftware(c.software);
        for (int save = 1; save <= 3; ++save) {
            SCOPED_TRACE(save);
            TfrmKankySet dialog;
            QString shown;
            EXPECT_EQ(open(dialog, [&](TfrmKankySet& d) {
                          shown = d.DnsDirEdit->text();
                          d.bib_1->click();
                      }),
                      1);
            EXPECT_EQ(shown, c.isdn);
            EXPECT_EQ(stored(QStringLiteral("DENSO")), std::optional<QString>(c.isdn));
            EXPECT_EQ(stored(QStringLiteral("DENSO_INTERNET")), std::optional<QString>(c.internet));
        }
    }
}

TEST_F(SettingsDialogTest, TheFdOrCdrFolderCanBeTyped)
{
    TfrmKankySet dialog;
    EXPECT_EQ(open(dialog, [&](TfrmKankySet& d) {
                  d.FdRBtn->setChecked(true);
                  d.FdDriveEdit->setFocus();
                  QTest::keyClicks(d.FdDriveEdit, QStringLiteral("/media/cdrom/"));
                  d.bib_1->click();
              }),
              1);
    EXPECT_EQ(stored(QStringLiteral("BAITAI")), std::optional<QString>(QStringLiteral("2")));
    EXPECT_EQ(stored(QStringLiteral("FD")), std::optional<QString>(QStringLiteral("/media/cdrom/")));
}

TEST_F(SettingsDialogTest, APickerLeftWithoutAFolderChangesNothing)
{
    store({{QStringLiteral("FD"), QStringLiteral("/media/fd/")}});
    TfrmKankySet dialog;
    dialog.SetFolderChooser([](QWidget*, const QString&, QString&) { return false; });
    QString field;
    bool internetChosen = true;
    EXPECT_EQ(open(dialog, [&](TfrmKankySet& d) {
                  d.bibIPath->click();
                  field = d.InternetDirEdit->text();
                  internetChosen = d.InternetRBtn->isChecked();
                  d.bib_2->click();
              }),
              2);
    EXPECT_EQ(field, QStringLiteral("/DataSend/"));
    EXPECT_FALSE(internetChosen);
    EXPECT_FALSE(stored(QStringLiteral("BAITAI"))) << "closing stores nothing";
}

TEST_F(SettingsDialogTest, InternetWithPackedFilesIsAskedFirst)
{
    struct Case {
        const char* name;
        MessageAnswer answer;
        int result;
        std::optional<QString> compress;
    };
    const Case cases[] = {
        {"No: the dialog stays and nothing is stored", MessageAnswer::No, 2, std::nullopt},
        {"Yes: stored as chosen", MessageAnswer::Yes, 1, QStringLiteral("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        messages.clear();
        TfrmKankySet dialog;
        bool focused = false;
        EXPECT_EQ(open(dialog, [&](TfrmKankySet& d) {
                      d.InternetRBtn->setChecked(true);
                      messages.queueAnswer(c.answer);
                      d.bib_1->click();
                      focused = d.modalResult() == 0;
                      if (focused)
                          d.bib_2->click();
                  }),
                  c.result);
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("”圧縮しない”に設定する必要があります。")));
        EXPECT_EQ(messages.lastMessage().defaultAnswer, MessageAnswer::No);
        EXPECT_EQ(stored(QStringLiteral("DENSO_COMPRESS")), c.compress);
        EXPECT_EQ(stored(QStringLiteral("BAITAI")).has_value(), c.compress.has_value());
    }
}

TEST_F(SettingsDialogTest, TheRunsReadTheMediumTheFolderAndTheFlags)
{
    struct Case {
        const char* name;
        std::map<QString, QString> values;
        std::optional<int> medium;
        std::optional<QString> folder;
        bool slipsTogether, monthsTogether, archiveOff;
    };
    const Case cases[] = {
        {"nothing stored", {}, std::nullopt, std::nullopt, true, false, false},
        {"a drive letter for FD", {{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), QStringLiteral("A")}},
         2, QStringLiteral("A:\\"), true, false, false},
        {"a medium that is no number counts as ISDN",
         {{QStringLiteral("BAITAI"), QStringLiteral("x")}, {QStringLiteral("DENSO"), QStringLiteral("/srv/isdn/")},
          {QStringLiteral("BAITAIKBN1"), QStringLiteral("0")}, {QStringLiteral("BAITAIKBN2"), QStringLiteral("1")},
          {QStringLiteral("DENSO_COMPRESS"), QStringLiteral("1")}},
         1, QStringLiteral("/srv/isdn/"), false, true, true},
        {"internet always together", {{QStringLiteral("BAITAI"), QStringLiteral("7")}, {QStringLiteral("BAITAIKBN1"), QStringLiteral("0")}},
         7, std::nullopt, true, false, false},
        {"MO with its folder", {{QStringLiteral("BAITAI"), QStringLiteral("3")}, {QStringLiteral("MO"), QStringLiteral("/media/mo/")}},
         3, QStringLiteral("/media/mo/"), true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        store(c.values);
        const TClaimOutputSettings read(ini(), registry);
        EXPECT_EQ(read.medium(), c.medium);
        if (c.medium) {
            EXPECT_EQ(read.outputFolder(*c.medium), c.folder);
            EXPECT_EQ(read.slipsTogether(*c.medium), c.slipsTogether);
        }
        EXPECT_EQ(read.monthsTogether(), c.monthsTogether);
        EXPECT_EQ(read.archiveOff(), c.archiveOff);
    }
    store({{QStringLiteral("BAITAI"), QStringLiteral("x")}});
    EXPECT_EQ(TClaimOutputSettings(ini(), registry).medium(false), std::nullopt) << "the creation run refuses it";
    EXPECT_EQ(TClaimOutputSettings(ini(), registry).outputFolder(5), std::nullopt);
}

TEST_F(SettingsDialogTest, ASettingsFileThatCannotBeWrittenIsToldAndTheDialogStays)
{
    // A file stands where the settings file's folder would be.
    QFile blocker(root.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TfrmKankySet dialog;
    dialog.SetSettings(std::make_unique<TClaimOutputSettings>(
        os::IniFile(root.filePath(QStringLiteral("blocker/ZXsystem.ini"))), registry));
    int resultAfterSave = -1;
    modal.queueAction([&](ui::Form&) {
        dialog.bib_1->click();
        resultAfterSave = dialog.modalResult();
        dialog.bib_2->click();
    });
    EXPECT_EQ(dialog.showModal(), 2);
    EXPECT_EQ(resultAfterSave, 0) << "a failed save does not close the dialog as if it had saved";
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("設定ファイルに書き込めませんでした。")));
}

} // namespace
