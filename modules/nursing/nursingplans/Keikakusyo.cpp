/*
 * Runs the entry screen for one month's nursing plan and the report kept inside it. The
 * constructor builds the pages and wires the events; ZXFormSetInitialize then ties the edits to
 * the plan's fields, and ZXFormSetLoadClassAfter brings the dependent parts into line with the
 * loaded values. Most handlers work on the plan, not on the edits: they save what is typed, change
 * the plan, reload the edits and mark the screen as changed. The plan's layout number and form
 * kind together decide which tabs, authors and visit marks appear. Printing passes a call option
 * through the runtime's printer to the plan print form.
 */
#include "modules/nursing/nursingplans/Keikakusyo.h"

#include "modules/nursing/nursingplans/HoumonDateSet.h"
#include "modules/nursing/nursingplans/PlanScreenParts.h"
#include "modules/nursing/nursingplans/JissekiGetParam.h"
#include "modules/nursing/nursingplans/JyohoTeikyo.h"
#include "modules/nursing/nursingplans/Kiroku2Jump.h"
#include "modules/nursing/nursingplans/MondaiKadaiForms.h"
#include "modules/nursing/nursingplans/VisitActuals.h"

#include "modules/nursing/plans/ZLIkkatuSyori.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/masters/ZBTaiseiSetubi.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/host/ZXModule.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/textgrid/ZXVertGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/ZXUnyoType.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>

TZXModuleRuntime& ZXModuleRuntime();

using nursingplans::edit;
using nursingplans::TStaffCodeEdit;
using nursingplans::page;
using nursingplans::assignCareLevelChoices;
using nursingplans::bindCareLevelChoice;
using nursingplans::setTabVisible;

namespace {

constexpr int kMemoLimit = 2000;
// The module's plan print form in its form-class table.
constexpr int kPlanPrintForm = 10;

// The item text fills the kind combo box and the shorter badge text goes on the title label; the
// two differ for code 3 alone. The texts are UTF-8 bytes, so they have to be read with fromUtf8.
struct TKindBadge {
    const char* code;
    const char* item;
    const char* badge;
    QColor frame;
};
const TKindBadge kKinds[] = {{"1", "介護", "介護", QColor(0, 128, 255)},
                             {"2", "医療", "医療", QColor(255, 128, 128)},
                             {"3", "医療(精神)", "精神", QColor(0, 170, 85)}};

// An empty caption is allowed: three boxes get theirs from cboSyosikiKbnZXChange, because the
// wording depends on the form kind.
TZXMemoEdit* memo(QWidget* AParent, const char* AName, const QString& ACaption, const char* AKey)
{
    auto* edit = new TZXMemoEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->SetZXCaption(ACaption);
    edit->SetZXMaxLength(kMemoLimit);
    // A chosen template phrase of the key is added to the text.
    edit->ZXTKey = QString::fromLatin1(AKey);
    edit->SetZXTLink(true);
    return edit;
}

// One mark of a row of visit marks: where the screen keeps it, its name, its text and the
// code it sets on a day.
struct TMark {
    // The address of the screen's own button pointer, which markRow fills once the button exists.
    TZXSpeedButton** Button;
    const char* Name;
    QString Text;
    const char* Code;
};

// A row of checkable visit marks, each carrying its code.
QWidget* markRow(QWidget* AParent, const char* AName, std::initializer_list<TMark> AMarks)
{
    auto* panel = new QWidget(AParent);
    panel->setObjectName(QString::fromLatin1(AName));
    auto* row = new QHBoxLayout(panel);
    for (const TMark& entry : AMarks) {
        auto* button = new TZXSpeedButton(panel);
        button->setObjectName(QString::fromLatin1(entry.Name));
        button->setText(entry.Text);
        button->setCheckable(true);
        // The double-click handler reads the code from this property, so a button can change its
        // meaning by a new property value, as spbRigaku8 does for layout 8. The buttons are merely
        // checkable here; SelectMark keeps one of them pressed.
        button->setProperty("MarkCode", QString::fromLatin1(entry.Code));
        row->addWidget(button);
        *entry.Button = button;
    }
    row->addStretch(1);
    return panel;
}

bool isKind(const QString& AKind, const char* ACode)
{
    return AKind == QLatin1String(ACode);
}

} // namespace

// Versions 2 to 8 take labels 0 to 6, so "5" gives labels[3], the second 平成30年4月 version. Any
// other text, an empty one included, gets the label for the time before the first listed version.
// A new version needs both a new label and a higher loop bound.
QString fYosikiKbnLabel(const QString& AYosikiKbn)
{
    static const char* const labels[] = {"平成24年4月版",      "平成26年4月版",      "平成30年4月版 Ver1",
                                         "平成30年4月版 Ver2", "平成30年4月版 Ver3", "平成30年4月版 Ver4",
                                         "令和2年4月版"};
    for (int version = 2; version <= 8; ++version)
        if (AYosikiKbn == QString::number(version))
            return QString::fromUtf8(labels[version - 2]);
    return QStringLiteral("平成24年3月以前");
}

// The widgets have to be built before the wiring below, which dereferences them. No plan data is
// bound yet, so callbacks fetch the plan when they run instead of capturing it here.
TfrmKeikakusyo::TfrmKeikakusyo(QWidget* AParent)
    : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmKeikakusyo"));
    setCaption(QStringLiteral("訪問看護計画書・報告書の入力"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave});
    resize(1100, 760);
    // The bottom bar brings its own save and close buttons, which call the base form's
    // btnSaveClick and btnCloseClick.
    btnSave->hide();
    btnClose->hide();

    const nursingplans::TDocumentTitle title = nursingplans::fillDocumentTitle(shpFixed1, [this](QHBoxLayout& ARow) {
        lblShosikiKbn = new QLabel(shpFixed1);
        lblShosikiKbn->setObjectName(QStringLiteral("lblShosikiKbn"));
        lblShosikiKbn->setAlignment(Qt::AlignCenter);
        lblShosikiKbn->setMinimumWidth(60);
        ARow.addWidget(lblShosikiKbn);
    });
    lblTaisyoNengetu = title.Month;
    lblYosikiKbn = title.Layout;

    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(8, 8, 8, 8);
    pctrlKeikaku = new QTabWidget(shpFixed2);
    pctrlKeikaku->setObjectName(QStringLiteral("pctrlKeikaku"));
    work->addWidget(pctrlKeikaku);
    tabKeikaku = page(pctrlKeikaku, "tabKeikaku", QStringLiteral("計画書"));
    tabHokoku = page(pctrlKeikaku, "tabHokoku", QStringLiteral("報告書"));
    BuildPlanPage();
    BuildReportPage();
    BuildBottomBar();

    // The entry text is made by a callback because it needs the code table and the recipient data,
    // and these are loaded later, in ZXFormSetInitialize.
    bindCareLevelChoice(*cbYokaigoJyoho, [this](TObject* AEntry) { return YokaigoJyohoText(AEntry); });
    cbYokaigoJyoho->SetZXLabelClick(true);
    cbYokaigoJyoho->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cbYokaigoJyohoZXLabelClick(); };
    // The codes, the open key and the institution list are handed over as functions, since at this
    // point there is neither a plan nor a list. A call made before initialisation gets a null key
    // and a null list.
    bindPhysicianPart(
        *cboIryoKikan, *cboSyujii, [this] { return PhysicianCodes(); },
        [this]() -> const TZXOpenKey* {
            const TZLKangoKeikakusyo* document = Plan();
            return document != nullptr ? document->ZXOpenKey() : nullptr;
        },
        [this] { return FIryouKikan.get(); });
    cboSyujii->OnZXItemSet = [this](TObject* AEntry, QString& AName) { AName = physicianItemText(AEntry, *cboIryoKikan); };
    cboSyosikiKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboSyosikiKbnZXChange(); };
    chkHokokusyoUmu->OnZXChange = [this](TZXCustomEdit* ASender, TZXObject*) { chkHokokusyoUmuZXChange(ASender); };
    // The check box, combo box and radio handlers read the plan's fields rather than the edits, so
    // these edits are built with SetZXChangingSave to have the new value in the plan while it is
    // being changed.
    chkHyokaUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { chkHyokaUmuZXChange(); };
    rgEiseiZairyoUmu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rgEiseiZairyoUmuZXChange(); };
    rgEiseiZairyoUmuH->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rgEiseiZairyoUmuHZXChange(); };
    // The three dates share one handler, which works out the import period again from the plan's
    // month and the report's creation date.
    for (TZXDateEdit* date : {cboHokokuSakuseiDate, dtpJyohoTeikyoDate, dtpGafHanteiDate}) {
        date->SetZXChangingSave(true);
        date->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboHokokuSakuseiDateZXChange(); };
    }
    connect(btnHoumonDayClear, &QPushButton::clicked, this, [this] { lblHoumonDayClearClick(); });
    connect(btnJissekiTorikomi, &QPushButton::clicked, this, [this] { btnJissekiTorikomiClick(); });
    connect(btnJissiNaiyoFromKiroku2, &QPushButton::clicked, this, [this] { btnJissiNaiyoFromKiroku2Click(); });
    // The qualifications are chosen by name from the staff qualifications; an author may
    // have none.
    for (TZXComboBoxEdit* qualification : {cboSakuseisyaSikakuID, cboSakuseisyaSikakuID2, cboHokokuSakuseisyaSikakuID,
                                           cboHokokuSakuseisyaSikakuID2}) {
        qualification->ZXAutoSet = true;
        qualification->ZXIsUnSelect = true;
    }
    const auto author = [this](TZXNumberEdit* AAuthorEdit, TZXComboBoxEdit* AQualificationEdit) {
        // The qualification follows the author as it is typed.
        AAuthorEdit->SetZXChangingSave(true);
        AAuthorEdit->OnZXChange = [this, AQualificationEdit](TZXCustomEdit* ASender, TZXObject*) {
            // The data objects are looked up at each change because ZXFormSetInitialize attaches
            // them after this wiring. If either is absent or of another type, the change is
            // ignored. The final false lets a newly typed author replace a qualification that is
            // already there.
            const auto* id = dynamic_cast<const TZXSyokuinID*>(ASender->GetData());
            auto* qualification = dynamic_cast<TZXNumber*>(AQualificationEdit->GetData());
            if (id != nullptr && qualification != nullptr)
                SakuseisyaZXChange(*id, *qualification, *AQualificationEdit, false);
        };
    };
    author(selKeikakusakuseisya, cboSakuseisyaSikakuID);
    author(selKeikakusakuseisya2, cboSakuseisyaSikakuID2);
    author(selHokokuSakuseisya, cboHokokuSakuseisyaSikakuID);
    author(selHokokuSakuseisya2, cboHokokuSakuseisyaSikakuID2);
    connect(btnCopyHokoku, &QPushButton::clicked, this, [this] { btnCopyPrevHokokusyoClick(); });
    connect(btnTorikomi, &QPushButton::clicked, this, [this] { btnTorikomiClick(true); });
    connect(spbEdit, &QPushButton::clicked, this, [this] { spbEditClick(); });
    connect(pctrlKeikaku, &QTabWidget::currentChanged, this, [this] { pctrlKeikakuChange(); });
    // idClicked comes from a user's click and not from setChecked. Setting the buttons while a
    // plan is loaded therefore neither clears the consent date nor marks the screen as changed.
    connect(rgDouiUmu, &QButtonGroup::idClicked, this, [this] { rgDouiUmuClick(); });
    // The button is passed along because ZXFormSetPreview tells printing from previewing by the
    // sender.
    connect(btnPrint, &QPushButton::clicked, this, [this] { ZXFormSetPreview(btnPrint); });
    connect(btnPreview2, &QPushButton::clicked, this, [this] { ZXFormSetPreview(btnPreview2); });
    connect(btnSave2, &QPushButton::clicked, this, [this] { btnSaveClick(); });

    // The consent radio buttons are not bound to a field as the edits are. The load handler sets
    // them from the plan and the save handler writes them back, so these two have to stay a pair.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
    ZXFormSet->OnPreview = [this](QObject* ASender) { ZXFormSetPreview(ASender); };
}

