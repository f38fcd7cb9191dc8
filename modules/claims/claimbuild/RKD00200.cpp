/*
 * Lists the service organisations that can claim in a month, with their processing state, and
 * creates the claim data of the chosen ones. Opening the screen reads the handed-over record,
 * connects, prepares the masters and then loads the list; a change of month loads it again.
 * Loading goes from the organisations to their states and then to the sort. A run takes the chosen
 * rows to TClaimBuildRun on the screen's own connection and reads the states again afterwards.
 * While m_linking or m_closing is set, changes of the selection are not passed on to related rows.
 */
#include "RKD00200.h"

#include "ClaimBuildStatus.h"
#include "RKD00600.h"

#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/business/MasterInfo.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/core/FuncParam.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramStartSupport.h"
#include "framework/system/ZXUser.h"
#include "modules/claims/claimfile/ClaimFileCheck.h"
#include "modules/claims/engine/ClaimOfficeList.h"
#include "modules/claims/engine/ClaimTables.h"
#include "modules/claims/engine/RKD00210.h"
#include "modules/claims/targets/RKD00410.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

const QString kCaption = QStringLiteral("介護報酬請求データ作成");

constexpr int RoleKikan = Qt::UserRole + 1;   // the organisation code (decimal text)
constexpr int RoleHasRow = Qt::UserRole + 2;  // "1" when a status row exists, else "0"
constexpr int RoleJyotai = Qt::UserRole + 3;  // the status code "0" to "3"
constexpr int RoleLoaded = Qt::UserRole + 4;  // the row's place as the list was read

// Seven titles for the seven widths in kWidths. fitColumns indexes the widths by column number, so
// a title added here needs a width there, or the read goes past the array.
const QStringList kHeaders = {QStringLiteral("事業所番号"), QStringLiteral("事業所名"),  QStringLiteral("様式"),
                              QStringLiteral("サービス種類"), QStringLiteral("サービス事業名"), QStringLiteral("取込状況"),
                              QStringLiteral("取込日付")};

// The widths the list is designed with, the least each column gets.
constexpr int kWidths[] = {100, 190, 45, 120, 270, 80, 90};

// Moves by whole months and gives the first day of the resulting month, so a day such as the 31st
// never meets a shorter month; with 0 months it gives the first day of the date's own month.
rtl::TDateTime addMonths(rtl::TDateTime date, int months)
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(date, year, month, day);
    // Months are counted from year 0, which carries over the year's end: 2024-01 less one month is
    // 2024 * 12 + 0 - 1 = 24287, which divides back into year 2023 and month 11 + 1 = 12.
    const int index = year * 12 + (month - 1) + months;
    return rtl::encodeDate(index / 12, index % 12 + 1, 1);
}

// Whether the organisation (its code as decimal text) is one of the signed-in user's: in the
// integrated system only the organisations of the user's ranges are, none without a user;
// otherwise every organisation is.
bool kikanListedForUser(const TFuncParam* context, const QString& kikanCode)
{
    if (context == nullptr || context->inSystemKind == 0)
        return true;
    const TZXUser* user = context->clMenu != nullptr ? context->clMenu->User() : nullptr;
    return user != nullptr && user->RangeKikanList()->Strings().contains(kikanCode);
}

using zxcontrols::button;
using zxcontrols::label;

} // namespace

// The progress window of the run, whose cancel button the run asks about between units.
class TfrmRKP00200::Progress : public TRKD00210Progress<TClaimBuildProgress> {
public:
    using TRKD00210Progress::TRKD00210Progress;

    void Show() { start(QString()); }
    void Hide() { window().hide(); }
    // The window keeps its bars and texts while it is out of the way.
    void Suspend() override { window().hide(); }
    void Resume() override { window().show(); }
};

