// 様式第二, home and community services, in the revisions of April 2006, April 2012 and
// April 2015; the last also prints 様式第二（二）, preventive services, on its layout.

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/LaterForms.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "modules/claims/statementforms/VisitStatementBlocks.h"

#include "calc/FeeRevisionDates.h"

namespace statementforms {

namespace {

using C = const FieldContext&;

// Builds the page definitions of form 2, its preventive variant and its programme variant from one
// recipe. A small HomeForm record says which revision and form code is wanted; makeHomeForm turns
// it into loading rules, page limits and drawn blocks, working down the sheet from the title to
// the reductions. The form code picks wording and care-level blocks, while the revision picks
// coordinates and the lower half of the page. Each public function builds its definition on the
// first call and returns the same object afterwards.
enum class Revision { From2006, From2012, From2015 };

// Filled by position in the public functions below, so a new member belongs at the end, with a
// default; one placed in the middle would shift the values of each form that follows it.
struct HomeForm {
    QString unit;
    QString reportTitle;
    Revision revision;
    int yosikiCD;         // 1 form 2, 22 form 2-2, 23 form 2-3
    // Read in the 2015 layouts alone; the 2006 and 2012 layouts draw their fixed reduction list
    // whatever this says.
    bool reductions = true;
    bool eraChoices = true;  // the 2015 layouts: eras of the certification start and start date by circles from May 2019
};

bool preventive(const HomeForm& f)
{
    return f.yosikiCD == 22;
}

bool programme(const HomeForm& f)
{
    return f.yosikiCD == 23;
}

// The service list under the title of the 2015 form, by form code and by April 2018.
QString serviceList(int yosikiCD, int serviceYM, int line)
{
    const bool from2018 = fChkSinTeikyo201804(serviceYM);
    if (yosikiCD == 22) {
        static const char* const before[] = {
            "(介護予防訪問介護･介護予防訪問入浴介護･介護予防訪問看護・介護予防訪問リハ･介護予防居宅療養管理指導･介護予防通所介護・",
            "介護予防通所リハ･介護予防福祉用具貸与･介護予防認知症対応型通所介護･介護予防小規模多機能型居宅介護(短期利用以外)･",
            "介護予防小規模多機能型居宅介護(短期利用))"};
        static const char* const after[] = {
            "(介護予防訪問入浴介護･介護予防訪問看護・介護予防訪問リハ･介護予防居宅療養管理指導･介護予防通所リハ･",
            "介護予防福祉用具貸与･介護予防認知症対応型通所介護･介護予防小規模多機能型居宅介護(短期利用以外)･",
            "介護予防小規模多機能型居宅介護(短期利用))"};
        return QString::fromUtf8((from2018 ? after : before)[line]);
    }
    static const char* const first =
        "（訪問介護・訪問入浴介護・訪問看護・訪問リハ・居宅療養管理指導・通所介護・通所リハ・福祉用具貸与・定期巡回・随時対応型訪問介護看護・";
    static const char* const before[] = {
        first,
        "夜間対応型訪問介護・認知症対応型通所介護・小規模多機能型居宅介護(短期利用以外)・小規模多機能型居宅介護(短期利用)・",
        "複合型サービス(看護小規模多機能型居宅介護・短期利用以外)・複合型サービス(看護小規模多機能型居宅介護・短期利用)・地域密着型通所介護)"};
    static const char* const after[] = {
        first,
        "地域密着型通所介護・夜間対応型訪問介護・認知症対応型通所介護・小規模多機能型居宅介護(短期利用以外)・小規模多機能型居宅介護(短期利用)・",
        "複合型サービス(看護小規模多機能型居宅介護・短期利用以外)・複合型サービス(看護小規模多機能型居宅介護・短期利用))"};
    return QString::fromUtf8((from2018 ? after : before)[line]);
}

// The order of the tests matters: the programme form and the 2006 preventive form print their own
// lists and return early, and what is left chooses its list by revision. The 2015 preventive form
// goes through the switch too, where serviceList tells it from the care form by code.
void addTitle(FormBuilder& b, const HomeForm& f)
{
    const QString title = programme(f)    ? QStringLiteral("介護予防・日常生活支援総合事業費明細書")
                          : preventive(f) ? QStringLiteral("介護予防サービス・地域密着型介護予防サービス介護給付費明細書")
                                          : QStringLiteral("居宅サービス・地域密着型サービス介護給付費明細書");
    // A reference, so the assignments below change the caption that the builder handed back and
    // not a copy.
    Caption& heading = b.title(title, {}, 48);
    heading.rect = QRectF(90, 48, 614, 22);
    heading.points = 13;
    // The preventive form of 2006 keeps the short certificate title.
    if (!(preventive(f) && f.revision == Revision::From2006))
        heading.certificateText = QStringLiteral("　　　 　　　　　　　　　　サービス提供証明書");
    if (programme(f)) {
        b.caption(60, 72, 690, 10, QStringLiteral("（訪問型サービス費・通所型サービス費・その他の生活支援サービス費）"), 7,
                  Qt::AlignCenter);
        // The programme forms are built with the 2015 revision, so without this return the switch
        // would print the service list of form 2 under their own line.
        return;
    }
    if (preventive(f) && f.revision == Revision::From2006) {
        b.caption(60, 72, 690, 10,
                  QStringLiteral("（介護予防訪問介護・介護予防訪問入浴介護・介護予防訪問看護・介護予防訪問リハ・介護予防居宅療養管理指導・介護予防通所介護・"),
                  6);
        b.caption(60, 81, 690, 10,
                  QStringLiteral("介護予防通所リハ・介護予防福祉用具貸与・介護予防認知症対応型通所介護・介護予防小規模多機能型居宅介護）"), 6);
        return;
    }
    switch (f.revision) {
    case Revision::From2006:
        b.caption(60, 72, 690, 10,
                  QStringLiteral("（訪問介護・訪問入浴介護・訪問看護・訪問リハ・居宅療養管理指導・通所介護・通所リハ・福祉用具貸与・"),
                  6);
        b.caption(60, 81, 690, 10,
                  QStringLiteral("　　　　　　　　夜間対応型訪問介護・認知症対応型通所介護・小規模多機能型居宅介護）"), 6);
        break;
    case Revision::From2012:
        b.caption(60, 72, 690, 10,
                  QStringLiteral("（訪問介護・訪問入浴介護・訪問看護・訪問リハ・居宅療養管理指導・通所介護・通所リハ・福祉用具貸与・"),
                  6);
        b.caption(60, 81, 690, 10,
                  QStringLiteral("定期巡回・随時対応型訪問介護看護・夜間対応型訪問介護・認知症対応型通所介護・小規模多機能型居宅介護・複合型サービス）"),
                  6);
        break;
    case Revision::From2015:
        // Three fields at y 70, 79 and 88. Their text depends on the service month of the
        // statement, so it is a source asked at print time and not a fixed caption as in the older
        // revisions.
        for (int line = 0; line < 3; ++line) {
            Field list;
            list.name = QStringLiteral("serviceList%1").arg(line + 1);
            list.kind = FieldKind::Fit;
            list.x = 60;
            list.y = 70 + 9 * line;
            list.width6 = 1;  // the smallest size: the lists are long
            // Code and line are captured by value: the source lives on in the finished definition,
            // long after the HomeForm that `f` refers to is gone.
            const int code = f.yosikiCD;
            list.source = [code, line](C c) { return serviceList(code, c.serviceYM, line); };
            b.field(std::move(list));
        }
        break;
    }
}

// The shared header's own care-level row is switched off because makeHomeForm draws one at y 313
// to suit the form: programme, preventive or care.
HeaderPlaces headerPlaces()
{
    HeaderPlaces p = homeServiceHeaderPlaces();
    p.pagesY = 1066;
    p.careLevelRow = false;
    return p;
}

// The row count decides where the lower blocks can start. Twelve rows of 17 from 530 end at 734,
// just above the 2006 totals at 740; ten end at 700, which leaves room for the 2012 totals at 706
// or the exception lines at 742 in the 2015 layout.
LinePlaces linePlaces(const HomeForm& f)
{
    LinePlaces lines;
    lines.top = 530;
    lines.step = 17;
    lines.rows = f.revision == Revision::From2006 ? 12 : 10;
    lines.nameX = 61;
    if (f.revision == Revision::From2015) {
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
    } else {
        lines.nameWidth = 145;
        lines.codeX = 329;
        lines.tensuX = 394;
        lines.nissuX = 427;
        lines.serviceTensuX = 508;
        lines.kohiNissuX = 541;
        lines.kohiTensuX = 622;
        lines.tekiyoX = 638;
        lines.tekiyoWidth = 90;
    }
    return lines;
}

// Assembles one form. The limits and the drawing both take their figures from the same `f`, so a
// row count changed in one place has to match the block that draws it.
FormDefinition makeHomeForm(const HomeForm& f)
{
    FormDefinition d;
    d.unit = f.unit;
    d.reportTitle = f.reportTitle;
    d.yosikiCD = f.yosikiCD;
    // The loader signature offers three queries; form 2 needs two, so the third stays unnamed. The
    // lambda captures nothing and does not depend on `f`.
    d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query&, const TMeisaiLoadKey& key,
                THknRepKyotaku& statement) { return fLoadMeisaiYosiki2(context, q1, q2, key, statement); };
    const LinePlaces lines = linePlaces(f);
    // The line limit is taken from the places that also draw the rows, so that a page is never
    // given more service lines than it has rows.
    d.limits = {lines.rows, 4, 0};
    const bool from2015 = f.revision == Revision::From2015;
    if (from2015) {
        d.exceptionLinesPerPage = 3;
        // Has to agree with the three rows passed to addListedReductions below; a form without
        // reductions gets 0 here and no block there.
        d.reductionRowsPerPage = f.reductions ? 3 : 0;
    }
    // The programme form leaves its rate empty by municipalityManaged, see rateLeftEmpty below;
    // the other forms do not ask for it.
    d.readsMunicipalityManagement = programme(f);
    FormBuilder b(d);
    b.headings(programme(f) ? QStringLiteral("二（三）") : preventive(f) ? QStringLiteral("二（二）") : QStringLiteral("二"),
               programme(f) ? QStringLiteral("71R1") : preventive(f) ? QStringLiteral("7132") : QStringLiteral("7131"));
    addTitle(b, f);
    addStatementHeader(b, headerPlaces());

