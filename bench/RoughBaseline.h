// The roughness dialog's template run by a plain Win32 procedure doing what
// the dialog does: its lists filled as the dialog fills them, a hidden popup
// of picture buttons per symbol button, and the same live preview (every
// edit invalidates it; its drawing reads the controls and draws what the
// module draws). The baseline of the roughness figures.
#pragma once

namespace kvbench {

char* RunRawRoughDialog();

}  // namespace kvbench
