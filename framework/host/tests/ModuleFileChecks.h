#pragma once

// A module file as the host meets it: its form table read through GetFormClass (each
// index hands out its form class and the data class the form works on; an index
// outside it hands out neither), and its entry started on the host's context.
//
//     testhost::expectFormTable(QStringLiteral(MYMODULE), {{0, "TfrmMain", "TMyView"}, {1, nullptr, nullptr}});
//     EXPECT_EQ(testhost::mainFormOfStart(QStringLiteral(MYMODULE), host.context(), modal, QStringLiteral("spbClose")),
//               QStringLiteral("TfrmMain"));

#include <QString>

#include <initializer_list>

struct TFuncParam;

namespace ui {
class ScriptedModalService;
}

namespace testhost {

struct FormTableEntry {
    int index;
    const char* form;  // none: the index hands out no form and no data class
    const char* data;
};

// Fails the running test where the module file does not load, has no GetFormClass, or
// hands out other classes than the entries name.
void expectFormTable(const QString& AModuleFile, std::initializer_list<FormTableEntry> AEntries);

// Runs the module file's entry on the context as the host starts it, the first form it
// shows closed by its button named ACloseButton: the class of that form, empty when it
// showed none. Fails the running test where the file does not load, has no entry or
// the entry answers false.
QString mainFormOfStart(const QString& AModuleFile, TFuncParam& AContext, ui::ScriptedModalService& AModal,
                        const QString& ACloseButton);

} // namespace testhost
