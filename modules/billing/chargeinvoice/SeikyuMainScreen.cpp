/*
 * Runs the billing desk, where a group and a month are chosen and three tabs list that month's
 * invoices, payments and balances. A change of either goes through MonthChanged, which settles
 * whether the month may be edited, and then Reload, which copies the filters to the target record,
 * loads it and refills the grids. FSeikyusyoRows and FNyukinRows hold the loaded records in grid
 * order, so a row number stands for a record only until the next fill. Actions take the ticked or
 * the current row, change the records through a run, a dialog, a transaction or the batch print
 * module, and reload. FReference keeps closed months from being changed, and FReady holds back
 * loading until the desk has opened.
 */
#include "modules/billing/chargeinvoice/SeikyuMainScreen.h"

#include "modules/billing/chargeinvoice/DeskDialogs.h"
#include "modules/billing/chargeinvoice/SeikyuDetail.h"
#include "modules/billing/chargeinvoice/SeikyuRun.h"
#include "modules/billing/chargeinvoice/ZandakaListReport.h"
#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/printing/SeikyuGroupMonth.h"
#include "modules/billing/printing/ServiceNames.h"
#include "modules/billing/printing/ZUBatchPrint.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXMainCloseButton.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXFixedMonthStores.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/ZXModuleEntry.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kBatchPrintModule = QStringLiteral("chargebatchprint");

QString yen(const TZXNumber& value)
{
    // Null shows as 0 here, whereas blankYen leaves the cell empty; 12345 gives 12,345.
    return value.IsNull() ? QStringLiteral("0") : QLocale(QLocale::Japanese).toString(value.Number());
}

QString blankYen(const TZXNumber& value)
{
    // Used in the payment list, where an amount that is not set stays distinguishable from a
    // stored 0.
    return value.IsNull() ? QString() : QLocale(QLocale::Japanese).toString(value.Number());
}

int amountOf(const TZXNumber& value)
{
    // Gives sums and comparisons a plain number, with null counting as 0.
    return value.IsNull() ? 0 : value.Number();
}

QComboBox* codeCombo(QWidget* parent, const char* name, std::initializer_list<std::pair<const char*, const char*>> AItems)
{
    auto* made = new QComboBox(parent);
    made->setObjectName(QLatin1String(name));
    // Each pair is code first, then text. The text is shown and the code becomes the item's data,
    // which is what the handlers and the criteria read.
    for (const auto& [code, text] : AItems)
        made->addItem(QString::fromUtf8(text), QLatin1String(code));
    return made;
}

QTableWidget* grid(QWidget* parent, const char* name, const QStringList& heads, const std::vector<int>& widths)
{
    QTableWidget* made = zxcontrols::listTable(parent, name, heads);
    // The widths run in column order. A width of 0 hides the column, as the balance grid does with
    // its check column.
    for (int column = 0; column < static_cast<int>(widths.size()); ++column) {
        made->setColumnWidth(column, widths[column]);
        made->setColumnHidden(column, widths[column] == 0);
    }
    return made;
}

// One row of a grid: the check column, then the texts; amounts align right.
void setRow(QTableWidget& AGrid, int ARow, const QStringList& ACells, const std::vector<int>& ARightColumns = {})
{
    auto* check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // A refill puts a new, unticked item in the row, so ticks do not survive a reload.
    check->setCheckState(Qt::Unchecked);
    AGrid.setItem(ARow, 0, check);
    for (int index = 0; index < ACells.size(); ++index) {
        auto* item = new QTableWidgetItem(ACells.at(index));
        // The texts start at column 1 because column 0 holds the check box, so ACells index 4
        // lands in column 5. ARightColumns counts grid columns, not positions in ACells.
        const int column = index + 1;
        if (std::find(ARightColumns.begin(), ARightColumns.end(), column) != ARightColumns.end())
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        else
            item->setTextAlignment(Qt::AlignCenter);
        AGrid.setItem(ARow, column, item);
    }
}

QString done(bool ADone)
{
    return ADone ? QStringLiteral("○") : QString();
}

// The caller supplies the wording for code "2", as the lists use a short form of it. An unknown or
// empty code gives an empty text.
QString hohoText(const QString& ACode, const char* ATransfer)
{
    if (ACode == QLatin1String("1"))
        return QStringLiteral("現金");
    if (ACode == QLatin1String("2"))
        return QString::fromUtf8(ATransfer);
    if (ACode == QLatin1String("3"))
        return QStringLiteral("振込み");
    return QString();
}

// A state other than "1" to "3" leaves the cell empty.
QString kofuriText(const QString& AState)
{
    if (AState == QLatin1String("1"))
        return QStringLiteral("口座振替（処理中）");
    if (AState == QLatin1String("2"))
        return QStringLiteral("口座振替（振替済）");
    if (AState == QLatin1String("3"))
        return QStringLiteral("口座振替（振替不能）");
    return QString();
}

