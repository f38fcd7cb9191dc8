#include "framework/business/providers/ZBJigyosyoM.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "framework/core/ZXSqlRows.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBJigyosyoIdoInfo, TZBIdoRireki)
ZX_REGISTER_CLASS(TZBJigyosyoM, TZXCorporation, zx::publish(QStringLiteral("_JigyosyoCD"), &TZBJigyosyoM::JigyosyoCD),
                  zx::publish(QStringLiteral("_JigyosyaCD"), &TZBJigyosyoM::JigyosyaCD),
                  zx::publish(QStringLiteral("_JigyosyoNum"), &TZBJigyosyoM::JigyosyoNum),
                  zx::publish(QStringLiteral("_JigyosyoIdoInfoList"), &TZBJigyosyoM::JigyosyoIdoInfoList),
                  zx::publish(QStringLiteral("_SvcKikanList"), &TZBJigyosyoM::SvcKikanList))

namespace {

using namespace providers;

const QString kOfficeTable = QStringLiteral("BASIC.事業所マスタ");
const QString kIdoTable = QStringLiteral("BASIC.M事業所異動履歴");
const QString kSetubiTable = QStringLiteral("BASIC.M事業所体制設備");

// The organisations' satellite tables, emptied for every organisation of the office.
const char* const kKikanSatellites[] = {"BASIC.MSVC機関異動履歴", "BASIC.MSVC機関体制設備", "BASIC.MSVC機関体制設備曜日",
                                        "BASIC.サービス機関休日", "BASIC.サービス提供時間"};

bool deleteWhere(db::Query& query, const QString& sql, int code)
{
    return Statement(sql).integer(QStringLiteral("Code"), code).execute(query);
}

} // namespace

TZBJigyosyoIdoInfo::TZBJigyosyoIdoInfo(TObject* AOwner) : TZBIdoRireki(AOwner) {}

TZBJigyosyoM::TZBJigyosyoM(TObject* AOwner) : TZXCorporation(AOwner)
{
    JigyosyoCD->SetListAutoSetType(laCode);
    CorpName()->SetListAutoSetType(laName);
    JigyosyoCD->OnGetNewNumber = [this] { return NewJigyosyoCD(); };
    AutoNumberInsert(JigyosyoCD, atSaving);
    // Every save renews the office row's update stamps.
    SetRecordGuard(
        TZXRecordGuard::Stamped({kOfficeTable, {{QStringLiteral("事業所ＣＤ"), [this] { return JigyosyoCD; }}}}));
}

TZBJigyosyoIdoInfo* TZBJigyosyoM::IdoInfo(int Index) const
{
    return zx::zx_cast<TZBJigyosyoIdoInfo>(JigyosyoIdoInfoList->Items(Index));
}

TZBSvcKikanM* TZBJigyosyoM::SvcKikan(int Index) const
{
    return zx::zx_cast<TZBSvcKikanM>(SvcKikanList->Items(Index));
}

int TZBJigyosyoM::NewJigyosyoCD() const
{
    return providers::nextCode(QStringLiteral("BASIC.事業所マスタ"), QStringLiteral("事業所ＣＤ"));
}

void TZBJigyosyoM::ChainIdoPeriods()
{
    chainIdoPeriods(*JigyosyoIdoInfoList);
}

TZBJigyosyoIdoInfo* TZBJigyosyoM::FindIdoInfo(int ARirekiNO) const
{
    return zx::zx_cast<TZBJigyosyoIdoInfo>(findIdoRireki(*JigyosyoIdoInfoList, ARirekiNO));
}

TZBSvcKikanM* TZBJigyosyoM::FindSvcKikan(int ASvcKikanCD) const
{
    for (int index = 0; index < SvcKikanList->Count(); ++index) {
        TZBSvcKikanM* kikan = SvcKikan(index);
        if (!kikan->SvcKikanCD->IsNull() && kikan->SvcKikanCD->Number() == ASvcKikanCD)
            return kikan;
    }
    return nullptr;
}

