#pragma once

// What the record controls (the multi grid's record buttons, the calendar's day
// buttons) share when they add, change, copy or delete a record of a linked list
// through an edit form.

#include <functional>
#include <memory>

class TObject;
class TZXData;
class TZXList;
class TZXShowParam;
class TfrmZXBase;

// A form class as the record controls use it: each call makes a new form.
using TZXEditFormClass = std::function<std::unique_ptr<TfrmZXBase>()>;

namespace zxrecords {

// Shows a new form of the class modally for the object with the show parameter (both
// stay the caller's); its modal result, or OK when no class is linked.
int ShowEditForm(const TZXEditFormClass& AFormClass, TObject* AObject, TZXShowParam& AParam);

// The list as an edit form sees it: the same objects, not owned.
std::unique_ptr<TZXList> ListRefCopy(const TZXList& AList);
// Drops the object from a list that does not own it.
void RemoveRef(TZXList& AList, const TObject* AObject);
// The new-data status for an object about to be inserted and, when asked, new
// automatic numbers of the on-create kind.
void MarkNew(TZXData& AData, bool AAutoNumber);

// Runs the work in a transaction of its own on the host connection: committed when it
// answers true, rolled back otherwise (an error thrown is shown). Its answer.
bool RunInTransaction(const std::function<bool()>& AWork);

} // namespace zxrecords
