#include "modules/care/reports/CareKirokuKikanList.h"

#include "modules/care/reports/CareListParts.h"
#include "modules/care/reports/CareListRows.h"

#include "modules/care/common/ZBCareKirokuA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "framework/business/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXReportControls.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/report/TextMetrics.h"

#include <QDate>
#include <QLocale>


namespace {

using carereport::hLine;
using carereport::label;
using carereport::memo;
using carereport::mincho;
using carereport::pMincho;
using carereport::vLine;

constexpr int kNumber = 0;
constexpr int kName = 39;
constexpr int kItem = 111;
constexpr int kDays = 182;
constexpr int kDayWidth = 27;
constexpr int kTotal = 1019;
constexpr int kRight = 1046;
constexpr int kRowUnit = 18;
constexpr int kRowsPerPage = 34;
constexpr int kHeaderHeight = 100;
constexpr int kHeadingTop = 56;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const QString kTotalID = QStringLiteral("99999999999999999999");

QString numberText(double AValue)
{
    return QLocale::c().toString(AValue, 'g', 15);
}

QString eraDate(rtl::TDateTime ADate)
{
    TZXDate date;
    date.SetDate(ADate);
    return date.WarekiString();
}

} // namespace

TfrmRepCareKirokuKikanList::TfrmRepCareKirokuKikanList(QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlKikanFrom(&label(*qrbHeader, QStringLiteral("qrlKikanFrom"), 70, 30, 140, 20, QString(), mincho()))
    , qrlKikanTo(&label(*qrbHeader, QStringLiteral("qrlKikanTo"), 230, 30, 140, 20, QString(), mincho()))
    , qrlRoomGroupCaption(&label(*qrbHeader, QStringLiteral("qrlRoomGroupCaption"), 400, 30, 70, 20,
                                 QStringLiteral("グループ:"), mincho()))
    , qrlRoomGroupName(&label(*qrbHeader, QStringLiteral("qrlRoomGroupName"), 470, 30, 200, 20, QString(), mincho()))
    , qrlNo(&label(*qrcDetail, QStringLiteral("qrlNo"), kNumber, 2, kName - kNumber, kRowUnit - 4, QString(), pMincho(),
                   kCentre))
    , qrlRiyosyaName(&label(*qrcDetail, QStringLiteral("qrlRiyosyaName"), kName + 2, 2, kItem - kName - 4, kRowUnit - 4,
                            QString(), pMincho(8)))
    , qrmKomoku(&memo(*qrcDetail, QStringLiteral("qrmKomoku"), kItem + 2, 3, kDays - kItem - 4, kRowUnit - 6, pMincho(8)))
    , qrlTotal(&label(*qrcDetail, QStringLiteral("qrlTotal"), kTotal + 1, 2, kRight - kTotal - 2, kRowUnit - 4, QString(),
                      pMincho(7), Qt::AlignRight | Qt::AlignVCenter))
    , qrlResidentLine(&hLine(*qrcDetail, QStringLiteral("qrlResidentLine"), kNumber, kRight, 0, 0.5))
    , qrlItemLine(&hLine(*qrcDetail, QStringLiteral("qrlItemLine"), kItem, kRight, 0, 0.2, Qt::DotLine))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), kNumber, kRight, kRowUnit - 1))
    , FRoots(TZXList::CreateZXList(nullptr, TZXDataClass()))
    , FSyukei(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
{
    setObjectName(QStringLiteral("frmRepCareKirokuKikanList"));
    ZXReport().setTitle(QStringLiteral("ケア記録一覧"));
    ZXReport().pageSetup().orientation = QPageLayout::Landscape;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    qrbHeader->setHeight(ZXPixelsToMm(kHeaderHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(kRight), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    label(*qrbHeader, QStringLiteral("qrlKikanCaption"), 0, 30, 70, 20, QStringLiteral("対象期間:"), mincho());
    label(*qrbHeader, QStringLiteral("qrlKikanMark"), 212, 30, 16, 20, QStringLiteral("～"), mincho());
    const int headingHeight = kHeaderHeight - kHeadingTop;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int right;
    } headings[] = {{"qrlHNo", "NO", kNumber, kName},
                    {"qrlHName", "利用者名", kName, kItem},
                    {"qrlHKomoku", "記録項目", kItem, kDays},
                    {"qrlHTotal", "合計", kTotal, kRight}};
    for (const auto& heading : headings) {
        label(*qrbHeader, QLatin1String(heading.name), heading.left, kHeadingTop, heading.right - heading.left,
              headingHeight, QString::fromUtf8(heading.caption), mincho(9), kCentre);
        vLine(*qrbHeader, QLatin1String(heading.name) + QStringLiteral("Rule"), heading.left, kHeadingTop, headingHeight)
            .setFollowsBandHeight(false);
        vLine(*qrcDetail, QLatin1String(heading.name) + QStringLiteral("Line"), heading.left, 0, kRowUnit);
    }
    for (int day = 1; day <= 31; ++day) {
        const int left = kDays + (day - 1) * kDayWidth;
        const QString n = QString::number(day);
        DayHeadings.push_back(&label(*qrbHeader, QStringLiteral("qrlDay") + n, left, kHeadingTop + 2, kDayWidth,
                                     headingHeight / 2 - 2, QString(), mincho(8), kCentre));
        WeekdayHeadings.push_back(&label(*qrbHeader, QStringLiteral("qrlWeek") + n, left, kHeadingTop + headingHeight / 2,
                                         kDayWidth, headingHeight / 2 - 2, QString(), mincho(8), kCentre));
        DayCells.push_back(&memo(*qrcDetail, QStringLiteral("qrmDay") + n, left + 1, 3, kDayWidth - 2, kRowUnit - 6,
                                 pMincho(8), Qt::AlignHCenter | Qt::AlignTop));
        vLine(*qrbHeader, QStringLiteral("qrlHDayRule") + n, left, kHeadingTop, headingHeight).setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlDayLine") + n, left, 0, kRowUnit);
    }
    vLine(*qrbHeader, QStringLiteral("qrlHRightRule"), kRight, kHeadingTop, headingHeight).setFollowsBandHeight(false);
    vLine(*qrcDetail, QStringLiteral("qrlRightLine"), kRight, 0, kRowUnit);
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), 0, kRight, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), 0, kRight, kHeaderHeight - 1);
    FLineHeight = kRowUnit;
    FLinesPerPage = kRowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

