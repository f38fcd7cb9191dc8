/*
 * Loads, saves and deletes single rows of the operator, office and organisation tables, and fills
 * filtered lists of operators and offices. A record needs its key code first; its load selects on
 * that code and copies the columns into the members through readers shared by the three tables. A
 * save reads the columns this code leaves alone, runs the base save, inserts a row built from the
 * members and then puts the kept columns back, in that order. The list views join the filters that
 * are set into one statement and add an entry per row, with only part of the record's members
 * filled.
 */
#include "framework/business/providers/ZBJigyosya.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBBankAccount, TZXData)
ZX_REGISTER_CLASS(TZBSvKikan, TZXCorporation)
ZX_REGISTER_CLASS(TZBJigyosyo, TZXCorporation)
ZX_REGISTER_CLASS(TZBJigyosya, TZXCorporation)
ZX_REGISTER_CLASS(TZBJigyosyaListView, TZXBasic)
ZX_REGISTER_CLASS(TZBJigyosyoListView, TZXBasic)

namespace {

using namespace providers;

// Hands over the account's member pointers, not their texts, so readAccount fills the account
// itself even though it comes in as const. The initialiser is positional: its order has to match
// the fields of AccountFields, or a bank code would end up in a branch column without any error.
AccountFields fieldsOf(const TZBBankAccount& account)
{
    return {account.ItakuCD, account.ItakuName, account.BankCD, account.SitenCD, account.AccountType, account.Account};
}

// The corporation type as its number text, written like the other integer texts.
qint64 corporationType(const TZXCorporation& corporation)
{
    return integerOrMinusOne(corporation.CorpType()->GetNumberText());
}

// Reads the six contact columns that the three tables name alike. The column names must stay in
// step with writeCorporation: a column handled in only one of the two would be lost or left stale
// by a load followed by a save.
void readCorporation(const db::Query& query, TZXCorporation& corporation)
{
    recipients::readYubin(query, QStringLiteral("郵便番号"), *corporation.Yubin());
    recipients::readTel(query, QStringLiteral("ＴＥＬ"), *corporation.Tel());
    recipients::readTel(query, QStringLiteral("ＦＡＸ"), *corporation.Fax());
    recipients::readText(query, QStringLiteral("代表者"), *corporation.Daihyo());
    corporation.Address()->SetAddress1(query.field(QStringLiteral("住所１")).asText());
    corporation.Address()->SetAddress2(query.field(QStringLiteral("住所２")).asText());
}

// Returns the insert it was given, so that callers can go on chaining their own columns after the
// shared ones. Postal code and phone numbers are held in parts and joined back into one text here.
RowInsert& writeCorporation(RowInsert& insert, const TZXCorporation& corporation)
{
    return insert.text(QStringLiteral("郵便番号"), recipients::joinedYubin(*corporation.Yubin()))
        .text(QStringLiteral("ＴＥＬ"), recipients::joinedTel(*corporation.Tel()))
        .text(QStringLiteral("ＦＡＸ"), recipients::joinedTel(*corporation.Fax()))
        .text(QStringLiteral("代表者"), corporation.Daihyo()->Text())
        .text(QStringLiteral("住所１"), corporation.Address()->Address1())
        .text(QStringLiteral("住所２"), corporation.Address()->Address2());
}

// Table and column names cannot be bound as parameters, so they are put into the statement text
// and must come from constants in the code; only the code is bound. A null code gives false before
// any statement runs.
bool deleteRow(const QString& table, const QString& column, const TZXNumber& code)
{
    db::Query* query = recipients::hostQuery();
    return query != nullptr && !code.IsNull() &&
           Statement(QStringLiteral("delete from %1 where %2 = :Code").arg(table, column))
               .number(QStringLiteral("Code"), code)
               .execute(*query);
}

// Used by the single load and by the list load of an office, so both fill an organisation the same
// way. The query must come from kSvKikanSelect, because SYURUI_CD exists only as an alias there.
void readSvKikanRow(const db::Query& query, TZBSvKikan& kikan)
{
    using recipients::readNumber;
    using recipients::readText;
    readNumber(query, QStringLiteral("サービス機関ＣＤ"), *kikan.CSvKikanCD);
    readNumber(query, QStringLiteral("社会資源ＣＤ"), *kikan.SySigenCD);
    // The service type belongs to the social resource master, not to the organisation row, so a
    // save does not write it.
    kikan.SvSyoruiCD->SetText(numberText(query, QStringLiteral("SYURUI_CD")));
    readText(query, QStringLiteral("サービス機関名"), *kikan.SvKikanName);
    // The name is held twice. A save writes SvKikanName, so a change made to CorpName alone does
    // not reach the table.
    kikan.CorpName()->SetText(kikan.SvKikanName->Text());
    readText(query, QStringLiteral("機関名印刷用"), *kikan.KikanNmPrint);
    readNumber(query, QStringLiteral("事業所ＣＤ"), *kikan.JisyoCD);
    readCorporation(query, kikan);
    kikan.SisetuToKbn->SetText(numberText(query, QStringLiteral("施設等区分ＣＤ")));
    kikan.JininHaitiKbn->SetText(numberText(query, QStringLiteral("人員配置区分ＣＤ")));
    readNumber(query, QStringLiteral("割引率"), *kikan.WaribikiRitu);
    // Loaded for use but not written from the member: the column is among the kept ones, so a save
    // puts back the stored rate whatever this member holds.
    readNumber(query, QStringLiteral("市町村給付率"), *kikan.SiKyuRitu);
    readText(query, QStringLiteral("生保指定有無"), *kikan.SeihoSiUmu);
    readAccount(query, fieldsOf(*kikan.BankAccount));
    readText(query, QStringLiteral("サービス事業ＣＤ"), *kikan.SvJigyoCD);
    readNumber(query, QStringLiteral("以上未満区分"), *kikan.IjyoMimanKbn);
    readText(query, QStringLiteral("高額減免適用順位"), *kikan.KoGakuJyuni);
    readText(query, QStringLiteral("提供時間評価区分"), *kikan.TeikyoKbn);
}

// The columns of the three tables that this generation neither reads nor writes: the
// provider maintenance screens and the fee calculation keep them, and a save here
// writes their stored values back into the row it replaces.
KeptColumns keptOrganisationColumns()
{
    // A column belongs either in this list or in the insert of SaveToDB. When SaveToDB starts to
    // write one of these, take it out here, since restore runs after the insert and would put the
    // old value over the new one.
    return KeptColumns(QStringLiteral("BASIC.サービス機関"), QStringLiteral("サービス機関ＣＤ"),
                       {QStringLiteral("サービス機関名カナ"), QStringLiteral("サービス機関略称"), QStringLiteral("表示優先順位"),
                        QStringLiteral("管轄外"), QStringLiteral("印刷名称区分"), QStringLiteral("市町村ＣＤ"),
                        QStringLiteral("事業開始日"), QStringLiteral("利用票時間非表示有無"), QStringLiteral("定員数"),
                        QStringLiteral("WAMNET取込年月日"), QStringLiteral("WAMNET異動年月日"),
                        QStringLiteral("WAMNET取込事業所番号"), QStringLiteral("都道府県番号"), QStringLiteral("ステーションコード"),
                        QStringLiteral("ステーション名"), QStringLiteral("他システム連動有無"), QStringLiteral("市町村給付率")});
}

KeptColumns keptOfficeColumns()
{
    // The city code (市町村ＣＤ) and the print name category (印刷名称区分) are missing here on purpose of
    // the insert: for an office, unlike an organisation, they are members that SaveToDB writes
    // itself.
    return KeptColumns(QStringLiteral("BASIC.事業所マスタ"), QStringLiteral("事業所ＣＤ"),
                       {QStringLiteral("事業所名カナ"), QStringLiteral("特別地域区分"), QStringLiteral("地域区分"),
                        QStringLiteral("そよ箱連携有無"), QStringLiteral("そよ箱拠点ID"), QStringLiteral("そよ箱ログインID"),
                        QStringLiteral("そよ箱パスワード"), QStringLiteral("作成日時"), QStringLiteral("作成者ＣＤ"),
                        QStringLiteral("更新日時"), QStringLiteral("更新者ＣＤ"), QStringLiteral("WAMNET取込年月日"),
                        QStringLiteral("WAMNET異動年月日"), QStringLiteral("WAMNET取込事業所番号"),
                        QStringLiteral("委託請求実行有無")});
}

KeptColumns keptOperatorColumns()
{
    return KeptColumns(QStringLiteral("BASIC.事業者マスタ"), QStringLiteral("事業者ＣＤ"), {QStringLiteral("事業者名カナ")});
}

// Ends after the table list, without a where, so that a caller can add a further table first, as
// LoadSvKikan does with the affiliations. Each caller has to supply the join of a and b itself, or
// the statement pairs every organisation with every social resource.
const QString kSvKikanSelect = QStringLiteral("select a.*, b.サービス種類ＣＤ as SYURUI_CD from BASIC.サービス機関 a, "
                                              "BASIC.社会資源マスタ b");

} // namespace

