#include "modules/care/rehabplan/rehabplanD01.h"

#include "modules/care/rehabplan/RehabPlanForms.h"

#include "modules/care/rehabplan/dialogs/rehabplanD02.h"
#include "modules/care/rehabplan/dialogs/rehabplanD03.h"
#include "modules/care/rehabplan/dialogs/rehabplanD04.h"
#include "modules/care/rehabplan/dialogs/rehabplanD05.h"
#include "modules/care/rehabplan/dialogs/rehabplanD07.h"
#include "modules/care/rehabplan/dialogs/rehabplanD09.h"
#include "modules/care/rehabplan/dialogs/rehabplanD10.h"
#include "modules/care/rehabplan/dialogs/rehabplanD11.h"

#include "modules/care/rehabplan/plan/ZBAccessKankyoMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessKatudoADLMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessKatudoIADLMenu.h"
#include "modules/care/rehabplan/plan/ZBAccessSinsinKinoMenu.h"
#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/plan/rehabplanD08.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/providers/ZBJigyosya.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramHost.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXChangeStatusCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXClaimMonthScreen.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXHistoryGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"

#include "platform/rtl/DateTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

const QString kNewer = QStringLiteral("2");
const QString kEraDate = QStringLiteral("gge\"年\"m\"月\"d\"日\"");

bool IsNewer(const QString& ALayout)
{
    return ALayout == kNewer;
}

// The item ID of a menu row.
int MenuID(TObject* AObject)
{
    if (const auto* adl = zx::zx_cast<TZBAccessKatudoADLMenu>(AObject))
        return adl->AssessmentID->Number();
    if (const auto* iadl = zx::zx_cast<TZBAccessKatudoIADLMenu>(AObject))
        return iadl->AssessmentID->Number();
    return -1;
}

QString MikomiText(int AValue)
{
    switch (AValue) {
    case 10: return QStringLiteral("改善");
    case 5: return QStringLiteral("維持");
    case 1: return QStringLiteral("悪化");
    default: return QString();
    }
}

QString UmuText(const QString& ACode)
{
    return ACode == QLatin1String("2") ? QStringLiteral("あり") : ACode == QLatin1String("1") ? QStringLiteral("なし") : QString();
}

// The present state of an activity item in words (newer layout).
QString JyokyoWords(const TZBAccessKatudo& AItem)
{
    const int id = AItem.AccessID->Number();
    if (id == 40 || id == 60 || id == 350 || id == 360 || id == 370 || id == 380)
        return AItem.JyokyoTEXT->Text();
    if (AItem.Genjyo->IsNull())
        return QString();
    const int value = AItem.Genjyo->Number();
    const auto pick = [value](std::initializer_list<std::pair<int, const char*>> AWords) {
        for (const auto& [code, words] : AWords)
            if (code == value)
                return QString::fromUtf8(words);
        return QString();
    };
    switch (id) {
    case 80: return pick({{15, "15:自立"}, {10, "10:一部介助(監視下)"}, {5, "5:一部介助(座れるが移れない)"}, {0, "0:全介助"}});
    case 120: return pick({{15, "15:自立"}, {10, "10:一部介助(歩行器等)"}, {5, "5:一部介助(車椅子操作が可能)"}, {0, "0:全介助"}});
    case 90:
    case 110: return pick({{5, "5:自立"}, {1, "0:一部介助"}, {0, "0:全介助"}});
    case 70:
    case 100:
    case 130:
    case 140:
    case 150:
    case 160: return pick({{10, "10:自立"}, {5, "5:一部介助"}, {0, "0:全介助"}});
    default: return pick({{3, "自立"}, {2, "見守り"}, {1, "一部介助"}, {0, "全介助"}});
    }
}

// The older layout's value of an item shown as text for items 40 and 60.
QString OlderValue(const TZBAccessKatudo& AItem, const TZXNumber& AValue, const TZXText& AText)
{
    const int id = AItem.AccessID->Number();
    return id == 40 || id == 60 ? AText.Text() : AValue.Text();
}

// The group title on the first row of a group.
QString GroupTitle(const QString& ALayout, int AID)
{
    if (IsNewer(ALayout)) {
        switch (AID) {
        case 320: return QStringLiteral("基本的動作");
        case 70: return QStringLiteral("ADL");
        case 170: return QStringLiteral("IADL");
        default: return QString();
        }
    }
    switch (AID) {
    case 10: return QStringLiteral("基本的動作");
    case 50: return QStringLiteral("他");
    case 70: return QStringLiteral("ADL");
    case 170: return QStringLiteral("IADL");
    default: return QString();
    }
}

// The environment item's "状況" in words (newer layout).
QString KankyoJyokyo(const TZBAccessKankyo& AItem)
{
    QStringList lines;
    switch (AItem.KankyoID->Number()) {
    case 10:
        if (AItem.KazokuDoukyoUmu->Text() == QLatin1String("2"))
            lines << QStringLiteral("独居");
        else if (AItem.KazokuDoukyoUmu->Text() == QLatin1String("1"))
            lines << QStringLiteral("同居(") + AItem.KazokuDoukyo->Text() + u')';
        break;
    case 20: {
        const std::pair<const TZXBoolean*, const char*> aids[] = {
            {AItem.FukusiTueUmu, "杖"},       {AItem.FukusiSouguUmu, "装具"},  {AItem.FukusiHokoukiUmu, "歩行器"},
            {AItem.FukusiKurumaisuUmu, "車椅子"}, {AItem.FukusiTesuriUmu, "手すり"}, {AItem.FukusiBedoUmu, "ベッド"},
            {AItem.FukusiPorToireUmu, "ポータブルトイレ"}};
        for (const auto& [flag, name] : aids)
            if (flag->Value())
                lines << QString::fromUtf8(name);
        break;
    }
    case 30: {
        const std::pair<const TZXBoolean*, QString> home[] = {
            {AItem.JyuIkkodateUmu, QStringLiteral("一戸建て")},
            {AItem.JyuSyugouUmu, QStringLiteral("集合住宅(居住階:") + AItem.JyuSyugouKaisu->Text() + u')'},
            {AItem.JyuKaidanUmu, QStringLiteral("階段")},
            {AItem.JyuEleUmu, QStringLiteral("エレベータ")},
            {AItem.JyuTesuriUmu, QStringLiteral("手すり(設置場所:") + AItem.JyuTesuribasyo->Text() + u')'},
            {AItem.JyuSyokutaku1Umu, QStringLiteral("座卓")},
            {AItem.JyuSyokutaku2Umu, QStringLiteral("テーブル・いす")},
            {AItem.JyuToire1Umu, QStringLiteral("洋式")},
            {AItem.JyuToire2Umu, QStringLiteral("和式")},
            {AItem.JyuToire3Umu, QStringLiteral("ポータブルトイレ")}};
        for (const auto& [flag, text] : home)
            if (flag->Value())
                lines << text;
        break;
    }
    case 60:
        if (AItem.KoutuUmu->Text() == QLatin1String("2"))
            lines << QStringLiteral("有(") + AItem.KoutuAriTEXT->Text() + u')';
        else if (AItem.KoutuUmu->Text() == QLatin1String("1"))
            lines << QStringLiteral("無");
        break;
    default:
        lines << AItem.Biko->Text();
        break;
    }
    return lines.join(u'\n');
}

QString TyouseiText(const QString& ACode)
{
    if (ACode == QLatin1String("3"))
        return QStringLiteral("済");
    if (ACode == QLatin1String("2"))
        return QStringLiteral("改修中");
    if (ACode == QLatin1String("1"))
        return QStringLiteral("未調整");
    return QString();
}

template <class Dialog>
TZXEditFormClass dialogOf()
{
    return [] { return std::make_unique<Dialog>(); };
}

QLabel* TotalBox(QWidget* AParent, const QString& AName)
{
    auto* box = new QLabel(AParent);
    box->setObjectName(AName);
    box->setFrameShape(QFrame::Panel);
    box->setFrameShadow(QFrame::Sunken);
    box->setMinimumWidth(50);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return box;
}

// The fixed phrases of the texts: the access key and whether a phrase is added to the
// text or replaces it.
struct TPhrase {
    TZXText* const TZBRihaKeikakuAssess::*member;
    const char* key;
    TZXTeikeiAction action;
};
using P = TZBRihaKeikakuAssess;
const TPhrase kPhrases[] = {
    {&P::EnjyoHousin, "ZV_RIHAASS_KIHON_HOSIN", taAdd},
    {&P::Kadai, "ZV_RIHAASS_KIHON_KADAI", taAdd},
    {&P::RiyosyaKibo, "ZV_RIHAASS_KIHON_HONNINKIBO", taAdd},
    {&P::KazokuKibo, "ZV_RIHAASS_KIHON_KAZOKUKIBO", taAdd},
    {&P::IsiComment, "ZV_RIHAASS_KIHON_ISI", taAdd},
    {&P::Byomei, "ZV_RIHAASS_KENKO_BYOMEI", taOverwrite},
    {&P::Keika, "ZV_RIHAASS_KENKO_KEIKA", taOverwrite},
    {&P::ControlJyokyo, "ZV_RIHAASS_KENKO_GAPPEI", taOverwrite},
    {&P::Haiyo, "ZV_RIHAASS_KENKO_SEIKATU_F", taOverwrite},
    {&P::IgakuKanri, "ZV_RIHAASS_KENKO_KADAI", taOverwrite},
    {&P::RihaJyokyo, "ZV_RIHAASS_KENKO_JYOKYO", taOverwrite},
    {&P::KateiYakuwari, "ZV_RIHAASS_SANKA_KATEIYAKUWARI", taAdd},
    {&P::YokaKatudo, "ZV_RIHAASS_SANKA_YOKAKATUDO", taAdd},
    {&P::SyakaiTiikiKatudo, "ZV_RIHAASS_SANKA_SYAKAI", taAdd},
    {&P::SyakaiSankaTorikumi, "ZV_RIHAASS_SANKA_SYAKAISANKA", taAdd},
    {&P::TokkiJiko, "ZV_RIHAASS_KATUDO_TOKKIJIKO", taAdd},
    {&P::KadaiYouinBunseki, "ZV_RIHAASS_KATUDO_YOINBUNSEKI", taAdd},
    {&P::KinoSyogaiKadai, "ZV_RIHAASS_KATUDO_YOINBUNSEKI", taAdd},
    {&P::JyuyoKadai, "ZV_RIHAASS_KATUDO_JYUYO", taAdd},
    {&P::KinoSyogaiIgaiYouin, "ZV_RIHAASS_KATUDO_YOUIN", taAdd},
    {&P::Sonota, "ZV_RIHAASS_KATUDO_RIYO_SONOTA", taAdd},
    {&P::HyoukaSeikatuJyokyo, "ZV_RIHAASS_HYOKA_SEIKATUJYOKYO", taAdd},
    {&P::HyoukaTiikiKatudo, "ZV_RIHAASS_HYOKA_TIIKIKATUDO", taAdd},
    {&P::NoHoumonRiyu, "ZV_RIHAASS_HYOKA_KEIKAKU", taAdd},
    {&P::RihaTyokiMokuhyo, "ZV_RIHAASS_JYOKYO_TYOKI", taOverwrite},
    {&P::RihaTankiMokuhyo, "ZV_RIHAASS_JYOKYO_TANKI", taOverwrite},
    {&P::RihaKongoHousin, "ZV_RIHAASS_JYOKYO_HOSIN", taOverwrite},
    {&P::RihaTanto, "ZV_RIHAASS_JYOKYO_RIHA", taAdd},
    {&P::Tanto, "ZV_RIHAASS_JYOKYO_TANTO", taAdd},
    {&P::TantoSonotaText, "ZV_RIHAASS_JYOKYO_SONOTA", taAdd},
    {&P::RihaJissiRyuiten, "ZV_RIHAASS_JYOKYO_RYUI", taOverwrite},
    {&P::RihaEndMeyasu, "ZV_RIHAASS_JYOKYO_END", taOverwrite},
};

