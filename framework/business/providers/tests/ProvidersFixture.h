#pragma once

// The host on a fresh database of each engine with the BASIC and consignment schemas
// and three social resources (a national home-visit and care-management resource and a
// registered one), for the provider tests.

#include "framework/business/masters/tests/MastersFixture.h"

#include <QDir>

namespace providerstest {

using masterstest::ymd;

class ProvidersHost : public masterstest::MastersHost {
protected:
    explicit ProvidersHost(db::EngineKind engine) : MastersHost(engine) {}

    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("THSIEN"));
        for (const char* sql :
             {"insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類ＣＤ, サービス種類コード, 厚生省制定有無, "
              "保険給付区分, サービス分類区分, 制度区分) values (110, '訪問介護', 11, '11', '有', '1', '10', '1')",
              "insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類ＣＤ, サービス種類コード, 厚生省制定有無, "
              "保険給付区分, サービス分類区分, 制度区分) values (600, '居宅介護支援', 43, '43', '有', '1', '40', '1')",
              "insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類ＣＤ, サービス種類コード, 厚生省制定有無, "
              "保険給付区分, サービス分類区分, 制度区分) values (5001, '配食サービス', 99, '99', '無', '2', '90', '2')"})
            host.run(QString::fromUtf8(sql));
    }

    // Every other schema too, for the usage checks that look into them.
    void loadOtherSchemas()
    {
        const QDir schema(testhost::sourceTree() + QStringLiteral("/schema"));
        for (const QString& file : schema.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
            const QString name = file.chopped(4);
            if (name != QStringLiteral("BASIC") && name != QStringLiteral("THSIEN"))
                host.loadSchema(name);
        }
    }

    // The number of rows the select counts.
    int count(const QString& sql) { return host.scalar(sql).toInt(); }
};

} // namespace providerstest
