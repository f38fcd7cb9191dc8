/*
 * Chooses the slip form for a form code and month, then takes one slip from request to output.
 * printBenefitSlip works in a fixed order: check the request, get the office, load the slip, name
 * its lines, find the prefecture, lay out, then preview or print. A step that fails ends the call
 * with false before anything is output. The short-stay slip is first turned into the visit slip's
 * record, so everything after loading handles a single type.
 */
#include "modules/claims/statementforms/SlipPrint.h"

#include "modules/claims/engine/GuardedRead.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterLookups.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <optional>

namespace statementforms {

namespace {

const QString caption = QStringLiteral("給付管理票印刷");

// The short-stay slip in the record of the visit slips, whose lines and totals it shares.
THKyufuKanri visitSlipOf(const TTKyufuKanri& shortStay)
{
    THKyufuKanri slip;
    slip.Header = shortStay.Header;
    // Each item is copied as a new THKyufuItem owned by the result, so the short-stay record may
    // go away afterwards. Only what THKyufuItem holds comes along; the prior month's planned days
    // travel in the print options instead.
    for (const auto& item : shortStay.Rep.Items)
        slip.Rep.Items.push_back(std::make_unique<THKyufuItem>(static_cast<const THKyufuItem&>(*item)));
    slip.Rep.SiteiSyokei = shortStay.Rep.SiteiSyokei;
    slip.Rep.KijunGaitoSyokei = shortStay.Rep.KijunGaitoSyokei;
    slip.Rep.Gokei = shortStay.Rep.Gokei;
    return slip;
}

} // namespace

const FormDefinition* slipFormFor(int serviceYM)
{
    // The newest form is tested first, since a month from April 2015 on is also later than April
    // 2006.
    if (fChkSinTeikyo201504(serviceYM))
        return &formRKR00552();
    if (fChkSinTeikyo200604(serviceYM))
        return &formRKR00452();
    return &formRKR00352();
}

const FormDefinition* slipFormFor(int yosikiCD, int serviceYM)
{
    switch (yosikiCD) {
    case 10:
        return &formRKR00350();
    case 11:
        return &formRKR00351();
    case 12:
        return slipFormFor(serviceYM);
    default:
        // Callers have to test for null before passing the form on, because printBenefitSlip takes
        // a reference.
        return nullptr;
    }
}

bool readSlipOffice(db::Query& query, int seikyuYM, int serviceYM, int jigyosyoCD, SlipOffice& office)
{
    // The row is read into a local record and handed over only on success, so a failed read leaves
    // the caller's office as it was.
    SlipOffice read;
    const bool ok = claims::guardedRead(caption, QStringLiteral("事業所情報"), query, [&] {
        // The query object is shared with other reads, so it is closed before it gets new SQL.
        query.close();
        query.setSql(QStringLiteral("select 事業所番号, 住所１, 住所２ from RECEIPT.事業所情報"
                                    " where 請求年月 = :SeikyuNengetu and サービス提供年月 = :TeikyoNengetu"
                                    " and 事業所ＣＤ = :JigyosyoCD"));
        query.parameter(QStringLiteral("SeikyuNengetu")).setInteger(seikyuYM);
        query.parameter(QStringLiteral("TeikyoNengetu")).setInteger(serviceYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query.open();
        if (!query.eof()) {
            read.number = query.field(QStringLiteral("事業所番号")).asText();
            read.address = query.field(QStringLiteral("住所１")).asText() + query.field(QStringLiteral("住所２")).asText();
        }
        query.close();
    });
    if (ok)
        office = read;
    return ok;
}

bool printBenefitSlip(const FormDefinition& form, db::Database& database, const THokenInfo& hoken,
                      const SlipRequest& request, StatementOutput& output)
{
    if (request.printMode < 0 || request.printMode > 2)
        return false;
    if (request.printMode != 2 && request.riyosyaID.trimmed().isEmpty())
        return false;
    db::Query query1(database);
    db::Query query2(database);
    SlipOffice office;
    // The caller's office counts only when the form allows it and the request carries one;
    // otherwise the office is read from the database.
    if (form.slipOfficeFromCaller && request.namedOffice)
        office = *request.namedOffice;
    else if (!readSlipOffice(query1, request.seikyuYM, request.serviceYM, request.jigyosyoCD, office))
        return false;
    PrintOptions options;
    THKyufuKanri slip;
    if (form.yosikiCD == 11) {
        TTKyufuKanri shortStay;
        if (!fLoadKyufuKanriT(hoken, query1, query2, request.riyosyaID, request.jigyosyoCD, request.seikyuYM,
                              request.serviceYM, request.tankiFlag, shortStay))
            return false;
        slip = visitSlipOf(shortStay);
        options.slipPriorDays = shortStay.Rep.ZengetuKeikakuNissu;
    } else if (!fLoadKyufuKanriH(hoken, query1, query2, request.riyosyaID, request.jigyosyoCD, request.seikyuYM,
                                 request.serviceYM, form.yosikiCD, slip)) {
        return false;
    }
    if (slip.Rep.Items.empty()) {
        // Only the preview tells the user; the print modes just return false and are not held up
        // by a message box.
        if (request.printMode == 0)
            zxcommon::fMsgBox(QStringLiteral("M3024"), QString());
        return false;
    }
    // The environment may name each line by the office's service agency of its kind.
    const bool named = !form.slipLinesByAgency || claims::guardedRead(caption, QStringLiteral("サービス機関"), query1, [&] {
        // The name already on the line goes in as an argument and is replaced by the result, so
        // this must run once per loaded slip.
        for (const auto& item : slip.Rep.Items)
            item->JigyosyoName =
                LoadKyufuKanriKikanName(query1, item->JigyosyoName, item->ServiceJigyosyoCD, item->ServiceSyurui);
    });
    if (!named)
        return false;
    options.printMode = request.printMode;
    options.serviceYM = request.serviceYM;
    if (!officePrefecture(query1, request.jigyosyoCD, options.prefecture))
        return false;
    // In a batch the job's printer of the form, else one of the slip's own.
    std::optional<StatementFormPrinter> ownPrinter;
    JobPrinters* const jobPrinters = output.jobPrinters();
    // ownPrinter is declared outside this expression so that the reference stays valid until the
    // document has been output.
    StatementFormPrinter& printer = jobPrinters != nullptr ? jobPrinters->printerFor(form) : ownPrinter.emplace(form);
    report::Document document = printer.layOut(slip, office, options);
    // Whether the rules become a picture depends on the page count, which is known only after a
    // layout; the document is therefore laid out a second time when needed.
    if (rulesAsPictureFor(request.printMode, document.pageCount())) {
        options.rulesAsPicture = true;
        document = printer.layOut(slip, office, options);
    }
    if (request.printMode == 0) {
        // A preview counts as output at once, while printing returns the printer's own result.
        output.preview(std::move(document), request.copies);
        return true;
    }
    return output.print(std::move(document), request.copies);
}

} // namespace statementforms
