/*
 * Builds statements and slips with fixed values, lays them out and reads back what was printed.
 * The builders append a record and return a reference to it, so a payer has to be added before its
 * lines, columns and other records. For the PDF, pdfWords scales the words to design units,
 * digitArea and textArea give rectangles in the same units, and wordsIn joins the words inside
 * them. For the page model, items are looked up by name or kind. The checks at the end reckon in
 * millimetres where letters and rules lie and return one text per finding, so an empty list means
 * that nothing was found.
 */
#include "FormTestSupport.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"
#include "platform/report/tests/Poppler.h"

#include "platform/report/Output.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <QRegularExpression>

#include <algorithm>

namespace statementforms::testing {

// Returns the words of one page, counted from 1, with their boxes in design units, so that they
// can be compared with the positions of a form's layout.
std::vector<PdfWord> pdfWords(const QString& path, int page)
{
    // The same number as first and last page limits the output to that page, and the closing "-"
    // sends it to standard output instead of a file.
    const QString html = report::testing::runPoppler(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Points of the A4 page to design units.
    const qreal sx = designWidth / (a4WidthMm / 25.4 * 72);
    // Height has a factor of its own because the design's proportions need not be those of the
    // paper. With 72 points to the inch, A4 is about 595.3 points wide and 841.9 high.
    const qreal sy = designLength / (a4LengthMm / 25.4 * 72);
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QRectF box(QPointF(m.captured(1).toDouble() * sx, m.captured(2).toDouble() * sy),
                         QPointF(m.captured(3).toDouble() * sx, m.captured(4).toDouble() * sy));
        QString text = m.captured(5);
        // The output is markup, in which a printed ampersand arrives as an entity.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, box});
    }
    return words;
}

QString wordsIn(const std::vector<PdfWord>& words, const QRectF& area)
{
    std::vector<const PdfWord*> inside;
    // The centre decides: a neighbour that merely reaches into the area is left out, and a word
    // that sticks out a little is still taken whole.
    for (const PdfWord& word : words)
        if (area.contains(word.box.center()))
            inside.push_back(&word);
    // The order goes by the left edge alone, so an area should cover a single row; words of two
    // rows would be mixed together.
    std::sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) {
        return a->box.left() < b->box.left();
    });
    // No separator is put in, so digits read box by box become one number again. An area without
    // words gives an empty string.
    QString text;
    for (const PdfWord* word : inside)
        text += word->text;
    return text;
}

// Spans from the first box of the field's first run to the last one asked for: 8 boxes unite box 0
// with box 7. The shift is applied to a copy, so the form's layout stays as it is.
QRectF digitArea(const FormDefinition& form, const QString& name, int boxes, qreal dx, qreal dy)
{
    for (const DigitRun& run : form.layout.digitRuns)
        if (run.name == name) {
            DigitRun moved = run;
            moved.x += dx;
            moved.y += dy;
            return moved.box(std::max(boxes, run.boxes) - 1).united(moved.box(0));
        }
    // An unknown name marks the test as failed but does not stop it. The empty rectangle contains
    // no word, so the caller goes on with an empty reading.
    ADD_FAILURE() << "no boxes for " << name.toStdString();
    return {};
}

// One unit of slack to the left and above. At 17 units the area is lower than the 18 or 19 between
// two service lines, so it holds the centres of one row.
QRectF textArea(qreal x, qreal y, qreal width)
{
    return {x - 1, y - 1, width, 17};
}

// Digits are drawn from the last box to the first, so each item goes before the text read so far:
// 3, 2, 1 becomes "123". Several values under one name come out in reverse order of drawing.
QString drawnDigits(const report::Page& page, const QString& name)
{
    QString text;
    for (const report::PageItem* item : page.itemsNamed(name))
        text.prepend(item->text());
    return text;
}

