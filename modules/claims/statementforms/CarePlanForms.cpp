// 様式第七 and 様式第七(二), care-plan support and preventive care-plan support, of April 2006
// (RKR00440: five recipients a sheet) and of April 2009 (RKR00540: two recipients a sheet,
// each with its service detail lines): an office's recipients grouped by insurer and public
// payer, also printed as a certificate of the care-plan support provided.

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementBlocks.h"

#include "calc/FeeRevisionDates.h"
#include "platform/rtl/ShiftJis.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Builds the sheets on which a care-plan office claims for its recipients or certifies its
// support, in two revisions and two form codes. A SupportForm value carries these choices, and
// makeSupportForm turns it into a definition: the office's heading once, then a row block in which
// each row is a whole recipient slot. The block repeats its fields from slot to slot, but
// captions, shades and mark rectangles have to be laid for every slot, hence the many small loops.
// Field sources and conditions run later, when a sheet is filled, and read the current recipient
// from the context.
enum class SupportRevision { From2006, From2009 };

// The revision decides the slots per sheet, the date styles and the detail lines; the form code
// decides the wording and the set of care levels.
struct SupportForm {
    QString unit;
    SupportRevision revision;
    int yosikiCD;  // 6 care-plan support, any other code the preventive one
    QString recordId;
};

// The public functions at the end make the same split on code 6, so a change to one has to be made
// in the other.
bool preventive(const SupportForm& f)
{
    return f.yosikiCD != 6;
}

// The length is counted in bytes, two for a full-width character. 平成18年4月1日 has exactly 14 and is
// printed, while 平成18年4月, without its day, has 11 and is not.
QString notificationDate(const THknRepRiyosyaSien& recipient)
{
    // A recipient on public assistance (insured number "H...") and a short date print none.
    if (rtl::byteLength(recipient.TodokedeDateText) < 14 || recipient.HihokenNo.startsWith(QLatin1Char('H')))
        return {};
    return recipient.TodokedeDateText;
}

// Only makes the field, with the position it has in the first slot; the caller must push it into
// the row block itself.
Field plainRow(const QString& name, qreal x, qreal y, Source source)
{
    Field field;
    field.name = name;
    field.kind = FieldKind::Plain7;
    field.x = x;
    field.y = y;
    field.source = std::move(source);
    return field;
}

// A mark spot in every row of the block, without a printed caption.
void rowSpot(FormBuilder& b, RowBlock& rows, const QString& spot, const QRectF& rect, Condition when)
{
    // The rectangles are laid here for every slot under numbered names, such as "certFromEra1#0"
    // and "certFromEra1#1", while the condition is stored once under the bare name. Both must come
    // from the same spot name to belong together.
    for (int k = 0; k < rows.rows; ++k)
        b.layout().marks.push_back({QStringLiteral("%1#%2").arg(spot).arg(k), rect.translated(rows.dx * k, rows.dy * k)});
    rows.marks.emplace_back(spot, std::move(when));
}

