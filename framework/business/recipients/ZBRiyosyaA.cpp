/*
 * Loads a recipient's personal data and keeps, for each staff member of an organisation, a short
 * history of the recipients selected last. LoadFromDB lets the base class load first and then
 * fills name, addresses, numbers and birthday from the person's master row through readPersonRow.
 * SaveStaffSelection looks for the recipient among the newest entries, then either renews the time
 * of the entry or trims the history and inserts a new one. Both methods run their statements one
 * after another on the query from hostQuery and give up with false when there is none.
 */
#include "framework/business/recipients/ZBRiyosyaA.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

ZX_REGISTER_CLASS(TZBRiyosyaA, TZXPerson)

TZBRiyosyaA::TZBRiyosyaA(TObject* AOwner) : TZXPerson(AOwner) {}

namespace recipients {

// Works on the current row and does not move the query, so the caller must make sure there is one.
void readPersonRow(const Row& row, TZBRiyosyaA& person)
{
    readText(row, QStringLiteral("性別"), *person.SeibetuCD());
    TZXPersonName& name = *person.PersonName();
    name.SetSei(row.field(QStringLiteral("氏名姓")).asText());
    name.SetMei(row.field(QStringLiteral("氏名名")).asText());
    name.SetSeiKana(row.field(QStringLiteral("氏名姓カナ")).asText());
    name.SetMeiKana(row.field(QStringLiteral("氏名名カナ")).asText());
    // The open key carries a display name of its own, built from the two parts just set; it has to
    // follow SetSei and SetMei or it would show the previous name.
    person.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(name.Sei() + QLatin1Char(' ') + name.Mei());
    readYubin(row, QStringLiteral("郵便番号"), *person.Yubin());
    person.Address()->SetAddress1(row.field(QStringLiteral("住所１")).asText());
    person.Address()->SetAddress2(row.field(QStringLiteral("住所２")).asText());
    person.Address()->SetAddressURL(row.field(QStringLiteral("住所ＵＲＬ")).asText());
    readTel(row, QStringLiteral("ＴＥＬ"), *person.Tel());
    readTel(row, QStringLiteral("携帯番号"), *person.Keitai());
    readDate(row, QStringLiteral("生年月日"), *person.BirthDay());
    person.Fax()->SetTel1(row.field(QStringLiteral("ＦＡＸ１")).asText());
    person.Fax()->SetTel2(row.field(QStringLiteral("ＦＡＸ２")).asText());
    person.Fax()->SetTel3(row.field(QStringLiteral("ＦＡＸ３")).asText());
}

} // namespace recipients

bool TZBRiyosyaA::LoadFromDB()
{
    if (!TZXPerson::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select * from BASIC.要介護者マスタ where ＩＤ番号 = :IDNum"));
    if (!select.text(QStringLiteral("IDNum"), recipients::storedId(*this)).open(*query))
        return false;
    // A missing master row is not an error: the members stay as the base class left them and the
    // result is still true.
    if (!query->eof())
        recipients::readPersonRow(*query, *this);
    query->close();
    return true;
}

// Keeps at most AMaxCount entries when it adds one to a history within that limit. With AMaxCount
// 3 and entries from 10:00, 9:00 and 8:00, a new recipient stops the loop at 8:00, that entry is
// deleted, and the insert brings the count back to three.
bool TZBRiyosyaA::SaveStaffSelection(int AKikanCD, int ASyokuinCD, int AMaxCount)
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString id = recipients::storedId(*this);
    recipients::Statement history(QStringLiteral("select ＩＤ番号, 最終選択日時 from BASIC.M職員別選択利用者 "
                                                 "where サービス機関ＣＤ = :KikanCD and 職員ＣＤ = :SyokuinCD "
                                                 "order by 最終選択日時 desc"));
    history.integer(QStringLiteral("KikanCD"), AKikanCD).integer(QStringLiteral("SyokuinCD"), ASyokuinCD);
    if (!history.open(*query))
        return false;
    bool found = false;
    bool cut = false;
    TDateTime cutOff = 0;
    int count = 0;
    for (; !query->eof(); query->next()) {
        // Tested before counting, so a recipient at exactly position AMaxCount is still found and
        // renewed instead of being cut off.
        if (query->field(QStringLiteral("ＩＤ番号")).asText() == id) {
            found = true;
            break;
        }
        if (++count >= AMaxCount) {
            cut = true;
            cutOff = query->field(QStringLiteral("最終選択日時")).asDateTime();
            break;
        }
    }
    // The same query object runs the update, delete or insert below, so the select is closed
    // first.
    query->close();

    const TDateTime now = rtl::now();
    if (found) {
        return recipients::Statement(QStringLiteral("update BASIC.M職員別選択利用者 set 最終選択日時 = :Now "
                                                    "where サービス機関ＣＤ = :KikanCD and 職員ＣＤ = :SyokuinCD "
                                                    "and ＩＤ番号 = :ID"))
            .dateTime(QStringLiteral("Now"), now)
            .integer(QStringLiteral("KikanCD"), AKikanCD)
            .integer(QStringLiteral("SyokuinCD"), ASyokuinCD)
            .text(QStringLiteral("ID"), id)
            .execute(*query);
    }
    // Removes the entry at the limit and everything as old or older, including others with the
    // same time. An entry of this recipient further down the list, which the loop never reached,
    // goes too, so the insert does not create a second one.
    if (cut) {
        const bool deleted =
            recipients::Statement(QStringLiteral("delete from BASIC.M職員別選択利用者 "
                                                 "where サービス機関ＣＤ = :KikanCD and 職員ＣＤ = :SyokuinCD "
                                                 "and 最終選択日時 <= :CutOff"))
                .integer(QStringLiteral("KikanCD"), AKikanCD)
                .integer(QStringLiteral("SyokuinCD"), ASyokuinCD)
                .dateTime(QStringLiteral("CutOff"), cutOff)
                .execute(*query);
        if (!deleted)
            return false;
    }
    return recipients::RowInsert(QStringLiteral("BASIC.M職員別選択利用者"))
        .integer(QStringLiteral("サービス機関ＣＤ"), AKikanCD)
        .integer(QStringLiteral("職員ＣＤ"), ASyokuinCD)
        .text(QStringLiteral("ＩＤ番号"), id)
        .dateTime(QStringLiteral("最終選択日時"), now)
        .execute(*query);
}
