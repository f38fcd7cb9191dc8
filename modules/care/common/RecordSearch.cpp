/*
 * Searches stored care records and case records of the open key's operation group and gathers them
 * in one sorted list for display. LoadFromDB decides from the conditions which kinds can match,
 * runs one statement for each, attaches the state IDs in a separate pass and then sorts the merged
 * rows. The value keywords are judged in memory, because they apply to the text the item master
 * formats. The loaders share FResultList and the flags FCancel and FCancelled: a search stopped
 * midway still counts as success, but skips the steps after it.
 */
#include "modules/care/common/RecordSearch.h"

#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Query.h"
#include "platform/rtl/KanaWidth.h"

#include <QRegularExpression>

#include <algorithm>
#include <tuple>

ZX_REGISTER_CLASS(TZBRiyosyaCareKirokuItiran, TZXKirokuKomokuValue)
ZX_REGISTER_CLASS(TZBRiyosyaCareKirokuItiranView, TZXBasic)

namespace care {

// Splits at a half-width space, a full-width space or a comma. With "a, b" the comma and the space
// are two separators, so keeping empty parts gives "a", "" and "b", and dropping them gives "a"
// and "b".
QStringList splitKeywords(const QString& AText, bool AKeepEmpty)
{
    static const QRegularExpression separators(QStringLiteral("[ \\x{3000},]"));
    // Splitting an empty text with empty parts kept would give one empty keyword. The condition
    // would then count as set and turn away null texts, where no keywords at all must let
    // everything through.
    if (AText.isEmpty())
        return {};
    return AText.split(separators, AKeepEmpty ? Qt::KeepEmptyParts : Qt::SkipEmptyParts);
}

namespace {

// Has to agree with to_multi_byte in AddTo, so that Matches and the statement judge a folded
// keyword alike.
QString foldedText(const QString& AText)
{
    return rtl::toFullWidth(AText);
}

} // namespace

// The text is split as typed and folded afterwards: a comma made full-width first would no longer
// be a separator. Folded conditions keep empty keywords, plain ones drop them.
KeywordCondition::KeywordCondition(const QString& AText, Join AJoin, Form AForm)
    : FKeywords(splitKeywords(AText, AForm == Form::Folded)), FJoin(AJoin), FForm(AForm)
{
    if (FForm == Form::Folded)
        for (QString& keyword : FKeywords)
            keyword = foldedText(keyword);
}

// Judges in memory what AddTo asks of the database, with the same keywords, the same join and
// letter case ignored. Change the two together.
bool KeywordCondition::Matches(const QString& AText, bool ANull) const
{
    // Without keywords there is no condition, so even a null text passes. AddTo likewise adds
    // nothing.
    if (FKeywords.isEmpty())
        return true;
    const QString text = FForm == Form::Folded ? foldedText(AText) : AText;
    const auto contains = [&](const QString& keyword) {
        // Comes before the test for an empty keyword, because in SQL null like '%%' is not true
        // either: an empty keyword accepts any text except a null one.
        if (ANull)
            return false;
        return keyword.isEmpty() || text.contains(keyword, Qt::CaseInsensitive);
    };
    return FJoin == Join::All ? std::all_of(FKeywords.begin(), FKeywords.end(), contains)
                              : std::any_of(FKeywords.begin(), FKeywords.end(), contains);
}

// Two plain keywords "ab" and "cd" joined by All under the name Note give "and (upper(x) like
// upper(:Note0) escape '!' and upper(x) like upper(:Note1) escape '!')", bound to %ab% and %cd%.
// It starts with "and", so the statement must already have a where clause.
void KeywordCondition::AddTo(recipients::StatementBuilder& ASql, const QString& ATextSql, const QString& AName) const
{
    if (FKeywords.isEmpty())
        return;
    // Folded keywords hold no ASCII, so no wildcard; the escape still guards the plain ones.
    const QString text = FForm == Form::Folded ? QStringLiteral("upper(to_multi_byte(%1))").arg(ATextSql)
                                               : QStringLiteral("upper(%1)").arg(ATextSql);
    QStringList conditions;
    for (int index = 0; index < FKeywords.size(); ++index) {
        // The bind names are AName with a running number, so each condition added to one statement
        // needs an AName of its own.
        const QString name = AName + QString::number(index);
        conditions << QStringLiteral("%1 like upper(:%2) escape '!'").arg(text, name);
        ASql.text(name, QLatin1Char('%') + recipients::literalLikeText(FKeywords[index]) + QLatin1Char('%'));
    }
    // The brackets keep an "or" join together; without them one matching keyword would override
    // the conditions before it.
    ASql.add(QStringLiteral("and (") + conditions.join(FJoin == Join::All ? QStringLiteral(" and ") : QStringLiteral(" or "))
             + QLatin1Char(')'));
}

} // namespace care