// Defined here, where the included headers give the complete types of the lists that the screen
// holds by unique_ptr.
TfrmKeikakusyo::~TfrmKeikakusyo() = default;

// Creates and places the widgets of the plan page without touching plan data. What depends on
// layout or kind, such as the hygiene tab, the second author and some captions, is built
// regardless and shown or hidden later.
void TfrmKeikakusyo::BuildPlanPage()
{
    auto* layout = new QVBoxLayout(tabKeikaku);
    pagKeikaku = new QTabWidget(tabKeikaku);
    pagKeikaku->setObjectName(QStringLiteral("pagKeikaku"));
    layout->addWidget(pagKeikaku);
    tabKihon = page(pagKeikaku, "tabKihon", QStringLiteral("基本情報／目標等"));
    tabMondai = page(pagKeikaku, "tabMondai", QStringLiteral("問題点・解決策"));
    tabEisei = page(pagKeikaku, "tabEisei", QStringLiteral("衛生材料等"));

    auto* basic = new QGridLayout(tabKihon);
    cboSyosikiKbn = edit<TZXComboBoxEditA>(tabKihon, "cboSyosikiKbn", QStringLiteral("書式区分"));
    cboSyosikiKbn->SetZXChangingSave(true);
    basic->addWidget(cboSyosikiKbn, 0, 0);
    cboSakuseiDate = edit<TZXDateEdit>(tabKihon, "cboSakuseiDate", QStringLiteral("作成年月日"));
    cboSakuseiDate->SetZXDateInputType(ditOriginal);
    cboSakuseiDate->SetZXCheckVisible(true);
    basic->addWidget(cboSakuseiDate, 0, 1);
    cbYokaigoJyoho = edit<TZXComboBoxEdit>(tabKihon, "cbYokaigoJyoho", QStringLiteral("要介護認定情報"));
    cbYokaigoJyoho->SetZXAutoChecks(acNull);
    basic->addWidget(cbYokaigoJyoho, 0, 2);
    selKeikakusakuseisya = edit<TStaffCodeEdit>(tabKihon, "selKeikakusakuseisya", QStringLiteral("①計画作成者"));
    basic->addWidget(selKeikakusakuseisya, 1, 0);
    cboSakuseisyaSikakuID = edit<TZXComboBoxEdit>(tabKihon, "cboSakuseisyaSikakuID", QStringLiteral("資格"));
    basic->addWidget(cboSakuseisyaSikakuID, 1, 1);
    selKeikakusakuseisya2 = edit<TStaffCodeEdit>(tabKihon, "selKeikakusakuseisya2", QStringLiteral("②計画作成者"));
    basic->addWidget(selKeikakusakuseisya2, 2, 0);
    cboSakuseisyaSikakuID2 = edit<TZXComboBoxEdit>(tabKihon, "cboSakuseisyaSikakuID2", QStringLiteral("資格"));
    basic->addWidget(cboSakuseisyaSikakuID2, 2, 1);
    edtOtherTantosya = edit<TZXTextEdit>(tabKihon, "edtOtherTantosya", QStringLiteral("その他担当者"));
    basic->addWidget(edtOtherTantosya, 3, 0);
    cboIryoKikan = edit<TZXComboBoxEdit>(tabKihon, "cboIryoKikan", QStringLiteral("医療機関"));
    cboIryoKikan->ZXIsUnSelect = true;
    cboIryoKikan->SetZXChangingSave(true);
    basic->addWidget(cboIryoKikan, 1, 2);
    cboSyujii = edit<TZXComboBoxEdit>(tabKihon, "cboSyujii", QStringLiteral("主治医"));
    cboSyujii->ZXIsUnSelect = true;
    cboSyujii->SetZXChangingSave(true);
    basic->addWidget(cboSyujii, 2, 2);
    btnTorikomi = new QPushButton(QStringLiteral("指示書（異動情報）から取込"), tabKihon);
    btnTorikomi->setObjectName(QStringLiteral("btnTorikomi"));
    basic->addWidget(btnTorikomi, 3, 2);

    auto* consent = new QHBoxLayout;
    consent->addWidget(new QLabel(QStringLiteral("同意有無"), tabKihon));
    rbDouiNasi = new QRadioButton(QStringLiteral("無"), tabKihon);
    rbDouiNasi->setObjectName(QStringLiteral("rbDouiNasi"));
    rbDouiAri = new QRadioButton(QStringLiteral("有"), tabKihon);
    rbDouiAri->setObjectName(QStringLiteral("rbDouiAri"));
    rgDouiUmu = new QButtonGroup(tabKihon);
    rgDouiUmu->setObjectName(QStringLiteral("rgDouiUmu"));
    // The ids 0 and 1 serve the button group alone. The plan stores "1" for no consent and "2" for
    // consent, and the handlers derive these from the checked state of rbDouiAri, not from the id.
    rgDouiUmu->addButton(rbDouiNasi, 0);
    rgDouiUmu->addButton(rbDouiAri, 1);
    consent->addWidget(rbDouiNasi);
    consent->addWidget(rbDouiAri);
    dtpDouiDate = edit<TZXDateEdit>(tabKihon, "dtpDouiDate", QStringLiteral("同意年月日"));
    dtpDouiDate->SetZXDateInputType(ditOriginal);
    consent->addWidget(dtpDouiDate);
    consent->addStretch(1);
    basic->addLayout(consent, 3, 1);

    txtRihaMokuhyo = memo(tabKihon, "txtRihaMokuhyo", QString(), "ZL_KEIKAKU_RIHAMOKUHYO");
    basic->addWidget(txtRihaMokuhyo, 4, 0, 1, 2);
    txtHoumonYoteiMemo = memo(tabKihon, "txtHoumonYoteiMemo",
                              QStringLiteral("訪問予定の職種（※当該月に理学療法士等による訪問が予定されている場合に記載）"),
                              "ZL_KEIKAKU_HOUMONYOTEI");
    basic->addWidget(txtHoumonYoteiMemo, 5, 0, 1, 2);
    txtBiko = memo(tabKihon, "txtBiko", QStringLiteral("備考"), "ZL_KEIKAKU_BIKO");
    basic->addWidget(txtBiko, 6, 0, 1, 2);

    auto* problems = new QVBoxLayout(tabMondai);
    // The evaluation fields share a panel so that layouts below 2 can hide the whole row in one
    // call.
    pnlHyoka = new QWidget(tabMondai);
    pnlHyoka->setObjectName(QStringLiteral("pnlHyoka"));
    auto* evaluation = new QHBoxLayout(pnlHyoka);
    chkHyokaUmu = edit<TZXCheckBoxEdit>(pnlHyoka, "chkHyokaUmu", QStringLiteral("評価作成"));
    chkHyokaUmu->SetZXChangingSave(true);
    evaluation->addWidget(chkHyokaUmu);
    selHyokaSakuseisyaCD = edit<TStaffCodeEdit>(pnlHyoka, "selHyokaSakuseisyaCD", QStringLiteral("評価作成者"));
    evaluation->addWidget(selHyokaSakuseisyaCD);
    dtpHyokaSakuseiDate = edit<TZXDateEdit>(pnlHyoka, "dtpHyokaSakuseiDate", QStringLiteral("評価作成年月日"));
    dtpHyokaSakuseiDate->SetZXDateInputType(ditOriginal);
    evaluation->addWidget(dtpHyokaSakuseiDate);
    problems->addWidget(pnlHyoka);
    vgtMondaiKadai = edit<TZXVertGrid>(tabMondai, "vgtMondaiKadai", QStringLiteral("具体的な課題等設定"));
    problems->addWidget(vgtMondaiKadai, 1);

    auto* hygiene = new QVBoxLayout(tabEisei);
    rgEiseiZairyoUmu = edit<TZXRadioGroupEditA>(tabEisei, "rgEiseiZairyoUmu", QStringLiteral("衛生材料等が必要な処置の有無"));
    rgEiseiZairyoUmu->SetZXChangingSave(true);
    hygiene->addWidget(rgEiseiZairyoUmu);
    txtEiseiZairyoSyotiNaiyo = memo(tabEisei, "txtEiseiZairyoSyotiNaiyo", QStringLiteral("処置の内容"), "ZL_KEIKAKU_EISEI1");
    hygiene->addWidget(txtEiseiZairyoSyotiNaiyo);
    txtEiseiZairyoSyurui = memo(tabEisei, "txtEiseiZairyoSyurui", QStringLiteral("衛生材料（種類・サイズ）等"), "ZL_KEIKAKU_EISEI2");
    hygiene->addWidget(txtEiseiZairyoSyurui);
    txtEiseiZairyoHituyoryo = memo(tabEisei, "txtEiseiZairyoHituyoryo", QStringLiteral("必要量"), "ZL_KEIKAKU_EISEI3");
    hygiene->addWidget(txtEiseiZairyoHituyoryo);
}

