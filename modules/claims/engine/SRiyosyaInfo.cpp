/*
 * Gathers what a claim states about its recipient and moves it to and from the claim's 利用者情報 row
 * or its short-stay twin. Loading goes in three steps, each taken only when the one before
 * succeeded: the recipient record, the 公費 slots, then the care-plan office. Given a run context,
 * the last two look in the run's kept results first and add what they find, so claims with the
 * same recipient and period share one lookup. Saving writes the record held by the object, whereas
 * reading a stored row fills a record of the caller's and leaves the held one alone.
 */
#include "modules/claims/engine/SRiyosyaInfo.h"

#include "calc/RecipientLoader.h"
#include "framework/business/CalcRecords.h"
#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

#include <map>
#include <tuple>
#include <utility>

namespace {

const QString kTableName = QStringLiteral("利用者情報");

// The claim's keys with the insurance selection's insured number and municipality.
QString keyCondition()
{
    // These names are fixed and bindKeys fills the same seven, so a change to one has to be made
    // in the other. The read and the delete share both.
    return QStringLiteral(" where 請求年月 = :SkNenget and サービス提供年月 = :TeikyoHi and 事業所ＣＤ = :JigyosyoCD"
                          " and ＩＤ番号 = :ID and 様式ＣＤ = :YosikiCD and 被保険者番号 = :HHknsyaBng"
                          " and 市町村ＣＤ = :SichosonCd");
}

void bindKeys(db::Query& query, const TClaimKey& claim, const THokenInfo& hoken)
{
    query.parameter(QStringLiteral("SkNenget")).setInteger(claim.SkNengetsu);
    query.parameter(QStringLiteral("TeikyoHi")).setInteger(claim.TeikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(claim.JigyosyoCD);
    query.parameter(QStringLiteral("ID")).setText(zxcommon::fChrKeyGet(claim.RiyosyaID, 15));
    query.parameter(QStringLiteral("YosikiCD")).setInteger(claim.YosikiCD);
    query.parameter(QStringLiteral("HHknsyaBng")).setText(hoken.HiHokensyaNo);
    query.parameter(QStringLiteral("SichosonCd")).setInteger(hoken.SichosonCD);
}

// The twin table abbreviates some column names, ending them in CD. The read and the save have to
// pass the same pair for a column.
QString twinName(bool shortStay, const char16_t* mainName, const char16_t* twinName)
{
    return QString::fromUtf16(shortStay ? twinName : mainName);
}

// Only a null becomes "-1", the same mark that an unused slot carries; an empty text that is not
// null is passed on unchanged.
QString nonEmptyOrMinusOne(const db::Field& field)
{
    return field.isNull() ? QStringLiteral("-1") : field.asText();
}

// The family and given name as one text, a half-width blank between them.
QString joinedName(const QString& family, const QString& given)
{
    // Without a given name no blank is added, so the stored text does not end in one.
    return given.isEmpty() ? family : family + u' ' + given;
}

// Cuts at the first half-width blank: "A B C" gives "A" and "B C", and joinedName puts the same
// text together again. A name without such a blank, even one with a full-width blank, goes wholly
// into the family part.
void splitName(const QString& name, QString& family, QString& given)
{
    const qsizetype blank = name.indexOf(u' ');
    family = blank < 0 ? name : name.left(blank);
    given = blank < 0 ? QString() : name.mid(blank + 1);
}

} // namespace

// A blank record exists from the start, so the held record can be used before the first load.
TSRiyosyaInfo::TSRiyosyaInfo(const THokenInfo& hokenInfo)
    : m_hokenInfo(hokenInfo), m_riyosya(std::make_unique<TRiyosyaInfo>())
{
    clearKohiSlots();
}

TSRiyosyaInfo::~TSRiyosyaInfo() = default;

// An unused slot holds 0 as its number and -1 or "-1" elsewhere. The slot filling relies on it,
// since slots beyond the last one found are not written.
void TSRiyosyaInfo::clearKohiSlots()
{
    KohiHobetuNo.fill(0);
    KohiFutansyaNo.fill(QStringLiteral("-1"));
    KohiJukyusyaNo.fill(QStringLiteral("-1"));
    KohiStart.fill(-1);
    KohiEnd.fill(-1);
}

bool TSRiyosyaInfo::fLoadSRiyosyaInfo(db::Query& query, int teikyoYM, const QString& riyosyaID,
                                      int& keikakuJigyosyoCD, int yosikiCD,
                                      const carecalc::RecipientMonthBatch* recipientRows, TClaimRunContext* run)
{
    // The service month is a number of the form yyyymm: 202404 / 100 is 2024 and 202404 % 100 is
    // 4, which gives 1 April 2024.
    const rtl::TDateTime firstDay = rtl::encodeDate(teikyoYM / 100, teikyoYM % 100, 1);
    const int sigenCD = yosikiCD == 63 ? 410 : yosikiCD == 64 ? 1410 : 600;
    // The old record is dropped before the new one is read, so after a failed load the object no
    // longer holds the previous recipient.
    m_riyosya = std::make_unique<TRiyosyaInfo>();
    m_riyosya->NinteiSeqNo = -2;
    m_riyosya->TaisyoFrom = m_hokenInfo.StartDate;
    m_riyosya->TaisyoTo = m_hokenInfo.EndDate;
    // A start date of -1 in the insurance selection means none is set, and the reference day is
    // then the first of the service month. TaisyoFrom above still receives the -1 itself.
    const rtl::TDateTime kijyun = m_hokenInfo.StartDate == -1 ? firstDay : m_hokenInfo.StartDate;
    if (!carecalc::loadRecipient(recipientRows, query, zxcommon::fChrKeyGet(riyosyaID, 15), *m_riyosya, kijyun, sigenCD))
        return false;
    // Works on the record just loaded, so it has to stay behind loadRecipient.
    m_riyosya->ApplyYokaigoInfo(yosikiCD);
    // The order matters on a failure: when the slots cannot be read, the office is not looked up
    // and keikakuJigyosyoCD keeps the caller's value.
    return LoadKohiSlots(query, riyosyaID, run)
           && LoadKeikakuJigyosyo(query, teikyoYM, riyosyaID, yosikiCD, keikakuJigyosyoCD, run);
}

// Reads the rows of all recipients once per run and groups them by recipient. The insurance period
// is not in the condition, because it differs between claims; takeKohiSlots applies it row by row.
// Engine errors are not caught here but in LoadKohiSlots.
const std::map<QString, std::vector<TKohiRowValues>>& TSRiyosyaInfo::kohiRowsOf(TClaimRunContext& run,
                                                                                 db::Query& query)
{
    if (run.KohiRows)
        return *run.KohiRows;
    // Collected in a local map and handed to the run only when complete. If the read breaks off
    // halfway, the run still has no rows and the next claim reads them afresh instead of working
    // with a part.
    std::map<QString, std::vector<TKohiRowValues>> rows;
    query.close();
    // Behind the recipient, the sort order is that of the single-recipient query in LoadKohiSlots.
    // The two have to stay alike, since the first row of each 法別番号 wins and the slots would
    // otherwise depend on whether a run is used.
    query.setSql(QStringLiteral(
        "select K.ＩＤ番号, M.法別番号, K.公費負担者番号, K.公費受給者番号, K.公費開始年月日, K.公費終了年月日,"
        " M.適用開始日, M.適用終了日"
        " from BASIC.利用者公費負担医療等 K, BASIC.公費負担医療等マスタ M"
        " where K.公費負担医療等ＣＤ = M.公費負担医療等ＣＤ and M.法別番号 in ('12', '25')"
        " order by K.ＩＤ番号, M.優先順位, M.公費負担医療等ＣＤ, K.公費開始年月日 desc, M.適用開始日 desc"));
    query.open();
    for (; !query.eof(); query.next()) {
        TKohiRowValues row;
        row.HobetuNo = query.field(QStringLiteral("法別番号")).asText().toInt();
        row.FutansyaNo = nonEmptyOrMinusOne(query.field(QStringLiteral("公費負担者番号")));
        row.JukyusyaNo = nonEmptyOrMinusOne(query.field(QStringLiteral("公費受給者番号")));
        const db::Field start = query.field(QStringLiteral("公費開始年月日"));
        const db::Field end = query.field(QStringLiteral("公費終了年月日"));
        const db::Field masterStart = query.field(QStringLiteral("適用開始日"));
        const db::Field masterEnd = query.field(QStringLiteral("適用終了日"));
        row.Start = start.asDateTime();
        row.End = end.asDateTime();
        // The Has flags keep a missing date apart from a real one, which the date value alone does
        // not show.
        row.HasStart = !start.isNull();
        row.HasEnd = !end.isNull();
        row.MasterStart = masterStart.isNull() ? 0 : masterStart.asDateTime();
        row.MasterEnd = masterEnd.isNull() ? 0 : masterEnd.asDateTime();
        row.HasMasterStart = !masterStart.isNull();
        row.HasMasterEnd = !masterEnd.isNull();
        rows[query.field(QStringLiteral("ＩＤ番号")).asText()].push_back(std::move(row));
    }
    query.close();
    return *(run.KohiRows = std::move(rows));
}

// Fills the slots from the front in row order and expects them to be cleared beforehand. A
// recipient without rows leaves them all unused.
void TSRiyosyaInfo::takeKohiSlots(const std::map<QString, std::vector<TKohiRowValues>>& rows, const QString& riyosyaID)
{
    const auto found = rows.find(riyosyaID);
    if (found == rows.end())
        return;
    std::size_t slot = 0;
    for (const TKohiRowValues& row : found->second) {
        if (slot >= KohiHobetuNo.size())
            break;
        if (!row.Overlaps(m_hokenInfo.StartDate, m_hokenInfo.EndDate))
            continue;
        const auto taken = KohiHobetuNo.begin() + static_cast<std::ptrdiff_t>(slot);
        // Takes each 法別番号 once, looking only at the slots already filled. Rows with 12, 12 and 25
        // that all overlap the period give slot 0 the first 12, skip the second and give slot 1
        // the 25. The period test comes first, so a row outside the period does not block a later
        // one with the same number.
        if (std::find(KohiHobetuNo.begin(), taken, row.HobetuNo) != taken)
            continue;
        KohiHobetuNo[slot] = row.HobetuNo;
        KohiFutansyaNo[slot] = row.FutansyaNo;
        KohiJukyusyaNo[slot] = row.JukyusyaNo;
        KohiStart[slot] = row.Start;
        KohiEnd[slot] = row.End;
        ++slot;
    }
}

bool TSRiyosyaInfo::LoadKohiSlots(db::Query& query, const QString& riyosyaID, TClaimRunContext* run)
{
    // Without this, a recipient with fewer entries than the one before would keep the other's
    // values in the remaining slots.
    clearKohiSlots();
    // The result depends on the recipient and the two insurance dates alone, so claims of
    // different forms or offices can share it. Any new input to the slot choice has to join this
    // key.
    const auto period = std::make_tuple(riyosyaID, m_hokenInfo.StartDate, m_hokenInfo.EndDate);
    if (run != nullptr) {
        if (const TKohiSlotValues* known = run->KohiSlots.Find(period)) {
            KohiHobetuNo = known->HobetuNo;
            KohiFutansyaNo = known->FutansyaNo;
            KohiJukyusyaNo = known->JukyusyaNo;
            KohiStart = known->Start;
            KohiEnd = known->End;
            return true;
        }
    }
    try {
        if (run != nullptr) {
            takeKohiSlots(kohiRowsOf(*run, query), riyosyaID);
            // Kept even when no slot was filled, so that a recipient without entries is also
            // answered from the run next time. A failed read throws before this line and nothing
            // is kept.
            run->KohiSlots.Keep(period, TKohiSlotValues{KohiHobetuNo, KohiFutansyaNo, KohiJukyusyaNo, KohiStart, KohiEnd});
            return true;
        }
        query.close();
        // A null end date counts as still running, both for the recipient's entry and for the
        // master row. The master can hold several validity periods, and the one in force has to
        // overlap the insurance period too.
        query.setSql(QStringLiteral(
            "select M.法別番号, K.公費負担者番号, K.公費受給者番号, K.公費開始年月日, K.公費終了年月日"
            " from BASIC.利用者公費負担医療等 K, BASIC.公費負担医療等マスタ M"
            " where K.公費負担医療等ＣＤ = M.公費負担医療等ＣＤ and K.ＩＤ番号 = :ID"
            " and K.公費開始年月日 <= :Owari and (K.公費終了年月日 is null or K.公費終了年月日 >= :Hajime)"
            " and M.適用開始日 <= :Owari and (M.適用終了日 is null or M.適用終了日 >= :Hajime)"
            " and M.法別番号 in ('12', '25')"
            " order by M.優先順位, M.公費負担医療等ＣＤ, K.公費開始年月日 desc, M.適用開始日 desc"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("Hajime")).setDateTime(m_hokenInfo.StartDate);
        query.parameter(QStringLiteral("Owari")).setDateTime(m_hokenInfo.EndDate);
        query.open();
        std::size_t slot = 0;
        // Stops when the slots are full, so rows later in the order are dropped. Skipped
        // duplicates use up no slot.
        for (; !query.eof() && slot < KohiHobetuNo.size(); query.next()) {
            const int hobetu = query.field(QStringLiteral("法別番号")).asText().toInt();
            if (std::find(KohiHobetuNo.begin(), KohiHobetuNo.begin() + static_cast<std::ptrdiff_t>(slot), hobetu)
                != KohiHobetuNo.begin() + static_cast<std::ptrdiff_t>(slot))
                continue;
            KohiHobetuNo[slot] = hobetu;
            KohiFutansyaNo[slot] = nonEmptyOrMinusOne(query.field(QStringLiteral("公費負担者番号")));
            KohiJukyusyaNo[slot] = nonEmptyOrMinusOne(query.field(QStringLiteral("公費受給者番号")));
            KohiStart[slot] = query.field(QStringLiteral("公費開始年月日")).asDateTime();
            KohiEnd[slot] = query.field(QStringLiteral("公費終了年月日")).asDateTime();
            ++slot;
        }
        query.close();
        if (run != nullptr)
            run->KohiSlots.Keep(period, TKohiSlotValues{KohiHobetuNo, KohiFutansyaNo, KohiJukyusyaNo, KohiStart, KohiEnd});
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QString());
        return false;
    }
}

// Gives the office of the recipient's newest stay at the care-plan resource that fits the form, or
// -1 when there is no such stay or it names no office. A true result therefore does not mean that
// an office was found.
bool TSRiyosyaInfo::LoadKeikakuJigyosyo(db::Query& query, int teikyoYM, const QString& riyosyaID, int yosikiCD,
                                        int& keikakuJigyosyoCD, TClaimRunContext* run)
{
    const rtl::TDateTime firstDay = rtl::encodeDate(teikyoYM / 100, teikyoYM % 100, 1);
    // Form 6 looks for resource 600, form 73 for 2600 and every other form for 1600. This choice
    // is separate from the one in fLoadSRiyosyaInfo, which uses other forms and codes.
    const int sigenCD = yosikiCD == 6 ? 600 : yosikiCD == 73 ? 2600 : 1600;
    const auto recipientMonth = std::make_pair(teikyoYM, riyosyaID);
    const auto officeOf = [&](const std::map<int, int>& offices) {
        const auto found = offices.find(sigenCD);
        return found == offices.end() ? -1 : found->second;
    };
    if (run != nullptr) {
        // The kept entry holds the offices of all three resources and its key has no form. A claim
        // of form 6 can thus fill it and a claim of form 73 for the same recipient and month still
        // finds its own office.
        if (const std::map<int, int>* known = run->PlanOffices.Find(recipientMonth)) {
            keikakuJigyosyoCD = officeOf(*known);
            return true;
        }
    }
    try {
        // A run takes the newest stay of each of the three care-plan resources from its stays
        // of the month (the first of those starting on the same day).
        if (const std::vector<TUsageStay>* stays = fRunUsageStays(run, query, teikyoYM, riyosyaID)) {
            std::map<int, const TUsageStay*> newest;
            for (const TUsageStay& stay : *stays) {
                // Stays without a resource code are passed over before the code is read. The three
                // codes have to cover all those sigenCD can take, or a form would get -1 from a
                // run although a stay exists.
                if (!stay.SigenCD || (*stay.SigenCD != 600 && *stay.SigenCD != 1600 && *stay.SigenCD != 2600))
                    continue;
                // The first access for a resource creates a null entry, which the test below takes
                // as "none yet". The reference lets the assignment change the map itself. The
                // stored pointers refer into the run's stays, so they are used only within this
                // block.
                const TUsageStay*& kept = newest[*stay.SigenCD];
                if (kept == nullptr || stay.Start > kept->Start)
                    kept = &stay;
            }
            std::map<int, int> offices;
            for (const auto& [resource, stay] : newest)
                offices.emplace(resource, stay->JigyosyoCD.value_or(-1));
            // Has to come before the Keep below, which moves the map away.
            keikakuJigyosyoCD = officeOf(offices);
            run->PlanOffices.Keep(recipientMonth, std::move(offices));
            return true;
        }
        // Reached without a run, and also when fRunUsageStays gives no list. This path asks for
        // one resource only, so its answer is not kept in the run, where it would pass for all
        // three.
        query.close();
        // The newest stay of the resource comes first.
        query.setSql(QStringLiteral("select S.社会資源ＣＤ, S.事業所ＣＤ from BASIC.サービス機関 S, BASIC.利用履歴 R"
                                    " where S.サービス機関ＣＤ = R.サービス機関ＣＤ and R.ＩＤ番号 = :ID and S.社会資源ＣＤ = :SigenCD"
                                    " and R.開始年月日 <= :Owari and (R.終了年月日 is null or R.終了年月日 >= :Hajime)"
                                    " order by R.開始年月日 desc"));
        query.parameter(QStringLiteral("ID")).setText(riyosyaID);
        query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
        query.parameter(QStringLiteral("Hajime")).setDateTime(firstDay);
        // Any stay touching the month counts: it has to start by the month's last day and be
        // open-ended or finish no earlier than the first.
        query.parameter(QStringLiteral("Owari")).setDateTime(zxcommon::fGetLastDate(firstDay));
        query.open();
        std::map<int, int> offices;
        for (; !query.eof(); query.next()) {
            const db::Field office = query.field(QStringLiteral("事業所ＣＤ"));
            // emplace does not replace an existing entry. All rows here have the same resource, so
            // the first, newest stay decides, even when its office is null and becomes -1.
            offices.emplace(static_cast<int>(query.field(QStringLiteral("社会資源ＣＤ")).asInteger()),
                            office.isNull() ? -1 : static_cast<int>(office.asInteger()));
        }
        query.close();
        keikakuJigyosyoCD = officeOf(offices);
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, QStringLiteral("利用履歴・サービス機関"));
        return false;
    }
}

