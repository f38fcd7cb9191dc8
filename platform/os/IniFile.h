#pragma once

#include <QString>

#include <optional>

namespace os {

// One settings file in the Windows profile-file form:
//
//   ; comment
//   [Section]
//   Key=Value
//
// Sections and keys are found ignoring letter case; values are read with the
// blanks around them removed and one pair of enclosing quotes taken off. The
// file is read afresh by every call, so values written by another program are
// seen at once.
//
// Writing changes only the line of the key (or adds the key at the end of its
// section, or the section at the end of the file); comments, blank lines, other
// keys and the line ends stay as they were. The file is replaced in one step, so
// a crash never leaves half a file.
//
// Files are UTF-8; a file that is not valid UTF-8 is read as CP932, as settings
// files brought from Windows installations are, and is written back in CP932
// while everything in it can be. A file that is neither is read as far as it
// can be but never written, so that bytes nobody could read are not lost.
class IniFile {
public:
    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // The key's value; empty when the file, the section or the key is absent.
    QString value(const QString& section, const QString& key) const;

    // The key's value, or nothing when the key is absent (an empty value is a value).
    std::optional<QString> find(const QString& section, const QString& key) const;

    // Writes the key, creating the file, the section and the key as needed.
    // False when the file cannot be read or written (it is then unchanged) or when the
    // section, key or value cannot be stored in a settings file (a line break
    // anywhere, "]" in the section, "=" in the key, or an empty section or key).
    bool setValue(const QString& section, const QString& key, const QString& value);

private:
    QString m_path;
};

} // namespace os
