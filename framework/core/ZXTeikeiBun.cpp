/*
 * Reads, rewrites and deletes fixed phrases and their search keys through statements whose values
 * are bound as parameters. A search fills its list by handing each selected row to the phrase's
 * ReadRow, which also notes the row's version; a later delete or save of that phrase compares this
 * version with the stored row before writing. Saves replace rows rather than update them: the old
 * row is deleted, then everything is inserted again from the members, so a member that was not
 * loaded is lost. The load and save methods share the builder from ZXS() and the host's query, so
 * each finishes one statement before the next begins. A save can fail after its delete, which
 * leaves it to the caller's transaction to bring the old rows back.
 */
#include "framework/core/ZXTeikeiBun.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSqlRoutines.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Query.h"

#include <QStringList>

#include <optional>

ZX_REGISTER_CLASS(TZXTeikeiBun, TZXBasic, zx::publish(QStringLiteral("_AccessKey"), &TZXTeikeiBun::AccessKey),
                  zx::publish(QStringLiteral("_TeikeiBun"), &TZXTeikeiBun::TeikeiBun),
                  zx::publish(QStringLiteral("_SelCount"), &TZXTeikeiBun::SelCount),
                  zx::publish(QStringLiteral("_LastSelDate"), &TZXTeikeiBun::LastSelDate),
                  zx::publish(QStringLiteral("_IsKokai"), &TZXTeikeiBun::IsKokai),
                  zx::publish(QStringLiteral("_IsKosinKyoka"), &TZXTeikeiBun::IsKosinKyoka),
                  zx::publish(QStringLiteral("_Key1"), &TZXTeikeiBun::Key1),
                  zx::publish(QStringLiteral("_Key2"), &TZXTeikeiBun::Key2),
                  zx::publish(QStringLiteral("_UpdateInfo"), &TZXTeikeiBun::UpdateInfo),
                  zx::publish(QStringLiteral("_V_SakuseisyaName"), &TZXTeikeiBun::V_SakuseisyaName),
                  zx::publish(QStringLiteral("_KeyWord"), &TZXTeikeiBun::KeyWord))
ZX_REGISTER_CLASS(TZXTeikeiKosei, TZXBasic, zx::publish(QStringLiteral("_CKey1"), &TZXTeikeiKosei::CKey1),
                  zx::publish(QStringLiteral("_CKey2"), &TZXTeikeiKosei::CKey2),
                  zx::publish(QStringLiteral("_CGoku"), &TZXTeikeiKosei::CGoku),
                  zx::publish(QStringLiteral("_NodeLevel"), &TZXTeikeiKosei::NodeLevel),
                  zx::publish(QStringLiteral("_AccessKey"), &TZXTeikeiKosei::AccessKey),
                  zx::publish(QStringLiteral("_TextType"), &TZXTeikeiKosei::TextType),
                  zx::publish(QStringLiteral("_SystemKbn"), &TZXTeikeiKosei::SystemKbn),
                  zx::publish(QStringLiteral("_NodeName"), &TZXTeikeiKosei::NodeName),
                  zx::publish(QStringLiteral("_TeikeiBunList"), &TZXTeikeiKosei::TeikeiBunList),
                  zx::publish(QStringLiteral("_UpdateInfo"), &TZXTeikeiKosei::UpdateInfo),
                  zx::publish(QStringLiteral("_CKeyWord"), &TZXTeikeiKosei::CKeyWord))
ZX_REGISTER_CLASS(TZXTeikeiKensakuM, TZXCodeMasterA,
                  zx::publish(QStringLiteral("_CAccessKey"), &TZXTeikeiKensakuM::CAccessKey),
                  zx::publish(QStringLiteral("_CKensakuBunrui"), &TZXTeikeiKensakuM::CKensakuBunrui))

namespace {

// Shared by the select, insert and delete of a table, so that they name the same one.
const QString kPhraseTable = QStringLiteral("BASIC.M定型文データ");
const QString kSearchKeyTable = QStringLiteral("BASIC.M定型文検索キー");
// The phrase search writes '2' out in its SQL text, so a change of this value has to be made there
// too.
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");

// Null when the host has passed no parameters or they hold no query; CurrentTime and the phrase's
// DeleteDB check for that.
db::Query* HostQuery()
{
    return gFuncParam != nullptr ? gFuncParam->clQuery1 : nullptr;
}

// Gives 0 without host parameters, which the phrase search treats as nobody signed in.
int LoginStaffCode()
{
    return gFuncParam != nullptr ? gFuncParam->inSyokuinCD : 0;
}

// The server's clock, or the workstation's without a connection; nothing when the
// server's clock could not be read (the stamps of a save are never guessed).
std::optional<TDateTime> CurrentTime()
{
    db::Query* query = HostQuery();
    if (query == nullptr)
        return rtl::now();
    // A time of zero or less is taken as a failed read. The empty result makes SaveToDB stop
    // before its insert, so no row gets a made-up stamp.
    const TDateTime server = ZXR().ORAGetSystemDate(*query);
    if (server <= 0)
        return std::nullopt;
    return server;
}

} // namespace