// Year, month and day of a recipient's era date in the row; its era as text unless
// `eraByChoice` holds for the month (then "1.平成" / "2.令和" with their circles), its two
// characters one above the other where `stacked` holds.
void rowDate(FormBuilder& b, RowBlock& rows, const QString& name, qreal y, const qreal (&x)[3],
             std::function<QString(const THknRepRiyosyaSien&)> text, Condition eraByChoice = {},
             Condition stacked = {})
{
    // The pointers to members let one loop make the year, month and day fields, whose names are
    // the date's name and the suffix, such as "birthYear".
    const struct {
        const char* suffix;
        QString EraDateParts::*part;
        const char* unit;
    } parts[] = {{"Year", &EraDateParts::year, "年"}, {"Month", &EraDateParts::month, "月"},
                 {"Day", &EraDateParts::day, "日"}};
    for (int i = 0; i < 3; ++i) {
        // Copied out because the source below is kept after this table has gone.
        const auto part = parts[i].part;
        b.rowDigits(rows, name + QLatin1String(parts[i].suffix), x[i], y, 18, 2,
                    [text, part](C c) { return eraDateParts(text(*c.recipient)).*part; });
        // The unit words are captions, so the row block does not repeat them and each slot needs
        // its own.
        for (int k = 0; k < rows.rows; ++k)
            b.caption(x[i] + 15, y - 2 + rows.dy * k, 14, 16, QString::fromUtf8(parts[i].unit), 7);
    }
    const qreal eraX = x[0] - 60;
    // The era can be printed in three ways that exclude each other, and the month picks one. On
    // the 2009 form the certification's start is stacked in April 2019 and chosen by circles from
    // May; its end has no choice, so from May it returns to this plain text. On the 2006 form
    // neither condition is given and this field always applies.
    rows.fields.push_back(plainRow(name + QStringLiteral("Era"), eraX, y, [text, eraByChoice, stacked](C c) {
        // A condition may be empty, and calling an empty std::function throws, so each is tested
        // before it is called.
        return (eraByChoice && eraByChoice(c)) || (stacked && stacked(c)) ? QString() : eraDateParts(text(*c.recipient)).era;
    }));
    if (stacked)
        for (int k = 0; k < 2; ++k)
            rows.fields.push_back(plainRow(name + QStringLiteral("Era"), eraX, k == 0 ? y - 5 : y + 6,
                                           [text, stacked, k](C c) {
                                               // Takes one character for each height, so 平 stands
                                               // above 成. Past the end of a shorter era mid gives
                                               // empty text.
                                               return stacked(c) ? eraDateParts(text(*c.recipient)).era.mid(k, 1) : QString();
                                           }));
    // Everything below calls eraByChoice without testing it and relies on this return.
    if (!eraByChoice)
        return;
    rows.fields.push_back(plainRow(name + QStringLiteral("Heisei"), eraX, y - 5, [eraByChoice](C c) {
        return eraByChoice(c) ? QStringLiteral("1.平成") : QString();
    }));
    rows.fields.push_back(plainRow(name + QStringLiteral("Reiwa"), eraX, y + 6, [eraByChoice](C c) {
        return eraByChoice(c) ? QStringLiteral("2.令和") : QString();
    }));
    // Compares the first character of the date text itself, so the text has to begin with its era.
    // An empty date circles neither choice, though both words are still printed.
    const auto eraIs = [text, eraByChoice](QChar first) {
        return [text, eraByChoice, first](C c) { return eraByChoice(c) && text(*c.recipient).startsWith(first); };
    };
    rowSpot(b, rows, name + QStringLiteral("Era1"), QRectF(eraX - 3, y - 7, 40, 13), eraIs(QChar(0x5e73)));
    rowSpot(b, rows, name + QStringLiteral("Era2"), QRectF(eraX - 3, y + 4, 40, 13), eraIs(QChar(0x4ee4)));
}

