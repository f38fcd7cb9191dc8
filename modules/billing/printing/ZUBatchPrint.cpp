/*
 * Collects the invoices and receipts to print, sorts them, prints or previews them and records
 * what was issued. Callers fill PrintTaisyosyaList through the Add methods, may ask PrintConfirm,
 * and then call ExecPrint, which hands the sorted list to the progress dialog; its callback leads
 * through ProgressPrint to PrintTaisyosya for each target. The targets point at the callers'
 * invoice and payment objects, which must stay alive until the list is cleared. ExecPrint and
 * TaisyosyaListPreview both leave the list empty, so it has to be filled again for the next run.
 */
#include "modules/billing/printing/ZUBatchPrint.h"

#include "modules/billing/printing/PrintDlg.h"
#include "modules/billing/printing/ServiceNames.h"
#include "modules/billing/printing/TaisyoListReport.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/engine/ZUSeikyusyo.h"
#include "modules/billing/engine/ZUZandaka.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/reports/ZXPrinter.h"

#include "platform/report/PrintCommand.h"
#include "platform/rtl/ShiftJis.h"

#include <QLabel>

#include <vector>

ZX_REGISTER_CLASS(TZUPrintTaisyosya, TZXBasic)
ZX_REGISTER_CLASS(TZUBatchPrint, TZXBasic)

