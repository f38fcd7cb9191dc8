#pragma once

// The nursing record II of one visit to one recipient: visit date, actual, planned and
// travel times, visitors with their qualifications, service status, the schedule row it
// came from, the next visit, the physician, the free texts (SOAP or plain), the patient
// state and nursing content values and the claimed calculation items. It hangs from an
// event record through the recipient data document; its own rows are
// KANGO.HK訪問看護記録書2, KANGO.HK記録書2記録値 and KANGO.HK記録書2算定項目, all under the
// event key. Older records whose event carries the XML document take their published
// members from it; every save writes the tables and turns the XML flag off.

#include "framework/business/recipients/ZBRiyosyaSantei.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXStringList.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include <optional>

class TMasterInfo;
class TZBRiyosyaDataEnv;
class TZXOpenKey;

class TZLKangoKiroku2 : public TZVRiyosyaDataSakuseiEx {
    ZX_CLASS(TZLKangoKiroku2)
public:
    // Service states.
    static inline const QString StatusYotei = QStringLiteral("1");
    static inline const QString StatusJisseki = QStringLiteral("2");
    static inline const QString StatusCancel = QStringLiteral("3");
    static inline const QString StatusYoteiGai = QStringLiteral("4");

    explicit TZLKangoKiroku2(TObject* AOwner = nullptr);
    ~TZLKangoKiroku2() override;

    // The event (and, with its XML flag, the published members from its XML), then the
    // record row with its names, approval state and organisation, and without the XML
    // flag the remaining columns and the values; then the claimed items. With SOAP off
    // the four texts are folded into Biko. A missing row leaves the members empty; false
    // when the event or any part of the record could not be read.
    bool LoadFromDB() override;
    // The event (numbered when new, its target the visit's date and start), then the
    // record row, the values numbered 1, 2, 3 per list and the claimed items; an
    // unplanned visit keeps its schedule link, any other takes it from the organisation,
    // the content kind and the planned start. Runs inside the caller's transaction.
    bool SaveToDB() override;
    // The event through the document, then the record's three tables.
    bool DeleteDB() override;

    // --- Operations on one record ------------------------------------------------------

    // Copies an earlier record's visitors with their qualifications and claimed items
    // (only when this one has no visitor), claimed items (when this one has none), visit
    // count (+1, when the source has one), the care records of its values' items (those
    // of this visit replaced), place, texts and physician into this record, whose event
    // target becomes its visit date and start; its patient-state and nursing-content
    // values are then taken afresh from the care records of that date and start as its
    // environment's entries of its format class say. Runs inside the caller's transaction.
    // False when the care records could not be copied: the caller rolls its transaction
    // back, the members are copied all the same.
    bool CopyFrom(const TZLKangoKiroku2& ASource);
    // The recipient's first visit strictly after the date and time: performed and
    // unplanned visits by their actual times, planned ones by their planned times. The
    // times come as four digits. Whether there is one; none when the read failed (the
    // error shown), which says nothing about a next visit.
    std::optional<bool> FindNextHomon(const QString& ARiyosyaID, const QString& ATime, TDateTime ADate,
                                      TDateTime& ANextDate, QString& AStartTime, QString& AEndTime) const;
    // Moves the care records of this visit's environment items at the old time to the
    // new time. False without an environment, without items or on a database error.
    bool MoveCareKirokuTime(const QString& AOldTime, const QString& ANewTime);
    // The same; AFailed tells a database error apart from there being nothing to move.
    bool MoveCareKirokuTime(const QString& AOldTime, const QString& ANewTime, bool& AFailed);
    // The visit count of the recipient's previous record; empty when none or unknown.
    void GetPrevHomonKaisu(QString& AText) const;
    // The medical institution, department and physician: from the recipient's first
    // instruction in force on the visit date (or its drip-injection period) that names an
    // institution, else from the first instruction; without instructions from the first
    // visit-status entry, of the project's movement task, whose physician period holds
    // the visit date.
    void ImportSyujii();
    // Names in the key the task of the key's group and project that keeps the visit-status
    // movements ("UID_IDOIRYO"); none when the project has no such task.
    static void UseMovementTask(TZXOpenKey& AKey);
    // The format class of a benefit class and care-content kind: "1" care or medical,
    // "2" medical psychiatric, empty for other benefit classes.
    static void GetSyosikiKbn(const QString& AHokenKyufuKbn, int AKaigoNaiyoKbn, QString& AText);
    // Warns, naming both, about the first two claimed items of one exclusion group of the
    // master (its duplicate-check number above 0); true when it warned.
    bool CheckSanteiKomoku();
    // The master the claimed items are looked up in; the host's when not set.
    void SetMaster(const TMasterInfo* AMaster) { FMaster = AMaster; }
    // The care-insurance time of the visit, calculated when a calculation unit is at hand.
    void SetKaigoHknTime();
    // How many times the visit counts: its minutes by twenty for the per-twenty-minutes
    // resources 130 and 1130 with content class "50", otherwise one.
    int UnitCount() const;

