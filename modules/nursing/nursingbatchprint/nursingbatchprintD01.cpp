#include "modules/nursing/nursingbatchprint/nursingbatchprintD01.h"
#include "modules/nursing/nursingbatchprint/LabelFormat.h"
#include "modules/nursing/nursingbatchprint/TackSealPrintForm.h"

#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"

#include "modules/nursing/common/KeptOrganisation.h"

#include "calc/MasterLoaders.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "platform/os/Shell.h"
#include "platform/report/PrintCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

using namespace nursingbatchprint;

namespace {

const QString kNoTick = QStringLiteral("印刷対象の行をチェックしてください");
const QString kNotSet = QStringLiteral("<未設定>");
const QString kJissekiKey = QStringLiteral("nursingplans.frmZXMain1.cboJisseki");
constexpr char kTagProperty[] = "ZXTag";
constexpr int kRowHeight = 24;

struct TColumn {
    const char* Title;
    int Width;
    TMyAlign Align;
};

const TColumn kSyujiiColumns[] = {{"", 30, alLeft},          {"医療機関名", 230, alLeft}, {"診療科目名", 160, alLeft},
                                  {"主治医名", 115, alLeft},  {"報告書件数", 110, alRight}, {"計画書件数", 110, alRight},
                                  {"", 30, alCenter}};
const TColumn kTeikyoColumns[] = {{"", 30, alLeft}, {"情報提供先区分", 200, alLeft}, {"情報提供先", 330, alLeft},
                                  {"件数", 80, alRight}, {"", 30, alCenter}};
const TColumn kRiyosyaColumns[] = {{"", 30, alLeft},     {"利用者ＩＤ", 135, alLeft}, {"利用者名", 120, alLeft},
                                   {"フリガナ", 120, alLeft}, {"性別", 60, alCenter},   {"書式", 90, alLeft},
                                   {"作成日", 100, alLeft},   {"作成者", 100, alLeft},  {"", 30, alCenter}};

QString count(const TZXNumber& ANumber)
{
    return QString::number(ANumber.IsNull() ? 0 : ANumber.Number()) + QStringLiteral("件 ");
}

QString orNotSet(const TZXNumber& ACode, const QString& AText)
{
    return ACode.IsNull() ? kNotSet : AText;
}

QString codeName(const QString& ACode, std::initializer_list<std::pair<const char*, const char*>> ANames)
{
    for (const auto& [code, name] : ANames)
        if (ACode == QLatin1String(code))
            return QString::fromUtf8(name);
    return {};
}

// A grid of the screen: row numbers in the first column, ticks in the last, the cells
// from the screen.
template <std::size_t N>
void setUpGrid(TZXMultiGrid& AGrid, const TColumn (&AColumns)[N], std::function<QString(int)> ATitle,
               QString (*ACell)(int, const TZXBasic&))
{
    AGrid.SetZXColCount(static_cast<int>(N));
    AGrid.ZXAutoNumber = false;
    AGrid.SetZXMultiButtons(TZXMultiButtons{});  // the documents are listed, not edited, here
    AGrid.OnZXColSet = [&AColumns, ATitle](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= static_cast<int>(N))
            return;
        const QString title = ATitle ? ATitle(ACol) : QString();
        ASet.Title = title.isEmpty() ? QString::fromUtf8(AColumns[ACol].Title) : title;
        ASet.Width = AColumns[ACol].Width;
        ASet.Align = AColumns[ACol].Align;
        if (ACol == 0)
            ASet.ColKind = ckNo;
        else if (ACol == static_cast<int>(N) - 1)
            ASet.SetIsCheck(true);
    };
    AGrid.OnZXCellSet = [ACell](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* row = zx::zx_cast<TZXBasic>(AObject))
            AText = ACell(ACol, *row);
    };
}

} // namespace

