#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"

#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"
#include "modules/nursing/nursingrecords/Kiroku2HanyoMaster.h"
#include "modules/nursing/nursingrecords/Kiroku2ValuePicture.h"
#include "modules/nursing/nursingrecords/nursingrecordsD06.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"
#include "modules/nursing/records/ZLSyokuinHomonKiroku.h"

#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/system/movements/ZBIdoInfo.h"
#include "framework/system/movements/ZBIdoInfoView.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QFontMetrics>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <stdexcept>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The group, project and operation type of the programs delivered from outside the package.
constexpr int kOutside = 9999999;
// Their program kind of a receiver and the value naming records II among its values.
constexpr int kReceiverKind = 7;
const QString kKiroku2Receiver = QStringLiteral("8");

// The tasks of the outside project whose program receives records II, in task order. The
// outside project cannot carry its operation type, so the registry is read here by the
// task's program.
QList<int> outsideReceiverTasks()
{
    QList<int> tasks;
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return tasks;
    db::Query& query = *gFuncParam->clQuery1;
    query.close();
    query.setSql(QStringLiteral("select A.運用業務ID, C.プログラム識別詳細 from GROUPWARE.UG運用業務 A, GROUPWARE.UTプログラム C "
                                "where A.運用グループID = :運用グループID and A.運用事業ID = :運用事業ID "
                                "and C.運用種別ID = :運用種別ID and C.プログラムID = A.プログラムID "
                                "and C.プログラム識別 = :プログラム識別 order by A.順番, A.運用業務ID"));
    query.parameter(QStringLiteral("運用グループID")).setInteger(kOutside);
    query.parameter(QStringLiteral("運用事業ID")).setInteger(kOutside);
    query.parameter(QStringLiteral("運用種別ID")).setInteger(kOutside);
    query.parameter(QStringLiteral("プログラム識別")).setInteger(kReceiverKind);
    if (!zx::DBOpenSQL(query))
        return tasks;
    for (; !query.eof(); query.next()) {
        TStringList values;
        values.SetCommaText(query.field(QStringLiteral("プログラム識別詳細")).asText());
        if (values.Strings().contains(kKiroku2Receiver))
            tasks << static_cast<int>(query.field(QStringLiteral("運用業務ID")).asInteger());
    }
    query.close();
    return tasks;
}


constexpr int kMemoLimit = 4000;
// Environment kinds.
constexpr int kKindBiko1 = 40;
constexpr int kKindNextHomon = 60;
constexpr int kKindKanjyaJyotai = 70;
constexpr int kKindJissiKangoNaiyo = 80;
// The visitor selectors' tops without and with the qualification fields.
constexpr int kSelectorTopOld = 31;
constexpr int kSelectorTopNew = 15;
constexpr int kHistoryRowHeight = 45;
constexpr int kHistoryTitleHeight = 24;

template <class E>
E* edit(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* e = new E(AParent);
    e->setObjectName(QString::fromLatin1(AName));
    e->SetZXCaption(ACaption);
    return e;
}

TZXMemoEdit* memo(QWidget* AParent, const QString& AName, const QString& ACaption)
{
    auto* e = new TZXMemoEdit(AParent);
    e->setObjectName(AName);
    e->SetZXCaption(ACaption);
    e->SetZXMaxLength(kMemoLimit);
    e->ZXTKey = QStringLiteral("ZV_KIROKU2_BIKO");
    return e;
}

QWidget* page(QTabWidget* ATabs, const QString& AName, const QString& ACaption)
{
    auto* widget = new QWidget(ATabs);
    widget->setObjectName(AName);
    ATabs->addTab(widget, ACaption);
    return widget;
}

QPushButton* button(QWidget* AParent, const char* AName, const QString& AText)
{
    auto* b = new QPushButton(AText, AParent);
    b->setObjectName(QString::fromLatin1(AName));
    return b;
}

QString dateText(const TZXDate& ADate)
{
    return ADate.FormatString(QStringLiteral("yyyy/mm/dd"));
}

} // namespace

