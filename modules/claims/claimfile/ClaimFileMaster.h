#pragma once

// What the record writers ask of the care master: the calculation unit of a service code,
// the special-area add-on codes, the multi-bed-room codes, the service kinds under the
// address-location special rule, the care-planning resource of a recipient and, for the basic
// record, whether every service kind of a claim is under municipal management. A test gives
// its own answers; TMasterInfoClaimFileMaster answers from the loaded master.

#include "modules/claims/engine/MeisaiCsvKihon.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TMasterInfo;

namespace db {
class Query;
}

namespace claimfile {

class TClaimFileMaster : public TJitaiKanriCheck {
public:
    virtual ~TClaimFileMaster() = default;
    // 算定単位 of the service code (kind and item joined) for the resource in the date's
    // month; empty when none. A failed read reaches the caller.
    virtual QString serviceSanteiTani(db::Query& query, const QString& serviceCode, int sigenCD,
                                      rtl::TDateTime date) = 0;
    virtual bool isYoguTokubetuTiiki(int sigenCD, const QString& serviceCode) = 0;
    virtual bool isTasyosituCode(db::Query& query, int sigenCD, const QString& itemCode, int teikyoYM) = 0;
    virtual bool isJusyochiTokureiSyurui(const QString& kind) = 0;
    // The care-planning resource of the month when the recipient's agency belongs to the
    // office; -1 otherwise. A failed read reaches the caller.
    virtual int loadSienSigenCD(db::Query& query, int yyyymm, const QString& riyosyaID, int jigyosyoCD) = 0;
};

class TMasterInfoClaimFileMaster : public TClaimFileMaster {
public:
    explicit TMasterInfoClaimFileMaster(const TMasterInfo& master) : m_master(master) {}
    QString serviceSanteiTani(db::Query& query, const QString& serviceCode, int sigenCD, rtl::TDateTime date) override;
    bool isYoguTokubetuTiiki(int sigenCD, const QString& serviceCode) override;
    // A partial item of digit 5 of the resource and code, valid in the month, one of whose
    // four facility settings is 50.
    bool isTasyosituCode(db::Query& query, int sigenCD, const QString& itemCode, int teikyoYM) override;
    bool isJusyochiTokureiSyurui(const QString& kind) override;
    int loadSienSigenCD(db::Query& query, int yyyymm, const QString& riyosyaID, int jigyosyoCD) override;
    // A failed read is a TReadFailure (M3025, 集計情報): the basic record is never written on
    // an answer that could not be read.
    bool IsAllJitaiKanriService(db::Query& query, int skNengetsu, const QString& hiHokensyaNo, const QString& riyosyaKey,
                                int sichosonCD, int yosikiCD, int jigyosyoCD, int teikyoYM) override;

private:
    const TMasterInfo& m_master;
};

} // namespace claimfile
