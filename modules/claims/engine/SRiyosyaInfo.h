#pragma once

// The copy of a recipient's insurance situation that each claim keeps: one row of
// RECEIPT.利用者情報 (or its short-stay twin) per claim, with the insurer and insured numbers,
// name, birth date, sex, care-need level, certification period, care-plan kind and office,
// the old-measure marker and the social-welfare reduction rate. The object owns one
// recipient record of the calculation library and up to three public-expense slots; it fills
// them from the master data (when a claim is made) and writes, reads and deletes the stored
// row. All statements run on the caller's query inside the caller's transaction.

#include "modules/claims/engine/HokenInfo.h"
#include "modules/claims/engine/ClaimKey.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class TRiyosyaInfo;
struct TClaimRunContext;
struct TKohiRowValues;

namespace carecalc {
class RecipientMonthBatch;
}

namespace db {
class Query;
}

class TSRiyosyaInfo {
public:
    explicit TSRiyosyaInfo(const THokenInfo& hokenInfo);
    ~TSRiyosyaInfo();
    TSRiyosyaInfo(const TSRiyosyaInfo&) = delete;
    TSRiyosyaInfo& operator=(const TSRiyosyaInfo&) = delete;

    TRiyosyaInfo& Riyosya() { return *m_riyosya; }

    // Public expenses of law number 12 or 25: 0 / "-1" / -1 mark an empty slot.
    std::array<int, 3> KohiHobetuNo{};
    std::array<QString, 3> KohiFutansyaNo;
    std::array<QString, 3> KohiJukyusyaNo;
    std::array<rtl::TDateTime, 3> KohiStart{};
    std::array<rtl::TDateTime, 3> KohiEnd{};

    // Fills the object from the master data for the service month and the form: a fresh
    // recipient record loaded by the calculation library (for the insurance period of the
    // selection, or the month's first day when it has none) with the certification of the
    // form, the public expenses and the care-plan office (-1 when there is none). False when
    // the recipient cannot be loaded or a read fails (after the message). The recipient comes
    // from the rows a run read ahead when they hold it (carecalc::loadRecipient).
    // With a run (nullptr: none), the two master reads below are made once for the run.
    bool fLoadSRiyosyaInfo(db::Query& query, int teikyoYM, const QString& riyosyaID, int& keikakuJigyosyoCD,
                           int yosikiCD, const carecalc::RecipientMonthBatch* recipientRows = nullptr,
                           TClaimRunContext* run = nullptr);

    // The two master reads of the load, on their own: the public-expense slots for the
    // insurance period of the selection, and the care-plan office of the recipient in the
    // service month for the form (-1 when there is none). False after showing M3006. A run
    // keeps what they read for the other claims of the recipient: the slots by period, the
    // offices of the three care-plan resources of the month, read in one statement.
    bool LoadKohiSlots(db::Query& query, const QString& riyosyaID, TClaimRunContext* run = nullptr);
    bool LoadKeikakuJigyosyo(db::Query& query, int teikyoYM, const QString& riyosyaID, int yosikiCD,
                             int& keikakuJigyosyoCD, TClaimRunContext* run = nullptr);

    // Reads the claim's stored row into the record and the outputs; false when there is no
    // row (the record untouched) or the read failed (M3008).
    bool fReadSRiyosyaInfo(db::Query& query, const TClaimKey& claim, TRiyosyaInfo& riyosya, int& keikakuKbn,
                           int& keikakuJigyosyoCD, bool shortStay);

    // Deletes the claim's stored row (M3014 on a failure).
    bool fDelSRiyosyaInfo(db::Query& query, const TClaimKey& claim, bool shortStay);

    // Writes the claim's row from the owned record (the old one deleted first with
    // deleteFirst). The insured number, municipality and insurer number come from the record
    // when useRecord is set, otherwise from the insurance selection.
    bool fSaveSRiyosyaInfo(db::Query& query, bool deleteFirst, const TClaimKey& claim, int keikakuJigyosyoCD,
                           int keikakuKbn, bool shortStay, bool useRecord);

private:
    void clearKohiSlots();
    // The run's public-expense rows of every recipient, read the first time they are asked
    // (a failed read throws the engine's error).
    static const std::map<QString, std::vector<TKohiRowValues>>& kohiRowsOf(TClaimRunContext& run, db::Query& query);
    // The slots of the selection's insurance period chosen among the recipient's rows, as the
    // read for the claim alone chooses them.
    void takeKohiSlots(const std::map<QString, std::vector<TKohiRowValues>>& rows, const QString& riyosyaID);

    const THokenInfo& m_hokenInfo;
    std::unique_ptr<TRiyosyaInfo> m_riyosya;
};
