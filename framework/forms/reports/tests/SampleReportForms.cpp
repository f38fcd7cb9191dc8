#include "SampleReportForms.h"

#include "platform/report/tests/SampleListReport.h"

#include <QFont>

namespace reporttest {

ZX_REGISTER_CLASS(TRptRow, TZXData)

TRptRow::TRptRow(TObject* AOwner)
    : TZXData(AOwner)
{
    Children = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TRptRow>()));
}

TRptRow& TRptRow::AddChild(const QString& AName)
{
    auto child = std::make_unique<TRptRow>(Children);
    child->Name = AName;
    TRptRow& added = *child;
    Children->Add(std::move(child));
    return added;
}

std::unique_ptr<TZXList> sampleRows(int ACount, int APerOffice)
{
    auto list = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TRptRow>());
    for (const auto& recipient : report::testing::sampleRecipients(ACount, APerOffice)) {
        auto row = std::make_unique<TRptRow>(list.get());
        row->Code = recipient.code;
        row->Name = recipient.name;
        row->Office = recipient.office;
        list->Add(std::move(row));
    }
    return list;
}

namespace {

QFont gothic()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPointSizeF(9);
    return font;
}

report::Label& column(report::Band& ABand, const char* AName, qreal ALeft, qreal AWidth)
{
    return ABand.add<report::Label>(QLatin1String(AName), QRectF(ALeft, 0.5, AWidth, 5), QString(), gothic());
}

TRptRow* rowOf(TObject* AItem)
{
    return zx::zx_cast<TRptRow>(AItem);
}

} // namespace

TSampleAutoList::TSampleAutoList(QObject* AParent)
    : TfrmZXRepAutoList(AParent)
    , Code(&column(*qrcDetail, "qrlCode", 0, 30))
    , Name(&column(*qrcDetail, "qrlName", 35, 60))
    , Office(&column(*qrcDetail, "qrlOffice", 100, 60))
    , OfficeHeading(&ZXReport().addBand(report::BandKind::Child, QStringLiteral("qrcOffice"), 8))
{
    setObjectName(QStringLiteral("frmSampleAutoList"));
    ZXReport().setTitle(QStringLiteral("利用者一覧表"));
    qrcDetail->setHeight(kRowHeight);
    OfficeHeading->add<report::Label>(QStringLiteral("qrlOfficeHeading"), QRectF(0, 1, 120, 6), QString(), gothic());
    OfficeHeading->setStartsNewPage(true);
}

void TSampleAutoList::SetDetailBand(int AIndex, int, TObject* AItem, TObject*, bool, bool&, bool&)
{
    Calls.push_back(QStringLiteral("D%1").arg(AIndex));
    const TRptRow* row = rowOf(AItem);
    Code->setText(row->Code);
    Name->setText(row->Name);
    Office->setText(row->Office);
    FLastOffice = row->Office;
}

void TSampleAutoList::SetBlankBand(int AIndex, int, bool, bool&)
{
    Calls.push_back(QStringLiteral("B%1").arg(AIndex));
}

void TSampleAutoList::ClearDetailBand()
{
    for (report::Label* label : {Code, Name, Office})
        label->setText(QString());
}

void TSampleAutoList::SetInsertBand(int AIndex, int, int, bool AIsEnd, report::Band*& ABand, bool& AInsert)
{
    if (!OfficeHeadings || AIsEnd)
        return;
    const QString office = rowOf(PrintList()[AIndex])->Office;
    if (office == FLastOffice)
        return;
    Calls.push_back(QStringLiteral("I"));
    static_cast<report::Label*>(OfficeHeading->printable(QStringLiteral("qrlOfficeHeading")))->setText(office);
    FLastOffice = office;
    ABand = OfficeHeading;
    AInsert = true;
}

void TSampleAutoList::RowFilter(TObject* AItem, bool& AUse)
{
    if (Filter)
        AUse = Filter(AItem);
}

TSampleTreeList::TSampleTreeList(QObject* AParent)
    : TfrmZXRepTreeList(AParent)
{
    setObjectName(QStringLiteral("frmSampleTreeList"));
    ZXReport().setTitle(QStringLiteral("記録一覧"));
    for (int level = 1; level <= 3; ++level) {
        const QString name = QStringLiteral("qrlLevel%1").arg(level);
        LevelColumns.push_back(&qrcDetail->add<report::Label>(name, QRectF((level - 1) * 50.0, 0.5, 45, 4.5),
                                                              QString(), gothic()));
    }
    FLineHeight = 20;
}

void TSampleTreeList::GetChildList(int, TObject* AItem, const TZXList*& AChildList)
{
    AChildList = rowOf(AItem)->Children;
}

void TSampleTreeList::NeedDataBefore()
{
    for (report::Label* label : LevelColumns)
        label->setText(QString());
}

void TSampleTreeList::DetailSet(int ALevel, TObject* AItem, TObject*, int& AHeight)
{
    const QString name = rowOf(AItem)->Name;
    Calls.push_back(QStringLiteral("L%1:%2").arg(ALevel).arg(name));
    if (ALevel >= 1 && ALevel <= static_cast<int>(LevelColumns.size()))
        LevelColumns[static_cast<std::size_t>(ALevel - 1)]->setText(name);
    const auto lines = LinesOf.find(name);
    AHeight = std::max(AHeight, (lines == LinesOf.end() ? 1 : lines->second) * FLineHeight);
}

void TSampleTreeList::BandAfterSet(int AFirstLevel, int ALineNo, TObject* AFirstItem, TObject*, bool, bool AIsPageFull,
                                   bool AIsEmpty)
{
    Bands.push_back({AFirstLevel, ALineNo, AFirstItem ? rowOf(AFirstItem)->Name : QString(), AIsEmpty, AIsPageFull});
}

void TSampleTreeList::PageEndCheck(int APageNo, bool& AContinue)
{
    Calls.push_back(QStringLiteral("E%1").arg(APageNo));
    const auto held = std::find(HoldPages.begin(), HoldPages.end(), APageNo);
    if (held != HoldPages.end()) {
        HoldPages.erase(held);
        AContinue = false;
    }
}

} // namespace reporttest
