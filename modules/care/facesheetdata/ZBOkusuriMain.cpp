/*
 * Reads, writes and deletes one version of a resident's medicines across five tables that share
 * the event's key. The load takes the medicines first, then hands pictures and quantities to them
 * by medicine number, and dose rows to the caller's timings by timing number. The save lets the
 * base class store the event and clear the old rows, then inserts everything again from the lists,
 * so list order becomes display order. Both return false at the first failed statement. The guard
 * and the delete name the same five tables, so a new table belongs in both of them as well as in
 * the load and the save.
 */
#include "modules/care/facesheetdata/ZBOkusuriMain.h"

#include "modules/care/facesheetdata/DetailRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include <vector>

ZX_REGISTER_CLASS(TZBOkusuriSuryo, TZXBasic)
ZX_REGISTER_CLASS(TZVOkusuriImage, TZXImageData)
ZX_REGISTER_CLASS(TZBOkusuriJoho, TZXBasic)
ZX_REGISTER_CLASS(TZBOkusuriTimingSuryo, TZXBasic)
ZX_REGISTER_CLASS(TZBOkusuriTiming, TZXBasic)
ZX_REGISTER_CLASS(TZBOkusuriMain, TZXEventRec)

namespace {

using detailrows::Columns;

const QString kHistoryTable = QStringLiteral("BASIC.RKお薬履歴");
const QString kMedicineTable = QStringLiteral("BASIC.RKお薬情報");
const QString kQuantityTable = QStringLiteral("BASIC.RKお薬情報数量");
const QString kTimingTable = QStringLiteral("BASIC.RKお薬タイミング数量");
const QString kImageTable = QStringLiteral("BASIC.RKお薬情報画像");

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

// The stored columns of a medicine row (薬剤NO and 表示順 aside).
Columns medicineColumns(const TZBOkusuriJoho& AJoho)
{
    // One list serves the load and the insert, so a column added here is both read and written.
    // The entries point at the members of AJoho, which must outlive the list. Syurui is missing
    // because it is derived from YakuzaiSyurui.
    return {{QStringLiteral("薬剤ID"), AJoho.YakuzaiCD},       {QStringLiteral("商品名"), AJoho.YakuzaiName},
            {QStringLiteral("剤形"), AJoho.Keijyo},            {QStringLiteral("色"), AJoho.Color},
            {QStringLiteral("識別記号"), AJoho.KigoS},         {QStringLiteral("包装記号"), AJoho.KigoH},
            {QStringLiteral("効能効果"), AJoho.Kouka},         {QStringLiteral("注意簡易"), AJoho.TyuiJiko},
            {QStringLiteral("薬剤種類"), AJoho.YakuzaiSyurui}, {QStringLiteral("使用方法ID"), AJoho.ShiyoHoho},
            {QStringLiteral("備考"), AJoho.Biko}};
}

// "↓" and then "!" mark line breaks in the stored texts.
void breakLines(TZXText& AText)
{
    // "A↓B!C" becomes the three lines A, B and C. The field itself is changed, so a later save
    // stores the line breaks and not the marks.
    QString text = AText.Text();
    text.replace(QStringLiteral("↓"), QStringLiteral("\n"));
    text.replace(QLatin1Char('!'), QLatin1Char('\n'));
    AText.SetText(text);
}

template <class T>
T* itemOf(const TZXList& AList, int AIndex)
{
    return zx::zx_cast<T>(AList.Items(AIndex));
}

} // namespace

TZBOkusuriSuryo::TZBOkusuriSuryo(TObject* AOwner) : TZXBasic(AOwner) {}

TZVOkusuriImage::TZVOkusuriImage(TObject* AOwner) : TZXImageData(AOwner) {}

TZBOkusuriJoho::TZBOkusuriJoho(TObject* AOwner) : TZXBasic(AOwner)
{
    // The number exists from creation on, because quantity and picture rows refer to their
    // medicine by it. For a medicine read from the database the load puts the stored number in its
    // place.
    AutoNumberInsert(YakuzaiNO, atCreating);
}