TfrmKangoKiroku2::TfrmKangoKiroku2(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FSanteiKomokuM(std::make_unique<TZXSanteiKomokuM>())
    , FNaiyoKbnM(std::make_unique<TCarecalcNaiyoKbnM>())
    , FResources(std::make_unique<TZXResourceCtrl>())
{
    setObjectName(QStringLiteral("frmKangoKiroku2"));
    setWindowTitle(QStringLiteral("訪問看護記録書Ⅱ"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    resize(1180, 780);
    // The panel's buttons run the base form's handlers, which name the save after its caption.
    btnSave->setText(QStringLiteral("登録"));
    btnSave->hide();
    btnClose->hide();
    btnPreview->hide();

    BuildHeader(*shpFixed1);
    // Wider than a small screen: the work area scrolls.
    auto* work = new QHBoxLayout(ScrollingWorkArea());
    work->setContentsMargins(8, 8, 8, 8);
    auto* left = new QWidget(shpFixed2);
    left->setObjectName(QStringLiteral("pnlRireki"));
    left->setFixedWidth(340);
    work->addWidget(left);
    BuildHistory(*left);
    auto* right = new QWidget(shpFixed2);
    work->addWidget(right, 1);
    BuildPages(*right);
    BuildBottom(*shpFixed3);
    SetupHistoryList();

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveMsg = [this](QObject*, bool& AShow, bool& ACancel) { ZXFormSetSaveMsg(AShow, ACancel); };
    ZXFormSet->OnSaveDBBefore = [this](QObject*) { ZXFormSetSaveDBBefore(); };
    ZXFormSet->OnSaveDBAfter = [this](QObject*) { ZXFormSetSaveDBAfter(); };
    ZXFormSet->OnPreview = [this](QObject*) { ZXFormSetPreview(); };
    ZXFormSet->OnPrintPreviewBefore = [this](TZXPrinter*, TZXObject*& ATarget) {
        if (TZLKangoKiroku2* record = Selected())
            ATarget = record;
    };
}

TfrmKangoKiroku2::~TfrmKangoKiroku2() = default;

// ------------------------------------------------------------------ building

void TfrmKangoKiroku2::BuildHeader(QWidget& AParent)
{
    auto* row = new QHBoxLayout(&AParent);
    row->setContentsMargins(11, 4, 11, 4);
    slRiyosya = edit<TZXTextEdit>(&AParent, "slRiyosya", QStringLiteral("利用者"));
    slRiyosya->SetZXEnabled(false);
    row->addWidget(slRiyosya);
    rgServiceStatus = edit<TZXRadioGroupEditA>(&AParent, "rgServiceStatus", QString());
    rgServiceStatus->SetZXColumns(4);
    rgServiceStatus->setMinimumWidth(330);
    rgServiceStatus->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rgServiceStatusZXChange(true); };
    rgServiceStatus->GetRadioGroup()->setFlat(true);
    rgServiceStatus->GetRadioGroup()->setContentsMargins(0, 0, 0, 0);
    if (QLayout* inner = rgServiceStatus->GetRadioGroup()->layout())
        inner->setContentsMargins(4, 0, 4, 0);
    row->addWidget(rgServiceStatus);
    cboRegistStateEdit = new TZXRegistStateEdit(&AParent);
    cboRegistStateEdit->setObjectName(QStringLiteral("cboRegistStateEdit"));
    row->addWidget(cboRegistStateEdit);
    btnCopy = button(&AParent, "btnCopy", QStringLiteral("記録内容を複写"));
    row->addWidget(btnCopy);
    connect(btnCopy, &QPushButton::clicked, this, [this] { btnCopyClick(); });
    SpeedButton1 = button(&AParent, "SpeedButton1", QStringLiteral("ケア記録へ"));
    row->addWidget(SpeedButton1);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { btnCareKirokuClick(); });
    spbSeikyuInfo = button(&AParent, "spbSeikyuInfo", QStringLiteral("請求情報"));
    row->addWidget(spbSeikyuInfo);
    connect(spbSeikyuInfo, &QPushButton::clicked, this, [this] { spbSeikyuInfoClick(); });
    row->addStretch(1);
}

void TfrmKangoKiroku2::BuildHistory(QWidget& AParent)
{
    auto* column = new QVBoxLayout(&AParent);
    column->setContentsMargins(0, 0, 0, 0);
    cboRegistDateKbn = edit<TZXComboBoxEditA>(&AParent, "cboRegistDateKbn", QStringLiteral("抽出範囲"));
    column->addWidget(cboRegistDateKbn);
    sdgRirekiList = new TZXMultiGrid(&AParent);
    sdgRirekiList->setObjectName(QStringLiteral("sdgRirekiList"));
    column->addWidget(sdgRirekiList, 1);
}

void TfrmKangoKiroku2::BuildPages(QWidget& AParent)
{
    auto* column = new QVBoxLayout(&AParent);
    column->setContentsMargins(0, 0, 0, 0);
    pgcKiroku = new QTabWidget(&AParent);
    pgcKiroku->setObjectName(QStringLiteral("pgcKiroku"));
    column->addWidget(pgcKiroku);
    tabKihon = page(pgcKiroku, QStringLiteral("tabKihon"), QStringLiteral("基本"));
    BuildKihon();
    BuildNewLayoutPages();
    BuildOldLayoutPages();
}

void TfrmKangoKiroku2::BuildKihon()
{
    auto* column = new QVBoxLayout(tabKihon);
    grpSyujii = new QGroupBox(QStringLiteral("主治医情報"), tabKihon);
    grpSyujii->setObjectName(QStringLiteral("grpSyujii"));
    auto* syujii = new QHBoxLayout(grpSyujii);
    btnTorikomi = button(grpSyujii, "btnTorikomi", QStringLiteral("指示書（異動情報）から取込み"));
    syujii->addWidget(btnTorikomi);
    cboIryoKikanID = edit<TZXComboBoxEdit>(grpSyujii, "cboIryoKikanID", QStringLiteral("医療機関"));
    cboIryoKikanID->ZXIsUnSelect = true;
    cboIryoKikanID->SetZXChangingSave(true);
    syujii->addWidget(cboIryoKikanID, 1);
    cboSyujiiID = edit<TZXComboBoxEdit>(grpSyujii, "cboSyujiiID", QStringLiteral("主治医"));
    cboSyujiiID->ZXIsUnSelect = true;
    syujii->addWidget(cboSyujiiID, 1);
    column->addWidget(grpSyujii);
    connect(btnTorikomi, &QPushButton::clicked, this, [this] { btnTorikomiClick(true); });
    cboIryoKikanID->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            AName = kikan->IryouKikanName->Text();
    };
    cboIryoKikanID->OnZXLoadFromClass = [](TObject* AEntry, const QString& ACode, bool& AEqual) {
        const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry);
        AEqual = kikan != nullptr && !ACode.isEmpty() && kikan->IryouKikanCD->GetNumberText() == ACode;
    };
    cboIryoKikanID->OnZXSaveToClass = [](TObject* AEntry, QString& ACode) {
        if (const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            ACode = kikan->IryouKikanCD->GetNumberText();
    };
    cboIryoKikanID->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboIryoKikanIDZXChange(); };
    cboIryoKikanID->SetZXLabelClick(true);
    cboIryoKikanID->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cboIryoKikanIDZXLabelClick(); };
    cboSyujiiID->OnZXItemSet = [this](TObject* AEntry, QString& AName) { AName = cboSyujiiIDItemText(AEntry); };
    cboSyujiiID->OnZXLoadFromClass = [this](TObject* AEntry, const QString&, bool& AEqual) {
        const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
        const TZLKangoKiroku2* record = Selected();
        AEqual = doctor != nullptr && record != nullptr && !record->SyujiiID->IsNull() &&
                 doctor->SinryoKamokuCD->GetNumberText() == record->SinryoKamokuID->GetNumberText() &&
                 doctor->SyujiiCD->GetNumberText() == record->SyujiiID->GetNumberText();
    };
    // The physician is stored as its department and its code together.
    cboSyujiiID->OnZXSaveToClass = [this](TObject* AEntry, QString& ACode) {
        const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
        TZLKangoKiroku2* record = Selected();
        if (doctor == nullptr || record == nullptr)
            return;
        record->SinryoKamokuID->Assign(doctor->SinryoKamokuCD);
        ACode = doctor->SyujiiCD->GetNumberText();
    };

    auto* visitors = new QWidget(tabKihon);
    visitors->setObjectName(QStringLiteral("pnlHomonsya"));
    visitors->setMinimumHeight(70);
    column->addWidget(visitors);
    selMainHomonsyaID = edit<TZXNumberEdit>(visitors, "selMainHomonsyaID", QStringLiteral("主訪問者"));
    selSubHomonsyaID = edit<TZXNumberEdit>(visitors, "selSubHomonsyaID", QStringLiteral("従訪問者"));
    cboHokokuSakuseisyaSikakuID = edit<TZXNumberEdit>(visitors, "cboHokokuSakuseisyaSikakuID", QStringLiteral("資格"));
    cboHokokuSakuseisyaSikakuID2 = edit<TZXNumberEdit>(visitors, "cboHokokuSakuseisyaSikakuID2", QStringLiteral("資格"));
    selMainHomonsyaID->setGeometry(8, kSelectorTopOld, 260, 24);
    selSubHomonsyaID->setGeometry(290, kSelectorTopOld, 260, 24);
    cboHokokuSakuseisyaSikakuID->setGeometry(8, 42, 260, 24);
    cboHokokuSakuseisyaSikakuID2->setGeometry(290, 42, 260, 24);

    pgcKihon = new QTabWidget(tabKihon);
    pgcKihon->setObjectName(QStringLiteral("pgcKihon"));
    column->addWidget(pgcKihon, 1);
    tabJisseki = page(pgcKihon, QStringLiteral("tabJisseki"), QStringLiteral("実績情報"));
    tabSeikyu = page(pgcKihon, QStringLiteral("tabSeikyu"), QStringLiteral("請求に関する情報"));

    auto* jisseki = new QVBoxLayout(tabJisseki);
    dtpHomonDate = edit<TZXDateEdit>(tabJisseki, "dtpHomonDate", QStringLiteral("訪問日"));
    jisseki->addWidget(dtpHomonDate);
    auto* range = new QHBoxLayout;
    dtpHomonTimeRange = edit<TZXTimeRangeEdit>(tabJisseki, "dtpHomonTimeRange", QStringLiteral("訪問時間"));
    range->addWidget(dtpHomonTimeRange);
    lblHomonTimeRange = new QLabel(tabJisseki);
    lblHomonTimeRange->setObjectName(QStringLiteral("lblHomonTimeRange"));
    range->addWidget(lblHomonTimeRange);
    range->addStretch(1);
    jisseki->addLayout(range);
    dtpIdoTime = edit<TZXTimeEdit>(tabJisseki, "dtpIdoTime", QStringLiteral("移動時間"));
    jisseki->addWidget(dtpIdoTime);
    rgHomonsaki = edit<TZXRadioGroupEditA>(tabJisseki, "rgHomonsaki", QStringLiteral("訪問先"));
    jisseki->addWidget(rgHomonsaki);
    dtpGaf = edit<TZXNumberEdit>(tabJisseki, "dtpGaf", QStringLiteral("GAF"));
    jisseki->addWidget(dtpGaf);
    grpNextHomon = new QGroupBox(QStringLiteral("次回訪問日時"), tabJisseki);
    grpNextHomon->setObjectName(QStringLiteral("grpNextHomon"));
    auto* next = new QHBoxLayout(grpNextHomon);
    btnNextHomonTorikomi = button(grpNextHomon, "btnNextHomonTorikomi", QStringLiteral("訪問記録(記録書Ⅱ)から取込"));
    next->addWidget(btnNextHomonTorikomi);
    connect(btnNextHomonTorikomi, &QPushButton::clicked, this, [this] { btnNextHomonTorikomiClick(); });
    dtpNextHomonDate = edit<TZXDateEdit>(grpNextHomon, "dtpNextHomonDate", QStringLiteral("訪問日"));
    next->addWidget(dtpNextHomonDate);
    dtpNextHomonTimeRange = edit<TZXTimeRangeEdit>(grpNextHomon, "dtpNextHomonTimeRange", QStringLiteral("訪問時間"));
    next->addWidget(dtpNextHomonTimeRange);
    lblNextHomonTimeRange = new QLabel(grpNextHomon);
    lblNextHomonTimeRange->setObjectName(QStringLiteral("lblNextHomonTimeRange"));
    next->addWidget(lblNextHomonTimeRange);
    btnNextHomonTimeRangeClear = button(grpNextHomon, "btnNextHomonTimeRangeClear", QStringLiteral("クリア"));
    next->addWidget(btnNextHomonTimeRangeClear);
    connect(btnNextHomonTimeRangeClear, &QPushButton::clicked, this, [this] { btnNextHomonTimeRangeClearClick(); });
    jisseki->addWidget(grpNextHomon);
    jisseki->addStretch(1);

    auto* seikyu = new QVBoxLayout(tabSeikyu);
    cobServiceKikan = edit<TZXComboBoxEdit>(tabSeikyu, "cobServiceKikan", QStringLiteral("サービス事業"));
    cobServiceKikan->ZXAutoSet = true;
    seikyu->addWidget(cobServiceKikan);
    cboKaigoNaiyoKbn = edit<TZXComboBoxEdit>(tabSeikyu, "cboKaigoNaiyoKbn", QStringLiteral("介護内容区分"));
    cboKaigoNaiyoKbn->ZXIsUnSelect = true;
    seikyu->addWidget(cboKaigoNaiyoKbn);
    auto* planned = new QHBoxLayout;
    dtpHomonTimeRangeY = edit<TZXTimeRangeEdit>(tabSeikyu, "dtpHomonTimeRangeY", QStringLiteral("訪問時間(予定)"));
    planned->addWidget(dtpHomonTimeRangeY);
    lblHomonTimeRangeY = new QLabel(tabSeikyu);
    lblHomonTimeRangeY->setObjectName(QStringLiteral("lblHomonTimeRangeY"));
    planned->addWidget(lblHomonTimeRangeY);
    planned->addStretch(1);
    seikyu->addLayout(planned);
    cboKihonSanteiKbn = edit<TZXComboBoxEditA>(tabSeikyu, "cboKihonSanteiKbn", QStringLiteral("算定区分"));
    seikyu->addWidget(cboKihonSanteiKbn);
    clbSanteiKomokuList = edit<TZXClbEdit>(tabSeikyu, "clbSanteiKomokuList", QStringLiteral("加減算項目"));
    seikyu->addWidget(clbSanteiKomokuList, 1);

    dtpHomonDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpHomonDateZXChange(); };
    cobServiceKikan->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        cobServiceKikan->ZXSaveToClass();
        cobServiceKikanZXChange(true);
    };
    cboKaigoNaiyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        cboKaigoNaiyoKbn->ZXSaveToClass();
        cboKaigoNaiyoKbnZXChange(true);
    };
    selMainHomonsyaID->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selMainHomonsyaIDZXChange(true); };
    clbSanteiKomokuList->ZXAssign(FSanteiKomokuM->CodeList(), &FSanteiCodes);
    clbSanteiKomokuList->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry))
            AName = item->Name()->Text();
    };
    clbSanteiKomokuList->OnZXSetVisible = [this](TObject* AEntry, bool& AVisible) {
        const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry);
        const TZLKangoKiroku2* record = Selected();
        AVisible = item != nullptr && record != nullptr &&
                   fIsSanteiKomokuOffered(
                       *item, record->KaigoNaiyoKbn->IsNull() ? QString() : record->KaigoNaiyoKbn->GetNumberText(),
                       QString::number(record->KikanID->JigyosyoCD()));
    };
    clbSanteiKomokuList->OnZXSetDuplicateKeyEvent = [](TZXClbEdit*, TObject* AEntry, QString& AKey) {
        const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry);
        AKey = item != nullptr && !item->JyufukuCheck()->IsNull() ? item->JyufukuCheck()->Text() : QString();
    };
    clbSanteiKomokuList->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        TZLKangoKiroku2* record = Selected();
        if (record == nullptr)
            return;
        clbSanteiKomokuList->ZXSaveToClass();
        record->SanteiKomokuList->SetStrings(FSanteiCodes);
    };
    selSubHomonsyaID->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selSubHomonsyaIDZXChange(true); };
    dtpHomonTimeRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        dtpHomonTimeRange->ZXSaveToClass();
        ShowRangeMinutes(*dtpHomonTimeRange, *lblHomonTimeRange);
    };
    dtpHomonTimeRangeY->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        dtpHomonTimeRangeY->ZXSaveToClass();
        ShowRangeMinutes(*dtpHomonTimeRangeY, *lblHomonTimeRangeY);
    };
    dtpNextHomonTimeRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        dtpNextHomonTimeRange->ZXSaveToClass();
        ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    };
}

