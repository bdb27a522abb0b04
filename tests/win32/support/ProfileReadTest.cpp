// The portable stand-ins for the system's reads (tests/support/) against the
// system itself: the profile service and the C runtime's text mode, on files
// that exercise each rule the stand-ins follow.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/ProfileRead.h"
#include "tests/support/TextModeRead.h"

namespace {

const std::string kFiles[] = {
    "[Ra]\r\nData1=0.8\r\n  Data2 \t=  1.6  \r\n",
    "[ra]\nDATA1=0.8\n[ Ra ]\nData2=x\n  [Ra] tail]\nData1=y\n",
    "Data1=before\n[Ra\nData1=0.8\n[Ra]\nData2=a\nData2=b\n[Ra]\nData1=later\n",
    "[Ra]\n;Data1=a\nData1\nData2=\"0.8\"\nData3='0.8\nData4=\"\nData5=''\n",
    "[Ra]\nData1=\x1a" "0.8\x1a\nData2=\xA1\xA1" "0.8\xA1\xA1\nData3=\xB4\nData4=x\nData5\xB4=x\n",
    std::string("[Ra]\nData1=a\0b\nDa\0ta2=c\n[Ty\0pe1]\nRows=1\n", 38),
    std::string("[Ra]\nData1=a\xB4\0b\nData2\xB4\0=c\n", 26),
    "[Ra]\nData1=0123456789012345678901\nData2=粗糙度粗糙度粗糙度粗\nData3=\"0123456789012345678\"\n"
    "Data4=01234567890123456粗糙\nData5=\"粗糙度粗糙度粗糙度\"\n",
    "[Type1]\r\nEnable = 1\r\n;note=x\r\nRows\r\nEmpty=\r\nColumns=\"28\"\r\n[type1]\r\nBegin=1\r\n",
    "\xB4[Ra]\n[Ra]\xB4]\nData1=1\n[\xB4]\nData1=2\n\xB4",
};
const char* const kSections[] = {"Ra", " Ra ", "ra", "Ra] tail", "Type1", "Ty", "Ra]\xB4"};
// Every key is asked of every section, so most pairs also check how a missing key is answered.
const char* const kKeys[] = {"Data1", "Data2", "Data3", "Data4", "Data5", " data1 ", "Enable", "Rows", "Empty",
                             "Columns", "Begin"};

// The path must be full, because the profile calls look for a bare file name in the Windows
// directory.
std::string TempPath(int i) {
    char dir[MAX_PATH] = {};
    ::GetTempPathA(sizeof dir, dir);
    return std::string(dir) + "kv_profile_" + std::to_string(i) + ".ini";
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the CR, LF and 0x1A bytes as given.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close comes first so that it runs even after a short write; it can also report a failed
    // flush of buffered bytes.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

TEST(ProfileReadTest, StandInReadsKeysAndSectionsAsTheService) {
    int i = 0;
    for (const std::string& file : kFiles) {
        std::string path = TempPath(i++);  // a name of its own: the service keeps files it has read
        ASSERT_TRUE(WriteFile(path, file));
        kvsupport::ProfileText standIn(file);
        for (const char* section : kSections) {
            for (const char* key : kKeys) {
                // The sizes count the terminator: the 22 digits of one Data1 are cut to 2, then to
                // 19, and fit whole in 250.
                for (unsigned size : {3u, 20u, 250u}) {
                    // The filler shows which bytes a call leaves alone; comparing whole buffers
                    // also checks what lies past the terminator.
                    std::string real(size, '\x7F'), ours(size, '\x7F');
                    DWORD n = ::GetPrivateProfileStringA(section, key, "", &real[0], size, path.c_str());
                    unsigned m = standIn.String(section, key, &ours[0], size);
                    EXPECT_EQ(n, m) << "[" << section << "] " << key << " in " << size << " bytes of\n" << file;
                    EXPECT_EQ(real, ours) << "[" << section << "] " << key << " in " << size << " bytes of\n" << file;
                }
            }
            for (unsigned size : {12u, 64u, 32768u}) {
                std::vector<char> real(size, '\x7F'), ours(size, '\x7F');
                DWORD n = ::GetPrivateProfileSectionA(section, real.data(), size, path.c_str());
                unsigned m = standIn.Section(section, ours.data(), size);
                EXPECT_EQ(n, m) << "[" << section << "] in " << size << " bytes of\n" << file;
                // The count leaves out the final NUL, so one byte more is compared; the test keeps
                // that read inside the buffer.
                if (n == m && n + 1 <= size) {
                    EXPECT_EQ(std::string(real.data(), n + 1), std::string(ours.data(), m + 1))
                        << "[" << section << "] in " << size << " bytes of\n" << file;
                }
            }
        }
        ::DeleteFileA(path.c_str());
    }
}

TEST(TextModeReadTest, StandInReadsAsTheRuntimesTextMode) {
    // In text mode CR LF becomes LF, a lone CR stays, and 0x1A ends the input.
    const std::string cases[] = {
        "a\r\nb\r\n", "a\rb\r", "a\r\r\nb", "a\n\x1a" "b\r\n", "a\r\x1a\n", std::string("a\0b\r\n", 5), "",
        std::string(4095, 'x') + "\r\n" + std::string(4095, 'y') + "\r\r\n",  // pairs across the runtime's buffer
    };
    int i = 0;
    for (const std::string& bytes : cases) {
        // Numbers from 100 keep these names apart from the profile test's files.
        std::string path = TempPath(100 + i++);
        ASSERT_TRUE(WriteFile(path, bytes));
        FILE* f = std::fopen(path.c_str(), "r");
        ASSERT_TRUE(f);
        std::string read;
        // An int keeps byte 0xFF distinct from EOF, and appending by character preserves NULs.
        for (int ch; (ch = std::fgetc(f)) != EOF;) read += static_cast<char>(ch);
        std::fclose(f);
        ::DeleteFileA(path.c_str());
        EXPECT_EQ(read, kvsupport::TextModeText(bytes.data(), bytes.size())) << bytes.size() << " bytes";
    }
}
