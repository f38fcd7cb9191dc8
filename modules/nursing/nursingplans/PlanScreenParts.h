#pragma once

// What the visit-nursing plan and letter screens build and show alike: their captioned
// edits, their tab pages, and the entries of the recipient's care-level history.

#include "framework/forms/edits/ZXTextEdits.h"

#include <QString>

#include <functional>
#include <memory>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class TObject;
class TZXComboBoxEdit;
class TZXFieldType;
class TZXMemoEdit;
class TZXBasic;
class TfrmZXBase;
class TZXOpenKey;
class QWidget;
class TZBKaigoJyoho;
class TZBKakusyuCode;
class TZBKakusyuCodeM;
class TZBRiyosyaB;

namespace nursingplans {

// An edit of the parent with its object name and caption.
template <class E>
E* edit(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* e = new E(AParent);
    e->setObjectName(QString::fromLatin1(AName));
    e->SetZXCaption(ACaption);
    return e;
}

// The staff code of a document's author, with the name of the staff member of the code
// beside it as the code is loaded or typed; no name for no code or a code of no staff
// member.
class TStaffCodeEdit : public TZXNumberEdit {
    Q_OBJECT
public:
    explicit TStaffCodeEdit(QWidget* AParent = nullptr);

    QLabel* NameLabel() const { return FName; }
    // The code goes into the document's staff ID with the name of its staff member, which
    // the document prints: never the name of the code it held before.
    void ZXSaveToClass() override;

private:
    void ShowName(const QString& ACode);

    QLabel* FName;
};

// A new page of the tabs with its object name and caption.
QWidget* page(QTabWidget* ATabs, const char* AName, const QString& ACaption);
void setTabVisible(QTabWidget* ATabs, QWidget* APage, bool AVisible);

// A copy opened on its entry screen: the screen edits the document as its caller made it
// from the source (not the stored source read again), and saving stores it as a new
// history of the recipient, never over the source.
void takeCopy(TfrmZXBase& AForm, TZXBasic& ADocument);

// Takes what is being typed in the memo into its text before a command adds to that text,
// so that the addition comes after it; a memo showing its text as it is leaves the text's
// line breaks as they are.
void keepTyped(TZXMemoEdit& AMemo);

// The title row of a plan or letter screen, in the row layout it makes on ATitle: the
// month and the layout of the form, with what AScreenOwn puts between them.
struct TDocumentTitle {
    QLabel* Month = nullptr;
    QLabel* Layout = nullptr;
};
TDocumentTitle fillDocumentTitle(QWidget* ATitle, const std::function<void(QHBoxLayout&)>& AScreenOwn = {});

// The bottom bar of a plan or letter screen, filled into the row layout of ABar: the
// record II jump on the left; what AScreenOwn adds, then print, preview, save and close on
// the right. The screen wires the buttons.
struct TDocumentBar {
    QPushButton* Kiroku2 = nullptr;
    QPushButton* Print = nullptr;
    QPushButton* Preview = nullptr;
    QPushButton* Save = nullptr;
    QPushButton* Close = nullptr;
};
TDocumentBar fillDocumentBar(QWidget* ABar, const std::function<void(QHBoxLayout&)>& AScreenOwn = {});

// What a care-level entry shows: its certification status ("申請中" while the code has no
// name), its level (none when not coded) and its place in the recipient's history (-1
// without a recipient).
struct TCareLevelNames {
    QString Status;
    const TZBKakusyuCode* Level = nullptr;
    int Position = -1;
};
TCareLevelNames careLevelNames(const TZBKaigoJyoho& AEntry, const TZBKakusyuCodeM* ACodes, const TZBRiyosyaB* ARiyosya);

// What an entry of the care-level choice shows: nothing for what is no entry, "自立" for
// being independent, else what AFormat makes of its names.
QString careLevelChoiceText(TObject* AEntry, const TZBKakusyuCodeM* ACodes, const TZBRiyosyaB* ARiyosya,
                            const std::function<QString(const TCareLevelNames&)>& AFormat);

// The choice of the care-level entry a document names: each entry shows as AText words it,
// and the document keeps the entry's sequence number.
void bindCareLevelChoice(TZXComboBoxEdit& ACombo, std::function<QString(TObject*)> AText);

// The question of the care-level caption: whether the certification valid at the end of
// the key's month is to be set.
bool askMonthCertification(const TZXOpenKey& AKey);

// Loads the recipient of the key and offers its care-level history in the choice, being
// independent first, bound to the document's certification number. The recipient owns
// the entries the choice lists, so the caller keeps it as long as the choice shows them.
std::unique_ptr<TZBRiyosyaB> assignCareLevelChoices(TZXComboBoxEdit& ACombo, const TZXOpenKey* AKey,
                                                    TZXFieldType* ANinteiNo);

} // namespace nursingplans
