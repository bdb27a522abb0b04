// CRegistry as a host built with the Microsoft compiler uses it: only through
// the exported entry points, __thiscall, on a 28-byte block of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include "tests/win32/host/TestHost.h"
#include "tests/win32/module/HostLibrary.h"
#include "tests/win32/module/RegistryTestKey.h"

// Every function pointer type below carries this, so the compiler passes `this` in ECX and expects
// the callee to remove the stack arguments. Without it the calls would use the compiler's default
// convention and miss the object pointer.
#define THISCALL __attribute__((thiscall))

using hostlib::String;

namespace {

// These are Microsoft decorated names, so the signature is part of the lookup: QAE marks a public
// __thiscall member, H a BOOL or int result, PBD a const char*, K a DWORD and AAK a reference to
// one. Changing a parameter type in the class changes the name to be found.
const char kCtor[] = "??0CRegistry@@QAE@PAUHKEY__@@@Z";
const char kDtor[] = "??1CRegistry@@UAE@XZ";
const char kTable[] = "??_7CRegistry@@6B@";
const char kDefaultCtor[] = "??_FCRegistry@@QAEXXZ";
const char kClose[] = "?Close@CRegistry@@QAEXXZ";
const char kOpen[] = "?Open@CRegistry@@QAEHPBD@Z";
const char kOpenIn[] = "?Open@CRegistry@@QAEHPAUHKEY__@@PBD@Z";
const char kVerifyValue[] = "?VerifyValue@CRegistry@@QAEHPBD@Z";
const char kWriteDWord[] = "?Write@CRegistry@@QAEHPBDK@Z";
const char kReadDWord[] = "?Read@CRegistry@@QAEHPBDAAK@Z";
const char kWriteText[] = "?Write@CRegistry@@QAEHPBD0@Z";
const char kReadText[] = "?Read@CRegistry@@QAEHPBDAAVCString@@@Z";

// The object as the host sees it.
struct HostRegistry {
    // Seven fields of four bytes each give the 28 checked below, so this layout holds only in a
    // 32-bit build.
    const void* const* vtable;
    LONG m_lResult;
    DWORD m_dwType;
    DWORD m_dwSize;
    HKEY m_hKeyRoot;
    HKEY m_hKey;
    char* m_strPath;
};
static_assert(sizeof(HostRegistry) == 28, "the host's object is 28 bytes");

// Fn cannot be deduced and nothing checks it against the export. The caller must name the pointer
// type that fits the decorated name, or arguments and stack clean-up will disagree.
template <class Fn>
Fn Export(const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(kvtest::ExportByName(name)));
}

using CtorFn = void*(THISCALL*)(void* self, HKEY root);
using DeletingDtorFn = void*(THISCALL*)(void* self, unsigned flags);
using OpenFn = BOOL(THISCALL*)(void* self, const char* path);
using WriteDWordFn = BOOL(THISCALL*)(void* self, const char* name, DWORD value);
using ReadDWordFn = BOOL(THISCALL*)(void* self, const char* name, DWORD& value);
using WriteTextFn = BOOL(THISCALL*)(void* self, const char* name, const char* text);
using ReadTextFn = BOOL(THISCALL*)(void* self, const char* name, String& text);
using CloseFn = void(THISCALL*)(void* self);

