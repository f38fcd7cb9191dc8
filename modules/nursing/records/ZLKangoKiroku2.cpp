/*
 * Loads, saves and deletes one visit record whose main row, value rows and claimed-item rows share
 * the event key held by the base class. A load runs the base first, because the XML flag tested
 * afterwards decides which columns and value rows are read from the tables. A save switches that
 * flag off, lets the base write the event, and only then inserts the record's own rows under its
 * key. The column lists near the top pair column names with members, and several serve both
 * reading and writing, which keeps the two directions in step. A failed step returns false and the
 * steps after it are skipped.
 */
#include "modules/nursing/records/ZLKangoKiroku2.h"

#include "modules/nursing/records/RecordStatements.h"

#include "modules/nursing/common/NursingEventRows.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

using zx::publish;
using namespace nursingrecords;

// These are the names under which members can be taken from an event's XML document. FaceHandan1
// to FaceHandan5 and KihonSanteiKbn are not among them, so they come from the record row whether
// or not the event carries XML.
ZX_REGISTER_CLASS(TZLKangoKiroku2, TZVRiyosyaDataSakuseiEx,
                  publish(QStringLiteral("_HomonDate"), &TZLKangoKiroku2::HomonDate),
                  publish(QStringLiteral("_HomonTimeRange"), &TZLKangoKiroku2::HomonTimeRange),
                  publish(QStringLiteral("_IdoTime"), &TZLKangoKiroku2::IdoTime),
                  publish(QStringLiteral("_MainHomonsyaID"), &TZLKangoKiroku2::MainHomonsyaID),
                  publish(QStringLiteral("_SubHomonsyaID"), &TZLKangoKiroku2::SubHomonsyaID),
                  publish(QStringLiteral("_HokenKyufuKbn"), &TZLKangoKiroku2::HokenKyufuKbn),
                  publish(QStringLiteral("_Homonsaki"), &TZLKangoKiroku2::Homonsaki),
                  publish(QStringLiteral("_ServiceStatus"), &TZLKangoKiroku2::ServiceStatus),
                  publish(QStringLiteral("_HomonKaisu"), &TZLKangoKiroku2::HomonKaisu),
                  publish(QStringLiteral("_IryoKikanID"), &TZLKangoKiroku2::IryoKikanID),
                  publish(QStringLiteral("_SinryoKamokuID"), &TZLKangoKiroku2::SinryoKamokuID),
                  publish(QStringLiteral("_SyujiiID"), &TZLKangoKiroku2::SyujiiID),
                  publish(QStringLiteral("_KikanID"), &TZLKangoKiroku2::KikanID),
                  publish(QStringLiteral("_KaigoNaiyoKbn"), &TZLKangoKiroku2::KaigoNaiyoKbn),
                  publish(QStringLiteral("_HomonTimeRangeY"), &TZLKangoKiroku2::HomonTimeRangeY),
                  publish(QStringLiteral("_Gekkan_SigenID"), &TZLKangoKiroku2::Gekkan_SigenID),
                  publish(QStringLiteral("_Gekkan_SigenSyuruiID"), &TZLKangoKiroku2::Gekkan_SigenSyuruiID),
                  publish(QStringLiteral("_Gekkan_StartTime"), &TZLKangoKiroku2::Gekkan_StartTime),
                  publish(QStringLiteral("_Gekkan_JissiSigenSyuruiID"), &TZLKangoKiroku2::Gekkan_JissiSigenSyuruiID),
                  publish(QStringLiteral("_Gekkan_StartTimeEdaNO"), &TZLKangoKiroku2::Gekkan_StartTimeEdaNO),
                  publish(QStringLiteral("_NextHomonDate"), &TZLKangoKiroku2::NextHomonDate),
                  publish(QStringLiteral("_NextHomonTimeRange"), &TZLKangoKiroku2::NextHomonTimeRange),
                  publish(QStringLiteral("_SanteiKomokuList"), &TZLKangoKiroku2::SanteiKomokuList),
                  publish(QStringLiteral("_IsSetSOAP"), &TZLKangoKiroku2::IsSetSOAP),
                  publish(QStringLiteral("_MainHomonsyaSikakuID"), &TZLKangoKiroku2::MainHomonsyaSikakuID),
                  publish(QStringLiteral("_SubHomonsyaSikakuID"), &TZLKangoKiroku2::SubHomonsyaSikakuID),
                  publish(QStringLiteral("_GafHanteiAtai"), &TZLKangoKiroku2::GafHanteiAtai))

