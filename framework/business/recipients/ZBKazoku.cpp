#include "framework/business/recipients/ZBKazoku.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QDate>

#include <optional>

ZX_REGISTER_CLASS(TZBKazoku, TZXPerson)
ZX_REGISTER_CLASS(TZBRiyosyaKoza, TZXBasic)
ZX_REGISTER_CLASS(TZBRiyosyaBKozaListView, TZXBasic)

namespace {

// The stored form of the family flags: "1" set, "0" not.
QString flagText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}


// The automatic account transfer of the installation (system 600, entry 10).
constexpr int kTransferSystem = 600;
constexpr int kTransferEntry = 10;

// Nothing after a failed read (shown by the database routine).
std::optional<int> countAccountRows(db::Query& query, const QString& table, const QString& storedId, int kozaCD)
{
    recipients::Statement count(
        QStringLiteral("select count(利用者口座ＣＤ) as 件数 from %1 where ＩＤ番号 = :P1 and 利用者口座ＣＤ = :P2")
            .arg(table));
    count.text(QStringLiteral("P1"), storedId).integer(QStringLiteral("P2"), kozaCD);
    if (!count.open(query)) {
        query.close();
        return std::nullopt;
    }
    const int rows = static_cast<int>(query.field(QStringLiteral("件数")).asInteger());
    query.close();
    return rows;
}

// The account columns of the current row.
void readAccountRow(const recipients::Row& query, TZBRiyosyaKoza& item)
{
    using namespace recipients;
    readNumber(query, QStringLiteral("利用者口座ＣＤ"), *item.RiyosyaKozaCD);
    readText(query, QStringLiteral("口座区分"), *item.KozaKbn);
    readText(query, QStringLiteral("銀行コード"), *item.GinkoCD);
    readText(query, QStringLiteral("支店コード"), *item.SitenCD);
    readText(query, QStringLiteral("預金種目"), *item.YokinSyumoku);
    readText(query, QStringLiteral("口座番号"), *item.KozaNum);
    readText(query, QStringLiteral("通帳記号"), *item.YucyoKigo);
    readText(query, QStringLiteral("郵貯口座番号"), *item.YucyoKozaNum);
    readText(query, QStringLiteral("口座名義人"), *item.KozaMeigi);
    readText(query, QStringLiteral("顧客番号"), *item.KokyakuNum);
    readText(query, QStringLiteral("使用区分"), *item.SiyoKbn);
    readText(query, QStringLiteral("通帳記号_口振"), *item.YucyoKigo_Kofuri);
    readText(query, QStringLiteral("郵貯口座番号_口振"), *item.YucyoKozaNum_Kofuri);
    item.KofuriSiyoUmu->SetValue(query.field(QStringLiteral("口振使用区分")).asText() == QStringLiteral("2"));
}

} // namespace

TZBKazoku::TZBKazoku(TObject* AOwner) : TZXPerson(AOwner)
{
    KazokuCD->SetListAutoSetType(laCode);
    AutoNumberInsert(KazokuCD, atCreating);
}

TZBRiyosyaKoza::TZBRiyosyaKoza(TObject* AOwner) : TZXBasic(AOwner)
{
    RiyosyaKozaCD->SetListAutoSetType(laCode);
    AutoNumberInsert(RiyosyaKozaCD, atSaving);
}

std::optional<QString> TZBRiyosyaKoza::GetUseState() const
{
    QString state = QStringLiteral("1");
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || gFuncParam == nullptr)
        return state;
    // A table that could not be read tells nothing of the account's use: no state.
    const std::optional<bool> transfer = gFuncParam->SystemUse(query, kTransferSystem, kTransferEntry);
    if (!transfer)
        return std::nullopt;
    if (!*transfer)
        return state;
    const QString id = recipients::storedId(*this);
    const std::optional<int> contracts =
        countAccountRows(*query, QStringLiteral("RYOKIN.M口座振替情報"), id, RiyosyaKozaCD->Number());
    if (!contracts)
        return std::nullopt;
    if (*contracts > 0)
        state = QStringLiteral("2");
    const std::optional<int> made =
        countAccountRows(*query, QStringLiteral("RYOKIN.F口座振替明細"), id, RiyosyaKozaCD->Number());
    if (!made)
        return std::nullopt;
    if (*made > 0)
        state = QStringLiteral("3");
    return state;
}

