/*
 * Loads, checks, deletes and saves the user fees that one office has for one social resource,
 * stored in BASIC.M事業所利用料金 with one row for each version of a fee. The list view carries the
 * selection criteria, which have to be set before a load, save or deletion, and a single fee
 * reaches the office and resource through the list it belongs to. When nothing is stored yet, the
 * load fills the list from the resource's charge kinds and saves it in a transaction of its own. A
 * save calls the base save, inserts every listed fee and links each classified one to its category
 * group through CategoryLinks.
 */
#include "framework/business/masters/ZBRiyoRyokin.h"

#include "framework/business/masters/ZBCategory.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>
#include <optional>
#include <vector>

ZX_REGISTER_CLASS(TZBRiyoRyokin, TZXBasic)
ZX_REGISTER_CLASS(TZBRiyoRyokinListView, TZXBasic)

namespace {

using recipients::RowInsert;
using recipients::Statement;
using recipients::StatementBuilder;

const QString kFeeTable = QStringLiteral("BASIC.M事業所利用料金");

// In these columns "2" stands for yes; every other text, "1" included, reads as no.
bool flagOf(const db::Query& query, const QString& column)
{
    return query.field(column).asText() == QStringLiteral("2");
}

// Whether the office and resource's rows of the table name the fee.
bool feeUsedIn(db::Query& query, const QString& table, int office, int resource, int fee, bool& used)
{
    // A table name cannot be a bound parameter, so it is put into the text first; both calls in
    // this file pass fixed names. When the statement cannot be opened, used keeps its old value,
    // so the caller must look at the return value before it.
    if (!Statement(QStringLiteral("select count(*) as 件数 from %1 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2 "
                                  "and 利用料金ＣＤ = :P3")
                       .arg(table))
             .integer(QStringLiteral("P1"), office)
             .integer(QStringLiteral("P2"), resource)
             .integer(QStringLiteral("P3"), fee)
             .open(query))
        return false;
    // A count without grouping gives exactly one row, even for no matches, so the field can be
    // read without testing for the end.
    used = query.field(QStringLiteral("件数")).asInteger() > 0;
    query.close();
    return true;
}

// Copies the current row into the fee without moving the query. The order of the reads matters
// around the unit price, whose number of decimals comes from another column of the same row.
void readFee(const db::Query& query, TZBRiyoRyokin& fee, bool withOrder)
{
    recipients::readNumber(query, QStringLiteral("利用料金ＣＤ"), *fee.CD);
    recipients::readDate(query, QStringLiteral("適用開始年月日"), *fee.TekiyoStart);
    recipients::readDate(query, QStringLiteral("適用終了年月日"), *fee.TekiyoEnd);
    recipients::readText(query, QStringLiteral("利用料金名"), *fee.Name);
    recipients::readText(query, QStringLiteral("略称１"), *fee.RyakuName1);
    recipients::readText(query, QStringLiteral("略称２"), *fee.RyakuName2);
    fee.NameCanEdit->SetValue(flagOf(query, QStringLiteral("利用料金名変更可否")));
    recipients::readNumber(query, QStringLiteral("基本分類ＣＤ"), *fee.KihonBunruiCD);
    recipients::readText(query, QStringLiteral("利用料金種別"), *fee.Syubetu);
    recipients::readText(query, QStringLiteral("算定単位"), *fee.SanteiTani);
    recipients::readText(query, QStringLiteral("単価表示桁区分"), *fee.TankaHyojiketaKbn);
    // The digit setting has to be read before this point and the precision set before the two
    // amounts are read, so that they arrive in fields already set up for them. A setting of "2"
    // gives both the unit price and the included tax two decimals.
    const int decimals = static_cast<int>(recipients::integerOf(fee.TankaHyojiketaKbn->Text()));
    fee.Tanka->SetPrecision(decimals);
    fee.SyohizeiUtiGaku->SetPrecision(decimals);
    recipients::readFloat(query, QStringLiteral("単価"), *fee.Tanka);
    recipients::readText(query, QStringLiteral("端数処理区分"), *fee.HasusyoriKbn);
    recipients::readText(query, QStringLiteral("単価種別"), *fee.TankaSyubetu);
    recipients::readText(query, QStringLiteral("単位ＣＤ"), *fee.TanniCD);
    recipients::readText(query, QStringLiteral("消費税対象"), *fee.SyohizeiTaisyo);
    recipients::readFloat(query, QStringLiteral("内消費税額"), *fee.SyohizeiUtiGaku);
    recipients::readText(query, QStringLiteral("医療費控除対象"), *fee.IryohiKojoTaisyo);
    recipients::readText(query, QStringLiteral("法人軽減対象"), *fee.HojinKeigenTaisyo);
    recipients::readText(query, QStringLiteral("補足給付対象"), *fee.TokuteiNyusyoTaisyo);
    recipients::readText(query, QStringLiteral("集計期間区分"), *fee.SyukeiKikanKbn);
    recipients::readNumber(query, QStringLiteral("集計期間加減月数"), *fee.SyukeiKikanZogenTuki);
    recipients::readNumber(query, QStringLiteral("集計期間集計月数"), *fee.SyukeiKikanSyukeiTukisu);
    // The stored order is only needed when one item is loaded, because the save then writes it
    // back. For a whole list the save numbers the rows by position and ignores Juni.
    if (withOrder)
        recipients::readNumber(query, QStringLiteral("順位"), *fee.Juni);
    recipients::readText(query, QStringLiteral("連携ＣＤ"), *fee.LinkCD);
    fee.TaikyojiSaiteiHiTekiyo->SetValue(flagOf(query, QStringLiteral("退去時最低支払非適用")));
    recipients::readNumber(query, QStringLiteral("他請求先請求方法"), *fee.TaSeikyusakiSeikyuHoho);
    fee.NyuinjiSaiteiHiTekiyo->SetValue(flagOf(query, QStringLiteral("入院時最低支払非適用")));
    recipients::readNumber(query, QStringLiteral("最低支払入院日数"), *fee.NyuinjiSaiteiHiTekiyoNissu);
    recipients::readNumber(query, QStringLiteral("利用料金種別枝番"), *fee.SyubetuEdaNO);
    recipients::readNumber(query, QStringLiteral("グループ化区分"), *fee.GroupingKbn);
}

} // namespace

