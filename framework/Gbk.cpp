#include "Gbk.h"

#include <cstdio>
#include <map>
#include <mutex>

std::wstring AfxGbkToWide(const char* text, int length) {
    if (!text) return std::wstring();
    if (length < 0) length = lstrlenA(text);
    if (length == 0) return std::wstring();
    // GBK never needs more UTF-16 units than bytes.
    std::wstring wide(static_cast<size_t>(length), L'\0');
    int n = ::MultiByteToWideChar(kGbkCodePage, 0, text, length, &wide[0], length);
    wide.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return wide;
}

CString AfxWideToGbk(const wchar_t* text, int length) {
    CString gbk;
    if (!text) return gbk;
    if (length < 0) length = lstrlenW(text);
    if (length == 0) return gbk;
    // At most two bytes per UTF-16 unit.
    char* buffer = gbk.GetBuffer(2 * length);
    int n = ::WideCharToMultiByte(kGbkCodePage, 0, text, length, buffer, 2 * length, nullptr, nullptr);
    gbk.ReleaseBuffer(n > 0 ? n : 0);
    return gbk;
}

int AfxGbkBytesOf(wchar_t ch, char bytes[2]) {
    if (ch >= 0xD800 && ch <= 0xDFFF) return 0;
    if (ch < 0x80) {
        bytes[0] = static_cast<char>(ch);
        return 1;
    }
    BOOL usedDefault = FALSE;
    int n = ::WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, &ch, 1, bytes, 2, nullptr, &usedDefault);
    return usedDefault ? 0 : n;
}

namespace {
// Names as the W calls take them; null stays null (all sections, all keys).
struct WideName {
    explicit WideName(const char* gbk) : text(AfxGbkToWide(gbk)), isNull(gbk == nullptr) {}
    LPCWSTR get() const { return isNull ? nullptr : text.c_str(); }
    std::wstring text;
    bool isNull;
};
}  // namespace

namespace {
// The system's profile service reads an ANSI file in the system's code page.
// Our files are GBK: on a system of another code page the service reads a
// UTF-16 copy of the file instead (made again when the file changes, removed
// when the module unloads).
class ProfileCopies {
public:
    ~ProfileCopies() {
        for (auto& entry : m_copies) ::DeleteFileW(entry.second.path.c_str());
    }
    std::wstring PathToRead(const std::wstring& path) {
        WIN32_FILE_ATTRIBUTE_DATA info;
        if (::GetACP() == kGbkCodePage || !::GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &info))
            return path;
        std::lock_guard<std::mutex> lock(m_lock);
        Copy& copy = m_copies[path];
        if (!copy.path.empty() && ::CompareFileTime(&copy.written, &info.ftLastWriteTime) == 0 &&
            copy.size == info.nFileSizeLow)
            return copy.path;
        if (!Write(path, copy)) return path;
        copy.written = info.ftLastWriteTime;
        copy.size = info.nFileSizeLow;
        return copy.path;
    }

private:
    struct Copy {
        std::wstring path;
        FILETIME written = {};
        DWORD size = 0;
    };
    static bool Write(const std::wstring& source, Copy& copy) {
        FILE* in = ::_wfopen(source.c_str(), L"rb");
        if (!in) return false;
        std::string bytes;
        char chunk[4096];
        for (size_t n; (n = fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, n);
        fclose(in);
        std::wstring text = L"\xFEFF" + AfxGbkToWide(bytes.data(), static_cast<int>(bytes.size()));
        if (copy.path.empty()) {
            wchar_t dir[MAX_PATH], name[MAX_PATH];
            DWORD n = ::GetTempPathW(MAX_PATH, dir);
            if (n == 0 || n >= MAX_PATH || !::GetTempFileNameW(dir, L"Kv", 0, name)) return false;
            copy.path = name;
        }
        FILE* out = ::_wfopen(copy.path.c_str(), L"wb");
        if (!out) return false;
        bool written = fwrite(text.data(), sizeof(wchar_t), text.size(), out) == text.size();
        return fclose(out) == 0 && written;
    }
    std::mutex m_lock;
    std::map<std::wstring, Copy> m_copies;
};

// At namespace scope: a function-local static would take the runtime's guard.
ProfileCopies g_profileCopies;

std::wstring ProfilePath(const char* path) {
    return path ? g_profileCopies.PathToRead(AfxGbkToWide(path)) : std::wstring();
}
}  // namespace

DWORD AfxGetProfileString(const char* section, const char* key, char* buffer, DWORD size, const char* path) {
    if (!buffer || size == 0) return 0;
    WideName sectionW(section), keyW(key);
    std::wstring pathW = ProfilePath(path);
    std::wstring value(size, L'\0');
    DWORD n = ::GetPrivateProfileStringW(sectionW.get(), keyW.get(), L"", &value[0], size, path ? pathW.c_str() : nullptr);
    int written = 0;
    if (n) {
        written = ::WideCharToMultiByte(kGbkCodePage, 0, value.c_str(), static_cast<int>(n), buffer,
                                        static_cast<int>(size - 1), nullptr, nullptr);
        if (!written) written = static_cast<int>(size - 1);  // cut: what fitted stays
    }
    buffer[written] = '\0';
    return static_cast<DWORD>(written);
}

DWORD AfxGetProfileSection(const char* section, char* buffer, DWORD size, const char* path) {
    if (!buffer || size < 2) return 0;
    WideName sectionW(section);
    std::wstring pathW = ProfilePath(path);
    std::wstring text(size, L'\0');
    DWORD n = ::GetPrivateProfileSectionW(sectionW.get(), &text[0], size, path ? pathW.c_str() : nullptr);
    buffer[0] = buffer[1] = '\0';
    if (!n) return 0;
    if (n < size - 2) {
        // The strings with the NUL after the last one.
        int written = ::WideCharToMultiByte(kGbkCodePage, 0, text.c_str(), static_cast<int>(n + 1), buffer,
                                            static_cast<int>(size - 1), nullptr, nullptr);
        if (written) {
            buffer[written] = '\0';
            return static_cast<DWORD>(written - 1);
        }
    }
    buffer[size - 2] = buffer[size - 1] = '\0';
    return size - 2;
}
