/*
 * Packs byte strings with LZSS matching and Huffman codes, and writes, reads and extends archives
 * of such members. Adding files parses the existing archive into members, turns each file into a
 * new member and serialises the whole list again. The compressor feeds its input through a matcher
 * that yields tokens; each block of tokens gets codes built from its own symbol counts, and all
 * blocks share one bit writer. Reading checks headers only: the packed bytes of existing members
 * are carried along without being unpacked.
 */
#include "platform/os/LhaArchive.h"

#include "platform/os/AtomicFile.h"
#include "platform/rtl/ShiftJis.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <queue>

namespace os {

namespace {

// -lh5-: an 8 KiB dictionary, matches of 3 to 256 bytes.
constexpr int kDictionaryBits = 13;
// 8191. It also serves as the index mask of the matcher's ring of 8192 entries, so it must stay a
// power of two less one.
constexpr int kMaxDistance = (1 << kDictionaryBits) - 1;
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
// 510 symbols: 256 stands for a match of 3 bytes, 509 for one of 256.
constexpr int kCharCodes = 256 + kMaxMatch - kMinMatch + 1;  // literals, then match lengths
// Three codes for zero lengths and sixteen for the lengths 1 to 16, which travel as 3 to 18.
constexpr int kLengthCodes = 19;                              // the code-length alphabet
// A distance less one is at most 8190 and so has 0 to 13 significant bits: 14 symbols.
constexpr int kPositionCodes = kDictionaryBits + 1;          // bit lengths of a distance
// Each count field has to hold the size of its alphabet: 510 fits nine bits, 19 fits five and 14
// fits four.
constexpr int kCharCountBits = 9;
constexpr int kLengthCountBits = 5;
constexpr int kPositionCountBits = 4;
constexpr int kMaxCodeLength = 16;
// The token count of a block is sent in 16 bits, so this must stay below 65536.
constexpr int kCodesPerBlock = 16384;
constexpr int kHashBits = 15;
// Bounds the candidates tried per position: a trade of speed against size that does not affect the
// format.
constexpr int kMaxChain = 256;

class BitWriter {
public:
    // Appends the low bitCount bits of value (0 to 31), highest bit first. Three bits of 5 and
    // then five bits of 1 give 101 00001, the byte 0xA1. Fewer than eight bits stay pending
    // between calls.
    void put(int bitCount, quint32 value)
    {
        pending_ = (pending_ << bitCount) | (value & ((1u << bitCount) - 1u));
        pendingBits_ += bitCount;
        while (pendingBits_ >= 8) {
            pendingBits_ -= 8;
            out_.append(char((pending_ >> pendingBits_) & 0xFF));
        }
        pending_ &= (quint64(1) << pendingBits_) - 1;
    }

    // Fills the last byte with zero bits and moves the buffer out, so it is the last call on a
    // writer.
    QByteArray finish()
    {
        if (pendingBits_ > 0)
            put(8 - pendingBits_, 0);
        return std::move(out_);
    }

private:
    QByteArray out_;
    quint64 pending_ = 0;
    int pendingBits_ = 0;
};

// A prefix code: the length and the bits of each symbol (length 0: unused).
struct PrefixCode {
    std::vector<quint8> lengths;
    std::vector<quint16> codes;
    int singleSymbol = -1;  // the only symbol used, sent without bits; -1 when several