// ---- TZBRiyoRyokin

TZBRiyoRyokin::TZBRiyoRyokin(TObject* AOwner) : TZXBasic(AOwner)
{
    CD->SetListAutoSetType(laCode);
    Name->SetListAutoSetType(laName);
    // A new item starts on the first day of the current month.
    TekiyoStart->SetDate(rtl::firstDayOfMonth(rtl::today()));
}

// The owning list, or null for a fee that stands alone. DeleteCheck lets such a fee pass, while
// DeleteDB reports failure for it, since without the list the office and resource are unknown.
const TZBRiyoRyokinListView* TZBRiyoRyokin::View() const
{
    return zx::zx_cast<TZBRiyoRyokinListView>(Parent());
}

// Looks for two uses of the fee with different outcomes: a use in the invoice details forbids the
// deletion, a use in the office's calculation items only brings up a warning.
bool TZBRiyoRyokin::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    const TZBRiyoRyokinListView* view = View();
    // A fee that has no code yet cannot be named by any stored row, so there is nothing to look
    // up.
    if (CD->IsNull() || view == nullptr)
        return true;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const int office = view->CJigyosyoCD->Number();
    const int resource = view->CSigenCD->Number();
    bool invoiced = false;
    recipients::LoadingWindow loading;
    // A check that cannot read the invoices refuses the deletion rather than risk
    // deleting an item invoices still name.
    if (!feeUsedIn(*query, QStringLiteral("RYOKIN.S種類別請求明細"), office, resource, CD->Number(), invoiced))
        return false;
    if (invoiced) {
        // The loading window is closed by hand before the message, as it would otherwise still be
        // open while the user reads it.
        loading.Close();
        ZXR().MWarning(QStringLiteral("利用者請求システムで使用されているため削除できません"));
        return false;
    }
    bool calculated = false;
    if (!feeUsedIn(*query, QStringLiteral("BASIC.M事業所算定項目"), office, resource, CD->Number(), calculated))
        return false;
    loading.Close();
    // This is a notice, not a refusal: the method goes on to return true and the deletion stays
    // allowed.
    if (calculated)
        ZXR().MWarning(QStringLiteral("＜削除を行う前に以下の点にご注意ください＞\r\n\r\n"
                                      " 当該利用料金項目に算定項目が設定されています。\r\n"
                                      " 算定項目の削除は、各システムの月間または週間ｽｹｼﾞｭｰﾙに関連付けられている場合、\r\n"
                                      " システムに悪影響を及ぼす可能性があります"));
    return true;
}

