/*
 * Converts a record value between three shapes: typed members, a stored form of two texts and two
 * numbers, and plain text. The class name held in the value picks the branch in every conversion,
 * so it has to be set, along with the two-value flag, before a conversion in either direction.
 * Text, number, decimal and boolean have branches of their own; the remaining kinds share one pair
 * of helpers that work through a single text. Clearing and copying go through one visitor over the
 * typed members, because these are not registered with the base class.
 */
#include "framework/system/ZXKirokuKomokuValue.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/TextConversion.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRoutine.h"

#include <type_traits>

ZX_REGISTER_CLASS(TZXKirokuKomokuValue, TZXBasic)
ZX_REGISTER_CLASS(TZXKirokuKomokuValueList, TZXList)

namespace {

// ClassTypeNameOf hands these names out and the branches below compare against them. A new value
// class needs a constant here, a case there, and a branch in the text helpers or the conversion
// methods as well as in IsValueNull.
const QString kText = QStringLiteral("TZXText");
const QString kNumber = QStringLiteral("TZXNumber");
const QString kFloat = QStringLiteral("TZXFloat");
const QString kBoolean = QStringLiteral("TZXBoolean");
const QString kDate = QStringLiteral("TZXDate");
const QString kTime = QStringLiteral("TZXTime");
const QString kDateTime = QStringLiteral("TZXDateTime");
const QString kDateRange = QStringLiteral("TZXDateRange");
const QString kTimeRange = QStringLiteral("TZXTimeRange");
const QString kStringList = QStringLiteral("TStringList");
const QString kSyokuinID = QStringLiteral("TZXSyokuinID");

// The parts before and after the first ","; false when there is none.
bool splitAtFirstComma(const QString& text, QString& first, QString& second)
{
    // Only the first comma separates, so the second part may contain commas: "a,b,c" gives "a" and
    // "b,c". Without a comma the two output texts are not touched.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return false;
    first = text.left(comma);
    second = text.mid(comma + 1);
    return true;
}

// An empty text or one that is no date leaves the date null.
void setDateFromText(TZXDate* date, const QString& text)
{
    // A conversion error ends here as a null date, so one unreadable text does not stop the
    // loading of a record. Other exceptions pass through.
    try {
        date->SetValueText(text);
    } catch (const zx::ConversionError&) {
        date->SetIsNull(true);
    }
}

// Follows the same rule as setDateFromText: text that cannot be converted becomes null instead of
// raising an error to the caller.
void setDateTimeFromText(TZXDateTime* dateTime, const QString& text)
{
    try {
        dateTime->SetValueText(text);
    } catch (const zx::ConversionError&) {
        dateTime->SetIsNull(true);
    }
}

void copyNumber(TZXFloat* target, const TZXFloat* source)
{
    target->SetValue(source->Value());
    // The null state is copied after the value so that it has the last word; otherwise a null
    // source could arrive as an ordinary number.
    target->SetIsNull(source->IsNull());
}

void numberToDB(TZXFloat* target, const TZXNumber* source)
{
    target->SetValue(source->Number());
    target->SetIsNull(source->IsNull());
}

// Integers share the decimal stored column, so they come back through a conversion to a 32-bit
// integer. A null column clears the target and does not turn into 0.
void numberFromDB(TZXNumber* target, const TZXFloat* source)
{
    if (source->IsNull())
        target->Clear();
    else
        target->SetNumber(static_cast<qint32>(ZXR().NSisyaGonyu(source->Value())));
}

} // namespace

TZXKirokuKomokuValue::TZXKirokuKomokuValue(TObject* AOwner) : TZXBasic(AOwner)
{
    // The room reserved has to match the ten insertions that follow; kOwnMembers changes with
    // them. Each member is handed over to the base class, and the fields keep plain pointers to
    // it. The typed members are left out, which is why Clear and Assign are overridden.
    MemberReserve(MemberCount() + kOwnMembers);
    FValueDBText = MemberInsert(std::make_unique<TZXText>());
    FValueDBNum = MemberInsert(std::make_unique<TZXFloat>());
    FValueDBNum->SetPrecision(5);
    FValueDBText2 = MemberInsert(std::make_unique<TZXText>());
    FValueDBNum2 = MemberInsert(std::make_unique<TZXFloat>());
    FValueDBNum2->SetPrecision(5);
    FKirokusuKbn = MemberInsert(std::make_unique<TZXNumber>());
    FKomokuID = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuKomokuCD = MemberInsert(std::make_unique<TZXNumber>());
    FBunruiCD = MemberInsert(std::make_unique<TZXText>());
    FZokuseiID = MemberInsert(std::make_unique<TZXNumber>());
    FClassTypeName = MemberInsert(std::make_unique<TZXText>());
}

