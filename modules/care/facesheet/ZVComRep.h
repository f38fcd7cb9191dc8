#pragma once

// The face-sheet print: a resident summary printed as a column of sections, one after
// another, in the order the print settings choose, framed by the creation-date block
// and the settings' footer. Each record of the report prints one block: a section's
// header (its title, column headings and first row) or one further row of it.
//
// Print targets: a face-sheet version (sections from the face-sheet print settings,
// its own items printed as they stand, unsaved edits included), a transfer-sheet
// document (sections from the transfer-sheet print settings, with its author, note,
// care records and case records) or a resident master view (the basic sections, no
// settings, no footer).
//
// Sections: the creation date (and a transfer sheet's author), basic data, family, care
// insurance, public expense, special-admission limits, reductions, handbooks, diseases,
// medicines with their pictures, ADL, care records, case records, the note, the face
// sheet's items, the care-management office in charge on the reference date and the
// footer; a section without rows prints nothing, not even its title. The resident's basic information (public expense,
// special-admission limits, reductions) is read from the events of the basic-information project
// whose period holds the reference date, newest first.

#include "framework/forms/reports/ZXRepBase.h"

#include <QImage>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TZBCareKirokuM;
class TZBFaceEnv;
class TZVRiyosyaDataSakusei;
class TZVAdl;
class TZXSyubetuHanyoKomoku;
class TZBKakusyuMeisyoM;
class TZBOkusuriMain;
class TZBKakusyuCodeM;
class TZBSityousonListView;
class TZBFutanDankaiGendoM;
class TZXEventRec;
class TZXEventRecListView;
class TZBKohiMListView;
class TZVKirokuKbnBetuKiroku;
class TZXSyubetuEnv;
class TZVRiyosya;
class TZXHanyoKomokuView;
class TZXReportDispEnv;

class TfrmComRep : public TfrmZXRepBase {
    Q_OBJECT
public:
    // Section codes of the print settings, and the two framing blocks.
    enum TSectionCode {
        scKihon = 1,
        scKazoku = 2,
        scKaigoHoken = 3,
        scKohi = 4,
        scTokuteiNyusyo = 5,
        scGenmen = 6,
        scTetyo = 7,
        scSippei = 8,
        scFukuyaku = 9,
        scADL = 10,
        scCareKiroku = 11,
        scCaseKiroku = 12,
        scBiko = 13,
        scFace = 14,
        scKyotakuSien = 15,
        scSakuseiDate = 999,
        scFooter = 1000,
    };

    Q_INVOKABLE explicit TfrmComRep(QObject* AParent = nullptr);
    ~TfrmComRep() override;

    // The band every printed block hangs on.
    report::Band* const qrbDetailContena;

    // One section: its bands (one band for a one-block section) and the rows it
    // prints, each row the texts of its cells.
    struct TBandInfo {
        int Code = 0;
        report::Band* Header = nullptr;
        report::Band* Body = nullptr;
        std::vector<QStringList> Rows;
        // The rows' pictures, for a section that prints them (one per row, possibly empty).
        std::vector<QImage> Images;
        // A block printed once after the last row (the family diagram), when there is one.
        report::Band* Tail = nullptr;
    };
    const std::vector<TBandInfo>& BandInfoList() const { return FBandInfoList; }

    // The reference date the sections are read for.
    rtl::TDateTime KijunDate() const { return FKijunDate; }

private:
    // A table section's bands: the header with its title and column headings (and
    // the first row's cells), the body with one row's cells.
    struct TTableBands {
        int Code = 0;
        report::Band* Header = nullptr;
        report::Band* Body = nullptr;
        std::vector<report::Memo*> HeaderCells;
        std::vector<report::Memo*> BodyCells;
        // The picture cell of a section that prints pictures.
        report::Image* HeaderImage = nullptr;
        report::Image* BodyImage = nullptr;
    };
    struct TColumn {
        const char* Caption;
        int Left;
        int Width;
    };

    void Initialize(bool& APrintReport);
    bool NeedData();

