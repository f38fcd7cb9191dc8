/*
 * Lays out case records as a portrait table, one row each, whose columns depend on how the view
 * was narrowed. The constructor builds the controls at fixed pixel positions. Initialize, run
 * through the report's OnInitialize hook, reads the view's conditions, fills the header, has
 * ColumnsPlace shift the columns and only then hands over the records. For the rows,
 * NeedDataBefore blanks the cells, DetailSet fills them and sets the height, and BandAfterSet
 * picks the horizontal rules. FEnv carries a choice from Initialize to DetailSet: null means no
 * classification column.
 */
#include "modules/care/reports/CaseKirokuList.h"

#include "modules/care/reports/CareListParts.h"

#include "modules/care/common/ZBCaseKiroku.h"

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

// Left edges of the columns in pixels. Each column ends where the next begins, so the content is
// 595 - 246 = 349 wide; moving one edge resizes both neighbours.
constexpr int kDate = 0;
constexpr int kTime = 89;
constexpr int kRiyosya = 144;
constexpr int kNaiyo = 246;
constexpr int kKirokusya = 595;
constexpr int kRight = 717;
constexpr int kRowUnit = 18;
constexpr int kRowsPerPage = 52;
constexpr int kHeaderHeight = 90;
// The headings fill 66 to 90 of the header; these 24 pixels halve evenly to 12 when two titles
// share them.
constexpr int kHeadingTop = 66;
// The classification column takes the resident column's width.
constexpr int kBunruiWidth = kNaiyo - kRiyosya;
// Group numbers for GroupEnabledSet, with which ColumnsPlace switches the controls of a group
// together.
constexpr int kBunruiGroup = 10;
constexpr int kSonotaGroup = 20;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Returns the control it was handed, so that a group can be set inside the constructor's
// initializer list, where the address goes straight into a const member.
template <class Control>
Control& grouped(Control& AControl, int AGroup)
{
    AControl.setGroup(AGroup);
    return AControl;
}

// Sets left edge and width in pixels; top and height stay as they are. The shift comes first, and
// setWidth then changes only the right edge.
void moveLeft(report::Printable& AControl, int ALeft, int AWidth)
{
    QRectF rect = AControl.rect();
    rect.moveLeft(ZXPixelsToMm(ALeft));
    rect.setWidth(ZXPixelsToMm(AWidth));
    AControl.setRect(rect);
}

} // namespace

