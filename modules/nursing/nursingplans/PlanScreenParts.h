#pragma once

// What the visit-nursing plan and letter screens build and show alike: their captioned
// edits, their tab pages, and the entries of the recipient's care-level history.

#include <QString>

class QTabWidget;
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

// A new page of the tabs with its object name and caption.
QWidget* page(QTabWidget* ATabs, const char* AName, const QString& ACaption);
void setTabVisible(QTabWidget* ATabs, QWidget* APage, bool AVisible);

// What a care-level entry shows: its certification status ("申請中" while the code has no
// name), its level (none when not coded) and its place in the recipient's history (-1
// without a recipient).
struct TCareLevelNames {
    QString Status;
    const TZBKakusyuCode* Level = nullptr;
    int Position = -1;
};
TCareLevelNames careLevelNames(const TZBKaigoJyoho& AEntry, const TZBKakusyuCodeM* ACodes, const TZBRiyosyaB* ARiyosya);

} // namespace nursingplans
