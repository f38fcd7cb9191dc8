#include "modules/billing/transfer/ZUKofuriCustomExcelRep.h"

#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/core/ZXClass.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/rtl/StringList.h"

void TZUKofuriCustomExcelRep::WriteData(TObject* AData)
{
    const auto* run = zx::zx_cast<TZUKofuri>(AData);
    if (run == nullptr || WorkSheet() == nullptr)
        return;
    const TZUKofuriTorihikiKoza& koza = *run->KofuriTorihikiKoza;
    // The settings count from 1 (column 1 is A); a value below 1 starts at the first.
    int row = std::max(koza.ExcelStartRow->Number(), 1) - 1;
    const int firstColumn = std::max(koza.ExcelStartCol->Number(), 1) - 1;
    for (const QString& line : run->CSVDataList) {
        int column = firstColumn;
        // A value written in double quotes keeps its commas and blanks in one cell.
        for (const QString& value : rtl::splitCommaText(line))
            WorkSheet()->setText(row, column++, value);
        ++row;
    }
}
