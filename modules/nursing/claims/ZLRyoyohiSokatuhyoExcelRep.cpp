#include "modules/nursing/claims/ZLRyoyohiSokatuhyoExcelRep.h"

#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/core/ZXDateTypes.h"

#include <stdexcept>

TZLRyoyohiSokatuhyoExcelRep::TZLRyoyohiSokatuhyoExcelRep()
    : Jigyosyo(std::make_unique<TZBJigyosyoM>()), SeikyuDate(std::make_unique<TZXDate>())
{
}

TZLRyoyohiSokatuhyoExcelRep::~TZLRyoyohiSokatuhyoExcelRep() = default;

QString TZLRyoyohiSokatuhyoExcelRep::TemplateName(int)
{
    throw std::logic_error("not yet");
}

void TZLRyoyohiSokatuhyoExcelRep::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}

TZLRyoyohiSokatuhyoExcelRep_Aichi::TZLRyoyohiSokatuhyoExcelRep_Aichi()
    : Jigyosyo(std::make_unique<TZBJigyosyoM>()), SeikyuDate(std::make_unique<TZXDate>())
{
}

TZLRyoyohiSokatuhyoExcelRep_Aichi::~TZLRyoyohiSokatuhyoExcelRep_Aichi() = default;

void TZLRyoyohiSokatuhyoExcelRep_Aichi::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}

void TZLRyoyohiSokatuhyoExcelRep_Nagasaki::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}
