#include "Gbk.h"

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

DWORD AfxGetProfileString(const char* section, const char* key, char* buffer, DWORD size, const char* path) {
    if (!buffer || size == 0) return 0;
    WideName sectionW(section), keyW(key), pathW(path);
    std::wstring value(size, L'\0');
    DWORD n = ::GetPrivateProfileStringW(sectionW.get(), keyW.get(), L"", &value[0], size, pathW.get());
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
    WideName sectionW(section), pathW(path);
    std::wstring text(size, L'\0');
    DWORD n = ::GetPrivateProfileSectionW(sectionW.get(), &text[0], size, pathW.get());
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