TfrmRepCareKirokuKikanList::~TfrmRepCareKirokuKikanList() = default;

void TfrmRepCareKirokuKikanList::Initialize(bool& APrintReport)
{
    FRunningNo = 0;
    FRowPage = 0;
    FNamedResident = nullptr;
    FTotals.Clear();
    SetRootList(nullptr);
    auto* view = zx::zx_cast<TZBRiyoRirekiView>(FZXTarget);
    if (view == nullptr) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    const TZXOpenKey& key = *view->ZXOpenKey();
    const QDate month = rtl::toQDate(view->CKijunDate()->IsNull() ? key.ZXDate()->Date() : view->CKijunDate()->Date());
    FFrom = rtl::fromQDate(QDate(month.year(), month.month(), 1));
    FTo = rtl::fromQDate(QDate(month.year(), month.month(), month.daysInMonth()));
    FDays = month.daysInMonth();
    const auto* roomGroup = zx::zx_cast<TZXUnyoRoomGroup>(ParamList.empty() ? nullptr : ParamList.front());
    const QStringList itemIDs =
        ParamStrings.size() >= 2 ? ParamStrings[1].split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList();

    const std::vector<const TZBRiyoRireki*> lines = carereport::sortedResidents(
        *view, roomGroup != nullptr ? std::optional<int>(roomGroup->RoomGroupID()->Number()) : std::nullopt);
    if (lines.empty()) {
        FNoData = true;
        APrintReport = false;
        return;
    }

    if (!FLoaded) {
        carereport::loadItemMaster(*FSyukei, key);
        FUnits.Load();
        FLoaded = true;
        FUnyoGroup = std::make_unique<TZXUnyoGroup>();
        FUnyoGroup->UnyoGroupID()->SetNumber(key.ZXUnyoGroupID()->Number());
        FUnyoGroup->LoadFromDB();
    }
    qrlRoomGroupCaption->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setText(roomGroup != nullptr ? roomGroup->RoomGroupName()->Text() : QString());
    qrlKikanFrom->setText(eraDate(FFrom));
    qrlKikanTo->setText(eraDate(FTo));
    if (FDispEnv == nullptr && ReportDataLoad(&key, TZXDataClass::Of<TZXReportDispEnv>()))
        FDispEnv = zx::zx_cast<TZXReportDispEnv>(ZXData());
    FPrintItems.clear();
    if (FDispEnv != nullptr)
        for (int index = 0; index < FDispEnv->CareKirokuPrintKomokuList()->Count(); ++index) {
            const auto* printItem = zx::zx_cast<TZXCareKirokuPrintKomoku>(FDispEnv->CareKirokuPrintKomokuList()->Items(index));
            if (itemIDs.isEmpty() || itemIDs.contains(QString::number(printItem->KomokuID()->Number())))
                FPrintItems.push_back(printItem);
        }
    if (FPrintItems.empty()) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    if (const TZXUnyoProject* project = FUnyoGroup->FindUnyoProject(key.ZXUnyoProjectID()->Number()))
        if (const TZXUnyoReport* entry = project->FindUnyoReport(key.ZXUnyoReportID()->Number()))
            qrlReportTitle->setText(entry->UnyoReportName()->Text());
    const std::vector<carereport::DayHeading> headings = carereport::dayHeadings(FFrom);
    for (std::size_t day = 0; day < headings.size(); ++day) {
        DayHeadings[day]->setText(headings[day].day);
        WeekdayHeadings[day]->setText(headings[day].weekday);
    }

    FRoots->Clear();
    const auto addResident = [this](const QString& AID, const QString& AName, bool ATotal) {
        auto resident = std::make_unique<TCareKikanResidentRow>(FRoots.get());
        resident->RiyosyaID = AID;
        resident->Name = AName;
        resident->IsTotal = ATotal;
        for (const TZXCareKirokuPrintKomoku* printItem : FPrintItems) {
            auto row = std::make_unique<TCareKikanItemRow>(resident->Items.get());
            row->PrintItem = printItem;
            resident->Items->Add(std::move(row));
        }
        FRoots->Add(std::move(resident));
    };
    for (const TZBRiyoRireki* line : lines)
        addResident(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), false);
    addResident(kTotalID, QStringLiteral("合計"), true);
    SetRootList(FRoots.get());
    FRepeatAncestors = true;
}