TZBBankAccount::TZBBankAccount(TObject* AOwner) : TZXData(AOwner) {}

// ---- Service organisation

TZBSvKikan::TZBSvKikan(TObject* AOwner) : TZXCorporation(AOwner)
{
    // The code is drawn at saving through NewSvKikanCD, so a new organisation has no number of its
    // own until then. The guard gets the key as a function and not as a value, because the code
    // may be set or change after construction.
    CSvKikanCD->SetListAutoSetType(laCode);
    CorpName()->SetListAutoSetType(laName);
    CSvKikanCD->OnGetNewNumber = [this] { return NewSvKikanCD(); };
    AutoNumberInsert(CSvKikanCD, atSaving);
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("BASIC.サービス機関"), {{QStringLiteral("サービス機関ＣＤ"), [this] { return CSvKikanCD; }}}}));
}

int TZBSvKikan::NewSvKikanCD() const
{
    // The reserved code is left out of the search for the highest one. With codes 12, 57 and 9999
    // stored the next is 58; counting 9999 would make it 10000.
    return nextCode(QStringLiteral("BASIC.サービス機関"), QStringLiteral("サービス機関ＣＤ"), kReservedKikanCD);
}

bool TZBSvKikan::LoadFromDB()
{
    // The members are not cleared; the stored version is noted as any record's.
    if (TZXRecordGuard* guard = RecordGuard(); guard != nullptr && !guard->Loaded())
        return false;
    // The outer join (+) keeps an organisation whose social resource has no row in the master; its
    // service type then comes from a null column, while a plain join would make the whole
    // organisation look absent.
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !Statement(kSvKikanSelect + QStringLiteral(" where a.社会資源ＣＤ = b.社会資源ＣＤ(+) and a.サービス機関ＣＤ = :Code"))
             .number(QStringLiteral("Code"), *CSvKikanCD)
             .open(*query))
        return false;
    // A code without a row is no failure: the load returns true and the members keep what they
    // held before, as nothing clears them.
    if (!query->eof())
        readSvKikanRow(*query, *this);
    query->close();
    return true;
}