// Builds the widgets of the report page for every layout, both rows of visit marks included. Later
// handlers choose among them, so a control added here needs its visibility rule in
// cboSyosikiKbnZXChange or chkHokokusyoUmuZXChange if it does not suit all layouts.
void TfrmKeikakusyo::BuildReportPage()
{
    auto* layout = new QVBoxLayout(tabHokoku);
    auto* head = new QGridLayout;
    layout->addLayout(head);
    chkHokokusyoUmu = edit<TZXCheckBoxEdit>(tabHokoku, "chkHokokusyoUmu", QStringLiteral("報告書作成"));
    chkHokokusyoUmu->SetZXChangingSave(true);
    head->addWidget(chkHokokusyoUmu, 0, 0);
    cboHokokuSakuseiDate = edit<TZXDateEdit>(tabHokoku, "cboHokokuSakuseiDate", QStringLiteral("作成年月日"));
    cboHokokuSakuseiDate->SetZXDateInputType(ditOriginal);
    head->addWidget(cboHokokuSakuseiDate, 0, 1);
    selHokokuSakuseisya = edit<TStaffCodeEdit>(tabHokoku, "selHokokuSakuseisya", QStringLiteral("①作成者"));
    head->addWidget(selHokokuSakuseisya, 1, 0);
    cboHokokuSakuseisyaSikakuID = edit<TZXComboBoxEdit>(tabHokoku, "cboHokokuSakuseisyaSikakuID", QStringLiteral("資格"));
    head->addWidget(cboHokokuSakuseisyaSikakuID, 1, 1);
    selHokokuSakuseisya2 = edit<TStaffCodeEdit>(tabHokoku, "selHokokuSakuseisya2", QStringLiteral("②作成者"));
    head->addWidget(selHokokuSakuseisya2, 2, 0);
    cboHokokuSakuseisyaSikakuID2 = edit<TZXComboBoxEdit>(tabHokoku, "cboHokokuSakuseisyaSikakuID2", QStringLiteral("資格"));
    head->addWidget(cboHokokuSakuseisyaSikakuID2, 2, 1);
    edtHokokuOtherTantosya = edit<TZXTextEdit>(tabHokoku, "edtHokokuOtherTantosya", QStringLiteral("その他担当者"));
    head->addWidget(edtHokokuOtherTantosya, 3, 0);
    // Created without a text: the wording says what gets copied, and that depends on kind and
    // layout.
    btnCopyHokoku = new QPushButton(tabHokoku);
    btnCopyHokoku->setObjectName(QStringLiteral("btnCopyHokoku"));
    head->addWidget(btnCopyHokoku, 3, 1);

    pagHokoku = new QTabWidget(tabHokoku);
    pagHokoku->setObjectName(QStringLiteral("pagHokoku"));
    layout->addWidget(pagHokoku, 1);
    tabHoumonDate = page(pagHokoku, "tabHoumonDate", QStringLiteral("訪問日"));
    tabHokokuNaiyo1 = page(pagHokoku, "tabHokokuNaiyo1", QStringLiteral("報告内容①"));
    tabHokokuNaiyo2 = page(pagHokoku, "tabHokokuNaiyo2", QStringLiteral("報告内容②"));
    tabEiseiH = page(pagHokoku, "tabEiseiH", QStringLiteral("衛生材料等"));
    tabJyohoTeikyo = page(pagHokoku, "tabJyohoTeikyo", QStringLiteral("情報提供"));
    tabGaf = page(pagHokoku, "tabGaf", QStringLiteral("ＧＡＦ判定"));

    auto* days = new QVBoxLayout(tabHoumonDate);
    // The row for layouts below 3, where a day carries a single kind.
    pnlMarkOld = markRow(tabHoumonDate, "pnlMarkOld",
                         {{&spbOldHoumon, "spbOldHoumon", QStringLiteral("○：訪問日"), "1"},
                          {&spbOldTokubetu, "spbOldTokubetu", QStringLiteral("△：特別訪問"), "2"},
                          {&spbOldKinkyu, "spbOldKinkyu", QStringLiteral("×：緊急時"), "3"},
                          {&spbOld2Kai, "spbOld2Kai", QStringLiteral("◎：2回以上"), "4"},
                          {&spbOldChojikan, "spbOldChojikan", QStringLiteral("□：長時間"), "5"},
                          {&spbOld30Fun, "spbOld30Fun", QStringLiteral("◎：30分未満"), "6"},
                          {&spbOldClear, "spbOldClear", QStringLiteral("クリア"), "9"}});
    days->addWidget(pnlMarkOld);
    // The row for layouts from 3 on, where a day can carry several kinds. Two codes appear twice:
    // spbRigaku8 and spb30Fun8 are extra buttons that layout 8 shows in place of or beside the
    // earlier ones. When it does so for psychiatric care, the under-30-minutes mark moves behind
    // the therapist mark.
    pnlMarkNew = markRow(tabHoumonDate, "pnlMarkNew",
                         {{&spbHoumon, "spbHoumon", QStringLiteral("○：訪問日"), "1"},
                          {&spbTokubetu, "spbTokubetu", QStringLiteral("△：特別訪問"), "2"},
                          {&spbKinkyu, "spbKinkyu", QStringLiteral("×：緊急時"), "3"},
                          {&spb2Kai, "spb2Kai", QStringLiteral("◎：2回以上"), "4"},
                          {&spbChojikan, "spbChojikan", QStringLiteral("□：長時間"), "5"},
                          {&spb30Fun, "spb30Fun", QStringLiteral("レ：30分未満"), "6"},
                          {&spbRigaku, "spbRigaku", QStringLiteral("◇：理学療法士等"), "7"},
                          {&spbRigaku8, "spbRigaku8", QStringLiteral("◇：理学療法士等"), "7"},
                          {&spb30Fun8, "spb30Fun8", QStringLiteral("レ：30分未満"), "6"},
                          {&spbClear, "spbClear", QStringLiteral("クリア"), "9"}});
    days->addWidget(pnlMarkNew);
    btnJissekiTorikomi = new QPushButton(QStringLiteral("実績取込"), tabHoumonDate);
    btnJissekiTorikomi->setObjectName(QStringLiteral("btnJissekiTorikomi"));
    btnHoumonDayClear = new QPushButton(QStringLiteral("すべてクリア"), tabHoumonDate);
    btnHoumonDayClear->setObjectName(QStringLiteral("btnHoumonDayClear"));
    auto* dayButtons = new QHBoxLayout;
    dayButtons->addWidget(btnJissekiTorikomi);
    dayButtons->addWidget(btnHoumonDayClear);
    dayButtons->addStretch(1);
    days->addLayout(dayButtons);
    auto* months = new QGridLayout;
    lblHoumonDate1 = new QLabel(tabHoumonDate);
    lblHoumonDate1->setObjectName(QStringLiteral("lblHoumonDate1"));
    lblHoumonDate2 = new QLabel(tabHoumonDate);
    lblHoumonDate2->setObjectName(QStringLiteral("lblHoumonDate2"));
    calHoumonDate1 = new TZXCalender(tabHoumonDate);
    calHoumonDate1->setObjectName(QStringLiteral("calHoumonDate1"));
    calHoumonDate2 = new TZXCalender(tabHoumonDate);
    calHoumonDate2->setObjectName(QStringLiteral("calHoumonDate2"));
    months->addWidget(lblHoumonDate1, 0, 0);
    months->addWidget(lblHoumonDate2, 0, 1);
    months->addWidget(calHoumonDate1, 1, 0);
    months->addWidget(calHoumonDate2, 1, 1);
    for (TZXCalender* calender : {calHoumonDate1, calHoumonDate2}) {
        calender->SetZXCalenderButtons({});
        // Small cells: the day, its short texts and its marks, no footer.
        calender->ZXCellSizeSet().Height = 64;
        calender->ZXCellSizeSet().Width = 60;
        calender->ZXCellSizeSet().HeaderHeight = 20;
        calender->ZXCellSizeSet().FooterHeight = 0;
        calender->OnZXDaySet = [this](TZXStringDataGrid&, rtl::TDateTime, int, TZXWeekDay, int, int, TZXTimeData* ADay,
                                      QString& AHeaderText, QString&, QString& ADetailText, QString&,
                                      QString& AHintText) {
            calHoumonDate1ZXDaySet(ADay, AHeaderText, ADetailText, AHintText);
        };
        // The calendar is captured as well, because both share the handler and the clicked cell
        // has to be read from the right month.
        calender->OnZXGridDblClick = [this, calender](TZXStringDataGrid&, bool& ACancel) {
            calHoumonDate1ZXGridDblClick(*calender, ACancel);
        };
        calender->OnZXBtnClickBefore = [this](TZXButton&, TZXCalenderButton AButton, TZXTimeData* AObject,
                                              TZXShowParam& AParam, bool& ACancel) {
            calHoumonDate1ZXBtnClickBefore(AButton, AObject, AParam, ACancel);
        };
    }
    days->addLayout(months, 1);
    // The search is recursive and runs after both rows exist, so the old and the new marks are
    // connected alike. A mark button created later would not be.
    for (TZXSpeedButton* button : tabHoumonDate->findChildren<TZXSpeedButton*>())
        connect(button, &QToolButton::clicked, this, [this, button] { SelectMark(button); });

    auto* first = new QVBoxLayout(tabHokokuNaiyo1);
    txtKeika = memo(tabHokokuNaiyo1, "txtKeika", QStringLiteral("病状の経過"), "ZL_HOKOKU_SYOJYO");
    first->addWidget(txtKeika);
    txtKangoNaiyo = memo(tabHokokuNaiyo1, "txtKangoNaiyo", QString(), "ZL_HOKOKU_KANGONAIYO");
    first->addWidget(txtKangoNaiyo);
    btnJissiNaiyoFromKiroku2 =
        new QPushButton(QStringLiteral("記録書Ⅱの実施した看護・リハビリテーションの内容を取込む"), tabHokokuNaiyo1);
    btnJissiNaiyoFromKiroku2->setObjectName(QStringLiteral("btnJissiNaiyoFromKiroku2"));
    first->addWidget(btnJissiNaiyoFromKiroku2, 0, Qt::AlignRight);
    auto* second = new QVBoxLayout(tabHokokuNaiyo2);
    txtKateiJyokyo = memo(tabHokokuNaiyo2, "txtKateiJyokyo", QString(), "ZL_HOKOKU_KATEI");
    second->addWidget(txtKateiJyokyo);
    txtTokki = memo(tabHokokuNaiyo2, "txtTokki", QStringLiteral("特記すべき事項"), "ZL_HOKOKU_TOKKI");
    second->addWidget(txtTokki);

    auto* hygiene = new QVBoxLayout(tabEiseiH);
    rgEiseiZairyoUmuH = edit<TZXRadioGroupEditA>(tabEiseiH, "rgEiseiZairyoUmuH", QStringLiteral("衛生材料等が必要な処置の有無"));
    rgEiseiZairyoUmuH->SetZXChangingSave(true);
    hygiene->addWidget(rgEiseiZairyoUmuH);
    // Usage and change are two containers, so rgEiseiZairyoUmuHZXChange can hide their labels
    // together with their edits.
    grpEiseiZairyoSiyo = new QWidget(tabEiseiH);
    grpEiseiZairyoSiyo->setObjectName(QStringLiteral("grpEiseiZairyoSiyo"));
    auto* use = new QVBoxLayout(grpEiseiZairyoSiyo);
    use->addWidget(new QLabel(QStringLiteral("衛生材料等の使用量及び使用状況"), grpEiseiZairyoSiyo));
    edtEiseiZairyoName = edit<TZXTextEdit>(grpEiseiZairyoSiyo, "edtEiseiZairyoName", QStringLiteral("衛生材料等の名称"));
    edtEiseiZairyoHindo = edit<TZXTextEdit>(grpEiseiZairyoSiyo, "edtEiseiZairyoHindo", QStringLiteral("使用及び交換頻度"));
    edtEiseiZairyoSiyoryo = edit<TZXTextEdit>(grpEiseiZairyoSiyo, "edtEiseiZairyoSiyoryo", QStringLiteral("使用量"));
    use->addWidget(edtEiseiZairyoName);
    use->addWidget(edtEiseiZairyoHindo);
    use->addWidget(edtEiseiZairyoSiyoryo);
    hygiene->addWidget(grpEiseiZairyoSiyo);
    grpEiseiZairyoHenko = new QWidget(tabEiseiH);
    grpEiseiZairyoHenko->setObjectName(QStringLiteral("grpEiseiZairyoHenko"));
    auto* change = new QVBoxLayout(grpEiseiZairyoHenko);
    change->addWidget(new QLabel(QStringLiteral("衛生材料等の種類・量の変更"), grpEiseiZairyoHenko));
    // No caption of its own, since the label above already names the group.
    rgEiseiZairyoHenkoUmu = edit<TZXRadioGroupEditA>(grpEiseiZairyoHenko, "rgEiseiZairyoHenkoUmu", QString());
    edtEiseiZairyoHenkoNaiyo = edit<TZXTextEdit>(grpEiseiZairyoHenko, "edtEiseiZairyoHenkoNaiyo", QStringLiteral("変更内容"));
    change->addWidget(rgEiseiZairyoHenkoUmu);
    change->addWidget(edtEiseiZairyoHenkoNaiyo);
    hygiene->addWidget(grpEiseiZairyoHenko);
    hygiene->addStretch(1);

    auto* informed = new QVBoxLayout(tabJyohoTeikyo);
    edtJyohoTeikyoSaki = edit<TZXTextEdit>(tabJyohoTeikyo, "edtJyohoTeikyoSaki", QStringLiteral("情報提供先"));
    dtpJyohoTeikyoDate = edit<TZXDateEdit>(tabJyohoTeikyo, "dtpJyohoTeikyoDate", QStringLiteral("情報提供日"));
    dtpJyohoTeikyoDate->SetZXDateInputType(ditOriginal);
    informed->addWidget(edtJyohoTeikyoSaki);
    informed->addWidget(dtpJyohoTeikyoDate);
    informed->addStretch(1);
    auto* gaf = new QVBoxLayout(tabGaf);
    dtpGafHanteiAtai = edit<TZXNumberEdit>(tabGaf, "dtpGafHanteiAtai", QStringLiteral("判定値"));
    dtpGafHanteiDate = edit<TZXDateEdit>(tabGaf, "dtpGafHanteiDate", QStringLiteral("判定日"));
    dtpGafHanteiDate->SetZXDateInputType(ditOriginal);
    gaf->addWidget(dtpGafHanteiAtai);
    gaf->addWidget(new QLabel(QStringLiteral("点"), tabGaf));
    gaf->addWidget(dtpGafHanteiDate);
    gaf->addStretch(1);
}

