/*
 * Moves recipients' pictures between blob columns and their objects, keyed by the open key: the
 * face photo by recipient alone, a related image by recipient and SEQ. The saves here only insert,
 * since the base save has already removed the old row through DeleteDB. A related image may be
 * filled from the list without its picture or loaded whole; FPictureRead records which, and the
 * row version, the guard's comparison and the save all follow it.
 */
#include "framework/business/recipients/ZBRiyosyaImage.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QCryptographicHash>

ZX_REGISTER_CLASS(TZBRiyosyaFaceImage, TZXImageData)
ZX_REGISTER_CLASS(TZBRiyosyaKanrenImage, TZXImageData)

namespace {

const QString kPhotoTable = QStringLiteral("BASIC.要介護者写真");
const QString kRelatedTable = QStringLiteral("BASIC.要介護者関連画像");

} // namespace

namespace recipients {

// Only an image error is caught, so one unreadable blob does not stop the read of the other
// columns or rows; a database exception still reaches the caller. Clearing also drops a picture
// left from an earlier read, which would otherwise appear to belong to this row.
void readPicture(const Row& row, const QString& column, TZXPicture& picture)
{
    try {
        picture.LoadFromBytes(row.field(column).asBytes());
    } catch (const zx::ImageError&) {
        picture.Clear();
    }
}

} // namespace recipients

using recipients::readPicture;

TZBRiyosyaFaceImage::TZBRiyosyaFaceImage(TObject* AOwner) : TZXImageData(AOwner) {}

bool TZBRiyosyaFaceImage::LoadFromDB()
{
    // The order of the tests matters: without a query nothing is cleared, and AddReads must queue
    // its read before readEach runs the queue.
    db::Query* query = recipients::hostQuery();
    recipients::RecipientReads reads(recipients::storedId(*this));
    return query != nullptr && AddReads(reads) && reads.readEach(*query);
}

bool TZBRiyosyaFaceImage::AddReads(recipients::RecipientReads& AReads)
{
    if (!TZXImageData::LoadFromDB())
        return false;
    // The callback runs only when a row comes back, so a recipient without a photo keeps the
    // picture the base load cleared. It captures this object, which must therefore live until the
    // queued reads have run.
    AReads.addKeyed(kPhotoTable, QStringLiteral("顔写真"), [this](const recipients::Row& row) {
        readPicture(row, QStringLiteral("顔写真"), *Picture());
    });
    return true;
}

bool TZBRiyosyaFaceImage::SaveToDB()
{
    if (!TZXImageData::SaveToDB())
        return false;
    // By now the base save has deleted the stored photo, so stopping here with success is what
    // makes an empty picture a removal.
    if (Picture()->IsNull())
        return true;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return recipients::RowInsert(kPhotoTable)
        .text(QStringLiteral("ＩＤ番号"), recipients::storedId(*this))
        .blob(QStringLiteral("顔写真"), Picture()->SaveToBytes())
        .integer(QStringLiteral("画像形式"), Picture()->GetPictureType())
        .execute(*query);
}

