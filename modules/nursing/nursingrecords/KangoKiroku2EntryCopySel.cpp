/*
 * Builds the copy-source dialog in code and ties its controls to the record view that arrives as
 * the form's target. Initialization links the date, the range choice and the grid to that view. A
 * change in either edit is written into the view, which loads its records again before the grid is
 * refreshed. The grid's visibility callback then filters the loaded rows by the show parameter's
 * format kind and edited record. After the class save, the selected row's object goes into the
 * show parameter for the caller to take.
 */
#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 420;
constexpr int kHeight = 480;
constexpr int kMargin = 8;
constexpr int kButtonPanel = 50;

} // namespace

TfrmCopySel::TfrmCopySel(QWidget* AParent)
    : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmCopySel"));
    setWindowTitle(QStringLiteral("複写元選択"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftDBLoad, ftSaveReturn, ftChangeMsg});
    resize(kWidth, kHeight);
    const int inner = kWidth - 2 * kMargin;
    // The input panel is 406 high (480 - 50 - 24) and ends at 414. The button panel starts at 425,
    // so the two never touch. Change the constants together with the layout.
    shpInput->setGeometry(kMargin, kMargin, inner, kHeight - kButtonPanel - 3 * kMargin);
    const int buttonTop = kHeight - kButtonPanel - kMargin / 2 - 1;
    shpButtons->setGeometry(kMargin, buttonTop, inner, kButtonPanel);
    btnClose->setGeometry(kWidth - kMargin - 88, buttonTop + 10, 80, 30);
    btnSave->setGeometry(kWidth - kMargin - 176, buttonTop + 10, 80, 30);
    btnSave->setText(QStringLiteral("選択"));
    btnClose->setText(QStringLiteral("閉じる"));

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(12, 12, 12, 12);
    auto* conditions = new QHBoxLayout;
    dtpKijunDate = new TZXDateEdit(shpInput);
    dtpKijunDate->setObjectName(QStringLiteral("dtpKijunDate"));
    dtpKijunDate->SetZXCaption(QStringLiteral("基準日"));
    conditions->addWidget(dtpKijunDate);
    cboRegistDateKbn = new TZXComboBoxEditA(shpInput);
    cboRegistDateKbn->setObjectName(QStringLiteral("cboRegistDateKbn"));
    cboRegistDateKbn->SetZXCaption(QStringLiteral("抽出範囲"));
    cboRegistDateKbn->ZXAutoIniSave = true;
    conditions->addWidget(cboRegistDateKbn);
    layout->addLayout(conditions);
    sdgKangoKiroku2List = new TZXMultiGrid(shpInput);
    sdgKangoKiroku2List->setObjectName(QStringLiteral("sdgKangoKiroku2List"));
    layout->addWidget(sdgKangoKiroku2List, 1);

    sdgKangoKiroku2List->SetZXColCount(3);
    sdgKangoKiroku2List->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        // Indexed directly by column, so the table needs one title for each column set by
        // SetZXColCount. The cell callback below relies on the same order.
        static const char* const titles[] = {"訪問日", "訪問時間", "主訪問者"};
        ASet.Title = QString::fromUtf8(titles[ACol]);
        ASet.Width = ACol == 2 ? 150 : 80;
    };
    sdgKangoKiroku2List->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject);
        if (record == nullptr)
            return;
        // The time column takes the actual range, not the planned one, and stays blank while that
        // range is null.
        if (ACol == 0)
            AText = record->HomonDate->WarekiShortString();
        else if (ACol == 1)
            AText = record->HomonTimeRange->IsNull() ? QString() : record->HomonTimeRange->GetShortText();
        else
            AText = record->MainHomonsyaID->SyokuinName();
    };
    sdgKangoKiroku2List->OnZXSetVisible = [this](TZXStringDataGrid&, TObject* AObject, bool& AVisible) {
        const auto* record = zx::zx_cast<TZLKangoKiroku2>(AObject);
        AVisible = record != nullptr && sdgKangoKiroku2ListZXSetVisible(*record);
    };
    // A double click goes through the select button, so both ways of choosing share one save path.
    // A row without an object does nothing.
    sdgKangoKiroku2List->OnZXCellDblClick = [this](int, int, TObject* AObject, bool&) {
        if (AObject != nullptr)
            btnSave->click();
    };
    dtpKijunDate->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpKijunDateZXChange(); };
    cboRegistDateKbn->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { dtpKijunDateZXChange(); };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
}

TfrmCopySel::~TfrmCopySel() = default;

// Null when the target is missing or of another class. Callers test for it before touching the
// view.
TZLKangoKiroku2View* TfrmCopySel::View() const
{
    return zx::zx_cast<TZLKangoKiroku2View>(ZXTarget);
}

void TfrmCopySel::ZXFormSetInitialize()
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    dtpKijunDate->SetZXObject(view->CKijyunDate);
    // Each code is the number of days its caption states, such as 30 for 過去30日間, and is held in
    // the view's CRegistDateKbn.
    cboRegistDateKbn->AddItem(QStringLiteral("3"), QStringLiteral("過去3日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("7"), QStringLiteral("過去7日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("30"), QStringLiteral("過去30日間"));
    cboRegistDateKbn->AddItem(QStringLiteral("90"), QStringLiteral("過去90日間"));
    cboRegistDateKbn->AddItem(QString(), QStringLiteral("すべて"));
    cboRegistDateKbn->SetCodeValue(view->CRegistDateKbn);
    sdgKangoKiroku2List->LinkList(view->KangoKiroku2List);
}

bool TfrmCopySel::sdgKangoKiroku2ListZXSetVisible(const TZLKangoKiroku2& ARecord) const
{
    // Without a show parameter or its first string there is nothing to compare with, so every
    // record is offered.
    if (ZXShowParam == nullptr || ZXShowParam->ParamStrings.isEmpty())
        return true;
    if (ARecord.SyosikiKbn->Text() != ZXShowParam->ParamStrings.front())
        return false;
    const auto* edited =
        ZXShowParam->ParamObjects.empty() ? nullptr : zx::zx_cast<TZLKangoKiroku2>(ZXShowParam->ParamObjects.front());
    // An edited record without an event ID has no key to match, so every row of its format kind
    // stays visible.
    if (edited == nullptr || edited->ZXOpenKey()->ZXEventID()->IsNull())
        return true;
    const TZXOpenKey& a = *edited->ZXOpenKey();
    const TZXOpenKey& b = *ARecord.ZXOpenKey();
    // Date and number must both match to hide a row. If number 2 of one day is being edited,
    // number 2 of another day is still offered.
    return !(a.ZXEventDate()->Date() == b.ZXEventDate()->Date() && a.ZXEventID()->Number() == b.ZXEventID()->Number());
}

// The order matters: both edits must reach the view before LoadFromDB, or it would load with the
// previous conditions, and the grid is refreshed last to show the new list.
void TfrmCopySel::dtpKijunDateZXChange()
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    dtpKijunDate->ZXSaveToClass();
    cboRegistDateKbn->ZXSaveToClass();
    view->LoadFromDB();
    sdgKangoKiroku2List->ZXLoadFromClass();
}

void TfrmCopySel::ZXFormSetSaveClassAfter()
{
    if (ZXShowParam == nullptr)
        return;
    // Cleared first, so that a save without a selection returns an empty list instead of an
    // earlier result. The selected object itself is handed over; no copy is made here.
    ZXShowParam->ParamObjects2.clear();
    if (TObject* selected = sdgKangoKiroku2List->GetZXSelClass(0))
        ZXShowParam->ParamObjects2.push_back(selected);
}
