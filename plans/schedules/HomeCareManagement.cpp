/*
 * Builds one recipient's line of the monthly home-care overview from a series of queries, keyed by
 * the month, organisation and recipient in ZXOpenKey. LoadFromDB reads the certifications, then
 * the plan counts, then the remaining counts and flags, and last the planned units; the first
 * stage that fails ends it with false. GetSanteiKomoku works separately and derives the
 * support-fee items from settings that the month's stored items then override. Both run on the
 * query of the calculation unit, so SetCalcUnit has to come first. A caller with many lines can
 * share the loaded settings and the items from ReadSupportItemMonth instead of having each line
 * query for them.
 */
#include "plans/schedules/HomeCareManagement.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/HomeCareSchedule.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/business/recipients/ZBRiyosyaSantei.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::guarded;
using schedules::integerOf;
using schedules::kReadFailed;
using schedules::numberText;
using schedules::StatementText;
using schedules::textNumber;
using schedules::textOf;

ZX_REGISTER_CLASS(TZKGekkanKanri, TZXBasic)

namespace {

// The resources whose lines are counted whatever their benefit class.
bool countsEveryBenefitClass(int sigenCD)
{
    // For these codes LoadFromDB leaves the benefit-class condition out of the plan, unplanned and
    // rental counts. The code tested is the calculation unit's resource, not the screen's
    // FilterSigenCD.
    static const int codes[] = {410, 600, 1410, 1600, 2350, 2370, 2600, 3350};
    return std::find(std::begin(codes), std::end(codes), sigenCD) != std::end(codes);
}

// Makes the content of an SQL "in" list. Texts that are no integer are dropped: " 12 ", "x" and
// "7" give "12,7". With nothing left it returns NULL, which keeps "in (NULL)" valid and matches no
// row.
QString integerList(const TStringList& list)
{
    QStringList codes;
    for (const QString& line : list.Strings()) {
        bool ok = false;
        const int code = line.trimmed().toInt(&ok);
        if (ok)
            codes << QString::number(code);
    }
    return codes.isEmpty() ? QStringLiteral("NULL") : codes.join(QLatin1Char(','));
}

} // namespace

// Each object is handed over to the base class, and the member keeps a plain pointer to it that
// must not be deleted here.
TZKGekkanKanri::TZKGekkanKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    FSeibetu = MemberInsert(std::make_unique<TZXText>());
    FSinseiCD = MemberInsert(std::make_unique<TZXText>());
    FYokaigoKubunCD = MemberInsert(std::make_unique<TZXText>());
    FYokaigoKubunCDP = MemberInsert(std::make_unique<TZXText>());
    FNinteiYukoKikan = MemberInsert(std::make_unique<TZXDateRange>());
    FYoteiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FJissekiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FCancelCnt = MemberInsert(std::make_unique<TZXNumber>());
    FYoteiGaiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FKohiUmu = MemberInsert(std::make_unique<TZXText>());
    FFukusiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FFukusiRyokin = MemberInsert(std::make_unique<TZXNumber>());
    FTukiTeigakuCnt = MemberInsert(std::make_unique<TZXNumber>());
    FTokuteiCnt = MemberInsert(std::make_unique<TZXNumber>());
    FCyokaUmu = MemberInsert(std::make_unique<TZXText>());
    FKyufuKanriGai = MemberInsert(std::make_unique<TZXBoolean>());
    FKeikakuTanni = MemberInsert(std::make_unique<TZXNumber>());
    // The organisations go in as a key, unlike the members around them: they are a condition that
    // LoadFromDB reads and does not fill.
    FKikanIDS = KeyInsert(std::make_unique<TStringList>());
    FSienSanteikomokuList = MemberInsert(std::make_unique<TStringList>());
    FRiyoStart = MemberInsert(std::make_unique<TZXDate>());
    FSienSanteiOnList = MemberInsert(std::make_unique<TStringList>());
    FSienSanteiOffList = MemberInsert(std::make_unique<TStringList>());
    FTeigenNO = MemberInsert(std::make_unique<TZXNumber>());
}

