// A host built for the Microsoft ABI against the installed package only:
// Kelvora.hpp and Kelvora.lib, no C runtime, its own entry point. It checks
// every export by import, name and ordinal, the registry class through its
// decorated names (32-bit), a dialog cancelled and one confirmed, and the heap
// protocol. The same source builds the 32-bit and the 64-bit host.
// Prints each failure and exits with their number.
#include "Win32Subset.h"

namespace {

int g_failures = 0;

void Print(const char* text) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text, static_cast<DWORD>(kelvora_host::TextLength(text)), &written,
              nullptr);
}

void Check(bool ok, const char* what) {
    if (ok) return;
    ++g_failures;
    Print("FAIL: ");
    Print(what);
    Print("\n");
}

bool SameText(const char* a, const char* b) {
    if (!a || !b) return a == b;
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

bool SameWide(const wchar_t* a, const wchar_t* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// Appends the decimal digits of n to text (of room enough).
void AppendNumber(char* text, unsigned n) {
    char digits[12];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n);
    char* end = text + kelvora_host::TextLength(text);
    while (count) *end++ = digits[--count];
    *end = 0;
}

// The import address table entries of every export, from the installed definition file.
#define KV_EXPORT(ordinal, name, symbol) extern "C" void* kvImport##ordinal __asm__(symbol);
#include "Exports.inc"
#undef KV_EXPORT
struct Export {
    unsigned ordinal;
    const char* name;
    void* const* imported;
};
const Export kExports[] = {
#define KV_EXPORT(ordinal, name, symbol) {ordinal, name, &kvImport##ordinal},
#include "Exports.inc"
#undef KV_EXPORT
};

void* ImportOf(unsigned ordinal) {
    for (const Export& e : kExports)
        if (e.ordinal == ordinal) return *e.imported;
    return nullptr;
}

void CheckEveryExport(HMODULE dll) {
    for (const Export& e : kExports) {
        void* byName = reinterpret_cast<void*>(GetProcAddress(dll, e.name));
        void* byOrdinal = reinterpret_cast<void*>(GetProcAddress(dll, reinterpret_cast<LPCSTR>(e.ordinal)));
        Check(byName && byName == byOrdinal && byOrdinal == *e.imported, e.name);
    }
    // The functions as Kelvora.h declares them: their calling convention
    // and decoration must lead to the export of their ordinal.
    struct Declared {
        unsigned ordinal;
        void* address;
    } declared[] = {
        {1, reinterpret_cast<void*>(&CallBenchMarkDlg)},
        {2, reinterpret_cast<void*>(&CallRoughSignDlg)},
        {3, reinterpret_cast<void*>(&CallShapePositionDlg)},
        {4, reinterpret_cast<void*>(&CallToleranceDlg)},
        {5, reinterpret_cast<void*>(static_cast<char*(__stdcall*)(const KelvoraHostString*)>(&EditDimensionCode))},
        {6, reinterpret_cast<void*>(&CallWeldingDlg)},
        {7, reinterpret_cast<void*>(
                static_cast<char*(__stdcall*)(const KelvoraHostString*)>(&CallToleranceDlgWithBaseDim))},
        {8, reinterpret_cast<void*>(
                static_cast<char*(__stdcall*)(const KelvoraHostString*)>(&CallToleranceDlgWithBaseDimForPravik))},
        {9, reinterpret_cast<void*>(&CallToleranceDlgForLunet)},
        {10, reinterpret_cast<void*>(&CallShapePositionDlgForLunet)},
        {48, reinterpret_cast<void*>(
                 static_cast<char*(__stdcall*)(const KelvoraHostString*)>(&EditDimensionCodeWithValues))},
        {49, reinterpret_cast<void*>(&CallBenchMarkDlgW)},
        {50, reinterpret_cast<void*>(&CallRoughSignDlgW)},
        {51, reinterpret_cast<void*>(&CallShapePositionDlgW)},
        {52, reinterpret_cast<void*>(&CallToleranceDlgW)},
        {53, reinterpret_cast<void*>(&EditDimensionCodeW)},
        {54, reinterpret_cast<void*>(&CallWeldingDlgW)},
        {55, reinterpret_cast<void*>(&CallToleranceDlgWithBaseDimW)},
        {56, reinterpret_cast<void*>(&CallToleranceDlgWithBaseDimForPravikW)},
        {57, reinterpret_cast<void*>(&CallToleranceDlgForLunetW)},
        {58, reinterpret_cast<void*>(&CallShapePositionDlgForLunetW)},
        {59, reinterpret_cast<void*>(&EditDimensionCodeWithValuesW)},
    };
    for (const Declared& d : declared) {
        char what[48] = "Kelvora.h declaration of ordinal ";
        AppendNumber(what, d.ordinal);
        Check(d.address && d.address == ImportOf(d.ordinal), what);
    }
}

// Dialogs: a thread timer, served by the dialog's modal loop, presses a button
// of the dialog once it shows.
int g_button = IDCANCEL;
HWND g_pressed = nullptr;
int g_dialogsSeen = 0;

BOOL __stdcall FindDialog(HWND window, LPARAM found) {
    char name[16] = "";
    GetClassNameA(window, name, sizeof name);
    if (!SameText(name, "#32770") || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

void __stdcall PressButton(HWND, UINT, UINT_PTR, DWORD) {
    HWND dialog = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindDialog, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog || dialog == g_pressed) return;
    g_pressed = dialog;
    ++g_dialogsSeen;
    PostMessageA(dialog, WM_COMMAND, static_cast<WPARAM>(g_button), 0);
}

template <class Call>
auto RunDialog(int button, Call call) -> decltype(call()) {
    g_button = button;
    g_pressed = nullptr;
    int seen = g_dialogsSeen;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &PressButton);
    auto code = call();
    KillTimer(nullptr, timer);
    Check(g_dialogsSeen == seen + 1, "the dialog showed");
    return code;
}

void CheckDialogsAndHeap() {
    Check(RunDialog(IDCANCEL, [] { return CallBenchMarkDlg(); }) == nullptr, "cancel gives null");

    // Re-editing a datum code opens the datum dialog with its defaults.
    char* code = RunDialog(IDOK, [] { return EditDimensionCode(CString("{B2*C*}")); });
    Check(SameText(code, "{B0*A*}"), "OK gives the dialog's code");
    if (code) {
        Check(HeapSize(GetProcessHeap(), 0, code) == 8, "the block is the code and its NUL");
        Check(HeapFree(GetProcessHeap(), 0, code) != 0, "the host frees the code");
    }

    // A code of a family without a dialog comes back as it was, in a block of its own.
    CString welding("{WH12*}");
    code = EditDimensionCode(welding);
    Check(SameText(code, "{WH12*}") && code != static_cast<const char*>(welding), "a welding code comes back");
    if (code) Check(HeapFree(GetProcessHeap(), 0, code) != 0, "the host frees the copy");

    // The UTF-16 entry points, through the overload for a host's wide text.
    wchar_t* wide = RunDialog(IDOK, [] { return EditDimensionCode(L"{B2*C*}"); });
    Check(wide && SameWide(wide, L"{B0*A*}"), "OK gives the dialog's code as UTF-16");
    if (wide) {
        Check(HeapSize(GetProcessHeap(), 0, wide) == 16, "the UTF-16 block is the code and its NUL");
        Check(HeapFree(GetProcessHeap(), 0, wide) != 0, "the host frees the UTF-16 code");
    }
    Check(RunDialog(IDCANCEL, [] { return CallWeldingDlgW(); }) == nullptr, "cancel gives null through W");
}

#if !defined(_M_X64)  // the registry class: the 32-bit module's only
// The registry class on a private volatile key of the current user.
struct HostRegistry : CRegistry {
    explicit HostRegistry(bool* destroyed) : CRegistry(HKEY_CURRENT_USER), m_destroyed(destroyed) {}
    ~HostRegistry() override { *m_destroyed = true; }
    bool* m_destroyed;
};

bool KeyExists(const char* path) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != 0) return false;
    RegCloseKey(key);
    return true;
}

