#include "modules/nursing/nursingbatchprint/BatchOutput.h"

#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"

#include "modules/nursing/plans/PlanMasterTexts.h"
#include "modules/nursing/plans/ZLHoukokuExcelRep.h"
#include "modules/nursing/plans/ZLJyohoTeikyoExcelRep.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "platform/report/PrintCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace nursingbatchprint {

namespace {

QString fullName(const TZLPrintSyujii& ASyujii)
{
    return ASyujii.SyujiiName->Sei().trimmed() + QStringLiteral(" ") + ASyujii.SyujiiName->Mei().trimmed();
}

bool hasName(const TZLPrintSyujii& ASyujii)
{
    return !(ASyujii.SyujiiName->Sei().trimmed().isEmpty() && ASyujii.SyujiiName->Mei().trimmed().isEmpty());
}

// A name from the data as one folder or file name part: its separators would otherwise
// place the file in another folder.
QString pathPart(QString AName)
{
    for (const QChar separator : {QChar(u'/'), QChar(u'\\'), QChar(u'\0')})
        AName.replace(separator, u'_');
    return AName;
}

QString recipientLabel(const TZXBasic& ADocument)
{
    return ADocument.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() + QStringLiteral("様のデータ処理を行っています");
}

} // namespace

QString fSyujiiName(const TZLPrintSyujii& ASyujii)
{
    return fullName(ASyujii);
}

QString fExcelOutDir()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString standard = QDir(documents).filePath(QStringLiteral("Excel出力")) + QStringLiteral("/");
    const QString folder = ZXR().ZXIniRead(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR"), standard);
    // A folder the user emptied is the standard one again.
    if (folder.trimmed().isEmpty()) {
        pSetExcelOutDir(standard);
        return standard;
    }
    return folder.endsWith(u'/') ? folder : folder + QStringLiteral("/");
}

void pSetExcelOutDir(const QString& AFolder)
{
    const QString folder = AFolder.isEmpty() || AFolder.endsWith(u'/') ? AFolder : AFolder + QStringLiteral("/");
    ZXR().ZXIniWrite(QStringLiteral("KANGO"), QStringLiteral("EXCELOUTDIR"), folder);
}

QString fMonthFolder(const QString& AOutputFolder, rtl::TDateTime AMonth)
{
    return AOutputFolder + ZXR().DWarekiMonthString(AMonth);
}

QString fTabFolder(const QString& AMonthFolder, BatchTab ATab)
{
    switch (ATab) {
    case BatchTab::Syujii:
        return AMonthFolder + QStringLiteral("/計画書報告書（主治医宛）");
    case BatchTab::Riyosya:
        return AMonthFolder + QStringLiteral("/計画書（利用者宛）");
    case BatchTab::JyohoTeikyo:
        break;
    }
    return AMonthFolder + QStringLiteral("/情報提供書");
}

QString fSyujiiFolder(const TZLPrintSyujii& ASyujii, int ACounter)
{
    if (!hasName(ASyujii))
        return QStringLiteral("未設定");
    return pathPart(QString::number(ACounter) + fullName(ASyujii).trimmed());
}

QString fTeikyosakiFolder(const TZLPrintTeikyosaki& ATeikyosaki)
{
    static const char16_t* const kinds[] = {u"/(市町村宛) ", u"/(保健所長宛) ", u"/(学校宛) ", u"/(医療機関宛) "};
    const QString kind = ATeikyosaki.JyohoTeikyoSakiKbn->Text();
    if (kind.size() != 1 || kind[0] < u'1' || kind[0] > u'4')
        return QString();
    return QString::fromUtf16(kinds[kind[0].unicode() - u'1']) + pathPart(ATeikyosaki.JyohoTeikyoSakiName->Text().trimmed());
}

QString fDocumentFileName(const TZXOpenKey& AKey, const QString& ADocument)
{
    return pathPart(AKey.ZXRiyosyaID()->GetRiyosyaID(1) + QStringLiteral("_") + AKey.ZXRiyosyaID()->RiyosyaName() +
                    QStringLiteral("様_") + ADocument + QStringLiteral("_") +
                    QString::number(AKey.ZXRirekiNO()->Number()) + QStringLiteral(".xls"));
}