TZBRiyosyaCareKirokuItiran::TZBRiyosyaCareKirokuItiran(TObject* AOwner) : TZXKirokuKomokuValue(AOwner) {}

namespace {

using recipients::Row;
using recipients::StatementBuilder;

// The chosen business unit of the records, the column prefixed as the statement names it.
void addProject(StatementBuilder& sql, const QString& prefix, const std::optional<int>& project)
{
    // No chosen unit leaves the search open to every business unit of the operation group.
    if (!project)
        return;
    sql.add(QStringLiteral("and %1運用事業ID = :ProjectID").arg(prefix));
    sql.integer(QStringLiteral("ProjectID"), *project);
}

// The period, open at either end; a record without the date falls in every period.
void addPeriod(StatementBuilder& sql, const QString& column, const std::optional<rtl::TDateTime>& from,
               const std::optional<rtl::TDateTime>& to)
{
    // Both bounds are inclusive. The bind names are fixed, so a statement can take only one
    // period.
    if (to) {
        sql.add(QStringLiteral("and (%1 <= :PeriodTo or %1 is null)").arg(column));
        sql.dateTime(QStringLiteral("PeriodTo"), *to);
    }
    if (from) {
        sql.add(QStringLiteral("and (%1 >= :PeriodFrom or %1 is null)").arg(column));
        sql.dateTime(QStringLiteral("PeriodFrom"), *from);
    }
}

// The records of A holding a state in the state table (read under the alias): the
// chosen state, or any state for -1.
void addStateExists(StatementBuilder& sql, const QString& table, const QString& alias, const std::optional<int>& state)
{
    if (!state)
        return;
    // Compares all five key columns, since the record ID alone does not identify a record. An
    // exists test returns a record once however many states it holds, where a join would repeat it
    // for each state.
    QString exists = QStringLiteral("and exists (select 1 from %1 %2 where %2.運用ID = A.運用ID and %2.運用事業ID = A.運用事業ID "
                                    "and %2.ユーザーID = A.ユーザーID and %2.記録日 = A.記録日 and %2.記録ID = A.記録ID")
                         .arg(table, alias);
    // The bracket of the exists is still open here, so the state condition lands inside the
    // subquery; it is closed when the text is added.
    if (*state != -1) {
        exists += QStringLiteral(" and %1.状態ID = :StateID").arg(alias);
        sql.integer(QStringLiteral("StateID"), *state);
    }
    sql.add(exists + QLatin1Char(')'));
}

QString textOf(const db::Query& q, const QString& column)
{
    return q.field(column).asText();
}

// ANull lets a caller tell a missing number from a stored 0: the times are read with -1, which
// Sort takes as "no time".
int integerOf(const db::Query& q, const QString& column, int ANull = 0)
{
    const db::Field field = q.field(column);
    return field.isNull() ? ANull : static_cast<int>(field.asInteger());
}

// The wording of the item master of the search's operation group, loaded once.
class TCareKirokuMWording : public TZBRecordValueWording {
public:
    explicit TCareKirokuMWording(const TZXOpenKey& AOpenKey)
    {
        // The key must be in place before the load, which reads the master for it.
        FMaster.ZXOpenKey()->Assign(&AOpenKey);
        FLoaded = FMaster.LoadFromDB();
    }

    bool HasItem(int AProject, int AItemID) const override
    {
        // After a failed load no item is known. The search still runs, but its rows carry no value
        // text, and value keywords then match none of them.
        return FLoaded && FMaster.GetCKKomoku(AProject, AItemID) != nullptr;
    }

    QString DispText(int AProject, int AItemID, const TZXKirokuKomokuValue& AValue, const QString& AUnit,
                     bool AOneLine) const override
    {
        // An unknown item gives an empty text, which the care record search treats as having no
        // value.
        const TZBCKKomoku* item = FMaster.GetCKKomoku(AProject, AItemID);
        QString text;
        if (item == nullptr)
            return text;
        if (AOneLine)
            item->GetDispTextOneLine(&AValue, AUnit, text);
        else
            item->GetDispText(&AValue, AUnit, text);
        return text;
    }

private:
    TZBCareKirokuM FMaster;
    bool FLoaded = false;
};

} // namespace

TZBRiyosyaCareKirokuItiranView::TZBRiyosyaCareKirokuItiranView(TObject* AOwner)
    : TZXBasic(AOwner),
      FResultList(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaCareKirokuItiran>()))
{
    // The default wording reads the item master anew for each search, as LoadFromDB calls the
    // factory every time. Another factory can be set in its place; with none, rows are listed
    // without their value text.
    WordingFactory = [](const TZXOpenKey& AOpenKey) { return std::make_unique<TCareKirokuMWording>(AOpenKey); };
}

