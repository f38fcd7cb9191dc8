/*
 * Builds the base report page, with its title, date, page number and footer texts, and drives the
 * passes that lay it out. The constructor ties the report's events to the form's handlers, which
 * set up texts, customisation and margins before a pass and number the pages during it.
 * ReportPrepare runs a pass just to count pages, and RunReport keeps its result as the document
 * that the preview reads. The count must come first, because the page text prints the total from
 * the last ReportPrepare.
 */
#include "framework/forms/reports/ZXRepBase.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"
#include "framework/forms/reports/ZXPreview.h"
#include "framework/core/FuncParam.h"
#include "platform/report/PrinterSelection.h"

#include <QFont>

namespace {

// The printed forms' Mincho faces.
QFont minchoFont(qreal pointSize, bool italic = false)
{
    QFont font(QStringLiteral("IPAPMincho"));
    font.setPointSizeF(pointSize);
    font.setItalic(italic);
    return font;
}

// The page of the base: A4 landscape, 10 mm margins all round.
constexpr qreal kBodyWidth = 297.0 - 20.0;
// Right-hand header and footer texts start at 297 - 20 - 100 = 177 mm and end at the right margin.
constexpr qreal kHeaderLabelWidth = 100.0;
constexpr qreal kSmallLineHeight = 4.5;

report::Band& makeHeader(report::Report& AReport)
{
    AReport.setTitle(QString());
    auto& setup = AReport.pageSetup();
    setup.pageSize = QPageSize(QPageSize::A4);
    setup.orientation = QPageLayout::Landscape;
    setup.margins = QMarginsF(10, 10, 10, 10);
    AReport.setFirstPageHeader(true);
    AReport.setLastPageFooter(true);
    AReport.setCountPages(false); // the form counts its pages itself
    AReport.setPrintIfEmpty(false);
    return AReport.addBand(report::BandKind::PageHeader, QStringLiteral("qrbHeader"), ZXPixelsToMm(35));
}

report::Label& headerLabel(report::Band& ABand, const char* AName, const QRectF& ARect, const QString& ACaption,
                           const QFont& AFont, Qt::Alignment AAlignment)
{
    auto& label = ABand.add<report::Label>(QLatin1String(AName), ARect, ACaption, AFont);
    label.setAlignment(AAlignment);
    return label;
}

bool listHolds(const TStringList& AList, const QString& AValue)
{
    // Whole entries are compared, so a list holding "12" does not hold "1".
    return AList.Strings().contains(AValue);
}

// A whole-number value of a customisation entry, when one is given.
template <class Apply>
void whenGiven(const TZXNumber& AValue, Apply AApply)
{
    // A null value keeps what the component has, while zero counts as given: a PosTop of 0 moves
    // the component to the top edge.
    if (!AValue.IsNull())
        AApply(AValue.Number());
}

} // namespace

// The environment set is taken over as a pointer, so the host's object must live as long as the
// report uses it. Fields not set here keep their defaults.
TZXReportEnvironment TZXReportEnvironment::FromHost(const TFuncParam& AHost)
{
    TZXReportEnvironment environment;
    environment.ModuleName = AHost.GetModuleName();
    environment.KikanCD = AHost.inKikanCD;
    environment.SyokuinCD = AHost.inSyokuinCD;
    environment.KankyoSet = AHost.clKankyoSet;
    return environment;
}

void TZXPrintSettings::ApplyTo(QPrinter& APrinter) const
{
    // The name goes in before the file output: giving Qt a valid printer name turns PDF output
    // back to native, and an empty name would turn it to PDF.
    if (!PrinterName.isEmpty())
        APrinter.setPrinterName(PrinterName);
    if (!OutputFileName.isEmpty()) {
        APrinter.setOutputFormat(QPrinter::PdfFormat);
        APrinter.setOutputFileName(OutputFileName);
    }
    APrinter.setCopyCount(std::max(Copies, 1));
    APrinter.setCollateCopies(Collate);
    APrinter.setPrintRange(PrintRange);
    // With FromPage at 0 no pages have been chosen, so only the range kind is set and the
    // printer's page numbers are left alone.
    if (PrintRange == QPrinter::PageRange && FromPage > 0)
        APrinter.setFromTo(FromPage, ToPage);
}

void TZXPrintSettings::TakeFrom(const QPrinter& APrinter)
{
    // PrinterName and OutputFileName are not read back; a caller that wants the newly chosen name
    // must store it itself.
    Copies = APrinter.copyCount();
    Collate = APrinter.collateCopies();
    PrintRange = APrinter.printRange();
    FromPage = APrinter.fromPage();
    ToPage = APrinter.toPage();
}

