/*
 * Reads one value from an ini file. ReadString loads up to MaxFileSize bytes from the path and
 * hands the text to Lookup, which scans it line by line. Lookup tracks whether the current section
 * header matches and returns the cleaned value of the first matching key.
 */
#include "platform/KvIni.h"

#include "support/KvText.h"

#include <fstream>

namespace {

// Room of the value buffer, the terminating zero included.
constexpr std::size_t kBufferSize = 4096;

// Removes one pair of matching enclosing quotes, single or double: 'a' becomes a, while "a' or a
// lone quote character is left as it is.
std::string StripQuotes(const std::string &value)
{
    if (value.size() >= 2) {
        const char first = value.front();
        if ((first == '"' || first == '\'') && value.back() == first)
            return value.substr(1, value.size() - 2);
    }
    return value;
}

} // namespace

KvIni::KvIni(const std::string &path)
    : m_path(path)
{
}

std::string KvIni::ReadString(const std::string &section, const std::string &key,
                              const std::string &defaultValue) const
{
    std::ifstream in(m_path, std::ios::binary);
    if (!in)
        return defaultValue;
    // The buffer is sized to the cap and then shrunk to the bytes actually read, so a longer file
    // is cut at MaxFileSize.
    std::string content(MaxFileSize, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    return Lookup(content, section, key, defaultValue);
}

std::string KvIni::Lookup(const std::string &content, const std::string &section, const std::string &key,
                          const std::string &defaultValue)
{
    const std::string wantedSection = Trim(section);
    const std::string wantedKey = Trim(key);
    bool inSection = false;
    // A UTF-8 byte-order mark (as some editors write) is not part of the first line.
    std::size_t start = content.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (start < content.size()) {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        const std::string text = Trim(content.substr(start, end - start));
        start = end + 1;
        if (text.empty() || text.front() == ';')
            continue;
        if (text.front() == '[') {
            const std::size_t close = text.find(']');
            // A header without ']' takes the rest of the line as its name.
            const std::string name = Trim(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            inSection = EqualsNoCase(name, wantedSection);
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos || !EqualsNoCase(Trim(text.substr(0, equals)), wantedKey))
            continue;
        std::string value = StripQuotes(Trim(text.substr(equals + 1)));
        // Cut to 4095 characters, then trimmed again because the cut may leave trailing blanks.
        if (value.size() > kBufferSize - 1)
            value.resize(kBufferSize - 1);
        value = Trim(value);
        return value.empty() ? defaultValue : value;
    }
    return defaultValue;
}