// The payment-rate column: a bar of the invoice amount, filled with what was received
// before this payment and, in a second colour, with this payment; its text is the three
// whole amounts "invoice,before,this".
class TRateBarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override
    {
        const QStringList parts = AIndex.data().toString().split(QLatin1Char(','));
        const qint64 whole = parts.value(0).toLongLong();
        // Text that is not three parts, or an invoice amount of 0 or less, gives no whole to scale
        // by and is drawn as ordinary text. This also keeps the division below away from zero.
        if (parts.size() != 3 || whole <= 0) {
            QStyledItemDelegate::paint(APainter, AOption, AIndex);
            return;
        }
        const QRect bar = AOption.rect.adjusted(3, 6, -3, -6);
        // Amounts are clamped to 0 up to the whole, so a negative amount draws nothing and an
        // overpayment stays inside the bar. The product is formed in 64 bits before dividing.
        const auto width = [&](qint64 amount) { return static_cast<int>(bar.width() * qBound<qint64>(0, amount, whole) / whole); };
        const int before = width(parts.value(1).toLongLong());
        // The second part gets at most the room the first leaves. With a bar 200 pixels wide and
        // "10000,4000,9000", before is 80, the second width would be 180 and is cut to 120.
        const int now = qMin(bar.width() - before, width(parts.value(2).toLongLong()));
        // The painter is shared with the rest of the view, so its pen is restored after the bar is
        // drawn.
        APainter->save();
        APainter->fillRect(bar, QColor(0xf4, 0xf4, 0xf4));
        APainter->fillRect(QRect(bar.left(), bar.top(), before, bar.height()), QColor(0x9f, 0xb8, 0xd8));
        APainter->fillRect(QRect(bar.left() + before, bar.top(), now, bar.height()), QColor(0x3d, 0x7a, 0xc8));
        APainter->setPen(QColor(0x80, 0x80, 0x80));
        // drawRect with a one pixel pen reaches one pixel past the right and bottom of its
        // rectangle, so the frame is shrunk to stay on the bar.
        APainter->drawRect(bar.adjusted(0, 0, -1, -1));
        APainter->restore();
    }
};

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text)
{
    auto* made = new QPushButton(text, parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

// Builds the screen and connects its handlers without loading data; that waits for the form set
// events hooked at the end. FRunner is constructed from *FDialogs, so the class has to declare
// FDialogs before FRunner, since members are initialised in declaration order whatever the order
// written here.
TfrmZXMainA::TfrmZXMainA(QWidget* parent)
    : TfrmZXMain(parent)
    , FGroupList(std::make_unique<TZUSeikyuKanriGroupListView>())
    , FGroup(std::make_unique<TZUSeikyuKanriGroup>())
    , FUnyoKanriList(std::make_unique<TZUUnyoKanriListView>())
    , FMonthStore(ZXHostFixedMonthStore())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
    , FBatchPrint(std::make_unique<TZUBatchPrint>())
    , FServiceNames(std::make_unique<TZUServiceNames>())
{
    setObjectName(QStringLiteral("frmZXMainA"));
    setCaption(QStringLiteral("請求書／入金情報"));
    // The runner is installed on the desk's own printer; a printer in FPrinterOverride takes its
    // place in Printer() without passing through here.
    FRunner->Install(*FPrinter);
    // Every change is saved by the action that makes it.
    btnSave->hide();

    cmbSeikyuGroup = new TZXComboBoxEdit(shpFixed1);
    cmbSeikyuGroup->setObjectName(QStringLiteral("cmbSeikyuGroup"));
    cmbSeikyuGroup->SetZXCaption(QStringLiteral("請求グループ"));
    cmbSeikyuGroup->ZXAutoSet = true;
    cmbSeikyuGroup->setMinimumWidth(280);
    slmSeikyuTaisyoiTuki = new TZXSelMonthA(shpFixed1);
    slmSeikyuTaisyoiTuki->setObjectName(QStringLiteral("slmSeikyuTaisyoiTuki"));
    slmSeikyuTaisyoiTuki->SetZXCaption(QStringLiteral("締め対象月"));
    slmSeikyuTaisyoiTuki->SetZXFrMonth(-12);
    slmSeikyuTaisyoiTuki->SetZXToMonth(6);
    // The month control's FixLink stays hidden because lblTukiKotei does that work on this screen.
    slmSeikyuTaisyoiTuki->FixLink()->hide();
    slmSeikyuTaisyoiTuki->ComboBox()->setMinimumWidth(160);
    spbKakutei = pushButton(shpFixed1, "spbKakutei", QStringLiteral("未確定"));
    spbKakutei->setMinimumWidth(90);
    lblTukiKotei = zxcontrols::label(shpFixed1, "lblTukiKotei", QStringLiteral("選択月を固定する"));
    lblTukiKotei->setCursor(Qt::PointingHandCursor);
    lblTukiKotei->setStyleSheet(QStringLiteral("color: #1a4fa0; text-decoration: underline;"));
    cmbServiceSyurui = new QComboBox(shpFixed1);
    cmbServiceSyurui->setObjectName(QStringLiteral("cmbServiceSyurui"));
    edtKana = new QLineEdit(shpFixed1);
    edtKana->setObjectName(QStringLiteral("edtKana"));
    edtRiyosyaID = new QLineEdit(shpFixed1);
    edtRiyosyaID->setObjectName(QStringLiteral("edtRiyosyaID"));
    // Reload writes these codes to the criteria of the target record. The first item of each combo
    // box is the one selected at the start, which for the two filters below is the empty code for
    // all.
    cboHyojiJun = codeCombo(shpFixed1, "cboHyojiJun", {{"1", "フリガナ"}, {"2", "利用者ID"}, {"3", "請求書NO"}});
    cboHakkoKbn = codeCombo(shpFixed1, "cboHakkoKbn", {{"", "すべて"}, {"1", "未発行"}, {"2", "発行済み"}});
    cmbSiharaiHoho = codeCombo(shpFixed1, "cmbSiharaiHoho", {{"", "すべて"}, {"1", "現金"}, {"2", "口座振替"}, {"3", "振込み"}});
    shpFixed1->setFixedHeight(84);
    auto* top = new QVBoxLayout(shpFixed1);
    top->setContentsMargins(11, 6, 11, 6);
    auto* first = new QHBoxLayout;
    first->addWidget(cmbSeikyuGroup);
    first->addSpacing(12);
    first->addWidget(slmSeikyuTaisyoiTuki);
    first->addWidget(spbKakutei);
    first->addWidget(lblTukiKotei);
    first->addStretch(1);
    auto* second = new QHBoxLayout;
    const auto captioned = [&](const QString& ACaption, QWidget* AWidget) {
        second->addWidget(new QLabel(ACaption, shpFixed1));
        second->addWidget(AWidget);
        second->addSpacing(8);
    };
    captioned(QStringLiteral("サービス種類"), cmbServiceSyurui);
    captioned(QStringLiteral("ﾌﾘｶﾞﾅ"), edtKana);
    captioned(QStringLiteral("利用者ID"), edtRiyosyaID);
    captioned(QStringLiteral("表示順"), cboHyojiJun);
    captioned(QStringLiteral("発行区分"), cboHakkoKbn);
    captioned(QStringLiteral("支払/入金方法"), cmbSiharaiHoho);
    second->addStretch(1);
    top->addLayout(first);
    top->addLayout(second);

    pcSeikyuRyosyu = new QTabWidget(shpFixed2);
    pcSeikyuRyosyu->setObjectName(QStringLiteral("pcSeikyuRyosyu"));
    tsSeikyusyo = new QWidget;
    tsSeikyusyo->setObjectName(QStringLiteral("tsSeikyusyo"));
    tsRyosyusyo = new QWidget;
    tsRyosyusyo->setObjectName(QStringLiteral("tsRyosyusyo"));
    tsSeikyuZandaka = new QWidget;
    tsSeikyuZandaka->setObjectName(QStringLiteral("tsSeikyuZandaka"));
    pcSeikyuRyosyu->addTab(tsSeikyusyo, QStringLiteral("請求書"));
    pcSeikyuRyosyu->addTab(tsRyosyusyo, QStringLiteral("入金情報（領収書）"));
    pcSeikyuRyosyu->addTab(tsSeikyuZandaka, QStringLiteral("請求残高"));

    // The code of an item, not its position, decides what runs; the list is not in code order. The
    // codes have to agree with btnSeikyuJikkoClick, with the code handed to the run, and with
    // FillSeikyusyo, which tests for "8".
    cmbSeikyuDataSyori = codeCombo(tsSeikyusyo, "cmbSeikyuDataSyori",
                                   {{"1", "請求書 〔追加/更新〕"},
                                    {"2", "請求書 〔追加〕"},
                                    {"3", "請求書 〔更新〕"},
                                    {"5", "請求書 〔削除〕"},
                                    {"4", "請求情報一括変更"},
                                    {"6", "請求書発行（未発行分のみ）"},
                                    {"8", "領収書発行（未発行分のみ） ※請求時発行分"},
                                    {"7", "請求書NOを振りなおす"}});
    btnSeikyuJikko = pushButton(tsSeikyusyo, "btnSeikyuJikko", QStringLiteral("実行"));
    // Other methods rely on these positions: FillSeikyusyo rewrites the heading of column 11,
    // hides column 13 and right-aligns by number. A column inserted in the middle means changing
    // those numbers and the order of the texts passed to setRow.
    sdgSeikyusyo = grid(tsSeikyusyo, "sdgSeikyusyo",
                        {QString(), QStringLiteral("No."), QStringLiteral("利用者名"), QString(), QStringLiteral("請求書NO"),
                         QStringLiteral("請求額"), QStringLiteral("(ご利用額)"), QStringLiteral("医療費\n控除額"),
                         QStringLiteral("通常の\n支払方法"), QStringLiteral("入金額"), QStringLiteral("請求書\n区分"),
                         QStringLiteral("請求\n発行"), QStringLiteral("控え\n印刷"), QStringLiteral("口座\n振替"), QStringLiteral("状態")},
                        {25, 35, 130, 30, 120, 70, 70, 70, 70, 70, 60, 50, 50, 45, 45});
    btnSeikyusyoEdit = pushButton(tsSeikyusyo, "btnSeikyusyoEdit", QStringLiteral("編集"));
    btnSeikyusyoDelete = pushButton(tsSeikyusyo, "btnSeikyusyoDelete", QStringLiteral("削除"));
    auto* invoiceTab = new QVBoxLayout(tsSeikyusyo);
    auto* invoiceBar = new QHBoxLayout;
    invoiceBar->addWidget(new QLabel(QStringLiteral("データ処理"), tsSeikyusyo));
    invoiceBar->addWidget(cmbSeikyuDataSyori);
    invoiceBar->addWidget(btnSeikyuJikko);
    invoiceBar->addStretch(1);
    invoiceBar->addWidget(btnSeikyusyoEdit);
    invoiceBar->addWidget(btnSeikyusyoDelete);
    invoiceTab->addLayout(invoiceBar);
    invoiceTab->addWidget(sdgSeikyusyo, 1);

    btnSeikyusyo = pushButton(tsRyosyusyo, "btnSeikyusyo", QStringLiteral("請求書を表示"));
    // These codes are separate from those of the invoice tab: "3" deletes and "2" is the bulk
    // change here, while there "5" deletes and "4" is the bulk change.
    cmbRyosyuDataSyori = codeCombo(tsRyosyusyo, "cmbRyosyuDataSyori",
                                   {{"1", "入金情報 〔追加〕"}, {"3", "入金情報 〔削除〕"}, {"2", "入金情報一括変更"}, {"4", "領収書発行（未発行分のみ）"}});
    btnRyosyuJikko = pushButton(tsRyosyusyo, "btnRyosyuJikko", QStringLiteral("実行"));
    sdgNyukinList = grid(tsRyosyusyo, "sdgNyukinList",
                         {QString(), QStringLiteral("No."), QStringLiteral("利用者ID"), QStringLiteral("利用者名"), QString(),
                          QStringLiteral("請求書NO"), QStringLiteral("請求額"), QStringLiteral("入金日"), QStringLiteral("今月\n入金額"),
                          QStringLiteral("入金\n方法"), QStringLiteral("入金率"), QStringLiteral("発行\n対象"), QStringLiteral("領収\n発行"),
                          QStringLiteral("控え\n印刷")},
                         {30, 40, 150, 100, 30, 120, 70, 80, 70, 60, 85, 35, 40, 40});
    // Column 10 is the payment rate, for which FillNyukin supplies the three amounts as text. The
    // view does not take ownership of a delegate, so the grid is given as its parent to have it
    // deleted.
    sdgNyukinList->setItemDelegateForColumn(10, new TRateBarDelegate(sdgNyukinList));
    btnNyukinEdit = pushButton(tsRyosyusyo, "btnNyukinEdit", QStringLiteral("編集"));
    btnNyukinDelete = pushButton(tsRyosyusyo, "btnNyukinDelete", QStringLiteral("削除"));
    auto* paymentTab = new QVBoxLayout(tsRyosyusyo);
    auto* paymentBar = new QHBoxLayout;
    paymentBar->addWidget(btnSeikyusyo);
    paymentBar->addSpacing(12);
    paymentBar->addWidget(new QLabel(QStringLiteral("データ処理"), tsRyosyusyo));
    paymentBar->addWidget(cmbRyosyuDataSyori);
    paymentBar->addWidget(btnRyosyuJikko);
    paymentBar->addStretch(1);
    paymentBar->addWidget(btnNyukinEdit);
    paymentBar->addWidget(btnNyukinDelete);
    paymentTab->addLayout(paymentBar);
    paymentTab->addWidget(sdgNyukinList, 1);

    // The check column is hidden, since no action works on ticked balances.
    sdgSeikyuZandaka = grid(tsSeikyuZandaka, "sdgSeikyuZandaka",
                            {QString(), QStringLiteral("No."), QStringLiteral("利用者ID"), QStringLiteral("利用者名"), QString(),
                             QStringLiteral("前月請求残高"), QStringLiteral("今月入金額"), QStringLiteral("今月請求額"), QStringLiteral("請求残高")},
                            {0, 40, 150, 120, 40, 150, 150, 150, 150});
    auto* balanceTab = new QVBoxLayout(tsSeikyuZandaka);
    balanceTab->addWidget(sdgSeikyuZandaka, 1);

    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(11, 8, 11, 8);
    work->addWidget(pcSeikyuRyosyu);
    btnClose->setText(QStringLiteral("閉じる"));
    placeCloseInButtonStrip(*this);

    connect(btnSeikyuJikko, &QPushButton::clicked, this, &TfrmZXMainA::btnSeikyuJikkoClick);
    connect(btnRyosyuJikko, &QPushButton::clicked, this, &TfrmZXMainA::btnRyosyuJikkoClick);
    connect(spbKakutei, &QPushButton::clicked, this, &TfrmZXMainA::spbKakuteiClick);
    connect(btnSeikyusyoDelete, &QPushButton::clicked, this, &TfrmZXMainA::btnSeikyusyoDeleteClick);
    connect(btnNyukinDelete, &QPushButton::clicked, this, &TfrmZXMainA::btnNyukinDeleteClick);
    connect(btnSeikyusyo, &QPushButton::clicked, this, &TfrmZXMainA::btnSeikyusyoClick);
    // The refill brings the issue columns in line with the chosen action. It also clears the
    // ticks, so rows are ticked after the action is chosen.
    connect(cmbSeikyuDataSyori, &QComboBox::currentIndexChanged, this, [this] { FillSeikyusyo(); });
    // Editing works on the current row and ignores the ticks. In a closed month the same button
    // stays available under the name 参照.
    connect(btnSeikyusyoEdit, &QPushButton::clicked, this, [this] {
        if (TZUSeikyusyo* invoice = SeikyusyoOfRow(sdgSeikyusyo->currentRow())) {
            // Charges changed since the invoice was made are read again first.
            if (invoice->HenkoFlg->Text() == QLatin1String("2"))
                invoice->LoadSeikyuNaiyo();
            // param is declared before detail so that it outlives the form that points to it. The
            // form works on the desk's own record object, not on a copy.
            TZXShowParam param;
            param.ShowMode = smNoLoad;
            TfrmZXMainB detail;
            detail.ZXTarget = invoice;
            detail.ZXShowParam = &param;
            detail.showModal();
        }
    });
    // Opens the current payment in the same way as an invoice, but with no re-reading of charges
    // beforehand.
    connect(btnNyukinEdit, &QPushButton::clicked, this, [this] {
        if (TZUNyukinKanri* payment = NyukinOfRow(sdgNyukinList->currentRow())) {
            TZXShowParam param;
            param.ShowMode = smNoLoad;
            TfrmZXMainD detail;
            detail.ZXTarget = payment;
            detail.ZXShowParam = &param;
            detail.showModal();
        }
    });
    connect(cmbServiceSyurui, &QComboBox::currentIndexChanged, this, [this] {
        TZUDispSeikyuRyosyu* disp = Disp();
        if (disp == nullptr || !FReady)
            return;
        // A service kind item holds its office and kind codes joined by a comma, so it splits into
        // two parts. The すべて item holds an empty text, which gives a single part and clears both
        // criteria. Only the criteria change here; the lists follow at the next Reload.
        const QStringList codes = cmbServiceSyurui->currentData().toString().split(QLatin1Char(','));
        if (codes.size() == 2) {
            disp->CJigyosyoCD->SetNumberText(codes.at(0));
            disp->CSigenCD->SetNumberText(codes.at(1));
        } else {
            disp->CJigyosyoCD->Clear();
            disp->CSigenCD->Clear();
        }
    });
    lblTukiKotei->OnClick = [this](TZXLabel&) { lblTukiKoteiClick(); };
    cmbSeikyuGroup->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cmbSeikyuGroupZXChange(); };
    // The name of a group is made with the chosen month, which is why MonthChanged calls
    // ReloadItems.
    cmbSeikyuGroup->OnZXItemSet = [this](TObject* AObject, QString& AName) {
        const auto* group = zx::zx_cast<TZUSeikyuKanriGroup>(AObject);
        if (group != nullptr && Disp() != nullptr)
            AName = billingdesk::GroupItemName(*group, *Disp()->CSeikyuTaisyoTuki, AName);
    };
    // The integrated system lists only the groups serving one of the user's offices.
    cmbSeikyuGroup->OnZXSetVisible = [](TObject* AObject, bool& AVisible) {
        if (const auto* group = zx::zx_cast<TZUSeikyuKanriGroup>(AObject))
            AVisible = billingdesk::IsGroupListed(*group, billingdesk::IsSystemKind(), billingdesk::UserOfficeCodes());
    };
    // The group and the month only choose what is listed, and each change is saved by the
    // action that makes it: choosing them leaves nothing to save, and the desk reloads its
    // lists itself when they change.
    cmbSeikyuGroup->SetZXFormLinks({});
    slmSeikyuTaisyoiTuki->SetZXFormLinks({});
    slmSeikyuTaisyoiTuki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { slmSeikyuTaisyoiTukiZXChange(); };
    // The marks come from FUnyoKanriList, so the list has to be read before the month items are
    // built for a group.
    slmSeikyuTaisyoiTuki->OnZXItemSet = [this](TInputType, bool, rtl::TDateTime AMonth, QString& AName) {
        billingdesk::MarkClosedMonth(*FUnyoKanriList, AMonth, AName);
    };
    // ZXFormSetInitialOpen depends on the group list that ZXFormSetInitialize reads.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnInitialOpen = [this](QObject*) { ZXFormSetInitialOpen(); };
    ZXFormSet->OnPreview = [this](QObject*) { ZXFormSetPreview(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

TZXPrinter& TfrmZXMainA::Printer() const
{
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

void TfrmZXMainA::ZXFormSetPreview()
{
    if (Disp() == nullptr)
        return;
    // The open tab decides what is previewed: the current invoice, the current payment's receipt,
    // or the whole balance list.
    switch (pcSeikyuRyosyu->currentIndex()) {
    case 0:
        // The selected row previews; ticked rows are for the actions.
        if (TZUSeikyusyo* invoice = SeikyusyoOfRow(sdgSeikyusyo->currentRow())) {
            // Preparing comes before adding, because PrepareBatchPrint clears the documents of the
            // previous preview and would drop this one too.
            PrepareBatchPrint(*invoice->SeikyuTaisyoTuki, *invoice->SeikyuGroupNO);
            FBatchPrint->AddSeikyusyo(*invoice, false);
            FBatchPrint->PreviewFirst();
        } else {
            ZXR().MWarning(QStringLiteral("利用者が選択されていません"));
        }
        break;
    case 1:
        if (TZUNyukinKanri* payment = NyukinOfRow(sdgNyukinList->currentRow())) {
            // Code "2" marks a payment that gets a receipt, the same test that FillNyukin shows as
            // ○ or ×.
            if (payment->RyosyusyoHakkoJyoken->Text() != QLatin1String("2")) {
                ZXR().MWarning(QStringLiteral("選択された領収書は発行対象ではありません"));
                break;
            }
            PrepareBatchPrint(*payment->SeikyuTaisyoTuki, *payment->SeikyuGroupNO);
            FBatchPrint->AddNyukinRyosyusyo(*payment, false);
            FBatchPrint->PreviewFirst();
        } else {
            ZXR().MWarning(QStringLiteral("利用者が選択されていません"));
        }
        break;
    default:
        // The report is named by its class and gets the target record as its data, so it prints
        // the balances the desk has loaded.
        Printer().RepPreview(&TfrmSeikyuZandakaList::staticMetaObject, Disp());
        break;
    }
}

// The month and the group come from the previewed record itself. FBatchPrint is reused for each
// preview, so every criterion is set again here.
void TfrmZXMainA::PrepareBatchPrint(const TZXDate& AMonth, const TZXNumber& AGroupNO)
{
    // A look at one document: read afresh, printed as it is, its issue state untouched.
    FBatchPrint->SetPrinter(&Printer());
    FBatchPrint->SetSeikyuGroupList(FGroupList.get());
    FBatchPrint->TaisyosyaClear();
    FBatchPrint->CSeikyuTaisyoTuki->Assign(&AMonth);
    FBatchPrint->CSeikyuGroupNO->Assign(&AGroupNO);
    FBatchPrint->CIsHakkoStatusUpd->SetValue(false);
    FBatchPrint->CIsHikae->SetValue(false);
    FBatchPrint->CIsLoadDB->SetValue(true);
}

// Defined here, where the headers of the types held by unique_ptr are included, because deleting
// them needs the complete types.
TfrmZXMainA::~TfrmZXMainA() = default;

// Gives null when the target is not set or is of another class. The event handlers test for that;
// MonthChanged, NewRun, RunCreateOrUpdate, HandToBatchPrint, Reopen and Close do not, and may only
// be called once a handler has.
TZUDispSeikyuRyosyu* TfrmZXMainA::Disp() const
{
    return zx::zx_cast<TZUDispSeikyuRyosyu>(ZXTarget);
}

// The month control works with a plain pointer to the store, so it has to be given the new one
// whenever FMonthStore is replaced.
void TfrmZXMainA::SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore)
{
    FMonthStore = std::move(AStore);
    slmSeikyuTaisyoiTuki->SetFixedMonthStore(FMonthStore.get());
}

void TfrmZXMainA::ZXFormSetInitialize()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    // The transfer column shows only where the account transfer is in use.
    FKofuriUse = gFuncParam != nullptr && billing::query() != nullptr && gFuncParam->IsSystemUse(billing::query(), 600, 10);
    FGroupList->CSortJun->SetText(QStringLiteral("2"));
    // Masters that cannot be read (told by the read) leave the service kinds with their codes.
    FServiceNames->Load();
    // A list that cannot be read (shown) is no "no group registered".
    if (!FGroupList->LoadFromDB()) {
        CloseWhenOpen();
        return;
    }
    if (FGroupList->SeikyuGroupList->Count() == 0) {
        ZXR().MInformation(QStringLiteral("請求グループの登録を行って下さい。"));
        CloseWhenOpen();
        return;
    }
    // The group that serves the organisation the desk was opened for, at the fixed month.
    const rtl::TDateTime fixed = FMonthStore ? billingdesk::FixedMonth(*FMonthStore) : 0;
    billingdesk::FindStartGroup(*FGroupList, static_cast<TZXBasic*>(disp)->ZXOpenKey(),
                                fixed != 0 ? fixed : rtl::fromQDate(QDate::currentDate()), *disp->CSeikyuGroupNO);
    // Ties the combo box both to the groups read above and to the group number of the target
    // record, which ZXLoadFromClass and ZXSaveToClass later copy from and to.
    cmbSeikyuGroup->ZXAssign(FGroupList->SeikyuGroupList, disp->CSeikyuGroupNO);
    slmSeikyuTaisyoiTuki->SetFixedMonthStore(FMonthStore.get());
    // Works on the same field as FindStartGroup and runs after it, so a remembered group that it
    // sets wins over the start group.
    billingdesk::TakeRememberedGroup(*disp->CSeikyuGroupNO);
}

// Chooses the month, group and tab the desk opens with and then loads the lists for the first
// time. With no groups it returns early, FReady stays false, and Reload does nothing from then on.
void TfrmZXMainA::ZXFormSetInitialOpen()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr || FGroupList->SeikyuGroupList->Count() == 0)
        return;
    const rtl::TDateTime fixed = FMonthStore ? billingdesk::FixedMonth(*FMonthStore) : 0;
    // The month is held as the date of its first day, here and after the selector is read back
    // below.
    disp->CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(fixed != 0 ? fixed : rtl::fromQDate(QDate::currentDate())));
    int tab = 0;
    if (const TZXShowParam* param = ZXShowParam) {
        const QStringList& strings = param->ParamStrings;
        // The first string picks the tab: "010" the payments, "020" the balances, and anything
        // else or nothing the invoices.
        if (strings.value(0) == QLatin1String("010"))
            tab = 1;
        else if (strings.value(0) == QLatin1String("020"))
            tab = 2;
        // Only this mode takes a month and a group from the caller. A missing string reads as
        // empty, and a month that is not a positive number is passed over: "020", "abc", " 3 "
        // opens the balances, keeps the month set above and takes group 3.
        if (param->ShowMode == smNoLoad) {
            bool numeric = false;
            const int month = strings.value(1).trimmed().toInt(&numeric);
            if (numeric && month > 0)
                disp->CSeikyuTaisyoTuki->SetYYYYMMDD(2, month);
            if (!strings.value(2).trimmed().isEmpty())
                disp->CSeikyuGroupNO->SetNumberText(strings.value(2).trimmed());
        }
    }
    // The group has to reach the combo box first, because the change handler called next saves the
    // combo box back to the record and would overwrite it with the old choice. The handler's own
    // Reload does nothing yet, as FReady is still false.
    cmbSeikyuGroup->ZXLoadFromClass();
    cmbSeikyuGroupZXChange();
    // The handler above may have given the selector other months, so the month is taken from what
    // the selector now shows instead of from what was asked for.
    disp->CSeikyuTaisyoTuki->SetDate(rtl::firstDayOfMonth(slmSeikyuTaisyoiTuki->ZXSelMonth()));
    // Set only now, so that the changes made while opening do not each load the lists; the one
    // load follows here.
    FReady = true;
    Reload();
    // The payment and balance tabs are hidden for a group that records no payments; a request for
    // one of them then leaves the current tab open.
    if (pcSeikyuRyosyu->isTabVisible(tab))
        pcSeikyuRyosyu->setCurrentIndex(tab);
    // The grids are in tab order, so the tab index picks the one that gets the focus.
    QTableWidget* grids[3] = {sdgSeikyusyo, sdgNyukinList, sdgSeikyuZandaka};
    grids[pcSeikyuRyosyu->currentIndex()]->setFocus();
}