QString fProgressLabel(const TZXBasic& AObject)
{
    if (const auto* syujii = zx::zx_cast<TZLPrintSyujii>(&AObject)) {
        if (!hasName(*syujii))
            return QStringLiteral("[主治医] <未設定> のデータ処理を行っています");
        return QStringLiteral("[主治医]") + fullName(*syujii) + QStringLiteral("様のデータ処理を行っています");
    }
    if (const auto* teikyosaki = zx::zx_cast<TZLPrintTeikyosaki>(&AObject))
        return QStringLiteral("[情報提供先]") + teikyosaki->JyohoTeikyoSakiName->Text() +
               QStringLiteral("のデータ処理を行っています");
    return recipientLabel(AObject);
}

TZLBatchOutput::TZLBatchOutput(BatchOutputSetting ASetting)
    : FSetting(std::move(ASetting)), FCodes(std::make_unique<TZBKakusyuCodeM>())
{
    if (FSetting.ScreenKey != nullptr)
        FCodes->OpenKeyAssign(FSetting.ScreenKey);
    FCodes->CRiyoOnly->SetValue(true);
    FCodes->LoadFromDB();
}

TZLBatchOutput::~TZLBatchOutput() = default;

QString TZLBatchOutput::TabFolder(BatchTab ATab) const
{
    return fTabFolder(fMonthFolder(FSetting.OutputFolder, FSetting.ScreenKey->ZXMonthDate()->Date()), ATab);
}

void TZLBatchOutput::BeginSyujii()
{
    ++FCounter;
}

void TZLBatchOutput::Output(TExcelRep& AWriter, const QString& AExportPath)
{
    // A missing template has been told by TemplateOpen; the run goes on.
    if (AWriter.WorkBook() == nullptr)
        return;
    if (FShow) {
        AWriter.ExcelShow();
        return;
    }
    bool done = false;
    if (FSetting.Kind == BatchOutputKind::Export) {
        done = AWriter.ExcelSaveAs(AExportPath);
    } else if (!FPrintFailed) {
        // A printer that cannot be used is told by the first document; the others would
        // only tell it again.
        AWriter.PrinterName = FSetting.PrinterName;
        done = AWriter.ExcelPrint();
        FPrintFailed = !done;
    }
    AWriter.ExcelClose();
    FWritten += done ? 1 : 0;
}

void TZLBatchOutput::WritePlan(const TZXOpenKey& AKey, bool ADoui, const QString& AExportPath)
{
    TZLKangoKeikakusyo plan;
    plan.OpenKeyAssign(&AKey);
    if (!plan.LoadFromDB())
        return;
    TZLKeikakuExcelRep writer;
    writer.Doui = ADoui;
    fSetPlanMasterTexts(writer, plan, *FCodes, FSetting.Master);
    const QString name = ADoui ? plan.GetDouiTemplateFileName() : plan.GetTemplateFileName();
    writer.TemplateOpen(QDir(FSetting.TemplateFolder).filePath(name), QString(), &plan);
    Output(writer, AExportPath);
}

void TZLBatchOutput::WriteSyujiiDocument(const TZLPrintSyujii& AParent, const TZLPrintRiyosya& ADocument)
{
    const QString& choice = FSetting.SyuturyokuNaiyo;
    const QString kind = ADocument.DataKbn->Text();
    const TZXOpenKey& key = *ADocument.ZXOpenKey();
    const QString folder = TabFolder(BatchTab::Syujii) + QStringLiteral("/") + fSyujiiFolder(AParent, FCounter) +
                           QStringLiteral("/");
    if (kind == QStringLiteral("1") && (choice == QStringLiteral("1") || choice == QStringLiteral("3"))) {
        WritePlan(key, false, folder + fDocumentFileName(key, QStringLiteral("訪問看護計画書")));
        return;
    }
    if (kind != QStringLiteral("2") || (choice != QStringLiteral("2") && choice != QStringLiteral("3")))
        return;
    TZLKangoKeikakusyo plan;
    plan.OpenKeyAssign(&key);
    plan.CPrevMonthDate->SetDate(rtl::incMonth(key.ZXMonthDate()->Date(), -1));
    if (!plan.LoadFromDB())
        return;
    TZLHoukokuExcelRep writer;
    fSetPlanMasterTexts(writer, plan, *FCodes, FSetting.Master);
    writer.TemplateOpen(QDir(FSetting.TemplateFolder).filePath(plan.GetHokokusyoTemplateFileName()), QString(), &plan);
    Output(writer, folder + fDocumentFileName(key, QStringLiteral("訪問看護報告書")));
}

void TZLBatchOutput::WriteRiyosya(const TZLTaisyoRiyosya& APlan)
{
    const TZXOpenKey& key = *APlan.ZXOpenKey();
    WritePlan(key, FSetting.Doui,
              TabFolder(BatchTab::Riyosya) + QStringLiteral("/") + fDocumentFileName(key, QStringLiteral("訪問看護計画書")));
}

