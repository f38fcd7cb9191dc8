/*
 * Drives the monthly account-transfer run from one screen: the user picks a group and a month, the
 * grid lists one run per creditor account, and the links below it carry the selected run through
 * five steps. Both selections end in Reload, which fills the grid, and RefreshSteps then offers
 * the commands that fit the run's progress. A step command checks the selection, works on a copy
 * freshly read from the database, and on success ends in CommonTail, which reads the row again.
 * The lists must be loaded before the first month is set, and FReady holds back the change
 * handlers until then.
 */
#include "modules/billing/accounttransfer/ZXMain1.h"

#include "modules/billing/accounttransfer/KofuriDialogs.h"
#include "modules/billing/accounttransfer/KofuriForms.h"
#include "modules/billing/accounttransfer/StepCellDelegate.h"
#include "modules/billing/accounttransfer/ZXMain4.h"

#include "modules/billing/transfer/TransferConfirm.h"
#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/TransferResult.h"
#include "modules/billing/transfer/TransferRows.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/transfer/ZUKofuriInfo.h"
#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/printing/SeikyuGroupMonth.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXMainCloseButton.h"
#include "framework/forms/controls/ZXMakeControl.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXFixedMonthStores.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"
#include "framework/host/ZXModuleEntry.h"

#include "platform/os/IniFile.h"
#include "platform/os/SystemSettings.h"
#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using namespace accounttransfer;

const QString kInvoiceModule = QStringLiteral("chargeinvoice");
const QString kSelectRow = QStringLiteral("取引先口座を選択してください");

// The loading window for as long as the object lives.
class Waiting {
public:
    Waiting() { ZXR().PWaitOn(); }
    ~Waiting() { ZXR().PWaitOff(); }
    // Copying is barred because each copy's destructor would call PWaitOff again for a single
    // PWaitOn.
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};

QString countText(const TZXNumber& ACount)
{
    return ACount.IsNull() ? QString() : ACount.Text() + QStringLiteral("件");
}

QString amountText(const TZXNumber& AAmount)
{
    return AAmount.IsNull() ? QString() : ZXR().SIntToMoneyText(AAmount.Number()) + QStringLiteral("円");
}

// "N件/M円", each part only when it is set.
QString countAndAmount(const TZXNumber& ACount, const TZXNumber& AAmount)
{
    // The slash is there even when a part is null: 12 lines without an amount give "12件/".
    return countText(ACount) + QStringLiteral("/") + amountText(AAmount);
}

QString timeText(const TZXDateTime2& ATime)
{
    return ZXR().DFormatString(ATime.DateTime(), QStringLiteral("gee.mm.dd hh:nn"));
}

QString eraMonth(const TZXDate& AMonth)
{
    return ZXR().DFormatString(AMonth.Date(), QStringLiteral("gee.mm"));
}

// A step command drawn as a link.
TZXLabel* link(QWidget* AParent, const char* AName, const QString& AText)
{
    TZXLabel* made = zxcontrols::label(AParent, AName, AText);
    made->setCursor(Qt::PointingHandCursor);
    made->setStyleSheet(QStringLiteral("QLabel { color: #1a4fa0; text-decoration: underline; } "
                                       "QLabel:disabled { color: #a0a0a0; text-decoration: none; }"));
    return made;
}

QLabel* plain(QWidget* AParent, const char* AName, const QString& AText)
{
    auto* made = new QLabel(AText, AParent);
    made->setObjectName(QLatin1String(AName));
    return made;
}

} // namespace

