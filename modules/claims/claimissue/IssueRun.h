#pragma once

// What the two runs of the claim issuance screen share: the offices chosen, the progress
// window they report to (and whose cancel button they ask about), and how a run ended.

#include <QString>

#include <optional>
#include <vector>

namespace db {
class Query;
}

namespace claimissue {

// One chosen office, as its row of the office list shows it.
struct TIssueOffice {
    int Code = 0;            // 事業所ＣＤ
    QString Number;          // 事業所番号, the row's caption
    QString Name;            // the row's office name, its mark included
    QString StateText;       // the row's "出力状況"
};

class TIssueProgress {
public:
    virtual ~TIssueProgress() = default;
    virtual void Show(const QString& caption) = 0;
    virtual void Hide() = 0;
    // Bar 1 (files begun of the offices), bar 2 (recipients of a list), the upper and lower
    // lines; an empty text keeps the line.
    virtual void SetProgress(int outerPosition, int outerMaximum, int innerPosition, int innerMaximum,
                             const QString& upperText, const QString& lowerText) = 0;
    // Whether the person asked to cancel; lets pending window messages run first.
    virtual bool Cancelled() = 0;
};

enum class TIssueEnd {
    Refused,    // a check, or an office folder that is not there, ended the command
    Failed,
    Cancelled,
    Done,
};

// The office's row of RECEIPT.事業所情報 for a service month of a claim month.
struct TOfficeRow {
    QString Number;  // 事業所番号
    int Tanka = 0;   // 点数単価
};
// Nothing when the office has no row; a failed read throws (it is never "no row").
std::optional<TOfficeRow> readOfficeRow(db::Query& query, int claimMonth, int serviceMonth, int jigyosyoCD);
// The same; a failed read shows M3006 with the caption and answers false.
bool findOfficeRow(db::Query& query, int claimMonth, int serviceMonth, int jigyosyoCD, const QString& caption,
                   std::optional<TOfficeRow>& row);

// "3月": the month of a yyyymm without its leading zero.
QString monthLabel(int yyyymm);
// The month before.
int monthBefore(int yyyymm);

} // namespace claimissue
