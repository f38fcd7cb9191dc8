#pragma once

// The printed nursing record II of one visit ("訪問看護記録書Ⅱ"). The page header
// carries the recipient, visitors, visit date and place (and the GAF score from April
// 2020 for the psychiatric format); the body is a sequence of sections the record
// environment orders for the record's format kind: remark blocks, the next visit, the
// patient state and the nursing content given, the two list sections one row per item.
// Each row attaches one prepared child band to the empty detail band.

#include "framework/forms/reports/ZXRepBase.h"

#include <QString>

#include <memory>
#include <vector>

class TZBRiyosyaDataEnv;
class TZBRiyosyaDataSakusei;
class TZLKangoKiroku2;
class TZXList;

class TfrmRepKangoKiroku2 : public TfrmZXRepBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmRepKangoKiroku2(QObject* AParent = nullptr);
    ~TfrmRepKangoKiroku2() override;

    // Section kinds: the environment entry kinds this form prints.
    static constexpr int skBiko1 = 40;
    static constexpr int skBiko5 = 44;
    static constexpr int skNextHomon = 60;
    static constexpr int skJyotai = 70;
    static constexpr int skJissiNaiyo = 80;

    // One printed section: its header band, its body band (the same band for the
    // one-band sections) and its kind.
    struct TBandInfo {
        report::Band* Header = nullptr;
        report::Band* Body = nullptr;
        int Kind = 0;
    };

    // Header fields.
    report::Label* qrlRiyosya = nullptr;
    report::Label* qrlHomonsyaName = nullptr;
    report::Memo* qrmHomonsyaName = nullptr;
    report::Label* qrlHomonDateTime = nullptr;
    report::Shape* qrsHomonsaki1 = nullptr;
    report::Shape* qrsHomonsaki2 = nullptr;
    report::Shape* qrsHomonsaki3 = nullptr;
    report::Shape* qrsHomonsaki4 = nullptr;
    report::Label* qrlGaf = nullptr;

    // Section bands.
    report::Band* qrbJyotaiHeader = nullptr;
    report::Band* qrbJyotaiBody = nullptr;
    report::Band* qrbJissiNaiyoHeader = nullptr;
    report::Band* qrbJissiNaiyoBody = nullptr;
    report::Band* qrbBiko = nullptr;
    report::Band* qcbNextHomonDateTime = nullptr;
    report::Band* qrbDetailContena = nullptr;

    report::Label* qrlBikoDispName = nullptr;
    report::Memo* qrmBiko = nullptr;
    report::Label* qrlNextHomonDateTime = nullptr;

    // Prepares the whole document: loads what the caller did not hand over, lays out
    // the header by the visit date and format kind, builds the sections.
    void ZXReportSetInitialize();
    // Chooses and fills the band of the next row; AMoreData false ends the report.
    void ZXReportNeedData(bool& AMoreData);

    // The sections built for the record, in printing order.
    const std::vector<TBandInfo>& Sections() const { return FSections; }

private:
    struct TBodyControls;
    TZLKangoKiroku2* Record() const;
    void BuildSections();
    // Fills the band of a section; returns the next band, ADone when the section ends.
    report::Band* FillSection(const TBandInfo& ASection, report::Band* ABand, bool& ADone);
    void FillBiko(int AKind);
    void FillNextHomon();
    bool FillListRow(const TBandInfo& ASection, bool AHeader, bool& ADone);
    void FillRow(TBodyControls& ABody, const TZBRiyosyaDataSakusei* AEntry, const TObject& AItem);
    const TZXList* ListOf(int AKind) const;
    void AttachOnly(report::Band* ABand);

    std::unique_ptr<struct TfrmRepKangoKiroku2Masters> FMasters;
    std::unique_ptr<TBodyControls> FJyotai;
    std::unique_ptr<TBodyControls> FJissi;
    std::vector<TBandInfo> FSections;
    std::unique_ptr<TZXList> FPrintList;
    std::unique_ptr<TZBRiyosyaDataEnv> FOwnEnv;
    TZBRiyosyaDataEnv* FEnv = nullptr;           // borrowed from the record or FOwnEnv
    TZBRiyosyaDataSakusei* FJyotaiEntry = nullptr;  // borrowed
    TZBRiyosyaDataSakusei* FJissiEntry = nullptr;   // borrowed
    int FSectionIndex = 0;
    report::Band* FCurrentBand = nullptr;
    int FRowIndex = 0;
    qreal FHeight = 0;
    QString FBunruiText;
    QString FKomokuText;
};
