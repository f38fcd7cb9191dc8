/*
 * Lays out and fills a list with one row per print target and a closing total row. The constructor
 * places the labels and hooks Initialize to the start of the report, where the batch object is
 * taken from FZXTarget, its target list becomes the row source and the counters go back to zero.
 * SetDetailBand then fills one row per call and adds to the three sums as it goes, and
 * SetInsertBand writes those sums into the total row. The totals therefore hold only what the rows
 * filled so far have added.
 */
#include "modules/billing/printing/TaisyoListReport.h"

#include "modules/billing/printing/ListReportParts.h"
#include "modules/billing/printing/ReportParts.h"
#include "modules/billing/printing/ZUBatchPrint.h"
#include "modules/billing/engine/ZUSeikyusyo.h"

#include "framework/core/ZXClass.h"

using billingreport::gothic;
using billingreport::label;
using billingreport::yen;

namespace {

using billingreport::desklist::kRow;
using billingreport::desklist::kWidth;

// Left edge and width of each column of a row.
constexpr qreal kNo = 0, kNoW = 10;
// Each column starts where the one before it ends: 10 + 27 = 37, then 37 + 36 = 73. The three
// marks fill 73 to 100 (3 × 9) and the three amounts run from 120 to 189.9 (3 × 23.3). The edges
// are written out by hand, so a changed width means moving every column to its right.
constexpr qreal kId = 10, kIdW = 27;
constexpr qreal kName = 37, kNameW = 36;
constexpr qreal kMark = 73, kMarkW = 9;
constexpr qreal kNumber = 100, kNumberW = 20;
constexpr qreal kAmount = 120, kAmountW = 23.3;

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

report::Label& cell(report::Band& band, const char* name, qreal left, qreal width, Qt::Alignment alignment)
{
    return billingreport::desklist::cell(band, QLatin1String(name), left, width, alignment);
}

} // namespace

