/*
 * Lists the history entries of the recipients who use an organisation within the open key's
 * period. One statement joins the usages (A), the recipient master (B), the history entries (C)
 * and, for a chosen care manager, the charges (E); each accepted row becomes an entry of
 * RiyosyaRirekiList. When a benefit class is asked for, LoadCareLevels then puts care levels on
 * those entries and KeepBenefitClass deletes the ones outside the class, so the three steps must
 * run in this order. They share one query, which each reading step closes when it has finished.
 */
#include "framework/business/recipients/ZBRiyosyaRireki.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXTimePattern.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QHash>

ZX_REGISTER_CLASS(TZBRiyosyaRireki, TZXTimeData)
ZX_REGISTER_CLASS(TZBRiyosyaRirekiView, TZXBasic)

namespace {

using recipients::StatementBuilder;

// The overlap of a row's period (from..to, either open when null) with the view's period;
// a bound of the view's period that is not set drops that half of the test.
void addOverlap(StatementBuilder& s, const QString& from, const QString& to, const TZXDateRange& period,
                const QString& prefix)
{
    // The bounds are tested crosswise, the row's start against the period's end and the row's end
    // against its start. For a period of 1 to 30 April, a row from 10 April with no end passes
    // both tests, one that ended on 31 March fails the second and one starting on 1 May fails the
    // first.
    if (!period.ToDate()->IsNull()) {
        s.add(QStringLiteral("and (%1 is null or %1 <= :%2To)").arg(from, prefix));
        // The prefix keeps the parameters apart, as one statement may hold this test for C, A and
        // E: CTo, ATo and ETo.
        s.dateTime(prefix + QStringLiteral("To"), period.ToDate()->Date());
    }
    if (!period.FrDate()->IsNull()) {
        s.add(QStringLiteral("and (%1 is null or %1 >= :%2From)").arg(to, prefix));
        s.dateTime(prefix + QStringLiteral("From"), period.FrDate()->Date());
    }
}

QString trimmed(const db::Query& query, const QString& column)
{
    return query.field(column).asText().trimmed();
}

} // namespace

TZBRiyosyaRireki::TZBRiyosyaRireki(TObject* AOwner) : TZXTimeData(AOwner) {}

TZBRiyosyaRirekiView::TZBRiyosyaRirekiView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Without another choice, care levels are judged as of the last day of the current month.
    CHokenKyufuKbn_KijyunDate->SetDate(rtl::lastDayOfMonth(rtl::today()));
}

TZBRiyosyaRireki* TZBRiyosyaRirekiView::Rireki(int Index) const
{
    return zx::zx_cast<TZBRiyosyaRireki>(RiyosyaRirekiList->Items(Index));
}

bool TZBRiyosyaRirekiView::LoadFromDB()
{
    // Cleared before anything can fail, so a failed load never leaves the entries of an earlier
    // search.
    RiyosyaRirekiList->Clear();
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    TZXKikanID& kikan = *ZXOpenKey()->ZXKikanID();
    // Loaded before its codes are used: KikanID narrows the statement, SigenCD decides the benefit
    // class in KeepBenefitClass.
    kikan.LoadFromDB();
    // Without the start parameters the kind counts as 0, which selects the BASIC views instead of
    // the GROUPWARE ones; the room usage is chosen separately.
    const int systemKind = gFuncParam != nullptr ? gFuncParam->inSystemKind : 0;
    // A read that fails (the failure told) leaves what was read before it: the care
    // levels not read, the entries are not narrowed by them.
    if (LoadEntries(*query, kikan.KikanID(), systemKind) && !CHokenKyufuKbn->Text().isEmpty() &&
        LoadCareLevels(*query))
        KeepBenefitClass(kikan.SigenCD());
    return true;
}

