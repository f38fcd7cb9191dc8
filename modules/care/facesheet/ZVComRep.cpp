/*
 * Prints a resident's sheet as a row of sections, all through one detail band whose child band
 * changes at each step. The constructor builds the bands of the tables; Initialize reads the
 * target and its masters, chooses the sections and turns their data into rows of plain text;
 * NeedData then walks sections and rows, filling one band per call. The class of the target (a
 * face-sheet version, a transfer document or a resident) decides the settings, the reference date
 * and the sections. The row functions depend on the resident, the reference date and the event
 * list, so Initialize sets these before it calls them.
 */
#include "modules/care/facesheet/ZVComRep.h"

#include "modules/care/facesheetdata/ZBFaceEnv.h"
#include "modules/care/facesheetdata/ZBFaceRepEnv.h"
#include "modules/care/facesheetdata/ZBOkusuriMain.h"
#include "modules/care/facesheetdata/ZVAdl.h"
#include "modules/care/facesheetdata/ZVFaceSheet.h"
#include "modules/care/facesheetdata/ZBRiyosyaDetails.h"
#include "modules/care/facesheetdata/ZBRiyosyaKouhi.h"
#include "modules/care/facesheetdata/ZVKirokuKbnBetuKiroku.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/providers/ZBSvcKikanM.h"
#include "framework/business/recipients/ZXAuthoring.h"
#include "framework/business/recipients/ZBSityouson.h"
#include "framework/forms/certification/ZBRiyosyaNintei.h"
#include "framework/business/recipients/ZBKohi.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXReportBands.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/ZXModuleEntry.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXEventRecListView.h"
#include "framework/system/ZXSyubetuEnv.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/movements/ZBADLEnv.h"
#include "framework/system/movements/ZBIdoInfo.h"
#include "framework/system/movements/ZBIdoInfoView.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/report/Printables.h"
#include "platform/rtl/ShiftJis.h"

#include "calc/FeeRevisionDates.h"

#include <QLocale>

namespace {

constexpr int kRight = 718;       // the width of the column, report pixels
constexpr int kTitleHeight = 20;
// The title takes pixels 0 to 20 and the column headings 20 to 40, so the first row of a section
// starts at 40 within its header band.
constexpr int kHeadingTop = kTitleHeight;
constexpr int kHeadingHeight = 20;
// A section's header band: its title and column headings, then its first row.
constexpr int kCellTop = kHeadingTop + kHeadingHeight;
// Rows of the blocks that are one table of captions and contents.
constexpr int kRowHeight = 20;
// The band around the diagram is 8 pixels higher, which leaves 4 above and 4 below the picture.
constexpr int kDiagramHeight = 300;
// The place of the name both among the columns given to AddTable and in the texts of KazokuRows;
// FillRow sets the font of this cell by it.
constexpr int kKazokuNameColumn = 1;
// The usual fill of the column headings; the pale one replaces it when the report's parameter
// number is 1.
const QColor kGrey(0xDD, 0xDD, 0xDD);
const QColor kPale(225, 253, 253);

// The basic-information project's programs.
constexpr int kBasicInfoUnyoType = 10;
// Numbers of programs within that operation type. LoadBasicInfoEvent finds a resident's record by
// them, so they must agree with the numbers the records are kept under.
constexpr int kPgNintei = 17;
constexpr int kPgKyufuSeigen = 18;
constexpr int kPgTokuteiNyusyo = 20;
constexpr int kPgFukushiKeigen = 21;
constexpr int kPgKougaku = 22;

// Positions in this code are in report pixels, while bands and their elements take millimetres;
// this is the one conversion for rectangles.
QRectF pixels(int left, int top, int width, int height)
{
    return QRectF(ZXPixelsToMm(left), ZXPixelsToMm(top), ZXPixelsToMm(width), ZXPixelsToMm(height));
}

QFont cellFont(qreal points = 9)
{
    QFont font = report::defaultReportFont();
    font.setPointSizeF(points);
    return font;
}

QString wareki(rtl::TDateTime ADate)
{
    TZXDate date;
    date.SetDate(ADate);
    return date.WarekiString();
}

// "from～to" in the long era form, an open end left empty.
QString period(const TZXDateRange& ARange)
{
    // A null side becomes an empty text, so a range open at both ends still gives "～" and not an
    // empty string. Callers that drop empty texts would keep it.
    const auto side = [](const TZXDate& date) { return date.IsNull() ? QString() : date.WarekiString(); };
    return side(*ARange.FrDate()) + QStringLiteral("～") + side(*ARange.ToDate());
}

// A rate with the decimal places it holds ("25", "12.5").
QString rate(const TZXFloat& AValue)
{
    // The C locale keeps the decimal sign a point whatever the system's language is.
    return AValue.IsNull() ? QString() : QLocale::c().toString(AValue.Value(), 'f', QLocale::FloatingPointShortest);
}

// The form the fee-revision check takes: a day in April 2012 gives 201204.
int yearMonth(rtl::TDateTime ADate)
{
    TZXDate date;
    date.SetDate(ADate);
    return date.AsYYYYMM();
}

// An amount with thousands separators; empty when not set.
QString amount(const TZXNumber& AValue)
{
    // 1234567 gives "1,234,567円" and 0 gives "0円"; only a null gives an empty text, which lets a
    // caller tell "no amount" from "nothing to pay".
    return AValue.IsNull() ? QString() : QLocale(QLocale::English).toString(static_cast<qlonglong>(AValue.Number())) + QStringLiteral("円");
}

// Whole years from the birth date to the day.
int ageAt(rtl::TDateTime ABirth, rtl::TDateTime ADay)
{
    // The difference of the years, less one while the birthday is still to come in that year. Born
    // on 10 May 1940, a person is 2024 - 1940 - 1 = 83 on 9 May 2024 and 84 from the next day.
    int by = 0, bm = 0, bd = 0, y = 0, m = 0, d = 0;
    rtl::decodeDate(ABirth, by, bm, bd);
    rtl::decodeDate(ADay, y, m, d);
    int age = y - by;
    if (m < bm || (m == bm && d < bd))
        --age;
    return age;
}

// The least height of a section's row, report pixels: a row section's row 25 and its
// header the headings and a row of 25, the reductions', handbooks', diseases' and
// medicines' further rows one more; the ADL and face items' rows 22 under a header of 61;
// the note's block 113. Rows grow with their texts.
int bodyRowHeight(int ACode)
{
    switch (ACode) {
    case TfrmComRep::scKohi:
    case TfrmComRep::scCareKiroku:
    case TfrmComRep::scCaseKiroku:
        return 25;
    case TfrmComRep::scGenmen:
    case TfrmComRep::scTetyo:
    case TfrmComRep::scSippei:
    case TfrmComRep::scFukuyaku:
        return 26;
    case TfrmComRep::scADL:
    case TfrmComRep::scFace:
        return 22;
    default:
        return kRowHeight;
    }
}

// Only the row's part of the header band; AddTable adds the 40 pixels of title and headings. So 25
// gives a band of 65, 21 gives 61, and the note's 73 gives 113.
int headerRowHeight(int ACode)
{
    switch (ACode) {
    case TfrmComRep::scKohi:
    case TfrmComRep::scCareKiroku:
    case TfrmComRep::scCaseKiroku:
    case TfrmComRep::scGenmen:
    case TfrmComRep::scTetyo:
    case TfrmComRep::scSippei:
    case TfrmComRep::scFukuyaku:
        return 25;
    case TfrmComRep::scADL:
    case TfrmComRep::scFace:
        return 21;
    case TfrmComRep::scBiko:
        return 73;
    default:
        return kRowHeight;
    }
}

// The family member's name column: a long name prints smaller so that it keeps to its cell
// (its length counted in Shift-JIS bytes, as the form's cell was measured).
qreal kazokuNamePoints(const QString& AName)
{
    // A full-width character counts two bytes: six of them (12 bytes) print at 10 points, seven
    // (14) at 9 and eight (16) at 7.
    const qsizetype bytes = rtl::byteLength(AName);
    if (bytes >= 16)
        return 7;
    if (bytes >= 14)
        return 9;
    return 10;
}

} // namespace

