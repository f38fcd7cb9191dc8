#include "modules/care/reports/CareKirokuMonthList.h"

#include "modules/care/reports/CareListParts.h"
#include "modules/care/reports/CareListRows.h"
#include "modules/care/reports/MatrixCells.h"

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
#include <QRegularExpression>

#include <set>

namespace {

using carereport::hLine;
using carereport::label;
using carereport::memo;
using carereport::mincho;
using carereport::pMincho;
using carereport::vLine;

constexpr int kNumber = 0;
constexpr int kName = 39;
constexpr int kItem = 125;
constexpr int kMonths = 218;
constexpr int kMonthWidth = 69;
constexpr int kRight = 1046;
constexpr int kRowUnit = 18;
constexpr int kRowsPerPage = 35;
constexpr int kHeaderHeight = 80;
constexpr int kHeadingTop = 56;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

rtl::TDateTime ymd(int AYear, int AMonth, int ADay)
{
    return rtl::fromQDate(QDate(AYear, AMonth, ADay));
}

QString numberText(double AValue)
{
    return QLocale::c().toString(AValue, 'g', 15);
}

} // namespace

TfrmRepCareKirokuMonthList::TfrmRepCareKirokuMonthList(QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlKikan(&label(*qrbHeader, QStringLiteral("qrlKikan"), 70, 30, 300, 20, QString(), mincho()))
    , qrlRoomGroupCaption(&label(*qrbHeader, QStringLiteral("qrlRoomGroupCaption"), 400, 30, 70, 20,
                                 QStringLiteral("グループ:"), mincho()))
    , qrlRoomGroupName(&label(*qrbHeader, QStringLiteral("qrlRoomGroupName"), 470, 30, 200, 20, QString(), mincho()))
    , qrlNo(&label(*qrcDetail, QStringLiteral("qrlNo"), kNumber, 2, kName - kNumber, kRowUnit - 4, QString(), pMincho(),
                   kCentre))
    , qrlRiyosyaName(&label(*qrcDetail, QStringLiteral("qrlRiyosyaName"), kName + 2, 2, kItem - kName - 4, kRowUnit - 4,
                            QString(), pMincho(8)))
    , qrmKomoku(&memo(*qrcDetail, QStringLiteral("qrmKomoku"), kItem + 2, 3, kMonths - kItem - 4, kRowUnit - 6, pMincho(8)))
    , qrlResidentLine(&hLine(*qrcDetail, QStringLiteral("qrlResidentLine"), kNumber, kRight, 0, 0.5))
    , qrlItemLine(&hLine(*qrcDetail, QStringLiteral("qrlItemLine"), kItem, kRight, 0, 0.2, Qt::DotLine))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), kNumber, kRight, kRowUnit - 1))
    , FRoots(TZXList::CreateZXList(nullptr, TZXDataClass()))
    , FRecords(std::make_unique<TZBCareKirokuView>())
    , FSyukei(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
{
    setObjectName(QStringLiteral("frmRepCareKirokuMonthList"));
    ZXReport().setTitle(QStringLiteral("ケア記録一覧"));
    ZXReport().pageSetup().orientation = QPageLayout::Landscape;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    qrbHeader->setHeight(ZXPixelsToMm(kHeaderHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(kRight), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    label(*qrbHeader, QStringLiteral("qrlKikanCaption"), 0, 30, 70, 20, QStringLiteral("対象期間:"), mincho());
    const int headingHeight = kHeaderHeight - kHeadingTop;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int right;
    } headings[] = {{"qrlHNo", "NO", kNumber, kName}, {"qrlHName", "利用者名", kName, kItem}, {"qrlHKomoku", "記録項目", kItem, kMonths}};
    for (const auto& heading : headings) {
        label(*qrbHeader, QLatin1String(heading.name), heading.left, kHeadingTop, heading.right - heading.left,
              headingHeight, QString::fromUtf8(heading.caption), mincho(9), kCentre);
        vLine(*qrbHeader, QLatin1String(heading.name) + QStringLiteral("Rule"), heading.left, kHeadingTop, headingHeight)
            .setFollowsBandHeight(false);
        vLine(*qrcDetail, QLatin1String(heading.name) + QStringLiteral("Line"), heading.left, 0, kRowUnit);
    }
    for (int month = 1; month <= 12; ++month) {
        const int left = kMonths + (month - 1) * kMonthWidth;
        const QString n = QString::number(month);
        MonthHeadings.push_back(&label(*qrbHeader, QStringLiteral("qrlMonth") + n, left, kHeadingTop, kMonthWidth,
                                       headingHeight, QString(), mincho(9), kCentre));
        MonthCells.push_back(&memo(*qrcDetail, QStringLiteral("qrmMonth") + n, left + 2, 3, kMonthWidth - 4, kRowUnit - 6,
                                   pMincho(8)));
        vLine(*qrbHeader, QStringLiteral("qrlHMonthRule") + n, left, kHeadingTop, headingHeight).setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlMonthLine") + n, left, 0, kRowUnit);
    }
    vLine(*qrbHeader, QStringLiteral("qrlHRightRule"), kRight, kHeadingTop, headingHeight).setFollowsBandHeight(false);
    vLine(*qrcDetail, QStringLiteral("qrlRightLine"), kRight, 0, kRowUnit);
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), 0, kRight, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), 0, kRight, kHeaderHeight - 1);
    FLineHeight = kRowUnit;
    FLinesPerPage = kRowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