void TfrmZXMainA::cmbSeikyuGroupZXChange()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    // The chosen group number has to be in the record before ReadChosenGroup looks it up there.
    // That call fills both FUnyoKanriList and FGroup, on which the rest of this method depends.
    cmbSeikyuGroup->ZXSaveToClass();
    const billingdesk::TChosenGroup chosen =
        billingdesk::ReadChosenGroup(*disp->CSeikyuGroupNO, *disp->CSeikyuTaisyoTuki, *FUnyoKanriList, *FGroup);
    // Set before MonthChanged, which shows the month as closed when the closing records could not
    // be read.
    FClosingRead = chosen.ClosingRead;
    // Payments and balances are kept only where the group records payments.
    pcSeikyuRyosyu->setTabVisible(1, chosen.GroupLoaded && FGroup->RecordsPayments());
    pcSeikyuRyosyu->setTabVisible(2, chosen.GroupLoaded && FGroup->RecordsPayments());
    MonthChanged();
    billingdesk::RememberGroup(*disp->CSeikyuGroupNO);
    // The lists are the group's (once the desk has opened).
    Reload();
}

void TfrmZXMainA::slmSeikyuTaisyoiTukiZXChange()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    // The record takes the month first, as MonthChanged looks up the closing record by it.
    billingdesk::TakeChosenMonth(*slmSeikyuTaisyoiTuki, *disp->CSeikyuTaisyoTuki);
    MonthChanged();
    // The lists, the closing state and the service kinds are the month's.
    Reload();
}

