/*
 * Answers whether a year-month has reached a fee revision by comparing it with a fixed threshold.
 * The public tests all go through atOrAfter and keep no state, so they can be called in any order.
 */
#include "calc/FeeRevisionDates.h"

namespace {

// The threshold month itself counts as reached: against 201804, 201803 gives false and 201804
// gives true. Plain integer order matches calendar order because the year fills the higher digits.
constexpr bool atOrAfter(int yyyymm, int threshold)
{
    return yyyymm >= threshold;
}

} // namespace

bool fChkSinTeikyo(int yyyymm) { return atOrAfter(yyyymm, 200201); }
bool fChkSinSeikyu(int yyyymm) { return atOrAfter(yyyymm, 200202); }
bool fChkSinTeikyo2003(int yyyymm) { return atOrAfter(yyyymm, 200304); }
bool fChkSinSeikyu2003(int yyyymm) { return atOrAfter(yyyymm, 200305); }
bool fChkSinTeikyo200510(int yyyymm) { return atOrAfter(yyyymm, 200510); }
bool fChkSinSeikyu200510(int yyyymm) { return atOrAfter(yyyymm, 200511); }
bool fChkSinTeikyo200604(int yyyymm) { return atOrAfter(yyyymm, 200604); }
bool fChkSinSeikyu200604(int yyyymm) { return atOrAfter(yyyymm, 200605); }
bool fChkSinTeikyo200804(int yyyymm) { return atOrAfter(yyyymm, 200804); }
bool fChkSinSeikyu200804(int yyyymm) { return atOrAfter(yyyymm, 200805); }
// Same threshold as fChkSinSeikyu200804, but that one is asked with the claim month and this one
// with the service month, so they are not interchangeable.
bool fChkSinTeikyo200805(int yyyymm) { return atOrAfter(yyyymm, 200805); }
bool fChkSinSeikyu200805(int yyyymm) { return atOrAfter(yyyymm, 200806); }
bool fChkSinTeikyo200904(int yyyymm) { return atOrAfter(yyyymm, 200904); }
bool fChkSinSeikyu200904(int yyyymm) { return atOrAfter(yyyymm, 200905); }
bool fChkSinTeikyo201204(int yyyymm) { return atOrAfter(yyyymm, 201204); }
bool fChkSinSeikyu201204(int yyyymm) { return atOrAfter(yyyymm, 201205); }
bool fChkSinTeikyo201404(int yyyymm) { return atOrAfter(yyyymm, 201404); }
bool fChkSinSeikyu201404(int yyyymm) { return atOrAfter(yyyymm, 201405); }
bool fChkSinTeikyo201501(int yyyymm) { return atOrAfter(yyyymm, 201501); }
bool fChkSinSeikyu201501(int yyyymm) { return atOrAfter(yyyymm, 201502); }
bool fChkSinTeikyo201504(int yyyymm) { return atOrAfter(yyyymm, 201504); }
bool fChkSinSeikyu201504(int yyyymm) { return atOrAfter(yyyymm, 201505); }
bool fChkSinTeikyo201804(int yyyymm) { return atOrAfter(yyyymm, 201804); }
bool fChkSinSeikyu201804(int yyyymm) { return atOrAfter(yyyymm, 201805); }
bool fChkSinTeikyo201905(int yyyymm) { return atOrAfter(yyyymm, 201905); }
// Do not derive the claim threshold from the service one: for 201904 this gives true while
// fChkSinTeikyo201905 gives false.
bool fChkSinSeikyu201905(int yyyymm) { return atOrAfter(yyyymm, 201904); }
bool fChkSinTeikyo201910(int yyyymm) { return atOrAfter(yyyymm, 201910); }
bool fChkSinSeikyu201910(int yyyymm) { return atOrAfter(yyyymm, 201909); }
bool fChkSinTeikyo202004(int yyyymm) { return atOrAfter(yyyymm, 202004); }
bool fChkSinSeikyu202004(int yyyymm) { return atOrAfter(yyyymm, 202004); }
