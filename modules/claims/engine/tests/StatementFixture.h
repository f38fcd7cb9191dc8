#pragma once

// A small care master held in memory and builders of statement trees, shared by the claim
// engine's tests and benchmark. Every amount the tests expect is worked out by hand from the
// figures given here.

#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/ReportRecords.h"

#include <QString>
#include <QStringList>

namespace claimtest {

// Care services of the master (all valid from April 2000, open-ended):
//   resource 110 (type 11, visit care, unit price 1090):
//     111111 body care, content class "1" (counts for the deduction)
//     112222 household help, content class "2" (does not count)
//     118000 special-area addition, 15 %
//   resource 130 (type 13, visit nursing): 131111
//   resource 320 (type 21, short stay, unit price 1072):
//     211111 short stay; 216100 service-system addition (outside the limit);
//     219000 combined-type reduction, -8 % (visit care: 119000, -10 %);
//     216200 treatment-improvement addition, 13.70 %; 216300 a 0.01 % addition
//   resource 510 (type 51, welfare facility): 511111
//   resource 520 (type 52, health facility): 521111; 526000 "緊急時治療管理"; 526200 a 10 %
//     addition; 501111 meals
// Ordinary services carry a limit class ("1"); additions outside the limit carry none.
class TestMaster {
public:
    explicit TestMaster(int serviceYM = 202404);
    TMasterInfo master;
    void setJitaiKanri(const QString& syurui, const QString& kbn);
};

// Builders: each returns the record it appended.
THknRepKohiBetu& addPayer(THknRepKyotaku& statement, int order, const QString& hokenRitu,
                          const QString& kohiRitu = {}, const QString& futansyaNo = {},
                          const QString& kohiName = {});
THknRepKohiBetuMeisai& addLine(THknRepKohiBetu& payer, int sigenCD, const QString& code,
                               const QString& tensu, const QString& nissu, int gendoFlag = 0,
                               const QString& kohiServiceTensu = {});
THknRepKohiBetuSyukei& addTypeTotals(THknRepKohiBetu& payer, const QString& syurui,
                                     const QString& tanka);

// Every value of a statement's records, one "field=value" a line, for comparing two trees.
QStringList dump(const THknRepKyotaku& statement);

} // namespace claimtest
