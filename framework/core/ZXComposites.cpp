/*
 * Converts field values made of several parts between a display text, a single storage text and
 * numbered XML attributes. Telephone and postal code store their parts joined by hyphens, the
 * other types by commas, and each setter splits what its getter joined. The types with text parts
 * serve XMLAttrib through partAttrib, while the time range passes it on to its two times. The time
 * range also calculates in minutes: GetToMin carries a range past midnight, GetMinutes and
 * IsDuplicate build on it, and IsDuplicateEx reduces a range over midnight to two calls of
 * IsDuplicate.
 */
#include "framework/core/ZXComposites.h"

#include "framework/core/TextConversion.h"

ZX_REGISTER_CLASS(TZXTel, TZXFieldType)
ZX_REGISTER_CLASS(TZXMail, TZXFieldType)
ZX_REGISTER_CLASS(TZXYubin, TZXFieldType)
ZX_REGISTER_CLASS(TZXAddress, TZXFieldType)
ZX_REGISTER_CLASS(TZXPersonName, TZXFieldType)
ZX_REGISTER_CLASS(TZXTimeRange, TZXFieldType)

namespace {

// The attributes of a value whose parts are plain texts, one key per part.
bool partAttrib(std::initializer_list<std::pair<const char*, QString*>> parts, TXMLReadWrite direction,
                int index, QString& key, QString& value)
{
    // False tells the caller that no part has this index; key and value are then untouched.
    if (index < 0 || index >= static_cast<int>(parts.size()))
        return false;
    const auto& part = *(parts.begin() + index);
    // Reading hands out key and value. In the other direction the index alone picks the part, the
    // key is not compared, and the value goes straight into the field behind the pointer. The
    // order of a type's list therefore fixes which index means which part.
    if (direction == xrwRead) {
        key = QString::fromLatin1(part.first);
        value = *part.second;
    } else {
        *part.second = value;
    }
    return true;
}

// Also the text that results when two empty parts are joined, which is why setters and getters
// here treat a lone hyphen as no value.
const QString hyphen = QStringLiteral("-");

} // namespace

// TZXTel

void TZXTel::Clear()
{
    FTel1.clear();
    FTel2.clear();
    FTel3.clear();
}

void TZXTel::Assign(const TZXObject* Source)
{
    // When the cast gives null, the target keeps its parts.
    if (const TZXTel* source = zx::zx_cast<TZXTel>(Source)) {
        FTel1 = source->FTel1;
        FTel2 = source->FTel2;
        FTel3 = source->FTel3;
    }
}

bool TZXTel::IsNull() const
{
    return FTel1.isEmpty() && FTel2.isEmpty() && FTel3.isEmpty();
}

QString TZXTel::GetText(int Index) const
{
    // Without this test three empty parts would come out as a bare hyphen.
    if (IsNull())
        return QString();
    QString area;
    // With the parts 03, 1234 and 5678, index 1 gives "(03)1234-5678" and any other index
    // "03-1234-5678". The brackets replace the first hyphen.
    if (!FTel1.isEmpty())
        area = Index == 1 ? QLatin1Char('(') + FTel1 + QLatin1Char(')') : FTel1 + hyphen;
    return area + FTel2 + hyphen + FTel3;
}

void TZXTel::SetTelText(const QString& Value)
{
    if (Value.isEmpty() || Value == hyphen) {
        Clear();
        return;
    }
    // Works on a copy because takeBefore shortens the text it is given, so each call continues
    // behind the previous hyphen: "03-1234-5678" gives 03, 1234 and 5678.
    QString rest = Value;
    FTel1 = zx::takeBefore(hyphen, rest);
    FTel2 = zx::takeBefore(hyphen, rest);
    FTel3 = zx::takeBefore(hyphen, rest);
}

bool TZXTel::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    return partAttrib({{"Value1", &FTel1}, {"Value2", &FTel2}, {"Value3", &FTel3}}, AXMLReadWrite, AIndex, AKey,
                      AValue);
}

// TZXMail

