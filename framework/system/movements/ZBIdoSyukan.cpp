/*
 * Converts the weekly service entries of a movement between list objects and the rows of two
 * tables, one for the entries and one for their selected items. Both directions rest on the
 * entry's eight-number key: saving writes it into the entry row and into each of its item rows,
 * and loading computes it again from the filled entries to hand each item row to its entry.
 * Entries are therefore loaded before items. Saving only inserts, so rows to be replaced have to
 * be gone before it runs.
 */
#include "framework/system/movements/ZBIdoSyukan.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <array>
#include <memory>

ZX_REGISTER_CLASS(TZBIdoSyukan, TZXTimeData)

namespace {

const QString kEntryTable = QStringLiteral("BASIC.RI異動週間");
const QString kItemTable = QStringLiteral("BASIC.RI異動週間算定");
constexpr int kDefaultResourceKind = 10;
constexpr int kNoPattern = -1;

// Pattern kinds of the schedule entry and their stored パターンID.
constexpr std::array<std::pair<int, int>, 5> kPatternIDs{{{4, 1}, {6, 2}, {7, 3}, {8, 4}, {9, 5}}};

// Kind 6 gives 2, for example; a kind outside the table gives -1, which is stored as null.
int patternIDOf(int APatternKbn)
{
    for (const auto& [kind, id] : kPatternIDs) {
        if (kind == APatternKbn)
            return id;
    }
    return kNoPattern;
}

// The pattern kind of a stored パターンID; none for 0 and unknown numbers.
int patternKindOf(int APatternID)
{
    for (const auto& [kind, id] : kPatternIDs) {
        if (id == APatternID)
            return kind;
    }
    return 0;
}

int numberOr(const QString& AText, int ADefault)
{
    bool numeric = false;
    const int value = AText.trimmed().toInt(&numeric);
    return numeric ? value : ADefault;
}

template <class T>
T* member(TZXData& AOwner)
{
    return AOwner.MemberInsert(std::make_unique<T>());
}

// The stored key of an entry as bound values, in the column order of the tables.
struct StoredKey {
    static constexpr const char* kColumns[] = {"社会資源ID", "社会資源種類ID", "パターンID", "曜日ID",
                                               "指定週",     "間隔",           "開始時間",   "開始時間枝番"};

    explicit StoredKey(const TZBIdoSyukan::RowKey& AKey)
    {
        // The tuple is unpacked in order, so RowKey, kColumns and readKey must keep the same
        // order; a swap in one of them would put values under the wrong column.
        const std::array<int, 8> values = std::apply([](auto... v) { return std::array<int, 8>{v...}; }, AKey);
        for (std::size_t index = 0; index < values.size(); ++index) {
            if (values[index] == kNoPattern && index == 2)
                numbers[index].SetIsNull(true);
            else
                numbers[index].SetNumber(values[index]);
        }
    }
    // The result points into this object's numbers, so the object must outlive each statement
    // built from it.
    movements::Columns columns()
    {
        movements::Columns result;
        for (std::size_t index = 0; index < numbers.size(); ++index)
            result.push_back({QString::fromUtf8(kColumns[index]), &numbers[index]});
        return result;
    }
    std::array<TZXNumber, 8> numbers;
};

// An empty パターンID reads as -1 and the other columns read as 0 when empty. These are the values
// StoredKey gives for no pattern and for null numbers, so read and computed keys can be equal.
TZBIdoSyukan::RowKey readKey(TZXLockingSQL& ASql)
{
    auto number = [&](const char* AColumn, int ANull) {
        const QString text = ASql.LoadString(QString::fromUtf8(AColumn));
        return text.isEmpty() ? ANull : text.toInt();
    };
    return {number("社会資源ID", 0),  number("社会資源種類ID", 0), number("パターンID", kNoPattern),
            number("曜日ID", 0),      number("指定週", 0),         number("間隔", 0),
            number("開始時間", 0),    number("開始時間枝番", 0)};
}

} // namespace

TZBIdoSyukan::TZBIdoSyukan(TObject* AOwner) : TZXTimeData(AOwner)
{
    FServiceKikanID = member<TZXKikanID>(*this);
    FHokenKyufuKbn = member<TZXText>(*this);
    FSyakaiSigenID = member<TZXNumber>(*this);
    FKaigoNaiyoKbn = member<TZXText>(*this);
    FStartTimeEdaNO = member<TZXNumber>(*this);
    FSanteiKomokuSelList = member<TStringList>(*this);
    FKingaku = member<TZXNumber>(*this);
}

// Builds the key from the current field values, so changing one of these fields changes the row
// the entry stands for. Example: resource 5, kind text "abc", pattern kind 6, WeekDay 0, Sitei 2,
// Interval 0, start 930 and a null branch give (5, 10, 2, 1, 2, 0, 930, 0).
TZBIdoSyukan::RowKey TZBIdoSyukan::StoredKey() const
{
    const TZXTimePattern& pattern = *ZXTimePattern();
    auto number = [](const TZXNumber& ANumber) { return ANumber.IsNull() ? 0 : ANumber.Number(); };
    return {number(*FSyakaiSigenID),
            numberOr(FKaigoNaiyoKbn->Text(), kDefaultResourceKind),
            patternIDOf(pattern.PatternKbn),
            pattern.WeekDay + 1,
            pattern.Sitei,
            pattern.Interval,
            std::max(ZXTimeRange()->FrTime()->Value(), 0),
            number(*FStartTimeEdaNO)};
}