// Builds the controls and connects them, but reads no data: there is no connection before
// FormShow, so the list stays empty until then.
TfrmRKP00200::TfrmRKP00200(QWidget* parent)
    : TfrmZXMain(parent)
{
    setObjectName(QStringLiteral("frmRKP00200"));
    setCaption(kCaption);
    btnSave->hide();
    btnClose->hide();
    btnPreview->hide();

    // The title strip: the claim month.
    Label3 = label(shpFixed1, "Label3", QStringLiteral("請求年月："));
    cobTaisyoDate = new TZXSelMonth(shpFixed1);
    cobTaisyoDate->setObjectName(QStringLiteral("cobTaisyoDate"));
    ZXSetupClaimMonthPicker(*cobTaisyoDate);
    cobTaisyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cobTaisyoDateQCChange(); };
    lblSeikyuNen = label(shpFixed1, "lblSeikyuNen", QString());
    lblSeikyuNen->hide();
    bibPrev = button(shpFixed1, "bibPrev", QStringLiteral("←"));
    bibNext = button(shpFixed1, "bibNext", QStringLiteral("→"));
    bibPrev->hide();
    bibNext->hide();
    connect(bibPrev, &QPushButton::clicked, this, &TfrmRKP00200::bibPrevClick);
    connect(bibNext, &QPushButton::clicked, this, &TfrmRKP00200::bibNextClick);
    // The help of the form's help context, through the framework's help; not shown.
    spbHelp_2 = new QToolButton(shpFixed1);
    spbHelp_2->setObjectName(QStringLiteral("spbHelp_2"));
    spbHelp_2->setText(QStringLiteral("使い方"));
    spbHelp_2->hide();
    connect(spbHelp_2, &QToolButton::clicked, this, &TfrmRKP00200::spbHelp_2Click);
    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    title->addWidget(Label3);
    title->addWidget(cobTaisyoDate);
    title->addWidget(bibPrev);
    title->addWidget(bibNext);
    title->addStretch(1);

    // The work area: the organisations, their selection and the run.
    lvsJigyoList = new TZXTreeView(shpFixed2);
    lvsJigyoList->setObjectName(QStringLiteral("lvsJigyoList"));
    lvsJigyoList->setRootIsDecorated(false);
    // In this mode a click switches one row and leaves the others as they are, so choices add up
    // without a modifier key.
    lvsJigyoList->setSelectionMode(QAbstractItemView::MultiSelection);
    lvsJigyoList->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvsJigyoList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvsJigyoList->setHeaderLabels(kHeaders);
    lvsJigyoList->header()->setSectionsClickable(true);
    // The view's own sorting is not used; the click goes to sortRows, which keeps equal rows in
    // the order they were read.
    connect(lvsJigyoList->header(), &QHeaderView::sectionClicked, this, &TfrmRKP00200::lvsJigyoListColumnClick);
    showSortMark();
    fitColumns();
    // The selection model reports cells, not rows, so a row comes once for each of its columns;
    // each item is collected once. Rows that lost their selection are passed on as well, because
    // related rows are released together just as they are chosen together. The list has no child
    // rows, so the index's row number is enough to find the item.
    connect(lvsJigyoList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                QList<QTreeWidgetItem*> changed;
                for (const QItemSelection* part : {&selected, &deselected}) {
                    for (const QModelIndex& index : part->indexes()) {
                        QTreeWidgetItem* item = lvsJigyoList->topLevelItem(index.row());
                        if (item != nullptr && !changed.contains(item))
                            changed << item;
                    }
                }
                selectionChanged(changed);
            });
    bibAllSelect = button(shpFixed2, "bibAllSelect", QStringLiteral("全て選択"));
    bibAllCancel = button(shpFixed2, "bibAllCancel", QStringLiteral("全て解除"));
    bibGetData2 = button(shpFixed2, "bibGetData2", QStringLiteral("実績データ取込"));
    bibGetData = label(shpFixed2, "bibGetData", QStringLiteral("●請求データ自動作成"));
    bibSyosai = button(shpFixed2, "bibSyosai", QStringLiteral("請求データ一覧"));
    bibSeikyuJigyosyo = button(shpFixed2, "bibSeikyuJigyosyo", QStringLiteral("請求対象事業所の設定"));
    ZXLabel1 = label(shpFixed2, "ZXLabel1", QStringLiteral("請求対象事業所の設定"));
    connect(bibAllSelect, &QPushButton::clicked, this, &TfrmRKP00200::bibAllSelectClick);
    connect(bibAllCancel, &QPushButton::clicked, this, &TfrmRKP00200::bibAllCancelClick);
    connect(bibGetData2, &QPushButton::clicked, this, &TfrmRKP00200::bibGetData2Click);
    connect(bibSyosai, &QPushButton::clicked, this, &TfrmRKP00200::bibSyosaiClick);
    // The label acts as a second button for the same command, as ZXLabel1 does for the settings
    // below.
    bibGetData->OnClick = [this](TZXLabel&) { bibGetData2Click(); };
    connect(bibSeikyuJigyosyo, &QPushButton::clicked, this, &TfrmRKP00200::bibSeikyuJigyosyoClick);
    ZXLabel1->OnClick = [this](TZXLabel&) { bibSeikyuJigyosyoClick(); };
    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(11, 8, 11, 8);
    auto* selection = new QHBoxLayout;
    selection->addWidget(bibAllSelect);
    selection->addWidget(bibAllCancel);
    selection->addStretch(1);
    selection->addWidget(ZXLabel1);
    selection->addWidget(bibSeikyuJigyosyo);
    work->addLayout(selection);
    work->addWidget(lvsJigyoList, 1);
    auto* run = new QHBoxLayout;
    run->addWidget(bibGetData);
    run->addWidget(bibGetData2);
    run->addStretch(1);
    run->addWidget(bibSyosai);
    work->addLayout(run);

    // The button strip.
    bibEnd = button(shpFixed3, "bibEnd", QStringLiteral("閉じる"));
    connect(bibEnd, &QPushButton::clicked, this, &TfrmRKP00200::bibEndClick);
    if (auto* strip = qobject_cast<QHBoxLayout*>(shpFixed3->layout()))
        strip->addWidget(bibEnd);

    // Both windows are made once and used again for each opening; the connection is handed to them
    // anew each time before they are shown.
    frmJigyosyoSeikyuSet = std::make_unique<TfrmJigyosyoSeikyuSet>();
    frm_RKD00410 = std::make_unique<Tfrm_RKD00410>();
    resize(960, 620);
}

