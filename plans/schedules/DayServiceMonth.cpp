/*
 * Builds the statements that read a day-service month and fits the results into the shared month
 * loading of MonthView. The select finds the visits, LoadOwnLines then hangs the case-record
 * contents on the entries already in memory, and FinishLoad settles the order and adds the
 * charges. AddScope is shared by the visit and content statements, so both cover the same
 * organisation and period. The search view replaces the select with one that joins the recipient
 * master and, on request, the usage history.
 */
#include "plans/schedules/DayServiceMonth.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::guarded;
using schedules::kReadFailed;
using schedules::StatementText;

ZX_REGISTER_CLASS(TZDGekkanView, TZXBasic)
ZX_REGISTER_CLASS(TZDGekkanViewR, TZDGekkanView)
ZX_REGISTER_CLASS(TZDGekkanViewT, TZDGekkanView)

namespace {

const QString kVisitTable = QStringLiteral("DAY.G月間スケジュール");
const QString kItemTable = QStringLiteral("DAY.G月間ＳＣＨ算定項目");
const QString kContentTable = QStringLiteral("DAY.Cケース記録内容");
const QString kMainTable = QStringLiteral("DAY.Cケース記録メイン");

// Has to stay below the names it uses, because objects at namespace scope are initialised in the
// order they are declared. The main record table is not part of it; WritePeriodRows alone handles
// that one.
const schedules::VisitTables kTables{kVisitTable, kItemTable, kContentTable, QStringLiteral("サービス機関ＣＤ"), true};

} // namespace

// ---- Base view ------------------------------------------------------------------------------

TZDGekkanView::TZDGekkanView(TObject* AOwner) : schedules::MonthView(AOwner, kTables, TZXDataClass::Of<TZDGekkanTime>())
{
    FRyokinJogai = KeyInsert(std::make_unique<TZXBoolean>());
    FYoteigaiJisseki = KeyInsert(std::make_unique<TZXBoolean>());
    FJissiNomi = KeyInsert(std::make_unique<TZXBoolean>());
    // The office and resource filter members get their keys here, not through KeyInsert as the
    // three above do.
    InsertFilterKeys(FJigyosyoCD, FSigenCD);
}

TZDGekkanTime* TZDGekkanView::Entry(int Index) const
{
    return zx::zx_cast<TZDGekkanTime>(Lines()->Items(Index));
}

// Writes its conditions against the alias A, so a statement that calls this must give that alias
// to a table with the organisation column: the visits in AddSelectSQL, the contents in
// LoadOwnLines.
void TZDGekkanView::AddScope(StatementText& Statement) const
{
    if (!HasFilter()) {
        Statement.add(QStringLiteral(" A.サービス機関ＣＤ = :KikanCD "));
        const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
        // The value is captured by copy because no query exists yet; the binding runs when the
        // finished statement is applied to one.
        Statement.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    } else {
        AddFilterConditions(Statement, false);
    }
    AddPeriodCondition(Statement, true);
}

TZDGekkanTime* TZDGekkanView::FindGekkanTime(const QString& RiyosyaID, int Seq, TDateTime Date) const
{
    for (int i = 0; i < Lines()->Count(); ++i) {
        TZDGekkanTime* entry = Entry(i);
        // All three parts are needed: a SEQ repeats across recipients and days, so SEQ 1 alone
        // could match many entries of a search view.
        if (entry->ZXTimeSEQ()->Number() == Seq && entry->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == RiyosyaID
            && entry->EntryDate() == Date)
            return entry;
    }
    return nullptr;
}

// Takes nothing from the row itself: the pattern class comes from the calculation master, by the
// entry's resource code and content kind. Both must therefore be set on the entry before this is
// called.
int TZDGekkanView::ReadViewColumns(schedules::VisitEntry& Entry, const db::Query&)
{
    Entry.ZXTimePattern()->PatternKbn =
        CalcUnit()->Master().IsSanteiTani1(Entry.GetSigenCD(), TCarecalcHknTime::KindNumber(Entry.KaigoNaiyoKbn())) ? 1 : 2;
    return -1;
}