void TfrmZXMainA::MonthChanged()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    // Without a group there is no group record to derive the months from, so the selector keeps
    // those it has.
    if (!disp->CSeikyuGroupNO->IsNull())
        billingdesk::AssignMonths(*slmSeikyuTaisyoiTuki, *disp->CSeikyuTaisyoTuki, *FGroup);
    // A month with no closing record counts as open, provided the records could be read.
    const TZUUnyoKanri* record = FUnyoKanriList->FindUnyoKanri(billing::yyyymm(*disp->CSeikyuTaisyoTuki));
    // Months whose closing records could not be read are shown for reference, as closed ones.
    SetSansyoMode(!FClosingRead || (record != nullptr && record->IsKakutei()));
    cmbSeikyuGroup->ReloadItems();
}

void TfrmZXMainA::SetSansyoMode(bool AReference)
{
    FReference = AReference;
    // The edit buttons stay and are only renamed, so a closed month can still be looked at. The
    // controls below, which change data, disappear; their handlers test FReference as well.
    for (QPushButton* edit : {btnSeikyusyoEdit, btnNyukinEdit})
        edit->setText(AReference ? QStringLiteral("参照") : QStringLiteral("編集"));
    for (QWidget* control : std::initializer_list<QWidget*>{btnSeikyusyoDelete, btnNyukinDelete, cmbSeikyuDataSyori, btnSeikyuJikko,
                                                            cmbRyosyuDataSyori, btnRyosyuJikko})
        control->setVisible(!AReference);
}