namespace {

// Texts compare as the bytes the system stores them in.
int compareText(const QString& a, const QString& b)
{
    // CP932 order is not Unicode order: full-width "Ａ" is 82 60 and "ア" is 83 41, so "Ａ" comes
    // first here, although its Unicode value (FF21) is above that of "ア" (30A2).
    const QByteArray left = rtl::toCp932(a).bytes;
    const QByteArray right = rtl::toCp932(b).bytes;
    return left < right ? -1 : (right < left ? 1 : 0);
}

// The stored ID without its padding, filled with "0" on the left to 15 characters, so
// that IDs compare as numbers.
QString paddedId(const QString& storedId)
{
    // Without the fill "9" would sort behind "10" as text; filled, "000000000000009" comes before
    // "000000000000010". An ID longer than 15 characters is not cut.
    return QString(storedId).remove(QLatin1Char('*')).rightJustified(15, QLatin1Char('0'));
}

int compareNumber(int a, int b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Ascending by the order's keys; the main document before its copy.
bool lessTaisyosya(const TZUPrintSortKeys& a, const TZUPrintSortKeys& b, const QString& order)
{
    const int kana = compareText(a.Kana, b.Kana);
    const int id = compareText(paddedId(a.RiyosyaID), paddedId(b.RiyosyaID));
    const int kind = compareNumber(a.KindNumber, b.KindNumber);
    const int number = compareText(a.SeikyusyoNO, b.SeikyusyoNO);
    const int copy = compareNumber(a.Hikae ? 1 : 0, b.Hikae ? 1 : 0);
    // The keys stand in order of weight and the first one that is not 0 decides. Any order other
    // than "1" or "2" sorts by invoice number.
    std::vector<int> keys;
    if (order == QLatin1String("1"))
        keys = {kana, id, kind, number, copy};
    else if (order == QLatin1String("2"))
        keys = {id, kind, number, copy};
    else
        keys = {number, kind, kana, id, copy};
    for (int key : keys)
        if (key != 0)
            return key < 0;
    // Two targets with equal keys must be "not less" in both directions, or this would not be a
    // valid ordering for a sort.
    return false;
}

} // namespace

// TZUPrintTaisyosya

TZUPrintTaisyosya::TZUPrintTaisyosya(TObject* AOwner)
    : TZXBasic(AOwner)
    , TyohyoPattern(MemberInsert(std::make_unique<TZUTyohyoPattern>()))
{
}

TZUPrintTaisyosya::~TZUPrintTaisyosya() = default;

// PrintKbn decides which accessor can answer, so at most one of Seikyusyo and Nyukin is non-null
// for a target. Callers try one and then the other, and treat two nulls as a target with nothing
// to print.
TZUSeikyusyo* TZUPrintTaisyosya::Seikyusyo() const
{
    return PrintKbn == pkRyosyusyo ? nullptr : zx::zx_cast<TZUSeikyusyo>(PrintObject);
}

TZUNyukinKanri* TZUPrintTaisyosya::Nyukin() const
{
    return PrintKbn == pkRyosyusyo ? zx::zx_cast<TZUNyukinKanri>(PrintObject) : nullptr;
}

TZUPrintSortKeys TZUPrintTaisyosya::GetSortKeys() const
{
    TZUPrintSortKeys keys;
    keys.Hikae = IsHikae->Value();
    if (const TZUSeikyusyo* invoice = Seikyusyo()) {
        keys.RiyosyaID = invoice->Riyosya->RiyosyaID();
        keys.Kana = invoice->Riyosya->RiyosyaKanaName();
        keys.SeikyusyoNO = invoice->DispSeikyusyoNO->Text();
        keys.KindNumber = invoice->SeikyusyoHakkoCyohyo->TextToNumber(0);
    } else if (const TZUNyukinKanri* payment = Nyukin()) {
        keys.RiyosyaID = payment->Riyosya->RiyosyaID();
        keys.Kana = payment->Riyosya->RiyosyaKanaName();
        keys.SeikyusyoNO = payment->DispSeikyusyoNO->Text();
        // An invoice takes its kind from its own field, but a receipt is fixed at 3, which puts it
        // behind kinds 1 and 2 where the sort gets as far as the kind.
        keys.KindNumber = 3;
    }
    return keys;
}

QString TZUPrintTaisyosya::GetTitle() const
{
    QString title = PrintKbn == pkSeikyusyo    ? QStringLiteral("請求書")
                    : PrintKbn == pkSeikyuRyosyu ? QStringLiteral("請求書兼領収書")
                                                 : QStringLiteral("領収書");
    if (IsHikae->Value())
        title += QStringLiteral(" [控]");
    return title;
}

QString TZUPrintTaisyosya::GetRiyosyaName() const
{
    if (const TZUSeikyusyo* invoice = Seikyusyo())
        return invoice->Riyosya->RiyosyaName();
    if (const TZUNyukinKanri* payment = Nyukin())
        return payment->Riyosya->RiyosyaName();
    return QString();
}

QString TZUPrintTaisyosya::GetRiyosyaIDText() const
{
    // The ID comes back as stored, with its "*" padding. SortTaisyosya matches recipients on this
    // raw text, and the list report strips the padding for display.
    return GetSortKeys().RiyosyaID;
}

// TZUBatchPrint

TZUBatchPrint::TZUBatchPrint(TObject* AOwner)
    : TZXBasic(AOwner)
    , FProgressDialog(std::make_unique<TZXProgressDialog>())
    , FSeikyuGroup(std::make_unique<TZUSeikyuKanriGroup>())
    , FNyukin(std::make_unique<TZUNyukinKanri>())
    , FZandaka(std::make_unique<TZUSeikyuGZandaka>())
{
    FProgressDialog->ZXCancelMsg = true;
    FProgressDialog->OnZXRunning = [this](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* AObject, int,
                                          const TZXRunList*&, QLabel*& AMessage, TZXRunningStatus&) {
        // The run list holds the targets themselves, so AObject is the one to print now; objects
        // of other classes are passed over.
        if (auto* target = zx::zx_cast<TZUPrintTaisyosya>(AObject))
            ProgressPrint(*target, AMessage);
    };
    // The function must return 1 for a go-ahead; PrintConfirm takes any other result as a refusal.
    ShowPrintDialog = [](TZUBatchPrint& ABatch) {
        TfrmPrintDlg dialog;
        dialog.SetBatchPrint(&ABatch);
        return dialog.showModal();
    };
}

TZUBatchPrint::~TZUBatchPrint() = default;

TZUPrintTaisyosya* TZUBatchPrint::Taisyosya(int AIndex) const
{
    return zx::zx_cast<TZUPrintTaisyosya>(PrintTaisyosyaList->Items(AIndex));
}

QString TZUBatchPrint::SeikyuGroupName() const
{
    // An attached group list has the last word: a number it does not hold gives empty text, with
    // no try at the database. Without a list the group is read into a local object, so
    // FSeikyuGroup, which a print run relies on, is not disturbed.
    if (FSeikyuGroupList != nullptr) {
        const TZUSeikyuKanriGroup* group = FSeikyuGroupList->FindSeikyuGroup(CSeikyuGroupNO->Number());
        return group != nullptr ? group->SeikyuGroupName->Text() : QString();
    }
    TZUSeikyuKanriGroup group;
    group.SeikyuGroupNO->Assign(CSeikyuGroupNO);
    return group.LoadFromDB() ? group.SeikyuGroupName->Text() : QString();
}

void TZUBatchPrint::TaisyosyaClear()
{
    PrintTaisyosyaList->Clear();
}

void TZUBatchPrint::AddSeikyusyo(TZUSeikyusyo& ASeikyusyo, bool AWithHikae)
{
    // Any kind other than "2", an empty one included, is added as a plain invoice.
    const quint8 kind = ASeikyusyo.SeikyusyoHakkoCyohyo->Text() == QLatin1String("2") ? TZUPrintTaisyosya::pkSeikyuRyosyu
                                                                                      : TZUPrintTaisyosya::pkSeikyusyo;
    // The first pass adds the document and the second, if wanted, its copy. With CIsHikae set the
    // first entry is already marked as a copy.
    for (const bool copy : {false, true}) {
        if (copy && !AWithHikae)
            break;
        auto& target = *zx::zx_cast<TZUPrintTaisyosya>(PrintTaisyosyaList->ZXAdd());
        target.PrintKbn = kind;
        // Just the address is kept. The issue status is later updated through this same object,
        // not through the working copy that is printed.
        target.PrintObject = &ASeikyusyo;
        target.IsHikae->SetValue(copy || CIsHikae->Value());
    }
}

void TZUBatchPrint::AddSeikyusyoList(const TZXList& AList, bool AWithHikae)
{
    for (int index = 0; index < AList.Count(); ++index)
        if (auto* invoice = zx::zx_cast<TZUSeikyusyo>(AList.Items(index)))
            AddSeikyusyo(*invoice, AWithHikae);
}

void TZUBatchPrint::AddNyukinRyosyusyo(TZUNyukinKanri& ANyukin, bool AWithHikae)
{
    for (const bool copy : {false, true}) {
        if (copy && !AWithHikae)
            break;
        auto& target = *zx::zx_cast<TZUPrintTaisyosya>(PrintTaisyosyaList->ZXAdd());
        target.PrintKbn = TZUPrintTaisyosya::pkRyosyusyo;
        target.PrintObject = &ANyukin;
        target.IsHikae->SetValue(copy || CIsHikae->Value());
    }
}

void TZUBatchPrint::AddNyukinList(const TZXList& AList, bool AWithHikae)
{
    for (int index = 0; index < AList.Count(); ++index)
        if (auto* payment = zx::zx_cast<TZUNyukinKanri>(AList.Items(index)))
            AddNyukinRyosyusyo(*payment, AWithHikae);
}

// Sorts all targets, then moves the receipts. With invoices for A and B and receipts for A and C,
// the result is invoice A, receipt A, invoice B, receipt C: the receipt of A follows its
// recipient, and that of C, who has no other entry, goes to the end.
void TZUBatchPrint::SortTaisyosya(const QString& AOrder)
{
    PrintTaisyosyaList->SortItems([&AOrder](const TObject* a, const TObject* b) {
        return lessTaisyosya(zx::zx_cast<TZUPrintTaisyosya>(a)->GetSortKeys(), zx::zx_cast<TZUPrintTaisyosya>(b)->GetSortKeys(),
                             AOrder);
    });
    // The receipts go behind the last entry of their recipient, in their sorted order.
    std::vector<std::unique_ptr<TObject>> receipts;
    // The index moves on only when nothing was taken out, because after Extract the next entry
    // already stands at the same index.
    for (int index = 0; index < PrintTaisyosyaList->Count();) {
        if (Taisyosya(index)->PrintKbn == TZUPrintTaisyosya::pkRyosyusyo)
            receipts.push_back(PrintTaisyosyaList->Extract(index));
        else
            ++index;
    }
    // Receipts without a matching entry wait here until the others are placed, then are appended
    // in their sorted order.
    std::vector<std::unique_ptr<TObject>> unplaced;
    for (std::unique_ptr<TObject>& receipt : receipts) {
        const QString id = zx::zx_cast<TZUPrintTaisyosya>(receipt.get())->GetRiyosyaIDText();
        // The search runs from the end, so it also finds a receipt placed a moment ago; a second
        // receipt for the same recipient lands behind the first.
        int at = PrintTaisyosyaList->Count() - 1;
        while (at >= 0 && Taisyosya(at)->GetRiyosyaIDText() != id)
            --at;
        if (at >= 0)
            PrintTaisyosyaList->Insert(at + 1, std::move(receipt));
        else
            unplaced.push_back(std::move(receipt));
    }
    for (std::unique_ptr<TObject>& receipt : unplaced)
        PrintTaisyosyaList->Add(std::move(receipt));
}

void TZUBatchPrint::ExecPrint(int AMode)
{
    if (PrintTaisyosyaList->Count() == 0)
        return;
    // Loading the group up front lets PrintTaisyosya skip the read for targets that belong to this
    // same group.
    FSeikyuGroup->SeikyuGroupNO->Assign(CSeikyuGroupNO);
    FSeikyuGroup->LoadFromDB();
    // The masters as they are now, for every document of the run.
    FServiceNames.reset();
    SortTaisyosya(CSort_SyuturyokuJyun->Text());
    // Mode 1 previews just the first target in sorted order and leaves the list whole; the removal
    // of unprinted targets belongs to the other branch.
    if (AMode == 1) {
        PrintTaisyosya(1, *Taisyosya(0));
    } else {
        TZXRunList targets;
        for (int index = 0; index < PrintTaisyosyaList->Count(); ++index)
            targets.push_back(Taisyosya(index));
        FProgressDialog->Title = QStringLiteral("請求書／領収書 印刷");
        FProgressDialog->SetRunList(&targets);
        // One printer for the run: without one on the system it is asked for once.
        const report::PrintCommand command;
        FProgressDialog->Execute();
        // targets is a local list, so the dialog has to let go of its address before this block
        // ends.
        FProgressDialog->SetRunList(nullptr);
        // A document that did not reach the printer is never marked issued or printed.
        for (int index = PrintTaisyosyaList->Count() - 1; index >= 0; --index)
            if (!Taisyosya(index)->Printed)
                PrintTaisyosyaList->Extract(index);
    }
    // The question comes only if a target is left after the unprinted ones were dropped. A copy
    // run records the copy flags alone, without an issue date.
    if (CIsHakkoStatusUpd->Value() && PrintTaisyosyaList->Count() > 0) {
        if (CIsHikae->Value()) {
            if (ZXR().MWarningQuestion(QStringLiteral("請求書〔控〕または領収書〔控〕を印刷済み状態としてよろしいですか？")))
                UpdateHikaeStatus(QStringLiteral("2"));
        } else if (ZXR().MWarningQuestion(QStringLiteral("請求書または領収書を発行済み状態としてよろしいですか？"))) {
            UpdateHakkoStatus(*CHakkoDate, QStringLiteral("2"));
        }
    }
    // The list is emptied whatever the answer was, even if nothing was recorded.
    TaisyosyaClear();
}

const TZUServiceNames& TZUBatchPrint::ServiceNames()
{
    // The names are read at the first request and kept until the next ExecPrint resets them, which
    // also ends the life of the returned reference. The object is stored before Load runs, so a
    // failed read is not tried again for each document.
    if (!FServiceNames) {
        FServiceNames = std::make_unique<TZUServiceNames>();
        // A master that cannot be read (told by the read) leaves the lines with their codes.
        FServiceNames->Load();
    }
    return *FServiceNames;
}

void TZUBatchPrint::ProgressPrint(TZUPrintTaisyosya& ATarget, QLabel* AMessage)
{
    // The dialog names the document while it prints.
    if (AMessage != nullptr)
        AMessage->setText(ATarget.GetRiyosyaName() + QStringLiteral("様の　") + ATarget.GetTitle() +
                          QStringLiteral("　を印刷しています"));
    PrintTaisyosya(2, ATarget);
}

// Prints or previews one target from a working invoice, so the list's own object is not changed.
// FNyukin, FZandaka, FSeikyuGroup and FTyohyoPattern are set for this target on the way, because
// the form reads them from this object. The result is false, and nothing goes to the printer, when
// the target has no object, the invoice has no lines, or no pattern, printer or form class is
// found.
bool TZUBatchPrint::PrintTaisyosya(int AMode, TZUPrintTaisyosya& ATarget)
{
    auto work = std::make_unique<TZUSeikyusyo>();
    if (TZUSeikyusyo* invoice = ATarget.Seikyusyo()) {
        work->Assign(invoice);
        if (CIsLoadDB->Value())
            work->LoadFromDB();
        // Set after the load, so the kind of the target decides and not the one stored with the
        // invoice.
        work->SeikyusyoHakkoCyohyo->SetText(ATarget.PrintKbn == TZUPrintTaisyosya::pkSeikyusyo ? QStringLiteral("1")
                                                                                                : QStringLiteral("2"));
    } else if (TZUNyukinKanri* payment = ATarget.Nyukin()) {
        FNyukin->Assign(payment);
        // A payment whose ParantClass is "2" is printed as it was handed in, even when CIsLoadDB
        // asks for a fresh read.
        if (FNyukin->ParantClass->Text() != QLatin1String("2") && CIsLoadDB->Value())
            FNyukin->LoadFromDB();
        work->SeikyuTaisyoTuki->Assign(FNyukin->NyukinSeikyuTaisyoTuki);
        work->SeikyuGroupNO->Assign(FNyukin->SeikyuGroupNO);
        work->Riyosya->Assign(FNyukin->Riyosya);
        work->SeikyuNO->Assign(FNyukin->SeikyuNO);
        // A receipt starts from a payment, so the invoice it belongs to is read by the month,
        // group, recipient and number just set. This read does not depend on CIsLoadDB, since the
        // working invoice holds nothing else yet.
        work->LoadFromDB();
        work->SeikyusyoHakkoCyohyo->SetText(QStringLiteral("3"));
    } else {
        return false;
    }
    work->PrintHikaeUmu->SetValue(ATarget.IsHikae->Value());

    FZandaka->SeikyuTaisyoTuki->Assign(work->SeikyuTaisyoTuki);
    FZandaka->SeikyuGroupNO->Assign(work->SeikyuGroupNO);
    FZandaka->Riyosya->Assign(work->Riyosya);
    FZandaka->LoadFromDB();
    // The group is read again only when it differs from the one held. The null test covers a held
    // group that has no number, which the comparison of numbers alone might miss.
    if (work->SeikyuGroupNO->Number() != FSeikyuGroup->SeikyuGroupNO->Number() || FSeikyuGroup->SeikyuGroupNO->IsNull()) {
        FSeikyuGroup->SeikyuGroupNO->Assign(work->SeikyuGroupNO);
        FSeikyuGroup->LoadFromDB();
    }
    // A receipt takes its pattern from the payment, the other kinds from the invoice. A missing or
    // unknown code falls back to the group's default pattern, and that can be absent as well.
    const TZXNumber& code = ATarget.PrintKbn == TZUPrintTaisyosya::pkRyosyusyo ? *FNyukin->CyohyoPatternCD : *work->CyohyoPatternCD;
    TZUTyohyoPattern* pattern = code.IsNull() ? nullptr : FSeikyuGroup->FindTyohyoPattern(code.Number());
    if (pattern == nullptr)
        pattern = FSeikyuGroup->FindTyohyoPattern(FSeikyuGroup->DefaultPatternCode());
    FTyohyoPattern = pattern;
    // The target keeps its own copy because UpdateHakkoStatus runs after all documents are
    // printed, when FTyohyoPattern belongs to the last one, and must still know whether this sheet
    // had a stub.
    if (pattern != nullptr)
        ATarget.TyohyoPattern->Assign(pattern);
    if (work->TaisyoMeisaiList->Count() == 0 || pattern == nullptr || FPrinter == nullptr)
        return false;
    const QString layout = ATarget.PrintKbn == TZUPrintTaisyosya::pkSeikyusyo      ? pattern->SeikyusyoYosiki->Text()
                           : ATarget.PrintKbn == TZUPrintTaisyosya::pkSeikyuRyosyu ? pattern->SeikyuRyosyuYosiki->Text()
                                                                                   : pattern->RyosyusyoYosiki->Text();
    const QMetaObject* formClass = SeikyusyoFormClass(layout);
    if (formClass == nullptr)
        return false;
    // Added only once all checks have passed, so an early return leaves no entry behind in the
    // parameter list.
    FPrinter->ParamList.push_back(this);
    if (AMode == 1) {
        // The invoice moves into a member so that it outlives this call; the next preview replaces
        // it.
        FPreviewed = std::move(work);
        return FPrinter->RepPreview(formClass, FPreviewed.get());
    }
    // Both conditions must hold, because ExecPrint removes every target whose Printed is false
    // before it offers to record the issue.
    ATarget.Printed = FPrinter->RepPrint(formClass, work.get()) && !FPrinter->PrintFailed;
    return ATarget.Printed;
}

QString TZUBatchPrint::HakkoDateDispText(const QString& AKbn)
{
    bool numeric = false;
    // Blanks around the number are ignored, so " 3 " counts as 3. Text that is no number becomes 0
    // and, like any number outside 1 to 7, falls to the default.
    const int kind = AKbn.trimmed().toInt(&numeric);
    switch (numeric ? kind : 0) {
    case 1:
        return QStringLiteral("発行日: 平成 ##年 ##月 ##日");
    case 2:
        return QStringLiteral("発行日: 平成   年   月   日");
    case 3:
        return QStringLiteral("発行日: <未記入>");
    case 4:
        return QStringLiteral("(表示しない)");
    case 5:
        return QStringLiteral("領収日: 平成 ##年 ##月 ##日");
    case 6:
        return QStringLiteral("領収日: 平成   年   月   日");
    case 7:
        return QStringLiteral("領収日: <未記入>　　　　　　　");
    default:
        return QStringLiteral("(帳票パターンを優先)");
    }
}

QString TZUBatchPrint::ConfirmText()
{
    const bool again = CHakkozumiMsg->Value() && ExistsHakkozumi();
    // Each %S is a place for the copy mark. They stay in the text until the last line of the
    // method, which fills them all at once, so any part added in between may use one too.
    QString text = again ? QStringLiteral("請求書%Sまたは領収書%Sは発行済みですが\r\n下記内容で再度発行してもよろしいですか？")
                         : QStringLiteral("請求書%Sまたは領収書%Sを\r\n下記内容で発行してもよろしいですか？");
    const QString& kind = CHakkoSyubetu->Text();
    text += QStringLiteral("\r\n\r\n【発行種別】　") +
            (kind == QLatin1String("2")   ? QStringLiteral("領収書")
             : kind == QLatin1String("3") ? QStringLiteral("請求書／領収書（セット）")
                                          : QStringLiteral("請求書")) +
            QStringLiteral("%S");
    text += CHakkoDate->IsNull() ? QStringLiteral("\r\n【発行日付】　（未設定）")
                                 : QStringLiteral("\r\n【発行日付】　") + CHakkoDate->WarekiShortString();
    text += QStringLiteral("\r\n【表示設定】　") + HakkoDateDispText(CHakkoDateDispKbn->Text());
    if (PrintTaisyosyaList->Count() > 0)
        text += QStringLiteral("\r\n【対象件数】　%1件").arg(PrintTaisyosyaList->Count());
    const QString& order = CSort_SyuturyokuJyun->Text();
    if (order == QLatin1String("1"))
        text += QStringLiteral("\r\n【印刷順序】　フリガナ");
    else if (order == QLatin1String("2"))
        text += QStringLiteral("\r\n【印刷順序】　利用者ID");
    else if (order == QLatin1String("3"))
        text += QStringLiteral("\r\n【印刷順序】　請求書NO");
    return text.replace(QStringLiteral("%S"), CIsHikae->Value() ? QStringLiteral("〔控〕") : QString());
}

bool TZUBatchPrint::PrintConfirm()
{
    if (PrintTaisyosyaList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("対象者がいません"));
        return false;
    }
    // Only "2" asks a plain question; any other value opens the print dialog through
    // ShowPrintDialog, and with no such function set the answer is no.
    if (CPrintDialogKbn->Text() != QLatin1String("2"))
        return ShowPrintDialog && ShowPrintDialog(*this) == 1;
    const bool again = CHakkozumiMsg->Value() && ExistsHakkozumi();
    const QString text = ConfirmText();
    // Documents issued before are asked about as a warning, matching the different opening line
    // that ConfirmText chooses by the same test.
    return again ? ZXR().MWarningQuestion(text) : ZXR().MQuestion(text);
}

