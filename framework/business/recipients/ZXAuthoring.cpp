/*
 * Composes a picture from a background and a list of placed materials, and keeps a recipient's
 * family diagram in three tables. Loading rebuilds the list without making drawing controls; a
 * material gets its own when first drawn or stored. MakeAuthoringImage takes the controls' state
 * back into the materials, then paints everything into AS_Picture. The body of SaveToDB writes
 * AS_Picture and the component texts as they stand, so an edited diagram needs MakeAuthoringImage
 * first.
 */
#include "framework/business/recipients/ZXAuthoring.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include <QBuffer>
#include <QPainter>

ZX_REGISTER_CLASS(TZXAuthoringSozai, TZXSozaiM, zx::publish(QStringLiteral("_SeqNo"), &TZXAuthoringSozai::SeqNo),
                  zx::publish(QStringLiteral("_SikibetuID"), &TZXAuthoringSozai::SikibetuID),
                  zx::publish(QStringLiteral("_SozaiSeqNo"), &TZXAuthoringSozai::SozaiSeqNo),
                  zx::publish(QStringLiteral("_ObjectType"), &TZXAuthoringSozai::ObjectType),
                  zx::publish(QStringLiteral("_ComponentRes"), &TZXAuthoringSozai::ComponentRes),
                  zx::publish(QStringLiteral("_Rotate"), &TZXAuthoringSozai::Rotate))
ZX_REGISTER_CLASS(TZXAuthoring, TZXBasic, zx::publish(QStringLiteral("_SikibetuID"), &TZXAuthoring::SikibetuID),
                  zx::publish(QStringLiteral("_BunruiCD"), &TZXAuthoring::BunruiCD),
                  zx::publish(QStringLiteral("_AS_Picture"), &TZXAuthoring::AS_Picture),
                  zx::publish(QStringLiteral("_BG_Picture"), &TZXAuthoring::BG_Picture),
                  zx::publish(QStringLiteral("_BG_Stretch"), &TZXAuthoring::BG_Stretch),
                  zx::publish(QStringLiteral("_CanvasWidth"), &TZXAuthoring::CanvasWidth),
                  zx::publish(QStringLiteral("_CanvasHeight"), &TZXAuthoring::CanvasHeight),
                  zx::publish(QStringLiteral("_GamenTitle"), &TZXAuthoring::GamenTitle),
                  zx::publish(QStringLiteral("_BikoDispUmu"), &TZXAuthoring::BikoDispUmu),
                  zx::publish(QStringLiteral("_BikoTitle"), &TZXAuthoring::BikoTitle),
                  zx::publish(QStringLiteral("_BikoTKey"), &TZXAuthoring::BikoTKey),
                  zx::publish(QStringLiteral("_Biko"), &TZXAuthoring::Biko),
                  zx::publish(QStringLiteral("_SozaiList"), &TZXAuthoring::SozaiList))
ZX_REGISTER_CLASS(TZVKazokuKousei, TZXAuthoring)

namespace {

const QString kDiagramTable = QStringLiteral("BASIC.R家族構成図");
const QString kSozaiTable = QStringLiteral("BASIC.R家族構成図素材");
const QString kImageTable = QStringLiteral("BASIC.R家族構成合成IMG");
const QString kStretchYes = QStringLiteral("2");
const QString kStretchNo = QStringLiteral("1");

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

} // namespace

TZXAuthoringSozai::TZXAuthoringSozai(TObject* AOwner) : TZXSozaiM(AOwner)
{
    // SeqNo is numbered when the material is made, while SozaiSeqNo, registered as atManual by
    // TZXSozaiControl, waits to be set to the catalogue material being placed.
    AutoNumberInsert(SeqNo, atCreating);
}

TZXAuthoring::TZXAuthoring(TObject* AOwner) : TZXBasic(AOwner) {}

TZXAuthoringSozai* TZXAuthoring::AddSozai()
{
    auto* sozai = zx::zx_cast<TZXAuthoringSozai>(SozaiList->ZXAdd());
    // TZXSozaiM::LoadImage looks an image up by SikibetuID and SozaiSeqNo together, so without the
    // kind copied here a placed image material would not find its picture.
    sozai->SikibetuID->SetText(SikibetuID->Text());
    return sozai;
}

void TZXAuthoring::StoreSozaiComponents()
{
    for (int i = 0; i < SozaiList->Count(); ++i)
        zx::zx_cast<TZXAuthoringSozai>(SozaiList->Items(i))->StoreComponentInfo();
}