// Loads the lists with the current criteria and shows them. Until FReady is set it does nothing,
// which lets the change handlers call it while the desk is still opening.
void TfrmZXMainA::Reload()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr || !FReady)
        return;
    // The filter fields are read at each load. The service kind is not among them because its own
    // handler has already put it in the criteria.
    disp->CRiyosyaKana->SetText(edtKana->text().trimmed());
    disp->CRiyosyaID->SetText(edtRiyosyaID->text().trimmed());
    disp->CHyojijun->SetText(cboHyojiJun->currentData().toString());
    disp->CHakkoKbn->SetText(cboHakkoKbn->currentData().toString());
    disp->CSiharaiHoho->SetText(cmbSiharaiHoho->currentData().toString());
    // The load may replace the records that the row vectors point to, so the refill follows at
    // once and nothing may use a row in between.
    disp->LoadFromDB();
    ZXFormSetLoadClassAfter();
}

void TfrmZXMainA::ZXFormSetLoadClassAfter()
{
    const TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    FillServiceSyurui();
    // The button shows the state of the record loaded with the lists, whereas MonthChanged decides
    // on editing from FUnyoKanriList. After a change of state both have to be read again.
    const bool closed = disp->UnyoKanri->IsKakutei();
    spbKakutei->setText(closed ? QStringLiteral("確定") : QStringLiteral("未確定"));
    spbKakutei->setIcon(closed ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
    // The grids hold the loaded rows: none of the rows of a load before stays listed.
    FillGrids();
    SelectRiyosya();
}

void TfrmZXMainA::FillServiceSyurui()
{
    // The service kinds of the month by their office and kind, keeping the chosen one.
    const QString chosen = cmbServiceSyurui->currentData().toString();
    // Clearing and refilling would otherwise signal a change of index, and the handler would reset
    // the office and kind criteria that are in force.
    const QSignalBlocker quiet(cmbServiceSyurui);
    cmbServiceSyurui->clear();
    cmbServiceSyurui->addItem(QStringLiteral("すべて"), QString());
    const TZXList& types = *Disp()->SyuruiSeikyuListView->SyuruiSeikyuList;
    for (int index = 0; index < types.Count(); ++index) {
        const auto& entry = *zx::zx_cast<TZUSyuruiSeikyu>(types.Items(index));
        // The same "office,kind" form that the change handler splits, and the key by which the
        // earlier choice is found again.
        const QString code = QStringLiteral("%1,%2").arg(entry.JigyosyoCD->Number()).arg(entry.SigenCD->Number());
        cmbServiceSyurui->addItem(FServiceNames->ServiceText(*entry.JigyosyoCD, *entry.SigenCD), code);
    }
    // A kind chosen that the month has no charges of still narrows the lists: it stays shown.
    if (!chosen.isEmpty() && cmbServiceSyurui->findData(chosen) < 0) {
        // The text kept from the earlier choice is split back into its two codes, since the
        // month's list has no entry to take the name from.
        const QStringList codes = chosen.split(QLatin1Char(','));
        TZXNumber office;
        TZXNumber resource;
        office.SetNumberText(codes.value(0));
        resource.SetNumberText(codes.value(1));
        cmbServiceSyurui->addItem(FServiceNames->ServiceText(office, resource), chosen);
    }
    // findData gives -1 when nothing matches, and qMax turns that into the first item, すべて.
    cmbServiceSyurui->setCurrentIndex(qMax(0, cmbServiceSyurui->findData(chosen)));
}

void TfrmZXMainA::SelectRiyosya()
{
    const TZUDispSeikyuRyosyu* disp = Disp();
    // The host's chosen recipient is a global setting; with none set, the grids keep their current
    // row.
    const QString id = gFuncParam != nullptr ? gFuncParam->stRiyosyaID : QString();
    if (disp == nullptr || id.trimmed().isEmpty())
        return;
    // The rows of the recipient the host has chosen.
    const auto select = [](QTableWidget& AGrid, int ARow) {
        if (ARow >= 0)
            AGrid.setCurrentCell(ARow, 2);
    };
    // The position is looked up among the shown rows, not in the view's list, because
    // FSeikyusyoRows leaves out new invoices and the two can differ. A recipient without a row
    // gives -1, which select ignores.
    const auto indexIn = [](const auto& ARows, const auto* AFound) {
        const auto at = std::find(ARows.begin(), ARows.end(), AFound);
        return AFound != nullptr && at != ARows.end() ? static_cast<int>(at - ARows.begin()) : -1;
    };
    select(*sdgSeikyusyo, indexIn(FSeikyusyoRows, disp->SeikyusyoView->FindRiyosya(id)));
    select(*sdgNyukinList, indexIn(FNyukinRows, disp->NyukinKanrView->FindRiyosya(id)));
    const TZUSeikyuGZandakaView& balances = *disp->SeikyuGZandakaView;
    // The list index serves as the row here because FillZandaka shows every entry in list order.
    select(*sdgSeikyuZandaka, balances.SeikyuGZandakaList->IndexOf(balances.FindRiyosya(id)));
}

void TfrmZXMainA::FillGrids()
{
    FillSeikyusyo();
    FillNyukin();
    FillZandaka();
}

QString TfrmZXMainA::SeikyuAction() const
{
    return cmbSeikyuDataSyori->currentData().toString();
}

void TfrmZXMainA::FillSeikyusyo()
{
    const TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    // SeikyusyoOfRow indexes this vector by grid row, so it is rebuilt together with the grid.
    // Invoices that are still new are left out: five in the view with one new give four rows.
    FSeikyusyoRows.clear();
    const TZUSeikyusyoView& view = *disp->SeikyusyoView;
    for (int index = 0; index < view.SeikyusyoList->Count(); ++index)
        if (!view.Seikyusyo(index)->IsNew())
            FSeikyusyoRows.push_back(view.Seikyusyo(index));
    // Columns 11 and 12 follow the receipt issue while action "8" is chosen.
    const bool receipts = SeikyuAction() == QLatin1String("8");
    sdgSeikyusyo->horizontalHeaderItem(11)->setText(receipts ? QStringLiteral("領収\n発行") : QStringLiteral("請求\n発行"));
    // Column 13 is the account transfer state, hidden where the transfer is not in use.
    sdgSeikyusyo->setColumnHidden(13, !FKofuriUse);
    // setRow can only place items in rows that exist, so the count is set first. A smaller count
    // also removes the surplus rows of the previous fill.
    sdgSeikyusyo->setRowCount(static_cast<int>(FSeikyusyoRows.size()));
    for (int row = 0; row < static_cast<int>(FSeikyusyoRows.size()); ++row) {
        const TZUSeikyusyo& invoice = *FSeikyusyoRows[row];
        QString issued;
        QString stub;
        if (receipts) {
            // Code "3" marks an invoice whose receipt is issued along with it. Other invoices show
            // － in both columns, which sets them apart from a receipt that is merely not issued
            // yet and leaves the cell empty.
            const bool withInvoice = invoice.RyosyuHakkoTani->Text() == QLatin1String("3");
            issued = withInvoice ? done(invoice.RyosyusyoHakkoKbn->Text() == QLatin1String("2")) : QStringLiteral("－");
            stub = withInvoice ? done(invoice.RyosyusyoHikaePrintKbn->Text() == QLatin1String("2")) : QStringLiteral("－");
        } else {
            // Code "2" stands for issued and for printed, in line with 発行済み in the issue filter.
            issued = done(invoice.SeikyusyoHakkoKbn->Text() == QLatin1String("2"));
            stub = done(invoice.SeikyusyoHikaePrintKbn->Text() == QLatin1String("2"));
        }
        const QString kind = invoice.SeikyusyoHakkoCyohyo->Text() == QLatin1String("2") ? QStringLiteral("請／領") : QStringLiteral("請求書");
        // The right-aligned columns 5, 6, 7 and 9 are the four amounts. The △ in the last column
        // marks invoices whose HenkoFlg is "2", the same ones that an update picks up.
        setRow(*sdgSeikyusyo, row,
               {QString::number(row + 1), invoice.Riyosya->RiyosyaName(), QString(), invoice.DispSeikyusyoNO->Text(),
                yen(*invoice.Seikyugaku), yen(*invoice.DispRiyogaku), yen(*invoice.IryohiKojogaku),
                hohoText(invoice.SiharaiHoho->Text(), "口振"), yen(*invoice.RyosyuKingaku), kind, issued, stub,
                kofuriText(invoice.KofuriSyoriJyotai->Text()),
                invoice.HenkoFlg->Text() == QLatin1String("2") ? QStringLiteral("△") : QString()},
               {5, 6, 7, 9});
    }
}

void TfrmZXMainA::FillNyukin()
{
    const TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    // Unlike the invoices, every payment of the view gets a row. The vector must match the grid,
    // as NyukinOfRow indexes it by row.
    FNyukinRows.clear();
    const TZUNyukinKanrView& view = *disp->NyukinKanrView;
    for (int index = 0; index < view.NyukinKanriList->Count(); ++index)
        FNyukinRows.push_back(view.Nyukin(index));
    sdgNyukinList->setRowCount(static_cast<int>(FNyukinRows.size()));
    for (int row = 0; row < static_cast<int>(FNyukinRows.size()); ++row) {
        const TZUNyukinKanri& payment = *FNyukinRows[row];
        // Without a receipt to issue, the issued and stub columns stay empty whatever their flags
        // say.
        const bool issues = payment.RyosyusyoHakkoJyoken->Text() == QLatin1String("2");
        // Code "2" marks a payment made through the account transfer, which btnNyukinDeleteClick
        // refuses to delete.
        const QString method = payment.KofuriSakuseiKbn->Text() == QLatin1String("2") ? QStringLiteral("口振（口座振替システム連動）")
                                                                                     : hohoText(payment.NyukinHoho->Text(), "口振");
        // The invoice amount, what was received before this payment and this payment.
        const QString rate = QStringLiteral("%1,%2,%3")
                                 .arg(amountOf(*payment.DispSeikyugaku))
                                 .arg(amountOf(*payment.DispRyosyuKingaku) - amountOf(*payment.Nyukingaku))
                                 .arg(amountOf(*payment.Nyukingaku));
        // The texts have to follow the heading order, with the rate in column 10 for its delegate.
        // Columns 6 and 8 are the amounts.
        setRow(*sdgNyukinList, row,
               {QString::number(row + 1), payment.Riyosya->RiyosyaID_D(), payment.Riyosya->RiyosyaName(), QString(),
                payment.DispSeikyusyoNO->Text(), blankYen(*payment.DispSeikyugaku), payment.NyukinDate->WarekiShortString(),
                blankYen(*payment.Nyukingaku), method, rate, issues ? QStringLiteral("○") : QStringLiteral("×"),
                done(issues && payment.RyosyusyoHakkoKbn->Text() == QLatin1String("2")),
                done(issues && payment.RyosyusyoHikaePrintKbn->Text() == QLatin1String("2"))},
               {6, 8});
    }
}

void TfrmZXMainA::FillZandaka()
{
    const TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    const TZUSeikyuGZandakaView& view = *disp->SeikyuGZandakaView;
    // Each balance gets a row in list order, which SelectRiyosya counts on. No vector of records
    // is kept, because no action on this tab works on a single row.
    sdgSeikyuZandaka->setRowCount(view.SeikyuGZandakaList->Count());
    for (int row = 0; row < view.SeikyuGZandakaList->Count(); ++row) {
        const TZUSeikyuGZandaka& balance = *view.Zandaka(row);
        setRow(*sdgSeikyuZandaka, row,
               {QString::number(row + 1), balance.Riyosya->RiyosyaID_D(), balance.Riyosya->RiyosyaName(), QString(),
                yen(*balance.ZengetuZandaka), yen(*balance.NyukinGokeigaku), yen(*balance.KongetuSeikyugaku), yen(*balance.SeikyuZandaka)},
               {5, 6, 7, 8});
    }
}

TZUSeikyusyo* TfrmZXMainA::SeikyusyoOfRow(int ARow) const
{
    // A grid without a current row passes -1 here and gets null, so callers test the result
    // instead of the row.
    return ARow >= 0 && ARow < static_cast<int>(FSeikyusyoRows.size()) ? FSeikyusyoRows[ARow] : nullptr;
}

TZUNyukinKanri* TfrmZXMainA::NyukinOfRow(int ARow) const
{
    return ARow >= 0 && ARow < static_cast<int>(FNyukinRows.size()) ? FNyukinRows[ARow] : nullptr;
}

void TfrmZXMainA::SetChecked(QTableWidget& AGrid, int ARow, bool AChecked)
{
    // A row that does not exist has no check item, and the call then does nothing.
    if (QTableWidgetItem* check = AGrid.item(ARow, 0))
        check->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

std::vector<int> TfrmZXMainA::CheckedRows(const QTableWidget& AGrid) const
{
    // The rows come in ascending order and are valid only until the next fill of the grid.
    std::vector<int> rows;
    for (int row = 0; row < AGrid.rowCount(); ++row)
        if (const QTableWidgetItem* check = AGrid.item(row, 0); check != nullptr && check->checkState() == Qt::Checked)
            rows.push_back(row);
    return rows;
}

// Each run is made after its dialog or question has been answered, so it works with the settings
// the dialog wrote to UnyoKanri. The progress callback captures the desk, which therefore has to
// outlive the run.
std::unique_ptr<TSeikyuRun> TfrmZXMainA::NewRun() const
{
    auto run = std::make_unique<TSeikyuRun>(*Disp()->UnyoKanri, *FGroup);
    run->OnProgress = [this](const QString& AText) {
        if (OnRunProgress)
            OnRunProgress(AText);
    };
    return run;
}

// Collects the invoices for code "1" (add and update), "2" (add) or "3" (update) and runs them.
// False means that the user declined or that there was nothing to do, and the caller then leaves
// the lists as they are.
bool TfrmZXMainA::RunCreateOrUpdate(const QString& ACode)
{
    TZUDispSeikyuRyosyu& disp = *Disp();
    const QString zero = FGroup->ZeroSeikyusyo->Text();
    if (ACode == QLatin1String("3")) {
        QString question = QStringLiteral("請求書の更新処理を実行しますか？");
        // Any ZeroSeikyusyo setting but "2" adds the notice that invoices of 0円 are deleted by the
        // update.
        if (zero != QLatin1String("2"))
            question += QStringLiteral("\r\n※請求額が0円の請求書は削除されます");
        if (!ZXR().MQuestion(question))
            return false;
    } else {
        TfrmKijituSettei dialog;
        dialog.Open(*disp.UnyoKanri, ACode);
        if (dialog.showModal() != 1)
            return false;
    }
    // targets holds plain pointers to the items of this list, so the list has to live until the
    // run has returned.
    std::unique_ptr<TZXList> created = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZUSeikyusyo>());
    std::vector<TZUSeikyusyo*> targets;
    if (ACode != QLatin1String("3")) {
        // The number order is read after the dialog has closed with OK, because the dialog may
        // have changed it.
        disp.SeikyusyoView->LoadSeikyuTaisyosya(*created, disp.UnyoKanri->SeikyusyoNOJunjyo->Text(), zero);
        for (int index = 0; index < created->Count(); ++index)
            targets.push_back(zx::zx_cast<TZUSeikyusyo>(created->Items(index)));
    }
    // Updates follow the additions in targets. They are taken from the listed invoices with
    // changed charges, whether ticked or not, so an invoice that the filters keep out of the list
    // is not updated.
    if (ACode != QLatin1String("2"))
        for (TZUSeikyusyo* invoice : FSeikyusyoRows)
            if (invoice->HenkoFlg->Text() == QLatin1String("2"))
                targets.push_back(invoice);
    if (targets.empty()) {
        ZXR().MInformation(ACode == QLatin1String("1")   ? QStringLiteral("追加/更新対象者はいません")
                           : ACode == QLatin1String("2") ? QStringLiteral("追加対象者はいません")
                                                         : QStringLiteral("更新対象者はいません"));
        return false;
    }
    NewRun()->RunSeikyusyo(ACode, targets);
    // True only says that the run was carried out, which is enough for the caller to reload the
    // lists.
    return true;
}

// Opens the batch print screen on the given records. AKind is "1" for invoices and "2" for
// receipts, and AObjects holds either invoices or payments. False means that the module could not
// be loaded, and nothing is reloaded then.
bool TfrmZXMainA::HandToBatchPrint(const std::vector<TObject*>& AObjects, const QString& AKind)
{
    TZUDispSeikyuRyosyu& disp = *Disp();
    TZXModule& loader = ZXModuleRuntime().Module();
    loader.LoadModuleList();
    if (!loader.LoadModule(kBatchPrintModule))
        return false;
    // Created without a record class because either kind of record may go into it. The module gets
    // a plain pointer to the list, so the list has to stay alive until ShowForm has returned.
    std::unique_ptr<TZXList> ticked = TZXList::CreateZXList(nullptr, TZXDataClass());
    for (TObject* object : AObjects)
        ticked->AddRef(object);
    // The strings are told apart by position: the group, then the month, then the kind.
    loader.AddParamString(disp.CSeikyuGroupNO->Text());
    loader.AddParamString(QString::number(billing::yyyymm(*disp.CSeikyuTaisyoTuki)));
    loader.AddParamString(AKind);
    loader.AddParamObject(ticked.get());
    // The batch screen takes the strings and the list as a caller's selection.
    loader.GetShowParam()->ShowMode = smExisting;
    loader.ShowForm(0, 2, static_cast<TZXBasic&>(disp).ZXOpenKey());
    loader.UnloadModule();
    return true;
}

void TfrmZXMainA::btnSeikyuJikkoClick()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    // The controls are hidden for a closed month, and this test keeps the action from running even
    // if the click arrives another way.
    if (disp == nullptr || FReference)
        return;
    const QString code = SeikyuAction();
    bool ran = false;
    if (code == QLatin1String("1") || code == QLatin1String("2") || code == QLatin1String("3")) {
        ran = RunCreateOrUpdate(code);
    } else if (code == QLatin1String("4") || code == QLatin1String("5") || code == QLatin1String("6") ||
               code == QLatin1String("8")) {
        // These actions work on ticked rows only, whereas "1" to "3" find their invoices
        // themselves and "7" covers the month.
        const std::vector<int> rows = CheckedRows(*sdgSeikyusyo);
        if (rows.empty()) {
            ZXR().MWarning(QStringLiteral("利用者が選択されていません"));
            return;
        }
        std::vector<TZUSeikyusyo*> targets;
        // The grid has exactly one row for each entry of FSeikyusyoRows, so a ticked row always
        // leads to an invoice.
        for (int row : rows)
            targets.push_back(SeikyusyoOfRow(row));
        if (code == QLatin1String("4")) {
            TfrmSeikyuSaiSettei dialog;
            dialog.Open(*disp->UnyoKanri);
            if (dialog.showModal() != 1)
                return;
            NewRun()->RunSeikyusyo(code, targets);
            ran = true;
        } else if (code == QLatin1String("5")) {
            if (!ZXR().MWarningQuestion(QStringLiteral("すべて削除しますか？\r\n\r\n※すでに入金済みの請求書、口座振替データ作成済の請求書は対象外です")))
                return;
            NewRun()->RunSeikyusyo(code, targets);
            ran = true;
        } else {
            // The batch printer takes plain objects, so the pointers are copied into a vector of
            // the base type. Action "6" prints invoices and action "8" the receipts issued with
            // them.
            ran = HandToBatchPrint(std::vector<TObject*>(targets.begin(), targets.end()),
                                   code == QLatin1String("6") ? QStringLiteral("1") : QStringLiteral("2"));
        }
    } else if (code == QLatin1String("7")) {
        TfrmZXSeikyusyoNOSet dialog;
        dialog.Open(*disp->UnyoKanri);
        if (dialog.showModal() != 1)
            return;
        // The dialog has written the chosen order to the record by the time it closes with OK.
        const QString order = disp->UnyoKanri->SeikyusyoNOJunjyo->Text();
        // Renumbering touches many invoices, so it runs in one transaction; when it fails, ran
        // stays false and the lists are not reloaded.
        ran = zxrecords::RunInTransaction([&] { return disp->SeikyusyoView->RenumberSeikyusyoNO(order); });
    }
    // After a cancelled or failed action the grid is left alone, so the ticks are kept for another
    // try.
    if (ran)
        Reload();
}