// The member's fixed phrases on its edit: 10 phrases of up to 50 bytes.
void LinkPhrases(TZXCustomTextEdit& AEdit, TZXText* const TZBRihaKeikakuAssess::*AMember)
{
    for (const TPhrase& phrase : kPhrases) {
        if (phrase.member != AMember)
            continue;
        AEdit.ZXTKey = QString::fromLatin1(phrase.key);
        AEdit.ZXTAction = phrase.action;
        AEdit.ZXTCount = 10;
        AEdit.ZXTLength = 50;
        AEdit.SetZXTLink(true);
        return;
    }
}

} // namespace

struct TfrmRihaKeikaku::TBinding {
    TZXCustomEdit* edit;
    std::function<void(TZBRihaKeikakuAssess&)> bind;
};

TfrmRihaKeikaku::TfrmRihaKeikaku(QWidget* AParent)
    : TfrmZXMain(AParent)
    , FADLMenu(std::make_unique<TZBAccessKatudoADLMenuView>())
    , FIADLMenu(std::make_unique<TZBAccessKatudoIADLMenuView>())
    , FSinsinKinoMenu(std::make_unique<TZBAccessSinsinKinoMenuView>())
    , FKankyoMenu(std::make_unique<TZBAccessKankyoMenuView>())
{
    setObjectName(QStringLiteral("frmRihaKeikaku"));
    setWindowTitle(QStringLiteral("リハビリテーション計画書"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftDBSave, ftSaveMsg, ftChangeMsg});
    btnSave->setText(QStringLiteral("登録"));
    btnClose->setText(QStringLiteral("閉じる"));
    // A plan is kept under its recipient: without one there is nothing to register it under.
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) {
        TZBRihaKeikakuAssess* plan = SelectedPlan();
        if (plan != nullptr && plan->ZXOpenKey()->ZXRiyosyaID()->Text().trimmed().isEmpty()) {
            AError = true;
            AMessage = QStringLiteral("利用者が選択されていません");
        }
    };
    if (QLayout* bottom = shpFixed3->layout()) {
        bottom->addWidget(btnSave);
        bottom->addWidget(btnClose);
    }
    resize(1180, 760);

    BuildTopBar();
    // The pages are taller than a small screen: the body scrolls, and the bar with 登録
    // and 閉じる below it stays in view.
    QWidget* body = ScrollingWorkArea();
    auto* work = new QHBoxLayout(body);
    work->setContentsMargins(8, 8, 8, 8);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("（新規作成時）書式区分"), body));
    cboSyosikiKbn = new QComboBox(body);
    cboSyosikiKbn->setObjectName(QStringLiteral("cboSyosikiKbn"));
    cboSyosikiKbn->addItem(QStringLiteral("平成30年4月版"), kNewer);
    cboSyosikiKbn->addItem(QStringLiteral("平成30年3月以前"), QStringLiteral("1"));
    cboSyosikiKbn->setCurrentIndex(0);
    left->addWidget(cboSyosikiKbn);
    sdgRirekiList = new TZXMultiGrid(body);
    sdgRirekiList->setObjectName(QStringLiteral("sdgRirekiList"));
    left->addWidget(sdgRirekiList, 1);
    work->addLayout(left);
    pgcMain = new QTabWidget(body);
    pgcMain->setObjectName(QStringLiteral("pgcMain"));
    work->addWidget(pgcMain, 1);
    rgHoumonTusyoKbn->SetZXControlOwner(sdgRirekiList);
    cboRegistStateEdit->SetZXControlOwner(sdgRirekiList);
    BuildPages(pgcMain);
    SetUpHistoryGrid();
    SetUpAssessmentGrids();

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnPrintPreviewBefore = [this](TZXPrinter*, TZXObject*& ATarget) {
        TObject* target = ATarget != nullptr ? ATarget : ZXTarget;
        ZXFormSetPrintPreviewBefore(target);
        ATarget = dynamic_cast<TZXObject*>(target);
    };
    ZXFormSet->OnPreview = [this](QObject*) {
        TZBRihaKeikakuAssess* plan = SelectedPlan();
        if (plan == nullptr)
            return;
        ZXModuleRuntime().PrintForm(kRehabPlanPrintForm, plan, true);
    };
}

TfrmRihaKeikaku::~TfrmRihaKeikaku() = default;

void TfrmRihaKeikaku::BuildTopBar()
{
    auto* top = new QHBoxLayout(shpFixed1);
    // The badge keeps to the bar's right edge by itself; the controls stay clear of it.
    top->setContentsMargins(11, 4, 11 + 90 + 8, 4);
    pnlChangeStatus = new TZXChangeStatusCtrl(shpFixed1);
    pnlChangeStatus->setObjectName(QStringLiteral("pnlChangeStatus"));
    top->addWidget(new QLabel(QStringLiteral("利用者"), shpFixed1));
    slRiyosya = new TZXRiyosyaSel2(shpFixed1);
    slRiyosya->setObjectName(QStringLiteral("slRiyosya"));
    slRiyosya->setMinimumWidth(220);
    slRiyosya->SelectionScreen = [](TZXSelectionCall& ACall) { selectionScreenThrough(ZXModuleRuntime().Module())(ACall); };
    top->addWidget(slRiyosya);
    top->addStretch(1);
    cboRegistStateEdit = new TZXRegistStateEdit(shpFixed1);
    cboRegistStateEdit->setObjectName(QStringLiteral("cboRegistStateEdit"));
    top->addWidget(cboRegistStateEdit);
    Bind(cboRegistStateEdit, [this](TZBRihaKeikakuAssess& APlan) { cboRegistStateEdit->SetCodeValue(APlan.TourokuJyokyo()); });
    rgHoumonTusyoKbn = new TZXRadioGroupEditA(shpFixed1);
    rgHoumonTusyoKbn->setObjectName(QStringLiteral("rgHoumonTusyoKbn"));
    rgHoumonTusyoKbn->SetZXColumns(2);
    rgHoumonTusyoKbn->setMinimumSize(170, 44);
    rgHoumonTusyoKbn->AddItem(QStringLiteral("1"), QStringLiteral("訪問"));
    rgHoumonTusyoKbn->AddItem(QStringLiteral("2"), QStringLiteral("通所"));
    top->addWidget(rgHoumonTusyoKbn);
    Bind(rgHoumonTusyoKbn, [this](TZBRihaKeikakuAssess& APlan) { rgHoumonTusyoKbn->SetCodeValue(APlan.HoumonTusyoKbn); });
    // In the newer layout another service kind offers other offices.
    rgHoumonTusyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        TZBRihaKeikakuAssess* plan = SelectedPlan();
        if (plan == nullptr || !IsNewer(FLayout))
            return;
        rgHoumonTusyoKbn->ZXSaveToClass();
        RefillOffices(plan->HoumonTusyoKbn->Text());
        MarkPlanChanged();
    };
}

void TfrmRihaKeikaku::Bind(TZXCustomEdit* AEdit, std::function<void(TZBRihaKeikakuAssess&)> ABind)
{
    FBindings.push_back(TBinding{AEdit, std::move(ABind)});
}

void TfrmRihaKeikaku::AddLayoutControl(bool AOlder, const QString& ACaption, QWidget* AControl)
{
    (AOlder ? FOlderControls : FNewerControls).emplace_back(ACaption, AControl);
}

QWidget* TfrmRihaKeikaku::LayoutControl(const QString& ALayout, const QString& ACaption) const
{
    for (const auto& [caption, control] : IsNewer(ALayout) ? FNewerControls : FOlderControls)
        if (caption == ACaption)
            return control;
    return nullptr;
}

