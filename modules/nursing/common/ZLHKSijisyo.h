#pragma once

// The physicians' instruction documents a home-visit nursing station receives, of five
// kinds: the visiting-nursing instruction, the one issued by a health-care facility for
// the elderly, the special instruction, and the psychiatric and psychiatric special
// ones. A document is an event record of the recipient whose target period is the
// instruction's validity; its header row holds what every kind shares (period, flags,
// institution, physician and main diseases), and one detail row holds the rest, in the
// detail table of its kind. Only the detail of the document's kind is loaded and saved.

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/movements/MovementRows.h"

#include <memory>

// One detail row of a document under its event key. The fields the header row holds for
// the document (institution, department and physician, main diseases) are read from the
// header with it but written by the document.
class TZLHKSijisyoDetailRow : public TZXBasic {
    ZX_CLASS(TZLHKSijisyoDetailRow)
public:
    explicit TZLHKSijisyoDetailRow(TObject* AOwner = nullptr);

    // Its shared fields from the header row, then its own from the detail row; true
    // also when a row is missing.
    bool LoadFromDB() override;
    // The detail row is replaced by one with the kind's columns.
    bool SaveToDB() override;
    bool DeleteDB() override;

    virtual QString DetailTable() const { return QString(); }
    virtual movements::Columns DetailColumns() const { return {}; }
    // The header columns this kind's fields are kept in.
    virtual movements::Columns SharedColumns() const { return {}; }
    // Institution (1), department (2) and physician (3) ID; none for a kind without.
    virtual TZXNumber* SyujiiKey(int AWhich) const;
    // Main disease 1 to 3 and further diseases (4); none for a kind without.
    virtual TZXText* Syusyobyo(int AWhich) const;
};

class TZLHKSijisyoDetailBase : public TZLHKSijisyoDetailRow {
    ZX_CLASS(TZLHKSijisyoDetailBase)
public:
    explicit TZLHKSijisyoDetailBase(TObject* AOwner = nullptr);
    movements::Columns SharedColumns() const override;
    TZXText* Syusyobyo(int AWhich) const override;

    TZXText* const Syusyobyo1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syusyobyo2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Syusyobyo3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyusyobyoSonota = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Byojyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JiritudoNinchi = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KinkyuRenrakusaki = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FuzaijiTaioho = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TokkiRyui = MemberInsert(std::make_unique<TZXText>());
};

class TZLHKSijisyoDetailBase2 : public TZLHKSijisyoDetailBase {
    ZX_CLASS(TZLHKSijisyoDetailBase2)
public:
    explicit TZLHKSijisyoDetailBase2(TObject* AOwner = nullptr);
    // The detail columns the instruction and the geriatric-facility instruction share.
    movements::Columns SharedDetailColumns() const;

    TZXText* const ToyoYakuzai1 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToyoYakuzai2 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToyoYakuzai3 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToyoYakuzai4 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToyoYakuzai5 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToyoYakuzai6 = MemberInsert(std::make_unique<TZXText>());
    TZXText* const JiritudoSyogai = MemberInsert(std::make_unique<TZXText>());
    TZXDate* const NinteiEventDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const NinteiEventID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JyokusoDESIGN = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const JyokusoNPUAP = MemberInsert(std::make_unique<TZXNumber>());
    TZXBoolean* const SiyoKiki_FukumakuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_TosekiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_SansoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_KyuinUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_JyomyakuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_YuekiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_KeikanUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_CatheterUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_JinkoKokyuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_CannulaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_JinkoKomonUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_JinkoBokoUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const SiyoKiki_SonotaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const SiyoKiki_Sanso_Ryo = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SiyoKiki_Keikan_Syurui = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SiyoKiki_Keikan_Size = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKiki_Keikan_Nissu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKiki_Catheter_Bui = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKiki_Catheter_Size = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKiki_Catheter_Nissu = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const SiyoKiki_JinkoKokyu_Syurui = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const SiyoKiki_JinkoKokyu_Settei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKiki_Cannula_Size = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SiyoKiki_Sonota_Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Riha = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Jyokuso = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Sosa = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Sonota = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaHokanSijiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaHokanName = MemberInsert(std::make_unique<TZXText>());
};

class TZLHKSijisyoDetail : public TZLHKSijisyoDetailBase2 {
    ZX_CLASS(TZLHKSijisyoDetail)
public:
    explicit TZLHKSijisyoDetail(TObject* AOwner = nullptr);
    movements::Columns SharedColumns() const override;
    TZXNumber* SyujiiKey(int AWhich) const override;
    QString DetailTable() const override;
    movements::Columns DetailColumns() const override;

