/*
 * Loads, saves, checks and deletes a recipient as one unit: the master row, the photo, the family
 * diagram and the lists of family members, diseases, handbooks and accounts. A save does not
 * update rows but inserts all of them anew, so the object must hold everything that was stored.
 * TZVRiyosya runs the statements and supplies the recipient's id and the position of each list
 * item, while most item classes only move their own columns through LoadRow and SaveRow. The id
 * comes from the open key, which has to be set before any of this. Each step stops at the first
 * failure and returns false.
 */
#include "framework/business/recipients/ZVRiyosya.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/business/recipients/RecipientRows.h"
#include "framework/business/recipients/ZXAuthoring.h"

#include "platform/rtl/DateTime.h"

#include <limits>
#include <optional>

ZX_REGISTER_CLASS(TZVKazoku, TZXPerson)
ZX_REGISTER_CLASS(TZVRiyosyaShippei, TZXBasic)
ZX_REGISTER_CLASS(TZVRiyosyaTecyo, TZXBasic)
ZX_REGISTER_CLASS(TZVRiyosyaKoza, TZXBasic)
ZX_REGISTER_CLASS(TZVRiyosyaFaceImage, TZXImageData)
ZX_REGISTER_CLASS(TZVRiyosya, TZXPerson)

namespace {

const QString kMasterTable = QStringLiteral("BASIC.要介護者マスタ");
const QString kFamilyTable = QStringLiteral("BASIC.家族状況");
const QString kDiseaseTable = QStringLiteral("BASIC.利用者疾病状況");
const QString kHandbookTable = QStringLiteral("BASIC.RK利用者手帳");
const QString kAccountTable = QStringLiteral("BASIC.R利用者口座情報");
const QString kPhotoTable = QStringLiteral("BASIC.要介護者写真");
// The key column of most tables here. The handbook table calls it 利用者ID instead, so code that
// loops over tables with kId has to treat that one apart.
const QString kId = QStringLiteral("ＩＤ番号");
const QString kOrder = QStringLiteral("順位");
// The tables hold two codings for flags: "1" no and "2" yes, or "0" no and "1" yes. The text "1"
// therefore means opposite things in the two, and a column must use the same pair when it is
// loaded and saved. For example, 主介護者 follows the first coding and 請求先区分 the second.
const QString kYes2 = QStringLiteral("2");
const QString kNo1 = QStringLiteral("1");
const QString kYes1 = QStringLiteral("1");
const QString kNo0 = QStringLiteral("0");

template <class T>
T* member(TZXData& owner)
{
    // The owner keeps the object; the pointer stored in the class is only a shortcut to it and
    // must not be deleted.
    return owner.MemberInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    // Resolved again for each statement; nothing is kept here between calls.
    return TZXSystemConnection{}.Resolved();
}

// A statement on the host's shared query.
class Statement : public TZXLockingSQL {
public:
    Statement(TRunMode AMode, const QString& ATable)
    {
        // The constructor only prepares the statement. Callers add fields, conditions or values
        // and then call Ok once; after a select they read the rows and end with Fin.
        IniOn(host(), AMode);
        AddTable(ATable);
    }
    // Runs it; true when it succeeded.
    bool Ok()
    {
        Run();
        return !Error();
    }
};

// The person columns every person row of these tables shares.
void loadPersonName(TZXSQL& ASql, TZXPerson& APerson)
{
    TZXPersonName& name = *APerson.PersonName();
    name.SetSei(ASql.LoadString(QStringLiteral("氏名姓")));
    name.SetMei(ASql.LoadString(QStringLiteral("氏名名")));
    name.SetSeiKana(ASql.LoadString(QStringLiteral("氏名姓カナ")));
    name.SetMeiKana(ASql.LoadString(QStringLiteral("氏名名カナ")));
    ASql.LoadClass(QStringLiteral("性別"), APerson.SeibetuCD());
    ASql.LoadClass(QStringLiteral("生年月日"), APerson.BirthDay());
    // The postal code and both phone numbers are one text column each in these rows, unlike the
    // numbers that loadTelParts reads from three columns.
    APerson.Yubin()->SetYubinText(ASql.LoadString(QStringLiteral("郵便番号")));
    APerson.Address()->SetAddress1(ASql.LoadString(QStringLiteral("住所１")));
    APerson.Address()->SetAddress2(ASql.LoadString(QStringLiteral("住所２")));
    APerson.Tel()->SetTelText(ASql.LoadString(QStringLiteral("ＴＥＬ")));
    APerson.Keitai()->SetTelText(ASql.LoadString(QStringLiteral("携帯番号")));
}

// The mirror of loadPersonName. Since a save writes whole rows anew, a column read there but not
// written here would lose its content at the next save.
void savePersonName(TZXSQL& ASql, const TZXPerson& APerson)
{
    const TZXPersonName& name = *APerson.PersonName();
    ASql.SaveString(QStringLiteral("氏名姓"), name.Sei());
    ASql.SaveString(QStringLiteral("氏名名"), name.Mei());
    ASql.SaveString(QStringLiteral("氏名姓カナ"), name.SeiKana());
    ASql.SaveString(QStringLiteral("氏名名カナ"), name.MeiKana());
    ASql.SaveClass(QStringLiteral("性別"), APerson.SeibetuCD());
    ASql.SaveClass(QStringLiteral("生年月日"), APerson.BirthDay());
    ASql.SaveString(QStringLiteral("郵便番号"), APerson.Yubin()->GetYubinText());
    ASql.SaveString(QStringLiteral("住所１"), APerson.Address()->Address1());
    ASql.SaveString(QStringLiteral("住所２"), APerson.Address()->Address2());
    ASql.SaveString(QStringLiteral("ＴＥＬ"), APerson.Tel()->GetTelText());
    ASql.SaveString(QStringLiteral("携帯番号"), APerson.Keitai()->GetTelText());
}

void loadTelParts(TZXSQL& ASql, TZXTel& ATel, const QString& APrefix)
{
    // The digits are full-width, as in the column names: the prefix ＴＥＬ gives ＴＥＬ１, ＴＥＬ２ and ＴＥＬ３.
    // An ordinary "1" would name a different column.
    ATel.SetTel1(ASql.LoadString(APrefix + u'１'));
    ATel.SetTel2(ASql.LoadString(APrefix + u'２'));
    ATel.SetTel3(ASql.LoadString(APrefix + u'３'));
}

void saveTelParts(TZXSQL& ASql, const TZXTel& ATel, const QString& APrefix)
{
    ASql.SaveString(APrefix + u'１', ATel.Tel1());
    ASql.SaveString(APrefix + u'２', ATel.Tel2());
    ASql.SaveString(APrefix + u'３', ATel.Tel3());
}

// Numbers an empty code as one more than the largest in its list.
void takeNumber(TZXAutoNumber& ANumber)
{
    ANumber.ZXGetAndSetNewNumber();
}

} // namespace

