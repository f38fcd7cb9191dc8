#pragma once

// What the printed and workbook forms of a record II need around it: care-record items
// of the vital-sign category 1 (temperature (a text) and pulse by the general items 14 and 15 of
// the earlier layout, a further vital sign 104 with the unit "回"), an item of another
// category (105), nursing-content items 200 and up, and a record environment (task 3,
// version 1) whose entries the test chooses. Records are built in memory.

#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/host/HostCoreServices.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include <optional>
#include <vector>

namespace recordstest {

constexpr int kTaion = 101;       // temperature, general item 14
constexpr int kTaion2 = 102;      // a second temperature item, general item 14
constexpr int kMyakuhaku = 103;   // pulse, general item 15
constexpr int kOtherVital = 104;  // general item 500, unit "回"
constexpr int kNotVital = 105;    // category 2
constexpr int kNaiyoFirst = 200;  // nursing content 200 ... 229, general item 600

// One environment entry: its kind, format kind, display items (item, condition ID,
// display name), remark caption and flags.
struct EntrySpec {
    int kind = 0;
    const char* syosiki = "1";
    std::vector<std::tuple<int, int, const char*>> items{};
    const char* bikoName = "";
    bool noneDataHidden = false;
    bool hideTokki = false;
};

class RecordFormsHost : public RecordsHost {
protected:
    explicit RecordFormsHost(db::EngineKind engine) : RecordsHost(engine) {}

    void SetUp() override
    {
        RecordsHost::SetUp();
        if (IsSkipped())
            return;
        installed.emplace(services);
        host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', 'K', '回')"));
        general(14, 1);
        general(15, 3);
        general(500, 3, QStringLiteral("K"));
        general(501, 1);
        general(600, 1);
        careItem(kTaion, 14, 1, QStringLiteral("体温"));
        careItem(kTaion2, 14, 1, QStringLiteral("体温2"));
        careItem(kMyakuhaku, 15, 1, QStringLiteral("脈拍"));
        careItem(kOtherVital, 500, 1, QStringLiteral("排便"));
        careItem(kNotVital, 501, 2, QStringLiteral("気分"));
        for (int i = 0; i < 30; ++i)
            careItem(kNaiyoFirst + i, 600, 3, QStringLiteral("内容%1").arg(i + 1));
    }

    void general(int id, int component, const QString& unit = QString())
    {
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 単位ID, 小数点桁数) "
                                "values (%1, %2, %3, 1)")
                     .arg(id)
                     .arg(component)
                     .arg(unit.isEmpty() ? QStringLiteral("null") : QLatin1Char('\'') + unit + QLatin1Char('\'')));
    }

    void careItem(int id, int general, int bunrui, const QString& name)
    {
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                                "ケア記録分類ID, 順位) values (1, 2, %1, %2, '%3', %4, %1)")
                     .arg(id)
                     .arg(general)
                     .arg(name)
                     .arg(bunrui));
    }

    // Stores the environment of task 3, version 1, with the entries in their order.
    bool storeEnvironment(const std::vector<EntrySpec>& AEntries, int AYosiki = 1,
                          const std::function<void(TZBRiyosyaDataEnv&)>& AMore = {})
    {
        TZBRiyosyaDataEnv env;
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
        key.ZXUserID()->SetNumber(101);
        env.YosikiKbn->SetNumber(AYosiki);
        for (const EntrySpec& e : AEntries) {
            auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
            entry.KankyoSyubetuID->SetNumber(e.kind);
            entry.SyosikiKbn->SetText(QString::fromUtf8(e.syosiki));
            entry.BikoDispName->SetText(QString::fromUtf8(e.bikoName));
            entry.BikoNoneDataDispKbn->SetValue(e.noneDataHidden);
            entry.IsNotDispTokki->SetValue(e.hideTokki);
            TZXList& list = e.kind == rdkPatientState ? *entry.KanjyaJyotaiList : *entry.JissiKangoNaiyoList;
            for (const auto& [item, condition, name] : e.items) {
                auto& ck = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(list.ZXAdd());
                ck.CareKirokuJyokenID->SetNumber(condition);
                ck.CareKirokuKomokuID->SetNumber(item);
                ck.DispKomokuName->SetText(QString::fromUtf8(name));
            }
        }
        if (AMore)
            AMore(env);
        return inTransaction([&] { return env.SaveToDB(); });
    }

    // Appends a value of the care-record item to the list.
    static TZVRiyosyaCareKiroku& addValue(TZXList& AList, int AItem, int AComponent, const QString& AValue,
                                          int ACondition = 0, const QString& ATokki = QString())
    {
        auto& value = *zx::zx_cast<TZVRiyosyaCareKiroku>(AList.ZXAdd());
        value.CareKirokuKomokuID->SetNumber(AItem);
        if (ACondition != 0)
            value.CareKirokuJyokenID->SetNumber(ACondition);
        value.SetClassTypeName(AComponent);
        if (!AValue.isEmpty())
            value.SetValueText(AValue);
        value.Tokki->SetText(ATokki);
        return value;
    }

    HostCoreServices services;
    std::optional<zx::ScopedCoreServices> installed;
};

} // namespace recordstest
