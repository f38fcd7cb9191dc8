#pragma once

// The care-cost statement of a service month from April 2012 to March 2020 written into
// its template, and the copy statement (複写レセ) of a claim whose public expense is
// claimed separately: one writer for three layout periods (before April 2014, up to
// March 2018, from April 2018), which place the items in different cells.

#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"

#include <memory>

class TZLHomonDateMView;

class TZLRyoyohiMeisaiExcelRep_H24 : public TZLRyoyohiMeisaiRep {
public:
    enum class Period { A, B, C };

    TZLRyoyohiMeisaiExcelRep_H24();
    ~TZLRyoyohiMeisaiExcelRep_H24() override;

    // The layout period of a service month yyyymm.
    static Period PeriodOf(int ATaisyoNentuki);

    // Fills the claim (a TZLRyoyohiSeikyuKanri) into the active sheet.
    void WriteData(TObject* AData) override;

    // "2" writes the copy statement; any other value the statement.
    QString Mode;

private:
    bool IsCopy() const { return Mode == QLatin1String("2"); }
    void WriteHeader(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteClinical(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteSecondBlock(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteTokkiJiko(const TZLRyoyohiSeikyuKanri& AClaim);
    void WriteTotals(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteDetails(TZLRyoyohiSeikyuKanri& AClaim);
    QStringList MarksOf(const TZLRyoyohiSeikyuKanri& AClaim, const TZLHoumonDateInfo& AVisit) const;
    // Zero is written only for a payer the master does not know or whose burden rate
    // is not 0.
    bool ZeroFutanShown(const QString& AKouhiFutanCD) const;

    std::unique_ptr<TZLHomonDateMView> FHomonDateMView;
    Period FPeriod = Period::A;
    int FMonth = 0;
};