// Replaces the base form's preview button with a bar of its own. The consent choice is inserted by
// the callback while the bar is being filled; the finished buttons come back in the returned
// structure, and the constructor connects them after this call, apart from the close button.
void TfrmKeikakusyo::BuildBottomBar()
{
    btnPreview->hide();
    const nursingplans::TDocumentBar bar = nursingplans::fillDocumentBar(shpFixed3, [this](QHBoxLayout& ARow) {
        cboDouiDisp = new TZXComboBoxEditA(shpFixed3);
        cboDouiDisp->setObjectName(QStringLiteral("cboDouiDisp"));
        // PrintMode recognises the choice by its displayed text, so a change of wording here has
        // to be made there too.
        cboDouiDisp->AddItem(QStringLiteral("1"), QStringLiteral("同意欄を表示しない"));
        cboDouiDisp->AddItem(QStringLiteral("2"), QStringLiteral("同意欄を表示する"));
        ARow.addWidget(cboDouiDisp);
    });
    spbEdit = bar.Kiroku2;
    btnPrint = bar.Print;
    btnPreview2 = bar.Preview;
    btnSave2 = bar.Save;
    connect(bar.Close, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

// Null when there is no target or it is of another class, hence the check at the start of the
// handlers.
TZLKangoKeikakusyo* TfrmKeikakusyo::Plan() const
{
    return zx::zx_cast<TZLKangoKeikakusyo>(ZXTarget);
}

// The report belongs to the plan, so it is reached through the plan and is not looked up
// separately.
TZLKangoHokokusyo* TfrmKeikakusyo::Report() const
{
    return Plan() != nullptr ? Plan()->ZLKangoHokokusyo : nullptr;
}

// Without a plan this is 0, which sends callers down the branches for the oldest layouts.
int TfrmKeikakusyo::LayoutNo() const
{
    return Plan() != nullptr ? Plan()->YosikiNo() : 0;
}

// Tells whether the layout has a second author and qualifications. Form kind 1 has them from
// layout 5, the others from layout 7: at layout 5 kind "1" gives true and kind "2" false, while at
// layout 7 both give true. An empty kind is treated like kind 2 or 3.
bool TfrmKeikakusyo::SecondAuthors() const
{
    const QString kind = Plan() != nullptr ? Plan()->SyosikiKbn->Text() : QString();
    const int n = LayoutNo();
    return n >= 3 && ((isKind(kind, "1") && n >= 5) || n >= 7);
}

// Prepares the plan first and binds the edits afterwards, because the layout number and the
// opening page depend on what the copy or the load below leaves in the plan. The handlers run by
// hand at the end rely on the bindings being complete.
void TfrmKeikakusyo::ZXFormSetInitialize()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    TZLKangoHokokusyo& report = *plan->ZLKangoHokokusyo;
    const quint8 mode = ZXShowParam != nullptr ? ZXShowParam->ShowMode : 0;
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    const bool systemKind = context != nullptr && context->inSystemKind != 0;

    // Done before any edit is bound, so that everything below reads the plan as the copy leaves
    // it.
    if (mode == 3)
        nursingplans::takeCopy(*this, *plan);

    // A caller opening the screen by key through the form-class entry hands only the key:
    // the stored plan decides the layout, and the number chooses the page.
    const int program = ZXShowParam != nullptr ? ZXShowParam->ParamValue : 0;
    if (program == 1 || program == 2) {
        plan->LoadFromDB();
        // The number joins the list in which callers otherwise pass the document mode, so one
        // comparison serves both. With an empty list a ParamValue of 2 becomes "2" and opens the
        // report page; a list that already has entries keeps its first one as the deciding mode.
        ZXShowParam->ParamStrings.append(QString::number(program));
    }

    const QString first = ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty()
                              ? ZXShowParam->ParamStrings.front()
                              : QString();
    // "2" is the report and "3" the evaluation, which sits on the problems tab of the plan page.
    // Any other text, also none, opens the plan page on its current tab.
    if (first == QLatin1String("2")) {
        pctrlKeikaku->setCurrentWidget(tabHokoku);
    } else {
        pctrlKeikaku->setCurrentWidget(tabKeikaku);
        if (first == QLatin1String("3"))
            pagKeikaku->setCurrentWidget(tabMondai);
    }

    lblTaisyoNengetu->setText(QStringLiteral("対象年月：") + plan->ZXOpenKey()->ZXMonthDate()->WarekiMonthString());
    for (const TKindBadge& kind : kKinds)
        cboSyosikiKbn->AddItem(QString::fromLatin1(kind.code), QString::fromUtf8(kind.item));
    cboSyosikiKbn->SetCodeValue(plan->SyosikiKbn);
    // A new plan starts as kind "1". Where a system kind is set the kind is looked up, and a
    // failed lookup puts "1" back whatever the call left in the variable.
    if (mode == 1) {
        QString kind = QStringLiteral("1");
        if (systemKind && !fGetSyosikiKbn(*plan, kind))
            kind = QStringLiteral("1");
        plan->SyosikiKbn->SetText(kind);
    }

    cboSakuseiDate->SetZXObject(plan->SakuseiDate);
    selKeikakusakuseisya->SetZXObject(plan->SakuseisyaCD);
    // One load of the qualification list serves the four qualification boxes of plan and report.
    FSikaku = std::make_unique<TZBSikakuListView>();
    FSikaku->LoadFromDB();
    cboSakuseisyaSikakuID->ZXAssign(FSikaku->SikakuList, plan->SakuseisyaSikakuID);
    selKeikakusakuseisya2->SetZXObject(plan->SakuseisyaCD2);
    cboSakuseisyaSikakuID2->ZXAssign(FSikaku->SikakuList, plan->SakuseisyaSikakuID2);
    edtOtherTantosya->SetZXObject(plan->OtherTantosya);

    // Loaded before the care level choices are assigned, since their text callback reads this
    // table. Just the codes in use are taken, as in the printed document.
    FCodes = std::make_unique<TZBKakusyuCodeM>();
    FCodes->OpenKeyAssign(plan->ZXOpenKey());
    FCodes->CRiyoOnly->SetValue(true);
    FCodes->LoadFromDB();
    FRiyosya = assignCareLevelChoices(*cbYokaigoJyoho, plan->ZXOpenKey(), plan->NinteiNo);

    const int n = LayoutNo();
    txtRihaMokuhyo->SetZXObject(plan->RihaMokuhyo);
    // The title form and the record form are a matching pair, so they have to be switched
    // together. Both pairs edit the same list of the plan.
    if (n >= 2) {
        vgtMondaiKadai->SetTitleForm([] { return std::make_unique<TfrmMondaiKadaiFixedH24>(); }, nullptr);
        vgtMondaiKadai->SetRecordForm([] { return std::make_unique<TfrmMondaiKadaiEntryH24>(); }, plan->MondaitenList);
    } else {
        vgtMondaiKadai->SetTitleForm([] { return std::make_unique<TfrmMondaiKadaiFixed>(); }, nullptr);
        vgtMondaiKadai->SetRecordForm([] { return std::make_unique<TfrmMondaiKadaiEntry>(); }, plan->MondaitenList);
    }
    vgtMondaiKadai->SetZXFixedCols(1);
    txtBiko->SetZXObject(plan->Biko);
    txtHoumonYoteiMemo->SetZXObject(plan->HoumonYoteiMemo);
    txtHoumonYoteiMemo->SetZXVisible(n >= 8);

    dtpDouiDate->SetZXObject(plan->DouiDate);
    // The member has to be filled before the box is assigned; the physician binding set up in the
    // constructor reads the same list through its callback.
    FIryouKikan = std::make_unique<TZBIryouKikanListView>();
    FIryouKikan->OpenKeyAssign(plan->ZXOpenKey());
    FIryouKikan->LoadFromDB();
    cboIryoKikan->ZXAssign(FIryouKikan->IryouKikanList, plan->IryouKikanCD);
    // Bound to no field: the choice steers the printing and is not stored with the plan.
    cboDouiDisp->SetCodeValue(nullptr);

    chkHyokaUmu->SetZXObject(plan->HyokaUmu);
    selHyokaSakuseisyaCD->SetZXObject(plan->HyokaSakuseisyaCD);
    dtpHyokaSakuseiDate->SetZXObject(plan->HyokaSakuseiDate);
    pnlHyoka->setVisible(n >= 2);
    lblYosikiKbn->setText(fYosikiKbnLabel(plan->YosikiKbn->Text()));

    for (TZXRadioGroupEditA* group : {rgEiseiZairyoUmu, rgEiseiZairyoUmuH, rgEiseiZairyoHenkoUmu}) {
        // The code for 有 is "2" and comes first in the group. The handlers that show the hygiene
        // fields test for this "2", so an unset value hides them as "1" does.
        group->AddItem(QStringLiteral("2"), QStringLiteral("有"));
        group->AddItem(QStringLiteral("1"), QStringLiteral("無"));
    }
    rgEiseiZairyoUmu->SetCodeValue(plan->EiseiZairyoUmu);
    txtEiseiZairyoSyotiNaiyo->SetZXObject(plan->EiseiZairyoSyotiNaiyo);
    txtEiseiZairyoSyurui->SetZXObject(plan->EiseiZairyoSyurui);
    txtEiseiZairyoHituyoryo->SetZXObject(plan->EiseiZairyoHituyoryo);
    setTabVisible(pagKeikaku, tabEisei, n >= 3);
    setTabVisible(pagHokoku, tabEiseiH, n >= 3);

    chkHokokusyoUmu->SetZXObject(report.HokokusyoUmu);
    cboHokokuSakuseiDate->SetZXObject(report.SakuseiDate);
    selHokokuSakuseisya->SetZXObject(report.SakuseisyaCD);
    cboHokokuSakuseisyaSikakuID->ZXAssign(FSikaku->SikakuList, report.SakuseisyaSikakuID);
    selHokokuSakuseisya2->SetZXObject(report.SakuseisyaCD2);
    cboHokokuSakuseisyaSikakuID2->ZXAssign(FSikaku->SikakuList, report.SakuseisyaSikakuID2);
    edtHokokuOtherTantosya->SetZXObject(report.OtherTantosya);
    txtKeika->SetZXObject(report.ByojyoKeika);
    txtKangoNaiyo->SetZXObject(report.KangoRihaNaiyo);
    txtKateiJyokyo->SetZXObject(report.KateiKaigoJyokyo);
    txtTokki->SetZXObject(report.TokkiJiko);
    rgEiseiZairyoUmuH->SetCodeValue(report.EiseiZairyoUmu);
    edtEiseiZairyoName->SetZXObject(report.EiseiZairyoName);
    edtEiseiZairyoHindo->SetZXObject(report.EiseiZairyoHindo);
    edtEiseiZairyoSiyoryo->SetZXObject(report.EiseiZairyoSiyoryo);
    rgEiseiZairyoHenkoUmu->SetCodeValue(report.EiseiZairyoHenkoUmu);
    edtEiseiZairyoHenkoNaiyo->SetZXObject(report.EiseiZairyoHenkoNaiyo);
    edtJyohoTeikyoSaki->SetZXObject(report.JyohoTeikyoSaki);
    dtpJyohoTeikyoDate->SetZXObject(report.JyohoTeikyoDate);
    dtpGafHanteiAtai->SetZXObject(report.GafHanteiAtai);
    dtpGafHanteiDate->SetZXObject(report.GafHanteiDate);
    TZXDate& month = *plan->ZXOpenKey()->ZXMonthDate();
    // The report's calendars cover the month before the plan's and the plan's own month: an April
    // plan shows March and April. With no month in the key the earlier date is left as it is.
    if (!month.IsNull())
        plan->CPrevMonthDate->SetDate(rtl::incMonth(month.Date(), -1));
    lblHoumonDate1->setText(plan->CPrevMonthDate->WarekiMonthString());
    lblHoumonDate2->setText(month.WarekiMonthString());
    // The calendars' own add and edit commands edit a visit day in the visit-day dialog.
    const TZXEditFormClass houmonDateSet = [] {
        return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmHoumonDateSet>());
    };
    // Both calendars work on the same visit list and differ just in the month they show. A change
    // of the list therefore needs both reloaded.
    calHoumonDate1->ZXAssign(plan->CPrevMonthDate, report.HoumonDateList, houmonDateSet);
    calHoumonDate2->ZXAssign(&month, report.HoumonDateList, houmonDateSet);

    if (mode == 1 || mode == 3) {
        // The outcome of this call and the next is not examined, so the screen opens also when no
        // certification or physician is found.
        pSetKeikakuNinteiNo(*plan);
        // A new or copied plan takes the month's physician at once, without a question.
        fImportSyujii(*plan->ZXOpenKey(), *plan->IryouKikanCD, *plan->SinryoKamokuCD, *plan->SyujiiCD);
    }

    // The instruction documents and the records II are kept only where the system kind
    // is set.
    btnTorikomi->setVisible(systemKind);
    btnJissiNaiyoFromKiroku2->setVisible(systemKind);
    spbEdit->setVisible(systemKind);

    // Run by hand so that captions, tabs and marks suit the plan even if binding the edits raised
    // no change event.
    cboSyosikiKbnZXChange();
    // The null sender says that no user ticked the box, which keeps the plan's authors from being
    // copied over those of the report.
    chkHokokusyoUmuZXChange(nullptr);
    pctrlKeikakuChange();
}

