#pragma once

// The usage confirmation table of one recipient's quarter, handed to the municipality:
// the header, the insured number and registration, the care level and its monthly limit,
// the three month calendars with the days of stay circled, the day counts, the
// care-insurance units per month and the transport dates (twelve a sheet; the thirteenth
// starts a copy of the sheet).

#include "framework/forms/reports/ZXExcelRep.h"

#include "platform/rtl/DateTime.h"

#include <QString>

class TZBJigyosyoListView;
class TZOJissekiKakuninhyo;
class TZORiyoJisseki;

namespace office {
class TemplateSheet;
}

// The layouts: A programme "1" from fiscal year 2014, B programme "2" from 2015, C the
// older layouts of both.
enum class JissekiKakuninLayout { A, B, C };
JissekiKakuninLayout JissekiKakuninLayoutOf(const QString& AJigyoKbn, int ANendo);
// The template's file name in the module's folder; empty for another programme.
QString JissekiKakuninTemplateName(const QString& AJigyoKbn, int ANendo);
// The new limits apply from quarter 3 of fiscal year 2019.
bool JissekiKakuninNewLimits(int ANendo, const QString& ASihankiKbn);
// The circled digit of a level's row in the limit table, by its old limit amount or by
// its care-level code (8, 9, then 3 to 7); empty for any other value.
QString LimitCircleText(int AOldLimit);
QString LevelCircleText(int ALevelCode);

class TZOJissekiKakuninExcelPrint : public TExcelRep {
public:
    // AOffices is the module's office list and ASet the record set whose office,
    // programme, fiscal year and quarter the table shows; both must outlive the report.
    // AMarks: the table with the circles of the days; AMode 1 a preview, 0 printing.
    TZOJissekiKakuninExcelPrint(const TZBJigyosyoListView& AOffices, const TZOJissekiKakuninhyo& ASet, bool AMarks,
                                int AMode);

    // ATarget is one recipient's record (TZORiyoJisseki) with its days and registration.
    void WriteData(TObject* ATarget) override;

    // Shows the limit shape of the level whose old limit amount it is.
    void MarkShapeByLimit(int AOldLimit);

    bool Marks() const { return FMarks; }
    int Mode() const { return FMode; }

private:
    void WriteHeader(const TZORiyoJisseki& ARecord);
    void WriteLevels(const TZORiyoJisseki& ARecord, bool ANewLimits, QString (&ACircles)[3]);
    void WriteLimitAmounts();
    void WriteInsuredNumber(const TZORiyoJisseki& ARecord);
    void WriteRegistration(const TZORiyoJisseki& ARecord);
    void WriteMonths(const TZORiyoJisseki& ARecord, const QString (&ACircles)[3]);
    void WriteTransports(const TZORiyoJisseki& ARecord);
    void StartNextSheet();
    void WriteMark(int ARow, int AColumn);

    const TZBJigyosyoListView& FOffices;
    const TZOJissekiKakuninhyo& FSet;
    const bool FMarks;
    const int FMode;
    JissekiKakuninLayout FLayout = JissekiKakuninLayout::A;
    rtl::TDateTime FFirstMonth = 0;
    office::TemplateSheet* FSheet = nullptr;
};
