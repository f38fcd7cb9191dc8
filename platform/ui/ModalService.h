#pragma once

namespace ui {

class Form;

// Every modal form of the system is shown through the one installed service,
// so that tests can answer a form (or act on it in place of a person) and see
// which forms were shown, as they do with messages.
class ModalService {
public:
    virtual ~ModalService() = default;

    // Shows the form modally and returns its modal result. Form::showModal has
    // checked that the form can be shown modally.
    virtual int showModal(Form& form) = 0;
};

// The service in use: the one installed last, or else the default one, which
// runs a real modal showing when the program has a screen; without a screen
// nobody could answer, so it shows nothing, says so on the error stream and
// returns mrCancel.
ModalService& modalService();

// Installs the service for the whole process and returns the one it replaces
// (null for the default). The caller keeps the service alive while installed;
// ScopedModalService does that for a scope.
ModalService* installModalService(ModalService* service);

// Installs a service for the life of the object, then puts the previous one back.
class ScopedModalService {
public:
    explicit ScopedModalService(ModalService& service);
    ~ScopedModalService();

    ScopedModalService(const ScopedModalService&) = delete;
    ScopedModalService& operator=(const ScopedModalService&) = delete;

private:
    ModalService* m_previous;
};

// One modal showing of a form, for the services: the constructor shows the form
// modally (its show and activate events run); the showing ends when a modal
// result is set that the form accepts (close query and close events);
// finish hides the form and gives its result. A showing left without finish
// (an exception) hides the form all the same.
class ModalShowing {
public:
    explicit ModalShowing(Form& form);
    ~ModalShowing();

    ModalShowing(const ModalShowing&) = delete;
    ModalShowing& operator=(const ModalShowing&) = delete;

    bool ended() const;

    // Runs the event loop until the showing ends. When the application quits
    // meanwhile, the showing ends with mrCancel.
    void runLoop();

    // Hides the form and returns its modal result.
    int finish();

private:
    Form& m_form;
    bool m_finished = false;
};

// The modal service of a program with a screen: a real modal showing that
// waits for the person.
class QtModalService : public ModalService {
public:
    int showModal(Form& form) override;
};

} // namespace ui