TfrmZXIkkatuMain::TfrmZXIkkatuMain(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FRiyosyaList(std::make_unique<TZLPrintRiyosyaListView>())
    , FSyujiiList(std::make_unique<TZLPrintSyujiiListView>())
    , FJyohoTeikyoList(std::make_unique<TZLPrintJyohoTeikyoListView>())
    , FBackupDir(std::make_unique<TZXText>())
    , FJisseki(std::make_unique<TZXText>())
    , FDouiDisp(std::make_unique<TZXText>())
    , dlgProgressKeikaku(std::make_unique<TZXProgressDialog>())
    , FIryouKikan(std::make_unique<TZBIryouKikanListView>())
{
    setObjectName(QStringLiteral("frmZXIkkatuMain"));
    setWindowTitle(QStringLiteral("一括印刷"));
    btnSave->hide();
    btnClose->hide();
    btnPreview->hide();  // the recipient tab previews one plan of its own
    resize(900, 640);
    OpenFolder = [](const QString& AFolder) { return os::Shell::openWithDesktop(AFolder); };

    auto* title = new QHBoxLayout(shpFixed1);
    title->setContentsMargins(11, 4, 11, 4);
    title->addWidget(new QLabel(QStringLiteral("事業所名:"), shpFixed1));
    lblJigyosyo = new QLabel(shpFixed1);
    lblJigyosyo->setObjectName(QStringLiteral("lblJigyosyo"));
    title->addWidget(lblJigyosyo);
    title->addStretch(1);

    auto* root = new QVBoxLayout(shpFixed2);
    root->setContentsMargins(8, 8, 8, 8);
    auto* tools = new QHBoxLayout;
    root->addLayout(tools);
    cboNengetu = new TZXSelMonth(shpFixed2);
    cboNengetu->setObjectName(QStringLiteral("cboNengetu"));
    cboNengetu->SetZXFrMonth(-12);
    cboNengetu->SetZXToMonth(6);
    tools->addWidget(cboNengetu);
    chkIsSaisinOnly = new TZXCheckBoxEdit(shpFixed2);
    chkIsSaisinOnly->setObjectName(QStringLiteral("chkIsSaisinOnly"));
    chkIsSaisinOnly->SetZXCaption(QStringLiteral("最新の履歴のみ抽出"));
    tools->addWidget(chkIsSaisinOnly);
    cboJisseki = new TZXComboBoxEditA(shpFixed2);
    cboJisseki->setObjectName(QStringLiteral("cboJisseki"));
    cboJisseki->SetZXCaption(QStringLiteral("実績による抽出"));
    tools->addWidget(cboJisseki);
    edtBackupDir = new TZXFoulderEdit(shpFixed2);
    edtBackupDir->setObjectName(QStringLiteral("edtBackupDir"));
    edtBackupDir->SetZXCaption(QStringLiteral("Excel出力先"));
    tools->addWidget(edtBackupDir, 1);

    pgCtrlIkkatu = new QTabWidget(shpFixed2);
    pgCtrlIkkatu->setObjectName(QStringLiteral("pgCtrlIkkatu"));
    root->addWidget(pgCtrlIkkatu, 1);
    const auto addTab = [this](const char* AName, const QString& ACaption) {
        auto* tab = new QWidget(pgCtrlIkkatu);
        tab->setObjectName(QString::fromLatin1(AName));
        new QVBoxLayout(tab);
        pgCtrlIkkatu->addTab(tab, ACaption);
        return tab;
    };
    const auto addGrid = [](QWidget* ATab, const char* AName) {
        auto* grid = new TZXMultiGrid(ATab);
        grid->setObjectName(QString::fromLatin1(AName));
        grid->Grid().verticalHeader()->setDefaultSectionSize(kRowHeight);
        static_cast<QVBoxLayout*>(ATab->layout())->addWidget(grid, 1);
        return grid;
    };
    const auto addBar = [](QWidget* ATab) {
        auto* bar = new QHBoxLayout;
        static_cast<QVBoxLayout*>(ATab->layout())->addLayout(bar);
        return bar;
    };

    tsRiyosyaMuke = addTab("tsRiyosyaMuke", QStringLiteral("計画書（利用者宛て）"));
    edtKana = new TZXTextEdit(tsRiyosyaMuke);
    edtKana->setObjectName(QStringLiteral("edtKana"));
    edtKana->SetZXCaption(QStringLiteral("ﾌﾘｶﾞﾅ"));
    static_cast<QVBoxLayout*>(tsRiyosyaMuke->layout())->addWidget(edtKana);
    grdRiyosyaList = addGrid(tsRiyosyaMuke, "grdRiyosyaList");
    QHBoxLayout* riyosyaBar = addBar(tsRiyosyaMuke);
    cboDouiDisp = new TZXComboBoxEditA(tsRiyosyaMuke);
    cboDouiDisp->setObjectName(QStringLiteral("cboDouiDisp"));
    cboDouiDisp->SetZXChangingSave(true);
    riyosyaBar->addWidget(cboDouiDisp);
    lblPreview = TabButton(tsRiyosyaMuke, "lblPreview", QStringLiteral("プレビュー"), 0);
    lblPreview->setFlat(true);
    btnExcelOutRiyosya = TabButton(tsRiyosyaMuke, "btnExcelOutRiyosya", QStringLiteral("Excel出力"), 2);
    btnPrintRiyosya = TabButton(tsRiyosyaMuke, "btnPrintRiyosya", QStringLiteral("印刷"), 1);

    tsSyujiiMuke = addTab("tsSyujiiMuke", QStringLiteral("計画書・報告書（主治医宛て）"));
    grdSyujiiList = addGrid(tsSyujiiMuke, "grdSyujiiList");
    btnTackSealPrint = TabButton(tsSyujiiMuke, "btnTackSealPrint", QStringLiteral("タックシール印刷"), 0);
    cboSyuturyokuNaiyo = new TZXComboBoxEditA(tsSyujiiMuke);
    cboSyuturyokuNaiyo->setObjectName(QStringLiteral("cboSyuturyokuNaiyo"));
    cboSyuturyokuNaiyo->SetZXCaption(QStringLiteral("出力内容"));
    cboSyuturyokuNaiyo->SetZXChangingSave(true);
    static_cast<QHBoxLayout*>(tsSyujiiMuke->layout()->itemAt(1)->layout())->addWidget(cboSyuturyokuNaiyo);
    btnExcelOut = TabButton(tsSyujiiMuke, "btnExcelOut", QStringLiteral("Excel出力"), 2);
    btnPrintSyujii = TabButton(tsSyujiiMuke, "btnPrintSyujii", QStringLiteral("印刷"), 1);

    tsHituyo = addTab("tsHituyo", QStringLiteral("情報提供書（市町村・保健所長宛て）"));
    grdJyohoTeikyo = addGrid(tsHituyo, "grdJyohoTeikyo");
    btnExcelOutTeikyo = TabButton(tsHituyo, "btnExcelOutTeikyo", QStringLiteral("Excel出力"), 2);
    btnPrintTeikyo = TabButton(tsHituyo, "btnPrintTeikyo", QStringLiteral("印刷"), 1);

    auto* bottom = static_cast<QHBoxLayout*>(shpFixed3->layout());
    spbClose = new QPushButton(QStringLiteral("閉じる"), shpFixed3);
    spbClose->setObjectName(QStringLiteral("spbClose"));
    bottom->addWidget(spbClose);

    const auto monthTitle = [this](int AMonths) {
        const TZXOpenKey* key = ScreenKey();
        return key == nullptr ? QString()
                              : QStringLiteral("(") +
                                    ZXR().DWarekiMonthString(rtl::incMonth(key->ZXMonthDate()->Date(), AMonths)) +
                                    QStringLiteral(")");
    };
    setUpGrid(*grdSyujiiList, kSyujiiColumns,
              [monthTitle](int ACol) {
                  if (ACol == 4)
                      return QStringLiteral("報告書件数\n") + monthTitle(-1);
                  if (ACol == 5)
                      return QStringLiteral("計画書件数\n") + monthTitle(0);
                  return QString();
              },
              &TfrmZXIkkatuMain::SyujiiCellText);
    setUpGrid(*grdJyohoTeikyo, kTeikyoColumns, {}, &TfrmZXIkkatuMain::TeikyosakiCellText);
    setUpGrid(*grdRiyosyaList, kRiyosyaColumns,
              [](int ACol) { return ACol == 4 ? QStringLiteral("性別") : QString(); },
              &TfrmZXIkkatuMain::RiyosyaCellText);
    grdRiyosyaList->OnZXColSet = [previous = grdRiyosyaList->OnZXColSet](TZXStringDataGrid& AGrid, int ACol,
                                                                          TZXColSet& ASet) {
        previous(AGrid, ACol, ASet);
        if (ACol == 4)
            ASet.ColKind = ckSex;
    };
    grdRiyosyaList->OnZXCellDblClick = [this](int, int, TObject*, bool&) { lblPreviewClick(); };

    for (QPushButton* button : {btnExcelOutRiyosya, btnPrintRiyosya, btnExcelOut, btnPrintSyujii, btnExcelOutTeikyo,
                                btnPrintTeikyo})
        connect(button, &QPushButton::clicked, this, [this, button] { btnPrintClick(button); });
    connect(lblPreview, &QPushButton::clicked, this, [this] { lblPreviewClick(); });
    connect(btnTackSealPrint, &QPushButton::clicked, this, [this] { btnTackSealPrintClick(); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    cboNengetu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboNengetuZXChange(); };
    chkIsSaisinOnly->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { chkIsSaisinOnlyZXChange(); };
    edtKana->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtKanaZXChange(); };
    cboJisseki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        // Takes effect at the next reload.
        ZXR().ZXIniWrite(QStringLiteral("ComponentSet"), kJissekiKey, FJisseki->Text());
    };
    edtBackupDir->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        pSetExcelOutDir(FBackupDir->Text());
        FBackupDir->SetText(fExcelOutDir());
    };
    edtBackupDir->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { edtBackupDirZXLabelClick(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassBefore = [this](QObject*) { cboNengetuZXChange(); };
}

TfrmZXIkkatuMain::~TfrmZXIkkatuMain() = default;

QPushButton* TfrmZXIkkatuMain::TabButton(QWidget* ATab, const char* AName, const QString& ACaption, int ATag)
{
    auto* layout = static_cast<QVBoxLayout*>(ATab->layout());
    if (layout->count() < 2 || layout->itemAt(layout->count() - 1)->layout() == nullptr) {
        auto* bar = new QHBoxLayout;
        bar->addStretch(1);
        layout->addLayout(bar);
    }
    auto* button = new QPushButton(ACaption, ATab);
    button->setObjectName(QString::fromLatin1(AName));
    button->setProperty(kTagProperty, ATag);
    static_cast<QHBoxLayout*>(layout->itemAt(layout->count() - 1)->layout())->addWidget(button);
    return button;
}

TZXOpenKey* TfrmZXIkkatuMain::ScreenKey() const
{
    const auto* target = zx::zx_cast<TZXBasic>(ZXTarget);
    return target != nullptr ? target->ZXOpenKey() : nullptr;
}

QString TfrmZXIkkatuMain::TemplateFolder() const
{
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    // The run's templates lie beside the module's file.
    return context != nullptr ? QFileInfo(context->stModulePath).absolutePath() : QString();
}

bool TfrmZXIkkatuMain::SystemKindSet() const
{
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    return context != nullptr && context->inSystemKind != 0;
}

void TfrmZXIkkatuMain::ZXFormSetInitialize()
{
    TZXOpenKey* key = ScreenKey();
    if (key == nullptr)
        return;
    // A host that names no organisation leaves the user's own: the one last chosen in the
    // nursing screens.
    TZXKikanID& kikan = *key->ZXKikanID();
    if (kikan.IsNull() || kikan.KikanID() <= 0) {
        if (const int kept = nursing::KeptOrganisation(); kept > 0) {
            kikan.SetKikanID(kept);
            kikan.LoadFromDB();
        }
    }
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    const TMasterInfo* master =
        context != nullptr && context->clMasterLoader != nullptr ? context->clMasterLoader->MasterInfo : nullptr;
    if (master != nullptr)
        lblJigyosyo->setText(master->GetJigyosyoName(key->ZXKikanID()->KikanID()));
    cboNengetu->ZXDateLockNoInit = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    FRiyosyaList->CIsSaisinOnly->SetValue(true);
    FSyujiiList->CIsSaisinOnly->Assign(FRiyosyaList->CIsSaisinOnly);
    FIryouKikan->LoadFromDB();
    FJyohoTeikyoList->CIsSaisinOnly->Assign(FRiyosyaList->CIsSaisinOnly);
    cboNengetu->ZXAssign(key->ZXMonthDate());
    for (const auto& [code, name] :
         {std::pair{"3", "当月計画書＋前月報告書"}, std::pair{"1", "当月計画書"}, std::pair{"2", "前月報告書"}})
        cboSyuturyokuNaiyo->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    if (FSyujiiList->CSyuturyokuNaiyo->Text().isEmpty())
        FSyujiiList->CSyuturyokuNaiyo->SetText(QStringLiteral("3"));
    cboSyuturyokuNaiyo->SetCodeValue(FSyujiiList->CSyuturyokuNaiyo);
    grdSyujiiList->LinkList(FSyujiiList->PrintSyujiiList);
    grdJyohoTeikyo->LinkList(FJyohoTeikyoList->PrintTeikyosakiList);
    grdRiyosyaList->LinkList(FRiyosyaList->TaisyoRiyosyaList);
    edtKana->SetZXObject(FRiyosyaList->CRiyosyaKana);
    chkIsSaisinOnly->SetZXObject(FRiyosyaList->CIsSaisinOnly);
    FBackupDir->SetText(fExcelOutDir());
    edtBackupDir->SetZXObject(FBackupDir.get());
    for (const auto& [code, name] : {std::pair{"1", "同意欄を表示しない"}, std::pair{"2", "同意欄を表示する"}})
        cboDouiDisp->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    FDouiDisp->SetText(QStringLiteral("1"));
    cboDouiDisp->SetCodeValue(FDouiDisp.get());
    for (const auto& [code, name] : {std::pair{"", "すべて"}, std::pair{"1", "直近１ヶ月"}, std::pair{"3", "直近３ヶ月"},
                                     std::pair{"6", "直近６ヶ月"}})
        cboJisseki->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    cboJisseki->setVisible(SystemKindSet());
    FJisseki->SetText(ZXR().ZXIniRead(QStringLiteral("ComponentSet"), kJissekiKey, QString()));
    cboJisseki->SetCodeValue(FJisseki.get());
}

void TfrmZXIkkatuMain::cboNengetuZXChange()
{
    const TZXOpenKey* key = ScreenKey();
    if (key == nullptr)
        return;
    const bool limited = SystemKindSet();
    const auto load = [&](auto& AList, TZXMultiGrid& AGrid) {
        if (limited) {
            AList.CJissekiSyokuinID->SetNumber(key->ZXSyokuinID()->Number());
            AList.CJissekiKikanKbn->SetText(FJisseki->Text());
        }
        AList.OpenKeyAssign(key);
        AList.LoadFromDB();
        AGrid.ZXLoadFromClass();
    };
    load(*FRiyosyaList, *grdRiyosyaList);
    load(*FSyujiiList, *grdSyujiiList);
    load(*FJyohoTeikyoList, *grdJyohoTeikyo);
}

void TfrmZXIkkatuMain::chkIsSaisinOnlyZXChange()
{
    FSyujiiList->CIsSaisinOnly->Assign(FRiyosyaList->CIsSaisinOnly);
    FJyohoTeikyoList->CIsSaisinOnly->Assign(FRiyosyaList->CIsSaisinOnly);
    cboNengetuZXChange();
}

void TfrmZXIkkatuMain::edtKanaZXChange()
{
    FRiyosyaList->LoadFromDB();
    grdRiyosyaList->ZXLoadFromClass();
}

void TfrmZXIkkatuMain::edtBackupDirZXLabelClick()
{
    QString folder = FBackupDir->Text();
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))))
        folder.chop(1);
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && OpenFolder)
        OpenFolder(folder);
    else
        ZXR().MWarning(QStringLiteral("Excel出力先のフォルダが見つかりません"));
}

