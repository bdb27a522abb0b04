// A short soak: a few cycles of every dialog and a few loads and unloads of
// the module leave the process able to get as much from the system as before;
// and the probe does see a leak of a few objects per cycle.
#include <gtest/gtest.h>

#include "soak/Probe.h"
#include "soak/Soak.h"

namespace {

const int kWarmUp = 2;  // the first runs fill the system's caches

class Soak : public ::testing::Test {
protected:
    void SetUp() override { m_module = ::LoadLibraryA("Kelvora.dll"); ASSERT_TRUE(m_module); }
    void TearDown() override { ::FreeLibrary(m_module); }
    HMODULE m_module = nullptr;
};

TEST_F(Soak, DialogCyclesLeaveNothingBehind) {
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) ASSERT_EQ("", kvsoak::RunCycles(m_module, d, kWarmUp));
    kvsoak::Resources before = kvsoak::Probe();
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) ASSERT_EQ("", kvsoak::RunCycles(m_module, d, 5));
    kvsoak::Resources after = kvsoak::Probe();
    EXPECT_EQ("", kvsoak::Describe(kvsoak::Compare(before, after)));
}

TEST_F(Soak, LoadAndUnloadLeaveNothingBehind) {
    ::FreeLibrary(m_module);  // the rounds must unload it for real
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", kWarmUp));
    kvsoak::Resources before = kvsoak::Probe();
    const int rounds = 3;
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", rounds));
    kvsoak::Resources after = kvsoak::Probe();
    // The C++ runtime linked into the module keeps four small records per
    // load that nothing in it gives back (lock records it makes on first use
    // and a thread record, 244 bytes); the heap may grow by that, no more.
    kvsoak::Resources allowed = after;
    if (after.heapBlocks <= before.heapBlocks + 4 * rounds) allowed.heapBlocks = before.heapBlocks;
    if (after.heapBytes <= before.heapBytes + 244LL * rounds) allowed.heapBytes = before.heapBytes;
    EXPECT_EQ("", kvsoak::Describe(kvsoak::Compare(before, allowed)));
    m_module = ::LoadLibraryA("Kelvora.dll");
}

TEST_F(Soak, ProbeSeesADeliberateLeak) {
    const kvsoak::SoakDialog& d = kvsoak::SoakDialogs().front();
    ASSERT_EQ("", kvsoak::RunCycles(m_module, d, kWarmUp));
    std::vector<HGDIOBJ> pens;
    std::vector<HWND> windows;
    std::vector<HANDLE> events;
    std::vector<void*> blocks;
    std::vector<DWORD> slots;
    pens.reserve(16), windows.reserve(16), events.reserve(16), blocks.reserve(16), slots.reserve(16);
    kvsoak::Resources before = kvsoak::Probe();
    const int cycles = 2;
    ASSERT_EQ("", kvsoak::RunCycles(m_module, d, cycles, [&] {
        // Two of each kind per cycle, as a careless dialog might.
        for (int i = 0; i < 2; ++i) {
            pens.push_back(::CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
            windows.push_back(::CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
            events.push_back(::CreateEventA(nullptr, TRUE, FALSE, nullptr));
            blocks.push_back(::HeapAlloc(::GetProcessHeap(), 0, 100));
            slots.push_back(::TlsAlloc());
        }
    }));
    kvsoak::Resources after = kvsoak::Probe();
    const long leaked = 2 * cycles;
    EXPECT_EQ(before.gdiFree - leaked, after.gdiFree);
    EXPECT_EQ(before.userFree - leaked, after.userFree);
    EXPECT_EQ(before.tlsFree - leaked, after.tlsFree);
    EXPECT_EQ(before.handles + leaked, after.handles);
    EXPECT_EQ(before.heapBlocks + leaked, after.heapBlocks);
    EXPECT_EQ(before.heapBytes + 100 * leaked, after.heapBytes);
    EXPECT_EQ(7u, kvsoak::Compare(before, after).size() + 1) << "all kinds but private bytes grew";
    for (HGDIOBJ p : pens) ::DeleteObject(p);
    for (HWND w : windows) ::DestroyWindow(w);
    for (HANDLE e : events) ::CloseHandle(e);
    for (void* b : blocks) ::HeapFree(::GetProcessHeap(), 0, b);
    for (DWORD s : slots) ::TlsFree(s);
}

}  // namespace