// Keeps the order of drawing and separates the items with a bar, so two items cannot pass for one
// longer text.
QString drawnText(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text();
    return texts.join(QLatin1Char('|'));
}

// A statement with person, office and plan office but no payer yet; callers add payers, lines and
// columns. The tests spell out these values in their expectations, so both have to change
// together.
THknRepKyotaku sampleStatement()
{
    THknRepKyotaku statement;
    THknRepRiyosyaInfo& r = statement.Riyosya;
    r.ServiceMonthText = QStringLiteral("平成17年04月01日");
    r.HokensyaNo = QStringLiteral("131016");
    r.HihokenNo = QStringLiteral("0000123456");
    r.Name = QStringLiteral("介護　花子");
    r.Kana = QStringLiteral("ｶｲｺﾞ ﾊﾅｺ");
    r.BirthDateText = QStringLiteral("昭和05年07月08日");
    r.Sex = 2;
    // The code is one above the level: 4 is care level 3 and circles care3 on the form.
    r.YokaigoKbn = 4;
    r.NinteiStartText = QStringLiteral("平成16年10月01日");
    r.NinteiEndText = QStringLiteral("平成17年09月30日");
    r.KeikakuSakuseiKbn = 1;
    THknRepJigyosya& o = statement.Jigyosya;
    o.JigyosyoNo = QStringLiteral("1312345678");
    o.Name = QStringLiteral("ケアステーション中央");
    o.PostalCode = QStringLiteral("123-4567");
    o.Address1 = QStringLiteral("東京都中央区一丁目");
    o.Address2 = QStringLiteral("二番三号");
    o.Telephone = QStringLiteral("03-1234-5678");
    statement.KyotakuJigyosya.JigyosyoNo = QStringLiteral("1398765432");
    statement.KyotakuJigyosya.Name = QStringLiteral("支援センター");
    statement.KaisiDate = QStringLiteral("平成17年04月05日");
    // A stop date of blanks rather than an empty string; the form must leave the boxes of this
    // date empty for it.
    statement.TyusiDate = QString(16, QLatin1Char(' '));
    return statement;
}

// An empty futansyaNo makes a payer without a number, whose rate and claim stay empty too. The
// other amounts are the same for each payer added here.
THknRepKohiBetu& addPayer(THknRepKyotaku& statement, const QString& futansyaNo, const QString& jukyusyaNo)
{
    auto payer = std::make_unique<THknRepKohiBetu>();
    payer->KohiFutansyaNo = futansyaNo;
    payer->KohiJukyusyaNo = jukyusyaNo;
    payer->HokenRituText = QStringLiteral("90");
    payer->KohiRitu = futansyaNo.isEmpty() ? QString() : QStringLiteral("100");
    payer->HokenSeikyu = QStringLiteral("19296");
    payer->HokenFutan = QStringLiteral("2144");
    payer->KohiSeikyu = futansyaNo.isEmpty() ? QString() : QStringLiteral("2144");
    statement.KohiBetu.push_back(std::move(payer));
    // The container holds pointers to the records, so this reference stays valid when more payers
    // are added.
    return *statement.KohiBetu.back();
}

// Sets what most lines need. Anything further is set by the caller through the returned reference,
// as with the remark or the payer's units of a single line.
THknRepKohiBetuMeisai& addLine(THknRepKohiBetu& payer, const QString& name, const QString& code,
                               const QString& tensu, const QString& nissu, const QString& serviceTensu)
{
    auto line = std::make_unique<THknRepKohiBetuMeisai>();
    line->ServiceName = name;
    line->ServiceCode = code;
    line->Tensu = tensu;
    line->Nissu = nissu;
    line->ServiceTensu = serviceTensu;
    payer.Lines.push_back(std::move(line));
    return *payer.Lines.back();
}

