/*
 * Lays out and feeds the printed visit record. The constructor builds the section bands and header
 * controls, ZXReportSetInitialize fits them to the record, and ZXReportNeedData then supplies the
 * sections band by band through qrbDetailContena. The record's environment entries decide which
 * sections print and in what order. FSectionIndex, FCurrentBand and FRowIndex are the cursor
 * between calls, while FBunruiText and FKomokuText hold the last printed category and item so that
 * repeats stay blank. Initialization has to come before filling, because it creates the FTexts,
 * FBunruiView and FResources that the rows use.
 */
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"

#include "modules/nursing/nursingrecords/Kiroku2ValuePicture.h"

#include "modules/nursing/records/ZLKangoKiroku2.h"
#include "modules/nursing/records/ZLKiroku2ItemTexts.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXResource.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/report/TextMetrics.h"

#include <algorithm>

TZXModuleRuntime& ZXModuleRuntime();

namespace {

using report::Band;
using report::Label;
using report::Line;
using report::Memo;
using report::Shape;

// Coordinates in this report are written in pixels and converted here to millimetres, so a bare
// number must not be mixed with a rect or height read back from a control.
constexpr qreal px(qreal APixels)
{
    return ZXPixelsToMm(APixels);
}

QFont minchoFont(qreal APoints)
{
    QFont font(QStringLiteral("IPAexMincho"));
    font.setPointSizeF(APoints);
    return report::TextMetrics::reportFont(font);
}

Label& label(Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AWidth, qreal AHeight,
             const QString& AText = QString(), int AGroup = 0, qreal APoints = 9)
{
    // The group number is what GroupEnabledSet switches on and off later; controls left in group 0
    // belong to none of the switched groups 10 to 60.
    Label& l = ABand.add<Label>(AName, QRectF(px(ALeft), px(ATop), px(AWidth), px(AHeight)), AText, minchoFont(APoints));
    l.setGroup(AGroup);
    return l;
}

Memo& memo(Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AWidth, qreal AHeight, int AGroup = 0)
{
    Memo& m = ABand.add<Memo>(AName, QRectF(px(ALeft), px(ATop), px(AWidth), px(AHeight)), QString(), minchoFont(9));
    // The memo does not grow by itself: FillRow and FillBiko measure the wrapped text and set the
    // height, so that the lines around it can be moved to match.
    m.setStretch(false);
    m.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m.setGroup(AGroup);
    return m;
}

Line& hline(Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AWidth, int AGroup = 0)
{
    Line& l = ABand.add<Line>(AName, QRectF(px(ALeft), px(ATop), px(AWidth), 0), Line::Direction::Horizontal);
    l.setGroup(AGroup);
    return l;
}

Line& vline(Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AHeight, int AGroup = 0)
{
    Line& l = ABand.add<Line>(AName, QRectF(px(ALeft), px(ATop), 0, px(AHeight)), Line::Direction::Vertical);
    l.setGroup(AGroup);
    return l;
}

// The two bands of a list section: the header with its caption and column captions,
// the body with the four columns.
void listBands(report::Report& AReport, const QString& ASuffix, const QString& ACaption, int ATokkiGroup,
               Band*& AHeader, Band*& ABody, auto& ABodyControls)
{
    // ASuffix goes into every control name, which keeps the two list sections apart in one report
    // although they share this layout. The caller receives both bands through the reference
    // parameters and the body's controls through ABodyControls.
    AHeader = &AReport.addBand(report::BandKind::Child, QStringLiteral("qrb%1Header").arg(ASuffix), px(45));
    label(*AHeader, QStringLiteral("qrlCaption_") + ASuffix, 0, 2, 500, 17, ACaption, 0, 10);
    const qreal tops = 24;
    label(*AHeader, QStringLiteral("qrlBunrui_") + ASuffix, 4, tops, 104, 17, QStringLiteral("記録分類"));
    label(*AHeader, QStringLiteral("qrlKomoku_") + ASuffix, 113, tops, 140, 17, QStringLiteral("記録項目"));
    label(*AHeader, QStringLiteral("qrlValue_") + ASuffix, 260, tops, 274, 17, QStringLiteral("記録値"));
    label(*AHeader, QStringLiteral("qrlTokki_") + ASuffix, 539, tops, 176, 17, QStringLiteral("特記事項"), ATokkiGroup);
    hline(*AHeader, QStringLiteral("qrsHeaderTop_") + ASuffix, 0, 21, 717);
    // The line at 536 separates value and remark, so it carries the remark group and disappears
    // together with the remark column. The body's fourth line below follows the same rule.
    for (const auto& [left, group] : {std::pair{0.0, 0}, {110.0, 0}, {255.0, 0}, {536.0, ATokkiGroup}, {717.0, 0}})
        vline(*AHeader, QStringLiteral("qrsHeaderLine%1_").arg(int(left)) + ASuffix, left, 21, 24, group);

    ABody = &AReport.addBand(report::BandKind::Child, QStringLiteral("qrb%1Body").arg(ASuffix), px(24));
    ABodyControls.Band = ABody;
    ABodyControls.Bunrui = &memo(*ABody, QStringLiteral("qrmBunrui_") + ASuffix, 4, 3, 104, 17);
    ABodyControls.Komoku = &memo(*ABody, QStringLiteral("qrmKomoku_") + ASuffix, 113, 3, 140, 17);
    ABodyControls.Value = &memo(*ABody, QStringLiteral("qrmValue_") + ASuffix, 260, 3, 274, 17);
    ABodyControls.Tokki = &memo(*ABody, QStringLiteral("qrmTokki_") + ASuffix, 539, 3, 176, 17, ATokkiGroup);
    ABodyControls.ValueImage = &ABody->add<report::Image>(QStringLiteral("qriValueImage_") + ASuffix,
                                                           QRectF(px(260), px(2), px(20), px(20)));
    ABodyControls.Top = &hline(*ABody, QStringLiteral("shpTop_") + ASuffix, 0, 0, 717);
    ABodyControls.Bottom = &hline(*ABody, QStringLiteral("shpBottom_") + ASuffix, 0, 23, 717);
    // The order of these positions matters: FillRow uses the index to start the top rule at the
    // category (0), the item (1) or the value (2), and takes index 4 as the right edge.
    const qreal lefts[] = {0, 110, 255, 536, 717};
    for (int i = 0; i < 5; ++i)
        ABodyControls.VertLines[i] = &vline(*ABody, QStringLiteral("qrsVertLine%1_").arg(i + 1) + ASuffix, lefts[i], 0, 24,
                                            i == 3 ? ATokkiGroup : 0);
    // Keeps the full column width, because FillValue narrows the memo itself for rows with a
    // picture and needs the original width for the next row.
    ABodyControls.ValueWidth = ABodyControls.Value->rect().width();
}

bool isBikoKind(int AKind)
{
    return AKind >= TfrmRepKangoKiroku2::skBiko1 && AKind <= TfrmRepKangoKiroku2::skBiko5;
}

const TZXText* bikoOf(const TZLKangoKiroku2& ARecord, int AKind)
{
    // The index is the distance from skBiko1, so the kinds must be consecutive and the caller must
    // have checked the kind with isBikoKind; another kind would read outside the array.
    const TZXText* texts[] = {ARecord.Biko, ARecord.Biko2, ARecord.Biko3, ARecord.Biko4, ARecord.Biko5};
    return texts[AKind - TfrmRepKangoKiroku2::skBiko1];
}

} // namespace

