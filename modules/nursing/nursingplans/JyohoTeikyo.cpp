/*
 * Runs the input screen of the visiting-nursing information letter and fills its fields from other
 * records. The constructor builds two sets of content controls, one for earlier and one for later
 * layouts; initialising binds one set to the letter, and the addressee kind then decides which
 * fields show and where. The letter is the shared state: imports write into it and reload the
 * controls concerned, so typed text that must survive is saved into it first. Free functions in
 * the lower half find the month's physician and diseases in the instructions or, if there are
 * none, in the movements.
 */
#include "modules/nursing/nursingplans/JyohoTeikyo.h"

#include "modules/nursing/nursingplans/PlanScreenParts.h"
#include "modules/nursing/nursingplans/JissekiGetParamJT.h"
#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/VisitActuals.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"

#include "platform/rtl/DateTime.h"

#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TZXModuleRuntime& ZXModuleRuntime();

using nursingplans::edit;
using nursingplans::TStaffCodeEdit;
using nursingplans::page;
using nursingplans::assignCareLevelChoices;
using nursingplans::bindCareLevelChoice;
using nursingplans::setTabVisible;

namespace {

// The module's letter print form in its form-class table.
constexpr int kLetterPrintForm = 11;
// Breaks lines in the question texts and also separates an imported report text from the text
// already in the letter.
const QString kCrLf = QStringLiteral("\r\n");
const QString kDaysNote = QStringLiteral("※訪問看護療養費明細書に記載する実日数を入力してください");

// Creates a memo with its length limit and phrase key. The phrase link is not set here: a memo
// whose visibility changes gets it through showMemo, and one that stays visible has it switched on
// by its builder.
TZXMemoEdit* memo(QWidget* AParent, const char* AName, const QString& ACaption, int ALimit, const char* AKey = "")
{
    auto* e = edit<TZXMemoEdit>(AParent, AName, ACaption);
    e->SetZXMaxLength(ALimit);
    e->ZXTKey = QString::fromLatin1(AKey);
    return e;
}

// The limit is set twice, as two characters and as the range 0 to 99. A month's visit days, 31 at
// most, fit well inside it.
TZXNumberEdit* count(QWidget* AParent, const char* AName, const QString& ACaption, const QString& AUnit)
{
    auto* e = edit<TZXNumberEdit>(AParent, AName, ACaption);
    e->SetZXCaptionB(AUnit);
    e->SetZXMaxLength(2);
    e->SetZXMinValue(0);
    e->SetZXMaxValue(99);
    return e;
}

QPushButton* button(QWidget* AParent, const char* AName, const QString& AText)
{
    auto* b = new QPushButton(AText, AParent);
    b->setObjectName(QString::fromLatin1(AName));
    return b;
}

// A memo that is shown takes part in the phrase menu; a hidden one does not.
void showMemo(TZXMemoEdit* AMemo, bool AShown)
{
    AMemo->setVisible(AShown);
    AMemo->SetZXTLink(AShown);
}

// Changes the top alone. Left edge and size stay as BuildContentTabs set them, so the addressee
// kinds differ only in their vertical arrangement.
void placeAt(QWidget* AWidget, int ATop)
{
    AWidget->move(AWidget->x(), ATop);
}

} // namespace