void TfrmKangoKiroku2::BuildNewLayoutPages()
{
    tabBaital = page(pgcKiroku, QStringLiteral("tabBaital"), QStringLiteral("バイタルサイン等"));
    auto* baital = new QVBoxLayout(tabBaital);
    sdgKanjyaJyotai_P1 = edit<TZXMultiGrid>(tabBaital, "sdgKanjyaJyotai_P1", QStringLiteral("バイタルサイン"));
    baital->addWidget(sdgKanjyaJyotai_P1, 1);
    lblFaceHandan = new QLabel(QStringLiteral("フェイス判断"), tabBaital);
    lblFaceHandan->setObjectName(QStringLiteral("lblFaceHandan"));
    baital->addWidget(lblFaceHandan);
    auto* faces = new QHBoxLayout;
    static const char* const marks[] = {"①", "②", "③", "④", "⑤"};
    for (int index = 0; index < 5; ++index) {
        cboFaceHandan[index] = new TZXComboBoxEditA(tabBaital);
        cboFaceHandan[index]->setObjectName(QStringLiteral("cboFaceHandan%1").arg(index + 1));
        cboFaceHandan[index]->SetZXCaption(QString::fromUtf8(marks[index]));
        faces->addWidget(cboFaceHandan[index]);
    }
    baital->addLayout(faces);

    tabJissiKangoNaiyo =
        page(pgcKiroku, QStringLiteral("tabJissiKangoNaiyo"), QStringLiteral("実施した看護・リハビリテーションの内容"));
    auto* naiyo = new QVBoxLayout(tabJissiKangoNaiyo);
    auto* lists = new QHBoxLayout;
    sdgJissiKangoNaiyo_P1 = edit<TZXMultiGrid>(tabJissiKangoNaiyo, "sdgJissiKangoNaiyo_P1", QString());
    lists->addWidget(sdgJissiKangoNaiyo_P1, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch(1);
    btnAddJissiNaiyo = button(tabJissiKangoNaiyo, "btnAddJissiNaiyo", QStringLiteral("←"));
    btnDelJissiNaiyo = button(tabJissiKangoNaiyo, "btnDelJissiNaiyo", QStringLiteral("→"));
    arrows->addWidget(btnAddJissiNaiyo);
    arrows->addWidget(btnDelJissiNaiyo);
    arrows->addStretch(1);
    lists->addLayout(arrows);
    auto* choices = new QVBoxLayout;
    edtJissiNaiyo = new QLineEdit(tabJissiKangoNaiyo);
    edtJissiNaiyo->setObjectName(QStringLiteral("edtJissiNaiyo"));
    edtJissiNaiyo->setPlaceholderText(QStringLiteral("あいまい検索"));
    choices->addWidget(edtJissiNaiyo);
    sdgSelJissiKangoNaiyo_P1 = new QListWidget(tabJissiKangoNaiyo);
    sdgSelJissiKangoNaiyo_P1->setObjectName(QStringLiteral("sdgSelJissiKangoNaiyo_P1"));
    choices->addWidget(sdgSelJissiKangoNaiyo_P1, 1);
    auto* masters = new QHBoxLayout;
    btnAdd = button(tabJissiKangoNaiyo, "btnAdd", QStringLiteral("新規追加"));
    btnHanyoMaster = button(tabJissiKangoNaiyo, "btnHanyoMaster", QStringLiteral("マスタ管理"));
    masters->addWidget(btnAdd);
    masters->addWidget(btnHanyoMaster);
    choices->addLayout(masters);
    lists->addLayout(choices, 1);
    naiyo->addLayout(lists, 1);
    connect(btnAddJissiNaiyo, &QPushButton::clicked, this, [this] { btnAddJissiNaiyoClick(); });
    connect(btnDelJissiNaiyo, &QPushButton::clicked, this, [this] { btnDelJissiNaiyoClick(); });
    connect(edtJissiNaiyo, &QLineEdit::textChanged, this, [this] { ReloadJissiNaiyoChoices(); });
    connect(sdgSelJissiKangoNaiyo_P1, &QListWidget::itemDoubleClicked, this, [this] { btnAddJissiNaiyoClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnHanyoMaster, &QPushButton::clicked, this, [this] { btnHanyoMasterClick(); });

    tabSoap = page(pgcKiroku, QStringLiteral("tabSoap"), QStringLiteral("SOAP／備考"));
    auto* soap = new QVBoxLayout(tabSoap);
    edtBiko1_P1 = memo(tabSoap, QStringLiteral("edtBiko1_P1"), QStringLiteral("SOAP"));
    soap->addWidget(edtBiko1_P1, 2);
    edtBiko2_P1 = memo(tabSoap, QStringLiteral("edtBiko2_P1"), QStringLiteral("備考"));
    soap->addWidget(edtBiko2_P1, 1);
    dtpGafHanteiAtai = edit<TZXNumberEdit>(tabSoap, "dtpGafHanteiAtai", QStringLiteral("GAF"));
    soap->addWidget(dtpGafHanteiAtai);
}

void TfrmKangoKiroku2::BuildOldLayoutPages()
{
    tabKanjyaJyotai = page(pgcKiroku, QStringLiteral("tabKanjyaJyotai"), QStringLiteral("患者の状態"));
    auto* jyotai = new QVBoxLayout(tabKanjyaJyotai);
    sdgKanjyaJyotai = edit<TZXMultiGrid>(tabKanjyaJyotai, "sdgKanjyaJyotai", QStringLiteral("ケア記録"));
    jyotai->addWidget(sdgKanjyaJyotai);
    tabJissiNaiyo = page(pgcKiroku, QStringLiteral("tabJissiNaiyo"), QStringLiteral("実施内容"));
    auto* naiyo = new QVBoxLayout(tabJissiNaiyo);
    sdgJissiKangoNaiyo = edit<TZXMultiGrid>(tabJissiNaiyo, "sdgJissiKangoNaiyo", QStringLiteral("ケア記録"));
    naiyo->addWidget(sdgJissiKangoNaiyo);
    for (int index = 0; index < 5; ++index) {
        const QString caption = QStringLiteral("入力項目%1").arg(index + 1);
        tabBiko[index] = page(pgcKiroku, QStringLiteral("tabBiko%1").arg(index + 1), caption);
        auto* layout = new QVBoxLayout(tabBiko[index]);
        edtBiko[index] = memo(tabBiko[index], QStringLiteral("edtBiko%1").arg(index + 1), QString());
        layout->addWidget(edtBiko[index]);
    }
}

void TfrmKangoKiroku2::BuildBottom(QWidget& AParent)
{
    // The base form's strip already lays out its preview button.
    auto* row = qobject_cast<QHBoxLayout*>(AParent.layout());
    if (row == nullptr)
        row = new QHBoxLayout(&AParent);
    spbExcelPreview = button(&AParent, "spbExcelPreview", QStringLiteral("プレビュー"));
    spbPreview = button(&AParent, "spbPreview", QStringLiteral("プレビュー"));
    spbSave = button(&AParent, "spbSave", QStringLiteral("登録"));
    spbClose = button(&AParent, "spbClose", QStringLiteral("閉じる"));
    for (QPushButton* b : {spbExcelPreview, spbPreview, spbSave, spbClose})
        row->addWidget(b);
    connect(spbPreview, &QPushButton::clicked, this, [this] { ZXPreview(); });
    connect(spbExcelPreview, &QPushButton::clicked, this, [this] { spbExcelPreviewClick(); });
    connect(spbSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(spbClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void TfrmKangoKiroku2::SetupHistoryList()
{
    sdgRirekiList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbCopy, mbDel});
    sdgRirekiList->SetZXColCount(5);
    sdgRirekiList->ZXGridTypes = TZXGridTypes(gtDBLoad) | gtDBDelete | gtDeleteCheck | gtDBSaveRow;
    sdgRirekiList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        switch (ACol) {
        case 0:
            ASet.Width = 0;
            ASet.ColKind = ckNo;
            break;
        case 1:
            ASet.Title = QStringLiteral("訪問日時");
            ASet.Width = 0;
            break;
        case 2:
            ASet.Title = QStringLiteral("実施\r\n状況");
            ASet.Width = 0;
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
            break;
        case 3:
            ASet.Title = QStringLiteral("訪問内容");
            // Wide enough for the range drawn from x 102 in this system's font.
            ASet.Width = 185;
            ASet.ColKind = ckCustom;
            break;
        default:
            ASet.Width = 25;
            ASet.ColKind = ckSelMark;
            break;
        }
    };
    sdgRirekiList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject))
            AText = sdgRirekiListCellText(ACol, *record);
    };
    sdgRirekiList->OnZXAfterDraw = [](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol, int,
                                      const QRect& ARect, TObject* AObject) {
        const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject);
        if (ACol != 3 || record == nullptr)
            return;
        ACanvas.save();
        ACanvas.fillRect(ARect.adjusted(1, 1, -1, -1), Qt::white);
        QFont font = ACanvas.font();
        const auto draw = [&](int AX, int AY, int ASize, const QString& AText, const QColor& AColor) {
            // Pixel sizes keep the texts within their fixed places whatever the screen.
            font.setPixelSize(ASize + 2);
            ACanvas.setFont(font);
            ACanvas.setPen(AColor);
            ACanvas.drawText(QPoint(ARect.left() + AX, ARect.top() + AY + ACanvas.fontMetrics().ascent()), AText);
        };
        const QString status = record->ServiceStatus->Text();
        const bool planned = status == TZLKangoKiroku2::StatusYotei || status == TZLKangoKiroku2::StatusCancel;
        draw(2, 4, 12, record->HomonDate->WarekiShortString(), Qt::black);
        draw(75, 6, 10, record->HomonDate->FormatString(QStringLiteral("(aaa)")), Qt::black);
        draw(102, 7, 9, (planned ? record->HomonTimeRangeY : record->HomonTimeRange)->GetShortText(), Qt::black);
        int colorKind = 0;
        const QString mark = kiroku2entry::HistoryStatusMark(status, colorKind);
        draw(2, 28, 9, mark, colorKind == 1 ? QColor(Qt::blue) : colorKind == 2 ? QColor(Qt::red) : QColor(Qt::black));
        draw(36, 28, 9, record->MainHomonsyaID->SyokuinName(), Qt::black);
        const QString approval = record->V_SyoninKbn->Text();
        if (approval == QStringLiteral("3") || approval == QStringLiteral("2"))
            draw(127, 22, 9, approval == QStringLiteral("3") ? QStringLiteral("承認") : QStringLiteral("申請"),
                 approval == QStringLiteral("3") ? QColor(Qt::darkGreen) : QColor(Qt::darkYellow));
        ACanvas.restore();
    };
    sdgRirekiList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                               TZXShowParam&, bool& ACancel) {
        sdgRirekiListZXBtnClickBefore(AButton, AObject, ACancel);
    };
    sdgRirekiList->OnZXSetInitialSelClass = [this](TObject*& AObject) { sdgRirekiListZXSetInitialSelClass(AObject); };
    sdgRirekiList->OnZXSelectAssign = [this](TZXMultiGrid&, int, TObject* AObject) {
        if (auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject))
            sdgRirekiListZXSelectAssign(*record);
    };
    sdgRirekiList->OnZXSelectAssignLoadClassBefore = [this](TZXMultiGrid&, int, TObject* AObject) {
        if (auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject))
            sdgRirekiListZXSelectAssignLoadClassBefore(*record);
    };
    sdgRirekiList->OnZXSelectAssignLoadClassAfter = [this](TZXMultiGrid&, int, TObject*) {
        sdgRirekiListZXSelectAssignLoadClassAfter();
    };
    sdgRirekiList->OnLoadClassAfter = [](TZXMultiGrid& ASender) {
        for (int row = 1; row <= ASender.RowObjectCount(); ++row)
            ASender.Grid().SetRowHeights(row, kHistoryRowHeight);
        ASender.Grid().SetRowHeights(0, kHistoryTitleHeight);
    };

    // Every edit of the record shows the history list's selected record.
    for (TZXCustomEdit* owned : findChildren<TZXCustomEdit*>()) {
        // The item list keeps its own codes, written into the record at every change.
        if (owned == sdgRirekiList || owned == slRiyosya || owned == cboRegistDateKbn || owned == clbSanteiKomokuList ||
            owned->OwnerEdit() != nullptr)
            continue;
        owned->SetZXControlOwner(sdgRirekiList);
    }
    // The value grids: classification, item, value and special note, the new layout's
    // vital signs with item and value only; the new layout's care given numbers its rows.
    const struct {
        TZXMultiGrid* grid;
        std::array<int, 4> widths;
    } valueGrids[] = {{sdgKanjyaJyotai, {120, 150, 290, 180}},
                      {sdgJissiKangoNaiyo, {120, 150, 290, 180}},
                      {sdgKanjyaJyotai_P1, {0, 110, 180, 0}}};
    for (const auto& g : valueGrids) {
        g.grid->SetZXColCount(4);
        g.grid->OnZXColSet = [widths = g.widths](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
            static const char* const titles[] = {"記録分類", "記録項目", "記録値", "特記事項"};
            ASet.Title = QString::fromUtf8(titles[ACol]);
            ASet.Width = widths[ACol];
        };
    }
    sdgJissiKangoNaiyo_P1->SetZXColCount(3);
    sdgJissiKangoNaiyo_P1->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol == 0) {
            ASet.Width = 40;
            ASet.ColKind = ckNo;
        } else if (ACol == 1) {
            ASet.Width = 0;
        } else {
            ASet.Title = QStringLiteral("実施内容");
            ASet.Width = 300;
        }
    };
    for (TZXMultiGrid* values : {sdgKanjyaJyotai_P1, sdgJissiKangoNaiyo_P1, sdgKanjyaJyotai, sdgJissiKangoNaiyo}) {
        // A chosen entry's picture with its name beside it; the patient state's rows grow
        // to hold it.
        const bool patientState = values == sdgKanjyaJyotai_P1 || values == sdgKanjyaJyotai;
        values->OnZXCellSet = [this, patientState, values](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                   bool&) {
            const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(AObject);
            if (value == nullptr)
                return;
            QString pictured;
            if (ACol == 0 && values != sdgJissiKangoNaiyo_P1)
                AText = ValueBunruiName(*value);
            else if (ACol == 1)
                AText = ValueItemName(*value, patientState);
            else if (ACol == 2)
                AText = ValuePicture(*value, pictured).isNull() ? ValueDisplayText(*value) : QString();
            else if (ACol == 3)
                AText = value->Tokki->Text();
        };
        values->OnZXAfterDraw = [this, patientState](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                     int ACol, int ARow, const QRect& ARect, TObject* AObject) {
            const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(AObject);
            QString text;
            const QImage picture = ACol == 2 && value != nullptr ? ValuePicture(*value, text) : QImage();
            if (picture.isNull())
                return;
            ACanvas.drawImage(ARect.left() + 3, ARect.top() + 3, picture);
            const QRect textRect(ARect.left() + picture.width() + 8, ARect.top() + 5,
                                 std::max(0, ARect.width() - picture.width() - 10), ARect.height() - 5);
            ACanvas.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            if (!patientState)
                return;
            const int textHeight =
                ACanvas.fontMetrics().boundingRect(textRect, Qt::TextWordWrap, text).height();
            const int height = kiroku2entry::GrownRowHeight(AGrid.RowHeights(ARow), textHeight, picture.height());
            if (height != AGrid.RowHeights(ARow))
                AGrid.SetRowHeights(ARow, height);
        };
    }
    const struct {
        TZXMultiGrid* grid;
        bool patientState;
        bool oldLayout;
    } dialogs[] = {{sdgKanjyaJyotai, true, true}, {sdgJissiKangoNaiyo, false, true}, {sdgKanjyaJyotai_P1, true, false}};
    for (const auto& d : dialogs)
        d.grid->OnZXBtnClickBefore = [this, d](TZXMultiGrid&, TZXMultiButton AButton, TObject*, TZXShowParam& AParam,
                                               bool&) {
            if (AButton != mbDel)
                PrepareValueDialog(d.patientState, d.oldLayout, AParam);
        };
}

