/*
 * Loads, totals, saves and deletes one recipient's care-plan lines of a period together with their
 * items, charge lines and the month's special treatments and emergency care. A load fills the list
 * with plan lines first, because the item rows are then matched to lines already there; charges
 * are appended after that, and pricing follows once the list is complete. A save inserts lines
 * without clearing old ones in its own loop, so it counts on the period having been deleted by
 * then. The calculation unit must be set beforehand, and its one query serves the steps in turn.
 */
#include "plans/monthlyplans/ZSGekkanViewA.h"

#include "framework/core/ZXRecordGuard.h"

#include "plans/schedules/SpecialTreatment.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

#include <iterator>

using monthlyplans::isChargeLine;
using schedules::integerOf;
using schedules::numberText;
using schedules::StatementText;
using schedules::textOf;

ZX_REGISTER_CLASS(TZSGekkanView, TZXBasic)
ZX_REGISTER_CLASS(TZSGekkanViewR, TZSGekkanView)

namespace {

QString chargeTable(const QString &schema)
{
    return schema + QStringLiteral(".月間利用計画料金");
}

} // namespace

TZSGekkanView::TZSGekkanView(TObject *AOwner) : TZXBasic(AOwner)
{
    // KeyInsert takes over the objects; the members only point at them.
    FCSigenCD = KeyInsert(std::make_unique<TZXNumber>());
    FCJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    FCIsNoCalc = KeyInsert(std::make_unique<TZXBoolean>());
    FCIsNoRyokin = KeyInsert(std::make_unique<TZXBoolean>());
    FGekkanTimeList = std::make_unique<TCarecalcHknTimeList>(this, TZXDataClass::Of<TZSGekkanTime>());
    FTokuteiSinryoGekkan = std::make_unique<TZOTokuteiSinryoGekkan>();
    FKinkyujiRyoyoKanri = std::make_unique<TZOKinkyujiRyoyoKanri>();
}

TZSGekkanView::~TZSGekkanView()
{
    FGekkanTimeList->Clear();
}

TZSGekkanTime *TZSGekkanView::Line(int Index) const
{
    return zx::zx_cast<TZSGekkanTime>(FGekkanTimeList->Items(Index));
}

void TZSGekkanView::SetCalcUnit(TCarecalcUnit *Value)
{
    FGekkanTimeList->SetCalcUnit(Value);
    db::Query *query = Value == nullptr ? nullptr : &Value->Query();
    FTokuteiSinryoGekkan->SetQuery(query);
    FKinkyujiRyoyoKanri->SetQuery(query);
}

monthlyplans::PlanScope TZSGekkanView::Scope() const
{
    return monthlyplans::scopeOf(*this, CKikanKbn, FCJigyosyoCD, FCSigenCD);
}

QString TZSGekkanView::Schema() const
{
    return carePlanSchema(*CalcUnit());
}

QString TZSGekkanView::BenefitKind() const
{
    return monthlyplans::currentBenefitKind(*CalcUnit());
}

// The first line that agrees in each part of the key wins, and null means none does. A line
// without a branch never matches. An unset start time counts as -1 here while LoadItems passes -2
// for one it could not read, so two missing times do not pair up.
TZSGekkanTime *TZSGekkanView::FindGekkanTime(const QString &RiyosyaID, int SigenCD, int EdaNO, int StartTime,
                                             int Kind, TDateTime Date) const
{
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZSGekkanTime *line = Line(i);
        if (line->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == RiyosyaID && line->EntryDate() == Date &&
            line->GetSigenCD() == SigenCD && TCarecalcHknTime::KindNumber(line->KaigoNaiyoKbn()) == Kind &&
            monthlyplans::hhmm(line->ZXTimeRange()->FrTime(), -1) == StartTime &&
            !line->StartTimeEdaNO()->IsNull() && line->StartTimeEdaNO()->Number() == EdaNO)
            return line;
    }
    return nullptr;
}

