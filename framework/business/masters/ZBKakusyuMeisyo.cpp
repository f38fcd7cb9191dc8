/*
 * Reads, deletes and rewrites the entries of BASIC.各種名称マスタ whose kind (区分) begins with _CKubun,
 * and reads the kinds themselves from BASIC.各種名称区分. The load comes in two halves: AddLoadTo runs
 * the base load at once and registers one callback that builds the statement and one that turns
 * its rows into entries, while LoadFromDB is that same load run by itself. A save calls the base
 * save and then inserts the whole list, so the list has to be complete for the selected kinds
 * before it is saved. The load, the deletion and the record guard all take their prefix from
 * _CKubun.
 */
#include "framework/business/masters/ZBKakusyuMeisyo.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXReadTogether.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBKakusyuMeisyo, TZXCodeName)
ZX_REGISTER_CLASS(TZBKakusyuMeisyoM, TZXCodeMaster)
ZX_REGISTER_CLASS(TZBKubunM, TZXCodeMasterA)

namespace {

using recipients::RowInsert;
using recipients::Statement;

// Compares the column's text exactly. The expected value is taken as Latin-1, so it should stay
// plain ASCII like the flag values passed here.
bool columnIs(const db::Query& query, const QString& column, const char* value)
{
    return query.field(column).asText() == QLatin1String(value);
}

} // namespace

TZBKakusyuMeisyo::TZBKakusyuMeisyo(TObject* AOwner) : TZXCodeName(AOwner) {}

TZBKakusyuMeisyoM::TZBKakusyuMeisyoM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    // The entries of the kinds under the prefix, the rows every save rewrites.
    SetRecordGuard(TZXRecordGuard::Compared(
        {.Table = QStringLiteral("BASIC.各種名称マスタ"), .Prefixes = {{QStringLiteral("区分"), [this] { return _CKubun; }}}}));
    // The list creates its items as TZBKakusyuMeisyo; Meisyo and the row reader below cast to that
    // type and depend on it.
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZBKakusyuMeisyo>()));
}

TZBKakusyuMeisyo* TZBKakusyuMeisyoM::Meisyo(int Index) const
{
    return zx::zx_cast<TZBKakusyuMeisyo>(CodeList()->Items(Index));
}

// Scans from the front and compares both texts exactly. The third argument has no effect on the
// result, and a caller must expect nullptr when nothing matches.
TZBKakusyuMeisyo* TZBKakusyuMeisyoM::FindByCode(const QString& AKubun, const QString& ACode, const QString&) const
{
    for (int index = 0; index < CodeList()->Count(); ++index) {
        TZBKakusyuMeisyo* entry = Meisyo(index);
        if (entry->Kubun()->Text() == AKubun && entry->Code()->Text() == ACode)
            return entry;
    }
    return nullptr;
}

bool TZBKakusyuMeisyoM::LoadFromDB()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    TZXReadTogether reads(query);
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZBKakusyuMeisyoM::AddLoadTo(TZXReadTogether& AReads)
{
    if (!TZXCodeMaster::LoadFromDB())
        return false;
    // Decided once and captured by value, so the statement and its parameter agree even if _CKubun
    // changes before the reads run. With _CKubun "AB" the pattern is "AB%", which takes in the
    // kinds AB and AB1; without a kind there is no condition at all.
    const bool byKind = !_CKubun->IsNull();
    if (byKind)
        FKubunPattern.SetText(recipients::literalLikeText(_CKubun->Text()) + QLatin1Char('%'));
    // Both callbacks hold this object and the statement is given the address of FKubunPattern, so
    // the master must stay alive until the reads have run.
    AReads.Add(
        [this, byKind](TZXSQL& sql) {
            sql.AddTable(QStringLiteral("BASIC.各種名称マスタ"));
            if (byKind)
                sql.AddWhere(QStringLiteral("区分 like :Kubun escape '!'"), QStringLiteral("Kubun"), &FKubunPattern);
            sql.AddOrderBy(QStringLiteral("区分, ＣＤ"));
        },
        [this](TZXSQL& sql) {
            // The reader works on the platform query only; any other data set makes the load fail
            // instead of leaving the list silently empty.
            auto* query = dynamic_cast<db::Query*>(sql.DataSet());
            if (query == nullptr)
                return false;
            for (; !query->eof(); query->next()) {
                auto& entry = *zx::zx_cast<TZBKakusyuMeisyo>(CodeList()->ZXAdd());
                recipients::readText(*query, QStringLiteral("区分"), *entry.Kubun());
                recipients::readText(*query, QStringLiteral("ＣＤ"), *entry.Code());
                recipients::readText(*query, QStringLiteral("名称"), *entry.Name());
                // This flag is stored as "1" for true, unlike the two range flags below, which are
                // true for "2". Any other text reads as false, and the save has to keep to the
                // same two codings.
                entry._SakujyoFlg->SetValue(columnIs(*query, QStringLiteral("削除不可FLG"), "1"));
                recipients::readNumber(*query, QStringLiteral("開始値"), *entry.KaisiValue);
                recipients::readNumber(*query, QStringLiteral("終了値"), *entry.SyuryoValue);
                recipients::readText(*query, QStringLiteral("開始単位"), *entry.KaisiTani);
                recipients::readText(*query, QStringLiteral("終了単位"), *entry.SyuryoTani);
                entry.KaisiKizoku->SetValue(columnIs(*query, QStringLiteral("開始帰属"), "2"));
                entry.SyuryoKizoku->SetValue(columnIs(*query, QStringLiteral("終了帰属"), "2"));
            }
            return true;
        });
    return true;
}

