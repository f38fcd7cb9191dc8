/*
 * Loads, saves and deletes one staff member with affiliations, searches staff by a set of keys,
 * and reads a group's affiliation tree. The single record spans two tables, a staff row and one
 * row per affiliation, and its save fills in a link number for new staff before inserting. Codes
 * and link numbers are worked out on the second SQL object and query, apart from the statements of
 * the load and save. The search builds one statement from whichever keys are set and yields partly
 * filled staff records. The tree comes from a hierarchical query, flattened into a list with
 * parents ahead of their children.
 */
#include "framework/forms/textgrid/ZXSyokuinView.h"

#include "platform/os/PasswordHash.h"

#include "framework/core/TextConversion.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

#include <optional>

ZX_REGISTER_CLASS(TZVSyokuin, TZXPerson)
ZX_REGISTER_CLASS(TZVSyokuinView, TZXBasic)
ZX_REGISTER_CLASS(TZXSyozoku, TZXBasic)
ZX_REGISTER_CLASS(TZXSyozokuCtrl, TZXBasic)

namespace {

const QString kStaffTable = QStringLiteral("BASIC.職員マスタ");
const QString kAffiliationTable = QStringLiteral("BASIC.職員所属");
const QString kTrue = QStringLiteral("2");
const QString kFalse = QStringLiteral("1");
const QString kRetired = QStringLiteral("有");
const QString kWorking = QStringLiteral("無");

// The staff member's own flags, by column.
struct FlagColumn {
    const char* column;
    // Member pointers let one table drive both directions: the load and the save walk
    // kFlagColumns, so a flag added there is read and written without further code.
    TZXBoolean* (TZVSyokuin::*member)() const;
};
constexpr FlagColumn kFlagColumns[] = {
    {"バックアップ担当", &TZVSyokuin::BkTanto},
    {"口座情報表示有無", &TZVSyokuin::KozaDispUmu},
    {"介護支援専門員区分", &TZVSyokuin::KaigoSenmoninKbn},
    {"旧利用者請求表示", &TZVSyokuin::OldRyokinSystem},
    {"MY_MENU_ONLY", &TZVSyokuin::MyMenuOnly},
};

// The emergency contact columns of contact 1 or 2.
QString contactColumn(int index, const char* part)
{
    // Index 0 with "氏名" gives 緊急１氏名 and index 1 gives 緊急２氏名; the digits are full-width, as in the
    // column names.
    return (index == 0 ? QStringLiteral("緊急１") : QStringLiteral("緊急２")) + QString::fromUtf8(part);
}

// A condition "<column> in (:P1, :P2 ...)" with each code bound as an integer.
void addInCondition(TZXSQL& sql, const QString& column, const TStringList& codes, const QString& prefix, bool negate,
                    std::vector<std::unique_ptr<TZXNumber>>& values)
{
    // With column a.職員ＣＤ, codes 12 and 15, prefix Omit and negate set, this adds a.職員ＣＤ not in
    // (:Omit0, :Omit1) and binds 12 and 15. An empty list would leave the parentheses empty, which
    // is not valid SQL, so callers check the count first. Calls for the same statement need
    // different prefixes to keep the parameter names apart.
    QStringList names;
    for (int i = 0; i < codes.Count(); ++i) {
        auto value = std::make_unique<TZXNumber>();
        // A code that is no number is bound as -1, so it takes its place in the list without
        // raising.
        value->SetNumber(zx::strToIntDef(codes[i], -1));
        const QString name = prefix + QString::number(i);
        // The statement is given the address of the value. The value sits in its own heap object,
        // so the address stays the same when the vector grows, and the caller keeps the vector
        // until the statement has run.
        sql.AddWhereParam(name, value.get());
        names.append(QLatin1Char(':') + name);
        values.push_back(std::move(value));
    }
    sql.AddWhereString(column + (negate ? QStringLiteral(" not in (") : QStringLiteral(" in (")) +
                       names.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

// The decimal text of a fixed-point value without trailing zeros.
QString shortestText(double value)
{
    // Four decimals are written first, so there is a point at which the stripping stops: 12.5
    // becomes 12.5000 and then 12.5, and 100 becomes 100.0000, then "100." and finally 100, with
    // its own zeros kept.
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

// ---- staff record ------------------------------------------------------------------------

TZVSyokuin::TZVSyokuin(TObject* AOwner) : TZXPerson(AOwner)
{
    // The code is set up before the move, since ownership passes on with KeyInsert; the returned
    // pointer is what the rest of the class uses. NewSyokuinCD is the callback that supplies the
    // number.
    auto code = std::make_unique<TZXAutoNumber>();
    code->SetListAutoSetType(laCode);
    code->OnGetNewNumber = [] { return NewSyokuinCD(); };
    FSyokuinCD = KeyInsert(std::move(code));
    AutoNumberInsert(FSyokuinCD, atSaving);
    // The staff rows carry no update stamps: the staff row and its affiliations as stored.
    SetRecordGuard(TZXRecordGuard::Compared(
        {kStaffTable, {{QStringLiteral("職員ＣＤ"), [this] { return FSyokuinCD; }}}},
        {{kAffiliationTable, {{QStringLiteral("職員所属ＣＤ"), [this] { return FSyokuinCD; }}}}}));
    FSyokuinKbn = MemberInsert(std::make_unique<TZXText>());
    FSaiyoDay = MemberInsert(std::make_unique<TZXDate>());
    FTaisyokuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FTaisyokuDay = MemberInsert(std::make_unique<TZXDate>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
    FTikiCD = MemberInsert(std::make_unique<TZXText>());
    FKanriKbn = MemberInsert(std::make_unique<TZXText>());
    FPassWord = MemberInsert(std::make_unique<TZXText>());
    FBkTanto = MemberInsert(std::make_unique<TZXBoolean>());
    FKaigoSenmoninKbn = MemberInsert(std::make_unique<TZXBoolean>());
    FKaigoSenmoninNo = MemberInsert(std::make_unique<TZXText>());
    FJitaKbn = MemberInsert(std::make_unique<TZXText>());
    FMyMenuOnly = MemberInsert(std::make_unique<TZXBoolean>());
    FKozaDispUmu = MemberInsert(std::make_unique<TZXBoolean>());
    FOldRyokinSystem = MemberInsert(std::make_unique<TZXBoolean>());
    FSyozokuList = MemberInsert(std::make_unique<TStringList>());
    FSyokuinNumber = MemberInsert(std::make_unique<TZXText>());
    FSyokusekiCD = MemberInsert(std::make_unique<TZXText>());
    FSikakuID = MemberInsert(std::make_unique<TZXNumber>());
    FLinkCD = MemberInsert(std::make_unique<TZXText>());
    // The contacts get the same six fields; index 0 belongs to the 緊急１ columns and index 1 to the
    // 緊急２ columns in load and save.
    for (Contact& contact : FKinkyu) {
        contact.Name = MemberInsert(std::make_unique<TZXText>());
        contact.Yubin = MemberInsert(std::make_unique<TZXYubin>());
        contact.Address = MemberInsert(std::make_unique<TZXAddress>());
        contact.Tel1 = MemberInsert(std::make_unique<TZXTel>());
        contact.Tel2 = MemberInsert(std::make_unique<TZXTel>());
        contact.Biko = MemberInsert(std::make_unique<TZXText>());
    }
    FKoyoKeitaiID = MemberInsert(std::make_unique<TZXNumber>());
    FSakuteiSya = MemberInsert(std::make_unique<TZXNumber>());
    FKaigoCyos = MemberInsert(std::make_unique<TZXNumber>());
    FZenSrvCD = MemberInsert(std::make_unique<TZXNumber>());
    FSetteiNengetu = MemberInsert(std::make_unique<TZXNumber>());
    FItakuKanriToroku = MemberInsert(std::make_unique<TZXText>());
    // Holds the password text as last loaded, next to the editable one, so that the save can hand
    // both to storablePassword.
    FStoredPassWord = MemberInsert(std::make_unique<TZXText>());
}

int TZVSyokuin::NewSyokuinCD()
{
    // Finds the lowest free code from 1 up. Candidates are 1 and each stored code plus one; the
    // outer join keeps those with no staff row, and MIN takes the smallest. With codes 1, 2 and 4
    // the candidates are 1, 2, 3 and 5, of which 3 and 5 are free, so 3 is returned. A gap left by
    // a deleted member is therefore filled again.
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam->clQuery2, rmSelect);
    sql.AddField(QStringLiteral("MIN(COMP.NEXT_CD) NEXT_CD"));
    sql.AddTable(QStringLiteral("basic.職員マスタ"), QStringLiteral("ORG"));
    sql.AddTable(QStringLiteral("(SELECT 1 NEXT_CD FROM DUAL UNION ALL SELECT 職員ＣＤ+1 NEXT_CD FROM basic.職員マスタ "
                                "WHERE 職員ＣＤ >= 1)"),
                 QStringLiteral("COMP"));
    sql.AddWhereString(QStringLiteral("COMP.NEXT_CD = ORG.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("ORG.職員ＣＤ IS NULL"));
    sql.Run();
    int code = 1;
    if (!sql.Error() && !sql.GetEOF() && !sql.LoadString(QStringLiteral("NEXT_CD")).isEmpty())
        code = sql.LoadInteger(QStringLiteral("NEXT_CD"));
    sql.Fin();
    return code;
}

QString TZVSyokuin::NewLinkCD()
{
    // The number has to be above the recipients' link numbers and above those of the staff, so
    // both maxima are taken. With 120 as the highest recipient number and 95 for the staff, r is
    // 121 and s is 96, and 121 is returned; with 300 for the staff it is 301.
    TZXSQL& sql = ZXS2();
    sql.Ini(gFuncParam->clQuery2, rmSelect);
    sql.AddField(QStringLiteral("MAX(連携CD) 連携CD"));
    sql.AddTable(QStringLiteral("BASIC.要介護者マスタ"));
    sql.Run();
    int recipients = 0;
    // MAX over an empty table still returns one row, holding null; the empty text then leaves the
    // highest recipient number at 0.
    if (!sql.Error() && !sql.GetEOF() && !sql.LoadString(QStringLiteral("連携CD")).isEmpty())
        recipients = sql.LoadInteger(QStringLiteral("連携CD"));
    sql.Fin();
    const double r = recipients + 1.0;

    sql.Ini(gFuncParam->clQuery2, rmSelect);
    sql.AddField(QStringLiteral("連携用職員番号"));
    sql.AddTable(kStaffTable);
    sql.AddWhereString(QStringLiteral("連携用職員番号 is not null"));
    sql.AddOrderBy(QStringLiteral("連携用職員番号 desc"));
    sql.Run();
    if (sql.Error()) {
        sql.Fin();
        return QString();
    }
    std::optional<double> largest;
    // The rows are read to the end instead of taking the first: the numbers can be texts, for
    // which descending order puts "9" ahead of "10".
    for (; !sql.GetEOF(); sql.Next()) {
        try {
            const double value = zx::strToCurrency(sql.LoadString(QStringLiteral("連携用職員番号")));
            if (!largest || value > *largest)
                largest = value;
        } catch (const zx::ConversionError&) {
            // Link numbers written by other systems need not be numbers.
        }
    }
    sql.Fin();
    double s = largest.value_or(0) + 1;
    QString candidate = shortestText(s);
    // A result longer than 20 characters starts again at 1. As r is at least 1 when the recipient
    // maximum is not negative, the return below then yields r.
    if (candidate.size() > 20) {
        s = 1;
        candidate = QStringLiteral("1");
    }
    return s > r ? candidate : shortestText(r);
}

bool TZVSyokuin::LoadFromDB()
{
    if (!TZXPerson::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kStaffTable);
    sql.AddWhereEqual(QStringLiteral("職員ＣＤ"), FSyokuinCD);
    sql.Run();
    if (sql.Error())
        return false;
    // A missing staff row is no failure: the fields are left as they are, the affiliations are
    // still read, and the method can return true.
    if (!sql.GetEOF()) {
        // One name object is fed from four columns, so its parts are set singly instead of through
        // LoadClass.
        PersonName()->SetSei(sql.LoadString(QStringLiteral("職員姓")));
        PersonName()->SetMei(sql.LoadString(QStringLiteral("職員名")));
        PersonName()->SetSeiKana(sql.LoadString(QStringLiteral("職員姓カナ")));
        PersonName()->SetMeiKana(sql.LoadString(QStringLiteral("職員名カナ")));
        sql.LoadClass(QStringLiteral("性別"), SeibetuCD());
        sql.LoadClass(QStringLiteral("生年月日"), BirthDay());
        Yubin()->SetYubinText(sql.LoadString(QStringLiteral("郵便番号")));
        Address()->SetAddress1(sql.LoadString(QStringLiteral("住所１")));
        Address()->SetAddress2(sql.LoadString(QStringLiteral("住所２")));
        Tel()->SetTelText(sql.LoadString(QStringLiteral("ＴＥＬ１")));
        Keitai()->SetTelText(sql.LoadString(QStringLiteral("ＴＥＬ２")));
        Fax()->SetTelText(sql.LoadString(QStringLiteral("ＦＡＸ")));
        sql.LoadClass(QStringLiteral("職員区分ＣＤ"), FSyokuinKbn);
        sql.LoadClass(QStringLiteral("採用日付"), FSaiyoDay);
        sql.LoadBoolean(QStringLiteral("退職有無"), FTaisyokuUmu, kRetired);
        sql.LoadClass(QStringLiteral("退職日付"), FTaisyokuDay);
        sql.LoadClass(QStringLiteral("備考"), FBiko);
        sql.LoadClass(QStringLiteral("地域ＣＤ"), FTikiCD);
        sql.LoadClass(QStringLiteral("管理区分"), FKanriKbn);
        sql.LoadClass(QStringLiteral("パスワード"), FPassWord);
        // Must follow the read of the column: the save passes this copy along with the current
        // text, which may have been edited since.
        FStoredPassWord->Assign(FPassWord);
        for (const FlagColumn& flag : kFlagColumns)
            sql.LoadBoolean(QString::fromUtf8(flag.column), (this->*flag.member)(), kTrue);
        sql.LoadClass(QStringLiteral("介護支援専門員番号"), FKaigoSenmoninNo);
        sql.LoadClass(QStringLiteral("自他区分"), FJitaKbn);
        sql.LoadClass(QStringLiteral("職員番号"), FSyokuinNumber);
        sql.LoadClass(QStringLiteral("職責区分"), FSyokusekiCD);
        sql.LoadClass(QStringLiteral("資格ID"), FSikakuID);
        sql.LoadClass(QStringLiteral("連携用職員番号"), FLinkCD);
        for (int i = 0; i < 2; ++i) {
            const Contact& contact = FKinkyu[i];
            sql.LoadClass(contactColumn(i, "氏名"), contact.Name);
            contact.Yubin->SetYubinText(sql.LoadString(contactColumn(i, "郵便番号")));
            contact.Address->SetAddress1(sql.LoadString(contactColumn(i, "住所１")));
            contact.Address->SetAddress2(sql.LoadString(contactColumn(i, "住所２")));
            contact.Tel1->SetTelText(sql.LoadString(contactColumn(i, "ＴＥＬ１")));
            contact.Tel2->SetTelText(sql.LoadString(contactColumn(i, "ＴＥＬ２")));
            sql.LoadClass(contactColumn(i, "備考"), contact.Biko);
        }
        sql.LoadClass(QStringLiteral("雇用形態"), FKoyoKeitaiID);
        sql.LoadClass(QStringLiteral("策定責任者"), FSakuteiSya);
        sql.LoadClass(QStringLiteral("介護調査員"), FKaigoCyos);
        sql.LoadClass(QStringLiteral("前回サービス機関ＣＤ"), FZenSrvCD);
        sql.LoadClass(QStringLiteral("設定年月"), FSetteiNengetu);
        sql.LoadClass(QStringLiteral("委託管理登録"), FItakuKanriToroku);
    }
    sql.Fin();

    // The list is emptied first so that loading the same object again does not double the
    // affiliations.
    FSyozokuList->Clear();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kAffiliationTable);
    sql.AddWhere(QStringLiteral("職員所属ＣＤ = :SyokuinCD"), QStringLiteral("SyokuinCD"), FSyokuinCD);
    sql.AddOrderBy(QStringLiteral("サービス機関ＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        FSyozokuList->Add(sql.LoadString(QStringLiteral("サービス機関ＣＤ")));
    sql.Fin();
    return true;
}

bool TZVSyokuin::SaveToDB()
{
    if (!TZXPerson::SaveToDB())
        return false;
    // A member who is not retired keeps no retirement date: one left over from an earlier
    // retirement is nulled before the row is written.
    if (!FTaisyokuUmu->Value())
        FTaisyokuDay->SetIsNull(true);
    // Just new records get a link number, and one already given is kept. An existing member
    // without one stays without it through later saves.
    if (FLinkCD->IsNull() && DataStatus() == dsNewData)
        FLinkCD->SetText(NewLinkCD());

    TZXSQL& sql = ZXS();
    // There is no update branch: existing members are inserted as a whole row too. A column left
    // out of the list below is therefore not carried over from the stored row.
    sql.Ini(gFuncParam->clQuery1, rmInsert);
    sql.AddTable(kStaffTable);
    sql.SaveClass(QStringLiteral("職員ＣＤ"), FSyokuinCD);
    sql.SaveString(QStringLiteral("職員姓カナ"), PersonName()->SeiKana());
    sql.SaveString(QStringLiteral("職員名カナ"), PersonName()->MeiKana());
    sql.SaveString(QStringLiteral("職員姓"), PersonName()->Sei());
    sql.SaveString(QStringLiteral("職員名"), PersonName()->Mei());
    sql.SaveClass(QStringLiteral("性別"), SeibetuCD());
    sql.SaveClass(QStringLiteral("生年月日"), BirthDay());
    sql.SaveString(QStringLiteral("郵便番号"), Yubin()->GetYubinText());
    sql.SaveString(QStringLiteral("住所１"), Address()->Address1());
    sql.SaveString(QStringLiteral("住所２"), Address()->Address2());
    sql.SaveString(QStringLiteral("ＴＥＬ１"), Tel()->GetTelText());
    sql.SaveString(QStringLiteral("ＴＥＬ２"), Keitai()->GetTelText());
    sql.SaveString(QStringLiteral("ＦＡＸ"), Fax()->GetTelText());
    sql.SaveClass(QStringLiteral("職員区分ＣＤ"), FSyokuinKbn);
    sql.SaveClass(QStringLiteral("採用日付"), FSaiyoDay);
    // The two texts are given with false first, then true: 無 for working and 有 for retired,
    // matching the load's test for 有.
    sql.SaveBoolean(QStringLiteral("退職有無"), FTaisyokuUmu, kWorking, kRetired);
    sql.SaveClass(QStringLiteral("退職日付"), FTaisyokuDay);
    sql.SaveClass(QStringLiteral("備考"), FBiko);
    sql.SaveClass(QStringLiteral("地域ＣＤ"), FTikiCD);
    sql.SaveClass(QStringLiteral("管理区分"), FKanriKbn);
    // Kept as a hash like a user's password, never as typed.
    sql.SaveString(QStringLiteral("パスワード"), os::storablePassword(FPassWord->Text(), FStoredPassWord->Text()));
    sql.SaveClass(QStringLiteral("策定責任者"), FSakuteiSya);
    sql.SaveClass(QStringLiteral("介護調査員"), FKaigoCyos);
    sql.SaveClass(QStringLiteral("前回サービス機関ＣＤ"), FZenSrvCD);
    sql.SaveClass(QStringLiteral("設定年月"), FSetteiNengetu);
    sql.SaveClass(QStringLiteral("委託管理登録"), FItakuKanriToroku);
    for (const FlagColumn& flag : kFlagColumns)
        sql.SaveBoolean(QString::fromUtf8(flag.column), (this->*flag.member)(), kFalse, kTrue);
    sql.SaveClass(QStringLiteral("介護支援専門員番号"), FKaigoSenmoninNo);
    sql.SaveClass(QStringLiteral("自他区分"), FJitaKbn);
    sql.SaveClass(QStringLiteral("職員番号"), FSyokuinNumber);
    sql.SaveClass(QStringLiteral("職責区分"), FSyokusekiCD);
    sql.SaveClass(QStringLiteral("資格ID"), FSikakuID);
    sql.SaveClass(QStringLiteral("連携用職員番号"), FLinkCD);
    for (int i = 0; i < 2; ++i) {
        const Contact& contact = FKinkyu[i];
        sql.SaveClass(contactColumn(i, "氏名"), contact.Name);
        sql.SaveString(contactColumn(i, "郵便番号"), contact.Yubin->GetYubinText());
        sql.SaveString(contactColumn(i, "住所１"), contact.Address->Address1());
        sql.SaveString(contactColumn(i, "住所２"), contact.Address->Address2());
        sql.SaveString(contactColumn(i, "ＴＥＬ１"), contact.Tel1->GetTelText());
        sql.SaveString(contactColumn(i, "ＴＥＬ２"), contact.Tel2->GetTelText());
        sql.SaveClass(contactColumn(i, "備考"), contact.Biko);
    }
    sql.SaveClass(QStringLiteral("雇用形態"), FKoyoKeitaiID);
    sql.Run();
    if (sql.Error())
        return false;

    for (int i = 0; i < FSyozokuList->Count(); ++i) {
        // An affiliation that is no organisation code is a programming fault of the
        // caller: it raises out of the save, and the caller's transaction rolls back.
        const int kikan = zx::strToInt((*FSyozokuList)[i]);
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kAffiliationTable);
        sql.SaveInteger(QStringLiteral("サービス機関ＣＤ"), kikan);
        sql.SaveClass(QStringLiteral("職員所属ＣＤ"), FSyokuinCD);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZVSyokuin::DeleteDB()
{
    if (!TZXPerson::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kStaffTable);
    sql.AddWhereEqual(QStringLiteral("職員ＣＤ"), FSyokuinCD);
    sql.Run();
    // If the staff row cannot be deleted, the affiliations are not touched.
    if (sql.Error())
        return false;
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kAffiliationTable);
    sql.AddWhere(QStringLiteral("職員所属ＣＤ = :SyokuinCD"), QStringLiteral("SyokuinCD"), FSyokuinCD);
    sql.Run();
    return !sql.Error();
}

// ---- staff list ------------------------------------------------------------------------

TZVSyokuinView::TZVSyokuinView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The key fields steer the search. A null, empty or false condition adds nothing to the
    // statement, except that FCAddAdmin works the other way round: its false value adds a
    // restriction.
    FCKana = KeyInsert(std::make_unique<TZXText>());
    FCSvJigyosya = KeyInsert(std::make_unique<TZXText>());
    FCJitaKbn = KeyInsert(std::make_unique<TZXText>());
    FCSvJigyosyaList = KeyInsert(std::make_unique<TStringList>());
    FCHyojiJyun = KeyInsert(std::make_unique<TZXText>());
    FCSeibetuCD = KeyInsert(std::make_unique<TZXText>());
    FCKinmuJyokyo = KeyInsert(std::make_unique<TZXText>());
    FCSyokuinKbn = KeyInsert(std::make_unique<TZXText>());
    FCNodeID = KeyInsert(std::make_unique<TZXNumber>());
    FCIsSystemUser = KeyInsert(std::make_unique<TZXBoolean>());
    FCKaigoSenmoninKbn = KeyInsert(std::make_unique<TZXBoolean>());
    FCOmmitSyokuinList = KeyInsert(std::make_unique<TStringList>());
    FCAddAdmin = KeyInsert(std::make_unique<TZXBoolean>());
    FCExistLinkCD = KeyInsert(std::make_unique<TZXBoolean>());
    FCKoyoKeitaiID = KeyInsert(std::make_unique<TZXNumber>());
    FCSikakuIDList = KeyInsert(std::make_unique<TStringList>());
    FSyokuinList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVSyokuin>()));
}

TZVSyokuin* TZVSyokuinView::Syokuin(int Index) const
{
    return zx::zx_cast<TZVSyokuin>(FSyokuinList->Items(Index));
}

TZVSyokuin* TZVSyokuinView::FindSyokuin(int ASyokuinCD) const
{
    for (int i = 0; i < FSyokuinList->Count(); ++i) {
        // The null test keeps an entry without a code from being returned for whatever number a
        // null field reports.
        if (Syokuin(i)->SyokuinCD()->Number() == ASyokuinCD && !Syokuin(i)->SyokuinCD()->IsNull())
            return Syokuin(i);
    }
    return nullptr;
}

bool TZVSyokuinView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // Holds the numbers bound by addInCondition. It has to live until the statement has run, so it
    // is declared for the whole method and not inside the branches.
    std::vector<std::unique_ptr<TZXNumber>> bound;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    // The joins added below can give one member several rows: someone affiliated with offices 5
    // and 7 appears twice when the list names both. The fields come from the staff table alone, so
    // those rows are equal and DISTINCT leaves one. Selecting a field of a joined table would
    // bring the repeats back.
    sql.SetIsDistinct(true);
    sql.AddField(QStringLiteral("a.職員ＣＤ,a.職員姓カナ,a.職員名カナ,a.職員姓,a.職員名"));
    sql.AddField(QStringLiteral("a.性別,a.職員区分ＣＤ,a.介護支援専門員区分,a.介護支援専門員番号,a.職員番号"));
    sql.AddField(QStringLiteral("a.退職有無,a.退職日付"));
    sql.AddField(QStringLiteral("a.連携用職員番号"));
    sql.AddField(QStringLiteral("a.雇用形態"));
    sql.AddField(QStringLiteral("a.資格ID"));
    sql.AddField(QStringLiteral("a.自他区分"));
    sql.AddTable(kStaffTable, QStringLiteral("a"));
    if (!FCKana->IsNull()) {
        // The two readings are trimmed and joined before the prefix test, so the input may run on
        // into the given name: ヤマダタ finds surname ヤマダ with given name タロウ.
        sql.AddWhere(QStringLiteral("RTRIM(a.職員姓カナ) || RTRIM(a.職員名カナ) like :Kana || '%'"), QStringLiteral("Kana"),
                     FCKana);
    }
    if (!FCSvJigyosya->IsNull()) {
        // Aliases b and c are separate joins to the same table. With both keys set, a member needs
        // an affiliation with the single office and one with an office of the list; they may be
        // different rows.
        sql.AddTable(QStringLiteral("Basic.職員所属"), QStringLiteral("b"));
        sql.AddWhereString(QStringLiteral("a.職員ＣＤ = b.職員所属ＣＤ"));
        sql.AddWhere(QStringLiteral("b.サービス機関ＣＤ = :SvJigyosya"), QStringLiteral("SvJigyosya"), FCSvJigyosya);
    }
    // The member with code 9999999 is left out unless CAddAdmin is set.
    if (!FCAddAdmin->Value())
        sql.AddWhereString(QStringLiteral("a.職員ＣＤ <> 9999999"));
    if (FCSvJigyosyaList->Count() > 0) {
        sql.AddTable(QStringLiteral("Basic.職員所属"), QStringLiteral("c"));
        sql.AddWhereString(QStringLiteral("a.職員ＣＤ = c.職員所属ＣＤ"));
        addInCondition(sql, QStringLiteral("c.サービス機関ＣＤ"), *FCSvJigyosyaList, QStringLiteral("SvKikan"), false, bound);
    }
    if (!FCNodeID->IsNull()) {
        // Direct members of the node: the staff rows (attribute 2) whose parent is the
        // node, in the open key's group.
        sql.AddTable(QStringLiteral("GROUPWARE.UG職員所属"), QStringLiteral("d"));
        sql.AddWhere(QStringLiteral("d.親所属ID = :NodeID"), QStringLiteral("NodeID"), FCNodeID);
        sql.AddWhereString(QStringLiteral("d.属性 = 2"));
        sql.AddWhereString(QStringLiteral("d.職員ID = a.職員ＣＤ"));
        sql.AddWhere(QStringLiteral("d.運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                     ZXOpenKey()->ZXUnyoGroupID());
    }
    // An inner join used as a filter: members without a row in the user table drop out.
    if (FCIsSystemUser->Value()) {
        sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("u"));
        sql.AddWhereString(QStringLiteral("a.職員ＣＤ = u.職員ID"));
    }
    if (FCOmmitSyokuinList->Count() > 0)
        addInCondition(sql, QStringLiteral("a.職員ＣＤ"), *FCOmmitSyokuinList, QStringLiteral("Omit"), true, bound);
    // Trailing blanks of the stored value are trimmed so that a padded column equals the plain key
    // text.
    if (!FCSeibetuCD->IsNull())
        sql.AddWhere(QStringLiteral("RTRIM(a.性別) = :SeibetuCD"), QStringLiteral("SeibetuCD"), FCSeibetuCD);
    if (!FCJitaKbn->IsNull())
        sql.AddWhere(QStringLiteral("a.自他区分 = :JitaKbn"), QStringLiteral("JitaKbn"), FCJitaKbn);
    // 1 keeps working staff and 2 retired staff. An empty text, a text that is no number or
    // another number falls to the default and filters nothing.
    switch (zx::strToIntDef(FCKinmuJyokyo->Text(), 0)) {
    case 1:
        sql.AddWhereString(QStringLiteral("a.退職有無 = '無' "));
        break;
    case 2:
        sql.AddWhereString(QStringLiteral("a.退職有無 = '有' "));
        break;
    default:
        break;
    }
    if (!FCSyokuinKbn->IsNull())
        sql.AddWhere(QStringLiteral("a.職員区分ＣＤ = :SyokuinKbn"), QStringLiteral("SyokuinKbn"), FCSyokuinKbn);
    if (FCKaigoSenmoninKbn->Value())
        sql.AddWhereString(QStringLiteral("a.介護支援専門員区分 = '2'"));
    if (FCExistLinkCD->Value())
        sql.AddWhereString(QStringLiteral("a.連携用職員番号 is not null"));
    if (!FCKoyoKeitaiID->IsNull())
        sql.AddWhere(QStringLiteral("a.雇用形態 = :KoyoKeitaiID"), QStringLiteral("KoyoKeitaiID"), FCKoyoKeitaiID);
    if (FCSikakuIDList->Count() > 0)
        addInCondition(sql, QStringLiteral("a.資格ID"), *FCSikakuIDList, QStringLiteral("Sikaku"), false, bound);
    // A value other than 1, 2 and 3 leaves the order to the database.
    switch (zx::strToIntDef(FCHyojiJyun->Text(), 0)) {
    case 1:
        sql.AddOrderBy(QStringLiteral("RTRIM(a.職員姓カナ) || RTRIM(a.職員名カナ)"));
        break;
    case 2:
        // Padding to 20 places makes the text order follow the number: "9" and "10" then end in 09
        // and 10, so 9 comes first, while unpadded text would put 10 first.
        sql.AddOrderBy(QStringLiteral("LPAD(a.職員番号, 20, '0')"));
        break;
    case 3:
        sql.AddOrderBy(QStringLiteral("a.職員区分ＣＤ, RTRIM(a.職員姓カナ) || RTRIM(a.職員名カナ)"));
        break;
    default:
        break;
    }
    sql.Run();
    if (sql.Error())
        return false;
    // The entries carry just the columns selected above. Address, phones, password, contacts and
    // affiliations are not read, so an entry has to be loaded by its code before it is edited and
    // saved, or the insert would write without those values.
    for (; !sql.GetEOF(); sql.Next()) {
        auto* staff = zx::zx_cast<TZVSyokuin>(FSyokuinList->ZXAdd());
        staff->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("職員ＣＤ"), staff->SyokuinCD());
        staff->PersonName()->SetSei(sql.LoadString(QStringLiteral("職員姓")));
        staff->PersonName()->SetMei(sql.LoadString(QStringLiteral("職員名")));
        staff->PersonName()->SetSeiKana(sql.LoadString(QStringLiteral("職員姓カナ")));
        staff->PersonName()->SetMeiKana(sql.LoadString(QStringLiteral("職員名カナ")));
        sql.LoadClass(QStringLiteral("性別"), staff->SeibetuCD());
        sql.LoadClass(QStringLiteral("職員区分ＣＤ"), staff->SyokuinKbn());
        sql.LoadBoolean(QStringLiteral("介護支援専門員区分"), staff->KaigoSenmoninKbn(), kTrue);
        sql.LoadClass(QStringLiteral("介護支援専門員番号"), staff->KaigoSenmoninNo());
        sql.LoadClass(QStringLiteral("職員番号"), staff->SyokuinNumber());
        sql.LoadBoolean(QStringLiteral("退職有無"), staff->TaisyokuUmu(), kRetired);
        sql.LoadClass(QStringLiteral("退職日付"), staff->TaisyokuDay());
        sql.LoadClass(QStringLiteral("連携用職員番号"), staff->LinkCD());
        sql.LoadClass(QStringLiteral("雇用形態"), staff->KoyoKeitaiID());
        sql.LoadClass(QStringLiteral("資格ID"), staff->SikakuID());
        sql.LoadClass(QStringLiteral("自他区分"), staff->JitaKbn());
    }
    sql.Fin();
    return true;
}

// ---- affiliation tree ----------------------------------------------------------------

TZXSyozoku::TZXSyozoku(TObject* AOwner) : TZXBasic(AOwner)
{
    FSyozokuID = MemberInsert(std::make_unique<TZXNumber>());
    FSyozokuID->SetListAutoSetType(laCode);
    FOyaSyozokuID = MemberInsert(std::make_unique<TZXNumber>());
    FSyozokuName = MemberInsert(std::make_unique<TZXText>());
    FSyozokuName->SetListAutoSetType(laName);
    FSyozokuLevel = MemberInsert(std::make_unique<TZXNumber>());
}

TZXSyozokuCtrl::TZXSyozokuCtrl(TObject* AOwner) : TZXBasic(AOwner)
{
    FSyozokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXSyozoku>()));
}

TZXSyozoku* TZXSyozokuCtrl::Syozoku(int Index) const
{
    return zx::zx_cast<TZXSyozoku>(FSyozokuList->Items(Index));
}

bool TZXSyozokuCtrl::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    // The group number goes into the link condition as text: it is the key's own
    // integer, never outside input.
    const int group = ZXOpenKey()->ZXUnyoGroupID()->Number();
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddField(QStringLiteral("所属ID,親所属ID,所属名,Level"));
    sql.AddTable(QStringLiteral("GROUPWARE.UG職員所属"));
    sql.AddWhere(QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"),
                 ZXOpenKey()->ZXUnyoGroupID());
    // Rows with attribute 1 are the nodes of the tree; the staff rows with attribute 2, which the
    // staff search joins, stay out.
    sql.AddWhereString(QStringLiteral("属性 = 1"));
    // The walk starts from the group's nodes without a parent. START WITH and CONNECT BY name the
    // group themselves because Oracle applies a plain WHERE condition after the tree is built;
    // with the WHERE alone, equal node numbers of other groups would be followed too.
    sql.AddStartWith(QStringLiteral("親所属ID is null and 運用グループID = ") + QString::number(group));
    sql.AddConnectByPrior(QStringLiteral("所属ID = 親所属ID and 運用グループID = ") + QString::number(group));
    // Sorting among siblings keeps each branch together. With root 1, its children 2 and 5, and 7
    // below 2, the rows come as 1, 2, 7, 5 with levels 1, 2, 3, 2; a plain ORDER BY would put 5
    // between 2 and 7.
    sql.AddOrderSiblingsBy(QStringLiteral("所属ID"));
    sql.Run();
    if (sql.Error())
        return false;
    // The rows are kept flat in the order of the walk; the parent number and the level stored with
    // them carry the nesting.
    for (; !sql.GetEOF(); sql.Next()) {
        auto* node = zx::zx_cast<TZXSyozoku>(FSyozokuList->ZXAdd());
        sql.LoadClass(QStringLiteral("所属ID"), node->SyozokuID());
        sql.LoadClass(QStringLiteral("親所属ID"), node->OyaSyozokuID());
        sql.LoadClass(QStringLiteral("所属名"), node->SyozokuName());
        sql.LoadClass(QStringLiteral("Level"), node->SyozokuLevel());
    }
    sql.Fin();
    return true;
}