bool TZBRiyoRyokin::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    const TZBRiyoRyokinListView* view = View();
    db::Query* query = recipients::hostQuery();
    // A fee without a code has no stored rows, so deleting it succeeds without a statement. A
    // missing list or query gives false, because then the rows could not be addressed.
    if (view == nullptr || query == nullptr || CD->IsNull())
        return view != nullptr && query != nullptr;
    // There is no condition on the start date, so all versions of the fee go together: with fee 5
    // stored from 1 April and again from 1 October, both rows are deleted.
    return Statement(QStringLiteral("delete from %1 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2 and 利用料金ＣＤ = :P3")
                         .arg(kFeeTable))
        .number(QStringLiteral("P1"), *view->CJigyosyoCD)
        .number(QStringLiteral("P2"), *view->CSigenCD)
        .number(QStringLiteral("P3"), *CD)
        .execute(*query);
}

// ---- TZBRiyoRyokinListView

TZBRiyoRyokinListView::TZBRiyoRyokinListView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The office and resource's rows as stored, of the one item when it is named.
    SetRecordGuard(TZXRecordGuard::Compared({kFeeTable,
                                             {{QStringLiteral("事業所ＣＤ"), [this] { return CJigyosyoCD; }},
                                              {QStringLiteral("社会資源ＣＤ"), [this] { return CSigenCD; }}},
                                             {},
                                             {TZXGuardedRows::KeyWhenSet(QStringLiteral("利用料金ＣＤ"), [this] { return CRyokinCD; })}}));
}

TZBRiyoRyokin* TZBRiyoRyokinListView::RiyoRyokin(int Index) const
{
    return zx::zx_cast<TZBRiyoRyokin>(RiyoRyokinList->Items(Index));
}

// Searches from the end because the load puts the versions of a fee in ascending order of start
// date, so the last match is normally the newest one loaded. Items still without a code are passed
// over.
TZBRiyoRyokin* TZBRiyoRyokinListView::FindRiyoRyokin(int ACode) const
{
    for (int index = RiyoRyokinList->Count() - 1; index >= 0; --index) {
        if (!RiyoRyokin(index)->CD->IsNull() && RiyoRyokin(index)->CD->Number() == ACode)
            return RiyoRyokin(index);
    }
    return nullptr;
}

// Both ends of the period count as inside, and a null end means it is still open. A version from 1
// April to 30 September matches on 30 September but not on 1 October. Pass a date without a time
// of day, since noon on 30 September is already later than that end date. If periods overlap, the
// first one in the list wins.
TZBRiyoRyokin* TZBRiyoRyokinListView::FindRiyoRyokinAt(int ACode, TDateTime ADate) const
{
    for (int index = 0; index < RiyoRyokinList->Count(); ++index) {
        TZBRiyoRyokin* fee = RiyoRyokin(index);
        if (!fee->CD->IsNull() && fee->CD->Number() == ACode && fee->TekiyoStart->Date() <= ADate &&
            (fee->TekiyoEnd->IsNull() || fee->TekiyoEnd->Date() >= ADate))
            return fee;
    }
    return nullptr;
}

// Closes each version on the day before the next one starts: starts of 1 April and 1 October give
// the first an end of 30 September. It requires a list holding the versions of a single fee in
// ascending order of start date. The last version keeps the end it has, and a list of one or none
// is left alone.
void TZBRiyoRyokinListView::SetTekiyoEnd()
{
    for (int index = 0; index + 1 < RiyoRyokinList->Count(); ++index)
        RiyoRyokin(index)->TekiyoEnd->SetDate(RiyoRyokin(index + 1)->TekiyoStart->Date() - 1);
}

