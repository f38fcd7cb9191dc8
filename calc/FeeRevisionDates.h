#pragma once

// Fee-revision date tests. The care-fee rules change at each national fee
// revision; code that must choose between the rules before and after one asks
// these predicates. Each takes a year-month written yyyymm (201804 for April
// 2018) and is true when the value is at or above the revision's threshold.
// fChkSinTeikyo... are asked with the service month (the month the care was
// given), fChkSinSeikyu... with the claim month.
//
// The value is compared as a plain integer: it is not checked to be a month
// (a month number of 13 compares like any other value), and 0 or a negative
// value is below every threshold.

bool fChkSinTeikyo(int yyyymm);        // January 2002: 200201
bool fChkSinSeikyu(int yyyymm);        //               200202
bool fChkSinTeikyo2003(int yyyymm);    // April 2003: 200304
bool fChkSinSeikyu2003(int yyyymm);    //             200305
bool fChkSinTeikyo200510(int yyyymm);  // October 2005: 200510
bool fChkSinSeikyu200510(int yyyymm);  //               200511
bool fChkSinTeikyo200604(int yyyymm);  // April 2006: 200604
bool fChkSinSeikyu200604(int yyyymm);  //             200605
bool fChkSinTeikyo200804(int yyyymm);  // April 2008: 200804
bool fChkSinSeikyu200804(int yyyymm);  //             200805
bool fChkSinTeikyo200805(int yyyymm);  // May 2008: 200805
bool fChkSinSeikyu200805(int yyyymm);  //           200806
bool fChkSinTeikyo200904(int yyyymm);  // April 2009: 200904
bool fChkSinSeikyu200904(int yyyymm);  //             200905
bool fChkSinTeikyo201204(int yyyymm);  // April 2012: 201204
bool fChkSinSeikyu201204(int yyyymm);  //             201205
bool fChkSinTeikyo201404(int yyyymm);  // April 2014: 201404
bool fChkSinSeikyu201404(int yyyymm);  //             201405
bool fChkSinTeikyo201501(int yyyymm);  // January 2015: 201501
bool fChkSinSeikyu201501(int yyyymm);  //               201502
bool fChkSinTeikyo201504(int yyyymm);  // April 2015: 201504
bool fChkSinSeikyu201504(int yyyymm);  //             201505
bool fChkSinTeikyo201804(int yyyymm);  // April 2018: 201804
bool fChkSinSeikyu201804(int yyyymm);  //             201805
// The last three revisions are claimed from the thresholds below, not from the
// month after the service month.
bool fChkSinTeikyo201905(int yyyymm);  // May 2019: 201905
bool fChkSinSeikyu201905(int yyyymm);  //           201904
bool fChkSinTeikyo201910(int yyyymm);  // October 2019: 201910
bool fChkSinSeikyu201910(int yyyymm);  //               201909
bool fChkSinTeikyo202004(int yyyymm);  // April 2020: 202004
bool fChkSinSeikyu202004(int yyyymm);  //             202004
