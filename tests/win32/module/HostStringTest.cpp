// Both host libraries' string objects through every export that takes one,
// and string objects where the memory around the characters ends.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness/HostString.h"
#include "tests/win32/dialogs/tolerance/ToleranceTestSupport.h"

using kvtest::HostLayout;
using kvtest::HostString;
using kvtest::UiDriver;

namespace {

typedef char*(__stdcall* StringExport)(const char* const*);
StringExport ByOrdinal(WORD ordinal) { return kvtest::ExportAs<StringExport>(ordinal); }

struct Kind {
    const char* what;
    HostLayout layout;
    LONG refs;
};
const Kind kKinds[] = {
    {"old, own", HostLayout::Old, 1},        {"old, shared", HostLayout::Old, 3},
    {"old, locked", HostLayout::Old, -1},    {"newer, own", HostLayout::Newer, 1},
    {"newer, shared", HostLayout::Newer, 3}, {"newer, locked", HostLayout::Newer, -1},
};

class HostStringTest : public testing::Test {
protected:
    void SetUp() override { m_install.Point("\\ormisk.txt", toltest::DataSetDir()); }
    toltest::Installation m_install;
};

// The basic size the tolerance dialog shows after opening from `size`; a
// size that is no number shows message D first.
std::string SizeShown(WORD ordinal, const HostString& size, bool empty) {
    std::string shown = "<no dialog>";
    std::string code = kvtest::RunDialog([&] { return ByOrdinal(ordinal)(size.Object()); }, [&](UiDriver& ui) {
        if (empty) toltest::ExpectMessageOnce(ui, toltest::kMessageD);
        HWND dlg = toltest::WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        shown = toltest::Field(dlg, IDC_TOLERANCE_BASESIZE);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ("<null>", code);
    return shown;
}

}  // namespace

TEST_F(HostStringTest, EveryStringExportReadsBothLibrariesStrings) {
    m_install.InstallCommonFiles();
    const char label[] = "Φ30{UpDownLabelWithLine(\"H7\",\"g6\")}";  // no family: comes back as read
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.what);
        for (WORD ordinal : {5, 48}) {
            HostString code(label, k.layout, k.refs);
            EXPECT_EQ(label, kvtest::TakeBlock(ByOrdinal(ordinal)(code.Object()))) << ordinal;
        }
        for (WORD ordinal : {7, 8}) EXPECT_EQ("50", SizeShown(ordinal, HostString("50", k.layout, k.refs), false));
    }
    // The libraries' shared empty strings: the old one's count is -1, the newer one's counts its users.
    for (const Kind& k : {kKinds[2], Kind{"newer, shared empty", HostLayout::Newer, 40}}) {
        SCOPED_TRACE(k.what);
        HostString empty("", k.layout, k.refs);
        for (WORD ordinal : {5, 48}) EXPECT_EQ("<null>", kvtest::TakeBlock(ByOrdinal(ordinal)(empty.Object())));
        for (WORD ordinal : {7, 8}) EXPECT_EQ("", SizeShown(ordinal, empty, true));
    }
}

namespace {

// Two pages, one of them readable: a string object placed against the other.
class GuardedPages {
public:
    GuardedPages() {
        SYSTEM_INFO system;
        ::GetSystemInfo(&system);
        m_page = system.dwPageSize;
        m_base = static_cast<char*>(::VirtualAlloc(nullptr, 2 * m_page, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    }
    ~GuardedPages() { ::VirtualFree(m_base, 0, MEM_RELEASE); }
    // Bytes at the start of a page whose page before cannot be read.
    char* AtStart(const void* bytes, size_t size) {
        DWORD old;
        ::VirtualProtect(m_base, m_page, PAGE_NOACCESS, &old);
        memcpy(m_base + m_page, bytes, size);
        return m_base + m_page;
    }
    // Bytes at the end of a page whose page after cannot be read.
    char* AtEnd(const void* bytes, size_t size) {
        DWORD old;
        ::VirtualProtect(m_base + m_page, m_page, PAGE_NOACCESS, &old);
        memcpy(m_base + m_page - size, bytes, size);
        return m_base + m_page - size;
    }

private:
    size_t m_page = 0;
    char* m_base = nullptr;
};

std::string EditRead(const char* text) {
    return kvtest::TakeBlock(ByOrdinal(5)(&text));  // a text of no family shows what was read
}

}  // namespace

TEST(HostStringEdgeTest, NothingBeyondTheReadableMemoryIsRead) {
    {
        GuardedPages pages;  // plain text with nothing before it
        EXPECT_EQ("Φ30H7", EditRead(pages.AtStart("Φ30H7", 7)));
    }
    {
        GuardedPages pages;  // a header alone before the characters, no NUL after its length
#if defined(_WIN64)
        static const void* manager = nullptr;
        const struct {
            const void* manager;
            int length, alloc;
            LONG refs, padding;
            char text[16];
        } string = {&manager, 5, 15, 1, 0, "Φ30H7GARBAGE"};  // the 64-bit hosts' one header
        EXPECT_EQ("Φ30H", EditRead(pages.AtStart(&string, sizeof string) + 24));
#else
        const struct {
            LONG refs;
            int length, alloc;
            char text[16];
        } old = {1, 5, 15, "Φ30H7GARBAGE"};
        EXPECT_EQ("Φ30H", EditRead(pages.AtStart(&old, sizeof old) + 12));
#endif
    }
    {
        GuardedPages pages;  // plain text that runs into the end of the memory without a NUL
        EXPECT_EQ("Φ30H7", EditRead(pages.AtEnd("Φ30H7", 6)));
    }
}
