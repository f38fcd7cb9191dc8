/*
 * Fills identifier fields with the names and attributes of the master record they point to. A load
 * builds a select request with the object itself as parameter P, so the identifier has to be set
 * first, and a callback copies the first row into the cached fields. Clear and Assign call the
 * base class for the identifier and then treat the cached fields in the same way. The user
 * identifier has no load here: its names come from its setters or from Assign.
 */
#include "framework/core/ZXIdentifiers.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXCoreServices.h"

ZX_REGISTER_CLASS(TZXRiyosyaID, TZXText)
ZX_REGISTER_CLASS(TZXSyokuinID, TZXNumber)
ZX_REGISTER_CLASS(TZXKikanID, TZXNumber)
ZX_REGISTER_CLASS(TZXUserID, TZXNumber)
ZX_REGISTER_CLASS(TZXUnyoTypeID, TZXNumber)
ZX_REGISTER_CLASS(TZXProgramID, TZXNumber)
ZX_REGISTER_CLASS(TZXUnyoGroupID, TZXNumber)
ZX_REGISTER_CLASS(TZXUnyoProjectID, TZXNumber)
ZX_REGISTER_CLASS(TZXUnyoGyomuID, TZXNumber)
ZX_REGISTER_CLASS(TZXUnyoReportID, TZXNumber)
ZX_REGISTER_CLASS(TZXSubjectID, TZXNumber)
ZX_REGISTER_CLASS(TZXTimeSpanID, TZXNumber)

namespace {

// The width handed to padRightToBytes, which measures in bytes.
constexpr int recipientIdLength = 15;

// Both parts are trimmed, so "A " and " B" give "A B". The blank between them is added in any
// case: two empty parts give a single blank, not an empty text.
QString joinedName(const zx::RowReader& row, const QString& surnameColumn, const QString& givenNameColumn)
{
    return zx::trimBlanks(row.text(surnameColumn)) + QLatin1Char(' ') + zx::trimBlanks(row.text(givenNameColumn));
}

} // namespace

// TZXRiyosyaID

void TZXRiyosyaID::Clear()
{
    TZXText::Clear();
    FRiyosyaName.clear();
    FRiyosyaKanaName.clear();
    FSeibetu.clear();
    FRiyosyaNameWithComment.clear();
    // -1 stands for no known care level, here and in LoadFromDB2.
    FYokaigoKbnID = -1;
}

void TZXRiyosyaID::Assign(const TZXObject* Source)
{
    TZXText::Assign(Source);
    // A source of another class passes on only what the base class copies; the cached attributes
    // here then stay as they were.
    if (const TZXRiyosyaID* source = zx::zx_cast<TZXRiyosyaID>(Source)) {
        FRiyosyaName = source->FRiyosyaName;
        FRiyosyaKanaName = source->FRiyosyaKanaName;
        FSeibetu = source->FSeibetu;
        FYokaigoKbnID = source->FYokaigoKbnID;
        FRiyosyaNameWithComment = source->FRiyosyaNameWithComment;
    }
}

QString TZXRiyosyaID::GetRiyosyaID(int Index) const
{
    // Removes each "*" in the text, not just the trailing ones. An index other than 1 gives the
    // stored text.
    if (Index == 1)
        return QString(FText).remove(QLatin1Char('*'));
    return FText;
}

void TZXRiyosyaID::SetRiyosyaID(int, const QString& Value)
{
    // "R0012" is stored with ten "*" behind it. An empty value stays empty, so that a cleared
    // identifier does not become a text of fifteen "*".
    FText = Value.isEmpty() ? Value : zx::padRightToBytes(Value, QLatin1Char('*'), recipientIdLength);
}

