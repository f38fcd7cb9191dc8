/*
 * Stores, deletes and loads recipients' calculation settings through the query that hostQuery
 * supplies. A load makes up to three passes in a fixed order: the settings become list entries, a
 * second select finds those entries again through FindSantei to add their items' attributes, and
 * items that apply by condition are appended last. AddReads offers the first two passes as selects
 * for a larger batch and feeds the same row readers, so both routes fill an entry alike.
 * V_TekiyoFrDate keeps the start date an entry was stored under, apart from the editable one;
 * loading and saving keep it current, and deleting relies on it.
 */
#include "framework/business/recipients/ZBRiyosyaSantei.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <algorithm>

ZX_REGISTER_CLASS(TZBRiyosyaSantei, TZXBasic)
ZX_REGISTER_CLASS(TZBRiyosyaSanteiView, TZXBasic)

namespace {

const QString kSettingTable = QStringLiteral("BASIC.RK利用者算定情報");

// Adds the codes to the kind list, keeping it sorted and each code once.
void addKinds(TStringList& list, const QStringList& codes)
{
    // Codes already listed stay, so a setting matched by several item rows gathers the kinds of
    // all of them.
    QStringList kinds = list.Strings();
    for (const QString& code : codes) {
        // Trimming comes before the duplicate test, so a padded 12 and a plain 12 count as one.
        // Blank codes and -1 are dropped: adding 5 and then 12, -1, 5 to an empty list leaves the
        // two codes 5 and 12.
        const QString trimmed = code.trimmed();
        if (!trimmed.isEmpty() && trimmed != QStringLiteral("-1") && !kinds.contains(trimmed))
            kinds << trimmed;
    }
    // The order is by text, not by number: 12 comes before 5.
    kinds.sort();
    list.SetStrings(kinds);
}

void readItemAttributes(const recipients::Row& query, TZBRiyosyaSantei& setting)
{
    // Flags are stored as texts and 2 is the yes; any other text, the empty one included, gives
    // false.
    setting.V_HiwariHandanUmu->SetValue(query.field(QStringLiteral("日割判断有無")).asText() == QStringLiteral("2"));
    TStringList listed;
    listed.SetCommaText(query.field(QStringLiteral("社会資源種類リスト")).asText());
    // An item has one kind in a column of its own and a comma separated list in another. Both go
    // in together, so a kind named in both is still kept once.
    addKinds(*setting.V_SigenSyuruiList,
             QStringList{query.field(QStringLiteral("社会資源種類ＣＤ")).asText()} + listed.Strings());
    recipients::readText(query, QStringLiteral("基本サービス減算区分"), *setting.V_GenzanKbn);
}

} // namespace

TZBRiyosyaSantei::TZBRiyosyaSantei(TObject* AOwner) : TZXBasic(AOwner) {}

bool TZBRiyosyaSantei::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The clock is read once, so a first save carries equal creation and update times.
    const TDateTime now = rtl::now();
    const int user = ZXOpenKey()->ZXUserID()->Number();
    // The creation stamp is set only while it is missing. A loaded setting brings its own from
    // ReadSetting, so saving it again changes the update stamp alone.
    if (UpdateInfoEx->SakuseiDateTime()->IsNull()) {
        UpdateInfoEx->SakuseiDateTime()->SetDateTime(now);
        UpdateInfoEx->SakuseisyaID()->SetNumber(user);
    }
    UpdateInfoEx->KosinDateTime()->SetDateTime(now);
    UpdateInfoEx->KosinsyaID()->SetNumber(user);
    const bool saved = recipients::RowInsert(kSettingTable)
                           .text(QStringLiteral("利用者ID"), recipients::storedId(*this))
                           .number(QStringLiteral("社会資源ID"), *SigenID)
                           .number(QStringLiteral("サービス機関ID"), *SvcKikanID)
                           .number(QStringLiteral("算定項目ID"), *SanteiID)
                           .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *TekiyoDateRange)
                           .number(QStringLiteral("算定区分"), *SanteiKbn)
                           .number(QStringLiteral("システム区分"), *SystemKbn)
                           .date(QStringLiteral("起算日"), *KisanDate)
                           .text(QStringLiteral("使用区分"), SiyoKbn->Text())
                           .dateTime(QStringLiteral("作成日時"), UpdateInfoEx->SakuseiDateTime()->DateTime())
                           .number(QStringLiteral("作成者ID"), *UpdateInfoEx->SakuseisyaID())
                           .dateTime(QStringLiteral("更新日時"), now)
                           .number(QStringLiteral("更新者ID"), *UpdateInfoEx->KosinsyaID())
                           .text(QStringLiteral("月加算算定不可"), recipients::yesNo(NotSanteiTukiKasan->Value()))
                           .execute(*query);
    // The remembered start moves only after a successful write. If a change from 1 April to 1 May
    // fails, V_TekiyoFrDate still says 1 April, and DeleteDB keeps addressing that row.
    if (saved)
        V_TekiyoFrDate->Assign(TekiyoDateRange->FrDate());
    return saved;
}

