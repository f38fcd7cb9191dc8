#pragma once

// "記録書Ⅱを見る": the nursing record II screen of the plan's recipient and month. The
// program behind the operation project's record-II task (unit key "UID_KANGOKIROKU2") is
// found in the host's operation groups and operation-type registry; its module is
// loaded and shown for the key with the record screen's string parameters.

#include <QStringList>

class TFuncParam;
class TZLKangoKeikakusyo;
class TZXOpenKey;
class TZXProgram;

// The key and program of the record II screen: the plan's group, project and recipient
// with the project's operation type, the task and its program and the program's subject
// and time span. None when the project, its task or the program is not found.
const TZXProgram* fFindKiroku2Program(TFuncParam* AContext, const TZLKangoKeikakusyo& APlan, TZXOpenKey& AKey);

// The record screen's string parameters: the plan month's first day as "yyyy/mm/dd", "4"
// (an unplanned visit for a new record), "1" (approval check), the user number, "1".
QStringList fKiroku2JumpStrings(const TZLKangoKeikakusyo& APlan, int AUserID);