bool TZBJigyosyoM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const bool byNumber = !CJigyosyoNum->IsNull();
    if (!byNumber && JigyosyoCD->IsNull())
        return true;
    Statement office(byNumber ? QStringLiteral("select a.* from BASIC.事業所マスタ a where a.事業所番号 = :Num "
                                               "order by a.事業所ＣＤ desc")
                              : QStringLiteral("select a.* from BASIC.事業所マスタ a where a.事業所ＣＤ = :Code"));
    if (byNumber)
        office.text(QStringLiteral("Num"), CJigyosyoNum->Text());
    else
        office.number(QStringLiteral("Code"), *JigyosyoCD);
    if (!office.open(*query))
        return false;
    if (query->eof()) {
        query->close();
        return true;
    }
    using recipients::readDate;
    using recipients::readNumber;
    using recipients::readText;
    readNumber(*query, QStringLiteral("事業所ＣＤ"), *JigyosyoCD);
    readNumber(*query, QStringLiteral("事業所区分ＣＤ"), *JigyosyoKbnCD);
    readText(*query, QStringLiteral("事業所名"), *CorpName());
    readText(*query, QStringLiteral("事業所名カナ"), *CorpNameKana());
    recipients::readYubin(*query, QStringLiteral("郵便番号"), *Yubin());
    recipients::readTel(*query, QStringLiteral("ＴＥＬ"), *Tel());
    recipients::readTel(*query, QStringLiteral("ＦＡＸ"), *Fax());
    readText(*query, QStringLiteral("代表者"), *Daihyo());
    Address()->SetAddress1(query->field(QStringLiteral("住所１")).asText());
    Address()->SetAddress2(query->field(QStringLiteral("住所２")).asText());
    readNumber(*query, QStringLiteral("事業者ＣＤ"), *JigyosyaCD);
    readNumber(*query, QStringLiteral("印刷名称区分"), *PrintNameKbn);
    readText(*query, QStringLiteral("他自区分"), *JiTaKbn);
    readText(*query, QStringLiteral("請求対象区分"), *SeikyuTaisyoKbn);
    readNumber(*query, QStringLiteral("市町村ＣＤ"), *HokensyaCD);
    ZXUpdateInfo->GetUpdateInfo(zx::DataSetRowReader(*query));
    readAccount(*query, accountFields(*OldJigyoInfo));
    readNumber(*query, QStringLiteral("法人種別ＣＤ"), *HojinSyubetuCD);
    JigyosyoNum->SetText(heldOfficeNumber(query->field(QStringLiteral("事業所番号")).asText()));
    readDate(*query, QStringLiteral("WAMNET取込年月日"), *WamNetTorikomiDate);
    readDate(*query, QStringLiteral("WAMNET異動年月日"), *WamNetIdoDate);
    readText(*query, QStringLiteral("WAMNET取込事業所番号"), *WamNetJigyosyoNo);
    SoyobakoLink->SetValue(flagOf(*query, QStringLiteral("そよ箱連携有無")));
    readText(*query, QStringLiteral("そよ箱拠点ID"), *SoyobakoOfficeID);
    readText(*query, QStringLiteral("そよ箱ログインID"), *SoyobakoLoginID);
    readText(*query, QStringLiteral("そよ箱パスワード"), *SoyobakoPassword);
    ItakuSeikyuExec->SetValue(flagOf(*query, QStringLiteral("委託請求実行有無")));
    readText(*query, QStringLiteral("特別地域区分"), *KeptTokubetuTiikiKbn);
    readNumber(*query, QStringLiteral("地域区分"), *KeptTiikiKbn);
    query->close();

    const int code = JigyosyoCD->Number();
    if (!Statement(QStringLiteral("select * from BASIC.M事業所異動履歴 where 事業所ＣＤ = :Code order by 適用開始日"))
             .integer(QStringLiteral("Code"), code)
             .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* entry = zx::zx_cast<TZBJigyosyoIdoInfo>(JigyosyoIdoInfoList->ZXAdd());
        readNumber(*query, QStringLiteral("異動履歴ＮＯ"), *entry->IdoRirekiNO);
        recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry->TekiyoKikan);
        readText(*query, QStringLiteral("事業所番号"), *entry->JigyosyoNum);
        readText(*query, QStringLiteral("異動事由ＣＤ"), *entry->IdoJiyuCD);
        readText(*query, QStringLiteral("備考"), *entry->Biko);
    }
    query->close();
    // The regional category is the item of category 10: a row of another category of the
    // same period is no regional category.
    if (!Statement(QStringLiteral("select * from BASIC.M事業所体制設備 where 事業所ＣＤ = :Code "
                                  "and 体制設備区分ＣＤ = :Kbn order by 異動履歴ＮＯ, 体制設備区分ＣＤ"))
             .integer(QStringLiteral("Code"), code)
             .integer(QStringLiteral("Kbn"), kTikiKbnCategory)
             .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        if (TZBJigyosyoIdoInfo* entry =
                FindIdoInfo(static_cast<int>(query->field(QStringLiteral("異動履歴ＮＯ")).asInteger())))
            readNumber(*query, QStringLiteral("体制設備ＣＤ"), *entry->TikiKbn);
    }
    query->close();

    // The office's save replaces all its organisations: one whose social resource is gone
    // from the master is read too, or the save would delete it with its satellite rows.
    if (!Statement(QStringLiteral("select a.*, b.サービス種類コード as SYURUI_CD, b.制度区分 as SEIDO_KBN "
                                  "from BASIC.サービス機関 a, BASIC.社会資源マスタ b "
                                  "where a.社会資源ＣＤ = b.社会資源ＣＤ(+) and a.事業所ＣＤ = :Code "
                                  "order by a.表示優先順位, decode(b.厚生省制定有無, '有', 1, 2), b.サービス種類コード, "
                                  "b.社会資源ＣＤ, a.サービス機関名カナ, a.サービス機関ＣＤ"))
             .integer(QStringLiteral("Code"), code)
             .open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* kikan = zx::zx_cast<TZBSvcKikanM>(SvcKikanList->ZXAdd());
        readSvcKikanRow(*query, *kikan);
        readText(*query, QStringLiteral("SEIDO_KBN"), *kikan->V_SeidoKbn);
    }
    query->close();
    return loadSvcKikanSatellites(*query, SatelliteScope::Office, code,
                                  [this](int kikanCD) { return FindSvcKikan(kikanCD); });
}

