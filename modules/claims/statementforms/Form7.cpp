// 様式第七, care-plan support, before April 2006: an office's recipients five to a page,
// grouped by insurer and public-expense payer.

#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "platform/rtl/ShiftJis.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Distance from one recipient to the next, shared by the row block and by the captions drawn slot
// by slot. Five slots from 355 end at 355 + 4 × 139 + 137 = 1048, inside the outer frame, which
// ends at 1083.
constexpr qreal slotHeight = 139;

// Used as the text source of the "notified" date, so the check comes before the text is split and
// holds alike for era, year, month and day.
QString notificationDate(const THknRepRiyosyaSien& recipient)
{
    // A public-expense recipient (insured number "H...") and a date too short print none.
    if (rtl::byteLength(recipient.TodokedeDateText) < 14 || recipient.HihokenNo.startsWith(QLatin1Char('H')))
        return {};
    return recipient.TodokedeDateText;
}

// Adds one date to each recipient's slot as four fields, the name with the endings Year, Month,
// Day and Era. The x values belong to the boxes of year, month and day; y is that of the first
// slot.
void rowEraDate(FormBuilder& b, RowBlock& rows, const QString& name, qreal y, qreal pitch, const qreal (&x)[3],
                std::function<QString(const THknRepRiyosyaSien&)> text)
{
    const struct {
        const char* suffix;
        QString EraDateParts::*part;
        const char* unit;
    } parts[] = {{"Year", &EraDateParts::year, "年"}, {"Month", &EraDateParts::month, "月"},
                 {"Day", &EraDateParts::day, "日"}};
    for (int i = 0; i < 3; ++i) {
        // Copied out of the array so that the lambda can hold it by value: parts is gone once this
        // function returns, while the lambda stays in the form.
        const auto part = parts[i].part;
        b.rowDigits(rows, name + QLatin1String(parts[i].suffix), x[i], y, pitch, 2,
                    [text, part](C c) { return eraDateParts(text(*c.recipient)).*part; });
        // The row block repeats the digits, but a caption is drawn once where it is put, so the
        // unit is set for each slot here. For the birth year it stands at 168 + 20 / 2 + 6 = 184,
        // before the month's boxes.
        for (int k = 0; k < rows.rows; ++k)
            b.caption(x[i] + pitch / 2 + 6, y - 2 + slotHeight * k, 14, 16, QString::fromUtf8(parts[i].unit), 7);
    }
    // Placed left of the year's two boxes, so it moves with x[0] and the pitch: at 168 − 20 − 30 =
    // 118 for the birth date and 377 for the others.
    b.rowFit(rows, name + QStringLiteral("Era"), x[0] - pitch - 30, y, 0,
             [text](C c) { return eraDateParts(text(*c.recipient)).era; });
}