// Builds widgets and layouts first, then connects the handlers, and closes with RefreshSteps,
// which touches most of the labels and so needs them created. FRunner is constructed from
// *FDialogs, so the class has to declare FDialogs ahead of it: members are initialised in
// declaration order, whatever order this list has. No group or run is loaded here; that waits for
// the two ZXFormSet callbacks.
TfrmZXMain1::TfrmZXMain1(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FGroupView(std::make_unique<TZUKofuriGroupView>())
    , FGroup(std::make_unique<TZUKofuriGroup>())
    , FSeikyuGroupList(std::make_unique<TZUSeikyuKanriGroupListView>())
    , FBankList(std::make_unique<TZBBankListView>())
    , FMonthStore(ZXHostFixedMonthStore())
    , FDialogs(std::make_unique<TZXQtReportDialogs>())
    , FRunner(std::make_unique<TZXReportRunner>(*FDialogs))
    , FPrinter(std::make_unique<TZXPrinter>())
{
    setObjectName(QStringLiteral("frmZXMain1"));
    setCaption(QStringLiteral("口座振替"));
    FRunner->Install(*FPrinter);
    // Every step saves by itself.
    btnSave->hide();

    // The header: the group, the month and the fixed month.
    lblKofuriGroup = new QPushButton(QStringLiteral("口座振替グループ"), shpFixed1);
    lblKofuriGroup->setObjectName(QStringLiteral("lblKofuriGroup"));
    lblKofuriGroup->setFlat(true);
    cboKofuriGroup = new QComboBox(shpFixed1);
    cboKofuriGroup->setObjectName(QStringLiteral("cboKofuriGroup"));
    cboKofuriGroup->setMinimumWidth(240);
    slmSeikyuTaisyoTuki = new TZXSelMonth(shpFixed1);
    slmSeikyuTaisyoTuki->setObjectName(QStringLiteral("slmSeikyuTaisyoTuki"));
    slmSeikyuTaisyoTuki->SetZXCaption(QStringLiteral("締め対象月"));
    slmSeikyuTaisyoTuki->FixLink()->hide();
    slmSeikyuTaisyoTuki->ComboBox()->setMinimumWidth(160);
    lblTukiKotei = link(shpFixed1, "lblTukiKotei", QStringLiteral("選択月を固定する"));
    shpFixed1->setFixedHeight(52);
    auto* top = new QHBoxLayout(shpFixed1);
    top->setContentsMargins(11, 6, 11, 6);
    top->addWidget(lblKofuriGroup);
    top->addWidget(cboKofuriGroup);
    top->addSpacing(16);
    top->addWidget(slmSeikyuTaisyoTuki);
    top->addWidget(lblTukiKotei);
    top->addStretch(1);

    // The creditor accounts, one run each.
    sdgSeikyuGroupKoza = new QTableWidget(shpFixed2);
    sdgSeikyuGroupKoza->setObjectName(QStringLiteral("sdgSeikyuGroupKoza"));
    // Column 0 is blank, 1 holds the account and 2 to 6 the steps ① to ⑤. CellText, DrawnLines,
    // FillRow and the hiding of column 6 rely on these numbers, so a new column means changing
    // them too.
    sdgSeikyuGroupKoza->setColumnCount(7);
    sdgSeikyuGroupKoza->setHorizontalHeaderLabels({QString(), QStringLiteral("取引先口座情報"), QStringLiteral("①請求データ取込"),
                                                   QStringLiteral("②媒体出力"), QStringLiteral("③振替結果入力"),
                                                   QStringLiteral("④確定処理"), QStringLiteral("⑤入金処理")});
    const int widths[7] = {25, 180, 160, 160, 200, 100, 125};
    for (int column = 0; column < 7; ++column)
        sdgSeikyuGroupKoza->setColumnWidth(column, widths[column]);
    sdgSeikyuGroupKoza->setSelectionBehavior(QAbstractItemView::SelectRows);
    sdgSeikyuGroupKoza->setSelectionMode(QAbstractItemView::SingleSelection);
    sdgSeikyuGroupKoza->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sdgSeikyuGroupKoza->setWordWrap(true);
    sdgSeikyuGroupKoza->verticalHeader()->hide();
    sdgSeikyuGroupKoza->horizontalHeader()->setStretchLastSection(true);
    sdgSeikyuGroupKoza->setMinimumHeight(150);
    // setItemDelegate takes no ownership; the table, as parent, deletes the delegate. FillRow
    // hands over the lines to draw through item data roles.
    sdgSeikyuGroupKoza->setItemDelegate(new StepCellDelegate(sdgSeikyuGroupKoza));

    // The step diagram.
    auto* diagram = new QWidget(shpFixed2);
    diagram->setObjectName(QStringLiteral("pnlSyori"));
    lblTorihikiKoza = plain(diagram, "lblTorihikiKoza", QString());
    lblTorihikiKoza->setStyleSheet(QStringLiteral("font-weight: bold;"));
    lblSakuseiKbnName = plain(diagram, "lblSakuseiKbnName", QString());
    lblTorikomi = link(diagram, "lblTorikomi", QStringLiteral("実行 〔一括〕"));
    lblTorikomiSelect = link(diagram, "lblTorikomiSelect", QStringLiteral("実行 〔選択〕"));
    lblTorikomiTorikesi = link(diagram, "lblTorikomiTorikesi", QStringLiteral("取消"));
    lblOutPut = link(diagram, "lblOutPut", QStringLiteral("実行"));
    lblOutPutTorikesi = link(diagram, "lblOutPutTorikesi", QStringLiteral("取消"));
    lblKekkaSet = link(diagram, "lblKekkaSet", QStringLiteral("実行 〔媒体入力〕"));
    lblSeijyoKekkaSet = link(diagram, "lblSeijyoKekkaSet", QStringLiteral("実行 〔全ﾃﾞｰﾀ正常入力〕"));
    lblKekkaSetTorikesi = link(diagram, "lblKekkaSetTorikesi", QStringLiteral("取消"));
    lblManualKekka = link(diagram, "lblManualKekka", QStringLiteral("（振替結果を確認/調整する）"));
    lblSyosaiInfo = link(diagram, "lblSyosaiInfo", QStringLiteral("（内容を確認する）"));
    lblKakutei = link(diagram, "lblKakutei", QStringLiteral("実行"));
    lblKakuteiTorikesi = link(diagram, "lblKakuteiTorikesi", QStringLiteral("取消"));
    lblNyukinSyori = link(diagram, "lblNyukinSyori", QStringLiteral("実行"));
    lblNyukinTorikesi = link(diagram, "lblNyukinTorikesi", QStringLiteral("取消"));
    ZXLabel4 = link(diagram, "ZXLabel4", QStringLiteral("契約口座登録"));
    lblKofuriDataItiran = link(diagram, "lblKofuriDataItiran", QStringLiteral("口座振替データ一覧"));
    lblKofuriDataKekkaItiran = link(diagram, "lblKofuriDataKekkaItiran", QStringLiteral("口座振替結果一覧"));
    lblHikiotosisakiGokeiItiran = link(diagram, "lblHikiotosisakiGokeiItiran", QStringLiteral("引落先別合計一覧"));
    imgSeikyusyo = link(diagram, "imgSeikyusyo", QStringLiteral("（請求書）"));
    imgRyosyusyo = link(diagram, "imgRyosyusyo", QStringLiteral("（領収書）"));
    lbl5NyukinSyori = plain(diagram, "lbl5NyukinSyori", QStringLiteral("⑤入金処理"));
    // Index 0 to 4 stands for step ① to ⑤, the same index that RefreshSteps keeps in next. The
    // object names count from 1, so shpNextSyori[0] is called shpNextSyori1.
    for (int step = 0; step < 5; ++step) {
        shpNextSyori[step] = plain(diagram, "shpNextSyori", QStringLiteral("▼ 次の処理"));
        shpNextSyori[step]->setObjectName(QStringLiteral("shpNextSyori%1").arg(step + 1));
        shpNextSyori[step]->setStyleSheet(QStringLiteral("color: white; background-color: #e07020; padding: 1px 4px;"));
    }
    shpEnd = plain(diagram, "shpEnd", QStringLiteral("●"));
    shpEnd->setStyleSheet(QStringLiteral("color: #208040;"));
    lblEnd = plain(diagram, "lblEnd", QStringLiteral("完了"));
    lblEnd->setStyleSheet(QStringLiteral("color: #208040; font-weight: bold;"));
    imgKakuteiZumi = plain(diagram, "imgKakuteiZumi", QStringLiteral("【確定済】"));
    imgKakuteiZumi->setStyleSheet(QStringLiteral("color: #c02020; font-weight: bold;"));
    lblNyukinSimeTuki = plain(diagram, "lblNyukinSimeTuki", QString());
    pnlFurikaeKaisu1 = new QWidget(diagram);
    pnlFurikaeKaisu1->setObjectName(QStringLiteral("pnlFurikaeKaisu1"));
    lblOutPutTani = plain(pnlFurikaeKaisu1, "lblOutPutTani", QString());
    lblFurikaeDate = plain(pnlFurikaeKaisu1, "lblFurikaeDate", QString());
    lblSaiFurikaeDate = plain(pnlFurikaeKaisu1, "lblSaiFurikaeDate", QString());
    auto* outputs = new QGridLayout(pnlFurikaeKaisu1);
    outputs->setContentsMargins(0, 0, 0, 0);
    outputs->addWidget(new QLabel(QStringLiteral("集約方法:"), pnlFurikaeKaisu1), 0, 0);
    outputs->addWidget(lblOutPutTani, 0, 1);
    outputs->addWidget(new QLabel(QStringLiteral("振替日:"), pnlFurikaeKaisu1), 1, 0);
    outputs->addWidget(lblFurikaeDate, 1, 1);
    outputs->addWidget(new QLabel(QStringLiteral("再振替日:"), pnlFurikaeKaisu1), 2, 0);
    outputs->addWidget(lblSaiFurikaeDate, 2, 1);

    auto* steps = new QGridLayout(diagram);
    steps->setHorizontalSpacing(18);
    const auto title = [&](const QString& AText, int AColumn) {
        auto* made = new QLabel(AText, diagram);
        made->setStyleSheet(QStringLiteral("font-weight: bold; border-bottom: 2px solid #6080c0;"));
        steps->addWidget(made, 1, AColumn);
        return made;
    };
    steps->addWidget(lblTorihikiKoza, 0, 0, 1, 3);
    steps->addWidget(lblSakuseiKbnName, 0, 3, 1, 3);
    title(QStringLiteral("①請求データ取込"), 0);
    title(QStringLiteral("②媒体出力"), 1);
    title(QStringLiteral("③振替結果入力"), 2);
    title(QStringLiteral("④確定処理"), 3);
    // The fifth title is a member rather than a title() label because RefreshSteps hides it when
    // the group posts no payments.
    lbl5NyukinSyori->setStyleSheet(QStringLiteral("font-weight: bold; border-bottom: 2px solid #6080c0;"));
    steps->addWidget(lbl5NyukinSyori, 1, 4);
    // Moves the given widgets from diagram into a frame of their own, stacked in the order listed,
    // and places it in row 2 beneath the title of the same column.
    const auto column = [&](int AColumn, std::initializer_list<QWidget*> AWidgets) {
        auto* frame = new QFrame(diagram);
        frame->setObjectName(QStringLiteral("pnlStep%1").arg(AColumn + 1));
        // QLabel derives from QFrame, so the style selects the frame by its object name; a plain
        // QFrame rule would draw a border around the labels inside as well.
        frame->setStyleSheet(QStringLiteral("QFrame#pnlStep%1 { border: 1px solid #a0b4d8; border-radius: 6px; background: #ffffff; }")
                                 .arg(AColumn + 1));
        frame->setMinimumWidth(170);
        auto* box = new QVBoxLayout(frame);
        box->setSpacing(5);
        for (QWidget* widget : AWidgets) {
            widget->setParent(frame);
            box->addWidget(widget);
        }
        box->addStretch(1);
        steps->addWidget(frame, 2, AColumn);
    };
    column(0, {shpNextSyori[0], imgSeikyusyo, lblTorikomi, lblTorikomiSelect, lblTorikomiTorikesi, lblSyosaiInfo, ZXLabel4});
    column(1, {shpNextSyori[1], plain(diagram, "lblKofuriData", QStringLiteral("（口座振替データ）")), lblOutPut, lblOutPutTorikesi,
               pnlFurikaeKaisu1});
    column(2, {shpNextSyori[2], plain(diagram, "lblKinyuKikan", QStringLiteral("（金融機関）")), lblKekkaSet, lblSeijyoKekkaSet,
               lblKekkaSetTorikesi, lblManualKekka});
    column(3, {shpNextSyori[3], lblKakutei, lblKakuteiTorikesi, imgKakuteiZumi});
    column(4, {shpNextSyori[4], plain(diagram, "lblRiyosya", QStringLiteral("（利用者様）")), imgRyosyusyo, lblNyukinSyori,
               lblNyukinTorikesi, lblNyukinSimeTuki});
    auto* end = new QHBoxLayout;
    end->addWidget(shpEnd);
    end->addWidget(lblEnd);
    end->addStretch(1);
    steps->addLayout(end, 2, 5);
    auto* lists = new QHBoxLayout;
    lists->setSpacing(24);
    lists->addWidget(lblKofuriDataItiran);
    lists->addWidget(lblKofuriDataKekkaItiran);
    lists->addWidget(lblHikiotosisakiGokeiItiran);
    lists->addStretch(1);
    steps->addLayout(lists, 3, 0, 1, 6);

    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(11, 8, 11, 8);
    work->addWidget(sdgSeikyuGroupKoza, 2);
    work->addWidget(diagram, 3);
    btnClose->setText(QStringLiteral("閉じる"));
    placeCloseInButtonStrip(*this);

    // The handlers.
    connect(cboKofuriGroup, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling)
            cboKofuriGroupZXChange();
    });
    connect(lblKofuriGroup, &QPushButton::clicked, this, &TfrmZXMain1::cboKofuriGroupZXLabelClick);
    slmSeikyuTaisyoTuki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { slmSeikyuTaisyoTukiZXChange(); };
    slmSeikyuTaisyoTuki->OnZXItemSet = [this](TInputType, bool, rtl::TDateTime AMonth, QString& AName) {
        // Months outside the group's period are marked.
        if (!FGroup->KofuriGroupNO->IsNull() && !FGroup->KanriKikan->IsDuplicateDateA(AMonth))
            AName += QStringLiteral(" （管理期間外）");
    };
    lblTukiKotei->OnClick = [this](TZXLabel&) { lblTukiKoteiClick(); };
    // A move of the current cell re-evaluates the steps for the row now selected. Reload blocks
    // this signal and calls RefreshSteps itself.
    connect(sdgSeikyuGroupKoza, &QTableWidget::currentCellChanged, this, [this] { RefreshSteps(); });
    // The row's own button: the run's lines, their results to adjust once results are set.
    connect(sdgSeikyuGroupKoza, &QTableWidget::cellDoubleClicked, this, [this] { sdgSeikyuGroupKozaZXBtnClick(); });
    lblTorikomi->OnClick = [this](TZXLabel&) { lblTorikomiClick(); };
    lblTorikomiSelect->OnClick = [this](TZXLabel&) { lblTorikomiSelectClick(); };
    lblTorikomiTorikesi->OnClick = [this](TZXLabel&) { lblTorikomiTorikesiClick(); };
    lblOutPut->OnClick = [this](TZXLabel&) { lblOutPutClick(false); };
    lblOutPutTorikesi->OnClick = [this](TZXLabel&) { lblOutPutClick(true); };
    lblKekkaSet->OnClick = [this](TZXLabel&) { lblKekkaSetClick(KekkaCommand::FromFile); };
    lblSeijyoKekkaSet->OnClick = [this](TZXLabel&) { lblKekkaSetClick(KekkaCommand::AllNormal); };
    lblKekkaSetTorikesi->OnClick = [this](TZXLabel&) { lblKekkaSetClick(KekkaCommand::Undo); };
    lblSyosaiInfo->OnClick = [this](TZXLabel&) { lblSyosaiInfoClick(QStringLiteral("1")); };
    lblManualKekka->OnClick = [this](TZXLabel&) { lblSyosaiInfoClick(QStringLiteral("2")); };
    lblKakutei->OnClick = [this](TZXLabel&) { spbKekkaKakuteiClick(false); };
    lblKakuteiTorikesi->OnClick = [this](TZXLabel&) { spbKekkaKakuteiClick(true); };
    lblNyukinSyori->OnClick = [this](TZXLabel&) { lblNyukinSyoriClick(false); };
    lblNyukinTorikesi->OnClick = [this](TZXLabel&) { lblNyukinSyoriClick(true); };
    ZXLabel4->OnClick = [this](TZXLabel&) { btnKeiyakuKozaSetClick(); };
    for (TZXLabel* list : {lblKofuriDataItiran, lblKofuriDataKekkaItiran, lblHikiotosisakiGokeiItiran})
        list->OnClick = [this](TZXLabel& ASender) { lblKofuriDataItiranClick(ASender); };
    imgSeikyusyo->OnClick = [this](TZXLabel&) { imgSeikyusyoClick(false); };
    imgRyosyusyo->OnClick = [this](TZXLabel&) { imgSeikyusyoClick(true); };
    // ZXFormSetInitialOpen fills the combo from the groups that ZXFormSetInitialize loads, so the
    // order of the two callbacks matters.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnInitialOpen = [this](QObject*) { ZXFormSetInitialOpen(); };
    // Held in a replaceable function. An empty path, which is what Qt returns when the user
    // cancels, ends the import without a change to the run.
    ChooseResultFile = [](QWidget& AParent) {
        return QFileDialog::getOpenFileName(&AParent, QString(), QString(), QStringLiteral("すべてのファイル (*);;テキスト文書(*.txt) (*.txt)"));
    };
    RefreshSteps();
}

