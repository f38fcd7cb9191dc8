/*
 * Lists a recipient's disease records in a four-column grid and copies the chosen one into a
 * rehabilitation plan. ZXFormSetInitialize reads the recipient and links his record list to the
 * grid, which asks back through callbacks for titles and cell texts. A double click goes through
 * btnSaveClick, and the OnSaveClassAfter hook writes the selected record into ZXTarget. The grid
 * and the plan text take their course labels from the same function, so they can't differ. The
 * form owns the recipient while the grid is only linked to his list, so the link has to end before
 * the recipient is released.
 */
#include "modules/care/rehabplan/plan/rehabplanD08.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/business/recipients/ZBRiyoJyokyo.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXColSet.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rehabplan {

namespace {

// Only a record with this onset kind has its date shown or copied; any other kind, an empty one
// included, counts as undated.
const QString kDatedOnset = QStringLiteral("1");

// The text, a line break when it is not empty, then the addition.
QString appendLine(const QString& AText, const QString& AAddition)
{
    return AText.isEmpty() ? AAddition : AText + QLatin1Char('\n') + AAddition;
}

} // namespace

QString keikaLabel(const QString& AKeikaKubun)
{
    if (AKeikaKubun == QLatin1String("1"))
        return QStringLiteral("治療中");
    if (AKeikaKubun == QLatin1String("2"))
        return QStringLiteral("経観中");
    if (AKeikaKubun == QLatin1String("3"))
        return QStringLiteral("その他");
    return QString();
}

QString shippeiCell(const TZBShippeiJyoukyou& ARecord, int ACol)
{
    switch (ACol) {
    case 0:
        return ARecord.Byoumei->Text();
    case 1:
        return ARecord.HatubyouDateKubun->Text() == kDatedOnset ? ARecord.HatubyouDate->WarekiShortString() : QString();
    case 2:
        return keikaLabel(ARecord.KeikaKubun->Text());
    case 3:
        return ARecord.TiryouNaiyou->Text();
    default:
        return QString();
    }
}

void takeOverShippei(TZBRihaKeikakuAssess& APlan, const TZBShippeiJyoukyou& ARecord)
{
    APlan.Byomei->SetText(appendLine(APlan.Byomei->Text(), ARecord.Byoumei->Text()));
    // Cleared first, so that an undated record doesn't leave the onset date of an earlier disease
    // standing beside the new name.
    APlan.HassyoDate->Clear();
    if (ARecord.HatubyouDateKubun->Text() == kDatedOnset)
        APlan.HassyoDate->Assign(ARecord.HatubyouDate);
    const QString label = keikaLabel(ARecord.KeikaKubun->Text());
    // An unknown course kind has an empty label, and the treatment then stands alone without a
    // blank line above it. Kind "1" with the treatment "投薬" gives "治療中", a line break and "投薬".
    const QString course =
        label.isEmpty() ? ARecord.TiryouNaiyou->Text() : label + QLatin1Char('\n') + ARecord.TiryouNaiyou->Text();
    APlan.Keika->SetText(appendLine(APlan.Keika->Text(), course));
}

} // namespace rehabplan

