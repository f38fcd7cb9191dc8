/*
 * Prints the extracted visits as a landscape list. The constructor builds the header, the fields
 * of a row and its rules once; Initialize then takes the view from the report's target, hands its
 * visits to the base class and fills the header and the code lists. For each row the fields must
 * be cleared before SetDetailBand runs, because it writes only what the visit's status calls for,
 * and it ends by fitting the row's height to the texts. The date and recipient are also kept in
 * the FRow fields, from which a new page restores them.
 */
#include "modules/homehelp/homehelpadjust/TeikyoList2.h"

#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"
#include "modules/homehelp/homehelpadjust/VisitTexts.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "plans/homehelp/HomeHelpMonth.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXClass.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/report/Band.h"
#include "platform/report/Printables.h"
#include "platform/report/TextMetrics.h"

#include <algorithm>


using homehelpadjust::Side;

namespace {

// The right edge of the last column, 268 + 9 mm; the heading and the bottom line run to it as
// well.
constexpr qreal kWidth = 277;
// The least height of a row and the height of a field that holds no text.
const qreal kRowHeight = ZXPixelsToMm(32);
constexpr qreal kCellHeight = 4;
const QString kNone = QStringLiteral("(指定なし)");

// The columns of a row: the name of its field, its caption, left edge and width in mm.
struct Column {
    const char* name;
    const char* caption;
    qreal left;
    qreal width;
};
// The constructor picks its fields by index from this table, so a column inserted here shifts the
// indices there. Each left edge is the previous left plus width (8 + 16 = 24), which keeps the
// vertical rules and the captions over their fields. The plan and actual headings, at 84 and 172
// mm, are placed by hand and must be moved along with the columns.
constexpr Column kColumns[] = {
    {"lblNo", "No.", 0, 8},
    {"qrlDay", "日付", 8, 16},
    {"qrlRiyosyaID", "利用者ID", 24, 18},
    {"qrlRiyosyaName", "利用者名", 42, 22},
    {"memKikanRyaku", "ｻｰﾋﾞｽ事業\r\n略称", 64, 20},
    {"qrlTeikyoTimeY", "予定時間", 84, 18},
    {"qrlServiceY", "サービス内容", 102, 28},
    {"qrlTantoY", "担当ヘルパー", 130, 22},
    {"qrlTantoKbnY", "担当\r\n区分", 152, 10},
    {"qrlServiceStatus", "実施\r\n状況", 162, 10},
    {"qrlTeikyoTimeJ", "提供時間", 172, 18},
    {"qrlServiceJ", "サービス内容", 190, 28},
    {"qrlTantoJ", "担当ヘルパー", 218, 22},
    {"qrlJitudoTime", "実働時間", 240, 18},
    {"qrlTantoKbnJ", "担当\r\n区分", 258, 10},
    {"qrlTinginKeisan", "賃金", 268, 9},
};

QFont gothic(qreal APointSize)
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(APointSize);
    return font;
}

const Column& column(int AIndex)
{
    return kColumns[AIndex];
}

report::Label& headerLabel(report::Band& ABand, const char* AName, qreal ALeft, qreal ATop, qreal AWidth, const QString& AText = {})
{
    return ABand.add<report::Label>(QString::fromLatin1(AName), QRectF(ALeft, ATop, AWidth, 4.5), AText, gothic(9));
}

report::Label& cellLabel(report::Band& ABand, int AIndex)
{
    const Column& c = column(AIndex);
    // Half a millimetre is kept free on each side, so a text does not touch the rules: the date
    // column at 8, 16 wide, gets a field from 8.5 to 23.5.
    return ABand.add<report::Label>(QString::fromLatin1(c.name), QRectF(c.left + 0.5, 0.5, c.width - 1, 4), QString(), gothic(7.5));
}

report::Memo& cellMemo(report::Band& ABand, int AIndex)
{
    const Column& c = column(AIndex);
    // The height is only a starting value; FitRowHeight sets it again for each row it fits.
    auto& memo = ABand.add<report::Memo>(QString::fromLatin1(c.name), QRectF(c.left + 0.5, 0.5, c.width - 1, kCellHeight), QString(), gothic(7.5));
    memo.setStretch(true);
    return memo;
}

QString dateText(const TZXDate& ADate)
{
    return ADate.IsNull() ? QString() : ADate.WarekiShortString();
}