bool TZXRiyosyaID::LoadFromDB()
{
    zx::SelectRequest request;
    request.fields = {QStringLiteral("氏名姓"), QStringLiteral("氏名名"), QStringLiteral("氏名姓カナ"),
                      QStringLiteral("氏名名カナ"), QStringLiteral("性別"), QStringLiteral("補足コメント")};
    request.tables = {QStringLiteral("basic.要介護者マスタ")};
    request.conditions = {QStringLiteral("ＩＤ番号 = :P")};
    // The parameter carries the padded text, the form in which the recipient tables hold the ID.
    request.parameters = {{QStringLiteral("P"), this}};
    // The care level is not touched by this load; only LoadFromDB2 reads it.
    return zx::coreServices().selectFirstRow(request, [this](const zx::RowReader& row) {
        FRiyosyaName = joinedName(row, QStringLiteral("氏名姓"), QStringLiteral("氏名名"));
        FRiyosyaKanaName = joinedName(row, QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ"));
        FSeibetu = row.text(QStringLiteral("性別"));
        FRiyosyaNameWithComment = row.text(QStringLiteral("補足コメント"));
    });
}

bool TZXRiyosyaID::LoadFromDB2(TDateTime AKijyunDate)
{
    if (!LoadFromDB())
        return false;
    // Reset before the second query, so that a date no certification covers gives -1 and not the
    // level left from an earlier recipient or date.
    FYokaigoKbnID = -1;
    zx::SelectRequest request;
    request.fields = {QStringLiteral("二次要介護区分ＣＤ")};
    request.tables = {QStringLiteral("basic.要介護認定情報履歴")};
    request.conditions = {QStringLiteral("ＩＤ番号 = :P")};
    request.parameters = {{QStringLiteral("P"), this}};
    request.period = zx::SelectRequest::PeriodCondition{QStringLiteral("有効期間開始"),
                                                        QStringLiteral("有効期間終了"), AKijyunDate};
    // When several certifications cover the date, the one with the highest sequence number is the
    // first row: of 3 and 5, number 5 is used.
    request.orderBy = {QStringLiteral("ＳＥＱＮＯ desc")};
    return zx::coreServices().selectFirstRow(request, [this](const zx::RowReader& row) {
        // A certification row without a level names none.
        const QString level = QStringLiteral("二次要介護区分ＣＤ");
        FYokaigoKbnID = row.isNull(level) ? -1 : row.integer(level);
    });
}

// TZXSyokuinID

void TZXSyokuinID::Clear()
{
    TZXNumber::Clear();
    FSyokuinName.clear();
    FSikakuID.clear();
    FSyokuinSei.clear();
    FSyokuinMei.clear();
    FSeibetu.clear();
}

void TZXSyokuinID::Assign(const TZXObject* Source)
{
    TZXNumber::Assign(Source);
    if (const TZXSyokuinID* source = zx::zx_cast<TZXSyokuinID>(Source)) {
        FSyokuinName = source->FSyokuinName;
        FSikakuID = source->FSikakuID;
        FSyokuinSei = source->FSyokuinSei;
        FSyokuinMei = source->FSyokuinMei;
        FSeibetu = source->FSeibetu;
    }
}

bool TZXSyokuinID::LoadFromDB()
{
    // Emptied before the query, so an unknown staff code ends with empty texts, where the
    // recipient's load would keep the old ones.
    FSyokuinName.clear();
    FSikakuID.clear();
    FSyokuinSei.clear();
    FSyokuinMei.clear();
    FSeibetu.clear();
    zx::SelectRequest request;
    request.fields = {QStringLiteral("職員姓"), QStringLiteral("職員名"), QStringLiteral("資格ID"),
                      QStringLiteral("性別")};
    request.tables = {QStringLiteral("basic.職員マスタ")};
    request.conditions = {QStringLiteral("職員ＣＤ = :P")};
    request.parameters = {{QStringLiteral("P"), this}};
    return zx::coreServices().selectFirstRow(request, [this](const zx::RowReader& row) {
        FSyokuinSei = zx::trimBlanks(row.text(QStringLiteral("職員姓")));
        FSyokuinMei = zx::trimBlanks(row.text(QStringLiteral("職員名")));
        FSyokuinName = FSyokuinSei + QLatin1Char(' ') + FSyokuinMei;
        const QString qualification = QStringLiteral("資格ID");
        // A stored 3 becomes the text "3". Null or an empty column becomes an empty text, so a
        // missing qualification is not mistaken for a number.
        FSikakuID = row.isNull(qualification) || row.text(qualification).isEmpty()
                        ? QString()
                        : QString::number(row.integer(qualification));
        FSeibetu = row.text(QStringLiteral("性別"));
    });
}

// TZXKikanID

void TZXKikanID::Clear()
{
    TZXNumber::Clear();
    FKikanName.clear();
    FSigenCD = -1;
    // -1 marks a code that is not set, as in the field declarations.
    FJigyosyaCD = -1;
    FJigyosyoCD = -1;
}

void TZXKikanID::Assign(const TZXObject* Source)
{
    TZXNumber::Assign(Source);
    if (const TZXKikanID* source = zx::zx_cast<TZXKikanID>(Source)) {
        FKikanName = source->FKikanName;
        FSigenCD = source->FSigenCD;
        FJigyosyaCD = source->FJigyosyaCD;
        FJigyosyoCD = source->FJigyosyoCD;
    }
}

bool TZXKikanID::LoadFromDB()
{
    zx::SelectRequest request;
    request.fields = {QStringLiteral("A.サービス機関名"), QStringLiteral("A.社会資源ＣＤ"), QStringLiteral("A.事業所ＣＤ"),
                      QStringLiteral("B.事業者ＣＤ"),     QStringLiteral("C.事業者区分"), QStringLiteral("A.施設等区分ＣＤ"),
                      QStringLiteral("C.サービス分類区分"), QStringLiteral("C.保険給付区分")};
    request.tables = {QStringLiteral("basic.サービス機関 A"), QStringLiteral("basic.事業所マスタ B"),
                      QStringLiteral("basic.社会資源マスタ C")};
    // Both joins are inner ones: an organisation without a matching office or social-resource row
    // counts as not found, and its fields are not filled.
    request.conditions = {QStringLiteral("A.サービス機関ＣＤ = :P"), QStringLiteral("A.事業所ＣＤ = B.事業所ＣＤ"),
                          QStringLiteral("A.社会資源ＣＤ = C.社会資源ＣＤ")};
    request.parameters = {{QStringLiteral("P"), this}};
    return zx::coreServices().selectFirstRow(request, [this](const zx::RowReader& row) {
        // The select list names columns with their table alias, but they are read by the bare
        // name. This works because no bare name occurs twice in the list; a column added later
        // must keep to that.
        FKikanName = zx::trimBlanks(row.text(QStringLiteral("サービス機関名")));
        FSigenCD = row.integer(QStringLiteral("社会資源ＣＤ"));
        FJigyosyoCD = row.integer(QStringLiteral("事業所ＣＤ"));
        FJigyosyaCD = row.integer(QStringLiteral("事業者ＣＤ"));
        FJigyosyaKbn = row.text(QStringLiteral("事業者区分"));
        FSisetuKbn = row.integer(QStringLiteral("施設等区分ＣＤ"));
        FServiceBunruiKbn = row.text(QStringLiteral("サービス分類区分"));
        FHokenKyufuKbn = row.text(QStringLiteral("保険給付区分"));
    });
}

// TZXUserID

void TZXUserID::Clear()
{
    TZXNumber::Clear();
    FUserName.clear();
    FNickName.clear();
    FDisplayName.clear();
}

void TZXUserID::Assign(const TZXObject* Source)
{
    TZXNumber::Assign(Source);
    // The three names are copied as they stand, without a query, so they are as old as those of
    // the source.
    if (const TZXUserID* source = zx::zx_cast<TZXUserID>(Source)) {
        FUserName = source->FUserName;
        FNickName = source->FNickName;
        FDisplayName = source->FDisplayName;
    }
}