// The classification controls start at the content's place, 246, and overlap it until ColumnsPlace
// gives both their final positions. Row texts are inset by 3 pixels on each side to keep clear of
// the column rules.
TfrmRepCaseKirokuList::TfrmRepCaseKirokuList(QObject* AParent)
    : TfrmZXRepTreeList(AParent)
    , qrlKikanCaption(&label(*qrbHeader, QStringLiteral("qrlKikanCaption"), 0, 36, 70, 20, QStringLiteral("対象期間:"), mincho()))
    , qrlKikan(&label(*qrbHeader, QStringLiteral("qrlKikan"), 70, 36, 300, 20, QString(), mincho()))
    , qrlRiyosyaCaption(&label(*qrbHeader, QStringLiteral("qrlRiyosyaCaption"), 420, 36, 70, 20,
                               QStringLiteral("利用者名:"), mincho()))
    , qrlRiyosyaName(&label(*qrbHeader, QStringLiteral("qrlRiyosyaName"), 490, 36, 227, 20, QString(), mincho()))
    , qrlHRiyosya(&label(*qrbHeader, QStringLiteral("qrlHRiyosya"), kRiyosya, kHeadingTop, kNaiyo - kRiyosya,
                         kHeaderHeight - kHeadingTop, QStringLiteral("利用者名"), mincho(), kCentre))
    , qrlHRiyosyaRule(&vLine(*qrbHeader, QStringLiteral("qrlHRiyosyaRule"), kNaiyo, kHeadingTop, kHeaderHeight - kHeadingTop))
    , qrlDate(&label(*qrcDetail, QStringLiteral("qrlDate"), kDate + 3, 2, kTime - kDate - 6, kRowUnit - 4, QString(), pMincho()))
    , qrlTime(&label(*qrcDetail, QStringLiteral("qrlTime"), kTime + 3, 2, kRiyosya - kTime - 6, kRowUnit - 4, QString(),
                     pMincho(), kCentre))
    , qrlRiyosya(&label(*qrcDetail, QStringLiteral("qrlRiyosya"), kRiyosya + 3, 2, kNaiyo - kRiyosya - 6, kRowUnit - 4,
                        QString(), pMincho()))
    , qrmNaiyo(&memo(*qrcDetail, QStringLiteral("qrmNaiyo"), kNaiyo + 3, 2, kKirokusya - kNaiyo - 6, kRowUnit - 4, pMincho()))
    , qrlKirokusya(&label(*qrcDetail, QStringLiteral("qrlKirokusya"), kKirokusya + 3, 2, kRight - kKirokusya - 6,
                          kRowUnit - 4, QString(), pMincho()))
    , qrlRiyosyaLine(&vLine(*qrcDetail, QStringLiteral("qrlRiyosyaLine"), kNaiyo, 0, kRowUnit))
    , qrlHGyomuBunrui(&grouped(label(*qrbHeader, QStringLiteral("qrlHGyomuBunrui"), kNaiyo, kHeadingTop, kBunruiWidth,
                                     kHeaderHeight - kHeadingTop, QStringLiteral("業務分類"), mincho(), kCentre),
                               kBunruiGroup))
    , qrlHSonotaBunrui(&grouped(label(*qrbHeader, QStringLiteral("qrlHSonotaBunrui"), kNaiyo,
                                      (kHeadingTop + kHeaderHeight) / 2, kBunruiWidth, (kHeaderHeight - kHeadingTop) / 2,
                                      QString(), mincho(8), kCentre),
                                kSonotaGroup))
    , qrlHGyomuBunruiRule(&grouped(vLine(*qrbHeader, QStringLiteral("qrlHGyomuBunruiRule"), kNaiyo + kBunruiWidth,
                                         kHeadingTop, kHeaderHeight - kHeadingTop),
                                   kBunruiGroup))
    , qrmGyomuBunrui(&memo(*qrcDetail, QStringLiteral("qrmGyomuBunrui"), kNaiyo + 3, 2, kBunruiWidth - 6, kRowUnit - 4,
                           pMincho()))
    , qrlGyomuBunruiLine(&grouped(vLine(*qrcDetail, QStringLiteral("qrlGyomuBunruiLine"), kNaiyo + kBunruiWidth, 0, kRowUnit),
                                  kBunruiGroup))
    , qrlTopLine(&hLine(*qrcDetail, QStringLiteral("qrlTopLine"), kDate, kRight, 0))
    , qrlBottomLine(&hLine(*qrcDetail, QStringLiteral("qrlBottomLine"), kDate, kRight, kRowUnit - 1))
{
    setObjectName(QStringLiteral("frmRepCaseKirokuList"));
    ZXReport().setTitle(QStringLiteral("ケース記録一覧"));
    ZXReport().pageSetup().orientation = QPageLayout::Portrait;
    ZXReport().pageSetup().margins = QMarginsF(10, 10, 10, 10);
    qrbHeader->setHeight(ZXPixelsToMm(kHeaderHeight));
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(kRight), 8));
    qrlReportTitle->setFont(mincho(14));
    qrlBottomLine->setFollowsBandTop(true);
    // The heading rules begin 66 pixels down the header, so they must keep their own 24 pixels
    // rather than take the band's 90.
    qrlHRiyosyaRule->setFollowsBandHeight(false);
    qrlHGyomuBunruiRule->setFollowsBandHeight(false);
    const int headingHeight = kHeaderHeight - kHeadingTop;
    // The names matter: ColumnsPlace looks up "qrlHNaiyo", "qrlHNaiyoRule" and "qrlHNaiyoLine",
    // the last two built from the first. It skips a control it can't find, so after a renaming the
    // content heading would silently stay where it was created.
    const struct {
        const char* name;
        const char* caption;
        int left;
        int right;
    } headings[] = {{"qrlHDate", "日付", kDate, kTime},
                    {"qrlHTime", "時間", kTime, kRiyosya},
                    {"qrlHNaiyo", "ケース内容", kNaiyo, kKirokusya},
                    {"qrlHKirokusya", "記録者", kKirokusya, kRight}};
    for (const auto& heading : headings) {
        label(*qrbHeader, QLatin1String(heading.name), heading.left, kHeadingTop, heading.right - heading.left,
              headingHeight, QString::fromUtf8(heading.caption), mincho(), kCentre);
        vLine(*qrbHeader, QLatin1String(heading.name) + QStringLiteral("Rule"), heading.left, kHeadingTop, headingHeight)
            .setFollowsBandHeight(false);
        vLine(*qrcDetail, QLatin1String(heading.name) + QStringLiteral("Line"), heading.left, 0, kRowUnit);
    }
    // The edge at 144 is needed in each layout: it begins the resident column or whichever column
    // takes its place. It is therefore no member to be switched, unlike the resident column's
    // right edge.
    vLine(*qrbHeader, QStringLiteral("qrlHRiyosyaLeftRule"), kRiyosya, kHeadingTop, headingHeight).setFollowsBandHeight(false);
    vLine(*qrcDetail, QStringLiteral("qrlRiyosyaLeftLine"), kRiyosya, 0, kRowUnit);
    vLine(*qrbHeader, QStringLiteral("qrlHRightRule"), kRight, kHeadingTop, headingHeight).setFollowsBandHeight(false);
    vLine(*qrcDetail, QStringLiteral("qrlRightLine"), kRight, 0, kRowUnit);
    hLine(*qrbHeader, QStringLiteral("qrlHTopRule"), kDate, kRight, kHeadingTop);
    hLine(*qrbHeader, QStringLiteral("qrlHBottomRule"), kDate, kRight, kHeaderHeight - 1);
    // 52 rows of 18 pixels take 936 below the 90 of the header, so row height and row count have
    // to be changed together.
    FLineHeight = kRowUnit;
    FLinesPerPage = kRowsPerPage;
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

