// A scratch key under HKEY_CURRENT_USER for the registry tests, with raw
// access to its values so the tests see what the class really stored.
#pragma once
#include <windows.h>

#include <string>
#include <tuple>
#include <vector>

namespace kvtest {

const char kTestKey[] = "Software\\KelvoraTests\\Registry";

// Deletes a key with everything below it.
void DeleteKeyTree(HKEY root, const char* path);

struct RawValue {
    LONG result = ERROR_FILE_NOT_FOUND;
    DWORD type = 0;
    std::vector<BYTE> bytes;
};
RawValue ReadRaw(HKEY key, const char* name);
void WriteRaw(HKEY key, const char* name, DWORD type, const std::vector<BYTE>& bytes);

// The test key, created empty (non-volatile) and removed afterwards.
class ScratchKey {
public:
    ScratchKey();
    ~ScratchKey();
    HKEY Handle() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

}  // namespace kvtest
