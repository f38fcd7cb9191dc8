/*
 * Reads, numbers and writes rows of the medical insurer master, one at a time by ID or as a whole
 * sorted list. A single pair of column mappings binds table columns to members for reading and
 * inserting alike, so a column added to the row mapping reaches the single load, the save and the
 * list together. The list is loaded once and then searched in memory, by ID text or by padded
 * insurer number.
 */
#include "modules/nursing/common/ZLIryoHokensya.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

ZX_REGISTER_CLASS(TZLIryoHokensya, TZXBasic)
ZX_REGISTER_CLASS(TZLIryoHokensyaListView, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.M医療保険者マスタ");

movements::KeyColumns idKey(const TZLIryoHokensya& r)
{
    return {{QStringLiteral("保険者ID"), r.HokensyaID}};
}

// Leaves out the ID on purpose: saving joins it in from the key mapping, and the list reads it on
// its own.
movements::Columns rowColumns(const TZLIryoHokensya& r)
{
    return {{QStringLiteral("保険者名"), r.HokensyaName},
            {QStringLiteral("保険者番号"), r.HokensyaCD},
            {QStringLiteral("療養費請求保険者番号"), r.RSHokensyaCD},
            {QStringLiteral("療養費請求保険者名"), r.RSHokensyaName},
            {QStringLiteral("社会保険集計対象"), r.IsSyakaiHknSyukei, true}};
}

// Pads without cutting: "1234" becomes "00001234", a blank text becomes eight zeros, and a text
// longer than eight digits stays as it is.
QString eightDigits(const QString& ANumber)
{
    return ANumber.trimmed().rightJustified(8, QLatin1Char('0'));
}

} // namespace

TZLIryoHokensya::TZLIryoHokensya(TObject* AOwner) : TZXBasic(AOwner)
{
    // The master row has no update stamps: it is compared as stored.
    SetRecordGuard(TZXRecordGuard::Compared({kTable, {{QStringLiteral("保険者ID"), [this] { return HokensyaID; }}}}));
    HokensyaID->SetListAutoSetType(laCode);
    HokensyaName->SetListAutoSetType(laName);
}

// With IDs 1, 7 and 999999 the reserved one is filtered out and the result is 8. An empty master
// gives a null maximum, hence 1. On a read error AID keeps its old value.
bool TZLIryoHokensya::NextHokensyaID(int& AID)
{
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kTable);
    sql.AddField(QStringLiteral("max(保険者ID) as max保険者ID"));
    sql.AddWhereString(QStringLiteral("保険者ID <> %1").arg(ReservedID));
    sql.Run();
    if (sql.Error())
        return false;
    TZXNumber largest;
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("max保険者ID"), &largest);
    sql.Fin();
    AID = largest.IsNull() ? 1 : largest.Number() + 1;
    return true;
}

bool TZLIryoHokensya::LoadFromDB()
{
    return TZXBasic::LoadFromDB() && movements::selectRow(kTable, idKey(*this), rowColumns(*this));
}

bool TZLIryoHokensya::SaveToDB()
{
    if (HokensyaID->IsNull()) {
        int id = 0;
        if (!NextHokensyaID(id))
            return false;
        // Has to be set before the base save and the insert, because the key mapping reads this
        // member for the row's ID.
        HokensyaID->SetNumber(id);
    }
    return TZXBasic::SaveToDB() && movements::insertRow(kTable, idKey(*this) + rowColumns(*this));
}

bool TZLIryoHokensya::DeleteDB()
{
    return movements::deleteRows(kTable, idKey(*this));
}

TZLIryoHokensyaListView::TZLIryoHokensyaListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLIryoHokensya* TZLIryoHokensyaListView::Hokensya(int AIndex) const
{
    return zx::zx_cast<TZLIryoHokensya>(IryoHokensyaList->Items(AIndex));
}

bool TZLIryoHokensyaListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmSelect);
    sql.AddTable(kTable);
    sql.AddField(QStringLiteral("*"));
    // Padding makes text order agree with numeric order: 00000009 comes before 00000010, while
    // unpadded "10" would sort before "9".
    sql.AddOrderBy(QStringLiteral("lpad(保険者番号,8,'0')"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto& hokensya = *zx::zx_cast<TZLIryoHokensya>(IryoHokensyaList->ZXAdd());
        sql.LoadClass(QStringLiteral("保険者ID"), hokensya.HokensyaID);
        movements::readColumns(sql, rowColumns(hokensya));
    }
    sql.Fin();
    return true;
}

// Compares the texts exactly, with no trimming or zero padding, unlike the search by insurer
// number.
TZLIryoHokensya* TZLIryoHokensyaListView::FindByHokensyaID(const QString& AIDText) const
{
    for (int index = 0; index < IryoHokensyaList->Count(); ++index)
        if (Hokensya(index)->HokensyaID->Text() == AIDText)
            return Hokensya(index);
    return nullptr;
}

TZLIryoHokensya* TZLIryoHokensyaListView::FindByHokensyaNum(const QString& ANumberText) const
{
    const QString wanted = eightDigits(ANumberText);
    for (int index = 0; index < IryoHokensyaList->Count(); ++index)
        if (eightDigits(Hokensya(index)->HokensyaCD->Text()) == wanted)
            return Hokensya(index);
    return nullptr;
}
