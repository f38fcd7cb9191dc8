// The update program's routine object: creation, settings files, lists and
// messages.

#include "updater/ZXRoutine.h"

#include "framework/core/ZXData.h"
#include "platform/os/IniFile.h"

namespace updater {

namespace {

// Passes every message on to the service in use with Cancel as its default
// button.
class DefaultCancelService : public ui::MessageService {
public:
    explicit DefaultCancelService(ui::MessageService& inner) : m_inner(inner) {}

    ui::MessageAnswer show(const ui::Message& message) override
    {
        // The message arrives const, so the default button is changed on a copy and the caller's
        // message keeps its own.
        ui::Message changed = message;
        changed.defaultAnswer = ui::MessageAnswer::Cancel;
        return m_inner.show(changed);
    }
    void showBusy(const QString& text) override { m_inner.showBusy(text); }
    void hideBusy() override { m_inner.hideBusy(); }

private:
    ui::MessageService& m_inner;
};

} // namespace

TZXRoutine::TZXRoutine()
{
    MsgTitle = QStringLiteral("Tessivane");
}

TZXRoutine& ZXR()
{
    static TZXRoutine routine;
    return routine;
}

QString TZXRoutine::OSIniRead(const QString& AFilePath, const QString& ASection, const QString& AKey,
                              const QString& ADefault) const
{
    // ADefault steps in only when find gives no value; an empty text that was found is returned as
    // it is.
    return os::IniFile(AFilePath).find(ASection, AKey).value_or(ADefault);
}

bool TZXRoutine::OSIniWrite(const QString& AFilePath, const QString& ASection, const QString& AKey,
                            const QString& AValue) const
{
    return os::IniFile(AFilePath).setValue(ASection, AKey, AValue);
}

void TZXRoutine::CAssignList(const TZXList* Src, TZXList* Dest)
{
    // Assigning a list to itself must leave before Clear, which would empty the source too. A null
    // Src still empties Dest.
    if (Dest == nullptr || Src == Dest)
        return;
    Dest->Clear();
    if (Src == nullptr)
        return;
    for (int index = 0; index < Src->Count(); ++index)
        Dest->AddRef(Src->Items(index));
}

ui::MessageAnswer TZXRoutine::MWarningYesNoCancelDefNO(const QString& Msg)
{
    // The current service is fetched before the wrapper is installed, so the wrapper forwards to
    // that one and not to itself. Declared second, installed is destroyed first, while
    // defaultCancel still exists.
    DefaultCancelService defaultCancel(ui::messageService());
    ui::ScopedMessageService installed(defaultCancel);
    return MWarningYesNoCancel(Msg);
}

} // namespace updater