// Collects the item codes of this line's recipient. The view may hold settings of many recipients,
// so the IDs of both sides are compared in their stored form. Settings without an item are
// skipped, and a code that occurs twice is added once.
void TZKGekkanKanri::AddSetting(const TZBRiyosyaSanteiView& Settings)
{
    const QString recipient = recipients::storedId(*this);
    for (int i = 0; i < Settings.RiyosyaSanteiList->Count(); ++i) {
        const TZBRiyosyaSantei& setting = *Settings.Santei(i);
        if (recipients::storedId(setting) != recipient || setting.SanteiID->IsNull())
            continue;
        const QString code = QString::number(setting.SanteiID->Number());
        if (!FSienSanteikomokuList->Strings().contains(code))
            FSienSanteikomokuList->Add(code);
    }
}

bool TZKGekkanKanri::GetSanteiKomoku()
{
    // Cleared before anything else, so a repeated call does not pile up codes and an early return
    // leaves none of the old ones.
    for (TStringList* list : {FSienSanteikomokuList, FSienSanteiOnList, FSienSanteiOffList})
        list->Clear();
    const TDateTime month = ZXOpenKey()->ZXMonthDate()->Date();
    const int kikan = ZXOpenKey()->ZXKikanID()->KikanID();
    // A shared view is filtered by recipient alone, so it must already have been loaded for the
    // right month and organisation.
    if (ViewSettings != nullptr) {
        AddSetting(*ViewSettings);
    } else {
        TZBRiyosyaSanteiView settings;
        settings.ZXOpenKey()->ZXRiyosyaID()->Assign(ZXOpenKey()->ZXRiyosyaID());
        // Settings stored under organisation -1 are asked for together with those of the
        // organisation itself.
        settings.CSvcKikanIDS->SetStrings({QStringLiteral("-1"), QString::number(kikan)});
        if (FCalcUnit != nullptr)
            settings.CSigenID->SetNumber(FCalcUnit->Master().GetSigenCD(kikan));
        settings.CDateRange->FrDate()->SetDate(rtl::firstDayOfMonth(month));
        settings.CDateRange->ToDate()->SetDate(rtl::lastDayOfMonth(month));
        settings.CSanteiKbn->SetNumber(2);
        if (settings.LoadFromDB())
            AddSetting(settings);
    }
    // Tested before the stored items are looked at, so a calculation unit is needed even when the
    // caller supplies them.
    if (FCalcUnit == nullptr)
        return false;
    // Applies one stored item over the settings. With 101 and 102 from the settings, a stored 102
    // that is not "2" and a stored 103 with "2" leave 101 and 103 in force, 103 in the on list and
    // 102 in the off list. It has to run after AddSetting, or a setting would bring back an item
    // the month switches off.
    const auto take = [&](const QString& code, const QString& claimed) {
        QStringList items = FSienSanteikomokuList->Strings();
        if (claimed.trimmed() == QLatin1String("2")) {
            FSienSanteiOnList->Add(code);
            if (!items.contains(code))
                items << code;
        } else {
            FSienSanteiOffList->Add(code);
            items.removeAll(code);
        }
        FSienSanteikomokuList->SetStrings(items);
    };
    // A pointer to an empty list means that the recipient has no stored items and saves the query;
    // a null pointer means that they have not been read. The list is only borrowed and must
    // outlive this call.
    if (StoredSupportItems != nullptr) {
        for (const auto& [code, claimed] : *StoredSupportItems)
            take(code, claimed);
        return true;
    }
    db::Query& query = FCalcUnit->Query();
    return guarded(kReadFailed, QStringLiteral("homecare.月間居宅介護支援費"), [&] {
        query.close();
        query.setSql(QStringLiteral("select 算定項目ＣＤ, 算定有無 from homecare.月間居宅介護支援費 "
                                    "where 年月 = :YM and サービス機関ＣＤ = :KikanCD and ＩＤ番号 = :ID order by 算定項目ＣＤ"));
        query.parameter(QStringLiteral("YM")).setInteger(rtl::toMonthKey(month));
        query.parameter(QStringLiteral("KikanCD")).setInteger(kikan);
        query.parameter(QStringLiteral("ID")).setText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID());
        query.open();
        for (; !query.eof(); query.next())
            take(numberText(query, QStringLiteral("算定項目ＣＤ")), textOf(query, QStringLiteral("算定有無")));
        query.close();
    });
}

