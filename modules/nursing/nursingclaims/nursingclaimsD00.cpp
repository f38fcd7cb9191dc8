/*
 * Runs the claim target list: one office's claims of a claim month, the commands on them, and
 * further tabs with the request forms made from them. The constructor builds the widgets and
 * handlers, ZXFormSetInitialize ties them to the opened view, and the prefecture choice decides
 * which tabs show. A command from the run menu is confirmed in RunBefore, then done once for the
 * whole run or claim by claim, mostly through TClaimDesk, and the list is reloaded afterwards. The
 * form tabs are filled when they are opened, from the view's claims or, for registered forms, from
 * the report view.
 */
#include "modules/nursing/nursingclaims/nursingclaimsD00.h"

#include "modules/nursing/nursingclaims/ClaimDesk.h"
#include "modules/nursing/nursingclaims/ClaimEntryRules.h"
#include "modules/nursing/nursingclaims/HostTransaction.h"
#include "modules/nursing/nursingclaims/StatementOutput.h"
#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/claims/StatementRunReads.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/common/ZLIryoHokensya.h"
#include "modules/nursing/common/ZLKangoReport.h"

#include "framework/business/providers/ZBJigyosya.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/grid/ZXMultiGridChecks.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/host/ZXApplication.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramStartSupport.h"

#include "platform/db/Database.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QBoxLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

using namespace nursingclaims;

namespace {

// The place in the ini file where the prefecture choice is remembered: cboSeikyusyoSortZXChange
// writes it and ZXFormSetInitialize reads it back.
const QString kIniSection = QStringLiteral("KANGO");
const QString kIniKey = QStringLiteral("KangoReportGroup");

struct TColumn {
    const char* Title;
    int Width;
    bool Centred;
};

// Other code counts on these positions: sdgListCellText fills columns 1 to 9, the drawing handler
// treats 7 to 9, and the last column holds the check. A column put in between shifts them all, and
// the count given to setColumns must follow.
const TColumn kListColumns[] = {
    {"No", 30, false},
    {"利用者名", 100, false},
    {"提供年月", 70, false},
    {"保険者番号", 320, false},
    {"保険１", 75, false},
    {"保険２", 50, false},
    {"本人家族", 70, false},
    {"再請求\r\n月遅れ", 55, true},
    {"見送り\r\n返戻", 60, true},
    {"利用者\r\n請求", 60, true},
    {"", 30, false},
};

const TColumn kFormColumns[] = {
    {"No.", 40, false}, {"様式", 100, false}, {"都道府県", 120, false}, {"提供年月", 0, false},
    {"保険者番号", 100, false}, {"保険者名", 320, false}, {"", 30, false},
};

const TColumn kWelfareColumns[] = {{"No.", 40, false}, {"提供年月", 0, false}, {"保険者番号", 130, false}, {"", 30, false}};

// Looks a stored code up in a short list of names. An empty or unknown code gives an empty text,
// which leaves the cell blank unless the caller puts something in its place, as column 8 of the
// claim list does with "-".
QString codeName(const QString& ACode, std::initializer_list<std::pair<const char*, const char*>> ANames)
{
    for (const auto& [code, name] : ANames)
        if (ACode == QLatin1String(code))
            return QString::fromUtf8(name);
    return {};
}

// A grid of fixed columns: the first the row number, the last (when ACheck) the check.
void setColumns(TZXMultiGrid& AGrid, const TColumn* AColumns, int ACount, bool ACheck)
{
    AGrid.SetZXColCount(ACount);
    // The handler keeps the pointer to the column table and reads it whenever the grid asks, so
    // the table must live as long as the grid. That is why the table inside BuildFormTabs is
    // static.
    AGrid.OnZXColSet = [AColumns, ACount, ACheck](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol < 0 || ACol >= ACount)
            return;
        ASet.Title = QString::fromUtf8(AColumns[ACol].Title);
        ASet.Width = AColumns[ACol].Width;
        if (AColumns[ACol].Centred) {
            ASet.Align = alCenter;
            ASet.TitleAlign = alCenter;
        }
        if (ACol == 0)
            ASet.ColKind = ckNo;
        // With 11 columns and ACheck set, column 10 becomes the check column.
        if (ACheck && ACol == ACount - 1)
            ASet.ColKind = ckCheck;
    };
}

QString monthText(const TZXDate& ADate)
{
    // A month that is not set gives an empty cell instead of a formatted zero date.
    return ADate.IsNull() ? QString() : zx::formatDateTime(u"gee\".\"mm", ADate.Date());
}

TZXButton* button(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* created = new TZXButton(AParent);
    created->setObjectName(QString::fromLatin1(AName));
    created->setText(ACaption);
    return created;
}

TZXRunSelectCtrl* runMenu(QWidget* AParent, const char* AName)
{
    auto* menu = new TZXRunSelectCtrl(AParent);
    menu->setObjectName(QString::fromLatin1(AName));
    return menu;
}

// Translates the desk's answer for the run loop: a passed claim is held and the run goes on, a
// stop ends it. A value outside the enumeration also ends as a stop.
TZXRunningStatus statusOf(RowResult AResult)
{
    switch (AResult) {
    case RowResult::Done:
        return rsAdvance;
    case RowResult::Passed:
        return rsHold;
    case RowResult::Stop:
        break;
    }
    return rsStop;
}

} // namespace