bool TZBRiyosyaKoza::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    const std::optional<QString> state = GetUseState();
    if (!state)
        return false;
    if (state == QStringLiteral("2")) {
        ZXR().MWarning(QStringLiteral("口座振替の契約口座設定で使用しているため削除できません"));
        return false;
    }
    if (state == QStringLiteral("3")) {
        ZXR().MWarning(QStringLiteral("口座振替でﾃﾞｰﾀ作成済みのため削除できません"));
        return false;
    }
    return true;
}

namespace recipients {

void addFamilyReads(RecipientReads& reads, TZXList& list)
{
    reads.add(QStringLiteral("select * from BASIC.家族状況 where ＩＤ番号 = :IDNum"), QStringLiteral("順位"),
              [&list](const Row& row) {
                  auto* item = zx::zx_cast<TZBKazoku>(list.ZXAdd());
                  item->KazokuCD->SetNumber(
                      static_cast<qint32>(row.field(QStringLiteral("家族ＣＤ")).asInteger()));
                  readText(row, QStringLiteral("性別"), *item->SeibetuCD());
                  item->PersonName()->SetSei(row.field(QStringLiteral("氏名姓")).asText());
                  item->PersonName()->SetMei(row.field(QStringLiteral("氏名名")).asText());
                  item->PersonName()->SetSeiKana(row.field(QStringLiteral("氏名姓カナ")).asText());
                  item->PersonName()->SetMeiKana(row.field(QStringLiteral("氏名名カナ")).asText());
                  readYubin(row, QStringLiteral("郵便番号"), *item->Yubin());
                  item->Address()->SetAddress1(row.field(QStringLiteral("住所１")).asText());
                  item->Address()->SetAddress2(row.field(QStringLiteral("住所２")).asText());
                  readTel(row, QStringLiteral("ＴＥＬ"), *item->Tel());
                  readTel(row, QStringLiteral("携帯番号"), *item->Keitai());
                  readDate(row, QStringLiteral("生年月日"), *item->BirthDay());
                  readText(row, QStringLiteral("続柄"), *item->Zokugara);
                  const QString dokyo = row.field(QStringLiteral("同居別")).asText();
                  item->DokyoBetu->SetText(dokyo == QStringLiteral("同")   ? QStringLiteral("1")
                                           : dokyo == QStringLiteral("別") ? QStringLiteral("2")
                                                                           : dokyo);
                  item->MimotoHikiukeKubun->SetValue(row.field(QStringLiteral("身元引受人区分")).asText() ==
                                                     QStringLiteral("1"));
                  item->KinkyuRenrakuKubun->SetValue(row.field(QStringLiteral("緊急連絡先区分")).asText() ==
                                                     QStringLiteral("1"));
                  item->SeikyusakiKubun->SetValue(row.field(QStringLiteral("請求先区分")).asText() ==
                                                  QStringLiteral("1"));
                  readText(row, QStringLiteral("備考"), *item->Biko);
                  readText(row, QStringLiteral("勤務先"), *item->Kinmusaki);
                  readYubin(row, QStringLiteral("勤務郵便番号"), *item->KinmuYubin);
                  item->KinmuAddress->SetAddress1(row.field(QStringLiteral("勤務住所１")).asText());
                  item->KinmuAddress->SetAddress2(row.field(QStringLiteral("勤務住所２")).asText());
                  readTel(row, QStringLiteral("勤務ＴＥＬ"), *item->KinmuTel);
                  readNumber(row, QStringLiteral("順位"), *item->Juni);
                  readNumber(row, QStringLiteral("介護者区分"), *item->OldKaigosyaKbn);
                  readNumber(row, QStringLiteral("介護可能区分"), *item->OldKaigoKanoKbn);
                  readNumber(row, QStringLiteral("ヘルパー資格"), *item->OldHelperSikaku);
              });
}

bool saveFamily(db::Query& query, const QString& storedId, const TZXList& list)
{
    for (int index = 0; index < list.Count(); ++index) {
        const auto* item = zx::zx_cast<TZBKazoku>(list.Items(index));
        RowInsert insert(QStringLiteral("BASIC.家族状況"));
        insert.text(QStringLiteral("ＩＤ番号"), storedId)
            .number(QStringLiteral("家族ＣＤ"), *item->KazokuCD)
            .text(QStringLiteral("氏名姓"), item->PersonName()->Sei())
            .text(QStringLiteral("氏名名"), item->PersonName()->Mei())
            .text(QStringLiteral("氏名姓カナ"), item->PersonName()->SeiKana())
            .text(QStringLiteral("氏名名カナ"), item->PersonName()->MeiKana())
            .text(QStringLiteral("性別"), item->SeibetuCD()->Text())
            .date(QStringLiteral("生年月日"), *item->BirthDay())
            .text(QStringLiteral("続柄"), item->Zokugara->Text())
            .text(QStringLiteral("同居別"), item->DokyoBetu->Text() == QStringLiteral("1") ? QStringLiteral("同")
                                                                                          : QStringLiteral("別"))
            .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*item->Yubin()))
            .text(QStringLiteral("住所１"), item->Address()->Address1())
            .text(QStringLiteral("住所２"), item->Address()->Address2())
            .text(QStringLiteral("ＴＥＬ"), recipients::joinedTel(*item->Tel()))
            .text(QStringLiteral("携帯番号"), recipients::joinedTel(*item->Keitai()))
            .text(QStringLiteral("身元引受人区分"), flagText(item->MimotoHikiukeKubun->Value()))
            .text(QStringLiteral("緊急連絡先区分"), flagText(item->KinkyuRenrakuKubun->Value()))
            .text(QStringLiteral("備考"), item->Biko->Text())
            .text(QStringLiteral("勤務先"), item->Kinmusaki->Text())
            .text(QStringLiteral("勤務郵便番号"), recipients::joinedYubin(*item->KinmuYubin))
            .text(QStringLiteral("勤務住所１"), item->KinmuAddress->Address1())
            .text(QStringLiteral("勤務住所２"), item->KinmuAddress->Address2())
            .text(QStringLiteral("勤務ＴＥＬ"), recipients::joinedTel(*item->KinmuTel))
            .text(QStringLiteral("請求先区分"), flagText(item->SeikyusakiKubun->Value()))
            .integer(QStringLiteral("順位"), index + 1)
            .number(QStringLiteral("介護者区分"), *item->OldKaigosyaKbn)
            .number(QStringLiteral("介護可能区分"), *item->OldKaigoKanoKbn)
            .number(QStringLiteral("ヘルパー資格"), *item->OldHelperSikaku);
        if (!insert.execute(query))
            return false;
    }
    return true;
}

