/*
 * Keeps a catalogue of drawing materials, with one table for their rows and one for their images,
 * and paints them. ObjectType picks the class of a material's drawing control, and ComponentRes is
 * that control's state as text, so both have to be set before the control is first asked for.
 * Images may be read later than rows, with ImageLoaded telling whether that was done. TZXSozaiM
 * handles a single material, TZXSozaiListView those of one kind together.
 */
#include "framework/business/recipients/ZXSozai.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXModuleObjects.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QHash>
#include <optional>
#include <QPainter>
#include <QTransform>

ZX_REGISTER_CLASS(TZXSozaiControl, TZXBasic)
ZX_REGISTER_CLASS(TZXSozaiM, TZXSozaiControl)
ZX_REGISTER_CLASS(TZXSozaiListView, TZXBasic)

namespace {

const QString kMaterialTable = QStringLiteral("BASIC.AS素材");
const QString kImageTable = QStringLiteral("BASIC.AS素材イメージ");

// These numbers are stored in オブジェクトタイプ, so existing rows depend on them. A type outside 1 to 3
// gets no control from CreateDrawControl.
enum ObjectKind { kShape = 1, kLabel = 2, kImage = 3 };

int kindOf(const TZXText& objectType)
{
    return static_cast<int>(recipients::integerOf(objectType.Text()));
}

// The material's own row, written with the given kind and order (none: no order).
bool insertMaterial(db::Query& query, const QString& sikibetuID, TZXSozaiControl& material, int order)
{
    // The number is set on the material itself, and insertImage writes the image row under that
    // same number, so it has to run after this. A number that is still null fails before anything
    // is written.
    material.SozaiSeqNo->ZXGetAndSetNewNumber();
    if (material.SozaiSeqNo->IsNull())
        return false;
    recipients::RowInsert row(kMaterialTable);
    row.text(QStringLiteral("識別ＩＤ"), sikibetuID)
        .number(QStringLiteral("素材ＳＥＱ"), *material.SozaiSeqNo)
        .text(QStringLiteral("名称"), material.SozaiName->Text())
        .text(QStringLiteral("オブジェクトタイプ"), material.ObjectType->Text())
        .text(QStringLiteral("素材分類リスト"), material.SozaiBunruiList->CommaText())
        .text(QStringLiteral("コンポーネント情報"), material.ComponentRes->Text())
        .integer(QStringLiteral("リサイズタイプ"), material.ResizeType)
        .text(QStringLiteral("表示区分"), material.DispKbn->Text())
        .number(QStringLiteral("構成ID"), *material.KouseiID);
    // TZXSozaiM::SaveToDB passes 0, which leaves the column out; the list view passes 1 for its
    // first material, 2 for the next.
    if (order > 0)
        row.integer(QStringLiteral("順位"), order);
    return row.execute(query);
}

bool insertImage(db::Query& query, const QString& sikibetuID, const TZXSozaiControl& material)
{
    return recipients::RowInsert(kImageTable)
        .text(QStringLiteral("識別ＩＤ"), sikibetuID)
        .number(QStringLiteral("素材ＳＥＱ"), *material.SozaiSeqNo)
        .blob(QStringLiteral("イメージ"), material.SozaiImage->SaveToBytes())
        .execute(query);
}

} // namespace

namespace recipients {

// Neither key column is read and no control is made here: the callers set the keys, and call
// GetDrawControl and ApplyComponentInfo once the row is in.
void readMaterialRow(const db::Query& query, TZXSozaiControl& material)
{
    readText(query, QStringLiteral("名称"), *material.SozaiName);
    readText(query, QStringLiteral("オブジェクトタイプ"), *material.ObjectType);
    material.SozaiBunruiList->SetCommaText(query.field(QStringLiteral("素材分類リスト")).asText());
    readText(query, QStringLiteral("コンポーネント情報"), *material.ComponentRes);
    material.ResizeType = static_cast<quint8>(query.field(QStringLiteral("リサイズタイプ")).asInteger());
    readText(query, QStringLiteral("表示区分"), *material.DispKbn);
    readNumber(query, QStringLiteral("構成ID"), *material.KouseiID);
}

} // namespace recipients