THknRepKohiBetuSyukei& addColumn(THknRepKohiBetu& payer, const QString& type, const QString& name,
                                 const QString& units, const QString& price)
{
    auto column = std::make_unique<THknRepKohiBetuSyukei>();
    column->ServiceSyurui = type;
    column->ServiceSyuruiName = name;
    column->JitNissuText = QStringLiteral("8");
    // The three unit fields get the same number. A test that has to tell them apart changes one of
    // them afterwards.
    column->KeikakuTensu = units;
    column->GendoTensu = units;
    column->TensuGokei = units;
    column->Tanka = price;
    // These amounts are fixed and do not follow from the units and price passed in.
    column->Seikyu = QStringLiteral("19296");
    column->RiyosyaFutan = QStringLiteral("2144");
    payer.SyuruiSyukei.push_back(std::move(column));
    return *payer.SyuruiSyukei.back();
}

// Fills the payer's single Syukei record in place, so a second call overwrites the first. The
// units agree: 12000 within the limit and 345 beyond it make 12345.
void setShortStayTotals(THknRepKohiBetu& payer, int days)
{
    payer.Syukei.TensuGokei = QStringLiteral("12345");
    payer.Syukei.KohiTensuGokei = QStringLiteral("2000");
    payer.Syukei.Tanka = QStringLiteral("1050");
    payer.Syukei.KeikakuTensu = QStringLiteral("13000");
    payer.Syukei.GendoTensu = QStringLiteral("12000");
    payer.Syukei.GendogaiTensu = QStringLiteral("345");
    payer.Syukei.JitNissu = days;
    payer.KohiFutan = QStringLiteral("500");
}

// Fills the first slot of the disease and start date arrays and leaves the others as they are.
THknRepKinkyuRyoyo& addEmergency(THknRepKohiBetu& payer, int remarks)
{
    auto record = std::make_unique<THknRepKinkyuRyoyo>();
    record->Syobyo[0] = QStringLiteral("肺炎");
    record->TiryoStart[0] = QStringLiteral("平成17年04月03日");
    // The same day as the text above, as a date value: year 17 of the era in the text is 2005. The
    // two must be changed together.
    record->TiryoStartDate[0] = rtl::fromQDate(QDate(2005, 4, 3));
    record->KinkyuSyokei = QStringLiteral("1500");
    record->KinkyuTensu = QStringLiteral("500");
    record->KinkyuNissu = QStringLiteral("3");
    record->GoukeiTensu = QStringLiteral("1500");
    // The two names differ by one character in length, 30 against 31, and use different letters so
    // that they can be told apart on the page.
    record->OusinKikan = QString(30, QLatin1Char('k'));
    record->TuinKikan = QString(31, QLatin1Char('t'));
    for (int i = 0; i < remarks; ++i)
        record->Tekiyo.add(QStringLiteral("摘要%1").arg(i + 1));
    payer.KinkyuRyoyo.push_back(std::move(record));
    return *payer.KinkyuRyoyo.back();
}

// Adds a record with the given number of remarks and items; zero leaves either list empty. The
// filled slots 0 and 2 add up to the total, 250 + 1200 = 1450, and slot 1 stays unset between
// them.
THknRepTokuteiSinryo& addSpecial(THknRepKohiBetu& payer, const QString& disease, int remarks, int items)
{
    auto record = std::make_unique<THknRepTokuteiSinryo>();
    record->Syobyo = disease;
    record->Tensu[0] = QStringLiteral("250");
    record->Tensu[2] = QStringLiteral("1200");
    record->HokenGokei = QStringLiteral("1450");
    record->KohiGokei = QStringLiteral("300");
    // Remarks carry the disease's name and a number from 1, so a text on the page can be traced to
    // its record and its place.
    for (int i = 0; i < remarks; ++i)
        record->Tekiyo.add(disease + QString::number(i + 1));
    for (int i = 0; i < items; ++i) {
        auto item = std::make_unique<TTokuteiMeisai>();
        item->SikibetuNo = QString::number(10 + i);
        item->Name = QStringLiteral("特定%1").arg(i + 1);
        item->Tanisu = QStringLiteral("250");
        item->HokenKaisu = QStringLiteral("2");
        item->HokenTanisu = QStringLiteral("500");
        // Each item starts with the record's own disease; addItems replaces it afterwards.
        item->Syobyo = disease;
        record->Items.push_back(std::move(item));
    }
    payer.TokuteiSinryo.push_back(std::move(record));
    return *payer.TokuteiSinryo.back();
}