// Several input kinds share one value class: 1 and 11 both give "TZXText", while 13 gives
// "TStringList". An unlisted kind gives an empty name, for which the conversions find no branch
// and IsValueNull answers false.
QString TZXKirokuKomokuValue::ClassTypeNameOf(int AComponentID)
{
    switch (AComponentID) {
    case 1:
    case 2:
    case 11:
    case 12:
    case 16:
    case 17:
    case 18:
        return kText;
    case 3:
        return kNumber;
    case 4:
    case 15:
        return kFloat;
    case 5:
        return kBoolean;
    case 6:
        return kDate;
    case 7:
        return kTime;
    case 8:
        return kDateTime;
    case 9:
        return kDateRange;
    case 10:
        return kTimeRange;
    case 13:
        return kStringList;
    case 14:
        return kSyokuinID;
    default:
        return QString();
    }
}

// Changes only the name that selects the branch; values already held in typed members are not
// converted to the new class.
void TZXKirokuKomokuValue::SetClassTypeName(int AComponentID)
{
    FClassTypeName->SetText(ClassTypeNameOf(AComponentID));
}

// A null flag counts as one value. The answer matters only for texts and numbers, as the other
// kinds hold a single value.
bool TZXKirokuKomokuValue::IsTwoValues() const
{
    return !FKirokusuKbn->IsNull() && FKirokusuKbn->Number() == 2;
}

// Serves both GetValueText and ValueToDBValue, so exported text and stored text are the same for
// these kinds. When it returns false, AText keeps what the caller put in it.
bool TZXKirokuKomokuValue::TextKindText(QString& AText) const
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kDate)
        AText = FValueDate.get()->GetValueText();
    else if (kind == kTime)
        AText = FValueTime.get()->Text();
    else if (kind == kDateTime)
        AText = FValueDateTime.get()->GetValueText();
    else if (kind == kDateRange)
        AText = FValueDateRange.get()->GetValueText();
    else if (kind == kTimeRange)
        AText = FValueTimeRange.get()->GetValueText();
    else if (kind == kStringList)
        AText = FValueStrings.get()->CommaText();
    else if (kind == kSyokuinID)
        AText = FValueSyokuinID.get()->GetNumberText();
    else
        return false;
    return true;
}

bool TZXKirokuKomokuValue::SetTextKindFromText(const QString& AText)
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kDate) {
        setDateFromText(FValueDate.get(), AText);
    } else if (kind == kTime) {
        // Colons are removed first, so "09:30" is passed on as "0930". The removal works on a copy
        // because AText is constant.
        FValueTime.get()->SetTime(QString(AText).remove(QLatin1Char(':')));
    } else if (kind == kDateTime) {
        setDateTimeFromText(FValueDateTime.get(), AText);
    } else if (kind == kDateRange) {
        QString from;
        QString to;
        // Each end is converted by itself, so "," makes both ends null and a bad start date does
        // not affect the end date. A text without a comma leaves the range as it was.
        if (splitAtFirstComma(AText, from, to)) {
            setDateFromText(FValueDateRange.get()->FrDate(), from);
            setDateFromText(FValueDateRange.get()->ToDate(), to);
        }
    } else if (kind == kTimeRange) {
        FValueTimeRange.get()->SetValueText(AText);
    } else if (kind == kStringList) {
        FValueStrings.get()->SetCommaText(AText);
    } else if (kind == kSyokuinID) {
        // Empty text means no staff member and clears the ID, whereas text that is no integer sets
        // the ID to -1.
        if (AText.isEmpty())
            FValueSyokuinID.get()->Clear();
        else
            FValueSyokuinID.get()->SetSyokuinID(zx::strToIntDef(AText, -1));
    } else {
        return false;
    }
    return true;
}