TfrmRepCareKirokuMonthList::~TfrmRepCareKirokuMonthList() = default;

void TfrmRepCareKirokuMonthList::Initialize(bool& APrintReport)
{
    FRunningNo = 0;
    FRowPage = 0;
    FNamedResident = nullptr;
    SetRootList(nullptr);
    auto* view = zx::zx_cast<TZBRiyoRirekiView>(FZXTarget);
    if (view == nullptr) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    const TZXOpenKey& key = *view->ZXOpenKey();
    FYear = rtl::toQDate(view->CKijunDate()->IsNull() ? key.ZXDate()->Date() : view->CKijunDate()->Date()).year();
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
    if (!FUnyoGroup) {
        carereport::loadItemMaster(*FSyukei, key);
        FUnits.Load();
        FUnyoGroup = std::make_unique<TZXUnyoGroup>();
        FUnyoGroup->UnyoGroupID()->SetNumber(key.ZXUnyoGroupID()->Number());
        FUnyoGroup->LoadFromDB();
    }
    qrlRoomGroupCaption->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setText(roomGroup != nullptr ? roomGroup->RoomGroupName()->Text() : QString());
    TZXDate from;
    from.SetDate(ymd(FYear, 1, 1));
    TZXDate to;
    to.SetDate(ymd(FYear, 12, 31));
    qrlKikan->setText(from.WarekiMonthString() + QStringLiteral("～") + to.WarekiMonthString());
    for (int month = 1; month <= 12; ++month) {
        TZXDate first;
        first.SetDate(ymd(FYear, month, 1));
        MonthHeadings[static_cast<std::size_t>(month - 1)]->setText(first.FormatString(QStringLiteral("ge.m")));
    }

    // The year's records of the listed residents and the chosen items, read once.
    if (!FLoaded) {
        FRecords->CUnyoID()->SetNumber(key.ZXUnyoGroupID()->Number());
        FRecords->CUnyoProjectID()->SetNumber(key.ZXUnyoProjectID()->Number());
        FRecords->CKirokuDateRange()->FrDate()->SetDate(ymd(FYear, 1, 1));
        FRecords->CKirokuDateRange()->ToDate()->SetDate(ymd(FYear, 12, 31));
        for (const QString& itemID : itemIDs)
            FRecords->CCKKomokuIDList()->Add(itemID);
        QStringList residentIDs;
        for (const TZBRiyoRireki* line : lines)
            residentIDs << QStringLiteral("'%1'").arg(line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        FRecords->CRiyosyaIDS()->SetText(residentIDs.join(QLatin1Char(',')));
        FRecords->CIsNotLoadState()->SetValue(true);
        FRecords->CIsNotLoadFile()->SetValue(true);
        FRecords->LoadFromDB();
        FResidentRecords = std::make_unique<carereport::ResidentViews>(*FRecords);
        FLoaded = true;
    }
    FAggregated.clear();
    FRecordsOf.clear();
    std::set<int> recordedItems;
    for (const TZBCareKiroku* record : carereport::recordsInTimeOrder(*FRecords)) {
        FRecordsOf[{record->Riyosya()->RiyosyaID(), record->CKKomokuID()->Number()}].push_back(record);
        recordedItems.insert(record->CKKomokuID()->Number());
    }
    if (FDispEnv == nullptr && ReportDataLoad(&key, TZXDataClass::Of<TZXReportDispEnv>()))
        FDispEnv = zx::zx_cast<TZXReportDispEnv>(ZXData());
    std::vector<const TZXCareKirokuPrintKomoku*> printItems;
    if (FDispEnv != nullptr)
        for (int index = 0; index < FDispEnv->CareKirokuPrintKomokuList()->Count(); ++index) {
            const auto* printItem = zx::zx_cast<TZXCareKirokuPrintKomoku>(FDispEnv->CareKirokuPrintKomokuList()->Items(index));
            const int itemID = printItem->KomokuID()->Number();
            // Items outside the filter, and items without records in the year, are left out.
            if ((itemIDs.isEmpty() || itemIDs.contains(QString::number(itemID))) && recordedItems.count(itemID) > 0)
                printItems.push_back(printItem);
        }
    if (printItems.empty()) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    if (const TZXUnyoProject* project = FUnyoGroup->FindUnyoProject(key.ZXUnyoProjectID()->Number()))
        if (const TZXUnyoReport* entry = project->FindUnyoReport(key.ZXUnyoReportID()->Number()))
            qrlReportTitle->setText(entry->UnyoReportName()->Text());
    FRoots->Clear();
    for (const TZBRiyoRireki* line : lines) {
        auto resident = std::make_unique<TCareKikanResidentRow>(FRoots.get());
        resident->RiyosyaID = line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
        resident->Name = line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName();
        for (const TZXCareKirokuPrintKomoku* printItem : printItems) {
            auto row = std::make_unique<TCareKikanItemRow>(resident->Items.get());
            row->PrintItem = printItem;
            resident->Items->Add(std::move(row));
        }
        FRoots->Add(std::move(resident));
    }
    SetRootList(FRoots.get());
    FRepeatAncestors = true;
}

void TfrmRepCareKirokuMonthList::GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList)
{
    const auto* resident = zx::zx_cast<TCareKikanResidentRow>(AItem);
    AChildList = ALevel == 1 && resident != nullptr ? resident->Items.get() : nullptr;
}

