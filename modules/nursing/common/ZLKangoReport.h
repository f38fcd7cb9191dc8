#pragma once

// The reports an installation registers per prefecture (or "99" for every prefecture):
// each with an SQL text that yields one document per row, the condition fields that
// identify such a row, a spreadsheet template kept in the database and its output
// items, each an SQL text and the keywords that mark its places in the template. The
// registered SQL texts are installation data and run as they stand, with the rights
// of the program's database connection; the values of a document's row reach an
// item's SQL only as bound parameters.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXFileCtrlA.h"
#include "framework/core/ZXStringList.h"

class TZLKangoReportExec;

class TZLKangoReportFile : public TZXFile {
    ZX_CLASS(TZLKangoReportFile)
public:
    explicit TZLKangoReportFile(TObject* AOwner = nullptr);
};

class TZLKangoReportKomoku : public TZXBasic {
    ZX_CLASS(TZLKangoReportKomoku)
public:
    explicit TZLKangoReportKomoku(TObject* AOwner = nullptr);

    // The item's value for the document: its SQL run with the document's row as the
    // condition in its "%s" places, the named column of the first row (or of row
    // ARowNo, counted from 1). Empty when no such row is found; false when the
    // statement failed.
    bool GetKomokuValue(const TZLKangoReportExec& AExec, const QString& AColumn, QString& AValue,
                        const QString& ARowNo = QString()) const;
    // Whether one of the keyword lines is the keyword.
    bool HasKeyword(const QString& AKeyword) const;

    TZXAutoNumber* const ReportKomokuID = KeyInsert(std::make_unique<TZXAutoNumber>());
    TZXNumber* const Syubetu = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const ReportKomokuName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KomokuSQL = MemberInsert(std::make_unique<TZXText>());
    // One keyword per line.
    TZXText* const OutPutKeyWord = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ExcelSheetName = MemberInsert(std::make_unique<TZXText>());
};

class TZLKangoReport : public TZXBasic {
    ZX_CLASS(TZLKangoReport)
public:
    explicit TZLKangoReport(TObject* AOwner = nullptr);

    // The report row, its items by rank and its template.
    bool LoadFromDB() override;
    // New GUIDs when missing; the report, its items ranked 1, 2, 3 ... in list order (new
    // ones numbered after the largest ID) and its template are written again.
    bool SaveToDB() override;
    bool DeleteDB() override;

    TZLKangoReportKomoku* Komoku(int AIndex) const;
    TZLKangoReportKomoku* FindKomokuByKeyword(const QString& AKeyword) const;
    // The condition field names, in order.
    QStringList ConditionFieldList() const;

    TZXGUID* const ReportGUID = KeyInsert(std::make_unique<TZXGUID>());
    TZXText* const TodofukenNum = MemberInsert(std::make_unique<TZXText>());
    TZXText* const KangoReportName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ReportSQL = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ConditionFields = MemberInsert(std::make_unique<TZXText>());
    TZLKangoReportFile* const KangoReportFile = MemberInsert(std::make_unique<TZLKangoReportFile>(this));
    TZXList* const KangoReportKomokuList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoReportKomoku>()));
    TZXAutoNumber* const Order = MemberInsert(std::make_unique<TZXAutoNumber>());
    TZXGUID* const ReportGroupGUID = MemberInsert(std::make_unique<TZXGUID>());
    TZXText* const ReportGroupName = MemberInsert(std::make_unique<TZXText>());
    TZXText* const ReportGroupNameRyaku = MemberInsert(std::make_unique<TZXText>());

private:
    // The largest item ID of the list plus one.
    int NextKomokuID() const;
};

// One document to output: a report and the values of its condition fields.
class TZLKangoReportExec : public TZXBasic {
    ZX_CLASS(TZLKangoReportExec)
public:
    explicit TZLKangoReportExec(TObject* AOwner = nullptr);

    TZLKangoReport* const KangoReport = MemberInsert(std::make_unique<TZLKangoReport>(this));
    TZXText* const DispName = MemberInsert(std::make_unique<TZXText>());
    TStringList* const KeyList = MemberInsert(std::make_unique<TStringList>());
    TZXDate* const SeikyuTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const JigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const V_DaihyoHokensyaNum = MemberInsert(std::make_unique<TZXText>());
};

class TZLKangoReportView : public TZXBasic {
    ZX_CLASS(TZLKangoReportView)
public:
    explicit TZLKangoReportView(TObject* AOwner = nullptr);

    // The reports of the prefecture (with the common ones when asked) and group: by
    // group, the prefecture's before the common ones, each by rank.
    bool LoadFromDB() override;
    // The documents of every listed report for the claim month and office, and with
    // AWithSyahoSeikyusyo the social-insurance claim form of every representative
    // insurer; false when a statement failed (the expansion stops there).
    bool MakeExecReportList(bool AWithSyahoSeikyusyo);

    TZLKangoReport* Report(int AIndex) const;
    TZLKangoReportExec* Exec(int AIndex) const;

    TZXText* const CTodofukenNum = KeyInsert(std::make_unique<TZXText>());
    TZXBoolean* const CIsCommonLoad = KeyInsert(std::make_unique<TZXBoolean>());
    TZXGUID* const CReportGroupGUID = KeyInsert(std::make_unique<TZXGUID>());
    TZXDate* const CSeikyuTuki = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const CJigyosyoID = MemberInsert(std::make_unique<TZXNumber>());
    TZXList* const KangoReportList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoReport>()));
    TZXList* const ExecReportList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoReportExec>()));

private:
    bool AddReportDocuments(const TZLKangoReport& AReport);
    bool AddSyahoSeikyusyo();
};

class TZLKangoReportGroupView : public TZXBasic {
    ZX_CLASS(TZLKangoReportGroupView)
public:
    explicit TZLKangoReportGroupView(TObject* AOwner = nullptr);

    // One entry per registered group, by short name.
    bool LoadFromDB() override;

    TZXList* const KangoReportGroupList =
        MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZLKangoReport>()));
};
