#pragma once

// What the program-start test module reports to the tests that start it, through
// its export StartProbe.

#include <QString>
#include <QStringList>

struct StartProbeData {
    int liveForms = 0;
    int liveNotes = 0;
    int saves = 0;
    // The key the shown form's data object was given.
    int keyGroup = 0;
    int keyProject = 0;
    int keyTask = 0;
    int keyType = 0;
    int keyProgram = 0;
    int keyUser = 0;
    int paramValue = -1;
    // The show mode and the key's recipient and month the form was shown with.
    int showMode = -1;
    QString keyRecipient;
    double keyMonthDate = 0;
    // The key's event, subject, time span and history number (-1: none).
    double keyEventDate = 0;
    int keyEventID = -1;
    int keySubject = -1;
    int keyTimeSpan = -1;
    int keyRireki = -1;
    // How often the screen was activated (ZXActivate).
    int activations = 0;
    // The form's environment and printing events.
    int envChanges = 0;
    QString lastEnvXML;
    bool printTargetFromForm = false; // OnPrintPreviewBefore hands over the data object
    int beforePrints = 0;
    int afterPrints = 0;
    int afterPreviews = 0;
    // The module path of the context while the form was shown.
    QString modulePathWhileShown;
    // What the entry point read from the hand-off file.
    bool handOffRead = false;
    QStringList handOffRecord;
    QString handOffFile;
    QString titleDuringRun;
    // The context's recipient and system while the entry ran or the form was shown,
    // and the family name the entry found in the recipient master for the key it
    // filled from the context (empty: no row).
    QString contextRecipient;
    QString systemDuringRun;
    QString recipientFromMaster;
    // The context's organisation when the entry ran; a nonzero organisationChosen is
    // written into the context by the entry, as a screen that chooses its organisation
    // writes it there.
    int organisationDuringRun = -1;
    int organisationChosen = 0;
};

using StartProbeFn = StartProbeData*();
