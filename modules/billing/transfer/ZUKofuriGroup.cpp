/*
 * Loads, checks, saves and deletes account transfer groups, which are stored as one group row with
 * its links to billing groups, its creditor accounts and each account's custom output items. A
 * group reads itself by number in that order, since links need their billing group's data and
 * items need their account in the list. Saving first settles the group number and then inserts
 * parent before child in one billing::inTransaction call, list positions becoming the stored
 * order. Deletion checks look for contracts and transfer data and show a warning when they refuse.
 * A separate view lists the groups with their links, for one month or for all, and a lookup finds
 * the group for an office and resource.
 */
#include "modules/billing/transfer/ZUKofuriGroup.h"

#include "modules/billing/transfer/TransferRows.h"
#include "modules/billing/transfer/ZUKofuri.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <optional>
#include <utility>

ZX_REGISTER_CLASS(TZUUserCustom, TZXBasic)
ZX_REGISTER_CLASS(TZUKofuriSeikyuGroup, TZXData)
ZX_REGISTER_CLASS(TZUKofuriTorihikiKoza, TZXData)
ZX_REGISTER_CLASS(TZUKofuriGroup, TZXBasic)
ZX_REGISTER_CLASS(TZUKofuriGroupView, TZXBasic)

namespace {

using accounttransfer::Row;
using accounttransfer::RowInsert;
using accounttransfer::Statement;
using accounttransfer::countOf;

// All four tables carry 口座振替グループＮＯ, and the record guard, SaveToDB and DeleteDB each name the four
// of them. A further table belonging to the group has to be added in all three places as well as
// in LoadFromDB.
const QString kGroupTable = QStringLiteral("RYOKIN.M口座振替グループ");
// The closing Ｇ is a full-width character, as are ＮＯ and ＣＤ in the column names, while SEQNO, EOF
// and EXCEL are half-width. The two forms are different identifiers to the database, so copy these
// names instead of retyping them.
const QString kLinkTable = QStringLiteral("RYOKIN.M口座振替請求Ｇ");
const QString kKozaTable = QStringLiteral("RYOKIN.M口座振替取引先口座");
const QString kCustomTable = QStringLiteral("RYOKIN.M口座振替カスタム");
const QString kInContracts = QStringLiteral("口座振替の契約口座設定で使用しているため削除できません");
const QString kInRuns = QStringLiteral("口座振替でﾃﾞｰﾀ作成済みのため削除できません");

// The period condition of a month on a table's two month columns, bound as :M.
QString periodCondition(const QString& alias, const QString& from, const QString& to)
{
    // With alias A and the group's month columns the result is "A.管理開始月 <= :M and (A.管理終了月 is null
    // or A.管理終了月 >= :M)". Both ends count as inside, a null end is open, and a null start matches
    // no month because the SQL comparison is not true. The text has no outer parentheses, so it
    // can be joined with "and" but not directly with "or".
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("%1%2 <= :M and (%1%3 is null or %1%3 >= :M)").arg(a, from, to);
}

// Fills the group's own fields only; links and accounts come from their own tables. Both the
// single group load and the month view use it, so a column read here must be in both selects,
// which is why they take "*".
void readGroupRow(const Row& row, TZUKofuriGroup& group)
{
    recipients::readNumber(row, QStringLiteral("口座振替グループＮＯ"), *group.KofuriGroupNO);
    recipients::readText(row, QStringLiteral("口座振替グループ名"), *group.KofuriGroupName);
    billing::readMonth(row, QStringLiteral("管理開始月"), *group.KanriKikan->FrDate());
    billing::readMonth(row, QStringLiteral("管理終了月"), *group.KanriKikan->ToDate());
    // The end flag has no column of its own. It is derived from whether an end month is stored,
    // and insertPeriod turns it back into a month or a null on saving.
    group.KanriEndKbn->SetValue(!group.KanriKikan->ToDate()->IsNull());
    accounttransfer::readFlag(row, QStringLiteral("契約口座重複登録区分"), *group.IsKeiyakuKozaDupOK);
    accounttransfer::readFlag(row, QStringLiteral("当月不能分取込区分"), *group.IsTogetuFunoTorikomiOK);
}

// The group number of the row is not kept in the link; readLinks uses it to choose the group whose
// list receives the link. The cash receipt setting is not in this table either and is filled in by
// TZUKofuriGroup::LoadFromDB.
void readLinkRow(const Row& row, TZUKofuriSeikyuGroup& link)
{
    recipients::readNumber(row, QStringLiteral("請求管理グループＮＯ"), *link.SeikyuGroupNO);
    billing::readMonth(row, QStringLiteral("管理開始月"), *link.KanriKikan->FrDate());
    billing::readMonth(row, QStringLiteral("管理終了月"), *link.KanriKikan->ToDate());
    link.KanriEndKbn->SetValue(!link.KanriKikan->ToDate()->IsNull());
}

} // namespace