// Builds the layout for both forms of the record at once, and ZXReportSetInitialize later enables
// what applies. The groups are 10 and 20 for the remark columns of the two lists, 30 for the
// visited place, 40 and 50 for the controls of the layout fKiroku2Is2020 selects and of the
// earlier one, and 60 for the GAF line. FPrintList holds copies of the state rows that are to
// print.
TfrmRepKangoKiroku2::TfrmRepKangoKiroku2(QObject* AParent)
    : TfrmZXRepList(AParent)
    , FPrintList(TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZVRiyosyaCareKiroku>()))
{
    setObjectName(QStringLiteral("frmRepKangoKiroku2"));
    ZXReport().setTitle(QStringLiteral("訪問看護記録書Ⅱ"));
    report::Report& rep = ZXReport();
    rep.pageSetup().orientation = QPageLayout::Portrait;
    // A record whose environment names no section still prints its header and footer.
    rep.setPrintIfEmpty(true);
    FPrintIfEmpty = true;

    // Page header: the base's title, date and page, then the record's header.
    qrbHeader->setHeight(px(221));
    Band& h = *qrbHeader;
    label(h, QStringLiteral("ZXLabelR2"), 8, 56, 90, 17, QStringLiteral("患者氏名"));
    qrlRiyosya = &label(h, QStringLiteral("qrlRiyosya"), 104, 56, 250, 17);
    label(h, QStringLiteral("ZXLabelR7"), 362, 58, 100, 17, QStringLiteral("看護師等氏名"));
    qrlHomonsyaName = &label(h, QStringLiteral("qrlHomonsyaName"), 470, 58, 245, 17);
    qrmHomonsyaName = &memo(h, QStringLiteral("qrmHomonsyaName"), 470, 51, 245, 17, 40);
    label(h, QStringLiteral("ZXLabelR3"), 8, 82, 90, 17, QStringLiteral("訪問年月日"));
    qrlHomonDateTime = &label(h, QStringLiteral("qrlHomonDateTime"), 104, 82, 400, 17);
    label(h, QStringLiteral("ZXLabelR4"), 8, 112, 90, 17, QStringLiteral("訪問先"), 30);
    const char* const places[] = {"自宅", "障害福祉サービスを行う施設", "福祉ホーム",
                                  "精神障害者社会復帰施設（障害者自立支援法附則第48条関係）"};
    // These arrays run parallel to the captions and the rings, and the index plus one is the code
    // stored in Homonsaki. Reordering one of them alone would ring the wrong place.
    const qreal placeLeft[] = {104, 160, 350, 104};
    const qreal placeTop[] = {112, 112, 112, 138};
    const qreal placeWidth[] = {40, 180, 80, 420};
    Shape** rings[] = {&qrsHomonsaki1, &qrsHomonsaki2, &qrsHomonsaki3, &qrsHomonsaki4};
    for (int i = 0; i < 4; ++i) {
        label(h, QStringLiteral("qrlHomonsaki%1").arg(i + 1), placeLeft[i], placeTop[i], placeWidth[i], 17,
              QString::fromUtf8(places[i]), 30);
        *rings[i] = &h.add<Shape>(QStringLiteral("qrsHomonsaki%1").arg(i + 1),
                                  QRectF(px(placeLeft[i] - 4), px(placeTop[i] - 2), px(placeWidth[i] + 8), px(21)),
                                  report::ShapeType::Ellipse);
        (*rings[i])->setGroup(30);
    }
    label(h, QStringLiteral("ZXLabelR5"), 8, 170, 90, 17, QStringLiteral("GAF"), 60);
    qrlGaf = &label(h, QStringLiteral("qrlGaf"), 104, 170, 40, 17, QString(), 60);
    label(h, QStringLiteral("ZXLabelR6"), 148, 170, 20, 17, QStringLiteral("点"), 60);
    label(h, QStringLiteral("ZXLabelR8"), 180, 170, 300, 17, QStringLiteral("※月の初日の指定訪問看護時に記載"), 60);
    h.add<Shape>(QStringLiteral("ZXShapeR45"), QRectF(px(0), px(53), px(100), px(48))).setGroup(0);
    h.add<Shape>(QStringLiteral("ZXShapeR8"), QRectF(px(356), px(53), px(110), px(24))).setGroup(0);
    hline(h, QStringLiteral("qrsTop2020"), 0, 42, 717, 40);
    hline(h, QStringLiteral("qrsTopEarlier"), 0, 53, 717, 50);

    listBands(rep, QStringLiteral("Jyotai"), QStringLiteral("<患者の状態（病状）>"), 10, qrbJyotaiHeader, qrbJyotaiBody,
              FJyotai);
    listBands(rep, QStringLiteral("JissiNaiyo"), QStringLiteral("<実施した看護・リハビリテーションの内容>"), 20,
              qrbJissiNaiyoHeader, qrbJissiNaiyoBody, FJissi);

    // One band serves all remark kinds from skBiko1 to skBiko5. FillBiko rewrites its caption,
    // text and height each time a remark section comes up.
    qrbBiko = &rep.addBand(report::BandKind::Child, QStringLiteral("qrbBiko"), px(86));
    qrlBikoDispName = &label(*qrbBiko, QStringLiteral("qrlBikoDispName"), 2, 2, 500, 17, QStringLiteral("<連絡事項>"), 0, 10);
    qrmBiko = &memo(*qrbBiko, QStringLiteral("qrmBiko"), 2, 21, 713, 40);
    hline(*qrbBiko, QStringLiteral("qrsBikoTopLine"), 0, 19, 717);
    vline(*qrbBiko, QStringLiteral("qrsBikoLeftLine"), 0, 19, 44);
    vline(*qrbBiko, QStringLiteral("qrsBikoRightLine"), 717, 19, 44);
    hline(*qrbBiko, QStringLiteral("qrsBikoBottomLine"), 0, 62, 717);

    qcbNextHomonDateTime = &rep.addBand(report::BandKind::Child, QStringLiteral("qcbNextHomonDateTime"), px(43));
    label(*qcbNextHomonDateTime, QStringLiteral("ZXLabelR9"), 2, 14, 90, 17, QStringLiteral("次回予定日"));
    qrlNextHomonDateTime = &label(*qcbNextHomonDateTime, QStringLiteral("qrlNextHomonDateTime"), 100, 14, 400, 17);

    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool&) { ZXReportSetInitialize(); };
}