// The detail band has no height of its own; what prints is the child band NeedData hangs under it.
// The bands are built once and used for all runs, and a band whose section is not chosen never
// becomes a child.
TfrmComRep::TfrmComRep(QObject* AParent)
    : TfrmZXRepBase(AParent)
    , qrbDetailContena(&ZXReport().addBand(report::BandKind::Detail, QStringLiteral("qrbDetailContena"), 0))
    , FRiyosya(std::make_unique<TZVRiyosya>())
    , FHanyoKomokuView(std::make_unique<TZXHanyoKomokuView>())
    , FKohiMList(std::make_unique<TZBKohiMListView>())
    , FFutanDankaiM(std::make_unique<TZBFutanDankaiGendoM>())
    , FKakusyuCodeM(std::make_unique<TZBKakusyuCodeM>())
    , FSityousonList(std::make_unique<TZBSityousonListView>())
    , FKakusyuMeisyoM(std::make_unique<TZBKakusyuMeisyoM>())
    , FCareKirokuM(std::make_unique<TZBCareKirokuM>())
    , FEventList(std::make_unique<TZXEventRecListView>())
{
    setObjectName(QStringLiteral("frmComRep"));
    ZXReport().setTitle(QStringLiteral("フェースシート"));
    ZXReport().pageSetup().orientation = QPageLayout::Portrait;
    qrlReportTitle->setRect(QRectF(0, 0, ZXPixelsToMm(kRight), 8));

    // The date stands at the right edge, from pixel 458 to 718, and the author to its left, from
    // 158 to 448. Both are aligned to the right.
    qrbSakuseiDate = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("zxbSakuseiDate"), ZXPixelsToMm(26));
    qrlSakuseiDate = &qrbSakuseiDate->add<report::Label>(QStringLiteral("qrlSakuseiDate"), pixels(kRight - 260, 2, 260, 20),
                                                         QString(), cellFont(10));
    qrlSakuseiDate->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    qrlSakuseisya = &qrbSakuseiDate->add<report::Label>(QStringLiteral("qrlSakuseisya"), pixels(kRight - 560, 2, 290, 20),
                                                        QString(), cellFont(10));
    qrlSakuseisya->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Each column gives its caption, left edge and width, and the last one takes what is left up
    // to the full width, here 718 - 140 = 578. Order and number must suit the texts of the
    // section's row function, as FillRow pairs them by index.
    AddTable(scKihon, QStringLiteral("<基本情報>"), {{"項目", 0, 140}, {"内容", 140, kRight - 140}});
    AddTable(scKazoku, QStringLiteral("<家族構成>"),
             {{"緊急", 0, 40}, {"氏名", 40, 130}, {"続柄", 170, 60}, {"郵便番号", 230, 70}, {"住所", 300, 208},
              {"電話", 508, 105}, {"携帯", 613, kRight - 613}});
    AddTable(scKaigoHoken, QStringLiteral("<介護保険情報>"), {{"項目", 0, 140}, {"内容", 140, kRight - 140}});
    {
        // The fourth column holds a picture instead of text. FukuyakuRows gives three texts, so
        // FillRow leaves the memo of that column empty and the picture prints in its place, 3
        // pixels inside the column at each side.
        TTableBands& medicines = AddTable(scFukuyaku, QStringLiteral("<服薬情報>"),
                                          {{"薬品名", 0, 200}, {"服用時間", 200, 150}, {"備考", 350, 248}, {"画像", 598, kRight - 598}});
        medicines.HeaderImage = &medicines.Header->add<report::Image>(
            QStringLiteral("zxbFukuyakuHeaderImage"),
            pixels(601, kCellTop + 1, kRight - 604, headerRowHeight(scFukuyaku) - 2));
        medicines.BodyImage = &medicines.Body->add<report::Image>(QStringLiteral("zxbFukuyakuBodyImage"),
                                                                  pixels(601, 1, kRight - 604, bodyRowHeight(scFukuyaku) - 2));
    }
    AddTable(scKohi, QStringLiteral("<公費情報>"),
             {{"公費名", 0, 250}, {"負担者番号", 250, 110}, {"受給者番号", 360, 110}, {"期間", 470, kRight - 470}});
    AddTable(scTokuteiNyusyo, QStringLiteral("<特定入所者介護サービス費等>"), {{"項目", 0, 200}, {"内容", 200, kRight - 200}});
    AddTable(scGenmen, QStringLiteral("<減免等>"), {{"種類", 0, 160}, {"内容", 160, 300}, {"期間", 460, kRight - 460}});
    AddTable(scTetyo, QStringLiteral("<手帳>"), {{"種類", 0, 200}, {"等級", 200, 160}, {"備考", 360, kRight - 360}});
    AddTable(scSippei, QStringLiteral("<疾病情報>"),
             {{"発症日", 0, 130}, {"疾病名", 130, 150}, {"治療内容", 280, 170}, {"治癒", 450, 70}, {"医療機関/医師", 520, kRight - 520}});
    // The same four columns as the face table further down, because ItemRow makes the rows of
    // both.
    AddTable(scADL, QStringLiteral("<ADL>"),
             {{"分類", 0, 110}, {"項目", 110, 130}, {"記録値", 240, 206}, {"特記事項", 446, kRight - 446}});
    AddTable(scCareKiroku, QStringLiteral("<ケア記録>"),
             {{"項目", 0, 140}, {"記録日", 140, 90}, {"時間", 230, 50}, {"記録値", 280, 200}, {"特記事項", 480, kRight - 480}});
    AddTable(scCaseKiroku, QStringLiteral("<ケース記録>"), {{"記録日", 0, 90}, {"時間", 90, 50}, {"内容", 140, kRight - 140}});
    AddTable(scBiko, QStringLiteral("<備考>"), {{"内容", 0, kRight}});
    AddTable(scFace, QStringLiteral("<フェース>"),
             {{"分類", 0, 110}, {"項目", 110, 130}, {"記録値", 240, 206}, {"特記事項", 446, kRight - 446}});
    AddTable(scKyotakuSien, QStringLiteral("<居宅介護支援事業所／介護予防支援事業所>"),
             {{"項目", 0, 160}, {"内容", 160, kRight - 160}});

    // A band of its own rather than a row of the family table: NeedData prints it once, as the
    // tail of the section after the last member.
    qrbKazokuZu = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("zxbKazokuZu"), ZXPixelsToMm(kDiagramHeight + 8));
    qriKazokuZu = &qrbKazokuZu->add<report::Image>(QStringLiteral("qriKazokuZu"), pixels(0, 4, kRight, kDiagramHeight));
    qriKazokuZu->setKeepAspect(true);

    qrbFooterText = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("zxbFooter"), ZXPixelsToMm(26));
    qrmFooterText = &qrbFooterText->add<report::Memo>(QStringLiteral("qrmFooterText"), pixels(0, 4, kRight, 20), QString(),
                                                      cellFont());

    // The printer calls NeedData once per band to print until it returns false. Initialize has to
    // run first, as it fills the sections that NeedData walks.
    ZXReport().setNeedData([this] { return NeedData(); });
    ZXReportSet.OnInitialize = [this](TfrmZXRepBase&, bool& APrintReport) { Initialize(APrintReport); };
}

TfrmComRep::~TfrmComRep() = default;

// Makes the two bands of one table. The header band carries the first row as well as title and
// headings, so headings are not printed without a row; the body band is filled again for each
// further row.
TfrmComRep::TTableBands& TfrmComRep::AddTable(int ACode, const QString& ATitle, std::initializer_list<TColumn> AColumns)
{
    const QString name = QStringLiteral("zxbSection%1").arg(ACode);
    TTableBands bands;
    bands.Code = ACode;
    const int headerRow = headerRowHeight(ACode);
    const int bodyRow = bodyRowHeight(ACode);
    bands.Header = &ZXReport().addBand(report::BandKind::Child, name + QStringLiteral("Header"),
                                       ZXPixelsToMm(kCellTop + headerRow));
    bands.Body = &ZXReport().addBand(report::BandKind::Child, name + QStringLiteral("Body"), ZXPixelsToMm(bodyRow));
    bands.Header->add<report::Label>(name + QStringLiteral("Title"), pixels(0, 2, kRight, kTitleHeight - 2), ATitle,
                                     cellFont(10));
    int index = 0;
    for (const TColumn& column : AColumns) {
        // The running index keeps the element names apart: the first column of section n is named
        // "zxbSectionnCol0".
        const QString cell = name + QStringLiteral("Col%1").arg(index++);
        auto& shade = bands.Header->add<report::Shape>(cell + QStringLiteral("Shade"),
                                                       pixels(column.Left, kHeadingTop, column.Width, kHeadingHeight));
        shade.setFill(kGrey);
        // Kept so that Initialize can choose the fill once the target and its report are known.
        FHeadingShades.push_back(&shade);
        auto& heading = bands.Header->add<report::Label>(cell + QStringLiteral("Heading"),
                                                         pixels(column.Left, kHeadingTop, column.Width, kHeadingHeight),
                                                         QString::fromUtf8(column.Caption), cellFont());
        heading.setAlignment(Qt::AlignCenter);
        // The texts stand 3 pixels inside their column at the sides and 2 at top and bottom, clear
        // of the neighbouring column and of the rule.
        bands.HeaderCells.push_back(&bands.Header->add<report::Memo>(
            cell + QStringLiteral("First"), pixels(column.Left + 3, kCellTop + 2, column.Width - 6, headerRow - 4),
            QString(), cellFont()));
        bands.BodyCells.push_back(&bands.Body->add<report::Memo>(
            cell, pixels(column.Left + 3, 2, column.Width - 6, bodyRow - 4), QString(), cellFont()));
    }
    // Each band is closed by a line on its last pixel row: in a table with rows of 25, at 64 in
    // the header band of 65 and at 24 in the body band of 25.
    for (report::Band* band : {bands.Header, bands.Body}) {
        const int bottom = band == bands.Header ? kCellTop + headerRow : bodyRow;
        auto& rule = band->add<report::Line>(name + band->name() + QStringLiteral("Rule"),
                                             pixels(0, bottom - 1, kRight, 0), report::Line::Direction::Horizontal);
        rule.setFollowsBandHeight(false);
    }
    // The code is kept twice: as the key by which AddSection and NeedData find the bands, and
    // within the bands, where FillRow reads it.
    FTables.emplace_back(ACode, std::move(bands));
    return FTables.back().second;
}

