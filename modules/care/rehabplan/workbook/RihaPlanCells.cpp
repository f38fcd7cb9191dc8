#include "modules/care/rehabplan/workbook/RihaPlanCells.h"

#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/DateTime.h"

TRihaPlanTemplateError::TRihaPlanTemplateError(const QString& AWhat)
    : std::runtime_error(AWhat.toStdString())
    , FText(AWhat)
{
}

const QString& TRihaPlanCells::Prefix()
{
    static const QString prefix = QStringLiteral("\\\\ZX\\通所リハビリ\\通所リハ計画書アセス\\");
    return prefix;
}

TRihaPlanCells::TRihaPlanCells(office::TemplateWorkbook& ABook)
    : FBook(ABook)
{
}

void TRihaPlanCells::SelectSheet(int AIndex)
{
    if (AIndex < 0 || AIndex >= FBook.sheetCount())
        throw TRihaPlanTemplateError(QStringLiteral("テンプレートにシート%1がありません").arg(AIndex + 1));
    FSheet = AIndex;
    FBook.selectSheet(AIndex);
}

void TRihaPlanCells::Write(const QString& AKey, const QString& AText)
{
    if (!FBook.writeNamedRange(Prefix() + AKey, AText))
        throw TRihaPlanTemplateError(QStringLiteral("テンプレートに名前「%1」がありません").arg(AKey));
}

void TRihaPlanCells::Clear(const QStringList& AKeys, const QString& AText)
{
    for (const QString& key : AKeys)
        Write(key, AText);
}

void TRihaPlanCells::SetFontSize(const QString& AKey, double APoints)
{
    const auto named = FBook.namedRange(Prefix() + AKey);
    if (!named)
        throw TRihaPlanTemplateError(QStringLiteral("テンプレートに名前「%1」がありません").arg(AKey));
    FBook.sheet(named->sheet).setFont(named->range, QString(), APoints);
}

void TRihaPlanCells::Mark(const QString& AShape, bool AVisible)
{
    if (!FBook.sheet(FSheet).setShapeVisible(AShape, AVisible))
        throw TRihaPlanTemplateError(QStringLiteral("テンプレートのシート%1に図形「%2」がありません").arg(FSheet + 1).arg(AShape));
}

void TRihaPlanCells::Hide(const QStringList& AShapes)
{
    for (const QString& shape : AShapes)
        Mark(shape, false);
}

QStringList RihaNumberedKeys(const QString& AFirst, int AFrom, int ATo, const QString& ALast, int AStep)
{
    QStringList keys;
    for (int n = AFrom; n <= ATo; n += AStep)
        keys << AFirst + QString::number(n) + ALast;
    return keys;
}

namespace rihavalues {

QString Flag(bool AValue)
{
    return AValue ? QStringLiteral("2") : QStringLiteral("1");
}

QString EraDate(rtl::TDateTime ADate, bool AIsNull)
{
    if (AIsNull)
        return QString();
    return rtl::formatDateTime(u"gge\"年\"m\"月\"d\"日\"", ADate);
}

} // namespace rihavalues