// Counterpart of insertKoza: a column added to one has to be added to the other, or its value is
// lost on the next load and save. The group number is left out because an account finds it through
// its owner, and 順位 because the list position stands for it.
void accounttransfer::readTorihikiKozaRow(const Row& row, TZUKofuriTorihikiKoza& koza)
{
    using recipients::readNumber;
    using recipients::readText;
    readNumber(row, QStringLiteral("取引先口座ＣＤ"), *koza.TorihikiKozaCD);
    readText(row, QStringLiteral("口座名"), *koza.KozaName);
    readText(row, QStringLiteral("口座区分"), *koza.KozaKbn);
    readText(row, QStringLiteral("銀行コード"), *koza.BankCD);
    readText(row, QStringLiteral("支店コード"), *koza.SitenCD);
    // One column serves two fields, and IsYucyo() picks the one that receives it. insertKoza makes
    // the same choice when writing. Any field of this row that IsYucyo() looks at must be read
    // above this line.
    readText(row, QStringLiteral("預金種目"), koza.IsYucyo() ? *koza.YucyoYokinSyumoku : *koza.YokinSyumoku);
    readText(row, QStringLiteral("口座番号"), *koza.KozaNO);
    readText(row, QStringLiteral("委託者コード"), *koza.ItakusyaCD);
    readText(row, QStringLiteral("委託者名"), *koza.ItakusyaName);
    readText(row, QStringLiteral("通帳記号"), *koza.TucyoKigo);
    readText(row, QStringLiteral("郵貯口座番号"), *koza.YucyoKozaNO);
    readText(row, QStringLiteral("郵貯再振替"), *koza.YucyoSaiFurikae);
    readText(row, QStringLiteral("事業主番号"), *koza.JigyonusiNO);
    readText(row, QStringLiteral("事業主名"), *koza.JigyonusiName);
    readText(row, QStringLiteral("出力形式"), *koza.SakuseiKbn);
    readText(row, QStringLiteral("ファイル名"), *koza.FileName);
    readText(row, QStringLiteral("使用区分"), *koza.SiyoKbn);
    readText(row, QStringLiteral("EOF付加"), *koza.EOFFuka);
    readText(row, QStringLiteral("出力単位"), *koza.OutPutTani);
    readText(row, QStringLiteral("取扱店名"), *koza.ToriatukaiTenName);
    readText(row, QStringLiteral("カスタマイズ出力形式"), *koza.CustomOutPutKbn);
    readText(row, QStringLiteral("テンプレートPATH"), *koza.TemplatePath);
    readNumber(row, QStringLiteral("EXCEL開始列"), *koza.ExcelStartCol);
    readNumber(row, QStringLiteral("EXCEL開始行"), *koza.ExcelStartRow);
    readNumber(row, QStringLiteral("顧客番号設定区分"), *koza.KokyakuNumSetKbn);
    readNumber(row, QStringLiteral("出力明細並び順"), *koza.OutPutMeisaiOrder);
    readText(row, QStringLiteral("JCコード"), *koza.JCCode);
    // Only one transfer a month is made: whatever is stored, the count is 1.
    koza.FurikaeKaisuKbn->SetNumber(1);
}

// Runs a statement whose first column is a count. Failure comes back as -1, so callers must test
// for a negative value before treating the result as "not used"; otherwise a failed query could
// permit a deletion.
int accounttransfer::countOf(db::Query& query, const Statement& statement)
{
    // Starting at -1 and not 0 keeps a query that delivers no row apart from a real count of zero.
    int count = -1;
    if (!statement.eachRow(query, [&] { count = static_cast<int>(query.field(0).asInteger()); }))
        return -1;
    return count;
}