void TfrmRihaKeikaku::BuildPages(QWidget* AParent)
{
    // A memo, a short text, a count or a flag bound to a member of the chosen plan; with a
    // layout, a control of that layout only.
    enum TOnly { both, older, newer };
    const auto place = [this](QGridLayout* AGrid, TZXCustomEdit* AEdit, const QString& ACaption, TOnly AOnly, int ASpan) {
        AEdit->SetZXCaption(ACaption);
        AEdit->SetZXControlOwner(sdgRirekiList);
        AGrid->addWidget(AEdit, AGrid->rowCount(), 0, 1, ASpan);
        if (AOnly != both)
            AddLayoutControl(AOnly == older, ACaption, AEdit);
    };
    const auto memo = [&](QGridLayout* AGrid, const QString& ACaption, TZXText* const TZBRihaKeikakuAssess::*AMember,
                          TOnly AOnly = both) {
        auto* edit = new TZXMemoEdit(AGrid->parentWidget());
        edit->SetZXMaxLength(2000);
        // Never lower than its memo needs, which would otherwise run out of it.
        edit->setMinimumHeight(std::max(56, edit->minimumSizeHint().height()));
        LinkPhrases(*edit, AMember);
        place(AGrid, edit, ACaption, AOnly, 2);
        Bind(edit, [edit, AMember](TZBRihaKeikakuAssess& APlan) { edit->SetZXObject(APlan.*AMember); });
        return edit;
    };
    const auto date = [&](QGridLayout* AGrid, const QString& ACaption, TZXDate* const TZBRihaKeikakuAssess::*AMember) {
        auto* edit = new TZXDateEdit(AGrid->parentWidget());
        edit->SetZXDateInputType(ditOriginal);
        edit->SetZXDateFormat(kEraDate);
        place(AGrid, edit, ACaption, both, 1);
        Bind(edit, [edit, AMember](TZBRihaKeikakuAssess& APlan) { edit->SetZXObject(APlan.*AMember); });
        return edit;
    };
    const auto text = [&](QGridLayout* AGrid, const QString& ACaption, TZXText* const TZBRihaKeikakuAssess::*AMember,
                          TOnly AOnly = both) {
        auto* edit = new TZXTextEdit(AGrid->parentWidget());
        edit->SetZXMaxLength(1000);
        LinkPhrases(*edit, AMember);
        place(AGrid, edit, ACaption, AOnly, 2);
        Bind(edit, [edit, AMember](TZBRihaKeikakuAssess& APlan) { edit->SetZXObject(APlan.*AMember); });
        return edit;
    };
    const auto radio = [&](QGridLayout* AGrid, const QString& ACaption, TZXText* const TZBRihaKeikakuAssess::*AMember,
                           std::initializer_list<std::pair<const char*, const char*>> AItems, TOnly AOnly) {
        auto* edit = new TZXRadioGroupEditA(AGrid->parentWidget());
        edit->SetZXColumns(static_cast<int>(AItems.size()));
        edit->setMinimumHeight(44);
        for (const auto& [code, name] : AItems)
            edit->AddItem(QString::fromUtf8(code), QString::fromUtf8(name));
        place(AGrid, edit, ACaption, AOnly, 2);
        Bind(edit, [edit, AMember](TZBRihaKeikakuAssess& APlan) { edit->SetCodeValue(APlan.*AMember); });
    };
    const auto flag = [&](QGridLayout* AGrid, const QString& ACaption, TZXBoolean* const TZBRihaKeikakuAssess::*AMember,
                          TOnly AOnly = both) {
        auto* check = new TZXCheckBoxEdit(AGrid->parentWidget());
        place(AGrid, check, ACaption, AOnly, 1);
        Bind(check, [check, AMember](TZBRihaKeikakuAssess& APlan) { check->SetZXObject(APlan.*AMember); });
        return check;
    };
    // A choice of a code list of the code master, filled when the screen opens.
    const auto codeChoice = [&](QGridLayout* AGrid, const QString& ACaption, const QString& AKind,
                                TZXFieldType* (*AMember)(TZBRihaKeikakuAssess&), TOnly AOnly) {
        auto* edit = new TZXComboBoxEditA(AGrid->parentWidget());
        place(AGrid, edit, ACaption, AOnly, 2);
        FCodeChoices.emplace_back(AKind, edit);
        Bind(edit, [edit, AMember](TZBRihaKeikakuAssess& APlan) { edit->SetCodeValue(AMember(APlan)); });
        return edit;
    };
    // A check box with the count beside it: the count only while ticked, cleared when unticked.
    const auto service = [&](QGridLayout* AGrid, const QString& ACaption, TZXBoolean* const TZBRihaKeikakuAssess::*AFlag,
                             TZXNumber* const TZBRihaKeikakuAssess::*ACount, TOnly AOnly = both) {
        auto* check = new TZXCheckBoxEdit(AGrid->parentWidget());
        check->setObjectName(QStringLiteral("chk") + ACaption);
        auto* count = new TZXNumberEdit(AGrid->parentWidget());
        count->setObjectName(QStringLiteral("edt") + ACaption + QStringLiteral("回数"));
        count->SetZXCaptionB(QStringLiteral("回"));
        count->SetZXMinValue(0);
        check->SetZXCaption(ACaption);
        check->SetZXControlOwner(sdgRirekiList);
        count->SetZXCaption(QStringLiteral("週"));
        count->SetZXControlOwner(sdgRirekiList);
        const int row = AGrid->rowCount();
        AGrid->addWidget(check, row, 0);
        AGrid->addWidget(count, row, 1);
        if (AOnly != both) {
            AddLayoutControl(AOnly == older, ACaption, check);
            AddLayoutControl(AOnly == older, ACaption + QStringLiteral("回数"), count);
        }
        Bind(check, [check, AFlag](TZBRihaKeikakuAssess& APlan) { check->SetZXObject(APlan.*AFlag); });
        Bind(count, [count, ACount](TZBRihaKeikakuAssess& APlan) { count->SetZXObject(APlan.*ACount); });
        FTickedEdits.emplace_back(check, count);
        connect(check->CheckBox(), &QCheckBox::toggled, this, [this, count, ACount](bool AOn) {
            count->SetZXEnabled(AOn);
            if (!AOn)
                if (TZBRihaKeikakuAssess* plan = SelectedPlan(); plan != nullptr && !(plan->*ACount)->IsNull()) {
                    (plan->*ACount)->Clear();
                    count->ZXLoadFromClass();
                }
        });
    };
    const auto page = [AParent](QWidget*& APage, const QString& ATitle, const QString& AName) {
        APage = new QWidget(AParent);
        APage->setObjectName(AName);
        static_cast<QTabWidget*>(AParent)->addTab(APage, ATitle);
        auto* grid = new QGridLayout(APage);
        grid->setColumnStretch(0, 1);
        return grid;
    };

    QGridLayout* kihon = page(tsKihon, QStringLiteral("基本情報"), QStringLiteral("tsKihon"));
    dtSakuseiDate = date(kihon, QStringLiteral("計画作成日"), &TZBRihaKeikakuAssess::SakuseiDate);
    dtSakuseiDate->setObjectName(QStringLiteral("dtSakuseiDate"));
    // The certification: choosing one takes its event and care level into the plan.
    cboNintei = new TZXComboBoxEdit(tsKihon);
    cboNintei->setObjectName(QStringLiteral("cboNintei"));
    cboNintei->ZXIsUnSelect = true;
    place(kihon, cboNintei, QStringLiteral("要介護認定情報"), both, 2);
    cboNintei->OnZXItemSet = [this](TObject* AEntry, QString& AName) { AName = NinteiText(AEntry); };
    cboNintei->OnZXLoadFromClass = [this](TObject* AEntry, const QString&, bool& AEqual) {
        const auto* entry = dynamic_cast<const TZBRiyosyaNintei*>(AEntry);
        const TZBRihaKeikakuAssess* plan = SelectedPlan();
        AEqual = entry != nullptr && plan != nullptr && !plan->NinteiEventID->IsNull() &&
                 entry->ZXOpenKey()->ZXEventID()->Number() == plan->NinteiEventID->Number() &&
                 entry->ZXOpenKey()->ZXEventDate()->Date() == plan->NinteiEventDate->Date();
    };
    cboNintei->OnZXSaveToClass = [this](TObject* AEntry, QString&) {
        const auto* entry = dynamic_cast<const TZBRiyosyaNintei*>(AEntry);
        TZBRihaKeikakuAssess* plan = SelectedPlan();
        if (entry == nullptr || plan == nullptr)
            return;
        plan->NinteiEventDate->Assign(entry->ZXOpenKey()->ZXEventDate());
        plan->NinteiEventID->Assign(entry->ZXOpenKey()->ZXEventID());
        plan->KaigoKubunID->SetNumberText(entry->ZBKaigoJyoho->YokaigoKubunCD->Text());
        cboKaigoKubun->ZXLoadFromClass();
    };
    cboNintei->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboNintei->ZXSaveToClass(); };
    Bind(cboNintei, [this](TZBRihaKeikakuAssess&) {
        if (FNintei)
            cboNintei->ZXAssign(FNintei->RiyosyaNinteiList, nullptr);
    });
    cboKaigoKubun = codeChoice(kihon, QStringLiteral("要介護度"), QStringLiteral("要介護状態区分"),
                               [](TZBRihaKeikakuAssess& APlan) -> TZXFieldType* { return APlan.KaigoKubunID; }, both);
    memo(kihon, QStringLiteral("居宅サービス計画の総合的援助の方針"), &TZBRihaKeikakuAssess::EnjyoHousin);
    memo(kihon, QStringLiteral("居宅サービス計画の解決すべき具体的な課題"), &TZBRihaKeikakuAssess::Kadai);
    memo(kihon, QStringLiteral("利用者の希望"), &TZBRihaKeikakuAssess::RiyosyaKibo, older);
    memo(kihon, QStringLiteral("ご家族の希望"), &TZBRihaKeikakuAssess::KazokuKibo, older);
    memo(kihon, QStringLiteral("本人の希望"), &TZBRihaKeikakuAssess::RiyosyaKibo, newer);
    memo(kihon, QStringLiteral("家族の希望"), &TZBRihaKeikakuAssess::KazokuKibo, newer);
    memo(kihon, QStringLiteral("医師の指示"), &TZBRihaKeikakuAssess::IsiComment, older);
    cboJigyosyoCD = new TZXComboBoxEdit(tsKihon);
    cboJigyosyoCD->setObjectName(QStringLiteral("cboJigyosyoCD"));
    place(kihon, cboJigyosyoCD, QStringLiteral("通所リハビリ事業所"), newer, 2);
    Bind(cboJigyosyoCD, [this](TZBRihaKeikakuAssess& APlan) { RefillOffices(APlan.HoumonTusyoKbn->Text()); });
    radio(kihon, QStringLiteral("目標設定等支援・管理シート"), &TZBRihaKeikakuAssess::KanriSheetUmu,
          {{"0", "(設定しない)"}, {"2", "有"}, {"1", "無"}}, newer);
    codeChoice(kihon, QStringLiteral("障害高齢者の日常生活自立度"), QStringLiteral("自立度障害"),
               [](TZBRihaKeikakuAssess& APlan) -> TZXFieldType* { return APlan.JirituSyogai; }, newer);
    codeChoice(kihon, QStringLiteral("認知症高齢者の日常生活自立度"), QStringLiteral("自立度認知"),
               [](TZBRihaKeikakuAssess& APlan) -> TZXFieldType* { return APlan.JirituNinti; }, newer);

    QGridLayout* kenko = page(tsKenko, QStringLiteral("健康状態"), QStringLiteral("tsKenko"));
    auto* cause = new QLabel(QStringLiteral("介護・支援を要す原因となる疾患"), tsKenko);
    auto* disease = new QLabel(QStringLiteral("疾病"), tsKenko);
    kenko->addWidget(cause, 0, 0);
    kenko->addWidget(disease, 1, 0);
    AddLayoutControl(true, cause->text(), cause);
    AddLayoutControl(false, disease->text(), disease);
    lblShippei = new QPushButton(QStringLiteral("疾病情報より選択"), tsKenko);
    lblShippei->setObjectName(QStringLiteral("lblShippei"));
    lblShippei->setFlat(true);
    kenko->addWidget(lblShippei, 0, 1, Qt::AlignRight);
    connect(lblShippei, &QPushButton::clicked, this, [this] { lblShippeiClick(); });
    FShippeiEdits.push_back(memo(kenko, QStringLiteral("病名"), &TZBRihaKeikakuAssess::Byomei));
    FShippeiEdits.push_back(date(kenko, QStringLiteral("発症日"), &TZBRihaKeikakuAssess::HassyoDate));
    date(kenko, QStringLiteral("直近の入院日"), &TZBRihaKeikakuAssess::NyuinDate);
    date(kenko, QStringLiteral("直近の退院日"), &TZBRihaKeikakuAssess::TaiinDate);
    FShippeiEdits.push_back(memo(kenko, QStringLiteral("経過"), &TZBRihaKeikakuAssess::Keika));
    memo(kenko, QStringLiteral("合併症・コントロール状況（高血圧、心疾患、呼吸器疾患、糖尿病等）"),
         &TZBRihaKeikakuAssess::ControlJyokyo, older);
    memo(kenko, QStringLiteral("合併疾患・コントロール状態（高血圧、心疾患、呼吸器疾患、糖尿病等）"),
         &TZBRihaKeikakuAssess::ControlJyokyo, newer);
    radio(kenko, QStringLiteral("廃用症候群"), &TZBRihaKeikakuAssess::HaiyoUmu, {{"2", "あり"}, {"1", "なし"}}, older);
    memo(kenko, QStringLiteral("廃用症候群の内容"), &TZBRihaKeikakuAssess::Haiyo, older);
    memo(kenko, QStringLiteral("リハビリテーションを実施する際の医学的管理（医者等によるリスク管理・処置・対応の必要性を含む）"),
         &TZBRihaKeikakuAssess::IgakuKanri, older);
    memo(kenko, QStringLiteral("これまでのリハビリテーションの実施状況（プログラムの実施内容、頻度、量等）"),
         &TZBRihaKeikakuAssess::RihaJyokyo, newer);
    radio(kenko, QStringLiteral("入院・外来"), &TZBRihaKeikakuAssess::NyuinGairaiKbn,
          {{"0", "(設定しない)"}, {"1", "入院"}, {"2", "外来"}}, newer);

    QGridLayout* sanka = page(tsSanka, QStringLiteral("参加／心身機能"), QStringLiteral("tsSanka"));
    // The participation part is titled by the layout; one of the two shows.
    for (const auto& [older, caption] : {std::pair{true, "参加"}, std::pair{false, "社会参加の状況"}}) {
        auto* title = new QLabel(QString::fromUtf8(caption), tsSanka);
        sanka->addWidget(title, 0, 0, 1, 2);
        AddLayoutControl(older, title->text(), title);
    }
    sanka->addWidget(new QLabel(QStringLiteral("（過去実施していたものと現状について記載する）"), tsSanka), 1, 0, 1, 2);
    memo(sanka, QStringLiteral("家庭内の役割の内容"), &TZBRihaKeikakuAssess::KateiYakuwari);
    memo(sanka, QStringLiteral("余暇活動（内容および頻度）"), &TZBRihaKeikakuAssess::YokaKatudo);
    memo(sanka, QStringLiteral("社会・地域活動（内容および頻度）"), &TZBRihaKeikakuAssess::SyakaiTiikiKatudo, older);
    memo(sanka, QStringLiteral("社会地域活動（内容および頻度）"), &TZBRihaKeikakuAssess::SyakaiTiikiKatudo, newer);
    memo(sanka, QStringLiteral("リハビリテーション終了後に行いたい社会参加等の取組"),
         &TZBRihaKeikakuAssess::SyakaiSankaTorikumi);
    sdgSinsinKino = new TZXMultiGrid(tsSanka);
    sdgSinsinKino->setObjectName(QStringLiteral("sdgSinsinKino"));
    sanka->addWidget(new QLabel(QStringLiteral("心身機能"), tsSanka), sanka->rowCount(), 0);
    sanka->addWidget(sdgSinsinKino, sanka->rowCount(), 0, 1, 2);

    QGridLayout* katudo = page(tsKatudo, QStringLiteral("活動／特記事項等"), QStringLiteral("tsKatudo"));
    auto* tabs = new QTabWidget(tsKatudo);
    tabs->setObjectName(QStringLiteral("pgcKatudo"));
    katudo->addWidget(tabs, 0, 0, 1, 2);
    const auto subPage = [tabs](const QString& ATitle) {
        auto* sub = new QWidget(tabs);
        tabs->addTab(sub, ATitle);
        return new QVBoxLayout(sub);
    };
    // An activity page: the column operations, the grid and its totals bar.
    const auto activityPage = [&](const QString& ATitle, bool AIADL, const QString& AGridName, const QString& ATotal,
                                  std::initializer_list<std::pair<QLabel**, const char*>> ABoxes) {
        QVBoxLayout* sub = subPage(ATitle);
        QWidget* operations = MakeColumnOperations(AIADL);
        sub->addWidget(operations);
        auto* grid = new TZXMultiGrid(tabs);
        grid->setObjectName(AGridName);
        sub->addWidget(grid, 1);
        auto* bar = new QHBoxLayout;
        bar->addWidget(new QLabel(ATotal, tabs));
        for (const auto& [box, name] : ABoxes) {
            *box = TotalBox(tabs, QString::fromLatin1(name));
            bar->addWidget(*box);
        }
        bar->addStretch(1);
        sub->addLayout(bar);
        return std::tuple{sub, grid, operations};
    };
    std::tie(std::ignore, sdgKatudo, pnlKatudoOpe) =
        activityPage(QStringLiteral("活動（基本動作/他）"), false, QStringLiteral("sdgKatudo"), QStringLiteral("ADL合計"),
                     {{&lblADLGenjyo, "lblADLGenjyo"}, {&lblADLKaizen, "lblADLKaizen"},
                      {&lblADLMonitoring, "lblADLMonitoring"}, {&lblADLGokei, "lblADLGokei"}});
    lblADLGokei->setMinimumWidth(250);
    QVBoxLayout* iadl = nullptr;
    std::tie(iadl, sdgIADL, pnlIADLOpe) =
        activityPage(QStringLiteral("活動（IADL）"), true, QStringLiteral("sdgIADL"), QStringLiteral("IADL合計"),
                     {{&lblIADLGenjyo, "lblIADLGenjyo"}, {&lblIADLKaizen, "lblIADLKaizen"},
                      {&lblIADLMonitoring, "lblIADLMonitoring"}, {&lblIADLPrev, "lblIADLPrev"},
                      {&lblIADLNow, "lblIADLNow"}});
    lblPrevNote = new QLabel(QStringLiteral("※前回点数は作成年月日が未設定の場合は表示されません"), tabs);
    iadl->addWidget(lblPrevNote);
    QVBoxLayout* kankyo = subPage(QStringLiteral("環境因子"));
    kankyo->addWidget(new QLabel(QStringLiteral("※課題ありの場合はチェックをつける"), tabs));
    sdgKankyo = new TZXMultiGrid(tabs);
    sdgKankyo->setObjectName(QStringLiteral("sdgKankyo"));
    kankyo->addWidget(sdgKankyo, 1);
    auto* tokkiPage = new QWidget(tabs);
    tabs->addTab(tokkiPage, QStringLiteral("特記事項"));
    auto* tokki = new QGridLayout(tokkiPage);
    auto* adlNote = new QLabel(QStringLiteral("※ＡＤＬは「している」状況について記載する。ＩＡＤＬも同様。"), tokkiPage);
    tokki->addWidget(adlNote, 0, 0, 1, 2);
    AddLayoutControl(true, adlNote->text(), adlNote);
    memo(tokki, QStringLiteral("特記事項"), &TZBRihaKeikakuAssess::TokkiJiko);
    memo(tokki, QStringLiteral("活動と参加に影響を及ぼす課題の要因分析"), &TZBRihaKeikakuAssess::KadaiYouinBunseki, older);
    memo(tokki, QStringLiteral("活動と参加に影響を及ぼす機能障害の課題"), &TZBRihaKeikakuAssess::KinoSyogaiKadai, newer);
    memo(tokki, QStringLiteral("活動と参加において重要性の高い課題"), &TZBRihaKeikakuAssess::JyuyoKadai, newer);
    memo(tokki, QStringLiteral("活動と参加に影響を及ぼす機能障害以外の要因"), &TZBRihaKeikakuAssess::KinoSyogaiIgaiYouin,
         newer);
    tokki->addWidget(new QLabel(QStringLiteral("他の利用サービス"), tokkiPage), tokki->rowCount(), 0);
    service(tokki, QStringLiteral("通所介護"), &TZBRihaKeikakuAssess::TusyoUmu, &TZBRihaKeikakuAssess::TusyoKaisu);
    service(tokki, QStringLiteral("訪問介護"), &TZBRihaKeikakuAssess::HoumonUmu, &TZBRihaKeikakuAssess::HoumonKaisu);
    service(tokki, QStringLiteral("訪問リハ・通所リハ"), &TZBRihaKeikakuAssess::RihaUmu, &TZBRihaKeikakuAssess::RihaKaisu);
    service(tokki, QStringLiteral("訪問看護"), &TZBRihaKeikakuAssess::KangoUmu, &TZBRihaKeikakuAssess::KangoKaisu);
    service(tokki, QStringLiteral("通所型サービス"), &TZBRihaKeikakuAssess::TusyogataUmu,
            &TZBRihaKeikakuAssess::TusyogataKaisu, newer);
    service(tokki, QStringLiteral("訪問型サービス"), &TZBRihaKeikakuAssess::HoumongataUmu,
            &TZBRihaKeikakuAssess::HoumongataKaisu, newer);
    EnableWhileTicked(flag(tokki, QStringLiteral("その他"), &TZBRihaKeikakuAssess::SonotaUmu),
                      text(tokki, QStringLiteral("その他の内容"), &TZBRihaKeikakuAssess::Sonota), &TZBRihaKeikakuAssess::Sonota);

    QGridLayout* hyouka = page(tsHyouka, QStringLiteral("社会参加支援評価"), QStringLiteral("tsHyouka"));
    date(hyouka, QStringLiteral("訪問日"), &TZBRihaKeikakuAssess::HoumonDate);
    flag(hyouka, QStringLiteral("居宅サービス計画"), &TZBRihaKeikakuAssess::ServiceKeikakuUmu);
    text(hyouka, QStringLiteral("訪問しない理由"), &TZBRihaKeikakuAssess::NoHoumonRiyu);
    flag(hyouka, QStringLiteral("サービス等利用あり"), &TZBRihaKeikakuAssess::ServiceRiyoUmu);
    service(hyouka, QStringLiteral("評価通所介護"), &TZBRihaKeikakuAssess::HyoukaTusyoUmu,
            &TZBRihaKeikakuAssess::HyoukaTusyoKaisu);
    service(hyouka, QStringLiteral("通所リハ"), &TZBRihaKeikakuAssess::HyoukaRihaUmu, &TZBRihaKeikakuAssess::HyoukaRihaKaisu);
    service(hyouka, QStringLiteral("市町村事業"), &TZBRihaKeikakuAssess::HyoukaSityosonUmu,
            &TZBRihaKeikakuAssess::HyoukaSityosonKaisu, older);
    service(hyouka, QStringLiteral("評価通所型サービス"), &TZBRihaKeikakuAssess::HyoukaTusyogataUmu,
            &TZBRihaKeikakuAssess::HyoukaTusyogataKaisu, newer);
    service(hyouka, QStringLiteral("評価訪問型サービス"), &TZBRihaKeikakuAssess::HyoukaHoumongataUmu,
            &TZBRihaKeikakuAssess::HyoukaHoumongataKaisu, newer);
    service(hyouka, QStringLiteral("小規模多機能"), &TZBRihaKeikakuAssess::HyoukaSyokiboUmu,
            &TZBRihaKeikakuAssess::HyoukaSyokiboKaisu, newer);
    service(hyouka, QStringLiteral("看護小規模多機能"), &TZBRihaKeikakuAssess::HyoukaKangoSyokiboUmu,
            &TZBRihaKeikakuAssess::HyoukaKangoSyokiboKaisu, newer);
    EnableWhileTicked(flag(hyouka, QStringLiteral("地域活動へ参加"), &TZBRihaKeikakuAssess::HyoukaTiikiKatudoUmu),
                      text(hyouka, QStringLiteral("地域活動の内容"), &TZBRihaKeikakuAssess::HyoukaTiikiKatudo),
                      &TZBRihaKeikakuAssess::HyoukaTiikiKatudo);
    flag(hyouka, QStringLiteral("家庭で役割あり"), &TZBRihaKeikakuAssess::HyoukaKateiYakuwari);
    flag(hyouka, QStringLiteral("就労"), &TZBRihaKeikakuAssess::HyoukaSyurou, newer);
    memo(hyouka, QStringLiteral("現在の生活状況"), &TZBRihaKeikakuAssess::HyoukaSeikatuJyokyo);

    QGridLayout* riha = page(tsRihaJyokyo, QStringLiteral("ﾘﾊﾋﾞﾘﾃｰｼｮﾝ状況"), QStringLiteral("tsRihaJyokyo"));
    text(riha, QStringLiteral("リハビリテーション担当医"), &TZBRihaKeikakuAssess::RihaTanto);
    text(riha, QStringLiteral("担当"), &TZBRihaKeikakuAssess::Tanto);
    flag(riha, QStringLiteral("PT"), &TZBRihaKeikakuAssess::TantoPT);
    flag(riha, QStringLiteral("OT"), &TZBRihaKeikakuAssess::TantoOT);
    flag(riha, QStringLiteral("ST"), &TZBRihaKeikakuAssess::TantoST);
    flag(riha, QStringLiteral("看護職員"), &TZBRihaKeikakuAssess::TantoKango);
    EnableWhileTicked(flag(riha, QStringLiteral("その他従事者"), &TZBRihaKeikakuAssess::TantoSonota),
                      text(riha, QStringLiteral("その他従事者の内容"), &TZBRihaKeikakuAssess::TantoSonotaText),
                      &TZBRihaKeikakuAssess::TantoSonotaText);
    riha->addWidget(new QLabel(QStringLiteral("■リハビリテーションの目標"), tsRihaJyokyo), riha->rowCount(), 0);
    memo(riha, QStringLiteral("長期目標"), &TZBRihaKeikakuAssess::RihaTyokiMokuhyo);
    memo(riha, QStringLiteral("短期（今後3ヶ月間）"), &TZBRihaKeikakuAssess::RihaTankiMokuhyo);
    memo(riha, QStringLiteral("■リハビリテーションの方針（今後3ヶ月）"), &TZBRihaKeikakuAssess::RihaKongoHousin);
    auto* ryuiten = new QLabel(QStringLiteral("■リハビリテーション実施上の留意点"), tsRihaJyokyo);
    riha->addWidget(ryuiten, riha->rowCount(), 0);
    AddLayoutControl(false, ryuiten->text(), ryuiten);
    memo(riha, QStringLiteral("（開始前・訓練中の留意事項、運動強度、負荷量等）"), &TZBRihaKeikakuAssess::RihaJissiRyuiten);
    memo(riha, QStringLiteral("■リハビリテーション終了の目安・時期"), &TZBRihaKeikakuAssess::RihaEndMeyasu);
}

