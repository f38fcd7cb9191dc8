/*
 * Builds the database state that the claim issue tests start from: one office, one person's
 * visits, and a claim or slip made by the real claims engine. The constructor prepares the
 * demonstration database and the master data, which the claim methods then share. Claims are built
 * in a fixed order of header, claim, then optional confirmation, with engine messages captured
 * rather than shown. The remaining methods set up the host, its hand-off record and the settings
 * file. A test should look at whyNot() before using the rest, since the constructor stops early
 * when it has a reason to give.
 */
#include "IssueWorld.h"

#include "calc/MasterCache.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/engine/InvoiceTotals.h"
#include "modules/claims/engine/JigyosyoInfo.h"
#include "modules/claims/engine/KaigoSeikyu.h"
#include "modules/claims/engine/RiyosyaSkInfo.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "platform/db/Query.h"
#include "platform/os/SystemSettings.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QFile>

#include <gtest/gtest.h>

namespace claimissuetest {

namespace {

// The claim check passes every claim: the claims here carry no errors.
class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

} // namespace

IssueWorld::IssueWorld(db::EngineKind engine)
    : demo(std::make_unique<calctest::DemonstrationDatabase>(engine))
{
    if (!whyNot().isEmpty())
        return;
    db::Query first(database());
    db::Query second(database());
    if (!fGetMasterInfo(first, second, *master))
        return;
    // Office 1 alone, in place of the installation's two offices.
    execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null where 事業所ＣＤ <> 1"));
    execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ = 1"));
}

// An empty result means the database was created. The creation error is consulted only when there
// is no unavailability reason, so the latter takes precedence.
QString IssueWorld::whyNot() const
{
    return demo->unavailableReason().isEmpty() ? demo->creationError() : demo->unavailableReason();
}

void IssueWorld::execute(const QString& sql)
{
    db::Query statement(database());
    statement.setSql(sql);
    statement.execute();
}

// Takes a yyyymm key that must be a real month, because the conversion result is dereferenced
// unchecked. The loop includes the last day of the month.
void IssueWorld::recordVisits(int serviceMonth)
{
    const rtl::TDateTime first = *rtl::fromMonthKey(serviceMonth);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    for (rtl::TDateTime date = first; date <= last; date += 1) {
        const int weekday = rtl::dayOfWeek(date);
        if (weekday != 2 && weekday != 4 && weekday != 6)
            continue;
        db::Query insert(database());
        // The same :Day fills four columns, so planned and performed dates agree and each row
        // applies to that single day. Planned and performed times agree too, 900 to 945.
        insert.setSql(QStringLiteral(
            "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間,"
            " サービス機関ＣＤ, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分,"
            " 適用開始日, 適用終了日)"
            " values (:ID, :Day, 110, 10, 900, 1, 945, 101, '1', :Day, 900, 945, '2', 10, '1', :Day, :Day)"));
        insert.parameter(QStringLiteral("ID")).setText(calctest::stored("0000001"));
        insert.parameter(QStringLiteral("Day")).setDateTime(date);
        insert.execute();
    }
}

bool IssueWorld::makeClaim(bool confirmed, int claimMonth)
{
    // The claim is for the month before: claim month 202407 bills visits of 202406, and 202401
    // goes back to 202312.
    const int serviceMonth = rtl::addMonthsToKey(claimMonth, -1);
    recordVisits(serviceMonth);
    PassingWriters writers;
    ui::ScriptedMessageService told;
    // Declared after the service it refers to, so it is destroyed first and never outlives it.
    const ui::ScopedMessageService scope(told);
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    return db::testing::inTransaction(database(), [&] {
        db::Query query(database()), query2(database()), query3(database()), logQuery(database());
        THokenInfo hoken;
        std::vector<TListRiyoSya> certificates;
        fGetHokensyoList(query, serviceMonth, calctest::stored("0000001"), certificates);
        for (const TListRiyoSya& certificate : certificates) {
            // The insurer number comes from the certificate carrying the same insured number that
            // the claim key uses below. With no match it keeps its default value; with several,
            // the last one wins.
            if (certificate.HihokenNo == QLatin1String("0000012345"))
                hoken.HokensyaNo = certificate.HokensyaNo;
        }
        TSeikyuDataCheck check(hoken, writers);
        if (!fSaveJigyosyoInfo(query, claimMonth, serviceMonth, 1, false)) {
            ADD_FAILURE() << "the office row";
            return false;
        }
        TKaigoSeikyu claim(*master, hoken, context, check, logQuery, claimMonth, 1);
        claim.SetSeikyuKey(serviceMonth, calctest::stored("0000001"), -1, 1, QStringLiteral("0000012345"), 1, false);
        TRiyosyaSkInfo header(hoken);
        if (!header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false)) {
            ADD_FAILURE() << "the claim header";
            return false;
        }
        if (!claim.MakeSeikyu(query, query2, query3)) {
            QStringList texts;
            for (const ui::Message& m : told.messages())
                texts << m.text;
            // The messages the engine raised are joined with a bar into the failure text, as they
            // would otherwise be lost with the local service.
            ADD_FAILURE() << "the claim: " << texts.join(u'|').toStdString();
            return false;
        }
        if (!confirmed)
            return true;
        query.close();
        query.setSql(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = :Day where 請求年月 = :Month and 事業所ＣＤ = 1"));
        // Four days after the first is the 5th: claim month 202407 is confirmed on 5 July 2024.
        // The update covers every claim of office 1 in that month, and must precede the totals
        // call that follows.
        query.parameter(QStringLiteral("Day")).setDateTime(*rtl::fromMonthKey(claimMonth) + 4);
        query.parameter(QStringLiteral("Month")).setInteger(claimMonth);
        query.execute();
        return claims::pSeikyusyoSyukei(query, *master, claimMonth, serviceMonth, 1, false);
    });
}

// Unlike makeClaim(), this works on fixed months, claim 202407 for service 202406, records no
// visits and gives the insurer number directly. It confirms through the engine's own calls instead
// of a direct update.
bool IssueWorld::makeConfirmedSlip()
{
    // The care manager's assignments are of the care benefit.
    execute(QStringLiteral("update BASIC.S職員担当利用者 set 保険給付区分 = '1'"));
    PassingWriters writers;
    ui::ScriptedMessageService told;
    const ui::ScopedMessageService scope(told);
    THostFuncParam context;
    context.stSystemTable = QStringLiteral("ＺＸシステム情報");
    return db::testing::inTransaction(database(), [&] {
        db::Query query(database()), query2(database()), query3(database()), logQuery(database());
        THokenInfo hoken;
        hoken.HokensyaNo = QStringLiteral("139998");
        TSeikyuDataCheck check(hoken, writers);
        TKaigoSeikyu claim(*master, hoken, context, check, logQuery, 202407, 1);
        claim.SetSeikyuKey(202406, calctest::stored("0000001"), -1, 12, QStringLiteral("0000012345"), 1, false);
        TRiyosyaSkInfo header(hoken);
        // Short-circuiting keeps MakeSeikyu from running without a saved header; either failure
        // gives the same message.
        if (!header.fSaveRiyosyaSeikyuInfo(query, true, claim.ClaimKey(), 1, 1, false) || !claim.MakeSeikyu(query, query2, query3)) {
            ADD_FAILURE() << "the slip";
            return false;
        }
        if (!header.fUpdRiyosyaSeikyuJyokyo(query, claim.ClaimKey(), rtl::encodeDate(2024, 7, 5), 0, false, 1,
                                            QStringLiteral("0000012345"), 1)) {
            ADD_FAILURE() << "the confirmation";
            return false;
        }
        return claim.KakuteiSeikyu(query);
    });
}

void IssueWorld::startHost()
{
    host = std::make_unique<testhost::TestHost>(database().parameters());
}

// Needs startHost() first, since the host's context receives the key. The key is obtained before
// the record is written under it, and the host learns it only when both steps succeed.
bool IssueWorld::leaveHandOff()
{
    zxcommon::TSysInfo record{};
    record[0] = QStringLiteral("Main");
    QString key;
    QString started;
    if (!zxcommon::fGetTempFileName(key) || !zxcommon::fClipOut(QStringLiteral("i"), QString(), record, key, started))
        return false;
    host->context().stHandOffKey = key;
    return true;
}

// Replaces the settings rather than adding to them: the old file is removed before it is opened
// again, so values from an earlier call do not linger. An empty map therefore sets nothing.
void IssueWorld::settings(const std::map<QString, QString>& values)
{
    QFile::remove(os::systemSettingsPath());
    os::IniFile file = os::systemSettings();
    for (const auto& [key, value] : values)
        file.setValue(QStringLiteral("RECEIPT"), key, value);
}

} // namespace claimissuetest
