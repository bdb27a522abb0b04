#include "ModuleSymbols.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kvfault {

namespace {

std::vector<BYTE> ReadWholeFile(const char* path) {
    std::vector<BYTE> bytes;
    FILE* f = fopen(path, "rb");
    if (!f) return bytes;
    BYTE chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
    fclose(f);
    return bytes;
}

}  // namespace

ModuleSymbols::ModuleSymbols(HMODULE module) {
    char path[MAX_PATH];
    if (!::GetModuleFileNameA(module, path, MAX_PATH)) return;
    std::vector<BYTE> file = ReadWholeFile(path);
    if (file.size() < sizeof(IMAGE_DOS_HEADER)) return;
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(file.data());
    size_t ntAt = static_cast<size_t>(dos->e_lfanew);
    if (ntAt + sizeof(IMAGE_NT_HEADERS) > file.size()) return;
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(file.data() + ntAt);
    const IMAGE_FILE_HEADER& fh = nt->FileHeader;
    size_t symbolsAt = fh.PointerToSymbolTable, count = fh.NumberOfSymbols;
    const size_t kSymbolSize = 18;  // IMAGE_SYMBOL as stored
    if (!symbolsAt || symbolsAt + count * kSymbolSize > file.size()) return;
    const BYTE* strings = file.data() + symbolsAt + count * kSymbolSize;
    size_t stringsSize = file.size() - (symbolsAt + count * kSymbolSize);
    auto* sections = IMAGE_FIRST_SECTION(nt);
    auto base = reinterpret_cast<ULONG_PTR>(module);
    for (size_t i = 0; i < count; ++i) {
        const BYTE* s = file.data() + symbolsAt + i * kSymbolSize;
        IMAGE_SYMBOL sym;
        memcpy(&sym, s, kSymbolSize);
        int section = sym.SectionNumber;
        std::string name;
        if (sym.N.Name.Short)
            name.assign(reinterpret_cast<const char*>(sym.N.ShortName),
                        strnlen(reinterpret_cast<const char*>(sym.N.ShortName), 8));
        else if (sym.N.Name.Long < stringsSize)
            name = reinterpret_cast<const char*>(strings + sym.N.Name.Long);
        if (section > 0 && section <= fh.NumberOfSections && ISFCN(sym.Type))
            m_symbols.push_back({base + sections[section - 1].VirtualAddress + sym.Value, name});
        m_names.push_back(name);
        i += sym.NumberOfAuxSymbols;
    }
    std::sort(m_symbols.begin(), m_symbols.end(),
              [](const Symbol& a, const Symbol& b) { return a.address < b.address; });
}

std::vector<std::string> ModuleSymbols::NamesContaining(const char* part) const {
    std::vector<std::string> found;
    for (const std::string& name : m_names)
        if (name.find(part) != std::string::npos) found.push_back(name);
    return found;
}

std::string ModuleSymbols::NameOf(const void* address) const {
    auto at = reinterpret_cast<ULONG_PTR>(address);
    auto it = std::upper_bound(m_symbols.begin(), m_symbols.end(), at,
                               [](ULONG_PTR a, const Symbol& s) { return a < s.address; });
    if (it == m_symbols.begin()) return std::string();
    return std::prev(it)->name;
}

}  // namespace kvfault
