/*
 * Edits the instructions of one recipient: a list on the left picks a document, and one of five
 * tab controls on the right shows the edits of its kind. The constructor builds all widgets once
 * and stores binders in FBinders; selecting a row runs them against that document, then links the
 * fields shared by the kinds, shows the kind's tabs and runs its rules from FRules. Change
 * handlers write an edit to the document before they read the document back. Saving checks the
 * document, numbers a new event and then passes the recipient to linked programs.
 */
#include "modules/nursing/nursinginstructions/nursinginstructionsD01.h"

#include "modules/nursing/common/RowLeaveSaveCheck.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/host/ZXRecipientMasterEdit.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUnyoType.h"

#include "platform/rtl/DateTime.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>
#include <type_traits>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

// The module's print form in its form-class table.
constexpr int kPrintForm = 10;
// Limit of the one-line disease and drug edits; the edits made by Memo, and the remark of each
// kind, take kMemoLimit instead.
constexpr int kLineLimit = 100;
constexpr int kMemoLimit = 1000;
// BuildDiseases gives this key to all four disease edits, so the three names and the remark share
// one text link.
const QString kSyusyobyoKey = QStringLiteral("ZB_RIYOSYA_SYUSYOBYO");

using Items = std::vector<std::pair<QString, QString>>;

// Code "2" is the one the rules test to open the name edit beside the choice. The empty code lets
// a choice go back to unset, which the rules treat like "no".
const Items kUmu3 = {{QString(), QStringLiteral("未設定")}, {QStringLiteral("1"), QStringLiteral("無")},
                     {QStringLiteral("2"), QStringLiteral("有")}};
// Same codes as kUmu3 in another wording and order: "2" still means yes and "1" no.
const Items kAriNasi = {{QString(), QStringLiteral("未設定")}, {QStringLiteral("2"), QStringLiteral("あり")},
                        {QStringLiteral("1"), QStringLiteral("なし")}};
// No entry for an unset reason is offered. Code "4" is the value that opens the free-text line in
// BuildD4 and BuildD5, and the one for which the printed form writes that text.
const Items kReasons = {
    {QStringLiteral("1"), QStringLiteral("1.暴力行為、著しい迷惑行為、器物破損行為等が認められる者")},
    {QStringLiteral("2"), QStringLiteral("2.利用者の身体的理由により一人の看護師等による訪問看護が困難と認められる者")},
    {QStringLiteral("3"), QStringLiteral("3.利用者及びその家族それぞれへの支援が必要な者")},
    {QStringLiteral("4"), QStringLiteral("4.その他")}};

// Tabs count from 0 and names from 1, so ("cbo", 0, "SyujiiID") gives cboD1SyujiiID.
QString tabName(const char* AKind, int ATab, const char* AField)
{
    return QString::fromLatin1(AKind) + QStringLiteral("D%1").arg(ATab + 1) + QString::fromLatin1(AField);
}

// Null when there is no host parameter or the parameter has no menu; callers test the result
// before use.
TTessivaneAppEx* menu()
{
    return gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
}

// A scrolling page of the tab control, its edits stacked.
QVBoxLayout* page(QTabWidget& ATabs, const QString& ACaption)
{
    auto* scroll = new QScrollArea(&ATabs);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scroll);
    // setWidget hands inner to the scroll area, which then owns it. The layout returned below
    // belongs to inner in turn, so it lives exactly as long as the page.
    scroll->setWidget(inner);
    ATabs.addTab(scroll, ACaption);
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(8, 8, 8, 8);
    return column;
}

// Works because page gives the layout to its inner widget at construction, which makes that widget
// the layout's parent. Edits are parented to it and not to the scroll area, so that they scroll
// with the page.
QWidget* pageWidget(QVBoxLayout* ALayout)
{
    return ALayout->parentWidget();
}

QPushButton* button(QWidget* AParent, const QString& AName, const QString& AText)
{
    auto* b = new QPushButton(AText, AParent);
    b->setObjectName(AName);
    return b;
}

// The detail of the tab's kind.
TZLHKSijisyoDetailBase2& base2(TZLHKSijisyo& ADocument, int ATab)
{
    // Tab 1 is the facility's instruction and every other index yields the plain one, so callers
    // pass 0 or 1 only. These two details are the ones that share the state and device fields.
    if (ATab == 1)
        return *ADocument.HKSijisyoRokenDetail;
    return *ADocument.HKSijisyoDetail;
}

// The detail a tab edits, whatever the document's kind is now: a hidden tab's combos
// keep to their own detail.
TZLHKSijisyoDetailRow* tabDetail(TZLHKSijisyo& ADocument, int ATab)
{
    // The order is that of the kinds less one: index 2 is the special instruction, kind 3. An
    // index outside 0 to 4 gives null.
    TZLHKSijisyoDetailRow* const details[] = {ADocument.HKSijisyoDetail, ADocument.HKSijisyoRokenDetail,
                                              ADocument.HKTokuSijisyoDetail, ADocument.HKSijisyoSeisinDetail,
                                              ADocument.HKTokuSijisyoSeisinDetail};
    return ATab >= 0 && ATab < 5 ? details[ATab] : nullptr;
}

// AWhich names one part of the physician's key: 2 is the department and 3 the physician, as the
// physician combo compares them, and the import uses 1 for the institution. A tab or detail
// without that key reads as an empty text, which the combo takes as no physician stored.
QString tabSyujiiKeyText(TZLHKSijisyo& ADocument, int ATab, int AWhich)
{
    const TZLHKSijisyoDetailRow* detail = tabDetail(ADocument, ATab);
    const TZXNumber* id = detail != nullptr ? detail->SyujiiKey(AWhich) : nullptr;
    return id != nullptr ? id->GetNumberText() : QString();
}

// Writes to the tab's own detail. A missing detail or key is passed over in silence, so the caller
// gets no sign that nothing was stored.
void setTabSyujiiKeyText(TZLHKSijisyo& ADocument, int ATab, int AWhich, const QString& AText)
{
    const TZLHKSijisyoDetailRow* detail = tabDetail(ADocument, ATab);
    if (TZXNumber* id = detail != nullptr ? detail->SyujiiKey(AWhich) : nullptr)
        id->SetNumberText(AText);
}

} // namespace

