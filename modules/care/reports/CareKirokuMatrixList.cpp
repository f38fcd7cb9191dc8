/*
 * Lays out and drives a two-level list: residents, and below each a row per print item, with cells
 * that a derived class fills. Initialize finds the period, the residents and the display
 * environment, lets RowsSet build the tree through AddResident, and attaches it last. While
 * printing, DetailSet asks ItemRow for a row and adds the resident's number or room and name where
 * needed. It leaves its findings in FFirstRowOfResident and FRoomRepeats, from which BandAfterSet
 * chooses the lines.
 */
#include "modules/care/reports/CareKirokuMatrixList.h"

#include "modules/care/reports/CareListParts.h"
#include "modules/care/reports/CareListRows.h"

#include "modules/care/common/ZBCareKirokuSyukei.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXReportControls.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include <QDate>

#include <algorithm>

namespace {

using carereport::hLine;
using carereport::label;
using carereport::memo;
using carereport::mincho;
using carereport::pMincho;
using carereport::vLine;

const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

} // namespace

// Builds the parts common to the matrix lists from the layout's measures. A derived constructor
// adds its own headings and cells afterwards through CellHeading and Cell.
TfrmRepCareKirokuMatrixList::TfrmRepCareKirokuMatrixList(const carereport::MatrixLayout& ALayout, QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlRoomGroupCaption(&label(*qrbHeader, QStringLiteral("qrlRoomGroupCaption"), 400, 30, 70, 20,
                                 QStringLiteral("グループ:"), mincho()))
    , qrlRoomGroupName(&label(*qrbHeader, QStringLiteral("qrlRoomGroupName"), 470, 30, 200, 20, QString(), mincho()))
    , qrlNoHeading(&label(*qrbHeader, QStringLiteral("qrlHNo"), 0, kHeadingTop, ALayout.name,
                          ALayout.headerHeight - kHeadingTop, QStringLiteral("NO"), mincho(9), kCentre))
    , qrlNo(&label(*qrcDetail, QStringLiteral("qrlNo"), 0, 2, ALayout.name, ALayout.rowUnit - 4, QString(), pMincho(),
                   kCentre))
    , qrlRiyosyaName(&label(*qrcDetail, QStringLiteral("qrlRiyosyaName"), ALayout.name + 2, 2,
                            ALayout.item - ALayout.name - 4, ALayout.rowUnit - 4, QString(), pMincho(8)))
    , qrmKomoku(&memo(*qrcDetail, QStringLiteral("qrmKomoku"), ALayout.item + 2, 3, ALayout.cells - ALayout.item - 4,
                      ALayout.rowUnit - 6, pMincho(8)))
    , qrlResidentLine(&hLine(*qrcDetail, QStringLiteral("qrlResidentLine"), 0, ALayout.right, 0, 0.5))
    , qrlItemLine(&hLine(*qrcDetail, QStringLiteral("qrlItemLine"), ALayout.item, ALayout.right, 0, 0.2, Qt::DotLine))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), 0, ALayout.right, ALayout.rowUnit - 1))
    , FLayout(ALayout)
    , FSyukei(std::make_unique<carerecords::TZBCareKirokuSyukeiView>())
    , FRoots(TZXList::CreateZXList(nullptr, TZXDataClass()))
{
    ZXReport().setTitle(QStringLiteral("ケア記録一覧"));
    ZXReport().pageSetup().orientation = QPageLayout::Landscape;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    qrbHeader->setHeight(ZXPixelsToMm(ALayout.headerHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(ALayout.right), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    label(*qrbHeader, QStringLiteral("qrlKikanCaption"), 0, 30, 70, 20, QStringLiteral("対象期間:"), mincho());
    const int headingHeight = ALayout.headerHeight - kHeadingTop;
    const struct {
        const char* name;
        const char* caption;
        int left;
        int right;
    } headings[] = {{"qrlHName", "利用者名", ALayout.name, ALayout.item},
                    {"qrlHKomoku", "記録項目", ALayout.item, ALayout.cells}};
    for (const auto& heading : headings)
        label(*qrbHeader, QLatin1String(heading.name), heading.left, kHeadingTop, heading.right - heading.left,
              headingHeight, QString::fromUtf8(heading.caption), mincho(9), kCentre);
    // The rules: before the number, name and item columns, before each cell, and at the
    // right edge, over the headings and over each row.
    std::vector<int> rules{0, ALayout.name, ALayout.item};
    for (int cell = 0; cell < ALayout.cellCount; ++cell)
        rules.push_back(ALayout.cells + cell * ALayout.cellWidth);
    // Closes the last cell if a further column follows it. With 31 cells of 27 from 182, the last
    // rule is at 992; 992 + 27 = 1019 lies left of 1046, so a rule at 1019 is added. If the cells
    // reach the right edge, the rule at ALayout.right does this alone.
    if (rules.back() + ALayout.cellWidth < ALayout.right)
        rules.push_back(ALayout.cells + ALayout.cellCount * ALayout.cellWidth);
    rules.push_back(ALayout.right);
    for (std::size_t index = 0; index < rules.size(); ++index) {
        const QString n = QString::number(index);
        // The header rule covers just the heading box, which starts at kHeadingTop, so it must not
        // follow the height of its band.
        vLine(*qrbHeader, QStringLiteral("qrlHRule") + n, rules[index], kHeadingTop, headingHeight)
            .setFollowsBandHeight(false);
        vLine(*qrcDetail, QStringLiteral("qrlRule") + n, rules[index], 0, ALayout.rowUnit);
    }
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), 0, ALayout.right, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), 0, ALayout.right, ALayout.headerHeight - 1);
    FLineHeight = ALayout.rowUnit;
    FLinesPerPage = ALayout.rowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

