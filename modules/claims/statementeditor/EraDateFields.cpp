/*
 * Converts era dates between stored text, four separate parts and the era-date edit, and checks
 * typed dates. Text goes through eraDateParts() into the edit, and comes back through partsOf()
 * and eraDateText(). The conversions show no messages; CheckWarekiDate() and admissionAllowed()
 * do, and they put the focus on the part to correct. A caller checks first and builds the text
 * afterwards, because eraDateText() pads whatever it is given.
 */
#include "modules/claims/statementeditor/EraDateFields.h"

#include "framework/forms/edits/ZXDateEdits.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QComboBox>
#include <QLineEdit>

namespace statementeditor {

namespace {

// "4" becomes "04" and an empty number "00"; a longer number is kept whole, not cut.
QString twoDigits(const QString& number)
{
    return number.size() >= 2 ? number : QString(2 - number.size(), u'0') + number;
}

// Day text for messages, with the numbers as fDateTimeToWareki() returns them, not padded; empty
// when the conversion fails.
QString eraDay(rtl::TDateTime day)
{
    QString era, year, month, date;
    if (!zxcommon::fDateTimeToWareki(day, era, year, month, date))
        return {};
    return era + year + QStringLiteral("年") + month + QStringLiteral("月") + date + QStringLiteral("日");
}

} // namespace

TZXWarekiEdit* eraDateEdit(QWidget* parent, const char* name)
{
    auto* edit = new TZXWarekiEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

TEraDateParts eraDateParts(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // 平成12年04月01日: the era, then each number before its separator.
    TEraDateParts parts;
    parts.Era = t.left(2);
    // In 平成12年04月01日 the separators stand at 4, 7 and 10, which gives "12", "04" and "01". Each
    // search starts behind the separator before it, and a missing one makes the later ones count
    // as missing too.
    const int year = t.indexOf(u'年', 2);
    const int month = year < 0 ? -1 : t.indexOf(u'月', year + 1);
    const int day = month < 0 ? -1 : t.indexOf(u'日', month + 1);
    // Without all three separators only the era is returned, never a part of the numbers.
    if (year < 0 || month < 0 || day < 0)
        return parts;
    parts.Year = t.mid(2, year - 2).trimmed();
    parts.Month = t.mid(year + 1, month - year - 1).trimmed();
    parts.Day = t.mid(month + 1, day - month - 1).trimmed();
    return parts;
}

QString eraDateText(const TEraDateParts& parts)
{
    return parts.Era + twoDigits(parts.Year) + QStringLiteral("年") + twoDigits(parts.Month) + QStringLiteral("月")
           + twoDigits(parts.Day) + QStringLiteral("日");
}

QString eraDateTextOf(rtl::TDateTime date)
{
    TEraDateParts parts;
    // A date of 0 or below is refused before the conversion is tried.
    if (!(date > 0) || !zxcommon::fDateTimeToWareki(date, parts.Era, parts.Year, parts.Month, parts.Day))
        return {};
    return eraDateText(parts);
}

TEraDateParts partsOf(const TZXWarekiEdit& edit)
{
    return {edit.Era()->currentText().trimmed(), edit.Year()->text().trimmed(), edit.Month()->text().trimmed(),
            edit.Day()->text().trimmed()};
}

void showEraDate(TZXWarekiEdit& edit, const QString& text)
{
    const TEraDateParts parts = eraDateParts(text);
    // findText() gives -1 for an unknown era; like an empty era it then selects entry 0, and the
    // numbers are shown all the same.
    const int era = parts.Era.isEmpty() ? 0 : edit.Era()->findText(parts.Era);
    edit.SetParts(qMax(era, 0), parts.Year, parts.Month, parts.Day);
}

bool allPartsFilled(const TZXWarekiEdit& edit)
{
    const TEraDateParts p = partsOf(edit);
    return !p.Era.isEmpty() && !p.Year.isEmpty() && !p.Month.isEmpty() && !p.Day.isEmpty();
}

bool anyPartFilled(const TZXWarekiEdit& edit)
{
    const TEraDateParts p = partsOf(edit);
    return !p.Era.isEmpty() || !p.Year.isEmpty() || !p.Month.isEmpty() || !p.Day.isEmpty();
}

bool CheckWarekiDate(TZXWarekiEdit& edit, const QString& label, const QString& caption)
{
    const TEraDateParts p = partsOf(edit);
    // The era isn't looked at here: an era chosen with no numbers still counts as blank, although
    // anyPartFilled() calls such an edit filled.
    if (p.Year.isEmpty() && p.Month.isEmpty() && p.Day.isEmpty())
        return false;
    // Returns false itself, so that each check below can show its message, set the focus and leave
    // in one statement.
    const auto refuse = [&](const QString& code, const QString& text, QLineEdit* focus) {
        zxcommon::fMsgBox(code, caption, text);
        focus->setFocus();
        return false;
    };
    if (p.Year.isEmpty())
        return refuse(QStringLiteral("M3001"), label + QStringLiteral("の年"), edit.Year());
    if (p.Month.isEmpty())
        return refuse(QStringLiteral("M3001"), label + QStringLiteral("の月"), edit.Month());
    // Only the upper limit is tested: 13 is refused here, while 0 goes on to the calendar calls
    // below.
    if (p.Month.toInt() > 12)
        return refuse(QStringLiteral("M3010"), label + QStringLiteral("の月"), edit.Month());
    if (p.Day.isEmpty())
        return refuse(QStringLiteral("M3001"), label + QStringLiteral("の日"), edit.Day());
    if (p.Day.toInt() > 31)
        return refuse(QStringLiteral("M3010"), label + QStringLiteral("の日"), edit.Day());
    rtl::TDateTime first = 0;
    rtl::TDateTime last = 0;
    // By now all three numbers are filled. Answers 1 and 3 refuse the date as a whole; 2 means it
    // lies outside the era, whose first and last day are then used for the message.
    const int answer = zxcommon::fCheckWanen(p.Era, p.Year, p.Month, p.Day, first, last);
    if (answer == 1 || answer == 3)
        return refuse(QStringLiteral("M3010"), label, edit.Year());
    if (answer == 2) {
        // A last day still at 0 stands for an era without an end, so the message names only the
        // first day.
        const QString span = last > 0 ? QStringLiteral("から") + eraDay(last) + QStringLiteral("の間です。")
                                      : QStringLiteral("以降です。");
        return refuse(QStringLiteral("M3902"),
                      label + QStringLiteral("に誤りがあります。") + p.Era + QStringLiteral("は") + eraDay(first) + span,
                      edit.Year());
    }
    // The limits 12 and 31 judge each number alone, so 02月31日 gets past them; an empty conversion
    // result refuses the date here.
    if (answer == 0 && zxcommon::fWarekiToSeireki(p.Era, p.Year, p.Month, p.Day).isEmpty())
        return refuse(QStringLiteral("M3010"), label, edit.Year());
    return true;
}

bool admissionAllowed(TZXWarekiEdit& edit, rtl::TDateTime admission, int kyuSotiKbn, const QString& caption)
{
    // The first allowed day is 1 April 2000 itself; 31 March 2000 passes only with kyuSotiKbn 2.
    if (kyuSotiKbn != 2 && admission < rtl::encodeDate(2000, 4, 1)) {
        zxcommon::fMsgBox(QStringLiteral("M3902"), caption,
                          QStringLiteral("旧措置者以外は入所年月日に平成１２年４月１日以降を指定してください。"));
        edit.Year()->setFocus();
        return false;
    }
    return true;
}

} // namespace statementeditor