void TZXMail::Clear()
{
    FMailID.clear();
    FDomain.clear();
}

void TZXMail::Assign(const TZXObject* Source)
{
    if (const TZXMail* source = zx::zx_cast<TZXMail>(Source)) {
        FMailID = source->FMailID;
        FDomain = source->FDomain;
    }
}

QString TZXMail::GetText() const
{
    // One filled part is enough for a text: an account without a domain still shows its "@".
    if (FMailID.isEmpty() && FDomain.isEmpty())
        return QString();
    return FMailID + QLatin1Char('@') + FDomain;
}

QString TZXMail::GetValueText() const
{
    // Joined even when both parts are empty, which gives "," and lets SetValueText empty both
    // parts again.
    return FMailID + QLatin1Char(',') + FDomain;
}

void TZXMail::SetValueText(const QString& Value)
{
    const qsizetype comma = Value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    // Splits at the first comma; later commas stay in the domain.
    FMailID = Value.left(comma);
    FDomain = Value.mid(comma + 1);
}

bool TZXMail::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    return partAttrib({{"ID", &FMailID}, {"Domain", &FDomain}}, AXMLReadWrite, AIndex, AKey, AValue);
}

// TZXYubin

void TZXYubin::Clear()
{
    FYubin1.clear();
    FYubin2.clear();
}

void TZXYubin::Assign(const TZXObject* Source)
{
    if (const TZXYubin* source = zx::zx_cast<TZXYubin>(Source)) {
        FYubin1 = source->FYubin1;
        FYubin2 = source->FYubin2;
    }
}

QString TZXYubin::GetText(int Index) const
{
    if (FYubin1.isEmpty() && FYubin2.isEmpty())
        return QString();
    const QString text = FYubin1 + hyphen + FYubin2;
    // The postal mark is for display only; the storage text comes from index 0, without it.
    return Index == 1 ? QStringLiteral("〒") + text : text;
}

void TZXYubin::SetYubinText(const QString& Value)
{
    if (Value.isEmpty() || Value == hyphen) {
        Clear();
        return;
    }
    QString rest = Value;
    FYubin1 = zx::takeBefore(hyphen, rest);
    FYubin2 = zx::takeBefore(hyphen, rest);
}

bool TZXYubin::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    return partAttrib({{"Value1", &FYubin1}, {"Value2", &FYubin2}}, AXMLReadWrite, AIndex, AKey, AValue);
}

// TZXAddress

void TZXAddress::Clear()
{
    FAddress1.clear();
    FAddress2.clear();
}

void TZXAddress::Assign(const TZXObject* Source)
{
    // Copies the two lines only; the target keeps its own link address, as it does in Clear.
    if (const TZXAddress* source = zx::zx_cast<TZXAddress>(Source)) {
        FAddress1 = source->FAddress1;
        FAddress2 = source->FAddress2;
    }
}

QString TZXAddress::GetAddressText() const
{
    // Joined without a separator, so this text cannot be split back into two lines; GetValueText
    // serves that purpose.
    return zx::trimBlanks(FAddress1) + zx::trimBlanks(FAddress2);
}

QString TZXAddress::GetValueText() const
{
    return zx::trimBlanks(FAddress1) + QLatin1Char(',') + zx::trimBlanks(FAddress2);
}

void TZXAddress::SetValueText(const QString& Value)
{
    const qsizetype comma = Value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    // Only the first comma divides: "A,B,C" gives "A" and "B,C".
    FAddress1 = Value.left(comma);
    FAddress2 = Value.mid(comma + 1);
}

bool TZXAddress::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    return partAttrib({{"Value1", &FAddress1}, {"Value2", &FAddress2}}, AXMLReadWrite, AIndex, AKey, AValue);
}

// TZXPersonName

void TZXPersonName::Clear()
{
    FSei.clear();
    FMei.clear();
    FSeiKana.clear();
    FMeiKana.clear();
}

