#pragma once

// The office-level records' fixture and cases: the invoice (7111, 7113), invoice annex (7121),
// slip summary (8211), benefit-management slip (8221, 8222) and care-plan fee (8121 to 8125,
// 8171) writers, each case with its stored rows, expected lines and findings. Shared by the
// office records' tests and the layouts' test.

#include "ClaimFileTest.h"

#include "modules/claims/claimfile/OfficeRecords.h"

#include <functional>
#include <vector>

namespace claimfiletest {

class OfficeRecords : public ClaimFileTest {
public:
    void SetUp() override
    {
        ClaimFileTest::SetUp();
        if (IsSkipped())
            return;
        third.setDatabase(&database());
    }

    void reset()
    {
        for (const char* table : {"RECEIPT.介護給付費請求書情報", "RECEIPT.介護給付費請求書別紙", "RECEIPT.給付管理票総括票", "RECEIPT.給付管理票情報",
                                  "RECEIPT.利用者請求情報", "RECEIPT.利用者情報", "RECEIPT.事業所情報", "RECEIPT.居宅SVC計画費情報",
                                  "RECEIPT.居宅SVC計画費情報明細", "BASIC.M事業所体制設備", "BASIC.社会資源別単価マスタ"})
            exec(QStringLiteral("delete from ") + QString::fromUtf8(table));
        written.clear();
        findings.logged.clear();
        master = FixedMaster();
        office();
    }

    // A row of a table without the statement key: "column=value|...".
    void plain(const char* table, const QString& values)
    {
        std::map<QString, QString> columns;
        for (const QString& pair : values.split(u'|', Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(u'=');
            columns[pair.left(equals)] = pair.mid(equals + 1);
        }
        insert(QString::fromUtf8(table), columns, false);
    }
    // The recipient's claim and recipient rows of the form.
    void claimOf(int form, const QString& recipientColumns = QStringLiteral("保険者番号=131016|生年月日=to_date('19400506', 'yyyymmdd')|性別='1'|"
                                                                           "要介護状態区分コード=8"))
    {
        row("利用者請求情報", QStringLiteral("様式ＣＤ=%1|請求状況='1'|確定日付=to_date('20240510', 'yyyymmdd')").arg(form));
        if (!recipientColumns.isEmpty())
            row("利用者情報", QStringLiteral("様式ＣＤ=%1|").arg(form) + recipientColumns);
    }
    // The service office 31 of the months.
    void serviceOffice()
    {
        plain("RECEIPT.事業所情報", QStringLiteral("請求年月=%1|サービス提供年月=%2|事業所ＣＤ=31|事業所番号='1370000031'")
                                       .arg(key.SkNengetsu)
                                       .arg(key.TeikyoYM));
    }
    // A slip row of the recipient: kind, line number and further columns.
    void slip(int kind, int lineNo, const QString& values)
    {
        plain("RECEIPT.給付管理票情報", QStringLiteral("提出年月=%1|対象年月=%2|居宅介護支援事業所CD=7|市町村ＣＤ=131016|ＩＤ番号='%3'|"
                                                      "被保険者番号='%4'|種別区分コード=%5|明細行番号=%6|")
                                           .arg(key.SkNengetsu)
                                           .arg(key.TeikyoYM)
                                           .arg(key.RiyosyaID, key.HiHokensyaNo)
                                           .arg(kind)
                                           .arg(lineNo)
                                           + values);
    }
    // The office's unit numerator of the resource.
    void numerator(int sigenCD, int value)
    {
        plain("BASIC.M事業所体制設備", QStringLiteral("事業所ＣＤ=7|異動履歴ＮＯ=1|体制設備区分ＣＤ=10|体制設備ＣＤ=1|適用開始日=to_date('20000401', 'yyyymmdd')"));
        plain("BASIC.社会資源別単価マスタ", QStringLiteral("社会資源ＣＤ=%1|体制設備区分ＣＤ=10|体制設備ＣＤ=1|適用開始日=to_date('20000401', 'yyyymmdd')|単価分子=%2")
                                               .arg(sigenCD)
                                               .arg(value));
    }
    // A care-plan fee row and its plan lines ("kind,item,units,times,total" each).
    void plan(int form, const QString& values, const QStringList& lines = {})
    {
        row("居宅SVC計画費情報", QStringLiteral("様式ＣＤ=%1|").arg(form) + values);
        int order = 0;
        for (const QString& l : lines) {
            const QStringList p = l.split(u',');
            ++order;
            plain("RECEIPT.居宅SVC計画費情報明細", QStringLiteral("請求年月=%1|サービス提供年月=%2|事業所ＣＤ=7|市町村ＣＤ=131016|ＩＤ番号='%3'|"
                                                                "被保険者番号='%4'|SEQNO=%5|順位=%5|サービス種類コード='%6'|サービス項目コード='%7'|"
                                                                "単位数='%8'|日数回数='%9'|")
                                                     .arg(key.SkNengetsu)
                                                     .arg(key.TeikyoYM)
                                                     .arg(key.RiyosyaID, key.HiHokensyaNo)
                                                     .arg(order)
                                                     .arg(p[0], p[1], p[2], p[3])
                                                     + QStringLiteral("サービス単位数='%1'").arg(p[4]));
        }
    }

    claimfile::TOfficeRecordKey officeKey() const { return {key.SkNengetsu, key.TeikyoYM, key.JigyosyoCD, QStringLiteral("1370000001")}; }
    claimfile::TSlipRequest slipRequest(int kind) const
    {
        return {officeKey(), key.RiyosyaID, key.HiHokensyaNo, key.SichosonCD, kind, 15};
    }
    claimfile::TCarePlanRequest planRequest(int form) const
    {
        return {officeKey(), 1, key.RiyosyaID, key.HiHokensyaNo, key.SichosonCD, 1000, form};
    }

    // Runs a writer on a sink of the mode; keeps what it wrote in written.
    bool run(int mode, const std::function<bool(const claimfile::TRecordSink&)>& writer)
    {
        const claimfile::TRecordSink sink(&file, mode, findings);
        file.open(QIODevice::WriteOnly | QIODevice::Append);
        const bool result = writer(sink);
        file.close();
        return result;
    }

    db::Query third;
    int lastKbn = -1;
};

struct OfficeCase {
    const char* name;
    int claimMonth;
    int serviceMonth;
    std::function<void(OfficeRecords&)> setUp;
    std::function<bool(OfficeRecords&, const claimfile::TRecordSink&)> writer;
    QList<QStringList> lines;  // the expected lines' fields
    QStringList logged;
};

// Every case, in the order they are told.
std::vector<OfficeCase> officeCases();

// The writers the cases and the failure tests call.
bool invoice(OfficeRecords& r, const claimfile::TRecordSink& s);
bool annex(OfficeRecords& r, const claimfile::TRecordSink& s);
bool summary(OfficeRecords& r, const claimfile::TRecordSink& s);
std::function<bool(OfficeRecords&, const claimfile::TRecordSink&)> slipOf(int kind);
std::function<bool(OfficeRecords&, const claimfile::TRecordSink&)> planOf(int form, bool earlier = false);

// A recipient row of the care-plan cases and a care-plan fee row.
extern const QString kRecipient;
extern const QString kPlanRow;

} // namespace claimfiletest