void TZXKirokuKomokuValue::GetValueText(int ASelector, QString& AText) const
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kText || kind == kNumber) {
        const bool text = kind == kText;
        const QString first = text ? FValueText.get()->Text() : FValueNumber.get()->GetNumberText();
        // With a single value the selector plays no part and the text is returned whole. With the
        // two numbers 120 and 80, selector 1 gives "120,80", 2 gives "120" and 3 gives "80".
        if (!IsTwoValues()) {
            AText = first;
            return;
        }
        const QString second = text ? FValueText2.get()->Text() : FValueNumber2.get()->GetNumberText();
        if (ASelector == 1)
            AText = first + QLatin1Char(',') + second;
        else if (ASelector == 2)
            AText = first;
        else if (ASelector == 3)
            AText = second;
        return;
    }
    if (kind == kFloat)
        AText = FValueFloat.get()->GetValueText();
    else if (kind == kBoolean)
        AText = FValueBoolean.get()->Value() ? QStringLiteral("2") : QStringLiteral("1");
    else
        TextKindText(AText);
}

QString TZXKirokuKomokuValue::ValueTextOf(int ASelector) const
{
    QString text;
    GetValueText(ASelector, text);
    return text;
}

void TZXKirokuKomokuValue::SetValueText(const QString& AText)
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kText || kind == kNumber) {
        const bool text = kind == kText;
        QString first = AText;
        QString second;
        // The split comes before any member is changed: a two-value item given "120" without a
        // comma keeps both its old values, while "120,80" sets both.
        if (IsTwoValues() && !splitAtFirstComma(AText, first, second))
            return;
        if (text)
            FValueText.get()->SetText(first);
        else
            FValueNumber.get()->SetNumberText(first);
        if (IsTwoValues()) {
            if (text)
                FValueText2.get()->SetText(second);
            else
                FValueNumber2.get()->SetNumberText(second);
        }
    } else if (kind == kFloat) {
        try {
            FValueFloat.get()->SetValue(ZXR().SStrToExtended(AText));
        } catch (const zx::ConversionError&) {
            FValueFloat.get()->Clear();
        }
    } else if (kind == kBoolean) {
        // Only "2" is true; "1", an empty text and anything else give false.
        FValueBoolean.get()->SetValue(AText == QLatin1String("2"));
    } else {
        SetTextKindFromText(AText);
    }
}

// Numbers and decimals go to the number column and all other kinds to the text column. Both first
// columns are cleared beforehand, so a value left from another class does not stay in the column
// this class does not use.
void TZXKirokuKomokuValue::ValueToDBValue()
{
    FValueDBText->Clear();
    FValueDBNum->Clear();
    const QString& kind = FClassTypeName->Text();
    if (kind == kText) {
        FValueDBText->SetText(FValueText.get()->Text());
        if (IsTwoValues())
            FValueDBText2->SetText(FValueText2.get()->Text());
    } else if (kind == kNumber) {
        numberToDB(FValueDBNum, FValueNumber.get());
        if (IsTwoValues())
            numberToDB(FValueDBNum2, FValueNumber2.get());
    } else if (kind == kFloat) {
        copyNumber(FValueDBNum, FValueFloat.get());
    } else if (kind == kBoolean) {
        FValueDBText->SetText(FValueBoolean.get()->Value() ? QStringLiteral("2") : QStringLiteral("1"));
    } else {
        QString text;
        if (TextKindText(text))
            FValueDBText->SetText(text);
    }
}

// The reverse of ValueToDBValue, reading each kind from the column that method writes. The typed
// members of other classes are not touched.
void TZXKirokuKomokuValue::DBValueToValue()
{
    const QString& kind = FClassTypeName->Text();
    if (kind == kText) {
        FValueText.get()->SetText(FValueDBText->Text());
        if (IsTwoValues())
            FValueText2.get()->SetText(FValueDBText2->Text());
    } else if (kind == kNumber) {
        numberFromDB(FValueNumber.get(), FValueDBNum);
        if (IsTwoValues())
            numberFromDB(FValueNumber2.get(), FValueDBNum2);
    } else if (kind == kFloat) {
        copyNumber(FValueFloat.get(), FValueDBNum);
    } else if (kind == kBoolean) {
        FValueBoolean.get()->SetValue(FValueDBText->Text() == QLatin1String("2"));
    } else {
        SetTextKindFromText(FValueDBText->Text());
    }
}