QString TZBOkusuriJoho::SyuruiOf(int AYakuzaiSyurui)
{
    switch (AYakuzaiSyurui) {
    case 1:
        return QStringLiteral("定期薬");
    case 2:
        return QStringLiteral("臨時薬");
    default:
        return QString();
    }
}

TZBOkusuriSuryo* TZBOkusuriJoho::Suryo(int AIndex) const
{
    return itemOf<TZBOkusuriSuryo>(*OkusuriSuryoList, AIndex);
}

TZBOkusuriTimingSuryo::TZBOkusuriTimingSuryo(TObject* AOwner) : TZXBasic(AOwner) {}

TZBOkusuriTiming::TZBOkusuriTiming(TObject* AOwner) : TZXBasic(AOwner)
{
    // A timing can still be without a number before it is saved. The load and the save of
    // TZBOkusuriMain pass over such timings.
    AutoNumberInsert(TimingNO, atSaving);
}

TZBOkusuriMain::TZBOkusuriMain(TObject* AOwner) : TZXEventRec(AOwner)
{
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atSaving);
    // The version is spread over five tables, so the guard watches the event's rows in each of
    // them and not just the event itself.
    std::vector<TZXGuardedRows> rows;
    for (const QString& table : {kHistoryTable, kMedicineTable, kQuantityTable, kTimingTable, kImageTable})
        rows.push_back(detailrows::eventRows(*this, table));
    GuardByEvent(std::move(rows));
}

TZBOkusuriJoho* TZBOkusuriMain::Joho(int AIndex) const
{
    return itemOf<TZBOkusuriJoho>(*OkusuriJohoList, AIndex);
}

