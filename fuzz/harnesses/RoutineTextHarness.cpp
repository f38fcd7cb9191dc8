/*
 * Calls the string and number routines of the shared ZXR() object with values drawn from the
 * input. The arguments are drawn first, and each routine then works on the same unchanged text.
 * Paddings, cuts and adjusted texts are checked against their rules; for the other calls it is
 * enough that they return or, where a text may not be a number, refuse it.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"
#include "platform/rtl/ShiftJis.h"

#include <algorithm>
#include <climits>

namespace fuzz {
namespace {

// Widths and repeat counts a caller passes: enough to cross every case, small
// enough that the results stay cheap.
constexpr qint64 maxWidth = 4096;
constexpr qint64 maxRepeat = 64;

template <class Convert>
void convertOrRefuse(Convert convert)
{
    // Only this one exception counts as an answer; an exception of another type passes through and
    // ends the run.
    try {
        convert();
    } catch (const zx::ConversionError&) {
        // not a number: the documented answer
    }
}

} // namespace

void useRoutineTexts(Input input)
{
    FuzzInput in(input);
    const int width = int(in.integer(-16, maxWidth));
    const int anyCount = int(in.integer(INT_MIN, INT_MAX));
    const int repeat = int(in.integer(-2, maxRepeat));
    // Any UTF-16 code unit can come up, a lone surrogate or a null character included.
    const QChar character(char16_t(in.integer(0, 0xFFFF)));
    const double number = in.anyNumber();
    const qint64 amount = in.anyInteger();
    const int precision = int(in.integer(-4, 40));
    const int decimals = int(in.integer(-20, 20));
    const QString sub = in.text();
    const QString replacement = in.text();
    const QString text = in.rest();

    const TZXRoutine& routine = ZXR();
    routine.SDelChar(text, character);
    // The tail and first-string routines change their argument in place, so they get copies; text
    // is still needed for the calls below.
    QString tail = text;
    routine.SDelTailStr(tail, sub);
    QString remainder = text;
    routine.SDelFirstStr(sub, remainder);
    // This holds for a width below the text's length or below zero too: padding may add nothing,
    // but it never cuts.
    require(routine.SFillStrR(text, character, width).startsWith(text), "padding keeps the text in front");
    require(routine.SFillStrL(text, character, width).endsWith(text), "padding keeps the text at the end");
    const QString cut = routine.SCutStr(text, anyCount);
    // The limit is in CP932 bytes, not characters: a count of 3 over two double-byte characters
    // leaves room for one. A negative count has a limit of 0, so the cut must be empty.
    require(rtl::byteLength(cut) <= std::max(anyCount, 0), "a cut text fits its bytes");
    routine.SReplace(text, sub, replacement);
    QString before;
    QString after;
    routine.SSeparateStr(sub, text, before, after);
    routine.SRepeatStr(text, repeat);
    const QString adjusted = routine.SAdjustStr(text, sub, replacement, anyCount);
    if (!sub.isEmpty())
        require(adjusted.startsWith(sub), "an adjusted text starts with its section");
    routine.SKeywordToCommaText(text);
    routine.SIntToMaruSuji(anyCount);
    routine.SStrToColor(text);
    convertOrRefuse([&] { routine.SStrToMoneyText(text); });
    convertOrRefuse([&] { routine.SStrToExtended(text); });
    // Called bare, unlike the two above: the default of 0 stands in for the error, so a text that
    // is no number must not throw here.
    routine.NStrToFloatDef(text, 0);

    // Numbers of every size, as amounts and roundings.
    routine.SIntToMoneyText(amount);
    routine.SCurToMoneyText(number);
    routine.SExtendedToMoneyText(number);
    routine.SExtendedToText(number, precision);
    routine.NKirisute(number);
    routine.NKiriage(number);
    routine.NSisyaGonyu(number);
    routine.NSisyaGonyuFloat(number, decimals);
}

} // namespace fuzz
