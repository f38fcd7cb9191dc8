/*
 * Prints a resident's care records as a grid, with a row for each time slot and a column for each
 * chosen item. The constructor builds the ruled layout once; Initialize, hooked to OnInitialize,
 * resolves the columns, fills the header and hands the view's time index to the tree list as its
 * rows. DetailSet then gathers the records belonging to a row's slot. Slot and record are linked
 * only by a text key, so slotOf has to build the same text as the time index. The view belongs to
 * the caller and must stay alive while rows print.
 */
#include "modules/care/reports/CareKirokuHistoryList.h"

#include "modules/care/reports/CareListParts.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXReportControls.h"

#include "platform/report/TextMetrics.h"

#include <QDate>

namespace {

using carereport::hLine;
using carereport::label;
using carereport::memo;
using carereport::mincho;
using carereport::pMincho;
using carereport::vLine;

constexpr int kDate = 0;
constexpr int kTime = 76;
// The left edges of the eight item columns, 73 apart; the ninth entry, 717, is only the right edge
// of the eighth column and equals kRight. A layout of n columns needs n + 1 entries here.
constexpr int kItems[] = {133, 206, 279, 352, 425, 498, 571, 644, 717};
constexpr int kRight = 717;
constexpr int kRowUnit = 20;
// 46 rows of 20 take 920 under the header's 100.
constexpr int kRowsPerPage = 46;
constexpr int kHeaderHeight = 100;
constexpr int kHeadingTop = 56;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

QString shortDate(const TZXDate& ADate)
{
    return ADate.WarekiShortString();
}

// The slot a record stands in: its date and time, as the view's time index keys it.
QString slotOf(const TZBCareKiroku& ARecord)
{
    QString time;
    // A record without a time of its own is placed by the hour and minute of its last update. Both
    // parts are padded to two digits, so 9:05 gives "0905"; an unpadded "95" would be a different
    // key.
    if (!ARecord.KirokuTime()->IsNull()) {
        time = ARecord.KirokuTime()->Hour() + ARecord.KirokuTime()->Min();
    } else {
        int hour = 0, minute = 0, second = 0, millisecond = 0;
        rtl::decodeTime(ARecord.UpdateInfoEx()->KosinDateTime()->DateTime(), hour, minute, second, millisecond);
        time = QStringLiteral("%1%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
    }
    // The date comes first, as eight digits; DetailSet relies on this when it compares days with
    // left(8).
    return rtl::toQDate(ARecord.KirokuDate()->Date()).toString(QStringLiteral("yyyyMMdd")) + time;
}

const TZBCareKirokuTimeIndex* slotRow(const TObject* AItem)
{
    return zx::zx_cast<const TZBCareKirokuTimeIndex>(AItem);
}

} // namespace

TfrmRepCareKirokuListRiyosyaBase::TfrmRepCareKirokuListRiyosyaBase(QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlRiyosyaName(&label(*qrbHeader, QStringLiteral("qrlRiyosyaName"), 70, 30, 250, 20, QString(), mincho()))
    , qrlKikan(&label(*qrbHeader, QStringLiteral("qrlKikan"), 420, 30, 297, 20, QString(), mincho()))
    , qrlDate(&label(*qrcDetail, QStringLiteral("qrlDate"), kDate + 3, 2, kTime - kDate - 6, kRowUnit - 4, QString(),
                     pMincho()))
    , qrlTime(&label(*qrcDetail, QStringLiteral("qrlTime"), kTime + 3, 2, kItems[0] - kTime - 6, kRowUnit - 4, QString(),
                     pMincho(), kCentre))
    , qrlTopLine(&hLine(*qrcDetail, QStringLiteral("qrlTopLine"), kDate, kRight, 0))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), kDate, kRight, kRowUnit - 1))
{
    setObjectName(QStringLiteral("frmRepCareKirokuListRiyosyaBase"));
    ZXReport().setTitle(QStringLiteral("利用者記録経過"));
    ZXReport().pageSetup().orientation = QPageLayout::Portrait;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    qrbHeader->setHeight(ZXPixelsToMm(kHeaderHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(kRight), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    label(*qrbHeader, QStringLiteral("qrlRiyosyaCaption"), 0, 30, 70, 20, QStringLiteral("利用者名:"), mincho());
    label(*qrbHeader, QStringLiteral("qrlKikanCaption"), 350, 30, 70, 20, QStringLiteral("記録日:"), mincho());
    const int headingHeight = kHeaderHeight - kHeadingTop;
    label(*qrbHeader, QStringLiteral("qrlHDate"), kDate, kHeadingTop, kTime - kDate, headingHeight, QStringLiteral("日付"),
          mincho(), kCentre);
    label(*qrbHeader, QStringLiteral("qrlHTime"), kTime, kHeadingTop, kItems[0] - kTime, headingHeight,
          QStringLiteral("時間"), mincho(), kCentre);
    // These rules are named by their x position and the item rules below by column number. The
    // item loop draws only left edges, so the rule at kRight closes the eighth column.
    for (int left : {kDate, kTime, kRight}) {
        vLine(*qrbHeader, QStringLiteral("qrlHRule%1").arg(left), left, kHeadingTop, headingHeight).setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlLine%1").arg(left), left, 0, kRowUnit);
    }
    // Stops one short of the array, since an entry needs its successor for the width. The first
    // column runs from 133 to 206: its heading is 71 wide from 134 and its cell 69 wide from 135.
    for (std::size_t k = 0; k + 1 < std::size(kItems); ++k) {
        const int left = kItems[k];
        const int width = kItems[k + 1] - left;
        const QString n = QString::number(k + 1);
        TZXMemoR& heading = memo(*qrbHeader, QStringLiteral("qrmItem") + n, left + 1, kHeadingTop + 4, width - 2,
                                 headingHeight - 8, pMincho(9), Qt::AlignHCenter | Qt::AlignTop);
        // The heading keeps its fixed height of 36 inside the ruled box; Initialize picks a font
        // by the item's name instead.
        heading.SetZXAutoHeight(false);
        ItemHeadings.push_back(&heading);
        Cells.push_back(&memo(*qrcDetail, QStringLiteral("qrmCell") + n, left + 2, 3, width - 4, kRowUnit - 6, pMincho(9)));
        vLine(*qrbHeader, QStringLiteral("qrlHItemRule") + n, left, kHeadingTop, headingHeight).setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlItemLine") + n, left, 0, kRowUnit);
    }
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), kDate, kRight, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), kDate, kRight, kHeaderHeight - 1);
    FLineHeight = kRowUnit;
    FLinesPerPage = kRowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

