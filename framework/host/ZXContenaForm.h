#pragma once

// The container every registry program started from a menu is shown in: the program's
// form embedded in a scroll box, a command bar whose buttons the registry switches on
// per program (save, cancel or close, print, preview, environment setting), the related
// tasks and reports of the task as pop-up menus, a line naming the rights the user
// lacks on the screen, the size remembered per program form, and the recipient lock
// of the shown record released when it closes.

#include "platform/ui/Form.h"

#include <QHash>
#include <QString>

class QLabel;
class QMenu;
class QScrollArea;
class QToolButton;
class QWidget;
class TfrmZXBase;
class TZXLoadProgram;
class TZXRunSelectCtrl;
class TZXUnyoGyomu;
class TZXUnyoReport;

class TfrmContenaForm : public ui::Form {
    Q_OBJECT
public:
    // The entry outlives the container; its form is embedded at once (FormCreate).
    explicit TfrmContenaForm(TZXLoadProgram& AProgram, QWidget* parent = nullptr);
    ~TfrmContenaForm() override;

    QScrollArea* scrContena = nullptr;
    QMenu* popRelatedGyomu = nullptr;
    QMenu* popRelatedReport = nullptr;
    QLabel* pnlAccessInfo = nullptr;
    QWidget* pnlCommandBar = nullptr;
    QToolButton* spbRelatedGyomu = nullptr;
    QToolButton* spbRelatedReport = nullptr;
    QWidget* pnlRightCommand = nullptr;
    QToolButton* spbEnvSet = nullptr;
    QToolButton* spbPrint = nullptr;
    QToolButton* spbPreview = nullptr;
    QToolButton* spbSave = nullptr;
    QToolButton* spbClose = nullptr;
    QWidget* pnlTitle = nullptr;
    QLabel* lblTitle = nullptr;
    QWidget* pnlFormMenu = nullptr;
    TZXRunSelectCtrl* rscFormMenu = nullptr;

    // 0 not shown yet, 1 the embedded forms are being shown the first time, 2 shown.
    int DisplayState() const { return FDisplayState; }

    // The program shown.
    const TZXLoadProgram& LoadProgram() const { return FProgram; }

    // The settings-file section of the program form's remembered bounds.
    QString FormRectSection() const;

    void spbSaveClick();
    void spbCloseClick();
    void spbRelatedReportClick(QToolButton* ASender);
    // Opens the environment screen of the program for its data object's key.
    void spbEnvSetClick();
    // Runs what the sender (a related menu entry, or the print or preview button)
    // is bound to: a related task by its program kind (1 in a new container, 2 its
    // form through the module loader), or a related report, printed (after asking)
    // from the print button and previewed otherwise. The container is disabled
    // meanwhile.
    void RelatedItemClick(QObject* ASender);

    // The missing-rights line for the rights bits of the user's entry on the task;
    // empty when everything is granted.
    static QString AccessInfoText(quint8 ARights);

protected:
    void doShow() override;
    bool doCloseQuery() override;
    void doClose(ui::CloseAction& action) override;

private:
    TfrmZXBase* ProgramBase() const;
    void SetCommandButtons();
    void SetRelatedMenus();
    void ShowAccessInfo();
    void RestoreFormRect();
    void FirstDisplay();
    void ReleaseRecipientLock(TfrmZXBase& ABase);
    void RunRelatedGyomu(const TZXUnyoGyomu& AGyomu);
    void RunRelatedReport(const TZXUnyoReport& AReport, QObject* ASender);

    TZXLoadProgram& FProgram;
    int FDisplayState = 0;
    // What the related menu entries and the print and preview buttons run; the
    // operation groups own the entries.
    QHash<const QObject*, const TZXUnyoGyomu*> FBoundGyomu;
    QHash<const QObject*, const TZXUnyoReport*> FBoundReport;
};
