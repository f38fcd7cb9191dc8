/*
 * Lays out and fills two printed reports over the same TZURiyoryokinSyukei data: a portrait charge
 * table with record, recipient and grand totals, and a list with one block and a month calendar
 * per record. Each form builds its bands once in its constructor and keeps pointers to the labels
 * it fills. ZXReportBeforePrint loads masters and data on its first call and rewinds the cursors
 * for each run that has data. ZXReportNeedData then fills one band per call, hangs it under
 * qrbDetailContena and returns true until nothing is left. Labels are reused from row to row, so a
 * text left unset would show the row before.
 */
#include "modules/billing/chargetotals/MeisaiReports.h"

#include "modules/billing/chargetotals/RiyoryokinSyukei.h"

#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBCategory.h"

#include "platform/rtl/DateTime.h"

using namespace chargetotals;

namespace {

// A4 portrait within 10 mm margins.
constexpr qreal kPortraitBody = 190.0;
// The same margins on the long side: 297 less 2 × 10 leaves 277.
constexpr qreal kLandscapeBody = 277.0;
// Page breaks in the charge table are counted in lines, not measured, so this height and the line
// count belong together: 55 lines of 4.2 mm take 231 mm, and with the 27 mm header 258 mm.
constexpr qreal kLineHeight = 4.2;

// The band owns the label and the callers keep only its address. Vertical centring is added here,
// so callers pass the horizontal alignment alone.
report::Label& addLabel(report::Band& ABand, const QString& AName, const QRectF& ARect, Qt::Alignment AAlign,
                        qreal APoints = 8)
{
    auto& label = ABand.add<report::Label>(AName, ARect, QString(), ReportFont(APoints));
    label.setAlignment(AAlign | Qt::AlignVCenter);
    return label;
}

// A rule is a line in a rectangle of height 0. The callers that keep the returned reference switch
// the rule on or off for each row; the others print it with every copy of its band.
report::Line& addRule(report::Band& ABand, const QString& AName, qreal ALeft, qreal ATop, qreal AWidth,
                      Qt::PenStyle AStyle = Qt::SolidLine)
{
    auto& line = ABand.add<report::Line>(AName, QRectF(ALeft, ATop, AWidth, 0), report::Line::Direction::Horizontal);
    line.setPen({0.2, Qt::black, AStyle});
    return line;
}

// Puts a fixed caption 26 mm wide at ALeft and the value right after it, handing the value label
// back through ALabel. At ALeft 0 and width 60 the value ends at 86, clear of the second column at
// 100; there it ends at 186, inside the 190 mm body.
void headerInfo(report::Band& ABand, report::Label*& ALabel, const char* AName, const QString& ACaption, qreal ALeft,
                qreal ATop, qreal AWidth)
{
    ABand.add<report::Label>(QString(), QRectF(ALeft, ATop, 26, 4.5), ACaption, ReportFont(8));
    ALabel = &ABand.add<report::Label>(QLatin1String(AName), QRectF(ALeft + 26, ATop, AWidth, 4.5), QString(), ReportFont(9));
}

// Keeps a missing value apart from a zero: null leaves the cell blank, while 0 still goes through
// MoneyText. It also formats the quantity column.
QString moneyOrEmpty(const TZXNumber& AValue)
{
    return AValue.IsNull() ? QString() : MoneyText(AValue.Number());
}

// Null leaves the cell blank without a lone percent sign.
QString percentOrEmpty(const TZXFloat& AValue)
{
    return AValue.IsNull() ? QString() : AValue.GetFloatText() + QLatin1Char('%');
}

} // namespace

// ---- The charge detail table

