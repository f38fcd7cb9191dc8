/*
 * Lets the user pick direct-debit candidates one by one and saves the ticked ones into a run. Open
 * binds the caller's run, group and bank lists, has Collect fill the run's NewList, then sets up
 * the filters. ReloadGrids sorts the candidates that pass the filters into FRows, one vector per
 * tab, and FillGrid draws them, so a grid row and its FRows entry share an index. btnJikkoClick
 * turns ticks back into candidates, asks for confirmation, stores them through TakeIn, then
 * collects and draws again. FFilling silences the change handlers while code, not the user, alters
 * the filters.
 */
#include "modules/billing/accounttransfer/ZXMain4.h"

#include "modules/billing/accounttransfer/KofuriDialogs.h"

#include "modules/billing/transfer/TransferRows.h"
#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXRoutine.h"

#include "platform/rtl/DateTime.h"

#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using namespace accounttransfer;

// Indexed by Tab. The bracket stays open because ReloadGrids appends the counts and closes it: 3
// rows passing out of 12 give "未振替 <当月分>  （3/12）".
const char* const kTabTitles[4] = {"未振替 <当月分>  （", "未振替 <過去分>  （", "振替不能分 <当月分> （", "振替不能分 <過去分> （"};
// The same tabs in the same order, without the open bracket, for the confirmation in
// btnJikkoClick.
const char* const kTabNames[4] = {"未振替＜当月分＞", "未振替＜過去分＞", "振替不能分＜当月分＞", "振替不能分＜過去分＞"};
// The tick box sits in the last of the ten columns; FillGrid puts text in columns 0 to 8 only.
constexpr int kCheckColumn = 9;

QString yen(const TZXNumber& AAmount)
{
    return ZXR().SIntToMoneyText(AAmount.Number()) + QStringLiteral("円");
}

// The recipient account as the lists show it: the deposit kind and number of a bank
// account, the transfer symbol and number of a post-office account.
QString accountNumber(const TZBRiyosyaKoza& AKoza)
{
    // Code 2 is the post office, as in the cboKozaKbn filter; everything else is shown as a bank
    // account.
    if (AKoza.KozaKbn->Text() == QLatin1String("2"))
        return AKoza.YucyoKigo_Kofuri->Text() + QStringLiteral(" - ") + AKoza.YucyoKozaNum_Kofuri->Text();
    const QString kind = AKoza.YokinSyumoku->Text();
    // A deposit kind outside these four gets no mark, so the number stands alone. Kind 1 with
    // number 1234567 reads "（普）1234567".
    const QString mark = kind == QLatin1String("1")   ? QStringLiteral("（普）")
                         : kind == QLatin1String("2") ? QStringLiteral("（当）")
                         : kind == QLatin1String("3") ? QStringLiteral("（納）")
                         : kind == QLatin1String("9") ? QStringLiteral("（他）")
                                                      : QString();
    return mark + AKoza.KozaNum->Text();
}

// Turns each month, held as a yyyy/MM/dd text, into an era year and month, one per line of the
// cell. Texts that do not parse as a date are left out, and no months give an empty cell.
QString serviceMonths(const TZUKofuriMeisai& ALine)
{
    QStringList months;
    for (const QString& month : ALine.V_TeikyoTuki) {
        const QDate day = QDate::fromString(month, QStringLiteral("yyyy/MM/dd"));
        if (day.isValid())
            months << ZXR().DFormatString(rtl::fromQDate(day), QStringLiteral("gee.mm"));
    }
    return months.join(QStringLiteral("\r\n"));
}

// Whether service months are collected with the lines.
bool showsServiceMonths()
{
    return billing::collectsServiceMonths();
}

// Builds a filter whose item data is the stored code and whose text is what the user reads. The
// first entry is blank with an empty code, which Passes takes as no restriction. The parent owns
// the combo.
QComboBox* codeCombo(QWidget* AParent, const char* AName, std::initializer_list<std::pair<const char*, const char*>> AItems)
{
    auto* combo = new QComboBox(AParent);
    combo->setObjectName(QLatin1String(AName));
    combo->addItem(QString(), QString());
    for (const auto& [code, text] : AItems)
        combo->addItem(QString::fromUtf8(text), QString::fromUtf8(code));
    return combo;
}

} // namespace

