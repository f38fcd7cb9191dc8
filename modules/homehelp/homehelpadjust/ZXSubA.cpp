/*
 * Builds and runs the dialog in which one home-help visit is edited, its plan in the left column
 * and its actual in the right. Controls write into the visit, shared helpers in homehelpadjust
 * derive the dependent values, and Recompute prices the visit again and redraws both sides from
 * it. The status decides through FSides which side can be edited, so a status change is applied
 * before the controls are enabled. Initialisation loads the code masters before it fills the lists
 * that read them, and binds the edits before the first Recompute. On saving, the form set's check,
 * class and database callbacks run in this unit; FStoredKey remembers the key the visit is stored
 * under, so that a moved visit does not leave its old rows behind.
 */
#include "modules/homehelp/homehelpadjust/ZXSubA.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/adjustdata/ZPTeikyo.h"
#include "modules/homehelp/homehelpadjust/HelperSel.h"
#include "modules/homehelp/homehelpadjust/SettingDialog.h"
#include "modules/homehelp/homehelpadjust/VisitTexts.h"
#include "modules/homehelp/homehelpadjust/ZXSubE.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "plans/homehelp/HomeHelpSchedule.h"
#include "framework/business/providers/ZBProviderListViews.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/reports/DialogFit.h"
#include "framework/forms/textgrid/ZXPersonSel.h"

#include "platform/rtl/DateTime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The status code of a cancelled visit, the same "3" that FillStatuses offers as "キャンセル";
// ApplySides shows the cancel reason for it.
const QString kCancelled = QStringLiteral("3");

