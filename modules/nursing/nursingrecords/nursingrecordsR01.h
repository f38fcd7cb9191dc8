#pragma once

// The printed nursing record II of one visit ("訪問看護記録書Ⅱ"). The page header
// carries the recipient, visitors, visit date and place (and the GAF score from April
// 2020 for the psychiatric format); the body is a sequence of sections the record
// environment orders for the record's format kind: remark blocks, the next visit, the
// patient state and the nursing content given, the two list sections one row per item.
// Each row attaches one prepared child band to the empty detail band.

#include "framework/forms/reports/ZXRepList.h"

#include <QString>

#include <memory>
#include <vector>

class TZBRiyosyaDataEnv;
class TZBRiyosyaDataSakusei;
class TZLKangoKiroku2;
class TZXList;
class TZBCareKirokuBunruiView;
class TZBCKKomoku;
class TZVRiyosyaCareKiroku;
class TZLKiroku2ItemTexts;
class TZXResourceCtrl;

class TfrmRepKangoKiroku2 : public TfrmZXRepList {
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

    report::Label* qrlBikoDispName = nullptr;
    report::Memo* qrmBiko = nullptr;
    report::Label* qrlNextHomonDateTime = nullptr;

    // Prepares the whole document: loads what the caller did not hand over, lays out
    // the header by the visit date and format kind, builds the sections.
    void ZXReportSetInitialize();
    // Chooses and fills the band of the next row, attached to the detail band; false
    // ends the report (and makes the next pass start again at the first section).
    bool ZXReportNeedData() override;

    // The sections built for the record, in printing order.
    const std::vector<TBandInfo>& Sections() const { return FSections; }

private:
    // The controls of one list section's body band.
    struct TBodyControls {
        report::Band* Band = nullptr;
        report::Memo* Bunrui = nullptr;
        report::Memo* Komoku = nullptr;
        report::Memo* Value = nullptr;
        report::Memo* Tokki = nullptr;
        report::Image* ValueImage = nullptr;
        report::Line* Top = nullptr;
        report::Line* Bottom = nullptr;
        report::Line* VertLines[5] = {};
        qreal ValueWidth = 0;  // the value column's width after the remark switch (mm)
    };

    TZLKangoKiroku2* Record() const;
    void BuildHeaderLayout(const TZLKangoKiroku2& ARecord);
    void BuildSections(const TZLKangoKiroku2& ARecord);
    // Fills the band of a section; AFilled the band that prints (none: nothing), the
    // result the next band, ADone when the section ends.
    report::Band* FillSection(const TBandInfo& ASection, report::Band* ABand, bool& ADone, report::Band*& AFilled);
    void FillBiko(int AKind);
    void FillNextHomon();
    void FillRow(TBodyControls& ABody, const TZBRiyosyaDataSakusei* AEntry, const TObject& AItem);
    // The value column of a row: the value's text, beside a chosen entry's picture in
    // the 20 x 20 picture control where the entry has one; the height the text needs (mm).
    qreal FillValue(TBodyControls& ABody, const TZBCKKomoku& AKomoku, const TZVRiyosyaCareKiroku& AItem);
    const TZXList* ListOf(int AKind) const;
    void Restart();
    qreal MemoHeight(const report::Memo& AMemo) const;

    std::unique_ptr<TZLKiroku2ItemTexts> FTexts;
    std::unique_ptr<TZBCareKirokuBunruiView> FBunruiView;
    std::unique_ptr<TZXResourceCtrl> FResources;
    TBodyControls FJyotai;
    TBodyControls FJissi;
    std::vector<TBandInfo> FSections;
    std::unique_ptr<TZXList> FPrintList;
    TZBRiyosyaDataEnv* FEnv = nullptr;               // borrowed from the record
    TZBRiyosyaDataSakusei* FJyotaiEntry = nullptr;  // borrowed
    TZBRiyosyaDataSakusei* FJissiEntry = nullptr;   // borrowed
    int FSectionIndex = 0;
    report::Band* FCurrentBand = nullptr;
    int FRowIndex = 0;
    QString FBunruiText;
    QString FKomokuText;
};