bool TZBJigyosyoM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || JigyosyoCD->IsNull())
        return false;
    const int code = JigyosyoCD->Number();
    const QString ofOffice = QStringLiteral("select サービス機関ＣＤ from BASIC.サービス機関 where 事業所ＣＤ = :Code");
    for (const char* table : kKikanSatellites) {
        if (!deleteWhere(*query,
                         QStringLiteral("delete from %1 where サービス機関ＣＤ in (%2)").arg(QString::fromUtf8(table), ofOffice),
                         code))
            return false;
    }
    if (!deleteWhere(*query, QStringLiteral("delete from BASIC.標準サービス事業者 where 支援事業者ＣＤ in (%1)").arg(ofOffice),
                     code) ||
        !Statement(QStringLiteral("delete from BASIC.職員所属 where 職員所属ＣＤ = :Admin and サービス機関ＣＤ in (%1)")
                       .arg(ofOffice))
             .integer(QStringLiteral("Admin"), kAdminStaffCD)
             .integer(QStringLiteral("Code"), code)
             .execute(*query))
        return false;
    for (const QString& table : {kOfficeTable, kIdoTable, kSetubiTable, QStringLiteral("BASIC.サービス機関")}) {
        if (!deleteWhere(*query, QStringLiteral("delete from %1 where 事業所ＣＤ = :Code").arg(table), code))
            return false;
    }
    return true;
}

