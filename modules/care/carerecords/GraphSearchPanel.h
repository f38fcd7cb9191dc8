#pragma once

// The record list of the record-history screen ("記録一覧"): a keyword search over all
// records of one resident (care records and other notes) through the general record
// list, with the keywords (all must occur), the value keywords (one must occur), a
// state, the kinds searched (one stays checked) and the order, and the grid of the rows
// found. The screen gives what it alone knows (period, resident, range and role items).

#include <QDate>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <utility>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TZXGeneralRecListView;
class TZXStateView;

namespace carerecords {

// What a search covers besides the panel's own controls.
struct GraphSearchScope {
    std::optional<std::pair<QDate, QDate>> period;
    QString riyosyaID;
    // The responsibility range, when one is chosen.
    std::optional<std::pair<int, int>> range;
    // The shown items when a role is chosen; empty: every item.
    QStringList roleItems;
};

class GraphSearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit GraphSearchPanel(QWidget* AParent = nullptr);
    ~GraphSearchPanel() override;

    // Loads the states (with "(転送あり)" first: any state) into the state combo; false
    // when they cannot be read.
    bool LoadStates();
    // The range's item master formats the values.
    void SetRange(int AUnyoGroupID, int AUnyoProjectID);
    // The controls' conditions and the scope into the list view.
    void ApplyConditions(const GraphSearchScope& AScope);
    // Searches and fills the grid; false on a database error (told by the view).
    bool Search(const GraphSearchScope& AScope);
    // Empties the rows and the grid.
    void Clear();

    TZXGeneralRecListView& View() const { return *FView; }

    QPlainTextEdit* memSearchKeyword = nullptr;
    QPushButton* btnKirokusyaSel = nullptr;
    QLineEdit* edtKirokuValueKeyWord = nullptr;
    // The kinds searched, the code as each entry's data.
    QListWidget* clbSearchTarget = nullptr;
    QComboBox* cboState = nullptr;
    QComboBox* cboSort = nullptr;
    QPushButton* spbRunCareKiroku = nullptr;
    QTableWidget* sdgCareKirokuList = nullptr;

private:
    void clbSearchTargetChange(QListWidgetItem* AItem);
    void btnKirokusyaSelClick();
    void LoadGrid();

    const std::unique_ptr<TZXGeneralRecListView> FView;
    const std::unique_ptr<TZXStateView> FStates;
    bool FTargetsLoading = false;
};

} // namespace carerecords
