/*
 * Keeps the billing run settings of a group, one row of RYOKIN.U運用管理 per month, and answers
 * questions about the months' confirmation state. A single record loads and saves itself by month
 * and group, while the list view reads all stored months of a group and searches them in memory.
 * Both ways of reading go through the same row reader, so a record has the same fields filled
 * whichever way it was loaded. The searches see only what the list's last load brought in. Months
 * are compared as yyyymm integers throughout.
 */
#include "modules/billing/engine/ZUUnyoKanri.h"

#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Query.h"

#include <QDate>

ZX_REGISTER_CLASS(TZUServiceTeikyobi, TZXBasic)
ZX_REGISTER_CLASS(TZUUnyoKanri, TZXBasic)
ZX_REGISTER_CLASS(TZUUnyoKanriListView, TZXBasic)

namespace {

using billing::Statement;

// Shared by the record guard, the load, the save and the list, so that all four address the same
// table.
const QString kTable = QStringLiteral("RYOKIN.U運用管理");

// Counterpart of the insert in SaveToDB. A save deletes the row and writes it anew, so a new
// column has to be added in both places: if it is missing here, the next save overwrites the
// stored value with an empty one, and if it is missing there, the value is lost with the deleted
// row.
void readRecord(const billing::Row& row, TZUUnyoKanri& record)
{
    billing::readMonth(row, QStringLiteral("請求処理対象年月"), *record.CSeikyuTaisyoTuki);
    recipients::readNumber(row, QStringLiteral("請求管理グループＮＯ"), *record.CSeikyuGroupNO);
    recipients::readText(row, QStringLiteral("確定状況"), *record.KakuteiJyokyo);
    recipients::readNumber(row, QStringLiteral("帳票パターンＣＤ"), *record.CyohyoPatternCD);
    recipients::readText(row, QStringLiteral("請求書発行帳票"), *record.SeikyusyoHakkoCyohyo);
    recipients::readText(row, QStringLiteral("領収発行単位"), *record.RyosyuHakkoTani);
    recipients::readDate(row, QStringLiteral("現金期日"), *record.GenkinKijitu);
    recipients::readDate(row, QStringLiteral("引落期日"), *record.HikiotosiKijitu);
    recipients::readDate(row, QStringLiteral("振込期日"), *record.FurikomiKijitu);
    recipients::readDate(row, QStringLiteral("請求書発行日"), *record.SeikyusyoHakkoDate);
    recipients::readText(row, QStringLiteral("請求書発行区分"), *record.SeikyusyoHakkoKbn);
    recipients::readDate(row, QStringLiteral("領収書発行日"), *record.RyosyusyoHakkoDate);
    recipients::readText(row, QStringLiteral("領収書発行区分"), *record.RyosyusyoHakkoKbn);
    recipients::readText(row, QStringLiteral("領収書控印刷区分"), *record.RyosyusyoHikaePrintKbn);
    recipients::readNumber(row, QStringLiteral("領収帳票パターンＣＤ"), *record.RCyohyoPatternCD);
    recipients::readDate(row, QStringLiteral("入金日"), *record.NyukinDate);
    recipients::readText(row, QStringLiteral("入金方法"), *record.NyukinHoho);
    recipients::readText(row, QStringLiteral("請求書ＮＯ順序"), *record.SeikyusyoNOJunjyo);
    recipients::readText(row, QStringLiteral("様式タイプ"), *record.YosikiType);
    recipients::readText(row, QStringLiteral("前回複写区分"), *record.PrevCopyKbn);
}

} // namespace

TZUServiceTeikyobi::TZUServiceTeikyobi(TObject* AOwner) : TZXBasic(AOwner) {}

// The state must match exactly. An empty or unknown one gives an empty text, so callers can print
// the result without a check.
QString TZUServiceTeikyobi::GetJissiJyokyoMark() const
{
    const QString& state = JissiJyokyo->Text();
    if (state == QLatin1String("1"))
        return QStringLiteral("○");
    if (state == QLatin1String("2"))
        return QStringLiteral("△");
    if (state == QLatin1String("3"))
        return QStringLiteral("□");
    return QString();
}

// The group key is handed over as a function that captures this, because the key fields are still
// empty while the constructor runs. The guard gets the field itself when it asks, with the value
// it holds by then.
TZUUnyoKanri::TZUUnyoKanri(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every save writes the month's row again with a new 更新日時.
    SetRecordGuard(TZXRecordGuard::Stamped({kTable,
                                            {{QStringLiteral("請求処理対象年月"), billing::monthKey(*CSeikyuTaisyoTuki)},
                                             {QStringLiteral("請求管理グループＮＯ"), [this] { return CSeikyuGroupNO; }}}}));
}

bool TZUUnyoKanri::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    // Set before the read, so that a month without a stored row shows state "1" instead of an
    // empty one; a stored row replaces it.
    KakuteiJyokyo->SetText(QStringLiteral("1"));
    return q != nullptr && Statement(QStringLiteral("select * from %1 where 請求処理対象年月 = :M and 請求管理グループＮＯ = :G").arg(kTable))
                               .integer(QStringLiteral("M"), billing::yyyymm(*CSeikyuTaisyoTuki))
                               .number(QStringLiteral("G"), *CSeikyuGroupNO)
                               .eachRow(*q, [&] { readRecord(*q, *this); });
}