// TZVKazoku

TZVKazoku::TZVKazoku(TObject* AOwner) : TZXPerson(AOwner)
{
    FKazokuCD = member<TZXAutoNumber>(*this);
    FZokugara = member<TZXText>(*this);
    FZokugaraCD = member<TZXText>(*this);
    FDokyoBetu = member<TZXText>(*this);
    FMimotoHikiukeKubun = member<TZXBoolean>(*this);
    FKinkyuRenrakuKubun = member<TZXBoolean>(*this);
    FSeikyusakiKubun = member<TZXBoolean>(*this);
    FSyuKaigosyaKubun = member<TZXBoolean>(*this);
    FBiko = member<TZXText>(*this);
    FKinmusaki = member<TZXText>(*this);
    FKinmuYubin = member<TZXYubin>(*this);
    FKinmuAddress = member<TZXAddress>(*this);
    FKinmuTel = member<TZXTel>(*this);
    FHenkankinUketoriKubun = member<TZXBoolean>(*this);
    FSofusakiKbn = member<TZXBoolean>(*this);
    FAtenaRiyosyaNameDispKbn = member<TZXBoolean>(*this);
    FRentaiHosyoninKbn = member<TZXBoolean>(*this);
    FKeiyakusyaKbn = member<TZXBoolean>(*this);
    FKaigosyaKbn = member<TZXNumber>(*this);
    FKaigoKanoKbn = member<TZXNumber>(*this);
    FHelperSikaku = member<TZXNumber>(*this);
    // With atManual the code is not left to the base save; SaveChildren takes it just before it
    // inserts the row.
    AutoNumberInsert(FKazokuCD, atManual);
}

// Reads the columns of the current row only. The recipient's id and the position are not kept in
// the item, because the parent supplies both when it saves.
void TZVKazoku::LoadRow(TZXSQL& ASql)
{
    loadPersonName(ASql, *this);
    ASql.LoadClass(QStringLiteral("家族ＣＤ"), FKazokuCD);
    ASql.LoadClass(QStringLiteral("続柄"), FZokugara);
    // The column holds a character while the member holds a code: 同 becomes "1", 別 becomes "2" and
    // anything else becomes empty. SaveRow turns the codes back, so a stored value other than
    // these two is blank after the next save.
    const QString together = ASql.LoadString(QStringLiteral("同居別"));
    FDokyoBetu->SetText(together == QStringLiteral("同")   ? QStringLiteral("1")
                        : together == QStringLiteral("別") ? QStringLiteral("2")
                                                          : QString());
    ASql.LoadBoolean(QStringLiteral("身元引受人区分"), FMimotoHikiukeKubun, kYes1);
    ASql.LoadBoolean(QStringLiteral("緊急連絡先区分"), FKinkyuRenrakuKubun, kYes1);
    ASql.LoadBoolean(QStringLiteral("請求先区分"), FSeikyusakiKubun, kYes1);
    // This flag uses the coding where "2" is yes, although its neighbours above use "1". The flags
    // further down follow this one.
    ASql.LoadBoolean(QStringLiteral("主介護者"), FSyuKaigosyaKubun, kYes2);
    ASql.LoadClass(QStringLiteral("備考"), FBiko);
    ASql.LoadClass(QStringLiteral("勤務先"), FKinmusaki);
    FKinmuYubin->SetYubinText(ASql.LoadString(QStringLiteral("勤務郵便番号")));
    FKinmuAddress->SetAddress1(ASql.LoadString(QStringLiteral("勤務住所１")));
    FKinmuAddress->SetAddress2(ASql.LoadString(QStringLiteral("勤務住所２")));
    FKinmuTel->SetTelText(ASql.LoadString(QStringLiteral("勤務ＴＥＬ")));
    ASql.LoadBoolean(QStringLiteral("返還金受取人区分"), FHenkankinUketoriKubun, kYes2);
    ASql.LoadBoolean(QStringLiteral("送付先区分"), FSofusakiKbn, kYes2);
    ASql.LoadBoolean(QStringLiteral("宛名利用者表示区分"), FAtenaRiyosyaNameDispKbn, kYes2);
    ASql.LoadBoolean(QStringLiteral("連帯保証人区分"), FRentaiHosyoninKbn, kYes2);
    ASql.LoadBoolean(QStringLiteral("契約者区分"), FKeiyakusyaKbn, kYes2);
    ASql.LoadClass(QStringLiteral("介護者区分"), FKaigosyaKbn);
    ASql.LoadClass(QStringLiteral("介護可能区分"), FKaigoKanoKbn);
    ASql.LoadClass(QStringLiteral("ヘルパー資格"), FHelperSikaku);
}

