#pragma once

// The situation codes the date dialogs offer: the reason a home service stopped, where a
// resident was before admission and went after discharge. Radio dialogs show button n for
// code n; list dialogs use the item index as the code. Which codes are offered depends on
// the fee revision of the service month.

#include <QStringList>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QWidget;

namespace statementeditor {

QStringList stopReasonCaptions();
// The radio captions of where a resident went after discharge (code n: button n).
QStringList dischargeSituationCaptions();
// Whether the form's residents move in and out (入居/退居) rather than being admitted and
// discharged: group living and specified facilities.
bool residentialWording(int yosikiCD);

// A group of nine radio buttons RadioButton1..9 with the captions (button n: code n); a
// click of button n runs clicked(n).
QGroupBox* situationGroup(QWidget* parent, const char* name, const QString& title, const QStringList& captions,
                          std::array<QRadioButton*, 9>& buttons, const std::function<void(int)>& clicked);
// Buttons 1 to 5 before April 2006; from then 1 and 3 to 8, and 9 from April 2018.
void showSituationButtons(const std::array<QRadioButton*, 9>& buttons, int serviceYM);
void uncheck(QRadioButton& button);
void uncheckAll(const std::array<QRadioButton*, 9>& buttons);
// The number of the checked button, -1 when none.
int checkedNumber(const std::array<QRadioButton*, 9>& buttons);

// The 入所前の状況 and 退所後の状況 lists of the service month (item 9 from April 2018);
// pointWording: the 入所前の状況 items written "1.居宅 " instead of "1: 居宅 ".
void fillNyusyoMaeList(QComboBox& list, int serviceYM, bool pointWording);
void fillTaisyoGoList(QComboBox& list, int serviceYM);
// Selects the item of the code; none when the list has no such item.
void selectCode(QComboBox& list, int code);

} // namespace statementeditor