namespace {

const QString kRecordTable = QStringLiteral("KANGO.HK訪問看護記録書2");
const QString kValueTable = QStringLiteral("KANGO.HK記録書2記録値");
const QString kSanteiTable = QStringLiteral("KANGO.HK記録書2算定項目");
// The two kinds are stored in 記録区分 and keep the two value lists apart in one table. InsertValues
// writes both, while ReadValueRow tests only for "2" and puts any other kind into the
// patient-state list.
const QString kPatientStateKind = QStringLiteral("1");
const QString kNursingContentKind = QStringLiteral("2");
const QString kCRLF = QStringLiteral("\r\n");

// The columns every save writes, beside the event key and the texts.
movements::Columns recordColumns(const TZLKangoKiroku2& r)
{
    // Used for writing only. ReadListColumns reads the same columns one by one, so a column added
    // here has to be added there too or its value is lost on the next load and save.
    return {{QStringLiteral("訪問日"), r.HomonDate},
            {QStringLiteral("開始時間"), r.HomonTimeRange->FrTime()},
            {QStringLiteral("終了時間"), r.HomonTimeRange->ToTime()},
            {QStringLiteral("移動時間"), r.IdoTime},
            {QStringLiteral("主訪問者ID"), r.MainHomonsyaID},
            {QStringLiteral("従訪問者ID"), r.SubHomonsyaID},
            {QStringLiteral("書式区分"), r.SyosikiKbn},
            {QStringLiteral("保険給付区分"), r.HokenKyufuKbn},
            {QStringLiteral("実施状況"), r.ServiceStatus},
            {QStringLiteral("サービス機関ID"), r.KikanID},
            {QStringLiteral("社会資源種類ID"), r.KaigoNaiyoKbn},
            {QStringLiteral("予定開始時間"), r.HomonTimeRangeY->FrTime()},
            {QStringLiteral("予定終了時間"), r.HomonTimeRangeY->ToTime()},
            {QStringLiteral("月間_社会資源ＣＤ"), r.Gekkan_SigenID},
            {QStringLiteral("月間_資源種ＣＤ"), r.Gekkan_SigenSyuruiID},
            {QStringLiteral("月間_開始時間"), r.Gekkan_StartTime},
            {QStringLiteral("月間_実施資源種ＣＤ"), r.Gekkan_JissiSigenSyuruiID},
            {QStringLiteral("月間_開始時間枝番"), r.Gekkan_StartTimeEdaNO}};
}

// The columns an event with the XML document carries in its XML instead.
movements::Columns xmlCarriedColumns(const TZLKangoKiroku2& r)
{
    // Serves both directions. A load reads these columns only when the XML flag is off, but a save
    // writes them regardless, since SaveToDB has switched the flag off by then.
    return {{QStringLiteral("訪問先区分"), r.Homonsaki},
            {QStringLiteral("医療機関ID"), r.IryoKikanID},
            {QStringLiteral("診療科目ID"), r.SinryoKamokuID},
            {QStringLiteral("主治医ID"), r.SyujiiID},
            {QStringLiteral("次回訪問日"), r.NextHomonDate},
            {QStringLiteral("次回開始時間"), r.NextHomonTimeRange->FrTime()},
            {QStringLiteral("次回終了時間"), r.NextHomonTimeRange->ToTime()},
            {QStringLiteral("SOAP設定"), r.IsSetSOAP, true},
            {QStringLiteral("入力項目１"), r.Biko},
            {QStringLiteral("入力項目２"), r.Biko2},
            {QStringLiteral("入力項目３"), r.Biko3},
            {QStringLiteral("入力項目４"), r.Biko4},
            {QStringLiteral("入力項目５"), r.Biko5}};
}

// Read and written with or without the XML flag. The basic calculation class, the qualifications
// and the GAF value are also read by ReadListColumns, which gives them to callers that use that
// method alone; the five face judgements come only through this list.
movements::Columns judgementColumns(const TZLKangoKiroku2& r)
{
    return {{QStringLiteral("フェイス判断１"), r.FaceHandan1},
            {QStringLiteral("フェイス判断２"), r.FaceHandan2},
            {QStringLiteral("フェイス判断３"), r.FaceHandan3},
            {QStringLiteral("フェイス判断４"), r.FaceHandan4},
            {QStringLiteral("フェイス判断５"), r.FaceHandan5},
            {QStringLiteral("基本算定区分"), r.KihonSanteiKbn},
            {QStringLiteral("主訪問者資格ID"), r.MainHomonsyaSikakuID},
            {QStringLiteral("従訪問者資格ID"), r.SubHomonsyaSikakuID},
            {QStringLiteral("GAF判定値"), r.GafHanteiAtai}};
}

// One list for reading and inserting a value row. It binds the item's database-side values, so
// after a read the item still needs DBValueToValue before its working value is set.
movements::Columns valueColumns(const TZVRiyosyaCareKiroku& item)
{
    return {{QStringLiteral("記録ID"), item.KirokuID},
            {QStringLiteral("ケア記録項目ID"), item.CareKirokuKomokuID},
            {QStringLiteral("記録値TEXT"), item.ValueDBText()},
            {QStringLiteral("記録値NUM"), item.ValueDBNum()},
            {QStringLiteral("記録値TEXT2"), item.ValueDBText2()},
            {QStringLiteral("記録値NUM2"), item.ValueDBNum2()},
            {QStringLiteral("特記事項"), item.Tokki},
            {QStringLiteral("ケア記録条件ID"), item.CareKirokuJyokenID}};
}

// Takes the name columns by their alias, for example "主" gives 主職員姓 and 主職員名. The staff ID must be
// loaded before this call, because the full name is built only when the ID is not null; otherwise
// it would be a lone space from two empty parts.
void readStaff(TZXLockingSQL& ASql, TZXSyokuinID& AStaff, const QString& APrefix)
{
    const QString sei = ASql.LoadString(APrefix + QStringLiteral("職員姓"));
    const QString mei = ASql.LoadString(APrefix + QStringLiteral("職員名"));
    AStaff.SetSyokuinSei(sei);
    AStaff.SetSyokuinMei(mei);
    AStaff.SetSyokuinName(AStaff.IsNull() ? QString() : sei + QLatin1Char(' ') + mei);
}

// Appends one labelled part on a line of its own. With the text "S）a", the label "A）" and the part
// "b" the result is "S）a", a line break, "A）b". An empty part adds neither label nor line break,
// and the first part gets no leading break.
void fold(QString& AText, const QString& APrefix, const QString& APart)
{
    if (APart.isEmpty())
        return;
    if (!AText.isEmpty())
        AText += kCRLF;
    AText += APrefix + APart;
}

} // namespace

