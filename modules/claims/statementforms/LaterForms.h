#pragma once

// The statement forms and benefit-management slips of the fee revisions from April 2006, one
// definition per report unit (and per form code where a unit prints two forms).

#include "modules/claims/statementforms/FormDefinition.h"

#include <QStringList>

namespace statementforms {

// 様式第二, home and community services: April 2006 to March 2012 (RKR00510), to March 2015
// (RKR00610), and from April 2015 (RKR00910), which also prints 様式第二（二）, preventive
// services, for form code 22.
const FormDefinition& formRKR00510();
const FormDefinition& formRKR00610();
// Form code 1 or 22; any other code gets the form of code 1.
const FormDefinition& formRKR00910(int yosikiCD);
// 様式第二（二）, preventive services, April 2006 to March 2015.
const FormDefinition& formRKR00322();
// 様式第二（三）, the comprehensive programme: April 2015 to March 2018 (RKR00920, without the
// reduction) and from April 2018 (RKR00921).
const FormDefinition& formRKR00920();
const FormDefinition& formRKR00921();

// 様式第七 (form code 6) and 様式第七(二) (any other code), care-plan support: April 2006 to
// March 2009 (RKR00440) and from April 2009 (RKR00540).
const FormDefinition& formRKR00440(int yosikiCD);
const FormDefinition& formRKR00540(int yosikiCD);

// 様式第七（三）, preventive care management of the comprehensive programme, from April 2015:
// one statement per recipient.
const FormDefinition& formRKR00640();

// 様式第六 (form code 5) and 様式第六（二） (62), communal living care for persons with
// dementia: April 2006 to March 2009 (RKR00420) and from April 2009 (RKR00520).
const FormDefinition& formRKR00420(int yosikiCD);
const FormDefinition& formRKR00520(int yosikiCD);
// 様式第六（五）, （六） and （七） (form codes 65, 66 and 67), the short-term use of group
// living and of a specified facility, from April 2006 (RKR00366).
const FormDefinition& formRKR00366(int yosikiCD);

// 様式第十一, the benefit-management slip: April 2006 to March 2015 (RKR00452) and from April
// 2015 (RKR00552).
const FormDefinition& formRKR00452();
const FormDefinition& formRKR00552();

// The lines of a text for a box `width` bytes wide: each as many characters as fit, a
// double-byte character never cut; a line break of the text starts a new line.
QStringList splitIntoByteLines(const QString& text, int width);

// The facility statements of the later revisions.

// 様式第六（三） (form code 63) and 様式第六（四） (64), daily-life care in a specified facility:
// April 2006 to March 2009 (RKR00363), to March 2012 (RKR00463) and from April 2012 (RKR00563);
// any other code gets the form of code 63.
const FormDefinition& formRKR00363(int yosikiCD);
const FormDefinition& formRKR00463(int yosikiCD);
const FormDefinition& formRKR00563(int yosikiCD);

// 様式第八, the welfare facility and its community-based kind: April 2006 to March 2009
// (RKR00630, eleven lines a page) and from April 2009 (RKR00730, ten).
const FormDefinition& formRKR00630();
const FormDefinition& formRKR00730();

// 様式第九, the health facility: May 2008 to March 2009 (RKR00631), to March 2012 (RKR00731,
// with the pre-admission status), to March 2018 (RKR00831, four lines a page and the
// designated-disease care) and from April 2018 (RKR00931).
const FormDefinition& formRKR00631();
const FormDefinition& formRKR00731();
const FormDefinition& formRKR00831();
const FormDefinition& formRKR00931();

// 様式第十, the medical long-term-care facility: April 2009 to March 2018 (RKR00632) and from
// April 2018 (RKR00732, the special medical items grouped by disease).
const FormDefinition& formRKR00632();
const FormDefinition& formRKR00732();

// ---- Benefit-management slips by service type, and the one slip before April 2006 ----
// 訪問通所サービス給付管理票 (RKR00350, form code 10) and 短期入所サービス給付管理票 (RKR00351,
// form code 11), any service month; 給付管理票 (RKR00352, form code 12) before April 2006.
const FormDefinition& formRKR00350();
const FormDefinition& formRKR00351();
const FormDefinition& formRKR00352();

// 様式第四 (form code 3) and 様式第四（二） (42), short-stay medical care in a health facility, and
// 様式第四（三） (43) and 様式第四（四） (44), in a care medical institute, from May 2008 (RKR00712,
// RKR00722): any code but the care sheet's gets the preventive sheet; the sheets of service
// months before April 2009 show the transitional care level.
const FormDefinition& formRKR00712(int yosikiCD, int serviceYM);
const FormDefinition& formRKR00722(int yosikiCD, int serviceYM);
// 様式第九（二）, the care medical institute (RKR00741, form code 92), any service month.
const FormDefinition& formRKR00741();

} // namespace statementforms
