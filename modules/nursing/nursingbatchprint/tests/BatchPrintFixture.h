/*
 * Fills a test database through plain SQL, so that the list views under test read their rows with
 * their own queries. SetUp puts in what the tests share: offices, a staff member, recipients and
 * physicians. The tests then add plans, letters and visits through the helpers, whose rows refer
 * to those numbers. The helpers' default group 1 and project 2 are also the ones officeMonth
 * writes into the key, so the two have to be changed together.
 */
#pragma once

// The host with an office (service institution 500 of office 50), recipients 1 to 3
// using it (3 only until March 2024) and 4 another office, two physicians (institutions
// 10 and 20, department 1, physician 1) and the statements that add plans with their
// reports, letters and visits, for the batch-print tests.

#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "platform/testing/PdfPrinters.h"

#include <QDir>

#include <utility>

namespace batchprinttest {

using namespace nursingtest;

using report::testing::PdfPrinters;

class BatchPrintHost : public NursingHost {
protected:
    explicit BatchPrintHost(db::EngineKind engine) : NursingHost(engine) {}

    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip in the base SetUp only leaves that function, so without this check the inserts
        // would run on a host that was not set up.
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (500, 50)"));
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (600, 60)"));
        host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤 ', '一郎')"));
        // Recipients 1 to 3 use the office (3 only until March), 4 another office.
        recipient(1, QStringLiteral("ウエダ"), 500, QStringLiteral("2024/01/01"), QString());
        recipient(2, QStringLiteral("アベ"), 500, QStringLiteral("2024/01/01"), QString());
        recipient(3, QStringLiteral("イシイ"), 500, QStringLiteral("2023/01/01"), QStringLiteral("2024/03/31"));
        recipient(4, QStringLiteral("エノキ"), 600, QStringLiteral("2024/01/01"), QString());
        for (const auto& [kikan, name] : {std::pair{10, "東病院"}, std::pair{20, "西医院"}}) {
            host.run(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名) values ('病院', %1, '%2')")
                         .arg(kikan)
                         .arg(QString::fromUtf8(name)));
            host.run(QStringLiteral("insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values "
                                    "('病院', %1, 1, '内科')")
                         .arg(kikan));
            // The institution code is part of the surname, so physician 1 of institution 10 is
            // 医師10 一 and a folder or label in a test shows which institution it came from.
            host.run(QStringLiteral("insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名) "
                                    "values ('病院', %1, 1, 1, '医師%1', '一')")
                         .arg(kikan));
        }
    }

    // Pads the number with zeros to the ten digits of the ID column: 2 becomes 0000000002.
    static QString id(int n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

    // An empty end date is stored as null, which leaves the use open-ended; recipient 3 alone gets
    // an end in SetUp.
    void recipient(int n, const QString& kana, int kikan, const QString& from, const QString& to)
    {
        // The spaces after the surname and before the given name are stored on purpose: the tests
        // expect the padded parts '姓2 ' and ' 名' to come out as 姓2 名.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                "values ('%1', '姓%2 ', ' 名', '%3 ', 'タロウ', '2')")
                     .arg(id(n))
                     .arg(n)
                     .arg(kana));
        host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
                                "('%1', %2, to_date('%3','yyyy/mm/dd'), %4)")
                     .arg(id(n))
                     .arg(kikan)
                     .arg(from, to.isEmpty() ? QStringLiteral("null") : QStringLiteral("to_date('%1','yyyy/mm/dd')").arg(to)));
    }

    // A plan of the month to the physician (institution 0: none), with its report when asked.
    void plan(int n, int rireki, int month, int kikan, bool report, const QString& project = QStringLiteral("1, 2"))
    {
        // One text fills three columns, so institution 10 gives "10, 1, 1". The codes need not
        // exist in the masters; a plan to an unknown institution has a physician without a name.
        const QString codes = kikan == 0 ? QStringLiteral("null, null, null") : QStringLiteral("%1, 1, 1").arg(kikan);
        // The project argument likewise supplies two values, group and project, and must hold
        // both. The last three texts go into one arg call, which replaces their markers in a
        // single pass.
        host.run(QStringLiteral("insert into KANGO.訪問看護計画書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 書式区分, 作成者ＣＤ, 作成年月日, 報告書有無, "
                                "医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 運用グループID, 運用事業ID) values ('%1', %2, %3, '1', 7, "
                                "to_date('2024/04/02','yyyy/mm/dd'), '%4', %5, %6)")
                     .arg(id(n))
                     .arg(rireki)
                     .arg(month)
                     .arg(report ? QStringLiteral("2") : QStringLiteral("1"), codes, project));
    }

    // The kind and name are stored as given, padding included, so a test can check how the name is
    // trimmed.
    void letter(int n, int rireki, const QString& kbn, const QString& name, int month = 202404)
    {
        host.run(QStringLiteral("insert into KANGO.訪問看護情報提供書 (ＩＤ番号, 履歴ＮＯ, 対象年月, 情報提供先区分, 情報提供先名, "
                                "運用グループID, 運用事業ID) values ('%1', %2, %3, '%4', '%5', 1, 2)")
                     .arg(id(n))
                     .arg(rireki)
                     .arg(month)
                     .arg(kbn, name));
    }

    // A nursing record II visit of the recipient on the day by the main visitor.
    void visit(int n, int eventID, const QString& day, int staff = 7)
    {
        // The event row carries the recipient and the record row below the visitor. The same
        // group, day and event ID in both ties them together, so a second visit on one day needs
        // another event ID.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, '%3', 2)")
                     .arg(day)
                     .arg(eventID)
                     .arg(id(n)));
        host.run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 主訪問者ID) "
                                "values (1, to_date('%1','yyyy/mm/dd'), %2, to_date('%1','yyyy/mm/dd'), %3)")
                     .arg(day)
                     .arg(eventID)
                     .arg(staff));
    }

    // The screen's key: the office, April 2024, group 1 and project 2.
    static void officeMonth(TZXOpenKey& key)
    {
        key.ZXKikanID()->SetKikanID(500);
        key.ZXKikanID()->SetJigyosyoCD(50);
        key.ZXMonthDate()->SetDate(ymd(2024, 4, 1));
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
    }

    template <class View>
    static void keyOf(View& view, bool latestOnly = true)
    {
        // Writes into the view's own key, for tests that load a view without a separate screen
        // key.
        officeMonth(*view.ZXOpenKey());
        view.CIsSaisinOnly->SetValue(latestOnly);
    }
};

} // namespace batchprinttest