    // The service organisation's resource and office codes into KikanID; false when
    // the read failed.
    bool LoadKikan();
    // The record's environment (loaded on first use); none when it has none.
    TZBRiyosyaDataEnv* DataEnv();
    // The patient-state and nursing-content values afresh from the care records at the
    // visit's date and start, for the environment's entries of the format class; the
    // lists stay as they are without an environment or an entry.
    void LoadCareKirokuValuesOfVisit();

    TZXDate* const HomonDate = MemberInsert(std::make_unique<TZXDate>());
    TZXTimeRange* const HomonTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    TZXTime* const IdoTime = MemberInsert(std::make_unique<TZXTime>());
    TZXSyokuinID* const MainHomonsyaID = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXSyokuinID* const SubHomonsyaID = MemberInsert(std::make_unique<TZXSyokuinID>());
    TZXText* const HokenKyufuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXText* const Homonsaki = MemberInsert(std::make_unique<TZXText>());
    TZXTimeRange* const W_HomonTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    TZXText* const ServiceStatus = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const HomonKaisu = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const IryoKikanID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SinryoKamokuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SyujiiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXKikanID* const KikanID = MemberInsert(std::make_unique<TZXKikanID>());
    TZXNumber* const KaigoNaiyoKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXTimeRange* const HomonTimeRangeY = MemberInsert(std::make_unique<TZXTimeRange>());
    TZXNumber* const Gekkan_SigenID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Gekkan_SigenSyuruiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXTime* const Gekkan_StartTime = MemberInsert(std::make_unique<TZXTime>());
    TZXNumber* const Gekkan_JissiSigenSyuruiID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const Gekkan_StartTimeEdaNO = MemberInsert(std::make_unique<TZXNumber>());
    TZXDate* const NextHomonDate = MemberInsert(std::make_unique<TZXDate>());
    TZXTimeRange* const NextHomonTimeRange = MemberInsert(std::make_unique<TZXTimeRange>());
    // Claimed item codes as decimal texts, no duplicates.
    TStringList* const SanteiKomokuList = MemberInsert(std::make_unique<TStringList>());
    TZXBoolean* const IsSetSOAP = MemberInsert(std::make_unique<TZXBoolean>());
    TZXText* const V_SyoninKbn = MemberInsert(std::make_unique<TZXText>());
    TCarecalcHknTime* const KaigoHknTime = MemberInsert(std::make_unique<TCarecalcHknTime>(this));
    TZXText* const KyufuKbn = MemberInsert(std::make_unique<TZXText>());
    TZXNumber* const FaceHandan1 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const FaceHandan2 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const FaceHandan3 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const FaceHandan4 = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const FaceHandan5 = MemberInsert(std::make_unique<TZXNumber>());
    TZXDateRange* const V_NinteiDateRange = KeyInsert(std::make_unique<TZXDateRange>());
    TZXNumber* const V_YokaigoKbn = KeyInsert(std::make_unique<TZXNumber>());
    TZXList* const V_SeikyuInfoList = KeyInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBRiyosyaSantei>()));
    TZXNumber* const KihonSanteiKbn = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const MainHomonsyaSikakuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const SubHomonsyaSikakuID = MemberInsert(std::make_unique<TZXNumber>());
    TZXNumber* const GafHanteiAtai = MemberInsert(std::make_unique<TZXNumber>());

    // Adds a claimed item unless it is listed.
    void AddSanteiKomoku(const QString& ACode);
    // Reads the always-read columns of a record row (names, status, organisation, plan,
    // link) and, when selected, the benefit class; the list views share it.
    void ReadListColumns(TZXLockingSQL& ASql, bool AWithKyufuKbn = true);
    // Reads one value row into a new item of the list of its kind.
    void ReadValueRow(TZXLockingSQL& ASql);

private:
    // The source visit's care records of its values' items, copied to this visit's date
    // and start with new record IDs after this visit's ones are deleted.
    bool CopyCareKiroku(const TZLKangoKiroku2& ASource);
    bool LoadRecordRow();
    bool LoadValues();
    bool LoadSanteiKomoku();
    void FoldSOAP();
    bool InsertRecordRow();
    bool InsertValues();
    bool InsertSanteiKomoku();

    const TMasterInfo* FMaster = nullptr;
    std::unique_ptr<TZBRiyosyaDataEnv> FDataEnv;
    bool FDataEnvLoaded = false;
};
