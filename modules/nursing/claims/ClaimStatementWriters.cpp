/*
 * Picks the statement writer class by service month and passes the print kind in the way that
 * class takes it: a text field for the 2020 layout, the Mode member for the 2012 one.
 */
#include "modules/nursing/claims/ClaimStatementWriters.h"

#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_H24.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_R02.h"

#include "framework/core/ZXFieldType.h"

#include "calc/FeeRevisionDates.h"

namespace nursingclaims {

std::unique_ptr<TZLRyoyohiMeisaiRep> StatementWriterFor(int ATaisyoNentuki, bool ACopyReceipt)
{
    const QString kind = ACopyReceipt ? QStringLiteral("2") : QStringLiteral("1");
    // The later revision is asked first, so a month that passes both tests gets the 2020 layout.
    if (fChkSinTeikyo202004(ATaisyoNentuki)) {
        auto writer = std::make_unique<TZLRyoyohiMeisaiExcelRep_R02>();
        writer->PrintKbn->SetText(kind);
        return writer;
    }
    if (fChkSinTeikyo201204(ATaisyoNentuki)) {
        auto writer = std::make_unique<TZLRyoyohiMeisaiExcelRep_H24>();
        writer->Mode = kind;
        return writer;
    }
    if (ACopyReceipt)
        return nullptr;
    return std::make_unique<TZLRyoyohiMeisaiExcelRep>();
}

} // namespace nursingclaims
