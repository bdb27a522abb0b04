// The module's texts are GBK (code page 936) on a system of any code page:
// where a text crosses to the system's UTF-16 calls, it is converted here,
// with 936 named, never through the system's own code page.
#pragma once
#include <string>
#include "Win.h"

const UINT kGbkCodePage = 936;

// GBK bytes (length < 0: up to the NUL) as UTF-16.
std::wstring AfxGbkToWide(const char* text, int length = -1);
// UTF-16 (length < 0: up to the NUL) as GBK; a character GBK cannot hold becomes "?".
CString AfxWideToGbk(const wchar_t* text, int length = -1);
// The GBK bytes of one UTF-16 unit into bytes (1 or 2 of them); 0 when GBK
// cannot hold it (a character outside GBK, a half of a surrogate pair).
int AfxGbkBytesOf(wchar_t ch, char bytes[2]);
inline bool AfxGbkHolds(wchar_t ch) {
    char bytes[2];
    return AfxGbkBytesOf(ch, bytes) != 0;
}

// A string resource of the module (the system keeps them in UTF-16) in GBK; empty when missing.
CString AfxLoadString(UINT nID);

// The system's profile reads, by UTF-16 names converted from GBK, answering
// in GBK with the counts and cuts of the ANSI reads: a value that does not fit
// is cut before the character that would not (size - 1 answered), a section
// that does not fit answers size - 2. The default value is empty.
DWORD AfxGetProfileString(const char* section, const char* key, char* buffer, DWORD size, const char* path);
DWORD AfxGetProfileSection(const char* section, char* buffer, DWORD size, const char* path);