namespace {

// The account code and 順位 are not read here: LoadFromDB uses the code to find the owning account,
// and the query's order puts the items in their list positions.
void readCustomRow(const Row& row, TZUUserCustom& item)
{
    recipients::readNumber(row, QStringLiteral("SEQNO"), *item.SEQNO);
    recipients::readText(row, QStringLiteral("カスタム項目キー"), *item.CustomKomokuKey);
    recipients::readText(row, QStringLiteral("固定情報"), *item.FixedInfo);
    recipients::readText(row, QStringLiteral("カスタム項目名"), *item.CustomKomokuName);
}

// A link's or group's end month as it is written: only when the end is marked as set.
RowInsert& insertPeriod(RowInsert& row, const TZXDateRange& period, const TZXBoolean& endSet)
{
    accounttransfer::insertMonth(row, QStringLiteral("管理開始月"), *period.FrDate());
    // The flag decides, not the date: an end month still present in the range is dropped when the
    // flag is off, and the row then loads again as open-ended.
    if (endSet.Value())
        accounttransfer::insertMonth(row, QStringLiteral("管理終了月"), *period.ToDate());
    else
        row.null(QStringLiteral("管理終了月"));
    return row;
}

// Writes one account under the given group. juni is the account's position counted from 1, by
// which LoadFromDB sorts the accounts, so the order of the list survives a save.
bool insertKoza(db::Query& query, int group, const TZUKofuriTorihikiKoza& koza, int juni)
{
    RowInsert row(kKozaTable);
    row.integer(QStringLiteral("口座振替グループＮＯ"), group)
        .number(QStringLiteral("取引先口座ＣＤ"), *koza.TorihikiKozaCD)
        .text(QStringLiteral("口座名"), koza.KozaName->Text())
        .text(QStringLiteral("口座区分"), koza.KozaKbn->Text())
        .text(QStringLiteral("銀行コード"), koza.BankCD->Text())
        .text(QStringLiteral("支店コード"), koza.SitenCD->Text())
        .text(QStringLiteral("預金種目"), koza.IsYucyo() ? koza.YucyoYokinSyumoku->Text() : koza.YokinSyumoku->Text())
        .text(QStringLiteral("口座番号"), koza.KozaNO->Text())
        .text(QStringLiteral("委託者コード"), koza.ItakusyaCD->Text())
        .text(QStringLiteral("委託者名"), koza.ItakusyaName->Text())
        .text(QStringLiteral("通帳記号"), koza.TucyoKigo->Text())
        .text(QStringLiteral("郵貯口座番号"), koza.YucyoKozaNO->Text())
        .text(QStringLiteral("郵貯再振替"), koza.YucyoSaiFurikae->Text())
        .text(QStringLiteral("事業主番号"), koza.JigyonusiNO->Text())
        .text(QStringLiteral("事業主名"), koza.JigyonusiName->Text())
        .text(QStringLiteral("出力形式"), koza.SakuseiKbn->Text())
        .text(QStringLiteral("ファイル名"), koza.FileName->Text())
        .text(QStringLiteral("使用区分"), koza.SiyoKbn->Text())
        .text(QStringLiteral("EOF付加"), koza.EOFFuka->Text())
        .text(QStringLiteral("出力単位"), koza.OutPutTani->Text())
        .text(QStringLiteral("取扱店名"), koza.ToriatukaiTenName->Text())
        .text(QStringLiteral("カスタマイズ出力形式"), koza.CustomOutPutKbn->Text())
        .text(QStringLiteral("テンプレートPATH"), koza.TemplatePath->Text())
        .number(QStringLiteral("EXCEL開始列"), *koza.ExcelStartCol)
        .number(QStringLiteral("EXCEL開始行"), *koza.ExcelStartRow)
        .number(QStringLiteral("顧客番号設定区分"), *koza.KokyakuNumSetKbn)
        .number(QStringLiteral("出力明細並び順"), *koza.OutPutMeisaiOrder)
        .text(QStringLiteral("JCコード"), koza.JCCode->Text())
        .number(QStringLiteral("振替回数区分"), *koza.FurikaeKaisuKbn)
        .integer(QStringLiteral("順位"), juni);
    return row.execute(query);
}

// The links, each given to the group of its number; rows of groups not listed are skipped.
bool readLinks(db::Query& query, Statement& statement, const std::function<TZUKofuriGroup*(int)>& groupOf)
{
    // The caller's groupOf decides where a link goes. A single group load returns itself for each
    // row, while the view searches by number and gets null when the link is valid in the month but
    // its group is not.
    return statement.eachRow(query, [&] {
        if (TZUKofuriGroup* group = groupOf(static_cast<int>(query.field(QStringLiteral("口座振替グループＮＯ")).asInteger())))
            readLinkRow(query, *zx::zx_cast<TZUKofuriSeikyuGroup>(group->KofuriSeikyuGroupList->ZXAdd()));
    });
}

// "1" allows, "2" in a contract, "3" in transfer data: the warning of a refusal shown.
bool allowDelete(const QString& state)
{
    // The states come from the two DeleteCheck methods, which let "3" override "2", so at most one
    // warning appears per check. Failed queries do not reach this point; the callers return false
    // before it, without a warning from here.
    if (state == QLatin1String("2")) {
        ZXR().MWarning(kInContracts);
        return false;
    }
    if (state == QLatin1String("3")) {
        ZXR().MWarning(kInRuns);
        return false;
    }
    return true;
}

} // namespace

// ---- TZUUserCustom

TZUUserCustom::TZUUserCustom(TObject* AOwner) : TZXBasic(AOwner)
{
    // The number is drawn in TZUKofuriGroup::SaveToDB, by ZXGetAndSetNewNumber, just before the
    // item is inserted.
    AutoNumberInsert(SEQNO, atManual);
}

