// Entry point of the Windows test programs: the framework's state for the
// test program itself (its own test dialogs), the host window, what the
// harness cannot do made a test failure, then the tests.
#include <gtest/gtest.h>

#include "framework/ModuleState.h"
#include "harness/Fault.h"
#include "TestHost.h"

namespace {
void HarnessFault(const char* what) { ADD_FAILURE() << "harness: " << what; }
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    AfxWinInit(::GetModuleHandleA(nullptr));
    kvtest::SetFaultHandler(&HarnessFault);
    kvtest::HostWindow();
    return RUN_ALL_TESTS();
}