const TfrmRepCareKirokuKikanList::TRecords& TfrmRepCareKirokuKikanList::RecordsOf(const QString& ARiyosyaID, int AItemID)
{
    const std::pair<QString, int> key{ARiyosyaID, AItemID};
    const auto found = FRecords.find(key);
    if (found != FRecords.end())
        return found->second;
    const TZXOpenKey& openKey = *FSyukei->CareKirokuM()->ZXOpenKey();
    auto view = std::make_unique<TZBCareKirokuView>();
    view->CUnyoID()->SetNumber(openKey.ZXUnyoGroupID()->Number());
    view->CUnyoProjectID()->SetNumber(openKey.ZXUnyoProjectID()->Number());
    view->CKirokuDateRange()->FrDate()->SetDate(FFrom);
    view->CKirokuDateRange()->ToDate()->SetDate(FTo);
    view->CCKKomokuID()->SetNumber(AItemID);
    view->CRiyosya()->SetRiyosyaID(ARiyosyaID);
    view->CIsNotLoadState()->SetValue(true);
    view->CIsNotLoadFile()->SetValue(true);
    view->LoadFromDB();
    TRecords& records = FRecords[key];
    records.records = carereport::recordsInTimeOrder(*view);
    records.view = std::move(view);
    return records;
}