// Replaces the month's row by delete and insert, which lets a first save and a later one take the
// same path. Both statements run in one transaction, so that a failed insert does not leave the
// month without its row.
bool TZUUnyoKanri::SaveToDB()
{
    return billing::inTransaction([this] {
        // Comes before any statement of this method: when the base class refuses the save, the
        // stored row is not touched.
        if (!TZXBasic::SaveToDB())
            return false;
        db::Query* q = billing::query();
        const int month = billing::yyyymm(*CSeikyuTaisyoTuki);
        // The checks stand before the delete and stop the evaluation there, so a record without a
        // usable month neither removes nor writes a row.
        if (q == nullptr || month <= 0 ||
            !Statement(QStringLiteral("delete from %1 where 請求処理対象年月 = :M and 請求管理グループＮＯ = :G").arg(kTable))
                 .integer(QStringLiteral("M"), month)
                 .number(QStringLiteral("G"), *CSeikyuGroupNO)
                 .execute(*q))
            return false;
        return billing::RowInsert(kTable)
            .integer(QStringLiteral("請求処理対象年月"), month)
            .number(QStringLiteral("請求管理グループＮＯ"), *CSeikyuGroupNO)
            .text(QStringLiteral("確定状況"), KakuteiJyokyo->Text())
            .number(QStringLiteral("帳票パターンＣＤ"), *CyohyoPatternCD)
            .text(QStringLiteral("請求書発行帳票"), SeikyusyoHakkoCyohyo->Text())
            .text(QStringLiteral("領収発行単位"), RyosyuHakkoTani->Text())
            .date(QStringLiteral("現金期日"), *GenkinKijitu)
            .date(QStringLiteral("引落期日"), *HikiotosiKijitu)
            .date(QStringLiteral("振込期日"), *FurikomiKijitu)
            .date(QStringLiteral("請求書発行日"), *SeikyusyoHakkoDate)
            .text(QStringLiteral("請求書発行区分"), SeikyusyoHakkoKbn->Text())
            .date(QStringLiteral("領収書発行日"), *RyosyusyoHakkoDate)
            .text(QStringLiteral("領収書発行区分"), RyosyusyoHakkoKbn->Text())
            .text(QStringLiteral("領収書控印刷区分"), RyosyusyoHikaePrintKbn->Text())
            .number(QStringLiteral("領収帳票パターンＣＤ"), *RCyohyoPatternCD)
            .date(QStringLiteral("入金日"), *NyukinDate)
            .text(QStringLiteral("入金方法"), NyukinHoho->Text())
            .text(QStringLiteral("請求書ＮＯ順序"), SeikyusyoNOJunjyo->Text())
            .text(QStringLiteral("様式タイプ"), YosikiType->Text())
            .text(QStringLiteral("前回複写区分"), PrevCopyKbn->Text())
            .dateTime(QStringLiteral("更新日時"), rtl::now())
            .execute(*q);
    });
}

TZUUnyoKanriListView::TZUUnyoKanriListView(TObject* AOwner) : TZXBasic(AOwner) {}

// Reads the group's stored months, oldest first. A month that was never saved has no record in the
// list, unlike the single load, which yields a default record for it.
bool TZUUnyoKanriListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* q = billing::query();
    return q != nullptr && Statement(QStringLiteral("select * from %1 where 請求管理グループＮＯ = :G order by 請求処理対象年月").arg(kTable))
                               .number(QStringLiteral("G"), *CSeikyuGroupNO)
                               .eachRow(*q, [&] { readRecord(*q, *zx::zx_cast<TZUUnyoKanri>(UnyoKanriList->ZXAdd())); });
}

// Null means that the month has no stored row or that the list has not been loaded; callers must
// check before using the result.
TZUUnyoKanri* TZUUnyoKanriListView::FindUnyoKanri(int AYYYYMM) const
{
    for (int index = 0; index < UnyoKanriList->Count(); ++index) {
        auto* record = zx::zx_cast<TZUUnyoKanri>(UnyoKanriList->Items(index));
        if (billing::yyyymm(*record->CSeikyuTaisyoTuki) == AYYYYMM)
            return record;
    }
    return nullptr;
}

// Despite its name it counts the given month too. Months without a stored row do not count as
// confirmed, so an empty list gives false.
bool TZUUnyoKanriListView::IsKakuteiAfter(TDateTime AMonth) const
{
    const QDate day = rtl::toQDate(AMonth);
    // The day is dropped: 15 April 2024 becomes 2024 * 100 + 4 = 202404, and a record of 202404
    // passes the comparison below.
    const int from = day.year() * 100 + day.month();
    for (int index = 0; index < UnyoKanriList->Count(); ++index) {
        auto* record = zx::zx_cast<TZUUnyoKanri>(UnyoKanriList->Items(index));
        if (billing::yyyymm(*record->CSeikyuTaisyoTuki) >= from && record->IsKakutei())
            return true;
    }
    return false;
}

bool TZUUnyoKanriListView::IsAllKakutei(TDateTime ALastMonth, TDateTime AFirstMonth) const
{
    // The later month is the first argument and the earlier one the second; both are reduced to
    // yyyymm and belong to the range.
    const QDate last = rtl::toQDate(ALastMonth);
    const int to = last.year() * 100 + last.month();
    const QDate first = rtl::toQDate(AFirstMonth);
    // Steps by calendar month, not by adding 1 to the integer: after 202312 comes 202401, where
    // plain addition would give 202313, a month that no record can have.
    for (int month = first.year() * 100 + first.month(); month <= to; month = billing::addMonths(month, 1)) {
        const TZUUnyoKanri* record = FindUnyoKanri(month);
        if (record == nullptr || !record->IsKakutei())
            return true;
    }
    return false;
}