// Makes the empty helper table of one side. The plan has 8 columns and the actual 9, as the actual
// has a "報告" column before the wage column. LoadHelperGrid writes its cells by position, so the
// captions, the widths and the cells of fHelperRowCells must keep the same order.
QTableWidget* helperGrid(QWidget* AParent, const QString& AName, bool AActual)
{
    const QStringList plan = {QStringLiteral("運用G／ヘルパーID\r\n名前"), QStringLiteral("資格"), QStringLiteral("担当区分"),
                              QStringLiteral("介護\r\n内容"), QStringLiteral("実働\r\n時間"), QStringLiteral("待機\r\n時間"),
                              QStringLiteral("移動\r\n時間"), QStringLiteral("賃\r\n金")};
    const QStringList actual = {QStringLiteral("運用G／ﾍﾙﾊﾟｰID\r\n名前"), QStringLiteral("資格"), QStringLiteral("担当\r\n区分"),
                                QStringLiteral("介護\r\n内容"), QStringLiteral("実働\r\n時間"), QStringLiteral("待機\r\n時間"),
                                QStringLiteral("移動\r\n時間"), QStringLiteral("報\r\n告"), QStringLiteral("賃\r\n金")};
    // One width for each caption of the list above, by index: 8 for the plan, 9 for the actual. A
    // caption added without its width would leave that column at Qt's default.
    const QList<int> planWidths = {117, 65, 30, 60, 80, 40, 40, 23};
    const QList<int> actualWidths = {95, 65, 30, 60, 80, 40, 40, 23, 23};
    const QStringList& captions = AActual ? actual : plan;
    const QList<int>& widths = AActual ? actualWidths : planWidths;
    auto* grid = new QTableWidget(0, int(captions.size()), AParent);
    grid->setObjectName(AName);
    QStringList shown;
    // The captions break their lines with CR LF; the header gets a plain LF, as Qt breaks text at
    // that alone and has no use for the CR.
    for (const QString& caption : captions)
        shown.append(QString(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    grid->setHorizontalHeaderLabels(shown);
    for (int column = 0; column < widths.size(); ++column)
        grid->setColumnWidth(column, widths[column]);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The row buttons act on the grid's one current row, so several rows cannot be selected at a
    // time.
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for the header and two helpers of three lines each.
    grid->setMinimumHeight(120);
    return grid;
}

} // namespace

// Creates the controls and connects them, but binds none to a visit: that waits for
// ZXFormSetInitialize, when ZXTarget is set. The handlers connected here therefore look the visit
// up at each call instead of capturing it.
TfrmZXSubA::TfrmZXSubA(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FEdaNO(std::make_unique<TZXText>())
    , FKinds(std::make_unique<TCarecalcNaiyoKbnM>())
    , FKagenM(std::make_unique<TZXSanteiKomokuM>())
    , FGroups(std::make_unique<TZPUnyoGroupListView>())
    , FCodes(std::make_unique<TZPKakusyuCodeM>())
{
    homehelpadjust::fSetUpSettingDialog(*this, QStringLiteral("frmZXSubA"), QStringLiteral("サービス予定・実績の設定"), 980, 700);

    auto* outer = new QVBoxLayout(shpInput);
    outer->setContentsMargins(16, 12, 16, 12);
    // Who and where: the recipient and the organisation.
    auto* header = new QHBoxLayout();
    QWidget* recipientHolder = nullptr;
    btnRiyosyaSel = homehelpadjust::fRecipientSelector(shpInput, 420, recipientHolder);
    header->addWidget(recipientHolder);
    cobKikanList = new TZXComboBoxEdit(shpInput);
    cobKikanList->setObjectName(QStringLiteral("cobKikanList"));
    cobKikanList->SetZXCaption(QStringLiteral("ｻｰﾋﾞｽ事業"));
    cobKikanList->ZXAutoSet = true;
    cobKikanList->setMinimumWidth(360);
    header->addWidget(cobKikanList);
    cboTeikyoDate = new TZXDateEdit(shpInput);
    cboTeikyoDate->setObjectName(QStringLiteral("cboTeikyoDate"));
    cboTeikyoDate->SetZXCaption(QStringLiteral("ｻｰﾋﾞｽ提供日"));
    header->addWidget(cboTeikyoDate);
    header->addStretch(1);
    outer->addLayout(header);
    auto* layout = new QGridLayout();
    outer->addLayout(layout, 1);
    layout->addWidget(new QLabel(QStringLiteral("予定"), shpInput), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("実績"), shpInput), 0, 1);

    cboTimeRange = new TZXTimeRangeEdit(shpInput);
    cboTimeRange->setObjectName(QStringLiteral("cboTimeRange"));
    cboTimeRange->SetZXCaption(QStringLiteral("提供時間"));
    // The plan time is checked for null and for invalid input, while the actual time below gets
    // the null check added to its defaults.
    cboTimeRange->SetZXAutoChecks(cboTimeRange->ZXAutoChecks() | acNull | acInvalid);
    cboTimeRangeJ = new TZXTimeRangeEdit(shpInput);
    cboTimeRangeJ->setObjectName(QStringLiteral("cboTimeRangeJ"));
    cboTimeRangeJ->SetZXCaption(QStringLiteral("提供時間"));
    cboTimeRangeJ->SetZXAutoChecks(cboTimeRangeJ->ZXAutoChecks() | acNull);
    // Each side: its provision time, its content kind and, for a kind that has one, its
    // living-support time.
    const auto sideBox = [this, layout](bool AActual, TZXTimeRangeEdit* ATime, TZXComboBoxEdit*& AKind, TZXTimeEdit*& ALiving) {
        // Called once per side. The combo and the living-support edit come back through the
        // reference parameters, the check list and the result table go straight into the members
        // of that side.
        auto* box = new QWidget(shpInput);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        ATime->setParent(box);
        column->addWidget(ATime);
        // The actual side's controls carry the plan's object names with a "J" added, as in
        // cboKaigoNaiyoKbn and cboKaigoNaiyoKbnJ; the members are named in the same way.
        const QString suffix = AActual ? QStringLiteral("J") : QString();
        AKind = new TZXComboBoxEdit(box);
        AKind->setObjectName(QStringLiteral("cboKaigoNaiyoKbn") + suffix);
        AKind->SetZXCaption(QStringLiteral("介護内容区分"));
        AKind->ZXIsUnSelect = true;
        column->addWidget(AKind);
        ALiving = new TZXTimeEdit(box);
        ALiving->setObjectName(QStringLiteral("edtSeikatuTime") + suffix);
        ALiving->SetZXCaption(QStringLiteral("生活援助の提供時間"));
        column->addWidget(ALiving);
        auto* kagen = new TZXClbEdit(box);
        kagen->setObjectName(QStringLiteral("clbKagen") + suffix);
        kagen->SetZXCaption(QStringLiteral("加減算項目"));
        // Low, yet never lower than its list needs, which would otherwise run out of it.
        // Low, yet never lower than its list needs.
        kagen->setMaximumHeight(std::max(110, kagen->minimumSizeHint().height()));
        column->addWidget(kagen);
        (AActual ? clbKagenJ : clbKagen) = kagen;
        auto* results = new QTableWidget(0, 4, box);
        results->setObjectName(QStringLiteral("sdgSanteiList") + suffix);
        results->setHorizontalHeaderLabels({QStringLiteral("サービス内容略称"), QStringLiteral("単位数"), QStringLiteral("割引後率"),
                                            QStringLiteral("割引後単位数")});
        const int widths[] = {210, 50, 40, 50};
        for (int col = 0; col < 4; ++col)
            results->setColumnWidth(col, widths[col]);
        results->verticalHeader()->hide();
        results->setEditTriggers(QAbstractItemView::NoEditTriggers);
        results->setMaximumHeight(90);
        column->addWidget(results);
        (AActual ? sdgSanteiListJ : sdgSanteiList) = results;
        layout->addWidget(box, 1, AActual ? 1 : 0);
    };
    sideBox(false, cboTimeRange, cboKaigoNaiyoKbn, edtSeikatuTime);
    sideBox(true, cboTimeRangeJ, cboKaigoNaiyoKbnJ, edtSeikatuTimeJ);

    const QString helpersCaption = QStringLiteral("担当ヘルパー活動内容");
    layout->addWidget(new QLabel(helpersCaption, shpInput), 2, 0);
    layout->addWidget(new QLabel(helpersCaption, shpInput), 2, 1);
    sdgHelperList = helperGrid(shpInput, QStringLiteral("sdgHelperList"), false);
    sdgHelperListJ = helperGrid(shpInput, QStringLiteral("sdgHelperListJ"), true);
    layout->addWidget(sdgHelperList, 3, 0);
    layout->addWidget(sdgHelperListJ, 3, 1);
    const auto rowButtons = [this, layout](bool AActual, QPushButton*& ASearch, QPushButton*& AUpdate, QPushButton*& ACopy,
                                           QPushButton*& ADelete, QPushButton*& AUp, QPushButton*& ADown) {
        // Makes one side's button row. The click lambdas take AActual by value, since they outlive
        // this call and its parameters.
        auto* box = new QWidget(shpInput);
        auto* row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        const QString suffix = AActual ? QStringLiteral("J") : QString();
        ASearch = new QPushButton(QStringLiteral("ヘルパー追加"), box);
        ASearch->setObjectName(QStringLiteral("btnHelperSearch") + suffix);
        row->addWidget(ASearch);
        connect(ASearch, &QPushButton::clicked, this, [this, AActual] { HelperSearchClick(AActual); });
        AUpdate = new QPushButton(QStringLiteral("編集"), box);
        AUpdate->setObjectName(QStringLiteral("btnHelperUpdate") + suffix);
        ACopy = new QPushButton(QStringLiteral("複写"), box);
        ACopy->setObjectName(QStringLiteral("btnHelperCopy") + suffix);
        for (QPushButton* button : {AUpdate, ACopy})
            row->addWidget(button);
        connect(AUpdate, &QPushButton::clicked, this, [this, AActual] { HelperActivityClick(AActual, false); });
        connect(ACopy, &QPushButton::clicked, this, [this, AActual] { HelperActivityClick(AActual, true); });
        ADelete = new QPushButton(QStringLiteral("削除"), box);
        ADelete->setObjectName(QStringLiteral("btnHelperDelete") + suffix);
        AUp = new QPushButton(QStringLiteral("↑"), box);
        AUp->setObjectName(QStringLiteral("btnHelperUp") + suffix);
        ADown = new QPushButton(QStringLiteral("↓"), box);
        ADown->setObjectName(QStringLiteral("btnHelperDown") + suffix);
        for (QPushButton* button : {ADelete, AUp, ADown})
            row->addWidget(button);
        // The three buttons share one handler: a deletion passes step 0, which is not used then,
        // "↑" passes -1 and "↓" passes +1.
        connect(ADelete, &QPushButton::clicked, this, [this, AActual] { HelperRowAction(AActual, 0, true); });
        connect(AUp, &QPushButton::clicked, this, [this, AActual] { HelperRowAction(AActual, -1, false); });
        connect(ADown, &QPushButton::clicked, this, [this, AActual] { HelperRowAction(AActual, 1, false); });
        layout->addWidget(box, 4, AActual ? 1 : 0);
    };
    rowButtons(false, btnHelperSearch, btnHelperUpdate, btnHelperCopy, btnHelperDelete, btnHelperUp, btnHelperDown);
    rowButtons(true, btnHelperSearchJ, btnHelperUpdateJ, btnHelperCopyJ, btnHelperDeleteJ, btnHelperUpJ, btnHelperDownJ);

    ragJissiJokyo = new TZXRadioGroupEditA(shpInput);
    ragJissiJokyo->setObjectName(QStringLiteral("ragJissiJokyo"));
    ragJissiJokyo->SetZXCaption(QStringLiteral("実施状況"));
    ragJissiJokyo->SetZXColumns(4);
    layout->addWidget(ragJissiJokyo, 5, 0);
    cboEdaNO = new TZXComboBoxEditA(shpInput);
    cboEdaNO->setObjectName(QStringLiteral("cboEdaNO"));
    cboEdaNO->SetZXCaption(QStringLiteral("開始時間 枝番"));
    // The choices 1 to 9 match the range to which ChosenEdaNO and ZXFormSetInitialize limit the
    // number; a wider list would need both limits changed too.
    for (int number = 1; number <= 9; ++number)
        cboEdaNO->AddItem(QString::number(number), QString::number(number));
    layout->addWidget(cboEdaNO, 5, 1);

    memCancelRiyu = new TZXMemoEdit(shpInput);
    memCancelRiyu->setObjectName(QStringLiteral("memCancelRiyu"));
    memCancelRiyu->SetZXCaption(QStringLiteral("キャンセル理由"));
    memCancelRiyu->SetZXMaxLength(200);
    memCancelRiyu->ZXTKey = QStringLiteral("ZP_GEKKAN_CANCELRIYU");
    memCancelRiyu->SetZXTLink(true);
    layout->addWidget(memCancelRiyu, 6, 0);
    auto* diffBox = new QWidget(shpInput);
    auto* diffLayout = new QVBoxLayout(diffBox);
    diffLayout->setContentsMargins(0, 0, 0, 0);
    diffLayout->addWidget(new QLabel(QStringLiteral("<予定変更内容>"), diffBox));
    memDiffMsg = new QPlainTextEdit(diffBox);
    memDiffMsg->setObjectName(QStringLiteral("memDiffMsg"));
    memDiffMsg->setReadOnly(true);
    diffLayout->addWidget(memDiffMsg);
    layout->addWidget(diffBox, 6, 1);
    layout->setRowStretch(3, 1);

    // The form set calls back into the dialog: OnCheck can refuse the save, the two class
    // callbacks stand around the writing of the edits into the visit, and the two database
    // callbacks around the writing of the visit's rows.
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnCheck = [this](bool& AError, QString& AMessage) { ZXFormSetCheck(AError, AMessage); };
    ZXFormSet->OnSaveClassBefore = [this](QObject*) { ZXFormSetSaveClassBefore(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
    ZXFormSet->OnSaveDBBefore = [this](QObject*) { ZXFormSetSaveDBBefore(); };
    // Saved: the visit's rows now stand under its present key.
    ZXFormSet->OnSaveDBAfter = [this](QObject*) { KeepStoredKey(); };
    ragJissiJokyo->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { ragJissiJokyoZXChange(); };
    cboTimeRange->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTimeRangeZXChange(false); };
    cboTimeRangeJ->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTimeRangeZXChange(true); };
    // The living-support time goes through the same handler as the provision time, since that
    // handler saves both edits of the side before anything is derived from them.
    edtSeikatuTime->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTimeRangeZXChange(false); };
    edtSeikatuTimeJ->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTimeRangeZXChange(true); };
    cboKaigoNaiyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboKaigoNaiyoKbnZXChange(false); };
    cboKaigoNaiyoKbnJ->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboKaigoNaiyoKbnZXChange(true); };
    // A new branch number marks the dialog as changed and touches nothing else; ChosenEdaNO reads
    // it when the visit is checked and saved.
    cboEdaNO->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { SetZXChanged(true); };
    cboTeikyoDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboTeikyoDate->ZXSaveToClass(); };
    // An entry is shown as its service kind code, a colon and the organisation's print name. An
    // entry of another type leaves the name as it came in.
    cobKikanList->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* kikan = zx::zx_cast<TZBSvcKikanM>(AEntry))
            AName = kikan->SyuruiCD->Text() + QStringLiteral(": ") + kikan->KikanNamePrint->Text();
    };
    cobKikanList->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        // The chosen organisation must be in the visit's key before cobKikanListZXChange runs,
        // because the resource, the kinds and the items are all looked up from that key.
        cobKikanList->ZXSaveToClass();
        SetZXChanged(true);
        cobKikanListZXChange();
    };
    btnRiyosyaSel->OnZXBtnClickBefore = [this](QObject*, TZXRiyosyaID*, bool& ACancel) { btnRiyosyaSelZXBtnClickBefore(ACancel); };
    btnRiyosyaSel->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { btnRiyosyaSelZXChange(); };
    for (const bool actual : {false, true}) {
        TZXClbEdit* list = actual ? clbKagenJ : clbKagen;
        // The check lists are bound to the dialog's own code lists FKagenCodes and FKagenCodesJ,
        // not to the visit. ReloadKagen copies the visit's codes in and clbKagenZXChange copies
        // them back out; a change that skips either step leaves the list and the visit apart.
        list->ZXAssign(FKagenM->CodeList(), actual ? &FKagenCodesJ : &FKagenCodes);
        list->OnZXItemSet = [](TObject* AEntry, QString& AName) {
            if (const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry))
                AName = item->Name()->Text();
        };
        list->OnZXSetVisible = [this, actual](TObject* AEntry, bool& AVisible) {
            // Whether an item is offered depends on the content kind of this side and on the
            // office code of the visit's organisation, so the list has to be reloaded when either
            // changes. Without a visit no item is shown.
            const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry);
            const TZPGekkanTime* visit = Visit();
            AVisible = item != nullptr && visit != nullptr
                       && fIsSanteiKomokuOffered(*item, (actual ? visit->KaigoNaiyoKbnJ() : visit->KaigoNaiyoKbn())->Text(),
                                                 QString::number(visit->ZXOpenKey()->ZXKikanID()->JigyosyoCD()));
        };
        // Items sharing a number exclude one another.
        list->OnZXSetDuplicateKeyEvent = [](TZXClbEdit*, TObject* AEntry, QString& AKey) {
            // An item without a number gets an empty key.
            const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry);
            AKey = item != nullptr && !item->JyufukuCheck()->IsNull() ? item->JyufukuCheck()->Text() : QString();
        };
        list->OnZXChange = [this, actual](TZXCustomEdit*, TZXObject*) { clbKagenZXChange(actual); };
    }
    // Comes last, since the size the dialog needs is known once all its controls are in their
    // layouts.
    zxforms::growToHoldContents(*this);
}