BatchOutputSetting TfrmZXIkkatuMain::Setting(BatchOutputKind AKind) const
{
    BatchOutputSetting setting;
    setting.ScreenKey = ScreenKey();
    setting.TemplateFolder = TemplateFolder();
    setting.OutputFolder = FBackupDir->Text();
    setting.Kind = AKind;
    setting.SyuturyokuNaiyo = FSyujiiList->CSyuturyokuNaiyo->Text();
    setting.Doui = FDouiDisp->Text() == QLatin1String("2");
    setting.PrinterName = ZXModuleRuntime().Printer().ReportPrinterName();
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    setting.Master =
        context != nullptr && context->clMasterLoader != nullptr ? context->clMasterLoader->MasterInfo : nullptr;
    return setting;
}

TZXMultiGrid* TfrmZXIkkatuMain::ActiveGrid(BatchTab& ATab) const
{
    QWidget* page = pgCtrlIkkatu->currentWidget();
    if (page == tsSyujiiMuke) {
        ATab = BatchTab::Syujii;
        return grdSyujiiList;
    }
    if (page == tsRiyosyaMuke) {
        ATab = BatchTab::Riyosya;
        return grdRiyosyaList;
    }
    ATab = BatchTab::JyohoTeikyo;
    return grdJyohoTeikyo;
}