bool TZBRiyosyaFaceImage::DeleteDB()
{
    if (!TZXImageData::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    return recipients::deleteRows(*query, kPhotoTable, QStringLiteral("ＩＤ番号"), recipients::storedId(*this));
}

TZBRiyosyaKanrenImage::TZBRiyosyaKanrenImage(TObject* AOwner) : TZXImageData(AOwner)
{
    // The open key's history number serves as SEQ. SaveToDB asks for a new number itself, just
    // before the insert.
    AutoNumberInsert(ZXOpenKey()->ZXRirekiNO(), atManual);
}

bool TZBRiyosyaKanrenImage::LoadFromDB()
{
    if (!TZXImageData::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select * from BASIC.要介護者関連画像 where ＩＤ番号 = :P1 and SEQ = :P2"));
    if (!select.text(QStringLiteral("P1"), recipients::storedId(*this))
             .number(QStringLiteral("P2"), *ZXOpenKey()->ZXRirekiNO())
             .open(*query))
        return false;
    // A missing row is no failure: the method still returns true, with the members as the base
    // load left them and no new version given to the guard.
    if (!query->eof()) {
        ReadRow(*query);
        // Must be set before RowVersion is called. Otherwise the guard would remember the short
        // version while ReadStoredVersion builds the long one, and an unchanged row would look
        // changed.
        FPictureRead = true;
        FRowGuard.Read(RowVersion());
    }
    query->close();
    return true;
}

// Always reads the picture but leaves FPictureRead alone; the caller decides whether the picture
// counts in the version. A stretch mark other than "2", or none, reads as false.
void TZBRiyosyaKanrenImage::ReadRow(const db::Query& AQuery)
{
    recipients::readText(AQuery, QStringLiteral("画像種類ＣＤ"), *ImageSyuruiCD);
    recipients::readText(AQuery, QStringLiteral("タイトル"), *Title);
    readPicture(AQuery, QStringLiteral("画像"), *Picture());
    Flag()->SetValue(AQuery.field(QStringLiteral("伸縮有無")).asText() == QStringLiteral("2"));
    recipients::readText(AQuery, QStringLiteral("メモ"), *Memo);
}

void TZBRiyosyaKanrenImage::Assign(const TZXObject* Source)
{
    TZXImageData::Assign(Source);
    // The base copies the members, but the read state and the remembered version are plain fields
    // and have to be carried here. A source of another class gives a null cast and is skipped, as
    // is assigning an image to itself.
    if (const auto* image = zx::zx_cast<TZBRiyosyaKanrenImage>(Source); image != nullptr && image != this) {
        FPictureRead = image->FPictureRead;
        FRowGuard.CarryFrom(image->FRowGuard);
    }
}

void TZBRiyosyaKanrenImage::ListedRowRead()
{
    // The list's select leaves out the picture and the stretch mark, so the version remembered
    // next must leave them out too.
    FPictureRead = false;
    FRowGuard.Read(RowVersion());
}

QString TZBRiyosyaKanrenImage::RowKey() const
{
    // The separator keeps different keys apart: without it, recipient "12" with number 3 and
    // recipient "1" with number 23 would both give "123".
    return recipients::storedId(*this) + QLatin1Char('\x1f') + ZXOpenKey()->ZXRirekiNO()->ValueText();
}

QString TZBRiyosyaKanrenImage::RowVersion() const
{
    QString version = TZXListedRowGuard::VersionOf({ImageSyuruiCD, Title, Memo});
    // The digest stands for the picture, so the version grows by 64 hex digits however large the
    // blob is.
    if (FPictureRead)
        version += QLatin1Char('\x1e') + Flag()->ValueText() + QLatin1Char('\x1e') +
                   QString::fromLatin1(QCryptographicHash::hash(Picture()->SaveToBytes(), QCryptographicHash::Sha256).toHex());
    return version;
}

bool TZBRiyosyaKanrenImage::ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const
{
    // Two results must be told apart: true with an empty version means the row is gone, false
    // means it could not be read. With ALock the row stays locked until the transaction ends, so
    // it cannot change between the check and the write.
    AVersion.reset();
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select * from BASIC.要介護者関連画像 where ＩＤ番号 = :P1 and SEQ = :P2") +
                                 (ALock ? QStringLiteral(" for update") : QString()));
    if (!select.text(QStringLiteral("P1"), recipients::storedId(*this))
             .number(QStringLiteral("P2"), *ZXOpenKey()->ZXRirekiNO())
             .open(*query))
        return false;
    if (!query->eof()) {
        TZBRiyosyaKanrenImage stored;
        stored.ReadRow(*query);
        // Both versions must be built from the same parts. The temporary object has read the whole
        // row, but shows its picture in the version only if this image does.
        stored.FPictureRead = FPictureRead;
        AVersion = stored.RowVersion();
    }
    query->close();
    return true;
}

// Leaves FPictureRead false on purpose: the guard's version was taken without the picture, and
// setting the flag here would make the comparison in DeleteDB fail.
bool TZBRiyosyaKanrenImage::ReadStoredPicture()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select 画像, 伸縮有無 from BASIC.要介護者関連画像 where ＩＤ番号 = :P1 and SEQ = :P2"));
    if (!select.text(QStringLiteral("P1"), recipients::storedId(*this))
             .number(QStringLiteral("P2"), *ZXOpenKey()->ZXRirekiNO())
             .open(*query))
        return false;
    if (!query->eof()) {
        readPicture(*query, QStringLiteral("画像"), *Picture());
        Flag()->SetValue(query->field(QStringLiteral("伸縮有無")).asText() == QStringLiteral("2"));
    }
    query->close();
    return true;
}