// Defined here, where the headers of the member types are included: unique_ptr needs the complete
// type to delete what it holds.
TfrmZXSubA::~TfrmZXSubA() = default;

// Takes the branch number from the combo and holds it within 1 to 9. A text that is empty or no
// number reads as 0 and so gives 1.
int TfrmZXSubA::ChosenEdaNO() const
{
    cboEdaNO->ZXSaveToClass();
    return qBound(1, FEdaNO->Text().toInt(), 9);
}

// The visit being edited, or null when the form has no target or one of another type. It belongs
// to the form's caller side of the dialog, not to this method's users, who must not delete it.
TZPGekkanTime* TfrmZXSubA::Visit() const
{
    return zx::zx_cast<TZPGekkanTime>(ZXTarget);
}

// Makes the visit ready, binds the edits to it and shows it. The order matters: the visit's values
// are corrected before the edits load them, the codes are read before the statuses are listed, and
// the organisation's kinds and items are in place before the status is applied and the visit
// priced.
void TfrmZXSubA::ZXFormSetInitialize()
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    // A visit opened outside its month falls back to the month's date.
    const TZXDate* month = visit->ZXOpenKey()->ZXMonthDate();
    // The two dates are compared by the first day of their months: a base date in June is replaced
    // when the key's month is May, while any day in May is kept. If either date is null nothing is
    // changed.
    TZXDate* date = visit->ZXTimePattern()->BaseDate();
    if (!month->IsNull() && !date->IsNull()
        && int(rtl::firstDayOfMonth(month->Date())) != int(rtl::firstDayOfMonth(date->Date())))
        date->SetDate(month->Date());
    // An unplanned visit has no plan: its plan side shows nothing of the actual it was saved with.
    if (visit->ServiceStatus()->Text() == QLatin1String("4")) {
        // Saving such a visit hands its actual to fCopyUnplannedActualToPlan, so a stored one can
        // come back with plan values. They are cleared here before the edits, the items and the
        // price lines are loaded from them.
        visit->ZXTimeRange()->Clear();
        visit->KaigoNaiyoKbn()->Clear();
        visit->SanteiKomokuSelList()->Clear();
        visit->KaigoHokenSanteiList()->Clear();
    }
    if (visit->DataStatus() != dsNewData)
        KeepStoredKey();
    // A new visit of a helper's schedule is that helper's: it starts on the plan side.
    if (FOwner == homehelpadjust::VisitOwner::HelperSchedule && visit->DataStatus() == dsNewData)
        homehelpadjust::fAddHelper(*visit, false, FUnyoGroupCD, FScheduleHelperCD);
    cboTeikyoDate->SetZXObject(date);
    cboTeikyoDate->ZXLoadFromClass();
    cboTimeRange->SetZXObject(visit->ZXTimeRange());
    cboTimeRangeJ->SetZXObject(visit->ZXTimeRangeJ());
    btnRiyosyaSel->SetRiyosyaID(visit->ZXOpenKey()->ZXRiyosyaID());
    btnRiyosyaSel->ZXLoadFromClass();
    // The recipient and the organisation can be changed only where the dialog saves to the
    // database itself; otherwise the recipient is read-only and the organisation list hidden.
    btnRiyosyaSel->SetZXReadOnly(!FSavesInPlace);
    cobKikanList->SetZXVisible(FSavesInPlace);
    if (FSavesInPlace)
        LoadOrganisations();
    // Must run before FillStatuses, which reads the statuses from FCodes, and before the helper
    // grids, which take their group and code names from these masters.
    LoadHelperMasters();
    FillStatuses();
    // Without a calculation unit the kinds are unknown: the kind controls stay unbound and
    // write nothing.
    if (visit->CalcUnit() != nullptr) {
        // Bound before OrganisationChanged, as that ends in ContentKindFollows, which shows or
        // hides these two edits and prices the visit.
        edtSeikatuTime->SetZXObject(visit->SeikatuTime());
        edtSeikatuTimeJ->SetZXObject(visit->SeikatuTimeJ());
        // A new visit takes the recipient's default kind; a stored one keeps its own.
        OrganisationChanged(visit->DataStatus() == dsNewData);
    } else {
        cboKaigoNaiyoKbn->SetZXVisible(false);
        cboKaigoNaiyoKbnJ->SetZXVisible(false);
        clbKagen->SetZXVisible(false);
        clbKagenJ->SetZXVisible(false);
    }
    ragJissiJokyo->SetCodeValue(visit->ServiceStatus());
    memCancelRiyu->SetZXObject(visit->CancelRiyu());
    // A visit without a branch number starts with 1, and a stored number outside the list is
    // brought to its nearest end: 0 becomes 1, 12 becomes 9.
    const int eda = visit->StartTimeEdaNO()->IsNull() ? 1 : visit->StartTimeEdaNO()->Number();
    FEdaNO->SetText(QString::number(qBound(1, eda, 9)));
    cboEdaNO->SetCodeValue(FEdaNO.get());
    cboEdaNO->ZXLoadFromClass();
    // The first status event converts nothing: there is no previous status yet.
    FPreviousStatus.clear();
    // Sets which sides are open for the status the visit came with; ApplySides then carries FSides
    // over to the controls.
    FSides = homehelpadjust::fApplyStatusChange(*visit, FPreviousStatus, FSides);
    ApplySides();
    Recompute();
}