void TfrmRihaKeikaku::EnableWhileTicked(TZXCheckBoxEdit* ACheck, TZXTextEdit* AText,
                                        TZXText* const TZBRihaKeikakuAssess::*AMember)
{
    FTickedEdits.emplace_back(ACheck, AText);
    connect(ACheck->CheckBox(), &QCheckBox::toggled, this, [this, AText, AMember](bool AOn) {
        AText->SetZXEnabled(AOn);
        if (!AOn)
            if (TZBRihaKeikakuAssess* plan = SelectedPlan(); plan != nullptr && !(plan->*AMember)->IsNull()) {
                (plan->*AMember)->Clear();
                AText->ZXLoadFromClass();
            }
    });
}

QWidget* TfrmRihaKeikaku::MakeColumnOperations(bool AIADL)
{
    auto* bar = new QWidget(this);
    bar->setObjectName(AIADL ? QStringLiteral("pnlIADLOpe") : QStringLiteral("pnlKatudoOpe"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(260, 0, 0, 0);
    const struct {
        const char* column;
        std::vector<std::pair<const char*, TColumnOperation>> actions;
    } columns[] = {
        {"現状", {{"クリアする", coClearGenjyo}}},
        {"改善の可能性", {{"現状より複写する", coCopyGenjyo}, {"クリアする", coClearKaizen}}},
        {"課題", {{"クリアする", coClearKadai}}},
        {"モニタリング", {{"改善の可能性より複写する", coCopyKaizen}, {"クリアする", coClearMonitoring}}},
    };
    for (const auto& column : columns) {
        auto* button = new QToolButton(bar);
        button->setText(QStringLiteral("操作"));
        button->setObjectName(QStringLiteral("btnOpe") + QString::fromUtf8(column.column));
        button->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(button);
        for (const auto& [caption, operation] : column.actions) {
            const TColumnOperation op = operation;
            menu->addAction(QString::fromUtf8(caption), this, [this, op, AIADL] { RunColumnOperation(op, AIADL); });
        }
        button->setMenu(menu);
        row->addWidget(button);
    }
    row->addStretch(1);
    return bar;
}

void TfrmRihaKeikaku::SetUpHistoryGrid()
{
    SetUpZXHistoryGrid(*sdgRirekiList, {TZXMultiButtons{mbNew, mbCopy, mbDel},
                                        170,
                                        {{{QString(), 30, ckNo},
                                          {QStringLiteral("作成年月日"), 80, ckText},
                                          {QString(), 25, ckSelMark}}}});
    sdgRirekiList->SetZXChangeStatusCtrl(pnlChangeStatus);
    sdgRirekiList->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(AObject); plan != nullptr && ACol == 1)
            AText = plan->SakuseiDate->IsNull() ? QString() : ZXR().DWarekiShortString(plan->SakuseiDate->Date());
    };
    sdgRirekiList->OnZXSetInitialSelClass = [this](TObject*& AObject) {
        const TZBRihaKeikakuAssessView* view = View();
        if (view == nullptr || view->RihaKeikakuAssessList->Count() == 0)
            return;
        const TZXOpenKey& key = *view->ZXOpenKey();
        TZBRihaKeikakuAssess* found = nullptr;
        if (!key.ZXEventDate()->IsNull() && !key.ZXEventID()->IsNull())
            found = view->FindRihaKeikakuAssess(key.ZXUnyoGroupID()->Number(), key.ZXEventID()->Number(),
                                                key.ZXEventDate()->Date());
        AObject = found != nullptr ? found : view->RihaKeikakuAssess(0);
    };
    sdgRirekiList->OnZXBtnClickBefore2 = [this](TZXMultiGrid&, TZXMultiButton AButton, int, TObject*, TObject*,
                                                TObject* AObject, TObject* ATarget, TZXShowParam&, bool&) {
        auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(AObject);
        if (plan == nullptr)
            return;
        if (AButton == mbNew)
            NewPlan(*plan);
        else if (const auto* source = zx::zx_cast<TZBRihaKeikakuAssess>(ATarget); AButton == mbCopy && source != nullptr)
            CopyPlan(*plan, *source);
    };
    sdgRirekiList->OnZXSelectAssign = [this](TZXMultiGrid&, int, TObject* AObject) { SelectAssign(AObject); };
    sdgRirekiList->OnZXSelectAssignLoadClassAfter = [this](TZXMultiGrid&, int, TObject* AObject) {
        SelectAssignLoadClassAfter(AObject);
    };
}