// Brings everything that is not a plain bound field into line after the values have been loaded:
// the consent buttons, the physician list and the visibility rules. The change handlers are reused
// for this, so they have to stay harmless when run on a plan that has just been opened.
void TfrmKeikakusyo::ZXFormSetLoadClassAfter()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    // Anything but "2" counts as no consent, so an empty field selects 無 and hides the date.
    const bool given = plan->DouiUmu->Text() == QLatin1String("2");
    (given ? rbDouiAri : rbDouiNasi)->setChecked(true);
    dtpDouiDate->SetZXVisible(given);
    // The stored physician is shown from the stored institution's list, chosen as stored.
    cboIryoKikan->ReloadItems();
    // The institution box is reloaded before this because the physicians offered are those of the
    // chosen institution.
    showPhysicians(*cboIryoKikan, *cboSyujii, PhysicianCodes());
    chkHyokaUmuZXChange();
    rgEiseiZairyoUmuZXChange();
    cboSyosikiKbnZXChange();
    // Follows the kind handler because both set the second report author and the GAF tab; this one
    // also settles them when no report is made.
    chkHokokusyoUmuZXChange(nullptr);
    cboHokokuSakuseiDateZXChange();
    // A new or copied plan takes the qualifications its authors' staff records give where
    // it has none; a stored plan opens as it was stored.
    const quint8 mode = ZXShowParam != nullptr ? ZXShowParam->ShowMode : 0;
    if (mode != 1 && mode != 3)
        return;
    TZLKangoHokokusyo& report = *plan->ZLKangoHokokusyo;
    // The final true keeps a qualification that is already filled in, for example one that came
    // with a copied plan.
    SakuseisyaZXChange(*plan->SakuseisyaCD, *plan->SakuseisyaSikakuID, *cboSakuseisyaSikakuID, true);
    SakuseisyaZXChange(*plan->SakuseisyaCD2, *plan->SakuseisyaSikakuID2, *cboSakuseisyaSikakuID2, true);
    SakuseisyaZXChange(*report.SakuseisyaCD, *report.SakuseisyaSikakuID, *cboHokokuSakuseisyaSikakuID, true);
    SakuseisyaZXChange(*report.SakuseisyaCD2, *report.SakuseisyaSikakuID2, *cboHokokuSakuseisyaSikakuID2, true);
}