TZLKangoKiroku2::TZLKangoKiroku2(TObject* AOwner) : TZVRiyosyaDataSakuseiEx(AOwner)
{
    // The record's own rows and the care-record rows its base saves, all under the event key.
    SetRecordGuard(nursing::eventGuard(*this, {kRecordTable, kValueTable, kSanteiTable,
                                               QStringLiteral("GROUPWARE.RC利用者提供記録"),
                                               QStringLiteral("GROUPWARE.RC利用者提供記録値"),
                                               QStringLiteral("GROUPWARE.RC利用者提供ケース"),
                                               QStringLiteral("GROUPWARE.RC利用者提供達成記録")}));
    // A record that has not been loaded counts as one without XML, so its data belongs in the
    // tables.
    XMLUmu()->SetValue(false);
}

// Defined here because the header only forward-declares TZBRiyosyaDataEnv, and destroying the
// unique_ptr to it needs the complete type.
TZLKangoKiroku2::~TZLKangoKiroku2() = default;

void TZLKangoKiroku2::AddSanteiKomoku(const QString& ACode)
{
    // Codes are compared as text, so "130" and "0130" would count as two items. The loader passes
    // plain decimals made by QString::number.
    if (!SanteiKomokuList->Strings().contains(ACode))
        SanteiKomokuList->Add(ACode);
}

