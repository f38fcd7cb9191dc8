/*
 * Turns a returned media file into results on the lines of a run and saves the run. Import and
 * ImportBytes both ask MayOverwrite and then enter ReadFile, which parses the bytes, passes them
 * through a chain of checks and only then lets the results be applied. Results travel as plain
 * ResultLine values, copied out of the run's lines, changed by the apply functions and copied back
 * by index. KekkaJyotai ties the commands together: reading results and marking every line as
 * debited set it to 2, cancelling sets it back to 1.
 */
#include "modules/billing/transfer/TransferResult.h"

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/engine/BillingRows.h"

#include "framework/core/ZXRoutine.h"

#include "platform/rtl/DateTime.h"

#include <QFile>

#include <algorithm>

namespace accounttransfer {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Run number 2 selects OutPutRowNO2, every other value OutPutRowNO. The reference is to the line's
// own field, not to a copy.
TZXNumber& rowNumberOf(const TZUKofuriMeisai& line, int runNumber)
{
    return runNumber == 2 ? *line.OutPutRowNO2 : *line.OutPutRowNO;
}

QDate dateOf(const TZXDate& date)
{
    return date.IsNull() ? QDate() : rtl::toQDate(date.Date());
}

// The reverse of dateOf: an invalid QDate, which dateOf gives for a null field, clears the field
// again.
void setDate(TZXDate& date, const QDate& value)
{
    if (value.isValid())
        date.SetDate(rtl::fromQDate(value));
    else
        date.Clear();
}

ResultRun resultRun(const TZUKofuri& run)
{
    return ResultRun{run.OutPut_SakuseiKbn->Text(), dateOf(*run.FurikaeDate), dateOf(*run.SaiFurikaeDate)};
}

// Entry i belongs to line i of KofuriMeisaiList, and storeResults relies on that. The present code
// and date are loaded too, so that a line the file gives no result for is written back with what
// it had.
std::vector<ResultLine> resultLines(const TZUKofuri& run, int runNumber)
{
    std::vector<ResultLine> lines;
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
        const TZUKofuriMeisai& line = *run.Meisai(index);
        const TZXNumber& number = rowNumberOf(line, runNumber);
        lines.push_back({number.IsNull() ? std::nullopt : std::optional<int>(number.Number()), line.KekkaCode->Text(),
                         dateOf(*line.FurikaeDate)});
    }
    return lines;
}

// The data records of the file, which follow the header.
int dataRecordCount(const TransferResultFile& file)
{
    return static_cast<int>(std::count_if(file.records().begin(), file.records().end(),
                                          [](const QByteArray& record) { return record.startsWith('2'); }));
}

// Needs at least one entry per line, since the index is not checked here. resultLines gives
// exactly that number, and the apply functions do not resize the vector.
void storeResults(TZUKofuri& run, const std::vector<ResultLine>& lines)
{
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
        TZUKofuriMeisai& line = *run.Meisai(index);
        const ResultLine& result = lines[static_cast<std::size_t>(index)];
        line.KekkaCode->SetText(result.KekkaCode);
        setDate(*line.FurikaeDate, result.FurikaeDate);
    }
}

} // namespace

bool CheckResultHeader(const TZUKofuri& run, int runNumber, const TransferResultFile& file)
{
    const MediaText header = MakeHeaderRecord(run, runNumber);
    // Without a header built from the run there is nothing to compare with, so this refuses
    // outright instead of asking.
    if (!header.ok()) {
        ZXR().MWarning(header.Error);
        return false;
    }
    if (file.headerMatches(header.Bytes, isPostOfficeFormat(run.OutPut_SakuseiKbn->Text())))
        return true;
    return ZXR().MWarningQuestionDefNO(file.headerDifference(header.Bytes).join(kCrLf));
}

bool CheckResultTotalsSet(const TransferResultFile& file)
{
    return file.totalsSet();
}

bool CheckResultTrailer(TZUKofuri& run, int runNumber, const TransferResultFile& file)
{
    // The highest row number serves as the count because several lines may share one media row:
    // lines numbered 1, 2, 2 and 3 are four lines but a count of 3. Lines without a number are
    // left out.
    qint64 highest = 0;
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
        const TZXNumber& number = rowNumberOf(*run.Meisai(index), runNumber);
        if (!number.IsNull())
            highest = std::max<qint64>(highest, number.Number());
    }
    // The total is worked out again before it is compared, which is why the run is not const here.
    run.CalcGokei();
    return file.trailerMatches(highest, run.V_GokeiKingaku->IsNull() ? 0 : run.V_GokeiKingaku->Number());
}

void ReadResultByRowNO(TZUKofuri& run, int runNumber, const TransferResultFile& file)
{
    std::vector<ResultLine> lines = resultLines(run, runNumber);
    applyResultsByRowNO(file, resultRun(run), lines);
    storeResults(run, lines);
}

void ReadResultByOrder(TZUKofuri& run, const TransferResultFile& file)
{
    // Matching by position does not look at the row numbers, so the run number given here has no
    // effect on the result.
    std::vector<ResultLine> lines = resultLines(run, 1);
    applyResultsByOrder(file, resultRun(run), lines);
    storeResults(run, lines);
}

bool TransferResultImport::MayOverwrite(const TZUKofuri& run)
{
    return run.KekkaJyotai->Text() != QLatin1String("2")
           || ZXR().MWarningQuestion(QStringLiteral("すでに振替結果が設定済みです。\r\n上書きしますか？"));
}