TfrmRepCareKirokuListRiyosyaBase::~TfrmRepCareKirokuListRiyosyaBase() = default;

// Prepares one run: it checks the data object, loads the item master if needed, fixes the columns
// and only then attaches the rows. The root list is detached first, so a refused run is left
// without rows.
void TfrmRepCareKirokuListRiyosyaBase::Initialize(bool& APrintReport)
{
    FRowPage = 0;
    SetRootList(nullptr);
    FView = zx::zx_cast<TZBCareKirokuView>(FZXTarget);
    // A target of another type and a view without time slots end the same way: nothing is printed
    // and FNoData is set.
    if (FView == nullptr || FView->V_KirokuTimeIndexList()->Count() == 0) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    const TZXOpenKey& key = *FView->ZXOpenKey();
    // Loaded on the first run and kept. FColumns holds pointers obtained from this master, so it
    // must not be replaced while rows are printing. Unit and project come from the view's own
    // conditions, not from the copied key.
    if (!FMaster) {
        FMaster = std::make_unique<TZBCareKirokuM>();
        FMaster->ZXOpenKey()->Assign(&key);
        FMaster->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(FView->CUnyoID()->Number());
        FMaster->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(FView->CUnyoProjectID()->Number());
        FMaster->LoadFromDB();
    }
    // The columns: the first 8 item IDs of the first text.
    FColumns.clear();
    const QStringList ids = ParamStrings.value(0).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Runs over the columns, not the IDs, so FColumns ends up as long as ItemHeadings and Cells.
    // With "12,,7" the empty part is skipped: items 12 and 7 take columns 1 and 2, and the other
    // six get null and a blank heading. IDs beyond the eighth are not read.
    for (int k = 0; k < static_cast<int>(ItemHeadings.size()); ++k) {
        const TZBCKKomoku* item =
            k < ids.size() ? FMaster->GetCKKomoku(FView->CUnyoProjectID()->Number(), ids[k].toInt()) : nullptr;
        FColumns.push_back(item);
        const QString name = item != nullptr ? item->CKKomokuName()->Text() : QString();
        ItemHeadings[static_cast<std::size_t>(k)]->setFont(carereport::itemHeadingFont(name));
        ItemHeadings[static_cast<std::size_t>(k)]->setText(name);
    }
    qrlRiyosyaName->setText(FView->CRiyosya()->RiyosyaName() + QStringLiteral(" 様"));
    qrlKikan->setText(shortDate(*FView->CKirokuDateRange()->FrDate()) + QStringLiteral("～")
                      + shortDate(*FView->CKirokuDateRange()->ToDate()));
    TZXUnyoGroup group;
    group.UnyoGroupID()->SetNumber(FView->CUnyoID()->Number());
    // The title is replaced only if unit, project and report entry are all found; otherwise it
    // keeps the text it had.
    if (group.LoadFromDB())
        if (const TZXUnyoProject* project = group.FindUnyoProject(FView->CUnyoProjectID()->Number()))
            if (const TZXUnyoReport* entry = project->FindUnyoReport(key.ZXUnyoReportID()->Number()))
                qrlReportTitle->setText(entry->UnyoReportName()->Text());
    SetRootList(FView->V_KirokuTimeIndexList());
    FRepeatAncestors = true;
}