// Creates the controls first, because the connections further down dereference the member pointers
// that the Build methods fill in. No letter is bound at this stage, so the handlers fetch it
// through Letter() when they run.
TfrmJyohoTeikyo::TfrmJyohoTeikyo(QWidget* AParent)
    : TfrmZXMain(AParent)
{
    setObjectName(QStringLiteral("frmJyohoTeikyo"));
    setCaption(QStringLiteral("訪問看護情報提供書の入力"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave});
    resize(1000, 760);

    const nursingplans::TDocumentTitle title = nursingplans::fillDocumentTitle(shpFixed1);
    lblTaisyoNengetu = title.Month;
    lblYosikiKbn = title.Layout;

    auto* work = new QVBoxLayout(shpFixed2);
    work->setContentsMargins(8, 8, 8, 8);
    auto* head = new QHBoxLayout;
    cboTeikyoSakiKbn = edit<TZXComboBoxEditA>(shpFixed2, "cboTeikyoSakiKbn", QStringLiteral("情報提供先区分"));
    // cboTeikyoSakiKbnZXChange reads the kind from the letter and not from this combo, so a new
    // choice has to be in the letter by the time the change is handled.
    cboTeikyoSakiKbn->SetZXChangingSave(true);
    cboTeikyoSakiKbn->setMinimumWidth(260);
    head->addWidget(cboTeikyoSakiKbn);
    cboTeikyoSakiName = edit<TZXTextEdit>(shpFixed2, "cboTeikyoSakiName", QStringLiteral("情報提供先"));
    cboTeikyoSakiName->SetZXMaxLength(500);
    cboTeikyoSakiName->ZXTKey = QStringLiteral("ZL_TEIKYO_TEIKYOSAKI");
    cboTeikyoSakiName->SetZXTLink(true);
    head->addWidget(cboTeikyoSakiName, 1);
    work->addLayout(head);
    pctrlJyoho = new QTabWidget(shpFixed2);
    pctrlJyoho->setObjectName(QStringLiteral("pctrlJyoho"));
    work->addWidget(pctrlJyoho, 1);
    tsRiyosya = page(pctrlJyoho, "tsRiyosya", QStringLiteral("利用者／主治医に関する情報"));
    tsNitijyoSeikatu = page(pctrlJyoho, "tsNitijyoSeikatu", QStringLiteral("日常生活（ＡＤＬ）の状況"));
    tsKangoNaiyo = page(pctrlJyoho, "tsKangoNaiyo", QStringLiteral("看護の内容等"));
    tsKangoNaiyo2 = page(pctrlJyoho, "tsKangoNaiyo2", QStringLiteral("看護の内容等"));
    BuildPersonTab();
    BuildLifeTab();
    BuildContentTabs();

    // The bottom bar: the record II jump on the left, print, preview, save and close on the right.
    btnSave->hide();
    btnClose->hide();
    btnPreview->hide();
    const nursingplans::TDocumentBar bar = nursingplans::fillDocumentBar(shpFixed3);
    spbEdit = bar.Kiroku2;
    btnPrint = bar.Print;
    btnPreview2 = bar.Preview;
    btnSave2 = bar.Save;
    connect(bar.Close, &QPushButton::clicked, this, [this] { btnCloseClick(); });
    connect(btnPreview2, &QPushButton::clicked, this, [this] { ZXFormSetPreview(btnPreview2); });
    connect(btnSave2, &QPushButton::clicked, this, [this] { btnSaveClick(); });

    // The entry text needs FCodes and FRiyosya, which are not filled until initialising. Passing a
    // callback works here because it looks at both members when it is called.
    bindCareLevelChoice(*cbYokaigoJyoho, [this](TObject* AEntry) { return YokaigoJyohoText(AEntry); });
    cbYokaigoJyoho->SetZXLabelClick(true);
    cbYokaigoJyoho->OnZXLabelClick = [this](TZXCustomEdit*, TZXFieldType*) { cbYokaigoJyohoZXLabelClick(); };
    // Both day fields share one handler. The captured pointer tells it which pair of counts to
    // save and reload; it is captured by value, since the loop variable is gone when the label is
    // clicked.
    for (TZXNumberEdit* days : {edtHomonNissu, edtHomonNissu2}) {
        days->SetZXLabelClick(true);
        days->OnZXLabelClick = [this, days](TZXCustomEdit*, TZXFieldType*) { edtHomonNissuZXLabelClick(days); };
    }
    // The physician part receives functions instead of values: the letter, its key and the
    // institution list are not there yet while the constructor runs, and looking them up on each
    // call also follows a later change of target.
    bindPhysicianPart(
        *cboIryoKikan, *cboSyujii, [this] { return PhysicianCodes(); },
        [this]() -> const TZXOpenKey* {
            const TZLKangoJyohoteikyo* document = Letter();
            return document != nullptr ? document->ZXOpenKey() : nullptr;
        },
        [this] { return FIryouKikan.get(); });
    // The wording of a physician entry takes the institution combo into account, so that combo is
    // passed along with the entry.
    cboSyujii->OnZXItemSet = [this](TObject* AEntry, QString& AName) { AName = physicianItemText(AEntry, *cboIryoKikan); };
    cboTeikyoSakiKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTeikyoSakiKbnZXChange(); };

    connect(btnGetKangoNaiyo, &QPushButton::clicked, this, [this] { GetKangoNaiyo(txtKangoNaiyo); });
    connect(btnGetKangoNaiyo2, &QPushButton::clicked, this, [this] { GetKangoNaiyo(txtKangoNaiyo2); });
    // There is one menu per content tab, so that an action already knows which memo it has to
    // refresh. The form is the parent of both menus and deletes them with itself.
    pumGetTokkiJiko = new QMenu(this);
    pumGetTokkiJiko->setObjectName(QStringLiteral("pumGetTokkiJiko"));
    pumGetTokkiJiko2 = new QMenu(this);
    pumGetTokkiJiko2->setObjectName(QStringLiteral("pumGetTokkiJiko2"));
    memGetByojyoKeika = pumGetTokkiJiko->addAction(QStringLiteral("「病状の経過」を取込む"));
    memGetTokkiJiko = pumGetTokkiJiko->addAction(QStringLiteral("「特記すべき事項」を取込む"));
    memGetByojyoKeika2 = pumGetTokkiJiko2->addAction(QStringLiteral("「病状の経過」を取込む"));
    memGetTokkiJiko2 = pumGetTokkiJiko2->addAction(QStringLiteral("「特記すべき事項」を取込む"));
    connect(memGetByojyoKeika, &QAction::triggered, this, [this] { GetTokkiJiko(txtRyuijiko, true); });
    connect(memGetTokkiJiko, &QAction::triggered, this, [this] { GetTokkiJiko(txtRyuijiko, false); });
    connect(memGetByojyoKeika2, &QAction::triggered, this, [this] { GetTokkiJiko(txtRyuijiko2, true); });
    connect(memGetTokkiJiko2, &QAction::triggered, this, [this] { GetTokkiJiko(txtRyuijiko2, false); });
    // popup() returns at once and the choice arrives later through the action's triggered signal.
    // The offset asks for the menu's corner three pixels right of and below the pointer, so the
    // pointer does not start on the first entry.
    connect(btnGetTokkiJiko, &QPushButton::clicked, this,
            [this] { pumGetTokkiJiko->popup(QCursor::pos() + QPoint(3, 3)); });
    connect(btnGetTokkiJiko2, &QPushButton::clicked, this,
            [this] { pumGetTokkiJiko2->popup(QCursor::pos() + QPoint(3, 3)); });
    // True asks for confirmation before the letter is overwritten. ZXFormSetLoadClassBefore calls
    // the same two import methods with false to fill a new letter silently.
    connect(btnTorikomi, &QPushButton::clicked, this, [this] { btnTorikomiClick(true); });
    connect(btnTorikomiSyobyo, &QPushButton::clicked, this, [this] { btnTorikomiSyobyoClick(true); });
    connect(btnByomei, &QPushButton::clicked, this, [this] { btnByomeiClick(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { ZXFormSetPreview(btnPrint); });

    // These events drive the life of the letter on screen: OnInitialize binds it,
    // OnLoadClassBefore prefills a new one, OnLoadClassAfter fits the screen to the loaded values,
    // and OnSaveClassAfter drops what the addressee's form does not carry.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnLoadClassBefore = [this](QObject*) { ZXFormSetLoadClassBefore(); };
    ZXFormSet->OnLoadClassAfter = [this](QObject*) { ZXFormSetLoadClassAfter(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
    ZXFormSet->OnPreview = [this](QObject* ASender) { ZXFormSetPreview(ASender); };
}

TfrmJyohoTeikyo::~TfrmJyohoTeikyo() = default;

// Lays out the recipient and physician tab in two columns. The memos in rows 4 to 7 belong to the
// later layouts only; they are created without a phrase link, and cboTeikyoSakiKbnZXChange shows
// or hides each of them by layout and addressee.
void TfrmJyohoTeikyo::BuildPersonTab()
{
    auto* grid = new QGridLayout(tsRiyosya);
    cboSakuseiDate = edit<TZXDateEdit>(tsRiyosya, "cboSakuseiDate", QStringLiteral("作成年月日"));
    cboSakuseiDate->SetZXDateInputType(ditOriginal);
    grid->addWidget(cboSakuseiDate, 0, 0);
    selKeikakusakuseisya = edit<TStaffCodeEdit>(tsRiyosya, "selKeikakusakuseisya", QStringLiteral("作成者"));
    grid->addWidget(selKeikakusakuseisya, 0, 1);
    txtSyokugyo = edit<TZXTextEdit>(tsRiyosya, "txtSyokugyo", QStringLiteral("職業"));
    txtSyokugyo->SetZXMaxLength(200);
    txtSyokugyo->ZXTKey = QStringLiteral("ZL_TEIKYO_SYOKUGYO");
    txtSyokugyo->SetZXTLink(true);
    grid->addWidget(txtSyokugyo, 1, 0);
    cbYokaigoJyoho = edit<TZXComboBoxEdit>(tsRiyosya, "cbYokaigoJyoho", QStringLiteral("要介護認定情報"));
    grid->addWidget(cbYokaigoJyoho, 1, 1);

    auto* doctor = new QGroupBox(QStringLiteral("主治医の情報"), tsRiyosya);
    doctor->setObjectName(QStringLiteral("grpSyujii"));
    auto* doctorRow = new QHBoxLayout(doctor);
    cboIryoKikan = edit<TZXComboBoxEdit>(doctor, "cboIryoKikan", QStringLiteral("医療機関"));
    cboIryoKikan->ZXIsUnSelect = true;
    cboIryoKikan->SetZXChangingSave(true);
    doctorRow->addWidget(cboIryoKikan, 1);
    cboSyujii = edit<TZXComboBoxEdit>(doctor, "cboSyujii", QStringLiteral("主治医"));
    cboSyujii->ZXIsUnSelect = true;
    cboSyujii->SetZXChangingSave(true);
    doctorRow->addWidget(cboSyujii, 1);
    btnTorikomi = button(doctor, "btnTorikomi", QStringLiteral("指示書（異動情報）から取込"));
    doctorRow->addWidget(btnTorikomi);
    grid->addWidget(doctor, 2, 0, 1, 2);

    txtSyusyobyo = memo(tsRiyosya, "txtSyusyobyo", QStringLiteral("主傷病名"), 500, "ZB_RIYOSYA_SYUSYOBYO");
    txtSyusyobyo->SetZXTLink(true);
    grid->addWidget(txtSyusyobyo, 3, 0);
    auto* diseaseButtons = new QVBoxLayout;
    btnTorikomiSyobyo = button(tsRiyosya, "btnTorikomiSyobyo", QStringLiteral("指示書（異動情報）から取込"));
    diseaseButtons->addWidget(btnTorikomiSyobyo);
    btnByomei = button(tsRiyosya, "btnByomei", QStringLiteral("選択"));
    diseaseButtons->addWidget(btnByomei);
    diseaseButtons->addStretch(1);
    grid->addLayout(diseaseButtons, 3, 1);
    txtSyobyoKeika = memo(tsRiyosya, "txtSyobyoKeika", QStringLiteral("傷病の経過"), 1000);
    grid->addWidget(txtSyobyoKeika, 4, 0, 1, 2);
    txtKioReki = memo(tsRiyosya, "txtKioReki", QStringLiteral("既往歴"), 1000);
    grid->addWidget(txtKioReki, 5, 0, 1, 2);
    txtNyuinNyusyoIryoKikan = memo(tsRiyosya, "txtNyuinNyusyoIryoKikan", QStringLiteral("入院又は入所先医療機関等"), 500);
    grid->addWidget(txtNyuinNyusyoIryoKikan, 6, 0, 1, 2);
    txtSonotaRiyoService =
        memo(tsRiyosya, "txtSonotaRiyoService", QStringLiteral("その他（利用しているサービス等）"), 1000);
    grid->addWidget(txtSonotaRiyoService, 7, 0, 1, 2);
    // The empty row 8 has the only stretch and so takes the spare height. Without it, hiding some
    // memos would spread the remaining fields over the tab.
    grid->setRowStretch(8, 1);
}

// Stacks two panels on one tab: pnlSityoson for addressee kind "1" and pnlHokensyotyo for "2" to
// "4". cboTeikyoSakiKbnZXChange shows one of them at a time, and neither while the kind is unset.
void TfrmJyohoTeikyo::BuildLifeTab()
{
    auto* life = new QVBoxLayout(tsNitijyoSeikatu);
    pnlSityoson = new QWidget(tsNitijyoSeikatu);
    pnlSityoson->setObjectName(QStringLiteral("pnlSityoson"));
    auto* adl = new QGridLayout(pnlSityoson);
    // Each row holds the address of the member to fill, so the loop can create a control and store
    // it in one step. A further group needs a row here and an entry in both arrays of
    // ZXFormSetInitialize.
    const struct {
        TZXRadioGroupEditA** edit;
        const char* name;
        const char* caption;
    } groups[] = {{&rdoIdo, "rdoIdo", "移動"},         {&rdoHaisetu, "rdoHaisetu", "排泄"},
                  {&rdoKigae, "rdoKigae", "着替"},     {&rdoSyokuji, "rdoSyokuji", "食事"},
                  {&rdoNyuyoku, "rdoNyuyoku", "入浴"}, {&rdoSeiyo, "rdoSeiyo", "整容"}};
    int position = 0;
    for (const auto& g : groups) {
        *g.edit = edit<TZXRadioGroupEditA>(pnlSityoson, g.name, QString::fromUtf8(g.caption));
        (*g.edit)->SetZXColumns(4);
        // Places two groups to a row: position 3, "食事", goes to row 3 / 2 = 1 and column 3 % 2 =
        // 1. Six groups end at row 2, which leaves row 3 to the memo below.
        adl->addWidget(*g.edit, position / 2, position % 2);
        ++position;
    }
    txtByojyo = memo(pnlSityoson, "txtByojyo", QStringLiteral("病状・障害等の状態"), 1000);
    adl->addWidget(txtByojyo, 3, 0, 1, 2);
    life->addWidget(pnlSityoson);
    pnlHokensyotyo = new QWidget(tsNitijyoSeikatu);
    pnlHokensyotyo->setObjectName(QStringLiteral("pnlHokensyotyo"));
    auto* centre = new QVBoxLayout(pnlHokensyotyo);
    // Three of these memos get no caption here because cboTeikyoSakiKbnZXChange words them by
    // addressee kind. Only the caption of txtTaijin is fixed.
    txtSyokuseikatu = memo(pnlHokensyotyo, "txtSyokuseikatu", QString(), 1000, "ZL_TEIKYO_RIZUM");
    txtFukuyakutou = memo(pnlHokensyotyo, "txtFukuyakutou", QString(), 1000);
    txtTaijin = memo(pnlHokensyotyo, "txtTaijin", QStringLiteral("３　作業（仕事）、対人関係等について"), 1000);
    txtKazoku = memo(pnlHokensyotyo, "txtKazoku", QString(), 1000);
    for (TZXMemoEdit* m : {txtSyokuseikatu, txtFukuyakutou, txtTaijin, txtKazoku})
        centre->addWidget(m);
    life->addWidget(pnlHokensyotyo);
    life->addStretch(1);
}

// Builds both content tabs, which largely show the same letter fields: the earlier one in a grid,
// the later one at fixed positions. ZXFormSetInitialize shows and binds one of them, so the
// controls of the other stay without a letter field.
void TfrmJyohoTeikyo::BuildContentTabs()
{
    auto* older = new QGridLayout(tsKangoNaiyo);
    edtHomonNissu = count(tsKangoNaiyo, "edtHomonNissu", QStringLiteral("１月当たりの訪問日数"), QStringLiteral("日"));
    older->addWidget(edtHomonNissu, 0, 0);
    edtHomonKiasu = count(tsKangoNaiyo, "edtHomonKiasu", QStringLiteral("訪問回数"), QStringLiteral("回"));
    older->addWidget(edtHomonKiasu, 0, 1);
    auto* note = new QLabel(kDaysNote, tsKangoNaiyo);
    note->setObjectName(QStringLiteral("lblNote"));
    older->addWidget(note, 1, 0, 1, 2);
    txtKangoNaiyo = memo(tsKangoNaiyo, "txtKangoNaiyo", QStringLiteral("看護の内容"), 2000);
    older->addWidget(txtKangoNaiyo, 2, 0);
    btnGetKangoNaiyo = button(tsKangoNaiyo, "btnGetKangoNaiyo", QStringLiteral("報告書から取込"));
    older->addWidget(btnGetKangoNaiyo, 2, 1, Qt::AlignTop);
    txtHokenSvc = memo(tsKangoNaiyo, "txtHokenSvc", QStringLiteral("必要と考えられる保健福祉サービス"), 2000);
    older->addWidget(txtHokenSvc, 3, 0);
    txtRyuijiko = memo(tsKangoNaiyo, "txtRyuijiko", QStringLiteral("その他特記すべき事項"), 2000);
    older->addWidget(txtRyuijiko, 4, 0);
    btnGetTokkiJiko = button(tsKangoNaiyo, "btnGetTokkiJiko", QStringLiteral("報告書から取込"));
    older->addWidget(btnGetTokkiJiko, 4, 1, Qt::AlignTop);
    older->setColumnStretch(0, 1);
    btnGetKangoNaiyo->setFixedWidth(140);
    btnGetTokkiJiko->setFixedWidth(140);
    edtHomonNissu->setMaximumWidth(260);
    edtHomonKiasu->setMaximumWidth(200);

    // The newer tab places its fields by the addressee kind at fixed tops.
    QWidget* tab = tsKangoNaiyo2;
    const int left = 10;
    const int width = 760;
    const auto at = [](QWidget* AWidget, int ALeft, int ATop, int AWidth, int AHeight) {
        AWidget->setGeometry(ALeft, ATop, AWidth, AHeight);
    };
    edtHomonNissu2 = count(tab, "edtHomonNissu2", QStringLiteral("１月当たりの訪問日数"), QStringLiteral("日"));
    at(edtHomonNissu2, left, 5, 260, 26);
    // Starts at 10 + 280 = 290, which leaves 20 pixels after the days field ending at 10 + 260 =
    // 270.
    edtHomonKiasu2 = count(tab, "edtHomonKiasu2", QStringLiteral("訪問回数"), QStringLiteral("回"));
    at(edtHomonKiasu2, left + 280, 5, 200, 26);
    lblNote2 = new QLabel(kDaysNote, tab);
    lblNote2->setObjectName(QStringLiteral("lblNote2"));
    at(lblNote2, left, 35, width, 20);
    txtKazokuInfo = memo(tab, "txtKazokuInfo", QStringLiteral("家族等及び主な介護者にかかる情報"), 2000);
    at(txtKazokuInfo, left, 60, width, 90);
    txtKangoMondai = memo(tab, "txtKangoMondai", QStringLiteral("看護上の問題"), 2000);
    // Shares its top with lblNote2. That works because on this tab the memo shows for kind "4"
    // alone and the note for the other kinds. The tops set here are starting values that
    // cboTeikyoSakiKbnZXChange replaces.
    at(txtKangoMondai, left, 35, width, 75);
    btnGetKangoNaiyo2 = button(tab, "btnGetKangoNaiyo2", QStringLiteral("報告書から取込"));
    // Lines up with the right edge of the memos: 10 + 760 - 140 = 630, and 630 + 140 = 770, where
    // they end too.
    at(btnGetKangoNaiyo2, left + width - 140, 156, 140, 28);
    txtKangoNaiyo2 = memo(tab, "txtKangoNaiyo2", QStringLiteral("看護の内容"), 2000);
    at(txtKangoNaiyo2, left, 188, width, 110);
    txtIryoCareRyuiJiko = memo(tab, "txtIryoCareRyuiJiko", QString(), 2000);
    at(txtIryoCareRyuiJiko, left, 230, width, 95);
    txtHokenSvc2 = memo(tab, "txtHokenSvc2", QStringLiteral("必要と考えられる保健福祉サービス"), 2000);
    at(txtHokenSvc2, left, 305, width, 95);
    btnGetTokkiJiko2 = button(tab, "btnGetTokkiJiko2", QStringLiteral("報告書から取込"));
    at(btnGetTokkiJiko2, left + width - 140, 407, 140, 28);
    txtRyuijiko2 = memo(tab, "txtRyuijiko2", QStringLiteral("その他特記すべき事項"), 2000);
    at(txtRyuijiko2, left, 440, width, 95);
}

// The form's target seen as a letter. A null result means there is no letter to work on, so the
// handlers test it before they touch a field.
TZLKangoJyohoteikyo* TfrmJyohoTeikyo::Letter() const
{
    return zx::zx_cast<TZLKangoJyohoteikyo>(ZXTarget);
}

// True for "6", "7" and "8", false for "5" and also when there is no letter, in which case the
// earlier layout applies.
bool TfrmJyohoTeikyo::LaterLayout() const
{
    // Layout codes are compared as texts: anything sorting before "6" is an earlier layout.
    return Letter() != nullptr && Letter()->SyosikiKbn->Text() >= QLatin1String("6");
}

// Binds the letter to the controls in an order that matters. The letter and its layout code must
// be final before a tab is chosen, the code and institution lists are loaded before the combos use
// them, and the addressee handler runs near the end, when the fields it arranges have been bound.
void TfrmJyohoTeikyo::ZXFormSetInitialize()
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    // Modes 1 and 3 both start a new letter, 3 by taking over a copy first. A screen opened
    // without a show parameter counts as mode 0 and gets neither prefilling nor a new
    // certification.
    const quint8 mode = ZXShowParam != nullptr ? ZXShowParam->ShowMode : 0;
    const TFuncParam* context = ZXModuleRuntime().FuncParam();
    const bool systemKind = context != nullptr && context->inSystemKind != 0;

    if (mode == 3)
        nursingplans::takeCopy(*this, *letter);

    // Both lists work with the letter's key. They are members and not locals because the combos
    // and the care-level texts go on using them after this method has returned.
    FCodes = std::make_unique<TZBKakusyuCodeM>();
    FCodes->OpenKeyAssign(letter->ZXOpenKey());
    FCodes->CRiyoOnly->SetValue(true);
    FIryouKikan = std::make_unique<TZBIryouKikanListView>();
    FIryouKikan->OpenKeyAssign(letter->ZXOpenKey());
    // A caller opening the screen by key through the form-class entry hands only the key.
    if (ZXShowParam != nullptr && ZXShowParam->ParamValue == 3)
        letter->LoadFromDB();
    FCodes->LoadFromDB();
    FIryouKikan->LoadFromDB();
    if (mode == 1 && ZXShowParam != nullptr && !ZXShowParam->ParamStrings.isEmpty())
        letter->SyosikiKbn->SetText(ZXShowParam->ParamStrings.front());

    // Read once, after the caller's layout code has been taken over. The tab, the addressee
    // choices and the bindings below all follow this one value and would disagree if the code
    // changed in between.
    const bool later = LaterLayout();
    setTabVisible(pctrlJyoho, tsKangoNaiyo2, later);
    setTabVisible(pctrlJyoho, tsKangoNaiyo, !later);

    cboTeikyoSakiKbn->AddItem(QStringLiteral("1"), QStringLiteral("市町村宛"));
    cboTeikyoSakiKbn->AddItem(QStringLiteral("2"), QStringLiteral("保健所長宛"));
    // Schools and medical institutions are addressees from layout "6" on; earlier layouts offer
    // the first two alone.
    if (later) {
        cboTeikyoSakiKbn->AddItem(QStringLiteral("3"), QStringLiteral("学校宛"));
        cboTeikyoSakiKbn->AddItem(QStringLiteral("4"), QStringLiteral("医療機関宛"));
    }
    cboTeikyoSakiKbn->SetCodeValue(letter->JyohoTeikyoSakiKbn);
    lblTaisyoNengetu->setText(QStringLiteral("対象年月：") + letter->ZXOpenKey()->ZXMonthDate()->WarekiMonthString());
    cboTeikyoSakiName->SetZXObject(letter->JyohoTeikyoSakiName);
    cboSakuseiDate->SetZXObject(letter->SakuseiDate);
    selKeikakusakuseisya->SetZXObject(letter->SakuseisyaCD);
    txtSyokugyo->SetZXObject(letter->Syokugyo);

    // What comes back is kept in FRiyosya, since YokaigoJyohoText reads it again whenever an entry
    // has to be worded.
    FRiyosya = assignCareLevelChoices(*cbYokaigoJyoho, letter->ZXOpenKey(), letter->NinteiNo);

    cboIryoKikan->ZXAssign(FIryouKikan->IryouKikanList, letter->IryouKikanCD);
    // No list is bound here. The physicians depend on the institution, so showPhysicians fills
    // this combo later, from ZXFormSetLoadClassAfter or after an import.
    cboSyujii->UnlinkData();
    txtSyusyobyo->SetZXObject(letter->Syusyobyo);

    // The two arrays run in parallel: index 2 pairs JirituKbnKigae with rdoKigae. An entry added
    // or moved in one has to follow in the other, or a radio group would write its code into the
    // wrong field. The loop bound of 6 must match as well.
    TZXText* const codes[] = {letter->JirituKbnIdo,     letter->JirituKbnHaisetu, letter->JirituKbnKigae,
                              letter->JirituKbnSyokuji, letter->JirituKbnNyuyoku, letter->JirituKbnSeiyo};
    TZXRadioGroupEditA* const groups[] = {rdoIdo, rdoHaisetu, rdoKigae, rdoSyokuji, rdoNyuyoku, rdoSeiyo};
    for (int i = 0; i < 6; ++i) {
        groups[i]->AddItem(QStringLiteral("0"), QStringLiteral("未設定"));
        groups[i]->AddItem(QStringLiteral("1"), QStringLiteral("自立"));
        groups[i]->AddItem(QStringLiteral("2"), QStringLiteral("一部介助"));
        groups[i]->AddItem(QStringLiteral("3"), QStringLiteral("全面介助"));
        groups[i]->SetCodeValue(codes[i]);
    }
    txtByojyo->SetZXObject(letter->ByojyoSyogai);
    txtSyokuseikatu->SetZXObject(letter->SeikatuRizum);
    txtFukuyakutou->SetZXObject(letter->FukuyakuJyokyo);
    txtTaijin->SetZXObject(letter->TaijinKankei);

    // Only the visible tab's controls are bound. HoumonNissu, KangoNaiyo, SonotaTokki and others
    // have a control on both tabs; with both bound, saving could let the hidden one write over
    // what was typed in the visible one.
    if (later) {
        txtKazoku->SetZXObject(letter->Kazoku);
        edtHomonNissu2->SetZXObject(letter->HoumonNissu);
        edtHomonKiasu2->SetZXObject(letter->HoumonKaisu);
        txtKazokuInfo->SetZXObject(letter->KazokuInfo);
        txtKangoMondai->SetZXObject(letter->KangoMondai);
        txtKangoNaiyo2->SetZXObject(letter->KangoNaiyo);
        txtIryoCareRyuiJiko->SetZXObject(letter->IryoCareRyuiJiko);
        txtHokenSvc2->SetZXObject(letter->HituyoFukusiService);
        txtRyuijiko2->SetZXObject(letter->SonotaTokki);
        txtSyobyoKeika->SetZXObject(letter->SyobyoKeika);
        txtKioReki->SetZXObject(letter->KioReki);
        txtNyuinNyusyoIryoKikan->SetZXObject(letter->NyuinNyusyoIryoKikan);
        txtSonotaRiyoService->SetZXObject(letter->SonotaRiyoService);
    } else {
        edtHomonNissu->SetZXObject(letter->HoumonNissu);
        edtHomonKiasu->SetZXObject(letter->HoumonKaisu);
        txtKangoNaiyo->SetZXObject(letter->KangoNaiyo);
        txtHokenSvc->SetZXObject(letter->HituyoFukusiService);
        txtRyuijiko->SetZXObject(letter->SonotaTokki);
    }

    // A letter opened in another mode keeps the certification number it was saved with.
    if (mode == 1 || mode == 3)
        pSetJyohoteikyoNinteiNo(*letter);

    btnTorikomi->setVisible(systemKind);
    spbEdit->setVisible(systemKind);

    // Called directly so that the screen fits the kind it opens with, without waiting for the user
    // to change it.
    cboTeikyoSakiKbnZXChange();
    lblYosikiKbn->setText(fYosikiKbnLabel(letter->SyosikiKbn->Text()));
}

// Fills the diseases and the physician of a new or copied letter without asking. This happens
// before the form set loads the controls, so the imported values appear together with the rest. In
// a copy, an import that succeeds replaces the values copied over; one that fails leaves them in
// place.
void TfrmJyohoTeikyo::ZXFormSetLoadClassBefore()
{
    const quint8 mode = ZXShowParam != nullptr ? ZXShowParam->ShowMode : 0;
    if (mode == 1 || mode == 3) {
        btnTorikomiSyobyoClick(false);
        btnTorikomiClick(false);
    }
}

// Brings the dependent parts in line with the values just loaded. The institution items are
// renewed first because showPhysicians works from that combo; the addressee handler follows, as
// the loaded kind may differ from the one seen while initialising.
void TfrmJyohoTeikyo::ZXFormSetLoadClassAfter()
{
    cboIryoKikan->ReloadItems();
    showPhysicians(*cboIryoKikan, *cboSyujii, PhysicianCodes());
    cboTeikyoSakiKbnZXChange();
}

// Runs after the controls have been written to the letter, so clearing here has the last word over
// text that hidden controls still hold. For example, a letter switched from "2" to "1" loses
// SeikatuRizum, FukuyakuJyokyo and TaijinKankei, and one switched from "1" to "2" loses the six
// JirituKbn codes, ByojyoSyogai and the visit count.
void TfrmJyohoTeikyo::ZXFormSetSaveClassAfter()
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    const QString kind = letter->JyohoTeikyoSakiKbn->Text();
    // What the addressee's form has no place for is not kept.
    if (kind == QLatin1String("1")) {
        for (TZXText* text : {letter->SeikatuRizum, letter->FukuyakuJyokyo, letter->TaijinKankei})
            text->Clear();
    } else if (kind == QLatin1String("2")) {
        for (TZXText* text : {letter->ByojyoSyogai, letter->JirituKbnIdo, letter->JirituKbnHaisetu, letter->JirituKbnKigae,
                              letter->JirituKbnSyokuji, letter->JirituKbnNyuyoku, letter->JirituKbnSeiyo})
            text->Clear();
        // The null mark is set after the number, so the count ends up as not given and not as zero
        // visits.
        letter->HoumonKaisu->SetNumber(0);
        letter->HoumonKaisu->SetIsNull(true);
    }
}

// Fits the screen to the addressee kind: first the parts shared by both layouts, then the fields
// and tops of the later tab. It runs while initialising, after loading and on a change of kind, so
// it sets captions, visibility and phrase links afresh and does not count on what the previous
// kind left behind.
void TfrmJyohoTeikyo::cboTeikyoSakiKbnZXChange()
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    // With an unset kind all four flags are false. Both life panels are then hidden, and the later
    // tab falls back to the arrangement that kinds "1" and "2" share, without the visit count.
    const QString a = letter->JyohoTeikyoSakiKbn->Text();
    const bool municipality = a == QLatin1String("1");
    const bool centre = a == QLatin1String("2");
    const bool school = a == QLatin1String("3");
    const bool institution = a == QLatin1String("4");

    edtHomonKiasu->setVisible(municipality);
    pnlSityoson->setVisible(municipality);
    pnlHokensyotyo->setVisible(false);
    // These captions are set on each run because kind "4" replaces them below; going back from "4"
    // to "2" or "3" has to bring the numbered wording back.
    txtSyokuseikatu->SetZXCaption(QStringLiteral("１　食生活、清潔、排泄、睡眠、生活リズム等について"));
    txtFukuyakutou->SetZXCaption(QStringLiteral("２　服薬等の状況について"));
    txtKazoku->SetZXCaption(QStringLiteral("３　家族等について"));
    if (centre || school || institution) {
        pnlSityoson->setVisible(false);
        pnlHokensyotyo->setVisible(true);
        // Exactly one of these two shows, which is why both captions can carry the number "３":
        // txtTaijin for a health centre, txtKazoku for a school. A medical institution also gets
        // txtKazoku, but with an unnumbered caption.
        showMemo(txtTaijin, centre);
        showMemo(txtKazoku, !centre);
        showMemo(txtNyuinNyusyoIryoKikan, institution);
        showMemo(txtSyokuseikatu, true);
        showMemo(txtFukuyakutou, true);
        if (institution) {
            txtSyokuseikatu->SetZXCaption(QStringLiteral("食生活、清潔、排泄、睡眠、生活リズム等"));
            txtFukuyakutou->SetZXCaption(QStringLiteral("服薬等の状況"));
            txtKazoku->SetZXCaption(QStringLiteral("家族、主な介護者等"));
        }
    } else {
        // The panel around these memos is already hidden, which does not take them out of the
        // phrase menu. Their links have to be switched off separately.
        for (TZXMemoEdit* m : {txtSyokuseikatu, txtFukuyakutou, txtTaijin, txtKazoku})
            m->SetZXTLink(false);
    }
    pctrlJyoho->setTabText(pctrlJyoho->indexOf(tsNitijyoSeikatu), centre || school
                                                                      ? QStringLiteral("日常生活の状況")
                                                                      : QStringLiteral("日常生活（ＡＤＬ）の状況"));

    // The links go off before the layout is tested, because an earlier layout returns just below
    // with this tab hidden. For a later layout, the showMemo calls further down switch them on
    // again for the memos that the kind shows.
    TZXMemoEdit* const content[] = {txtKangoMondai, txtKazokuInfo, txtKangoNaiyo2,
                                    txtIryoCareRyuiJiko, txtHokenSvc2, txtRyuijiko2};
    for (TZXMemoEdit* m : content)
        m->SetZXTLink(false);

    // Earlier layouts are finished here. The four person-tab texts have no place in them, and
    // their content tab is a grid in which nothing has to be moved.
    if (!LaterLayout()) {
        for (TZXMemoEdit* m : {txtKioReki, txtSyobyoKeika, txtSonotaRiyoService, txtNyuinNyusyoIryoKikan})
            showMemo(m, false);
        return;
    }
    const bool firstTwo = !school && !institution;
    showMemo(txtSyobyoKeika, school);
    showMemo(txtKioReki, institution);
    showMemo(txtSonotaRiyoService, institution);
    showMemo(txtNyuinNyusyoIryoKikan, institution);
    edtHomonNissu2->setVisible(!institution);
    edtHomonKiasu2->setVisible(municipality);
    lblNote2->setVisible(!institution);
    showMemo(txtKazokuInfo, firstTwo);
    showMemo(txtHokenSvc2, firstTwo);
    showMemo(txtKangoMondai, institution);
    showMemo(txtIryoCareRyuiJiko, school || institution);
    showMemo(txtKangoNaiyo2, true);
    showMemo(txtRyuijiko2, true);
    // For a school, txtKangoNaiyo2 runs from 110 to 220 and the care memo from 230 to 325. The
    // report button takes 330 to 358, and the last memo starts at 360. A changed height in
    // BuildContentTabs therefore has to be carried through these tops.
    if (school) {
        placeAt(txtKangoNaiyo2, 110);
        placeAt(btnGetKangoNaiyo2, 75);
        placeAt(txtIryoCareRyuiJiko, 230);
        txtIryoCareRyuiJiko->SetZXCaption(QStringLiteral("医療的ケア等の実施方法及び留意事項"));
        placeAt(txtRyuijiko2, 360);
        placeAt(btnGetTokkiJiko2, 330);
    } else if (institution) {
        // For an institution, the visit days and the note are hidden, so txtKangoMondai can use 35
        // to 110. The button follows at 115 to 143, txtKangoNaiyo2 at 145 to 255, the care memo at
        // 274 to 369, the second button at 370 to 398 and the last memo at 400.
        placeAt(txtKangoMondai, 35);
        placeAt(txtKangoNaiyo2, 145);
        placeAt(btnGetKangoNaiyo2, 115);
        placeAt(txtIryoCareRyuiJiko, 274);
        // Layouts "6" and "7" take the second wording, "8" the first. Like LaterLayout, this
        // compares the codes as texts.
        txtIryoCareRyuiJiko->SetZXCaption(letter->SyosikiKbn->Text() >= QLatin1String("8")
                                              ? QStringLiteral("ケア時の具体的な方法や留意点、継続すべき看護等")
                                              : QStringLiteral("具体的ケア方法における留意点、継続すべき看護等"));
        placeAt(txtRyuijiko2, 400);
        placeAt(btnGetTokkiJiko2, 370);
    } else {
        // Puts back the tops from BuildContentTabs, which a visit to kind "3" or "4" has changed.
        // From top to bottom the fields take 60 to 150, 156 to 184, 188 to 298, 305 to 400, 407 to
        // 435 and 440 to 535, so none overlaps the next.
        placeAt(txtKazokuInfo, 60);
        placeAt(txtKangoNaiyo2, 188);
        placeAt(btnGetKangoNaiyo2, 156);
        placeAt(txtHokenSvc2, 305);
        placeAt(txtRyuijiko2, 440);
        placeAt(btnGetTokkiJiko2, 407);
    }
}

