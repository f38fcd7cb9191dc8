// 様式第六（三） and 様式第六（四）, daily-life care in a specified facility, on the group-living
// sheet: April 2006 (RKR00363), April 2009 (RKR00463, with the pre-admission status and
// without the transitional care level) and April 2012 (RKR00563, with the third row of the
// externally-used type, the care medical institute from April 2018 and the era choices from
// May 2019).

#include "modules/claims/statementforms/GroupSheet.h"
#include "modules/claims/statementforms/LaterForms.h"

namespace statementforms {

namespace {

// Describes the specified-facility statements as settings of the shared group sheet and leaves the
// drawing to makeGroupSheet. A revision and a form code go in, a filled GroupSheet comes out, and
// each public function keeps the care and the preventive definition it built on its first call.
// The order of the enumerators counts: their values index the table of unit names.
enum class SpecifiedRevision { From2006, From2009, From2012 };

// The form code decides titles, numbers and care levels; the revision decides the unit, the
// optional choices and the claim summary. Any code but 64 is built as 63.
FormDefinition makeSpecifiedFacilityForm(SpecifiedRevision revision, int yosikiCD)
{
    static const char* const units[] = {"RKR00363", "RKR00463", "RKR00563"};
    const bool preventive = yosikiCD == 64;
    const bool from2012 = revision == SpecifiedRevision::From2012;
    GroupSheet sheet;
    // From2012 has the value 2 and so gives RKR00563; a new revision needs its unit at the same
    // position.
    sheet.unit = QString::fromLatin1(units[static_cast<int>(revision)]);
    sheet.yosikiCD = preventive ? 64 : 63;
    sheet.reportTitle = preventive ? QStringLiteral("介護予防サービス介護給付費明細書")
                                   : QStringLiteral("居宅サービス・地域密着型サービス介護給付費明細書");
    sheet.title = preventive ? QStringLiteral("　　　　　　") + sheet.reportTitle : sheet.reportTitle;
    // The preventive test comes first, so that form keeps one subtitle in all revisions, and only
    // the care form gains the 短期利用以外 wording in 2012.
    sheet.subtitle = preventive ? QStringLiteral("　　　　（介護予防特定施設入所者生活介護）")
                     : from2012 ? QStringLiteral("（特定施設入居者生活介護（短期利用以外）・地域密着型特定施設入居者生活介護（短期利用以外））")
                                : QStringLiteral("（特定施設入居者生活介護・地域密着型特定施設入居者生活介護）");
    sheet.formNumber = preventive ? QStringLiteral("六（四）") : QStringLiteral("六（三）");
    sheet.recordId = preventive ? QStringLiteral("7174") : QStringLiteral("7173");
    sheet.certificateTitle = QStringLiteral("　　　 サービス提供証明書");
    sheet.careLevels = preventive ? GroupSheet::CareLevels::SupportLevels : GroupSheet::CareLevels::WithTransitional;
    sheet.preAdmission = revision != SpecifiedRevision::From2006;
    // Months as yyyymm; 0 turns the choices off for the two older revisions.
    sheet.ninthChoicesFrom = from2012 ? 201804 : 0;
    sheet.eraChoicesFrom = from2012 ? 201905 : 0;
    // ExternalUse3 adds one row, so the summary runs to ⑧ instead of ⑦.
    sheet.summary = from2012 ? GroupSheet::Summary::ExternalUse3 : GroupSheet::Summary::ExternalUse2;
    // Set for both form codes in each revision, against the sheet's default of stored totals.
    sheet.totalsFromLines = true;
    return makeGroupSheet(sheet);
}

} // namespace

const FormDefinition& formRKR00363(int yosikiCD)
{
    // Care and preventive sheets are both built on the first call, and later calls only choose
    // between them.
    static const FormDefinition care =
        withFormCodeVariants(makeSpecifiedFacilityForm(SpecifiedRevision::From2006, 63), formRKR00363);
    static const FormDefinition prevention =
        withFormCodeVariants(makeSpecifiedFacilityForm(SpecifiedRevision::From2006, 64), formRKR00363);
    return yosikiCD == 64 ? prevention : care;
}

const FormDefinition& formRKR00463(int yosikiCD)
{
    static const FormDefinition care =
        withFormCodeVariants(makeSpecifiedFacilityForm(SpecifiedRevision::From2009, 63), formRKR00463);
    static const FormDefinition prevention =
        withFormCodeVariants(makeSpecifiedFacilityForm(SpecifiedRevision::From2009, 64), formRKR00463);
    return yosikiCD == 64 ? prevention : care;
}

const FormDefinition& formRKR00563(int yosikiCD)
{
    static const FormDefinition care =
        withFormCodeVariants(makeSpecifiedFacilityForm(SpecifiedRevision::From2012, 63), formRKR00563);
    static const FormDefinition prevention =
        withFormCodeVariants(makeSpecifiedFacilityForm(SpecifiedRevision::From2012, 64), formRKR00563);
    return yosikiCD == 64 ? prevention : care;
}

} // namespace statementforms
