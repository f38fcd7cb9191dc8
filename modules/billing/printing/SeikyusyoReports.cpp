/*
 * Prints an invoice, a receipt or an invoice with receipt on a single sheet. SeikyusyoFormClass
 * picks one of four forms, which differ only in whether they have a stub and a balance line; the
 * shared base class builds the layout in its constructor. When the report initialises, Initialize
 * fills the labels from the target invoice and the batch-print object that stands first in
 * ParamList. ZXReportNeedData then answers true once, so the filled sheet prints a single time per
 * run.
 */
#include "modules/billing/printing/SeikyusyoReports.h"

#include "modules/billing/printing/ReportParts.h"
#include "modules/billing/printing/ServiceNames.h"
#include "modules/billing/printing/ZUBatchPrint.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUZandaka.h"

#include "framework/core/ZXClass.h"

using billingreport::gothic;
using billingreport::label;

using billingreport::yen;

namespace {

constexpr qreal kSheetWidth = 190;   // the document itself, upright
// The document ends at 190 and the stub starts at 200, leaving a gap of 10 mm; with its width of
// 77 the stub reaches 277.
constexpr qreal kStubLeft = 200;     // the stub, right of the document on a landscape sheet
constexpr qreal kStubWidth = 77;
const Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;

// The title follows the document's own kind, where "2" is the invoice with receipt and "3" the
// receipt; anything else is an invoice. Initialize uses it for the heading, the report's title and
// the stub.
QString documentTitle(const TZUSeikyusyo& invoice)
{
    const QString& kind = invoice.SeikyusyoHakkoCyohyo->Text();
    QString title = kind == QLatin1String("2")   ? QStringLiteral("請求書兼領収書")
                    : kind == QLatin1String("3") ? QStringLiteral("領収書")
                                                 : QStringLiteral("請求書");
    if (invoice.PrintHikaeUmu->Value())
        title += QStringLiteral("〔控〕");
    return title;
}

// Each payment method has its own date field and wording: "1" payment, "2" direct debit, "3" bank
// transfer. When the date for the method is null, or the method is another one, the line is empty;
// a date held for a different method is not used in its place.
QString dueDateLine(const TZUSeikyusyo& invoice)
{
    const QString& method = invoice.SiharaiHoho->Text();
    if (method == QLatin1String("1") && !invoice.SiharaiDate->IsNull())
        return QStringLiteral("お支払期日: ") + invoice.SiharaiDate->WarekiString();
    if (method == QLatin1String("2") && !invoice.HikiotosiDate->IsNull())
        return QStringLiteral("お引落日: ") + invoice.HikiotosiDate->WarekiString();
    if (method == QLatin1String("3") && !invoice.FurikomiDate->IsNull())
        return QStringLiteral("お振込期日: ") + invoice.FurikomiDate->WarekiString();
    return QString();
}

} // namespace

// Maps the layout codes "1" to "4" to the form classes. Any other code gives nullptr, which the
// caller has to check before creating a form.
const QMetaObject* SeikyusyoFormClass(const QString& ALayout)
{
    if (ALayout == QLatin1String("1"))
        return &TfrmZXRepALSeikyusyoTate::staticMetaObject;
    if (ALayout == QLatin1String("2"))
        return &TfrmZXRepALSeikyusyoYoko::staticMetaObject;
    if (ALayout == QLatin1String("3"))
        return &TfrmZXRepALSeikyusyoTateOLD::staticMetaObject;
    if (ALayout == QLatin1String("4"))
        return &TfrmZXRepALSeikyusyoYokoOLD::staticMetaObject;
    return nullptr;
}

