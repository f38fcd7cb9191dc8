/*
 * Moves one assessment entry between its members and its row in BASIC.R介護予防者Ｍ履歴, found by the
 * recipient and the history number held in the open key. Loading, saving and deleting all let the
 * base class go first and then run a single statement on the host's query. The assessment columns
 * pass through Read and Write, which have to stay in step with each other. The function at the end
 * registers a read that fills a list with entries holding three values besides the recipient; such
 * an entry must be loaded in full before it is saved, as the insert writes every column from the
 * members.
 */
#include "framework/business/recipients/ZBYoboInfo.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBYoboInfo, TZXBasic)

namespace {

template <class T>
T* member(TZXData& owner)
{
    // The owner takes the object over; the pointer returned does not own it and is valid no longer
    // than the owner is.
    return owner.MemberInsert(std::make_unique<T>());
}

} // namespace

// C++ initialises these in the order the struct declares them, whatever the order written here, so
// the declarations decide in which order the members are registered on the owner.
TZBYoboAssessment::TZBYoboAssessment(TZXData& o)
    : SakuseiTantousyaCD(member<TZXSyokuinID>(o)), SyougaiNintei(member<TZXText>(o)), JitakuUmu(member<TZXBoolean>(o)),
      SyakuyaUmu(member<TZXBoolean>(o)), KodateUmu(member<TZXBoolean>(o)), SyugouJyutakuUmu(member<TZXBoolean>(o)),
      JisituUmu(member<TZXText>(o)), JisituKaisu(member<TZXNumber>(o)), JyutakuKaisyuUmu(member<TZXText>(o)),
      KeizaiJyokyo(member<TZXText>(o)), CurrentSeikatu(member<TZXText>(o)), ADaySeikatu(member<TZXText>(o)),
      Syumi(member<TZXText>(o)), YujinKankei(member<TZXText>(o)), SchJikan(member<TZXText>(o)),
      SchHonnin(member<TZXText>(o)), SchKaigosya(member<TZXText>(o)), KoutekiService(member<TZXText>(o)),
      HiKoutekiService(member<TZXText>(o)), DouiDate(member<TZXDate>(o)), DouiUmu(member<TZXText>(o)),
      SoudanDate(member<TZXDate>(o)), SoudanHouhouCD(member<TZXText>(o)), SoudanHouhouSonota(member<TZXText>(o)),
      SoudanKaisuKubun(member<TZXText>(o)), ZenkaiSoudanDate(member<TZXDate>(o)), RaisyosyaName(member<TZXText>(o)),
      RaisyosyaAddress(member<TZXAddress>(o)), RaisyosyaTel(member<TZXTel>(o)), RaisyosyaZokuCD(member<TZXText>(o)),
      GenkyoCD(member<TZXText>(o)), SisetuName(member<TZXText>(o))
{
}

