/*
 * Reads and writes two kinds of rows for a recipient: usage of organisations and illnesses. The
 * add functions register a select, its order and a callback with RecipientReads, and the callback
 * turns each row into a new list item. The save functions only insert, one row per item, and stop
 * at the first failure, so the old rows have to be deleted beforehand. Usage is spread over four
 * lists, and usageListOf and deleteListedUsage must agree on which rows belong to them.
 */
#include "framework/business/recipients/ZBRiyoJyokyo.h"

#include "framework/business/recipients/RecipientRows.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

// The second argument names the direct base class and has to match the class declaration in the
// header.
ZX_REGISTER_CLASS(TZBRiyoJyokyo, TZXBasic)
ZX_REGISTER_CLASS(TZBShippeiJyoukyou, TZXBasic)

TZBRiyoJyokyo::TZBRiyoJyokyo(TObject* AOwner) : TZXBasic(AOwner)
{
    // A new record starts with nobody in charge; saveUsage stores this -1 as null.
    TantosyaCD->SetSyokuinID(-1);
}

TZBShippeiJyoukyou::TZBShippeiJyoukyou(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(SeqNO, atCreating);
}

namespace recipients {

namespace {

// Social resources above this code are services outside the insurance.
constexpr qint64 kLastInsuredResource = 5000;

// Picks the list for a row, or null when the row belongs to none. The resource code is tested
// first and outweighs the category: resource 5001 with category "2" goes to nonInsured, while
// resource 5000 with category "2" goes to home. A change here has to be repeated in the condition
// of deleteListedUsage.
TZXList* usageListOf(const UsageLists& lists, qint64 resource, const QString& category)
{
    if (resource > kLastInsuredResource)
        return lists.nonInsured;
    if (category == QStringLiteral("1"))
        return lists.support;
    if (category == QStringLiteral("2"))
        return lists.home;
    if (category == QStringLiteral("3"))
        return lists.facility;
    return nullptr;
}

} // namespace

void addUsageReads(RecipientReads& reads, bool byStartDate, const UsageLists& lists)
{
    // The (+) makes the staff table an outer join, so a usage row without a matching staff member
    // is still read. The joins to the organisation and its social resource are inner ones: a row
    // lacking either is not returned. The two columns taken from the social resource serve only to
    // choose the list.
    reads.add(
        QStringLiteral(
            "select a.*, b.職員姓, b.職員名, d.社会資源ＣＤ, d.事業者区分 "
            "from BASIC.利用履歴 a, BASIC.職員マスタ b, BASIC.サービス機関 c, BASIC.社会資源マスタ d "
            "where a.ＩＤ番号 = :IDNum and a.職員ＣＤ = b.職員ＣＤ(+) "
            "and a.サービス機関ＣＤ = c.サービス機関ＣＤ and c.社会資源ＣＤ = d.社会資源ＣＤ"),
        byStartDate ? QStringLiteral("開始年月日 desc, サービス機関ＣＤ")
                    : QStringLiteral("サービス機関ＣＤ, 開始年月日 desc"),
        [lists](const Row& row) {
            // The callback captures lists by value and so has its own copy of the four pointers;
            // the TZXList objects behind them must still exist when it runs.
            TZXList* list = usageListOf(lists, row.field(QStringLiteral("社会資源ＣＤ")).asInteger(),
                                        row.field(QStringLiteral("事業者区分")).asText());
            // The row is left out of the lists but stays in the table, because deleteListedUsage
            // passes over the same rows.
            if (list == nullptr)
                return;
            // The list creates the item itself, so each of the four lists must be one that
            // produces TZBRiyoJyokyo items.
            auto* item = zx::zx_cast<TZBRiyoJyokyo>(list->ZXAdd());
            readRange(row, QStringLiteral("開始年月日"), QStringLiteral("終了年月日"), *item->RiyoKikan);
            readDate(row, QStringLiteral("届出年月日"), *item->TodokedeDate);
            item->KikanCD->SetText(integerText(row, QStringLiteral("サービス機関ＣＤ")));
            const db::Field staff = row.field(QStringLiteral("職員ＣＤ"));
            // Null becomes -1 here and -1 becomes null again in saveUsage, so a row without staff
            // survives loading and saving unchanged.
            item->TantosyaCD->SetSyokuinID(staff.isNull() ? -1 : static_cast<qint32>(staff.asInteger()));
            // Family and given name are trimmed separately and joined by one space; if both are
            // empty the name is a single space, not an empty text.
            item->TantosyaCD->SetSyokuinName(row.field(QStringLiteral("職員姓")).asText().trimmed() +
                                             QLatin1Char(' ') +
                                             row.field(QStringLiteral("職員名")).asText().trimmed());
            item->NyusyoMae->SetText(integerText(row, QStringLiteral("入所前状況ＣＤ")));
            item->TyusiCD->SetText(integerText(row, QStringLiteral("中止理由ＣＤ")));
            readText(row, QStringLiteral("利用前状況"), *item->MaeJyokyo);
            readText(row, QStringLiteral("利用後状況"), *item->AtoJyokyo);
            readText(row, QStringLiteral("備考"), *item->Naiyo);
            readText(row, QStringLiteral("検索区分ＣＤ"), *item->KensakuKbnCD);
            readText(row, QStringLiteral("利用区分ＣＤ"), *item->RiyoKbnCD);
        });
}

// Has to run before saveUsage, since afterwards it would remove the newly inserted rows as well.
// If its condition covered fewer rows than usageListOf accepts, saving would insert the remaining
// ones a second time; if it covered more, rows that were never loaded would be lost.
bool deleteListedUsage(db::Query& query, const QString& storedId)
{
    // The organisations whose rows usageListOf places in a list.
    return Statement(QStringLiteral("delete from BASIC.利用履歴 where ＩＤ番号 = :IDNum and サービス機関ＣＤ in "
                                    "(select c.サービス機関ＣＤ from BASIC.サービス機関 c, BASIC.社会資源マスタ d "
                                    "where c.社会資源ＣＤ = d.社会資源ＣＤ and (d.社会資源ＣＤ > %1 "
                                    "or d.事業者区分 in ('1', '2', '3')))")
                         .arg(kLastInsuredResource))
        .text(QStringLiteral("IDNum"), storedId)
        .execute(query);
}

bool saveUsage(db::Query& query, const QString& storedId, const UsageLists& lists)
{
    // All four pointers must be set, as each list is used without a null test; an empty list
    // simply adds no rows.
    for (const TZXList* list : {lists.support, lists.home, lists.facility, lists.nonInsured}) {
        for (int index = 0; index < list->Count(); ++index) {
            const auto* item = zx::zx_cast<TZBRiyoJyokyo>(list->Items(index));
            RowInsert insert(QStringLiteral("BASIC.利用履歴"));
            insert.text(QStringLiteral("ＩＤ番号"), storedId)
                .range(QStringLiteral("開始年月日"), QStringLiteral("終了年月日"), *item->RiyoKikan)
                .date(QStringLiteral("届出年月日"), *item->TodokedeDate)
                .convertedInteger(QStringLiteral("サービス機関ＣＤ"), item->KikanCD->Text());
            // Either an unset field or the -1 from the constructor and from reading counts as
            // nobody in charge. The -1 must not reach the table, where it would be taken for a
            // staff code.
            if (item->TantosyaCD->IsNull() || item->TantosyaCD->SyokuinID() == -1)
                insert.null(QStringLiteral("職員ＣＤ"));
            else
                insert.integer(QStringLiteral("職員ＣＤ"), item->TantosyaCD->SyokuinID());
            insert.integerOfText(QStringLiteral("中止理由ＣＤ"), item->TyusiCD->Text())
                .text(QStringLiteral("利用前状況"), item->MaeJyokyo->Text())
                .text(QStringLiteral("備考"), item->Naiyo->Text())
                .integerOfText(QStringLiteral("入所前状況ＣＤ"), item->NyusyoMae->Text())
                .text(QStringLiteral("利用後状況"), item->AtoJyokyo->Text())
                .integerOfText(QStringLiteral("検索区分ＣＤ"), item->KensakuKbnCD->Text())
                .integerOfText(QStringLiteral("利用区分ＣＤ"), item->RiyoKbnCD->Text());
            // Rows inserted before the failure are not taken back here; undoing them is left to
            // the caller.
            if (!insert.execute(query))
                return false;
        }
    }
    return true;
}

void addIllnessReads(RecipientReads& reads, TZXList& list)
{
    // The callback holds a reference to the list, so the list must outlive the read. Rows arrive
    // in rank order, which makes the list position equal to the rank order that saveIllnesses
    // writes back.
    reads.add(QStringLiteral("select * from BASIC.利用者疾病状況 where ＩＤ番号 = :IDNum"),
              QStringLiteral("順位"), [&list](const Row& row) {
                  auto* item = zx::zx_cast<TZBShippeiJyoukyou>(list.ZXAdd());
                  readNumber(row, QStringLiteral("ＳＥＱＮＯ"), *item->SeqNO);
                  readText(row, QStringLiteral("傷病名"), *item->Byoumei);
                  readText(row, QStringLiteral("備考"), *item->Biko);
                  readText(row, QStringLiteral("発病年月日区分"), *item->HatubyouDateKubun);
                  // Only the column that matches the kind is read; the other member keeps its
                  // initial value. With kind "1" HatubyouDate is filled, with any other kind, an
                  // empty one included, HatubyouDateString.
                  if (item->HatubyouDateKubun->Text() == QStringLiteral("1"))
                      readDate(row, QStringLiteral("発病年月日日付"), *item->HatubyouDate);
                  else
                      readText(row, QStringLiteral("発病年月日文字"), *item->HatubyouDateString);
                  readText(row, QStringLiteral("治癒有無"), *item->TiyuUmu);
                  // The details of the cure are read only for a cured illness. For other rows the
                  // kind, date and text of the cure keep their initial values even if the columns
                  // contain something.
                  if (item->TiyuUmu->Text() == QStringLiteral("2")) {
                      readText(row, QStringLiteral("治癒年月日区分"), *item->TiyuDateKubun);
                      if (item->TiyuDateKubun->Text() == QStringLiteral("1"))
                          readDate(row, QStringLiteral("治癒年月日日付"), *item->TiyuDate);
                      else
                          readText(row, QStringLiteral("治癒年月日文字"), *item->TiyuDateString);
                  }
                  readText(row, QStringLiteral("医療機関名"), *item->IryouKikanName);
                  readText(row, QStringLiteral("医師名"), *item->Isimei);
                  readText(row, QStringLiteral("主治医有無"), *item->SyujiiUmu);
                  item->Tel->SetTel1(row.field(QStringLiteral("ＴＥＬ１")).asText());
                  item->Tel->SetTel2(row.field(QStringLiteral("ＴＥＬ２")).asText());
                  item->Tel->SetTel3(row.field(QStringLiteral("ＴＥＬ３")).asText());
                  readText(row, QStringLiteral("経過区分"), *item->KeikaKubun);
                  readText(row, QStringLiteral("治療内容"), *item->TiryouNaiyou);
                  readNumber(row, QStringLiteral("順位"), *item->Jyuni);
              });
}

bool saveIllnesses(db::Query& query, const QString& storedId, const TZXList& list)
{
    for (int index = 0; index < list.Count(); ++index) {
        const auto* item = zx::zx_cast<TZBShippeiJyoukyou>(list.Items(index));
        // The date and text columns are both written from their members, whatever the kind codes
        // say. SeqNO goes back as it was read, so an illness keeps its number although its row is
        // inserted anew.
        RowInsert insert(QStringLiteral("BASIC.利用者疾病状況"));
        insert.text(QStringLiteral("ＩＤ番号"), storedId)
            .number(QStringLiteral("ＳＥＱＮＯ"), *item->SeqNO)
            .text(QStringLiteral("傷病名"), item->Byoumei->Text())
            .text(QStringLiteral("備考"), item->Biko->Text())
            .text(QStringLiteral("発病年月日区分"), item->HatubyouDateKubun->Text())
            .date(QStringLiteral("発病年月日日付"), *item->HatubyouDate)
            .text(QStringLiteral("発病年月日文字"), item->HatubyouDateString->Text())
            .text(QStringLiteral("治癒年月日区分"), item->TiyuDateKubun->Text())
            .date(QStringLiteral("治癒年月日日付"), *item->TiyuDate)
            .text(QStringLiteral("治癒年月日文字"), item->TiyuDateString->Text())
            .text(QStringLiteral("治癒有無"), item->TiyuUmu->Text())
            .text(QStringLiteral("医療機関名"), item->IryouKikanName->Text())
            .text(QStringLiteral("医師名"), item->Isimei->Text())
            .text(QStringLiteral("主治医有無"), item->SyujiiUmu->Text())
            .text(QStringLiteral("ＴＥＬ１"), item->Tel->Tel1())
            .text(QStringLiteral("ＴＥＬ２"), item->Tel->Tel2())
            .text(QStringLiteral("ＴＥＬ３"), item->Tel->Tel3())
            .text(QStringLiteral("経過区分"), item->KeikaKubun->Text())
            .text(QStringLiteral("治療内容"), item->TiryouNaiyou->Text())
            .integer(QStringLiteral("順位"), index + 1);
        // The rank just bound is the list position, not the Jyuni member: when the second of three
        // illnesses is removed, the third is stored with rank 2. Reordering the list is therefore
        // enough to change the ranks.
        if (!insert.execute(query))
            return false;
    }
    return true;
}

} // namespace recipients
