/*
 * Reads, saves, numbers and deletes staff members, each with the organisations they belong to and
 * the recipients in their charge, and fills a filtered staff list. Loading goes from the staff row
 * to the affiliations and then the in-charge rows, and saving writes them in the same order. Where
 * the consignment system is installed, an in-charge entry can also own a row in the consignment
 * table, tied to it by history number and sequence number. The methods share the host's one query,
 * so a result that was read is closed before the next statement opens. A statement that fails ends
 * the operation with false or -1.
 */
#include "framework/business/providers/ZBSyokuin.h"

#include "framework/core/ZXFixedMonthStore.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/FuncParam.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/PasswordHash.h"

#include <QDate>

#include <optional>

ZX_REGISTER_CLASS(TZBTantoRiyosya, TZXBasic,
                  zx::publish(QStringLiteral("_HokenKyufuKbn"), &TZBTantoRiyosya::HokenKyufuKbn),
                  zx::publish(QStringLiteral("_FromToDate"), &TZBTantoRiyosya::FromToDate),
                  zx::publish(QStringLiteral("_ItakumotoKikanCD"), &TZBTantoRiyosya::ItakumotoKikanCD),
                  zx::publish(QStringLiteral("_ItakumotoKikanNm"), &TZBTantoRiyosya::ItakumotoKikanNm))
ZX_REGISTER_CLASS(TZBSyokuin, TZXPerson, zx::publish(QStringLiteral("_CSyokuinCD"), &TZBSyokuin::CSyokuinCD),
                  zx::publish(QStringLiteral("_SyokuinKbn"), &TZBSyokuin::SyokuinKbn),
                  zx::publish(QStringLiteral("_SyozokuList"), &TZBSyokuin::SyozokuList),
                  zx::publish(QStringLiteral("_TantoRiyosyaList"), &TZBSyokuin::TantoRiyosyaList))
ZX_REGISTER_CLASS(TZBSyokuinListView, TZXBasic)

namespace {

using namespace providers;

// Only the insert in SaveTantoRiyosya uses this constant. The lookups and deletes below spell the
// table name out in their SQL, so a change of name has to be made there too.
const QString kConsignmentTable = QStringLiteral("THSIEN.I利用者委託先");
// The social resources whose in-charge rows keep consignment rows: care management
// (the organisation takes the consignment) and the two support kinds (it consigns).
constexpr int kCareManagementSigen = 600;
constexpr int kSupportSigen1 = 1600;
constexpr int kSupportSigen2 = 2600;

// Whether the consignment system is installed here: the installed-systems table has a
// row for system 400 with sequence 1 or system 20 with sequence 20. None when the table
// cannot be read: a lookup that failed must not pass for "not installed", or a save
// would go on without the consignment rows and report success.
std::optional<bool> consignmentInstalled(db::Query& query)
{
    // Without the parameters the name of the installed-systems table is unknown. The answer is
    // then a plain "not installed" and not the empty result, so a save goes on and writes no
    // consignment rows.
    if (gFuncParam == nullptr)
        return false;
    // The table name is put into the text because a bind variable cannot stand for a table; the
    // four codes are bound as usual.
    if (!Statement(QStringLiteral("select count(*) as CNT from BASIC.%1 where (SYSTEM_CD = :Cd1 and SYSTEM_SEQNO = :Seq1) "
                                  "or (SYSTEM_CD = :Cd2 and SYSTEM_SEQNO = :Seq2)")
                       .arg(gFuncParam->stSystemTable))
             .integer(QStringLiteral("Cd1"), 400)
             .integer(QStringLiteral("Seq1"), 1)
             .integer(QStringLiteral("Cd2"), 20)
             .integer(QStringLiteral("Seq2"), 20)
             .open(query))
        return std::nullopt;
    // A count without grouping gives one row even for an empty table, so the field is read without
    // testing for the end first.
    const bool installed = query.field(QStringLiteral("CNT")).asInteger() > 0;
    // The callers run their next statement on this same query, so the result must be closed here.
    query.close();
    return installed;
}

// The maximum of the column over the consignment rows of the entry's three keys (and
// history number, when given); 0 without rows, -1 when it cannot be read.
int consignmentMax(db::Query& query, const TZBTantoRiyosya& entry, const QString& column, const TZXNumber* rirekiNO)
{
    // The column name is set into the statement as text, so callers have to pass a fixed column
    // name and never input. All values are bound.
    StatementBuilder s;
    s.add(QStringLiteral("select max(%1) as MAXNO from THSIEN.I利用者委託先 where サービス機関ＣＤ = :KikanCD "
                         "and 委託先ＣＤ = :ItakuCD and 委託職員ＣＤ = :SyokuinCD")
              .arg(column));
    s.integer(QStringLiteral("KikanCD"), entry.ZXOpenKey()->ZXKikanID()->Number());
    s.integer(QStringLiteral("ItakuCD"), entry.ItakuKikanCD->Number());
    s.integer(QStringLiteral("SyokuinCD"), entry.ItakuSyokuinCD->Number());
    // Without a history number the maximum runs over all histories of the three keys, which is how
    // the current history is found. With one it stays inside that history, which is how the next
    // sequence number is found.
    if (rirekiNO != nullptr) {
        s.add(QStringLiteral("and 委託履歴ＮＯ = :RirekiNO"));
        s.integer(QStringLiteral("RirekiNO"), rirekiNO->Number());
    }
    if (!s.build().open(query))
        return -1;
    const db::Field max = query.field(QStringLiteral("MAXNO"));
    // max() over no rows still returns one row, holding null, and that becomes 0. Callers can thus
    // tell "nothing stored" (0) from "could not be read" (-1).
    const int value = query.eof() || max.isNull() ? 0 : static_cast<int>(max.asInteger());
    query.close();
    return value;
}

// "surname given-name" of two columns, each trimmed.
QString joinedName(const db::Query& query, const QString& surname, const QString& given)
{
    // The space is added whatever the columns hold, so two empty columns give a single space and
    // not an empty text.
    return query.field(surname).asText().trimmed() + QLatin1Char(' ') + query.field(given).asText().trimmed();
}

// The columns of a staff row that the list view also reads.
void readListedColumns(const db::Query& query, TZBSyokuin& staff)
{
    using recipients::readText;
    // LoadSyokuinMaster and the list view both come through here, so a column read here must be in
    // the result of both statements. Both select the whole staff row. Columns that only a single
    // load needs, such as the address or the password, are read in LoadSyokuinMaster.
    recipients::readNumber(query, QStringLiteral("職員ＣＤ"), *staff.CSyokuinCD);
    TZXPersonName& name = *staff.PersonName();
    name.SetSei(query.field(QStringLiteral("職員姓")).asText());
    name.SetMei(query.field(QStringLiteral("職員名")).asText());
    name.SetSeiKana(query.field(QStringLiteral("職員姓カナ")).asText());
    name.SetMeiKana(query.field(QStringLiteral("職員名カナ")).asText());
    readText(query, QStringLiteral("職員区分ＣＤ"), *staff.SyokuinKbn);
    readText(query, QStringLiteral("性別"), *staff.SeibetuCD());
    staff.KaigoSenmoninKbn->SetValue(flagOf(query, QStringLiteral("介護支援専門員区分")));
    readText(query, QStringLiteral("介護支援専門員番号"), *staff.KaigoSenmoninNo);
    readText(query, QStringLiteral("委託管理登録"), *staff.ItakuKanriToroku);
    // The second telephone column holds the mobile number; the first one is read into Tel by
    // LoadSyokuinMaster. The save writes them back the same way round.
    recipients::readTel(query, QStringLiteral("ＴＥＬ２"), *staff.Keitai());
    readText(query, QStringLiteral("自他区分"), *staff.JitaKbn);
    staff.MyMenuOnly->SetValue(flagOf(query, QStringLiteral("MY_MENU_ONLY")));
    readText(query, QStringLiteral("職員番号"), *staff.SyokuinNumber);
    readText(query, QStringLiteral("職責区分"), *staff.SyokusekiCD);
    recipients::readNumber(query, QStringLiteral("資格ID"), *staff.SikakuID);
    recipients::readDate(query, QStringLiteral("採用日付"), *staff.SaiyoDay);
    // Retirement is stored as the word 有 or 無, unlike the flag columns that go through flagOf. The
    // list view's retirement filter compares with the same two words.
    staff.TaisyokuUmu->SetValue(query.field(QStringLiteral("退職有無")).asText() == QStringLiteral("有"));
    if (staff.TaisyokuUmu->Value())
        recipients::readDate(query, QStringLiteral("退職日付"), *staff.TaisyokuDay);
}

// An integer column written 0 when the member is null.
qint64 zeroWhenNull(const TZXNumber& number)
{
    // The save uses this for the plan author, the care surveyor and the previous organisation, so
    // a null in one of these members is not kept as null in the row.
    return number.IsNull() ? 0 : number.Number();
}

} // namespace