void TfrmZXIkkatuMain::btnPrintClick(QPushButton* AButton)
{
    BatchTab tab = BatchTab::Riyosya;
    TZXMultiGrid* grid = ActiveGrid(tab);
    const std::vector<TObject*>& ticked = grid->GetCheckList(grid->GetCheckCol(-2));
    if (ticked.empty()) {
        ZXR().MInformation(kNoTick);
        return;
    }
    const auto kind = static_cast<BatchOutputKind>(AButton->property(kTagProperty).toInt());
    if (!ZXR().MQuestion(kind == BatchOutputKind::Export ? QStringLiteral("Excel出力しますか？")
                                                         : QStringLiteral("印刷しますか？")))
        return;
    // Each document prints by itself on the module's report printer, without asking.
    const BatchOutputSetting setting = Setting(kind);
    TZLBatchOutput output(setting);
    TZXRunList rows;
    for (TObject* row : ticked)
        if (auto* object = zx::zx_cast<TZXBasic>(row))
            rows << object;
    // The documents below the object of the top bar, walked by the second bar.
    TZXRunList below;
    dlgProgressKeikaku->Title = pgCtrlIkkatu->tabText(pgCtrlIkkatu->currentIndex()) + AButton->text();
    dlgProgressKeikaku->ZXDouble = tab != BatchTab::Riyosya;
    dlgProgressKeikaku->ZXCancelMsg = false;
    dlgProgressKeikaku->OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject* AParent,
                                          TZXObject* AObject, int, const TZXRunList*& AChildList, QLabel*& AMessage,
                                          TZXRunningStatus& AStatus) {
        // A printer that cannot be used has been told once; the run ends there.
        if (output.PrintFailed()) {
            AStatus = rsStop;
            return;
        }
        const auto* object = zx::zx_cast<TZXBasic>(AObject);
        if (object == nullptr)
            return;
        if (AMessage != nullptr)
            AMessage->setText(fProgressLabel(*object));
        const std::vector<const TZXBasic*> documents = pBatchStep(output, zx::zx_cast<TZXBasic>(AParent), *object);
        if (AParent != nullptr)
            return;
        below.clear();
        for (const TZXBasic* document : documents)
            below << const_cast<TZXBasic*>(document);
        AChildList = &below;
    };
    dlgProgressKeikaku->SetRunList(&rows);
    {
        // One print command for the run: without a printer the print dialog is asked once.
        const report::PrintCommand command;
        dlgProgressKeikaku->Execute();
    }
    dlgProgressKeikaku->SetRunList(nullptr);
    dlgProgressKeikaku->OnZXRunning = nullptr;
    pOpenTabFolder(setting, tab, OpenFolder);
}

