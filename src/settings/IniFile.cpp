/*
 * Reads a settings file once through a bounded read, decodes its text and keeps it as an
 * IniDocument. Reads and writes go through that document and convert between CP1252 and the
 * document's text when the file is not ANSI. The FileContent constructor stores the read state,
 * the UTF-8 mark flag and the encoding form, and moves the form's text into the document. save()
 * rebuilds the file from that form plus the document's content, so the encoding found when reading
 * is the one written back. Saving is refused unless the file was read whole or was missing.
 */
#include "settings/IniFile.h"

#include "settings/ProfileValues.h"
#include "settings/ValueEncoding.h"
#include "system/FileReplace.h"
#include "text/Cp1252.h"

#include <utility>

namespace rtw::settings {
namespace {

// Of a file cut at the bound, its last line is cut too: it counts as absent with the rest.
std::string_view wholeLines(std::string_view bytes) {
    // The last CR or LF ends the last whole line, and everything after it is the cut line. For
    // example, "a=1\nb=2" keeps "a=1\n". Bytes with no break at all keep nothing.
    const auto brk = bytes.find_last_of("\r\n");
    return brk == std::string_view::npos ? std::string_view() : bytes.substr(0, brk + 1);
}

} // namespace

// Delegates so the disk read happens here once and all decoding is shared with the FileContent
// constructor.
IniFile::IniFile(std::string fileName) : IniFile(fileName, system::readFileBounded(fileName)) {}

IniFile::IniFile(std::string fileName, const system::FileContent& file)
    : m_fileName(std::move(fileName)) {
    m_state = file.state;
    // For Missing or Unreadable, the form and document keep their defaults, so every read gives
    // the missing-key result.
    if (m_state != system::FileState::Read && m_state != system::FileState::TooLarge) {
        return;
    }
    // Checked on the raw bytes, before decoding turns them into text.
    m_utf8Mark = settings::startsWithUtf8Mark(file.bytes);
    m_form = decodeFileText(file.bytes);
    // m_form keeps only the encoding and odd byte; save() puts the document's content back into a
    // copy of it.
    std::string text = std::exchange(m_form.text, {});
    // A TooLarge file is parsed only up to its last whole line, and the state still blocks save().
    m_document =
        IniDocument(m_state == system::FileState::Read ? std::string_view(text) : wholeLines(text));
}

std::string IniFile::fromDocument(std::string_view stored) const {
    // The profile functions hand a UTF-16 file's values to single-byte callers in the
    // code page, '?' for what it cannot hold.
    return m_form.encoding == FileEncoding::Ansi ? std::string(stored)
                                                 : text::cp1252FromUtf8(stored);
}

std::string IniFile::toDocument(std::string_view value) const {
    // In a non-ANSI file, a CP1252 value is stored as UTF-8; in an ANSI file it is stored byte for
    // byte.
    return m_form.encoding == FileEncoding::Ansi ? std::string(value) : text::utf8FromCp1252(value);
}

// Nothing is decoded and m_form keeps its default. The state is Read, so save() is allowed and
// writes this content.
IniFile::IniFile(std::string fileName, std::string_view content)
    : m_fileName(std::move(fileName)), m_state(system::FileState::Read), m_document(content) {}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    const auto stored = m_document.storedValue(section, key);
    // Quotes are removed and the value is cut to kMaxValueLength on the stored bytes, before
    // conversion. A missing key gives the default with its trailing spaces trimmed.
    return stored ? fromDocument(profileString(*stored)) : profileDefault(defaultValue);
}

std::string IniFile::readText(std::string_view section, std::string_view key) const {
    const auto stored = m_document.storedValue(section, key);
    if (!stored) {
        return {};
    }
    // decodeValue undoes writeText's quoting or escaping. Unlike readString, the cut to
    // kMaxValueLength comes after conversion to CP1252.
    std::string text = fromDocument(decodeValue(*stored));
    if (text.size() > kMaxValueLength) {
        text.resize(kMaxValueLength);
    }
    return text;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // No conversion is needed: a number is ASCII only, and ASCII is the same in CP1252 and UTF-8.
    return profileBool(m_document.storedValue(section, key), defaultValue);
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    m_document.setValue(section, key, toDocument(value));
}

void IniFile::writeText(std::string_view section, std::string_view key, std::string_view text) {
    m_document.setValue(section, key, toDocument(encodeValue(text)));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    m_document.setValue(section, key, value ? "1" : "0");
}

bool IniFile::save(system::NewFile newFile) const {
    // Saving after a TooLarge or Unreadable read would replace parts of the file that were never
    // read.
    if (m_state != system::FileState::Missing && m_state != system::FileState::Read) {
        return false;
    }
    // Copied so this const save leaves m_form as it is; only the text comes from the document.
    FileText file = m_form;
    file.text = m_document.content();
    return system::replaceFileAtomically(m_fileName, encodeFileText(file), newFile);
}

} // namespace rtw::settings