// Makes one record with as many items as there are diseases and then gives each item its own, in
// the order of the list. The record's disease is a text apart, so it can be told from those of the
// items.
void addItems(THknRepKohiBetu& payer, const QStringList& diseases)
{
    THknRepTokuteiSinryo& part = addSpecial(payer, QStringLiteral("部の傷病"), 0, static_cast<int>(diseases.size()));
    for (int i = 0; i < diseases.size(); ++i)
        part.Items[static_cast<std::size_t>(i)]->Syobyo = diseases[i];
}

// Makes a new printer for each call, so layouts made through this function share no printer state.
report::Document layOut(const FormDefinition& form, const THknRepKyotaku& statement, int serviceYM, bool certificate,
                        int prefecture)
{
    PrintOptions options;
    options.prefecture = prefecture;
    options.serviceYM = serviceYM;
    options.certificate = certificate;
    return StatementFormPrinter(form).layOut(statement, options);
}

// Gives one count per page, zeros included, so position 0 is always the first page. It counts
// items, not values: a field drawn digit by digit counts once for each digit.
std::vector<int> countsOf(const report::Document& document, const char* name)
{
    std::vector<int> counts;
    for (const report::Page& page : document.pages)
        counts.push_back(static_cast<int>(page.itemsNamed(QString::fromLatin1(name)).size()));
    return counts;
}

// The amounts of a line agree: 1380 x 31 = 42780 is the cost, 390 x 31 = 12090 the resident's
// share, and 42780 - 12090 = 30690 the claim.
void addResidents(THknRepKohiBetu& payer, int count)
{
    for (int i = 0; i < count; ++i) {
        auto line = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
        line->ServiceName = QStringLiteral("食費%1").arg(i + 1);
        // The remainder keeps the code at six digits for any count, so codes repeat after ten
        // lines while the names go on counting.
        line->ServiceCode = QStringLiteral("59") + QString::number(i % 10) + QStringLiteral("111");
        line->HiyoTanka = QStringLiteral("1380");
        line->FutanGendo = QStringLiteral("390");
        line->Nissu = QStringLiteral("31");
        line->Hiyo = QStringLiteral("42780");
        line->HokenSeikyu = QStringLiteral("30690");
        line->KohiNissu = QStringLiteral("10");
        line->KohiFutan = QStringLiteral("1200");
        line->RiyosyaFutan = QStringLiteral("12090");
        payer.TokuteiNyusyosya.Lines.push_back(std::move(line));
    }
    // The totals are set from this call's count and not added to, so 2 residents give 85560. A
    // second call on the same payer would add lines but leave totals for its own count.
    payer.TokuteiNyusyosya.HiyoGokei = QString::number(42780 * count);
    payer.TokuteiNyusyosya.HokenSeikyuGokei = QString::number(30690 * count);
    payer.TokuteiNyusyosya.RiyosyaFutanGokei = QString::number(12090 * count);
    payer.TokuteiNyusyosya.KohiFutanGokei = QString::number(1200 * count);
    payer.TokuteiNyusyosya.KohiSeikyu = QStringLiteral("3600");
    payer.TokuteiNyusyosya.KohiHonninGetugaku = QStringLiteral("1500");
}