void TfrmKangoKiroku2::PrepareValueDialog(bool APatientState, bool AOldLayoutGrid, TZXShowParam& AParam) const
{
    const TZBRiyosyaDataSakusei* entry = APatientState ? FKanjyaJyotaiEntry : FJissiKangoNaiyoEntry;
    AParam.ParamObjects.clear();
    if (entry != nullptr)
        AParam.ParamObjects.push_back(APatientState ? entry->KanjyaJyotaiList : entry->JissiKangoNaiyoList);
    else
        AParam.ParamObjects.push_back(nullptr);
    AParam.ParamObjects.push_back(FCareKirokuM.get());
    AParam.ParamStrings.clear();
    if (AOldLayoutGrid)
        AParam.ParamStrings << QString();
    AParam.ParamStrings << (FNewLayout ? QStringLiteral("2") : QStringLiteral("1"));
}

QImage TfrmKangoKiroku2::ValuePicture(const TZVRiyosyaCareKiroku& AValue, QString& AText) const
{
    const TZBCKKomoku* item = ValueItem(AValue);
    if (item == nullptr)
        return QImage();
    return fKiroku2ValuePicture(item->HanyoKomoku(), AValue, *FResources, AText);
}

const TZBCKKomoku* TfrmKangoKiroku2::ValueItem(const TZVRiyosyaCareKiroku& AValue) const
{
    const TZLKangoKiroku2* record = Selected();
    if (record == nullptr || FCareKirokuM == nullptr || AValue.CareKirokuKomokuID->IsNull())
        return nullptr;
    return FCareKirokuM->GetCKKomoku(record->ZXOpenKey()->ZXUnyoProjectID()->Number(),
                                     AValue.CareKirokuKomokuID->Number());
}

QString TfrmKangoKiroku2::ValueItemName(const TZVRiyosyaCareKiroku& AValue, bool APatientState) const
{
    if (!AValue.KirokuKomokuName->Text().isEmpty())
        return AValue.KirokuKomokuName->Text();
    // A stored value carries no name: the environment's condition names it, else its item.
    const TZBRiyosyaDataSakusei* entry = APatientState ? FKanjyaJyotaiEntry : FJissiKangoNaiyoEntry;
    if (entry != nullptr && !AValue.CareKirokuJyokenID->IsNull()) {
        const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(TZBRiyosyaDataEnv::FindListItem(
            APatientState ? *entry->KanjyaJyotaiList : *entry->JissiKangoNaiyoList, AValue.CareKirokuJyokenID->Number()));
        if (condition != nullptr && !condition->DispKomokuName->Text().isEmpty())
            return condition->DispKomokuName->Text();
    }
    const TZBCKKomoku* item = ValueItem(AValue);
    return item != nullptr ? item->CKKomokuName()->Text() : QString();
}

QString TfrmKangoKiroku2::ValueBunruiName(const TZVRiyosyaCareKiroku& AValue) const
{
    const TZBCKKomoku* item = ValueItem(AValue);
    if (item == nullptr || FBunruiView == nullptr || item->CKBunruiID()->IsNull())
        return QString();
    const TZBCareKirokuBunrui* bunrui = FBunruiView->FindBunrui(item->CKBunruiID()->Number());
    return bunrui != nullptr ? bunrui->CareKirokuBunruiName()->Text() : QString();
}

QString TfrmKangoKiroku2::ValueDisplayText(const TZVRiyosyaCareKiroku& AValue) const
{
    if (!AValue.V_Value->Text().isEmpty())
        return AValue.V_Value->Text();
    // Values read with their record, or set in the value dialog, are shown as their item
    // writes them.
    const TZBCKKomoku* item = ValueItem(AValue);
    QString text;
    if (item != nullptr && item->HanyoKomoku() != nullptr)
        item->GetDispText(&AValue, ValueUnitName(*item), text);
    return text;
}

QString TfrmKangoKiroku2::ValueUnitName(const TZBCKKomoku& AItem) const
{
    const TZXHanyoKomoku* general = AItem.HanyoKomoku();
    if (general == nullptr || FMeisyoM == nullptr || general->TaniCD()->Text().isEmpty())
        return QString();
    const TZBKakusyuMeisyo* unit = FMeisyoM->FindByCode(QStringLiteral("単位"), general->TaniCD()->Text(), QString());
    return unit != nullptr ? unit->Name()->Text() : QString();
}

const TZBCKKomoku* TfrmKangoKiroku2::JissiNaiyoItem() const
{
    TZLKangoKiroku2* record = Selected();
    const TZBRiyosyaDataEnv* env = record != nullptr ? record->DataEnv() : nullptr;
    if (env == nullptr || FCareKirokuM == nullptr)
        return nullptr;
    const int project = record->ZXOpenKey()->ZXUnyoProjectID()->Number();
    const TZBCKKomoku* item = nullptr;
    // The combined call takes the item of the care-given entry's first condition.
    const bool combined = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    if (combined && FJissiKangoNaiyoEntry != nullptr && FJissiKangoNaiyoEntry->JissiKangoNaiyoList->Count() > 0)
        if (const TZBRiyosyaDataSakuseiCK* first =
                FJissiKangoNaiyoEntry->Condition(*FJissiKangoNaiyoEntry->JissiKangoNaiyoList, 0);
            first != nullptr && !first->CareKirokuKomokuID->IsNull())
            item = FCareKirokuM->GetCKKomoku(project, first->CareKirokuKomokuID->Number());
    // The new layout's settings name their own item, which wins where it is found.
    if (env->YosikiKbn->Number() == 2 && !env->ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->IsNull())
        if (const TZBCKKomoku* named =
                FCareKirokuM->GetCKKomoku(project, env->ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->Number()))
            item = named;
    return item;
}

void TfrmKangoKiroku2::ReloadJissiNaiyoChoices()
{
    if (sdgSelJissiKangoNaiyo_P1 == nullptr)
        return;
    sdgSelJissiKangoNaiyo_P1->clear();
    const TZLKangoKiroku2* record = Selected();
    const TZBCKKomoku* item = JissiNaiyoItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    if (record == nullptr || general == nullptr)
        return;
    QStringList held;
    for (int i = 0; i < record->JissiKangoNaiyoList->Count(); ++i)
        if (const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->Items(i)))
            held << value->ValueText()->Text();
    const QString search = edtJissiNaiyo->text().trimmed();
    for (int i = 0; i < general->HanyoKomokuListNaiyoList()->Count(); ++i) {
        const auto* entry = zx::zx_cast<TZXHanyoKomokuListNaiyo>(general->HanyoKomokuListNaiyoList()->Items(i));
        if (entry == nullptr)
            continue;
        const QString id = QString::number(entry->HanyoKomokuListID()->Number());
        // An entry already chosen is never offered again, whatever the search.
        if (held.contains(id) || (!search.isEmpty() && !entry->HanyoKomokuListName()->Text().contains(search)))
            continue;
        auto* row = new QListWidgetItem(entry->HanyoKomokuListName()->Text(), sdgSelJissiKangoNaiyo_P1);
        row->setData(Qt::UserRole, id);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Unchecked);
    }
}

void TfrmKangoKiroku2::btnAddJissiNaiyoClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    QList<QListWidgetItem*> chosen;
    for (int i = 0; i < sdgSelJissiKangoNaiyo_P1->count(); ++i)
        if (sdgSelJissiKangoNaiyo_P1->item(i)->checkState() == Qt::Checked)
            chosen << sdgSelJissiKangoNaiyo_P1->item(i);
    const int ticked = static_cast<int>(chosen.size());
    if (chosen.isEmpty() && sdgSelJissiKangoNaiyo_P1->currentItem() != nullptr)
        chosen << sdgSelJissiKangoNaiyo_P1->currentItem();
    if (chosen.isEmpty()) {
        ZXR().MWarning(QStringLiteral("実施内容を選択してください"));
        return;
    }
    const bool callOption1 = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    const QString refusal =
        kiroku2entry::JissiNaiyoLimitMessage(record->JissiKangoNaiyoList->Count(), ticked, callOption1);
    if (!refusal.isEmpty()) {
        ZXR().MWarning(refusal);
        return;
    }
    const TZBCKKomoku* item = JissiNaiyoItem();
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    const TZBRiyosyaDataSakuseiCK* condition =
        FJissiKangoNaiyoEntry != nullptr && FJissiKangoNaiyoEntry->JissiKangoNaiyoList->Count() > 0
            ? FJissiKangoNaiyoEntry->Condition(*FJissiKangoNaiyoEntry->JissiKangoNaiyoList, 0)
            : nullptr;
    TObject* last = nullptr;
    for (const QListWidgetItem* choice : chosen) {
        auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->ZXAdd());
        if (value == nullptr)
            continue;
        if (condition != nullptr)
            value->CareKirokuJyokenID->Assign(condition->CareKirokuJyokenID);
        value->ValueText()->SetText(choice->data(Qt::UserRole).toString());
        value->KirokuDate->Assign(record->HomonDate);
        value->KirokuTime->Assign(record->HomonTimeRange->FrTime());
        value->ZXOpenKey()->ZXRiyosyaID()->Assign(record->ZXOpenKey()->ZXRiyosyaID());
        value->ZXOpenKey()->ZXUnyoGroupID()->Assign(record->ZXOpenKey()->ZXUnyoGroupID());
        value->V_Value->SetText(choice->text());
        if (item != nullptr && general != nullptr) {
            if (!general->ComponentID()->IsNull())
                value->SetClassTypeName(general->ComponentID()->Number());
            if (!item->CKBunruiID()->IsNull())
                value->BunruiCD()->SetText(QString::number(item->CKBunruiID()->Number()));
            value->CareKirokuKomokuID->Assign(item->CKKomokuID());
            value->KirokusuKbn()->Assign(general->KirokusuKbn());
        }
        last = value;
    }
    sdgJissiKangoNaiyo_P1->ZXLoadFromClass();
    if (last != nullptr)
        sdgJissiKangoNaiyo_P1->SetZXSelClass(0, last);
    const int row = sdgSelJissiKangoNaiyo_P1->currentRow();
    ReloadJissiNaiyoChoices();
    sdgSelJissiKangoNaiyo_P1->setCurrentRow(std::min(row, sdgSelJissiKangoNaiyo_P1->count() - 1));
    SetZXChanged(true);
}

void TfrmKangoKiroku2::btnAddClick()
{
    ShowJissiNaiyoMaster(true);
}

void TfrmKangoKiroku2::btnHanyoMasterClick()
{
    ShowJissiNaiyoMaster(false);
}

void TfrmKangoKiroku2::ShowJissiNaiyoMaster(bool AAdd)
{
    const TZBCKKomoku* item = JissiNaiyoItem();
    TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    if (general == nullptr)
        return;
    TKiroku2HanyoMasterCommand command;
    command.Add = AAdd;
    command.CallOption = 1;
    const QListWidgetItem* current = sdgSelJissiKangoNaiyo_P1->currentItem();
    if (!AAdd)
        command.Texts = {current != nullptr ? current->data(Qt::UserRole).toString() : QString()};
    QString id;
    if (!fKiroku2HanyoMaster(command, *general, id, HanyoMasterScreen))
        return;
    ReloadJissiNaiyoChoices();
    if (!AAdd)
        sdgJissiKangoNaiyo_P1->ZXLoadFromClass();
    for (int i = 0; !id.isEmpty() && i < sdgSelJissiKangoNaiyo_P1->count(); ++i)
        if (sdgSelJissiKangoNaiyo_P1->item(i)->data(Qt::UserRole).toString() == id)
            sdgSelJissiKangoNaiyo_P1->setCurrentRow(i);
}

void TfrmKangoKiroku2::btnDelJissiNaiyoClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    const int index = record->JissiKangoNaiyoList->IndexOf(sdgJissiKangoNaiyo_P1->GetZXSelClass(0));
    if (index < 0) {
        ZXR().MWarning(QStringLiteral("実施内容を選択してください"));
        return;
    }
    record->JissiKangoNaiyoList->Delete(index);
    sdgJissiKangoNaiyo_P1->ZXLoadFromClass();
    ReloadJissiNaiyoChoices();
    SetZXChanged(true);
}

// ------------------------------------------------------------------ opening

TZLKangoKiroku2Rireki* TfrmKangoKiroku2::Rireki() const
{
    return zx::zx_cast<TZLKangoKiroku2Rireki>(ZXTarget);
}