bool TransferResultImport::Import(TZUKofuri& run, const QString& filePath)
{
    if (!MayOverwrite(run))
        return false;
    QFile source(filePath);
    if (!source.open(QIODevice::ReadOnly)) {
        ZXR().MError(QStringLiteral("媒体ファイルを読み込めませんでした。\r\n\r\n") + filePath);
        return false;
    }
    const QByteArray bytes = source.readAll();
    // readAll returns whatever it got before an error, so a file read only in part shows up in
    // error() and not in the bytes.
    if (source.error() != QFileDevice::NoError) {
        ZXR().MError(QStringLiteral("媒体ファイルを読み込めませんでした。\r\n\r\n") + filePath);
        return false;
    }
    return ReadFile(run, bytes);
}

bool TransferResultImport::ImportBytes(TZUKofuri& run, const QByteArray& bytes)
{
    return MayOverwrite(run) && ReadFile(run, bytes);
}

// The steps run from the shape of the file to its meaning, and no line takes a result before the
// last question is answered yes. An empty file passes the first two checks, since it has no record
// to object to. Its header cannot match, and if the person still goes on, the missing trailer
// makes CheckResultTotalsSet refuse it.
bool TransferResultImport::ReadFile(TZUKofuri& run, const QByteArray& bytes)
{
    const TransferResultFile file = TransferResultFile::parse(bytes);
    if (!file.layoutError().isEmpty()) {
        ZXR().MWarning(file.layoutError().join(kCrLf));
        return false;
    }
    if (const QStringList error = file.recordLengthError(); !error.isEmpty()) {
        ZXR().MWarning(error.join(kCrLf));
        return false;
    }
    if (!CheckResultHeader(run, 1, file))
        return false;
    if (!CheckResultTotalsSet(file)) {
        ZXR().MWarning(unsetTotalsWarning().join(kCrLf));
        return false;
    }
    // By position the row numbers play no part, so the trailer is not compared with the run.
    // recordsDifference still compares it with the file's own records.
    const bool byPosition = run.OutPut_Tani->Text() == QLatin1String("0");
    if (!byPosition && !CheckResultTrailer(run, 1, file)) {
        ZXR().MWarning(trailerDifferenceWarning().join(kCrLf));
        return false;
    }
    // A trailer that matches the run says nothing of the records read: a record lost, split
    // or cut would leave lines with no result, or shift the results onto other lines; a code
    // the format does not know, or results the trailer does not count, would leave a debited
    // invoice unpaid or a failed one paid.
    if (const QStringList difference = file.recordsDifference(run.OutPut_SakuseiKbn->Text()); !difference.isEmpty()) {
        ZXR().MWarning(difference.join(kCrLf));
        return false;
    }
    // Read by position, every line takes the record of its place: a line beyond the last
    // record would keep no result.
    if (const int records = dataRecordCount(file); byPosition && records < run.KofuriMeisaiList->Count()) {
        ZXR().MWarning(QStringLiteral("選択された媒体データのデータレコード（%1件）が口座振替データの明細（%2件）より少ないため")
                           .arg(records)
                           .arg(run.KofuriMeisaiList->Count())
                       + kCrLf + QStringLiteral("媒体入力を実行できません"));
        return false;
    }
    if (!ZXR().MQuestion(QStringLiteral("振替結果を取込みますがよろしいですか？")))
        return false;
    if (byPosition)
        ReadResultByOrder(run, file);
    else
        ReadResultByRowNO(run, 1, file);
    return Save(run);
}

bool TransferResultImport::SetAllDebited(TZUKofuri& run)
{
    // Unlike Import, this offers no overwriting: results already set have to be cancelled first.
    if (run.KekkaJyotai->Text() == QLatin1String("2")) {
        ZXR().MWarning(QStringLiteral("すでに振替結果が設定済みのためこの処理を実行できません"));
        return false;
    }
    if (!ZXR().MQuestion(QStringLiteral("全データを振替済みに設定しますがよろしいですか？")))
        return false;
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index)
        run.Meisai(index)->FurikaeDate->Assign(run.FurikaeDate);
    return Save(run);
}

bool TransferResultImport::Cancel(TZUKofuri& run)
{
    if (!ZXR().MWarningQuestion(QStringLiteral("全データの振替結果を取消しますがよろしいですか？\r\n※振替結果コードは「0」に初期化されます")))
        return false;
    for (int index = 0; index < run.KofuriMeisaiList->Count(); ++index) {
        run.Meisai(index)->KekkaCode->SetText(QStringLiteral("0"));
        run.Meisai(index)->FurikaeDate->Clear();
    }
    // With the state back at 1, MayOverwrite no longer asks and SetAllDebited is open again.
    run.KekkaJyotai->SetText(QStringLiteral("1"));
    run.KofuriSincyokuJyokyo->SetText(QLatin1String(progress::MediaWritten));
    return billing::inTransaction([&] { return run.SaveToDB(); });
}

// The common end of reading a file and of SetAllDebited. Both states are set before SaveToDB, so
// they go into the same transaction as the results.
bool TransferResultImport::Save(TZUKofuri& run)
{
    run.KekkaJyotai->SetText(QStringLiteral("2"));
    run.KofuriSincyokuJyokyo->SetText(QLatin1String(progress::ResultsSet));
    return billing::inTransaction([&] { return run.SaveToDB(); });
}

} // namespace accounttransfer