bool TZBOkusuriMain::LoadFromDB()
{
    // The caller's timings outlive the clearing of the content; their quantities are
    // read afresh.
    std::vector<std::unique_ptr<TObject>> timings;
    // Extract hands over ownership and shortens the list, so index 0 is the next timing each time.
    // Left in the list, the timings would be destroyed when the base load clears the content.
    while (OkusuriTimingList->Count() > 0)
        timings.push_back(OkusuriTimingList->Extract(0));
    const bool loaded = TZXEventRec::LoadFromDB();
    // The timings go back before the result is looked at, so the caller keeps them after a failed
    // load too. Emptying their dose lists keeps a second load from adding the same doses twice.
    OkusuriTimingList->Clear();
    for (auto& timing : timings) {
        zx::zx_cast<TZBOkusuriTiming>(timing.get())->OkusuriTimingSuryoList->Clear();
        OkusuriTimingList->Add(std::move(timing));
    }
    if (!loaded)
        return false;
    // A failed statement fails the load: a version half read is no version to print.
    const detailrows::KeyColumns key = detailrows::eventKey(*this);
    if (!movements::selectRow(kHistoryTable, key, {{QStringLiteral("異動日"), Idodate}}))
        return false;

    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    // The outer join below keeps medicines without a picture, whose c.薬剤NO is then null. The
    // decode turns null into '1' and any number into '2', so '2' means that a picture row exists.
    sql.AddField(QStringLiteral("a.*, decode(c.薬剤NO, null, '1', '2') as 画像有無"));
    sql.AddTable(kMedicineTable, QStringLiteral("a"));
    sql.AddTable(kImageTable, QStringLiteral("c"));
    for (const char* join : {"a.運用ID = c.運用ID(+)", "a.イベント日 = c.イベント日(+)", "a.イベントID = c.イベントID(+)",
                             "a.薬剤NO = c.薬剤NO(+)"})
        sql.AddWhereString(QString::fromUtf8(join));
    // The alias is needed because both joined tables have the key columns. A key column X gives
    // the condition "a.X = :X", bound to the key's field.
    for (const auto& column : key)
        sql.AddWhere(QStringLiteral("a.") + column.name + QStringLiteral(" = :") + column.name, column.name,
                     column.field);
    sql.AddOrderBy(QStringLiteral("a.表示順"));
    sql.Run();
    if (sql.Error())
        return false;
    {
        for (; !sql.GetEOF(); sql.Next()) {
            auto& joho = *zx::zx_cast<TZBOkusuriJoho>(OkusuriJohoList->ZXAdd());
            sql.LoadClass(QStringLiteral("薬剤NO"), joho.YakuzaiNO);
            sql.LoadClass(QStringLiteral("表示順"), joho.HyojiNO);
            movements::readColumns(sql, medicineColumns(joho));
            // The kind's name is not stored but worked out from its number. A missing number
            // counts as 0, which gives an empty name.
            joho.Syurui->SetText(
                TZBOkusuriJoho::SyuruiOf(joho.YakuzaiSyurui->IsNull() ? 0 : joho.YakuzaiSyurui->Number()));
            joho.YakujiImageUmu->SetValue(sql.LoadString(QStringLiteral("画像有無")) == QLatin1String("2"));
            breakLines(*joho.Kouka);
            breakLines(*joho.TyuiJiko);
        }
    }
    sql.Fin();

    // Pictures are fetched one statement at a time, and only for medicines flagged by the join,
    // after the list is complete. The statement object of the join is used again for this.
    for (int index = 0; index < OkusuriJohoList->Count(); ++index) {
        TZBOkusuriJoho& joho = *Joho(index);
        if (!joho.YakujiImageUmu->Value())
            continue;
        sql.Ini(nullptr, rmTblSelect);
        sql.AddTable(kImageTable);
        for (const auto& column : key)
            sql.AddKey(column.name, column.field);
        sql.AddKey(QStringLiteral("薬剤NO"), joho.YakuzaiNO);
        sql.Run();
        if (sql.Error())
            return false;
        // The row can have gone since the join was read. The picture then stays empty and the load
        // goes on.
        if (!sql.GetEOF())
            sql.LoadClass(QStringLiteral("画像イメージ"), joho.YakujiImage->Picture());
        sql.Fin();
    }

    TZXLockingSQL rows;
    // One statement reads the quantities of the whole version. Each row goes to the medicine whose
    // number equals its 薬剤NO, not to the one at that position, and within a medicine the time
    // bands keep the order of the query. A row that matches no medicine is passed over.
    movements::openRows(rows, kQuantityTable, key, QStringLiteral("時間帯区分"));
    if (rows.Error())
        return false;
    for (; !rows.GetEOF(); rows.Next()) {
        const int number = rows.LoadInteger(QStringLiteral("薬剤NO"));
        for (int index = 0; index < OkusuriJohoList->Count(); ++index) {
            TZBOkusuriJoho& joho = *Joho(index);
            if (joho.YakuzaiNO->Number() != number)
                continue;
            auto& suryo = *zx::zx_cast<TZBOkusuriSuryo>(joho.OkusuriSuryoList->ZXAdd());
            rows.LoadClass(QStringLiteral("時間帯区分"), suryo.JikantaiCD);
            rows.LoadClass(QStringLiteral("数量"), suryo.Suryo);
            break;
        }
    }
    rows.Fin();

    // Doses are handed out in the same way, by timing number. Rows of a timing the caller did not
    // supply are passed over, since the load creates no timings.
    movements::openRows(rows, kTimingTable, key, QStringLiteral("表示順"));
    if (rows.Error())
        return false;
    for (; !rows.GetEOF(); rows.Next()) {
        const int timing = rows.LoadInteger(QStringLiteral("タイミングID"));
        for (int index = 0; index < OkusuriTimingList->Count(); ++index) {
            auto& entry = *itemOf<TZBOkusuriTiming>(*OkusuriTimingList, index);
            if (entry.TimingNO->IsNull() || entry.TimingNO->Number() != timing)
                continue;
            auto& suryo = *zx::zx_cast<TZBOkusuriTimingSuryo>(entry.OkusuriTimingSuryoList->ZXAdd());
            rows.LoadClass(QStringLiteral("薬剤NO"), suryo.YakuzaiNO);
            rows.LoadClass(QStringLiteral("数量"), suryo.Suryo);
            break;
        }
    }
    rows.Fin();
    return true;
}

