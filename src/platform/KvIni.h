#pragma once

#include <cstddef>
#include <string>

// Reader of one ini file with the rules of the private-profile functions:
// sections and keys match without regard to case, the first match counts,
// values lose leading and trailing blanks and one pair of enclosing quotes,
// and a value is at most 4095 characters long. The file is read afresh on
// every call (its first MaxFileSize bytes); a missing or unreadable file
// reads like an empty one. A leading UTF-8 byte-order mark is skipped.
class KvIni
{
public:
    explicit KvIni(const std::string &path);

    // The value of key in section, trimmed; defaultValue when the file, the
    // section or the key is missing or the value is empty.
    std::string ReadString(const std::string &section, const std::string &key,
                           const std::string &defaultValue) const;

    const std::string &path() const { return m_path; }

    // The same lookup in the text of an ini file.
    static std::string Lookup(const std::string &content, const std::string &section, const std::string &key,
                              const std::string &defaultValue);

    // The part of a file that is read; the rest is ignored.
    static constexpr std::size_t MaxFileSize = 1 << 20;

private:
    std::string m_path;
};