// ---- TZBTantoRiyosya

TZBTantoRiyosya::TZBTantoRiyosya(TObject* AOwner) : TZXBasic(AOwner)
{
    // SaveTantoRiyosya asks for the number itself just before it inserts the consignment row. It
    // cannot be drawn earlier, because NewSEQNO counts within the history number, which may only
    // be settled at that point.
    SEQNO->OnGetNewNumber = [this] { return NewSEQNO(); };
    AutoNumberInsert(SEQNO, atManual);
}

// Gives the history a new consignment row joins, not a new history: with histories 1, 2 and 3
// stored the result is 3. With none stored, or without the consignment system, it is 1. A failed
// reading comes back as -1, which the caller has to test before storing the number.
int TZBTantoRiyosya::CurrentItakuRirekiNO() const
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return -1;
    const std::optional<bool> installed = consignmentInstalled(*query);
    if (!installed)
        return -1;
    if (!*installed)
        return 1;
    const int max = consignmentMax(*query, *this, QStringLiteral("委託履歴ＮＯ"), nullptr);
    return max == 0 ? 1 : max;
}

// Counts within one history of the entry's keys, so ItakuRirekiNO must be set before the call.
// With sequence numbers 1 and 2 stored the result is 3, and with no rows it is 1.
int TZBTantoRiyosya::NewSEQNO() const
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return -1;
    const std::optional<bool> installed = consignmentInstalled(*query);
    if (!installed)
        return -1;
    if (!*installed)
        return 1;
    const int max = consignmentMax(*query, *this, QStringLiteral("ＳＥＱＮＯ"), ItakuRirekiNO);
    // The failure value is passed on by itself: adding 1 to -1 would give 0, which looks like a
    // number and hides the error.
    return max < 0 ? -1 : max + 1;
}

// ---- TZBSyokuin

