#pragma once

// A statement of any form code on the claim file fixture: every source its form may read
// holds one row that gives a record, written through the statement writers. Shared by the
// statement writers' tests and the layouts' test.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/StatementWriters.h"

namespace claimfiletest {

class StatementFixture : public ClaimFileTest {
public:
    // Every source a statement of the form may read holds one row that gives a record.
    void fullStatement(int yosikiCD, int month)
    {
        form = yosikiCD;
        key.TeikyoYM = month;
        // The rows carry the form code of the key.
        key.RecordID = formRecordID(yosikiCD);
        for (const char* table : {"利用者情報", "事業所情報", "利用状況", "基本情報", "明細情報", "緊急時施設療養情報", "特定診療費情報",
                                  "特定診療費明細情報", "食事費用情報", "集計情報", "特定入所介護SVC費等", "社福利用者負担軽減", "摘要情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        office();
        recipient(QStringLiteral("131016"), QStringLiteral("社福軽減率"), QStringLiteral("25"));
        row("利用状況", QStringLiteral("DPCコード='0400801'|利用者状態等コード='A1'|入所実日数=30"));
        row("基本情報", QStringLiteral("適用順位=1|保険給付率=90"));
    }
    void lines()
    {
        row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='11'|サービス項目コード='1111'|点数=100|日数回数=2|サービス点数=200|印刷順=1|摘要='x'"));
        row("明細情報", QStringLiteral("適用順位=1|サービス種類コード='51'|サービス項目コード='1111'|点数=100|日数回数=2|サービス点数=200|印刷順=2|"
                                      "摘要='x'|保険者番号='131024'"));
    }
    void totals() { row("集計情報", QStringLiteral("適用順位=1|サービス種類コード='11'|サービス実日数=2|点数合計=200|点数単価=1000|請求額=1800")); }
    void facilityRows()
    {
        row("緊急時施設療養情報", QStringLiteral("適用順位=1|順次番号=1|リハビリ点数=10|所定疾患小計=10|緊急時施設療養費合点=10"));
        row("特定診療費情報", QStringLiteral("適用順位=1|順次番号=1|傷病名='骨折'|処置点数=40|合計点数=40"));
        row("特定診療費明細情報", QStringLiteral("適用順位=1|順次番号='1'|傷病名='骨折'|識別番号='12'|単位数=5|保険回数=1|保険サービス単位数=5"));
        row("食事費用情報", QStringLiteral("適用順位=1|基本食日数=30|食事延べ日数=30|食事提供費合計=100|標準負担額日額=1"));
        row("特定入所介護SVC費等", QStringLiteral("適用順位=1|順次番号=1|サービス種類コード='59'|サービス項目コード='1111'|費用単価=1|日数=1|費用額=1"));
        row("社福利用者負担軽減", QStringLiteral("サービス種類コード='11'|受領利用者負担総額=1000|軽減額=250|軽減後利用者負担額=750"));
    }

    bool make(int mode)
    {
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        const claimfile::TStatementContext context{source, lookup, rules, &file, findings, master};
        claimfile::TStatementRequest request;
        request.YosikiCD = form;
        request.SkNengetsu = key.SkNengetsu;
        request.TeikyoYM = key.TeikyoYM;
        request.JigyosyoCD = key.JigyosyoCD;
        request.JigyosyoNo = QStringLiteral("1370000001");
        request.RiyosyaKey = key.RiyosyaID;
        request.HiHokensyaNo = key.HiHokensyaNo;
        request.SichosonCD = key.SichosonCD;
        request.Mode = mode;
        const bool result = claimfile::fMakeStatementCsv(context, request);
        file.close();
        return result;
    }

    // The identifier whose form code the statement's rows carry.
    static QString formRecordID(int yosikiCD)
    {
        for (const char* id : {"7131", "7132", "71R1", "8171", "7141", "7144", "7175", "7176", "7177", "7151", "7154", "7157",
                               "7158", "7161", "7165", "7171", "7172", "7173", "7174", "7181", "7191", "71A1", "7196"}) {
            if (fGetYosikiCd(QLatin1String(id)) == yosikiCD)
                return QLatin1String(id);
        }
        return QStringLiteral("0000");
    }

    int form = 0;
};

} // namespace claimfiletest