TfrmRiyoryokinMeisaiHyou::TfrmRiyoryokinMeisaiHyou(QObject* AParent) : TfrmZXRepList(AParent)
{
    setObjectName(QStringLiteral("frmRiyoryokinMeisaiHyou"));
    ZXReportSet.SetZXItemEnableds({TZXItemEnabled::ieOutputDate, TZXItemEnabled::iePage});
    report::PageSetup& setup = ZXReport().pageSetup();
    setup.orientation = QPageLayout::Portrait;
    ZXReport().setTitle(QStringLiteral("利用料金明細表"));
    // The base lays its header out for landscape: bring the right-hand items in.
    qrlOutputDateTime->setRect(QRectF(kPortraitBody - 100, 0, 100, 4.5));
    qrlPage->setRect(QRectF(kPortraitBody - 100, 4.5, 100, 4.5));
    qrlReportTitle->setRect(QRectF(0, 0, kPortraitBody, 7));
    qrlSystemName->setRect(QRectF(kPortraitBody - 100, 1, 100, 4));

    // The column captions start at 22.5 and are 4.5 high, so they close the header exactly at 27.
    qrbHeader->setHeight(27);
    headerInfo(*qrbHeader, lblSeikyuGroupName, "lblSeikyuGroupName", QStringLiteral("請求管理グループ名:"), 0, 9, 60);
    headerInfo(*qrbHeader, qrlSyoriNengetu, "qrlSyoriNengetu", QStringLiteral("締め対象月:"), 100, 9, 60);
    headerInfo(*qrbHeader, qrlKikanName, "qrlKikanName", QStringLiteral("事業所名:"), 0, 13.5, 60);
    headerInfo(*qrbHeader, qrlSvcName, "qrlSvcName", QStringLiteral("ｻｰﾋﾞｽ種類名:"), 100, 13.5, 60);
    headerInfo(*qrbHeader, lblNarabiJyun, "lblNarabiJyun", QStringLiteral("並び順:"), 100, 18, 40);
    lblNarabiJyun->setText(QStringLiteral("フリガナ順"));
    struct Caption {
        const char* text;
        qreal left, width;
    };
    // Each column starts where the one before ends, and the last closes the body: 177 + 13 = 190.
    // The bands below repeat these positions as plain numbers, so a column that is moved or
    // widened has to be changed in each of them too.
    const Caption captions[] = {{"No", 0, 8},       {"利用者", 8, 30},   {"小計", 38, 22},  {"利用料金", 60, 44},
                                {"医", 104, 6},     {"課", 110, 6},      {"減", 116, 6},    {"単価", 122, 16},
                                {"数量", 138, 12},  {"保険内", 150, 14}, {"保険外", 164, 13}, {"計", 177, 13}};
    for (const Caption& c : captions) {
        qrbHeader->add<report::Shape>(QString(), QRectF(c.left, 22.5, c.width, 4.5)).setPen({0.2});
        auto& text = qrbHeader->add<report::Label>(QString(), QRectF(c.left, 22.5, c.width, 4.5),
                                                   QString::fromUtf8(c.text), ReportFont(8));
        text.setAlignment(Qt::AlignCenter);
    }

    // This band and the three after it are the possible children of qrbDetailContena; Attach hangs
    // one of them there at a time. Amount labels end 0.5 mm before their column does, for example
    // 150 + 13.5 = 163.5 against 164, which keeps right-aligned figures off the border.
    qcbMeisai = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qcbMeisai"), kLineHeight);
    lblNo = &addLabel(*qcbMeisai, QStringLiteral("lblNo"), QRectF(0, 0, 7, kLineHeight), Qt::AlignRight);
    lblRiyosyaID = &addLabel(*qcbMeisai, QStringLiteral("lblRiyosyaID"), QRectF(9, 0, 28, kLineHeight), Qt::AlignLeft);
    // Shares its rectangle with lblRiyosyaID. FillLine gives a text to at most one of the two on a
    // line, so they do not overprint.
    lblRiyosyaName = &addLabel(*qcbMeisai, QStringLiteral("lblRiyosyaName"), QRectF(9, 0, 28, kLineHeight), Qt::AlignLeft);
    txtSyokeiCategory =
        &addLabel(*qcbMeisai, QStringLiteral("txtSyokeiCategory"), QRectF(39, 0, 21, kLineHeight), Qt::AlignLeft);
    txtRiyoRyokinName =
        &addLabel(*qcbMeisai, QStringLiteral("txtRiyoRyokinName"), QRectF(61, 0, 43, kLineHeight), Qt::AlignLeft);
    lblIryo = &addLabel(*qcbMeisai, QStringLiteral("lblIryo"), QRectF(104, 0, 6, kLineHeight), Qt::AlignHCenter);
    lblKazei = &addLabel(*qcbMeisai, QStringLiteral("lblKazei"), QRectF(110, 0, 6, kLineHeight), Qt::AlignHCenter);
    lblGenmen = &addLabel(*qcbMeisai, QStringLiteral("lblGenmen"), QRectF(116, 0, 6, kLineHeight), Qt::AlignHCenter);
    lblTanka = &addLabel(*qcbMeisai, QStringLiteral("lblTanka"), QRectF(122, 0, 15.5, kLineHeight), Qt::AlignRight);
    lblSuryo = &addLabel(*qcbMeisai, QStringLiteral("lblSuryo"), QRectF(138, 0, 11.5, kLineHeight), Qt::AlignRight);
    lblNai = &addLabel(*qcbMeisai, QStringLiteral("lblNai"), QRectF(150, 0, 13.5, kLineHeight), Qt::AlignRight);
    lblGai = &addLabel(*qcbMeisai, QStringLiteral("lblGai"), QRectF(164, 0, 12.5, kLineHeight), Qt::AlignRight);
    lblGoukei = &addLabel(*qcbMeisai, QStringLiteral("lblGoukei"), QRectF(177, 0, 12.5, kLineHeight), Qt::AlignRight);
    // The rules are split at 38, the edge of the recipient column, so that the recipient's side
    // and the charge side can be switched separately.
    shpMeisaiTop1 = &addRule(*qcbMeisai, QStringLiteral("shpMeisaiTop1"), 0, 0, 38);
    shpMeisaiTop2 = &addRule(*qcbMeisai, QStringLiteral("shpMeisaiTop2"), 38, 0, kPortraitBody - 38);
    shpMeisaiBottomLine = &addRule(*qcbMeisai, QStringLiteral("shpMeisaiBottomLine"), 0, kLineHeight, kPortraitBody);
    // The dashed pair covers 38 to 60 and 60 to 190, leaving the recipient column open because the
    // recipient goes on across a change of group.
    shpHasenSyoukeiCategory =
        &addRule(*qcbMeisai, QStringLiteral("shpHasenSyoukeiCategory"), 38, 0, 22, Qt::DashLine);
    shpHasenMeisai = &addRule(*qcbMeisai, QStringLiteral("shpHasenMeisai"), 60, 0, kPortraitBody - 60, Qt::DashLine);

    qcbSyokei = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qcbSyokei"), kLineHeight);
    lblRiyosyaName2 = &addLabel(*qcbSyokei, QStringLiteral("lblRiyosyaName2"), QRectF(9, 0, 28, kLineHeight), Qt::AlignLeft);
    lblServiceSyuruiTaniGoukei = &addLabel(*qcbSyokei, QStringLiteral("lblServiceSyuruiTaniGoukei"),
                                           QRectF(39, 0, 100, kLineHeight), Qt::AlignLeft);
    qcbSyokei->add<report::Label>(QString(), QRectF(140, 0, 9, kLineHeight), QStringLiteral("計"), ReportFont(8));
    lblNaiSyoKei = &addLabel(*qcbSyokei, QStringLiteral("lblNaiSyoKei"), QRectF(150, 0, 13.5, kLineHeight), Qt::AlignRight);
    lblGaiSyoKei = &addLabel(*qcbSyokei, QStringLiteral("lblGaiSyoKei"), QRectF(164, 0, 12.5, kLineHeight), Qt::AlignRight);
    lblGoukeiSyokei =
        &addLabel(*qcbSyokei, QStringLiteral("lblGoukeiSyokei"), QRectF(177, 0, 12.5, kLineHeight), Qt::AlignRight);
    // As in the detail band, the rules are split at 38. The lower left one, shpKeiH1, is separate
    // so that the recipient column can stay open below a subtotal when the same recipient
    // continues.
    shpKeiTop1 = &addRule(*qcbSyokei, QStringLiteral("shpKeiTop1"), 0, 0, 38);
    shpKeiTop2 = &addRule(*qcbSyokei, QStringLiteral("shpKeiTop2"), 38, 0, kPortraitBody - 38);
    shpKeiBottom = &addRule(*qcbSyokei, QStringLiteral("shpKeiBottom"), 38, kLineHeight, kPortraitBody - 38);
    shpKeiH1 = &addRule(*qcbSyokei, QStringLiteral("shpKeiH1"), 0, kLineHeight, 38);

    qcbRiyosyaKei = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qcbRiyosyaKei"), kLineHeight);
    lblJigyosyoTaniGoukei1 = &addLabel(*qcbRiyosyaKei, QStringLiteral("lblJigyosyoTaniGoukei1"),
                                       QRectF(139, 0, 10, kLineHeight), Qt::AlignLeft);
    lblNaiGoukei = &addLabel(*qcbRiyosyaKei, QStringLiteral("lblNaiGoukei"), QRectF(150, 0, 13.5, kLineHeight), Qt::AlignRight);
    lblGaiGoukei = &addLabel(*qcbRiyosyaKei, QStringLiteral("lblGaiGoukei"), QRectF(164, 0, 12.5, kLineHeight), Qt::AlignRight);
    lblGoukeiGoukei =
        &addLabel(*qcbRiyosyaKei, QStringLiteral("lblGoukeiGoukei"), QRectF(177, 0, 12.5, kLineHeight), Qt::AlignRight);
    // This rule has no name and no pointer: it is drawn under every recipient total, whatever the
    // position on the page.
    addRule(*qcbRiyosyaKei, QString(), 0, kLineHeight, kPortraitBody);

    qcbSougoukei = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qcbSougoukei"), kLineHeight);
    qcbSougoukei->add<report::Label>(QString(), QRectF(132, 0, 17, kLineHeight), QStringLiteral("総合計"), ReportFont(8));
    lblNaiSougouKei =
        &addLabel(*qcbSougoukei, QStringLiteral("lblNaiSougouKei"), QRectF(150, 0, 13.5, kLineHeight), Qt::AlignRight);
    lblGaiSougouKei =
        &addLabel(*qcbSougoukei, QStringLiteral("lblGaiSougouKei"), QRectF(164, 0, 12.5, kLineHeight), Qt::AlignRight);
    lblGoukeiSougoukei =
        &addLabel(*qcbSougoukei, QStringLiteral("lblGoukeiSougoukei"), QRectF(177, 0, 12.5, kLineHeight), Qt::AlignRight);
    addRule(*qcbSougoukei, QString(), 0, kLineHeight, kPortraitBody);
}