// Proposes fees from the charge kinds set up for the resource. Only kinds also present in the
// general table BASIC.M利用料金種別 are taken, as the two are joined on the kind. A failed read returns
// quietly with the list unchanged. New items get no code here; SaveToDB numbers them.
void TZBRiyoRyokinListView::LoadSigenRyokinSyubetu()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !Statement(QStringLiteral("select A.利用料金種別, A.適用開始日, A.適用終了日, A.利用料金名 as A名, A.略称１ as A略称１, "
                                  "A.略称２ as A略称２, A.医療費控除対象, B.利用料金名 as B名, B.略称１ as B略称１, "
                                  "B.略称２ as B略称２, B.算定単位, B.基本分類ＣＤ, B.単価種別, B.グループ化区分 "
                                  "from BASIC.M社会資源料金種別 A, BASIC.M利用料金種別 B "
                                  "where A.利用料金種別 = B.利用料金種別 and A.社会資源ＣＤ = :P1 order by A.順位"))
             .number(QStringLiteral("P1"), *CSigenCD)
             .open(*query))
        return;
    // The resource's own wording has priority, and the general one steps in when it is empty. Each
    // of the three names is decided separately, so a fee can have its own name and a general
    // abbreviation.
    const auto either = [&](const char* own, const char* general) {
        const QString text = query->field(QString::fromUtf8(own)).asText();
        return text.isEmpty() ? query->field(QString::fromUtf8(general)).asText() : text;
    };
    for (; !query->eof(); query->next()) {
        const QString kind = query->field(QStringLiteral("利用料金種別")).asText();
        TZBRiyoRyokin* fee = nullptr;
        // One item per kind: a kind that returns in a later row reuses its item, so the row with
        // the higher 順位 overwrites the earlier values. Two rows of one kind therefore give one fee
        // with the dates and names of the second.
        for (int index = RiyoRyokinList->Count() - 1; index >= 0 && fee == nullptr; --index) {
            if (RiyoRyokin(index)->Syubetu->Text() == kind)
                fee = RiyoRyokin(index);
        }
        if (fee == nullptr)
            fee = zx::zx_cast<TZBRiyoRyokin>(RiyoRyokinList->ZXAdd());
        fee->Syubetu->SetText(kind);
        recipients::readText(*query, QStringLiteral("算定単位"), *fee->SanteiTani);
        recipients::readDate(*query, QStringLiteral("適用開始日"), *fee->TekiyoStart);
        recipients::readDate(*query, QStringLiteral("適用終了日"), *fee->TekiyoEnd);
        fee->Name->SetText(either("A名", "B名"));
        fee->RyakuName1->SetText(either("A略称１", "B略称１"));
        fee->RyakuName2->SetText(either("A略称２", "B略称２"));
        recipients::readText(*query, QStringLiteral("医療費控除対象"), *fee->IryohiKojoTaisyo);
        recipients::readNumber(*query, QStringLiteral("基本分類ＣＤ"), *fee->KihonBunruiCD);
        recipients::readText(*query, QStringLiteral("単価種別"), *fee->TankaSyubetu);
        recipients::readNumber(*query, QStringLiteral("グループ化区分"), *fee->GroupingKbn);
        // The statement brings no values for the fields from here on, so every proposed fee gets
        // the same fixed ones. The included tax is cleared to null, not set to zero.
        fee->HojinKeigenTaisyo->SetText(QStringLiteral("1"));
        fee->SyohizeiTaisyo->SetText(QStringLiteral("1"));
        fee->SyohizeiUtiGaku->Clear();
        fee->NameCanEdit->SetValue(true);
        fee->SyukeiKikanKbn->SetText(QStringLiteral("1"));
    }
    query->close();
}