TPhysicianCodes TfrmJyohoTeikyo::PhysicianCodes() const
{
    return physicianCodesOf(Letter());
}

// Words a certification entry in columns by padding with blanks. Position 2 gives "2回目" followed
// by three blanks to reach 6 characters, and the level name is filled up to 8. leftJustified does
// not cut a longer name, and a missing level leaves its column blank.
QString TfrmJyohoTeikyo::YokaigoJyohoText(TObject* AEntry) const
{
    return nursingplans::careLevelChoiceText(
        AEntry, FCodes.get(), FRiyosya.get(), [](const nursingplans::TCareLevelNames& ANames) {
            const QString levelText = ANames.Level != nullptr ? ANames.Level->Name()->Text() : QString();
            return QStringLiteral(" ") + (QString::number(ANames.Position) + QStringLiteral("回目")).leftJustified(6) +
                   QStringLiteral("　") + levelText.leftJustified(8) + QStringLiteral("　") + ANames.Status;
        });
}

// Asks for the source, has ActualsImport write the counts into the letter, and shows them in the
// pair of fields on the tab whose label was clicked.
void TfrmJyohoTeikyo::edtHomonNissuZXLabelClick(TZXNumberEdit* ADays)
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    // The dialog gets a letter of its own as its target, so the one on screen is not involved
    // while the user is choosing. The answer comes back through param.
    TZLKangoJyohoteikyo choice;
    TZXShowParam param;
    param.ShowMode = 2;
    const int result = zxrecords::ShowEditForm([] { return std::make_unique<TfrmJissekiGetParamJT>(); }, &choice, param);
    // Leaving the dialog without OK changes nothing. The test for an empty list also guards the
    // front() call below.
    if (result != ui::mrOk || param.ParamStrings2.isEmpty())
        return;
    const bool later = ADays == edtHomonNissu2;
    TZXNumberEdit* const counts[] = {later ? edtHomonNissu2 : edtHomonNissu, later ? edtHomonKiasu2 : edtHomonKiasu};
    // The import replaces what it finds; the counts being typed stay where it finds none.
    for (TZXNumberEdit* count : counts)
        count->ZXSaveToClass();
    nursingplans::ActualsImport(ZXModuleRuntime().FuncParam()).LetterCounts(*letter, param.ParamStrings2.front());
    for (TZXNumberEdit* count : counts)
        count->ZXLoadFromClass();
    SetZXChanged(true);
}

