/*
 * Copies the run's object fields into plain structs, hands them to the record builders and stores
 * the outcome on the run. Output sorts and numbers the lines, merges rows in memory and builds the
 * bytes or a workbook; only then does one transaction save the numbers, write the file and record
 * the output. Cancel clears the stored part again. Lines sharing a row number become one media
 * row, so numbering must come before merging. MergeMeisaiByRowNO shortens the run's own list,
 * which is why Output merges copied rows, or a copy of the run, and keeps every line for saving.
 */
#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/ZUKofuriCustomExcelRep.h"

#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXRoutine.h"

#include "platform/db/Query.h"
#include "platform/os/AtomicFile.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/IniFile.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"

#include <QDir>
#include <QHash>
#include <QFileInfo>

#include <limits>

namespace accounttransfer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSettingsSection = QStringLiteral("RYOKIN");
const QString kFolderKey = QStringLiteral("FD");

// A null date becomes an invalid QDate, which the record builders can test without knowing
// TZXDate.
QDate dateOf(const TZXDate& date)
{
    return date.IsNull() ? QDate() : rtl::toQDate(date.Date());
}

// Keeps null apart from zero: a null number gives nullopt, a stored 0 gives an optional holding 0.
std::optional<qint64> numberOf(const TZXNumber& number)
{
    return number.IsNull() ? std::nullopt : std::optional<qint64>(number.Number());
}

// Any run number but 2 means the first column. The reference is to the line's own field and stays
// writable through a const line, so the numbering and clearing below write straight through it.
TZXNumber& rowNumberOf(const TZUKofuriMeisai& line, int runNumber)
{
    return runNumber == 2 ? *line.OutPutRowNO2 : *line.OutPutRowNO;
}

// A const run still hands out changeable lines, as the const does not reach through its pointers.
TZUKofuriMeisai& lineOf(const TZUKofuri& run, int index)
{
    return *run.Meisai(index);
}

// The rows keep the list order, one per line, so row i belongs to line i. SetOutPutRowNO depends
// on this when it copies the numbers back.
std::vector<MediaRow> mediaRows(const TZUKofuri& run, int runNumber)
{
    std::vector<MediaRow> rows;
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
        MediaRow row = mediaRow(lineOf(run, index));
        // mediaRow always takes the first run's number; this replaces it with that of the run
        // number asked for, which matters when runNumber is 2.
        row.OutPutRowNO = numberOf(rowNumberOf(lineOf(run, index), runNumber));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A circled digit for the first twenty entries of a message, then the number and a blank.
QString entryMark(int position)
{
    // Position 1 gives U+2460 and position 20 gives U+2473, the last of that unbroken range;
    // position 21 becomes "21 ".
    if (position >= 1 && position <= 20)
        return QString(QChar(0x2460 + position - 1));
    return QString::number(position) + u' ';
}

// Binds the run's three key columns as :KM, :KG and :KC.
recipients::Statement& bindRun(recipients::Statement& statement, const TZUKofuri& run)
{
    // Returns the same statement, so callers can chain the binds of their own further
    // placeholders.
    return statement.integer(QStringLiteral("KM"), billing::yyyymm(*run.KofuriSyoriNentuki))
        .number(QStringLiteral("KG"), *run.KofuriGroupNO)
        .number(QStringLiteral("KC"), *run.TorihikiKozaCD);
}

} // namespace