bool TSRiyosyaInfo::fReadSRiyosyaInfo(db::Query& query, const TClaimKey& claim, TRiyosyaInfo& riyosya,
                                      int& keikakuKbn, int& keikakuJigyosyoCD, bool shortStay)
{
    try {
        query.close();
        query.setSql(QStringLiteral("select * from ") + claims::receiptTable(kTableName, shortStay) + keyCondition());
        bindKeys(query, claim, m_hokenInfo);
        query.open();
        // A claim without a row gives false without a message, whereas an engine error shows one
        // first. The caller's values are untouched when the row is missing.
        if (query.eof()) {
            query.close();
            return false;
        }
        const auto field = [&](const QString& column) { return query.field(column); };
        riyosya.HokensyaNo = field(QStringLiteral("保険者番号")).asText();
        riyosya.HihokenNo = field(QStringLiteral("被保険者番号")).asText();
        riyosya.SichosonCD = static_cast<int>(field(QStringLiteral("市町村ＣＤ")).asInteger());
        splitName(field(QStringLiteral("氏名")).asText(), riyosya.SimeiSei, riyosya.SimeiMei);
        splitName(field(QStringLiteral("フリガナ")).asText(), riyosya.SimeiSeiKana, riyosya.SimeiMeiKana);
        riyosya.BirthDate = field(QStringLiteral("生年月日")).asDateTime();
        // Only "1" reads as 男; any other content becomes 女. The save maps the same way, with
        // anything but 男 written as "2".
        riyosya.Seibetu = field(QStringLiteral("性別")).asText() == QLatin1String("1") ? QStringLiteral("男")
                                                                                      : QStringLiteral("女");
        riyosya.YokaigoKbnCD = static_cast<int>(field(QStringLiteral("要介護状態区分コード")).asInteger());
        riyosya.YukoKikanHajime = field(QStringLiteral("認定有効期間開始")).asDateTime();
        riyosya.YukoKikanOwari = field(QStringLiteral("認定有効期間終了")).asDateTime();
        keikakuKbn = static_cast<int>(
            field(twinName(shortStay, u"居宅SVC計画作成区分CD", u"居宅サービス計画作成区分コード")).asInteger());
        keikakuJigyosyoCD = static_cast<int>(
            field(twinName(shortStay, u"居宅介護支援事業所CD", u"居宅介護支援事業所ＣＤ")).asInteger());
        // The codes are crossed between record and table: stored 1 is "2" in the record and
        // anything else is "1". The save turns "1" back into 2 and the rest into 1, so a value
        // read and written again stays the same.
        riyosya.Kyusoti = field(twinName(shortStay, u"旧措置入所者特例CD", u"旧措置入所者特例コード")).asInteger() == 1
                              ? QStringLiteral("2")
                              : QStringLiteral("1");
        // The stored reduction rate comes back as a reduction that applies, so that writing
        // the record again (an edit, a copy to another month) keeps it.
        if (!shortStay) {
            // A stored rate sets exactly the three flags that the save tests, so a rate of 0.25 is
            // written again as 0.25, and a null stays null. For the twin these fields are not
            // touched and keep what the caller's record held.
            const db::Field rate = field(QStringLiteral("社福軽減率"));
            riyosya.SyafukuKeigen = !rate.isNull();
            riyosya.GengakuWariai = rate.isNull() ? 0 : rate.asFloat();
            riyosya.KaigohiKeigenHitaisyo = false;
            riyosya.KaigohiKeisanKbn = false;
        }
        query.close();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3008"), QString(), error, kTableName);
        return false;
    }
}

