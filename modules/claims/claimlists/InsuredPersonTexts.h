#pragma once

// The coded cells of the insured-person lists, as the lists print them: the state after
// discharge, the situation before admission, the stop reason of a home service, and the
// service type a short-stay form stands for. The wording of the discharge and stop codes
// changed with the claims of May 2006; the situation before admission is printed from the
// service month April 2009.

#include <QString>

#include <optional>

namespace claimlists {

struct SizedText {
    QString text;
    int points = 8;
    bool operator==(const SizedText&) const = default;
};

// Which list prints the state after discharge: the group homes' list takes one point more.
enum class DischargeLayout { Facility, GroupHome };

// The state after discharge (退所後状態コード) of the claim month; blank for a code outside
// the month's table or none.
SizedText dischargeStateText(std::optional<int> code, int claimYM, DischargeLayout layout);

// The situation before admission (中止理由コード of a stay), one blank outside the table.
SizedText beforeAdmissionText(std::optional<int> code);

// The stop reason of a home service (中止理由コード) of the claim month; blank outside the
// table. twoLines: the text takes both lines of its cell (the facility texts of May 2006 on).
struct StopReason {
    QString text;
    bool twoLines = false;
    bool operator==(const StopReason&) const = default;
};
StopReason stopReasonText(std::optional<int> code, int claimYM);

// The service type code of a short-stay form ("21" for form 2 ... "39" for 66); empty for
// any other form.
QString shortStayServiceType(int yosikiCD);

}  // namespace claimlists