TfrmRepCareKirokuMatrixList::~TfrmRepCareKirokuMatrixList() = default;

// The part's name includes ATop, so two headings over the same cell, such as day and weekday, get
// different names.
report::Label& TfrmRepCareKirokuMatrixList::CellHeading(int AIndex, int ATop, int AHeight, const QFont& AFont)
{
    return label(*qrbHeader, QStringLiteral("qrlCellHeading%1_%2").arg(AIndex).arg(ATop),
                 FLayout.cells + AIndex * FLayout.cellWidth, ATop, FLayout.cellWidth, AHeight, QString(), AFont, kCentre);
}

// The inset is taken off both sides: a cell of 27 with inset 1 at index 0 starts at 183 and is 25
// wide.
TZXMemoR& TfrmRepCareKirokuMatrixList::Cell(int AIndex, int AInset, const QFont& AFont, Qt::Alignment AAlignment)
{
    return memo(*qrcDetail, QStringLiteral("qrmCell%1").arg(AIndex), FLayout.cells + AIndex * FLayout.cellWidth + AInset,
                3, FLayout.cellWidth - 2 * AInset, FLayout.rowUnit - 6, AFont, AAlignment);
}

// Prepares one run. The order matters: the period is needed to find the residents, the display
// environment to build the rows, and the finished rows before the tree is attached.
void TfrmRepCareKirokuMatrixList::Initialize(bool& APrintReport)
{
    FRunningNo = 0;
    FRowPage = 0;
    FNamedResident = nullptr;
    FLastRoom.clear();
    // The tree lets go of the rows before they are destroyed, so it never points into a cleared
    // list.
    SetRootList(nullptr);
    FRoots->Clear();
    const auto refuse = [&] {
        FNoData = true;
        APrintReport = false;
    };
    const auto* target = zx::zx_cast<TZBRiyoRirekiView>(FZXTarget);
    if (target == nullptr)
        return refuse();
    const TZXOpenKey& key = *target->ZXOpenKey();
    // The view's own base date wins; the key's date serves only when that one is null.
    const rtl::TDateTime baseDay = target->CKijunDate()->IsNull() ? key.ZXDate()->Date() : target->CKijunDate()->Date();
    std::tie(FFrom, FTo) = PeriodOf(baseDay);
    const QString sortCode = ParamStrings.value(0);
    // An empty text gives an empty list, which FilteredPrintItems takes as no filter and not as no
    // items.
    const QStringList itemIDs = ParamStrings.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Without a list parameter, or with one of another type, there is no room group; the residents
    // are then not narrowed and the header's group labels are switched off.
    const auto* roomGroup = zx::zx_cast<TZXUnyoRoomGroup>(ParamList.empty() ? nullptr : ParamList.front());

    FUnit.Load(key, target->CUnyoTypeID()->IsNull() ? -1 : target->CUnyoTypeID()->Number());
    FResidents = FUnit.Residents(FFrom, FTo, roomGroup, sortCode);
    // Checked before the master and units are loaded, so a period without residents ends early.
    if (FResidents->RiyoRirekiList()->Count() == 0)
        return refuse();

    // Done by the first run that gets this far; later runs of the same object reuse the master and
    // units.
    if (!FLoaded) {
        carereport::loadItemMaster(*FSyukei, key);
        FUnits.Load();
        FLoaded = true;
    }
    qrlRoomGroupCaption->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setEnabled(roomGroup != nullptr);
    qrlRoomGroupName->setText(roomGroup != nullptr ? roomGroup->RoomGroupName()->Text() : QString());
    qrlNoHeading->setText(FUnit.RoomDisplay() ? QStringLiteral("居室") : QStringLiteral("NO"));
    // Loaded at most once successfully. If it fails, FDispEnv stays null and FilteredPrintItems
    // returns nothing.
    if (FDispEnv == nullptr && ReportDataLoad(&key, TZXDataClass::Of<TZXReportDispEnv>()))
        FDispEnv = zx::zx_cast<TZXReportDispEnv>(ZXData());
    if (!RowsSet(itemIDs))
        return refuse();
    if (const TZXUnyoProject* project = FUnit.Project())
        if (const TZXUnyoReport* entry = project->FindUnyoReport(key.ZXUnyoReportID()->Number()))
            qrlReportTitle->setText(entry->UnyoReportName()->Text());
    SetRootList(FRoots.get());
    FRepeatAncestors = true;
}