bool TZBRiyosyaSantei::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The start date bound here is the remembered one, not the one in TekiyoDateRange: a setting
    // loaded with 1 April and edited to 1 May without saving still deletes its 1 April row.
    return recipients::Statement(QStringLiteral("delete from BASIC.RK利用者算定情報 where 利用者ID = :P1 "
                                                "and 社会資源ID = :P2 and サービス機関ID = :P3 and 算定項目ID = :P4 "
                                                "and 適用開始日 = :P5"))
        .text(QStringLiteral("P1"), recipients::storedId(*this))
        .number(QStringLiteral("P2"), *SigenID)
        .number(QStringLiteral("P3"), *SvcKikanID)
        .number(QStringLiteral("P4"), *SanteiID)
        .date(QStringLiteral("P5"), *V_TekiyoFrDate)
        .execute(*query);
}

TZBRiyosyaSanteiView::TZBRiyosyaSanteiView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRiyosyaSantei* TZBRiyosyaSanteiView::Santei(int Index) const
{
    return zx::zx_cast<TZBRiyosyaSantei>(RiyosyaSanteiList->Items(Index));
}

TZBRiyosyaSantei* TZBRiyosyaSanteiView::FindSantei(const QString& ARiyosyaID, int ASigenID, TDateTime AFrDate,
                                                   int ASanteiID, int AKikanID) const
{
    // All five parts must match, because an item can be set for one recipient with several starts
    // or organisations. The start must be equal; a date merely inside the period finds nothing.
    // The scan is linear and runs once for each attribute row, so its cost grows with the square
    // of the list when all recipients are loaded.
    for (int index = 0; index < RiyosyaSanteiList->Count(); ++index) {
        TZBRiyosyaSantei* setting = Santei(index);
        if (recipients::storedId(*setting) == ARiyosyaID && setting->SigenID->Number() == ASigenID &&
            setting->SanteiID->Number() == ASanteiID && setting->SvcKikanID->Number() == AKikanID &&
            setting->TekiyoDateRange->FrDate()->Date() == AFrDate)
            return setting;
    }
    return nullptr;
}

namespace {

// The conditions the settings and their item attributes share, on the settings as a.
void addSettingConditions(recipients::StatementBuilder& s, const TZBRiyosyaSanteiView& view)
{
    // Each condition begins with "and" and names the alias a, so the select it is added to must
    // already have a where clause and call the settings table a.
    if (!view.CIsAllRiyosyaLoad->Value()) {
        s.add(QStringLiteral("and a.利用者ID = :RiyosyaID"));
        s.text(QStringLiteral("RiyosyaID"), recipients::storedId(view));
    }
    if (!view.CSigenID->IsNull()) {
        s.add(QStringLiteral("and a.社会資源ID = :SigenID"));
        s.integer(QStringLiteral("SigenID"), view.CSigenID->Number());
    }
    const TZXDate& from = *view.CDateRange->FrDate();
    const TZXDate& to = *view.CDateRange->ToDate();
    // Together the two date tests keep settings that overlap the asked period, and a null side of
    // the period sets no limit. For 1 to 30 April, a setting from 15 March without an end passes,
    // while one that ended on 31 March fails the second test.
    if (!to.IsNull()) {
        s.add(QStringLiteral("and a.適用開始日 <= :PeriodTo"));
        s.dateTime(QStringLiteral("PeriodTo"), to.Date());
    }
    if (!from.IsNull()) {
        s.add(QStringLiteral("and (a.適用終了日 is null or a.適用終了日 >= :PeriodFrom)"));
        s.dateTime(QStringLiteral("PeriodFrom"), from.Date());
    }
    if (!view.CKikanID->IsNull()) {
        s.add(QStringLiteral("and a.サービス機関ID = :KikanID"));
        s.integer(QStringLiteral("KikanID"), view.CKikanID->Number());
    }
    // This narrows the result further when CKikanID is set too: a setting then has to satisfy
    // both.
    if (view.CSvcKikanIDS->Count() > 0)
        s.integerIn(QStringLiteral("a.サービス機関ID"), QStringLiteral("SvcKikan"), view.CSvcKikanIDS->Strings());
    if (!view.CSanteiKbn->IsNull()) {
        s.add(QStringLiteral("and a.算定区分 = :SanteiKbn"));
        s.integer(QStringLiteral("SanteiKbn"), view.CSanteiKbn->Number());
    }
    if (!view.CSanteiID->IsNull()) {
        s.add(QStringLiteral("and a.算定項目ID = :SanteiID"));
        s.integer(QStringLiteral("SanteiID"), view.CSanteiID->Number());
    }
}

} // namespace

bool TZBRiyosyaSanteiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The order matters: the attributes are matched to settings already in the list, and the
    // automatic items come after that matching because they bring their attributes in their own
    // rows. A failing pass ends the load with false and leaves what was read so far in the list.
    if (!LoadSettings(*query) || !LoadItemAttributes(*query) || !LoadAutomaticItems(*query))
        return false;
    // This has to wait until the attributes are in, since V_GenzanKbn comes from the item and not
    // from the setting. Automatic items are filtered as well.
    if (!COmitGenzanKbn->IsNull()) {
        // Running from the end keeps the remaining indexes valid after a deletion.
        for (int index = RiyosyaSanteiList->Count() - 1; index >= 0; --index) {
            if (Santei(index)->V_GenzanKbn->Text() == COmitGenzanKbn->Text())
                RiyosyaSanteiList->Delete(index);
        }
    }
    return true;
}

namespace {

// Columns and tables are kept apart so that AddReads can put its extra order columns between them.
const QString kSettingColumns = QStringLiteral("select a.*, b.氏名姓, b.氏名名, b.氏名姓カナ, b.氏名名カナ");
// Both joins are inner: a setting whose recipient or resource has no master row is not listed.
const QString kSettingTables = QStringLiteral(
    " from BASIC.RK利用者算定情報 a, BASIC.要介護者マスタ b, BASIC.社会資源マスタ c "
    "where a.利用者ID = b.ＩＤ番号 and a.社会資源ID = c.社会資源ＣＤ");
// Unlike the settings select, this one does not require the recipient's and the resource's master
// rows, so it can return rows for settings that are not in the list.
const QString kAttributeSelect = QStringLiteral(
    "select a.*, b.社会資源種類ＣＤ, b.社会資源種類リスト, b.日割判断有無, b.基本サービス減算区分 "
    "from BASIC.RK利用者算定情報 a, BASIC.社会資源算定項目Ｍ b "
    "where a.社会資源ID = b.社会資源ＣＤ and a.算定項目ID = b.算定項目ＣＤ");

// The start dates ascending (COrder 2) or descending.
QString startOrder(const TZBRiyosyaSanteiView& view)
{
    // A null COrder also means descending, so the latest start comes first unless 2 is asked for.
    return view.COrder->Number() == 2 && !view.COrder->IsNull() ? QString() : QStringLiteral(" desc");
}

} // namespace

bool TZBRiyosyaSanteiView::LoadSettings(db::Query& query)
{
    recipients::StatementBuilder s;
    s.add(kSettingColumns + kSettingTables);
    addSettingConditions(s, *this);
    // Resources marked 有 sort as 1 and all others, null included, as 2. The direction from
    // startOrder applies to the start date alone, so it only arranges the periods of one item at
    // one organisation.
    s.add(QStringLiteral("order by DECODE(c.厚生省制定有無, '有', '1', '2'), c.サービス種類ＣＤ, c.社会資源ＣＤ, "
                         "a.サービス機関ID, a.算定項目ID, a.適用開始日%1")
              .arg(startOrder(*this)));
    if (!s.build().open(query))
        return false;
    for (; !query.eof(); query.next())
        ReadSetting(query);
    query.close();
    return true;
}