TZBRiyosyaCareKirokuItiranView::~TZBRiyosyaCareKirokuItiranView() = default;

TZBRiyosyaCareKirokuItiran* TZBRiyosyaCareKirokuItiranView::Row(int AIndex) const
{
    // The pointer refers into the result list, which ClearAll and the next LoadFromDB empty.
    return zx::zx_cast<TZBRiyosyaCareKirokuItiran>(FResultList->Items(AIndex));
}

void TZBRiyosyaCareKirokuItiranView::ClearAll()
{
    TZXBasic::ClearAll();
    // Puts every condition back to its default. The wording factory and the row callback are not
    // touched here.
    Condition = Conditions();
    FResultList->Clear();
}

bool TZBRiyosyaCareKirokuItiranView::SearchesCareRecords() const
{
    // No kinds chosen means both. Staff keywords are put only to case records, so giving any rules
    // care records out.
    return (Condition.Kinds.isEmpty() || Condition.Kinds.contains(QStringLiteral("2")))
           && Condition.StaffKeywords.isEmpty();
}

bool TZBRiyosyaCareKirokuItiranView::SearchesCaseRecords() const
{
    // A chosen item exists only on care records and rules case records out. With both an item and
    // staff keywords neither kind is searched, and LoadFromDB succeeds with an empty list.
    return (Condition.Kinds.isEmpty() || Condition.Kinds.contains(QStringLiteral("3"))) && !Condition.KomokuID;
}

bool TZBRiyosyaCareKirokuItiranView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    FResultList->Clear();
    // Clears what an earlier search left behind; a cancel requested before this point is dropped
    // as well.
    FCancel = false;
    FCancelled = false;
    const std::unique_ptr<TZBRecordValueWording> wording =
        WordingFactory ? WordingFactory(*ZXOpenKey()) : std::unique_ptr<TZBRecordValueWording>();
    if (SearchesCareRecords()) {
        if (!LoadCareRecords(wording.get()))
            return false;
        // A cancelled search returns true with the rows read so far, in the order of the
        // statement: their states are not loaded, case records are not searched and Sort does not
        // run.
        if (FCancelled)
            return true;
        // Choosing a state also loads the states, so the rows found by it show all the states they
        // hold, not just the chosen one.
        if ((Condition.LoadStates || Condition.StateID)
            && !LoadStates(QStringLiteral("GROUPWARE.RCケア記録状態"), TZBRiyosyaCareKirokuItiran::kCareRecord, true))
            return false;
    }
    if (SearchesCaseRecords()) {
        if (!LoadCaseRecords())
            return false;
        if (FCancelled)
            return true;
        // The period is not passed on here: it applies to 対象日 of a case record, while the state
        // rows carry 記録日, which may lie outside it.
        if ((Condition.LoadStates || Condition.StateID)
            && !LoadStates(QStringLiteral("GROUPWARE.RCケース記録状態"), TZBRiyosyaCareKirokuItiran::kCaseRecord, false))
            return false;
    }
    // Each statement ordered only its own kind, so the merged list is sorted again as a whole.
    Sort(*FResultList, Condition.SortCode);
    return true;
}