// The order matters: the Build methods create the edits, then SetupList finds them with
// findChildren and ties them to the list, and the form-set hooks come last. An edit created after
// SetupList would be left without the list as its control owner.
TfrmZXMain1::TfrmZXMain1(QWidget* AParent)
    : TfrmZXMain(AParent), FLayout(std::make_unique<TZXText>())
{
    setObjectName(QStringLiteral("frmZXMain1"));
    setWindowTitle(QStringLiteral("訪問看護指示書"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    resize(1180, 780);
    btnPreview->setText(QStringLiteral("印刷"));
    // The two buttons are moved only when the panel has a layout; otherwise they stay where they
    // are.
    if (QLayout* bottom = shpFixed3->layout()) {
        bottom->addWidget(btnSave);
        bottom->addWidget(btnClose);
    }

    BuildHeader();
    auto* work = new QHBoxLayout(shpFixed2);
    work->setContentsMargins(8, 8, 8, 8);
    auto* left = new QWidget(shpFixed2);
    left->setObjectName(QStringLiteral("pnlList"));
    left->setFixedWidth(300);
    work->addWidget(left);
    BuildList(*left);
    auto* right = new QWidget(shpFixed2);
    work->addWidget(right, 1);
    BuildPages(*right);
    SetupList();
    // No document is selected yet.
    ShowKindPanel(0);

    // The hooks drop the sender they are given and work on View() or Selected() instead, because
    // the target of the form is the view of a recipient, while checks, saving and printing concern
    // the one document chosen in the list.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
    ZXFormSet->OnSaveDBBefore = [this](QObject*) { ZXFormSetSaveDBBefore(); };
    ZXFormSet->OnSaveDBAfter = [this](QObject*) { ZXFormSetSaveDBAfter(); };
    ZXFormSet->OnPreview = [this](QObject*) { ZXFormSetPreview(); };
    // The print target becomes the selected document; with none selected the target is left as it
    // came.
    ZXFormSet->OnPrintPreviewBefore = [this](TZXPrinter*, TZXObject*& ATarget) {
        if (TZLHKSijisyo* document = Selected())
            ATarget = document;
    };
}

TfrmZXMain1::~TfrmZXMain1() = default;

// The target is the recipient's view with its list of documents, not a single document. The cast
// gives null while no such view is set, and callers test for that.
TZLHKSijisyoView* TfrmZXMain1::View() const
{
    return zx::zx_cast<TZLHKSijisyoView>(ZXTarget);
}

// Asks the list every time, so no handler keeps a document pointer of its own across a change of
// selection. Null means that the list is empty or nothing is chosen, which every handler has to
// expect.
TZLHKSijisyo* TfrmZXMain1::Selected() const
{
    return zx::zx_cast<TZLHKSijisyo>(sdgHKSijisyoList->GetZXSelClass());
}

// ------------------------------------------------------------------ building

template <class E, class F>
E* TfrmZXMain1::Bound(QWidget* AParent, const QString& AName, const QString& ACaption, F AField)
{
    // Creates an edit and leaves a binder that links it to its field later, since the field
    // belongs to a document and none is chosen while the screen is built. AField is called anew
    // for each selected document. The parent needs its layout before this call, or the edit is
    // created but not placed.
    auto* e = new E(AParent);
    e->setObjectName(AName);
    e->SetZXCaption(ACaption);
    if (AParent->layout() != nullptr)
        AParent->layout()->addWidget(e);
    FBinders.push_back([e, AField](TZLHKSijisyo& ADocument) {
        // Radio groups and code combos take their field as a code value, while the other edits
        // take the object itself. A further edit class with coded items has to be added to this
        // test.
        if constexpr (std::is_same_v<E, TZXRadioGroupEditA> || std::is_same_v<E, TZXComboBoxEditA>)
            e->SetCodeValue(AField(ADocument));
        else
            e->SetZXObject(AField(ADocument));
    });
    return e;
}

// An empty AKey turns the text link off, and a key such as ZV_SIJISYO_KINKYU turns it on under
// that name. Memos with one key share it, as the emergency-contact memos of all five kinds do.
// AKey is read at its first character, so it must not be null.
TZXMemoEdit* TfrmZXMain1::Memo(QWidget* AParent, const QString& AName, const QString& ACaption,
                               std::function<TZXText*(TZLHKSijisyo&)> AField, const char* AKey)
{
    auto* e = Bound<TZXMemoEdit>(AParent, AName, ACaption, std::move(AField));
    e->SetZXMaxLength(kMemoLimit);
    e->setMinimumHeight(60);
    e->setMaximumHeight(120);
    e->ZXTKey = QString::fromLatin1(AKey);
    e->SetZXTLink(AKey[0] != '\0');
    return e;
}

TZXTextEdit* TfrmZXMain1::Text(QWidget* AParent, const QString& AName, const QString& ACaption,
                               std::function<TZXText*(TZLHKSijisyo&)> AField, int ALimit, const char* AKey)
{
    auto* e = Bound<TZXTextEdit>(AParent, AName, ACaption, std::move(AField));
    // A limit of 0 or less leaves the edit's own default in place.
    if (ALimit > 0)
        e->SetZXMaxLength(ALimit);
    e->ZXTKey = QString::fromLatin1(AKey);
    e->SetZXTLink(AKey[0] != '\0');
    return e;
}

TZXCheckBoxEdit* TfrmZXMain1::Check(QWidget* AParent, const QString& AName, const QString& ACaption,
                                    std::function<TZXBoolean*(TZLHKSijisyo&)> AField)
{
    return Bound<TZXCheckBoxEdit>(AParent, AName, ACaption, std::move(AField));
}

TZXRadioGroupEditA* TfrmZXMain1::Radio(QWidget* AParent, const QString& AName, const QString& ACaption,
                                       std::function<TZXFieldType*(TZLHKSijisyo&)> AField, const Items& AItems,
                                       int AColumns)
{
    auto* e = Bound<TZXRadioGroupEditA>(AParent, AName, ACaption, std::move(AField));
    for (const auto& [code, name] : AItems)
        e->AddItem(code, name);
    e->SetZXColumns(AColumns);
    // Tall enough for its rows of choices.
    const int rows = (static_cast<int>(AItems.size()) + AColumns - 1) / AColumns;
    // The row count is rounded up: four reasons in one column give (4 + 1 - 1) / 1 = 4 rows and 24
    // * 4 + 22 = 118 pixels, while three items in two columns give (3 + 2 - 1) / 2 = 2 rows and 70
    // pixels. AColumns divides, so it must be at least 1.
    e->setMinimumHeight(24 * rows + 22);
    return e;
}

TZXComboBoxEditA* TfrmZXMain1::Combo(QWidget* AParent, const QString& AName, const QString& ACaption,
                                     std::function<TZXFieldType*(TZLHKSijisyo&)> AField, const Items& AItems)
{
    auto* e = Bound<TZXComboBoxEditA>(AParent, AName, ACaption, std::move(AField));
    // Lets the code stay unset, which the pressure-ulcer grades need when neither scale applies.
    e->ZXIsUnSelect = true;
    for (const auto& [code, name] : AItems)
        e->AddItem(code, name);
    return e;
}

void TfrmZXMain1::BuildHeader()
{
    auto* row = new QHBoxLayout(shpFixed1);
    row->setContentsMargins(11, 4, 11, 4);
    selRiyosya = new TZXRiyosyaSel2(shpFixed1);
    selRiyosya->setObjectName(QStringLiteral("selRiyosya"));
    selRiyosya->SetZXCaption(QStringLiteral("利用者"));
    selRiyosya->setMinimumWidth(420);
    // The module is asked for when the selection screen opens and not when the header is built, so
    // the call goes to the module present at that moment.
    selRiyosya->SelectionScreen = [](TZXSelectionCall& ACall) { selectionScreenThrough(ZXModuleRuntime().Module())(ACall); };
    row->addWidget(selRiyosya);
    cboRegistStateEdit = new TZXRegistStateEdit(shpFixed1);
    cboRegistStateEdit->setObjectName(QStringLiteral("cboRegistStateEdit"));
    row->addWidget(cboRegistStateEdit);
    row->addStretch(1);
    spbEdit = button(shpFixed1, QStringLiteral("spbEdit"), QStringLiteral("利用者を編集"));
    row->addWidget(spbEdit);
    btnPrint = button(shpFixed1, QStringLiteral("btnPrint"), QStringLiteral("利用者/主治医一覧"));
    row->addWidget(btnPrint);
    selRiyosya->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selRiyosyaZXChange(); };
    connect(spbEdit, &QPushButton::clicked, this, [this] { spbEditClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    // The registration state comes from the document itself and the edit is not made by Bound, so
    // it gets a binder of its own; without one it would go on showing the state of the document
    // before.
    FBinders.push_back([this](TZLHKSijisyo& ADocument) { cboRegistStateEdit->SetCodeValue(ADocument.TourokuJyokyo()); });
}

void TfrmZXMain1::BuildList(QWidget& AParent)
{
    auto* column = new QVBoxLayout(&AParent);
    column->setContentsMargins(0, 0, 0, 0);
    cboLayout = new TZXComboBoxEditA(&AParent);
    cboLayout->setObjectName(QStringLiteral("cboLayout"));
    cboLayout->SetZXCaption(QStringLiteral("（新規作成時）書式区分"));
    // The combo edits FLayout, a text of the form, and no field of a document. ZXFormSetInitialize
    // sets it to "2", and a new or copied document takes its layout from it.
    cboLayout->AddItem(QStringLiteral("2"), QStringLiteral("令和2年4月版"));
    cboLayout->AddItem(QStringLiteral("1"), QStringLiteral("令和2年3月以前"));
    cboLayout->SetZXChangingSave(true);
    cboLayout->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboLayoutZXChange(); };
    column->addWidget(cboLayout);
    sdgHKSijisyoList = new TZXMultiGrid(&AParent);
    sdgHKSijisyoList->setObjectName(QStringLiteral("sdgHKSijisyoList"));
    column->addWidget(sdgHKSijisyoList, 1);
}

void TfrmZXMain1::BuildPages(QWidget& AParent)
{
    auto* column = new QVBoxLayout(&AParent);
    column->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    lblYosikiKbn = new QLabel(&AParent);
    lblYosikiKbn->setObjectName(QStringLiteral("lblYosikiKbn"));
    head->addWidget(lblYosikiKbn);
    rgSijisyoKbn = new TZXComboBoxEditA(&AParent);
    rgSijisyoKbn->setObjectName(QStringLiteral("rgSijisyoKbn"));
    rgSijisyoKbn->SetZXCaption(QStringLiteral("区分"));
    rgSijisyoKbn->SetZXAutoChecks(TZXAutoChecks{acNull});
    rgSijisyoKbn->setMinimumWidth(280);
    const char* const kinds[] = {"訪問看護指示書", "訪問看護指示書（老健）", "特別訪問看護指示書", "精神科訪問看護指示書",
                                 "精神科特別訪問看護指示書"};
    // The number offered is the stored kind, and its caption is found at kind - 1, the same index
    // that the tab controls, tabDetail and FRules use. A further kind needs all of these extended
    // together.
    for (int kind = 1; kind <= kKinds; ++kind)
        rgSijisyoKbn->AddItem(QString::number(kind), QString::fromUtf8(kinds[kind - 1]));
    rgSijisyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        // Saved first, because rgSijisyoKbnZXChange reads the kind from the document and would
        // otherwise still see the old one.
        rgSijisyoKbn->ZXSaveToClass();
        rgSijisyoKbnZXChange();
    };
    head->addWidget(rgSijisyoKbn);
    dtpSakuseiDate = new TZXWarekiEdit(&AParent);
    dtpSakuseiDate->setObjectName(QStringLiteral("dtpSakuseiDate"));
    dtpSakuseiDate->SetZXCaption(QStringLiteral("作成日"));
    head->addWidget(dtpSakuseiDate);
    head->addStretch(1);
    column->addLayout(head);
    FBinders.push_back([this](TZLHKSijisyo& ADocument) {
        rgSijisyoKbn->SetCodeValue(ADocument.SijisyoKbn);
        dtpSakuseiDate->SetZXObject(ADocument.SakuseiDate);
    });
    // All five tab controls stand in the same column and are built up front; ShowKindPanel leaves
    // at most one visible. Changing the kind therefore creates and destroys no widget, and the
    // hidden tabs keep their links to the detail of their own kind.
    for (int tab = 0; tab < kKinds; ++tab) {
        pctrl[tab] = new QTabWidget(&AParent);
        pctrl[tab]->setObjectName(QStringLiteral("pctrlD%1").arg(tab + 1));
        column->addWidget(pctrl[tab], 1);
    }
    BuildD1(*pctrl[0]);
    BuildD2(*pctrl[1]);
    BuildD3(*pctrl[2]);
    BuildD4(*pctrl[3]);
    BuildD5(*pctrl[4]);
    // The room of the page controls while none is shown.
    column->addStretch(0);
}

// Builds the first page. An empty AHKCaption marks the kinds with a single purpose, 2 and 4: they
// get no check boxes and no drip-injection period, so code that walks those arrays has to allow
// for tabs without an edit. The edits made here are not in FBinders; LinkHeader links them,
// because their fields are shared by the kinds.
QWidget* TfrmZXMain1::BuildBasic(QTabWidget& ATabs, int ATab, const QString& AHKCaption)
{
    QVBoxLayout* column = page(ATabs, QStringLiteral("基本情報"));
    QWidget* p = pageWidget(column);
    btnTorikomi[ATab] = button(p, tabName("btn", ATab, "Torikomi"), QStringLiteral("異動情報から取込み"));
    column->addWidget(btnTorikomi[ATab], 0, Qt::AlignLeft);
    connect(btnTorikomi[ATab], &QPushButton::clicked, this, [this, ATab] { btnTorikomiClick(ATab); });
    const auto range = [&](const char* AField) {
        auto* e = new TZXWarekiRangeEdit(p);
        e->setObjectName(tabName("dtp", ATab, AField));
        e->SetZXCaption(QStringLiteral("指示期間"));
        e->SetZXAutoChecks(TZXAutoChecks{acInvalid});
        column->addWidget(e);
        return e;
    };
    if (!AHKCaption.isEmpty()) {
        chkIsHKSijisyo[ATab] = new TZXCheckBoxEdit(p);
        chkIsHKSijisyo[ATab]->setObjectName(tabName("chk", ATab, "IsHKSijisyo"));
        chkIsHKSijisyo[ATab]->SetZXCaption(AHKCaption);
        column->addWidget(chkIsHKSijisyo[ATab]);
    }
    // Created between the two check boxes, so that each period stands below the box that switches
    // it; the layout follows the order of creation.
    dtpSijiDateRange[ATab] = range("SijiDateRange");
    if (!AHKCaption.isEmpty()) {
        chkIsTentekiSijisyo[ATab] = new TZXCheckBoxEdit(p);
        chkIsTentekiSijisyo[ATab]->setObjectName(tabName("chk", ATab, "IsTentekiSijisyo"));
        chkIsTentekiSijisyo[ATab]->SetZXCaption(QStringLiteral("在宅患者訪問点滴注射指示書"));
        column->addWidget(chkIsTentekiSijisyo[ATab]);
        dtpTentekiSijiDateRnage[ATab] = range("TentekiSijiDateRnage");
        // The last argument tells which box changed: true is the instruction itself, false the
        // drip injection.
        chkIsHKSijisyo[ATab]->OnZXChange = [this, ATab](TZXCustomEdit*, TZXObject*) { chkFlagZXChange(ATab, true); };
        chkIsTentekiSijisyo[ATab]->OnZXChange = [this, ATab](TZXCustomEdit*, TZXObject*) { chkFlagZXChange(ATab, false); };
    }
    // Only the plain instruction updates its event period while dates are edited. The other kinds
    // get theirs when the kind is applied and again in ZXFormSetSaveClassAfter. The period edit is
    // captured by value, since the loop variable is gone when the handler runs.
    if (ATab == 0)
        for (TZXWarekiRangeEdit* period : {dtpSijiDateRange[0], dtpTentekiSijiDateRnage[0]})
            period->OnZXChange = [this, period](TZXCustomEdit*, TZXObject*) {
                // Either period of the visiting instruction is its event period at once.
                period->ZXSaveToClass();
                if (TZLHKSijisyo* document = Selected()) {
                    document->SetEventPeriod();
                    RefreshSelectedRow();
                }
            };
    return p;
}

// Builds the institution and physician combos for a tab. The institution is tied to one field of
// the tab's detail. The physician list depends on the institution and is filled by
// cboIryoKikanIDZXChange; a physician is known by department and physician code together, so that
// combo has no single field and its handlers read and write both keys. Kind 2 does not use this
// group.
void TfrmZXMain1::BuildPhysician(QWidget& APage, int ATab)
{
    auto* group = new QGroupBox(QStringLiteral("医療機関情報"), &APage);
    auto* row = new QHBoxLayout(group);
    APage.layout()->addWidget(group);
    auto* kikan = new TZXComboBoxEdit(group);
    kikan->setObjectName(tabName("cbo", ATab, "IryoKikanID"));
    kikan->SetZXCaption(QStringLiteral("医療機関"));
    kikan->ZXIsUnSelect = true;
    kikan->SetZXLabelClick(true);
    row->addWidget(kikan, 1);
    auto* syujii = new TZXComboBoxEdit(group);
    syujii->setObjectName(tabName("cbo", ATab, "SyujiiID"));
    syujii->SetZXCaption(QStringLiteral("主治医"));
    syujii->ZXIsUnSelect = true;
    row->addWidget(syujii, 1);
    cboIryoKikanID[ATab] = kikan;
    cboSyujiiID[ATab] = syujii;
    kikan->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* entry = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            AName = entry->IryouKikanName->Text();
    };
    // Entries match by the number text of their code. An empty code equals no entry, so an
    // institution that is not set selects nothing.
    kikan->OnZXLoadFromClass = [](TObject* AEntry, const QString& ACode, bool& AEqual) {
        const auto* entry = dynamic_cast<const TZBIryouKikanM*>(AEntry);
        AEqual = entry != nullptr && !ACode.isEmpty() && entry->IryouKikanCD->GetNumberText() == ACode;
    };
    kikan->OnZXSaveToClass = [](TObject* AEntry, QString& ACode) {
        if (const auto* entry = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            ACode = entry->IryouKikanCD->GetNumberText();
    };
    kikan->OnZXChange = [this, ATab](TZXCustomEdit*, TZXObject*) {
        // Stores the new institution first; the reload then works out which of its physicians, if
        // any, fits the keys already stored.
        cboIryoKikanID[ATab]->ZXSaveToClass();
        cboIryoKikanIDZXChange(ATab);
    };
    kikan->OnZXLabelClick = [this, ATab](TZXCustomEdit*, TZXFieldType*) { cboIryoKikanIDZXLabelClick(ATab); };
    syujii->OnZXItemSet = [this, ATab](TObject* AEntry, QString& AName) { AName = SyujiiText(ATab, AEntry); };
    // The code handed in is ignored, because the combo is assigned without a field. Department and
    // physician must both match: comparing the physician's code alone could pick the wrong entry
    // where one physician is listed under two departments. With no physician stored, no entry
    // matches.
    syujii->OnZXLoadFromClass = [this, ATab](TObject* AEntry, const QString&, bool& AEqual) {
        const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
        TZLHKSijisyo* document = Selected();
        AEqual = doctor != nullptr && document != nullptr && !tabSyujiiKeyText(*document, ATab, 3).isEmpty() &&
                 doctor->SinryoKamokuCD->GetNumberText() == tabSyujiiKeyText(*document, ATab, 2) &&
                 doctor->SyujiiCD->GetNumberText() == tabSyujiiKeyText(*document, ATab, 3);
    };
    // Both keys are written from the same entry, so the stored department and physician belong
    // together. They go to the detail of this tab, even if the document is of another kind at that
    // moment.
    syujii->OnZXSaveToClass = [this, ATab](TObject* AEntry, QString& ACode) {
        const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
        TZLHKSijisyo* document = Selected();
        if (doctor == nullptr || document == nullptr)
            return;
        setTabSyujiiKeyText(*document, ATab, 2, doctor->SinryoKamokuCD->GetNumberText());
        setTabSyujiiKeyText(*document, ATab, 3, doctor->SyujiiCD->GetNumberText());
        ACode = doctor->SyujiiCD->GetNumberText();
    };
}

void TfrmZXMain1::BuildDiseases(QWidget& APage, int ATab)
{
    auto* group = new QGroupBox(QStringLiteral("主たる傷病名"), &APage);
    auto* grid = new QVBoxLayout(group);
    APage.layout()->addWidget(group);
    const char* const captions[] = {"(1)", "(2)", "(3)", "備考"};
    for (int which = 1; which <= 4; ++which) {
        auto* line = new QWidget(group);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(line);
        // Captures the two numbers and not a detail, since the detail is a different object for
        // each selected document. The casts give the three branches one common type.
        const auto field = [ATab, which](TZLHKSijisyo& ADocument) -> TZXText* {
            TZLHKSijisyoDetailBase* detail = ATab == 0   ? static_cast<TZLHKSijisyoDetailBase*>(ADocument.HKSijisyoDetail)
                                             : ATab == 1 ? static_cast<TZLHKSijisyoDetailBase*>(ADocument.HKSijisyoRokenDetail)
                                                         : static_cast<TZLHKSijisyoDetailBase*>(ADocument.HKSijisyoSeisinDetail);
            return detail->Syusyobyo(which);
        };
        const QString name = which == 4 ? tabName("edt", ATab, "SyusyobyoSonota") : tabName("edt", ATab, "Syusyobyo") + QString::number(which);
        TZXCustomEdit* edit = which == 4 ? static_cast<TZXCustomEdit*>(Memo(line, name, QString::fromUtf8(captions[which - 1]), field))
                                         : Text(line, name, QString::fromUtf8(captions[which - 1]), field, kLineLimit);
        // Memo and Text were called without a key and so left the text link off; it is switched on
        // here for both sorts of edit.
        if (auto* text = qobject_cast<TZXCustomTextEdit*>(edit)) {
            text->ZXTKey = kSyusyobyoKey;
            text->SetZXTLink(true);
        }
        // Kept so that the import and the disease picker can reload the edit after they write the
        // field behind it. The index is which - 1.
        edtSyusyobyo[ATab][which - 1] = edit;
        auto* pick = button(line, tabName("btn", ATab, "Byomei") + QStringLiteral("%1Sel").arg(which), QStringLiteral("選択"));
        // Added after the edit, which Bound has already put into this row, so the button stands to
        // its right.
        row->addWidget(pick);
        btnByomeiSel[ATab][which - 1] = pick;
        connect(pick, &QPushButton::clicked, this, [this, ATab, which] { btnByomeiSelClick(ATab, which); });
    }
}

// Serves tabs 0 and 1 with one list of devices, because the fields are members of the shared base.
// Each control gets a pointer to member, and base2 picks the tab's detail when a document is
// selected. The controls appear in the order of the calls, so a detail edit has to be created
// right after its device.
void TfrmZXMain1::BuildEquipment(QWidget& APage, int ATab)
{
    const auto d = [ATab](TZLHKSijisyo& ADocument) -> TZLHKSijisyoDetailBase2& { return base2(ADocument, ATab); };
    const auto check = [&](const char* AField, const char* ACaption, TZXBoolean* const TZLHKSijisyoDetailBase2::*AMember) {
        return Check(&APage, tabName("chk", ATab, AField), QString::fromUtf8(ACaption),
                     [d, AMember](TZLHKSijisyo& ADocument) { return d(ADocument).*AMember; });
    };
    const auto text = [&](const char* AField, const char* ACaption, TZXText* const TZLHKSijisyoDetailBase2::*AMember) {
        return Text(&APage, tabName("edt", ATab, AField), QString::fromUtf8(ACaption),
                    [d, AMember](TZLHKSijisyo& ADocument) { return d(ADocument).*AMember; });
    };
    using B = TZLHKSijisyoDetailBase2;
    check("SiyoKiki_FukumakuUmu", "1. 自動腹膜灌流装置", &B::SiyoKiki_FukumakuUmu);
    check("SiyoKiki_TosekiUmu", "2. 透析液供給装置", &B::SiyoKiki_TosekiUmu);
    auto* sanso = check("SiyoKiki_SansoUmu", "3. 酸素療法", &B::SiyoKiki_SansoUmu);
    auto* sansoRyo = text("SiyoKiki_Sanso_Ryo", "", &B::SiyoKiki_Sanso_Ryo);
    sansoRyo->SetZXCaptionB(QStringLiteral("ｌ/min"));
    check("SiyoKiki_KyuinUmu", "4. 吸引器", &B::SiyoKiki_KyuinUmu);
    check("SiyoKiki_JyomyakuUmu", "5. 中心静脈栄養", &B::SiyoKiki_JyomyakuUmu);
    check("SiyoKiki_YuekiUmu", "6. 輸液ポンプ", &B::SiyoKiki_YuekiUmu);
    auto* keikan = check("SiyoKiki_KeikanUmu", "7. 経管栄養", &B::SiyoKiki_KeikanUmu);
    auto* keikanSyurui = Radio(&APage, tabName("rg", ATab, "SiyoKiki_Keikan_Syurui"), QString(),
                               [d](TZLHKSijisyo& ADocument) { return d(ADocument).SiyoKiki_Keikan_Syurui; },
                               {{QStringLiteral("1"), QStringLiteral("経鼻")}, {QStringLiteral("2"), QStringLiteral("胃ろう")}});
    auto* keikanSize = text("SiyoKiki_Keikan_Size", "ｻｲｽﾞ", &B::SiyoKiki_Keikan_Size);
    keikanSize->SetZXCaptionB(QStringLiteral("、"));
    auto* keikanNissu = text("SiyoKiki_Keikan_Nissu", "", &B::SiyoKiki_Keikan_Nissu);
    keikanNissu->SetZXCaptionB(QStringLiteral("日に1回交換"));
    auto* catheter = check("SiyoKiki_CatheterUmu", "8. 留置ｶﾃｰﾃﾙ", &B::SiyoKiki_CatheterUmu);
    auto* bui = text("SiyoKiki_Catheter_Bui", "部位", &B::SiyoKiki_Catheter_Bui);
    auto* catheterSize = text("SiyoKiki_Catheter_Size", "ｻｲｽﾞ", &B::SiyoKiki_Catheter_Size);
    auto* catheterNissu = text("SiyoKiki_Catheter_Nissu", "", &B::SiyoKiki_Catheter_Nissu);
    catheterNissu->SetZXCaptionB(QStringLiteral("日に1回交換"));
    auto* kokyu = check("SiyoKiki_JinkoKokyuUmu", "9. 人工呼吸器", &B::SiyoKiki_JinkoKokyuUmu);
    auto* kokyuSyurui = Radio(&APage, tabName("rg", ATab, "SiyoKiki_JinkoKokyu_Syurui"), QString(),
                              [d](TZLHKSijisyo& ADocument) { return d(ADocument).SiyoKiki_JinkoKokyu_Syurui; },
                              {{QStringLiteral("1"), QStringLiteral("陽圧式")}, {QStringLiteral("2"), QStringLiteral("陰圧式")}});
    auto* settei = text("SiyoKiki_JinkoKokyu_Settei", "設定", &B::SiyoKiki_JinkoKokyu_Settei);
    auto* cannula = check("SiyoKiki_CannulaUmu", "10. 気管ｶﾆｭｰﾚ", &B::SiyoKiki_CannulaUmu);
    auto* cannulaSize = text("SiyoKiki_Cannula_Size", "ｻｲｽﾞ", &B::SiyoKiki_Cannula_Size);
    check("SiyoKiki_JinkoKomonUmu", "11. 人工肛門", &B::SiyoKiki_JinkoKomonUmu);
    check("SiyoKiki_JinkoBokoUmu", "12. 人工膀胱", &B::SiyoKiki_JinkoBokoUmu);
    auto* sonota = check("SiyoKiki_SonotaUmu", "13. その他", &B::SiyoKiki_SonotaUmu);
    auto* sonotaNaiyo = text("SiyoKiki_Sonota_Naiyo", "", &B::SiyoKiki_Sonota_Naiyo);
    // Six of the devices have details of their own. Without the tick these are disabled and
    // emptied; the remaining devices are plain flags and need no rule.
    Rule(sanso, {sansoRyo});
    Rule(keikan, {keikanSyurui, keikanSize, keikanNissu});
    Rule(catheter, {bui, catheterSize, catheterNissu});
    Rule(kokyu, {kokyuSyurui, settei});
    Rule(cannula, {cannulaSize});
    Rule(sonota, {sonotaNaiyo});
    // A newly selected document brings its values without a click on the boxes, so ApplyRules
    // calls the handlers by hand. Otherwise the details could keep the enabled state of the
    // document shown before.
    for (TZXCheckBoxEdit* flag : {sanso, keikan, catheter, kokyu, cannula, sonota})
        FRules[ATab].push_back([flag] { flag->OnZXChange(flag, nullptr); });
}

void TfrmZXMain1::BuildMemoTab(QTabWidget& ATabs, int ATab)
{
    QVBoxLayout* column = page(ATabs, QStringLiteral("備考"));
    // The remark is one field of the document, yet every kind has an edit for it. The edit stays
    // out of FBinders so that LinkHeader can link the one of the current kind alone; with all of
    // them linked, a hidden edit could write an older text over the visible one.
    edtBiko[ATab] = new TZXMemoEdit(pageWidget(column));
    edtBiko[ATab]->setObjectName(tabName("edt", ATab, "Biko"));
    edtBiko[ATab]->SetZXCaption(QStringLiteral("備考"));
    edtBiko[ATab]->SetZXMaxLength(kMemoLimit);
    column->addWidget(edtBiko[ATab], 1);
}

// Switching off is destructive: after unticking 酸素療法 the litres are gone, and ticking it again
// brings back an empty edit. Callers must pass the real state, since a false given while the edits
// are being loaded would wipe stored values.
void TfrmZXMain1::Enable(const std::vector<TZXCustomEdit*>& AEdits, bool AOn)
{
    for (TZXCustomEdit* edit : AEdits) {
        edit->SetZXEnabled(AOn);
        // What is switched off keeps nothing, in the document either.
        if (!AOn)
            edit->ClearData();
    }
}

// The handler saves the check first and then reads the value back from the linked field, so screen
// and document agree. Without a linked field the value counts as off. It replaces any earlier
// OnZXChange, so a check can carry one rule, and further dependents belong in the same list.
void TfrmZXMain1::Rule(TZXCheckBoxEdit* ACheck, std::vector<TZXCustomEdit*> ADependents)
{
    ACheck->OnZXChange = [ACheck, ADependents](TZXCustomEdit*, TZXObject*) {
        ACheck->ZXSaveToClass();
        const auto* value = dynamic_cast<const TZXBoolean*>(ACheck->GetData());
        Enable(ADependents, value != nullptr && value->Value());
    };
}

// The same scheme for a code: the dependents are open while the stored text equals ACode exactly.
// An unset choice is an empty text and therefore closes and empties them.
void TfrmZXMain1::Rule(TZXRadioGroupEditA* ARadio, const QString& ACode, std::vector<TZXCustomEdit*> ADependents)
{
    ARadio->OnZXChange = [ARadio, ACode, ADependents](TZXCustomEdit*, TZXObject*) {
        ARadio->ZXSaveToClass();
        Enable(ADependents, ARadio->GetDataText() == ACode);
    };
}

// The current state of kinds 1 and 2: condition, drugs, independence, certification,
// pressure ulcer, and the devices.
void TfrmZXMain1::BuildState(QTabWidget& tabs, int tab)
{
    QWidget* p = pageWidget(page(tabs, QStringLiteral("現在の状況①")));
    // Resolved when used, so the lambdas below hold the tab number and not a detail that belongs
    // to one document.
    const auto b = [tab](TZLHKSijisyo& ADocument) -> TZLHKSijisyoDetailBase2& { return base2(ADocument, tab); };
    Memo(p, tabName("edt", tab, "Byojyo"), QStringLiteral("病状・治療状態"),
         [b](TZLHKSijisyo& ADocument) { return b(ADocument).Byojyo; }, "ZV_SIJISYO_BYOJYO");
    // The six drugs are separate fields. The drug number is captured by value and picks one from a
    // small array, 1 giving ToyoYakuzai1 at index 0.
    for (int drug = 1; drug <= 6; ++drug)
        Text(p, tabName("edt", tab, "ToyoYakuzai") + QString::number(drug), QStringLiteral("%1.").arg(drug),
             [b, drug](TZLHKSijisyo& ADocument) {
                 TZLHKSijisyoDetailBase2& detail = b(ADocument);
                 TZXText* const drugs[] = {detail.ToyoYakuzai1, detail.ToyoYakuzai2, detail.ToyoYakuzai3,
                                           detail.ToyoYakuzai4, detail.ToyoYakuzai5, detail.ToyoYakuzai6};
                 return drugs[drug - 1];
             },
             kLineLimit, "ZV_SIJISYO_YAKUZAI");
    const auto codeCombo = [&](const char* AName, const char* ACaption, const char* AKind) {
        auto* combo = new TZXComboBoxEdit(p);
        combo->setObjectName(tabName("cbo", tab, AName));
        combo->SetZXCaption(QString::fromUtf8(ACaption));
        combo->ZXIsUnSelect = true;
        const QString kind = QString::fromUtf8(AKind);
        // The independence combos are assigned the same complete code list, so each one hides the
        // entries of other kinds. Without this filter the choice would mix unrelated codes. An
        // entry that is not a code is hidden too.
        combo->OnZXSetVisible = [kind](TObject* AEntry, bool& AVisible) {
            const auto* code = dynamic_cast<const TZBKakusyuCode*>(AEntry);
            AVisible = code != nullptr && code->CodeSyubetuName->Text() == kind;
        };
        p->layout()->addWidget(combo);
        return combo;
    };
    cboJiritudoSyougai[tab] = codeCombo("JiritudoSyougai", "障害高齢者の日常生活自立度", "自立度障害");
    cboJiritudoNinchi[tab] = codeCombo("JiritudoNinchi", "認知症高齢者の日常生活自立度", "自立度認知");
    auto* nintei = new TZXComboBoxEdit(p);
    nintei->setObjectName(tabName("cbo", tab, "NinteiInfo"));
    nintei->SetZXCaption(QStringLiteral("要介護認定の状況"));
    nintei->ZXIsUnSelect = true;
    p->layout()->addWidget(nintei);
    cboNinteiInfo[tab] = nintei;
    nintei->OnZXItemSet = [this](TObject* AEntry, QString& AName) { AName = NinteiInfoText(AEntry); };
    // A certification is known by event number and event date together, and the combo has no field
    // of its own, so both are compared with the detail. With no number stored, no entry is equal
    // and the combo stays without a choice.
    nintei->OnZXLoadFromClass = [this, b](TObject* AEntry, const QString&, bool& AEqual) {
        const auto* entry = dynamic_cast<const TZBRiyosyaNintei*>(AEntry);
        TZLHKSijisyo* document = Selected();
        if (entry == nullptr || document == nullptr)
            return;
        const TZLHKSijisyoDetailBase2& detail = b(*document);
        AEqual = !detail.NinteiEventID->IsNull() && entry->ZXOpenKey()->ZXEventID()->Number() == detail.NinteiEventID->Number() &&
                 entry->ZXOpenKey()->ZXEventDate()->Date() == detail.NinteiEventDate->Date();
    };
    // Writes date and number of the same entry. The blank entry has no object and returns here;
    // ZXFormSetSaveClassAfter empties the two fields in that case.
    nintei->OnZXSaveToClass = [this, b](TObject* AEntry, QString&) {
        const auto* entry = dynamic_cast<const TZBRiyosyaNintei*>(AEntry);
        TZLHKSijisyo* document = Selected();
        if (entry == nullptr || document == nullptr)
            return;
        b(*document).NinteiEventDate->Assign(entry->ZXOpenKey()->ZXEventDate());
        b(*document).NinteiEventID->Assign(entry->ZXOpenKey()->ZXEventID());
    };
    Combo(p, tabName("cbo", tab, "JyokusoDESIGN"), QStringLiteral("褥瘡の深さ DESIGN分類"),
          [b](TZLHKSijisyo& ADocument) { return b(ADocument).JyokusoDESIGN; },
          {{QStringLiteral("3"), QStringLiteral("D3")}, {QStringLiteral("4"), QStringLiteral("D4")}, {QStringLiteral("5"), QStringLiteral("D5")}});
    Combo(p, tabName("cbo", tab, "JyokusoNPUAP"), QStringLiteral("NPUAP分類"),
          [b](TZLHKSijisyo& ADocument) { return b(ADocument).JyokusoNPUAP; },
          {{QStringLiteral("3"), QStringLiteral("Ⅲ度")}, {QStringLiteral("4"), QStringLiteral("Ⅳ度")}});
    static_cast<QVBoxLayout*>(p->layout())->addStretch(1);
    // The devices get a page of their own, created after the first state page so that the tabs
    // stand in this order.
    BuildEquipment(*pageWidget(page(tabs, QStringLiteral("現在の状況②"))), tab);
}

// BuildBasic has to come first, because the physician and disease groups are placed on the page it
// returns. The later pages are added in the order in which the tabs appear. The accessors go
// through d, which asks the document at hand for its detail, so they remain valid when another row
// is selected.
void TfrmZXMain1::BuildD1(QTabWidget& ATabs)
{
    QWidget* basic = BuildBasic(ATabs, 0, QStringLiteral("訪問看護指示書"));
    BuildPhysician(*basic, 0);
    BuildDiseases(*basic, 0);
    const auto d = [](TZLHKSijisyo& ADocument) { return ADocument.HKSijisyoDetail; };
    BuildState(ATabs, 0);
    QWidget* ryui = pageWidget(page(ATabs, QStringLiteral("留意事項等")));
    Memo(ryui, QStringLiteral("edtD1Ryui_Ryoyo"), QStringLiteral("Ⅰ 療養生活指導上の留意事項"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Ryoyo; });
    Memo(ryui, QStringLiteral("edtD1Ryui_Riha"), QStringLiteral("Ⅱ 1.リハビリテーション"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Riha; });
    Memo(ryui, QStringLiteral("edtD1Ryui_Jyokuso"), QStringLiteral("Ⅱ 2.褥瘡の処置等"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Jyokuso; });
    Memo(ryui, QStringLiteral("edtD1Ryui_Sosa"), QStringLiteral("Ⅱ 3.装置・使用医療機器等の操作援助・管理"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Sosa; });
    Memo(ryui, QStringLiteral("edtD1Ryui_Sonota"), QStringLiteral("Ⅱ 4.その他"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Sonota; });
    QWidget* tenteki = pageWidget(page(ATabs, QStringLiteral("点滴注射指示等")));
    auto* note = new QLabel(QStringLiteral("（注：薬の相互作用・副作用についての留意点、薬物アレルギーの既往、定期巡回・随時対応型訪問介護看護及び"
                                           "複合型サービス利用時の留意事項等があれば記載して下さい）"),
                            tenteki);
    note->setWordWrap(true);
    tenteki->layout()->addWidget(note);
    Memo(tenteki, QStringLiteral("edtD1TentekiSiji"), QStringLiteral("在宅患者訪問点滴注射に関する指示（投与薬剤・投与量・投与方法等）"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TentekiSiji; }, "ZV_SIJISYO_TENTEKISIJI");
    Memo(tenteki, QStringLiteral("edtD1KinkyuRenrakusaki"), QStringLiteral("緊急時の連絡先"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->KinkyuRenrakusaki; }, "ZV_SIJISYO_KINKYU");
    Memo(tenteki, QStringLiteral("edtD1FuzaijiTaioho"), QStringLiteral("不在時の対応法"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FuzaijiTaioho; });
    Memo(tenteki, QStringLiteral("edtD1TokkiRyui"), QStringLiteral("特記すべき留意事項"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TokkiRyui; }, "ZV_SIJISYO_TOKKI");
    auto* hokan = Radio(tenteki, QStringLiteral("rgD1TaHokanSijiUmu"), QStringLiteral("他の訪問看護ｽﾃｰｼｮﾝへの指示"),
                        [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TaHokanSijiUmu; }, kUmu3);
    auto* hokanName = Text(tenteki, QStringLiteral("edtD1TaHokanName"), QStringLiteral("指定訪問看護ｽﾃｰｼｮﾝ名"),
                           [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TaHokanName; });
    auto* helper = Radio(tenteki, QStringLiteral("rgD1TaHelperSijiUmu"), QStringLiteral("たんの吸引等実施のための訪問介護事業所への指示"),
                         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TaHelperSijiUmu; }, kUmu3);
    auto* helperName = Text(tenteki, QStringLiteral("edtD1TaHelperName"), QStringLiteral("訪問介護事業所名"),
                            [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TaHelperName; });
    // The station and helper names are kept for code "2" alone. The printed form tests the same
    // code before it writes the helper's name, so the two have to stay in step.
    Rule(hokan, QStringLiteral("2"), {hokanName});
    Rule(helper, QStringLiteral("2"), {helperName});
    // Both choices are applied together after a selection, which closes the name edits of a
    // document that has no such order.
    FRules[0].push_back([hokan, helper] {
        hokan->OnZXChange(hokan, nullptr);
        helper->OnZXChange(helper, nullptr);
    });
    BuildMemoTab(ATabs, 0);
}

