// 様式第七（三）, the preventive care-management fee of the comprehensive programme, from
// April 2015: a statement of one recipient of the care-plan office, its fee lines in the upper
// section and the lines of another insurer in the lower one.

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Only the exact text "0" counts as an unset number and comes back empty; "00" or a zero with a
// space passes through unchanged.
QString unlessZero(const QString& text)
{
    return text == u"0" ? QString() : text;
}

// True only when there is an office group and its payer number is neither empty nor "0". The
// totals use this to choose the column for the claim and to decide whether the public column is
// filled.
bool publicGroup(C c)
{
    return c.officeGroup && !unlessZero(c.officeGroup->KohiFutansyaNo).isEmpty();
}

// Dereferences without a test, so the value functions that use it may run only on a context whose
// recipient is set.
const THknRepRiyosyaSien& recipient(C c)
{
    return *c.recipient;
}

// Nothing is read from a recipient here: the calls fix places and captions, and the small
// functions passed along fetch the text later from the context they are given.
void addRecipientHeader(FormBuilder& b)
{
    b.frame(38, 38, 718, 1045, 1.2);
    b.digits(QStringLiteral("kohiFutansyaNo"), 332, 101, 25, 8,
             [](C c) { return c.officeGroup ? unlessZero(c.officeGroup->KohiFutansyaNo) : QString(); },
             QStringLiteral("公費負担者番号"), LabelAt::Left, true);
    b.digits(QStringLiteral("kohiJukyusyaNo"), 306, 129, 25, 7, [](C c) { return unlessZero(recipient(c).KohiJukyusyaNo); },
             QStringLiteral("公費受給者番号"), LabelAt::Left, true);
    // A digit row is placed by the centre of its rightmost box, hence the half box in the sum:
    // eight boxes of 25 placed at 332 start at 332 - 187.5 = 144.5 and end at 344.5. The next line
    // does the same for seven boxes, so a change of position, pitch or box count above must be
    // repeated here.
    b.shade(332 - 25 * 7.5, 98, 25 * 8, 19);
    b.shade(306 - 25 * 6.5, 126, 25 * 7, 19);
    b.eraDate(QStringLiteral("serviceMonth"), 583, 682, 0, 100, 25, [](C c) { return recipient(c).ServiceMonthText; });
    b.caption(712, 98, 30, 16, QStringLiteral("分"), 8);
    b.digits(QStringLiteral("hokensyaNo"), 734, 133, 25, 6, [](C c) { return c.officeGroup->HokensyaNo; },
             QStringLiteral("保険者番号"));

    b.frame(44, 162, 400, 230, 1);
    b.verticalCaption(46, 170, 100, QStringLiteral("被保険者"), 9);
    b.digits(QStringLiteral("hihokenNo"), 378, 170, 28, 10, [](C c) { return recipient(c).HihokenNo; },
             QStringLiteral("被保険者番号"));
    b.fit(QStringLiteral("kana"), 124, 200, 270, [](C c) { return recipient(c).Kana; }, QStringLiteral("（フリガナ）"));
    b.fit(QStringLiteral("name"), 124, 224, 270, [](C c) { return recipient(c).Name; }, QStringLiteral("氏名"));
    b.eraDate(QStringLiteral("birth"), 143, 202, 258, 276, 19, [](C c) { return recipient(c).BirthDateText; },
              QStringLiteral("生年月日"));
    addChoiceRow(b, QStringLiteral("era"), 64, 296, 52,
                 {QStringLiteral("１．明治"), QStringLiteral("２．大正"), QStringLiteral("３．昭和")},
                 [](C c) { return birthEraChoice(recipient(c).BirthDateText); });
    // Values other than 1 and 2 become 0, which is the number of neither choice.
    addChoiceRow(b, QStringLiteral("sex"), 298, 276, 40, {QStringLiteral("１．男"), QStringLiteral("２．女")},
                 [](C c) { return recipient(c).Sex == 1 || recipient(c).Sex == 2 ? recipient(c).Sex : 0; });
    b.caption(50, 313, 72, 16, QStringLiteral("要支援状態区分"), 7);
    // The triples hold the stored code, the first character in the text and the length: code 8
    // marks 要支援１, four characters from index 6, and code 9 marks 要支援２ from index 11. Rewording the
    // text shifts these offsets.
    addChoiceLine(b, QStringLiteral("care"), 124, 313, QStringLiteral("事業対象者・要支援１・要支援２"),
                  {{10, 0, 5}, {8, 6, 4}, {9, 11, 4}}, [](C c) { return recipient(c).YokaigoKbn; });
    // Shared by the date's digits and the era choice further down, so both follow the same text.
    const Source start = [](C c) { return recipient(c).NinteiStartText; };
    b.eraDate(QStringLiteral("certFrom"), 185, 258, 330, 339, 25, start, QStringLiteral("認定有効期間"));
    b.caption(371, 337, 30, 16, QStringLiteral("から"), 7);
    b.eraDate(QStringLiteral("certTo"), 185, 258, 330, 361, 25, [](C c) { return recipient(c).NinteiEndText; });
    b.caption(371, 359, 30, 16, QStringLiteral("まで"), 7);
    addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), 118, 333, 201905, start);

    b.frame(450, 162, 302, 230, 1);
    b.claimantLetters(454, 186, 180);
    b.digits(QStringLiteral("jigyosyoNo"), 733, 170, 28, 10, [](C c) { return c.office->Jigyosya.JigyosyoNo; },
             QStringLiteral("事業所番号"));
    b.longText(QStringLiteral("jigyosyoName"), 476, 207, 272, 67, 201, 216, [](C c) { return c.office->Jigyosya.Name; },
               QStringLiteral("事業所名称"));
    // The location's caption above its postal code: beside it, it would run into the claimant's letters.
    b.digits(QStringLiteral("postalCode"), 638, 238, 20, 8, [](C c) { return c.office->Jigyosya.PostalCode; },
             QStringLiteral("所在地　〒"), LabelAt::Above);
    b.longText(QStringLiteral("address1"), 476, 266, 272, 67, 260, 275, [](C c) { return c.office->Jigyosya.Address1; });
    // The first of two lines stays at 292 instead of moving up as in address1: the second line of
    // address1 can stand at 275, and a start at 286 would leave only 11 between them.
    b.longText(QStringLiteral("address2"), 476, 292, 272, 67, 292, 307, [](C c) { return c.office->Jigyosya.Address2; });
    b.fit(QStringLiteral("telephone"), 538, 357, 210, [](C c) { return c.office->Jigyosya.Telephone; },
          QStringLiteral("連絡先電話番号"));
}