// The head of the sheet reads the office and its group, the slots read one recipient each. Heights
// in the row fields are those of the first slot, while the frames and captions of the slots are
// drawn in a loop of their own.
FormDefinition makeForm7()
{
    FormDefinition d;
    d.unit = QStringLiteral("RKR00340");
    d.reportTitle = QStringLiteral("居宅支援　様式７");
    d.yosikiCD = 6;
    // Marks the form as one for an office's recipients: its sources read c.office, c.officeGroup
    // and c.recipient, not c.statement, and no d.load is set here.
    d.officeStatement = true;
    FormBuilder b(d);
    b.frame(38, 38, 718, 1045, 1.2);
    b.headings(QStringLiteral("七"), QStringLiteral("7"), QStringLiteral("8121"));
    b.title(QStringLiteral("居宅介護支援介護給付費明細書"), {}, 60);

    b.digits(QStringLiteral("kohiFutansyaNo"), 314, 147, 23, 8, [](C c) {
        const QString number = c.officeGroup->KohiFutansyaNo;
        // An empty number stays empty, since padding it would print eight zeros. Otherwise zeros
        // fill up from the left: "1234567" becomes "01234567".
        return number.isEmpty() ? QString() : number.rightJustified(8, QLatin1Char('0'));
    }, QStringLiteral("公費負担者番号"));
    b.digits(QStringLiteral("hokensyaNo"), 734, 147, 23, 6, [](C c) { return c.officeGroup->HokensyaNo; },
             QStringLiteral("保険者番号"));
    // The month stands in the page head, outside the row block, yet comes from a recipient; with
    // none at hand it prints empty.
    const Source month = [](C c) { return c.recipient ? c.recipient->ServiceMonthText : QString(); };
    b.eraDate(QStringLiteral("serviceMonth"), 621, 688, 0, 116, 23, month);
    // Follows the month's boxes, whose x of 688 is written out in the line above; move both
    // together.
    b.caption(688 + 12 + 20, 114, 30, 16, QStringLiteral("分"), 8);

    b.frame(44, 180, 708, 110, 1);
    b.digits(QStringLiteral("jigyosyoNo"), 374, 197, 20, 10, [](C c) { return c.office->Jigyosya.JigyosyoNo; },
             QStringLiteral("事業所番号"));
    b.longText(QStringLiteral("jigyosyoName"), 190, 248, 193, 49, 240, 260, [](C c) { return c.office->Jigyosya.Name; },
               QStringLiteral("事業所名称"));
    b.digits(QStringLiteral("postalCode"), 619, 191, 20, 8, [](C c) { return c.office->Jigyosya.PostalCode; },
             QStringLiteral("所在地　〒"));
    b.longText(QStringLiteral("address1"), 458, 211, 287, 71, 208, 216, [](C c) { return c.office->Jigyosya.Address1; });
    b.longText(QStringLiteral("address2"), 458, 228, 287, 71, 225, 233, [](C c) { return c.office->Jigyosya.Address2; });
    b.fit(QStringLiteral("telephone"), 516, 246, 229, [](C c) { return c.office->Jigyosya.Telephone; },
          QStringLiteral("連絡先電話番号"));
    b.digits(QStringLiteral("tanka"), 537, 272, 25, 4, [](C c) { return padZero4(c.office->Jigyosya.Tanka); },
             QStringLiteral("単位数単価（円／単位）"));

    // Five recipients, 0 across and slotHeight down. A field given at 409, such as the units,
    // stands at 409 + 4 × 139 = 965 in the fifth slot.
    RowBlock& rows = b.rows(RowItems::Recipients, 5, 0, slotHeight);
    // Frames, captions and the struck cell belong to the sheet, not to a recipient, so all five
    // slots are drawn even when a page has fewer recipients. The count must stay that of the row
    // block above.
    for (int k = 0; k < 5; ++k) {
        const qreal a = slotHeight * k;
        // A slot holds its recipient's rows down to the notification date, the next slot's
        // frame starting where this one ends.
        b.frame(44, 355 + a, 708, slotHeight - 2, 1);
        b.caption(46, 357 + a, 20, 30, QStringLiteral("項番"), 7).vertical = true;
        b.caption(70, 358 + a, 70, 16, QStringLiteral("被保険者番号"), 6);
        b.caption(130, 378 + a, 70, 16, QStringLiteral("公費受給者番号"), 6);
        // Above its boxes: the kana's box reaches up to them.
        b.caption(640, 356 + a, 110, 10, QStringLiteral("サービスコード"), 6);
        b.caption(560, 406 + a, 60, 16, QStringLiteral("単位数"), 7);
        // Clear of the certification's day before it.
        b.caption(580, 443 + a, 50, 16, QStringLiteral("請求金額"), 7);
        // In two lines before the era of the certification's start.
        b.caption(340, 433 + a, 34, 22, QStringLiteral("認定有効期間"), 6);
        b.caption(250, 476 + a, 130, 16, QStringLiteral("居宅サービス計画作成依頼届出年月日"), 6);
        // The cell right of the notification date does not apply.
        b.strike(589, 473 + a, 157, 19);
    }
    b.rowFit(rows, QStringLiteral("itemNumber"), 49, 415, 11, [](C c) { return QString::number(c.itemNumber); });
    b.rowDigits(rows, QStringLiteral("hihokenNo"), 316, 360, 19, 10, [](C c) { return c.recipient->HihokenNo; });
    b.rowDigits(rows, QStringLiteral("kohiJukyusyaNo"), 316, 381, 19, 7,
                [](C c) { return c.recipient->KohiJukyusyaNo; });
    b.rowFit(rows, QStringLiteral("kana"), 388, 357, 198, [](C c) { return c.recipient->Kana; });
    b.rowFit(rows, QStringLiteral("name"), 388, 378, 198, [](C c) { return c.recipient->Name; });
    // The era at the left of this date is the one read from the text; the circled era words
    // further down are separate marks from the same BirthDateText.
    rowEraDate(b, rows, QStringLiteral("birth"), 417, 20, {168, 231, 293},
               [](const THknRepRiyosyaSien& r) { return r.BirthDateText; });
    rowEraDate(b, rows, QStringLiteral("certFrom"), 437, 19, {426, 481, 537},
               [](const THknRepRiyosyaSien& r) { return r.NinteiStartText; });
    rowEraDate(b, rows, QStringLiteral("certTo"), 456, 19, {426, 481, 537},
               [](const THknRepRiyosyaSien& r) { return r.NinteiEndText; });
    // Takes notificationDate where the other dates take the plain member, so a suppressed date
    // leaves its boxes and era without text.
    rowEraDate(b, rows, QStringLiteral("notified"), 476, 19, {426, 481, 537}, notificationDate);
    b.rowDigits(rows, QStringLiteral("serviceCode"), 736, 369, 19, 6, [](C c) { return c.recipient->ServiceCode; });
    b.rowDigits(rows, QStringLiteral("tensu"), 736, 409, 19, 6, [](C c) { return c.recipient->Tensu; });
    b.rowDigits(rows, QStringLiteral("seikyu"), 736, 446, 19, 6, [](C c) { return c.recipient->Seikyu; });
    const char* eras[] = {"１．明治", "２．大正", "３．昭和"};
    // One mark for each era, at 70, 120 and 170. Each captures its own i by value and compares it
    // with birthEraChoice, which counts from 1, so at most one is set.
    for (int i = 0; i < 3; ++i)
        b.rowMark(rows, QStringLiteral("era%1").arg(i + 1), 70 + 50 * i, 397, QString::fromUtf8(eras[i]),
                  [i](C c) { return birthEraChoice(c.recipient->BirthDateText) == i + 1; });
    // The loop value is the code itself: 1 marks the word at 330, 2 the one at 370, and another
    // code marks neither.
    for (int sex = 1; sex <= 2; ++sex)
        b.rowMark(rows, QStringLiteral("sex%1").arg(sex), 330 + 40 * (sex - 1), 417,
                  sex == 1 ? QStringLiteral("１．男") : QStringLiteral("２．女"),
                  [sex](C c) { return c.recipient->Sex == sex; });
    const char* levels[] = {"要支援", "１", "２", "３", "４", "５"};
    // careLevelChoice is compared with 1 to 6 in the order of the words, so a result of 2 marks
    // "１" at 70 + 34 = 104, not "２". A result outside that range leaves the row unmarked.
    for (int i = 0; i < 6; ++i)
        b.rowMark(rows, QStringLiteral("care%1").arg(i + 1), 70 + 34 * i, 456, QString::fromUtf8(levels[i]),
                  [i](C c) { return careLevelChoice(c.recipient->YokaigoKbn) == i + 1; });

    return d;
}

} // namespace