TfrmRKP00200::~TfrmRKP00200() = default;

// Reads the code stored with the row, not a visible text. A value that is not a number gives -1.
int TfrmRKP00200::KikanOf(const QTreeWidgetItem& row)
{
    bool isNumber = false;
    const int code = row.data(0, RoleKikan).toString().toInt(&isNumber);
    return isNumber ? code : -1;
}

// The cache belongs to the current host context and must have been prepared by FormShow before
// anything asks for it here.
TMasterInfo& TfrmRKP00200::master()
{
    return m_masters.Get(gFuncParam);
}

// When FormShow refuses, the screen ends at once with a cancel result. m_closing is set first, so
// that selection changes on the way out are ignored.
void TfrmRKP00200::doShow()
{
    TfrmZXMain::doShow();
    setCaption(kCaption);
    if (!FormShow()) {
        m_closing = true;
        setModalResult(ui::mrCancel);
    }
}

// The order matters: the connection is opened from the record read first, the masters are prepared
// on that connection, and the list needs the connection, the masters and the month. False at any
// step makes doShow close the screen.
bool TfrmRKP00200::FormShow()
{
    TFuncParam* context = gFuncParam;
    // What the program before hands over; without it the screen does not open.
    if (context == nullptr || !m_session.readRecord(*context))
        return false;
    try {
        m_session.openConnection(*context);
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QString());
        return false;
    }
    if (!m_masters.Prepare(*context, *m_session.database()))
        return false;
    // The claims made here are those of the care insurance: the masters' insurance-benefit
    // kind, which the host set by the organisation it had open, is care for the whole screen.
    master().YoboKbn = QStringLiteral("1");
    // A day that is already set is kept, so a screen shown again goes on with the same day. It
    // gives the first claim month and is also the day a run stamps on the status rows.
    m_today = m_today > 0 ? m_today : rtl::today();
    // The picker is given m_taisyoDate to work on, and cobTaisyoDateQCChange reads the new month
    // from there. SetSeikyuNen must come before LoadJigyoList, which takes its dates from
    // m_seikyuDate.
    m_taisyoDate.SetDate(m_today);
    cobTaisyoDate->ZXAssign(&m_taisyoDate);
    SetSeikyuNen(m_today);
    LoadJigyoList();
    bibSyosai->setFocus();
    // An earlier closing leaves the flag set; if it stayed so, selectionChanged would no longer
    // choose an office's related rows together.
    m_closing = false;
    // The integrated system chooses the claimed offices through the user's ranges.
    ZXLabel1->setVisible(context->inSystemKind == 0);
    // Comes after the label's visibility is settled, because the button's look depends on it.
    showSettingsCaption();
    return true;
}