TZBSyokuin::TZBSyokuin(TObject* AOwner) : TZXPerson(AOwner)
{
    CSyokuinCD->SetListAutoSetType(laCode);
    CSyokuinCD->OnGetNewNumber = [this] { return NewSyokuinCD(); };
    AutoNumberInsert(CSyokuinCD, atManual);
    // The staff rows carry no update stamps: a save compares them as stored with what
    // was loaded.
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("BASIC.職員マスタ"), {{QStringLiteral("職員ＣＤ"), [this] { return CSyokuinCD; }}}},
        {{QStringLiteral("BASIC.職員所属"), {{QStringLiteral("職員所属ＣＤ"), [this] { return CSyokuinCD; }}}},
         {QStringLiteral("BASIC.S職員担当利用者"), {{QStringLiteral("職員ＣＤ"), [this] { return CSyokuinCD; }}}}}));
    KozaDispUmu->SetValue(true);
    // The mark "1" makes a new member one of the ordinary staff, whose largest code NewSyokuinCD
    // builds on; "2" marks a member registered only for consignment.
    ItakuKanriToroku->SetText(QStringLiteral("1"));
}

TZBTantoRiyosya* TZBSyokuin::TantoRiyosya(int Index) const
{
    return zx::zx_cast<TZBTantoRiyosya>(TantoRiyosyaList->Items(Index));
}

int TZBSyokuin::NewSyokuinCD() const
{
    // One more than the largest code of the ordinary staff (a member without the
    // consignment mark counts as ordinary), or, when a member registered only for
    // consignment holds that code, the smallest free code above it: a new member never
    // takes a stored member's code.
    db::Query* query = recipients::hostQuery();
    // The administrator's code is left out so that it cannot set the maximum the numbering goes on
    // from. A null mark is read as '1', in line with the rule above.
    if (query == nullptr || !Statement(QStringLiteral("select max(職員ＣＤ) as MAXCD from BASIC.職員マスタ "
                                                      "where 職員ＣＤ <> :Admin and nvl(委託管理登録, '1') <> '2'"))
                                 .integer(QStringLiteral("Admin"), kAdminStaffCD)
                                 .open(*query))
        return -1;
    const db::Field max = query->field(QStringLiteral("MAXCD"));
    // With no ordinary staff max() is null and the numbering starts at 1. With 5 as the largest
    // ordinary code the candidate is 6.
    const qint64 candidate = query->eof() || max.isNull() ? 1 : max.asInteger() + 1;
    query->close();
    // This count has no filter on the mark or on the administrator, so a code held by anybody at
    // all counts as taken.
    if (!Statement(QStringLiteral("select count(*) as USED from BASIC.職員マスタ where 職員ＣＤ = :Code"))
             .integer(QStringLiteral("Code"), candidate)
             .open(*query))
        return -1;
    const bool used = !query->eof() && query->field(QStringLiteral("USED")).asInteger() > 0;
    query->close();
    if (!used)
        return static_cast<int>(candidate);
    // Looks for the lowest stored code, from the candidate upwards, whose successor is free, and
    // returns that successor. If 5 is the largest ordinary code and consignment members hold 6, 7
    // and 10, the candidate is 6; 6 is followed by 7, but nothing follows 7, so the result is 8.
    // The candidate itself is known to be stored, which gives the search its starting row.
    if (!Statement(QStringLiteral("select min(A.職員ＣＤ + 1) as FREECD from BASIC.職員マスタ A "
                                  "where A.職員ＣＤ >= :Code and not exists "
                                  "(select 1 from BASIC.職員マスタ B where B.職員ＣＤ = A.職員ＣＤ + 1)"))
             .integer(QStringLiteral("Code"), candidate)
             .open(*query))
        return -1;
    const db::Field free = query->field(QStringLiteral("FREECD"));
    const int code = query->eof() || free.isNull() ? -1 : static_cast<int>(free.asInteger());
    query->close();
    return code;
}

bool TZBSyokuin::LoadFromDB()
{
    // The guard takes its picture of the stored rows before the members are read. A change that
    // falls between the two readings then shows up as a difference when the member is saved. The
    // settings-month mode writes no staff row and so needs no picture.
    if (RecordGuard() != nullptr && !CNewRun->Value() && !RecordGuard()->Loaded())
        return false;
    return LoadSyokuinMaster();
}