TfrmZXMain1::~TfrmZXMain1() = default;

TZUKofuriView* TfrmZXMain1::View() const
{
    return zx::zx_cast<TZUKofuriView>(ZXTarget);
}

TZXPrinter& TfrmZXMain1::Printer() const
{
    return FPrinterOverride != nullptr ? *FPrinterOverride : *FPrinter;
}

void TfrmZXMain1::SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore)
{
    // The form owns the store and the month edit gets a plain pointer to it. The assignment
    // destroys the previous store, so the edit has to receive the new pointer straight afterwards.
    FMonthStore = std::move(AStore);
    slmSeikyuTaisyoTuki->SetFixedMonthStore(FMonthStore.get());
}

void TfrmZXMain1::SetSystemSettings(std::unique_ptr<os::IniFile> ASettings)
{
    FSettings = std::move(ASettings);
}

// 0 stands for a form without a view; otherwise May 2024 gives 202405.
int TfrmZXMain1::Month() const
{
    return View() != nullptr ? billing::yyyymm(*View()->CKofuriSyoriNentuki) : 0;
}

// Maps the grid's current row to the run at the same index of KofuriList, so grid and list must
// keep the same order. The bounds test covers an empty grid, whose current row is -1, and a list
// that has become shorter than the grid. The pointer leads into the view's list; take what you
// need from it before a reload.
TZUKofuri* TfrmZXMain1::Selected() const
{
    const TZUKofuriView* view = View();
    const int row = sdgSeikyuGroupKoza->currentRow();
    if (view == nullptr || row < 0 || row >= view->KofuriList->Count())
        return nullptr;
    return view->Kofuri(row);
}