// Looks up the author's staff record and puts its qualification into the plan or report. It serves
// two occasions: after loading it fills gaps, and while an author is typed it replaces what was
// there.
void TfrmKeikakusyo::SakuseisyaZXChange(const TZXSyokuinID& AAuthor, TZXNumber& AQualification, TZXComboBoxEdit& AEdit,
                                        bool AAfterLoad)
{
    // With no author, or number 0, the present qualification stays untouched.
    if (AAuthor.IsNull() || AAuthor.Number() == 0)
        return;
    if (AAfterLoad && !AQualification.IsNull())
        return;
    // The record is loaded into a separate object so that the author field of the plan is not
    // altered. An unknown staff number, as can occur halfway through typing, ends here and leaves
    // the qualification as it is.
    TZXSyokuinID staff;
    staff.SetSyokuinID(AAuthor.SyokuinID());
    if (!staff.LoadFromDB())
        return;
    bool known = false;
    // The record holds the qualification as text. "3" becomes the number 3; an empty or
    // non-numeric text clears the field, so the previous author's qualification is not kept for
    // someone else.
    const int qualification = staff.SikakuID().toInt(&known);
    if (known)
        AQualification.SetNumber(qualification);
    else
        AQualification.Clear();
    // The number was written to the data object, so the box has to be told to read it again.
    AEdit.ZXLoadFromClass();
}

void TfrmKeikakusyo::lblHoumonDayClearClick()
{
    TZLKangoHokokusyo* report = Report();
    if (report == nullptr)
        return;
    if (!ZXR().MQuestion(QStringLiteral("現在設定されている訪問日をクリアします。よろしいですか？")))
        return;
    // The list covers both calendars, so the earlier month is emptied as well. The change stays in
    // memory until the screen is saved.
    report->HoumonDateList->Clear();
    ReloadCalendars();
    SetZXChanged(true);
}

void TfrmKeikakusyo::cboHokokuSakuseiDateZXChange()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr || plan->ZXOpenKey()->ZXMonthDate()->IsNull())
        return;
    // Replaces the period, including one chosen in the import dialog before. The creation date is
    // handed over as an object, so the called function also sees whether it is null.
    pSetIkkatuJissekiRange(*plan->CJissekiDateRange, plan->ZXOpenKey()->ZXMonthDate()->Date(),
                           plan->ZLKangoHokokusyo->SakuseiDate);
}

void TfrmKeikakusyo::btnJissekiTorikomiClick()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    // The dialog edits a plan of its own: closing it leaves the source and period as they were.
    TZLKangoKeikakusyo choice;
    // The dialog gets the layout along with the two values it edits. The plan takes over the
    // source and the period after OK alone, and the layout is not copied back.
    choice.YosikiKbn->Assign(plan->YosikiKbn);
    choice.CJissekiGetKbn->Assign(plan->CJissekiGetKbn);
    choice.CJissekiDateRange->Assign(plan->CJissekiDateRange);
    TZXShowParam param;
    param.ShowMode = smExisting;
    if (zxrecords::ShowEditForm([] { return std::unique_ptr<TfrmZXBase>(std::make_unique<TfrmJissekiGetParam>()); },
                                &choice, param) != ui::mrOk)
        return;
    plan->CJissekiGetKbn->Assign(choice.CJissekiGetKbn);
    plan->CJissekiDateRange->Assign(choice.CJissekiDateRange);
    const TZXDateRange& period = *plan->CJissekiDateRange;
    // A period with an open end imports nothing, though the choice just confirmed stays in the
    // plan for the next time the dialog opens.
    if (period.FrDate()->IsNull() || period.ToDate()->IsNull())
        return;
    // The records II bring a GAF judgement of their own; without one the score and date
    // being typed stay.
    dtpGafHanteiAtai->ZXSaveToClass();
    dtpGafHanteiDate->ZXSaveToClass();
    nursingplans::ActualsImport(ZXModuleRuntime().FuncParam())
        .Report(*plan->ZLKangoHokokusyo, plan->CJissekiGetKbn->Text(), period.FrDate()->Date(), period.ToDate()->Date());
    ReloadCalendars();
    // The two GAF edits are the ones saved just before the import, so reloading them shows either
    // the imported judgement or the typed values again.
    dtpGafHanteiAtai->ZXLoadFromClass();
    dtpGafHanteiDate->ZXLoadFromClass();
    SetZXChanged(true);
}

void TfrmKeikakusyo::btnJissiNaiyoFromKiroku2Click()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr || plan->ZXOpenKey()->ZXMonthDate()->IsNull())
        return;
    // The range is the plan's whole month: a key in February 2024 gives the 1st to the 29th. The
    // earlier month of the calendars is not included.
    const rtl::TDateTime first = rtl::firstDayOfMonth(plan->ZXOpenKey()->ZXMonthDate()->Date());
    // The contents come after what is being typed, not in place of it.
    nursingplans::keepTyped(*txtKangoNaiyo);
    // If this returns false the box is not reloaded and the screen is not marked as changed.
    if (!nursingplans::pJissiNaiyoTorikomiKiroku2(*plan->ZLKangoHokokusyo, first, rtl::lastDayOfMonth(first)))
        return;
    txtKangoNaiyo->ZXLoadFromClass();
    SetZXChanged(true);
}

// Takes the physician from the instruction documents for the plan's month. The button passes true,
// so the user has to confirm before the present choice is replaced.
void TfrmKeikakusyo::btnTorikomiClick(bool AAsk)
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    if (AAsk && !ZXR().MWarningQuestion(fSijisyoTorikomiQuestion(QStringLiteral("主治医"))))
        return;
    if (!fImportSyujii(*plan->ZXOpenKey(), *plan->IryouKikanCD, *plan->SinryoKamokuCD, *plan->SyujiiCD))
        return;
    cboIryoKikan->ZXLoadFromClass();
    // The import may have changed the institution, so the list of physicians is built again
    // instead of just reloading the selected one.
    showPhysicians(*cboIryoKikan, *cboSyujii, PhysicianCodes());
    SetZXChanged(true);
}

// Opens the record screen of another module for this plan. The order matters: the program is found
// and its key filled in, the module list and module are loaded, the parameters are added, the form
// is shown, and the module is unloaded last.
void TfrmKeikakusyo::spbEditClick()
{
    TZLKangoKeikakusyo* plan = Plan();
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    TFuncParam* const context = runtime.FuncParam();
    if (plan == nullptr || context == nullptr)
        return;
    // Filled by the search below and then passed to the form as the record to open.
    TZXOpenKey key;
    const TZXProgram* program = fFindKiroku2Program(context, *plan, key);
    if (program == nullptr)
        return;
    TZXModule& loader = runtime.Module();
    loader.LoadModuleList();
    if (!loader.LoadModule(program->ModuleFileName()->Text()))
        return;
    // The module may have no parameter object; the form is then shown without the mode being set.
    if (TZXShowParam* param = loader.GetShowParam())
        param->ShowMode = smExisting;
    for (const QString& text : fKiroku2JumpStrings(*plan, context->LoginUserID()))
        loader.AddParamString(text);
    // The record screen reads its call option from the program's parameter number.
    loader.ShowForm(program->FormID()->Number(), program->ParamNO()->Number(), &key);
    loader.UnloadModule();
}

void TfrmKeikakusyo::btnCopyPrevHokokusyoClick()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    // The same condition words the button in cboSyosikiKbnZXChange, so the question and the button
    // describe the same extent. Kind 1, and any kind below layout 3, has the texts alone.
    const bool textsOnly = isKind(plan->SyosikiKbn->Text(), "1") || LayoutNo() < 3;
    if (!ZXR().MWarningQuestion(textsOnly ? QStringLiteral("前回の報告内容①、②を複写しますがよろしいですか？")
                                          : QStringLiteral("前回の報告内容①、②、衛生材料等を複写しますがよろしいですか？")))
        return;
    const std::initializer_list<TZXCustomEdit*> copied{
        txtKeika, txtKangoNaiyo, txtKateiJyokyo, txtTokki, rgEiseiZairyoUmuH, edtEiseiZairyoName,
        edtEiseiZairyoHindo, edtEiseiZairyoSiyoryo, rgEiseiZairyoHenkoUmu, edtEiseiZairyoHenkoNaiyo};
    // What was typed stays where the previous report has nothing.
    for (TZXCustomEdit* edit : copied)
        edit->ZXSaveToClass();
    // A failed search and a missing previous report both end without reloading the edits or
    // marking a change; the flag tells the second case from the first.
    bool found = false;
    if (!pCopyPrevHokokusyo(*plan, found) || !found)
        return;
    for (TZXCustomEdit* edit : copied)
        edit->ZXLoadFromClass();
    // The copied value may say whether hygiene materials are used, so the groups that depend on it
    // are shown or hidden anew.
    rgEiseiZairyoUmuHZXChange();
    SetZXChanged(true);
}

void TfrmKeikakusyo::ZXFormSetSaveClassAfter()
{
    // Writes the radio buttons back, as no field is bound to them. If neither is checked the plan
    // gets "1", no consent.
    if (TZLKangoKeikakusyo* plan = Plan())
        plan->DouiUmu->SetText(rbDouiAri->isChecked() ? QStringLiteral("2") : QStringLiteral("1"));
}

void TfrmKeikakusyo::rgDouiUmuClick()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    const bool given = rbDouiAri->isChecked();
    plan->DouiUmu->SetText(given ? QStringLiteral("2") : QStringLiteral("1"));
    // Taking the consent back also drops its date from the plan. The edit is reloaded too, so that
    // the hidden box does not go on holding the old date.
    if (!given) {
        plan->DouiDate->SetIsNull(true);
        dtpDouiDate->ZXLoadFromClass();
    }
    dtpDouiDate->SetZXVisible(given);
    SetZXChanged(true);
}

void TfrmKeikakusyo::cbYokaigoJyohoZXLabelClick()
{
    TZLKangoKeikakusyo* plan = Plan();
    // The order is deliberate: the user is asked first, and the certification number is set just
    // when the answer is yes. A refusal or an unsuccessful search leaves the field and the changed
    // state as they were.
    if (plan == nullptr || !nursingplans::askMonthCertification(*plan->ZXOpenKey()) || !pSetKeikakuNinteiNo(*plan))
        return;
    cbYokaigoJyoho->ZXLoadFromClass();
    SetZXChanged(true);
}

