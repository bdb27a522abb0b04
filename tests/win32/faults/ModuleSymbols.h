// The names of a loaded module's functions, from the symbol table its file
// carries (none when it was stripped): which function holds an address.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace kvfault {

class ModuleSymbols {
public:
    explicit ModuleSymbols(HMODULE module);
    // The function that holds `address`; empty when unknown.
    std::string NameOf(const void* address) const;
    bool Empty() const { return m_symbols.empty(); }
    // Every symbol, functions and data, whose name contains `part`.
    std::vector<std::string> NamesContaining(const char* part) const;

private:
    std::vector<std::string> m_names;  // all of them
    struct Symbol {
        ULONG_PTR address;
        std::string name;
    };
    std::vector<Symbol> m_symbols;  // sorted by address
};

}  // namespace kvfault
