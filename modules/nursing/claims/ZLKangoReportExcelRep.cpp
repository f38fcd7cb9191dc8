#include "modules/nursing/claims/ZLKangoReportExcelRep.h"

#include "framework/core/ZXDateTypes.h"

#include <stdexcept>

TZLRyoyohiSeikyusyoFukuReceExcelRep::TZLRyoyohiSeikyusyoFukuReceExcelRep() : SeikyuDate(std::make_unique<TZXDate>()) {}

TZLRyoyohiSeikyusyoFukuReceExcelRep::~TZLRyoyohiSeikyusyoFukuReceExcelRep() = default;

void TZLRyoyohiSeikyusyoFukuReceExcelRep::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}

TZLKangoReportExcelRep::TZLKangoReportExcelRep() : SeikyuDate(std::make_unique<TZXDate>()) {}

TZLKangoReportExcelRep::~TZLKangoReportExcelRep() = default;

QStringList TZLKangoReportExcelRep::SplitName(const QString&)
{
    throw std::logic_error("not yet");
}

bool TZLKangoReportExcelRep::WriteTemplateFile(const TZLKangoReport&, const QString&, QString&)
{
    throw std::logic_error("not yet");
}

QString TZLKangoReportExcelRep::WorkFolder(const QString&)
{
    throw std::logic_error("not yet");
}

void TZLKangoReportExcelRep::WriteData(TObject*)
{
    throw std::logic_error("not yet");
}