int TfrmRKP00200::GetSeikyuNen() const
{
    return m_seikyuNen;
}

// Holds the month twice: as a date for month arithmetic and as a yyyymm number for the tables, so
// 2024-05-10 gives 202405. Both must change together, which is why a new month is set through
// here.
void TfrmRKP00200::SetSeikyuNen(rtl::TDateTime date)
{
    m_seikyuDate = date;
    m_seikyuNen = rtl::toMonthKey(date);
    QString era, year, month, day;
    // When the date cannot be expressed in the Japanese calendar, the label keeps its former text.
    if (zxcommon::fDateTimeToWareki(date, era, year, month, day))
        lblSeikyuNen->setText(era + year + QStringLiteral("年") + month + QStringLiteral("月"));
}

// The rows are built anew for the month, so what was chosen before is no longer chosen.
void TfrmRKP00200::cobTaisyoDateQCChange()
{
    SetSeikyuNen(m_taisyoDate.Date());
    LoadJigyoList();
}

// The arrows are disabled while the list is read, and m_seikyuDate becomes the first day of the
// neighbouring month.
void TfrmRKP00200::moveMonth(int step)
{
    bibPrev->setEnabled(false);
    bibNext->setEnabled(false);
    SetSeikyuNen(addMonths(m_seikyuDate, step));
    LoadJigyoList();
    bibPrev->setEnabled(true);
    bibNext->setEnabled(true);
}

void TfrmRKP00200::bibPrevClick()
{
    moveMonth(-1);
}

void TfrmRKP00200::bibNextClick()
{
    bibGetData->setEnabled(true);
    moveMonth(1);
}