namespace {

// The items' keys in the order the settings screen offers them, with their names.
const std::pair<const char*, const char*> kCustomKomokuKeys[] = {
    {"SIMEI", "氏名"},
    {"SIMEIKANA", "氏名カナ"},
    {"MEISAIKUBUN", "明細区分"},
    {"HIKIOTOSIKINGAKU", "引落金額"},
    {"SINKICODE", "新規コード"},
    {"FURIKAEKEKKACODE", "振替結果コード"},
    {"TEKIYO", "摘要"},
    {"SEIKYUSYONO", "請求書ＮＯ"},
    {"SEIKYUGAKU", "請求額"},
    {"RYOSYUKINGAKU", "領収金額"},
    {"KOZAKUBUN", "口座区分"},
    {"GINKOCODE", "銀行コード"},
    {"GINKOMEI", "銀行名"},
    {"GINKOKANA", "銀行カナ"},
    {"SITENCODE", "支店コード"},
    {"SITENMEI", "支店名"},
    {"SITENKANA", "支店カナ"},
    {"YOKINSYUMOKU", "預金種目"},
    {"KOZABANGO", "口座番号"},
    {"TUCYOKIGO", "通帳記号"},
    {"YUCYOKOZABANGO", "郵貯口座番号"},
    {"TUCYOKIGO_KOFURI", "通帳記号_口振"},
    {"YUCYOKOZABANGO_KOFURI", "郵貯口座番号_口振"},
    {"KOZAMEIGININ", "口座名義人"},
    {"KOKYAKUBANGO", "顧客番号"},
    {"FURIKAEBI", "振替日"},
    {"BAITAIGYOBANGO", "媒体行番号"},
    {"DAMMY", "ダミー"},
};

} // namespace

// Searches the key table in order and compares case-sensitively: "SIMEI" gives 氏名, while "simei"
// or an unlisted key gives a null string. The names are decoded as UTF-8 because they are
// Japanese; the keys are plain ASCII.
QString TZUUserCustom::GetCustomKomokuKeyName() const
{
    for (const auto& [key, name] : kCustomKomokuKeys) {
        if (CustomKomokuKey->Text() == QLatin1String(key))
            return QString::fromUtf8(name);
    }
    return QString();
}

// Keeps the order of the key table, so moving an entry there changes the order given to the
// caller.
QStringList accounttransfer::customKomokuKeys()
{
    QStringList keys;
    for (const auto& [key, name] : kCustomKomokuKeys)
        keys << QLatin1String(key);
    return keys;
}

// ---- TZUKofuriSeikyuGroup

TZUKofuriSeikyuGroup::TZUKofuriSeikyuGroup(TObject* AOwner) : TZXData(AOwner)
{
    SeikyuGroupNO->SetListAutoSetType(laCode);
}

// Tells whether the link is valid in a month given as a number such as 202404. Both ends are
// inclusive: a link from 202404 to 202503 covers 202503 but not 202504.
bool TZUKofuriSeikyuGroup::Covers(int AYYYYMM) const
{
    const int from = billing::yyyymm(*KanriKikan->FrDate());
    const int to = billing::yyyymm(*KanriKikan->ToDate());
    // An end of 0 stands for no end month. This is the in-memory match of the "is null or" part in
    // periodCondition, and the two should stay in step.
    return from <= AYYYYMM && (to == 0 || to >= AYYYYMM);
}

// ---- TZUKofuriTorihikiKoza

TZUKofuriTorihikiKoza::TZUKofuriTorihikiKoza(TObject* AOwner) : TZXData(AOwner)
{
    TorihikiKozaCD->SetListAutoSetType(laCode);
    KozaName->SetListAutoSetType(laName);
    AutoNumberInsert(TorihikiKozaCD, atManual);
    // A new account starts with the same count that readTorihikiKozaRow forces on a loaded one, so
    // insertKoza writes 1 for both unless the field is changed in between.
    FurikaeKaisuKbn->SetNumber(1);
}

// The codes are looked up one by one, so their order in the table has no effect on the result. A
// code that is not listed gives a null string.
QString TZUKofuriTorihikiKoza::GetSakuseiKbnName() const
{
    static const std::pair<const char*, const char*> names[] = {
        {"1", "全銀協"},
        {"3", "全銀協(払込ぴよ)"},
        {"4", "全銀協(ゆうちょ伝送)"},
        {"6", "全銀協（三菱UFJ）"},
        {"2", "郵便局標準２"},
        {"5", "ゆうちょ形式"},
        {"9", "カスタマイズ"},
    };
    for (const auto& [code, name] : names) {
        if (SakuseiKbn->Text() == QLatin1String(code))
            return QString::fromUtf8(name);
    }
    return QString();
}

// The number is taken from whatever holds the account. In a group the owner is the account list
// and the list's owner is the group; in a transfer run the run itself is the owner. An account
// held by neither gives 0, and the queries below then search for group 0.
int TZUKofuriTorihikiKoza::KofuriGroupNumber() const
{
    if (const auto* list = zx::zx_cast<TZXList>(Owner())) {
        if (const auto* group = zx::zx_cast<TZUKofuriGroup>(list->Owner()))
            return group->KofuriGroupNO->Number();
    }
    if (const auto* run = zx::zx_cast<TZUKofuri>(Owner()))
        return run->KofuriGroupNO->Number();
    return 0;
}

