// The nursing record II entry screen's controls: its header, history list, pages of both
// layouts and button strip.

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"

#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/nursing/common/RowLeaveSaveCheck.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryRules.h"
#include "modules/nursing/nursingrecords/Kiroku2ValuePicture.h"
#include "modules/nursing/nursingrecords/nursingrecordsD06.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"
#include "modules/nursing/records/ZLKiroku2CareHandOver.h"

#include "plans/schedules/CarecalcMasters.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/forms/ZXRecordEditing.h"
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
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/ZXModuleStart.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace {

// Given to each memo the helper below builds, in both layouts.
constexpr int kMemoLimit = 4000;
// Holds the two lines drawn in column 3: the lower one starts 28 pixels down with 11 pixel text
// and so ends at about 39.
constexpr int kHistoryRowHeight = 45;
constexpr int kHistoryTitleHeight = 24;

// Creates an edit with its object name and caption. AParent owns the result, so the caller does
// not delete it, but still has to place it in a layout or give it a geometry. AName is read as
// Latin-1.
template <class E>
E* edit(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* e = new E(AParent);
    e->setObjectName(QString::fromLatin1(AName));
    e->SetZXCaption(ACaption);
    return e;
}

// Takes the name as QString, unlike edit, because the input-item memos compose theirs from a
// number.
TZXMemoEdit* memo(QWidget* AParent, const QString& AName, const QString& ACaption)
{
    auto* e = new TZXMemoEdit(AParent);
    e->setObjectName(AName);
    e->SetZXCaption(ACaption);
    e->SetZXMaxLength(kMemoLimit);
    e->ZXTKey = QStringLiteral("ZV_KIROKU2_BIKO");
    return e;
}

// Appends the page at the end, so the order of the calls is the order of the tabs.
QWidget* page(QTabWidget* ATabs, const QString& AName, const QString& ACaption)
{
    auto* widget = new QWidget(ATabs);
    widget->setObjectName(AName);
    ATabs->addTab(widget, ACaption);
    return widget;
}

// Leaves the button without an action; the builder that asks for it makes the connection.
QPushButton* button(QWidget* AParent, const char* AName, const QString& AText)
{
    auto* b = new QPushButton(AText, AParent);
    b->setObjectName(QString::fromLatin1(AName));
    return b;
}

} // namespace

// ------------------------------------------------------------------ building

void TfrmKangoKiroku2::BuildHeader(QWidget& AParent)
{
    // Creating the layout with AParent as its parent installs it there, so AParent must come
    // without a layout of its own.
    auto* row = new QHBoxLayout(&AParent);
    row->setContentsMargins(11, 4, 11, 4);
    slRiyosya = edit<TZXTextEdit>(&AParent, "slRiyosya", QStringLiteral("利用者"));
    // Disabled: this header shows the recipient but does not let the user change it.
    slRiyosya->SetZXEnabled(false);
    row->addWidget(slRiyosya);
    rgServiceStatus = edit<TZXRadioGroupEditA>(&AParent, "rgServiceStatus", QString());
    // One column for each of the four statuses: planned, performed, cancelled and unplanned.
    rgServiceStatus->SetZXColumns(4);
    rgServiceStatus->setMinimumWidth(330);
    // The handler saves this edit itself, together with the time edits, so no save comes before
    // the call. The true marks a user's change, which permits numbering the visit and redrawing
    // the history row.
    rgServiceStatus->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { rgServiceStatusZXChange(true); };
    // Frame and margins are taken off so that the group stays low enough for a header row. The
    // inner layout may be missing and is tested first.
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
    // Builds the bare controls. Columns, drawing and selection of the grid are set in
    // SetupHistoryList, which also needs the pages' edits to exist.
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
    // tabKihon has to exist before BuildKihon, which uses it as the parent of its controls. The
    // pages of both layouts are then built side by side, and ApplyRiyosyaDataEnv later shows those
    // of one layout and hides the others.
    tabKihon = page(pgcKiroku, QStringLiteral("tabKihon"), QStringLiteral("基本"));
    BuildKihon();
    BuildNewLayoutPages();
    BuildOldLayoutPages();
}