// Null when the target is of another class; Initialize and the row functions tell the kinds of
// print apart by this and the next cast.
TZVKirokuKbnBetuKiroku* TfrmComRep::FaceTarget() const
{
    return zx::zx_cast<TZVKirokuKbnBetuKiroku>(FZXTarget);
}

TZVRiyosyaDataSakusei* TfrmComRep::TransferTarget() const
{
    return zx::zx_cast<TZVRiyosyaDataSakusei>(FZXTarget);
}

// The target itself when it is a face sheet, else the version AddSection loaded for the reference
// date. Null until that has happened, or when no version was found.
const TZVKirokuKbnBetuKiroku* TfrmComRep::FaceRecord() const
{
    if (const TZVKirokuKbnBetuKiroku* face = FaceTarget())
        return face;
    return FFaceSheet.get();
}

// The settings the record was loaded with go first, since its values belong to their items. Those
// AddSection read separately are used only for a face-sheet target. Null means the section prints
// no rows.
const TZXSyubetuEnv* TfrmComRep::FaceItems() const
{
    if (const TZVKirokuKbnBetuKiroku* face = FaceRecord())
        if (const auto* own = zx::zx_cast<TZXSyubetuEnv>(face->LoadedByKey()))
            return own;
    return FaceTarget() != nullptr ? FFaceEnv.get() : nullptr;
}

// Prepares a run. A second run on the same form keeps the masters, settings and sections that are
// already there, but builds the rows anew and rewinds the walk. The order matters: target,
// reference date, resident, event list, settings, sections, then rows.
void TfrmComRep::Initialize(bool& APrintReport)
{
    auto* basic = zx::zx_cast<TZXBasic>(FZXTarget);
    const TZXOpenKey* key = basic != nullptr ? basic->ZXOpenKey() : nullptr;
    if (key == nullptr) {
        FNoData = true;
        APrintReport = false;
        return;
    }
    // The fill is set on each run for all tables, as the report the key names may ask for the
    // other colour.
    for (report::Shape* shade : FHeadingShades)
        shade->setFill(ReportParamNO() == 1 ? kPale : kGrey);
    TZVKirokuKbnBetuKiroku* face = FaceTarget();
    // A target the print made for itself from the host's key holds that key alone: it is
    // read first, a face sheet with the items of its task's settings.
    if (!ZXModuleRuntime().Printer().DataSupplied && FBandInfoList.empty()) {
        // Read on the first run only, while the section list is still empty. If the read fails,
        // nothing is printed at all.
        if (!basic->LoadFromDB()) {
            FNoData = true;
            APrintReport = false;
            return;
        }
        // A face sheet whose key names no settings version takes the task's latest one. It has to
        // be in the key before the settings are loaded by that key below.
        TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
        if (face != nullptr && face->ZXOpenKey()->ZXEnvVersion()->IsNull() && menu != nullptr && menu->UnyoGroupCtrl() != nullptr)
            face->ZXOpenKey()->ZXEnvVersion()->SetNumberText(menu->UnyoGroupCtrl()->GetLatestEnvVersion(
                key->ZXUnyoGroupID()->Number(), key->ZXUnyoProjectID()->Number(), key->ZXUnyoGyomuID()->Number()));
        if (face != nullptr && face->LoadedByKey() == nullptr)
            face->CreateLoadByKey(TZXDataClass::Of<TZBFaceEnv>());
    }
    TZVRiyosyaDataSakusei* transfer = TransferTarget();
    auto* residentTarget = zx::zx_cast<TZVRiyosya>(FZXTarget);

    // The reference date of the whole print: a face sheet goes by its change date, a resident or a
    // transfer document by the date in its key, and the rest by today. Age, event records, public
    // expense and the versions in force all follow it.
    FKijunDate = face != nullptr && !face->IdoDate()->IsNull() ? face->IdoDate()->Date()
                 : (residentTarget != nullptr || transfer != nullptr) && !key->ZXDate()->IsNull() ? key->ZXDate()->Date()
                                                                                                   : rtl::today();
    // The author's name, when the document does not carry it.
    if (transfer != nullptr && !transfer->SakuseisyaID->IsNull() && transfer->SakuseisyaID->SyokuinName().isEmpty())
        transfer->SakuseisyaID->LoadFromDB();
    // The masters are read only while their lists are empty, so a print after a preview does not
    // read them again. The care-record items serve the transfer document alone.
    if (transfer != nullptr && FCareKirokuM->CKKomokuList()->Count() == 0) {
        FCareKirokuM->OpenKeyAssign(key);
        FCareKirokuM->LoadFromDB();
    }
    if (FHanyoKomokuView->HanyoKomokuList()->Count() == 0)
        FHanyoKomokuView->LoadFromDB();

    // A resident given as the target is printed from its own data; for other targets the resident
    // is read by the target's key.
    if (residentTarget != nullptr) {
        FRiyosya->Assign(residentTarget);
    } else {
        FRiyosya->OpenKeyAssign(key);
        FRiyosya->LoadFromDB();
    }
    // Emptied and read on each run, after the resident and the reference date are settled, because
    // both go into its conditions. The basic-information and medicine sections find their records
    // in it.
    FEventList->EventRecList()->Clear();
    FEventList->ZXOpenKey()->ZXRiyosyaID()->Assign(FRiyosya->ZXOpenKey()->ZXRiyosyaID());
    FEventList->OnDate()->SetDate(FKijunDate);
    FEventList->LoadFromDB();
    if (FKakusyuCodeM->CodeList()->Count() == 0) {
        FKakusyuCodeM->OpenKeyAssign(key);
        FKakusyuCodeM->LoadFromDB();
    }
    if (FKakusyuMeisyoM->CodeList()->Count() == 0)
        FKakusyuMeisyoM->LoadFromDB();
    if (FSityousonList->SityousonList->Count() == 0)
        FSityousonList->LoadFromDB();
    // The amounts of the burden stages depend on the day, so the reference date is set before they
    // are read.
    if (FFutanDankaiM->CodeList()->Count() == 0) {
        FFutanDankaiM->CKijyunDate->SetDate(FKijunDate);
        FFutanDankaiM->LoadFromDB();
    }

    // The settings class follows the target: face sheet, transfer document or the general one. A
    // resident needs none, as its sections are fixed. When the load fails, the sheet has its date
    // line and no sections.
    if (residentTarget == nullptr && FSettings == nullptr) {
        if (ReportDataLoad(key, face != nullptr       ? TZXDataClass::Of<TZBFaceRepEnv>()
                                : transfer != nullptr ? TZXDataClass::Of<TZBTensyoRepEnv>()
                                                      : TZXDataClass::Of<TZXReportDispEnv>()))
            FSettings = zx::zx_cast<TZXReportDispEnv>(ZXData());
    }

    // The title is the name of the task's main related report, where the task names one.
    if (residentTarget == nullptr) {
        TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
        const TZXUnyoReport* main = menu != nullptr && menu->UnyoGroupCtrl() != nullptr
            ? menu->UnyoGroupCtrl()->FindMainUnyoReport(key->ZXUnyoGroupID()->Number(), key->ZXUnyoProjectID()->Number(),
                                                        key->ZXUnyoGyomuID()->Number())
            : nullptr;
        if (main != nullptr && !main->UnyoReportName()->Text().isEmpty()) {
            // The base has already put the title on its label before this initialisation.
            ZXReport().setTitle(main->UnyoReportName()->Text());
            qrlReportTitle->setText(ZXReport().title());
        }
    }

    // The section list survives a second run (preview, then print).
    if (FBandInfoList.empty()) {
        // The date line stands first in all kinds of print.
        AddSection(scSakuseiDate);
        if (residentTarget != nullptr) {
            // The fixed sections of a resident's print, in printing order.
            for (int code : {scKihon, scKazoku, scKaigoHoken, scKohi, scTokuteiNyusyo, scGenmen, scTetyo, scSippei, scFukuyaku})
                AddSection(code);
        } else if (FSettings != nullptr) {
            for (int index = 0; index < FSettings->DispKomokuSelList()->Count(); ++index) {
                const auto* chosen = zx::zx_cast<TZXDispKomoku>(FSettings->DispKomokuSelList()->Items(index));
                // A code that is not a number is added as 0 and not dropped here; NeedData passes
                // over a section whose code has no bands.
                bool numeric = false;
                const int code = chosen->CD()->Text().toInt(&numeric);
                AddSection(numeric ? code : 0);
            }
            const TZXBandInfoText* footer = FSettings->Footer();
            // The footer needs both the user's switch and a text, and it is added last so that it
            // prints after the chosen sections.
            if (footer->UserEnabled()->Value() && !footer->Text()->Text().isEmpty())
                AddSection(scFooter);
        }
    }
    // Rows are built for the whole sheet before the first band prints, so NeedData only walks
    // texts and pictures in memory.
    for (TBandInfo& info : FBandInfoList) {
        switch (info.Code) {
        case scKihon: info.Rows = KihonRows(); break;
        case scKazoku: {
            // The diagram prints only for a resident with family members. The tail is set to null
            // otherwise, also on a second run, so that NeedData does not wait for a band without a
            // picture.
            info.Rows = KazokuRows();
            const QImage diagram = info.Rows.empty() ? QImage() : KazokuDiagram();
            qriKazokuZu->setImage(diagram);
            info.Tail = diagram.isNull() ? nullptr : qrbKazokuZu;
            break;
        }
        case scKohi: info.Rows = KohiRows(); break;
        case scKaigoHoken: info.Rows = KaigoHokenRows(); break;
        case scTokuteiNyusyo: info.Rows = TokuteiNyusyoRows(); break;
        case scGenmen: info.Rows = GenmenRows(); break;
        case scTetyo: info.Rows = TetyoRows(); break;
        // Fills the pictures along with the rows; both lists must keep the same length, as
        // NeedData reads them by one index.
        case scFukuyaku: info.Rows = FukuyakuRows(info.Images); break;
        case scSippei: info.Rows = SippeiRows(); break;
        case scADL: info.Rows = AdlRows(); break;
        case scFace: info.Rows = FaceRows(); break;
        case scCareKiroku: info.Rows = CareKirokuRows(); break;
        case scCaseKiroku: info.Rows = CaseKirokuRows(); break;
        case scBiko: info.Rows = BikoRows(); break;
        case scKyotakuSien: info.Rows = KyotakuSienRows(); break;
        // The date line and the footer have no rows; NeedData prints each of them as one block.
        default: break;
        }
    }
    qrlSakuseiDate->setText(QStringLiteral("作成日:") + wareki(FKijunDate));
    // Only a transfer document names its author; for other targets the label is switched off and
    // emptied.
    qrlSakuseisya->setEnabled(transfer != nullptr);
    qrlSakuseisya->setText(transfer != nullptr ? QStringLiteral("作成者:") + transfer->SakuseisyaID->SyokuinName() : QString());
    if (FSettings != nullptr)
        qrmFooterText->setText(FSettings->Footer()->Text()->Text());
    // Starts the walk at the first section again. After a preview these stand at the end, and a
    // print without the rewind would come out empty.
    FSection = 0;
    FHeaderNext = true;
    FRow = 0;
}

