#pragma once

// The batch print of one billing group's month: invoices, invoices that double as
// receipts and payment receipts (with their copies, 控え) collected as print targets,
// put into the chosen print order with each recipient's receipts behind that
// recipient's invoices, confirmed, previewed (the first target) or printed on the form
// the group's report pattern names, and afterwards, when the person agrees, recorded
// as issued (or as copies printed) in the billing tables. It also previews the list of
// what would print.
//
// Calling order: set the C… fields, TaisyosyaClear, add targets, then
// TaisyosyaListPreview, or PrintConfirm followed by PrintAll when it answers true, or
// PreviewFirst.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QMetaObject;
class TZUNyukinKanri;
class TZUSeikyuGZandaka;
class TZUSeikyuKanriGroup;
class TZUSeikyuKanriGroupListView;
class TZUSeikyusyo;
class TZUTyohyoPattern;
class TZXPrinter;
class TZXProgressDialog;
class TZUServiceNames;

// The keys a print target sorts by.
struct TZUPrintSortKeys {
    QString RiyosyaID;   // stored, padded with "*"
    QString Kana;
    QString SeikyusyoNO; // the invoice number as text
    int KindNumber = 0;  // the invoice's document kind as a number; 3 for a receipt
    bool Hikae = false;
};

// One print target.
class TZUPrintTaisyosya : public TZXBasic {
    ZX_CLASS(TZUPrintTaisyosya)
public:
    enum Kind : quint8 { pkSeikyusyo = 0, pkSeikyuRyosyu = 1, pkRyosyusyo = 2 };

    explicit TZUPrintTaisyosya(TObject* AOwner = nullptr);
    ~TZUPrintTaisyosya() override;

    TZUPrintSortKeys GetSortKeys() const;
    // "請求書", "請求書兼領収書" or "領収書", with " [控]" for a copy.
    QString GetTitle() const;
    QString GetRiyosyaName() const;
    QString GetRiyosyaIDText() const;

    // The source as invoice (kinds 0 and 1) or payment (kind 2); none otherwise.
    TZUSeikyusyo* Seikyusyo() const;
    TZUNyukinKanri* Nyukin() const;

    quint8 PrintKbn = pkSeikyusyo;
    // Not owned.
    TObject* PrintObject = nullptr;
    TZXBoolean* const IsHikae = MemberInsert(std::make_unique<TZXBoolean>());
    // The pattern used when the target printed.
    TZUTyohyoPattern* const TyohyoPattern;
    // Whether its document reached the printer in the run.
    bool Printed = false;
};

class TZUBatchPrint : public TZXBasic {
    ZX_CLASS(TZUBatchPrint)
public:
    explicit TZUBatchPrint(TObject* AOwner = nullptr);
    ~TZUBatchPrint() override;

