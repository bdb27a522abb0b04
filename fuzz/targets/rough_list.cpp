// Any bytes as a roughness list file ("[section]" and "key=value" lines):
// every list ends, follows "Equal" once, and holds values of at most 19
// bytes that end on a whole character.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "dialogs/rough/RoughList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size > 4096 ? 4096 : size);
    std::map<std::string, std::map<std::string, std::string>> file;
    std::string section, first;
    for (size_t at = 0; at <= text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            if (first.empty()) first = section;
        } else if (size_t eq = line.find('='); eq != std::string::npos) {
            file[section][line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    rough::ListLookup lookup = [&file](const char* sec, const char* key) {
        auto s = file.find(sec);
        if (s == file.end()) return CString();
        auto k = s->second.find(key);
        return k == s->second.end() ? CString() : rough::BoundListValue(k->second.data(), k->second.size());
    };
    for (const char* name : {first.c_str(), "TestLength", "Ra", "Ry", "Rz", "Sm", "S", "tp", "C"}) {
        for (const CString& entry : rough::ReadList(lookup, name)) {
            int n = entry.GetLength();
            if (n == 0 || n >= rough::kListValueBuffer) __builtin_trap();
            int i = 0;
            while (i < n) i += static_cast<unsigned char>(entry[i]) >= 0x81 && static_cast<unsigned char>(entry[i]) <= 0xFE ? 2 : 1;
            if (i != n) __builtin_trap();  // a lead byte without its trail byte
        }
    }
    return 0;
}