// Leaves the recipient's id and the position to the caller, and expects the family code to have
// been taken already.
void TZVKazoku::SaveRow(TZXSQL& ASql) const
{
    savePersonName(ASql, *this);
    ASql.SaveClass(QStringLiteral("家族ＣＤ"), FKazokuCD);
    ASql.SaveClass(QStringLiteral("続柄"), FZokugara);
    const QString together = FDokyoBetu->Text() == QStringLiteral("1")   ? QStringLiteral("同")
                             : FDokyoBetu->Text() == QStringLiteral("2") ? QStringLiteral("別")
                                                                         : QString();
    ASql.SaveString(QStringLiteral("同居別"), together);
    // The value for no comes before the value for yes, so false is stored here as "0" and true as
    // "1". Swapping the two would invert the flag at every save.
    ASql.SaveBoolean(QStringLiteral("身元引受人区分"), FMimotoHikiukeKubun, kNo0, kYes1);
    ASql.SaveBoolean(QStringLiteral("緊急連絡先区分"), FKinkyuRenrakuKubun, kNo0, kYes1);
    ASql.SaveBoolean(QStringLiteral("請求先区分"), FSeikyusakiKubun, kNo0, kYes1);
    ASql.SaveBoolean(QStringLiteral("主介護者"), FSyuKaigosyaKubun, kNo1, kYes2);
    ASql.SaveClass(QStringLiteral("備考"), FBiko);
    ASql.SaveClass(QStringLiteral("勤務先"), FKinmusaki);
    ASql.SaveString(QStringLiteral("勤務郵便番号"), FKinmuYubin->GetYubinText());
    ASql.SaveString(QStringLiteral("勤務住所１"), FKinmuAddress->Address1());
    ASql.SaveString(QStringLiteral("勤務住所２"), FKinmuAddress->Address2());
    ASql.SaveString(QStringLiteral("勤務ＴＥＬ"), FKinmuTel->GetTelText());
    ASql.SaveBoolean(QStringLiteral("返還金受取人区分"), FHenkankinUketoriKubun, kNo1, kYes2);
    ASql.SaveBoolean(QStringLiteral("送付先区分"), FSofusakiKbn, kNo1, kYes2);
    ASql.SaveBoolean(QStringLiteral("宛名利用者表示区分"), FAtenaRiyosyaNameDispKbn, kNo1, kYes2);
    ASql.SaveBoolean(QStringLiteral("連帯保証人区分"), FRentaiHosyoninKbn, kNo1, kYes2);
    ASql.SaveBoolean(QStringLiteral("契約者区分"), FKeiyakusyaKbn, kNo1, kYes2);
    ASql.SaveClass(QStringLiteral("介護者区分"), FKaigosyaKbn);
    ASql.SaveClass(QStringLiteral("介護可能区分"), FKaigoKanoKbn);
    ASql.SaveClass(QStringLiteral("ヘルパー資格"), FHelperSikaku);
}

// TZVRiyosyaShippei

TZVRiyosyaShippei::TZVRiyosyaShippei(TObject* AOwner) : TZXBasic(AOwner)
{
    FSeqNO = member<TZXAutoNumber>(*this);
    FByoumei = member<TZXText>(*this);
    FBiko = member<TZXText>(*this);
    FHatubyouDateKubun = member<TZXText>(*this);
    FHatubyouDate = member<TZXDate>(*this);
    FHatubyouDateString = member<TZXText>(*this);
    FTiyuDateKubun = member<TZXText>(*this);
    FTiyuDate = member<TZXDate>(*this);
    FTiyuDateString = member<TZXText>(*this);
    FTiyuUmu = member<TZXText>(*this);
    FIryouKikanName = member<TZXText>(*this);
    FIsimei = member<TZXText>(*this);
    FSyujiiUmu = member<TZXText>(*this);
    FTel = member<TZXTel>(*this);
    FKeikaKubun = member<TZXText>(*this);
    FTiryouNaiyou = member<TZXText>(*this);
    FJyuni = member<TZXNumber>(*this);
    AutoNumberInsert(FSeqNO, atManual);
}

// The sequence number is not read back, so a loaded disease has none until SaveChildren takes one.
// Numbers are thus handed out afresh in list order at each save, and nothing should rely on them
// to identify a disease over time.
void TZVRiyosyaShippei::LoadRow(TZXSQL& ASql)
{
    ASql.LoadClass(QStringLiteral("傷病名"), FByoumei);
    ASql.LoadClass(QStringLiteral("備考"), FBiko);
    ASql.LoadClass(QStringLiteral("発病年月日区分"), FHatubyouDateKubun);
    ASql.LoadClass(QStringLiteral("発病年月日日付"), FHatubyouDate);
    ASql.LoadClass(QStringLiteral("発病年月日文字"), FHatubyouDateString);
    ASql.LoadClass(QStringLiteral("治癒年月日区分"), FTiyuDateKubun);
    ASql.LoadClass(QStringLiteral("治癒年月日日付"), FTiyuDate);
    ASql.LoadClass(QStringLiteral("治癒年月日文字"), FTiyuDateString);
    ASql.LoadClass(QStringLiteral("治癒有無"), FTiyuUmu);
    ASql.LoadClass(QStringLiteral("医療機関名"), FIryouKikanName);
    ASql.LoadClass(QStringLiteral("医師名"), FIsimei);
    ASql.LoadClass(QStringLiteral("主治医有無"), FSyujiiUmu);
    loadTelParts(ASql, *FTel, QStringLiteral("ＴＥＬ"));
    ASql.LoadClass(QStringLiteral("経過区分"), FKeikaKubun);
    ASql.LoadClass(QStringLiteral("治療内容"), FTiryouNaiyou);
    // Loaded for reading only: SaveRow does not write it, and SaveChildren stores the item's
    // position in the list instead. To change the stored order, move the item; setting this field
    // has no effect.
    ASql.LoadClass(kOrder, FJyuni);
}

void TZVRiyosyaShippei::SaveRow(TZXSQL& ASql) const
{
    ASql.SaveClass(QStringLiteral("ＳＥＱＮＯ"), FSeqNO);
    ASql.SaveClass(QStringLiteral("傷病名"), FByoumei);
    ASql.SaveClass(QStringLiteral("備考"), FBiko);
    ASql.SaveClass(QStringLiteral("発病年月日区分"), FHatubyouDateKubun);
    ASql.SaveClass(QStringLiteral("発病年月日日付"), FHatubyouDate);
    ASql.SaveClass(QStringLiteral("発病年月日文字"), FHatubyouDateString);
    ASql.SaveClass(QStringLiteral("治癒年月日区分"), FTiyuDateKubun);
    ASql.SaveClass(QStringLiteral("治癒年月日日付"), FTiyuDate);
    ASql.SaveClass(QStringLiteral("治癒年月日文字"), FTiyuDateString);
    ASql.SaveClass(QStringLiteral("治癒有無"), FTiyuUmu);
    ASql.SaveClass(QStringLiteral("医療機関名"), FIryouKikanName);
    ASql.SaveClass(QStringLiteral("医師名"), FIsimei);
    ASql.SaveClass(QStringLiteral("主治医有無"), FSyujiiUmu);
    saveTelParts(ASql, *FTel, QStringLiteral("ＴＥＬ"));
    ASql.SaveClass(QStringLiteral("経過区分"), FKeikaKubun);
    ASql.SaveClass(QStringLiteral("治療内容"), FTiryouNaiyou);
}

