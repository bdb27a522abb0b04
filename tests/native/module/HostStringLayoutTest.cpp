// Telling the host string libraries' headers apart from the bytes around the
// character pointer. Each case lies in a block of exactly its own bytes, so
// the sanitizer catches a look outside what the reader was told it may read.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "module/HostStringLayout.h"

namespace {

using kelvora::kHostStringHeaders32;
using kelvora::kHostStringHeaders64;
using kelvora::ReadHostString;

const int kOld = 0, kNewer = 1, kPlain = -1;
const uint32_t kManager = 0x00A41230;  // where a string manager object might lie

struct Bytes {
    std::vector<unsigned char> before;
    std::string text;  // with what follows the characters; no NUL added
};

void Put(std::vector<unsigned char>& out, int64_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(static_cast<uint64_t>(value) >> (8 * i)));
}
Bytes Old(int refs, int length, int alloc, std::string text) {
    Bytes b{{}, std::move(text)};
    for (int64_t v : {refs, length, alloc}) Put(b.before, v);
    return b;
}
Bytes Newer(uint32_t manager, int length, int alloc, int refs, std::string text) {
    Bytes b{{}, std::move(text)};
    for (int64_t v : {int64_t(manager), int64_t(length), int64_t(alloc), int64_t(refs)}) Put(b.before, v);
    return b;
}
// The 64-bit newer header: manager of 8 bytes, length, allocation, references, padding.
Bytes Newer64(uint64_t manager, int length, int alloc, int refs, std::string text) {
    Bytes b{{}, std::move(text)};
    Put(b.before, static_cast<int64_t>(manager & 0xFFFFFFFF));
    Put(b.before, static_cast<int64_t>(manager >> 32));
    for (int64_t v : {int64_t(length), int64_t(alloc), int64_t(refs), int64_t(0)}) Put(b.before, v);
    return b;
}
Bytes Plain(std::string before, std::string text) { return {{before.begin(), before.end()}, std::move(text)}; }

struct Read {
    int header;
    std::string text;
};
Read ReadBytes(const Bytes& b, const kelvora::HostStringHeaders& headers = kHostStringHeaders32) {
    std::vector<char> block(b.before.begin(), b.before.end());
    block.insert(block.end(), b.text.begin(), b.text.end());
    std::vector<char> exact(block);  // a block of exactly these bytes
    const char* text = exact.data() + b.before.size();
    kelvora::HostStringReading r = ReadHostString(headers, text, b.before.size(), b.text.size());
    return {r.header, std::string(text, r.length)};
}

std::string Z(const char* s, size_t n) { return std::string(s, n); }  // literal with its NULs

}  // namespace

TEST(HostStringLayoutTest, EachLibrarysStringsAreReadByTheirOwnHeader) {
    struct Case {
        const char* what;
        Bytes bytes;
        int header;
        const char* text;
    } cases[] = {
        {"old, one reference", Old(1, 2, 2, Z("50\0", 3)), kOld, "50"},
        {"old, locked", Old(-1, 2, 9, Z("50\0xxxxxxx", 10)), kOld, "50"},
        {"old, shared", Old(3, 2, 2, Z("50\0", 3)), kOld, "50"},
        {"old, the static empty string", Old(-1, 0, 0, Z("\0", 1)), kOld, ""},
        {"old, read to its length without a NUL there", Old(1, 7, 14, Z("{WH12*}GARBAGE\0", 15)), kOld, "{WH12*}"},
        {"old, up to a NUL within its length", Old(1, 14, 14, Z("{WH12*}\0ARBAGE\0", 15)), kOld, "{WH12*}"},
        {"old, the last readable byte is its NUL slot", Old(1, 3, 3, "{WHx"), kOld, "{WH"},
        {"newer, one reference", Newer(kManager, 2, 2, 1, Z("50\0", 3)), kNewer, "50"},
        {"newer, locked", Newer(kManager, 2, 2, -1, Z("50\0", 3)), kNewer, "50"},
        {"newer, spare allocation", Newer(kManager, 2, 15, 1, Z("50\0xxxxxxxxxxxxx", 16)), kNewer, "50"},
        {"newer, the shared empty string", Newer(kManager, 0, 0, 1000, Z("\0\0", 2)), kNewer, ""},
        // Fits the old header too (2 references, length 7, allocation 20); the NUL decides.
        {"newer, shared, NUL only at its length", Newer(kManager, 2, 7, 20, Z("50\0xxxxxxxxxxxxxxxxxx", 21)), kNewer,
         "50"},
        // Both fit with a NUL at the length: the old header is preferred, and reads the same.
        {"newer, one byte", Newer(kManager, 1, 1, 1, Z("5\0", 2)), kOld, "5"},
    };
    for (const Case& c : cases) {
        Read r = ReadBytes(c.bytes);
        EXPECT_EQ(c.header, r.header) << c.what;
        EXPECT_EQ(c.text, r.text) << c.what;
    }
}