// A target of another type, or one without records, leaves the root list empty, sets FNoData and
// cancels the print before the header is touched.
void TfrmRepCaseKirokuList::Initialize(bool& APrintReport)
{
    // Dropped first, so that the early return below can't leave an earlier run's records in place.
    SetRootList(nullptr);
    auto* view = zx::zx_cast<TZBCaseKirokuView>(FZXTarget);
    if (view == nullptr || view->CaseKirokuList()->Count() == 0) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    // A single target date takes precedence; the range is printed only when that date is null.
    if (view->CTaisyoDate()->IsNull()) {
        qrlKikanCaption->setText(QStringLiteral("対象期間:"));
        qrlKikan->setText(view->CTaisyoDateRange()->FrDate()->WarekiString() + QStringLiteral("～")
                          + view->CTaisyoDateRange()->ToDate()->WarekiString());
    } else {
        qrlKikanCaption->setText(QStringLiteral("対象日:"));
        qrlKikan->setText(view->CTaisyoDate()->WarekiString());
    }
    // One resident, or the records without one: the header names it and the content
    // takes the resident column.
    const bool oneResident = !view->CRiyosya()->RiyosyaID().isEmpty();
    const bool noResident = view->CRiyosyaNullLoad()->Value();
    const bool residentHeader = oneResident || noResident;
    qrlRiyosyaCaption->setEnabled(residentHeader);
    qrlRiyosyaName->setEnabled(residentHeader);
    // When both conditions are set, the named resident wins over "（指定なし）".
    qrlRiyosyaName->setText(oneResident ? view->CRiyosya()->RiyosyaName() + QStringLiteral(" 様") : QStringLiteral("（指定なし）"));
    qrlHRiyosya->setEnabled(!residentHeader);
    qrlHRiyosyaRule->setEnabled(!residentHeader);
    qrlRiyosya->setEnabled(!residentHeader);
    qrlRiyosyaLine->setEnabled(!residentHeader);
    // The business classifications are named only when the view reads the notes of every
    // one of them and there are some to name them from.
    const TZBCaseKirokuEnv* env = view->CaseKirokuEnv();
    // A view narrowed to one classification, or to notes without one, would show the same thing or
    // nothing on each row, so it gets no column.
    const bool gyomuBunrui = env != nullptr && view->CGyomuBunruiID()->IsNull() &&
                             !view->CGyomuBunruiIDNullLoad()->Value() && env->CaseGyomuBunruiList()->Count() > 0;
    const bool sonotaBunrui = gyomuBunrui && env->CaseSonotaBunruiList()->Count() > 0;
    // Borrowed from the view, which has to stay alive while rows are printed. Assigned on each run
    // that has records, so a hidden column isn't filled from an earlier one.
    FEnv = gyomuBunrui ? env : nullptr;
    if (sonotaBunrui)
        qrlHSonotaBunrui->setText(QLatin1Char('(') + env->HokaBunrui1_KomokuName()->Text() + QLatin1Char(')'));
    // Done before the records are handed over, because the content's width decides where its text
    // wraps and so how high a row becomes.
    ColumnsPlace(!residentHeader, gyomuBunrui, sonotaBunrui);

    // The title is taken from this report's entry in the project. When the load or one of the
    // lookups finds nothing, the title stays as it was.
    TZXUnyoGroup group;
    group.UnyoGroupID()->SetNumber(view->ZXOpenKey()->ZXUnyoGroupID()->Number());
    if (group.LoadFromDB())
        if (const TZXUnyoProject* project = group.FindUnyoProject(view->ZXOpenKey()->ZXUnyoProjectID()->Number()))
            if (const TZXUnyoReport* entry = project->FindUnyoReport(view->ZXOpenKey()->ZXUnyoReportID()->Number()))
                qrlReportTitle->setText(entry->UnyoReportName()->Text());
    SetRootList(view->CaseKirokuList());
}

