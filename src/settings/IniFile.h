#pragma once
// An INI file with the observable behaviour of Delphi's TIniFile over the Windows profile
// functions, plus the text encoding of ValueEncoding.h. The file is read once, when the
// object is made; writes change the copy in memory, and save() puts it on disk whole. A
// file with a UTF-16 mark is read decoded and saved in its encoding with its mark; values
// cross this class as CP1252 whatever the file holds.
#include "settings/IniDocument.h"
#include "settings/TextEncoding.h"
#include "system/FileAccess.h"

#include <string>
#include <string_view>

namespace rtw::settings {

class IniFile {
public:
    // A file that cannot be read (missing, a folder, no permission) reads as an empty one;
    // of a file beyond kMaxFileBytes only what precedes its last line break inside the
    // bound is read, the rest counts as absent.
    explicit IniFile(std::string fileName);
    // A file of that name that holds content, as if read whole from disk (nothing is read).
    IniFile(std::string fileName, std::string_view content);
    // A file of that name as it was read (readFileBounded), read as the first constructor
    // reads it from disk.
    IniFile(std::string fileName, const system::FileContent& file);

    [[nodiscard]] const std::string& fileName() const { return m_fileName; }
    [[nodiscard]] system::FileState state() const { return m_state; }
    [[nodiscard]] FileEncoding encoding() const { return m_form.encoding; }
    // A UTF-8 mark, which the profile functions take as part of the first line, so a
    // section header there cannot be found.
    [[nodiscard]] bool startsWithUtf8Mark() const { return m_utf8Mark; }

    // ReadString: the value as the profile functions return it, or the default when the
    // section or the key is missing.
    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         std::string_view defaultValue) const;
    // A text written by writeText, given back exactly (up to kMaxValueLength bytes); a
    // missing key gives the empty text.
    [[nodiscard]] std::string readText(std::string_view section, std::string_view key) const;
    [[nodiscard]] bool readBool(std::string_view section, std::string_view key,
                                bool defaultValue) const;

    // WriteString: the value exactly as given (std::invalid_argument for a line break).
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    // Any text, quoted or escaped as it needs.
    void writeText(std::string_view section, std::string_view key, std::string_view text);
    // WriteBool: "1" or "0".
    void writeBool(std::string_view section, std::string_view key, bool value);

    // Puts the content on disk, replacing the file whole or not at all. False, with the file
    // on disk unchanged, when it cannot be written, and when the file was there but could not
    // be read whole: writing then would lose what was not read. A new file gets the
    // permissions newFile asks for.
    [[nodiscard]] bool save(system::NewFile newFile = system::NewFile::Usual) const;
    // What save() would put on disk.
    [[nodiscard]] std::string content() const { return m_document.content(); }

private:
    // A stored value or a value to store, between CP1252 and the document's text.
    [[nodiscard]] std::string fromDocument(std::string_view stored) const;
    [[nodiscard]] std::string toDocument(std::string_view value) const;

    std::string m_fileName;
    system::FileState m_state;
    FileText m_form; // the encoding and the odd byte; the text lives in m_document
    bool m_utf8Mark = false;
    IniDocument m_document;
};

} // namespace rtw::settings