// Sets the certification for the month again after asking. If the question is declined, or
// pSetJyohoteikyoNinteiNo returns false, the combo is not reloaded and the letter is not marked as
// changed.
void TfrmJyohoTeikyo::cbYokaigoJyohoZXLabelClick()
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr || !nursingplans::askMonthCertification(*letter->ZXOpenKey()))
        return;
    if (!pSetJyohoteikyoNinteiNo(*letter))
        return;
    cbYokaigoJyoho->ZXLoadFromClass();
    SetZXChanged(true);
}

// Adds one text of the month's report to a letter field. AText picks the text from the report,
// ATarget receives it and AMemo shows it. ATarget has to be the field AMemo is bound to; otherwise
// keeping the typed text and reloading the memo would act on a different field from the one
// extended.
void TfrmJyohoTeikyo::AppendFromReport(const QString& AQuestion,
                                       const std::function<QString(const TZLKangoHokokusyo&)>& AText, TZXText& ATarget,
                                       TZXMemoEdit& AMemo)
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr ||
        !ZXR().MWarningQuestion(QStringLiteral("当該月の最新の訪問看護報告書から") + kCrLf + AQuestion))
        return;
    TZLKangoKeikakusyoListView plans;
    plans.OpenKeyAssign(letter->ZXOpenKey());
    // The key was taken over from the letter. Its ZXRirekiNO is cleared so that the letter's own
    // value does not narrow the search among the plans.
    plans.ZXOpenKey()->ZXRirekiNO()->Clear();
    plans.CHokokusyoUmu->SetText(QStringLiteral("2"));
    // An empty list ends the import just as a failed read does, before the typed text or the
    // letter is touched. It also makes taking entry 0 below valid.
    if (!plans.LoadFromDB() || plans.KangoKeikakusyoList->Count() == 0)
        return;
    // The list carries only the report's head: its texts come with the plan itself.
    TZLKangoKeikakusyo& latest = *plans.Keikakusyo(0);
    if (!latest.LoadFromDB())
        return;
    // The report's text comes after what is being typed, not in place of it.
    nursingplans::keepTyped(AMemo);
    const QString text = AText(*latest.ZLKangoHokokusyo);
    // With "A" in the field and "B" in the report, the result is "A", a line break and "B". An
    // empty field takes "B" alone, without a leading break, and an empty report text leaves the
    // field as it was.
    if (!text.isEmpty())
        ATarget.SetText(ATarget.Text().isEmpty() ? text : ATarget.Text() + kCrLf + text);
    AMemo.ZXLoadFromClass();
    SetZXChanged(true);
}