void TfrmKangoKiroku2::BuildKihon()
{
    // The page has three parts from top to bottom: the physician, the visitors and an inner tab
    // widget, which takes the remaining height. The edits' handlers are attached at the end, when
    // the controls they use have been created.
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
    // An entry of another type leaves AName as it was passed in, which the cast's null result
    // ensures.
    cboIryoKikanID->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* kikan = dynamic_cast<const TZBIryouKikanM*>(AEntry))
            AName = kikan->IryouKikanName->Text();
    };
    // Tells whether an entry is the one stored. An empty code matches nothing, so a record without
    // an institution selects no entry. Codes are compared as number texts, the form in which the
    // save below writes them.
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
    // The code passed in is ignored because it cannot tell two departments apart: physician 5 of
    // department 1 and physician 5 of department 2 would both match. Both parts are therefore
    // compared with the selected record, and a null physician matches nothing.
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
        // The department goes straight into the record, while the physician's code goes back
        // through ACode. With no entry or no record both stay unchanged, so the pair cannot be
        // half replaced.
        record->SinryoKamokuID->Assign(doctor->SinryoKamokuCD);
        ACode = doctor->SyujiiCD->GetNumberText();
    };

    // This panel has no layout: its edits are placed by hand so that SetRevisionControls can move
    // the selectors. The minimum height of 70 must cover the lower row, which ends at 42 + 24 =
    // 66.
    auto* visitors = new QWidget(tabKihon);
    visitors->setObjectName(QStringLiteral("pnlHomonsya"));
    visitors->setMinimumHeight(70);
    column->addWidget(visitors);
    selMainHomonsyaID = edit<TZXNumberEdit>(visitors, "selMainHomonsyaID", QStringLiteral("主訪問者"));
    selSubHomonsyaID = edit<TZXNumberEdit>(visitors, "selSubHomonsyaID", QStringLiteral("従訪問者"));
    cboHokokuSakuseisyaSikakuID = edit<TZXNumberEdit>(visitors, "cboHokokuSakuseisyaSikakuID", QStringLiteral("資格"));
    cboHokokuSakuseisyaSikakuID2 = edit<TZXNumberEdit>(visitors, "cboHokokuSakuseisyaSikakuID2", QStringLiteral("資格"));
    // Starts at the position used before the revision; SetRevisionControls chooses again once a
    // record is selected. The two columns begin at 8 and 290, and with a width of 260 the first
    // ends at 268.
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
    // Shows the length of the range beside its edit, filled by ShowRangeMinutes.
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
    // The next visit's controls share this group, so ApplyRiyosyaDataEnv can show or hide them
    // together.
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
    // The planned range sits on the billing tab, apart from the actual one.
    // rgServiceStatusZXChange enables the two separately and may move times from one to the other.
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
    // The save must come first: cobServiceKikanZXChange reads the organisation from the record and
    // would otherwise reload masters and kinds for the previous one.
    cobServiceKikan->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        cobServiceKikan->ZXSaveToClass();
        cobServiceKikanZXChange(true);
    };
    // Saved first for the same reason as the organisation. With true the handler also reloads both
    // visitors' staff details.
    cboKaigoNaiyoKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        cboKaigoNaiyoKbn->ZXSaveToClass();
        cboKaigoNaiyoKbnZXChange(true);
    };
    // No save here, unlike the two combos above, because the handler does it before loading the
    // visitor.
    selMainHomonsyaID->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selMainHomonsyaIDZXChange(true); };
    // The list is tied to the address of FSanteiCodes, so that member may be refilled but not
    // replaced by another object. FSanteiKomokuM must exist by the time this page is built.
    clbSanteiKomokuList->ZXAssign(FSanteiKomokuM->CodeList(), &FSanteiCodes);
    clbSanteiKomokuList->OnZXItemSet = [](TObject* AEntry, QString& AName) {
        if (const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry))
            AName = item->Name()->Text();
    };
    // Decides whether an item is offered from the kind and the organisation of the selected
    // record, which is why a change of either is followed by ReloadSanteiKomokuList. Without a
    // record, or for an entry of another type, the item is hidden.
    clbSanteiKomokuList->OnZXSetVisible = [this](TObject* AEntry, bool& AVisible) {
        const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry);
        const TZLKangoKiroku2* record = Selected();
        AVisible = item != nullptr && record != nullptr &&
                   fIsSanteiKomokuOffered(
                       *item, record->KaigoNaiyoKbn->IsNull() ? QString() : record->KaigoNaiyoKbn->GetNumberText(),
                       QString::number(record->KikanID->JigyosyoCD()));
    };
    // Items with the same check text get the same key; an item without one gets an empty key.
    clbSanteiKomokuList->OnZXSetDuplicateKeyEvent = [](TZXClbEdit*, TObject* AEntry, QString& AKey) {
        const auto* item = zx::zx_cast<TZXSanteiKomoku>(AEntry);
        AKey = item != nullptr && !item->JyufukuCheck()->IsNull() ? item->JyufukuCheck()->Text() : QString();
    };
    // A tick travels in two steps, from the edit into FSanteiCodes and from there into the record.
    // Leaving out the second would lose it at the next ReloadSanteiKomokuList, which fills
    // FSanteiCodes from the record.
    clbSanteiKomokuList->OnZXChange = [this](TZXCustomEdit*, TZXObject*) {
        TZLKangoKiroku2* record = Selected();
        if (record == nullptr)
            return;
        clbSanteiKomokuList->ZXSaveToClass();
        record->SanteiKomokuList->SetStrings(FSanteiCodes);
    };
    selSubHomonsyaID->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { selSubHomonsyaIDZXChange(true); };
    // ShowRangeMinutes reads the range behind the edit, so saving after it would show the length
    // of the previous input. The other two ranges follow the same order.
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
    // These three pages appear together when FNewLayout is set and are hidden together otherwise.
    tabBaital = page(pgcKiroku, QStringLiteral("tabBaital"), QStringLiteral("バイタルサイン等"));
    auto* baital = new QVBoxLayout(tabBaital);
    sdgKanjyaJyotai_P1 = edit<TZXMultiGrid>(tabBaital, "sdgKanjyaJyotai_P1", QStringLiteral("バイタルサイン"));
    baital->addWidget(sdgKanjyaJyotai_P1, 1);
    lblFaceHandan = new QLabel(QStringLiteral("フェイス判断"), tabBaital);
    lblFaceHandan->setObjectName(QStringLiteral("lblFaceHandan"));
    baital->addWidget(lblFaceHandan);
    auto* faces = new QHBoxLayout;
    // The circled digits are UTF-8 text, hence fromUtf8 below; fromLatin1 would garble them.
    static const char* const marks[] = {"①", "②", "③", "④", "⑤"};
    for (int index = 0; index < 5; ++index) {
        // The array counts from 0 and the object names from 1, so cboFaceHandan[0] is named
        // cboFaceHandan1.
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
    // The page reads from left to right: the record's entries, the two arrows, then the choices
    // with search field and master buttons. The left arrow adds to the record and the right one
    // removes from it, so the arrows point the way an entry moves.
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
    // Runs at each change of the search text, so the choices narrow while the user types.
    connect(edtJissiNaiyo, &QLineEdit::textChanged, this, [this] { ReloadJissiNaiyoChoices(); });
    // A double click on a choice does the same as the left arrow, through the same handler.
    connect(sdgSelJissiKangoNaiyo_P1, &QListWidget::itemDoubleClicked, this, [this] { btnAddJissiNaiyoClick(); });
    connect(btnAdd, &QPushButton::clicked, this, [this] { btnAddClick(); });
    connect(btnHanyoMaster, &QPushButton::clicked, this, [this] { btnHanyoMasterClick(); });

    tabSoap = page(pgcKiroku, QStringLiteral("tabSoap"), QStringLiteral("SOAP／備考"));
    auto* soap = new QVBoxLayout(tabSoap);
    // The stretches 2 and 1 give the SOAP memo twice the share of the spare height that the
    // remarks get.
    edtBiko1_P1 = memo(tabSoap, QStringLiteral("edtBiko1_P1"), QStringLiteral("SOAP"));
    soap->addWidget(edtBiko1_P1, 2);
    edtBiko2_P1 = memo(tabSoap, QStringLiteral("edtBiko2_P1"), QStringLiteral("備考"));
    soap->addWidget(edtBiko2_P1, 1);
    // The new layout's GAF edit. SetRevisionControls shows it for psychiatric kinds from April
    // 2020 on; the old layout has dtpGaf on the basic page.
    dtpGafHanteiAtai = edit<TZXNumberEdit>(tabSoap, "dtpGafHanteiAtai", QStringLiteral("GAF"));
    soap->addWidget(dtpGafHanteiAtai);
}

