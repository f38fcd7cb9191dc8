#include "RecipientSelection.h"

#include "framework/business/MasterInfo.h"
#include "modules/claims/engine/ServicePeriods.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

namespace {

rtl::TDateTime firstDayOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

rtl::TDateTime lastDayOf(int yyyymm)
{
    const int year = yyyymm / 100;
    const int month = yyyymm % 100;
    return rtl::encodeDate(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1) - 1;
}

} // namespace

TRecipientSelection::TRecipientSelection(const TMasterInfo& master, int claimMonth, int serviceMonth)
    : m_master(master), m_claimMonth(claimMonth), m_serviceMonth(serviceMonth), m_first(firstDayOf(serviceMonth)),
      m_last(lastDayOf(serviceMonth))
{
}

bool TRecipientSelection::IsNyusyoSigen(int sigenCD)
{
    static const int residential[] = {400, 410, 500, 510, 520, 530, 1410, 2410, 2500, 3400};
    return std::find(std::begin(residential), std::end(residential), sigenCD) != std::end(residential);
}

void TRecipientSelection::LoadNinteiRiyosya(db::Query& query, std::vector<TListRiyoSya>& list) const
{
    struct Person {
        QString id;
        QString name;
    };
    std::vector<Person> people;
    query.close();
    query.setSql(QStringLiteral(
        "select distinct A.ＩＤ番号, B.氏名姓, B.氏名名 from BASIC.要介護認定情報履歴 A, BASIC.要介護者マスタ B"
        " where A.ＩＤ番号 = B.ＩＤ番号 and A.有効期間開始 is not null and A.有効期間開始 <= :Owari"
        " and (A.有効期間終了 >= :Hajime or A.有効期間終了 is null) order by A.ＩＤ番号, B.氏名姓"));
    query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
    query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
    query.open();
    for (; !query.eof(); query.next()) {
        const QString id = query.field(0).asText();
        if (!people.empty() && people.back().id == id)
            continue;
        people.push_back({id, (query.field(1).asText() + query.field(2).asText()).trimmed()});
    }
    query.close();
    for (const Person& person : people) {
        const std::size_t from = list.size();
        fGetHokensyoList(query, m_serviceMonth, person.id, list);
        for (std::size_t index = from; index < list.size(); ++index) {
            list[index].RiyosyaID = person.id;
            list[index].Name = person.name;
        }
    }
}

QString TRecipientSelection::ConfirmedKey(const QString& riyosyaID, const QString& hihokenNo, int sichosonCD)
{
    return riyosyaID + QLatin1Char('|') + hihokenNo + QLatin1Char('|') + QString::number(sichosonCD);
}

QSet<QString> TRecipientSelection::LoadConfirmed(db::Query& query, int office, int form) const
{
    QSet<QString> confirmed;
    query.close();
    query.setSql(QStringLiteral("select ＩＤ番号, 被保険者番号, 市町村ＣＤ from RECEIPT.利用者請求情報 where 請求年月 = :SkNengetsu"
                                " and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD and 様式ＣＤ = :YosikiCD"
                                " and 確定日付 > :Hzk"));
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(m_claimMonth);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(m_serviceMonth);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("YosikiCD")).setInteger(form);
    query.parameter(QStringLiteral("Hzk")).setDateTime(0);
    query.open();
    for (; !query.eof(); query.next())
        confirmed.insert(ConfirmedKey(query.field(0).asText(), query.field(1).asText(),
                                      static_cast<int>(query.field(2).asInteger())));
    query.close();
    return confirmed;
}

std::vector<TListRiyoSya> TRecipientSelection::overlapping(const std::vector<TListRiyoSya>& candidates,
                                                           const QHash<QString, std::vector<Span>>& spans)
{
    std::vector<TListRiyoSya> kept;
    for (const TListRiyoSya& candidate : candidates) {
        const auto found = spans.constFind(candidate.RiyosyaID);
        if (found == spans.constEnd())
            continue;
        const bool overlaps = std::any_of(found->begin(), found->end(), [&](const Span& span) {
            return span.From <= candidate.YukoEnd && (span.To == 0 || span.To >= candidate.YukoStart);
        });
        if (overlaps)
            kept.push_back(candidate);
    }
    return kept;
}

