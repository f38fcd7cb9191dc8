#pragma once

// Lays a statement out on its form: the static form as every page's background, then the
// values of each page. A statement without payer groups (an office statement without
// recipients) is one bare sheet of the form. A statement prints payer group by payer group, each group starting on
// a fresh page and taking as many pages as its lines (and total columns) need; a certificate
// prints the first group only. The care-plan support statement of an office prints its
// payer groups five recipients to a page.

#include "modules/claims/statementforms/FormDefinition.h"
#include "platform/report/PageModel.h"

#include <map>
#include <memory>
#include <vector>

namespace report {
class TextMetrics;
}

namespace statementforms {
class TextMeasure;
}

namespace statementforms {

struct PrintOptions {
    bool certificate = false;
    int prefecture = 0;
    // The print mode's mark: 2 and 3 "モニタ印刷", 4 and 5 "試算用".
    int printMode = 0;
    int serviceYM = 0;  // yyyymm; forms whose captions follow the fee revision read it
    int yosikiCD = 0;   // the statement's form code, for forms of two variants; 0: the form's own
    bool municipalityManaged = false;  // every service type of the statement is municipality-managed
    // For a printer or a PDF file: the form's rules as one picture (see withRulesAsPicture),
    // which the output holds once for all pages. A preview keeps them as lines, which stay
    // sharp at a screen's resolution.
    bool rulesAsPicture = false;
    QString slipPriorDays;  // the short-stay slip's planned days of the period's earlier months
    // The office's unit price could not be read (the failure has been shown): its boxes stay
    // empty, which "0000" for an office without a price would not tell apart.
    bool unitPriceUnread = false;
};

// The print mode without its mark: 0 preview, anything else print.
int outputMode(int printMode);

// From how many printed pages a document carries its form's rules as one picture: the
// picture (about 0.8 MB a form in a PDF file) is held once for every page of the output, so
// it pays off over many pages; a shorter print is smaller and faster with the rules as lines.
inline constexpr int kRulesPicturePages = 16;
bool rulesAsPictureFor(int printMode, int pageCount);

class StatementFormPrinter {
public:
    explicit StatementFormPrinter(const FormDefinition& definition);
    ~StatementFormPrinter();
    StatementFormPrinter(const StatementFormPrinter&) = delete;
    StatementFormPrinter& operator=(const StatementFormPrinter&) = delete;

    const FormDefinition& definition() const { return m_definition; }

    // The pages of a statement; appended to `document` when given (a run of statements to
    // one file), else a document of its own.
    report::Document layOut(const THknRepKyotaku& statement, const PrintOptions& options);
    report::Document layOut(const THknRepKaigoSien& statement, const PrintOptions& options);
    void append(report::Document& document, const THknRepKyotaku& statement, const PrintOptions& options);
    void append(report::Document& document, const THknRepKaigoSien& statement, const PrintOptions& options);

    // The pages of a benefit-management slip and the care-plan office its entry read: the
    // header on every page, limits.lines lines to a page; a slip without lines has none.
    report::Document layOut(const THKyufuKanri& slip, const SlipOffice& office, const PrintOptions& options);

    // The pages of an office's care-plan support statement: five recipients to a page, each
    // payer group on pages of its own.
    static int pageCount(const THknRepKaigoSien& statement);
    // The same with `recipientsPerPage` recipients to a page.
    static int pageCount(const THknRepKaigoSien& statement, int recipientsPerPage);

private:
    struct Sheet {
        const FormDefinition* form;
        SheetOptions options;
        bool picture;
        std::shared_ptr<const std::vector<report::PageItem>> items;
    };
    // The definition that prints a statement of the options' form code and month.
    const FormDefinition& formFor(const PrintOptions& options) const;
    std::shared_ptr<const std::vector<report::PageItem>> sheet(const FormDefinition& form, const PrintOptions& options);
    report::Page& newPage(report::Document& document, const FormDefinition& form, const PrintOptions& options);
    void drawValues(const FormDefinition& form, report::Page& page, const FieldContext& context, int firstItem,
                    int itemCount);
    void appendRecipientStatements(report::Document& document, const FormDefinition& form,
                                   const THknRepKaigoSien& statement, const FieldContext& context,
                                   const PrintOptions& options);
    report::Document emptyDocument() const;

    const FormDefinition& m_definition;
    std::unique_ptr<report::TextMetrics> m_metrics;
    std::unique_ptr<TextMeasure> m_measure;  // faces and text widths kept from page to page
    std::size_t m_itemsHint = 0;  // the values the last page drew, to make room for as many
    std::vector<Sheet> m_sheets;
};

} // namespace statementforms
