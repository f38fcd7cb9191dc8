/*
 * Finds a printer's index by a linear search, so the order of the list decides between two
 * matches.
 */
#include "platform/report/PrinterSelection.h"

#include "platform/report/PrinterDirectory.h"

namespace report {

int findPrinter(const QStringList& printerNames, const QString& wanted)
{
    if (wanted.isEmpty())
        return -1;
    for (int index = 0; index < printerNames.size(); ++index) {
        const QString& name = printerNames[index];
        const qsizetype dot = name.indexOf(QLatin1Char('.'));
        // For "Laser.office" the dot is at 5: "Laser" matches, "Las" does not.
        if (name == wanted || (dot >= 0 && QStringView(name).left(dot) == wanted))
            return index;
    }
    return -1;
}

QStringList availablePrinterNames()
{
    return printerDirectory().names();
}

} // namespace report