// Members are built in the order the header declares them, whatever the order here, so qrcTotal
// has to stay declared ahead of the three total labels and FTotal, which are constructed on it.
TfrmZXRepALTaisyoList::TfrmZXRepALTaisyoList(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , lblGroupName(&label(*qrbHeader, QStringLiteral("lblGroupName"), 28, 10, 80, 4.5))
    , lblTaisyoTuki(&label(*qrbHeader, QStringLiteral("lblTaisyoTuki"), 28, 14.5, 80, 4.5))
    , lblHakkoDate(&label(*qrbHeader, QStringLiteral("lblHakkoDate"), 128, 10, 60, 4.5))
    , lblNarabiJyun(&label(*qrbHeader, QStringLiteral("lblNarabiJyun"), 128, 14.5, 60, 4.5, QStringLiteral("フリガナ順")))
    , shpShade(&billingreport::box(*qrcDetail, QStringLiteral("shpShade"), 0, 0, kWidth, kRow, QColor(230, 230, 230), 0))
    , lblNo(&cell(*qrcDetail, "lblNo", kNo, kNoW, kCentre))
    , lblRiyosyaID(&cell(*qrcDetail, "lblRiyosyaID", kId, kIdW, Qt::AlignLeft | Qt::AlignVCenter))
    , lblRiyosyaName(&cell(*qrcDetail, "lblRiyosyaName", kName, kNameW, Qt::AlignLeft | Qt::AlignVCenter))
    , lblMarkS(&cell(*qrcDetail, "lblMarkS", kMark, kMarkW, kCentre))
    , lblMarkSR(&cell(*qrcDetail, "lblMarkSR", kMark + kMarkW, kMarkW, kCentre))
    , lblMarkR(&cell(*qrcDetail, "lblMarkR", kMark + 2 * kMarkW, kMarkW, kCentre))
    , lblSeikyusyoNO(&cell(*qrcDetail, "lblSeikyusyoNO", kNumber, kNumberW, kRight))
    , lblSeikyugaku(&cell(*qrcDetail, "lblSeikyugaku", kAmount, kAmountW, kRight))
    , lblRyosyugaku(&cell(*qrcDetail, "lblRyosyugaku", kAmount + kAmountW, kAmountW, kRight))
    , lblMisyugaku(&cell(*qrcDetail, "lblMisyugaku", kAmount + 2 * kAmountW, kAmountW, kRight))
    , qrcTotal(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcTotal"), kRow))
    , lblTotalSeikyugaku(&cell(*qrcTotal, "lblTotalSeikyugaku", kAmount, kAmountW, kRight))
    , lblTotalRyosyugaku(&cell(*qrcTotal, "lblTotalRyosyugaku", kAmount + kAmountW, kAmountW, kRight))
    , lblTotalMisyugaku(&cell(*qrcTotal, "lblTotalMisyugaku", kAmount + 2 * kAmountW, kAmountW, kRight))
    , FTotal(*qrcTotal)
{
    setObjectName(QStringLiteral("frmZXRepALTaisyoList"));
    billingreport::desklist::layOutPage(*this);
    label(*qrbHeader, QStringLiteral("lblGroupCaption"), 0, 10, 28, 4.5, QStringLiteral("請求グループ名:"));
    label(*qrbHeader, QStringLiteral("lblTukiCaption"), 0, 14.5, 28, 4.5, QStringLiteral("締め対象年月:"));
    label(*qrbHeader, QStringLiteral("lblDateCaption"), 110, 10, 18, 4.5, QStringLiteral("発行日:"));
    label(*qrbHeader, QStringLiteral("lblOrderCaption"), 110, 14.5, 18, 4.5, QStringLiteral("並び順:"));
    const billingreport::Heading columns[] = {{"lblHNo", "No", kNo, kNoW},
                                              {"lblHID", "利用者ID", kId, kIdW},
                                              {"lblHName", "利用者名", kName, kNameW},
                                              {"lblHS", "請", kMark, kMarkW},
                                              {"lblHSR", "請/領", kMark + kMarkW, kMarkW},
                                              {"lblHR", "領", kMark + 2 * kMarkW, kMarkW},
                                              {"lblHNumber", "請求書NO", kNumber, kNumberW},
                                              {"lblHSeikyu", "請求書金額", kAmount, kAmountW},
                                              {"lblHRyosyu", "領収金額", kAmount + kAmountW, kAmountW},
                                              {"lblHMisyu", "現在未収残", kAmount + 2 * kAmountW, kAmountW}};
    billingreport::desklist::headings(*qrbHeader, columns);
    label(*qrcTotal, QStringLiteral("lblTotal"), kMark, 0.4, 3 * kMarkW, kRow - 0.8, QStringLiteral("合計"), gothic(9), kCentre);
    billingreport::box(*qrcTotal, QStringLiteral("shpTotal"), 0, 0, kWidth, kRow);
    // The constructor is given no batch object, so everything that depends on FZXTarget waits for
    // this hook.
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

void TfrmZXRepALTaisyoList::Initialize()
{
    // Numbering and sums restart here, so a second run of the same form does not count on from the
    // first.
    FRowNo = 0;
    FTotal.Reset();
    FSeikyuSum = FRyosyuSum = FMisyuSum = 0;
    lblGroupName->setText(QString());
    lblTaisyoTuki->setText(QString());
    lblHakkoDate->setText(QString());
    // With no target, or one of another class, the header texts stay blank and no row source is
    // set.
    FBatch = zx::zx_cast<TZUBatchPrint>(FZXTarget);
    if (FBatch == nullptr)
        return;
    // The rows come straight from the batch object's own list, so that list must stay filled and
    // unchanged while the report runs; TaisyosyaListPreview clears it only after RepPreview has
    // returned.
    SetDataList(FBatch->PrintTaisyosyaList);
    lblGroupName->setText(FBatch->SeikyuGroupName());
    lblTaisyoTuki->setText(FBatch->CSeikyuTaisyoTuki->WarekiMonthString());
    if (!FBatch->CHakkoDate->IsNull())
        lblHakkoDate->setText(FBatch->CHakkoDate->WarekiShortString());
    const QString& order = FBatch->CSort_SyuturyokuJyun->Text();
    if (order == QLatin1String("1"))
        lblNarabiJyun->setText(QStringLiteral("フリガナ"));
    else if (order == QLatin1String("2"))
        lblNarabiJyun->setText(QStringLiteral("利用者ID"));
    else if (order == QLatin1String("3"))
        lblNarabiJyun->setText(QStringLiteral("請求書NO"));
    qrlReportTitle->setText(FBatch->CIsHikae->Value() ? QStringLiteral("請求書／領収書〔控〕発行対象者一覧")
                                                      : QStringLiteral("請求書／領収書発行対象者一覧"));
}

// SetDetailBand writes one of the three marks and leaves some amounts untouched, so all cells are
// emptied here; otherwise text from an earlier row could stay in them.
void TfrmZXRepALTaisyoList::ClearDetailBand()
{
    for (report::Label* cell : {lblNo, lblRiyosyaID, lblRiyosyaName, lblMarkS, lblMarkSR, lblMarkR, lblSeikyusyoNO,
                                lblSeikyugaku, lblRyosyugaku, lblMisyugaku})
        cell->setText(QString());
}

void TfrmZXRepALTaisyoList::SetDetailBand(int, int, TObject* AItem, TObject*, bool, bool&, bool&)
{
    const auto* target = zx::zx_cast<TZUPrintTaisyosya>(AItem);
    // An item that is not a print target takes no row number and adds nothing to the sums.
    if (target == nullptr)
        return;
    ++FRowNo;
    // The counter has already been raised, so row 1 is plain and rows 2, 4, 6 are shaded.
    shpShade->setEnabled(FRowNo % 2 == 0);
    lblNo->setText(QString::number(FRowNo));
    (target->PrintKbn == TZUPrintTaisyosya::pkSeikyusyo      ? lblMarkS
     : target->PrintKbn == TZUPrintTaisyosya::pkSeikyuRyosyu ? lblMarkSR
                                                             : lblMarkR)
        ->setText(QStringLiteral("○"));
    // The stored ID may carry "*" as padding; "***123" is shown as "123".
    lblRiyosyaID->setText(QString(target->GetRiyosyaIDText()).remove(QLatin1Char('*')));
    lblRiyosyaName->setText(target->GetRiyosyaName());
    if (const TZUSeikyusyo* invoice = target->Seikyusyo()) {
        const qint64 amount = invoice->Seikyugaku->Number();
        lblSeikyusyoNO->setText(invoice->DispSeikyusyoNO->Text());
        lblSeikyugaku->setText(yen(amount));
        FSeikyuSum += amount;
        // A plain invoice skips this block: its received and outstanding cells stay blank and it
        // adds to the billed sum alone.
        if (target->PrintKbn == TZUPrintTaisyosya::pkSeikyuRyosyu) {
            // An invoice that is its own receipt leaves nothing outstanding.
            lblRyosyugaku->setText(yen(amount));
            lblMisyugaku->setText(yen(0));
            FRyosyuSum += amount;
        }
    } else if (const TZUNyukinKanri* payment = target->Nyukin()) {
        const qint64 billed = payment->DispSeikyugaku->Number();
        const qint64 received = payment->DispRyosyuKingaku->Number();
        // Outstanding is worked out from Nyukingaku, while the received column shows
        // DispRyosyuKingaku, so the three columns need not add up when those two differ. Billed
        // 10000 with a Nyukingaku of 4000 gives 6000; a Nyukingaku above the billed amount gives a
        // negative figure, which lowers the total.
        const qint64 outstanding = billed - payment->Nyukingaku->Number();
        lblSeikyusyoNO->setText(payment->DispSeikyusyoNO->Text());
        lblSeikyugaku->setText(yen(billed));
        lblRyosyugaku->setText(yen(received));
        lblMisyugaku->setText(yen(outstanding));
        FSeikyuSum += billed;
        FRyosyuSum += received;
        FMisyuSum += outstanding;
    }
}

void TfrmZXRepALTaisyoList::SetInsertBand(int, int, int, bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    // The sums are written only on the call for which FTotal reports that the total row is being
    // inserted; Initialize resets FTotal for the next run.
    if (!FTotal.Insert(AIsEnd, ABand, AInsert))
        return;
    lblTotalSeikyugaku->setText(yen(FSeikyuSum));
    lblTotalRyosyugaku->setText(yen(FRyosyuSum));
    lblTotalMisyugaku->setText(yen(FMisyuSum));
}