// Finds a run again by its account number after the list was reloaded, when its index may have
// changed; -1 when the account is no longer listed.
int TfrmZXMain1::RowOfKoza(int ATorihikiKozaCD) const
{
    const TZUKofuriView* view = View();
    if (view == nullptr)
        return -1;
    for (int row = 0; row < view->KofuriList->Count(); ++row)
        if (view->Kofuri(row)->TorihikiKozaCD->Number() == ATorihikiKozaCD)
            return row;
    return -1;
}

// Common start of the step commands: it resets FLastCommandDone, so that an early return leaves it
// false until CommonTail turns it true. Without a selection it warns and returns null.
TZUKofuri* TfrmZXMain1::RequireSelected()
{
    FLastCommandDone = false;
    TZUKofuri* selected = Selected();
    if (selected == nullptr)
        ZXR().MWarning(kSelectRow);
    return selected;
}

// Reads the selected run anew from the database under its three keys: month, group and creditor
// account. Commands and their dialogs work on this copy, so a cancelled dialog leaves the run
// shown in the grid untouched. Null means that no row is selected or that the read failed; neither
// case is reported here.
std::unique_ptr<TZUKofuri> TfrmZXMain1::LoadSelectedCopy() const
{
    const TZUKofuri* selected = Selected();
    if (selected == nullptr)
        return nullptr;
    auto copy = std::make_unique<TZUKofuri>();
    copy->KofuriSyoriNentuki->Assign(View()->CKofuriSyoriNentuki);
    copy->KofuriGroupNO->Assign(View()->CKofuriGroupNO);
    copy->TorihikiKozaCD->Assign(selected->TorihikiKozaCD);
    if (!copy->LoadFromDB())
        return nullptr;
    return copy;
}

// Gives the fresh copy only when its stored progress is one of AProgress, which catches a run that
// was moved on elsewhere since the grid was filled. Say the grid shows TakenIn but the media file
// has been written at another workstation: a command that accepts only TakenIn gets null, and the
// row is reloaded so that its links match the stored state again.
std::unique_ptr<TZUKofuri> TfrmZXMain1::LoadSelectedCopyAt(std::initializer_list<const char*> AProgress)
{
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopy();
    if (run == nullptr)
        return nullptr;
    const QString stored = run->KofuriSincyokuJyokyo->Text();
    for (const char* progress : AProgress)
        if (stored == QLatin1String(progress))
            return run;
    // No message is shown here; the refreshed row tells the user what has changed. A failed read
    // above returns without this refresh.
    if (TZUKofuri* selected = Selected()) {
        View()->ReloadKofuri(*selected);
        FillRow(sdgSeikyuGroupKoza->currentRow());
        RefreshSteps();
    }
    return nullptr;
}

// ---- opening ------------------------------------------------------------------------------

void TfrmZXMain1::ZXFormSetInitialize()
{
    TZUKofuriView* view = View();
    if (view == nullptr)
        return;
    // The combo is filled from FGroupView and IsGroupListed looks up billing groups in
    // FSeikyuGroupList, so both are read before the first FillGroups. FBankList is handed to the
    // selection screen of step ①.
    FGroupView->LoadFromDB();
    FSeikyuGroupList->LoadFromDB();
    FBankList->LoadFromDB();
    FBankList->LoadSitenAll();
    if (FSettings == nullptr)
        FSettings = std::make_unique<os::IniFile>(os::systemSettingsPath());
    // The group whose billing group serves the organisation the screen was opened for, in
    // the fixed month (else this month); else the first the month lists.
    int office = 0;
    int resource = 0;
    if (billingdesk::FindOfficeOfKey(static_cast<TZXBasic*>(view)->ZXOpenKey(), office, resource)) {
        const rtl::TDateTime fixed = FMonthStore ? billingdesk::FixedMonth(*FMonthStore) : 0;
        // A fixed month of 0 means that none is fixed, so the current month is used. It is passed
        // on as year times 100 plus month: May 2024 becomes 2024 * 100 + 5 = 202405.
        const QDate month = rtl::toQDate(fixed != 0 ? fixed : rtl::fromQDate(QDate::currentDate()));
        QString number;
        if (FindKofuriGroupNOBySigen(month.year() * 100 + month.month(), office, resource, number) && !number.trimmed().isEmpty())
            view->CKofuriGroupNO->SetNumberText(number.trimmed());
    }
    // The workstation's group in the integrated system, else the first the month lists.
    if (billingdesk::IsSystemKind()) {
        // A remembered number that is not blank overrides the one found from the office above.
        // cboKofuriGroupZXChange writes this entry when it runs with a group set.
        const QString remembered = ZXR().ZXIniRead(QStringLiteral("Ryokin"), QStringLiteral("DefaultKofuriGroup"), view->CKofuriGroupNO->Text());
        if (!remembered.trimmed().isEmpty())
            view->CKofuriGroupNO->SetNumberText(remembered.trimmed());
    }
    slmSeikyuTaisyoTuki->SetFixedMonthStore(FMonthStore.get());
}

void TfrmZXMain1::ZXFormSetInitialOpen()
{
    TZUKofuriView* view = View();
    if (view == nullptr)
        return;
    const rtl::TDateTime fixed = FMonthStore ? billingdesk::FixedMonth(*FMonthStore) : 0;
    // The fixed month, or else the current one, is reduced to its first day, as
    // slmSeikyuTaisyoTukiZXChange does too.
    view->CKofuriSyoriNentuki->SetDate(rtl::firstDayOfMonth(fixed != 0 ? fixed : rtl::fromQDate(QDate::currentDate())));
    view->CKofuriSyoriNentuki->SetIsNull(false);
    slmSeikyuTaisyoTuki->ZXAssign(view->CKofuriSyoriNentuki);
    slmSeikyuTaisyoTuki->ZXLoadFromClass();
    // From here on the change handlers and Reload act. Setting the flag after the month edit was
    // loaded means that a change raised by that step is ignored; the call to
    // cboKofuriGroupZXChange below then loads the group and its runs.
    FReady = true;
    FillGroups();
    cboKofuriGroupZXChange();
}

// A group is offered when its management period contains the chosen month and, in the integrated
// system, the user's offices allow it. An absent office list means no restriction; otherwise a
// single billing group serving one of the offices is enough, and billing groups not found in
// FSeikyuGroupList are passed over.
bool TfrmZXMain1::IsGroupListed(const TZUKofuriGroup& AGroup) const
{
    const TZUKofuriView* view = View();
    if (view == nullptr || !AGroup.KanriKikan->IsDuplicateDateA(view->CKofuriSyoriNentuki->Date()))
        return false;
    if (!billingdesk::IsSystemKind())
        return true;
    // The integrated system lists a group only when one of its billing groups serves one
    // of the user's offices.
    const std::optional<QString> offices = billingdesk::UserOfficeCodes();
    if (!offices)
        return true;
    for (int index = 0; index < AGroup.KofuriSeikyuGroupList->Count(); ++index) {
        const TZUSeikyuKanriGroup* billingGroup = FSeikyuGroupList->FindSeikyuGroup(AGroup.SeikyuGroup(index)->SeikyuGroupNO->Number());
        if (billingGroup != nullptr && billingGroup->ContainsJigyosyo(*offices))
            return true;
    }
    return false;
}

// Refills the combo with the groups listed for the current month and keeps the view's group
// selected where possible. If that group has dropped out, the first entry is selected, or none
// when the combo is empty. CKofuriGroupNO is not changed here; cboKofuriGroupZXChange is what
// carries the combo's choice into the view.
void TfrmZXMain1::FillGroups()
{
    TZUKofuriView* view = View();
    if (view == nullptr)
        return;
    const QScopedValueRollback<bool> filling(FFilling, true);
    const int wanted = view->CKofuriGroupNO->IsNull() ? -1 : view->CKofuriGroupNO->Number();
    cboKofuriGroup->clear();
    for (int index = 0; index < FGroupView->KofuriGroupList->Count(); ++index) {
        const TZUKofuriGroup& group = *FGroupView->KofuriGroup(index);
        if (IsGroupListed(group))
            cboKofuriGroup->addItem(group.KofuriGroupName->Text(), group.KofuriGroupNO->Number());
    }
    const int found = cboKofuriGroup->findData(wanted);
    cboKofuriGroup->setCurrentIndex(found >= 0 ? found : (cboKofuriGroup->count() > 0 ? 0 : -1));
}