// Reads in one statement what GetSanteiKomoku would otherwise query line by line. Recipients
// without a stored row get no entry in the map, so a caller that looks one up must allow for that.
bool TZKGekkanKanri::ReadSupportItemMonth(db::Query& query, int yyyymm, int kikanCD,
                                          std::map<QString, SupportItems>& items)
{
    // Entries of an earlier month must not mix with the new ones, since the rows below are
    // appended.
    items.clear();
    return guarded(kReadFailed, QStringLiteral("homecare.月間居宅介護支援費"), [&] {
        query.close();
        query.setSql(QStringLiteral("select ＩＤ番号, 算定項目ＣＤ, 算定有無 from homecare.月間居宅介護支援費 "
                                    "where 年月 = :YM and サービス機関ＣＤ = :KikanCD order by ＩＤ番号, 算定項目ＣＤ"));
        query.parameter(QStringLiteral("YM")).setInteger(yyyymm);
        query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
        query.open();
        // The first row of a recipient creates the entry. The statement's sort order keeps each
        // list in item-code order, as in the single read.
        for (; !query.eof(); query.next())
            items[textOf(query, QStringLiteral("ＩＤ番号"))].emplace_back(numberText(query, QStringLiteral("算定項目ＣＤ")),
                                                                      textOf(query, QStringLiteral("算定有無")));
        query.close();
    });
}

