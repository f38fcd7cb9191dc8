/*
 * Loads one statement from the database, lays it out on its form and hands the pages to an output;
 * the Qt output here shows them in a window or sends them to a printer. Office statements and the
 * other forms have loaders and lookups of their own and meet again at the output. The reads share
 * their queries one after the other, and a failed one ends the work before anything is shown or
 * printed, except the unit price, whose failure only leaves its boxes empty.
 */
#include "modules/claims/statementforms/StatementPrint.h"

#include "modules/claims/engine/GuardedRead.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementFormPrinter.h"

#include "framework/business/MasterLookups.h"
#include "framework/core/ZXRoutine.h"
#include "platform/os/Shell.h"
#include "platform/rtl/DateTime.h"
#include "platform/zxcommon/ZXcommon.h"
#include "platform/db/Query.h"
#include "platform/report/PrintCommand.h"
#include "platform/report/PrinterDialog.h"
#include "platform/report/PrinterDirectory.h"
#include "platform/report/PrinterSelection.h"

#include <QPrinter>

#include <optional>

namespace statementforms {

QtStatementOutput::QtStatementOutput(QString printerName, report::PreviewDialogs& dialogs)
    : m_printerName(std::move(printerName))
    , m_dialogs(dialogs)
{
}

QtStatementOutput::~QtStatementOutput() = default;

void QtStatementOutput::preview(report::Document document, int copies)
{
    // A new preview takes the place of the window before it, so the output holds one window at a
    // time.
    m_window = std::make_unique<report::PreviewWindow>(std::move(document), m_dialogs);
    m_window->printer().setCopyCount(std::max(copies, 1));
    m_window->printer().setCollateCopies(true);
    if (!m_printerName.isEmpty()) {
        const QStringList names = report::availablePrinterNames();
        // A wanted printer that is not among the available ones gives a negative index, and the
        // window keeps the printer it has.
        if (const int index = report::findPrinter(names, m_printerName); index >= 0)
            m_window->printer().setPrinterName(names[index]);
    }
    m_window->setWindowTitle(m_window->document().title);
    // The written text is offered to be read at once; the wait window shows while it prints.
    m_window->textWritten = [](const QString& path) {
        if (ZXR().MQuestion(QStringLiteral("保存したテキストファイルをメモ帳で開きますか？")))
            os::Shell::openWithDesktop(path);
    };
    m_window->printingChanged = [](bool printing) {
        if (printing)
            ZXR().PWaitOn();
        else
            ZXR().PWaitOff();
    };
    m_window->showAboveCaller();
}

bool QtStatementOutput::send(const report::Document& document, int copies)
{
    QPrinter printer(QPrinter::HighResolution);
    // Without a name of its own the output takes the directory's default. When that is empty too,
    // or not available, nothing is selected and readyToPrint() below gets the QPrinter as it was
    // built.
    const QString wanted = m_printerName.isEmpty() ? report::printerDirectory().defaultName() : m_printerName;
    const QStringList names = report::availablePrinterNames();
    if (const int index = wanted.isEmpty() ? -1 : report::findPrinter(names, wanted); index >= 0)
        report::printerDirectory().select(printer, names[index]);
    printer.setCopyCount(std::max(copies, 1));
    printer.setCollateCopies(true);
    // Without a printer to print on, the print dialog is asked (it offers a PDF file); a
    // cancelled dialog prints nothing and tells nothing.
    if (!report::readyToPrint(printer, document.pageCount()))
        return false;
    return report::printTellingFailure(document, printer);
}

// The prefecture is written only after a good read. An office without a row is no failure: its
// number stays empty and goes to prefectureCode() like that.
bool officePrefecture(db::Query& query, int jigyosyoCD, int& prefecture)
{
    QString number;
    const bool read = claims::guardedRead(QStringLiteral("明細書印刷"), QStringLiteral("事業所マスタ"), query, [&] {
        // The caller's query may still be open on its last statement, so it is closed before new
        // SQL is set, and closed again after the read to leave it free for the next one.
        query.close();
        query.setSql(QStringLiteral("select 事業所番号 from BASIC.事業所マスタ where 事業所ＣＤ = :jigyo_cd"));
        query.parameter(QStringLiteral("jigyo_cd")).setInteger(jigyosyoCD);
        query.open();
        if (!query.eof())
            number = query.field(QStringLiteral("事業所番号")).asText();
        query.close();
    });
    if (!read)
        return false;
    prefecture = prefectureCode(number);
    return true;
}

// The price is written only when the read succeeded, so a failure leaves the caller's value alone.
// No row in force is a success with an empty price, which keeps an office without a price apart
// from one that could not be read.
bool managementUnitPrice(db::Query& query, int jigyosyoCD, int serviceYM, QString& price)
{
    // 202404 splits into year 2024 and month 4, which makes the first day 1 April 2024.
    const int year = serviceYM / 100;
    const int month = serviceYM % 100;
    const rtl::TDateTime first = rtl::encodeDate(year, month, 1);
    const rtl::TDateTime last = zxcommon::fGetLastDate(first);
    QString read;
    const bool ok = claims::guardedRead(QStringLiteral("明細書印刷"), QStringLiteral("M事業所体制設備"), query, [&] {
        query.close();
        // A row counts when its period touches the month at all: for April 2024 one starting on 15
        // April or ending on 1 April qualifies, and one without an end date stays in force. This
        // must hold in both tables. Only the first row is read, so the descending order lets the
        // office's latest start win, then the price's latest start.
        query.setSql(QStringLiteral(
            "select b.単価分子 from BASIC.M事業所体制設備 a, BASIC.社会資源別単価マスタ b"
            " where a.体制設備区分ＣＤ = b.体制設備区分ＣＤ and a.体制設備ＣＤ = b.体制設備ＣＤ"
            " and a.事業所ＣＤ = :jigyo_cd and b.社会資源ＣＤ = 2600"
            " and a.適用開始日 <= :last_day and (a.適用終了日 >= :first_day or a.適用終了日 is null)"
            " and b.適用開始日 <= :last_day and (b.適用終了日 >= :first_day or b.適用終了日 is null)"
            " order by a.適用開始日 desc, b.適用開始日 desc"));
        query.parameter(QStringLiteral("jigyo_cd")).setInteger(jigyosyoCD);
        query.parameter(QStringLiteral("first_day")).setDateTime(first);
        query.parameter(QStringLiteral("last_day")).setDateTime(last);
        query.open();
        if (!query.eof())
            read = query.field(QStringLiteral("単価分子")).asText();
        query.close();
    });
    if (ok)
        price = read;
    return ok;
}

bool printStatement(const FormDefinition& form, db::Database& database, const TMeisaiLoadContext& context,
                    const StatementRequest& request, StatementOutput& output)
{
    db::Query query1(database);
    db::Query query2(database);
    db::Query query3(database);
    // In a batch the job's printer of the form, else one of the statement's own.
    std::optional<StatementFormPrinter> ownPrinter;
    JobPrinters* const jobPrinters = output.jobPrinters();
    // ownPrinter is filled only when there are no job printers. It is declared outside this
    // expression because the reference points into it until the layout is done.
    StatementFormPrinter& printer = jobPrinters != nullptr ? jobPrinters->printerFor(form) : ownPrinter.emplace(form);
    report::Document document;
    PrintOptions options;
    // An office form prints as a certificate only if it has one; for any other form the request's
    // mode alone decides.
    options.certificate = request.syomeiMode != 0 && (!form.officeStatement || form.officeCertificate);
    options.printMode = request.printMode;
    options.serviceYM = request.serviceYM;
    // The statement of the request's form code, printed on the unit's form of that code.
    const int yosikiCD = request.yosikiCD != 0 ? request.yosikiCD : form.yosikiCD;
    options.yosikiCD = yosikiCD;
    // Laid out with the form's rules as lines, once more with them as one picture for a long print.
    const auto layOut = [&](const auto& statement) {
        // The page count is known only after a layout, so a long print is laid out twice. The
        // options are captured by reference, and what is set in them further down still reaches
        // both passes.
        report::Document laidOut = printer.layOut(statement, options);
        if (rulesAsPictureFor(request.printMode, laidOut.pageCount())) {
            options.rulesAsPicture = true;
            laidOut = printer.layOut(statement, options);
        }
        return laidOut;
    };
    if (form.officeStatement) {
        THknRepKaigoSien statement;
        // The recipient's ID is passed only for forms printed by recipient; other office forms
        // load with an empty one.
        if (!fLoadMeisaiYosiki7(query1, query2, yosikiCD, request.jigyosyoCD, request.seikyuYM,
                                request.serviceYM, request.hhknsBng, request.sichosonCD, 0, statement,
                                request.allRecipients, form.officeByRecipient ? request.riyosyaID : QString()))
            return false;
        if (!officePrefecture(query1, request.jigyosyoCD, options.prefecture))
            return false;
        // A price that cannot be read is shown as a failure; the rest of the sheet still prints.
        if (form.readsManagementUnitPrice
            && !managementUnitPrice(query1, request.jigyosyoCD, request.serviceYM, statement.Jigyosya.Tanka))
            options.unitPriceUnread = true;
        // The layout has to wait until the prefecture and the mark of an unread price are in the
        // options.
        document = layOut(statement);
        // A care-management statement whose recipient has no claim of the form has no sheet.
        if (document.pageCount() == 0)
            return true;
    } else {
        TMeisaiLoadKey key;
        key.YosikiCD = yosikiCD;
        key.RiyosyaID = request.riyosyaID;
        key.JigyosyoCD = request.jigyosyoCD;
        key.SkNengetsu = request.seikyuYM;
        key.TeikyoYM = request.serviceYM;
        key.Unused = request.reserved;
        key.HiHokensyaNo = request.hhknsBng;
        key.SichosonCD = request.sichosonCD;
        // A form that does not use these tables gets 0 here, whatever the request says.
        key.TankiFlag = form.usesTanTables ? request.useTanTables : 0;
        // Looked up only for forms that read it, which spares the others the query. SichosonCD and
        // HiHokensyaNo come from the context here, while the key above takes them from the
        // request.
        if (form.readsMunicipalityManagement)
            options.municipalityManaged =
                IsAllJitaiKanriService(query2, context.master, request.seikyuYM, request.serviceYM, request.jigyosyoCD,
                                       request.riyosyaID, context.hoken.SichosonCD, context.hoken.HiHokensyaNo,
                                       yosikiCD);
        THknRepKyotaku statement;
        // A form without a loader ends like a failed load; testing for it first keeps an empty
        // function from being called.
        if (!form.load || !form.load(context, query1, query2, query3, key, statement))
            return false;
        if (!officePrefecture(query1, request.jigyosyoCD, options.prefecture))
            return false;
        document = layOut(statement);
    }
    // The mode is compared without its mark, so a marked preview still opens a window instead of
    // printing.
    if (outputMode(request.printMode) == 0) {
        output.preview(std::move(document), request.copies);
        return true;
    }
    // In a batch that gathers, true means only that the pages joined the job, so the caller learns
    // of a printer failure from the batch's end().
    return output.print(std::move(document), request.copies);
}

} // namespace statementforms
