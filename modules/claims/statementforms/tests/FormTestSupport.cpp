#include "FormTestSupport.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "platform/report/tests/Poppler.h"

#include <QDir>
#include <gtest/gtest.h>
#include <QRegularExpression>

#include <algorithm>

namespace statementforms::testing {

std::vector<PdfWord> pdfWords(const QString& path, int page)
{
    const QString html = report::testing::runPoppler(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Points of the A4 page to design units.
    const qreal sx = designWidth / (a4WidthMm / 25.4 * 72);
    const qreal sy = designLength / (a4LengthMm / 25.4 * 72);
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        const QRectF box(QPointF(m.captured(1).toDouble() * sx, m.captured(2).toDouble() * sy),
                         QPointF(m.captured(3).toDouble() * sx, m.captured(4).toDouble() * sy));
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, box});
    }
    return words;
}

QString wordsIn(const std::vector<PdfWord>& words, const QRectF& area)
{
    std::vector<const PdfWord*> inside;
    for (const PdfWord& word : words)
        if (area.contains(word.box.center()))
            inside.push_back(&word);
    std::sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) {
        return a->box.left() < b->box.left();
    });
    QString text;
    for (const PdfWord* word : inside)
        text += word->text;
    return text;
}

QRectF digitArea(const FormDefinition& form, const QString& name, int boxes, qreal dx, qreal dy)
{
    for (const DigitRun& run : form.layout.digitRuns)
        if (run.name == name) {
            DigitRun moved = run;
            moved.x += dx;
            moved.y += dy;
            return moved.box(std::max(boxes, run.boxes) - 1).united(moved.box(0));
        }
    ADD_FAILURE() << "no boxes for " << name.toStdString();
    return {};
}

QRectF textArea(qreal x, qreal y, qreal width)
{
    return {x - 1, y - 1, width, 17};
}

QString drawnDigits(const report::Page& page, const QString& name)
{
    QString text;
    for (const report::PageItem* item : page.itemsNamed(name))
        text.prepend(item->text());
    return text;
}

QString drawnText(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->text();
    return texts.join(QLatin1Char('|'));
}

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
    statement.TyusiDate = QString(16, QLatin1Char(' '));
    return statement;
}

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
    return *statement.KohiBetu.back();
}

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
    column->KeikakuTensu = units;
    column->GendoTensu = units;
    column->TensuGokei = units;
    column->Tanka = price;
    column->Seikyu = QStringLiteral("19296");
    column->RiyosyaFutan = QStringLiteral("2144");
    payer.SyuruiSyukei.push_back(std::move(column));
    return *payer.SyuruiSyukei.back();
}

QString shotPath(const QString& name)
{
    return shotPath(name, QStringLiteral("forms53"));
}

QString shotPath(const QString& name, const QString& folder)
{
    const QString path = QStringLiteral("/tmp/shots/") + folder;
    QDir().mkpath(path);
    return path + QLatin1Char('/') + name + QStringLiteral(".png");
}

} // namespace statementforms::testing
