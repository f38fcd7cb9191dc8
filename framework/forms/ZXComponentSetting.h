#pragma once

// The component-setting store: screens remember small per-control choices
// between runs (the selected item of a combo, the active page) in section
// "ComponentSet" of the system settings file ZXsystem.ini, under the key
// module.form.control. Every call reads the file afresh; nothing is cached.
// No routine reports an error: a missing file, section or key reads as nothing
// stored.

#include <QString>

class QObject;

// The key's text into Value; true when it is not empty (a key stored with an
// empty value counts as absent).
bool ZXSysIniReadString(const QString& Section, const QString& Key, QString& Value);

// Writes the key, but only when its stored text differs from Value other than in
// letter case: an unchanged value leaves the file untouched.
void ZXSysIniWriteString(const QString& Section, const QString& Key, const QString& Value);

// The control-level routines. An empty Section means "ComponentSet". An empty
// Key means the control's own key: its component name, after its owner's name
// and "." when it has an owner (its form; an owner without a name still gives
// the "."), after ModuleName and "." when ModuleName is not empty. An explicit
// Key is used as it is.

// The stored whole number; Default when nothing is stored or the text is no
// whole number.
int ZXCompoReadInteger(const QString& ModuleName, const QObject* Component, const QString& Section,
                       const QString& Key, int Default);

// Stores the number as its decimal text.
void ZXCompoWriteInteger(const QString& ModuleName, const QObject* Component, const QString& Section,
                         const QString& Key, int Value);

// The stored text; empty when nothing is stored.
QString ZXCompoReadString(const QString& ModuleName, const QObject* Component, const QString& Section,
                          const QString& Key);

// Stores the text. An empty Value over a stored one clears it: the key stays
// with an empty value, which reads back as nothing stored.
void ZXCompoWriteString(const QString& ModuleName, const QObject* Component, const QString& Section,
                        const QString& Key, const QString& Value);
