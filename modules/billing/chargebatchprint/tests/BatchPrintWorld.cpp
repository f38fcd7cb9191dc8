#include "BatchPrintWorld.h"

#include "framework/forms/reports/ZXRepBase.h"
#include "modules/billing/engine/ZUSeikyusyo.h"

#include "platform/report/PageModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

namespace batchtest {

RecordingPrinter::RecordingPrinter()
{
    printer.PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    printer.SystemDefaultPrinter = [] { return QStringLiteral("PDF"); };
    runner.Install(printer);
    auto run = printer.OnRun;
    printer.OnRun = [this, run](TZXPrinter& caller, int kind, const QMetaObject* formClass, TZXData* target) {
        const bool print = kind == TZXPrinter::rkPrint || (kind == TZXPrinter::rkPreview && previewsPrint);
        if (print)
            runner.Settings.OutputFileName =
                folder.filePath(QStringLiteral("%1%2.pdf").arg(printsFail ? QStringLiteral("無いフォルダ/") : QString()).arg(++files));
        run(caller, print ? TZXPrinter::rkPrint : kind, formClass, target);
        QString what = QString::fromLatin1(kind == TZXPrinter::rkPreview ? "preview " : "print ") +
                       QString::fromLatin1(formClass->className());
        if (const auto* invoice = zx::zx_cast<TZUSeikyusyo>(target))
            what += QLatin1Char(' ') + invoice->SeikyusyoHakkoCyohyo->Text() + (invoice->PrintHikaeUmu->Value() ? QStringLiteral("控 ") : QStringLiteral(" ")) +
                    invoice->Riyosya->RiyosyaID_D();
        runs << what;
        if (TfrmZXRepBase* form = runner.LastForm())
            for (const report::Page& page : form->Document().pages)
                texts << page.texts().join(QLatin1Char('|'));
    };
}

QString RecordingPrinter::lastFile() const
{
    return folder.filePath(QStringLiteral("%1.pdf").arg(files));
}

void BatchWorld::SetUp()
{
    BillingWorld::SetUp();
    if (IsSkipped())
        return;
    ASSERT_TRUE(createInvoices(billingtest::kMonth, QStringLiteral("1")));
}

std::unique_ptr<TZUBatchPrint> BatchWorld::batch()
{
    auto made = std::make_unique<TZUBatchPrint>();
    made->CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    made->CSeikyuTaisyoTuki->SetAsYYYYMM(billingtest::kMonth);
    made->CSeikyuTaisyoTuki->SetIsNull(false);
    made->CSort_SyuturyokuJyun->SetText(QStringLiteral("2"));
    made->SetPrinter(&recorder.printer);
    return made;
}

void waitForTheDialogToClose(ui::Form& form)
{
    const QDeadlineTimer deadline(20000);
    while (form.modalResult() == ui::mrNone && !deadline.hasExpired())
        ui::Application::processMessages();
}

} // namespace batchtest