// Reads the contents of all visits with one statement and hands each row to its entry, instead of
// running a query per visit. The visits must be loaded first, since a row is matched only against
// entries in memory.
bool TZDGekkanView::LoadOwnLines(db::Query& Query)
{
    StatementText contents;
    contents.add(QStringLiteral("select A.*, B.入力モード from "));
    contents.add(QStringLiteral("DAY.Cケース記録内容 A, DAY.M記録項目マスタ B, DAY.M各種コード D "));
    AddFilterTable(contents);
    contents.add(QStringLiteral("where A.事業所ＣＤ = :Jigyosyo and "));
    const int office = ZXOpenKey()->ZXKikanID()->JigyosyoCD();
    contents.bind([office](db::Query& q) { q.parameter(QStringLiteral("Jigyosyo")).setInteger(office); });
    AddScope(contents);
    AddRecipientCondition(contents);
    // An inner join: a content whose record item is not in the item master for this resource is
    // not read.
    contents.add(QStringLiteral("and A.事業所ＣＤ = B.事業所ＣＤ and B.社会資源ＣＤ = :SigenCD "));
    const int sigen = CalcUnit()->SigenCD();
    contents.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("SigenCD")).setInteger(sigen); });
    contents.add(QStringLiteral("and A.記録項目ＣＤ = B.記録項目ＣＤ "));
    contents.add(QStringLiteral("and B.事業所ＣＤ = D.事業所ＣＤ(+) and B.社会資源ＣＤ = D.社会資源ＣＤ(+) "));
    // The outer-join mark is needed on the constant '0060' as well. Without it, contents whose
    // class has no code row would drop out of the result.
    contents.add(QStringLiteral("and B.記録分類ＣＤ = D.コード(+) and D.コード種別(+) = '0060' "));
    // Recipient, date and SEQ keep the rows of one visit together; the rest sets the order in
    // which the entry receives them. A class without a rank counts as 999, so ranks 2, none and 1
    // come out as 1, 2, none.
    contents.add(QStringLiteral("order by A.ＩＤ番号, A.日付, A.SEQ, NVL(D.順位, 999), B.順位 "));
    return guarded(kReadFailed, kContentTable, [&] {
        contents.applyTo(Query);
        Query.open();
        for (; !Query.eof(); Query.next()) {
            // A row without a loaded visit is skipped. The cast relies on the constructor having
            // made TZDGekkanTime the element class of the list.
            if (auto* entry = static_cast<TZDGekkanTime*>(FindEntry(Query, false)))
                entry->AddKirokuRow(Query);
        }
        Query.close();
    });
}

bool TZDGekkanView::FinishLoad(db::Query& Query)
{
    // The search select already orders by date, name reading and time, and sorting the lines again
    // would replace that order.
    if (!IsSearchView())
        Lines()->Sort();
    // With charges excluded the load succeeds without running the charge statement.
    return ChargesExcluded() || LoadCharges(Query);
}

// Copies the created and updated stamps from each visit to its main record row in a single update,
// so it needs the visit rows to be written already.
bool TZDGekkanView::WritePeriodRows(db::Query& Query)
{
    // A subquery tied to the row A being updated by the full visit key; %1 is the column to fetch,
    // so the same text serves the four stamps and the existence test.
    const QString visit = QStringLiteral("(select V.%1 from DAY.G月間スケジュール V where V.事業所ＣＤ = A.事業所ＣＤ "
                                         "and V.サービス機関ＣＤ = A.サービス機関ＣＤ and V.ＩＤ番号 = A.ＩＤ番号 "
                                         "and V.日付 = A.日付 and V.SEQ = A.SEQ)");
    StatementText stamps;
    stamps.add(QStringLiteral("update DAY.Cケース記録メイン A set 作成日時 = ") + visit.arg(QStringLiteral("作成日時"))
               + QStringLiteral(", 作成者ＣＤ = ") + visit.arg(QStringLiteral("作成者ＣＤ"))
               + QStringLiteral(", 更新日時 = ") + visit.arg(QStringLiteral("更新日時"))
               + QStringLiteral(", 更新者ＣＤ = ") + visit.arg(QStringLiteral("更新者ＣＤ")));
    stamps.add(QStringLiteral("where"));
    AddRecipientPeriodCondition(stamps);
    // Leaves out main rows that have no visit. For them the subqueries would yield null and the
    // update would wipe their stamps.
    stamps.add(QStringLiteral(" and exists ") + visit.arg(QStringLiteral("SEQ")));
    return guarded(schedules::kWriteFailed, kMainTable, [&] {
        stamps.applyTo(Query);
        Query.execute();
    });
}

void TZDGekkanView::MakeSyukeiList()
{
    DivideLists();
}

// ---- Recipient view -------------------------------------------------------------------------

TZDGekkanViewR::TZDGekkanViewR(TObject* AOwner) : RecipientMonthView(AOwner) {}

// ---- Search view ----------------------------------------------------------------------------

TZDGekkanViewT::TZDGekkanViewT(TObject* AOwner) : TZDGekkanView(AOwner)
{
    FTikiCD = KeyInsert(std::make_unique<TZXText>());
    FRiyoKbnCD = KeyInsert(std::make_unique<TZXText>());
    FKensakuKbnCD = KeyInsert(std::make_unique<TZXText>());
    FRirekiKbn = KeyInsert(std::make_unique<TZXText>());
    FJissiJokyo = KeyInsert(std::make_unique<TZXText>());
    FRiyosyaID = KeyInsert(std::make_unique<TZXRiyosyaID>());
    FTeikyoDate = KeyInsert(std::make_unique<TZXDate>());
    FTeikyoDate->SetCurDate();
    // Marked null after getting today's date, so a new view does not restrict the provision date
    // until a caller sets one.
    FTeikyoDate->SetIsNull(true);
}

TZDGekkanViewT::~TZDGekkanViewT() = default;

