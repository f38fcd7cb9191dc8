/*
 * Lays out and fills three landscape lists of one transfer run: its lines for bank accounts, its
 * lines for post-office accounts, and its totals by bank and branch. The two line lists share a
 * base that builds the bands, prepares a sorted run in Initialize and then prints one row per
 * ZXReportNeedData call, with FNextBand naming the row to come. The derived lists supply the
 * title, the header and the cell texts. The totals list instead hands a data list to its own base
 * class and fills the bands in callbacks. In both cases Initialize has to run before any row is
 * filled, as it resets the counters and finds out whether there is data.
 */
#include "modules/billing/accounttransfer/TransferListReports.h"

#include "modules/billing/accounttransfer/TransferTexts.h"
#include "modules/billing/accounttransfer/ZUPrintFurikaeItiran.h"
#include "modules/billing/printing/ListReportParts.h"
#include "modules/billing/printing/ReportParts.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/transfer/ZUKofuri.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "framework/core/ZXClass.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"

// Initialize of the line lists gets the printer from here, whose RepKbn chooses between the data
// list and the result list.
TZXModuleRuntime& ZXModuleRuntime();

using accounttransfer::amountText;
using billingreport::gothic;
using billingreport::label;

namespace {

// The full print width, which both line lists use up: the last bank column ends at 267 + 10 and
// the last post-office column at 253 + 24. Widening a column means taking the room from another.
constexpr qreal kWidth = 277;
// Holds the title, up to four field lines and the column titles. The fields run from 9 to 9 + 4 *
// 4.5 = 27, and the titles take the last row height, from 32 to 40, so a fifth field line would
// end at 31.5, just above them.
constexpr qreal kHeaderHeight = 40;
constexpr qreal kRow = 8;
constexpr qreal kCaption = 29;
constexpr qreal kLine = 4.5;

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// A cell of a row band, the full row high.
report::Label& cell(report::Band& band, const char* name, qreal left, qreal width, Qt::Alignment alignment = kLeft)
{
    // Keeps 0.3 free above and below, so the text stays off a frame drawn around the band: a row
    // of 8 leaves a cell of 7.4.
    return label(band, QLatin1String(name), left, 0.3, width, kRow - 0.6, QString(), gothic(8.5), alignment);
}

// The upper or lower half of a row band, for a code above its name.
report::Label& halfCell(report::Band& band, const char* name, qreal left, qreal width, bool lower)
{
    // The halves meet in the middle without overlapping: the upper runs from 0.2 to 4, the lower
    // from 4 to 7.8.
    return label(band, QLatin1String(name), left, lower ? kRow / 2 : 0.2, width, kRow / 2 - 0.2, QString(), gothic(7.5),
                 kLeft);
}

// A caption and its value in the header, on the line (0 the first below the title).
report::Label& headerField(report::Band& band, const char* name, const char* caption, qreal left, int line,
                           qreal valueWidth = 60)
{
    const qreal top = 9 + line * kLine;
    label(band, QLatin1String(name) + QStringLiteral("Caption"), left, top, kCaption, kLine, QString::fromUtf8(caption),
          gothic(8.5));
    return label(band, QLatin1String(name), left + kCaption, top, valueWidth, kLine, QString(), gothic(8.5));
}

using billingreport::Heading;

// The page every transfer list lays out, landscape over the full width.
const billingreport::ListPage kPage{QPageLayout::Landscape, kWidth, kHeaderHeight, kRow, 180, 70, kLine};

// The column titles on the shaded row at the foot of the header.
void columnTitles(report::Band& header, std::span<const Heading> columns, qreal width)
{
    // The title row starts at 40 - 8 = 32, directly above the first printed row.
    billingreport::headings(header, {kHeaderHeight - kRow, width, kRow, 0.3, QColor(215, 215, 215), gothic(8.5)}, columns);
}

// The name of the run's transfer group; empty when it is not found.
QString kofuriGroupName(const TZUKofuri& run)
{
    // Looks the group up through an object of its own that gets just the number, so the run is not
    // touched. Each call reads the database, which is why the result is best fetched once per
    // report.
    TZUKofuriGroup group;
    group.KofuriGroupNO->SetNumber(run.KofuriGroupNO->Number());
    return group.LoadFromDB() ? group.KofuriGroupName->Text() : QString();
}

// Counts get the same number format as amounts, followed by the unit.
QString kensuText(qint64 count)
{
    return amountText(count) + QStringLiteral(" 件");
}

QString eraDate(const TZXDate& date)
{
    // A missing date has to be caught before formatting; the field then stays blank. The second
    // debit date of the post-office list relies on this.
    return date.IsNull() ? QString() : date.WarekiShortString();
}

QString creationTime(const TZXDateTime2& time)
{
    return time.IsNull() ? QString() : time.FormatString(QStringLiteral("gee.mm.dd hh:nn"));
}

// The header fields every list shows from the run besides its transfer date: the
// creation time, the transfer group, the month closed and the account's name.
void setRunFields(const TZUKofuri& run, const QString& groupName, report::Label& sakuseiDate, report::Label& kofuriGroup,
                  report::Label& simeTuki, report::Label& kozaName)
{
    // The group name comes in ready made because finding it means a database read, which this
    // function leaves to its callers. The line lists pass the name they stored in Initialize, the
    // totals list looks it up on the spot.
    sakuseiDate.setText(creationTime(*run.FurikaeDataSakuseiDate));
    kofuriGroup.setText(groupName);
    simeTuki.setText(run.KofuriSyoriNentuki->WarekiMonthString());
    kozaName.setText(run.KofuriTorihikiKoza->KozaName->Text());
}

// A row band of the report with the height of a line.
report::Band& childBand(TfrmZXRepBase& form, const char* name)
{
    // Such a band is not a row by itself: the line lists hang it under the detail container when
    // its turn comes, and the totals list hands it out in SetInsertBand.
    return form.ZXReport().addBand(report::BandKind::Child, QLatin1String(name), kRow);
}

// Columns of the bank list.
constexpr qreal gNo = 0, gNoW = 10;
// Each column is a left edge and a width, and the edges are written out, not computed. The name
// column ends at 10 + 40 = 50, where the bank column starts, so widening one means moving those
// after it. The right-aligned amount ends at 208 and leaves a gap of 2 before the customer number
// at 210.
constexpr qreal gName = 10, gNameW = 40;
constexpr qreal gGinko = 50, gGinkoW = 34;
constexpr qreal gSiten = 84, gSitenW = 30;
constexpr qreal gSyu = 114, gSyuW = 8;
constexpr qreal gKoza = 122, gKozaW = 20;
constexpr qreal gMeigi = 142, gMeigiW = 42;
constexpr qreal gKingaku = 184, gKingakuW = 24;
constexpr qreal gKokyaku = 210, gKokyakuW = 47;
constexpr qreal gSin = 257, gSinW = 10;
constexpr qreal gKekka = 267, gKekkaW = 10;

// Columns of the post-office list.
constexpr qreal yNo = 0, yNoW = 12;
// Same scheme as for the bank list, with fewer and wider columns. The amount ends at 214 + 34 =
// 248, which leaves 5 before the result column.
constexpr qreal yName = 12, yNameW = 60;
constexpr qreal yKigo = 72, yKigoW = 30;
constexpr qreal yKoza = 102, yKozaW = 36;
constexpr qreal yMeigi = 138, yMeigiW = 76;
constexpr qreal yKingaku = 214, yKingakuW = 34;
constexpr qreal yKekka = 253, yKekkaW = 24;

} // namespace

