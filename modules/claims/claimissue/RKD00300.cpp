/*
 * Runs the screen for issuing claims: it lists the offices for a claim month and starts file
 * creation, media output, the claim list and printing for them. FormShow reads the hand-over
 * record, connects, prepares the masters and fills the list; the commands then work on the rows
 * selected. CreateClaimFiles leads on to runOutput, which OutputToMedia also calls directly. The
 * list is both display and source, as chosenOffices takes the state text from its rows, so it is
 * reloaded after a run. m_selected carries the selection across reloads.
 */
#include "modules/claims/claimissue/RKD00300.h"

#include "modules/claims/claimissue/ClaimFileRun.h"
#include "modules/claims/claimissue/ClaimManagement.h"
#include "modules/claims/claimissue/ClaimOutputSettings.h"
#include "modules/claims/claimissue/MediaOutputRun.h"
#include "modules/claims/claimissue/RKD00396.h"
#include "modules/claims/claimissue/RKD00500.h"
#include "modules/claims/targets/RKD00410.h"

#include "framework/forms/ZXKeyboardCommands.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "modules/claims/claimfile/ClaimFileQueries.h"
#include "modules/claims/engine/ClaimOfficeList.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/RKD00210.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/os/InstallationHome.h"
#include "platform/os/Shell.h"
#include "platform/report/PreviewWindow.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("請求書発行/CSV出力");
constexpr int RoleCode = Qt::UserRole + 1;     // 事業所ＣＤ as text
constexpr int RoleNumber = Qt::UserRole + 2;   // 事業所番号
constexpr int RoleAddress = Qt::UserRole + 3;  // 住所１ and 住所２

using zxcontrols::button;

} // namespace

