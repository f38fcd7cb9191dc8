/*
 * Builds the balance list in two stages. The constructor lays out the heading, the detail row and
 * the total band on one shared set of column positions; Initialize, hooked to the report's start,
 * binds the desk's balance list and clears the counters. SetDetailBand then fills a row per
 * balance and adds its amounts to FSums, which SetInsertBand prints in the total band at the end.
 * The sums are gathered while rows are filled, so the total is right only if each row is filled
 * once per run.
 */
#include "modules/billing/chargeinvoice/ZandakaListReport.h"

#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "modules/billing/printing/ListReportParts.h"
#include "modules/billing/printing/ReportParts.h"

#include "framework/core/ZXClass.h"

using billingreport::gothic;
using billingreport::label;
using billingreport::yen;

namespace {

using billingreport::desklist::cell;
using billingreport::desklist::kRow;
using billingreport::desklist::kWidth;

// Each column starts where the one before ends: 0 + 10 = 10, 10 + 30 = 40, 40 + 46 = 86. Four
// amount columns of 26 follow and end at 190, so a changed width means moving every start after
// it.
constexpr qreal kNo = 0, kNoW = 10;
constexpr qreal kId = 10, kIdW = 30;
constexpr qreal kName = 40, kNameW = 46;
constexpr qreal kAmount = 86, kAmountW = 26;

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Lets a null amount print and add up as 0.
qint64 amountOf(const TZXNumber& value)
{
    return value.IsNull() ? 0 : value.Number();
}

} // namespace

