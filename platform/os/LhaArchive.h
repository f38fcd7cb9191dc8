#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace os {

// An LHA archive of the kind the claim transmission packs its files into:
// level-0 headers, each member compressed with -lh5- (LZSS over an 8 KiB
// window, static Huffman blocks) or stored as -lh0- when compressing would not
// make it smaller. Any LHA reader lists and extracts it.

// One member as it stands in an archive: its header's facts and its packed bytes.
struct LhaMember {
    QByteArray name;       // as stored (CP932), without a folder
    QByteArray method;     // "-lh5-" or "-lh0-"
    QByteArray packed;     // the member's data as stored
    quint32 originalSize = 0;
    quint16 crc = 0;       // CRC-16 of the original data
    QDateTime modified;    // local time, two-second steps
};

// The -lh5- compression of the data (the packed bytes of a member).
QByteArray compressLh5(const QByteArray& data);

// The CRC-16 LHA keeps of a member's original data (polynomial 0xA001, start 0).
quint16 lhaCrc16(const QByteArray& data);

// A member made from the data: compressed, or stored when that is not smaller.
LhaMember makeLhaMember(const QByteArray& name, const QByteArray& data, const QDateTime& modified);

// The archive's bytes: every member's header and data, then the end mark.
QByteArray writeLhaArchive(const std::vector<LhaMember>& members);

// The members of an archive with level-0 headers (what writeLhaArchive
// writes); nothing when the bytes are not such an archive (a header that runs
// past the end, a wrong header checksum, another header level, no end mark).
std::optional<std::vector<LhaMember>> readLhaMembers(const QByteArray& archive);

// Adds the files to the archive at archivePath, each under its own file name
// (a member of the same name is replaced; the archive is made when it does not
// exist). The archive is replaced in one step: on any failure (a file that
// cannot be read, an existing archive this writer cannot read, the archive not
// written) it is left as it was, false is returned and *error says why.
bool addFilesToLhaArchive(const QString& archivePath, const QStringList& files,
                          QString* error = nullptr);

namespace lha_detail {
// The Huffman code lengths of the frequencies (0 for a symbol not used, and
// for all when at most one is used: such a code is sent without bits), none
// longer than the 16 bits the format allows. Declared here for its tests.
std::vector<quint8> limitedCodeLengths(const std::vector<quint32>& frequencies);
} // namespace lha_detail

} // namespace os
