#pragma once

// What the form tests share: statements made by hand, the words pdftotext reads from a
// written PDF with their places in design units, and the text a field's boxes hold there.

#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ReportRecords.h"
#include "modules/claims/statementforms/FormDefinition.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace statementforms::testing {

struct PdfWord {
    QString text;
    QRectF box;  // design units
};

// The words of a page of the PDF, as pdftotext -bbox reads them.
std::vector<PdfWord> pdfWords(const QString& path, int page);

// The words whose middle lies in the area, left to right, joined.
QString wordsIn(const std::vector<PdfWord>& words, const QRectF& area);
// The area of a digit field's boxes (row k of a row block moved by dx, dy).
QRectF digitArea(const FormDefinition& form, const QString& name, int boxes, qreal dx = 0, qreal dy = 0);
// The area of a fitted text at (x, y): from x over the width, one line.
QRectF textArea(qreal x, qreal y, qreal width);

// The texts the page model drew for a field, joined in drawing order reversed for digit
// boxes (they are drawn from the right) .
QString drawnDigits(const report::Page& page, const QString& name);
QString drawnText(const report::Page& page, const QString& name);

// A statement of one insured person with the given payers' lines and total columns.
THknRepKyotaku sampleStatement();
THknRepKohiBetu& addPayer(THknRepKyotaku& statement, const QString& futansyaNo, const QString& jukyusyaNo);
THknRepKohiBetuMeisai& addLine(THknRepKohiBetu& payer, const QString& name, const QString& code,
                               const QString& tensu, const QString& nissu, const QString& serviceTensu);
THknRepKohiBetuSyukei& addColumn(THknRepKohiBetu& payer, const QString& type, const QString& name,
                                 const QString& units, const QString& price);

// The totals of a short-stay payer group: 12345 units (2000 public) at 1050, 13000 planned,
// 12000 inside and 345 outside the limit, the days served and a public charge of 500.
void setShortStayTotals(THknRepKohiBetu& payer, int days);

// An emergency care record (肺炎 from 2005-04-03, 1500 units) with its remark lines; a special
// medical record of a disease with its remark lines and items.
THknRepKinkyuRyoyo& addEmergency(THknRepKohiBetu& payer, int remarks);
THknRepTokuteiSinryo& addSpecial(THknRepKohiBetu& payer, const QString& disease, int remarks, int items);

// Specified-resident lines "食費1" ... with their part's totals, and a social-welfare
// reduction detail of a service type.
void addResidents(THknRepKohiBetu& payer, int count);
// Special medical items of one record whose diseases are the given names in turn.
void addItems(THknRepKohiBetu& payer, const QStringList& diseases);

// The statement laid out on a form for a service month (and the prefecture's insurer rules).
report::Document layOut(const FormDefinition& form, const THknRepKyotaku& statement, int serviceYM,
                        bool certificate = false, int prefecture = 0);
// How many items of the name each page of the document draws.
std::vector<int> countsOf(const report::Document& document, const char* name);
THknRepSyafukuKeigenMeisai& addReduction(THknRepKyotaku& statement, const QString& type, const QString& remark);

// The texts the static form of a page prints (a vertical caption's letters joined).
QStringList sheetTexts(const report::Page& page);
// Each two texts of the page (the printed sheet's captions and the statement's values) whose
// printed lines lie over each other, as "a / b": a caption read into its neighbour.
QStringList textsOverEachOther(const report::Page& page);
// Each printed line of the page wider than its item's rectangle, as "text (needs, has)": a
// caption or value that runs out of its box into the rules.
QStringList textsWiderThanTheirBoxes(const report::Page& page);
// Each printed line of the page that reaches beyond the form's band (10 mm in from every
// edge of the A4 sheet), where the form has no rules to hold it.
QStringList textsOutsideTheForm(const report::Page& page);
// Each printed line of the page (of the part of it given, in mm) that a rule or a frame's edge
// runs through, as "text (rule)": a caption or a name box drawn across the form's lines.
QStringList textsCutByRules(const report::Page& page, const QRectF& within = QRectF(0, 0, 210, 297));
// The names of the marks (circles and frames) drawn on a page, in drawing order.
QStringList marksOn(const report::Page& page);
// The pictures a page draws, its background's included (a printed form's rules are one).
int picturesOn(const report::Page& page);
// The same sorted, without the birth era and sex every sample statement circles.
QStringList valueMarks(const report::Page& page);
// The names sorted.
QStringList sortedNames(const std::vector<const char*>& names);

struct BoxCase {
    const char* field;
    int boxes;
    qreal dy;
    const char* text;
};
// Writes the document to PDF and checks each value inside its boxes on a page.
void expectInBoxes(const FormDefinition& form, const report::Document& document, int page,
                   const std::vector<BoxCase>& cases);

// Where the PNG pictures of the forms go to be looked at.
QString shotPath(const QString& name);
// The same in a folder of its own under shots/ in the test process's own folder.
QString shotPath(const QString& name, const QString& folder);

// A benefit-management slip line, and a slip of April 2024 with `lines` lines and the total 3603.
THKyufuItem& addSlipLine(THKyufuKanri& slip, const QString& name, const QString& number, int kindIndex,
                         const QString& type, const QString& units);
THKyufuKanri sampleSlip(int lines = 3);

// An output that keeps what it is given to preview or print, and the copies last asked for.
class RecordingOutput : public StatementOutput {
public:
    void preview(report::Document document, int copies) override
    {
        previewed.push_back(std::move(document));
        lastCopies = copies;
    }
    bool print(report::Document document, int copies) override
    {
        printed.push_back(std::move(document));
        lastCopies = copies;
        return true;
    }
    std::vector<report::Document> previewed;
    std::vector<report::Document> printed;
    int lastCopies = 0;
};

} // namespace statementforms::testing