void TfrmRKP00200::LoadJigyoList()
{
    if (m_session.database() == nullptr)
        return;
    // Clearing and filling the list can change the selection, which must not set off the linking
    // of rows while the list is incomplete.
    m_linking = true;
    lvsJigyoList->setSortingEnabled(false);
    lvsJigyoList->clear();
    // Claims are made for the month before the claim month: claim month 202405 lists what was
    // valid in service month 202404.
    const int serviceMonth = rtl::toMonthKey(addMonths(m_seikyuDate, -1));
    const rtl::TDateTime first = addMonths(m_seikyuDate, -1);
    // The day before the first of the claim month is the last day of the service month, whatever
    // its length: 2024-05-01 less one day is 2024-04-30.
    const rtl::TDateTime last = addMonths(m_seikyuDate, 0) - 1;
    db::Query query(*m_session.database());
    const TFuncParam* context = gFuncParam;
    try {
        // The organisations of the claimed offices whose resource claims on a statement form
        // (the care-plan fee's among them) in the service month; an office whose
        // organisations belong to different benefit systems is marked. The integrated system
        // lists the organisations of the user's ranges, their offices marked for claiming or not.
        const QString sql =
            QStringLiteral(
                "select A.サービス機関ＣＤ, C.サービス種類コード, A.サービス機関名, B.内容略称１, B.ＣＤ, D.事業所ＣＤ, D.事業所番号,"
                " D.事業所名, G.総合事業混在有無, E.様式番号"
                " from BASIC.サービス機関 A, BASIC.介護保険名称マスタ B, BASIC.社会資源マスタ C, BASIC.事業所マスタ D,"
                " BASIC.Mレセプト様式 E, BASIC.Mレセプト社会資源 F, ")
            + claims::mixedSystemsByOffice()
            + QStringLiteral(
                " where A.社会資源ＣＤ = C.社会資源ＣＤ and C.外部委託有無 <> '2' and C.サービス種類ＣＤ = B.ＣＤ and B.項番 = 30"
                " and C.厚生省制定有無 = '有' and B.適用開始日 <= :TkyuBDate"
                " and (B.適用終了日 >= :TkyuEDate or B.適用終了日 is null) and A.事業所ＣＤ = D.事業所ＣＤ")
            + claims::claimedOfficeCondition(context)
            + QStringLiteral(
                " and E.適用開始月 <= :TeikyoYM and E.適用終了月 >= :TeikyoYM and E.様式区分 in ('1', '2')"
                " and F.様式ＣＤ = E.様式ＣＤ and F.適用開始月 <= :TeikyoYM and F.適用終了月 >= :TeikyoYM"
                " and F.社会資源ＣＤ = A.社会資源ＣＤ and G.事業所ＣＤ = D.事業所ＣＤ"
                " order by D.事業所番号, D.事業所ＣＤ, lpad(E.様式親番, 3, '0'), lpad(E.様式枝番, 3, '0'), B.ＣＤ");
        // mixedSystemsByOffice supplies the table the statement calls G. An organisation comes
        // once for each form its resource claims on, so its code can stand in several rows. The
        // form numbers are padded to three digits for the order, since as plain text 12 would come
        // before 6.
        query.setSql(sql);
        // The two dates cross over on purpose: a name is valid for the month when it starts no
        // later than the last day and ends no earlier than the first, so one that changes within
        // the month still matches.
        query.parameter(QStringLiteral("TkyuBDate")).setDateTime(last);
        query.parameter(QStringLiteral("TkyuEDate")).setDateTime(first);
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(serviceMonth);
        query.open();
        for (; !query.eof(); query.next()) {
            if (!kikanListedForUser(context, query.field(0).asText()))
                continue;
            auto* item = new QTreeWidgetItem(lvsJigyoList);
            item->setText(colJigyosyoNo, query.field(6).asText());
            item->setText(colJigyosyoName, claims::listedOfficeName(query.field(7).asText(), query.field(8).asText()));
            item->setText(colYosiki, query.field(9).asText());
            item->setText(colSyurui, query.field(1).asText() + QStringLiteral(":") + query.field(3).asText());
            item->setText(colKikanName, query.field(2).asText());
            // Holds until LoadSyoriJyotai puts in the real state, and stays if that read fails.
            item->setText(colJyotai, QStringLiteral("未取込"));
            item->setData(0, RoleKikan, query.field(0).asText());
            item->setData(0, RoleHasRow, QStringLiteral("0"));
            item->setData(0, RoleJyotai, QStringLiteral("0"));
            // The item joined the list when it was constructed, so the count less one is its own
            // place: 0 for the first row. sortRows uses it to settle equal texts.
            item->setData(0, RoleLoaded, lvsJigyoList->topLevelItemCount() - 1);
        }
        query.close();
    } catch (const db::EngineError& error) {
        // The rows read before the error stay in the list, and the states and the sort below still
        // run for them.
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("サービス機関"));
    }
    m_linking = false;
    // The states must be in before the sort, as the chosen sort column may be the state or its
    // date.
    LoadSyoriJyotai();
    sortRows();
}

// A second click on the same column turns the direction round; another column starts ascending.
void TfrmRKP00200::lvsJigyoListColumnClick(int column)
{
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    showSortMark();
    sortRows();
}

// Starts from the plain titles each time, so the mark of the previous column disappears. The mark
// makes a title wider, hence the new fit of the columns.
void TfrmRKP00200::showSortMark()
{
    QStringList labels = kHeaders;
    labels[m_sortColumn] += m_sortAscending ? QStringLiteral("↓") : QStringLiteral("↑");
    lvsJigyoList->setHeaderLabels(labels);
    fitColumns();
}

