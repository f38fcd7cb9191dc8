#pragma once

// The printed lists of one transfer run: the data list of its lines for bank formats and
// for post-office formats, each also as the result list that adds each line's outcome
// (the module printer's RepKbn: 0 data list, 1 result list), and the totals by bank and
// branch.
//
// The data lists print the lines in list order (billing group first): each billing group
// begins its own page, whose header names it, and ends with its subtotal; the run's total
// follows the last group. A recipient's name prints on the first line of a group and
// whenever the recipient changes.

#include "modules/billing/printing/ListReportParts.h"

#include "framework/forms/reports/ZXRepList.h"

#include <QString>

#include <memory>

class TZUKofuri;
class TZUKofuriMeisai;
class TZUPrintFurikaeItiranView;
class TZUSeikyuKanriGroupListView;

// What the two data lists share: the run's copy in list order, the band sequence, the
// subtotal and total bands and the counters behind them.
class TfrmZXRepALKofuriBase : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    explicit TfrmZXRepALKofuriBase(QObject* AParent = nullptr);
    ~TfrmZXRepALKofuriBase() override;

    report::Shape* const shpShade;
    report::Label* const lblNo;
    report::Label* const lblRiyosyaName;
    report::Label* const lblHikiotosiKingaku;
    report::Label* const lblKekka;

    report::Band* const qrcSyokei;
    report::Label* const lblSyokeiGroup;
    report::Label* const lblSyokeiKensu;
    report::Label* const lblSyokeiKingaku;

    report::Band* const qrcSyokei2;
    report::Label* const lblSyokei2Group;
    report::Label* const lblSyokei2Kensu;
    report::Label* const lblSyokei2Kingaku;
    report::Label* const lblSyokei2ZumiKensu;
    report::Label* const lblSyokei2ZumiKingaku;
    report::Label* const lblSyokei2FunoKensu;
    report::Label* const lblSyokei2FunoKingaku;

    report::Band* const qcbGoukei;
    report::Label* const lblGoukeiKensu;
    report::Label* const lblGoukeiKingaku;

    report::Band* const qcbGoukei2;
    report::Label* const lblGoukei2Kensu;
    report::Label* const lblGoukei2Kingaku;
    report::Label* const lblGoukei2ZumiKensu;
    report::Label* const lblGoukei2ZumiKingaku;
    report::Label* const lblGoukei2FunoKensu;
    report::Label* const lblGoukei2FunoKingaku;

protected:
    // The list variant the module printer asks for: 0 data list, 1 result list.
    int RepKbn() const { return FRepKbn; }
    // The run being printed (the copy in list order) and its output format in force.
    const TZUKofuri& Kofuri() const { return *FKofuri; }
    const QString& SakuseiKbn() const { return FSakuseiKbn; }
    // The billing group's name; empty when it is not found.
    QString SeikyuGroupName(int ASeikyuGroupNO) const;
    // The name of the run's transfer group.
    const QString& KofuriGroupName() const { return FKofuriGroupName; }

    // Each list's own parts: the output format's name in brackets after the list's title,
    // the header from the run, the header's billing group, and the cells of one line.
    virtual QString FormatTitle() const = 0;
    virtual void SetHeader() = 0;
    virtual void SetPageSeikyuGroup(const QString& AName) = 0;
    virtual void SetMeisaiCells(const TZUKofuriMeisai& ALine) = 0;
    virtual void ClearMeisaiCells() = 0;

    // Lays the shared bands out over the width, with the amount column at AAmountLeft
    // and the result column at AKekkaLeft.
    void LayoutBands(qreal AWidth, qreal AAmountLeft, qreal AAmountWidth, qreal AKekkaLeft);
    // The header fields every list shows from the run: the transfer date, the creation
    // time, the transfer group, the month closed and the account's name.
    void SetRunHeader(report::Label& AFurikaeDate, report::Label& ASakuseiDate, report::Label& AKofuriGroup,
                      report::Label& ASimeTuki, report::Label& AKozaName) const;

    bool ZXReportNeedData() override;
    void ZXReportStartPage(int APageNumber) override;