TfrmRiyoryokinMeisaiHyou::~TfrmRiyoryokinMeisaiHyou() = default;

// Gives null when the target is of another type. Prepare tests for that; the methods that run
// after a successful Prepare dereference the result directly.
TZURiyoryokinSyukei* TfrmRiyoryokinMeisaiHyou::Data() const
{
    return zx::zx_cast<TZURiyoryokinSyukei>(FZXTarget);
}

// Loads in order of dependence: the masters, the subtotal category, then the data itself. Any
// failure returns false, which the caller turns into a report without data.
bool TfrmRiyoryokinMeisaiHyou::Prepare()
{
    TZURiyoryokinSyukei* data = Data();
    if (data == nullptr || !FMasters.Load(data->ZXOpenKey()))
        return false;
    // A category supplied from outside is used as it is. Otherwise the form creates one and keeps
    // ownership, and the data holds a plain pointer that is valid only as long as this form's
    // object exists.
    if (data->Category == nullptr) {
        FOwnCategory = std::make_unique<TZBCategory>();
        data->Category = FOwnCategory.get();
    }
    TZBCategory& category = *data->Category;
    // The key is set afresh even on a category that came from outside, so whatever it held before
    // gives way to the one chosen in CSyokeiCategoryCD. FillLine later looks up its group names
    // there.
    category.CDataSikibetu->Clear();
    category.CategoryType->SetText(QStringLiteral("0010"));
    category.CategoryCD->SetNumberText(data->CSyokeiCategoryCD->Text());
    if (!category.LoadFromDB())
        return false;
    // Points into this form's own masters, so FMasters must outlive any use the data makes of the
    // list. It is set before LoadFromDB runs.
    data->KohiMList = &FMasters.KohiMList;
    return data->LoadFromDB();
}

void TfrmRiyoryokinMeisaiHyou::ZXReportBeforePrint(bool& PrintReport)
{
    TZURiyoryokinSyukei* data = Data();
    // Loading happens once even if the report is run again. Prepare is tested first: it returns
    // false for a null target, so the list count is not read then. FNoData keeps its value for
    // later runs and stops them before data is used below.
    if (!FPrepared) {
        FPrepared = true;
        FNoData = !Prepare() || data->RiyosyaSyukeiList->Count() == 0;
    }
    TfrmZXRepList::ZXReportBeforePrint(PrintReport);
    // Refusing comes after the base call, so nothing the base does in that call can turn printing
    // back on.
    if (FNoData) {
        PrintReport = false;
        return;
    }
    // Everything that moves during printing goes back to its start here. A second run would
    // otherwise begin with the cursors at the end and the sums of the first run still in place.
    FRecordIndex = 0;
    FLineIndex = 0;
    FLinesPrinted = 0;
    FBandsAttached = 0;
    FPageLine = 1;
    FLineInRecipient = 1;
    FPrevRiyosyaID.clear();
    FPrevGroupCD.clear();
    FHasPrevGroup = false;
    FSums = {};
    FNextBand = nbMeisai;
    FRecipientNo = 1;
    lblSeikyuGroupName->setText(FMasters.GroupName(data->CSeikyuGroupNO->Number()));
    qrlSyoriNengetu->setText(data->CSeikyuTaisyoTuki->WarekiShortString());
    qrlKikanName->setText(FMasters.OfficeName(data->CJigyosyoCD->Number()));
    qrlSvcName->setText(data->CAllSeikyuGroup->Value() ? QStringLiteral("（指定なし）")
                                                       : FMasters.ResourceName(data->CSigenCD->Number()));
    if (data->CNarabiJyun->Text() != QLatin1String("3"))
        lblNarabiJyun->setText(NarabiJyunText(data->CNarabiJyun->Text()));
    // Drops the band the previous run may have left hanging, so that nothing prints before the
    // first row is filled.
    qrbDetailContena->setChild(nullptr);
}

// Charges of the plain kinds, or with no kind, keep their bare name. All others are indented by a
// blank and put in brackets. Public expense kinds also name the expense: name A with HobetuNum 12
// and KohiRyaku B gives " [A（12：B）]".
QString TfrmRiyoryokinMeisaiHyou::ChargeName(const TZUMeisai& ALine) const
{
    static const QStringList plain{QStringLiteral("0010"), QStringLiteral("0030"), QStringLiteral("0210"),
                                   QStringLiteral("0310"), QStringLiteral("0400"), QStringLiteral("0500"),
                                   QStringLiteral("9010"), QStringLiteral("9020"), QStringLiteral("9999")};
    static const QStringList publicExpense{QStringLiteral("0120"), QStringLiteral("0230"), QStringLiteral("0330"),
                                           QStringLiteral("0420"), QStringLiteral("0520")};
    const QString& kind = ALine.RyokinSyubetu->Text();
    const QString& name = ALine.MeisaiRyokinName->Text();
    if (kind.isEmpty() || plain.contains(kind))
        return name;
    if (publicExpense.contains(kind)) {
        // A null code, or one that the master does not hold, drops only the inner parentheses: the
        // result is then " [A]", the same as for the remaining kinds.
        const TZBKohiM* kohi =
            ALine.KouhiFutanCD->IsNull() ? nullptr : FMasters.KohiMList.FindKohiM(ALine.KouhiFutanCD->GetNumberText());
        return QStringLiteral(" [") + name +
               (kohi ? QStringLiteral("（") + kohi->HobetuNum->Text() + QStringLiteral("：") + kohi->KohiRyaku->Text() +
                           QStringLiteral("）")
                     : QString()) +
               QStringLiteral("]");
    }
    return QStringLiteral(" [") + name + QStringLiteral("]");
}

