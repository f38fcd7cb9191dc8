/*
 * Lets the user check a slip file and then take it into the claim month. SetParam and SetClaim
 * supply the month, the offices and the claim objects before the dialog is shown; each showing
 * then starts in FormShow, which clears the earlier state and loads the offices. btnOpenClick
 * reads a file into m_file and walks it in Check mode, and btnInputClick walks the same content
 * again in Write mode once the log, the consignee and the month allow it. Both walks go through
 * CheckFile, which leaves its import in m_import, where the next button press and the log preview
 * find the findings.
 */
#include "modules/claims/targets/RKD00620.h"

#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/SlipLines.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "modules/claims/documents/ConsigneeImportLog.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/zxcommon/ZXcommon.h"

#include <algorithm>

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("給付管理票提出ファイル取り込み");
const QString kIniSection = QStringLiteral("KyufuKanri");
const QString kIniKey = QStringLiteral("InitialDir");
const QString kChooseConsignee = QStringLiteral("委託先居宅介護支援事業者を選択してください");

using zxcontrols::button;
using zxcontrols::label;
using zxcontrols::named;

} // namespace

// What the screen makes for itself when no one hands it over.
struct TfrmKyufukanriInput::Owned {
    // Output is built on PreviewDialogs, so PreviewDialogs must stay declared first: members are
    // destroyed in reverse order, and Output then goes before the dialogs it was given.
    report::QtPreviewDialogs PreviewDialogs;
    std::unique_ptr<statementforms::QtStatementOutput> Output;
};

TfrmKyufukanriInput::TfrmKyufukanriInput(QWidget* parent)
    : ui::Form(parent)
    , m_owned(std::make_unique<Owned>())
{
    setObjectName(QStringLiteral("frmKyufukanriInput"));
    setCaption(kCaption);
    // The dialog is left through "閉じる" only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblTeisyutuNen = label(this, "lblTeisyutuNen", QString());
    lblHokatuJigyosyoNum = label(this, "lblHokatuJigyosyoNum", QString());
    lblHokatuJigyosyoName = label(this, "lblHokatuJigyosyoName", QString());
    cobJigyosyo = named<TZXComboBox>(this, "cobJigyosyo");
    cobJigyosyo->setMinimumWidth(320);
    lblMsg = label(this, "lblMsg", QStringLiteral("※既に請求データが存在するため取り込みはできません"));
    lblMsg->setStyleSheet(QStringLiteral("color: red;"));
    // Stays hidden until ExistsSeikyu finds slips of the chosen consignee in the month.
    lblMsg->hide();
    edtFileName = named<TZXEdit>(this, "edtFileName");
    edtFileName->setReadOnly(true);
    btnOpen = button(this, "btnOpen", QStringLiteral("ファイルを選択"));
    memResult = named<QPlainTextEdit>(this, "memResult");
    memResult->setReadOnly(true);
    memResult->setMinimumSize(560, 280);
    lblPreview = label(this, "lblPreview", QStringLiteral("警告・エラーの詳細をﾌﾟﾚﾋﾞｭｰ"));
    lblPreview->SetZXIsURL(true);
    QFont underlined = lblPreview->font();
    underlined.setUnderline(true);
    lblPreview->setFont(underlined);
    btnInput = button(this, "btnInput", QStringLiteral("取込"));
    btnClose = button(this, "btnClose", QStringLiteral("閉じる"));
    prgProcess = named<QProgressBar>(this, "prgProcess");
    prgProcess->hide();

    auto* header = new QGridLayout;
    header->addWidget(label(this, QStringLiteral("[提出年月]")), 0, 0);
    header->addWidget(lblTeisyutuNen, 0, 1, 1, 2);
    header->addWidget(label(this, QStringLiteral("[提出事業所名]")), 1, 0);
    header->addWidget(lblHokatuJigyosyoNum, 1, 1);
    header->addWidget(lblHokatuJigyosyoName, 1, 2);
    header->addWidget(label(this, QStringLiteral("委託先居宅介護支援事業者:")), 2, 0);
    header->addWidget(cobJigyosyo, 2, 1, 1, 2);
    header->addWidget(lblMsg, 3, 1, 1, 2);
    header->setColumnStretch(2, 1);
    auto* file = new QHBoxLayout;
    file->addWidget(edtFileName, 1);
    file->addWidget(btnOpen);
    auto* commands = new QHBoxLayout;
    commands->addWidget(lblPreview);
    commands->addStretch(1);
    commands->addWidget(btnInput);
    commands->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(file);
    layout->addWidget(label(this, QStringLiteral("チェック結果:")));
    layout->addWidget(memResult, 1);
    layout->addWidget(prgProcess);
    layout->addLayout(commands);

    connect(cobJigyosyo, &QComboBox::currentIndexChanged, this, [this] { cobJigyosyoChange(); });
    connect(btnOpen, &QPushButton::clicked, this, &TfrmKyufukanriInput::btnOpenClick);
    connect(btnInput, &QPushButton::clicked, this, &TfrmKyufukanriInput::btnInputClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmKyufukanriInput::btnCloseClick);
    lblPreview->OnClick = [this](TZXLabel&) { lblPreviewClick(); };
}

