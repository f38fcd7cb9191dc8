#include "framework/business/recipients/ZBRiyosyaImage.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXErrors.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBRiyosyaFaceImage, TZXImageData)

namespace {
const QString kPhotoTable = QStringLiteral("BASIC.要介護者写真");
}

TZBRiyosyaFaceImage::TZBRiyosyaFaceImage(TObject* AOwner) : TZXImageData(AOwner) {}

bool TZBRiyosyaFaceImage::LoadFromDB()
{
    if (!TZXImageData::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return true;
    recipients::Statement select(QStringLiteral("select 顔写真 from BASIC.要介護者写真 where ＩＤ番号 = :P1"));
    if (!select.text(QStringLiteral("P1"), recipients::storedId(*this)).open(*query))
        return true;
    if (!query->eof()) {
        try {
            Picture()->LoadFromBytes(query->field(QStringLiteral("顔写真")).asBytes());
        } catch (const zx::ImageError&) {
            Picture()->Clear();
        }
    }
    query->close();
    return true;
}

bool TZBRiyosyaFaceImage::SaveToDB()
{
    if (!TZXImageData::SaveToDB())
        return false;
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