// Fills the detail band for one charge line and adds the line to the sums. It reads FPageLine,
// FLineIndex and FLinesPrinted as they stand before this line is counted, so the caller must
// advance FLineIndex and call Attach afterwards. Running it twice for one line would count the
// amounts twice.
void TfrmRiyoryokinMeisaiHyou::FillLine(const TZURiyosyaSyukei& ARiyosya, const TZUMeisai& ALine)
{
    const TZURiyoryokinSyukei& data = *Data();
    const QString id = ARiyosya.Riyosya->RiyosyaID();
    // A recipient is recognised only by comparison with the line before, so the records of one
    // recipient have to be adjacent. If they were scattered, each stretch would get its own number
    // and its own total.
    const bool newRecipient = id != FPrevRiyosyaID;
    const bool firstOfRecord = FLineIndex == 0;
    if (newRecipient) {
        lblNo->setText(QString::number(FRecipientNo++));
        FLineInRecipient = 1;
        FHasPrevGroup = false;
        FSums[lvRecipient] = {};
    } else {
        lblNo->setText(QString());
    }
    FPrevRiyosyaID = id;
    // The recipient column spreads over two lines: the ID on the recipient's first line, the name
    // on the second, blanks from the third on. The count runs on across records of the same
    // recipient.
    lblRiyosyaID->setText(FLineInRecipient == 1 ? ARiyosya.Riyosya->RiyosyaID_D() : QString());
    lblRiyosyaName->setText(FLineInRecipient == 2 ? ARiyosya.Riyosya->RiyosyaName() : QString());
    // Records whether this line went out without the name. The subtotal row reads it to print the
    // name itself when a record has a single line.
    FNameHiddenOnSingleLine = FLineInRecipient != 2;
    ++FLineInRecipient;

    const QString& iryo = ALine.IryohiKojyoUmu->Text();
    lblIryo->setText(iryo == QLatin1String("2") || iryo == QLatin1String("3") ? QStringLiteral("○") : QString());
    const QString& tax = ALine.SyohizeiKbn->Text();
    lblKazei->setText(tax == QLatin1String("2") ? QStringLiteral("○") : tax == QLatin1String("3") ? QStringLiteral("軽") : QString());
    lblGenmen->setText(ALine.HojinGenmenUmu->Text() == QLatin1String("2") ? QStringLiteral("○") : QString());

    // FHasPrevGroup is kept apart from the code so that an empty group code still counts as a
    // group. It is cleared after each record, so the group name appears again on the first line of
    // the next one even if the group is the same.
    const bool newGroup = !FHasPrevGroup || ALine.GroupCD->Text() != FPrevGroupCD;
    const TZBCategoryGroup* group = data.Category ? data.Category->FindGroup(ALine.GroupCD->Text()) : nullptr;
    txtSyokeiCategory->setText(newGroup && group ? group->GroupName->Text() : QString());
    FPrevGroupCD = ALine.GroupCD->Text();
    FHasPrevGroup = true;
    txtRiyoRyokinName->setText(ChargeName(ALine));

    lblTanka->setText(ALine.Tanka->IsNull() ? QString() : ALine.Tanka->GetFloatText());
    lblSuryo->setText(moneyOrEmpty(*ALine.Kaisu));
    lblNai->setText(moneyOrEmpty(*ALine.HokenNaiGaku));
    lblGai->setText(moneyOrEmpty(*ALine.HokenGaiGaku));
    // Unlike the other amounts, a missing Kingaku prints as 0, so the total column has an entry on
    // every line.
    lblGoukei->setText(MoneyText(ALine.Kingaku->IsNull() ? 0 : ALine.Kingaku->Number()));
    // One line feeds the record, recipient and table sums at once; the bands that print them clear
    // the first two. With HokenNaiGaku 100, HokenGaiGaku 50 and Kingaku 150, all three levels grow
    // by 100, 50 and 150. The total is summed from Kingaku, not from the two other columns, and
    // null counts as 0.
    for (TSums& sums : FSums) {
        sums.Nai += ALine.HokenNaiGaku->IsNull() ? 0 : ALine.HokenNaiGaku->Number();
        sums.Gai += ALine.HokenGaiGaku->IsNull() ? 0 : ALine.HokenGaiGaku->Number();
        sums.Goukei += ALine.Kingaku->IsNull() ? 0 : ALine.Kingaku->Number();
    }
    // The caption of the subtotal row is written here because the line is still at hand. Each line
    // overwrites it, so the subtotal shows the month of the record's last line. When all billing
    // groups are printed together, the office and the service are added to tell the records apart.
    if (data.CAllSeikyuGroup->Value())
        lblServiceSyuruiTaniGoukei->setText(ALine.TeikyoTuki->WarekiShortString() + QLatin1Char(' ') +
                                            FMasters.OfficeName(ARiyosya.JigyosyoCD->Number()) + QStringLiteral("（") +
                                            FMasters.ResourceName(ARiyosya.SigenCD->Number()) + QStringLiteral("）"));
    else
        lblServiceSyuruiTaniGoukei->setText(ALine.TeikyoTuki->WarekiShortString() + QStringLiteral("提供分 "));
    lblJigyosyoTaniGoukei1->setText(QStringLiteral("合計"));

    // Rules: the bottom on the page's last line; the top ones on a recipient's
    // first line and at the top of a page; the dashed one over a new group.
    shpMeisaiBottomLine->setEnabled(FPageLine == kPageLines);
    const bool top = newRecipient ? true : FPageLine == 1;
    shpMeisaiTop1->setEnabled(top);
    shpMeisaiTop2->setEnabled(top || FLinesPrinted == 0);
    // With groups A, A, B in one record, only the third line gets the dashed rule. The first line
    // of a record is left out although it counts as a new group, because what precedes it already
    // separates it.
    const bool dashed = newGroup && !firstOfRecord && FLinesPrinted > 0;
    shpHasenSyoukeiCategory->setEnabled(dashed);
    shpHasenMeisai->setEnabled(dashed);
    ++FLinesPrinted;
}