bool TZLKangoKiroku2::LoadFromDB()
{
    if (!TZVRiyosyaDataSakuseiEx::LoadFromDB())
        return false;
    // A missing row leaves the record as the event gave it, but a part that cannot be
    // read fails the load (the statement builder has shown why): a record held without
    // its values or claimed items would lose them at its next save.
    if (!LoadRecordRow())
        return false;
    // With the XML flag on, the value rows are not read at all.
    if (!XMLUmu()->Value() && !LoadValues())
        return false;
    if (!LoadSanteiKomoku())
        return false;
    // Comes after the other steps because IsSetSOAP itself is filled either by the base load or by
    // LoadRecordRow. Testing it earlier would use the value from before the load.
    if (!IsSetSOAP->Value())
        FoldSOAP();
    return true;
}

// The query must supply these columns under exactly these names, including the aliases for the two
// visitors' names and the office's resource code. Each staff ID is loaded just before its names
// because readStaff tests it.
void TZLKangoKiroku2::ReadListColumns(TZXLockingSQL& ASql, bool AWithKyufuKbn)
{
    ASql.LoadClass(QStringLiteral("訪問日"), HomonDate);
    ASql.LoadClass(QStringLiteral("開始時間"), HomonTimeRange->FrTime());
    ASql.LoadClass(QStringLiteral("終了時間"), HomonTimeRange->ToTime());
    ASql.LoadClass(QStringLiteral("移動時間"), IdoTime);
    ASql.LoadClass(QStringLiteral("主訪問者ID"), MainHomonsyaID);
    readStaff(ASql, *MainHomonsyaID, QStringLiteral("主"));
    ASql.LoadClass(QStringLiteral("従訪問者ID"), SubHomonsyaID);
    readStaff(ASql, *SubHomonsyaID, QStringLiteral("従"));
    ASql.LoadClass(QStringLiteral("書式区分"), SyosikiKbn);
    ASql.LoadClass(QStringLiteral("保険給付区分"), HokenKyufuKbn);
    ASql.LoadClass(QStringLiteral("実施状況"), ServiceStatus);
    ASql.LoadClass(QStringLiteral("サービス機関ID"), KikanID);
    // This code is not a column of the record table; it comes from the joined office row.
    KikanID->SetSigenCD(ASql.LoadInteger(QStringLiteral("社会資源ＣＤ")));
    // 給付区分 is an alias for the benefit class of the resource master. The record has a 保険給付区分
    // column of its own, so the alias keeps the two apart. A caller whose query does not select it
    // passes false.
    if (AWithKyufuKbn)
        ASql.LoadClass(QStringLiteral("給付区分"), KyufuKbn);
    ASql.LoadClass(QStringLiteral("社会資源種類ID"), KaigoNaiyoKbn);
    ASql.LoadClass(QStringLiteral("予定開始時間"), HomonTimeRangeY->FrTime());
    ASql.LoadClass(QStringLiteral("予定終了時間"), HomonTimeRangeY->ToTime());
    ASql.LoadClass(QStringLiteral("月間_社会資源ＣＤ"), Gekkan_SigenID);
    ASql.LoadClass(QStringLiteral("月間_資源種ＣＤ"), Gekkan_SigenSyuruiID);
    ASql.LoadClass(QStringLiteral("月間_開始時間"), Gekkan_StartTime);
    ASql.LoadClass(QStringLiteral("月間_実施資源種ＣＤ"), Gekkan_JissiSigenSyuruiID);
    ASql.LoadClass(QStringLiteral("月間_開始時間枝番"), Gekkan_StartTimeEdaNO);
    ASql.LoadClass(QStringLiteral("基本算定区分"), KihonSanteiKbn);
    ASql.LoadClass(QStringLiteral("主訪問者資格ID"), MainHomonsyaSikakuID);
    ASql.LoadClass(QStringLiteral("従訪問者資格ID"), SubHomonsyaSikakuID);
    ASql.LoadClass(QStringLiteral("GAF判定値"), GafHanteiAtai);
}