// Reads the highest progress among this account's transfer runs. A missing query or a failed
// statement gives nullopt, so that it cannot be mistaken for an account without runs. For such an
// account max() still returns one row, holding null.
std::optional<QString> TZUKofuriTorihikiKoza::ReadMaxKofuriJyokyo() const
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return std::nullopt;
    QString state;
    if (!Statement(QStringLiteral("select max(口振進捗状況) as Max口振進捗状況 from RYOKIN.F口座振替 "
                                  "where 口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K"))
             .integer(QStringLiteral("G"), KofuriGroupNumber())
             .number(QStringLiteral("K"), *TorihikiKozaCD)
             .eachRow(*query, [&] { state = query->field(QStringLiteral("Max口振進捗状況")).asText(); }))
        return std::nullopt;
    return state;
}

// Failure and "no runs" both become an empty string here. Code that must tell them apart, as
// DeleteCheck does, calls ReadMaxKofuriJyokyo instead.
QString TZUKofuriTorihikiKoza::GetMaxKofuriJyokyo() const
{
    return ReadMaxKofuriJyokyo().value_or(QString());
}

// Refuses when a contract uses the account or a run of it has progressed to "2" or beyond. A
// missing query or failed statement also refuses, since it proves nothing about use.
bool TZUKofuriTorihikiKoza::DeleteCheck()
{
    if (!TZXData::DeleteCheck())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const int contracts = countOf(*query, Statement(QStringLiteral("select count(*) from RYOKIN.M口座振替情報 "
                                                                   "where 口座振替グループＮＯ = :G and 取引先口座ＣＤ = :K"))
                                              .integer(QStringLiteral("G"), KofuriGroupNumber())
                                              .number(QStringLiteral("K"), *TorihikiKozaCD));
    if (contracts < 0)
        return false;
    const std::optional<QString> progress = ReadMaxKofuriJyokyo();
    if (!progress)
        return false;
    QString state = contracts > 0 ? QStringLiteral("2") : QStringLiteral("1");
    // This is a comparison of text: an empty value and "1" stay below "2", while "2" and "3" reach
    // it. It orders single-character codes only; "10" would sort before "2". With 4 contracts and
    // progress "3" the state goes from "2" to "3", and the warning about transfer data is shown.
    if (*progress >= QLatin1String("2"))
        state = QStringLiteral("3");
    return allowDelete(state);
}

// ---- TZUKofuriGroup

TZUKofuriGroup::TZUKofuriGroup(TObject* AOwner) : TZXBasic(AOwner)
{
    KofuriGroupNO->SetListAutoSetType(laCode);
    KofuriGroupName->SetListAutoSetType(laName);
    AutoNumberInsert(KofuriGroupNO, atManual);
    // The group's tables have no update stamps: the group, its billing groups, its
    // creditor accounts and its custom fields are compared as stored.
    const auto rowsOf = [this](const QString& ATable) {
        // The inner lambda hands over the number field when it is called, not a value copied at
        // construction, so a number set later by the caller or by SaveToDB is the one seen.
        return TZXGuardedRows{ATable, {{QStringLiteral("口座振替グループＮＯ"), [this] { return KofuriGroupNO; }}}};
    };
    SetRecordGuard(
        TZXRecordGuard::Compared(rowsOf(kGroupTable), {rowsOf(kLinkTable), rowsOf(kKozaTable), rowsOf(kCustomTable)}));
}

bool TZUKofuriGroup::LoadFromDB()
{
    // Taken before the base load and captured by value in byGroup, so each query binds the number
    // that was asked for, even while readGroupRow writes to KofuriGroupNO.
    const int number = KofuriGroupNO->Number();
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr || KofuriGroupNO->IsNull())
        return false;
    const auto byGroup = [number](const QString& sql) {
        Statement statement(sql);
        statement.integer(QStringLiteral("G"), number);
        return statement;
    };
    if (!byGroup(QStringLiteral("select * from %1 where 口座振替グループＮＯ = :G").arg(kGroupTable)).eachRow(*query, [&] {
            readGroupRow(*query, *this);
        }))
        return false;
    // Sorting by billing group and then start month puts successive periods of the same billing
    // group next to each other, the earliest first.
    Statement links = byGroup(QStringLiteral("select * from %1 where 口座振替グループＮＯ = :G order by 請求管理グループＮＯ, 管理開始月").arg(kLinkTable));
    if (!readLinks(*query, links, [this](int) { return this; }))
        return false;
    // Copies the cash receipt setting of each billing group onto the links, so the links must
    // already be loaded. The inner loop does not stop at the first match because one billing group
    // can have several links with different periods. The view's load has no such step.
    if (!Statement(QStringLiteral("select 請求管理グループＮＯ, 入金処理 from RYOKIN.G請求管理グループ order by 請求管理グループＮＯ"))
             .eachRow(*query, [&] {
                 const qint64 billingGroup = query->field(QStringLiteral("請求管理グループＮＯ")).asInteger();
                 const QString nyukin = query->field(QStringLiteral("入金処理")).asText();
                 for (int index = 0; index < KofuriSeikyuGroupList->Count(); ++index) {
                     TZUKofuriSeikyuGroup* link = SeikyuGroup(index);
                     if (link->SeikyuGroupNO->Number() == billingGroup)
                         link->NyukinSyoriKbn->SetText(nyukin);
                 }
             }))
        return false;
    // The accounts have to be in the list before the next query, whose rows are attached through
    // FindTorihikiKoza.
    if (!byGroup(QStringLiteral("select * from %1 where 口座振替グループＮＯ = :G order by 順位").arg(kKozaTable)).eachRow(*query, [&] {
            accounttransfer::readTorihikiKozaRow(*query, *zx::zx_cast<TZUKofuriTorihikiKoza>(KofuriTorihikiKozaList->ZXAdd()));
        }))
        return false;
    return byGroup(QStringLiteral("select * from %1 where 口座振替グループＮＯ = :G order by 取引先口座ＣＤ, 順位").arg(kCustomTable))
        .eachRow(*query, [&] {
            // Items of an account that is no longer in the group are dropped.
            if (TZUKofuriTorihikiKoza* koza = FindTorihikiKoza(static_cast<int>(query->field(QStringLiteral("取引先口座ＣＤ")).asInteger())))
                readCustomRow(*query, *zx::zx_cast<TZUUserCustom>(koza->UserCustomList->ZXAdd()));
        });
}