// The first calculated line of the side: "kk･iiii (units)" and its name; a note line gives its
// name only.
QString serviceText(const TCarecalcHokenSanteiList& AItems)
{
    const TCarecalcHokenSantei* first = AItems.GetFirst();
    if (first == nullptr)
        return QString();
    const QString code = homehelpadjust::fServiceCodeText(*first);
    if (code.isEmpty())
        return first->ServiceName;
    return code + QStringLiteral(" (") + homehelpadjust::fUnitsText(first->Tanni) + QStringLiteral(")\r\n") + first->ServiceName;
}

} // namespace

// The fields are created in the bands of the base class, which exist before these initialisers
// run. The pointers only refer to elements of the bands and are not deleted here. The numbers
// passed to cellLabel and cellMemo are indices into kColumns; the first four columns are labels of
// fixed height, the rest memos that can grow.
TfrmTeikyoList2::TfrmTeikyoList2(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , qrlTeikyoMonth(&headerLabel(*qrbHeader, "qrlTeikyoMonth", 30, 10, 60))
    , qrlTeikyoDate(&headerLabel(*qrbHeader, "qrlTeikyoDate", 30, 15, 60))
    , qrlRiyosyaSitei(&headerLabel(*qrbHeader, "qrlRiyosyaSitei", 120, 10, 60))
    , qrlHelperSitei(&headerLabel(*qrbHeader, "qrlHelperSitei", 120, 15, 60))
    , qrlStatusSitei(&headerLabel(*qrbHeader, "qrlStatusSitei", 210, 10, 60))
    , lblNo(&cellLabel(*qrcDetail, 0))
    , qrlDay(&cellLabel(*qrcDetail, 1))
    , qrlRiyosyaID(&cellLabel(*qrcDetail, 2))
    , qrlRiyosyaName(&cellLabel(*qrcDetail, 3))
    , memKikanRyaku(&cellMemo(*qrcDetail, 4))
    , qrlTeikyoTimeY(&cellMemo(*qrcDetail, 5))
    , qrlServiceY(&cellMemo(*qrcDetail, 6))
    , qrlTantoY(&cellMemo(*qrcDetail, 7))
    , qrlTantoKbnY(&cellMemo(*qrcDetail, 8))
    , qrlServiceStatus(&cellMemo(*qrcDetail, 9))
    , qrlTeikyoTimeJ(&cellMemo(*qrcDetail, 10))
    , qrlServiceJ(&cellMemo(*qrcDetail, 11))
    , qrlTantoJ(&cellMemo(*qrcDetail, 12))
    , qrlJitudoTime(&cellMemo(*qrcDetail, 13))
    , qrlTantoKbnJ(&cellMemo(*qrcDetail, 14))
    , qrlTinginKeisan(&cellMemo(*qrcDetail, 15))
    , FRiyosyaM(std::make_unique<TZPRiyosyaListM>())
    , FHelperM(std::make_unique<TZPHelperListM>())
    , FCodes(std::make_unique<TZPKakusyuCodeM>())
    , FPriced(std::make_unique<TZPGekkanTime>())
{
    setObjectName(QStringLiteral("frmTeikyoList2"));
    ZXReport().pageSetup().orientation = QPageLayout::Landscape;
    RowsPerPage = kRowsPerPage;
    // The title, output time and page number come from the base class and are placed anew for the
    // landscape width; the latter two share the right-hand 80 mm, from 197 to 277, one above the
    // other.
    qrlReportTitle->setRect(QRectF(0, 0, kWidth, 7));
    qrlOutputDateTime->setRect(QRectF(kWidth - 80, 0, 80, 4.5));
    qrlPage->setRect(QRectF(kWidth - 80, 4.5, 80, 4.5));
    constexpr qreal headTop = 22;
    // The 12 mm under headTop hold two lines of captions: 4.5 mm for the plan and actual headings
    // and 7.5 mm for the column captions.
    qrbHeader->setHeight(headTop + 12);
    headerLabel(*qrbHeader, "lblTeikyoMonth", 0, 10, 30, QStringLiteral("サービス提供年月:"));
    headerLabel(*qrbHeader, "lblTeikyoDate", 0, 15, 30, QStringLiteral("サービス提供日:"));
    headerLabel(*qrbHeader, "lblRiyosyaSitei", 95, 10, 25, QStringLiteral("利用者指定:"));
    headerLabel(*qrbHeader, "lblHelperSitei", 95, 15, 25, QStringLiteral("ヘルパー指定:"));
    headerLabel(*qrbHeader, "lblStatusSitei", 190, 10, 20, QStringLiteral("実施状況:"));
    auto& heading = qrbHeader->add<report::Shape>(QStringLiteral("shpHeading"), QRectF(0, headTop, kWidth, 12));
    heading.setFill(QColor(225, 225, 225));
    // Spans 84 to 172 mm, from the planned time up to and including the status column; the actual
    // heading takes over there and runs to 277.
    headerLabel(*qrbHeader, "lblYotei", 84, headTop, 88, QStringLiteral("予定")).setAlignment(Qt::AlignCenter);
    headerLabel(*qrbHeader, "lblJisseki", 172, headTop, 105, QStringLiteral("実績")).setAlignment(Qt::AlignCenter);
    for (const Column& c : kColumns) {
        auto& title = qrbHeader->add<report::Memo>(QStringLiteral("lblH") + QString::fromLatin1(c.name), QRectF(c.left, headTop + 4.5, c.width, 7.5),
                                                   QString::fromUtf8(c.caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), gothic(7));
        // A caption must not grow, or it would leave the heading block, whose height is fixed.
        title.setStretch(false);
        title.setAlignment(Qt::AlignCenter);
    }
    qrcDetail->setHeight(kRowHeight);
    // The row's rules follow its height: a vertical line at each column's left edge and at the
    // right edge, and the bottom line along its foot.
    int rule = 0;
    // With 16 columns this gives linColumn0 to linColumn15; the counter then stands at 16 and
    // names the line at the right edge. FitRowHeight resizes all 17 through FColumnRules.
    for (const Column& c : kColumns) {
        FColumnRules.push_back(&qrcDetail->add<report::Line>(QStringLiteral("linColumn%1").arg(rule++), QRectF(c.left, 0, 0, kRowHeight),
                                                             report::Line::Direction::Vertical));
        FColumnRules.back()->setFollowsBandHeight(true);
    }
    FColumnRules.push_back(&qrcDetail->add<report::Line>(QStringLiteral("linColumn%1").arg(rule), QRectF(kWidth, 0, 0, kRowHeight),
                                                         report::Line::Direction::Vertical));
    FColumnRules.back()->setFollowsBandHeight(true);
    FBottomRule = &qrcDetail->add<report::Line>(QStringLiteral("linBottom"), QRectF(0, kRowHeight - 0.2, kWidth, 0.2),
                                                report::Line::Direction::Horizontal);
    FBottomRule->setFollowsBandHeight(true);
    // The view is not known to the constructor, so reading it waits until the report is
    // initialised.
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

// Defined here because the header only forward declares the types held by the unique_ptr members,
// and destroying them needs the complete types.
TfrmTeikyoList2::~TfrmTeikyoList2() = default;

void TfrmTeikyoList2::Initialize()
{
    FView = zx::zx_cast<TZPGekkanViewT>(FZXTarget);
    qrlReportTitle->setText(QStringLiteral("サービス提供一覧"));
    // Emptied first, so that without a view the header shows no conditions.
    for (report::Label* label : {qrlTeikyoMonth, qrlTeikyoDate, qrlRiyosyaSitei, qrlHelperSitei, qrlStatusSitei})
        label->setText(QString());
    if (FView == nullptr)
        return;
    SetDataList(FView->GekkanList());
    const TZXOpenKey& key = *FView->ZXOpenKey();
    qrlTeikyoMonth->setText(key.ZXMonthDate()->WarekiMonthString());
    qrlTeikyoDate->setText(FView->CTeikyoDate()->IsNull() ? kNone : dateText(*FView->CTeikyoDate()));
    // The recipient and helper lists share this query; it stays null when there is no gFuncParam.
    db::Query* query = gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
    qrlRiyosyaSitei->setText(kNone);
    // The recipient list is loaded only to turn the chosen ID into a name, so it is left alone
    // when no recipient was chosen. The helper list below is handled the same way.
    if (!FView->CRiyosyaID()->IsNull()) {
        FRiyosyaM->SetQuery(query);
        FRiyosyaM->ZXOpenKey()->Assign(&key);
        FRiyosyaM->LoadFromDB();
        qrlRiyosyaSitei->setText(FRiyosyaM->GetNameByCode(FView->CRiyosyaID()->GetValueText()));
    }
    qrlHelperSitei->setText(kNone);
    if (!FView->CHelperCD()->Text().isEmpty()) {
        FHelperM->SetQuery(query);
        FHelperM->ZXOpenKey()->Assign(&key);
        // Helpers are looked up within the view's group, so the group has to be set before
        // loading.
        FHelperM->CUnyoGroupCD()->Assign(FView->CUnyoGroupCD());
        FHelperM->LoadFromDB();
        qrlHelperSitei->setText(FHelperM->GetNameByCode(FView->CHelperCD()->Text()));
    }
    // Unlike the two lists above, the codes are loaded in every case: the rows need them for their
    // charge kinds, not just the header for its status.
    FCodes->ZXOpenKey()->Assign(&key);
    FCodes->CUnyoGroupCD()->Assign(FView->CUnyoGroupCD());
    FCodes->LoadFromDB();
    const QString status = FView->CJissiJokyo()->Text();
    if (status.isEmpty()) {
        qrlStatusSitei->setText(kNone);
    } else if (status == QLatin1String("9")) {
        qrlStatusSitei->setText(QStringLiteral("実施＋予定外"));
    } else {
        const TZPKakusyuCode* code = FCodes->FindByCode(QStringLiteral("9999"), QStringLiteral("実施状況"), status);
        qrlStatusSitei->setText(code != nullptr ? code->Name()->Text() : QString());
    }
}

void TfrmTeikyoList2::RowFilter(TObject* AItem, bool& AUse)
{
    // An item of another type is left out as well.
    const auto* visit = zx::zx_cast<TZPGekkanTime>(AItem);
    // Monthly charge lines are no visits.
    AUse = visit != nullptr && visit->KaigoNaiyoKbn()->Text() != QLatin1String("999");
}

void TfrmTeikyoList2::ClearDetailBand()
{
    // Until SetDetailBand fills the row, a new page has nothing to restore. Where SetDetailBand
    // returns early, the row stays as blank as it is left here.
    FRowFilled = false;
    for (report::Label* label : {lblNo, qrlDay, qrlRiyosyaID, qrlRiyosyaName})
        label->setText(QStringLiteral(" "));
    // The memos get a truly empty text, not a space as the labels do: FitRowHeight skips empty
    // memos, while a space would be measured as a line.
    for (report::Memo* memo : {memKikanRyaku, qrlTeikyoTimeY, qrlServiceY, qrlTantoY, qrlTantoKbnY, qrlServiceStatus, qrlTeikyoTimeJ,
                               qrlServiceJ, qrlTantoJ, qrlJitudoTime, qrlTantoKbnJ, qrlTinginKeisan})
        memo->setText(QString());
}

void TfrmTeikyoList2::SetBlankBand(int, int, bool, bool& ACancel)
{
    // No filler rows after the last visit.
    ACancel = true;
}

void TfrmTeikyoList2::SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool, bool&, bool&)
{
    auto* visit = zx::zx_cast<TZPGekkanTime>(AItem);
    if (visit == nullptr || FView == nullptr || FView->CalcUnit() == nullptr)
        return;
    const TMasterInfo& master = FView->CalcUnit()->Master();
    // A visit read for the list carries no prices: it is priced for its row as it stands,
    // on the screen's calculation unit, in a copy that leaves the screen's visit as it is.
    // A visit priced already (on its dialog) prints the lines it carries.
    const TZPGekkanTime* priced = visit;
    // One calculated line on either side is enough for the visit to count as priced; only when
    // both lists are empty is the copy used.
    if (visit->KaigoHokenSanteiList()->GetFirst() == nullptr && visit->KaigoHokenSanteiListJ()->GetFirst() == nullptr) {
        // FPriced is reused from row to row, so the pointer to it holds good for the current row
        // only.
        FPriced->SetCalcUnit(FView->CalcUnit());
        FPriced->Assign(visit);
        priced = FPriced.get();
    }
    lblNo->setText(QString::number(AIndex + 1));
    const TZXRiyosyaID& recipient = *visit->ZXOpenKey()->ZXRiyosyaID();
    // The three values are stored before any blanking below, so that ZXReportStartPage can put
    // them back.
    FRowDay = dateText(*visit->ZXTimePattern()->BaseDate());
    FRowRiyosyaID = recipient.RiyosyaID_D();
    FRowRiyosyaName = recipient.RiyosyaName();
    FRowFilled = true;
    qrlDay->setText(FRowDay);
    qrlRiyosyaID->setText(FRowRiyosyaID);
    qrlRiyosyaName->setText(FRowRiyosyaName);
    const auto* previous = zx::zx_cast<TZPGekkanTime>(APrevItem);
    // The first row of a page is never blanked. The comparison uses whole days, leaving out a time
    // of day. For visits on the 5th by recipients A, A and B the rows show "5th, A", then nothing,
    // then only B; the recipient is blanked only within the same day, so A on the 6th is printed
    // again.
    if (ARow > 0 && previous != nullptr
        && int(previous->ZXTimePattern()->BaseDate()->Date()) == int(visit->ZXTimePattern()->BaseDate()->Date())) {
        qrlDay->setText(QStringLiteral(" "));
        if (previous->ZXOpenKey()->ZXRiyosyaID()->GetValueText() == recipient.GetValueText()) {
            qrlRiyosyaID->setText(QStringLiteral(" "));
            qrlRiyosyaName->setText(QStringLiteral(" "));
        }
    }
    const QString status = visit->ServiceStatus()->Text();
    // The status decides which sides are filled: "2" (done) both, "4" (unplanned) the actual only,
    // "3" the plan with the cancel reason in place of the actual service, and other values such as
    // "1" the plan only.
    if (status != QLatin1String("4")) {
        qrlTeikyoTimeY->setText(homehelpadjust::fListTimeText(*visit->ZXTimeRange()));
        if (const TKikan* kikan = master.FindKikan(visit->GetKikanCD()))
            memKikanRyaku->setText(master.GetSigenName(kikan->SigenCD) + QStringLiteral(": ") + kikan->KikanName);
        // Only the service texts come from the priced visit; times, helpers and marks are read
        // from the screen's own visit.
        qrlServiceY->setText(serviceText(*priced->KaigoHokenSanteiList()));
        qrlTantoY->setText(homehelpadjust::fHelperNames(*visit, Side::Plan));
        qrlTantoKbnY->setText(homehelpadjust::fChargeKinds(*visit, Side::Plan, *FCodes));
    }
    if (status == QLatin1String("2") || status == QLatin1String("4")) {
        qrlTeikyoTimeJ->setText(homehelpadjust::fListTimeText(*visit->ZXTimeRangeJ()));
        qrlServiceJ->setText(serviceText(*priced->KaigoHokenSanteiListJ()));
        qrlTantoJ->setText(homehelpadjust::fHelperNames(*visit, Side::Actual));
        qrlJitudoTime->setText(homehelpadjust::fWorkingTimes(*visit));
        qrlTantoKbnJ->setText(homehelpadjust::fChargeKinds(*visit, Side::Actual, *FCodes));
        qrlTinginKeisan->setText(homehelpadjust::fWageMarks(*visit));
    } else if (status == QLatin1String("3")) {
        qrlServiceJ->setText(QStringLiteral("【ｷｬﾝｾﾙ理由】\r\n") + visit->CancelRiyu()->Text());
    }
    qrlServiceStatus->setText(visit->GetStatusMark());
    // Must come after the last text is set, as it measures what the memos hold.
    FitRowHeight();
}

void TfrmTeikyoList2::FitRowHeight()
{
    // An unplanned visit's plan side is empty and counts not.
    static const report::TextMetrics metrics;
    // Starts from the least height and only grows: if the tallest memo needs more, its height
    // becomes the row's, otherwise the row keeps kRowHeight.
    qreal height = kRowHeight;
    for (report::Memo* memo : {memKikanRyaku, qrlTeikyoTimeY, qrlServiceY, qrlTantoY, qrlTantoKbnY, qrlServiceStatus, qrlTeikyoTimeJ,
                               qrlServiceJ, qrlTantoJ, qrlJitudoTime, qrlTantoKbnJ, qrlTinginKeisan}) {
        QRectF rect = memo->rect();
        if (memo->text().isEmpty()) {
            // Brings an empty memo back to its small size, so it does not keep the height of an
            // earlier, taller row.
            rect.setHeight(kCellHeight);
        } else {
            // The height is the number of wrapped lines times the font's line height: with lines
            // of 3 mm, a text wrapped into four lines takes 12 mm.
            rect.setHeight(metrics.wrap(memo->font(), memo->text(), rect.width()).size() * metrics.lineHeight(memo->font()));
            height = std::max(height, rect.height());
        }
        memo->setRect(rect);
    }
    // The extra 3 pixels leave room below the text. The vertical rules get the same height, and
    // the bottom line sits 2 pixels below the measured height, just inside the band.
    qrcDetail->setHeight(height + ZXPixelsToMm(3));
    for (report::Line* rule : FColumnRules) {
        QRectF rect = rule->rect();
        rect.setHeight(height + ZXPixelsToMm(3));
        rule->setRect(rect);
    }
    QRectF bottom = FBottomRule->rect();
    bottom.moveTop(height + ZXPixelsToMm(2));
    FBottomRule->setRect(bottom);
}

void TfrmTeikyoList2::ZXReportStartPage(int APageNumber)
{
    TfrmZXRepAutoList::ZXReportStartPage(APageNumber);
    // A page that begins while a row is filled begins with that row.
    if (!FRowFilled)
        return;
    // The labels may have been blanked as repeats of the row before, which now stands on the
    // previous page, so the stored values are written back.
    qrlDay->setText(FRowDay);
    qrlRiyosyaID->setText(FRowRiyosyaID);
    qrlRiyosyaName->setText(FRowRiyosyaName);
}