// Follows the key's report ID to the project's report entry, and from there, by the project's
// operation type, to the report definition that holds the number. A missing link on the way gives
// 0, which Initialize treats as the usual grey headings.
int TfrmComRep::ReportParamNO() const
{
    const auto* basic = zx::zx_cast<TZXBasic>(FZXTarget);
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    if (basic == nullptr || menu == nullptr || menu->UnyoGroupCtrl() == nullptr || menu->UnyoTypeCtrl() == nullptr)
        return 0;
    const TZXOpenKey& key = *basic->ZXOpenKey();
    if (key.ZXUnyoGroupID()->IsNull() || key.ZXUnyoProjectID()->IsNull() || key.ZXUnyoReportID()->IsNull())
        return 0;
    const int group = key.ZXUnyoGroupID()->Number();
    const int project = key.ZXUnyoProjectID()->Number();
    const TZXUnyoProject* unit = menu->UnyoGroupCtrl()->FindUnyoProject(group, project);
    const TZXUnyoReport* entry = menu->UnyoGroupCtrl()->FindUnyoReport(group, project, key.ZXUnyoReportID()->Number());
    if (unit == nullptr || entry == nullptr || unit->UnyoTypeID()->IsNull() || entry->ReportID()->IsNull())
        return 0;
    const TZXReport* report = menu->UnyoTypeCtrl()->FindReport(unit->UnyoTypeID()->Number(), entry->ReportID()->Number());
    return report != nullptr && !report->ParamNO()->IsNull() ? report->ParamNO()->Number() : 0;
}

// Enters a section in printing order with the bands of its code, and loads the records its rows
// will need. The reference date must be set before, as the ADL and face versions are chosen by it.
// A code without bands is entered too and prints nothing.
void TfrmComRep::AddSection(int ACode)
{
    TBandInfo info;
    info.Code = ACode;
    if (ACode == scSakuseiDate) {
        // One band for both parts, so it does not matter which of them NeedData takes.
        info.Header = info.Body = qrbSakuseiDate;
    } else if (ACode == scFooter) {
        info.Header = info.Body = qrbFooterText;
    } else {
        for (const auto& [code, bands] : FTables)
            if (code == ACode) {
                info.Header = bands.Header;
                info.Body = bands.Body;
            }
    }
    if (ACode == scADL)
        LoadAdl();
    // Another target prints the face sheet in force on the reference date of the task that
    // keeps the face sheets.
    if (ACode == scFace && FaceTarget() == nullptr)
        FFaceSheet = LoadVersionInForce(ProgramIDs().Face, TZXDataClass::Of<TZVFaceSheet>(), TZXDataClass::Of<TZBFaceEnv>());
    // A face-sheet target that brought no settings gets those of its key. After a failed read the
    // object is dropped again, so that FaceItems returns null and the section stays empty instead
    // of using a half-filled object.
    if (ACode == scFace && FaceTarget() != nullptr && FaceItems() == nullptr) {
        FFaceEnv = std::make_unique<TZBFaceEnv>();
        FFaceEnv->OpenKeyAssign(FaceTarget()->ZXOpenKey());
        if (!FFaceEnv->LoadFromDB())
            FFaceEnv.reset();
    }
    FBandInfoList.push_back(std::move(info));
}

std::vector<QStringList> TfrmComRep::KihonRows() const
{
    const TZVRiyosya& person = *FRiyosya;
    std::vector<QStringList> rows;
    // Captions without a content are left out, so the table has only as many rows as the resident
    // has data.
    const auto add = [&rows](const QString& caption, const QString& text) {
        if (!text.trimmed().isEmpty())
            rows.push_back({caption, text});
    };
    add(QStringLiteral("ふりがな"), person.PersonName()->GetFullName(1));
    // The name is tested before " 様" is added; otherwise a missing name would print as the
    // honorific alone.
    add(QStringLiteral("氏名"), person.PersonName()->GetFullName(0).trimmed().isEmpty()
                                  ? QString()
                                  : person.PersonName()->GetFullName(0) + QStringLiteral(" 様"));
    // A code other than 1 and 2 gives an empty text, and with it no row.
    const QString sex = person.SeibetuCD()->Text();
    add(QStringLiteral("性別"), sex == QLatin1String("1")   ? QStringLiteral("男")
                                : sex == QLatin1String("2") ? QStringLiteral("女")
                                                            : QString());
    // The age is that on the reference date and not on the day of printing. Without a birth date
    // neither row appears.
    if (!person.BirthDay()->IsNull()) {
        add(QStringLiteral("生年月日"), person.BirthDay()->WarekiString());
        add(QStringLiteral("年齢"), QString::number(ageAt(person.BirthDay()->Date(), FKijunDate)) + QStringLiteral("歳"));
    }
    add(QStringLiteral("郵便番号"), person.Yubin()->GetText(0));
    add(QStringLiteral("住所"), person.Address()->GetAddressText());
    add(QStringLiteral("電話"), person.Tel()->GetTelText());
    add(QStringLiteral("FAX"), person.Fax()->GetTelText());
    add(QStringLiteral("携帯"), person.Keitai()->GetTelText());
    return rows;
}