void CheckValues(CRegistry& reg) {
    Check(reg.Write("Int", -5) && reg.m_lResult == 0 && reg.m_dwType == 4 && reg.m_dwSize == 4, "Write int");
    Check(reg.Write("DWord", 7ul), "Write DWORD");
    Check(reg.Write("Text", "abc") && reg.m_dwType == 1 && reg.m_dwSize == 4, "Write text");
    tagRECT* rect = nullptr;
    struct Rect {
        LONG left, top, right, bottom;
    } rectValue = {1, 2, 3, 4};
    Check(reg.Write("Rect", reinterpret_cast<const tagRECT*>(&rectValue)) && reg.m_dwSize == 22, "Write rect");
    struct Point {
        LONG x, y;
    } pointValue = {-8, 9};
    tagPOINT* point = reinterpret_cast<tagPOINT*>(&pointValue);
    Check(reg.Write("Point", point) && reg.m_dwType == 2, "Write point");

    CStringList list;
    list.AddTail("A");
    list.AddTail("BC");
    Check(reg.Write("List", list) && reg.m_dwType == 3 && reg.m_dwSize == 7, "Write list");
    CByteArray bytes;
    bytes.Add(0x12);
    bytes.Add(0x34);
    Check(reg.Write("Bytes", bytes) && reg.m_dwSize == 4, "Write bytes");
    CWordArray words;
    words.Add(0x1234);
    Check(reg.Write("Words", words) && reg.m_dwSize == 4, "Write words");
    CDWordArray dwords;
    dwords.Add(0x12345678);
    Check(reg.Write("DWords", dwords) && reg.m_dwSize == 6, "Write dwords");
    CStringArray strings;
    strings.Add("x");
    strings.Add("yz");
    Check(reg.Write("Strings", strings) && reg.m_dwSize == 7, "Write strings");

    int number = 0;
    DWORD dword = 0;
    Check(reg.Read("Int", number) && number == -5, "Read int");
    Check(reg.Read("DWord", dword) && dword == 7 && reg.m_dwType == 4, "Read DWORD");
    CString text;
    Check(reg.Read("Text", text) && SameText(text, "abc") && text.GetLength() == 3, "Read text");
    Rect rectRead = {0, 0, 0, 0};
    rect = reinterpret_cast<tagRECT*>(&rectRead);
    Check(reg.Read("Rect", rect) && rectRead.left == 1 && rectRead.top == 2 && rectRead.right == 3 &&
              rectRead.bottom == 4 && reg.m_dwSize == 16,
          "Read rect");
    Point pointRead = {0, 0};
    point = reinterpret_cast<tagPOINT*>(&pointRead);
    Check(reg.Read("Point", point) && pointRead.x == -8 && pointRead.y == 9, "Read point");

    // The module fills the host's own objects: a list grows nodes, arrays keep their size.
    CStringList listRead;
    listRead.AddTail("old");
    Check(reg.Read("List", listRead) && listRead.GetCount() == 2, "Read list");
    POSITION pos = listRead.GetHeadPosition();
    Check(pos && SameText(listRead.GetNext(pos), "A") && pos && SameText(listRead.GetNext(pos), "BC") && !pos,
          "the list's strings");
    CByteArray bytesRead;
    bytesRead.SetSize(3);
    Check(reg.Read("Bytes", bytesRead) && bytesRead.GetSize() == 3 && bytesRead[0] == 0x12 && bytesRead[1] == 0x34 &&
              bytesRead[2] == 0,
          "Read bytes");
    CWordArray wordsRead;
    wordsRead.SetSize(1);
    Check(reg.Read("Words", wordsRead) && wordsRead[0] == 0x1234, "Read words");
    CDWordArray dwordsRead;
    dwordsRead.SetSize(1);
    Check(reg.Read("DWords", dwordsRead) && dwordsRead[0] == 0x12345678, "Read dwords");
    CStringArray stringsRead;
    stringsRead.SetSize(2);
    stringsRead[0] = "replaced";
    Check(reg.Read("Strings", stringsRead) && SameText(stringsRead[0], "x") && SameText(stringsRead[1], "yz"),
          "Read strings");

    Check(reg.VerifyValue("Int") && reg.DeleteValue("Int") && !reg.VerifyValue("Int"), "VerifyValue, DeleteValue");
}