TEST(HostStringLayoutTest, HeadersThatCannotBeLiveStringsAreNotTaken) {
    std::string text = Z("{WH12*}\0", 8);
    struct Case {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"length beyond the allocation, no manager", Old(1, 14, 7, text)},
        {"negative length", Old(1, -1, 14, text)},
        {"no references", Old(0, 7, 7, text)},
        {"references beyond any count", Old(1 << 30, 7, 7, text)},
        {"references below -1", Old(-2, 7, 7, text)},
        {"allocation beyond the readable bytes", Old(1, 7, 8, text)},
        {"null manager", Newer(0, 7, 7, 1, text)},
        {"manager in the first 64 KiB", Newer(0xFFF0, 7, 7, 1, text)},
        {"manager not aligned", Newer(kManager + 2, 7, 7, 1, text)},
        {"fewer bytes before than a header", {{1, 0, 0, 0, 7, 0, 0, 0, 7, 0, 0}, text}},
        {"nothing before", Plain("", text)},
        {"text before", Plain("plain C text ", text)},
    };
    for (const Case& c : cases) {
        Read r = ReadBytes(c.bytes);
        EXPECT_EQ(kPlain, r.header) << c.what;
        EXPECT_EQ("{WH12*}", r.text) << c.what;
    }
}

TEST(HostStringLayoutTest, PlainTextIsReadToItsNulWithinTheBound) {
    std::string longText(kelvora::kPlainTextBound + 10, 'x');
    EXPECT_EQ(kelvora::kPlainTextBound, ReadBytes(Plain("", longText)).text.size());
    EXPECT_EQ("abc", ReadBytes(Plain("", "abc")).text);  // to the last readable byte
    EXPECT_EQ("", ReadBytes(Plain("", "")).text);
}

TEST(HostStringLayoutTest, SixtyFourBitHostsStringsAreReadByTheNewerHeaderAlone) {
    const uint64_t manager = 0x000001D4A5C01230;  // above 4 GiB, as a 64-bit heap's objects often are
    std::string text = Z("{WH12*}\0", 8);
    struct Case {
        const char* what;
        Bytes bytes;
        int header;
        const char* text;
    } cases[] = {
        {"one reference", Newer64(manager, 2, 2, 1, Z("50\0", 3)), 0, "50"},
        {"locked", Newer64(manager, 2, 9, -1, Z("50\0xxxxxxx", 10)), 0, "50"},
        {"the shared empty string", Newer64(manager, 0, 0, 1000, Z("\0", 1)), 0, ""},
        {"read to its length without a NUL there", Newer64(manager, 7, 14, 1, Z("{WH12*}GARBAGE\0", 15)), 0,
         "{WH12*}"},
        {"manager below 4 GiB", Newer64(0x00A41230, 7, 7, 1, text), 0, "{WH12*}"},
        // What cannot be a live 64-bit string is read as plain text.
        {"null manager", Newer64(0, 7, 7, 1, text), kPlain, "{WH12*}"},
        {"manager not aligned to 8", Newer64(manager + 4, 7, 7, 1, text), kPlain, "{WH12*}"},
        {"manager in the system's half", Newer64(0xFFFF800000001230, 7, 7, 1, text), kPlain, "{WH12*}"},
        {"length beyond the allocation", Newer64(manager, 14, 7, 1, text), kPlain, "{WH12*}"},
        {"no references", Newer64(manager, 7, 7, 0, text), kPlain, "{WH12*}"},
        {"the 32-bit newer header", Newer(0x00A41230, 7, 7, 1, text), kPlain, "{WH12*}"},
        {"the old header", Old(1, 5, 7, text), kPlain, "{WH12*}"},
    };
    for (const Case& c : cases) {
        Read r = ReadBytes(c.bytes, kHostStringHeaders64);
        EXPECT_EQ(c.header, r.header) << c.what;
        EXPECT_EQ(c.text, r.text) << c.what;
    }
}
