#pragma once

// What the two runs of the claim issuance screen share: the offices chosen, the progress
// window they report to (and whose cancel button they ask about), and how a run ended.

#include <QString>

#include <vector>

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
    Refused,    // a check ended the command before anything was touched
    Failed,
    Cancelled,
    Done,
};

// "3月": the month of a yyyymm without its leading zero.
QString monthLabel(int yyyymm);
// The month before.
int monthBefore(int yyyymm);

} // namespace claimissue