TfrmSeikyuTaisyosyaList::TfrmSeikyuTaisyosyaList(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FSeikyusyo(std::make_unique<TZLRyoyohiSeikyusyo>())
    , FSeikyusyoDate(std::make_unique<TZXDate>())
    , FFukuSeikyusyo(std::make_unique<TZLRyoyohiSeikyusyo>())
    , FSeikyusyoDateFR(std::make_unique<TZXDate>())
    , FSeikyusyoDateNew(std::make_unique<TZXDate>())
    , FHokensyaList(std::make_unique<TZLIryoHokensyaListView>())
    , FJigyosyoList(std::make_unique<TZBJigyosyoListView>())
    , FPrefecture(std::make_unique<TZXText>())
    , FSokatuSeikyusyo(std::make_unique<TZLRyoyohiSeikyusyo>())
    , FReportView(std::make_unique<TZLKangoReportView>())
    , FReportGroups(std::make_unique<TZLKangoReportGroupView>())
    , FDesk(std::make_unique<TClaimDesk>())
{
    setObjectName(QStringLiteral("frmSeikyuTaisyosyaList"));
    setWindowTitle(QStringLiteral("療養費請求"));
    resize(985, 697);
    btnSave->hide();
    btnPreview->hide();
    // The close button stands in the button strip.
    static_cast<QBoxLayout*>(shpFixed3->layout())->addWidget(btnClose);
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad});
    // The order of the build steps matters: the tabs need ZXPageControl1, the checks need sdgList
    // from BuildStatementTab, and SetupRunMenu hands FChecks to the menu.
    BuildHeader();
    ZXPageControl1 = new QTabWidget(shpFixed2);
    ZXPageControl1->setObjectName(QStringLiteral("ZXPageControl1"));
    ZXPageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: 220px; }"));
    auto* body = new QVBoxLayout(shpFixed2);
    body->setContentsMargins(8, 8, 8, 8);
    body->addWidget(ZXPageControl1);
    BuildStatementTab();
    BuildFormTabs();
    FChecks = std::make_unique<TZXMultiGridChecks>(*sdgList);
    SetupRunMenu();
    SetupFormMenus();
    // Connected after the tabs are in place, because adding the first tab already changes the
    // current page and would call the handler on a half-built form.
    connect(ZXPageControl1, &QTabWidget::currentChanged, this, [this](int) { ZXPageControl1Change(); });
    // These two run when the form set opens its target, not now; until then View() has nothing to
    // give.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
}

TfrmSeikyuTaisyosyaList::~TfrmSeikyuTaisyosyaList() = default;

void TfrmSeikyuTaisyosyaList::SetDesk(std::unique_ptr<TClaimDesk> ADesk)
{
    // The menu handlers reach the desk through FDesk at the moment they run, so a desk put in
    // later is the one used. They do not check for null, so a desk must be given.
    FDesk = std::move(ADesk);
}

void TfrmSeikyuTaisyosyaList::RunTemplateMaster()
{
    // The per-prefecture template master is a module of the nursing folder; an
    // installation without it offers nothing here.
    const TZLRyoyohiSeikyuKanriView* view = View();
    TZXModuleStart start;
    start.File = QStringLiteral("訪問看護\\ZL110");
    start.Key = view != nullptr ? view->ZXOpenKey() : nullptr;
    ZXStartModule(ZXModuleRuntime(), start);
}

// Gives the form's target as the claim list, or nullptr when there is no target or it is of
// another class. The methods here ask again at each use and do nothing without it.
TZLRyoyohiSeikyuKanriView* TfrmSeikyuTaisyosyaList::View() const
{
    return zx::zx_cast<TZLRyoyohiSeikyuKanriView>(ZXTarget);
}

void TfrmSeikyuTaisyosyaList::BuildHeader()
{
    auto* header = new QGridLayout(shpFixed1);
    header->setContentsMargins(11, 4, 11, 4);
    cboJigyosyo = new TZXComboBoxEditA(shpFixed1);
    cboJigyosyo->setObjectName(QStringLiteral("cboJigyosyo"));
    cboJigyosyo->SetZXCaption(QStringLiteral("事業所名"));
    cboJigyosyo->SetZXChangingSave(true);
    cboJigyosyo->SetZXFormLinks(cboJigyosyo->ZXFormLinks() | flOpen);
    header->addWidget(cboJigyosyo, 0, 0, 1, 2);
    slmSeikyuTaisyoiTuki = new TZXSelMonth(shpFixed1);
    slmSeikyuTaisyoiTuki->setObjectName(QStringLiteral("slmSeikyuTaisyoiTuki"));
    slmSeikyuTaisyoiTuki->SetZXCaption(QStringLiteral("請求年月"));
    slmSeikyuTaisyoiTuki->SetZXFrMonth(-12);
    slmSeikyuTaisyoiTuki->SetZXToMonth(6);
    slmSeikyuTaisyoiTuki->SetZXChangingSave(true);
    slmSeikyuTaisyoiTuki->SetZXFormLinks(slmSeikyuTaisyoiTuki->ZXFormLinks() | flOpen);
    header->addWidget(slmSeikyuTaisyoiTuki, 0, 2);
    edtRiyosyaKana = new TZXTextEdit(shpFixed1);
    edtRiyosyaKana->setObjectName(QStringLiteral("edtRiyosyaKana"));
    edtRiyosyaKana->SetZXCaption(QStringLiteral("ﾌﾘｶﾞﾅ"));
    edtRiyosyaKana->SetZXChangingSave(true);
    edtRiyosyaKana->SetZXFormLinks(edtRiyosyaKana->ZXFormLinks() | flOpen);
    header->addWidget(edtRiyosyaKana, 1, 0);
    cboMeisaisyoSort = new TZXComboBoxEditA(shpFixed1);
    cboMeisaisyoSort->setObjectName(QStringLiteral("cboMeisaisyoSort"));
    cboMeisaisyoSort->SetZXCaption(QStringLiteral("並び順"));
    cboMeisaisyoSort->SetZXChangingSave(true);
    cboMeisaisyoSort->SetZXFormLinks(cboMeisaisyoSort->ZXFormLinks() | flOpen);
    // The code chosen lands in the view's CSort; ZXFormSetInitialize puts "1" there when none is
    // set.
    cboMeisaisyoSort->AddItem(QStringLiteral("1"), QStringLiteral("フリガナ順"));
    cboMeisaisyoSort->AddItem(QStringLiteral("2"), QStringLiteral("<福岡県> レセプト出力順"));
    header->addWidget(cboMeisaisyoSort, 1, 1);
    // Unlike the other header fields this one gets no flOpen link: its choice does not belong to
    // the view but to FPrefecture, and cboSeikyusyoSortZXChange handles the change.
    cboSeikyusyoSort = new TZXComboBoxEditA(shpFixed1);
    cboSeikyusyoSort->setObjectName(QStringLiteral("cboSeikyusyoSort"));
    cboSeikyusyoSort->SetZXCaption(QStringLiteral("都道府県対応"));
    cboSeikyusyoSort->SetZXChangingSave(true);
    header->addWidget(cboSeikyusyoSort, 1, 2);

    // An office stands for its office code.
    cboJigyosyo->OnZXLoadFromClass = [](TObject* AObject, const QString& ACode, bool& AIsEqual) {
        const auto* office = zx::zx_cast<TZBJigyosyo>(AObject);
        // An object that is no office never counts as equal; in the save handler below it leaves
        // the code as it was.
        AIsEqual = office != nullptr && office->CJisyoCD->Text() == ACode;
    };
    cboJigyosyo->OnZXSaveToClass = [](TObject* AObject, QString& ACode) {
        if (const auto* office = zx::zx_cast<TZBJigyosyo>(AObject))
            ACode = office->CJisyoCD->Text();
    };
    cboJigyosyo->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* office = zx::zx_cast<TZBJigyosyo>(AObject))
            AName = office->JisyoNo->Text().trimmed() + QLatin1Char(' ') + office->CorpName()->Text();
    };
    // The form tabs are filled when they are opened, so staying on one would leave the previous
    // month's forms in view. Going back to the first tab makes the user open them again.
    slmSeikyuTaisyoiTuki->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ZXPageControl1->setCurrentIndex(0); };
    cboSeikyusyoSort->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboSeikyusyoSortZXChange(); };
}