// The result follows the order of the display environment, not that of the IDs passed in. IDs are
// compared as text, so item 12 has to be given as "12". The pointers refer to entries of FDispEnv,
// which must outlive the rows built from them.
std::vector<const TZXCareKirokuPrintKomoku*> TfrmRepCareKirokuMatrixList::FilteredPrintItems(const QStringList& AItemIDs) const
{
    std::vector<const TZXCareKirokuPrintKomoku*> printItems;
    if (FDispEnv == nullptr)
        return printItems;
    const TZXList& list = *FDispEnv->CareKirokuPrintKomokuList();
    for (int index = 0; index < list.Count(); ++index) {
        const auto* printItem = zx::zx_cast<TZXCareKirokuPrintKomoku>(list.Items(index));
        if (AItemIDs.isEmpty() || AItemIDs.contains(QString::number(printItem->KomokuID()->Number())))
            printItems.push_back(printItem);
    }
    return printItems;
}

// Creates the resident with all its item rows and hands the whole to FRoots, which owns it from
// then on. The order of the calls is the order of printing.
void TfrmRepCareKirokuMatrixList::AddResident(const QString& ARiyosyaID, const QString& AName, const QString& ARoom,
                                              bool ATotal, const std::vector<const TZXCareKirokuPrintKomoku*>& APrintItems)
{
    auto resident = std::make_unique<TCareKikanResidentRow>(FRoots.get());
    resident->RiyosyaID = ARiyosyaID;
    resident->Name = AName;
    resident->Room = ARoom;
    resident->IsTotal = ATotal;
    for (const TZXCareKirokuPrintKomoku* printItem : APrintItems) {
        auto row = std::make_unique<TCareKikanItemRow>(resident->Items.get());
        row->PrintItem = printItem;
        resident->Items->Add(std::move(row));
    }
    FRoots->Add(std::move(resident));
}