// Builds the widgets without any data; the lists stay empty until Open supplies a run. Parents own
// the widgets, while FBank belongs to the form through its unique_ptr.
TfrmZXMain4::TfrmZXMain4(QWidget* AParent) : ui::Form(AParent), FBank(std::make_unique<TZBBank>())
{
    setObjectName(QStringLiteral("frmZXMain4"));
    setCaption(QStringLiteral("口座振替データ取込 〔選択〕"));
    resize(1100, 640);
    auto* layout = new QVBoxLayout(this);

    auto* head = new QHBoxLayout;
    lblSeikyuTaisyoTuki = new QLabel(this);
    lblSeikyuTaisyoTuki->setObjectName(QStringLiteral("lblSeikyuTaisyoTuki"));
    lblSeikyuGroupKozaName = new QLabel(this);
    lblSeikyuGroupKozaName->setObjectName(QStringLiteral("lblSeikyuGroupKozaName"));
    head->addWidget(new QLabel(QStringLiteral("締め対象月:"), this));
    head->addWidget(lblSeikyuTaisyoTuki);
    head->addSpacing(16);
    head->addWidget(new QLabel(QStringLiteral("取引先口座名:"), this));
    head->addWidget(lblSeikyuGroupKozaName);
    head->addStretch(1);
    layout->addLayout(head);

    cboSinkiCode = new QComboBox(this);
    cboSinkiCode->setObjectName(QStringLiteral("cboSinkiCode"));
    FillSinkiCodes(*cboSinkiCode);
    cboHyojiKirikae = codeCombo(this, "cboHyojiKirikae", {{"1", "口座振替対象請求書"}, {"2", "口座振替対象外請求書"}});
    edtKana = new QLineEdit(this);
    edtKana->setObjectName(QStringLiteral("edtKana"));
    edtRiyosyaID = new QLineEdit(this);
    edtRiyosyaID->setObjectName(QStringLiteral("edtRiyosyaID"));
    cboKozaKbn = codeCombo(this, "cboKozaKbn", {{"1", "銀行"}, {"2", "郵便局"}});
    cboGinko = new QComboBox(this);
    cboGinko->setObjectName(QStringLiteral("cboGinko"));
    cboSiten = new QComboBox(this);
    cboSiten->setObjectName(QStringLiteral("cboSiten"));
    cboSeikyuGroup = new QComboBox(this);
    cboSeikyuGroup->setObjectName(QStringLiteral("cboSeikyuGroup"));
    lblTaisyoGaiSet = new QLabel(QStringLiteral("口座振替対象外に設定"), this);
    lblTaisyoGaiSet->setObjectName(QStringLiteral("lblTaisyoGaiSet"));
    lblTaisyoGaiSet->hide();
    // The filters on two rows: on one they would hold the window wider than a small screen.
    auto* filters = new QGridLayout;
    int filter = 0;
    // Four caption and widget pairs go on a row, captions in even columns and widgets in odd ones.
    // The sixth filter, 金融機関名, has filter = 5 and so lands in row 1, columns 2 and 3.
    const auto captioned = [&](const QString& ACaption, QWidget* AWidget) {
        filters->addWidget(new QLabel(ACaption, this), filter / 4, (filter % 4) * 2);
        filters->addWidget(AWidget, filter / 4, (filter % 4) * 2 + 1);
        ++filter;
    };
    captioned(QStringLiteral("新規コード"), cboSinkiCode);
    captioned(QStringLiteral("表示切替"), cboHyojiKirikae);
    captioned(QStringLiteral("ﾌﾘｶﾞﾅ"), edtKana);
    captioned(QStringLiteral("利用者ID"), edtRiyosyaID);
    captioned(QStringLiteral("口座区分"), cboKozaKbn);
    captioned(QStringLiteral("金融機関名"), cboGinko);
    captioned(QStringLiteral("支店名"), cboSiten);
    captioned(QStringLiteral("請求グループ"), cboSeikyuGroup);
    for (QWidget* wide : std::initializer_list<QWidget*>{edtKana, edtRiyosyaID, cboGinko, cboSiten, cboSeikyuGroup})
        wide->setMinimumWidth(110);
    // The pairs use columns 0 to 7; the empty column 8 takes up the spare width, so the filters
    // keep to the left.
    filters->setColumnStretch(8, 1);
    layout->addLayout(filters);
    layout->addWidget(lblTaisyoGaiSet);

    pcList = new QTabWidget(this);
    pcList->setObjectName(QStringLiteral("pcList"));
    // The order must match the cells array in FillGrid. The first and last headings are blank, the
    // last one standing over the tick boxes.
    const QStringList titles{QString(),
                             QStringLiteral("利用者ＩＤ") + QStringLiteral("\n") + QStringLiteral("利用者名"),
                             QStringLiteral("請求グループ"),
                             QStringLiteral("請求書ＮＯ"),
                             QStringLiteral("提供年月"),
                             QStringLiteral("請求額"),
                             QStringLiteral("金融機関名"),
                             QStringLiteral("口座番号"),
                             QStringLiteral("引落額"),
                             QString()};
    const int widths[10] = {30, 125, 170, 120, 65, 70, 150, 105, 70, 30};
    const char* const gridNames[4] = {"sdgNewList", "sdgNewList2", "sdgFunoTogetuList", "sdgFunoList"};
    const char* const tabNames[4] = {"tabNewList", "tabNewList2", "tabFunoTogetuList", "tabFunoList"};
    // The pages are added in the order of the Tab enum, which lets the tab index serve directly as
    // index into sdgList, FRows and the caption arrays.
    for (int tab = 0; tab < 4; ++tab) {
        auto* page = new QWidget(pcList);
        page->setObjectName(QLatin1String(tabNames[tab]));
        QTableWidget* grid = sdgList[tab] = new QTableWidget(page);
        grid->setObjectName(QLatin1String(gridNames[tab]));
        grid->setColumnCount(10);
        grid->setHorizontalHeaderLabels(titles);
        for (int column = 0; column < 10; ++column)
            grid->setColumnWidth(column, widths[column]);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->verticalHeader()->hide();
        grid->setWordWrap(true);
        btnAllCheck[tab] = new QPushButton(QStringLiteral("全て選択"), page);
        btnAllUnCheck[tab] = new QPushButton(QStringLiteral("全て解除"), page);
        auto* pageLayout = new QVBoxLayout(page);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(btnAllCheck[tab]);
        buttons->addWidget(btnAllUnCheck[tab]);
        pageLayout->addWidget(grid, 1);
        pageLayout->addLayout(buttons);
        pcList->addTab(page, QString::fromUtf8(kTabTitles[tab]));
        // tab is captured by value, since the loop variable is gone by the time the button is
        // clicked.
        connect(btnAllCheck[tab], &QPushButton::clicked, this, [this, tab] { btnAllCheckClick(tab, true); });
        connect(btnAllUnCheck[tab], &QPushButton::clicked, this, [this, tab] { btnAllCheckClick(tab, false); });
    }
    layout->addWidget(pcList, 1);

    btnJikko = new QPushButton(QStringLiteral("実行"), this);
    btnJikko->setObjectName(QStringLiteral("btnJikko"));
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    foot->addWidget(btnJikko);
    foot->addWidget(btnClose);
    layout->addLayout(foot);

    // Connected last, so that the items added above set off no handler during construction.
    connect(btnJikko, &QPushButton::clicked, this, &TfrmZXMain4::btnJikkoClick);
    connect(btnClose, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    connect(edtKana, &QLineEdit::textChanged, this, &TfrmZXMain4::ReloadGrids);
    connect(edtRiyosyaID, &QLineEdit::textChanged, this, &TfrmZXMain4::ReloadGrids);
    connect(cboSiten, &QComboBox::currentIndexChanged, this, &TfrmZXMain4::ReloadGrids);
    connect(cboSeikyuGroup, &QComboBox::currentIndexChanged, this, &TfrmZXMain4::ReloadGrids);
    connect(cboKozaKbn, &QComboBox::currentIndexChanged, this, &TfrmZXMain4::cboKozaKbnZXChange);
    connect(cboGinko, &QComboBox::currentIndexChanged, this, &TfrmZXMain4::cboGinkoZXChange);
    connect(cboHyojiKirikae, &QComboBox::currentIndexChanged, this, &TfrmZXMain4::cboHyojiKirikaeZXChange);
}

TfrmZXMain4::~TfrmZXMain4() = default;

// Keeps only pointers to its arguments, so they must outlive the use of the form. They are set
// before Collect runs because it reads the run and the group through them.
bool TfrmZXMain4::Open(TZUKofuri& AKofuri, const TZUKofuriGroup& AGroup, const TZUSeikyuKanriGroupListView& ASeikyuGroups,
                       const TZBBankListView& ABanks)
{
    FKofuri = &AKofuri;
    FGroup = &AGroup;
    FSeikyuGroups = &ASeikyuGroups;
    FBanks = &ABanks;
    // Clearing and filling the combos below emits change signals; with the flag up, the handlers
    // return at once instead of redrawing half-prepared lists. The guard also lowers the flag on
    // the early return.
    const QScopedValueRollback<bool> filling(FFilling, true);
    if (!Collect())
        return false;
    lblSeikyuTaisyoTuki->setText(ZXR().DWarekiMonthString(AKofuri.KofuriSyoriNentuki->Date()));
    lblSeikyuGroupKozaName->setText(AKofuri.KofuriTorihikiKoza->KozaName->Text());
    // A format that takes no code from this list hides the combo, and btnJikkoClick reads a hidden
    // combo as an empty code.
    cboSinkiCode->setVisible(!IsYucyoSinkiFormat(AKofuri.KofuriTorihikiKoza->SakuseiKbn->Text()));
    cboSinkiCode->setCurrentIndex(0);
    edtKana->clear();
    edtRiyosyaID->clear();
    // Emptied first because Open can be called again on the same form; otherwise the banks would
    // be listed twice.
    cboGinko->clear();
    cboGinko->addItem(QString(), QString());
    for (int index = 0; index < ABanks.BankList->Count(); ++index) {
        const auto* bank = zx::zx_cast<TZBBank>(ABanks.BankList->Items(index));
        cboGinko->addItem(bank->BankName->Text(), bank->BankCD->Text());
    }
    cboSeikyuGroup->clear();
    // The blank entry carries -1 rather than an empty value, as an empty value would read as group
    // 0 in Passes.
    cboSeikyuGroup->addItem(QString(), -1);
    for (int index = 0; index < AGroup.KofuriSeikyuGroupList->Count(); ++index) {
        const TZUKofuriSeikyuGroup& link = *AGroup.SeikyuGroup(index);
        // Only groups whose link is in force in the run's month are offered.
        if (link.Covers(AKofuri.Month()))
            cboSeikyuGroup->addItem(SeikyuGroupName(link.SeikyuGroupNO->Number()), link.SeikyuGroupNO->Number());
    }
    for (QTableWidget* grid : sdgList)
        grid->setColumnHidden(4, !showsServiceMonths());
    // Hiding a tab leaves the indexes of the others alone, so currentIndex still matches the Tab
    // enum.
    pcList->setTabVisible(FunoTogetu, AGroup.IsTogetuFunoTorikomiOK->Value());
    // Lowered by hand, ahead of the guard, because the handler called next would otherwise return
    // without doing anything. That call sets the bank and branch filters to match the account kind
    // and draws the lists for the first time.
    FFilling = false;
    cboKozaKbnZXChange();
    return true;
}

// An unknown group number, or a call before Open, gives an empty name rather than an error.
QString TfrmZXMain4::SeikyuGroupName(int ANumber) const
{
    const TZUSeikyuKanriGroup* group = FSeikyuGroups != nullptr ? FSeikyuGroups->FindSeikyuGroup(ANumber) : nullptr;
    return group != nullptr ? group->SeikyuGroupName->Text() : QString();
}

bool TfrmZXMain4::Collect()
{
    TZXDate previous;
    // The check ends with the month before the run's: for a run of April 2020 it reaches up to
    // March 2020, so the run itself cannot block its own failed lines.
    setMonth(previous, billing::addMonths(FKofuri->Month(), -1));
    // Failed lines come in only while every earlier run of the account is confirmed.
    const std::optional<bool> unconfirmed = FKofuri->ExistsKakuteiKbnUntil(QStringLiteral("1"), previous);
    // An empty optional means the read failed, which is different from a false answer.
    if (!unconfirmed) {
        // No candidates rather than the ones of an earlier collection, taken in already.
        FKofuri->NewList->Clear();
        return false;
    }
    // One answer drives both flags on the run and the first two arguments of the collection, so
    // they must change together. The last argument separately decides whether failures of the same
    // month may come in.
    const bool funobun = !*unconfirmed;
    FKofuri->T_Funobun->SetValue(funobun);
    FKofuri->T_SyokiMisyukin->SetValue(funobun);
    return FKofuri->CollectSeikyuData(funobun, funobun, true, false, FGroup->IsTogetuFunoTorikomiOK->Value());
}

// Two questions pick the tab: is the line carried over from a failure, and is its billing month
// the run's? For a run of April 2020, a carried-over line of March goes to FunoKako and a fresh
// line of March to NewKako. Any month other than the run's counts as past.
int TfrmZXMain4::TabOf(const TZUKofuriMeisai& ALine) const
{
    const bool togetu = billing::yyyymm(*ALine.SeikyuTaisyoTuki) == FKofuri->Month();
    if (ALine.MeisaiKbn->Text() == QLatin1String(meisai::CarriedOver))
        return togetu ? FunoTogetu : FunoKako;
    return togetu ? NewTogetu : NewKako;
}

// Counts in NewList, not in FRows, so the figure after the slash in the caption does not move with
// the filters.
int TfrmZXMain4::Total(int ATab) const
{
    int total = 0;
    for (int index = 0; index < FKofuri->NewList->Count(); ++index)
        if (TabOf(*zx::zx_cast<TZUKofuriMeisai>(FKofuri->NewList->Items(index))) == ATab)
            ++total;
    return total;
}

// All filters must agree, and a blank one lets every line through. Kana and user ID match from the
// start of the text: "12" finds 12 and 1203 but not 312.
bool TfrmZXMain4::Passes(const TZUKofuriMeisai& ALine) const
{
    const QString kana = edtKana->text().trimmed();
    if (!kana.isEmpty() && !ALine.KanaName().startsWith(kana))
        return false;
    const QString id = edtRiyosyaID->text().trimmed();
    if (!id.isEmpty() && !ALine.Riyosya->RiyosyaID().startsWith(id))
        return false;
    const TZBRiyosyaKoza& koza = *ALine.RiyosyaKoza;
    const QString kind = cboKozaKbn->currentData().toString();
    if (!kind.isEmpty() && koza.KozaKbn->Text() != kind)
        return false;
    const QString bank = cboGinko->currentData().toString();
    if (!bank.isEmpty() && koza.GinkoCD->Text() != bank)
        return false;
    const QString branch = cboSiten->currentData().toString();
    // A branch counts only together with a bank, because different banks can use the same branch
    // code.
    if (!bank.isEmpty() && !branch.isEmpty() && koza.SitenCD->Text() != branch)
        return false;
    const int group = cboSeikyuGroup->currentData().toInt();
    // Both tests are needed: the blank entry holds -1, while a combo without items has index -1
    // and data that converts to 0.
    return group < 0 || cboSeikyuGroup->currentIndex() <= 0 || ALine.SeikyuGroupNO->Number() == group;
}

// Rebuilds all four tabs from NewList. FillGrid creates the tick boxes anew, so every tick is lost
// whenever a filter changes.
void TfrmZXMain4::ReloadGrids()
{
    // Before Open there is no run to read, and during filling the filters are not yet consistent.
    if (FKofuri == nullptr || FFilling)
        return;
    // The rows are borrowed pointers into NewList, so the old ones are dropped before anything is
    // drawn again.
    for (auto& rows : FRows)
        rows.clear();
    for (int index = 0; index < FKofuri->NewList->Count(); ++index) {
        auto* line = zx::zx_cast<TZUKofuriMeisai>(FKofuri->NewList->Items(index));
        if (Passes(*line))
            FRows[TabOf(*line)].push_back(line);
    }
    for (int tab = 0; tab < 4; ++tab) {
        FillGrid(tab);
        pcList->setTabText(tab, QString::fromUtf8(kTabTitles[tab]) + QString::number(FRows[tab].size()) + QStringLiteral("/")
                                    + QString::number(Total(tab)) + QStringLiteral("）"));
    }
}

// Row n of the grid shows entry n of FRows for the tab. Ticked depends on this, so the grid must
// not be sorted or have rows removed on its own.
void TfrmZXMain4::FillGrid(int ATab)
{
    QTableWidget& grid = *sdgList[ATab];
    const std::vector<TZUKofuriMeisai*>& rows = FRows[ATab];
    grid.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const TZUKofuriMeisai& line = *rows[static_cast<std::size_t>(row)];
        const TZBRiyosyaKoza& koza = *line.RiyosyaKoza;
        const bool yucyo = koza.KozaKbn->Text() == QLatin1String("2");
        // One text for each of columns 0 to 8, in the order of the headings. Column 4 is filled
        // even when Open has hidden it.
        const QString cells[9] = {QString(),
                                  line.Riyosya->RiyosyaID_D() + QStringLiteral("\r\n") + line.Riyosya->RiyosyaName(),
                                  SeikyuGroupName(line.SeikyuGroupNO->Number()),
                                  line.GetSeikyusyoNOText(),
                                  serviceMonths(line),
                                  yen(*line.V_SeikyuKingaku),
                                  yucyo ? QStringLiteral("郵便局") : line.V_GinkoName->Text() + QStringLiteral("/") + line.V_SitenName->Text(),
                                  accountNumber(koza),
                                  yen(*line.HikiotosiKingaku)};
        for (int column = 0; column < 9; ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The two amount columns, billed and debited, are aligned right.
            if (column == 5 || column == 8)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so a redraw
            // leaks nothing.
            grid.setItem(row, column, item);
        }
        auto* check = new QTableWidgetItem;
        // Not selectable or editable, only enabled and checkable, so a click on the box changes
        // the tick and nothing else.
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        grid.setItem(row, kCheckColumn, check);
        // High enough for the user ID and the name on two lines.
        grid.setRowHeight(row, 40);
    }
}