bool TZBSyokuin::LoadSyokuinMaster()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !Statement(QStringLiteral("select * from BASIC.職員マスタ where 職員ＣＤ = :SyokuinCD"))
             .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
             .open(*query))
        return false;
    // A missing staff row is no failure: the members keep what they held, the two lists are still
    // reloaded, and the load succeeds. A caller that must know whether the member exists cannot
    // tell it from the result.
    if (!query->eof()) {
        using recipients::readText;
        readListedColumns(*query, *this);
        recipients::readDate(*query, QStringLiteral("生年月日"), *BirthDay());
        recipients::readYubin(*query, QStringLiteral("郵便番号"), *Yubin());
        Address()->SetAddress1(query->field(QStringLiteral("住所１")).asText());
        Address()->SetAddress2(query->field(QStringLiteral("住所２")).asText());
        recipients::readTel(*query, QStringLiteral("ＴＥＬ１"), *Tel());
        recipients::readTel(*query, QStringLiteral("ＦＡＸ"), *Fax());
        readText(*query, QStringLiteral("備考"), *Biko);
        readText(*query, QStringLiteral("地域ＣＤ"), *TikiCD);
        readText(*query, QStringLiteral("管理区分"), *KanriKbn);
        readText(*query, QStringLiteral("パスワード"), *PassWord);
        // Keeps the password as it was stored. The save hands both texts to storablePassword, so
        // this copy has to be taken at every load and must not follow what a user types into
        // PassWord.
        StoredPassWord->Assign(PassWord);
        recipients::readNumber(*query, QStringLiteral("策定責任者"), *SakuteiSya);
        recipients::readNumber(*query, QStringLiteral("介護調査員"), *KaigoCyos);
        BkTanto->SetValue(flagOf(*query, QStringLiteral("バックアップ担当")));
        recipients::readNumber(*query, QStringLiteral("前回サービス機関ＣＤ"), *ZenSrvCD);
        KozaDispUmu->SetValue(flagOf(*query, QStringLiteral("口座情報表示有無")));
        OldRyokinSystem->SetValue(flagOf(*query, QStringLiteral("旧利用者請求表示")));
        const db::Field month = query->field(QStringLiteral("設定年月"));
        // The null state is set by hand in both cases, so that a month left from an earlier load
        // does not survive a row without one.
        if (month.isNull())
            SetteiNengetu->Clear();
        else {
            SetteiNengetu->SetAsYYYYMM(static_cast<int>(month.asInteger()));
            SetteiNengetu->SetIsNull(false);
        }
    }
    query->close();

    // Emptied before reading so that a second load does not list the organisations twice. The
    // codes are held as decimal texts, which SaveToDB turns back into numbers.
    SyozokuList->Clear();
    if (!Statement(QStringLiteral("select サービス機関ＣＤ from BASIC.職員所属 where 職員所属ＣＤ = :SyokuinCD "
                                  "order by サービス機関ＣＤ"))
             .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
             .open(*query))
        return false;
    for (; !query->eof(); query->next())
        SyozokuList->Add(QString::number(query->field(QStringLiteral("サービス機関ＣＤ")).asInteger()));
    query->close();
    if (!LoadTantoRiyosya(*query))
        return false;
    // In the settings-month mode the month comes from the store and replaces the one read from the
    // staff row, so this step has to follow the reading of the row. Without a store the row's
    // month stays.
    if (CNewRun->Value() && SettingsMonthStore != nullptr)
        SettingsMonthStore->Load(*SetteiNengetu);
    return true;
}