// The content's left edge is 246 with the resident column alone, 348 with the classification
// added, 144 with neither and 246 with the classification alone. Its right edge stays near 595, so
// the content alone gains or gives up the 102 pixels. Positions come from the constants, not from
// the previous placement, so repeated calls don't drift.
void TfrmRepCaseKirokuList::ColumnsPlace(bool AResidentShown, bool AGyomuBunrui, bool ASonotaBunrui)
{
    const int bunruiLeft = AResidentShown ? kNaiyo : kRiyosya;
    const int naiyoLeft = AGyomuBunrui ? bunruiLeft + kBunruiWidth : bunruiLeft;
    GroupEnabledSet(kBunruiGroup, AGyomuBunrui);
    GroupEnabledSet(kSonotaGroup, ASonotaBunrui);
    // The memo has no group number, so the group switches above don't reach it.
    qrmGyomuBunrui->setEnabled(AGyomuBunrui);
    // Over the other classification's title the heading takes the upper half, in the
    // title's smaller type.
    const int headingHeight = kHeaderHeight - kHeadingTop;
    // Font and height are set for both cases, so a run with one title restores what a run with two
    // had reduced.
    qrlHGyomuBunrui->setFont(mincho(ASonotaBunrui ? 8 : 10));
    QRectF heading = qrlHGyomuBunrui->rect();
    heading.setHeight(ZXPixelsToMm(ASonotaBunrui ? headingHeight / 2 : headingHeight));
    // Has to be stored before moveLeft, which reads the control's rectangle anew and would
    // otherwise keep the old height.
    qrlHGyomuBunrui->setRect(heading);
    moveLeft(*qrlHGyomuBunrui, bunruiLeft, kBunruiWidth);
    moveLeft(*qrlHSonotaBunrui, bunruiLeft, kBunruiWidth);
    moveLeft(*qrmGyomuBunrui, bunruiLeft + 3, kBunruiWidth - 6);
    moveLeft(*qrlHGyomuBunruiRule, naiyoLeft, 0);
    moveLeft(*qrlGyomuBunruiLine, naiyoLeft, 0);
    // The content from the first free column to the recorder.
    if (auto* contentHeading = FindComponent(QStringLiteral("qrlHNaiyo")))
        moveLeft(*contentHeading, naiyoLeft, kKirokusya - naiyoLeft);
    // This rule stays at 246, the resident column's right edge. With the resident in the header it
    // could run through the content, which then may start at 144; if the classification is shown,
    // its own rule stands at 246 instead.
    if (auto* rule = FindComponent(QStringLiteral("qrlHNaiyoRule")))
        rule->setEnabled(AResidentShown);
    if (auto* line = FindComponent(QStringLiteral("qrlHNaiyoLine")))
        line->setEnabled(AResidentShown);
    // setLeft moves the left edge alone and leaves the right at 592, so the width changes too:
    // with naiyoLeft 246 the text has 343 pixels, with 348 it has 241.
    QRectF content = qrmNaiyo->rect();
    content.setLeft(ZXPixelsToMm(naiyoLeft + 3));
    qrmNaiyo->setRect(content);
}