// This kind has no institution and physician combos: the facility's own name, address and doctor
// take their place, so loops over those combos leave out tab 1. The empty caption also leaves out
// the check boxes and the drip-injection period.
void TfrmZXMain1::BuildD2(QTabWidget& ATabs)
{
    QWidget* basic = BuildBasic(ATabs, 1, QString());
    BuildDiseases(*basic, 1);
    auto* group = new QGroupBox(QStringLiteral("介護老人保健施設情報"), basic);
    // The group needs this layout before its edits are made, since Bound adds an edit to its
    // parent's layout and does not place it where there is none.
    auto* column = new QVBoxLayout(group);
    basic->layout()->addWidget(group);
    const auto d = [](TZLHKSijisyo& ADocument) { return ADocument.HKSijisyoRokenDetail; };
    Text(group, QStringLiteral("edtD2RokenName"), QStringLiteral("施設名"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RokenName; });
    Bound<TZXAddressEdit>(group, QStringLiteral("edtD2RokenAddress"), QStringLiteral("住所"),
                          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RokenAddress; });
    Text(group, QStringLiteral("edtD2RokenIsiName"), QStringLiteral("医師氏名"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RokenIsiName; });
    Bound<TZXTelEdit>(group, QStringLiteral("edtD2RokenFax"), QStringLiteral("FAX"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RokenFax; });
    Bound<TZXTelEdit>(group, QStringLiteral("edtD2RokenTel"), QStringLiteral("電話"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RokenTel; });
    auto* svc = new QHBoxLayout;
    column->addLayout(svc);
    cboSelSvcKikan = new TZXComboBoxEdit(group);
    cboSelSvcKikan->setObjectName(QStringLiteral("cboSelSvcKikan"));
    cboSelSvcKikan->SetZXCaption(QStringLiteral("ｻｰﾋﾞｽ事業"));
    cboSelSvcKikan->ZXIsUnSelect = true;
    // This combo serves the copy button and is no part of the document: it is later assigned
    // without a field, so the choice itself is not stored.
    cboSelSvcKikan->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* kikan = dynamic_cast<const TZBSvcKikanM*>(AEntry))
            AName = kikan->SvcKikanName->Text();
    };
    svc->addWidget(cboSelSvcKikan, 1);
    spbCopySvcKikan = button(group, QStringLiteral("spbCopySvcKikan"), QStringLiteral("ｻｰﾋﾞｽ事業の情報をコピー"));
    svc->addWidget(spbCopySvcKikan);
    connect(spbCopySvcKikan, &QPushButton::clicked, this, [this] { spbCopySvcKikanClick(); });
    BuildState(ATabs, 1);
    QWidget* ryui = pageWidget(page(ATabs, QStringLiteral("留意事項等")));
    Memo(ryui, QStringLiteral("edtD2Ryui_Riha"), QStringLiteral("1.リハビリテーション"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Riha; });
    Memo(ryui, QStringLiteral("edtD2Ryui_Jyokuso"), QStringLiteral("2.褥瘡の処置等"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Jyokuso; });
    Memo(ryui, QStringLiteral("edtD2Ryui_Sosa"), QStringLiteral("3.装置・使用医療機器等の操作援助・管理"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Sosa; });
    Memo(ryui, QStringLiteral("edtD2Ryui_Sonota"), QStringLiteral("4.その他"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Ryui_Sonota; });
    QWidget* kinkyu = pageWidget(page(ATabs, QStringLiteral("緊急時の連絡先等")));
    Memo(kinkyu, QStringLiteral("edtD2KinkyuRenrakusaki"), QStringLiteral("緊急時の連絡先"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->KinkyuRenrakusaki; }, "ZV_SIJISYO_KINKYU");
    Memo(kinkyu, QStringLiteral("edtD2FuzaijiTaioho"), QStringLiteral("不在時の対応法"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FuzaijiTaioho; });
    Memo(kinkyu, QStringLiteral("edtD2TokkiRyui"), QStringLiteral("特記すべき留意事項"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TokkiRyui; }, "ZV_SIJISYO_TOKKI");
    auto* hokan = Radio(kinkyu, QStringLiteral("rgD2TaHokanSijiUmu"), QStringLiteral("他の訪問看護ｽﾃｰｼｮﾝへの指示"),
                        [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TaHokanSijiUmu; }, kUmu3);
    auto* hokanName = Text(kinkyu, QStringLiteral("edtD2TaHokanName"), QStringLiteral("指定訪問看護ｽﾃｰｼｮﾝ名"),
                           [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TaHokanName; });
    Rule(hokan, QStringLiteral("2"), {hokanName});
    FRules[1].push_back([hokan] { hokan->OnZXChange(hokan, nullptr); });
    BuildMemoTab(ATabs, 1);
}

