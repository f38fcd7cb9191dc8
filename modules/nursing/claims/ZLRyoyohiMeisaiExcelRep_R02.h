#pragma once

// The care-cost statement of a service month from April 2020 written into its template
// ("訪問看護療養費明細書_R02.zxt"), and with print kind "2" the copy receipt (複写レセ)
// of a claim whose public expense is claimed separately ("…_R02_福岡_複レ.zxt"): the
// header, patient, insurance, dates, notes and totals, the visit-day calendar and the
// service lines.

#include "modules/nursing/claims/ZLRyoyohiMeisaiRep.h"

#include <memory>

class TZLHomonDateMView;
class TZXText;

class TZLRyoyohiMeisaiExcelRep_R02 : public TZLRyoyohiMeisaiRep {
public:
    TZLRyoyohiMeisaiExcelRep_R02();
    ~TZLRyoyohiMeisaiExcelRep_R02() override;

    // Fills the claim (a TZLRyoyohiSeikyuKanri) into the active sheet; called by
    // TemplateOpen.
    void WriteData(TObject* AData) override;

    // The visit-day calendar (rows 28 to 58, mark columns AY to BD); both print kinds.
    void WriteHomonCalendar(const TZLRyoyohiSeikyuKanri& AClaim);
    // The service lines of blocks A and B and the combined row 98; the statement only.
    void WriteMeisaiLines(const TZLRyoyohiSeikyuKanri& AClaim);

    // "1" the statement, "2" the copy receipt; set before TemplateOpen.
    const std::unique_ptr<TZXText> PrintKbn;

private:
    bool IsCopy() const;
    void WriteHeader(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteClinical(const TZLRyoyohiSeikyuKanri& AClaim);
    void WriteEndAndDeath(const TZLRyoyohiSeikyuKanri& AClaim);
    void WriteNotes(const TZLRyoyohiSeikyuKanri& AClaim);
    void WriteTotals(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteKouhiNumbers(TZLRyoyohiSeikyuKanri& AClaim);
    void WriteCombinedRow(const TZLRyoyohiSeikyuKanri& AClaim, bool ASeparately);
    // The hour ring (P for 12 or more, N otherwise) and the "hh  時  mm  分" text.
    void PutClock(const TZXTime& ATime, int ARow, const QString& ATextCell);
    // A named shape made visible, with its text when AText is set.
    void ShowShape(const QString& AName, const QString* AText);
    // Zero is written only for a payer the master does not know or whose burden rate
    // is not 0.
    bool ZeroFutanShown(const QString& AKouhiFutanCD) const;

    std::unique_ptr<TZLHomonDateMView> FHomonDateMView;
};

// Small common routines of the medical-insurance claims.
class TZLIryoCommonRoutine {
public:
    // "1" 社保, "2" 国保, "3" 公費単独, "4" 後期, "5" 退職者; empty for any other code.
    static void GetHokenSyuruiName(const QString& ACode, QString& AName);
};
