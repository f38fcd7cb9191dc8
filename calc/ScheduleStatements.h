#pragma once

// The statements a time-list load reads the schedule tables with, for one recipient
// (recipient " = :ID") or for many (" in (:R0, ...)"): the one load and the read of many
// select the same columns in the same order, so that a recipient's rows are the same either
// way. Each orders its rows completely by the table's key (the rentals as far as their columns
// allow). The service lines and their items are ordered by the recipient first: that changes
// nothing within a recipient's rows, and a read of many then takes its rows in the order of
// the table's key and only sorts each recipient's days. Parameters: :FDate and :TDate the
// first and last day, :FYM and :TYM the first and last month (yyyymm text); the read of many
// also selects the recipient's column first.

#include <QString>

namespace carecalc::schedulesql {

// The service lines of `table` (schema.name, alias A); plan: the plan tables' actual side too.
// `filter` narrows the agencies (" and A.サービス機関ＣＤ in (...)", or empty).
inline QString lines(const QString& table, bool plan, const QString& recipient, const QString& filter = {})
{
    QString sql = QStringLiteral(
        "select A.ＩＤ番号, A.日付, A.社会資源ＣＤ, A.社会資源種類ＣＤ, A.開始時間, A.開始時間枝番, A.終了時間,"
        " A.しきい値, A.適用開始日, A.適用終了日, A.サービス機関ＣＤ, A.給付区分, A.保険対象区分");
    if (plan)
        sql += QStringLiteral(
            ", A.実施日付, A.実施開始時間, A.実施終了時間, A.実施状況, A.取込状態, A.取込連番,"
            " A.計算順番, A.実施社会資源種類ＣＤ, A.実施保険対象区分, A.実施しきい値");
    return sql + QStringLiteral(" from ") + table + QStringLiteral(" A where A.ＩＤ番号") + recipient
           + QStringLiteral(" and A.日付 between :FDate and :TDate") + filter
           + QStringLiteral(" order by A.ＩＤ番号, A.日付, A.開始時間, A.開始時間枝番, A.社会資源ＣＤ, A.社会資源種類ＣＤ");
}

// The calculation items of the lines; plan: with their side (データ区分).
inline QString items(const QString& table, bool plan, const QString& recipient)
{
    QString sql = QStringLiteral("select ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 算定項目ＣＤ, 金額");
    if (plan)
        sql += QStringLiteral(", データ区分");
    return sql + QStringLiteral(" from ") + table + QStringLiteral(" where ＩＤ番号") + recipient
           + QStringLiteral(" and 日付 between :FDate and :TDate"
                            " order by ＩＤ番号, 日付, 開始時間, 開始時間枝番, 社会資源ＣＤ, 社会資源種類ＣＤ, 算定項目ＣＤ")
           + (plan ? QStringLiteral(", データ区分") : QString());
}

// The rental lines of the months.
inline QString rentals(const QString& table, const QString& recipient)
{
    return QStringLiteral("select ＩＤ番号, 年月, サービス機関ＣＤ, 算定項目ＣＤ, 算定項目枝番, 実日数, 貸与開始日, 貸与終了日,"
                          " 福祉用具貸与SEQ, 摘要記載内容, 備考, 金額 from ")
           + table + QStringLiteral(" where ＩＤ番号") + recipient
           + QStringLiteral(" and 年月 between :FYM and :TYM"
                            " order by 年月, サービス機関ＣＤ, 福祉用具貸与SEQ, 算定項目枝番, 算定項目ＣＤ");
}

// The exceptional per-diem days of the months (HOMECARE.月間例外日割日).
inline QString perDiemDays(const QString& recipient)
{
    return QStringLiteral("select 利用者ID, 自動手動区分, 例外日割日 from HOMECARE.月間例外日割日 where 利用者ID") + recipient
           + QStringLiteral(" and 年月 between :FYM and :TYM order by 年月");
}

// The performed visits no plan line stands for (HOMECARE.計画外実績) of the days :FromDate to
// :ToDate, and their calculation items.
inline QString unplannedVisits(const QString& recipient)
{
    return QStringLiteral("select ＩＤ番号, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施日付, 実施開始時間, 実施終了時間, 実施しきい値,"
                          " サービス機関ＣＤ, 取込状態, 取込連番, 計算順番, 実施開始時間枝番 from HOMECARE.計画外実績"
                          " where ＩＤ番号")
           + recipient
           + QStringLiteral(" and 実施日付 between :FromDate and :ToDate"
                            " order by 実施日付, 実施開始時間, 実施開始時間枝番 desc, 社会資源ＣＤ, 社会資源種類ＣＤ, サービス機関ＣＤ");
}

inline QString unplannedItems(const QString& recipient)
{
    return QStringLiteral("select ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 実施開始時間, 実施開始時間枝番, 実施算定項目ＣＤ, 金額"
                          " from HOMECARE.計画外実績算定項目 where ＩＤ番号")
           + recipient
           + QStringLiteral(" and 実施日付 between :FromDate and :ToDate"
                            " order by 実施日付, 実施開始時間, 実施開始時間枝番, 実施算定項目ＣＤ, 金額");
}

} // namespace carecalc::schedulesql