// Moves the visit to the chosen status and brings the dialog in line with it. The organisation
// change also ends here, so that the status rules are applied again to the newly set kinds.
void TfrmZXSubA::ragJissiJokyoZXChange()
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    // The status has to be in the visit first, since fApplyStatusChange compares it with
    // FPreviousStatus.
    ragJissiJokyo->ZXSaveToClass();
    FSides = homehelpadjust::fApplyStatusChange(*visit, FPreviousStatus, FSides);
    // The status change works on the visit, not on the controls. Without this reload the edits
    // would go on showing the old times and kinds, and ZXFormSetCheck would write those back into
    // the visit.
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{cboTimeRange, cboTimeRangeJ, cboKaigoNaiyoKbn, cboKaigoNaiyoKbnJ,
                                                                     edtSeikatuTime, edtSeikatuTimeJ})
        edit->ZXLoadFromClass();
    ReloadKagen(false);
    ReloadKagen(true);
    ApplySides();
    Recompute();
}

// Follows a change of one side's provision or living-support time. clbKagenZXChange calls it as
// well, after a changed item, so it must not rely on a time having really changed.
void TfrmZXSubA::cboTimeRangeZXChange(bool AActual)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    (AActual ? cboTimeRangeJ : cboTimeRange)->ZXSaveToClass();
    (AActual ? edtSeikatuTimeJ : edtSeikatuTime)->ZXSaveToClass();
    // Runs after both times are in the visit, as it derives the side's dependent values from the
    // visit and knows nothing of the edits.
    homehelpadjust::fFollowProvisionTime(*visit, AActual);
    Recompute();
}

// Offers the organisations when the dialog saves in place. The list is read from the database once
// and kept for the life of the dialog.
void TfrmZXSubA::LoadOrganisations()
{
    if (FKikanList == nullptr) {
        FKikanList = std::make_unique<TZBSvcKikanMListView>();
        // An organisation list that cannot be read offers none; the visit keeps its own.
        if (!FKikanList->LoadFromDB())
            FKikanList->SvcKikanList->Clear();
    }
    TZPGekkanTime* visit = Visit();
    // Binds the combo to the organisation ID in the visit's own key, so saving the combo changes
    // the key itself. ZXFormSetSaveDBBefore later finds that change by comparing with FStoredKey.
    cobKikanList->ZXAssign(FKikanList->SvcKikanList, visit->ZXOpenKey()->ZXKikanID());
    cobKikanList->ZXLoadFromClass();
}

// Brings all that hangs on the organisation up to date: resource and office codes, the calculation
// unit, the content kinds, the add-on items and what follows from the kind. It needs a calculation
// unit, whose master holds these data. With AApplyDefault the recipient's default kind replaces
// the visit's present one, even on a stored visit.
void TfrmZXSubA::OrganisationChanged(bool AApplyDefault)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr || visit->CalcUnit() == nullptr)
        return;
    TMasterInfo& master = visit->CalcUnit()->Master();
    TZXKikanID* kikan = visit->ZXOpenKey()->ZXKikanID();
    if (!kikan->IsNull()) {
        // The resource code goes into the key and into the calculation unit before the kinds and
        // items are loaded, since the lookups below depend on it. An organisation missing from the
        // master keeps the name it has.
        const int sigen = master.GetSigenCD(kikan->KikanID());
        kikan->SetSigenCD(sigen);
        kikan->SetJigyosyoCD(master.GetJigyosyoCD(kikan->KikanID()));
        if (const TKikan* row = master.FindKikan(kikan->KikanID()))
            kikan->SetKikanName(row->KikanName);
        visit->CalcUnit()->SetSigenCD(sigen);
        if (gFuncParam != nullptr) {
            // The organisation and resource are also set in the program's shared parameters, which
            // the recipient search reads.
            gFuncParam->inKikanCD = kikan->KikanID();
            gFuncParam->inSocialResourceCD = sigen;
        }
    }
    // The search takes the host's current organisation.
    btnRiyosyaSel->SetRiyosyaID(visit->ZXOpenKey()->ZXRiyosyaID());
    btnRiyosyaSel->ZXLoadFromClass();
    // The lists are filled before the combos are assigned to them: both combos share the one list
    // in FKinds, while each writes to its own side of the visit.
    LoadContentKinds();
    LoadKagen();
    cboKaigoNaiyoKbn->ZXAssign(FKinds->CodeList(), visit->KaigoNaiyoKbn());
    cboKaigoNaiyoKbnJ->ZXAssign(FKinds->CodeList(), visit->KaigoNaiyoKbnJ());
    // One kind of the organisation is the kind of a visit that has none.
    const bool single = FKinds->CodeList()->Count() == 1;
    cboKaigoNaiyoKbn->SetZXDefault(single ? 1 : -1);
    cboKaigoNaiyoKbnJ->SetZXDefault(single && visit->ServiceStatus()->Text() == QLatin1String("2") ? 1 : -1);
    if (AApplyDefault)
        ApplyDefaultContentKind();
    // Both combos are loaded from the visit and then saved back, so that a default the combo has
    // filled in reaches the visit and is not merely shown.
    cboKaigoNaiyoKbn->ZXLoadFromClass();
    cboKaigoNaiyoKbnJ->ZXLoadFromClass();
    cboKaigoNaiyoKbn->ZXSaveToClass();
    cboKaigoNaiyoKbnJ->ZXSaveToClass();
    // The default items are set for a new visit alone, and only now that its kind is settled; a
    // stored visit keeps the items it was saved with. ContentKindFollows then reloads both lists,
    // which shows them.
    if (visit->DataStatus() == dsNewData)
        visit->SetDefaultSanteiKomoku();
    ContentKindFollows(false);
    ContentKindFollows(true);
}