// Defined here because the header only forward-declares Owned and TSlipOffice, and destroying
// m_owned and m_consignees needs the complete types.
TfrmKyufukanriInput::~TfrmKyufukanriInput() = default;

// Only stores the values; FormShow reads them, so this must be called before the dialog is shown.
// The consignee code merely preselects an entry, and from then on the combo box decides.
void TfrmKyufukanriInput::SetParam(rtl::TDateTime teisyutuDate, int jigyosyoCD, int itakuJigyosyoCD)
{
    m_teisyutuDate = teisyutuDate;
    m_jigyosyoCD = jigyosyoCD;
    m_itakuJigyosyoCD = itakuJigyosyoCD;
}

// Keeps pointers without taking ownership, so the three objects must live as long as the dialog
// uses them. Until this is called FormShow loads no offices and CheckFile returns false.
void TfrmKyufukanriInput::SetClaim(db::Database& database, TMasterInfo& master, claimtargets::TClaimTargetRuns& runs)
{
    m_database = &database;
    m_master = &master;
    m_runs = &runs;
}

void TfrmKyufukanriInput::doShow()
{
    FormShow();
}

// Resets everything a former showing left behind, m_imported included, so that the modal result
// speaks of this showing alone. The offices are then read and the warning label is set for the
// preselected consignee.
void TfrmKyufukanriInput::FormShow()
{
    m_file = claimtargets::TSlipFileContent{};
    m_import.reset();
    m_imported = false;
    m_officeFound = false;
    m_jigyosyoNo.clear();
    m_jigyosyoName.clear();
    lblHokatuJigyosyoNum->setText(QString());
    lblHokatuJigyosyoName->setText(QString());
    edtFileName->clear();
    memResult->clear();
    lblTeisyutuNen->setText(ZXR().DWarekiMonthString(m_teisyutuDate));
    if (m_database == nullptr)
        return;
    db::Query query(*m_database);
    // One handler covers both reads. If either fails before the office row is fetched,
    // m_officeFound stays false and btnOpenClick does nothing, so no file can be checked for an
    // office whose number is unknown.
    try {
        m_consignees = claimtargets::readConsigneeOffices(query);
        query.setSql(QStringLiteral("select 事業所番号, 事業所名 from BASIC.事業所マスタ where 事業所ＣＤ = :Office"));
        query.parameter(QStringLiteral("Office")).setInteger(m_jigyosyoCD);
        query.open();
        if (!query.eof()) {
            m_officeFound = true;
            m_jigyosyoNo = query.field(0).asText().trimmed();
            m_jigyosyoName = query.field(1).asText().trimmed();
        }
        query.close();
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("事業所マスタ"));
    }
    lblHokatuJigyosyoNum->setText(m_jigyosyoNo);
    lblHokatuJigyosyoName->setText(m_jigyosyoName);
    {
        // Clearing and filling the list changes the current index, and each change would run the
        // claim count through cobJigyosyoChange. Signals are held back here and ExistsSeikyu is
        // called once at the end.
        const QSignalBlocker quiet(cobJigyosyo);
        cobJigyosyo->clear();
        int chosen = -1;
        for (std::size_t index = 0; index < m_consignees.size(); ++index) {
            // The entries are added in the order of m_consignees, so a combo index is also an
            // index into that vector. chosenConsignee and lblPreviewClick rely on this; sorting or
            // filtering the combo alone would pick the wrong office.
            cobJigyosyo->addItem(m_consignees[index].Number + u' ' + m_consignees[index].Name);
            if (m_consignees[index].Code == m_itakuJigyosyoCD)
                chosen = static_cast<int>(index);
        }
        // Needed even when nothing matched: the first entry added to an empty combo box becomes
        // current by itself, and -1 takes that choice back so the user has to pick a consignee.
        cobJigyosyo->setCurrentIndex(chosen);
    }
    ExistsSeikyu();
}

