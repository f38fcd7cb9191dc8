/*
 * Turns a form code and a service month into a print unit and runs it. A static table gives the
 * unit's name and argument shape, the catalogue turns the name into a form definition, and the
 * shape decides which request is built and whether the slip or the statement routine prints it.
 * The table and the built-in catalogue are made on first use and shared by later calls.
 * pPrintYosiki joins these steps and narrows the caller's master to the service month first,
 * because the statement routine is handed that same master afterwards.
 */
#include "modules/claims/statementforms/StatementDispatch.h"

#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/SlipPrint.h"

#include "calc/MasterLoaders.h"
#include "framework/business/MasterInfo.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/MessageService.h"

#include <algorithm>
#include <vector>

namespace statementforms {

namespace {

using enum EntryShape;

// A form's units from the newest revision back: the first whose month has begun prints.
struct Since {
    // Compared as a plain number, which works because yyyymm values sort in calendar order.
    int firstMonth;  // yyyymm; 0 for every month
    DispatchEntry entry;
};

// Codes that share one history of units. The units must run from the highest firstMonth down,
// since the lookup stops at the first one reached. A row whose last entry is not 0 has no form
// before that month, as with code 73 before 201504.
struct CodeRow {
    std::vector<int> codes;
    std::vector<Since> units;
};

// Each code stands in one row: dispatchEntry stops at the first row holding it, so a second row
// for the same code would not be reached. A unit may serve several rows, as RKR00320 does.
const std::vector<CodeRow>& dispatchTable()
{
    static const std::vector<CodeRow> table = {
        {{1},
         {{201504, {"RKR00910", SC}},
          {201204, {"RKR00610", SC}},
          {200604, {"RKR00510", SC}},
          {200510, {"RKR00410", S}},
          {0, {"RKR00310", S}}}},
        {{22}, {{201504, {"RKR00910", SC}}, {200604, {"RKR00322", SC}}}},
        {{23}, {{201804, {"RKR00921", SC}}, {201504, {"RKR00920", SC}}}},
        {{2, 32},
         {{200510, {"RKR00611", SCX}},
          {200304, {"RKR00511", SX}},
          {200201, {"RKR00411", SX}},
          {0, {"RKR00311", SX}}}},
        {{3, 42},
         {{200805, {"RKR00712", SCX}},
          {200510, {"RKR00612", SCX}},
          {200304, {"RKR00512", SX}},
          {200201, {"RKR00412", SX}},
          {0, {"RKR00312", SX}}}},
        {{43, 44}, {{0, {"RKR00722", SCX}}}},
        {{4, 52},
         {{200510, {"RKR00613", SCX}},
          {200304, {"RKR00513", SX}},
          {200201, {"RKR00413", SX}},
          {0, {"RKR00313", SX}}}},
        {{5, 62}, {{200904, {"RKR00520", SC}}, {200604, {"RKR00420", SC}}, {0, {"RKR00320", S}}}},
        {{63, 64},
         {{201204, {"RKR00563", SC}},
          {200904, {"RKR00463", SC}},
          {200604, {"RKR00363", SC}},
          {0, {"RKR00320", S}}}},
        {{65, 66, 67}, {{200604, {"RKR00366", SC}}, {0, {"RKR00320", S}}}},
        {{6, 72}, {{200904, {"RKR00540", K}}, {200604, {"RKR00440", K}}, {0, {"RKR00340", K0}}}},
        {{73}, {{201504, {"RKR00640", K3}}}},
        {{7},
         {{200904, {"RKR00730", S}},
          {200604, {"RKR00630", S}},
          {200510, {"RKR00530", S}},
          {200304, {"RKR00430", S}},
          {0, {"RKR00330", S}}}},
        {{8},
         {{201804, {"RKR00931", S}},
          {201204, {"RKR00831", S}},
          {200904, {"RKR00731", S}},
          {200805, {"RKR00631", S}},
          {200510, {"RKR00531", S}},
          {200304, {"RKR00431", S}},
          {0, {"RKR00331", S}}}},
        {{92}, {{0, {"RKR00741", S}}}},
        {{9},
         {{201804, {"RKR00732", S}},
          {200904, {"RKR00632", S}},
          {200510, {"RKR00532", S}},
          {200304, {"RKR00432", S}},
          {0, {"RKR00332", S}}}},
        {{10}, {{0, {"RKR00350", P}}}},
        {{11}, {{0, {"RKR00351", P0}}}},
        {{12}, {{201504, {"RKR00552", P}}, {200604, {"RKR00452", P}}, {0, {"RKR00352", P}}}},
    };
    return table;
}

bool isSlip(EntryShape shape)
{
    return shape == P || shape == P0;
}

// The first day of the service month from the first four and the next two digits of its
// decimal text, as the platform converts dates.
rtl::TDateTime firstDayOf(int serviceYM)
{
    // For 201504 the text handed to parseDate is 2015/04/01.
    const QString text = QString::number(serviceYM);
    return rtl::parseDate(text.left(4) + QLatin1Char('/') + text.mid(4, 2) + QStringLiteral("/01"));
}

// A unit that prints one form whatever the code.
PrintUnitCatalog::Resolve single(const FormDefinition& (*form)())
{
    // The address of the returned reference is passed on, so the definition must outlive the call
    // of the form function.
    return [form](int) { return &form(); };
}

PrintUnitCatalog::Resolve byCode(const FormDefinition& (*form)(int))
{
    return [form](int yosikiCD) { return &form(yosikiCD); };
}

// The order matters: add replaces an entry of the same name, so the units named one by one after
// the loop win over what the loop entered for them. A table unit that neither step adds stays
// unknown to find, and pPrintYosiki then reports it as unavailable.
PrintUnitCatalog makeBuiltCatalog()
{
    PrintUnitCatalog units;
    // Every unit of the table that the library knows by name prints the definition of its
    // statement's code and month; the units below are named with the form of each code.
    for (const CodeRow& row : dispatchTable())
        for (const Since& since : row.units)
            if (const QString name = since.entry.unit; formOfUnit(name))
                units.add(name, [name](int) { return formOfUnit(name); });
    units.add(QStringLiteral("RKR00510"), single(formRKR00510));
    units.add(QStringLiteral("RKR00610"), single(formRKR00610));
    // Taken by code because the table sends both code 1 and code 22 to this unit from 201504 on.
    units.add(QStringLiteral("RKR00910"), byCode(formRKR00910));
    units.add(QStringLiteral("RKR00322"), single(formRKR00322));
    units.add(QStringLiteral("RKR00920"), single(formRKR00920));
    units.add(QStringLiteral("RKR00921"), single(formRKR00921));
    units.add(QStringLiteral("RKR00440"), byCode(formRKR00440));
    units.add(QStringLiteral("RKR00540"), byCode(formRKR00540));
    units.add(QStringLiteral("RKR00640"), single(formRKR00640));
    units.add(QStringLiteral("RKR00420"), byCode(formRKR00420));
    units.add(QStringLiteral("RKR00520"), byCode(formRKR00520));
    units.add(QStringLiteral("RKR00366"), byCode(formRKR00366));
    units.add(QStringLiteral("RKR00452"), single(formRKR00452));
    units.add(QStringLiteral("RKR00552"), single(formRKR00552));
    units.add(QStringLiteral("RKR00350"), single(formRKR00350));
    units.add(QStringLiteral("RKR00351"), single(formRKR00351));
    units.add(QStringLiteral("RKR00352"), single(formRKR00352));
    return units;
}

void tellUnavailable(const YosikiPrintRequest& request, const QString& unit)
{
    ui::messageService().warning(
        QStringLiteral("明細書印刷"),
        QStringLiteral("様式ＣＤ %1、サービス提供年月 %2 の帳票（%3）は印刷できません。")
            .arg(request.yosikiCD)
            .arg(request.serviceYM)
            .arg(unit));
}

} // namespace

// Code 1 in 201203 passes over 201504 and 201204 and stops at 200604, giving RKR00510. Code 23 in
// 201503 finds its row but no unit that has begun, so it gives none, just like a code that stands
// in no row.
std::optional<DispatchEntry> dispatchEntry(int yosikiCD, int serviceYM)
{
    for (const CodeRow& row : dispatchTable()) {
        if (std::find(row.codes.begin(), row.codes.end(), yosikiCD) == row.codes.end())
            continue;
        for (const Since& since : row.units)
            if (serviceYM >= since.firstMonth)
                return since.entry;
        return std::nullopt;
    }
    return std::nullopt;
}

// The common arguments are copied for each shape, the others only for the shapes that take them. A
// field left out here keeps the default of StatementRequest, so the caller's form code or
// twin-table choice does not reach a unit whose shape lacks it.
StatementRequest statementRequestOf(const YosikiPrintRequest& request, EntryShape shape)
{
    StatementRequest out;
    out.riyosyaID = request.riyosyaID;
    out.jigyosyoCD = request.jigyosyoCD;
    out.seikyuYM = request.seikyuYM;
    out.serviceYM = request.serviceYM;
    out.reserved = request.reserved;
    out.hhknsBng = request.hhknsBng;
    out.sichosonCD = request.sichosonCD;
    out.printMode = request.printMode;
    out.copies = request.previewCopies;
    out.syomeiMode = request.teikyoSyomei;
    if (shape == SX || shape == SCX)
        out.useTanTables = request.tanTwin;
    if (shape == SC || shape == SCX || shape == K || shape == K3)
        out.yosikiCD = request.yosikiCD;
    if (shape == K || shape == K3 || shape == K0)
        out.allRecipients = request.allRiyosya;
    // Must come after the copies above, because it overrides values they have set.
    if (shape == K0) {
        // The first period's unit takes neither a recipient key nor a number of copies.
        out.riyosyaID.clear();
        out.copies = 1;
        out.syomeiMode = 0;
    }
    return out;
}

// P and P0 give the same request, so the shape is not read. The caller's twin-table choice and
// certificate setting have no place in a slip request.
SlipRequest slipRequestOf(const YosikiPrintRequest& request, EntryShape)
{
    SlipRequest out;
    out.printMode = request.printMode;
    out.riyosyaID = request.riyosyaID;
    out.jigyosyoCD = request.jigyosyoCD;
    out.seikyuYM = request.seikyuYM;
    out.serviceYM = request.serviceYM;
    out.hhknsBng = request.hhknsBng;
    out.sichosonCD = request.sichosonCD;
    out.copies = 1;  // whatever the caller asked for the statements
    out.namedOffice = SlipOffice{request.kyotakuJigyoNo, request.kyotakuJigyoAddr};
    out.tankiFlag = 0;
    return out;
}

void PrintUnitCatalog::add(const QString& unit, Resolve resolve)
{
    m_units[unit] = std::move(resolve);
}

const FormDefinition* PrintUnitCatalog::find(const QString& unit, int yosikiCD) const
{
    const auto found = m_units.find(unit);
    return found == m_units.end() ? nullptr : found->second(yosikiCD);
}

// Built at the first call; the language guarantees that a local static is initialised once even
// when several threads arrive together.
const PrintUnitCatalog& PrintUnitCatalog::built()
{
    static const PrintUnitCatalog units = makeBuiltCatalog();
    return units;
}

DispatchResult pPrintYosiki(const YosikiPrintRequest& request, const DispatchServices& services,
                            const PrintUnitCatalog& units)
{
    // Stays ahead of the query so that a month that cannot be converted throws while the master is
    // still as the caller had it.
    const rtl::TDateTime firstDay = firstDayOf(request.serviceYM);
    {
        // The masters the units read are those of the service month; a failed narrowing has
        // been shown and leaves the units to read what they can.
        db::Query query(services.database);
        // The query lives only in this block, so it is gone before a print routine works on the
        // same database.
        fGetSigenTukiSanteiList(query, services.master, firstDay);
    }
    const std::optional<DispatchEntry> entry = dispatchEntry(request.yosikiCD, request.serviceYM);
    // Nothing is shown to the user here, unlike for a missing unit below. The master has already
    // been narrowed at this point.
    if (!entry)
        return DispatchResult::NoForm;
    const FormDefinition* form = units.find(entry->unit, request.yosikiCD);
    if (!form) {
        tellUnavailable(request, entry->unit);
        return DispatchResult::UnitUnavailable;
    }
    // The shape alone picks the routine, so a table entry with a slip shape must name a unit whose
    // definition is a slip form. The slip routine is not given the master.
    const bool printed =
        isSlip(entry->shape)
            ? printBenefitSlip(*form, services.database, services.hoken, slipRequestOf(request, entry->shape),
                               services.output)
            : printStatement(*form, services.database, {services.hoken, services.master},
                             statementRequestOf(request, entry->shape), services.output);
    return printed ? DispatchResult::Printed : DispatchResult::NotPrinted;
}

} // namespace statementforms