// A newly chosen organisation brings its default kind, also for a stored visit. The status handler
// runs last, to reload the edits and set the sides again from the changed visit.
void TfrmZXSubA::cobKikanListZXChange()
{
    OrganisationChanged(true);
    ragJissiJokyoZXChange();
}

// Puts the recipient's usual content kind into the sides the status allows. With status "1" or "3"
// the plan gets it, with "2" both sides, with "4" the actual alone. Without an organisation, a
// recipient or a found kind the visit stays as it is. The combos' shown values are not reloaded
// here; the callers do that.
void TfrmZXSubA::ApplyDefaultContentKind()
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr || visit->ZXOpenKey()->ZXKikanID()->IsNull()
        || visit->ZXOpenKey()->ZXRiyosyaID()->Text().isEmpty())
        return;
    // A visit without a date is looked up as of today.
    const TZXDate* date = visit->ZXTimePattern()->BaseDate();
    const QString kind = fLoadDefaultContentKind(*visit->ZXOpenKey(), visit->GetSigenCD(),
                                                 date->IsNull() ? rtl::today() : date->Date(), visit->GetKikanCD());
    if (kind.isEmpty())
        return;
    const QString status = visit->ServiceStatus()->Text();
    if (status != QLatin1String("4"))
        visit->KaigoNaiyoKbn()->SetText(kind);
    if (status == QLatin1String("2") || status == QLatin1String("4"))
        visit->KaigoNaiyoKbnJ()->SetText(kind);
    // A kind the month does not list stays choosable.
    fKeepContentKind(*FKinds, kind);
    // The lists are reloaded after the kind may have been added to FKinds; until then the combos
    // would have no entry for it.
    cboKaigoNaiyoKbn->ReloadItems();
    cboKaigoNaiyoKbnJ->ReloadItems();
}

// Stops the recipient search while no organisation is chosen, since the search works within one;
// the focus goes to the organisation list. ACancel is left alone when the search may go on.
void TfrmZXSubA::btnRiyosyaSelZXBtnClickBefore(bool& ACancel)
{
    const TZPGekkanTime* visit = Visit();
    if (visit != nullptr && !visit->ZXOpenKey()->ZXKikanID()->IsNull())
        return;
    ZXR().MWarning(QStringLiteral("サービス事業を選択してください"));
    cobKikanList->ZXSetFocus();
    ACancel = true;
}

// Another recipient can have another default kind, so the kind and what follows from it are set
// anew on both sides. The combos are loaded before ContentKindFollows so that they agree with the
// visit.
void TfrmZXSubA::btnRiyosyaSelZXChange()
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr || visit->CalcUnit() == nullptr)
        return;
    SetZXChanged(true);
    ApplyDefaultContentKind();
    cboKaigoNaiyoKbn->ZXLoadFromClass();
    cboKaigoNaiyoKbnJ->ZXLoadFromClass();
    ContentKindFollows(false);
    ContentKindFollows(true);
}

// Lets one side's dependent values follow its content kind, as set by the program rather than by
// the user. It does not test the visit for null: both callers have done so.
void TfrmZXSubA::ContentKindFollows(bool AActual)
{
    TZPGekkanTime* visit = Visit();
    homehelpadjust::fFollowContent(*visit, AActual);
    ReloadKagen(AActual);
    ShowLivingSupport();
    Recompute();
}

// Clears the list first, so without a visit, or when nothing is found, it is empty and holds no
// kind of the former organisation.
void TfrmZXSubA::LoadContentKinds()
{
    FKinds->CodeList()->Clear();
    if (const TZPGekkanTime* visit = Visit())
        homehelpadjust::fLoadContentKinds(*FKinds, *visit);
}

// Reads the add-on items valid for the visit's organisation and base date. The visit and its
// calculation unit must exist, which OrganisationChanged has checked.
void TfrmZXSubA::LoadKagen()
{
    const TZPGekkanTime* visit = Visit();
    FKagenM->ZXOpenKey()->Assign(visit->ZXOpenKey());
    FKagenM->CKijyunDate()->Assign(visit->ZXTimePattern()->BaseDate());
    TCarecalcMasterSource source;
    source.Master = &visit->CalcUnit()->Master();
    // A month the master cannot be narrowed to offers no items.
    if (!FKagenM->LoadFromMaster(source))
        FKagenM->CodeList()->Clear();
    ReloadKagen(false);
    ReloadKagen(true);
}

// Copies one side's selected codes from the visit into the list's buffer and redraws the list.
// Needed after anything that changes the selection or the content kind in the visit, as both the
// ticks and the items offered depend on them.
void TfrmZXSubA::ReloadKagen(bool AActual)
{
    const TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    (AActual ? FKagenCodesJ : FKagenCodes) = (AActual ? visit->SanteiKomokuSelListJ() : visit->SanteiKomokuSelList())->Strings();
    (AActual ? clbKagenJ : clbKagen)->ReloadItems();
}

// The way back from ReloadKagen: ticks go from the list to its buffer and from there to the visit.
void TfrmZXSubA::clbKagenZXChange(bool AActual)
{
    TZPGekkanTime* visit = Visit();
    TZXClbEdit* list = AActual ? clbKagenJ : clbKagen;
    // A list of the side the status leaves disabled changes nothing.
    if (visit == nullptr || !list->ZXEnabled())
        return;
    list->ZXSaveToClass();
    (AActual ? visit->SanteiKomokuSelListJ() : visit->SanteiKomokuSelList())->SetStrings(AActual ? FKagenCodesJ : FKagenCodes);
    SetZXChanged(true);
    // The items can bear on the times and the price, so the change goes on through the time
    // handler, which ends in Recompute.
    cboTimeRangeZXChange(AActual);
}

// Shows a side's living-support time when fLivingSupportMinutes knows one for its content kind.
// Without a calculation unit there is no master to ask, and both edits are hidden.
void TfrmZXSubA::ShowLivingSupport()
{
    const TZPGekkanTime* visit = Visit();
    const TMasterInfo* master = visit != nullptr && visit->CalcUnit() != nullptr ? &visit->CalcUnit()->Master() : nullptr;
    // Filled by the calls below but not used: only their yes or no counts here.
    int minutes = 0;
    edtSeikatuTime->SetZXVisible(master != nullptr
                                 && homehelpadjust::fLivingSupportMinutes(*master, visit->GetSigenCD(), visit->KaigoNaiyoKbn()->Text(), minutes));
    edtSeikatuTimeJ->SetZXVisible(master != nullptr
                                  && homehelpadjust::fLivingSupportMinutes(*master, visit->GetSigenCD(), visit->KaigoNaiyoKbnJ()->Text(), minutes));
}