std::vector<QStringList> TfrmComRep::KazokuRows() const
{
    // The form has room for the first five members.
    constexpr int kMembers = 5;
    std::vector<QStringList> rows;
    const TZXList& list = *FRiyosya->KazokuList();
    for (int index = 0; index < list.Count() && index < kMembers; ++index) {
        const auto* member = zx::zx_cast<TZVKazoku>(list.Items(index));
        // The texts stand in the order of the family table's seven columns; the first marks an
        // emergency contact with a circle.
        rows.push_back({member->KinkyuRenrakuKubun()->Value() ? QStringLiteral("○") : QString(),
                        member->PersonName()->GetFullName(0), member->Zokugara()->Text(), member->Yubin()->GetText(0),
                        member->Address()->GetAddressText(), member->Tel()->GetTelText(), member->Keitai()->GetTelText()});
    }
    return rows;
}

// Draws the picture when the diagram has none yet. The method is const, but the new picture is
// kept in the resident's own diagram, so the next run finds it ready. A null image means there is
// nothing to print.
QImage TfrmComRep::KazokuDiagram() const
{
    TZVKazokuKousei& diagram = *FRiyosya->KazokuKousei();
    if (diagram.AS_Picture->IsNull())
        diagram.MakeAuthoringImage();
    return diagram.AS_Picture->IsNull() ? QImage() : diagram.AS_Picture->Image();
}

// The IDs are set to -1 first and are of use only when the result is true.
bool TfrmComRep::BasicInfoProject(int& AUnyoGroupID, int& AUnyoProjectID) const
{
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    AUnyoGroupID = -1;
    AUnyoProjectID = -1;
    return menu != nullptr && menu->UnyoGroupCtrl() != nullptr &&
           menu->UnyoGroupCtrl()->FindType10Project(AUnyoGroupID, AUnyoProjectID);
}

// Finds the resident's record of one program among the event records of the reference date, takes
// over its key and reads the full record into ARecord. False covers a missing menu, project, event
// or failed read alike; the callers then leave the section or row out.
bool TfrmComRep::LoadBasicInfoEvent(int AProgramID, TZXEventRec& ARecord) const
{
    int group = -1;
    int project = -1;
    if (!BasicInfoProject(group, project))
        return false;
    const TZXEventRec* event = FEventList->FindEventRec(group, project, kBasicInfoUnyoType, AProgramID);
    if (event == nullptr)
        return false;
    ARecord.ZXOpenKey()->Assign(event->ZXOpenKey());
    return ARecord.LoadFromDB();
}

std::vector<QStringList> TfrmComRep::KaigoHokenRows() const
{
    std::vector<QStringList> rows;
    TZBRiyosyaNintei record;
    if (!LoadBasicInfoEvent(kPgNintei, record))
        return rows;
    const TZBKaigoJyoho& nintei = *record.ZBKaigoJyoho;
    // The master is searched by the kind of code and the code; a code it does not know gives an
    // empty name, and the row still prints.
    const auto codeName = [this](const QString& AKind, const TZXText& ACode) {
        const TZBKakusyuCode* code = FKakusyuCodeM->FindByCode(AKind, ACode.Text(), QString());
        return code != nullptr ? code->Name()->Text() : QString();
    };
    const auto date = [](const TZXDate& ADate) { return ADate.IsNull() ? QString() : ADate.WarekiString(); };
    const TZBSityouson* insurer = FSityousonList->FindSityouson(nintei.HokensyaCD->Text());
    // Unlike the basic information, this section prints all seven captions once the certification
    // is read, with an empty content where there is no data.
    rows.push_back({QStringLiteral("要介護状態区分"), codeName(QStringLiteral("要介護状態区分"), *nintei.YokaigoKubunCD)});
    rows.push_back({QStringLiteral("申請種別"), codeName(QStringLiteral("申請種別"), *nintei.SinseiSyubetuCD)});
    // Numbers are filled up with zeros on the left: the insured person's 12345 prints as
    // 0000012345, and an insurer's 1234, with six digits, as 001234. Longer ones are left whole.
    // The insurer's name is looked up by the code as it is stored.
    rows.push_back({QStringLiteral("被保険者番号"), nintei.HihokensyaNum->Text().rightJustified(10, QLatin1Char('0'))});
    rows.push_back({QStringLiteral("保険者"), nintei.HokensyaCD->Text().rightJustified(6, QLatin1Char('0')) + QLatin1Char(' ') +
                                                  (insurer != nullptr ? insurer->SityousonName->Text() : QString())});
    rows.push_back({QStringLiteral("有効期間"), period(*nintei.YukoKikan)});
    rows.push_back({QStringLiteral("交付日"), date(*nintei.KofuDate)});
    rows.push_back({QStringLiteral("認定日"), date(*nintei.NinteiDate)});
    return rows;
}

std::vector<QStringList> TfrmComRep::TokuteiNyusyoRows() const
{
    std::vector<QStringList> rows;
    TZBRiyosyaTokuNyu record;
    if (!LoadBasicInfoEvent(kPgTokuteiNyusyo, record))
        return rows;
    const TZBTokuteiNyusyo& detail = *record.ZBTokuteiNyusyo;
    const TZBFutanDankaiGendo& stage = *detail.FutanDankaiGendo;
    // The master gives only the name of the stage; the amounts come from the resident's own
    // record.
    const TZXCodeName* master = FFutanDankaiM->FindByCode(stage.Code()->Text());
    const auto add = [&rows](const QString& caption, const QString& text) {
        if (!text.isEmpty())
            rows.push_back({caption, text});
    };
    // The caption already says whose burden it is, so that part is cut from the name: "利用者負担第２段階"
    // prints as "第２段階".
    add(QStringLiteral("利用者負担段階"),
        master != nullptr ? QString(master->Name()->Text()).remove(QStringLiteral("利用者負担")) : QString());
    add(QStringLiteral("食費"), amount(*stage.SyokuhiGendoGaku));
    // The unit-type private room's amount changed in April 2012; a stage without the older
    // amount shows none.
    if (!stage.UnitKosituGendoGaku->IsNull())
        add(QStringLiteral("ユニット型個室"), amount(fChkSinTeikyo201204(yearMonth(FKijunDate))
                                                      ? *stage.UKosituGendoGaku201204
                                                      : *stage.UnitKosituGendoGaku));
    add(QStringLiteral("ユニット型準個室"), amount(*stage.UnitJyunKosituGendoGaku));
    add(QStringLiteral("従来型個室（特養等）"), amount(*stage.JyuraiKosituFukusiGendoGaku));
    add(QStringLiteral("従来型個室（老健・療養等）"), amount(*stage.JyuraiKosituIryoGendoGaku));
    add(QStringLiteral("多床室"), amount(*stage.TasyosituGendoGaku));
    // Added directly, so the period prints even when both its ends are open.
    rows.push_back({QStringLiteral("期間"), period(*detail.TekiyoKikan)});
    return rows;
}

std::vector<QStringList> TfrmComRep::GenmenRows() const
{
    std::vector<QStringList> rows;
    // The three reductions are independent records: each is read for itself, and one that is
    // missing costs only its own row.
    if (TZBRiyosyaKyufuSeigen record; LoadBasicInfoEvent(kPgKyufuSeigen, record)) {
        const TZBKyufuritu& detail = *record.ZBKyufuritu;
        rows.push_back({QStringLiteral("保険給付/減免"), QStringLiteral("給付率：") + detail.Kyufuritu->Text() + QStringLiteral("％"),
                        period(*detail.TekiyoKikan)});
    }
    // An upper limit carries no period here, so the third text is given empty to keep the three
    // columns filled.
    if (TZBRiyosyaKougaku record; LoadBasicInfoEvent(kPgKougaku, record))
        rows.push_back({QStringLiteral("高額介護ｻｰﾋﾞｽ費"),
                        QStringLiteral("上限額：") + record.ZBKogaku->Jyogengaku->Text() + QStringLiteral("円"), QString()});
    if (TZBRiyosyaFukushiKeigen record; LoadBasicInfoEvent(kPgFukushiKeigen, record)) {
        const TZBHojinKeigen& detail = *record.ZBHojinKeigen;
        rows.push_back({QStringLiteral("社福法人減免"),
                        QStringLiteral("介護費：") + rate(*detail.KeigenWariai) + QStringLiteral("％") +
                            QStringLiteral(" 食費等：") + rate(*detail.SyokuhiKeigenWariai) + QStringLiteral("％"),
                        period(*detail.TekiyoKikan)});
    }
    return rows;
}