bool TZBJigyosyoM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || JigyosyoCD->IsNull())
        return false;
    const int code = JigyosyoCD->Number();
    ZXUpdateInfo->Updated(this, zx::stampStaffCode());
    RowInsert row(kOfficeTable);
    row.integer(QStringLiteral("事業所ＣＤ"), code)
        .number(QStringLiteral("事業所区分ＣＤ"), *JigyosyoKbnCD)
        .text(QStringLiteral("事業所名"), CorpName()->Text())
        .text(QStringLiteral("事業所名カナ"), CorpNameKana()->Text())
        .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*Yubin()))
        .text(QStringLiteral("ＴＥＬ"), recipients::joinedTel(*Tel()))
        .text(QStringLiteral("ＦＡＸ"), recipients::joinedTel(*Fax()))
        .text(QStringLiteral("代表者"), Daihyo()->Text())
        .text(QStringLiteral("住所１"), Address()->Address1())
        .text(QStringLiteral("住所２"), Address()->Address2())
        .number(QStringLiteral("事業者ＣＤ"), *JigyosyaCD)
        .number(QStringLiteral("印刷名称区分"), *PrintNameKbn)
        .text(QStringLiteral("他自区分"), JiTaKbn->Text())
        .text(QStringLiteral("請求対象区分"), SeikyuTaisyoKbn->Text())
        .number(QStringLiteral("市町村ＣＤ"), *HokensyaCD)
        .dateTime(QStringLiteral("作成日時"), ZXUpdateInfo->SakuseiDateTime())
        .integer(QStringLiteral("作成者ＣＤ"), ZXUpdateInfo->SakuseisyaCD())
        .dateTime(QStringLiteral("更新日時"), ZXUpdateInfo->KosinDateTime())
        .integer(QStringLiteral("更新者ＣＤ"), ZXUpdateInfo->KosinsyaCD());
    writeAccount(row, accountFields(*OldJigyoInfo));
    row.number(QStringLiteral("法人種別ＣＤ"), *HojinSyubetuCD)
        .text(QStringLiteral("事業所番号"), JigyosyoNum->Text())
        .date(QStringLiteral("WAMNET取込年月日"), *WamNetTorikomiDate)
        .date(QStringLiteral("WAMNET異動年月日"), *WamNetIdoDate)
        .text(QStringLiteral("WAMNET取込事業所番号"), WamNetJigyosyoNo->Text())
        .text(QStringLiteral("そよ箱連携有無"), recipients::yesNo(SoyobakoLink->Value()))
        .text(QStringLiteral("そよ箱拠点ID"), SoyobakoOfficeID->Text())
        .text(QStringLiteral("そよ箱ログインID"), SoyobakoLoginID->Text())
        .text(QStringLiteral("そよ箱パスワード"), SoyobakoPassword->Text())
        .text(QStringLiteral("委託請求実行有無"), recipients::yesNo(ItakuSeikyuExec->Value()))
        .text(QStringLiteral("特別地域区分"), KeptTokubetuTiikiKbn->Text())
        .number(QStringLiteral("地域区分"), *KeptTiikiKbn);
    if (!row.execute(*query))
        return false;

    ChainIdoPeriods();
    for (int index = 0; index < JigyosyoIdoInfoList->Count(); ++index) {
        TZBJigyosyoIdoInfo& entry = *IdoInfo(index);
        entry.JigyosyoNum->SetText(JigyosyoNum->Text());
        const int rirekiNO = entry.IdoRirekiNO->ZXGetAndSetNewNumber();
        if (entry.IdoRirekiNO->IsNull())
            return false;
        if (!RowInsert(kIdoTable)
                 .integer(QStringLiteral("事業所ＣＤ"), code)
                 .integer(QStringLiteral("異動履歴ＮＯ"), rirekiNO)
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry.TekiyoKikan)
                 .text(QStringLiteral("事業所番号"), entry.JigyosyoNum->Text())
                 .text(QStringLiteral("異動事由ＣＤ"), entry.IdoJiyuCD->Text())
                 .text(QStringLiteral("備考"), entry.Biko->Text())
                 .execute(*query))
            return false;
        RowInsert tiki(kSetubiTable);
        tiki.integer(QStringLiteral("事業所ＣＤ"), code)
            .integer(QStringLiteral("異動履歴ＮＯ"), rirekiNO)
            .integer(QStringLiteral("体制設備区分ＣＤ"), kTikiKbnCategory)
            .number(QStringLiteral("体制設備ＣＤ"), *entry.TikiKbn);
        const rtl::TDateTime start = facilityStartDate(entry, index);
        if (start == 0)
            tiki.null(QStringLiteral("適用開始日"));
        else
            tiki.dateTime(QStringLiteral("適用開始日"), start);
        if (!tiki.date(QStringLiteral("適用終了日"), *entry.TekiyoKikan->ToDate()).execute(*query))
            return false;
    }
    for (int index = 0; index < SvcKikanList->Count(); ++index) {
        TZBSvcKikanM& kikan = *SvcKikan(index);
        if (kikan.JigyosyoCD->IsNull())
            kikan.JigyosyoCD->SetNumber(code);
        if (!kikan.SaveToDB())
            return false;
    }
    return true;
}

bool TZBJigyosyoM::DeleteCheck()
{
    if (!TZXCorporation::DeleteCheck())
        return false;
    if (JigyosyoCD->IsNull())
        return true;
    return masterNotInUse(QStringLiteral("事業所マスタ"), JigyosyoCD->Number());
}
