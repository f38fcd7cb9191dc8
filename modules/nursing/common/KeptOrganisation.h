#pragma once

// The visiting-nursing organisation the signed-in user last worked at in the nursing
// screens, kept in the user's settings: a screen that has no choice of its own opens on
// it when the host names no organisation, and the choice of an organisation keeps it for
// the next time, also after a new log-in.

namespace nursing {

// The organisation code kept for the signed-in user; 0 when none is kept or nobody is
// signed in.
int KeptOrganisation();

// Keeps the organisation for the signed-in user and stores the user's settings; false
// when nobody is signed in or the settings could not be stored, in which case they stay
// as stored.
bool KeepOrganisation(int AKikanCD);

} // namespace nursing