bool TZDGekkanViewT::AddSelectSQL(StatementText& Statement)
{
    // The reading the rows are ordered by is selected too: a distinct select orders only by
    // what it selects.
    Statement.add(QStringLiteral("select distinct A.*, B.氏名姓, B.氏名名, B.氏名姓カナ, B.氏名名カナ, "
                                 "B.氏名姓カナ || B.氏名名カナ as 氏名カナ "
                                 "from DAY.G月間スケジュール A, BASIC.要介護者マスタ B "));
    const bool byHistory = FRirekiKbn->Text() == QLatin1String("1");
    if (byHistory)
        Statement.add(QStringLiteral(", basic.利用履歴 d "));
    // This table is joined only with a filter; without one, AddScope limits the visits by the
    // organisation code in A alone.
    if (HasFilter())
        Statement.add(QStringLiteral(",BASIC.サービス機関 C "));
    Statement.add(QStringLiteral("where A.ＩＤ番号 = B.ＩＤ番号 and "));
    AddScope(Statement);
    if (!FTikiCD->Text().isEmpty()) {
        Statement.add(QStringLiteral(" and B.地域ＣＤ = :地域ＣＤ "));
        const QString area = FTikiCD->Text();
        Statement.bind([area](db::Query& q) { q.parameter(QStringLiteral("地域ＣＤ")).setText(area); });
    }
    if (byHistory) {
        // An overlap test: the usage must start by the month's last day and end on or after its
        // first day, or have no end. For April, a usage from 20 April with no end matches, while
        // one that ended on 31 March does not. Two usages overlapping the same month would return
        // a visit twice, which the distinct select prevents.
        Statement.add(QStringLiteral(" and A.サービス機関ＣＤ = d.サービス機関ＣＤ  and A.ＩＤ番号 = d.ＩＤ番号 "
                                     " and d.開始年月日 <= :月末日  and ((d.終了年月日 >= :月初日) or (d.終了年月日 is null)) "));
        const TDateTime month = ZXOpenKey()->ZXMonthDate()->Date();
        Statement.bind([month](db::Query& q) {
            q.parameter(QStringLiteral("月初日")).setDateTime(rtl::firstDayOfMonth(month));
            q.parameter(QStringLiteral("月末日")).setDateTime(rtl::lastDayOfMonth(month));
        });
        // The usage history keeps its kinds as numbers.
        const std::pair<const TZXText*, const char16_t*> kinds[] = {{FRiyoKbnCD, u"利用区分ＣＤ"},
                                                                    {FKensakuKbnCD, u"検索区分ＣＤ"}};
        for (const auto& [member, column] : kinds) {
            if (member->Text().isEmpty())
                continue;
            const QString name = QString::fromUtf16(column);
            Statement.add(QStringLiteral(" and d.") + name + QStringLiteral(" = :") + name + QLatin1Char(' '));
            // The members hold text but the columns are numeric, hence the conversion, with -1 as
            // its fallback value.
            const int kind = schedules::textNumber(member->Text(), -1);
            Statement.bind([name, kind](db::Query& q) { q.parameter(name).setInteger(kind); });
        }
    }
    const QString status = FJissiJokyo->Text();
    if (status == QLatin1String("9")) {
        // The outer parentheses keep the "or" from escaping the conditions joined before it by
        // "and".
        Statement.add(QStringLiteral("and ((A.実施状況 = '2') or (A.実施状況 = '4')) "));
    } else if (!status.isEmpty()) {
        Statement.add(QStringLiteral("and A.実施状況 = :CJissiJokyo "));
        Statement.bind([status](db::Query& q) { q.parameter(QStringLiteral("CJissiJokyo")).setText(status); });
    }
    if (!FTeikyoDate->IsNull()) {
        Statement.add(QStringLiteral("and A.日付 = :CTeikyoDate "));
        const TDateTime date = FTeikyoDate->Date();
        Statement.bind([date](db::Query& q) { q.parameter(QStringLiteral("CTeikyoDate")).setDateTime(date); });
    }
    const QString recipient = FRiyosyaID->RiyosyaID();
    if (!recipient.isEmpty()) {
        Statement.add(QStringLiteral("and A.ＩＤ番号 = :RiyosyaID "));
        Statement.bind([recipient](db::Query& q) { q.parameter(QStringLiteral("RiyosyaID")).setText(recipient); });
    }
    // Lists limited to actuals are ordered by the actual times, others by the planned times. An
    // unplanned visit, status "4", is thus placed by when it took place.
    const bool byActual = CJissiNomi()->Value() || status == QLatin1String("2") || status == QLatin1String("4")
                          || status == QLatin1String("9");
    Statement.add(byActual ? QStringLiteral("order by A.日付, 氏名カナ, A.ＩＤ番号, A.実施開始時間, A.実施終了時間, A.SEQ ")
                           : QStringLiteral("order by A.日付, 氏名カナ, A.ＩＤ番号, A.開始時間, A.終了時間, A.SEQ "));
    return true;
}