// Members are initialised in the order the class declares them, whatever the order here. FReport
// must therefore be declared before the two bands, and a band before the labels added to it. The
// captions are placeholders that ZXReportBeforePrint replaces for the items that are switched on.
TfrmZXRepBase::TfrmZXRepBase(QObject* AParent)
    : QObject(AParent)
    , qrbHeader(&makeHeader(FReport))
    , qrlReportTitle(&headerLabel(*qrbHeader, "qrlReportTitle", QRectF(0, 0, kBodyWidth, 7),
                                  QStringLiteral("レポートタイトル"), minchoFont(14), Qt::AlignHCenter | Qt::AlignTop))
    , qrlOutputDateTime(&headerLabel(*qrbHeader, "qrlOutputDateTime",
                                     QRectF(kBodyWidth - kHeaderLabelWidth, 0, kHeaderLabelWidth, kSmallLineHeight),
                                     QStringLiteral("印刷日 平成##年##月##日"), minchoFont(9),
                                     Qt::AlignRight | Qt::AlignVCenter))
    , qrlPage(&headerLabel(*qrbHeader, "qrlPage",
                           QRectF(kBodyWidth - kHeaderLabelWidth, kSmallLineHeight, kHeaderLabelWidth, kSmallLineHeight),
                           QStringLiteral("1 / 10 頁"), minchoFont(9), Qt::AlignRight | Qt::AlignVCenter))
    , qrbFooter(&FReport.addBand(report::BandKind::PageFooter, QStringLiteral("qrbFooter"), ZXPixelsToMm(21)))
    , qrlSystemName(&headerLabel(*qrbFooter, "qrlSystemName",
                                 QRectF(kBodyWidth - kHeaderLabelWidth, 1, kHeaderLabelWidth, 4),
                                 QStringLiteral("Tessivane - 基本情報システム -"), minchoFont(8, true),
                                 Qt::AlignRight | Qt::AlignVCenter))
    , qrlUserName(&headerLabel(*qrbFooter, "qrlUserName", QRectF(0, 1, kHeaderLabelWidth, 4),
                               QStringLiteral("社会福祉法人 ○○事業者"), minchoFont(8, true),
                               Qt::AlignLeft | Qt::AlignVCenter))
{
    setObjectName(QStringLiteral("frmZXRepBase"));
    ZXReportSet.ZXQuickRep = this;
    ZXReportSet.ZXOutputDateFormat = QStringLiteral("\"[印刷日]\"  gge\"年\"m\"月\"d\"日(\"ddd\")\" hh:mm");
    PrinterNames = [] { return report::availablePrinterNames(); };

    // The event's print flag is passed by reference, so the handler can cancel the whole report by
    // clearing it.
    FReport.beforePrint = [this](report::ReportPrintEvent& AEvent) { ZXReportBeforePrint(AEvent.print); };
    FReport.afterPrint = [this] { ZXReportAfterPrint(); };
    qrbHeader->beforePrint = [this](report::BandPrintEvent& AEvent) { qrbHeaderBeforePrint(AEvent); };
    qrbHeader->afterPrint = [this](report::Band&, bool APrinted) { qrbHeaderAfterPrint(APrinted); };
}

TfrmZXRepBase::~TfrmZXRepBase() = default;

QPrinter& TfrmZXRepBase::ReportPrinter()
{
    // The printer is created on first use and then kept, so later calls see the name and
    // orientation already set on it.
    if (!FReportPrinter)
        FReportPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *FReportPrinter;
}

const report::Document& TfrmZXRepBase::RunReport()
{
    // The reference returned is to the form's one document, which the next run overwrites.
    FDocument = FReport.build();
    return FDocument;
}

void TfrmZXRepBase::ReportPrepare()
{
    // This pass is for the total in the page text. RunReport alone does not update FPageCount, so
    // a change in the data or layout needs a new ReportPrepare.
    FPageCount = RunReport().pageCount();
}

bool TfrmZXRepBase::ReportDataLoad(const TZXOpenKey* AOpenKey, const TZXDataClass& AClass)
{
    if (!AClass)
        return false;
    // The new object replaces the one held before and stays in FZXData even when the class turns
    // out not to be a TZXBasic or the load fails. A caller must go by the result, not by whether
    // FZXData is set.
    FZXData = AClass.Create(nullptr);
    auto* basic = zx::zx_cast<TZXBasic>(FZXData.get());
    if (basic == nullptr)
        return false;
    // A report reads what it prints; its settings are kept on their own screen.
    basic->SetReadOnlyCopy();
    basic->OpenKeyAssign(AOpenKey);
    return basic->LoadFromDB();
}