// Needs the calculation unit and the month, organisation and recipient keys. On failure, fields
// filled by earlier stages keep their new values, so the line is complete only when true is
// returned.
bool TZKGekkanKanri::LoadFromDB()
{
    if (FCalcUnit == nullptr)
        return false;
    SetBreakLoad(false);
    // Only what the load fills is cleared: the screens' values of the line stay.
    for (TZXFieldType* filled : std::initializer_list<TZXFieldType*>{
             FSinseiCD, FYokaigoKubunCD, FYokaigoKubunCDP, FNinteiYukoKikan, FTokuteiCnt, FCyokaUmu, FKyufuKanriGai,
             FKeikakuTanni})
        filled->Clear();
    // Set to 0 rather than cleared: later steps add to the done count, and the unplanned count is
    // not written in some months.
    for (TZXNumber* count : {FYoteiCnt, FJissekiCnt, FCancelCnt, FYoteiGaiCnt, FFukusiCnt, FFukusiRyokin, FTukiTeigakuCnt})
        count->SetNumber(0);
    db::Query& query = FCalcUnit->Query();
    const TMasterInfo& master = FCalcUnit->Master();
    const TDateTime month = ZXOpenKey()->ZXMonthDate()->Date();
    const TDateTime from = rtl::firstDayOfMonth(month);
    const TDateTime to = rtl::lastDayOfMonth(month);
    const int yyyymm = rtl::toMonthKey(month);
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int hostSigen = FCalcUnit->SigenCD();
    const QString kyufuKbn = pGetHokenKyufuKbn(master, hostSigen);
    // Decided once from the host resource, so that the plan, unplanned and rental counts apply the
    // same benefit rule.
    const bool benefitFilter = !countsEveryBenefitClass(hostSigen);

    // Certifications: the newest, and the other level valid at the month's start.
    if (!guarded(kReadFailed, QStringLiteral("BASIC.要介護認定情報履歴"), [&] {
            query.close();
            // Takes the certifications that touch the month at any point. The descending order
            // puts the latest issue date first, and the loop below depends on that.
            query.setSql(QStringLiteral("select ＩＤ番号, 認定状況, 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了 "
                                        "from BASIC.要介護認定情報履歴 where 有効期間開始 <= :ToDate and 有効期間終了 >= :FrDate "
                                        "and ＩＤ番号 = :ID order by ＩＤ番号, 交付年月日 desc, 有効期間開始 desc, 申請種別ＣＤ desc"));
            query.parameter(QStringLiteral("ToDate")).setDateTime(to);
            query.parameter(QStringLiteral("FrDate")).setDateTime(from);
            query.parameter(QStringLiteral("ID")).setText(recipient);
            query.open();
            // The first row supplies the status, level and period. Older rows matter only for the
            // second level, and the loop ends once that is found.
            for (; !query.eof() && FYokaigoKubunCDP->IsNull(); query.next()) {
                if (FYokaigoKubunCD->IsNull()) {
                    FSinseiCD->SetText(textOf(query, QStringLiteral("認定状況")));
                    FYokaigoKubunCD->SetText(numberText(query, QStringLiteral("二次要介護区分ＣＤ")));
                    schedules::readDate(query, QStringLiteral("有効期間開始"), FNinteiYukoKikan->FrDate());
                    schedules::readDate(query, QStringLiteral("有効期間終了"), FNinteiYukoKikan->ToDate());
                }
                // A second level is sought only when the newest certification starts after the
                // first of the month. For April, with a newest period from the 15th and an older
                // one up to the 14th at another level, the older level is stored here.
                if (from < FNinteiYukoKikan->FrDate()->Date() && FYokaigoKubunCDP->IsNull()) {
                    FYokaigoKubunCDP->SetText(numberText(query, QStringLiteral("二次要介護区分ＣＤ")));
                    // An equal level is no second level. The newest row itself always ends up
                    // here, and clearing the field lets the loop go on to the next older row.
                    if (FYokaigoKubunCDP->Text() == FYokaigoKubunCD->Text())
                        FYokaigoKubunCDP->Clear();
                }
            }
            query.close();
        }))
        return false;

    // The filter and benefit conditions shared by the counts, with or without a table prefix.
    const auto addFilters = [&](StatementText& statement, const QString& prefix) {
        // The values are copied into the binders, because these run later, when the statement is
        // applied to the query. Each optional condition adds its text and its parameter together,
        // so the statement has no parameter without a value.
        statement.bind([=](db::Query& q) {
            q.parameter(QStringLiteral("FrDate")).setDateTime(from);
            q.parameter(QStringLiteral("ToDate")).setDateTime(to);
            q.parameter(QStringLiteral("ID")).setText(recipient);
        });
        if (!FilterSigenCD.isEmpty()) {
            statement.add(QStringLiteral(" and ") + prefix + QStringLiteral("社会資源ＣＤ = :SigenCD"));
            const int sigen = textNumber(FilterSigenCD, -1);
            statement.bind([sigen](db::Query& q) { q.parameter(QStringLiteral("SigenCD")).setInteger(sigen); });
        }
        if (!FilterKikanCD.isEmpty()) {
            statement.add(QStringLiteral(" and ") + prefix + QStringLiteral("サービス機関ＣＤ = :KikanCD"));
            const int kikan = textNumber(FilterKikanCD, -1);
            statement.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
        }
        // Lines of class '9' count along with those of the host resource's own class.
        if (benefitFilter) {
            statement.add(QStringLiteral(" and ((") + prefix + QStringLiteral("保険給付区分 = :保険給付区分) or (") + prefix
                          + QStringLiteral("保険給付区分 = '9'))"));
            statement.bind([kyufuKbn](db::Query& q) { q.parameter(QStringLiteral("保険給付区分")).setText(kyufuKbn); });
        }
    };
    // A count of the month's plan lines of per-visit kinds (or, for unit "other", of the
    // monthly kinds) that meet the condition.
    const auto planCount = [&](const QString& condition, bool perVisit) {
        // The third table is joined only for per-visit lines, where it serves to leave out service
        // class '090'.
        StatementText count;
        count.add(QStringLiteral("select count(*) from HOMECARE.月間利用計画 a, basic.社会資源種類マスタ b")
                  + (perVisit ? QStringLiteral(", basic.社会資源マスタ c") : QString()));
        // The kind's validity is compared with the month, not with the line's date: a kind that
        // ends on the 10th still meets the condition. An empty end date means that it is still
        // valid.
        count.add(QStringLiteral(" where ") + condition
                  + QStringLiteral(" and a.日付 between :FrDate and :ToDate and (b.適用開始日 <= :ToDate) "
                                   "and ((:FrDate <= b.適用終了日) or (b.適用終了日 is null)) and a.ＩＤ番号 = :ID"));
        // The prefix is needed here because the joined tables also have a 社会資源ＣＤ column.
        addFilters(count, QStringLiteral("a."));
        count.add(QStringLiteral(" and a.社会資源ＣＤ = b.社会資源ＣＤ and a.社会資源種類ＣＤ = b.社会資源種類ＣＤ"));
        count.add(perVisit ? QStringLiteral(" and b.算定単位 = '1' and a.社会資源ＣＤ = c.社会資源ＣＤ and c.サービス分類区分 <> '090'")
                           : QStringLiteral(" and b.算定単位 <> '1'"));
        int result = 0;
        const bool ok = guarded(kReadFailed, QStringLiteral("HOMECARE.月間利用計画"), [&] {
            count.applyTo(query);
            query.open();
            result = static_cast<int>(query.field(0).asInteger());
            query.close();
        });
        // A count cannot be negative, so -1 tells a failed read from a month without lines.
        return ok ? result : -1;
    };

    // The planned count ignores the status and so includes done and cancelled lines: ten lines
    // with six done and one cancelled give 10, 6 and 1.
    const int planned = planCount(QStringLiteral("1 = 1"), true);
    const int done = planCount(QStringLiteral("a.実施状況 = '2'"), true);
    const int cancelled = planCount(QStringLiteral("a.実施状況 = '3'"), true);
    const int monthly = planCount(QStringLiteral("1 = 1"), false);
    // The four counts are stored only when all of them were read, so a failure leaves these fields
    // at 0.
    if (planned < 0 || done < 0 || cancelled < 0 || monthly < 0)
        return false;
    FYoteiCnt->SetNumber(planned);
    FJissekiCnt->SetNumber(done);
    FCancelCnt->SetNumber(cancelled);
    FTukiTeigakuCnt->SetNumber(monthly);

    StatementText unplanned;
    unplanned.add(QStringLiteral("select count(*) from HOMECARE.計画外実績 where 実施日付 between :FrDate and :ToDate and ＩＤ番号 = :ID"));
    // The table has no alias in this statement, hence the empty prefix.
    addFilters(unplanned, QString());
    // The month's welfare-equipment rentals, which count as done whatever their status.
    StatementText rentals;
    rentals.add(QStringLiteral("select count(*) as 件数, SUM(a.金額) as 料金 from HOMECARE.月間利用計画福祉用具 a "
                               "where a.年月 = :YM and a.ＩＤ番号 = :ID"));
    // Rentals are stored by month and not by day, so addFilters, which binds a date range, does
    // not fit and the conditions are built here.
    rentals.bind([yyyymm, recipient](db::Query& q) {
        q.parameter(QStringLiteral("YM")).setText(QString::number(yyyymm));
        q.parameter(QStringLiteral("ID")).setText(recipient);
    });
    if (!FilterKikanCD.isEmpty()) {
        rentals.add(QStringLiteral(" and a.サービス機関ＣＤ = :KikanCD"));
        const int kikan = textNumber(FilterKikanCD, -1);
        rentals.bind([kikan](db::Query& q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    }
    // Rentals belong to the 150 group, so a filter on any other resource must give none. The false
    // condition keeps the statement in use: it still returns one row, with a count of 0 and an
    // empty sum.
    if (!FilterSigenCD.isEmpty() && !TMasterInfo::IsSigenCD150Group(textNumber(FilterSigenCD, -1)))
        rentals.add(QStringLiteral(" and 1 = 0"));
    if (benefitFilter) {
        rentals.add(QStringLiteral(" and ((a.保険給付区分 = :保険給付区分) or (a.保険給付区分 = '9'))"));
        rentals.bind([kyufuKbn](db::Query& q) { q.parameter(QStringLiteral("保険給付区分")).setText(kyufuKbn); });
    }
    // The reads are chained with &&, so each runs only if those before it succeeded. The first two
    // add to the done count, which must therefore already hold the plan's figure.
    const bool counted =
        guarded(kReadFailed, QStringLiteral("HOMECARE.計画外実績"), [&] {
            unplanned.applyTo(query);
            query.open();
            const int count = static_cast<int>(query.field(0).asInteger());
            query.close();
            // In such a month unplanned visits count as done, otherwise they stay separate: with 6
            // done and 2 unplanned the fields become 8 and 0, or 6 and 2.
            if (master.IsTaisyoMonth(month))
                FJissekiCnt->SetNumber(FJissekiCnt->Number() + count);
            else
                FYoteiGaiCnt->SetNumber(count);
        })
        && guarded(kReadFailed, QStringLiteral("HOMECARE.月間利用計画福祉用具"), [&] {
               rentals.applyTo(query);
               query.open();
               FFukusiCnt->SetNumber(integerOf(query, QStringLiteral("件数"), 0));
               // The sum over no rentals is null in SQL; the default turns it into a fee of 0.
               FFukusiRyokin->SetNumber(integerOf(query, QStringLiteral("料金"), 0));
               query.close();
               FJissekiCnt->SetNumber(FJissekiCnt->Number() + FFukusiCnt->Number());
           })
        && guarded(kReadFailed, QStringLiteral("HOMECARE.T特定診療月間明細"), [&] {
               // Several detail rows with the same 識別番号 count as one record. The organisation
               // comes from the key here, not from FilterKikanCD.
               query.setSql(QStringLiteral("select count(distinct A.識別番号) from HOMECARE.T特定診療月間明細 A "
                                           "where A.サービス機関ＣＤ = :P1 and A.サービス提供年月 = :YM and A.ＩＤ番号 = :P2"));
               query.parameter(QStringLiteral("P1")).setInteger(ZXOpenKey()->ZXKikanID()->KikanID());
               query.parameter(QStringLiteral("YM")).setInteger(yyyymm);
               query.parameter(QStringLiteral("P2")).setText(recipient);
               query.open();
               FTokuteiCnt->SetNumber(static_cast<int>(query.field(0).asInteger()));
               query.close();
           })
        && guarded(kReadFailed, QStringLiteral("HOMECARE.割振優先順位"), [&] {
               // This table keeps year and month apart, so 202404 is looked up as 2024 and 4.
               // Without a row the field stays null from the clearing at the start.
               query.setSql(QStringLiteral("select count(*) from HOMECARE.割振優先順位 where ＩＤ番号 = :ID and 管理年 = :年 and 管理月 = :月"));
               query.parameter(QStringLiteral("ID")).setText(recipient);
               query.parameter(QStringLiteral("年")).setInteger(yyyymm / 100);
               query.parameter(QStringLiteral("月")).setInteger(yyyymm % 100);
               query.open();
               if (query.field(0).asInteger() > 0)
                   FCyokaUmu->SetText(QStringLiteral("*"));
               query.close();
           })
        && guarded(kReadFailed, QStringLiteral("homecare.月間給付管理外"), [&] {
               // Without listed organisations the key's own one is used through a parameter. That
               // parameter exists only in this case, which is why the same test is repeated before
               // it is set.
               query.setSql(QStringLiteral("select count(*) from homecare.月間給付管理外 where 年月 = :YM and ＩＤ番号 = :ID and サービス機関ＣＤ in (")
                            + (FKikanIDS->Count() == 0 ? QStringLiteral(":KikanCD") : integerList(*FKikanIDS)) + QLatin1Char(')'));
               query.parameter(QStringLiteral("YM")).setInteger(yyyymm);
               query.parameter(QStringLiteral("ID")).setText(recipient);
               if (FKikanIDS->Count() == 0)
                   query.parameter(QStringLiteral("KikanCD")).setInteger(ZXOpenKey()->ZXKikanID()->KikanID());
               query.open();
               FKyufuKanriGai->SetValue(query.field(0).asInteger() > 0);
               query.close();
           });
    if (!counted)
        return false;
    // Planned units are read for a filtered organisation only; otherwise the field stays null and
    // the load still succeeds.
    if (FilterKikanCD.isEmpty())
        return true;
    // The units are stored by office and resource, so the organisation is first translated through
    // basic.サービス機関. The first row is taken; with none the field stays null, which is not a
    // failure.
    return guarded(kReadFailed, QStringLiteral("basic.計画単位数"), [&] {
        query.setSql(QStringLiteral("select b.計画単位数 from basic.サービス機関 a, basic.計画単位数 b "
                                    "where a.サービス機関ＣＤ = :サービス機関ＣＤ and a.事業所ＣＤ = b.事業所ＣＤ "
                                    "and a.社会資源ＣＤ = b.社会資源ＣＤ and b.提供年月 = :提供年月 and b.ＩＤ番号 = :ID"));
        query.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(textNumber(FilterKikanCD, -1));
        query.parameter(QStringLiteral("提供年月")).setInteger(yyyymm);
        query.parameter(QStringLiteral("ID")).setText(recipient);
        query.open();
        if (!query.eof())
            schedules::readNumber(query, QStringLiteral("計画単位数"), FKeikakuTanni);
        query.close();
    });
}