bool TZBRiyosyaCareKirokuItiranView::LoadCareRecords(const TZBRecordValueWording* AWording)
{
    db::Query* q = recipients::hostQuery();
    if (q == nullptr)
        return false;
    const Conditions& c = Condition;
    // The recorder's name, when the recorder is to be shown.
    const bool recorder = c.KirokusyaDisp == 1;
    StatementBuilder sql;
    // The outer joins (+) keep a record whose author, person, category, unit name or recorder is
    // not found. The item, its general item, the operation group and the business unit are inner
    // joins, so a record lacking one of them is not listed. The three %n places are filled
    // together or left empty together, as the recorder's columns need both the table and its join.
    sql.add(QStringLiteral(
        "select A.*, U.ユーザー名 as 作成者ユーザー名, U.名前 as 作成者名, R.氏名姓, R.氏名名, R.性別, "
        "D.コンポーネントID, D.小数点桁数, D.単位ID, C.名称 as 項目名称, C.順位 as 項目順位, N.名称 as 単位名称, "
        "G.運用グループ略名, P.運用事業略名%1 "
        "from GROUPWARE.RCケア記録 A, BASIC.要介護者マスタ R, GROUPWARE.RCケア記録項目 C, GROUPWARE.MK汎用項目 D, "
        "GROUPWARE.RCケア記録分類 B, BASIC.各種名称マスタ N, GROUPWARE.UG運用グループ G, GROUPWARE.UG運用事業 P, "
        "GROUPWARE.SUユーザー U%2 "
        "where U.ユーザーID(+) = A.ユーザーID and R.ＩＤ番号(+) = A.利用者ID%3 "
        "and C.運用ID = A.運用ID and C.運用事業ID = A.運用事業ID and C.ケア記録項目ID = A.ケア記録項目ID "
        "and D.汎用項目ID = C.汎用項目ID "
        "and B.運用ID(+) = C.運用ID and B.運用事業ID(+) = C.運用事業ID and B.ケア記録分類ID(+) = C.ケア記録分類ID "
        "and N.区分(+) = '単位' and N.ＣＤ(+) = D.単位ID "
        "and G.運用グループID = A.運用ID and P.運用グループID = A.運用ID and P.運用事業ID = A.運用事業ID "
        "and A.運用ID = :UnyoID")
                .arg(recorder ? QStringLiteral(", S.職員姓, S.職員名") : QString(),
                     recorder ? QStringLiteral(", BASIC.職員マスタ S") : QString(),
                     recorder ? QStringLiteral(" and S.職員ＣＤ(+) = A.記録者ID") : QString()));
    sql.integer(QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID()->Number());
    addProject(sql, QStringLiteral("A."), c.ProjectID);
    if (c.Day) {
        sql.add(QStringLiteral("and A.記録日 = :Day"));
        sql.dateTime(QStringLiteral("Day"), *c.Day);
    }
    if (c.WindowFromDate) {
        // Compares date and time as one moment: a later day passes at any time, the first day only
        // from the given time on. From time 900, a record of the first day at 830 is out and one
        // of the next day at 0 is in. On the first day a record without a time is out, since
        // comparing null is not true.
        sql.add(QStringLiteral("and (A.記録日 > :WinFrDate or (A.記録日 = :WinFrDate2 and A.記録時間 >= :WinFrTime))"));
        sql.dateTime(QStringLiteral("WinFrDate"), *c.WindowFromDate);
        sql.dateTime(QStringLiteral("WinFrDate2"), *c.WindowFromDate);
        sql.integer(QStringLiteral("WinFrTime"), c.WindowFromTime);
    }
    if (c.WindowToDate) {
        sql.add(QStringLiteral("and (A.記録日 < :WinToDate or (A.記録日 = :WinToDate2 and A.記録時間 <= :WinToTime))"));
        sql.dateTime(QStringLiteral("WinToDate"), *c.WindowToDate);
        sql.dateTime(QStringLiteral("WinToDate2"), *c.WindowToDate);
        sql.integer(QStringLiteral("WinToTime"), c.WindowToTime);
    }
    addPeriod(sql, QStringLiteral("A.記録日"), c.PeriodFrom, c.PeriodTo);
    if (!c.RiyosyaID.isEmpty()) {
        sql.add(QStringLiteral("and A.利用者ID = :RiyosyaID"));
        sql.text(QStringLiteral("RiyosyaID"), c.RiyosyaID);
    }
    if (c.TokkiOnly)
        sql.add(QStringLiteral("and A.特記事項 is not null"));
    // The alias S hides the staff table's S inside the subquery, which refers only to its own
    // table and to A.
    addStateExists(sql, QStringLiteral("GROUPWARE.RCケア記録状態"), QStringLiteral("S"), c.StateID);
    if (c.KomokuID) {
        sql.add(QStringLiteral("and A.ケア記録項目ID = :KomokuID"));
        sql.integer(QStringLiteral("KomokuID"), *c.KomokuID);
    }
    if (!c.KomokuIDs.isEmpty())
        sql.integerIn(QStringLiteral("A.ケア記録項目ID"), QStringLiteral("Komoku"), c.KomokuIDs);
    using care::KeywordCondition;
    // Plain keywords hold no spaces, so the blanks between the parts stop a keyword from matching
    // across them. Surname and given name are joined without one, so a full name written together
    // is found. The replace drops the asterisks from the ID.
    KeywordCondition(c.FreeKeywords, KeywordCondition::Join::All, KeywordCondition::Form::Plain)
        .AddTo(sql,
               QStringLiteral("A.特記事項 || ' ' || replace(A.利用者ID, '*') || R.氏名姓 || R.氏名名 "
                              "|| decode(R.性別, '2', '女', '男') || ' ' || C.名称 || ' ' || U.ユーザー名 || U.名前"),
               QStringLiteral("Free"));
    KeywordCondition(c.NoteKeywords, KeywordCondition::Join::All, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("A.特記事項"), QStringLiteral("Note"));
    KeywordCondition(c.NameKeywords, KeywordCondition::Join::Any, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("R.氏名姓 || R.氏名名"), QStringLiteral("Name"));
    KeywordCondition(c.ItemKeywords, KeywordCondition::Join::Any, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("C.名称"), QStringLiteral("Item"));
    if (c.SortCode == QLatin1String("2"))
        sql.add(QStringLiteral("order by A.記録日, A.記録時間, B.順位, C.順位, R.氏名姓カナ, R.氏名名カナ, A.利用者ID"));
    else
        sql.add(QStringLiteral("order by R.氏名姓カナ, R.氏名名カナ, A.利用者ID, A.記録日, A.記録時間, B.順位, C.順位"));

    // The value keywords work on the formatted value: they are judged here on the fetched row.
    const QStringList valueKeywords = care::splitKeywords(c.ValueKeywords, false);

    if (!sql.build().open(*q))
        return false;
    for (; !q->eof(); q->next()) {
        const QString tokki = textOf(*q, QStringLiteral("特記事項"));
        const QString surname = textOf(*q, QStringLiteral("氏名姓"));
        const QString given = textOf(*q, QStringLiteral("氏名名"));
        const QString itemName = textOf(*q, QStringLiteral("項目名称"));
        const QString riyosyaID = textOf(*q, QStringLiteral("利用者ID"));
        // A row with neither a remark nor any value is not listed, though it still counts as
        // fetched for StopsAfterRow.
        const bool stored = !tokki.isEmpty() || !q->field(QStringLiteral("記録値TEXT")).isNull()
                            || !q->field(QStringLiteral("記録値NUM")).isNull()
                            || !q->field(QStringLiteral("記録値TEXT2")).isNull()
                            || !q->field(QStringLiteral("記録値NUM2")).isNull();
        if (stored) {
            // The row stays owned here until it is added to the list; one that fails the value
            // keywords is simply destroyed.
            std::unique_ptr<TZXData> data = FResultList->ZXCreateObject();
            auto& row = *zx::zx_cast<TZBRiyosyaCareKirokuItiran>(data.get());
            row.UnyoID = integerOf(*q, QStringLiteral("運用ID"));
            row.ProjectID = integerOf(*q, QStringLiteral("運用事業ID"));
            row.UserID = integerOf(*q, QStringLiteral("ユーザーID"));
            row.UnyoGroupName = textOf(*q, QStringLiteral("運用グループ略名"));
            row.ProjectName = textOf(*q, QStringLiteral("運用事業略名"));
            row.KirokuDate = q->field(QStringLiteral("記録日")).asDateTime();
            // For a care record the shown date is also the key date. Case records differ, which is
            // why LoadStates goes by KeyKirokuDate.
            row.KeyKirokuDate = row.KirokuDate;
            row.KirokuID = integerOf(*q, QStringLiteral("記録ID"));
            row.RiyosyaID = riyosyaID;
            row.RiyosyaName = surname + QLatin1Char(' ') + given;
            row.CKKomokuID = integerOf(*q, QStringLiteral("ケア記録項目ID"));
            row.KirokuTime = integerOf(*q, QStringLiteral("記録時間"), -1);
            row.Tokki = tokki;
            row.SetClassTypeName(integerOf(*q, QStringLiteral("コンポーネントID")));
            recipients::readText(*q, QStringLiteral("記録値TEXT"), *row.ValueDBText());
            recipients::readFloat(*q, QStringLiteral("記録値NUM"), *row.ValueDBNum());
            recipients::readText(*q, QStringLiteral("記録値TEXT2"), *row.ValueDBText2());
            recipients::readFloat(*q, QStringLiteral("記録値NUM2"), *row.ValueDBNum2());
            recipients::readNumber(*q, QStringLiteral("記録数区分"), *row.KirokusuKbn());
            row.KirokuKind = TZBRiyosyaCareKirokuItiran::kCareRecord;
            // The number keeps the item's decimal places.
            row.ValueFloat()->SetPrecision(integerOf(*q, QStringLiteral("小数点桁数")));
            // Comes after the component type, the stored values and the precision are set, and
            // before the wording formats the row.
            row.DBValueToValue();
            row.KomokuID()->SetNumber(row.CKKomokuID);
            row.KomokuOrder = integerOf(*q, QStringLiteral("項目順位"));
            row.TaniID = textOf(*q, QStringLiteral("単位ID"));
            row.TaniName = textOf(*q, QStringLiteral("単位名称"));
            if (recorder) {
                row.SyokuinID = integerOf(*q, QStringLiteral("記録者ID"));
                // With both names null the name stays empty instead of becoming a lone space.
                if (!q->field(QStringLiteral("職員姓")).isNull() || !q->field(QStringLiteral("職員名")).isNull())
                    row.SyokuinName =
                        textOf(*q, QStringLiteral("職員姓")) + QLatin1Char(' ') + textOf(*q, QStringLiteral("職員名"));
            }

            row.DispText = itemName.trimmed() + QStringLiteral(": ");
            QString valueText;
            if (AWording != nullptr && AWording->HasItem(ZXOpenKey()->ZXUnyoProjectID()->Number(), row.CKKomokuID)) {
                const int project = ZXOpenKey()->ZXUnyoProjectID()->Number();
                // This text is formatted without a unit and serves two tests: whether there is a
                // value to show, and whether the value keywords occur in it. What is shown is
                // formatted again, on one line and with the unit.
                valueText = AWording->DispText(project, row.CKKomokuID, row, QString(), false);
                if (!valueText.isEmpty())
                    row.DispText += QLatin1Char(' ')
                                    + AWording->DispText(project, row.CKKomokuID, row,
                                                         textOf(*q, QStringLiteral("単位名称")), true);
            }
            // One matching keyword is enough. A row without a value text fails as soon as any
            // value keyword is given.
            const bool valuePasses =
                valueKeywords.isEmpty()
                || (!valueText.isEmpty() && std::any_of(valueKeywords.begin(), valueKeywords.end(),
                                                        [&](const QString& keyword) {
                                                            return valueText.contains(keyword, Qt::CaseInsensitive);
                                                        }));
            if (valuePasses) {
                if (!row.Tokki.isEmpty())
                    row.DispText += QStringLiteral("\n特記事項: ") + row.Tokki;
                FResultList->Add(std::move(data));
            }
        }
        if (StopsAfterRow(*q))
            return true;
    }
    q->close();
    return true;
}

