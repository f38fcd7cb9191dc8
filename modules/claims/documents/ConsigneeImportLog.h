#pragma once

// "委託先居宅介護支援事業所　給付管理票取り込み結果", the log of a consignee slip file's check:
// one line per finding, in the order found, naming the record (its record number, service
// month and creation kind), the insurer and the insured person as the masters know them, the
// level and the finding's title, detail and remedy. The text columns wrap and each line is as
// tall as its longest text; the rules of a line stretch with it. A4 landscape.

#include "modules/claims/engine/CsvCheckLog.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/report/PageModel.h"
#include "platform/rtl/DateTime.h"

#include <QString>

#include <vector>

namespace claimdocuments {

// Where the log finds the names of the insurers and insured persons its records give.
class TConsigneeLogNames {
public:
    virtual ~TConsigneeLogNames() = default;
    // 市町村名 of the municipality with the six-digit insurer number; empty when none has it.
    virtual QString insurerName(const QString& insurerNo) const = 0;
    // The recipient with the insured number under the insurer in the service month (yyyymm):
    // the ID without its padding and the name. False when there is none.
    virtual bool recipientOf(const QString& insurerNo, const QString& hihokenNo, int serviceYM, QString& id,
                             QString& name) const = 0;
};

struct ConsigneeLogRequest {
    int printFlag = 0;              // 0 preview, any other value print
    QString officeNo;               // the consigning office
    QString officeName;
    int teisyutuYM = 0;             // the submission month, yyyymm
    QString consigneeNo;            // the consignee chosen on the import screen
    QString consigneeName;
    const TCSVLogList* log = nullptr;
    const TConsigneeLogNames* names = nullptr;
    rtl::TDateTime today = 0;       // the output date; now when 0
};

// The cells of one finding's line, each a list of its lines before wrapping.
struct ConsigneeLogLine {
    QStringList no;
    QStringList taisyoTuki;   // 2004.03 over 新規
    QStringList hokensya;     // the insurer number over its name
    QStringList hiHokensya;   // the insured number over the ID and the name
    QStringList kbn;
    QStringList naiyo;
    QStringList syosai;
    QStringList taisyoHoho;
};

ConsigneeLogLine consigneeLogLine(const TCSVLog& log, const TConsigneeLogNames& names);

report::Document layOutConsigneeLog(const ConsigneeLogRequest& request);

// The import screen's link: previews (print flag 0) or prints the log. An empty log shows
// "印刷データがありません" when previewing and does nothing when printing.
void pPrintRKR90000(const ConsigneeLogRequest& request, statementforms::StatementOutput& output);

} // namespace claimdocuments