void TfrmRepCareKirokuKikanList::GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList)
{
    const auto* resident = zx::zx_cast<TCareKikanResidentRow>(AItem);
    AChildList = ALevel == 1 && resident != nullptr ? resident->Items.get() : nullptr;
}

void TfrmRepCareKirokuKikanList::NeedDataBefore()
{
    qrlNo->setText(QString());
    qrlRiyosyaName->setText(QString());
    qrmKomoku->setText(QString());
    qrlTotal->setText(QString());
    for (TZXMemoR* cell : DayCells)
        cell->setText(QString());
    qrlResidentLine->setEnabled(false);
    qrlItemLine->setEnabled(false);
    qrlBottomLine->setEnabled(false);
}

void TfrmRepCareKirokuKikanList::DetailSet(int ALevel, TObject* AItem, TObject*, int& AHeight)
{
    if (ALevel != 2)
        return;
    const auto* row = zx::zx_cast<TCareKikanItemRow>(AItem);
    auto* resident = row != nullptr ? zx::zx_cast<TCareKikanResidentRow>(row->Parent()) : nullptr;
    if (resident == nullptr)
        return;
    const int height = resident->IsTotal ? TotalRow(AItem) : ResidentRow(AItem, AHeight);
    if (height < 0) {
        AHeight = -1;
        return;
    }
    // The number and name on the resident's first printed row and at a page's top.
    const bool pageTop = GetPageNumber() != FRowPage;
    FRowPage = GetPageNumber();
    const bool first = FNamedResident != resident;
    if (first || pageTop) {
        if (!resident->IsTotal && resident->Number == 0)
            resident->Number = ++FRunningNo;
        qrlNo->setText(resident->IsTotal ? QString() : QString::number(resident->Number));
        qrlRiyosyaName->setText(resident->Name);
        FNamedResident = resident;
    }
    FFirstRowOfResident = first || pageTop;
    AHeight = std::max({AHeight, kRowUnit, height});
}