// ---- group and month ----------------------------------------------------------------------

void TfrmZXMain1::cboKofuriGroupZXChange()
{
    TZUKofuriView* view = View();
    if (view == nullptr || !FReady)
        return;
    // The combo's choice goes into the view's key first, since the steps after it read
    // CKofuriGroupNO: the group data, the remembered setting and the run list.
    if (cboKofuriGroup->currentIndex() >= 0)
        view->CKofuriGroupNO->SetNumber(cboKofuriGroup->currentData().toInt());
    else
        view->CKofuriGroupNO->Clear();
    // FGroup is loaded from its own key and has to be current before the payment column, the month
    // names and RefreshSteps ask it. Without a group it is emptied, so that the previous group's
    // settings do not linger.
    FGroup->KofuriGroupNO->Assign(view->CKofuriGroupNO);
    if (view->CKofuriGroupNO->IsNull())
        FGroup->Clear();
    else
        FGroup->LoadFromDB();
    // The payment step is there only where a billing group posts payments from the transfer.
    sdgSeikyuGroupKoza->setColumnHidden(6, !FGroup->IsNyukinSyori());
    if (billingdesk::IsSystemKind() && !view->CKofuriGroupNO->IsNull())
        ZXR().ZXIniWrite(QStringLiteral("Ryokin"), QStringLiteral("DefaultKofuriGroup"), view->CKofuriGroupNO->Text());
    slmSeikyuTaisyoTuki->ZXLoadFromClass();
    Reload();
}

// A new month can lie outside the current group's management period. With group 3 selected and no
// longer listed, FillGroups moves the combo to, say, group 1; before is 3 and after is 1, so the
// group change runs and loads the runs itself. When both are equal, a plain Reload is enough.
void TfrmZXMain1::slmSeikyuTaisyoTukiZXChange()
{
    TZUKofuriView* view = View();
    if (view == nullptr || !FReady)
        return;
    // 0 means that no month is chosen; the view then keeps its previous month.
    if (slmSeikyuTaisyoTuki->ZXSelMonth() != 0)
        view->CKofuriSyoriNentuki->SetDate(rtl::firstDayOfMonth(slmSeikyuTaisyoTuki->ZXSelMonth()));
    const int before = view->CKofuriGroupNO->IsNull() ? -1 : view->CKofuriGroupNO->Number();
    FillGroups();
    const int after = cboKofuriGroup->currentIndex() >= 0 ? cboKofuriGroup->currentData().toInt() : -1;
    if (after != before)
        cboKofuriGroupZXChange();
    else
        Reload();
}

void TfrmZXMain1::lblTukiKoteiClick()
{
    TZUKofuriView* view = View();
    if (view == nullptr || !FMonthStore)
        return;
    if (billingdesk::ToggleFixedMonth(*FMonthStore, *view->CKofuriSyoriNentuki))
        slmSeikyuTaisyoTuki->ZXLoadFromClass();
}

void TfrmZXMain1::cboKofuriGroupZXLabelClick()
{
    TZUKofuriView* view = View();
    if (view == nullptr)
        return;
    // The group list screen works on a view of its own. FGroupView is read again afterwards
    // whatever was done there, and cboKofuriGroupZXChange runs even for an unchanged number,
    // because the group's settings may have been edited.
    TZUKofuriGroupView groups;
    ShowKofuriGroupList(groups, view->CKofuriGroupNO->Number());
    FGroupView->LoadFromDB();
    FillGroups();
    cboKofuriGroupZXChange();
}

// ---- the grid -----------------------------------------------------------------------------

void TfrmZXMain1::Reload()
{
    TZUKofuriView* view = View();
    if (view == nullptr || !FReady)
        return;
    // The account number is noted before the load, because LoadFromDB refills the list that before
    // points into. The number lets the same account be selected again even if its row has moved.
    const TZUKofuri* before = Selected();
    const int koza = before != nullptr ? before->TorihikiKozaCD->Number() : -1;
    if (view->CKofuriGroupNO->IsNull())
        view->KofuriList->Clear();
    else
        view->LoadFromDB();
    // Without the block, setRowCount and setCurrentCell could emit currentCellChanged and run
    // RefreshSteps while the grid is being rebuilt. The single call at the end replaces those.
    const QSignalBlocker quiet(sdgSeikyuGroupKoza);
    sdgSeikyuGroupKoza->setRowCount(view->KofuriList->Count());
    for (int row = 0; row < view->KofuriList->Count(); ++row)
        FillRow(row);
    const int keep = RowOfKoza(koza);
    // If the account is gone, the first row is taken; an empty list gives row -1, which Selected
    // answers with null.
    sdgSeikyuGroupKoza->setCurrentCell(keep >= 0 ? keep : (view->KofuriList->Count() > 0 ? 0 : -1), 1);
    RefreshSteps();
}

