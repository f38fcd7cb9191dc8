/*
 * Splits an intermediate file into numbered volume files and builds the names and folders these
 * files live under. The split reads the input twice, because a control record comes first in its
 * volume yet carries the number of data records that follow. The first pass fixes the counts, the
 * second writes by them through pending files that are committed together. The helpers at the end
 * build names, and clear away a month's earlier files by matching those names.
 */
#include "modules/claims/claimfile/ClaimFileFrame.h"

#include "modules/claims/claimfile/ClaimFileIo.h"

#include "platform/os/ContainedPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <vector>

namespace {

QByteArray quoted(const QString& text)
{
    // For codes and numbers only: text outside Latin-1 does not survive the conversion, and a
    // quote inside the text is not escaped.
    return '"' + text.toLatin1() + '"';
}

QByteArray number(qint64 value)
{
    return QByteArray::number(value);
}

QString zeroFilled(const QString& text, int width)
{
    // Pads but never cuts: "12345" at width 10 becomes "0000012345", while a text already longer
    // than the width comes back whole.
    return text.size() < width ? QString(width - text.size(), u'0') + text : text;
}

// The lines of the intermediate file without their line ends.
class LineReader {
public:
    explicit LineReader(const QString& path) : m_file(path)
    {
        if (!m_file.open(QIODevice::ReadOnly))
            throw TClaimFileIoError(path, m_file.errorString());
    }

    // False at the end of the file.
    bool next(QByteArray& line)
    {
        if (m_file.atEnd())
            return false;
        line = m_file.readLine();
        // An empty result before the end of the file may be a read error, since a blank line still
        // brings its line end. Without this test a failed read would pass for a blank record.
        if (line.isEmpty() && m_file.error() != QFileDevice::NoError)
            throw TClaimFileIoError(m_file.fileName(), m_file.errorString());
        // LF goes first because CR stands before it. A last line without a line end is still
        // returned, and a blank line gives an empty record, not the end.
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        return true;
    }

private:
    QFile m_file;
};

// The summary of benefit slips is not transmitted.
bool skipped(const QByteArray& line, const claimfile::TMedium& medium)
{
    // Compares bytes 1 to 4 and passes over byte 0, so a line beginning "8211" with its opening
    // quote matches and a bare 8211 does not.
    return medium.isTransmission() && line.size() >= 5 && line.mid(1, 4) == "8211";
}

// The bytes a line counts for in its volume: its data record with the record number 0, and
// the line end. Every line counts alike whatever number it gets, so that the volumes split
// where the federation's count splits them.
qint64 dataRecordBytes(const QByteArray& line)
{
    // The line abc counts as 2,0,abc with CR LF, 9 bytes. With its real number it could be longer,
    // so a volume file may be larger than its counted size.
    return pMakeDataRecord(0, line).size() + 2;
}

} // namespace

QByteArray pMakeControlRecord(int recordNo, int volumeSeqNo, int dataCount, const QString& exchangeID,
                              const QString& fixed2, const QString& fixed6, const QString& officeNo, int claimMonth,
                              const QString& fixedPrefecture, int mediumCode, int fileKind)
{
    // Readers find the fields by position, so the order matters. Texts are quoted and numbers
    // bare; the claim month is an int here but goes out as a quoted text.
    const QList<QByteArray> fields{number(1),
                                   number(recordNo),
                                   number(volumeSeqNo),
                                   number(dataCount),
                                   quoted(exchangeID),
                                   quoted(fixed2),
                                   quoted(fixed6),
                                   quoted(zeroFilled(officeNo, 10)),
                                   quoted(fixedPrefecture),
                                   number(mediumCode),
                                   quoted(zeroFilled(QString::number(claimMonth), 6)),
                                   number(fileKind)};
    return fields.join(',');
}

QByteArray pMakeDataRecord(int recordNo, const QByteArray& bareLine)
{
    return "2," + number(recordNo) + ',' + bareLine;
}

QByteArray pMakeEndRecord(int recordNo)
{
    return "3," + number(recordNo);
}