void addManagementTotals(FormBuilder& b, qreal top)
{
    b.frame(44, top, 708, 110, 1);
    b.caption(48, top + 4, 14, 100, QStringLiteral("請求額集計欄"), 8).vertical = true;
    b.caption(360, top + 4, 80, 14, QStringLiteral("事業分"), 8);
    b.caption(560, top + 4, 80, 14, QStringLiteral("公費分"), 8);
    // The rows lie 22 apart. With top at 760 they stand at 784, 806, 828 and 850, and the last
    // rule at 867 stays inside the frame, which ends at 870.
    const qreal rowY[4] = {top + 24, top + 46, top + 68, top + 90};
    const char* const rows[] = {"①サービス単位数合計", "②単位数単価", "③給付率", "④請求額（円）"};
    for (int i = 0; i < 4; ++i) {
        b.caption(70, rowY[i] - 2, 160, 16, QString::fromUtf8(rows[i]), 7);
        b.rule(66, rowY[i] + 17, 752, rowY[i] + 17, 0.4);
    }
    b.caption(508, rowY[2] - 2, 40, 16, QStringLiteral("／１００"), 6);
    b.digits(QStringLiteral("jigyoTensu"), 480, rowY[0], 20, 6, [](C c) { return recipient(c).Tensu; }, {}, LabelAt::None);
    // An unread price leaves the boxes blank, so that whatever the office record holds is not
    // printed as the price.
    b.digits(QStringLiteral("jigyoTanka"), 440, rowY[1], 20, 4, [](C c) {
        return c.unitPriceUnread ? QString() : padZero4(c.office->Jigyosya.Tanka);
    }, {},
             LabelAt::None);
    b.strike(380, rowY[2] - 3, 120, 19);
    // The claim goes to the public column of a public payer's statement, else to the programme's.
    b.digits(QStringLiteral("jigyoSeikyu"), 480, rowY[3], 20, 6, [](C c) {
        // A certificate keeps the amount in this column even with a public payer, because the
        // public cells are marked for claims only.
        return publicGroup(c) && !c.certificate ? QString() : recipient(c).Seikyu;
    }, {}, LabelAt::None);
    // The inner function is captured by value, since the finished source is called after this
    // function has returned.
    const auto publicValue = [](std::function<QString(C)> value) {
        return [value](C c) { return publicGroup(c) ? value(c) : QString(); };
    };
    b.digits(QStringLiteral("kohiTensu"), 690, rowY[0], 20, 6, publicValue([](C c) { return recipient(c).Tensu; }), {},
             LabelAt::None, true);
    b.strike(610, rowY[1] - 3, 100, 19);
    // The rate is a fixed 100, not a stored value, and like its neighbours it stays blank without
    // a public payer.
    b.digits(QStringLiteral("kohiRitu"), 650, rowY[2], 20, 3, publicValue([](C) { return QStringLiteral("100"); }), {},
             LabelAt::None, true);
    b.digits(QStringLiteral("kohiSeikyu"), 690, rowY[3], 20, 6, publicValue([](C c) { return recipient(c).Seikyu; }), {},
             LabelAt::None, true);
    b.shade(580, rowY[0] - 3, 172, rowY[3] - rowY[0] + 19);
}