    void put(BitWriter& out, int symbol) const
    {
        if (singleSymbol < 0)
            out.put(lengths[symbol], codes[symbol]);
    }
};

// Huffman code lengths, none longer than kMaxCodeLength: a plain Huffman tree
// first, then the over-long leaves moved up the way the Kraft sum allows.
std::vector<quint8> huffmanLengthsOf(const std::vector<quint32>& frequencies)
{
    const int symbols = int(frequencies.size());
    std::vector<int> used;
    for (int s = 0; s < symbols; ++s) {
        if (frequencies[s] > 0)
            used.push_back(s);
    }
    std::vector<quint8> lengths(symbols, 0);
    if (used.size() < 2)
        return lengths;

    // Nodes 0..used-1 are leaves; the rest are inner nodes with their parent links.
    std::vector<quint64> weight;
    std::vector<int> parent;
    using Entry = std::pair<quint64, int>;
    // Lightest node first and, between equal weights, the lower node number, so equal input gives
    // equal lengths.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    for (const int s : used) {
        queue.emplace(frequencies[s], int(weight.size()));
        weight.push_back(frequencies[s]);
        parent.push_back(-1);
    }
    // Joins the two lightest nodes until only the root is left. Frequencies 5, 2, 1, 1 join as
    // 1+1, 2+2 and 4+5, which gives the lengths 1, 2, 3 and 3.
    while (queue.size() > 1) {
        const auto [w1, a] = queue.top();
        queue.pop();
        const auto [w2, b] = queue.top();
        queue.pop();
        const int node = int(weight.size());
        weight.push_back(w1 + w2);
        parent.push_back(-1);
        parent[a] = node;
        parent[b] = node;
        queue.emplace(w1 + w2, node);
    }

    // Only the number of leaves per depth matters here; symbols get their lengths further down.
    // Leaves deeper than 16 are counted as 16 for now.
    std::array<int, kMaxCodeLength + 1> lengthCount{};
    for (std::size_t leaf = 0; leaf < used.size(); ++leaf) {
        int depth = 0;
        for (int n = int(leaf); parent[n] >= 0; n = parent[n])
            ++depth;
        ++lengthCount[std::min(depth, kMaxCodeLength)];
    }
    // The Kraft sum in units of 2^-16: a leaf of length len counts 2^(16-len). A complete code
    // sums to exactly 65536; after clamping the sum can be larger, and then no prefix code has
    // these lengths.
    quint32 kraft = 0;
    for (int len = 1; len <= kMaxCodeLength; ++len)
        kraft += quint32(lengthCount[len]) << (kMaxCodeLength - len);
    // Each round lowers the sum by one and keeps the number of leaves: one 16-bit leaf is taken
    // away, and the deepest shorter leaf is replaced by two that are one bit longer and together
    // weigh the same.
    while (kraft > (1u << kMaxCodeLength)) {
        --lengthCount[kMaxCodeLength];
        for (int len = kMaxCodeLength - 1; len > 0; --len) {
            if (lengthCount[len] != 0) {
                --lengthCount[len];
                lengthCount[len + 1] += 2;
                break;
            }
        }
        --kraft;
    }