bool TZBSvKikan::DeleteDB()
{
    // The base class goes first and can stop the deletion; the row is removed only when it agrees.
    return TZXBasic::DeleteDB() && deleteRow(QStringLiteral("BASIC.サービス機関"), QStringLiteral("サービス機関ＣＤ"), *CSvKikanCD);
}

bool TZBSvKikan::SaveToDB()
{
    // The kept columns have to be read before the base save and the insert, while the stored row
    // still holds them. Each step runs only if the one before it succeeded, and restore comes last
    // because it needs the new row to exist.
    db::Query* query = recipients::hostQuery();
    KeptColumns kept = keptOrganisationColumns();
    if (query == nullptr || !kept.read(*query, *CSvKikanCD) || !TZXBasic::SaveToDB())
        return false;
    RowInsert row(QStringLiteral("BASIC.サービス機関"));
    row.number(QStringLiteral("サービス機関ＣＤ"), *CSvKikanCD)
        .number(QStringLiteral("社会資源ＣＤ"), *SySigenCD)
        .text(QStringLiteral("サービス機関名"), SvKikanName->Text())
        .text(QStringLiteral("機関名印刷用"), KikanNmPrint->Text())
        .number(QStringLiteral("事業所ＣＤ"), *JisyoCD);
    // The two categories are held as texts but stored as integers: "3" is written as 3, and an
    // empty text as -1, not as NULL.
    writeCorporation(row, *this)
        .integer(QStringLiteral("施設等区分ＣＤ"), integerOrMinusOne(SisetuToKbn->Text()))
        .integer(QStringLiteral("人員配置区分ＣＤ"), integerOrMinusOne(JininHaitiKbn->Text()))
        .number(QStringLiteral("割引率"), *WaribikiRitu)
        .text(QStringLiteral("生保指定有無"), SeihoSiUmu->Text());
    writeAccount(row, fieldsOf(*BankAccount));
    return row.text(QStringLiteral("サービス事業ＣＤ"), SvJigyoCD->Text())
        .number(QStringLiteral("以上未満区分"), *IjyoMimanKbn)
        .text(QStringLiteral("高額減免適用順位"), KoGakuJyuni->Text())
        .text(QStringLiteral("提供時間評価区分"), TeikyoKbn->Text())
               .execute(*query) &&
           kept.restore(*query, *CSvKikanCD);
}