// Builds new items for one row from the run at the same index; setItem deletes the item it
// replaces. A cell gets a plain text from CellText and, where DrawnLines returns anything, the
// lines for the delegate.
void TfrmZXMain1::FillRow(int ARow)
{
    const TZUKofuri& run = *View()->Kofuri(ARow);
    for (int column = 0; column < 7; ++column) {
        auto* item = new QTableWidgetItem(column == 0 ? QString() : CellText(run, column));
        item->setTextAlignment(column <= 1 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        if (column == 4 && !run.V_FurikaeFunoKensu->IsNull() && run.V_FurikaeFunoKensu->Number() > 0)
            item->setForeground(QColor(0xc0, 0x20, 0x20));
        qsizetype redFrom = 0;
        const QStringList drawn = column == 0 ? QStringList() : DrawnLines(run, column, redFrom);
        if (!drawn.isEmpty()) {
            item->setData(kDrawnLinesRole, drawn);
            // The start of the red part is stored only when some drawn line is red. With four
            // lines and redFrom 2, the third and fourth are marked; redFrom 4 stores nothing.
            if (redFrom < drawn.size())
                item->setData(kDrawnRedFromRole, static_cast<int>(redFrom));
        }
        sdgSeikyuGroupKoza->setItem(ARow, column, item);
    }
    // The drawn lines of a step reach well below 25 pixels: the row is made high enough for
    // all of them rather than drawing over the next row.
    sdgSeikyuGroupKoza->setRowHeight(ARow, 80);
}

// Returns the cell's content line by line and sets ARedFrom to the index of the first red line, or
// to the number of lines when none is red. The confirmation column has no drawn lines, so its item
// carries the CellText alone.
QStringList TfrmZXMain1::DrawnLines(const TZUKofuri& AKofuri, int AColumn, qsizetype& ARedFrom) const
{
    const QString progress = AKofuri.KofuriSincyokuJyokyo->Text();
    const auto both = [](const TZXNumber& ACount, const TZXNumber& AAmount) {
        return !ACount.IsNull() && !AAmount.IsNull();
    };
    const auto countAndAmountLine = [](const TZXNumber& ACount, const TZXNumber& AAmount) {
        return ACount.Text() + QStringLiteral("件 ") + AAmount.Text() + QStringLiteral("円 ");
    };
    QStringList lines;
    switch (AColumn) {
    case 1:
        lines << AKofuri.KofuriTorihikiKoza->KozaName->Text();
        if (!AKofuri.V_KeiyakuKensu->IsNull())
            lines << QStringLiteral("[現在の契約数] ") + AKofuri.V_KeiyakuKensu->Text() + QStringLiteral("件 ");
        break;
    case 2:
    case 3: {
        // Progress values are compared as text here and in RefreshSteps, so the codes must sort in
        // the order of the steps. A run that is already past the step passes the test too and
        // keeps showing the step's figures.
        if (progress < QLatin1String(AColumn == 2 ? progress::TakenIn : progress::MediaWritten))
            break;
        const TZXDateTime2& time = AColumn == 2 ? *AKofuri.FurikaeDataSakuseiDate : *AKofuri.FurikaeDataOutputDate;
        lines << (time.IsNull() ? QString() : timeText(time));
        if (AColumn == 2 && both(*AKofuri.V_GokeiKensu, *AKofuri.V_GokeiKingaku))
            lines << AKofuri.V_GokeiKensu->Text() + QStringLiteral("件 ") << AKofuri.V_GokeiKingaku->Text() + QStringLiteral("円 ");
        if (AColumn == 3)
            lines << GetSakuseiKbnTitle(AKofuri.OutPut_SakuseiKbn->Text());
        break;
    }
    case 4:
        if (AKofuri.KekkaJyotai->Text() != QLatin1String("2"))
            break;
        if (both(*AKofuri.V_FurikaeZumiKensu, *AKofuri.V_FurikaeZumiKingaku))
            lines << QStringLiteral("[振替済]") << countAndAmountLine(*AKofuri.V_FurikaeZumiKensu, *AKofuri.V_FurikaeZumiKingaku);
        // Whatever is added from here on is red. With successful debits present the list already
        // holds 2 lines, so ARedFrom is 2; without them it is 0. This case returns directly
        // because the common exit would overwrite ARedFrom.
        ARedFrom = lines.size();
        if (both(*AKofuri.V_FurikaeFunoKensu, *AKofuri.V_FurikaeFunoKingaku))
            lines << QStringLiteral("[振替不能]") << countAndAmountLine(*AKofuri.V_FurikaeFunoKensu, *AKofuri.V_FurikaeFunoKingaku);
        return lines;
    case 6:
        if (progress == QLatin1String(progress::PaymentsPosted))
            lines << QStringLiteral("入金済") << QString()
                  << QStringLiteral("(") + (AKofuri.NyukinSimeTuki->IsNull() ? QString() : eraMonth(*AKofuri.NyukinSimeTuki))
                         + QStringLiteral(")");
        break;
    default:
        break;
    }
    ARedFrom = lines.size();
    return lines;
}

// The one-line form of the same data, which FillRow sets as the item's text. Steps the run has not
// reached give an empty string, except for the confirmation column, which says either 確定済 or 未確定.
QString TfrmZXMain1::CellText(const TZUKofuri& AKofuri, int AColumn) const
{
    const QString progress = AKofuri.KofuriSincyokuJyokyo->Text();
    switch (AColumn) {
    case 1: {
        QString text = AKofuri.KofuriTorihikiKoza->KozaName->Text();
        if (!AKofuri.V_KeiyakuKensu->IsNull())
            text += QStringLiteral(" (現在の契約件数：") + AKofuri.V_KeiyakuKensu->Text() + QStringLiteral("件)");
        return text;
    }
    case 2:
    case 3: {
        if (progress < QLatin1String(AColumn == 2 ? progress::TakenIn : progress::MediaWritten))
            return QString();
        QString text = countAndAmount(*AKofuri.V_GokeiKensu, *AKofuri.V_GokeiKingaku);
        const TZXDateTime2& time = AColumn == 2 ? *AKofuri.FurikaeDataSakuseiDate : *AKofuri.FurikaeDataOutputDate;
        if (!time.IsNull())
            text += QStringLiteral("  (") + timeText(time) + QStringLiteral(")");
        return text;
    }
    case 4:
        if (AKofuri.KekkaJyotai->Text() != QLatin1String("2"))
            return QString();
        return QStringLiteral("振替済：") + AKofuri.V_FurikaeZumiKensu->Text() + QStringLiteral("件/") + AKofuri.V_FurikaeZumiKingaku->Text()
               + QStringLiteral("円") + QStringLiteral("  振替不能：") + AKofuri.V_FurikaeFunoKensu->Text() + QStringLiteral("件/")
               + AKofuri.V_FurikaeFunoKingaku->Text() + QStringLiteral("円");
    case 5:
        return AKofuri.KekkaKakuteiKbn->Text() == QLatin1String("2") ? QStringLiteral("確定済 ") : QStringLiteral("未確定 ");
    case 6: {
        if (progress != QLatin1String(progress::PaymentsPosted))
            return QString();
        QString text = QStringLiteral("入金済 (");
        if (!AKofuri.NyukinSimeTuki->IsNull())
            text += QStringLiteral("入金処理年月：") + ZXR().DWarekiMonthString(AKofuri.NyukinSimeTuki->Date());
        return text + QStringLiteral(")");
    }
    default:
        return QString();
    }
}

// Sets the diagram from scratch: it first puts the labels into a neutral state and then enables
// what the selected run's progress permits. Resetting first matters because the branches below
// mainly switch things on and would otherwise leave the previous run's links active. It reads the
// run in memory and changes widgets, without loading anything, so callers refresh the run
// beforehand.
void TfrmZXMain1::RefreshSteps()
{
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblNyukinSimeTuki, lblTorihikiKoza, lblSakuseiKbnName, pnlFurikaeKaisu1})
        hidden->hide();
    TZXLabel* const commands[] = {lblTorikomi, lblTorikomiSelect, lblTorikomiTorikesi, lblOutPut, lblOutPutTorikesi,
                                  lblKekkaSet, lblSeijyoKekkaSet, lblKekkaSetTorikesi, lblManualKekka, lblKakutei,
                                  lblKakuteiTorikesi, lblNyukinSyori, lblNyukinTorikesi, lblKofuriDataKekkaItiran};
    for (TZXLabel* command : commands)
        command->setEnabled(false);
    for (QLabel* marker : shpNextSyori)
        marker->hide();
    for (QWidget* hidden : std::initializer_list<QWidget*>{shpEnd, lblEnd, imgKakuteiZumi})
        hidden->hide();
    for (TZXLabel* always : {lblSyosaiInfo, lblKofuriDataItiran, lblHikiotosisakiGokeiItiran})
        always->setEnabled(true);

    const bool nyukin = FGroup->IsNyukinSyori();
    // These are hidden, not just disabled, for groups that post no payments. Enabling
    // lblNyukinSyori further down then has no visible effect.
    for (QWidget* payment : std::initializer_list<QWidget*>{lblNyukinSyori, imgRyosyusyo, lbl5NyukinSyori, lblNyukinTorikesi})
        payment->setVisible(nyukin);

    const TZUKofuri* run = Selected();
    if (run == nullptr) {
        // Without a row every command stays at hand, to say that a row is needed.
        for (TZXLabel* command : commands)
            command->setEnabled(true);
        return;
    }
    lblTorihikiKoza->setText(run->KofuriTorihikiKoza->KozaName->Text());
    lblSakuseiKbnName->setText(QStringLiteral("出力形式: ") + GetSakuseiKbnFullName(run->GetSakuseiKbn()));
    lblTorihikiKoza->show();
    lblSakuseiKbnName->show();

    const QString progress = run->KofuriSincyokuJyokyo->Text();
    // The dates and the grouping are recorded by the output of the media file, so they are shown
    // from that step on.
    if (progress >= QLatin1String(progress::MediaWritten)) {
        lblFurikaeDate->setText(run->FurikaeDate->IsNull() ? QString() : ZXR().DWarekiShortString(run->FurikaeDate->Date()));
        lblSaiFurikaeDate->setText(run->SaiFurikaeDate->IsNull() ? QString() : ZXR().DWarekiShortString(run->SaiFurikaeDate->Date()));
        const QString unit = run->OutPut_Tani->Text();
        lblOutPutTani->setText(unit == QLatin1String("1")   ? QStringLiteral("同一利用者")
                               : unit == QLatin1String("2") ? QStringLiteral("同一口座")
                               : unit == QLatin1String("0") ? QStringLiteral("集約しない*")
                                                            : QStringLiteral("集約しない"));
        pnlFurikaeKaisu1->show();
    }
    const auto enable = [](std::initializer_list<TZXLabel*> ALabels) {
        for (TZXLabel* label : ALabels)
            label->setEnabled(true);
    };
    // Index of the step to be done next; it stays -1 for a run whose payments are posted or whose
    // progress matches no branch.
    int next = -1;
    if (progress == QLatin1String(progress::NoLines)) {
        enable({lblTorikomi, lblTorikomiSelect});
        for (TZXLabel* label : {lblSyosaiInfo, lblKofuriDataItiran, lblHikiotosisakiGokeiItiran})
            label->setEnabled(false);
        next = 0;
    } else if (progress == QLatin1String(progress::TakenIn)) {
        enable({lblTorikomi, lblTorikomiSelect, lblTorikomiTorikesi, lblOutPut});
        next = 1;
    } else if (progress == QLatin1String(progress::MediaWritten)) {
        enable({lblOutPut, lblOutPutTorikesi, lblKekkaSet, lblSeijyoKekkaSet});
        next = 2;
    } else if (progress == QLatin1String(progress::ResultsSet)) {
        enable({lblKekkaSet, lblSeijyoKekkaSet, lblKekkaSetTorikesi, lblManualKekka, lblKofuriDataKekkaItiran, lblKakutei});
        next = 3;
    } else if (progress == QLatin1String(progress::Confirmed)) {
        // Setting results and undoing them are withheld while the run is confirmed;
        // lblKakuteiTorikesi has to come first.
        enable({lblNyukinSyori, lblManualKekka, lblKakuteiTorikesi, lblKofuriDataKekkaItiran});
        next = 4;
    } else if (progress == QLatin1String(progress::PaymentsPosted)) {
        // With payments posted, undoing the confirmation is not offered until the payments have
        // been undone.
        enable({lblManualKekka, lblNyukinTorikesi, lblKofuriDataKekkaItiran});
        if (!run->NyukinSimeTuki->IsNull()) {
            lblNyukinSimeTuki->setText(QStringLiteral("※") + eraMonth(*run->NyukinSimeTuki) + QStringLiteral("入金"));
            lblNyukinSimeTuki->show();
        }
        shpEnd->show();
        lblEnd->show();
    }
    // Step ⑤ gets its marker only in groups that post payments. For a confirmed run without them
    // next is 4 and no marker appears; the block at the end shows 完了 instead.
    if (next >= 0 && (next < 4 || nyukin))
        shpNextSyori[next]->show();
    imgKakuteiZumi->setVisible(run->KekkaKakuteiKbn->Text() == QLatin1String("2"));
    // The totals by bank are no list of the post-office formats.
    if (lblHikiotosisakiGokeiItiran->isEnabled()) {
        const QString format = run->GetSakuseiKbn();
        lblHikiotosisakiGokeiItiran->setEnabled(format != QLatin1String(format::PostOffice2) && format != QLatin1String(format::ZenginYucho)
                                                && format != QLatin1String(format::Yucho));
    }
    if (!nyukin && progress >= QLatin1String(progress::Confirmed)) {
        shpEnd->show();
        lblEnd->show();
    }
}