void TfrmZXMainA::btnRyosyuJikkoClick()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr || FReference)
        return;
    const QString code = cmbRyosyuDataSyori->currentData().toString();
    // Adding a payment needs no ticked rows and must come before the check for them. The dialog
    // saves by itself, so the lists are reloaded however it was closed.
    if (code == QLatin1String("1")) {
        TfrmZXMainE entry;
        entry.Open(*disp);
        entry.showModal();
        Reload();
        return;
    }
    const std::vector<int> rows = CheckedRows(*sdgNyukinList);
    if (rows.empty()) {
        ZXR().MWarning(QStringLiteral("利用者が選択されていません"));
        return;
    }
    std::vector<TZUNyukinKanri*> targets;
    // As with the invoices, the grid and FNyukinRows match row for row, so no target is null.
    for (int row : rows)
        targets.push_back(NyukinOfRow(row));
    bool ran = false;
    if (code == QLatin1String("2")) {
        TfrmRyosyuSaiSettei dialog;
        dialog.Open(*disp->UnyoKanri);
        if (dialog.showModal() != 1)
            return;
        NewRun()->RunNyukin(code, targets);
        ran = true;
    } else if (code == QLatin1String("3")) {
        if (!ZXR().MWarningQuestion(QStringLiteral("すべて削除しますか？\r\n\r\n※口座振替より入金処理を行ったデータは対象外です")))
            return;
        NewRun()->RunNyukin(code, targets);
        ran = true;
    } else if (code == QLatin1String("4")) {
        // Kind "2" is the receipts, the same kind that action "8" of the invoice tab passes, here
        // with payments as the records.
        ran = HandToBatchPrint(std::vector<TObject*>(targets.begin(), targets.end()), QStringLiteral("2"));
    }
    if (ran)
        Reload();
}

