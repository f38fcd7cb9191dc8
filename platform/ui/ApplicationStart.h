#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <memory>

namespace ui {

// A private runtime folder for a session that gives none: when XDG_RUNTIME_DIR
// is unset (or empty), a folder only the user may enter (mode 0700) is made in
// the temporary folder and named by the variable for the life of the object;
// afterwards the variable is unset again and the folder removed. A session
// that names its own folder keeps it untouched.
class RuntimeFolder {
public:
    RuntimeFolder();
    ~RuntimeFolder();

    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // The folder made here; empty when the session gave one.
    QString madePath() const;

private:
    std::unique_ptr<QTemporaryDir> m_made;
};

// The start of every program that shows windows, made first thing in main in
// place of the QApplication:
//
//     ui::ApplicationStart application(argc, argv);
//     ...
//     return application.exec();
//
// In this order: a private runtime folder when the session gives none (the
// windowing platform asks for one as the application starts), the widget
// application, then Qt's own Japanese texts, so that the standard dialogs
// (Yes/No, OK, the file dialog) speak the program's language from the first
// one on. Qt's translations come from its translation folder; without them the
// dialogs stay in English.
class ApplicationStart {
public:
    ApplicationStart(int& argc, char** argv);
    ~ApplicationStart();

    ApplicationStart(const ApplicationStart&) = delete;
    ApplicationStart& operator=(const ApplicationStart&) = delete;

    QApplication& application() { return m_application; }
    // Runs the event loop until the application quits; its exit code.
    int exec() { return QApplication::exec(); }

private:
    RuntimeFolder m_runtimeFolder;  // made before the application, removed after it
    QApplication m_application;
    QTranslator m_qtTexts;
};

} // namespace ui