TfrmShippeiList::TfrmShippeiList(QWidget* AParent) : TfrmZXSub(AParent)
{
    setObjectName(QStringLiteral("frmShippeiList"));
    setWindowTitle(QStringLiteral("疾病情報一覧"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    constexpr int width = 640;
    constexpr int height = 360;
    resize(width, height);
    shpInput->setGeometry(8, 8, width - 16, height - 80);
    shpButtons->setGeometry(8, height - 62, width - 16, 50);
    btnSave->setText(QStringLiteral("OK"));
    btnClose->setText(QStringLiteral("キャンセル"));
    // Right-aligned, each at least 80 wide and as wide as its caption needs.
    const int closeWidth = std::max(80, btnClose->sizeHint().width());
    const int saveWidth = std::max(80, btnSave->sizeHint().width());
    // With both buttons 80 wide, this one runs from 544 to 624 and OK from 456 to 536, which
    // leaves a gap of 8.
    btnClose->setGeometry(width - 16 - closeWidth, height - 52, closeWidth, 30);
    btnSave->setGeometry(width - 24 - closeWidth - saveWidth, height - 52, saveWidth, 30);

    auto* layout = new QVBoxLayout(shpInput);
    layout->setContentsMargins(8, 8, 8, 8);
    grdShippei = new TZXMultiGrid(shpInput);
    grdShippei->setObjectName(QStringLiteral("grdShippei"));
    grdShippei->SetZXMultiButtons(TZXMultiButtons{});
    grdShippei->SetZXColCount(4);
    grdShippei->ZXAutoNumber = false;
    layout->addWidget(grdShippei);

    grdShippei->OnZXColSet = [](TZXStringDataGrid&, int ACol, TZXColSet& ASet) {
        static const struct {
            const char* title;
            int width;
        } columns[] = {{"傷病名", 200}, {"発症時期", 80}, {"経過", 80}, {"治療内容", 200}};
        // The limit has to agree with SetZXColCount(4), with the four table entries and with the
        // cases of shippeiCell; a further column means changing all of them.
        if (ACol < 0 || ACol >= 4)
            return;
        ASet.Title = QString::fromUtf8(columns[ACol].title);
        ASet.Width = columns[ACol].width;
    };
    // For an object that is no disease record the cast gives null and AText stays as it came in.
    grdShippei->OnZXCellSet = [](TZXStringDataGrid&, int ACol, int, TObject* AObject, QString& AText, bool&) {
        if (const auto* record = zx::zx_cast<TZBShippeiJyoukyou>(AObject))
            AText = rehabplan::shippeiCell(*record, ACol);
    };
    // The list only offers its rows: its buttons and a double click take the row over.
    grdShippei->OnZXBtnClickBefore = [](TZXMultiGrid&, TZXMultiButton, TObject*, TZXShowParam&, bool& ACancel) {
        ACancel = true;
    };
    // Records start at row 1, so a double click on row 0 chooses nothing.
    grdShippei->OnZXCellDblClick = [this](int, int ARow, TObject*, bool&) {
        if (ARow >= 1)
            btnSaveClick();
    };

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnFinalize = [this](QObject*) { ZXFormSetFinalize(); };
    // The selection is read from the grid at this point, so the list must still be linked; after
    // ZXFormSetFinalize there would be no record to copy.
    ZXFormSet->OnSaveClassAfter = [this](QObject*) {
        auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(ZXTarget);
        if (plan != nullptr && SelectedShippei() != nullptr)
            rehabplan::takeOverShippei(*plan, *SelectedShippei());
    };
}

TfrmShippeiList::~TfrmShippeiList() = default;

void TfrmShippeiList::ZXFormSetInitialize()
{
    FRiyosya = std::make_unique<TZBRiyosyaB>();
    // The key handed over by the caller wins; the plan's own key serves only when the form was
    // shown without parameters.
    if (ZXShowParam != nullptr)
        FRiyosya->OpenKeyAssign(ZXShowParam->OpenKey());
    else if (const auto* plan = zx::zx_cast<TZBRihaKeikakuAssess>(ZXTarget))
        FRiyosya->OpenKeyAssign(plan->ZXOpenKey());
    FRiyosya->LoadFromDB();
    grdShippei->LinkList(FRiyosya->SippeiJyoukyouList);
}

void TfrmShippeiList::ZXFormSetFinalize()
{
    // The linked list belongs to FRiyosya, so resetting that first would leave the grid tied to a
    // destroyed list.
    grdShippei->UnlinkData();
    FRiyosya.reset();
}

TZBShippeiJyoukyou* TfrmShippeiList::SelectedShippei() const
{
    // The record stays the property of the recipient's list, so callers must not delete it or keep
    // it beyond ZXFormSetFinalize.
    return zx::zx_cast<TZBShippeiJyoukyou>(grdShippei->GetZXSelClass());
}