// A record without lines prints nothing: the record after the one just totalled is the
// next one that has lines, so that a recipient's total follows its last printed record
// and no empty total follows the table's last one.
void TfrmRiyoryokinMeisaiHyou::SkipRecordsWithoutLines()
{
    const TZURiyoryokinSyukei& data = *Data();
    // The bound is tested first, so the loop may stop one past the last record; callers treat an
    // index equal to the count as the end.
    while (FRecordIndex < data.RiyosyaSyukeiList->Count() && data.Riyosya(FRecordIndex)->MeisaiList->Count() == 0)
        ++FRecordIndex;
}

// Hangs the filled band under the detail band and keeps count of the page. Null means that this
// call prints no row: it takes no line of the page and cannot start a new one.
void TfrmRiyoryokinMeisaiHyou::Attach(report::Band* ABand)
{
    qrbDetailContena->setChild(ABand);
    if (ABand == nullptr)
        return;
    // Every page holds 55 lines: the 56th begins the next one.
    if (FPageLine == 1 && FBandsAttached > 0)
        ZXReport().newPage();
    ++FBandsAttached;
    FPageLine = FPageLine >= kPageLines ? 1 : FPageLine + 1;
}

// A small state machine: FNextBand says what the next call prints. Some calls only change the
// state and return true with no band attached. A recipient with one record of two lines, the last
// in the table, gives two detail rows, a subtotal, a recipient total and the grand total, with an
// empty call before the subtotal and another before the recipient total.
bool TfrmRiyoryokinMeisaiHyou::ZXReportNeedData()
{
    TZURiyoryokinSyukei& data = *Data();
    const int count = data.RiyosyaSyukeiList->Count();
    switch (FNextBand) {
    case nbMeisai: {
        // The end of the data leads to the last recipient's total first, and from there to the
        // grand total.
        if (FRecordIndex >= count) {
            FNextBand = nbRiyosyaKei;
            Attach(nullptr);
            return true;
        }
        const TZURiyosyaSyukei& record = *data.Riyosya(FRecordIndex);
        // Reached only for records without lines at the head of the table; those further on are
        // passed over after each subtotal.
        if (record.MeisaiList->Count() == 0) {
            FLineIndex = 0;
            ++FRecordIndex;
            Attach(nullptr);
            return true;
        }
        if (FLineIndex >= record.MeisaiList->Count()) {
            FNextBand = nbSyokei;
            Attach(nullptr);
            return true;
        }
        // FillLine takes index 0 as the first line of the record, so the index moves on only after
        // it.
        FillLine(record, *record.Meisai(FLineIndex));
        ++FLineIndex;
        Attach(qcbMeisai);
        return true;
    }
    case nbSyokei: {
        const TZURiyosyaSyukei& record = *data.Riyosya(FRecordIndex);
        // A reference, not a copy: the three texts have to be set before the sums are cleared
        // below.
        const TSums& sums = FSums[lvRecord];
        lblNaiSyoKei->setText(MoneyText(sums.Nai));
        lblGaiSyoKei->setText(MoneyText(sums.Gai));
        lblGoukeiSyokei->setText(MoneyText(sums.Goukei));
        // A record with one line has no second line for the name, so the name goes beside the
        // subtotal. If that single line was the recipient's second, the name is already printed
        // and the cell stays blank.
        lblRiyosyaName2->setText(record.MeisaiList->Count() == 1 && FNameHiddenOnSingleLine
                                     ? record.Riyosya->RiyosyaName()
                                     : QString());
        FSums[lvRecord] = {};
        // The record reference still stands for the record just totalled, while the index moves to
        // the next one with lines. The comparison of recipients below needs both.
        ++FRecordIndex;
        SkipRecordsWithoutLines();
        FLineIndex = 0;
        FHasPrevGroup = false;
        const bool sameRecipientNext =
            FRecordIndex < count &&
            data.Riyosya(FRecordIndex)->Riyosya->RiyosyaID() == record.Riyosya->RiyosyaID();
        // These tests also look at the line this row is about to take. The charge side gets a
        // closing rule at the foot of the page or when the same recipient continues; otherwise the
        // recipient total that follows goes without a rule above it.
        shpKeiH1->setEnabled(FPageLine == kPageLines);
        shpKeiTop1->setEnabled(FPageLine == 1);
        shpKeiBottom->setEnabled(FPageLine == kPageLines || sameRecipientNext);
        // Another recipient next means this one's total is due now. At the end of the data the
        // state goes back to nbMeisai, which finds no record left and moves on to the recipient
        // total by itself.
        FNextBand = FRecordIndex < count && !sameRecipientNext ? nbRiyosyaKei : nbMeisai;
        Attach(qcbSyokei);
        return true;
    }
    case nbRiyosyaKei: {
        const TSums& sums = FSums[lvRecipient];
        lblNaiGoukei->setText(MoneyText(sums.Nai));
        lblGaiGoukei->setText(MoneyText(sums.Gai));
        lblGoukeiGoukei->setText(MoneyText(sums.Goukei));
        // Records without lines were already skipped after the subtotal, so reaching the count
        // here means that no further row will come and the grand total may follow.
        FNextBand = FRecordIndex >= count ? nbSougoukei : nbMeisai;
        FSums[lvRecipient] = {};
        Attach(qcbRiyosyaKei);
        return true;
    }
    case nbSougoukei: {
        const TSums& sums = FSums[lvTable];
        lblNaiSougouKei->setText(MoneyText(sums.Nai));
        lblGaiSougouKei->setText(MoneyText(sums.Gai));
        lblGoukeiSougoukei->setText(MoneyText(sums.Goukei));
        FNextBand = nbNone;
        Attach(qcbSougoukei);
        return true;
    }
    case nbNone:
        break;
    }
    // Nothing is left: the last band is taken off and false ends the report.
    Attach(nullptr);
    return false;
}

// ---- The list of the recipients taken in

