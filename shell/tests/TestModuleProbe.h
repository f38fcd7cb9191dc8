#pragma once

// What the test modules report to the tests that load them: the objects alive, the
// questions asked and what reached the printer, through the export TestProbe.

#include <QString>
#include <QStringList>

#include <vector>

class QMetaObject;
class TFuncParam;
class TObject;

struct TestModuleProbe {
    int liveForms = 0;    // forms of the module that exist
    int liveNotes = 0;    // data objects of the module that exist
    int formsShown = 0;   // forms that were actually shown
    int accessOperation = -1; // the operation code the access hook was asked with
    QString openKeyRiyosyaID; // the shown note's key when its form opened
    QString subSessionName;   // the module's sub-session name when a form opened
    bool sessionCurrent = false; // the host's session was the current one then

    // What the text dialog's "who" button saw: the recipient of the current
    // context and the statement builder the module's code reaches.
    QString whoRiyosyaID;
    const void* whoBuilder = nullptr;
    // The set of shared objects the module's code reaches then.
    const void* whoObjects = nullptr;
    // The statement builder the text dialog reached when it was shown.
    const void* shownBuilder = nullptr;

    // The nested call of the note form's peer button.
    QString peerPathDuring;
    QString peerPathAfter;
    int peerResult = 0;
    int peerDepthDuring = 0;
    const void* peerBuilderBefore = nullptr; // the note module's builder around the call
    const void* peerBuilderAfter = nullptr;

    // The last report run.
    int printKind = -1;
    QString printFormClass; // the report form's class name
    QString printTargetClass;
    bool printSupplied = false;
    int printCopies = 0;
    QStringList printStrings;
    std::vector<TObject*> printObjects;
    int printSetting1 = 0;
    int printSetting2 = 0;
    bool printFlag = false;
    int printReportID = 0;
    int printGroupID = 0;
    QString printRiyosyaID;
    int printLiveNotes = 0;
    int printRepKbn = -1;   // the report variant at the print
    int chooserRepKbn = -1; // the report variant when the report form was chosen
};

using TestProbeFn = TestModuleProbe*();
using TestModuleContextFn = TFuncParam*();
using TestModuleHookSetFn = bool();