bool TZBSyokuin::LoadTantoRiyosya(db::Query& query)
{
    TantoRiyosyaList->Clear();
    // The outer joins keep an in-charge row whose organisation or recipient is no longer stored;
    // only the joined names are then missing. With inner joins such a row would not reach the
    // list, and the next save, which rewrites the rows from the list, would lose it.
    if (!Statement(QStringLiteral("select A.*, B.サービス機関名, B.社会資源ＣＤ as SIGEN_CD, C.氏名姓, C.氏名名, "
                                  "C.氏名姓カナ, C.氏名名カナ from BASIC.S職員担当利用者 A, BASIC.サービス機関 B, "
                                  "BASIC.要介護者マスタ C where A.職員ＣＤ = :SyokuinCD "
                                  "and A.サービス機関ＣＤ = B.サービス機関ＣＤ(+) and A.ＩＤ番号 = C.ＩＤ番号(+) "
                                  "order by A.保険給付区分, A.職員ＣＤ, A.サービス機関ＣＤ, "
                                  "rtrim(C.氏名姓カナ) || rtrim(C.氏名名カナ)"))
             .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
             .open(query))
        return false;
    for (; !query.eof(); query.next()) {
        auto* entry = zx::zx_cast<TZBTantoRiyosya>(TantoRiyosyaList->ZXAdd());
        // Organisation, staff member and recipient are held in the entry's open key and not in
        // members of their own. SaveTantoRiyosya and the number lookups take them from there, so
        // an entry added by other code must have its key filled as well.
        TZXOpenKey& key = *entry->ZXOpenKey();
        recipients::readText(query, QStringLiteral("保険給付区分"), *entry->HokenKyufuKbn);
        key.ZXKikanID()->SetKikanID(static_cast<qint32>(query.field(QStringLiteral("サービス機関ＣＤ")).asInteger()));
        key.ZXKikanID()->SetKikanName(query.field(QStringLiteral("サービス機関名")).asText());
        // The social resource is not a column of the in-charge row. It is kept in the key because
        // SaveTantoRiyosya decides by it whether an entry gets a consignment row and which side
        // the organisation takes.
        key.ZXKikanID()->SetSigenCD(static_cast<qint32>(query.field(QStringLiteral("SIGEN_CD")).asInteger()));
        key.ZXSyokuinID()->SetSyokuinID(static_cast<qint32>(query.field(QStringLiteral("職員ＣＤ")).asInteger()));
        key.ZXRiyosyaID()->SetRiyosyaID(query.field(QStringLiteral("ＩＤ番号")).asText());
        key.ZXRiyosyaID()->SetRiyosyaName(joinedName(query, QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
        key.ZXRiyosyaID()->SetRiyosyaKanaName(
            joinedName(query, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
        recipients::readRange(query, QStringLiteral("開始日"), QStringLiteral("終了日"), *entry->FromToDate);
        recipients::readNumber(query, QStringLiteral("委託元サービス機関CD"), *entry->ItakumotoKikanCD);
        entry->ItakuAri->SetValue(flagOf(query, QStringLiteral("委託有無")));
        recipients::readNumber(query, QStringLiteral("委託先ＣＤ"), *entry->ItakuKikanCD);
        recipients::readNumber(query, QStringLiteral("委託職員ＣＤ"), *entry->ItakuSyokuinCD);
        recipients::readNumber(query, QStringLiteral("委託履歴ＮＯ"), *entry->ItakuRirekiNO);
        recipients::readNumber(query, QStringLiteral("ＳＥＱＮＯ"), *entry->SEQNO);
    }
    query.close();
    return true;
}

// The settings-month mode stops after the base step and reports success, since it has no staff
// rows. Otherwise the statements are chained, so the first that fails keeps the later ones from
// running and the caller has to roll back what was already deleted.
bool TZBSyokuin::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    if (CNewRun->Value())
        return true;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || CSyokuinCD->IsNull())
        return false;
    return Statement(QStringLiteral("delete from BASIC.職員マスタ where 職員ＣＤ = :SyokuinCD"))
               .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
               .execute(*query) &&
           Statement(QStringLiteral("delete from BASIC.職員所属 where 職員所属ＣＤ = :SyokuinCD"))
               .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
               .execute(*query) &&
           DeleteTantoRiyosya(*query);
}

bool TZBSyokuin::DeleteTantoRiyosya(db::Query& query)
{
    // Whether the system is installed must be known before anything is deleted here. If the lookup
    // fails, going on would drop the in-charge rows and leave their consignment rows with nothing
    // pointing to them.
    const std::optional<bool> installed = consignmentInstalled(query);
    if (!installed)
        return false;
    if (*installed) {
        // The rows the staff member's in-charge rows consign, then those in which the
        // staff member takes the consignment.
        const QString consigning = QStringLiteral(
            "delete from THSIEN.I利用者委託先 x where exists (select 1 from BASIC.S職員担当利用者 t "
            "where t.職員ＣＤ = :SyokuinCD and t.サービス機関ＣＤ = x.サービス機関ＣＤ and t.委託先ＣＤ = x.委託先ＣＤ "
            "and t.委託職員ＣＤ = x.委託職員ＣＤ and t.委託履歴ＮＯ = x.委託履歴ＮＯ and t.ＳＥＱＮＯ = x.ＳＥＱＮＯ)");
        // Organisation and consignee are compared crosswise here, because a care management entry
        // is stored from the other side. An in-charge row of organisation 10 that names 20 as its
        // partner has its consignment row under organisation 20 with consignee 10.
        const QString consignee = QStringLiteral(
            "delete from THSIEN.I利用者委託先 x where x.委託職員ＣＤ = :SyokuinCD and exists (select 1 from "
            "BASIC.S職員担当利用者 t where t.職員ＣＤ = :SyokuinCD2 and t.委託先ＣＤ = x.サービス機関ＣＤ "
            "and t.サービス機関ＣＤ = x.委託先ＣＤ and t.委託履歴ＮＯ = x.委託履歴ＮＯ and t.ＳＥＱＮＯ = x.ＳＥＱＮＯ)");
        // Both deletes find their rows through the in-charge table, so they must run before the
        // in-charge rows are removed below. In the other order the subqueries would find nothing
        // and the consignment rows would stay behind.
        if (!Statement(consigning).number(QStringLiteral("SyokuinCD"), *CSyokuinCD).execute(query) ||
            !Statement(consignee)
                 .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
                 .number(QStringLiteral("SyokuinCD2"), *CSyokuinCD)
                 .execute(query))
            return false;
    }
    return Statement(QStringLiteral("delete from BASIC.S職員担当利用者 where 職員ＣＤ = :SyokuinCD"))
        .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
        .execute(query);
}

bool TZBSyokuin::SaveToDB()
{
    // The settings-month mode writes no staff row: nothing to delete or to hold.
    if (CNewRun->Value())
        return SettingsMonthStore != nullptr && SettingsMonthStore->Save(*SetteiNengetu);
    db::Query* query = recipients::hostQuery();
    // The emergency contacts, the employment form and the number of the linked system
    // are kept by other screens in the row this save replaces.
    KeptColumns kept(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("職員ＣＤ"),
                     {QStringLiteral("緊急１氏名"), QStringLiteral("緊急１郵便番号"), QStringLiteral("緊急１住所１"),
                      QStringLiteral("緊急１住所２"), QStringLiteral("緊急１ＴＥＬ１"), QStringLiteral("緊急１ＴＥＬ２"),
                      QStringLiteral("緊急１備考"), QStringLiteral("緊急２氏名"), QStringLiteral("緊急２郵便番号"),
                      QStringLiteral("緊急２住所１"), QStringLiteral("緊急２住所２"), QStringLiteral("緊急２ＴＥＬ１"),
                      QStringLiteral("緊急２ＴＥＬ２"), QStringLiteral("緊急２備考"), QStringLiteral("雇用形態"),
                      QStringLiteral("連携用職員番号")});
    // The order matters: the kept columns are read while the old row is still there, then the base
    // step runs, and only then is the new row inserted. Reading them later would find no values to
    // carry over.
    if (query == nullptr || !kept.read(*query, *CSyokuinCD) || !TZXBasic::SaveToDB())
        return false;
    // The code is tested after the base step, and the copy taken next goes into the staff row and
    // every affiliation row, so nothing is inserted without it.
    if (CSyokuinCD->IsNull())
        return false;
    const qint64 code = CSyokuinCD->Number();
    const TZXPersonName& name = *PersonName();
    RowInsert row(QStringLiteral("BASIC.職員マスタ"));
    row.integer(QStringLiteral("職員ＣＤ"), code)
        .text(QStringLiteral("職員姓カナ"), name.SeiKana())
        .text(QStringLiteral("職員名カナ"), name.MeiKana())
        .text(QStringLiteral("職員姓"), name.Sei())
        .text(QStringLiteral("職員名"), name.Mei())
        .text(QStringLiteral("性別"), SeibetuCD()->Text())
        .date(QStringLiteral("生年月日"), *BirthDay())
        .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*Yubin()))
        .text(QStringLiteral("住所１"), Address()->Address1())
        .text(QStringLiteral("住所２"), Address()->Address2())
        .text(QStringLiteral("ＴＥＬ１"), recipients::joinedTel(*Tel()))
        .text(QStringLiteral("ＴＥＬ２"), recipients::joinedTel(*Keitai()))
        .text(QStringLiteral("ＦＡＸ"), recipients::joinedTel(*Fax()))
        .text(QStringLiteral("職員区分ＣＤ"), SyokuinKbn->Text())
        .date(QStringLiteral("採用日付"), *SaiyoDay);
    // For a member who has not retired the date is written as null, even if TaisyokuDay still
    // holds one. Clearing the mark on a screen therefore also drops the stored date.
    if (TaisyokuUmu->Value())
        row.text(QStringLiteral("退職有無"), QStringLiteral("有")).date(QStringLiteral("退職日付"), *TaisyokuDay);
    else
        row.text(QStringLiteral("退職有無"), QStringLiteral("無")).null(QStringLiteral("退職日付"));
    // The care manager's number is written only together with its mark; without the mark the
    // column gets an empty text, whatever the member holds.
    row.text(QStringLiteral("備考"), Biko->Text())
        .text(QStringLiteral("地域ＣＤ"), TikiCD->Text())
        .text(QStringLiteral("管理区分"), KanriKbn->Text())
        // Kept as a hash like a user's password, never as typed.
        .text(QStringLiteral("パスワード"), os::storablePassword(PassWord->Text(), StoredPassWord->Text()))
        .integer(QStringLiteral("策定責任者"), zeroWhenNull(*SakuteiSya))
        .integer(QStringLiteral("介護調査員"), zeroWhenNull(*KaigoCyos))
        .text(QStringLiteral("バックアップ担当"), recipients::yesNo(BkTanto->Value()))
        .integer(QStringLiteral("前回サービス機関ＣＤ"), zeroWhenNull(*ZenSrvCD))
        .text(QStringLiteral("口座情報表示有無"), recipients::yesNo(KozaDispUmu->Value()))
        .text(QStringLiteral("旧利用者請求表示"), recipients::yesNo(OldRyokinSystem->Value()))
        .text(QStringLiteral("介護支援専門員区分"), recipients::yesNo(KaigoSenmoninKbn->Value()))
        .text(QStringLiteral("介護支援専門員番号"), KaigoSenmoninKbn->Value() ? KaigoSenmoninNo->Text() : QString());
    if (SetteiNengetu->IsNull())
        row.null(QStringLiteral("設定年月"));
    else
        row.integer(QStringLiteral("設定年月"), SetteiNengetu->AsYYYYMM());
    row.text(QStringLiteral("委託管理登録"), ItakuKanriToroku->Text())
        .text(QStringLiteral("自他区分"), JitaKbn->Text())
        .text(QStringLiteral("MY_MENU_ONLY"), recipients::yesNo(MyMenuOnly->Value()))
        .text(QStringLiteral("職員番号"), SyokuinNumber->Text())
        .text(QStringLiteral("職責区分"), SyokusekiCD->Text())
        .number(QStringLiteral("資格ID"), *SikakuID);
    // The kept columns can go back only once the new row exists, so the restore follows the
    // insert. If it fails, the save fails too, as the row would otherwise lose what other screens
    // stored.
    if (!row.execute(*query) || !kept.restore(*query, *CSyokuinCD))
        return false;
    for (const QString& text : SyozokuList->Strings()) {
        bool isNumber = false;
        // Spaces around the digits are accepted, so " 12 " gives 12, while an empty text or "12a"
        // leaves isNumber false. Without the flag such a text would pass as organisation 0.
        const qint64 kikan = text.trimmed().toLongLong(&isNumber);
        // An organisation code that is no number ends the save, told; the caller rolls
        // back.
        if (!isNumber) {
            ZXR().MError(QStringLiteral("'%1' は有効な整数値ではありません").arg(text));
            return false;
        }
        if (!RowInsert(QStringLiteral("BASIC.職員所属"))
                 .integer(QStringLiteral("サービス機関ＣＤ"), kikan)
                 .integer(QStringLiteral("職員所属ＣＤ"), code)
                 .execute(*query))
            return false;
    }
    return SaveTantoRiyosya(*query);
}

