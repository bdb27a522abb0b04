// An initialisation file read the way the system's profile service reads an
// ANSI file in code page 936 (GetPrivateProfileStringA and
// GetPrivateProfileSectionA as Wine has them), for the portable build, where
// the module's profile reads cannot run. As far as the module's reads depend
// on it (tests/win32/support checks it against the service itself):
// - Characters as the code page pairs them: a lead byte 0x81-0xFE takes the
//   next byte with it unless that is a NUL (an invalid pair, or a lead byte
//   alone, reads as "?"), so a line break, "=", "[" or "]" after a lead byte
//   is no such thing.
//   Files with a byte-order mark (UTF-8, UTF-16) are out of scope.
// - Lines end at runs of CR and LF; blanks (tab to CR, space, Ctrl-Z) are
//   trimmed at both ends. "[name]" up to the line's last "]" starts a section
//   (its name trimmed); any other line is a key: the name up to the first "="
//   without trailing blanks, the value after it without leading blanks; a
//   line without "=" is a key without value. Keys before the first section
//   belong to a section without name.
// - A key read trims the asked names and compares without case (ASCII
//   letters); the first section of that name is the only one searched, and its
//   first key of that name wins. Quotes around the value ('x' or "x") go, it is
//   cut to the buffer's characters less one, and its bytes are written while
//   whole characters fit in the buffer less one; when one does not, the count
//   is size - 1 and the bytes after the last whole character stay as they were.
// - A section read gives "name=value" strings (names starting with ";" are
//   comments there), each NUL-terminated, and a NUL after the last; when they
//   do not fit, the count is size - 2.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace kvsupport {

class ProfileText {
public:
    ProfileText(const char* bytes, size_t length) { Load(Decode(bytes, length)); }
    explicit ProfileText(const std::string& bytes) : ProfileText(bytes.data(), bytes.size()) {}

    // GetPrivateProfileStringA(section, key, "", buffer, size, file): the count it returns.
    unsigned String(const char* section, const char* key, char* buffer, unsigned size) const {
        if (!size) return 0;
        Text value;
        const Key* found = Find(section, key);
        if (found && found->hasValue) value = CopyEntry(found->value, size);
        unsigned written = 0;
        if (!Encode(value, buffer, size - 1, &written)) written = size - 1;
        buffer[written] = '\0';
        return written;
    }

    // GetPrivateProfileSectionA(section, buffer, size, file): the count it returns.
    unsigned Section(const char* section, char* buffer, unsigned size) const {
        // The wide read into twice the characters: strings while at least two are left.
        const unsigned wide = size * 2;
        Text wanted = Decode(section, std::strlen(section));
        Text text;
        unsigned count = 0;
        for (const SectionData& s : m_sections) {
            if (!SameName(s.name, wanted)) continue;
            unsigned room = wide;
            for (const Key& k : s.keys) {
                if (room <= 2) break;
                if ((k.name.empty() || k.name[0] == 0) && !k.hasValue) continue;
                if (!k.name.empty() && k.name[0] == ';') continue;
                Text name = UpToNul(k.name).substr(0, room - 2);
                text += name;
                text.push_back(0);
                room -= static_cast<unsigned>(name.size()) + 1;
                if (room < 2) break;
                if (k.hasValue) {
                    text.back() = '=';
                    Text value = UpToNul(k.value).substr(0, room - 2);
                    text += value;
                    text.push_back(0);
                    room -= static_cast<unsigned>(value.size()) + 1;
                }
            }
            text.push_back(0);
            count = room <= 1 ? wide - 2 : wide - room;
            break;
        }
        // Then its strings in bytes.
        if (!count) {
            buffer[0] = buffer[1] = '\0';
            return 0;
        }
        if (count == wide - 2) ++count;
        unsigned written = 0;
        if (Encode(text.substr(0, count + 1), buffer, size, &written) && written != size) return written - 1;
        buffer[size - 2] = buffer[size - 1] = '\0';
        return size - 2;
    }

private:
    using Text = std::basic_string<char16_t>;  // one unit per character: a byte, or lead << 8 | trail
    struct Key {
        Text name, value;
        bool hasValue = false;
    };
    struct SectionData {
        Text name;
        std::vector<Key> keys;
    };