// Works in two steps: it first counts whether the office has any fee for the resource, then either
// proposes a first list or reads the rows that fit the criteria. Office and resource are both
// required; without them the load fails before any statement.
bool TZBRiyoRyokinListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    if (CJigyosyoCD->IsNull() || CSigenCD->IsNull())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (!Statement(QStringLiteral("select count(*) as 件数 from %1 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2").arg(kFeeTable))
             .number(QStringLiteral("P1"), *CJigyosyoCD)
             .number(QStringLiteral("P2"), *CSigenCD)
             .open(*query))
        return false;
    // The count leaves out the fee code and the dates on purpose of the decision below: criteria
    // that merely match nothing give an empty list and must not set off the first filling.
    const bool none = query->field(QStringLiteral("件数")).asInteger() == 0;
    query->close();
    if (none) {
        db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
        // The first filling needs a transaction of its own, so it is skipped when one is already
        // running; the load then succeeds with an empty list.
        if (database != nullptr && !database->inTransaction()) {
            LoadSigenRyokinSyubetu();
            database->startTransaction();
            // Both ways of failing undo the stored rows: a false result rolls back, and an
            // exception rolls back and travels on to the caller. After a false result the proposed
            // fees remain in the list and the load still returns true.
            try {
                SaveToDB() ? database->commit() : database->rollback();
            } catch (...) {
                database->rollback();
                throw;
            }
        }
        return true;
    }

    StatementBuilder s;
    // Two independent choices shape the statement: whether to show each fee with its newest
    // version's period and version count, and which period the rows must fit. A kind of "1" or "2"
    // without the date it needs counts as no period condition.
    const bool latest = CRyokinCorrect->Value();
    const QString kind = CDateCyusyutuKbn->Text();
    const bool onDate = kind == QStringLiteral("1") && !CKijunDate->IsNull();
    const bool overlapping = kind == QStringLiteral("2") &&
                             (!CKijunDateRange->FrDate()->IsNull() || !CKijunDateRange->ToDate()->IsNull());
    // The latest version of each item (B) and, for its period, that version's row (C).
    s.add(latest ? QStringLiteral("select A.*, B.更新回数, C.適用開始年月日 as 最新開始, C.適用終了年月日 as 最新終了 "
                                  "from BASIC.M事業所利用料金 A, "
                                  "(select 利用料金ＣＤ, max(適用開始年月日) as 最新開始日, count(*) as 更新回数 "
                                  "from BASIC.M事業所利用料金 where 事業所ＣＤ = :BJigyosyo and 社会資源ＣＤ = :BSigen "
                                  "group by 利用料金ＣＤ) B, BASIC.M事業所利用料金 C "
                                  "where A.利用料金ＣＤ = B.利用料金ＣＤ and C.事業所ＣＤ = A.事業所ＣＤ "
                                  "and C.社会資源ＣＤ = A.社会資源ＣＤ and C.利用料金ＣＤ = A.利用料金ＣＤ "
                                  "and C.適用開始年月日 = B.最新開始日 and")
                 : QStringLiteral("select A.* from BASIC.M事業所利用料金 A where"));
    // The inner select has parameters of its own and exists only in the latest form, so they are
    // bound only then.
    if (latest) {
        s.integer(QStringLiteral("BJigyosyo"), CJigyosyoCD->Number());
        s.integer(QStringLiteral("BSigen"), CSigenCD->Number());
    }
    s.add(QStringLiteral("A.事業所ＣＤ = :Jigyosyo and A.社会資源ＣＤ = :Sigen"));
    s.integer(QStringLiteral("Jigyosyo"), CJigyosyoCD->Number());
    s.integer(QStringLiteral("Sigen"), CSigenCD->Number());
    if (!CRyokinCD->IsNull()) {
        s.add(QStringLiteral("and A.利用料金ＣＤ = :Ryokin"));
        s.integer(QStringLiteral("Ryokin"), CRyokinCD->Number());
    }
    if (onDate) {
        s.add(QStringLiteral("and A.適用開始年月日 <= :Kijun and (A.適用終了年月日 is null or A.適用終了年月日 >= :Kijun)"));
        s.dateTime(QStringLiteral("Kijun"), CKijunDate->Date());
    } else if (overlapping) {
        // Two periods overlap when each starts no later than the other ends. A version from 1
        // April to 30 September therefore fits a range from 1 September to 31 October. A missing
        // end of the range simply drops its half of the test.
        if (!CKijunDateRange->ToDate()->IsNull()) {
            s.add(QStringLiteral("and A.適用開始年月日 <= :RangeTo"));
            s.dateTime(QStringLiteral("RangeTo"), CKijunDateRange->ToDate()->Date());
        }
        if (!CKijunDateRange->FrDate()->IsNull()) {
            s.add(QStringLiteral("and (A.適用終了年月日 is null or A.適用終了年月日 >= :RangeFrom)"));
            s.dateTime(QStringLiteral("RangeFrom"), CKijunDateRange->FrDate()->Date());
        }
        if (latest) {
            // Each item once: the newest of its versions that overlap the range.
            s.add(QStringLiteral("and A.適用開始年月日 = (select max(D.適用開始年月日) from BASIC.M事業所利用料金 D "
                                 "where D.事業所ＣＤ = A.事業所ＣＤ and D.社会資源ＣＤ = A.社会資源ＣＤ "
                                 "and D.利用料金ＣＤ = A.利用料金ＣＤ"));
            // The inner select has to repeat the range. With versions from 1 April and 1 October
            // and a range ending on 31 August, an unrestricted maximum would be 1 October, which
            // the outer condition rejects, and the fee would vanish from the list.
            if (!CKijunDateRange->ToDate()->IsNull()) {
                s.add(QStringLiteral("and D.適用開始年月日 <= :NewestTo"));
                s.dateTime(QStringLiteral("NewestTo"), CKijunDateRange->ToDate()->Date());
            }
            if (!CKijunDateRange->FrDate()->IsNull()) {
                s.add(QStringLiteral("and (D.適用終了年月日 is null or D.適用終了年月日 >= :NewestFrom)"));
                s.dateTime(QStringLiteral("NewestFrom"), CKijunDateRange->FrDate()->Date());
            }
            // Closes the inner select opened above, after its optional conditions.
            s.add(QStringLiteral(")"));
        }
    } else if (latest) {
        // With no period to fit, the newest version of each fee is the one to show.
        s.add(QStringLiteral("and A.適用開始年月日 = B.最新開始日"));
    }
    // For one fee the rows are its versions and come by start date, the order SetTekiyoEnd relies
    // on when the list is saved. A whole list follows the classification and the stored order
    // instead.
    s.add(CRyokinCD->IsNull() ? QStringLiteral("order by A.基本分類ＣＤ, A.順位, A.適用開始年月日")
                              : QStringLiteral("order by A.適用開始年月日"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& fee = *zx::zx_cast<TZBRiyoRyokin>(RiyoRyokinList->ZXAdd());
        readFee(*query, fee, !CRyokinCD->IsNull());
        // Replaces the period just read by that of the newest version. Take versions from 1 April
        // and 1 October and a key date of 15 May: the price and names are those of April, but the
        // start shown is 1 October and the count is 2.
        if (latest) {
            recipients::readDate(*query, QStringLiteral("最新開始"), *fee.TekiyoStart);
            recipients::readDate(*query, QStringLiteral("最新終了"), *fee.TekiyoEnd);
            recipients::readNumber(*query, QStringLiteral("更新回数"), *fee.V_UpdateCnt);
        }
    }
    query->close();
    return true;
}