void TfrmZXRepBase::ForEachComponent(const std::function<void(report::Printable&)>& AVisit) const
{
    for (const auto& band : FReport.bands()) {
        for (const auto& printable : band->printables())
            AVisit(*printable);
    }
}

report::Printable* TfrmZXRepBase::FindComponent(const QString& AName) const
{
    for (const auto& band : FReport.bands()) {
        if (report::Printable* found = band->printable(AName))
            return found;
    }
    return nullptr;
}

bool TfrmZXRepBase::IsGroupControl(const report::Printable& AComponent)
{
    return dynamic_cast<const report::Label*>(&AComponent) != nullptr
        || dynamic_cast<const report::Shape*>(&AComponent) != nullptr
        || dynamic_cast<const report::Line*>(&AComponent) != nullptr;
}

int TfrmZXRepBase::GetGroupNO(const report::Printable& AComponent)
{
    // Components of other kinds count as ungrouped, even if they carry a group number.
    return IsGroupControl(AComponent) ? AComponent.group() : 0;
}

void TfrmZXRepBase::GroupEnabledSet(int AGroupNO, bool AEnabled)
{
    // 0 is what GetGroupNO gives for an ungrouped component, so without this check a call with 0
    // would switch all of those.
    if (AGroupNO <= 0)
        return;
    ForEachComponent([&](report::Printable& component) {
        if (GetGroupNO(component) == AGroupNO)
            component.setEnabled(AEnabled);
    });
}

void TfrmZXRepBase::GroupMoveLeft(const report::Printable& AReference, int AGroupNO, qreal ANewLeft)
{
    if (AGroupNO <= 0)
        return;
    // The shift is worked out once, before the loop, because the reference may itself belong to
    // the group and move with it. With the reference at 40 and a new left of 55 the shift is 15,
    // so a member at 60 goes to 75 and the spacing within the group stays.
    const qreal shift = ANewLeft - AReference.rect().left();
    ForEachComponent([&](report::Printable& component) {
        if (GetGroupNO(component) == AGroupNO)
            component.setRect(component.rect().translated(shift, 0));
    });
}

void TfrmZXRepBase::GroupMoveTop(const report::Printable& AReference, int AGroupNO, qreal ANewTop)
{
    if (AGroupNO <= 0)
        return;
    const qreal shift = ANewTop - AReference.rect().top();
    ForEachComponent([&](report::Printable& component) {
        if (GetGroupNO(component) == AGroupNO)
            component.setRect(component.rect().translated(0, shift));
    });
}

void TfrmZXRepBase::EmptyLabelSet()
{
    // This runs after OnInitialize and the customisation, so labels that those steps leave empty
    // get the blank as well.
    ForEachComponent([](report::Printable& component) {
        auto* label = dynamic_cast<report::Label*>(&component);
        // A data text takes its text when it prints; it has none of its own.
        if (label != nullptr && dynamic_cast<report::DataText*>(label) == nullptr && label->text().isEmpty())
            label->setText(QStringLiteral(" "));
    });
}

void TfrmZXRepBase::LineFitToBand(const report::Band& ABand)
{
    // Vertical lines end one pixel short of the band's height and horizontal ones sit one pixel
    // above its lower edge, which keeps both inside the band.
    const qreal onePixel = ZXPixelsToMm(1);
    const qreal height = ABand.height();
    ForEachComponent([&](report::Printable& component) {
        auto* line = dynamic_cast<report::Line*>(&component);
        if (line == nullptr)
            return;
        QRectF rect = line->rect();
        if (line->direction() == report::Line::Direction::Vertical) {
            if (line->followsBandHeight())
                rect.setHeight(height - onePixel);
            if (line->followsBandTop())
                rect.moveTop(0);
        } else if (line->direction() == report::Line::Direction::Horizontal && line->followsBandTop()) {
            rect.moveTop(height - onePixel);
        }
        line->setRect(rect);
    });
}

