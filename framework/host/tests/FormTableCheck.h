#pragma once

// The form table of a module file as the host reads it through GetFormClass: each
// index of the table hands out its form class and the data class the form works on;
// an index outside it hands out neither.
//
//     testhost::expectFormTable(QStringLiteral(MYMODULE), {{0, "TfrmMain", "TMyView"}, {1, nullptr, nullptr}});

#include <QString>

#include <initializer_list>

namespace testhost {

struct FormTableEntry {
    int index;
    const char* form;  // none: the index hands out no form and no data class
    const char* data;
};

// Fails the running test where the module file does not load, has no GetFormClass, or
// hands out other classes than the entries name.
void expectFormTable(const QString& AModuleFile, std::initializer_list<FormTableEntry> AEntries);

} // namespace testhost