// TZXTeikeiBun

TZXTeikeiBun::TZXTeikeiBun(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atManual);
    FAccessKey = MemberInsert(std::make_unique<TZXText>());
    FTeikeiBun = MemberInsert(std::make_unique<TZXText>());
    FSelCount = MemberInsert(std::make_unique<TZXNumber>());
    // Zero rather than null: Oracle puts nulls first in a descending sort, so a phrase stored with
    // a null count would come ahead of those with a real one when their last choice is equal.
    FSelCount->SetNumber(0);
    FLastSelDate = MemberInsert(std::make_unique<TZXDate>());
    FIsKokai = MemberInsert(std::make_unique<TZXBoolean>());
    FIsKosinKyoka = MemberInsert(std::make_unique<TZXBoolean>());
    FKey1 = MemberInsert(std::make_unique<TZXText>());
    FKey2 = MemberInsert(std::make_unique<TZXText>());
    FUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
    FV_SakuseisyaName = MemberInsert(std::make_unique<TZXText>());
    FKeyWord = MemberInsert(std::make_unique<TZXText>());
}

// Carries the noted row version along with the members, so that a copy of a listed phrase is
// checked on saving just as the listed one would be. A source of another class, or the phrase
// itself, leaves the guard as it is.
void TZXTeikeiBun::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    if (const auto* phrase = zx::zx_cast<TZXTeikeiBun>(Source); phrase != nullptr && phrase != this)
        FRowGuard.CarryFrom(phrase->FRowGuard);
}

// Works on any running select that returns the phrase table's columns under their own names: the
// search and ReadStoredVersion both use it. A column added here also belongs in SaveToDB's insert
// and in Version.
void TZXTeikeiBun::ReadRow(TZXSQL& ASql)
{
    ASql.LoadClass(QStringLiteral("SEQNO"), ZXOpenKey()->ZXRirekiNO());
    ASql.LoadClass(QStringLiteral("アクセスキー"), FAccessKey);
    ASql.LoadClass(QStringLiteral("定型文"), FTeikeiBun);
    ASql.LoadClass(QStringLiteral("選択回数"), FSelCount);
    ASql.LoadClass(QStringLiteral("最終選択日"), FLastSelDate);
    ASql.LoadBoolean(QStringLiteral("公開有無"), FIsKokai, kTrue);
    ASql.LoadBoolean(QStringLiteral("更新許可"), FIsKosinKyoka, kTrue);
    ASql.LoadClass(QStringLiteral("検索キー１"), FKey1);
    ASql.LoadClass(QStringLiteral("検索キー２"), FKey2);
    ASql.LoadClass(QStringLiteral("キーワード"), FKeyWord);
    ASql.LoadUpdateInfo(FUpdateInfo);
    // Has to come last, because Version is built from the members loaded above.
    FRowGuard.Read(Version());
}

// The separator keeps different keys apart: access key "A1" with number 2 and access key "A" with
// number 12 would both read "A12" without it.
QString TZXTeikeiBun::RowKey() const
{
    return FAccessKey->ValueText() + QLatin1Char('\x1f') + ZXOpenKey()->ZXRirekiNO()->ValueText();
}

// Covers the stored columns but not the creator's name, which comes from the staff table. The
// parts are joined with a different separator from the one inside RowKey, so the two levels do not
// mix.
QString TZXTeikeiBun::Version() const
{
    // 17 significant digits tell any two doubles apart. With the default six, 45000.251 and
    // 45000.252, some 86 seconds apart, would both become 45000.3 and a change between them would
    // go unnoticed.
    const auto stamp = [](TDateTime AValue) { return QString::number(AValue, 'g', 17); };
    return QStringList{RowKey(),
                       TZXListedRowGuard::VersionOf({FTeikeiBun, FSelCount, FLastSelDate, FIsKokai, FIsKosinKyoka, FKey1,
                                                     FKey2, FKeyWord}),
                       stamp(FUpdateInfo->SakuseiDateTime()), QString::number(FUpdateInfo->SakuseisyaCD()),
                       stamp(FUpdateInfo->KosinDateTime()), QString::number(FUpdateInfo->KosinsyaCD())}
        .join(QLatin1Char('\x1e'));
}

