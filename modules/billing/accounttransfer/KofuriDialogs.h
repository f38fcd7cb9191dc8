#pragma once

// The small dialogs of the workflow's steps. Each takes the run it sets (and what it
// needs besides), writes nothing to the database and closes with 1 on "実行" once its
// check passes, with 2 otherwise; the workflow screen goes on only on 1.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TZUKofuri;
class TZUKofuriGroup;
class TZXDate;
class TZXSelMonthA;

namespace accounttransfer {
class TransferMediaOutput;

// Whether the output format is one of the post-office formats ("2", "5") that carry no
// new-customer code.
bool IsYucyoSinkiFormat(const QString& ASakuseiKbn);
// Whether the output format requires a new-customer code ("1", "3").
bool IsSinkiCodeRequired(const QString& ASakuseiKbn);
// Fills the new-customer code choice: empty, "0" その他, "1" 第1回引落分, "2" 変更分.
void FillSinkiCodes(QComboBox& ACombo);
} // namespace accounttransfer

// 口座振替データ取込: the options of taking every invoice in.
class TfrmTorikomi : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmTorikomi(QWidget* AParent = nullptr);

    // Sets T_Funobun and T_SyokiMisyukin to false; failed lines cannot be chosen while an
    // earlier run of the account is unconfirmed. False (shown) when that cannot be read:
    // the dialog is not to be shown then.
    bool Open(TZUKofuri& AKofuri);

    QComboBox* cboSinkiCode = nullptr;
    QCheckBox* chkFunobun = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    // The new code is required for formats "1" and "3".
    bool ZXFormSetCheck();

private:
    void btnSaveClick();

    TZUKofuri* FKofuri = nullptr;
};

// 口座振替ﾃﾞｰﾀ　《媒体出力》: the folder, file name, debit dates, output unit and line
// order of a media output. The folder last chosen is offered again.
class TfrmBaitaiOutput : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmBaitaiOutput(QWidget* AParent = nullptr);

    // The run (loaded with its lines), the current group (for the account's re-transfer
    // setting) and the output, which remembers the folder.
    void Open(TZUKofuri& AKofuri, const TZUKofuriGroup& AGroup, accounttransfer::TransferMediaOutput& AOutput);

    QLabel* lblSakuseiKbn = nullptr;
    QLabel* lblOutPutMeisaiOrder = nullptr;
    QCheckBox* chkHikiotosiDate = nullptr;
    QDateEdit* dtpHikiotosiDate = nullptr;
    QCheckBox* chkSaiFurikaeDate = nullptr;
    QDateEdit* dtpSaiFurikaeDate = nullptr;
    QComboBox* cboOutPutTani = nullptr;
    QLineEdit* edtFileSyuturyokuSaki = nullptr;
    QPushButton* btnSansyo = nullptr;
    QLineEdit* edtFileName = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    // Refusals in order: a unit "0" recorded by an older version; lines without a debit
    // date; for the post-office formats before the first output, the re-transfer date
    // against the account's setting and the two dates equal.
    bool ZXFormSetCheck();
    void btnSansyoClick();
    void btnSaveClick();

private:
    void SaveToRun();

    TZUKofuri* FKofuri = nullptr;
    accounttransfer::TransferMediaOutput* FOutput = nullptr;
    // The account's re-transfer setting as found in the current group; empty when not.
    QString FYucyoSaiFurikae;
};

// 口座振替ﾃﾞｰﾀ　《入金処理》: the month the payments are posted in.
class TfrmNyukinSyori : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmNyukinSyori(QWidget* AParent = nullptr);
    ~TfrmNyukinSyori() override;

    // Offers the month of the run's debit date first (the run's month without one), from
    // the later of the run's month and the group's first month to six months after the
    // chosen month.
    void Open(TZUKofuri& AKofuri, const TZUKofuriGroup& AGroup);

    TZXSelMonthA* slmNyukinTaisyoTuki = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    void slmNyukinTaisyoTukiZXChange();

protected:
    // Closing after another month was chosen asks whether to run with it.
    bool doCloseQuery() override;

private:
    void btnSaveClick();
    void btnCloseClick();
    // Yes runs with the chosen month (OK); No closes without; Cancel stays.
    enum class Leave { Run, Dropped, Stay };
    Leave LeaveCheck();

    TZUKofuri* FKofuri = nullptr;
    const TZUKofuriGroup* FGroup = nullptr;
    bool FRebinding = false;
    bool FBound = false;
    // The month the dialog offered at its opening.
    rtl::TDateTime FOpenedMonth = 0;
};