// The simplest kind: it has no diseases and no choices with dependent edits, so nothing is pushed
// to FRules[2]. Its two check boxes are still applied after a selection, by way of
// rgSijisyoKbnZXChange.
void TfrmZXMain1::BuildD3(QTabWidget& ATabs)
{
    QWidget* basic = BuildBasic(ATabs, 2, QStringLiteral("特別訪問看護指示書"));
    BuildPhysician(*basic, 2);
    const auto d = [](TZLHKSijisyo& ADocument) { return ADocument.HKTokuSijisyoDetail; };
    QWidget* p = pageWidget(page(ATabs, QStringLiteral("病状/留意事項等")));
    Memo(p, QStringLiteral("edtD3Byojyo"), QStringLiteral("病状・主訴"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Byojyo; },
         "ZV_SIJISYO_BYOJYO");
    Memo(p, QStringLiteral("edtD3HinkaiRiyu"), QStringLiteral("一時的に訪問看護が頻回に必要な理由"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->HinkaiRiyu; });
    Memo(p, QStringLiteral("edtD3RyuiJiko"), QStringLiteral("留意事項及び指示事項"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RyuiJiko; });
    QWidget* t = pageWidget(page(ATabs, QStringLiteral("点滴注射指示等")));
    Memo(t, QStringLiteral("edtD3TentekiSijiNaiyo"), QStringLiteral("点滴注射指示内容（投与薬剤・投与量・投与方法等）"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TentekiSijiNaiyo; }, "ZV_SIJISYO_TENTEKISIJI");
    Memo(t, QStringLiteral("edtD3KinkyuRenrakusaki"), QStringLiteral("緊急時の連絡先等"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->KinkyuRenrakusaki; }, "ZV_SIJISYO_KINKYU");
    BuildMemoTab(ATabs, 2);
}

