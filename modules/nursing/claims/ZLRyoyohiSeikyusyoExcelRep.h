#pragma once

// One care-cost claim form (訪問看護療養費請求書) of the station for one insurer and claim
// month, from its form model (a TZLRyoyohiSeikyusyoYoshiki): form 1 (社保), form 2 (国保)
// and form 3 (後期高齢), forms 2 and 3 in the general, Aichi (23) and Nagasaki (42)
// layouts; prefecture 40 pre-fills rows and shows shapes of the general layout. Lines
// beyond the slots of a layout are not printed.

#include "framework/forms/reports/ZXExcelRep.h"

#include <QString>

#include <memory>

class TZLRyoyohiSeikyuKanriView;
class TZLRyoyohiSeikyusyoYoshiki;
class TZXDate;
class TZXNumber;

class TZLRyoyohiSeikyusyoExcelRep : public TExcelRep {
public:
    TZLRyoyohiSeikyusyoExcelRep();
    ~TZLRyoyohiSeikyusyoExcelRep() override;

    // The template file of the form in the layout of the prefecture for a service
    // month yyyymm.
    static QString TemplateName(int AYoshikiNo, int ATodofukenNum, int ATaisyoNentuki);

    // Fills the form model (a TZLRyoyohiSeikyusyoYoshiki); called by TemplateOpen.
    void WriteData(TObject* AData) override;

    // The claim date printed on the form (null: the blank date).
    const std::unique_ptr<TZXDate> SeikyuDate;
    // The prefecture of the layout.
    const std::unique_ptr<TZXNumber> TodofukenNum;
    // The claim list of the month (not owned): set for prefectures 23 and 42 and for the
    // standard claim form of the registered templates; null otherwise.
    TZLRyoyohiSeikyuKanriView* SeikyuKanriView = nullptr;

private:
    class Writer;
};
