#pragma once

// Allocation of a month's home services within the benefit limit: which agency's lines
// carry the units over the per-type limits and over the benefit limit (the allocation
// priorities), the split of every summary line into units within and over the limits, and
// each line's yen amounts.

#include "framework/business/CalcRecords.h"
#include "framework/business/SummaryRecords.h"

#include <QString>

class TMasterInfo;

// A rate-type service: its care service of the master's month has ５１予備 "2", or has
// 特別地域加算 "2" with 単位数識別 "03". Such lines carry amounts of their own and take
// no part in the unit allocation.
bool fIsRituService(const TMasterInfo& master, int sigenCD, const QString& serviceCD);

// Home-service priorities from the summary lines: the lines are ordered by agency in place
// and each agency's first line (rate-type lines aside) appends a priority; the master's
// ChokaYusen then orders them (2 by unit price, 3 by own-or-other office, else as found).
// Returns 1.
int fYusenJuniMake(const TMasterInfo& master, TOwnedList<THSyukeiMeisai>& syukeiList,
                   TOwnedList<TYusen>& yusenList);

// Short-stay priorities: the details ordered by days within the allowance, most first, one
// priority per change of office. Returns 1.
int fTYusenJuniMake(const TMasterInfo& master, TOwnedList<TTSyukeiMeisai>& meisaiList,
                    TOwnedList<TYusen>& yusenList);

// Appends a priority, after the existing ones, for every agency of the summary lines that
// has none. An empty list stays empty (nothing to complete).
void fYusenHokan(const TMasterInfo& master, TOwnedList<TYusen>& yusenList,
                 const TOwnedList<THSyukeiMeisai>& syukeiList);

// The within-limit units of an office number and resource: the recipient's planned units
// when the master takes them from the plan, else the lines' within-limit units; with
// exclude, less the units of the four named rate services.
int fGetJigyosyoGendoNaiTanisu(const QString& jigyosyoNo, int sigenCD,
                               const TMasterInfo& master, bool exclude,
                               const TSyukeiInfo& summary, const TRiyosyaInfo& recipient);

// Cuts the units over the per-type limits and then over the benefit limit from the summary
// lines, agency by agency in priority order. True.
bool fHoumonWarifuri(THSyukei& houmon, const TOwnedList<TSyuruiSyukei>& syuruiList,
                     const TOwnedList<TYusen>& yusenList,
                     TOwnedList<THSyukeiMeisai>& syukeiList, const TMasterInfo& master,
                     rtl::TDateTime month);

// The limit split and the yen amounts of every home-service summary line at the co-payment
// rate (percent). Without reset the lines first take their share of the per-type and
// benefit-limit excess; with exemptExcess a line outside the limit whose office has no
// within-limit units is charged in full. True.
bool fHoumonSyukei(TSyukeiInfo& summary, TOwnedList<THSyukeiMeisai>& syukeiList,
                   TOwnedList<TTimeData>& timeList, const TRiyosyaInfo& recipient,
                   int syuruiChoka, int coPayRate, bool reset, bool exemptExcess,
                   const TMasterInfo& master);
