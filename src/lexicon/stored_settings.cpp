/*
 * Finds the INI file that holds the desktop program's settings and takes one value from it, the
 * data folder. One function builds the file's path from the environment; the other scans that file
 * line by line and passes the raw value through the unescaping helpers, which turn it into UTF-8
 * bytes for a path. An empty path stands for every kind of failure, so a caller can feed the first
 * result straight into the second function.
 */
#include "lexicon/stored_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace flexin {

namespace fs = std::filesystem;

namespace {

// Appends one code as UTF-8. Three bytes are the longest form needed, as the caller reads at most
// four hex digits: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A value as QSettings writes a string: parts in double quotes where it
// holds separators or outer spaces, backslash escapes (\xhhhh for a UTF-16
// unit), a leading "@" doubled. "@Variant(…)" and the like are no text.
std::string IniString(std::string_view raw) {
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) raw.remove_suffix(1);
    // Only a doubled "@" starts plain text, so a single one before other characters marks a typed
    // value and gives an empty result.
    if (raw.size() > 1 && raw[0] == '@' && raw[1] != '@') return {};
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '"') {
            // The quotes themselves are dropped; between them ";" and "," are ordinary characters.
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < raw.size()) {
            const char e = raw[++i];
            switch (e) {
                case 'a': out += '\a'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'v': out += '\v'; break;
                case 'x': {
                    std::size_t end = i + 1;
                    // i stands on the "x", so i + 5 limits the run to four digits; a shorter run
                    // ends at the first other character.
                    while (end < raw.size() && end < i + 5 && std::isxdigit(static_cast<unsigned char>(raw[end])))
                        ++end;
                    AppendUtf8(out, std::strtoul(std::string(raw.substr(i + 1, end - i - 1)).c_str(), nullptr, 16));
                    // The loop's own ++i then lands on the first character after the digits.
                    i = end - 1;
                    break;
                }
                default: out += e;  // \\, \", \'
            }
        } else if (!quoted && (c == ';' || c == ',')) {
            // A comment, or a list: neither is a folder.
            break;
        } else {
            out += c;
        }
    }
    // Undoes the doubling: "@@home" becomes "@home".
    if (out.size() > 1 && out[0] == '@') out.erase(0, 1);
    return out;
}

}  // namespace

#ifdef _WIN32
fs::path ProgramSettingsFile() { return {}; }
#else
fs::path ProgramSettingsFile() {
    const auto fromEnvironment = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value ? fs::path(value) : fs::path();
    };
    fs::path base = fromEnvironment("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset, so the result doesn't depend on the working
    // directory.
    if (base.empty() || base.is_relative()) {
        const fs::path home = fromEnvironment("HOME");
        if (home.empty()) return {};
        base = home / ".config";
    }
    return base / "QMX" / "Flexin.conf";
}
#endif

fs::path StoredDataDirectory(const fs::path& settingsFile) {
    if (settingsFile.empty()) return {};
    std::ifstream in(settingsFile, std::ios::binary);
    std::string line;
    bool general = false;
    while (std::getline(in, line)) {
        // The stream is binary, so a CR LF file leaves its CR here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) continue;
        const std::string_view text = std::string_view(line).substr(start);
        if (text.front() == '[') {
            // Any other section header switches this off again, so a "Directory" key elsewhere is
            // passed over.
            general = text.rfind("[General]", 0) == 0;
            continue;
        }
        if (!general) continue;
        const std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) continue;
        std::string_view key = text.substr(0, eq);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.remove_suffix(1);
        if (key != "Directory") continue;
        std::string_view value = text.substr(eq + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        const std::string folder = IniString(value);
        // Going through u8string makes the path read the bytes as UTF-8, whatever the platform's
        // narrow encoding. The first match ends the search.
        return fs::path(std::u8string(folder.begin(), folder.end()));
    }
    return {};
}

}  // namespace flexin