// Swallows the right button's presses, releases and double clicks before any window or
// control of the application sees them, for as long as it lives: the screen's lists and
// edits offer nothing on the right button, and no window opened from the screen does either.
class TfrmSeikyuHako::RightButtons : public QObject {
public:
    // Installed on the application object, so it sees the events of all its windows, not just this
    // screen's.
    RightButtons() { QCoreApplication::instance()->installEventFilter(this); }
    ~RightButtons() override
    {
        // The application object may already be gone when the screen is destroyed at shutdown;
        // instance() is then null.
        if (QCoreApplication* application = QCoreApplication::instance())
            application->removeEventFilter(this);
    }
    RightButtons(const RightButtons&) = delete;
    RightButtons& operator=(const RightButtons&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            // button() names the button that caused the event, so a left click made while the
            // right button is held still gets through. The cast holds because the three cases
            // above are mouse events.
            if (static_cast<const QMouseEvent*>(event)->button() == Qt::RightButton)
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The claim engine's progress window, whose cancel button the runs ask about.
class TfrmSeikyuHako::Progress : public TRKD00210Progress<claimissue::TIssueProgress> {
public:
    using TRKD00210Progress::TRKD00210Progress;

    // Show and Hide put the runs' TIssueProgress interface onto the engine's window, so the runs
    // need not know which window they drive.
    void Show(const QString& caption) override { start(caption); }
    void Hide() override { window().hide(); }
};

// Builds the controls once and connects them. Nothing here needs the database; the session,
// masters and list contents come with each FormShow.
TfrmSeikyuHako::TfrmSeikyuHako(QWidget* parent)
    : TfrmZXMain(parent)
{
    setObjectName(QStringLiteral("frmSeikyuHako"));
    setCaption(kCaption);
    // The base form's own save, close and preview buttons have no part here; closing goes through
    // bibBack, which hands the record on.
    btnSave->hide();
    btnClose->hide();
    btnPreview->hide();

    Label1 = new TZXLabel(shpFixed1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(QStringLiteral("請求年月："));
    cobTaisyoDate = new TZXSelMonth(shpFixed1);
    cobTaisyoDate->setObjectName(QStringLiteral("cobTaisyoDate"));
    ZXSetupClaimMonthPicker(*cobTaisyoDate);
    // The picker writes into m_taisyoDate, to which FormShow binds it, so the handler takes the
    // new date from there and not from its arguments.
    cobTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobTaisyoDateChange(); };
    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    title->addWidget(Label1);
    title->addWidget(cobTaisyoDate);
    title->addStretch(1);

    lvsJigyosyo = new TZXTreeView(shpFixed2);
    lvsJigyosyo->setObjectName(QStringLiteral("lvsJigyosyo"));
    lvsJigyosyo->setRootIsDecorated(false);
    // Each click toggles a row without clearing the others, so several offices can go into one
    // run.
    lvsJigyosyo->setSelectionMode(QAbstractItemView::MultiSelection);
    lvsJigyosyo->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvsJigyosyo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvsJigyosyo->setHeaderLabels({QStringLiteral("事業所番号"), QStringLiteral("事業所名"), QStringLiteral("出力状況"),
                                  QStringLiteral("出力日付")});
    const int widths[] = {110, 330, 140, 100};
    for (int column = 0; column < 4; ++column)
        lvsJigyosyo->setColumnWidth(column, widths[column]);
    // Sorted by the column the person clicks; until then in the order the offices are read.
    lvsJigyosyo->header()->setSortIndicator(-1, Qt::AscendingOrder);
    bibAllSel = button(shpFixed2, "bibAllSel", QStringLiteral("全て選択"));
    bibAllCan = button(shpFixed2, "bibAllCan", QStringLiteral("全て解除"));
    SpeedButton1 = button(shpFixed2, "SpeedButton1", QStringLiteral("媒体出力"));
    SpeedButton3 = button(shpFixed2, "SpeedButton3", QStringLiteral("環境設定"));
    btnOpenFolder = button(shpFixed2, "btnOpenFolder", QStringLiteral("媒体出力先を開く"));
    bibDetails = button(shpFixed2, "bibDetails", QStringLiteral("請求データ一覧"));
    SpeedButton2 = button(shpFixed2, "SpeedButton2", QStringLiteral("請求書等印刷"));
    connect(bibAllSel, &QPushButton::clicked, this, &TfrmSeikyuHako::bibAllSelClick);
    connect(bibAllCan, &QPushButton::clicked, this, &TfrmSeikyuHako::bibAllCanClick);
    // This button, labelled as media output, creates the files first and then goes on to the
    // output. Only the keyboard button bibSytryk2 puts out existing files without creating them
    // again.
    connect(SpeedButton1, &QPushButton::clicked, this, &TfrmSeikyuHako::CreateClaimFiles);
    connect(SpeedButton3, &QPushButton::clicked, this, &TfrmSeikyuHako::SpeedButton3Click);
    connect(btnOpenFolder, &QPushButton::clicked, this, &TfrmSeikyuHako::btnOpenFolderClick);
    connect(bibDetails, &QPushButton::clicked, this, &TfrmSeikyuHako::bibDetailsClick);
    connect(SpeedButton2, &QPushButton::clicked, this, &TfrmSeikyuHako::bibPrintClick);
    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(11, 8, 11, 8);
    auto* selection = new QHBoxLayout;
    selection->addWidget(bibAllSel);
    selection->addWidget(bibAllCan);
    selection->addStretch(1);
    work->addLayout(selection);
    work->addWidget(lvsJigyosyo, 1);
    auto* commands = new QHBoxLayout;
    commands->addWidget(SpeedButton1);
    commands->addWidget(SpeedButton3);
    commands->addWidget(bibDetails);
    commands->addWidget(SpeedButton2);
    commands->addStretch(1);
    commands->addWidget(btnOpenFolder);
    work->addLayout(commands);

    // Reached by the keyboard only: placed where the work area does not show them.
    bibDtsksi2 = button(this, "bibDtsksi2", QStringLiteral("ＣＳＶﾃﾞｰﾀ作成"));
    bibSytryk2 = button(this, "bibSytryk2", QStringLiteral("媒体出力"));
    bibPrint2 = button(this, "bibPrint2", QStringLiteral("請求書等印刷"));
    bibKnky = button(this, "bibKnky", QStringLiteral("環境設定"));
    // They must stay live for their shortcuts to work, so they are kept out of sight rather than
    // hidden like the base form's buttons.
    zxforms::keepForKeyboardOnly({bibDtsksi2, bibSytryk2, bibPrint2, bibKnky});
    connect(bibDtsksi2, &QPushButton::clicked, this, &TfrmSeikyuHako::CreateClaimFiles);
    connect(bibSytryk2, &QPushButton::clicked, this, &TfrmSeikyuHako::OutputToMedia);
    connect(bibPrint2, &QPushButton::clicked, this, &TfrmSeikyuHako::bibPrintClick);
    connect(bibKnky, &QPushButton::clicked, this, &TfrmSeikyuHako::SpeedButton3Click);

    bibBack = button(shpFixed3, "bibBack", QStringLiteral("閉じる"));
    connect(bibBack, &QPushButton::clicked, this, &TfrmSeikyuHako::bibBackClick);
    if (auto* strip = qobject_cast<QHBoxLayout*>(shpFixed3->layout()))
        strip->addWidget(bibBack);

    // Both dialogs are made once and reused, so whoever opens one must set its parameters anew
    // each time.
    frmKankySet = std::make_unique<TfrmKankySet>();
    frm_RKD00410 = std::make_unique<Tfrm_RKD00410>();
    m_progress = std::make_unique<Progress>(this);
    // Held as a replaceable function; a false result makes btnOpenFolderClick show the folder's
    // path in a message.
    m_openFolder = [](const QString& folder) { return os::Shell::openWithDesktop(folder); };
    resize(860, 600);
}

// Defined here, not in the header, because the unique_ptr members need the complete types
// RightButtons and Progress, which exist only in this file.
TfrmSeikyuHako::~TfrmSeikyuHako() = default;

// With a connection the masters are always prepared, since FormShow gives up otherwise. Without
// one, m_mastersReady must be checked first; the commands get this from connected().
TMasterInfo& TfrmSeikyuHako::master()
{
    return m_masters.Get(gFuncParam);
}

void TfrmSeikyuHako::doShow()
{
    TfrmZXMain::doShow();
    setCaption(kCaption);
    if (!FormShow()) {
        // Permission comes before the modal result: doCloseQuery would otherwise refuse to close a
        // screen that could not be opened.
        m_closePermitted = true;
        setModalResult(ui::mrCancel);
    }
}

bool TfrmSeikyuHako::doCloseQuery()
{
    // Only "閉じる" closes the screen: it hands the record on first.
    return m_closePermitted && TfrmZXMain::doCloseQuery();
}

// Prepares the screen for each showing. The order matters: record, connection, masters, date,
// list. False means the screen cannot be used and doShow closes it; a failed connection alone does
// not lead to that.
bool TfrmSeikyuHako::FormShow()
{
    // Reset on each showing, as the last closing left the permission set.
    m_closePermitted = false;
    m_mastersReady = false;
    TFuncParam* context = gFuncParam;
    m_launcher = zxcommon::fGetFullPathName(QStringLiteral("WKS30700.EXE"));
    if (context == nullptr || !m_session.readRecord(*context))
        return false;
    // Created only once a record was read and then kept by the screen, so a second showing does
    // not install a second filter.
    if (!m_rightButtons)
        m_rightButtons = std::make_unique<RightButtons>();
    // Without its connection the screen still opens on its month, so that the person can
    // set up the medium, open the output folder and close it with the hand-off; the
    // commands that need the database refuse (see connected()).
    try {
        m_session.openConnection(*context);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3902"), kCaption, error, QStringLiteral("データベースとの接続に失敗しました。"));
    }
    if (m_session.database() != nullptr) {
        if (!m_masters.Prepare(*context, *m_session.database()))
            return false;
        m_mastersReady = true;
    } else {
        // Only the host's masters are there to be had without the connection.
        m_mastersReady = context->clMasterLoader != nullptr && context->clMasterLoader->MasterInfo != nullptr;
    }
    // The host may still be reading the calculation masters.
    zx::programstart::waitForMasterLoad(*context);
    // A date already set is kept; only an unset one, 0 or less, is replaced by the system date.
    // This date also goes to the runs as the issue date.
    m_today = m_today > 0 ? m_today : rtl::today();
    if (m_baseFolder.isEmpty())
        m_baseFolder = os::installationHome();
    m_taisyoDate.SetDate(m_today);
    cobTaisyoDate->ZXAssign(&m_taisyoDate);
    // Must come before LoadJigyosyoList, which takes its claim month from the date set here.
    SetSeikyuNen(m_today);
    LoadJigyosyoList();
    // Enter opens the claim target list of the office chosen.
    bibDetails->setFocus();
    // The claims of this screen are those of the care insurance: the masters' current
    // insurance-benefit kind is care for everything opened from here.
    if (m_mastersReady)
        master().YoboKbn = QStringLiteral("1");
    return true;
}

// Shows the message itself, so a command only has to return on false. Commands dereference
// m_session.database() without a further test and therefore have to call this first.
bool TfrmSeikyuHako::connected() const
{
    if (m_session.database() != nullptr)
        return true;
    zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("データベースに接続されていないため、実行できません。"),
                      QStringLiteral("画面を閉じて、開き直してください。"));
    return false;
}

// The month as one number, year times 100 plus month: any day in April 2024 gives 202404.
// LoadJigyosyoList takes it apart again with / 100 and % 100.
int TfrmSeikyuHako::GetSeikyuYM() const
{
    return rtl::toMonthKey(m_seikyuDate);
}

// Keeps the date and its text in the Japanese calendar together; the date drives the queries, the
// text goes to the print dialog.
void TfrmSeikyuHako::SetSeikyuNen(rtl::TDateTime date)
{
    m_seikyuDate = date;
    QString era, year, month, day;
    if (zxcommon::fDateTimeToWareki(date, era, year, month, day))
        m_seikyuNenText = era + year + QStringLiteral("年") + month + QStringLiteral("月");
}

void TfrmSeikyuHako::cobTaisyoDateChange()
{
    SetSeikyuNen(m_taisyoDate.Date());
    LoadJigyosyoList();
}

// Rebuilds the rows in two steps: first the offices, then for each row its stored state for the
// claim month. Without a connection the list is left as it is. After a database error the rows
// read so far stay, and the message names the table that failed.
void TfrmSeikyuHako::LoadJigyosyoList()
{
    if (m_session.database() == nullptr)
        return;
    lvsJigyosyo->setUpdatesEnabled(false);
    // Sorting must be off while rows are added and filled. With it on, writing a state text could
    // move the row, and the loop by row number below would skip some offices and visit others
    // twice.
    lvsJigyosyo->setSortingEnabled(false);
    lvsJigyosyo->clear();
    const int claimMonth = GetSeikyuYM();
    const int serviceMonth = claimissue::monthBefore(claimMonth);
    // The service month is the one before the claim month. For 202404 the range runs from 1 March
    // 2024 to 31 March 2024, the last day being 1 April less one.
    const rtl::TDateTime first = rtl::encodeDate(serviceMonth / 100, serviceMonth % 100, 1);
    const rtl::TDateTime last = rtl::encodeDate(claimMonth / 100, claimMonth % 100, 1) - 1;
    db::Query query(*m_session.database());
    db::Query state(*m_session.database());
    const TFuncParam* context = gFuncParam;
    // Names the table being read at the moment, so that the one handler below can choose the
    // matching message code and table name.
    QString failedTable;
    try {
        failedTable = QStringLiteral("事業所");
        // The offices marked for claiming that have an official, not outsourced service
        // agency of a service kind valid in the service month; an office whose agencies
        // belong to different benefit systems is marked. The integrated system lists the
        // offices of the user's ranges, marked for claiming or not.
        const QString sql =
            QStringLiteral("select D.事業所ＣＤ, D.事業所番号, D.事業所名, D.住所１, D.住所２, G.総合事業混在有無"
                           " from BASIC.事業所マスタ D, ")
            + claims::mixedSystemsByOffice() + QStringLiteral(" where G.事業所ＣＤ = D.事業所ＣＤ")
            + claims::claimedOfficeCondition(context)
            + QStringLiteral(
                " and exists (select 1 from BASIC.サービス機関 A, BASIC.社会資源マスタ C, BASIC.介護保険名称マスタ B"
                " where A.事業所ＣＤ = D.事業所ＣＤ and A.社会資源ＣＤ = C.社会資源ＣＤ and C.外部委託有無 <> '2'"
                " and C.厚生省制定有無 = '有' and C.サービス種類ＣＤ = B.ＣＤ and B.項番 = 30 and B.適用開始日 <= :LastDay"
                " and (B.適用終了日 is null or B.適用終了日 >= :FirstDay))"
                " order by D.事業所ＣＤ");
        // The validity test is an overlap, not a containment: a service kind that ended on 10
        // March 2024 still counts for a service month of March 2024, as its end is not before
        // FirstDay.
        query.setSql(sql);
        query.parameter(QStringLiteral("LastDay")).setDateTime(last);
        query.parameter(QStringLiteral("FirstDay")).setDateTime(first);
        query.open();
        for (; !query.eof(); query.next()) {
            const QString code = query.field(0).asText();
            // A second filter on top of the query's condition, applied to the user's permitted
            // offices; it is skipped when there is no context.
            if (context != nullptr && !ZXOfficeListedForUser(*context, code))
                continue;
            auto* item = new QTreeWidgetItem(lvsJigyosyo);
            item->setText(colJigyosyoNo, query.field(1).asText());
            item->setText(colJigyosyoName, claims::listedOfficeName(query.field(2).asText(), query.field(5).asText()));
            // The code has no column of its own, so it is kept as data on column 0. chosenOffices,
            // the reload and the print list find the office by it, whatever the sort order.
            item->setData(0, RoleCode, code);
            item->setData(0, RoleNumber, query.field(1).asText());
            item->setData(0, RoleAddress, query.field(3).asText().trimmed() + query.field(4).asText().trimmed());
            // Restores the selection by code. It works only because the item already belongs to
            // the tree; codes of offices no longer listed are ignored.
            item->setSelected(m_selected.contains(code));
        }
        query.close();
        failedTable = QStringLiteral("請求管理");
        for (int row = 0; row < lvsJigyosyo->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = lvsJigyosyo->topLevelItem(row);
            // An office without a stored record for this month gets blank state and date, which
            // TMediaOutputRun later takes as "not created".
            const std::optional<claimissue::TClaimState> stored =
                claimissue::readClaimState(state, item->data(0, RoleCode).toString().toInt(), claimMonth);
            item->setText(colJyokyo, stored ? stored->StateText() : QString());
            item->setText(colDate, stored ? stored->IssueDate : QString());
        }
    } catch (const db::EngineError& error) {
        query.close();
        claims::showClaimDatabaseError(failedTable == QLatin1String("事業所") ? QStringLiteral("M3006") : QStringLiteral("M3025"),
                                       kCaption, error, failedTable);
    }
    // Switching sorting back on applies the column the person last clicked to the new rows at
    // once.
    lvsJigyosyo->setSortingEnabled(true);
    lvsJigyosyo->setUpdatesEnabled(true);
}

// Wraps the claimissue function of the same name, turning its exception into a message and false.
// Without a connection it returns false with no message.
bool TfrmSeikyuHako::SetSeikyuKanri(int jigyosyoCD, int seikyuYM, rtl::TDateTime issueDate, int state)
{
    if (m_session.database() == nullptr)
        return false;
    try {
        claimissue::SetSeikyuKanri(*m_session.database(), jigyosyoCD, seikyuYM, issueDate, state);
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3025"), kCaption, error, QStringLiteral("請求管理"));
        return false;
    }
}

void TfrmSeikyuHako::bibAllSelClick()
{
    ZXSelectAllRows(*lvsJigyosyo, true);
    lvsJigyosyo->setFocus();
}

void TfrmSeikyuHako::bibAllCanClick()
{
    ZXSelectAllRows(*lvsJigyosyo, false);
    lvsJigyosyo->setFocus();
}

// Collects the selected rows in the order shown, so the sort column also decides the order of the
// run. Name and state are the displayed texts: after a change in the database the list must be
// reloaded before this is called.
std::vector<claimissue::TIssueOffice> TfrmSeikyuHako::chosenOffices() const
{
    std::vector<claimissue::TIssueOffice> offices;
    for (int row = 0; row < lvsJigyosyo->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lvsJigyosyo->topLevelItem(row);
        if (item->isSelected())
            offices.push_back({item->data(0, RoleCode).toString().toInt(), item->text(colJigyosyoNo),
                               item->text(colJigyosyoName), item->text(colJyokyo)});
    }
    return offices;
}

// Checks everything that can be refused before asking the person, because creation deletes the
// data of the last run. After a successful creation it goes straight on to the output.
void TfrmSeikyuHako::CreateClaimFiles()
{
    if (!connected())
        return;
    const std::vector<claimissue::TIssueOffice> offices = chosenOffices();
    if (offices.empty()) {
        lvsJigyosyo->setFocus();
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("事業所が選択されていません。"));
        return;
    }
    const claimissue::TClaimOutputSettings settings;
    const std::optional<int> medium = settings.medium(false);
    if (!medium) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("データ作成先が指定されていません。"),
                          QStringLiteral("先に環境設定を行ってください。"));
        return;
    }
    const int claimMonth = GetSeikyuYM();
    // The output run makes the same test, but only after creation. Here it stops the command while
    // the earlier files still exist.
    if (*medium == claimissue::kBaitaiInternet && claimMonth < 201411) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption,
                          QStringLiteral("環境設定の媒体区分にインターネット請求が設定されていますが、"),
                          QStringLiteral("請求年月が平成26年10月以前はご利用できません。"));
        return;
    }
    // Only a clear "No" stops the command; any other answer goes on.
    if (zxcommon::fMsgBox(QStringLiteral("M4501"), kCaption, QStringLiteral("選択された事業所のデータを作成しますか？"),
                          QStringLiteral("\r\n★★★ 注意！！ 前回作成したデータは、削除されます。　★★★\r\n"))
        == zxcommon::AnswerNo)
        return;
    claimissue::TClaimFileRun run(*m_session.database(), master(), *m_progress, m_baseFolder, kCaption, m_today);
    // An office with nothing confirmed could not be written anyway: no question about the
    // unconfirmed claims before that is known.
    if (!run.EveryOfficeHasConfirmedClaims(claimMonth, offices))
        return;
    {
        // The inner block ends the query's life before run.Run starts its own work on the same
        // connection.
        db::Query query(*m_session.database());
        for (const claimissue::TIssueOffice& office : offices) {
            const std::optional<bool> unconfirmed = claimfile::fExistMikakutei(query, claimMonth, office.Code);
            if (!unconfirmed)
                return;
            // One office with unconfirmed claims is enough: the question is asked once for the
            // whole selection, then the loop ends.
            if (*unconfirmed) {
                if (!ZXR().MWarningQuestion(QStringLiteral("選択された事業所には、未確定の請求データが含まれています。\r"
                                                           "処理を続けてもよろしいですか？")))
                    return;
                break;
            }
        }
    }

    m_progress->Show(QStringLiteral("媒体出力データ作成状況"));
    // Emptied so that it holds just the codes the run adds; the reload below selects exactly those
    // offices.
    m_selected.clear();
    const claimissue::TIssueEnd end = run.Run(claimMonth, offices, m_selected);
    if (end == claimissue::TIssueEnd::Refused) {
        m_progress->Hide();
        return;
    }
    // Must precede chosenOffices() below: the creation has changed the stored states, and the rows
    // still show the texts from before it.
    LoadJigyosyoList();
    if (end == claimissue::TIssueEnd::Cancelled) {
        ZXR().MWarning(QStringLiteral("データ作成処理は中断されました。"));
    } else if (end == claimissue::TIssueEnd::Done) {
        QStringList errors;
        for (const claimissue::TIssueOffice& office : chosenOffices()) {
            if (office.StateText == QStringLiteral("エラー"))
                errors << (office.Number + QLatin1Char(' ') + office.Name).trimmed();
        }
        // With no errors the question is skipped and the output begins. Otherwise "No" is the
        // default answer. This is the only stop for faulty data on this path, as the output run
        // accepts the state "エラー".
        if (errors.isEmpty()
            || ZXR().MWarningQuestionDefNO(QStringLiteral("下記事業所のデータにはエラーが含まれていますが\r\n"
                                                          "このまま続行してよろしいですか？")
                                           + QStringLiteral("\r\n\r\n") + errors.join(QStringLiteral("\r\n"))))
            runOutput(*m_progress);
        else
            ZXR().MWarning(QStringLiteral("データ作成処理は中断されました。"));
    }
    // Needed for the paths that do not reach runOutput; where it ran, the window is already
    // hidden.
    m_progress->Hide();
}

