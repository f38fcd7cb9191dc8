#pragma once

// The certifications of a recipient read among the recipient's other reads: what
// loadCertifications reads in statements of its own, as two selects of a RecipientReads.

class TZXList;

namespace recipients {

class RecipientReads;

// Certifications in sequence order (newest first when descending) into the list, then
// their per-kind limits under each; the limits' select comes after the certifications'
// (its reader finds the certification of its sequence number in the list).
void addCertificationReads(RecipientReads& reads, bool descending, TZXList& list);

} // namespace recipients
