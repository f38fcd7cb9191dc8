/*
 * Readies calculation lines and schedule entries for a month's calculation. The month's reductions
 * are read into a TGenzanList first; the line pass then looks each line up there by organisation
 * and date, adds the item found to the actual items and copies those into the plan items. Schedule
 * entries go through temporary lines on which the shared addition rules run. The overnight-stay
 * count stands apart: it settles which schedule table applies before it counts. Both database
 * functions close the caller's query before they reuse it and after a normal run.
 */
#include "plans/schedules/FacilityAdditions.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/FuncParam.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <optional>

bool fLoadGenzan(TGenzanList& List, db::Query& Query, int Yyyymm)
{
    List.List.clear();
    Query.close();
    Query.clearSql();
    Query.addSql(QStringLiteral("select 日付, サービス機関ＣＤ, 減算率, 算定項目ＣＤ from RECEIPT.基本サービス減算実績 "
                                "where :FrDate <= 日付 and 日付 <= :ToDate"));
    // The key is split into year and month: 202402 gives 2024 and 2, so the bounds are 1 and 29
    // February, both included.
    const rtl::TDateTime first = rtl::encodeDate(Yyyymm / 100, Yyyymm % 100, 1);
    Query.parameter(QStringLiteral("FrDate")).setDateTime(first);
    Query.parameter(QStringLiteral("ToDate")).setDateTime(rtl::lastDayOfMonth(first));
    Query.open();
    for (; !Query.eof(); Query.next()) {
        auto genzan = std::make_unique<TGenzan>();
        genzan->KikanCD = static_cast<int>(Query.field(QStringLiteral("サービス機関ＣＤ")).asInteger());
        genzan->Hiduke = Query.field(QStringLiteral("日付")).asDateTime();
        const db::Field rate = Query.field(QStringLiteral("減算率"));
        // The record's own month decides: where the check holds, the rate is 100 and the stored
        // one, null or not, is ignored. Otherwise a null rate counts as 0.
        genzan->GenzanRitu = fChkSinTeikyo2003(rtl::toMonthKey(genzan->Hiduke))
                                 ? 100
                                 : (rate.isNull() ? 0 : static_cast<int>(rate.asInteger()));
        const db::Field item = Query.field(QStringLiteral("算定項目ＣＤ"));
        // -1 is the mark for "no item" that pSetGenzanSanteiKomoku tests before it adds a code.
        genzan->SanteiKomokuCD = item.isNull() ? -1 : static_cast<int>(item.asInteger());
        List.List.push_back(std::move(genzan));
    }
    Query.close();
    return true;
}

namespace {

// Appends what is absent and leaves the rest in place: codes 10 and 20 put into an unsorted 20, 5
// give 20, 5, 10.
void addMissing(const rtl::StringList& codes, rtl::StringList& target)
{
    for (int i = 0; i < codes.count(); ++i) {
        if (!target.contains(codes.at(i)))
            target.add(codes.at(i));
    }
}

} // namespace

void pSetGenzanSanteiKomoku(TOwnedList<TTimeData>& Lines, const TGenzanList* Genzan)
{
    for (auto& line : Lines) {
        rtl::StringList& working = line->JisiKomokuList;
        // While the list is sorted, Duplicates::Ignore drops a reduction code that the line
        // already holds.
        working.setDuplicates(rtl::Duplicates::Ignore);
        working.setSorted(true);
        if (Genzan != nullptr && Genzan->IsGenzan(line->KikanCD, line->Date)) {
            const int code = Genzan->GetSanteiKomokuCD(line->KikanCD, line->Date);
            if (code != -1)
                working.add(QString::number(code));
        }
        working.setSorted(false);
        addMissing(working, line->SanteiKomokuList);
    }
    Lines.erase(std::remove(Lines.begin(), Lines.end(), nullptr), Lines.end());
}

