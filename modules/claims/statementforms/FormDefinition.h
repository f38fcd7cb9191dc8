#pragma once

// A statement form as data: its static layout, the values it draws (each with its place,
// the way it prints and where it is read from), the rows its lines and total columns
// repeat in, its circle marks and its paging limits. FormBuilder makes a definition and
// keeps its static boxes and its values in one place: a value's boxes are drawn from the
// same numbers the value is drawn at, so a digit never falls across a box line.

#include "modules/claims/engine/MeisaiLoad.h"
#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementforms/FormLayout.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace report {
class TextMetrics;
}

namespace statementforms {

class TextMeasure;

// The care-plan office of a benefit-management slip as its print entry reads it.
struct SlipOffice {
    QString number;   // 事業所番号 as stored
    QString address;  // 住所１ followed by 住所２
};

// What the values of one page are read from.
struct FieldContext {
    const THknRepKyotaku* statement = nullptr;
    const THknRepKohiBetu* payer = nullptr;
    const THknRepKaigoSien* office = nullptr;
    const THknRepHokenKohiBetuSien* officeGroup = nullptr;
    int pageNumber = 1;
    int pageCount = 1;
    bool certificate = false;
    int serviceYM = 0;  // the statement's service month, yyyymm
    int yosikiCD = 0;   // the statement's form code (care or preventive care); 0: the form's own
    int heading = 0;    // the tag of the heading variant the sheet prints; 0 on a certificate
    bool municipalityManaged = false;  // every service type of the statement is municipality-managed
    bool unitPriceUnread = false;      // the office's unit price could not be read: its boxes stay empty
    // What the page shows of its payer group: service lines, meal lines, specified-resident
    // lines and total columns (the certificate's sum reads them).
    std::vector<const THknRepKohiBetuMeisai*> pageLines;
    std::vector<const THknRepKohiBetuMeisai*> pageMeals;
    std::vector<const THknRepTokuteiNyusyosyaMeisai*> pageResidents;
    // The emergency facility care record the page shows (one a page) and its remark lines.
    const THknRepKinkyuRyoyo* emergency = nullptr;
    bool firstEmergencyPage = false;
    bool firstGroupPage = false;  // the first page of its payer group
    std::vector<QString> pageRemarks;
    QString remark;
    // The special medical treatment record of the page and its itemised lines.
    const THknRepTokuteiSinryo* special = nullptr;
    std::vector<const TTokuteiMeisai*> pageSpecialItems;
    const TTokuteiMeisai* specialItem = nullptr;
    std::vector<const THknRepKohiBetuSyukei*> pageColumns;
    // The address-exception lines (lines of another insurer) and the reduction rows the page
    // shows, on the forms that list them apart.
    std::vector<const THknRepKohiBetuMeisai*> pageExceptionLines;
    std::vector<const THknRepSyafukuKeigenMeisai*> pageReductions;
    // A benefit-management slip, the care-plan office the entry read for it, and its lines of
    // the page.
    const THKyufuKanri* slip = nullptr;
    const SlipOffice* slipOffice = nullptr;
    std::vector<const THKyufuItem*> pageSlipLines;
    QString slipPriorDays;  // the short-stay slip: planned days of the period's earlier months
    // Row values: the item of the row and its 1-based number within its group.
    const THknRepKohiBetuMeisai* line = nullptr;
    const THknRepKohiBetuSyukei* column = nullptr;
    const THknRepRiyosyaSien* recipient = nullptr;
    const THknRepTokuteiNyusyosyaMeisai* resident = nullptr;
    const THknRepSyafukuKeigenMeisai* reduction = nullptr;
    const THKyufuItem* slipLine = nullptr;
    int itemNumber = 0;
};

using Source = std::function<QString(const FieldContext&)>;
using Condition = std::function<bool(const FieldContext&)>;

// Plain7: a text at 7 points as it stands, not fitted.
enum class FieldKind { Digits, Fit, Fit9, LongText, Plain7 };

struct Field {
    QString name;
    FieldKind kind = FieldKind::Digits;
    qreal x = 0;
    qreal y = 0;
    qreal pitch = 16;
    qreal width6 = 0;
    // Long texts: up to limitBytes - 1 bytes in one line at y, longer ones split after
    // limitBytes - 1 bytes (one less at a lead byte) into two lines at y1 and y2, fitted
    // at twoLineWidth6.
    int limitBytes = 0;
    qreal y1 = 0;
    qreal y2 = 0;
    qreal twoLineWidth6 = 1;
    int splitBytes = 0;  // long texts cut after this many bytes in place of limitBytes - 1
    bool claimOnly = false;  // left blank on a certificate
    qreal certificateY = 0;  // the row a certificate draws it on, where that is another (0: y)
    Source source;
};

enum class RowItems {
    Lines,
    MealLines,
    ResidentLines,
    Columns,
    Recipients,
    Remarks,
    SpecialItems,
    ExceptionLines,
    Reductions,
    SlipLines
};

// Fields repeated for the items of a page: row k is moved by (k dx, k dy).
struct RowBlock {
    RowItems items = RowItems::Lines;
    int rows = 1;
    qreal dx = 0;
    qreal dy = 0;
    std::vector<Field> fields;
    std::vector<std::pair<QString, Condition>> marks;  // per row: the mark spot "name#k"
};

struct MarkRule {
    QString spot;
    Condition when;
};

// Lines, total columns and sub-lines a page holds (the page counter's constants).
struct PageLimits {
    int lines = 1;
    int totals = 0;
    int subLines = 0;
};

// A form's statement loader (the claim engine's loader of its form).
using StatementLoad = std::function<bool(const TMeisaiLoadContext&, db::Query&, db::Query&, db::Query&,
                                         const TMeisaiLoadKey&, THknRepKyotaku&)>;

struct FormDefinition {
    QString unit;         // the report unit, e.g. RKR00310
    QString reportTitle;  // the preview's caption
    int yosikiCD = 0;     // the form code the loader reads
    StatementLoad load;
    bool usesTanTables = false;  // the print entry passes the short-stay twin flag on
    PageLimits limits;
    bool officeStatement = false;  // one statement for an office's recipients (form 7)
    int recipientsPerPage = 5;     // of an office statement
    bool officeCertificate = false;  // the office statement also prints as a certificate
    bool officeByRecipient = false;  // without every recipient, the request's recipient is loaded
    // Each recipient of the office statement prints a statement of its own: its detail lines
    // limits.lines to a page (lines of another insurer apart, exceptionLinesPerPage).
    bool recipientStatements = false;
    // The print entry reads the unit price of the preventive care management (social
    // resource 2600) of the office in the service month into the office's unit price.
    bool readsManagementUnitPrice = false;
    // Meal lines (service codes beginning "50") are left out of the service lines; forms with
    // a meal block show them there, mealLinesPerPage to a page.
    bool skipMealLines = false;
    int mealLinesPerPage = 0;
    int residentLinesPerPage = 0;  // specified-resident lines to a page
    // Emergency facility care: one record a page, its remark lines (all records' in turn)
    // limits.subLines to a page.
    bool emergencyCare = false;
    // Special medical treatment: by categories (one record a page, its remark lines
    // limits.subLines to a page) or itemised (limits.subLines items to a page).
    enum class SpecialTreatment { None, Categories, Items };
    SpecialTreatment specialTreatment = SpecialTreatment::None;
    bool firstSpecialRecordOnly = false;  // itemised: the items of a payer group's first record only
    // Itemised: the items of a page share their disease; an item of another disease than the
    // one before it opens a page.
    bool specialItemsByDisease = false;
    int specialItemsPerPage = 0;  // itemised: items a page; 0: limits.subLines
    // Lines of another insurer (their 保険者番号 set) in a section of their own, this many to
    // a page; 0: they are ordinary lines.
    int exceptionLinesPerPage = 0;
    // The social-welfare reduction rows listed in turn, this many to a page, while the
    // reduction applies and the statement is no certificate; 0: the form has fixed rows.
    int reductionRowsPerPage = 0;
    // The print entry asks whether every service type of the statement is managed by the
    // municipality (the comprehensive programme leaves its rate empty then).
    bool readsMunicipalityManagement = false;
    // Benefit-management slips: the last page always keeps a row to spare (lines div
    // limits.lines + 1 pages); the care-plan office is the one the caller names, when it
    // names one; the lines are named by the office's service agency when the environment
    // asks for it.
    bool slipSpareLastPage = false;
    bool slipOfficeFromCaller = false;
    bool slipLinesByAgency = false;
    FormLayout layout;
    std::vector<Field> fields;
    std::vector<RowBlock> rowBlocks;
    std::vector<MarkRule> marks;
    // A form whose printed captions and marks follow the statement's form code and service
    // month: the definition that prints a statement of them (given, the printer prints with
    // the definition it names).
    std::function<const FormDefinition&(int yosikiCD, int serviceYM)> variant;
};

// The width a printed choice takes at its size (design units).
qreal choiceWidth(const QString& text, qreal points);

// A report unit that prints a form per form code: the definition with the variant that
// prints a statement of the code the statement carries, as `choose` gives it.
FormDefinition withFormCodeVariants(FormDefinition definition, const FormDefinition& (*choose)(int yosikiCD));

// Where a caption of a value stands next to its boxes.
enum class LabelAt { None, Left, Above };

class FormBuilder {
public:
    explicit FormBuilder(FormDefinition& definition);
    ~FormBuilder();
    FormBuilder(const FormBuilder&) = delete;
    FormBuilder& operator=(const FormBuilder&) = delete;