void TfrmSeikyuTaisyosyaList::BuildStatementTab()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    ZXPageControl1->addTab(TabSheet1, QStringLiteral("明細書作成"));
    auto* layout = new QVBoxLayout(TabSheet1);
    auto* tools = new QHBoxLayout;
    layout->addLayout(tools);
    runSelCtrl = runMenu(TabSheet1, "runSelCtrl");
    tools->addWidget(runSelCtrl);
    btnAddHenreiMiokuri = button(TabSheet1, "btnAddHenreiMiokuri", QStringLiteral("返戻／見送りを追加"));
    tools->addWidget(btnAddHenreiMiokuri);
    tools->addStretch(1);
    sdgList = new TZXMultiGrid(TabSheet1);
    sdgList->setObjectName(QStringLiteral("sdgList"));
    setColumns(*sdgList, kListColumns, 11, true);
    sdgList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbUpd, mbCopy, mbDel});
    sdgList->ZXGridTypes = TZXGridTypes(gtDBLoad);
    layout->addWidget(sdgList, 1);

    sdgList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        // Columns 0 and 10 are left out because the grid itself draws the row number and the check
        // there.
        if (const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AObject); claim != nullptr && ACol > 0 && ACol < 10)
            AText = sdgListCellText(ACol, *claim);
    };
    sdgList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                         TZXShowParam&, bool& ACancel) {
        auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AObject);
        if (AButton == mbNew && claim != nullptr) {
            // A new claim is of the list's claim month and office: its service month
            // follows from the month.
            if (const TZLRyoyohiSeikyuKanriView* view = View()) {
                // The key is copied from the list before the entry screen opens. Without it the
                // new claim would not carry the month and office it is made for.
                claim->OpenKeyAssign(view->ZXOpenKey());
                claim->JigyosyoID->Assign(view->CJigyosyoID);
            }
            // Kind 1 is the ordinary claim, neither late (2) nor a re-claim (3), so column 7 stays
            // blank for it.
            claim->SeikyuKbn->SetNumber(1);
        }
        if (AButton == mbDel) {
            // The delete and the source's restored state are one unit of work.
            ACancel = true;
            // The cancel above keeps the grid from deleting the row itself; DeleteSelected does
            // the whole work, its own question included.
            DeleteSelected();
        }
    };
    sdgList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject*, TZXShowParam&, bool&) {
        // A delete is left out because DeleteSelected reloads the list itself when it succeeds.
        // After the other buttons the list is read again, since the entry screen may have changed
        // what it shows.
        if (AButton != mbDel)
            ReloadList();
    };
    sdgList->OnZXAfterDraw = [this](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol, int, const QRect& ARect,
                                    TObject* AObject) {
        const auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(AObject);
        if (claim == nullptr || ACol < 7 || ACol > 9)
            return;
        // Pen, brush and font are changed below, so the painter's state is saved here and restored
        // at the end; otherwise the cells drawn next would inherit it.
        ACanvas.save();
        if (ACol == 7 || ACol == 8) {
            // The solid line in the background colour wipes out the grid's own line on the right
            // edge; the dotted one is then drawn in its place. This ties columns 7, 8 and 9
            // together visually.
            ACanvas.setPen(QPen(AGrid.palette().base().color(), 1));
            ACanvas.drawLine(ARect.topRight(), ARect.bottomRight());
            ACanvas.setPen(QPen(AGrid.palette().mid().color(), 1, Qt::DotLine));
            ACanvas.drawLine(ARect.topRight(), ARect.bottomRight());
        }
        const int result = claim->SeikyuKekka->Number();
        // Draws a rounded frame over the cell with the text in the same colour. The background
        // brush covers the plain text the grid has already written, so the text must be passed in
        // again.
        const auto badge = [&](const QColor& AColour, const QString& AText) {
            const QRect inner = ARect.adjusted(5, 1, -5, -2);
            ACanvas.setPen(QPen(AColour, 1, Qt::SolidLine));
            ACanvas.setBrush(AGrid.palette().base());
            ACanvas.drawRoundedRect(inner, 3.5, 3.5);
            QFont font = ACanvas.font();
            font.setPointSize(10);
            ACanvas.setFont(font);
            ACanvas.drawText(inner, Qt::AlignCenter | Qt::TextSingleLine, AText);
        };
        // A claim without a result gets no badge and keeps the "-" from its cell text. Result 2
        // (returned) is red, another result blue.
        if (ACol == 8 && !claim->SeikyuKekka->IsNull())
            badge(result == 2 ? QColor(0xFF, 0x80, 0x80) : QColor(0x00, 0x80, 0xFF), sdgListCellText(8, *claim));
        if (ACol == 9) {
            // The same test as column 9 in sdgListCellText, turned round; the two must agree. An
            // ordinary claim that was returned (kind 1, result 2) is struck through, while a
            // deferred one (result 1) or a late claim (kind 2) shows a badge.
            if (result != 1 && claim->SeikyuKbn->Number() != 2) {
                ACanvas.setPen(QPen(AGrid.palette().text().color(), 1, Qt::SolidLine));
                ACanvas.drawLine(ARect.topRight(), ARect.bottomLeft());
            } else {
                badge(claim->RiyosyaSeikyuUmu->Text() == QLatin1String("1") ? QColor(0xFF, 0x80, 0x80)
                                                                          : QColor(0x00, 0x80, 0xFF),
                      sdgListCellText(9, *claim));
            }
        }
        ACanvas.restore();
    };
    connect(btnAddHenreiMiokuri, &QPushButton::clicked, this, [this] { btnAddHenreiMiokuriClick(); });
}