void TfrmZXMain1::BuildD4(QTabWidget& ATabs)
{
    // The empty caption leaves out the check boxes; LinkHeader sets the instruction flag itself
    // for this kind.
    QWidget* basic = BuildBasic(ATabs, 3, QString());
    BuildPhysician(*basic, 3);
    BuildDiseases(*basic, 3);
    const auto d = [](TZLHKSijisyo& ADocument) { return ADocument.HKSijisyoSeisinDetail; };
    Text(basic, QStringLiteral("edtSisetuName"), QStringLiteral("施設名"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->SisetuName; });
    QWidget* p = pageWidget(page(ATabs, QStringLiteral("現在の状況")));
    Memo(p, QStringLiteral("edtD4Byojyo"), QStringLiteral("現在の状況"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Byojyo; },
         "ZV_SIJISYO_BYOJYO");
    Memo(p, QStringLiteral("edtD4ToyoYakuzai"), QStringLiteral("投与中の薬剤の用量・用法"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->ToyoYakuzai; }, "ZV_SIJISYO_YAKUZAI");
    Radio(p, QStringLiteral("rgD4ByojyoKokuchiUmu"), QStringLiteral("病名告知"),
          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->ByojyoKokuchiUmu; }, kAriNasi);
    Memo(p, QStringLiteral("edtD4ChiryoUkeire"), QStringLiteral("治療の受け入れ"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->ChiryoUkeire; });
    auto* fukusu = Radio(p, QStringLiteral("rgD4FukusuHituyoUmu"), QStringLiteral("複数名訪問の必要性"),
                         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoUmu; }, kAriNasi);
    auto* riyu = Radio(p, QStringLiteral("rgD4FukusuHituyoRiyu"), QStringLiteral("複数名訪問の必要性（理由）（R02.04～)"),
                       [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoRiyu; }, kReasons, 1);
    auto* sonota = Text(p, QStringLiteral("edtD4SonotaRiyu"), QStringLiteral("その他"),
                        [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoRiyuSonota; });
    Radio(p, QStringLiteral("rgD4TanJikanHituyoUmu"), QStringLiteral("短時間訪問の必要性"),
          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TanJikanHituyoUmu; }, kAriNasi);
    Radio(p, QStringLiteral("rgD4FukusuKaiHituyoUmu"), QStringLiteral("複数回訪問の必要性(R02.04～)"),
          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuKaiHituyoUmu; }, kAriNasi);
    auto* ninchi = new TZXComboBoxEdit(p);
    ninchi->setObjectName(QStringLiteral("cboD4JiritudoNinchi"));
    ninchi->SetZXCaption(QStringLiteral("認知症高齢者の日常生活自立度"));
    ninchi->ZXIsUnSelect = true;
    ninchi->OnZXSetVisible = [](TObject* AEntry, bool& AVisible) {
        const auto* code = dynamic_cast<const TZBKakusyuCode*>(AEntry);
        AVisible = code != nullptr && code->CodeSyubetuName->Text() == QStringLiteral("自立度認知");
    };
    p->layout()->addWidget(ninchi);
    // Index 2 and not the tab's own 3: this array holds the combos of tabs 0 and 1 and then this
    // one. sdgHKSijisyoListZXSelectAssign uses the same index for the psychiatric detail.
    cboJiritudoNinchi[2] = ninchi;
    static_cast<QVBoxLayout*>(p->layout())->addStretch(1);
    // The multi-staff reason is kept only while the visits need several staff.
    fukusu->OnZXChange = [fukusu, riyu, sonota](TZXCustomEdit*, TZXObject*) {
        // The answer is saved first, then the reason is opened or emptied, and after that its code
        // is read. The free text is open only when the answer is "2" and the reason is "4"; with
        // any other answer both are emptied.
        fukusu->ZXSaveToClass();
        const bool on = fukusu->GetDataText() == QStringLiteral("2");
        Enable({riyu}, on);
        if (!on)
            Enable({sonota}, false);
        else
            Enable({sonota}, riyu->GetDataText() == QStringLiteral("4"));
    };
    // Covers a change of the reason itself, while the handler above covers a change of the answer.
    Rule(riyu, QStringLiteral("4"), {sonota});
    // Running this one handler after a selection is enough, as it settles the free text as well as
    // the reason.
    FRules[3].push_back([fukusu] { fukusu->OnZXChange(fukusu, nullptr); });

    QWidget* ryui = pageWidget(page(ATabs, QStringLiteral("留意事項等")));
    const struct {
        const char* name;
        const char* caption;
        TZXText* const TZLHKSijisyoSeisinDetail::*member;
    } notes[] = {
        {"edtD4Ryui_Seikatu", "1. 生活リズムの確立", &TZLHKSijisyoSeisinDetail::Ryui_Seikatu},
        {"edtD4Ryui_Kaji", "2. 家事能力、社会技能等の獲得", &TZLHKSijisyoSeisinDetail::Ryui_Kaji},
        {"edtD4Ryui_Taijin", "3. 対人関係の改善（家族含む）", &TZLHKSijisyoSeisinDetail::Ryui_Taijin},
        {"edtD4Ryui_Sigen", "4. 社会資源活用の支援 ", &TZLHKSijisyoSeisinDetail::Ryui_Sigen},
        {"edtD4Ryui_Yakubutu", "5. 薬物療法継続への援助", &TZLHKSijisyoSeisinDetail::Ryui_Yakubutu},
        {"edtD4Ryui_Gappei", "6. 身体合併症の発症・悪化の防止", &TZLHKSijisyoSeisinDetail::Ryui_Gappei},
        {"edtD4Ryui_Sonota", "7. その他", &TZLHKSijisyoSeisinDetail::Ryui_Sonota},
    };
    // The table keeps name, caption and field of each note together. The accessor copies the
    // member pointer, since the table is gone by the time the binders run.
    for (const auto& n : notes)
        Memo(ryui, QString::fromLatin1(n.name), QString::fromUtf8(n.caption),
             [d, member = n.member](TZLHKSijisyo& ADocument) { return d(ADocument)->*member; });
    QWidget* kinkyu = pageWidget(page(ATabs, QStringLiteral("緊急時連絡先等")));
    Memo(kinkyu, QStringLiteral("edtD4KinkyuRenrakusaki"), QStringLiteral("緊急時の連絡先"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->KinkyuRenrakusaki; }, "ZV_SIJISYO_KINKYU");
    Memo(kinkyu, QStringLiteral("edtD4FuzaijiTaioho"), QStringLiteral("不在時の対応法"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FuzaijiTaioho; });
    Memo(kinkyu, QStringLiteral("edtD4SyujiiSyudan"), QStringLiteral("主治医との情報交換の手段"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->SyujiiSyudan; });
    Memo(kinkyu, QStringLiteral("edtD4TokkiRyui"), QStringLiteral("特記すべき留意事項"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TokkiRyui; }, "ZV_SIJISYO_TOKKI");
    BuildMemoTab(ATabs, 3);
}

void TfrmZXMain1::BuildD5(QTabWidget& ATabs)
{
    QWidget* basic = BuildBasic(ATabs, 4, QStringLiteral("精神科特別訪問看護指示書"));
    BuildPhysician(*basic, 4);
    const auto d = [](TZLHKSijisyo& ADocument) { return ADocument.HKTokuSijisyoSeisinDetail; };
    QWidget* p = pageWidget(page(ATabs, QStringLiteral("病状/頻回理由等")));
    Memo(p, QStringLiteral("edtD5Byojyo"), QStringLiteral("病状・主訴"), [d](TZLHKSijisyo& ADocument) { return d(ADocument)->Byojyo; },
         "ZV_SIJISYO_BYOJYO");
    Memo(p, QStringLiteral("edtD5HinkaiRiyu"), QStringLiteral("一時的に訪問が頻回に必要な理由"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->HinkaiRiyu; });
    auto* fukusu = Radio(p, QStringLiteral("rgD5FukusuHituyoUmu"), QStringLiteral("複数名訪問の必要性"),
                         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoUmu; }, kAriNasi);
    auto* riyu = Radio(p, QStringLiteral("rgD5FukusuHituyoRiyu"), QStringLiteral("複数名訪問の必要性（理由）(R02.04～)"),
                       [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoRiyuCD; }, kReasons, 1);
    auto* sonota = Text(p, QStringLiteral("edtD5SonotaRiyu"), QStringLiteral("その他"),
                        [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoRiyuSonota; });
    // The earlier layout's reason in free text, held in a field apart from the coded
    // FukusuHituyoRiyuCD. ApplyLayoutVersion shows one or the other.
    Text(p, QStringLiteral("edtD5FukusuHituyoRiyu"), QStringLiteral("理由"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->FukusuHituyoRiyu; });
    Radio(p, QStringLiteral("rgD5TanJikanHituyoUmu"), QStringLiteral("短時間訪問の必要性"),
          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TanJikanHituyoUmu; }, kAriNasi);
    Text(p, QStringLiteral("edtD5TanJikanHituyoRiyu"), QStringLiteral("理由"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TanJikanHituyoRiyu; });
    // The same dependency as in BuildD4: both edits are emptied unless the answer is "2", and the
    // free text needs reason "4" besides.
    fukusu->OnZXChange = [fukusu, riyu, sonota](TZXCustomEdit*, TZXObject*) {
        fukusu->ZXSaveToClass();
        const bool on = fukusu->GetDataText() == QStringLiteral("2");
        Enable({riyu}, on);
        Enable({sonota}, on && riyu->GetDataText() == QStringLiteral("4"));
    };
    Rule(riyu, QStringLiteral("4"), {sonota});
    QWidget* ryui = pageWidget(page(ATabs, QStringLiteral("留意事項等")));
    Memo(ryui, QStringLiteral("edtD5RyuiJiko"), QStringLiteral("留意事項及び指示事項"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->RyuiJiko; });
    ryui->layout()->addWidget(new QLabel(QStringLiteral("<特に観察を要する項目>"), ryui));
    Check(ryui, QStringLiteral("chkD5YoKansatu_FukuyakuUmu"), QStringLiteral("服薬確認"),
          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->YoKansatu_FukuyakuUmu; });
    Check(ryui, QStringLiteral("chkD5YoKansatu_SessyuUmu"), QStringLiteral("水分及び食物摂取の状況"),
          [d](TZLHKSijisyo& ADocument) { return d(ADocument)->YoKansatu_SessyuUmu; });
    // The three items that have a free text of their own; the two checks above have none and need
    // no rule.
    const struct {
        const char* check;
        const char* caption;
        TZXBoolean* const TZLHKTokuSijisyoSeisinDetail::*flag;
        const char* text;
        TZXText* const TZLHKTokuSijisyoSeisinDetail::*naiyo;
    } observed[] = {
        {"chkD5YoKansatu_SeisinUmu", "精神症状", &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SeisinUmu,
         "edtD5YoKansatu_Seisin_Naiyo", &TZLHKTokuSijisyoSeisinDetail::YoKansatu_Seisin_Naiyo},
        {"chkD5YoKansatu_SintaiUmu", "身体症状", &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SintaiUmu,
         "edtD5YoKansatu_Sintai_Naiyo", &TZLHKTokuSijisyoSeisinDetail::YoKansatu_Sintai_Naiyo},
        {"chkD5YoKansatu_SonotaUmu", "その他", &TZLHKTokuSijisyoSeisinDetail::YoKansatu_SonotaUmu,
         "edtD5YoKansatu_Sonota_Naiyo", &TZLHKTokuSijisyoSeisinDetail::YoKansatu_Sonota_Naiyo},
    };
    for (const auto& o : observed) {
        auto* check = Check(ryui, QString::fromLatin1(o.check), QString::fromUtf8(o.caption),
                            [d, flag = o.flag](TZLHKSijisyo& ADocument) { return d(ADocument)->*flag; });
        auto* text = Text(ryui, QString::fromLatin1(o.text), QStringLiteral("観察が必要な事項"),
                          [d, naiyo = o.naiyo](TZLHKSijisyo& ADocument) { return d(ADocument)->*naiyo; });
        Rule(check, {text});
        // The check is a fresh variable in each pass and is captured by value, so every stored
        // rule calls the handler of its own item.
        FRules[4].push_back([check] { check->OnZXChange(check, nullptr); });
    }
    FRules[4].push_back([fukusu] { fukusu->OnZXChange(fukusu, nullptr); });
    QWidget* t = pageWidget(page(ATabs, QStringLiteral("点滴注射指示等")));
    Memo(t, QStringLiteral("edtD5TentekiSijiNaiyo"), QStringLiteral("点滴注射指示内容（投与薬剤・投与量・投与方法等）"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->TentekiSijiNaiyo; }, "ZV_SIJISYO_TENTEKISIJI");
    Memo(t, QStringLiteral("edtD5KinkyuRenrakusaki"), QStringLiteral("緊急時の連絡先等"),
         [d](TZLHKSijisyo& ADocument) { return d(ADocument)->KinkyuRenrakusaki; }, "ZV_SIJISYO_KINKYU");
    BuildMemoTab(ATabs, 4);
}

// ------------------------------------------------------------------ the list

void TfrmZXMain1::SetupList()
{
    // The buttons create, copy and delete documents. sdgHKSijisyoListZXBtnClickBefore prepares the
    // first two, and the grid types below add a check before a delete.
    sdgHKSijisyoList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbCopy, mbDel});
    sdgHKSijisyoList->SetZXColCount(3);
    // A new document goes to the top of the list, where the fallback of the initial selection also
    // looks.
    sdgHKSijisyoList->ZXInsertPos = ipFirst;
    sdgHKSijisyoList->ZXGridTypes = TZXGridTypes(gtDBLoad) | gtDBDelete | gtDeleteCheck | gtDBSaveRow;
    sdgHKSijisyoList->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        if (ACol == 0) {
            ASet.Title = QStringLiteral("区分");
            ASet.Width = 45;
            ASet.Align = alCenter;
        } else if (ACol == 1) {
            ASet.Title = QStringLiteral("指示期間");
            // Wide enough for a period in this system's font.
            ASet.Width = 170;
        } else {
            // The third column marks the selected row; it has no title, and
            // sdgHKSijisyoListCellText gives it no text.
            ASet.Width = 25;
            ASet.ColKind = ckSelMark;
        }
    };
    sdgHKSijisyoList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* document = zx::zx_cast<TZLHKSijisyo>(AObject))
            AText = sdgHKSijisyoListCellText(ACol, *document);
    };
    sdgHKSijisyoList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                                  TZXShowParam& AParam, bool&) {
        if (auto* document = zx::zx_cast<TZLHKSijisyo>(AObject))
            sdgHKSijisyoListZXBtnClickBefore(AButton, *document, AParam);
    };
    // Selection runs in steps: this handler names the first row to select, OnZXSelectAssign links
    // the edits to the document, and OnZXSelectAssignLoadClassAfter applies kind, caption and
    // rules. The last step can empty fields, so it must not run before the edits hold the new
    // document's values.
    sdgHKSijisyoList->OnZXSetInitialSelClass = [this](TObject*& AObject) { sdgHKSijisyoListZXSetInitialSelClass(AObject); };
    sdgHKSijisyoList->OnZXSelectAssign = [this](TZXMultiGrid&, int, TObject* AObject) {
        if (auto* document = zx::zx_cast<TZLHKSijisyo>(AObject))
            sdgHKSijisyoListZXSelectAssign(*document);
    };
    sdgHKSijisyoList->OnZXSelectAssignLoadClassAfter = [this](TZXMultiGrid&, int, TObject*) {
        sdgHKSijisyoListZXSelectAssignLoadClassAfter();
    };
    // A list without a selected document (a recipient without documents, the last one
    // deleted) shows no kind.
    sdgHKSijisyoList->OnLoadClassAfter = [this](TZXMultiGrid&) {
        if (Selected() == nullptr)
            ShowKindPanel(0);
    };
    sdgHKSijisyoList->OnZXBtnClickAfter = [this](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam&, bool&) {
        if (Selected() == nullptr)
            ShowKindPanel(0);
    };
    // Every edit of the document shows the list's selected one.
    for (TZXCustomEdit* owned : findChildren<TZXCustomEdit*>()) {
        // The recipient and the layout choice belong to the screen and not to a document, and the
        // list cannot own itself. An edit with an OwnerEdit is part of another edit and follows
        // that one. A further edit that is independent of the document has to be named here.
        if (owned == sdgHKSijisyoList || owned == selRiyosya || owned == cboLayout || owned->OwnerEdit() != nullptr)
            continue;
        owned->SetZXControlOwner(sdgHKSijisyoList);
    }
    // Another document reloads the edits: a changed one is offered for saving first.
    nursing::AskToSaveBeforeLeavingRow(*this, *sdgHKSijisyoList);
}

