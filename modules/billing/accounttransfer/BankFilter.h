#pragma once

// The bank and branch filters of the recipient-account lists: the bank combo lists every
// bank of the master ("code name"), the branch combo the chosen bank's branches (the code
// alone for Japan Post Bank). Both are usable only while the lists show bank accounts, and
// are emptied whenever the account kind changes.

#include <QObject>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;
class TZBBankListView;

namespace accounttransfer {

class BankFilter : public QObject {
    Q_OBJECT
public:
    // ABanks (with their branches) outlives the filter; the combos belong to AParent.
    BankFilter(const TZBBankListView& ABanks, QWidget* AParent);

    QComboBox* cboGinko = nullptr;
    QComboBox* cboSiten = nullptr;

    // The account kind the list shows ("1" bank, "2" post office, "" both): both combos
    // emptied, and usable only for "1".
    void SetKozaKbn(const QString& AKozaKbn);
    // The chosen codes; "" for none.
    QString BankCD() const;
    QString SitenCD() const;

    // Runs after the person chose a bank or a branch.
    std::function<void()> OnChanged;

private:
    void FillBanks();
    void FillBranches();

    const TZBBankListView& FBanks;
    bool FFilling = false;
};

} // namespace accounttransfer