// Translates the combo index into the office code. The result is -1 when nothing is selected,
// which the callers test with "< 0".
int TfrmKyufukanriInput::chosenConsignee() const
{
    const int index = cobJigyosyo->currentIndex();
    return index >= 0 && index < static_cast<int>(m_consignees.size()) ? m_consignees[static_cast<std::size_t>(index)].Code
                                                                        : -1;
}

// Counts the chosen consignee's claims for the month and office and shows or hides lblMsg to
// match. It runs after each change of consignee, and again just before and after an import, so the
// label and the refusal rest on the same query.
bool TfrmKyufukanriInput::ExistsSeikyu()
{
    bool exists = false;
    if (m_database != nullptr) {
        db::Query query(*m_database);
        try {
            exists = claimtargets::countConsigneeClaims(query, rtl::toMonthKey(m_teisyutuDate), m_jigyosyoCD,
                                                        chosenConsignee())
                     > 0;
        } catch (const db::EngineError& error) {
            claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("給付管理票情報"));
            // Not knowing, the import is refused rather than risk taking the file in twice.
            exists = true;
        }
    }
    lblMsg->setVisible(exists);
    return exists;
}

void TfrmKyufukanriInput::cobJigyosyoChange()
{
    ExistsSeikyu();
}

void TfrmKyufukanriInput::btnOpenClick()
{
    // Without the office row there is no office number to hand to the check in CheckFile.
    if (!m_officeFound)
        return;
    if (chosenConsignee() < 0) {
        ZXR().MWarning(kChooseConsignee);
        cobJigyosyo->setFocus();
        return;
    }
    QString folder;
    // The folder of the last accepted file is remembered in the ini file; the drive here is only
    // the start when no entry can be read.
    if (!zxcommon::fIniInfoget(kIniSection, kIniKey, folder))
        folder = QStringLiteral("A:\\");
    QString path;
    if (ChooseFile)
        path = ChooseFile(folder);
    else
        path = QFileDialog::getOpenFileName(this, QString(), folder,
                                            QStringLiteral("CSVファイル (*.csv);;すべてのファイル (*.*)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ZXR().MError(QStringLiteral("ファイルを開くことができません") + u'\n' + path);
        return;
    }
    // A file refused as a whole leaves the one checked before (and its log) in place, so that
    // "取込" never takes in other lines than those of the file name shown.
    claimtargets::TSlipFileContent previousFile = std::move(m_file);
    std::unique_ptr<claimtargets::TConsigneeSlipImport> previousImport = std::move(m_import);
    // Both members were moved out above, so from here until CheckFile returns m_file holds only
    // the new content.
    m_file = claimtargets::TConsigneeSlipFile::read(file.readAll());
    if (CheckFile(claimtargets::TConsigneeSlipImport::Mode::Check)) {
        edtFileName->setText(path);
        // Stored only after the walk completed, so a refused file does not change the folder
        // offered next time.
        zxcommon::pIniInfoput(kIniSection, kIniKey, QFileInfo(path).absolutePath());
        return;
    }
    // Puts file and import back as a pair. The file name box was not touched, so all three again
    // belong to the earlier file; memResult keeps showing what the refused one reported.
    m_file = std::move(previousFile);
    m_import = std::move(previousImport);
}

// Walks m_file with a new import object and lists its result lines. True means the walk was
// completed, not that the file is free of errors: those are in the log, which btnInputClick
// examines. False also comes back when SetClaim was not called, and m_import is then left as it
// was.
bool TfrmKyufukanriInput::CheckFile(claimtargets::TConsigneeSlipImport::Mode mode)
{
    if (m_database == nullptr || m_master == nullptr || m_runs == nullptr)
        return false;
    m_import = std::make_unique<claimtargets::TConsigneeSlipImport>(*m_database, *m_master, m_runs->Check(),
                                                                   m_runs->LogQuery(), m_runs->Hoken());
    memResult->clear();
    // A progress bar with the range 0 to 0 shows a busy animation instead of a position, so an
    // empty file gets the range 0 to 1.
    prgProcess->setRange(0, std::max(1, m_file.LineCount));
    prgProcess->setValue(0);
    prgProcess->show();
    m_import->OnProgress = [this](int done, int) {
        // The walk runs on the user interface thread, so the bar is only repainted during it
        // because messages are processed here.
        prgProcess->setValue(done);
        ui::Application::processMessages();
    };
    // Built anew for each walk, so the Write walk uses the consignee selected at that moment, even
    // if the file was checked under another one.
    const claimtargets::TConsigneeImportSetting setting{rtl::toMonthKey(m_teisyutuDate), m_jigyosyoCD, m_jigyosyoNo,
                                                        chosenConsignee()};
    bool completed = false;
    {
        const ui::HourglassCursor hourglass;
        completed = m_import->CheckFile(m_file, setting, mode);
    }
    const QStringList& lines = m_import->ResultLines();
    memResult->setPlainText(lines.join(u'\n'));
    prgProcess->hide();
    return completed;
}

// Passes the gates in order: a file name, no errors in the log, a consignee, no slips of that
// consignee in the month, and the user's consent. Only then is the file walked in Write mode.
void TfrmKyufukanriInput::btnInputClick()
{
    if (edtFileName->text().trimmed().isEmpty()) {
        ZXR().MWarning(QStringLiteral("ファイルが選択されていません"));
        btnOpen->setFocus();
        return;
    }
    const TCSVLogList empty;
    // Refers into the log owned by m_import. CheckFile replaces that object, so the reference must
    // not be used after the Write walk has started.
    const TCSVLogList& log = m_import ? m_import->Log() : empty;
    // Kind 2 entries are errors and block the import; kind 1 entries are warnings and only change
    // the question asked below.
    if (fLogKindCount(log, 2) > 0) {
        ZXR().MError(QStringLiteral("ファイル内にエラーが存在するため取り込むことができません") + u'\n'
                     + QStringLiteral("問題を解決後、再度、当処理を実行してください"));
        memResult->setFocus();
        return;
    }
    if (chosenConsignee() < 0) {
        ZXR().MWarning(kChooseConsignee);
        cobJigyosyo->setFocus();
        return;
    }
    if (ExistsSeikyu()) {
        ZXR().MWarning(QStringLiteral("指定の委託先居宅介護支援事業者の請求データが既に存在するため、") + u'\n'
                       + QStringLiteral("取り込むことはできません"));
        cobJigyosyo->setFocus();
        return;
    }
    const QString question = fLogKindCount(log, 1) > 0 ? QStringLiteral("警告内容がありますが取込を行いますか？")
                                                       : QStringLiteral("取込を行いますか？") + u'\n';
    if (!ZXR().MQuestion(question))
        return;
    if (CheckFile(claimtargets::TConsigneeSlipImport::Mode::Write)) {
        m_imported = true;
        // Refreshes the label after writing: the slips just taken in now count as existing, so
        // pressing the button again for the same consignee is refused.
        ExistsSeikyu();
    }
}

void TfrmKyufukanriInput::btnCloseClick()
{
    // An import that succeeded earlier in this showing still gives 1, even if a later attempt was
    // refused.
    setModalResult(m_imported ? 1 : 2);
}

// Prefers the output given through SetOutput; otherwise the preview output is created on first use
// and kept for later previews.
statementforms::StatementOutput& TfrmKyufukanriInput::output()
{
    if (m_output != nullptr)
        return *m_output;
    if (!m_owned->Output)
        m_owned->Output = std::make_unique<statementforms::QtStatementOutput>(QString(), m_owned->PreviewDialogs);
    return *m_owned->Output;
}

void TfrmKyufukanriInput::lblPreviewClick()
{
    claimdocuments::ConsigneeLogRequest request;
    request.printFlag = 0;
    request.officeNo = m_jigyosyoNo;
    request.officeName = m_jigyosyoName;
    request.teisyutuYM = rtl::toMonthKey(m_teisyutuDate);
    const int index = cobJigyosyo->currentIndex();
    if (index >= 0 && index < static_cast<int>(m_consignees.size())) {
        request.consigneeNo = m_consignees[static_cast<std::size_t>(index)].Number;
        request.consigneeName = m_consignees[static_cast<std::size_t>(index)].Name;
    }
    // The request only points into m_import, so the import has to stay in place until the print
    // call returns. Before the first file there is no import and both pointers are left unset.
    if (m_import) {
        request.log = &m_import->Log();
        request.names = &m_import->Masters();
    }
    claimdocuments::pPrintRKR90000(request, output());
}
