/*
 * Builds and fills the printed month list of visit records, for one staff member or for one
 * recipient. The constructor lays out the heading and the detail line on shared column edges and
 * registers two callbacks. PrintSetting loads the view and cancels when there is nothing to print;
 * Initialize picks the variant, fills the heading and hands over the records. FStaffID carries the
 * variant on to the lines, with -1 for the list by recipient. SetDetailBand writes just what a
 * record has, so it relies on ClearDetailBand having blanked the line first.
 */
#include "modules/nursing/visitapproval/ZL340R01.h"

#include "modules/nursing/visitapproval/StaffMonth.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"

#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "platform/rtl/ShiftJis.h"

TZXModuleRuntime& ZXModuleRuntime();

namespace {

constexpr qreal kWidth = 180;
constexpr qreal kRow = 5;
constexpr qreal kHeadTop = 24;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

QFont gothic(qreal APointSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(APointSize);
    return font;
}

report::Label& label(report::Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AWidth, qreal AHeight,
                     const QString& AText = {}, Qt::Alignment AAlignment = kLeft, qreal APointSize = 9)
{
    auto& made = ABand.add<report::Label>(AName, QRectF(ALeft, ATop, AWidth, AHeight), AText, gothic(APointSize));
    made.setAlignment(AAlignment);
    return made;
}

// Left edges of the columns; the last entry is the right edge.
enum Column { cNo, cDate, cRange, cSyoyo, cIdo, cName2, cName3, cKikan, cNaiyo, cEnd };
// The edges follow the order of Column, with kWidth at cEnd. A new column needs its name and its
// edge at the same position in both, or the columns after it take the wrong places.
constexpr qreal kLeftOf[] = {0, 8, 28, 51, 64, 77, 107, 142, 157, kWidth};

// Takes the distance to the next edge: cDate gives 28 - 8 = 20. cEnd has no next edge, so it must
// not be passed here.
qreal widthOf(Column AColumn)
{
    return kLeftOf[AColumn + 1] - kLeftOf[AColumn];
}

// Insets the text from the rules around it: a cell at 8 with width 12 gets a label from 8.5 to
// 19.5, and 0.3 is left free above and below.
report::Label& cell(report::Band& ABand, const char* AName, qreal ALeft, qreal AWidth, Qt::Alignment AAlignment)
{
    return label(ABand, QLatin1String(AName), ALeft + 0.5, 0.3, AWidth - 1, kRow - 0.6, QString(), AAlignment);
}

report::Line& rule(report::Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AWidth, qreal AHeight,
                   report::Line::Direction ADirection)
{
    return ABand.add<report::Line>(AName, QRectF(ALeft, ATop, AWidth, AHeight), ADirection);
}

const QString kBlank = QStringLiteral(" ");

} // namespace

