/*
 * Holds blank emergency-care and special-treatment records out of a statement while one object
 * lives. One pair of templates does the work for both kinds: takeUnentered moves records from the
 * payers' lists into a vector of list, index and record, and putBack empties that vector into the
 * lists again. The hasEntries overload for the record type decides what is blank.
 */
#include "modules/claims/statementeditor/UnenteredRecords.h"

#include <algorithm>

namespace statementeditor {

namespace {

bool entered(const QString& text)
{
    return !text.trimmed().isEmpty();
}

// Text that does not parse as a whole number counts as entered, so "1.5" keeps a record while "",
// "0" and "000" do not.
bool isNonZeroAmount(const QString& text)
{
    const QString trimmed = text.trimmed();
    bool number = false;
    const qlonglong value = trimmed.toLongLong(&number);
    return !trimmed.isEmpty() && (!number || value != 0);
}

bool anyNonZero(std::initializer_list<const QString*> amounts)
{
    return std::any_of(amounts.begin(), amounts.end(), [](const QString* amount) { return isNonZeroAmount(*amount); });
}

// Templated on the length because the records' arrays need not be of one size.
template <std::size_t N>
bool anyEntered(const std::array<QString, N>& texts)
{
    return std::any_of(texts.begin(), texts.end(), entered);
}

bool anyEntered(const rtl::StringList& lines)
{
    for (int i = 0; i < lines.count(); ++i)
        if (entered(lines[i]))
            return true;
    return false;
}

bool anyDated(const std::array<rtl::TDateTime, 3>& dates)
{
    return std::any_of(dates.begin(), dates.end(), [](rtl::TDateTime date) { return date > 0; });
}

// Takes out of every payer's list the records made in memory with nothing entered, the last
// first, so that putting them back in the reverse order restores each place.
template <class Record, class Taken>
void takeUnentered(THknRepKyotaku& statement, TOwnedList<Record> THknRepKohiBetu::*list, std::vector<Taken>& taken)
{
    for (const auto& payer : statement.KohiBetu) {
        // The member pointer selects which of the payer's lists to work on. The list's address is
        // stored below, so the payer must stay alive until putBack.
        TOwnedList<Record>& records = (*payer).*list;
        for (std::size_t i = records.size(); i-- > 0;) {
            // A stored record is kept without looking at its content; the call resolves to the
            // overload for Record, which the header declares.
            if (records[i]->Stored || hasEntries(*records[i]))
                continue;
            // Ownership passes to the taken entry here; the erase then removes only the emptied
            // slot.
            taken.push_back({&records, i, std::move(records[i])});
            records.erase(records.begin() + std::ptrdiff_t(i));
        }
    }
}

template <class Taken>
void putBack(std::vector<Taken>& taken)
{
    // Each index was recorded while the lower records were still in place, so the lowest must
    // return first. If 0 and 2 of three were taken, 2 is a valid place only once 0 is back. The
    // lists must keep their size in between.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        it->List->insert(it->List->begin() + std::ptrdiff_t(it->Position), std::move(it->Item));
}

} // namespace

bool hasEntries(const THknRepKinkyuRyoyo& record)
{
    return anyEntered(record.Syobyo) || anyEntered(record.TiryoStart) || anyDated(record.TiryoStartDate)
           || anyEntered(record.SyoteiSyobyo) || anyEntered(record.SyoteiStart) || anyDated(record.SyoteiStartDate)
           || entered(record.OusinKikan) || entered(record.TuinKikan) || anyEntered(record.Tekiyo)
           || anyNonZero({&record.SyoteiTensu, &record.SyoteiNissu, &record.SyoteiSyokei, &record.OusinNissu,
                          &record.TuinNissu, &record.KinkyuTensu, &record.KinkyuNissu, &record.KinkyuSyokei,
                          &record.RehabiriTensu, &record.SyotiTensu, &record.SyujutuTensu, &record.MasuiTensu,
                          &record.HosyasenTensu, &record.GoukeiTensu});
}

// One entry in Items is enough to keep the record, whatever that entry holds.
bool hasEntries(const THknRepTokuteiSinryo& record)
{
    if (entered(record.Syobyo) || anyEntered(record.Tekiyo) || !record.Items.empty()
        || anyNonZero({&record.HokenGokei, &record.KohiGokei}))
        return true;
    // Both arrays are read with the index of Tensu, so KohiTensu must be at least as long.
    for (std::size_t i = 0; i < record.Tensu.size(); ++i)
        if (isNonZeroAmount(record.Tensu[i]) || isNonZeroAmount(record.KohiTensu[i]))
            return true;
    return false;
}

UnenteredRecords::UnenteredRecords(THknRepKyotaku& statement)
{
    // The two kinds sit in separate lists with separate vectors, so taking one does not shift the
    // indexes of the other.
    takeUnentered(statement, &THknRepKohiBetu::KinkyuRyoyo, m_emergency);
    takeUnentered(statement, &THknRepKohiBetu::TokuteiSinryo, m_treatment);
}

UnenteredRecords::~UnenteredRecords()
{
    putBack(m_treatment);
    putBack(m_emergency);
}

} // namespace statementeditor