bool TZBSyokuin::SaveTantoRiyosya(db::Query& query)
{
    const qint64 code = CSyokuinCD->Number();
    // Asked once, before the first insert, so that a failed lookup ends the save here and the
    // answer holds for all entries of the list.
    const std::optional<bool> installed = consignmentInstalled(query);
    if (!installed)
        return false;
    for (int index = 0; index < TantoRiyosyaList->Count(); ++index) {
        TZBTantoRiyosya& entry = *TantoRiyosya(index);
        const TZXKikanID& kikan = *entry.ZXOpenKey()->ZXKikanID();
        const int sigen = kikan.SigenCD();
        const bool consigns = sigen == kSupportSigen1 || sigen == kSupportSigen2;
        // A consignment row needs all three: the system installed, the entry marked as consigned,
        // and one of the three social resources. Any other entry writes just its in-charge row,
        // with its consignment members as they stand.
        if (*installed && entry.ItakuAri->Value() && (sigen == kCareManagementSigen || consigns)) {
            // A history number the entry already has is kept, so a loaded consignment stays in its
            // history when saved again. Only an entry without one joins the current history.
            if (entry.ItakuRirekiNO->IsNull()) {
                const int rirekiNO = entry.CurrentItakuRirekiNO();
                if (rirekiNO < 0)
                    return false;
                entry.ItakuRirekiNO->SetNumber(rirekiNO);
            }
            // The number is asked for again on each save, even for an entry loaded with one. Each
            // consignment row is inserted before the next entry asks, so two support entries with
            // the same keys and history, and nothing stored yet, get 1 and 2.
            entry.SEQNO->ZXGetAndSetNewNumber();
            if (entry.SEQNO->IsNull())
                return false;
            RowInsert consignment(kConsignmentTable);
            // Puts the two organisations on the right sides. For a support entry of organisation
            // 10 with partner 20 the row reads organisation 10, consignee 20 and the partner's
            // staff member. For a care management entry of 10 with partner 20 it reads
            // organisation 20, consignee 10 and the staff member being saved.
            if (consigns)
                consignment.number(QStringLiteral("サービス機関ＣＤ"), kikan)
                    .number(QStringLiteral("委託先ＣＤ"), *entry.ItakuKikanCD)
                    .number(QStringLiteral("委託職員ＣＤ"), *entry.ItakuSyokuinCD);
            else
                consignment.number(QStringLiteral("サービス機関ＣＤ"), *entry.ItakuKikanCD)
                    .number(QStringLiteral("委託先ＣＤ"), kikan)
                    .integer(QStringLiteral("委託職員ＣＤ"), code);
            if (!consignment.number(QStringLiteral("委託履歴ＮＯ"), *entry.ItakuRirekiNO)
                     .number(QStringLiteral("ＳＥＱＮＯ"), *entry.SEQNO)
                     .text(QStringLiteral("ＩＤ番号"), entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID())
                     .range(QStringLiteral("委託期間開始"), QStringLiteral("委託期間終了"), *entry.FromToDate)
                     .execute(query))
                return false;
        }
        // Written after the consignment row because it stores the history and sequence numbers
        // settled above. DeleteTantoRiyosya matches on exactly these columns, so the two rows must
        // carry the same values or a later delete will miss the consignment row.
        if (!RowInsert(QStringLiteral("BASIC.S職員担当利用者"))
                 .integer(QStringLiteral("職員ＣＤ"), code)
                 .number(QStringLiteral("サービス機関ＣＤ"), kikan)
                 .text(QStringLiteral("保険給付区分"), entry.HokenKyufuKbn->Text())
                 .text(QStringLiteral("ＩＤ番号"), entry.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID())
                 .range(QStringLiteral("開始日"), QStringLiteral("終了日"), *entry.FromToDate)
                 .number(QStringLiteral("委託元サービス機関CD"), *entry.ItakumotoKikanCD)
                 .text(QStringLiteral("委託有無"), recipients::yesNo(entry.ItakuAri->Value()))
                 .number(QStringLiteral("委託先ＣＤ"), *entry.ItakuKikanCD)
                 .number(QStringLiteral("委託職員ＣＤ"), *entry.ItakuSyokuinCD)
                 .number(QStringLiteral("委託履歴ＮＯ"), *entry.ItakuRirekiNO)
                 .number(QStringLiteral("ＳＥＱＮＯ"), *entry.SEQNO)
                 .execute(query))
            return false;
    }
    return true;
}