void TZXPersonName::Assign(const TZXObject* Source)
{
    if (const TZXPersonName* source = zx::zx_cast<TZXPersonName>(Source)) {
        FSei = source->FSei;
        FMei = source->FMei;
        FSeiKana = source->FSeiKana;
        FMeiKana = source->FMeiKana;
    }
}

QString TZXPersonName::GetFullName(int Index) const
{
    // The blank between the names is added even when both are empty, so the result is never an
    // empty text. Test for a missing name with IsNull.
    if (Index == 1)
        return zx::trimBlanks(FSeiKana) + QLatin1Char(' ') + zx::trimBlanks(FMeiKana);
    return zx::trimBlanks(FSei) + QLatin1Char(' ') + zx::trimBlanks(FMei);
}

void TZXPersonName::SetFullName(int Index, const QString& Value)
{
    // Trimmed first, so that a blank in front of the name is not taken for the divider between
    // surname and given name.
    const QString trimmed = zx::trimBlanks(Value);
    QString surname;
    QString givenName;
    zx::separateAt(u" ", trimmed, surname, givenName);
    // No given name from the half-width blank means the whole trimmed text is split again at the
    // full-width one, replacing the first result.
    if (givenName.isEmpty())
        zx::separateAt(u"　", trimmed, surname, givenName);
    if (Index == 1) {
        FSeiKana = surname;
        FMeiKana = givenName;
    } else {
        FSei = surname;
        FMei = givenName;
    }
}

QString TZXPersonName::GetValueText() const
{
    // Always four places with three commas, even for empty parts, because SetValueText tells the
    // parts apart by position alone.
    return QStringList{zx::trimBlanks(FSei), zx::trimBlanks(FMei), zx::trimBlanks(FSeiKana), zx::trimBlanks(FMeiKana)}
        .join(QLatin1Char(','));
}

void TZXPersonName::SetValueText(const QString& Value)
{
    QString rest = Value;
    QString* const parts[] = {&FSei, &FMei, &FSeiKana};
    // Each of the first three parts is stored only if a comma follows it. "A,B" sets FSei to "A"
    // and leaves the other three as they were.
    for (QString* part : parts) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0)
            return;
        *part = rest.left(comma);
        rest.remove(0, comma + 1);
    }
    // Takes all that follows the third comma, further commas included.
    FMeiKana = rest;
}

QString TZXPersonName::GetDispValue() const
{
    return GetFullName(1) + QStringLiteral("\r\n") + GetFullName(0);
}

bool TZXPersonName::IsNull() const
{
    // The readings are not looked at: a value with kana only counts as null, and so does one whose
    // names are just blanks.
    return zx::trimBlanks(FSei).isEmpty() && zx::trimBlanks(FMei).isEmpty();
}

bool TZXPersonName::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    return partAttrib({{"Sei", &FSei}, {"Mei", &FMei}, {"SeiKana", &FSeiKana}, {"MeiKana", &FMeiKana}},
                      AXMLReadWrite, AIndex, AKey, AValue);
}

// TZXTimeRange

TZXTimeRange::TZXTimeRange() = default;

TZXTimeRange::~TZXTimeRange() = default;

void TZXTimeRange::Clear()
{
    FFrTime.Clear();
    FToTime.Clear();
}

void TZXTimeRange::Assign(const TZXObject* Source)
{
    if (const TZXTimeRange* source = zx::zx_cast<TZXTimeRange>(Source)) {
        FFrTime.Assign(&source->FFrTime);
        FToTime.Assign(&source->FToTime);
    }
}

QString TZXTimeRange::GetText() const
{
    const QString text = FFrTime.Text() + hyphen + FToTime.Text();
    // Only a range with both texts empty becomes empty; with one time set the hyphen stays and
    // shows which side is open.
    return text == hyphen ? QString() : text;
}

QString TZXTimeRange::GetShortTextEx(const QString& ASeparator) const
{
    const QString text = FFrTime.ShortText() + ASeparator + FToTime.ShortText();
    // Compared with the separator passed in, since that is what remains when both short texts are
    // empty.
    return text == ASeparator ? QString() : text;
}