    FormLayout& layout() { return m_definition.layout; }
    FormDefinition& definition() { return m_definition; }
    // The width of a text in the proportional face at the size (design units), as the
    // printer measures it.
    qreal textWidth(const QString& text, qreal points) const;

    // Static parts.
    void rule(qreal x1, qreal y1, qreal x2, qreal y2, qreal width = 0.8);
    void frame(qreal left, qreal top, qreal width, qreal height, qreal penWidth = 0.8);
    Caption& caption(qreal x, qreal y, qreal width, qreal height, const QString& text, qreal points = 8,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void verticalCaption(qreal x, qreal y, qreal height, const QString& text, qreal points = 8);
    void shade(qreal left, qreal top, qreal width, qreal height);
    void strike(qreal left, qreal top, qreal width, qreal height, bool rising = true);
    // The four variants of the form-number heading: "様式第二" top left (99), top right (1),
    // boxed "様式第2" with "(7131)" (15) and boxed "様式第二" with "7131" (25). The forms of
    // April 2006 on print the boxed identifier of 15 without its parentheses.
    enum class Identifier { Bracketed, Plain };
    void headings(const QString& kanjiNumber, const QString& arabicNumber, const QString& recordId,
                  Identifier boxedIdentifier = Identifier::Bracketed);
    // The same with the form number in kanji in every variant and the identifier without
    // parentheses; the boxes as wide as the number needs.
    void headings(const QString& kanjiNumber, const QString& recordId);
    // The title (a certificate's title in its place), the monitor and trial marks; gives the
    // title's caption, valid until the next caption is added.
    Caption& title(const QString& claimTitle, const QString& subtitle, qreal y);
    // The vertical letters of the claimant block: "請求事業者", on a certificate "事業者".
    void claimantLetters(qreal x, qreal y, qreal height);

    // Values and their boxes.
    // A value whose boxes the form draws itself.
    Field& field(Field field);
    Field& digits(const QString& name, qreal x, qreal y, qreal pitch, int boxes, Source source,
                  const QString& label = {}, LabelAt at = LabelAt::Left, bool claimOnly = false);
    Field& fit(const QString& name, qreal x, qreal y, qreal width6, Source source, const QString& label = {},
               LabelAt at = LabelAt::Left, bool claimOnly = false);
    Field& longText(const QString& name, qreal x, qreal y, qreal width6, int limitBytes, qreal y1, qreal y2,
                    Source source, const QString& label = {}, LabelAt at = LabelAt::Left);
    // Year, month and day of an era-dated text in two boxes each, "年" "月" "日" after them;
    // the era caption before the year comes from the text too.
    void eraDate(const QString& name, qreal yearX, qreal monthX, qreal dayX, qreal y, qreal pitch, Source eraText,
                 const QString& label = {}, bool claimOnly = false);
    // The same with a pitch of its own for the year, the month and the day.
    void eraDate(const QString& name, qreal yearX, qreal monthX, qreal dayX, qreal y, const qreal (&pitches)[3],
                 Source eraText, const QString& label = {}, bool claimOnly = false);
    // The same with the era name fitted at a place of its own, in a box of `width6` sixths of a
    // 10-point "a" (the forms that draw the era of a stay date as a text name its place).
    struct EraAt {
        qreal x = 0;
        qreal width6 = 0;
    };
    void eraDate(const QString& name, EraAt era, qreal yearX, qreal monthX, qreal dayX, qreal y, qreal pitch,
                 Source eraText, const QString& label = {});
    // The year, month and day boxes of eraDate alone, for a form that marks the era itself.
    void eraDigits(const QString& name, qreal yearX, qreal monthX, qreal dayX, qreal y, const qreal (&pitches)[3],
                   Source eraText, bool claimOnly = false);
    // A printed choice ("１．男") with its circle, enabled when the condition holds.
    void markItem(const QString& spot, qreal x, qreal y, const QString& text, Condition when, qreal points = 8);
    // A mark over a place of its own: an ellipse over the rectangle, or a thick frame round it.
    void markSpot(const QString& spot, const QRectF& rect, Condition when, bool box = false);

    // A block of repeated rows; its fields are added with rowDigits and rowFit, their boxes
    // for every row.
    RowBlock& rows(RowItems items, int count, qreal dx, qreal dy);
    Field& rowDigits(RowBlock& block, const QString& name, qreal x, qreal y, qreal pitch, int boxes, Source source,
                     bool claimOnly = false);
    // A printed choice with its circle in every row, circled when the row's condition holds.
    void rowMark(RowBlock& block, const QString& spot, qreal x, qreal y, const QString& text, Condition when);
    // The same with the circle `circleWidth` wide (a word's circle).
    void rowMark(RowBlock& block, const QString& spot, qreal x, qreal y, const QString& text, Condition when,
                 qreal circleWidth);
    Field& rowFit(RowBlock& block, const QString& name, qreal x, qreal y, qreal width6, Source source,
                  bool claimOnly = false);
    // The same with the drawn box ending at `boxRight` (design units, row 0) when the boxes of
    // the next value begin there: the text still fits to width6.
    Field& rowFit(RowBlock& block, const QString& name, qreal x, qreal y, qreal width6, qreal boxRight,
                  Source source);

private:
    Field& rowFit(RowBlock& block, const QString& name, qreal x, qreal y, qreal width6, qreal boxRight,
                  Source source, bool claimOnly);
    void labelFor(const QString& label, LabelAt at, const QRectF& box);
    void eraName(const QString& name, EraAt at, qreal y, Source eraText, const QString& label, bool claimOnly);
    qreal fitWidth(qreal width6) const;

    FormDefinition& m_definition;
    std::unique_ptr<report::TextMetrics> m_metrics;
    std::unique_ptr<TextMeasure> m_measure;  // the faces and widths the form's texts need
};

} // namespace statementforms
