/*
 * Loads, replaces and deletes the names an organisation keeps in a table chosen by key, and lists
 * the kinds such names can have. The master's three database methods share one scope: the open
 * key's organisation, the kinds beginning with CKubun and the table that TableName() lets through.
 * A load with CAllLoad drops the organisation from that scope, which is why saving is then
 * refused. Loading sorts by kind, 順位 and code, and saving writes the list position into 順位, so
 * rearranging the list is how the order within a kind is changed.
 */
#include "framework/business/commonmasters/ZBKikanBetuM.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

ZX_REGISTER_CLASS(TZBKikanBetuMeisyo, TZXCodeName)
ZX_REGISTER_CLASS(TZBKikanBetuM, TZXCodeMaster)
ZX_REGISTER_CLASS(TZBKikanBetuKubunM, TZXCodeMasterA)

namespace {

using recipients::Statement;

const QString kDefaultTable = QStringLiteral("BASIC.機関別各種名称マスタ");

// "and 区分 like ..." for the kind prefix, taken literally.
void addKindPrefix(recipients::StatementBuilder& statement, const TZXText& kubun)
{
    // A null prefix adds no condition at all, so loading and deleting then cover every kind.
    if (kubun.IsNull())
        return;
    // The fragment starts with "and", so the caller must already have written a where clause. The
    // % is appended after the prefix has been made literal and so stays a wildcard: the prefix 12
    // finds 12 and 123 but not 312.
    statement.add(QStringLiteral("and 区分 like :Kubun escape '!'"));
    statement.text(QStringLiteral("Kubun"), recipients::literalLikeText(kubun.Text()) + QLatin1Char('%'));
}

} // namespace

TZBKikanBetuMeisyo::TZBKikanBetuMeisyo(TObject* AOwner) : TZXCodeName(AOwner) {}

TZBKikanBetuM::TZBKikanBetuM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    // The organisation's entries of the kinds under the prefix in the table named,
    // the rows every save rewrites.
    SetRecordGuard(TZXRecordGuard::Compared(
        {.Table = kDefaultTable,
         .Key = {{QStringLiteral("サービス機関ＣＤ"), [this] { return ZXOpenKey()->ZXKikanID(); }}},
         .Prefixes = {{QStringLiteral("区分"), [this] { return CKubun; }}},
         .NamedTable = [this] { return TableName(); }}));
    // The entry class named here is what the casts in Meisyo() and LoadFromDB() rely on.
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKikanBetuMeisyo>()));
}

QString TZBKikanBetuM::TableName() const
{
    if (CTableName->IsNull())
        return kDefaultTable;
    // The name goes into the statement text: nothing but an identifier, optionally
    // qualified by its schema.
    static const QRegularExpression plainName(QStringLiteral("^[\\p{L}\\p{N}_]+(\\.[\\p{L}\\p{N}_]+)?$"));
    // One dot at most is accepted: "BASIC.表1" passes, while "a.b.c" and "a b" give an empty
    // string. Callers must test for that before they put the name into a statement.
    return plainName.match(CTableName->Text()).hasMatch() ? CTableName->Text() : QString();
}

TZBKikanBetuMeisyo* TZBKikanBetuM::Meisyo(int Index) const
{
    return zx::zx_cast<TZBKikanBetuMeisyo>(CodeList()->Items(Index));
}

TZBKikanBetuMeisyo* TZBKikanBetuM::FindByCode(const QString& AKubun, const QString& ACode, const QString&) const
{
    // The kind is compared whole here, not as a prefix as in the database methods. The third
    // argument is ignored, and of duplicates the first in list order is returned.
    for (int index = 0; index < CodeList()->Count(); ++index) {
        TZBKikanBetuMeisyo* entry = Meisyo(index);
        if (entry->Kubun()->Text() == AKubun && entry->Code()->Text() == ACode)
            return entry;
    }
    return nullptr;
}