    static bool IsLead(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
    static bool IsTrail(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }
    static bool IsBlank(char16_t c) { return (c >= 9 && c <= 13) || c == ' ' || c == 0x1A; }

    static Text Decode(const char* bytes, size_t length) {
        Text text;
        for (size_t i = 0; i < length; ++i) {
            unsigned char b = static_cast<unsigned char>(bytes[i]);
            if (!IsLead(b)) {
                text.push_back(b);
            } else if (i + 1 == length || bytes[i + 1] == '\0') {
                text.push_back('?');
            } else {
                unsigned char t = static_cast<unsigned char>(bytes[++i]);
                text.push_back(IsTrail(t) ? static_cast<char16_t>(b << 8 | t) : u'?');
            }
        }
        return text;
    }

    // Whole characters while they fit in size bytes; false when one did not.
    static bool Encode(const Text& text, char* buffer, unsigned size, unsigned* written) {
        unsigned at = 0;
        for (char16_t c : text) {
            unsigned width = c > 0xFF ? 2 : 1;
            if (at + width > size) {
                *written = at;
                return false;
            }
            if (width == 2) buffer[at++] = static_cast<char>(c >> 8);
            buffer[at++] = static_cast<char>(c & 0xFF);
        }
        *written = at;
        return true;
    }

    // The characters before the first NUL, as the service's string functions see them.
    static Text UpToNul(const Text& t) { return t.substr(0, t.find(char16_t(0))); }

    static Text Trimmed(Text t) {
        size_t b = 0, e = t.size();
        while (b < e && IsBlank(t[b])) ++b;
        while (e > b && IsBlank(t[e - 1])) --e;
        return t.substr(b, e - b);
    }

    static char16_t Folded(char16_t c) { return c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 'a' + 'A') : c; }

    static bool SameName(const Text& stored, const Text& wanted) {
        Text name = UpToNul(stored);
        if (name.size() != wanted.size()) return false;
        for (size_t i = 0; i < name.size(); ++i)
            if (Folded(name[i]) != Folded(wanted[i])) return false;
        return true;
    }

    // A key's value without the quotes around it, cut to size - 1 characters
    // (a quoted value that fills them loses its last character with the quote).
    static Text CopyEntry(const Text& stored, unsigned size) {
        Text value = UpToNul(stored);
        bool quoted = false;
        if (value.size() >= 2 && (value[0] == '\'' || value[0] == '"') && value.back() == value[0]) {
            value.erase(0, 1);
            quoted = true;
        }
        size_t whole = value.size();
        if (value.size() > size - 1) value.resize(size - 1);
        if (quoted && size >= whole && !value.empty()) value.pop_back();
        return value;
    }

    void Load(const Text& file) {
        m_sections.push_back({});  // the keys before the first section
        for (size_t at = 0; at < file.size();) {
            size_t end = at;
            while (end < file.size() && file[end] != '\n' && file[end] != '\r') ++end;
            Text line = Trimmed(file.substr(at, end - at));
            while (end < file.size() && (file[end] == '\n' || file[end] == '\r')) ++end;
            at = end;
            if (line.empty()) continue;
            if (line[0] == '[') {
                size_t close = line.rfind(u']');
                if (close != Text::npos && close > 0) {
                    m_sections.push_back({Trimmed(line.substr(1, close - 1)), {}});
                    continue;
                }
            }
            Key key;
            size_t eq = line.find(u'=');
            if (eq == Text::npos) {
                key.name = line;
            } else {
                key.name = line.substr(0, eq);
                while (!key.name.empty() && IsBlank(key.name.back())) key.name.pop_back();
                size_t v = eq + 1;
                while (v < line.size() && IsBlank(line[v])) ++v;
                key.value = line.substr(v);
                key.hasValue = true;
            }
            // A key without name is kept only after one with a name.
            std::vector<Key>& keys = m_sections.back().keys;
            if (!key.name.empty() || keys.empty() || (!keys.back().name.empty() && keys.back().name[0] != 0))
                keys.push_back(key);
        }
    }

    const Key* Find(const char* section, const char* key) const {
        Text wantedSection = Trimmed(Decode(section, std::strlen(section)));
        Text wantedKey = Trimmed(Decode(key, std::strlen(key)));
        for (const SectionData& s : m_sections) {
            if (!SameName(s.name, wantedSection)) continue;
            for (const Key& k : s.keys)
                if (SameName(k.name, wantedKey)) return &k;
            return nullptr;
        }
        return nullptr;
    }

    std::vector<SectionData> m_sections;
};

}  // namespace kvsupport
