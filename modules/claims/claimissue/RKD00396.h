#pragma once

// "環境設定": the workstation's claim output settings. The medium (transmission over an ISDN
// line or over the internet, FD or CD-R) with the folder of each, how FD or CD-R output is
// split, and whether transmission files are packed. "設定" stores them in the settings file
// and closes (modal result 1); "閉じる" closes without storing (2).

#include "modules/claims/claimissue/ClaimOutputSettings.h"

#include "platform/ui/Form.h"

#include <functional>
#include <memory>

class TZXButton;
class TZXEdit;
class TZXRadioButton;
class TZXRadioGroup;

class TfrmKankySet : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmKankySet(QWidget* parent = nullptr);
    ~TfrmKankySet() override;

    TZXRadioButton* DnsRBtn = nullptr;
    TZXEdit* DnsDirEdit = nullptr;
    TZXButton* bibDPath = nullptr;
    TZXRadioButton* InternetRBtn = nullptr;
    TZXEdit* InternetDirEdit = nullptr;
    TZXButton* bibIPath = nullptr;
    TZXRadioButton* FdRBtn = nullptr;
    TZXEdit* FdDriveEdit = nullptr;
    TZXButton* bibFPath = nullptr;
    TZXRadioButton* MoRBtn = nullptr;  // never shown
    TZXEdit* MoDriveEdit = nullptr;
    TZXButton* bibMPath = nullptr;
    TZXRadioGroup* KbnRG1 = nullptr;
    TZXRadioGroup* KbnRG2 = nullptr;
    TZXRadioGroup* ragDensoCompress = nullptr;
    TZXButton* bib_1 = nullptr;
    TZXButton* bib_2 = nullptr;

    // The settings the dialog shows and stores; the installation's until set.
    void SetSettings(std::unique_ptr<claimissue::TClaimOutputSettings> settings);

    // Chooses a folder starting at the given one; true with the folder chosen. The
    // framework's folder dialog until set.
    using FolderChooser = std::function<bool(QWidget* owner, const QString& start, QString& chosen)>;
    void SetFolderChooser(FolderChooser chooser) { m_chooseFolder = std::move(chooser); }

    void FormShow();
    void bib_1Click();
    void bib_2Click();

protected:
    void doShow() override;

private:
    void choose(TZXEdit* field, TZXRadioButton* radio);
    void markChosen();

    std::unique_ptr<claimissue::TClaimOutputSettings> m_settings;
    FolderChooser m_chooseFolder;
};