void TfrmRihaKeikaku::SetUpAssessmentGrids()
{
    for (TZXMultiGrid* grid : {sdgSinsinKino, sdgKatudo, sdgIADL, sdgKankyo}) {
        grid->SetZXMultiButtons(TZXMultiButtons{});
        grid->ZXFixedCols = grid == sdgKankyo || grid == sdgSinsinKino ? 1 : 2;
    }
    sdgSinsinKino->SetZXColCount(4);
    sdgKatudo->SetZXColCount(8);
    sdgIADL->SetZXColCount(9);
    sdgKankyo->SetZXColCount(5);

    sdgSinsinKino->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        const bool newer = IsNewer(FLayout);
        static const char* titles[] = {"項目", "状況", "活動へ支障", "将来の見込み"};
        if (ACol < 0 || ACol > 3)
            return;
        ASet.Title = QString::fromUtf8(ACol == 1 && newer ? "現在の状況" : titles[ACol]);
        ASet.Width = ACol == 0 ? 200 : (ACol == 3 && !newer ? 0 : 100);
    };
    sdgSinsinKino->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* menu = zx::zx_cast<TZBAccessSinsinKinoMenu>(AObject);
        const TZBRihaKeikakuAssess* plan = SelectedPlan();
        if (menu == nullptr)
            return;
        const int id = menu->SinsinKinoID->Number();
        if (ACol == 0) {
            AText = menu->SinsinKino->Text();
            if (id == 110 && plan != nullptr && !plan->KojiKinoSyogaiTEXT->IsNull())
                AText += u'(' + plan->KojiKinoSyogaiTEXT->Text() + u')';
            return;
        }
        const TZBAccessSinsinKino* item = plan != nullptr ? plan->FindAccessSinsinKino(id) : nullptr;
        if (item == nullptr)
            return;
        if (ACol == 1)
            AText = UmuText(item->JyokyoUmu->Text());
        else if (ACol == 2)
            AText = UmuText(item->KatudoSisyoUmu->Text());
        else if (ACol == 3)
            AText = MikomiText(item->Mikomi->Number());
    };

    const auto katudoColSet = [this](bool AIADL, int ACol, TZXColSet& ASet) {
        const bool newer = IsNewer(FLayout);
        const auto set = [&ASet](const QString& ATitle, int AWidth) {
            ASet.Title = ATitle;
            ASet.Width = AWidth;
        };
        switch (ACol) {
        case kcGroup: set(QString(), 80); break;
        case kcName: set(QStringLiteral("アセスメント項目"), 180); break;
        case kcGenjyo: set(QStringLiteral("現状"), newer ? 0 : 50); break;
        case kcKaizen: set(QStringLiteral("改善の可能性"), newer ? 0 : 50); break;
        case kcKadai: set(QStringLiteral("課題\n重要性"), newer ? 0 : 50); break;
        case kcMonitoring: set(QStringLiteral("モニタリング"), newer ? 0 : 50); break;
        case 6: set(AIADL ? QStringLiteral("前回点数") : QStringLiteral("現在の状況"), newer ? (AIADL ? 100 : 250) : 0); break;
        case 7: set(AIADL ? QStringLiteral("現況") : QStringLiteral("将来の見込み"), newer ? 100 : 0); break;
        case 8: set(QStringLiteral("将来の見込み(※)"), AIADL && newer ? 120 : 0); break;
        default: break;
        }
    };
    sdgKatudo->OnZXColSet = [katudoColSet](TZXStringDataGrid&, int ACol, TZXColSet& ASet) { katudoColSet(false, ACol, ASet); };
    sdgIADL->OnZXColSet = [katudoColSet](TZXStringDataGrid&, int ACol, TZXColSet& ASet) { katudoColSet(true, ACol, ASet); };
    sdgKatudo->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        KatudoCellSet(false, ACol, AObject, AText);
    };
    sdgIADL->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        KatudoCellSet(true, ACol, AObject, AText);
    };

    sdgKankyo->OnZXColSet = [this](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        const bool newer = IsNewer(FLayout);
        switch (ACol) {
        case ecName: ASet.Title = QStringLiteral("項目"); ASet.Width = 200; break;
        case ecKadai: ASet.Title = QStringLiteral("課題"); ASet.Width = 50; ASet.ColKind = ckCheck; break;
        case ecBiko: ASet.Title = QStringLiteral("備考"); ASet.Width = newer ? 0 : 160; break;
        case ecJyokyo: ASet.Title = QStringLiteral("状況"); ASet.Width = newer ? 160 : 0; break;
        case ecTyousei: ASet.Title = QStringLiteral("調整"); ASet.Width = newer ? 50 : 0; break;
        default: break;
        }
    };
    sdgKankyo->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* menu = zx::zx_cast<TZBAccessKankyoMenu>(AObject);
        if (menu == nullptr)
            return;
        const int id = menu->KankyoID->Number();
        if (ACol == ecName) {
            static const std::pair<int, const char*> newerTitles[] = {
                {10, "家族"}, {50, "社会参加"}, {60, "交通機関の利用"}, {70, "サービスの利用"}};
            AText = menu->Kankyo->Text();
            if (IsNewer(FLayout))
                for (const auto& [titleID, title] : newerTitles)
                    if (titleID == id)
                        AText = QString::fromUtf8(title);
            return;
        }
        const TZBRihaKeikakuAssess* plan = SelectedPlan();
        const TZBAccessKankyo* item = plan != nullptr ? plan->FindAccessKankyo(id) : nullptr;
        if (item == nullptr)
            return;
        switch (ACol) {
        case ecKadai: AText = item->Kadai->Value() ? QStringLiteral("1") : QString(); break;
        case ecBiko: AText = item->Biko->Text(); break;
        case ecJyokyo: AText = KankyoJyokyo(*item); break;
        case ecTyousei: AText = TyouseiText(item->Tyousei->Text()); break;
        default: break;
        }
    };
    for (TZXMultiGrid* grid : {sdgSinsinKino, sdgKatudo, sdgIADL, sdgKankyo}) {
        // The cell's dialog is modal: the grid opens no pop-up of its own beside the cell.
        grid->OnZXEditFormShowBefore = [this](TZXMultiGrid& AGrid, int ACol, int ARow, TZXColSet&, TObject*,
                                              TZXEditFormClass& AClass, TZXShowParam& AParam, bool& ACancel) {
            ACancel = true;
            AClass = CellDialog(AGrid, ACol, AGrid.GetRowObject(ARow), AParam);
            if (AClass)
                ShowCellDialog(AClass, AParam);
        };
        // What a dialog changed shows in the totals and marks the plan changed.
        grid->OnZXChange = [this, grid](TZXCustomEdit*, TZXObject*) {
            if (grid == sdgKatudo || grid == sdgIADL)
                RefreshTotals();
            MarkPlanChanged();
        };
    }
    // A click on the title cell of item 110 edits the other higher brain dysfunction.
    sdgSinsinKino->OnZXFixedCellMouseDown = [this](Qt::MouseButton, int ACol, int ARow) {
        const auto* menu = zx::zx_cast<TZBAccessSinsinKinoMenu>(sdgSinsinKino->GetRowObject(ARow));
        if (ACol == 0 && menu != nullptr && menu->SinsinKinoID->Number() == 110)
            ShowKinoSyogai();
    };
    sdgKankyo->OnZXCellCheckAfter = [this](Qt::MouseButton, int ACol, int ARow, TObject* AObject, bool AChecked) {
        if (ACol == ecKadai)
            KankyoCheck(ARow, AObject, AChecked);
    };
}