    TTableBands& AddTable(int ACode, const QString& ATitle, std::initializer_list<TColumn> AColumns);
    void AddSection(int ACode);
    std::vector<QStringList> KihonRows() const;
    std::vector<QStringList> KazokuRows() const;
    std::vector<QStringList> KohiRows() const;
    std::vector<QStringList> KaigoHokenRows() const;
    std::vector<QStringList> TokuteiNyusyoRows() const;
    std::vector<QStringList> GenmenRows() const;
    std::vector<QStringList> TetyoRows() const;
    // The medicines' rows and pictures.
    std::vector<QStringList> FukuyakuRows(std::vector<QImage>& AImages) const;
    std::vector<QStringList> SippeiRows() const;
    std::vector<QStringList> FaceRows() const;
    std::vector<QStringList> AdlRows() const;
    // A transfer sheet's care records, case records and note.
    std::vector<QStringList> CareKirokuRows() const;
    std::vector<QStringList> CaseKirokuRows() const;
    std::vector<QStringList> BikoRows() const;
    // The care-management office of the care manager in charge on the reference date:
    // its office number, the agency's name and phone (else the office's), the manager.
    std::vector<QStringList> KyotakuSienRows() const;
    // The ADL items the settings choose, as a comma list of item IDs.
    QString AdlKomokuIDs() const;
    // The row of a record's item: classification (empty when it repeats the last one
    // printed), item, value and note; no row when the record holds neither value nor
    // note for it.
    std::optional<QStringList> ItemRow(const TZXSyubetuEnv& AItems, const TZXSyubetuHanyoKomoku& AItem,
                                       const TZVKirokuKbnBetuKiroku& ARecord, std::optional<QString>& ALastBunrui) const;
    // The ADL version in force on the reference date, with its item settings.
    void LoadAdl();
    // The newest version of the record class whose change date is not after the reference
    // date, in the task of the target's project that runs the program (the target's own task
    // without one), loaded with its settings of AEnvClass; none without such a version.
    std::unique_ptr<TZVKirokuKbnBetuKiroku> LoadVersionInForce(int AProgramID, TZXDataClass ARecordClass,
                                                               TZXDataClass AEnvClass) const;
    void FillRow(const TTableBands& ABands, bool AHeader, const QStringList& ARow, const QImage& AImage);
    // The family diagram as the resident view holds it, composed when it has not been yet;
    // empty when there is none.
    QImage KazokuDiagram() const;
    // The programs of the tasks that keep the target's face sheets, ADL records and
    // medicines, by its operation type; 0 without one.
    struct TProgramIDs {
        int Face = 0;
        int Adl = 0;
        int Okusuri = 0;
    };
    TProgramIDs ProgramIDs() const;
    // The parameter number the registry gives the target's report; 0 without one.
    int ReportParamNO() const;

    // The basic-information project: the first of operation type 10; false without one.
    bool BasicInfoProject(int& AUnyoGroupID, int& AUnyoProjectID) const;
    // The newest event of the basic-information project with the program whose period holds
    // the reference date, loaded into ARecord; false when there is none or it fails to load.
    bool LoadBasicInfoEvent(int AProgramID, TZXEventRec& ARecord) const;

    TZVKirokuKbnBetuKiroku* FaceTarget() const;
    // The face sheet the face items print from: the target itself, else the one in force.
    const TZVKirokuKbnBetuKiroku* FaceRecord() const;
    TZVRiyosyaDataSakusei* TransferTarget() const;
    const TZXSyubetuEnv* FaceItems() const;

    std::unique_ptr<TZVRiyosya> FRiyosya;
    std::unique_ptr<TZXHanyoKomokuView> FHanyoKomokuView;
    std::unique_ptr<TZBKohiMListView> FKohiMList;
    std::unique_ptr<TZBFutanDankaiGendoM> FFutanDankaiM;
    // The care-insurance codes (care-need levels, application kinds) and the insurers.
    std::unique_ptr<TZBKakusyuCodeM> FKakusyuCodeM;
    std::unique_ptr<TZBSityousonListView> FSityousonList;
    // The various names (time bands of the medicines).
    std::unique_ptr<TZBKakusyuMeisyoM> FKakusyuMeisyoM;
    // The ADL record in force and its item settings, which the record owns; none without them.
    std::unique_ptr<TZVKirokuKbnBetuKiroku> FAdl;
    // The care-record items a transfer sheet's care records are printed by.
    std::unique_ptr<TZBCareKirokuM> FCareKirokuM;
    const TZXSyubetuEnv* FAdlEnv = nullptr;
    // The resident's events in force on the reference date, newest first.
    std::unique_ptr<TZXEventRecListView> FEventList;
    // The face-sheet items when the target does not carry its own.
    std::unique_ptr<TZBFaceEnv> FFaceEnv;
    // The face sheet in force, with its items, when the target is no face sheet.
    std::unique_ptr<TZVKirokuKbnBetuKiroku> FFaceSheet;
    TZXReportDispEnv* FSettings = nullptr;  // the form's loaded data object
    rtl::TDateTime FKijunDate = 0;

    std::vector<std::pair<int, TTableBands>> FTables;
    // The grey heading cells, which the host's parameter 1 prints pale.
    std::vector<report::Shape*> FHeadingShades;
    report::Band* qrbSakuseiDate;
    report::Label* qrlSakuseiDate;
    // "作成者:" and the author, for a transfer sheet only.
    report::Label* qrlSakuseisya;
    // The family diagram, printed below the family members.
    report::Band* qrbKazokuZu;
    report::Image* qriKazokuZu;
    report::Band* qrbFooterText;
    report::Memo* qrmFooterText;

    std::vector<TBandInfo> FBandInfoList;
    // Print state: the section, whether its header is next, the row of the section.
    size_t FSection = 0;
    bool FHeaderNext = true;
    size_t FRow = 0;
};
