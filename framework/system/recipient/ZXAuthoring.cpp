#include "framework/system/recipient/ZXAuthoring.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/system/ZXSystemCtrl.h"
#include "framework/system/ZXSystemSql.h"

#include <QBuffer>
#include <QPainter>
#include <QTransform>

ZX_REGISTER_CLASS(TZXAuthoringSozai, TZXBasic, zx::publish(QStringLiteral("_SeqNo"), &TZXAuthoringSozai::SeqNo),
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

template <class T>
T* member(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

template <class T>
T* setting(TZXBasic& owner)
{
    return owner.KeyInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

// The component entries of a material's state text, one "Name=value" a line.
const QString kLeft = QStringLiteral("Left");
const QString kTop = QStringLiteral("Top");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kCaption = QStringLiteral("Caption");

} // namespace

TZXAuthoringSozai::TZXAuthoringSozai(TObject* AOwner) : TZXBasic(AOwner)
{
    FSeqNo = member<TZXAutoNumber>(*this);
    FSikibetuID = member<TZXText>(*this);
    FSozaiSeqNo = member<TZXNumber>(*this);
    FObjectType = member<TZXText>(*this);
    FComponentRes = member<TZXText>(*this);
    FRotate = member<TZXNumber>(*this);
    FLeft = member<TZXNumber>(*this);
    FTop = member<TZXNumber>(*this);
    FWidth = member<TZXNumber>(*this);
    FHeight = member<TZXNumber>(*this);
    FCaption = member<TZXText>(*this);
    FPicture = member<TZXPicture>(*this);
    AutoNumberInsert(FSeqNo, atCreating);
}

void TZXAuthoringSozai::StoreComponent()
{
    QStringList lines;
    lines << kLeft + u'=' + FLeft->Text() << kTop + u'=' + FTop->Text() << kWidth + u'=' + FWidth->Text()
          << kHeight + u'=' + FHeight->Text();
    // The caption may hold line breaks: they are written escaped so that one entry
    // stays one line.
    QString caption = FCaption->Text();
    caption.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")).remove(u'\r');
    lines << kCaption + u'=' + caption;
    FComponentRes->SetText(lines.join(QStringLiteral("\r\n")));
}

void TZXAuthoringSozai::RestoreComponent()
{
    for (const QString& line : FComponentRes->Text().split(QStringLiteral("\r\n"))) {
        const qsizetype separator = line.indexOf(u'=');
        if (separator < 0)
            continue;
        const QString name = line.left(separator);
        const QString value = line.mid(separator + 1);
        if (name == kLeft)
            FLeft->SetNumberText(value);
        else if (name == kTop)
            FTop->SetNumberText(value);
        else if (name == kWidth)
            FWidth->SetNumberText(value);
        else if (name == kHeight)
            FHeight->SetNumberText(value);
        else if (name == kCaption) {
            QString caption;
            for (qsizetype i = 0; i < value.size(); ++i) {
                if (value[i] == u'\\' && i + 1 < value.size()) {
                    ++i;
                    caption += value[i] == u'n' ? QChar(u'\n') : value[i];
                } else {
                    caption += value[i];
                }
            }
            FCaption->SetText(caption);
        }
    }
}

void TZXAuthoringSozai::Draw(QPainter& APainter) const
{
    const QPoint origin(FLeft->IsNull() ? 0 : FLeft->Number(), FTop->IsNull() ? 0 : FTop->Number());
    if (IsImage()) {
        const QImage image = FPicture->Image();
        if (image.isNull())
            return;
        const int quarterTurns = FRotate->IsNull() ? 0 : ((FRotate->Number() % 4) + 4) % 4;
        const QImage turned = quarterTurns == 0 ? image : image.transformed(QTransform().rotate(90.0 * quarterTurns));
        APainter.drawImage(origin, turned);
        return;
    }
    if (FCaption->Text().isEmpty())
        return;
    const QRect box(origin, QSize(FWidth->IsNull() ? 0 : FWidth->Number(), FHeight->IsNull() ? 0 : FHeight->Number()));
    APainter.setPen(Qt::black);
    APainter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FCaption->Text());
}

TZXAuthoring::TZXAuthoring(TObject* AOwner) : TZXBasic(AOwner)
{
    FSikibetuID = setting<TZXText>(*this);
    FBunruiCD = setting<TZXText>(*this);
    FAS_Picture = member<TZXPicture>(*this);
    FBG_Picture = member<TZXPicture>(*this);
    FBG_Stretch = member<TZXBoolean>(*this);
    FCanvasWidth = setting<TZXNumber>(*this);
    FCanvasHeight = setting<TZXNumber>(*this);
    FGamenTitle = setting<TZXText>(*this);
    FBikoDispUmu = setting<TZXBoolean>(*this);
    FBikoTitle = setting<TZXText>(*this);
    FBikoTKey = setting<TZXText>(*this);
    FBiko = member<TZXText>(*this);
    FSozaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXAuthoringSozai>()));
}

TZXAuthoringSozai* TZXAuthoring::AddSozai()
{
    auto* sozai = static_cast<TZXAuthoringSozai*>(FSozaiList->ZXAdd());
    sozai->SikibetuID()->SetText(FSikibetuID->Text());
    return sozai;
}

