// A short soak: a few cycles of every dialog and a few loads and unloads of
// the module, in two windows, leave the process able to get as much from the
// system as before (after unloads, but for the C++ runtime's known residue);
// and the probe does see a leak of a few objects per cycle, or of one block
// per unload, and the judgement a steady growth of committed memory but not a
// one-off step.
#include <gtest/gtest.h>

#include "harness/Installation.h"
#include "harness/Probe.h"
#include "soak/Soak.h"

namespace {

const int kWarmUp = 2;  // the first runs fill the system's caches

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialogs read the data set of the build, as the soak program's do.
        kvsoak::InstallSoakData(m_install);
        m_module = ::LoadLibraryA("Kelvora.dll");
        ASSERT_TRUE(m_module);
    }
    void TearDown() override { ::FreeLibrary(m_module); }
    kvtest::Installation m_install;
    HMODULE m_module = nullptr;
};

TEST_F(Soak, DialogCyclesLeaveNothingBehind) {
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) ASSERT_EQ("", kvsoak::RunCycles(m_module, d, kWarmUp));
    kvsoak::Windows w;
    w.start = kvtest::Probe();
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) ASSERT_EQ("", kvsoak::RunCycles(m_module, d, 5));
    w.middle = kvtest::Probe();
    for (const kvsoak::SoakDialog& d : kvsoak::SoakDialogs()) ASSERT_EQ("", kvsoak::RunCycles(m_module, d, 5));
    w.end = kvtest::Probe();
    EXPECT_EQ("", kvtest::Describe(kvsoak::GrowthOver(w)));
}

TEST(SoakJudgement, CommittedMemoryCountsWhenBothWindowsGrowIt) {
    kvtest::Resources start;
    start.privateBytes = 0x100000;
    auto grown = [&](long long middleStep, long long endStep) {
        kvsoak::Windows w{start, start, start};
        w.middle.privateBytes += middleStep;
        w.end.privateBytes = w.middle.privateBytes + endStep;
        return kvsoak::GrowthOver(w).size() + kvsoak::GrowthBeyondResidue(w, 2).size();
    };
    EXPECT_EQ(0u, grown(0x10000, 0)) << "one granule in the first window";
    EXPECT_EQ(0u, grown(0, 0x10000)) << "one granule in the second window";
    EXPECT_EQ(0u, grown(0x10000, -0x10000)) << "a granule given back";
    EXPECT_EQ(2u, grown(0x1000, 0x1000)) << "a page in each window";
}

TEST_F(Soak, LoadAndUnloadLeaveNothingBehind) {
    ::FreeLibrary(m_module);  // the rounds must unload it for real
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", kWarmUp));
    const int perWindow = 3;
    kvsoak::Windows w;
    w.start = kvtest::Probe();
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", perWindow));
    w.middle = kvtest::Probe();
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", perWindow));
    w.end = kvtest::Probe();
    // The heap may grow by the C++ runtime's known residue per unload, no more.
    EXPECT_EQ("", kvtest::Describe(kvsoak::GrowthBeyondResidue(w, 2 * perWindow)));
    m_module = ::LoadLibraryA("Kelvora.dll");
}

TEST_F(Soak, LoadRoundsSeeOneBlockBeyondTheResidue) {
    ::FreeLibrary(m_module);
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", kWarmUp));
    std::vector<void*> blocks;
    blocks.reserve(16);
    const int perWindow = 1;
    auto leakOneByte = [&] { blocks.push_back(::HeapAlloc(::GetProcessHeap(), 0, 1)); };
    kvsoak::Windows w;
    w.start = kvtest::Probe();
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", perWindow, leakOneByte));
    w.middle = kvtest::Probe();
    ASSERT_EQ("", kvsoak::RunLoadRounds("Kelvora.dll", perWindow, leakOneByte));
    w.end = kvtest::Probe();
    std::vector<kvtest::Growth> growth = kvsoak::GrowthBeyondResidue(w, 2 * perWindow);
    ASSERT_EQ(2u, growth.size()) << kvtest::Describe(growth);  // a block and a byte more per round
    EXPECT_STREQ("heap blocks", growth[0].what);
    EXPECT_STREQ("heap bytes", growth[1].what);
    for (void* b : blocks) ::HeapFree(::GetProcessHeap(), 0, b);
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
    kvtest::Resources before = kvtest::Probe();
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
    kvtest::Resources after = kvtest::Probe();
    const long leaked = 2 * cycles;
    EXPECT_EQ(before.gdiFree - leaked, after.gdiFree);
    EXPECT_EQ(before.userFree - leaked, after.userFree);
    EXPECT_EQ(before.tlsFree - leaked, after.tlsFree);
    EXPECT_EQ(before.handles + leaked, after.handles);
    EXPECT_EQ(before.heapBlocks + leaked, after.heapBlocks);
    EXPECT_EQ(before.heapBytes + 100 * leaked, after.heapBytes);
    // Private bytes may or may not have grown: 400 bytes of blocks can cross a heap granule.
    EXPECT_LE(6u, kvtest::Compare(before, after).size()) << "all kinds grew";
    for (HGDIOBJ p : pens) ::DeleteObject(p);
    for (HWND w : windows) ::DestroyWindow(w);
    for (HANDLE e : events) ::CloseHandle(e);
    for (void* b : blocks) ::HeapFree(::GetProcessHeap(), 0, b);
    for (DWORD s : slots) ::TlsFree(s);
}

}  // namespace