void TZBRiyosyaSanteiView::ReadSetting(const recipients::Row& ARow)
{
    auto* setting = zx::zx_cast<TZBRiyosyaSantei>(RiyosyaSanteiList->ZXAdd());
    TZXRiyosyaID& id = *setting->ZXOpenKey()->ZXRiyosyaID();
    id.SetRiyosyaID(ARow.field(QStringLiteral("利用者ID")).asText());
    id.SetRiyosyaName(ARow.field(QStringLiteral("氏名姓")).asText() + QLatin1Char(' ') +
                      ARow.field(QStringLiteral("氏名名")).asText());
    id.SetRiyosyaKanaName(ARow.field(QStringLiteral("氏名姓カナ")).asText() + QLatin1Char(' ') +
                          ARow.field(QStringLiteral("氏名名カナ")).asText());
    recipients::readNumber(ARow, QStringLiteral("社会資源ID"), *setting->SigenID);
    recipients::readNumber(ARow, QStringLiteral("サービス機関ID"), *setting->SvcKikanID);
    recipients::readNumber(ARow, QStringLiteral("算定項目ID"), *setting->SanteiID);
    recipients::readRange(ARow, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *setting->TekiyoDateRange);
    recipients::readNumber(ARow, QStringLiteral("算定区分"), *setting->SanteiKbn);
    recipients::readNumber(ARow, QStringLiteral("システム区分"), *setting->SystemKbn);
    recipients::readDate(ARow, QStringLiteral("起算日"), *setting->KisanDate);
    recipients::readText(ARow, QStringLiteral("使用区分"), *setting->SiyoKbn);
    setting->NotSanteiTukiKasan->SetValue(ARow.field(QStringLiteral("月加算算定不可")).asText() ==
                                          QStringLiteral("2"));
    recipients::readDate(ARow, QStringLiteral("作成日時"), *setting->UpdateInfoEx->SakuseiDateTime());
    recipients::readNumber(ARow, QStringLiteral("作成者ID"), *setting->UpdateInfoEx->SakuseisyaID());
    recipients::readDate(ARow, QStringLiteral("更新日時"), *setting->UpdateInfoEx->KosinDateTime());
    recipients::readNumber(ARow, QStringLiteral("更新者ID"), *setting->UpdateInfoEx->KosinsyaID());
    // This must follow readRange above; it records the key under which the row is stored, before
    // anybody can edit the period.
    setting->V_TekiyoFrDate->Assign(setting->TekiyoDateRange->FrDate());
}

bool TZBRiyosyaSanteiView::LoadItemAttributes(db::Query& query)
{
    recipients::StatementBuilder s;
    s.add(kAttributeSelect);
    // The same conditions as in LoadSettings keep both selects on the same settings.
    addSettingConditions(s, *this);
    if (!s.build().open(query))
        return false;
    for (; !query.eof(); query.next())
        ReadItemAttributes(query);
    query.close();
    return true;
}

void TZBRiyosyaSanteiView::ReadItemAttributes(const recipients::Row& ARow)
{
    TZBRiyosyaSantei* setting = FindSantei(
        ARow.field(QStringLiteral("利用者ID")).asText(),
        static_cast<int>(ARow.field(QStringLiteral("社会資源ID")).asInteger()),
        ARow.field(QStringLiteral("適用開始日")).asDateTime(),
        static_cast<int>(ARow.field(QStringLiteral("算定項目ID")).asInteger()),
        static_cast<int>(ARow.field(QStringLiteral("サービス機関ID")).asInteger()));
    // A row without a listed setting is passed over. That happens when the stricter joins of the
    // settings select left the setting out.
    if (setting != nullptr)
        readItemAttributes(ARow, *setting);
}