// TZVRiyosyaTecyo

TZVRiyosyaTecyo::TZVRiyosyaTecyo(TObject* AOwner) : TZXBasic(AOwner)
{
    // A handbook has no number of its own to assign and no LoadRow or SaveRow; the recipient moves
    // its three columns directly.
    FTecyoID = member<TZXNumber>(*this);
    FTokyutou = member<TZXText>(*this);
    FBiko = member<TZXText>(*this);
}

// Knows the kinds 10, 20, 30, 40 and 50. For example 30 gives 療育手帳, while 0, 35 or 60 give an
// empty string, which callers have to expect.
QString TZVRiyosyaTecyo::GetTecyoKindName(int AKind)
{
    switch (AKind) {
    case 10:
        return QStringLiteral("身体障害者手帳");
    case 20:
        return QStringLiteral("精神障害者保健福祉手帳");
    case 30:
        return QStringLiteral("療育手帳");
    case 40:
        return QStringLiteral("被爆者健康手帳");
    case 50:
        return QStringLiteral("特定疾患医療受給者証");
    default:
        return {};
    }
}

// TZVRiyosyaKoza

TZVRiyosyaKoza::TZVRiyosyaKoza(TObject* AOwner) : TZXBasic(AOwner)
{
    FRiyosyaKozaCD = member<TZXAutoNumber>(*this);
    FKozaKbn = member<TZXText>(*this);
    FGinkoCD = member<TZXText>(*this);
    FSitenCD = member<TZXText>(*this);
    FYokinSyumoku = member<TZXText>(*this);
    FKozaNum = member<TZXText>(*this);
    FYucyoKigo = member<TZXText>(*this);
    FYucyoKozaNum = member<TZXText>(*this);
    FKozaMeigi = member<TZXText>(*this);
    FKokyakuNum = member<TZXText>(*this);
    FSiyoKbn = member<TZXText>(*this);
    FYucyoKigo_Kofuri = member<TZXText>(*this);
    FYucyoKozaNum_Kofuri = member<TZXText>(*this);
    FKofuriSiyoUmu = member<TZXBoolean>(*this);
    AutoNumberInsert(FRiyosyaKozaCD, atManual);
}

namespace {

// The account's text columns in the order of the members.
struct AccountColumn {
    // Points to a string literal, so nothing has to be freed. The getter beside it is const yet
    // returns a writable field, which lets LoadRow and SaveRow share one table.
    const char16_t* column;
    TZXText* (TZVRiyosyaKoza::*field)() const;
};

// Drives both directions, so a text column added here is loaded and saved without further code.
// The account code and the transfer flag are handled separately because they are not text fields.
const AccountColumn kAccountColumns[] = {
    {u"口座区分", &TZVRiyosyaKoza::KozaKbn},
    {u"銀行コード", &TZVRiyosyaKoza::GinkoCD},
    {u"支店コード", &TZVRiyosyaKoza::SitenCD},
    {u"預金種目", &TZVRiyosyaKoza::YokinSyumoku},
    {u"口座番号", &TZVRiyosyaKoza::KozaNum},
    {u"通帳記号", &TZVRiyosyaKoza::YucyoKigo},
    {u"郵貯口座番号", &TZVRiyosyaKoza::YucyoKozaNum},
    {u"口座名義人", &TZVRiyosyaKoza::KozaMeigi},
    {u"顧客番号", &TZVRiyosyaKoza::KokyakuNum},
    {u"使用区分", &TZVRiyosyaKoza::SiyoKbn},
    {u"通帳記号_口振", &TZVRiyosyaKoza::YucyoKigo_Kofuri},
    {u"郵貯口座番号_口振", &TZVRiyosyaKoza::YucyoKozaNum_Kofuri},
};

// The rows of the account-transfer table for the account, or -1 when it cannot be read.
// Nothing after a failed read (its message shown).
std::optional<int> countTransferRows(const QString& ATable, const TZXText* ARiyosyaID, const TZXNumber* AKozaCD)
{
    // A count without grouping returns exactly one row even when nothing matches, so the value can
    // be read without testing for the end.
    Statement sql(rmSelect, ATable);
    sql.AddField(QStringLiteral("count(*) 件数"));
    sql.AddWhereEqual(kId, ARiyosyaID);
    sql.AddWhereEqual(QStringLiteral("利用者口座ＣＤ"), AKozaCD);
    if (!sql.Ok())
        return std::nullopt;
    const int rows = sql.LoadInteger(QStringLiteral("件数"));
    sql.Fin();
    return rows;
}

} // namespace

void TZVRiyosyaKoza::LoadRow(TZXSQL& ASql)
{
    // The stored code is loaded and therefore kept over later saves, as only an empty one is
    // numbered. That matters because the transfer tables refer to an account by this code.
    ASql.LoadClass(QStringLiteral("利用者口座ＣＤ"), FRiyosyaKozaCD);
    for (const AccountColumn& column : kAccountColumns)
        ASql.LoadClass(QString::fromUtf16(column.column), (this->*column.field)());
    ASql.LoadBoolean(QStringLiteral("口振使用区分"), FKofuriSiyoUmu, kYes2);
}

void TZVRiyosyaKoza::SaveRow(TZXSQL& ASql) const
{
    ASql.SaveClass(QStringLiteral("利用者口座ＣＤ"), FRiyosyaKozaCD);
    for (const AccountColumn& column : kAccountColumns)
        ASql.SaveClass(QString::fromUtf16(column.column), (this->*column.field)());
    ASql.SaveBoolean(QStringLiteral("口振使用区分"), FKofuriSiyoUmu, kNo1, kYes2);
}