QString TfrmZXMain1::sdgHKSijisyoListCellText(int ACol, const TZLHKSijisyo& ADocument) const
{
    if (ACol == 0) {
        static const char* const marks[] = {"指", "指(老)", "特指", "精指", "精特指"};
        // An unset kind becomes 0 and, like any number outside 1 to 5, gives an empty cell instead
        // of a read beyond the array. Kind 3, for example, reads marks[2], 特指.
        const int kind = ADocument.SijisyoKbn->IsNull() ? 0 : ADocument.SijisyoKbn->Number();
        return kind >= 1 && kind <= kKinds ? QString::fromUtf8(marks[kind - 1]) : QString();
    }
    // The period comes from the document's key and not from the date edits. Code that changes
    // those dates therefore calls SetEventPeriod first and refreshes the row after it.
    if (ACol == 1)
        return ADocument.ZXOpenKey()->ZXDateRange()->Text();
    return QString();
}

void TfrmZXMain1::RefreshSelectedRow()
{
    if (TZLHKSijisyo* document = Selected())
        sdgHKSijisyoList->RefreshRow(document);
}

void TfrmZXMain1::ZXFormSetInitialize()
{
    // Links the recipient and the document list to the view, then loads the lookup lists that a
    // row selection hands to the combos. Without a view nothing is loaded.
    TZLHKSijisyoView* view = View();
    if (view == nullptr)
        return;
    selRiyosya->SetRiyosyaID(view->ZXOpenKey()->ZXRiyosyaID());
    selRiyosya->ZXLoadFromClass();
    sdgHKSijisyoList->LinkList(view->HKSijisyoList);
    // Each initialization starts with "2" again, whatever was chosen before. The combo edits this
    // text alone, so no document is touched.
    FLayout->SetText(QStringLiteral("2"));
    cboLayout->SetCodeValue(FLayout.get());
    cboLayout->ZXLoadFromClass();
    // Tab 1 has no institution. Each other tab gets a list of its own, because choosing an
    // institution loads physicians into the chosen entry; with one shared list, a choice on one
    // tab could change the entry that another tab's combo is showing.
    for (int tab : {0, 2, 3, 4}) {
        FIryouKikan[tab] = std::make_unique<TZBIryouKikanListView>();
        FIryouKikan[tab]->LoadFromDB();
    }
    FCodes = std::make_unique<TZBKakusyuCodeM>();
    // The codes are read under the view's key, so it is copied before the load.
    FCodes->OpenKeyAssign(view->ZXOpenKey());
    FCodes->LoadFromDB();
    FSvcKikan = std::make_unique<TZBSvcKikanMListView>();
    FSvcKikan->CSigenCD->SetNumber(510);
    FSvcKikan->CAddCode->SetValue(true);
    FSvcKikan->LoadFromDB();
    FNintei = std::make_unique<TZBRiyosyaNinteiView>();
    int group = 0;
    int project = 0;
    // The certifications are read under a group and project that the menu object finds. Without a
    // menu, or when no such project exists, this code sets neither of them in the key.
    if (TTessivaneAppEx* host = menu(); host != nullptr && host->UnyoGroupCtrl() != nullptr &&
                                        host->UnyoGroupCtrl()->FindType10Project(group, project)) {
        FNintei->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
        FNintei->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    }
    FRiyosya = std::make_unique<TZBRiyosyaB>();
    // Comes last, since it uses FNintei and FRiyosya, which both have to exist by now.
    ReloadPersonViews();
}

void TfrmZXMain1::ReloadPersonViews()
{
    const TZLHKSijisyoView* view = View();
    // The test of FNintei stands for both views, which are created one after the other in
    // ZXFormSetInitialize. A change of recipient that arrives before that is passed over.
    if (view == nullptr || !FNintei)
        return;
    // The recipient is the part of the two keys that changes here, and it must be set before each
    // load. The defaults for a new document are taken from these views, so an old recipient left
    // in them would put another person's certification into it.
    FNintei->ZXOpenKey()->ZXRiyosyaID()->Assign(view->ZXOpenKey()->ZXRiyosyaID());
    FNintei->LoadFromDB();
    FRiyosya->ZXOpenKey()->ZXRiyosyaID()->Assign(view->ZXOpenKey()->ZXRiyosyaID());
    FRiyosya->LoadFromDB();
}

void TfrmZXMain1::selRiyosyaZXChange()
{
    // Writes the chosen recipient to the key first, from which ReloadPersonViews reads it.
    selRiyosya->ZXSaveToClass();
    ReloadPersonViews();
}

void TfrmZXMain1::sdgHKSijisyoListZXSetInitialSelClass(TObject*& AObject)
{
    const TZLHKSijisyoView* view = View();
    // With an empty list the reference is left as it came, so this handler chooses nothing.
    if (view == nullptr || view->HKSijisyoList->Count() == 0)
        return;
    const TZXOpenKey& key = *view->ZXOpenKey();
    TZLHKSijisyo* found = nullptr;
    // A key that names an event selects that document, and it takes number and date together to
    // name one. A key without them, or one that matches no document, falls back to the first row.
    if (!key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull())
        found = view->FindSijisyo(key.ZXEventID()->Number(), key.ZXEventDate()->Date());
    AObject = found != nullptr ? found : view->Sijisyo(0);
}

// Links the edits to the newly selected document. The binders go first and the combos with lists
// follow, as each needs a loaded list besides its field. The details of all five kinds are linked
// whatever the current kind is, so a later change of kind finds its edits ready.
void TfrmZXMain1::sdgHKSijisyoListZXSelectAssign(TZLHKSijisyo& ADocument)
{
    ReloadPersonViews();
    for (const auto& bind : FBinders)
        bind(ADocument);
    // The physician lists belong to the institutions chosen for the document before. They are
    // taken away here, and ApplyRules has the list filled again for the tab of the current kind.
    for (int tab : {0, 2, 3, 4})
        cboSyujiiID[tab]->UnlinkData();
    // Each tab's institution is the field of its own kind.
    cboIryoKikanID[0]->ZXAssign(FIryouKikan[0]->IryouKikanList, ADocument.HKSijisyoDetail->IryoKikanID);
    cboIryoKikanID[2]->ZXAssign(FIryouKikan[2]->IryouKikanList, ADocument.HKTokuSijisyoDetail->IryoKikanID);
    cboIryoKikanID[3]->ZXAssign(FIryouKikan[3]->IryouKikanList, ADocument.HKSijisyoSeisinDetail->IryoKikanID);
    cboIryoKikanID[4]->ZXAssign(FIryouKikan[4]->IryouKikanList, ADocument.HKTokuSijisyoSeisinDetail->IryoKikanID);
    cboJiritudoSyougai[0]->ZXAssign(FCodes->CodeList(), ADocument.HKSijisyoDetail->JiritudoSyogai);
    cboJiritudoSyougai[1]->ZXAssign(FCodes->CodeList(), ADocument.HKSijisyoRokenDetail->JiritudoSyogai);
    cboJiritudoNinchi[0]->ZXAssign(FCodes->CodeList(), ADocument.HKSijisyoDetail->JiritudoNinchi);
    cboJiritudoNinchi[1]->ZXAssign(FCodes->CodeList(), ADocument.HKSijisyoRokenDetail->JiritudoNinchi);
    cboJiritudoNinchi[2]->ZXAssign(FCodes->CodeList(), ADocument.HKSijisyoSeisinDetail->JiritudoNinchi);
    // No field is given: the handlers set in BuildState find and store the certification by its
    // number and date.
    for (TZXComboBoxEdit* nintei : cboNinteiInfo)
        nintei->ZXAssign(FNintei->RiyosyaNinteiList, nullptr);
    cboSelSvcKikan->ZXAssign(FSvcKikan->SvcKikanList, nullptr);
    LinkHeader(ADocument);
    ApplyLayoutVersion();
}

// Links the fields that the kinds share to the edits of one tab. They are first taken from every
// tab, so that a hidden tab cannot write an old period or remark into the document. A document
// without a valid kind leaves them all unlinked.
void TfrmZXMain1::LinkHeader(TZLHKSijisyo& ADocument)
{
    for (int tab = 0; tab < kKinds; ++tab) {
        for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{chkIsHKSijisyo[tab], dtpSijiDateRange[tab],
                                                                          chkIsTentekiSijisyo[tab], dtpTentekiSijiDateRnage[tab],
                                                                          edtBiko[tab]})
            if (edit != nullptr)
                edit->UnlinkData();
    }
    const int kind = ADocument.SijisyoKbn->IsNull() ? 0 : ADocument.SijisyoKbn->Number();
    if (kind < 1 || kind > kKinds)
        return;
    const int tab = kind - 1;
    // These two kinds have no check boxes and no drip injection, so the flags are set here in the
    // user's place and the drip-injection period is emptied. Turning a plain instruction with such
    // a period into one of these kinds loses that period; going back does not restore it.
    if (kind == skHKSijisyoRoken || kind == skHKSijisyoSeisin) {
        ADocument.IsHKSijisyo->SetValue(true);
        ADocument.IsTentekiSijisyo->SetValue(false);
        ADocument.TentekiSijiDateRnage->Clear();
    } else {
        // Kinds 1, 3 and 5 are built with a caption in BuildBasic, so these three edits exist and
        // need no null test.
        chkIsHKSijisyo[tab]->SetZXObject(ADocument.IsHKSijisyo);
        chkIsTentekiSijisyo[tab]->SetZXObject(ADocument.IsTentekiSijisyo);
        dtpTentekiSijiDateRnage[tab]->SetZXObject(ADocument.TentekiSijiDateRnage);
    }
    dtpSijiDateRange[tab]->SetZXObject(ADocument.SijiDateRnage);
    edtBiko[tab]->SetZXObject(ADocument.Biko);
    // The edits are loaded after linking, so a change of kind shows the shared values on the new
    // tab at once. Kinds 2 and 4 have gaps in this list, hence the null test.
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{chkIsHKSijisyo[tab], dtpSijiDateRange[tab],
                                                                      chkIsTentekiSijisyo[tab], dtpTentekiSijiDateRnage[tab],
                                                                      edtBiko[tab]})
        if (edit != nullptr)
            edit->ZXLoadFromClass();
}

void TfrmZXMain1::rgSijisyoKbnZXChange()
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr) {
        ShowKindPanel(0);
        return;
    }
    // Linking comes before the check handlers, because chkFlagZXChange does nothing for a box
    // without linked data.
    LinkHeader(*document);
    const int kind = document->SijisyoKbn->IsNull() ? 0 : document->SijisyoKbn->Number();
    if (kind == skHKSijisyo || kind == skHKTokuSijisyo || kind == skHKTokuSijisyoSeisin) {
        // Both boxes are applied, so a period whose box is not ticked is closed and emptied right
        // away.
        chkFlagZXChange(kind - 1, true);
        chkFlagZXChange(kind - 1, false);
    }
    // Kinds 4 and 5 are the ones with edits that depend on the layout.
    if (kind == skHKSijisyoSeisin || kind == skHKTokuSijisyoSeisin)
        ApplyLayoutVersion();
    ShowKindPanel(kind);
    // The flags and periods may just have changed, so the event period is worked out after them
    // and the list row is drawn from the result.
    document->SetEventPeriod();
    RefreshSelectedRow();
}

void TfrmZXMain1::ShowKindPanel(int AKind)
{
    // With 0 the index becomes -1, which matches no tab, so all five are hidden.
    for (int tab = 0; tab < kKinds; ++tab)
        pctrl[tab]->setVisible(tab == AKind - 1);
}

void TfrmZXMain1::sdgHKSijisyoListZXSelectAssignLoadClassAfter()
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    // Applies the kind as if the user had just chosen it, so links, check boxes, layout, panel and
    // event period go through one path for a loaded document and for a changed kind.
    rgSijisyoKbnZXChange();
    // Any code but "2" is shown as the earlier layout, the same reading that the printed forms
    // use.
    lblYosikiKbn->setText(document->SyosikiKbn->Text() == QStringLiteral("2") ? QStringLiteral("令和2年4月版")
                                                                              : QStringLiteral("令和2年3月以前"));
    // Comes after the kind is applied, since the rules empty dependent edits and must find them
    // linked and loaded.
    ApplyRules();
}

void TfrmZXMain1::ApplyRules()
{
    // Runs the rules of the current kind alone. Those of a hidden tab are left out, as they could
    // clear fields in a detail that the user does not see.
    const TZLHKSijisyo* document = Selected();
    const int kind = document != nullptr && !document->SijisyoKbn->IsNull() ? document->SijisyoKbn->Number() : 0;
    if (kind < 1 || kind > kKinds)
        return;
    if (cboIryoKikanID[kind - 1] != nullptr && kind != skHKSijisyoRoken) {
        // Reloading the physicians keeps the stored physician chosen.
        cboIryoKikanIDZXChange(kind - 1);
    }
    // The stored rules call the edits' own change handlers, so a selection and a user's input
    // follow the same logic. A kind without rules has an empty list.
    for (const auto& rule : FRules[kind - 1])
        rule();
}

void TfrmZXMain1::chkFlagZXChange(int ATab, bool AHK)
{
    TZLHKSijisyo* document = Selected();
    TZXCheckBoxEdit* check = AHK ? chkIsHKSijisyo[ATab] : chkIsTentekiSijisyo[ATab];
    // A box without linked data belongs to a tab that is not in use, and kinds 2 and 4 have no box
    // at all; either way there is no state to apply.
    if (document == nullptr || check == nullptr || check->GetData() == nullptr)
        return;
    check->ZXSaveToClass();
    const bool on = AHK ? document->IsHKSijisyo->Value() : document->IsTentekiSijisyo->Value();
    // Through Enable an unticked box also empties its period, so no dates remain behind a purpose
    // that is switched off.
    Enable({AHK ? static_cast<TZXCustomEdit*>(dtpSijiDateRange[ATab]) : dtpTentekiSijiDateRnage[ATab]}, on);
    // The plain instruction shows the effect on its event period in the list at once, as it does
    // for an edited period.
    if (ATab == 0) {
        document->SetEventPeriod();
        RefreshSelectedRow();
    }
}