// Keeps two outcomes apart: false means that the row could not be read and AVersion is untouched,
// while true with an empty AVersion means that the row is no longer there. It uses a query and
// builder of its own, so a statement on the shared ones is not disturbed.
bool TZXTeikeiBun::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database == nullptr)
        return false;
    db::Query query(*database);
    TZXLockingSQL sql;
    sql.Ini(&query, rmSelect);
    sql.AddTable(kPhraseTable);
    sql.AddWhereEqual(QStringLiteral("アクセスキー"), FAccessKey);
    sql.AddWhereEqual(QStringLiteral("SEQNO"), ZXOpenKey()->ZXRirekiNO());
    // With the lock, the row cannot be changed by another transaction between this comparison and
    // the write that follows in the same transaction.
    if (ALock)
        sql.SetLockClause(QStringLiteral("for update"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    AVersion.reset();
    if (!sql.GetEOF()) {
        // Reading into a temporary phrase builds the stored version with the same code as the
        // noted one, so the two texts differ only when the values do.
        TZXTeikeiBun stored;
        stored.ReadRow(sql);
        AVersion = stored.Version();
    }
    sql.Fin();
    return true;
}

// The base save comes first because the old row is deleted through it, after the guard's check in
// DeleteDB. Each false after that point leaves the delete standing in the caller's transaction,
// which has to be rolled back to keep the phrase.
bool TZXTeikeiBun::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;

    // The time is read once, so a new phrase gets exactly the same creation and update time.
    const std::optional<TDateTime> stamp = CurrentTime();
    if (!stamp)
        return false;
    const TDateTime now = *stamp;
    const int staff = LoginStaffCode();
    // An existing phrase keeps its creation time, and its creator too unless that is -1, which is
    // replaced by the current staff code. A creator of 0 stays 0.
    if (DataStatus() == dsNewData) {
        FUpdateInfo->SetSakuseiDateTime(now);
        FUpdateInfo->SetSakuseisyaCD(staff);
    } else if (FUpdateInfo->SakuseisyaCD() == -1) {
        FUpdateInfo->SetSakuseisyaCD(staff);
    }
    FUpdateInfo->SetKosinDateTime(now);
    FUpdateInfo->SetKosinsyaCD(staff);

    // Writes every column that ReadRow loads. The old row is already deleted, so a column left out
    // here would lose its value at each save.
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmInsert);
    sql.AddTable(kPhraseTable);
    sql.SaveClass(QStringLiteral("アクセスキー"), FAccessKey);
    sql.SaveClass(QStringLiteral("SEQNO"), ZXOpenKey()->ZXRirekiNO());
    sql.SaveClass(QStringLiteral("定型文"), FTeikeiBun);
    sql.SaveClass(QStringLiteral("選択回数"), FSelCount);
    sql.SaveClass(QStringLiteral("最終選択日"), FLastSelDate);
    sql.SaveBoolean(QStringLiteral("公開有無"), FIsKokai, kFalse, kTrue);
    sql.SaveBoolean(QStringLiteral("更新許可"), FIsKosinKyoka, kFalse, kTrue);
    sql.SaveClass(QStringLiteral("検索キー１"), FKey1);
    sql.SaveClass(QStringLiteral("検索キー２"), FKey2);
    sql.SaveDateTime(QStringLiteral("作成日時"), FUpdateInfo->SakuseiDateTime());
    sql.SaveInteger(QStringLiteral("作成者ＣＤ"), FUpdateInfo->SakuseisyaCD());
    sql.SaveDateTime(QStringLiteral("更新日時"), FUpdateInfo->KosinDateTime());
    sql.SaveInteger(QStringLiteral("更新者ＣＤ"), FUpdateInfo->KosinsyaCD());
    sql.SaveClass(QStringLiteral("キーワード"), FKeyWord);
    sql.Run();
    return !sql.Error();
}

// The guard is asked before anything is deleted, so a refused phrase leaves its row untouched and
// the save stops as well.
bool TZXTeikeiBun::DeleteDB()
{
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite() || !TZXBasic::DeleteDB())
        return false;
    db::Query* query = HostQuery();
    // Without a query there is no row to remove, and the delete counts as done.
    if (query == nullptr)
        return true;
    const TZXAutoNumber* seqNo = ZXOpenKey()->ZXRirekiNO();
    // A failed delete fails the delete, and the save that rewrites the row through it.
    return zx::DBDeleteSQL(*query, kPhraseTable, QStringLiteral("アクセスキー = :アクセスキー and SEQNO = :SEQNO"),
                           [&](db::Query& q) {
                               q.parameter(QStringLiteral("アクセスキー")).setText(FAccessKey->Text());
                               // With a null number the condition SEQNO = null is never true in
                               // SQL, so the statement succeeds and deletes nothing.
                               if (seqNo->IsNull())
                                   q.parameter(QStringLiteral("SEQNO")).setNull();
                               else
                                   q.parameter(QStringLiteral("SEQNO")).setInteger(seqNo->Number());
                           });
}

