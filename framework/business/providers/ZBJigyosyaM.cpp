/*
 * Keeps the operator master record: it loads, saves, deletes and numbers one operator, including
 * its kana name, bank account and two account levels. The load notes the levels twice, once for
 * editing and once as loaded. The save inserts the new row and then compares the two sets,
 * clearing bank accounts at the levels that no longer apply, in the operator, its offices or their
 * organisations. A save without a preceding load finds no loaded level and clears nothing.
 */
#include "framework/business/providers/ZBJigyosyaM.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBJigyosyaM, TZXCorporation, zx::publish(QStringLiteral("_JigyosyaCD"), &TZBJigyosyaM::JigyosyaCD),
                  zx::publish(QStringLiteral("_JigyosyaKbn"), &TZBJigyosyaM::JigyosyaKbn),
                  zx::publish(QStringLiteral("_OldJigyoInfo"), &TZBJigyosyaM::OldJigyoInfo))

namespace {

using namespace providers;

// The six bank account columns have the same names in the three tables, so one set list serves all
// the updates of ClearAccountLevels.
const QString kAccountNulls = QStringLiteral("委託者ＣＤ = null, 委託者名称 = null, 取引銀行番号 = null, "
                                             "取引支店番号 = null, 預金種目 = null, 口座番号 = null");

// A level column: written only when set, as its integer (-1 for a text that is none).
void writeLevel(RowInsert& insert, const QString& column, const QString& level)
{
    // An empty level leaves its column out of the insert instead of writing -1 for it.
    if (!level.isEmpty())
        insert.integer(column, integerOrMinusOne(level));
}

} // namespace

namespace providers {

void readAccountLevels(const db::Query& query, TZBOldJigyoInfo& account)
{
    // Fills only the current levels; the caller has to copy them when it also needs them as
    // loaded.
    account.SyukeiKbn->SetText(numberText(query, QStringLiteral("集計区分")));
    account.HikiotosiKbn->SetText(numberText(query, QStringLiteral("引落区分")));
}

} // namespace providers

TZBJigyosyaM::TZBJigyosyaM(TObject* AOwner) : TZXCorporation(AOwner)
{
    // The code is drawn at saving, and the guard fetches the key through a function because it may
    // not be known yet at this point.
    JigyosyaCD->SetListAutoSetType(laCode);
    CorpName()->SetListAutoSetType(laName);
    JigyosyaCD->OnGetNewNumber = [this] { return NewJigyosyaCD(); };
    AutoNumberInsert(JigyosyaCD, atSaving);
    // The organisation row carries no update stamps: a save compares it as stored with
    // what was loaded.
    SetRecordGuard(TZXRecordGuard::Compared(
        {QStringLiteral("BASIC.事業者マスタ"), {{QStringLiteral("事業者ＣＤ"), [this] { return JigyosyaCD; }}}}));
}

int TZBJigyosyaM::NewJigyosyaCD() const
{
    return providers::nextCode(QStringLiteral("BASIC.事業者マスタ"), QStringLiteral("事業者ＣＤ"));
}

bool TZBJigyosyaM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The database is checked before the code, so a missing connection fails even for a record
    // without a code. With a connection, a null code is a successful load that reads no row.
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    if (JigyosyaCD->IsNull())
        return true;
    if (!Statement(QStringLiteral("select * from BASIC.事業者マスタ where 事業者ＣＤ = :Code"))
             .number(QStringLiteral("Code"), *JigyosyaCD)
             .open(*query))
        return false;
    if (!query->eof()) {
        using recipients::readText;
        recipients::readNumber(*query, QStringLiteral("法人種別ＣＤ"), *CorpType());
        readText(*query, QStringLiteral("事業者名"), *CorpName());
        readText(*query, QStringLiteral("事業者名カナ"), *CorpNameKana());
        recipients::readYubin(*query, QStringLiteral("郵便番号"), *Yubin());
        recipients::readTel(*query, QStringLiteral("ＴＥＬ"), *Tel());
        recipients::readTel(*query, QStringLiteral("ＦＡＸ"), *Fax());
        Address()->SetAddress1(query->field(QStringLiteral("住所１")).asText());
        Address()->SetAddress2(query->field(QStringLiteral("住所２")).asText());
        readText(*query, QStringLiteral("代表者"), *Daihyo());
        readText(*query, QStringLiteral("事業者区分"), *JigyosyaKbn);
        readAccountLevels(*query, *OldJigyoInfo);
        // Copies to compare with at the next save. They must be taken after readAccountLevels and
        // before anyone edits the levels, or ClearAccountLevels would see no change.
        OldJigyoInfo->LoadedSyukeiKbn->SetText(OldJigyoInfo->SyukeiKbn->Text());
        OldJigyoInfo->LoadedHikiotosiKbn->SetText(OldJigyoInfo->HikiotosiKbn->Text());
        readAccount(*query, accountFields(*OldJigyoInfo));
    }
    query->close();
    return true;
}