// Members are initialised in the order the class declares them, so qrcTotal must stay declared
// before lblTotal and FTotal, which are built on that band.
TfrmSeikyuZandakaList::TfrmSeikyuZandakaList(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , lblGroupName(&label(*qrbHeader, QStringLiteral("lblGroupName"), 28, 10, 100, 4.5))
    , lblTaisyoTuki(&label(*qrbHeader, QStringLiteral("lblTaisyoTuki"), 28, 14.5, 100, 4.5))
    , lblNo(&cell(*qrcDetail, QStringLiteral("lblNo"), kNo, kNoW, kCentre))
    , lblRiyosyaID(&cell(*qrcDetail, QStringLiteral("lblRiyosyaID"), kId, kIdW, kLeft))
    , lblRiyosyaName(&cell(*qrcDetail, QStringLiteral("lblRiyosyaName"), kName, kNameW, kLeft))
    , lblKingaku{&cell(*qrcDetail, QStringLiteral("lblZengetu"), kAmount, kAmountW, kRight),
                 &cell(*qrcDetail, QStringLiteral("lblNyukin"), kAmount + kAmountW, kAmountW, kRight),
                 &cell(*qrcDetail, QStringLiteral("lblSeikyu"), kAmount + 2 * kAmountW, kAmountW, kRight),
                 &cell(*qrcDetail, QStringLiteral("lblZandaka"), kAmount + 3 * kAmountW, kAmountW, kRight)}
    , qrcTotal(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcTotal"), kRow))
    , lblTotal{&cell(*qrcTotal, QStringLiteral("lblTotalZengetu"), kAmount, kAmountW, kRight),
               &cell(*qrcTotal, QStringLiteral("lblTotalNyukin"), kAmount + kAmountW, kAmountW, kRight),
               &cell(*qrcTotal, QStringLiteral("lblTotalSeikyu"), kAmount + 2 * kAmountW, kAmountW, kRight),
               &cell(*qrcTotal, QStringLiteral("lblTotalZandaka"), kAmount + 3 * kAmountW, kAmountW, kRight)}
    , FTotal(*qrcTotal)
{
    setObjectName(QStringLiteral("frmSeikyuZandakaList"));
    billingreport::desklist::layOutPage(*this);
    label(*qrbHeader, QStringLiteral("lblGroupCaption"), 0, 10, 28, 4.5, QStringLiteral("請求グループ名:"));
    label(*qrbHeader, QStringLiteral("lblTukiCaption"), 0, 14.5, 28, 4.5, QStringLiteral("締め対象年月:"));
    // The headings use the same constants as the cells, which keeps captions and amounts aligned.
    const billingreport::Heading columns[] = {{"lblH0", "No", kNo, kNoW},
                                              {"lblH1", "利用者ID", kId, kIdW},
                                              {"lblH2", "利用者名", kName, kNameW},
                                              {"lblH3", "前月請求残高", kAmount, kAmountW},
                                              {"lblH4", "今月入金額", kAmount + kAmountW, kAmountW},
                                              {"lblH5", "今月請求額", kAmount + 2 * kAmountW, kAmountW},
                                              {"lblH6", "請求残高", kAmount + 3 * kAmountW, kAmountW}};
    billingreport::desklist::headings(*qrbHeader, columns);
    // The caption stands in the name column; 0.4 from the top and a height of kRow - 0.8 leave 0.4
    // free above and below.
    label(*qrcTotal, QStringLiteral("lblTotal"), kName, 0.4, kNameW, kRow - 0.8, QStringLiteral("合計"), gothic(), kCentre);
    billingreport::box(*qrcTotal, QStringLiteral("shpTotal"), 0, 0, kWidth, kRow);
    // The work waits for this hook because FZXTarget is read there, not while the report is being
    // constructed.
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

void TfrmSeikyuZandakaList::Initialize()
{
    // Number and sums start afresh on every run; otherwise a second run of the same report object
    // would go on numbering and add to the old totals.
    FRowNo = 0;
    FTotal.Reset();
    for (qint64& sum : FSums)
        sum = 0;
    qrlReportTitle->setText(QStringLiteral("請求残高一覧"));
    // With a target of another type only the title is set: no list is bound and the group and
    // month labels are left as they are.
    const auto* disp = zx::zx_cast<TZUDispSeikyuRyosyu>(FZXTarget);
    if (disp == nullptr)
        return;
    SetDataList(disp->SeikyuGZandakaView->SeikyuGZandakaList);
    // A local group object is loaded just for its name; if the load fails the name is left blank
    // and the list still prints.
    TZUSeikyuKanriGroup group;
    group.SeikyuGroupNO->Assign(disp->CSeikyuGroupNO);
    lblGroupName->setText(group.LoadFromDB() ? group.SeikyuGroupName->Text() : QString());
    lblTaisyoTuki->setText(disp->CSeikyuTaisyoTuki->WarekiMonthString());
}

// Only the texts are emptied. The row number and the sums belong to the whole run and must not be
// cleared here.
void TfrmSeikyuZandakaList::ClearDetailBand()
{
    for (report::Label* field : {lblNo, lblRiyosyaID, lblRiyosyaName, lblKingaku[0], lblKingaku[1], lblKingaku[2], lblKingaku[3]})
        field->setText(QString());
}

void TfrmSeikyuZandakaList::SetDetailBand(int, int, TObject* AItem, TObject*, bool, bool&, bool&)
{
    // An item of another type takes no row number and adds nothing to the sums.
    const auto* balance = zx::zx_cast<TZUSeikyuGZandaka>(AItem);
    if (balance == nullptr)
        return;
    lblNo->setText(QString::number(++FRowNo));
    lblRiyosyaID->setText(balance->Riyosya->RiyosyaID_D());
    lblRiyosyaName->setText(balance->Riyosya->RiyosyaName());
    // The order must match the headings, lblKingaku, FSums and lblTotal, which all share this
    // column index.
    const TZXNumber* amounts[4] = {balance->ZengetuZandaka, balance->NyukinGokeigaku, balance->KongetuSeikyugaku, balance->SeikyuZandaka};
    for (int column = 0; column < 4; ++column) {
        // Sum and printed text go through the same amountOf, so the total agrees with the rows:
        // 12,000, null and 3,500 print as 12,000, 0 and 3,500 and add up to 15,500.
        FSums[column] += amountOf(*amounts[column]);
        lblKingaku[column]->setText(yen(amountOf(*amounts[column])));
    }
}

void TfrmSeikyuZandakaList::SetInsertBand(int, int, int, bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    // One total row after the last recipient.
    if (!FTotal.Insert(AIsEnd, ABand, AInsert))
        return;
    // The texts are set only when the total band is really inserted, since before the end FSums
    // holds just the rows filled so far.
    for (int column = 0; column < 4; ++column)
        lblTotal[column]->setText(yen(FSums[column]));
}
