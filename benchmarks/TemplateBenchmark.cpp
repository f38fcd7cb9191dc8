#include "platform/office/PrintedWorkbook.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/TemplateFixtures.h"

#include <QGuiApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

namespace t = office::testing;

constexpr int kWorkbooks = 200;
constexpr int kShapes = 40;
constexpr int kCells = 300;

// Forty shapes on the first sheet: marks, text boxes and rules, two rows apart.
QList<t::TemplateShape> fortyShapes()
{
    QList<t::TemplateShape> shapes;
    for (int i = 0; i < kShapes; ++i) {
        const auto kind = i % 3 == 0   ? t::TemplateShape::Kind::TextBox
                          : i % 3 == 1 ? t::TemplateShape::Kind::Rectangle
                                       : t::TemplateShape::Kind::Line;
        shapes << t::TemplateShape{QStringLiteral("Shape %1").arg(i), kind, 2 * i, i % 6, 2 * i + 1, i % 6 + 1,
                                   QStringLiteral("文 %1").arg(i)};
    }
    return shapes;
}

// A two-sheet template of 300 cells and 40 shapes opened, filled (300 cells
// written, every shape shown or hidden, the text boxes given text) and saved,
// 200 times; the time shown is a workbook's, the goal under 50 ms.
void BM_FillAndSaveTemplateWorkbook(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("template.xlsx"));
    if (!t::writeTemplateWorkbook(templatePath, fortyShapes(), kCells)) {
        state.SkipWithError("template not written");
        return;
    }
    int workbook = 0;
    for (auto _ : state) {
        QString error;
        auto book = office::TemplateWorkbook::open(templatePath, error);
        if (!book) {
            state.SkipWithError("template not opened");
            return;
        }
        office::TemplateSheet& sheet = book->sheet(0);
        for (int i = 0; i < kCells; ++i) {
            if (i % 2 == 0)
                sheet.setText(20 + i / 10, i % 10, QStringLiteral("記入 %1").arg(i));
            else
                sheet.setNumber(20 + i / 10, i % 10, i * 1.5);
        }
        book->sheet(1).setText(0, 1, QStringLiteral("写し"));
        for (int i = 0; i < kShapes; ++i) {
            const QString name = QStringLiteral("Shape %1").arg(i);
            sheet.setShapeVisible(name, (i + workbook) % 2 == 0);
            if (i % 3 == 0)
                sheet.setShapeText(name, QStringLiteral("記入 %1\n二行目").arg(i));
        }
        if (!book->saveAs(dir.filePath(QStringLiteral("filled%1.xlsx").arg(workbook++ % 4))))
            state.SkipWithError("workbook not saved");
    }
    state.counters["workbooks/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_FillAndSaveTemplateWorkbook)->Iterations(kWorkbooks)->Unit(benchmark::kMillisecond)->UseRealTime();

// The filled first sheet of the same template (300 cells, 40 shapes, half of
// them shown) laid out and written as a PDF, 200 times; the time shown is a
// sheet's, the goal 20 pages a second or more.
void BM_RenderFilledSheetToPdf(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("template.xlsx"));
    QString error;
    auto book = t::writeTemplateWorkbook(templatePath, fortyShapes(), kCells)
                    ? office::TemplateWorkbook::open(templatePath, error)
                    : nullptr;
    if (!book) {
        state.SkipWithError("template not opened");
        return;
    }
    office::TemplateSheet& sheet = book->sheet(0);
    for (int i = 0; i < kCells; ++i) {
        if (i % 2 == 0)
            sheet.setText(20 + i / 10, i % 10, QStringLiteral("記入 %1").arg(i));
        else
            sheet.setNumber(20 + i / 10, i % 10, i * 1.5);
    }
    for (int i = 0; i < kShapes; ++i)
        sheet.setShapeVisible(QStringLiteral("Shape %1").arg(i), i % 2 == 0);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    qint64 pages = 0;
    for (auto _ : state) {
        const office::PrintedWorkbook printed(*book, office::PrintedWorkbook::Sheets::FirstOnly);
        if (!printed.writePdf(pdf)) {
            state.SkipWithError("PDF not written");
            return;
        }
        pages += printed.pageCount();
    }
    state.counters["pages/sheet"] = double(pages) / double(std::max<qint64>(state.iterations(), 1));
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_RenderFilledSheetToPdf)->Iterations(kWorkbooks)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Laying text out on pages needs the fonts of a GUI application (offscreen).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