// Gives "1" for an account not in use, "2" for one used by a transfer contract and "3" for one
// with transfer data already made. No value means that the use could not be determined, which
// callers must not take for "1".
std::optional<QString> TZVRiyosyaKoza::GetKozaUseState() const
{
    QString state = QStringLiteral("1");
    // Without the shared parameters or their query the transfer tables are not asked, and the
    // account is reported as "1".
    if (gFuncParam == nullptr || gFuncParam->clQuery1 == nullptr)
        return state;
    // A table that could not be read tells nothing of the account's use: no state.
    const std::optional<bool> transfer = gFuncParam->SystemUse(gFuncParam->clQuery1, 600, 10);
    // No answer and the answer no are kept apart: the first ends without a state, the second ends
    // with "1" and never touches the transfer tables.
    if (!transfer)
        return std::nullopt;
    if (!*transfer)
        return state;
    // An account inside a recipient's list uses the recipient's key. Its own open key serves only
    // when the parent is not a recipient.
    const auto* recipient = zx::zx_cast<TZVRiyosya>(Parent());
    const TZXText* id = recipient != nullptr ? recipient->ZXOpenKey()->ZXRiyosyaID() : ZXOpenKey()->ZXRiyosyaID();
    const std::optional<int> contracts = countTransferRows(QStringLiteral("RYOKIN.M口座振替情報"), id, FRiyosyaKozaCD);
    if (!contracts)
        return std::nullopt;
    if (*contracts > 0)
        state = QStringLiteral("2");
    const std::optional<int> made = countTransferRows(QStringLiteral("RYOKIN.F口座振替明細"), id, FRiyosyaKozaCD);
    if (!made)
        return std::nullopt;
    // Checked last, so it overrides the contract state: 1 contract and 0 details give "2", 1
    // contract and 5 details give "3", and 0 contracts with 5 details also give "3".
    if (*made > 0)
        state = QStringLiteral("3");
    return state;
}

bool TZVRiyosyaKoza::DeleteCheck()
{
    if (!TZXBasic::DeleteCheck())
        return false;
    const std::optional<QString> state = GetKozaUseState();
    // When the use is unknown the deletion is refused without a message here, since the failed
    // read has shown its own. Only the state "1" gets past all the checks below.
    if (!state)
        return false;
    if (state == QStringLiteral("2")) {
        ZXR().MWarning(QStringLiteral("口座振替の契約口座設定で使用しているため削除できません"));
        return false;
    }
    if (state == QStringLiteral("3")) {
        ZXR().MWarning(QStringLiteral("口座振替でﾃﾞｰﾀ作成済みのため削除できません"));
        return false;
    }
    return true;
}

// TZVRiyosyaFaceImage

bool TZVRiyosyaFaceImage::LoadFromDB()
{
    if (!TZXImageData::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    // Loading and saving the picture use the table modes with their own setup, while the delete,
    // which carries no picture, goes through Statement.
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kPhotoTable);
    sql.AddKey(kId, ZXOpenKey()->ZXRiyosyaID());
    sql.Run();
    if (sql.Error())
        return false;
    // A recipient without a photo row is normal: the picture stays as the base load left it and
    // the method succeeds.
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("顔写真"), Picture());
    sql.Fin();
    return true;
}

bool TZVRiyosyaFaceImage::SaveToDB()
{
    if (!TZXImageData::SaveToDB())
        return false;
    // No row is written for an empty picture, and that counts as success. Because a save replaces
    // what was stored, clearing the picture is how a photo gets removed.
    if (Picture()->IsNull())
        return true;
    TZXLockingSQL sql;
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kPhotoTable);
    sql.SaveClass(kId, ZXOpenKey()->ZXRiyosyaID());
    sql.SaveClass(QStringLiteral("顔写真"), Picture());
    // The format is asked of the picture itself at each save; LoadFromDB does not read this column
    // back.
    sql.SaveInteger(QStringLiteral("画像形式"), Picture()->GetPictureType());
    sql.Run();
    return !sql.Error();
}

bool TZVRiyosyaFaceImage::DeleteDB()
{
    if (!TZXImageData::DeleteDB())
        return false;
    Statement sql(rmDelete, kPhotoTable);
    sql.AddWhereEqual(kId, ZXOpenKey()->ZXRiyosyaID());
    return sql.Ok();
}

// TZVRiyosya

TZVRiyosya::TZVRiyosya(TObject* AOwner)
    : TZXPerson(AOwner),
      FFaceImage(std::make_unique<TZVRiyosyaFaceImage>(this)),
      FKazokuKousei(std::make_unique<TZVKazokuKousei>(this))
{
    // The resident as stored: the master row and every child row its save rewrites
    // (the master row's stamps are of whole seconds and miss a child row's change
    // saved within the same second).
    const auto ofResident = [this](const QString& ATable, const QString& AColumn = kId) {
        // The id is handed over as a function, so it is asked for when the guard needs it and not
        // now, when the open key may still be empty. The function uses this object and must not
        // outlive it.
        return TZXGuardedRows{ATable, {{AColumn, [this] { return ZXOpenKey()->ZXRiyosyaID(); }}}};
    };
    // Has to name every table that a save rewrites. When a child table is added to SaveChildren,
    // add it here as well, or changes made to it elsewhere are not compared.
    SetRecordGuard(TZXRecordGuard::ComparedTogether(
        ofResident(kMasterTable),
        {ofResident(kFamilyTable), ofResident(kDiseaseTable), ofResident(kAccountTable), ofResident(kPhotoTable),
         ofResident(kHandbookTable, QStringLiteral("利用者ID")), ofResident(QStringLiteral("BASIC.R家族構成図")),
         ofResident(QStringLiteral("BASIC.R家族構成図素材")), ofResident(QStringLiteral("BASIC.R家族構成合成IMG"))}));
    FDispRiyosyaID = member<TZXText>(*this);
    FKazokuList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVKazoku>()));
    FShippeiJyoukyouList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVRiyosyaShippei>()));
    FRiyosyaTecyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVRiyosyaTecyo>()));
    FRiyosyaKozaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVRiyosyaKoza>()));
// The column lists are expanded three times: here to create the fields, in LoadMaster to read them
// and in InsertMaster to write them. A new entry in a column list is thus covered everywhere. The
// two view lists carry no column name; their fields are created here but are neither read nor
// written by those expansions.
#define TZV_CREATE_TEXT(Name, Column) F##Name = member<TZXText>(*this);
#define TZV_CREATE_NUMBER(Name, Column) F##Name = member<TZXNumber>(*this);
#define TZV_CREATE_DATE(Name, Column) F##Name = member<TZXDate>(*this);
#define TZV_CREATE_VIEW_TEXT(Name) F##Name = member<TZXText>(*this);
#define TZV_CREATE_VIEW_NUMBER(Name) F##Name = member<TZXNumber>(*this);
    TZV_RIYOSYA_TEXT_COLUMNS(TZV_CREATE_TEXT)
    TZV_RIYOSYA_NUMBER_COLUMNS(TZV_CREATE_NUMBER)
    TZV_RIYOSYA_DATE_COLUMNS(TZV_CREATE_DATE)
    TZV_RIYOSYA_VIEW_TEXTS(TZV_CREATE_VIEW_TEXT)
    TZV_RIYOSYA_VIEW_NUMBERS(TZV_CREATE_VIEW_NUMBER)