// The sources read c.office without a test, so the context must have an office. The payer group
// and the recipient may be null, and their boxes then stay empty.
void addOfficeHeader(FormBuilder& b, const SupportForm& f)
{
    b.frame(38, 38, 718, 1045, 1.2);
    b.headings(preventive(f) ? QStringLiteral("七(二)") : QStringLiteral("七"), f.recordId);
    Caption& title = b.title(preventive(f) ? QStringLiteral("介護予防支援介護給付費明細書")
                                           : QStringLiteral("居宅介護支援介護給付費明細書"),
                             {}, 56);
    // One layout serves the claim and the certificate, so the title carries both wordings.
    title.certificateText = preventive(f) ? QStringLiteral("指定介護予防支援提供証明書")
                                          : QStringLiteral("指定居宅介護支援提供証明書");
    b.digits(QStringLiteral("kohiFutansyaNo"), 314, 108, 23, 8, [](C c) {
        const QString number = c.officeGroup ? c.officeGroup->KohiFutansyaNo : QString();
        // A number that lost its leading zeros gets them back, "1234567" becoming "01234567". An
        // empty number is returned first, or it would print as eight zeros.
        return number.isEmpty() ? QString() : number.rightJustified(8, QLatin1Char('0'));
    }, QStringLiteral("公費負担者番号"), LabelAt::Left, true);
    // Boxes run to the left from the x of the last one. Eight boxes of 23 reach from 314 - 172.5 =
    // 141.5 to 325.5, which is what the shade covers; a change of step or count has to be made in
    // both calls.
    b.shade(314 - 23 * 7.5, 105, 23 * 8, 19);
    b.digits(QStringLiteral("hokensyaNo"), 734, 108, 23, 6, [](C c) { return c.officeGroup ? c.officeGroup->HokensyaNo : QString(); },
             QStringLiteral("保険者番号"));
    b.eraDate(QStringLiteral("serviceMonth"), 621, 688, 0, 80, 23,
              [](C c) { return c.recipient ? c.recipient->ServiceMonthText : QString(); });
    b.caption(720, 78, 30, 16, QStringLiteral("分"), 8);

    b.frame(44, 136, 708, 128, 1);
    b.caption(48, 140, 44, 14, preventive(f) ? QStringLiteral("介護予防") : QStringLiteral("居宅介護"), 7);
    b.caption(48, 154, 50, 14, QStringLiteral("支援事業者"), 7);
    b.digits(QStringLiteral("jigyosyoNo"), 374, 146, 20, 10, [](C c) { return c.office->Jigyosya.JigyosyoNo; },
             QStringLiteral("事業所番号"));
    b.longText(QStringLiteral("jigyosyoName"), 190, 196, 193, 49, 188, 204, [](C c) { return c.office->Jigyosya.Name; },
               QStringLiteral("名称"));
    b.digits(QStringLiteral("postalCode"), 619, 146, 20, 8, [](C c) { return c.office->Jigyosya.PostalCode; },
             QStringLiteral("所在地　〒"));
    b.longText(QStringLiteral("address1"), 458, 172, 287, 71, 169, 177, [](C c) { return c.office->Jigyosya.Address1; });
    b.longText(QStringLiteral("address2"), 458, 194, 287, 71, 191, 199, [](C c) { return c.office->Jigyosya.Address2; });
    b.fit(QStringLiteral("telephone"), 516, 216, 229, [](C c) { return c.office->Jigyosya.Telephone; },
          QStringLiteral("連絡先電話番号"));
    b.digits(QStringLiteral("tanka"), 537, 242, 25, 4, [](C c) { return padZero4(c.office->Jigyosya.Tanka); },
             QStringLiteral("単位数単価（円／単位）"));
}