// ---- Office

TZBJigyosyo::TZBJigyosyo(TObject* AOwner) : TZXCorporation(AOwner)
{
    // Works as in the organisation: the code is drawn at saving, here through NewJisyoCD, and the
    // guard asks for the key when it needs it.
    CJisyoCD->SetListAutoSetType(laCode);
    CorpName()->SetListAutoSetType(laName);
    CJisyoCD->OnGetNewNumber = [this] { return NewJisyoCD(); };
    AutoNumberInsert(CJisyoCD, atSaving);
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("BASIC.事業所マスタ"), {{QStringLiteral("事業所ＣＤ"), [this] { return CJisyoCD; }}}}));
}

int TZBJigyosyo::NewJisyoCD() const
{
    // No office code is reserved: -1 is never one.
    return nextCode(QStringLiteral("BASIC.事業所マスタ"), QStringLiteral("事業所ＣＤ"), -1);
}

TZBSvKikan* TZBJigyosyo::SvKikan(int Index) const
{
    // The list is created for TZBSvKikan entries, so the cast only gives the entry its own type
    // back. The list keeps ownership; callers must not delete the result or hold it across
    // LoadSvKikan, which clears the list.
    return zx::zx_cast<TZBSvKikan>(SvKikanList->Items(Index));
}

bool TZBJigyosyo::LoadFromDB()
{
    // Unlike the organisation's load, this one goes through the base load before it reads the row.
    // A code without a row still returns true.
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || !Statement(QStringLiteral("select * from BASIC.事業所マスタ where 事業所ＣＤ = :Code"))
                                 .number(QStringLiteral("Code"), *CJisyoCD)
                                 .open(*query))
        return false;
    if (!query->eof()) {
        using recipients::readText;
        JisyoKbnCD->SetText(numberText(*query, QStringLiteral("事業所区分ＣＤ")));
        readText(*query, QStringLiteral("事業所名"), *CorpName());
        // The number is changed to its held form before it is stored in the member, and SaveToDB
        // writes that form: a stored "123" is held as "0000000123" and goes back to the table with
        // its zeros.
        JisyoNo->SetText(heldOfficeNumber(query->field(QStringLiteral("事業所番号")).asText()));
        recipients::readNumber(*query, QStringLiteral("法人種別ＣＤ"), *CorpType());
        readCorporation(*query, *this);
        recipients::readNumber(*query, QStringLiteral("事業者ＣＤ"), *JisyaCD);
        readAccount(*query, fieldsOf(*BankAccount));
        PrintNmKbn->SetText(numberText(*query, QStringLiteral("印刷名称区分")));
        readText(*query, QStringLiteral("他自区分"), *JiTaKbn);
        readText(*query, QStringLiteral("請求対象区分"), *SeikyuTKbn);
        recipients::readNumber(*query, QStringLiteral("市町村ＣＤ"), *HokensyaCD);
    }
    query->close();
    return true;
}

bool TZBJigyosyo::DeleteDB()
{
    return TZXBasic::DeleteDB() && deleteRow(QStringLiteral("BASIC.事業所マスタ"), QStringLiteral("事業所ＣＤ"), *CJisyoCD);
}