bool TZBRiyoRyokinListView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The text has no %2: given several arguments at once, arg fills the markers in ascending
    // order of their numbers, so the condition lands on %3. It stays empty without a fee code, and
    // all fees of the office and resource are deleted.
    Statement statement(QStringLiteral("delete from %1 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2%3")
                            .arg(kFeeTable, CRyokinCD->IsNull() ? QString() : QStringLiteral(" and 利用料金ＣＤ = :P3")));
    statement.number(QStringLiteral("P1"), *CJigyosyoCD).number(QStringLiteral("P2"), *CSigenCD);
    if (!CRyokinCD->IsNull())
        statement.number(QStringLiteral("P3"), *CRyokinCD);
    return statement.execute(*query);
}

namespace {

// The charge kind whose links go before the other kinds of their group.
const QString kOtherKind = QStringLiteral("9999");
const QString kLinkTable = QStringLiteral("BASIC.M事業所料金カテゴリ");

// The links of an office's fees to the groups of charge categories, in their order: a
// save of the fee list adds the link of each classified fee to its group of the basic
// classification. Only new links are written and the order of those behind a moved one
// shifted, so that the columns of the stored links stay as they are.
class CategoryLinks {
public:
    CategoryLinks(db::Query& query, const TZXNumber& office, const TZXNumber& resource)
        : FQuery(query), FOffice(office.Number()), FResource(resource.Number())
    {
    }

    // False (after the database message) when the links could not be read.
    bool Load()
    {
        // The outer join keeps links whose fee has no stored row. Since a fee has one row per
        // version, the join would repeat its link; grouping with max brings fee 5 with two
        // versions back to one link.
        return Statement(QStringLiteral("select A.カテゴリＣＤ, A.グループＣＤ, A.利用料金ＣＤ, A.順位, max(B.利用料金種別) as 利用料金種別 "
                                        "from %1 A, %2 B where A.事業所ＣＤ = :P1 and A.社会資源ＣＤ = :P2 "
                                        "and A.事業所ＣＤ = B.事業所ＣＤ(+) and A.社会資源ＣＤ = B.社会資源ＣＤ(+) "
                                        "and A.利用料金ＣＤ = B.利用料金ＣＤ(+) "
                                        "group by A.カテゴリＣＤ, A.グループＣＤ, A.利用料金ＣＤ, A.順位 order by A.順位")
                             .arg(kLinkTable, kFeeTable))
            .integer(QStringLiteral("P1"), FOffice)
            .integer(QStringLiteral("P2"), FResource)
            .eachRow(FQuery, [this] {
                // Null columns stay without a value instead of turning into 0, so they never equal
                // a real code and never take part in the ordering.
                const auto number = [this](const char* column) {
                    const db::Field field = FQuery.field(QString::fromUtf8(column));
                    return field.isNull() ? std::optional<qint64>() : std::optional<qint64>(field.asInteger());
                };
                FLinks.push_back({number("カテゴリＣＤ"), number("グループＣＤ"), number("利用料金ＣＤ"), number("順位"),
                                  FQuery.field(QStringLiteral("利用料金種別")).asText()});
            });
    }

