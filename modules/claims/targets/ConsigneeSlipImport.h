#pragma once

// Taking in a consignee's benefit-management slip file for the consigning office and claim
// month: every record checked against the masters, each finding logged with its level (1
// warning, 2 error), and, when asked, one claim statement written per slip (the recipient
// row, the claim header and the slip, the care-management statement checked again, the
// consignee's office row), then the office's slip summary rebuilt. The writes run in one
// transaction on the claim database: a walk that stops rolls everything back, so the month
// stays as it was. Checking and writing run the same checks and give the same log.

#include "modules/claims/documents/ConsigneeImportLog.h"
#include "modules/claims/engine/CsvCheckLog.h"
#include "modules/claims/targets/ConsigneeSlipFile.h"
#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TMasterInfo;
class TRiyosyaInfo;
class TSeikyuDataCheck;
struct THokenInfo;

namespace db {
class Database;
class Query;
}

namespace claimtargets {

struct TImportOffice {
    int Code = 0;
    QString Number;        // 事業所番号, ten characters, '0'-padded
    QString Name;
    QString KbnCD;         // 事業所区分ＣＤ
};
struct TImportInsurer {
    int SichosonCD = 0;
    QString Number;        // six digits
    QString Name;          // 市町村名
};
struct TImportStaff {
    int Code = 0;
    QString SenmoninNo;    // 介護支援専門員番号
};
struct TImportRecipient {
    QString ID;            // ＩＤ番号 as stored
    QString Sei, Mei;
    rtl::TDateTime BirthDate = 0;
    QString SexCode;       // 性別: "1" 男, "2" 女
    QString fullName() const { return Sei + u' ' + Mei; }
};

// The masters a walk looks its records up in: the offices, the municipalities and the staff
// read when the walk starts, the recipients read by insured number as the records ask.
class TConsigneeImportMasters : public claimdocuments::TConsigneeLogNames {
public:
    explicit TConsigneeImportMasters(db::Database& database);
    ~TConsigneeImportMasters() override;

    // Reads the offices, municipalities and staff; a failure reaches the caller as
    // db::EngineError.
    void Load();

    const TImportOffice* officeByCode(int code) const;
    // The office whose number, padded to ten characters, is the text.
    const TImportOffice* officeByNumber(const QString& number) const;
    const TImportInsurer* insurer(const QString& number) const;
    const TImportStaff* staffByNumber(const QString& senmoninNo) const;
    // The recipient whose certificate under the insurer carries the insured number, with a
    // certification valid at some time in the service month.
    std::optional<TImportRecipient> recipient(const QString& insurerNo, const QString& hihokenNo, int serviceYM) const;
    // Whether the office has a service agency of the social resource.
    bool hasAgency(int office, int sigenCD) const;
    // The social resource of a service kind; -1 when none.
    int sigenOfKind(const QString& serviceKind) const;

    QString insurerName(const QString& insurerNo) const override;
    bool recipientOf(const QString& insurerNo, const QString& hihokenNo, int serviceYM, QString& id,
                     QString& name) const override;

private:
    std::unique_ptr<db::Query> m_query;
    std::vector<TImportOffice> m_offices;
    std::vector<TImportInsurer> m_insurers;
    std::vector<TImportStaff> m_staff;
};

// The office and month an import works for.
struct TConsigneeImportSetting {
    int TeisyutuYM = 0;        // the submission (claim) month, yyyymm
    int JigyosyoCD = 0;        // the consigning office
    QString JigyosyoNo;        // its 事業所番号
    int ItakuJigyosyoCD = -1;  // the consignee chosen on the screen
};

// The number of the consignee's slip statements already in the claim month of the office
// (form 12); a failure reaches the caller as db::EngineError.
int countConsigneeClaims(db::Query& query, int teisyutuYM, int jigyosyoCD, int itakuJigyosyoCD);

class TConsigneeSlipImport {
public:
    enum class Mode { Check = 0, Write = 1 };

    // The claim data check and its log query check the written statements; the insurance
    // selection is set to each slip's statement keys before it is written.
    TConsigneeSlipImport(db::Database& database, TMasterInfo& master, TSeikyuDataCheck& check, db::Query& logQuery,
                         THokenInfo& hoken);
    ~TConsigneeSlipImport();

    // Told after every line: the lines done and the lines of the file.
    std::function<void(int done, int total)> OnProgress;

    // Walks the file's records; true when the walk completed (and, writing, was committed).
    // A file that is no slip file for the office and month stops the walk with an error box;
    // so does a failed write, after the writer's message. A stopped walk leaves no result
    // lines and, writing, rolls back.
    bool CheckFile(const TSlipFileContent& file, const TConsigneeImportSetting& setting, Mode mode);

    const TCSVLogList& Log() const { return m_log; }
    // The lines of the screen's result memo.
    const QStringList& ResultLines() const { return m_result; }
    int SlipCount() const { return m_slips; }
    int ProcessedCount() const { return m_processed; }
    const TConsigneeImportMasters& Masters() const { return m_masters; }

private:
    struct Slip;
    bool walk(const TSlipFileContent& file, Mode mode);
    bool controlRecord(const TSlipFileRecord& record);
    void recordChecks(const TSlipFileRecord& record, bool& process);
    void lineRecord(const TSlipFileRecord& record);
    bool closingRecord(const TSlipFileRecord& record, bool process, Mode mode);
    void checkSlipRecord(const TSlipFileRecord& record, bool& process);
    bool writeSlip(const TSlipFileRecord& record);
    void addLog(quint8 level, const QString& title, const QString& detail, const QString& advice,
                const TSlipFileRecord& record);
    void finishResult();

    db::Database& m_database;
    TMasterInfo& m_master;
    TSeikyuDataCheck& m_check;
    db::Query& m_logQuery;
    THokenInfo& m_hoken;
    TConsigneeImportMasters m_masters;
    TConsigneeImportSetting m_setting;
    TCSVLogList m_log;
    QStringList m_result;
    int m_slips = 0;
    int m_processed = 0;
    std::unique_ptr<Slip> m_slip;
};

} // namespace claimtargets