bool TZBJigyosyo::SaveToDB()
{
    // Same order as for an organisation: read the kept columns, base save, insert, restore. Moving
    // the read below the base save could lose columns such as the kana name, which no member
    // holds.
    db::Query* query = recipients::hostQuery();
    KeptColumns kept = keptOfficeColumns();
    if (query == nullptr || !kept.read(*query, *CJisyoCD) || !TZXBasic::SaveToDB())
        return false;
    RowInsert row(QStringLiteral("BASIC.事業所マスタ"));
    row.number(QStringLiteral("事業所ＣＤ"), *CJisyoCD)
        .text(QStringLiteral("事業所番号"), JisyoNo->Text())
        .integer(QStringLiteral("事業所区分ＣＤ"), integerOrMinusOne(JisyoKbnCD->Text()))
        .integer(QStringLiteral("法人種別ＣＤ"), corporationType(*this))
        .text(QStringLiteral("事業所名"), CorpName()->Text());
    writeCorporation(row, *this).number(QStringLiteral("事業者ＣＤ"), *JisyaCD);
    writeAccount(row, fieldsOf(*BankAccount));
    return row.convertedInteger(QStringLiteral("印刷名称区分"), PrintNmKbn->Text())
        .text(QStringLiteral("他自区分"), JiTaKbn->Text())
        .text(QStringLiteral("請求対象区分"), SeikyuTKbn->Text())
        .number(QStringLiteral("市町村ＣＤ"), *HokensyaCD)
               .execute(*query) &&
           kept.restore(*query, *CJisyoCD);
}

// The affiliation table is always joined, so an organisation without any affiliated staff is not
// listed, even for -1. With -1 an organisation with three staff members comes three times; with a
// staff code only that person's rows remain.
bool TZBJigyosyo::LoadSvKikan(int ASyokuinCD)
{
    // Emptied before anything can fail, so that a false result leaves an empty list and not the
    // entries of an earlier call.
    SvKikanList->Clear();
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder s;
    s.add(kSvKikanSelect + QStringLiteral(", BASIC.職員所属 c where a.社会資源ＣＤ = b.社会資源ＣＤ(+) "
                                          "and a.サービス機関ＣＤ = c.サービス機関ＣＤ"));
    if (ASyokuinCD != -1) {
        s.add(QStringLiteral("and c.職員所属ＣＤ = :SyokuinCD"));
        s.integer(QStringLiteral("SyokuinCD"), ASyokuinCD);
    }
    if (!CJisyoCD->IsNull()) {
        s.add(QStringLiteral("and a.事業所ＣＤ = :JisyoCD"));
        s.integer(QStringLiteral("JisyoCD"), CJisyoCD->Number());
    }
    // A text that is no integer becomes -1 and is still used as a condition; it does not drop the
    // filter and widen the result.
    if (!CSigenCD->IsNull()) {
        s.add(QStringLiteral("and a.社会資源ＣＤ = :SigenCD"));
        s.integer(QStringLiteral("SigenCD"), integerOrMinusOne(CSigenCD->Text()));
    }
    // The second sort column gives repeated rows of one organisation a fixed order.
    s.add(QStringLiteral("order by a.サービス機関ＣＤ, c.職員所属ＣＤ"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next())
        readSvKikanRow(*query, *zx::zx_cast<TZBSvKikan>(SvKikanList->ZXAdd()));
    query->close();
    return true;
}

// ---- Operator

TZBJigyosya::TZBJigyosya(TObject* AOwner) : TZXCorporation(AOwner)
{
    // The operator is numbered when it is created, not at saving like the office and the
    // organisation, and no number function is set here.
    CJisyaCD->SetListAutoSetType(laCode);
    CorpName()->SetListAutoSetType(laName);
    AutoNumberInsert(CJisyaCD, atCreating);
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("BASIC.事業者マスタ"), {{QStringLiteral("事業者ＣＤ"), [this] { return CJisyaCD; }}}}));
}

bool TZBJigyosya::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || !Statement(QStringLiteral("select * from BASIC.事業者マスタ where 事業者ＣＤ = :Code"))
                                 .number(QStringLiteral("Code"), *CJisyaCD)
                                 .open(*query))
        return false;
    if (!query->eof()) {
        using recipients::readText;
        recipients::readNumber(*query, QStringLiteral("事業者ＣＤ"), *CJisyaCD);
        recipients::readNumber(*query, QStringLiteral("法人種別ＣＤ"), *CorpType());
        readText(*query, QStringLiteral("事業者名"), *CorpName());
        readCorporation(*query, *this);
        SyukeiKbn->SetText(numberText(*query, QStringLiteral("集計区分")));
        HikiotosiKbn->SetText(numberText(*query, QStringLiteral("引落区分")));
        readAccount(*query, fieldsOf(*BankAccount));
        readText(*query, QStringLiteral("事業者区分"), *JisyaKbn);
    }
    query->close();
    // Offices listed for a previously loaded operator must not stay beside the new data. This
    // happens only after a successful read; a failed load returns earlier and leaves the list to
    // the base load.
    JigyosyoList->Clear();
    return true;
}