QImage TZXAuthoring::Render()
{
    QImage canvas(CanvasWidth->Number(), CanvasHeight->Number(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the fill must precede any drawing. The family
    // diagram's canvas is 377 by 255; a zero width or height would give a null image.
    canvas.fill(QColor(0xFF, 0xFF, 0xFF));
    QPainter painter(&canvas);
    if (!BG_Picture->IsNull()) {
        const QImage background = BG_Picture->Image();
        // On a 377 by 255 canvas, a 200 by 100 background is either scaled to the full canvas
        // without keeping its proportions, or covers its own 200 by 100 and leaves the rest white.
        if (BG_Stretch->Value())
            painter.drawImage(canvas.rect(), background);
        else
            painter.drawImage(QPoint(0, 0), background);
    }
    for (int index = 0; index < SozaiList->Count(); ++index) {
        auto* material = zx::zx_cast<TZXAuthoringSozai>(SozaiList->Items(index));
        // The position comes from the control, so a material without one is skipped. Draw reads a
        // catalogue image that is not loaded yet, which means that rendering can run queries.
        if (const MaterialControl* control = material->GetDrawControl())
            material->Draw(painter, false, control->left(), control->top());
    }
    painter.end();
    return canvas;
}

void TZXAuthoring::MakeAuthoringImage()
{
    StoreSozaiComponents();
    if (BG_Picture->IsNull() && SozaiList->Count() == 0) {
        AS_Picture->Clear();
        return;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Render().save(&buffer, "JPG");
    AS_Picture->LoadFromBytes(bytes);
}

TZVKazokuKousei::TZVKazokuKousei(TObject* AOwner) : TZXAuthoring(AOwner)
{
    // A virtual call in a constructor resolves to the class under construction, so the same call
    // in TZXAuthoring's constructor would reach the empty base version. A class derived from this
    // one has to call its own override likewise.
    InitAuthoring();
}

void TZVKazokuKousei::InitAuthoring()
{
    // The kind ties the diagram to its catalogue: AddSozai hands it to new materials, and
    // TZXSozaiM::DeleteCheck searches the family diagram tables for kind 0010.
    SikibetuID->SetText(QStringLiteral("0010"));
    GamenTitle->SetText(QStringLiteral("家族構成図－編集画面"));
    CanvasWidth->SetNumber(377);
    CanvasHeight->SetNumber(255);
    BikoTitle->SetText(QStringLiteral("家族関係等の状況"));
    BikoDispUmu->SetValue(true);
    BikoTKey->SetText(QStringLiteral("ZB_KAZOKU_JYOKYO"));
    BunruiCD->SetText(QStringLiteral("10"));
}

bool TZVKazokuKousei::LoadFromDB()
{
    // A recipient without a diagram is no failure: the reads find no row and the result is still
    // true. When a later read fails, what was loaded before it stays in the members.
    if (!TZXAuthoring::LoadFromDB())
        return false;
    const TZXRiyosyaID* id = ZXOpenKey()->ZXRiyosyaID();

    TZXLockingSQL sql;
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kDiagramTable);
    sql.AddKey(QStringLiteral("ＩＤ番号"), id);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF()) {
        sql.LoadBoolean(QStringLiteral("伸縮有無"), BG_Stretch, kStretchYes);
        sql.LoadClass(QStringLiteral("家族関係状況"), Biko);
        sql.LoadClass(QStringLiteral("画像"), BG_Picture);
    }
    sql.Fin();

    sql.IniOn(host(), rmSelect);
    sql.AddTable(kSozaiTable);
    sql.AddField(QStringLiteral("*"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), id);
    // SaveToDB numbers 順位 by list position, so reading in that order restores which material is
    // painted over which.
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        // The stored ＳＥＱ replaces the number the new material gave itself. ObjectType and
        // ComponentRes are both in place by the time GetDrawControl first needs them.
        TZXAuthoringSozai* sozai = AddSozai();
        sql.LoadClass(QStringLiteral("ＳＥＱ"), sozai->SeqNo);
        sql.LoadClass(QStringLiteral("オブジェクトタイプ"), sozai->ObjectType);
        sql.LoadClass(QStringLiteral("素材ＳＥＱ"), sozai->SozaiSeqNo);
        sql.LoadClass(QStringLiteral("コンポーネント情報"), sozai->ComponentRes);
        sql.LoadClass(QStringLiteral("回転数"), sozai->Rotate);
    }
    sql.Fin();

    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kImageTable);
    sql.AddKey(QStringLiteral("ＩＤ番号"), id);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("合成イメージ"), AS_Picture);
    sql.Fin();
    return true;
}

bool TZVKazokuKousei::SaveToDB()
{
    if (!TZXAuthoring::SaveToDB())
        return false;
    const TZXRiyosyaID* id = ZXOpenKey()->ZXRiyosyaID();

    TZXLockingSQL sql;
    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(kDiagramTable);
    sql.SaveClass(QStringLiteral("ＩＤ番号"), id);
    sql.SaveClass(QStringLiteral("画像"), BG_Picture);
    sql.SaveBoolean(QStringLiteral("伸縮有無"), BG_Stretch, kStretchNo, kStretchYes);
    sql.SaveClass(QStringLiteral("家族関係状況"), Biko);
    sql.Run();
    if (sql.Error())
        return false;

    if (!AS_Picture->IsNull()) {
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(kImageTable);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), id);
        sql.SaveClass(QStringLiteral("合成イメージ"), AS_Picture);
        sql.Run();
        if (sql.Error())
            return false;
    }

    for (int i = 0; i < SozaiList->Count(); ++i) {
        auto* sozai = zx::zx_cast<TZXAuthoringSozai>(SozaiList->Items(i));
        // Placed materials are numbered again at each save, so the ＳＥＱ read by LoadFromDB is no
        // lasting reference. The order lives in 順位, where the first item gets 1 and the third 3.
        sozai->SeqNo->ZXGetAndSetNewNumber();
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kSozaiTable);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), id);
        sql.SaveClass(QStringLiteral("ＳＥＱ"), sozai->SeqNo);
        sql.SaveClass(QStringLiteral("オブジェクトタイプ"), sozai->ObjectType);
        sql.SaveClass(QStringLiteral("素材ＳＥＱ"), sozai->SozaiSeqNo);
        sql.SaveClass(QStringLiteral("コンポーネント情報"), sozai->ComponentRes);
        sql.SaveInteger(QStringLiteral("順位"), i + 1);
        sql.SaveClass(QStringLiteral("回転数"), sozai->Rotate);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZVKazokuKousei::DeleteDB()
{
    if (!TZXAuthoring::DeleteDB())
        return false;
    // A failed delete stops the loop with the earlier tables already done: if the second fails,
    // the diagram row is gone and the composed image still stands. Undoing that is left to the
    // caller's transaction.
    for (const QString& table : {kDiagramTable, kSozaiTable, kImageTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}
