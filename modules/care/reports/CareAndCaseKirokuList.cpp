/*
 * Prints one care record per row from a record search, under a header with the project, the period
 * and the resident. Initialize comes first: it reads the operation group, runs the search unless
 * that already holds rows, fills the header and passes the result list to the base as its root
 * list. DetailSet then writes only what a row has to show, so it relies on NeedDataBefore having
 * blanked the cells, and BandAfterSet settles the bottom rule. FRowPage carries the page of the
 * last row from one DetailSet call to the next, so that repeated dates and times are dropped
 * within a page but not across pages.
 */
#include "modules/care/reports/CareAndCaseKirokuList.h"

#include "modules/care/reports/CareListParts.h"

#include "modules/care/common/RecordSearch.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/controls/ZXReportControls.h"

#include "platform/report/TextMetrics.h"

namespace {

using carereport::hLine;
using carereport::label;
using carereport::memo;
using carereport::mincho;
using carereport::pMincho;
using carereport::vLine;

// Column boundaries of a row, report pixels from the left margin.
constexpr int kDate = 0;
constexpr int kTime = 75;
constexpr int kNaiyo = 137;
constexpr int kKirokusya = 631;
constexpr int kRight = 717;
// Height of a one-line row; 37 of them fill 37 * 25 = 925 pixels of a page. DetailSet raises a row
// above this unit when its content needs more.
constexpr int kRowUnit = 25;
constexpr int kRowsPerPage = 37;
constexpr int kHeaderHeight = 120;
// The headings fill the last row unit of the header, so they start at 120 - 25 = 95.
constexpr int kHeadingTop = kHeaderHeight - kRowUnit;

const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// The time is held as hours * 100 + minutes: 905 splits into 9 and 5 and prints as "09:05". A
// negative value stands for no time and gives an empty text.
QString timeText(int AHhmm)
{
    return AHhmm < 0 ? QString()
                     : QStringLiteral("%1:%2").arg(AHhmm / 100, 2, 10, QLatin1Char('0')).arg(AHhmm % 100, 2, 10, QLatin1Char('0'));
}

QString dateText(rtl::TDateTime ADate)
{
    TZXDate date;
    date.SetDate(ADate);
    return date.WarekiShortString();
}

const TZBRiyosyaCareKirokuItiran* rowOf(const TObject* AItem)
{
    return zx::zx_cast<const TZBRiyosyaCareKirokuItiran>(AItem);
}

} // namespace

// Cells, headings and rules are all placed from the same column constants, so changing a boundary
// moves the whole column. A cell keeps 3 pixels free on either side, hence the 6 in the widths:
// the recorder cell is 717 - 631 - 6 = 80 pixels wide.
TfrmRepCareAndCaseKirokuList::TfrmRepCareAndCaseKirokuList(QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlProjectName(&label(*qrbHeader, QStringLiteral("qrlProjectName"), 0, 40, 360, 20, QString(), mincho()))
    , qrlKikanCaption(&label(*qrbHeader, QStringLiteral("qrlKikanCaption"), 0, 66, 70, 20, QStringLiteral("対象期間:"), mincho()))
    , qrlKikan(&label(*qrbHeader, QStringLiteral("qrlKikan"), 70, 66, 330, 20, QString(), mincho()))
    , qrlRiyosyaCaption(&label(*qrbHeader, QStringLiteral("qrlRiyosyaCaption"), 420, 66, 70, 20, QStringLiteral("利用者名:"), mincho()))
    , qrlRiyosyaName(&label(*qrbHeader, QStringLiteral("qrlRiyosyaName"), 490, 66, 227, 20, QString(), mincho()))
    , qrlDate(&label(*qrcDetail, QStringLiteral("qrlDate"), kDate + 3, 4, kTime - kDate - 6, 18, QString(), pMincho()))
    , qrlTime(&label(*qrcDetail, QStringLiteral("qrlTime"), kTime + 3, 4, kNaiyo - kTime - 6, 18, QString(), pMincho(), kCentre))
    , qrmNaiyo(&memo(*qrcDetail, QStringLiteral("qrmNaiyo"), kNaiyo + 3, 5, kKirokusya - kNaiyo - 6, 16, pMincho()))
    , qrlKirokusya(&label(*qrcDetail, QStringLiteral("qrlKirokusya"), kKirokusya + 3, 4, kRight - kKirokusya - 6, 18,
                          QString(), pMincho()))
    , qrlTopLine(&hLine(*qrcDetail, QStringLiteral("qrlTopLine"), kDate, kRight, 0))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), kDate, kRight, kRowUnit - 1))
    , FSearch(std::make_unique<TZBRiyosyaCareKirokuItiranView>())
{
    setObjectName(QStringLiteral("frmRepCareAndCaseKirokuList"));
    ZXReport().setTitle(QStringLiteral("利用者ケア記録一覧"));
    ZXReport().pageSetup().orientation = QPageLayout::Portrait;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    qrbHeader->setHeight(ZXPixelsToMm(kHeaderHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(kRight), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    // The column headings and their rules.
    const struct {
        const char* name;
        const char* caption;
        int left;
        int right;
    } headings[] = {{"qrlHDate", "日付", kDate, kTime},
                    {"qrlHTime", "時間", kTime, kNaiyo},
                    {"qrlHNaiyo", "内容", kNaiyo, kKirokusya},
                    {"qrlHKirokusya", "記録者", kKirokusya, kRight}};
    // Each heading brings only the rule at its left edge, once for the header and once for the
    // rows; the right edge of the table is drawn after the loop.
    for (const auto& heading : headings) {
        label(*qrbHeader, QLatin1String(heading.name), heading.left, kHeadingTop, heading.right - heading.left, kRowUnit,
              QString::fromUtf8(heading.caption), mincho(), kCentre);
        vLine(*qrbHeader, QLatin1String(heading.name) + QStringLiteral("Rule"), heading.left, kHeadingTop, kRowUnit)
            .setFollowsBandHeight(false);
        vLine(*qrcDetail, QLatin1String(heading.name) + QStringLiteral("Line"), heading.left, 0, kRowUnit);
    }
    vLine(*qrbHeader, QStringLiteral("qrlHRightRule"), kRight, kHeadingTop, kRowUnit).setFollowsBandHeight(false);
    vLine(*qrcDetail, QStringLiteral("qrlRightLine"), kRight, 0, kRowUnit);
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), kDate, kRight, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), kDate, kRight, kHeaderHeight - 1);
    FLineHeight = kRowUnit;
    FLinesPerPage = kRowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