void TfrmKeikakusyo::chkHyokaUmuZXChange()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    const bool on = plan->HyokaUmu->Value();
    selHyokaSakuseisyaCD->SetZXVisible(LayoutNo() >= 2 && on);
    dtpHyokaSakuseiDate->SetZXVisible(LayoutNo() >= 2 && on);
    // Switching the evaluation off clears its author and date at once, so ticking the box again
    // starts with empty fields. This also runs after loading, where a plan without an evaluation
    // loses any such values left in it.
    if (!on) {
        plan->HyokaSakuseisyaCD->SetIsNull(true);
        plan->HyokaSakuseiDate->SetIsNull(true);
        selHyokaSakuseisyaCD->ZXLoadFromClass();
        dtpHyokaSakuseiDate->ZXLoadFromClass();
    }
}

// Hides the three hygiene texts when no materials are needed but does not clear them, so they
// reappear if 有 is chosen again. This differs from the evaluation, whose fields are emptied.
void TfrmKeikakusyo::rgEiseiZairyoUmuZXChange()
{
    const bool used = Plan() != nullptr && Plan()->EiseiZairyoUmu->Text() == QLatin1String("2");
    for (TZXMemoEdit* memoEdit : {txtEiseiZairyoSyotiNaiyo, txtEiseiZairyoSyurui, txtEiseiZairyoHituyoryo})
        memoEdit->SetZXVisible(used);
}

// The report's counterpart works on the report's own value, which may differ from the plan's after
// the report has been started.
void TfrmKeikakusyo::rgEiseiZairyoUmuHZXChange()
{
    const bool used = Report() != nullptr && Report()->EiseiZairyoUmu->Text() == QLatin1String("2");
    grpEiseiZairyoSiyo->setVisible(used);
    grpEiseiZairyoHenko->setVisible(used);
}

TPhysicianCodes TfrmKeikakusyo::PhysicianCodes() const
{
    return physicianCodesOf(Plan());
}

// Both months are reloaded because they share one list, and an import or a clearing can touch
// either.
void TfrmKeikakusyo::ReloadCalendars()
{
    for (TZXCalender* calender : {calHoumonDate1, calHoumonDate2})
        calender->ZXLoadFromClass();
}

// Composes what a day's cell shows from its visit kinds. The header gets the short names, the
// detail line the marks and the hint the full captions.
void TfrmKeikakusyo::calHoumonDate1ZXDaySet(TZXTimeData* ADay, QString& AHeaderText, QString& ADetailText,
                                            QString& AHintText) const
{
    // A day without a visit object keeps the texts the calendar passed in.
    const auto* day = dynamic_cast<const TZLHoumonDate*>(ADay);
    if (day == nullptr)
        return;
    if (LayoutNo() < 3) {
        // One kind a day, marked as the older forms print it.
        struct TOldMark {
            const char* code;
            const char* mark;
            const char* shortName;
            const char* hint;
        };
        static const TOldMark marks[] = {{"1", "○", "訪問", "訪問日"},
                                         {"2", "△", "特別", "特別訪問看護指示書に基づく訪問看護"},
                                         {"3", "×", "緊急", "緊急時訪問"},
                                         {"4", "◎", "２回", "１日に２回以上訪問"},
                                         {"5", "□", "長時", "長時間訪問看護加算を算定した日"},
                                         {"6", "◎", "30未", "30分未満の訪問看護"}};
        // Codes 4 and 6 have the same mark ◎ and are told apart by the short name: "4" shows ２回
        // and "6" shows 30未. A code not in the table leaves the cell's texts unchanged.
        for (const TOldMark& mark : marks)
            if (day->HoumonKbn->Text() == QLatin1String(mark.code)) {
                ADetailText = QString::fromUtf8(mark.mark);
                AHeaderText = QString::fromUtf8(mark.shortName);
                AHintText = QString::fromUtf8(mark.hint);
            }
        return;
    }
    QStringList hints;
    // The kinds are joined in the order of the list. A day with "1" and "3" gets two marks side by
    // side, two short names in the header and a hint of two lines.
    for (const QString& kind : day->HoumonKbnList->Strings()) {
        ADetailText += TZLHoumonDate::GetKbnMark(kind);
        AHeaderText += TZLHoumonDate::GetKbnShortName(kind);
        hints << TZLHoumonDate::GetKbnCaption(kind);
    }
    AHintText = hints.join(QStringLiteral("\r\n"));
}

void TfrmKeikakusyo::calHoumonDate1ZXGridDblClick(TZXCalender& ACalender, bool& ACancel)
{
    // The calendar's own editing is never used: a double-click marks the day.
    ACancel = true;
    TZLKangoHokokusyo* report = Report();
    // Nothing can be marked while no report is being made or no mark is chosen.
    if (report == nullptr || !report->HokokusyoUmu->Value() || FCurrentMark == nullptr)
        return;
    const QPoint current = ACalender.CurrentCell();
    const TZXDaySet* cell = ACalender.DaySet(current.x(), current.y());
    // A cell with no day behind it, recognised by a negative number, takes no mark.
    if (cell == nullptr || cell->Day < 0)
        return;
    const QString mark = FCurrentMark->property("MarkCode").toString();
    TZXTimeList& list = *report->HoumonDateList;
    TZLHoumonDate* day = report->FindHoumonDateByValue(cell->DateTime);
    const auto remove = [&list](TZLHoumonDate* ADay) { list.Delete(list.IndexOf(ADay)); };
    const bool clear = mark == QLatin1String("9");
    // Here the mark replaces the day's kind. With mark "2", an empty day gets a visit of kind 2, a
    // day of kind 1 turns into kind 2, and a day of kind 2 loses its visit. The clear mark "9"
    // removes the visit and is never stored as a kind.
    if (LayoutNo() < 3) {
        if (day != nullptr && (clear || day->HoumonKbn->Text() == mark))
            remove(day);
        else if (day != nullptr)
            day->HoumonKbn->SetText(mark);
        else if (!clear) {
            day = zx::zx_cast<TZLHoumonDate>(list.ZXAdd());
            day->SetHoumonDate(cell->DateTime);
            day->HoumonKbn->SetText(mark);
        }
    } else {
        // Clearing drops the visit with all its kinds at once, whereas the other marks switch a
        // single kind.
        if (day != nullptr && clear) {
            remove(day);
        } else if (day != nullptr) {
            QStringList kinds = day->HoumonKbnList->Strings();
            // removeAll returns how many entries it took out; 0 means the kind was not set, so it
            // is added. A day with "1" and "3" clicked with "3" keeps "1", and clicked with "1"
            // after that it has none.
            if (kinds.removeAll(mark) == 0)
                kinds << mark;
            // The list was edited as a local copy, so it has to be written back before it is
            // tested for emptiness.
            day->HoumonKbnList->SetStrings(kinds);
            // A visit without a kind would have no mark to show, so the day is removed together
            // with its last kind.
            if (kinds.isEmpty())
                remove(day);
        } else if (!clear) {
            // The new entry belongs to the list from the start. It needs its date at once, because
            // later clicks find the visit by that date.
            day = zx::zx_cast<TZLHoumonDate>(list.ZXAdd());
            day->SetHoumonDate(cell->DateTime);
            day->HoumonKbnList->Add(mark);
        }
    }
    ReloadCalendars();
    SetZXChanged(true);
}

void TfrmKeikakusyo::calHoumonDate1ZXBtnClickBefore(TZXCalenderButton AButton, TZXTimeData* AObject,
                                                    TZXShowParam& AParam, bool& ACancel)
{
    // The older layouts leave their buttons to the calendar.
    TZLKangoHokokusyo* report = Report();
    if (report == nullptr || LayoutNo() < 3)
        return;
    const auto* day = dynamic_cast<const TZLHoumonDate*>(AObject);
    // Keeps one visit to a day: the lookups by date return a single entry, and further kinds
    // belong in its list. The user is sent to the edit command instead.
    if (AButton == cbNew && day != nullptr && report->FindHoumonDateByValue(day->HoumonDate()) != nullptr) {
        ZXR().MWarning(QStringLiteral("すでに登録済みです。\r\n編集ボタンから変更してください。"));
        ACancel = true;
        return;
    }
    // The dialog is told the plan's document kind.
    if (const TZLKangoKeikakusyo* plan = Plan())
        AParam.ParamStrings << plan->SyosikiKbn->Text();
}

// Makes the chosen mark the one the next double-click will set, and keeps it pressed even when it
// is clicked again, which would otherwise release it. setChecked raises no click, so the loop does
// not call back into this method.
void TfrmKeikakusyo::SelectMark(TZXSpeedButton* AButton)
{
    for (TZXSpeedButton* button : tabHoumonDate->findChildren<TZXSpeedButton*>())
        button->setChecked(button == AButton);
    FCurrentMark = AButton;
}