std::unique_ptr<TZXRecordGuard> TZSGekkanView::ScopeGuard()
{
    if (CalcUnit() == nullptr)
        return nullptr;
    // Recipient and period are worked out when the guard asks, through this view, so the guard
    // must not outlive it.
    const auto recipient = [this] { return static_cast<const TObject *>(ZXOpenKey()->ZXRiyosyaID()); };
    // A period narrowed after the load is still held by the rows the load read.
    const auto period = [this, loaded = std::pair{Scope().From, Scope().To}] {
        // Loaded for 1 to 30 April and narrowed to 10 to 20 April, the period stays 1 to 30 April;
        // extended to 31 May, it becomes the new range, since its end lies past the loaded one.
        const monthlyplans::PlanScope scope = Scope();
        if (scope.From >= loaded.first && scope.To <= loaded.second)
            return loaded;
        return std::pair{scope.From, scope.To};
    };
    const QString schema = Schema();
    // Rows are held by recipient and date alone, so a change to another organisation's rows of the
    // same recipient and period counts as well.
    const auto rows = [&](const QString &table) {
        return TZXGuardedRows{schema + table, {{QStringLiteral("ＩＤ番号"), recipient}}, {{QStringLiteral("日付"), period}}};
    };
    std::vector<TZXGuardedRows> others{rows(QStringLiteral(".月間利用計画算定項目")),
                                       rows(QStringLiteral(".月間利用計画料金"))};
    // Every save writes the month's special treatments and emergency care as well.
    for (std::vector<TZXGuardedRows> month :
         {TZOTokuteiSinryoGekkan::GuardedRowsOf(*this), TZOKinkyujiRyoyoKanri::GuardedRowsOf(*this)})
        std::move(month.begin(), month.end(), std::back_inserter(others));
    return TZXRecordGuard::Compared(rows(QStringLiteral(".月間利用計画")), std::move(others));
}

bool TZSGekkanView::LoadFromDB()
{
    FGekkanTimeList->Clear();
    // A loaded view holds the rows it read against other workstations' saves; one built
    // without a load (a program's replacement of the period) replaces them as before.
    SetRecordGuard(ScopeGuard());
    // The guard has to be set before this inherited step, which notes the version of the stored
    // rows for the save to compare.
    if (!TZXBasic::LoadFromDB() || CalcUnit() == nullptr || ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty())
        return false;
    // This must precede LoadItems, which takes its resource from the key and not from the
    // condition.
    if (!FCSigenCD->IsNull())
        ZXOpenKey()->ZXKikanID()->SetSigenCD(FCSigenCD->Number());
    db::Query &query = CalcUnit()->Query();
    if (!LoadPlanLines(query) || !LoadItems(query))
        return false;
    if (!FCIsNoRyokin->Value() &&
        !monthlyplans::loadChargeLines(query, chargeTable(Schema()), Scope(), *this, *FGekkanTimeList))
        return false;
    // Without calculation the lines are not priced here and the recipient's data is not loaded
    // into the unit, yet the month's records below are still read.
    if (!FCIsNoCalc->Value()) {
        // The lines are priced for this recipient in the master of the month.
        if (!CalcUnit()->LoadRiyosyaInfo(*ZXOpenKey(),
                                         Schema() == QLatin1String("HOMECARE") ? Schema() : QString()))
            return false;
        CalcSyukei();
    }
    FTokuteiSinryoGekkan->OpenKeyAssign(ZXOpenKey());
    FKinkyujiRyoyoKanri->OpenKeyAssign(ZXOpenKey());
    return FTokuteiSinryoGekkan->LoadFromDB() && FKinkyujiRyoyoKanri->LoadFromDB();
}

bool TZSGekkanView::LoadPlanLines(db::Query &Query)
{
    StatementText select;
    if (!MakeSelectSQL(select) || !monthlyplans::open(Query, select))
        return false;
    for (; !Query.eof(); Query.next()) {
        auto *line = zx::zx_cast<TZSGekkanTime>(FGekkanTimeList->ZXAdd());
        monthlyplans::readPlanRow(Query, *this, *line);
        // A care-plan line is a done line, whatever the stored status.
        line->ServiceStatus()->SetText(QStringLiteral("2"));
    }
    Query.close();
    return true;
}

