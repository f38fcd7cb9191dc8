#include "calc/RecipientLoader.h"

#include "calc/FeeRevisionDates.h"
#include "framework/business/MasterLookups.h"
#include "framework/core/ZXSqlRoutines.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QHash>

#include <algorithm>
#include <functional>

namespace {

// The far end that an open period stands for in comparisons.
constexpr rtl::TDateTime OpenEnd = 2958465;  // 9999-12-31

QString text(const db::Query& query, const QString& name)
{
    return query.field(name).asText();
}

int number(const db::Query& query, const QString& name)
{
    const db::Field field = query.field(name);
    return field.isNull() ? 0 : static_cast<int>(field.asInteger());
}

rtl::TDateTime date(const db::Query& query, const QString& name)
{
    const db::Field field = query.field(name);
    return field.isNull() ? 0 : field.asDateTime();
}

bool isOutsourcedSigen(int sigenCD)
{
    return sigenCD == 410 || sigenCD == 1410 || (sigenCD >= 4011 && sigenCD <= 4017)
           || (sigenCD >= 4061 && sigenCD <= 4067) || sigenCD == 4072 || sigenCD == 4074;
}

// A certification row with its working period.
struct CertificationRow {
    int SeqNo = 0;
    rtl::TDateTime KofuDate = 0;
    QString Jyokyo;
    int SinseiSyubetu = 0;
    int YokaigoKbnCD = 0;
    rtl::TDateTime YukoStart = 0;
    rtl::TDateTime YukoEnd = 0;  // 0 = open
    rtl::TDateTime HomonFrom = 0;
    rtl::TDateTime HomonTo = 0;
    int HomonGendo = 0;
    rtl::TDateTime TankiFrom = 0;
    rtl::TDateTime TankiTo = 0;
    int TankiGendo = 0;
    int PairFlag = 0;
    int GaibuItakuGendo = 0;
    rtl::TDateTime WorkStart = 0;
    rtl::TDateTime WorkEnd = 0;  // 0 = open

    bool CoversMonth(int yyyymm) const
    {
        return rtl::toMonthKey(WorkStart) <= yyyymm
               && (WorkEnd == 0 || rtl::toMonthKey(WorkEnd) >= yyyymm);
    }
};

class RecipientLoad {
public:
    RecipientLoad(db::Query& query, const QString& id, TRiyosyaInfo& riyosya,
                  rtl::TDateTime kijyunDate, int sigenCD)
        : query_(query), id_(id), riyosya_(riyosya), kijyunDate_(kijyunDate), sigenCD_(sigenCD),
          first_(rtl::firstDayOfMonth(kijyunDate)), last_(rtl::lastDayOfMonth(kijyunDate)),
          month_(rtl::toMonthKey(kijyunDate))
    {
    }

    bool run();

private:
    void open(const QString& sql)
    {
        query_.close();
        query_.setSql(sql);
        if (query_.parameterNames().contains(QStringLiteral("RiyoID")))
            query_.parameter(QStringLiteral("RiyoID")).setText(id_);
        if (query_.parameterNames().contains(QStringLiteral("First")))
            query_.parameter(QStringLiteral("First")).setDateTime(first_);
        if (query_.parameterNames().contains(QStringLiteral("Last")))
            query_.parameter(QStringLiteral("Last")).setDateTime(last_);
    }
    // Runs one step; a database error shows M3006 with the step's table and ends the load.
    bool step(const QString& detail, const std::function<bool()>& work)
    {
        try {
            const bool result = work();
            query_.close();
            return result;
        } catch (const db::EngineError& error) {
            query_.close();
            ShowCalcDatabaseError(QStringLiteral("M3006"), QString(), error, detail);
            failed_ = true;
            return false;
        }
    }

    void chooseCertification();
    bool loadRecipient();
    bool loadSettings();
    bool loadMonthItems();
    bool loadQualifications();
    void addSettingKinds(TSeikyuInfo& setting);
    bool loadCertifications();
    bool loadNotification();
    bool loadLevelNames();
    bool loadCard();
    bool loadMunicipality();
    bool loadBoardLimits();
    bool loadRestriction();
    bool loadSocialReduction();
    bool loadReductions();
    bool loadPublicExpense();
    bool loadBurdenStage();
    bool loadAddressExceptions();
    bool loadPlannedUnits();