bool TZBJigyosya::DeleteDB()
{
    return TZXBasic::DeleteDB() && deleteRow(QStringLiteral("BASIC.事業者マスタ"), QStringLiteral("事業者ＣＤ"), *CJisyaCD);
}

bool TZBJigyosya::SaveToDB()
{
    // The one kept column is the kana name. It is read before the row is replaced and restored by
    // the same code after the insert.
    db::Query* query = recipients::hostQuery();
    KeptColumns kept = keptOperatorColumns();
    if (query == nullptr || !kept.read(*query, *CJisyaCD) || !TZXBasic::SaveToDB())
        return false;
    RowInsert row(QStringLiteral("BASIC.事業者マスタ"));
    row.number(QStringLiteral("事業者ＣＤ"), *CJisyaCD)
        .integer(QStringLiteral("法人種別ＣＤ"), corporationType(*this))
        .text(QStringLiteral("事業者名"), CorpName()->Text());
    writeCorporation(row, *this)
        .integer(QStringLiteral("集計区分"), integerOrMinusOne(SyukeiKbn->Text()))
        .integer(QStringLiteral("引落区分"), integerOrMinusOne(HikiotosiKbn->Text()));
    writeAccount(row, fieldsOf(*BankAccount));
    return row.text(QStringLiteral("事業者区分"), JisyaKbn->Text()).execute(*query) && kept.restore(*query, *CJisyaCD);
}

// ---- List views

TZBJigyosyaListView::TZBJigyosyaListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBJigyosya* TZBJigyosyaListView::Jigyosya(int Index) const
{
    return zx::zx_cast<TZBJigyosya>(JigyosyaList->Items(Index));
}

bool TZBJigyosyaListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder s;
    // These are exactly the columns the loop below reads, so a new read needs its column added
    // here. The sort columns must stay in the list too, because a select distinct can only be
    // ordered by what it selects.
    const QString columns = QStringLiteral("j.事業者ＣＤ, j.法人種別ＣＤ, j.事業者名, j.ＴＥＬ, j.事業者区分, j.集計区分, j.引落区分");
    if (!CService->IsNull()) {
        // The way from operator to social resource leads through offices and organisations, which
        // repeats an operator for each matching organisation. With two offices of two matching
        // organisations each it would come four times; distinct brings it back to one.
        s.add(QStringLiteral("select distinct %1 from BASIC.事業者マスタ j, BASIC.事業所マスタ o, BASIC.サービス機関 k "
                             "where j.事業者ＣＤ = o.事業者ＣＤ and o.事業所ＣＤ = k.事業所ＣＤ and k.社会資源ＣＤ = :Service")
                  .arg(columns));
        s.integer(QStringLiteral("Service"), integerOrMinusOne(CService->Text()));
    } else {
        // The condition leaves out negative codes and also supplies the where that the name
        // filter's "and" needs to follow.
        s.add(QStringLiteral("select %1 from BASIC.事業者マスタ j where j.事業者ＣＤ >= 0").arg(columns));
    }
    if (!CName->IsNull()) {
        s.add(QStringLiteral("and j.事業者名 like :Name escape '!'"));
        // Only the percent sign added here acts as a wildcard. Wildcards typed into the name are
        // escaped with "!", the character named in the escape clause, so the two must change
        // together.
        s.text(QStringLiteral("Name"), recipients::literalLikeText(CName->Text()) + QLatin1Char('%'));
    }
    s.add(QStringLiteral("order by j.事業者区分, j.法人種別ＣＤ, j.事業者名"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* jigyosya = zx::zx_cast<TZBJigyosya>(JigyosyaList->ZXAdd());
        // The stored code takes the place of any number the new entry drew on creation.
        recipients::readNumber(*query, QStringLiteral("事業者ＣＤ"), *jigyosya->CJisyaCD);
        recipients::readNumber(*query, QStringLiteral("法人種別ＣＤ"), *jigyosya->CorpType());
        recipients::readText(*query, QStringLiteral("事業者名"), *jigyosya->CorpName());
        recipients::readTel(*query, QStringLiteral("ＴＥＬ"), *jigyosya->Tel());
        recipients::readText(*query, QStringLiteral("事業者区分"), *jigyosya->JisyaKbn);
        jigyosya->SyukeiKbn->SetText(numberText(*query, QStringLiteral("集計区分")));
        jigyosya->HikiotosiKbn->SetText(numberText(*query, QStringLiteral("引落区分")));
    }
    query->close();
    return true;
}