bool TZSGekkanView::LoadItems(db::Query &Query)
{
    // One select fetches the items of the whole period and each row is matched in memory, so
    // thirty lines cost one statement and not thirty.
    const monthlyplans::PlanScope scope = Scope();
    const int sigen = ZXOpenKey()->ZXKikanID()->SigenCD();
    StatementText select;
    select.add(QStringLiteral("select ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, データ区分, 開始時間, "
                              "算定項目ＣＤ, 金額, "
                              "開始時間枝番 from %1.月間利用計画算定項目 where ＩＤ番号 = :RiyosyaID and "
                              "社会資源ＣＤ = :SigenCD "
                              "and 日付 between :FrDate and :ToDate order by 算定項目ＣＤ")
                   .arg(Schema()));
    select.bind([scope, sigen](db::Query &q) {
        q.parameter(QStringLiteral("RiyosyaID")).setText(scope.Recipient);
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        q.parameter(QStringLiteral("FrDate")).setDateTime(scope.From);
        q.parameter(QStringLiteral("ToDate")).setDateTime(scope.To);
    });
    if (!monthlyplans::open(Query, select))
        return false;
    for (; !Query.eof(); Query.next()) {
        // InsertDB stores each selected item under 1 as well; taking both would offer each item to
        // its line twice.
        if (textOf(Query, QStringLiteral("データ区分")) != QLatin1String("2"))
            continue;
        TZSGekkanTime *line = FindGekkanTime(textOf(Query, QStringLiteral("ＩＤ番号")).trimmed(),
                                             integerOf(Query, QStringLiteral("社会資源ＣＤ"), 0),
                                             integerOf(Query, QStringLiteral("開始時間枝番"), -2),
                                             integerOf(Query, QStringLiteral("開始時間"), -2),
                                             integerOf(Query, QStringLiteral("社会資源種類ＣＤ"), -2),
                                             Query.field(QStringLiteral("日付")).asDateTime());
        // An item row whose line is not in the list is passed over without failing the load.
        if (line != nullptr)
            TCarecalcHknTime::AddSelected(*line->SanteiKomokuSelList(),
                                          numberText(Query, QStringLiteral("算定項目ＣＤ")));
    }
    Query.close();
    return true;
}

void TZSGekkanView::CalcSyukei()
{
    for (int i = 0; i < FGekkanTimeList->Count(); ++i)
        Line(i)->CalcTensu();
    FGekkanTimeList->CalcSyukei(false);
}

bool TZSGekkanView::SaveToDB()
{
    if (CalcUnit() == nullptr || !TZXBasic::SaveToDB())
        return false;
    // InsertDB looks at the table again for each line, so lines sharing a key get rising branches
    // in list order: in an emptied period, two loaded with branches 2 and 5 are written as 1 and
    // 2.
    for (int i = 0; i < FGekkanTimeList->Count(); ++i) {
        TZSGekkanTime *line = Line(i);
        if (!isChargeLine(*line) && !line->InsertDB())
            return false;
    }
    // The load and DeleteDB test the same flag, so charges that were left unloaded are neither
    // deleted nor rewritten; the three tests have to stay in step.
    if (!FCIsNoRyokin->Value() &&
        !monthlyplans::saveChargeLines(CalcUnit()->Query(), chargeTable(Schema()), Scope(), *FGekkanTimeList))
        return false;
    FTokuteiSinryoGekkan->OpenKeyAssign(ZXOpenKey());
    FKinkyujiRyoyoKanri->OpenKeyAssign(ZXOpenKey());
    return FTokuteiSinryoGekkan->SaveToDB() && FKinkyujiRyoyoKanri->SaveToDB();
}

TZSGekkanViewR::TZSGekkanViewR(TObject *AOwner) : TZSGekkanView(AOwner) {}

bool TZSGekkanViewR::MakeSelectSQL(StatementText &Statement)
{
    const monthlyplans::PlanScope scope = Scope();
    // Refusing here ends LoadPlanLines before a statement is opened.
    if (scope.Recipient.isEmpty())
        return false;
    monthlyplans::addPlanSelect(Statement, Schema(), scope, BenefitKind());
    return true;
}

bool TZSGekkanViewR::DeleteDB()
{
    if (!TZXBasic::DeleteDB() || CalcUnit() == nullptr || ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty())
        return false;
    db::Query &query = CalcUnit()->Query();
    const monthlyplans::PlanScope scope = Scope();
    // The office keeps one plan of the organisation's month, whichever benefit kind its
    // stored lines carry: a save replaces all of it.
    if (!monthlyplans::deletePlanRows(query, Schema(), scope, QString()))
        return false;
    if (!CIsNoRyokin()->Value() && !monthlyplans::deleteChargeLines(query, chargeTable(Schema()), scope))
        return false;
    TokuteiSinryoGekkan()->OpenKeyAssign(ZXOpenKey());
    KinkyujiRyoyoKanri()->OpenKeyAssign(ZXOpenKey());
    if (!TokuteiSinryoGekkan()->DeleteDB() || !KinkyujiRyoyoKanri()->DeleteDB())
        return false;
    // The rows this copy deleted itself outside a save (the special treatment and the
    // emergency care too) are no other workstation's change: a save of the copy after its
    // own delete writes the period again.
    if (DeleteMode() != zdmDeleteInsert) {
        // This comes after the last delete so that the guard notes the period as these deletes
        // left it. Within a save it is skipped, which keeps the version noted at load as the one
        // to compare. A view built without a load may have no guard, and that is no failure.
        if (TZXRecordGuard *guard = RecordGuard(); guard != nullptr && !guard->Loaded())
            return false;
    }
    return true;
}