// A two-value item is null only when both values are, and a range only when both ends are. A
// boolean that is false counts as null, so an unticked box cannot be told from no entry here. An
// unknown class is reported as not null.
bool TZXKirokuKomokuValue::IsValueNull() const
{
    const QString& kind = FClassTypeName->Text();
    const bool two = IsTwoValues();
    if (kind == kText)
        return FValueText.get()->IsNull() && (!two || FValueText2.get()->IsNull());
    if (kind == kNumber)
        return FValueNumber.get()->IsNull() && (!two || FValueNumber2.get()->IsNull());
    if (kind == kFloat)
        return FValueFloat.get()->IsNull();
    if (kind == kBoolean)
        return !FValueBoolean.get()->Value();
    if (kind == kDate)
        return FValueDate.get()->IsNull();
    if (kind == kTime)
        return FValueTime.get()->IsNull();
    if (kind == kDateTime)
        return FValueDateTime.get()->IsNull();
    if (kind == kDateRange)
        return FValueDateRange.get()->FrDate()->IsNull() && FValueDateRange.get()->ToDate()->IsNull();
    if (kind == kTimeRange)
        return FValueTimeRange.get()->FrTime()->IsNull() && FValueTimeRange.get()->ToTime()->IsNull();
    if (kind == kStringList)
        return FValueStrings.get()->Count() == 0;
    if (kind == kSyokuinID)
        return FValueSyokuinID.get()->IsNull();
    return false;
}

namespace {

void assignFrom(TObject* target, const TZXObject& source)
{
    // The downcast holds because assignTyped passes a target and a source of the same type, and
    // the source is already a TZXObject. String lists take the overload below, since their Assign
    // expects a reference to another list.
    static_cast<TZXObject*>(target)->Assign(&source);
}

void assignFrom(TStringList* target, const TStringList& source)
{
    target->Assign(source);
}

// A typed member not made yet holds what a new one holds: clearing leaves it unmade.
template <class Member>
void clearTyped(const Member& member)
{
    // made() looks at the member without creating it; calling get() first would create all
    // thirteen members on every clear.
    if (member.made() != nullptr)
        member.get()->Clear();
}

// A member the source never made is copied as a new one: one made here takes a new
// one's content, one not made stays unmade.
template <class Member>
void assignTyped(const Member& target, const Member& source)
{
    using Type = std::remove_cvref_t<decltype(*source.get())>;
    if (source.made() != nullptr) {
        assignFrom(target.get(), *source.made());
    } else if (target.made() != nullptr) {
        const Type fresh;
        assignFrom(target.get(), fresh);
    }
}

} // namespace

// The one list of typed members, used for both clearing and copying. A typed member missing here
// would keep its old value after Clear and be lost in Assign. The visitor has to be generic, as
// the members differ in type.
template <class Visit>
void TZXKirokuKomokuValue::VisitTyped(const TZXKirokuKomokuValue& AOther, Visit&& AVisit) const
{
    AVisit(FValueText, AOther.FValueText);
    AVisit(FValueText2, AOther.FValueText2);
    AVisit(FValueNumber, AOther.FValueNumber);
    AVisit(FValueNumber2, AOther.FValueNumber2);
    AVisit(FValueFloat, AOther.FValueFloat);
    AVisit(FValueBoolean, AOther.FValueBoolean);
    AVisit(FValueDate, AOther.FValueDate);
    AVisit(FValueTime, AOther.FValueTime);
    AVisit(FValueDateTime, AOther.FValueDateTime);
    AVisit(FValueDateRange, AOther.FValueDateRange);
    AVisit(FValueTimeRange, AOther.FValueTimeRange);
    AVisit(FValueStrings, AOther.FValueStrings);
    AVisit(FValueSyokuinID, AOther.FValueSyokuinID);
}

void TZXKirokuKomokuValue::ValueClear()
{
    // The value is paired with itself only to satisfy the visitor; the second member is ignored.
    VisitTyped(*this, [](const auto& member, const auto&) { clearTyped(member); });
}

// ASource must not be null, as it is dereferenced at once; Assign checks this before calling.
void TZXKirokuKomokuValue::ValueAssign(const TZXKirokuKomokuValue* ASource)
{
    VisitTyped(*ASource, [](const auto& target, const auto& source) { assignTyped(target, source); });
}

void TZXKirokuKomokuValue::Clear()
{
    TZXBasic::Clear();
    ValueClear();
}

void TZXKirokuKomokuValue::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    const auto* source = zx::zx_cast<TZXKirokuKomokuValue>(Source);
    // A source of another class gives a null cast, so only the base class's copying applies to it.
    // Assigning a value to itself skips the typed members, which already hold the right content.
    if (source != nullptr && source != this)
        ValueAssign(source);
}

TZXKirokuKomokuValueList::TZXKirokuKomokuValueList(TZXObject* AOwner, TZXDataClass AZXDataClass)
    : TZXList(AOwner, AZXDataClass)
{
}