int TfrmRepCareKirokuKikanList::ResidentRow(TObject* AItem, int&)
{
    const auto* row = zx::zx_cast<TCareKikanItemRow>(AItem);
    const auto* resident = zx::zx_cast<TCareKikanResidentRow>(row->Parent());
    const int itemID = row->PrintItem->KomokuID()->Number();
    const int mode = row->PrintItem->SyukeiJyoken()->Number();
    const TRecords& records = RecordsOf(resident->RiyosyaID, itemID);
    if (records.records.empty())
        return -1;
    const TZBCareKirokuM& master = *FSyukei->CareKirokuM();
    const TZBCKKomoku* item = master.GetCKKomoku(master.ZXOpenKey()->ZXUnyoProjectID()->Number(), itemID);
    const TZXHanyoKomoku* general = item != nullptr ? item->HanyoKomoku() : nullptr;
    qreal cellHeight = 0;
    const report::TextMetrics metrics;
    if (item == nullptr)
        return kRowUnit;  // an item the master lacks: no name and no values
    const QString unit = FUnits.Of(*item);
    qrmKomoku->TextSetHeight(metrics, item->CKKomokuName()->Text() + (unit.isEmpty() ? QString() : QStringLiteral("(%1)").arg(unit)),
                             cellHeight);
    // Every mode but the numbered values reads the day's entry of the summary view.
    FSyukei->CareKirokuSyukeiList()->Clear();
    if (mode != carereport::sjEvery && FDispEnv != nullptr)
        FSyukei->CalcSyukei(*records.view, *FDispEnv);
    // The numbered values: the records of each day, in time order.
    std::map<int, std::vector<const TZBCareKiroku*>> byDay;
    if (mode == carereport::sjEvery)
        for (const TZBCareKiroku* record : records.records)
            byDay[rtl::toQDate(record->KirokuDate()->Date()).day()].push_back(record);
    double monthTotal = 0;
    int valueDays = 0;
    for (int day = 1; day <= FDays; ++day) {
        QString text;
        double amount = 0;
        TZXMemoR& cell = *DayCells[static_cast<std::size_t>(day - 1)];
        cell.setFont(pMincho(8));
        if (mode == carereport::sjEvery) {
            const auto found = byDay.find(day);
            if (found == byDay.end())
                continue;
            QStringList values;
            for (const TZBCareKiroku* record : found->second)
                values << item->DispText(record);
            text = carereport::numberedValues(values);
            amount = static_cast<double>(values.size());
            if (values.size() > 1)
                cell.setFont(pMincho(6));
        } else if (const carerecords::TZBCareKirokuSyukei* entry =
                       FSyukei->GetSyukei(itemID, FFrom + (day - 1), mode)) {
            switch (entry->SyukeiJyoken()->Number()) {
            case carereport::sjLast:
            case carereport::sjFirst:
                text = item->DispText(entry);
                amount = 1;
                break;
            case carereport::sjTotal:
                amount = entry->TotalValue()->Value();
                text = numberText(amount);
                break;
            case carereport::sjCount:
                // The count, or the sum of the tally values of the chosen list entries.
                text = entry->KirokuKaisuText()->Text();
                amount = text.toDouble();
                break;
            default:
                break;
            }
        }
        if (text.isEmpty())
            continue;
        cell.TextSetHeight(metrics, text, cellHeight);
        FTotals.Add(resident->RiyosyaID, itemID, day, amount);
        monthTotal += amount;
        ++valueDays;
    }
    QString total;
    switch (mode) {
    case carereport::sjLast:
    case carereport::sjFirst:
        total = valueDays > 0 ? QString::number(valueDays) : QString();
        break;
    case carereport::sjTotal:
        if (monthTotal > 0)
            total = QLocale::c().toString(monthTotal, 'f', general != nullptr ? general->MaxPrecision()->Number() : 0);
        break;
    case carereport::sjCount:
        if (monthTotal > 0)
            total = QLocale::c().toString(monthTotal, 'f', general != nullptr && general->SyukeiKbn()->Number() == 3 ? 2 : 0);
        break;
    case carereport::sjEvery:
        total = monthTotal > 0 ? numberText(monthTotal) : QString();
        break;
    default:
        break;
    }
    qrlTotal->setText(total);
    return carereport::pixelsOf(cellHeight);
}

int TfrmRepCareKirokuKikanList::TotalRow(TObject* AItem)
{
    const auto* row = zx::zx_cast<TCareKikanItemRow>(AItem);
    const int itemID = row->PrintItem->KomokuID()->Number();
    if (!FTotals.HasTotals(itemID))
        return -1;
    const TZBCareKirokuM& master = *FSyukei->CareKirokuM();
    if (const TZBCKKomoku* item = master.GetCKKomoku(master.ZXOpenKey()->ZXUnyoProjectID()->Number(), itemID))
        qrmKomoku->setText(item->CKKomokuName()->Text());
    for (int day = 1; day <= FDays; ++day) {
        const double total = FTotals.DayTotal(itemID, day);
        if (total > 0)
            DayCells[static_cast<std::size_t>(day - 1)]->setText(numberText(total));
    }
    qrlTotal->setText(carereport::groupedNumber(FTotals.ItemTotal(itemID)));
    return kRowUnit;
}

void TfrmRepCareKirokuKikanList::BandAfterSet(int, int, TObject* AFirstItem, TObject*, bool, bool AIsPageFull,
                                              bool AIsEmpty)
{
    const bool printed = !AIsEmpty && AFirstItem != nullptr && qrcDetail->height() > 0.01;
    qrlResidentLine->setEnabled(printed && FFirstRowOfResident);
    qrlItemLine->setEnabled(printed && !FFirstRowOfResident);
    qrlBottomLine->setEnabled(AIsPageFull);
}