void TfrmZXMain1::ApplyLayoutVersion()
{
    const TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    const bool r02 = document->SyosikiKbn->Text() == QStringLiteral("2");
    // Edits are looked up by object name, and a name that is not found is skipped without a
    // message, so renaming one in BuildD4 or BuildD5 means changing it here too. Visibility alone
    // is switched through SetZXVisible; opening and emptying these edits is left to the rules.
    for (const char* name : {"rgD4FukusuKaiHituyoUmu", "rgD4FukusuHituyoRiyu", "edtD4SonotaRiyu", "rgD5FukusuHituyoRiyu",
                             "edtD5SonotaRiyu"})
        if (auto* edit = Edit<TZXCustomEdit>(QString::fromLatin1(name)))
            edit->SetZXVisible(r02);
    // The one edit with the reverse sense: the free-text reason belongs to the earlier layout.
    if (auto* text = Edit<TZXCustomEdit>(QStringLiteral("edtD5FukusuHituyoRiyu")))
        text->SetZXVisible(!r02);
}

void TfrmZXMain1::cboLayoutZXChange()
{
    // Puts the choice into FLayout, from which the next new or copied document takes its layout.
    cboLayout->ZXSaveToClass();
    // The choice is for the next new document; in new or copy mode the selected
    // document's own layout is shown again.
    if (FEditMode == 1 || FEditMode == 3)
        ApplyLayoutVersion();
}

// ------------------------------------------------------------------ institutions and physicians

void TfrmZXMain1::cboIryoKikanIDZXChange(int ATab)
{
    TZLHKSijisyo* document = Selected();
    TZXComboBoxEdit* kikanCombo = cboIryoKikanID[ATab];
    TZXComboBoxEdit* syujii = cboSyujiiID[ATab];
    // An unlinked combo has no chosen institution and would look like an empty choice, which
    // clears the physician below; so it is left out here.
    if (document == nullptr || kikanCombo == nullptr || kikanCombo->GetData() == nullptr)
        return;
    auto* kikan = dynamic_cast<TZBIryouKikanM*>(kikanCombo->GetZXSelClass());
    // SetSyujiiKeyText is given no tab and acts on the document, so the call is made only when
    // this tab shows the document's kind: tab 0 for kind 1, tab 4 for kind 5. A change on another
    // tab must not alter the keys of the kind in use.
    const bool ownKind = document->SijisyoKbn->Number() == ATab + 1;
    if (kikan == nullptr) {
        syujii->UnlinkData();
        if (ownKind) {
            // A physician belongs to an institution. Without one, department (2) and physician (3)
            // are emptied, so that no key is left over from the former choice.
            document->SetSyujiiKeyText(2, QString());
            document->SetSyujiiKeyText(3, QString());
        }
        return;
    }
    // The load type is a condition of the load and has to be set before it. The physicians
    // assigned next, and the departments that SyujiiText looks up, are taken from this same entry.
    kikan->CLoadType->SetText(QStringLiteral("2"));
    kikan->LoadFromDB();
    // No field is given; the load that follows finds the stored physician through the combo's own
    // comparison of department and physician.
    syujii->ZXAssign(kikan->SyujiiList, nullptr);
    syujii->ZXLoadFromClass();
    // The institution's only physician is chosen at once.
    if (ownKind && kikan->SyujiiList->Count() == 1 && syujii->ItemIndex() <= 0) {
        syujii->SetItemIndex(1);
        syujii->ZXSaveToClass();
    }
}

QString TfrmZXMain1::SyujiiText(int ATab, TObject* AEntry) const
{
    const auto* doctor = dynamic_cast<const TZBSyujiiM*>(AEntry);
    if (doctor == nullptr)
        return QString();
    // The department's name comes from the chosen institution, since the physician entry is asked
    // for its code only. It follows the name after two spaces, as in 【内科】. Where the institution
    // or the department is not found, the name stands alone.
    QString text = doctor->PersonName()->GetFullName(0);
    const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(cboIryoKikanID[ATab]->GetZXSelClass());
    if (kikan != nullptr)
        if (const TZBSinryouKamokuM* kamoku = kikan->FindSinryoKamoku(doctor->SinryoKamokuCD->Number()))
            text += QStringLiteral("  【") + kamoku->SinryoKamoku->Text() + QStringLiteral("】");
    return text;
}

QString TfrmZXMain1::NinteiInfoText(TObject* AEntry) const
{
    const auto* entry = dynamic_cast<const TZBRiyosyaNintei*>(AEntry);
    if (entry == nullptr)
        return QString();
    const TZBKaigoJyoho& jyoho = *entry->ZBKaigoJyoho;
    const auto name = [this](const char* AKind, const QString& ACode) {
        // There may be no code list yet, and a code may have no entry. Both give an empty text, so
        // the line still shows the period of the certification when a name is missing.
        const TZBKakusyuCode* code = FCodes ? FCodes->FindByCode(QString::fromUtf8(AKind), ACode, QString()) : nullptr;
        return code != nullptr ? code->Name()->Text() : QString();
    };
    return jyoho.YukoKikan->Text() + QStringLiteral("  ") + name("要介護状態区分", jyoho.YokaigoKubunCD->Text()) +
           QStringLiteral("  ") + name("認定状況", jyoho.NinteiJyokyo->Text());
}

void TfrmZXMain1::cboIryoKikanIDZXLabelClick(int ATab)
{
    // The institution master is kept by a module of another delivery; without it
    // nothing happens.
    const TZLHKSijisyoView* view = View();
    TZXModuleStart start;
    start.File = QStringLiteral("ZB310");
    start.ShowMode = smExisting;
    start.Key = view != nullptr ? view->ZXOpenKey() : nullptr;
    start.TitleSuffix = QStringLiteral("(医療機関マスタ登録)");
    // When the module did not start there is nothing new to read. Otherwise the master may have
    // changed, so the list is read again, then the combo's items, then the physicians of the
    // chosen institution; each step builds on the one before.
    if (!ZXStartModule(ZXModuleRuntime(), start))
        return;
    if (FIryouKikan[ATab] == nullptr || cboIryoKikanID[ATab] == nullptr)
        return;
    FIryouKikan[ATab]->LoadFromDB();
    cboIryoKikanID[ATab]->ReloadItems();
    cboIryoKikanIDZXChange(ATab);
}

// ------------------------------------------------------------------ commands

void TfrmZXMain1::sdgHKSijisyoListZXBtnClickBefore(TZXMultiButton AButton, TZLHKSijisyo& ADocument,
                                                   const TZXShowParam& AParam)
{
    // The preparation below is for documents about to be created; for the delete button the
    // document must stay as it is.
    if (AButton != mbNew && AButton != mbCopy)
        return;
    // Mode 1 is a new document and 3 a copy, the two values that cboLayoutZXChange tests.
    FEditMode = AButton == mbNew ? 1 : 3;
    cboLayout->ZXSaveToClass();
    // A copy also gets the layout chosen in the combo and not that of its source; an empty choice
    // counts as "2".
    ADocument.SyosikiKbn->SetText(FLayout->Text().isEmpty() ? QStringLiteral("2") : FLayout->Text());
    if (const TZLHKSijisyoView* view = View(); AButton == mbNew && view != nullptr) {
        // A new document belongs to the screen's recipient and task, as of today.
        const TZXOpenKey& own = *view->ZXOpenKey();
        TZXOpenKey& key = *ADocument.ZXOpenKey();
        key.ZXUnyoGroupID()->Assign(own.ZXUnyoGroupID());
        key.ZXUnyoProjectID()->Assign(own.ZXUnyoProjectID());
        key.ZXUnyoGyomuID()->Assign(own.ZXUnyoGyomuID());
        key.ZXProgramID()->Assign(own.ZXProgramID());
        key.ZXRiyosyaID()->Assign(own.ZXRiyosyaID());
        key.ZXUserID()->Assign(own.ZXUserID());
        // A date already in the key is kept; only a missing one becomes today.
        if (key.ZXEventDate()->IsNull())
            key.ZXEventDate()->SetDate(rtl::today());
    }
    if (AButton == mbCopy) {
        // A copy is an event of its own, numbered when it is saved.
        ADocument.ZXOpenKey()->ZXEventID()->Clear();
        ADocument.ZXOpenKey()->ZXEventDate()->SetDate(rtl::today());
    }
    // Reads the certifications and the recipient's record again before they are used as defaults.
    ReloadPersonViews();
    if (FNintei && FNintei->RiyosyaNinteiList->Count() > 0) {
        // The recipient's latest certification and independence are the defaults.
        const auto* first = zx::zx_cast<TZBRiyosyaNintei>(FNintei->RiyosyaNinteiList->Items(0));
        // Both details are filled although only one kind is current, so a change of kind finds the
        // same defaults. This runs for a copy too and replaces the certification taken from its
        // source. An independence grade that is empty in the recipient's record leaves the
        // detail's value alone.
        for (TZLHKSijisyoDetailBase2* detail :
             std::initializer_list<TZLHKSijisyoDetailBase2*>{ADocument.HKSijisyoDetail, ADocument.HKSijisyoRokenDetail}) {
            detail->NinteiEventDate->Assign(first->ZXOpenKey()->ZXEventDate());
            detail->NinteiEventID->Assign(first->ZXOpenKey()->ZXEventID());
            if (!FRiyosya->JiritudoSyougai->Text().isEmpty())
                detail->JiritudoSyogai->Assign(FRiyosya->JiritudoSyougai);
            if (!FRiyosya->JiritudoNinchi->Text().isEmpty())
                detail->JiritudoNinchi->Assign(FRiyosya->JiritudoNinchi);
        }
        if (!FRiyosya->JiritudoNinchi->Text().isEmpty())
            ADocument.HKSijisyoSeisinDetail->JiritudoNinchi->Assign(FRiyosya->JiritudoNinchi);
    }
    // In this mode the periods are moved on by SetNextDateRangeByMonth, each only if its purpose
    // is ticked, and the event period is worked out again from the result.
    if (AParam.ShowMode == 3) {
        if (ADocument.IsHKSijisyo->Value())
            ADocument.SijiDateRnage->SetNextDateRangeByMonth();
        if (ADocument.IsTentekiSijisyo->Value())
            ADocument.TentekiSijiDateRnage->SetNextDateRangeByMonth();
        ADocument.SetEventPeriod();
    }
}

void TfrmZXMain1::UseMovementTask(TZLIdoHomonInfoView& AMovements, const TZLHKSijisyo& ADocument)
{
    // The copied key brings the document's recipient, group and project, which the task lookup
    // below needs; its task is then replaced.
    AMovements.OpenKeyAssign(ADocument.ZXOpenKey());
    // The movements are kept under the project's task keyed "UID_IDOIRYO"; without
    // such a task the key names none and the movements of every task are read.
    TZXOpenKey& key = *AMovements.ZXOpenKey();
    TTessivaneAppEx* app = menu();
    key.ZXUnyoGyomuID()->Clear();
    if (app == nullptr)
        return;
    bool found = false;
    // The lookup returns a text. found stays false when that is not a number, as with an empty
    // answer, and the key is then left without a task.
    const int task = app->UnyoGroupCtrl()
                         ->GetUnyoGyomuIDByUID(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                               QStringLiteral("UID_IDOIRYO"))
                         .toInt(&found);
    if (found)
        key.ZXUnyoGyomuID()->SetNumber(task);
}

bool TfrmZXMain1::ImportSyujiiFromIdo(TZLHKSijisyo& ADocument, const TZXDateRange& APeriod)
{
    TZLIdoHomonInfoView movements;
    UseMovementTask(movements, ADocument);
    // Recipient and period limit the search together. Both conditions, and the key, have to be in
    // place before the load.
    movements.CIsUseRiyosyaOpenKey->SetValue(true);
    movements.CSyujiiInfoKikan->Assign(&APeriod);
    // A failed load and an empty result are treated alike: the answer is false and the document is
    // unchanged.
    if (!movements.LoadFromDB() || movements.IdoHomonInfoList->Count() == 0)
        return false;
    // Only the first record is used, even if several fall into the period. Its three numbers go to
    // the document as institution (1), department (2) and physician (3), so the keys always come
    // from one record.
    const TZLIdoSyujiiInfo& physician = *movements.Info(0)->IdoSyujiiInfo;
    ADocument.SetSyujiiKeyText(1, physician.IryoKikanID->GetNumberText());
    ADocument.SetSyujiiKeyText(2, physician.SinryoKamokuID->GetNumberText());
    ADocument.SetSyujiiKeyText(3, physician.SyujiiID->GetNumberText());
    return true;
}

bool TfrmZXMain1::ImportSyusyobyoFromIdo(TZLHKSijisyo& ADocument, const TZXDateRange& APeriod)
{
    // The same steps as for the physician, but in a view of its own with the period set on the
    // diseases, so that the condition of one search does not narrow the other.
    TZLIdoHomonInfoView movements;
    UseMovementTask(movements, ADocument);
    movements.CIsUseRiyosyaOpenKey->SetValue(true);
    movements.CSyusyobyoKikan->Assign(&APeriod);
    if (!movements.LoadFromDB() || movements.IdoHomonInfoList->Count() == 0)
        return false;
    const TZLIdoRiyoSyusyobyo& diseases = *movements.Info(0)->IdoRiyoSyusyobyo;
    // All four texts are written, empty ones too, so that an old disease does not stay beside the
    // imported ones.
    ADocument.SetSyusyobyo(1, diseases.Syobyo1->Text());
    ADocument.SetSyusyobyo(2, diseases.Syobyo2->Text());
    ADocument.SetSyusyobyo(3, diseases.Syobyo3->Text());
    ADocument.SetSyusyobyo(4, diseases.SyobyoNaiyo->Text());
    return true;
}

