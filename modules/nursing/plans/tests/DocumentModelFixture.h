#pragma once

// The fixture the stored documents' model tests share: the recipient the documents are
// made out to and the staff member who writes them, and a document's save, its load by
// history number and a column of its stored row.

#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace nursingtest {

template <class TDocument>
class DocumentModelTest : public zxtest::OnEngines<NursingHost> {
protected:
    // The table the documents are stored in.
    explicit DocumentModelTest(QString ATable) : FTable(std::move(ATable)) {}

    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('0000000042', ' 山田', '花子 ', 'ヤマダ', 'ハナコ')"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, ' 佐藤', '一郎')"));
    }

    bool save(TDocument& ADocument)
    {
        return inTransaction([&] { return ADocument.SaveToDB(); });
    }

    std::unique_ptr<TDocument> loaded(int rirekiNO)
    {
        auto document = std::make_unique<TDocument>();
        document->ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
        document->ZXOpenKey()->ZXRirekiNO()->SetNumber(rirekiNO);
        EXPECT_TRUE(document->LoadFromDB());
        return document;
    }

    QString column(const QString& name, int rirekiNO = 1)
    {
        return host.scalar(QStringLiteral("select %1 from %2 where ＩＤ番号 = '0000000042' and 履歴ＮＯ = %3")
                               .arg(name, FTable)
                               .arg(rirekiNO));
    }

private:
    QString FTable;
};

} // namespace nursingtest