// Puts out files created earlier, without creating them anew or asking about errors.
void TfrmSeikyuHako::OutputToMedia()
{
    if (!connected())
        return;
    // Only moves the focus; the refusal and its message come from TMediaOutputRun::Run, which
    // tests for an empty selection itself.
    if (chosenOffices().empty())
        lvsJigyosyo->setFocus();
    runOutput(*m_progress);
}

void TfrmSeikyuHako::runOutput(claimissue::TIssueProgress& progress)
{
    const claimissue::TClaimOutputSettings settings;
    claimissue::TMediaOutputRun run(*m_session.database(), settings, progress, m_baseFolder, kCaption, m_today);
    QStringList started;
    const claimissue::TIssueEnd end = run.Run(GetSeikyuYM(), chosenOffices(), started);
    // An early refusal begins no office and must not wipe the selection. Otherwise the offices
    // begun replace it: with 1, 2 and 3 chosen and a stop at 2, the reload selects 1 and 2.
    if (!started.isEmpty())
        m_selected = started;
    if (end != claimissue::TIssueEnd::Refused)
        LoadJigyosyoList();
}

// Nothing has to be refreshed afterwards, because each command that needs the settings builds its
// own TClaimOutputSettings when it starts.
void TfrmSeikyuHako::SpeedButton3Click()
{
    frmKankySet->showModal();
}