const FormDefinition& formRKR00340()
{
    // Built on the first call and kept, so the pointer that formOfUnit hands out for this form
    // stays valid.
    static const FormDefinition form = makeForm7();
    return form;
}

// Finds a form by its exact unit name, case included, and returns the first match in the order of
// the list. A form missing from the list cannot be found here, even though its own function
// exists.
const FormDefinition* formOfUnit(const QString& unit)
{
    // The list calls every function in it before the first comparison, so one lookup builds all
    // these forms, whichever is wanted. Functions with arguments stand here with one fixed set
    // each, such as formRKR00910(1); a form made with other values must be asked for directly.
    for (const FormDefinition* form : {&formRKR00310(), &formRKR00410(), &formRKR00311(), &formRKR00411(),
                                       &formRKR00511(), &formRKR00611(), &formRKR00320(), &formRKR00340(), &formRKR00330(),
                                       &formRKR00430(), &formRKR00530(), &formRKR00312(), &formRKR00412(),
                                       &formRKR00512(), &formRKR00612(), &formRKR00313(), &formRKR00413(), &formRKR00513(), &formRKR00613(),
                                       &formRKR00331(), &formRKR00431(), &formRKR00531(), &formRKR00332(),
                                       &formRKR00432(), &formRKR00532(), &formRKR00510(), &formRKR00610(),
                                       &formRKR00910(1), &formRKR00322(), &formRKR00920(), &formRKR00921(),
                                       &formRKR00440(6), &formRKR00540(6), &formRKR00640(), &formRKR00420(5),
                                       &formRKR00520(5), &formRKR00366(65), &formRKR00452(), &formRKR00552(),
                                       &formRKR00363(63), &formRKR00463(63), &formRKR00563(63), &formRKR00630(), &formRKR00730(),
                                       &formRKR00631(), &formRKR00731(), &formRKR00831(), &formRKR00931(),
                                       &formRKR00632(), &formRKR00732(), &formRKR00712(3, 200904),
                                       &formRKR00722(43, 200904), &formRKR00741()})
        if (form->unit == unit)
            return form;
    // An unknown unit is not an error here; the caller has to test the pointer before using it.
    return nullptr;
}

} // namespace statementforms