void TfrmSeikyuTaisyosyaList::BuildFormTabs()
{
    // The page is taken by reference to the pointer, so the form's own member is set here; later
    // code finds the tab by that member.
    const auto tab = [this](QWidget*& APage, const char* AName, const QString& ACaption) {
        APage = new QWidget;
        APage->setObjectName(QString::fromLatin1(AName));
        ZXPageControl1->addTab(APage, ACaption);
        return new QVBoxLayout(APage);
    };
    const auto dateEdit = [](QWidget* AParent, const char* AName) {
        auto* edit = new TZXDateEdit(AParent);
        edit->setObjectName(QString::fromLatin1(AName));
        edit->SetZXCaption(QStringLiteral("請求日"));
        return edit;
    };

    QVBoxLayout* forms = tab(TabSheet2, "TabSheet2", QStringLiteral("請求書作成"));
    auto* formTools = new QHBoxLayout;
    forms->addLayout(formTools);
    edtSeikyusyoDate = dateEdit(TabSheet2, "edtSeikyusyoDate");
    formTools->addWidget(edtSeikyusyoDate);
    runSelCtrl2 = runMenu(TabSheet2, "runSelCtrl2");
    formTools->addWidget(runSelCtrl2);
    btnSokatuPreview = button(TabSheet2, "btnSokatuPreview", QStringLiteral("総括表ﾌﾟﾚﾋﾞｭｰ"));
    formTools->addWidget(btnSokatuPreview);
    btnSeikyusyoPreview = button(TabSheet2, "btnSeikyusyoPreview", QStringLiteral("請求書ﾌﾟﾚﾋﾞｭｰ"));
    formTools->addWidget(btnSeikyusyoPreview);
    formTools->addStretch(1);
    sdgSeikyusyo = new TZXMultiGrid(TabSheet2);
    sdgSeikyusyo->setObjectName(QStringLiteral("sdgSeikyusyo"));
    setColumns(*sdgSeikyusyo, kFormColumns, 7, true);
    // No buttons for new, change, copy or delete: the rows are worked out from the claims, not
    // entered by hand.
    sdgSeikyusyo->SetZXMultiButtons({});
    forms->addWidget(sdgSeikyusyo, 1);
    sdgSeikyusyo->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        // Columns 1 to 5 hold text; the first and last are the row number and the check.
        if (const auto* form = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(AObject); form != nullptr && ACol > 0 && ACol < 6)
            AText = sdgSeikyusyoCellText(ACol, *form);
    };

    QVBoxLayout* welfare = tab(tsFukuRece, "tsFukuRece", QStringLiteral("乳障親訪問看護療養費請求書"));
    auto* welfareTools = new QHBoxLayout;
    welfare->addLayout(welfareTools);
    edtSeikyusyoDateFR = dateEdit(tsFukuRece, "edtSeikyusyoDateFR");
    welfareTools->addWidget(edtSeikyusyoDateFR);
    btnSeikyusyoPreviewFR = button(tsFukuRece, "btnSeikyusyoPreviewFR", QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    welfareTools->addWidget(btnSeikyusyoPreviewFR);
    btnAllPrintFR = button(tsFukuRece, "btnAllPrintFR", QStringLiteral("一括印刷"));
    welfareTools->addWidget(btnAllPrintFR);
    runSelCtrl3 = runMenu(tsFukuRece, "runSelCtrl3");
    runSelCtrl3->hide();
    welfareTools->addWidget(runSelCtrl3);
    welfareTools->addStretch(1);
    sdgSeikyusyoFR = new TZXMultiGrid(tsFukuRece);
    sdgSeikyusyoFR->setObjectName(QStringLiteral("sdgSeikyusyoFR"));
    setColumns(*sdgSeikyusyoFR, kWelfareColumns, 4, true);
    sdgSeikyusyoFR->SetZXMultiButtons({});
    welfare->addWidget(sdgSeikyusyoFR, 1);
    sdgSeikyusyoFR->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* form = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(AObject);
        if (form == nullptr)
            return;
        // The welfare forms have columns of their own, so this grid does not use
        // sdgSeikyusyoCellText. The insurer number is shown without its first two characters:
        // "12345678" appears as "345678".
        if (ACol == 1)
            AText = monthText(*form->TaisyoNentuki);
        else if (ACol == 2)
            AText = form->HokensyaNo->Text().mid(2);
    };

    QVBoxLayout* registered = tab(tsSeikyusyoNew, "tsSeikyusyoNew", QStringLiteral("請求書作成"));
    auto* registeredTools = new QHBoxLayout;
    registered->addLayout(registeredTools);
    edtSeikyusyoDateNew = dateEdit(tsSeikyusyoNew, "edtSeikyusyoDateNew");
    registeredTools->addWidget(edtSeikyusyoDateNew);
    runSelCtrl2New = runMenu(tsSeikyusyoNew, "runSelCtrl2New");
    registeredTools->addWidget(runSelCtrl2New);
    btnSeikyusyoPreviewNew = button(tsSeikyusyoNew, "btnSeikyusyoPreviewNew", QStringLiteral("請求書ﾌﾟﾚﾋﾞｭｰ"));
    registeredTools->addWidget(btnSeikyusyoPreviewNew);
    registeredTools->addStretch(1);
    sdgSeikyusyoNew = new TZXMultiGrid(tsSeikyusyoNew);
    sdgSeikyusyoNew->setObjectName(QStringLiteral("sdgSeikyusyoNew"));
    static const TColumn kRegisteredColumns[] = {{"", 40, false}, {"帳票名", 300, false}, {"内容", 500, false}, {"", 30, false}};
    setColumns(*sdgSeikyusyoNew, kRegisteredColumns, 4, true);
    sdgSeikyusyoNew->SetZXMultiButtons({});
    sdgSeikyusyoNew->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* exec = zx::zx_cast<TZLKangoReportExec>(AObject);
        if (exec == nullptr)
            return;
        if (ACol == 1)
            AText = exec->KangoReport->KangoReportName->Text();
        else if (ACol == 2)
            AText = exec->DispName->Text();
    };
    registered->addWidget(sdgSeikyusyoNew, 1);
}

