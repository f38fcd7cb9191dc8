#pragma once

// The recipient's face photo (one bitmap or JPEG picture kept in a blob row of its
// own, replaced as a whole with the recipient) and related images (each with a kind,
// a title, a memo and a stretch mark, saved by themselves; the recipient lists them
// without their pictures).

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXListedRowGuard.h"
#include "framework/core/ZXPerson.h"

#include <optional>

namespace db {
class Query;
}
namespace recipients {
class RecipientReads;
class Row;
// The picture of the row's column; a stored picture that cannot be read leaves none.
void readPicture(const Row& row, const QString& column, TZXPicture& picture);
} // namespace recipients

class TZBRiyosyaFaceImage : public TZXImageData {
    ZX_CLASS(TZBRiyosyaFaceImage)
public:
    explicit TZBRiyosyaFaceImage(TObject* AOwner = nullptr);

    // The photo of the open key's recipient; a missing row leaves no picture. A stored
    // picture that cannot be read leaves no picture either. False when the read fails.
    bool LoadFromDB() override;
    // Clears the photo, as a load does, and adds the read of the stored one.
    bool AddReads(recipients::RecipientReads& AReads);
    // Replaces the stored photo; an empty picture only removes it.
    bool SaveToDB() override;
    bool DeleteDB() override;
};

// Keyed by the open key's recipient and history number (the image's number).
class TZBRiyosyaKanrenImage : public TZXImageData {
    ZX_CLASS(TZBRiyosyaKanrenImage)
public:
    explicit TZBRiyosyaKanrenImage(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Numbers a new image (one more than the greatest of its list), then replaces its row.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // The copy a screen edits of an image of the recipient's list (read without its
    // picture) carries the row as the list read it; its save and delete are refused
    // when another workstation changed or deleted the row since (see
    // TZXListedRowGuard). A loaded image goes by its picture too.
    void Assign(const TZXObject* Source) override;
    // The list read the members from the stored row.
    void ListedRowRead();

    TZXText* const ImageSyuruiCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Title = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Memo = MemberInsert(std::make_unique<TZXText>());

private:
    QString RowKey() const;
    // The list's columns as the members hold them, with the stretch mark and the
    // picture when the image was loaded whole.
    QString RowVersion() const;
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    // Reads the row of the query into the members.
    void ReadRow(const db::Query& AQuery);
    // The stored picture and stretch mark into the members, for the save of an image
    // the list read without them; false (the failure shown) when they cannot be read.
    bool ReadStoredPicture();

    bool FPictureRead = false;
    TZXListedRowGuard FRowGuard{[this] { return RowKey(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

namespace recipients {
class RecipientReads;
// The recipient's related images in number order, without their pictures.
void addRelatedImageReads(RecipientReads& reads, const QString& storedId, TZXList& list);
} // namespace recipients