void TfrmRKP00200::sortRows()
{
    // Rows of equal text keep the order they were read in (an office's organisations by
    // form), whichever way the column goes; the chosen rows stay chosen.
    const bool linking = m_linking;
    // The rows leave the list and return, which would otherwise look like the person changing the
    // selection. The former value is put back at the end rather than false, so that a caller that
    // had set the flag keeps it.
    m_linking = true;
    std::vector<std::pair<QTreeWidgetItem*, bool>> rows;
    for (int row = 0; row < lvsJigyoList->topLevelItemCount(); ++row)
        rows.emplace_back(lvsJigyoList->topLevelItem(row), lvsJigyoList->topLevelItem(row)->isSelected());
    // An item taken out belongs to nobody but the rows vector until it is added again below;
    // leaving the method between the two would lose the rows.
    while (lvsJigyoList->topLevelItemCount() > 0) {
        lvsJigyoList->takeTopLevelItem(0);
    }
    const int column = m_sortColumn;
    const bool ascending = m_sortAscending;
    // Columns are compared as text; dates written yyyy/mm/dd fall in date order that way.
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const int order = QString::compare(a.first->text(column), b.first->text(column));
        if (order != 0)
            return ascending ? order < 0 : order > 0;
        return a.first->data(0, RoleLoaded).toInt() < b.first->data(0, RoleLoaded).toInt();
    });
    for (const auto& [item, selected] : rows) {
        lvsJigyoList->addTopLevelItem(item);
        // The selection lives in the view, so it can be set only after the item is back in the
        // list.
        item->setSelected(selected);
    }
    m_linking = linking;
}

// Refreshes the state, the date and their stored codes in the existing rows, one query a row,
// without touching the selection or the order.
void TfrmRKP00200::LoadSyoriJyotai()
{
    if (m_session.database() == nullptr)
        return;
    // The day is 0 because this object only reads; the day matters to the writing methods alone.
    const TClaimBuildStatus status(GetSeikyuNen(), 0);
    db::Query query(*m_session.database());
    try {
        for (int row = 0; row < lvsJigyoList->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = lvsJigyoList->topLevelItem(row);
            const int kikan = KikanOf(*item);
            const TSyoriJyotai state = status.Read(query, master().GetJigyosyoCD(kikan), kikan);
            item->setText(colJyotai, state.StateText());
            item->setText(colDate, state.DateText());
            item->setData(0, RoleHasRow, state.Exists ? QStringLiteral("1") : QStringLiteral("0"));
            // An organisation without a row is stored as untouched ("0"), the same code an
            // untouched row has; RoleHasRow tells the two apart.
            item->setData(0, RoleJyotai, state.Exists ? state.JyotaiKbn : QStringLiteral("0"));
        }
    } catch (const db::EngineError& error) {
        // The rows not reached before the error keep what they showed.
        query.close();
        claims::showClaimDatabaseError(QStringLiteral("M3006"), kCaption, error, QStringLiteral("請求処理状態"));
    }
    fitColumns();
}

void TfrmRKP00200::showSettingsCaption()
{
    // Beside its label the button is the label's settings symbol, so that the screen does not
    // name one command twice; alone it carries the name itself. Its name stays what a screen
    // reader speaks and what its hint shows.
    const QString caption = QStringLiteral("請求対象事業所の設定");
    bibSeikyuJigyosyo->setAccessibleName(caption);
    bibSeikyuJigyosyo->setToolTip(caption);
    // isVisibleTo asks whether the label would show with the screen, which has its answer even
    // before the screen itself is visible; isVisible would say no until then.
    if (ZXLabel1->isVisibleTo(this)) {
        bibSeikyuJigyosyo->setText(QString());
        bibSeikyuJigyosyo->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    } else {
        bibSeikyuJigyosyo->setIcon(QIcon());
        bibSeikyuJigyosyo->setText(caption);
    }
}

void TfrmRKP00200::fitColumns()
{
    // Each column as wide as the list was designed, wider where its title (with the sort
    // mark) or a value needs more at the screen's font: a number is never cut.
    for (int column = 0; column < lvsJigyoList->columnCount(); ++column) {
        lvsJigyoList->resizeColumnToContents(column);
        // The designed width is a lower limit: the third column, designed at 45, stays at 45 when
        // its contents need 30 and grows to 60 when they need 60.
        lvsJigyoList->setColumnWidth(column, std::max(lvsJigyoList->columnWidth(column), kWidths[column]));
    }
}