bool TZBOkusuriMain::SaveToDB()
{
    // This must come before the event's save, which would otherwise store the event with its
    // previous target date.
    ZXOpenKey()->ZXDate()->Assign(Idodate);
    if (!TZXEventRec::SaveToDB())
        return false;
    // From here on plain inserts are enough, because the event's save has already removed the
    // version's old rows.
    const detailrows::KeyColumns key = detailrows::eventKey(*this);
    if (!movements::insertRow(kHistoryTable, key + Columns{{QStringLiteral("異動日"), Idodate}}))
        return false;
    for (int index = 0; index < OkusuriJohoList->Count(); ++index) {
        TZBOkusuriJoho& joho = *Joho(index);
        // The position in the list counts, not HyojiNO: a medicine moved from third to first place
        // is stored with 1. Its 薬剤NO stays the same.
        TZXNumber order;
        order.SetNumber(index + 1);
        const Columns number{{QStringLiteral("薬剤NO"), joho.YakuzaiNO}};
        if (!movements::insertRow(kMedicineTable, key + number + medicineColumns(joho) +
                                                      Columns{{QStringLiteral("表示順"), &order}}))
            return false;
        for (int q = 0; q < joho.OkusuriSuryoList->Count(); ++q) {
            TZBOkusuriSuryo& suryo = *joho.Suryo(q);
            if (!movements::insertRow(kQuantityTable, key + number +
                                                          Columns{{QStringLiteral("時間帯区分"), suryo.JikantaiCD},
                                                                  {QStringLiteral("数量"), suryo.Suryo}}))
                return false;
        }
        // No picture means no row, which is what the load's outer join relies on. The picture is
        // the last step of the loop, so a step added after it would be skipped for medicines
        // without one.
        if (joho.YakujiImage->Picture()->IsNull())
            continue;
        TZXLockingSQL sql;
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(kImageTable);
        for (const auto& column : key + number)
            sql.SaveClass(column.name, column.field);
        sql.SaveClass(QStringLiteral("画像イメージ"), joho.YakujiImage->Picture());
        sql.Run();
        if (sql.Error())
            return false;
    }
    // The save's delete removed the timing quantities too: those the record holds are written
    // again, in their order, so that a version read with its timings and saved keeps them.
    for (int t = 0; t < OkusuriTimingList->Count(); ++t) {
        // A timing without a number has nothing its doses could be stored under.
        const TZBOkusuriTiming& timing = *itemOf<TZBOkusuriTiming>(*OkusuriTimingList, t);
        if (timing.TimingNO->IsNull())
            continue;
        for (int q = 0; q < timing.OkusuriTimingSuryoList->Count(); ++q) {
            const auto& dose = *itemOf<TZBOkusuriTimingSuryo>(*timing.OkusuriTimingSuryoList, q);
            // Counting starts again at 1 for each timing. The load sorts by this column and so
            // returns the doses in the same order.
            TZXNumber order;
            order.SetNumber(q + 1);
            if (!movements::insertRow(kTimingTable, key + Columns{{QStringLiteral("タイミングID"), timing.TimingNO},
                                                                  {QStringLiteral("薬剤NO"), dose.YakuzaiNO},
                                                                  {QStringLiteral("数量"), dose.Suryo},
                                                                  {QStringLiteral("表示順"), &order}}))
                return false;
        }
    }
    return true;
}

bool TZBOkusuriMain::DeleteDB()
{
    // The event goes first, and its rows are touched only when that succeeded. The first table
    // that fails ends the loop, leaving the later ones undeleted by this call.
    if (!TZXEventRec::DeleteDB())
        return false;
    const detailrows::KeyColumns key = detailrows::eventKey(*this);
    for (const QString& table : {kHistoryTable, kMedicineTable, kQuantityTable, kTimingTable, kImageTable})
        if (!movements::deleteRows(table, key))
            return false;
    return true;
}
