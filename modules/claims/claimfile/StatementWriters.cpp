/*
 * Writes one claim statement as a basic record followed by the kinds that its form code and
 * service month call for. The form code selects a family, family and month give a plan with an
 * identifier and an ordered record list, and a loop calls the writer of each listed record. The
 * basic record comes first because the meal record needs the days of stay and payer numbers it
 * puts out. One set of note flags goes through the service lines and then to the emergency record,
 * so Details must stand before Emergency. The first failed writer ends the statement.
 */
#include "modules/claims/claimfile/StatementWriters.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/claimfile/DetailRecords.h"
#include "modules/claims/claimfile/OfficeBatch.h"
#include "modules/claims/claimfile/StatementRecordKinds.h"
#include "modules/claims/engine/MeisaiCsvKihon.h"

#include <initializer_list>

namespace claimfile {

namespace {

using R = TStatementRecord;

bool isOneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values) {
        if (value == v)
            return true;
    }
    return false;
}

// The identifier of the first month boundary the service month lies before; the last one
// from the last boundary on.
struct Revision {
    int From;  // yyyymm; 0 for the first
    const char* RecordID;
};
// Keeps the last entry whose From is not after the service month, so the entries must ascend and
// the first must be 0 to cover early months. With 7141 from 0, 7142 from 200201 and 7143 from
// 200510, the month 200509 gives 7142 and 200510 gives 7143. The list must not be empty, as its
// first entry is read before the loop.
QString byRevision(int teikyoYM, std::initializer_list<Revision> revisions)
{
    const char* id = revisions.begin()->RecordID;
    for (const Revision& revision : revisions) {
        if (teikyoYM >= revision.From)
            id = revision.RecordID;
    }
    return QLatin1String(id);
}

// Appends the records of the list whose condition holds.
void add(std::vector<R>& records, std::initializer_list<R> those, bool when = true)
{
    // The order of the add() calls is the order in which the records are written, so calls in
    // statementPlan() cannot be rearranged freely.
    if (when)
        records.insert(records.end(), those);
}

} // namespace

// The lists do not overlap, so the order of the tests does not matter. A form code added to a list
// also needs its identifier in statementPlan(); without one it takes the family's default, as form
// 1 takes 7131.
std::optional<TStatementFamily> statementFamily(int yosikiCD)
{
    using F = TStatementFamily;
    if (isOneOf(yosikiCD, {1, 22, 23, 73}))
        return F::Form1;
    if (isOneOf(yosikiCD, {2, 32, 65, 66, 67}))
        return F::Form2;
    if (isOneOf(yosikiCD, {3, 42}))
        return F::Form3;
    if (isOneOf(yosikiCD, {43, 44}))
        return F::Form43;
    if (isOneOf(yosikiCD, {4, 52}))
        return F::Form4;
    if (isOneOf(yosikiCD, {5, 62, 63, 64}))
        return F::Form5;
    if (yosikiCD == 7)
        return F::Form7;
    if (yosikiCD == 8)
        return F::Form8;
    if (yosikiCD == 9)
        return F::Form9;
    if (yosikiCD == 92)
        return F::Form92;
    return std::nullopt;
}

