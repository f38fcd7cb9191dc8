/*
 * Turns physicians and their institutions into label entries, spreads the entries over the places
 * of the sheets and paints them. The list of places links the steps: its index alone decides
 * sheet, column and row, and a null pointer in it means a label left blank. Placing and painting
 * must therefore be given the same layout, since both count by its labels per sheet. Places only
 * point to the entries, so the entries have to stay alive until painting is done.
 */
#include "modules/nursing/nursingbatchprint/TackSeal.h"

#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"

#include "framework/business/commonmasters/ZBIryouKikan.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

ZX_REGISTER_CLASS(TZXTackSeal, TZXBasic)

namespace {

// Separates lines inside an addressee; the painting turns it into a plain line feed.
const QString kCrLf = QStringLiteral("\r\n");
const QString kBlank = QStringLiteral("　");

// A field's item code with its fallback place, given as top, left, font name and size. An empty
// font name lets the painting choose its own font. The order of the table matters: the painting
// pairs it with its texts by index and treats indexes 3 and 4 specially.
struct Field {
    const char* Code;
    TackItemPlace Default;
};

// Where the label form puts each field when the format does not place it.
const Field kFields[] = {
    {"0010", {3, 5, QString(), 12}}, {"0020", {9, 5, QString(), 12}}, {"0030", {15, 5, QString(), 12}},
    {"0040", {22, 8, QString(), 18}}, {"0050", {0, 5, QString(), 10}},
};

// Empty when both halves are empty, so that no lone postal mark and hyphen are printed.
QString postcode(const TZXTackSeal& AEntry)
{
    const QString digits = AEntry.Yubin->Yubin1() + AEntry.Yubin->Yubin2();
    if (digits.isEmpty())
        return QString();
    return QStringLiteral("〒") + AEntry.Yubin->Yubin1() + QStringLiteral("-") + AEntry.Yubin->Yubin2();
}

} // namespace

TZXTackSeal::TZXTackSeal(TObject* AOwner) : TZXBasic(AOwner) {}

std::vector<const TZXTackSeal*> fTackSealPlaces(const std::vector<const TZXTackSeal*>& AEntries,
                                                const QString& AOutputType, int AStartPos,
                                                const TackSheetLayout& AYosiki)
{
    const int perSheet = AYosiki.PerSheet();
    // The start must lie on the first sheet: with 12 labels a sheet 0 to 11 are kept, and 12 or -1
    // begin at 0.
    const int start = AStartPos < 0 || AStartPos > perSheet - 1 ? 0 : AStartPos;
    std::vector<const TZXTackSeal*> places(static_cast<size_t>(start), nullptr);
    // With 12 labels a sheet, start 3 and two entries, type "1" gives 3 + 2 = 5 places and type
    // "2" gives 3 + 24 = 27.
    const int copies = AOutputType == QStringLiteral("2") ? perSheet : 1;
    for (const TZXTackSeal* entry : AEntries)
        places.insert(places.end(), static_cast<size_t>(copies), entry);
    return places;
}

QString fAtenaText(const TZXTackSeal& AEntry, const QStringList& AKeisyoLines)
{
    const QString& atena = AEntry.Atena->Text();
    // The entry's own honorific wins over the print's lines. Either one follows the last line of a
    // multi-line addressee, because it is appended to the end of the text.
    if (!AEntry.AtenaKeisyo->Text().isEmpty())
        return atena + kBlank + AEntry.AtenaKeisyo->Text();
    if (!AKeisyoLines.isEmpty())
        return atena + kBlank + AKeisyoLines.join(kCrLf);
    return atena + kBlank + QStringLiteral("様");
}

std::vector<std::unique_ptr<TZXTackSeal>> fMakeTackSealList(const std::vector<const TZLPrintSyujii*>& ASyujii,
                                                            const TZBIryouKikanListView& AIryouKikan)
{
    std::vector<std::unique_ptr<TZXTackSeal>> labels;
    for (const TZLPrintSyujii* syujii : ASyujii) {
        // The entry is added before the institution is looked up, so the result keeps one entry
        // per physician, in the same order, even when the lookup finds nothing.
        auto& label = *labels.emplace_back(std::make_unique<TZXTackSeal>());
        const TZBIryouKikanM* kikan =
            syujii->IryouKikanCD->IsNull() ? nullptr : AIryouKikan.FindIryouKikan(syujii->IryouKikanCD->Number());
        if (kikan == nullptr)
            continue;
        QString atena = kikan->IryouKikanName->Text();
        const QString physician = syujii->SyujiiName->Sei().trimmed() + QStringLiteral(" ") + syujii->SyujiiName->Mei().trimmed();
        if (kikan->AtesakiKbn->Text() == QStringLiteral("1")) {
            // The joining space remains when both name parts are empty, hence the second trim. A
            // named physician goes on a line of its own below the institution and takes the
            // personal honorific; without a name the institution takes the one for organisations.
            const bool named = !physician.trimmed().isEmpty();
            if (named)
                atena += kCrLf + kBlank + physician;
            label.AtenaKeisyo->SetText(named ? QStringLiteral("先生") : QStringLiteral("御中"));
        } else {
            if (!kikan->BushoName->Text().isEmpty())
                atena += kCrLf + kBlank + kikan->BushoName->Text();
            label.AtenaKeisyo->SetText(QStringLiteral("御中"));
        }
        label.Atena->SetText(atena);
        label.Yubin->Assign(kikan->Yubin);
        label.Address->Assign(kikan->Address);
    }
    return labels;
}