FormDefinition makeManagementForm()
{
    FormDefinition d;
    d.unit = QStringLiteral("RKR00640");
    d.reportTitle = QStringLiteral("居宅支援　様式７－３");
    d.yosikiCD = 73;
    d.officeStatement = true;
    d.officeCertificate = true;
    d.officeByRecipient = true;
    d.recipientStatements = true;
    d.readsManagementUnitPrice = true;
    d.limits = {10, 0, 0};
    d.exceptionLinesPerPage = 3;
    FormBuilder b(d);
    b.headings(QStringLiteral("七（三）"), QStringLiteral("8171"));
    // The returned reference is used up before another caption is added, so it does not matter
    // whether adding one moves the stored captions.
    Caption& title = b.title(QStringLiteral("介護予防・日常生活支援総合事業費明細書"),
                             QStringLiteral("（介護予防ケアマネジメント費）"), 48);
    title.rect = QRectF(120, 48, 554, 22);
    title.certificateText = QStringLiteral("サービス提供証明書");
    addRecipientHeader(b);

    // Ten rows of 17 from 430 put the last one at 583, which leaves room above the exception lines
    // at 660. The row count matches the first of the limits set above; keep the two in step.
    LinePlaces lines;
    lines.top = 430;
    lines.step = 17;
    lines.rows = 10;
    lines.nameX = 61;
    lines.nameWidth = 135;
    lines.codeX = 318;
    lines.tensuX = 383;
    lines.nissuX = 416;
    lines.serviceTensuX = 513;
    lines.kohiNissuX = 546;
    lines.kohiTensuX = 643;
    lines.tekiyoX = 658;
    lines.tekiyoWidth = 72;
    lines.unitBoxes = 6;
    addServiceLines(b, lines);
    // Works on the form by field name, so it comes after the service lines have been added.
    fitLastRowsFrom9(d, QStringLiteral("tekiyo"));
    b.caption(46, lines.top, 12, 100, QStringLiteral("事業費明細欄"), 7).vertical = true;
    addExceptionLines(b, 660, QStringLiteral("事業費明細欄"));
    addManagementTotals(b, 760);

    b.digits(QStringLiteral("pageCount"), 616, 1066, 12, 2, src::pageCountText);
    b.caption(628, 1064, 30, 16, QStringLiteral("枚中"), 7);
    b.digits(QStringLiteral("pageNumber"), 696, 1066, 12, 2, src::pageNumberText);
    b.caption(708, 1064, 30, 16, QStringLiteral("枚目"), 7);
    return d;
}

} // namespace

// The form is built on the first call and kept until the program ends. Later calls return the same
// object, so callers may hold the reference but cannot change the layout.
const FormDefinition& formRKR00640()
{
    static const FormDefinition form = makeManagementForm();
    return form;
}

} // namespace statementforms
