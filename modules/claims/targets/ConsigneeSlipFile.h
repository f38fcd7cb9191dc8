#pragma once

// The benefit-management slip file a consignee care-management office hands to the office
// that consigned the care management to it: a Shift-JIS text in the federation's exchange
// layout, one record per line. A control record (kind 1) names the data kind, the office the
// file is addressed to and the processing month; data records (kind 2) carry the slips, each a
// run of line records closed by its record numbered 99; any other kind (the end record
// included) is passed over.
//
// The reader takes the file's bytes and gives every record split into its fields, and the
// faults it can see without the masters: bytes that are no CP932 text, a slip record with
// fewer items than its layout has (a line cut short), and a slip that stands in the file
// twice. Those faults are errors: a file that has one is not taken in. The reader never
// throws for what the bytes hold and depends on nothing but the bytes.

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace claimtargets {

// The 1-based positions of the fields the import reads.
namespace slipfield {
enum : int {
    Kind = 1,               // 1 control, 2 data
    RecordNo = 2,           // レコード番号
    // The control record.
    DataKind = 5,           // データ種別: "821" for slip files
    AddressedOffice = 8,    // 事業所番号 of the office the file is addressed to
    ProcessMonth = 11,      // 処理対象年月 (yyyymm)
    // The slip records.
    ExchangeId = 3,         // 交換情報識別番号: "8222" slips, "8211" the summary
    ServiceMonth = 4,       // 対象年月 (yyyymm)
    Insurer = 5,            // 証記載保険者番号: characters 3 to 8 are the six-digit number
    IssuingOffice = 6,      // 事業所番号 of the office that issues the slip
    SakuseiKbn = 7,         // 給付管理票情報作成区分コード: 1 新規, 2 修正, 3 取消
    SakuseiDate = 8,        // 給付管理票作成年月日
    SlipKind = 9,           // 給付管理票種別区分コード
    LineNo = 10,            // 明細行番号: 99 closes the slip
    Hihoken = 11,           // 被保険者番号
    BirthDate = 12,         // 生年月日 (yyyymmdd)
    Sex = 13,               // 性別コード
    CareLevel = 14,         // 要介護状態区分コード
    LimitStart = 15,        // 限度額適用期間(開始) (yyyymm)
    LimitEnd = 16,          // 限度額適用期間(終了) (yyyymm)
    Limit = 17,             // 居宅・介護予防支給限度額
    PlanKind = 18,          // 居宅サービス計画作成区分コード
    ServiceOffice = 19,     // 事業所番号 of a line's service office
    ServiceKind = 21,       // サービス種類コード of a line
    Units = 22,             // 給付計画単位数／日数 of a line
    TotalUnits = 26,        // 給付計画合計単位数／日数 of the slip
    CareManager = 27,       // 担当介護支援専門員番号
    ConsigneeOffice = 28,   // 委託先の居宅介護支援事業所番号
    ConsigneeManager = 29,  // 委託先の担当介護支援専門員番号
};
} // namespace slipfield

// The exchange ids of the slip records, the data kind of slip files and the line number that
// closes a slip.
inline const QString kSlipExchangeId = QStringLiteral("8222");
inline const QString kSummaryExchangeId = QStringLiteral("8211");
inline const QString kSlipDataKind = QStringLiteral("821");
inline constexpr int kClosingLineNo = 99;
// The items of a slip record: the record kind, its number and the slip's 27 items.
inline constexpr int kSlipRecordItems = 29;
// The items of the control record up to the processing month.
inline constexpr int kControlRecordItems = 11;

enum class TSlipRecordKind { Control, Data, Other };

struct TSlipFileRecord {
    int Line = 0;                 // 1-based line of the file
    TSlipRecordKind Kind = TSlipRecordKind::Other;
    QStringList Fields;           // as split, 21 empty fields appended
    int ItemCount = 0;            // the fields the line itself held
    bool Faulty = false;          // the reader found an error on the line

    // The field at the 1-based position without surrounding blanks; empty beyond the last.
    QString text(int position) const;
    // The field as a whole number; 0 when it is empty or not a number.
    int number(int position) const;
    bool isClosing() const { return Kind == TSlipRecordKind::Data && number(slipfield::LineNo) == kClosingLineNo; }
};

// A fault of the file; always an error.
struct TSlipFileFinding {
    int Line = 0;                 // the line it is about, 1-based
    QString Title;
    QString Detail;
    QString Advice;
};

struct TSlipFileContent {
    int LineCount = 0;
    std::vector<TSlipFileRecord> Records;    // one per non-blank line, in file order
    std::vector<TSlipFileFinding> Findings;  // in line order
};

class TConsigneeSlipFile {
public:
    static TSlipFileContent read(QByteArrayView bytes);

    // The texts of the reader's findings.
    static const QString kBadTextTitle;
    static const QString kTruncatedTitle;
    static const QString kDuplicateTitle;
};

} // namespace claimtargets