std::vector<QStringList> TfrmComRep::KohiRows() const
{
    std::vector<QStringList> rows;
    // Public expense is kept by the basic-information project.
    int group = -1;
    int project = -1;
    if (!BasicInfoProject(group, project))
        return rows;
    // Read on first need, so a sheet without this section does not load the list.
    if (FKohiMList->KohiMList->Count() == 0)
        FKohiMList->LoadFromDB();
    // Group and project are those of the basic-information project and not the target's; the
    // resident and the reference date narrow the list further.
    TZBRiyosyaKouhiView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(group);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
    view.ZXOpenKey()->ZXRiyosyaID()->Assign(FRiyosya->ZXOpenKey()->ZXRiyosyaID());
    view.CKijyunDate->SetDate(FKijunDate);
    if (!view.LoadFromDB())
        return rows;
    for (int index = 0; index < view.RiyosyaKouhiList->Count(); ++index) {
        // Each entry is read once more for its details. One that cannot be read is passed over and
        // the others still print.
        TZBRiyosyaKouhi& record = *view.Kouhi(index);
        if (!record.LoadFromDB())
            continue;
        const TZBKohi& detail = *record.ZBKouhi;
        const TZBKohiM* master = FKohiMList->FindKohiM(detail.KohiFutanCD->Text());
        // The name is the law number and the name from the master, joined by a colon. For a code
        // the master does not know the name stays empty, while the numbers and the period are
        // printed.
        const QString name = master != nullptr ? master->HobetuNum->Text() + QStringLiteral(" ： ") + master->KohiMeisyo->Text()
                                               : QString();
        const QString to = detail.TekiyoKikan->ToDate()->IsNull() ? QString() : detail.TekiyoKikan->ToDate()->WarekiString();
        rows.push_back({name, detail.KohiFutansyaNum->Text(), detail.KohiJyukyusyaNum->Text(),
                        detail.TekiyoKikan->FrDate()->WarekiString() + QStringLiteral("～") + to});
    }
    return rows;
}

// The same programs have different numbers under different operation types. A null or unlisted
// type gives an empty set, which the users of the numbers test as 0. The target must have an open
// key, which Initialize has checked before the sections are made.
TfrmComRep::TProgramIDs TfrmComRep::ProgramIDs() const
{
    const TZXNumber& type = *zx::zx_cast<TZXBasic>(FZXTarget)->ZXOpenKey()->ZXUnyoTypeID();
    if (type.IsNull())
        return {};
    switch (type.Number()) {
    case 20: case 23: case 24: case 40: case 50: case 60: case 70: case 110: case 400: return {5, 6, 9};
    case 30: case 200: return {8, 9, 12};
    case 90: case 100: return {6, 7, 10};
    default: return {};
    }
}

std::vector<QStringList> TfrmComRep::FukuyakuRows(std::vector<QImage>& AImages) const
{
    std::vector<QStringList> rows;
    AImages.clear();
    const TZXOpenKey& key = *zx::zx_cast<TZXBasic>(FZXTarget)->ZXOpenKey();
    const int program = ProgramIDs().Okusuri;
    if (program == 0 || key.ZXUnyoGroupID()->IsNull() || key.ZXUnyoProjectID()->IsNull())
        return rows;
    // The medicines are searched in the target's own project and operation type, not in the
    // basic-information project.
    const TZXEventRec* event = FEventList->FindEventRec(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number(),
                                                        key.ZXUnyoTypeID()->Number(), program);
    if (event == nullptr)
        return rows;
    TZBOkusuriMain medicines;
    medicines.ZXOpenKey()->Assign(event->ZXOpenKey());
    if (!medicines.LoadFromDB())
        return rows;
    for (int index = 0; index < medicines.OkusuriJohoList->Count(); ++index) {
        const TZBOkusuriJoho& joho = *medicines.Joho(index);
        // The names of the time bands in which the medicine is taken, joined by commas in the
        // order of the quantities. A band whose code has no name is left out without an empty
        // place.
        QStringList times;
        for (int band = 0; band < joho.OkusuriSuryoList->Count(); ++band) {
            const TZBKakusyuMeisyo* name =
                FKakusyuMeisyoM->FindByCode(QStringLiteral("時間帯"), joho.Suryo(band)->JikantaiCD->Text(), QString());
            if (name != nullptr)
                times << name->Name()->Text();
        }
        rows.push_back({joho.YakuzaiName->Text(), times.join(QLatin1Char(',')), joho.Biko->Text()});
        // A medicine without a picture adds a null image, so that picture n keeps belonging to row
        // n.
        AImages.push_back(joho.YakujiImage->Picture()->IsNull() ? QImage() : joho.YakujiImage->Picture()->Image());
    }
    return rows;
}

std::vector<QStringList> TfrmComRep::TetyoRows() const
{
    std::vector<QStringList> rows;
    const TZXList& list = *FRiyosya->RiyosyaTecyoList();
    for (int index = 0; index < list.Count(); ++index) {
        const auto* tetyo = zx::zx_cast<TZVRiyosyaTecyo>(list.Items(index));
        // The record holds the kind of handbook as a number; its name is printed.
        rows.push_back({TZVRiyosyaTecyo::GetTecyoKindName(tetyo->TecyoID()->Number()), tetyo->Tokyutou()->Text(), tetyo->Biko()->Text()});
    }
    return rows;
}

std::vector<QStringList> TfrmComRep::SippeiRows() const
{
    std::vector<QStringList> rows;
    const TZXList& list = *FRiyosya->ShippeiJyoukyouList();
    for (int index = 0; index < list.Count(); ++index) {
        const auto* sippei = zx::zx_cast<TZVRiyosyaShippei>(list.Items(index));
        const QString kind = sippei->HatubyouDateKubun()->Text();
        // The kind says where the onset is kept: 1 a full date, 2 a text as entered, 9 marked as
        // not set. Other kinds print nothing.
        const QString onset = kind == QLatin1String("1")   ? sippei->HatubyouDate()->WarekiString()
                              : kind == QLatin1String("2") ? sippei->HatubyouDateString()->Text()
                              : kind == QLatin1String("9") ? QStringLiteral("(未設定)")
                                                           : QString();
        const QString cure = sippei->TiyuUmu()->Text();
        // Only the parts that are there are joined, so a facility without a doctor's name, or the
        // reverse, prints without a stray slash.
        QStringList place;
        for (const QString& part : {sippei->IryouKikanName()->Text(), sippei->Isimei()->Text()})
            if (!part.isEmpty())
                place << part;
        rows.push_back({onset, sippei->Byoumei()->Text(), sippei->TiryouNaiyou()->Text(),
                        cure == QLatin1String("1")   ? QStringLiteral("治癒なし")
                        : cure == QLatin1String("2") ? QStringLiteral("治癒あり")
                                                     : QString(),
                        place.join(QLatin1Char('/'))});
    }
    return rows;
}

// Makes one row of the ADL or face table, or none for an item without a value. The caller keeps
// ALastBunrui over its whole list, as it carries the last printed classification from row to row.
std::optional<QStringList> TfrmComRep::ItemRow(const TZXSyubetuEnv& AItems, const TZXSyubetuHanyoKomoku& AItem,
                                               const TZVKirokuKbnBetuKiroku& ARecord,
                                               std::optional<QString>& ALastBunrui) const
{
    // This comes before the classification is noted, so an item left out does not break a run. Of
    // three items under A with the second empty, the first prints "A" and the third a blank.
    const TZVKirokuKbnBetuKirokuValue* value = ARecord.GetKirokuValue(AItem.KomokuID()->Number());
    if (value == nullptr || value->IsEmpty())
        return std::nullopt;
    const TZXSyubetuBurnui* bunrui = AItems.FindSyubetuBunrui(AItem.SyubetuID()->Number(), AItem.BunruiID()->Number());
    const QString bunruiName = bunrui != nullptr ? bunrui->BunruiName()->Text() : QString();
    const TZXHanyoKomoku* general = FHanyoKomokuView->GetHanyoKomoku(AItem.HanyoKomokuID()->Number());
    QString text;
    // Without the general item the value cannot be put into words: name and value stay empty, and
    // the note is still printed.
    if (general != nullptr)
        general->GetDispText(value, text);
    // Consecutive items of one classification show it once.
    const bool repeats = ALastBunrui.has_value() && *ALastBunrui == bunruiName;
    // Kept as an optional so that an empty classification name on the first row is not mistaken
    // for a repeat.
    ALastBunrui = bunruiName;
    return QStringList{repeats ? QString() : bunruiName, general != nullptr ? AItem.KomokuName()->Text() : QString(), text,
                       value->Tokki()->Text()};
}