void TfrmZXMainA::btnSeikyusyoDeleteClick()
{
    TZUSeikyusyo* invoice = SeikyusyoOfRow(sdgSeikyusyo->currentRow());
    if (invoice == nullptr || FReference)
        return;
    // Deleting an invoice that was paid or went into an account transfer would leave its
    // payments or transfer lines without their invoice.
    const bool paid = amountOf(*invoice->RyosyuKingaku) != 0;
    // The transfer lines are read only when the invoice is unpaid, since a paid one is refused
    // anyway. The result has three states: yes, no, and empty for a read that failed, which ends
    // the deletion here.
    const std::optional<bool> transferred = paid ? std::optional<bool>(false) : invoice->IsKofuriCreated();
    if (!transferred)
        return;  // the failed read is shown
    if (paid || *transferred) {
        ZXR().MWarning(QStringLiteral("入金済みの請求書、口座振替データ作成済の請求書は削除できません"));
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("削除しますか？")))
        return;
    // The invoice is read again inside the transaction, so the deletion works on its stored state;
    // if that read fails, DeleteSeikyusyo is not called.
    if (billing::inTransaction([&] { return invoice->LoadFromDB() && invoice->DeleteSeikyusyo(); }))
        Reload();
}

void TfrmZXMainA::btnNyukinDeleteClick()
{
    TZUNyukinKanri* payment = NyukinOfRow(sdgNyukinList->currentRow());
    if (payment == nullptr || FReference)
        return;
    // Such a payment belongs to the account transfer's own processing, so it is refused before the
    // user is asked anything.
    if (payment->KofuriSakuseiKbn->Text() == QLatin1String("2")) {
        ZXR().MWarning(QStringLiteral("口座振替より入金処理を行っているため削除できません"));
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("削除しますか？")))
        return;
    if (billing::inTransaction([&] { return payment->DeleteNyukin(); }))
        Reload();
}