// Serves the buttons of both content tabs. The letter field is the same for either layout; only
// the memo to be kept and reloaded differs.
void TfrmJyohoTeikyo::GetKangoNaiyo(TZXMemoEdit* AMemo)
{
    if (TZLKangoJyohoteikyo* letter = Letter())
        AppendFromReport(QStringLiteral("「看護・リハビリテーションの内容」を取込みますか？"),
                         [](const TZLKangoHokokusyo& AReport) { return AReport.KangoRihaNaiyo->Text(); },
                         *letter->KangoNaiyo, *AMemo);
}

// AByojyoKeika selects both the question and the report text that is read. Either text goes to
// SonotaTokki, so importing one after the other leaves both in the field, in the order chosen.
void TfrmJyohoTeikyo::GetTokkiJiko(TZXMemoEdit* AMemo, bool AByojyoKeika)
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    const QString question = AByojyoKeika ? QStringLiteral("「病状の経過」を取込みますか？")
                                          : QStringLiteral("「特記すべき事項」を取込みますか？");
    const auto text = [AByojyoKeika](const TZLKangoHokokusyo& AReport) {
        return AByojyoKeika ? AReport.ByojyoKeika->Text() : AReport.TokkiJiko->Text();
    };
    AppendFromReport(question, text, *letter->SonotaTokki, *AMemo);
}