void TfrmKangoKiroku2::BuildOldLayoutPages()
{
    // Which of these pages appear is up to the environment: ApplyRiyosyaDataEnv tests the patient
    // state and the care given, and SetBikoTab the five input items.
    tabKanjyaJyotai = page(pgcKiroku, QStringLiteral("tabKanjyaJyotai"), QStringLiteral("患者の状態"));
    auto* jyotai = new QVBoxLayout(tabKanjyaJyotai);
    sdgKanjyaJyotai = edit<TZXMultiGrid>(tabKanjyaJyotai, "sdgKanjyaJyotai", QStringLiteral("ケア記録"));
    jyotai->addWidget(sdgKanjyaJyotai);
    tabJissiNaiyo = page(pgcKiroku, QStringLiteral("tabJissiNaiyo"), QStringLiteral("実施内容"));
    auto* naiyo = new QVBoxLayout(tabJissiNaiyo);
    sdgJissiKangoNaiyo = edit<TZXMultiGrid>(tabJissiNaiyo, "sdgJissiKangoNaiyo", QStringLiteral("ケア記録"));
    naiyo->addWidget(sdgJissiKangoNaiyo);
    for (int index = 0; index < 5; ++index) {
        // A caption that holds until SetBikoTab puts in the environment's display name. Index 0
        // gives 入力項目1 and the page tabBiko1, which belongs to environment kind 40.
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
    // A widget holds one layout, so an existing row is extended. The cast gives null when the
    // strip has no layout yet, and then a row is made.
    if (row == nullptr)
        row = new QHBoxLayout(&AParent);
    // The two preview buttons share a caption but lead to different handlers: this one to
    // spbExcelPreviewClick, the next to ZXPreview.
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
    // Sets up the history grid, ties the record's edits to it and prepares the value grids. It has
    // to run after the builders of header, history and pages, because it uses their controls and
    // searches the form for edits.
    sdgRirekiList->SetZXMultiButtons(TZXMultiButtons{mbNew, mbCopy, mbDel});
    sdgRirekiList->SetZXColCount(5);
    sdgRirekiList->ZXGridTypes = TZXGridTypes(gtDBLoad) | gtDBDelete | gtDeleteCheck | gtDBSaveRow;
    // Columns 0 to 2 have width 0; date, time range and status mark are instead drawn together in
    // column 3. Column 4 carries the selection mark.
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
    // An object that is no nursing record leaves the text as it was.
    sdgRirekiList->OnZXCellSet = [this](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject))
            AText = sdgRirekiListCellText(ACol, *record);
    };
    // Paints column 3 by hand in two lines: date, weekday and time range above, status mark, main
    // visitor and approval state below. Offsets are in pixels from the cell's corner, so a new
    // text has to be fitted between the existing ones.
    sdgRirekiList->OnZXAfterDraw = [](TZXMultiGrid&, TZXStringDataGrid&, QPainter& ACanvas, int ACol, int,
                                      const QRect& ARect, TObject* AObject) {
        const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject);
        if (ACol != 3 || record == nullptr)
            return;
        // The return above comes before this save, so save and restore stay paired. Without them
        // the font and pen set here would carry over into whatever is drawn next.
        ACanvas.save();
        // Covers what the grid has drawn in the cell but spares a one-pixel border.
        ACanvas.fillRect(ARect.adjusted(1, 1, -1, -1), Qt::white);
        QFont font = ACanvas.font();
        // AY is the top of the text, whereas drawText expects its baseline, so the ascent is
        // added. It must be measured after setFont, since it depends on the size: ASize 12 draws
        // at 14 pixels, ASize 9 at 11.
        const auto draw = [&](int AX, int AY, int ASize, const QString& AText, const QColor& AColor) {
            // Pixel sizes keep the texts within their fixed places whatever the screen.
            font.setPixelSize(ASize + 2);
            ACanvas.setFont(font);
            ACanvas.setPen(AColor);
            ACanvas.drawText(QPoint(ARect.left() + AX, ARect.top() + AY + ACanvas.fontMetrics().ascent()), AText);
        };
        const QString status = record->ServiceStatus->Text();
        // Chooses the range as CompareRange does: planned for planned and cancelled visits, actual
        // for the others.
        const bool planned = status == TZLKangoKiroku2::StatusYotei || status == TZLKangoKiroku2::StatusCancel;
        draw(2, 4, 12, record->HomonDate->WarekiShortString(), Qt::black);
        draw(75, 6, 10, record->HomonDate->FormatString(QStringLiteral("(aaa)")), Qt::black);
        draw(102, 7, 9, (planned ? record->HomonTimeRangeY : record->HomonTimeRange)->GetShortText(), Qt::black);
        int colorKind = 0;
        const QString mark = kiroku2entry::HistoryStatusMark(status, colorKind);
        // Colour kind 1 gives blue, 2 red and any other value black.
        draw(2, 28, 9, mark, colorKind == 1 ? QColor(Qt::blue) : colorKind == 2 ? QColor(Qt::red) : QColor(Qt::black));
        draw(36, 28, 9, record->MainHomonsyaID->SyokuinName(), Qt::black);
        const QString approval = record->V_SyoninKbn->Text();
        // Approval "3" is drawn as 承認 in green and "2" as 申請 in dark yellow; for other values the
        // place stays empty.
        if (approval == QStringLiteral("3") || approval == QStringLiteral("2"))
            draw(127, 22, 9, approval == QStringLiteral("3") ? QStringLiteral("承認") : QStringLiteral("申請"),
                 approval == QStringLiteral("3") ? QColor(Qt::darkGreen) : QColor(Qt::darkYellow));
        ACanvas.restore();
    };
    // ACancel is handed on by reference, so the handler can stop the button's action.
    sdgRirekiList->OnZXBtnClickBefore = [this](TZXMultiGrid&, TZXMultiButton AButton, TObject* AObject,
                                               TZXShowParam&, bool& ACancel) {
        sdgRirekiListZXBtnClickBefore(AButton, AObject, ACancel);
    };
    // The object pointer is passed by reference, which lets the handler put another record in its
    // place as the first selection.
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
    // Heights are set after each load, as the number of rows may have changed. Row 0 is the title,
    // so the records take rows 1 to RowObjectCount inclusive.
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
        // The grid itself, the recipient and the extraction range are no fields of a record and
        // are skipped, as are edits with an OwnerEdit, which are parts of another edit. An edit
        // created after this loop would not follow the selected record.
        owned->SetZXControlOwner(sdgRirekiList);
    }
    // Another record reloads the edits: a changed one is offered for saving first.
    nursing::AskToSaveBeforeLeavingRow(*this, *sdgRirekiList);
    // The value grids: classification, item, value and special note, the new layout's
    // vital signs with item and value only; the new layout's care given numbers its rows.
    const struct {
        TZXMultiGrid* grid;
        // Widths of columns 0 to 3. A 0 leaves the column without width, as for classification and
        // special note in the new layout's vital signs.
        std::array<int, 4> widths;
    } valueGrids[] = {{sdgKanjyaJyotai, {120, 150, 290, 180}},
                      {sdgJissiKangoNaiyo, {120, 150, 290, 180}},
                      {sdgKanjyaJyotai_P1, {0, 110, 180, 0}}};
    for (const auto& g : valueGrids) {
        g.grid->SetZXColCount(4);
        // The widths are copied into the lambda because valueGrids is a local array and is gone
        // when the grid asks later; a reference to g would dangle. The four titles and widths must
        // match the column count of 4 set above.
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
            // This grid shares the cell texts set below, where column 1 is the item name and
            // column 2 the value. With no width here, the value alone appears under the title
            // 実施内容.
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
        // The loop variable is captured by value, so each grid's handler keeps its own pointer and
        // patientState after the loop has ended.
        values->OnZXCellSet = [this, patientState, values](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText,
                                                   bool&) {
            const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(AObject);
            if (value == nullptr)
                return;
            QString pictured;
            // The new layout's care-given grid numbers its rows in column 0, so no classification
            // is written there.
            if (ACol == 0 && values != sdgJissiKangoNaiyo_P1)
                AText = ValueBunruiName(*value);
            else if (ACol == 1)
                AText = ValueItemName(*value, patientState);
            else if (ACol == 2)
                AText = ValuePicture(*value, pictured).isNull() ? ValueDisplayText(*value) : QString();
            else if (ACol == 3)
                AText = value->Tokki->Text();
        };
        // Draws the picture and its name in column 2, where the cell text was left empty; with a
        // text set there the two would overlap.
        values->OnZXAfterDraw = [this, patientState](TZXMultiGrid&, TZXStringDataGrid& AGrid, QPainter& ACanvas,
                                                     int ACol, int ARow, const QRect& ARect, TObject* AObject) {
            const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(AObject);
            QString text;
            // ValuePicture also fills text, the name drawn beside the picture. Another column or
            // an object of another type yields a null image and ends the drawing.
            const QImage picture = ACol == 2 && value != nullptr ? ValuePicture(*value, text) : QImage();
            if (picture.isNull())
                return;
            ACanvas.drawImage(ARect.left() + 3, ARect.top() + 3, picture);
            // The text starts 5 pixels right of the picture. In a column of 180 a picture 24 wide
            // gives a start of 32 and a width of 146, ending 2 pixels before the edge. The max
            // keeps the width from going negative in a narrow column: 30 - 24 - 10 would be -4.
            const QRect textRect(ARect.left() + picture.width() + 8, ARect.top() + 5,
                                 std::max(0, ARect.width() - picture.width() - 10), ARect.height() - 5);
            ACanvas.drawText(textRect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
            // Care-given rows keep their height; just the two patient-state grids grow.
            if (!patientState)
                return;
            const int textHeight =
                ACanvas.fontMetrics().boundingRect(textRect, Qt::TextWordWrap, text).height();
            // A text 32 high beside a picture 24 high needs max(32 + 8, 24 + 6, 24) = 40. A row
            // already 50 high stays at 50, so drawing cannot shrink it.
            const int height = kiroku2entry::GrownRowHeight(AGrid.RowHeights(ARow), textHeight, picture.height());
            // This runs while a cell is being drawn, so the height is set when it differs and not
            // at each repaint.
            if (height != AGrid.RowHeights(ARow))
                AGrid.SetRowHeights(ARow, height);
        };
    }
    // The new layout's care-given grid is absent here, as its entries are added and removed with
    // the arrow buttons.
    const struct {
        TZXMultiGrid* grid;
        bool patientState;
        bool oldLayout;
    } dialogs[] = {{sdgKanjyaJyotai, true, true}, {sdgJissiKangoNaiyo, false, true}, {sdgKanjyaJyotai_P1, true, false}};
    // d is copied into the lambda because the dialogs array ends with this method.
    for (const auto& d : dialogs)
        d.grid->OnZXBtnClickBefore = [this, d](TZXMultiGrid&, TZXMultiButton AButton, TObject*, TZXShowParam& AParam,
                                               bool&) {
            // Deleting opens no value dialog and so needs no parameters; for the other buttons
            // PrepareValueDialog receives AParam and the grid's kind and layout.
            if (AButton != mbDel)
                PrepareValueDialog(d.patientState, d.oldLayout, AParam);
        };
}