// The type decides which row of the form is meant. The amounts agree: 20000 less 5000 leaves
// 15000.
THknRepSyafukuKeigenMeisai& addReduction(THknRepKyotaku& statement, const QString& type, const QString& remark)
{
    auto detail = std::make_unique<THknRepSyafukuKeigenMeisai>();
    detail->ServiceSyurui = type;
    detail->JuryoFutan = QStringLiteral("20000");
    detail->Keigen = QStringLiteral("5000");
    detail->KeigengoFutan = QStringLiteral("15000");
    detail->Biko = remark;
    statement.SyafukuKeigen.push_back(std::move(detail));
    return *statement.SyafukuKeigen.back();
}

QStringList sheetTexts(const report::Page& page)
{
    QStringList texts;
    // A page may have no background, in which case the list is empty. The lines of a label are
    // joined without a gap, so a label that is broken over lines compares as one text.
    if (page.background)
        for (const report::PageItem& item : *page.background)
            if (item.kind == report::ItemKind::Label)
                texts << item.lines.join(QString());
    return texts;
}

// Looks at the page's own items and not at its background, so shapes that belong to the printed
// sheet are not listed.
QStringList marksOn(const report::Page& page)
{
    QStringList names;
    for (const report::PageItem& item : page.items)
        if (item.kind == report::ItemKind::Shape)
            names << item.name;
    return names;
}

int picturesOn(const report::Page& page)
{
    int count = 0;
    page.forEachItem([&](const report::PageItem& item) { count += item.kind == report::ItemKind::Image ? 1 : 0; });
    return count;
}

// Takes out the two marks that the sample person brings along, born in Showa and sex 2, so a test
// lists just the marks of the values it sets. The result is sorted for comparison with
// sortedNames.
QStringList valueMarks(const report::Page& page)
{
    QStringList marks = marksOn(page);
    marks.removeAll(QStringLiteral("era3"));
    marks.removeAll(QStringLiteral("sex2"));
    marks.sort();
    return marks;
}

QStringList sortedNames(const std::vector<const char*>& names)
{
    QStringList sorted;
    for (const char* name : names)
        sorted << QString::fromLatin1(name);
    sorted.sort();
    return sorted;
}

// A failed write ends this function but not the test that called it. The PDF is written and read
// once for all cases, and page counts from 1.
void expectInBoxes(const FormDefinition& form, const report::Document& document, int page,
                   const std::vector<BoxCase>& cases)
{
    // The folder is deleted with this object, so it has to live until pdfWords has read the file.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(form.unit + QStringLiteral(".pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    const auto words = pdfWords(pdf, page);
    for (const BoxCase& c : cases)
        EXPECT_EQ(wordsIn(words, digitArea(form, QString::fromUtf8(c.field), c.boxes, 0, c.dy)),
                  QString::fromUtf8(c.text))
            << form.unit.toStdString() << " page " << page << " " << c.field << " +" << c.dy;
}

QString shotPath(const QString& name)
{
    return shotPath(name, QStringLiteral("forms53b"));
}

// Creates the folder when needed, because saving an image does not. The same name and folder give
// the same path, so a later picture replaces an earlier one.
QString shotPath(const QString& name, const QString& folder)
{
    const QString path = tessivane::testing::scratchPath(QStringLiteral("shots/")) + folder;
    QDir().mkpath(path);
    return path + QLatin1Char('/') + name + QStringLiteral(".png");
}

THKyufuItem& addSlipLine(THKyufuKanri& slip, const QString& name, const QString& number, int kindIndex,
                         const QString& type, const QString& units)
{
    auto item = std::make_unique<THKyufuItem>();
    item->JigyosyoName = name;
    item->JigyosyoNo = number;
    item->JigyosyoKbnIndex = kindIndex;
    item->ServiceSyurui = type;
    item->ServiceSyuruiName = QStringLiteral("種類") + type;
    item->KeikakuTensu = units;
    slip.Rep.Items.push_back(std::move(item));
    return *slip.Rep.Items.back();
}