// TZXSozaiControl

TZXSozaiControl::TZXSozaiControl(TObject* AOwner) : TZXBasic(AOwner)
{
    AutoNumberInsert(SozaiSeqNo, atManual);
}

TZXSozaiControl::~TZXSozaiControl() = default;

void TZXSozaiControl::Assign(const TZXObject* Source)
{
    TZXBasic::Assign(Source);
    if (const auto* source = zx::zx_cast<TZXSozaiControl>(Source))
        ResizeType = source->ResizeType;
    ApplyComponentInfo();
}

void TZXSozaiControl::CreateDrawControl()
{
    // A pointer got earlier from GetDrawControl dies here, and the image is emptied too.
    // GetDrawControl keeps a control it already has, so after ObjectType changes it is this method
    // that brings the matching class.
    FDrawControl.reset();
    SozaiImage->Clear();
    switch (kindOf(*ObjectType)) {
    case kShape:
        FDrawControl = std::make_unique<MaterialShape>();
        break;
    case kLabel:
        FDrawControl = std::make_unique<MaterialLabel>();
        break;
    case kImage:
        FDrawControl = std::make_unique<MaterialImage>();
        break;
    default:
        break;
    }
}

MaterialControl* TZXSozaiControl::GetDrawControl()
{
    if (!FDrawControl) {
        // Making the control must not lose an image already read.
        const QByteArray image = SozaiImage->SaveToBytes();
        CreateDrawControl();
        SozaiImage->LoadFromBytes(image);
        // A control made late shows the stored state, so that storing it back later
        // cannot overwrite that state with a default control's.
        ApplyComponentInfo();
    }
    return FDrawControl.get();
}

void TZXSozaiControl::ApplyComponentInfo()
{
    if (ComponentRes->IsNull())
        return;
    if (MaterialControl* control = GetDrawControl())
        TZXRoutine::CTextToComponent(ComponentRes->Text(), control);
}

void TZXSozaiControl::StoreComponentInfo()
{
    // The control's state overwrites the text. A ComponentRes changed while a control exists is
    // lost here unless ApplyComponentInfo has carried it over first.
    if (MaterialControl* control = GetDrawControl())
        ComponentRes->SetText(TZXRoutine::CComponentToText(control));
}

void TZXSozaiControl::Draw(QPainter& ACanvas, bool AErase, int ALeft, int ATop)
{
    MaterialControl* control = GetDrawControl();
    if (control == nullptr)
        return;
    if (AErase)
        ACanvas.fillRect(QRect(ALeft, ATop, control->width(), control->height()), ACanvas.brush());
    if (const auto* shape = qobject_cast<const MaterialShape*>(control)) {
        shape->paint(ACanvas, ALeft, ATop);
    } else if (const auto* label = qobject_cast<const MaterialLabel*>(control)) {
        label->paint(ACanvas, ALeft, ATop);
    } else if (const auto* image = qobject_cast<const MaterialImage*>(control)) {
        if (SozaiImage->IsNull())
            return;
        QImage bitmap = SozaiImage->Image().convertToFormat(QImage::Format_ARGB32);
        // Rotate counts quarter turns, and full turns are skipped: 4 % 4 is 0, while 5 gives 450
        // degrees, the same as 90. A bitmap of 100 by 40 then becomes 40 by 100, but the box below
        // keeps the control's size.
        if (!Rotate->IsNull() && Rotate->Number() % 4 != 0)
            bitmap = bitmap.transformed(QTransform().rotate(90.0 * Rotate->Number()));
        // The mask is made from the turned bitmap, since setAlphaChannel needs both to have the
        // same size. Only exact white disappears: a pixel of 254, 255, 255 stays visible.
        if (image->transparent()) {
            // White is the transparent colour.
            const QImage mask = bitmap.createMaskFromColor(qRgb(255, 255, 255), Qt::MaskOutColor);
            bitmap.setAlphaChannel(mask.convertToFormat(QImage::Format_Grayscale8));
        }
        const QRect target(ALeft, ATop, control->width(), control->height());
        // With a control of 50 by 50 and a bitmap of 80 by 80, stretching shrinks the whole bitmap
        // into the box; otherwise its upper left 50 by 50 is shown unscaled.
        if (image->stretch())
            ACanvas.drawImage(target, bitmap);
        else
            ACanvas.drawImage(target.topLeft(), bitmap, QRect(0, 0, control->width(), control->height()));
    }
}