void TfrmZXIkkatuMain::lblPreviewClick()
{
    const auto* row = zx::zx_cast<TZLTaisyoRiyosya>(grdRiyosyaList->GetZXSelClass());
    if (row == nullptr)
        return;
    BatchOutputSetting setting = Setting(BatchOutputKind::Print);
    TZLBatchOutput output(setting);
    output.ShowRiyosya(*row);
}

void TfrmZXIkkatuMain::btnTackSealPrintClick()
{
    const std::vector<TObject*>& ticked = grdSyujiiList->GetCheckList(grdSyujiiList->GetCheckCol(-2));
    if (ticked.empty()) {
        ZXR().MInformation(kNoTick);
        return;
    }
    TZXTackSealListView labels;
    TZXShowParam param;
    param.ShowMode = 2;
    ZXR().PWaitOn();
    std::vector<const TZLPrintSyujii*> physicians;
    for (TObject* row : ticked)
        if (const auto* physician = zx::zx_cast<TZLPrintSyujii>(row))
            physicians.push_back(physician);
    for (const std::unique_ptr<TZXTackSeal>& made : fMakeTackSealList(physicians, *FIryouKikan))
        zx::zx_cast<TZXTackSeal>(labels.TackSealList->ZXAdd())->Assign(made.get());
    ZXR().PWaitOff();
    param.ParamObjects.push_back(&labels);
    // Every label brings its own honorific: the dialog asks for none.
    param.ParamStrings << QStringLiteral("2");
    ZXModuleRuntime().Application().ShowForm(&TfrmTackSealPrint::staticMetaObject, ZXTarget, &param);
}