// The rows every recipient of either revision has, from the slot's top.
void addRecipientRows(FormBuilder& b, RowBlock& rows, const SupportForm& f, qreal top)
{
    const bool from2009 = f.revision == SupportRevision::From2009;
    b.rowFit(rows, QStringLiteral("itemNumber"), 49, top + 60, 11, [](C c) { return QString::number(c.itemNumber); });
    b.rowDigits(rows, QStringLiteral("hihokenNo"), 316, top + 10, 19, 10, [](C c) { return c.recipient->HihokenNo; });
    b.rowDigits(rows, QStringLiteral("kohiJukyusyaNo"), 316, top + 32, 19, 7,
                [](C c) { return c.recipient->KohiJukyusyaNo; }, true);
    b.rowFit(rows, QStringLiteral("kana"), 340, top + 10, 140, [](C c) { return c.recipient->Kana; });
    b.rowFit(rows, QStringLiteral("name"), 340, top + 32, 140, [](C c) { return c.recipient->Name; });
    // The circles compare with 1 to 3, so a birth date for which birthEraChoice gives another
    // value has no circle.
    const char* const eras[] = {"１．明治", "２．大正", "３．昭和"};
    for (int i = 0; i < 3; ++i)
        b.rowMark(rows, QStringLiteral("era%1").arg(i + 1), 66 + 50 * i, top + 54, QString::fromUtf8(eras[i]),
                  [i](C c) { return birthEraChoice(c.recipient->BirthDateText) == i + 1; });
    // No conditions are passed, so the birth date's era is also printed as plain text, in both
    // revisions.
    rowDate(b, rows, QStringLiteral("birth"), top + 54, {268, 318, 368}, [](const THknRepRiyosyaSien& r) {
        return r.BirthDateText;
    });
    for (int sex = 1; sex <= 2; ++sex)
        b.rowMark(rows, QStringLiteral("sex%1").arg(sex), 420 + 40 * (sex - 1), top + 54,
                  sex == 1 ? QStringLiteral("１．男") : QStringLiteral("２．女"),
                  [sex](C c) { return c.recipient->Sex == sex; });

    // The care level: the care set on form 7, the support set on form 7-2.
    struct Level {
        int code;
        const char* text;
    };
    // The order of the list is the order of printing, and the dots that part the levels belong to
    // the words. Code 2 is on the 2006 care form only; elsewhere a recipient with it gets no
    // circle.
    std::vector<Level> levels;
    if (preventive(f))
        levels = {{8, "要支援１"}, {9, "・要支援２"}};
    else if (from2009)
        levels = {{3, "１"}, {4, "・２"}, {5, "・３"}, {6, "・４"}, {7, "・５"}};
    else
        levels = {{2, "経過的要介護"}, {3, "・要介護１"}, {4, "・２"}, {5, "・３"}, {6, "・４"}, {7, "・５"}};
    // Moves on by the width of each word, so adding or rewording a level shifts the ones after it.
    qreal x = 120;
    for (int k = 0; k < rows.rows; ++k)
        b.caption(60, top + 74 + rows.dy * k, 56, 16, preventive(f) ? QStringLiteral("要支援") : QStringLiteral("要介護"), 7);
    for (const Level& level : levels) {
        const QString text = QString::fromUtf8(level.text);
        const int code = level.code;
        // Measured at size 7; the width places the next word as well as sizing the circle.
        const qreal width = choiceWidth(text, 7);
        // The circle goes round the level's word, after its dot.
        const bool dot = text.startsWith(u'・');
        b.rowMark(rows, QStringLiteral("care%1").arg(code), x, top + 74, text,
                  [code](C c) { return c.recipient->YokaigoKbn == code; }, width - (dot ? 9 : 0));
        // The mark was made 9 narrower for the dot and is now moved 9 to the right. This finds the
        // rectangles by position and relies on rowMark having just added one for each slot at the
        // end of the list: with 30 marks and five slots they are 25 to 29. Nothing that adds marks
        // may come between the two steps.
        if (dot)
            for (int k = 0; k < rows.rows; ++k)
                b.layout().marks[b.layout().marks.size() - rows.rows + k].rect.translate(9, 0);
        x += width;
    }

    // On the 2006 form the condition stays empty, which rowDate takes as a date without era
    // circles.
    const Condition eraByChoice = from2009 ? Condition([](C c) { return fChkSinTeikyo201905(c.serviceYM); })
                                           : Condition();
    // The 2009 form stacks the certification's era characters before May 2019.
    const Condition stacked = from2009 ? Condition([](C c) { return !fChkSinTeikyo201905(c.serviceYM); }) : Condition();
    for (int k = 0; k < rows.rows; ++k) {
        b.caption(200, top + 96 + rows.dy * k, 60, 16, QStringLiteral("認定有効期間"), 6);
        b.caption(120, top + 136 + rows.dy * k, 140, 16, QStringLiteral("居宅サービス計画作成依頼届出年月日"), 6);
    }
    // The only date given both conditions: stacked before May 2019 and chosen by circles from then
    // on.
    rowDate(b, rows, QStringLiteral("certFrom"), top + 96, {318, 368, 418}, [](const THknRepRiyosyaSien& r) {
        return r.NinteiStartText;
    }, eraByChoice, stacked);
    // The empty braces stand for the choice, so this date never gets circles.
    rowDate(b, rows, QStringLiteral("certTo"), top + 116, {318, 368, 418}, [](const THknRepRiyosyaSien& r) {
        return r.NinteiEndText;
    }, {}, stacked);
    // No stacking here: before May 2019 the era stands on one line. The date passes through
    // notificationDate, so a recipient it leaves out has neither a date nor a circle.
    rowDate(b, rows, QStringLiteral("notified"), top + 136, {318, 368, 418}, notificationDate, eraByChoice);
    for (int k = 0; k < rows.rows; ++k) {
        b.caption(452, top + 96 + rows.dy * k, 30, 16, QStringLiteral("から"), 7);
        b.caption(452, top + 116 + rows.dy * k, 30, 16, QStringLiteral("まで"), 7);
    }
}