MediaCreditor mediaCreditor(const TZUKofuri& run)
{
    const TZUKofuriTorihikiKoza& account = *run.KofuriTorihikiKoza;
    MediaCreditor creditor;
    // The format comes from the run's GetSakuseiKbn, not from a field of the account, so it agrees
    // with the one used for numbering and recorded by Output.
    creditor.OutputFormat = run.GetSakuseiKbn();
    creditor.ItakusyaCD = account.ItakusyaCD->Text();
    creditor.ItakusyaName = account.ItakusyaName->Text();
    creditor.BankCD = account.BankCD->Text();
    creditor.SitenCD = account.SitenCD->Text();
    creditor.YokinSyumoku = account.YokinSyumoku->Text();
    creditor.KozaNO = account.KozaNO->Text();
    creditor.TucyoKigo = account.TucyoKigo->Text();
    creditor.YucyoKozaNO = account.YucyoKozaNO->Text();
    creditor.YucyoYokinSyumoku = account.YucyoYokinSyumoku->Text();
    creditor.JigyonusiNO = account.JigyonusiNO->Text();
    creditor.JigyonusiName = account.JigyonusiName->Text();
    creditor.ToriatukaiTenName = account.ToriatukaiTenName->Text();
    creditor.JCCode = account.JCCode->Text();
    // The items go over in list order. The cast is unchecked: UserCustomList must hold
    // TZUUserCustom objects only.
    for (int index = 0; index < account.UserCustomList->Count(); ++index) {
        const auto* item = static_cast<const TZUUserCustom*>(account.UserCustomList->Items(index));
        creditor.CustomItems.push_back({item->CustomKomokuKey->Text(), item->FixedInfo->Text()});
    }
    return creditor;
}

MediaRun mediaRun(const TZUKofuri& run)
{
    // Filled by position: debit date, second debit date, bank kana, branch kana. Neighbours share
    // a type, so reordering MediaRun's members would still compile and swap the values.
    return MediaRun{dateOf(*run.FurikaeDate), dateOf(*run.SaiFurikaeDate), run.V_GinkoKana->Text(),
                    run.V_SitenKana->Text()};
}

MediaRow mediaRow(const TZUKofuriMeisai& line)
{
    const TZBRiyosyaKoza& account = *line.RiyosyaKoza;
    MediaRow row;
    row.KozaKbn = account.KozaKbn->Text();
    row.GinkoCD = account.GinkoCD->Text();
    row.SitenCD = account.SitenCD->Text();
    row.YokinSyumoku = account.YokinSyumoku->Text();
    row.KozaNum = account.KozaNum->Text();
    row.KozaMeigi = account.KozaMeigi->Text();
    row.KokyakuNum = account.KokyakuNum->Text();
    row.TucyoKigo = account.YucyoKigo->Text();
    row.YucyoKozaNum = account.YucyoKozaNum->Text();
    row.TucyoKigoKofuri = account.YucyoKigo_Kofuri->Text();
    row.YucyoKozaNumKofuri = account.YucyoKozaNum_Kofuri->Text();
    row.GinkoName = line.V_GinkoName->Text();
    row.GinkoKana = line.V_GinkoKana->Text();
    row.SitenName = line.V_SitenName->Text();
    row.SitenKana = line.V_SitenKana->Text();
    // A missing debit amount counts as 0 here, while the billed and received amounts below stay
    // null when missing.
    row.HikiotosiKingaku = line.HikiotosiKingaku->IsNull() ? 0 : line.HikiotosiKingaku->Number();
    row.SinkiCode = numberOf(*line.SinkiCode);
    row.MeisaiKbn = line.MeisaiKbn->Text();
    row.KekkaCode = line.KekkaCode->Text();
    row.Tekiyo = line.Tekiyo->Text();
    // The record carries RiyosyaID_D; the database key in SaveOutPutRowNO is RiyosyaID, so the two
    // are not interchangeable.
    row.RiyosyaID = line.Riyosya->RiyosyaID_D();
    row.FullName = line.Riyosya->RiyosyaName();
    row.KanaName = line.Riyosya->RiyosyaKanaName();
    // toLongLong gives 0 for text it cannot read, so the flag decides: "000123" becomes 123, while
    // empty text leaves SeikyusyoNO unset instead of 0.
    bool numeric = false;
    const qint64 invoiceNumber = line.V_SeikyusyoNO->Text().toLongLong(&numeric);
    if (numeric)
        row.SeikyusyoNO = invoiceNumber;
    row.SeikyuGaku = numberOf(*line.V_SeikyuKingaku);
    row.RyosyuKingaku = numberOf(*line.V_RyosyuKingaku);
    row.FurikaeDate = dateOf(*line.FurikaeDate);
    row.OutPutRowNO = numberOf(*line.OutPutRowNO);
    return row;
}