void TfrmZXMainA::btnSeikyusyoClick()
{
    const TZUNyukinKanri* payment = NyukinOfRow(sdgNyukinList->currentRow());
    if (payment == nullptr)
        return;
    // The invoice is read into a local record, since it need not be among the listed ones. It is
    // declared before the form that points to it and so outlives it.
    TZUSeikyusyo invoice;
    // These four fields identify the invoice to LoadFromDB. The month comes from
    // NyukinSeikyuTaisyoTuki, whereas the receipt preview uses the payment's SeikyuTaisyoTuki.
    invoice.SeikyuTaisyoTuki->Assign(payment->NyukinSeikyuTaisyoTuki);
    invoice.SeikyuGroupNO->Assign(payment->SeikyuGroupNO);
    invoice.Riyosya->Assign(payment->Riyosya);
    invoice.SeikyuNO->Assign(payment->SeikyuNO);
    if (!invoice.LoadFromDB())
        return;
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    TfrmZXMainB detail;
    detail.ZXTarget = &invoice;
    detail.ZXShowParam = &param;
    detail.showModal();
}

// Checks, asks and undoes the carried balances, then marks the month open in memory only;
// spbKakuteiClick stores the record. False leaves the state as it was.
bool TfrmZXMainA::Reopen()
{
    TZUDispSeikyuRyosyu& disp = *Disp();
    const QDate month = rtl::toQDate(disp.CSeikyuTaisyoTuki->Date());
    // Months are reopened from the latest back: while a later one is closed, its balances still
    // build on this month.
    if (FUnyoKanriList->IsKakuteiAfter(rtl::fromQDate(month.addMonths(1)))) {
        ZXR().MWarning(QStringLiteral("次月以降に確定済みが存在します。\r\n次月以降の確定を解除してください。"));
        return false;
    }
    if (FGroup->RecordsPayments()) {
        if (!ZXR().MWarningQuestion(QStringLiteral("確定を解除すると、次月の前月請求残高がクリアされます。\r\n確定を解除してもよろしいですか？")))
            return false;
        // Closing this month carried its balances into the next, so it is the next month's that
        // are reset.
        const int next = billing::addMonths(billing::yyyymm(*disp.CSeikyuTaisyoTuki), 1);
        if (!zxrecords::RunInTransaction([&] { return disp.SeikyuGZandakaView->ResetZandaka(next); }))
            return false;
    } else if (!ZXR().MWarningQuestion(QStringLiteral("確定を解除しますが、よろしいですか？"))) {
        return false;
    }
    // "1" is the open state and "2", set by Close, the closed one.
    disp.UnyoKanri->KakuteiJyokyo->SetText(QStringLiteral("1"));
    return true;
}

// The counterpart of Reopen, which likewise changes the state in memory only and returns false
// when refused, declined or failed.
bool TfrmZXMainA::Close()
{
    TZUDispSeikyuRyosyu& disp = *Disp();
    const QDate month = rtl::toQDate(disp.CSeikyuTaisyoTuki->Date());
    // A group without a start date has no first month to check from, so the condition on earlier
    // months does not apply to it.
    const TZXDate& start = *FGroup->YukoKikan->FrDate();
    if (!start.IsNull() && FUnyoKanriList->IsAllKakutei(rtl::fromQDate(month.addMonths(-1)), rtl::firstDayOfMonth(start.Date()))) {
        ZXR().MWarning(QStringLiteral("未確定が存在します。\r\n前月以前をすべて確定してください。"));
        return false;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("確定処理を行いますが、よろしいですか？")))
        return false;
    // Balances are carried forward only for a group that records payments. When that fails the
    // month stays open, because the state is set afterwards.
    if (FGroup->RecordsPayments() &&
        !zxrecords::RunInTransaction([&] { return disp.SeikyuGZandakaView->ZandakaKurikosi(); }))
        return false;
    disp.UnyoKanri->KakuteiJyokyo->SetText(QStringLiteral("2"));
    return true;
}

void TfrmZXMainA::spbKakuteiClick()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr)
        return;
    // Another desk may have closed or reopened a month since the list was read. A list that
    // cannot be read (shown) is no "no month closed": nothing is closed or reopened then.
    FClosingRead = FUnyoKanriList->LoadFromDB();
    // With FClosingRead false, MonthChanged turns the desk to reference mode, which also hides the
    // actions that change data.
    if (!FClosingRead) {
        MonthChanged();
        return;
    }
    // Kept because Reopen and Close change the state before it is saved, and a failed save has to
    // put it back.
    const QString before = disp->UnyoKanri->KakuteiJyokyo->Text();
    // The state of the loaded record decides the direction, so one button serves both ways.
    if (!(disp->UnyoKanri->IsKakutei() ? Reopen() : Close()))
        return;
    if (!zxrecords::RunInTransaction([&] { return disp->UnyoKanri->SaveToDB(); })) {
        // The month stays as it was stored.
        disp->UnyoKanri->KakuteiJyokyo->SetText(before);
        return;
    }
    // The list is read again so that MonthChanged finds the new state and switches editing on or
    // off; Reload then brings the button text and the grids up to date.
    FClosingRead = FUnyoKanriList->LoadFromDB();
    MonthChanged();
    Reload();
}

void TfrmZXMainA::lblTukiKoteiClick()
{
    TZUDispSeikyuRyosyu* disp = Disp();
    if (disp == nullptr || !FMonthStore)
        return;
    // MonthChanged runs only when the toggle reports success, and refreshes the month selector and
    // the group names. The lists need no reload, as the chosen month itself is the same.
    if (billingdesk::ToggleFixedMonth(*FMonthStore, *disp->CSeikyuTaisyoTuki))
        MonthChanged();
}