// TZXSozaiM

TZXSozaiM::TZXSozaiM(TObject* AOwner) : TZXSozaiControl(AOwner) {}

bool TZXSozaiM::LoadImage()
{
    db::Query* query = recipients::hostQuery();
    if (query == nullptr) {
        // Without a host query there is nothing to read from, so the image counts as read and Draw
        // does not ask again.
        ImageLoaded->SetValue(true);
        return true;
    }
    recipients::Statement select(
        QStringLiteral("select イメージ from BASIC.AS素材イメージ where 識別ＩＤ = :P1 and 素材ＳＥＱ = :P2"));
    // A failed read is no empty image: the image stays unread, to be read again.
    if (!select.text(QStringLiteral("P1"), SikibetuID->Text()).number(QStringLiteral("P2"), *SozaiSeqNo).open(*query))
        return false;
    // Set before the row is looked at, so a missing row or bytes that do not decode count as read
    // too, and repeated paints do not repeat the query.
    ImageLoaded->SetValue(true);
    if (!query->eof()) {
        try {
            SozaiImage->LoadFromBytes(query->field(QStringLiteral("イメージ")).asBytes());
        } catch (const zx::ImageError&) {
            SozaiImage->Clear();
        }
    }
    query->close();
    return true;
}

void TZXSozaiM::Draw(QPainter& ACanvas, bool AErase, int ALeft, int ATop)
{
    // An image is read at its first paint. If the read fails, ImageLoaded stays false, painting
    // goes on with the image as it is, and the next paint tries again.
    if (kindOf(*ObjectType) == kImage && !ImageLoaded->Value()) {
        GetDrawControl();
        LoadImage();
    }
    TZXSozaiControl::Draw(ACanvas, AErase, ALeft, ATop);
}

