/*
 * Loads per-type charge records from the database, either one record by its six keys or the
 * records of one office and resource in a group's month. The list view reads just the recipient
 * IDs and record numbers, then gives each new record its six keys and has it load itself. A record
 * reads its head row joined with the recipient's name, then its charge lines, and adds up their
 * amounts. Keys must therefore be set before LoadFromDB, and the contents count only when it
 * returns true.
 */
#include "modules/billing/chargebytype/SyuruiSeikyu.h"

#include "modules/billing/engine/BillingRows.h"
#include "modules/billing/engine/RecipientFilter.h"

#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZUSyuruiSeikyuMeisai, TZXBasic)
ZX_REGISTER_CLASS(TZUSyuruiSeikyuKanri, TZXBasic)
ZX_REGISTER_CLASS(TZUSyuruiSeikyuRiyosyaListView, TZXBasic)

TZUSyuruiSeikyuMeisai::TZUSyuruiSeikyuMeisai(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSyuruiSeikyuKanri::TZUSyuruiSeikyuKanri(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSyuruiSeikyuMeisai* TZUSyuruiSeikyuKanri::Meisai(int AIndex) const
{
    return zx::zx_cast<TZUSyuruiSeikyuMeisai>(MeisaiList->Items(AIndex));
}

bool TZUSyuruiSeikyuKanri::LoadFromDB()
{
    // Emptied before anything can fail, so loading the same record again does not double its lines
    // and a failed load leaves no old ones.
    MeisaiList->Clear();
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // The six keys of the record, on the columns of the alias.
    const auto keys = [](const QString& a) {
        // The prefix goes before each column: "a." gives "a.ＩＤ番号 = :ID", needed in the head query
        // because both joined tables have an ＩＤ番号, and an empty prefix gives the bare names for
        // the single-table line query.
        return QStringLiteral("%1請求処理対象年月 = :M and %1請求管理グループＮＯ = :G and %1事業所ＣＤ = :J and %1社会資源ＣＤ = :S and "
                              "%1ＩＤ番号 = :ID and %1種類別請求ＮＯ = :NO")
            .arg(a);
    };
    // Head and lines are bound through this one function, so both selects look at the same record.
    const auto bound = [&](billing::Statement statement) {
        statement.integer(QStringLiteral("M"), billing::yyyymm(*SeikyuTaisyoTuki))
            .number(QStringLiteral("G"), *SeikyuGroupNO)
            .number(QStringLiteral("J"), *JigyosyoCD)
            .number(QStringLiteral("S"), *SigenCD)
            .text(QStringLiteral("ID"), Riyosya->RiyosyaID())
            .number(QStringLiteral("NO"), *SyuruiSeikyuNO);
        return statement;
    };
    // eachRow tells whether the read went through, not whether a row came; this flag tells a
    // record that is not stored from one that is.
    bool found = false;
    // The left join keeps a record whose recipient has no master row, and the ID is taken from the
    // record's own table for the same reason.
    const bool head = bound(billing::Statement(
                                QStringLiteral("select a.提供年月, a.利用額, a.医療費控除額, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ, a.ＩＤ番号 "
                                               "from RYOKIN.S種類別請求管理 a left join BASIC.要介護者マスタ b on b.ＩＤ番号 = a.ＩＤ番号 where ") +
                                keys(QStringLiteral("a."))))
                          .eachRow(*q, [&] {
                              found = true;
                              billing::readMonth(*q, QStringLiteral("提供年月"), *TeikyoNentuki);
                              recipients::readNumber(*q, QStringLiteral("利用額"), *RiyoGaku);
                              recipients::readNumber(*q, QStringLiteral("医療費控除額"), *IryohiKojyogaku);
                              billing::readRecipient(*q, QStringLiteral("ＩＤ番号"), *Riyosya);
                          });
    if (!head || !found)
        return false;
    int sum = 0;
    const bool lines = bound(billing::Statement(QStringLiteral("select SEQNO, 利用料金名, 回数, 金額 from RYOKIN.S種類別請求明細 where ") +
                                                keys(QString()) + QStringLiteral(" order by SEQNO")))
                           .eachRow(*q, [&] {
                               auto& line = *zx::zx_cast<TZUSyuruiSeikyuMeisai>(MeisaiList->ZXAdd());
                               recipients::readNumber(*q, QStringLiteral("SEQNO"), *line.SeqNO);
                               recipients::readText(*q, QStringLiteral("利用料金名"), *line.RiyoRyokinName);
                               recipients::readNumber(*q, QStringLiteral("回数"), *line.Kaisu);
                               recipients::readNumber(*q, QStringLiteral("金額"), *line.Kingaku);
                               // A line without an amount counts as 0: 1000, null and 500 give
                               // 1500. A record without lines gets the sum 0.
                               sum += line.Kingaku->IsNull() ? 0 : line.Kingaku->Number();
                           });
    // Set even when the line read broke off, in which case it covers just the lines read so far
    // and the result is false.
    Seikyugaku->SetNumber(sum);
    return lines;
}

TZUSyuruiSeikyuRiyosyaListView::TZUSyuruiSeikyuRiyosyaListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZUSyuruiSeikyuKanri* TZUSyuruiSeikyuRiyosyaListView::Kanri(int AIndex) const
{
    return zx::zx_cast<TZUSyuruiSeikyuKanri>(SyuruiSeikyuList->Items(AIndex));
}

bool TZUSyuruiSeikyuRiyosyaListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    struct Key {
        QString id;
        int number;
    };
    // The keys are gathered first and the records loaded after the walk has ended, so the queries
    // each record runs do not fall inside this one.
    std::vector<Key> keys;
    const bool read = billing::Statement(QStringLiteral("select ＩＤ番号, 種類別請求ＮＯ from RYOKIN.S種類別請求管理 where 請求処理対象年月 = :M and "
                                                        "請求管理グループＮＯ = :G and 事業所ＣＤ = :J and 社会資源ＣＤ = :S "
                                                        "order by ＩＤ番号, 種類別請求ＮＯ"))
                          .integer(QStringLiteral("M"), billing::yyyymm(*CSeikyuTaisyoTuki))
                          .number(QStringLiteral("G"), *CSeikyuGroupNO)
                          .number(QStringLiteral("J"), *CJigyosyoCD)
                          .number(QStringLiteral("S"), *CSigenCD)
                          .eachRow(*q, [&] {
                              keys.push_back({q->field(QStringLiteral("ＩＤ番号")).asText(),
                                              static_cast<int>(q->field(QStringLiteral("種類別請求ＮＯ")).asInteger())});
                          });
    if (!read)
        return false;
    for (const Key& key : keys) {
        auto& record = *zx::zx_cast<TZUSyuruiSeikyuKanri>(SyuruiSeikyuList->ZXAdd());
        // Four keys are the same for the whole list and the last two come from the row. With all
        // six set, each record runs two selects, so 30 records take 61 in all.
        record.SeikyuTaisyoTuki->Assign(CSeikyuTaisyoTuki);
        record.SeikyuGroupNO->Assign(CSeikyuGroupNO);
        record.JigyosyoCD->Assign(CJigyosyoCD);
        record.SigenCD->Assign(CSigenCD);
        record.Riyosya->SetRiyosyaID(key.id);
        record.SyuruiSeikyuNO->SetNumber(key.number);
        // One record that cannot be loaded, or is no longer stored, fails the whole list; the
        // records added until then stay in it, so a caller must not show the list on false.
        if (!record.LoadFromDB())
            return false;
    }
    return true;
}