FormDefinition makeSupportForm(const SupportForm& f)
{
    FormDefinition d;
    d.unit = f.unit;
    d.reportTitle = preventive(f) ? QStringLiteral("介護予防支援介護給付費明細書") : QStringLiteral("居宅介護支援介護給付費明細書");
    d.yosikiCD = f.yosikiCD;
    d.officeStatement = true;
    d.officeCertificate = true;
    d.officeByRecipient = true;
    const bool from2009 = f.revision == SupportRevision::From2009;
    // Used for the page size, the row count of the block and the loop over the slots, which must
    // agree.
    d.recipientsPerPage = from2009 ? 2 : 5;
    FormBuilder b(d);
    addOfficeHeader(b, f);

    const qreal top = 276;
    // Both heights fill the sheet without crossing the outer frame, which ends at 1083: two slots
    // of 396 from 276 end at 1068, five of 160 at 1076.
    const qreal slot = from2009 ? 396 : 160;
    RowBlock& rows = b.rows(RowItems::Recipients, d.recipientsPerPage, 0, slot);
    for (int k = 0; k < d.recipientsPerPage; ++k) {
        const qreal a = slot * k;
        b.frame(44, top + a, 708, slot - 6, 1);
        b.caption(46, top + 2 + a, 14, 30, QStringLiteral("項番"), 7).vertical = true;
        b.caption(70, top + 10 + a, 70, 16, QStringLiteral("被保険者番号"), 6);
        b.caption(70, top + 32 + a, 70, 16, QStringLiteral("公費受給者番号"), 6);
        // A certificate shows the first recipient only: the other slots are shaded, and the
        // public recipient number of every slot.
        b.shade(316 - 19 * 6.5, top + 29 + a, 19 * 7, 19);
        if (k > 0)
            b.shade(44, top + a, 708, slot - 6);
    }
    addRecipientRows(b, rows, f, top);
    // The 2006 form is finished inside this branch and returned from it, so anything added after
    // it reaches the 2009 form only.
    if (!from2009) {
        const struct {
            const char* name;
            const char* caption;
            qreal y;
            int boxes;
            QString THknRepRiyosyaSien::*member;
        } right[] = {{"serviceCode", "サービスコード", 10, 6, &THknRepRiyosyaSien::ServiceCode},
                     {"tensu", "単位数", 36, 6, &THknRepRiyosyaSien::Tensu},
                     {"seikyu", "請求金額", 62, 6, &THknRepRiyosyaSien::Seikyu},
                     {"senmoninNo", "担当介護支援専門員番号", 88, 8, &THknRepRiyosyaSien::SienSenmoninNo}};
        // Each entry gives its captions in every slot and one digit field in the block. The member
        // pointer is copied out of the table because the source outlives it.
        for (const auto& r : right) {
            for (int k = 0; k < rows.rows; ++k)
                b.caption(520, top + r.y - 2 + slot * k, 80, 16, QString::fromUtf8(r.caption), 6);
            const auto member = r.member;
            b.rowDigits(rows, QString::fromLatin1(r.name), 736, top + r.y, 19, r.boxes,
                        [member](C c) { return c.recipient->*member; });
        }
        for (int k = 0; k < rows.rows; ++k)
            b.caption(520, top + 112 + slot * k, 40, 16, QStringLiteral("摘要"), 6);
        b.rowFit(rows, QStringLiteral("tekiyo"), 560, top + 114, 140, [](C c) { return c.recipient->Tekiyo; });
        return d;
    }
    // The 2009 revision: the totals and the care manager, and up to nine detail lines.
    const struct {
        const char* name;
        const char* caption;
        qreal y;
        int boxes;
        QString THknRepRiyosyaSien::*member;
    } right[] = {{"senmoninNo", "担当介護支援専門員番号", 10, 8, &THknRepRiyosyaSien::SienSenmoninNo},
                 {"tensu", "サービス単位数合計", 36, 6, &THknRepRiyosyaSien::Tensu},
                 {"seikyu", "請求額合計", 62, 6, &THknRepRiyosyaSien::Seikyu}};
    for (const auto& r : right) {
        for (int k = 0; k < rows.rows; ++k)
            b.caption(520, top + r.y - 2 + slot * k, 80, 16, QString::fromUtf8(r.caption), 6);
        const auto member = r.member;
        b.rowDigits(rows, QString::fromLatin1(r.name), 736, top + r.y, 19, r.boxes,
                    [member](C c) { return c.recipient->*member; });
    }
    // The nine detail lines stand from 452 to 452 + 8 * 22 = 628, inside the first slot's frame,
    // which ends at 666.
    const qreal linesTop = top + 176;
    const qreal lineStep = 22;
    for (int k = 0; k < rows.rows; ++k) {
        const qreal a = slot * k;
        b.caption(50, linesTop - 18 + a, 120, 12, QStringLiteral("給付費明細欄　サービス内容"), 6);
        b.caption(250, linesTop - 18 + a, 70, 12, QStringLiteral("サービスコード"), 6);
        b.caption(350, linesTop - 18 + a, 40, 12, QStringLiteral("単位数"), 6);
        b.caption(410, linesTop - 18 + a, 30, 12, QStringLiteral("回数"), 6);
        b.caption(460, linesTop - 18 + a, 70, 12, QStringLiteral("サービス単位数"), 6);
        b.caption(560, linesTop - 18 + a, 40, 12, QStringLiteral("摘要"), 6);
    }
    // The block repeats by recipient and not by detail line, so each of the nine lines becomes a
    // set of fields within the recipient's row, and the second slot gets the same set 396 lower.
    for (int i = 0; i < 9; ++i) {
        const qreal y = linesTop + lineStep * i;
        const auto line = [i](C c) -> const THknRepKohiBetuMeisai* {
            // A recipient with fewer lines gives null for the rest, which the sources below turn
            // into empty text. The size is cast to int so that both sides of the comparison are
            // signed.
            return i < static_cast<int>(c.recipient->Lines.size()) ? c.recipient->Lines[static_cast<std::size_t>(i)].get()
                                                                   : nullptr;
        };
        // Makes the source for one column of this line. The line is looked up again at each call,
        // since the recipient changes from slot to slot.
        const auto value = [line](QString THknRepKohiBetuMeisai::*member) {
            return [line, member](C c) {
                const THknRepKohiBetuMeisai* l = line(c);
                return l ? l->*member : QString();
            };
        };
        // The digit fields are numbered from 1, as in "detailCode1"; the name and remark fields
        // share one name over all nine lines.
        const QString n = QString::number(i + 1);
        b.rowFit(rows, QStringLiteral("detailName"), 56, y, 150, value(&THknRepKohiBetuMeisai::ServiceName));
        b.rowDigits(rows, QStringLiteral("detailCode") + n, 330, y, 16, 6, value(&THknRepKohiBetuMeisai::ServiceCode));
        b.rowDigits(rows, QStringLiteral("detailTensu") + n, 400, y, 16, 4, value(&THknRepKohiBetuMeisai::Tensu));
        b.rowDigits(rows, QStringLiteral("detailNissu") + n, 440, y, 16, 2, value(&THknRepKohiBetuMeisai::Nissu));
        b.rowDigits(rows, QStringLiteral("detailServiceTensu") + n, 530, y, 16, 5,
                    value(&THknRepKohiBetuMeisai::ServiceTensu));
        b.rowFit(rows, QStringLiteral("detailTekiyo"), 556, y, 150, value(&THknRepKohiBetuMeisai::Tekiyo));
    }
    return d;
}

} // namespace