namespace {

} // namespace

// Builds the confirmation for both imports; AWhat names the item, such as "主治医". The empty entry
// puts a blank line between the question and its notes. Those notes describe the rules that
// documentOfMonth and the import functions below follow, so the wording and the code have to
// change together.
QString fSijisyoTorikomiQuestion(const QString& AWhat)
{
    return QStringList{QStringLiteral("異動情報または訪問看護指示書から") + AWhat + QStringLiteral("の情報を取り込みますか？"),
                       QString(), QStringLiteral("※指示書が1件もない場合は異動情報から取り込みます"),
                       QStringLiteral("※指示書が期限切れの場合は直近の指示書から取り込みます"),
                       QStringLiteral("※すでに設定済みの場合は上書きされます")}
        .join(kCrLf);
}

namespace {

// Leaves out empty names so that no separator is left dangling: "A", "", "B", "" becomes "A、B". If
// all names are empty, the result is an empty text.
QString joinDiseases(const QStringList& ANames)
{
    QStringList names;
    for (const QString& name : ANames)
        if (!name.isEmpty())
            names << name;
    return names.join(QStringLiteral("、"));
}

} // namespace

namespace {

// The document month's first and last day.
bool monthOf(const TZXOpenKey& AKey, rtl::TDateTime& AFirst, rtl::TDateTime& ALast)
{
    const TZXDate& month = *AKey.ZXMonthDate();
    // Without a month there is no range to compare with. The two output values are left alone and
    // the imports stop.
    if (month.IsNull())
        return false;
    // The key's date is used as the first day just as it stands, and only the last day is worked
    // out: 1 April gives 30 April.
    AFirst = month.Date();
    ALast = rtl::lastDayOfMonth(AFirst);
    return true;
}

// Of the documents (newest first), the first whose instruction or drip-infusion period
// overlaps the month and that AUsable accepts once loaded, else the first one loaded;
// none for an empty list or a failed read.
TZLHKSijisyo* documentOfMonth(const std::vector<TZLHKSijisyo*>& ADocuments, rtl::TDateTime AFirst,
                              rtl::TDateTime ALast, const std::function<bool(TZLHKSijisyo&)>& AUsable)
{
    // A period that is not set never counts as overlapping, so a document may match by its
    // instruction period, its drip-infusion period or both.
    const auto overlaps = [AFirst, ALast](const TZXDateRange& ARange) {
        return !ARange.IsNull() && ARange.IsDuplicateA(AFirst, ALast);
    };
    for (TZLHKSijisyo* document : ADocuments)
        if ((overlaps(*document->SijiDateRnage) || overlaps(*document->TentekiSijiDateRnage)) &&
            document->LoadFromDB() && AUsable(*document))
            return document;
    // This fallback looks neither at the period nor at AUsable, which is how an expired
    // instruction can still supply the values.
    if (ADocuments.empty() || !ADocuments.front()->LoadFromDB())
        return nullptr;
    return ADocuments.front();
}

// The movements of the letter's recipient and project whose part APeriod of the view
// overlaps the month; false without any.
bool loadMonthMovements(const TZXOpenKey& AKey, TZLIdoHomonInfoView& AView,
                        TZXDateRange* (*APeriod)(TZLIdoHomonInfoView&), rtl::TDateTime AFirst, rtl::TDateTime ALast)
{
    AView.OpenKeyAssign(&AKey);
    // The movements kept under the project's movement task, not those of its other tasks.
    TZLKangoKiroku2::UseMovementTask(*AView.ZXOpenKey());
    AView.CIsUseRiyosyaOpenKey->SetValue(true);
    // APeriod decides which part of a movement is matched: the callers pass CSyusyobyoKikan for
    // diseases and CSyujiiInfoKikan for the physician. It is a plain function pointer, so a lambda
    // handed in must not capture anything.
    APeriod(AView)->FrDate()->SetDate(AFirst);
    APeriod(AView)->ToDate()->SetDate(ALast);
    // True promises at least one entry, which is why the callers take Info(0) without a further
    // check.
    return AView.LoadFromDB() && AView.IdoHomonInfoList->Count() > 0;
}

// Collects the instructions in the order of the view. The pointers come from AView, so the view
// has to outlive the vector. True with an empty vector means that none are on file, and the
// imports then turn to the movements; false means that the read failed, and the import ends.
bool loadInstructions(const TZXOpenKey& AKey, TZLHKSijisyoView& AView, std::vector<TZLHKSijisyo*>& ADocuments)
{
    AView.OpenKeyAssign(&AKey);
    // Cleared so that the letter's own ZXUnyoGyomuID does not restrict which instructions are
    // found.
    AView.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
    if (!AView.LoadFromDB())
        return false;
    for (int index = 0; index < AView.HKSijisyoList->Count(); ++index)
        ADocuments.push_back(AView.Sijisyo(index));
    return true;
}

} // namespace