std::vector<QStringList> TfrmComRep::FaceRows() const
{
    std::vector<QStringList> rows;
    const TZVKirokuKbnBetuKiroku* face = FaceRecord();
    const TZXSyubetuEnv* items = FaceItems();
    if (face == nullptr || items == nullptr)
        return rows;
    // Items come in the order of the settings, and only those of the face kind; the settings can
    // hold other kinds.
    std::optional<QString> lastBunrui;
    const TZXList& list = *items->SyubetuHanyoKomokuList();
    for (int index = 0; index < list.Count(); ++index) {
        const auto* item = zx::zx_cast<TZXSyubetuHanyoKomoku>(list.Items(index));
        if (item->SyubetuID()->Number() != TZBFaceEnv::kFaceSyubetuID)
            continue;
        if (std::optional<QStringList> row = ItemRow(*items, *item, *face, lastBunrui))
            rows.push_back(std::move(*row));
    }
    return rows;
}

// FAdlEnv only points to the settings loaded with FAdl, so the two must be replaced together. Both
// are null when no version is in force.
void TfrmComRep::LoadAdl()
{
    FAdl = LoadVersionInForce(ProgramIDs().Adl, TZXDataClass::Of<TZVAdl>(), TZXDataClass::Of<TZBADLEnv>());
    FAdlEnv = FAdl != nullptr ? zx::zx_cast<TZXSyubetuEnv>(FAdl->LoadedByKey()) : nullptr;
}

// Finds the version that held on the reference date and returns it newly read, owned by the
// caller, together with its settings. Null when there is none or a read fails. The classes decide
// which kind of record and settings are made, so the same code serves ADL and face sheet.
std::unique_ptr<TZVKirokuKbnBetuKiroku> TfrmComRep::LoadVersionInForce(int AProgramID, TZXDataClass ARecordClass,
                                                                      TZXDataClass AEnvClass) const
{
    const auto* basic = zx::zx_cast<TZXBasic>(FZXTarget);
    const TZXOpenKey& key = *basic->ZXOpenKey();
    // The record is kept by the task of the target's project that runs the program.
    int task = key.ZXUnyoGyomuID()->IsNull() ? 0 : key.ZXUnyoGyomuID()->Number();
    TTessivaneAppEx* menu = gFuncParam != nullptr ? gFuncParam->clMenu : nullptr;
    // Without a menu or a program number, or with an incomplete key, the search stays with the
    // target's own task.
    if (menu != nullptr && menu->UnyoGroupCtrl() != nullptr && AProgramID != 0 && !key.ZXUnyoGroupID()->IsNull() &&
        !key.ZXUnyoProjectID()->IsNull()) {
        if (const TZXUnyoProject* project =
                menu->UnyoGroupCtrl()->FindUnyoProject(key.ZXUnyoGroupID()->Number(), key.ZXUnyoProjectID()->Number())) {
            for (int index = 0; index < project->UnyoGyomuList()->Count(); ++index) {
                const auto* gyomu = zx::zx_cast<TZXUnyoGyomu>(project->UnyoGyomuList()->Items(index));
                if (!gyomu->ProgramID()->IsNull() && gyomu->ProgramID()->Number() == AProgramID) {
                    task = gyomu->UnyoGyomuID()->Number();
                    break;
                }
            }
        }
    }
    TZVKirokuKbnBetuKirokuView versions(nullptr, ARecordClass);
    versions.OpenKeyAssign(&key);
    versions.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(task);
    if (!versions.LoadFromDB())
        return nullptr;
    // Takes the first dated version that is not later than the reference date, which is the one in
    // force only if the list comes newest first. With versions of 1 April, 1 February and 1
    // January and a reference date of 15 March, April is passed over and February taken.
    for (int index = 0; index < versions.KirokuKbnBetuKirokuList()->Count(); ++index) {
        const TZVKirokuKbnBetuKiroku& version = *versions.Kiroku(index);
        if (version.IdoDate()->IsNull() || version.IdoDate()->Date() > FKijunDate)
            continue;
        std::unique_ptr<TZXData> created = ARecordClass.Create(nullptr);
        auto* record = zx::zx_cast<TZVKirokuKbnBetuKiroku>(created.get());
        if (record == nullptr)
            return nullptr;
        // Ownership moves only after the cast has succeeded; until then the created object is
        // freed with its first owner.
        created.release();
        std::unique_ptr<TZVKirokuKbnBetuKiroku> loaded(record);
        loaded->ZXOpenKey()->Assign(version.ZXOpenKey());
        // The settings version the record was made under, else the task's latest.
        if (loaded->LoadFromDB() && loaded->CreateLoadByKey(AEnvClass))
            return loaded;
        // A version that cannot be read ends the search. An older one is not tried, as it was no
        // longer in force on that date.
        return nullptr;
    }
    return nullptr;
}

// The chosen ADL items as a list of IDs separated by commas. An empty text means none are chosen,
// and the section prints no rows.
QString TfrmComRep::AdlKomokuIDs() const
{
    // A transfer sheet keeps its ADL items in the document's own settings.
    if (const TZVRiyosyaDataSakusei* transfer = TransferTarget()) {
        TZBRiyosyaDataEnv env;
        env.OpenKeyAssign(transfer->ZXOpenKey());
        if (!env.LoadFromDB())
            return QString();
        const TZBRiyosyaDataSakusei* entry = env.FindRiyosyaDataSakuseiBySyubetu(rdkADL);
        return entry != nullptr ? entry->ADLKomokuIDS->Text() : QString();
    }
    if (FSettings == nullptr)
        return QString();
    // The first chosen section with this code supplies the items; a second one with the same code
    // is not looked at.
    for (int index = 0; index < FSettings->DispKomokuSelList()->Count(); ++index) {
        const auto* chosen = zx::zx_cast<TZXDispKomoku>(FSettings->DispKomokuSelList()->Items(index));
        if (chosen->CD()->Text() == QLatin1String("10"))
            return chosen->ADLKomokuIDS()->Text();
    }
    return QString();
}

std::vector<QStringList> TfrmComRep::AdlRows() const
{
    std::vector<QStringList> rows;
    if (FAdl == nullptr || FAdlEnv == nullptr)
        return rows;
    const QString ids = AdlKomokuIDs();
    // The order of the rows is that of the ID list and not of the settings, so a classification
    // can show again when another one came between.
    std::optional<QString> lastBunrui;
    const TZXList& list = *FAdlEnv->SyubetuHanyoKomokuList();
    // Empty parts are passed over, so "3,,5" asks for two items.
    for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const TZXSyubetuHanyoKomoku* item = nullptr;
        // Stops at the first item that matches. The ID is compared as text without surrounding
        // blanks: " 3" finds item 3, "03" does not.
        for (int index = 0; index < list.Count() && item == nullptr; ++index) {
            const auto* candidate = zx::zx_cast<TZXSyubetuHanyoKomoku>(list.Items(index));
            if (candidate->SyubetuID()->Number() == TZBADLEnv::kDefaultSyubetuID &&
                QString::number(candidate->KomokuID()->Number()) == id.trimmed())
                item = candidate;
        }
        // An item no longer among the settings keeps its place as an empty row.
        if (item == nullptr)
            rows.push_back(QStringList{QString(), QString(), QString(), QString()});
        else if (std::optional<QStringList> row = ItemRow(*FAdlEnv, *item, *FAdl, lastBunrui))
            rows.push_back(std::move(*row));
    }
    return rows;
}

