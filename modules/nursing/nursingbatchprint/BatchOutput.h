#pragma once

// One run of the batch printing: the documents below each ticked physician, recipient
// or addressee loaded, written into their templates and printed, or saved as workbooks
// into the month's folder tree by addressee and recipient.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class TExcelRep;
class TMasterInfo;
class TZBKakusyuCodeM;
class TZLPrintRiyosya;
class TZLPrintSyujii;
class TZLPrintTaisyoRiyosya;
class TZLPrintTeikyosaki;
class TZLTaisyoRiyosya;
class TZXBasic;
class TZXOpenKey;

namespace nursingbatchprint {

// The tab whose ticked rows run.
enum class BatchTab { Riyosya, Syujii, JyohoTeikyo };
// The pressed button's tag.
enum class BatchOutputKind { Print = 1, Export = 2 };

// The export folder kept under [KANGO] EXCELOUTDIR, ending with a separator; where none
// is kept, "Excel出力" in the user's documents folder, which is then kept.
QString fExcelOutDir();
// Keeps the folder as the export folder, with a separator appended when it has none.
void pSetExcelOutDir(const QString& AFolder);

// The output folder (ending with a separator) followed by the month as era year and month.
QString fMonthFolder(const QString& AOutputFolder, rtl::TDateTime AMonth);
// The tab's folder inside the month folder.
QString fTabFolder(const QString& AMonthFolder, BatchTab ATab);
// The physician's surname and given name, each trimmed, joined by a blank.
QString fSyujiiName(const TZLPrintSyujii& ASyujii);
// "未設定" for a physician without a name, else the run counter and his trimmed name.
QString fSyujiiFolder(const TZLPrintSyujii& ASyujii, int ACounter);
// The addressee's kind and trimmed name, with the separator in front; empty for a kind
// other than "1" to "4", whose letters lie directly in the tab's folder.
QString fTeikyosakiFolder(const TZLPrintTeikyosaki& ATeikyosaki);
// ID_name様_<document>_<history>.xls of the document's key. In this and the folders'
// names a separator from the data becomes "_", so that no name leaves its folder.
QString fDocumentFileName(const TZXOpenKey& AKey, const QString& ADocument);

// The progress dialog's label for the object of the tab (a physician, an addressee or a
// document of a recipient).
QString fProgressLabel(const TZXBasic& AObject);

struct BatchOutputSetting {
    // The screen's key: month, service institution, group and project.
    const TZXOpenKey* ScreenKey = nullptr;
    QString TemplateFolder;
    // The export folder, ending with a separator.
    QString OutputFolder;
    BatchOutputKind Kind = BatchOutputKind::Print;
    // "1" plans, "2" reports, "3" both (physician tab).
    QString SyuturyokuNaiyo = QStringLiteral("3");
    // The recipients' plans with the consent lines.
    bool Doui = false;
    // Each document prints by itself, without asking, on the printer by name (the module's
    // report printer; empty: the default one).
    QString PrinterName;
    const TMasterInfo* Master = nullptr;
};

// The work of one run, object by object as the progress dialog hands them over.
class TZLBatchOutput {
public:
    // Loads the codes the organisation uses, which name the care levels in the documents.
    explicit TZLBatchOutput(BatchOutputSetting ASetting);
    ~TZLBatchOutput();

    // A physician begun: the run counter is raised (also for one without a name).
    void BeginSyujii();
    // A physician's plan or report, by the output choice; any other combination does
    // nothing.
    void WriteSyujiiDocument(const TZLPrintSyujii& AParent, const TZLPrintRiyosya& ADocument);
    void WriteRiyosya(const TZLTaisyoRiyosya& APlan);
    void WriteLetter(const TZLPrintTeikyosaki& AParent, const TZLPrintTaisyoRiyosya& ALetter);
    // The recipient's plan written as in the run and shown on screen, neither printed
    // nor saved.
    void ShowRiyosya(const TZLTaisyoRiyosya& APlan);

    int Counter() const { return FCounter; }
    // Documents printed or saved.
    int Written() const { return FWritten; }
    // A document could not be printed: that was told, and no further document of the run
    // is written.
    bool PrintFailed() const { return FPrintFailed; }

private:
    BatchOutputSetting FSetting;
    std::unique_ptr<TZBKakusyuCodeM> FCodes;
    int FCounter = 0;
    int FWritten = 0;
    bool FShow = false;
    bool FPrintFailed = false;

    QString TabFolder(BatchTab ATab) const;
    void Output(TExcelRep& AWriter, const QString& AExportPath);
    void WritePlan(const TZXOpenKey& AKey, bool ADoui, const QString& AExportPath);
};

// One object of a run, as the progress dialog hands it over: at the top (no parent) a
// physician is begun and an addressee opened, both giving the documents below them, or a
// recipient's plan written; below, the parent's document is written.
std::vector<const TZXBasic*> pBatchStep(TZLBatchOutput& AOutput, const TZXBasic* AParent, const TZXBasic& AObject);

// After an export: the tab's folder of the month opened with AOpenFolder, or, when
// nothing was saved there, the warning "出力先フォルダが見つかりません".
void pOpenTabFolder(const BatchOutputSetting& ASetting, BatchTab ATab,
                    const std::function<bool(const QString&)>& AOpenFolder);

// Runs the ticked objects of the tab in their order, each with the objects below it.
// AProgress hears each object's label before its work and returns false to cancel the
// rest of the run; what was done stays. After an export the tab's folder of the month
// is opened with AOpenFolder, or, when nothing was saved there, the warning
// "出力先フォルダが見つかりません".
void pBatchRun(TZLBatchOutput& AOutput, const BatchOutputSetting& ASetting, BatchTab ATab,
               const std::vector<const TZXBasic*>& ATicked, const std::function<bool(const QString&)>& AProgress,
               const std::function<bool(const QString&)>& AOpenFolder);

} // namespace nursingbatchprint