bool TZXSozaiM::LoadFromDB()
{
    if (!TZXSozaiControl::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select * from BASIC.AS素材 where 識別ＩＤ = :P1 and 素材ＳＥＱ = :P2"));
    if (!select.text(QStringLiteral("P1"), SikibetuID->Text()).number(QStringLiteral("P2"), *SozaiSeqNo).open(*query))
        return false;
    // No matching row is not an error: the row's members stay as they were and the result can
    // still be true.
    const bool found = !query->eof();
    if (found)
        recipients::readMaterialRow(*query, *this);
    query->close();
    // This has to follow the row, because ObjectType decides the class. A control that existed
    // already is returned unchanged, so the ApplyComponentInfo below is what gives it the new
    // state.
    GetDrawControl();
    if (kindOf(*ObjectType) == kImage && !LoadImage())
        return false;
    ApplyComponentInfo();
    return true;
}

bool TZXSozaiM::SaveToDB()
{
    if (!TZXSozaiControl::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    return query != nullptr && insertMaterial(*query, SikibetuID->Text(), *this, 0) &&
           insertImage(*query, SikibetuID->Text(), *this);
}

bool TZXSozaiM::DeleteDB()
{
    if (!TZXSozaiControl::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    for (const QString& table : {kMaterialTable, kImageTable}) {
        // Table names cannot be bound as SQL parameters, so the constant name is put in by arg
        // while the key values are bound.
        const bool done = recipients::Statement(QStringLiteral("delete from %1 where 識別ＩＤ = :P1 and 素材ＳＥＱ = :P2")
                                                    .arg(table))
                              .text(QStringLiteral("P1"), SikibetuID->Text())
                              .number(QStringLiteral("P2"), *SozaiSeqNo)
                              .execute(*query);
        if (!done)
            return false;
    }
    return true;
}

namespace {

// A diagram table that places materials of one identification kind, and the reason a
// material it uses cannot go; a table of a system outside the basic one is asked only
// where that system is installed (system code 0: always).
struct MaterialUse {
    const char* SikibetuID;
    int SystemCD;
    int SystemSeqNO;
    const char* Table;
    const char* Message;
};

// Order counts, since the first table in use supplies the message. A material of kind 0010 is
// looked for in the basic table, the one TZVKazokuKousei writes, and then in the GUIDE one if
// system 20, 4 is installed.
const MaterialUse kMaterialUses[] = {
    {"0010", 0, 0, "BASIC.R家族構成図素材", "基本情報／家族構成図で使用されているため削除できません"},
    {"0010", 20, 4, "GUIDE.G家族構成図素材", "居宅サービス計画ガイドライン／家族構成図で\r\n使用されているため削除できません"},
    {"0020", 20, 4, "GUIDE.G屋内図素材", "居宅サービス計画ガイドライン／屋内構成図で\r\n使用されているため削除できません"},
    {"0800", 800, 90, "OPTIONS.ZO910F家族構成図素材", "障害者ケアプラン／家族構成図で使用されているため削除できません"},
    {"0810", 0, 0, "OPTIONS.ZO910J人体図素材", "障害者ケアプラン／人体図で使用されているため削除できません"},
};

} // namespace

bool TZXSozaiM::DeleteCheck()
{
    if (!TZXSozaiControl::DeleteCheck())
        return false;
    if (SozaiSeqNo->IsNull())
        return true;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return true;
    // The first diagram table that uses the material decides; a check that cannot be
    // read refuses the deletion rather than risk a diagram losing its material.
    recipients::LoadingWindow loading;
    for (const MaterialUse& use : kMaterialUses) {
        if (SikibetuID->Text() != QLatin1String(use.SikibetuID))
            continue;
        if (use.SystemCD != 0) {
            // There are three outcomes: a no skips the table, an answer that could not be had
            // refuses the deletion, and a yes goes on to the count. With no gFuncParam the system
            // counts as not installed.
            const std::optional<bool> installed =
                gFuncParam != nullptr ? gFuncParam->SystemUse(query, use.SystemCD, use.SystemSeqNO) : std::optional<bool>(false);
            if (!installed)
                return false;
            if (!*installed)
                continue;
        }
        recipients::Statement count(
            QStringLiteral("select count(*) as cnt from %1 where 素材ＳＥＱ = :P1").arg(QString::fromUtf8(use.Table)));
        if (!count.number(QStringLiteral("P1"), *SozaiSeqNo).open(*query))
            return false;
        const bool used = query->field(QStringLiteral("cnt")).asInteger() > 0;
        query->close();
        if (used) {
            loading.Close();
            ZXR().MWarning(QString::fromUtf8(use.Message));
            return false;
        }
    }
    return true;
}

// TZXSozaiListView

TZXSozaiListView::TZXSozaiListView(TObject* AOwner) : TZXBasic(AOwner)
{
    // The materials of the kind with their images, rewritten whole by every save.
    const auto ofKind = [this](const QString& ATable) {
        // The key is a function, so the guard gets the kind that CSikibetuID holds when it asks,
        // not the one at construction, when callers cannot have set it yet.
        return TZXGuardedRows{ATable, {{QStringLiteral("識別ＩＤ"), [this] { return CSikibetuID; }}}};
    };
    SetRecordGuard(TZXRecordGuard::Compared(ofKind(kMaterialTable), {ofKind(kImageTable)}));
}

bool TZXSozaiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    recipients::Statement select(QStringLiteral("select * from BASIC.AS素材 where 識別ＩＤ = :P1 order by 順位"));
    if (!select.text(QStringLiteral("P1"), CSikibetuID->Text()).open(*query))
        return false;
    for (; !query->eof(); query->next()) {
        auto* material = zx::zx_cast<TZXSozaiM>(SozaiList->ZXAdd());
        recipients::readText(*query, QStringLiteral("識別ＩＤ"), *material->SikibetuID);
        recipients::readNumber(*query, QStringLiteral("素材ＳＥＱ"), *material->SozaiSeqNo);
        recipients::readMaterialRow(*query, *material);
    }
    query->close();
    // The image rows come back in no set order, so this map finds the material for a number.
    // Materials without a number are left out, as no row could match them.
    QHash<qint32, TZXSozaiM*> images;
    for (int index = 0; index < SozaiList->Count(); ++index) {
        auto* material = zx::zx_cast<TZXSozaiM>(SozaiList->Items(index));
        material->GetDrawControl();
        if (kindOf(*material->ObjectType) == kImage && !material->SozaiSeqNo->IsNull())
            images.insert(material->SozaiSeqNo->Number(), material);
        material->ApplyComponentInfo();
    }
    // With CImageAnyTimeLoad set, the images are left to TZXSozaiM::Draw, which reads them one by
    // one when painted.
    if (CImageAnyTimeLoad->Value() || images.isEmpty())
        return true;
    // The images of the kind in one read rather than one read per material.
    recipients::Statement imageSelect(
        QStringLiteral("select 素材ＳＥＱ, イメージ from BASIC.AS素材イメージ where 識別ＩＤ = :P1"));
    // Failing here does not fail the load: ImageLoaded stays false, and Draw or SaveToDB reads the
    // images singly later.
    if (!imageSelect.text(QStringLiteral("P1"), CSikibetuID->Text()).open(*query))
        return true;
    for (; !query->eof(); query->next()) {
        TZXSozaiM* material = images.value(static_cast<qint32>(query->field(0).asInteger()));
        // Shapes and labels have image rows too, since insertImage is called for them as well, but
        // they are not in the map.
        if (material == nullptr)
            continue;
        try {
            material->SozaiImage->LoadFromBytes(query->field(1).asBytes());
        } catch (const zx::ImageError&) {
            material->SozaiImage->Clear();
        }
    }
    query->close();
    // Materials whose image row is missing are marked as well, which spares them a read of their
    // own that would find nothing.
    for (TZXSozaiM* material : std::as_const(images))
        material->ImageLoaded->SetValue(true);
    return true;
}

bool TZXSozaiListView::SaveToDB()
{
    for (int index = 0; index < SozaiList->Count(); ++index) {
        auto* material = zx::zx_cast<TZXSozaiM>(SozaiList->Items(index));
        // An image never painted has not been read yet: read it before its row is rewritten.
        if (kindOf(*material->ObjectType) == kImage && !material->ImageLoaded->Value() && !material->LoadImage())
            return false;
    }
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    for (int index = 0; index < SozaiList->Count(); ++index) {
        // The kind written is the view's CSikibetuID, whatever the material itself holds. The list
        // position becomes 順位, which LoadFromDB sorts by, so rearranging the list is enough to
        // change the stored order.
        if (!insertMaterial(*query, CSikibetuID->Text(), *zx::zx_cast<TZXSozaiM>(SozaiList->Items(index)), index + 1))
            return false;
    }
    for (int index = 0; index < SozaiList->Count(); ++index) {
        if (!insertImage(*query, CSikibetuID->Text(), *zx::zx_cast<TZXSozaiM>(SozaiList->Items(index))))
            return false;
    }
    return true;
}

bool TZXSozaiListView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    for (const QString& table : {kMaterialTable, kImageTable}) {
        if (!recipients::deleteRows(*query, table, QStringLiteral("識別ＩＤ"), CSikibetuID->Text()))
            return false;
    }
    return true;
}

TZXSozaiListView& ZXSozaiListView()
{
    // The view belongs to the module objects; callers borrow it and must not delete it.
    return ZXModuleObjects().Get<TZXSozaiListView>();
}
