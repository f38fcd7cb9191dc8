#pragma once

// Drawing materials: reusable shapes, text labels and images kept per
// identification kind ("0010" the family-structure diagram ...) in a master, their
// images apart. Each material holds a drawing control whose properties are stored as
// form-definition text, and paints it onto any canvas at any position, so that a
// diagram is rendered without showing controls.

#include "framework/business/recipients/MaterialControls.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXStringList.h"

#include <memory>

class QPainter;

namespace db {
class Query;
}

class TZXSozaiControl : public TZXBasic {
    ZX_CLASS(TZXSozaiControl)
public:
    explicit TZXSozaiControl(TObject* AOwner = nullptr);
    ~TZXSozaiControl() override;

    // The members, then the resize type, then the component information applied.
    void Assign(const TZXObject* Source) override;

    // A new drawing control by the object type (1 shape, 2 label, 3 image, others
    // none), replacing the current one; the image is cleared.
    void CreateDrawControl();
    // The drawing control, made when there is none yet; none for other types.
    MaterialControl* GetDrawControl();
    // Reads the control's properties from the component information.
    void ApplyComponentInfo();
    // Writes the control's properties into the component information.
    void StoreComponentInfo();
    // Paints the drawing control with its top-left corner at (left, top); erase
    // first fills its rectangle with the painter's brush.
    virtual void Draw(QPainter& ACanvas, bool AErase, int ALeft, int ATop);

    TZXText* const SikibetuID = KeyInsert(std::make_unique<TZXText>());
    TZXAutoNumber* const SozaiSeqNo = KeyInsert(std::make_unique<TZXAutoNumber>());
    TStringList* const SozaiBunruiList = MemberInsert(std::make_unique<TStringList>());
    TZXText* const ObjectType = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ComponentRes = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SozaiName = MemberInsert(std::make_unique<TZXText>());
    TZXPicture* const SozaiImage = MemberInsert(std::make_unique<TZXPicture>());
    TZXText* const DispKbn = MemberInsert(std::make_unique<TZXText>());
    quint8 ResizeType = 0;
    // Quarter turns of an image when painted (the sign gives the direction).
    TZXNumber* const Rotate = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const KouseiID = MemberInsert(std::make_unique<TZXNumber>());

private:
    std::unique_ptr<MaterialControl> FDrawControl;
};

class TZXSozaiM : public TZXSozaiControl {
    ZX_CLASS(TZXSozaiM)
public:
    explicit TZXSozaiM(TObject* AOwner = nullptr);

    // Refused (with the reason shown) while a family-structure diagram uses it.
    bool DeleteCheck() override;
    bool LoadFromDB() override;
    bool SaveToDB() override;
    bool DeleteDB() override;
    // An image material reads its image first when it has not yet.
    void Draw(QPainter& ACanvas, bool AErase, int ALeft, int ATop) override;
    // Reads the image of the material; the image counts as read afterwards. False, the
    // image still unread, when the read failed.
    bool LoadImage();

    TZXBoolean* const ImageLoaded = MemberInsert(std::make_unique<TZXBoolean>());
};

class TZXSozaiListView : public TZXBasic {
    ZX_CLASS(TZXSozaiListView)
public:
    explicit TZXSozaiListView(TObject* AOwner = nullptr);

    bool LoadFromDB() override;
    // Replaces every material of the kind by the list, in list order; an image not yet
    // read is read first, and a failed read fails the save.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZXText* const CSikibetuID = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CSozaiBunruiCD = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CObjectType = KeyInsert(std::make_unique<TZXText>());
    // Images are read only when a material is painted.
    TZXBoolean* const CImageAnyTimeLoad = KeyInsert(std::make_unique<TZXBoolean>());
    TZXList* const SozaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXSozaiM>()));
};

namespace recipients {
// The material row's columns into the material (not its image).
void readMaterialRow(const db::Query& query, TZXSozaiControl& material);
} // namespace recipients

// The module's own material list: made empty the first time the module asks for it and
// freed with the module.
TZXSozaiListView& ZXSozaiListView();
