/*
 * Declares two list reports that print from one TZURiyoryokinSyukei, which PrintMenu fills from
 * the screen's choices and hands to the printer together with the form's meta-object. Each form
 * overrides the same pair of hooks, ZXReportBeforePrint and ZXReportNeedData, and keeps its place
 * in the records in its own index fields. The detail table chooses between several bands and
 * carries sums on three levels, while the recipient list has a single block band. Both hold master
 * data in FMasters and can own a category of their own.
 */
#pragma once

// The two further reports of the aggregate tables: the charge detail table
// (利用料金明細表), every charge line of every billing record with totals per
// record ("計"), per recipient ("合計") and for the table ("総合計"), 55 lines
// a page; and the list of the recipients taken in (利用料金集計対象者一覧), one
// block per billing record with its calculation data and a calendar of its
// service days.

#include "modules/billing/chargetotals/SyukeiMasters.h"

#include "framework/forms/reports/ZXRepList.h"

#include <array>
#include <memory>
#include <vector>

class TZBCategory;
class TZURiyoryokinSyukei;
class TZURiyosyaSyukei;
class TZUMeisai;

class TfrmRiyoryokinMeisaiHyou : public TfrmZXRepList {
    Q_OBJECT
public:
    // Q_INVOKABLE lets the form be created from its meta-object alone, which is all that PrintMenu
    // passes on. Without it QMetaObject::newInstance finds no constructor.
    Q_INVOKABLE explicit TfrmRiyoryokinMeisaiHyou(QObject* AParent = nullptr);
    // Must be defined where TZBCategory is complete, because FOwnCategory deletes one and this
    // header only forward declares the type.
    ~TfrmRiyoryokinMeisaiHyou() override;

    // Lines a page holds.
    static constexpr int kPageLines = 55;

    // The label, band and line pointers have no initialiser, so the constructor has to set each
    // before it is used.
    report::Label* lblSeikyuGroupName;
    report::Label* qrlSyoriNengetu;
    report::Label* qrlKikanName;
    report::Label* qrlSvcName;
    report::Label* lblNarabiJyun;

    report::Band* qcbMeisai;
    report::Label* lblNo;
    report::Label* lblRiyosyaID;
    report::Label* lblRiyosyaName;
    report::Label* txtSyokeiCategory;
    report::Label* txtRiyoRyokinName;
    report::Label* lblIryo;
    report::Label* lblKazei;
    report::Label* lblGenmen;
    report::Label* lblTanka;
    report::Label* lblSuryo;
    report::Label* lblNai;
    report::Label* lblGai;
    report::Label* lblGoukei;
    report::Line* shpMeisaiTop1;
    report::Line* shpMeisaiTop2;
    report::Line* shpMeisaiBottomLine;
    report::Line* shpHasenSyoukeiCategory;
    report::Line* shpHasenMeisai;

    report::Band* qcbSyokei;
    report::Label* lblServiceSyuruiTaniGoukei;
    report::Label* lblNaiSyoKei;
    report::Label* lblGaiSyoKei;
    report::Label* lblGoukeiSyokei;
    report::Label* lblRiyosyaName2;
    report::Line* shpKeiTop1;
    report::Line* shpKeiTop2;
    report::Line* shpKeiBottom;
    report::Line* shpKeiH1;

    report::Band* qcbRiyosyaKei;
    report::Label* lblJigyosyoTaniGoukei1;
    report::Label* lblNaiGoukei;
    report::Label* lblGaiGoukei;
    report::Label* lblGoukeiGoukei;

    report::Band* qcbSougoukei;
    report::Label* lblNaiSougouKei;
    report::Label* lblGaiSougouKei;
    report::Label* lblGoukeiSougoukei;

protected:
    void ZXReportBeforePrint(bool& PrintReport) override;
    bool ZXReportNeedData() override;

private:
    enum TNextBand { nbMeisai, nbSyokei, nbRiyosyaKei, nbSougoukei, nbNone };
    // The three levels of sums: the record, the recipient, the table.
    enum TLevel { lvRecord, lvRecipient, lvTable };
    // Whole numbers in 64 bits, so adding up a large table neither rounds nor overflows in
    // practice. Each sum starts at zero.
    struct TSums {
        qint64 Nai = 0;
        qint64 Gai = 0;
        qint64 Goukei = 0;
    };

