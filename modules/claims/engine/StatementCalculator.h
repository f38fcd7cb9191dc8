#pragma once

// The amounts of one care-benefit claim statement: unit totals per payer, the cost, the
// insurance claim, each public expense's claim and user charge, the recipient's own charge,
// meal and special-resident costs, the medical-expense deduction and the social-welfare
// reduction. The calculation works only on the statement tree and the month's master; it
// reads and writes no database. Every result is written into the statement's records.
//
// A calculator holds the run state of one calculation (cleared at the start of each form
// calculation) and is reused from statement to statement; it is not shared between threads.

#include "modules/claims/engine/ReportRecords.h"

#include <QHash>
#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <vector>

class TKaigoService;
class TMasterInfo;

namespace claims {

// Whether a public expense (law number) excludes a service code for a municipality in the
// month of the date. The statement calculation clears the public part of an excluded line.
using KohiExclusionTest = std::function<bool(const QString& hobetuNo, const QString& serviceCode,
                                             int sichosonCD, rtl::TDateTime date)>;
// Shows a warning to the user.
using WarningSink = std::function<void(const QString& message)>;

// The claim-form families of the calculation.
enum class FormFamily { None, A, B, C, D, E, F, G, H };
FormFamily formFamily(int yosikiCD);

// Whether a service code counts for the medical-expense deduction in the month (yyyymm).
bool fIsIryohiKojoTaisyo(const TMasterInfo& master, int serviceYM, const QString& serviceCode);
// ３６介護内容区分 of the care service of that type and item valid in the month; empty when none.
QString fGetKaigoNaiyoKbn(const TMasterInfo& master, int serviceYM, const QString& syurui,
                          const QString& komoku);

// The line order of the area-addition sort: service type, then ordinary lines before
// area-addition lines, then lines that are not percentage lines first, then service code.
int fCompareMeisai(const TMasterInfo& master, const THknRepKohiBetuMeisai& x,
                   const THknRepKohiBetuMeisai& y);
// The order of percentage and area-addition lines: lines that are not percentage lines
// first, then by service code.
int fCompareRitsuMeisai(const TMasterInfo& master, const THknRepKohiBetuMeisai& x,
                        const THknRepKohiBetuMeisai& y);
// The order of special-treatment items: absent items last, items without illness first,
// then by illness, then by identification number as an integer.
int fCompareTokuteiMeisai(const TTokuteiMeisai* x, const TTokuteiMeisai* y);

class TStatementCalculator {
public:
    // Without an exclusion test no line is excluded from a public expense; without a warning
    // sink the warnings go to the user through the framework's message routine.
    explicit TStatementCalculator(KohiExclusionTest exclusion = {}, WarningSink warning = {});

    // ---- The whole calculation ----------------------------------------------------------
    // The deduction pre-step, the form calculation on all lines and the deduction post-step.
    void pMeisaiKeisan(const TMasterInfo& master, int yosikiCD, THknRepKyotaku& statement,
                       int serviceYM);

    // ---- Steps the editor also calls ----------------------------------------------------
    // The first payer's share, for statements with two or more payers.
    void pRiyosyaFutanKeisan(THknRepKyotaku& statement);
    // The medical-expense deduction.
    void pIryohiKojoKeisan(int serviceYM, int yosikiCD, THknRepKyotaku& statement);
    // The social-welfare reduction rows: the missing ones added, then filled.
    void pSyafukuKeigenKeisan(THknRepKyotaku& statement, int yosikiCD, int serviceYM);
    // The public rate difference (percent) of the payer with the order beyond the payers
    // before it.
    int fKohiSaRitsu(const QString& serviceSyurui, int order, const THknRepKyotaku& statement) const;

private:
    // The current payer's unit sums.
    struct PayerSums {
        QString lastServiceCode;
        qint64 gendo = 0;
        qint64 kohi = 0;
        qint64 gendogai = 0;
        qint64 kojo = 0;
        qint64 kojoKohi = 0;
        qint64 kinkyuSyokei = 0;
        qint64 iryo = 0, kohiIryo = 0;          // the plain medical block
        qint64 kinkyuIryo = 0, kohiKinkyuIryo = 0;  // block 1 (emergency care)
        qint64 tokuteiIryo = 0, kohiTokuteiIryo = 0;  // block 2 (special treatment)
        void resetUnits();
        void resetMedical();
    };

    // One service-type slot of the visit statements' work table.
    struct WorkSlot {
        QString serviceCode;
        qint64 kohiRitu = 0;
        qint64 gendo = 0;
        qint64 kohi = 0;
        std::vector<qint64> segments, kohiSegments;
        int areaLines = 0;
        bool areaPresent = false;
        qint64 gendogai = 0;
        qint64 kojo = 0;
        qint64 kojoKohi = 0;
        std::vector<qint64> kojoSegments, kojoKohiSegments;
        int kojoAreaLines = 0;
        int areaRate = 0;
        void reset(qint64 rate);
    };

    static constexpr int TypeCount = 100;

    // The run state.
    const TMasterInfo* master_ = nullptr;
    int serviceYM_ = 0;
    rtl::TDateTime firstDay_ = 0;
    std::array<qint64, TypeCount> costByType_{};
    std::array<qint64, TypeCount> claimedByType_{};
    std::array<QString, TypeCount> kojoSyurui_{};
    std::array<qint64, TypeCount> kojoCost_{};
    std::array<qint64, TypeCount> kojoClaimed_{};
    PayerSums sums_;
    qint64 hokenRitu_ = 0;
    qint64 kohiRitu_ = 0;
    std::array<WorkSlot, TypeCount> slots_;
    int slotsUsed_ = 0;    // slots from this index on are unused and clean
    int kojoUsed_ = 0;     // deduction types from this index on are unused and clean
    qint64 kohiSyokujiNissu_ = 0;
    bool secondPass_ = false;
    bool homeVisit_ = false;
    bool rateWarned_ = false;