// Defined here, where the types behind the unique_ptr members are complete; the header only
// declares them.
TfrmRepCareAndCaseKirokuList::~TfrmRepCareAndCaseKirokuList() = default;

// A target of the wrong type and an empty search result both end with FNoData set and APrintReport
// false. The root list is detached first, so the early return leaves no rows of a former run
// behind.
void TfrmRepCareAndCaseKirokuList::Initialize(bool& APrintReport)
{
    FRowPage = 0;
    SetRootList(nullptr);
    const auto* target = zx::zx_cast<TZXBasic>(FZXTarget);
    if (target == nullptr) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    const TZXOpenKey& key = *target->ZXOpenKey();
    // The operation group is loaded on the first run and kept for later runs of this report
    // object.
    if (!FUnyoGroup) {
        FUnyoGroup = std::make_unique<TZXUnyoGroup>();
        FUnyoGroup->UnyoGroupID()->SetNumber(key.ZXUnyoGroupID()->Number());
        FUnyoGroup->LoadFromDB();
    }
    const TZXUnyoProject* project = FUnyoGroup->FindUnyoProject(key.ZXUnyoProjectID()->Number());
    // Has to be known before SearchConditionsSet, which copies it into the search; 0 applies when
    // the project is not found.
    FKirokusyaKbn = project != nullptr ? project->CareKirokuKirokusyaKbn()->Number() : 0;
    // A caller may fill the search beforehand through Search(). The print parameters are then not
    // applied, and the header below describes the conditions the caller left there.
    if (FSearch->ResultList()->Count() == 0) {
        // The key goes in first because SearchConditionsSet takes the project ID from the search's
        // own key.
        FSearch->ZXOpenKey()->Assign(&key);
        SearchConditionsSet();
        FSearch->LoadFromDB();
    }

    qrlProjectName->setText(QString());
    if (project != nullptr) {
        const TZXUnyoReport* entry = project->FindUnyoReport(key.ZXUnyoReportID()->Number());
        qrlReportTitle->setText(entry != nullptr ? entry->UnyoReportName()->Text() : QStringLiteral("ケース記録"));
        qrlProjectName->setText(project->UnyoProjectName()->Text());
    }
    const auto& c = FSearch->Condition;
    // A single day takes precedence over a period in the heading, even when both were passed.
    if (c.Day) {
        qrlKikanCaption->setText(QStringLiteral("対象日:"));
        TZXDate day;
        day.SetDate(*c.Day);
        qrlKikan->setText(day.WarekiString());
    } else {
        qrlKikanCaption->setText(QStringLiteral("対象期間:"));
        TZXDate from;
        TZXDate to;
        if (c.PeriodFrom)
            from.SetDate(*c.PeriodFrom);
        if (c.PeriodTo)
            to.SetDate(*c.PeriodTo);
        qrlKikan->setText(from.WarekiString() + QStringLiteral("～") + to.WarekiString());
    }
    // The name is taken from the first row, which relies on the search being limited to this one
    // resident. Without rows only the honorific is set, and without a resident condition both
    // labels are switched off.
    const bool resident = !c.RiyosyaID.isEmpty();
    qrlRiyosyaCaption->setEnabled(resident);
    qrlRiyosyaName->setEnabled(resident);
    if (resident)
        qrlRiyosyaName->setText(FSearch->ResultList()->Count() > 0
                                    ? FSearch->Row(0)->RiyosyaName + QStringLiteral(" 様")
                                    : QStringLiteral(" 様"));
    SetRootList(FSearch->ResultList());
    FRepeatAncestors = true;
    if (FSearch->ResultList()->Count() == 0) {
        FNoData = true;
        APrintReport = false;
    }
}

