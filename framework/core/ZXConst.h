#pragma once

// The look-and-feel values the screens share and a few small text helpers, gathered in
// the one constants object ZXC, and the Japanese syllabary tables of the kana index
// menus.

#include "framework/core/GraphUtil.h"

#include <QString>

#include <array>
#include <string_view>

enum TZXWeekDay : quint8 { wdMon, wdTue, wdWed, wdThu, wdFri, wdSat, wdSun };

// The mark state of a row in a selection grid.
enum TZXGridSelectStatus : quint8 { gssNone, gssLook, gssChanged };

class TZXConst {
public:
    TZXConst();

    TColor CFixedColor() const { return FFixedColor; }
    void SetCFixedColor(TColor Value) { FFixedColor = Value; }
    TColor CStripeColor1() const { return FStripeColor1; }
    void SetCStripeColor1(TColor Value) { FStripeColor1 = Value; }
    TColor CStripeColor2() const { return FStripeColor2; }
    void SetCStripeColor2(TColor Value) { FStripeColor2 = Value; }
    int SButtonHeight() const { return FButtonHeight; }
    void SetSButtonHeight(int Value) { FButtonHeight = Value; }
    int SButtonWidth() const { return FButtonWidth; }
    void SetSButtonWidth(int Value) { FButtonWidth = Value; }
    const QString& DShortDateFormat() const { return FShortDateFormat; }
    void SetDShortDateFormat(const QString& Value) { FShortDateFormat = Value; }
    const QString& DShortWeekDayFormat() const { return FShortWeekDayFormat; }
    void SetDShortWeekDayFormat(const QString& Value) { FShortWeekDayFormat = Value; }
    const QString& DShortDateTimeFormat() const { return FShortDateTimeFormat; }
    void SetDShortDateTimeFormat(const QString& Value) { FShortDateTimeFormat = Value; }
    TColor HHintColor() const { return FHHintColor; }
    void SetHHintColor(TColor Value) { FHHintColor = Value; }
    int HHintPause() const { return FHHintPause; }
    void SetHHintPause(int Value) { FHHintPause = Value; }
    int HHintHidePause() const { return FHHintHidePause; }
    void SetHHintHidePause(int Value) { FHHintHidePause = Value; }
    int NormalFormHeight() const { return FNormalFormHeight; }
    int NormalFormWidth() const { return FNormalFormWidth; }

    // The text of a check cell: one full-width blank when checked, else empty.
    QString GCheckStatus(bool Status) const;
    // One full-width blank for gssLook, two for gssChanged, empty for gssNone.
    QString GSelectStatus(TZXGridSelectStatus AZXGridSelectStatus) const;
    // The weekday's kanji; empty for a value outside the week.
    QString DGetWeekDay(TZXWeekDay ZXWeekDay) const;
    // The caption of the entry that means no value is chosen.
    QString EUnSelectName() const;
    // The help-topic settings screen, whose help set-up the screen base skips.
    bool HLIsHelpTopicSetForm(const QString& AFormName) const;
    // The daily work-log screen, of which only one may be open.
    bool HLIsGyomuNissiForm(const QString& AFormName) const;

private:
    TColor FFixedColor;
    TColor FStripeColor1;
    TColor FStripeColor2;
    int FButtonHeight;
    int FButtonWidth;
    QString FShortDateFormat;
    QString FShortWeekDayFormat;
    QString FShortDateTimeFormat;
    TColor FHHintColor;
    int FHHintPause;
    int FHHintHidePause;
    int FNormalFormHeight;
    int FNormalFormWidth;
};

// The constants object of the process, created on first use.
TZXConst& ZXC();

// The syllabary in rows of five (a, i, u, e, o): index = row × 5 + column, rows a, ka,
// sa, ta, na, ha, ma, ya, ra, wa. The ya row is filled at 35 to 37, the wa row at 45 and
// 46; the other places of those rows are empty. The same index names the same sound in
// all three tables.
using TZXKanaTable = std::array<std::u16string_view, 50>;
extern const TZXKanaTable HankakuKanaTable;
extern const TZXKanaTable KatakanaTable;
extern const TZXKanaTable HiraganaTable;