void TZXAuthoring::StoreSozaiComponents()
{
    for (int i = 0; i < FSozaiList->Count(); ++i)
        static_cast<TZXAuthoringSozai*>(FSozaiList->Items(i))->StoreComponent();
}

void TZXAuthoring::MakeAuthoringImage()
{
    StoreSozaiComponents();
    const QImage background = FBG_Picture->Image();
    if (background.isNull() && FSozaiList->Count() == 0) {
        FAS_Picture->Clear();
        return;
    }
    const QSize canvas(FCanvasWidth->IsNull() ? 0 : FCanvasWidth->Number(),
                       FCanvasHeight->IsNull() ? 0 : FCanvasHeight->Number());
    QImage bitmap(canvas, QImage::Format_RGB32);
    bitmap.fill(QColor(0xFF, 0xFF, 0xFF));
    {
        QPainter painter(&bitmap);
        if (!background.isNull()) {
            if (FBG_Stretch->Value())
                painter.drawImage(QRect(QPoint(0, 0), canvas), background);
            else
                painter.drawImage(QPoint(0, 0), background);
        }
        for (int i = 0; i < FSozaiList->Count(); ++i)
            static_cast<const TZXAuthoringSozai*>(FSozaiList->Items(i))->Draw(painter);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bitmap.save(&buffer, "JPG");
    FAS_Picture->LoadFromBytes(bytes);
}

TZVKazokuKousei::TZVKazokuKousei(TObject* AOwner) : TZXAuthoring(AOwner)
{
    InitAuthoring();
}

void TZVKazokuKousei::InitAuthoring()
{
    SikibetuID()->SetText(QStringLiteral("0010"));
    GamenTitle()->SetText(QStringLiteral("家族構成図－編集画面"));
    CanvasWidth()->SetNumber(377);
    CanvasHeight()->SetNumber(255);
    BikoTitle()->SetText(QStringLiteral("家族関係等の状況"));
    BikoDispUmu()->SetValue(true);
    BikoTKey()->SetText(QStringLiteral("ZB_KAZOKU_JYOKYO"));
    BunruiCD()->SetText(QStringLiteral("10"));
}

bool TZVKazokuKousei::LoadFromDB()
{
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
        sql.LoadBoolean(QStringLiteral("伸縮有無"), BG_Stretch(), kStretchYes);
        sql.LoadClass(QStringLiteral("家族関係状況"), Biko());
        sql.LoadClass(QStringLiteral("画像"), BG_Picture());
    }
    sql.Fin();

    sql.IniOn(host(), rmSelect);
    sql.AddTable(kSozaiTable);
    sql.AddField(QStringLiteral("*"));
    sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), id);
    sql.AddOrderBy(QStringLiteral("順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZXAuthoringSozai* sozai = AddSozai();
        sql.LoadClass(QStringLiteral("ＳＥＱ"), sozai->SeqNo());
        sql.LoadClass(QStringLiteral("オブジェクトタイプ"), sozai->ObjectType());
        sql.LoadClass(QStringLiteral("素材ＳＥＱ"), sozai->SozaiSeqNo());
        sql.LoadClass(QStringLiteral("コンポーネント情報"), sozai->ComponentRes());
        sql.LoadClass(QStringLiteral("回転数"), sozai->Rotate());
        sozai->RestoreComponent();
    }
    sql.Fin();

    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(kImageTable);
    sql.AddKey(QStringLiteral("ＩＤ番号"), id);
    sql.Run();
    if (sql.Error())
        return false;
    if (!sql.GetEOF())
        sql.LoadClass(QStringLiteral("合成イメージ"), AS_Picture());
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
    sql.SaveClass(QStringLiteral("画像"), BG_Picture());
    sql.SaveBoolean(QStringLiteral("伸縮有無"), BG_Stretch(), kStretchNo, kStretchYes);
    sql.SaveClass(QStringLiteral("家族関係状況"), Biko());
    sql.Run();
    if (sql.Error())
        return false;

    if (!AS_Picture()->IsNull()) {
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(kImageTable);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), id);
        sql.SaveClass(QStringLiteral("合成イメージ"), AS_Picture());
        sql.Run();
        if (sql.Error())
            return false;
    }

    for (int i = 0; i < SozaiList()->Count(); ++i) {
        auto* sozai = static_cast<TZXAuthoringSozai*>(SozaiList()->Items(i));
        sozai->SeqNo()->ZXGetAndSetNewNumber();
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kSozaiTable);
        sql.SaveClass(QStringLiteral("ＩＤ番号"), id);
        sql.SaveClass(QStringLiteral("ＳＥＱ"), sozai->SeqNo());
        sql.SaveClass(QStringLiteral("オブジェクトタイプ"), sozai->ObjectType());
        sql.SaveClass(QStringLiteral("素材ＳＥＱ"), sozai->SozaiSeqNo());
        sql.SaveClass(QStringLiteral("コンポーネント情報"), sozai->ComponentRes());
        sql.SaveInteger(QStringLiteral("順位"), i + 1);
        sql.SaveClass(QStringLiteral("回転数"), sozai->Rotate());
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
