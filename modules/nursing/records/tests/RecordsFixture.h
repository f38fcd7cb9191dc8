#pragma once

// The nursing project of the nursing record tests (group 1, project 2, task 3) with the
// masters a record joins: two staff members, an organisation of resource 130 (benefit
// class "1") and one of resource 140 (class "8"), and two recipients. Records are saved
// through the model, visit rows of other programs written straight into the tables.

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXResource.h"

#include <QBuffer>
#include <QImage>

#include <memory>

namespace recordstest {

using nursingtest::ymd;

inline const QString kRecipient2 = QStringLiteral("0000000043");
constexpr int kKikan130 = 500;
constexpr int kKikan140 = 501;
constexpr int kNurse = 11;
constexpr int kHelper = 12;

class RecordsHost : public nursingtest::NursingHost {
protected:
    explicit RecordsHost(db::EngineKind engine) : NursingHost(engine) {}

    void SetUp() override
    {
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 5, 70)"));
        staff(kNurse, QStringLiteral("看護"), QStringLiteral("花子"), QStringLiteral("ｶﾝｺﾞ"));
        staff(kHelper, QStringLiteral("補助"), QStringLiteral("一郎"), QStringLiteral("ﾎｼﾞｮ"));
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ) values (900)"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分) values (130, '1')"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分) values (140, '8')"));
        for (const auto& [kikan, sigen] : {std::pair{kKikan130, 130}, std::pair{kKikan140, 140}})
            host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) "
                                    "values (%1, %2, 900, '訪問看護ステーション')")
                         .arg(kikan)
                         .arg(sigen));
        recipient(nursingtest::kRecipient, QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("ﾔﾏﾀﾞ"));
        recipient(kRecipient2, QStringLiteral("青木"), QStringLiteral("太郎"), QStringLiteral("ｱｵｷ"));
    }

    void staff(int id, const QString& sei, const QString& mei, const QString& kana,
               const QString& retired = QStringLiteral("無"), const QString& retiredOn = QStringLiteral("null"))
    {
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ, 職員番号, "
                                "退職有無, 退職日付, 性別) values (%1, '%2', '%3', '%4', 'ｱ', '%5', '%6', %7, '2')")
                     .arg(id)
                     .arg(sei, mei, kana, QString::number(100 - id), retired, retiredOn));
    }

    void recipient(const QString& id, const QString& sei, const QString& mei, const QString& kana)
    {
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('%1', '%2', '%3', '%4', 'ｱ')")
                     .arg(id, sei, mei, kana));
    }

    // A new record of the recipient's visit on the day, planned from 10:00 to 11:00 and
    // done from 10:05 to 11:05 by the nurse, not yet saved; its event ID given.
    std::unique_ptr<TZLKangoKiroku2> record(int eventID, TDateTime day, const QString& status = QStringLiteral("2"),
                                            const QString& recipient = nursingtest::kRecipient)
    {
        auto r = std::make_unique<TZLKangoKiroku2>();
        eventKeyOf(*r->ZXOpenKey(), eventID, recipient);
        r->ZXOpenKey()->ZXEventDate()->SetDate(day);
        r->HomonDate->SetDate(day);
        r->HomonTimeRangeY->FrTime()->SetTime(QStringLiteral("1000"));
        r->HomonTimeRangeY->ToTime()->SetTime(QStringLiteral("1100"));
        r->HomonTimeRange->FrTime()->SetTime(QStringLiteral("1005"));
        r->HomonTimeRange->ToTime()->SetTime(QStringLiteral("1105"));
        r->MainHomonsyaID->SetNumber(kNurse);
        r->ServiceStatus->SetText(status);
        r->KikanID->SetNumber(kKikan130);
        r->KaigoNaiyoKbn->SetNumber(50);
        r->SyosikiKbn->SetText(QStringLiteral("1"));
        return r;
    }

    bool save(TZLKangoKiroku2& r) { return inTransaction([&] { return r.SaveToDB(); }); }

    // The stored record of the event, loaded afresh.
    std::unique_ptr<TZLKangoKiroku2> reload(const TZLKangoKiroku2& saved)
    {
        auto r = std::make_unique<TZLKangoKiroku2>();
        r->OpenKeyAssign(saved.ZXOpenKey());
        EXPECT_TRUE(r->LoadFromDB());
        return r;
    }

    QString value(const QString& select) { return host.scalar(select); }

    // The entries of the general item's choice: 1 "良好" without a picture and 2 "不機嫌"
    // with a picture of the size and colour, stored as a resource.
    void choiceWithPicture(int general, QSize size, Qt::GlobalColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPG"));
        TZXResource resource;
        resource.ResourceName->SetText(QStringLiteral("顔"));
        resource.Picture()->LoadFromBytes(bytes);
        ASSERT_TRUE(inTransaction([&] { return resource.SaveToDB(); }));
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                "values (%1, 1, '良好', 1)")
                     .arg(general));
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位, "
                                "リソース有無, リソースID) values (%1, 2, '不機嫌', 2, '2', %2)")
                     .arg(general)
                     .arg(resource.ResourceID->Number()));
    }

    // A planned visit of 2024 (resource 130, kind 50, one hour, status "1") at the
    // organisation of resource 130.
    void planVisit(const QString& recipient, int month, int day, int start, int branch)
    {
        host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "終了時間, サービス機関ＣＤ, 実施状況, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, "
                                "実施社会資源種類ＣＤ, 適用開始日, 適用終了日, 事業所ＣＤ) values ('%1', to_date('2024/%2/%3','yyyy/mm/dd'), "
                                "130, 50, %4, %5, %4 + 100, %6, '1', '1', to_date('2024/%2/%3','yyyy/mm/dd'), %4, %4 + 100, "
                                "50, to_date('2024/%2/01','yyyy/mm/dd'), to_date('2024/%2/28','yyyy/mm/dd'), 900)")
                     .arg(recipient)
                     .arg(month, 2, 10, QLatin1Char('0'))
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(start)
                     .arg(branch)
                     .arg(kKikan130));
    }

};

} // namespace recordstest
