/*
 * Prepares the rows, documents and menu projects the instruction tests share, and reads finished
 * workbooks back for comparison. InstructionHost adds its rows to those of the nursing host during
 * SetUp, and its certification and document helpers refer to the IDs stored there. useProjects
 * gives the in-memory menu object the same project IDs as the database rows, so the two must be
 * changed together. The remaining functions turn a workbook into shape states and cell texts that
 * a test can compare as plain values.
 */
#pragma once

// The nursing project of the instruction tests (group 1, project 2, task 3) with what a
// document reads: the recipient 山田 花子 born 1940/05/06 in 港区, the institutions 北病院
// (内科 佐藤 一郎, 外科 鈴木 次郎) and 南医院 (its only physician 田中 三郎), two
// nursing organisations (500 of 青空訪問看護ステーション, the project's, and 501 of
// 白雲訪問看護, another project's) each in the recipient's usage history, the care-level
// codes and a type-10 project the certifications are kept in.

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/forms/edits/tests/EditTestSupport.h"
#include "framework/host/tests/TestHost.h"

#include "platform/office/CellReference.h"
#include "platform/office/tests/LibreOffice.h"

#include <QRegularExpression>

#include <map>
#include <memory>
#include <optional>

namespace instructiontest {

using nursingtest::ymd;

// Derived fixtures call this SetUp first and then store documents of their own. Documents come
// from document(), which touches no table, while certification() inserts its rows at once.
class InstructionHost : public nursingtest::NursingHost {
protected:
    explicit InstructionHost(db::EngineKind engine) : NursingHost(engine) {}

    void SetUp() override
    {
        // The base may skip the test. IsSkipped is then true and no row may be run, so derived
        // fixtures repeat the same check after calling this SetUp.
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        // The rows run in the order listed: an institution comes before its departments and they
        // before their physicians, and an organisation before its usage history. The update of
        // project 2 changes a row only if the nursing host has already stored that project, so it
        // depends on the base SetUp above.
        const char* const rows[] = {
            "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 生年月日, 住所１, 住所２, 自立度障害, "
            "自立度認知) values ('0000000042', '山田', '花子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ', to_date('1940/05/06','yyyy/mm/dd'), '東京都港区', "
            "'芝公園1-2', '4', '5')",
            "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ, 住所１) values ('病院', 1, '北病院', 'ｷﾀ', '北区1-1')",
            "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 2, '南医院', 'ﾐﾅﾐ')",
            "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 1, '内科')",
            "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 2, '外科')",
            "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 2, 1, '小児科')",
            "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
            "values ('病院', 1, 1, 1, '佐藤', '一郎', 'ｻﾄｳ')",
            "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
            "values ('病院', 1, 2, 1, '鈴木', '次郎', 'ｽｽﾞｷ')",
            "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
            "values ('病院', 2, 1, 5, '田中', '三郎', 'ﾀﾅｶ')",
            "insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分, 事業者区分) values (130, '1', '2')",
            "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (900, '青空訪問看護ステーション')",
            "insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (901, '白雲訪問看護')",
            "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) values (500, 130, 900, '青空')",
            "insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ, サービス機関名) values (501, 130, 901, '白雲')",
            // The other project's organisation is used first in stored order.
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values ('0000000042', 501, "
            "to_date('2020/01/01','yyyy/mm/dd'), null)",
            "insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values ('0000000042', 500, "
            "to_date('2021/01/01','yyyy/mm/dd'), null)",
            "insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 順番) values (1, '訪問看護', 1)",
            "update GROUPWARE.UG運用事業 set サービス機関IDS = '500' where 運用グループID = 1 and 運用事業ID = 2",
            "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 8, 10)",
            "insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')",
            "insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) values (9999, '0010', '4', '要介護２', 4)",
            "insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) values (9999, '0010', '8', '要支援１', 8)",
            "insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0020', '自立度障害')",
            "insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) values (9999, '0020', '4', 'A1', 4)",
            "insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0021', '自立度認知')",
            "insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) values (9999, '0021', '5', 'Ⅲa', 5)",
        };
        for (const char* row : rows)
            host.run(QString::fromUtf8(row));
        edits_testing::fillEraMaster(host);
    }

    // A certification of the recipient kept as event AEventID of 2024/04/01 in the
    // type-10 project, of the care-level code, valid from 2024/04/01.
    void certification(int AEventID, int ASeq, const char* ALevel)
    {
        // ASeq is used twice, as the sequence number and as the day of issue: 1 gives 2024/04/01
        // and 12 gives 2024/04/12. It must therefore stay within 1 to 30, and two certifications
        // need different values.
        const QString day = QStringLiteral("to_date('2024/04/%1','yyyy/mm/dd')").arg(ASeq, 2, 10, QLatin1Char('0'));
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
                                "values (1, to_date('2024/04/01','yyyy/mm/dd'), %1, 8, '0000000042')")
                     .arg(AEventID));
        // Ties the event to the certification: sequence number and issue date here repeat those of
        // the history row below.
        host.run(QStringLiteral("insert into BASIC.RK要介護認定情報 (運用ID, イベント日, イベントID, ＳＥＱＮＯ, 交付年月日) "
                                "values (1, to_date('2024/04/01','yyyy/mm/dd'), %1, %2, %3)")
                     .arg(AEventID)
                     .arg(ASeq)
                     .arg(day));
        // The level goes into the statement without quotes, so ALevel has to be a number written
        // as text, such as "4".
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 二次要介護区分ＣＤ, 有効期間開始, "
                                "有効期間終了, 認定状況) values ('0000000042', %1, %2, %3, to_date('2024/04/01','yyyy/mm/dd'), "
                                "to_date('2025/03/31','yyyy/mm/dd'), '1')")
                     .arg(ASeq)
                     .arg(day, QString::fromLatin1(ALevel)));
        host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 被保険者番号) values ('0000000042', %1, '0000012345')")
                     .arg(day));
    }

    // A new document of the kind in layout "2", an instruction from 2024/04/01 to
    // 2024/09/30 written on 2024/03/29, naming 北病院 内科 佐藤.
    static std::unique_ptr<TZLHKSijisyo> document(int AEventID, int AKind)
    {
        // The document exists in memory only; the caller changes what its case needs and then runs
        // SaveToDB inside a transaction.
        auto d = std::make_unique<TZLHKSijisyo>();
        eventKeyOf(*d->ZXOpenKey(), AEventID);
        d->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        d->SijisyoKbn->SetNumber(AKind);
        d->SijiDateRnage->FrDate()->SetDate(ymd(2024, 4, 1));
        d->SijiDateRnage->ToDate()->SetDate(ymd(2024, 9, 30));
        // A plain visiting instruction: the instruction period set above is the one that counts. A
        // drip case must set the drip flag and the drip period itself.
        d->IsHKSijisyo->SetValue(true);
        d->IsTentekiSijisyo->SetValue(false);
        d->SakuseiDate->SetDate(ymd(2024, 3, 29));
        d->SyosikiKbn->SetText(QStringLiteral("2"));
        // Key parts 1, 2 and 3 are institution, department and physician. 1/1/1 is 佐藤; 鈴木 would be
        // 1/2/1, since physician numbers start again in each department.
        d->SetSyujiiKeyText(1, QStringLiteral("1"));
        d->SetSyujiiKeyText(2, QStringLiteral("1"));
        d->SetSyujiiKeyText(3, QStringLiteral("1"));
        return d;
    }
};