// The labels are const pointers, so they are made in the initialiser list, after the base class
// whose bands they are placed on. Two columns are shared by several labels, whose widths must add
// up to the column: 12 + 8 = 20 for date and weekday, 10 + 3 + 10 = 23 for start, dash and end.
TfrmSyokuinGekkanList::TfrmSyokuinGekkanList(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , qrlTargetNameL1(&label(*qrbHeader, QStringLiteral("qrlTargetNameL1"), 0, 10, 18, 5))
    , qrlTargetName1(&label(*qrbHeader, QStringLiteral("qrlTargetName1"), 18, 10, 70, 5))
    , qrlTaisyoGetu(&label(*qrbHeader, QStringLiteral("qrlTaisyoGetu"), 0, 15, 90, 5))
    , qrlUnyoProjectName(&label(*qrbHeader, QStringLiteral("qrlUnyoProjectName"), 118, 15, 72, 5))
    , qrlTargetNameL2(&label(*qrbHeader, QStringLiteral("qrlTargetNameL2"), kLeftOf[cName2], kHeadTop, widthOf(cName2),
                             kRow, QString(), kCentre, 8))
    , qrlTargetNameL3(&label(*qrbHeader, QStringLiteral("qrlTargetNameL3"), kLeftOf[cName3], kHeadTop, widthOf(cName3),
                             kRow, QString(), kCentre, 8))
    , qrlNO(&cell(*qrcDetail, "qrlNO", kLeftOf[cNo], widthOf(cNo), kRight))
    , qrlDate(&cell(*qrcDetail, "qrlDate", kLeftOf[cDate], 12, kRight))
    , qrlYobi(&cell(*qrcDetail, "qrlYobi", kLeftOf[cDate] + 12, 8, kLeft))
    , qrlJissekiRangeST(&cell(*qrcDetail, "qrlJissekiRangeST", kLeftOf[cRange], 10, kRight))
    , qrlJissekiRangeH(&cell(*qrcDetail, "qrlJissekiRangeH", kLeftOf[cRange] + 10, 3, kCentre))
    , qrlJissekiRangeET(&cell(*qrcDetail, "qrlJissekiRangeET", kLeftOf[cRange] + 13, 10, kLeft))
    , qrlSyoyoTime(&cell(*qrcDetail, "qrlSyoyoTime", kLeftOf[cSyoyo], widthOf(cSyoyo), kCentre))
    , qrlIdoTime(&cell(*qrcDetail, "qrlIdoTime", kLeftOf[cIdo], widthOf(cIdo), kCentre))
    , qrlTargetName2(&cell(*qrcDetail, "qrlTargetName2", kLeftOf[cName2], widthOf(cName2), kLeft))
    , qrlTargetName3(&cell(*qrcDetail, "qrlTargetName3", kLeftOf[cName3], widthOf(cName3), kLeft))
    , qrlKikanName(&cell(*qrcDetail, "qrlKikanName", kLeftOf[cKikan], widthOf(cKikan), kCentre))
    , lblKaigoNaiyoKbn(&cell(*qrcDetail, "lblKaigoNaiyoKbn", kLeftOf[cNaiyo], widthOf(cNaiyo), kLeft))
    , qrsBottomLine(&rule(*qrcDetail, QStringLiteral("qrsBottomLine"), 0, kRow, kWidth, 0, report::Line::Direction::Horizontal))
{
    setObjectName(QStringLiteral("frmSyokuinGekkanList"));
    ZXReport().pageSetup().orientation = QPageLayout::Portrait;
    RowsPerPage = kRowsPerPage;
    qrbHeader->setHeight(kHeadTop + kRow);
    qrlReportTitle->setRect(QRectF(0, 0, kWidth, 8));
    qrlOutputDateTime->setRect(QRectF(kWidth - 80, 5, 80, 4.5));
    qrlPage->setRect(QRectF(kWidth - 80, 10, 80, 4.5));
    qrlSystemName->setRect(QRectF(kWidth - 90, 0, 90, 4));
    qrcDetail->setHeight(kRow);
    label(*qrbHeader, QStringLiteral("qrlUnyoProjectNameL"), 95, 15, 23, 5, QStringLiteral("運用事業名:"), kRight);
    rule(*qrbHeader, QStringLiteral("qrsHeadTop"), 0, kHeadTop, kWidth, 0, report::Line::Direction::Horizontal);
    rule(*qrbHeader, QStringLiteral("qrsHeadBottom"), 0, kHeadTop + kRow, kWidth, 0, report::Line::Direction::Horizontal);
    // The two name columns are missing here because their captions depend on the variant;
    // Initialize sets them.
    const struct {
        const char* name;
        const char* caption;
        Column column;
    } headings[] = {{"qrlHNo", "No", cNo},           {"qrlHDate", "日付", cDate},         {"qrlHRange", "実績時間", cRange},
                    {"qrlHSyoyo", "所要時間", cSyoyo}, {"qrlHIdo", "移動時間", cIdo},       {"qrlHKikan", "給付区分", cKikan},
                    {"qrlHNaiyo", "介護内容区分", cNaiyo}};
    for (const auto& heading : headings)
        label(*qrbHeader, QLatin1String(heading.name), kLeftOf[heading.column], kHeadTop, widthOf(heading.column), kRow,
              QString::fromUtf8(heading.caption), kCentre, 8);
    // The column rules of the heading and of each line.
    for (int index = 0; index <= cEnd; ++index) {
        // The index keeps the names of the rules distinct. The loop includes cEnd, so the right
        // edge gets its rule too.
        const QString suffix = QString::number(index);
        rule(*qrbHeader, QStringLiteral("qrsHeadLine") + suffix, kLeftOf[index], kHeadTop, 0, kRow,
             report::Line::Direction::Vertical);
        rule(*qrcDetail, QStringLiteral("qrsVerLine") + suffix, kLeftOf[index], 0, 0, kRow, report::Line::Direction::Vertical);
    }
    ZXReportSet.OnPrintSetting = [this](TfrmZXRepBase&, bool& ACancel) { PrintSetting(ACancel); };
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

TZLKangoKiroku2View* TfrmSyokuinGekkanList::View() const
{
    return zx::zx_cast<TZLKangoKiroku2View>(FZXTarget);
}

// A master given through SetMaster wins over the host's. The result can still be null, which
// SetDetailBand checks before it looks up a name.
const TMasterInfo* TfrmSyokuinGekkanList::Master() const
{
    return FMaster != nullptr ? FMaster : visitapproval::HostMaster();
}

// Counts bytes, not characters, so full-width text reaches the limit sooner. A name of exactly 20
// bytes keeps size 10; 21 bytes gives 7.
int TfrmSyokuinGekkanList::KaigoNaiyoFontSize(const QString& AText)
{
    return rtl::byteLength(AText) > 20 ? 7 : 10;
}

// Loads the month here, so that Initialize finds the list filled. A missing target or a failed
// load cancels without a message of its own. An empty month cancels as well, but warns just in a
// preview, so a direct print passes over it silently.
void TfrmSyokuinGekkanList::PrintSetting(bool& ACancel)
{
    TZLKangoKiroku2View* view = View();
    if (view == nullptr || !view->LoadFromDB()) {
        ACancel = true;
        return;
    }
    if (view->KangoKiroku2List->Count() == 0) {
        if (FOutputMode == omPreview)
            ZXR().MWarning(QStringLiteral("印刷すべきデータがありません"));
        ACancel = true;
    }
}

void TfrmSyokuinGekkanList::Initialize(bool& APrintReport)
{
    // Starts the numbering again, so that a second run of the same report object does not go on
    // from the first.
    FLineNo = 1;
    TZLKangoKiroku2View* view = View();
    if (view == nullptr)
        return;
    const bool byStaff = ZXModuleRuntime().Printer().RepKbn == 1;
    // SetDetailBand tests for a value below 0 to know the variant, so -1 must stay outside the
    // range of staff numbers.
    FStaffID = byStaff ? view->CHomonsyaID->Number() : -1;
    qrlReportTitle->setText(byStaff ? QStringLiteral("職員別月間実績一覧") : QStringLiteral("利用者別月間実績一覧"));
    qrlTargetNameL1->setText(byStaff ? QStringLiteral("職員名:") : QStringLiteral("利用者名:"));
    qrlTargetNameL2->setText(byStaff ? QStringLiteral("利用者名") : QStringLiteral("【主】訪問者名"));
    qrlTargetNameL3->setText(byStaff ? QStringLiteral("その他の訪問者名") : QStringLiteral("【従】訪問者名"));
    if (byStaff) {
        // A name that cannot be read stops the list (the error has been shown).
        const std::optional<QString> name = visitapproval::StaffName(FStaffID);
        if (!name) {
            APrintReport = false;
            return;
        }
        qrlTargetName1->setText(*name);
    } else {
        qrlTargetName1->setText(view->CRiyosyaID->RiyosyaName());
    }
    const TZXDateRange& range = *view->CHomonDateRange;
    qrlTaisyoGetu->setText(range.FrDate()->WarekiShortString() + QStringLiteral("～") + range.ToDate()->WarekiShortString());
    // A project that is not found leaves the name empty and does not stop the list.
    const TZXUnyoProject* project = visitapproval::FindProject(*view->ZXOpenKey());
    qrlUnyoProjectName->setText(project != nullptr ? project->UnyoProjectName()->Text() : QString());
    SetDataList(view->KangoKiroku2List);
}

// SetDetailBand skips a label whose value is null, and the weekday on a repeated date. Without
// this blanking such a label would keep the text of an earlier line, so a new detail label has to
// be added to this list.
void TfrmSyokuinGekkanList::ClearDetailBand()
{
    for (report::Label* detail : {qrlNO, qrlDate, qrlYobi, qrlJissekiRangeST, qrlJissekiRangeH, qrlJissekiRangeET,
                                  qrlSyoyoTime, qrlIdoTime, qrlTargetName2, qrlTargetName3, qrlKikanName, lblKaigoNaiyoKbn})
        detail->setText(kBlank);
    qrsBottomLine->setPen(report::Pen{});
}

void TfrmSyokuinGekkanList::SetDetailBand(int, int, TObject* AItem, TObject* APrevItem, bool, bool&, bool&)
{
    const auto* record = zx::zx_cast<TZLKangoKiroku2>(AItem);
    // Leaves before FLineNo is used, so a line without a record takes no number.
    if (record == nullptr)
        return;
    const auto* previous = zx::zx_cast<TZLKangoKiroku2>(APrevItem);
    qrlNO->setText(QString::number(FLineNo++));
    // Compares with the record just before, so records of one day must stand together: days 5/7,
    // 5/7, 5/8 print as 5/7, 〃, 5/8.
    if (previous == nullptr || previous->HomonDate->Date() != record->HomonDate->Date()) {
        qrlDate->setText(record->HomonDate->FormatString(QStringLiteral("m/d")));
        qrlYobi->setText(record->HomonDate->FormatString(QStringLiteral("(aaa)")));
    } else {
        qrlDate->setText(QStringLiteral("〃"));
    }
    const TZXTimeRange& range = *record->HomonTimeRange;
    if (!range.FrTime()->IsNull())
        qrlJissekiRangeST->setText(range.FrTime()->ShortText());
    if (!range.ToTime()->IsNull())
        qrlJissekiRangeET->setText(range.ToTime()->ShortText());
    if (!range.IsNull()) {
        qrlJissekiRangeH->setText(QStringLiteral("-"));
        qrlSyoyoTime->setText(visitapproval::Duration(range));
    }
    if (!record->IdoTime->IsNull())
        qrlIdoTime->setText(record->IdoTime->ShortText());

    const TZXSyokuinID& main = *record->MainHomonsyaID;
    const TZXSyokuinID& sub = *record->SubHomonsyaID;
    if (FStaffID < 0) {
        if (!main.IsNull())
            qrlTargetName2->setText(main.SyokuinName());
        if (!sub.IsNull())
            qrlTargetName3->setText(sub.SyokuinName());
    } else {
        qrlTargetName2->setText(record->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName());
        // The third column names the other visitor. With main visitor 11 and second visitor 12,
        // the list of 11 shows 【従】 and the name of 12, while the list of 12 shows 【主】 and the name
        // of 11. A record without a main visitor is treated like one the staff member leads.
        if (main.IsNull() || main.Number() == FStaffID) {
            // A number of 0 or less counts as nobody, and staff members are not named as their own
            // companion.
            if (!sub.IsNull() && sub.Number() > 0 && sub.Number() != FStaffID)
                qrlTargetName3->setText(QStringLiteral("【従】") + sub.SyokuinName());
        } else {
            qrlTargetName3->setText(QStringLiteral("【主】") + main.SyokuinName());
        }
    }
    const QString mark = visitapproval::BenefitMark(visitapproval::ResourceBenefitKind(*record, Master()));
    qrlKikanName->setText(mark.isEmpty() ? kBlank : mark);

    QString kind;
    if (!record->KaigoNaiyoKbn->IsNull())
        if (const TMasterInfo* master = Master())
            kind = master->GetSigenSyuruiName(record->KikanID->SigenCD(), record->KaigoNaiyoKbn->Number());
    lblKaigoNaiyoKbn->setText(kind.isEmpty() ? kBlank : kind);
    // The label is used again for the next line, so the size is set even for a blank name;
    // otherwise the 7 of a long name would stay.
    lblKaigoNaiyoKbn->setFont(gothic(KaigoNaiyoFontSize(kind)));
}
