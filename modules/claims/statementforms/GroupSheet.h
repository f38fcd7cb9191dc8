#pragma once

// The sheet of the long-term group-living statement (様式第六) and what the forms drawn on it
// differ in: the specified-facility statements (様式第六（三）, （四）) print on the same sheet
// with care levels, a claim summary and parts of their own.

#include "modules/claims/statementforms/FormDefinition.h"

namespace statementforms {

struct GroupSheet {
    QString unit;
    int yosikiCD = 5;
    QString reportTitle;   // the title as the preview names it
    QString title;         // the printed title (blanks in front where the form has them)
    QString subtitle;
    QString formNumber;    // "六（三）"
    QString recordId;      // "7173"
    QString certificateTitle = QStringLiteral("サービス提供証明書");
    enum class CareLevels {
        GroupLiving,            // 要介護１・２・３・４・５ (form 6) or 要支援２ (form 6-2)
        WithTransitional,       // 経過的要介護 and the levels, 要支援 framed (form 6-3)
        SupportLevels           // 要支援１・要支援２, 要介護 framed (form 6-4)
    };
    CareLevels careLevels = CareLevels::GroupLiving;
    bool preAdmission = false;  // 入居前の状況, choices 1 to 8
    int ninthChoicesFrom = 0;   // yyyymm from which the 介護医療院 choices print; 0: the form has none
    int eraChoicesFrom = 0;     // yyyymm from which the eras of certification start and admission are circled
    enum class Summary {
        Facility,      // ① 単位数合計 to ⑤ 利用者負担額
        ExternalUse2,  // the two externally-used rows first (① to ⑦)
        ExternalUse3   // the three externally-used rows first (① to ⑧)
    };
    Summary summary = Summary::Facility;
    // The totals row sums the group's lines (values no number count 0) in place of the
    // stored totals.
    bool totalsFromLines = false;
};

FormDefinition makeGroupSheet(const GroupSheet& sheet);

} // namespace statementforms