void TfrmRKP00200::selectionChanged(const QList<QTreeWidgetItem*>& changed)
{
    // The flag also stops this method from calling itself, since each setSelected below raises the
    // same signal again.
    if (m_closing || m_linking)
        return;
    // An office's organisations on one form are claimed together: they are chosen together.
    m_linking = true;
    // With two organisations of one office on form 2 and a third on form 3, choosing the first
    // also chooses the second and leaves the third; releasing either of the two releases both.
    for (QTreeWidgetItem* item : changed) {
        const int office = master().GetJigyosyoCD(KikanOf(*item));
        const QString form = item->text(colYosiki).trimmed();
        for (int row = 0; row < lvsJigyoList->topLevelItemCount(); ++row) {
            QTreeWidgetItem* other = lvsJigyoList->topLevelItem(row);
            if (other != item && master().GetJigyosyoCD(KikanOf(*other)) == office
                && other->text(colYosiki).trimmed() == form)
                other->setSelected(item->isSelected());
        }
    }
    m_linking = false;
}

void TfrmRKP00200::bibAllSelectClick()
{
    ZXSelectAllRows(*lvsJigyoList, true);
    lvsJigyoList->setFocus();
}

void TfrmRKP00200::bibAllCancelClick()
{
    ZXSelectAllRows(*lvsJigyoList, false);
}

void TfrmRKP00200::bibSeikyuJigyosyoClick()
{
    frmJigyosyoSeikyuSet->Database = m_session.database();
    // Other offices may now be marked for claiming, so the list is read again. Any other result
    // leaves the rows and the choice as they are.
    if (frmJigyosyoSeikyuSet->showModal() == 1)
        LoadJigyoList();
}

void TfrmRKP00200::bibSyosaiClick()
{
    if (m_session.database() == nullptr)
        return;
    // With nothing listed there is no office to open, so the focus goes to the settings button,
    // where the claimed offices are chosen.
    if (lvsJigyoList->topLevelItemCount() == 0) {
        bibSeikyuJigyosyo->setFocus();
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("請求対象事業所が登録されていません。"));
        return;
    }
    // The office of the first chosen row, or of the first row when none is chosen, opened on
    // the form its resource claimed on before the month.
    QTreeWidgetItem* row = lvsJigyoList->topLevelItem(0);
    for (int index = 0; index < lvsJigyoList->topLevelItemCount(); ++index) {
        if (lvsJigyoList->topLevelItem(index)->isSelected()) {
            row = lvsJigyoList->topLevelItem(index);
            break;
        }
    }
    // The first chosen row is the topmost as the list is sorted now. The office, its name and its
    // form are all derived from this one organisation.
    const int kikan = KikanOf(*row);
    TMasterInfo& cache = master();
    frm_RKD00410->SetParam(cache.GetJigyosyoCD(kikan), cache.GetJigyosyoName(kikan), GetSeikyuNen(),
                           m_taisyoDate.Date(), cache.GetYousikiCDBefore(GetSeikyuNen(), cache.GetSigenCD(kikan)), cache);
    frm_RKD00410->SetDatabase(m_session.database());
    // There may be no writers yet when no run has been made on this screen; the window then opens
    // without them being handed over.
    if (m_writers != nullptr)
        frm_RKD00410->SetRecordWriters(*m_writers);
    frm_RKD00410->showModal();
}

// The run lets pending events through when it asks about cancelling, so these controls must not
// answer meanwhile: a change of month would read the list on the connection whose transaction is
// open, and closing would end the screen under the run.
void TfrmRKP00200::setRunControls(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{bibPrev, bibNext, bibEnd, bibGetData, bibGetData2,
                                                            lvsJigyoList, bibSeikyuJigyosyo, bibAllSelect,
                                                            bibAllCancel, bibSyosai, cobTaisyoDate})
        control->setEnabled(enabled);
}