// Each line differs from the one before in name, number, type and units, counting up from
// 1370000020, 11 and 1200, so a value found on the page points to its line.
THKyufuKanri sampleSlip(int lines)
{
    THKyufuKanri slip;
    TKyufuHeader& h = slip.Header;
    h.Gengo = QStringLiteral("令和");
    h.WaYear = QStringLiteral("6");
    h.Month = QStringLiteral("4");
    h.HokensyaNo = QStringLiteral("13101");
    h.SichosonName = QStringLiteral("千代田区");
    h.HihokenNo = QStringLiteral("0000012345");
    // The blanks around the name are part of the sample, besides the wide space within it.
    h.Name = QStringLiteral(" 介護　花子 ");
    h.Kana = QStringLiteral("ｶｲｺﾞ ﾊﾅｺ");
    h.BirthDate = rtl::encodeDate(1935, 2, 3);
    h.Sex = 2;
    h.YokaigoKbn = 4;
    h.SikyuGendo = QStringLiteral("19480");
    h.GendoStart = rtl::encodeDate(2024, 1, 1);
    h.GendoEnd = rtl::encodeDate(2025, 12, 31);
    h.JigyosyoName = QStringLiteral("居宅介護支援センター本店");
    h.Telephone = QStringLiteral("03-1111-2222");
    h.SakuseiKbn = 1;
    h.KeikakuSakuseiKbn = 1;
    h.SienSenmoninNo = QStringLiteral("13000001");
    h.Itaku = true;
    h.ItakuJigyosyoNo = QStringLiteral("0001234567");
    h.ItakuSenmoninNo = QStringLiteral("13000009");
    for (int i = 0; i < lines; ++i)
        addSlipLine(slip, QStringLiteral("訪問所%1").arg(i + 1), QString::number(1370000020 + i), 0,
                    QString::number(11 + i), QString::number(1200 + i));
    // A fixed text that is the sum for three lines, 1200 + 1201 + 1202 = 3603; with another number
    // of lines it does not follow them.
    slip.Rep.Gokei = QStringLiteral("3603");
    return slip;
}

} // namespace statementforms::testing