// DetailSet writes only the cells that have a value and the date only where it changes, so the
// previous row's texts must be gone before it runs.
void TfrmRepCareKirokuListRiyosyaBase::NeedDataBefore()
{
    qrlDate->setText(QString());
    qrlTime->setText(QString());
    for (TZXMemoR* cell : Cells)
        cell->setText(QString());
    qrlBottomLine->setEnabled(false);
}

// Fills one row. For each column it scans the view's whole record list and keeps the records with
// that item and this slot's key, so the work per row grows with columns times records.
void TfrmRepCareKirokuListRiyosyaBase::DetailSet(int, TObject* AItem, TObject* APrevItem, int& AHeight)
{
    auto* slot = const_cast<TZBCareKirokuTimeIndex*>(slotRow(AItem));
    if (slot == nullptr)
        return;
    const bool pageTop = GetPageNumber() != FRowPage;
    FRowPage = GetPageNumber();
    // At a page's top the row before is treated as absent, which makes the date print again even
    // if the day has not changed.
    auto* previous = pageTop ? nullptr : const_cast<TZBCareKirokuTimeIndex*>(slotRow(APrevItem));
    const QString key = slot->IndexKey()->Text();
    const bool dateShown = previous == nullptr || previous->IndexKey()->Text().left(8) != key.left(8);
    if (dateShown)
        qrlDate->setText(shortDate(*slot->GetIndexDate()));
    qrlTime->setText(slot->GetIndexTime()->Text());
    // Where the date is repeated, the top line starts at the time column (76) and not at 0, so the
    // rows of one day share an undivided date box.
    carereport::setLineLeft(*qrlTopLine, dateShown ? kDate : kTime);
    qreal height = 0;
    const report::TextMetrics metrics;
    for (std::size_t k = 0; k < FColumns.size(); ++k) {
        const TZBCKKomoku* item = FColumns[k];
        if (item == nullptr)
            continue;
        QStringList values;
        // Several records of one item in the same slot all go into the cell, a line each, in the
        // order of the view's list. A record whose key differs in even one character is not picked
        // up.
        for (int index = 0; index < FView->CareKirokuList()->Count(); ++index) {
            const TZBCareKiroku* record = FView->CareKiroku(index);
            if (record->CKKomokuID()->Number() == item->CKKomokuID()->Number() && slotOf(*record) == key)
                values << item->DispText(record);
        }
        if (!values.isEmpty())
            Cells[k]->TextSetHeight(metrics, values.join(QLatin1Char('\n')) + QStringLiteral("　"), height);
    }
    // The height measured for the cells can only enlarge the row: it stays at least 20 and at
    // least what the caller passed in.
    AHeight = std::max({AHeight, kRowUnit, carereport::pixelsOf(height)});
}

// The top line of the next row normally closes a row. The last row of a full page has no next row
// below it, so only there the bottom line is switched on.
void TfrmRepCareKirokuListRiyosyaBase::BandAfterSet(int, int, TObject*, TObject*, bool, bool AIsPageFull, bool)
{
    qrlBottomLine->setEnabled(AIsPageFull);
}