void TfrmRepCareKirokuMonthList::NeedDataBefore()
{
    qrlNo->setText(QString());
    qrlRiyosyaName->setText(QString());
    qrmKomoku->setText(QString());
    for (TZXMemoR* cell : MonthCells)
        cell->setText(QString());
    qrlResidentLine->setEnabled(false);
    qrlItemLine->setEnabled(false);
    qrlBottomLine->setEnabled(false);
}

int TfrmRepCareKirokuMonthList::ItemRow(TObject* AItem)
{
    const auto* row = zx::zx_cast<TCareKikanItemRow>(AItem);
    const auto* resident = zx::zx_cast<TCareKikanResidentRow>(row->Parent());
    const int itemID = row->PrintItem->KomokuID()->Number();
    const int mode = row->PrintItem->SyukeiJyoken()->Number();
    const auto found = FRecordsOf.find({resident->RiyosyaID, itemID});
    if (found == FRecordsOf.end())
        return -1;
    const std::vector<const TZBCareKiroku*>& records = found->second;
    const TZBCareKirokuM& master = *FSyukei->CareKirokuM();
    const TZBCKKomoku* item = master.GetCKKomoku(master.ZXOpenKey()->ZXUnyoProjectID()->Number(), itemID);
    if (item == nullptr)
        return kRowUnit;  // an item the master lacks: no name and no values
    const QString unit = FUnits.Of(*item);
    qreal height = 0;
    const report::TextMetrics metrics;
    QString heading = item->CKKomokuName()->Text() + (unit.isEmpty() ? QString() : QStringLiteral("(%1)").arg(unit));
    if (const QString label = carereport::modeLabel(mode); !label.isEmpty())
        heading += QLatin1Char('\n') + label;
    qrmKomoku->TextSetHeight(metrics, heading, height);
    // Every mode but the numbered values reads the month's entry of the summary view,
    // which aggregates each resident once for all of its item rows.
    if (mode != carereport::sjEvery && FAggregated != resident->RiyosyaID) {
        FSyukei->CareKirokuSyukeiList()->Clear();
        if (TZBCareKirokuView* view = FResidentRecords->Of(resident->RiyosyaID); view != nullptr && FDispEnv != nullptr)
            FSyukei->CalcSyukeiByMonth(*view, *FDispEnv);
        FAggregated = resident->RiyosyaID;
    }
    std::map<int, std::vector<const TZBCareKiroku*>> byMonth;
    if (mode == carereport::sjEvery)
        for (const TZBCareKiroku* record : records)
            byMonth[rtl::toQDate(record->KirokuDate()->Date()).month()].push_back(record);
    for (int month = 1; month <= 12; ++month) {
        QString text;
        if (mode == carereport::sjEvery) {
            const auto found = byMonth.find(month);
            if (found == byMonth.end())
                continue;
            QStringList values;
            for (const TZBCareKiroku* record : found->second)
                values << item->DispText(record);
            // Each value after its number and a blank.
            text = carereport::numberedValues(values);
            if (values.size() > 1)
                text.replace(QRegularExpression(QStringLiteral("^([\\x{2460}-\\x{2473}])"),
                                                QRegularExpression::MultilineOption),
                             QStringLiteral("\\1 "));
        } else if (const carerecords::TZBCareKirokuSyukei* entry =
                       FSyukei->GetSyukeiInMonth(itemID, ymd(FYear, month, 1), mode)) {
            switch (entry->SyukeiJyoken()->Number()) {
            case carereport::sjLast:
            case carereport::sjFirst:
                text = item->DispText(entry);
                break;
            case carereport::sjTotal:
                text = numberText(entry->TotalValue()->Value());
                break;
            case carereport::sjCount:
                text = entry->KirokuKaisuText()->Text();
                break;
            default:
                break;
            }
        }
        if (!text.isEmpty())
            MonthCells[static_cast<std::size_t>(month - 1)]->TextSetHeight(metrics, text + QStringLiteral("　"), height);
    }
    return carereport::pixelsOf(height);
}