// DetailSet fills the recorder and the classification only under conditions, so without this
// clearing a row could show the text of the one before. The horizontal rules stay off until
// BandAfterSet decides on them.
void TfrmRepCaseKirokuList::NeedDataBefore()
{
    for (report::Label* cell : {qrlDate, qrlTime, qrlRiyosya, qrlKirokusya})
        cell->setText(QString());
    qrmNaiyo->setText(QString());
    qrmGyomuBunrui->setText(QString());
    qrlTopLine->setEnabled(false);
    qrlBottomLine->setEnabled(false);
}

void TfrmRepCaseKirokuList::DetailSet(int, TObject* AItem, TObject*, int& AHeight)
{
    auto* record = zx::zx_cast<TZBCaseKiroku>(AItem);
    // An item that is no case record leaves the cells blank and AHeight as it was passed in.
    if (record == nullptr)
        return;
    qrlDate->setText(record->ZXOpenKey()->ZXDate()->WarekiShortString());
    qrlTime->setText(record->ZXTimeRange()->FrTime()->Text());
    const QString resident = record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    qrlRiyosya->setText(resident.isEmpty() ? QStringLiteral("(指定なし)")
                                           : record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName());
    qreal height = 0;
    const report::TextMetrics metrics;
    if (FEnv != nullptr) {
        // The business classification and, on the next line, the other one in parentheses.
        QString names;
        if (!record->GyomuBunruiID()->IsNull())
            if (const TZBCaseGyomuBunrui* gyomu = FEnv->FindGyomuBunrui(record->GyomuBunruiID()->Number()))
                names = gyomu->GyomuBunruiName()->Text();
        // The other classification is found by its division and ID together, so both must be set.
        // The line break belongs to it: names "A" and "B" give "A" over "(B)", and without a
        // business classification the first line stays blank and "(B)" keeps its place.
        if (!record->BunruiKbnID()->IsNull() && !record->SonotaBunruiID()->IsNull())
            if (const TZBCaseSonotaBunrui* sonota =
                    FEnv->FindSonotaBunrui(record->BunruiKbnID()->Number(), record->SonotaBunruiID()->Number()))
                names += QStringLiteral("\n(") + sonota->SonotaBunruiName()->Text() + QLatin1Char(')');
        // Measured only inside this branch, so a hidden column can't make the row taller.
        qrmGyomuBunrui->TextSetHeightNoMargin(metrics, names, height);
    }
    qrmNaiyo->TextSetHeightNoMargin(metrics, record->Naiyo()->Text(), height);
    if (!record->KirokusyaID()->IsNull())
        qrlKirokusya->setText(record->KirokusyaID()->SyokuinName().trimmed());
    // The height is never lowered and is at least one row unit: with AHeight 0, text of 14 pixels
    // gives 18 and text of 50 gives 50.
    AHeight = std::max({AHeight, kRowUnit, carereport::pixelsOf(height)});
}

void TfrmRepCaseKirokuList::BandAfterSet(int, int, TObject* AFirstItem, TObject*, bool, bool AIsPageFull, bool AIsEmpty)
{
    // The top rule separates a row from the one above. It is left out in one case only, an empty
    // row without a first item on a full page, and that row still gets the bottom rule that closes
    // the page.
    qrlTopLine->setEnabled(!(AIsEmpty && AFirstItem == nullptr && AIsPageFull));
    qrlBottomLine->setEnabled(AIsPageFull);
}