// Gives true also when the claim had no row, so a save can ask for the delete without checking
// first.
bool TSRiyosyaInfo::fDelSRiyosyaInfo(db::Query& query, const TClaimKey& claim, bool shortStay)
{
    try {
        query.close();
        query.setSql(QStringLiteral("delete from ") + claims::receiptTable(kTableName, shortStay) + keyCondition());
        bindKeys(query, claim, m_hokenInfo);
        query.execute();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3014"), QString(), error, kTableName);
        return false;
    }
}

// Writes the held record under the claim's keys. With useRecord the insured number, municipality
// and insurer come from that record, otherwise from the insurance selection; name, birth date, sex
// and care level come from the record in both cases.
bool TSRiyosyaInfo::fSaveSRiyosyaInfo(db::Query& query, bool deleteFirst, const TClaimKey& claim,
                                      int keikakuJigyosyoCD, int keikakuKbn, bool shortStay, bool useRecord)
{
    if (deleteFirst && !fDelSRiyosyaInfo(query, claim, shortStay))
        return false;
    const TRiyosyaInfo& r = *m_riyosya;
    const QString insured = useRecord ? r.HihokenNo : m_hokenInfo.HiHokensyaNo;
    const int sichoson = useRecord ? r.SichosonCD : m_hokenInfo.SichosonCD;
    const QString insurer = useRecord ? r.HokensyaNo : m_hokenInfo.HokensyaNo;
    try {
        bool insurerIsNumber = false;
        // The insurer number is text in memory but a number in the table, so "012345" is stored as
        // 12345 and loses its leading zero. A text that is empty or not a number does not stop the
        // save; the column then gets an empty value.
        const qint64 insurerNumber = insurer.trimmed().toLongLong(&insurerIsNumber);
        claims::ClaimRow row;
        row.integer(QStringLiteral("請求年月"), claim.SkNengetsu)
            .integer(QStringLiteral("サービス提供年月"), claim.TeikyoYM)
            .integer(QStringLiteral("事業所ＣＤ"), claim.JigyosyoCD)
            .integer(QStringLiteral("市町村ＣＤ"), sichoson)
            .text(QStringLiteral("ＩＤ番号"), zxcommon::fChrKeyGet(claim.RiyosyaID, 15))
            .integer(QStringLiteral("様式ＣＤ"), claim.YosikiCD)
            .text(QStringLiteral("被保険者番号"), insured)
            .text(QStringLiteral("氏名"), joinedName(r.SimeiSei, r.SimeiMei))
            .text(QStringLiteral("フリガナ"), joinedName(r.SimeiSeiKana, r.SimeiMeiKana))
            .set(QStringLiteral("生年月日"), db::Value::dateTime(r.BirthDate))
            .text(QStringLiteral("性別"), r.Seibetu == u"男" ? QStringLiteral("1") : QStringLiteral("2"))
            .integer(QStringLiteral("要介護状態区分コード"), r.YokaigoKbnCD)
            .set(QStringLiteral("認定有効期間開始"), db::Value::dateTime(r.YukoKikanHajime))
            .set(QStringLiteral("認定有効期間終了"), db::Value::dateTime(r.YukoKikanOwari))
            .integer(twinName(shortStay, u"居宅SVC計画作成区分CD", u"居宅サービス計画作成区分コード"), keikakuKbn)
            .integer(twinName(shortStay, u"居宅介護支援事業所CD", u"居宅介護支援事業所ＣＤ"), keikakuJigyosyoCD)
            .integer(twinName(shortStay, u"旧措置入所者特例CD", u"旧措置入所者特例コード"), r.Kyusoti == QLatin1String("1") ? 2 : 1)
            .set(QStringLiteral("保険者番号"), insurerIsNumber ? db::Value::integer(insurerNumber) : db::Value());
        if (!shortStay) {
            // The rate is stored only when the reduction is on and neither of the two exclusions
            // applies. Otherwise the column gets an empty value and not 0, because the read takes
            // any non-null rate as a reduction in force.
            const bool reduced = r.SyafukuKeigen && !r.KaigohiKeigenHitaisyo && !r.KaigohiKeisanKbn;
            row.set(QStringLiteral("社福軽減率"), reduced ? db::Value::real(r.GengakuWariai) : db::Value());
        }
        row.insertInto(query, claims::receiptTable(kTableName, shortStay));
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3008"), QString(), error, kTableName);
        return false;
    }
}