TfrmZXRepKeisanJyouhouItiran::TfrmZXRepKeisanJyouhouItiran(QObject* AParent) : TfrmZXRepList(AParent)
{
    setObjectName(QStringLiteral("frmZXRepKeisanJyouhouItiran"));
    ZXReportSet.SetZXItemEnableds({TZXItemEnabled::ieOutputDate, TZXItemEnabled::iePage});
    ZXReport().setTitle(QStringLiteral("利用料金集計対象者一覧"));
    qrbHeader->setHeight(20);
    headerInfo(*qrbHeader, lblSeikyuGroupName, "lblSeikyuGroupName", QStringLiteral("請求グループ:"), 0, 9, 60);
    headerInfo(*qrbHeader, qlSeikyuTaisyoNentuki, "qlSeikyuTaisyoNentuki", QStringLiteral("締め対象月:"), 100, 9, 50);
    headerInfo(*qrbHeader, qrlKikanName, "qrlKikanName", QStringLiteral("事業所名:"), 0, 13.5, 60);
    headerInfo(*qrbHeader, qrlSvcName, "qrlSvcName", QStringLiteral("ｻｰﾋﾞｽ種類名:"), 100, 13.5, 60);
    headerInfo(*qrbHeader, lblNarabiJyun, "lblNarabiJyun", QStringLiteral("並び順:"), 190, 13.5, 40);
    lblNarabiJyun->setText(QStringLiteral("フリガナ順"));

    // One block: three lines of data on the left, the calendar on the right.
    constexpr qreal kLine = 4.5;
    constexpr qreal kCalendarLeft = 200.0;
    // The calendar has the strip from 200 to 277, so each weekday is 77 / 7 = 11 mm wide.
    constexpr qreal kCellWidth = (kLandscapeBody - kCalendarLeft) / 7;
    // Eight rows of 4.5 mm make a block 36 mm high. Captions and fields are placed in multiples of
    // kLine, so changing it scales the left side and the calendar together.
    constexpr qreal kBlockHeight = kLine * 8;
    qcbMeisai = &ZXReport().addBand(report::BandKind::Child, QStringLiteral("qcbMeisai"), kBlockHeight);
    qcbMeisai->add<report::Shape>(QString(), QRectF(0, 0, kLandscapeBody, kBlockHeight)).setPen({0.3});
    const auto caption = [this](const char* AText, qreal ALeft, qreal ATop, qreal AWidth) {
        auto& label = qcbMeisai->add<report::Label>(QString(), QRectF(ALeft, ATop, AWidth, kLine),
                                                    QString::fromUtf8(AText), ReportFont(7));
        label.setColor(QColor(80, 80, 80));
    };
    const auto field = [this](const char* AName, qreal ALeft, qreal ATop, qreal AWidth,
                              Qt::Alignment AAlign = Qt::AlignLeft) {
        return &addLabel(*qcbMeisai, QLatin1String(AName), QRectF(ALeft, ATop, AWidth, kLine), AAlign);
    };
    caption("No", 1, 0, 8);
    caption("利用者名", 10, 0, 30);
    caption("提供年月", 58, 0, 14);
    caption("要介\n護度", 74, 0, 12);
    caption("要介護認定情報  保険者/被保険者番号", 88, 0, 50);
    caption("保険者名", 140, 0, 30);
    lblNo = field("lblNo", 1, kLine, 8, Qt::AlignRight);
    lblRiyosyaID = field("lblRiyosyaID", 10, kLine, 46);
    lblRiyosyaName = field("lblRiyosyaName", 10, kLine * 2, 46);
    lblTeikyoNentuki = field("lblTeikyoNentuki", 58, kLine, 14);
    lblYokaigodo = field("lblYokaigodo", 74, kLine, 14);
    lblHokensyaHihokensyaNo = field("lblHokensyaHihokensyaNo", 88, kLine, 50);
    txtHokensyaName = field("txtHokensyaName", 140, kLine, 58);
    caption("計画作成居宅介護支援事業所", 88, kLine * 2, 50);
    txtKeikakuKyotaku = field("txtKeikakuKyotaku", 88, kLine * 3, 110);
    caption("介護\n給付率", 1, kLine * 3, 14);
    lblKyufuritu = field("lblKyufuritu", 15, kLine * 3, 14, Qt::AlignRight);
    caption("法人減免額割合  介護費 / 食費 / 居住費 / その他", 1, kLine * 4, 90);
    lblGenmenWariai = field("lblGenmenWariai", 1, kLine * 5, 20, Qt::AlignRight);
    lblGenmenWariai_Syokuhito = field("lblGenmenWariai_Syokuhito", 22, kLine * 5, 20, Qt::AlignRight);
    lblGenmenWariai_Kyojyuhi = field("lblGenmenWariai_Kyojyuhi", 43, kLine * 5, 20, Qt::AlignRight);
    lblGenmenWariai_Sonota = field("lblGenmenWariai_Sonota", 64, kLine * 5, 20, Qt::AlignRight);
    caption("高額介護ｻｰﾋﾞｽ費上限額", 88, kLine * 4, 34);
    lblKogakuJyogen = field("lblKogakuJyogen", 88, kLine * 5, 30, Qt::AlignRight);
    caption("代理受領有無", 124, kLine * 4, 22);
    lblDairiUmu = field("lblDairiUmu", 124, kLine * 5, 20, Qt::AlignHCenter);
    caption("利用者給付情報  食費/居住費  食費限度額 / ﾕﾆｯﾄ個室 / ﾕﾆｯﾄ準個室 / 従来型個室 / 多床室", 1, kLine * 6, 160);
    lblSyokuhiGendo = field("lblSyokuhiGendo", 1, kLine * 7, 24, Qt::AlignRight);
    lblUnitKositu = field("lblUnitKositu", 26, kLine * 7, 24, Qt::AlignRight);
    lblUnitJyunKositu = field("lblUnitJyunKositu", 51, kLine * 7, 24, Qt::AlignRight);
    lblJyuraiKositu = field("lblJyuraiKositu", 76, kLine * 7, 24, Qt::AlignRight);
    lblTaisyositu = field("lblTaisyositu", 101, kLine * 7, 24, Qt::AlignRight);
    caption("公費", 150, kLine * 4, 10);
    for (int slot = 0; slot < 3; ++slot) {
        // Three memos of 16 mm at steps of 16.5 run from 150 to 199, just short of the calendar.
        // They start at row 5 and take the last three rows of the block.
        auto& memo = qcbMeisai->add<report::Memo>(QStringLiteral("txtKouhi%1").arg(slot + 1),
                                                  QRectF(150 + slot * 16.5, kLine * 5, 16, kLine * 3), QString(), ReportFont(6));
        memo.setStretch(false);
        txtKouhi[slot] = &memo;
    }
    caption("ご利用日", kCalendarLeft - 14, 0, 13);
    const char* const weekdays[] = {"月", "火", "水", "木", "金", "土", "日"};
    for (int day = 0; day < 7; ++day) {
        auto& head = qcbMeisai->add<report::Label>(QString(), QRectF(kCalendarLeft + day * kCellWidth, 0, kCellWidth, 4),
                                                   QString::fromUtf8(weekdays[day]), ReportFont(7));
        head.setAlignment(Qt::AlignCenter);
    }
    // Below the 4 mm of weekday heads the remaining 32 mm are shared by six weeks. Six are needed:
    // a month of 31 days that starts on a Sunday reaches into the sixth row.
    constexpr qreal kWeekHeight = (kBlockHeight - 4) / 6;
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        // Cells run from left to right and then down. Cell 36, counted from 0, lies in column 1 of
        // row 5, so its left edge is at 200 + 11 = 211. The day number takes the left half of the
        // cell and the mark the right half.
        const qreal left = kCalendarLeft + (cell % 7) * kCellWidth;
        const qreal top = 4 + (cell / 7) * kWeekHeight;
        lblD[cell] = &addLabel(*qcbMeisai, QStringLiteral("lblD%1").arg(cell + 1), QRectF(left, top, kCellWidth / 2, kWeekHeight),
                               Qt::AlignRight, 7);
        lblM[cell] = &addLabel(*qcbMeisai, QStringLiteral("lblM%1").arg(cell + 1),
                               QRectF(left + kCellWidth / 2, top, kCellWidth / 2, kWeekHeight), Qt::AlignHCenter, 7);
    }
}

