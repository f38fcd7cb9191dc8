#pragma once

// 療養費明細書選択: when a recipient has two or more medical-treatment statements for a
// month, the per-type charge screens ask which one the charges go with. One line per
// statement, its fields in fixed widths of CP932 bytes; "選択" hands the chosen
// statement's number back in the show parameter's second string list and closes with 1.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

#include "platform/ui/Form.h"

class QLabel;
class QListWidget;
class QPushButton;
class TZXShowParam;

// One medical-treatment statement of a recipient's month.
class TZURyoyohiMeisai : public TZXBasic {
    ZX_CLASS(TZURyoyohiMeisai)
public:
    explicit TZURyoyohiMeisai(TObject* AOwner = nullptr);

    TZXDate* const TeikyoTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const MeisaiNO = MemberInsert(std::make_unique<TZXNumber>());
    // "1" 社保, "2" 国保, "3" 公費単独, "4" 後期, "5" 退職者.
    TZXText* const HokenSyubetu = MemberInsert(std::make_unique<TZXText>());
    // "1" 単独, "2" ２併, "3" ３併.
    TZXText* const Heiyo = MemberInsert(std::make_unique<TZXText>());
    // "1" 本人, "2" ６歳, "3" 家族, "4" 高齢一, "5" 高齢７.
    TZXText* const HihokenSyubetu = MemberInsert(std::make_unique<TZXText>());
};

// The medical-treatment statements of a recipient's service month at an office, by claim
// month and number.
class TZURyoyohiMeisaiListView : public TZXBasic {
    ZX_CLASS(TZURyoyohiMeisaiListView)
public:
    explicit TZURyoyohiMeisaiListView(TObject* AOwner = nullptr);

    // False when a read fails.
    bool LoadFromDB() override;
    TZURyoyohiMeisai* Meisai(int AIndex) const;

    TZXRiyosyaID* const CRiyosya = KeyInsert(std::make_unique<TZXRiyosyaID>());
    TZXDate* const CTeikyoTuki = KeyInsert(std::make_unique<TZXDate>());
    TZXNumber* const CJigyosyoCD = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const RyoyohiMeisaiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZURyoyohiMeisai>()));
};

// The list line of a statement: service month (era year and month) + "提供分", then the
// number filled with "0" to 8, insurance kind to 8, combination to 4 and insured-person
// kind to 6 bytes, two blanks between the fields.
QString RyoyohiMeisaiLine(const TZURyoyohiMeisai& AMeisai);

class TfrmRyoyohiSel : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmRyoyohiSel(QWidget* parent = nullptr);

    // Shows the statements of the list and the recipient's name, service month and usage
    // amount (the parameter's first three strings); neither is owned.
    void Open(TZURyoyohiMeisaiListView& AList, TZXShowParam& AParam);

    QLabel* lblRiyosyaName = nullptr;
    QLabel* lblTeikyoTuki = nullptr;
    QLabel* lblRiyoKingaku = nullptr;
    QListWidget* lstRyoyohiMeisai = nullptr;
    QPushButton* btnSentaku = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnSentakuClick();
    void btnCancelClick();

private:
    TZURyoyohiMeisaiListView* FList = nullptr;
    TZXShowParam* FParam = nullptr;
};
