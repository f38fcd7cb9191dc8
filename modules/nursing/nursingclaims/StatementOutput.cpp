/*
 * Works out which sheets a claim's statement needs and supplies the writer for each. A caller asks
 * statementSheets for the sheets, then passes them one at a time to makeStatementWriter together
 * with the reads shared by the print run.
 */
#include "modules/nursing/nursingclaims/StatementOutput.h"

#include "modules/nursing/claims/ClaimStatementWriters.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/reports/ZXExcelRep.h"

#include "calc/FeeRevisionDates.h"

#include <QFileInfo>

namespace nursingclaims {

StatementLayout statementLayoutOf(int ATaisyoNentuki)
{
    // The newest layout is asked first, so it wins for a month that passes both checks.
    if (fChkSinTeikyo202004(ATaisyoNentuki))
        return StatementLayout::R02;
    if (fChkSinTeikyo201204(ATaisyoNentuki))
        return StatementLayout::H24;
    return StatementLayout::Base;
}

std::vector<StatementSheet> statementSheets(TZLRyoyohiSeikyuKanri& AClaim, bool AWithCopy)
{
    // A claim without a service month goes on as month 0.
    const int month = AClaim.TaisyoNentuki->IsNull() ? 0 : AClaim.TaisyoNentuki->AsYYYYMM();
    const StatementLayout layout = statementLayoutOf(month);
    std::vector<StatementSheet> sheets;
    sheets.push_back({layout, TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(month), QStringLiteral("1"), month});
    if (AWithCopy && layout != StatementLayout::Base && AClaim.IsKohiSeikyusaki())
        sheets.push_back({layout, TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(month), QStringLiteral("2"), month});
    return sheets;
}

std::unique_ptr<TExcelRep> makeStatementWriter(const StatementSheet& ASheet, StatementRunReads& ARunReads)
{
    std::unique_ptr<TZLRyoyohiMeisaiRep> writer = StatementWriterFor(ASheet.Month, ASheet.PrintKbn == QLatin1String("2"));
    // The writer gets a pointer, not a copy. When no writer exists for the month, nullptr goes
    // back and the caller skips the sheet.
    if (writer)
        writer->SetRunReads(&ARunReads);
    return writer;
}

QString templateFolder()
{
    if (gFuncParam == nullptr || gFuncParam->stModulePath.isEmpty())
        return {};
    return QFileInfo(gFuncParam->stModulePath).absolutePath();
}

} // namespace nursingclaims
