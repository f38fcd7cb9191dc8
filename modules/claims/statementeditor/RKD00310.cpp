/*
 * Builds and fills the editing screen for one care-benefit statement. The constructor creates the
 * widgets once; SetMeisaiParam stores the keys, and doShow then arranges the tabs for the form and
 * service month, loads the statement and displays it. m_meisai owns the loaded data, and
 * m_kohiIndex selects the public-assistance block that CurKohi gives to the display methods.
 * Before a block is displayed the screen is cleared, then refilled from the model. m_dispLock is
 * raised while the code itself writes a block into the controls, and m_readOnly follows from the
 * date handed in with the keys.
 */
#include "modules/claims/statementeditor/RKD00310.h"
#include "modules/claims/statementeditor/RKD00375.h"

#include "calc/FeeRevisionDates.h"
#include "framework/forms/controls/ColumnWidths.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/core/FuncParam.h"
#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/engine/KaigoSeikyuSteps.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/StatementCalculator.h"
#include "modules/claims/engine/StatementNumbers.h"
#include "modules/claims/engine/StatementWriter.h"
#include "modules/claims/statementeditor/RKD00311.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/RKD00322.h"
#include "modules/claims/statementeditor/RKD00323.h"
#include "modules/claims/statementeditor/SyokujiMeisai.h"
#include "modules/claims/statementeditor/TokuteiMeisai.h"
#include "modules/claims/statementeditor/TokuteiMeisai2.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/RKD00360.h"
#include "modules/claims/statementeditor/RKD00380.h"
#include "modules/claims/statementeditor/RKD00390.h"
#include "modules/claims/statementeditor/RKD00391.h"
#include "modules/claims/statementeditor/RKD00394.h"
#include "modules/claims/statementeditor/RKD00395.h"
#include "modules/claims/statementeditor/RKD00400.h"
#include "modules/claims/statementeditor/YokaigoJyoho.h"
#include "modules/claims/statementeditor/StatementPrint.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/ui/Controls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <initializer_list>

using statementeditor::TTeireLine;

using statementeditor::button;
using statementeditor::grid;
using statementeditor::label;
using statementeditor::numberEdit;

namespace {

// Form numbers are compared with literal lists in many places below. A form that is added or moved
// has to be considered in each list, because layout, clearing and display test them separately.
bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// These forms total by service type, one column each in sgdItiran, where the other forms use
// sgdBill_1. layoutForForm picks the tab and DispYosiki picks the data by this same test, so the
// two stay matched.
bool isVisitForm(int yosikiCD)
{
    return isOneOf(yosikiCD, {1, 22, 23});
}

// A unit price in hundredths of a yen as the screens show it: "10.72"; not a number shows 00.00.
QString tankaDisplay(const QString& tanka)
{
    // A value of 1072 splits into 10 and 72. With 1005 the remainder is 5, and only the padding to
    // two digits makes it "10.05" instead of "10.5".
    const qint64 value = claims::readInt(tanka);
    return zxcommon::fZeroPadding(value / 100, 2) + QLatin1Char('.') + zxcommon::fZeroPadding(value % 100, 2);
}

// A totals grid as high as its title and its rows in sight.
void fitToRows(TZXStringDataGrid* g)
{
    // The larger of the wanted and the present title height is taken, because a header that has
    // not been laid out yet can report less height than it will need.
    const QHeaderView* title = g->horizontalHeader();
    int height = 2 * g->frameWidth() + std::max(title->sizeHint().height(), title->height());
    // Row 0 is the title counted above. A row folded to height 0 adds nothing, which is how
    // ClearScreen makes sgdBill_1 shorter for forms without plan rows; the lower bound keeps a
    // negative height from reducing the sum.
    for (int r = 1; r < g->RowCount(); ++r)
        height += std::max(g->RowHeights(r), 0);
    g->setFixedHeight(height);
}

// The width of a grid's columns and frame.
int columnsWidth(const TZXStringDataGrid* g)
{
    // With columns of 220, 120 and 120 the result is 460 plus the frame on both sides. Qt gives a
    // hidden column the width 0, so it does not count.
    int width = 2 * g->frameWidth();
    for (int c = 0; c < g->ColCount(); ++c)
        width += g->columnWidth(c);
    return width;
}

// A totals grid as wide as its columns and as high as its rows, its amounts right-aligned.
void fitToColumns(TZXStringDataGrid* g)
{
    // Column 0 holds the row titles and keeps its own alignment.
    for (int c = 1; c < g->ColCount(); ++c)
        g->Grid().SetAlignCol(c, alRight);
    // The grid gets exactly the size of its content, so a scroll bar would only take room away
    // from the last column or row.
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed width makes the minimum and maximum equal, and widenGridColumns recognises these
    // grids by just that. Set the column widths before calling this, since the size is computed
    // from them.
    g->setFixedWidth(columnsWidth(g));
    fitToRows(g);
}

// A totals grid takes typing in every column but its row titles; the cells that must not
// be typed into are closed one by one after this.
void valueColumnsEditable(TZXStringDataGrid* g)
{
    // The setting is per column, so it has to be repeated whenever the column count changes, as
    // dispItiran does for its service types.
    g->Grid().SetEditCol(0, false);
    for (int c = 1; c < g->ColCount(); ++c)
        g->Grid().SetEditCol(c, true);
}

// Thirteen titles for rows 0 to 12 of sgdItiran. ClearScreen writes them by index and dispItiran
// lists its values in the same order, so a title added or moved here needs the same change in that
// list and in the row counts.
const QStringList kItiranRows{
    QStringLiteral("ｻｰﾋﾞｽ種類ｺｰﾄﾞ"),
    QStringLiteral("名称"),
    QStringLiteral("サービス実日数　　　　(日)"),
    QStringLiteral("計画単位数　　　　　　(単位)"),
    QStringLiteral("限度額管理対象単位数  (単位)"),
    QStringLiteral("限度額管理対象外単位数(単位)"),
    QStringLiteral("給付単位数　　　　　　(単位)"),
    QStringLiteral("公費分単位数　　　　　(単位)"),
    QStringLiteral("単位数単価　　　　　　(円/単位)"),
    QStringLiteral("保険請求額　　　　　　(円)"),
    QStringLiteral("利用者負担額　　　　　(円)"),
    QStringLiteral("公費請求額　　　　　　(円)"),
    QStringLiteral("公費分本人負担　　　　(円)"),
};

} // namespace

