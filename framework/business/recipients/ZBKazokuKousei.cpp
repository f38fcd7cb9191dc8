#include "framework/business/recipients/ZBKazokuKousei.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/business/recipients/ZBRiyosyaImage.h"

ZX_REGISTER_CLASS(TZBKazokuKousei, TZVKazokuKousei)

namespace {

// A number as the diagram's own load reads it: NULL marks it null.
void readMarkedNumber(const recipients::Row& row, const QString& column, TZXNumber& value)
{
    const db::Field field = row.field(column);
    if (field.isNull())
        value.SetIsNull(true);
    else
        value.SetNumber(static_cast<qint32>(field.asInteger()));
}

} // namespace

TZBKazokuKousei::TZBKazokuKousei(TObject* AOwner) : TZVKazokuKousei(AOwner) {}

bool TZBKazokuKousei::AddReads(recipients::RecipientReads& AReads)
{
    using recipients::Row;
    if (!TZXAuthoring::LoadFromDB())
        return false;
    AReads.addKeyed(QStringLiteral("BASIC.R家族構成図"), QStringLiteral("伸縮有無, 家族関係状況, 画像"),
                    [this](const Row& row) {
                        BG_Stretch->SetValue(row.field(QStringLiteral("伸縮有無")).asText() ==
                                             QStringLiteral("2"));
                        recipients::readText(row, QStringLiteral("家族関係状況"), *Biko);
                        recipients::readPicture(row, QStringLiteral("画像"), *BG_Picture);
                    });
    AReads.add(
        QStringLiteral("select ＳＥＱ, オブジェクトタイプ, 素材ＳＥＱ, コンポーネント情報, 回転数, 順位 "
                       "from BASIC.R家族構成図素材 where ＩＤ番号 = :IDNum"),
        QStringLiteral("順位"), [this](const Row& row) {
            TZXAuthoringSozai* sozai = AddSozai();
            readMarkedNumber(row, QStringLiteral("ＳＥＱ"), *sozai->SeqNo);
            recipients::readText(row, QStringLiteral("オブジェクトタイプ"), *sozai->ObjectType);
            readMarkedNumber(row, QStringLiteral("素材ＳＥＱ"), *sozai->SozaiSeqNo);
            recipients::readText(row, QStringLiteral("コンポーネント情報"), *sozai->ComponentRes);
            readMarkedNumber(row, QStringLiteral("回転数"), *sozai->Rotate);
        });
    AReads.addKeyed(QStringLiteral("BASIC.R家族構成合成IMG"), QStringLiteral("合成イメージ"),
                    [this](const Row& row) {
                        recipients::readPicture(row, QStringLiteral("合成イメージ"), *AS_Picture);
                    });
    return true;
}
