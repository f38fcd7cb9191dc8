/*
 * Seeds the master rows the charge reports need, runs report forms over them and gives the result
 * back as plain text to compare. SetUp builds the world on the engine's host and puts a runner
 * into the printer; the print and the CSV helper both go through that printer. A print run writes
 * a numbered PDF into a temporary folder and reads it back, a CSV run collects its lines in a
 * string list. SetUp adds no recipients itself, so a test seeds them before it prints.
 */
#include "modules/billing/chargetotals/tests/ReportFixture.h"

#include "framework/core/ZXStringList.h"

#include "platform/rtl/DateTime.h"

#include <QFile>
#include <QProcess>

namespace chargetest {

void ReportFixture::SetUp()
{
    HostOnEngine::SetUp();
    // A skip in the base SetUp ends just that function, so it is asked for again before the host
    // is used.
    if (IsSkipped())
        return;
    world = std::make_unique<ChargeWorld>(host);
    // The care levels the tables name.
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')"));
    // %1 fills both the quoted code and the bare order number, so level 2 gets order 2.
    for (const auto& [code, name, shortName] : {std::tuple{"1", "要介護１", "介1"}, std::tuple{"2", "要介護２", "介2"},
                                                std::tuple{"3", "要介護３", "介3"}})
        host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, コード略称１, 順位) "
                                "values (9999, '0010', '%1', '%2', '%3', %1)")
                     .arg(QLatin1String(code), QString::fromUtf8(name), QString::fromUtf8(shortName)));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (%1, '桜の園', '1470000001')")
                 .arg(kOffice));
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名) values (%1, '介護老人福祉施設')").arg(kResource));
    runner = std::make_unique<TZXReportRunner>(dialogs);
    runner->Install(printer);
}

std::unique_ptr<TZURiyoryokinSyukei> ReportFixture::makeData() const
{
    auto data = std::make_unique<TZURiyoryokinSyukei>();
    data->CSeikyuGroupNO->SetNumber(kGroupNO);
    data->CSeikyuTaisyoTuki->SetDate(*rtl::fromMonthKey(kClosingMonth));
    data->CJigyosyoCD->SetNumber(kOffice);
    data->CSigenCD->SetNumber(kResource);
    data->CSyuturyokuKubun->SetText(QStringLiteral("1"));
    data->CNarabiJyun->SetText(QStringLiteral("1"));
    data->CHokenNaiGaiSplit->SetText(QStringLiteral("1"));
    data->CCSVOutPutType->SetText(QStringLiteral("1"));
    data->CLoadMeisai->SetValue(true);
    return data;
}

QStringList ReportFixture::printPages(const QMetaObject& AForm, TZURiyoryokinSyukei& AData)
{
    // The number rises with each print, so the check for the file below can't be met by the PDF of
    // an earlier print.
    const QString path = folder.filePath(QStringLiteral("report-%1.pdf").arg(++printed));
    runner->Settings.OutputFileName = path;
    printer.RepPrint(&AForm, &AData);
    // CHARGETOTALS_SHOTS names a folder that keeps the printed files to look at.
    if (const QString keep = qEnvironmentVariable("CHARGETOTALS_SHOTS"); !keep.isEmpty() && QFile::exists(path))
        QFile::copy(path, keep + QStringLiteral("/%1-%2.pdf").arg(QLatin1String(AForm.className())).arg(printed));
    return QFile::exists(path) ? pdfPages(path) : QStringList();
}

QStringList ReportFixture::csvLines(const QMetaObject& AForm, TZURiyoryokinSyukei& AData)
{
    TStringList lines;
    printer.ParamList.push_back(&lines);
    printer.RepPrepare(&AForm, &AData);
    return lines.Strings();
}

QStringList ReportFixture::pdfPages(const QString& APath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), APath, QStringLiteral("-")});
    process.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    // A form feed ends each page, so the split leaves an empty piece at the end. Without output
    // that piece is the sole one, and the list comes back empty.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

int ReportFixture::countLines(const QString& APage, const QString& AText)
{
    int count = 0;
    // simplified() shrinks the layout's padding to single spaces; a line counts once however often
    // it holds the text.
    for (const QString& line : APage.split(QLatin1Char('\n')))
        count += line.simplified().contains(AText) ? 1 : 0;
    return count;
}

} // namespace chargetest