// Calls fn as a Microsoft-compiled caller does: this in ECX, the arguments
// pushed right to left. Returns EAX and the bytes the callee popped.
struct HostCall {
    DWORD eax;
    // Growth of ESP across the call. The return address cancels out, so two stack arguments
    // removed by the callee give 8.
    int popped;
};
// EDI keeps the original ESP while the loop counts EDX down and pushes the last argument first,
// which leaves args[0] on top. ESI then holds ESP as it was just before the call, and the
// difference afterwards is what the callee popped. ESP is finally restored from EDI, so a callee
// that pops the wrong amount fails an expectation instead of wrecking this frame. The callee must
// preserve ESI and EDI, as the convention demands.
HostCall CallAsHost(const void* fn, void* self, const std::vector<DWORD>& args) {
    const DWORD* argv = args.data();
    // Serves twice: the argument count going into the assembly, the popped byte count coming out.
    // With no arguments the loop ends before argv is read.
    int n = static_cast<int>(args.size());
    DWORD eax;
    asm volatile(
        "movl %%esp, %%edi\n\t"
        "1:\n\t"
        "testl %%edx, %%edx\n\t"
        "jz 2f\n\t"
        "decl %%edx\n\t"
        "pushl (%%esi,%%edx,4)\n\t"
        "jmp 1b\n"
        "2:\n\t"
        "movl %%esp, %%esi\n\t"
        "call *%%ebx\n\t"
        "movl %%esp, %%edx\n\t"
        "subl %%esi, %%edx\n\t"
        "movl %%edi, %%esp\n\t"
        : "=a"(eax), "+d"(n), "+S"(argv), "+c"(self)
        : "b"(fn)
        : "edi", "memory", "cc");
    return HostCall{eax, n};
}
DWORD Arg(const void* p) { return static_cast<DWORD>(reinterpret_cast<uintptr_t>(p)); }

// The scratch key exists before SetUp runs, but the block is only raw memory: each test must run a
// constructor on it before using any other entry point. A test ends either with DeleteThroughTable
// or with the memory still owned here.
class RegistryAbiTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(kvtest::Module());
        ASSERT_TRUE(m_scratch.Handle());
        m_block = static_cast<HostRegistry*>(malloc(sizeof(HostRegistry)));
        // A non-zero fill makes the zeros expected after construction meaningful, since a field
        // the constructor skipped would still read 0xCDCDCDCD.
        memset(m_block, 0xCD, sizeof(HostRegistry));
    }
    void TearDown() override {
        // Reached with a block only if the test did not hand it to the module; DeleteThroughTable
        // clears the pointer so that it is not freed twice.
        if (m_block) free(m_block);
    }
    // Deletes the object as `delete p` in the host does: slot 1 of its table, flags 1.
    void DeleteThroughTable() {
        auto deleting = reinterpret_cast<DeletingDtorFn>(const_cast<void*>(m_block->vtable[1]));
        // The deleting destructor returns the object's address even though flag 1 has released the
        // memory, so only the pointer value is compared.
        EXPECT_EQ(m_block, deleting(m_block, 1));
        m_block = nullptr;  // freed by the module
    }

    kvtest::ScratchKey m_scratch;
    HostRegistry* m_block = nullptr;
};

}  // namespace

