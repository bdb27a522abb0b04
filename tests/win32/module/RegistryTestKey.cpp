/*
 * Gives the registry tests a clean key and reads or plants values through the Windows API alone.
 * ScratchKey clears the tree before creating the key and again on destruction, so leftovers of an
 * aborted run do not reach the next test.
 */
#include "tests/win32/module/RegistryTestKey.h"

namespace kvtest {

void DeleteKeyTree(HKEY root, const char* path) {
    HKEY key;
    if (::RegOpenKeyExA(root, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    char child[256];
    DWORD length = sizeof child;
    // Index 0 is right on each pass, because deleting the first child moves the next one up.
    // Children must go first, as RegDeleteKeyA refuses a key that has subkeys.
    while (::RegEnumKeyExA(key, 0, child, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS) {
        DeleteKeyTree(key, child);
        // The call replaced the buffer size by the length of the name.
        length = sizeof child;
    }
    ::RegCloseKey(key);
    ::RegDeleteKeyA(root, path);
}

RawValue ReadRaw(HKEY key, const char* name) {
    RawValue value;
    DWORD size = 0;
    // Without a buffer this yields only type and size, which is already complete for an empty
    // value.
    value.result = ::RegQueryValueExA(key, name, nullptr, &value.type, nullptr, &size);
    if (value.result == ERROR_SUCCESS && size > 0) {
        value.bytes.resize(size);
        value.result = ::RegQueryValueExA(key, name, nullptr, &value.type, value.bytes.data(), &size);
        value.bytes.resize(size);
    }
    return value;
}

void WriteRaw(HKEY key, const char* name, DWORD type, const std::vector<BYTE>& bytes) {
    ::RegSetValueExA(key, name, 0, type, bytes.data(), static_cast<DWORD>(bytes.size()));
}

ScratchKey::ScratchKey() {
    DeleteKeyTree(HKEY_CURRENT_USER, kTestKey);
    ::RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                      &m_key, nullptr);
}

ScratchKey::~ScratchKey() {
    // The handle is closed before the tree is deleted.
    if (m_key) ::RegCloseKey(m_key);
    DeleteKeyTree(HKEY_CURRENT_USER, kTestKey);
    ::RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\KelvoraTests");  // only if nothing else is left there
}

}  // namespace kvtest