int fGetGaihakuNissu(TFuncParam& Context, db::Query& Query, const TMasterInfo& Master, int Yyyymm, int KikanCD,
                     const QString& RiyosyaID, rtl::TDateTime From1, rtl::TDateTime To1, rtl::TDateTime From2,
                     rtl::TDateTime To2)
{
    // The overlap runs from the later start to the earlier end: 1-10 and 5-31 give 5-10, both days
    // included. With To1 at 0 the second period's end applies alone.
    const rtl::TDateTime start = std::max(From2, From1);
    const rtl::TDateTime end = (To1 > 0 && To1 < To2) ? To1 : To2;
    if (end < start)
        return 0;
    const int jigyosyoCD = Master.GetJigyosyoCD(KikanCD);
    const int sigenCD = Master.GetSigenCD(KikanCD);
    QString source;
    // A source that could not be read is no "not from the schedules": the days would be 0.
    if (!Context.GetSisetuMeisaiSyutoku(&Query, jigyosyoCD, source, Yyyymm, sigenCD))
        throw db::DatabaseError(QStringLiteral("施設明細取得先を読み込めませんでした。"));
    if (source != QLatin1String("3"))
        return 0;
    const std::optional<bool> planSystem = Context.SystemUse(&Query, 30, 1);
    if (!planSystem)
        throw db::DatabaseError(QStringLiteral("システム情報を読み込めませんでした。"));
    // Both conditions are needed for the CAREPLAN table; otherwise the homecare table of the same
    // name is counted.
    const bool carePlan = *planSystem && Context.inSystemKind != 0;
    Query.close();
    Query.clearSql();
    Query.addSql(QStringLiteral("select count(*) as 外泊日数 from ")
                 + (carePlan ? QStringLiteral("CAREPLAN.月間利用計画") : QStringLiteral("homecare.月間利用計画"))
                 + QStringLiteral(" A, basic.サービス機関 B, basic.社会資源種類マスタ C"));
    // The organisation is matched through its office, so lines of other organisations of that
    // office count too. The query counts lines, not distinct dates: two matching lines on one day
    // give 2.
    Query.addSql(QStringLiteral("where A.ＩＤ番号 = :ＩＤ番号 and A.社会資源ＣＤ = :社会資源ＣＤ "
                                "and A.サービス機関ＣＤ = B.サービス機関ＣＤ and B.事業所ＣＤ = :事業所ＣＤ "
                                "and A.社会資源ＣＤ = C.社会資源ＣＤ and A.社会資源種類ＣＤ = C.社会資源種類ＣＤ "
                                "and C.介護内容種別 = '2' and A.日付 between :開始日付 and :終了日付"));
    Query.parameter(QStringLiteral("ＩＤ番号")).setText(RiyosyaID);
    Query.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigenCD);
    Query.parameter(QStringLiteral("事業所ＣＤ")).setInteger(jigyosyoCD);
    Query.parameter(QStringLiteral("開始日付")).setDateTime(start);
    Query.parameter(QStringLiteral("終了日付")).setDateTime(end);
    Query.open();
    const int days = Query.eof() ? 0 : static_cast<int>(Query.field(QStringLiteral("外泊日数")).asInteger());
    Query.close();
    return days;
}

void pSetSanteiKomokuEntries(const TMasterInfo& Master, const TRiyosyaInfo& Riyosya,
                             const std::vector<TCarecalcHknTimeJ*>& Entries)
{
    // The rules work on calculation lines: each entry lends its date, organisation and items
    // to a line, and takes the completed items back.
    TOwnedList<TTimeData> lines;
    // One line is pushed per entry, in the same order, because the results are later taken back by
    // index.
    for (const TCarecalcHknTimeJ* entry : Entries) {
        auto line = std::make_unique<TTimeData>();
        line->Date = entry->EntryDate();
        line->SigenCD = entry->GetSigenCD();
        line->KikanCD = entry->GetKikanCD();
        QStringList actual = entry->SanteiKomokuSelListJ()->Strings();
        std::sort(actual.begin(), actual.end());
        for (const QString& code : actual)
            line->JisiKomokuList.add(code);
        for (const QString& code : entry->SanteiKomokuSelList()->Strings())
            line->SanteiKomokuList.add(code);
        lines.push_back(std::move(line));
    }
    pSetSanteiKomokuList(Master, Riyosya, lines, -1, nullptr, nullptr);
    // Entries change from here on, after the rules have run. lines[i] belongs to Entries[i], so
    // the rules must keep the number and order of the lines.
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        TCarecalcHknTimeJ* entry = Entries[i];
        for (int c = 0; c < lines[i]->JisiKomokuList.count(); ++c)
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelListJ(), lines[i]->JisiKomokuList[c]);
        // The plan items are completed from the entry's full actual list, including codes it held
        // before. Plan items on the temporary line serve as input to the rules and are not read
        // back.
        for (const QString& code : entry->SanteiKomokuSelListJ()->Strings())
            TCarecalcHknTime::AddSelected(*entry->SanteiKomokuSelList(), code);
    }
}

// Only the start of the name counts. "予防外部" needs its own test because it does not start with
// "外部".
bool fIsGaibuServiceName(const QString& ServiceName)
{
    return ServiceName.startsWith(QStringLiteral("予防外部")) || ServiceName.startsWith(QStringLiteral("予外"))
        || ServiceName.startsWith(QStringLiteral("外部"));
}