QString TZXTimeRange::GetValueText() const
{
    return FFrTime.GetValueText() + QLatin1Char(',') + FToTime.GetValueText();
}

void TZXTimeRange::SetValueText(const QString& Value)
{
    const qsizetype comma = Value.indexOf(QLatin1Char(','));
    if (comma < 0)
        return;
    FFrTime.SetTime(Value.left(comma));
    FToTime.SetTime(Value.mid(comma + 1));
}

bool TZXTimeRange::IsError() const
{
    // Equal times count as an error, so a range can express neither zero length nor a full day.
    return FFrTime.IsError() || FToTime.IsError() || FFrTime.Time() == FToTime.Time();
}

bool TZXTimeRange::IsNull() const
{
    return FFrTime.IsNull() && FToTime.IsNull();
}

int TZXTimeRange::GetFrMin() const
{
    return FFrTime.ValueMin();
}

int TZXTimeRange::GetToMin() const
{
    const int to = FToTime.ValueMin();
    // A day has 1440 minutes. From 22:00 to 06:00 is 1320 to 360, so the end becomes 1800 and
    // GetMinutes gives 480.
    return to < GetFrMin() ? to + 1440 : to;
}

int TZXTimeRange::GetMinutes() const
{
    return IsError() ? 0 : GetToMin() - GetFrMin();
}

bool TZXTimeRange::IsDuplicate(const TZXTimeRange& Other) const
{
    if (IsError())
        return false;
    // Both comparisons are strict, so ranges that only touch do not overlap: 09:00 to 12:00
    // against 12:00 to 13:00 fails on 720 > 720.
    return Other.GetToMin() > GetFrMin() && GetToMin() > Other.GetFrMin();
}

bool TZXTimeRange::IsDuplicateEx(const TZXTimeRange& Other) const
{
    const int otherFrom = Other.FFrTime.ValueMin();
    const int otherTo = Other.FToTime.ValueMin();
    // Other is cut at midnight and each piece is compared by itself. For this range 01:00 to 03:00
    // and Other 22:00 to 02:00, the piece 1320 to 1440 misses 60 to 180, but the piece 0 to 120
    // overlaps it.
    if (otherTo < otherFrom) {
        TZXTimeRange untilMidnight;
        untilMidnight.FFrTime.Assign(&Other.FFrTime);
        untilMidnight.FToTime.SetValueMin(1440);
        TZXTimeRange afterMidnight;
        afterMidnight.FFrTime.SetValueMin(0);
        afterMidnight.FToTime.Assign(&Other.FToTime);
        return IsDuplicate(untilMidnight) || IsDuplicate(afterMidnight);
    }
    // A single point is compared with both ends included, so 09:00 and 12:00 both lie in 09:00 to
    // 12:00. The strict test in IsDuplicate would reject them.
    if (otherTo == otherFrom)
        return FFrTime.ValueMin() <= otherFrom && otherFrom <= FToTime.ValueMin();
    return IsDuplicate(Other);
}

bool TZXTimeRange::IsIncludeTime(const TZXTime& ATime) const
{
    // Equal from and to times lead IsDuplicateEx into its branch for single points.
    TZXTimeRange point;
    point.FFrTime.Assign(&ATime);
    point.FToTime.Assign(&ATime);
    return IsDuplicateEx(point);
}

bool TZXTimeRange::XMLAttrib(TXMLReadWrite AXMLReadWrite, int AIndex, QString& AKey, QString& AValue)
{
    // The index picks the time, not an attribute within it; each time is asked for its attribute 0
    // only.
    TZXTime* time = AIndex == 0 ? &FFrTime : AIndex == 1 ? &FToTime : nullptr;
    if (time == nullptr || !time->XMLAttrib(AXMLReadWrite, 0, AKey, AValue))
        return false;
    // Both times supply their key from the same method, so the suffix is what keeps the two
    // attributes apart.
    if (AXMLReadWrite == xrwRead)
        AKey += AIndex == 0 ? QStringLiteral("_Fr") : QStringLiteral("_To");
    return true;
}