bool TZBRiyosyaSanteiView::AddReads(recipients::RecipientReads& AReads)
{
    // The batched selects bind nothing but the recipient's id, so a view with any further
    // condition is turned down. COrder needs no test, because it changes only the order and is
    // passed on. A new condition on the view must be added here too, or the batch would ignore it.
    const bool recipientAlone = !CIsAllRiyosyaLoad->Value() && CSigenID->IsNull() && CDateRange->FrDate()->IsNull() &&
                                CDateRange->ToDate()->IsNull() && CKikanID->IsNull() && CSvcKikanIDS->Count() == 0 &&
                                CSanteiKbn->IsNull() && CSanteiID->IsNull() && !CIsLoadAutoJyokenSantei->Value() &&
                                COmitGenzanKbn->IsNull();
    if (!recipientAlone)
        return false;
    // Clearing comes after the test, so a view that is turned down keeps its contents.
    Clear();
    // The resource columns of the order go with the row: the reads order by their columns.
    AReads.add(kSettingColumns +
                   QStringLiteral(", DECODE(c.厚生省制定有無, '有', '1', '2') as zorder1, c.サービス種類ＣＤ as zorder2, "
                                  "c.社会資源ＣＤ as zorder3") +
                   kSettingTables + QStringLiteral(" and a.利用者ID = :IDNum"),
               QStringLiteral("zorder1, zorder2, zorder3, サービス機関ID, 算定項目ID, 適用開始日") + startOrder(*this),
               [this](const recipients::Row& row) { ReadSetting(row); });
    // The row functions hold this view by pointer, so it must live until the reads have run. No
    // order is given because each row finds its setting by key.
    AReads.add(kAttributeSelect + QStringLiteral(" and a.利用者ID = :IDNum"), QString(),
               [this](const recipients::Row& row) { ReadItemAttributes(row); });
    return true;
}

bool TZBRiyosyaSanteiView::LoadAutomaticItems(db::Query& query)
{
    // Having nothing to add counts as success; a false here would make the whole load fail.
    if (!CIsLoadAutoJyokenSantei->Value() || CIsAllRiyosyaLoad->Value())
        return true;
    recipients::StatementBuilder s;
    s.add(QStringLiteral("select * from BASIC.社会資源算定項目Ｍ a where a.算定区分 = 4"));
    if (CAutoJyokenSanteiSigenList->Count() > 0)
        s.integerIn(QStringLiteral("a.社会資源ＣＤ"), QStringLiteral("Sigen"), CAutoJyokenSanteiSigenList->Strings());
    // The same overlap test as for the settings, here on the validity of the item itself, which
    // also becomes the period of the entry.
    if (!CDateRange->ToDate()->IsNull()) {
        s.add(QStringLiteral("and a.適用開始日 <= :PeriodTo"));
        s.dateTime(QStringLiteral("PeriodTo"), CDateRange->ToDate()->Date());
    }
    if (!CDateRange->FrDate()->IsNull()) {
        s.add(QStringLiteral("and (a.適用終了日 is null or a.適用終了日 >= :PeriodFrom)"));
        s.dateTime(QStringLiteral("PeriodFrom"), CDateRange->FrDate()->Date());
    }
    s.add(QStringLiteral("order by a.社会資源ＣＤ, a.算定項目ＣＤ, a.適用開始日"));
    if (!s.build().open(query))
        return false;
    for (; !query.eof(); query.next()) {
        auto* setting = zx::zx_cast<TZBRiyosyaSantei>(RiyosyaSanteiList->ZXAdd());
        recipients::readNumber(query, QStringLiteral("社会資源ＣＤ"), *setting->SigenID);
        setting->SvcKikanID->SetNumber(-1);
        recipients::readNumber(query, QStringLiteral("算定項目ＣＤ"), *setting->SanteiID);
        recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *setting->TekiyoDateRange);
        recipients::readNumber(query, QStringLiteral("算定区分"), *setting->SanteiKbn);
        setting->SystemKbn->SetNumber(1);
        setting->SiyoKbn->SetText(QStringLiteral("2"));
        setting->V_TekiyoFrDate->Assign(setting->TekiyoDateRange->FrDate());
        // The row is already an item row, so its attributes are read directly, without the lookup
        // through FindSantei.
        readItemAttributes(query, *setting);
        recipients::readNumber(query, QStringLiteral("算定方法"), *setting->V_SanteiHoho);
        recipients::readNumber(query, QStringLiteral("算定下限日数"), *setting->V_SanteiMinNissu);
        recipients::readNumber(query, QStringLiteral("算定上限日数"), *setting->V_SanteiMaxNissu);
    }
    query.close();
    return true;
}