// Common end of the commands. It marks the command as done, then reads the selected run again so
// that grid and diagram show the stored state rather than the working copy's. Only this row is
// refreshed; a command that can affect other runs needs Reload.
void TfrmZXMain1::CommonTail()
{
    FLastCommandDone = true;
    TZUKofuri* selected = Selected();
    if (selected == nullptr)
        return;
    View()->ReloadKofuri(*selected);
    FillRow(sdgSeikyuGroupKoza->currentRow());
    RefreshSteps();
}

// ---- ① taking invoices in -----------------------------------------------------------------

void TfrmZXMain1::lblTorikomiClick()
{
    if (RequireSelected() == nullptr)
        return;
    // Taking in is allowed for an empty run and for one that already has lines, but not once the
    // media file is written.
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopyAt({progress::NoLines, progress::TakenIn});
    if (run == nullptr || !run->CheckTorikomiAllowed())
        return;
    TfrmTorikomi dialog;
    if (!dialog.Open(*run) || dialog.showModal() != 1)
        return;
    // T_Funobun and T_SyokiMisyukin are read from the run only after the dialog has closed with 1,
    // because it was opened on that same object.
    if (!run->CollectSeikyuData(run->T_Funobun->Value(), run->T_SyokiMisyukin->Value(), false, true, FGroup->IsTogetuFunoTorikomiOK->Value()))
        return;
    if (run->NewList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("対象者はいません"));
        return;
    }
    bool saved = false;
    {
        // The inner block closes the waiting window before CommonTail redraws the row.
        const Waiting waiting;
        saved = run->SaveTorikomi();
    }
    if (saved)
        CommonTail();
}

void TfrmZXMain1::lblTorikomiSelectClick()
{
    if (RequireSelected() == nullptr)
        return;
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopyAt({progress::NoLines, progress::TakenIn});
    if (run == nullptr || !run->CheckTorikomiAllowed())
        return;
    TfrmZXMain4 selection;
    if (!selection.Open(*run, *FGroup, *FSeikyuGroupList, *FBankList))
        return;
    selection.showModal();
    // The result of showModal is not asked: the row is read again in either case, so that it shows
    // whatever the selection screen stored.
    CommonTail();
}

void TfrmZXMain1::lblTorikomiTorikesiClick()
{
    if (RequireSelected() == nullptr)
        return;
    if (!ZXR().MWarningQuestion(QStringLiteral("口座振替データをすべて削除しますがよろしいですか？")))
        return;
    // The progress is checked after the question, so a run that moved on while the question was
    // open is still refused.
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopyAt({progress::TakenIn});
    if (run != nullptr && run->CancelTorikomi())
        CommonTail();
}

// ---- ② the media file ---------------------------------------------------------------------

void TfrmZXMain1::lblOutPutClick(bool AUndo)
{
    if (RequireSelected() == nullptr)
        return;
    // Undo needs a written file; output also accepts MediaWritten, so the file can be written
    // again.
    std::unique_ptr<TZUKofuri> run = AUndo ? LoadSelectedCopyAt({progress::MediaWritten})
                                           : LoadSelectedCopyAt({progress::TakenIn, progress::MediaWritten});
    if (run == nullptr || FSettings == nullptr)
        return;
    TransferMediaOutput media(*FSettings);
    bool done = false;
    if (AUndo) {
        done = media.Cancel(*run);
    } else {
        // Where failed debits of the month come in again, no invoice may be debited twice.
        if (FGroup->IsTogetuFunoTorikomiOK->Value() && !CheckOtherKozaTransferred(*run))
            return;
        TfrmBaitaiOutput dialog;
        dialog.Open(*run, *FGroup, media);
        if (dialog.showModal() != 1)
            return;
        // The dialog was opened on run, so the choices are taken from there and copied into the
        // settings that Output receives.
        MediaOutputSettings settings;
        settings.Folder = run->T_FileSyuturyokuSaki->Text();
        settings.FileName = run->T_FileName->Text();
        settings.FurikaeDate.Assign(run->FurikaeDate);
        settings.SaiFurikaeDate.Assign(run->SaiFurikaeDate);
        settings.OutputUnit = run->OutPut_Tani->Text();
        settings.MeisaiOrder = run->OutPutMeisaiOrder->Number();
        // Created after the dialog, so that the waiting window covers only the writing; it closes
        // at the end of this block.
        const Waiting waiting;
        done = media.Output(*run, false, settings);
    }
    if (!done)
        return;
    // The row keeps the dates, unit and order the output recorded.
    TZUKofuri& selected = *Selected();
    selected.FurikaeDate->Assign(run->FurikaeDate);
    selected.SaiFurikaeDate->Assign(run->SaiFurikaeDate);
    selected.OutPut_Tani->Assign(run->OutPut_Tani);
    selected.OutPutMeisaiOrder->Assign(run->OutPutMeisaiOrder);
    CommonTail();
}