TfrmRepKangoKiroku2::~TfrmRepKangoKiroku2() = default;

TZLKangoKiroku2* TfrmRepKangoKiroku2::Record() const
{
    return zx::zx_cast<TZLKangoKiroku2>(FZXTarget);
}

qreal TfrmRepKangoKiroku2::MemoHeight(const report::Memo& AMemo) const
{
    // Wraps the text at the memo's current width, so the text and the rect's width must both be
    // set before this is called. Empty text still counts as one line, which gives an empty memo
    // the height of a single line.
    const report::TextMetrics metrics;
    const QStringList lines = metrics.wrap(AMemo.font(), AMemo.text(), AMemo.rect().width());
    return std::max<qsizetype>(lines.size(), 1) * metrics.lineHeight(AMemo.font());
}

void TfrmRepKangoKiroku2::ZXReportSetInitialize()
{
    TZLKangoKiroku2* record = Record();
    if (record == nullptr) {
        // Nothing to print at all: not even the header.
        FPrintIfEmpty = false;
        ZXReport().setPrintIfEmpty(false);
        FNoData = true;
        return;
    }
    // With IsKeyLoad set the record is read from the database first; everything below, from the
    // form kind to the state list, depends on its contents.
    if (ZXModuleRuntime().Printer().IsKeyLoad->Value())
        record->LoadFromDB();

    FTexts = std::make_unique<TZLKiroku2ItemTexts>(*record);
    FBunruiView = std::make_unique<TZBCareKirokuBunruiView>();
    FBunruiView->OpenKeyAssign(record->ZXOpenKey());
    FBunruiView->LoadFromDB();
    FResources = std::make_unique<TZXResourceCtrl>();
    FResources->LoadFromDB();
    FEnv = record->DataEnv();
    const QString syosiki = record->SyosikiKbn->Text();
    // Both entries are looked up for the record's own form kind. Either may be null, and then the
    // remark column keeps its present layout and the rows print without an item name.
    FJyotaiEntry = FEnv != nullptr ? FEnv->FindRiyosyaDataSakusei(skJyotai, syosiki) : nullptr;
    FJissiEntry = FEnv != nullptr ? FEnv->FindRiyosyaDataSakusei(skJissiNaiyo, syosiki) : nullptr;

    BuildHeaderLayout(*record);
    // BuildSections appends to FSections, so a second initialization must not run it again, or the
    // sections would print twice.
    if (FSections.empty())
        BuildSections(*record);

    // Remark columns: hidden remarks widen the value column.
    const auto remarks = [this](const TZBRiyosyaDataSakusei* AEntry, int AGroup, TBodyControls& ABody) {
        if (AEntry == nullptr)
            return;
        const bool hide = AEntry->IsNotDispTokki->Value();
        GroupEnabledSet(AGroup, !hide);
        // A picture row before (an earlier pass) moved the value beside its picture.
        QRectF rect = ABody.Value->rect();
        // The value memo starts at 260. With remarks it is 274 wide and ends at 534, before the
        // line at 536; without them it is 455 wide and ends at 715, where the remark column would
        // have ended (539 + 176).
        rect.setLeft(px(260));
        rect.setWidth(px(hide ? 455 : 274));
        ABody.Value->setRect(rect);
        ABody.ValueWidth = rect.width();
    };
    remarks(FJyotaiEntry, 10, FJyotai);
    remarks(FJissiEntry, 20, FJissi);

    // The patient state prints only the items with a value or a remark.
    FPrintList->Clear();
    for (int i = 0; i < record->KanjyaJyotaiList->Count(); ++i) {
        const auto* item = zx::zx_cast<TZVRiyosyaCareKiroku>(record->KanjyaJyotaiList->Items(i));
        if (item == nullptr || (item->IsValueNull() && item->Tokki->Text().isEmpty()))
            continue;
        FPrintList->ZXAdd()->Assign(item);
    }
    // Has to follow BuildSections, since the cursor starts at the header of the first section.
    Restart();
}

