#pragma once

// What the record-history screen shows of a responsibility range: the items shown as
// columns of its time grid, the at most two of them drawn in its chart, and all shown
// items of the range as the user's settings keep them (the shown ones are what a role
// filter leaves of those). Item IDs are decimal texts in the order they were chosen.

#include <QString>
#include <QStringList>

#include <functional>

class TZXUserConfig;
class TZXUserConfigRoleCK;

namespace carerecords {

class GraphChoices {
public:
    static constexpr int kMaxGraphItems = 2;

    const QStringList& display() const { return FDisplay; }
    const QStringList& graph() const { return FGraph; }
    const QStringList& saved() const { return FSaved; }

    bool isDisplayed(const QString& AItemID) const { return FDisplay.contains(AItemID); }
    bool isGraphed(const QString& AItemID) const { return FGraph.contains(AItemID); }

    // The "表示" column: a hidden item is shown, and charted too while fewer than two
    // are and it can be; a shown item is hidden and no longer charted.
    void toggleDisplay(const QString& AItemID, bool AGraphable);
    // The "ｸﾞﾗﾌ" column of a graphable item: an item not charted is charted (a third
    // replaces the second) and shown; a charted one is no longer charted but stays shown.
    void toggleGraph(const QString& AItemID);
    // Empties all three lists.
    void clear();
    // The shown items become the stored ones the filter keeps (every one without a filter).
    void applyRoleFilter(const std::function<bool(const QString&)>& AKeep);
    // Drops the shown items that are gone or hidden (stored and charted ones stay).
    void dropDisplayed(const std::function<bool(const QString&)>& AGone);

    // Takes the range's stored choices; false, with all lists empty, when the settings
    // hold no entry for the range. APeriodCode gets the stored period code.
    bool restore(const TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID, QString* APeriodCode = nullptr);
    // Writes the stored and charted items into the range's entry, made when missing.
    void store(TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID) const;

private:
    QStringList FDisplay;
    QStringList FGraph;
    QStringList FSaved;
};

// The range's entry of the settings, made when missing.
TZXUserConfigRoleCK& roleSettings(TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID);
// Writes the period code into the range's entry, made when missing.
void storeGraphPeriod(TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID, const QString& APeriodCode);

} // namespace carerecords