bool TfrmZXRepBase::PrinterSelect(const QString& APrinterName)
{
    QPrinter& printer = ReportPrinter();
    const QStringList names = PrinterNames ? PrinterNames() : QStringList();
    const int index = report::findPrinter(names, APrinterName);
    // The list's own entry is kept rather than the argument. When nothing matches, the kept name
    // becomes empty and the printer stays on the one it had, but the orientation is still set.
    FSelectedPrinterName = index >= 0 ? names[index] : QString();
    if (index >= 0)
        printer.setPrinterName(FSelectedPrinterName);
    printer.setPageOrientation(FReport.pageSetup().orientation);
    return index >= 0;
}

bool TfrmZXRepBase::CompoPropertyApplies(const TZXCompoProperty& AEntry) const
{
    const auto listEmptyOrHolds = [](const TStringList& AList, int ACode) {
        return AList.Count() == 0 || listHolds(AList, QString::number(ACode));
    };
    // The module list must name this module, so an empty one matches nothing. The two code lists
    // work the other way round: empty means no restriction, so KikanCD 12 passes both an empty
    // list and one holding "12".
    return listHolds(*AEntry.ModuleNames, Environment.ModuleName) && AEntry.FormKbn->Text() == QLatin1String("2")
        && (AEntry.FormName->IsNull() || AEntry.FormName->Text() == objectName())
        && listEmptyOrHolds(*AEntry.ServiceKikanIDs, Environment.KikanCD)
        && listEmptyOrHolds(*AEntry.SyokuinIDs, Environment.SyokuinCD);
}

void TfrmZXRepBase::CompoPropertyApply()
{
    const TZXKankyoSet* settings = Environment.KankyoSet;
    if (settings == nullptr)
        return;
    // Entries apply in list order, so where two set the same position or font of a component, the
    // later one wins. A component name the report does not have is passed over.
    for (int index = 0; index < settings->CompoPropertyList->Count(); ++index) {
        const TZXCompoProperty* entry = settings->CompoProperty(index);
        if (entry == nullptr || !CompoPropertyApplies(*entry))
            continue;
        if (entry->ComponentName->IsNull()) {
            ForEachComponent([entry](report::Printable& component) { CompoPropertyApplyOne(component, *entry); });
        } else if (report::Printable* component = FindComponent(entry->ComponentName->Text())) {
            CompoPropertyApplyOne(*component, *entry);
        }
    }
}

void TfrmZXRepBase::CompoPropertyApplyOne(report::Printable& AComponent, const TZXCompoProperty& AEntry)
{
    auto* label = dynamic_cast<report::Label*>(&AComponent);
    const bool shape =
        dynamic_cast<report::Shape*>(&AComponent) != nullptr || dynamic_cast<report::Line*>(&AComponent) != nullptr;
    // Data texts print their record's value: they are not labels to customise.
    if (label != nullptr && dynamic_cast<report::DataText*>(label) != nullptr)
        return;
    if (label == nullptr && !shape)
        return;
    if (label != nullptr) {
        whenGiven(*AEntry.FontSize, [label](int ASize) {
            QFont font = label->font();
            font.setPointSize(ASize);
            label->setFont(font);
        });
    }
    // Positions are given in pixels and the layout is in millimetres. Top and left are set
    // independently, so an entry with just one of them keeps the other, and the size never
    // changes.
    whenGiven(*AEntry.PosTop, [&AComponent](int ATop) {
        AComponent.setRect(QRectF(QPointF(AComponent.rect().left(), ZXPixelsToMm(ATop)), AComponent.rect().size()));
    });
    whenGiven(*AEntry.PosLeft, [&AComponent](int ALeft) {
        AComponent.setRect(QRectF(QPointF(ZXPixelsToMm(ALeft), AComponent.rect().top()), AComponent.rect().size()));
    });
    if (label == nullptr)
        return;
    const QString caption = AEntry.Caption->Text();
    const QString target = AEntry.TargetCaption->Text();
    // An empty caption leaves the text alone, so an entry cannot blank a label. Without a target
    // the caption replaces the whole text, otherwise it stands in for the target within it.
    if (!caption.isEmpty()) {
        if (target.isEmpty())
            label->setText(caption);
        else
            label->setText(ZXR().SReplace(label->text(), target, caption));
    }
    if (!AEntry.FontName->IsNull()) {
        QFont font = label->font();
        font.setFamily(AEntry.FontName->Text());
        label->setFont(font);
    }
}