void TfrmRepKangoKiroku2::BuildHeaderLayout(const TZLKangoKiroku2& ARecord)
{
    // A missing visit date is passed on as 0, so the choice of layout and the date text both work
    // from that 0.
    const double homonDate = ARecord.HomonDate->IsNull() ? 0 : ARecord.HomonDate->Date();
    const bool is2020 = fKiroku2Is2020(homonDate);
    const bool seisin = ARecord.SyosikiKbn->Text() == QLatin1String("2");
    GroupEnabledSet(40, is2020);
    GroupEnabledSet(50, !is2020);
    GroupEnabledSet(60, is2020 && seisin);
    // Moves a header control by name and skips a name that is not found. A height of 0 leaves the
    // control's own height as it is, which is why the labels pass 0 and the two boxes pass a real
    // height.
    const auto place = [this](const char* AName, qreal ATop, qreal AHeight) {
        if (report::Printable* p = FindComponent(QString::fromLatin1(AName))) {
            QRectF rect = p->rect();
            rect.moveTop(px(ATop));
            if (AHeight > 0)
                rect.setHeight(px(AHeight));
            p->setRect(rect);
        }
    };
    if (is2020) {
        place("ZXShapeR45", 42, 60);
        place("ZXShapeR8", 42, 36);
        place("ZXLabelR2", 51, 0);
        place("ZXLabelR7", 51, 0);
        place("qrlRiyosya", 51, 0);
    } else {
        place("ZXShapeR45", 53, 48);
        place("ZXShapeR8", 53, 24);
        place("ZXLabelR2", 56, 0);
        place("ZXLabelR7", 58, 0);
        place("qrlRiyosya", 56, 0);
    }
    // The taller header makes room for the visited places and the GAF line, which reach down to
    // 187; without them the detail starts right under the visit date.
    qrbHeader->setHeight(px(seisin ? 220 : 107));
    GroupEnabledSet(30, seisin);
    Shape* rings[] = {qrsHomonsaki1, qrsHomonsaki2, qrsHomonsaki3, qrsHomonsaki4};
    // Must come after group 30 is switched, because the rings belong to that group and enabling it
    // would show all four. With Homonsaki "2", only the second ring stays.
    for (int i = 0; i < 4; ++i)
        rings[i]->setEnabled(seisin && ARecord.Homonsaki->Text() == QString::number(i + 1));

    qrlGaf->setText(ARecord.GafHanteiAtai->IsNull() ? QString() : QString::number(ARecord.GafHanteiAtai->Number()));

    // The operation report's name is the title where the host names one.
    if (gFuncParam != nullptr) {
        try {
            const TZXOpenKey& key = *ARecord.ZXOpenKey();
            if (const TZXUnyoGroupCtrl* groups = gFuncParam->UnyoGroupCtrl())
                if (const TZXUnyoReport* rep = groups->FindUnyoReport(
                        key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(), key.ZXUnyoReportID()->Number()))
                    if (!rep->UnyoReportName()->Text().isEmpty()) {
                        ZXReport().setTitle(rep->UnyoReportName()->Text());
                        qrlReportTitle->setText(rep->UnyoReportName()->Text());
                    }
        } catch (const zx::Error&) {
            // the operation groups did not load: the host showed why; the designed title stays
        }
    }

    qrlRiyosya->setText(ARecord.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral(" 様"));

    // Visitors.
    qrlHomonsyaName->setText(QString());
    qrmHomonsyaName->setText(QString());
    if (is2020) {
        // Gives the name followed by the qualification in parentheses, such as "A(B)", or the name
        // alone when no qualification is found. A blank name gives an empty text, so a
        // qualification never stands alone.
        const auto text = [this](const TZXSyokuinID& AStaff, const TZXNumber& ASikaku) {
            const QString name = AStaff.SyokuinName();
            if (name.trimmed().isEmpty())
                return QString();
            const QString sikaku = FTexts->SikakuName(ASikaku);
            return sikaku.isEmpty() ? name : name + QLatin1Char('(') + sikaku + QLatin1Char(')');
        };
        const QString main = text(*ARecord.MainHomonsyaID, *ARecord.MainHomonsyaSikakuID);
        const QString sub = text(*ARecord.SubHomonsyaID, *ARecord.SubHomonsyaSikakuID);
        QRectF rect = qrmHomonsyaName->rect();
        // Two visitors take two lines from 44 to 75, and one takes a single line from 51 to 68;
        // both fit the box that runs from 42 to 78 in this layout. The position is set in both
        // branches because the control keeps what the previous run gave it.
        if (!sub.isEmpty()) {
            qrmHomonsyaName->setText(main + QLatin1Char('\n') + sub);
            rect.moveTop(px(44));
            rect.setHeight(px(31));
        } else {
            qrmHomonsyaName->setText(main);
            rect.moveTop(px(51));
            rect.setHeight(px(17));
        }
        qrmHomonsyaName->setRect(rect);
    } else {
        QString text = ARecord.MainHomonsyaID->SyokuinName();
        const QString sub = ARecord.SubHomonsyaID->SyokuinName();
        // The separator is added only when both names are there, so a record with just the second
        // visitor does not begin with a comma.
        if (!sub.trimmed().isEmpty()) {
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += sub;
        }
        qrlHomonsyaName->setText(text);
    }
    qrlHomonDateTime->setText(fKiroku2DateTimeText(homonDate, *ARecord.HomonTimeRange));
}

