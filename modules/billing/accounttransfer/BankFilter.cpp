/*
 * Fills a bank combo and a dependent branch combo from a bank list and hands the person's choice
 * back as codes. Each item shows a text but carries the bare code as its data, and BankCD and
 * SitenCD read that data. Choosing a bank refills the branches and then calls OnChanged. FFilling
 * keeps both change handlers quiet while the code itself rebuilds a list.
 */
#include "modules/billing/accounttransfer/BankFilter.h"

#include "modules/billing/transfer/ZBBank.h"

#include "framework/core/ZXClass.h"

#include <QComboBox>
#include <QScopedValueRollback>

namespace accounttransfer {

BankFilter::BankFilter(const TZBBankListView& ABanks, QWidget* AParent) : QObject(AParent), FBanks(ABanks)
{
    cboGinko = new QComboBox(AParent);
    cboGinko->setObjectName(QStringLiteral("cboGinko"));
    cboSiten = new QComboBox(AParent);
    cboSiten->setObjectName(QStringLiteral("cboSiten"));
    connect(cboGinko, &QComboBox::currentIndexChanged, this, [this] {
        if (FFilling)
            return;
        // The branches are refilled before OnChanged runs, so the callback finds an empty SitenCD
        // and not a branch of the bank chosen before.
        FillBranches();
        if (OnChanged)
            OnChanged();
    });
    connect(cboSiten, &QComboBox::currentIndexChanged, this, [this] {
        if (!FFilling && OnChanged)
            OnChanged();
    });
    SetKozaKbn(QString());
}

void BankFilter::SetKozaKbn(const QString& AKozaKbn)
{
    const bool banks = AKozaKbn == QLatin1String("1");
    // FillBanks goes first: it leaves the bank combo on its blank item, so FillBranches finds no
    // bank code and lists just its own blank item.
    FillBanks();
    FillBranches();
    cboGinko->setEnabled(banks);
    cboSiten->setEnabled(banks);
}

void BankFilter::FillBanks()
{
    const QScopedValueRollback<bool> filling(FFilling, true);
    cboGinko->clear();
    cboGinko->addItem(QString(), QString());
    for (int index = 0; index < FBanks.BankList->Count(); ++index) {
        const auto* bank = zx::zx_cast<TZBBank>(FBanks.BankList->Items(index));
        cboGinko->addItem(bank->BankCD->Text() + QLatin1Char(' ') + bank->BankName->Text(), bank->BankCD->Text());
    }
}

void BankFilter::FillBranches()
{
    // Clearing and adding items moves the current index and so emits the signal. The rollback
    // restores the flag on the early return below as well.
    const QScopedValueRollback<bool> filling(FFilling, true);
    cboSiten->clear();
    cboSiten->addItem(QString(), QString());
    const TZBBank* bank = BankCD().isEmpty() ? nullptr : FBanks.FindBank(BankCD());
    if (bank == nullptr)
        return;
    const bool postBank = bank->BankCD->Text() == japanPostBankCode();
    for (int index = 0; index < bank->SitenList->Count(); ++index) {
        const auto* branch = zx::zx_cast<TZBSiten>(bank->SitenList->Items(index));
        cboSiten->addItem(postBank ? branch->SitenCD->Text() : branch->SitenCD->Text() + QLatin1Char(' ') + branch->SitenName->Text(),
                          branch->SitenCD->Text());
    }
}

QString BankFilter::BankCD() const
{
    return cboGinko->currentData().toString();
}

QString BankFilter::SitenCD() const
{
    return cboSiten->currentData().toString();
}

} // namespace accounttransfer