// Adapts the screen to the plan's form kind and layout: captions, visit marks, hygiene tabs,
// second authors and the badge. It runs at initialisation, after loading and on a change of kind,
// so each of these is set anew from the plan and nothing relies on an earlier run.
void TfrmKeikakusyo::cboSyosikiKbnZXChange()
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    const QString k = plan->SyosikiKbn->Text();
    const QString yosiki = plan->YosikiKbn->Text();
    const int n = LayoutNo();
    const bool psychiatric = isKind(k, "3");

    txtRihaMokuhyo->SetZXCaption(psychiatric ? QStringLiteral("看護の目標") : QStringLiteral("看護・リハビリテーションの目標"));
    txtKangoNaiyo->SetZXCaption(psychiatric ? QStringLiteral("看護の内容") : QStringLiteral("看護・リハビリテーションの内容"));
    txtKateiJyokyo->SetZXCaption(psychiatric ? QStringLiteral("家族等との関係") : QStringLiteral("家庭での介護の状況"));

    // Both extra marks are hidden first; the branch for layout 8 shows them again where they
    // apply.
    spbRigaku8->setVisible(false);
    spb30Fun8->setVisible(false);
    bool authors = false;
    // Layout 2 differs from the older ones in psychiatric care, where it offers the special, long
    // and under-30-minutes marks. The next branch offers none of these for kind 3.
    if (yosiki == QLatin1String("2")) {
        spbOldTokubetu->setVisible(isKind(k, "1") || psychiatric);
        spbOldKinkyu->setVisible(isKind(k, "1"));
        spbOld2Kai->setVisible(isKind(k, "2"));
        spbOldChojikan->setVisible(isKind(k, "2") || psychiatric);
        spbOld30Fun->setVisible(psychiatric);
    } else if (n < 3) {
        spbOldTokubetu->setVisible(isKind(k, "1"));
        spbOldKinkyu->setVisible(isKind(k, "1"));
        spbOld2Kai->setVisible(isKind(k, "2"));
        spbOldChojikan->setVisible(isKind(k, "2"));
        spbOld30Fun->setVisible(false);
    } else {
        // The plain visit, special visit and clear marks are not touched here and stay available
        // to each kind. At layout 5, kind "1" adds the urgent and therapist marks, while kind "2"
        // adds the twice-or-more and long ones.
        spbKinkyu->setVisible(isKind(k, "1"));
        spb2Kai->setVisible(isKind(k, "2") || psychiatric);
        spbChojikan->setVisible(isKind(k, "2") || psychiatric);
        spb30Fun->setVisible(psychiatric);
        spbRigaku->setVisible(isKind(k, "1") && n >= 5);
        authors = SecondAuthors();
    }
    setTabVisible(pagKeikaku, tabEisei, n >= 3);
    setTabVisible(pagHokoku, tabEiseiH, n >= 3);
    // The mark chosen before may just have been hidden, or belong to the other row, so the
    // selection goes back to the plain visit mark of the row in use.
    SelectMark(n < 3 ? spbOldHoumon : spbHoumon);

    const bool reportOn = Report() != nullptr && Report()->HokokusyoUmu->Value();
    for (QWidget* w : {static_cast<QWidget*>(selKeikakusakuseisya2), static_cast<QWidget*>(cboSakuseisyaSikakuID),
                       static_cast<QWidget*>(cboSakuseisyaSikakuID2)})
        w->setVisible(authors);
    // The report's second author needs both conditions: a layout that has one and a report that is
    // being made.
    for (QWidget* w : {static_cast<QWidget*>(selHokokuSakuseisya2), static_cast<QWidget*>(cboHokokuSakuseisyaSikakuID),
                       static_cast<QWidget*>(cboHokokuSakuseisyaSikakuID2)})
        w->setVisible(authors && reportOn);
    // The number ① makes sense beside a ② alone, so a single author is captioned without it.
    selKeikakusakuseisya->SetZXCaption(authors ? QStringLiteral("①計画作成者") : QStringLiteral("計画作成者"));
    selHokokuSakuseisya->SetZXCaption(authors ? QStringLiteral("①作成者") : QStringLiteral("作成者"));

    // Emptied first so that a change to another kind or layout does not keep the code of a mark
    // that is no longer offered.
    FExtraMarkCode.clear();
    if (n >= 8) {
        // Kind 2 gets code 7 on the extra button. Kind 1 needs none, because spbRigaku with the
        // same code has been visible since layout 5.
        if (isKind(k, "2")) {
            spbRigaku8->setText(QStringLiteral("◇：理学療法士等"));
            spbRigaku8->setProperty("MarkCode", QStringLiteral("7"));
            spbRigaku8->setVisible(true);
            FExtraMarkCode = QStringLiteral("7");
        } else if (psychiatric) {
            // This undoes the visibility set above for kind 3: the button behind the therapist
            // mark takes over, with the same code 6. The extra therapist button carries code 8
            // here instead of 7.
            spb30Fun->setVisible(false);
            spbRigaku8->setText(QStringLiteral("◇：作業療法士"));
            spbRigaku8->setProperty("MarkCode", QStringLiteral("8"));
            spbRigaku8->setVisible(true);
            spb30Fun8->setVisible(true);
            FExtraMarkCode = QStringLiteral("8");
        }
    }

    ReloadCalendars();

    // A kind outside the table hides the badge rather than showing the text of the previous kind.
    bool badge = false;
    for (const TKindBadge& kind : kKinds)
        if (isKind(k, kind.code)) {
            lblShosikiKbn->setText(QString::fromUtf8(kind.badge));
            lblShosikiKbn->setStyleSheet(QStringLiteral("border: 2px solid %1;").arg(kind.frame.name()));
            badge = true;
        }
    lblShosikiKbn->setVisible(badge);

    btnCopyHokoku->setText(isKind(k, "1") || n < 3 ? QStringLiteral("前回の報告内容①、②を複写")
                                                    : QStringLiteral("前回の報告内容①、②、衛生材料等を複写"));
    // Without a report the whole report area is hidden, and chkHokokusyoUmuZXChange settles this
    // tab when the report is switched on.
    if (reportOn)
        setTabVisible(pagHokoku, tabGaf, n >= 8 && psychiatric);
}

// Shows or hides the report's fields by its flag and, when a user has just ticked the box, starts
// the report from the plan's values. Calls from initialisation and loading pass a null sender and
// change visibility alone.
void TfrmKeikakusyo::chkHokokusyoUmuZXChange(QObject* ASender)
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    TZLKangoHokokusyo& report = *plan->ZLKangoHokokusyo;
    const bool on = report.HokokusyoUmu->Value();
    const QString k = plan->SyosikiKbn->Text();
    const int n = LayoutNo();
    for (QWidget* w : {static_cast<QWidget*>(cboHokokuSakuseiDate), static_cast<QWidget*>(selHokokuSakuseisya),
                       static_cast<QWidget*>(pagHokoku), static_cast<QWidget*>(btnCopyHokoku),
                       static_cast<QWidget*>(edtHokokuOtherTantosya)})
        w->setVisible(on);
    pnlMarkOld->setVisible(n < 3);
    pnlMarkNew->setVisible(n >= 3);

    if (ASender != nullptr && on) {
        // The report takes the plan's authors as they are being typed.
        for (TZXCustomEdit* e : std::initializer_list<TZXCustomEdit*>{
                 selKeikakusakuseisya, edtOtherTantosya, cboSakuseisyaSikakuID, selKeikakusakuseisya2,
                 cboSakuseisyaSikakuID2})
            e->ZXSaveToClass();
        // Ticking the box again overwrites the report's author with the plan's, since no check is
        // made for a value already there.
        report.SakuseisyaCD->Assign(plan->SakuseisyaCD);
        report.OtherTantosya->Assign(plan->OtherTantosya);
        // The same rule as in SecondAuthors; in layouts without these fields the report's values
        // are left alone.
        if ((n >= 5 && isKind(k, "1")) || n >= 7) {
            report.SakuseisyaSikakuID->Assign(plan->SakuseisyaSikakuID);
            report.SakuseisyaCD2->Assign(plan->SakuseisyaCD2);
            report.SakuseisyaSikakuID2->Assign(plan->SakuseisyaSikakuID2);
        }
        report.EiseiZairyoUmu->Assign(plan->EiseiZairyoUmu);
        // The values were assigned behind the edits' backs, so these are reloaded; otherwise they
        // would still show what they held before.
        for (TZXCustomEdit* e : std::initializer_list<TZXCustomEdit*>{
                 selHokokuSakuseisya, edtHokokuOtherTantosya, cboHokokuSakuseisyaSikakuID, selHokokuSakuseisya2,
                 cboHokokuSakuseisyaSikakuID2, rgEiseiZairyoUmuH})
            e->ZXLoadFromClass();
    }
    rgEiseiZairyoUmuHZXChange();
    // The information tab exists from layout 4 for kinds 2 and 3, and the GAF tab from layout 8
    // for kind 3.
    setTabVisible(pagHokoku, tabJyohoTeikyo, n >= 4 && !isKind(k, "1"));
    setTabVisible(pagHokoku, tabGaf, n >= 8 && isKind(k, "3"));
    const bool authors = SecondAuthors() && on;
    for (QWidget* w : {static_cast<QWidget*>(selHokokuSakuseisya2), static_cast<QWidget*>(cboHokokuSakuseisyaSikakuID),
                       static_cast<QWidget*>(cboHokokuSakuseisyaSikakuID2)})
        w->setVisible(authors);
    // The print and preview buttons depend on the report flag, which may just have changed.
    pctrlKeikakuChange();
}

// On the report page there is something to print only when a report is being made, so the buttons
// follow the flag there; on the plan page they are shown regardless. The consent choice appears on
// the plan page alone, as PrintMode ignores it for a report.
void TfrmKeikakusyo::pctrlKeikakuChange()
{
    const bool planPage = pctrlKeikaku->currentWidget() == tabKeikaku;
    const bool reportOn = Report() != nullptr && Report()->HokokusyoUmu->Value();
    btnPreview2->setVisible(planPage || reportOn);
    btnPrint->setVisible(planPage || reportOn);
    cboDouiDisp->setVisible(planPage);
}

QString TfrmKeikakusyo::YokaigoJyohoText(TObject* AEntry) const
{
    return nursingplans::careLevelChoiceText(
        AEntry, FCodes.get(), FRiyosya.get(), [](const nursingplans::TCareLevelNames& ANames) {
            // Without a care level in the code table the entry consists of its status text alone.
            if (ANames.Level == nullptr)
                return ANames.Status;
            // The parts are padded to line up in the list: position 1 gives "NO.1" filled to six
            // characters, then a wide space, the level name filled to eight and another wide space
            // before the status. Longer names are not cut.
            return (QStringLiteral("NO.") + QString::number(ANames.Position)).leftJustified(6) + QStringLiteral("　") +
                   ANames.Level->Name()->Text().leftJustified(8) + QStringLiteral("　") + ANames.Status;
        });
}

// Gives the call option that fPlanSheet expects: 2 on the report page, otherwise 1 or 0 by the
// consent choice.
int TfrmKeikakusyo::PrintMode() const
{
    if (pctrlKeikaku->currentWidget() == tabHokoku)
        return 2;
    // The index can be negative when nothing is chosen, so it is checked before the text is
    // fetched; no choice prints the plan without its consent section.
    const int index = cboDouiDisp->ItemIndex();
    return index >= 0 && index < cboDouiDisp->ItemCount() && cboDouiDisp->ItemText(index) == QStringLiteral("同意欄を表示する")
               ? 1
               : 0;
}

void TfrmKeikakusyo::ZXFormSetPreview(QObject* ASender)
{
    TZLKangoKeikakusyo* plan = Plan();
    if (plan == nullptr)
        return;
    TZXModuleRuntime& runtime = ZXModuleRuntime();
    // Has to be set before the form is started, because the print form reads the option from the
    // printer and is not given it as an argument.
    runtime.Printer().RepKbn = PrintMode();
    // The last argument is false for the print button alone. The preview button and the form set's
    // own preview event both give true.
    runtime.PrintForm(kPlanPrintForm, plan, ASender != btnPrint);
}