// Replaces the letter's disease text with that of an instruction or, where none is on file, of the
// month's movements. The field is written only just before returning true, so after a false result
// the letter is unchanged.
bool fImportJyohoteikyoSyusyobyo(TZLKangoJyohoteikyo& ALetter)
{
    rtl::TDateTime first = 0;
    rtl::TDateTime last = 0;
    TZLHKSijisyoView instructions;
    std::vector<TZLHKSijisyo*> all;
    if (!monthOf(*ALetter.ZXOpenKey(), first, last) || !loadInstructions(*ALetter.ZXOpenKey(), instructions, all))
        return false;
    // The test looks at all instructions, before the special ones are taken out. If only special
    // ones are on file, the list searched is empty and the import returns false without turning to
    // the movements.
    if (!all.empty()) {
        // Special instructions carry no diseases: they are passed over throughout.
        std::vector<TZLHKSijisyo*> documents;
        for (TZLHKSijisyo* document : all) {
            const int kind = document->SijisyoKbn->IsNull() ? 0 : document->SijisyoKbn->Number();
            if (kind != skHKTokuSijisyo && kind != skHKTokuSijisyoSeisin)
                documents.push_back(document);
        }
        // Any document that can be loaded is accepted here, while fImportSyujii also asks for a
        // physician key.
        TZLHKSijisyo* document = documentOfMonth(documents, first, last, [](TZLHKSijisyo&) { return true; });
        if (document == nullptr)
            return false;
        ALetter.Syusyobyo->SetText(joinDiseases({document->GetSyusyobyo(1), document->GetSyusyobyo(2),
                                                 document->GetSyusyobyo(3), document->GetSyusyobyo(4)}));
        return true;
    }
    TZLIdoHomonInfoView movements;
    if (!loadMonthMovements(*ALetter.ZXOpenKey(), movements, [](TZLIdoHomonInfoView& AView) { return AView.CSyusyobyoKikan; }, first,
                            last))
        return false;
    // The first movement found supplies the text. SyobyoNaiyo is joined as a fourth name after the
    // three diseases, so a movement with a single disease gives that name without separators.
    const TZLIdoRiyoSyusyobyo& diseases = *movements.Info(0)->IdoRiyoSyusyobyo;
    ALetter.Syusyobyo->SetText(joinDiseases({diseases.Syobyo1->Text(), diseases.Syobyo2->Text(),
                                             diseases.Syobyo3->Text(), diseases.SyobyoNaiyo->Text()}));
    return true;
}

