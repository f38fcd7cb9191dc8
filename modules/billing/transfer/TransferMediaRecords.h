#pragma once

// The records of the transfer media file: the 120-byte fixed-width records of the
// bank-association, Japan Post Bank and post-office formats, and the comma-separated line of
// the user-customised format, written from plain values of the creditor account, the run and
// its media rows. Every record is exactly 120 bytes of CP932: a value that does not fit its
// field (a code of another width, letters in a number field, a character CP932 cannot hold)
// refuses the record with a message naming the line and the field, so that a bank never gets
// a file whose fields have shifted. The account holder's name takes the characters the banks
// read in names only (digits, capitals, half-width katakana with ﾞ ﾟ, the blank and
// ( ) - . / ¥ , ｢ ｣): it is written in half-width forms, with small kana full-size, capitals
// for lower-case letters and the hyphen for the long vowel mark; any other character (a line
// end or a tab among them) refuses the record, naming the recipient.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace accounttransfer {

// Output format codes of a creditor account (出力形式).
namespace mediaformat {
inline const QString Zengin = QStringLiteral("1");         // 全銀協フォーマット (9900: ゆうちょ銀行)
inline const QString PostOffice2 = QStringLiteral("2");    // 郵便局標準フォーマット２
inline const QString ZenginPiyo = QStringLiteral("3");     // 全銀協フォーマット(払込ぴよ)
inline const QString ZenginYucho = QStringLiteral("4");    // ゆうちょ銀行ｲﾝﾀｰﾈｯﾄ伝送形式
inline const QString YuchoNet = QStringLiteral("5");       // ｲﾝﾀｰﾈｯﾄ伝送ゆうちょ形式
inline const QString ZenginFactor = QStringLiteral("6");   // 三菱UFJﾌｧｸﾀｰﾜｲﾄﾞﾈｯﾄ形式
inline const QString UserCustom = QStringLiteral("9");     // ユーザーカスタマイズ
} // namespace mediaformat

// Output unit codes (出力単位): per recipient and account, per account, no aggregation.
namespace mediaunit {
inline const QString PerRecipient = QStringLiteral("1");
inline const QString PerAccount = QStringLiteral("2");
inline const QString None = QStringLiteral("3");
} // namespace mediaunit

inline constexpr int kMediaRecordBytes = 120;
inline const QString kJapanPostBankCode = QStringLiteral("9900");

// Whether the format belongs to the post-office family ("2", "5").
bool isPostOfficeFormat(const QString& format);

struct MediaCustomItem {
    QString Key;        // カスタム項目キー
    QString FixedInfo;  // 固定情報
};

// The creditor account's output settings (取引先口座).
struct MediaCreditor {
    QString OutputFormat;
    QString ItakusyaCD, ItakusyaName;
    QString BankCD, SitenCD, YokinSyumoku, KozaNO;
    QString TucyoKigo, YucyoKozaNO, YucyoYokinSyumoku;
    QString JigyonusiNO, JigyonusiName, ToriatukaiTenName, JCCode;
    std::vector<MediaCustomItem> CustomItems;  // in list order
};

// What the header takes of the run.
struct MediaRun {
    QDate FurikaeDate;     // 振替日
    QDate SaiFurikaeDate;  // 再振替日 (post-office formats); null when not set
    QString GinkoKana;     // the creditor account's bank name in kana
    QString SitenKana;     // its branch name in kana
};

// One transfer line, or one media row after the lines of a row are merged. The account fields
// are those the line holds: a post-office account keeps its transfer symbol and number in
// SitenCD and KozaNum as well.
struct MediaRow {
    QString KozaKbn;  // "1" bank, "2" post office
    QString GinkoCD, SitenCD, YokinSyumoku, KozaNum, KozaMeigi, KokyakuNum;
    QString TucyoKigo, YucyoKozaNum, TucyoKigoKofuri, YucyoKozaNumKofuri;
    QString GinkoName, GinkoKana, SitenName, SitenKana;  // of the line's bank and branch
    qint64 HikiotosiKingaku = 0;
    std::optional<qint64> SinkiCode;
    QString MeisaiKbn, KekkaCode, Tekiyo;
    QString RiyosyaID, FullName, KanaName;
    std::optional<qint64> SeikyusyoNO, SeikyuGaku, RyosyuKingaku;  // of the invoice
    QDate FurikaeDate;
    std::optional<int> OutPutRowNO;
};

// A record, a line or a whole file; Error says why it was refused (Bytes are then empty).
struct MediaText {
    QByteArray Bytes;
    QString Error;

    bool ok() const { return Error.isEmpty(); }
};

// The header record; refused for a format without one (user-customised, or format "6" with
// Japan Post Bank as the creditor's bank).
MediaText makeHeaderRecord(const MediaCreditor& creditor, const MediaRun& run);
// The data record of a row in the creditor's format; the user-customised format gives its
// comma-separated line instead (CP932).
MediaText makeDataRecord(const MediaCreditor& creditor, const MediaRun& run, const MediaRow& row);
MediaText makeTrailerRecord(qint64 count, qint64 total);
QByteArray makeEndRecord();

// The user-customised line: one field per custom item, joined by commas, quoted where needed.
QString makeCustomLine(const std::vector<MediaCustomItem>& items, const MediaRow& row);

// The whole file for rows already merged: header, data records, trailer and end record (only
// the lines for the user-customised format), each followed by CR LF, and 1A when asked.
MediaText makeMediaFile(const MediaCreditor& creditor, const MediaRun& run, const std::vector<MediaRow>& rows,
                        bool endOfFileMark);

// Whether the line's account equals the other line's, for the output unit and format.
bool isSameKoza(const MediaRow& line, const QString& unit, const QString& format, const MediaRow& other);
// Numbers the media rows of the lines in list order; lines of one account (and recipient for
// unit "1") share the number of the first of them, unless the unit is "3".
void setOutPutRowNO(std::vector<MediaRow>& lines, const QString& unit, const QString& format);
// The lines with the later lines of each row number added into the first one.
std::vector<MediaRow> mergeByRowNO(const std::vector<MediaRow>& lines);

// The warning lines naming the first merged row with a negative amount; empty when none.
QStringList negativeAmountWarning(const std::vector<MediaRow>& mergedRows);

} // namespace accounttransfer