// Called after every fetched row, including those not listed, so that progress and cancelling also
// work through long runs of skipped rows.
bool TZBRiyosyaCareKirokuItiranView::StopsAfterRow(db::Query& AQuery)
{
    // The callback runs before the flag is read, so a cancel requested within it takes effect at
    // this row.
    if (OnRowFetched)
        OnRowFetched();
    if (!FCancel)
        return false;
    // The request is used up and FCancelled records it. The loader returns true either way, and
    // LoadFromDB tells a stopped search from a finished one by that flag.
    FCancel = false;
    FCancelled = true;
    AQuery.close();
    return true;
}

// Reads the states of the group's records and hands each to its row in the list, so the rows must
// be loaded first. The statement is narrowed by unit and period alone; states of records that were
// not found match no row and are passed over.
bool TZBRiyosyaCareKirokuItiranView::LoadStates(const QString& ATable, int AKind, bool AByPeriod)
{
    db::Query* q = recipients::hostQuery();
    if (q == nullptr)
        return false;
    StatementBuilder sql;
    sql.add(QStringLiteral("select 運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID from %1 where 運用ID = :UnyoID")
                .arg(ATable));
    sql.integer(QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID()->Number());
    addProject(sql, QString(), Condition.ProjectID);
    if (AByPeriod)
        addPeriod(sql, QStringLiteral("記録日"), Condition.PeriodFrom, Condition.PeriodTo);
    // With the state ID last, each row receives its states in ascending order.
    sql.add(QStringLiteral("order by 運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID"));
    return sql.build().eachRow(*q, [&] {
        const auto key = std::make_tuple(integerOf(*q, QStringLiteral("運用ID")),
                                         integerOf(*q, QStringLiteral("運用事業ID")),
                                         integerOf(*q, QStringLiteral("ユーザーID")),
                                         q->field(QStringLiteral("記録日")).asDateTime(),
                                         integerOf(*q, QStringLiteral("記録ID")));
        // Walks the list once for each state row, so the cost grows with rows times states.
        for (int index = 0; index < FResultList->Count(); ++index) {
            TZBRiyosyaCareKirokuItiran& row = *Row(index);
            // The kind has to match too: the two record tables are separate, so a care record and
            // a case record can share the same key values.
            if (row.KirokuKind == AKind
                && std::make_tuple(row.UnyoID, row.ProjectID, row.UserID, row.KeyKirokuDate, row.KirokuID) == key) {
                row.States.push_back(integerOf(*q, QStringLiteral("状態ID")));
                break;
            }
        }
    });
}

