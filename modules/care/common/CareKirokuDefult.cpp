/*
 * Loads standard care-record values with the period each is valid for and finds one by resident
 * and item. LoadFromDB and AddLoadTo share one path: AddLoadTo empties the list and registers two
 * callbacks, one that builds the statement and one that turns its rows into list objects.
 * LoadFromDB runs that registration by itself, while another caller can add it to a batch of
 * reads. FindDefult searches whatever the last completed read left in the list, so a read must
 * have run first.
 */
#include "modules/care/common/CareKirokuDefult.h"

#include "framework/core/ZXReadTogether.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

using zx::publish;

ZX_REGISTER_CLASS(TZVKaigoKihonJyoho, TZXKirokuKomokuValue,
                  publish(QStringLiteral("_TekiyoFrDate"), &TZVKaigoKihonJyoho::TekiyoFrDate),
                  publish(QStringLiteral("_TekiyoToDate"), &TZVKaigoKihonJyoho::TekiyoToDate))
ZX_REGISTER_CLASS(TZBCareKirokuDefultView, TZXBasic,
                  publish(QStringLiteral("_CareKirokuDefultList"), &TZBCareKirokuDefultView::CareKirokuDefultList))

TZVKaigoKihonJyoho::TZVKaigoKihonJyoho(TObject* AOwner) : TZXKirokuKomokuValue(AOwner)
{
    // The new object is handed over as a unique_ptr and only the returned raw pointer is kept, so
    // this class must not delete it.
    FTekiyoFrDate = MemberInsert(std::make_unique<TZXDate>());
    FTekiyoToDate = MemberInsert(std::make_unique<TZXDate>());
}

TZBCareKirokuDefultView::TZBCareKirokuDefultView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The two conditions are registered with KeyInsert and the result list with MemberInsert; an
    // empty condition leaves its limit out of the statement.
    FCKijunDate = KeyInsert(std::make_unique<TZXDate>());
    FCRiyosyaID = KeyInsert(std::make_unique<TZXText>());
    FCareKirokuDefultList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZVKaigoKihonJyoho>()));
}

TZVKaigoKihonJyoho* TZBCareKirokuDefultView::Defult(int AIndex) const
{
    return zx::zx_cast<TZVKaigoKihonJyoho>(FCareKirokuDefultList->Items(AIndex));
}

bool TZBCareKirokuDefultView::LoadFromDB()
{
    TZXReadTogether reads(gFuncParam->clQuery1);
    // If AddLoadTo refuses, the short circuit keeps the reads from running.
    return AddLoadTo(reads) && reads.RunEachAlone();
}

bool TZBCareKirokuDefultView::AddLoadTo(TZXReadTogether& AReads)
{
    // A failed base load returns before the list is cleared, so the earlier values stay.
    if (!TZXBasic::LoadFromDB())
        return false;
    FCareKirokuDefultList->Clear();
    // Both callbacks capture this and run later, so the view must still exist, with its conditions
    // unchanged, when the reads run.
    AReads.Add(
        [this](TZXSQL& sql) {
            sql.AddField(QStringLiteral("a.利用者ID, c.*, d.コンポーネントID, d.小数点桁数"));
            sql.AddTable(QStringLiteral("GROUPWARE.REイベント記録"), QStringLiteral("a"));
            sql.AddTable(QStringLiteral("BASIC.RK介護基本履歴"), QStringLiteral("b"));
            sql.AddTable(QStringLiteral("BASIC.RK介護基本"), QStringLiteral("c"));
            sql.AddTable(QStringLiteral("GROUPWARE.MK汎用項目"), QStringLiteral("d"));
            sql.AddWhere(QStringLiteral("a.運用グループID = :UnyoID"), QStringLiteral("UnyoID"), ZXOpenKey()->ZXUnyoGroupID());
            sql.AddWhere(QStringLiteral("a.運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                         ZXOpenKey()->ZXUnyoProjectID());
            for (const char* join : {"a.運用グループID = b.運用ID", "a.イベント日 = b.イベント日", "a.イベントID = b.イベントID",
                                     "b.運用ID = c.運用ID", "b.イベント日 = c.イベント日", "b.イベントID = c.イベントID",
                                     "c.汎用項目ID = d.汎用項目ID"})
                sql.AddWhereString(QString::fromUtf8(join));
            // The same day is passed as both ends of the range, which asks for periods that
            // contain that day.
            if (!FCKijunDate->IsNull())
                sql.AddWhereDateRange2(QStringLiteral("c.適用開始日"), QStringLiteral("c.適用終了日"), FCKijunDate,
                                       FCKijunDate);
            if (!FCRiyosyaID->Text().isEmpty())
                sql.AddWhere(QStringLiteral("a.利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), FCRiyosyaID);
        },
        [this](TZXSQL& sql) {
            for (; !sql.GetEOF(); sql.Next()) {
                auto* value = zx::zx_cast<TZVKaigoKihonJyoho>(FCareKirokuDefultList->ZXAdd());
                // The current open key is copied in first, then the row's own resident replaces
                // the one in it. In the reverse order the values would carry the current resident.
                value->OpenKeyAssign(ZXOpenKey());
                sql.LoadClass(QStringLiteral("利用者ID"), value->ZXOpenKey()->ZXRiyosyaID());
                sql.LoadClass(QStringLiteral("ケア記録項目ID"), value->KomokuID());
                sql.LoadClass(QStringLiteral("汎用項目ID"), value->KirokuKomokuCD());
                sql.LoadClass(QStringLiteral("適用開始日"), value->TekiyoFrDate());
                sql.LoadClass(QStringLiteral("適用終了日"), value->TekiyoToDate());
                value->SetClassTypeName(sql.LoadInteger(QStringLiteral("コンポーネントID")));
                sql.LoadClass(QStringLiteral("記録値TEXT"), value->ValueDBText());
                sql.LoadClass(QStringLiteral("記録値NUM"), value->ValueDBNum());
                sql.LoadClass(QStringLiteral("記録数区分"), value->KirokusuKbn());
                sql.LoadClass(QStringLiteral("記録値TEXT2"), value->ValueDBText2());
                sql.LoadClass(QStringLiteral("記録値NUM2"), value->ValueDBNum2());
                value->ValueFloat()->SetPrecision(sql.LoadInteger(QStringLiteral("小数点桁数")));
                // This comes last because the component type, raw values, count kind and decimal
                // places must already be loaded.
                value->DBValueToValue();
            }
            return true;
        });
    return true;
}

TZVKaigoKihonJyoho* TZBCareKirokuDefultView::FindDefult(const QString& ARiyosyaID, int AKomokuID) const
{
    // A linear search in list order: without CKijunDate an item may be listed with several
    // periods, and the first one met is returned. Values with a null item never match, whatever
    // AKomokuID is.
    for (int index = 0; index < FCareKirokuDefultList->Count(); ++index) {
        TZVKaigoKihonJyoho* value = Defult(index);
        if (value->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID() == ARiyosyaID && !value->KomokuID()->IsNull() &&
            value->KomokuID()->Number() == AKomokuID)
            return value;
    }
    return nullptr;
}