// Reads the row the query stands on and does not test for the end itself; LoadFromDB calls it only
// after its own eof check.
void TZBYoboAssessment::Read(const recipients::Row& q) const
{
    using namespace recipients;
    const db::Field staff = q.field(QStringLiteral("作成担当者ＣＤ"));
    // A null code clears the member, so an assessment without an author stays distinct from one
    // whose code is a number.
    if (staff.isNull())
        SakuseiTantousyaCD->Clear();
    else
        SakuseiTantousyaCD->SetSyokuinID(static_cast<qint32>(staff.asInteger()));
    // Each half is trimmed before joining, so padded columns still give one space between the
    // names. When both halves are blank the result is a single space, not an empty text.
    SakuseiTantousyaCD->SetSyokuinName(q.field(QStringLiteral("職員姓")).asText().trimmed() + QLatin1Char(' ') +
                                       q.field(QStringLiteral("職員名")).asText().trimmed());
    readText(q, QStringLiteral("障害等認定"), *SyougaiNintei);
    // Only the exact text "2" is yes. "1", a blank or any other content reads as no, and the next
    // save writes what yesNo gives for that.
    JitakuUmu->SetValue(q.field(QStringLiteral("自宅有無")).asText() == QStringLiteral("2"));
    SyakuyaUmu->SetValue(q.field(QStringLiteral("借家有無")).asText() == QStringLiteral("2"));
    KodateUmu->SetValue(q.field(QStringLiteral("一戸建て有無")).asText() == QStringLiteral("2"));
    SyugouJyutakuUmu->SetValue(q.field(QStringLiteral("集合住宅有無")).asText() == QStringLiteral("2"));
    // Unlike the four flags above, this one is kept as its stored text, so values other than yes
    // and no survive a load and a save.
    readText(q, QStringLiteral("自室有無"), *JisituUmu);
    readNumber(q, QStringLiteral("自室回数"), *JisituKaisu);
    readText(q, QStringLiteral("住宅改修有無"), *JyutakuKaisyuUmu);
    readText(q, QStringLiteral("経済状況"), *KeizaiJyokyo);
    readText(q, QStringLiteral("今までの生活"), *CurrentSeikatu);
    readText(q, QStringLiteral("一日の生活"), *ADaySeikatu);
    readText(q, QStringLiteral("趣味"), *Syumi);
    readText(q, QStringLiteral("友人関係"), *YujinKankei);
    readText(q, QStringLiteral("スケジュール時間"), *SchJikan);
    readText(q, QStringLiteral("スケジュール本人"), *SchHonnin);
    readText(q, QStringLiteral("スケジュール介護者"), *SchKaigosya);
    readText(q, QStringLiteral("公的サービス"), *KoutekiService);
    readText(q, QStringLiteral("非公的サービス"), *HiKoutekiService);
    readDate(q, QStringLiteral("同意年月日"), *DouiDate);
    readText(q, QStringLiteral("同意有無"), *DouiUmu);
    readDate(q, QStringLiteral("相談日"), *SoudanDate);
    readText(q, QStringLiteral("相談方法ＣＤ"), *SoudanHouhouCD);
    readText(q, QStringLiteral("相談方法その他"), *SoudanHouhouSonota);
    readText(q, QStringLiteral("相談回数区分"), *SoudanKaisuKubun);
    readDate(q, QStringLiteral("前回相談日"), *ZenkaiSoudanDate);
    readText(q, QStringLiteral("来所者名"), *RaisyosyaName);
    RaisyosyaAddress->SetAddress1(q.field(QStringLiteral("来所者住所１")).asText());
    RaisyosyaAddress->SetAddress2(q.field(QStringLiteral("来所者住所２")).asText());
    RaisyosyaTel->SetTel1(q.field(QStringLiteral("来所者ＴＥＬ１")).asText());
    RaisyosyaTel->SetTel2(q.field(QStringLiteral("来所者ＴＥＬ２")).asText());
    RaisyosyaTel->SetTel3(q.field(QStringLiteral("来所者ＴＥＬ３")).asText());
    readText(q, QStringLiteral("来所者続柄ＣＤ"), *RaisyosyaZokuCD);
    readText(q, QStringLiteral("本人現況ＣＤ"), *GenkyoCD);
    readText(q, QStringLiteral("入院施設名"), *SisetuName);
}