// Creates the controls for the different forms up front and reads no statement. Which of them are
// seen is decided later, when doShow calls layoutForForm, so code that clears or fills a control
// can rely on it being there even if its tab is hidden.
TfrmPMeisai::TfrmPMeisai(const TStatementEditorContext& context, QWidget* parent)
    : ui::Form(parent),
      m_context(context),
      m_qryWork1(context.Database),
      m_qryWork2(context.Database),
      m_qryWork3(context.Database),
      m_logQuery(context.Database),
      m_check(m_hoken, context.Writers)
{
    setObjectName(QStringLiteral("frmPMeisai"));
    setCaption(QStringLiteral("介護給付費明細書"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QWidget(this);
    buildHeader(top);
    layout->addWidget(top);
    // Has to exist before buildPages, which adds the finished pages to it.
    pgcSyurui = new TZXPageControl(this);
    pgcSyurui->setObjectName(QStringLiteral("pgcSyurui"));
    layout->addWidget(pgcSyurui, 1);
    buildPages();

    auto* bottom = new QHBoxLayout;
    lboErr = new QListWidget(this);
    lboErr->setObjectName(QStringLiteral("lboErr"));
    lboErr->setMaximumHeight(80);
    // Without mouse tracking Qt reports itemEntered only while a mouse button is held down, and
    // hovering over a long message would not show its full text.
    lboErr->setMouseTracking(true);
    connect(lboErr, &QListWidget::itemEntered, this,
            [this](QListWidgetItem* item) { lboErr->setToolTip(item != nullptr ? item->text() : QString()); });
    bottom->addWidget(lboErr, 1);
    auto* commands = new QGridLayout;
    lblIsReCalc = label(this, "lblIsReCalc", QStringLiteral("※再計算ﾎﾞﾀﾝの押し忘れにご注意ください"));
    lblIsReCalc->setStyleSheet(QStringLiteral("color: red"));
    BitBtn4 = button(this, "BitBtn4", QStringLiteral("再計算"));
    bibRepUpd = button(this, "bibRepUpd", QStringLiteral("保存"));
    bibPreView = button(this, "bibPreView", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    bibPriMonitor = button(this, "bibPriMonitor", QStringLiteral("印刷"));
    chkService = new TZXCheckBox(QStringLiteral("ｻｰﾋﾞｽ提供証明書"), this);
    chkService->setObjectName(QStringLiteral("chkService"));
    bibEnd = button(this, "bibEnd", QStringLiteral("閉じる"));
    commands->addWidget(lblIsReCalc, 0, 0, 1, 4);
    commands->addWidget(chkService, 1, 0, 1, 2);
    commands->addWidget(BitBtn4, 2, 0);
    commands->addWidget(bibRepUpd, 2, 1);
    commands->addWidget(bibPreView, 2, 2);
    commands->addWidget(bibPriMonitor, 2, 3);
    commands->addWidget(bibEnd, 2, 4);
    bottom->addLayout(commands);
    layout->addLayout(bottom);

    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(bibRepUpd, &QPushButton::clicked, this, [this] { bibRepUpdClick(); });
    connect(bibEnd, &QPushButton::clicked, this, [this] { bibEndClick(); });
    // Preview and print share one handler; the flag is false for the preview and true for the
    // print button.
    connect(bibPreView, &QPushButton::clicked, this, [this] { bibPreViewClick(false); });
    connect(bibPriMonitor, &QPushButton::clicked, this, [this] { bibPreViewClick(true); });

    // No parent widget is passed to these dialogs here, so they belong to the unique_ptr members,
    // which destroy them together with the form.
    frmTeire = std::make_unique<TfrmTeire>(context.Database, context.Master, m_teire);
    frmKohiAdd = std::make_unique<TfrmKohiAdd>(context.Database);
    frmTeikyoubi = std::make_unique<TfrmTeikyoubi>(m_tanki);
    frmTeikyoubi2 = std::make_unique<TfrmTeikyoubi2>(m_tanki);
    makeDateDialogs();
    // Wide enough for every column of the line list.
    resize(1140, 760);
}

// A unique_ptr can delete only a complete type. The dialog headers are included above, so the
// destructor is defined at a point where those types are known.
TfrmPMeisai::~TfrmPMeisai() = default;

void TfrmPMeisai::buildHeader(QWidget* parent)
{
    auto* header = new QGridLayout(parent);
    header->setContentsMargins(0, 0, 0, 0);
    lblGengo = label(parent, "lblGengo");
    lblYear = label(parent, "lblYear");
    lblMonth = label(parent, "lblMonth");
    lblGengoS = label(parent, "lblGengoS");
    lblYearS = label(parent, "lblYearS");
    lblMonthS = label(parent, "lblMonthS");
    lblJigyosyo = label(parent, "lblJigyosyo");
    lblRiyosyaID = label(parent, "lblRiyosyaID");
    lblName = label(parent, "lblName");
    lblSeikyKbn = label(parent, "lblSeikyKbn");
    lblSeikyKbn->setStyleSheet(QStringLiteral("color: red"));
    // Serves the claim month and the service month alike. The box has no parent until
    // header->addLayout takes it over, so a box made here must be added to a layout.
    const auto monthBox = [parent](QLabel* era, QLabel* year, QLabel* month, const QString& what) {
        auto* box = new QHBoxLayout;
        box->addWidget(new QLabel(what, parent));
        box->addWidget(era);
        box->addWidget(year);
        box->addWidget(new QLabel(QStringLiteral("年"), parent));
        box->addWidget(month);
        box->addWidget(new QLabel(QStringLiteral("月"), parent));
        box->addStretch();
        return box;
    };
    header->addLayout(monthBox(lblGengo, lblYear, lblMonth, QStringLiteral("請求年月：")), 0, 0);
    header->addLayout(monthBox(lblGengoS, lblYearS, lblMonthS, QStringLiteral("サービス提供年月：")), 0, 1);
    header->addWidget(lblSeikyKbn, 0, 2);
    // The office and the recipient each on a line of their own, under the months.
    auto* office = new QHBoxLayout;
    office->addWidget(new QLabel(QStringLiteral("事業所："), parent));
    office->addWidget(lblJigyosyo);
    office->addStretch();
    header->addLayout(office, 1, 0, 1, 3);
    auto* who = new QHBoxLayout;
    who->addWidget(new QLabel(QStringLiteral("ＩＤ番号："), parent));
    who->addWidget(lblRiyosyaID);
    who->addSpacing(24);
    who->addWidget(new QLabel(QStringLiteral("氏名："), parent));
    who->addWidget(lblName);
    who->addStretch();
    header->addLayout(who, 2, 0, 1, 3);

    auto* kohi = new QHBoxLayout;
    kohi->addWidget(new QLabel(QStringLiteral("公費："), parent));
    cboKohi = new TZXComboBox(parent);
    cboKohi->setObjectName(QStringLiteral("cboKohi"));
    cboKohi->setMinimumWidth(260);
    kohi->addWidget(cboKohi);
    bibKohiAdd = button(parent, "bibKohiAdd", QStringLiteral("追加"));
    bibKohiDel = button(parent, "bibKohiDel", QStringLiteral("削除"));
    kohi->addWidget(bibKohiAdd);
    kohi->addWidget(bibKohiDel);
    kohi->addStretch();
    header->addLayout(kohi, 3, 0, 1, 3);

    auto* dialogs = new QHBoxLayout;
    bibKyotaku = button(parent, "bibKyotaku", QStringLiteral("居宅ｻｰﾋﾞｽ計画"));
    // The two admission buttons share a caption and a place in the row. layoutForForm hides both
    // and then shows at most one, chosen by the service month.
    bibNyusyo = button(parent, "bibNyusyo", QStringLiteral("入所日１"));
    bibNyusyo200904 = button(parent, "bibNyusyo200904", QStringLiteral("入所日１"));
    bibCyusi = button(parent, "bibCyusi", QStringLiteral("中止理由"));
    bibTanki = button(parent, "bibTanki", QStringLiteral("入所・提供日"));
    bibYokaigoJyoho = button(parent, "bibYokaigoJyoho", QStringLiteral("要介護認定情報"));
    for (QPushButton* b : {bibKyotaku, bibNyusyo, bibNyusyo200904, bibCyusi, bibTanki, bibYokaigoJyoho})
        dialogs->addWidget(b);
    dialogs->addStretch();
    lblReCalcMsg = label(parent, "lblReCalcMsg");
    ragKotei = new QRadioButton(QStringLiteral("固定"), parent);
    ragKotei->setObjectName(QStringLiteral("ragKotei"));
    // Created without a text, since the wording depends on the form and is set in layoutForForm.
    // Radio buttons under the same parent exclude each other in Qt, so the pair works without a
    // button group.
    ragNotKotei = new QRadioButton(parent);
    ragNotKotei->setObjectName(QStringLiteral("ragNotKotei"));
    // Plan units typed by the user stay unless the user asks otherwise.
    ragKotei->setChecked(true);
    dialogs->addWidget(lblReCalcMsg);
    dialogs->addWidget(ragKotei);
    dialogs->addWidget(ragNotKotei);
    header->addLayout(dialogs, 4, 0, 1, 3);

    // activated is sent only when the user picks an entry. Filling the box or setting its index
    // from code, as LoadMeisai does, therefore does not run cboKohiChange in the middle of a load.
    connect(cboKohi, &QComboBox::activated, this, [this] { cboKohiChange(); });
    connect(bibKohiAdd, &QPushButton::clicked, this, [this] { bibKohiAddClick(); });
    connect(bibKohiDel, &QPushButton::clicked, this, [this] { bibKohiDelClick(); });
    connect(bibTanki, &QPushButton::clicked, this, [this] { bibTankiClick(); });
    connect(bibCyusi, &QPushButton::clicked, this, [this] { bibCyusiClick(); });
    connect(bibNyusyo, &QPushButton::clicked, this, [this] { bibNyusyoClick(); });
    connect(bibNyusyo200904, &QPushButton::clicked, this, [this] { bibNyusyo200904Click(); });
    connect(bibKyotaku, &QPushButton::clicked, this, [this] { bibKyotakuClick(); });
    connect(bibYokaigoJyoho, &QPushButton::clicked, this, [this] { bibYokaigoJyohoClick(); });
}

// Creates the tab pages with their edits and grids, adds them to pgcSyurui in display order and
// connects the tab and totals-grid signals last. The pages start without a parent and pass to the
// tab control when they are added. Meals, special treatment and totals each have two pages, of
// which layoutForForm shows the one that suits the form and month.
void TfrmPMeisai::buildPages()
{
    // 給付費明細
    tbsMeisai = new QWidget;
    tbsMeisai->setObjectName(QStringLiteral("tbsMeisai"));
    {
        auto* box = new QVBoxLayout(tbsMeisai);
        lvsMeisai = grid(tbsMeisai, "lvsMeisai", 11, 1);
        const struct {
            const char* caption;
            int width;
            bool right;
        } columns[] = {{"ｻｰﾋﾞｽ内容", 250, false}, {"ｻｰﾋﾞｽｺｰﾄﾞ", 80, false},   {"単位数", 65, true},
                       {"日数・回数", 75, true}, {"ｻｰﾋﾞｽ単位数", 90, true},  {"公費分回数等", 90, true},
                       {"公費対象単位数", 105, true}, {"摘要", 114, false}, {"施設所在保険者番号", 140, false},
                       {"給付率", 65, false},    {"", 0, false}};
        for (int c = 0; c < 11; ++c) {
            lvsMeisai->SetCells(c, 0, QString::fromUtf8(columns[c].caption));
            lvsMeisai->setColumnWidth(c, columns[c].width);
            if (columns[c].right)
                lvsMeisai->Grid().SetAlignCol(c, alRight);
        }
        // Column 10 carries the SigenCD that dispLines writes for each line. It stays in the grid
        // as data without being shown, so the column count must remain 11.
        lvsMeisai->setColumnHidden(10, true);
        lvsMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Whole rows and a single selection mean that the buttons below have at most one line to
        // work on. The cells take no typing; a double click runs the same handler as the edit
        // button.
        lvsMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
        lvsMeisai->setSelectionMode(QAbstractItemView::SingleSelection);
        box->addWidget(lvsMeisai, 1);
        auto* buttons = new QHBoxLayout;
        BitBtn5 = button(tbsMeisai, "BitBtn5", QStringLiteral("新規"));
        BitBtn6 = button(tbsMeisai, "BitBtn6", QStringLiteral("編集"));
        BitBtn7 = button(tbsMeisai, "BitBtn7", QStringLiteral("削除"));
        bibMPrior = button(tbsMeisai, "bibMPrior", QStringLiteral("上へ"));
        bibMNext = button(tbsMeisai, "bibMNext", QStringLiteral("下へ"));
        for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn7, bibMPrior, bibMNext})
            buttons->addWidget(b);
        buttons->addStretch();
        box->addLayout(buttons);
        connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
        connect(BitBtn6, &QPushButton::clicked, this, [this] { BitBtn6Click(); });
        connect(BitBtn7, &QPushButton::clicked, this, [this] { BitBtn7Click(); });
        connect(bibMPrior, &QPushButton::clicked, this, [this] { bibMPriorClick(); });
        connect(bibMNext, &QPushButton::clicked, this, [this] { bibMNextClick(); });
        connect(lvsMeisai, &QAbstractItemView::doubleClicked, this, [this] { BitBtn6Click(); });
    }
    // 食事費用 (before April 2003)
    tbsSyokuji = new QWidget;
    tbsSyokuji->setObjectName(QStringLiteral("tbsSyokuji"));
    {
        auto* box = new QHBoxLayout(tbsSyokuji);
        sgdSyokuji = grid(tbsSyokuji, "sgdSyokuji", 4, 4);
        for (int c = 0; c < 4; ++c)
            sgdSyokuji->setColumnWidth(c, 81);
        // Comes after the column widths because the fixed size is taken from them: four columns of
        // 81 make 324, plus the frame.
        fitToColumns(sgdSyokuji);
        auto* left = new QVBoxLayout;
        left->addWidget(sgdSyokuji);
        left->addStretch();
        box->addLayout(left);
        auto* edits = new QFormLayout;
        Edit5 = numberEdit(tbsSyokuji, "Edit5", 2);
        Edit6 = numberEdit(tbsSyokuji, "Edit6", 5);
        Edit7 = numberEdit(tbsSyokuji, "Edit7", 4);
        Edit8 = numberEdit(tbsSyokuji, "Edit8", 6);
        Edit9 = numberEdit(tbsSyokuji, "Edit9", 6);
        edits->addRow(QStringLiteral("（うち公費分日数）"), Edit5);
        edits->addRow(QStringLiteral("標準負担額(月額)："), Edit6);
        edits->addRow(QStringLiteral("標準負担額(日額)："), Edit7);
        edits->addRow(QStringLiteral("食事提供費請求額："), Edit8);
        edits->addRow(QStringLiteral("公費請求分："), Edit9);
        auto* right = new QVBoxLayout;
        right->addLayout(edits);
        right->addStretch();
        box->addLayout(right);
        box->addStretch();
        for (TZXEdit* e : {Edit5, Edit6, Edit7, Edit8, Edit9}) {
            e->setMaximumWidth(120);
            // One handler serves the five edits. The loop variable is captured by value, so each
            // connection passes on its own edit; a captured reference would be dead by the time
            // the signal arrives.
            connect(e, &QLineEdit::textChanged, this, [this, e] { Edit5Change(e); });
        }
    }
    tbsSyokuji2 = new QWidget;
    tbsSyokuji2->setObjectName(QStringLiteral("tbsSyokuji2"));
    buildMealTab();

    // 特定診療費 (before April 2003)
    tbsSinryo = new QWidget;
    tbsSinryo->setObjectName(QStringLiteral("tbsSinryo"));
    {
        auto* box = new QVBoxLayout(tbsSinryo);
        auto* disease = new QHBoxLayout;
        Edit17 = numberEdit(tbsSinryo, "Edit17", 40, false);
        BitBtn14 = button(tbsSinryo, "BitBtn14", QStringLiteral("検索"));
        disease->addWidget(new QLabel(QStringLiteral("傷病名："), tbsSinryo));
        disease->addWidget(Edit17, 1);
        disease->addWidget(BitBtn14);
        connect(BitBtn14, &QPushButton::clicked, this, [this] { SelectByomei(4); });
        box->addLayout(disease);
        pgcSinryo = new TZXPageControl(tbsSinryo);
        pgcSinryo->setObjectName(QStringLiteral("pgcSinryo"));
        tbsSinryoMeisai = new QWidget;
        tbsSinryoMeisai->setObjectName(QStringLiteral("tbsSinryoMeisai"));
        auto* items = new QVBoxLayout(tbsSinryoMeisai);
        lvsTokuteiMeisai = grid(tbsSinryoMeisai, "lvsTokuteiMeisai", 8, 1);
        const struct {
            const char* caption;
            int width;
        } columns[] = {{"項", 40}, {"項目名称", 240}, {"単位数", 70}, {"日数・回数", 80},
                       {"保険単", 80}, {"公費回数", 80}, {"公費単", 80}, {"摘要", 200}};
        for (int c = 0; c < 8; ++c) {
            lvsTokuteiMeisai->SetCells(c, 0, QString::fromUtf8(columns[c].caption));
            lvsTokuteiMeisai->setColumnWidth(c, columns[c].width);
            if (c >= 2 && c <= 6)
                lvsTokuteiMeisai->Grid().SetAlignCol(c, alRight);
        }
        lvsTokuteiMeisai->setEditTriggers(QAbstractItemView::NoEditTriggers);
        lvsTokuteiMeisai->setSelectionBehavior(QAbstractItemView::SelectRows);
        items->addWidget(lvsTokuteiMeisai);
        buildTokuteiCommands(*items);
        tbsSinryoGokei = new QWidget;
        tbsSinryoGokei->setObjectName(QStringLiteral("tbsSinryoGokei"));
        auto* units = new QGridLayout(tbsSinryoGokei);
        units->addWidget(new QLabel(QStringLiteral("保険分"), tbsSinryoGokei), 0, 1);
        units->addWidget(new QLabel(QStringLiteral("公費分"), tbsSinryoGokei), 0, 2);
        // The position in this list is the index into HEdit and KEdit, and DispTokutei fills those
        // from the same index of Tensu and KohiTensu. Reordering the captions alone would put
        // amounts beside the wrong category.
        const char* categories[] = {"指導管理等", "リハビリテーション", "精神科専門療法", "画像診断", "処置", "手術"};
        for (int i = 0; i < 6; ++i) {
            // Object names count from 1 and the arrays from 0, so index 0 is HEdit1. The Latin-1
            // text is a temporary that lives until the end of the statement, long enough for the
            // pointer handed to the call.
            HEdit[std::size_t(i)] = numberEdit(tbsSinryoGokei, QStringLiteral("HEdit%1").arg(i + 1).toLatin1().constData(), 6);
            KEdit[std::size_t(i)] = numberEdit(tbsSinryoGokei, QStringLiteral("KEdit%1").arg(i + 1).toLatin1().constData(), 6);
            units->addWidget(new QLabel(QString::fromUtf8(categories[i]), tbsSinryoGokei), i + 1, 0);
            units->addWidget(HEdit[std::size_t(i)], i + 1, 1);
            units->addWidget(KEdit[std::size_t(i)], i + 1, 2);
            for (TZXEdit* e : {HEdit[std::size_t(i)], KEdit[std::size_t(i)]})
                connect(e, &QLineEdit::textChanged, this, [this] { HEdit1Change(); });
        }
        Edit18 = numberEdit(tbsSinryoGokei, "Edit18", 8);
        Edit19 = numberEdit(tbsSinryoGokei, "Edit19", 8);
        // The two totals are shown and not typed; DispTokutei fills them from HokenGokei and
        // KohiGokei.
        Edit18->setReadOnly(true);
        Edit19->setReadOnly(true);
        units->addWidget(new QLabel(QStringLiteral("合計"), tbsSinryoGokei), 7, 0);
        units->addWidget(Edit18, 7, 1);
        units->addWidget(Edit19, 7, 2);
        units->setColumnStretch(3, 1);
        units->setRowStretch(8, 1);
        pgcSinryo->addTab(tbsSinryoMeisai, QStringLiteral("明細"));
        pgcSinryo->addTab(tbsSinryoGokei, QStringLiteral("合計"));
        box->addWidget(pgcSinryo, 1);
        // The edit is passed along because the disease name sits in Edit17 on this page and in
        // Edit20 on the page for later months, and both share the handler.
        connect(Edit17, &QLineEdit::textChanged, this, [this] { Edit17Change(*Edit17); });
    }

    // 緊急時施設療養費
    tbsRyoyo = new QWidget;
    tbsRyoyo->setObjectName(QStringLiteral("tbsRyoyo"));
    {
        // The care pages, with the basic remarks of medical-care institutions beside them.
        auto* box = new QHBoxLayout(tbsRyoyo);
        pagKinkyu = new TZXPageControl(tbsRyoyo);
        pagKinkyu->setObjectName(QStringLiteral("pagKinkyu"));
        tabSyotei = new QWidget;
        tabSyotei->setObjectName(QStringLiteral("tabSyotei"));
        tabKinkyuji = new QWidget;
        tabKinkyuji->setObjectName(QStringLiteral("tabKinkyuji"));
        auto* care = new QGridLayout(tabKinkyuji);
        Edit10 = numberEdit(tabKinkyuji, "Edit10", 6);
        Edit11 = numberEdit(tabKinkyuji, "Edit11", 2);
        pnl3_Subtotal = label(tabKinkyuji, "pnl3_Subtotal", QStringLiteral("単位"));
        Edit12 = numberEdit(tabKinkyuji, "Edit12", 2);
        Edit13 = numberEdit(tabKinkyuji, "Edit13", 40, false);
        Edit14 = numberEdit(tabKinkyuji, "Edit14", 2);
        Edit15 = numberEdit(tabKinkyuji, "Edit15", 40, false);
        care->addWidget(new QLabel(QStringLiteral("緊急時治療管理　単位数："), tabKinkyuji), 0, 0);
        care->addWidget(Edit10, 0, 1);
        care->addWidget(new QLabel(QStringLiteral("日数："), tabKinkyuji), 0, 2);
        care->addWidget(Edit11, 0, 3);
        care->addWidget(pnl3_Subtotal, 0, 4);
        care->addWidget(new QLabel(QStringLiteral("往診　日数："), tabKinkyuji), 1, 0);
        care->addWidget(Edit12, 1, 1);
        care->addWidget(new QLabel(QStringLiteral("医療機関："), tabKinkyuji), 1, 2);
        care->addWidget(Edit13, 1, 3, 1, 2);
        BitBtn8 = button(tabKinkyuji, "BitBtn8", QStringLiteral("検索"));
        care->addWidget(BitBtn8, 1, 5);
        care->addWidget(new QLabel(QStringLiteral("通院　日数："), tabKinkyuji), 2, 0);
        care->addWidget(Edit14, 2, 1);
        care->addWidget(new QLabel(QStringLiteral("医療機関："), tabKinkyuji), 2, 2);
        care->addWidget(Edit15, 2, 3, 1, 2);
        BitBtn9 = button(tabKinkyuji, "BitBtn9", QStringLiteral("検索"));
        care->addWidget(BitBtn9, 2, 5);
        // Each 検索 is told apart by the institution of its row.
        BitBtn8->setAccessibleName(QStringLiteral("往診の医療機関を検索"));
        BitBtn9->setAccessibleName(QStringLiteral("通院の医療機関を検索"));
        // The number tells the handler which row asked: 1 for the 往診 institution, 2 for the 通院
        // institution.
        connect(BitBtn8, &QPushButton::clicked, this, [this] { SelectByoin(1); });
        connect(BitBtn9, &QPushButton::clicked, this, [this] { SelectByoin(2); });
        const char* points[] = {"TEdit1", "TEdit2", "TEdit3", "TEdit4", "TEdit5", "TEdit6"};
        const char* pointNames[] = {"リハビリテーション", "処置", "手術", "麻酔", "放射線治療", "特定治療合計"};
        // Holds the addresses of the members and not their values, because the edits do not exist
        // yet; the loop creates each one and stores it through its address.
        TZXEdit** pointEdits[] = {&TEdit1, &TEdit2, &TEdit3, &TEdit4, &TEdit5, &TEdit6};
        for (int i = 0; i < 6; ++i) {
            *pointEdits[i] = numberEdit(tabKinkyuji, points[i], 6);
            // Three label and edit pairs go on a row. For i = 4 the row is 3 + 4 / 3 = 4, and the
            // columns are 2 for the label and 3 for the edit.
            care->addWidget(new QLabel(QString::fromUtf8(pointNames[i]), tabKinkyuji), 3 + i / 3, (i % 3) * 2);
            care->addWidget(*pointEdits[i], 3 + i / 3, (i % 3) * 2 + 1);
        }
        // TEdit6 takes the total, so it is closed to typing and left out of the connections below;
        // writing the total does not start TEdit1Change.
        TEdit6->setReadOnly(true);
        for (TZXEdit* e : {TEdit1, TEdit2, TEdit3, TEdit4, TEdit5})
            connect(e, &QLineEdit::textChanged, this, [this] { TEdit1Change(); });
        pnl3_PTotal = label(tabKinkyuji, "pnl3_PTotal", QStringLiteral("点"));
        care->addWidget(pnl3_PTotal, 5, 5);
        // Twenty-one rows: the title row and twenty remark lines. ClearScreen and DispKinkyu run
        // over rows 1 to 20 and depend on this count.
        TekiyoGrid1 = grid(tabKinkyuji, "TekiyoGrid1", 2, 21);
        TekiyoGrid1->SetCells(1, 0, QStringLiteral("摘要"));
        TekiyoGrid1->setColumnWidth(1, 600);
        // Column 0 numbers the twenty remark lines; column 1 is typed.
        for (int r = 1; r <= 20; ++r)
            TekiyoGrid1->SetCells(0, r, QString::number(r));
        TekiyoGrid1->Grid().SetEditCol(1, true);
        care->addWidget(TekiyoGrid1, 6, 0, 1, 6);
        buildKinkyuEntries();
        pagKinkyu->addTab(tabSyotei, QStringLiteral("■所定疾患施設療養費"));
        pagKinkyu->addTab(tabKinkyuji, QStringLiteral("◆緊急時施設療養費"));
        box->addWidget(pagKinkyu);
        grpKihonTekiyo = new QGroupBox(QStringLiteral("基本摘要情報"), tbsRyoyo);
        grpKihonTekiyo->setObjectName(QStringLiteral("grpKihonTekiyo"));
        auto* basic = new QFormLayout(grpKihonTekiyo);
        edtRiyosyaDPCCode = numberEdit(grpKihonTekiyo, "edtRiyosyaDPCCode", 6, false);
        btnRiyosyaDPCCode = button(grpKihonTekiyo, "btnRiyosyaDPCCode", QStringLiteral("検索"));
        cboRiyosyaJyotai = new TZXComboBox(grpKihonTekiyo);
        cboRiyosyaJyotai->setObjectName(QStringLiteral("cboRiyosyaJyotai"));
        // Entry 0 means that no code is set. DispYosiki finds the stored code by its text, so an
        // entry must be spelled exactly like the code in the statement, half-width letters
        // included; otherwise the box falls back to entry 0.
        for (const char* item : {"(設定なし)", "ｲ", "ﾛ", "ﾊA", "ﾊB", "ﾊC", "ﾊD", "ﾆ", "ﾎ", "ﾍ", "ﾄ", "ﾁ", "ﾘA", "ﾘB", "ﾘC",
                                 "ﾘD", "ﾘE", "ﾘF", "ﾘG", "ﾘH", "ﾇ"})
            cboRiyosyaJyotai->addItem(QString::fromUtf8(item));
        basic->addRow(QStringLiteral("DPCコード:"), edtRiyosyaDPCCode);
        basic->addRow(QString(), btnRiyosyaDPCCode);
        basic->addRow(QStringLiteral("利用者状態等コード:"), cboRiyosyaJyotai);
        connect(btnRiyosyaDPCCode, &QPushButton::clicked, this, [this] { SelectDPCCode(); });
        connect(edtRiyosyaDPCCode, &QLineEdit::textChanged, this, [this] { edtRiyosyaDPCCodeChange(); });
        connect(cboRiyosyaJyotai, &QComboBox::currentIndexChanged, this, [this] { cboRiyosyaJyotaiChange(); });
        box->addWidget(grpKihonTekiyo, 0, Qt::AlignTop);
        box->addStretch();
        for (TZXEdit* e : {Edit10, Edit11})
            connect(e, &QLineEdit::textChanged, this, [this] { Edit10Change(); });
        for (TZXEdit* e : {Edit12, Edit13, Edit14, Edit15})
            connect(e, &QLineEdit::textChanged, this, [this] { Edit12Change(); });
    }

    // 特定診療費 (from April 2003)
    tbsSinryo2 = new QWidget;
    tbsSinryo2->setObjectName(QStringLiteral("tbsSinryo2"));
    {
        auto* box = new QVBoxLayout(tbsSinryo2);
        auto* disease = new QHBoxLayout;
        Edit20 = numberEdit(tbsSinryo2, "Edit20", 40, false);
        disease->addWidget(new QLabel(QStringLiteral("傷病名："), tbsSinryo2));
        disease->addWidget(Edit20, 1);
        box->addLayout(disease);
        lblTokuteiMeisai = label(tbsSinryo2, "lblTokuteiMeisai", QStringLiteral("特定診療費明細一覧："));
        box->addWidget(lblTokuteiMeisai);
        lvsTokuteiMeisai2 = grid(tbsSinryo2, "lvsTokuteiMeisai2", 10, 1);
        const char* captions[] = {"頁", "識別番号", "内容", "単位数", "回数", "保険単", "公費回数", "公費単", "摘要", "傷病名"};
        for (int c = 0; c < 10; ++c)
            lvsTokuteiMeisai2->SetCells(c, 0, QString::fromUtf8(captions[c]));
        lvsTokuteiMeisai2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        box->addWidget(lvsTokuteiMeisai2, 1);
        buildTokutei2Commands(*box);
        connect(Edit20, &QLineEdit::textChanged, this, [this] { Edit17Change(*Edit20); });
    }

    // 請求額集計 of form 2
    tbsSyukei_1 = new QWidget;
    tbsSyukei_1->setObjectName(QStringLiteral("tbsSyukei_1"));
    {
        auto* box = new QVBoxLayout(tbsSyukei_1);
        sgdItiran = grid(tbsSyukei_1, "sgdItiran", 5, 13);
        sgdItiran->setColumnWidth(0, 220);
        sgdItiran->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As wide as its columns allow, the rest of the row left empty.
        auto* itiranRow = new QHBoxLayout;
        // The grid takes the free width up to the maximum that ClearScreen and dispItiran set from
        // its columns; whatever is left beyond that goes to the empty stretch.
        itiranRow->addWidget(sgdItiran, 1);
        itiranRow->addStretch(0);
        box->addLayout(itiranRow);
        box->addStretch();
        auto* totals = new QHBoxLayout;
        auto* insurance = new QGroupBox(QStringLiteral("保険分"), tbsSyukei_1);
        auto* kohi = new QGroupBox(QStringLiteral("公費分"), tbsSyukei_1);
        auto* insuranceForm = new QFormLayout(insurance);
        auto* kohiForm = new QFormLayout(kohi);
        Edit21 = numberEdit(insurance, "Edit21", 3);
        Edit1 = numberEdit(insurance, "Edit1", 9);
        Edit2 = numberEdit(insurance, "Edit2", 8);
        Edit22 = numberEdit(kohi, "Edit22", 3);
        Edit3 = numberEdit(kohi, "Edit3", 8);
        Edit4 = numberEdit(kohi, "Edit4", 8);
        insuranceForm->addRow(QStringLiteral("給付率："), Edit21);
        insuranceForm->addRow(QStringLiteral("請求額合計："), Edit1);
        insuranceForm->addRow(QStringLiteral("利用者負担額合計："), Edit2);
        kohiForm->addRow(QStringLiteral("給付率："), Edit22);
        kohiForm->addRow(QStringLiteral("請求額合計："), Edit3);
        kohiForm->addRow(QStringLiteral("本人負担額合計："), Edit4);
        totals->addWidget(insurance);
        totals->addWidget(kohi);
        totals->addStretch();
        box->addLayout(totals);
        connect(Edit21, &QLineEdit::textChanged, this, [this] { Edit21Change(); });
        connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
        connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
        connect(Edit22, &QLineEdit::textChanged, this, [this] { Edit22Change(); });
        connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
        connect(Edit4, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    }

    // 請求額集計 of the other forms
    tbsSyukei_2 = new QWidget;
    tbsSyukei_2->setObjectName(QStringLiteral("tbsSyukei_2"));
    {
        auto* box = new QHBoxLayout(tbsSyukei_2);
        auto* left = new QVBoxLayout;
        sgdBill_1 = grid(tbsSyukei_2, "sgdBill_1", 3, 9);
        sgdBill_1->setColumnWidth(0, 220);
        sgdBill_1->setColumnWidth(1, 120);
        sgdBill_1->setColumnWidth(2, 120);
        fitToColumns(sgdBill_1);
        left->addWidget(sgdBill_1);
        btnGaibu = button(tbsSyukei_2, "btnGaibu", QStringLiteral("←外部利用型給付上限単位数の設定"));
        left->addWidget(btnGaibu, 0, Qt::AlignLeft);
        auto* seiho = new QHBoxLayout;
        lblSeiho1 = label(tbsSyukei_2, "lblSeiho1", QStringLiteral("15,000円を超えた部分の公費本人負担額:"));
        edtJituKohiHonnin = numberEdit(tbsSyukei_2, "edtJituKohiHonnin", 6);
        seiho->addWidget(lblSeiho1);
        seiho->addWidget(edtJituKohiHonnin);
        seiho->addStretch();
        left->addLayout(seiho);
        connect(edtJituKohiHonnin, &QLineEdit::textChanged, this, [this] { edtJituKohiHonninChange(); });
        left->addStretch();
        box->addLayout(left);
        pagIryo = new TZXPageControl(tbsSyukei_2);
        pagIryo->setObjectName(QStringLiteral("pagIryo"));
        // Its page captions are long: the page control grows to show them whole.
        pagIryo->setUsesScrollButtons(false);
        tabKinkyu = new QWidget;
        tabKinkyu->setObjectName(QStringLiteral("tabKinkyu"));
        tabTokutei = new QWidget;
        tabTokutei->setObjectName(QStringLiteral("tabTokutei"));
        tabGokei = new QWidget;
        tabGokei->setObjectName(QStringLiteral("tabGokei"));
        sgdBill_2_Kinkyu = grid(tabKinkyu, "sgdBill_2_Kinkyu", 3, 6);
        sgdBill_2_Tokutei = grid(tabTokutei, "sgdBill_2_Tokutei", 3, 6);
        sgdBill_2 = grid(tabGokei, "sgdBill_2", 3, 6);
        // The three grids are given the same shape because ClearScreen and dispBill2 each handle
        // them in one loop, with the same row numbers.
        for (auto [page, g] : {std::pair{tabKinkyu, sgdBill_2_Kinkyu}, std::pair{tabTokutei, sgdBill_2_Tokutei},
                               std::pair{tabGokei, sgdBill_2}}) {
            auto* pageBox = new QVBoxLayout(page);
            g->setColumnWidth(0, 190);
            g->setColumnWidth(1, 110);
            g->setColumnWidth(2, 110);
            fitToColumns(g);
            pageBox->addWidget(g);
            pageBox->addStretch();
        }
        pagIryo->addTab(tabKinkyu, QStringLiteral("請求額集計(緊急時施設療養費分)"));
        pagIryo->addTab(tabTokutei, QStringLiteral("請求額集計（特別療養費分）"));
        pagIryo->addTab(tabGokei, QStringLiteral("請求額集計"));
        box->addWidget(pagIryo, 0, Qt::AlignTop);
        box->addStretch();
        connect(btnGaibu, &QPushButton::clicked, this, [this] { btnGaibuClick(); });
    }

    tabTokuteiHojin = new QWidget;
    tabTokuteiHojin->setObjectName(QStringLiteral("tabTokuteiHojin"));
    {
        auto* box = new QVBoxLayout(tabTokuteiHojin);
        pnlTokuteiNyusyosya = new TZXPanel(tabTokuteiHojin);
        pnlTokuteiNyusyosya->setObjectName(QStringLiteral("pnlTokuteiNyusyosya"));
        pnlHojinKeigen = new TZXPanel(tabTokuteiHojin);
        pnlHojinKeigen->setObjectName(QStringLiteral("pnlHojinKeigen"));
        box->addWidget(pnlTokuteiNyusyosya);
        box->addWidget(pnlHojinKeigen);
        box->addStretch();
        buildSpecialTab();
    }

    pgcSyurui->addTab(tbsMeisai, QStringLiteral("給付費明細"));
    // Pages with the same caption are alternatives. The rest of the code finds a page with indexOf
    // and never by a fixed position, so the order here decides only how the tabs are lined up.
    pgcSyurui->addTab(tbsSyokuji, QStringLiteral("食事費用"));
    pgcSyurui->addTab(tbsSyokuji2, QStringLiteral("食事費用"));
    pgcSyurui->addTab(tbsRyoyo, QStringLiteral("緊急時施設療養費"));
    pgcSyurui->addTab(tbsSinryo, QStringLiteral("特定診療費"));
    pgcSyurui->addTab(tbsSinryo2, QStringLiteral("特定診療費"));
    pgcSyurui->addTab(tbsSyukei_1, QStringLiteral("請求額集計"));
    pgcSyurui->addTab(tbsSyukei_2, QStringLiteral("請求額集計"));
    pgcSyurui->addTab(tabTokuteiHojin, QStringLiteral("特定入所/社福軽減"));
    // Connected once the pages are in place: adding the first page to an empty QTabWidget makes it
    // current and sends currentChanged, which would otherwise run the handler during construction.
    connect(pgcSyurui, &QTabWidget::currentChanged, this, [this] { pgcSyuruiChange(); });

    // Every edit of a totals grid goes into the statement; selecting one of their cells
    // counts as a change to recalculate.
    connect(&sgdItiran->Grid(), &QAbstractItemModel::dataChanged, this, [this] { sgdItiranSetEditText(); });
    // A model can report dataChanged for a value written by code just as for a typed one.
    // ClearScreen and DispYosiki therefore write to these grids with m_dispLock raised.
    connect(&sgdBill_1->Grid(), &QAbstractItemModel::dataChanged, this, [this] { sgdBill_1SetEditText(); });
    connect(&sgdBill_2->Grid(), &QAbstractItemModel::dataChanged, this, [this] { sgdBill_2SetEditText(); });
    // The argument is 0 for the emergency grid and 1 for the special-treatment grid. dispBill2
    // numbers the blocks of the same grids 1 and 2, with 0 for their joint page, so the two
    // numberings must not be mixed.
    connect(&sgdBill_2_Kinkyu->Grid(), &QAbstractItemModel::dataChanged, this, [this] { sgdBill_2_SetEditText(0); });
    connect(&sgdBill_2_Tokutei->Grid(), &QAbstractItemModel::dataChanged, this, [this] { sgdBill_2_SetEditText(1); });
    connect(&sgdSyokuji->Grid(), &QAbstractItemModel::dataChanged, this, [this] { sgdSyokujiSetEditText(); });
    for (TZXStringDataGrid* g : {sgdItiran, sgdBill_1, sgdBill_2, sgdBill_2_Kinkyu, sgdBill_2_Tokutei, sgdSyokuji})
        connect(g, &QAbstractItemView::pressed, this, [this] {
            // Tested when the cell is pressed, since the connection is made once, before it is
            // known which statement will be shown or whether it may be edited.
            if (!m_readOnly)
                markModified();
        });
}

// Only stores the keys; nothing is read or shown until doShow, so it has to be called first. Both
// months are numbers such as 202404, and a kakuteiDate above 0 makes the statement read-only.
void TfrmPMeisai::SetMeisaiParam(const QString& riyosyaID, const QString& riyosyaName, rtl::TDateTime kakuteiDate,
                                 int sityosonCD, const QString& hihokenNo, int seikyuKbn, int serviceYM, int seikyuYM,
                                 int yosikiCD, const QString& jigyosyoName, int jigyosyoCD)
{
    m_riyosyaID = riyosyaID;
    m_riyosyaName = riyosyaName;
    m_kakuteiDate = kakuteiDate;
    m_sityosonCD = sityosonCD;
    m_hihokenNo = hihokenNo;
    m_seikyuKbn = seikyuKbn;
    m_serviceYM = serviceYM;
    m_seikyuYM = seikyuYM;
    m_yosikiCD = yosikiCD;
    m_jigyosyoName = jigyosyoName;
    m_jigyosyoCD = jigyosyoCD;
}

// Gives null when there is no statement, when no block is chosen (index -1) or when the index lies
// past the list. The pointer belongs to m_meisai and is void once that is replaced, so it should
// be fetched anew instead of kept.
THknRepKohiBetu* TfrmPMeisai::CurKohi() const
{
    if (!m_meisai || m_kohiIndex < 0 || std::size_t(m_kohiIndex) >= m_meisai->KohiBetu.size())
        return nullptr;
    return m_meisai->KohiBetu[std::size_t(m_kohiIndex)].get();
}

// ---- opening -----------------------------------------------------------------------------

void TfrmPMeisai::doShow()
{
    // Splits the first day of a yyyymm month into its Japanese era parts. The day part is needed
    // for the conversion but has no label.
    const auto monthLabels = [](int yyyymm, QLabel* era, QLabel* year, QLabel* month) {
        rtl::TDateTime first = claims::firstDayOfMonth(yyyymm);
        QString e, y, m, d;
        zxcommon::fDateTimeToWareki(first, e, y, m, d);
        era->setText(e);
        year->setText(y);
        month->setText(m);
    };
    monthLabels(m_seikyuYM, lblGengo, lblYear, lblMonth);
    monthLabels(m_serviceYM, lblGengoS, lblYearS, lblMonthS);
    lblJigyosyo->setText(m_jigyosyoName);
    lblSeikyKbn->setText(m_seikyuKbn == 2 ? QStringLiteral("月遅れ") : m_seikyuKbn == 3 ? QStringLiteral("再請求") : QString());
    // Kinds 2 and 3 are named in red; a smaller kind hides the label.
    lblSeikyKbn->setVisible(m_seikyuKbn >= 2);

    // The detail lists of the statement shown before, whichever tabs the next one shows.
    for (TZXStringDataGrid* list : {lvsSyokujiMeisai, lvsTokuteiMeisai2, lvsTokuteiMeisai, lvsTokuteiNyusyosyaMeisai,
                                    lvsSyafukuKeigenMeisai})
        list->ClearRows();
    lblRiyosyaID->clear();
    lblName->clear();
    cboKohi->clear();
    cboKohi->setEnabled(false);
    // The old statement is dropped and the index set to -1 before the screen is cleared. CurKohi
    // then gives null, so a handler woken by the clearing finds no block of the previous statement
    // to write into.
    m_meisai.reset();
    m_kohiIndex = -1;
    ClearScreen();

    // Has to precede the load: DispYosiki looks at the visibility of pnlTokuteiNyusyosya and
    // pnlHojinKeigen, which is set here, to decide whether to fill them.
    layoutForForm();

    // LoadMeisai hands *m_meisai to the reader and sets its insured number and municipality even
    // when no row is found, so an empty statement must be there beforehand.
    m_meisai = std::make_unique<THknRepKyotaku>();
    ShowRiyosya();
    m_kinkyuIndex = 0;
    lineButtons();

    // Built after ShowRiyosya because it is given m_hoken, whose recipient, insured number and
    // municipality are filled in during LoadMeisai.
    m_seikyu = std::make_unique<TKaigoSeikyu>(m_context.Master, m_hoken, m_context.Host, m_check, m_logQuery, m_seikyuYM,
                                              m_jigyosyoCD);
    RefreshErrList();
    // Reset only after loading, as a value filled in by the program must not count as a change by
    // the user.
    m_modified = false;
    m_kohiChanging = false;
    // Determines m_readOnly, which the text of the recalculation notice below depends on, so the
    // two cannot change places.
    applyReadOnly();
    publicAssistanceField();
    showKeigenColours();
    lblIsReCalc->setVisible(false);
    lblIsReCalc->setText(m_readOnly ? QString() : QStringLiteral("※再計算ﾎﾞﾀﾝの押し忘れにご注意ください"));
    ZXR().WSetWorkAreaCenter(this);
    m_context.Host.SetHelpButton(this);
    setCaption(QStringLiteral("介護給付費明細書"));
}

// Arranges buttons, tabs and captions from the form number and the service month. The buttons and
// tabs that vary are hidden first and each branch then shows those its form needs, so nothing
// stays visible from the form shown before. It touches no statement data and can run before the
// load.
void TfrmPMeisai::layoutForForm()
{
    const int form = m_yosikiCD;
    const int ym = m_serviceYM;
    for (QPushButton* b : {bibNyusyo200904, bibNyusyo, bibCyusi, bibTanki, btnGaibu})
        b->setVisible(false);

    // Most of these forms offer the choice of how a recalculation treats the plan units in any
    // month; forms 2, 3 and 4 offer it only when fChkSinTeikyo accepts the service month.
    const bool planChoice = isOneOf(form, {1, 22, 23, 32, 42, 43, 44, 52, 63, 64, 65, 66, 67})
                            || (isOneOf(form, {2, 3, 4}) && fChkSinTeikyo(ym));
    for (QWidget* w : std::initializer_list<QWidget*>{lblReCalcMsg, ragKotei, ragNotKotei})
        w->setVisible(planChoice);
    // Forms 63 and 64 are worded for an upper limit where the others speak of planned units, and
    // only these two get the button that sets the limit. The same controls serve both cases, so
    // both texts are set in each branch.
    if (isOneOf(form, {63, 64})) {
        ragNotKotei->setText(QStringLiteral("上限管理対象単位数と同値"));
        lblReCalcMsg->setText(QStringLiteral("<再計算時の上限単位数の扱いについて>"));
        btnGaibu->setVisible(true);
    } else {
        ragNotKotei->setText(QStringLiteral("限度額管理対象単位数と同値"));
        lblReCalcMsg->setText(QStringLiteral("<再計算時の計画単位数の扱いについて>"));
    }

    // Chooses between two sets of wording: the 診療費 captions for forms 43, 44 and 92, the 療養費
    // captions for the others.
    const bool medicalInstitution = isOneOf(form, {43, 44, 92});
    // The column headers of the two medical totals grids.
    sgdBill_2_Kinkyu->SetCells(1, 0, QStringLiteral("保険分特定治療"));
    sgdBill_2_Kinkyu->SetCells(2, 0, QStringLiteral("公費分特定治療"));
    sgdBill_2_Tokutei->SetCells(1, 0, medicalInstitution ? QStringLiteral("保険分特別診療費") : QStringLiteral("保険分特別療養費"));
    sgdBill_2_Tokutei->SetCells(2, 0, medicalInstitution ? QStringLiteral("公費分特別診療費") : QStringLiteral("公費分特別療養費"));
    // Hidden by default for each statement; emergencyCaptions brings this page back for form 8
    // when fChkSinTeikyo201204 accepts the month.
    pagKinkyu->setTabVisible(pagKinkyu->indexOf(tabSyotei), false);
    pagKinkyu->setCurrentWidget(tabKinkyuji);
    grpKihonTekiyo->setVisible(medicalInstitution);
    // The narrower width goes with the group of basic remarks, which is shown beside the pages
    // only for forms 43, 44 and 92.
    pagKinkyu->setFixedWidth(medicalInstitution ? 689 : 865);
    // Only the medical-care institution of form 92 names a DPC code; on 43 and 44 the
    // recipient's condition moves up into its row.
    static_cast<QFormLayout*>(grpKihonTekiyo->layout())->setRowVisible(edtRiyosyaDPCCode, form == 92);
    // The cast holds because buildPages gives this group a QFormLayout; replacing the layout there
    // means changing these lines too.
    static_cast<QFormLayout*>(grpKihonTekiyo->layout())->setRowVisible(btnRiyosyaDPCCode, form == 92);

    for (int i = 0; i < pgcSyurui->count(); ++i)
        pgcSyurui->setTabVisible(i, false);
    // Without a caption the tab keeps the text it has. A tab whose wording depends on the form
    // therefore needs one here or from emergencyCaptions, or it would carry over the words of the
    // previous form.
    const auto show = [this](QWidget* page, const QString& caption = {}) {
        const int index = pgcSyurui->indexOf(page);
        pgcSyurui->setTabVisible(index, true);
        if (!caption.isEmpty())
            pgcSyurui->setTabText(index, caption);
    };
    // Both choices go by the service month and not by the claim month, so a late claim gets the
    // pages that were valid when the service was given.
    QWidget* mealTab = fChkSinTeikyo2003(ym) ? tbsSyokuji2 : tbsSyokuji;
    QPushButton* admission = fChkSinTeikyo200904(ym) ? bibNyusyo200904 : bibNyusyo;
    // The common wording and width are restored first, because a visit form shown earlier changed
    // them to 回数 and 55.
    lvsMeisai->SetCells(3, 0, QStringLiteral("日数・回数"));
    lvsMeisai->setColumnWidth(3, 75);
    bibKyotaku->setVisible(false);
    pgcSyurui->setEnabled(true);
    pgcSyurui->setVisible(true);
    const auto admissionButton = [&](int tag) {
        admission->setVisible(true);
        admission->setText(QStringLiteral("入退所日等"));
        // The tag records which group the form belongs to: 1 for forms 5, 7, 62, 63 and 64, and 2
        // for forms 8, 9 and 92.
        ui::setTag(admission, tag);
    };
    // Sets the wording for the forms with an emergency-care tab: 3, 8, 42, 43, 44 and 92. It also
    // decides which pages of pagIryo are open, so it is called after that control has been made
    // visible.
    const auto emergencyCaptions = [&] {
        if (medicalInstitution)
            pgcSyurui->setTabText(pgcSyurui->indexOf(tbsRyoyo), QStringLiteral("緊急時/基本摘要"));
        else if (form == 8 && fChkSinTeikyo201204(ym)) {
            pgcSyurui->setTabText(pgcSyurui->indexOf(tbsRyoyo), QStringLiteral("所定疾患/緊急時"));
            pagKinkyu->setTabVisible(pagKinkyu->indexOf(tabSyotei), true);
            pagKinkyu->setCurrentWidget(tabSyotei);
        } else
            pgcSyurui->setTabText(pgcSyurui->indexOf(tbsRyoyo), QStringLiteral("緊急時施設療養費"));
        pagKinkyu->setTabText(pagKinkyu->indexOf(tabKinkyuji),
                              medicalInstitution ? QStringLiteral("◆緊急時施設診療費") : QStringLiteral("◆緊急時施設療養費"));
        pagIryo->setTabText(pagIryo->indexOf(tabKinkyu), medicalInstitution ? QStringLiteral("請求額集計(緊急時施設診療費分)")
                                                                            : QStringLiteral("請求額集計(緊急時施設療養費分)"));
        pagIryo->setTabText(pagIryo->indexOf(tabTokutei), medicalInstitution ? QStringLiteral("請求額集計（特別診療費分）")
                                                                             : QStringLiteral("請求額集計（特別療養費分）"));
        pgcSyurui->setTabText(pgcSyurui->indexOf(tbsSinryo2),
                              medicalInstitution ? QStringLiteral("特別診療費") : QStringLiteral("特別療養費"));
        lblTokuteiMeisai->setText(medicalInstitution ? QStringLiteral("特別診療費明細一覧：") : QStringLiteral("特別療養費明細一覧："));
        // Before this month tabGokei is the only totals page and is named for emergency care
        // alone. From then on the two separate pages appear, and tabGokei is named for both
        // together.
        const bool from200805 = fChkSinTeikyo200805(ym);
        pagIryo->setTabVisible(pagIryo->indexOf(tabKinkyu), from200805);
        pagIryo->setTabVisible(pagIryo->indexOf(tabTokutei), from200805);
        pagIryo->setTabText(pagIryo->indexOf(tabGokei),
                            !from200805 ? QStringLiteral("請求額集計(緊急時施設療養費分)")
                            : medicalInstitution ? QStringLiteral("請求額集計(緊急時施設診療費分＋特別診療費分)")
                                                 : QStringLiteral("請求額集計(緊急時施設療養費分＋特別療養費分)"));
        sgdBill_2->SetCells(0, 1, !from200805 ? QStringLiteral("保険分特定治療")
                                  : medicalInstitution ? QStringLiteral("保険分特定治療･特別診療費")
                                                       : QStringLiteral("保険分特定治療･特別療養費"));
        sgdBill_2->SetCells(0, 2, !from200805 ? QStringLiteral("公費分特定治療")
                                  : medicalInstitution ? QStringLiteral("公費分特定治療･特別診療費")
                                                       : QStringLiteral("公費分特定治療･特別療養費"));
    };

    if (isVisitForm(form)) {
        bibCyusi->setVisible(true);
        bibCyusi->setText(QStringLiteral("開始日・中止日等"));
        show(tbsMeisai);
        show(tbsSyukei_1);
        lvsMeisai->SetCells(3, 0, QStringLiteral("回数"));
        lvsMeisai->setColumnWidth(3, 55);
        bibKyotaku->setVisible(true);
    } else if (isOneOf(form, {2, 32, 65, 66, 67})) {
        bibTanki->setVisible(true);
        bibTanki->setText(QStringLiteral("サービス提供日等"));
        show(tbsMeisai);
        show(tbsSyukei_2);
        pagIryo->setVisible(false);
        bibKyotaku->setVisible(true);
    } else if (isOneOf(form, {3, 42, 43, 44})) {
        bibTanki->setVisible(true);
        bibTanki->setText(QStringLiteral("サービス提供日等"));
        show(tbsMeisai);
        show(tbsRyoyo);
        // DispYosiki fills the special-treatment list under the same month test. If only one of
        // the two were changed, the tab would appear empty or the list would be filled out of
        // sight.
        if (fChkSinTeikyo200805(ym))
            show(tbsSinryo2);
        show(tbsSyukei_2);
        pagIryo->setVisible(true);
        emergencyCaptions();
        bibKyotaku->setVisible(true);
    } else if (isOneOf(form, {4, 52})) {
        bibTanki->setVisible(true);
        bibTanki->setText(QStringLiteral("サービス提供日等"));
        show(tbsMeisai);
        // Until March 2003 these forms use tbsSinryo with its category sums, afterwards the item
        // list on tbsSinryo2. DispYosiki chooses between DispTokutei and DispTokutei2 by the same
        // test.
        show(fChkSinTeikyo2003(ym) ? tbsSinryo2 : tbsSinryo, QStringLiteral("特定診療費"));
        lblTokuteiMeisai->setText(QStringLiteral("特定診療費明細一覧："));
        show(tbsSyukei_2);
        ShowMedicalTotalsOnly();
        bibKyotaku->setVisible(true);
    } else if (isOneOf(form, {5, 62, 63, 64})) {
        admissionButton(1);
        show(tbsMeisai);
        show(tbsSyukei_2);
        pagIryo->setVisible(false);
    } else if (form == 7) {
        admissionButton(1);
        show(tbsMeisai);
        show(mealTab);
        show(tbsSyukei_2);
        pagIryo->setVisible(false);
    } else if (isOneOf(form, {8, 92})) {
        admissionButton(2);
        show(tbsMeisai);
        show(mealTab);
        show(tbsRyoyo);
        if (fChkSinTeikyo200805(ym))
            show(tbsSinryo2);
        show(tbsSyukei_2);
        pagIryo->setVisible(true);
        emergencyCaptions();
    } else if (form == 9) {
        admissionButton(2);
        show(tbsMeisai);
        show(mealTab);
        show(fChkSinTeikyo2003(ym) ? tbsSinryo2 : tbsSinryo, QStringLiteral("特定診療費"));
        show(tbsSyukei_2);
        ShowMedicalTotalsOnly();
    } else if (form != 6) {
        // A form that none of the branches knows, other than 6, has no page to offer, so the whole
        // control is hidden. It is switched on again before the branches for the next statement.
        pgcSyurui->setEnabled(false);
        pgcSyurui->setVisible(false);
    }
    // Hiding and showing tabs can move Qt's current page, so the line list is chosen explicitly.
    // lineButtons, which doShow calls later, enables the line buttons only while this page is
    // current.
    if (pgcSyurui->isTabVisible(pgcSyurui->indexOf(tbsMeisai)))
        pgcSyurui->setCurrentWidget(tbsMeisai);

    // The special-resident and social-welfare reduction tab.
    const bool keigen = (isOneOf(form, {1, 2, 7, 22, 32}) && fChkSinTeikyo200510(ym)) || (form == 23 && fChkSinTeikyo201804(ym));
    // The two panels are decided independently. When both month tests pass, form 2 has both, form
    // 22 only the reduction and form 8 only the special-resident part. Form 23 joins the reduction
    // under a later month test than the other forms.
    const bool tokutei = isOneOf(form, {2, 3, 4, 7, 8, 9, 32, 42, 43, 44, 52, 92}) && fChkSinTeikyo200510(ym);
    pnlHojinKeigen->setVisible(keigen);
    pnlTokuteiNyusyosya->setVisible(tokutei);
    QString caption = keigen ? QStringLiteral("社福軽減") : QString();
    if (tokutei) {
        // The special-resident panel takes the place of the meal pages. Form 7, for example, shows
        // a meal tab in its branch above and loses it again here, so this step must stay behind
        // the branches.
        pgcSyurui->setTabVisible(pgcSyurui->indexOf(tbsSyokuji2), false);
        pgcSyurui->setTabVisible(pgcSyurui->indexOf(tbsSyokuji), false);
        caption = caption.isEmpty() ? QStringLiteral("特定入所") : QStringLiteral("特定入所/") + caption;
    }
    pgcSyurui->setTabText(pgcSyurui->indexOf(tabTokuteiHojin), caption);
    pgcSyurui->setTabVisible(pgcSyurui->indexOf(tabTokuteiHojin), keigen || tokutei);
}

// Derives m_readOnly from the stored date, with any value above 0 closing the statement, and
// passes the result to the editing controls. An editing control added to the form has to be
// entered in one of these lists, or it stays open in a read-only statement.
void TfrmPMeisai::applyReadOnly()
{
    m_readOnly = m_kakuteiDate > 0;
    for (QWidget* control : std::initializer_list<QWidget*>{
             bibKohiAdd, bibKohiDel, BitBtn5, BitBtn6, BitBtn7, BitBtn4, ragKotei, ragNotKotei, bibMPrior, bibMNext,
             bibRepUpd, Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, TEdit1, TEdit2, TEdit3, TEdit4, TEdit5, TEdit6,
             edtRiyosyaDPCCode, cboRiyosyaJyotai, Edit20, Edit21, Edit1, Edit2, Edit22, Edit3, Edit4, edtJituKohiHonnin,
             btnGaibu, Edit5, Edit6, Edit7, Edit8, Edit9, Edit17, Edit18, Edit19})
        control->setEnabled(!m_readOnly);
    applySpecialReadOnly();
    for (std::size_t i = 0; i < 3; ++i) {
        for (QWidget* control : std::initializer_list<QWidget*>{BEdit[i], DateTimePicker[i], CheckBoxKI[i], SYEdit[i],
                                                                DateTimePickerSY[i], CheckBoxSY[i], BitBtnByomei[i], SYBtn[i]})
            control->setEnabled(!m_readOnly);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{bibSAdd, bibSEdit, bibSDel, bibSUp, bibSDown})
        control->setEnabled(!m_readOnly);
    for (TZXEdit* e : SEdit)
        e->setEnabled(!m_readOnly);
    for (QWidget* control : std::initializer_list<QWidget*>{SYEdit4, SYEdit5, BitBtn8, BitBtn9, BitBtn14, btnRiyosyaDPCCode, bibAdd, bibEdit, bibDel,
                                                            bibUp, bibDown, bibAdd2, bibEdit2, bibDel2, bibUp2, bibDown2,
                                                            btnGetPreTokutei})
        control->setEnabled(!m_readOnly);
    for (std::size_t i = 0; i < 6; ++i) {
        HEdit[i]->setEnabled(!m_readOnly);
        KEdit[i]->setEnabled(!m_readOnly);
    }
    // A read-only statement can still be looked through block by block, previewed and printed, so
    // these three stay enabled in both cases.
    for (QWidget* control : std::initializer_list<QWidget*>{cboKohi, bibPreView, bibPriMonitor})
        control->setEnabled(true);
    // The grids are not disabled but only lose the ways to start typing, so their cells can still
    // be selected and scrolled into view.
    const auto triggers = m_readOnly ? QAbstractItemView::NoEditTriggers
                                     : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           | QAbstractItemView::AnyKeyPressed;
    for (TZXStringDataGrid* g : {sgdItiran, sgdBill_1, sgdBill_2, sgdBill_2_Kinkyu, sgdBill_2_Tokutei, TekiyoGrid1, sgdSyokuji})
        g->setEditTriggers(triggers);
}

// Shows the additional amount for a block whose KohiFutansyaNo begins with 12, on forms 7, 8, 9
// and 92, unless the insured number begins with H. The same block on form 2 hides the field. The
// result tells cboKohiChange whether the field is in use.
bool TfrmPMeisai::publicAssistanceField()
{
    const THknRepKohiBetu* kohi = CurKohi();
    const bool visible = !m_hihokenNo.startsWith(u'H') && kohi != nullptr && kohi->KohiFutansyaNo.startsWith(QLatin1String("12"))
                         && isOneOf(m_yosikiCD, {7, 8, 9, 92});
    lblSeiho1->setVisible(visible);
    edtJituKohiHonnin->setVisible(visible);
    // The lock is down when this returns, whatever it was before. Call it only after a display has
    // finished, as doShow and cboKohiChange do, and not from within one.
    m_dispLock = true;
    // kohi cannot be null here when visible is true, because the condition above includes that
    // test.
    edtJituKohiHonnin->setText(visible ? kohi->Syukei.KohiFutanChoka : QString());
    m_dispLock = false;
    return visible;
}

// Puts titles and empty values back before a block is displayed, without changing m_meisai. The
// lock is raised for the whole run and is down at the end, so DispYosiki, which follows, has to
// raise it again for itself.
void TfrmPMeisai::ClearScreen()
{
    m_dispLock = true;
    lvsMeisai->ClearRows();
    lvsMeisai->SetRowCount(1);
    sgdItiran->ClearRows();
    // Back to five columns, because dispItiran sets one column for each service type of its block
    // and that count would otherwise remain.
    sgdItiran->SetColCount(5);
    sgdItiran->SetRowCount(13);
    for (int r = 0; r < 13; ++r) {
        for (int c = 0; c < 5; ++c)
            sgdItiran->SetCells(c, r, c == 0 ? kItiranRows[r] : QString());
        if (r > 0)
            sgdItiran->SetRowHeights(r, 20);
    }
    valueColumnsEditable(sgdItiran);
    sgdItiran->setMaximumWidth(columnsWidth(sgdItiran));
    fitToRows(sgdItiran);

    // Tells whether rows 1 to 3 of sgdBill_1 are in use. dispBill1 repeats the test with the same
    // forms; a form added to only one of the lists would get titles without values, or values
    // written into folded rows.
    const bool planRows = fChkSinTeikyo(m_serviceYM) && isOneOf(m_yosikiCD, {2, 3, 4, 32, 42, 43, 44, 52, 63, 64, 65, 66, 67});
    const bool external = isOneOf(m_yosikiCD, {63, 64});
    // The nine rows keep their numbers whether or not the plan rows are used: unused ones get an
    // empty title and are folded below. dispBill1 can thus write the units to row 4 and the price
    // to row 5 for each form.
    const QStringList bill1Rows{QStringLiteral("区分"),
                                planRows ? (external ? QStringLiteral("外部利用型給付上限単位数") : QStringLiteral("計画単位数")) : QString(),
                                planRows ? (external ? QStringLiteral("外部利用型給付上限管理対象単位数") : QStringLiteral("限度額管理対象単位数")) : QString(),
                                planRows ? (external ? (fChkSinTeikyo201204(m_serviceYM) ? QStringLiteral("外部利用型外単位数") : QString())
                                                     : QStringLiteral("限度額管理対象外単位数"))
                                         : QString(),
                                planRows ? QStringLiteral("給付単位数") : QStringLiteral("単位数合計(単位)"),
                                QStringLiteral("単位数単価(円/単位)"),
                                QStringLiteral("給付率(/100)"),
                                QStringLiteral("請求額(円)"),
                                QStringLiteral("利用者負担額(円)")};
    for (int r = 0; r < 9; ++r) {
        sgdBill_1->SetCells(0, r, bill1Rows[r]);
        sgdBill_1->SetCells(1, r, QString());
        sgdBill_1->SetCells(2, r, QString());
        // Full height comes first, since a form shown earlier may have left rows 1 to 3 folded.
        sgdBill_1->SetRowHeights(r, 20);
    }
    sgdBill_1->SetCells(1, 0, QStringLiteral("保険分"));
    sgdBill_1->SetCells(2, 0, QStringLiteral("公費分"));
    // The dash marks public-assistance cells that have no value. dispBill1 later overwrites the
    // one in row 4 with KohiTensuGokei, while the other rows keep theirs.
    for (int r = 1; r <= 5; ++r)
        sgdBill_1->SetCells(2, r, QStringLiteral("-"));
    valueColumnsEditable(sgdBill_1);
    for (int r = 1; r <= 3; ++r) {
        sgdBill_1->Grid().SetEditCell(2, r, false);
        sgdBill_1->Grid().SetEditCell(1, r, planRows);
        // Form 7 has no plan rows, so all three are folded. Form 63 with plan rows keeps rows 1
        // and 2 and folds row 3 until fChkSinTeikyo201204 accepts the month. Form 2 with plan rows
        // keeps all three.
        if (!planRows || (r == 3 && external && !fChkSinTeikyo201204(m_serviceYM)))
            sgdBill_1->SetRowHeights(r, 0);
    }
    // The public-assistance price is a dash and stays closed, while the insurance price in column
    // 1 is left open.
    sgdBill_1->Grid().SetEditCell(2, 5, false);
    // Comes after the folding, because the grid's height is the sum of the rows still in sight.
    fitToRows(sgdBill_1);

    for (TZXStringDataGrid* g : {sgdBill_2, sgdBill_2_Kinkyu, sgdBill_2_Tokutei}) {
        g->SetCells(0, 0, QStringLiteral("区分"));
        const QStringList rows{QStringLiteral("単位数合計(単位)"), QStringLiteral("単位数単価(円/単位)"),
                               QStringLiteral("給付率(/100)"), QStringLiteral("請求額(円)"), QStringLiteral("利用者負担額(円)")};
        for (int r = 1; r <= 5; ++r) {
            g->SetCells(0, r, rows[r - 1]);
            // dispBill2 skips row 2, so the 10.00 written here is the price that remains on the
            // screen.
            g->SetCells(1, r, r == 2 ? QStringLiteral("10.00") : QString());
            g->SetCells(2, r, r == 2 ? QStringLiteral("10.00") : QString());
        }
        valueColumnsEditable(g);
        // The unit price is shown, never taken back: it is not offered for typing.
        g->Grid().SetEditCell(1, 2, false);
        g->Grid().SetEditCell(2, 2, false);
    }
    if (isOneOf(m_yosikiCD, {4, 9, 52}))
        ShowMedicalTotalsOnly();

    const QString mealTitles[] = {QString(), QStringLiteral("日数(日)"), QStringLiteral("単価(円)"), QStringLiteral("金額(円)")};
    const QString mealRows[] = {QString(), QStringLiteral("基本"), QStringLiteral("特別食"), QStringLiteral("合計")};
    for (int c = 0; c < 4; ++c)
        sgdSyokuji->SetCells(c, 0, mealTitles[c]);
    for (int r = 1; r < 4; ++r) {
        sgdSyokuji->SetCells(0, r, mealRows[r]);
        for (int c = 1; c < 4; ++c)
            sgdSyokuji->SetCells(c, r, QString());
    }
    // The total covers two kinds of meals with prices of their own, so it has no single price; the
    // cell shows a dash and is closed again after the column is opened.
    sgdSyokuji->SetCells(2, 3, QStringLiteral("-"));
    valueColumnsEditable(sgdSyokuji);
    sgdSyokuji->Grid().SetEditCell(2, 3, false);

    pnl3_Subtotal->setText(QStringLiteral("単位"));
    pnl3_PTotal->setText(QStringLiteral("点"));
    for (TZXEdit* e : {Edit10, Edit11, Edit12, Edit13, Edit14, Edit15, TEdit1, TEdit2, TEdit3, TEdit4, TEdit5, TEdit6,
                       edtRiyosyaDPCCode, Edit20, Edit21, Edit1, Edit2, Edit22, Edit3, Edit4, edtJituKohiHonnin, Edit5,
                       Edit6, Edit7, Edit8, Edit9, Edit17, Edit18, Edit19})
        e->clear();
    for (std::size_t i = 0; i < 6; ++i) {
        HEdit[i]->clear();
        KEdit[i]->clear();
    }
    lvsTokuteiMeisai->ClearRows();
    lvsTokuteiMeisai->SetRowCount(1);
    cboRiyosyaJyotai->setCurrentIndex(0);
    // A start date ticked later starts from the service month, not from whatever the
    // pickers showed before.
    const QDate firstDay(m_serviceYM / 100, m_serviceYM % 100, 1);
    for (std::size_t i = 0; i < 3; ++i) {
        BEdit[i]->clear();
        SYEdit[i]->clear();
        for (auto [box, picker] : {std::pair{CheckBoxKI[i], DateTimePicker[i]}, std::pair{CheckBoxSY[i], DateTimePickerSY[i]}}) {
            box->setChecked(false);
            // A service month of 202404 sets the pickers to 1 April 2024. A month of 0, as before
            // any keys are stored, gives an invalid date, and the pickers keep what they have.
            if (firstDay.isValid())
                picker->setDate(firstDay);
        }
    }
    // Only the text column is emptied; the line numbers in column 0 are written once in buildPages
    // and must stay.
    for (int r = 1; r <= 20; ++r)
        TekiyoGrid1->SetCells(1, r, QString());
    lvsTokuteiMeisai2->ClearRows();
    lvsTokuteiMeisai2->SetRowCount(1);
    clearTokuteiTotals();
    m_dispLock = false;
}

// ---- loading and display -----------------------------------------------------------------

void TfrmPMeisai::ShowRiyosya()
{
    lblRiyosyaID->setText(zxcommon::fChrKeyPut(m_riyosyaID));
    cboKohi->setEnabled(true);
    cboKohi->clear();
    // The name is completed after this call, because the mark for former placements on form 7
    // depends on KyusotiCD, which is read with the statement.
    LoadMeisai();
    QString name = m_riyosyaName.trimmed();
    if (m_yosikiCD == 7 && m_meisai->Riyosya.KyusotiCD == 2)
        name += QStringLiteral("（旧措置者）");
    lblName->setText(name);
}

void TfrmPMeisai::LoadMeisai()
{
    // Reads the statement for the stored keys into *m_meisai and shows its first block. The keys
    // also go into m_hoken, which other parts of the form use. When no block is found, m_kohiIndex
    // stays -1 and the box stays empty.
    ClearScreen();
    cboKohi->clear();
    m_kohiIndex = -1;
    m_hoken.RiyosyaID = zxcommon::fChrKeyGet(m_riyosyaID, 15);
    m_hoken.HiHokensyaNo = m_hihokenNo;
    m_hoken.SichosonCD = m_sityosonCD;
    // A form number without a reader gives null here, and the read is passed over without a
    // message.
    if (const claims::MeisaiLayoutReader reader = claims::meisaiLayoutReader(m_yosikiCD)) {
        TClaimKey claim;
        claim.SkNengetsu = m_seikyuYM;
        claim.TeikyoYM = m_serviceYM;
        claim.JigyosyoCD = m_jigyosyoCD;
        claim.RiyosyaID = m_hoken.RiyosyaID;
        claim.YosikiCD = m_yosikiCD;
        const TMeisaiLoadContext context{m_hoken, m_context.Master};
        // Noted before the rows are read: a save made elsewhere in between is refused
        // rather than undone.
        bool read = m_guard->Loaded(m_hoken, claim);
        try {
            // When Loaded has returned false, the && keeps the reader from running at all.
            read = read && reader(context, m_qryWork1, m_qryWork2, m_qryWork3,
                          claims::meisaiLoadKey(claim, m_hihokenNo, m_sityosonCD, false), *m_meisai);
        } catch (const db::EngineError& error) {
            claims::showClaimDatabaseError(QStringLiteral("M3006"), caption(), error, QStringLiteral("請求データ"));
        }
        if (!read) {
            // Nothing half-read stays on the screen or goes into a save.
            m_meisai = std::make_unique<THknRepKyotaku>();
        } else if (!m_meisai->KohiBetu.empty()) {
            // The entries are added in list order, so an entry's position in the box is also the
            // index of its block. cboKohiChange uses it that way, which means the box must not be
            // sorted or given additional entries.
            for (std::size_t i = 0; i < m_meisai->KohiBetu.size(); ++i)
                cboKohi->addItem(kohiNameOf(int(i)));
            cboKohi->setCurrentIndex(0);
            // Set before DispYosiki, because the display methods get their block through CurKohi
            // and not through the argument.
            m_kohiIndex = 0;
            DispYosiki(0);
        }
    }
    // Written after the read, so that a statement without stored rows also carries the insured
    // number and municipality it belongs to.
    m_meisai->Riyosya.HihokenNo = m_hihokenNo;
    m_meisai->Riyosya.SichosonCD = m_sityosonCD;
}

// Expects a loaded statement and an index within KohiBetu, without checking either; the loop in
// LoadMeisai meets both conditions.
QString TfrmPMeisai::kohiNameOf(int index) const
{
    return m_meisai->KohiBetu[std::size_t(index)]->KohiName;
}

// A line refused here is missing from lvsMeisai but stays in the block's Lines. A row number of
// the grid is therefore no position in Lines, and code that goes from a row to its line has to
// count with this same test.
bool TfrmPMeisai::listShows(const THknRepKohiBetuMeisai& line) const
{
    return statementeditor::isListedLine(m_yosikiCD, m_serviceYM, line);
}

void TfrmPMeisai::cboKohiChange()
{
    // Stays raised through the whole switch, including the moments between clearing and display
    // when m_dispLock is down.
    m_kohiChanging = true;
    // The previous block is still the current one at this point. It is m_dispLock, raised inside
    // the call, that marks the emptied edits as written by the program and not typed into that
    // block.
    ClearScreen();
    m_kohiIndex = cboKohi->currentIndex();
    DispYosiki(m_kohiIndex);
    m_kinkyuIndex = 0;
    lineButtons();
    m_kohiChanging = false;
    const bool publicAssistance = publicAssistanceField();
    THknRepKohiBetu* kohi = CurKohi();
    if (!publicAssistance && kohi != nullptr && statementeditor::hasOnlyPlaceholder(*m_meisai)) {
        // This empties the burden amounts in the statement itself. It happens only for a block
        // that does not use the additional amount field, in a statement for which
        // hasOnlyPlaceholder holds.
        kohi->Syukei.KohiFutan.clear();
        kohi->KohiFutan.clear();
    }
}

// Fills the tabs from one block, whose index must already be in m_kohiIndex, since the helpers ask
// CurKohi. The line list is filled for any form; visit forms then get sgdItiran, and other forms
// with a reader get sgdBill_1 plus the parts their number and month call for. The screen should
// have been cleared first, because cells a form does not use are not touched.
void TfrmPMeisai::DispYosiki(int index)
{
    // An empty box reports -1 as its index, which ends here. The helpers below use CurKohi without
    // testing for null and rely on this check.
    if (!m_meisai || index < 0 || std::size_t(index) >= m_meisai->KohiBetu.size())
        return;
    m_dispLock = true;
    const int form = m_yosikiCD;
    const int ym = m_serviceYM;
    dispLines();
    if (isVisitForm(form)) {
        dispItiran();
    } else if (claims::meisaiLayoutReader(form) != nullptr) {
        dispBill1();
        if (isOneOf(form, {3, 42, 43, 44, 4, 52, 8, 92, 9}))
            dispBill2();
        THknRepKohiBetu& kohi = *CurKohi();
        const bool emergency = isOneOf(form, {3, 42, 43, 44, 8, 92});
        if (emergency) {
            // A block without an emergency entry gets an empty one. DispKinkyu returns at once on
            // an empty list, so without it the page would not be filled from the model.
            if (kohi.KinkyuRyoyo.empty())
                kohi.KinkyuRyoyo.push_back(std::make_unique<THknRepKinkyuRyoyo>());
            DispKinkyu();
        }
        if (isOneOf(form, {43, 44, 92})) {
            if (form == 92)
                edtRiyosyaDPCCode->setText(m_meisai->DpcCode);
            // findText gives -1 for a code that is not in the list and 0 for the first entry. Both
            // end at 0, so an unknown code shows as not set.
            const int found = cboRiyosyaJyotai->findText(m_meisai->RiyosyaJotaiCode);
            cboRiyosyaJyotai->setCurrentIndex(found > 0 ? found : 0);
        }
        // At most one of the two is true. Forms 4, 9 and 52 change from the summary to the
        // detailed list with April 2003; forms 3, 8, 42, 43, 44 and 92 have no summary and get the
        // list only once fChkSinTeikyo200805 accepts the month.
        const bool detailed = (isOneOf(form, {3, 42, 43, 44, 8, 92}) && fChkSinTeikyo200805(ym))
                              || (isOneOf(form, {4, 52, 9}) && fChkSinTeikyo2003(ym));
        const bool summary = isOneOf(form, {4, 52, 9}) && !fChkSinTeikyo2003(ym);
        if (detailed || summary) {
            // As with emergency care, an empty entry is added so that the display has something to
            // read.
            if (kohi.TokuteiSinryo.empty())
                kohi.TokuteiSinryo.push_back(std::make_unique<THknRepTokuteiSinryo>());
            if (detailed)
                DispTokutei2();
            else
                DispTokutei();
        }
        // The same four forms use one meal page or the other, never both. The page is filled even
        // in months for which layoutForForm hides the meal tabs in favour of the special-resident
        // panel.
        if (isOneOf(form, {7, 8, 92, 9}) && !fChkSinTeikyo2003(ym))
            DispSyokuji();
        if (isOneOf(form, {7, 8, 92, 9}) && fChkSinTeikyo2003(ym))
            DispMeisaiSyokuji();
    }
    // A widget inside a tab that is not in front counts as not visible for Qt, so isVisible would
    // skip the panel while another tab is open. The flag set in layoutForForm is asked instead.
    if (ui::visibleFlag(pnlTokuteiNyusyosya))
        DispTokuteiNyusyo();
    if (ui::visibleFlag(pnlHojinKeigen)) {
        DispSyafukuList();
        DispSyafukuRitu();
    }
    // Comes last, since the column widths follow the texts that have just been written.
    widenGridColumns();
    m_dispLock = false;
}

void TfrmPMeisai::widenGridColumns()
{
    // The widths the screen sets are the least: a title or a value the font draws wider
    // widens its column, and a grid sized to its columns and rows follows them and its title.
    for (TZXStringDataGrid* g : findChildren<TZXStringDataGrid*>()) {
        // findChildren also reaches into dialogs that are children of this form; their grids have
        // another window and are left alone.
        if (g->window() != this)
            continue;
        // Both properties are read before the columns change. Equal minimum and maximum widths
        // mark a grid sized by fitToColumns; a limited maximum alone marks one like sgdItiran,
        // which may be narrower than its columns and scroll.
        const bool fixed = g->minimumWidth() == g->maximumWidth();
        const bool bounded = g->maximumWidth() < QWIDGETSIZE_MAX;
        zxforms::widenColumnsToContents(*g);
        if (fixed) {
            // If a column grows from 120 to 140, the fixed width grows by the same 20. Otherwise
            // the last column would be cut off, as these grids have no scroll bars.
            g->setFixedWidth(columnsWidth(g));
            fitToRows(g);
        } else if (bounded)
            g->setMaximumWidth(columnsWidth(g));
    }
}

void TfrmPMeisai::dispLines()
{
    const THknRepKohiBetu& kohi = *CurKohi();
    lvsMeisai->ClearRows();
    // The listed lines are gathered first because the row count must be known before cells are
    // written. The pointers are borrowed from kohi.Lines, which does not change during this
    // method.
    std::vector<const THknRepKohiBetuMeisai*> shown;
    for (const auto& line : kohi.Lines) {
        if (listShows(*line))
            shown.push_back(line.get());
    }
    // One row more than lines, for the captions: three listed lines make four rows, and the first
    // of them goes into row 1.
    lvsMeisai->SetRowCount(int(shown.size()) + 1);
    for (int i = 0; i < int(shown.size()); ++i) {
        const THknRepKohiBetuMeisai& line = *shown[std::size_t(i)];
        // The order matches the eleven captions set in buildPages. SigenCD comes last and lands in
        // the hidden column 10.
        const QString cells[] = {line.ServiceName, line.ServiceCode, line.Tensu, line.Nissu, line.ServiceTensu,
                                 line.KohiNissu, line.KohiServiceTensu, line.Tekiyo, line.HokensyaNo, line.KyufuRitu,
                                 QString::number(line.SigenCD)};
        for (int c = 0; c < 11; ++c)
            lvsMeisai->SetCells(c, i + 1, cells[c]);
        lvsMeisai->SetRowHeights(i + 1, 20);
    }
}

void TfrmPMeisai::dispItiran()
{
    const THknRepKohiBetu& kohi = *CurKohi();
    const int types = int(kohi.SyuruiSyukei.size());
    // Column 0 keeps the titles, so two service types make three columns. A block without service
    // types leaves the titles alone.
    sgdItiran->SetColCount(types + 1);
    // Repeated here because the column count has just changed and each service type has to take
    // typing.
    valueColumnsEditable(sgdItiran);
    for (int i = 0; i < types; ++i) {
        const THknRepKohiBetuSyukei& t = *kohi.SyuruiSyukei[std::size_t(i)];
        // Follows the order of kItiranRows row by row. The price is kept in hundredths of a yen
        // and converted only for display, so a stored 1072 appears as 10.72.
        const QString cells[] = {t.ServiceSyurui, t.ServiceSyuruiName, t.JitNissuText, t.KeikakuTensu, t.GendoTensu,
                                 t.GendogaiTensu, t.TensuGokei, t.KohiTensuGokei, tankaDisplay(t.Tanka), t.Seikyu,
                                 t.RiyosyaFutan, t.KohiSeikyu, t.KohiFutan};
        for (int r = 0; r < 13; ++r)
            sgdItiran->SetCells(i + 1, r, cells[r]);
        sgdItiran->setColumnWidth(i + 1, 110);
        sgdItiran->Grid().SetAlignCol(i + 1, alRight);
    }
    // As wide as its service types, scrolling sideways only when they do not fit.
    sgdItiran->setMaximumWidth(columnsWidth(sgdItiran));
    fitToRows(sgdItiran);
    Edit21->setText(kohi.HokenRituText);
    Edit22->setText(kohi.KohiRitu);
    Edit1->setText(kohi.HokenSeikyu);
    Edit2->setText(kohi.HokenFutan);
    Edit3->setText(kohi.KohiSeikyu);
    Edit4->setText(kohi.KohiFutan);
}

// Column 1 takes the insurance amounts and column 2 those of public assistance. Units and price
// come from the block's totals record, while rates, claims and burdens come from the block itself.
void TfrmPMeisai::dispBill1()
{
    const THknRepKohiBetu& kohi = *CurKohi();
    const THknRepKohiBetuSyukei& s = kohi.Syukei;
    const bool planRows = fChkSinTeikyo(m_serviceYM)
                          && isOneOf(m_yosikiCD, {2, 32, 65, 66, 67, 63, 64, 3, 42, 43, 44, 4, 52});
    if (planRows) {
        sgdBill_1->SetCells(1, 1, s.KeikakuTensu);
        sgdBill_1->SetCells(1, 2, s.GendoTensu);
        sgdBill_1->SetCells(1, 3, s.GendogaiTensu);
    }
    sgdBill_1->SetCells(1, 4, s.TensuGokei);
    sgdBill_1->SetCells(2, 4, s.KohiTensuGokei);
    // Only the insurance side gets a price; column 2 keeps the dash written by ClearScreen.
    sgdBill_1->SetCells(1, 5, tankaDisplay(s.Tanka));
    sgdBill_1->SetCells(1, 6, kohi.HokenRituText);
    sgdBill_1->SetCells(2, 6, kohi.KohiRitu);
    sgdBill_1->SetCells(1, 7, kohi.HokenSeikyu);
    sgdBill_1->SetCells(2, 7, kohi.KohiSeikyu);
    sgdBill_1->SetCells(1, 8, kohi.HokenFutan);
    sgdBill_1->SetCells(2, 8, kohi.KohiFutan);
}

void TfrmPMeisai::dispBill2()
{
    const THknRepKohiBetu& kohi = *CurKohi();
    // Pairs each grid with its part of Iryohi: 0 is the joint page, 1 emergency care and 2 special
    // treatment. Iryohi must therefore hold at least three parts.
    const std::pair<TZXStringDataGrid*, int> grids[] = {{sgdBill_2, 0}, {sgdBill_2_Kinkyu, 1}, {sgdBill_2_Tokutei, 2}};
    for (const auto& [g, block] : grids) {
        const THknRepIryohiBlock& b = kohi.Syukei.Iryohi[std::size_t(block)];
        g->SetCells(1, 1, b.Tensu);
        g->SetCells(2, 1, b.KohiTensu);
        // The rates belong to the block and are the same in the three grids; only units, claims
        // and burdens differ by part. Row 2 is passed over and keeps the price from ClearScreen.
        g->SetCells(1, 3, kohi.HokenRituText);
        g->SetCells(2, 3, kohi.KohiRitu);
        g->SetCells(1, 4, b.Seikyu);
        g->SetCells(2, 4, b.KohiSeikyu);
        g->SetCells(1, 5, b.Futan);
        g->SetCells(2, 5, b.KohiFutan);
    }
}

// Shows the first emergency entry of the current block, and does nothing when there is no block or
// no entry. The two labels get their unit appended to the stored text, so an empty amount leaves
// the bare 単位 or 点.
void TfrmPMeisai::DispKinkyu()
{
    THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr || kohi->KinkyuRyoyo.empty())
        return;
    // Restores the earlier state on leaving. Called from DispYosiki the lock stays raised
    // afterwards; called on its own it goes down again, without a reset before each return.
    const QScopedValueRollback<bool> lock(m_dispLock, true);
    const THknRepKinkyuRyoyo& k = *kohi->KinkyuRyoyo.front();
    Edit10->setText(k.KinkyuTensu);
    Edit11->setText(k.KinkyuNissu);
    Edit12->setText(k.OusinNissu);
    Edit13->setText(k.OusinKikan);
    Edit14->setText(k.TuinNissu);
    Edit15->setText(k.TuinKikan);
    pnl3_Subtotal->setText(k.KinkyuSyokei + QStringLiteral("単位"));
    TEdit1->setText(k.RehabiriTensu);
    TEdit2->setText(k.SyotiTensu);
    TEdit3->setText(k.SyujutuTensu);
    TEdit4->setText(k.MasuiTensu);
    TEdit5->setText(k.HosyasenTensu);
    TEdit6->setText(k.GoukeiTensu);
    pnl3_PTotal->setText(k.GoukeiTensu + QStringLiteral("点"));
    // Grid row 1 shows remark 0. With three remarks, rows 1 to 3 are filled and 4 to 20 emptied,
    // so no text from before remains; remarks beyond the twentieth are not shown.
    for (int r = 1; r <= 20; ++r)
        TekiyoGrid1->SetCells(1, r, r - 1 < k.Tekiyo.count() ? k.Tekiyo.at(r - 1) : QString());
    dispKinkyuEntries();
}

// Leaves tabGokei as the only page of pagIryo, for forms 4, 9 and 52, whose medical totals come
// from special treatment alone. emergencyCaptions sets the tabs anew for the forms with emergency
// care.
void TfrmPMeisai::ShowMedicalTotalsOnly()
{
    pagIryo->setVisible(true);
    pagIryo->setTabVisible(pagIryo->indexOf(tabKinkyu), false);
    pagIryo->setTabVisible(pagIryo->indexOf(tabTokutei), false);
    pagIryo->setTabText(pagIryo->indexOf(tabGokei), QStringLiteral("請求額集計(特定診療費分)"));
    sgdBill_2->SetCells(0, 1, QStringLiteral("保険分特定診療費"));
    sgdBill_2->SetCells(0, 2, QStringLiteral("公費分特定診療費"));
}

// Row 1 is the basic meal, row 2 the special meal and row 3 the total. The total has days and an
// amount but no price, so its cell in column 2 keeps the dash from ClearScreen.
void TfrmPMeisai::DispSyokuji()
{
    const THknRepKohiBetu* kohi = CurKohi();
    if (kohi == nullptr)
        return;
    const THknRepSyokuji& m = kohi->Syokuji;
    const QScopedValueRollback<bool> lock(m_dispLock, true);
    sgdSyokuji->SetCells(1, 1, m.KihonNissu);
    sgdSyokuji->SetCells(2, 1, m.KihonTanka);
    sgdSyokuji->SetCells(3, 1, m.KihonKingaku);
    sgdSyokuji->SetCells(1, 2, m.TokubetuNissu);
    sgdSyokuji->SetCells(2, 2, m.TokubetuTanka);
    sgdSyokuji->SetCells(3, 2, m.TokubetuKingaku);
    sgdSyokuji->SetCells(1, 3, m.NobeNissu);
    sgdSyokuji->SetCells(3, 3, m.TeikyohiGokei);
    Edit5->setText(m.KohiNobeNissu);
    Edit6->setText(m.HyojunGetugaku);
    Edit7->setText(m.HyojunNitigaku);
    Edit8->setText(m.Seikyu);
    Edit9->setText(m.KohiSeikyu);
}

// Fills the page used before April 2003: the disease name, the six category sums for insurance and
// public assistance, their totals and the item list. Nothing is written when CurTokutei gives
// null.
void TfrmPMeisai::DispTokutei()
{
    const THknRepTokuteiSinryo* tokutei = CurTokutei();
    if (tokutei == nullptr)
        return;
    const THknRepTokuteiSinryo& t = *tokutei;
    const QScopedValueRollback<bool> lock(m_dispLock, true);
    Edit17->setText(t.Syobyo);
    for (std::size_t i = 0; i < 6; ++i) {
        HEdit[i]->setText(t.Tensu[i]);
        KEdit[i]->setText(t.KohiTensu[i]);
    }
    Edit18->setText(t.HokenGokei);
    Edit19->setText(t.KohiGokei);
    lvsTokuteiMeisai->ClearRows();
    lvsTokuteiMeisai->SetRowCount(int(t.Items.size()) + 1);
    for (int i = 0; i < int(t.Items.size()); ++i) {
        const TTokuteiMeisai& item = *t.Items[std::size_t(i)];
        // The remark is taken from the entry's own list by position, so item 0 gets remark 0, and
        // an item beyond the end of that list gets an empty cell. DispTokutei2 reads the remark
        // from the item instead.
        const QString cells[] = {QString::number(i + 1), item.Name,        item.Tanisu,     item.HokenKaisu,
                                 item.HokenTanisu,       item.KohiKaisu,   item.KohiTanisu,
                                 i < t.Tekiyo.count() ? t.Tekiyo.at(i) : QString()};
        for (int c = 0; c < 8; ++c)
            lvsTokuteiMeisai->SetCells(c, i + 1, cells[c]);
        lvsTokuteiMeisai->SetRowHeights(i + 1, 20);
    }
}

// Fills the item list used from April 2003, where each item carries its own number, remark and
// disease name. The first column is only a running number from 1 and is not stored in the item.
void TfrmPMeisai::DispTokutei2()
{
    const THknRepTokuteiSinryo* tokutei = CurTokutei();
    if (tokutei == nullptr)
        return;
    const THknRepTokuteiSinryo& t = *tokutei;
    const QScopedValueRollback<bool> lock(m_dispLock, true);
    Edit20->setText(t.Syobyo);
    lvsTokuteiMeisai2->ClearRows();
    lvsTokuteiMeisai2->SetRowCount(int(t.Items.size()) + 1);
    for (int i = 0; i < int(t.Items.size()); ++i) {
        const TTokuteiMeisai& item = *t.Items[std::size_t(i)];
        QString disease = item.Syobyo;
        // Half-width commas become full-width ones in the displayed text only; the replacement
        // works on a copy, and the item keeps its own text.
        disease.replace(u',', u'，');
        const QString cells[] = {QString::number(i + 1), item.SikibetuNo, item.Name, item.Tanisu, item.HokenKaisu,
                                 item.HokenTanisu, item.KohiKaisu, item.KohiTanisu, item.Tekiyo, disease};
        for (int c = 0; c < 10; ++c)
            lvsTokuteiMeisai2->SetCells(c, i + 1, cells[c]);
        lvsTokuteiMeisai2->SetRowHeights(i + 1, 20);
    }
}

void TfrmPMeisai::lineButtons()
{
    // Asks the date directly and not m_readOnly, because doShow calls this before applyReadOnly
    // has brought m_readOnly up to date for the new statement.
    const bool enabled = pgcSyurui->currentWidget() == tbsMeisai && !(m_kakuteiDate > 0);
    for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn7, bibMPrior, bibMNext})
        b->setEnabled(enabled);
}

// On a change of tab the date alone decides. This enables the line buttons again after lineButtons
// has disabled them, which happens when another public-assistance block is chosen while a
// different tab is in front.
void TfrmPMeisai::pgcSyuruiChange()
{
    for (QPushButton* b : {BitBtn5, BitBtn6, BitBtn7, bibMPrior, bibMNext})
        b->setEnabled(!(m_kakuteiDate > 0));
}