void TfrmRepKangoKiroku2::BuildSections(const TZLKangoKiroku2& ARecord)
{
    if (FEnv == nullptr)
        return;
    const QString syosiki = ARecord.SyosikiKbn->Text();
    // The order of the environment entries becomes the print order. Entries of another form kind
    // or without a kind are passed over.
    for (int i = 0; i < FEnv->RiyosyaDataSakuseiList->Count(); ++i) {
        const TZBRiyosyaDataSakusei* entry = FEnv->Entry(i);
        if (entry == nullptr || entry->SyosikiKbn->Text() != syosiki || entry->KankyoSyubetuID->IsNull())
            continue;
        const int kind = entry->KankyoSyubetuID->Number();
        if (isBikoKind(kind)) {
            // An empty remark loses its section only if its entry asks for that; otherwise the
            // caption and an empty box still print.
            if (entry->BikoNoneDataDispKbn->Value() && bikoOf(ARecord, kind)->Text().isEmpty())
                continue;
            FSections.push_back({qrbBiko, qrbBiko, kind});
        } else if (kind == skNextHomon) {
            FSections.push_back({qcbNextHomonDateTime, qcbNextHomonDateTime, kind});
        } else if (kind == skJyotai) {
            FSections.push_back({qrbJyotaiHeader, qrbJyotaiBody, kind});
        } else if (kind == skJissiNaiyo) {
            FSections.push_back({qrbJissiNaiyoHeader, qrbJissiNaiyoBody, kind});
        }
        // Other kinds have no printed section.
    }
}