    db::Query& query_;
    const QString id_;
    TRiyosyaInfo& riyosya_;
    const rtl::TDateTime kijyunDate_;
    const int sigenCD_;
    const rtl::TDateTime first_;
    const rtl::TDateTime last_;
    const int month_;
    rtl::TDateTime cardDate_ = 0;
    bool failed_ = false;
};

void RecipientLoad::chooseCertification()
{
    if (riyosya_.NinteiSeqNo != -1 && riyosya_.NinteiSeqNo != -2)
        return;
    const bool period = riyosya_.NinteiSeqNo == -2;
    query_.close();
    query_.setSql(QStringLiteral(
        "select ＳＥＱＮＯ from basic.要介護認定情報VIEW where ＩＤ番号 = :RiyoID"
        " and 実質有効開始日 <= :Last and (有効期間終了 >= :First or 有効期間終了 is null)"
        " order by 実質有効開始日 desc"));
    query_.parameter(QStringLiteral("RiyoID")).setText(id_);
    query_.parameter(QStringLiteral("First")).setDateTime(period ? riyosya_.TaisyoFrom : first_);
    query_.parameter(QStringLiteral("Last")).setDateTime(period ? riyosya_.TaisyoTo : last_);
    query_.open();
    riyosya_.NinteiSeqNo = query_.eof() ? -1 : number(query_, QStringLiteral("ＳＥＱＮＯ"));
    query_.close();
}

bool RecipientLoad::loadRecipient()
{
    riyosya_.RiyosyaKey = zxcommon::fChrKeyPut(id_);
    riyosya_.RiyosyaID = id_;
    open(QStringLiteral("select * from BASIC.\"要介護者マスタ\" where ＩＤ番号 = :RiyoID"));
    query_.open();
    if (query_.eof())
        return true;
    auto t = [this](const char* name) { return text(query_, QString::fromUtf8(name)); };
    TRiyosyaInfo& r = riyosya_;
    r.SimeiSei = t("氏名姓");
    r.SimeiMei = t("氏名名");
    r.SimeiSeiKana = t("氏名姓カナ");
    r.SimeiMeiKana = t("氏名名カナ");
    r.BirthDate = date(query_, QStringLiteral("生年月日"));
    const QString sex = t("性別");
    r.Seibetu = sex == QLatin1String("1")   ? QStringLiteral("男")
                : sex == QLatin1String("2") ? QStringLiteral("女")
                                            : QString();
    r.JikoFutanJyogen = number(query_, QStringLiteral("自己負担上限額"));
    r.Kyusoti = t("旧措置対象");
    r.KyusotiKyufuRitu = query_.field(QStringLiteral("旧措置給付率")).isNull()
                             ? 90
                             : number(query_, QStringLiteral("旧措置給付率"));
    r.ChihoSenmonto = t("痴呆専門棟加算有無");
    r.HyojunFutangaku = t("標準負担額");
    r.SeisinkaRyoyo = rtl::toIntDef(t("精神科医療養指導加算"), 1);
    r.TokubetuSyoku = t("特別食加算");
    r.TokubetuSyokuNo = rtl::toIntDef(r.TokubetuSyoku, 1);
    r.HokenryoDankai = t("保険料段階");
    r.HoKobetuRiha = t("訪個別リハ摘要");
    r.TuKobetuRiha = t("通個別リハ摘要");
    r.TuRihaJyudo = t("通リ重度療養管理摘要");
    r.TanRoJyudo = t("短老重度療養管理摘要");
    r.KyojuKankyoKbn = t("居住環境区分");
    r.EiyoManeKasan = t("栄養マネジ加算有無");
    r.KeikoIkoKasan = t("経口移行加算有無");
    r.TankiTasyoRiyu = t("短期多床理由");
    r.SisetuTasyoRiyu = t("施設多床理由");
    r.KeikoIjiKasan = t("経口維持加算");
    r.RihaManeKasan = t("リハマネジメント加算");
    r.TankiSyutyuRiha = t("短期集中リハ実施加算");
    r.ZaitakuNyusyoSogo = t("在宅入所相互利用加算");
    r.FukusiKobetuKinou = t("福祉施設個別機能訓練");
    r.KokuIjiKanri = t("口腔機能維持管理加算");
    r.NinchiSenmonCare = t("認知症専門ケア加算");
    r.NinchiSenmonGH = t("認知症専門加算GH");
    r.TyusankanTeikyoF = t("中山間地域提供加算F");
    r.KokuIjiTaisei = t("口腔機能維持体制加算");
    r.IryoKikanRenkei = t("医療機関連携加算有無");
    r.TokuteiSinryoJyudo = t("特定診療重度");
    r.TokubetuSinryoJyudo = t("特別診療重度");
    r.SyuSyobyoName = t("主傷病名");
    r.TanseiIryoRenkei = t("短生医療連携強化");
    r.RyoyoKinoKyoka = t("療養機能強化型摘要");
    r.RyoyoKinoKyokaDCP = t("療養機能強化型DCP");
    r.DPCCode = t("DPCコード");
    r.RiyosyaJyotaiCode = t("利用者状態等コード");
    return true;
}

void RecipientLoad::addSettingKinds(TSeikyuInfo& setting)
{
    const auto addKind = [&setting](const QString& kind) {
        if (!kind.isEmpty() && !setting.SyuruiList.contains(kind))
            setting.SyuruiList.add(kind);
    };
    const int kind = number(query_, QStringLiteral("社会資源種類ＣＤ"));
    if (kind != -1)
        addKind(QString::number(kind));
    for (const QString& entry : rtl::splitCommaText(text(query_, QStringLiteral("社会資源種類リスト"))))
        addKind(entry.trimmed());
}

bool RecipientLoad::loadSettings()
{
    open(QStringLiteral(
        "select a.社会資源ID, a.サービス機関ID, a.算定項目ID, a.適用開始日, a.適用終了日,"
        " a.システム区分, a.起算日, a.月加算算定不可, b.社会資源種類ＣＤ, b.社会資源種類リスト,"
        " b.算定区分, b.日割判断有無, b.算定方法, b.算定下限日数, b.算定上限日数, b.月間展開方法,"
        " b.算定下限時間"
        " from BASIC.\"RK利用者算定情報\" a, BASIC.\"社会資源算定項目Ｍ\" b"
        " where a.利用者ID = :RiyoID and a.社会資源ID = b.社会資源ＣＤ and a.算定項目ID = b.算定項目ＣＤ"
        " and a.適用開始日 <= :Last and (a.適用終了日 >= :First or a.適用終了日 is null)"
        " and b.適用開始日 <= :Last and (b.適用終了日 >= :First or b.適用終了日 is null)"
        " and nvl(b.基本サービス減算区分, ' ') <> '8'"
        " order by a.社会資源ID, a.サービス機関ID desc, a.算定項目ID, a.適用開始日"));
    for (query_.open(); !query_.eof(); query_.next()) {
        const int sigen = number(query_, QStringLiteral("社会資源ID"));
        const int kikan = number(query_, QStringLiteral("サービス機関ID"));
        const int item = number(query_, QStringLiteral("算定項目ID"));
        const rtl::TDateTime start = date(query_, QStringLiteral("適用開始日"));
        TSeikyuInfo* setting = riyosya_.FindSanteiSettei(sigen, kikan, item, start);
        if (setting == nullptr) {
            auto created = std::make_unique<TSeikyuInfo>();
            created->SigenCD = sigen;
            created->KikanCD = kikan;
            created->SanteiKomokuCD = item;
            created->TekiyoStart = start;
            created->TekiyoOpen = query_.field(QStringLiteral("適用終了日")).isNull();
            created->TekiyoEnd = date(query_, QStringLiteral("適用終了日"));
            created->SanteiKbn = number(query_, QStringLiteral("算定区分"));
            created->SystemKbn = number(query_, QStringLiteral("システム区分"));
            created->KisanDate = date(query_, QStringLiteral("起算日"));
            created->HiwariHandan = text(query_, QStringLiteral("日割判断有無")) == QLatin1String("2");
            created->TukiKasanFuka = text(query_, QStringLiteral("月加算算定不可")) == QLatin1String("2");
            created->SanteiHoho = number(query_, QStringLiteral("算定方法"));
            created->KagenNissu = text(query_, QStringLiteral("算定下限日数"));
            created->JyogenNissu = text(query_, QStringLiteral("算定上限日数"));
            created->GekkanTenkai = number(query_, QStringLiteral("月間展開方法"));
            created->KagenJikan = text(query_, QStringLiteral("算定下限時間"));
            riyosya_.SeikyuInfoList.push_back(std::move(created));
            setting = riyosya_.SeikyuInfoList.back().get();
        }
        addSettingKinds(*setting);
    }
    return true;
}

bool RecipientLoad::loadMonthItems()
{
    open(QStringLiteral(
        "select 社会資源ＣＤ, 社会資源種類ＣＤ, 社会資源種類リスト, 算定項目ＣＤ, 適用開始日, 適用終了日,"
        " 算定区分, 日割判断有無, 算定方法, 算定下限日数, 算定上限日数, 月間展開方法, 算定下限時間"
        " from BASIC.\"社会資源算定項目Ｍ\" where 算定区分 in (4, 5)"
        " and 適用開始日 <= :Last and (適用終了日 >= :First or 適用終了日 is null)"
        " and nvl(基本サービス減算区分, ' ') <> '8'"
        " order by 社会資源ＣＤ, 算定項目ＣＤ, 適用開始日"));
    for (query_.open(); !query_.eof(); query_.next()) {
        const int sigen = number(query_, QStringLiteral("社会資源ＣＤ"));
        const int item = number(query_, QStringLiteral("算定項目ＣＤ"));
        const rtl::TDateTime start = date(query_, QStringLiteral("適用開始日"));
        TSeikyuInfo* setting = riyosya_.FindSanteiSettei(sigen, -1, item, start);
        if (setting == nullptr) {
            auto created = std::make_unique<TSeikyuInfo>();
            created->SigenCD = sigen;
            created->KikanCD = -1;
            created->SanteiKomokuCD = item;
            created->TekiyoStart = start;
            created->TekiyoOpen = query_.field(QStringLiteral("適用終了日")).isNull();
            created->TekiyoEnd = date(query_, QStringLiteral("適用終了日"));
            created->SanteiKbn = number(query_, QStringLiteral("算定区分"));
            created->HiwariHandan = text(query_, QStringLiteral("日割判断有無")) == QLatin1String("2");
            created->SanteiHoho = number(query_, QStringLiteral("算定方法"));
            created->KagenNissu = text(query_, QStringLiteral("算定下限日数"));
            created->JyogenNissu = text(query_, QStringLiteral("算定上限日数"));
            created->GekkanTenkai = number(query_, QStringLiteral("月間展開方法"));
            created->KagenJikan = text(query_, QStringLiteral("算定下限時間"));
            riyosya_.SeikyuInfoList.push_back(std::move(created));
            setting = riyosya_.SeikyuInfoList.back().get();
        }
        addSettingKinds(*setting);
    }
    return true;
}

bool RecipientLoad::loadQualifications()
{
    open(QStringLiteral(
        "select a.社会資源ＣＤ, a.算定項目ＣＤ, a.資格IDS, a.制限区分"
        " from BASIC.社資算定Ｍ資格制限 a, BASIC.社会資源算定項目Ｍ b"
        " where a.社会資源ＣＤ = b.社会資源ＣＤ and a.社会資源種類ＣＤ = b.社会資源種類ＣＤ"
        " and a.施設等区分ＣＤ = b.施設等区分ＣＤ and a.人員配置区分ＣＤ = b.人員配置区分ＣＤ"
        " and a.算定項目ＣＤ = b.算定項目ＣＤ and a.適用開始日 = b.適用開始日"
        " and b.適用開始日 <= :Last and (b.適用終了日 >= :First or b.適用終了日 is null)"
        " order by a.社会資源ＣＤ, a.社会資源種類ＣＤ, a.施設等区分ＣＤ, a.人員配置区分ＣＤ,"
        " a.算定項目ＣＤ, a.適用開始日, a.SEQNO"));
    for (query_.open(); !query_.eof(); query_.next()) {
        const int sigen = number(query_, QStringLiteral("社会資源ＣＤ"));
        const int item = number(query_, QStringLiteral("算定項目ＣＤ"));
        for (const auto& setting : riyosya_.SeikyuInfoList) {
            if (setting->SigenCD != sigen || setting->SanteiKomokuCD != item)
                continue;
            auto seigen = std::make_unique<TSikakuSeigen>();
            for (const QString& id : rtl::splitCommaText(text(query_, QStringLiteral("資格IDS"))))
                seigen->SikakuIDs.add(id);
            seigen->SeigenKbn = number(query_, QStringLiteral("制限区分"));
            setting->SikakuSeigenList.push_back(std::move(seigen));
        }
    }
    return true;
}

bool RecipientLoad::loadCertifications()
{
    open(QStringLiteral(
        "select ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ, 二次要介護区分ＣＤ, 有効期間開始,"
        " 有効期間終了, 訪問通所適用期間自, 訪問通所適用期間至, 訪問通所限度基準額, 短期入所管理期間自,"
        " 短期入所管理期間至, 短期入所限度基準額, ペアフラグ, 外部委託上限額"
        " from BASIC.\"要介護認定情報VIEW\" where ＩＤ番号 = :RiyoID"
        " and (ＳＥＱＮＯ = :SeqNo or ペアフラグ = (select ペアフラグ from BASIC.\"要介護認定情報VIEW\""
        " where ＩＤ番号 = :RiyoID2 and ＳＥＱＮＯ = :SeqNo2))"
        " order by ＳＥＱＮＯ"));
    query_.parameter(QStringLiteral("RiyoID2")).setText(id_);
    query_.parameter(QStringLiteral("SeqNo")).setInteger(riyosya_.NinteiSeqNo);
    query_.parameter(QStringLiteral("SeqNo2")).setInteger(riyosya_.NinteiSeqNo);
    std::vector<CertificationRow> rows;
    for (query_.open(); !query_.eof(); query_.next()) {
        CertificationRow row;
        row.SeqNo = number(query_, QStringLiteral("ＳＥＱＮＯ"));
        row.KofuDate = date(query_, QStringLiteral("交付年月日"));
        row.Jyokyo = text(query_, QStringLiteral("認定状況"));
        row.SinseiSyubetu = number(query_, QStringLiteral("申請種別ＣＤ"));
        row.YokaigoKbnCD = number(query_, QStringLiteral("二次要介護区分ＣＤ"));
        row.YukoStart = date(query_, QStringLiteral("有効期間開始"));
        row.YukoEnd = date(query_, QStringLiteral("有効期間終了"));
        row.HomonFrom = date(query_, QStringLiteral("訪問通所適用期間自"));
        row.HomonTo = date(query_, QStringLiteral("訪問通所適用期間至"));
        row.HomonGendo = number(query_, QStringLiteral("訪問通所限度基準額"));
        row.TankiFrom = date(query_, QStringLiteral("短期入所管理期間自"));
        row.TankiTo = date(query_, QStringLiteral("短期入所管理期間至"));
        row.TankiGendo = number(query_, QStringLiteral("短期入所限度基準額"));
        row.PairFlag = number(query_, QStringLiteral("ペアフラグ"));
        row.GaibuItakuGendo = number(query_, QStringLiteral("外部委託上限額"));
        rows.push_back(row);
    }
    query_.close();

    // A certification runs up to the day before the next one starts.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].WorkStart = rows[i].YukoStart;
        rows[i].WorkEnd = rows[i].YukoEnd;
        if (i + 1 < rows.size() && rows[i + 1].YukoStart > rows[i].YukoStart)
            rows[i].WorkEnd = rows[i + 1].YukoStart - 1;
    }

