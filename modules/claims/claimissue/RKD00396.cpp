/*
 * Shows the workstation's claim output settings and writes them back when the user confirms. The
 * constructor builds the rows for the media, the split choices and the compression choice; each
 * showing then fills them again from the settings object, so edits left by an earlier closing do
 * not survive. A folder comes from the settings, from the registered transmission software or from
 * the folder chooser, and is brought to one form ending in a separator on the way. Confirming
 * turns the controls into key and text pairs and closes the dialog only after the last of them is
 * stored.
 */
#include "modules/claims/claimissue/RKD00396.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using claimissue::kBaitaiDiskette;
using claimissue::kBaitaiInternet;
using claimissue::settingNumber;

using zxcontrols::button;

TZXEdit* folderField(QWidget* parent, const char* name)
{
    auto* created = new TZXEdit(parent);
    created->setObjectName(QString::fromLatin1(name));
    // The text comes from the settings or the folder chooser, not from typing; the constructor
    // lifts this again for the FD field.
    created->setReadOnly(true);
    created->setMinimumWidth(320);
    return created;
}

TZXRadioButton* radio(QWidget* parent, const char* name, const QString& text)
{
    auto* created = new TZXRadioButton(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setText(text);
    return created;
}

TZXRadioGroup* choice(QWidget* parent, const char* name, const QString& title, const QStringList& items)
{
    auto* created = new TZXRadioGroup(parent);
    created->setObjectName(QString::fromLatin1(name));
    created->setTitle(title);
    created->SetItems(items);
    return created;
}

// A folder as the dialog keeps it: ending in the separator.
QString withSeparator(const QString& folder)
{
    // Both separators count as an ending, so a folder stored with a backslash is not given a
    // second one. An empty folder would come out as "/", which is why choose() turns an empty
    // choice away first.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

// The transmission folder shown: the stored one, unless it is missing, empty or only the
// bare sending folder (stored before the software's folder was known).
QString transmissionFolder(const std::optional<QString>& stored, const QString& base)
{
    // The bare folder is recognised in two spellings, the constant's and the one with backslashes.
    // Either counts as nothing stored, so the folder is worked out from the base again.
    const QString bare = QString::fromLatin1(claimissue::kDataSend);
    if (stored && !stored->isEmpty() && *stored != bare && *stored != QStringLiteral("\\DataSend\\"))
        return *stored;
    QString folder = base;
    // Trailing separators go first because the bare folder brings its own: "C:/Soft//" becomes
    // "C:/Soft" before the two are joined.
    while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        folder.chop(1);
    // A base that is the sending folder already (the stored folder standing for the base while
    // no software is registered) does not get it a second time at every save.
    const QString name = bare.mid(1, bare.size() - 2);
    // The name has to be the whole base or follow a separator, so a longer folder name that merely
    // ends in the same letters still gets the sending folder added.
    if (folder == name || folder.endsWith(QLatin1Char('/') + name) || folder.endsWith(QLatin1Char('\\') + name))
        return withSeparator(base);
    // With an empty base the result is the bare folder itself. Once stored, the test at the top
    // treats it as unset, so a software folder registered later takes its place.
    return folder + bare;
}

} // namespace

TfrmKankySet::TfrmKankySet(QWidget* parent)
    : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmKankySet"));
    setCaption(QStringLiteral("環境設定"));

    auto* media = new TZXGroupBox(this);
    media->setTitle(QStringLiteral("媒体選択"));
    // The four radio buttons share one parent, which makes Qt keep them exclusive: checking one
    // unchecks the others.
    DnsRBtn = radio(media, "DnsRBtn", QStringLiteral("伝送(ISDN回線)"));
    DnsDirEdit = folderField(media, "DnsDirEdit");
    bibDPath = button(media, "bibDPath", QStringLiteral("参照"));
    InternetRBtn = radio(media, "InternetRBtn", QStringLiteral("伝送(ｲﾝﾀｰﾈｯﾄ回線)"));
    InternetDirEdit = folderField(media, "InternetDirEdit");
    bibIPath = button(media, "bibIPath", QStringLiteral("参照"));
    FdRBtn = radio(media, "FdRBtn", QStringLiteral("FD または CD-R"));
    FdDriveEdit = folderField(media, "FdDriveEdit");
    // A removable medium is wherever it is mounted: its folder can be typed as well as chosen.
    FdDriveEdit->setReadOnly(false);
    bibFPath = button(media, "bibFPath", QStringLiteral("参照"));
    MoRBtn = radio(media, "MoRBtn", QStringLiteral("ＭＯ"));
    MoDriveEdit = folderField(media, "MoDriveEdit");
    bibMPath = button(media, "bibMPath", QStringLiteral("参照"));
    auto* grid = new QGridLayout(media);
    int row = 0;
    for (auto [choice, field, browse] :
         {std::tuple{DnsRBtn, DnsDirEdit, bibDPath}, std::tuple{InternetRBtn, InternetDirEdit, bibIPath},
          std::tuple{FdRBtn, FdDriveEdit, bibFPath}, std::tuple{MoRBtn, MoDriveEdit, bibMPath}}) {
        // Each 参照 is told apart by the medium of its row.
        browse->setAccessibleName(choice->text() + QStringLiteral("の参照"));
        grid->addWidget(choice, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(browse, row, 2);
        connect(choice, &QRadioButton::toggled, this, [this] { markChosen(); });
        // The pointers are copied into the lambda, since the loop's own names end with each pass
        // while the connection lives on.
        connect(browse, &QPushButton::clicked, this, [this, field = field, choice = choice] { choose(field, choice); });
        ++row;
    }
    // Hidden, not left out: FormShow still loads the MO folder and bib_1Click still writes it, so
    // a stored value survives a save.
    for (QWidget* hidden : std::initializer_list<QWidget*>{MoRBtn, MoDriveEdit, bibMPath})
        hidden->hide();

    auto* split = new TZXGroupBox(this);
    split->setTitle(QStringLiteral("FD または CD-R へのデータ出力方法"));
    const QStringList splitItems{QStringLiteral("分けて出力"), QStringLiteral("１枚に出力")};
    KbnRG1 = choice(split, "KbnRG1", QStringLiteral("請求明細書と給付管理票"), splitItems);
    KbnRG2 = choice(split, "KbnRG2", QStringLiteral("当月サービス提供分と前月以前提供分"), splitItems);
    auto* splitLayout = new QHBoxLayout(split);
    splitLayout->addWidget(KbnRG1);
    splitLayout->addWidget(KbnRG2);
    ragDensoCompress = choice(this, "ragDensoCompress", QStringLiteral("伝送ファイル圧縮有無"),
                              {QStringLiteral("圧縮する"), QStringLiteral("圧縮しない")});

    bib_1 = button(this, "bib_1", QStringLiteral("設定"));
    bib_2 = button(this, "bib_2", QStringLiteral("閉じる"));
    connect(bib_1, &QPushButton::clicked, this, &TfrmKankySet::bib_1Click);
    connect(bib_2, &QPushButton::clicked, this, &TfrmKankySet::bib_2Click);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(media);
    layout->addWidget(split);
    layout->addWidget(ragDensoCompress);
    auto* strip = new QHBoxLayout;
    strip->addStretch(1);
    strip->addWidget(bib_1);
    strip->addWidget(bib_2);
    layout->addLayout(strip);

    m_chooseFolder = [](QWidget* owner, const QString& start, QString& chosen) {
        return ZXR().FSelectDirectory(owner, start, chosen);
    };
}

TfrmKankySet::~TfrmKankySet() = default;

void TfrmKankySet::SetSettings(std::unique_ptr<claimissue::TClaimOutputSettings> settings)
{
    m_settings = std::move(settings);
}

void TfrmKankySet::doShow()
{
    FormShow();
}

// Fills the controls from the settings. A null m_settings is replaced by a default one here, and
// bib_1Click relies on that, as it uses the pointer unchecked.
void TfrmKankySet::FormShow()
{
    if (!m_settings)
        m_settings = std::make_unique<claimissue::TClaimOutputSettings>();
    const claimissue::TClaimOutputSettings& settings = *m_settings;
    const QString software = settings.transmissionSoftwareFolder();
    const std::optional<QString> denso = settings.value(QStringLiteral("DENSO"));
    const std::optional<QString> internet = settings.value(QStringLiteral("DENSO_INTERNET"));
    // The software's folder stands for a stored folder once it is registered.
    const QString isdnBase = software.isEmpty() ? denso.value_or(QString()) : software;
    const QString internetBase = software.isEmpty() ? internet.value_or(QString()) : software;

    // A missing, unreadable or other medium number is decided by the ISDN base: if there is a
    // folder, ISDN is chosen, otherwise FD.
    const std::optional<int> medium = settingNumber(settings.value(QStringLiteral("BAITAI")).value_or(QString()));
    if (medium == kBaitaiDiskette)
        FdRBtn->setChecked(true);
    else if (medium == kBaitaiInternet)
        InternetRBtn->setChecked(true);
    else if (!isdnBase.isEmpty())
        DnsRBtn->setChecked(true);
    else
        FdRBtn->setChecked(true);

    DnsDirEdit->setText(transmissionFolder(denso, isdnBase));
    InternetDirEdit->setText(transmissionFolder(internet, internetBase));
    FdDriveEdit->setText(settings.value(QStringLiteral("FD")).value_or(QString()));
    MoDriveEdit->setText(settings.value(QStringLiteral("MO")).value_or(QString()));

    // Statements and slips on one medium unless stored as separate; months apart unless
    // stored as together; transmission files packed unless stored otherwise.
    const std::optional<QString> slips = settings.value(QStringLiteral("BAITAIKBN1"));
    // A missing value selects the second item, while stored text that is not a number counts as 0
    // and selects the first.
    KbnRG1->SetItemIndex(slips && settingNumber(*slips).value_or(0) == 0 ? 0 : 1);
    KbnRG2->SetItemIndex(settings.monthsTogether() ? 1 : 0);
    ragDensoCompress->SetItemIndex(settings.archiveOff() ? 1 : 0);
    // Needed although the buttons are connected to it: toggled is emitted on a change only, so a
    // button that was checked already would not refresh the fonts.
    markChosen();
}

void TfrmKankySet::markChosen()
{
    for (TZXRadioButton* choice : {DnsRBtn, InternetRBtn, FdRBtn}) {
        QFont font = choice->font();
        font.setBold(choice->isChecked());
        font.setUnderline(choice->isChecked());
        choice->setFont(font);
    }
}

// Browsing for a folder also selects its medium. A cancelled dialog or an empty result changes
// neither the field nor the choice.
void TfrmKankySet::choose(TZXEdit* field, TZXRadioButton* choice)
{
    QString chosen;
    if (!m_chooseFolder || !m_chooseFolder(this, field->text().trimmed(), chosen) || chosen.isEmpty())
        return;
    field->setText(withSeparator(chosen));
    choice->setChecked(true);
}

void TfrmKankySet::bib_1Click()
{
    // Item 0 is "圧縮する". Answering no puts the focus on the compression choice and leaves the
    // dialog open with nothing stored.
    if (InternetRBtn->isChecked() && ragDensoCompress->ItemIndex() == 0
        && !ZXR().MWarningQuestionDefNO(QStringLiteral("インターネット回線による伝送の場合、\r\n"
                                                      "伝送ファイル圧縮有無を”圧縮しない”に設定する必要があります。\r\n"
                                                      "このまま無視して設定しますか？"))) {
        ragDensoCompress->setFocus();
        return;
    }
    // ISDN is the value left over when none of the tested buttons is checked.
    const QString medium = FdRBtn->isChecked()         ? QStringLiteral("2")
                           : MoRBtn->isChecked()       ? QStringLiteral("3")
                           : InternetRBtn->isChecked() ? QStringLiteral("7")
                                                       : QStringLiteral("1");
    // Item 1 is stored as "1" and everything else, a group without a choice included, as "0". For
    // DENSO_COMPRESS a "1" therefore means not compressed.
    const auto second = [](const TZXRadioGroup* group) {
        return group->ItemIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    };
    const std::pair<const char*, QString> values[] = {
        {"BAITAI", medium},
        {"DENSO", DnsDirEdit->text()},
        {"FD", FdDriveEdit->text()},
        {"MO", MoDriveEdit->text()},
        {"DENSO_INTERNET", InternetDirEdit->text()},
        {"BAITAIKBN1", second(KbnRG1)},
        {"BAITAIKBN2", second(KbnRG2)},
        {"DENSO_COMPRESS", second(ragDensoCompress)},
    };
    // The first refused value ends the loop with a message, and since setModalResult is not
    // reached the dialog stays open for another try.
    for (const auto& [key, text] : values) {
        if (!m_settings->setValue(QString::fromLatin1(key), text)) {
            ZXR().MError(QStringLiteral("設定ファイルに書き込めませんでした。"));
            return;
        }
    }
    setModalResult(1);
}

void TfrmKankySet::bib_2Click()
{
    setModalResult(2);
}
