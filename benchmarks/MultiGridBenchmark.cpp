// The multi grid over ten thousand data objects: binding, sorting, filtering a
// column and grouping. Goals on this machine: binding under 200 ms, each sort
// or filter under 50 ms.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The checks below lean on this count: as a multiple of 5 it gives the five services equal shares,
// and as it has no factor in common with 7919 the codes stay distinct.
constexpr int kObjects = 10000;

class TZBListRow : public TZXData
{
    ZX_CLASS(TZBListRow)
public:
    explicit TZBListRow(TObject *AOwner = nullptr) : TZXData(AOwner)
    {
        // MemberInsert takes each field over through the unique_ptr and hands back a plain
        // pointer, so the four pointers are for access and must not be deleted here.
        Code = MemberInsert(std::make_unique<TZXText>());
        Name = MemberInsert(std::make_unique<TZXText>());
        Group = MemberInsert(std::make_unique<TZXText>());
        Amount = MemberInsert(std::make_unique<TZXText>());
    }
    TZXText *Code;
    TZXText *Name;
    TZXText *Group;
    TZXText *Amount;
};

// The cast is unchecked: the object must be a TZBListRow and not null, which holds for the rows
// the fixture adds to its list.
const TZBListRow &row(const TObject *AObject)
{
    return *static_cast<const TZBListRow *>(AObject);
}

// A list of ten thousand rows in five columns, shown by a grid on screen.
class Fixture
{
public:
    Fixture()
    {
        const QString groups[] = {QStringLiteral("訪問介護"), QStringLiteral("通所介護"),
                                  QStringLiteral("短期入所"), QStringLiteral("居宅介護支援"),
                                  QStringLiteral("福祉用具")};
        for (int i = 0; i < kObjects; ++i) {
            auto *item = static_cast<TZBListRow *>(list.ZXAdd());
            // Multiplying by 7919 modulo 10000 scrambles the order without repeating a code: rows
            // 0, 1, 2 and 3 get 000000, 007919, 005838 and 003757. The zero padding makes text
            // order equal number order.
            item->Code->SetText(QStringLiteral("%1").arg((i * 7919) % kObjects, 6, 10, QChar(u'0')));
            // The number is not padded, so by name "利用者 10" sorts before "利用者 2".
            item->Name->SetText(QStringLiteral("利用者 %1").arg(i));
            item->Group->SetText(groups[i % 5]);
            // Amounts run from -1000 to 3999: row 27 gives 999 - 1000 = -1, row 28 gives 1036 -
            // 1000 = 36. Every service gets both signs, which BM_Group's count of ten relies on.
            item->Amount->SetText(QString::number((i * 37) % 5000 - 1000));
        }
        grid.SetZXColCount(5);
        grid.OnZXColSet = [](TZXStringDataGrid &, int col, TZXColSet &set) {
            const char *titles[] = {"No.", "コード", "氏名", "サービス", "金額"};
            set.Title = QString::fromUtf8(titles[col]);
            if (col == 0)
                set.ColKind = ckNo;
        };
        // Column 0 has no case, as it is the ckNo column, and its text is left as it came. The
        // other numbers must follow the order of the titles above.
        grid.OnZXCellSet = [](TZXStringDataGrid &, int col, int, TObject *object, QString &text, bool &) {
            const TZBListRow &item = row(object);
            switch (col) {
            case 1:
                text = item.Code->GetValueText();
                break;
            case 2:
                text = item.Name->GetValueText();
                break;
            case 3:
                text = item.Group->GetValueText();
                break;
            case 4:
                text = item.Amount->GetValueText();
                break;
            }
        };
        grid.LinkList(&list);
        grid.resize(800, 600);
        grid.show();
    }
    // Members are destroyed in reverse order, so the grid goes before the list it is linked to;
    // keep the list declared first.
    TZXList list{nullptr, TZXDataClass::Of<TZBListRow>()};
    TZXMultiGrid grid;
};

void BM_Bind(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        f.grid.ZXLoadFromClass();
        if (f.grid.RowObjectCount() != kObjects)
            state.SkipWithError("rows missing");
    }
}

// Sorting the list by code, then by name, each followed by showing it again.
void BM_SortAndShow(benchmark::State &state)
{
    Fixture f;
    f.grid.ZXLoadFromClass();
    bool byCode = true;
    for (auto _ : state) {
        // The lambda holds a copy of byCode, so it must be set again in each iteration for the
        // flip below to take effect. Alternating the key keeps a sort from meeting rows already in
        // its own order.
        f.grid.OnZXSortCompare = [byCode](TZXMultiGrid &, TObject *a, TObject *b, int &compare) {
            compare = byCode ? QString::compare(row(a).Code->GetValueText(), row(b).Code->GetValueText())
                             : QString::compare(row(a).Name->GetValueText(), row(b).Name->GetValueText());
        };
        f.grid.ZXListSort(true);
        byCode = !byCode;
    }
}

// The sort alone, without showing the rows again.
void BM_SortList(benchmark::State &state)
{
    Fixture f;
    f.grid.ZXLoadFromClass();
    bool byCode = true;
    for (auto _ : state) {
        f.grid.OnZXSortCompare = [byCode](TZXMultiGrid &, TObject *a, TObject *b, int &compare) {
            compare = byCode ? QString::compare(row(a).Code->GetValueText(), row(b).Code->GetValueText())
                             : QString::compare(row(a).Name->GetValueText(), row(b).Name->GetValueText());
        };
        // The comparisons are those of BM_SortAndShow, so the difference between the two times is
        // the cost of showing the rows.
        f.grid.ZXListSort(false);
        byCode = !byCode;
    }
}

// The column filter narrowing ten thousand rows to one service.
void BM_Filter(benchmark::State &state)
{
    Fixture f;
    for (auto _ : state) {
        // The reload gives each filter the full list to narrow and is kept out of the measured
        // time.
        state.PauseTiming();
        f.grid.ZXLoadFromClass();
        state.ResumeTiming();
        // Column 3 is the service. The value is groups[1], held by rows 1, 6, 11 and so on up to
        // 9996, which makes 2000 rows.
        f.grid.ApplyExtract(3, {QStringLiteral("通所介護")});
        if (f.grid.RowObjectCount() != kObjects / 5)
            state.SkipWithError("wrong rows");
    }
}

// One row per service and sign of the amount.
void BM_Group(benchmark::State &state)
{
    Fixture f;
    // The sign is read from the text, so an amount of 0 counts as "+". Five services times two
    // signs give the ten rows checked below.
    f.grid.OnGroupKeySet = [](TZXStringDataGrid &, TObject *object, QStringList &key) {
        key << row(object).Group->GetValueText()
            << (row(object).Amount->GetValueText().startsWith(u'-') ? QStringLiteral("-")
                                                                    : QStringLiteral("+"));
    };
    for (auto _ : state) {
        f.grid.ZXLoadFromClass();
        if (f.grid.RowObjectCount() != 10)
            state.SkipWithError("wrong groups");
    }
}

} // namespace

ZX_REGISTER_CLASS(TZBListRow, TZXData)

BENCHMARK(BM_Bind)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortAndShow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Filter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Group)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt picks its platform when the application is constructed, so the variable is set before;
    // the 0 keeps a value the caller has already set. The application must also exist before a
    // fixture creates its grid widget.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