// Writes the whole group by inserts: the group row, its links, then each account followed by its
// custom items. Any step that fails returns false from the lambda at once, and inTransaction
// receives that result.
bool TZUKofuriGroup::SaveToDB()
{
    return billing::inTransaction([this] {
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        if (KofuriGroupNO->IsNull()) {
            // The next number over every stored group and the groups of the owning list: a
            // view of one month lists only the groups valid in it, so its highest number alone
            // could give a new group the number of a stored one.
            const int stored = billing::nextNumber(kGroupTable, QStringLiteral("口座振替グループＮＯ"), QStringLiteral("1 = 1"),
                                                   [](Statement&) {});
            if (stored <= 0)
                return false;
            // The higher candidate wins. With 13 from the tables and 8 from a list showing one
            // month, the group gets 13; if the list already holds an unsaved group with a higher
            // number, its candidate wins instead.
            const int listed = KofuriGroupNO->ZXGetNewNumber();
            KofuriGroupNO->SetNumber(std::max(stored, listed));
        }
        // The base save runs after the number is settled and before the first insert below, so a
        // refusal there leaves none of these rows written.
        if (!TZXBasic::SaveToDB())
            return false;
        const int group = KofuriGroupNO->Number();
        RowInsert groupRow(kGroupTable);
        groupRow.integer(QStringLiteral("口座振替グループＮＯ"), group)
            .text(QStringLiteral("口座振替グループ名"), KofuriGroupName->Text())
            .text(QStringLiteral("契約口座重複登録区分"), recipients::yesNo(IsKeiyakuKozaDupOK->Value()))
            .text(QStringLiteral("当月不能分取込区分"), recipients::yesNo(IsTogetuFunoTorikomiOK->Value()));
        if (!insertPeriod(groupRow, *KanriKikan, *KanriEndKbn).execute(*query))
            return false;
        for (int index = 0; index < KofuriSeikyuGroupList->Count(); ++index) {
            const TZUKofuriSeikyuGroup* link = SeikyuGroup(index);
            RowInsert row(kLinkTable);
            row.integer(QStringLiteral("口座振替グループＮＯ"), group).number(QStringLiteral("請求管理グループＮＯ"), *link->SeikyuGroupNO);
            if (!insertPeriod(row, *link->KanriKikan, *link->KanriEndKbn).execute(*query))
                return false;
        }
        for (int index = 0; index < KofuriTorihikiKozaList->Count(); ++index) {
            TZUKofuriTorihikiKoza* koza = TorihikiKoza(index);
            // The account code must be set before insertKoza and before the custom items, which
            // are stored under the same code and are matched to their account by it on loading.
            koza->TorihikiKozaCD->ZXGetAndSetNewNumber();
            if (!insertKoza(*query, group, *koza, index + 1))
                return false;
            for (int item = 0; item < koza->UserCustomList->Count(); ++item) {
                auto* custom = zx::zx_cast<TZUUserCustom>(koza->UserCustomList->Items(item));
                // SEQNO numbers the item, while 順位 below holds its position from 1. Loading sorts
                // by the position, so items can be reordered regardless of their numbers.
                custom->SEQNO->ZXGetAndSetNewNumber();
                if (!RowInsert(kCustomTable)
                         .integer(QStringLiteral("口座振替グループＮＯ"), group)
                         .number(QStringLiteral("取引先口座ＣＤ"), *koza->TorihikiKozaCD)
                         .number(QStringLiteral("SEQNO"), *custom->SEQNO)
                         .text(QStringLiteral("カスタム項目キー"), custom->CustomKomokuKey->Text())
                         .text(QStringLiteral("固定情報"), custom->FixedInfo->Text())
                         .text(QStringLiteral("カスタム項目名"), custom->CustomKomokuName->Text())
                         .integer(QStringLiteral("順位"), item + 1)
                         .execute(*query))
                    return false;
            }
        }
        return true;
    });
}