    TZXText* const Ryui_Ryoyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TentekiSiji = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaHelperSijiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TaHelperName = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryoKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiID = MemberInsert(std::make_unique<TZXNumber>());
};

class TZLHKSijisyoRokenDetail : public TZLHKSijisyoDetailBase2 {
    ZX_CLASS(TZLHKSijisyoRokenDetail)
public:
    explicit TZLHKSijisyoRokenDetail(TObject* AOwner = nullptr);
    QString DetailTable() const override;
    movements::Columns DetailColumns() const override;
    bool LoadFromDB() override;
    bool SaveToDB() override;

    TZXText* const RokenName = MemberInsert(std::make_unique<TZXText>());
    TZXAddress* const RokenAddress = MemberInsert(std::make_unique<TZXAddress>());
    TZXTel* const RokenTel = MemberInsert(std::make_unique<TZXTel>());
    TZXTel* const RokenFax = MemberInsert(std::make_unique<TZXTel>());
    TZXText* const RokenIsiName = MemberInsert(std::make_unique<TZXText>());

private:
    // The address lines and telephone texts as the table holds them.
    std::unique_ptr<TZXText> FRokenAddress1 = std::make_unique<TZXText>();
    std::unique_ptr<TZXText> FRokenAddress2 = std::make_unique<TZXText>();
    std::unique_ptr<TZXText> FRokenTelText = std::make_unique<TZXText>();
    std::unique_ptr<TZXText> FRokenFaxText = std::make_unique<TZXText>();
};

class TZLHKTokuSijisyoDetailBase : public TZLHKSijisyoDetailRow {
    ZX_CLASS(TZLHKTokuSijisyoDetailBase)
public:
    explicit TZLHKTokuSijisyoDetailBase(TObject* AOwner = nullptr);
    movements::Columns SharedColumns() const override;
    TZXNumber* SyujiiKey(int AWhich) const override;

    TZXText* const Byojyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const HinkaiRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const RyuiJiko = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TentekiSijiNaiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KinkyuRenrakusaki = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryoKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiID = MemberInsert(std::make_unique<TZXNumber>());
};

class TZLHKTokuSijisyoDetail : public TZLHKTokuSijisyoDetailBase {
    ZX_CLASS(TZLHKTokuSijisyoDetail)
public:
    explicit TZLHKTokuSijisyoDetail(TObject* AOwner = nullptr);
    QString DetailTable() const override;
    movements::Columns DetailColumns() const override;
};

class TZLHKSijisyoSeisinDetail : public TZLHKSijisyoDetailBase {
    ZX_CLASS(TZLHKSijisyoSeisinDetail)
public:
    explicit TZLHKSijisyoSeisinDetail(TObject* AOwner = nullptr);
    movements::Columns SharedColumns() const override;
    TZXNumber* SyujiiKey(int AWhich) const override;
    QString DetailTable() const override;
    movements::Columns DetailColumns() const override;

    TZXText* const SisetuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ToyoYakuzai = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ByojyoKokuchiUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ChiryoUkeire = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukusuHituyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TanJikanHituyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Seikatu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Kaji = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Taijin = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Sigen = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Yakubutu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Gappei = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Ryui_Sonota = MemberInsert(std::make_unique<TZXText>());
    TZXText* const SyujiiSyudan = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const IryoKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const FukusuKaiHituyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukusuHituyoRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukusuHituyoRiyuSonota = MemberInsert(std::make_unique<TZXText>());
};

class TZLHKTokuSijisyoSeisinDetail : public TZLHKTokuSijisyoDetailBase {
    ZX_CLASS(TZLHKTokuSijisyoSeisinDetail)
public:
    explicit TZLHKTokuSijisyoSeisinDetail(TObject* AOwner = nullptr);
    QString DetailTable() const override;
    movements::Columns DetailColumns() const override;

    TZXText* const FukusuHituyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukusuHituyoRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TanJikanHituyoUmu = MemberInsert(std::make_unique<TZXText>());
    TZXText* const TanJikanHituyoRiyu = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const YoKansatu_FukuyakuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const YoKansatu_SessyuUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const YoKansatu_SeisinUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const YoKansatu_SintaiUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const YoKansatu_SonotaUmu = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const YoKansatu_Seisin_Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YoKansatu_Sintai_Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const YoKansatu_Sonota_Naiyo = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukusuHituyoRiyuCD = MemberInsert(std::make_unique<TZXText>());
    TZXText* const FukusuHituyoRiyuSonota = MemberInsert(std::make_unique<TZXText>());
};