const FormDefinition& formRKR00440(int yosikiCD)
{
    // The function passes itself on, not its result. It must not be called while this static is
    // being built, because entering the same initialisation again is undefined.
    static const FormDefinition care = withFormCodeVariants(
        makeSupportForm({QStringLiteral("RKR00440"), SupportRevision::From2006, 6, QStringLiteral("8122")}),
        formRKR00440);
    static const FormDefinition prevention = withFormCodeVariants(
        makeSupportForm({QStringLiteral("RKR00440"), SupportRevision::From2006, 72, QStringLiteral("8123")}),
        formRKR00440);
    // Both forms are built on the first call, whichever is asked for. Any code but 6 gets the
    // preventive form, whose own code stays 72.
    return yosikiCD == 6 ? care : prevention;
}

// Callers get references to statics, so the two definitions are shared and live until the program
// ends.
const FormDefinition& formRKR00540(int yosikiCD)
{
    static const FormDefinition care = withFormCodeVariants(
        makeSupportForm({QStringLiteral("RKR00540"), SupportRevision::From2009, 6, QStringLiteral("8124")}),
        formRKR00540);
    static const FormDefinition prevention = withFormCodeVariants(
        makeSupportForm({QStringLiteral("RKR00540"), SupportRevision::From2009, 72, QStringLiteral("8125")}),
        formRKR00540);
    return yosikiCD == 6 ? care : prevention;
}

} // namespace statementforms
