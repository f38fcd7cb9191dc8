#include "modules/nursing/claims/ZLRyoyohiMeisaiExcelRep_R02.h"

#include "modules/nursing/claims/ZLHomonDateM.h"

#include "framework/core/ZXFieldType.h"

#include <stdexcept>

TZLRyoyohiMeisaiExcelRep_R02::TZLRyoyohiMeisaiExcelRep_R02()
    : PrintKbn(std::make_unique<TZXText>()), FHomonDateMView(std::make_unique<TZLHomonDateMView>())
{
}

TZLRyoyohiMeisaiExcelRep_R02::~TZLRyoyohiMeisaiExcelRep_R02() = default;

void TZLRyoyohiMeisaiExcelRep_R02::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}

void TZLRyoyohiMeisaiExcelRep_R02::WriteHomonCalendar(const TZLRyoyohiSeikyuKanri&)
{
    throw std::logic_error("not yet");
}

void TZLRyoyohiMeisaiExcelRep_R02::WriteMeisaiLines(const TZLRyoyohiSeikyuKanri&)
{
    throw std::logic_error("not yet");
}

void TZLIryoCommonRoutine::GetHokenSyuruiName(const QString&, QString& AName)
{
    AName.clear();
    throw std::logic_error("not yet");
}