TZLKangoKiroku2* TfrmKangoKiroku2::Selected() const
{
    return zx::zx_cast<TZLKangoKiroku2>(sdgRirekiList->GetZXSelClass(0));
}

QString TfrmKangoKiroku2::ShowString(int AIndex) const
{
    if (ZXShowParam == nullptr || AIndex >= ZXShowParam->ParamStrings.size())
        return QString();
    return ZXShowParam->ParamStrings.at(AIndex);
}

void TfrmKangoKiroku2::ZXFormSetInitialize()
{
    TZLKangoKiroku2Rireki* rireki = Rireki();
    if (rireki == nullptr)
        return;
    FNewLayout = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    slRiyosya->SetZXObject(rireki->ZXOpenKey()->ZXRiyosyaID());
    FIryouKikan = std::make_unique<TZBIryouKikanListView>();
    FIryouKikan->OpenKeyAssign(rireki->ZXOpenKey());
    FIryouKikan->LoadFromDB();
    LoadServiceOrganisations(*rireki->ZXOpenKey());
    FCareKirokuM = std::make_unique<TZBCareKirokuM>();
    FCareKirokuM->OpenKeyAssign(rireki->ZXOpenKey());
    FCareKirokuM->LoadFromDB();
    FBunruiView = std::make_unique<TZBCareKirokuBunruiView>();
    FBunruiView->OpenKeyAssign(rireki->ZXOpenKey());
    FBunruiView->LoadFromDB();
    FMeisyoM = std::make_unique<TZBKakusyuMeisyoM>();
    FMeisyoM->OpenKeyAssign(rireki->ZXOpenKey());
    FMeisyoM->_CKubun->SetText(QStringLiteral("単位"));
    FMeisyoM->LoadFromDB();
    FResources->LoadFromDB();
    cboRegistDateKbn->AddItem(QStringLiteral("30"), QStringLiteral("過去30日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("60"), QStringLiteral("過去60日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("90"), QStringLiteral("過去90日間"));
    cboRegistDateKbn->AddItem(QString(), QStringLiteral("すべて"));
    cboRegistDateKbn->SetCodeValue(rireki->CRegistDateKbn);
    cboRegistDateKbn->SetZXFormLinks(flOpen | flSaveCheck);

    const QString visitDate = ShowString(0);
    if (!visitDate.isEmpty())
        rireki->CKijyunDate->SetValueText(visitDate);
    // The caller may have set the recipient after the history was keyed: the records the
    // list makes (new ones among them) take the history's key as it is now.
    rireki->Kiroku2RirekiList->OpenKeyAssign(rireki->ZXOpenKey());
    sdgRirekiList->LinkList(rireki->Kiroku2RirekiList);

    rgHomonsaki->AddItem(QStringLiteral("1"), QStringLiteral("自宅"));
    rgHomonsaki->AddItem(QStringLiteral("2"), QStringLiteral("障害福祉サービスを行う施設"));
    rgHomonsaki->AddItem(QStringLiteral("3"), QStringLiteral("福祉ホーム"));
    rgHomonsaki->AddItem(QStringLiteral("4"), QStringLiteral("精神障害者社会復帰施設（障害者自立支援法付則第48条関係）"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusYotei, QStringLiteral("予定"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusJisseki, QStringLiteral("実施"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusCancel, QStringLiteral("ｷｬﾝｾﾙ"));
    rgServiceStatus->AddItem(TZLKangoKiroku2::StatusYoteiGai, QStringLiteral("予定外"));

    if (ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty())
        FCallerRecord = ZXShowParam->ParamObjects.front();

    const TZXOpenKey& key = *rireki->ZXOpenKey();
    if (rireki->CKijyunDate->IsNull() && !key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull()) {
        TZLKangoKiroku2 named;
        named.OpenKeyAssign(&key);
        if (named.LoadFromDB())
            rireki->CKijyunDate->Assign(named.HomonDate);
    }

    static const char* const faces[] = {"最高", "良い", "普通", "痛い", "不機嫌"};
    for (TZXComboBoxEditA* face : cboFaceHandan)
        for (int index = 0; index < 5; ++index)
            face->AddItem(QString::number(index + 1), QString::fromUtf8(faces[index]));
    cboKihonSanteiKbn->AddItem(QString(), QStringLiteral("基本算定あり"));
    cboKihonSanteiKbn->AddItem(QStringLiteral("2"), QStringLiteral("基本算定なし"));
    ShowLayoutWithoutRecord();
}

void TfrmKangoKiroku2::ShowLayoutButtons()
{
    spbExcelPreview->setVisible(FNewLayout);
    grpSyujii->setVisible(FNewLayout);
    spbPreview->setVisible(!FNewLayout);
}

void TfrmKangoKiroku2::ShowLayoutWithoutRecord()
{
    // The pages of an environment's entries come with a record's environment.
    for (QWidget* tab : {tabKanjyaJyotai, tabJissiNaiyo})
        SetTabVisible(tab, false);
    for (QWidget* tab : tabBiko)
        SetTabVisible(tab, false);
    for (QWidget* tab : {tabBaital, tabSoap, tabJissiKangoNaiyo})
        SetTabVisible(tab, FNewLayout);
    ShowLayoutButtons();
    cboHokokuSakuseisyaSikakuID->SetZXVisible(false);
    cboHokokuSakuseisyaSikakuID2->SetZXVisible(false);
    selMainHomonsyaID->move(selMainHomonsyaID->x(), kSelectorTopOld);
    selSubHomonsyaID->move(selSubHomonsyaID->x(), kSelectorTopOld);
}

// ------------------------------------------------------------------ history list

QString TfrmKangoKiroku2::sdgRirekiListCellText(int ACol, const TZLKangoKiroku2& ARecord) const
{
    if (ACol == 1)
        return kiroku2entry::HistoryDateText(ARecord);
    if (ACol == 2)
        return kiroku2entry::HistoryStatusText(ARecord.ServiceStatus->Text());
    return QString();
}

void TfrmKangoKiroku2::sdgRirekiListZXBtnClickBefore(int AButton, TObject* AObject, bool& ACancel)
{
    TZLKangoKiroku2Rireki* rireki = Rireki();
    if (rireki == nullptr || rireki->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        slRiyosya->ZXSetFocus();
        ACancel = true;
        return;
    }
    auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject);
    if (record == nullptr)
        return;
    if (AButton == mbNew) {
        record->IsSetSOAP->SetValue(true);
    } else if (AButton == mbCopy) {
        record->V_SyoninKbn->Clear();
        record->KihonSanteiKbn->Clear();
        record->GafHanteiAtai->Clear();
    } else if (AButton == mbDel && FApprovalCheck && record->V_SyoninKbn->Text() == QStringLiteral("3")) {
        ZXR().MWarning(QStringLiteral("承認済みの為削除できません"));
        ACancel = true;
    }
}

void TfrmKangoKiroku2::sdgRirekiListZXSetInitialSelClass(TObject*& AObject)
{
    TZLKangoKiroku2Rireki* rireki = Rireki();
    if (rireki == nullptr)
        return;
    if (const auto* caller = zx::zx_cast<TZXBasic>(FCallerRecord)) {
        const TZXOpenKey& key = *caller->ZXOpenKey();
        if (!key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull()) {
            if (TZLKangoKiroku2* found = rireki->FindRireki(key.ZXEventDate()->Date(), key.ZXEventID()->Number()))
                AObject = found;
            return;
        }
    }
    if (rireki->Kiroku2RirekiList->Count() == 0) {
        AObject = nullptr;
        return;
    }
    const TZXOpenKey& own = *rireki->ZXOpenKey();
    TZLKangoKiroku2* found = nullptr;
    if (!own.ZXEventDate()->IsNull() && !own.ZXEventID()->IsNull())
        found = rireki->FindRireki(own.ZXEventDate()->Date(), own.ZXEventID()->Number());
    AObject = found != nullptr ? found : rireki->Rireki(0);
}

void TfrmKangoKiroku2::sdgRirekiListZXSelectAssign(TZLKangoKiroku2& ARecord)
{
    sdgRirekiList->setEnabled(false);
    ApplyDefaults(ARecord);
    if (TZBRiyosyaDataEnv* env = ARecord.DataEnv()) {
        ApplyRiyosyaDataEnv(env, ARecord.SyosikiKbn->Text());
    } else {
        // The layout stays as it was; the entries belonged to the environment of the record
        // before, which this one does not share (and which goes when that record goes).
        FKanjyaJyotaiEntry = nullptr;
        FJissiKangoNaiyoEntry = nullptr;
    }
    FApprovalCheck = ShowString(2) == QStringLiteral("1");

    rgServiceStatus->SetCodeValue(ARecord.ServiceStatus);
    cboRegistStateEdit->SetCodeValue(ARecord.TourokuJyokyo());
    selMainHomonsyaID->SetZXObject(ARecord.MainHomonsyaID);
    selSubHomonsyaID->SetZXObject(ARecord.SubHomonsyaID);
    cboHokokuSakuseisyaSikakuID->SetZXObject(ARecord.MainHomonsyaSikakuID);
    cboHokokuSakuseisyaSikakuID2->SetZXObject(ARecord.SubHomonsyaSikakuID);
    dtpHomonDate->SetZXObject(ARecord.HomonDate);
    dtpHomonTimeRange->SetZXObject(ARecord.HomonTimeRange);
    dtpIdoTime->SetZXObject(ARecord.IdoTime);
    rgHomonsaki->SetCodeValue(ARecord.Homonsaki);
    dtpNextHomonDate->SetZXObject(ARecord.NextHomonDate);
    dtpNextHomonTimeRange->SetZXObject(ARecord.NextHomonTimeRange);
    dtpHomonTimeRangeY->SetZXObject(ARecord.HomonTimeRangeY);
    cboKihonSanteiKbn->SetCodeValue(ARecord.KihonSanteiKbn);
    cobServiceKikan->ZXAssign(FSvcKikanList->SvcKikanList, ARecord.KikanID);
    cobServiceKikan->ZXLoadFromClass();
    cobServiceKikanZXChange();
    cboIryoKikanID->ZXAssign(FIryouKikan->IryouKikanList, ARecord.IryoKikanID);
    if (FNewLayout) {
        sdgKanjyaJyotai_P1->LinkList(ARecord.KanjyaJyotaiList, [] { return std::make_unique<TfrmKanjyaJyotai>(); });
        sdgJissiKangoNaiyo_P1->LinkList(ARecord.JissiKangoNaiyoList);
        // The search of the record before does not narrow this one's choices.
        edtJissiNaiyo->clear();
        ReloadJissiNaiyoChoices();
        edtBiko1_P1->SetZXObject(ARecord.Biko);
        edtBiko2_P1->SetZXObject(ARecord.Biko2);
        TZXNumber* const faces[] = {ARecord.FaceHandan1, ARecord.FaceHandan2, ARecord.FaceHandan3,
                                    ARecord.FaceHandan4, ARecord.FaceHandan5};
        for (int index = 0; index < 5; ++index)
            cboFaceHandan[index]->SetCodeValue(faces[index]);
        dtpGafHanteiAtai->SetZXObject(ARecord.GafHanteiAtai);
    } else {
        sdgKanjyaJyotai->LinkList(ARecord.KanjyaJyotaiList, [] { return std::make_unique<TfrmKanjyaJyotai>(); });
        sdgJissiKangoNaiyo->LinkList(ARecord.JissiKangoNaiyoList, [] { return std::make_unique<TfrmKanjyaJyotai>(); });
        TZXText* const bikos[] = {ARecord.Biko, ARecord.Biko2, ARecord.Biko3, ARecord.Biko4, ARecord.Biko5};
        for (int index = 0; index < 5; ++index)
            edtBiko[index]->SetZXObject(bikos[index]);
        dtpGaf->SetZXObject(ARecord.GafHanteiAtai);
    }

    ShowLayoutButtons();
    const bool faces = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    lblFaceHandan->setVisible(faces);
    for (TZXComboBoxEditA* face : cboFaceHandan)
        face->SetZXVisible(faces);

    if (ARecord.DataStatus() == dsNewData) {
        const QString visitDate = ShowString(0);
        if (!visitDate.isEmpty())
            ARecord.HomonDate->SetValueText(visitDate);
        const QString newStatus = ShowString(1);
        if (!newStatus.isEmpty())
            ARecord.ServiceStatus->SetText(newStatus);
        ARecord.ImportSyujii();
    }
}

void TfrmKangoKiroku2::ApplyDefaults(TZLKangoKiroku2& ARecord)
{
    if (ARecord.SyosikiKbn->IsNull())
        ARecord.SyosikiKbn->SetText(QStringLiteral("1"));
    if (ARecord.TourokuJyokyo()->IsNull())
        ARecord.TourokuJyokyo()->SetNumber(3);
}

void TfrmKangoKiroku2::sdgRirekiListZXSelectAssignLoadClassBefore(TZLKangoKiroku2& ARecord)
{
    // The selection has read the record again: its defaults apply once more.
    ApplyDefaults(ARecord);
    FPrevServiceStatus = ARecord.ServiceStatus->Text();
    if (ARecord.DataStatus() != dsNewData)
        return;
    ARecord.NextHomonDate->Assign(ARecord.HomonDate);
    if (FKanjyaJyotaiEntry != nullptr && ARecord.KanjyaJyotaiList->Count() == 0) {
        // The patient-state entry keeps its conditions in its own list (the vital signs of
        // the new layout's settings among them).
        const TZXList& conditions = *FKanjyaJyotaiEntry->KanjyaJyotaiList;
        for (int index = 0; index < conditions.Count(); ++index) {
            const TZBRiyosyaDataSakuseiCK* condition = FKanjyaJyotaiEntry->Condition(conditions, index);
            if (condition == nullptr)
                continue;
            auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(ARecord.KanjyaJyotaiList->ZXAdd());
            if (value == nullptr)
                continue;
            value->CareKirokuJyokenID->Assign(condition->CareKirokuJyokenID);
            value->CareKirokuKomokuID->Assign(condition->CareKirokuKomokuID);
            value->KirokuKomokuName->Assign(condition->DispKomokuName);
        }
    }
}

void TfrmKangoKiroku2::sdgRirekiListZXSelectAssignLoadClassAfter()
{
    TZLKangoKiroku2* record = Selected();
    if (record != nullptr) {
        if (record->DataStatus() == dsNewData) {
            const QString visitDate = ShowString(0);
            if (!visitDate.isEmpty()) {
                record->HomonDate->SetValueText(visitDate);
                dtpHomonDate->ZXLoadFromClass();
            }
            if (const int organisation = MovementOrganisation(*record); organisation > 0)
                record->KikanID->SetNumber(organisation);
            cobServiceKikanZXChange(true);
            cobServiceKikan->ZXLoadFromClass();
            if (FApprovalCheck && ZXShowParam != nullptr && ZXShowParam->ParamStrings.size() >= 4) {
                record->MainHomonsyaID->SetValueText(ShowString(3));
                selMainHomonsyaID->ZXLoadFromClass();
            }
            selMainHomonsyaIDZXChange(true);
            if (ShowString(2) == QStringLiteral("1")) {
                record->SubHomonsyaID->Clear();
                selSubHomonsyaID->ZXLoadFromClass();
            }
            selSubHomonsyaIDZXChange(true);
        }
        ApplyApprovalLock(*record);
        cboIryoKikanIDZXChange();
        rgServiceStatusZXChange(false);
        cboKaigoNaiyoKbnZXChange();
    }
    rgServiceStatus->SetZXEnabled(!FApprovalCheck);
    sdgRirekiList->setEnabled(true);
    SetRevisionControls();
}

int TfrmKangoKiroku2::MovementOrganisation(const TZLKangoKiroku2& ARecord) const
{
    const TZXOpenKey& history = *Rireki()->ZXOpenKey();
    if (history.ZXRiyosyaID()->IsNull() || ARecord.HomonDate->IsNull())
        return 0;
    TZBIdoInfoView uses;
    TZXOpenKey& usesKey = *uses.ZXOpenKey();
    usesKey.ZXUnyoGroupID()->Assign(history.ZXUnyoGroupID());
    usesKey.ZXUnyoProjectID()->Assign(history.ZXUnyoProjectID());
    usesKey.ZXRiyosyaID()->Assign(history.ZXRiyosyaID());
    uses.CIsUseRiyosyaOpenKey()->SetValue(true);
    uses.CRiyoKikan()->FrDate()->Assign(ARecord.HomonDate);
    uses.CRiyoKikan()->ToDate()->Assign(ARecord.HomonDate);
    uses.CRiyoKbnList()->SetStrings({QStringLiteral("5")});
    if (uses.LoadFromDB() && uses.IdoInfoList()->Count() > 0 && !uses.IdoInfo(0)->StEdServiceKikanID()->IsNull())
        return uses.IdoInfo(0)->StEdServiceKikanID()->Number();
    TZLIdoHomonInfoView visits;
    visits.OpenKeyAssign(ARecord.ZXOpenKey());
    TZLKangoKiroku2::UseMovementTask(*visits.ZXOpenKey());
    visits.CIsUseRiyosyaOpenKey->SetValue(true);
    visits.CHomonJyokyoKikan->FrDate()->Assign(ARecord.HomonDate);
    visits.CHomonJyokyoKikan->ToDate()->Assign(ARecord.HomonDate);
    if (visits.LoadFromDB() && visits.IdoHomonInfoList->Count() > 0 && !visits.Info(0)->IdoHomonJyokyo->SvcKikanID->IsNull())
        return visits.Info(0)->IdoHomonJyokyo->SvcKikanID->Number();
    return 0;
}

void TfrmKangoKiroku2::ApplyApprovalLock(const TZLKangoKiroku2& ARecord)
{
    const bool locked = FApprovalCheck && ARecord.V_SyoninKbn->Text() == QStringLiteral("3");
    spbSave->setVisible(!locked);
    if (locked) {
        sdgRirekiList->ZXGridTypes = TZXGridTypes(gtDBLoad);
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
    } else {
        sdgRirekiList->ZXGridTypes = TZXGridTypes(gtDBLoad) | gtDBDelete | gtDeleteCheck | gtDBSaveRow;
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    }
}

// ------------------------------------------------------------------ layouts

void TfrmKangoKiroku2::SetTabVisible(QWidget* ATab, bool AVisible)
{
    pgcKiroku->setTabVisible(pgcKiroku->indexOf(ATab), AVisible);
}

void TfrmKangoKiroku2::ApplyRiyosyaDataEnv(TZBRiyosyaDataEnv* AEnv, const QString& ASyosikiKbn)
{
    const bool combined = ZXShowParam != nullptr && ZXShowParam->ParamValue == 1;
    FNewLayout = combined || AEnv->YosikiKbn->Number() == 2;
    dtpGaf->SetZXVisible(!FNewLayout && ASyosikiKbn == QStringLiteral("2"));
    const QString entryKind = FNewLayout ? QStringLiteral("1") : ASyosikiKbn;
    FKanjyaJyotaiEntry = AEnv->FindRiyosyaDataSakusei(kKindKanjyaJyotai, entryKind);
    FJissiKangoNaiyoEntry = AEnv->FindRiyosyaDataSakusei(kKindJissiKangoNaiyo, entryKind);
    for (int index = 0; index < 5; ++index)
        SetBikoTab(*AEnv, kKindBiko1 + index, index, ASyosikiKbn);
    SetTabVisible(tabKanjyaJyotai, !FNewLayout && FKanjyaJyotaiEntry != nullptr &&
                                       FKanjyaJyotaiEntry->SyosikiKbn->Text() == ASyosikiKbn);
    SetTabVisible(tabJissiNaiyo, !FNewLayout && FJissiKangoNaiyoEntry != nullptr &&
                                     FJissiKangoNaiyoEntry->SyosikiKbn->Text() == ASyosikiKbn);
    for (QWidget* tab : {tabBaital, tabSoap, tabJissiKangoNaiyo})
        SetTabVisible(tab, FNewLayout);
    const QString nextKind = combined ? QStringLiteral("1") : ASyosikiKbn;
    grpNextHomon->setVisible(AEnv->FindRiyosyaDataSakusei(kKindNextHomon, nextKind) != nullptr);
}

void TfrmKangoKiroku2::SetBikoTab(TZBRiyosyaDataEnv& AEnv, int AKind, int ATab, const QString& ASyosikiKbn)
{
    if (FNewLayout) {
        SetTabVisible(tabBiko[ATab], false);
        return;
    }
    const TZBRiyosyaDataSakusei* entry = AEnv.FindRiyosyaDataSakusei(AKind, ASyosikiKbn);
    SetTabVisible(tabBiko[ATab], entry != nullptr);
    if (entry != nullptr)
        pgcKiroku->setTabText(pgcKiroku->indexOf(tabBiko[ATab]), kiroku2entry::BikoTabCaption(entry->BikoDispName->Text()));
}

void TfrmKangoKiroku2::SetRevisionControls()
{
    const TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    const bool revised = kiroku2entry::IsRevision202004(record->HomonDate->Date());
    const bool seisin = kiroku2entry::IsSeisinKaigoNaiyo(record->KaigoNaiyoKbn->Number());
    cboHokokuSakuseisyaSikakuID->SetZXVisible(revised);
    cboHokokuSakuseisyaSikakuID2->SetZXVisible(revised);
    dtpGafHanteiAtai->SetZXVisible(revised && seisin);
    const int top = revised ? kSelectorTopNew : kSelectorTopOld;
    selMainHomonsyaID->move(selMainHomonsyaID->x(), top);
    selSubHomonsyaID->move(selSubHomonsyaID->x(), top);
    if (!FNewLayout)
        dtpGaf->SetZXVisible(revised && seisin);
}

void TfrmKangoKiroku2::selMainHomonsyaIDZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser)
        selMainHomonsyaID->ZXSaveToClass();
    record->MainHomonsyaID->LoadFromDB();
    if (!AByUser)
        return;
    const QString qualification = record->MainHomonsyaID->SikakuID();
    record->MainHomonsyaSikakuID->SetValueText(qualification);
    cboHokokuSakuseisyaSikakuID->ZXLoadFromClass();
    ApplyVisitorItems(QStringLiteral("1"), qualification);
    if (record->KikanID->IsNull())
        return;
    TZXKikanID kikan;
    kikan.Assign(record->KikanID);
    if (!kikan.LoadFromDB())
        return;
    // The recipient's calculation settings give the kind again; without one the kind is
    // emptied, so that a kind the visitor before brought along is never claimed for this one.
    const QString kind = GetDefaultKaigoNaiyoKbn(Rireki()->ZXOpenKey()->ZXRiyosyaID()->Text(), kikan.SigenCD(),
                                                 record->HomonDate->Date(), kikan.KikanID());
    record->KaigoNaiyoKbn->SetNumberText(kind);
    ShowContentKind(*record);
    cboKaigoNaiyoKbnZXChange();
    const QString benefit = kikan.HokenKyufuKbn();
    const bool nurseKinds = qualification == QStringLiteral("4") || qualification == QStringLiteral("5") ||
                            qualification == QStringLiteral("6");
    if ((benefit == QStringLiteral("1") || benefit == QStringLiteral("2")) && nurseKinds) {
        record->KaigoNaiyoKbn->SetNumber(50);
        ShowContentKind(*record);
        cboKaigoNaiyoKbnZXChange();
    }
}

void TfrmKangoKiroku2::cboKaigoNaiyoKbnZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr || record->KikanID->IsNull())
        return;
    TZXKikanID kikan;
    kikan.Assign(record->KikanID);
    const QString benefit = kikan.LoadFromDB() ? kikan.HokenKyufuKbn() : QString();
    QString syosiki;
    TZLKangoKiroku2::GetSyosikiKbn(benefit, record->KaigoNaiyoKbn->Number(), syosiki);
    record->SyosikiKbn->SetText(syosiki);
    rgHomonsaki->SetZXVisible(syosiki == QStringLiteral("2"));
    ReloadSanteiKomokuList();
    if (AByUser) {
        // The visitors' staff details as they now stand.
        record->MainHomonsyaID->LoadFromDB();
        record->SubHomonsyaID->LoadFromDB();
        selMainHomonsyaID->ZXLoadFromClass();
        selSubHomonsyaID->ZXLoadFromClass();
    }
    if (TZBRiyosyaDataEnv* env = record->DataEnv())
        ApplyRiyosyaDataEnv(env, syosiki);
    SetRevisionControls();
}