void TfrmSeikyuTaisyosyaList::SetupRunMenu()
{
    // The menu sees the grid through FChecks, which answers for the rows checked in column
    // kCheckCol. The menu holds a plain pointer, so FChecks must not be replaced without setting
    // it again.
    runSelCtrl->ZXOwnerMultiGrid = FChecks.get();
    runSelCtrl->ZXGridCheckNO = kCheckCol;
    runSelCtrl->AddItem(QStringLiteral("1"), QStringLiteral("【追加】療養費請求管理を追加"), 0, 0, 1);
    runSelCtrl->AddItem(QStringLiteral("2"), QStringLiteral("【更新】療養費請求管理を再取込"), 1, 1, 2);
    runSelCtrl->AddItem(QStringLiteral("3"), QStringLiteral("【削除】療養費請求管理を削除"), 1, 1, 2);
    runSelCtrl->AddItem(QStringLiteral("4"), QStringLiteral("【印刷】訪問看護療養費明細書"), 1, 1, 2);
    runSelCtrl->AddItem(QStringLiteral("-"), QStringLiteral("-"), 0, 0, 0);
    runSelCtrl->AddItem(QStringLiteral("5"), QStringLiteral("【マスタ】帳票登録（都道府県別）"), 0, 0, 2);
    runSelCtrl->OnZXRunBefore = [this](QObject*, TZXRunSelectCodeName* ARun, TZXProgressDialog*, bool& ACancel) {
        // Reads left from an earlier print are dropped before the question is asked, so a new
        // print run starts with fresh office and programme data.
        FPrintRunReads.reset();
        RunBefore(ARun->Code()->Text(), ACancel);
    };
    // Codes "1" and "5" work without a checked row and are done here, once. Codes "2" to "4" pass
    // through untouched and are done claim by claim in OnZXRunning.
    runSelCtrl->OnZXRun = [this](QObject*, TZXRunSelectCodeName* ARun, bool& ACancel) {
        const QString code = ARun->Code()->Text();
        if (code == QLatin1String("1"))
            ACancel = !RunAdd();
        else if (code == QLatin1String("5"))
            RunTemplateMaster();
    };
    runSelCtrl->OnZXRunning = [this](TZXProgressBar&, TZXRunSelectCodeName* ARun, int, const TZXRunList*, TZXObject*,
                                     TZXObject* ACurrent, int, const TZXRunList*&, QLabel*& ALabel,
                                     TZXRunningStatus& AStatus) {
        auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(ACurrent);
        // A row that is not a claim is skipped with the status left as it came.
        if (claim == nullptr)
            return;
        if (ALabel != nullptr)
            ALabel->setText(TClaimDesk::WorkText(*claim));
        const QString code = ARun->Code()->Text();
        if (code == QLatin1String("2")) {
            // A claim without its insurance record brings up a question; the user's answer decides
            // whether this claim is passed over or the run stops.
            AStatus = statusOf(FDesk->Reimport(*claim, [](const QString& AText) { return ZXR().MWarningQuestion(AText); }));
        } else if (code == QLatin1String("3")) {
            AStatus = statusOf(FDesk->Delete(*claim));
        } else if (code == QLatin1String("4")) {
            // Printing sets no status, so a claim that cannot be read does not stop the others.
            PrintStatements(*claim);
        }
    };
    runSelCtrl->OnZXRunAfter = [this](QObject*) {
        // The reads belong to one run and are given up with it. The reload follows because the
        // commands work on the stored claims, and adding also refills the view's working list.
        FPrintRunReads.reset();
        ReloadList();
    };
}

// Runs before a command starts: waits until prices can be worked out, then asks the user. Setting
// ACancel is the one way it stops the command; left alone, the command goes on.
void TfrmSeikyuTaisyosyaList::RunBefore(const QString& ACode, bool& ACancel)
{
    const TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr) {
        ACancel = true;
        return;
    }
    // The commands price with the calculation masters the host may still be loading.
    if (gFuncParam != nullptr && gFuncParam->clMasterLoader != nullptr && gFuncParam->clMasterLoader->Loading) {
        // The lock on the controls is lifted while waiting and set again afterwards, so the
        // command goes on under the same lock it started with.
        ZXControlLock(false);
        zx::programstart::waitForMasterLoad(*gFuncParam);
        ZXControlLock(true);
    }
    QString question;
    if (ACode == QLatin1String("1")) {
        // The question names the service month, not the claim month on the screen: with claim
        // month May it asks about April.
        const rtl::TDateTime month = serviceMonthOf(view->ZXOpenKey()->ZXMonthDate()->Date());
        question = zx::formatDateTime(u"ggge\"年\"m\"月\"", month) +
                   QStringLiteral("の療養費請求管理を実績より取込みます。\r\nよろしいですか？");
    } else if (ACode == QLatin1String("2")) {
        question = QStringLiteral("選択されている利用者の実績を再取り込みします。よろしいですか？\r\n\r\n"
                                  "※現在設定中の内容は破棄されます。");
    } else if (ACode == QLatin1String("3")) {
        question = QStringLiteral("選択されている利用者の療養費請求管理のデータを削除します。よろしいですか？\r\n"
                                  "※再請求済みのデータは削除されません");
    } else if (ACode == QLatin1String("4")) {
        question = QStringLiteral("選択されている利用者の訪問看護療養費明細書を出力します。よろしいですか？");
    }
    // Code "5" sets no question and starts at once, since opening the template master changes no
    // claim.
    if (!question.isEmpty() && !ZXR().MQuestion(question))
        ACancel = true;
}