void TfrmZXMain1::btnTorikomiClick(int ATab)
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    // The question names what the kind can hold: tabs 0 and 3 have physician and diseases, tab 1
    // diseases only, and tabs 2 and 4 the physician only.
    const QString first = ATab == 0 || ATab == 3 ? QStringLiteral("異動情報から主治医情報・主たる傷病名を取込みますか？")
                          : ATab == 1            ? QStringLiteral("異動情報から主たる傷病名を取込みますか？")
                                                 : QStringLiteral("異動情報から主治医情報を取込みますか？");
    if (!ZXR().MWarningQuestion(first + QStringLiteral("\n※すでに設定済みの場合は上書きされます")))
        return;
    // Brings dates that are typed but not yet stored into the document, from which the search
    // period is read.
    SaveClass();
    TZXDateRange period;
    const bool hk = document->IsHKSijisyo->Value();
    const bool tenteki = document->IsTentekiSijisyo->Value();
    // With both purposes ticked the search covers both periods: 4/1 to 4/30 with a drip injection
    // from 4/20 to 5/10 gives 4/1 to 5/10. With the drip injection alone its own period is used.
    if (hk) {
        period.Assign(document->SijiDateRnage);
        if (tenteki) {
            // Widened to the drip-injection period.
            const TZXDateRange& drip = *document->TentekiSijiDateRnage;
            // The two ends are widened separately. A missing date in the instruction's period
            // takes the drip's date, and a missing date in the drip's period changes nothing.
            if (!drip.FrDate()->IsNull() && (period.FrDate()->IsNull() || drip.FrDate()->Date() < period.FrDate()->Date()))
                period.FrDate()->Assign(drip.FrDate());
            if (!drip.ToDate()->IsNull() && (period.ToDate()->IsNull() || drip.ToDate()->Date() > period.ToDate()->Date()))
                period.ToDate()->Assign(drip.ToDate());
        }
    } else if (tenteki) {
        period.Assign(document->TentekiSijiDateRnage);
    } else {
        // With neither purpose ticked there is no period, so the search looks at a single day: the
        // creation date, or today if that is unset.
        const rtl::TDateTime day = document->SakuseiDate->IsNull() ? rtl::today() : document->SakuseiDate->Date();
        period.FrDate()->SetDate(day);
        period.ToDate()->SetDate(day);
    }
    // The results are not tested, because an import that finds nothing writes nothing, and one of
    // the two may succeed without the other.
    ImportSyujiiFromIdo(*document, period);
    ImportSyusyobyoFromIdo(*document, period);
    // The imports wrote to the document behind the edits, so these have to be loaded again, the
    // institution before its physicians. Tab 1 has no institution combo and tabs 2 and 4 have no
    // disease edits, hence the null tests.
    if (cboIryoKikanID[ATab] != nullptr) {
        cboIryoKikanID[ATab]->ZXLoadFromClass();
        cboIryoKikanIDZXChange(ATab);
    }
    for (TZXCustomEdit* disease : edtSyusyobyo[ATab])
        if (disease != nullptr)
            disease->ZXLoadFromClass();
}

void TfrmZXMain1::btnByomeiSelClick(int ATab, int AWhich)
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    QStringList picked;
    // OnPickDisease, when set, stands in for the module, and both fill the same list. A cancelled
    // or empty pick ends here without touching the field.
    if (!(OnPickDisease ? OnPickDisease(picked) : PickDiseaseFromModule(picked)) || picked.isEmpty())
        return;
    TZLHKSijisyoDetailBase* detail = ATab == 0   ? static_cast<TZLHKSijisyoDetailBase*>(document->HKSijisyoDetail)
                                     : ATab == 1 ? static_cast<TZLHKSijisyoDetailBase*>(document->HKSijisyoRokenDetail)
                                                 : static_cast<TZLHKSijisyoDetailBase*>(document->HKSijisyoSeisinDetail);
    TZXCustomEdit* edit = edtSyusyobyo[ATab][AWhich - 1];
    // Typed text has to be in the field first, or the new name would be joined to an older value
    // and the reload below would drop what was typed.
    edit->ZXSaveToClass();
    TZXText* field = detail->Syusyobyo(AWhich);
    QString text = field->Text();
    if (!text.isEmpty()) {
        // The default answer is No, which keeps the text: 高血圧症 with 糖尿病 picked becomes 高血圧症、糖尿病.
        // With Yes only the new name remains.
        if (ZXR().MWarningQuestionDefNO(QStringLiteral("既に設定された病名を上書きしますか？")))
            text.clear();
        else
            text += QStringLiteral("、");
    }
    // One field takes one name from each pick, so of several picked names only the first is used.
    field->SetText(text + picked.front());
    edit->ZXLoadFromClass();
    edit->ZXSetFocus();
}

void TfrmZXMain1::spbEditClick()
{
    const TZLHKSijisyoView* view = View();
    ZXEditRecipientMaster(ZXModuleRuntime(), view != nullptr ? view->ZXOpenKey() : nullptr, *selRiyosya,
                          QStringLiteral("利用者を選択してください"));
}

bool TfrmZXMain1::PickDiseaseFromModule(QStringList& APicked)
{
    // The disease-name master is picked from in a module of another delivery.
    const TZLHKSijisyoView* view = View();
    TZXModuleStart start;
    start.File = QStringLiteral("基本情報\\ZB340");
    start.ShowValue = 1;
    start.Key = view != nullptr ? view->ZXOpenKey() : nullptr;
    const std::optional<TZXModuleAnswer> answer = ZXStartModule(ZXModuleRuntime(), start);
    // No answer means that the module did not run, and a result other than 1 that no name was
    // taken. APicked is written only after both tests, so the caller's list is unchanged on false.
    if (!answer || answer->Result != 1)
        return false;
    APicked = answer->Strings;
    return true;
}

void TfrmZXMain1::spbCopySvcKikanClick()
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    auto* chosen = dynamic_cast<TZBSvcKikanM*>(cboSelSvcKikan->GetZXSelClass());
    // The blank entry has no object behind it. The user is told and brought back to the combo, and
    // the facility's data stay as they are.
    if (chosen == nullptr) {
        ZXR().MWarning(QStringLiteral("サービス事業を選択してください"));
        cboSelSvcKikan->ZXSetFocus();
        return;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("施設情報を上書きしますがよろしいですか？")))
        return;
    TZBSvcKikanM kikan;
    // The record is read again by its code into a local object, so what is copied does not depend
    // on how much the list view has loaded.
    kikan.SvcKikanCD->Assign(chosen->SvcKikanCD);
    kikan.LoadFromDB();
    TZLHKSijisyoRokenDetail& detail = *document->HKSijisyoRokenDetail;
    // Name, address, telephone and FAX go into the document's own fields. The doctor's name is not
    // among the copied values and stays as entered.
    detail.RokenName->Assign(kikan.CorpName());
    detail.RokenAddress->Assign(kikan.Address());
    detail.RokenTel->Assign(kikan.Tel());
    detail.RokenFax->Assign(kikan.Fax());
    // The edits still show the old values and are loaded again by object name, so these names have
    // to match those given in BuildD2. The doctor's edit is left out, as its field was not
    // written.
    for (const char* name : {"edtD2RokenName", "edtD2RokenAddress", "edtD2RokenTel", "edtD2RokenFax"})
        if (auto* edit = Edit<TZXCustomEdit>(QString::fromLatin1(name)))
            edit->ZXLoadFromClass();
    if (auto* name = Edit<TZXCustomEdit>(QStringLiteral("edtD2RokenName")))
        name->ZXSetFocus();
}

void TfrmZXMain1::btnPrintClick()
{
    // The recipient and physician list is a module of another delivery, run as the
    // host runs a program: it tells itself when it cannot be loaded.
    const TZLHKSijisyoView* view = View();
    // Without a host menu there is nothing that could run the list, and the click has no effect.
    if (gFuncParam == nullptr || gFuncParam->clMenu == nullptr)
        return;
    gFuncParam->clMenu->ExecModule(view != nullptr ? view->ZXOpenKey() : nullptr,
                                   ZXModuleFilePath(ZXModuleRuntime(), QStringLiteral("訪問看護\\ZL460")), 0, 0);
}

void TfrmZXMain1::ZXFormSetPreview()
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    // Hands the selected document, and not the whole view, to the print form.
    ZXModuleRuntime().PrintForm(kPrintForm, document, true);
}

// ------------------------------------------------------------------ checks and save

void TfrmZXMain1::ZXFormSetCheck(bool& AErrorUmu, QString& AErrorMsg)
{
    const TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    // An unset kind becomes 0 and matches neither branch below; the kind combo carries its own
    // acNull check.
    const int kind = document->SijisyoKbn->IsNull() ? 0 : document->SijisyoKbn->Number();
    // Reports the error to the form set and takes the user to the edit concerned. Each chain below
    // calls it at most once, so the first problem found is the one reported.
    const auto fail = [&](const QString& AMessage, TZXCustomEdit* AFocus) {
        AErrorUmu = true;
        AErrorMsg = AMessage;
        if (AFocus != nullptr)
            AFocus->ZXSetFocus();
    };
    // A period counts as missing only when both ends are unset; a start without an end passes.
    const auto empty = [](const TZXDateRange& ARange) { return ARange.FrDate()->IsNull() && ARange.ToDate()->IsNull(); };
    const QString noPeriod = QStringLiteral("指示期間が未設定です");
    if (kind == skHKSijisyo || kind == skHKTokuSijisyo || kind == skHKTokuSijisyoSeisin) {
        const int tab = kind - 1;
        // At least one purpose has to be ticked, and each ticked one needs a period of its own.
        // The instruction is tested before the drip injection, so its message comes first when
        // both periods are missing.
        if (!document->IsHKSijisyo->Value() && !document->IsTentekiSijisyo->Value())
            fail(QStringLiteral("指示書の種類をチェックしてください"), chkIsHKSijisyo[tab]);
        else if (document->IsHKSijisyo->Value() && empty(*document->SijiDateRnage))
            fail(noPeriod, dtpSijiDateRange[tab]);
        else if (document->IsTentekiSijisyo->Value() && empty(*document->TentekiSijiDateRnage))
            fail(noPeriod, dtpTentekiSijiDateRnage[tab]);
    } else if (kind == skHKSijisyoRoken || kind == skHKSijisyoSeisin) {
        // These kinds have no check boxes, and LinkHeader sets their flag, so the period is all
        // there is to test.
        if (empty(*document->SijiDateRnage))
            fail(noPeriod, dtpSijiDateRange[kind - 1]);
    }
}

void TfrmZXMain1::ZXFormSetSaveClassAfter()
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    // A certification combo without a choice names no certification.
    TZLHKSijisyoDetailBase2* const details[] = {document->HKSijisyoDetail, document->HKSijisyoRokenDetail};
    // The combo's save handler returns early for the blank entry and so leaves the old keys in
    // place; they are emptied here. Tabs 0 and 1 are the ones with a certification combo, and both
    // are treated, whatever the current kind.
    for (int tab = 0; tab < 2; ++tab)
        if (cboNinteiInfo[tab]->GetZXSelClass() == nullptr) {
            details[tab]->NinteiEventDate->Clear();
            details[tab]->NinteiEventID->Clear();
        }
    // Worked out from the values now in the document, so the key has the right period before it is
    // stored.
    document->SetEventPeriod();
}

void TfrmZXMain1::ZXFormSetSaveDBBefore()
{
    TZLHKSijisyo* document = Selected();
    if (document == nullptr)
        return;
    // A new document's event is numbered for its group and today inside the save; a number
    // taken by a save that failed went back with its rollback.
    TZXOpenKey& key = *document->ZXOpenKey();
    // A failed save leaves its number in the key of a document that is still new, so that number
    // is dropped and another one drawn. The state is tested as well, because the flag stays set
    // after a save that succeeded, and a stored document has to keep its number.
    if (FEventNumbered && document->DataStatus() == dsNewData)
        key.ZXEventID()->Clear();
    if (!key.ZXEventID()->IsNull())
        return;
    FEventNumbered = true;
    // The number is drawn for a group and a day, so the date is set before the call and stored
    // together with it. A document begun yesterday and saved today is therefore numbered for
    // today.
    key.ZXEventDate()->SetDate(rtl::today());
    TZXSystemCtrl numbering;
    const int number = numbering.fGetEventNo(key.ZXUnyoGroupID()->Number(), key.ZXEventDate()->Date());
    // Zero or less means that no number was given. The exception keeps the document from being
    // stored without one.
    if (number <= 0)
        throw std::runtime_error("指示書のイベント番号を採番できませんでした。");
    key.ZXEventID()->SetNumber(number);
}

void TfrmZXMain1::ZXFormSetSaveDBAfter()
{
    RefreshSelectedRow();
    // Forwarding waits until the document is stored, so the linked programs are not told of a save
    // that failed.
    SendRecipientToLinkedPrograms();
}

void TfrmZXMain1::SendRecipientToLinkedPrograms()
{
    // The linked programs are delivered from outside the package: the tasks of the
    // fixed outside project whose program is a recipient receiver taking instructions.
    constexpr int kOutside = 9999999;
    constexpr int kRecipientReceiverKind = 7;
    const QString kTakesInstructions = QStringLiteral("2");
    TTessivaneAppEx* app = menu();
    const TZLHKSijisyo* document = Selected();
    const TZLHKSijisyoView* view = View();
    if (app == nullptr || document == nullptr || view == nullptr)
        return;
    // The same number names the outside group and its project. Where that project does not exist
    // there are no linked programs, and nothing more is done after the save.
    const TZXUnyoProject* outside = app->UnyoGroupCtrl()->FindUnyoProject(kOutside, kOutside);
    if (outside == nullptr)
        return;
    const TZXOpenKey& own = *view->ZXOpenKey();
    const QString recipient = document->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    // Zero is passed on when there are no show parameters.
    const int showMode = ZXShowParam != nullptr ? ZXShowParam->ShowMode : 0;
    for (int index = 0; index < outside->UnyoGyomuList()->Count(); ++index) {
        const auto* task = static_cast<const TZXUnyoGyomu*>(outside->UnyoGyomuList()->Items(index));
        // A task without a program has nothing to start, and its number must not be used for the
        // lookup below.
        if (task->ProgramID()->IsNull())
            continue;
        const TZXProgram* program = app->UnyoTypeCtrl()->FindProgram(kOutside, task->ProgramID()->Number());
        // A program has to pass every test: it is known, has a type, is of kind 7 and lists "2"
        // among its subtypes. The list is compared entry by entry, so "12" does not count as "2".
        // One that fails is skipped and the loop goes on to the next task.
        if (program == nullptr || program->ProgramType()->IsNull()
            || program->ProgramType()->Number() != kRecipientReceiverKind
            || !program->ProgramTypeSyubetuList()->Strings().contains(kTakesInstructions))
            continue;
        // A program that cannot be started is told by the menu object; the save stays.
        app->SendRecipientToProgram(own.ZXUnyoGroupID()->Number(), own.ZXUnyoProjectID()->Number(),
                                    task->UnyoGyomuID()->Number(), recipient, -1, showMode);
    }
}
