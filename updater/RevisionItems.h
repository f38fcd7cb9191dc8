#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What one fee revision brings with it, found by name (names compared without
// case):
//   "Resource_" + 1, 2, 3, ...   the revision's SQL scripts, in the order they run
//   "DLL_" + build number        a zip archive of the calculation library built
//                                for databases of that build
namespace updater {

class TRevisionItems {
public:
    virtual ~TRevisionItems() = default;

    // The item's bytes; nothing when the revision has no item of that name.
    virtual std::optional<QByteArray> Find(const QString& AName) const = 0;

    // "Resource_" + AIndex and "DLL_" + ABuildNumber.
    static QString ScriptName(int AIndex);
    static QString ArchiveName(int ABuildNumber);

    // The number of scripts: "Resource_1", "Resource_2", ... up to the first
    // number that is missing.
    int ScriptCount() const;
};

// The items built into the program.
class TEmbeddedRevisionItems : public TRevisionItems {
public:
    std::optional<QByteArray> Find(const QString& AName) const override;
};

} // namespace updater
