#pragma once

// Each office's calculation-item entries of the two municipal short-stay programmes, one
// per validity period: the social-resource kind code that marks a plan line as programme
// 1 or 2 on the care and the preventive side, the plan items that mean the usage fee and
// (programme 1 only) transport, and the municipality's unit prices. The usage import takes
// the entry that applies to an office and a quarter.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

// The social-resource codes of a short-stay plan line: the care side and the preventive side.
inline constexpr int kSigenCDKaigo = 320;
inline constexpr int kSigenCDYobou = 1320;

class TZOSanteiKoumokuM : public TZXBasic {
    ZX_CLASS(TZOSanteiKoumokuM)
public:
    explicit TZOSanteiKoumokuM(TObject* AOwner = nullptr);

    TZXNumber* JigyosyoCD() const { return FJigyosyoCD; }
    // An empty end is open.
    TZXDateRange* TekiyoKikan() const { return FTekiyoKikan; }
    TZXNumber* Kaigo_Komorebi_SigenSyuruiCD() const { return FKaigo_Komorebi_SigenSyuruiCD; }
    TZXNumber* Kaigo_Komorebi_RiyoSanteiKoumokuCD() const { return FKaigo_Komorebi_RiyoSanteiKoumokuCD; }
    TZXNumber* Kaigo_Komorebi_SougeiSanteiKoumokuCD() const { return FKaigo_Komorebi_SougeiSanteiKoumokuCD; }
    TZXNumber* Kaigo_Yunagi_SigenSyuruiCD() const { return FKaigo_Yunagi_SigenSyuruiCD; }
    TZXNumber* Kaigo_Yunagi_RiyoSanteiKoumokuCD() const { return FKaigo_Yunagi_RiyoSanteiKoumokuCD; }
    TZXNumber* Yobou_Komorebi_SigenSyuruiCD() const { return FYobou_Komorebi_SigenSyuruiCD; }
    TZXNumber* Yobou_Komorebi_RiyoSanteiKoumokuCD() const { return FYobou_Komorebi_RiyoSanteiKoumokuCD; }
    TZXNumber* Yobou_Komorebi_SougeiSanteiKoumokuCD() const { return FYobou_Komorebi_SougeiSanteiKoumokuCD; }
    TZXNumber* Yobou_Yunagi_SigenSyuruiCD() const { return FYobou_Yunagi_SigenSyuruiCD; }
    TZXNumber* Yobou_Yunagi_RiyoSanteiKoumokuCD() const { return FYobou_Yunagi_RiyoSanteiKoumokuCD; }
    TZXNumber* Komorebi_SeikyuTanka_Kihon() const { return FKomorebi_SeikyuTanka_Kihon; }
    TZXNumber* Komorebi_SeikyuTanka_Seiho() const { return FKomorebi_SeikyuTanka_Seiho; }
    TZXNumber* Komorebi_SeikyuTanka_Sougei() const { return FKomorebi_SeikyuTanka_Sougei; }
    TZXNumber* Yunagi_SeikyuTanka_Kihon() const { return FYunagi_SeikyuTanka_Kihon; }
    TZXNumber* Yunagi_SeikyuTanka_Seiho() const { return FYunagi_SeikyuTanka_Seiho; }

    // The entry of the office and the open key's history number.
    bool LoadFromDB() override;
    // Rewrites the entry; a new entry draws the office's next history number first.
    bool SaveToDB() override;
    bool DeleteDB() override;

    // One more than the office's highest history number.
    int NextRirekiNO();
    // The current row of a select of every column into the entry.
    void ReadRow(class TZXSQL& ASql);

private:
    TZXNumber* FJigyosyoCD;
    TZXDateRange* FTekiyoKikan;
    TZXNumber* FKaigo_Komorebi_SigenSyuruiCD;
    TZXNumber* FKaigo_Komorebi_RiyoSanteiKoumokuCD;
    TZXNumber* FKaigo_Komorebi_SougeiSanteiKoumokuCD;
    TZXNumber* FKaigo_Yunagi_SigenSyuruiCD;
    TZXNumber* FKaigo_Yunagi_RiyoSanteiKoumokuCD;
    TZXNumber* FYobou_Komorebi_SigenSyuruiCD;
    TZXNumber* FYobou_Komorebi_RiyoSanteiKoumokuCD;
    TZXNumber* FYobou_Komorebi_SougeiSanteiKoumokuCD;
    TZXNumber* FYobou_Yunagi_SigenSyuruiCD;
    TZXNumber* FYobou_Yunagi_RiyoSanteiKoumokuCD;
    TZXNumber* FKomorebi_SeikyuTanka_Kihon;
    TZXNumber* FKomorebi_SeikyuTanka_Seiho;
    TZXNumber* FKomorebi_SeikyuTanka_Sougei;
    TZXNumber* FYunagi_SeikyuTanka_Kihon;
    TZXNumber* FYunagi_SeikyuTanka_Seiho;
};

// The entries of an office (every office when none is set) whose validity overlaps
// CDateRange (any when it is empty). CSort "2" orders each office's entries latest start
// first, then highest history number; any other sort by history number.
class TZOSanteiKoumokuListView : public TZXBasic {
    ZX_CLASS(TZOSanteiKoumokuListView)
public:
    explicit TZOSanteiKoumokuListView(TObject* AOwner = nullptr);

    TZXNumber* CJigyosyoCD() const { return FCJigyosyoCD; }
    // Kept for the callers; the load does not read them.
    TZXNumber* CSigenCDKaigo() const { return FCSigenCDKaigo; }
    TZXNumber* CSigenCDYobou() const { return FCSigenCDYobou; }
    TZXDateRange* CDateRange() const { return FCDateRange; }
    TZXText* CSort() const { return FCSort; }
    TZXList* SanteiKoumokuList() const { return FSanteiKoumokuList; }
    TZOSanteiKoumokuM* SanteiKoumoku(int AIndex) const;

    bool LoadFromDB() override;

private:
    TZXNumber* FCJigyosyoCD;
    TZXNumber* FCSigenCDKaigo;
    TZXNumber* FCSigenCDYobou;
    TZXDateRange* FCDateRange;
    TZXText* FCSort;
    TZXList* FSanteiKoumokuList;
};

// The codes of the entry that applies, as decimal texts (empty when not set): what the
// usage import compares the plan lines with. Programme 2 has no transport item.
struct SanteiKoumokuCodes {
    QString kaigoKomorebiSigen;
    QString kaigoKomorebiRiyo;
    QString kaigoKomorebiSougei;
    QString kaigoYunagiSigen;
    QString kaigoYunagiRiyo;
    QString yobouKomorebiSigen;
    QString yobouKomorebiRiyo;
    QString yobouKomorebiSougei;
    QString yobouYunagiSigen;
    QString yobouYunagiRiyo;

    // Empties every code, then takes the codes of the office's entry that overlaps the
    // period with the latest start (the highest history number among equal starts).
    // False after a database error.
    bool Load(int AJigyosyoCD, rtl::TDateTime AFrom, rtl::TDateTime ATo);

    // The usage-fee and transport items of the programme ("1", any other text programme
    // 2) on the side of the social-resource code; another code changes neither output.
    void GetSanteiKoumokuCD(int ASigenCD, const QString& AJigyoKbn, QString& ARiyo, QString& ASougei) const;
    // The programme's kind codes that are set, care side first.
    QStringList SigenSyuruiList(const QString& AJigyoKbn) const;
};