    const CertificationRow* inForce = nullptr;
    if (riyosya_.NinteiSeqNo == -1) {
        for (auto it = rows.rbegin(); it != rows.rend() && inForce == nullptr; ++it) {
            if (it->CoversMonth(month_))
                inForce = &*it;
        }
        if (inForce == nullptr)
            return false;
    } else {
        for (const auto& row : rows) {
            if (row.SeqNo == riyosya_.NinteiSeqNo)
                inForce = &row;
        }
        if (inForce != nullptr && !inForce->CoversMonth(month_))
            return false;
    }
    if (inForce != nullptr) {
        riyosya_.NinteiSeqNo = inForce->SeqNo;
        riyosya_.YukoKikanHajime = inForce->WorkStart;
        riyosya_.YukoKikanOwari = inForce->WorkEnd;
        riyosya_.PairFlag = inForce->PairFlag;
        riyosya_.SinseiSyubetuCD = inForce->SinseiSyubetu;
        cardDate_ = inForce->KofuDate;
    }

    const std::size_t before = riyosya_.YokaigoList.size();
    for (const auto& row : rows) {
        if (!row.CoversMonth(month_))
            continue;
        auto card = std::make_unique<TYokaigoInfo>();
        card->NinteiJyokyo = row.Jyokyo == QLatin1String("0")   ? QStringLiteral("認定済")
                             : row.Jyokyo == QLatin1String("1") ? QStringLiteral("申請中")
                                                                 : QString();
        card->YokaigoKbnCD = row.YokaigoKbnCD;
        card->HomonTusyoGendo = isOutsourcedSigen(sigenCD_) ? row.GaibuItakuGendo : row.HomonGendo;
        card->HomonTusyoFrom = row.HomonFrom;
        card->HomonTusyoTo = row.HomonTo;
        card->TankiGendo = row.TankiGendo;
        card->TankiKanriFrom = row.TankiFrom;
        card->TankiKanriTo = row.TankiTo;
        card->SeqNo = row.SeqNo;
        card->YukoKikanHajime = row.YukoStart;
        card->YukoKikanOwari = row.YukoEnd;
        card->KikanFrom = std::max(row.WorkStart, first_);
        card->KikanTo = row.WorkEnd == 0 ? last_ : std::min(row.WorkEnd, last_);
        riyosya_.YokaigoList.push_back(std::move(card));
    }
    if (riyosya_.YokaigoList.size() == before)
        return false;
    // The month's cards cover it from its first to its last day.
    riyosya_.YokaigoList[before]->KikanFrom = first_;
    riyosya_.YokaigoList.back()->KikanTo = last_;
    auto& cards = riyosya_.YokaigoList;
    for (std::size_t i = cards.size() - 1; i-- > before;) {
        if (cards[i]->YukoKikanHajime == cards[i + 1]->YukoKikanHajime)
            cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return true;
}

bool RecipientLoad::loadNotification()
{
    open(QStringLiteral(
        "select a.届出年月日 from BASIC.\"利用履歴\" a, BASIC.サービス機関 b, BASIC.社会資源マスタ c"
        " where a.ＩＤ番号 = :RiyoID and a.サービス機関ＣＤ = b.サービス機関ＣＤ"
        " and b.社会資源ＣＤ = c.社会資源ＣＤ and c.事業者区分 = '1'"
        " and a.開始年月日 <= :Kijun and nvl(a.終了年月日, to_date('9999/12/31')) >= :Kijun2"));
    query_.parameter(QStringLiteral("Kijun")).setDateTime(kijyunDate_);
    query_.parameter(QStringLiteral("Kijun2")).setDateTime(kijyunDate_);
    query_.open();
    if (zx::DBGetRecordCount(query_) == 1)
        riyosya_.TodokedeDate = date(query_, QStringLiteral("届出年月日"));
    return true;
}

bool RecipientLoad::loadLevelNames()
{
    open(QStringLiteral(
        "select ＣＤ, 内容 from BASIC.\"介護保険名称マスタ\" where 項番 = 14"
        " and 適用開始日 <= :Kijun and (適用終了日 >= :Kijun2 or 適用終了日 is null)"
        " order by ＣＤ, 適用開始日"));
    query_.parameter(QStringLiteral("Kijun")).setDateTime(kijyunDate_);
    query_.parameter(QStringLiteral("Kijun2")).setDateTime(kijyunDate_);
    QHash<int, QString> names;
    for (query_.open(); !query_.eof(); query_.next()) {
        const int cd = number(query_, QStringLiteral("ＣＤ"));
        if (!names.contains(cd))
            names.insert(cd, text(query_, QStringLiteral("内容")));
    }
    for (const auto& card : riyosya_.YokaigoList)
        card->YokaigoName = names.value(card->YokaigoKbnCD);
    return true;
}

bool RecipientLoad::loadCard()
{
    open(QStringLiteral(
        "select 市町村ＣＤ, 被保険者番号, 被保険者資格区分 from BASIC.\"介護保険証\""
        " where ＩＤ番号 = :RiyoID and 交付年月日 = :Kofu"));
    query_.parameter(QStringLiteral("Kofu")).setDateTime(cardDate_);
    query_.open();
    if (query_.eof())
        return true;
    const int sichoson = number(query_, QStringLiteral("市町村ＣＤ"));
    const QString hihokenNo = text(query_, QStringLiteral("被保険者番号"));
    const QString sikaku = text(query_, QStringLiteral("被保険者資格区分"));
    const QString sikakuKbn = sikaku == QLatin1String("1")   ? QStringLiteral("１号保険者")
                              : sikaku == QLatin1String("2") ? QStringLiteral("２号保険者")
                                                             : QString();
    for (const auto& card : riyosya_.YokaigoList) {
        card->SichosonCD = sichoson;
        card->HihokenNo = hihokenNo;
        card->SikakuKbn = sikakuKbn;
    }
    return true;
}

bool RecipientLoad::loadMunicipality()
{
    if (riyosya_.YokaigoList.empty())
        return true;
    open(QStringLiteral("select 保険者番号, 市町村名 from BASIC.\"市町村マスタ\" where 市町村ＣＤ = :SichosonCD"));
    query_.parameter(QStringLiteral("SichosonCD")).setInteger(riyosya_.YokaigoList.front()->SichosonCD);
    query_.open();
    if (query_.eof())
        return true;
    const QString hokensyaNo = text(query_, QStringLiteral("保険者番号"));
    const QString name = text(query_, QStringLiteral("市町村名"));
    for (const auto& card : riyosya_.YokaigoList) {
        card->HokensyaNo = hokensyaNo;
        card->SichosonName = name;
    }
    return true;
}

bool RecipientLoad::loadBoardLimits()
{
    open(QStringLiteral(
        "select ＳＥＱＮＯ, 社会資源ＣＤ, 支給限度額 from BASIC.\"審査会指定SVC種類\""
        " where ＩＤ番号 = :RiyoID order by ＳＥＱＮＯ, 社会資源ＣＤ"));
    for (query_.open(); !query_.eof(); query_.next()) {
        const int seqNo = number(query_, QStringLiteral("ＳＥＱＮＯ"));
        for (const auto& card : riyosya_.YokaigoList) {
            if (card->SeqNo != seqNo)
                continue;
            auto limit = std::make_unique<TSyuruiGendo>();
            limit->SigenCD = number(query_, QStringLiteral("社会資源ＣＤ"));
            limit->SikyuGendo = number(query_, QStringLiteral("支給限度額"));
            card->SyuruiGendoList.push_back(std::move(limit));
        }
    }
    return true;
}

bool RecipientLoad::loadRestriction()
{
    riyosya_.KyufuSeigenRitu = QStringLiteral("90");
    open(QStringLiteral(
        "select 制限開始年月日, 制限終了年月日, 給付制限率, 給付制限内容 from BASIC.\"給付制限\""
        " where ＩＤ番号 = :RiyoID and 制限開始年月日 <= :Last"
        " and (制限終了年月日 >= :First or 制限終了年月日 is null) order by 制限開始年月日"));
    bool inForceFound = false;
    for (query_.open(); !query_.eof(); query_.next()) {
        const rtl::TDateTime start = date(query_, QStringLiteral("制限開始年月日"));
        const rtl::TDateTime end = date(query_, QStringLiteral("制限終了年月日"));
        const int rate = number(query_, QStringLiteral("給付制限率"));
        if (!inForceFound && start <= first_ && (end == 0 || end >= first_)) {
            inForceFound = true;
            riyosya_.KyufuSeigenRitu = QString::number(rate);
            riyosya_.KyufuSeigenNaiyo = text(query_, QStringLiteral("給付制限内容"));
        }
        riyosya_.FindRituTable(QStringLiteral("給付制限率"))->SetRitu(QStringLiteral("給付制限率"), rate, first_, 2, start, end);
    }
    riyosya_.SyafukuKeigen = false;
    return true;
}

bool RecipientLoad::loadSocialReduction()
{
    open(QStringLiteral(
        "select 減額割合, 確認番号, 介護費軽減非対象, 介護費計算区分 from BASIC.\"社会福祉利用負担軽減\""
        " where ＩＤ番号 = :RiyoID and 適用年月日 <= :Last and (有効期限 >= :First or 有効期限 is null)"
        " order by 適用年月日 desc"));
    query_.open();
    if (query_.eof())
        return true;
    riyosya_.GengakuWariai = query_.field(QStringLiteral("減額割合")).asFloat();
    riyosya_.SyafukuKeigen = true;
    riyosya_.KakuninNo = text(query_, QStringLiteral("確認番号"));
    riyosya_.KaigohiKeigenHitaisyo = text(query_, QStringLiteral("介護費軽減非対象")) == QLatin1String("2");
    riyosya_.KaigohiKeisanKbn = text(query_, QStringLiteral("介護費計算区分")) == QLatin1String("2");
    return true;
}

bool RecipientLoad::loadReductions()
{
    open(QStringLiteral(
        "select 減免開始年月日, 減免終了年月日, 減免給付率, 負担割合証給付率 from BASIC.\"利用者減免給付\""
        " where ＩＤ番号 = :RiyoID and 減免開始年月日 <= :Last"
        " and (減免終了年月日 >= :First or 減免終了年月日 is null) order by 減免開始年月日"));
    riyosya_.KyufuRitu = 90;
    for (query_.open(); !query_.eof(); query_.next()) {
        const int rate = number(query_, QStringLiteral("減免給付率"));
        riyosya_.FindRituTable(QStringLiteral("利用者減免給付"))
            ->SetRitu(QStringLiteral("利用者減免給付"), rate, first_, 1,
                      date(query_, QStringLiteral("減免開始年月日")),
                      date(query_, QStringLiteral("減免終了年月日")));
        // The latest row gives the month's rate; the burden-ratio certificate goes first.
        riyosya_.KyufuRitu = query_.field(QStringLiteral("負担割合証給付率")).isNull()
                                 ? rate
                                 : number(query_, QStringLiteral("負担割合証給付率"));
    }
    riyosya_.FindRituTable(QStringLiteral("保険給付率"))
        ->SetRitu(QStringLiteral("保険給付率"), 90, first_, 3, first_, last_);
    return true;
}

bool RecipientLoad::loadPublicExpense()
{
    open(QStringLiteral(
        "select b.公費負担医療等名称, a.公費開始年月日, a.公費終了年月日, a.公費給付率, a.条件１,"
        " a.利用者本人負担額, a.公費負担者番号, a.公費受給者番号, b.法別番号, b.優先順位"
        " from BASIC.\"利用者公費負担医療等\" a, BASIC.\"公費負担医療等マスタ\" b"
        " where a.ＩＤ番号 = :RiyoID and a.公費負担医療等ＣＤ = b.公費負担医療等ＣＤ"
        " and a.公費開始年月日 <= :Last and (a.公費終了年月日 >= :First or a.公費終了年月日 is null)"
        " and b.適用開始日 <= :Last and (b.適用終了日 >= :First or b.適用終了日 is null)"
        " order by b.優先順位, a.公費負担医療等ＣＤ, a.公費開始年月日"));
    for (query_.open(); !query_.eof(); query_.next()) {
        if (query_.field(QStringLiteral("公費受給者番号")).isNull())
            continue;
        const QString name = text(query_, QStringLiteral("公費負担医療等名称"));
        riyosya_.FindKohiTable(name)->SetKohi(
            name, number(query_, QStringLiteral("公費給付率")), first_,
            number(query_, QStringLiteral("優先順位")),
            rtl::toIntDef(text(query_, QStringLiteral("法別番号")), 0),
            number(query_, QStringLiteral("公費受給者番号")),
            number(query_, QStringLiteral("公費負担者番号")),
            number(query_, QStringLiteral("利用者本人負担額")), text(query_, QStringLiteral("条件１")),
            date(query_, QStringLiteral("公費開始年月日")), date(query_, QStringLiteral("公費終了年月日")));
    }
    return true;
}

bool RecipientLoad::loadBurdenStage()
{
    riyosya_.InitDayKbn();
    open(QStringLiteral(
        "select 適用年月日, 有効期限, 利用者負担段階ＣＤ from BASIC.\"特入介護サービス費等\""
        " where ＩＤ番号 = :RiyoID and 適用年月日 <= :Last and (有効期限 >= :First or 有効期限 is null)"
        " order by 適用年月日"));
    for (query_.open(); !query_.eof(); query_.next()) {
        riyosya_.SetDayKbn(text(query_, QStringLiteral("利用者負担段階ＣＤ")),
                           date(query_, QStringLiteral("適用年月日")),
                           date(query_, QStringLiteral("有効期限")), first_);
    }
    return true;
}

bool RecipientLoad::loadAddressExceptions()
{
    if (!fExistsSystemInfo(query_, 999, 1))
        return true;
    riyosya_.JyushoTokureiList.clear();
    open(QStringLiteral(
        "select a.市町村ＣＤ, c.保険者番号, c.市町村名, a.適用開始日, a.適用終了日"
        " from BASIC.RK住所地特例 a, GROUPWARE.REイベント記録 b, basic.市町村マスタ c"
        " where a.運用ID = b.運用グループID and a.イベント日 = b.イベント日 and a.イベントID = b.イベントID"
        " and b.利用者ID = :RiyoID and a.市町村ＣＤ = c.市町村ＣＤ"
        " and a.適用開始日 <= :Last and (a.適用終了日 >= :First or a.適用終了日 is null)"
        " order by a.適用開始日"));
    for (query_.open(); !query_.eof(); query_.next()) {
        auto entry = std::make_unique<TJyushoTokurei>();
        entry->SichosonCD = text(query_, QStringLiteral("市町村ＣＤ"));
        entry->HokensyaNo = text(query_, QStringLiteral("保険者番号")).rightJustified(6, QLatin1Char('0'));
        entry->SichosonName = text(query_, QStringLiteral("市町村名"));
        entry->TekiyoStart = date(query_, QStringLiteral("適用開始日"));
        entry->TekiyoOpen = query_.field(QStringLiteral("適用終了日")).isNull();
        entry->TekiyoEnd = date(query_, QStringLiteral("適用終了日"));
        riyosya_.JyushoTokureiList.push_back(std::move(entry));
    }
    return true;
}

bool RecipientLoad::loadPlannedUnits()
{
    riyosya_.KeikakuTaniList.clear();
    open(QStringLiteral(
        "select a.事業所ＣＤ, b.事業所番号, a.社会資源ＣＤ, a.計画単位数"
        " from BASIC.計画単位数 a, BASIC.事業所マスタ b"
        " where a.事業所ＣＤ = b.事業所ＣＤ and a.提供年月 = :Month and a.ＩＤ番号 = :RiyoID"
        " order by a.事業所ＣＤ, a.社会資源ＣＤ"));
    query_.parameter(QStringLiteral("Month")).setInteger(month_);
    for (query_.open(); !query_.eof(); query_.next()) {
        auto entry = std::make_unique<TKeikakuTani>();
        entry->JigyosyoCD = number(query_, QStringLiteral("事業所ＣＤ"));
        entry->JigyosyoNo = text(query_, QStringLiteral("事業所番号"));
        entry->SigenCD = number(query_, QStringLiteral("社会資源ＣＤ"));
        entry->KeikakuTanisu = number(query_, QStringLiteral("計画単位数"));
        riyosya_.KeikakuTaniList.push_back(std::move(entry));
    }
    return true;
}

bool RecipientLoad::run()
{
    chooseCertification();
    riyosya_.KijyunDate = kijyunDate_;
    if (!step(QStringLiteral("要介護者マスタ"), [this] { return loadRecipient(); }))
        return false;
    riyosya_.SeikyuInfoList.clear();
    const QString seikyu = QStringLiteral("請求情報");
    if (!step(seikyu, [this] { return loadSettings(); })
        || !step(seikyu, [this] { return loadMonthItems(); })
        || !step(seikyu, [this] { return loadQualifications(); }))
        return false;
    riyosya_.LoadDate = rtl::today();
    if (!step(QStringLiteral("要介護認定情報履歴"), [this] { return loadCertifications(); }))
        return false;
    const QString seigen = QStringLiteral("給付制限");
    const bool loaded =
        step(QStringLiteral("利用履歴"), [this] { return loadNotification(); })
        && step(QStringLiteral("介護保険名称マスタ"), [this] { return loadLevelNames(); })
        && step(QStringLiteral("介護保険証"), [this] { return loadCard(); })
        && step(QStringLiteral("市町村マスタ"), [this] { return loadMunicipality(); })
        && step(QStringLiteral("審査会指定SVC種類"), [this] { return loadBoardLimits(); })
        && step(seigen, [this] { return loadRestriction(); })
        && (!fChkSinTeikyo200510(month_)
            || step(QStringLiteral("社会福祉利用負担軽減"), [this] { return loadSocialReduction(); }))
        && step(seigen, [this] { return loadReductions(); })
        && step(seigen, [this] { return loadPublicExpense(); })
        && step(QStringLiteral("特入介護サービス費等"), [this] { return loadBurdenStage(); })
        && step(QStringLiteral("住所地特例"), [this] { return loadAddressExceptions(); })
        && step(QStringLiteral("計画単位数"), [this] { return loadPlannedUnits(); });
    if (!loaded)
        return false;
    riyosya_.ApplyYokaigoInfo(10);
    return true;
}

} // namespace

bool fGetRiyosyaInfo(db::Query& query, const QString& riyosyaID, TRiyosyaInfo& riyosya,
                     rtl::TDateTime kijyunDate, int /*spare*/, int sigenCD)
{
    return RecipientLoad(query, riyosyaID, riyosya, kijyunDate, sigenCD).run();
}

bool fExistsSystemInfo(db::Query& query, int systemCD, int systemSeqNo)
{
    query.close();
    query.setSql(QStringLiteral(
        "select * from BASIC.\"ＺＸシステム情報\" where SYSTEM_CD = :SystemCD and SYSTEM_SEQNO = :SystemSeqNo"));
    query.parameter(QStringLiteral("SystemCD")).setInteger(systemCD);
    query.parameter(QStringLiteral("SystemSeqNo")).setInteger(systemSeqNo);
    const bool exists = zx::DBOpenSQL(query) && !query.eof();
    query.close();
    return exists;
}