// Works without a database connection, as it needs only the settings.
void TfrmSeikyuHako::btnOpenFolderClick()
{
    const claimissue::TClaimOutputSettings settings;
    const std::optional<int> medium = settings.medium();
    const std::optional<QString> folder = medium ? settings.outputFolder(*medium) : std::nullopt;
    // For these four medium codes a missing or blank folder is a setting still to be made and gets
    // the message. For other codes a missing folder just ends the command below.
    if (!medium || ((!folder || folder->trimmed().isEmpty()) && (*medium == 1 || *medium == 2 || *medium == 3 || *medium == 7))) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("出力先が指定されていません。"),
                          QStringLiteral("先に環境設定を行ってください。"));
        return;
    }
    if (!folder)
        return;
    // Without a file manager to open it, the person still learns where the files are.
    if (!m_openFolder || !m_openFolder(*folder))
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("媒体出力先を開けませんでした。"),
                          QStringLiteral("媒体出力先：") + *folder);
}

void TfrmSeikyuHako::bibBackClick()
{
    // The record is handed on before the closing is permitted and requested, so the launcher has
    // it by the time the screen goes.
    m_session.handOn(m_launcher);
    m_closePermitted = true;
    setModalResult(1);
}

// Opens the claim list for a single office, even when several are selected.
void TfrmSeikyuHako::bibDetailsClick()
{
    if (!connected())
        return;
    if (lvsJigyosyo->topLevelItemCount() == 0) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("請求対象事業所が登録されていません。"));
        return;
    }
    // The top row stands in when nothing is selected. The loop does not stop at a hit, so the last
    // selected row wins: with rows 2 and 4 selected, row 4 is opened.
    QTreeWidgetItem* office = lvsJigyosyo->topLevelItem(0);
    for (int row = 0; row < lvsJigyosyo->topLevelItemCount(); ++row) {
        if (lvsJigyosyo->topLevelItem(row)->isSelected())
            office = lvsJigyosyo->topLevelItem(row);
    }
    // The form is reused, so office, month, masters and database are all set again before it is
    // shown.
    frm_RKD00410->SetParam(office->data(0, RoleCode).toString().toInt(),
                           office->text(colJigyosyoNo) + QLatin1Char(' ') + office->text(colJigyosyoName), GetSeikyuYM(),
                           m_taisyoDate.Date(), 1, master());
    frm_RKD00410->SetDatabase(m_session.database());
    frm_RKD00410->showModal();
}