    TZXNumber* const CSeikyuGroupNO = KeyInsert(std::make_unique<TZXNumber>());
    TZXDate* const CSeikyuTaisyoTuki = KeyInsert(std::make_unique<TZXDate>());
    // "1" invoices, "2" receipts, "3" both as a set.
    TZXText* const CHakkoSyubetu = KeyInsert(std::make_unique<TZXText>());
    // "0" to "7": how the issue date shows (see HakkoDateDispText).
    TZXText* const CHakkoDateDispKbn = KeyInsert(std::make_unique<TZXText>());
    TZXDate* const CHakkoDate = KeyInsert(std::make_unique<TZXDate>());
    TZXBoolean* const CIsLoadDB = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CIsHakkoStatusUpd = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CIsHikae = KeyInsert(std::make_unique<TZXBoolean>());
    TZXBoolean* const CHakkozumiMsg = KeyInsert(std::make_unique<TZXBoolean>());
    // "1" kana name, "2" recipient ID, "3" invoice number.
    TZXText* const CSort_SyuturyokuJyun = KeyInsert(std::make_unique<TZXText>());
    // Notice kinds: "0" the pattern's notice, "1" the batch's text, "2" none.
    TZXText* const CRenrakuJikoKbn_S = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRenrakuJikoKbn_R = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRenrakuJikoKbn_SR = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRenrakuJiko_S = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRenrakuJiko_R = KeyInsert(std::make_unique<TZXText>());
    TZXText* const CRenrakuJiko_SR = KeyInsert(std::make_unique<TZXText>());
    // "2": a composed question in place of the print-settings dialog.
    TZXText* const CPrintDialogKbn = KeyInsert(std::make_unique<TZXText>());
    TZXList* const PrintTaisyosyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZUPrintTaisyosya>()));

    // The printer the documents go to (the module's); none prints nothing.
    void SetPrinter(TZXPrinter* APrinter) { FPrinter = APrinter; }
    TZXPrinter* Printer() const { return FPrinter; }
    // The module's list of billing groups, where the target list finds the group's
    // name; without one the group is read from the database.
    void SetSeikyuGroupList(const TZUSeikyuKanriGroupListView* AList) { FSeikyuGroupList = AList; }
    QString SeikyuGroupName() const;

    void TaisyosyaClear();
    void AddSeikyusyo(TZUSeikyusyo& ASeikyusyo, bool AWithHikae);
    void AddSeikyusyoList(const TZXList& AList, bool AWithHikae);
    void AddNyukinRyosyusyo(TZUNyukinKanri& ANyukin, bool AWithHikae);
    void AddNyukinList(const TZXList& AList, bool AWithHikae);

    // Mode 1 previews the first target after sorting, any other prints them all with
    // progress; then asks about the issue state and empties the targets.
    void ExecPrint(int AMode);
    void PrintAll() { ExecPrint(2); }
    void PreviewFirst() { ExecPrint(1); }
    void TaisyosyaListPreview();
    // True to print: "対象者がいません" without targets; the print-settings dialog, or
    // with CPrintDialogKbn "2" the composed question.
    bool PrintConfirm();
    // The composed question of CPrintDialogKbn "2".
    QString ConfirmText();
    // Previews (1) or prints (2) the target's document; whether it was printed or shown.
    bool PrintTaisyosya(int AMode, TZUPrintTaisyosya& ATarget);
    bool UpdateHakkoStatus(const TZXDate& ADate, const QString& AKbn);
    bool UpdateHikaeStatus(const QString& AKbn);
    bool ExistsHakkozumi() const;
    void SortTaisyosya(const QString& AOrder);

    TZUPrintTaisyosya* Taisyosya(int AIndex) const;

    // The display text of an issue-date display kind.
    static QString HakkoDateDispText(const QString& AKbn);

    // What the report forms read of the target being printed.
    TZUTyohyoPattern* TyohyoPattern() const { return FTyohyoPattern; }
    TZUSeikyuKanriGroup* SeikyuGroup() const { return FSeikyuGroup.get(); }
    TZUNyukinKanri* Nyukin() const { return FNyukin.get(); }
    TZUSeikyuGZandaka* Zandaka() const { return FZandaka.get(); }
    // The names of the offices and service kinds the documents' lines show, read once a
    // run (at the first use when no run read them yet).
    const TZUServiceNames& ServiceNames();
    TZXProgressDialog* ProgressDialog() const { return FProgressDialog.get(); }

    // The print-settings dialog, shown modally over this object; its modal result.
    // The module's TfrmPrintDlg until set.
    std::function<int(TZUBatchPrint&)> ShowPrintDialog;

private:
    void ProgressPrint(TZUPrintTaisyosya& ATarget, QLabel* AMessage);

    TZXPrinter* FPrinter = nullptr;
    const TZUSeikyuKanriGroupListView* FSeikyuGroupList = nullptr;
    std::unique_ptr<TZXProgressDialog> FProgressDialog;
    std::unique_ptr<TZUSeikyuKanriGroup> FSeikyuGroup;
    std::unique_ptr<TZUNyukinKanri> FNyukin;
    std::unique_ptr<TZUSeikyuGZandaka> FZandaka;
    TZUTyohyoPattern* FTyohyoPattern = nullptr;
    std::unique_ptr<TZUServiceNames> FServiceNames;
    // The work invoice of the last preview: the preview window stays open after the call
    // and prints it again from its own button, so it lives until the next preview.
    std::unique_ptr<TZUSeikyusyo> FPreviewed;
};

// The report form class of a layout type ("1" to "4"); none for any other.
const QMetaObject* SeikyusyoFormClass(const QString& ALayout);