bool TZLKangoKiroku2::LoadRecordRow()
{
    const TZXOpenKey& key = *ZXOpenKey();
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(kRecordTable, QStringLiteral("a"));
    // The staff master is joined twice, once for the main visitor and once for the second one, so
    // each can be missing independently.
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("BASIC.職員マスタ"), QStringLiteral("c"));
    // The group and project are filtered inside the subquery so that the outer join still works.
    // As ordinary conditions on f they would drop visits that have no approval row yet.
    sql.AddTable(QStringLiteral("(select * from KANGO.HK職員別訪問記録 where 運用グループID = :StaffGroupID and "
                                "運用事業ID = :StaffProjectID)"),
                 QStringLiteral("f"));
    sql.AddTable(QStringLiteral("BASIC.サービス機関"), QStringLiteral("g"));
    sql.AddTable(QStringLiteral("BASIC.社会資源マスタ"), QStringLiteral("h"));
    sql.AddField(QStringLiteral("a.*"));
    sql.AddField(QStringLiteral("b.職員姓 主職員姓,b.職員名 主職員名,c.職員姓 従職員姓,c.職員名 従職員名"));
    sql.AddField(QStringLiteral("f.承認区分,g.社会資源ＣＤ,h.保険給付区分 給付区分"));
    addEventKey(sql, key, QStringLiteral("a"));
    // The (+) marks Oracle outer joins: a visit with no second visitor, or with a visitor not
    // found in the staff master, still returns its row, with empty names.
    sql.AddWhereString(QStringLiteral("a.主訪問者ID = b.職員ＣＤ(+)"));
    sql.AddWhereString(QStringLiteral("a.従訪問者ID = c.職員ＣＤ(+)"));
    sql.AddWhereParam(QStringLiteral("StaffGroupID"), key.ZXUnyoGroupID());
    sql.AddWhereParam(QStringLiteral("StaffProjectID"), key.ZXUnyoProjectID());
    // The approval state is looked up by main visitor and visit date, so visits of one person on
    // one day share it.
    sql.AddWhereString(QStringLiteral("a.主訪問者ID = f.職員ID(+)"));
    sql.AddWhereString(QStringLiteral("a.訪問日 = f.日付(+)"));
    // Unlike the staff joins these are inner joins: the row comes back only when the office and
    // its resource both exist.
    sql.AddWhereString(QStringLiteral("a.サービス機関ID = g.サービス機関ＣＤ"));
    sql.AddWhereString(QStringLiteral("g.社会資源ＣＤ = h.社会資源ＣＤ"));
    sql.Run();
    if (sql.Error())
        return false;
    // No row is not an error. The members keep what the base load gave them and the method still
    // returns true.
    if (!sql.GetEOF()) {
        ReadListColumns(sql);
        // Copies the actual times as they were read. This range is not in any column list, so it
        // is not saved.
        W_HomonTimeRange->Assign(HomonTimeRange);
        sql.LoadClass(QStringLiteral("承認区分"), V_SyoninKbn);
        movements::readColumns(sql, judgementColumns(*this));
        // With the XML flag on, these members already hold values from the document, and reading
        // the columns would overwrite them.
        if (!XMLUmu()->Value())
            movements::readColumns(sql, xmlCarriedColumns(*this));
    }
    sql.Fin();
    return true;
}