void TfrmKangoKiroku2::selSubHomonsyaIDZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser)
        selSubHomonsyaID->ZXSaveToClass();
    record->SubHomonsyaID->LoadFromDB();
    if (!AByUser)
        return;
    record->SubHomonsyaSikakuID->SetValueText(record->SubHomonsyaID->SikakuID());
    cboHokokuSakuseisyaSikakuID2->ZXLoadFromClass();
    ApplyVisitorItems(QStringLiteral("2"), record->SubHomonsyaID->SikakuID());
}

void TfrmKangoKiroku2::ApplyVisitorItems(const QString& ABinding, const QString& AQualification)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    QStringList codes = record->SanteiKomokuList->Strings();
    kiroku2entry::ApplyVisitorQualification(codes, *FSanteiKomokuM->CodeList(), ABinding,
                                            record->KaigoNaiyoKbn->IsNull() ? QString() : record->KaigoNaiyoKbn->GetNumberText(),
                                            AQualification);
    record->SanteiKomokuList->SetStrings(codes);
    ReloadSanteiKomokuList();
}

void TfrmKangoKiroku2::cobServiceKikanZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (!record->KikanID->IsNull())
        record->KikanID->LoadFromDB();
    TZXOpenKey& key = *FSanteiKomokuM->ZXOpenKey();
    key.Assign(record->ZXOpenKey());
    key.ZXKikanID()->Assign(record->KikanID);
    FSanteiKomokuM->CKijyunDate()->Assign(record->HomonDate);
    // Without the calculation master at hand no item is offered.
    if (!FSanteiKomokuM->LoadFromMaster(MasterSource()))
        FSanteiKomokuM->CodeList()->Clear();
    ReloadSanteiKomokuList();
    LoadContentKinds(*record);
    if (AByUser && !record->KikanID->IsNull()) {
        const QString kind = GetDefaultKaigoNaiyoKbn(Rireki()->ZXOpenKey()->ZXRiyosyaID()->Text(), record->KikanID->SigenCD(),
                                                     record->HomonDate->Date(), record->KikanID->KikanID());
        record->KaigoNaiyoKbn->SetNumberText(kind);
    }
    cboKaigoNaiyoKbn->ZXAssign(FNaiyoKbnM->CodeList(), record->KaigoNaiyoKbn);
    ShowContentKind(*record);
    cboKaigoNaiyoKbnZXChange(AByUser);
    cboKihonSanteiKbn->SetZXVisible(!record->KikanID->IsNull() && record->KikanID->HokenKyufuKbn() == QStringLiteral("8"));
}