// Adds its columns to an insert that the caller has begun and will execute. The staff member's
// names are left out because they come from the staff table by the join; only the code belongs to
// this row.
void TZBYoboAssessment::Write(recipients::RowInsert& insert) const
{
    using recipients::yesNo;
    insert.number(QStringLiteral("作成担当者ＣＤ"), *SakuseiTantousyaCD)
        .text(QStringLiteral("障害等認定"), SyougaiNintei->Text())
        .text(QStringLiteral("自宅有無"), yesNo(JitakuUmu->Value()))
        .text(QStringLiteral("借家有無"), yesNo(SyakuyaUmu->Value()))
        .text(QStringLiteral("一戸建て有無"), yesNo(KodateUmu->Value()))
        .text(QStringLiteral("集合住宅有無"), yesNo(SyugouJyutakuUmu->Value()))
        .text(QStringLiteral("自室有無"), JisituUmu->Text())
        .number(QStringLiteral("自室回数"), *JisituKaisu)
        .text(QStringLiteral("住宅改修有無"), JyutakuKaisyuUmu->Text())
        .text(QStringLiteral("経済状況"), KeizaiJyokyo->Text())
        .text(QStringLiteral("今までの生活"), CurrentSeikatu->Text())
        .text(QStringLiteral("一日の生活"), ADaySeikatu->Text())
        .text(QStringLiteral("趣味"), Syumi->Text())
        .text(QStringLiteral("友人関係"), YujinKankei->Text())
        .text(QStringLiteral("スケジュール時間"), SchJikan->Text())
        .text(QStringLiteral("スケジュール本人"), SchHonnin->Text())
        .text(QStringLiteral("スケジュール介護者"), SchKaigosya->Text())
        .text(QStringLiteral("公的サービス"), KoutekiService->Text())
        .text(QStringLiteral("非公的サービス"), HiKoutekiService->Text())
        .date(QStringLiteral("同意年月日"), *DouiDate)
        .text(QStringLiteral("同意有無"), DouiUmu->Text())
        .date(QStringLiteral("相談日"), *SoudanDate)
        .text(QStringLiteral("相談方法ＣＤ"), SoudanHouhouCD->Text())
        .text(QStringLiteral("相談方法その他"), SoudanHouhouSonota->Text())
        .text(QStringLiteral("相談回数区分"), SoudanKaisuKubun->Text())
        .date(QStringLiteral("前回相談日"), *ZenkaiSoudanDate)
        .text(QStringLiteral("来所者名"), RaisyosyaName->Text())
        .text(QStringLiteral("来所者住所１"), RaisyosyaAddress->Address1())
        .text(QStringLiteral("来所者住所２"), RaisyosyaAddress->Address2())
        .text(QStringLiteral("来所者ＴＥＬ１"), RaisyosyaTel->Tel1())
        .text(QStringLiteral("来所者ＴＥＬ２"), RaisyosyaTel->Tel2())
        .text(QStringLiteral("来所者ＴＥＬ３"), RaisyosyaTel->Tel3())
        .text(QStringLiteral("来所者続柄ＣＤ"), RaisyosyaZokuCD->Text())
        .text(QStringLiteral("本人現況ＣＤ"), GenkyoCD->Text())
        .text(QStringLiteral("入院施設名"), SisetuName->Text());
}

TZBYoboInfo::TZBYoboInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    // The number to assign is a field of the open key, not a member of this class. It is taken
    // during the base save, which is why SaveToDB calls the base first and uses the number
    // afterwards.
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
}

bool TZBYoboInfo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The (+) makes the join an outer one: an assessment whose author is empty or no longer in the
    // staff table is still returned, with null names. A plain join would drop it and the entry
    // would look missing.
    recipients::Statement select(QStringLiteral("select a.*, b.職員姓, b.職員名 from BASIC.R介護予防者Ｍ履歴 a, "
                                                "BASIC.職員マスタ b where a.ＩＤ番号 = :P1 and a.履歴ＮＯ = :P2 "
                                                "and a.作成担当者ＣＤ = b.職員ＣＤ(+)"));
    if (!select.text(QStringLiteral("P1"), recipients::storedId(*this))
             .number(QStringLiteral("P2"), *ZXOpenKey()->ZXRirekiNO())
             .open(*query))
        return false;
    // A missing row is not a failure: nothing is read and the method still returns true, so a
    // caller cannot tell from the result whether the entry exists.
    if (!query->eof()) {
        recipients::readText(*query, QStringLiteral("整理番号"), *SeiriNo);
        recipients::readText(*query, QStringLiteral("介護予防区分"), *KaigoYobouKubun);
        Assessment.Read(*query);
        recipients::readDate(*query, QStringLiteral("作成年月日"), *SakuseiDate);
        recipients::readNumber(*query, QStringLiteral("基本チェック履歴ＮＯ"), *KihonCheckRirekiNo);
        recipients::readText(*query, QStringLiteral("要介護認定ＮＯ"), *NinteiNO);
        recipients::readText(*query, QStringLiteral("事業対象者有無"), *JigyoTaisyoUmu);
        recipients::readNumber(*query, QStringLiteral("基本CHKサービス機関ID"), *KihonCheckKikanID);
    }
    query->close();
    return true;
}

