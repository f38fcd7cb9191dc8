#pragma once

// The XML settings files a user saves and opens from a screen: the file dialog offers the
// folder remembered in the product settings file (section "XMLDir", a key per kind of
// file; the desktop by default) and remembers the folder of the chosen file.

#include <QString>

class QWidget;

struct TZXXmlFileKind {
    // The settings key of the remembered folder.
    QString IniKey;
    // The dialog's filter, e.g. "XMLファイル (*.xml)", and the suffix a typed name gets.
    QString Filter;
    QString Suffix;
    // The dialog's object name, by which scripted tests find it.
    QString DialogName;
};

// The remembered folder of the kind (written once, as the desktop, when none is).
QString fXmlFileFolder(const TZXXmlFileKind& AKind);

// The file the user chose in AFolder (the remembered folder when empty), asking before
// an existing file is overwritten; empty when cancelled. A choice made in the remembered
// folder's dialog remembers the chosen file's folder.
QString fChooseXmlFile(QWidget* AParent, const TZXXmlFileKind& AKind, bool ASave, const QString& ATitle,
                       const QString& AName, const QString& AFolder = {});