    // What the master says of a line's service, asked once per code in a calculation.
    struct LineClass {
        quint64 key = 0;         // the packed resource and code; 0 for a code that does not pack
        int sigenCD = 0;
        QString serviceCode;
        const TKaigoService* service = nullptr;  // valid on the service month's first day
        bool area = false;       // an area-addition line
        bool rate = false;       // a percentage line
        bool taisyo = false;     // an area-addition target
        bool outside = false;    // an addition outside the benefit limit
        bool kojo = false;       // counts for the medical-expense deduction
        int tanisu = 15;         // the service's units at the master's month
    };
    std::deque<LineClass> classes_;
    const LineClass* lastClass_ = nullptr;  // a deque: references stay valid as it grows
    const LineClass& classOf(const THknRepKohiBetuMeisai& line);
    int compareRateLines(const THknRepKohiBetuMeisai& x, const THknRepKohiBetuMeisai& y);

    KohiExclusionTest exclusion_;
    WarningSink warning_;
    QHash<QString, QString> naiyoKbnCache_;  // ３６介護内容区分 by code, for the master and month
    const TMasterInfo* cacheMaster_ = nullptr;
    int cacheYM_ = 0;

    // ---- The form calculation (StatementCalculator.cpp)
    void begin(const TMasterInfo& master, int serviceYM);
    void pKojoMaeSyori(int yosikiCD, THknRepKyotaku& statement);
    void pKojoAtoSyori(THknRepKyotaku& statement);
    void pYosikiBetuKeisan(int yosikiCD, THknRepKyotaku& statement);
    void capWelfareKohi(THknRepKyotaku& statement);
    void clearTypeArrays();
    void runFamily(FormFamily family, int yosikiCD, THknRepKyotaku& statement);
    void runPayerSteps(FormFamily family, int index, int yosikiCD, THknRepKyotaku& statement);
    void recomputeAfterAdditions(FormFamily family, int yosikiCD, THknRepKyotaku& statement);
    void sortAreaLines(FormFamily family, THknRepKyotaku& statement);
    void linePass(THknRepKyotaku& statement);
    void copyToEmergencyRow(const THknRepKohiBetuMeisai& line, THknRepKohiBetu& payer);
    void applyExclusion(THknRepKohiBetuMeisai& line, const THknRepKohiBetu& payer,
                        const THknRepKyotaku& statement);
    bool firstPayerHasKohi(const THknRepKyotaku& statement) const;
    void checkRates(const THknRepKyotaku& statement);
    bool isKojoTaisyo(const QString& serviceCode);

    // ---- Payer unit sums and totals (PayerTotals.cpp)
    // Computes the payer's combined-type reduction line; the line, or nullptr when none.
    THknRepKohiBetuMeisai* reduceKyouseigata(THknRepKohiBetu& payer);
    void takeRates(int index, THknRepKohiBetu& payer);
    void pKohiBetuTensuSyukei(int index, THknRepKyotaku& statement, int yosikiCD);
    void pKingakuKeisan(int index, THknRepKyotaku& statement, int yosikiCD);
    void pKinkyuRyoyoSyukei(int index, THknRepKyotaku& statement);
    void pTokuteiSinryoSyukei(int index, THknRepKyotaku& statement, int yosikiCD);
    void pByoinKingaku(int index, THknRepKyotaku& statement, int yosikiCD);
    void pRokenKingaku(int index, THknRepKyotaku& statement, int yosikiCD);
    void medicalAmounts(int index, THknRepKyotaku& statement, int yosikiCD, bool roken);
    void fillUnitFields(THknRepKohiBetuSyukei& totals, bool limitBranch);
    void payerAmounts(int index, THknRepKyotaku& statement, qint64 sa);
    void payerKojo(int index, THknRepKyotaku& statement, qint64 sa);

    // ---- Visit and day-service types (VisitTypeTotals.cpp)
    void pSyuruiBetuSyukei(int index, THknRepKyotaku& statement);
    void pSyuruiBetuKingaku(int index, THknRepKyotaku& statement);
    int findSlot(const QString& syurui) const;

    // ---- Percentage and area additions (RateAdditions.cpp)
    bool fRitsuKasanKeisan(THknRepKyotaku& statement, bool area);
    void visitAdditions(THknRepKyotaku& statement);

    // ---- Meals and special-resident costs (MealCosts.cpp)
    void pSyokujiKeisan(int index, THknRepKyotaku& statement);
    void pSyokujiHyojunFutan(THknRepKyotaku& statement);
    void pTokuteiNyusyosyaKeisan(THknRepKyotaku& statement);

    // ---- Deductions and reductions (Deductions.cpp)
    void pAddSyafukuKeigenMeisai(THknRepKyotaku& statement);
};

// The social-welfare reduction rows a statement lacks for the service types of its first
// payer's lines, named for the service month; only when the recipient's reduction applies.
void pAddSyafukuKeigenMeisai(int serviceYM, THknRepKyotaku& statement);

// The whole calculation with a calculator of its own.
void pMeisaiKeisan(const TMasterInfo& master, int yosikiCD, THknRepKyotaku& statement,
                   int serviceYM, KohiExclusionTest exclusion = {});

} // namespace claims