// Removes the group's rows from all four tables. It does not ask whether the group is in use; that
// is the work of DeleteCheck, which has to be called first.
bool TZUKofuriGroup::DeleteDB()
{
    return billing::inTransaction([this] {
        db::Query* query = billing::query();
        if (query == nullptr)
            return false;
        for (const QString& table : {kGroupTable, kLinkTable, kKozaTable, kCustomTable}) {
            if (!Statement(QStringLiteral("delete from %1 where 口座振替グループＮＯ = :G").arg(table))
                     .number(QStringLiteral("G"), *KofuriGroupNO)
                     .execute(*query))
                return false;
        }
        return true;
    });
}

// Stricter than the check of a single account: any transfer detail line of the group refuses the
// deletion, whatever the progress of its run.
bool TZUKofuriGroup::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const auto count = [&](const QString& sql) {
        return countOf(*query, Statement(sql).number(QStringLiteral("G"), *KofuriGroupNO));
    };
    // count of a column skips rows where that column is null, so only contracts with a 利用者口座ＣＤ are
    // counted.
    const int contracts = count(QStringLiteral("select count(利用者口座ＣＤ) from RYOKIN.M口座振替情報 where 口座振替グループＮＯ = :G"));
    const int lines = count(QStringLiteral("select count(SEQNO) from RYOKIN.F口座振替明細 where 口座振替グループＮＯ = :G"));
    if (contracts < 0 || lines < 0)
        return false;
    QString state = QStringLiteral("1");
    if (contracts > 0)
        state = QStringLiteral("2");
    // Tested last so that it overrides the contracts: with 5 contracts and 12 detail lines the
    // state ends as "3" and only the warning about transfer data appears.
    if (lines > 0)
        state = QStringLiteral("3");
    return allowDelete(state);
}

// The month is needed besides the number because a billing group may be linked more than once with
// different periods. If periods overlap, the first link in list order is returned; with no match
// the result is null, which callers must handle.
TZUKofuriSeikyuGroup* TZUKofuriGroup::FindSeikyuGroup(int ASeikyuGroupNO, int AYYYYMM) const
{
    for (int index = 0; index < KofuriSeikyuGroupList->Count(); ++index) {
        TZUKofuriSeikyuGroup* link = SeikyuGroup(index);
        if (link->SeikyuGroupNO->Number() == ASeikyuGroupNO && link->Covers(AYYYYMM))
            return link;
    }
    return nullptr;
}

TZUKofuriTorihikiKoza* TZUKofuriGroup::FindTorihikiKoza(int ATorihikiKozaCD) const
{
    for (int index = 0; index < KofuriTorihikiKozaList->Count(); ++index) {
        TZUKofuriTorihikiKoza* koza = TorihikiKoza(index);
        // The null test keeps an account that has no code yet from matching on whatever number an
        // empty field yields.
        if (!koza->TorihikiKozaCD->IsNull() && koza->TorihikiKozaCD->Number() == ATorihikiKozaCD)
            return koza;
    }
    return nullptr;
}

TZUKofuriTorihikiKoza* TZUKofuriGroup::TorihikiKoza(int AIndex) const
{
    return zx::zx_cast<TZUKofuriTorihikiKoza>(KofuriTorihikiKozaList->Items(AIndex));
}

TZUKofuriSeikyuGroup* TZUKofuriGroup::SeikyuGroup(int AIndex) const
{
    return zx::zx_cast<TZUKofuriSeikyuGroup>(KofuriSeikyuGroupList->Items(AIndex));
}

// One link with the setting "2" is enough, and the link's period is not considered. The setting is
// filled by TZUKofuriGroup::LoadFromDB, not by the load of the view.
bool TZUKofuriGroup::IsNyukinSyori() const
{
    for (int index = 0; index < KofuriSeikyuGroupList->Count(); ++index) {
        if (SeikyuGroup(index)->NyukinSyoriKbn->Text() == QLatin1String("2"))
            return true;
    }
    return false;
}

// Checks that the group's period still encloses its existing transfer lines by counting those
// outside it. For a period from 202404 to 202503, a line of 202504 makes the result false; with no
// end set, only lines before the start count.
bool TZUKofuriGroup::IsKanriKikanOK() const
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    const int from = billing::yyyymm(*KanriKikan->FrDate());
    const int to = billing::yyyymm(*KanriKikan->ToDate());
    // The parentheses around the "or" are essential: "and" binds tighter, so without them lines of
    // other groups after the end month would be counted too.
    Statement statement(QStringLiteral("select count(*) from RYOKIN.F口座振替明細 where 口座振替グループＮＯ = :G and ") +
                        (KanriEndKbn->Value() && to > 0 ? QStringLiteral("(口座振替処理年月 < :S or 口座振替処理年月 > :E)")
                                                        : QStringLiteral("口座振替処理年月 < :S")));
    statement.number(QStringLiteral("G"), *KofuriGroupNO).integer(QStringLiteral("S"), from);
    // The same test as in the SQL above, so that :E is bound exactly when the statement contains
    // it. Change both together.
    if (KanriEndKbn->Value() && to > 0)
        statement.integer(QStringLiteral("E"), to);
    // A failed count is -1 and therefore also gives false, the same answer as a line outside the
    // period.
    return countOf(*query, statement) == 0;
}