TZBJigyosyoListView::TZBJigyosyoListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBJigyosyo* TZBJigyosyoListView::Jigyosyo(int Index) const
{
    return zx::zx_cast<TZBJigyosyo>(JigyosyoList->Items(Index));
}

TZBJigyosyo* TZBJigyosyoListView::FindJigyosyo(int AJisyoCD) const
{
    // A plain search in list order. Offices without a code are passed over first, so that a null
    // code is not compared as if it were a number.
    for (int index = 0; index < JigyosyoList->Count(); ++index) {
        TZBJigyosyo* office = Jigyosyo(index);
        if (!office->CJisyoCD->IsNull() && office->CJisyoCD->Number() == AJisyoCD)
            return office;
    }
    return nullptr;
}

TZBJigyosyo* TZBJigyosyoListView::FindJigyosyoByBango(const QString& AJisyoNo) const
{
    for (int index = 0; index < JigyosyoList->Count(); ++index) {
        TZBJigyosyo* office = Jigyosyo(index);
        // The comparison is on the whole text and pads nothing: "123" does not find an office held
        // as "0000000123", so the caller has to pass the ten-character form.
        if (office->JisyoNo->Text() == AJisyoNo)
            return office;
    }
    return nullptr;
}

bool TZBJigyosyoListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Empty parts are dropped, so "3,,7" gives 3 and 7, and a text of commas alone counts as no
    // filter and leaves the organisation table out of the statement.
    const QStringList resources = CSigenList->Text().split(QLatin1Char(','), Qt::SkipEmptyParts);
    StatementBuilder s;
    // The distinct form names the five columns the loop reads, the sort columns among them. It
    // matters with a resource filter: an office with two matching organisations is listed twice
    // without it and once with it.
    s.add(CDistinct->Value() ? QStringLiteral("select distinct A.事業所ＣＤ, A.事業所番号, A.事業所名, A.他自区分, A.請求対象区分")
                             : QStringLiteral("select A.*"));
    // The "1 = 1" is there so that each later condition can begin with "and", whichever filters
    // are set.
    s.add(resources.isEmpty() ? QStringLiteral("from BASIC.事業所マスタ A where 1 = 1")
                              : QStringLiteral("from BASIC.事業所マスタ A, BASIC.サービス機関 B where A.事業所ＣＤ = B.事業所ＣＤ"));
    if (!CJiTaKbn->IsNull()) {
        s.add(QStringLiteral("and A.他自区分 = :JiTaKbn"));
        s.text(QStringLiteral("JiTaKbn"), CJiTaKbn->Text());
    }
    if (!CSeikyuTKbn->IsNull()) {
        s.add(QStringLiteral("and A.請求対象区分 = :SeikyuTKbn"));
        s.text(QStringLiteral("SeikyuTKbn"), CSeikyuTKbn->Text());
    }
    if (!resources.isEmpty())
        s.integerIn(QStringLiteral("B.社会資源ＣＤ"), QStringLiteral("Sigen"), resources);
    if (CKikanList->Count() > 0) {
        // Asking with exists only tests for a matching organisation and so never repeats an
        // office, unlike the join used for the social resources. The bracket opened here is closed
        // after the code list, which must stay inside it.
        s.add(QStringLiteral("and exists (select 1 from BASIC.サービス機関 K where K.事業所ＣＤ = A.事業所ＣＤ"));
        s.integerIn(QStringLiteral("K.サービス機関ＣＤ"), QStringLiteral("Kikan"), CKikanList->Strings());
        s.add(QStringLiteral(")"));
    }
    s.add(QStringLiteral("order by A.他自区分, A.事業所ＣＤ"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* office = zx::zx_cast<TZBJigyosyo>(JigyosyoList->ZXAdd());
        recipients::readNumber(*query, QStringLiteral("事業所ＣＤ"), *office->CJisyoCD);
        recipients::readText(*query, QStringLiteral("事業所名"), *office->CorpName());
        office->JisyoNo->SetText(heldOfficeNumber(query->field(QStringLiteral("事業所番号")).asText()));
        recipients::readText(*query, QStringLiteral("他自区分"), *office->JiTaKbn);
        recipients::readText(*query, QStringLiteral("請求対象区分"), *office->SeikyuTKbn);
    }
    query->close();
    return true;
}