bool TZUBatchPrint::ExistsHakkozumi() const
{
    // A copy run looks at the copy-printed flag and any other run at the issued flag. A single
    // target with "2" is enough for true.
    const bool copies = CIsHikae->Value();
    for (int index = 0; index < PrintTaisyosyaList->Count(); ++index) {
        const TZUPrintTaisyosya& target = *Taisyosya(index);
        if (const TZUSeikyusyo* invoice = target.Seikyusyo()) {
            if ((copies ? invoice->SeikyusyoHikaePrintKbn : invoice->SeikyusyoHakkoKbn)->Text() == QLatin1String("2"))
                return true;
        } else if (const TZUNyukinKanri* payment = target.Nyukin()) {
            if ((copies ? payment->RyosyusyoHikaePrintKbn : payment->RyosyusyoHakkoKbn)->Text() == QLatin1String("2"))
                return true;
        }
    }
    return false;
}

// Stops at the first update that fails and returns false; the targets before it keep their new
// status.
bool TZUBatchPrint::UpdateHakkoStatus(const TZXDate& ADate, const QString& AKbn)
{
    for (int index = 0; index < PrintTaisyosyaList->Count(); ++index) {
        TZUPrintTaisyosya& target = *Taisyosya(index);
        const bool copy = target.IsHikae->Value();
        if (TZUSeikyusyo* invoice = target.Seikyusyo()) {
            // A copy sets its own printed flag and goes no further, so the issue date and issue
            // status of the document stay as they are.
            if (copy) {
                if (!invoice->UpdateSeikyusyoHikaePrintKbn(QStringLiteral("2")))
                    return false;
                continue;
            }
            if (!invoice->UpdateSeikyusyoHakko(ADate, AKbn))
                return false;
            // The pattern is the one PrintTaisyosya copied into the target; invoice and invoice
            // with receipt have separate layouts, so each asks about its own stub.
            const bool stub = target.PrintKbn == TZUPrintTaisyosya::pkSeikyusyo ? target.TyohyoPattern->HasSeikyusyoHikae()
                                                                                 : target.TyohyoPattern->HasSeikyuRyosyuHikae();
            // The stub printed on the same sheet; its failure does not stop the others.
            if (stub)
                invoice->UpdateSeikyusyoHikaePrintKbn(QStringLiteral("2"));
        } else if (TZUNyukinKanri* payment = target.Nyukin()) {
            if (copy) {
                if (!payment->UpdateRyosyusyoHikaePrintKbn(QStringLiteral("2")))
                    return false;
                continue;
            }
            if (!payment->UpdateRyosyusyoHakko(ADate, AKbn))
                return false;
            if (target.TyohyoPattern->HasRyosyusyoHikae() && !payment->UpdateRyosyusyoHikaePrintKbn(QStringLiteral("2")))
                return false;
        }
    }
    return true;
}