TEST_F(RegistryAbiTest, HostBuiltObjectThroughExportsOnly) {
    void* self = Export<CtorFn>(kCtor)(m_block, HKEY_CURRENT_USER);
    EXPECT_EQ(m_block, self);
    EXPECT_EQ(reinterpret_cast<const void*>(kvtest::ExportByName(kTable)), m_block->vtable);
    EXPECT_EQ(0, m_block->m_lResult);
    EXPECT_EQ(0u, m_block->m_dwType);
    EXPECT_EQ(0u, m_block->m_dwSize);
    EXPECT_EQ(HKEY_CURRENT_USER, m_block->m_hKeyRoot);
    // Until a key is opened, the current key is the root itself. Open replaces m_hKey.
    EXPECT_EQ(HKEY_CURRENT_USER, m_block->m_hKey);
    ASSERT_TRUE(m_block->m_strPath);
    EXPECT_STREQ("", m_block->m_strPath);

    ASSERT_TRUE(Export<OpenFn>(kOpen)(m_block, kvtest::kTestKey));
    EXPECT_STREQ(kvtest::kTestKey, m_block->m_strPath);
    EXPECT_NE(HKEY_CURRENT_USER, m_block->m_hKey);

    EXPECT_TRUE(Export<WriteDWordFn>(kWriteDWord)(m_block, "n", 4711));
    EXPECT_EQ(0, m_block->m_lResult);
    EXPECT_EQ(4u, m_block->m_dwType);
    EXPECT_EQ(4u, m_block->m_dwSize);
    DWORD n = 0;
    EXPECT_TRUE(Export<ReadDWordFn>(kReadDWord)(m_block, "n", n));
    EXPECT_EQ(4711u, n);

    EXPECT_TRUE(Export<WriteTextFn>(kWriteText)(m_block, "t", "基准"));
    // The two characters take four bytes in the code page used here, plus the terminating NUL. The
    // string's own length further down is 4 because it leaves the NUL out.
    EXPECT_EQ(5u, m_block->m_dwSize);
    // Starting from the shared empty string forces Read to provide a buffer of its own, which is
    // why one reference is expected and the test has to release it.
    String text = hostlib::Empty();
    EXPECT_TRUE(Export<ReadTextFn>(kReadText)(m_block, "t", text));
    EXPECT_STREQ("基准", text.pch);
    EXPECT_EQ(4, text.Data()->length);
    EXPECT_EQ(1, text.Data()->refs);
    hostlib::Release(text);

    Export<CloseFn>(kClose)(m_block);
    EXPECT_EQ(nullptr, m_block->m_hKey);
    // Close leaves a null handle, and the read that follows reports this through m_lResult. The
    // object itself stays valid and can still be deleted.
    EXPECT_FALSE(Export<ReadDWordFn>(kReadDWord)(m_block, "n", n));
    EXPECT_EQ(ERROR_INVALID_HANDLE, m_block->m_lResult);
    DeleteThroughTable();
}

TEST_F(RegistryAbiTest, EntryPointsPopTheirArgumentsAndReturnInEax) {
    auto fn = [](const char* name) { return reinterpret_cast<const void*>(kvtest::ExportByName(name)); };
    DWORD value = 0;

    // This entry point takes no stack argument and supplies the root itself, HKEY_LOCAL_MACHINE.
    HostCall made = CallAsHost(fn(kDefaultCtor), m_block, {});
    EXPECT_EQ(0, made.popped);
    EXPECT_EQ(HKEY_LOCAL_MACHINE, m_block->m_hKeyRoot);
    // The plain destructor ends the object but keeps its memory, so the next constructor can build
    // on the same block.
    EXPECT_EQ(0, CallAsHost(fn(kDtor), m_block, {}).popped);

    made = CallAsHost(fn(kCtor), m_block, {Arg(HKEY_CURRENT_USER)});
    EXPECT_EQ(Arg(m_block), made.eax);
    EXPECT_EQ(4, made.popped);
    // The rows run in order on one object: the key must be open before the writes, and "n" must be
    // written before it is read and verified. Arguments stand in source order, as CallAsHost does
    // the reversing.
    struct {
        const char* name;
        std::vector<DWORD> args;
        DWORD eax;
    } calls[] = {
        {kOpenIn, {Arg(HKEY_CURRENT_USER), Arg(kvtest::kTestKey)}, TRUE},
        {kWriteDWord, {Arg("n"), 12}, TRUE},
        {kReadDWord, {Arg("n"), Arg(&value)}, TRUE},
        {kVerifyValue, {Arg("n")}, TRUE},
        {kWriteText, {Arg("t"), Arg("x")}, TRUE},
    };
    for (auto& c : calls) {
        HostCall call = CallAsHost(fn(c.name), m_block, c.args);
        EXPECT_EQ(c.eax, call.eax) << c.name;
        // `this` travels in ECX and is not counted, so a row with two arguments must pop 8 bytes.
        EXPECT_EQ(static_cast<int>(4 * c.args.size()), call.popped) << c.name;
    }
    EXPECT_EQ(12u, value);
    EXPECT_EQ(0, CallAsHost(fn(kClose), m_block, {}).popped);

    // The virtual table: run-time class, deleting destructor, Serialize, AssertValid, Dump.
    const void* const* table = m_block->vtable;
    HostCall runtimeClass = CallAsHost(table[0], m_block, {});
    EXPECT_EQ(0, runtimeClass.popped);
    // EAX points to the run-time class structure, whose first member is the pointer to the class
    // name. The name is that of the base class.
    EXPECT_STREQ("CObject", *reinterpret_cast<const char* const*>(runtimeClass.eax));
    int dummy = 0;
    // The address of a plain int is enough here and for slot 4 only as long as those functions
    // leave their argument untouched.
    EXPECT_EQ(4, CallAsHost(table[2], m_block, {Arg(&dummy)}).popped);
    EXPECT_EQ(0, CallAsHost(table[3], m_block, {}).popped);
    EXPECT_EQ(4, CallAsHost(table[4], m_block, {Arg(&dummy)}).popped);
    HostCall destroyed = CallAsHost(table[1], m_block, {0});  // flags 0: destroy, keep the memory
    EXPECT_EQ(Arg(m_block), destroyed.eax);
    EXPECT_EQ(4, destroyed.popped);
}