void TfrmSeikyuHako::bibPrintClick()
{
    if (!connected())
        return;
    // Every office of the list, chosen or not, after "(すべて)".
    QStringList names{QStringLiteral("(すべて)")};
    // names and codes are parallel lists, and an entry's position links them. "-1" is the code
    // that goes with "(すべて)", so both must grow together in the loop.
    QStringList codes{QStringLiteral("-1")};
    for (int row = 0; row < lvsJigyosyo->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = lvsJigyosyo->topLevelItem(row);
        names << item->text(colJigyosyoName);
        codes << item->data(0, RoleCode).toString();
    }
    // Declared before output, which is built on it, so that it is destroyed after it.
    report::QtPreviewDialogs dialogs;
    statementforms::QtStatementOutput output(QString(), dialogs);
    // Entries supplied through m_printEntries take precedence over reportEntries. The pointer is
    // held here so that they live until pShowSelReceipt returns.
    std::unique_ptr<claimissue::TSelReceiptEntries> entries =
        m_printEntries ? m_printEntries() : nullptr;
    claimissue::TSelReceiptReportEntries reportEntries(*m_session.database(), master(), output);
    pShowSelReceipt({*m_session.database(), master(), entries ? *entries : reportEntries, *m_progress}, GetSeikyuYM(),
                    m_seikyuNenText, 0, names, codes);
}
