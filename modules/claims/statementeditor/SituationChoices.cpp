/*
 * Builds and reads the widgets for choosing a situation code, where one number serves as button
 * number, list index and stored code. Radio dialogs get nine buttons from situationGroup, which
 * fills the caller's array; the show, uncheck and read functions then work on that array. List
 * dialogs fill a combo box for the service month first and select the code afterwards, since the
 * fill clears the list.
 */
#include "modules/claims/statementeditor/SituationChoices.h"

#include "calc/FeeRevisionDates.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QRadioButton>

namespace statementeditor {

QStringList stopReasonCaptions()
{
    return {QStringLiteral("１．非該当"),
            QStringLiteral("２．介護保険施設"),
            QStringLiteral("３．医療機関入院"),
            QStringLiteral("４．死亡"),
            QStringLiteral("５．その他"),
            QStringLiteral("６．介護老人福祉施設入所"),
            QStringLiteral("７．介護老人保健施設入所"),
            QStringLiteral("８．介護療養型医療施設入院"),
            QStringLiteral("９．介護医療院入所（H30.4～）")};
}

QStringList dischargeSituationCaptions()
{
    QStringList captions = stopReasonCaptions();
    // Entry 0 is the one caption that differs, so a change to the other stop reasons also shows in
    // the discharge dialog.
    captions[0] = QStringLiteral("１．居宅");
    return captions;
}

bool residentialWording(int yosikiCD)
{
    return yosikiCD == 5 || yosikiCD == 62 || yosikiCD == 63 || yosikiCD == 64;
}

QGroupBox* situationGroup(QWidget* parent, const char* name, const QString& title, const QStringList& captions,
                          std::array<QRadioButton*, 9>& buttons, const std::function<void(int)>& clicked)
{
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(group);
    for (int n = 1; n <= 9; ++n) {
        // The captions are indexed without a check, so the list must hold at least nine. The group
        // owns the buttons, and the caller's array merely points at them.
        auto* button = new QRadioButton(captions[n - 1], group);
        button->setObjectName(QStringLiteral("RadioButton%1").arg(n));
        buttons[std::size_t(n - 1)] = button;
        column->addWidget(button);
        // The signal is clicked, not toggled, so checking a button from code does not run the
        // callback. Both clicked and n are captured by value because they are gone when the user
        // clicks.
        QObject::connect(button, &QRadioButton::clicked, group, [clicked, n] { clicked(n); });
    }
    return group;
}

void showSituationButtons(const std::array<QRadioButton*, 9>& buttons, int serviceYM)
{
    const bool from200604 = fChkSinTeikyo200604(serviceYM);
    for (int n = 1; n <= 9; ++n) {
        bool shown = n <= 5;
        if (from200604)
            shown = n != 2 && (n <= 8 || fChkSinTeikyo201804(serviceYM));
        buttons[std::size_t(n - 1)]->setVisible(shown);
    }
}

void uncheck(QRadioButton& button)
{
    // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity is
    // switched off for the moment and restored afterwards.
    button.setAutoExclusive(false);
    button.setChecked(false);
    button.setAutoExclusive(true);
}

void uncheckAll(const std::array<QRadioButton*, 9>& buttons)
{
    for (QRadioButton* button : buttons)
        uncheck(*button);
}

int checkedNumber(const std::array<QRadioButton*, 9>& buttons)
{
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i]->isChecked())
            return int(i) + 1;
    }
    return -1;
}

void fillNyusyoMaeList(QComboBox& list, int serviceYM, bool pointWording)
{
    static const char* const names[] = {"居宅 ", "医療機関", "介護老人福祉施設", "介護老人保健施設 ", "介護療養型医療施設",
                                        "認知症対応型共同生活介護", "特定入居者生活介護", "その他"};
    list.clear();
    // The unset item takes index 0, which puts item n at index n, as selectCode needs.
    list.addItem(QStringLiteral("（未設定）"));
    for (int n = 1; n <= 8; ++n)
        list.addItem(QString::number(n) + (pointWording ? QStringLiteral(".") : QStringLiteral(": "))
                     + QString::fromUtf8(names[n - 1]));
    if (fChkSinTeikyo201804(serviceYM))
        list.addItem(QStringLiteral("9: 介護医療院（平30.4.1～）"));
}

void fillTaisyoGoList(QComboBox& list, int serviceYM)
{
    list.clear();
    // Code 2 keeps an item, marked as not selectable in its text, so that the later items stay at
    // the index equal to their code.
    for (const char* item : {"（未設定）", "1: 居宅 ", "2: 【設定不可】", "3: 医療機関入院", "4: 死亡", "5: その他",
                             "6: 介護老人福祉施設入所", "7: 介護老人保健施設入所", "8: 介護療養型医療施設入院"})
        list.addItem(QString::fromUtf8(item));
    if (fChkSinTeikyo201804(serviceYM))
        list.addItem(QStringLiteral("9: 介護医療院入所（平30.4.1～）"));
}

void selectCode(QComboBox& list, int code)
{
    // Example: code 9 in a list filled for a month before April 2018 meets a count of 9 and
    // selects nothing.
    list.setCurrentIndex(code >= 0 && code < list.count() ? code : -1);
}

} // namespace statementeditor