bool TZBRiyosyaCareKirokuItiranView::LoadCaseRecords()
{
    db::Query* q = recipients::hostQuery();
    if (q == nullptr)
        return false;
    const Conditions& c = Condition;
    StatementBuilder sql;
    // The person is an inner join here, unlike in the care record search: a case record whose
    // person is not in the master is not listed. The staff table is always joined, as the
    // recorder's name is shown and searched.
    sql.add(QStringLiteral(
        "select A.*, U.ユーザー名 as 作成者ユーザー名, U.名前 as 作成者名, R.氏名姓, R.氏名名, R.性別, S.職員姓, S.職員名, "
        "G.運用グループ略名, P.運用事業略名 "
        "from GROUPWARE.RCケース記録 A, BASIC.要介護者マスタ R, BASIC.職員マスタ S, GROUPWARE.UG運用グループ G, "
        "GROUPWARE.UG運用事業 P, GROUPWARE.SUユーザー U "
        "where U.ユーザーID(+) = A.ユーザーID and S.職員ＣＤ(+) = A.記録者ID and R.ＩＤ番号 = A.利用者ID "
        "and G.運用グループID = A.運用ID and P.運用グループID = A.運用ID and P.運用事業ID = A.運用事業ID "
        "and A.運用ID = :UnyoID"));
    sql.integer(QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID()->Number());
    addProject(sql, QStringLiteral("A."), c.ProjectID);
    if (c.TorokuKbn) {
        sql.add(QStringLiteral("and A.登録区分 = :TorokuKbn"));
        sql.integer(QStringLiteral("TorokuKbn"), *c.TorokuKbn);
    }
    if (!c.RiyosyaID.isEmpty()) {
        sql.add(QStringLiteral("and A.利用者ID = :RiyosyaID"));
        sql.text(QStringLiteral("RiyosyaID"), c.RiyosyaID);
    }
    // The period and the day apply to 対象日, the date shown, not to the key's 記録日.
    addPeriod(sql, QStringLiteral("A.対象日"), c.PeriodFrom, c.PeriodTo);
    if (c.Day) {
        sql.add(QStringLiteral("and A.対象日 = :Day"));
        sql.dateTime(QStringLiteral("Day"), *c.Day);
    }
    addStateExists(sql, QStringLiteral("GROUPWARE.RCケース記録状態"), QStringLiteral("T"), c.StateID);
    using care::KeywordCondition;
    KeywordCondition(c.NoteKeywords, KeywordCondition::Join::All, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("A.内容"), QStringLiteral("Note"));
    KeywordCondition(c.NameKeywords, KeywordCondition::Join::Any, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("R.氏名姓 || R.氏名名"), QStringLiteral("Name"));
    KeywordCondition(c.StaffKeywords, KeywordCondition::Join::Any, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("S.職員姓 || S.職員名"), QStringLiteral("Staff"));
    // The free keywords in both forms, each over its own text.
    const QString person = QStringLiteral("replace(A.利用者ID, '*') || R.氏名姓 || R.氏名名");
    // The two forms use the names FreeF and FreeP, as both number their keywords from 0 in the
    // same statement.
    KeywordCondition(c.FreeKeywords, KeywordCondition::Join::All, KeywordCondition::Form::Folded)
        .AddTo(sql, QStringLiteral("A.内容 || ' ' || %1 || ' ' || S.職員姓 || S.職員名").arg(person),
               QStringLiteral("FreeF"));
    KeywordCondition(c.FreeKeywords, KeywordCondition::Join::All, KeywordCondition::Form::Plain)
        .AddTo(sql,
               QStringLiteral("A.内容 || ' ' || %1 || decode(R.性別, '2', '女', '男') || ' ' || to_char(A.記録者ID) "
                              "|| S.職員姓 || S.職員名 || ' ' || U.ユーザー名 || U.名前")
                   .arg(person),
               QStringLiteral("FreeP"));
    if (c.SortCode == QLatin1String("2"))
        sql.add(QStringLiteral("order by A.記録日 desc, A.開始時間, R.氏名姓カナ, R.氏名名カナ, A.利用者ID"));
    else
        sql.add(QStringLiteral("order by A.対象日 desc, R.氏名姓カナ, R.氏名名カナ, A.利用者ID"));

    if (!sql.build().open(*q))
        return false;
    for (; !q->eof(); q->next()) {
        const QString content = textOf(*q, QStringLiteral("内容"));
        const QString surname = textOf(*q, QStringLiteral("氏名姓"));
        const QString given = textOf(*q, QStringLiteral("氏名名"));
        const QString riyosyaID = textOf(*q, QStringLiteral("利用者ID"));
        const bool staffNull = q->field(QStringLiteral("職員姓")).isNull() && q->field(QStringLiteral("職員名")).isNull();
        std::unique_ptr<TZXData> data = FResultList->ZXCreateObject();
        auto& row = *zx::zx_cast<TZBRiyosyaCareKirokuItiran>(data.get());
        row.UnyoID = integerOf(*q, QStringLiteral("運用ID"));
        row.ProjectID = integerOf(*q, QStringLiteral("運用事業ID"));
        row.UserID = integerOf(*q, QStringLiteral("ユーザーID"));
        row.UnyoGroupName = textOf(*q, QStringLiteral("運用グループ略名"));
        row.ProjectName = textOf(*q, QStringLiteral("運用事業略名"));
        row.KirokuID = integerOf(*q, QStringLiteral("記録ID"));
        // The key date is kept apart from the shown date set below; LoadStates could not find the
        // record by 対象日.
        row.KeyKirokuDate = q->field(QStringLiteral("記録日")).asDateTime();
        row.KirokuKind = TZBRiyosyaCareKirokuItiran::kCaseRecord;
        row.KirokuDate = q->field(QStringLiteral("対象日")).asDateTime();
        // The target period goes into the row's own open key, not the view's.
        recipients::readRange(*q, QStringLiteral("対象期間開始"), QStringLiteral("対象期間終了"),
                              *row.ZXOpenKey()->ZXDateRange());
        row.KirokuTime = integerOf(*q, QStringLiteral("開始時間"), -1);
        row.EndTime = integerOf(*q, QStringLiteral("終了時間"), -1);
        row.RiyosyaID = riyosyaID;
        row.RiyosyaName = surname + QLatin1Char(' ') + given;
        row.DispText = content;
        row.SyokuinID = integerOf(*q, QStringLiteral("記録者ID"));
        if (!staffNull)
            row.SyokuinName = textOf(*q, QStringLiteral("職員姓")) + QLatin1Char(' ') + textOf(*q, QStringLiteral("職員名"));
        FResultList->Add(std::move(data));
        if (StopsAfterRow(*q))
            return true;
    }
    q->close();
    return true;
}

