#pragma once
// A profile file, read and written through the Windows profile rules (see ProfileText). Every
// call reads the file afresh, so two objects on one file see each other's writes.
#include <QString>

namespace os {

class TIniFile {
public:
    // "WIN.INI", or any name without a directory, is that file in the Windows directory
    // (C:\WINDOWS), as the profile functions take it; any other DOS path is that file.
    explicit TIniFile(const QString& fileName);

    QString ReadString(const QString& section, const QString& key,
                       const QString& defaultValue) const;

    // Replaces the file in one step (temporary file, then rename). Raises rtl::EIniFileError
    // "Unable to write to %s" with the name the object was made with.
    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteValue(const QString& section, const QString& key, const QString& value)
    {
        WriteString(section, key, value);
    }

    const QString& FileName() const { return m_fileName; }
    // The DOS path of the file the object reads and writes.
    const QString& DosPath() const { return m_dosPath; }

private:
    QString m_fileName;
    QString m_dosPath;
};

} // namespace os
