// Any bytes as the texts of the roughness dialog's boxes (lines: value,
// additional value, level, stored value): the collected values never carry
// the code's separator, and the preview stays a short list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/rough/RoughCode.h"
#include "dialogs/rough/RoughPreview.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size > 4096 ? 4096 : size);
    std::vector<CString> parts;
    // Takes up to four lines; text after the fourth line break is ignored. Input "a\nb" gives two
    // parts, and the resize below adds two empty ones.
    for (size_t at = 0; parts.size() < 4;) {
        size_t end = text.find('\n', at);
        // Going through c_str() ends each part at its first NUL, as a text from a dialog box
        // would.
        parts.push_back(CString(text.substr(at, end == std::string::npos ? std::string::npos : end - at).c_str()));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    parts.resize(4);
    const CString &value = parts[0], &extra = parts[1], &level = parts[2], &stored = parts[3];

    rough::RoughFields model;
    // Runs one step past each end of 0 to 2; out there the call need only return, since the
    // separator check covers 0 to 2 alone.
    for (int param = -1; param <= 3; ++param) {
        CString collected = rough::CollectValue(value, param, "kept");
        if (param >= 0 && param <= 2 && collected.Find('*') >= 0) __builtin_trap();
        model.value1 = collected;
    }
    // Each pass hands in the previous result, so text kept from one kind meets the next.
    for (int kind = -1; kind <= 4; ++kind) model.extra = rough::CollectExtra(extra, kind, level, model.extra);
    rough::SplitValue split = rough::SplitStoredValue(stored, "");
    if (split.param < 0 || split.param > 2 || split.value.GetLength() > stored.GetLength()) __builtin_trap();
    rough::SplitExtra parts2 = rough::SplitStoredExtra(stored);
    if (parts2.kind < 0 || parts2.kind > 3) __builtin_trap();
    model.value2 = split.value;
    model.sampling = parts2.value;
    model.treatment = parts2.level;
    rough::RoughFields code;
    code.symbol = split.param;
    code.value1 = model.value1;
    code.value2 = model.value2;
    // A whole formatted code becomes the allowance, so the preview also meets nested code text.
    model.allowance = rough::FormatCode(code);
    model.symbol = size > 0 ? data[0] % 4 : 1;
    // Gives -1 to 8: byte 0 gives -1, byte 19 gives 8.
    model.lay = size > 1 ? data[1] % 10 - 1 : 0;
    int width = size > 2 ? data[2] : 94, height = size > 3 ? data[3] : 42;
    if (rough::BuildPreview(width, height, model).size() > 12) __builtin_trap();
    return 0;
}