void TZLKangoKiroku2::ReadValueRow(TZXLockingSQL& ASql)
{
    TZXList& list = ASql.LoadString(QStringLiteral("記録区分")) == kNursingContentKind
                        ? static_cast<TZXList&>(*JissiKangoNaiyoList)
                        : static_cast<TZXList&>(*KanjyaJyotaiList);
    // The cast result is used without a null test, so both lists must create items of
    // TZVRiyosyaCareKiroku or a class derived from it.
    auto& item = *zx::zx_cast<TZVRiyosyaCareKiroku>(list.ZXAdd());
    movements::readColumns(ASql, valueColumns(item));
    ASql.LoadClass(QStringLiteral("記録数区分"), item.KirokusuKbn());
    item.SetClassTypeName(ASql.LoadInteger(QStringLiteral("コンポーネントID")));
    // A null number of decimals leaves the item's precision as it was created; zero is a real
    // setting and is applied.
    TZXNumber precision;
    ASql.LoadClass(QStringLiteral("小数点桁数"), &precision);
    if (!precision.IsNull())
        item.ValueFloat()->SetPrecision(precision.Number());
    // Comes last, once the raw values, the count class, the component type and the precision are
    // all in the item.
    item.DBValueToValue();
}

bool TZLKangoKiroku2::LoadValues()
{
    TZXLockingSQL sql;
    start(sql, rmSelect);
    sql.AddTable(kValueTable, QStringLiteral("a"));
    // Value rows carry group, day and event ID but no project. The event row supplies the project,
    // which is needed to find the item definition and, through it, the component type and
    // decimals.
    sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("b"));
    sql.AddTable(QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("c"));
    sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("d"));
    sql.AddField(QStringLiteral("a.*,d.コンポーネントID,d.小数点桁数"));
    joinEventKey(sql, QStringLiteral("b"), QStringLiteral("a"));
    sql.AddWhereString(QStringLiteral("b.運用グループID = c.運用ID"));
    sql.AddWhereString(QStringLiteral("b.運用事業ID = c.運用事業ID"));
    sql.AddWhereString(QStringLiteral("a.ケア記録項目ID = c.ケア記録項目ID"));
    sql.AddWhereString(QStringLiteral("c.汎用項目ID = d.汎用項目ID"));
    addEventKey(sql, *ZXOpenKey(), QStringLiteral("a"));
    // Restores the order in which InsertValues numbered the items, separately for each kind.
    sql.AddOrderBy(QStringLiteral("a.記録区分,a.順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        ReadValueRow(sql);
    sql.Fin();
    return true;
}

bool TZLKangoKiroku2::LoadSanteiKomoku()
{
    // The list is a published member and may already hold codes from the XML. Clearing it lets the
    // table decide in both cases, and also keeps a second load from mixing old codes with new
    // ones.
    SanteiKomokuList->Clear();
    TZXLockingSQL sql;
    movements::openRows(sql, kSanteiTable,
                        {{QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID()},
                         {QStringLiteral("イベント日"), ZXOpenKey()->ZXEventDate()},
                         {QStringLiteral("イベントID"), ZXOpenKey()->ZXEventID()}},
                        QStringLiteral("算定項目ＣＤ"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next())
        AddSanteiKomoku(QString::number(sql.LoadInteger(QStringLiteral("算定項目ＣＤ"))));
    sql.Fin();
    return true;
}

void TZLKangoKiroku2::FoldSOAP()
{
    // The result is collected in a local text because Biko is both the first source and the
    // target. Biko2 takes no part and stays as it is.
    QString text;
    if (!Biko->Text().isEmpty())
        text = QStringLiteral("S）") + Biko->Text();
    fold(text, QStringLiteral("O）"), Biko3->Text());
    fold(text, QStringLiteral("A）"), Biko4->Text());
    fold(text, QStringLiteral("P）"), Biko5->Text());
    Biko->SetText(text);
    Biko3->Clear();
    Biko4->Clear();
    Biko5->Clear();
}

bool TZLKangoKiroku2::SaveToDB()
{
    TZXOpenKey& key = *ZXOpenKey();
    // Subject and time span get defaults only when unset, so values given by the caller survive.
    if (key.ZXSubjectID()->IsNull())
        key.ZXSubjectID()->SetNumber(skRecipient);
    if (key.ZXTimeSpanID()->IsNull())
        key.ZXTimeSpanID()->SetNumber(tsDateTime);
    // The event time is the date plus a fraction of a day, with 1440 minutes to the day. A start
    // at 9:30 is 570 minutes and adds 570 / 1440, about 0.396. A visit without a start time falls
    // on midnight.
    const int startMinutes = HomonTimeRange->FrTime()->IsNull() ? 0 : HomonTimeRange->FrTime()->ValueMin();
    key.ZXDateTime()->SetDateTime(HomonDate->Date() + startMinutes / 1440.0);
    // Must happen before the base saves the event. With the flag left on, the next load would skip
    // the value rows and XML-carried columns written below.
    XMLUmu()->SetValue(false);
    // The event has to be saved first: a new one gets its number there, and the rows inserted
    // below carry that event ID.
    if (!TZVRiyosyaDataSakuseiEx::SaveToDB())
        return false;
    // LoadKikan refreshes the office's resource code before it is copied into the schedule link,
    // so a changed office does not leave the old code there. The performed resource type and the
    // branch number of the link are not derived here and are saved as they stand.
    if (ServiceStatus->Text() != StatusYoteiGai) {
        if (!LoadKikan())
            return false;
        Gekkan_SigenID->SetNumber(KikanID->SigenCD());
        Gekkan_SigenSyuruiID->Assign(KaigoNaiyoKbn);
        Gekkan_StartTime->Assign(HomonTimeRangeY->FrTime());
    }
    return InsertRecordRow() && InsertValues() && InsertSanteiKomoku();
}

bool TZLKangoKiroku2::InsertRecordRow()
{
    const movements::KeyColumns key = {{QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID()},
                                       {QStringLiteral("イベント日"), ZXOpenKey()->ZXEventDate()},
                                       {QStringLiteral("イベントID"), ZXOpenKey()->ZXEventID()}};
    // The XML-carried columns are included because the row must hold the complete record once the
    // flag is off.
    return movements::insertRow(kRecordTable,
                                key + recordColumns(*this) + xmlCarriedColumns(*this) + judgementColumns(*this));
}

bool TZLKangoKiroku2::InsertValues()
{
    const std::pair<TZXList*, QString> lists[] = {{KanjyaJyotaiList, kPatientStateKind},
                                                 {JissiKangoNaiyoList, kNursingContentKind}};
    for (const auto& [list, kind] : lists) {
        // Numbering starts again at 1 for each list, so a position identifies a value only
        // together with its kind.
        for (int index = 0; index < list->Count(); ++index) {
            auto* item = zx::zx_cast<TZVRiyosyaCareKiroku>(list->Items(index));
            // An item of another class is skipped but still uses up its number: if the second of
            // three items is skipped, the saved positions are 1 and 3. The order on loading is
            // unaffected.
            if (item == nullptr)
                continue;
            TZXText kindValue;
            kindValue.SetText(kind);
            TZXNumber position;
            position.SetNumber(index + 1);
            // Gives the item in memory the same position as its row.
            item->Index_Env->SetNumber(index + 1);
            const movements::Columns columns = {{QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID()},
                                                {QStringLiteral("イベント日"), ZXOpenKey()->ZXEventDate()},
                                                {QStringLiteral("イベントID"), ZXOpenKey()->ZXEventID()},
                                                {QStringLiteral("記録区分"), &kindValue},
                                                {QStringLiteral("順位"), &position}};
            if (!movements::insertRow(kValueTable, columns + valueColumns(*item)))
                return false;
        }
    }
    return true;
}

bool TZLKangoKiroku2::InsertSanteiKomoku()
{
    for (const QString& code : SanteiKomokuList->Strings()) {
        bool ok = false;
        // Surrounding blanks are ignored, so " 130 " is saved as 130. A text that is not a whole
        // number, or does not fit an int, is saved as -1.
        const int number = code.trimmed().toInt(&ok);
        TZXNumber value;
        value.SetNumber(ok ? number : -1);
        const movements::Columns columns = {{QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID()},
                                            {QStringLiteral("イベント日"), ZXOpenKey()->ZXEventDate()},
                                            {QStringLiteral("イベントID"), ZXOpenKey()->ZXEventID()},
                                            {QStringLiteral("算定項目ＣＤ"), &value}};
        if (!movements::insertRow(kSanteiTable, columns))
            return false;
    }
    return true;
}

bool TZLKangoKiroku2::DeleteDB()
{
    if (!TZVRiyosyaDataSakuseiEx::DeleteDB())
        return false;
    const movements::KeyColumns key = {{QStringLiteral("運用グループID"), ZXOpenKey()->ZXUnyoGroupID()},
                                       {QStringLiteral("イベント日"), ZXOpenKey()->ZXEventDate()},
                                       {QStringLiteral("イベントID"), ZXOpenKey()->ZXEventID()}};
    // The deletes run in this order and stop at the first failure, leaving the remaining tables
    // untouched.
    return movements::deleteRows(kRecordTable, key) && movements::deleteRows(kSanteiTable, key) &&
           movements::deleteRows(kValueTable, key);
}

bool TZLKangoKiroku2::LoadKikan()
{
    TZXNumber sigen;
    TZXNumber office;
    // On a failed read KikanID keeps its earlier codes, since they are set only afterwards.
    if (!movements::selectRow(QStringLiteral("BASIC.サービス機関"), {{QStringLiteral("サービス機関ＣＤ"), KikanID}},
                              {{QStringLiteral("社会資源ＣＤ"), &sigen}, {QStringLiteral("事業所ＣＤ"), &office}}))
        return false;
    // A null code becomes -1. SaveToDB copies the resource code into the schedule link, so -1 can
    // reach the record row as well.
    KikanID->SetSigenCD(sigen.IsNull() ? -1 : sigen.Number());
    KikanID->SetJigyosyoCD(office.IsNull() ? -1 : office.Number());
    return true;
}

TZBRiyosyaDataEnv* TZLKangoKiroku2::DataEnv()
{
    if (!FDataEnvLoaded) {
        // Set before the attempt, so a failed or empty load is remembered too and later calls
        // return null without another query. The environment belongs to the key as it was at the
        // first call; changing the key afterwards does not reload it.
        FDataEnvLoaded = true;
        auto env = std::make_unique<TZBRiyosyaDataEnv>();
        env->OpenKeyAssign(ZXOpenKey());
        // An environment without entries is treated as none, so a non-null result had at least one
        // entry when loaded.
        if (env->LoadFromDB() && env->RiyosyaDataSakuseiList->Count() > 0)
            FDataEnv = std::move(env);
    }
    // The record keeps ownership; the pointer is valid only as long as the record lives.
    return FDataEnv.get();
}