// Follows a kind chosen by the user. fChangeContentKind may set the side's living-support time and
// items in the visit, so these are reloaded before the pricing.
void TfrmZXSubA::cboKaigoNaiyoKbnZXChange(bool AActual)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr || visit->CalcUnit() == nullptr)
        return;
    (AActual ? cboKaigoNaiyoKbnJ : cboKaigoNaiyoKbn)->ZXSaveToClass();
    homehelpadjust::fChangeContentKind(*visit, AActual, visit->CalcUnit()->Master());
    (AActual ? edtSeikatuTimeJ : edtSeikatuTime)->ZXLoadFromClass();
    ReloadKagen(AActual);
    ShowLivingSupport();
    SetZXChanged(true);
    Recompute();
}

// Carries FSides over to the controls, the plan's by Plan and the actual's by Actual. FSides must
// have been set from fApplyStatusChange before. Disabling matters beyond the looks:
// clbKagenZXChange ignores changes of a disabled list.
void TfrmZXSubA::ApplySides()
{
    cboTimeRange->SetZXEnabled(FSides.Plan);
    sdgHelperList->setEnabled(FSides.Plan);
    for (QPushButton* button : {btnHelperSearch, btnHelperUpdate, btnHelperCopy, btnHelperDelete, btnHelperUp, btnHelperDown})
        button->setEnabled(FSides.Plan);
    for (QPushButton* button : {btnHelperSearchJ, btnHelperUpdateJ, btnHelperCopyJ, btnHelperDeleteJ, btnHelperUpJ, btnHelperDownJ})
        button->setEnabled(FSides.Actual);
    cboTimeRangeJ->SetZXEnabled(FSides.Actual);
    cboKaigoNaiyoKbn->SetZXEnabled(FSides.Plan);
    edtSeikatuTime->SetZXEnabled(FSides.Plan);
    cboKaigoNaiyoKbnJ->SetZXEnabled(FSides.Actual);
    edtSeikatuTimeJ->SetZXEnabled(FSides.Actual);
    clbKagen->SetZXEnabled(FSides.Plan);
    clbKagenJ->SetZXEnabled(FSides.Actual);
    ShowLivingSupport();
    sdgHelperListJ->setEnabled(FSides.Actual);
    sdgSanteiList->setEnabled(FSides.Plan);
    sdgSanteiListJ->setEnabled(FSides.Actual);
    const TZPGekkanTime* visit = Visit();
    // The reason's visibility hangs on the visit's status itself, not on FSides.
    memCancelRiyu->SetZXVisible(visit != nullptr && visit->ServiceStatus()->Text() == kCancelled);
}

// The common last step of the edits: prices the visit and redraws what is derived from it. The
// pricing stands before LoadSanteiGrid, which shows the lines it yields. It reads the visit alone,
// so a caller must save its edits there first.
void TfrmZXSubA::Recompute()
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    // Priced again from what the dialog now holds; without a calculation unit the lines
    // stay as they were read.
    if (visit->CalcUnit() != nullptr)
        visit->CalcTensu();
    LoadHelperGrid(false);
    LoadHelperGrid(true);
    LoadSanteiGrid(false);
    LoadSanteiGrid(true);
    memDiffMsg->setPlainText(homehelpadjust::fDifferenceText(*visit));
}

// Redraws one side's helpers. Row n of the grid is entry n of the visit's list; HelperRowAction,
// HelperActivityClick and ZXFormSetCheck all rely on this.
void TfrmZXSubA::LoadHelperGrid(bool AActual)
{
    const TZPGekkanTime* visit = Visit();
    QTableWidget* grid = AActual ? sdgHelperListJ : sdgHelperList;
    const TZXList& list = AActual ? *visit->HelperListJ() : *visit->HelperList();
    homehelpadjust::HelperRowSources sources;
    sources.Groups = FGroups.get();
    sources.Codes = FCodes.get();
    sources.Kinds = FKinds.get();
    // Without a calculation unit the sources have no master and no resource code, and the rows are
    // made without them.
    if (visit->CalcUnit() != nullptr) {
        sources.Master = &visit->CalcUnit()->Master();
        sources.SigenCD = visit->GetSigenCD();
    }
    const homehelpadjust::Side side = AActual ? homehelpadjust::Side::Actual : homehelpadjust::Side::Plan;
    grid->setRowCount(list.Count());
    for (int row = 0; row < list.Count(); ++row) {
        // An entry of another type leaves its row empty instead of being dropped, which would
        // shift the later rows against the list.
        const auto* line = zx::zx_cast<TZPHelperAssign>(list.Items(row));
        if (line == nullptr)
            continue;
        const QStringList cells = homehelpadjust::fHelperRowCells(*line, side, sources);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // The first three columns, name, qualification and duty, stay left-aligned; the short
            // ones from the content kind on are centred.
            if (column >= 3)
                item->setTextAlignment(Qt::AlignCenter);
            grid->setItem(row, column, item);
        }
    }
    // A column grows to what it shows (a working time in a wide font), never shrinks.
    for (int column = 0; column < grid->columnCount(); ++column) {
        // The resize would also narrow a column, so the former width is kept as the lower bound: a
        // column of 80 whose contents need 60 goes back to 80, one that needs 95 stays at 95.
        const int width = grid->columnWidth(column);
        grid->resizeColumnToContents(column);
        grid->setColumnWidth(column, qMax(width, grid->columnWidth(column)));
    }
    // After the columns have their final widths, as the height of a wrapped text depends on them.
    grid->resizeRowsToContents();
}

// Adds the statuses to the radio group without clearing it first, so it is meant to run once for a
// dialog, after LoadHelperMasters.
void TfrmZXSubA::FillStatuses()
{
    // The statuses are the shared codes of the home-help code master; an installation whose
    // master holds none offers the four standard ones.
    int offered = 0;
    for (int i = 0; i < FCodes->CodeList()->Count(); ++i) {
        const TZPKakusyuCode* code = FCodes->Item(i);
        if (code->UnyoGroupCD()->GetNumberText() == QLatin1String("9999")
            && code->CodeSyubetuName()->Text() == QStringLiteral("実施状況")) {
            ragJissiJokyo->AddItem(code->Code()->Text(), code->Name()->Text());
            ++offered;
        }
    }
    // A single status found in the master is enough to leave the standard four out; the two
    // sources are not mixed.
    if (offered > 0)
        return;
    // These codes are the values the dialog tests for: "2" done, "3" cancelled, "4" unplanned. The
    // names are turned from UTF-8, the codes are plain Latin-1 digits.
    const std::pair<const char*, const char*> statuses[] = {{"1", "予定"}, {"2", "実施"}, {"3", "キャンセル"}, {"4", "予定外"}};
    for (const auto& [code, name] : statuses)
        ragJissiJokyo->AddItem(QString::fromLatin1(code), QString::fromUtf8(name));
}

// Reads the operation groups and the codes. It needs a visit, under whose key the codes are read,
// and runs before anything that shows a helper row.
void TfrmZXSubA::LoadHelperMasters()
{
    // Every group, whether in operation or not: a row shows its group's short name, and the
    // group serving the organisation is chosen by its own period and flag.
    FGroups->LoadFromDB();
    FCodes->ZXOpenKey()->Assign(Visit()->ZXOpenKey());
    FCodes->LoadFromDB();
}