void TfrmRepKangoKiroku2::Restart()
{
    // Clearing the two remembered texts makes the first row of a new pass print its category and
    // item again.
    FSectionIndex = 0;
    FCurrentBand = FSections.empty() ? nullptr : FSections.front().Header;
    FRowIndex = 0;
    FBunruiText.clear();
    FKomokuText.clear();
}

// Puts one band under the detail container per call and returns false once the sections are used
// up. A section stays current until FillSection reports it done; FCurrentBand tells whether its
// header or a body row is due. A true result can come with no band at all, when a list section has
// no rows.
bool TfrmRepKangoKiroku2::ZXReportNeedData()
{
    if (FSectionIndex >= static_cast<int>(FSections.size()) || FCurrentBand == nullptr) {
        qrbDetailContena->setChild(nullptr);
        Restart();  // the next pass starts again
        return false;
    }
    const TBandInfo& section = FSections[FSectionIndex];
    bool done = false;
    report::Band* filled = nullptr;
    report::Band* next = FillSection(section, FCurrentBand, done, filled);
    if (done) {
        if (++FSectionIndex < static_cast<int>(FSections.size())) {
            // A new section always begins at its header with the row count at 0. For remarks and
            // the next visit, header and body are the same band, so those sections finish in one
            // call.
            FCurrentBand = FSections[FSectionIndex].Header;
            FRowIndex = 0;
        } else {
            FCurrentBand = nullptr;
        }
    } else {
        FCurrentBand = next;
    }
    qrbDetailContena->setChild(filled);
    return true;
}

const TZXList* TfrmRepKangoKiroku2::ListOf(int AKind) const
{
    // The state list is the filtered copy made at initialization, while the care-given list is the
    // record's own, so its rows print even without a value or remark.
    if (AKind == skJyotai)
        return FPrintList.get();
    const TZLKangoKiroku2* record = Record();
    return record != nullptr ? record->JissiKangoNaiyoList : nullptr;
}

// Fills the band that is due, returns the one to come next and hands the one to print back in
// AFilled. Remarks and the next visit are done at once. A list section first yields its header and
// then one body band per call: with three rows that makes four calls, the last of which sets
// ADone.
report::Band* TfrmRepKangoKiroku2::FillSection(const TBandInfo& ASection, report::Band* ABand, bool& ADone,
                                               report::Band*& AFilled)
{
    ADone = false;
    AFilled = nullptr;
    if (isBikoKind(ASection.Kind)) {
        FillBiko(ASection.Kind);
        ADone = true;
        AFilled = qrbBiko;
        return qrbBiko;
    }
    if (ASection.Kind == skNextHomon) {
        FillNextHomon();
        ADone = true;
        AFilled = qcbNextHomonDateTime;
        return qcbNextHomonDateTime;
    }
    const TZXList* list = ListOf(ASection.Kind);
    const int count = list != nullptr ? list->Count() : 0;
    TBodyControls& body = ASection.Kind == skJyotai ? FJyotai : FJissi;
    if (ABand == ASection.Header) {
        FRowIndex = 0;
        FKomokuText.clear();  // the category carries over from the section before
        // A list without rows prints nothing, not even its header: AFilled stays null and the
        // section is done.
        if (count == 0) {
            ADone = true;
            return ASection.Body;
        }
        AFilled = ASection.Header;
        return ASection.Body;
    }
    // The same body controls serve every row, so the bottom rule, the texts and the picture of the
    // row before have to be reset here; FillRow sets only what the new row has.
    body.Bottom->setEnabled(false);
    for (report::Memo* m : {body.Bunrui, body.Komoku, body.Value, body.Tokki})
        m->setText(QString());
    body.ValueImage->setEnabled(false);
    const TZBRiyosyaDataSakusei* entry = ASection.Kind == skJyotai ? FJyotaiEntry : FJissiEntry;
    // The last row closes the table with the bottom rule. With a count of 3 this is the call where
    // FRowIndex is 2.
    if (FRowIndex + 1 == count) {
        body.Bottom->setEnabled(true);
        FillRow(body, entry, *list->Items(FRowIndex));
        ADone = true;
    } else if (FRowIndex < count) {
        FillRow(body, entry, *list->Items(FRowIndex));
    }
    ++FRowIndex;
    AFilled = body.Band;
    return body.Band;
}