// The instruction kinds (SijisyoKbn).
enum TZLSijisyoKbn : int {
    skHKSijisyo = 1,
    skHKSijisyoRoken = 2,
    skHKTokuSijisyo = 3,
    skHKSijisyoSeisin = 4,
    skHKTokuSijisyoSeisin = 5,
};

class TZLHKSijisyo : public TZXEventRec {
    ZX_CLASS(TZLHKSijisyo)
public:
    explicit TZLHKSijisyo(TObject* AOwner = nullptr);

    // The event, the header row and, unless the event keeps the document as XML (its
    // detail then came with the event), the detail of the kind.
    bool LoadFromDB() override;
    // Always into the tables: the event, the header and the detail of the kind.
    bool SaveToDB() override;
    // The event, then the rows of every kind's table under the key.
    bool DeleteDB() override;

    // The institution (1), department (2) or physician (3) ID of the kind's detail as
    // decimal text; empty when null, for kind 2 and for any other AWhich.
    QString GetSyujiiKeyText(int AWhich) const;
    void SetSyujiiKeyText(int AWhich, const QString& AText);
    // Main disease 1 to 3, further diseases 4; kinds 1, 2 and 4 only.
    QString GetSyusyobyo(int AWhich) const;
    void SetSyusyobyo(int AWhich, const QString& AText);
    // The event's target period: the instruction period, or for kinds 1, 3 and 5 the
    // drip-injection period of a document that is only a drip-injection instruction.
    void SetEventPeriod();

    // The detail of the kind; none for another kind.
    TZLHKSijisyoDetailRow* Detail() const;

    TZXNumber* const SijisyoKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const SijiDateRnage = MemberInsert(std::make_unique<TZXDateRange>());
    TZXText* const Biko = MemberInsert(std::make_unique<TZXText>());
    TZXBoolean* const IsHKSijisyo = MemberInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const IsTentekiSijisyo = MemberInsert(std::make_unique<TZXBoolean>());
    TZXDateRange* const TentekiSijiDateRnage = MemberInsert(std::make_unique<TZXDateRange>());
    TZXDate* const SakuseiDate = MemberInsert(std::make_unique<TZXDate>());
    TZLHKSijisyoDetail* const HKSijisyoDetail = MemberInsert(std::make_unique<TZLHKSijisyoDetail>(this));
    TZLHKSijisyoRokenDetail* const HKSijisyoRokenDetail = MemberInsert(std::make_unique<TZLHKSijisyoRokenDetail>(this));
    TZLHKTokuSijisyoDetail* const HKTokuSijisyoDetail = MemberInsert(std::make_unique<TZLHKTokuSijisyoDetail>(this));
    TZLHKSijisyoSeisinDetail* const HKSijisyoSeisinDetail = MemberInsert(std::make_unique<TZLHKSijisyoSeisinDetail>(this));
    TZLHKTokuSijisyoSeisinDetail* const HKTokuSijisyoSeisinDetail =
        MemberInsert(std::make_unique<TZLHKTokuSijisyoSeisinDetail>(this));
    TZXText* const SyosikiKbn = MemberInsert(std::make_unique<TZXText>());
};

class TZLHKSijisyoView : public TZXBasic {
    ZX_CLASS(TZLHKSijisyoView)
public:
    explicit TZLHKSijisyoView(TObject* AOwner = nullptr);

    // The open key's recipient's documents of its project (and task, when set) whose
    // instruction period overlaps CDateRange, of the kinds in CSijisyoKbn (each when
    // set): newest period first, the higher kind first on equal starts. Only the
    // header's list columns are read.
    bool LoadFromDB() override;
    TZLHKSijisyo* Sijisyo(int AIndex) const;
    TZLHKSijisyo* FindSijisyo(int AEventID, TDateTime AEventDate) const;
    // The documents of these recipients, in place of the open key's one (a run reading the
    // month of many recipients at once), each with its recipient in its key; none: the
    // key's recipient.
    void SetRecipients(const QStringList& ARecipients) { FRecipients = ARecipients; }

    TZXDateRange* const CDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXList* const HKSijisyoList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLHKSijisyo>()));
    // Comma-separated kind numbers.
    TZXText* const CSijisyoKbn = KeyInsert(std::make_unique<TZXText>());

private:
    QStringList FRecipients;
};
