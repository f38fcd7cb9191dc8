/*
 * Builds the header blocks that benefit-management slips share, adding them to a form while it is
 * being defined. Captions, digit boxes and marks are registered once; the lambdas given with them
 * run later, when a page is laid out, and read the slip's header through slipHeader. Small text
 * helpers shape the values first, because a run of boxes takes its text from the right and a date
 * has to be split into its era parts. The lambdas capture by value, so they stay valid after the
 * function that registered them has returned.
 */
#include "modules/claims/statementforms/SlipBlocks.h"

#include "modules/claims/statementforms/FormText.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/zxcommon/ZXcommon.h"

namespace statementforms {

using C = const FieldContext&;

const TKyufuHeader& slipHeader(C c)
{
    // The slip pointer is followed untested, so sources built on this belong on forms that are
    // laid out from a slip.
    return c.slip->Header;
}

// Characters 1 to `boxes` of a text, from the first box on (the boxes fill from the left).
QString fromTheLeft(const QString& text, int boxes)
{
    // With 10 boxes "12345" becomes "12345" and five spaces, which puts the 1 in the first box. An
    // empty text stays empty instead of turning into a run of spaces.
    return text.isEmpty() ? QString() : text.left(boxes).leftJustified(boxes, QLatin1Char(' '));
}

EraDate eraOf(rtl::TDateTime date)
{
    EraDate parts;
    // The conversion writes into the parts directly, so a failure returns a fresh, empty EraDate
    // and not whatever was filled in by then.
    if (date == 0 || !zxcommon::fDateTimeToWareki(date, parts.era, parts.year, parts.month, parts.day))
        return {};
    return parts;
}

Field plainText(const QString& name, qreal x, qreal y, Source source)
{
    Field field;
    field.name = name;
    field.kind = FieldKind::Plain7;
    field.x = x;
    field.y = y;
    field.source = std::move(source);
    return field;
}

void slipEraFields(FormBuilder& b, const QString& name, qreal x, qreal y, std::function<rtl::TDateTime(C)> date,
               bool withDay, Condition eraShown)
{
    b.field(plainText(name + QStringLiteral("Era"), x, y, [date, eraShown](C c) {
        // An unset condition counts as true and is tested first, so it is not called.
        return !eraShown || eraShown(c) ? eraOf(date(c)).era : QString();
    }));
    const struct {
        const char* suffix;
        QString EraDate::*part;
        const char* unit;
    } parts[] = {{"Year", &EraDate::year, "年"}, {"Month", &EraDate::month, "月"}, {"Day", &EraDate::day, "日"}};
    qreal at = x + 48;
    for (const auto& part : parts) {
        // The day stands last in the table, so leaving the loop here drops only the day. Year,
        // month and day sit 48, 98 and 148 to the right of x.
        if (!withDay && part.part == &EraDate::day)
            break;
        const auto member = part.part;
        b.digits(name + QLatin1String(part.suffix), at, y, 16, 2, [date, member](C c) { return eraOf(date(c)).*member; },
                 {}, LabelAt::None);
        b.caption(at + 14, y - 2, 14, 16, QString::fromUtf8(part.unit), 7);
        at += 50;
    }
}

// The planned units in five boxes from the right; "#" in every box for a text that does
// not fit them or is empty.
QString plannedUnits(const QString& text)
{
    // "12345" and "980" pass unchanged; "123456" and an empty text both give "#####".
    return text.isEmpty() || text.size() > 5 ? QString(5, QLatin1Char('#')) : text;
}

// The two lines of a line's office name: 22 bytes each, the first one byte shorter when
// byte 22 starts a double-byte character; the rest is cut.
std::pair<QString, QString> officeNameLines(const QString& name)
{
    // Twelve double-byte characters take 24 bytes: eleven go on the first line, one on the second.
    // The second cut keeps a very long name within its own 22 bytes.
    const auto [first, rest] = splitAtBytes(name, 22);
    return {first, rtl::leftBytes(rest, 22)};
}

void addSlipTitle(FormBuilder& b)
{
    b.caption(240, 46, 150, 26, QStringLiteral("給付管理票"), 16, Qt::AlignCenter);
    // The opening bracket belongs to the era's text and the closing one to the caption at the end
    // of the title, so the two must be kept in step.
    b.field(plainText(QStringLiteral("monthEra"), 392, 54, [](C c) { return QStringLiteral("（") + slipHeader(c).Gengo; }));
    b.digits(QStringLiteral("monthYear"), 448, 52, 16, 2, [](C c) { return slipHeader(c).WaYear; }, {}, LabelAt::None);
    b.caption(462, 52, 14, 16, QStringLiteral("年"), 8);
    b.digits(QStringLiteral("monthMonth"), 496, 52, 16, 2, [](C c) {
        bool number = false;
        const int month = slipHeader(c).Month.toInt(&number);
        // Month "4" prints as "04"; a text that is no number leaves the boxes empty.
        return number ? zxcommon::fZeroPadding(month, 2) : QString();
    }, {}, LabelAt::None);
    b.caption(510, 52, 40, 16, QStringLiteral("月分）"), 8);
}

void addSlipInsuredPerson(FormBuilder& b)
{
    b.digits(QStringLiteral("hokensyaNo"), 330, 130, 20, 6, [](C c) {
        const QString number = slipHeader(c).HokensyaNo.trimmed();
        // Five zeros are enough because the text has at least one character here: "1234" becomes
        // "000001234", whose last six are "001234". A longer number keeps its last six characters.
        return number.isEmpty() ? QString() : (QStringLiteral("00000") + number).right(6);
    }, QStringLiteral("保険者番号"));
    b.fit(QStringLiteral("sichosonName"), 140, 156, 220, [](C c) { return slipHeader(c).SichosonName; },
          QStringLiteral("保険者名"));
    b.digits(QStringLiteral("hihokenNo"), 330, 184, 20, 10, [](C c) { return fromTheLeft(slipHeader(c).HihokenNo, 10); },
             QStringLiteral("被保険者番号"));
    b.fit(QStringLiteral("kana"), 140, 210, 220, [](C c) { return slipHeader(c).Kana.trimmed(); },
          QStringLiteral("フリガナ"));
    b.fit(QStringLiteral("name"), 140, 234, 220, [](C c) { return slipHeader(c).Name.trimmed(); },
          QStringLiteral("被保険者氏名"));
    b.caption(56, 262, 60, 16, QStringLiteral("生年月日"), 7);
    const auto birth = [](C c) { return slipHeader(c).BirthDate; };
    const auto birthEra = [birth](C c) { return eraOf(birth(c)).era; };
    const char* const eras[] = {"明", "大", "昭"};
    const char* const eraNames[] = {"明治", "大正", "昭和"};
    for (int i = 0; i < 3; ++i) {
        const QString name = QString::fromUtf8(eraNames[i]);
        // The sheet shows one character, but the comparison uses the full era name that the
        // conversion gives. A birth date of another era marks none of the three.
        b.markItem(QStringLiteral("era%1").arg(i + 1), 120 + 24 * i, 262, QString::fromUtf8(eras[i]),
                   [birthEra, name](C c) { return birthEra(c) == name; }, 8);
    }
    qreal at = 214;
    const struct {
        const char* suffix;
        QString EraDate::*part;
        const char* unit;
    } parts[] = {{"Year", &EraDate::year, "年"}, {"Month", &EraDate::month, "月"}, {"Day", &EraDate::day, "日"}};
    for (const auto& part : parts) {
        const auto member = part.part;
        b.digits(QStringLiteral("birth") + QLatin1String(part.suffix), at, 262, 16, 2,
                 [birth, member](C c) { return eraOf(birth(c)).*member; }, {}, LabelAt::None);
        b.caption(at + 14, 260, 14, 16, QString::fromUtf8(part.unit), 7);
        at += 50;
    }
    b.caption(56, 290, 40, 16, QStringLiteral("性別"), 7);
    b.markItem(QStringLiteral("sex1"), 120, 290, QStringLiteral("男"), [](C c) { return slipHeader(c).Sex == 1; }, 8);
    b.markItem(QStringLiteral("sex2"), 150, 290, QStringLiteral("女"), [](C c) { return slipHeader(c).Sex != 1; }, 8);
}

void addSlipCorrection(FormBuilder& b)
{
    // The correction of the default heading: "修正" or "取消" in its box, by the slip's kind.
    const auto correction = [](C c) {
        if (c.heading != 99)
            return QString();
        return slipHeader(c).SakuseiKbn == 2   ? QStringLiteral("修正")
               : slipHeader(c).SakuseiKbn == 3 ? QStringLiteral("取消")
                                           : QString();
    };
    // At the top right, where the default heading leaves the sheet free.
    b.field(plainText(QStringLiteral("correction"), 712, 42, correction));
    // Text and box ask the same lambda, so the box cannot appear around nothing.
    b.markSpot(QStringLiteral("correctionBox"), QRectF(708, 39, 34, 18), [correction](C c) {
        return !correction(c).isEmpty();
    }, true);
}

} // namespace statementforms