bool TZBYoboInfo::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The number is checked after the base save because that is where it is assigned. Still null
    // means the numbering gave nothing, and the row would have no usable key.
    if (query == nullptr || ZXOpenKey()->ZXRirekiNO()->IsNull())
        return false;
    // This is a plain insert with no update branch, so a stored row with the same key has to be
    // gone by this point.
    recipients::RowInsert insert(QStringLiteral("BASIC.R介護予防者Ｍ履歴"));
    insert.text(QStringLiteral("ＩＤ番号"), recipients::storedId(*this))
        .number(QStringLiteral("履歴ＮＯ"), *ZXOpenKey()->ZXRirekiNO())
        .text(QStringLiteral("整理番号"), SeiriNo->Text())
        .text(QStringLiteral("介護予防区分"), KaigoYobouKubun->Text());
    Assessment.Write(insert);
    insert.date(QStringLiteral("作成年月日"), *SakuseiDate)
        .number(QStringLiteral("基本チェック履歴ＮＯ"), *KihonCheckRirekiNo)
        .text(QStringLiteral("要介護認定ＮＯ"), NinteiNO->Text())
        .text(QStringLiteral("事業対象者有無"), JigyoTaisyoUmu->Text())
        .number(QStringLiteral("基本CHKサービス機関ID"), *KihonCheckKikanID);
    return insert.execute(*query);
}

bool TZBYoboInfo::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Both parts of the key are in the condition, so the recipient's other history entries stay.
    return recipients::Statement(QStringLiteral("delete from BASIC.R介護予防者Ｍ履歴 where ＩＤ番号 = :P1 and 履歴ＮＯ = :P2"))
        .text(QStringLiteral("P1"), recipients::storedId(*this))
        .number(QStringLiteral("P2"), *ZXOpenKey()->ZXRirekiNO())
        .execute(*query);
}

namespace recipients {

// Only registers the read; the rows arrive when the reads are run. The callback keeps a reference
// to the list, which must therefore live until then, while the id is copied.
void addYoboHeaderReads(RecipientReads& reads, const QString& storedId, bool descending, TZXList& list)
{
    // The placeholder :IDNum is not bound in this function. The history number settles entries of
    // the same date: numbers 3 and 4 made on one day come as 4, 3 when descending and as 3, 4
    // otherwise.
    reads.add(
        QStringLiteral(
            "select 履歴ＮＯ, 作成年月日, 介護予防区分 from BASIC.R介護予防者Ｍ履歴 where ＩＤ番号 = :IDNum"),
        descending ? QStringLiteral("作成年月日 desc, 履歴ＮＯ desc")
                   : QStringLiteral("作成年月日, 履歴ＮＯ"),
        [&list, storedId](const Row& row) {
            // Each row appends one item, so the list follows the row order and keeps what it
            // already held. Its items must be TZBYoboInfo, as the cast result is used unchecked.
            auto* header = zx::zx_cast<TZBYoboInfo>(list.ZXAdd());
            // The recipient and the history number go into the item's own key, which is all that
            // its LoadFromDB needs to fetch the rest later.
            header->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(storedId);
            readNumber(row, QStringLiteral("履歴ＮＯ"), *header->ZXOpenKey()->ZXRirekiNO());
            readDate(row, QStringLiteral("作成年月日"), *header->SakuseiDate);
            readText(row, QStringLiteral("介護予防区分"), *header->KaigoYobouKubun);
        });
}

} // namespace recipients
