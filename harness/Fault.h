// What the harness does when it cannot do what it was asked (input would go
// to another thread's window, a barrier never came back, a pointer file
// cannot be written): the test host makes it a test failure, the soak a
// failed cycle; by default it is written to stderr.
#pragma once

namespace kvtest {

using FaultHandler = void (*)(const char* what);
// Null: the default. Returns the handler it replaces.
FaultHandler SetFaultHandler(FaultHandler handler);
void Fault(const char* what);

}  // namespace kvtest