// Adds the month's claims from the actuals: the desk finds the recipients, a progress dialog
// builds their claims one by one, and the rows are written together. The answer false makes the
// menu handler cancel the command.
bool TfrmSeikyuTaisyosyaList::RunAdd()
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr || !FDesk->LoadAddTargets(*view))
        return false;
    // The desk outlives the command, so a message from an earlier build is cleared; otherwise it
    // could be shown for this run.
    FDesk->ClearError();
    TZXRunList targets;
    // The run list holds pointers to entries of the view's working list, so the view must not be
    // reloaded before the dialog is finished.
    for (TZLRyoyohiSeikyuKanri* target : TClaimDesk::DistinctTargets(*view))
        targets.append(target);
    TZXProgressDialog dlgSyukeiProgress;
    dlgSyukeiProgress.Title = QStringLiteral("【追加】療養費請求管理を追加");
    dlgSyukeiProgress.SetRunList(&targets);
    // Kept apart from the answer of Execute: this one says that a build failed, which calls for a
    // message, while a run that merely did not complete ends silently.
    bool failed = false;
    dlgSyukeiProgress.OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* ACurrent,
                                        int, const TZXRunList*&, QLabel*& ALabel, TZXRunningStatus& AStatus) {
        const auto* target = zx::zx_cast<TZLRyoyohiSeikyuKanri>(ACurrent);
        if (ALabel != nullptr)
            ALabel->setText(TClaimDesk::WorkText(*target));
        if (!FDesk->AddTarget(*view, *target)) {
            // The first failure ends the run, because the month is added whole or not at all.
            failed = true;
            AStatus = rsStop;
        }
    };
    // The month's claims are written together (the command's transaction holds them).
    bool ran = false;
    const bool written = TClaimDesk::WithInsertsHeld([&] {
        ran = dlgSyukeiProgress.Execute();
        // Answering false here tells WithInsertsHeld that the work failed, both for a failed build
        // and for a run that did not complete.
        return ran && !failed;
    });
    // A run that completed but was not written counts as failed too: the claims were built, yet
    // their held rows could not be stored.
    failed = failed || (ran && !written);
    // A build that stopped says why when it knows; the month's claims stay as they were.
    if (failed && !FDesk->LastError().isEmpty())
        ZXR().MWarning(FDesk->LastError());
    // Recipients without an insurance record do not make the run fail. They are named after a
    // successful run; after a failed one no claim was added and the list would mislead.
    if (ran && !failed && !FDesk->LeftOut().isEmpty())
        ZXR().MWarning(TClaimDesk::LeftOutText(FDesk->LeftOut()));
    return ran && !failed;
}

void TfrmSeikyuTaisyosyaList::PrintStatements(TZLRyoyohiSeikyuKanri& AClaim)
{
    // The claim is read again in full before printing. When that fails nothing is printed for it.
    if (!AClaim.LoadFromDB())
        return;
    // Made at the first statement and kept for the rest of the run, so the claims share one set of
    // reads for the office and the public-expense programmes.
    if (!FPrintRunReads)
        FPrintRunReads = std::make_unique<StatementRunReads>();
    for (const StatementSheet& sheet : statementSheets(AClaim, true)) {
        // The writer lives for one sheet and is gone before the shared reads are, as its pointer
        // to them requires. A sheet without a writer is left out.
        if (const std::unique_ptr<TExcelRep> writer = makeStatementWriter(sheet, *FPrintRunReads))
            Output(*writer, sheet.Template, &AClaim, false);
    }
}

// Deletes the row selected in the grid, as opposed to the checked rows that menu command "3" goes
// through. Nothing is reloaded when the user declines or the delete fails.
void TfrmSeikyuTaisyosyaList::DeleteSelected()
{
    auto* claim = zx::zx_cast<TZLRyoyohiSeikyuKanri>(sdgList->GetZXSelClass());
    if (claim == nullptr)
        return;
    // A claim that was claimed again is the source of a newer claim. Deleting it would leave that
    // claim pointing at nothing, so it is refused before the user is asked.
    if (!claim->SaiSeikyuSaki_SeikyuNo->IsNull()) {
        ZXR().MWarning(QStringLiteral("再請求済みの為削除できません"));
        return;
    }
    if (!ZXR().MDelCheckDefNO())
        return;
    // Opened after the question, so no transaction stays open while the user decides. The source
    // is restored only if the delete worked, and if either fails both are rolled back. An ordinary
    // claim has no source; its NotFound still commits.
    HostTransaction transaction;
    // A missing source leaves nothing further to do.
    if (!transaction.Finish(claim->DeleteRecord() && restoreSource(*claim) != SourceResult::Failed))
        return;
    ReloadList();
}

void TfrmSeikyuTaisyosyaList::btnAddHenreiMiokuriClick()
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr)
        return;
    // A list of its own for the dialog, so that choosing claims does not disturb the one on the
    // screen. It lives until AddChosenClaims has finished, which works on pointers into it.
    TZLRyoyohiSeikyuKanriView chosen;
    // The dialog needs the same claim month and office as the screen, because the new claims are
    // added to this list.
    chosen.ZXOpenKey()->ZXMonthDate()->Assign(view->ZXOpenKey()->ZXMonthDate());
    chosen.CJigyosyoID->Assign(view->CJigyosyoID);
    TZXShowParam param;
    if (ZXModuleRuntime().Application().ShowForm(&TfrmAddMeisaisyo::staticMetaObject, &chosen, &param) != ui::mrOk)
        return;
    // The dialog gives its choice back in the first string: "2" asks for the claims to be rebuilt
    // from the insurance record, while another value or none takes them over as they are.
    FReimport = !param.ParamStrings2.isEmpty() && param.ParamStrings2.front() == QLatin1String("2");
    AddChosenClaims(chosen, FReimport);
}

// Claims each chosen source again in the screen's claim month, one transaction per source. An
// earlier success therefore stays when a later source fails.
void TfrmSeikyuTaisyosyaList::AddChosenClaims(TZLRyoyohiSeikyuKanriView& AChosen, bool AReimport)
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr)
        return;
    TZXRunList sources;
    // The pointers belong to AChosen, which must stay alive and unchanged until the dialog has
    // run.
    for (int index = 0; index < AChosen.RyoyohiSeikyuKanriList->Count(); ++index)
        sources.append(AChosen.Seikyu(index));
    TZXProgressDialog dlgAddMeisai;
    dlgAddMeisai.Title = QStringLiteral("明細書追加");
    dlgAddMeisai.SetRunList(&sources);
    dlgAddMeisai.OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* ACurrent,
                                   int, const TZXRunList*&, QLabel*& ALabel, TZXRunningStatus& AStatus) {
        auto* source = zx::zx_cast<TZLRyoyohiSeikyuKanri>(ACurrent);
        if (ALabel != nullptr)
            ALabel->setText(TClaimDesk::WorkText(*source));
        // The new claim and its source's link are one unit of work.
        HostTransaction transaction;
        const RowResult result = FDesk->Reclaim(*view, *source, AReimport,
                                                [](const QString& AText) { return ZXR().MWarningQuestion(AText); });
        // Anything but Done is rolled back. If the second of three sources is passed over, its
        // half-made claim goes, the first stays stored and the third is still tried; after a Stop
        // the third is not.
        transaction.Finish(result == RowResult::Done);
        AStatus = statusOf(result);
    };
    dlgAddMeisai.Execute();
    // Reloaded whatever the outcome, since claims made before a stop are already stored.
    ReloadList();
}