// ---- ③ the results ------------------------------------------------------------------------

void TfrmZXMain1::lblKekkaSetClick(KekkaCommand ACommand)
{
    if (RequireSelected() == nullptr)
        return;
    // The file dialog may move the current folder; it is given back however the command ends.
    const QString folder = QDir::currentPath();
    const struct Restore {
        QString path;
        ~Restore() { QDir::setCurrent(path); }
    } restore{folder};
    // Results can be set again while they are unconfirmed, hence ResultsSet is accepted next to
    // MediaWritten; undo needs results to be there.
    std::unique_ptr<TZUKofuri> run = ACommand == KekkaCommand::Undo
                                         ? LoadSelectedCopyAt({progress::ResultsSet})
                                         : LoadSelectedCopyAt({progress::MediaWritten, progress::ResultsSet});
    if (run == nullptr)
        return;
    bool done = false;
    switch (ACommand) {
    case KekkaCommand::FromFile: {
        const QString path = ChooseResultFile ? ChooseResultFile(*this) : QString();
        if (path.isEmpty())
            return;
        const Waiting waiting;
        done = TransferResultImport::Import(*run, path);
        break;
    }
    case KekkaCommand::AllNormal:
        done = TransferResultImport::SetAllDebited(*run);
        break;
    case KekkaCommand::Undo:
        done = TransferResultImport::Cancel(*run);
        break;
    }
    if (done)
        CommonTail();
}

// ---- ④ confirmation -----------------------------------------------------------------------

void TfrmZXMain1::spbKekkaKakuteiClick(bool AUndo)
{
    if (RequireSelected() == nullptr)
        return;
    // No progress is compared here, unlike in the steps before: the copy goes to TransferConfirm
    // as it stands, and the row is refreshed only when that reports success.
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopy();
    if (run != nullptr && (AUndo ? TransferConfirm::Unconfirm(*run) : TransferConfirm::Confirm(*run)))
        CommonTail();
}

// ---- ⑤ payments ---------------------------------------------------------------------------

void TfrmZXMain1::lblNyukinSyoriClick(bool AUndo)
{
    if (RequireSelected() == nullptr)
        return;
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopy();
    if (run == nullptr)
        return;
    TransferPayment payment(*FGroup);
    // Post receives a lambda that shows the payment dialog for the run it is given; only a modal
    // result of 1 comes back as true. Undo is called without a dialog.
    const bool done = AUndo ? payment.Undo(*run) : payment.Post(*run, [this](TZUKofuri& ALines) {
        TfrmNyukinSyori dialog;
        dialog.Open(ALines, *FGroup);
        return dialog.showModal() == 1;
    });
    if (done)
        CommonTail();
}

// ---- the screens it opens -----------------------------------------------------------------

void TfrmZXMain1::lblSyosaiInfoClick(const QString& AMode)
{
    if (RequireSelected() == nullptr)
        return;
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopy();
    if (run == nullptr)
        return;
    // Mode "1" comes from lblSyosaiInfo and "2" from lblManualKekka. The row is read again
    // afterwards whatever was done in the list.
    ShowKofuriMeisaiList(*run, AMode);
    CommonTail();
}

void TfrmZXMain1::sdgSeikyuGroupKozaZXBtnClick()
{
    // A double click uses Selected rather than RequireSelected, so a click without a run gives no
    // warning and leaves FLastCommandDone alone.
    const TZUKofuri* selected = Selected();
    if (selected == nullptr)
        return;
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopy();
    if (run == nullptr)
        return;
    // The progress shown in the grid picks the mode: "2" from ResultsSet on, "1" before that.
    // selected must not be used after Reload, which refills the list it points into.
    ShowKofuriMeisaiList(*run, selected->KofuriSincyokuJyokyo->Text() >= QLatin1String(progress::ResultsSet) ? QStringLiteral("2")
                                                                                                             : QStringLiteral("1"));
    Reload();
    slmSeikyuTaisyoTuki->ZXLoadFromClass();
}

void TfrmZXMain1::btnKeiyakuKozaSetClick()
{
    const TZUKofuri* selected = RequireSelected();
    if (selected == nullptr)
        return;
    TZUKofuriInfo info;
    info.ZXOpenKey()->Assign(static_cast<TZXBasic*>(View())->ZXOpenKey());
    info.CKofuriGroupNO->Assign(View()->CKofuriGroupNO);
    info.CTorihikiKozaCD->Assign(selected->TorihikiKozaCD);
    ShowKofuriInfo(info, Month());
    // Groups and runs are read again in full rather than through CommonTail, so the contract count
    // in column 1 is renewed for the whole grid.
    FGroupView->LoadFromDB();
    FillGroups();
    Reload();
}

void TfrmZXMain1::lblKofuriDataItiranClick(TZXLabel& ASender)
{
    if (RequireSelected() == nullptr)
        return;
    std::unique_ptr<TZUKofuri> run = LoadSelectedCopy();
    if (run == nullptr)
        return;
    // The form is disabled for the length of the preview, so no further command can be started
    // from it until PreviewTransferList returns.
    setEnabled(false);
    // The three list links share this handler; the sender's address tells which one was clicked.
    if (&ASender == lblHikiotosisakiGokeiItiran) {
        PreviewTransferList(Printer(), *run, TransferList::BankTotals);
    } else {
        // The list sets the printer's variant (data or result list) before its preview.
        PreviewTransferList(Printer(), *run, &ASender == lblKofuriDataKekkaItiran ? TransferList::Result : TransferList::Data);
    }
    setEnabled(true);
}

void TfrmZXMain1::imgSeikyusyoClick(bool AReceipts)
{
    const TZUKofuri* selected = RequireSelected();
    if (selected == nullptr)
        return;
    TZXModule& loader = ZXModuleRuntime().Module();
    loader.LoadModuleList();
    if (!loader.LoadModule(kInvoiceModule))
        return;
    const int month = Month();
    // Receipts go by the month in NyukinSimeTuki. For a run of 202404 with NyukinSimeTuki 202405,
    // the receipt link opens 202405 and the invoice link 202404; without that month both use the
    // run's own.
    const int invoiceMonth = AReceipts && !selected->NyukinSimeTuki->IsNull() ? billing::yyyymm(*selected->NyukinSimeTuki) : month;
    QString groupNO;
    for (int index = 0; index < FGroup->KofuriSeikyuGroupList->Count(); ++index) {
        const TZUKofuriSeikyuGroup& link = *FGroup->SeikyuGroup(index);
        // The first billing group covering the run's month wins; for receipts it must also have
        // NyukinSyoriKbn "2". The test uses the run's month even when invoiceMonth differs. With
        // no match groupNO stays empty.
        if (link.Covers(month) && (!AReceipts || link.NyukinSyoriKbn->Text() == QLatin1String("2"))) {
            groupNO = link.SeikyuGroupNO->Text();
            break;
        }
    }
    // The three strings carry no names, so their order must stay: the receipt code or an empty
    // string, then the month, then the billing group.
    loader.AddParamString(AReceipts ? QStringLiteral("010") : QString());
    loader.AddParamString(QString::number(invoiceMonth));
    loader.AddParamString(groupNO);
    // Show mode 1: the desk takes the month and the billing group from the strings.
    loader.GetShowParam()->ShowMode = smNoLoad;
    loader.ShowForm(0, 0, static_cast<TZXBasic*>(View())->ZXOpenKey());
    loader.UnloadModule();
    CommonTail();
    slmSeikyuTaisyoTuki->ZXLoadFromClass();
}