void SetOutPutRowNO(TZUKofuri& run, int runNumber)
{
    // The numbering works on plain rows and is then copied back by index. Each number is
    // dereferenced unchecked, so setOutPutRowNO has to leave a value in every row and must not
    // reorder or drop any.
    std::vector<MediaRow> rows = mediaRows(run, runNumber);
    setOutPutRowNO(rows, run.OutPut_Tani->Text(), run.GetSakuseiKbn());
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index)
        rowNumberOf(lineOf(run, index), runNumber).SetNumber(*rows[static_cast<std::size_t>(index)].OutPutRowNO);
}

// Clears the objects only; the table keeps the old numbers until SaveOutPutRowNO runs.
void ClearOutPutRowNO(TZUKofuri& run, int runNumber)
{
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index)
        rowNumberOf(lineOf(run, index), runNumber).Clear();
}

bool SaveOutPutRowNO(const TZUKofuri& run, int runNumber)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // A column name cannot be bound as a parameter, so it is put into the text; it is one of these
    // two constants.
    const QString column = runNumber == 2 ? QStringLiteral("媒体行番号２") : QStringLiteral("媒体行番号");
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
        const TZUKofuriMeisai& line = lineOf(run, index);
        // All nine key columns are needed to hit a single line, since one invoice can have lines
        // in several runs and accounts.
        recipients::Statement update(
            QStringLiteral("update RYOKIN.F口座振替明細 set %1 = :R where 口座振替処理年月 = :KM and 口座振替グループＮＯ = :KG "
                           "and 請求管理グループＮＯ = :SG and 取引先口座ＣＤ = :KC and 請求処理対象年月 = :SM and 請求ＮＯ = :SN and ＩＤ番号 = :ID "
                           "and 利用者口座ＣＤ = :RK and SEQNO = :SQ")
                .arg(column));
        bindRun(update, run)
            .number(QStringLiteral("R"), rowNumberOf(line, runNumber))
            .number(QStringLiteral("SG"), *line.SeikyuGroupNO)
            .integer(QStringLiteral("SM"), billing::yyyymm(*line.SeikyuTaisyoTuki))
            .number(QStringLiteral("SN"), *line.SeikyuNO)
            .text(QStringLiteral("ID"), line.Riyosya->RiyosyaID())
            .number(QStringLiteral("RK"), *line.RiyosyaKoza->RiyosyaKozaCD)
            .number(QStringLiteral("SQ"), *line.SEQNO);
        // Updates made before the failing line are not taken back here. Output and Cancel both
        // call this inside a transaction and return false from it, which undoes them.
        if (!update.execute(*q))
            return false;
    }
    return true;
}

// Lines numbered 1, 1, 2 with amounts 300, 200, 500 leave two lines of 500 each. A second call
// finds every number once and changes nothing.
void MergeMeisaiByRowNO(TZUKofuri& run, int runNumber)
{
    TZXList& lines = *run.KofuriMeisaiList;
    // The first line of each row number (null numbers count as one row) takes the amounts
    // of the later ones, which leave the list; one pass from the front.
    QHash<qint64, TZUKofuriMeisai*> firstOfRow;
    for (int index = 0; index < lines.Count();) {
        TZUKofuriMeisai& line = lineOf(run, index);
        const TZXNumber& number = rowNumberOf(line, runNumber);
        // Null gets a key of its own, so unnumbered lines do not fall in with a row numbered 0.
        const qint64 row = number.IsNull() ? std::numeric_limits<qint64>::min() : number.Number();
        // operator[] adds a null pointer for a number not met before, which marks the first line
        // of the row. The reference is used only until the next lookup, which may move the table's
        // entries.
        TZUKofuriMeisai*& first = firstOfRow[row];
        if (first == nullptr) {
            first = &line;
            ++index;
            continue;
        }
        first->HikiotosiKingaku->SetNumber(first->HikiotosiKingaku->Number() + line.HikiotosiKingaku->Number());
        // The index stays put because the next line moves up into this place. The pointers kept in
        // firstOfRow remain good, as only later lines of a row are deleted.
        lines.Delete(index);
    }
}