    // The most frequent symbols take the shortest lengths.
    std::stable_sort(used.begin(), used.end(),
                     [&](int a, int b) { return frequencies[a] > frequencies[b]; });
    std::size_t next = 0;
    for (int len = 1; len <= kMaxCodeLength; ++len) {
        for (int i = 0; i < lengthCount[len]; ++i)
            lengths[used[next++]] = quint8(len);
    }
    return lengths;
}

// The canonical code of the lengths: shorter codes first, then by symbol.
PrefixCode prefixCode(const std::vector<quint32>& frequencies)
{
    PrefixCode code;
    code.lengths = huffmanLengthsOf(frequencies);
    code.codes.assign(frequencies.size(), 0);
    const int usedCount = int(std::count_if(frequencies.begin(), frequencies.end(),
                                            [](quint32 f) { return f > 0; }));
    if (usedCount < 2) {
        const auto it = std::find_if(frequencies.begin(), frequencies.end(),
                                     [](quint32 f) { return f > 0; });
        // A code without any symbol is given symbol 0, which is how a block without matches sends
        // its position code.
        code.singleSymbol = it == frequencies.end() ? 0 : int(it - frequencies.begin());
        return code;
    }
    // The next free code of each length. Lengths 1, 2, 2 give start[1] = 0 and start[2] = (0 + 1)
    // << 1 = 2, hence the codes 0, 10 and 11. The additional entry takes the write to len + 1 in
    // the last round.
    std::array<quint32, kMaxCodeLength + 2> start{};
    std::array<int, kMaxCodeLength + 1> count{};
    for (const quint8 len : code.lengths)
        ++count[len];
    count[0] = 0;
    for (int len = 1; len <= kMaxCodeLength; ++len)
        start[len + 1] = (start[len] + quint32(count[len])) << 1;
    for (std::size_t s = 0; s < code.lengths.size(); ++s) {
        if (code.lengths[s] != 0)
            code.codes[s] = quint16(start[code.lengths[s]]++);
    }
    return code;
}

// How many lengths have to be sent: unused symbols at the end are cut off.
int lastUsed(const std::vector<quint8>& lengths)
{
    int n = int(lengths.size());
    while (n > 0 && lengths[n - 1] == 0)
        --n;
    return n;
}

// The code lengths of a small tree: three bits each, a length of 7 or more as
// that many ones less four and a zero; after the entry at afterIndex a
// two-bit count of the zero lengths that follow.
void putSmallTree(BitWriter& out, const PrefixCode& tree, int countBits, int afterIndex)
{
    // A count of zero announces a single symbol, whose uses then take no bits.
    if (tree.singleSymbol >= 0) {
        out.put(countBits, 0);
        out.put(countBits, quint32(tree.singleSymbol));
        return;
    }
    const int n = lastUsed(tree.lengths);
    out.put(countBits, quint32(n));
    int i = 0;
    while (i < n) {
        const int len = tree.lengths[i++];
        // Length 6 goes out as 110, length 7 as 1110 and length 9 as 111110.
        if (len <= 6)
            out.put(3, quint32(len));
        else
            out.put(len - 3, (0xFFFFu << 1) & ((1u << (len - 3)) - 1u));
        // The zeros counted here are skipped by the loop and not sent again. An afterIndex of -1
        // turns this off, as i is at least 1.
        if (i == afterIndex) {
            int zeros = 0;
            while (zeros < 3 && i < n && tree.lengths[i] == 0) {
                ++i;
                ++zeros;
            }
            out.put(2, quint32(zeros));
        }
    }
}

// Walks the character code's lengths as the code-length alphabet sends them:
// 0 one zero, 1 three to eighteen zeros (four bits), 2 twenty or more zeros
// (nine bits), 3 and up a length of the symbol less two.
template <typename Visit>
void walkCharLengths(const std::vector<quint8>& lengths, Visit visit)
{
    const int n = lastUsed(lengths);
    int i = 0;
    while (i < n) {
        const int len = lengths[i++];
        if (len != 0) {
            visit(len + 2, 0, 0);
            continue;
        }
        int zeros = 1;
        while (i < n && lengths[i] == 0) {
            ++i;
            ++zeros;
        }
        if (zeros <= 2) {
            for (int k = 0; k < zeros; ++k)
                visit(0, 0, 0);
        } else if (zeros <= 18) {
            visit(1, 4, zeros - 3);
        } else if (zeros == 19) {
            // Nineteen zeros fall between the two run codes, so one goes alone and the run code
            // takes the other 18 as 15 + 3.
            visit(0, 0, 0);
            visit(1, 4, 15);
        } else {
            visit(2, kCharCountBits, zeros - 20);
        }
    }
}

struct Token {
    quint16 symbol;    // a literal, or 256 + match length - 3
    quint16 distance;  // match distance less one
};

// The number of significant bits: 0 for 0, 1 for 1, 7 for 100.
int bitLength(quint32 value)
{
    int bits = 0;
    while (value != 0) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

// Goes over the tokens twice, first to count symbols and then to send them, because the codes must
// precede the tokens they encode. A block of the one literal 65 takes 16 + 5 + 5 + 9 + 9 bits and
// 4 + 4 for the empty position code: 52 bits, none of them for the token itself.
void putBlock(BitWriter& out, const std::vector<Token>& tokens)
{
    std::vector<quint32> charFrequency(kCharCodes, 0);
    std::vector<quint32> positionFrequency(kPositionCodes, 0);
    for (const Token& t : tokens) {
        ++charFrequency[t.symbol];
        if (t.symbol >= 256)
            ++positionFrequency[bitLength(t.distance)];
    }
    const PrefixCode chars = prefixCode(charFrequency);
    const PrefixCode positions = prefixCode(positionFrequency);

    out.put(16, quint32(tokens.size()));
    if (chars.singleSymbol >= 0) {
        out.put(kLengthCountBits, 0);
        out.put(kLengthCountBits, 0);
        out.put(kCharCountBits, 0);
        out.put(kCharCountBits, quint32(chars.singleSymbol));
    } else {
        std::vector<quint32> lengthFrequency(kLengthCodes, 0);
        // This walk only counts. The one that sends must visit the same symbols, or one without a
        // code could turn up; hence the shared function.
        walkCharLengths(chars.lengths, [&](int symbol, int, int) { ++lengthFrequency[symbol]; });
        const PrefixCode lengthTree = prefixCode(lengthFrequency);
        putSmallTree(out, lengthTree, kLengthCountBits, 3);
        out.put(kCharCountBits, quint32(lastUsed(chars.lengths)));
        walkCharLengths(chars.lengths, [&](int symbol, int extraBits, int extra) {
            lengthTree.put(out, symbol);
            if (extraBits > 0)
                out.put(extraBits, quint32(extra));
        });
    }
    putSmallTree(out, positions, kPositionCountBits, -1);

    for (const Token& t : tokens) {
        chars.put(out, t.symbol);
        if (t.symbol < 256)
            continue;
        // The position code gives the bit length of the value, and the bits below its leading 1
        // follow as they are. For 100 that is length 7, then 36 in six bits; 0 and 1 need no
        // further bits.
        const int bits = bitLength(t.distance);
        positions.put(out, bits);
        if (bits > 1)
            out.put(bits - 1, t.distance & ((1u << (bits - 1)) - 1u));
    }
}

// Greedy LZSS over hash chains of three-byte prefixes.
class Matcher {
public:
    explicit Matcher(const QByteArray& data)
        : data_(reinterpret_cast<const quint8*>(data.constData())), size_(int(data.size())),
          head_(1 << kHashBits, -1), previous_(kMaxDistance + 1, -1)
    {
    }

    // Makes pos the newest entry of its hash chain. Positions are to be inserted in rising order.
    // The last two of the data have no three bytes to hash and are left out.
    void insert(int pos)
    {
        if (pos + kMinMatch > size_)
            return;
        const int h = hash(pos);
        previous_[pos & kMaxDistance] = head_[h];
        head_[h] = pos;
    }

    // The longest match for pos among the positions inserted before it.
    std::pair<int, int> longest(int pos) const
    {
        int bestLength = 0;
        int bestDistance = 0;
        if (pos + kMinMatch > size_)
            return {0, 0};
        const int limit = std::min(kMaxMatch, size_ - pos);
        int candidate = head_[hash(pos)];
        // Candidates come newest first, so distances grow and the first one out of range ends the
        // search. Among matches of equal length the nearest is kept.
        for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
            const int distance = pos - candidate;
            if (distance > kMaxDistance || distance <= 0)
                break;
            // Tests the one byte that could make the match longer before comparing from the start.
            // bestLength is below limit here, so both reads stay inside the data.
            if (data_[candidate + bestLength] == data_[pos + bestLength]) {
                int len = 0;
                // A match may run into the bytes it describes: in aaaaa, position 1 matches
                // position 0 for four bytes at distance 1.
                while (len < limit && data_[candidate + len] == data_[pos + len])
                    ++len;
                if (len > bestLength) {
                    bestLength = len;
                    bestDistance = distance;
                    if (len == limit)
                        break;
                }
            }
            const int earlier = previous_[candidate & kMaxDistance];
            if (earlier >= candidate)
                break;  // the slot was taken by a newer position
            candidate = earlier;
        }
        // The length can be below kMinMatch, since different prefixes may share a hash; the caller
        // has to test it.
        return {bestLength, bestDistance};
    }

private:
    int hash(int pos) const
    {
        return ((data_[pos] << 10) ^ (data_[pos + 1] << 5) ^ data_[pos + 2]) & ((1 << kHashBits) - 1);
    }

    // Points into the array given to the constructor, which must outlive the matcher.
    const quint8* data_;
    int size_;
    // The newest position of each hash; -1 ends a chain.
    std::vector<int> head_;
    // The next older position with the same hash, indexed by position modulo 8192.
    std::vector<int> previous_;
};

void putLe16(QByteArray& out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void putLe32(QByteArray& out, quint32 v)
{
    putLe16(out, v & 0xFFFF);
    putLe16(out, v >> 16);
}

// The step through quint8 keeps bytes from 0x80 up from being sign-extended.
quint32 le16(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8);
}

quint32 le32(const QByteArray& b, qsizetype at)
{
    return le16(b, at) | (le16(b, at + 2) << 16);
}

// Date in the upper 16 bits, time in the lower. 2024-03-15 10:30:40 gives 44 << 9 | 3 << 5 | 15 =
// 22639 and 10 << 11 | 30 << 5 | 20 = 21460.
quint32 dosStamp(const QDateTime& when)
{
    const QDate d = when.date();
    const QTime t = when.time();
    if (!d.isValid() || d.year() < 1980 || d.year() > 2107)
        return (1u << 5 | 1u) << 16;  // 1980-01-01 00:00
    const quint32 date = quint32(d.year() - 1980) << 9 | quint32(d.month()) << 5 | quint32(d.day());
    const quint32 time = quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return date << 16 | time;
}

QDateTime fromDosStamp(quint32 stamp)
{
    const quint32 date = stamp >> 16;
    const quint32 time = stamp & 0xFFFF;
    return QDateTime(QDate(int(date >> 9) + 1980, int(date >> 5 & 0x0F), int(date & 0x1F)),
                     QTime(int(time >> 11), int(time >> 5 & 0x3F), int(time & 0x1F) * 2));
}

// A level-0 header from the method on: 20 bytes before the name, the CRC after it.
constexpr int kNameOffset = 20;
constexpr int kBaseHeaderSize = kNameOffset + 2;

} // namespace