// Sets the three codes together or not at all, so a physician cannot end up beside an institution
// from another source. It takes a key and the target numbers instead of a letter, which keeps it
// independent of this document; fImportJyohoteikyoSyujii supplies the letter's own.
bool fImportSyujii(const TZXOpenKey& AKey, TZXNumber& AIryouKikanCD, TZXNumber& ASinryoKamokuCD, TZXNumber& ASyujiiCD)
{
    rtl::TDateTime first = 0;
    rtl::TDateTime last = 0;
    TZLHKSijisyoView instructions;
    std::vector<TZLHKSijisyo*> documents;
    if (!monthOf(AKey, first, last) || !loadInstructions(AKey, instructions, documents))
        return false;
    if (!documents.empty()) {
        // Within the month, an instruction without a first physician key is passed over in favour
        // of one further down the list that has it.
        TZLHKSijisyo* document = documentOfMonth(documents, first, last, [](TZLHKSijisyo& ADocument) {
            return !ADocument.GetSyujiiKeyText(1).isEmpty();
        });
        if (document == nullptr)
            return false;
        AIryouKikanCD.SetNumberText(document->GetSyujiiKeyText(1));
        ASinryoKamokuCD.SetNumberText(document->GetSyujiiKeyText(2));
        ASyujiiCD.SetNumberText(document->GetSyujiiKeyText(3));
        return true;
    }
    // Reached only when no instruction is on file. An instruction that exists but cannot be read
    // has already ended the import above.
    TZLIdoHomonInfoView movements;
    if (!loadMonthMovements(AKey, movements, [](TZLIdoHomonInfoView& AView) { return AView.CSyujiiInfoKikan; }, first,
                            last))
        return false;
    const TZLIdoSyujiiInfo& physician = *movements.Info(0)->IdoSyujiiInfo;
    AIryouKikanCD.Assign(physician.IryoKikanID);
    ASinryoKamokuCD.Assign(physician.SinryoKamokuID);
    ASyujiiCD.Assign(physician.SyujiiID);
    return true;
}

bool fImportJyohoteikyoSyujii(TZLKangoJyohoteikyo& ALetter)
{
    return fImportSyujii(*ALetter.ZXOpenKey(), *ALetter.IryouKikanCD, *ALetter.SinryoKamokuCD, *ALetter.SyujiiCD);
}

// AAsk is true for the button and false while a new or copied letter is prefilled. A declined
// question or a failed import leaves the combos and the changed mark as they are.
void TfrmJyohoTeikyo::btnTorikomiClick(bool AAsk)
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    if (AAsk && !ZXR().MWarningQuestion(fSijisyoTorikomiQuestion(QStringLiteral("主治医"))))
        return;
    if (!fImportJyohoteikyoSyujii(*letter))
        return;
    cboIryoKikan->ZXLoadFromClass();
    // Comes after the institution combo has been reloaded, because the physicians offered depend
    // on the institution it now shows.
    showPhysicians(*cboIryoKikan, *cboSyujii, PhysicianCodes());
    SetZXChanged(true);
}

// Works like btnTorikomiClick, but for the disease text. What is being typed is not saved first,
// since the import replaces the whole field, as the question announces.
void TfrmJyohoTeikyo::btnTorikomiSyobyoClick(bool AAsk)
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    if (AAsk && !ZXR().MWarningQuestion(fSijisyoTorikomiQuestion(QStringLiteral("主傷病名"))))
        return;
    if (!fImportJyohoteikyoSyusyobyo(*letter))
        return;
    txtSyusyobyo->ZXLoadFromClass();
    SetZXChanged(true);
}

void TfrmJyohoTeikyo::btnByomeiClick()
{
    // The disease-name picker belongs to another delivery; without it nothing happens.
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    // Puts the typed text into the letter before the picker runs. Otherwise the joining below
    // would start from the older text, and the reload would remove what was typed.
    txtSyusyobyo->ZXSaveToClass();
    TZXModuleStart start;
    start.File = QStringLiteral("基本情報\\ZB340");
    start.FormIndex = 1;
    start.Key = letter->ZXOpenKey();
    const std::optional<TZXModuleAnswer> answer = ZXStartModule(ZXModuleRuntime(), start);
    // No answer at all and a result other than 1 are treated alike: nothing is added and the
    // letter is not marked as changed here.
    if (!answer || answer->Result != 1)
        return;
    if (!answer->Strings.isEmpty()) {
        QString text = letter->Syusyobyo->Text();
        // With "A" present and "B" picked, yes gives "B" and no gives "A、B". An empty field takes
        // "B" without a question.
        if (!text.isEmpty()) {
            if (ZXR().MWarningQuestionDefNO(QStringLiteral("既に設定された病名を上書きしますか？")))
                text.clear();
            else
                text += QStringLiteral("、");
        }
        letter->Syusyobyo->SetText(text + answer->Strings.first());
        txtSyusyobyo->ZXLoadFromClass();
    }
    SetZXChanged(true);
}

void TfrmJyohoTeikyo::ZXFormSetPreview(QObject* ASender)
{
    TZLKangoJyohoteikyo* letter = Letter();
    if (letter == nullptr)
        return;
    // The last argument is false for btnPrint and true for any other sender, so the preview button
    // and the form set's own preview event are handled alike.
    ZXModuleRuntime().PrintForm(kLetterPrintForm, letter, ASender != btnPrint);
}