#undef TZV_CREATE_TEXT
#undef TZV_CREATE_NUMBER
#undef TZV_CREATE_DATE
#undef TZV_CREATE_VIEW_TEXT
#undef TZV_CREATE_VIEW_NUMBER
    FTihoSenmontoKasan = member<TZXText>(*this);
    FIsMitoriKasanSantei = member<TZXBoolean>(*this);
    FSeikyuSakiRiyosya = member<TZXRiyosyaID>(*this);
    FUpdateInfoEx = member<TZXUpdateInfoEx>(*this);
    FLinkCD = member<TZXAutoNumber>(*this);
    FHonsekiYubin = member<TZXYubin>(*this);
    FHonsekiAddress = member<TZXAddress>(*this);
    FHonsekiTel = member<TZXTel>(*this);
    // Replaces the usual numbering within a list, because a link code must be unique among
    // recipients and staff together. The base save asks for it, which is why SaveToDB checks the
    // code right after that call.
    FLinkCD->OnGetNewNumber = [this] { return GetNewLinkCD(); };
    AutoNumberInsert(FLinkCD, atSaving);
}

TZVRiyosya::~TZVRiyosya() = default;

bool TZVRiyosya::LoadMaster()
{
    Statement sql(rmSelect, kMasterTable + QStringLiteral(" a"));
    // The master table is joined to itself to fetch the name of the recipient who is billed. The
    // outer join keeps recipients who have no such reference or whose reference no longer exists.
    sql.AddTable(kMasterTable + QStringLiteral(" b"));
    sql.AddField(QStringLiteral("a.*,b.氏名姓 氏名姓_請求先,b.氏名名 氏名名_請求先"));
    sql.AddWhereString(QStringLiteral("a.請求先ＩＤ番号 = b.ＩＤ番号(+)"));
    sql.AddWhere(QStringLiteral("a.ＩＤ番号 = :ＩＤ番号"), kId, ZXOpenKey()->ZXRiyosyaID());
    if (!sql.Ok())
        return false;
    // A missing master row is not an error: the fields stay unset, true is returned and LoadFromDB
    // goes on with the other tables.
    if (sql.GetEOF()) {
        sql.Fin();
        return true;
    }
    loadPersonName(sql, *this);
    Address()->SetAddressURL(sql.LoadString(QStringLiteral("住所ＵＲＬ")));
    loadTelParts(sql, *Fax(), QStringLiteral("ＦＡＸ"));
    FDispRiyosyaID->SetText(ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D());
// Covers the columns that move unchanged. 痴呆専門棟加算有無 is handled by hand after the lists because its
// stored form differs from the member's: a stored "1" becomes "2", and a blank or anything else
// becomes "1".
#define TZV_LOAD_COLUMN(Name, Column) sql.LoadClass(QStringLiteral(Column), F##Name);
    TZV_RIYOSYA_TEXT_COLUMNS(TZV_LOAD_COLUMN)
    TZV_RIYOSYA_NUMBER_COLUMNS(TZV_LOAD_COLUMN)
    TZV_RIYOSYA_DATE_COLUMNS(TZV_LOAD_COLUMN)
#undef TZV_LOAD_COLUMN
    FTihoSenmontoKasan->SetText(sql.LoadString(QStringLiteral("痴呆専門棟加算有無")) == kYes1 ? kYes2 : kNo1);
    sql.LoadBoolean(QStringLiteral("看取り加算算定有無"), FIsMitoriKasanSantei, kYes2);
    sql.LoadClass(QStringLiteral("請求先ＩＤ番号"), FSeikyuSakiRiyosya);
    // The name comes from the joined row and is for display; a save writes only the id. With both
    // halves empty the name is a single space.
    FSeikyuSakiRiyosya->SetRiyosyaName(sql.LoadString(QStringLiteral("氏名姓_請求先")) + u' '
                                       + sql.LoadString(QStringLiteral("氏名名_請求先")));
    sql.LoadClass(QStringLiteral("更新日時"), FUpdateInfoEx->KosinDateTime());
    sql.LoadClass(QStringLiteral("更新者ID"), FUpdateInfoEx->KosinsyaID());
    sql.LoadClass(QStringLiteral("連携CD"), FLinkCD);
    FHonsekiYubin->SetYubinText(sql.LoadString(QStringLiteral("本籍郵便番号")));
    FHonsekiAddress->SetAddress1(sql.LoadString(QStringLiteral("本籍住所１")));
    FHonsekiAddress->SetAddress2(sql.LoadString(QStringLiteral("本籍住所２")));
    FHonsekiTel->SetTelText(sql.LoadString(QStringLiteral("本籍ＴＥＬ")));
    sql.Fin();
    return true;
}