bool TZUBatchPrint::UpdateHikaeStatus(const QString& AKbn)
{
    for (int index = 0; index < PrintTaisyosyaList->Count(); ++index) {
        TZUPrintTaisyosya& target = *Taisyosya(index);
        // Targets that are not copies are passed over and do not count as a failure.
        if (!target.IsHikae->Value())
            continue;
        if (TZUSeikyusyo* invoice = target.Seikyusyo()) {
            if (!invoice->UpdateSeikyusyoHikaePrintKbn(QStringLiteral("2")))
                return false;
        } else if (TZUNyukinKanri* payment = target.Nyukin()) {
            if (!payment->UpdateRyosyusyoHikaePrintKbn(AKbn))
                return false;
        }
    }
    return true;
}

void TZUBatchPrint::TaisyosyaListPreview()
{
    if (PrintTaisyosyaList->Count() == 0) {
        ZXR().MWarning(QStringLiteral("対象者はいません"));
        return;
    }
    // The same sort as in ExecPrint, so the rows appear in the order in which the documents would
    // print.
    SortTaisyosya(CSort_SyuturyokuJyun->Text());
    if (FPrinter != nullptr)
        FPrinter->RepPreview(&TfrmZXRepALTaisyoList::staticMetaObject, this);
    // The list is emptied even when there is no printer object, so the targets must be added again
    // before a print run.
    TaisyosyaClear();
}
