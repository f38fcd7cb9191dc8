#pragma once

// The summary sheets (訪問看護療養費総括票) of a claim month for the prefectures whose
// payers ask for one: the month's claim forms (a TZLRyoyohiSeikyusyo) per insurer with
// their statement counts and amounts, in the Fukuoka (40), Aichi (23) and Nagasaki (42)
// layouts. Rows beyond a sheet's limit are not printed.

#include "framework/forms/reports/ZXExcelRep.h"

#include <QString>

#include <memory>

class TZBJigyosyoM;
class TZLRyoyohiSeikyuKanriView;
class TZXDate;

// The Fukuoka layout; also the writer of any prefecture but 23 and 42.
class TZLRyoyohiSokatuhyoExcelRep : public TExcelRep {
public:
    TZLRyoyohiSokatuhyoExcelRep();
    ~TZLRyoyohiSokatuhyoExcelRep() override;

    // The summary template of the prefecture; empty when it has none (no sheet then).
    static QString TemplateName(int ATodofukenNum);

    void WriteData(TObject* AData) override;

    const std::unique_ptr<TZBJigyosyoM> Jigyosyo;
    const std::unique_ptr<TZXDate> SeikyuDate;
    // The month's claim list (not owned); null until the caller sets it.
    TZLRyoyohiSeikyuKanriView* SeikyuKanriView = nullptr;
};

class TZLRyoyohiSokatuhyoExcelRep_Aichi : public TExcelRep {
public:
    TZLRyoyohiSokatuhyoExcelRep_Aichi();
    ~TZLRyoyohiSokatuhyoExcelRep_Aichi() override;

    void WriteData(TObject* AData) override;

    const std::unique_ptr<TZBJigyosyoM> Jigyosyo;
    const std::unique_ptr<TZXDate> SeikyuDate;
    TZLRyoyohiSeikyuKanriView* SeikyuKanriView = nullptr;
};

class TZLRyoyohiSokatuhyoExcelRep_Nagasaki : public TExcelRep {
public:
    TZLRyoyohiSokatuhyoExcelRep_Nagasaki() = default;

    void WriteData(TObject* AData) override;

    TZLRyoyohiSeikyuKanriView* SeikyuKanriView = nullptr;
};