bool TZBKikanBetuM::LoadFromDB()
{
    // A name that is no table's is refused before any statement, the guard's too.
    const QString table = TableName();
    if (table.isEmpty() || !TZXCodeMaster::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::StatementBuilder select;
    select.add(QStringLiteral("select * from %1").arg(table));
    if (CAllLoad->Value()) {
        // This condition stands in for the organisation filter so that the kind prefix, which
        // begins with "and", still has a where clause to follow.
        select.add(QStringLiteral("where サービス機関ＣＤ is not null"));
    } else {
        select.add(QStringLiteral("where サービス機関ＣＤ = :KikanCD"));
        select.integer(QStringLiteral("KikanCD"), ZXOpenKey()->ZXKikanID()->KikanID());
    }
    addKindPrefix(select, *CKubun);
    select.add(QStringLiteral("order by 区分, 順位, ＣＤ"));
    if (!select.build().open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto& entry = *zx::zx_cast<TZBKikanBetuMeisyo>(CodeList()->ZXAdd());
        recipients::readText(*query, QStringLiteral("区分"), *entry.Kubun());
        recipients::readText(*query, QStringLiteral("ＣＤ"), *entry.Code());
        recipients::readText(*query, QStringLiteral("名称"), *entry.Name());
        // Only the text "1" means protected; anything else reads as unprotected. SaveToDB() writes
        // the same "1", or an empty QString for an unprotected entry.
        entry.SakujyoFlg->SetValue(query->field(QStringLiteral("削除不可FLG")).asText() == QStringLiteral("1"));
        recipients::readNumber(*query, QStringLiteral("サービス機関ＣＤ"), *entry.KikanCD);
        recipients::readRange(*query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry.TekiyoKikan);
    }
    query->close();
    return true;
}

bool TZBKikanBetuM::DeleteDB()
{
    if (!TZXCodeMaster::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    const QString table = TableName();
    if (query == nullptr || table.isEmpty())
        return false;
    recipients::StatementBuilder deletion;
    deletion.add(QStringLiteral("delete from %1 where サービス機関ＣＤ = :KikanCD").arg(table));
    // CAllLoad plays no part here: even after a load across organisations, the delete stays within
    // the open key's organisation.
    deletion.integer(QStringLiteral("KikanCD"), ZXOpenKey()->ZXKikanID()->KikanID());
    addKindPrefix(deletion, *CKubun);
    return deletion.build().execute(*query);
}

bool TZBKikanBetuM::SaveToDB()
{
    const QString table = TableName();
    // Both refusals come before the base save, so a list loaded with CAllLoad or an unusable table
    // name is turned away before anything is written.
    if (CAllLoad->Value() || table.isEmpty() || !TZXCodeMaster::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Rows are written under the open key's organisation; the KikanCD held by each entry is not
    // consulted.
    const qint64 kikan = ZXOpenKey()->ZXKikanID()->KikanID();
    for (int index = 0; index < CodeList()->Count(); ++index) {
        const TZBKikanBetuMeisyo& entry = *Meisyo(index);
        // Numbering runs through the whole list and does not restart for each kind: two entries of
        // kind A followed by one of kind B get 1, 2 and 3. The first insert that fails ends the
        // save with false.
        if (!recipients::RowInsert(table)
                 .integer(QStringLiteral("サービス機関ＣＤ"), kikan)
                 .text(QStringLiteral("区分"), entry.Kubun()->Text())
                 .text(QStringLiteral("ＣＤ"), entry.Code()->Text())
                 .text(QStringLiteral("名称"), entry.Name()->Text())
                 .text(QStringLiteral("削除不可FLG"), entry.SakujyoFlg->Value() ? QStringLiteral("1") : QString())
                 .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *entry.TekiyoKikan)
                 .integer(QStringLiteral("順位"), index + 1)
                 .execute(*query))
            return false;
    }
    return true;
}

TZBKikanBetuKubunM::TZBKikanBetuKubunM(TObject* AOwner) : TZXCodeMasterA(AOwner) {}

bool TZBKikanBetuKubunM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !Statement(QStringLiteral("select コード種別名称 from BASIC.M各種コード種別 order by コード種別")).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        const QString name = query->field(QStringLiteral("コード種別名称")).asText();
        // Trimming serves the comparison alone. A stored "方法 " with a trailing space is accepted,
        // and the space is kept in both code and name, so the value still equals the stored one.
        const QString trimmed = name.trimmed();
        if (trimmed != QStringLiteral("方法") && trimmed != QStringLiteral("分類"))
            continue;
        auto& kind = *zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        kind.Code()->SetText(name);
        kind.Name()->SetText(name);
    }
    query->close();
    return true;
}