bool TZBSyokuin::DeleteCheck()
{
    if (!TZXPerson::DeleteCheck())
        return false;
    if (ItakuKanriToroku->Text() != QStringLiteral("2"))
        return false;
    db::Query* query = recipients::hostQuery();
    // One consignment row naming this member as the staff who takes it is enough to refuse,
    // whichever organisation it belongs to. A count that cannot be read refuses as well, but
    // without the warning.
    if (query == nullptr ||
        !Statement(QStringLiteral("select count(*) as CNT from THSIEN.I利用者委託先 where 委託職員ＣＤ = :SyokuinCD"))
             .number(QStringLiteral("SyokuinCD"), *CSyokuinCD)
             .open(*query))
        return false;
    const bool named = query->field(QStringLiteral("CNT")).asInteger() > 0;
    query->close();
    if (!named)
        return true;
    ZXR().MSG().add(QStringLiteral("担当利用者で使用されているため削除できません"));
    ZXR().MWarning(ZXR().MSG().text().trimmed());
    return false;
}

// ---- TZBSyokuinListView

TZBSyokuinListView::TZBSyokuinListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZBSyokuin* TZBSyokuinListView::Syokuin(int Index) const
{
    return zx::zx_cast<TZBSyokuin>(SyokuinList->Items(Index));
}

TZBSyokuin* TZBSyokuinListView::FindSenmoninNO(const QString& ASenmoninNO) const
{
    // A blank number finds nobody; otherwise it could match a care manager whose number was never
    // entered. The comparison below uses the text as given, so spaces around a number are not
    // ignored there.
    if (ASenmoninNO.trimmed().isEmpty())
        return nullptr;
    // Searches only the members already in the list, so the result depends on the filters of the
    // last load. If two members share a number, the first in list order is returned.
    for (int index = 0; index < SyokuinList->Count(); ++index) {
        TZBSyokuin* staff = Syokuin(index);
        if (staff->KaigoSenmoninKbn->Value() && staff->KaigoSenmoninNo->Text() == ASenmoninNO)
            return staff;
    }
    return nullptr;
}

