#pragma once

// The usage results list of one office, programme and quarter: every recipient of the
// record set with his registration data, a row of day marks per month ("○" a stay at the
// basic rate, "◎" at the welfare rate, "送" below a stay with transport), the month's
// counts and the amount the municipality owes, and the totals at the end.

#include "modules/shortstay/common/ZOJissekiHoukokuWordRep.h"

#include "framework/forms/reports/ZXExcelRep.h"

#include "platform/rtl/DateTime.h"

#include <QString>

class TZBJigyosyoListView;
class TZOJissekiKakuninhyo;
class TZORiyoJisseki;

namespace office {
class TemplateSheet;
}

// The template of the list in the module's folder.
QString RiyoJissekiItiranTemplateName();

// The premium stage's printed text: "1" "生", "2" to "10" the full-width digits 1 to 9;
// any other code gives an empty text.
QString HokenryoStageText(const QString& AHokenryo);

class TZORiyoJissekiExcelRep : public TExcelRep {
public:
    // AOffices is the module's office list; it must outlive the report.
    explicit TZORiyoJissekiExcelRep(const TZBJigyosyoListView& AOffices);

    // ATarget is the record set (TZOJissekiKakuninhyo); each of its records is loaded
    // again (days and registration) as it is written.
    void WriteData(TObject* ATarget) override;

    // The frames of a recipient's six rows and of the two rows of the totals.
    void FormatRiyosyaBlock(int AFirstRow);
    void FormatTotalRow(int AFirstRow);

private:
    struct Totals {
        qint64 basic = 0;
        qint64 welfare = 0;
        qint64 sougei = 0;
        qint64 amount = 0;
    };

    void WriteHeader(const TZOJissekiKakuninhyo& ASet, rtl::TDateTime AFirstMonth);
    void WriteRecipient(const TZOJissekiKakuninhyo& ASet, TZORiyoJisseki& ARecord, int AIndex, int ARow,
                        rtl::TDateTime AFirstMonth, Totals& ATotals);
    void WriteTotals(const TZOJissekiKakuninhyo& ASet, int ARow, const Totals& ATotals);

    const TZBJigyosyoListView& FOffices;
    office::TemplateSheet* FSheet = nullptr;
    // The amounts of the set's office and quarter.
    JissekiHoukokuTanka FTanka;
};
