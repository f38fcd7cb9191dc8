#include "framework/business/recipients/ZBKazokuKousei.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXErrors.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QPainter>

ZX_REGISTER_CLASS(TZXAuthoringSozai, TZXSozaiM)
ZX_REGISTER_CLASS(TZXAuthoring, TZXBasic)
ZX_REGISTER_CLASS(TZBKazokuKousei, TZXAuthoring)

namespace {

const QString kDiagramTable = QStringLiteral("BASIC.R家族構成図");
const QString kPlacedTable = QStringLiteral("BASIC.R家族構成図素材");
const QString kComposedTable = QStringLiteral("BASIC.R家族構成合成IMG");

void readPicture(const db::Query& query, const QString& column, TZXPicture& picture)
{
    try {
        picture.LoadFromBytes(query.field(column).asBytes());
    } catch (const zx::ImageError&) {
        picture.Clear();
    }
}

} // namespace

TZXAuthoringSozai::TZXAuthoringSozai(TObject* AOwner) : TZXSozaiM(AOwner)
{
    AutoNumberInsert(SeqNo, atCreating);
}

TZXAuthoring::TZXAuthoring(TObject* AOwner) : TZXBasic(AOwner) {}

QImage TZXAuthoring::Render()
{
    QImage canvas(CanvasWidth->Number(), CanvasHeight->Number(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    if (!BG_Picture->IsNull()) {
        const QImage background = BG_Picture->Image();
        if (BG_Stretch->Value())
            painter.drawImage(canvas.rect(), background);
        else
            painter.drawImage(QPoint(0, 0), background);
    }
    for (int index = 0; index < SozaiList->Count(); ++index) {
        auto* material = zx::zx_cast<TZXAuthoringSozai>(SozaiList->Items(index));
        material->ApplyComponentInfo();
        if (const MaterialControl* control = material->GetDrawControl())
            material->Draw(painter, false, control->left(), control->top());
    }
    painter.end();
    return canvas;
}

TZBKazokuKousei::TZBKazokuKousei(TObject* AOwner) : TZXAuthoring(AOwner)
{
    GetAuthoring();
}

void TZBKazokuKousei::GetAuthoring()
{
    SikibetuID->SetText(QStringLiteral("0010"));
    GamenTitle->SetText(QStringLiteral("家族構成図－編集画面"));
    CanvasWidth->SetNumber(377);
    CanvasHeight->SetNumber(255);
    BikoTitle->SetText(QStringLiteral("家族関係等の状況"));
    BikoDispUmu->SetValue(true);
    BikoTKey->SetText(QStringLiteral("ZB_KAZOKU_JYOKYO"));
    BunruiCD->SetText(QStringLiteral("10"));
}

bool TZBKazokuKousei::LoadFromDB()
{
    if (!TZXAuthoring::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString id = recipients::storedId(*this);
    recipients::Statement diagram(QStringLiteral("select * from BASIC.R家族構成図 where ＩＤ番号 = :P1"));
    if (!diagram.text(QStringLiteral("P1"), id).open(*query))
        return false;
    if (!query->eof()) {
        BG_Stretch->SetValue(query->field(QStringLiteral("伸縮有無")).asText() == QStringLiteral("2"));
        recipients::readText(*query, QStringLiteral("家族関係状況"), *Biko);
        readPicture(*query, QStringLiteral("画像"), *BG_Picture);
    }
    query->close();
    recipients::Statement placed(QStringLiteral("select * from BASIC.R家族構成図素材 where ＩＤ番号 = :P1 order by 順位"));
    if (!placed.text(QStringLiteral("P1"), id).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* material = zx::zx_cast<TZXAuthoringSozai>(SozaiList->ZXAdd());
        material->SikibetuID->SetText(SikibetuID->Text());
        recipients::readNumber(*query, QStringLiteral("ＳＥＱ"), *material->SeqNo);
        recipients::readText(*query, QStringLiteral("オブジェクトタイプ"), *material->ObjectType);
        recipients::readNumber(*query, QStringLiteral("素材ＳＥＱ"), *material->SozaiSeqNo);
        recipients::readText(*query, QStringLiteral("コンポーネント情報"), *material->ComponentRes);
    }
    query->close();
    recipients::Statement composed(QStringLiteral("select 合成イメージ from BASIC.R家族構成合成IMG where ＩＤ番号 = :P1"));
    if (!composed.text(QStringLiteral("P1"), id).open(*query))
        return false;
    if (!query->eof())
        readPicture(*query, QStringLiteral("合成イメージ"), *AS_Picture);
    query->close();
    return true;
}

bool TZBKazokuKousei::SaveToDB()
{
    if (!TZXAuthoring::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString id = recipients::storedId(*this);
    const bool saved = recipients::RowInsert(kDiagramTable)
                           .text(QStringLiteral("ＩＤ番号"), id)
                           .blob(QStringLiteral("画像"), BG_Picture->SaveToBytes())
                           .text(QStringLiteral("伸縮有無"), recipients::yesNo(BG_Stretch->Value()))
                           .text(QStringLiteral("家族関係状況"), Biko->Text())
                           .execute(*query);
    if (!saved)
        return false;
    if (!AS_Picture->IsNull() && !recipients::RowInsert(kComposedTable)
                                      .text(QStringLiteral("ＩＤ番号"), id)
                                      .blob(QStringLiteral("合成イメージ"), AS_Picture->SaveToBytes())
                                      .execute(*query))
        return false;
    for (int index = 0; index < SozaiList->Count(); ++index) {
        auto* material = zx::zx_cast<TZXAuthoringSozai>(SozaiList->Items(index));
        material->SeqNo->ZXGetAndSetNewNumber();
        const bool done = recipients::RowInsert(kPlacedTable)
                              .text(QStringLiteral("ＩＤ番号"), id)
                              .number(QStringLiteral("ＳＥＱ"), *material->SeqNo)
                              .text(QStringLiteral("オブジェクトタイプ"), material->ObjectType->Text())
                              .number(QStringLiteral("素材ＳＥＱ"), *material->SozaiSeqNo)
                              .text(QStringLiteral("コンポーネント情報"), material->ComponentRes->Text())
                              .integer(QStringLiteral("順位"), index + 1)
                              .execute(*query);
        if (!done)
            return false;
    }
    return true;
}

bool TZBKazokuKousei::DeleteDB()
{
    if (!TZXAuthoring::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    const QString id = recipients::storedId(*this);
    for (const QString& table : {kDiagramTable, kPlacedTable, kComposedTable}) {
        if (!recipients::deleteRows(*query, table, QStringLiteral("ＩＤ番号"), id))
            return false;
    }
    return true;
}