// Works only on AList, whose items must all be rows of this type. Code "2" puts the newest date
// first, "3" the oldest; any other code sorts by person and then by date and time.
void TZBRiyosyaCareKirokuItiranView::Sort(TZXList& AList, const QString& ASortCode)
{
    // Each order is a list of keys compared in turn; the first difference decides.
    using TRow = TZBRiyosyaCareKirokuItiran;
    const auto rowOf = [](const TObject* AItem) { return zx::zx_cast<const TRow>(AItem); };
    // The order is chosen once, before sorting, and not at each comparison.
    std::function<bool(const TRow&, const TRow&)> less;
    if (ASortCode == QLatin1String("2")) {
        less = [](const TRow& a, const TRow& b) {
            // Untimed rows first, then the latest time first.
            const auto timeKey = [](const TRow& r) { return r.KirokuTime < 0 ? 1 : 0; };
            // Negated keys turn an ascending comparison into a descending one. For rows of one
            // date with no time, 900 and 1000, the keys are (-1, 1), (0, -900) and (0, -1000),
            // giving no time, 1000, 900. The std::cref arguments make the tuples hold references,
            // so no strings are copied.
            return std::make_tuple(-a.KirokuDate, -timeKey(a), -a.KirokuTime, std::cref(a.RiyosyaKana),
                                   std::cref(a.RiyosyaID), a.KirokuKind, a.KomokuOrder, -a.KeyKirokuDate, -a.KirokuID)
                   < std::make_tuple(-b.KirokuDate, -timeKey(b), -b.KirokuTime, std::cref(b.RiyosyaKana),
                                     std::cref(b.RiyosyaID), b.KirokuKind, b.KomokuOrder, -b.KeyKirokuDate,
                                     -b.KirokuID);
        };
    } else if (ASortCode == QLatin1String("3")) {
        less = [](const TRow& a, const TRow& b) {
            const auto timeKey = [](const TRow& r) { return r.KirokuTime < 0 ? 1 : 0; };
            // Here the time key is not negated, so untimed rows come last within their date: 900
            // gives (0, 900), 1000 gives (0, 1000) and no time gives (1, -1).
            return std::make_tuple(a.KirokuDate, timeKey(a), a.KirokuTime, std::cref(a.RiyosyaKana),
                                   std::cref(a.RiyosyaID), a.KirokuKind, a.KomokuOrder, a.KeyKirokuDate, a.KirokuID)
                   < std::make_tuple(b.KirokuDate, timeKey(b), b.KirokuTime, std::cref(b.RiyosyaKana),
                                     std::cref(b.RiyosyaID), b.KirokuKind, b.KomokuOrder, b.KeyKirokuDate, b.KirokuID);
        };
    } else {
        less = [](const TRow& a, const TRow& b) {
            // There is no separate key for untimed rows here; their -1 puts them ahead of the
            // timed rows of the same person and date.
            return std::make_tuple(std::cref(a.RiyosyaKana), std::cref(a.RiyosyaID), a.KirokuDate, a.KirokuTime)
                   < std::make_tuple(std::cref(b.RiyosyaKana), std::cref(b.RiyosyaID), b.KirokuDate, b.KirokuTime);
        };
    }
    AList.SortItems([&](const TObject* a, const TObject* b) { return less(*rowOf(a), *rowOf(b)); });
}