void TfrmKangoKiroku2::LoadServiceOrganisations(const TZXOpenKey& AKey)
{
    FSvcKikanList = std::make_unique<TZBSvcKikanMListView>();
    try {
        const TZXUnyoGroupCtrl* groups = gFuncParam != nullptr ? gFuncParam->UnyoGroupCtrl() : nullptr;
        const TZXUnyoProject* project =
            groups != nullptr ? groups->FindUnyoProject(AKey.ZXUnyoGroupID()->Number(), AKey.ZXUnyoProjectID()->Number())
                              : nullptr;
        if (project != nullptr && project->KikanList()->Count() > 0) {
            FSvcKikanList->CSvcKikanList->Assign(*project->KikanList());
            FSvcKikanList->CAddCode->SetValue(true);
        }
    } catch (const zx::Error&) {
        // the operation groups did not load (the host showed why): every organisation is offered
    }
    FSvcKikanList->LoadFromDB();
}

TCarecalcMasterSource TfrmKangoKiroku2::MasterSource() const
{
    TCarecalcMasterSource source;
    if (gFuncParam != nullptr) {
        source.Master = gFuncParam->clMasterLoader != nullptr ? gFuncParam->clMasterLoader->MasterInfo : nullptr;
        source.Query = gFuncParam->clQuery1;
    }
    return source;
}

void TfrmKangoKiroku2::LoadContentKinds(const TZLKangoKiroku2& ARecord)
{
    FNaiyoKbnM->ZXOpenKey()->Assign(ARecord.ZXOpenKey());
    FNaiyoKbnM->ZXOpenKey()->ZXKikanID()->Assign(ARecord.KikanID);
    FNaiyoKbnM->CKijyunDate()->Assign(ARecord.HomonDate);
    FNaiyoKbnM->CSanteiTanni()->SetText(QStringLiteral("1"));
    if (ARecord.KikanID->IsNull())
        FNaiyoKbnM->CKikanCD()->Clear();
    else
        FNaiyoKbnM->CKikanCD()->SetNumber(ARecord.KikanID->KikanID());
    if (!FNaiyoKbnM->LoadFromMaster(MasterSource()))
        FNaiyoKbnM->CodeList()->Clear();
    cboKaigoNaiyoKbn->SetZXDefault(FNaiyoKbnM->CodeList()->Count() == 1 ? 1 : -1);
}

void TfrmKangoKiroku2::ShowContentKind(const TZLKangoKiroku2& ARecord)
{
    if (!ARecord.KaigoNaiyoKbn->IsNull())
        fKeepContentKind(*FNaiyoKbnM, ARecord.KaigoNaiyoKbn->GetNumberText());
    cboKaigoNaiyoKbn->ReloadItems();
}

QString TfrmKangoKiroku2::GetDefaultKaigoNaiyoKbn(const QString& ARiyosyaID, int ASigenCD, rtl::TDateTime ADate,
                                                  int AKikanCD) const
{
    TZXOpenKey key;
    key.Assign(Rireki()->ZXOpenKey());
    key.ZXRiyosyaID()->SetText(ARiyosyaID);
    return fLoadDefaultContentKind(key, ASigenCD, ADate, AKikanCD);
}

void TfrmKangoKiroku2::ReloadSanteiKomokuList()
{
    const TZLKangoKiroku2* record = Selected();
    FSanteiCodes = record != nullptr ? record->SanteiKomokuList->Strings() : QStringList();
    clbSanteiKomokuList->ReloadItems();
}

void TfrmKangoKiroku2::btnNextHomonTorikomiClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    WriteBackRecord();
    if (Rireki()->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("利用者を設定してください"));
        slRiyosya->ZXSetFocus();
        return;
    }
    const QString status = record->ServiceStatus->Text();
    const bool planned = status == TZLKangoKiroku2::StatusYotei || status == TZLKangoKiroku2::StatusCancel;
    const TZXTime& base = *(planned ? record->HomonTimeRangeY : record->HomonTimeRange)->FrTime();
    if (base.IsNull()) {
        ZXR().MWarning(QStringLiteral("訪問時間を設定してください"));
        (planned ? dtpHomonTimeRangeY : dtpHomonTimeRange)->ZXSetFocus();
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("次回訪問日時を取り込みますか？")))
        return;
    TDateTime nextDate = 0;
    QString start;
    QString end;
    const std::optional<bool> found = record->FindNextHomon(Rireki()->ZXOpenKey()->ZXRiyosyaID()->Text(),
                                                            base.GetValueText(), record->HomonDate->Date(), nextDate, start, end);
    // A search that failed (the error shown) leaves the next visit as it was.
    if (!found)
        return;
    if (*found) {
        record->NextHomonDate->SetDate(nextDate);
        record->NextHomonTimeRange->FrTime()->SetTime(start);
        record->NextHomonTimeRange->ToTime()->SetTime(end);
    } else {
        record->NextHomonDate->Clear();
        record->NextHomonTimeRange->Clear();
    }
    dtpNextHomonDate->ZXLoadFromClass();
    dtpNextHomonTimeRange->ZXLoadFromClass();
    ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    SetZXChanged(true);
    sdgRirekiList->RefreshRow(record);
}

void TfrmKangoKiroku2::btnNextHomonTimeRangeClearClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    record->NextHomonTimeRange->Clear();
    dtpNextHomonTimeRange->ZXLoadFromClass();
    ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    SetZXChanged(true);
}

void TfrmKangoKiroku2::dtpHomonDateZXChange()
{
    SetRevisionControls();
}

void TfrmKangoKiroku2::ShowRangeMinutes(const TZXTimeRangeEdit& AEdit, QLabel& ALabel) const
{
    auto* range = dynamic_cast<const TZXTimeRange*>(AEdit.GetData());
    ALabel.setText(range != nullptr ? kiroku2entry::RangeMinutesText(*range) : QString());
}

void TfrmKangoKiroku2::rgServiceStatusZXChange(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser) {
        // The edits' input is the record's before the times move between the ranges.
        for (TZXCustomEdit* e : {static_cast<TZXCustomEdit*>(rgServiceStatus),
                                 static_cast<TZXCustomEdit*>(dtpHomonTimeRange),
                                 static_cast<TZXCustomEdit*>(dtpHomonTimeRangeY), static_cast<TZXCustomEdit*>(dtpIdoTime),
                                 static_cast<TZXCustomEdit*>(rgHomonsaki)})
            e->ZXSaveToClass();
    }
    const QString status = record->ServiceStatus->Text();
    kiroku2entry::ApplyServiceStatusChange(*record, status, FPrevServiceStatus);
    if (status == TZLKangoKiroku2::StatusJisseki && AByUser && record->HomonKaisu->IsNull()) {
        QString previous;
        record->GetPrevHomonKaisu(previous);
        if (!previous.isEmpty())
            record->HomonKaisu->SetNumber(previous.toInt() + 1);
    }
    const bool needsVisitor = status == TZLKangoKiroku2::StatusJisseki || status == TZLKangoKiroku2::StatusYoteiGai;
    selMainHomonsyaID->SetZXAutoChecks(needsVisitor ? TZXAutoChecks(acNull) : TZXAutoChecks());
    FPrevServiceStatus = status;
    const bool planned = status == TZLKangoKiroku2::StatusYotei || status == TZLKangoKiroku2::StatusCancel;
    dtpHomonTimeRangeY->SetZXEnabled(status != TZLKangoKiroku2::StatusYoteiGai);
    dtpHomonTimeRange->SetZXEnabled(!planned);
    dtpIdoTime->SetZXEnabled(!planned);
    for (TZXCustomEdit* e : {static_cast<TZXCustomEdit*>(dtpHomonTimeRange),
                             static_cast<TZXCustomEdit*>(dtpHomonTimeRangeY), static_cast<TZXCustomEdit*>(dtpIdoTime),
                             static_cast<TZXCustomEdit*>(rgHomonsaki)})
        e->ZXLoadFromClass();
    ShowRangeMinutes(*dtpHomonTimeRange, *lblHomonTimeRange);
    ShowRangeMinutes(*dtpHomonTimeRangeY, *lblHomonTimeRangeY);
    ShowRangeMinutes(*dtpNextHomonTimeRange, *lblNextHomonTimeRange);
    if (AByUser)
        sdgRirekiList->RefreshRow(record);
}

// ------------------------------------------------------------------ checks and saving

void TfrmKangoKiroku2::WriteBackRecord()
{
    for (TZXCustomEdit* owned : findChildren<TZXCustomEdit*>())
        if (owned->ZXControlOwner() == sdgRirekiList && owned->ZXVisible())
            owned->ZXSaveToClass();
}

bool TfrmKangoKiroku2::ApprovalGuard(const TZLKangoKiroku2& ARecord) const
{
    if (!FApprovalCheck || ARecord.V_SyoninKbn->Text() != QStringLiteral("3"))
        return true;
    ZXR().MWarning(QStringLiteral("承認済みのため変更できません"));
    return false;
}

void TfrmKangoKiroku2::btnCopyClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr || !ApprovalGuard(*record))
        return;
    WriteBackRecord();
    if (!CheckRecipientAndVisitTimes(*record, QStringLiteral("利用者を設定してください"),
                                     QStringLiteral("訪問日時を設定してください")))
        return;
    TZLKangoKiroku2View view;
    view.OpenKeyAssign(record->ZXOpenKey());
    view.CKijyunDate->Assign(record->HomonDate);
    view.CRiyosyaID->Assign(Rireki()->ZXOpenKey()->ZXRiyosyaID());
    TZXShowParam param;
    param.ShowMode = 2;
    param.ParamStrings = {record->SyosikiKbn->Text()};
    param.ParamObjects = {record};
    const int result =
        zxrecords::ShowEditForm([] { return std::make_unique<TfrmCopySel>(); }, &view, param);
    auto* source = param.ParamObjects2.empty() ? nullptr : zx::zx_cast<TZLKangoKiroku2>(param.ParamObjects2.front());
    if (result != ui::mrOk || source == nullptr)
        return;
    source->InitKomoku();
    // The copy writes the visit's care records: all of them or none.
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    try {
        if (database != nullptr)
            database->startTransaction();
        const bool copied = record->CopyFrom(*source);
        if (database != nullptr) {
            if (copied)
                database->commit();
            else
                database->rollback();
        }
    } catch (const std::exception& error) {
        if (database != nullptr && database->inTransaction())
            database->rollback();
        ZXR().MError(QString::fromUtf8(error.what()));
        return;
    }
    btnTorikomiClick(false);
    sdgRirekiList->ChildLoadFromClass();
    rgServiceStatusZXChange(false);
    SetZXChanged(true);
}