    b.caption(50, 313, 72, 16,
              programme(f)    ? QStringLiteral("要支援状態区分等")
              : preventive(f) ? QStringLiteral("要支援状態区分")
                              : QStringLiteral("要介護状態区分"),
              programme(f) ? 6 : 7);
    if (programme(f))
        addProgrammeCareLevel(b, 124, 313);
    else if (preventive(f))
        addPreventiveCareLevel(b, 124, 313);
    else
        addCareLevelLine(b, 124, 313);
    // The tests run from the special to the general: programme first, then care, so the last two
    // cases are the preventive form alone, with the checked layout in 2006 and the plain one from
    // 2015. Anything but the care layout is titled as a preventive plan.
    const PlanLayout plan = programme(f)    ? PlanLayout::Programme
                            : !preventive(f) ? PlanLayout::Care
                            : from2015       ? PlanLayout::Preventive
                                             : PlanLayout::PreventiveChecked;
    addPlanBox(b, 398, plan, plan == PlanLayout::Care ? QStringLiteral("居宅サービス計画") : QStringLiteral("介護予防サービス計画"));

    // Service dates and the discontinuation reason.
    b.frame(44, 446, 708, 60, 1);
    // Shared by the start date and its era choice, so that the circled era and the printed date
    // come from the same value.
    const Source start = [](C c) { return c.statement->KaisiDate; };
    b.eraDate(QStringLiteral("start"), 158, 211, 264, 452, 18, start, QStringLiteral("開始年月日"));
    b.eraDate(QStringLiteral("stop"), 423, 476, 528, 452, 18, [](C c) { return c.statement->TyusiDate; },
              QStringLiteral("中止年月日"));
    // The programme form prints the discontinuation date but has no reasons to choose from.
    if (!programme(f))
        addStopReasons(b, 124, 472, from2015 ? 201804 : 0);
    if (from2015 && f.eraChoices) {
        addEraChoice(b, QStringLiteral("startEra"), QStringLiteral("startEra"), 104, 447, 201905, start);
        addEraChoice(b, QStringLiteral("certFromEra"), QStringLiteral("certFromEra"), 118, 333, 201905,
                     [](C c) { return c.statement->Riyosya.NinteiStartText; });
    }