std::vector<TListRiyoSya> TRecipientSelection::SelectJissekiRiyosya(db::Query& query, int office, int form,
                                                                    const std::vector<TListRiyoSya>& candidates) const
{
    // The first and last performed day per recipient and resource at the office's
    // organisations; only resources claiming on the form count.
    QHash<QString, std::vector<Span>> spans;
    query.close();
    query.setSql(QStringLiteral(
        "select P.ＩＤ番号, P.社会資源ＣＤ, min(P.日付), max(P.日付) from HOMECARE.月間利用計画 P, BASIC.サービス機関 S"
        " where P.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD and P.日付 >= :Hajime and P.日付 <= :Owari"
        " and (P.給付区分 is null or P.給付区分 = '0') and P.実施状況 = '2'"
        " and (P.保険給付区分 is null or P.保険給付区分 = :HokenKyufuKbn)"
        " group by P.ＩＤ番号, P.社会資源ＣＤ"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
    query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
    query.parameter(QStringLiteral("HokenKyufuKbn")).setText(TMasterInfo::GetServiceKbnBySyurui(form));
    query.open();
    for (; !query.eof(); query.next()) {
        if (m_master.GetYousikiCD(m_serviceMonth, static_cast<int>(query.field(1).asInteger())) != form)
            continue;
        spans[query.field(0).asText()].push_back({query.field(2).asDateTime(), query.field(3).asDateTime()});
    }
    query.close();
    return overlapping(candidates, spans);
}

QHash<QString, std::vector<TRecipientSelection::Span>> TRecipientSelection::histories(db::Query& query, int office,
                                                                                      int sigenCD) const
{
    QHash<QString, std::vector<Span>> spans;
    query.close();
    query.setSql(QStringLiteral(
        "select R.ＩＤ番号, R.開始年月日, R.終了年月日 from BASIC.利用履歴 R, BASIC.サービス機関 S"
        " where R.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD and S.社会資源ＣＤ = :SSCD"
        " and R.開始年月日 <= :Owari and (R.終了年月日 >= :Hajime or R.終了年月日 is null)"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("SSCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("Owari")).setDateTime(m_last);
    query.parameter(QStringLiteral("Hajime")).setDateTime(m_first);
    query.open();
    for (; !query.eof(); query.next())
        spans[query.field(0).asText()].push_back(
            {query.field(1).asDateTime(), query.field(2).isNull() ? 0 : query.field(2).asDateTime()});
    query.close();
    return spans;
}

std::vector<TListRiyoSya> TRecipientSelection::SelectNyusyoRiyosya(db::Query& query, int office, int sigenCD,
                                                                   const std::vector<TListRiyoSya>& candidates) const
{
    return overlapping(candidates, histories(query, office, sigenCD));
}

std::vector<TListRiyoSya> TRecipientSelection::SelectKyotakuRiyosya(db::Query& query, int office, int sigenCD,
                                                                    const std::vector<TListRiyoSya>& candidates) const
{
    std::vector<TListRiyoSya> kept = overlapping(candidates, histories(query, office, sigenCD));
    if (sigenCD != 600 && sigenCD != 1600 && sigenCD != 2600)
        return kept;
    QSet<QString> outside;
    query.close();
    query.setSql(QStringLiteral("select G.ＩＤ番号 from HOMECARE.月間給付管理外 G, BASIC.サービス機関 S"
                                " where G.サービス機関ＣＤ = S.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD"
                                " and S.社会資源ＣＤ = :SSCD and G.年月 = :Nengetu"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(office);
    query.parameter(QStringLiteral("SSCD")).setInteger(sigenCD);
    query.parameter(QStringLiteral("Nengetu")).setInteger(m_serviceMonth);
    query.open();
    for (; !query.eof(); query.next())
        outside.insert(query.field(0).asText());
    query.close();
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [&](const TListRiyoSya& entry) { return outside.contains(entry.RiyosyaID); }),
               kept.end());
    return kept;
}

void TRecipientSelection::CollectYosikiFlags(TYosikiFlags& flags, int kikanCD, bool clear) const
{
    if (clear)
        flags.fill(false);
    const int form = m_master.GetYousikiCD(m_serviceMonth, m_master.GetSigenCD(kikanCD));
    if (form >= 1 && form <= 100)
        flags[static_cast<std::size_t>(form)] = true;
}