namespace claimfile {

int TMedium::code() const
{
    switch (Baitai) {
    case 2:
        return 4;
    case 3:
        return 2;
    case 7:
        return 7;
    default:
        return 1;
    }
}

qint64 TMedium::capacity() const
{
    return isDiskette() ? 1'450'000 : 240'000'000;
}

QStringList writeVolumeFiles(const TVolumeRequest& request)
{
    // A positive capacity in the request overrides the medium's; zero and negative values fall
    // back to it.
    const qint64 capacity = request.Capacity > 0 ? request.Capacity : request.Medium.capacity();

    // Count pass: the data records of each volume. A volume takes lines until they exceed
    // the capacity; the line that makes them exceed it stays in the volume.
    std::vector<int> counts;
    {
        LineReader reader(request.IntermediatePath);
        QByteArray line;
        qint64 size = 0;
        while (reader.next(line)) {
            if (skipped(line, request.Medium))
                continue;
            // Zero marks the first line, as even an empty line counts 6 bytes. The size is tested
            // before the line is added: with capacity 100 and lines of 40, the third line still
            // enters at 80 and makes 120, and the fourth opens a new volume. Seven such lines give
            // the counts 3, 3 and 1.
            if (size == 0 || size > capacity) {
                counts.push_back(0);
                size = 0;
            }
            ++counts.back();
            size += dataRecordBytes(line);
        }
    }
    if (counts.empty())
        return {};
    // Checked before any volume is opened, so a file that is too large fails without output.
    if (counts.size() > static_cast<std::size_t>(kMaxVolumes))
        throw TClaimFileIoError(request.IntermediatePath,
                                QStringLiteral("the file needs %1 volumes, more than %2").arg(counts.size()).arg(kMaxVolumes));

    // Write pass: the volumes are put in place together once the last is whole.
    int volumeSeqNo = request.Medium.isDiskette() && counts.size() > 1 ? 1 : 0;
    // Runs on through control, data and end records alike. Volumes of 3 and 2 lines use 1 to 5 and
    // 6 to 9.
    int recordNo = 0;
    claimfile::TPendingFiles volumes;
    QIODevice* volume = nullptr;
    int volumeCount = 0;
    int inVolume = 0;
    const auto closeVolume = [&] {
        claimfile::writeRecordLine(*volume, pMakeEndRecord(++recordNo));
        volume = nullptr;
    };
    const auto openVolume = [&] {
        ++volumeCount;
        // The pointer stays good while later volumes are opened, because the pending list owns
        // each file through its own heap pointer.
        volume = &volumes.open(request.VolumePrefix + QStringLiteral("%1.csv").arg(volumeCount, 2, 10, QChar(u'0')));
        inVolume = 0;
    };

    // This pass must skip the same lines as the count pass and find the file unchanged, or the
    // counts would no longer fit the volumes.
    LineReader reader(request.IntermediatePath);
    QByteArray line;
    while (reader.next(line)) {
        if (skipped(line, request.Medium))
            continue;
        if (!volume)
            openVolume();
        if (++inVolume > counts[volumeCount - 1]) {
            closeVolume();
            openVolume();
            inVolume = 1;
        }
        if (inVolume == 1) {
            claimfile::writeRecordLine(*volume,
                                       pMakeControlRecord(++recordNo, volumeSeqNo, counts[volumeCount - 1],
                                                          request.ExchangeID, QStringLiteral("00"),
                                                          QStringLiteral("000000"), request.OfficeNo,
                                                          request.ClaimMonth, QStringLiteral("00"),
                                                          request.Medium.code(), static_cast<int>(request.FileKind)));
            // Zero means unnumbered and stays zero. Three diskette volumes get 1, 2 and 3; a
            // single diskette volume, or any number on another medium, gets 0.
            if (volumeSeqNo > 0)
                ++volumeSeqNo;
        }
        claimfile::writeRecordLine(*volume, pMakeDataRecord(++recordNo, line));
    }
    if (volume)
        closeVolume();
    // Taken before the commit, which empties the list the paths are read from.
    const QStringList paths = volumes.paths();
    volumes.commit();
    return paths;
}

// ---- names ---------------------------------------------------------------------------------

std::optional<QString> officeFolder(const QString& moduleFolder, const QString& officeCaption, int jigyosyoCD)
{
    const std::optional<QString> folder = os::pathBelow(
        moduleFolder, QStringLiteral("SendData"), QStringLiteral("%1_%2").arg(officeCaption).arg(jigyosyoCD));
    if (!folder)
        return std::nullopt;
    // The closing slash lets a file name be appended directly.
    return *folder + QLatin1Char('/');
}

std::optional<QString> officeFilePath(const QString& folder, const QString& fileName)
{
    return os::pathBelow(folder, QString(), fileName);
}

QString unusableNameText(const QString& name)
{
    return QStringLiteral("「%1」はファイル名またはフォルダ名に使えない文字を含んでいます。").arg(name);
}

QString claimFileName(int claimMonth, int serviceMonth, const QString& officeNo)
{
    return QStringLiteral("%1%2%3K.csv").arg(claimMonth).arg(serviceMonth).arg(officeNo);
}

QString slipFileName(int claimMonth, const QString& officeNo)
{
    return QStringLiteral("%1%2S.csv").arg(claimMonth).arg(officeNo);
}

QString volumePrefix(const QString& intermediatePath)
{
    for (const QLatin1String end : {QLatin1String("K.csv"), QLatin1String("S.csv")}) {
        // Four characters are ".csv", so the K or S stays: a path ending in 12345K.csv gives
        // 12345K, and its first volume becomes 12345K01.csv. Any other path is returned whole.
        if (intermediatePath.endsWith(end))
            return intermediatePath.left(intermediatePath.size() - 4);
    }
    return intermediatePath;
}

void removeEarlierFiles(const QString& folder, int claimMonth, const QString& officeNo)
{
    if (officeNo.isEmpty() || !os::isPlainName(officeNo))
        throw TClaimFileIoError(folder, unusableNameText(officeNo));
    const QString month = QString::number(claimMonth);
    // Matched by hand rather than by a name pattern: the office number is data and must not
    // widen the match.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(month) || !name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            continue;
        // What lies between the month and the 4 characters of ".csv". For month 202404,
        // 20240420240312345K01.csv leaves 20240312345K01, so volume files go along with the
        // intermediate ones.
        const QString between = name.mid(month.size(), name.size() - month.size() - 4);
        if (!between.contains(officeNo))
            continue;
        QFile file(entry.filePath());
        // The first failure stops the run; files removed before it stay removed.
        if (!file.remove())
            throw TClaimFileIoError(entry.filePath(), file.errorString());
    }
}

} // namespace claimfile
