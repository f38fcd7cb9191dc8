/*
 * Moves an office's volume files to a medium or transmission folder under their medium names.
 * TOfficeMediaCopy::copy() walks passes (claims, slips or both), then service months, then
 * numbered volumes, and collects paths in a group until the capacity or the month rule calls for a
 * copy. fCopyToMedia() then asks its questions, copies each file, deletes the source and packs
 * transmission folders. The caller's medium counter is shared by both and is raised before a copy,
 * since the insert question depends on it. Cancelled or failed copies end the office at once.
 */
#include "modules/claims/claimissue/MediaCopy.h"

#include "platform/os/ContainedPath.h"
#include "platform/os/LhaArchive.h"
#include "platform/ui/Screen.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace claimissue {

namespace {

// kAsk goes with the questions whose Yes, No or other answer steers the copy; kRefuse goes with
// notices whose answer is ignored.
const QString kAsk = QStringLiteral("M4506");
const QString kRefuse = QStringLiteral("M3902");

// Pending events run inside this call, so other handlers of the program can execute between two
// file operations. Without an application object it does nothing.
void keepResponsive()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// The kind letter of a volume file: the seventh character from the end ("K01.csv").
QChar kindOf(const QString& volumePath)
{
    return volumePath.size() >= 7 ? volumePath.at(volumePath.size() - 7) : QChar();
}

bool isClaimVolume(const QString& volumePath)
{
    return kindOf(volumePath) == QLatin1Char('K');
}

// "03" → "3".
QString monthNumber(const QString& yyyymm)
{
    return QString::number(yyyymm.mid(4, 2).toInt());
}

// Works on text: "202401" gives "202312" and "202403" gives "202402". The padding keeps the result
// at six characters, which the medium names rely on.
QString monthBefore(const QString& yyyymm)
{
    const int year = yyyymm.left(4).toInt();
    const int month = yyyymm.mid(4, 2).toInt();
    const int before = month == 1 ? (year - 1) * 100 + 12 : year * 100 + month - 1;
    return QString::number(before).rightJustified(6, QLatin1Char('0'));
}

// Checks the length before the month digits are cut out, then the range: "202412" passes, "202413"
// and "202400" do not.
bool isMonthText(const QString& text)
{
    if (text.size() != 6)
        return false;
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    const int month = text.mid(4, 2).toInt();
    return month >= 1 && month <= 12;
}

QString mediumWord(int mediumCode)
{
    return mediumCode == kMediumMo ? QStringLiteral("ＭＯ") : QStringLiteral("ＦＤ");
}

// The word for a new medium is added from the second medium on, so the person knows the one in the
// drive must be changed.
QString insertText(int mediumCode, bool firstMedium)
{
    return (firstMedium ? QString() : QStringLiteral("新たな")) + mediumWord(mediumCode) +
           QStringLiteral("をドライブに挿入後、「はい」ボタンを押してください。");
}

bool isTransmission(int mediumCode)
{
    return mediumCode == kMediumIsdn || mediumCode == kMediumInternet;
}

// The file copied onto the medium in one step: a full or read-only medium
// leaves nothing half-written under the medium name.
bool copyWhole(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and puts it under the final name only in commit(), so
    // an early return leaves an existing destination file untouched.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 kChunk = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;  // QSaveFile discards what it wrote when it is not committed
        // A short write, as on a full medium, counts as a failure.
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.commit();
}

// The CSV or archive files of a folder (files only, whatever their letter case).
QStringList filesMatching(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void packTransmissionFolder(const TCopyRequest& request)
{
    if (request.ArchiveOff)
        return;
    const QDir folder(request.Destination);
    QStringList files;
    for (const QString& name : filesMatching(request.Destination, QStringLiteral("*.csv")))
        files << folder.filePath(name);
    // The name carries the service month and the 制度区分: 202402 gives "20240200.lzh", or
    // "202402A0.lzh" when SeidoKbn2 is set. removeOldTransmissionFiles() later tells the two apart
    // by that "A".
    const QString archive = folder.filePath(request.MonthText +
                                            (request.SeidoKbn2 ? QStringLiteral("A0.lzh") : QStringLiteral("00.lzh")));
    // An archive that could not be made leaves the copied files where they are,
    // without a word: they can still be sent as they stand.
    if (!os::addFilesToLhaArchive(archive, files))
        return;
    // The CSV files go only after the archive was made, as they are then the sole copies:
    // fCopyToMedia() has already deleted the volumes in the office folder.
    for (const QString& path : files) {
        QFile::remove(path);
        keepResponsive();
    }
}

// Old files of the office's 制度区分 in a transmission folder: the other
// 制度区分's files (the letter "A" in the name tells them apart) stay.
void removeOldTransmissionFiles(const QString& folder, bool seidoKbn2)
{
    for (const QString& pattern : {QStringLiteral("*.lzh"), QStringLiteral("*.csv")}) {
        for (const QString& name : filesMatching(folder, pattern)) {
            // With seidoKbn2 set, names containing "A" are removed; without it, names lacking "A"
            // are. "202402A0.lzh" therefore survives a run for an office whose flag is off.
            if (name.contains(QLatin1Char('A')) == seidoKbn2)
                QFile::remove(QDir(folder).filePath(name));
            keepResponsive();
        }
    }
}

// The office number a volume file's control record names (its eighth field); nothing when
// the file holds no control record to read.
std::optional<QString> officeOfVolume(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first line is read, up to 4096 bytes. It must start with a bare 1 and have at least
    // eight comma-separated fields.
    const QList<QByteArray> fields = file.readLine(4096).trimmed().split(',');
    if (fields.size() < 8 || fields.front() != "1")
        return std::nullopt;
    QByteArray number = fields.at(7);
    // The number may be quoted or not; "1312345678" in quotes and without them must compare equal
    // in otherOfficeAt().
    if (number.size() >= 2 && number.startsWith('"') && number.endsWith('"'))
        number = number.mid(1, number.size() - 2);
    if (number.isEmpty())
        return std::nullopt;
    return QString::fromLatin1(number);
}

// The office whose file of the same medium name already lies in the destination, when that
// is another office than the volume's: a medium holds the files of one office only.
std::optional<QString> otherOfficeAt(const QString& volume, const QString& target)
{
    if (!QFileInfo::exists(target))
        return std::nullopt;
    const std::optional<QString> there = officeOfVolume(target);
    const std::optional<QString> ours = officeOfVolume(volume);
    // Both numbers must be readable to call it another office. If either is missing the answer is
    // nothing, and the existing file falls under the ordinary replace question in fCopyToMedia().
    if (there && ours && *there != *ours)
        return there;
    return std::nullopt;
}

} // namespace

// For claim month 202403, a name beginning 202403202402 and ending K01.csv gives K0202402.CSV, and
// a slip volume ending S01.csv gives S0202402.CSV; with seidoKbn2 the 0 after the letter becomes
// A. The volume number is not carried over, so K01 and K02 of one month share a medium name.
QString mediumName(const QString& volumePath, bool seidoKbn2)
{
    const QString name = QFileInfo(volumePath).fileName();
    const QString system = seidoKbn2 ? QStringLiteral("A") : QStringLiteral("0");
    const QString claimMonth = name.left(6);
    if (!isMonthText(claimMonth) || !name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return {};
    if (isClaimVolume(name)) {
        const QString serviceMonth = name.mid(6, 6);
        return isMonthText(serviceMonth) ? QStringLiteral("K") + system + serviceMonth + QStringLiteral(".CSV") : QString();
    }
    if (kindOf(name) == QLatin1Char('S'))
        return QStringLiteral("S") + system + monthBefore(claimMonth) + QStringLiteral(".CSV");
    return {};
}

TCopyResult fCopyToMedia(const TCopyRequest& request, int& mediumCounter)
{
    if (request.Files.isEmpty())
        return TCopyResult::Done;
    // With months together, TOfficeMediaCopy::copy() has already asked once for the whole pass, so
    // the question is not repeated for each group. Transmission folders need no medium inserted.
    if (!request.MonthsTogether && !isTransmission(request.MediumCode)) {
        QString part;
        if (request.SlipsTogether)
            part = QStringLiteral("の") + monthNumber(request.MonthText) + QStringLiteral("月分のデータを");
        else if (isClaimVolume(request.Files.front()))
            part = QStringLiteral("の") + monthNumber(request.MonthText) + QStringLiteral("月分の請求書情報を");
        else
            part = QStringLiteral("の給付管理票情報を");
        const int answer = zxcommon::fMsgBox(
            kAsk, QString(), request.OfficeName + part + mediumWord(request.MediumCode) + QStringLiteral("にコピーします。"),
            insertText(request.MediumCode, mediumCounter == 1));
        if (answer == zxcommon::AnswerNo) {
            // The caller raised the counter before this call. Taking it back means a declined
            // first medium leaves the next one still counted as the first.
            --mediumCounter;
            return TCopyResult::Declined;
        }
        if (answer != zxcommon::AnswerYes)
            return TCopyResult::Cancelled;
    }

    const QDir destination(request.Destination);
    // Another office's file under one of the medium names is never replaced, nor asked about:
    // the files of this copy wait in the office folder for a medium of their own.
    for (const QString& volume : request.Files) {
        const QString name = mediumName(volume, request.SeidoKbn2);
        // A name that yields no medium name is passed over here and ends as Failed in the copy
        // loop below.
        if (name.isEmpty())
            continue;
        if (const std::optional<QString> other = otherOfficeAt(volume, destination.filePath(name))) {
            zxcommon::fMsgBox(kRefuse, QString(),
                              QStringLiteral("出力先には他の事業所（事業所番号 %1）の%2ファイルがあります。").arg(*other, name),
                              QStringLiteral("%1の情報は別の%2に出力してください。")
                                  .arg(request.OfficeName, isTransmission(request.MediumCode) ? QStringLiteral("出力先")
                                                                                              : mediumWord(request.MediumCode)));
            return TCopyResult::Declined;
        }
    }

    const ui::HourglassCursor hourglass;
    for (const QString& volume : request.Files) {
        const QString name = mediumName(volume, request.SeidoKbn2);
        const QString target = destination.filePath(name);
        bool copied = !name.isEmpty();
        if (copied && QFileInfo::exists(target)) {
            const QString what = isClaimVolume(volume)
                                     ? monthNumber(QFileInfo(volume).fileName().mid(6, 6)) + QStringLiteral("月分の請求書情報")
                                     : QStringLiteral("給付管理票情報");
            const int answer = zxcommon::fMsgBox(kAsk, QString(), what + QStringLiteral("ファイルが既に存在します。"),
                                                 QStringLiteral("置き換えますか"));
            if (answer == zxcommon::AnswerNo)
                continue;  // the volume stays in the office folder
            // Files copied before this answer stay on the medium and their volumes are already
            // gone; only the remaining ones are left in the office folder.
            if (answer != zxcommon::AnswerYes)
                return TCopyResult::Cancelled;
        }
        keepResponsive();
        copied = copied && copyWhole(volume, target);
        if (!copied) {
            zxcommon::fMsgBox(kRefuse, QString(), QStringLiteral("媒体への出力処理でエラーが発生しました。"),
                              QStringLiteral("出力可能可能な媒体か確認してください。"));
            return TCopyResult::Failed;
        }
        keepResponsive();
        // The volume is deleted only once its copy is committed, so at every moment at least one
        // complete file exists.
        QFile::remove(volume);
    }
    // Packing comes last because it collects the CSV files found in the destination, the ones just
    // copied among them.
    if (isTransmission(request.MediumCode))
        packTransmissionFolder(request);
    return TCopyResult::Done;
}

TOfficeMediaCopy::TOfficeMediaCopy(TMediaSettings settings, TOfficeNumberLookup officeNumber)
    : m_settings(std::move(settings)), m_officeNumber(std::move(officeNumber))
{
}

std::optional<QString> TOfficeMediaCopy::transmissionFolder(const QString& officeNumber) const
{
    // Shorter numbers are filled with zeros on the left and longer ones keep their last ten
    // characters. For 1312345678 the folder is J13123456780 with ISDN and KJ131312345678 with
    // internet, where the first two digits appear twice.
    const QString padded = officeNumber.rightJustified(10, QLatin1Char('0')).right(10);
    QString folder;
    if (m_settings.MediumCode == kMediumIsdn)
        folder = QStringLiteral("J") + padded + QStringLiteral("0");
    else if (m_settings.MediumCode == kMediumInternet)
        folder = QStringLiteral("KJ") + padded.left(2) + padded;
    else
        return m_settings.OutputFolder;
    // The number comes from the database: it names a folder below the
    // transmission folder and nothing else.
    return os::pathBelow(m_settings.OutputFolder, QString(), folder);
}

TOfficeCopyEnd TOfficeMediaCopy::copy(const TMediaOffice& office, int& mediumCounter) const
{
    TOfficeCopyEnd end;
    const int code = m_settings.MediumCode;
    const bool diskLike = code == kMediumDiskette || code == kMediumMo;

    enum class Kind { Claims, Slips };
    // ISDN puts claims and slips in one pass whatever the setting says. The request below still
    // carries the plain setting, which affects only the wording of questions.
    const bool slipsTogether = m_settings.SlipsTogether || code == kMediumIsdn;
    std::vector<std::vector<Kind>> passes;
    if (slipsTogether)
        passes = {{Kind::Claims, Kind::Slips}};
    else
        passes = {{Kind::Claims}};

    // The office numbers come from the database: a volume file is only ever looked for
    // in the office's folder, and a number that would lead out of it stops the copy.
    const auto officeFile = [&](const QString& name) -> std::optional<QString> {
        const std::optional<QString> path = os::pathBelow(office.Folder, QString(), name);
        if (!path)
            zxcommon::fMsgBox(kRefuse, QString(),
                              QStringLiteral("「%1」はファイル名またはフォルダ名に使えない文字を含んでいます。").arg(name),
                              QStringLiteral("事業所番号を確認してください。"));
        return path;
    };
    // The slip pass is added only when a first slip volume exists, so that the person is not asked
    // to insert a medium for nothing.
    if (!slipsTogether) {
        const std::optional<QString> firstSlip = officeFile(office.ClaimMonth + office.Number + QStringLiteral("S01.csv"));
        if (!firstSlip) {
            end.Failed = true;
            return end;
        }
        if (QFileInfo::exists(*firstSlip))
            passes.push_back({Kind::Slips});
    }

    QStringList group;
    qint64 groupSize = 0;

    // Where a copy goes; nothing (the person told) when the transmission folder cannot be made.
    const auto destinationFor = [&](const QString& number) -> std::optional<QString> {
        const std::optional<QString> destination = transmissionFolder(number);
        // The transmission folder is made below the one the settings name, one level.
        if (destination && (!isTransmission(code) || QFileInfo(*destination).isDir() || QDir().mkdir(*destination)))
            return destination;
        // The callback is optional, and calling an empty std::function would throw.
        if (m_settings.HideProgress)
            m_settings.HideProgress();
        zxcommon::fMsgBox(kRefuse, m_settings.Caption, QStringLiteral("出力先ディレクトリの作成に失敗しました。"),
                          QStringLiteral("環境設定を確認してください。"));
        return std::nullopt;
    };
    // Reads the current group when called, so the group may be cleared or replaced only
    // afterwards. Cancelled and Failed are reported through end, which the callers must check
    // after it returns. A declined copy leaves output as it was.
    const auto copyGroup = [&](const QString& destination, const QString& month, bool& output) {
        TCopyRequest request;
        request.MediumCode = code;
        request.OfficeName = office.Name;
        request.Files = group;
        request.Destination = destination;
        request.MonthText = month;
        request.SeidoKbn2 = office.SeidoKbn2;
        request.SlipsTogether = m_settings.SlipsTogether;
        request.MonthsTogether = m_settings.MonthsTogether;
        request.ArchiveOff = m_settings.ArchiveOff;
        switch (fCopyToMedia(request, mediumCounter)) {
        case TCopyResult::Cancelled:
            end.Cancelled = true;
            break;
        case TCopyResult::Failed:
            end.Failed = true;
            break;
        case TCopyResult::Declined:
            break;  // nothing reached the medium: the office is not output by this copy
        case TCopyResult::Done:
            output = true;
            break;
        }
    };

    for (std::size_t p = 0; p < passes.size(); ++p) {
        const std::vector<Kind>& kinds = passes[p];
        // One question covers all months of the pass, for example "2月、3月". No skips just this
        // pass, so the slips can still be copied after the claims were declined; an answer other
        // than Yes or No ends the office.
        if (m_settings.MonthsTogether && diskLike && !office.Months.isEmpty()) {
            QStringList months;
            for (const QString& month : office.Months)
                months << monthNumber(month) + QStringLiteral("月");
            QString part = QStringLiteral("の");
            if (m_settings.SlipsTogether)
                part += months.join(QStringLiteral("、")) + QStringLiteral("分のデータを");
            else if (kinds.front() == Kind::Claims)
                part += months.join(QStringLiteral("、")) + QStringLiteral("分の請求書情報を");
            else
                part += QStringLiteral("給付管理票情報を");
            const int answer = zxcommon::fMsgBox(kAsk, QString(),
                                                 office.Name + part + mediumWord(code) + QStringLiteral("にコピーします。"),
                                                 insertText(code, true));
            if (answer == zxcommon::AnswerNo)
                continue;
            if (answer != zxcommon::AnswerYes) {
                end.Cancelled = true;
                return end;
            }
        }

        for (int i = 0; i < office.Months.size(); ++i) {
            const QString& month = office.Months[i];
            const bool lastMonth = i == office.Months.size() - 1;
            // The number is looked up for each month because it is stored per service month. The
            // fallback month is tried when that month has none, and a month without a number
            // either way is skipped.
            std::optional<QString> number = m_officeNumber(office.ClaimMonth, month, office.Code);
            if (!number && !office.FallbackMonth.isEmpty())
                number = m_officeNumber(office.ClaimMonth, office.FallbackMonth, office.Code);
            if (!number)
                continue;
            end.Output = false;

            for (const Kind kind : kinds) {
                std::optional<QString> base;
                // Claim volumes carry their service month in the name. Slip volumes carry only the
                // claim month, so they are taken once, at the last month; taking them at each
                // month would add the same files again.
                if (kind == Kind::Claims)
                    base = officeFile(office.ClaimMonth + month + *number + QStringLiteral("K"));
                else if (lastMonth)
                    base = officeFile(office.ClaimMonth + *number + QStringLiteral("S"));
                else
                    continue;
                if (!base) {
                    end.Failed = true;
                    return end;
                }
                // Volumes run from 01 to 99 without gaps: the first missing number ends the
                // search.
                for (int volume = 1; volume <= 99; ++volume) {
                    const QString path = *base + QStringLiteral("%1.csv").arg(volume, 2, 10, QLatin1Char('0'));
                    const QFileInfo info(path);
                    if (!info.exists())
                        break;
                    groupSize += info.size();
                    // With a capacity of 1,400,000, a group of 900,000 and a next file of 600,000,
                    // the sum of 1,500,000 sends the group off and the file starts a new one at
                    // 600,000. A file larger than the capacity still goes into an empty group,
                    // since it could not be split here.
                    if (groupSize > m_settings.Capacity && !group.isEmpty()) {
                        ++mediumCounter;
                        const std::optional<QString> destination = destinationFor(*number);
                        if (!destination) {
                            end.Failed = true;
                            return end;
                        }
                        copyGroup(*destination, month, end.Output);
                        group = {path};
                        groupSize = info.size();
                        ++mediumCounter;
                    } else {
                        group << path;
                    }
                    if (end.Failed || end.Cancelled)
                        return end;
                }
            }

            // For three months together on a diskette the group grows until the third month and is
            // copied once. ISDN copies at each month regardless, as does a run without months
            // together.
            const bool copyNow = !group.isEmpty() && (!m_settings.MonthsTogether || code == kMediumIsdn || lastMonth);
            if (!copyNow)
                continue;
            if (!(m_settings.MonthsTogether && m_settings.SlipsTogether && code != kMediumIsdn))
                ++mediumCounter;
            const std::optional<QString> destination = destinationFor(*number);
            if (!destination) {
                end.Failed = true;
                return end;
            }
            // Limited to the first month: clearing the folder again at a later month could delete
            // the archives made for the earlier ones.
            if (isTransmission(code) && i == 0)
                removeOldTransmissionFiles(*destination, office.SeidoKbn2);
            copyGroup(*destination, month, end.Output);
            // Emptied after a declined copy too, so those files stay in the office folder and do
            // not travel with the next month's group.
            group.clear();
            groupSize = 0;
            if (end.Failed || end.Cancelled)
                return end;
        }
    }
    return end;
}

} // namespace claimissue