void TfrmRKP00200::bibGetData2Click()
{
    if (lvsJigyoList->selectedItems().isEmpty()) {
        lvsJigyoList->setFocus();
        zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("サービス事業が選択されておりません。"));
        return;
    }
    const QString title = gFuncParam != nullptr ? gFuncParam->stTitle : QString();
    // The warning is meant literally: the run removes the unconfirmed claims of the chosen
    // organisations' forms before it makes new ones. Only the answer no stops here.
    if (zxcommon::fMsgBox(QStringLiteral("M4501"), title,
                          QStringLiteral("選択されたサービス事業の請求データを作成しますか？\r\n"
                                         "※請求データは請求明細書の様式毎に作成されます。"),
                          QStringLiteral("\r\n★★★ 注意！！ 未確定の請求データは削除されます ★★★\r\n"))
        == zxcommon::AnswerNo)
        return;
    // The host may still be reading the calculation masters.
    if (gFuncParam != nullptr)
        zx::programstart::waitForMasterLoad(*gFuncParam);
    CreateSeikyuData();
}

void TfrmRKP00200::CreateSeikyuData()
{
    std::vector<TClaimBuildRow> rows;
    // The rows go in the order shown, and that order counts: the run takes the offices by their
    // first chosen organisation, and a later organisation of an office on a form already made is
    // generally passed over. Sorting the list can therefore change the sequence of the work.
    for (int row = 0; row < lvsJigyoList->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = lvsJigyoList->topLevelItem(row);
        if (item->isSelected())
            rows.push_back({KikanOf(*item), item->text(colSyurui)});
    }
    // setRunControls(true) enables everything alike, so the state of these three is noted here and
    // put back after the run.
    const bool allSelect = bibAllSelect->isEnabled();
    const bool allCancel = bibAllCancel->isEnabled();
    const bool syosai = bibSyosai->isEnabled();
    setRunControls(false);
    Progress progress(this);
    progress.Show();
    // The claims are checked against the claim file's record rules as they are made.
    if (m_writers == nullptr) {
        // Made at the first run and kept in members, because the claim list window is later given
        // the same writers and must not outlive them. The writers work on the file master, which
        // is therefore made first.
        m_fileMaster = std::make_unique<claimfile::TMasterInfoClaimFileMaster>(master());
        m_ownWriters = std::make_unique<claimfile::TClaimFileCheckWriters>(*m_fileMaster);
        m_writers = m_ownWriters.get();
    }
    // The run keeps references to the progress, the master cache and the writers, so all of them
    // must exist before it and last until it is gone.
    TClaimBuildRun creation(*m_session.database(), master(), *gFuncParam, *m_writers, progress, m_today);
    const TClaimBuildEnd end = creation.Run(GetSeikyuNen(), rows);
    progress.Hide();
    // A failed run has already shown its own message, so nothing more is said here. A cancelled
    // one gets the closing message in its own wording.
    if (end != TClaimBuildEnd::Failed) {
        if (!creation.Processed())
            zxcommon::fMsgBox(QStringLiteral("M3902"), kCaption, QStringLiteral("サービス事業が選択されていません。"));
        zxcommon::fMsgBox(QStringLiteral("M1012"), kCaption,
                          end == TClaimBuildEnd::Cancelled ? QStringLiteral("請求データ作成処理が中断されました。")
                                                           : QStringLiteral("請求データ作成処理は、正常に終了しました。"));
    }
    // Read from the tables whatever the outcome, so that after a rollback the rows show the states
    // that really stand. The selection stays for another run.
    LoadSyoriJyotai();
    setRunControls(true);
    bibAllSelect->setEnabled(allSelect);
    bibAllCancel->setEnabled(allCancel);
    bibSyosai->setEnabled(syosai);
}

void TfrmRKP00200::spbHelp_2Click()
{
    spbHelpClick();
}

void TfrmRKP00200::bibEndClick()
{
    // Set before anything else, so that selection changes while the screen closes no longer reach
    // the masters.
    m_closing = true;
    // The record goes on to the next program, when the one before named one.
    m_session.handOn();
    setModalResult(1);
}