bool TZBJigyosyaM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // A null code gives false, and no delete is sent.
    db::Query* query = recipients::hostQuery();
    return query != nullptr && !JigyosyaCD->IsNull() &&
           Statement(QStringLiteral("delete from BASIC.事業者マスタ where 事業者ＣＤ = :Code"))
               .number(QStringLiteral("Code"), *JigyosyaCD)
               .execute(*query);
}

bool TZBJigyosyaM::SaveToDB()
{
    // The code is tested only after the base save, since a new operator draws its number at
    // saving.
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || JigyosyaCD->IsNull())
        return false;
    RowInsert row(QStringLiteral("BASIC.事業者マスタ"));
    row.number(QStringLiteral("事業者ＣＤ"), *JigyosyaCD)
        .number(QStringLiteral("法人種別ＣＤ"), *CorpType())
        .text(QStringLiteral("事業者名"), CorpName()->Text())
        .text(QStringLiteral("事業者名カナ"), CorpNameKana()->Text())
        .text(QStringLiteral("郵便番号"), recipients::joinedYubin(*Yubin()))
        .text(QStringLiteral("ＴＥＬ"), recipients::joinedTel(*Tel()))
        .text(QStringLiteral("ＦＡＸ"), recipients::joinedTel(*Fax()))
        .text(QStringLiteral("住所１"), Address()->Address1())
        .text(QStringLiteral("住所２"), Address()->Address2())
        .text(QStringLiteral("代表者"), Daihyo()->Text())
        .text(QStringLiteral("事業者区分"), JigyosyaKbn->Text());
    writeLevel(row, QStringLiteral("集計区分"), OldJigyoInfo->SyukeiKbn->Text());
    writeLevel(row, QStringLiteral("引落区分"), OldJigyoInfo->HikiotosiKbn->Text());
    writeAccount(row, accountFields(*OldJigyoInfo));
    // The clearing must follow the insert: it may null the account columns of this very row, and
    // an insert afterwards would bring the old account back.
    return row.execute(*query) && ClearAccountLevels();
}

// Acts in two cases: the level changed while debit is "1", or debit went from "1" to "0". Level
// "1" to "2" with debit "1" clears the operator's own account; "2" to "3" clears those of its
// offices. Debit "1" to "0" clears all three tables even if the level stayed the same.
bool TZBJigyosyaM::ClearAccountLevels()
{
    const QString loaded = OldJigyoInfo->LoadedSyukeiKbn->Text();
    const QString level = OldJigyoInfo->SyukeiKbn->Text();
    const QString loadedDebit = OldJigyoInfo->LoadedHikiotosiKbn->Text();
    const QString debit = OldJigyoInfo->HikiotosiKbn->Text();
    // An empty loaded level means that no earlier setting is known, so there is nothing to clear
    // and the save goes on.
    if (loaded.isEmpty())
        return true;
    const bool debitSwitchedOff = loadedDebit == QStringLiteral("1") && debit == QStringLiteral("0");
    if (!((loaded != level && debit == QStringLiteral("1")) || debitSwitchedOff))
        return true;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Ties each level text to the table that holds the accounts of that level. Organisations carry
    // no operator code, so they are reached through the operator's offices.
    const struct {
        const char* level;
        QString sql;
    } levels[] = {
        {"1", QStringLiteral("update BASIC.事業者マスタ set %1 where 事業者ＣＤ = :Code")},
        {"2", QStringLiteral("update BASIC.事業所マスタ set %1 where 事業者ＣＤ = :Code")},
        {"3", QStringLiteral("update BASIC.サービス機関 set %1 where 事業所ＣＤ in "
                             "(select 事業所ＣＤ from BASIC.事業所マスタ where 事業者ＣＤ = :Code)")},
    };
    for (const auto& entry : levels) {
        // Only the level that was loaded is cleared, not the new one, whose accounts are now in
        // use. A loaded text other than "1", "2" or "3" matches no entry and updates nothing,
        // unless debit was switched off.
        if (loaded != QLatin1String(entry.level) && !debitSwitchedOff)
            continue;
        if (!Statement(entry.sql.arg(kAccountNulls)).number(QStringLiteral("Code"), *JigyosyaCD).execute(*query))
            return false;
    }
    return true;
}

// A record without a code passes, as no other row can refer to it. Otherwise the usage check
// decides, and it takes the table name without its schema.
bool TZBJigyosyaM::DeleteCheck()
{
    if (!TZXCorporation::DeleteCheck())
        return false;
    if (JigyosyaCD->IsNull())
        return true;
    return masterNotInUse(QStringLiteral("事業者マスタ"), JigyosyaCD->Number());
}