std::vector<QStringList> TfrmComRep::CareKirokuRows() const
{
    std::vector<QStringList> rows;
    const TZVRiyosyaDataSakusei* transfer = TransferTarget();
    if (transfer == nullptr)
        return rows;
    const TZXNumber& project = *transfer->ZXOpenKey()->ZXUnyoProjectID();
    const TZXList& list = *transfer->RiyosyaCareKirokuList;
    for (int index = 0; index < list.Count(); ++index) {
        const TZVRiyosyaCareKiroku& record = *transfer->CareKiroku(list, index);
        // The item master goes by project and item number. When the item is not found, the row
        // prints the name stored in the document and leaves the value empty.
        const TZBCKKomoku* item = project.IsNull() ? nullptr
                                                   : FCareKirokuM->GetCKKomoku(project.Number(),
                                                                               record.CareKirokuKomokuID->Number());
        QString value;
        if (item != nullptr && item->HanyoKomoku() != nullptr && !item->HanyoKomoku()->HanyoKomokuID()->IsNull()) {
            const TZXHanyoKomoku& general = *item->HanyoKomoku();
            // The value as it stands, read as the item's input kind and precision today;
            // the document's own value is left as it is.
            TZXKirokuKomokuValue shown;
            // The order counts: the copy first takes the kind under which the value was recorded,
            // then the value, and turns it into its stored form. Only then is the kind switched to
            // the item's present one and the stored form read back under it.
            shown.KomokuID()->Assign(record.KomokuID());
            shown.KirokusuKbn()->Assign(record.KirokusuKbn());
            shown.ClassTypeName()->Assign(record.ClassTypeName());
            shown.ValueAssign(&record);
            shown.ValueToDBValue();
            shown.SetClassTypeName(general.ComponentID()->Number());
            shown.DBValueToValue();
            // After the value has been read back, so that it applies to the number shown; an item
            // without a precision keeps the number as it is.
            if (!general.MaxPrecision()->IsNull())
                shown.ValueFloat()->SetPrecision(general.MaxPrecision()->Number());
            // An unknown unit code gives an empty unit, and the value is printed without one.
            const TZBKakusyuMeisyo* unit = FKakusyuMeisyoM->FindByCode(QStringLiteral("単位"), general.TaniCD()->Text(), QString());
            value = item->DispText(&shown, unit != nullptr ? unit->Name()->Text() : QString());
        }
        const QString name = item != nullptr ? item->CKKomokuName()->Text() : record.KirokuKomokuName->Text();
        rows.push_back({name, record.KirokuDate->IsNull() ? QString() : record.KirokuDate->WarekiShortString(),
                        record.KirokuTime->Text(), value, record.Tokki->Text()});
    }
    return rows;
}

std::vector<QStringList> TfrmComRep::CaseKirokuRows() const
{
    std::vector<QStringList> rows;
    const TZVRiyosyaDataSakusei* transfer = TransferTarget();
    if (transfer == nullptr)
        return rows;
    for (int index = 0; index < transfer->RiyosyaCaseKirokuList->Count(); ++index) {
        const TZVRiyosyaCaseKiroku& record = *transfer->CaseKiroku(index);
        // The note is printed as entered; a record without a date keeps its row with an empty
        // first cell.
        rows.push_back({record.KirokuDate->IsNull() ? QString() : record.KirokuDate->WarekiShortString(),
                        record.KirokuTime->Text(), record.Naiyo->Text()});
    }
    return rows;
}

std::vector<QStringList> TfrmComRep::BikoRows() const
{
    const TZVRiyosyaDataSakusei* transfer = TransferTarget();
    if (transfer == nullptr || transfer->Biko->Text().isEmpty())
        return {};
    // One row with one column. A document without a note gives no rows, so the section's title is
    // left out as well.
    return {{transfer->Biko->Text()}};
}

std::vector<QStringList> TfrmComRep::KyotakuSienRows() const
{
    std::vector<QStringList> rows;
    const TZXOpenKey& key = *zx::zx_cast<TZXBasic>(FZXTarget)->ZXOpenKey();
    if (key.ZXUnyoGroupID()->IsNull() || key.ZXUnyoProjectID()->IsNull())
        return rows;
    // The resident's movements of the target's project whose care manager is in charge on
    // the reference date.
    TZBIdoInfoView movements;
    movements.ZXOpenKey()->ZXUnyoGroupID()->Assign(key.ZXUnyoGroupID());
    movements.ZXOpenKey()->ZXUnyoProjectID()->Assign(key.ZXUnyoProjectID());
    movements.ZXOpenKey()->ZXRiyosyaID()->Assign(FRiyosya->ZXOpenKey()->ZXRiyosyaID());
    // Both ends are set to the reference date, which asks for the care manager's periods that
    // include that one day.
    movements.CCaremanageRiyoKikan()->FrDate()->SetDate(FKijunDate);
    movements.CCaremanageRiyoKikan()->ToDate()->SetDate(FKijunDate);
    if (!movements.LoadFromDB() || movements.IdoInfoList()->Count() == 0)
        return rows;
    // When several movements fit, the first of the list counts.
    const TZBCaremanage& manager = *movements.IdoInfo(0)->CareManage();
    if (manager.CaremanKikanID()->IsNull())
        return rows;
    TZBSvcKikanM agency;
    agency.SvcKikanCD->SetNumber(manager.CaremanKikanID()->Number());
    if (!agency.LoadFromDB())
        return rows;
    TZBJigyosyoM office;
    // The office is optional: an agency without an office code still prints, with an empty number.
    // A code whose office cannot be read drops the whole section.
    const bool withOffice = !agency.JigyosyoCD->IsNull();
    if (withOffice) {
        office.JigyosyoCD->SetNumber(agency.JigyosyoCD->Number());
        if (!office.LoadFromDB())
            return rows;
    }
    const QString agencyTel = agency.Tel()->GetTelText();
    rows.push_back({QStringLiteral("事業所番号"), withOffice ? office.JigyosyoNum->Text() : QString()});
    rows.push_back({QStringLiteral("事業所名"), agency.CorpName()->Text()});
    // The agency's own telephone goes first, and the office's is used only when the agency has
    // none.
    rows.push_back({QStringLiteral("電話番号"), !agencyTel.isEmpty() ? agencyTel : withOffice ? office.Tel()->GetTelText() : QString()});
    rows.push_back({QStringLiteral("担当ケアマネジャー"), manager.CaremanID()->SyokuinName()});
    return rows;
}

// Puts one row into the header or the body band. The bands are used again for the next row, so
// picture and cells are all set each time, also to empty; otherwise the contents of the row before
// would show through.
void TfrmComRep::FillRow(const TTableBands& ABands, bool AHeader, const QStringList& ARow, const QImage& AImage)
{
    if (report::Image* picture = AHeader ? ABands.HeaderImage : ABands.BodyImage)
        picture->setImage(AImage);
    const std::vector<report::Memo*>& cells = AHeader ? ABands.HeaderCells : ABands.BodyCells;
    // A row with fewer texts than the table has columns leaves the remaining cells empty.
    for (size_t index = 0; index < cells.size(); ++index)
        cells[index]->setText(static_cast<qsizetype>(index) < ARow.size() ? ARow[static_cast<qsizetype>(index)] : QString());
    // Set for each row, as the smaller font of a long name would otherwise stay for the members
    // after it.
    if (ABands.Code == scKazoku && cells.size() > kKazokuNameColumn && ARow.size() > kKazokuNameColumn)
        cells[kKazokuNameColumn]->setFont(cellFont(kazokuNamePoints(ARow[kKazokuNameColumn])));
}

// Gives the printer the next band. A section of three rows takes three calls: the header band with
// row 0, then the body band with rows 1 and 2. A section with a tail takes one call more, with the
// row index standing behind the last row.
bool TfrmComRep::NeedData()
{
    // Skips the sections that print nothing: no rows, or no bands for their code.
    while (FSection < FBandInfoList.size()) {
        // The date line and the footer print without rows; all other sections need a row still to
        // come or a tail.
        const TBandInfo& info = FBandInfoList[FSection];
        const bool oneBlock = info.Code == scSakuseiDate || info.Code == scFooter;
        const bool tailNext = info.Tail != nullptr && !info.Rows.empty() && FRow == info.Rows.size();
        if (info.Header != nullptr && (oneBlock || FRow < info.Rows.size() || tailNext))
            break;
        ++FSection;
        FRow = 0;
        FHeaderNext = true;
    }
    if (FSection >= FBandInfoList.size()) {
        // The last child is taken off, so that the detail band does not hold on to a band already
        // printed when the data end.
        qrbDetailContena->setChild(nullptr);
        return false;
    }
    const TBandInfo& info = FBandInfoList[FSection];
    // Chosen before the flag changes below; the header band is due only for the first row of a
    // section.
    report::Band* band = FHeaderNext ? info.Header : info.Body;
    if (info.Code != scSakuseiDate && info.Code != scFooter && FRow < info.Rows.size()) {
        // The texts are written just before the band prints, because the same body band serves all
        // further rows.
        for (const auto& [code, bands] : FTables)
            if (code == info.Code)
                FillRow(bands, FHeaderNext, info.Rows[FRow], FRow < info.Images.size() ? info.Images[FRow] : QImage());
        ++FRow;
        FHeaderNext = false;
        // With a tail the section stays current with all its rows used up, and the next call
        // prints the tail.
        if (FRow >= info.Rows.size() && info.Tail == nullptr) {
            ++FSection;
            FRow = 0;
            FHeaderNext = true;
        }
    } else {
        // The rows are done, so this call is for the tail; the date line and the footer keep the
        // band chosen above.
        if (info.Code != scSakuseiDate && info.Code != scFooter)
            band = info.Tail;
        ++FSection;
        FRow = 0;
        FHeaderNext = true;
    }
    // The child is exchanged on each call, which lets one detail band print bands of different
    // layout one after another.
    qrbDetailContena->setChild(band);
    return true;
}