private:
    enum class NextBand { Meisai, Syokei, Goukei, End };

    void Initialize();
    void PrintMeisai();
    void PrintSyokei();
    void PrintGoukei();
    // The result variant of the subtotal and total bands: the result list of a run
    // whose results are entered.
    bool ResultBands() const;
    TZUKofuriMeisai* Line(int AIndex) const;

    std::unique_ptr<TZUKofuri> FKofuri;
    std::unique_ptr<TZUSeikyuKanriGroupListView> FSeikyuGroups;
    QString FSakuseiKbn;
    QString FKofuriGroupName;
    int FRepKbn = 0;
    NextBand FNextBand = NextBand::End;
    int FNextIndex = 0;
    int FLastGroup = -1;
    int FPageGroup = -1;
    QString FLastRiyosya;
    int FRowNo = 1;
    qint64 FKensu = 0, FKingaku = 0;
    qint64 FZumiKensu = 0, FZumiKingaku = 0;
    qint64 FFunoKensu = 0, FFunoKingaku = 0;
};

// The data and result list for bank formats.
class TfrmZXRepALGinko : public TfrmZXRepALKofuriBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALGinko(QObject* AParent = nullptr);

    report::Label* const lblItakusyaCD;
    report::Label* const lblItakusyaName;
    report::Label* const lblFurikaeDate;
    report::Label* const lblGinko;
    report::Label* const lblSiten;
    report::Label* const lblKozaNO;
    report::Label* const lblSakuseiDate;
    report::Label* const lblKofuriGroup;
    report::Label* const lblSimeTuki;
    report::Label* const lblKozaName;
    report::Memo* const qrmSeikyuGroup;

    report::Label* const lblGinkoCD;
    report::Label* const lblGinkoName;
    report::Label* const lblSitenCD;
    report::Label* const lblSitenName;
    report::Label* const lblSyumoku;
    report::Label* const lblKozaNum;
    report::Label* const lblKozaMeigi;
    report::Label* const lblKokyakuNum;
    report::Label* const lblSinki;

protected:
    QString FormatTitle() const override;
    void SetHeader() override;
    void SetPageSeikyuGroup(const QString& AName) override;
    void SetMeisaiCells(const TZUKofuriMeisai& ALine) override;
    void ClearMeisaiCells() override;
};

// The data and result list for the post-office formats "2", "4" and "5".
class TfrmZXRepALYubin : public TfrmZXRepALKofuriBase {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALYubin(QObject* AParent = nullptr);

    report::Label* const lblJigyonusiNO;
    report::Label* const lblJigyonusiName;
    report::Label* const lblFurikaeDate;
    report::Label* const lblSaiFurikaeDate;
    report::Label* const lblSakuseiDate;
    report::Label* const lblKofuriGroup;
    report::Label* const lblSimeTuki;
    report::Label* const lblKozaName;
    report::Label* const lblTucyoKigo;
    report::Label* const lblYucyoKozaNO;
    report::Label* const qrlSeikyuGroup;

    report::Label* const lblKigo;
    report::Label* const lblKozaNum;
    report::Label* const lblKozaMeigi;

protected:
    QString FormatTitle() const override;
    void SetHeader() override;
    void SetPageSeikyuGroup(const QString& AName) override;
    void SetMeisaiCells(const TZUKofuriMeisai& ALine) override;
    void ClearMeisaiCells() override;
};

// The totals by bank and branch of a run (its bank lines only).
class TfrmZXRepALGinkoItiran : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALGinkoItiran(QObject* AParent = nullptr);
    ~TfrmZXRepALGinkoItiran() override;

    report::Label* const lblFurikaeDate;
    report::Label* const lblSakuseiDate;
    report::Label* const lblKofuriGroup;
    report::Label* const lblSimeTuki;
    report::Label* const lblKozaName;

    report::Shape* const shpShade;
    report::Label* const lblNo;
    report::Label* const lblGinkoCD;
    report::Label* const lblGinkoName;
    report::Label* const lblSitenCD;
    report::Label* const lblSitenName;
    report::Label* const lblKingaku;
    report::Label* const lblKensu;
    report::Label* const lblNinzu;

    report::Band* const qcbGoukei;
    report::Label* const lblGoukeiKingaku;
    report::Label* const lblGoukeiKensu;
    report::Label* const lblGoukeiNinzu;

    // The totals the list prints; loaded for the run when it is empty.
    TZUPrintFurikaeItiranView& FurikaeItiranView() { return *FView; }

protected:
    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;
    void ClearDetailBand() override;
    void SetInsertBand(int AIndex, int ARow, int AReserved, bool AIsEnd, report::Band*& ABand, bool& AInsert) override;

private:
    void Initialize();

    std::unique_ptr<TZUPrintFurikaeItiranView> FView;
    int FRowNo = 0;
    billingreport::TotalRow FTotal;
};