    addServiceLines(b, lines);
    if (from2015)
        fitLastRowsFrom9(d, QStringLiteral("tekiyo"));
    VisitTotalsPlaces totals;
    // These rows must be set before placeTotals runs, since that call hands `totals` to the
    // builder.
    if (programme(f)) {
        totals.claimRow = QStringLiteral("⑩事業費請求額");
        totals.rateRow = QStringLiteral("事業");
        totals.rateLeftEmpty = [](C c) { return c.municipalityManaged; };
        // The line sections of the programme are its cost lines.
        b.caption(46, lines.top, 12, 90, QStringLiteral("事業費明細欄"), 7).vertical = true;
    }
    // Fills in the positions and draws the totals at once, so it is called once per form. In each
    // revision the name stands 12, the days 30 and the first amount 48 below the top: 740 gives
    // 752, 770 and 788. Capturing by reference is fine here, as the lambda does not outlive this
    // function.
    const auto placeTotals = [&](qreal top, qreal nameY, qreal daysY, qreal firstAmountY, qreal step) {
        totals.top = top;
        totals.nameY = nameY;
        totals.daysY = daysY;
        totals.firstAmountY = firstAmountY;
        totals.step = step;
        addVisitTotals(b, totals);
    };
    switch (f.revision) {
    case Revision::From2006:
        placeTotals(740, 752, 770, 788, 16);
        if (preventive(f))
            addFixedReductions(b, 954, 1056,
                               {{QStringLiteral("61"), QStringLiteral("介護予防訪問介護")},
                                {QStringLiteral("65"), QStringLiteral("介護予防通所介護")},
                                {QStringLiteral("74"), QStringLiteral("介護予防認知症対応型通所介護")},
                                {QStringLiteral("75"), QStringLiteral("介護予防小規模多機能型居宅介護")}});
        else
            addFixedReductions(b, 954, 1056,
                               {{QStringLiteral("11"), QStringLiteral("訪問介護")},
                                {QStringLiteral("15"), QStringLiteral("通所介護")},
                                {QStringLiteral("71"), QStringLiteral("夜間対応型訪問介護")},
                                {QStringLiteral("72"), QStringLiteral("認知症対応型通所介護")},
                                {QStringLiteral("73"), QStringLiteral("小規模多機能型居宅介護")}});
        break;
    case Revision::From2012:
        // All of this block stands 34 higher than in 2006, the height of the two service rows
        // dropped (2 × 17); the reductions move with it, from 954 to 920.
        placeTotals(706, 718, 736, 754, 16);
        addFixedReductions(b, 920, 1056,
                           {{QStringLiteral("11"), QStringLiteral("訪問介護")},
                            {QStringLiteral("15"), QStringLiteral("通所介護")},
                            {QStringLiteral("76"), QStringLiteral("定期巡回・随時対応型訪問介護看護")},
                            {QStringLiteral("71"), QStringLiteral("夜間対応型訪問介護")},
                            {QStringLiteral("72"), QStringLiteral("認知症対応型通所介護")},
                            {QStringLiteral("73"), QStringLiteral("小規模多機能型居宅介護")},
                            {QStringLiteral("77"), QStringLiteral("複合型サービス")}});
        break;
    case Revision::From2015:
        addExceptionLines(b, 742, programme(f) ? QStringLiteral("事業費明細欄") : QStringLiteral("給付費明細欄"));
        if (programme(f))
            b.caption(46, 742, 12, 51, QStringLiteral("事業費明細欄"), 6).vertical = true;
        // The exception lines push the totals down to 800, so the amount rows stand 14 apart
        // instead of 16 to keep room for the reductions at 994.
        placeTotals(800, 812, 830, 848, 14);
        if (f.reductions)
            addListedReductions(b, 994, 1056, 3);
        break;
    }
    return d;
}

} // namespace

