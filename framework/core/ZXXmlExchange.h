#pragma once

// The XML exchange of data objects: an object is written with everything reachable
// through its published class-typed properties, in the order of their names, and read
// back from such a document.
//
// Document layout for an object of class C: the root element named C without its first
// three characters, with the attribute "ClassName" holding C; one child element per
// exchanged property, named without its first character: a string list as its comma
// text, a field value as its XML text and attributes, a data object as its own
// properties, a list as one element per item (named after the item's class) holding
// the item's properties. Files are Shift-JIS; characters Shift-JIS cannot hold are
// written as character references, so that nothing is lost.

#include <QString>

class TZXData;

namespace zx {

// With toFile, writes the document to the file named param and returns an empty text;
// otherwise returns the document text. A filter handler that cancels the root writes
// nothing. A file that cannot be written raises XmlError.
QString saveDataObjectXml(TZXData& object, bool toFile, const QString& param);

// With fromFile, reads the file named param; otherwise parses param as the document. An
// empty param loads nothing. A document of another class shows the class-mismatch
// warning and loads nothing. A file that cannot be read or a document that cannot be
// parsed raises XmlError before anything is changed.
void loadDataObjectXml(TZXData& object, bool fromFile, const QString& param);

} // namespace zx