TEST_F(RegistryAbiTest, ReadIntoHostStringRespectsItsBuffer) {
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExA(m_scratch.Handle(), "t", 0, REG_SZ,
                                              reinterpret_cast<const BYTE*>("确定"), 5));
    ASSERT_EQ(ERROR_SUCCESS, ::RegSetValueExA(m_scratch.Handle(), "e", 0, REG_SZ,
                                              reinterpret_cast<const BYTE*>(""), 1));
    Export<CtorFn>(kCtor)(m_block, HKEY_CURRENT_USER);
    ASSERT_TRUE(Export<OpenFn>(kOpen)(m_block, kvtest::kTestKey));
    auto read = Export<ReadTextFn>(kReadText);

    struct {
        const char* what;
        const char* value;  // "t" or "e"
        const char* before;
        // The new text needs four bytes: 16 has room for it, 2 does not.
        int alloc;
        LONG refs;          // 0: the host's shared empty string
        // Whether Read may write in place. It does so for a sole owner with enough room; a shared
        // or too small buffer is replaced, and an empty value leaves the host's empty string where
        // it is.
        bool sameBuffer;
    } cases[] = {
        {"own buffer with room", "t", "old", 16, 1, true},
        {"own buffer too small", "t", "ab", 2, 1, false},
        {"shared with another object", "t", "old", 16, 2, false},
        {"host's empty string", "t", "", 0, 0, false},
        {"empty value into own buffer", "e", "old", 16, 1, true},
        {"empty value into shared buffer", "e", "old", 16, 2, false},
        {"empty value into host's empty string", "e", "", 0, 0, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        String s = c.refs ? hostlib::MakeWith(c.before, c.alloc, c.refs) : hostlib::Empty();
        // Keeps the old buffer's address without counting as an owner: in the shared cases the
        // count starts at 2 and must be 1 after the read.
        String before = s;
        const char* expected = c.value[0] == 't' ? "确定" : "";
        ASSERT_TRUE(read(m_block, c.value, s));
        EXPECT_STREQ(expected, s.pch);
        EXPECT_EQ(static_cast<int>(strlen(expected)), s.Data()->length);
        EXPECT_EQ(c.sameBuffer, s.pch == before.pch);
        if (!c.sameBuffer) {
            EXPECT_EQ(1, s.Data()->refs);
        }
        if (c.refs == 2) {  // the other owner keeps the old text
            EXPECT_EQ(1, before.Data()->refs);
            EXPECT_STREQ(c.before, before.pch);
            hostlib::Release(before);
        }
        if (c.refs == 0) {
            // The host's empty string is marked by a count of -1, which a read must neither raise
            // nor lower.
            EXPECT_EQ(-1, hostlib::Empty().Data()->refs);
        }
        hostlib::Release(s);
    }
    DeleteThroughTable();
}