// The local static is built on the first call and lives until the program ends, so callers may
// keep the reference.
const FormDefinition& formRKR00510()
{
    static const FormDefinition form =
        makeHomeForm({QStringLiteral("RKR00510"), QStringLiteral("居宅　様式２－１"), Revision::From2006, 1});
    return form;
}

const FormDefinition& formRKR00610()
{
    static const FormDefinition form =
        makeHomeForm({QStringLiteral("RKR00610"), QStringLiteral("居宅　様式２－１"), Revision::From2012, 1});
    return form;
}

const FormDefinition& formRKR00322()
{
    static const FormDefinition form =
        makeHomeForm({QStringLiteral("RKR00322"), QStringLiteral("居宅　様式２－２"), Revision::From2006, 22});
    return form;
}

const FormDefinition& formRKR00920()
{
    // The two false values drop the reductions and the era choices. This form serves months up to
    // March 2018, and 201803 lies before the 201905 from which eras are circled.
    static const FormDefinition form = makeHomeForm(
        {QStringLiteral("RKR00920"), QStringLiteral("居宅　様式２－３"), Revision::From2015, 23, false, false});
    return form;
}

const FormDefinition& formRKR00921()
{
    // Leaves both switches at their defaults, so it differs from RKR00920 by the reduction block
    // and the era choices.
    static const FormDefinition form =
        makeHomeForm({QStringLiteral("RKR00921"), QStringLiteral("居宅　様式２－３"), Revision::From2015, 23});
    return form;
}

const FormDefinition& formRKR00910(int yosikiCD)
{
    // The first call builds both definitions, whichever code it asks for. The function passes
    // itself on as the way to reach the variants; it must not be called again while these statics
    // are still being built, because re-entering their initialisation is undefined.
    static const FormDefinition care = withFormCodeVariants(
        makeHomeForm({QStringLiteral("RKR00910"), QStringLiteral("居宅　様式２"), Revision::From2015, 1}),
        formRKR00910);
    static const FormDefinition prevention = withFormCodeVariants(
        makeHomeForm({QStringLiteral("RKR00910"), QStringLiteral("居宅　様式２"), Revision::From2015, 22}),
        formRKR00910);
    return yosikiCD == 22 ? prevention : care;
}

} // namespace statementforms