QRectF fTackFieldBox(const TackSheetLayout& AYosiki, const TackItemPlace& AItem, bool AAddressee)
{
    // 50 report pixels of the label form for the addressee; a small margin for the others.
    const double margin = AAddressee ? 50 * 25.4 / 96 : 4;
    return QRectF(QPointF(AItem.Left, AItem.Top),
                  QSizeF(std::max(1.0, AYosiki.Width - AItem.Left - margin), std::max(1.0, AYosiki.Height - AItem.Top)));
}

bool pPrintTackSeals(const std::vector<const TZXTackSeal*>& APlaces, const TackSheetLayout& AYosiki,
                     const QStringList& AKeisyoLines, QPrinter& APrinter)
{
    // Custom paper needs both lengths above zero; without them, and for any unknown code, A4 is
    // used.
    const QPageSize paper = AYosiki.PaperSize == QStringLiteral("8")   ? QPageSize(QPageSize::A3)
                            : AYosiki.PaperSize == QStringLiteral("256") && AYosiki.CstmHaba > 0 && AYosiki.CstmNagasa > 0
                                ? QPageSize(QSizeF(AYosiki.CstmHaba, AYosiki.CstmNagasa), QPageSize::Millimeter)
                                : QPageSize(QPageSize::A4);
    APrinter.setPageLayout(QPageLayout(paper,
                                       AYosiki.InsatuMuki == QStringLiteral("2") ? QPageLayout::Landscape
                                                                                 : QPageLayout::Portrait,
                                       QMarginsF(), QPageLayout::Millimeter));
    // Puts the origin at the paper's corner instead of the printable area, so the format's margins
    // count from the sheet's edge.
    APrinter.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&APrinter))
        return false;
    // Millimetres from here on.
    const double dotsPerMm = APrinter.resolution() / 25.4;
    painter.scale(dotsPerMm, dotsPerMm);
    const int perSheet = std::max(1, AYosiki.PerSheet());
    for (size_t place = 0; place < APlaces.size(); ++place) {
        const int onSheet = static_cast<int>(place % static_cast<size_t>(perSheet));
        // Checked before blank places are skipped, so they advance the sheet too; the first place
        // needs no new page.
        if (place > 0 && onSheet == 0)
            APrinter.newPage();
        const TZXTackSeal* entry = APlaces[place];
        if (entry == nullptr)
            continue;
        // Places fill a column first: with 5 rows, place 7 of a sheet falls in column 1, row 2,
        // both counted from 0.
        const int column = onSheet / std::max(1, AYosiki.Gyosu);
        const int row = onSheet % std::max(1, AYosiki.Gyosu);
        const QPointF origin(AYosiki.LeftMargin + column * (AYosiki.Width + AYosiki.CenterMargin),
                             AYosiki.TopMargin + row * AYosiki.Height);
        // Must stay in the order of kFields. The recipient's name is left empty, and so not drawn,
        // unless the entry asks for it.
        const QString texts[] = {postcode(*entry), entry->Address->Address1(), entry->Address->Address2(),
                                 fAtenaText(*entry, AKeisyoLines),
                                 entry->IsPrintRiyosyaName->Value() ? entry->RiyosyaName->Text() + QStringLiteral("　様")
                                                                    : QString()};
        for (size_t field = 0; field < std::size(kFields); ++field) {
            if (texts[field].isEmpty())
                continue;
            TackItemPlace item = AYosiki.Items.value(QString::fromLatin1(kFields[field].Code), kFields[field].Default);
            // The recipient's fallback depends on the label's height, which the table cannot know:
            // 6 mm above the bottom edge, so at 36 mm on a label 42 mm high.
            if (field == 4 && !AYosiki.Items.contains(QStringLiteral("0050")))
                item.Top = std::max(0.0, AYosiki.Height - 6);
            QFont font(item.FONT_NAME.isEmpty() ? QStringLiteral("IPAexGothic") : item.FONT_NAME);
            // Points to millimetres.
            font.setPixelSize(std::max(1, qRound(item.FONT_SIZE * 25.4 / 72.0)));
            font.setBold(item.FONT_BOLD);
            font.setItalic(item.FONT_ITALIC);
            font.setUnderline(item.FONT_UNDERLINE);
            font.setStrikeOut(item.FONT_STRIKEOUT);
            painter.setFont(font);
            painter.setPen(QColor::fromRgb(item.FONT_COLOR));
            const QRectF box = fTackFieldBox(AYosiki, item, field == 3).translated(origin);
            QString text = texts[field];
            text.replace(kCrLf, QStringLiteral("\n"));
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        }
    }
    return painter.end();
}
