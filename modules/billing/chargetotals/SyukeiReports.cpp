/*
 * Builds and fills the printed charge summary tables, and the CSV lines that go with them on
 * request, from one shared form driven by a TSyukeiLayout. The constructor lays out the bands;
 * ZXReportBeforePrint loads the data once, resets the run's state and fills the header;
 * ZXReportNeedData is then called repeatedly and attaches a person row, a subtotal or the grand
 * total. FillRow adds each row to running totals kept on the labels in the data object and
 * FillTotals reads them, so rows have to be filled in order and once per run.
 */
#include "modules/billing/chargetotals/SyukeiReports.h"

#include "modules/billing/chargetotals/RiyoryokinSyukei.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBCategory.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXStringList.h"

#include <QColor>

#include <algorithm>

using namespace chargetotals;

namespace {

// The page body of A4 landscape within its 10 mm margins.
constexpr qreal kBody = 277.0;
constexpr qreal kTotalWidth = 20.0;
// One tier holds an amount of 3.8 mm starting at 0.2 mm and a count of 2.8 mm starting at 4 mm,
// which ends at 6.8 mm.
constexpr qreal kTierHeight = 7.0;
constexpr qreal kHeadingHeight = 8.0;
constexpr qreal kInfoTop = 8.0;
constexpr qreal kCaptionTop = 21.0;

// The font rules of the tables, by the bytes of the text shown.
qreal columnAmountFont(int ABytes)
{
    // "123,456" is 7 bytes and gets 9 points, "1,234,567" is 9 bytes and gets 7, and "12,345,678"
    // with 10 bytes drops to 6.
    return ABytes > 9 ? 6 : ABytes > 7 ? 7 : 9;
}

qreal columnCountFont(int ABytes)
{
    // Counts carry thousands separators too: 999 prints at 9 points, "1,234" (5 bytes) at 7 and
    // "12,345" at 6.
    return ABytes > 5 ? 6 : ABytes > 4 ? 7 : 9;
}

qreal rowTotalFont(int ABytes)
{
    return ABytes > 9 ? 7 : ABytes > 7 ? 10 : 12;
}

qreal tableTotalFont(int ABytes)
{
    return ABytes > 10 ? 7 : ABytes > 9 ? 8 : ABytes > 7 ? 10 : 12;
}

qreal smallTableTotalFont(int ABytes)
{
    return ABytes > 10 ? 6 : ABytes > 7 ? 7 : 9;
}

// Text and font are set together because the size depends on the text shown; a label reused for
// the next row would otherwise keep the previous size.
void showText(report::Label& ALabel, const QString& AText, qreal APoints)
{
    ALabel.setText(AText);
    ALabel.setFont(ReportFont(APoints));
}

QString hokenSyuruiName(const QString& AKind)
{
    static const QStringList names{QStringLiteral("社保"), QStringLiteral("国保"), QStringLiteral("公費"),
                                   QStringLiteral("後期"), QStringLiteral("退職者")};
    // toInt gives 0 for text that is not a number, so index becomes -1 and the name is empty. "4"
    // gives index 3, 後期, and "6" is past the end.
    const int index = AKind.toInt() - 1;
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString hokenSyurui2Name(const QString& AKind)
{
    if (AKind == QLatin1String("1"))
        return QStringLiteral("単独");
    if (AKind == QLatin1String("2"))
        return QStringLiteral("２併");
    if (AKind == QLatin1String("3"))
        return QStringLiteral("３併");
    return {};
}

QString plainDigits(qint64 AValue)
{
    return QString::number(AValue);
}

QString nonZeroDigits(qint64 AValue)
{
    return AValue == 0 ? QString() : QString::number(AValue);
}

// Surrounding blanks are ignored, and text that is no whole number gives ADefault, so the caller
// decides what unreadable text means.
int textNumber(const QString& AText, int ADefault)
{
    bool ok = false;
    const int value = AText.trimmed().toInt(&ok);
    return ok ? value : ADefault;
}

} // namespace

// Creates the bands and labels once from the layout; each run then refills them. The label vectors
// are filled in column order, so entry i of the headings, amounts, counts and column totals
// belongs to label i of the data.
TfrmRiyoryokinSyukeiBase::TfrmRiyoryokinSyukeiBase(const TSyukeiLayout& ALayout, QObject* AParent)
    : TfrmZXRepList(AParent)
    , FLayout(ALayout)
{
    ZXReportSet.SetZXItemEnableds({TZXItemEnabled::ieOutputDate, TZXItemEnabled::iePage});
    // More than 15 charge columns go on two tiers, and rounding up puts an odd one on the first.
    // 18 columns give 9 per tier; 8 columns stay on one tier.
    const int tiers = FLayout.Columns > 15 ? 2 : 1;
    const int perTier = (FLayout.Columns + tiers - 1) / tiers;
    // The fixed columns end at 82 mm, or at 118 mm with the five insurance columns. The caption
    // and row label positions below have to add up to the same widths.
    const qreal fixedWidth = FLayout.InsuranceColumns ? 118.0 : 82.0;
    // With 18 columns and an 82 mm fixed part, (277 - 20 - 82) / 9 gives about 19.4 mm per column.
    const qreal columnWidth = (kBody - kTotalWidth - fixedWidth) / perTier;
    // Maps a column index to its cell, filling the first tier from left to right before the
    // second: with 9 per tier, index 10 lands in the second column of the second tier. Header,
    // rows and totals share it, which keeps them aligned.
    const auto columnRect = [&](int AIndex, qreal ATop, qreal AHeight) {
        return QRectF(fixedWidth + (AIndex % perTier) * columnWidth, ATop + (AIndex / perTier) * AHeight, columnWidth,
                      AHeight);
    };

    // Header band: the run's conditions, then the column captions.
    qrbHeader->setHeight(kCaptionTop + tiers * kHeadingHeight + 1);
    const auto info = [this](const char* AName, const QString& ACaption, qreal ALeft, qreal ATop, qreal AWidth) {
        qrbHeader->add<report::Label>(QStringLiteral("cap_") + QLatin1String(AName), QRectF(ALeft, ATop, 30, 4.5),
                                      ACaption, ReportFont(8));
        return &qrbHeader->add<report::Label>(QLatin1String(AName), QRectF(ALeft + 30, ATop, AWidth, 4.5), QString(),
                                              ReportFont(9));
    };
    qrlGroupName = info("qrlGroupName", QStringLiteral("請求管理グループ名:"), 0, kInfoTop, 60);
    qrlSyoriNengetu = info("qrlSyoriNengetu", QStringLiteral("締め対象月:"), 100, kInfoTop, 40);
    qrlKikanName = info("qrlKikanName", QStringLiteral("事業所名:"), 0, kInfoTop + 4.5, 60);
    qrlSvcName = info("qrlSvcName", QStringLiteral("ｻｰﾋﾞｽ種類名:"), 100, kInfoTop + 4.5, 60);
    lblCategoryName = info("lblCategoryName", QStringLiteral("カテゴリ名:"), 195, kInfoTop, 50);
    // The value and its caption share group 1, so that Prepare can show or hide both with one
    // call.
    lblCategoryName->setGroup(1);
    qrbHeader->printable(QStringLiteral("cap_lblCategoryName"))->setGroup(1);
    lblNarabiJyun = info("lblNarabiJyun", QStringLiteral("並び順:"), 195, kInfoTop + 4.5, 40);
    lblNarabiJyun->setText(QStringLiteral("フリガナ順"));
    lblMidasi = &qrbHeader->add<report::Label>(QStringLiteral("lblMidasi"), QRectF(fixedWidth, kCaptionTop - 4.5, 80, 4.5),
                                               QString(), ReportFont(8));
    lblMidasi->setEnabled(FLayout.Legend);
    const qreal captionHeight = tiers * kHeadingHeight;
    struct Caption {
        const char* text;
        qreal left, width;
    };
    // Left edge and width in millimetres; each column starts where the one before it ends. The
    // rowLabel calls below repeat these numbers, so the two lists have to change together.
    std::vector<Caption> captions{{"No", 0, 8}, {"利用者ID", 8, 18}, {"利用者名", 26, 30}, {"提供年月", 56, 12},
                                  {"要介護\n状態区分", 68, 14}};
    if (FLayout.InsuranceColumns)
        captions.insert(captions.end(), {{"保険\n種類1", 82, 8}, {"保険\n種類2", 90, 8}, {"公費1", 98, 7},
                                         {"公費2", 105, 7}, {"日数", 112, 6}});
    captions.push_back({"合計", kBody - kTotalWidth, kTotalWidth});
    for (const Caption& c : captions) {
        auto& frame = qrbHeader->add<report::Shape>(QString(), QRectF(c.left, kCaptionTop, c.width, captionHeight));
        frame.setPen({0.2});
        auto& text = qrbHeader->add<report::Memo>(QString(), QRectF(c.left + 0.5, kCaptionTop + 0.5, c.width - 1,
                                                                  captionHeight - 1),
                                                  QString::fromUtf8(c.text), ReportFont(8));
        text.setAlignment(Qt::AlignCenter);
        text.setStretch(false);
    }
    for (int index = 0; index < FLayout.Columns; ++index) {
        const QRectF cell = columnRect(index, kCaptionTop, kHeadingHeight);
        qrbHeader->add<report::Shape>(QString(), cell).setPen({0.2});
        auto& memo = qrbHeader->add<report::Memo>(QStringLiteral("lblRyokinName%1").arg(index + 1),
                                                  cell.adjusted(0.4, 0.4, -0.4, -0.4), QString(), ReportFont(8));
        memo.setStretch(false);
        memo.setAlignment(Qt::AlignCenter);
        lblRyokinName.push_back(&memo);
    }

    // Row band.
    qrcDetail = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcDetail"), tiers * kTierHeight);
    qrsBackColor = &qrcDetail->add<report::Shape>(QStringLiteral("qrsBackColor"),
                                                  QRectF(0, 0, kBody, tiers * kTierHeight));
    qrsBackColor->setPen({0.1});
    const qreal rowHeight = tiers * kTierHeight;
    const auto rowLabel = [this, rowHeight](const char* AName, qreal ALeft, qreal AWidth, Qt::Alignment AAlign) {
        auto& label = qrcDetail->add<report::Label>(QLatin1String(AName), QRectF(ALeft + 1, 0, AWidth - 2, rowHeight),
                                                    QString(), ReportFont(9));
        label.setAlignment(AAlign | Qt::AlignVCenter);
        return &label;
    };
    lblNo = rowLabel("lblNo", 0, 8, Qt::AlignRight);
    lblRiyosyaID = rowLabel("lblRiyosyaID", 8, 18, Qt::AlignLeft);
    lblRiyosyaName = rowLabel("lblRiyosyaName", 26, 30, Qt::AlignLeft);
    lblTeikyoNentuki = rowLabel("lblTeikyoNentuki", 56, 12, Qt::AlignHCenter);
    lblYokaigodo = rowLabel("lblYokaigodo", 68, 14, Qt::AlignHCenter);
    // Without insurance columns no labels are created for these pointers, which is why
    // ClearRowLabels tests for null and FillRow writes them only under the same condition.
    if (FLayout.InsuranceColumns) {
        lblHokenSyurui1 = rowLabel("lblHokenSyurui1", 82, 8, Qt::AlignHCenter);
        lblHokenSyurui2 = rowLabel("lblHokenSyurui2", 90, 8, Qt::AlignHCenter);
        lblKohi1 = rowLabel("lblKohi1", 98, 7, Qt::AlignHCenter);
        lblKohi2 = rowLabel("lblKohi2", 105, 7, Qt::AlignHCenter);
        lblKaisu = rowLabel("lblKaisu", 112, 6, Qt::AlignRight);
    }
    for (int index = 0; index < FLayout.Columns; ++index) {
        const QRectF cell = columnRect(index, 0, kTierHeight);
        qrcDetail->add<report::Line>(QString(), QRectF(cell.left(), cell.top(), 0, kTierHeight),
                                     report::Line::Direction::Vertical)
            .setPen({0.1});
        auto& amount = qrcDetail->add<report::Label>(QStringLiteral("lblRyokin%1").arg(index + 1),
                                                     QRectF(cell.left() + 0.3, cell.top() + 0.2, cell.width() - 0.8, 3.8),
                                                     QString(), ReportFont(9));
        amount.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblRyokin.push_back(&amount);
        auto& count = qrcDetail->add<report::Label>(QStringLiteral("lblRyokinCnt%1").arg(index + 1),
                                                    QRectF(cell.left() + 0.3, cell.top() + 4, cell.width() - 0.8, 2.8),
                                                    QString(), ReportFont(7));
        count.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The count labels are created even for a layout without counts, which keeps the vector
        // indexes valid; they are just disabled.
        count.setEnabled(FLayout.Counts);
        lblRyokinCnt.push_back(&count);
    }
    qrcDetail->add<report::Line>(QString(), QRectF(kBody - kTotalWidth, 0, 0, rowHeight),
                                 report::Line::Direction::Vertical)
        .setPen({0.1});
    // The row total goes in as one extra entry after the charge columns, so lblRyokin has Columns
    // + 1 entries and the total is reached with back(). lblRyokinKei is built the same way; the
    // count vectors have no such entry.
    auto& rowTotal = qrcDetail->add<report::Label>(QStringLiteral("lblRyokin%1").arg(FLayout.Columns + 1),
                                                   QRectF(kBody - kTotalWidth + 0.5, 0, kTotalWidth - 1, rowHeight),
                                                   QString(), ReportFont(12));
    rowTotal.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRyokin.push_back(&rowTotal);

    // Totals band.
    qrcGokei = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcGokei"), rowHeight);
    qrcGokei->add<report::Shape>(QString(), QRectF(0, 0, kBody, rowHeight)).setPen({0.3});
    lblTotalLabel = &qrcGokei->add<report::Label>(QStringLiteral("lblTotalLabel"), QRectF(1, 0, 44, rowHeight),
                                                  QString(), ReportFont(9));
    lblRowCnt = &qrcGokei->add<report::Label>(QStringLiteral("lblRowCnt"), QRectF(45, 0, 30, rowHeight), QString(),
                                              ReportFont(9));
    for (int index = 0; index < FLayout.Columns; ++index) {
        const QRectF cell = columnRect(index, 0, kTierHeight);
        qrcGokei->add<report::Line>(QString(), QRectF(cell.left(), cell.top(), 0, kTierHeight),
                                    report::Line::Direction::Vertical)
            .setPen({0.1});
        auto& amount = qrcGokei->add<report::Label>(QStringLiteral("lblRyokinKei%1").arg(index + 1),
                                                    QRectF(cell.left() + 0.3, cell.top() + 0.2, cell.width() - 0.8, 3.8),
                                                    QString(), ReportFont(9));
        amount.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblRyokinKei.push_back(&amount);
        auto& count = qrcGokei->add<report::Label>(QStringLiteral("lblRyokinCntKei%1").arg(index + 1),
                                                   QRectF(cell.left() + 0.3, cell.top() + 4, cell.width() - 0.8, 2.8),
                                                   QString(), ReportFont(7));
        count.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count.setEnabled(FLayout.Counts);
        lblRyokinCntKei.push_back(&count);
    }
    auto& tableTotal = qrcGokei->add<report::Label>(QStringLiteral("lblRyokinKei%1").arg(FLayout.Columns + 1),
                                                    QRectF(kBody - kTotalWidth + 0.5, 0, kTotalWidth - 1, rowHeight),
                                                    QString(), ReportFont(12));
    tableTotal.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblRyokinKei.push_back(&tableTotal);
}

TfrmRiyoryokinSyukeiBase::~TfrmRiyoryokinSyukeiBase() = default;

// Prepare tests the result for null. The other methods dereference it without a test, because they
// run only after Prepare has succeeded.
TZURiyoryokinSyukei* TfrmRiyoryokinSyukeiBase::Data() const
{
    return zx::zx_cast<TZURiyoryokinSyukei>(FZXTarget);
}

// Loads in order of dependence: the masters, the category, the FIryoKouhi list if the layout shows
// insurance data, and last the report data itself. A failed read returns false, which the caller
// treats like an empty result.
bool TfrmRiyoryokinSyukeiBase::Prepare()
{
    TZURiyoryokinSyukei* data = Data();
    if (data == nullptr || !FMasters.Load(data->ZXOpenKey()))
        return false;
    // The caller may supply a category; if not, the form creates and owns one. data gets only the
    // raw pointer, so the form has to live as long as data uses it.
    if (data->Category == nullptr) {
        FOwnCategory = std::make_unique<TZBCategory>();
        data->Category = FOwnCategory.get();
    }
    TZBCategory& category = *data->Category;
    if (data->IsCategoryBasis()) {
        category.CDataSikibetu->Clear();
        category.CategoryType->SetText(QStringLiteral("0010"));
        category.CategoryCD->SetNumberText(data->CCategoryCD->Text());
        if (!category.LoadFromDB())
            return false;
        GroupEnabledSet(1, true);
        lblCategoryName->setText(category.CategoryName->Text());
    } else {
        if (!category.LoadByCode(QStringLiteral("0010"), QStringLiteral("基本分類")))
            return false;
        GroupEnabledSet(1, false);
    }
    // The list stays owned by FMasters and is handed over before data->LoadFromDB, so that it is
    // in place during the load.
    data->KohiMList = &FMasters.KohiMList;
    if (FLayout.InsuranceColumns) {
        FIryoKouhi = std::make_unique<TZLIryoKouhiListView>();
        FIryoKouhi->CSiteiTuki->Assign(data->CSeikyuTaisyoTuki);
        if (!FIryoKouhi->LoadFromDB())
            return false;
    }
    return data->LoadFromDB();
}

// Starts a print run, which can happen more than once on the same form: loading is done the first
// time only, while totals, header and position are reset for each run.
void TfrmRiyoryokinSyukeiBase::ZXReportBeforePrint(bool& PrintReport)
{
    TZURiyoryokinSyukei* data = Data();
    FCsvList = ParamList.empty() ? nullptr : zx::zx_cast<TStringList>(ParamList.front());
    if (!FPrepared) {
        // Set before Prepare runs, so a failed load is not tried again; FNoData keeps the outcome
        // for later runs.
        FPrepared = true;
        // The order of the || matters: when Prepare fails, data may be null and is not touched.
        FNoData = !Prepare() || data->RiyosyaSyukeiList->Count() == 0;
        // Only paper is limited to the layout's columns. The CSV header and the sums cover all
        // labels, so a CSV run needs no warning.
        if (!FNoData && FCsvList == nullptr && data->SyukeiLabelList->Count() > FLayout.Columns) {
            const QString limit = QString::number(FLayout.Columns);
            ZXR().MWarning(QStringLiteral("見出しの集計項目数が表示制限の%1を超えました。").arg(limit) + QStringLiteral("\r\n") +
                           QStringLiteral("その制限を超えた集計項目は表示されませんのでご注意ください（合計金額は問題ありません）") +
                           QStringLiteral("\r\n") + QStringLiteral("すべての集計項目を表示する場合は、外部ファイル出力をご利用ください") +
                           QStringLiteral("\r\n\r\n") + QStringLiteral("OKボタンを押下すると引き続き処理が実行されます"));
        }
    }
    TfrmZXRepList::ZXReportBeforePrint(PrintReport);
    if (FNoData) {
        PrintReport = false;
        return;
    }
    if (!PrintReport)
        return;
    // FillRow only adds to the Tatekei totals, so they have to be emptied for each run; otherwise
    // a second print would start from the sums of the first.
    data->ClearTatekei();
    // Type "2" puts counts into the CSV instead of amounts and drops its total column. It is set
    // before FillHeader, which already depends on it through CsvHeader.
    FCountsCsv = data->CCSVOutPutType->Text() == QLatin1String("2");
    if (FCsvList != nullptr)
        FCsvList->Clear();

    FRowIndex = 0;
    // FillHeader writes only as many headings as there are labels, so the remaining columns need
    // their blank from here.
    for (report::Memo* memo : lblRyokinName)
        memo->setText(QStringLiteral(" "));
    FillHeader();
    FNextBand = nbRow;
    // The insurance and care-level groupings get subtotals in each run, the service month only
    // when CTeikyoTukiSyokei is set. Without a group key the rows run straight on to the grand
    // total.
    FHasGroupKey = FLayout.Grouping != TSyukeiLayout::grServiceMonth || data->CTeikyoTukiSyokei->Value();
    FGroupKey = FHasGroupKey ? GroupKeyOf(*data->Riyosya(0)) : QString();
    for (report::Label* label : lblRyokinKei)
        label->setText(QStringLiteral(" "));
    for (report::Label* label : lblRyokinCntKei)
        label->setText(QStringLiteral(" "));
    // FRowNo is the number printed and restarts after a subtotal; FRowCounter runs on through the
    // whole report for the grand total.
    FRowNo = 1;
    FRowCounter = 0;
    qrbDetailContena->setChild(nullptr);
}

// Gives the value whose change ends a group. Only neighbouring rows are compared, so the rows have
// to arrive sorted by it; otherwise one group would be split over several subtotals.
QString TfrmRiyoryokinSyukeiBase::GroupKeyOf(const TZURiyosyaSyukei& ARiyosya) const
{
    switch (FLayout.Grouping) {
    case TSyukeiLayout::grHokenSyurui:
        return ARiyosya.HokenSyurui1->Text();
    case TSyukeiLayout::grNintei:
        return ARiyosya.YokaigodoCD->GetNumberText();
    case TSyukeiLayout::grServiceMonth:
        break;
    }
    return ARiyosya.TeikyoNentuki->IsNull() ? QString() : QString::number(ARiyosya.TeikyoNentuki->AsYYYYMM());
}

void TfrmRiyoryokinSyukeiBase::FillHeader()
{
    const TZURiyoryokinSyukei& data = *Data();
    qrlGroupName->setText(FMasters.GroupName(data.CSeikyuGroupNO->Number()));
    qrlSyoriNengetu->setText(data.CSeikyuTaisyoTuki->WarekiShortString());
    qrlKikanName->setText(FMasters.OfficeName(data.CJigyosyoCD->Number()));
    qrlSvcName->setText(FMasters.ResourceName(data.CSigenCD->Number()));
    const bool byCharge = data.CSyuturyokuKubun->Text() == QLatin1String("1");
    QString title = FLayout.FixedTitle;
    // A fixed title wins; otherwise the run's output kind picks between the layout's two titles.
    if (title.isEmpty())
        title = byCharge ? FLayout.TitleByCharge : FLayout.TitleByCategory;
    ZXReport().setTitle(title);
    qrlReportTitle->setText(title);
    lblMidasi->setText(byCharge ? QStringLiteral("利用料金   [ 件数/金額（円） ]") : QStringLiteral("カテゴリ   [ 件数/金額（円） ]"));
    if (data.CNarabiJyun->Text() != QLatin1String("3"))
        lblNarabiJyun->setText(NarabiJyunText(data.CNarabiJyun->Text()));
    if (FCsvList != nullptr)
        AppendCsv(CsvHeader());
    for (int index = 0; index < std::min<int>(FLayout.Columns, data.SyukeiLabelList->Count()); ++index) {
        const QString text = data.Label(index)->RyokinName->Text();
        report::Memo& memo = *lblRyokinName[index];
        memo.setText(text);
        // With a limit of 24 bytes, twelve full-width characters (2 bytes each in CP932) still
        // print at 8 points, and a thirteenth brings the heading down to 7.
        memo.setFont(ReportFont(ByteLength(text) <= FLayout.HeadingFont8Bytes ? 8 : 7));
    }
}

// The cells before the charge columns have to match, in number and order, those that FillRow and
// FillTotals write: 12 in the plain form, 17 with insurance data, and one more when rooms are
// shown.
QStringList TfrmRiyoryokinSyukeiBase::CsvHeader() const
{
    const TZURiyoryokinSyukei& data = *Data();
    const bool rooms = data.CIsRoomDisp->Value() && FLayout.Csv != TSyukeiLayout::csvNintei;
    QStringList cells{QStringLiteral("No.")};
    if (rooms)
        cells << QStringLiteral("居室");
    cells << QStringLiteral("利用者ID") << QStringLiteral("利用者名") << QStringLiteral("ﾌﾘｶﾞﾅ");
    if (FLayout.Csv == TSyukeiLayout::csvHoken)
        cells << QStringLiteral("保険種類１") << QStringLiteral("保険種類２") << QStringLiteral("公費①") << QStringLiteral("公費②")
              << QStringLiteral("提供年月") << QStringLiteral("提供日数");
    else
        cells << QStringLiteral("提供年月");
    cells << QStringLiteral("要介護度") << QStringLiteral("保険者番号") << QStringLiteral("保険者名") << QStringLiteral("被保険者番号")
          << QStringLiteral("請求作成") << QStringLiteral("支払方法") << QStringLiteral("請求発行");
    for (int index = 0; index < data.SyukeiLabelList->Count(); ++index) {
        const TZUSyukeiLabel* label = data.Label(index);
        // Labels with an item code get the service kind and item in front, such as "11･1234 name";
        // type 9999 and labels without an item code show the name alone.
        if (label->RyokinSyubetu->Text() == QLatin1String("9999") || label->ServiceKoumokuCD->IsNull())
            cells << label->RyokinName->Text();
        else
            cells << label->ServiceSyuruiCD->Text() + QStringLiteral("･") + label->ServiceKoumokuCD->Text() +
                         QLatin1Char(' ') + label->RyokinName->Text();
    }
    if (!FCountsCsv)
        cells << QStringLiteral("合計");
    return cells;
}

// Joins the cells into one line. FCsvList is used without a test, so callers have to check it
// first.
void TfrmRiyoryokinSyukeiBase::AppendCsv(const QStringList& ACells)
{
    FCsvList->Add(TStringList(ACells).CommaText());
}

// Blanks the row band before FillRow, because its labels are reused from row to row and columns
// without a data label are not written again.
void TfrmRiyoryokinSyukeiBase::ClearRowLabels()
{
    for (report::Label* label : {lblNo, lblRiyosyaID, lblRiyosyaName, lblTeikyoNentuki, lblYokaigodo, lblHokenSyurui1,
                                 lblHokenSyurui2, lblKohi1, lblKohi2, lblKaisu}) {
        if (label != nullptr)
            label->setText(QStringLiteral(" "));
    }
    for (report::Label* label : lblRyokin)
        label->setText(QStringLiteral(" "));
    for (report::Label* label : lblRyokinCnt)
        label->setText(QStringLiteral(" "));
}

// Fills the row band and builds the CSV cells side by side, then adds the person's counts and
// amounts to the running totals. Calling it twice for one row would count that row twice.
void TfrmRiyoryokinSyukeiBase::FillRow(const TZURiyosyaSyukei& ARiyosya)
{
    TZURiyoryokinSyukei& data = *Data();
    const bool csv = FCsvList != nullptr;
    QStringList cells;
    lblNo->setText(QString::number(FRowNo));
    cells << QString::number(FRowNo);
    // Odd rows are white and even ones pale yellow. As FRowNo restarts after a subtotal, a new
    // group begins with white again.
    qrsBackColor->setFill(FRowNo % 2 == 1 ? QColor(255, 255, 255) : QColor(255, 255, 230));
    const bool rooms = data.CIsRoomDisp->Value() && FLayout.Csv != TSyukeiLayout::csvNintei;
    if (rooms)
        cells << ARiyosya.RoomName->Text();
    lblRiyosyaID->setText(ARiyosya.Riyosya->RiyosyaID_D());
    lblRiyosyaName->setText(ARiyosya.Riyosya->RiyosyaName());
    cells << ARiyosya.Riyosya->RiyosyaID_D() << ARiyosya.Riyosya->RiyosyaName() << ARiyosya.Riyosya->RiyosyaKanaName();
    const QString month = TeikyoMonthText(*ARiyosya.TeikyoNentuki);
    lblTeikyoNentuki->setText(month);
    const QString careName = FMasters.CareLevelName(*ARiyosya.YokaigodoCD, false);
    const QString carePaper = FMasters.CareLevelName(*ARiyosya.YokaigodoCD, FLayout.ShortCareLevel);
    lblYokaigodo->setText(carePaper);
    if (FLayout.InsuranceColumns) {
        const QString kind1 = hokenSyuruiName(ARiyosya.HokenSyurui1->Text());
        const QString kind2 = hokenSyurui2Name(ARiyosya.HokenSyurui2->Text());
        // Looks up the law number for a public-expense code; a null code, one not in the list and
        // an entry without a number give an empty text.
        const auto lawNumber = [this](const TZXNumber& AKohi) {
            const TZLIryoKouhiM* kohi =
                AKohi.IsNull() || !FIryoKouhi ? nullptr : FIryoKouhi->FindKouhiFutanID(AKohi.GetNumberText());
            return kohi && !kohi->HoubetuNo->IsNull() ? kohi->HoubetuNo->GetNumberText() : QString();
        };
        // A day counts when its state is a number other than 0; a day without a
        // state is no service day.
        int days = 0;
        for (int index = 0; index < ARiyosya.ServiceTeikyobiList->Count(); ++index)
            days += textNumber(ARiyosya.Teikyobi(index)->JissiJyokyo->Text(), 0) != 0 ? 1 : 0;
        lblHokenSyurui1->setText(kind1);
        lblHokenSyurui2->setText(kind2);
        lblKohi1->setText(lawNumber(*ARiyosya.Kohi1));
        lblKohi2->setText(lawNumber(*ARiyosya.Kohi2));
        // Zero days are left blank on paper but written as 0 in the CSV.
        lblKaisu->setText(days == 0 ? QString() : QString::number(days));
        cells << kind1 << kind2 << lawNumber(*ARiyosya.Kohi1) << lawNumber(*ARiyosya.Kohi2) << month
              << QString::number(days);
        // Kept for the subtotal, which comes directly after the group's last row and takes its
        // caption from here.
        FLastGroupCaption = kind1;
    } else {
        cells << month;
        FLastGroupCaption = FLayout.Grouping == TSyukeiLayout::grNintei ? carePaper : month;
    }
    cells << careName;
    const TZBSityouson* insurer = FMasters.Sityouson(*ARiyosya.Sityoson->SityousonCD);
    // Numbers are padded with leading zeros, to six digits here and to ten for the insured number:
    // 12345 becomes "012345".
    cells << (insurer && !insurer->HokensyaCD->IsNull() ? insurer->HokensyaCD->GetNumberText().rightJustified(6, QLatin1Char('0'))
                                                        : QString())
          << (insurer ? insurer->SityousonName->Text() : QString())
          << (ARiyosya.HihokensyaNum->IsNull() ? QString()
                                               : ARiyosya.HihokensyaNum->Text().rightJustified(10, QLatin1Char('0')));
    cells << (ARiyosya.Sub_SeikyusyoHakkoKbn->IsNull() ? QString() : QStringLiteral("○"));
    QString payment;
    // A transfer state of 1 or more comes before the payment method, so such a row shows 口座振替*
    // even when the method is "1" or "3".
    if (textNumber(ARiyosya.Sub_KofuriSyoriJyotai->Text(), 0) >= 1)
        payment = QStringLiteral("口座振替*");
    else if (ARiyosya.Sub_SiharaiHoho->Text() == QLatin1String("1"))
        payment = QStringLiteral("現金");
    else if (ARiyosya.Sub_SiharaiHoho->Text() == QLatin1String("2"))
        payment = QStringLiteral("口座振替");
    else if (ARiyosya.Sub_SiharaiHoho->Text() == QLatin1String("3"))
        payment = QStringLiteral("振込");
    cells << payment << (ARiyosya.Sub_SeikyusyoHakkoKbn->Text() == QLatin1String("2") ? QStringLiteral("○") : QString());

    const bool columnCells = !(FLayout.Csv == TSyukeiLayout::csvNintei && FCountsCsv);
    // Runs over all labels and not just the printed ones, so that the totals also cover those the
    // paper has no column for.
    for (int index = 0; index < data.SyukeiLabelList->Count(); ++index) {
        TZUSyukeiLabel* label = data.Label(index);
        qint64 count = 0, amount = 0;
        ARiyosya.SumByKey(label->KeyInfo->Text(), count, amount);
        label->RiyosyaTemp_Kaisu->SetNumber(static_cast<qint32>(count));
        label->RiyosyaTemp_Kingaku->SetNumber(static_cast<qint32>(amount));
        // Each row goes into two sums, one for the whole table and one for the current group; only
        // the group's sum is reset after a subtotal.
        for (TZXNumber* total : {label->Tatekei_Kaisu, label->Tatekei_Kaisu_Syokei})
            total->SetNumber(static_cast<qint32>(total->Number() + count));
        for (TZXNumber* total : {label->Tatekei_Kingaku, label->Tatekei_Kingaku_Syokei})
            total->SetNumber(static_cast<qint32>(total->Number() + amount));
        if (index < FLayout.Columns) {
            // With counts shown, an amount of 0 is printed when the count is not 0, so three uses
            // at no charge stay visible. Without counts, an amount of 0 is left blank.
            const bool hidden = FLayout.Counts ? amount == 0 && count == 0 : amount == 0;
            const QString text = hidden ? QString() : MoneyText(amount);
            showText(*lblRyokin[index], text, columnAmountFont(ByteLength(text)));
            if (FLayout.Counts) {
                const QString countText = count == 0 ? QString() : MoneyText(count);
                showText(*lblRyokinCnt[index], countText, columnCountFont(ByteLength(countText)));
            }
        }
        if (columnCells)
            cells << (FCountsCsv ? nonZeroDigits(count) : nonZeroDigits(amount));
    }
    const qint64 rowTotal = ARiyosya.RiyosyaGoukei->Number();
    const QString totalText = MoneyText(rowTotal);
    showText(*lblRyokin.back(), totalText,
             FLayout.SmallTotals ? columnAmountFont(ByteLength(totalText)) : rowTotalFont(ByteLength(totalText)));
    if (!FCountsCsv)
        cells << plainDigits(rowTotal);
    // Advanced after the number has been printed; FillTotals relies on this when it takes FRowNo -
    // 1 as the group's row count.
    ++FRowNo;
    ++FRowCounter;
    if (csv)
        AppendCsv(cells);
}

QString TfrmRiyoryokinSyukeiBase::SubtotalCaption() const
{
    return FLastGroupCaption + QStringLiteral(" 小計");
}

// Writes the group's subtotal or the grand total into the same band, from the sums FillRow
// collected. It resets nothing; ZXReportNeedData clears the group's sums afterwards.
void TfrmRiyoryokinSyukeiBase::FillTotals(bool ASubtotal)
{
    const TZURiyoryokinSyukei& data = *Data();
    // The number of the group's last row, or of every row.
    const int count = ASubtotal ? FRowNo - 1 : FRowCounter;
    lblTotalLabel->setText(ASubtotal ? SubtotalCaption() : QStringLiteral("合計"));
    lblRowCnt->setText(QStringLiteral("（") + QString::number(count) + QStringLiteral("件）"));
    // Read back from the row band, which still shows the group's last row at this point.
    const QString monthCaption = ASubtotal ? lblTeikyoNentuki->text() : QString();
    const QString word = ASubtotal ? QStringLiteral("小計") : QStringLiteral("合計");
    const QString rows = QString::number(count) + QStringLiteral("件");
    const bool rooms = data.CIsRoomDisp->Value();
    QStringList cells{QString()};
    switch (FLayout.Csv) {
    case TSyukeiLayout::csvHoken:
        if (rooms)
            cells << QString();
        cells << word << rows << QString() << QString() << QString() << QString() << QString() << monthCaption;
        // One cell for the days and seven from 要介護度 to 請求発行, which completes the 17 fixed cells of
        // the header, or 18 with rooms.
        for (int index = 0; index < 8; ++index)
            cells << QString();
        break;
    case TSyukeiLayout::csvNintei:
        cells << word << rows << QString() << monthCaption;
        for (int index = 0; index < 7; ++index)
            cells << QString();
        break;
    default:
        if (rooms)
            cells << QString();
        cells << word << rows << QString() << monthCaption;
        for (int index = 0; index < 7; ++index)
            cells << QString();
        break;
    }
    const bool columnCells = !(FLayout.Csv == TSyukeiLayout::csvNintei && FCountsCsv);
    qint64 sum = 0;
    for (int index = 0; index < data.SyukeiLabelList->Count(); ++index) {
        const TZUSyukeiLabel* label = data.Label(index);
        const qint64 kaisu = ASubtotal ? label->Tatekei_Kaisu_Syokei->Number() : label->Tatekei_Kaisu->Number();
        const qint64 kingaku = ASubtotal ? label->Tatekei_Kingaku_Syokei->Number() : label->Tatekei_Kingaku->Number();
        // Added before the column limit is tested, so the sum includes labels that are not
        // printed.
        sum += kingaku;
        if (index < FLayout.Columns) {
            const QString text = MoneyText(kingaku);
            showText(*lblRyokinKei[index], text, columnAmountFont(ByteLength(text)));
            if (FLayout.Counts) {
                const QString countText = kaisu == 0 ? QString() : MoneyText(kaisu);
                showText(*lblRyokinCntKei[index], countText, columnCountFont(ByteLength(countText)));
            }
        }
        if (columnCells)
            cells << (FCountsCsv ? nonZeroDigits(kaisu) : nonZeroDigits(kingaku));
    }
    const QString sumText = MoneyText(sum);
    showText(*lblRyokinKei.back(), sumText,
             FLayout.SmallTotals ? smallTableTotalFont(ByteLength(sumText)) : tableTotalFont(ByteLength(sumText)));
    if (!FCountsCsv)
        cells << plainDigits(sum);
    if (FCsvList != nullptr)
        AppendCsv(cells);
}

// Handles one step per call and returns false when the report is finished. FNextBand says what
// comes next, and FHasGroupKey whether a total is a subtotal. For three rows with the keys A, A, B
// the calls give row, row, subtotal, row, subtotal, a call without a band, the grand total, and
// false on the eighth call. Without a group key the two subtotals drop out.
bool TfrmRiyoryokinSyukeiBase::ZXReportNeedData()
{
    TZURiyoryokinSyukei& data = *Data();
    const int count = data.RiyosyaSyukeiList->Count();
    report::Band* attached = nullptr;
    switch (FNextBand) {
    case nbRow:
        // Past the last row this call attaches no band but still returns true, so that another
        // call follows for the total. Dropping the group key makes that one the grand total
        // instead of a further subtotal.
        if (FRowIndex >= count) {
            FNextBand = nbTotal;
            FHasGroupKey = false;
            break;
        }
        ClearRowLabels();
        FillRow(*data.Riyosya(FRowIndex));
        attached = qrcDetail;
        if (FHasGroupKey) {
            const bool last = FRowIndex + 1 >= count;
            // Looks one row ahead, since the subtotal has to follow right after the group's last
            // row. The final row closes its group too, and otherwise FGroupKey moves on to the
            // next group's key at once.
            if (last || GroupKeyOf(*data.Riyosya(FRowIndex + 1)) != FGroupKey) {
                FNextBand = nbTotal;
                if (!last)
                    FGroupKey = GroupKeyOf(*data.Riyosya(FRowIndex + 1));
            }
        }
        break;
    case nbTotal:
        // The group's sums are printed first and only then emptied by ClearSyokei for the next
        // group.
        FillTotals(FHasGroupKey);
        attached = qrcGokei;
        if (FHasGroupKey) {
            data.ClearSyokei();
            FRowNo = 1;
            FNextBand = nbRow;
            // Offsets the increment after the switch: a subtotal uses up no row, so FRowIndex has
            // to stay on the next group's first row.
            --FRowIndex;
        } else {
            FNextBand = nbNone;
        }
        break;
    case nbNone:
        qrbDetailContena->setChild(nullptr);
        return false;
    }
    qrbDetailContena->setChild(attached);
    ++FRowIndex;
    ColorConvert();
    return true;
}

namespace {

// What is not set here, the number of columns included, keeps the defaults of TSyukeiLayout.
// eighteenColumns, and through it careLevelColumns, start from this layout, so a change here
// reaches them unless they override it.
TSyukeiLayout thirtyColumns()
{
    TSyukeiLayout layout;
    layout.TitleByCharge = QStringLiteral("利用料金集計表 [利用料金別]");
    layout.TitleByCategory = QStringLiteral("利用料金集計表 [カテゴリ別]");
    layout.ShortCareLevel = false;
    return layout;
}

TSyukeiLayout eighteenColumns()
{
    TSyukeiLayout layout = thirtyColumns();
    layout.Columns = 18;
    layout.HeadingFont8Bytes = 24;
    layout.Legend = false;
    layout.Counts = false;
    layout.SmallTotals = true;
    layout.ShortCareLevel = true;
    layout.Csv = TSyukeiLayout::csvNone;
    return layout;
}

// Starts from the defaults and not from thirtyColumns. The two titles that depend on the run stay
// unset because FillHeader tests FixedTitle first.
TSyukeiLayout insuranceColumns()
{
    TSyukeiLayout layout;
    layout.Columns = 8;
    layout.FixedTitle = QStringLiteral("利用料金集計表 [カテゴリ別／医療保険情報別]");
    layout.Grouping = TSyukeiLayout::grHokenSyurui;
    layout.Csv = TSyukeiLayout::csvHoken;
    layout.InsuranceColumns = true;
    return layout;
}

// Takes the 18 amount-only columns and the short care level names from eighteenColumns and
// replaces the titles, the grouping and the CSV form.
TSyukeiLayout careLevelColumns()
{
    TSyukeiLayout layout = eighteenColumns();
    layout.TitleByCharge = QStringLiteral("利用料金集計表 [利用料金別／要介護状態区分別]");
    layout.TitleByCategory = QStringLiteral("利用料金集計表 [カテゴリ別／要介護状態区分別]");
    layout.Grouping = TSyukeiLayout::grNintei;
    layout.Csv = TSyukeiLayout::csvNintei;
    return layout;
}

} // namespace

// The base constructor builds the whole form from the layout; this class and its three siblings
// differ only in that layout and in their object names.
TfrmRiyoryokinSyukeihyou::TfrmRiyoryokinSyukeihyou(QObject* AParent)
    : TfrmRiyoryokinSyukeiBase(thirtyColumns(), AParent)
{
    setObjectName(QStringLiteral("frmRiyoryokinSyukeihyou"));
}

TfrmRiyoryokinSyukeihyou2::TfrmRiyoryokinSyukeihyou2(QObject* AParent)
    : TfrmRiyoryokinSyukeiBase(eighteenColumns(), AParent)
{
    setObjectName(QStringLiteral("frmRiyoryokinSyukeihyou2"));
}

// Eight columns of (277 - 20 - 118) / 8, about 17.4 mm, on a single tier, with a subtotal whenever
// HokenSyurui1 changes.
TfrmRiyoryokinSyukeihyou3::TfrmRiyoryokinSyukeihyou3(QObject* AParent)
    : TfrmRiyoryokinSyukeiBase(insuranceColumns(), AParent)
{
    setObjectName(QStringLiteral("frmRiyoryokinSyukeihyou3"));
}

// A subtotal follows whenever YokaigodoCD changes, captioned with the short care level name of the
// group's last row.
TfrmRiyoryokinSyukeihyou4::TfrmRiyoryokinSyukeihyou4(QObject* AParent)
    : TfrmRiyoryokinSyukeiBase(careLevelColumns(), AParent)
{
    setObjectName(QStringLiteral("frmRiyoryokinSyukeihyou4"));
}