// Residents at level 1 have their items as children; for anything else the null list ends the
// descent.
void TfrmRepCareKirokuMatrixList::GetChildList(int ALevel, TObject* AItem, const TZXList*& AChildList)
{
    const auto* resident = zx::zx_cast<TCareKikanResidentRow>(AItem);
    AChildList = ALevel == 1 && resident != nullptr ? resident->Items.get() : nullptr;
}

// Texts are blanked and the three lines switched off, because DetailSet and ItemRow write only
// what a row needs.
void TfrmRepCareKirokuMatrixList::NeedDataBefore()
{
    qrlNo->setText(QString());
    qrlRiyosyaName->setText(QString());
    qrmKomoku->setText(QString());
    CellsClear();
    qrlResidentLine->setEnabled(false);
    qrlItemLine->setEnabled(false);
    qrlBottomLine->setEnabled(false);
}

void TfrmRepCareKirokuMatrixList::DetailSet(int ALevel, TObject* AItem, TObject*, int& AHeight)
{
    // Resident rows themselves print nothing; their name appears on the first item row that does.
    if (ALevel != 2)
        return;
    const auto* row = zx::zx_cast<TCareKikanItemRow>(AItem);
    auto* resident = row != nullptr ? zx::zx_cast<TCareKikanResidentRow>(row->Parent()) : nullptr;
    if (resident == nullptr)
        return;
    // Asked before any numbering. A row left out returns here without touching FRunningNo,
    // FRowPage or FNamedResident, so a resident whose rows are all left out uses up no number, and
    // the name moves on to the first row that prints.
    const int height = ItemRow(*row, *resident);
    if (height < 0) {
        AHeight = -1;
        return;
    }
    // The number (or room) and name on the resident's first printed row and at a page's top.
    const bool pageTop = GetPageNumber() != FRowPage;
    FRowPage = GetPageNumber();
    // Compared with the resident named last, not with the item's position, since the first items
    // may have been left out.
    const bool first = FNamedResident != resident;
    FFirstRowOfResident = first || pageTop;
    if (FFirstRowOfResident) {
        // The number is given once and kept in the row. A resident numbered 3 who continues on the
        // next page shows 3 again there, and the next one gets 4. The total block has none.
        if (!resident->IsTotal && resident->Number == 0)
            resident->Number = ++FRunningNo;
        // A room printed just above for the resident before is not printed again.
        FRoomRepeats = FUnit.RoomDisplay() && !pageTop && !resident->IsTotal && !resident->Room.isEmpty() &&
                       resident->Room == FLastRoom;
        QString number;
        if (!resident->IsTotal)
            number = FUnit.RoomDisplay() ? (FRoomRepeats ? QString() : resident->Room) : QString::number(resident->Number);
        // With room display on, this holds the room in place of the number. Of two residents in a
        // row from room 101, the second gets an empty text, unless a new page begins.
        qrlNo->setText(number);
        qrlRiyosyaName->setText(resident->Name);
        // The total block clears the remembered room, so nothing after it could count as a repeat.
        FLastRoom = resident->IsTotal ? QString() : resident->Room;
        FNamedResident = resident;
    }
    // The row is as high as the tallest of the caller's height, one row unit and what ItemRow
    // measured.
    AHeight = std::max({AHeight, FLayout.rowUnit, height});
}

// Chooses the line above the row: a solid one across the list where a resident begins or a page
// starts, a dotted one from the item column between items of the same resident.
void TfrmRepCareKirokuMatrixList::BandAfterSet(int, int, TObject* AFirstItem, TObject*, bool, bool AIsPageFull,
                                               bool AIsEmpty)
{
    // An empty band, or one with practically no height, as for a row left out, gets neither line.
    const bool printed = !AIsEmpty && AFirstItem != nullptr && qrcDetail->height() > 0.01;
    qrlResidentLine->setEnabled(printed && FFirstRowOfResident);
    // Under a repeated room the resident's line leaves the room column open.
    carereport::setLineLeft(*qrlResidentLine, FFirstRowOfResident && FRoomRepeats ? FLayout.name : 0);
    qrlItemLine->setEnabled(printed && !FFirstRowOfResident);
    qrlBottomLine->setEnabled(AIsPageFull);
}