void TfrmZXMain4::SetChecked(int ATab, int ARow, bool AChecked)
{
    // item gives null for a row the grid does not have, so such a row is ignored. The tab index is
    // not checked and must be 0 to 3.
    if (QTableWidgetItem* check = sdgList[ATab]->item(ARow, kCheckColumn))
        check->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

// Translates ticked grid rows back into candidates through the shared row index. The pointers
// belong to NewList and hold only until the next Collect.
std::vector<TZUKofuriMeisai*> TfrmZXMain4::Ticked(int ATab) const
{
    std::vector<TZUKofuriMeisai*> ticked;
    const QTableWidget& grid = *sdgList[ATab];
    for (int row = 0; row < grid.rowCount(); ++row)
        if (grid.item(row, kCheckColumn) != nullptr && grid.item(row, kCheckColumn)->checkState() == Qt::Checked)
            ticked.push_back(FRows[ATab][static_cast<std::size_t>(row)]);
    return ticked;
}

// Reaches just the rows in the grid, so candidates held back by the filters are not ticked.
void TfrmZXMain4::btnAllCheckClick(int ATab, bool ACheck)
{
    for (int row = 0; row < sdgList[ATab]->rowCount(); ++row)
        SetChecked(ATab, row, ACheck);
}

void TfrmZXMain4::cboKozaKbnZXChange()
{
    if (FFilling)
        return;
    // Bank and branch narrow the list only for kind 1. With the post office or no kind chosen,
    // both are reset and disabled, so no unseen choice keeps filtering.
    const bool bank = cboKozaKbn->currentData().toString() == QLatin1String("1");
    {
        // Resetting the bank would otherwise run cboGinkoZXChange and draw the lists an extra
        // time. The block closes before ReloadGrids, which does nothing while the flag is up.
        const QScopedValueRollback<bool> filling(FFilling, true);
        cboGinko->setCurrentIndex(0);
        cboSiten->clear();
    }
    cboGinko->setEnabled(bank);
    cboSiten->setEnabled(bank);
    ReloadGrids();
}

void TfrmZXMain4::cboGinkoZXChange()
{
    if (FFilling)
        return;
    {
        const QScopedValueRollback<bool> filling(FFilling, true);
        cboSiten->clear();
        cboSiten->addItem(QString(), QString());
        const TZBBank* bank = FBanks != nullptr ? FBanks->FindBank(cboGinko->currentData().toString()) : nullptr;
        // FBank is the form's own copy, so the caller's list stays untouched. It takes the chosen
        // code even if no bank is found, and the bank's full data only if one is.
        FBank->BankCD->SetText(cboGinko->currentData().toString());
        if (bank != nullptr)
            FBank->Assign(bank);
        // The null test belongs in the condition: without a match FBank was not reassigned, and
        // branches of a bank chosen earlier could be offered.
        for (int index = 0; bank != nullptr && index < FBank->SitenList->Count(); ++index) {
            const auto* branch = zx::zx_cast<TZBSiten>(FBank->SitenList->Items(index));
            cboSiten->addItem(branch->SitenName->Text(), branch->SitenCD->Text());
        }
    }
    ReloadGrids();
}

void TfrmZXMain4::cboHyojiKirikaeZXChange()
{
    lblTaisyoGaiSet->setVisible(cboHyojiKirikae->currentData().toString() == QLatin1String("1"));
    // The redraw also clears the ticks, so lines have to be chosen again after the switch.
    ReloadGrids();
}

// Warnings come first, then the questions; the run is not changed until the last question is
// answered with yes.
void TfrmZXMain4::btnJikkoClick()
{
    if (FKofuri == nullptr)
        return;
    // Ticks on the other tabs are left out, even if there are any.
    const int tab = pcList->currentIndex();
    const std::vector<TZUKofuriMeisai*> ticked = Ticked(tab);
    if (ticked.empty()) {
        ZXR().MWarning(QStringLiteral("追加する利用者を選択してください"));
        return;
    }
    const QString format = FKofuri->KofuriTorihikiKoza->SakuseiKbn->Text();
    // isHidden tells whether the combo itself was hidden by Open. isVisible would also be false
    // while the whole form is not on screen.
    const QString code = cboSinkiCode->isHidden() ? QString() : cboSinkiCode->currentData().toString();
    if (IsSinkiCodeRequired(format) && code.isEmpty()) {
        ZXR().MWarning(QStringLiteral("新規コードを選択してください"));
        cboSinkiCode->setFocus();
        return;
    }
    if (cboHyojiKirikae->currentData().toString() == QLatin1String("2")
        && !ZXR().MQuestion(QStringLiteral("選択された請求書は口座振替対象外です。") + QStringLiteral("\r\n")
                            + QStringLiteral("この処理を実行すると口座振替対象に変更されますがよろしいですか？")))
        return;
    QString question = QString::fromUtf8(kTabNames[tab]) + QStringLiteral("　の取込処理を実行しますか？") + QStringLiteral("\r\n\r\n")
                       + QStringLiteral("【処理件数】　　　") + QString::number(ticked.size()) + QStringLiteral("件");
    if (format == QLatin1String(format::Zengin) || format == QLatin1String(format::ZenginMufg) || format == QLatin1String(format::ZenginPiyo))
        question += QStringLiteral("\r\n") + QStringLiteral("【新規コード】　　") + cboSinkiCode->currentText();
    if (!ZXR().MQuestion(question))
        return;
    // TakeIn copies this field into each line, so a code left from an earlier take-in must be
    // cleared when none applies.
    if (code.isEmpty())
        FKofuri->T_SinkiCode->Clear();
    else
        FKofuri->T_SinkiCode->SetNumberText(code);
    {
        ZXR().PWaitOn();
        TakeIn(ticked);
        ZXR().PWaitOff();
    }
    // Collecting changes NewList, to which FRows and ticked still point. ReloadGrids must
    // therefore follow directly, and ticked must not be used after this.
    Collect();
    ReloadGrids();
}

// Works in two ways. A run without lines is filled in memory and saved whole; a run that has lines
// gets only the new ones saved, and they join the list in memory once that has succeeded. Returns
// whether the data was stored.
bool TfrmZXMain4::TakeIn(const std::vector<TZUKofuriMeisai*>& ALines)
{
    TZUKofuri& run = *FKofuri;
    TZXList& lines = *run.KofuriMeisaiList;
    // Also the mark for undoing: entries from this index on were added by this call.
    const int before = lines.Count();
    const QString progressBefore = run.KofuriSincyokuJyokyo->Text();
    const QString kekkaBefore = run.KekkaJyotai->Text();
    TZXDateTime2 createdBefore;
    createdBefore.Assign(run.FurikaeDataSakuseiDate);
    const TZXDataStatus statusBefore = run.DataStatus();
    // The next line numbers follow the highest of the run's lines.
    int next = 1;
    // With SEQNO 1, 2 and 5 next becomes 6, so gaps are not refilled. A run without lines starts
    // at 1.
    for (int index = 0; index < before; ++index)
        next = std::max(next, run.Meisai(index)->SEQNO->Number() + 1);

    bool saved = false;
    if (before == 0) {
        // A result state already on the run is kept; only an empty one is set.
        if (run.KekkaJyotai->Text().isEmpty())
            run.KekkaJyotai->SetText(QStringLiteral("1"));
        run.SetDataStatus(dsNewData);
        run.KofuriSincyokuJyokyo->SetText(QLatin1String(progress::TakenIn));
        for (TZUKofuriMeisai* line : ALines) {
            line->SinkiCode->Assign(run.T_SinkiCode);
            // The run gets a copy, so its line does not depend on the candidate, which the next
            // Collect may drop.
            lines.ZXAdd()->Assign(line);
        }
        run.FurikaeDataSakuseiDate->SetDateTime(rtl::now());
        // Sorting has to come before the numbering below, since Juni is simply the place in the
        // sorted list, counted from 1.
        run.SortMeisai(QStringLiteral("1"), 1);
        for (int index = 0; index < lines.Count(); ++index)
            run.Meisai(index)->Juni->SetNumber(index + 1);
        // The invoices are updated only if the run was saved, and both belong to one transaction.
        saved = billing::inTransaction([&run] { return run.SaveToDB() && run.UpdateSeikyusyoKofuriJyotai(); });
    } else {
        // Each line is numbered on from the run's highest, so that no two take one number.
        saved = billing::inTransaction([&] {
            // With next at 6, three lines get 6, 7 and 8. The first line that fails ends the loop
            // and fails the whole transaction.
            int number = next;
            for (TZUKofuriMeisai* line : ALines) {
                line->SinkiCode->Assign(run.T_SinkiCode);
                line->SEQNO->SetNumber(number++);
                if (!line->SaveToDB() || !line->UpdateSeikyusyoKofuriJyotai())
                    return false;
            }
            return true;
        });
        // The list in memory grows only after the database has accepted all lines. On failure the
        // candidates lose the numbers just given, as nothing is stored under them.
        if (saved)
            for (TZUKofuriMeisai* line : ALines)
                lines.ZXAdd()->Assign(line);
        else
            for (TZUKofuriMeisai* line : ALines)
                line->SEQNO->Clear();
    }
    if (saved) {
        // Memory and database now agree, so the run is no longer marked as changed.
        run.DataStatusClear();
        return true;
    }
    // A failed take-in leaves the run in memory as it was, so that the next one starts
    // from what is stored.
    while (lines.Count() > before)
        lines.Delete(lines.Count() - 1);
    // These fields were changed only on the way for an empty run; after a failed addition to
    // existing lines, the same values are written back and the list has nothing to shorten.
    run.KofuriSincyokuJyokyo->SetText(progressBefore);
    run.KekkaJyotai->SetText(kekkaBefore);
    run.FurikaeDataSakuseiDate->Assign(&createdBefore);
    run.SetDataStatus(statusBefore);
    return false;
}