bool TZVRiyosya::LoadFromDB()
{
    if (!TZXPerson::LoadFromDB())
        return false;
    const TZXRiyosyaID* id = ZXOpenKey()->ZXRiyosyaID();
    // The next save deletes every row of the recipient and writes back what was loaded:
    // a part that could not be read (its error shown) fails the load, so that no save
    // of this copy wipes the rows it never saw.
    if (!LoadMaster())
        return false;

    // The photo works from an open key of its own, so the recipient's key is copied into it before
    // each use. The family diagram needs the same, and so do saving and deleting.
    FFaceImage->OpenKeyAssign(ZXOpenKey());
    if (!FFaceImage->LoadFromDB())
        return false;

    // Appends one item for each row, sorted by the position that SaveChildren stored, so a list
    // comes back in the order it was saved. A table without rows for the recipient leaves the list
    // empty and succeeds; only a failed select returns false.
    const auto loadChildren = [&](const QString& ATable, const QString& AKeyColumn, TZXList& AList,
                                  const std::function<void(TZXSQL&, TZXData&)>& ALoadRow) {
        Statement sql(rmSelect, ATable);
        sql.AddField(QStringLiteral("*"));
        sql.AddWhere(AKeyColumn + QStringLiteral(" = :ＩＤ"), QStringLiteral("ＩＤ"), id);
        sql.AddOrderBy(kOrder);
        if (!sql.Ok())
            return false;
        for (; !sql.GetEOF(); sql.Next())
            ALoadRow(sql, *AList.ZXAdd());
        sql.Fin();
        return true;
    };
    // The cast is unchecked here and in the calls below. It holds because the constructor creates
    // each list for exactly that item class, so the two must be changed together.
    if (!loadChildren(kFamilyTable, kId, *FKazokuList,
                      [](TZXSQL& ASql, TZXData& AItem) { static_cast<TZVKazoku&>(AItem).LoadRow(ASql); }))
        return false;
    if (!loadChildren(kDiseaseTable, kId, *FShippeiJyoukyouList,
                      [](TZXSQL& ASql, TZXData& AItem) { static_cast<TZVRiyosyaShippei&>(AItem).LoadRow(ASql); }))
        return false;

    FKazokuKousei->OpenKeyAssign(ZXOpenKey());
    if (!FKazokuKousei->LoadFromDB())
        return false;

    if (!loadChildren(kHandbookTable, QStringLiteral("利用者ID"), *FRiyosyaTecyoList,
                      [](TZXSQL& ASql, TZXData& AItem) {
                          auto& handbook = static_cast<TZVRiyosyaTecyo&>(AItem);
                          ASql.LoadClass(QStringLiteral("手帳ID"), handbook.TecyoID());
                          ASql.LoadClass(QStringLiteral("等級等"), handbook.Tokyutou());
                          ASql.LoadClass(QStringLiteral("備考"), handbook.Biko());
                      }))
        return false;
    return loadChildren(kAccountTable, kId, *FRiyosyaKozaList,
                        [](TZXSQL& ASql, TZXData& AItem) { static_cast<TZVRiyosyaKoza&>(AItem).LoadRow(ASql); });
}

bool TZVRiyosya::InsertMaster()
{
    Statement sql(rmInsert, kMasterTable);
    sql.SaveClass(kId, ZXOpenKey()->ZXRiyosyaID());
    savePersonName(sql, *this);
    sql.SaveString(QStringLiteral("住所ＵＲＬ"), Address()->AddressURL());
    saveTelParts(sql, *Fax(), QStringLiteral("ＦＡＸ"));
    sql.SaveString(QStringLiteral("本籍郵便番号"), FHonsekiYubin->GetYubinText());
    sql.SaveString(QStringLiteral("本籍住所１"), FHonsekiAddress->Address1());
    sql.SaveString(QStringLiteral("本籍住所２"), FHonsekiAddress->Address2());
    sql.SaveString(QStringLiteral("本籍ＴＥＬ"), FHonsekiTel->GetTelText());
#define TZV_SAVE_COLUMN(Name, Column) sql.SaveClass(QStringLiteral(Column), F##Name);
    TZV_RIYOSYA_TEXT_COLUMNS(TZV_SAVE_COLUMN)
    TZV_RIYOSYA_NUMBER_COLUMNS(TZV_SAVE_COLUMN)
    TZV_RIYOSYA_DATE_COLUMNS(TZV_SAVE_COLUMN)
#undef TZV_SAVE_COLUMN
    // Only a "yes" marks the column; an empty field (a new recipient) is no.
    sql.SaveString(QStringLiteral("痴呆専門棟加算有無"), FTihoSenmontoKasan->Text() == kYes2 ? kYes1 : QString());
    sql.SaveBoolean(QStringLiteral("看取り加算算定有無"), FIsMitoriKasanSantei, kNo1, kYes2);
    // The stamp is set on the members and not just in the statement, so after a save this object
    // carries the same time and user as its row. The values that were loaded are overwritten.
    FUpdateInfoEx->KosinDateTime()->SetDateTime(rtl::now());
    FUpdateInfoEx->KosinsyaID()->SetNumber(zx::stampUserID());
    sql.SaveClass(QStringLiteral("更新日時"), FUpdateInfoEx->KosinDateTime());
    sql.SaveClass(QStringLiteral("更新者ID"), FUpdateInfoEx->KosinsyaID());
    sql.SaveClass(QStringLiteral("請求先ＩＤ番号"), FSeikyuSakiRiyosya);
    sql.SaveClass(QStringLiteral("連携CD"), FLinkCD);
    return sql.Ok();
}

bool TZVRiyosya::SaveChildren()
{
    const TZXRiyosyaID* id = ZXOpenKey()->ZXRiyosyaID();
    // The position is stored counting from 1, so the first item gets 1. Only the list order
    // decides it, in this loop and in the three others.
    for (int i = 0; i < FKazokuList->Count(); ++i) {
        auto* member = static_cast<TZVKazoku*>(FKazokuList->Items(i));
        // Taken inside the loop, item by item, because each new code depends on those already in
        // the list. With the codes 1, 4 and two empty ones, the third member gets 5 and the fourth
        // 6. Members that have a code keep it.
        takeNumber(*member->KazokuCD());
        Statement sql(rmInsert, kFamilyTable);
        sql.SaveClass(kId, id);
        member->SaveRow(sql);
        sql.SaveInteger(kOrder, i + 1);
        if (!sql.Ok())
            return false;
    }
    for (int i = 0; i < FShippeiJyoukyouList->Count(); ++i) {
        auto* disease = static_cast<TZVRiyosyaShippei*>(FShippeiJyoukyouList->Items(i));
        takeNumber(*disease->SeqNO());
        Statement sql(rmInsert, kDiseaseTable);
        sql.SaveClass(kId, id);
        disease->SaveRow(sql);
        sql.SaveInteger(kOrder, i + 1);
        if (!sql.Ok())
            return false;
    }
    // The diagram is saved after the family loop, when every member already has a code.
    FKazokuKousei->OpenKeyAssign(ZXOpenKey());
    if (!FKazokuKousei->SaveToDB())
        return false;
    for (int i = 0; i < FRiyosyaTecyoList->Count(); ++i) {
        // No number is taken here: a handbook is stored under its handbook id, which must be set
        // before the save.
        const auto* handbook = static_cast<const TZVRiyosyaTecyo*>(FRiyosyaTecyoList->Items(i));
        Statement sql(rmInsert, kHandbookTable);
        sql.SaveClass(QStringLiteral("利用者ID"), id);
        sql.SaveClass(QStringLiteral("手帳ID"), handbook->TecyoID());
        sql.SaveClass(QStringLiteral("等級等"), handbook->Tokyutou());
        sql.SaveClass(QStringLiteral("備考"), handbook->Biko());
        sql.SaveInteger(kOrder, i + 1);
        if (!sql.Ok())
            return false;
    }
    for (int i = 0; i < FRiyosyaKozaList->Count(); ++i) {
        auto* account = static_cast<TZVRiyosyaKoza*>(FRiyosyaKozaList->Items(i));
        takeNumber(*account->RiyosyaKozaCD());
        Statement sql(rmInsert, kAccountTable);
        sql.SaveClass(kId, id);
        account->SaveRow(sql);
        sql.SaveInteger(kOrder, i + 1);
        if (!sql.Ok())
            return false;
    }
    return true;
}