void TZLBatchOutput::ShowRiyosya(const TZLTaisyoRiyosya& APlan)
{
    FShow = true;
    WritePlan(*APlan.ZXOpenKey(), FSetting.Doui, QString());
    FShow = false;
}

void TZLBatchOutput::WriteLetter(const TZLPrintTeikyosaki& AParent, const TZLPrintTaisyoRiyosya& ALetter)
{
    const TZXOpenKey& key = *ALetter.ZXOpenKey();
    TZLKangoJyohoteikyo letter;
    letter.OpenKeyAssign(&key);
    if (!letter.LoadFromDB())
        return;
    TZLJyohoTeikyoExcelRep writer;
    fSetJyohoteikyoMasterTexts(writer, letter, *FCodes, FSetting.Master);
    writer.TemplateOpen(QDir(FSetting.TemplateFolder).filePath(fGetJyohoteikyoTemplateFileName(letter)), QString(),
                        &letter);
    Output(writer,
           TabFolder(BatchTab::JyohoTeikyo) + fTeikyosakiFolder(AParent) + QStringLiteral("/") +
               fDocumentFileName(key, QStringLiteral("訪問看護情報提供書")));
}

std::vector<const TZXBasic*> pBatchStep(TZLBatchOutput& AOutput, const TZXBasic* AParent, const TZXBasic& AObject)
{
    std::vector<const TZXBasic*> below;
    if (const auto* syujii = zx::zx_cast<TZLPrintSyujii>(AParent)) {
        if (const auto* document = zx::zx_cast<TZLPrintRiyosya>(&AObject))
            AOutput.WriteSyujiiDocument(*syujii, *document);
    } else if (const auto* teikyosaki = zx::zx_cast<TZLPrintTeikyosaki>(AParent)) {
        if (const auto* letter = zx::zx_cast<TZLPrintTaisyoRiyosya>(&AObject))
            AOutput.WriteLetter(*teikyosaki, *letter);
    } else if (const auto* physician = zx::zx_cast<TZLPrintSyujii>(&AObject)) {
        AOutput.BeginSyujii();
        for (int index = 0; index < physician->PrintRiyosyaList->Count(); ++index)
            below.push_back(physician->Riyosya(index));
    } else if (const auto* addressee = zx::zx_cast<TZLPrintTeikyosaki>(&AObject)) {
        for (int index = 0; index < addressee->PrintTaisyoRiyosyaList->Count(); ++index)
            below.push_back(addressee->TaisyoRiyosya(index));
    } else if (const auto* plan = zx::zx_cast<TZLTaisyoRiyosya>(&AObject)) {
        AOutput.WriteRiyosya(*plan);
    }
    return below;
}

void pOpenTabFolder(const BatchOutputSetting& ASetting, BatchTab ATab,
                    const std::function<bool(const QString&)>& AOpenFolder)
{
    if (ASetting.Kind != BatchOutputKind::Export || ASetting.ScreenKey == nullptr)
        return;
    const QString folder =
        fTabFolder(fMonthFolder(ASetting.OutputFolder, ASetting.ScreenKey->ZXMonthDate()->Date()), ATab);
    if (QFileInfo(folder).isDir() && AOpenFolder)
        AOpenFolder(folder);
    else
        ZXR().MWarning(QStringLiteral("出力先フォルダが見つかりません"));
}

void pBatchRun(TZLBatchOutput& AOutput, const BatchOutputSetting& ASetting, BatchTab ATab,
               const std::vector<const TZXBasic*>& ATicked, const std::function<bool(const QString&)>& AProgress,
               const std::function<bool(const QString&)>& AOpenFolder)
{
    const auto go = [&](const TZXBasic& AObject) {
        return !AOutput.PrintFailed() && (!AProgress || AProgress(fProgressLabel(AObject)));
    };
    // One printer for the run: without one on the system it is asked for once.
    const report::PrintCommand command;
    bool running = true;
    for (const TZXBasic* object : ATicked) {
        if (!(running = go(*object)))
            break;
        for (const TZXBasic* document : pBatchStep(AOutput, nullptr, *object)) {
            if (!(running = go(*document)))
                break;
            pBatchStep(AOutput, object, *document);
        }
        if (!running)
            break;
    }
    pOpenTabFolder(ASetting, ATab, AOpenFolder);
}

} // namespace nursingbatchprint
