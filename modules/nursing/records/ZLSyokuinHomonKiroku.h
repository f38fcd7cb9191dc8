#pragma once

// A staff visit record: one visiting staff member's day in an operation business, with
// a note and the approval state of that day's visits (KANGO.HK職員別訪問記録). The list
// view gives the staff in charge of the business on a day with their record, their
// visit counts as main visitor and whether they are logged in.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"

#include <QList>

class TZLSyokuinHomonKiroku : public TZXBasic {
    ZX_CLASS(TZLSyokuinHomonKiroku)
public:
    // The approval state of a day nobody has approved yet.
    static inline const QString SyoninMi = QStringLiteral("1");

    explicit TZLSyokuinHomonKiroku(TObject* AOwner = nullptr);

    // The row of the key's group and business, SyokuinID and HomonDate; a missing row
    // leaves the members as they are. False when the read failed.
    bool LoadFromDB() override;
    // Replaces the row of the key, staff and day.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXSyokuinID* const SyokuinID = KeyInsert(std::make_unique<TZXSyokuinID>());
    TZXDate* const HomonDate = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyoninKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyoninMaeKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const V_SyokuinSeibetuCD = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const V_YoteiCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_JissiCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_CancelCnt = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const V_YoteGaiCnt = MemberInsert(std::make_unique<TZXNumber>());
    // "1" not logged in, "2" logged in.
    TZXText* const V_LoginStatus = MemberInsert(std::make_unique<TZXText>());
    TZXDateTime* const V_LogoutTime = MemberInsert(std::make_unique<TZXDateTime>());
};

// One entry of the product's live logins, as the system control keeps them.
struct TZLLoginEntry {
    int UserID = 0;
    bool Live = false;
};

class TZLSyokuinHomonKirokuListView : public TZXBasic {
    ZX_CLASS(TZLSyokuinHomonKirokuListView)
public:
    // The base date is today.
    explicit TZLSyokuinHomonKirokuListView(TObject* AOwner = nullptr);

    // The staff in charge of the key's business who had not retired before the base
    // date (staff code 9999999 never), each with the day's record (or state "1"), the
    // day's counts as main visitor and the login state; with CSyoninKbn "3" only the
    // logged-in user's managed staff, in that list's order. False when a read failed.
    bool LoadFromDB() override;

    // The approval state of the staff member's day in the owner key's business; empty
    // without a row. False (the error reported, the text empty) when the read failed.
    static bool GetSyoninKbn(const TZXBasic& AKeyOwner, int ASyokuinID, TDateTime ADate, QString& AText);

    TZLSyokuinHomonKiroku* Kiroku(int AIndex) const;
    TZLSyokuinHomonKiroku* FindSyokuin(int ASyokuinID) const;
    TZLSyokuinHomonKiroku* FindByUser(int AUserID) const;

    // The live logins the login state is read from, walked from the start up to the
    // first entry that is no longer live; none known: nobody is logged in.
    void SetLoginEntries(QList<TZLLoginEntry> AEntries) { FLoginEntries = std::move(AEntries); }

    TZXDate* const CKijyunDate = KeyInsert(std::make_unique<TZXDate>());
    TZXText* const CSortKbn = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSyoninKbn = KeyInsert(std::make_unique<TZXText>());
    TStringList* const CSyokuinList = KeyInsert(std::make_unique<TStringList>());
    TZXList* const SyokuinHomonKirokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLSyokuinHomonKiroku>()));

private:
    bool LoadStaff();
    bool LoadDayRows();
    bool LoadCounts();
    bool LoadLoginState();
    void KeepManagedStaff();

    QList<TZLLoginEntry> FLoginEntries;
};