void CheckRegistry() {
    char path[48] = "Software\\KelvoraMsvcHost";
    AppendNumber(path, GetCurrentProcessId());
    char sub[64] = "";
    for (int i = 0; path[i]; ++i) sub[i] = path[i];
    AppendNumber(sub, 0);  // "<path>0": a sibling key
    {
        CRegistry reg(HKEY_CURRENT_USER);
        Check(reg.m_hKeyRoot == HKEY_CURRENT_USER && reg.m_hKey == HKEY_CURRENT_USER && reg.m_lResult == 0 &&
                  reg.m_dwType == 0 && reg.m_dwSize == 0 && reg.m_strPath.IsEmpty(),
              "constructed");
        Check(*reinterpret_cast<void**>(&reg) == ImportOf(13), "the object carries the exported table");
        Check(reg.CreateKey(path) && KeyExists(path), "CreateKey below the root");
        CheckValues(reg);
        reg.Close();
        Check(reg.m_hKey == nullptr, "Close");

        Check(reg.Open(path) && SameText(reg.m_strPath, path), "Open keeps the path in the host's string");
        reg.Close();
        Check(reg.OpenForRead(HKEY_CURRENT_USER, path) && !reg.Write("New", 1) && reg.m_lResult != 0,
              "a key opened for reading refuses writes");
        reg.Close();
        DWORD dword = 0;
        Check(reg.OpenForRead(path) && reg.Read("DWord", dword) && dword == 7, "OpenForRead below the root");
        reg.Close();
        Check(reg.Open(HKEY_CURRENT_USER, "Software") && reg.VerifyKey(path + 9), "VerifyKey below the current key");
        reg.Close();
        Check(reg.VerifyKey(HKEY_CURRENT_USER, path) && !reg.VerifyKey(HKEY_CURRENT_USER, "Software\\KelvoraNoSuchKey"),
              "VerifyKey below a root");
        reg.Close();
        Check(reg.CreateKey(HKEY_CURRENT_USER, sub) && KeyExists(sub), "CreateKey below a given root");
        reg.Close();
        Check(reg.DeleteValueKey(HKEY_CURRENT_USER, sub) && !KeyExists(sub), "DeleteValueKey below a given root");
        Check(reg.DeleteValueKey(path) && !KeyExists(path), "DeleteValueKey below the root");
    }

    CRegistry byDefault;
    Check(byDefault.m_hKeyRoot == HKEY_LOCAL_MACHINE, "the default root");

    // The default-constructor entry point, and destruction through the table
    // (the module frees with the shared runtime, where operator new took it).
    alignas(4) unsigned char storage[sizeof(CRegistry)];
    reinterpret_cast<void(__thiscall*)(void*)>(ImportOf(14))(storage);
    CRegistry* placed = reinterpret_cast<CRegistry*>(storage);
    Check(placed->m_hKeyRoot == HKEY_LOCAL_MACHINE && placed->m_hKey == HKEY_LOCAL_MACHINE, "default closure");
    placed->CRegistry::~CRegistry();
    delete new CRegistry(HKEY_CURRENT_USER);

    bool destroyed = false;
    CRegistry* derived = new HostRegistry(&destroyed);
    delete derived;
    Check(destroyed, "a derived class's destructor runs through the table");
}
#endif  // !_M_X64

}  // namespace

// The shared C runtime's heap, as the class library's operator new uses it.
void* operator new(decltype(sizeof 0) size) { return kelvora_host::Allocate(size ? size : 1); }
void operator delete(void* block) noexcept { kelvora_host::Release(block); }
void operator delete(void* block, decltype(sizeof 0)) noexcept { kelvora_host::Release(block); }

extern "C" void HostMain() {
    HMODULE dll = GetModuleHandleA("Kelvora.dll");
    Check(dll != nullptr, "Kelvora.dll is loaded through its import library");
    if (dll) CheckEveryExport(dll);
    // A wrong import would run into the loader's stub for a missing function.
    if (!g_failures) {
#if !defined(_M_X64)
        CheckRegistry();
#endif
        CheckDialogsAndHeap();
    }
    char summary[64] = "exports checked: ";
    AppendNumber(summary, sizeof kExports / sizeof kExports[0]);
    Print(summary);
    Print(g_failures ? "; FAILED\n" : "; all passed\n");
    ExitProcess(static_cast<UINT>(g_failures));
}
