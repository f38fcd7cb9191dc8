#pragma once

// The statement forms of the earlier fee revisions, one definition per report unit.

#include "modules/claims/statementforms/FormDefinition.h"

#include <QString>

namespace statementforms {

// 様式第二, home services: before October 2005 (RKR00310) and to March 2006 (RKR00410).
const FormDefinition& formRKR00310();
const FormDefinition& formRKR00410();
// 様式第七, care-plan support, before April 2006.
const FormDefinition& formRKR00340();
// 様式第六, group living and specified facility, before April 2006.
const FormDefinition& formRKR00320();
// 様式第三, short-stay daily-life care: to January 2002, to March 2003, to September 2005.
const FormDefinition& formRKR00311();
const FormDefinition& formRKR00411();
const FormDefinition& formRKR00511();
// 様式第三 from October 2005 (RKR00611): the definition of a statement of the form code (2
// care, 32 preventive care) and service month; without them, the care statement of October
// 2005, which prints every statement with the definition of its own code and month.
const FormDefinition& formRKR00611(int yosikiCD, int serviceYM);
const FormDefinition& formRKR00611();

// 様式第八, welfare facility: to March 2003, to September 2005, to March 2006.
const FormDefinition& formRKR00330();
const FormDefinition& formRKR00430();
const FormDefinition& formRKR00530();

// 様式第四, short stay in a health facility: to January 2002, to March 2003, to September 2005.
const FormDefinition& formRKR00312();
const FormDefinition& formRKR00412();
const FormDefinition& formRKR00512();
// 様式第四 from October 2005 to April 2008 (RKR00612): the statement of the form code (3 care,
// 42 preventive care, from April 2006) and service month; without them the care statement of
// October 2005, which prints every statement with the definition of its own code and month.
const FormDefinition& formRKR00612(int yosikiCD, int serviceYM);
const FormDefinition& formRKR00612();

// 様式第五, short stay in a hospital or clinic: to January 2002, to March 2003, to September 2005.
const FormDefinition& formRKR00313();
const FormDefinition& formRKR00413();
const FormDefinition& formRKR00513();
// 様式第五 from October 2005 (RKR00613): as form 4, with the form codes 4 (care) and 52
// (preventive care).
const FormDefinition& formRKR00613(int yosikiCD, int serviceYM);
const FormDefinition& formRKR00613();

// 様式第九, health-care facility: before April 2003, to September 2005 and to April 2008; the
// last with the subtitle, care levels and discharge states of April 2006 from then (the
// definition of a service month; without it October 2005's, which prints every statement
// with the definition of its month).
const FormDefinition& formRKR00331();
const FormDefinition& formRKR00431();
const FormDefinition& formRKR00531(int serviceYM);
const FormDefinition& formRKR00531();
// 様式第十, medical long-term-care facility: before April 2003, to September 2005 and to March
// 2009, the last switching in April 2006 as form 9.
const FormDefinition& formRKR00332();
const FormDefinition& formRKR00432();
const FormDefinition& formRKR00532(int serviceYM);
const FormDefinition& formRKR00532();

// The definition of a report unit; nullptr for a unit this library does not print.
const FormDefinition* formOfUnit(const QString& unit);

} // namespace statementforms