void TfrmSeikyuTaisyosyaList::ReloadList()
{
    if (TZLRyoyohiSeikyuKanriView* view = View()) {
        // The view is read first and the grid filled from it afterwards; in the other order the
        // grid would show the old rows.
        view->LoadFromDB();
        sdgList->ZXLoadFromClass();
    }
}

QString TfrmSeikyuTaisyosyaList::PrefectureCode() const
{
    // The value takes three shapes: empty for the standard forms, a two-digit prefecture number
    // such as "40", or the GUID of a registered report group, which begins with "{".
    return FPrefecture->Text();
}

// Ties the header fields and grids to the opened view and settles the starting choices. The lists
// behind the combo boxes are loaded before a value is set, so that the value finds its item.
void TfrmSeikyuTaisyosyaList::ZXFormSetInitialize()
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr)
        return;
    TZXOpenKey& key = *view->ZXOpenKey();
    // These conditions narrow the office list and must be set before the load below, as must the
    // organisations of the project.
    FJigyosyoList->CDistinct->SetValue(true);
    FJigyosyoList->CJiTaKbn->SetText(QStringLiteral("1"));
    FJigyosyoList->CSigenList->SetText(QStringLiteral("4910"));
    // The offices of the service organisations the host's current project serves.
    if (gFuncParam != nullptr && gFuncParam->clMenu != nullptr)
        if (const TZXUnyoProject* project =
                gFuncParam->clMenu->UnyoGroupCtrl()->FindUnyoProject(gFuncParam->inUnyoGroupID, gFuncParam->inUnyoProjectID))
            FJigyosyoList->CKikanList->Assign(*project->KikanList());
    FJigyosyoList->LoadFromDB();
    cboJigyosyo->ZXAssign(FJigyosyoList->JigyosyoList, view->CJigyosyoID);
    // The organisation in the open key decides the office when it can be read, replacing what the
    // view held. The fallback to the first office comes after it and acts only if the view still
    // has none.
    if (key.ZXKikanID()->KikanID() > 0 && key.ZXKikanID()->LoadFromDB())
        view->CJigyosyoID->SetNumber(key.ZXKikanID()->JigyosyoCD());
    // A host that names no organisation shows the first office: the list, and a claim
    // made on it, are that office's, not an office nobody chose.
    if (view->CJigyosyoID->IsNull() && FJigyosyoList->JigyosyoList->Count() > 0)
        if (const auto* first = zx::zx_cast<TZBJigyosyo>(FJigyosyoList->JigyosyoList->Items(0)))
            view->CJigyosyoID->SetNumber(first->CJisyoCD->Text().toInt());
    FHokensyaList->LoadFromDB();
    slmSeikyuTaisyoiTuki->ZXAssign(key.ZXMonthDate());
    // The factory makes the claim entry screen when the grid needs one to show a row.
    sdgList->LinkList(view->RyoyohiSeikyuKanriList, [] { return std::make_unique<TfrmRyoyohiSeikyuEntry>(); });
    edtRiyosyaKana->SetZXObject(view->CRiyosyaKana);
    // The three form tabs have separate dates, each starting with today. The edits write into
    // these objects, and the request forms take their date from them when their tab is opened.
    FSeikyusyoDate->SetCurDate();
    FSeikyusyoDateFR->SetCurDate();
    FSeikyusyoDateNew->SetCurDate();
    edtSeikyusyoDate->SetZXObject(FSeikyusyoDate.get());
    edtSeikyusyoDateFR->SetZXObject(FSeikyusyoDateFR.get());
    edtSeikyusyoDateNew->SetZXObject(FSeikyusyoDateNew.get());
    // Linked once to the list inside the request object. Opening the tab clears and refills that
    // same object, so the link holds and ZXLoadFromClass is enough to show the new rows.
    sdgSeikyusyo->LinkList(FSeikyusyo->RyoyohiSeikyusyoYoshikiList);
    sdgSeikyusyoFR->LinkList(FFukuSeikyusyo->RyoyohiSeikyusyoYoshikiList);
    if (view->CSort->IsNull())
        view->CSort->SetText(QStringLiteral("1"));
    cboMeisaisyoSort->SetCodeValue(view->CSort);
    // The prefectures with handling of their own come first, under their number; the registered
    // report groups follow with their GUID as code. An empty code stands for the standard forms.
    for (const auto& [code, name] : {std::pair{"", "（標準）"}, std::pair{"23", "23:愛知県"}, std::pair{"40", "40:福岡県"},
                                     std::pair{"42", "42:長崎県"}, std::pair{"43", "43:熊本県"}})
        cboSeikyusyoSort->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
    FReportGroups->LoadFromDB();
    for (int index = 0; index < FReportGroups->KangoReportGroupList->Count(); ++index) {
        const auto* group = zx::zx_cast<TZLKangoReport>(FReportGroups->KangoReportGroupList->Items(index));
        cboSeikyusyoSort->AddItem(group->ReportGroupGUID->Text(), group->ReportGroupNameRyaku->Text());
    }
    sdgSeikyusyoNew->LinkList(FReportView->ExecReportList);
    // Read after the items are in place, since the remembered value may be the GUID of a group
    // loaded just above. When nothing is remembered the standard entry applies.
    QString remembered;
    zxcommon::fIniInfoget(kIniSection, kIniKey, remembered);
    FPrefecture->SetText(remembered);
    cboSeikyusyoSort->SetCodeValue(FPrefecture.get());
}

void TfrmSeikyuTaisyosyaList::ZXFormSetLoadClassAfter()
{
    // Applies the remembered choice once the claims are loaded; the tabs not meant for it would
    // stay visible until the user changed the field.
    cboSeikyusyoSortZXChange();
}

// Shows the tabs that go with the choice. Code "40" gives the statement, standard form and welfare
// tabs; a GUID gives the statement and registered form tabs; another code gives the statement and
// standard form tabs.
void TfrmSeikyuTaisyosyaList::cboSeikyusyoSortZXChange()
{
    const QString code = PrefectureCode();
    const bool registered = code.startsWith(QLatin1Char('{'));
    ZXPageControl1->setTabVisible(ZXPageControl1->indexOf(tsFukuRece), code == QLatin1String("40"));
    ZXPageControl1->setTabVisible(ZXPageControl1->indexOf(tsSeikyusyoNew), registered);
    ZXPageControl1->setTabVisible(ZXPageControl1->indexOf(TabSheet2), !registered);
    // The page in view may just have been hidden, and the forms depend on the choice, so the user
    // starts again from the statements and the next tab opened is filled anew.
    ZXPageControl1->setCurrentIndex(0);
    // Stored at each change, not on closing, so the choice survives however the form ends.
    zxcommon::pIniInfoput(kIniSection, kIniKey, code);
}

