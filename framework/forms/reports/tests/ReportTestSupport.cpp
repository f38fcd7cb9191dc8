#include "ReportTestSupport.h"

namespace reporttest {

bool TScriptedDialogs::setUpPrinter(QPrinter& printer, int, QWidget*)
{
    return PrinterSetup ? PrinterSetup(printer) : false;
}

QString TScriptedDialogs::textFileName(const QString&, QWidget*)
{
    return TextFile;
}

bool TScriptedDialogs::SaveFile(TZXSaveRequest& ARequest, QWidget*)
{
    SaveRequests.push_back(ARequest);
    return Save ? Save(ARequest) : false;
}

TMessageScope::TMessageScope()
    : FPrevious(ui::installMessageService(&Messages))
{
}

TMessageScope::~TMessageScope()
{
    ui::installMessageService(FPrevious);
}

QStringList textsNamed(const report::Page& APage, const QString& AName)
{
    QStringList texts;
    for (const report::PageItem* item : APage.itemsNamed(AName))
        texts.push_back(item->text());
    return texts;
}

} // namespace reporttest