// The operation group the menu object knows: the nursing project 2 of group 1, serving
// organisation 500, and the type-10 project 8 the certifications are kept in.
inline void useProjects(TTessivaneAppEx& AMenu)
{
    TZXUnyoGroupCtrl& ctrl = *AMenu.UnyoGroupCtrl();
    // Looks up before adding, so a repeated call on the same menu object makes no second group or
    // project.
    TZXUnyoGroup* group = ctrl.FindUnyoGroup(1);
    if (group == nullptr) {
        group = zx::zx_cast<TZXUnyoGroup>(ctrl.UnyoGroupList()->ZXAdd());
        group->UnyoGroupID()->SetNumber(1);
    }
    // Pairs of project ID and type: project 2 is of type 60 and project 8 of type 10. The IDs
    // match those in the rows of SetUp.
    for (const auto& [id, type] : {std::pair{2, 60}, std::pair{8, 10}}) {
        TZXUnyoProject* project = group->FindUnyoProject(id);
        if (project == nullptr) {
            project = zx::zx_cast<TZXUnyoProject>(group->UnyoProjectList()->ZXAdd());
            project->UnyoGroupID()->SetNumber(1);
            project->UnyoProjectID()->SetNumber(id);
        }
        project->UnyoTypeID()->SetNumber(type);
        // Project 2 alone gets an organisation, the same 500 that SetUp writes to its row, which
        // keeps organisation 501 foreign to it.
        if (id == 2)
            project->KikanList()->SetStrings({QStringLiteral("500")});
    }
}

// The shapes of a workbook as LibreOffice reads them: shown (true) or hidden, by name.
inline std::map<QString, bool> shapesAsRead(const QString& AWorkbook)
{
    const QString fods = office::testing::asFlatOpenDocument(AWorkbook);
    std::map<QString, bool> shapes;
    // Matches opening tags of custom shapes only; other drawing elements do not appear in the
    // result.
    static const QRegularExpression tag(QStringLiteral("<draw:custom-shape [^>]*>"));
    static const QRegularExpression name(QStringLiteral("draw:name=\"([^\"]*)\""));
    for (auto match = tag.globalMatch(fods); match.hasNext();) {
        const QString element = match.next().captured(0);
        const auto named = name.match(element);
        // A shape counts as shown unless its own tag carries display="none". Shapes without a name
        // are skipped, and of two with the same name the later one decides.
        if (named.hasMatch())
            shapes[named.captured(1)] = !element.contains(QStringLiteral("display=\"none\""));
    }
    return shapes;
}

// The names of the shown shapes among those given, joined by ",".
inline QString shown(const std::map<QString, bool>& AShapes, std::initializer_list<const char*> ANames)
{
    // A hidden shape is left out, while an absent one is reported with "?", so a misspelt name
    // cannot pass for a hidden shape. With A shown, B hidden and C absent the result is "A,?C".
    QStringList names;
    for (const char* name : ANames) {
        const auto found = AShapes.find(QString::fromUtf8(name));
        if (found == AShapes.end())
            names << QStringLiteral("?") + QString::fromUtf8(name);
        else if (found->second)
            names << QString::fromUtf8(name);
    }
    return names.join(QLatin1Char(','));
}

inline QString cellOf(const QList<QStringList>& ARows, const char* AName)
{
    // The rows may differ in length, so the column is checked against its own row. A malformed
    // address or a cell beyond the rows read gives an empty string rather than a failure.
    const auto address = office::parseCellAddress(QString::fromLatin1(AName));
    if (!address || address->row >= ARows.size() || address->column >= ARows[address->row].size())
        return QString();
    return ARows[address->row][address->column];
}

} // namespace instructiontest