void TfrmRepKangoKiroku2::FillBiko(int AKind)
{
    const TZLKangoKiroku2* record = Record();
    qrmBiko->setText(QString());
    const TZBRiyosyaDataSakusei* entry =
        FEnv != nullptr ? FEnv->FindRiyosyaDataSakusei(AKind, record->SyosikiKbn->Text()) : nullptr;
    if (entry != nullptr)
        qrlBikoDispName->setText(QLatin1Char('<') + entry->BikoDispName->Text() + QLatin1Char('>'));
    qrmBiko->setText(bikoOf(*record, AKind)->Text() + QLatin1Char('\n'));
    // The text box is at least 40 high. At that minimum the band becomes 19 + 40 + 4 = 63 high,
    // the side lines run 44 down from 19, and the bottom line sits at 62, just inside the band;
    // longer text moves all of them down together.
    const qreal height = std::max(MemoHeight(*qrmBiko), px(40));
    QRectF rect = qrmBiko->rect();
    rect.setHeight(height);
    qrmBiko->setRect(rect);
    const qreal top = px(19);
    qrbBiko->setHeight(top + height + px(4));
    for (const char* name : {"qrsBikoLeftLine", "qrsBikoRightLine"})
        if (report::Printable* line = qrbBiko->printable(QString::fromLatin1(name))) {
            QRectF r = line->rect();
            r.setHeight(height + px(4));
            line->setRect(r);
        }
    if (report::Printable* bottom = qrbBiko->printable(QStringLiteral("qrsBikoBottomLine"))) {
        QRectF r = bottom->rect();
        r.moveTop(top + height + px(4) - px(1));
        bottom->setRect(r);
    }
}

void TfrmRepKangoKiroku2::FillNextHomon()
{
    const TZLKangoKiroku2* record = Record();
    qrlNextHomonDateTime->setText(fKiroku2DateTimeText(
        record->NextHomonDate->IsNull() ? 0 : record->NextHomonDate->Date(), *record->NextHomonTimeRange));
}