// The header is the same for either run number, so the parameter is not used.
MediaText MakeHeaderRecord(const TZUKofuri& run, int /*runNumber*/)
{
    return makeHeaderRecord(mediaCreditor(run), mediaRun(run));
}

MediaText MakeTrailerRecord(TZUKofuri& run)
{
    // Recalculated before reading, so that the totals go with the lines as they stand, for
    // instance after a merge. This is why the run is not const; null totals are written as 0.
    run.CalcGokei();
    return makeTrailerRecord(run.V_GokeiKensu->IsNull() ? 0 : run.V_GokeiKensu->Number(),
                             run.V_GokeiKingaku->IsNull() ? 0 : run.V_GokeiKingaku->Number());
}

QByteArray MakeEndRecord()
{
    return makeEndRecord();
}

// Shortens the run's list as a side effect. The merge and the rows must use the same run number,
// or rows would be joined by one column and numbered by the other.
MediaText MakeMediaFile(TZUKofuri& run, int runNumber, bool endOfFileMark)
{
    MergeMeisaiByRowNO(run, runNumber);
    return makeMediaFile(mediaCreditor(run), mediaRun(run), mediaRows(run, runNumber), endOfFileMark);
}

void MakeCSVDataList(TZUKofuri& run, int runNumber)
{
    // Emptied first, so a repeated call replaces the lines instead of adding to them.
    run.CSVDataList.clear();
    MergeMeisaiByRowNO(run, runNumber);
    const MediaCreditor creditor = mediaCreditor(run);
    for (const MediaRow& row : mediaRows(run, runNumber))
        run.CSVDataList << makeCustomLine(creditor.CustomItems, row);
}

bool CheckOtherKozaTransferred(const TZUKofuri& run)
{
    db::Query* q = billing::query();
    if (q == nullptr)
        return false;
    // f1 is a line of this run; f2 is a line for the same invoice, in the same processing month
    // and transfer group, under another creditor account with result code '0'. The exists test
    // lists f1 once however many such f2 there are.
    recipients::Statement select(QStringLiteral(
        "select f1.請求処理対象年月, f1.請求ＮＯ, f1.引落金額, g.請求管理グループ名, k.請求書ＮＯ, m.氏名姓, m.氏名名 "
        "from RYOKIN.F口座振替明細 f1, BASIC.要介護者マスタ m, RYOKIN.G請求管理グループ g, RYOKIN.K請求管理 k "
        "where f1.口座振替処理年月 = :KM and f1.口座振替グループＮＯ = :KG and f1.取引先口座ＣＤ = :KC "
        "and m.ＩＤ番号 = f1.ＩＤ番号 and g.請求管理グループＮＯ = f1.請求管理グループＮＯ "
        "and k.請求処理対象年月 = f1.請求処理対象年月 and k.請求管理グループＮＯ = f1.請求管理グループＮＯ "
        "and k.ＩＤ番号 = f1.ＩＤ番号 and k.請求ＮＯ = f1.請求ＮＯ "
        "and exists (select 1 from RYOKIN.F口座振替明細 f2 where f2.口座振替処理年月 = f1.口座振替処理年月 "
        "and f2.口座振替グループＮＯ = f1.口座振替グループＮＯ and f2.取引先口座ＣＤ <> f1.取引先口座ＣＤ "
        "and f2.請求処理対象年月 = f1.請求処理対象年月 and f2.請求管理グループＮＯ = f1.請求管理グループＮＯ "
        "and f2.ＩＤ番号 = f1.ＩＤ番号 and f2.請求ＮＯ = f1.請求ＮＯ and f2.振替結果コード = '0') "
        "order by f1.請求管理グループＮＯ, f1.請求処理対象年月, m.氏名姓カナ, m.氏名名カナ, f1.ＩＤ番号, k.請求書ＮＯ"));
    bindRun(select, run);
    QStringList entries;
    int position = 0;
    const bool read = select.eachRow(*q, [&] {
        const int month = static_cast<int>(q->field(QStringLiteral("請求処理対象年月")).asInteger());
        // Padded to six digits: month 202404 and number 57 show as 2024-04-000057. A longer number
        // is not cut.
        const QString number = QString::number(q->field(QStringLiteral("請求書ＮＯ")).asInteger()).rightJustified(6, u'0');
        entries << entryMark(++position)
                << QStringLiteral("【請求グループ】") + q->field(QStringLiteral("請求管理グループ名")).asText()
                << QStringLiteral("【請求書NO】     %1-%2-%3")
                       .arg(month / 100, 4, 10, QChar(u'0'))
                       .arg(month % 100, 2, 10, QChar(u'0'))
                       .arg(number)
                << QStringLiteral("【利用者名】      ") + q->field(QStringLiteral("氏名姓")).asText() + u' '
                       + q->field(QStringLiteral("氏名名")).asText()
                << QStringLiteral("【引落金額】      ")
                       + rtl::formatNumber(u"#,##0", q->field(QStringLiteral("引落金額")).asInteger()) + QStringLiteral("円");
    });
    // Tested before the empty list, because a failed read may also leave no entries and would
    // otherwise pass as "no clash".
    if (!read)
        return false;
    if (entries.isEmpty())
        return true;
    ZXR().MError((QStringList{QStringLiteral("下記請求書が他の取引先口座で正常引落し済のため"),
                              QStringLiteral("媒体出力できません。"), QString()}
                  + entries)
                     .join(kCrLf));
    return false;
}