void TfrmSeikyuTaisyosyaList::ZXPageControl1Change()
{
    TZLRyoyohiSeikyuKanriView* view = View();
    QWidget* page = ZXPageControl1->currentWidget();
    // The statement tab is kept up to date by ReloadList and needs no work here.
    if (view == nullptr || page == TabSheet1)
        return;
    if (page == tsSeikyusyoNew) {
        // The group decides which reports are loaded; month and office must then be set before
        // MakeExecReportList builds the rows from them.
        FReportView->CReportGroupGUID->SetText(PrefectureCode());
        FReportView->LoadFromDB();
        FReportView->CSeikyuTuki->Assign(view->ZXOpenKey()->ZXMonthDate());
        FReportView->CJigyosyoID->Assign(view->CJigyosyoID);
        FReportView->MakeExecReportList(true);
        sdgSeikyusyoNew->ZXLoadFromClass();
        // The registered forms have their own view, so this tab leaves before the loop that reads
        // the claims in full.
        return;
    }
    // The forms are made from the claims' contents, so each claim is read again first. This
    // includes changes made since the list was loaded.
    for (int index = 0; index < view->RyoyohiSeikyuKanriList->Count(); ++index)
        view->Seikyu(index)->LoadFromDB();
    const QString code = PrefectureCode();
    if (page == TabSheet2) {
        // The object is used again at each opening; without the clear, the forms of the last visit
        // would still be in it. Month and date are set after the clear, which would otherwise wipe
        // them.
        FSeikyusyo->Clear();
        FSeikyusyo->SeikyuNentuki->Assign(view->ZXOpenKey()->ZXMonthDate());
        FSeikyusyo->SeikyuDate->Assign(FSeikyusyoDate.get());
        // Forms 1 to 3 only: a public expense claimed apart has its form on the welfare tab.
        FSeikyusyo->MakeSeikyusyo(*view);
        // The standard choice, "40" and "23" sort one way and "43" another. For "42" no sort is
        // asked, so the forms stay in the order MakeSeikyusyo left them.
        if (code.isEmpty() || code == QLatin1String("40") || code == QLatin1String("23"))
            FSeikyusyo->SortYoshiki(0);
        else if (code == QLatin1String("43"))
            FSeikyusyo->SortYoshiki(1);
        sdgSeikyusyo->ZXLoadFromClass();
    } else if (page == tsFukuRece) {
        // The welfare forms use a request object and date of their own, so opening this tab leaves
        // the forms on the standard tab untouched.
        FFukuSeikyusyo->Clear();
        FFukuSeikyusyo->SeikyuNentuki->Assign(view->ZXOpenKey()->ZXMonthDate());
        FFukuSeikyusyo->SeikyuDate->Assign(FSeikyusyoDateFR.get());
        FFukuSeikyusyo->MakeKouhiSeikyusyo(*view);
        FFukuSeikyusyo->SortYoshiki(0);
        sdgSeikyusyoFR->ZXLoadFromClass();
    }
}

// Gives the text of one cell of the claim list; the drawing handler calls it too, for the badges
// in columns 8 and 9. A column without text gives an empty string.
QString TfrmSeikyuTaisyosyaList::sdgListCellText(int ACol, const TZLRyoyohiSeikyuKanri& AClaim) const
{
    switch (ACol) {
    case 1:
        return AClaim.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
    case 2:
        return monthText(*AClaim.TaisyoNentuki);
    case 3:
        // The name comes from the insurer list loaded once in ZXFormSetInitialize, so drawing a
        // cell needs no load of that list.
        return insurerText(AClaim, *FHokensyaList);
    case 4:
        return codeName(AClaim.HokenSyurui1->Text(),
                        {{"1", "社保"}, {"2", "国保"}, {"3", "公費"}, {"4", "後期"}, {"5", "退職者"}});
    case 5:
        return codeName(AClaim.HokenSyurui2->Text(), {{"1", "単独"}, {"2", "２併"}, {"3", "３併"}});
    case 6:
        return codeName(AClaim.HonninKazokuKbn->Text(),
                        {{"1", "本人"}, {"2", "６歳"}, {"3", "家族"}, {"4", "高齢一"}, {"5", "高齢７"}});
    case 7:
        // Kind "1", the ordinary claim, is left out on purpose of the names and leaves the cell
        // blank.
        return codeName(AClaim.SeikyuKbn->Text(), {{"2", "月遅れ"}, {"3", "再請求"}});
    case 8: {
        const QString result = codeName(AClaim.SeikyuKekka->Text(), {{"1", "見送り"}, {"2", "返戻"}});
        return result.isEmpty() ? QStringLiteral("-") : result;
    }
    case 9:
        // Billing the recipient is a question only for a deferred or a late claim. With result 1
        // and code "2" the cell reads する; a claim of kind 1 without a result reads "-".
        if (AClaim.SeikyuKekka->Number() == 1 || AClaim.SeikyuKbn->Number() == 2)
            return codeName(AClaim.RiyosyaSeikyuUmu->Text(), {{"1", "しない"}, {"2", "する"}});
        return QStringLiteral("-");
    default:
        return {};
    }
}

QString TfrmSeikyuTaisyosyaList::sdgSeikyusyoCellText(int ACol, const TZLRyoyohiSeikyusyoYoshiki& AForm) const
{
    // The form kind decides whether the insurer columns are filled: a form of kind 2 names its
    // insurer, while kinds 1 and 3 leave columns 4 and 5 empty.
    const int kind = AForm.YoshikiNo->Number();
    switch (ACol) {
    case 1:
        return codeName(AForm.YoshikiNo->Text(), {{"1", "社保"}, {"2", "国保"}, {"3", "後期高齢"}});
    case 2:
        return AForm.HokensyaTodofuken->Text() + QLatin1Char(':') + AForm.HokensyaTodofukenName->Text();
    case 3:
        return monthText(*AForm.TaisyoNentuki);
    case 4:
        // Shown without the first two characters, as on the welfare tab; the prefecture has a
        // column of its own.
        return kind == 2 ? AForm.HokensyaNo->Text().mid(2) : QString();
    case 5:
        return kind == 2 ? AForm.HokensyaName->Text() : QString();
    default:
        return {};
    }
}