QString TfrmZXIkkatuMain::SyujiiCellText(int ACol, const TZXBasic& ARow)
{
    const auto* row = zx::zx_cast<TZLPrintSyujii>(&ARow);
    if (row == nullptr)
        return {};
    switch (ACol) {
    case 1:
        return orNotSet(*row->IryouKikanCD, row->IryouKikanName->Text());
    case 2:
        return orNotSet(*row->SinryoKamokuCD, row->SinryoKamoku->Text());
    case 3:
        return orNotSet(*row->SyujiiCD, fSyujiiName(*row));
    case 4:
        return count(*row->HokokuCnt);
    case 5:
        return count(*row->KeikakuCnt);
    default:
        return {};
    }
}

QString TfrmZXIkkatuMain::TeikyosakiCellText(int ACol, const TZXBasic& ARow)
{
    const auto* row = zx::zx_cast<TZLPrintTeikyosaki>(&ARow);
    if (row == nullptr)
        return {};
    switch (ACol) {
    case 1:
        return codeName(row->JyohoTeikyoSakiKbn->Text(),
                        {{"1", "市町村宛"}, {"2", "保健所長宛"}, {"3", "学校宛"}, {"4", "医療機関宛"}});
    case 2:
        return row->JyohoTeikyoSakiName->Text();
    case 3:
        return count(*row->JyohoTeikyoCnt);
    default:
        return {};
    }
}

QString TfrmZXIkkatuMain::RiyosyaCellText(int ACol, const TZXBasic& ARow)
{
    const auto* row = zx::zx_cast<TZLTaisyoRiyosya>(&ARow);
    if (row == nullptr)
        return {};
    const TZXRiyosyaID& id = *row->ZXOpenKey()->ZXRiyosyaID();
    switch (ACol) {
    case 1:
        return id.GetRiyosyaID(1);
    case 2:
        return id.RiyosyaName();
    case 3:
        return id.RiyosyaKanaName().isEmpty() ? row->RiyosyaKana->Text() : id.RiyosyaKanaName();
    case 4:
        return row->Seibetu->Text() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("2");
    case 5:
        return codeName(row->SyosikiKbn->Text(), {{"1", "介護"}, {"2", "医療"}, {"3", "医療(精神)"}});
    case 6:
        return row->KeikakuSakuseiDate->IsNull() ? QStringLiteral("<作成中>")
                                                 : ZXR().DWarekiShortString(row->KeikakuSakuseiDate->Date());
    case 7:
        return row->KeikakuSakuseisyaName->Text().isEmpty() ? kNotSet : row->KeikakuSakuseisyaName->Text();
    default:
        return {};
    }
}