// Parameter numbers count from 1 as in the print parameter list, and both helpers subtract 1. A
// missing text reads as empty and a missing object as null, so callers may pass shorter lists.
void TfrmRepCareAndCaseKirokuList::SearchConditionsSet()
{
    auto& c = FSearch->Condition;
    const auto text = [this](int AIndex) { return ParamStrings.value(AIndex - 1); };
    const auto object = [this](int AIndex) -> TObject* {
        return AIndex <= static_cast<int>(ParamList.size()) ? ParamList[static_cast<std::size_t>(AIndex - 1)] : nullptr;
    };
    c.ProjectID = FSearch->ZXOpenKey()->ZXUnyoProjectID()->Number();
    // With no texts at all every record is wanted; once a first text exists, anything but "21"
    // narrows the list, an empty text included.
    c.TokkiOnly = ParamStrings.size() >= 1 && text(1) != QLatin1String("21");
    c.RiyosyaID = text(2);
    c.SortCode = text(3);
    if (const auto* period = zx::zx_cast<TZXDateRange>(object(2))) {
        if (!period->FrDate()->IsNull())
            c.PeriodFrom = period->FrDate()->Date();
        if (!period->ToDate()->IsNull())
            c.PeriodTo = period->ToDate()->Date();
    }
    if (const auto* day = zx::zx_cast<TZXDate>(object(3)); day != nullptr && !day->IsNull())
        c.Day = day->Date();
    c.TorokuKbn = 2;
    c.FreeKeywords = text(4);
    c.ValueKeywords = text(5);
    bool isNumber = false;
    // The conversion flag keeps "0" apart from an empty or non-numeric text: "0" sets the state
    // filter to 0, the others leave it unset.
    const int state = text(6).toInt(&isNumber);
    if (isNumber)
        c.StateID = state;
    // Empty parts are dropped, so "1,,3" gives two entries and an empty text gives an empty list
    // rather than one blank entry.
    c.Kinds = text(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
    c.KomokuIDs = text(8).split(QLatin1Char(','), Qt::SkipEmptyParts);
    c.KirokusyaDisp = FKirokusyaKbn;
}

// DetailSet skips repeated dates and times instead of clearing them, so without this reset the
// values of the row before would print again.
void TfrmRepCareAndCaseKirokuList::NeedDataBefore()
{
    for (report::Label* cell : {qrlDate, qrlTime, qrlKirokusya})
        cell->setText(QString());
    qrmNaiyo->setText(QString());
    qrlTopLine->setEnabled(false);
    qrlBottomLine->setEnabled(false);
}

void TfrmRepCareAndCaseKirokuList::DetailSet(int, TObject* AItem, TObject* APrevItem, int& AHeight)
{
    const TZBRiyosyaCareKirokuItiran* row = rowOf(AItem);
    if (row == nullptr)
        return;
    // The first row of a page follows nothing.
    const bool pageTop = GetPageNumber() != FRowPage;
    FRowPage = GetPageNumber();
    const TZBRiyosyaCareKirokuItiran* previous = pageTop ? nullptr : rowOf(APrevItem);
    // A null previous row, as at the top of a page, forces the date out. The time follows a
    // printed date even if it is unchanged, and that test also guards the access to previous in
    // the next line.
    const bool dateShown = previous == nullptr || previous->KirokuDate != row->KirokuDate;
    const bool timeShown = dateShown || previous->KirokuTime != row->KirokuTime;
    if (dateShown)
        qrlDate->setText(dateText(row->KirokuDate));
    if (timeShown)
        qrlTime->setText(timeText(row->KirokuTime));
    qreal height = 0;
    qrmNaiyo->TextSetHeight(report::TextMetrics(), row->DispText, height);
    if (!row->SyokuinName.isEmpty())
        qrlKirokusya->setText(row->SyokuinName);
    qrlTopLine->setEnabled(true);
    // The rule starts at the first column printed, so repeated values look like one merged cell.
    // After a row at 09:05, another at 09:05 on the same day starts its rule at 137, one at 10:30
    // at 75, and one on a new date at 0.
    carereport::setLineLeft(*qrlTopLine, dateShown ? kDate : timeShown ? kTime : kNaiyo);
    AHeight = std::max({AHeight, kRowUnit, carereport::pixelsOf(height)});
}

void TfrmRepCareAndCaseKirokuList::BandAfterSet(int, int, TObject*, TObject*, bool, bool AIsPageFull, bool)
{
    // Within a page the top rule of the next row closes a row. The last row of a full page has no
    // such neighbour and needs its own rule across the full width.
    qrlBottomLine->setEnabled(AIsPageFull);
}