namespace statementforms::testing {

namespace {

// Each printed line where it is drawn in its item's rectangle, by the item's alignment.
struct Ink {
    // As wide as the text measures and as high as one line step, leading included. It can be
    // larger than the item's own rectangle when the text does not fit.
    QRectF rect;
    QString text;
    QString name;
    int item; // the drawn item's place on the page, from 1
};

std::vector<Ink> inksOf(const report::Page& page)
{
    const report::TextMetrics metrics;
    std::vector<Ink> inks;
    int index = 0;
    page.forEachItem([&](const report::PageItem& item) {
        // Counted before the test for text, so the number is the item's place among all those
        // visited, shapes and lines included.
        ++index;
        if (!item.isText())
            return;
        // A line height set on the item goes before the one of its font.
        const qreal step = item.lineHeight > 0 ? item.lineHeight : metrics.lineHeight(item.font);
        const qreal block = step * item.lines.size();
        qreal top = item.rect.top();
        // The block of lines is aligned as a whole: two lines of 3 mm in a box 10 mm high start 2
        // mm below its top. Without a vertical flag they start at the top.
        if (item.alignment & Qt::AlignVCenter)
            top += (item.rect.height() - block) / 2;
        else if (item.alignment & Qt::AlignBottom)
            top += item.rect.height() - block;
        for (int i = 0; i < item.lines.size(); ++i) {
            const QString line = item.lines[i];
            // A blank line leaves no ink but keeps its height, since the position of the next line
            // is reckoned from its index.
            if (line.trimmed().isEmpty())
                continue;
            const qreal width = metrics.width(item.font, line);
            qreal left = item.rect.left();
            // A text wider than its box gives a negative offset here and sticks out on both sides,
            // which is how the overlap checks come to see it.
            if (item.alignment & Qt::AlignHCenter)
                left += (item.rect.width() - width) / 2;
            else if (item.alignment & Qt::AlignRight)
                left += item.rect.width() - width;
            inks.push_back({QRectF(left, top + i * step, width, step), line, item.name, index});
        }
    });
    return inks;
}

// The straight lines the page rules: its lines, and the edges and inner rules of its
// rectangles and box grids.
std::vector<QLineF> rulesOf(const report::Page& page)
{
    std::vector<QLineF> rules;
    page.forEachItem([&](const report::PageItem& item) {
        if (item.kind == report::ItemKind::Line) {
            // A line without a pen is not visible and so cannot cut a text.
            if (item.penStyle != Qt::NoPen)
                rules.push_back(item.line);
            return;
        }
        if (item.kind != report::ItemKind::Shape || item.penStyle == Qt::NoPen
            || (item.shape != report::ShapeType::Rectangle && item.shape != report::ShapeType::Grid))
            return;
        const QRectF r = item.rect;
        rules.insert(rules.end(), {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()),
                                   QLineF(r.topLeft(), r.bottomLeft()), QLineF(r.topRight(), r.bottomRight())});
        if (item.shape != report::ShapeType::Grid)
            return;
        // Starts at 1 because the outer edges are already in the list: a grid of 4 columns adds 3
        // rules, at one, two and three quarters of its width.
        for (int c = 1; c < item.gridColumns; ++c) {
            const qreal x = r.left() + r.width() * c / item.gridColumns;
            rules.emplace_back(x, r.top(), x, r.bottom());
        }
        for (int row = 1; row < item.gridRows; ++row) {
            const qreal y = r.top() + r.height() * row / item.gridRows;
            rules.emplace_back(r.left(), y, r.right(), y);
        }
    });
    return rules;
}

// Tells whether a rule runs through the inside of a box. An upright or level rule that lies
// exactly on an edge does not count.
bool crosses(const QLineF& rule, const QRectF& box)
{
    // Rules of a form run across or down the sheet.
    if (qFuzzyCompare(rule.x1(), rule.x2())) {
        // A line may be drawn from either end, so its ends are put in order before they are
        // compared.
        const qreal top = std::min(rule.y1(), rule.y2());
        const qreal bottom = std::max(rule.y1(), rule.y2());
        return rule.x1() > box.left() && rule.x1() < box.right() && top < box.bottom() && bottom > box.top();
    }
    if (qFuzzyCompare(rule.y1(), rule.y2())) {
        const qreal left = std::min(rule.x1(), rule.x2());
        const qreal right = std::max(rule.x1(), rule.x2());
        return rule.y1() > box.top() && rule.y1() < box.bottom() && left < box.right() && right > box.left();
    }
    // A slanting rule is tested against the four edges and counts as soon as it meets one of them.
    const QLineF edges[] = {{box.topLeft(), box.topRight()}, {box.bottomLeft(), box.bottomRight()},
                            {box.topLeft(), box.bottomLeft()}, {box.topRight(), box.bottomRight()}};
    for (const QLineF& edge : edges)
        if (rule.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

} // namespace

QStringList textsOverEachOther(const report::Page& page)
{
    const std::vector<Ink> inks = inksOf(page);
    // Glyphs touch at their edges and lines share their leading: only a real overlap counts.
    constexpr qreal kTolerance = 0.4;
    QStringList found;
    for (std::size_t a = 0; a < inks.size(); ++a) {
        // Starting after a compares each pair once and no text with itself.
        for (std::size_t b = a + 1; b < inks.size(); ++b) {
            // Lines of one item follow each other by its line step and are not held against one
            // another.
            if (inks[a].item == inks[b].item)
                continue;
            const QRectF both = inks[a].rect.intersected(inks[b].rect);
            // The overlap must exceed the tolerance both ways: one 3 mm wide but 0.3 mm high is
            // taken for shared leading.
            if (both.width() > kTolerance && both.height() > kTolerance)
                found << inks[a].text + QStringLiteral(" / ") + inks[b].text;
        }
    }
    return found;
}

// Compares the measured width of each line with its item's rectangle; the alignment plays no part,
// and the height is not checked.
QStringList textsWiderThanTheirBoxes(const report::Page& page)
{
    const report::TextMetrics metrics;
    // As for the overlaps: a glyph's side bearing may touch the rule.
    constexpr qreal kTolerance = 0.4;
    QStringList found;
    page.forEachItem([&](const report::PageItem& item) {
        if (!item.isText())
            return;
        for (const QString& line : item.lines) {
            if (line.trimmed().isEmpty())
                continue;
            const qreal width = metrics.width(item.font, line);
            if (width > item.rect.width() + kTolerance)
                found << QStringLiteral("%1 %2 (%3 > %4)")
                             .arg(item.name, line, QString::number(width, 'f', 1), QString::number(item.rect.width(), 'f', 1));
        }
    });
    return found;
}

// Lists the texts whose letters a rule runs through, as far as they lie within the given area.
// Each finding starts with the item's name and a space, which tests use to pick out fields.
QStringList textsCutByRules(const report::Page& page, const QRectF& within)
{
    // A glyph's side bearing and a line's leading may touch a rule: only a rule through the
    // letters themselves counts, so the ink is taken a little in from every side (more from
    // the top and bottom, where the line's leading lies).
    constexpr qreal kSide = 0.4;
    const std::vector<QLineF> rules = rulesOf(page);
    QStringList found;
    for (const Ink& ink : inksOf(page)) {
        const qreal leading = ink.rect.height() * 0.2;
        const QRectF letters = ink.rect.adjusted(kSide, leading, -kSide, -leading);
        // A text no wider than 0.8 mm has nothing left after the trimming and is passed over.
        if (letters.width() <= 0 || letters.height() <= 0 || !within.intersects(letters))
            continue;
        for (const QLineF& rule : rules) {
            if (crosses(rule, letters)) {
                found << QStringLiteral("%1 %2 (rule %3,%4 - %5,%6 mm)")
                             .arg(ink.name, ink.text, QString::number(rule.x1(), 'f', 1), QString::number(rule.y1(), 'f', 1),
                                  QString::number(rule.x2(), 'f', 1), QString::number(rule.y2(), 'f', 1));
                // One crossing rule is enough; a text is listed once even when several run through
                // it.
                break;
            }
        }
    }
    return found;
}

QStringList textsOutsideTheForm(const report::Page& page)
{
    const report::TextMetrics metrics;
    constexpr qreal kTolerance = 0.4;
    // The area from 10 to 200 mm across and 10 to 287 mm down, an A4 sheet less 10 mm on each
    // side, widened by the tolerance.
    const QRectF band(10 - kTolerance, 10 - kTolerance, 190 + 2 * kTolerance, 277 + 2 * kTolerance);
    QStringList found;
    page.forEachItem([&](const report::PageItem& item) {
        if (!item.isText())
            return;
        for (const QString& line : item.lines) {
            if (line.trimmed().isEmpty())
                continue;
            const qreal width = metrics.width(item.font, line);
            qreal left = item.rect.left();
            if (item.alignment & Qt::AlignHCenter)
                left += (item.rect.width() - width) / 2;
            else if (item.alignment & Qt::AlignRight)
                left += item.rect.width() - width;
            // Sideways the measured text counts, since it may stick out of its box; up and down
            // the item's rectangle is used as it stands.
            if (left < band.left() || left + width > band.right() || item.rect.top() < band.top()
                || item.rect.bottom() > band.bottom())
                found << QStringLiteral("%1 %2 (%3..%4 mm)")
                             .arg(item.name, line, QString::number(left, 'f', 1), QString::number(left + width, 'f', 1));
        }
    });
    return found;
}

} // namespace statementforms::testing
