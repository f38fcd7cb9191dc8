#pragma once

// The access-log row of a report printed or previewed.

class TFuncParam;
class TZXData;

namespace zx {

// When the host runs as the integrated system, writes the access-log row of kind 1 for
// the operation (9 print, 10 preview) through the host's security control, titled with
// the event printed when the report's data object is one. Does nothing otherwise, or
// when the host has no menu object; a row that cannot be written is the log's own
// concern (it keeps it for the next write) and does not stop the print.
void writePrintAccessLog(const TFuncParam& AContext, int AOperation, const TZXData* ATarget);

} // namespace zx