// TZXTeikeiKosei

TZXTeikeiKosei::TZXTeikeiKosei(TObject* AOwner) : TZXBasic(AOwner)
{
    // The four optional search conditions are inserted as keys; the access key, which every search
    // uses, is a plain member.
    FCKey1 = KeyInsert(std::make_unique<TZXText>());
    FCKey2 = KeyInsert(std::make_unique<TZXText>());
    FCGoku = KeyInsert(std::make_unique<TZXText>());
    FNodeLevel = MemberInsert(std::make_unique<TZXNumber>());
    FAccessKey = MemberInsert(std::make_unique<TZXText>());
    FTextType = MemberInsert(std::make_unique<TZXText>());
    FSystemKbn = MemberInsert(std::make_unique<TZXText>());
    FNodeName = MemberInsert(std::make_unique<TZXText>());
    // The list creates its items as TZXTeikeiBun, which the cast in LoadTeikeiBunList relies on.
    FTeikeiBunList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXTeikeiBun>()));
    FUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
    FCKeyWord = KeyInsert(std::make_unique<TZXText>());
}

TZXTeikeiKosei::~TZXTeikeiKosei() = default;

TZXTeikeiBun* TZXTeikeiKosei::TeikeiBun(int Index) const
{
    return zx::zx_cast<TZXTeikeiBun>(FTeikeiBunList->Items(Index));
}