TfrmZXRepKeisanJyouhouItiran::~TfrmZXRepKeisanJyouhouItiran() = default;

TZURiyoryokinSyukei* TfrmZXRepKeisanJyouhouItiran::Data() const
{
    return zx::zx_cast<TZURiyoryokinSyukei>(FZXTarget);
}

void TfrmZXRepKeisanJyouhouItiran::ZXReportBeforePrint(bool& PrintReport)
{
    TZURiyoryokinSyukei* data = Data();
    // Loads once, as in the charge table, but each step depends on the success of the one before,
    // and a null target leaves loaded false. A category created here belongs to this form, and the
    // data only points to it.
    if (!FPrepared) {
        FPrepared = true;
        // The list reads the category as it was last loaded (it loads no
        // lines, so an empty one serves as well).
        bool loaded = data != nullptr && FMasters.Load(data->ZXOpenKey());
        if (loaded && data->Category == nullptr) {
            FOwnCategory = std::make_unique<TZBCategory>();
            data->Category = FOwnCategory.get();
        }
        if (loaded) {
            data->KohiMList = &FMasters.KohiMList;
            loaded = data->LoadFromDB();
        }
        FNoData = !loaded || data->RiyosyaSyukeiList->Count() == 0;
    }
    TfrmZXRepList::ZXReportBeforePrint(PrintReport);
    if (FNoData) {
        PrintReport = false;
        return;
    }
    // Reached only when the data was loaded and has records, so data is not null here.
    lblSeikyuGroupName->setText(FMasters.GroupName(data->CSeikyuGroupNO->Number()));
    qlSeikyuTaisyoNentuki->setText(data->CSeikyuTaisyoTuki->WarekiShortString());
    qrlKikanName->setText(FMasters.OfficeName(data->CJigyosyoCD->Number()));
    qrlSvcName->setText(FMasters.ResourceName(data->CSigenCD->Number()));
    if (data->CNarabiJyun->Text() != QLatin1String("3"))
        lblNarabiJyun->setText(NarabiJyunText(data->CNarabiJyun->Text()));
    FIndex = 0;
    FBlockNo = 1;
    qrbDetailContena->setChild(nullptr);
}

// The labels that FillBlock blanks before each block. A label that is filled only under a
// condition must be listed here, or it would repeat the text of the record before.
std::vector<report::Label*> TfrmZXRepKeisanJyouhouItiran::BlockLabels() const
{
    std::vector<report::Label*> labels{lblNo,          lblRiyosyaID,          lblRiyosyaName,
                                       lblTeikyoNentuki, lblYokaigodo,        lblHokensyaHihokensyaNo,
                                       txtHokensyaName, txtKeikakuKyotaku,     lblKyufuritu,
                                       lblGenmenWariai, lblGenmenWariai_Syokuhito, lblGenmenWariai_Kyojyuhi,
                                       lblGenmenWariai_Sonota, lblKogakuJyogen, lblDairiUmu,
                                       lblSyokuhiGendo, lblUnitKositu,        lblUnitJyunKositu,
                                       lblJyuraiKositu, lblTaisyositu};
    labels.insert(labels.end(), txtKouhi.begin(), txtKouhi.end());
    return labels;
}