    // Links the fee to its group unless it is linked in the category already: an "other"
    // kind in front of the group's first link of another kind, any other at the end.
    bool Link(int categoryCD, const TZBRiyoRyokin& fee)
    {
        // An unclassified fee belongs to no group, which counts as success.
        if (fee.KihonBunruiCD->IsNull())
            return true;
        const qint64 code = fee.CD->Number();
        const qint64 group = fee.KihonBunruiCD->Number();
        // The group is not compared, so a fee that changed its classification keeps its present
        // link. Since new links join FLinks as well, several versions of one fee in the list are
        // linked only once.
        for (const Entry& link : FLinks)
            if (link.category == categoryCD && link.fee == code)
                return true;
        // One past the highest order of all links of the office and resource, whatever their
        // category; the first link of all gets 1.
        qint64 order = 1;
        for (const Entry& link : FLinks)
            if (link.order)
                order = std::max(order, *link.order + 1);
        auto at = FLinks.end();
        if (fee.Syubetu->Text() == kOtherKind) {
            // Suppose the group has the "other" kind at 3 and two different kinds at 4 and 5. A
            // new "other" fee then takes 4, and those two move to 5 and 6. If the group has no
            // such link, the fee goes to the end like any other.
            at = std::find_if(FLinks.begin(), FLinks.end(), [&](const Entry& link) {
                return link.category == categoryCD && link.group == group && link.kind != kOtherKind && link.order;
            });
            if (at != FLinks.end()) {
                // Copied before the shift below, which also raises the order of the link found
                // here.
                order = *at->order;
                if (!Statement(QStringLiteral("update %1 set 順位 = 順位 + 1 where 事業所ＣＤ = :P1 and 社会資源ＣＤ = :P2 "
                                              "and 順位 >= :P3")
                                   .arg(kLinkTable))
                         .integer(QStringLiteral("P1"), FOffice)
                         .integer(QStringLiteral("P2"), FResource)
                         .integer(QStringLiteral("P3"), order)
                         .execute(FQuery))
                    return false;
                // Repeats the shift in memory, so that the next fee is placed by the orders now
                // stored. Nothing is added or removed here, and the position found above stays
                // valid.
                for (Entry& link : FLinks)
                    if (link.order && *link.order >= order)
                        ++*link.order;
            }
        }
        if (!RowInsert(kLinkTable)
                 .integer(QStringLiteral("事業所ＣＤ"), FOffice)
                 .integer(QStringLiteral("社会資源ＣＤ"), FResource)
                 .integer(QStringLiteral("利用料金ＣＤ"), code)
                 .integer(QStringLiteral("カテゴリＣＤ"), categoryCD)
                 .integer(QStringLiteral("グループＣＤ"), group)
                 .integer(QStringLiteral("順位"), order)
                 .execute(FQuery))
            return false;
        // Entered at the matching place, in front of the link that was moved or at the end, so
        // that the list keeps following the orders.
        FLinks.insert(at, {categoryCD, group, code, order, fee.Syubetu->Text()});
        return true;
    }

private:
    struct Entry {
        std::optional<qint64> category;
        std::optional<qint64> group;
        std::optional<qint64> fee;
        std::optional<qint64> order;
        QString kind;
    };
    // Borrowed from the save, which runs its inserts on the same query; it must outlive this
    // object.
    db::Query& FQuery;
    qint64 FOffice;
    qint64 FResource;
    // Follows 順位, so the first link that Link finds in a group is also the one with the lowest
    // order.
    std::vector<Entry> FLinks;
};

} // namespace