TZBRihaKeikakuAssessView* TfrmRihaKeikaku::View() const
{
    return zx::zx_cast<TZBRihaKeikakuAssessView>(ZXTarget);
}

TZBRihaKeikakuAssess* TfrmRihaKeikaku::SelectedPlan() const
{
    return zx::zx_cast<TZBRihaKeikakuAssess>(sdgRirekiList->GetZXSelClass());
}

void TfrmRihaKeikaku::ZXFormSetInitialize()
{
    TZBRihaKeikakuAssessView* view = View();
    for (QLabel* box : {lblADLGenjyo, lblADLKaizen, lblADLMonitoring, lblADLGokei, lblIADLGenjyo, lblIADLKaizen,
                        lblIADLMonitoring, lblIADLPrev, lblIADLNow})
        box->clear();
    FIADLMenu->LoadFromDB();
    FKankyoMenu->LoadFromDB();
    SetKatudoADLMenuList(*FADLMenu, FLayout);
    SetSinsinKinoMenuList(*FSinsinKinoMenu, FLayout);
    sdgKatudo->LinkList(FADLMenu->AccessKatudoADLMenuList);
    sdgIADL->LinkList(FIADLMenu->AccessKatudoIADLMenuList);
    sdgSinsinKino->LinkList(FSinsinKinoMenu->AccessSinsinKinoMenuList);
    sdgKankyo->LinkList(FKankyoMenu->AccessKankyoMenuList);
    if (view == nullptr)
        return;
    // The code lists of the choices; the care level offers neither code "1" nor "2".
    FCodes = std::make_unique<TZBKakusyuCodeM>();
    TZBKakusyuCodeM& codes = *FCodes;
    codes.OpenKeyAssign(view->ZXOpenKey());
    if (codes.LoadFromDB())
        for (int index = 0; index < codes.CodeList()->Count(); ++index) {
            const TZBKakusyuCode* code = codes.Code(index);
            const QString kind = code->CodeSyubetuName->Text();
            const QString value = code->Code()->Text().trimmed();
            if (kind == QStringLiteral("要介護状態区分") && (value == QLatin1String("1") || value == QLatin1String("2")))
                continue;
            for (const auto& [choiceKind, choice] : FCodeChoices)
                if (choiceKind == kind)
                    choice->AddItem(value, code->Name()->Text());
        }
    slRiyosya->SetRiyosyaID(view->ZXOpenKey()->ZXRiyosyaID());
    // A new plan takes its event number from the menu object's numbering when it is saved.
    if (TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr) {
        const TZXOpenKey& own = *view->ZXOpenKey();
        FHost = std::make_unique<TZXProgramHost>(*menu, own.ZXUnyoGroupID()->Number(), own.ZXUnyoProjectID()->Number(),
                                                 own.ZXUnyoGyomuID()->Number());
    }
    // The recipient's certifications are kept under the first project of operation type
    // 10 of each operation group; the last group that has one is the one read.
    FNintei = std::make_unique<TZBRiyosyaNinteiView>();
    if (TTessivaneAppEx* host = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
        host != nullptr && host->UnyoGroupCtrl() != nullptr) {
        const TZXList& groups = *host->UnyoGroupCtrl()->UnyoGroupList();
        for (int g = 0; g < groups.Count(); ++g) {
            const auto* group = zx::zx_cast<TZXUnyoGroup>(groups.Items(g));
            for (int p = 0; group != nullptr && p < group->UnyoProjectList()->Count(); ++p) {
                const auto* project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->Items(p));
                if (project != nullptr && !project->UnyoTypeID()->IsNull() && project->UnyoTypeID()->Number() == 10) {
                    FNintei->ZXOpenKey()->ZXUnyoGroupID()->Assign(group->UnyoGroupID());
                    FNintei->ZXOpenKey()->ZXUnyoProjectID()->Assign(project->UnyoProjectID());
                    break;
                }
            }
        }
    }
    FNintei->ZXOpenKey()->ZXRiyosyaID()->Assign(view->ZXOpenKey()->ZXRiyosyaID());
    FNintei->LoadFromDB();
    cboNintei->ZXAssign(FNintei->RiyosyaNinteiList, nullptr);
    sdgRirekiList->LinkList(view->RihaKeikakuAssessList);
}