std::vector<quint8> lha_detail::limitedCodeLengths(const std::vector<quint32>& frequencies)
{
    return huffmanLengthsOf(frequencies);
}

QByteArray compressLh5(const QByteArray& data)
{
    BitWriter out;
    Matcher matcher(data);
    std::vector<Token> block;
    block.reserve(kCodesPerBlock);
    const auto* bytes = reinterpret_cast<const quint8*>(data.constData());
    const int size = int(data.size());
    int pos = 0;
    while (pos < size) {
        // Has to come before pos is inserted: otherwise the first candidate would be pos itself,
        // and distance 0 ends the search.
        const auto [length, distance] = matcher.longest(pos);
        if (length >= kMinMatch) {
            block.push_back({quint16(256 + length - kMinMatch), quint16(distance - 1)});
            // Positions inside the match are inserted too, so that later matches can start there.
            for (int k = 0; k < length; ++k)
                matcher.insert(pos + k);
            pos += length;
        } else {
            block.push_back({bytes[pos], 0});
            matcher.insert(pos);
            ++pos;
        }
        // The matcher is not reset between blocks, so matches may reach back into an earlier one.
        if (int(block.size()) == kCodesPerBlock) {
            putBlock(out, block);
            block.clear();
        }
    }
    if (!block.empty())
        putBlock(out, block);
    return out.finish();
}