// Everything that only reads comes first, so a failure there leaves the stored fees untouched.
// After the base save the new rows are written one by one, each followed by its link. Apart from
// its use in LoadFromDB it opens no transaction, so the caller needs one around it.
bool TZBRiyoRyokinListView::SaveToDB()
{
    if (CJigyosyoCD->IsNull() || CSigenCD->IsNull())
        return false;
    // The basic-classification category, whose groups each classified fee is linked to
    // (when the installation has that category).
    // The stored links are read before the fees are rewritten, with the kinds of the
    // fees they link.
    TZBCategory basic;
    if (!basic.LoadByCode(QStringLiteral("0010"), QStringLiteral("基本分類")))
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    CategoryLinks links(*query, *CJigyosyoCD, *CSigenCD);
    if (!basic.CategoryCD->IsNull() && !links.Load())
        return false;
    if (!TZXBasic::SaveToDB())
        return false;
    // Only the list of a single fee holds successive versions. In a whole list the neighbours are
    // different fees, and their periods must not be cut at each other's start.
    if (!CRyokinCD->IsNull())
        SetTekiyoEnd();
    for (int index = 0; index < RiyoRyokinList->Count(); ++index) {
        TZBRiyoRyokin& fee = *RiyoRyokin(index);
        if (fee.CD->IsNull()) {
            // The next free number within the list, worked out again for each new fee so that
            // numbers just given are counted. Codes 3, none, 7, none become 3, 8, 7, 9; a list
            // without any code starts at 1.
            int highest = 0;
            for (int other = 0; other < RiyoRyokinList->Count(); ++other)
                if (!RiyoRyokin(other)->CD->IsNull())
                    highest = std::max(highest, RiyoRyokin(other)->CD->Number());
            fee.CD->SetNumber(highest + 1);
        }
        // The list position, or the item's own order when one item is saved (a null one
        // stays null).
        TZXNumber order;
        if (CRyokinCD->IsNull())
            order.SetNumber(index + 1);
        else
            order.Assign(fee.Juni);
        // A failing insert ends the save: the caller's transaction then rolls the
        // deletion back instead of committing a half-written list.
        if (!RowInsert(kFeeTable)
                 .number(QStringLiteral("事業所ＣＤ"), *CJigyosyoCD)
                 .number(QStringLiteral("社会資源ＣＤ"), *CSigenCD)
                 .number(QStringLiteral("利用料金ＣＤ"), *fee.CD)
                 .date(QStringLiteral("適用開始年月日"), *fee.TekiyoStart)
                 .date(QStringLiteral("適用終了年月日"), *fee.TekiyoEnd)
                 .text(QStringLiteral("利用料金名"), fee.Name->Text())
                 .text(QStringLiteral("略称１"), fee.RyakuName1->Text())
                 .text(QStringLiteral("略称２"), fee.RyakuName2->Text())
                 .text(QStringLiteral("利用料金名変更可否"), recipients::yesNo(fee.NameCanEdit->Value()))
                 .text(QStringLiteral("利用料金種別"), fee.Syubetu->Text())
                 .text(QStringLiteral("算定単位"), fee.SanteiTani->Text())
                 .decimal(QStringLiteral("単価"), *fee.Tanka)
                 .text(QStringLiteral("単価表示桁区分"), fee.TankaHyojiketaKbn->Text())
                 .text(QStringLiteral("端数処理区分"), fee.HasusyoriKbn->Text())
                 .text(QStringLiteral("単価種別"), fee.TankaSyubetu->Text())
                 .text(QStringLiteral("単位ＣＤ"), fee.TanniCD->Text())
                 .number(QStringLiteral("基本分類ＣＤ"), *fee.KihonBunruiCD)
                 .text(QStringLiteral("法人軽減対象"), fee.HojinKeigenTaisyo->Text())
                 .text(QStringLiteral("医療費控除対象"), fee.IryohiKojoTaisyo->Text())
                 .text(QStringLiteral("消費税対象"), fee.SyohizeiTaisyo->Text())
                 .decimal(QStringLiteral("内消費税額"), *fee.SyohizeiUtiGaku)
                 .number(QStringLiteral("順位"), order)
                 .text(QStringLiteral("補足給付対象"), fee.TokuteiNyusyoTaisyo->Text())
                 .text(QStringLiteral("集計期間区分"), fee.SyukeiKikanKbn->Text())
                 .number(QStringLiteral("集計期間加減月数"), *fee.SyukeiKikanZogenTuki)
                 .number(QStringLiteral("集計期間集計月数"), *fee.SyukeiKikanSyukeiTukisu)
                 .text(QStringLiteral("連携ＣＤ"), fee.LinkCD->Text())
                 .text(QStringLiteral("退去時最低支払非適用"), recipients::yesNo(fee.TaikyojiSaiteiHiTekiyo->Value()))
                 .number(QStringLiteral("他請求先請求方法"), *fee.TaSeikyusakiSeikyuHoho)
                 .text(QStringLiteral("入院時最低支払非適用"), recipients::yesNo(fee.NyuinjiSaiteiHiTekiyo->Value()))
                 .number(QStringLiteral("最低支払入院日数"), *fee.NyuinjiSaiteiHiTekiyoNissu)
                 .number(QStringLiteral("利用料金種別枝番"), *fee.SyubetuEdaNO)
                 .number(QStringLiteral("グループ化区分"), *fee.GroupingKbn)
                 .execute(*query))
            return false;
        // Comes after the numbering and the insert, because the link stores the fee's code.
        if (!basic.CategoryCD->IsNull() && !links.Link(basic.CategoryCD->Number(), fee))
            return false;
    }
    return true;
}

// Hands out the list kept by the module objects, which the caller does not own. Criteria and items
// from an earlier use may still be in it, so set the criteria before loading.
TZBRiyoRyokinListView& ZBRiyoRyokinListView()
{
    return ZXModuleObjects().Get<TZBRiyoRyokinListView>();
}
