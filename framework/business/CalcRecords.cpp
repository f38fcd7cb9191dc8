#include "framework/business/CalcRecords.h"

#include "framework/core/ZXClass.h"

TTimeData::TTimeData() = default;
TTimeData::~TTimeData() = default;

TSeikyuInfo::TSeikyuInfo()
{
    SyuruiList.setSorted(true);
    SyuruiList.setDuplicates(rtl::Duplicates::Ignore);
}

TYokaigoInfo::TYokaigoInfo() = default;
TYokaigoInfo::~TYokaigoInfo() = default;

TRiyosyaInfo::TRiyosyaInfo() = default;
TRiyosyaInfo::~TRiyosyaInfo() = default;