void addAccountReads(RecipientReads& reads, TZXList& list)
{
    reads.add(QStringLiteral("select * from BASIC.R利用者口座情報 where ＩＤ番号 = :IDNum"),
              QStringLiteral("順位"),
              [&list](const Row& row) { readAccountRow(row, *zx::zx_cast<TZBRiyosyaKoza>(list.ZXAdd())); });
}

bool saveAccounts(db::Query& query, const QString& storedId, const TZXList& list)
{
    for (int index = 0; index < list.Count(); ++index) {
        auto* item = zx::zx_cast<TZBRiyosyaKoza>(list.Items(index));
        item->RiyosyaKozaCD->ZXGetAndSetNewNumber();
        RowInsert insert(QStringLiteral("BASIC.R利用者口座情報"));
        insert.number(QStringLiteral("利用者口座ＣＤ"), *item->RiyosyaKozaCD)
            .text(QStringLiteral("ＩＤ番号"), storedId)
            .text(QStringLiteral("口座区分"), item->KozaKbn->Text())
            .text(QStringLiteral("銀行コード"), item->GinkoCD->Text())
            .text(QStringLiteral("支店コード"), item->SitenCD->Text())
            .text(QStringLiteral("預金種目"), item->YokinSyumoku->Text())
            .text(QStringLiteral("口座番号"), item->KozaNum->Text())
            .text(QStringLiteral("通帳記号"), item->YucyoKigo->Text())
            .text(QStringLiteral("郵貯口座番号"), item->YucyoKozaNum->Text())
            .text(QStringLiteral("口座名義人"), item->KozaMeigi->Text())
            .text(QStringLiteral("顧客番号"), item->KokyakuNum->Text())
            .text(QStringLiteral("使用区分"), item->SiyoKbn->Text())
            .text(QStringLiteral("通帳記号_口振"), item->YucyoKigo_Kofuri->Text())
            .text(QStringLiteral("郵貯口座番号_口振"), item->YucyoKozaNum_Kofuri->Text())
            .text(QStringLiteral("口振使用区分"), yesNo(item->KofuriSiyoUmu->Value()))
            .integer(QStringLiteral("順位"), index + 1);
        if (!insert.execute(query))
            return false;
    }
    return true;
}

} // namespace recipients

