#pragma once

// carecalc: the care-fee calculation library, as the modules see it. Including this header
// reaches every function the library offers the modules; each is declared once, in the
// header of the unit that implements it, and that header says what the function does.
//
// How every function works:
// - It runs on the caller's objects: records, lists, the master object and query objects
//   the caller created and still owns. Whoever creates an object frees it; the library frees
//   only its own temporary objects and the entries of a list a function is documented to
//   empty or replace. Nothing is kept after the call returns.
// - Statements run on the caller's queries, already bound to the caller's open database,
//   inside the caller's transaction: the library neither connects, starts, commits nor
//   rolls back.
// - A database engine error (db::EngineError) is caught, shown through the message service as
//   the step's message code ("M3006" masters and lookups, "M3025" loads, "M3019" saves) with
//   the caption "介護給付費点数計算" (none for the recipient loader), "ORA-" followed by the
//   five-digit native code of the error's last entry, and the table or master concerned
//   (ShowCalcDatabaseError, framework/business/MasterLookups.h); the function then gives its
//   failure value. Rows already added to the caller's lists stay there. Any other exception
//   is not caught and reaches the caller.
// - Object arguments are not checked for being live: callers pass live objects.
// - Nothing here is thread-safe: call the library from one thread; at most one weekly
//   expansion runs at a time.
//
// Year-months are yyyymm integers (201804); dates are rtl::TDateTime (whole days).

// ---- Fee-revision date tests ----------------------------------------------------------------
#include "calc/FeeRevisionDates.h"

// ---- Master cache and master loaders ---------------------------------------------------------
// fGetMasterInfo, fReloadMasterInfo
#include "calc/MasterCache.h"
// fGetSigenTukiSanteiList, fGetKazokuList, fGetHokensyaKServiceList
#include "calc/MasterLoaders.h"

// ---- Recipient and care manager --------------------------------------------------------------
// fGetRiyosyaInfo
#include "calc/RecipientLoader.h"
// fGetSienInfo, fGetSienInfo2, fGetSienInfo3, fGetSienInfo4, fGetSienInfoNEW_ForService
#include "calc/CareManager.h"

// ---- Service lookup and unit calculation -----------------------------------------------------
// fGetKaigoService (kept with the master object, whose lookups use it)
#include "framework/business/MasterInfo.h"
// fCalcTensu, fCalcTensu2
#include "calc/ServiceUnits.h"

// ---- Monthly calculation and summary ---------------------------------------------------------
// fCalcSantei, fCalcSantei_NoClearTime
#include "calc/MonthlyCalculation.h"
// fGetSyukeiInfo, AddHSyukeiMeisai, AddTSyukeiMeisai, AddTPSyukeiMeisai
#include "calc/MonthlySummary.h"
// fYusenJuniMake, fTYusenJuniMake, fHoumonWarifuri, fHoumonSyukei
#include "calc/VisitAllocation.h"
// fTankiGendoGaiGet, fTankiSyukei
#include "calc/ShortStayTotals.h"

// ---- Service-line helpers --------------------------------------------------------------------
// pCopyTimeData, pCopyAllTimeData, pCopyTimeList, pCopyAllTimeList, pRestoreAllTimeList,
// fTimeListSort, fSearchYokaigoInfo, pFurikaeKeisan
#include "calc/TimeDataHelpers.h"

// ==== Schedules, priority lists, checks, usage slips and attachments =========================
// fLoadTimeList, fSaveTimeList
#include "calc/ScheduleStore.h"
// fLoadYusenList, fSaveYusenList, fLoadYusenListJ, pCopyYusenList
#include "calc/PriorityLists.h"
// fMonthTimeChk, fCheckGekkanTime, fCheckTimeDup, fGetTimePos, fCheckTimeSet
#include "calc/ScheduleChecks.h"
// pOpenSyukanToGekkan, fCreateGekkanProcess, fGetRangeSyukei
#include "calc/WeeklyExpansion.h"
// fAddServiceList2, fRiyoHyoSort, pNewRiyoHyoSort
#include "calc/UsageSlipRows.h"
// fCalcRuikeiHi, fGetPrintFukushiYogu, fGetPrintFukushiYogu1
#include "calc/ShortStayDays.h"
// fMakeBetuKeikaku, fMakeBetuJisseki
#include "calc/PlanAttachments.h"
// fMakeBetuPrint, fGetPrintPlanBetu2
#include "calc/UsageSlipAttachment.h"
// ==== end of the schedule and usage-slip units ================================================
