/*
 * Keeps three lists of item IDs in step: the displayed items, the graphed ones and the saved
 * choice that outlives filtering. Toggling edits them together, the role filter rebuilds the
 * displayed list from the saved one, and restore and store exchange the saved and graphed lists
 * with the settings entry of one group and project.
 */
#include "modules/care/carerecords/GraphChoices.h"

#include "framework/system/ZXUserConfig.h"

namespace carerecords {

namespace {

void addOnce(QStringList& AList, const QString& AItemID)
{
    if (!AList.contains(AItemID))
        AList.append(AItemID);
}

} // namespace

void GraphChoices::toggleDisplay(const QString& AItemID, bool AGraphable)
{
    if (isDisplayed(AItemID)) {
        FDisplay.removeAll(AItemID);
        FGraph.removeAll(AItemID);
        FSaved.removeAll(AItemID);
        return;
    }
    FDisplay.append(AItemID);
    // The ID may still be saved though a filter or dropDisplayed took it off display, so a plain
    // append could duplicate it.
    addOnce(FSaved, AItemID);
    if (AGraphable && FGraph.size() < kMaxGraphItems)
        addOnce(FGraph, AItemID);
}

void GraphChoices::toggleGraph(const QString& AItemID)
{
    if (isGraphed(AItemID)) {
        FGraph.removeAll(AItemID);
        return;
    }
    // A full graph list gives up its newest entry: with a limit of 3, A, B, C plus D becomes A, B,
    // D.
    while (FGraph.size() >= kMaxGraphItems)
        FGraph.removeLast();
    FGraph.append(AItemID);
    addOnce(FDisplay, AItemID);
    addOnce(FSaved, AItemID);
}

void GraphChoices::clear()
{
    FDisplay.clear();
    FGraph.clear();
    FSaved.clear();
}

void GraphChoices::applyRoleFilter(const std::function<bool(const QString&)>& AKeep)
{
    // Starts from the saved list, so items hidden by an earlier filter can return; an empty AKeep
    // keeps everything.
    FDisplay.clear();
    for (const QString& itemID : FSaved) {
        if (!AKeep || AKeep(itemID))
            FDisplay.append(itemID);
    }
}

void GraphChoices::dropDisplayed(const std::function<bool(const QString&)>& AGone)
{
    // The saved list is untouched, so store still writes the dropped items.
    FDisplay.removeIf(AGone);
}

bool GraphChoices::restore(const TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID, QString* APeriodCode)
{
    // Without an entry the lists stay empty and APeriodCode keeps its value.
    clear();
    const TZXUserConfigRoleCK* entry = AConfig.FindRoleCK(AUnyoGroupID, AUnyoProjectID);
    if (entry == nullptr)
        return false;
    FSaved = entry->DispCKKomokuIDS()->Strings();
    FDisplay = FSaved;
    FGraph = entry->GraphKomokuIDS()->Strings();
    if (APeriodCode != nullptr)
        *APeriodCode = entry->DispCKRangeKbn()->Text();
    return true;
}

void GraphChoices::store(TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID) const
{
    TZXUserConfigRoleCK& entry = roleSettings(AConfig, AUnyoGroupID, AUnyoProjectID);
    // Writes the saved list, not the displayed one, so filtering never shrinks the stored choice.
    entry.DispCKKomokuIDS()->SetStrings(FSaved);
    entry.GraphKomokuIDS()->SetStrings(FGraph);
}

TZXUserConfigRoleCK& roleSettings(TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID)
{
    if (TZXUserConfigRoleCK* found = AConfig.FindRoleCK(AUnyoGroupID, AUnyoProjectID))
        return *found;
    // Adds an entry only when none matches, keyed at once so the next lookup can find it.
    auto* entry = static_cast<TZXUserConfigRoleCK*>(AConfig.RoleCKList()->ZXAdd());
    entry->UnyoGroupID()->SetNumber(AUnyoGroupID);
    entry->UnyoProjectID()->SetNumber(AUnyoProjectID);
    return *entry;
}

void storeGraphPeriod(TZXUserConfig& AConfig, int AUnyoGroupID, int AUnyoProjectID, const QString& APeriodCode)
{
    roleSettings(AConfig, AUnyoGroupID, AUnyoProjectID).DispCKRangeKbn()->SetText(APeriodCode);
}

} // namespace carerecords