// Fills the single block for one record. Everything is blanked first, because public expenses, the
// planning office and the calendar are written only where the record has them.
void TfrmZXRepKeisanJyouhouItiran::FillBlock(const TZURiyosyaSyukei& ARiyosya)
{
    const TZURiyoryokinSyukei& data = *Data();
    for (report::Label* label : BlockLabels())
        label->setText(QString());
    // The day cells are also disabled, and only the days of the month are enabled again. Cells
    // before day 1 and after the last day stay off.
    for (int cell = 0; cell < kCalendarCells; ++cell) {
        lblD[cell]->setText(QString());
        lblM[cell]->setText(QString());
        lblM[cell]->setEnabled(false);
        lblD[cell]->setEnabled(false);
    }
    // Counts blocks, not recipients: a recipient with two records takes two numbers.
    lblNo->setText(QString::number(FBlockNo++));
    lblRiyosyaID->setText(ARiyosya.Riyosya->RiyosyaID_D());
    lblRiyosyaName->setText(ARiyosya.Riyosya->RiyosyaName());
    lblTeikyoNentuki->setText(TeikyoMonthText(*ARiyosya.TeikyoNentuki));
    lblYokaigodo->setText(FMasters.CareLevelName(*ARiyosya.YokaigodoCD, false));

    // Padded on the left to ten digits, so 12345 becomes 0000012345; a null number stays blank and
    // is not turned into zeros.
    const QString insured =
        ARiyosya.HihokensyaNum->IsNull() ? QString() : ARiyosya.HihokensyaNum->Text().rightJustified(10, QLatin1Char('0'));
    const TZBSityouson* insurer = FMasters.Sityouson(*ARiyosya.Sityoson->SityousonCD);
    // The insurer's code is padded to six digits and set before a slash: 1234 gives 001234/
    // followed by the insured number. Without an insurer or its code, the insured number stands
    // alone with no slash.
    if (insurer && !insurer->HokensyaCD->IsNull())
        lblHokensyaHihokensyaNo->setText(insurer->HokensyaCD->GetNumberText().rightJustified(6, QLatin1Char('0')) +
                                         QLatin1Char('/') + insured);
    else
        lblHokensyaHihokensyaNo->setText(insured);
    txtHokensyaName->setText(insurer ? insurer->SityousonName->Text() : QString());

    lblKyufuritu->setText(ARiyosya.Kyufuritu->IsNull() ? QString() : ARiyosya.Kyufuritu->GetNumberText() + QLatin1Char('%'));
    lblGenmenWariai->setText(percentOrEmpty(*ARiyosya.HojinGenmenritu));
    lblGenmenWariai_Syokuhito->setText(percentOrEmpty(*ARiyosya.HojinGenmenritu_Syokuhito));
    lblGenmenWariai_Kyojyuhi->setText(percentOrEmpty(*ARiyosya.HojinGenmenritu_Kyojyuhi));
    lblGenmenWariai_Sonota->setText(percentOrEmpty(*ARiyosya.HojinGenmenritu_Sonota));
    lblKogakuJyogen->setText(moneyOrEmpty(*ARiyosya.KogakuJyogen));
    lblDairiUmu->setText(ARiyosya.DairiZuryoUmu->Value() ? QStringLiteral("〇") : QString());
    lblSyokuhiGendo->setText(moneyOrEmpty(*ARiyosya.SyokuhiGendo));
    lblUnitKositu->setText(moneyOrEmpty(*ARiyosya.UnitKosituGendo));
    lblUnitJyunKositu->setText(moneyOrEmpty(*ARiyosya.UnitjyunKosituGendo));
    lblJyuraiKositu->setText(moneyOrEmpty(*ARiyosya.JyuraiKosituGendo));
    lblTaisyositu->setText(moneyOrEmpty(*ARiyosya.TasyosituGendo));

    // The calendar, Monday first: day 1 in the cell of its weekday.
    if (!ARiyosya.TeikyoNentuki->IsNull()) {
        const rtl::TDateTime first = ARiyosya.TeikyoNentuki->Date();
        // Turns a weekday counted from Sunday as 1 into one counted from Monday as 1: Monday 2
        // gives 7 % 7 + 1 = 1, and Sunday 1 gives 6 % 7 + 1 = 7. The date has to be the first of
        // the month, as the days below are reckoned from it.
        const int mondayBased = (rtl::dayOfWeek(first) + 5) % 7 + 1;
        const int days = rtl::daysInMonth(first);
        for (int day = 1; day <= days; ++day) {
            // Cells count from 1 here and from 0 in the arrays. If day 1 is a Sunday it takes cell
            // 7, and day 31 takes cell 7 + 31 - 1 = 37.
            const int cell = mondayBased + day - 1;
            if (cell > kCalendarCells)
                break;
            lblD[cell - 1]->setEnabled(true);
            lblD[cell - 1]->setText(QString::asprintf("%2d", day));
            lblM[cell - 1]->setEnabled(true);
            for (int index = 0; index < ARiyosya.ServiceTeikyobiList->Count(); ++index) {
                const TZUServiceTeikyobi* entry = ARiyosya.Teikyobi(index);
                // Both sides are reduced to the calendar date, so a time of day in either does not
                // matter. The first entry found for a day gives its mark, and a day without an
                // entry shows only its number.
                if (rtl::toQDate(entry->TeikyoDate->Date()) == rtl::toQDate(first + day - 1)) {
                    lblM[cell - 1]->setText(entry->GetJissiJyokyoMark());
                    break;
                }
            }
        }
    }

    // Up to three public expenses of the record, a code repeated right after
    // itself taking no second slot.
    int slot = 0;
    bool hasPrevious = false;
    int previousCode = 0;
    for (int index = 0; index < data.KohiTaisyosyaList->Count() && slot < 3; ++index) {
        const TZUKohiTaisyosya* target = data.KohiTaisyosya(index);
        // An entry belongs to this block only if both the recipient and SyuruiSeikyuNo agree,
        // which keeps the expenses of a recipient's other records out.
        if (target->Riyosya->RiyosyaID() != ARiyosya.Riyosya->RiyosyaID() ||
            target->SyuruiSeikyuNo->Number() != ARiyosya.SyuruiSeikyuNo->Number())
            continue;
        const int code = target->KouhiFutanCD->Number();
        // Only the code taken last is compared, and entries of other records in between do not
        // count. Codes 12, 12, 21, 12 therefore fill the slots with 12, 21 and 12.
        if (hasPrevious && code == previousCode)
            continue;
        hasPrevious = true;
        previousCode = code;
        const TZBKohiM* kohi = FMasters.KohiMList.FindKohiM(target->KouhiFutanCD->GetNumberText());
        // The slot is used up even when the master lacks the code; it then stays blank and the
        // next expense goes into the following slot.
        txtKouhi[slot++]->setText(kohi ? kohi->HobetuNum->Text() + QLatin1Char(':') + kohi->KohiMeisyo->Text() +
                                             QStringLiteral("\r\n(") + kohi->KohiKyufuritu->GetNumberText() +
                                             QStringLiteral("%)")
                                       : QString());
    }

    const QString& plan = ARiyosya.KeikakuSakuseiKbn->Text();
    // Kinds 1 and 3 print the planning office, kind 2 a fixed note that the insured person made
    // the plan. With any other kind, a null office code or an unknown office, the field stays
    // blank.
    if (plan == QLatin1String("1") || plan == QLatin1String("3")) {
        const TZBJigyosyo* office = ARiyosya.KeikakuSienJigyosyoCD->IsNull()
                                        ? nullptr
                                        : FMasters.JigyosyoList.FindJigyosyo(ARiyosya.KeikakuSienJigyosyoCD->Number());
        txtKeikakuKyotaku->setText(office ? office->JisyoNo->Text() + QLatin1Char(' ') + office->CorpName()->Text() : QString());
    } else if (plan == QLatin1String("2")) {
        txtKeikakuKyotaku->setText(QStringLiteral("※ 被保険者作成"));
    }
}

// One record gives one block, so a single index is enough. At the end the band is taken off before
// false is returned.
bool TfrmZXRepKeisanJyouhouItiran::ZXReportNeedData()
{
    const TZURiyoryokinSyukei& data = *Data();
    if (FIndex >= data.RiyosyaSyukeiList->Count()) {
        qrbDetailContena->setChild(nullptr);
        return false;
    }
    // The index moves on with the fetch, so the next call finds the following record.
    FillBlock(*data.Riyosya(FIndex++));
    qrbDetailContena->setChild(qcbMeisai);
    ColorConvert();
    return true;
}