// ---- TZUKofuriGroupView

TZUKofuriGroupView::TZUKofuriGroupView(TObject* AOwner) : TZXBasic(AOwner) {}

// Loads the groups and then their links, in that order, because each link is attached by searching
// the groups already listed. Accounts and custom items are not loaded here; a group has to load
// itself to get them.
bool TZUKofuriGroupView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // An empty month means no filter: every stored group and link is read, and :M is neither in
    // the statement nor bound.
    const bool byMonth = !CKanriTuki->IsNull();
    const QString where = byMonth ? QStringLiteral(" where ") + periodCondition(QString(), QStringLiteral("管理開始月"), QStringLiteral("管理終了月"))
                                  : QString();
    const auto statement = [&](const QString& sql) {
        Statement s(sql);
        if (byMonth)
            s.integer(QStringLiteral("M"), billing::yyyymm(*CKanriTuki));
        return s;
    };
    if (!statement(QStringLiteral("select * from %1%2 order by 口座振替グループＮＯ").arg(kGroupTable, where)).eachRow(*query, [&] {
            readGroupRow(*query, *zx::zx_cast<TZUKofuriGroup>(KofuriGroupList->ZXAdd()));
        }))
        return false;
    // The month filter applies to the link's own period here, so a listed group shows only the
    // links valid in that month and may have none.
    Statement links = statement(QStringLiteral("select * from %1%2 order by 口座振替グループＮＯ, 請求管理グループＮＯ, 管理開始月").arg(kLinkTable, where));
    return readLinks(*query, links, [this](int number) { return FindKofuriGroup(number); });
}

TZUKofuriGroup* TZUKofuriGroupView::FindKofuriGroup(int AKofuriGroupNO) const
{
    for (int index = 0; index < KofuriGroupList->Count(); ++index) {
        TZUKofuriGroup* group = KofuriGroup(index);
        if (group->KofuriGroupNO->Number() == AKofuriGroupNO)
            return group;
    }
    return nullptr;
}

TZUKofuriGroup* TZUKofuriGroupView::KofuriGroup(int AIndex) const
{
    return zx::zx_cast<TZUKofuriGroup>(KofuriGroupList->Items(AIndex));
}

// Reloads the view as a side effect, so the groups found can be read from the list afterwards.
// nullopt means the load failed, which differs from false, a successful load without groups.
std::optional<bool> TZUKofuriGroupView::ExistsKofuriGroup()
{
    if (!LoadFromDB())
        return std::nullopt;
    return KofuriGroupList->Count() > 0;
}

// Finds the transfer group responsible for an office and resource in a month. The return value is
// that of the query, not a sign of a match: when no row is found, AKofuriGroupNO keeps what the
// caller passed, so clear it beforehand.
bool FindKofuriGroupNOBySigen(int AYYYYMM, int AJigyosyoCD, int ASigenCD, QString& AKofuriGroupNO)
{
    db::Query* query = billing::query();
    if (query == nullptr)
        return false;
    // The path runs from the service rows through the billing group and its link to the transfer
    // group. Each of the four tables has its own period, and all of them must contain the month,
    // so one expired row anywhere removes the match.
    const QString sql =
        QStringLiteral("select A.口座振替グループＮＯ from RYOKIN.M口座振替請求Ｇ A, RYOKIN.M口座振替グループ B, "
                       "RYOKIN.G請求管理グループ C, RYOKIN.G所属サービス種類 D "
                       "where A.口座振替グループＮＯ = B.口座振替グループＮＯ and A.請求管理グループＮＯ = C.請求管理グループＮＯ "
                       "and C.請求管理グループＮＯ = D.請求管理グループＮＯ and %1 and %2 and %3 and %4 "
                       "and D.事業所ＣＤ = :J and D.社会資源ＣＤ = :S order by A.口座振替グループＮＯ, A.請求管理グループＮＯ")
            .arg(periodCondition(QStringLiteral("A"), QStringLiteral("管理開始月"), QStringLiteral("管理終了月")),
                 periodCondition(QStringLiteral("B"), QStringLiteral("管理開始月"), QStringLiteral("管理終了月")),
                 periodCondition(QStringLiteral("C"), QStringLiteral("請求開始対象年月"), QStringLiteral("請求終了対象年月")),
                 periodCondition(QStringLiteral("D"), QStringLiteral("管理開始年月"), QStringLiteral("管理終了年月")));
    // Several groups can match. The rows are sorted by group number and only the first is taken,
    // so the lowest number wins: of 3 and 7, the result is 3.
    bool first = true;
    return Statement(sql)
        .integer(QStringLiteral("M"), AYYYYMM)
        .integer(QStringLiteral("J"), AJigyosyoCD)
        .integer(QStringLiteral("S"), ASigenCD)
        .eachRow(*query, [&] {
            if (first)
                AKofuriGroupNO = query->field(0).asText();
            first = false;
        });
}