void TfrmRepCareKirokuMonthList::DetailSet(int ALevel, TObject* AItem, TObject*, int& AHeight)
{
    if (ALevel != 2)
        return;
    const auto* row = zx::zx_cast<TCareKikanItemRow>(AItem);
    auto* resident = row != nullptr ? zx::zx_cast<TCareKikanResidentRow>(row->Parent()) : nullptr;
    if (resident == nullptr)
        return;
    const int height = ItemRow(AItem);
    if (height < 0) {
        AHeight = -1;
        return;
    }
    const bool pageTop = GetPageNumber() != FRowPage;
    FRowPage = GetPageNumber();
    const bool first = FNamedResident != resident;
    if (first || pageTop) {
        if (resident->Number == 0)
            resident->Number = ++FRunningNo;
        qrlNo->setText(QString::number(resident->Number));
        qrlRiyosyaName->setText(resident->Name);
        FNamedResident = resident;
    }
    FFirstRowOfResident = first || pageTop;
    AHeight = std::max({AHeight, kRowUnit, height});
}

void TfrmRepCareKirokuMonthList::BandAfterSet(int, int, TObject* AFirstItem, TObject*, bool, bool AIsPageFull,
                                              bool AIsEmpty)
{
    const bool printed = !AIsEmpty && AFirstItem != nullptr && qrcDetail->height() > 0.01;
    qrlResidentLine->setEnabled(printed && FFirstRowOfResident);
    qrlItemLine->setEnabled(printed && !FFirstRowOfResident);
    qrlBottomLine->setEnabled(AIsPageFull);
}
