/*
 * Lays out claim statements, office statements and benefit slips as pages of a report document.
 * Each entry point picks the form variant, cuts the records into pages, and sets the page count in
 * each page's context before its values are drawn. newPage then adds a page with the printed form
 * as its background, and drawValues puts marks, single fields and repeated rows on top. The
 * printer keeps the drawn forms, the text measurements and the item count of the last page, so a
 * long run on one printer object reuses them. The contexts point into the caller's records, which
 * must stay alive and unchanged until the call returns.
 */
#include "modules/claims/statementforms/StatementFormPrinter.h"

#include "modules/claims/statementforms/DesignPage.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/PageCount.h"
#include "modules/claims/statementforms/StatementCanvas.h"
#include "platform/report/TextMetrics.h"
#include "platform/rtl/ShiftJis.h"

#include <algorithm>

namespace statementforms {

namespace {

// Used only by the pageCount overload without a page size. The pages themselves are cut by the
// form's own recipientsPerPage.
constexpr int officeRecipientsPerPage = 5;

// Reduces the print options to what changes the printed form itself. The result is part of the key
// under which sheet keeps a drawn form, so an option that alters the background has to be carried
// here. Modes 0 and 1 set neither the monitor nor the trial flag.
SheetOptions sheetOptions(const PrintOptions& options)
{
    SheetOptions sheet;
    sheet.certificate = options.certificate;
    sheet.prefecture = options.prefecture;
    sheet.monitor = options.printMode == 2 || options.printMode == 3;
    sheet.trial = options.printMode == 4 || options.printMode == 5;
    return sheet;
}

// Draws one field, moved by dx and dy: zero for the single fields of a page, a multiple of the row
// step for fields in a row block. An empty text adds no item to the page.
void drawField(StatementCanvas& canvas, const Field& field, const FieldContext& context, qreal dx, qreal dy)
{
    if (field.claimOnly && context.certificate)
        return;
    const QString text = field.source(context);
    if (text.isEmpty())
        return;
    const qreal x = field.x + dx;
    // A certificateY of 0 means that the field has no place of its own on a certificate and stays
    // at its usual height.
    const qreal y = (context.certificate && field.certificateY > 0 ? field.certificateY : field.y) + dy;
    switch (field.kind) {
    case FieldKind::Digits: canvas.digitBox(field.name, x, y, field.pitch, text); break;
    case FieldKind::Fit: canvas.fitText(field.name, x, y, field.width6, text); break;
    case FieldKind::Fit9: canvas.fitText9(field.name, x, y, field.width6, text); break;
    case FieldKind::Plain7: canvas.text(field.name, x, y, 7, text); break;
    case FieldKind::LongText: {
        // The limit counts bytes, not characters, and is exclusive. With limitBytes 41, a text of
        // 40 bytes stays on one line and one of 41 bytes is split; without a splitBytes of its own
        // the split is then asked for at 40.
        if (rtl::byteLength(text) < field.limitBytes) {
            canvas.fitText(field.name, x, y, field.width6, text);
            break;
        }
        const auto [first, second] = splitAtBytes(text, field.splitBytes > 0 ? field.splitBytes : field.limitBytes - 1);
        // The two lines have their own heights and their own fitting width, so each half is shrunk
        // by itself and they may come out at different sizes.
        canvas.fitText(field.name, x, field.y1 + dy, field.twoLineWidth6, first);
        canvas.fitText(field.name, x, field.y2 + dy, field.twoLineWidth6, second);
        break;
    }
    }
}

} // namespace

// True only for output that is not a preview: modes 0, 2 and 4 come to 0 in outputMode and give
// false whatever the number of pages.
bool rulesAsPictureFor(int printMode, int pageCount)
{
    return outputMode(printMode) != 0 && pageCount >= kRulesPicturePages;
}

// Strips the monitor or trial variant from the mode: 2 and 4 become 0, 3 and 5 become 1, and other
// values pass through unchanged.
int outputMode(int printMode)
{
    if (printMode == 2 || printMode == 3)
        return printMode - 2;
    if (printMode == 4 || printMode == 5)
        return printMode - 4;
    return printMode;
}

// The measure keeps a reference to the metrics object, so m_metrics has to be constructed before
// it and destroyed after it. Members are initialised in the order the class declares them, not in
// the order of this list.
StatementFormPrinter::StatementFormPrinter(const FormDefinition& definition)
    : m_definition(definition)
    , m_metrics(std::make_unique<report::TextMetrics>())
    , m_measure(std::make_unique<TextMeasure>(*m_metrics))
{
}

StatementFormPrinter::~StatementFormPrinter() = default;

// A definition without a variant function serves every code and month itself. Otherwise the
// variant is chosen by the requested code, where 0 stands for the definition's own code.
const FormDefinition& StatementFormPrinter::formFor(const PrintOptions& options) const
{
    if (!m_definition.variant)
        return m_definition;
    return m_definition.variant(options.yosikiCD != 0 ? options.yosikiCD : m_definition.yosikiCD, options.serviceYM);
}

// Draws a form once for each combination of definition, sheet options and picture setting, and
// hands the same items to every page that needs them. The items are const because the pages share
// them: a change made for one page would show on the others.
std::shared_ptr<const std::vector<report::PageItem>> StatementFormPrinter::sheet(const FormDefinition& form,
                                                                                const PrintOptions& options)
{
    const SheetOptions wanted = sheetOptions(options);
    // Forms are told apart by address, so a definition must stay where it is and keep its layout
    // for as long as this printer is used.
    for (const Sheet& sheet : m_sheets)
        if (sheet.form == &form && sheet.options == wanted && sheet.picture == options.rulesAsPicture)
            return sheet.items;
    std::vector<report::PageItem> items = drawSheet(form.layout, wanted, *m_metrics);
    // The rules as one picture at a printer's resolution: a page then draws its form in one
    // step, and a PDF file holds the picture once.
    constexpr qreal formDotsPerInch = 300;
    if (options.rulesAsPicture)
        items = withRulesAsPicture(std::move(items), formDotsPerInch);
    m_sheets.push_back({&form, wanted, options.rulesAsPicture,
                        std::make_shared<const std::vector<report::PageItem>>(std::move(items))});
    return m_sheets.back().items;
}

// The title comes from the printer's own definition, even when the pages are drawn with a variant
// of it.
report::Document StatementFormPrinter::emptyDocument() const
{
    report::Document document;
    document.title = m_definition.reportTitle;
    document.pageSize = QSizeF(a4WidthMm, a4LengthMm);
    document.reuseShapedText = true;
    return document;
}

// The page number runs through the whole document, so statements appended one after another
// continue it, while the numbers in the page boxes come from the context and start again. The
// returned reference points into document.pages and may not survive the next push_back, so finish
// drawing a page before adding another.
report::Page& StatementFormPrinter::newPage(report::Document& document, const FormDefinition& form,
                                           const PrintOptions& options)
{
    report::Page page;
    page.number = document.pageCount() + 1;
    page.background = sheet(form, options);
    document.pages.push_back(std::move(page));
    return document.pages.back();
}

int StatementFormPrinter::pageCount(const THknRepKaigoSien& statement)
{
    return pageCount(statement, officeRecipientsPerPage);
}

// Each group starts on a new page, so the rounding up is done per group: groups of 7 and 3
// recipients at 5 a page give 2 + 1 = 3 pages, not the 2 that 10 together would need. An empty
// group adds none, and the lower bound of 1 keeps the division valid.
int StatementFormPrinter::pageCount(const THknRepKaigoSien& statement, int recipientsPerPage)
{
    const int perPage = std::max(1, recipientsPerPage);
    int pages = 0;
    for (const auto& group : statement.Groups)
        pages += (static_cast<int>(group->Riyosya.size()) + perPage - 1) / perPage;
    return pages;
}

// Draws everything variable on one page. firstItem is the index of the page's first item within
// its whole list, from which row numbers are counted; itemCount limits only the recipient rows,
// since the other rows come from lists already cut to the page.
void StatementFormPrinter::drawValues(const FormDefinition& form, report::Page& page, const FieldContext& context,
                                      int firstItem, int itemCount)
{
    // Room for the values at once: a page's items grow by the hundreds, one a digit.
    page.items.reserve(std::max<std::size_t>(m_itemsHint, 64));
    StatementCanvas canvas(page, *m_measure);
    const auto mark = [&canvas](const QString& name, const MarkSpot& spot) {
        if (spot.box)
            canvas.box(name, spot.rect);
        else
            canvas.circle(name, spot.rect);
    };
    // A rule whose spot the layout does not have is skipped before its condition is called, so one
    // set of rules can serve layouts with different marks.
    for (const MarkRule& rule : form.marks)
        if (const MarkSpot* spot = form.layout.mark(rule.spot); spot && rule.when(context))
            mark(rule.spot, *spot);
    for (const Field& field : form.fields)
        drawField(canvas, field, context, 0, 0);
    // One copy of the page's context for its rows, each row setting its own item.
    FieldContext row = context;
    for (const RowBlock& block : form.rowBlocks) {
        for (int k = 0; k < block.rows; ++k) {
            // Each row begins from the page's own values. Without this reset, a row of one block
            // would still carry the item that an earlier row or block had set.
            row.line = context.line;
            row.column = context.column;
            row.recipient = context.recipient;
            row.resident = context.resident;
            row.remark = context.remark;
            row.specialItem = context.specialItem;
            row.reduction = context.reduction;
            row.slipLine = context.slipLine;
            // Takes the k-th item of a page list. Past the end it gives false and leaves the
            // target at the page's value, so a block with more rows than items leaves its
            // remaining rows blank.
            const auto take = [k](const auto& items, auto& target) {
                if (k >= static_cast<int>(items.size()))
                    return false;
                target = items[static_cast<std::size_t>(k)];
                return true;
            };
            bool present = false;
            switch (block.items) {
            case RowItems::Lines: present = take(context.pageLines, row.line); break;
            case RowItems::MealLines: present = take(context.pageMeals, row.line); break;
            case RowItems::ResidentLines: present = take(context.pageResidents, row.resident); break;
            case RowItems::Columns: present = take(context.pageColumns, row.column); break;
            case RowItems::Remarks: present = take(context.pageRemarks, row.remark); break;
            case RowItems::SpecialItems: present = take(context.pageSpecialItems, row.specialItem); break;
            case RowItems::ExceptionLines: present = take(context.pageExceptionLines, row.line); break;
            case RowItems::Reductions: present = take(context.pageReductions, row.reduction); break;
            case RowItems::SlipLines: present = take(context.pageSlipLines, row.slipLine); break;
            case RowItems::Recipients: {
                // Recipient rows index the whole group, not a page list: on a page starting at 5,
                // row 2 shows the recipient with index 7. Both bounds are needed, one for the
                // page's share and one for the group's size.
                const int index = firstItem + k;
                present = k < itemCount && context.officeGroup
                          && index < static_cast<int>(context.officeGroup->Riyosya.size());
                if (present)
                    row.recipient = context.officeGroup->Riyosya[static_cast<std::size_t>(index)].get();
                break;
            }
            }
            // A row without an item gets neither marks nor fields, so field sources and conditions
            // of a block run only when its item is set.
            if (!present)
                continue;
            // Counted from 1 and carried on over pages: row 0 of a page starting at item 5 is
            // number 6.
            row.itemNumber = firstItem + k + 1;
            for (const auto& [spotName, when] : block.marks) {
                // The layout names row marks by row index from 0, so the third row of a block
                // looks for the spot name followed by #2. The drawn item carries the name without
                // that suffix.
                const MarkSpot* spot = form.layout.mark(QStringLiteral("%1#%2").arg(spotName).arg(k));
                if (spot && when(row))
                    mark(spotName, *spot);
            }
            // Fields are designed for row 0 and shifted by whole steps: with a dy of 30, row 3
            // lies 90 units below it.
            for (const Field& field : block.fields)
                drawField(canvas, field, row, block.dx * k, block.dy * k);
        }
    }
    // Pages of one run tend to hold similar numbers of items, so this page's count sets the space
    // reserved for the next.
    m_itemsHint = page.items.size();
}

namespace {

// Recognises a meal line by the first two digits of its service code. The answer counts only for
// forms that set skipMealLines.
bool isMealLine(const THknRepKohiBetuMeisai& line)
{
    return line.ServiceCode.startsWith(QLatin1String("50"));
}

// The next up to `count` items from `from`, advancing it.
template <class T>
std::vector<const T*> takeNext(const std::vector<const T*>& items, std::size_t& from, int count)
{
    std::vector<const T*> taken;
    // A count of 0 takes nothing and leaves the position where it was. A caller looping until a
    // list is used up must therefore not fill a list for which the form has no rows. Twelve items
    // at 5 a page come out as 5, 5 and 2.
    while (from < items.size() && static_cast<int>(taken.size()) < count)
        taken.push_back(items[from++]);
    return taken;
}

// The same for special-treatment items, stopping before an item whose disease differs from
// the one before it.
std::vector<const TTokuteiMeisai*> takeSameDisease(const std::vector<const TTokuteiMeisai*>& items, std::size_t& from,
                                                   int count)
{
    std::vector<const TTokuteiMeisai*> taken;
    // Only neighbours are compared and nothing is sorted: diseases A, A, B, A give three pages, A
    // A, then B, then A. The first item is taken whatever its disease, so each call with a
    // positive count moves on.
    while (from < items.size() && static_cast<int>(taken.size()) < count
           && (taken.empty() || items[from]->Syobyo == taken.back()->Syobyo))
        taken.push_back(items[from++]);
    return taken;
}

} // namespace

// Adds one claim statement to the document. For each payer group the records are sorted into
// separate lists, one for each kind of row the form has, and all lists are then cut into pages
// side by side.
void StatementFormPrinter::append(report::Document& document, const THknRepKyotaku& statement,
                                  const PrintOptions& options)
{
    const FormDefinition& form = formFor(options);
    const PageLimits& limits = form.limits;
    FieldContext context;
    context.statement = &statement;
    context.certificate = options.certificate;
    context.serviceYM = options.serviceYM;
    context.yosikiCD = options.yosikiCD != 0 ? options.yosikiCD : form.yosikiCD;
    // A certificate has no heading tag; a claim gets the one the layout gives for the prefecture.
    context.heading = options.certificate ? 0 : headingTag(form.layout, options.prefecture);
    context.municipalityManaged = options.municipalityManaged;
    // The pages are planned first: the page boxes show how many there are, and no page is
    // drawn over another or left with nothing but the printed form.
    struct PlannedPage {
        // The context of a page together with the index of its first service line, which
        // drawValues needs for the row numbers.
        FieldContext context;
        int firstLine = 0;
    };
    std::vector<PlannedPage> planned;
    for (const auto& payer : statement.KohiBetu) {
        std::vector<const THknRepKohiBetuMeisai*> lines;
        std::vector<const THknRepKohiBetuMeisai*> meals;
        std::vector<const THknRepKohiBetuMeisai*> exceptions;
        for (const auto& line : payer->Lines) {
            // Tested before the meal rule, so a line with an insurer number goes to the exception
            // rows even if its code is a meal code. On a form without such rows it is treated like
            // any other line.
            if (form.exceptionLinesPerPage > 0 && !line->HokensyaNo.isEmpty()) {
                exceptions.push_back(line.get());
            } else if (form.skipMealLines && isMealLine(*line)) {
                // A form that skips meal lines but has no meal rows drops them here; collected,
                // they would never be used up by the page loop.
                if (form.mealLinesPerPage > 0)
                    meals.push_back(line.get());
            } else {
                lines.push_back(line.get());
            }
        }
        std::vector<const THknRepTokuteiNyusyosyaMeisai*> residents;
        // Collected only when the form has rows for them, because the page loop runs until this
        // list is used up.
        if (form.residentLinesPerPage > 0)
            for (const auto& line : payer->TokuteiNyusyosya.Lines)
                residents.push_back(line.get());
        std::vector<const THknRepKinkyuRyoyo*> emergencies;
        std::vector<QString> remarks;
        if (form.emergencyCare)
            for (const auto& record : payer->KinkyuRyoyo) {
                // Each record gets a page of its own below, while the remark lines of all records
                // run together into one list that fills the remark rows page after page.
                emergencies.push_back(record.get());
                for (int i = 0; i < record->Tekiyo.count(); ++i)
                    remarks.push_back(record->Tekiyo[i]);
            }
        using Special = FormDefinition::SpecialTreatment;
        std::vector<const THknRepTokuteiSinryo*> specials;
        std::vector<const TTokuteiMeisai*> specialItems;
        std::vector<const THknRepTokuteiSinryo*> itemRecords;  // the record of each item
        for (const auto& record : payer->TokuteiSinryo) {
            // With categories, whole records are shown one to a page and their remarks join the
            // common list. With items, the single items are shown, and itemRecords keeps the
            // owning record at the same index as each item.
            if (form.specialTreatment == Special::Categories) {
                specials.push_back(record.get());
                for (int i = 0; i < record->Tekiyo.count(); ++i)
                    remarks.push_back(record->Tekiyo[i]);
            } else if (form.specialTreatment == Special::Items) {
                for (const auto& item : record->Items) {
                    specialItems.push_back(item.get());
                    itemRecords.push_back(record.get());
                }
                // Leaves the loop after the first record, so the items of later records are not
                // collected.
                if (form.firstSpecialRecordOnly)
                    break;
            }
        }
        // The reduction rows start again with every payer group.
        std::vector<const THknRepSyafukuKeigenMeisai*> reductions;
        // Needs rows on the form, the recipient's reduction flag and a claim rather than a
        // certificate.
        if (form.reductionRowsPerPage > 0 && statement.Riyosya.SyafukuKeigen && !options.certificate)
            for (const auto& row : statement.SyafukuKeigen)
                reductions.push_back(row.get());
        std::vector<const THknRepKohiBetuSyukei*> columns;
        if (limits.totals > 0)
            for (const auto& column : payer->SyuruiSyukei)
                columns.push_back(column.get());
        std::size_t line = 0;
        std::size_t meal = 0;
        std::size_t resident = 0;
        std::size_t column = 0;
        std::size_t emergency = 0;
        std::size_t remark = 0;
        std::size_t special = 0;
        std::size_t specialItem = 0;
        std::size_t exception = 0;
        std::size_t reduction = 0;
        const std::size_t groupStart = planned.size();
        // Every group prints at least one page; then as long as anything is left to show.
        do {
            // The lists advance together, so a group needs as many pages as its longest list, not
            // the sum of them: 12 lines at 10 a page and 5 totals at 2 a page make 3 pages, the
            // third without lines. The loop ends only if each filled list advances, so a form that
            // shows remarks or special items needs a positive number of rows for them.
            FieldContext pageContext = context;
            pageContext.payer = payer.get();
            pageContext.firstGroupPage = planned.size() == groupStart;
            // Read before takeNext moves the position; afterwards it would be the start of the
            // next page.
            const int first = static_cast<int>(line);
            // At least one line is taken per page even if the form states no limit, so that the
            // lines are always used up.
            pageContext.pageLines = takeNext(lines, line, std::max(1, limits.lines));
            pageContext.pageMeals = takeNext(meals, meal, form.mealLinesPerPage);
            pageContext.pageResidents = takeNext(residents, resident, form.residentLinesPerPage);
            pageContext.pageColumns = takeNext(columns, column, limits.totals);
            pageContext.pageExceptionLines = takeNext(exceptions, exception, form.exceptionLinesPerPage);
            pageContext.pageReductions = takeNext(reductions, reduction, form.reductionRowsPerPage);
            // Has to be worked out before the record below is taken. It is true only on the very
            // first page of the statement, and also when there is no emergency record at all.
            pageContext.firstEmergencyPage = emergency == 0 && planned.empty();
            if (emergency < emergencies.size())
                pageContext.emergency = emergencies[emergency++];
            for (int i = 0; i < limits.subLines && remark < remarks.size(); ++i)
                pageContext.pageRemarks.push_back(remarks[remark++]);
            if (special < specials.size())
                pageContext.special = specials[special++];
            if (form.specialTreatment == Special::Items && !payer->TokuteiSinryo.empty()) {
                // Every page of the group names the disease of the items it shows.
                pageContext.special = specialItem < itemRecords.size() ? itemRecords[specialItem]
                                      : form.firstSpecialRecordOnly ? payer->TokuteiSinryo.front().get()
                                                                    : payer->TokuteiSinryo.back().get();
                // A form without its own number of item rows uses its remark rows as the limit.
                const int perPage = form.specialItemsPerPage > 0 ? form.specialItemsPerPage : limits.subLines;
                if (form.specialItemsByDisease)
                    pageContext.pageSpecialItems = takeSameDisease(specialItems, specialItem, perPage);
                else
                    pageContext.pageSpecialItems = takeNext(specialItems, specialItem, perPage);
            }
            planned.push_back({std::move(pageContext), first});
        } while (line < lines.size() || meal < meals.size() || resident < residents.size() || column < columns.size()
                 || emergency < emergencies.size() || remark < remarks.size() || special < specials.size()
                 || specialItem < specialItems.size() || exception < exceptions.size()
                 || reduction < reductions.size());
        // A certificate shows only the first payer group, though with all the pages that group
        // needs.
        if (options.certificate)
            break;
    }
    // A statement without claim records prints the bare form.
    if (planned.empty()) {
        newPage(document, form, options);
        return;
    }
    int number = 0;
    for (PlannedPage& plan : planned) {
        // The total covers all payer groups and is known only now, which is why drawing waits
        // until planning is complete.
        plan.context.pageCount = static_cast<int>(planned.size());
        plan.context.pageNumber = ++number;
        report::Page& page = newPage(document, form, options);
        drawValues(form, page, plan.context, plan.firstLine, static_cast<int>(plan.context.pageLines.size()));
    }
}

// Adds an office's care-plan support statement, either as rows of recipients grouped on shared
// pages or, where the form asks for it, as a separate statement for each recipient.
void StatementFormPrinter::append(report::Document& document, const THknRepKaigoSien& statement,
                                  const PrintOptions& options)
{
    const FormDefinition& form = formFor(options);
    FieldContext context;
    context.office = &statement;
    context.serviceYM = options.serviceYM;
    context.unitPriceUnread = options.unitPriceUnread;
    // The request for a certificate counts only on forms that have one; on others the values are
    // drawn as for a claim, heading included.
    context.certificate = options.certificate && form.officeCertificate;
    context.heading = context.certificate ? 0 : headingTag(form.layout, options.prefecture);
    // A statement of each recipient: none without a recipient.
    if (form.recipientStatements) {
        appendRecipientStatements(document, form, statement, context, options);
        return;
    }
    // An office without recipients prints the bare form.
    if (statement.Groups.empty() || std::all_of(statement.Groups.begin(), statement.Groups.end(),
                                                [](const auto& group) { return group->Riyosya.empty(); })) {
        newPage(document, form, options);
        return;
    }
    const int perPage = std::max(1, form.recipientsPerPage);
    // Uses the same page size as the loop below, so the total in the page boxes matches the pages
    // added. Groups without recipients add nothing in either place.
    context.pageCount = pageCount(statement, perPage);
    int statementPage = 0;
    for (const auto& group : statement.Groups) {
        const int recipients = static_cast<int>(group->Riyosya.size());
        for (int first = 0; first < recipients; first += perPage) {
            report::Page& page = newPage(document, form, options);
            FieldContext pageContext = context;
            pageContext.officeGroup = group.get();
            // The page's single fields see its first recipient; the rows then set their own.
            pageContext.recipient = group->Riyosya[static_cast<std::size_t>(first)].get();
            pageContext.pageNumber = ++statementPage;
            // The last page of a group holds the remainder: 7 recipients at 5 a page give a second
            // page with first 5 and a count of 2.
            drawValues(form, page, pageContext, first, std::min(perPage, recipients - first));
        }
    }
}

// Gives each recipient a statement with its own page numbers, starting again at 1. Unlike the
// office rows, the pages here are filled with the recipient's service lines, split into ordinary
// and exception lines.
void StatementFormPrinter::appendRecipientStatements(report::Document& document, const FormDefinition& form,
                                                     const THknRepKaigoSien& statement, const FieldContext& context,
                                                     const PrintOptions& options)
{
    for (const auto& group : statement.Groups) {
        for (const auto& recipient : group->Riyosya) {
            std::vector<const THknRepKohiBetuMeisai*> lines;
            std::vector<const THknRepKohiBetuMeisai*> exceptions;
            for (const auto& line : recipient->Lines)
                (form.exceptionLinesPerPage > 0 && !line->HokensyaNo.isEmpty() ? exceptions : lines).push_back(line.get());
            std::vector<FieldContext> pages;
            std::size_t line = 0;
            std::size_t exception = 0;
            // Runs at least once, so a recipient without any line still gets a page.
            do {
                FieldContext page = context;
                page.officeGroup = group.get();
                page.recipient = recipient.get();
                page.pageLines = takeNext(lines, line, std::max(1, form.limits.lines));
                page.pageExceptionLines = takeNext(exceptions, exception, form.exceptionLinesPerPage);
                pages.push_back(std::move(page));
            } while (line < lines.size() || exception < exceptions.size());
            int number = 0;
            for (FieldContext& page : pages) {
                page.pageCount = static_cast<int>(pages.size());
                page.pageNumber = ++number;
                // The first item is 0 on each page, so row numbers start again at 1 there.
                drawValues(form, newPage(document, form, options), page, 0, static_cast<int>(page.pageLines.size()));
            }
        }
    }
}

// Lays out a slip as a document of its own. The number of pages is worked out from the line count
// before drawing, and the loop follows that number rather than the lines left.
report::Document StatementFormPrinter::layOut(const THKyufuKanri& slip, const SlipOffice& office,
                                              const PrintOptions& options)
{
    const FormDefinition& form = formFor(options);
    report::Document document = emptyDocument();
    FieldContext context;
    context.slip = &slip;
    context.slipOffice = &office;
    context.serviceYM = options.serviceYM;
    context.heading = headingTag(form.layout, options.prefecture);
    std::vector<const THKyufuItem*> lines;
    for (const auto& item : slip.Rep.Items)
        lines.push_back(item.get());
    const int perPage = std::max(1, form.limits.lines);
    context.slipPriorDays = options.slipPriorDays;
    const int lineCount = static_cast<int>(lines.size());
    // With a spare last page there is always at least one free row at the end: 20 lines at 20 a
    // page give 2 pages, the second without lines, and no lines give 1. Without it, 20 lines give
    // 1 page and an empty slip gives a document without pages.
    context.pageCount = form.slipSpareLastPage ? lineCount / perPage + 1 : (lineCount + perPage - 1) / perPage;
    std::size_t next = 0;
    for (int number = 1; number <= context.pageCount; ++number) {
        FieldContext pageContext = context;
        pageContext.pageNumber = number;
        // Taken before takeNext advances the position, so that row numbers continue from the
        // previous page.
        const int first = static_cast<int>(next);
        pageContext.pageSlipLines = takeNext(lines, next, perPage);
        drawValues(form, newPage(document, form, options), pageContext, first,
                   static_cast<int>(pageContext.pageSlipLines.size()));
    }
    return document;
}

// Makes a document for one statement. Several statements can share one document by calling append
// repeatedly on the same one, which also reuses the forms already drawn.
report::Document StatementFormPrinter::layOut(const THknRepKyotaku& statement, const PrintOptions& options)
{
    report::Document document = emptyDocument();
    append(document, statement, options);
    return document;
}

report::Document StatementFormPrinter::layOut(const THknRepKaigoSien& statement, const PrintOptions& options)
{
    report::Document document = emptyDocument();
    append(document, statement, options);
    return document;
}

} // namespace statementforms