bool TZBKakusyuMeisyoM::DeleteDB()
{
    if (!TZXCodeMaster::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || _CKubun->IsNull())
        return false;
    // The prefix pattern is the same as the load's, so what is deleted is what a load with the
    // same _CKubun would have listed.
    return Statement(QStringLiteral("delete from BASIC.各種名称マスタ where 区分 like :Kubun escape '!'"))
        .text(QStringLiteral("Kubun"), recipients::literalLikeText(_CKubun->Text()) + QLatin1Char('%'))
        .execute(*query);
}

bool TZBKakusyuMeisyoM::SaveToDB()
{
    if (!TZXCodeMaster::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Each entry is written with its own kind, which is not compared with _CKubun, so the list
    // should hold only kinds under that prefix. A failing insert ends the loop with the earlier
    // rows already written; undoing them is left to the caller's transaction.
    for (int index = 0; index < CodeList()->Count(); ++index) {
        const TZBKakusyuMeisyo& entry = *Meisyo(index);
        // Keeps a missing limit apart from a limit of zero: null becomes an empty text, 0 becomes
        // "0".
        const auto numberText = [](const TZXNumber& value) {
            return value.IsNull() ? QString() : QString::number(value.Number());
        };
        if (!RowInsert(QStringLiteral("BASIC.各種名称マスタ"))
                 .text(QStringLiteral("区分"), entry.Kubun()->Text())
                 .text(QStringLiteral("ＣＤ"), entry.Code()->Text())
                 .text(QStringLiteral("名称"), entry.Name()->Text())
                 .text(QStringLiteral("削除不可FLG"), entry._SakujyoFlg->Value() ? QStringLiteral("1") : QString())
                 .integerOfText(QStringLiteral("開始値"), numberText(*entry.KaisiValue))
                 .integerOfText(QStringLiteral("終了値"), numberText(*entry.SyuryoValue))
                 .text(QStringLiteral("開始単位"), entry.KaisiTani->Text())
                 .text(QStringLiteral("開始帰属"), recipients::yesNo(entry.KaisiKizoku->Value()))
                 .text(QStringLiteral("終了単位"), entry.SyuryoTani->Text())
                 .text(QStringLiteral("終了帰属"), recipients::yesNo(entry.SyuryoKizoku->Value()))
                 .execute(*query))
            return false;
    }
    return true;
}

TZBKubunM::TZBKubunM(TObject* AOwner) : TZXCodeMasterA(AOwner) {}

bool TZBKubunM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !Statement(QStringLiteral("select 区分, 集計タイプ, 集計対象キー from BASIC.各種名称区分 order by 順位")).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        // The statement selects no separate name, so 区分 fills both the code and the name. Texts
        // counts from zero, which makes 2 and 3 the third and fourth texts.
        auto& kind = *zx::zx_cast<TZXCodeName>(CodeList()->ZXAdd());
        recipients::readText(*query, QStringLiteral("区分"), *kind.Code());
        recipients::readText(*query, QStringLiteral("区分"), *kind.Name());
        recipients::readText(*query, QStringLiteral("集計タイプ"), *kind.Texts(2));
        recipients::readText(*query, QStringLiteral("集計対象キー"), *kind.Texts(3));
    }
    query->close();
    return true;
}
