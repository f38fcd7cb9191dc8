#pragma once

// What the main screen's recipient grid shows: the kana tabs with their letters, which
// rows a kana range and the cell content keep, and the text of each cell of a row.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TZLKangoMonitor;

// One kana tab: its caption, the half-width katakana its letter buttons compare and the
// hiragana they show. The first tab "全員" has none.
struct TKanaTab {
    QString Caption;
    QStringList Letters;
    QStringList Buttons;
};
const std::vector<TKanaTab>& fKanaTabs();

// The cell contents of "表示内容", code and caption, in list order (the first is the default).
struct TCodeName {
    QString Code;
    QString Name;
};
const std::vector<TCodeName>& fCellContents();
const std::vector<TCodeName>& fNinteiKbnItems();
const std::vector<TCodeName>& fYosikiKbnItems();
const std::vector<TCodeName>& fJissekiItems();

// The recipient grid's columns: title (CR LF between lines) and width.
struct TMonitorColumn {
    QString Title;
    int Width = 0;
    bool Centred = false;
};
TMonitorColumn fMonitorColumn(int ACol, bool ASyujiiDisp);
constexpr int kMonitorColCount = 10;

// Whether the row stays visible: with content "4" psychiatric plans only; with a kana
// range, rows whose kana surname starts between its ends (text comparison, both ends in).
bool fMonitorRowVisible(const TZLKangoMonitor& ARow, const QString& AContent, const QString& AKanaFrom,
                        const QString& AKanaTo);

// What a cell needs from the masters: a care-need level's name, and an institution's name
// with its physician (empty when the plan names none found).
struct TMonitorLookups {
    std::function<QString(const QString& ALevel)> LevelName;
    std::function<QString(const TZLKangoMonitor& ARow)> Physician;
};

// The text of a cell of the row for the cell content; document cells trimmed at the end.
QString fMonitorCellText(const TZLKangoMonitor& ARow, int ACol, const QString& AContent,
                         const TMonitorLookups& ALookups);
