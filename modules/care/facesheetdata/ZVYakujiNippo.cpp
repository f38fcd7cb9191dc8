/*
 * Loads, saves and deletes one drug's picture as a table row keyed by the drug ID. Each operation
 * runs the base class step first and gives up if that fails. It then runs one statement of its
 * own, which a save skips when the picture is empty, and returns false if that statement reports
 * an error.
 */
#include "modules/care/facesheetdata/ZVYakujiNippo.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

ZX_REGISTER_CLASS(TZVYakujiImage, TZXImageData)

namespace {

const QString kTable = QStringLiteral("BASIC.薬事日報画像");
const QString kKey = QStringLiteral("薬剤ID");

} // namespace

TZVYakujiImage::TZVYakujiImage(TObject* AOwner) : TZXImageData(AOwner) {}

bool TZVYakujiImage::LoadFromDB()
{
    if (!TZXImageData::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kTable);
    sql.AddKey(kKey, YakuzaiID);
    sql.Run();
    if (sql.Error())
        return false;
    // A drug without a row is still a successful load; the picture then stays as the base load
    // left it.
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("薬剤イメージ"), Picture());
    sql.Fin();
    return true;
}

bool TZVYakujiImage::SaveToDB()
{
    if (!TZXImageData::SaveToDB())
        return false;
    if (Picture()->IsNull())
        return true;
    TZXLockingSQL sql;
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kTable);
    sql.SaveClass(kKey, YakuzaiID);
    sql.SaveClass(QStringLiteral("薬剤イメージ"), Picture());
    sql.Run();
    return !sql.Error();
}

bool TZVYakujiImage::DeleteDB()
{
    if (!TZXImageData::DeleteDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(TZXSystemConnection{}.Resolved(), rmDelete);
    sql.AddTable(kTable);
    sql.AddWhereEqual(kKey, YakuzaiID);
    sql.Run();
    return !sql.Error();
}