    TZURiyoryokinSyukei* Data() const;
    bool Prepare();
    void FillLine(const TZURiyosyaSyukei& ARiyosya, const TZUMeisai& ALine);
    QString ChargeName(const TZUMeisai& ALine) const;
    void Attach(report::Band* ABand);
    void SkipRecordsWithoutLines();

    chargetotals::TSyukeiMasters FMasters;
    std::unique_ptr<TZBCategory> FOwnCategory;
    bool FPrepared = false;
    int FRecordIndex = 0;
    int FLineIndex = 0;
    // Together with FRecordIndex and FLineIndex this is the report's position, which has to
    // survive from one band to the next. It starts on a detail line of the first record.
    TNextBand FNextBand = nbMeisai;
    int FPageLine = 1;
    int FLineInRecipient = 1;
    QString FPrevRiyosyaID;
    QString FPrevGroupCD;
    bool FHasPrevGroup = false;
    int FLinesPrinted = 0;
    int FBandsAttached = 0;
    int FRecipientNo = 1;
    // The name label of the record's single line was left empty.
    bool FNameHiddenOnSingleLine = false;
    // One entry for each TLevel value, so lvRecord is index 0 and lvTable index 2. A further level
    // needs a larger array.
    std::array<TSums, 3> FSums{};
};

class TfrmZXRepKeisanJyouhouItiran : public TfrmZXRepList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepKeisanJyouhouItiran(QObject* AParent = nullptr);
    ~TfrmZXRepKeisanJyouhouItiran() override;

    // Six weeks of seven days. A 31-day month that starts on the last weekday fills cells 7 to 37,
    // so five rows would not do.
    static constexpr int kCalendarCells = 42;

    report::Label* lblSeikyuGroupName;
    report::Label* qlSeikyuTaisyoNentuki;
    report::Label* qrlKikanName;
    report::Label* qrlSvcName;
    report::Label* lblNarabiJyun;

    report::Band* qcbMeisai;
    report::Label* lblNo;
    report::Label* lblRiyosyaID;
    report::Label* lblRiyosyaName;
    report::Label* lblTeikyoNentuki;
    report::Label* lblYokaigodo;
    report::Label* lblHokensyaHihokensyaNo;
    report::Label* txtHokensyaName;
    report::Label* txtKeikakuKyotaku;
    report::Label* lblKyufuritu;
    report::Label* lblGenmenWariai;
    report::Label* lblGenmenWariai_Syokuhito;
    report::Label* lblGenmenWariai_Kyojyuhi;
    report::Label* lblGenmenWariai_Sonota;
    report::Label* lblKogakuJyogen;
    report::Label* lblDairiUmu;
    report::Label* lblSyokuhiGendo;
    report::Label* lblUnitKositu;
    report::Label* lblUnitJyunKositu;
    report::Label* lblJyuraiKositu;
    report::Label* lblTaisyositu;
    // Unlike the single pointers above, the three arrays start out as null pointers.
    std::array<report::Memo*, 3> txtKouhi{};
    std::array<report::Label*, kCalendarCells> lblD{};
    std::array<report::Label*, kCalendarCells> lblM{};

protected:
    void ZXReportBeforePrint(bool& PrintReport) override;
    bool ZXReportNeedData() override;

private:
    TZURiyoryokinSyukei* Data() const;
    void FillBlock(const TZURiyosyaSyukei& ARiyosya);
    std::vector<report::Label*> BlockLabels() const;

    chargetotals::TSyukeiMasters FMasters;
    std::unique_ptr<TZBCategory> FOwnCategory;
    bool FPrepared = false;
    int FIndex = 0;
    int FBlockNo = 1;
};