TZBRiyosyaBKozaListView::TZBRiyosyaBKozaListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBRiyosyaKoza* TZBRiyosyaBKozaListView::Koza(int Index) const
{
    return zx::zx_cast<TZBRiyosyaKoza>(RiyosyaKozaList->Items(Index));
}

bool TZBRiyosyaBKozaListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString reading = QStringLiteral("RTrim(b.氏名姓カナ) || RTrim(b.氏名名カナ)");
    recipients::StatementBuilder s;
    // Distinct: the usage join would list an account once per usage row. The reading
    // is selected because a distinct select orders by selected columns only.
    s.add(QStringLiteral("select distinct a.*, b.氏名姓, b.氏名名, %1 as 読み "
                         "from BASIC.R利用者口座情報 a, BASIC.要介護者マスタ b")
              .arg(reading));
    const bool byUsage = !CRiyoJyokyo->IsNull() && !CKikanCD->IsNull();
    if (byUsage)
        s.add(QStringLiteral(", BASIC.利用履歴 c"));
    s.add(QStringLiteral("where a.ＩＤ番号 = b.ＩＤ番号 and a.口振使用区分 = '2'"));
    if (byUsage) {
        s.add(QStringLiteral("and a.ＩＤ番号 = c.ＩＤ番号 and c.サービス機関ＣＤ = :KikanCD"));
        s.integer(QStringLiteral("KikanCD"), recipients::integerOf(CKikanCD->Text()));
        const QDate day = rtl::toQDate(CKijyunbi->Date());
        if (CRiyoJyokyo->Text() == QStringLiteral("1")) {
            s.add(QStringLiteral("and c.開始年月日 <= :Day and (c.終了年月日 is null or c.終了年月日 >= :Day)"));
            s.dateTime(QStringLiteral("Day"), CKijyunbi->Date());
        } else if (CRiyoJyokyo->Text() == QStringLiteral("5")) {
            s.add(QStringLiteral("and c.開始年月日 <= :LastDay and (c.終了年月日 is null or c.終了年月日 >= :FirstDay)"));
            s.dateTime(QStringLiteral("LastDay"), rtl::fromQDate(QDate(day.year(), day.month(), day.daysInMonth())));
            s.dateTime(QStringLiteral("FirstDay"), rtl::fromQDate(QDate(day.year(), day.month(), 1)));
        }
    }
    if (!CRiyosyaID->IsNull()) {
        s.add(QStringLiteral("and a.ＩＤ番号 like :ID escape '!'"));
        s.text(QStringLiteral("ID"), recipients::literalLikeText(CRiyosyaID->Text()) + QLatin1Char('%'));
    }
    if (!CRiyosyaKana->IsNull()) {
        s.add(QStringLiteral("and %1 like :Kana escape '!'").arg(reading));
        s.text(QStringLiteral("Kana"), recipients::literalLikeText(CRiyosyaKana->Text()) + QLatin1Char('%'));
    }
    const std::pair<const TZXText*, const char*> accountCriteria[] = {
        {CKozaKbn, "口座区分"}, {CGinkoCD, "銀行コード"}, {CSitenCD, "支店コード"}, {CSiyoKbn, "使用区分"}};
    for (const auto& [criterion, column] : accountCriteria) {
        if (criterion->IsNull())
            continue;
        s.add(QStringLiteral("and a.%1 = :%2").arg(QString::fromUtf8(column), QString::fromUtf8(column)));
        s.text(QString::fromUtf8(column), criterion->Text());
    }
    const QString account = QStringLiteral("a.口座区分, a.銀行コード, a.支店コード");
    const QString order = CHyojiJyun->Text();
    if (order == QStringLiteral("2"))
        s.add(QStringLiteral("order by a.ＩＤ番号, 読み, %1").arg(account));
    else if (order == QStringLiteral("3"))
        s.add(QStringLiteral("order by %1, 読み, a.ＩＤ番号").arg(account));
    else
        s.add(QStringLiteral("order by 読み, a.ＩＤ番号, %1").arg(account));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* item = zx::zx_cast<TZBRiyosyaKoza>(RiyosyaKozaList->ZXAdd());
        TZXRiyosyaID& id = *item->ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaID(query->field(QStringLiteral("ＩＤ番号")).asText());
        id.SetRiyosyaName(query->field(QStringLiteral("氏名姓")).asText() + QLatin1Char(' ') +
                          query->field(QStringLiteral("氏名名")).asText());
        readAccountRow(*query, *item);
    }
    query->close();
    return true;
}