// Finds the operation group to which the visit's organisation belongs on the visit's date. When
// there is none it has already told the user why, so the caller just stops on an empty result.
std::optional<int> TfrmZXSubA::ServingUnyoGroupCD()
{
    const TZPGekkanTime* visit = Visit();
    if (visit->ZXOpenKey()->ZXKikanID()->IsNull()) {
        ZXR().MWarning(QStringLiteral("サービス事業を選択してください"));
        cobKikanList->ZXSetFocus();
        return std::nullopt;
    }
    const int kikanCD = visit->GetKikanCD();
    const TZXDate* date = visit->ZXTimePattern()->BaseDate();
    // A visit without a date has no serving group and ends in the same warning as one outside the
    // group's period.
    const TZPTeikyo* group = date->IsNull() ? nullptr : FGroups->FindKikanUnyoGroup(kikanCD, date->Date());
    if (group != nullptr)
        return int(group->CUnyoGroupCD()->Number());
    // The names are looked up for the message alone. Without a calculation unit both stay empty
    // and the message ends in a bare colon.
    QString resource;
    QString name;
    if (visit->CalcUnit() != nullptr) {
        const TMasterInfo& master = visit->CalcUnit()->Master();
        resource = master.GetSigenName(master.GetSigenCD(kikanCD));
        if (const TKikan* kikan = master.FindKikan(kikanCD))
            name = kikan->KikanName;
    }
    ZXR().MWarning(QStringLiteral("当該日において対象サービス事業が属する運用グループが存在しないため、\r\nヘルパーを追加できません。\r\n\r\n")
                   + resource + QStringLiteral(": ") + name);
    return std::nullopt;
}

// Redraws one side's price lines from the visit as CalcTensu left them. Recompute calls it right
// after the pricing.
void TfrmZXSubA::LoadSanteiGrid(bool AActual)
{
    const TZPGekkanTime* visit = Visit();
    QTableWidget* grid = AActual ? sdgSanteiListJ : sdgSanteiList;
    const TCarecalcHokenSanteiList& lines = AActual ? *visit->KaigoHokenSanteiListJ() : *visit->KaigoHokenSanteiList();
    // The organisation's discount rate from the calculation master; none without it.
    const TKikan* kikan = visit->CalcUnit() != nullptr ? visit->CalcUnit()->Master().FindKikan(visit->GetKikanCD()) : nullptr;
    // An organisation not found in the master counts as having no discount, rate 0.
    const int rate = kikan != nullptr ? kikan->WaribikiRitu : 0;
    grid->setRowCount(lines.Count());
    for (int row = 0; row < lines.Count(); ++row) {
        const TCarecalcHokenSantei* line = lines.Item(row);
        if (line == nullptr)
            continue;
        const QString code = homehelpadjust::fServiceCodeText(*line);
        // A note line shows its name only.
        grid->setItem(row, 0, new QTableWidgetItem(code.isEmpty() ? line->ServiceName : code + QLatin1Char(' ') + line->ServiceName));
        // The cells of a note line are still created, with empty texts, so units, rate and
        // discounted units leave nothing behind from a former priced line in that row.
        auto* units = new QTableWidgetItem(code.isEmpty() ? QString() : homehelpadjust::fUnitsText(line->Tanni));
        units->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, 1, units);
        const homehelpadjust::DiscountTexts discount =
            code.isEmpty() ? homehelpadjust::DiscountTexts{} : homehelpadjust::fDiscountTexts(line->Tanni, rate);
        auto* rateItem = new QTableWidgetItem(discount.Rate);
        rateItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, 2, rateItem);
        auto* discounted = new QTableWidgetItem(discount.Units);
        discounted->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, 3, discounted);
    }
}

// Deletes the current helper of a side or moves it by AStep rows. Without a valid current row, or
// with a move beyond either end, it returns before the dialog is marked as changed.
void TfrmZXSubA::HelperRowAction(bool AActual, int AStep, bool ADelete)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    QTableWidget* grid = AActual ? sdgHelperListJ : sdgHelperList;
    TZXList& list = AActual ? *visit->HelperListJ() : *visit->HelperList();
    const int row = grid->currentRow();
    if (row < 0 || row >= list.Count())
        return;
    int selected = row;
    if (ADelete) {
        list.Delete(row);
        // The selection stays at the same place or goes to the new last row: deleting row 2 of
        // rows 0 to 2 selects row 1. Deleting the only row gives -1, and nothing is selected.
        selected = qMin(row, list.Count() - 1);
    } else {
        const int target = row + AStep;
        if (target < 0 || target >= list.Count())
            return;
        list.Move(row, target);
        selected = target;
    }
    SetZXChanged(true);
    Recompute();
    // Selected after Recompute, which rebuilds the grid's rows.
    if (selected >= 0)
        grid->selectRow(selected);
}

// Opens the activity dialog for the current helper, to edit the row or, with ACopy, to make a new
// one from it. Nothing happens without a row that holds a helper.
void TfrmZXSubA::HelperActivityClick(bool AActual, bool ACopy)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    QTableWidget* grid = AActual ? sdgHelperListJ : sdgHelperList;
    TZXList& list = AActual ? *visit->HelperListJ() : *visit->HelperList();
    const int row = grid->currentRow();
    auto* line = row >= 0 && row < list.Count() ? zx::zx_cast<TZPHelperAssign>(list.Items(row)) : nullptr;
    if (line == nullptr)
        return;
    (AActual ? cboTimeRangeJ : cboTimeRange)->ZXSaveToClass();
    // The activity dialog writes its switches as they change: it works on a copy, which
    // replaces the row (or is added as a new one) only when the dialog is saved.
    TZPHelperAssign edited;
    // The key and the data are taken over by separate calls; the edited line needs both, as the
    // dialog looks up its codes under the key.
    edited.OpenKeyAssign(line->ZXOpenKey());
    edited.Assign(line);
    // A copy must not carry the number of the row it was made from, as it is to be a row of its
    // own.
    if (ACopy)
        edited.EdaNo()->Clear();
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    // The dialog reads its parameters by position: the visit, then its date; among the strings
    // first the side, "2" for the actual and "1" for the plan, then the codes of the helpers on
    // that side, the edited one included.
    param.ParamObjects = {visit, visit->ZXTimePattern()->BaseDate()};
    param.ParamStrings.append(AActual ? QStringLiteral("2") : QStringLiteral("1"));
    for (int index = 0; index < list.Count(); ++index)
        if (const auto* other = zx::zx_cast<TZPHelperAssign>(list.Items(index)))
            param.ParamStrings.append(other->HelperCD()->GetValueText());
    const auto activity = [] {
        auto form = std::make_unique<TfrmZXSubE>();
        form->SetQuery(gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr);
        return form;
    };
    int selected = row;
    // On any result but OK the edited copy is dropped, and the visit's list and the changed mark
    // stay as they were.
    if (zxrecords::ShowEditForm(activity, &edited, param) == ui::mrOk) {
        TZPHelperAssign* target = ACopy ? visit->AddHelper(AActual) : line;
        target->Assign(&edited);
        // AddHelper puts the new line at the end, so that is the row to select; an edited row
        // stays selected where it is.
        if (ACopy)
            selected = list.Count() - 1;
        SetZXChanged(true);
    }
    // The codes may have been maintained meanwhile.
    FCodes->LoadFromDB();
    ragJissiJokyo->ZXLoadFromClass();
    Recompute();
    grid->selectRow(selected);
}