void TfrmRihaKeikaku::RefillOffices(const QString& AServiceKind)
{
    const bool visits = AServiceKind == QLatin1String("1");
    const bool dayCare = AServiceKind == QLatin1String("2");
    cboJigyosyoCD->SetZXCaption(visits ? QStringLiteral("訪問リハビリ事業所") : QStringLiteral("通所リハビリ事業所"));
    // The choice moves to the new list before the one it showed is freed.
    auto codes = std::make_unique<TZXOwnCodeList>();
    if (visits || dayCare) {
        TZBJigyosyoListView offices;
        offices.CDistinct->SetValue(true);
        offices.CJiTaKbn->SetText(QStringLiteral("1"));
        offices.CSigenList->SetText(visits ? QStringLiteral("140, 1140") : QStringLiteral("310, 1310"));
        if (offices.LoadFromDB())
            for (int k = 0; k < offices.JigyosyoList->Count(); ++k)
                if (const TZBJigyosyo* office = offices.Jigyosyo(k);
                    office != nullptr && (gFuncParam == nullptr || ZXOfficeListedForUser(*gFuncParam, office->CJisyoCD->Text())))
                    codes->AddItem(office->CJisyoCD->Text(), office->CorpName()->Text());
    }
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    cboJigyosyoCD->ZXAssign(codes->List(), plan != nullptr ? plan->JigyosyoCD : nullptr);
    FOfficeCodes = std::move(codes);
    cboJigyosyoCD->ZXLoadFromClass();
}

void TfrmRihaKeikaku::NewPlan(TZBRihaKeikakuAssess& APlan)
{
    APlan.SetHost(FHost.get());
    const TZBRihaKeikakuAssessView* view = View();
    if (view != nullptr) {
        const TZXOpenKey& own = *view->ZXOpenKey();
        TZXOpenKey& key = *APlan.ZXOpenKey();
        key.ZXUnyoGroupID()->Assign(own.ZXUnyoGroupID());
        key.ZXUnyoProjectID()->Assign(own.ZXUnyoProjectID());
        key.ZXUnyoGyomuID()->Assign(own.ZXUnyoGyomuID());
        key.ZXUnyoTypeID()->Assign(own.ZXUnyoTypeID());
        key.ZXProgramID()->Assign(own.ZXProgramID());
        key.ZXSubjectID()->Assign(own.ZXSubjectID());
        key.ZXRiyosyaID()->Assign(own.ZXRiyosyaID());
        key.ZXUserID()->Assign(own.ZXUserID());
    }
    TZBRiyosyaB recipient;
    recipient.OpenKeyAssign(APlan.ZXOpenKey());
    const bool found = recipient.LoadFromDB();
    APlan.JirituSyogai->SetText(found ? recipient.JiritudoSyougai->Text() : QString());
    APlan.JirituNinti->SetText(found ? recipient.JiritudoNinchi->Text() : QString());
    APlan.SyosikiKbn->SetText(ChosenLayout());
    APlan.SetAccessList();
    // A new plan starts from the recipient's first listed certification.
    LoadNintei(*APlan.ZXOpenKey());
    if (FNintei && FNintei->RiyosyaNinteiList->Count() > 0) {
        const auto* first = zx::zx_cast<TZBRiyosyaNintei>(FNintei->RiyosyaNinteiList->Items(0));
        APlan.NinteiEventDate->Assign(first->ZXOpenKey()->ZXEventDate());
        APlan.NinteiEventID->Assign(first->ZXOpenKey()->ZXEventID());
    }
}

QString TfrmRihaKeikaku::NinteiText(TObject* AEntry) const
{
    const auto* entry = dynamic_cast<const TZBRiyosyaNintei*>(AEntry);
    if (entry == nullptr)
        return QString();
    const TZBKaigoJyoho& jyoho = *entry->ZBKaigoJyoho;
    const auto name = [this](const QString& AKind, const QString& ACode) {
        const TZBKakusyuCode* code = FCodes ? FCodes->FindByCode(AKind, ACode, QString()) : nullptr;
        return code != nullptr ? code->Name()->Text() : QString();
    };
    return name(QStringLiteral("認定状況"), jyoho.NinteiJyokyo->Text()) + QStringLiteral("  ") +
           name(QStringLiteral("要介護状態区分"), jyoho.YokaigoKubunCD->Text()) + QStringLiteral("  ") +
           jyoho.YukoKikan->Text();
}

QString TfrmRihaKeikaku::ChosenLayout() const
{
    return cboSyosikiKbn->currentData().toString();
}

void TfrmRihaKeikaku::CopyPlan(TZBRihaKeikakuAssess& ACopy, const TZBRihaKeikakuAssess& ASource)
{
    const QString layout = ChosenLayout();
    if (layout != ACopy.SyosikiKbn->Text()) {
        ACopy.SyosikiKbn->SetText(layout);
        ACopy.SetAccessList();
        ACopy.CopyAccessFromDB(*ASource.ZXOpenKey());
    }
    ACopy.SakuseiDate->SetDate(rtl::today());
}

void TfrmRihaKeikaku::SelectAssign(TObject* AObject)
{
    auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(AObject);
    if (plan == nullptr)
        return;
    plan->SetHost(FHost.get());
    // A dialog still open beside a cell edits an item of the plan shown before.
    for (TZXMultiGrid* grid : {sdgSinsinKino, sdgKatudo, sdgIADL, sdgKankyo})
        grid->ClosePopupEditForm();
    FLayout = plan->SyosikiKbn->Text();
    ApplyLayout();
    LoadNintei(*plan->ZXOpenKey());
    for (const TBinding& binding : FBindings)
        binding.bind(*plan);
}

void TfrmRihaKeikaku::SelectAssignLoadClassAfter(TObject* AObject)
{
    auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(AObject);
    if (plan == nullptr)
        return;
    plan->LoadPrevEventRec(TZXDataClass::Of<TZBRihaKeikakuAssess>(), QString());
    // A plan without a service kind takes the one its operation type stands for.
    if (plan->HoumonTusyoKbn->IsNull()) {
        const TZXOpenKey* key = View() != nullptr ? View()->ZXOpenKey() : plan->ZXOpenKey();
        const int type = key->ZXUnyoTypeID()->IsNull() ? -1 : key->ZXUnyoTypeID()->Number();
        if (type == 40 || type == 50)
            plan->HoumonTusyoKbn->SetText(QStringLiteral("1"));
        else if (type == 100)
            plan->HoumonTusyoKbn->SetText(QStringLiteral("2"));
        rgHoumonTusyoKbn->ZXLoadFromClass();
    }
    FLayout = plan->SyosikiKbn->Text();
    RefillOffices(plan->HoumonTusyoKbn->Text());
    for (const auto& [check, edit] : FTickedEdits)
        edit->SetZXEnabled(check->CheckBox()->isChecked());
    ApplyLayout();
}

const TZBRihaKeikakuAssess* TfrmRihaKeikaku::PreviousPlan() const
{
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr)
        return nullptr;
    if (plan->PrevEventRec() == nullptr)
        plan->LoadPrevEventRec(TZXDataClass::Of<TZBRihaKeikakuAssess>(), QString());
    return zx::zx_cast<TZBRihaKeikakuAssess>(plan->PrevEventRec());
}

void TfrmRihaKeikaku::ApplyLayout()
{
    if (SelectedPlan() == nullptr)
        return;
    const bool newer = IsNewer(FLayout);
    SetKatudoADLMenuList(*FADLMenu, FLayout);
    SetSinsinKinoMenuList(*FSinsinKinoMenu, FLayout);
    for (const auto& [caption, control] : FOlderControls)
        control->setVisible(!newer);
    for (const auto& [caption, control] : FNewerControls)
        control->setVisible(newer);
    pgcMain->setTabVisible(pgcMain->indexOf(tsRihaJyokyo), newer);
    sdgSinsinKino->SetZXColCount(newer ? 4 : 3);
    pnlKatudoOpe->setVisible(!newer);
    pnlIADLOpe->setVisible(!newer);
    lblPrevNote->setVisible(newer);
    for (QLabel* box : {lblADLGenjyo, lblADLKaizen, lblADLMonitoring, lblIADLGenjyo, lblIADLKaizen, lblIADLMonitoring})
        box->setVisible(!newer);
    for (QLabel* box : {lblADLGokei, lblIADLPrev, lblIADLNow})
        box->setVisible(newer);
    ReloadAssessmentGrids();
}

void TfrmRihaKeikaku::ReloadAssessmentGrids()
{
    for (TZXMultiGrid* grid : {sdgSinsinKino, sdgKatudo, sdgIADL, sdgKankyo})
        grid->ZXLoadFromClass();
    RefreshTotals();
}