void TfrmZXRepBase::ZXReportBeforePrint(bool& PrintReport)
{
    // A counting pass skips this block, so it does not use up FPreviewed. After ZXReportPreview
    // sets the flag, the next pass that is not a prepare hands the font converter false, and the
    // one after that hands it true.
    if (FOutputMode != omPrepare) {
        if (Environment.FontConvert)
            Environment.FontConvert(*this, !FPreviewed);
        FPreviewed = false;
    }
    FBeforePrintDone = true;

    // Without print settings the lookup is made with an empty name.
    PrinterSelect(Printer ? Printer->PrinterName : QString());
    qrlReportTitle->setText(FReport.title());
    const TZXItemEnableds& items = ZXReportSet.ZXItemEnableds();
    const auto enabled = [&items](TZXItemEnabled AItem) { return items.count(AItem) > 0; };
    qrlOutputDateTime->setEnabled(enabled(TZXItemEnabled::ieOutputDate));
    qrlOutputDateTime->setText(qrlOutputDateTime->isEnabled()
                                   ? zx::formatDateTime(ZXReportSet.ZXOutputDateFormat, Environment.Now())
                                   : QString());
    qrlPage->setEnabled(enabled(TZXItemEnabled::iePage));
    qrbFooter->setEnabled(enabled(TZXItemEnabled::ieFooterBand));
    qrlUserName->setEnabled(enabled(TZXItemEnabled::ieUserName));
    qrlUserName->setText(qrlUserName->isEnabled() ? FUserNameText : QString());
    qrlSystemName->setEnabled(enabled(TZXItemEnabled::ieSystemName));
    qrlSystemName->setText(qrlSystemName->isEnabled() ? FSystemNameText : QString());
    // These start values, like the header and footer texts above, are set before OnInitialize so
    // that the handler's own changes are not overwritten.
    FHeaderPageCount = 1;
    FHeaderPageNo = 1;

    if (ZXReportSet.OnInitialize)
        ZXReportSet.OnInitialize(*this, PrintReport);

    // The test follows OnInitialize, so what the handler finds out about the data counts. Leaving
    // here also skips customisation, colours and margins, which a cancelled report does not need.
    if (!FPrintIfEmpty && FNoData) {
        PrintReport = false;
        return;
    }
    if (!Environment.CustomizeOff && !FNoCustomize)
        CompoPropertyApply();
    EmptyLabelSet();
    if (!Environment.CustomizeOff && Environment.ColorConvert)
        Environment.ColorConvert(*this);
    if (Printer != nullptr) {
        // The sum of the two margins stays: what one gains the other loses.
        QMarginsF& margins = FReport.pageSetup().margins;
        if (Printer->TopMargin) {
            // The bottom must be changed first, since the difference is taken from the old top.
            // With both margins at 10 and a TopMargin of 15, the bottom becomes 10 - (15 - 10) = 5
            // and then the top 15. Another pass finds a difference of 0, so repeated passes do not
            // shift the margins further.
            margins.setBottom(margins.bottom() - (*Printer->TopMargin - margins.top()));
            margins.setTop(*Printer->TopMargin);
        }
        if (Printer->LeftMargin) {
            margins.setRight(margins.right() - (*Printer->LeftMargin - margins.left()));
            margins.setLeft(*Printer->LeftMargin);
        }
    }
}

void TfrmZXRepBase::ZXReportAfterPrint()
{
    if (ZXReportSet.OnFinalize)
        ZXReportSet.OnFinalize(*this);
}

void TfrmZXRepBase::ZXReportPreview()
{
    FPreviewed = true;
    // The preview shows the document of the last run, so the report must have been laid out before
    // this call. The warning is kept for preview mode once the before-print step has run; in other
    // cases an empty report ends silently.
    if (FPrintIfEmpty || !FNoData) {
        if (Preview != nullptr) {
            Preview->SetReport(*this);
            Preview->Show();
        }
    } else if (FOutputMode == omPreview && FBeforePrintDone) {
        ZXR().MWarning(QStringLiteral("印刷すべきデータがありません"));
    }
}

void TfrmZXRepBase::qrbHeaderBeforePrint(report::BandPrintEvent& AEvent)
{
    if (qrlPage->isEnabled())
        qrlPage->setText(QStringLiteral("%1 / %2 頁").arg(AEvent.context.pageNumber).arg(FPageCount));
}

void TfrmZXRepBase::qrbHeaderAfterPrint(bool)
{
    // Forces extra pages until the wanted number of headers has printed. With FHeaderPageCount at
    // 3, the first two headers raise the number to 2 and 3 and each starts a new page; after the
    // third, 3 > 3 fails and no more are added. The starting value of 1 adds none.
    if (FHeaderPageCount > FHeaderPageNo) {
        ++FHeaderPageNo;
        FReport.newPage();
    }
}
