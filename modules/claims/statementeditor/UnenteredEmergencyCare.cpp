/*
 * Holds blank emergency-care records out of a statement for the lifetime of one object. The
 * constructor walks each payer's KinkyuRyoyo list, asks hasEntries about the records not marked
 * Stored, and moves the blank ones into m_taken with their payer and index. The destructor moves
 * them back from there, so m_taken is their sole owner in between.
 */
#include "modules/claims/statementeditor/UnenteredEmergencyCare.h"

#include <algorithm>

namespace statementeditor {

namespace {

// Blank text and any spelling of zero, such as "0" or "000", count as nothing entered. Text that
// is not a whole number, such as "1.5", counts as entered, so odd input is kept rather than
// dropped.
bool isNonZeroAmount(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool number = false;
    const qlonglong value = trimmed.toLongLong(&number);
    return !trimmed.isEmpty() && (!number || value != 0);
}

} // namespace

bool hasEntries(const THknRepKinkyuRyoyo& record)
{
    const auto entered = [](const QString& text) { return !text.trimmed().isEmpty(); };
    // A date of 0 or less means no date.
    const auto dated = [](rtl::TDateTime date) { return date > 0; };
    if (std::any_of(record.Syobyo.begin(), record.Syobyo.end(), entered)
        || std::any_of(record.TiryoStart.begin(), record.TiryoStart.end(), entered)
        || std::any_of(record.TiryoStartDate.begin(), record.TiryoStartDate.end(), dated)
        || std::any_of(record.SyoteiSyobyo.begin(), record.SyoteiSyobyo.end(), entered)
        || std::any_of(record.SyoteiStart.begin(), record.SyoteiStart.end(), entered)
        || std::any_of(record.SyoteiStartDate.begin(), record.SyoteiStartDate.end(), dated)
        || entered(record.OusinKikan) || entered(record.TuinKikan))
        return true;
    for (const QString* amount :
         {&record.SyoteiTensu, &record.SyoteiNissu, &record.SyoteiSyokei, &record.OusinNissu, &record.TuinNissu,
          &record.KinkyuTensu, &record.KinkyuNissu, &record.KinkyuSyokei, &record.RehabiriTensu, &record.SyotiTensu,
          &record.SyujutuTensu, &record.MasuiTensu, &record.HosyasenTensu, &record.GoukeiTensu})
        if (isNonZeroAmount(*amount))
            return true;
    for (int i = 0; i < record.Tekiyo.count(); ++i)
        if (entered(record.Tekiyo[i]))
            return true;
    return false;
}

UnenteredEmergencyCare::UnenteredEmergencyCare(THknRepKyotaku& statement)
{
    for (const auto& payer : statement.KohiBetu) {
        auto& records = payer->KinkyuRyoyo;
        // Walking from the end keeps the indexes still to be visited valid after each erase. With
        // records 0 and 2 of three blank, 2 is taken first and then 0, each with its original
        // index.
        for (std::size_t i = records.size(); i-- > 0;) {
            if (records[i]->Stored || hasEntries(*records[i]))
                continue;
            // The record is moved out before the erase, which would otherwise destroy it.
            m_taken.push_back({payer.get(), i, std::move(records[i])});
            records.erase(records.begin() + std::ptrdiff_t(i));
        }
    }
}

UnenteredEmergencyCare::~UnenteredEmergencyCare()
{
    // Back in the reverse order of taking, so that each goes to the place it had.
    for (auto taken = m_taken.rbegin(); taken != m_taken.rend(); ++taken) {
        auto& records = taken->Payer->KinkyuRyoyo;
        // The index fits only if the list has not been resized since the constructor ran. In the
        // example of 0 and 2, the record goes in at 0 first, which makes 2 a valid place again.
        records.insert(records.begin() + std::ptrdiff_t(taken->Position), std::move(taken->Record));
    }
}

} // namespace statementeditor