// Fits the dialog to the view it is opened from, and must come before initialisation, which reads
// FOwner, FSavesInPlace and the helper fields. A view that saves in place makes the dialog write
// to the database and ask about changes; otherwise the visit goes back to the caller, and the
// button says "設定" instead of "保存".
void TfrmZXSubA::SetOwnerView(const TZPGekkanView* AView)
{
    FOwner = homehelpadjust::fVisitOwner(AView);
    FSavesInPlace = homehelpadjust::fSavesInPlace(FOwner);
    // Cleared first, so that no helper of a former view remains when the new one is not a helper's
    // schedule.
    FScheduleHelperCD.clear();
    if (AView != nullptr && FSavesInPlace && !AView->CUnyoGroupCD()->IsNull())
        FUnyoGroupCD = int(AView->CUnyoGroupCD()->Number());
    // A helper is known by its group and code.
    if (const auto* helperView = zx::zx_cast<TZPGekkanViewH>(AView); helperView != nullptr && !helperView->CUnyoGroupCD()->IsNull())
        FScheduleHelperCD = helperView->CHelperCD()->Text().trimmed();
    ZXFormSet->SetZXFormTypes(FSavesInPlace ? TZXFormTypes{ftDBSave, ftSaveMsg, ftChangeMsg} : TZXFormTypes{ftSaveReturn});
    btnSave->setText(FSavesInPlace ? QStringLiteral("保存") : QStringLiteral("設定"));
}

// Adds a helper, picked in the search dialog, to one side. It needs an operation group that serves
// the organisation on that day, for the search covers that group and the new row is stored under
// it.
void TfrmZXSubA::HelperSearchClick(bool AActual)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    const std::optional<int> serving = ServingUnyoGroupCD();
    if (!serving)
        return;
    const int group = *serving;
    (AActual ? cboTimeRangeJ : cboTimeRange)->ZXSaveToClass();
    // Serves both ways: it takes the key and the group into the search and brings the chosen
    // helper's code back.
    TZPHelper helper;
    helper.ZXOpenKey()->Assign(visit->ZXOpenKey());
    helper.CUnyoGroupCD()->SetNumber(group);
    TZXShowParam param;
    param.ShowMode = smNoLoad;
    param.ParamObjects.push_back(visit);
    // A helper already on the side is not offered again.
    const TZXList& list = AActual ? *visit->HelperListJ() : *visit->HelperList();
    for (int index = 0; index < list.Count(); ++index)
        if (const auto* line = zx::zx_cast<TZPHelperAssign>(list.Items(index)))
            param.ParamStrings.append(line->HelperCD()->GetValueText());
    if (zxrecords::ShowEditForm([] { return std::make_unique<TfrmHelperSel>(); }, &helper, param) != ui::mrOk
        || helper.HelperCD()->IsNull())
        return;
    // The new row starts with the group's first duty code; the user can change it in the activity
    // dialog.
    homehelpadjust::fAddHelper(*visit, AActual, group, helper.HelperCD()->GetValueText(),
                               FCodes->GetFirstCode(group, QStringLiteral("担当区分")));
    // The codes may have been maintained meanwhile.
    FCodes->LoadFromDB();
    SetZXChanged(true);
    Recompute();
}

// Decides whether the visit may be saved, with the duplicate plan first and the helper overlap
// after it. AError stops the save; AMessage is filled for the overlap alone.
void TfrmZXSubA::ZXFormSetCheck(bool& AError, QString& AMessage)
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr)
        return;
    // The checks below read the visit, so what the edits hold is written into it first. Otherwise
    // a value just typed could be checked in its old form.
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{cboTimeRange, cboTimeRangeJ, cboKaigoNaiyoKbn, cboKaigoNaiyoKbnJ,
                                                                     edtSeikatuTime, edtSeikatuTimeJ})
        edit->ZXSaveToClass();
    // A recipient's schedule stores the visit itself and hands over the visits it holds: a
    // second plan with the same date, start, branch number and content kind goes on only when
    // confirmed.
    if (FOwner == homehelpadjust::VisitOwner::RecipientSchedule && ZXShowParam != nullptr && ZXShowParam->RecordList != nullptr
        && homehelpadjust::fHasDuplicatePlan(*visit, *ZXShowParam->RecordList, ChosenEdaNO())) {
        if (!ZXR().MWarningQuestion(QStringLiteral("日付、開始時間（予定）、開始時間枝番、介護内容区分（予定）が同一であるサービスが存在しますが、\r\n続行してもよろしいですか？"))) {
            // No message is set: the user has just answered the question and needs no second one.
            AError = true;
            return;
        }
    }
    ragJissiJokyo->ZXSaveToClass();
    // Looks for helpers whose times overlap, after the status is in the visit. The refusal names
    // the side and the row, which is then selected so that the user sees which helper is meant.
    const auto refusal = homehelpadjust::fFindHelperOverlap(*visit);
    if (!refusal)
        return;
    AError = true;
    AMessage = refusal->Message;
    QTableWidget* grid = refusal->Actual ? sdgHelperListJ : sdgHelperList;
    grid->selectRow(refusal->Row);
    grid->setFocus();
}

// Runs while the visit is being saved, after the check has passed. The chosen branch number is
// handed over here, as the combo writes to FEdaNO and not to the visit.
void TfrmZXSubA::ZXFormSetSaveClassBefore()
{
    if (TZPGekkanTime* visit = Visit())
        homehelpadjust::fCopyUnplannedActualToPlan(*visit, ChosenEdaNO());
}

// Remembers under which key the visit's rows stand, in a bare visit that holds organisation,
// recipient, date and sequence number. A visit without a sequence number has no rows yet and
// leaves FStoredKey empty. It runs at opening and again after each save, so a second save in the
// same dialog is compared with the first one's key.
void TfrmZXSubA::KeepStoredKey()
{
    const TZPGekkanTime* visit = Visit();
    FStoredKey.reset();
    if (visit == nullptr || visit->ZXTimeSEQ()->IsNull())
        return;
    FStoredKey = std::make_unique<TZPGekkanTime>();
    FStoredKey->ZXOpenKey()->Assign(visit->ZXOpenKey());
    FStoredKey->ZXTimePattern()->PatternKbn = 2;
    // Taken as a value of its own: a later change of the visit's date must not reach the kept key.
    FStoredKey->ZXTimePattern()->BaseDate()->SetDate(visit->PlanDate());
    FStoredKey->ZXTimeSEQ()->SetNumber(visit->ZXTimeSEQ()->Number());
}

// Clears the way for the visit's rows before they are written. If organisation, recipient or date
// differ from FStoredKey, the old rows are deleted and the visit goes on without a number; moving
// a visit from the 3rd to the 5th deletes that of the 3rd. A visit never stored has no FStoredKey
// and is left alone.
void TfrmZXSubA::ZXFormSetSaveDBBefore()
{
    TZPGekkanTime* visit = Visit();
    if (visit == nullptr || FStoredKey == nullptr)
        return;
    // The dates are compared as whole days, so a differing time part is no move.
    const bool moved = visit->GetKikanCD() != FStoredKey->GetKikanCD()
                       || visit->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() != FStoredKey->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID()
                       || int(visit->PlanDate()) != int(FStoredKey->PlanDate());
    if (!moved) {
        // Back under the key it was read with: its own rows are replaced.
        visit->ZXTimeSEQ()->SetNumber(FStoredKey->ZXTimeSEQ()->Number());
        return;
    }
    // The kept key was made without a calculation unit; it gets the visit's before it deletes.
    FStoredKey->SetCalcUnit(visit->CalcUnit());
    // The failed statement was shown; the framework rolls the save back.
    if (!FStoredKey->DeleteDB())
        throw std::runtime_error("変更前のサービスを削除できませんでした");
    // The number belongs to the old key; kept, it would be carried over to the rows of another
    // day, organisation or recipient.
    visit->ZXTimeSEQ()->Clear();
}

// Runs once the edits are in the visit, so the adjustment of the actual side works on the final
// values and comes before the database save.
void TfrmZXSubA::ZXFormSetSaveClassAfter()
{
    if (TZPGekkanTime* visit = Visit())
        visit->JissekiAdjust();
}
