#pragma once

// The various-names master: the installation's small code lists, one kind (区分) each,
// whose entries may also describe a range and may be protected from deletion. The
// code master works on every kind that begins with a given text.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXFieldType.h"

class TZXReadTogether;

// One entry: the code, the name and, as the third text, its kind.
class TZBKakusyuMeisyo : public TZXCodeName {
    ZX_CLASS(TZBKakusyuMeisyo)
public:
    explicit TZBKakusyuMeisyo(TObject* AOwner = nullptr);

    TZXText* Kubun() const { return Texts(2); }

    // True: protected from deletion.
    TZXBoolean* const _SakujyoFlg = MemberInsert(std::make_unique<TZXBoolean>());
    TZXNumber* const KaisiValue = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyuryoValue = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const KaisiTani = MemberInsert(std::make_unique<TZXText>());
    // True: the start value belongs to the range.
    TZXBoolean* const KaisiKizoku = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SyuryoTani = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const SyuryoKizoku = MemberInsert(std::make_unique<TZXBoolean>());
};

class TZBKakusyuMeisyoM : public TZXCodeMaster {
    ZX_CLASS(TZBKakusyuMeisyoM)
public:
    explicit TZBKakusyuMeisyoM(TObject* AOwner = nullptr);

    // The entries of every kind beginning with _CKubun (all kinds when it is empty).
    bool LoadFromDB() override;
    // The same load among other reads made in one statement: emptied now, the entries
    // read when the reads run. False when it cannot be loaded.
    bool AddLoadTo(TZXReadTogether& AReads);
    // Replaces the selected kinds' entries by the list; false at the first failure.
    bool SaveToDB() override;
    // Deletes the entries of every kind beginning with _CKubun. Refused (false) when
    // _CKubun is empty: the whole table is never cleared by accident.
    bool DeleteDB() override;
    using TZXCodeMaster::FindByCode;
    // The first entry of exactly that kind and code.
    TZBKakusyuMeisyo* FindByCode(const QString& AKubun, const QString& ACode, const QString& AUnused) const;
    TZBKakusyuMeisyo* Meisyo(int Index) const;

    TZXText* const _CKubun = KeyInsert(std::make_unique<TZXText>());

private:
    // The kinds' prefix as the load's pattern, bound until the load has run.
    TZXText FKubunPattern;
};

// The kinds of the master, in their order: code and name the kind, the third text the
// summary type and the fourth the summary key.
class TZBKubunM : public TZXCodeMasterA {
    ZX_CLASS(TZBKubunM)
public:
    explicit TZBKubunM(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
};