bool TZVRiyosya::SaveToDB()
{
    if (!TZXPerson::SaveToDB())
        return false;
    // The base save has taken the link code; it stays empty when its reads failed.
    if (FLinkCD->IsNull())
        return false;
    // The master row goes first, then the photo and the lists. Nothing here undoes earlier inserts
    // when a later one fails, so a caller must not ignore a false result.
    if (!InsertMaster())
        return false;
    FFaceImage->OpenKeyAssign(ZXOpenKey());
    if (!FFaceImage->SaveToDB())
        return false;
    return SaveChildren();
}

bool TZVRiyosya::DeleteDB()
{
    if (!TZXPerson::DeleteDB())
        return false;
    const TZXRiyosyaID* id = ZXOpenKey()->ZXRiyosyaID();
    // These tables share the key column ＩＤ番号; the photo and the diagram delete their own rows, and
    // the handbook table follows at the end with its different column. Every table that a save
    // fills has to be cleared, or old rows would remain beside the new ones.
    for (const QString& table : {kMasterTable, kFamilyTable, kDiseaseTable, kAccountTable}) {
        Statement sql(rmDelete, table);
        sql.AddWhereEqual(kId, id);
        if (!sql.Ok())
            return false;
    }
    FFaceImage->OpenKeyAssign(ZXOpenKey());
    if (!FFaceImage->DeleteDB())
        return false;
    FKazokuKousei->OpenKeyAssign(ZXOpenKey());
    if (!FKazokuKousei->DeleteDB())
        return false;
    Statement sql(rmDelete, kHandbookTable);
    sql.AddWhere(QStringLiteral("利用者ID = :ＩＤ"), QStringLiteral("ＩＤ"), id);
    return sql.Ok();
}

bool TZVRiyosya::DeleteCheck()
{
    if (!TZXPerson::DeleteCheck())
        return false;
    TZXRoutine& routine = ZXR();
    // The wait state is ended before the warning is shown, and there is no return between the two
    // calls, so it also ends when the select fails.
    routine.PWaitOn();
    Statement sql(rmSelect, QStringLiteral("GROUPWARE.REイベント記録"));
    sql.AddField(QStringLiteral("利用者ID"));
    sql.AddWhere(QStringLiteral("利用者ID = :ＩＤ"), QStringLiteral("ＩＤ"), ZXOpenKey()->ZXRiyosyaID());
    // One row is enough to know that the recipient is in use, so the rest need not be fetched.
    sql.SetSelectLimitCnt(1);
    // A failed select is kept apart from an empty one. It refuses the deletion too, but without
    // the warning, which would claim a use that nobody has established.
    const bool failed = !sql.Ok();
    const bool used = !failed && !sql.GetEOF();
    sql.Fin();
    routine.PWaitOff();
    if (used)
        routine.MWarning(QStringLiteral("システムで使用中のため削除できません"));
    return !failed && !used;
}

int TZVRiyosya::GetNewLinkCD() const
{
    // A number space that could not be read in full gives no number: any guess could be
    // a code a recipient or a staff member holds already.
    constexpr int kNoNumber = -1;
    // The recipients' codes are read under the numbering lock, so two saves that
    // number at once take their codes one after the other.
    const int result = recipients::nextRecipientLinkCode();
    if (result == kNoNumber)
        return kNoNumber;
    TZXLockingSQL sql;
    // Without the shared parameters both pointers are null, and Resolved then chooses the
    // connection, as it does for the empty one in host().
    sql.IniOn(TZXSystemConnection{gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr,
                                  gFuncParam != nullptr ? gFuncParam->clQuery2 : nullptr}
                  .Resolved(),
              rmSelect);
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"));
    sql.AddField(QStringLiteral("連携用職員番号"));
    sql.AddWhereString(QStringLiteral("連携用職員番号 is not null"));
    sql.AddOrderBy(QStringLiteral("連携用職員番号 desc"));
    sql.Run();
    if (sql.Error())
        return kNoNumber;
    qint64 largestStaff = 0;
    bool anyStaff = false;
    // Every row is looked at despite the descending order. The column is read as text, and in text
    // order "9" ranks above "10", so the first row need not hold the largest number.
    for (; !sql.GetEOF(); sql.Next()) {
        bool converts = false;
        // Blanks around the number are ignored, and a value that is not a whole number, such as
        // "A12", is skipped and does not fail the numbering.
        const qint64 value = sql.LoadString(QStringLiteral("連携用職員番号")).trimmed().toLongLong(&converts);
        if (converts && (!anyStaff || value > largestStaff)) {
            largestStaff = value;
            anyStaff = true;
        }
    }
    sql.Fin();
    // With no usable staff number there is nothing to compare, and the recipients' next code
    // stands.
    if (!anyStaff)
        return result;
    // A staff number beyond what a link code can hold counts as 1, as one too long
    // to be a number would.
    const qint64 staff = largestStaff + 1;
    // The sum is made in 64 bits so that it can pass the limit before it is tested. A largest
    // staff number of 2147483647 gives 2147483648, which does not fit and becomes 1.
    const qint64 staffValue = staff > std::numeric_limits<qint32>::max() ? 1 : staff;
    // The larger candidate is free in both groups. If the recipients' next code is 120, a largest
    // staff number of 150 gives 151, while 100 gives 101 and the result stays 120.
    return staffValue > result ? static_cast<int>(staffValue) : result;
}