bool TfrmKangoKiroku2::CheckRecipientAndVisitTimes(const TZLKangoKiroku2& ARecord, const QString& ANoRecipient,
                                                   const QString& ANoTimes)
{
    if (Rireki()->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(ANoRecipient);
        slRiyosya->ZXSetFocus();
        return false;
    }
    if (ARecord.HomonTimeRange->FrTime()->IsNull() && ARecord.HomonTimeRange->ToTime()->IsNull()) {
        ZXR().MWarning(ANoTimes);
        pgcKiroku->setCurrentWidget(tabKihon);
        pgcKihon->setCurrentWidget(tabJisseki);
        dtpHomonTimeRange->ZXSetFocus();
        return false;
    }
    return true;
}

void TfrmKangoKiroku2::btnCareKirokuClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr || !ApprovalGuard(*record))
        return;
    if (!CheckRecipientAndVisitTimes(*record, QStringLiteral("利用者を選択してください"),
                                     QStringLiteral("提供時間を設定してください")))
        return;
    // The care records are keyed by the stored visit: an unsaved one would part from them.
    if (ZXChanged()) {
        ZXR().MWarning(QStringLiteral("ケア記録を登録する為には変更内容を保存する必要があります"));
        return;
    }
    kiroku2handover::Run(gFuncParam, *record, FKanjyaJyotaiEntry, FJissiKangoNaiyoEntry);
    // The program may have added items to the master the grids name.
    FCareKirokuM->LoadFromDB();
    sdgRirekiList->ChildLoadFromClass();
    ReloadJissiNaiyoChoices();
    sdgRirekiList->RefreshRow(record);
}

void TfrmKangoKiroku2::spbSeikyuInfoClick()
{
    if (Rireki()->ZXOpenKey()->ZXRiyosyaID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("利用者を選択してください"));
        slRiyosya->ZXSetFocus();
        return;
    }
    TZXModuleStart start;
    start.File = QStringLiteral("基本情報\\ZB015");
    start.ShowValue = 1;
    start.Key = Rireki()->ZXOpenKey();
    ZXStartModule(ZXModuleRuntime(), start);
}

void TfrmKangoKiroku2::cboIryoKikanIDZXLabelClick()
{
    TZXModuleStart start;
    start.File = QStringLiteral("ZB310");
    start.ShowMode = smExisting;
    start.Key = Rireki()->ZXOpenKey();
    start.TitleSuffix = QStringLiteral("(医療機関マスタ登録)");
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    FIryouKikan->LoadFromDB();
    cboIryoKikanID->ReloadItems();
    cboIryoKikanIDZXChange();
}

void TfrmKangoKiroku2::btnTorikomiClick(bool AByUser)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    if (AByUser && !ZXR().MWarningQuestion(QStringLiteral("異動情報または訪問看護指示書から主治医の情報を取り込みますか？\r\n\r\n"
                                                           "※指示書が1件もない場合は異動情報から取り込みます\r\n"
                                                           "※指示書が期限切れの場合は直近の指示書から取り込みます\r\n"
                                                           "※すでに設定済みの場合は上書きされます")))
        return;
    record->ImportSyujii();
    cboIryoKikanID->ZXLoadFromClass();
    cboIryoKikanIDZXChange();
    if (AByUser) {
        SetZXChanged(true);
        sdgRirekiList->RefreshRow(record);
    }
}

void TfrmKangoKiroku2::cboIryoKikanIDZXChange()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    auto* kikan = dynamic_cast<TZBIryouKikanM*>(cboIryoKikanID->GetZXSelClass());
    if (kikan == nullptr) {
        cboSyujiiID->UnlinkData();
        cboSyujiiID->ReloadItems();
        record->SinryoKamokuID->Clear();
        record->SyujiiID->Clear();
        return;
    }
    kikan->CLoadType->SetText(QStringLiteral("2"));
    kikan->LoadFromDB();
    cboSyujiiID->ZXAssign(kikan->SyujiiList, record->SyujiiID);
    cboSyujiiID->ReloadItems();
    cboSyujiiID->ZXLoadFromClass();
    // Entry 0 is the blank one.
    if (cboSyujiiID->ItemCount() == 2) {
        cboSyujiiID->SetItemIndex(1);
        cboSyujiiID->ZXSaveToClass();
    }
}

QString TfrmKangoKiroku2::cboSyujiiIDItemText(TObject* AEntry) const
{
    const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
    if (doctor == nullptr)
        return {};
    QString text = doctor->PersonName()->GetFullName(0);
    const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(cboIryoKikanID->GetZXSelClass());
    if (kikan != nullptr && !doctor->SinryoKamokuCD->IsNull())
        if (const TZBSinryouKamokuM* department = kikan->FindSinryoKamoku(doctor->SinryoKamokuCD->Number()))
            text += QStringLiteral("  【") + department->SinryoKamoku->Text() + QStringLiteral("】");
    return text;
}

void TfrmKangoKiroku2::ZXFormSetPreview()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    WriteBackRecord();
    ZXModuleRuntime().Printer().RepPreview(&TfrmRepKangoKiroku2::staticMetaObject, record);
}

void TfrmKangoKiroku2::spbExcelPreviewClick()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    WriteBackRecord();
    if (record->SyosikiKbn->IsNull()) {
        ZXR().MWarning(QStringLiteral("介護内容区分を選択してください"));
        pgcKiroku->setCurrentWidget(tabKihon);
        pgcKihon->setCurrentWidget(tabSeikyu);
        cboKaigoNaiyoKbn->ZXSetFocus();
        return;
    }
    if (!fKiroku2HasWorkbook(*record))
        return;
    const int option = ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
    const QString folder = gFuncParam != nullptr ? gFuncParam->stProgramDir : QString();
    const QString path = fKiroku2TemplatePath(folder, fKiroku2TemplateName(option, *record));
    TZLKangoKiroku2ExcelRep writer;
    if (const TZBRiyosyaDataEnv* env = record->DataEnv())
        writer.NewLayout = env->YosikiKbn->Number() == 2;
    writer.TemplateOpen(path, QString(), record);
    writer.ExcelShow();
}

void TfrmKangoKiroku2::ZXFormSetCheck(bool& AErrorUmu, QString& AErrorMsg)
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr) {
        AErrorUmu = true;
        AErrorMsg = QStringLiteral("履歴が追加されていないため保存できません");
        return;
    }
    // The checks read the record: the edits write their input into it first.
    WriteBackRecord();
    if (FApprovalCheck) {
        TZLKangoKiroku2Rireki* rireki = Rireki();
        QString approval;
        // An approval state that cannot be read stops the save: the error has been shown.
        if (!TZLSyokuinHomonKirokuListView::GetSyoninKbn(*rireki, record->MainHomonsyaID->Number(),
                                                         record->HomonDate->Date(), approval)) {
            AErrorUmu = true;
            return;
        }
        if (approval == QStringLiteral("3")) {
            AErrorUmu = true;
            AErrorMsg = QStringLiteral("設定された主訪問者、訪問日は承認済みのため\r\n新規登録はできません");
            return;
        }
    }
    const kiroku2entry::TCheckResult times = kiroku2entry::CheckTimes(*record);
    if (times.Failed) {
        AErrorUmu = true;
        AErrorMsg = times.Message;
        pgcKiroku->setCurrentWidget(tabKihon);
        if (times.Focus == QStringLiteral("planned")) {
            pgcKihon->setCurrentWidget(tabSeikyu);
            ZXFocusControl = dtpHomonTimeRangeY;
        } else {
            pgcKihon->setCurrentWidget(tabJisseki);
            ZXFocusControl = dtpHomonTimeRange;
        }
        return;
    }
    if (record->CheckSanteiKomoku()) {
        AErrorUmu = true;
        AErrorMsg.clear();
        pgcKiroku->setCurrentWidget(tabKihon);
        pgcKihon->setCurrentWidget(tabSeikyu);
        ZXFocusControl = clbSanteiKomokuList;
    }
}

void TfrmKangoKiroku2::ZXFormSetSaveMsg(bool& AShowSaveMsg, bool& ACancel)
{
    const TZLKangoKiroku2* record = Selected();
    const TZLKangoKiroku2Rireki* rireki = Rireki();
    if (record == nullptr || rireki == nullptr)
        return;
    if (kiroku2entry::FindOverlap(*rireki->Kiroku2RirekiList, *record) == nullptr)
        return;
    AShowSaveMsg = false;
    ACancel = !ZXR().MWarningQuestionDefNO(
        QStringLiteral("同一日に訪問時間が重複するデータが登録済みです。\r\nこのまま保存しますか？"));
}

void TfrmKangoKiroku2::ZXFormSetSaveDBBefore()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    record->IsSetSOAP->SetValue(true);
    // A new record's event is numbered for its group and today inside the save, so that a
    // failed save gives the number back.
    TZXOpenKey& key = *record->ZXOpenKey();
    // A number taken by a save that failed was given back with its rollback.
    if (FEventNumbered && record->DataStatus() == dsNewData)
        key.ZXEventID()->Clear();
    if (key.ZXEventID()->IsNull()) {
        FEventNumbered = true;
        key.ZXEventDate()->SetDate(rtl::today());
        TZXSystemCtrl numbering;
        const int number = numbering.fGetEventNo(key.ZXUnyoGroupID()->Number(), key.ZXEventDate()->Date());
        if (number <= 0)
            throw std::runtime_error("記録書Ⅱのイベント番号を採番できませんでした。");
        key.ZXEventID()->SetNumber(number);
    }
    // The visit's care records follow a changed actual start inside the save, so that a
    // failed move leaves the record unsaved as well.
    const QString oldStart = record->W_HomonTimeRange->FrTime()->Text();
    const QString newStart = record->HomonTimeRange->FrTime()->Text();
    if (record->W_HomonTimeRange->IsNull() || oldStart == newStart)
        return;
    bool failed = false;
    record->MoveCareKirokuTime(record->W_HomonTimeRange->FrTime()->GetValueText(),
                               record->HomonTimeRange->FrTime()->GetValueText(), failed);
    if (failed)
        throw std::runtime_error("訪問のケア記録を新しい開始時間へ移せませんでした。");
}

void TfrmKangoKiroku2::ZXFormSetSaveDBAfter()
{
    TZLKangoKiroku2* record = Selected();
    if (record == nullptr)
        return;
    FEventNumbered = false;
    record->W_HomonTimeRange->Assign(record->HomonTimeRange);
    if (ZXShowParam != nullptr) {
        ZXShowParam->ParamStrings2.clear();
        ZXShowParam->ParamStrings2 << dateText(*record->ZXOpenKey()->ZXEventDate())
                                     << record->ZXOpenKey()->ZXEventID()->GetValueText();
    }
    record->SetDataStatus(dsNone);
    sdgRirekiList->RefreshRow(record);
    SendToOutsideReceivers(*record);
}

void TfrmKangoKiroku2::SendToOutsideReceivers(const TZLKangoKiroku2& ARecord) const
{
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    if (menu == nullptr)
        return;
    const TZXOpenKey& history = *Rireki()->ZXOpenKey();
    const TZXOpenKey& key = *ARecord.ZXOpenKey();
    for (const int task : outsideReceiverTasks()) {
        // The task lives in the outside project; the receiver runs for the history's
        // group and project, which are also the record's.
        const int group = history.ZXUnyoGroupID()->Number();
        const int project = history.ZXUnyoProjectID()->Number();
        if (!menu->SendKangoKiroku2(group, project, task, group, project, key.ZXEventDate()->Date(),
                                    key.ZXEventID()->Number()))
            break;
    }
}