// The stored picture has to be fetched before the base save, which deletes the row holding it; if
// the fetch fails, nothing has been deleted yet. An image without a number is new and has nothing
// to fetch.
bool TZBRiyosyaKanrenImage::SaveToDB()
{
    // The save replaces the row: an image of the list whose picture was neither read nor
    // given keeps the stored picture and stretch mark rather than writing none.
    if (!FPictureRead && Picture()->IsNull() && !ZXOpenKey()->ZXRirekiNO()->IsNull() && !ReadStoredPicture())
        return false;
    if (!TZXImageData::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    TZXAutoNumber& seq = *ZXOpenKey()->ZXRirekiNO();
    seq.ZXGetAndSetNewNumber();
    // Without a number the row would have no key, so nothing is inserted.
    if (query == nullptr || seq.IsNull())
        return false;
    return recipients::RowInsert(kRelatedTable)
        .text(QStringLiteral("ＩＤ番号"), recipients::storedId(*this))
        .number(QStringLiteral("SEQ"), seq)
        .integer(QStringLiteral("画像形式"), Picture()->GetPictureType())
        .text(QStringLiteral("画像種類ＣＤ"), ImageSyuruiCD->Text())
        .text(QStringLiteral("伸縮有無"), recipients::yesNo(Flag()->Value()))
        .text(QStringLiteral("タイトル"), Title->Text())
        .blob(QStringLiteral("画像"), Picture()->SaveToBytes())
        .text(QStringLiteral("メモ"), Memo->Text())
        .execute(*query);
}

bool TZBRiyosyaKanrenImage::DeleteDB()
{
    if (!TZXImageData::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The check of the save's delete too: the save writes only after it.
    if (!FRowGuard.CheckBeforeWrite())
        return false;
    return recipients::Statement(QStringLiteral("delete from BASIC.要介護者関連画像 where ＩＤ番号 = :P1 and SEQ = :P2"))
        .text(QStringLiteral("P1"), recipients::storedId(*this))
        .number(QStringLiteral("P2"), *ZXOpenKey()->ZXRirekiNO())
        .execute(*query);
}

namespace recipients {

void addRelatedImageReads(RecipientReads& reads, const QString& storedId, TZXList& list)
{
    // The callback runs later, when the reads are executed: the id is captured by value, but the
    // list by reference, so the list must outlive the reads.
    reads.add(QStringLiteral("select ＩＤ番号, SEQ, 画像種類ＣＤ, タイトル, メモ from BASIC.要介護者関連画像 "
                             "where ＩＤ番号 = :IDNum"),
              QStringLiteral("SEQ"), [&list, storedId](const Row& row) {
                  auto* image = zx::zx_cast<TZBRiyosyaKanrenImage>(list.ZXAdd());
                  image->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(storedId);
                  readNumber(row, QStringLiteral("SEQ"), *image->ZXOpenKey()->ZXRirekiNO());
                  readText(row, QStringLiteral("画像種類ＣＤ"), *image->ImageSyuruiCD);
                  readText(row, QStringLiteral("タイトル"), *image->Title);
                  readText(row, QStringLiteral("メモ"), *image->Memo);
                  // Has to come last, because the guard takes its version from the members just
                  // filled.
                  image->ListedRowRead();
              });
}

} // namespace recipients
