#include "modules/billing/chargeinvoice/ZandakaListReport.h"

#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXClass.h"

#include "platform/report/Band.h"
#include "platform/report/Printables.h"

namespace {

constexpr qreal kWidth = 190;
const qreal kRow = ZXPixelsToMm(21);
constexpr qreal kNo = 0, kNoW = 10;
constexpr qreal kId = 10, kIdW = 30;
constexpr qreal kName = 40, kNameW = 46;
constexpr qreal kAmount = 86, kAmountW = 26;

const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

QFont gothic()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(9);
    return font;
}

report::Label& label(report::Band& band, const QString& name, qreal left, qreal top, qreal width, qreal height,
                     const QString& text = {}, Qt::Alignment alignment = kLeft)
{
    auto& made = band.add<report::Label>(name, QRectF(left, top, width, height), text, gothic());
    made.setAlignment(alignment);
    return made;
}

report::Label& cell(report::Band& band, const QString& name, qreal left, qreal width, Qt::Alignment alignment)
{
    return label(band, name, left, 0.4, width, kRow - 0.8, QString(), alignment);
}

void frame(report::Band& band, const QString& name, qreal top, const QColor& fill = QColor())
{
    auto& made = band.add<report::Shape>(name, QRectF(0, top, kWidth, kRow));
    report::Pen pen;
    pen.width = 0.2;
    made.setPen(pen);
    made.setFill(fill);
    made.setCornerRadius(0);
}

QString yen(qint64 amount)
{
    return zx::intToMoneyText(amount) + QStringLiteral("円");
}

qint64 amountOf(const TZXNumber& value)
{
    return value.IsNull() ? 0 : value.Number();
}

} // namespace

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
{
    setObjectName(QStringLiteral("frmSeikyuZandakaList"));
    ZXReport().pageSetup().orientation = QPageLayout::Portrait;
    qrbHeader->setHeight(ZXPixelsToMm(97));
    qrlReportTitle->setRect(QRectF(0, 0, kWidth, 7));
    qrlOutputDateTime->setRect(QRectF(kWidth - 80, 0, 80, 4.5));
    qrlPage->setRect(QRectF(kWidth - 80, 4.5, 80, 4.5));
    qrlSystemName->setRect(QRectF(kWidth - 90, 1, 90, 4));
    qrcDetail->setHeight(kRow);
    label(*qrbHeader, QStringLiteral("lblGroupCaption"), 0, 10, 28, 4.5, QStringLiteral("請求グループ名:"));
    label(*qrbHeader, QStringLiteral("lblTukiCaption"), 0, 14.5, 28, 4.5, QStringLiteral("締め対象年月:"));
    const qreal headTop = ZXPixelsToMm(97) - kRow;
    frame(*qrbHeader, QStringLiteral("shpHeading"), headTop, QColor(210, 210, 210));
    const struct {
        const char* caption;
        qreal left;
        qreal width;
    } headings[] = {{"No", kNo, kNoW},
                    {"利用者ID", kId, kIdW},
                    {"利用者名", kName, kNameW},
                    {"前月請求残高", kAmount, kAmountW},
                    {"今月入金額", kAmount + kAmountW, kAmountW},
                    {"今月請求額", kAmount + 2 * kAmountW, kAmountW},
                    {"請求残高", kAmount + 3 * kAmountW, kAmountW}};
    int index = 0;
    for (const auto& heading : headings)
        label(*qrbHeader, QStringLiteral("lblH%1").arg(index++), heading.left, headTop + 0.4, heading.width, kRow - 0.8,
              QString::fromUtf8(heading.caption), kCentre);
    label(*qrcTotal, QStringLiteral("lblTotal"), kName, 0.4, kNameW, kRow - 0.8, QStringLiteral("合計"), kCentre);
    frame(*qrcTotal, QStringLiteral("shpTotal"), 0);
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

void TfrmSeikyuZandakaList::Initialize()
{
    FRowNo = 0;
    FTotalPrinted = false;
    for (qint64& sum : FSums)
        sum = 0;
    qrlReportTitle->setText(QStringLiteral("請求残高一覧"));
    const auto* disp = zx::zx_cast<TZUDispSeikyuRyosyu>(FZXTarget);
    if (disp == nullptr)
        return;
    SetDataList(disp->SeikyuGZandakaView->SeikyuGZandakaList);
    TZUSeikyuKanriGroup group;
    group.SeikyuGroupNO->Assign(disp->CSeikyuGroupNO);
    lblGroupName->setText(group.LoadFromDB() ? group.SeikyuGroupName->Text() : QString());
    lblTaisyoTuki->setText(disp->CSeikyuTaisyoTuki->WarekiMonthString());
}

void TfrmSeikyuZandakaList::ClearDetailBand()
{
    for (report::Label* field : {lblNo, lblRiyosyaID, lblRiyosyaName, lblKingaku[0], lblKingaku[1], lblKingaku[2], lblKingaku[3]})
        field->setText(QString());
}

void TfrmSeikyuZandakaList::SetDetailBand(int, int, TObject* AItem, TObject*, bool, bool&, bool&)
{
    const auto* balance = zx::zx_cast<TZUSeikyuGZandaka>(AItem);
    if (balance == nullptr)
        return;
    lblNo->setText(QString::number(++FRowNo));
    lblRiyosyaID->setText(balance->Riyosya->RiyosyaID_D());
    lblRiyosyaName->setText(balance->Riyosya->RiyosyaName());
    const TZXNumber* amounts[4] = {balance->ZengetuZandaka, balance->NyukinGokeigaku, balance->KongetuSeikyugaku, balance->SeikyuZandaka};
    for (int column = 0; column < 4; ++column) {
        FSums[column] += amountOf(*amounts[column]);
        lblKingaku[column]->setText(yen(amountOf(*amounts[column])));
    }
}

void TfrmSeikyuZandakaList::SetInsertBand(int, int, int, bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    // One total row after the last recipient.
    if (!AIsEnd || FTotalPrinted)
        return;
    for (int column = 0; column < 4; ++column)
        lblTotal[column]->setText(yen(FSums[column]));
    FTotalPrinted = true;
    ABand = qrcTotal;
    AInsert = true;
}