bool TZBRiyosyaRirekiView::LoadEntries(db::Query& Query, int KikanCD, int SystemKind)
{
    const TZXDateRange& period = *ZXOpenKey()->ZXDateRange();
    const bool room = CIsRoomRireki->Value();
    const bool operations = SystemKind != 0;
    const QString gaito = CGaitoUmu->Text();
    const QString recipient = CRiyosyaID->IsNull() ? QString() : CRiyosyaID->GetRiyosyaID(0);
    StatementBuilder s;
    // The same text serves the select and the group by. A column added here reaches both, as the
    // database demands of a grouped select without aggregates.
    const QString columns = QStringLiteral(
        "B.氏名姓, B.氏名名, B.性別, B.旧措置対象, C.区分, C.区分名, B.ＩＤ番号, C.開始年月日, C.終了年月日, C.情報１, C.情報２, "
        "C.情報３, C.情報４, C.履歴ＮＯ, C.サービス機関ＣＤ, C.担当職員ＣＤ, C.担当サービス機関ＣＤ, C.担当保険給付区分, C.担当開始日");
    s.add(QStringLiteral("select ") + columns + QStringLiteral(" from ")
          + (room ? QStringLiteral("GROUPWARE.居室利用履歴VIEW A, ") : QStringLiteral("BASIC.利用履歴 A, ")));

    // The history entries, as a sub-select of the history view.
    const QString history = room ? QStringLiteral("GROUPWARE.R利用者履歴VIEW")
                                 : operations ? QStringLiteral("GROUPWARE.R利用者履歴VIEW2") : QStringLiteral("BASIC.R利用者履歴VIEW");
    // The conditions on entries stand inside the sub-select because C may be outer-joined: in the
    // outer where clause they would also drop the usages without an entry, whose C columns are
    // null. The opening condition on 区分 lets each later one start with "and", and ensures that a
    // null 区分 in the result can only mean "no entry".
    s.add(QStringLiteral("(select 区分, 区分名, ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日, 履歴ＮＯ, 情報１, 情報２, 情報３, "
                         "情報４, 担当職員ＣＤ, 担当サービス機関ＣＤ, 担当保険給付区分, 担当開始日")
          + (operations ? QStringLiteral(", 運用グループID, 運用事業ID") : QString()) + QStringLiteral(" from ") + history
          + QStringLiteral(" where 区分 is not null"));
    addOverlap(s, QStringLiteral("開始年月日"), QStringLiteral("終了年月日"), period, QStringLiteral("C"));
    // Each kind becomes a parameter of its own: "015, 020," gives ":Kbn0, :Kbn1" bound to "015"
    // and "020", as the empty last part is skipped and blanks are trimmed.
    const QStringList kinds = CRirekiKbn->Text().split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (!kinds.isEmpty()) {
        QStringList names;
        for (int i = 0; i < kinds.size(); ++i) {
            names << QStringLiteral(":Kbn%1").arg(i);
            s.text(QStringLiteral("Kbn%1").arg(i), kinds[i].trimmed());
        }
        s.add(QStringLiteral("and 区分 in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    if (!recipient.isEmpty()) {
        s.add(QStringLiteral("and ＩＤ番号 = :CRiyosyaID"));
        s.text(QStringLiteral("CRiyosyaID"), recipient);
    }
    // Compares the whole text, so the operation group and project narrow the entries only when one
    // of these kinds is asked for alone. Only the view used with a system kind other than 0 is
    // read with these two columns.
    if (operations && (CRirekiKbn->Text() == QLatin1String("015") || CRirekiKbn->Text() == QLatin1String("020"))) {
        s.add(QStringLiteral("and 運用グループID = :UnyoGroup and 運用事業ID = :UnyoProject"));
        s.integer(QStringLiteral("UnyoGroup"), ZXOpenKey()->ZXUnyoGroupID()->Number());
        s.integer(QStringLiteral("UnyoProject"), ZXOpenKey()->ZXUnyoProjectID()->Number());
    }
    s.add(QStringLiteral(") C, BASIC.要介護者マスタ B"));

    const bool careManager = !CSienSenmoninCD->IsNull();
    if (careManager)
        s.add(operations ? QStringLiteral(", GROUPWARE.ZXケアマネVIEW E") : QStringLiteral(", BASIC.S職員担当利用者 E"));

    // With "1" the plain join drops recipients without an entry. Any other value keeps them
    // through the outer join, with null C columns; "2" is then sorted out while reading the rows.
    s.add(gaito == QLatin1String("1") ? QStringLiteral("where A.ＩＤ番号 = C.ＩＤ番号") : QStringLiteral("where A.ＩＤ番号 = C.ＩＤ番号(+)"));
    s.add(QStringLiteral("and A.ＩＤ番号 = B.ＩＤ番号 and A.サービス機関ＣＤ = :KikanCD"));
    s.integer(QStringLiteral("KikanCD"), KikanCD);
    if (!recipient.isEmpty()) {
        s.add(QStringLiteral("and A.ＩＤ番号 = :ARiyosyaID"));
        s.text(QStringLiteral("ARiyosyaID"), recipient);
    }
    // The usage itself must overlap the period too, not only the entry: an entry within the period
    // does not list a recipient whose usage ended before it.
    addOverlap(s, QStringLiteral("A.開始年月日"), QStringLiteral("A.終了年月日"), period, QStringLiteral("A"));
    if (!CRiyoKbn->Text().isEmpty()) {
        s.add(QStringLiteral("and A.利用区分ＣＤ = :RiyoKbn"));
        s.integer(QStringLiteral("RiyoKbn"), recipients::integerOf(CRiyoKbn->Text()));
    }
    if (!CKensakuKbn->Text().isEmpty()) {
        s.add(QStringLiteral("and A.検索区分ＣＤ = :KensakuKbn"));
        s.integer(QStringLiteral("KensakuKbn"), recipients::integerOf(CKensakuKbn->Text()));
    }
    if (!CTantoCD->IsNull()) {
        s.add(QStringLiteral("and A.職員ＣＤ = :TantoCD"));
        s.integer(QStringLiteral("TantoCD"), CTantoCD->Number());
    }
    if (!CRiyosyaIDLike->Text().isEmpty()) {
        s.add(QStringLiteral("and B.ＩＤ番号 like :IDLike escape '!'"));
        // The closing "%" is added after the typed text has been made literal, so it is the only
        // wildcard: "12" finds ids beginning with 12, such as 120 and 1234.
        s.text(QStringLiteral("IDLike"), recipients::literalLikeText(CRiyosyaIDLike->Text()) + QLatin1Char('%'));
    }
    if (!CRiyosyaKanaLike->Text().isEmpty()) {
        // The trailing blanks are cut off before joining, so a search text may run on from the
        // family name's reading into the given name's.
        s.add(QStringLiteral("and (rtrim(B.氏名姓カナ) || rtrim(B.氏名名カナ)) like :KanaLike escape '!'"));
        s.text(QStringLiteral("KanaLike"), recipients::literalLikeText(CRiyosyaKanaLike->Text()) + QLatin1Char('%'));
    }
    if (!CTikiCD->Text().isEmpty()) {
        s.add(QStringLiteral("and B.地域ＣＤ = :TikiCD"));
        s.text(QStringLiteral("TikiCD"), CTikiCD->Text());
    }
    if (!CSeibetu->Text().isEmpty()) {
        s.add(QStringLiteral("and B.性別 = :Seibetu"));
        s.text(QStringLiteral("Seibetu"), CSeibetu->Text());
    }
    if (careManager) {
        // The two charge tables name their columns differently, but both are tied to the usage's
        // recipient and organisation; without that, a charge held at another organisation would
        // count. Both branches use :Sien, which is bound once below.
        if (operations) {
            s.add(QStringLiteral("and E.利用者ID = A.ＩＤ番号 and E.支援事業者ＣＤ = A.サービス機関ＣＤ and E.支援担当者ＣＤ = :Sien "
                                 "and E.運用グループID = :EGroup and E.運用事業ID = :EProject"));
            s.integer(QStringLiteral("EGroup"), ZXOpenKey()->ZXUnyoGroupID()->Number());
            s.integer(QStringLiteral("EProject"), ZXOpenKey()->ZXUnyoProjectID()->Number());
        } else {
            s.add(QStringLiteral("and E.ＩＤ番号 = A.ＩＤ番号 and E.サービス機関ＣＤ = A.サービス機関ＣＤ and E.職員ＣＤ = :Sien"));
        }
        s.integer(QStringLiteral("Sien"), CSienSenmoninCD->Number());
        // The charge must overlap the period as well, so a care manager whose charge ended earlier
        // does not bring the recipient into the list.
        addOverlap(s, QStringLiteral("E.開始日"), QStringLiteral("E.終了日"), period, QStringLiteral("E"));
    }
    // "2" sorts by id; the others sort by reading, with the id keeping recipients of the same
    // reading apart. "3" mixes a recipient's kinds in order of date, while the default keeps each
    // kind together.
    const QString order = CHyojiJyun->Text() == QLatin1String("2")
                              ? QStringLiteral("B.ＩＤ番号, C.区分, C.開始年月日")
                          : CHyojiJyun->Text() == QLatin1String("3")
                              ? QStringLiteral("B.氏名姓カナ, B.氏名名カナ, B.ＩＤ番号, C.開始年月日, C.区分")
                              : QStringLiteral("B.氏名姓カナ, B.氏名名カナ, B.ＩＤ番号, C.区分, C.開始年月日");
    // Grouped by everything selected, so that a recipient used twice in the period shows once.
    s.add(QStringLiteral("group by ") + order + QStringLiteral(", ") + columns);
    s.add(QStringLiteral("order by ") + order);
    if (!s.build().open(Query))
        return false;
    for (; !Query.eof(); Query.next()) {
        // A null kind marks a usage for which the outer join found no entry. With "2" only these
        // rows stay, giving the recipients without a matching entry.
        const bool hasKind = !Query.field(QStringLiteral("区分")).isNull();
        if (gaito == QLatin1String("2") && hasKind)
            continue;
        // The statement ties only the usage to the organisation, so entries made at another one
        // are dropped here. A null code passes: it belongs to an entry without an organisation or
        // to a row without any entry.
        const db::Field entryKikan = Query.field(QStringLiteral("サービス機関ＣＤ"));
        if (!entryKikan.isNull() && entryKikan.asInteger() != KikanCD)
            continue;
        auto& entry = *zx::zx_cast<TZBRiyosyaRireki>(RiyosyaRirekiList->ZXAdd());
        entry.ZXTimePattern()->PatternKbn = 3;
        TZXRiyosyaID& id = *entry.ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaID(Query.field(QStringLiteral("ＩＤ番号")).asText());
        id.SetRiyosyaName(trimmed(Query, QStringLiteral("氏名姓")) + QLatin1Char(' ') + trimmed(Query, QStringLiteral("氏名名")));
        id.SetSeibetu(Query.field(QStringLiteral("性別")).asText());
        recipients::readRange(Query, QStringLiteral("開始年月日"), QStringLiteral("終了年月日"), *entry.ZXTimePattern()->Period());
        recipients::readText(Query, QStringLiteral("区分"), *entry.RirekiKbn);
        entry.RirekiKbnName->SetText(trimmed(Query, QStringLiteral("区分名")));
        entry.Info1->SetText(trimmed(Query, QStringLiteral("情報１")));
        entry.Info2->SetText(trimmed(Query, QStringLiteral("情報２")));
        entry.Info3->SetText(trimmed(Query, QStringLiteral("情報３")));
        entry.Info4->SetText(trimmed(Query, QStringLiteral("情報４")));
        recipients::readNumber(Query, QStringLiteral("履歴ＮＯ"), *entry.ZXOpenKey()->ZXRirekiNO());
        recipients::readNumber(Query, QStringLiteral("担当職員ＣＤ"), *entry.CM_SyokuinCD);
        recipients::readNumber(Query, QStringLiteral("担当サービス機関ＣＤ"), *entry.CM_KikanCD);
        recipients::readText(Query, QStringLiteral("担当保険給付区分"), *entry.CM_HokenKbn);
        recipients::readDate(Query, QStringLiteral("担当開始日"), *entry.CM_FrDate);
        recipients::readText(Query, QStringLiteral("旧措置対象"), *entry.KyuSotiTaisyo);
    }
    // Frees the shared query for the care levels read next.
    Query.close();
    return true;
}

bool TZBRiyosyaRirekiView::LoadCareLevels(db::Query& Query)
{
    StatementBuilder s;
    // Takes the certifications valid on the reference date, a missing start or end counting as
    // open. With no recipient chosen it reads those of everybody, listed or not.
    s.add(QStringLiteral("select distinct ＩＤ番号, 二次要介護区分ＣＤ, 交付年月日, 有効期間開始, 申請種別ＣＤ "
                         "from BASIC.要介護認定情報履歴 where (有効期間開始 is null or 有効期間開始 <= :Kijun) "
                         "and (有効期間終了 is null or 有効期間終了 >= :Kijun)"));
    s.dateTime(QStringLiteral("Kijun"), CHokenKyufuKbn_KijyunDate->Date());
    if (!CRiyosyaID->IsNull()) {
        s.add(QStringLiteral("and ＩＤ番号 = :ID"));
        s.text(QStringLiteral("ID"), CRiyosyaID->GetRiyosyaID(0));
    }
    s.add(QStringLiteral("order by ＩＤ番号, 交付年月日 desc, 有効期間開始 desc, 申請種別ＣＤ desc "));
    if (!s.build().open(Query))
        return false;
    // Every entry of the recipient takes the level; a later row of the same recipient wins.
    QHash<QString, QList<TZBRiyosyaRireki*>> byRecipient;
    // Indexes the entries by id, so the rows are matched without searching the list for each one.
    // The index holds plain pointers into the list, so no entry may be deleted until the loop
    // below is done.
    for (int i = 0; i < RiyosyaRirekiList->Count(); ++i)
        byRecipient[Rireki(i)->ZXOpenKey()->ZXRiyosyaID()->GetRiyosyaID(0)] << Rireki(i);
    for (; !Query.eof(); Query.next()) {
        const auto found = byRecipient.constFind(Query.field(QStringLiteral("ＩＤ番号")).asText());
        // The certification belongs to somebody who is not in the list.
        if (found == byRecipient.constEnd())
            continue;
        for (TZBRiyosyaRireki* entry : *found)
            recipients::readNumber(Query, QStringLiteral("二次要介護区分ＣＤ"), *entry->CurYokaigoKbn);
    }
    Query.close();
    return true;
}

void TZBRiyosyaRirekiView::KeepBenefitClass(int SigenCD)
{
    // Runs backwards because a deletion moves up the entries after it: going forwards, deleting
    // entry 2 would put entry 3 in its place and the loop would step over it.
    for (int i = RiyosyaRirekiList->Count() - 1; i >= 0; --i) {
        const TZBRiyosyaRireki& entry = *Rireki(i);
        // An entry that received no care level has no class and is removed; testing this first
        // keeps a null level out of the class lookup. The class depends on the organisation's
        // resource code and the recipient's 旧措置対象 mark as well as on the level.
        const bool inClass = !entry.CurYokaigoKbn->IsNull()
                             && TMasterInfo::GetKaigoYoboKbnEx(SigenCD, entry.KyuSotiTaisyo->Text(),
                                                               entry.CurYokaigoKbn->Number())
                                    == CHokenKyufuKbn->Text();
        if (!inClass)
            RiyosyaRirekiList->Delete(i);
    }
}