// --- the two data lists -------------------------------------------------------------

TfrmZXRepALKofuriBase::TfrmZXRepALKofuriBase(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , shpShade(&billingreport::box(*qrcDetail, QStringLiteral("shpShade"), 0, 0, kWidth, kRow, QColor(235, 235, 235), 0))
    , lblNo(&cell(*qrcDetail, "lblNo", 0, 10, kCentre))
    , lblRiyosyaName(&cell(*qrcDetail, "lblRiyosyaName", 10, 40))
    , lblHikiotosiKingaku(&cell(*qrcDetail, "lblHikiotosiKingaku", 0, 10, kRight))
    , lblKekka(&cell(*qrcDetail, "lblKekka", 0, 10, kCentre))
    , qrcSyokei(&childBand(*this, "qrcSyokei"))
    , lblSyokeiGroup(&cell(*qrcSyokei, "lblSyokeiGroup", 20, 80))
    , lblSyokeiKensu(&cell(*qrcSyokei, "lblSyokeiKensu", 100, 30, kRight))
    , lblSyokeiKingaku(&cell(*qrcSyokei, "lblSyokeiKingaku", 0, 10, kRight))
    , qrcSyokei2(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcSyokei2"), 3 * kRow))
    , lblSyokei2Group(&cell(*qrcSyokei2, "lblSyokei2Group", 20, 80))
    , lblSyokei2Kensu(&cell(*qrcSyokei2, "lblSyokei2Kensu", 130, 30, kRight))
    , lblSyokei2Kingaku(&cell(*qrcSyokei2, "lblSyokei2Kingaku", 0, 10, kRight))
    , lblSyokei2ZumiKensu(&cell(*qrcSyokei2, "lblSyokei2ZumiKensu", 130, 30, kRight))
    , lblSyokei2ZumiKingaku(&cell(*qrcSyokei2, "lblSyokei2ZumiKingaku", 0, 10, kRight))
    , lblSyokei2FunoKensu(&cell(*qrcSyokei2, "lblSyokei2FunoKensu", 130, 30, kRight))
    , lblSyokei2FunoKingaku(&cell(*qrcSyokei2, "lblSyokei2FunoKingaku", 0, 10, kRight))
    , qcbGoukei(&childBand(*this, "qcbGoukei"))
    , lblGoukeiKensu(&cell(*qcbGoukei, "lblGoukeiKensu", 100, 30, kRight))
    , lblGoukeiKingaku(&cell(*qcbGoukei, "lblGoukeiKingaku", 0, 10, kRight))
    , qcbGoukei2(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qcbGoukei2"), 3 * kRow))
    , lblGoukei2Kensu(&cell(*qcbGoukei2, "lblGoukei2Kensu", 130, 30, kRight))
    , lblGoukei2Kingaku(&cell(*qcbGoukei2, "lblGoukei2Kingaku", 0, 10, kRight))
    , lblGoukei2ZumiKensu(&cell(*qcbGoukei2, "lblGoukei2ZumiKensu", 130, 30, kRight))
    , lblGoukei2ZumiKingaku(&cell(*qcbGoukei2, "lblGoukei2ZumiKingaku", 0, 10, kRight))
    , lblGoukei2FunoKensu(&cell(*qcbGoukei2, "lblGoukei2FunoKensu", 130, 30, kRight))
    , lblGoukei2FunoKingaku(&cell(*qcbGoukei2, "lblGoukei2FunoKingaku", 0, 10, kRight))
    , FSeikyuGroups(std::make_unique<TZUSeikyuKanriGroupListView>())
{
    // The amount and result cells were created at 0 with a width of 10, the place of lblNo. Each
    // derived constructor therefore has to call LayoutBands with its own columns, or these cells
    // would print over the row number.
    billingreport::layOutListPage(*this, kPage);
    // The subtotal and total captions; the result variants have a row for all lines,
    // one for the transferred and one for the failed.
    label(*qrcSyokei, QStringLiteral("lblSyokeiCaption"), 0, 0.3, 20, kRow - 0.6, QStringLiteral("小　計"), gothic(8.5, true),
          kCentre);
    billingreport::box(*qrcSyokei, QStringLiteral("shpSyokei"), 0, 0, kWidth, kRow);
    label(*qcbGoukei, QStringLiteral("lblGoukeiCaption"), 0, 0.3, 20, kRow - 0.6, QStringLiteral("合　計"), gothic(8.5, true),
          kCentre);
    billingreport::box(*qcbGoukei, QStringLiteral("shpGoukei"), 0, 0, kWidth, kRow);
    // The two result bands are built alike, with three rows of 8: all lines at 0, the transferred
    // at 8 and the failed at 16. Just the caption and the name of the frame differ.
    for (auto [band, caption, shape] : {std::tuple{qrcSyokei2, "小計", "shpSyokei2"}, std::tuple{qcbGoukei2, "総合計", "shpGoukei2"}}) {
        label(*band, QStringLiteral("lblCaption"), 0, 0.3, 20, kRow - 0.6, QString::fromUtf8(caption), gothic(8.5, true),
              kCentre);
        label(*band, QStringLiteral("lblCaptionKekka"), 0, kRow + 0.3, 20, kRow - 0.6, QStringLiteral("（結果）"), gothic(8.5),
              kCentre);
        label(*band, QStringLiteral("lblZumiCaption"), 100, kRow + 0.3, 30, kRow - 0.6, QStringLiteral("振替正常分"), gothic(8.5));
        label(*band, QStringLiteral("lblFunoCaption"), 100, 2 * kRow + 0.3, 30, kRow - 0.6, QStringLiteral("振替不能分"),
              gothic(8.5));
        billingreport::box(*band, QLatin1String(shape), 0, 0, kWidth, 3 * kRow);
    }
    // The run is read in this callback and not in the constructor, because Initialize calls
    // FormatTitle and SetHeader, which the derived lists implement and which cannot be reached
    // while the base is still being constructed.
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

// Defined here, where the types held by the unique pointers are complete.
TfrmZXRepALKofuriBase::~TfrmZXRepALKofuriBase() = default;

// Gives the lines, subtotals and totals one common amount column, so that the sums stand under the
// amounts they add up. Works on labels that the base constructor has made, and so can be called
// from a derived constructor's body.
void TfrmZXRepALKofuriBase::LayoutBands(qreal AWidth, qreal AAmountLeft, qreal AAmountWidth, qreal AKekkaLeft)
{
    shpShade->setRect(QRectF(0, 0, AWidth, kRow));
    lblHikiotosiKingaku->setRect(QRectF(AAmountLeft, 0.3, AAmountWidth, kRow - 0.6));
    lblKekka->setRect(QRectF(AKekkaLeft, 0.3, 10, kRow - 0.6));
    for (report::Label* amount : {lblSyokeiKingaku, lblGoukeiKingaku})
        amount->setRect(QRectF(AAmountLeft, 0.3, AAmountWidth, kRow - 0.6));
    report::Label* const rows[][2] = {{lblSyokei2Kensu, lblSyokei2Kingaku},
                                      {lblSyokei2ZumiKensu, lblSyokei2ZumiKingaku},
                                      {lblSyokei2FunoKensu, lblSyokei2FunoKingaku},
                                      {lblGoukei2Kensu, lblGoukei2Kingaku},
                                      {lblGoukei2ZumiKensu, lblGoukei2ZumiKingaku},
                                      {lblGoukei2FunoKensu, lblGoukei2FunoKingaku}};
    // Entries 0 to 2 belong to the subtotal band and 3 to 5 to the total band, each in the order
    // all, transferred, failed. The remainder by 3 is the row inside the band: entry 4 lands at 1
    // * 8 + 0.3 = 8.3, the transferred row of the total. Reordering the table would move labels to
    // the wrong caption.
    for (int index = 0; index < 6; ++index) {
        const qreal top = (index % 3) * kRow + 0.3;
        rows[index][0]->setRect(QRectF(130, top, 30, kRow - 0.6));
        rows[index][1]->setRect(QRectF(AAmountLeft, top, AAmountWidth, kRow - 0.6));
    }
}

QString TfrmZXRepALKofuriBase::SeikyuGroupName(int ASeikyuGroupNO) const
{
    // Searches the list that Initialize loaded once, so there is no database read per page or
    // subtotal. A number that is not in the list gives a blank name and printing goes on.
    const TZUSeikyuKanriGroup* group = FSeikyuGroups->FindSeikyuGroup(ASeikyuGroupNO);
    return group != nullptr ? group->SeikyuGroupName->Text() : QString();
}

TZUKofuriMeisai* TfrmZXRepALKofuriBase::Line(int AIndex) const
{
    // The index follows the sorted order of FKofuri, not the order of the run passed in. FKofuri
    // is created in Initialize after the check for lines, so this must not be called before that.
    return FKofuri->Meisai(AIndex);
}

bool TfrmZXRepALKofuriBase::ResultBands() const
{
    // Decides between the one-row and the three-row sums. A result list whose run is not in state
    // "2" still shows a mark for each line that has a code, but gets the one-row subtotals and
    // total.
    return FRepKbn == 1 && FKofuri->KekkaJyotai->Text() == QLatin1String("2");
}

void TfrmZXRepALKofuriBase::Initialize()
{
    // Read once per report and kept, so the title, the marks and the choice of bands agree
    // throughout the printing. The resets that follow let the same object be initialised again
    // without carrying on from the last index or adding to old sums.
    FRepKbn = ZXModuleRuntime().Printer().RepKbn;
    FNextBand = NextBand::End;
    FNextIndex = 0;
    // -1 means that no line has been printed yet; PrintMeisai tests for it so as not to start a
    // new page before the first line.
    FLastGroup = -1;
    FLastRiyosya.clear();
    FRowNo = 1;
    FKensu = FKingaku = FZumiKensu = FZumiKingaku = FFunoKensu = FFunoKingaku = 0;
    const auto* run = zx::zx_cast<TZUKofuri>(FZXTarget);
    // With no run or no lines the method leaves early while FNextBand is still End, so a request
    // for data is answered with false and FKofuri is not touched.
    FNoData = run == nullptr || run->KofuriMeisaiList->Count() == 0;
    if (FNoData)
        return;
    FKofuri = std::make_unique<TZUKofuri>();
    FKofuri->Assign(run);
    // The sort is applied to the report's own object and not to the caller's run. Lines of one
    // invoice group have to end up next to each other, because PrintMeisai takes each change of
    // group as the end of a group: the order 1, 2, 1 would give group 1 two pages and two
    // subtotals.
    FKofuri->SortMeisai(QStringLiteral("2"), 1);
    FSakuseiKbn = run->GetSakuseiKbn();
    FSeikyuGroups->LoadFromDB();
    FKofuriGroupName = kofuriGroupName(*run);
    // FormatTitle reads the format code, and SetHeader below reads the run and the group name, so
    // both come after the assignments above.
    qrlReportTitle->setText((FRepKbn == 1 ? QStringLiteral("口座振替結果一覧 ") : QStringLiteral("口座振替データ一覧 "))
                            + FormatTitle());
    SetHeader();
    // The first page has no group change to set this, so it is taken from the first line; the page
    // start turns it into the name in the header.
    FPageGroup = Line(0)->SeikyuGroupNO->Number();
    FNextBand = NextBand::Meisai;
}

// Fills the fields common to both line lists. The labels are passed in because each list creates
// and places its own.
void TfrmZXRepALKofuriBase::SetRunHeader(report::Label& AFurikaeDate, report::Label& ASakuseiDate,
                                         report::Label& AKofuriGroup, report::Label& ASimeTuki,
                                         report::Label& AKozaName) const
{
    AFurikaeDate.setText(eraDate(*Kofuri().FurikaeDate));
    setRunFields(Kofuri(), KofuriGroupName(), ASakuseiDate, AKofuriGroup, ASimeTuki, AKozaName);
}

void TfrmZXRepALKofuriBase::ZXReportStartPage(int)
{
    // Runs for pages the report begins by itself as well as for those PrintMeisai asks for. When a
    // group runs over several pages FPageGroup is unchanged, so its name is repeated on each. 0
    // counts as a group number; a negative one gives a blank name.
    SetPageSeikyuGroup(FPageGroup >= 0 ? SeikyuGroupName(FPageGroup) : QString());
}

bool TfrmZXRepALKofuriBase::ZXReportNeedData()
{
    // Each call prints one row: the chosen method fills the labels, hangs its band under the
    // container and sets the next step. Two lines of group 1 and one of group 2 give line, line,
    // subtotal, line, subtotal, total, which is six rows, and the seventh call returns false.
    switch (FNextBand) {
    case NextBand::Meisai:
        PrintMeisai();
        break;
    case NextBand::Syokei:
        PrintSyokei();
        break;
    case NextBand::Goukei:
        PrintGoukei();
        break;
    case NextBand::End:
        return false;
    }
    EmptyLabelSet();
    ColorConvert();
    return true;
}

void TfrmZXRepALKofuriBase::PrintMeisai()
{
    const TZUKofuriMeisai& line = *Line(FNextIndex);
    const int group = line.SeikyuGroupNO->Number();
    // True for the very first line too, since FLastGroup is then -1; the page break below needs a
    // previous group as well.
    const bool groupStart = group != FLastGroup;
    if (groupStart && FLastGroup != -1) {
        // Has to be set before the new page is asked for, because the page start reads it for the
        // header.
        FPageGroup = group;
        ZXReport().newPage();
        // Numbering starts again with each group, and with it the shading. A page break inside a
        // group does not reset it.
        FRowNo = 1;
    }
    qrbDetailContena->setChild(qrcDetail);
    // Labels keep their text from row to row. The name is skipped for a repeated recipient and the
    // mark for a line without a code, so without this clearing the previous row's text would print
    // again.
    ClearMeisaiCells();
    lblRiyosyaName->setText(QString());
    lblKekka->setText(QString());
    // Tested before the number is raised on the next statement, so rows 2, 4, 6 and so on are
    // shaded.
    shpShade->setEnabled(FRowNo % 2 == 0);
    lblNo->setText(QString::number(FRowNo++));
    const QString riyosya = line.Riyosya->RiyosyaID();
    // Consecutive lines of one recipient show the name on the first of them. A new group shows it
    // again even for the same recipient, as it begins on a new page.
    if (groupStart || riyosya != FLastRiyosya)
        lblRiyosyaName->setText(line.Riyosya->RiyosyaName());
    SetMeisaiCells(line);
    lblHikiotosiKingaku->setText(amountText(line.HikiotosiKingaku->Number()));
    // "0" is the code of a transferred line and gets the circle; other codes get the cross. An
    // empty code leaves the cell blank.
    const QString code = line.GetKekkaCode();
    if (FRepKbn == 1 && !code.isEmpty())
        lblKekka->setText(code == QLatin1String("0") ? QStringLiteral("○") : QStringLiteral("×"));

    ++FKensu;
    FKingaku += line.HikiotosiKingaku->Number();
    if (ResultBands()) {
        if (code == QLatin1String("0")) {
            ++FZumiKensu;
            FZumiKingaku += line.HikiotosiKingaku->Number();
        } else {
            // Whatever is not "0" counts here, an empty code included, so that the transferred and
            // failed rows add up to the subtotal above them.
            ++FFunoKensu;
            FFunoKingaku += line.HikiotosiKingaku->Number();
        }
    }
    // Remembered after the comparisons above, which need the values of the line before.
    FLastGroup = group;
    FLastRiyosya = riyosya;
    ++FNextIndex;
    const bool last = FNextIndex >= FKofuri->KofuriMeisaiList->Count();
    // The end of the list is tested first, so Line is not asked for an index past the last line.
    // Both the last line and a change of group lead to the subtotal.
    FNextBand = last || Line(FNextIndex)->SeikyuGroupNO->Number() != group ? NextBand::Syokei : NextBand::Meisai;
}

void TfrmZXRepALKofuriBase::PrintSyokei()
{
    // FNextIndex already points at the next group's first line, or past the end, so the name is
    // taken from the group printed last.
    const QString name = SeikyuGroupName(FLastGroup);
    if (ResultBands()) {
        qrbDetailContena->setChild(qrcSyokei2);
        lblSyokei2Group->setText(name);
        lblSyokei2Kensu->setText(kensuText(FKensu));
        lblSyokei2Kingaku->setText(amountText(FKingaku));
        lblSyokei2ZumiKensu->setText(kensuText(FZumiKensu));
        lblSyokei2ZumiKingaku->setText(amountText(FZumiKingaku));
        lblSyokei2FunoKensu->setText(kensuText(FFunoKensu));
        lblSyokei2FunoKingaku->setText(amountText(FFunoKingaku));
    } else {
        qrbDetailContena->setChild(qrcSyokei);
        lblSyokeiGroup->setText(name);
        lblSyokeiKensu->setText(kensuText(FKensu));
        lblSyokeiKingaku->setText(amountText(FKingaku));
    }
    // The sums cover one group and start again at zero for the next. With lines left the next row
    // is a line, which also starts the new page; after the last group comes the total.
    FKensu = FKingaku = FZumiKensu = FZumiKingaku = FFunoKensu = FFunoKingaku = 0;
    FNextBand = FNextIndex < FKofuri->KofuriMeisaiList->Count() ? NextBand::Meisai : NextBand::Goukei;
}

void TfrmZXRepALKofuriBase::PrintGoukei()
{
    const TZUKofuri& run = *FKofuri;
    if (ResultBands()) {
        qrbDetailContena->setChild(qcbGoukei2);
        // The grand total is read from the run's own sum fields and not gathered from the printed
        // rows, since the row sums were cleared at each subtotal. Its layout follows the same test
        // as the subtotals.
        lblGoukei2Kensu->setText(kensuText(run.V_GokeiKensu->Number()));
        lblGoukei2Kingaku->setText(amountText(run.V_GokeiKingaku->Number()));
        lblGoukei2ZumiKensu->setText(kensuText(run.V_FurikaeZumiKensu->Number()));
        lblGoukei2ZumiKingaku->setText(amountText(run.V_FurikaeZumiKingaku->Number()));
        lblGoukei2FunoKensu->setText(kensuText(run.V_FurikaeFunoKensu->Number()));
        lblGoukei2FunoKingaku->setText(amountText(run.V_FurikaeFunoKingaku->Number()));
    } else {
        qrbDetailContena->setChild(qcbGoukei);
        lblGoukeiKensu->setText(kensuText(run.V_GokeiKensu->Number()));
        lblGoukeiKingaku->setText(amountText(run.V_GokeiKingaku->Number()));
    }
    // The next request for data then returns false and ends the report.
    FNextBand = NextBand::End;
}

// --- the bank list ------------------------------------------------------------------

TfrmZXRepALGinko::TfrmZXRepALGinko(QObject* AParent)
    : TfrmZXRepALKofuriBase(AParent)
    , lblItakusyaCD(&headerField(*qrbHeader, "lblItakusyaCD", "委託者コード:", 0, 0))
    , lblItakusyaName(&headerField(*qrbHeader, "lblItakusyaName", "委託者名:", 0, 1))
    , lblFurikaeDate(&headerField(*qrbHeader, "lblFurikaeDate", "振替日:", 0, 2))
    , lblGinko(&headerField(*qrbHeader, "lblGinko", "銀行:", 90, 0))
    , lblSiten(&headerField(*qrbHeader, "lblSiten", "支店:", 90, 1))
    , lblKozaNO(&headerField(*qrbHeader, "lblKozaNO", "口座番号:", 90, 2))
    , lblSakuseiDate(&headerField(*qrbHeader, "lblSakuseiDate", "ﾃﾞｰﾀ作成日時:", 90, 3))
    , lblKofuriGroup(&headerField(*qrbHeader, "lblKofuriGroup", "口座振替グループ:", 180, 0, 70))
    , lblSimeTuki(&headerField(*qrbHeader, "lblSimeTuki", "締め対象月:", 180, 1, 70))
    , lblKozaName(&headerField(*qrbHeader, "lblKozaName", "取引先口座名:", 180, 2, 70))
    , qrmSeikyuGroup(&billingreport::memo(*qrbHeader, QStringLiteral("qrmSeikyuGroup"), 180 + kCaption, 9 + 3 * kLine, 70,
                                          kLine, gothic(8.5)))
    , lblGinkoCD(&halfCell(*qrcDetail, "lblGinkoCD", gGinko, gGinkoW, false))
    , lblGinkoName(&halfCell(*qrcDetail, "lblGinkoName", gGinko, gGinkoW, true))
    , lblSitenCD(&halfCell(*qrcDetail, "lblSitenCD", gSiten, gSitenW, false))
    , lblSitenName(&halfCell(*qrcDetail, "lblSitenName", gSiten, gSitenW, true))
    , lblSyumoku(&cell(*qrcDetail, "lblSyumoku", gSyu, gSyuW, kCentre))
    , lblKozaNum(&cell(*qrcDetail, "lblKozaNum", gKoza, gKozaW))
    , lblKozaMeigi(&cell(*qrcDetail, "lblKozaMeigi", gMeigi, gMeigiW))
    , lblKokyakuNum(&cell(*qrcDetail, "lblKokyakuNum", gKokyaku, gKokyakuW))
    , lblSinki(&cell(*qrcDetail, "lblSinki", gSin, gSinW, kCentre))
{
    setObjectName(QStringLiteral("frmZXRepALGinko"));
    ZXReport().setTitle(QStringLiteral("口座振替データ一覧"));
    label(*qrbHeader, QStringLiteral("lblSeikyuGroupCaption"), 180, 9 + 3 * kLine, kCaption, kLine,
          QStringLiteral("請求グループ"), gothic(8.5));
    lblNo->setRect(QRectF(gNo, 0.3, gNoW, kRow - 0.6));
    lblRiyosyaName->setRect(QRectF(gName, 0.3, gNameW, kRow - 0.6));
    // The last argument places the result mark. The base created these cells before this
    // constructor body runs, so they can be moved now.
    LayoutBands(kWidth, gKingaku, gKingakuW, gKekka);
    // The headings take their places from the same constants as the cells, so changing a constant
    // moves both. Bank and branch have two-part headings because their cells show the code above
    // the name.
    const Heading columns[] = {{"lblHNo", "NO", gNo, gNoW},
                               {"lblHName", "利用者名", gName, gNameW},
                               {"lblHGinko", "銀行番号/銀行名", gGinko, gGinkoW},
                               {"lblHSiten", "支店番号/支店名", gSiten, gSitenW},
                               {"lblHSyu", "種", gSyu, gSyuW},
                               {"lblHKoza", "口座番号", gKoza, gKozaW},
                               {"lblHMeigi", "口座名義人", gMeigi, gMeigiW},
                               {"lblHKingaku", "引落金額", gKingaku, gKingakuW},
                               {"lblHKokyaku", "顧客番号", gKokyaku, gKokyakuW},
                               {"lblHSin", "新", gSin, gSinW},
                               {"lblHKekka", "結", gKekka, gKekkaW}};
    columnTitles(*qrbHeader, columns, kWidth);
}

QString TfrmZXRepALGinko::FormatTitle() const
{
    // Formats "1" and "6" have titles of their own; any other code, "3" among them, gets the last
    // one.
    if (SakuseiKbn() == QLatin1String("1"))
        return QStringLiteral("[全銀協フォーマット]");
    if (SakuseiKbn() == QLatin1String("6"))
        return QStringLiteral("[全銀協フォーマット（三菱UFJﾌｧｸﾀｰﾜｲﾄﾞﾈｯﾄ形式）]");
    return QStringLiteral("[全銀協フォーマット (払込ぴよ)]");
}

void TfrmZXRepALGinko::SetHeader()
{
    const TZUKofuri& run = Kofuri();
    const TZUKofuriTorihikiKoza& koza = *run.KofuriTorihikiKoza;
    const QString itakusya = koza.ItakusyaCD->Text();
    // Padded with zeros to ten digits, so "12345" prints as "0000012345"; a longer code stays
    // whole. An empty code is kept blank, as padding would turn it into ten zeros, and the name is
    // then left out too.
    lblItakusyaCD->setText(itakusya.isEmpty() ? QString() : itakusya.rightJustified(10, QLatin1Char('0')));
    lblItakusyaName->setText(itakusya.isEmpty() ? QString() : koza.ItakusyaName->Text());
    lblGinko->setText(koza.BankCD->Text() + QLatin1Char(' ') + run.V_GinkoName->Text());
    lblSiten->setText(koza.SitenCD->Text() + QLatin1Char(' ') + run.V_SitenName->Text());
    const QString& kind = koza.YokinSyumoku->Text();
    // Kinds other than "1", "2" and "9" get no mark, and the number then stands alone.
    const QString mark = kind == QLatin1String("1")   ? QStringLiteral("(普)")
                         : kind == QLatin1String("2") ? QStringLiteral("(当)")
                         : kind == QLatin1String("9") ? QStringLiteral("(他)")
                                                      : QString();
    // Padded to seven digits after the mark: kind "1" with number "1234" prints as "(普)0001234".
    lblKozaNO->setText(mark + koza.KozaNO->Text().rightJustified(7, QLatin1Char('0')));
    SetRunHeader(*lblFurikaeDate, *lblSakuseiDate, *lblKofuriGroup, *lblSimeTuki, *lblKozaName);
}

void TfrmZXRepALGinko::SetPageSeikyuGroup(const QString& AName)
{
    qrmSeikyuGroup->setText(AName);
}

void TfrmZXRepALGinko::ClearMeisaiCells()
{
    // The kind, the new-customer mark and the customer number are set for formats "1", "3" and "6"
    // alone, so for others this is what keeps them blank. A cell added to the row belongs in this
    // list too.
    for (report::Label* each :
         {lblGinkoCD, lblGinkoName, lblSitenCD, lblSitenName, lblSyumoku, lblKozaNum, lblKozaMeigi, lblKokyakuNum, lblSinki})
        each->setText(QString());
}

void TfrmZXRepALGinko::SetMeisaiCells(const TZUKofuriMeisai& ALine)
{
    const TZBRiyosyaKoza& koza = *ALine.RiyosyaKoza;
    lblGinkoCD->setText(koza.GinkoCD->Text());
    lblGinkoName->setText(ALine.V_GinkoName->Text());
    lblSitenCD->setText(koza.SitenCD->Text());
    lblSitenName->setText(ALine.V_SitenName->Text());
    // Padded to seven digits like the run's own account in the header.
    lblKozaNum->setText(koza.KozaNum->Text().rightJustified(7, QLatin1Char('0')));
    lblKozaMeigi->setText(koza.KozaMeigi->Text());
    const QString& kind = koza.YokinSyumoku->Text();
    const int sinki = ALine.SinkiCode->Number();
    // The marks depend on the format. Format "3" knows two account kinds and tells just new from
    // other, while "1" and "6" know four kinds and also a changed account: a new-customer code of
    // 2 prints "他" in format "3" but "変" in the others.
    if (SakuseiKbn() == QLatin1String("3")) {
        lblSyumoku->setText(kind == QLatin1String("1")   ? QStringLiteral("普")
                            : kind == QLatin1String("2") ? QStringLiteral("当")
                                                         : QString());
        lblSinki->setText(sinki == 1 ? QStringLiteral("初") : QStringLiteral("他"));
    } else if (SakuseiKbn() == QLatin1String("1") || SakuseiKbn() == QLatin1String("6")) {
        lblSyumoku->setText(kind == QLatin1String("1")   ? QStringLiteral("普")
                            : kind == QLatin1String("2") ? QStringLiteral("当")
                            : kind == QLatin1String("3") ? QStringLiteral("納")
                            : kind == QLatin1String("9") ? QStringLiteral("他")
                                                         : QString());
        lblSinki->setText(sinki == 1 ? QStringLiteral("初") : sinki == 2 ? QStringLiteral("変") : QStringLiteral("他"));
    }
    // The customer number is formatted from three things, the format, the run's consignor code and
    // the account's number, so it is not simply the stored text.
    if (SakuseiKbn() == QLatin1String("1") || SakuseiKbn() == QLatin1String("6") || SakuseiKbn() == QLatin1String("3"))
        lblKokyakuNum->setText(accounttransfer::kokyakuNumText(SakuseiKbn(), Kofuri().KofuriTorihikiKoza->ItakusyaCD->Text(),
                                                               koza.KokyakuNum->Text()));
}

// --- the post-office list -------------------------------------------------------------

TfrmZXRepALYubin::TfrmZXRepALYubin(QObject* AParent)
    : TfrmZXRepALKofuriBase(AParent)
    , lblJigyonusiNO(&headerField(*qrbHeader, "lblJigyonusiNO", "事業主番号:", 0, 0))
    , lblJigyonusiName(&headerField(*qrbHeader, "lblJigyonusiName", "事業主名:", 0, 1))
    , lblFurikaeDate(&headerField(*qrbHeader, "lblFurikaeDate", "振替日:", 0, 2))
    , lblSaiFurikaeDate(&headerField(*qrbHeader, "lblSaiFurikaeDate", "再振替日:", 0, 3))
    , lblSakuseiDate(&headerField(*qrbHeader, "lblSakuseiDate", "ﾃﾞｰﾀ作成日時:", 90, 0))
    , lblKofuriGroup(&headerField(*qrbHeader, "lblKofuriGroup", "口座振替グループ:", 90, 1))
    , lblSimeTuki(&headerField(*qrbHeader, "lblSimeTuki", "締め対象月:", 90, 2))
    , lblKozaName(&headerField(*qrbHeader, "lblKozaName", "取引先口座名:", 180, 0, 70))
    , lblTucyoKigo(&headerField(*qrbHeader, "lblTucyoKigo", "通帳記号:", 180, 1, 70))
    , lblYucyoKozaNO(&headerField(*qrbHeader, "lblYucyoKozaNO", "口座番号:", 180, 2, 70))
    , qrlSeikyuGroup(&headerField(*qrbHeader, "qrlSeikyuGroup", "請求グループ", 180, 3, 70))
    , lblKigo(&cell(*qrcDetail, "lblKigo", yKigo, yKigoW))
    , lblKozaNum(&cell(*qrcDetail, "lblKozaNum", yKoza, yKozaW))
    , lblKozaMeigi(&cell(*qrcDetail, "lblKozaMeigi", yMeigi, yMeigiW))
{
    setObjectName(QStringLiteral("frmZXRepALYubin"));
    ZXReport().setTitle(QStringLiteral("口座振替データ一覧 (郵便局標準フォーマット２ )"));
    // The base made these two for the bank list's columns, 10 and 40 wide; here they become 12 and
    // 60.
    lblNo->setRect(QRectF(yNo, 0.3, yNoW, kRow - 0.6));
    lblRiyosyaName->setRect(QRectF(yName, 0.3, yNameW, kRow - 0.6));
    // The band is 253 + 24 = 277 wide. The mark's cell is 10 wide, so starting it 7 into the
    // 24-wide result column centres it there, from 260 to 270.
    LayoutBands(yKekka + yKekkaW, yKingaku, yKingakuW, yKekka + 7);
    const Heading columns[] = {{"lblHNo", "NO", yNo, yNoW},
                               {"lblHName", "利用者名", yName, yNameW},
                               {"lblHKigo", "通帳記号", yKigo, yKigoW},
                               {"lblHKoza", "口座番号", yKoza, yKozaW},
                               {"lblHMeigi", "口座名義人", yMeigi, yMeigiW},
                               {"lblHKingaku", "引落金額", yKingaku, yKingakuW},
                               {"lblHKekka", "結", yKekka, yKekkaW}};
    columnTitles(*qrbHeader, columns, yKekka + yKekkaW);
}

QString TfrmZXRepALYubin::FormatTitle() const
{
    // Formats "5" and "4" have their own titles; any other code gets the standard one.
    if (SakuseiKbn() == QLatin1String("5"))
        return QStringLiteral("[ｲﾝﾀｰﾈｯﾄ伝送ゆうちょ形式]");
    if (SakuseiKbn() == QLatin1String("4"))
        return QStringLiteral("[全銀協フォーマット（ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式）]");
    return QStringLiteral("[郵便局標準フォーマット２ ]");
}

void TfrmZXRepALYubin::SetHeader()
{
    const TZUKofuri& run = Kofuri();
    const TZUKofuriTorihikiKoza& koza = *run.KofuriTorihikiKoza;
    // Printed as stored, without the zero padding the bank list gives its consignor code.
    lblJigyonusiNO->setText(koza.JigyonusiNO->Text());
    lblJigyonusiName->setText(koza.JigyonusiName->Text());
    SetRunHeader(*lblFurikaeDate, *lblSakuseiDate, *lblKofuriGroup, *lblSimeTuki, *lblKozaName);
    // Blank when the run has no second debit date; the bank list has no such field.
    lblSaiFurikaeDate->setText(eraDate(*run.SaiFurikaeDate));
    lblTucyoKigo->setText(koza.TucyoKigo->Text());
    lblYucyoKozaNO->setText(koza.YucyoKozaNO->Text());
}

void TfrmZXRepALYubin::SetPageSeikyuGroup(const QString& AName)
{
    qrlSeikyuGroup->setText(AName);
}

void TfrmZXRepALYubin::ClearMeisaiCells()
{
    for (report::Label* each : {lblKigo, lblKozaNum, lblKozaMeigi})
        each->setText(QString());
}

void TfrmZXRepALYubin::SetMeisaiCells(const TZUKofuriMeisai& ALine)
{
    const TZBRiyosyaKoza& koza = *ALine.RiyosyaKoza;
    // Symbol and number are shown as the account's _Kofuri fields give them, unpadded, and the
    // format code plays no part in this row.
    lblKigo->setText(koza.YucyoKigo_Kofuri->Text());
    lblKozaNum->setText(koza.YucyoKozaNum_Kofuri->Text());
    lblKozaMeigi->setText(koza.KozaMeigi->Text());
}

// --- the totals by bank -------------------------------------------------------------

namespace {

// These columns end at 222 + 25 = 247, short of the full 277. The shade, the frame of the total
// and the title row are therefore sized by the last column and not by kWidth.
constexpr qreal tNo = 0, tNoW = 12;
constexpr qreal tGinkoCD = 12, tGinkoCDW = 20;
constexpr qreal tGinko = 32, tGinkoW = 55;
constexpr qreal tSitenCD = 87, tSitenCDW = 20;
constexpr qreal tSiten = 107, tSitenW = 55;
constexpr qreal tKingaku = 162, tKingakuW = 35;
constexpr qreal tKensu = 197, tKensuW = 25;
constexpr qreal tNinzu = 222, tNinzuW = 25;

} // namespace

// FTotal is constructed with the total band, and the cells of that band with the same pointer.
// Members are initialised in the order the class declares them, so qcbGoukei has to stay declared
// before them.
TfrmZXRepALGinkoItiran::TfrmZXRepALGinkoItiran(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , lblFurikaeDate(&label(*qrbHeader, QStringLiteral("lblFurikaeDate"), 0, 9, 90, kLine, QString(), gothic(8.5)))
    , lblSakuseiDate(&headerField(*qrbHeader, "lblSakuseiDate", "ﾃﾞｰﾀ作成日時:", 0, 1))
    , lblKofuriGroup(&headerField(*qrbHeader, "lblKofuriGroup", "口座振替グループ:", 90, 0, 70))
    , lblSimeTuki(&headerField(*qrbHeader, "lblSimeTuki", "締め対象月:", 90, 1, 70))
    , lblKozaName(&headerField(*qrbHeader, "lblKozaName", "取引先口座名:", 90, 2, 70))
    , shpShade(&billingreport::box(*qrcDetail, QStringLiteral("shpShade"), 0, 0, tNinzu + tNinzuW, kRow, QColor(235, 235, 235), 0))
    , lblNo(&cell(*qrcDetail, "lblNo", tNo, tNoW, kCentre))
    , lblGinkoCD(&cell(*qrcDetail, "lblGinkoCD", tGinkoCD, tGinkoCDW, kCentre))
    , lblGinkoName(&cell(*qrcDetail, "lblGinkoName", tGinko, tGinkoW))
    , lblSitenCD(&cell(*qrcDetail, "lblSitenCD", tSitenCD, tSitenCDW, kCentre))
    , lblSitenName(&cell(*qrcDetail, "lblSitenName", tSiten, tSitenW))
    , lblKingaku(&cell(*qrcDetail, "lblKingaku", tKingaku, tKingakuW, kRight))
    , lblKensu(&cell(*qrcDetail, "lblKensu", tKensu, tKensuW, kRight))
    , lblNinzu(&cell(*qrcDetail, "lblNinzu", tNinzu, tNinzuW, kRight))
    , qcbGoukei(&childBand(*this, "qcbGoukei"))
    , lblGoukeiKingaku(&cell(*qcbGoukei, "lblGoukeiKingaku", tKingaku, tKingakuW, kRight))
    , lblGoukeiKensu(&cell(*qcbGoukei, "lblGoukeiKensu", tKensu, tKensuW, kRight))
    , lblGoukeiNinzu(&cell(*qcbGoukei, "lblGoukeiNinzu", tNinzu, tNinzuW, kRight))
    , FView(std::make_unique<TZUPrintFurikaeItiranView>())
    , FTotal(*qcbGoukei)
{
    setObjectName(QStringLiteral("frmZXRepALGinkoItiran"));
    ZXReport().setTitle(QStringLiteral("振替金額合計一覧"));
    billingreport::layOutListPage(*this, kPage);
    // The caption spans the columns left of the sums: 107 + 55 = 162, which is where the amount
    // column begins.
    label(*qcbGoukei, QStringLiteral("lblGoukeiCaption"), 0, 0.3, tSiten + tSitenW, kRow - 0.6, QStringLiteral("合　計"),
          gothic(8.5, true), kCentre);
    billingreport::box(*qcbGoukei, QStringLiteral("shpGoukei"), 0, 0, tNinzu + tNinzuW, kRow);
    const Heading columns[] = {{"lblHNo", "NO", tNo, tNoW},
                               {"lblHGinkoCD", "銀行番号", tGinkoCD, tGinkoCDW},
                               {"lblHGinko", "銀行名", tGinko, tGinkoW},
                               {"lblHSitenCD", "支店番号", tSitenCD, tSitenCDW},
                               {"lblHSiten", "支店名", tSiten, tSitenW},
                               {"lblHKingaku", "金額", tKingaku, tKingakuW},
                               {"lblHKensu", "件数", tKensu, tKensuW},
                               {"lblHNinzu", "人数", tNinzu, tNinzuW}};
    columnTitles(*qrbHeader, columns, tNinzu + tNinzuW);
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { Initialize(); };
}

TfrmZXRepALGinkoItiran::~TfrmZXRepALGinkoItiran() = default;

void TfrmZXRepALGinkoItiran::Initialize()
{
    // Starts at 0 because SetDetailBand raises it before printing; the line lists start at 1 and
    // raise it afterwards.
    FRowNo = 0;
    FTotal.Reset();
    // Detached first, so that leaving early for lack of a run or of rows does not keep the list of
    // an earlier start.
    SetDataList(nullptr);
    const auto* run = zx::zx_cast<TZUKofuri>(FZXTarget);
    if (run == nullptr) {
        FNoData = true;
        return;
    }
    // A view that already holds rows is used as it is, without another query. Its conditions are
    // set just before loading, so the rows stay those of the run it was loaded for, and a report
    // object should serve one run.
    if (FView->MeisaiList->Count() == 0) {
        FView->CKofuriSyoriNentuki->Assign(run->KofuriSyoriNentuki);
        FView->CKofuriGroupNO->Assign(run->KofuriGroupNO);
        FView->CTorihikiKozaCD->Assign(run->TorihikiKozaCD);
        FView->LoadFromDB();
    }
    FNoData = FView->MeisaiList->Count() == 0;
    if (FNoData)
        return;
    // Handed over once rows are known to exist; the base class then goes through them with
    // SetDetailBand.
    SetDataList(FView->MeisaiList);
    const QString format = run->GetSakuseiKbn();
    qrlReportTitle->setText(format == QLatin1String("1")   ? QStringLiteral("引落先別合計一覧 [全銀協フォーマット]")
                            : format == QLatin1String("6") ? QStringLiteral("引落先別合計一覧 [全銀協フォーマット (三菱UFJﾌｧｸﾀｰﾜｲﾄﾞﾈｯﾄ形式)]")
                                                           : QStringLiteral("引落先別合計一覧 [全銀協フォーマット (払込ぴよ)]"));
    // Caption and date form one text here, "<振替日:" + date + ">", so this label has no caption
    // label of its own and is not among the fields of setRunFields.
    lblFurikaeDate->setText(QStringLiteral("<振替日:") + eraDate(*run->FurikaeDate) + QStringLiteral(">"));
    setRunFields(*run, kofuriGroupName(*run), *lblSakuseiDate, *lblKofuriGroup, *lblSimeTuki, *lblKozaName);
}

void TfrmZXRepALGinkoItiran::ClearDetailBand()
{
    for (report::Label* each : {lblNo, lblGinkoCD, lblGinkoName, lblSitenCD, lblSitenName, lblKingaku, lblKensu, lblNinzu})
        each->setText(QString());
}

void TfrmZXRepALGinkoItiran::SetDetailBand(int, int, TObject* AItem, TObject*, bool, bool&, bool&)
{
    const auto* row = zx::zx_cast<TZUPrintFurikaeItiran>(AItem);
    // An item of another type is passed over before the number is raised, so the numbering has no
    // gap.
    if (row == nullptr)
        return;
    ++FRowNo;
    // The number is already raised here, so the even rows are shaded, as in the line lists.
    shpShade->setEnabled(FRowNo % 2 == 0);
    lblNo->setText(QString::number(FRowNo));
    lblGinkoCD->setText(row->Ginko->BankCD->Text());
    lblGinkoName->setText(row->Ginko->BankName->Text());
    lblSitenCD->setText(row->Siten->SitenCD->Text());
    lblSitenName->setText(row->Siten->SitenName->Text());
    lblKingaku->setText(amountText(row->Kingaku->Number()));
    lblKensu->setText(amountText(row->Kensu->Number()));
    lblNinzu->setText(amountText(row->Ninzu->Number()));
}

void TfrmZXRepALGinkoItiran::SetInsertBand(int, int, int, bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    // FTotal decides from AIsEnd whether the total band is due and passes it on through ABand and
    // AInsert. When it answers false there is nothing to fill.
    if (!FTotal.Insert(AIsEnd, ABand, AInsert))
        return;
    // The three sums are the view's own and are not added up from the printed rows.
    lblGoukeiNinzu->setText(amountText(FView->GoukeiNinzu->Number()));
    lblGoukeiKensu->setText(amountText(FView->GoukeiKensu->Number()));
    lblGoukeiKingaku->setText(amountText(FView->GoukeiKingaku->Number()));
}
