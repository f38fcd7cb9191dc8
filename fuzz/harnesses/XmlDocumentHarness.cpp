#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFile.h"
#include "fuzz/harnesses/Harnesses.h"

#include "framework/core/ZXErrors.h"
#include "framework/system/ZXUser.h"

namespace fuzz {

void readXmlDocument(Input input)
{
    FuzzInput in(input);
    const bool fromFile = in.flag();
    const QByteArray document = in.restBytes();

    // A user's document, the richest of them: menus in folders, settings, ranges.
    TZXUser user;
    try {
        if (fromFile) {
            const ScratchFile file(document, QStringLiteral("user.zsu"));
            user.LoadFromXML(file.path());
        } else {
            user.LoadFromXMLText(QString::fromUtf8(document));
        }
    } catch (const zx::Error&) {
        return; // not a document, or a value no field can take: refused
    }
    // Whatever was read is written as a document that reads back as written.
    const QString written = user.SaveToXMLText();
    TZXUser again;
    again.LoadFromXMLText(written);
    require(again.SaveToXMLText() == written, "a document written reads back as written");
}

} // namespace fuzz