std::optional<TStatementPlan> statementPlan(int yosikiCD, int teikyoYM)
{
    using F = TStatementFamily;
    const std::optional<F> family = statementFamily(yosikiCD);
    if (!family)
        return std::nullopt;
    const bool from2003 = fChkSinTeikyo2003(teikyoYM);
    const bool from200510 = fChkSinTeikyo200510(teikyoYM);
    const bool from200805 = fChkSinTeikyo200805(teikyoYM);
    // TakesTwin starts as false; Form2, Form3, Form43 and Form4 set it.
    TStatementPlan plan{*family, {}, false, {}};
    std::vector<R>& r = plan.Records;
    switch (*family) {
    case F::Form1: {
        plan.RecordID = yosikiCD == 22 ? QStringLiteral("7132")
                        : yosikiCD == 23 ? QStringLiteral("71R1")
                        : yosikiCD == 73 ? QStringLiteral("8171")
                                         : QStringLiteral("7131");
        // Forms 1 and 22 follow the 200510 check, form 23 follows the 201804 check instead, and
        // form 73 gets no welfare record in any month.
        const bool welfare = (from200510 && yosikiCD != 23 && yosikiCD != 73)
                             || (fChkSinTeikyo201804(teikyoYM) && yosikiCD == 23);
        // This is the one family with SpecialRuleDetails. It has to follow Details, because
        // fMakeStatementCsv() decides on missing service lines after that second pass.
        add(r, {R::Details, R::SpecialRuleDetails, R::Totals});
        add(r, {R::WelfareReduction}, welfare);
        break;
    }
    case F::Form2:
        plan.TakesTwin = true;
        // Forms 32, 65, 66 and 67 keep one identifier for all months, but their record list still
        // changes with the 200510 check.
        plan.RecordID = yosikiCD == 32   ? QStringLiteral("7144")
                        : yosikiCD == 65 ? QStringLiteral("7175")
                        : yosikiCD == 66 ? QStringLiteral("7176")
                        : yosikiCD == 67 ? QStringLiteral("7177")
                                         : byRevision(teikyoYM, {{0, "7141"}, {200201, "7142"}, {200510, "7143"}});
        add(r, {R::Details, R::Totals});
        add(r, {R::Resident, R::WelfareReduction}, from200510);
        break;
    case F::Form3:
        plan.TakesTwin = true;
        plan.RecordID = yosikiCD == 42 ? byRevision(teikyoYM, {{0, "7154"}, {200805, "7156"}})
                                       : byRevision(teikyoYM, {{0, "7151"}, {200201, "7152"}, {200510, "7153"}, {200805, "7155"}});
        add(r, {R::Details, R::Emergency});
        // Added in a call of its own to keep its place between the emergency record and the
        // totals.
        add(r, {R::SpecialMedicalDetails}, from200805);
        add(r, {R::Totals});
        add(r, {R::Resident}, from200510);
        break;
    case F::Form43:
        plan.TakesTwin = true;
        plan.RecordID = yosikiCD == 44 ? QStringLiteral("7158") : QStringLiteral("7157");
        add(r, {R::Summary, R::Details, R::Emergency, R::SpecialMedicalDetails, R::Totals, R::Resident});
        break;
    case F::Form4:
        plan.TakesTwin = true;
        plan.RecordID = yosikiCD == 52 ? QStringLiteral("7165")
                                       : byRevision(teikyoYM, {{0, "7161"}, {200201, "7162"}, {200304, "7163"}, {200510, "7164"}});
        // Exactly one of the two stored layouts of kind 04 is chosen, so a statement cannot carry
        // records from both.
        add(r, {R::Details, from2003 ? R::SpecialMedicalDetails : R::SpecialMedical, R::Totals});
        add(r, {R::Resident}, from200510);
        break;
    case F::Form5:
        plan.RecordID = yosikiCD == 62   ? QStringLiteral("7172")
                        : yosikiCD == 63 ? QStringLiteral("7173")
                        : yosikiCD == 64 ? QStringLiteral("7174")
                                         : QStringLiteral("7171");
        add(r, {R::Details, R::Totals});
        break;
    case F::Form7:
        plan.RecordID = byRevision(teikyoYM, {{0, "7181"}, {200304, "7182"}, {200510, "7183"}});
        add(r, {R::Details});
        // The meal record and the resident record hang on opposite values of the same check, so no
        // month yields both. Form8 and Form9 follow the same rule.
        add(r, {R::Meal}, !from200510);
        add(r, {R::Totals});
        add(r, {R::Resident, R::WelfareReduction}, from200510);
        break;
    case F::Form8:
        plan.RecordID = byRevision(teikyoYM, {{0, "7191"}, {200304, "7192"}, {200510, "7193"}, {200805, "7194"}, {201204, "7195"}});
        add(r, {R::Details, R::Emergency});
        add(r, {R::SpecialMedicalDetails}, from200805);
        add(r, {R::Meal}, !from200510);
        add(r, {R::Totals});
        add(r, {R::Resident}, from200510);
        break;
    case F::Form9:
        plan.RecordID = byRevision(teikyoYM, {{0, "71A1"}, {200304, "71A2"}, {200510, "71A3"}});
        add(r, {R::Details, from2003 ? R::SpecialMedicalDetails : R::SpecialMedical});
        add(r, {R::Meal}, !from200510);
        add(r, {R::Totals});
        add(r, {R::Resident}, from200510);
        break;
    case F::Form92:
        plan.RecordID = QStringLiteral("7196");
        add(r, {R::Summary, R::Details, R::Emergency});
        add(r, {R::SpecialMedicalDetails}, from200805);
        add(r, {R::Totals, R::Resident});
        break;
    }
    return plan;
}

