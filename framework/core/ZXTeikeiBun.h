#pragma once

// The fixed-phrase dictionary: sentences staff type again and again, kept in
// "BASIC.M定型文データ" under an access key that names the input context, narrowed
// by two search keys and a keyword, and found most recently and most often chosen
// first. Booleans are stored "2" for true and "1" for false.
//
//   TZXTeikeiBun       one phrase; keyed by the open key's history number (SEQNO),
//                      which the caller gives a new phrase before saving
//   TZXTeikeiKosei     a search over one access key, holding the phrases found
//   TZXTeikeiKensakuM  the search keys of one access key and search category
//                      ("BASIC.M定型文検索キー") as a code list in rank order
//
// Every value from outside is bound as a parameter. The caller of a save or delete
// holds the transaction.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXListedRowGuard.h"
#include "framework/core/ZXUpdateInfo.h"

#include <optional>

class TZXSQL;

class TZXTeikeiBun : public TZXBasic {
    ZX_CLASS(TZXTeikeiBun)
public:
    explicit TZXTeikeiBun(TObject* AOwner = nullptr);

    // Deletes the phrase's row, stamps the update columns with the server's time and
    // the signed-in staff member, and inserts the row again. False when the insert
    // failed (after the database error message).
    bool SaveToDB() override;
    // Deletes the row of the access key and history number; false when it failed.
    // A phrase read as a row of a search (or copied from one) deletes, and so saves,
    // only while that row is stored as read: a phrase another workstation changed or
    // deleted since is refused with the record guard's message (see TZXListedRowGuard).
    bool DeleteDB() override;
    // The members and the row as read, as a copy of a listed phrase.
    void Assign(const TZXObject* Source) override;
    // The stored columns of the running select's row of the phrase table (the creator's
    // name excepted), noted as the row read.
    void ReadRow(TZXSQL& ASql);

    TZXText* AccessKey() const { return FAccessKey; }
    TZXText* TeikeiBun() const { return FTeikeiBun; }
    TZXNumber* SelCount() const { return FSelCount; }
    TZXDate* LastSelDate() const { return FLastSelDate; }
    TZXBoolean* IsKokai() const { return FIsKokai; }
    TZXBoolean* IsKosinKyoka() const { return FIsKosinKyoka; }
    TZXText* Key1() const { return FKey1; }
    TZXText* Key2() const { return FKey2; }
    TZXUpdateInfo* UpdateInfo() const { return FUpdateInfo; }
    // The creator's name as "surname name"; read only.
    TZXText* V_SakuseisyaName() const { return FV_SakuseisyaName; }
    TZXText* KeyWord() const { return FKeyWord; }

private:
    TZXText* FAccessKey;
    TZXText* FTeikeiBun;
    TZXNumber* FSelCount;
    TZXDate* FLastSelDate;
    TZXBoolean* FIsKokai;
    TZXBoolean* FIsKosinKyoka;
    TZXText* FKey1;
    TZXText* FKey2;
    TZXUpdateInfo* FUpdateInfo;
    TZXText* FV_SakuseisyaName;
    TZXText* FKeyWord;

    QString RowKey() const;
    QString Version() const;
    // The stored row of the access key and SEQNO, locked when asked; none when none.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

class TZXTeikeiKosei : public TZXBasic {
    ZX_CLASS(TZXTeikeiKosei)
public:
    explicit TZXTeikeiKosei(TObject* AOwner = nullptr);
    ~TZXTeikeiKosei() override;

    // Fills TeikeiBunList with the phrases of AccessKey that the signed-in staff member
    // may see (public ones and their own; without a staff member, public ones and
    // those created by nobody), matching the non-empty conditions: search keys and
    // keyword exactly, CGoku anywhere in the phrase. Ordered by last choice (never
    // chosen last), times chosen and SEQNO, each descending. False when the select
    // fails.
    bool LoadTeikeiBunList();

    TZXText* CKey1() const { return FCKey1; }
    TZXText* CKey2() const { return FCKey2; }
    TZXText* CGoku() const { return FCGoku; }
    TZXNumber* NodeLevel() const { return FNodeLevel; }
    TZXText* AccessKey() const { return FAccessKey; }
    TZXText* TextType() const { return FTextType; }
    TZXText* SystemKbn() const { return FSystemKbn; }
    TZXText* NodeName() const { return FNodeName; }
    TZXList* TeikeiBunList() const { return FTeikeiBunList; }
    TZXTeikeiBun* TeikeiBun(int Index) const;
    TZXUpdateInfo* UpdateInfo() const { return FUpdateInfo; }
    TZXText* CKeyWord() const { return FCKeyWord; }

private:
    TZXText* FCKey1;
    TZXText* FCKey2;
    TZXText* FCGoku;
    TZXNumber* FNodeLevel;
    TZXText* FAccessKey;
    TZXText* FTextType;
    TZXText* FSystemKbn;
    TZXText* FNodeName;
    TZXList* FTeikeiBunList;
    TZXUpdateInfo* FUpdateInfo;
    TZXText* FCKeyWord;
};

class TZXTeikeiKensakuM : public TZXCodeMasterA {
    ZX_CLASS(TZXTeikeiKensakuM)
public:
    explicit TZXTeikeiKensakuM(TObject* AOwner = nullptr);

    // The search keys in rank order: each entry's code is the key ("検索キー"), its
    // name the caption ("名称").
    bool LoadFromDB() override;
    // Rewrites the rows with ranks 1, 2, 3 ... in list order; false at the first
    // failed insert.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* CAccessKey() const { return FCAccessKey; }
    TZXText* CKensakuBunrui() const { return FCKensakuBunrui; }

private:
    TZXText* FCAccessKey;
    TZXText* FCKensakuBunrui;
};