namespace movements {

// The list must hold TZBIdoSyukan items, as the cast is unchecked. All eight numbers have to
// agree.
TZBIdoSyukan* findWeeklyEntry(const TZXList& AList, const TZBIdoSyukan::RowKey& AKey)
{
    for (int index = 0; index < AList.Count(); ++index) {
        auto* entry = static_cast<TZBIdoSyukan*>(AList.Items(index));
        if (entry->StoredKey() == AKey)
            return entry;
    }
    return nullptr;
}

bool loadWeeklyEntries(const KeyColumns& AEventKey, TZXKikanID* AOrganisation, TZXList& AList)
{
    TZXLockingSQL sql;
    openRows(sql, kEntryTable, AEventKey + KeyColumns{{QStringLiteral("サービス機関ID"), AOrganisation}},
             QStringLiteral("パターンID, 曜日ID, 指定週, 間隔, 開始時間, 終了時間"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& entry = *static_cast<TZBIdoSyukan*>(AList.ZXAdd());
        const auto [resource, kind, patternID, weekDayID, week, interval, start, branch] = readKey(sql);
        sql.LoadClass(QStringLiteral("サービス機関ID"), entry.ZXOpenKey()->ZXKikanID());
        sql.LoadClass(QStringLiteral("サービス機関ID"), entry.ServiceKikanID());
        entry.SyakaiSigenID()->SetNumber(resource);
        entry.KaigoNaiyoKbn()->SetText(QString::number(kind));
        sql.LoadClass(QStringLiteral("保険給付区分"), entry.HokenKyufuKbn());
        TZXTimePattern& pattern = *entry.ZXTimePattern();
        // An empty or unknown パターンID leaves the kind the new entry started with.
        if (const int patternKind = patternKindOf(patternID); patternKind != 0)
            pattern.PatternKbn = static_cast<quint8>(patternKind);
        // Stored weekdays count from 1, the pattern's from 0: 3 becomes 2. Other numbers leave the
        // weekday as created.
        if (weekDayID >= 1 && weekDayID <= 7)
            pattern.WeekDay = static_cast<quint8>(weekDayID - 1);
        pattern.Sitei = week;
        pattern.Interval = interval;
        // A start date of 0 stands for none; the save turns it back into null.
        const QString startDate = sql.LoadString(QStringLiteral("開始日"));
        pattern.StartDate = startDate.isEmpty() ? 0 : sql.LoadDateTime(QStringLiteral("開始日"));
        pattern.GetDate()->SetDate(rtl::today());
        entry.ZXTimeRange()->FrTime()->SetTime(QString::number(start));
        sql.LoadClass(QStringLiteral("終了時間"), entry.ZXTimeRange()->ToTime());
        entry.StartTimeEdaNO()->SetNumber(branch);
    }
    sql.Fin();
    openRows(sql, kItemTable, AEventKey, QStringLiteral("算定項目ID"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // The items are selected by event key alone, not by organisation, so a row whose key fits
        // no entry in the list is passed over.
        if (TZBIdoSyukan* entry = findWeeklyEntry(AList, readKey(sql)))
            entry->SanteiKomokuSelList()->Add(sql.LoadString(QStringLiteral("算定項目ID")));
    }
    sql.Fin();
    return true;
}

// Stops at the first failed insert and returns false; rows written before it are not taken back
// here.
bool saveWeeklyEntries(const KeyColumns& AEventKey, TZXKikanID* AOrganisation, const TZXList& AList)
{
    for (int index = 0; index < AList.Count(); ++index) {
        const auto& entry = *static_cast<const TZBIdoSyukan*>(AList.Items(index));
        // One key object serves the entry row and its item rows, which is what lets a load bring
        // them together again.
        StoredKey key(entry.StoredKey());
        TZXDate startDate;
        if (entry.ZXTimePattern()->StartDate == 0)
            startDate.SetIsNull(true);
        else
            startDate.SetDate(entry.ZXTimePattern()->StartDate);
        TZXNumber end;
        end.SetNumber(std::max(entry.ZXTimeRange()->ToTime()->Value(), 0));
        if (!insertRow(kEntryTable, AEventKey + key.columns() +
                                        Columns{{QStringLiteral("サービス機関ID"), AOrganisation},
                                                {QStringLiteral("保険給付区分"), entry.HokenKyufuKbn()},
                                                {QStringLiteral("開始日"), &startDate},
                                                {QStringLiteral("終了時間"), &end}}))
            return false;
        const TStringList& items = *entry.SanteiKomokuSelList();
        for (int item = 0; item < items.Count(); ++item) {
            TZXNumber itemID;
            // A line that is no number is stored as item 0.
            itemID.SetNumber(numberOr(items[item], 0));
            if (!insertRow(kItemTable, AEventKey + key.columns() +
                                           Columns{{QStringLiteral("算定項目ID"), &itemID},
                                                   {QStringLiteral("開始日"), &startDate},
                                                   {QStringLiteral("金額"), entry.Kingaku()}}))
                return false;
        }
    }
    return true;
}

} // namespace movements