// Members are initialised in the order the class declares them, so qrcSheet must be declared ahead
// of the labels, which are added to it. With a stub the sheet is 185 mm high for the landscape
// page, otherwise 272 mm for the upright one. lblStub stays null without a stub, and Initialize
// tests it for that.
TfrmZXRepALSeikyusyo::TfrmZXRepALSeikyusyo(bool AWithStub, bool AWithBalance, QObject* AParent)
    : TfrmZXRepList(AParent)
    , qrcSheet(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcSheet"), AWithStub ? 185 : 272))
    , lblTitle(&label(*qrcSheet, QStringLiteral("lblTitle"), 0, 2, kSheetWidth, 12, QString(), gothic(18, true), Qt::AlignCenter))
    , lblSeikyusakiName(&label(*qrcSheet, QStringLiteral("lblSeikyusakiName"), 0, 30, 110, 8, QString(), gothic(12)))
    , lblSeikyusakiYubin(&label(*qrcSheet, QStringLiteral("lblSeikyusakiYubin"), 0, 20, 110, 5, QString(), gothic(9)))
    , lblSeikyusakiAddress(&label(*qrcSheet, QStringLiteral("lblSeikyusakiAddress"), 0, 25, 110, 5, QString(), gothic(9)))
    , lblGroupName(&label(*qrcSheet, QStringLiteral("lblGroupName"), 120, 20, 70, 5, QString(), gothic(9)))
    , lblSeikyusyoNO(&label(*qrcSheet, QStringLiteral("lblSeikyusyoNO"), 120, 26, 70, 5, QString(), gothic(9)))
    , lblTaisyoTuki(&label(*qrcSheet, QStringLiteral("lblTaisyoTuki"), 120, 31, 70, 5, QString(), gothic(9)))
    , lblHakkoDate(&label(*qrcSheet, QStringLiteral("lblHakkoDate"), 120, 36, 70, 5, QString(), gothic(9)))
    , lblKingakuCaption(&label(*qrcSheet, QStringLiteral("lblKingakuCaption"), 2, 48, 40, 10, QString(), gothic(11), Qt::AlignCenter))
    , lblKingaku(&label(*qrcSheet, QStringLiteral("lblKingaku"), 44, 48, 66, 10, QString(), gothic(14, true), Qt::AlignRight | Qt::AlignVCenter))
    , lblKijitu(&label(*qrcSheet, QStringLiteral("lblKijitu"), 120, 48, 70, 10, QString(), gothic(9)))
    , lblMeisaiTuki(&billingreport::memo(*qrcSheet, QStringLiteral("lblMeisaiTuki"), 3, 72, 40, 64, gothic(9)))
    , lblMeisaiService(&billingreport::memo(*qrcSheet, QStringLiteral("lblMeisaiService"), 45, 72, 100, 64, gothic(9)))
    , lblMeisaiKingaku(&billingreport::memo(*qrcSheet, QStringLiteral("lblMeisaiKingaku"), 147, 72, 40, 64, gothic(9)))
    , lblZandaka(&label(*qrcSheet, QStringLiteral("lblZandaka"), 2, 140, 186, 12, QString(), gothic(9), kTopLeft))
    , lblRenrakuJiko(&billingreport::memo(*qrcSheet, QStringLiteral("lblRenrakuJiko"), 2, 158, 186, 20, gothic(9)))
    , lblStub(AWithStub ? &billingreport::memo(*qrcSheet, QStringLiteral("lblStub"), kStubLeft + 2, 20, kStubWidth - 4, 60, gothic(9))
                        : nullptr)
    , FWithBalance(AWithBalance)
{
    setObjectName(QStringLiteral("frmZXRepALSeikyusyo"));
    // With the stub the content is 277 mm wide instead of 190, so it needs the landscape page.
    ZXReport().pageSetup().orientation = AWithStub ? QPageLayout::Landscape : QPageLayout::Portrait;
    // A document carries no print date, page number or footer.
    qrbHeader->setHeight(0);
    qrbHeader->setEnabled(false);
    qrbFooter->setEnabled(false);
    billingreport::box(*qrcSheet, QStringLiteral("shpKingaku"), 0, 47, 112, 12, QColor(), 0.4);
    // The detail frame runs from 64 to 138. Its shaded heading row takes the first 7 mm, and the
    // three memos start at 72 and end at 136, inside the frame.
    billingreport::box(*qrcSheet, QStringLiteral("shpMeisai"), 0, 64, kSheetWidth, 74);
    billingreport::box(*qrcSheet, QStringLiteral("shpMeisaiHead"), 0, 64, kSheetWidth, 7, QColor(225, 225, 225));
    // The headings share the left edges and widths of the memos below them (3, 45 and 147), so a
    // column has to be moved in both places.
    label(*qrcSheet, QStringLiteral("lblHeadTuki"), 3, 65, 40, 5, QStringLiteral("提供年月"));
    label(*qrcSheet, QStringLiteral("lblHeadService"), 45, 65, 100, 5, QStringLiteral("サービス"));
    label(*qrcSheet, QStringLiteral("lblHeadKingaku"), 147, 65, 40, 5, QStringLiteral("金額"), gothic(9), Qt::AlignRight | Qt::AlignVCenter);
    if (AWithStub) {
        billingreport::box(*qrcSheet, QStringLiteral("shpStub"), kStubLeft, 0, kStubWidth, 90);
        label(*qrcSheet, QStringLiteral("lblStubTitle"), kStubLeft, 4, kStubWidth, 10, QStringLiteral("控"), gothic(12, true), Qt::AlignCenter);
    }
    // The sheet hangs on the detail band as its child, so it prints with the one detail row that
    // ZXReportNeedData allows.
    qrbDetailContena->setChild(qrcSheet);
    // The texts are filled when the report initialises, not in the constructor, because the target
    // and ParamList are not yet available while the form is being built.
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

// Kinds 1 to 4 concern the issue date: with the date, with blanks to fill in by hand, the caption
// alone, or nothing. Kinds 5 to 7 do the first three with the receipt date caption. For example,
// "5" gives "領収日: " and the date, while "3" gives just "発行日: ".
QString TfrmZXRepALSeikyusyo::HakkoDateLine(const QString& AKbn, const QString& ADate)
{
    bool numeric = false;
    int kind = AKbn.trimmed().toInt(&numeric);
    // Text that is not a number, or is out of range such as "9", is treated as kind 0. The
    // surrounding blanks are trimmed, so " 4 " still counts as 4.
    if (!numeric || kind < 0 || kind > 7)
        kind = 0;
    const QString issue = QStringLiteral("発行日: ");
    const QString receipt = QStringLiteral("領収日: ");
    switch (kind) {
    case 1:
        return issue + ADate;
    case 2:
        return issue + QStringLiteral("　　　年　　月　　日");
    case 3:
        return issue;
    case 4:
        return QString();
    case 5:
        return receipt + ADate;
    case 6:
        return receipt + QStringLiteral("　　　年　　月　　日");
    case 7:
        return receipt;
    default:
        // Unlike kind 1, kind 0 drops the caption too when there is no date, so no bare "発行日: "
        // appears.
        return ADate.isEmpty() ? QString() : issue + ADate;
    }
}

// Chooses the notice in two steps. The document's kind selects which of the batch's three settings
// applies, and that setting then decides: "1" prints the batch's text, even an empty one, "2"
// prints nothing, and any other value falls through to the standing notices of the invoice and the
// pattern.
QString TfrmZXRepALSeikyusyo::Notice(const TZUBatchPrint& ABatch, const TZUSeikyusyo& AInvoice) const
{
    const QString& document = AInvoice.SeikyusyoHakkoCyohyo->Text();
    const TZXText& kind = document == QLatin1String("3")   ? *ABatch.CRenrakuJikoKbn_R
                          : document == QLatin1String("2") ? *ABatch.CRenrakuJikoKbn_SR
                                                           : *ABatch.CRenrakuJikoKbn_S;
    const TZXText& text = document == QLatin1String("3")   ? *ABatch.CRenrakuJiko_R
                          : document == QLatin1String("2") ? *ABatch.CRenrakuJiko_SR
                                                           : *ABatch.CRenrakuJiko_S;
    if (kind.Text() == QLatin1String("1"))
        return text.Text();
    if (kind.Text() == QLatin1String("2"))
        return QString();
    // The invoice's own notice when it has one, else its pattern's.
    if (AInvoice.KobetuRenraku->Value() && !AInvoice.RenrakuJiko->IsNull())
        return AInvoice.RenrakuJiko->Text();
    return ABatch.TyohyoPattern() != nullptr ? ABatch.TyohyoPattern()->RenrakuJiko->Text() : QString();
}

// Fills every text of the sheet from the invoice and the batch. Both must be present with the
// expected types; otherwise the labels are left as they are.
void TfrmZXRepALSeikyusyo::Initialize()
{
    // Allows ZXReportNeedData to deliver the sheet again when the same form is run another time.
    FPrinted = false;
    const auto* invoice = zx::zx_cast<TZUSeikyusyo>(FZXTarget);
    TZUBatchPrint* batch = ParamList.empty() ? nullptr : zx::zx_cast<TZUBatchPrint>(ParamList.front());
    if (invoice == nullptr || batch == nullptr)
        return;
    const bool receipt = invoice->SeikyusyoHakkoCyohyo->Text() == QLatin1String("3");
    const QString title = documentTitle(*invoice);
    lblTitle->setText(title);
    // The preview window and the print job are named by the document.
    ZXReport().setTitle(title);
    // The billed party's name comes first; when it is null the service user's own name stands in.
    // The result is also used on the stub.
    const QString name = (invoice->SeikyusakiName->IsNull() ? invoice->Riyosya->RiyosyaName() : invoice->SeikyusakiName->Text()) +
                         QStringLiteral("　様");
    lblSeikyusakiName->setText(name);
    lblSeikyusakiYubin->setText(invoice->SeikyusakiYubin->IsNull() ? QString() : QStringLiteral("〒") + invoice->SeikyusakiYubin->Text());
    lblSeikyusakiAddress->setText(invoice->SeikyusakiAddress->Text());
    lblGroupName->setText(batch->SeikyuGroup() != nullptr ? batch->SeikyuGroup()->SeikyuGroupName->Text() : QString());
    lblSeikyusyoNO->setText(QStringLiteral("請求書NO: ") + invoice->DispSeikyusyoNO->Text());
    lblTaisyoTuki->setText(QStringLiteral("締め対象月: ") + invoice->SeikyuTaisyoTuki->WarekiMonthString());
    // A date set on the batch, as the print settings dialog does, takes precedence for all
    // documents. Without one, a receipt takes the invoice's receipt issue date and the other kinds
    // its invoice issue date.
    const TZXDate& issued = batch->CHakkoDate->IsNull() ? (receipt ? *invoice->RyosyusyoHakkoDate : *invoice->SeikyusyoHakkoDate)
                                                        : *batch->CHakkoDate;
    lblHakkoDate->setText(HakkoDateLine(batch->CHakkoDateDispKbn->Text(), issued.WarekiString()));

    // A receipt shows what was received: the payment's amount, or for the invoice's
    // own receipt what the invoice received.
    qint64 amount = invoice->Seikyugaku->Number();
    // Without a payment on the batch the amount stays at Seikyugaku, the figure the total row
    // prints as well.
    if (receipt && batch->Nyukin() != nullptr)
        amount = batch->Nyukin()->Nyukingaku->Number();
    lblKingakuCaption->setText(receipt ? QStringLiteral("領収金額") : QStringLiteral("ご請求金額"));
    lblKingaku->setText(yen(amount));
    // The same place shows the day of payment on a receipt and the due date on the other kinds. A
    // receipt without a payment or without its date leaves it blank.
    lblKijitu->setText(receipt ? (batch->Nyukin() != nullptr && !batch->Nyukin()->NyukinDate->IsNull()
                                      ? QStringLiteral("入金日: ") + batch->Nyukin()->NyukinDate->WarekiString()
                                      : QString())
                               : dueDateLine(*invoice));

    // The three columns are separate memos that line up only by their line count, so each pass
    // adds one entry to every list. Two detail lines give three entries in each column, the total
    // included.
    QStringList months;
    QStringList services;
    QStringList amounts;
    const TZUServiceNames& names = batch->ServiceNames();
    for (int index = 0; index < invoice->TaisyoMeisaiList->Count(); ++index) {
        const TZUTaisyoMeisai& line = *invoice->TaisyoMeisai(index);
        months << line.TeikyoNentuki->WarekiMonthString() + QStringLiteral("提供分");
        services << names.ServiceText(*line.JigyosyoCD, *line.SigenCD);
        amounts << yen(line.Seikyugaku->Number());
    }
    // An empty month keeps the total's caption and amount on the same line as each other and below
    // the last detail line.
    months << QString();
    services << QStringLiteral("合計");
    // The total is the invoice's own amount, not a sum of the lines printed above it.
    amounts << yen(invoice->Seikyugaku->Number());
    lblMeisaiTuki->setText(months.join(QLatin1Char('\n')));
    lblMeisaiService->setText(services.join(QLatin1Char('\n')));
    lblMeisaiKingaku->setText(amounts.join(QLatin1Char('\n')));
    // The memo helper aligns left, so the amounts are set to the right here to match their
    // heading.
    lblMeisaiKingaku->setAlignment(Qt::AlignRight | Qt::AlignTop);

    // Emptied first, so that no balance from an earlier run remains when this one has none to
    // show.
    lblZandaka->setText(QString());
    // The layouts "3" and "4" are built without the balance, so for them the line stays empty even
    // when the batch has one.
    if (FWithBalance && batch->Zandaka() != nullptr) {
        const TZUSeikyuGZandaka& balance = *batch->Zandaka();
        lblZandaka->setText(QStringLiteral("前月請求残高 %1　　今月入金額 %2　　今月請求額 %3　　請求残高 %4")
                                .arg(yen(balance.ZengetuZandaka->Number()), yen(balance.NyukinGokeigaku->Number()),
                                     yen(balance.KongetuSeikyugaku->Number()), yen(balance.SeikyuZandaka->Number())));
    }
    lblRenrakuJiko->setText(Notice(*batch, *invoice));
    // The stub repeats the name and amount worked out above, so both halves of the sheet agree; on
    // a receipt it therefore shows the amount received when the batch has a payment.
    if (lblStub != nullptr)
        lblStub->setText(QStringList{title + QStringLiteral("〔控〕"), QStringLiteral("請求書NO: ") + invoice->DispSeikyusyoNO->Text(),
                                     name, invoice->SeikyuTaisyoTuki->WarekiMonthString(), yen(amount)}
                             .join(QLatin1Char('\n')));
}

// True stands for one more row to print. The first call after Initialize delivers the sheet and
// the next one ends the report.
bool TfrmZXRepALSeikyusyo::ZXReportNeedData()
{
    if (FPrinted)
        return false;
    FPrinted = true;
    return true;
}

// Upright with the balance line. The base constructor has already set a common object name, which
// the body replaces with the form's own; the other three forms do the same.
TfrmZXRepALSeikyusyoTate::TfrmZXRepALSeikyusyoTate(QObject* AParent) : TfrmZXRepALSeikyusyo(false, true, AParent)
{
    setObjectName(QStringLiteral("frmZXRepALSeikyusyoTate"));
}

// Landscape with the stub and the balance line.
TfrmZXRepALSeikyusyoYoko::TfrmZXRepALSeikyusyoYoko(QObject* AParent) : TfrmZXRepALSeikyusyo(true, true, AParent)
{
    setObjectName(QStringLiteral("frmZXRepALSeikyusyoYoko"));
}

// Upright like layout "1", but lblZandaka stays empty.
TfrmZXRepALSeikyusyoTateOLD::TfrmZXRepALSeikyusyoTateOLD(QObject* AParent) : TfrmZXRepALSeikyusyo(false, false, AParent)
{
    setObjectName(QStringLiteral("frmZXRepALSeikyusyoTateOLD"));
}

// Landscape with the stub, and again without the balance line.
TfrmZXRepALSeikyusyoYokoOLD::TfrmZXRepALSeikyusyoYokoOLD(QObject* AParent) : TfrmZXRepALSeikyusyo(true, false, AParent)
{
    setObjectName(QStringLiteral("frmZXRepALSeikyusyoYokoOLD"));
}
