#include "modules/nursing/nursingclaims/StatementOutput.h"

#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_H24.h"
#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_R02.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXFieldType.h"

#include <QFileInfo>

namespace nursingclaims {

StatementLayout statementLayoutOf(int ATaisyoNentuki)
{
    if (ATaisyoNentuki >= 202004)
        return StatementLayout::R02;
    if (ATaisyoNentuki >= 201204)
        return StatementLayout::H24;
    return StatementLayout::Base;
}

std::vector<StatementSheet> statementSheets(TZLRyoyohiSeikyuKanri& AClaim, bool AWithCopy)
{
    const int month = AClaim.TaisyoNentuki->IsNull() ? 0 : AClaim.TaisyoNentuki->AsYYYYMM();
    const StatementLayout layout = statementLayoutOf(month);
    std::vector<StatementSheet> sheets;
    sheets.push_back({layout, TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(month), QStringLiteral("1")});
    if (AWithCopy && layout != StatementLayout::Base && AClaim.IsKohiSeikyusaki())
        sheets.push_back({layout, TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(month), QStringLiteral("2")});
    return sheets;
}

std::unique_ptr<TExcelRep> makeStatementWriter(const StatementSheet& ASheet)
{
    switch (ASheet.Layout) {
    case StatementLayout::Base:
        return std::make_unique<TZLRyoyohiMeisaiExcelRep>();
    case StatementLayout::H24: {
        auto writer = std::make_unique<TZLRyoyohiMeisaiExcelRep_H24>();
        writer->Mode = ASheet.PrintKbn;
        return writer;
    }
    case StatementLayout::R02: {
        auto writer = std::make_unique<TZLRyoyohiMeisaiExcelRep_R02>();
        writer->PrintKbn->SetText(ASheet.PrintKbn);
        return writer;
    }
    }
    return nullptr;
}

QString templateFolder()
{
    if (gFuncParam == nullptr || gFuncParam->stModulePath.isEmpty())
        return {};
    return QFileInfo(gFuncParam->stModulePath).absolutePath();
}

} // namespace nursingclaims