quint16 lhaCrc16(const QByteArray& data)
{
    static const std::array<quint16, 256> table = [] {
        std::array<quint16, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 r = i;
            for (int k = 0; k < 8; ++k)
                r = (r & 1) ? (r >> 1) ^ 0xA001u : r >> 1;
            t[i] = quint16(r);
        }
        return t;
    }();
    quint16 crc = 0;
    for (const char c : data)
        crc = quint16(table[(crc ^ quint8(c)) & 0xFF] ^ (crc >> 8));
    return crc;
}

LhaMember makeLhaMember(const QByteArray& name, const QByteArray& data, const QDateTime& modified)
{
    LhaMember member;
    member.name = name;
    member.originalSize = quint32(data.size());
    member.crc = lhaCrc16(data);
    member.modified = modified;
    QByteArray packed = compressLh5(data);
    // Equal size counts as no gain: empty data packs to 0 bytes, 0 < 0 fails, and the member is
    // stored.
    if (packed.size() < data.size()) {
        member.method = "-lh5-";
        member.packed = std::move(packed);
    } else {
        member.method = "-lh0-";
        member.packed = data;
    }
    return member;
}

QByteArray writeLhaArchive(const std::vector<LhaMember>& members)
{
    QByteArray out;
    for (const LhaMember& m : members) {
        QByteArray header;
        // Field offsets that readLhaMembers relies on: method 0, packed size 5, original size 9,
        // stamp 13, attribute 17, level 18, name length 19, name 20.
        header.append(m.method.left(5).leftJustified(5, ' '));
        putLe32(header, quint32(m.packed.size()));
        putLe32(header, m.originalSize);
        putLe32(header, dosStamp(m.modified));
        header.append(char(0x20));  // archive attribute
        header.append(char(0));     // header level
        // The header size has to fit one byte, so the 22 fixed bytes leave 233 for the name.
        const QByteArray name = m.name.left(255 - kBaseHeaderSize);
        header.append(char(name.size()));
        header.append(name);
        putLe16(header, m.crc);
        // Covers the finished header but not the size and checksum bytes before it, so nothing may
        // be added to the header after this.
        const quint8 checksum = std::accumulate(header.begin(), header.end(), quint8(0),
                                                [](quint8 sum, char c) { return quint8(sum + quint8(c)); });
        out.append(char(header.size()));
        out.append(char(checksum));
        out.append(header);
        out.append(m.packed);
    }
    out.append(char(0));
    return out;
}

