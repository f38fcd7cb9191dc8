#include "modules/nursing/claims/ZLRyoyohiSeikyusyoExcelRep.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <stdexcept>

TZLRyoyohiSeikyusyoExcelRep::TZLRyoyohiSeikyusyoExcelRep()
    : SeikyuDate(std::make_unique<TZXDate>()), TodofukenNum(std::make_unique<TZXNumber>())
{
}

TZLRyoyohiSeikyusyoExcelRep::~TZLRyoyohiSeikyusyoExcelRep() = default;

QString TZLRyoyohiSeikyusyoExcelRep::TemplateName(int, int, int)
{
    throw std::logic_error("not yet");
}

void TZLRyoyohiSeikyusyoExcelRep::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}