// Fills one body row and fits the band to its tallest text. A category or item equal to the one
// printed above stays blank, and the top rule then starts further right, so that the repeated
// cells look like one. The controls must have been cleared by FillSection beforehand.
void TfrmRepKangoKiroku2::FillRow(TBodyControls& ABody, const TZBRiyosyaDataSakusei* AEntry, const TObject& AObject)
{
    const auto* item = zx::zx_cast<TZVRiyosyaCareKiroku>(&AObject);
    if (item == nullptr)
        return;
    const TZBCKKomoku* komoku = FTexts->Komoku(*item);
    const TZBCareKirokuBunrui* bunrui =
        komoku != nullptr && !komoku->CKBunruiID()->IsNull() ? FBunruiView->FindBunrui(komoku->CKBunruiID()->Number())
                                                             : nullptr;
    // Used when the item is unknown, has no category, or its category is not in FBunruiView. Such
    // rows share this text and therefore run together like rows of one category.
    const QString bunruiText = bunrui != nullptr ? bunrui->CareKirokuBunruiName()->Text() : QStringLiteral("(分類未設定)");

    qreal height = 0;
    const auto topFrom = [&ABody](int ALine) {
        QRectF rect = ABody.Top->rect();
        const qreal left = ABody.VertLines[ALine]->rect().left();
        rect.setLeft(left);
        rect.setWidth(ABody.VertLines[4]->rect().left() - left);
        ABody.Top->setRect(rect);
    };
    const bool sameBunrui = bunruiText == FBunruiText;
    if (sameBunrui) {
        topFrom(1);
    } else {
        FBunruiText = bunruiText;
        ABody.Bunrui->setText(bunruiText);
        height = std::max(height, MemoHeight(*ABody.Bunrui));
        topFrom(0);
    }

    // The list to search is chosen by comparing addresses, so ABody has to be the member FJyotai
    // or FJissi itself; a copy would be taken for the care-given section.
    const TZXData* display =
        AEntry != nullptr && !item->CareKirokuJyokenID->IsNull()
            ? TZBRiyosyaDataEnv::FindListItem(&ABody == &FJyotai ? *AEntry->KanjyaJyotaiList : *AEntry->JissiKangoNaiyoList,
                                              item->CareKirokuJyokenID->Number())
            : nullptr;
    if (const auto* condition = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(display)) {
        const QString name = condition->DispKomokuName->Text();
        // The item name is left out only under an unchanged category. The same name in a different
        // category is printed again.
        if (!FKomokuText.isEmpty() && sameBunrui && name == FKomokuText) {
            topFrom(2);
        } else {
            FKomokuText = name;
            ABody.Komoku->setText(name);
            height = std::max(height, MemoHeight(*ABody.Komoku));
        }
    }

    // Without a general-purpose item behind it, the value column stays blank as FillSection left
    // it.
    if (komoku != nullptr && FTexts->HanyoKomoku(*komoku) != nullptr)
        height = std::max(height, FillValue(ABody, *komoku, *item));
    ABody.Tokki->setText(item->Tokki->Text());
    if (!item->Tokki->Text().isEmpty())
        height = std::max(height, MemoHeight(*ABody.Tokki));

    // The text height is at least 20 and the band adds 4 for margins and 1 for the rule. Texts
    // needing 40 give a band of 45, and a row of short texts gives 20 + 4 + 1 = 25.
    height = std::max(height, px(24) - px(4));
    // The four memos get one common height, measured over the whole row, so this must wait until
    // the last text is set.
    for (report::Memo* m : {ABody.Bunrui, ABody.Komoku, ABody.Value, ABody.Tokki}) {
        QRectF rect = m->rect();
        rect.setHeight(height);
        m->setRect(rect);
    }
    const qreal bandHeight = std::max(height + px(4), px(24)) + px(1);
    ABody.Band->setHeight(bandHeight);
    for (report::Line* line : ABody.VertLines) {
        QRectF rect = line->rect();
        rect.setHeight(bandHeight);
        line->setRect(rect);
    }
    QRectF bottom = ABody.Bottom->rect();
    bottom.moveTop(bandHeight);
    ABody.Bottom->setRect(bottom);
}

qreal TfrmRepKangoKiroku2::FillValue(TBodyControls& ABody, const TZBCKKomoku& AKomoku, const TZVRiyosyaCareKiroku& AItem)
{
    constexpr qreal kValueLeft = 260;
    // The picture control of the value column, and the gap the text keeps to it.
    constexpr qreal kPictureSize = 20;
    constexpr qreal kGap = 2;
    // Starts from the full column again, because the row before may have moved the memo beside a
    // picture.
    QRectF valueRect = ABody.Value->rect();
    valueRect.setLeft(px(kValueLeft));
    valueRect.setWidth(ABody.ValueWidth);
    QString name;
    const QImage picture = fKiroku2ValuePicture(FTexts->HanyoKomoku(AKomoku), AItem, *FResources, name);
    if (!picture.isNull()) {
        // A picture larger than the control is stretched into it; a smaller one keeps
        // its size at the control's corner.
        const QRectF control(QPointF(px(kValueLeft), ABody.ValueImage->rect().top()), QSizeF(px(kPictureSize), px(kPictureSize)));
        // The limit is 20 pixels in either direction. A 16 by 16 picture prints at its own size,
        // while one of 32 by 16 fills the 20 by 20 control without keeping its proportions.
        const bool stretch = picture.width() > kPictureSize || picture.height() > kPictureSize;
        ABody.ValueImage->setImage(picture);
        ABody.ValueImage->setKeepAspect(!stretch);
        ABody.ValueImage->setRect(stretch ? control
                                          : QRectF(control.topLeft(), QSizeF(px(picture.width()), px(picture.height()))));
        ABody.ValueImage->setEnabled(true);
        // The text moves to 282 and loses 22 of its width, so 274 becomes 252 and its right edge
        // stays where it was.
        valueRect.setLeft(px(kValueLeft + kPictureSize + kGap));
        valueRect.setWidth(ABody.ValueWidth - px(kPictureSize + kGap));
    }
    // The rect is set before measuring, since a value beside a picture wraps in the narrower width
    // and may need more lines.
    ABody.Value->setRect(valueRect);
    ABody.Value->setText(FTexts->ValueText(AKomoku, AItem, true));
    return MemoHeight(*ABody.Value);
}
