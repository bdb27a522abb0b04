// The roughness dialog's template run by a plain Win32 procedure that keeps
// the same live preview: every edit invalidates it, and its drawing reads the
// controls and draws what the module draws. The baseline of the typing figure.
#pragma once

namespace kvbench {

char* RunRawRoughDialog();

}  // namespace kvbench