bool TZBSyokuinListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    StatementBuilder s;
    // The condition starts with "and", so it may only be added once the statement has a where
    // clause.
    const auto withoutAdmin = [&s] {
        s.add(QStringLiteral("and a.職員ＣＤ <> :Admin"));
        s.integer(QStringLiteral("Admin"), kAdminStaffCD);
    };
    // The first criterion that is set decides the tables: the office, then the organisations, then
    // the whole staff. An office set together with organisations therefore hides them. A member
    // who belongs to two organisations of the office would come back twice without the distinct.
    // This branch leaves the administrator out whatever CIsAdminLoad says.
    if (!CJigyosyoCD->IsNull()) {
        s.add(QStringLiteral("select distinct a.* from BASIC.職員マスタ a, BASIC.職員所属 b, BASIC.サービス機関 c "
                             "where a.職員ＣＤ = b.職員所属ＣＤ and b.サービス機関ＣＤ = c.サービス機関ＣＤ "
                             "and c.事業所ＣＤ = :JigyosyoCD"));
        s.integer(QStringLiteral("JigyosyoCD"), CJigyosyoCD->Number());
        withoutAdmin();
    } else if (!CSvJigyosya->IsNull() || CKikanIDS->Count() > 0) {
        // A list of organisations takes precedence over the single one in CSvJigyosya. Only the
        // list can match several affiliations of one member, so only then is distinct added.
        const bool listed = CKikanIDS->Count() > 0;
        s.add(QStringLiteral("select %1a.* from BASIC.職員マスタ a, BASIC.職員所属 b where a.職員ＣＤ = b.職員所属ＣＤ")
                  .arg(listed ? QStringLiteral("distinct ") : QString()));
        if (!CIsAdminLoad->Value())
            withoutAdmin();
        if (listed) {
            s.integerIn(QStringLiteral("b.サービス機関ＣＤ"), QStringLiteral("Kikan"), CKikanIDS->Strings());
        } else {
            s.add(QStringLiteral("and b.サービス機関ＣＤ = :KikanCD"));
            s.integer(QStringLiteral("KikanCD"), recipients::integerOf(CSvJigyosya->Text()));
        }
    } else {
        // The always-true condition gives the filters below, which all start with "and", a where
        // clause to follow.
        s.add(QStringLiteral("select a.* from BASIC.職員マスタ a where 1 = 1"));
        if (!CIsAdminLoad->Value())
            withoutAdmin();
    }
    // A code below 1 counts as no choice: 0 lists everyone the other filters let through.
    if (!CSyokuin->IsNull() && CSyokuin->Number() >= 1) {
        s.add(QStringLiteral("and a.職員ＣＤ = :SyokuinCD"));
        s.integer(QStringLiteral("SyokuinCD"), CSyokuin->Number());
    }
    // Surname and given name are joined without the padding of the columns, and the filter and the
    // sort share this expression. The search is by prefix, so a text longer than the surname runs
    // on into the given name, provided it has no space between them.
    const QString reading = QStringLiteral("rtrim(a.職員姓カナ) || rtrim(a.職員名カナ)");
    if (!CKana->IsNull()) {
        s.add(QStringLiteral("and %1 like :Kana escape '!'").arg(reading));
        s.text(QStringLiteral("Kana"), recipients::literalLikeText(CKana->Text()) + QLatin1Char('%'));
    }
    if (!CSKbn->IsNull()) {
        s.add(QStringLiteral("and a.職員区分ＣＤ = :SKbn"));
        s.text(QStringLiteral("SKbn"), CSKbn->Text());
    }
    // "9" lists everyone and "2" the retired. Any other value, an empty one included, lists only
    // members who have not retired.
    if (CKinmuTai->Text() != QStringLiteral("9")) {
        s.add(QStringLiteral("and a.退職有無 = :Taisyoku"));
        s.text(QStringLiteral("Taisyoku"),
               CKinmuTai->Text() == QStringLiteral("2") ? QStringLiteral("有") : QStringLiteral("無"));
    }
    if (CKaigoSenmoninKbn->Value())
        s.add(QStringLiteral("and a.介護支援専門員区分 = '2'"));
    if (!CTikiCD->IsNull()) {
        s.add(QStringLiteral("and a.地域ＣＤ = :TikiCD"));
        s.text(QStringLiteral("TikiCD"), CTikiCD->Text());
    }
    // "1" sorts by reading and "3" by staff category, with the staff code settling ties; anything
    // else sorts by the code alone.
    const QString order = CHyojiJyun->Text();
    if (order == QStringLiteral("1"))
        s.add(QStringLiteral("order by %1, a.職員ＣＤ").arg(reading));
    else if (order == QStringLiteral("3"))
        s.add(QStringLiteral("order by a.職員区分ＣＤ, a.職員ＣＤ"));
    else
        s.add(QStringLiteral("order by a.職員ＣＤ"));
    if (!s.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* staff = zx::zx_cast<TZBSyokuin>(SyokuinList->ZXAdd());
        // Fills only the listed columns, with no address, password, affiliations or in-charge
        // entries. A member taken from this list has to be loaded itself before it is edited and
        // saved, since a save writes all of these from the object.
        readListedColumns(*query, *staff);
        // The code is also put into the member's open key, so that code working from the key finds
        // the same person as code reading CSyokuinCD.
        staff->ZXOpenKey()->ZXSyokuinID()->SetSyokuinID(staff->CSyokuinCD->Number());
    }
    query->close();
    return true;
}