std::optional<std::vector<LhaMember>> readLhaMembers(const QByteArray& archive)
{
    std::vector<LhaMember> members;
    qsizetype pos = 0;
    // pos stands on the size byte of the next header. Each round moves it on by at least 24 bytes,
    // so the loop ends.
    while (true) {
        if (pos >= archive.size())
            return std::nullopt;  // no end mark
        const int headerSize = quint8(archive[pos]);
        if (headerSize == 0)
            return members;
        // From here on the header has at least 22 bytes, which covers the reads at 18 and 19.
        if (headerSize < kBaseHeaderSize || pos + 2 + headerSize > archive.size())
            return std::nullopt;
        const QByteArray header = archive.mid(pos + 2, headerSize);
        const quint8 checksum = std::accumulate(header.begin(), header.end(), quint8(0),
                                                [](quint8 sum, char c) { return quint8(sum + quint8(c)); });
        if (checksum != quint8(archive[pos + 1]) || header[18] != 0)
            return std::nullopt;
        const int nameLength = quint8(header[19]);
        if (kBaseHeaderSize + nameLength > headerSize)
            return std::nullopt;
        LhaMember m;
        m.method = header.left(5);
        const quint32 packedSize = le32(header, 5);
        m.originalSize = le32(header, 9);
        m.modified = fromDosStamp(le32(header, 13));
        m.name = header.mid(kNameOffset, nameLength);
        m.crc = quint16(le16(header, kNameOffset + nameLength));
        const qsizetype dataStart = pos + 2 + headerSize;
        // Data that ends exactly with the archive passes here and fails in the next round for want
        // of an end mark.
        if (qsizetype(packedSize) > archive.size() - dataStart)
            return std::nullopt;
        m.packed = archive.mid(dataStart, packedSize);
        members.push_back(std::move(m));
        pos = dataStart + packedSize;
    }
}

bool addFilesToLhaArchive(const QString& archivePath, const QStringList& files, QString* error)
{
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    std::vector<LhaMember> members;
    if (QFileInfo::exists(archivePath)) {
        QFile existing(archivePath);
        if (!existing.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(archivePath, existing.errorString()));
        auto read = readLhaMembers(existing.readAll());
        if (!read)
            return fail(QStringLiteral("%1: not an archive this program can add to").arg(archivePath));
        members = std::move(*read);
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
        const QByteArray data = file.readAll();
        // readAll returns what it got before an error, so without this test a partly read file
        // would be packed.
        if (file.error() != QFileDevice::NoError)
            return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
        const QFileInfo info(path);
        const QByteArray name = rtl::toCp932(info.fileName()).bytes;
        // Names compare as the DOS names they are: without regard to case.
        std::erase_if(members, [&](const LhaMember& m) { return m.name.compare(name, Qt::CaseInsensitive) == 0; });
        // A replaced member moves to the end, and of two given files with the same name the later
        // one stays.
        members.push_back(makeLhaMember(name, data, info.lastModified()));
    }
    if (!writeFileAtomically(archivePath, writeLhaArchive(members)))
        return fail(QStringLiteral("%1: the archive could not be written").arg(archivePath));
    return true;
}

} // namespace os
