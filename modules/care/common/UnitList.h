#pragma once

// The rows of a settings list loaded and saved whole for a business unit (the record
// patterns with their items, the schedules with their entries): header rows that carry
// the group and unit of their key, child rows hung under their header by its ID, and the
// ranked rewrite of a list.

#include "modules/care/common/RecordRows.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXNumberOf.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemSql.h"

#include <QString>

class TZXNumber;

namespace carerows {

// Narrows a select of alias a, whose rows name a care-record item, to the items of the
// role that ARole holds; leaves the select alone when ARole is empty.
void addRoleItemWhere(TZXSQL& ASql, const TZXNumber& ARole);

// Runs the select ASql holds and appends a header per row to AHeaders: its open key
// AKey with the row's operation group and business unit, the rest read by AReadRest.
// False after a failed statement.
template <class Header, class ReadRest>
bool loadUnitHeaders(TZXSQL& ASql, TZXList& AHeaders, const TZXOpenKey* AKey, ReadRest&& AReadRest)
{
    ASql.Run();
    if (ASql.Error())
        return false;
    for (; !ASql.GetEOF(); ASql.Next()) {
        auto* header = zx::zx_cast<Header>(AHeaders.ZXAdd());
        header->OpenKeyAssign(AKey);
        ASql.LoadClass(QStringLiteral("運用ID"), header->ZXOpenKey()->ZXUnyoGroupID());
        ASql.LoadClass(QStringLiteral("運用事業ID"), header->ZXOpenKey()->ZXUnyoProjectID());
        AReadRest(*header);
    }
    ASql.Fin();
    return true;
}

// Runs the select ASql holds of child rows and appends each to the child list (AChildren)
// of its header: the one of AHeaders with the row's group, unit and header ID (column
// AHeaderColumn, member AHeaderID). A row whose header is not in the list is passed over.
// AReadChild reads the row into the child, whose open key is its header's. False after a
// failed statement.
template <class Child, class Header, class Number, class ReadChild>
bool loadUnitChildren(TZXSQL& ASql, const TZXList& AHeaders, const QString& AHeaderColumn,
                      Number* (Header::*AHeaderID)() const, TZXList* (Header::*AChildren)() const,
                      ReadChild&& AReadChild)
{
    ASql.Run();
    if (ASql.Error())
        return false;
    for (; !ASql.GetEOF(); ASql.Next()) {
        Header* header = findInUnit(AHeaders, ASql.LoadInteger(QStringLiteral("運用ID")),
                                    ASql.LoadInteger(QStringLiteral("運用事業ID")), AHeaderID,
                                    ASql.LoadInteger(AHeaderColumn));
        if (header == nullptr)
            continue;
        auto* child = zx::zx_cast<Child>((header->*AChildren)()->ZXAdd());
        child->OpenKeyAssign(header->ZXOpenKey());
        AReadChild(*child);
    }
    ASql.Fin();
    return true;
}

// Reads the rows ASql stands on of header rows outer-joined to their child rows, the rows
// of a header together and its children in their order, and appends a header per header
// key (the row's group, unit and header ID in column AHeaderColumn) to AHeaders, as
// loadUnitHeaders does, and each child row under it, as loadUnitChildren does. A row whose
// child column AChildColumn is null is a header without children.
template <class Header, class Child, class ReadHeader, class ReadChild>
void readUnitHeadersWithChildren(TZXSQL& ASql, TZXList& AHeaders, const TZXOpenKey* AKey,
                                 const QString& AHeaderColumn, const QString& AChildColumn,
                                 TZXList* (Header::*AChildren)() const, ReadHeader&& AReadHeader,
                                 ReadChild&& AReadChild)
{
    Header* header = nullptr;
    QString headerKey;
    for (; !ASql.GetEOF(); ASql.Next()) {
        const QString key = ASql.LoadString(QStringLiteral("運用ID")) + QLatin1Char('/') +
                            ASql.LoadString(QStringLiteral("運用事業ID")) + QLatin1Char('/') +
                            ASql.LoadString(AHeaderColumn);
        if (header == nullptr || key != headerKey) {
            header = zx::zx_cast<Header>(AHeaders.ZXAdd());
            header->OpenKeyAssign(AKey);
            ASql.LoadClass(QStringLiteral("運用ID"), header->ZXOpenKey()->ZXUnyoGroupID());
            ASql.LoadClass(QStringLiteral("運用事業ID"), header->ZXOpenKey()->ZXUnyoProjectID());
            AReadHeader(*header);
            headerKey = key;
        }
        if (ASql.LoadString(AChildColumn).isEmpty())
            continue;
        auto* child = zx::zx_cast<Child>((header->*AChildren)()->ZXAdd());
        child->OpenKeyAssign(header->ZXOpenKey());
        AReadChild(*child);
    }
}

// Runs the select ASql holds of header rows outer-joined to their child rows and reads them
// as readUnitHeadersWithChildren does. False after a failed statement.
template <class Header, class Child, class ReadHeader, class ReadChild>
bool loadUnitHeadersWithChildren(TZXSQL& ASql, TZXList& AHeaders, const TZXOpenKey* AKey,
                                 const QString& AHeaderColumn, const QString& AChildColumn,
                                 TZXList* (Header::*AChildren)() const, ReadHeader&& AReadHeader,
                                 ReadChild&& AReadChild)
{
    ASql.Run();
    if (ASql.Error())
        return false;
    readUnitHeadersWithChildren<Header, Child>(ASql, AHeaders, AKey, AHeaderColumn, AChildColumn, AChildren,
                                               std::forward<ReadHeader>(AReadHeader),
                                               std::forward<ReadChild>(AReadChild));
    ASql.Fin();
    return true;
}

// Writes the entries of a list in list order, each by AWrite(entry, rank) with ranks from
// 1; an entry without a number in AID first takes one past the list's largest. False at
// the first entry not written, the rest left unwritten.
template <class Item, class Number, class Write>
bool saveRanked(const TZXList& AList, Number* (Item::*AID)() const, Write&& AWrite)
{
    for (int index = 0; index < AList.Count(); ++index) {
        auto& item = *zx::zx_cast<Item>(AList.Items(index));
        if ((item.*AID)()->IsNull())
            (item.*AID)()->SetNumber(zx::nextNumberAmong(AList, AID));
        if (!AWrite(item, index + 1))
            return false;
    }
    return true;
}

} // namespace carerows
