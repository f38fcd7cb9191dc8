/*
 * Fills a demonstration database with services and master rows for the claim tests, then makes
 * claims from them in two ways. Test data goes in first through the add methods, schedule and
 * execute; reloadMaster then rebuilds the in-memory master cache, and only after that can run or
 * makeAlone work from current masters. run drives the whole creation run for a list of
 * organisations, while makeAlone builds one claim directly with the claim object, so that a test
 * can compare the tables both leave. The two share the database, master cache, context and record
 * writers held by the world.
 */
#include "ClaimBuildFixture.h"

#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/ServicePeriods.h"

namespace claimbuildtest {

ClaimWorld::ClaimWorld(db::EngineKind engine, calctest::DemonstrationDatabase::Month month)
    : demo(std::make_unique<calctest::DemonstrationDatabase>(engine, month))
{
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
}

void ClaimWorld::execute(const QString& sql)
{
    db::Query statement(database());
    statement.setSql(sql);
    statement.execute();
}

// Replaces the cache with a new object instead of refilling the old one, so entries from earlier
// master rows cannot linger. Pointers or references into the previous master are invalid
// afterwards. A false result means the read failed and the new cache must not be relied on.
bool ClaimWorld::reloadMaster()
{
    db::Query first(database());
    db::Query second(database());
    master = std::make_unique<TMasterInfo>();
    return fGetMasterInfo(first, second, *master);
}

void ClaimWorld::schedule(const char* id, int kikan, int sigen, rtl::TDateTime day, int start, int end)
{
    db::Query insert(database());
    // The same day and times are bound to the planned and the performed columns, so the line
    // counts as carried out exactly as planned. Its validity starts and ends on that one day, and
    // the start-time branch number is fixed at 1.
    insert.setSql(QStringLiteral(
        "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間,"
        " サービス機関ＣＤ, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分,"
        " 適用開始日, 適用終了日)"
        " values (:ID, :Day, :Sigen, :Kind, :Start, 1, :End, :Kikan, '1', :Day, :Start, :End, '2', :Kind, '1', :Day, :Day)"));
    insert.parameter(QStringLiteral("ID")).setText(calctest::stored(id));
    insert.parameter(QStringLiteral("Day")).setDateTime(day);
    insert.parameter(QStringLiteral("Sigen")).setInteger(sigen);
    // The resource kind follows from the resource code: 320 gives 20, while any other code, such
    // as 110 or 300, gives 10. A new resource of a further kind needs its own case here.
    insert.parameter(QStringLiteral("Kind")).setInteger(sigen == 320 ? 20 : 10);
    insert.parameter(QStringLiteral("Start")).setInteger(start);
    insert.parameter(QStringLiteral("End")).setInteger(end);
    insert.parameter(QStringLiteral("Kikan")).setInteger(kikan);
    insert.execute();
}

void ClaimWorld::addJuneSchedules()
{
    const rtl::TDateTime june = rtl::encodeDate(2024, 6, 1);
    for (int day = 1; day <= 30; ++day) {
        // Adding 1 to a date moves it one day, so day 1 yields June 1 itself. That is a Saturday
        // (weekday 7) and gets no visit; June 3 is a Monday (weekday 2) and gets the first one.
        const rtl::TDateTime date = june + day - 1;
        const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
        if (weekday == 2 || weekday == 4 || weekday == 6)
            schedule("0000001", 101, 110, date, 900, 945);
        if (weekday == 3 || weekday == 5)
            schedule("0000001", 102, 300, date, 930, 1645);
        // Independent of the weekday: seven rows, one for each day from the 20th to the 26th, each
        // covering 0 to 2400.
        if (day >= 20 && day <= 26)
            schedule("0000002", 202, 320, date, 0, 2400);
    }
}

void ClaimWorld::addEarlyCarePlan()
{
    // The certification is written to both the history and the view, which are filled separately
    // here and must agree. The two fee items meet without a gap: the first ends on 2003/03/31 and
    // the second starts on 2003/04/01, so October 2001 falls under 720 units and June 2005 under
    // 850.
    for (const char* sql : {
             "insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ,"
             " 有効期間開始, 有効期間終了, 認定決定日, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額, ペアフラグ)"
             " values ('0000001********', 2, to_date('2001/03/20', 'yyyy/mm/dd'), '0', 2, 4, to_date('2001/04/01', 'yyyy/mm/dd'),"
             " to_date('2006/03/31', 'yyyy/mm/dd'), to_date('2001/03/15', 'yyyy/mm/dd'), to_date('2001/04/01', 'yyyy/mm/dd'),"
             " to_date('2006/03/31', 'yyyy/mm/dd'), 19480, 1)",
             "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ,"
             " 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額, ペアフラグ)"
             " values ('0000001********', 2, to_date('2001/03/20', 'yyyy/mm/dd'), '0', 2, 4, to_date('2001/04/01', 'yyyy/mm/dd'),"
             " to_date('2006/03/31', 'yyyy/mm/dd'), to_date('2001/04/01', 'yyyy/mm/dd'), to_date('2001/04/01', 'yyyy/mm/dd'),"
             " to_date('2006/03/31', 'yyyy/mm/dd'), 19480, 1)",
             "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
             " values ('0000001********', to_date('2001/03/20', 'yyyy/mm/dd'), 1, '0000012345', '1')",
             "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 届出年月日, 職員ＣＤ)"
             " values ('0000001********', 103, to_date('2001/04/01', 'yyyy/mm/dd'), to_date('2006/03/31', 'yyyy/mm/dd'),"
             " to_date('2001/03/25', 'yyyy/mm/dd'), 1)",
             "insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
             " values (103, 10, to_date('2000/04/01', 'yyyy/mm/dd'), to_date('2010/03/31', 'yyyy/mm/dd'), 1)",
             "insert into BASIC.社会資源別単価マスタ (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 適用終了日, 単価分子,"
             " 単価分母) values (600, 10, 1, to_date('2000/04/01', 'yyyy/mm/dd'), to_date('2015/03/31', 'yyyy/mm/dd'), 1000, 1000)",
             "insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
             " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\")"
             " values (600, '43', '1112', 1, '20000401', '20030331', '居宅介護支援２', 720, '01', '03')",
             "insert into BASIC.介護マスタVIEW (社会資源ＣＤ, \"０１サービス種類CD\", \"０２サービス項目CD\", \"０３履歴番号\","
             " \"０４適用開始年月日\", \"０５適用終了年月日\", \"０６サービス略称\", \"０７単位数\", \"０８単位数識別\", \"０９算定単位\")"
             " values (600, '43', '1211', 1, '20030401', '20060331', '居宅介護支援', 850, '01', '03')"})
        execute(QString::fromUtf8(sql));
}

void ClaimWorld::addOfficeStructures()
{
    // The delete comes first so that the two inserted rows are the only ones of office 1. The
    // price row must carry the same class 10 and code 7 as the first structure row, since that
    // pair links them; 1072 over 1000 expresses the price.
    for (const char* sql : {
             "delete from BASIC.M事業所体制設備 where 事業所ＣＤ = 1",
             "insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
             " values (1, 1, 10, to_date('2000/04/01', 'yyyy/mm/dd'), null, 7)",
             "insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 適用終了日, 体制設備ＣＤ)"
             " values (1, 2, 20, to_date('2024/01/01', 'yyyy/mm/dd'), null, 20)",
             "insert into BASIC.社会資源別単価マスタ (社会資源ＣＤ, 体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 適用終了日, 単価分子,"
             " 単価分母) values (600, 10, 7, to_date('2000/04/01', 'yyyy/mm/dd'), null, 1072, 1000)"})
        execute(QString::fromUtf8(sql));
}

// Needs a loaded master. The progress and writers are not reset here, so their counts and notes
// carry over from an earlier run of the same world unless the test clears them.
TClaimBuildEnd ClaimWorld::run(int claimMonth, const std::vector<int>& organisations)
{
    std::vector<TClaimBuildRow> chosen;
    for (int kikan : organisations)
        chosen.push_back({kikan, QStringLiteral("種類%1").arg(kikan)});
    // The fixed date of July 10, 2024 keeps results independent of the day the tests run; the
    // tests expect it as 20240710 in the status rows.
    TClaimBuildRun creation(database(), *master, context, writers, progress, rtl::encodeDate(2024, 7, 10));
    const TClaimBuildEnd end = creation.Run(claimMonth, chosen);
    processed = creation.Processed();
    return end;
}

bool ClaimWorld::makeAlone(int claimMonth, int office, const char* id, int form, const char* hihokenNo)
{
    // The service month is the one before the claim month, both as yyyymm. 202407 gives 202406; in
    // January, subtracting 89 crosses the year, so 202401 gives 202312.
    const int serviceMonth = claimMonth % 100 == 1 ? claimMonth - 89 : claimMonth - 1;
    return db::testing::inTransaction(database(), [&] {
        db::Query query(database()), query2(database()), query3(database()), logQuery(database());
        // The insurance as the claim screens select it: the month's certificate of the insured
        // number, with its insurer.
        THokenInfo hoken;
        std::vector<TListRiyoSya> certificates;
        fGetHokensyoList(query, serviceMonth, calctest::stored(id), certificates);
        // The insurer must be filled in before the check, claim and header are constructed from
        // hoken. If several certificates carry the insured number, the last one wins; if none
        // does, the insurer number keeps its initial value.
        for (const TListRiyoSya& certificate : certificates) {
            if (certificate.HihokenNo == QLatin1String(hihokenNo))
                hoken.HokensyaNo = certificate.HokensyaNo;
        }
        TSeikyuDataCheck check(hoken, writers);
        if (!fSaveJigyosyoInfo(query, claimMonth, serviceMonth, office, false))
            return false;
        TKaigoSeikyu claim(*master, hoken, context, check, logQuery, claimMonth, office);
        // The key has to be set before the header is saved, because the header is stored under
        // claim.ClaimKey().
        claim.SetSeikyuKey(serviceMonth, calctest::stored(id), -1, form, QString::fromLatin1(hihokenNo), 1, false);
        TRiyosyaSkInfo header(hoken);
        // The header comes first, and a failed save skips MakeSeikyu and makes the whole call
        // return false.
        return header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false)
               && claim.MakeSeikyu(query, query2, query3);
    });
}

} // namespace claimbuildtest