QString TransferMediaOutput::RememberedFolder() const
{
    return m_settings.value(kSettingsSection, kFolderKey);
}

void TransferMediaOutput::RememberFolder(const QString& folder)
{
    m_settings.setValue(kSettingsSection, kFolderKey, folder);
}

// A first output sets dates, unit, order and row numbers in the run's objects before the later
// refusals are decided. The tables are still untouched then, but the objects are not, so the
// caller reloads the run after a false result as well.
bool TransferMediaOutput::Output(TZUKofuri& run, bool togetuFunoTorikomiOK, const MediaOutputSettings& settings)
{
    if (togetuFunoTorikomiOK && !CheckOtherKozaTransferred(run))
        return false;
    const QString path = QDir(settings.Folder).filePath(settings.FileName);
    // An empty file name would make the path the folder itself. An empty folder is refused too,
    // since it is not a directory.
    if (settings.FileName.isEmpty() || !QFileInfo(settings.Folder).isDir()) {
        ZXR().MWarning(QStringLiteral("出力先フォルダが見つかりません。\r\n") + settings.Folder);
        return false;
    }
    if (QFileInfo::exists(path)
        && !ZXR().MWarningQuestionDefNO(QStringLiteral("既にファイルが存在します。\r\n") + QStringLiteral("上書きしますか？")))
        return false;

    // The codes are compared as text, which orders them rightly while they have one digit: "2" is
    // below "3" and makes a first output, "3" and above a later one.
    const bool firstOutput = run.KofuriSincyokuJyokyo->Text() < QLatin1String(progress::MediaWritten);
    if (firstOutput) {
        run.FurikaeDate->Assign(&settings.FurikaeDate);
        run.SaiFurikaeDate->Assign(&settings.SaiFurikaeDate);
        run.OutPut_Tani->SetText(settings.OutputUnit);
        run.OutPutMeisaiOrder->SetNumber(settings.MeisaiOrder);
        // Sorting has to come before numbering, because the row numbers follow the list order.
        run.SortMeisai(settings.MeisaiOrder == 2 ? QStringLiteral("4") : QStringLiteral("1"), 1);
        SetOutPutRowNO(run, 1);
    } else {
        // A later output keeps the stored row numbers, dates, unit and order; of the settings,
        // only the folder and file name count.
        run.SortMeisai(QStringLiteral("3"), 1);
    }

    // The file is made in memory from the merged rows before anything is stored, so that a
    // refusal leaves the run as it was; the run's own lines stay unmerged.
    const std::vector<MediaRow> merged = mergeByRowNO(mediaRows(run, 1));
    // Checked on the merged rows, the amounts that would be written, not on the single lines.
    const QStringList negative = negativeAmountWarning(merged);
    if (!negative.isEmpty()) {
        ZXR().MWarning(negative.join(kCrLf));
        return false;
    }
    const TZUKofuriTorihikiKoza& account = *run.KofuriTorihikiKoza;
    const QString format = run.GetSakuseiKbn();
    // The user-customised spreadsheet: the template filled from the merged lines of a copy
    // of the run (the run keeps its own lines for the row numbers saved below).
    std::unique_ptr<TZUKofuriCustomExcelRep> workbook;
    MediaText file;
    if (format == mediaformat::UserCustom && account.CustomOutPutKbn->Text() == QLatin1String("2")) {
        TZUKofuri copy;
        copy.Assign(&run);
        MakeCSVDataList(copy, 1);
        workbook = std::make_unique<TZUKofuriCustomExcelRep>();
        workbook->Quiet = true;
        workbook->TemplateOpen(account.TemplatePath->Text(), QString(), &copy);
        // Without a workbook there is nothing to save, so the output ends before the transaction
        // and no table is touched.
        if (workbook->WorkBook() == nullptr)
            return false;
    } else {
        // The end-of-file mark is added only when the account's EOFFuka is "2".
        file = makeMediaFile(mediaCreditor(run), mediaRun(run), merged, account.EOFFuka->Text() == QLatin1String("2"));
        if (!file.ok()) {
            ZXR().MWarning(file.Error);
            return false;
        }
    }

    // The row numbers, the file and the record of the output go together: a file that
    // cannot be written leaves the run as it was.
    std::optional<bool> written;
    const bool recorded = billing::inTransaction([&] {
        // Runs before the file is written, so a failed save of numbers or dates leaves no file
        // behind. A later output skips it, as its numbers are already stored.
        if (firstOutput && !(SaveOutPutRowNO(run, 1) && run.UpdateFurikaeDate(1)))
            return false;
        written = workbook ? workbook->ExcelSaveAs(path) : os::writeFileAtomically(path, file.Bytes);
        return *written
               && run.UpdateOutputInfo(QStringLiteral("1"), true, rtl::now(), format, run.OutPut_Tani->Text(),
                                       run.OutPutMeisaiOrder->Number())
               && run.UpdateSincyokuJyokyo(QLatin1String(progress::MediaWritten));
    });
    if (!recorded) {
        // An empty optional does not equal false, so this message appears only when the write was
        // tried and failed, not when a statement failed before it.
        if (written == false && !workbook)
            ZXR().MError(QStringLiteral("媒体ファイルを書き込めませんでした。\r\n出力先の空き容量と書き込み権限を確認してください。\r\n\r\n")
                         + path);
        return false;
    }
    // Reached only after a recorded output, so a refused or failed attempt leaves the former
    // folder on offer.
    m_settings.setValue(kSettingsSection, kFolderKey, settings.Folder);
    // The written workbook is left open for the person to look at and edit.
    if (workbook)
        os::documentOpener().openDocument(path);
    return true;
}

bool TransferMediaOutput::Cancel(TZUKofuri& run)
{
    if (run.KofuriSincyokuJyokyo->Text() < QLatin1String(progress::MediaWritten)) {
        ZXR().MWarning(QStringLiteral("媒体出力が実行されていません"));
        return false;
    }
    if (!ZXR().MWarningQuestion(QStringLiteral("媒体出力を取消しますか？") + kCrLf
                                + QStringLiteral("※ただし作成したファイルは削除されません")))
        return false;
    // The cleared numbers reach the table through SaveOutPutRowNO in the transaction below, so
    // this must come first.
    ClearOutPutRowNO(run, 1);
    return billing::inTransaction([&] {
        // The unit and order are passed back unchanged, while the format is emptied. With progress
        // back at "2", the next Output counts as a first one and numbers the lines anew.
        return SaveOutPutRowNO(run, 1)
               && run.UpdateOutputInfo(QString(), false, 0, QString(), run.OutPut_Tani->Text(),
                                       run.OutPutMeisaiOrder->Number())
               && run.UpdateSincyokuJyokyo(QLatin1String(progress::TakenIn));
    });
}

} // namespace accounttransfer