bool fMakeStatementCsv(const TStatementContext& context, const TStatementRequest& request)
{
    const std::optional<TStatementPlan> plan = statementPlan(request.YosikiCD, request.TeikyoYM);
    if (!plan)
        return true;
    // A twin request for a family without twins falls back to the ordinary tables here, for the
    // basic record as well as for the later ones.
    const bool twin = plan->TakesTwin && request.Twin;

    TMeisaiCsvRequest basic;
    basic.SkNengetsu = QString::number(request.SkNengetsu);
    basic.TeikyoYM = QString::number(request.TeikyoYM);
    basic.JigyosyoCD = QString::number(request.JigyosyoCD);
    basic.JigyosyoNo = request.JigyosyoNo;
    basic.RiyosyaKey = request.RiyosyaKey;
    basic.HiHokensyaNo = request.HiHokensyaNo;
    basic.SichosonCD = request.SichosonCD;
    basic.RecordID = plan->RecordID;
    basic.Mode = request.Mode;
    basic.ShortStay = twin;
    // The key carries the plan's identifier because the record writers choose their source and
    // checks by it. The fields are filled by position, so swapping two neighbours of the same type
    // would still compile.
    const TStatementKey key{request.SkNengetsu, request.TeikyoYM, request.JigyosyoCD, request.RiyosyaKey,
                            request.HiHokensyaNo, request.SichosonCD, plan->RecordID};
    TMeisaiCsvOutputs outputs;
    // In mode 1 the basic record gets no device even if the caller supplied a claim file.
    QIODevice* const basicFile = request.Mode == 1 ? nullptr : context.ClaimFile;
    try {
        // Rows already read for the office run are used when they cover this statement; otherwise
        // the basic record is read through the statement's own two queries.
        if (context.Batch && context.Batch->covers(key)) {
            TBatchMeisaiCsvRows rows(*context.Batch, key);
            if (!fMakeMeisaiCsv(rows, context.Main, basicFile, basic, outputs, context.Logger, context.Master))
                return false;
        } else if (!fMakeMeisaiCsv(context.Main, context.Recipient, basicFile, basic, outputs, context.Logger,
                                   context.Master)) {
            return false;
        }
    } catch (const TReadFailure& failure) {
        // The master's answer for the basic record could not be read.
        showReadFailure(failure);
        return false;
    }

    TRecordSink sink(context.ClaimFile, request.Mode, context.Logger);
    THeadLookup heads(context.Recipient, context.Batch);
    TNoteFlags flags;
    // Holds the highest result of the service line passes, so one pass returning more than
    // kWriterEmpty is enough to keep 04002 from being logged.
    int details = kWriterEmpty;
    for (const R record : plan->Records) {
        // The summary, specified-resident and social-welfare records never read the twins.
        const bool ownTwin = twin && record != R::Summary && record != R::Resident && record != R::WelfareReduction;
        const TRecordWriterArgs args{context.Main, context.Recipient, heads, sink, key, ownTwin, context.Batch};
        int result = kWriterEmpty;
        switch (record) {
        case R::Summary:
            result = fMakeKihonTekiyoCsv(args);
            break;
        case R::Details:
        case R::SpecialRuleDetails:
            result = fMakeMeisaiJohoCsv(args, context.Rule, context.Master, flags, record == R::SpecialRuleDetails);
            if (result > details)
                details = result;
            break;
        case R::Emergency:
            result = fMakeKinkyuJohoCsv(args, flags);
            break;
        case R::SpecialMedical:
            result = fMakeTokuteiSinryoCsv(args);
            break;
        case R::SpecialMedicalDetails:
            result = fMakeTokuteiSinryoMeisaiCsv(args);
            break;
        case R::Meal:
            result = fMakeSyokujiHiyoCsv(args, outputs.NyusyoDays, outputs.KohiFutansyaNo);
            break;
        case R::Totals:
            // The note rules' query is lent as the slip query, which switches the slip check on; a
            // null pointer would switch it off.
            result = fMakeSyukeiJohoCsv(args, &context.Rule, context.Master);
            if (result == kWriterEmpty)
                sink.log(QStringLiteral("04003"));
            break;
        case R::Resident:
            result = fMakeTokuteiNyusyoCsv(args);
            break;
        case R::WelfareReduction:
            result = fMakeSyafukuKeigenCsv(args);
            break;
        }
        // Tested before the 04002 decision, so a failed read is not reported as missing service
        // lines.
        if (result == kWriterFailed)
            return false;
        // Both passes of the service lines are done before their absence is told.
        const bool lastDetailPass = record == R::SpecialRuleDetails
                                    || (record == R::Details && plan->Family != TStatementFamily::Form1);
        if (lastDetailPass && details == kWriterEmpty)
            sink.log(QStringLiteral("04002"));
    }
    return true;
}

} // namespace claimfile