void TfrmRihaKeikaku::KatudoCellSet(bool AIADL, int ACol, TObject* AObject, QString& AText) const
{
    const int id = MenuID(AObject);
    if (id < 0)
        return;
    if (ACol == kcGroup) {
        AText = GroupTitle(FLayout, id);
        return;
    }
    if (ACol == kcName) {
        if (const auto* adl = zx::zx_cast<TZBAccessKatudoADLMenu>(AObject))
            AText = adl->Assessment->Text();
        else if (const auto* iadl = zx::zx_cast<TZBAccessKatudoIADLMenu>(AObject))
            AText = iadl->Assessment->Text();
        return;
    }
    const TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (AIADL && ACol == kcPrev) {
        const TZBRihaKeikakuAssess* previous = PreviousPlan();
        if (const TZBAccessKatudo* before = previous != nullptr ? previous->FindAccessKatudo(id) : nullptr)
            AText = before->Genjyo->Text();
        return;
    }
    const TZBAccessKatudo* item = plan != nullptr ? plan->FindAccessKatudo(id) : nullptr;
    if (item == nullptr)
        return;
    switch (ACol) {
    case kcGenjyo: AText = OlderValue(*item, *item->Genjyo, *item->GenjyoTEXT); break;
    case kcKaizen: AText = OlderValue(*item, *item->Kaizen, *item->KaizenTEXT); break;
    case kcKadai: AText = item->Kadai->Text(); break;
    case kcMonitoring: AText = OlderValue(*item, *item->Monitoring, *item->MonitoringTEXT); break;
    case 6: AText = JyokyoWords(*item); break;  // activity grid (the IADL's is handled above)
    case 7: AText = AIADL ? item->Genjyo->Text() : MikomiText(item->Mikomi->Number()); break;
    case 8: AText = AIADL ? MikomiText(item->Mikomi->Number()) : QString(); break;
    default: break;
    }
}

void TfrmRihaKeikaku::KankyoCheck(int ARow, TObject* AObject, bool AChecked)
{
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr)
        return;
    const auto mark = [AChecked](TZBAccessKankyo& AItem) {
        AItem.Kadai->SetValue(AChecked);
        AItem.KadaiCheck->SetText(AChecked ? QStringLiteral("2") : QStringLiteral("1"));
    };
    if (ARow == 0) {
        for (int index = 0; index < plan->AccessKankyoList->Count(); ++index)
            mark(*plan->Kankyo(index));
    } else if (const auto* menu = zx::zx_cast<TZBAccessKankyoMenu>(AObject)) {
        if (TZBAccessKankyo* item = plan->FindAccessKankyo(menu->KankyoID->Number()))
            mark(*item);
    }
    MarkPlanChanged();
}

void TfrmRihaKeikaku::RunColumnOperation(TColumnOperation AOperation, bool AIADL)
{
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr)
        return;
    const QString overwrite = QStringLiteral("\n※複写先の内容は全て上書きされます");
    bool asked = false;
    switch (AOperation) {
    case coCopyGenjyo: asked = ZXR().MQuestion(QStringLiteral("現状の列の内容を複写してよろしいですか？") + overwrite); break;
    case coCopyKaizen:
        asked = ZXR().MQuestion(QStringLiteral("改善の可能性の列の内容を複写してよろしいですか？") + overwrite);
        break;
    default: asked = ZXR().MWarningQuestion(QStringLiteral("この列の内容クリアしてよろしいですか？")); break;
    }
    if (!asked)
        return;
    const int from = AIADL ? 170 : 10;
    const int to = AIADL ? 310 : 160;
    for (int index = 0; index < plan->AccessKatudoList->Count(); ++index) {
        TZBAccessKatudo& item = *plan->Katudo(index);
        const int id = item.AccessID->Number();
        if (item.AccessID->IsNull() || id < from || id > to)
            continue;
        switch (AOperation) {
        case coCopyGenjyo:
            item.Kaizen->Assign(item.Genjyo);
            item.KaizenTEXT->Assign(item.GenjyoTEXT);
            break;
        case coCopyKaizen:
            item.Monitoring->Assign(item.Kaizen);
            item.MonitoringTEXT->Assign(item.KaizenTEXT);
            break;
        case coClearGenjyo:
            item.Genjyo->Clear();
            item.GenjyoTEXT->Clear();
            break;
        case coClearKaizen:
            item.Kaizen->Clear();
            item.KaizenTEXT->Clear();
            break;
        case coClearKadai: item.Kadai->Clear(); break;
        case coClearMonitoring:
            item.Monitoring->Clear();
            item.MonitoringTEXT->Clear();
            break;
        }
    }
    ReloadAssessmentGrids();
    MarkPlanChanged();
}

TZXEditFormClass TfrmRihaKeikaku::CellDialog(TZXMultiGrid& AGrid, int ACol, TObject* ARowObject,
                                             TZXShowParam& AParam) const
{
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr || ARowObject == nullptr)
        return {};
    const bool newer = IsNewer(FLayout);
    TZXEditFormClass dialog;
    TZXObject* item = nullptr;
    QStringList texts;
    if (&AGrid == sdgSinsinKino) {
        const auto* menu = zx::zx_cast<TZBAccessSinsinKinoMenu>(ARowObject);
        item = menu != nullptr ? plan->FindAccessSinsinKino(menu->SinsinKinoID->Number()) : nullptr;
        if (ACol == 1)
            dialog = dialogOf<TfrmSinsinKinoJyokyo>();
        else if (ACol == 2)
            dialog = dialogOf<TfrmKatudoSisyo>();
        else if (ACol == 3 && newer)
            dialog = dialogOf<TfrmKatudoMikomi>();
    } else if (&AGrid == sdgKatudo || &AGrid == sdgIADL) {
        const bool iadl = &AGrid == sdgIADL;
        item = plan->FindAccessKatudo(MenuID(ARowObject));
        texts = {QString::number(ACol), FLayout, iadl ? QStringLiteral("2") : QStringLiteral("1")};
        const bool olderScale = !newer && (ACol == kcGenjyo || ACol == kcKaizen || ACol == kcMonitoring);
        const bool newerScale = newer && (iadl ? (ACol == kcNow || ACol == kcIADLMikomi) : (ACol == kcJyokyo || ACol == kcMikomi));
        if (!newer && ACol == kcKadai)
            dialog = dialogOf<TfrmKadai>();
        else if (olderScale || newerScale)
            dialog = dialogOf<TfrmKatudoHyoka>();
    } else if (&AGrid == sdgKankyo) {
        const auto* menu = zx::zx_cast<TZBAccessKankyoMenu>(ARowObject);
        item = menu != nullptr ? plan->FindAccessKankyo(menu->KankyoID->Number()) : nullptr;
        texts = {QString::number(ACol)};
        if (ACol == ecBiko && !newer)
            dialog = dialogOf<TfrmKankyo>();
        else if ((ACol == ecJyokyo || ACol == ecTyousei) && newer)
            dialog = dialogOf<TfrmKankyoJyokyo>();
    }
    if (!dialog || item == nullptr)
        return {};
    AParam.ParamObjects = {item};
    AParam.ParamStrings = texts;
    return dialog;
}

bool TfrmRihaKeikaku::ShowKinoSyogai()
{
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr || !IsNewer(FLayout))
        return false;
    TfrmKinoSyogai dialog;
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    dialog.ZXTarget = plan;
    dialog.ZXShowParam = &param;
    return ShowAssessDialog(dialog) == ui::mrOk;
}

int TfrmRihaKeikaku::ShowCellDialog(const TZXEditFormClass& AClass, TZXShowParam& AParam)
{
    const std::unique_ptr<TfrmZXBase> dialog = AClass();
    dialog->ZXTarget = SelectedPlan();
    dialog->ZXShowParam = &AParam;
    return ShowAssessDialog(*dialog);
}

int TfrmRihaKeikaku::ShowAssessDialog(TfrmZXBase& ADialog)
{
    // The dialog's controls write into the plan as they change, whichever button ends it:
    // what it changed shows in the grids and totals and marks the plan changed, so that
    // leaving the plan asks to save it.
    bool changed = false;
    ADialog.OnOnZXChanged = [&changed](QObject*, bool& AChanged) {
        if (AChanged)
            changed = true;
    };
    const int result = ADialog.showModal();
    ADialog.OnOnZXChanged = nullptr;
    if (changed) {
        ReloadAssessmentGrids();
        MarkPlanChanged();
    }
    return result;
}

void TfrmRihaKeikaku::MarkPlanChanged()
{
    if (SelectedPlan() != nullptr)
        sdgRirekiList->RefreshFromData();
}

void TfrmRihaKeikaku::LoadNintei(const TZXOpenKey& APlanKey)
{
    if (!FNintei || FNintei->ZXOpenKey()->ZXRiyosyaID()->Text() == APlanKey.ZXRiyosyaID()->Text())
        return;
    FNintei->ZXOpenKey()->ZXRiyosyaID()->Assign(APlanKey.ZXRiyosyaID());
    FNintei->LoadFromDB();
    cboNintei->ZXAssign(FNintei->RiyosyaNinteiList, nullptr);
}

void TfrmRihaKeikaku::lblShippeiClick()
{
    TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr)
        return;
    for (TZXCustomEdit* edit : FShippeiEdits)
        edit->ZXSaveToClass();
    TfrmShippeiList list;
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.OpenKey()->Assign(plan->ZXOpenKey());
    list.ZXTarget = plan;
    list.ZXShowParam = &param;
    if (list.showModal() != ui::mrOk)
        return;
    for (TZXCustomEdit* edit : FShippeiEdits)
        edit->ZXLoadFromClass();
    MarkPlanChanged();
}

void TfrmRihaKeikaku::RefreshTotals()
{
    const TZBRihaKeikakuAssess* plan = SelectedPlan();
    if (plan == nullptr)
        return;
    lblADLGenjyo->setText(plan->GetGokeiByIndex(gkGenjyo, ggADL));
    lblADLKaizen->setText(plan->GetGokeiByIndex(gkKaizen, ggADL));
    lblADLMonitoring->setText(plan->GetGokeiByIndex(gkMonitoring, ggADL));
    lblADLGokei->setText(plan->GetGokeiByID(gkGenjyo, ggADL));
    lblIADLGenjyo->setText(plan->GetGokeiByIndex(gkGenjyo, ggIADL));
    lblIADLKaizen->setText(plan->GetGokeiByIndex(gkKaizen, ggIADL));
    lblIADLMonitoring->setText(plan->GetGokeiByIndex(gkMonitoring, ggIADL));
    lblIADLNow->setText(plan->GetGokeiByID(gkGenjyo, ggIADL));
    const TZBRihaKeikakuAssess* previous = PreviousPlan();
    lblIADLPrev->setText(previous != nullptr ? previous->GetGokeiByID(gkGenjyo, ggIADL) : QString());
}

void TfrmRihaKeikaku::ZXFormSetPrintPreviewBefore(TObject*& ATarget)
{
    if (TZBRihaKeikakuAssess* plan = SelectedPlan())
        ATarget = plan;
}