// The list is emptied before the select runs, so a failed search leaves it empty rather than
// showing the previous result.
bool TZXTeikeiKosei::LoadTeikeiBunList()
{
    FTeikeiBunList->Clear();
    FTeikeiBunList->OpenKeyAssign(ZXOpenKey());

    // Both values are bound by pointer, so they have to live until the statement has run. The
    // pattern turns "abc" into "%abc%"; it is also built for a null CGoku, but is not bound then.
    TZXNumber staff;
    staff.SetNumber(LoginStaffCode());
    TZXText pattern;
    pattern.SetText(QStringLiteral("%") + FCGoku->Text() + QStringLiteral("%"));

    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kPhraseTable, QStringLiteral("A"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("B"));
    // The last-choice date itself arrives through A.*, so a phrase never chosen keeps its null
    // date. The substitute date below has a column name of its own and serves only the sort.
    sql.AddField(QStringLiteral("A.*"));
    // Never chosen sorts as 1900-01-01: after every phrase chosen at least once.
    sql.AddField(QStringLiteral("NVL(A.最終選択日, TO_DATE('1900/01/01', 'yyyy/mm/dd')) as 最終選択日_変換"));
    sql.AddField(QStringLiteral("B.職員姓,B.職員名"));
    sql.AddWhere(QStringLiteral("A.アクセスキー = :アクセスキー"), QStringLiteral("アクセスキー"), FAccessKey);
    // Codes 0 and -1 both stand for no staff member. The parentheses keep the "or" from loosening
    // the access key and the other conditions joined to it.
    if (staff.Number() != 0 && staff.Number() != -1)
        sql.AddWhere(QStringLiteral("(A.公開有無 = '2' or A.作成者ＣＤ = :作成者ＣＤ)"), QStringLiteral("作成者ＣＤ"), &staff);
    else
        sql.AddWhereString(QStringLiteral("(A.公開有無 = '2' or A.作成者ＣＤ = 0 or A.作成者ＣＤ = -1)"));
    // An empty condition is left out altogether: comparing a column with null is never true in SQL
    // and would find no phrase.
    if (!FCKey1->IsNull())
        sql.AddWhere(QStringLiteral("A.検索キー１ = :検索キー１"), QStringLiteral("検索キー１"), FCKey1);
    if (!FCKey2->IsNull())
        sql.AddWhere(QStringLiteral("A.検索キー２ = :検索キー２"), QStringLiteral("検索キー２"), FCKey2);
    if (!FCGoku->IsNull())
        sql.AddWhere(QStringLiteral("A.定型文 like :語句"), QStringLiteral("語句"), &pattern);
    if (!FCKeyWord->IsNull())
        sql.AddWhere(QStringLiteral("A.キーワード = :キーワード"), QStringLiteral("キーワード"), FCKeyWord);
    // The outer join keeps phrases whose creator is not in the staff table; a plain join would
    // drop them from the list.
    sql.AddWhereString(QStringLiteral("A.作成者ＣＤ = B.職員ＣＤ(+)"));
    // The later columns only break ties: of two phrases with the same last choice, one chosen five
    // times comes before one chosen twice, and equal counts put the higher SEQNO first.
    sql.AddOrderBy(QStringLiteral("最終選択日_変換 desc"));
    sql.AddOrderBy(QStringLiteral("A.選択回数 desc"));
    sql.AddOrderBy(QStringLiteral("A.SEQNO desc"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    for (; !sql.GetEOF(); sql.Next()) {
        auto* phrase = static_cast<TZXTeikeiBun*>(FTeikeiBunList->ZXAdd());
        // Has to precede ReadRow, which then puts the row's own SEQNO into the open key. The other
        // way round, the search's number would replace it, and the phrase would no longer match
        // the version noted for it.
        phrase->OpenKeyAssign(ZXOpenKey());
        phrase->ReadRow(sql);
        phrase->V_SakuseisyaName()->SetText(sql.LoadString(QStringLiteral("職員姓")) + QLatin1Char(' ') +
                                            sql.LoadString(QStringLiteral("職員名")));
    }
    sql.Fin();
    return true;
}

// TZXTeikeiKensakuM

TZXTeikeiKensakuM::TZXTeikeiKensakuM(TObject* AOwner) : TZXCodeMasterA(AOwner)
{
    // The guard below gets these members through functions, so it uses the values they hold when
    // it asks, not those at construction.
    FCAccessKey = KeyInsert(std::make_unique<TZXText>());
    FCKensakuBunrui = KeyInsert(std::make_unique<TZXText>());
    // The search keys of the access key and class, as stored.
    SetRecordGuard(TZXRecordGuard::Compared({kSearchKeyTable,
                                             {{QStringLiteral("アクセスキー"), [this] { return FCAccessKey; }},
                                              {QStringLiteral("検索分類"), [this] { return FCKensakuBunrui; }}}}));
}

bool TZXTeikeiKensakuM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmSelect);
    sql.AddTable(kSearchKeyTable);
    sql.AddWhereEqual(QStringLiteral("アクセスキー"), FCAccessKey);
    sql.AddWhereEqual(QStringLiteral("検索分類"), FCKensakuBunrui);
    // The rank is not kept in the entries; the position in the list stands for it. Rows stored
    // with ranks 10, 20 and 30 are therefore saved again as 1, 2 and 3.
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return false;
    }
    for (; !sql.GetEOF(); sql.Next()) {
        auto* entry = static_cast<TZXCodeName*>(CodeList()->ZXAdd());
        sql.LoadClass(QStringLiteral("検索キー"), entry->Code());
        sql.LoadClass(QStringLiteral("名称"), entry->Name());
    }
    sql.Fin();
    return true;
}

// An empty list inserts nothing and succeeds. When a later insert fails, the entries before it are
// already inserted, so the caller's transaction has to be rolled back as a whole.
bool TZXTeikeiKensakuM::SaveToDB()
{
    if (!TZXCodeMasterA::SaveToDB())
        return false;
    TZXSQL& sql = ZXS();
    for (int index = 0; index < CodeList()->Count(); ++index) {
        const auto* entry = static_cast<const TZXCodeName*>(CodeList()->Items(index));
        sql.Ini(HostQuery(), rmInsert);
        sql.AddTable(kSearchKeyTable);
        sql.SaveClass(QStringLiteral("アクセスキー"), FCAccessKey);
        sql.SaveClass(QStringLiteral("検索分類"), FCKensakuBunrui);
        sql.SaveClass(QStringLiteral("検索キー"), entry->Code());
        sql.SaveInteger(QStringLiteral("順位"), index + 1);
        sql.SaveClass(QStringLiteral("名称"), entry->Name());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// Deletes by access key and search class, not entry by entry, so keys already taken out of the
// list lose their rows too. Finding no row is not an error.
bool TZXTeikeiKensakuM::DeleteDB()
{
    if (!TZXCodeMasterA::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(HostQuery(), rmDelete);
    sql.AddTable(kSearchKeyTable);
    sql.AddWhereEqual(QStringLiteral("アクセスキー"), FCAccessKey);
    sql.AddWhereEqual(QStringLiteral("検索分類"), FCKensakuBunrui);
    sql.Run();
    return !sql.Error();
}
