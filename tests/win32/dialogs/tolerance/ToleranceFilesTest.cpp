// Where each opener of the tolerance dialog finds its data files, and how
// the dialog carries on when they are missing or their path is too long.
#include <gtest/gtest.h>

#include "ToleranceTestSupport.h"
#include "dialogs/tolerance/ToleranceLayout.h"
#include "framework/Gbk.h"

using namespace toltest;

namespace {

typedef char* (*PlainExport)();
typedef char*(__stdcall* SizeExport)(const CString&);

// Size 30 mm and H7 typed: what the deviation fields show and whether any message came.
struct Lookup {
    std::string upper;
    bool quiet = true;
};

Lookup TypeH7(UiDriver& ui, HWND dlg, bool typeSize) {
    Lookup l;
    if (typeSize) Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
    Retype(ui, dlg, IDC_TOLERANCE_CODE, "H7");
    l.upper = Field(dlg, IDC_TOLERANCE_UPPER);
    l.quiet = !MessageOpen();
    return l;
}

}  // namespace

TEST(ToleranceFilesTest, EachOpenerReadsItsOwnDataDirectory) {
    Installation install;
    std::string empty = install.MakeDataDir("Empty", {});
    CString size("30");
    struct Case {
        const char* what;
        std::function<char*()> call;
        const char* pointer;  // the pointer file that names the data set; null: Common Files
        bool typeSize;
        const char* result;
    } cases[] = {
        {"CallToleranceDlg", [] { return kvtest::ExportAs<PlainExport>("CallToleranceDlg")(); }, "\\ormisk.txt",
         true, "{T0*30*H7*+0.021* 0}"},
        {"CallToleranceDlgWithBaseDim",
         [&] { return kvtest::ExportAs<SizeExport>("CallToleranceDlgWithBaseDim")(size); }, "\\ormisk.txt", false,
         "30H7"},
        {"CallToleranceDlgForLunet", [] { return kvtest::ExportAs<PlainExport>("CallToleranceDlgForLunet")(); },
         "\\lunet.txt", true, "{T0*30*H7*+0.021* 0}"},
        {"CallToleranceDlgWithBaseDimForPravik",
         [&] { return kvtest::ExportAs<SizeExport>("CallToleranceDlgWithBaseDimForPravik")(size); }, nullptr, false,
         "30H7"},
    };
    install.InstallCommonFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every other place is empty, so the right place is the only one that works.
        install.Point("\\ormisk.txt", empty);
        install.Point("\\lunet.txt", empty);
        if (c.pointer) install.Point(c.pointer, DataSetDir());
        Lookup seen;
        bool gridQuiet = false;
        std::string result = kvtest::RunDialog(c.call, [&](UiDriver& ui) {
            HWND dlg = WaitForTolerance(ui);
            ASSERT_TRUE(dlg);
            gridQuiet = !MessageOpen();  // no message A: the layout was read
            seen = TypeH7(ui, dlg, c.typeSize);
            ui.Click(UiDriver::Item(dlg, IDOK));
        });
        EXPECT_TRUE(gridQuiet);
        EXPECT_TRUE(seen.quiet);
        EXPECT_EQ("+0.021", seen.upper);
        EXPECT_EQ(c.result, result);
    }
}

TEST(ToleranceFilesTest, WithoutDataFilesTheDialogStillWorks) {
    Installation install;
    std::string empty = install.MakeDataDir("Empty", {});
    install.Point("\\ormisk.txt", empty);
    const std::string messageC = kMessageCStart + empty + "Dat\\Shtable.dat...";
    std::vector<std::string> typed;
    std::string result;
    result = kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        ExpectMessageOnce(ui, kMessageA);  // while the dialog opens
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "3");  // no code yet: nothing is looked up
        EXPECT_FALSE(MessageOpen());
        ui.Type("0");
        EXPECT_FALSE(MessageOpen());
        // Refused codes never open the table (pasted whole: typed, their
        // beginnings such as H2 would be zones).
        for (const char* code : {"H23", "ABC7", "H"}) {
            Paste(ui, dlg, IDC_TOLERANCE_CODE, code);
            EXPECT_FALSE(MessageOpen()) << code;
        }
        // Each admitted one reports the table once; a fit's failed first lookup ends its update.
        Paste(ui, dlg, IDC_TOLERANCE_CODE, "H7");
        ExpectMessageOnce(ui, messageC);
        for (const char* key : {"/", "g"}) {
            ui.Type(key);
            ExpectMessageOnce(ui, messageC);
        }
        for (int i = 0; i < 2; ++i) {
            ui.Key(VK_BACK);
            ExpectMessageOnce(ui, messageC);
        }
        typed.push_back(Field(dlg, IDC_TOLERANCE_CODE));
        typed.push_back(Field(dlg, IDC_TOLERANCE_UPPER));
        typed.push_back(Field(dlg, IDC_TOLERANCE_LOWER));
        // The type list keeps its choice when the other type has no table either.
        ChooseType(ui, dlg, kHoleBasisFit);
        ExpectMessageOnce(ui, kMessageA);
        EXPECT_EQ(kShaft, SelectedType(dlg));
        ui.Click(UiDriver::Item(dlg, IDOK));
    });
    EXPECT_EQ((std::vector<std::string>{"H7", "-----", "-----"}), typed);
    EXPECT_EQ("{T0*30*H7*-----*-----}", result);
}

TEST(ToleranceFilesTest, MissingTableIsReportedOnceForAGridClick) {
    Installation install;
    std::string layoutOnly = install.MakeDataDir("LayoutOnly", {"QzTolDim.ini"});
    install.Point("\\ormisk.txt", layoutOnly);
    std::string code, upper;
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        EXPECT_FALSE(MessageOpen());
        ASSERT_TRUE(ClickCell(ui, dlg, "Type1", "h7"));
        // Filling the fields runs no change handler: one message, and the code stays.
        ExpectMessageOnce(ui, kMessageCStart + layoutOnly + "Dat\\Shtable.dat...");
        code = Field(dlg, IDC_TOLERANCE_CODE);
        upper = Field(dlg, IDC_TOLERANCE_UPPER);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_EQ("h7", code);
    EXPECT_EQ("-----", upper);
}

TEST(ToleranceFilesTest, TablePathLongerThanItsBufferIsRefusedNotCut) {
    Installation install;
    // A directory path (through "." components) whose table path is one
    // character too long for its 255, while the layout path still fits its
    // 259; the table path cut to its buffer would name "Shtable.da", which
    // holds a valid table.
    const char* name = (install.Scratch().size() + 4) % 2 == 0 ? "Long" : "Long1";
    std::string dir = install.MakeDataDir(name, {"QzTolDim.ini", "Shtable.dat"});
    ASSERT_TRUE(::CopyFileA((dir + "Dat\\Shtable.dat").c_str(), (dir + "Dat\\Shtable.da").c_str(), FALSE));
    std::string longDir = dir.substr(0, dir.size() - 1);
    while (longDir.size() + 1 < 241) longDir += "\\.";
    longDir += "\\";
    ASSERT_EQ(256u, longDir.size() + strlen("Dat\\Shtable.dat"));
    install.Point("\\ormisk.txt", longDir);
    bool layoutRead = false;
    std::string message, upper;
    kvtest::RunDialog(CallPlain, [&](UiDriver& ui) {
        HWND dlg = WaitForTolerance(ui);
        ASSERT_TRUE(dlg);
        layoutRead = !MessageOpen();
        Retype(ui, dlg, IDC_TOLERANCE_BASESIZE, "30");
        Retype(ui, dlg, IDC_TOLERANCE_CODE, "H");
        ui.Type("7");
        HWND box = WaitForMessage(ui);
        ASSERT_TRUE(box);
        message = MessageText(box);
        CloseMessage(ui, box);
        upper = Field(dlg, IDC_TOLERANCE_UPPER);
        ui.Click(UiDriver::Item(dlg, IDCANCEL));
    });
    EXPECT_TRUE(layoutRead);
    EXPECT_EQ(kvtest::Utf8(kMessageCStart + std::string("...")), kvtest::Utf8(message));
    EXPECT_EQ("-----", upper);
}

namespace {

// The dialog's key read through the service (as the module reads it: by its
// UTF-16 name, in GBK on a system of any code page), counting how often it is asked.
struct KeyRead final : tolerance::LayoutSource {
    std::string path;
    int asked = 0;
    tolerance::ProfileLayoutSource read{[this](const char* section, const char* key, char* buffer, DWORD size) -> DWORD {
        ++asked;
        return AfxGetProfileString(section, key, buffer, size, path.c_str());
    }};
    CString Value(const char* section, const char* key) override { return read.Value(section, key); }
};

}  // namespace

// One read of a whole section gives every key the text a key read gives, on
// the generated layout and on lines a key read treats in its own way.
TEST(ToleranceFilesTest, WholeSectionReadsAsKeyByKey) {
    Installation install;
    std::string odd = install.Scratch() + "odd.ini";
    // Column5 is cut by the key read inside its 125th character.
    std::string cut;
    for (int i = 0; i < 130; ++i) cut += "粗";
    std::string text =
        "[Type1]\r\nEnable = 1\r\nRows=\"18\"\r\nColumns='3'\r\ncolumns=9\r\nBegin\r\n;Column1=h1\r\n"
        "Column1=h5-h8 ,#H7\r\n Column2 =\tg6\t\r\nColumn3=\r\nColumn5=" + cut + "\r\n[type1]\r\nColumn4=late\r\n"
        "[Type2]\r\nEnable=0\r\n";
    HANDLE file = ::CreateFileA(odd.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);

    const char* keys[] = {"Enable", "Rows", "Columns", "Begin", "Column1", "Column2", "Column3", "Column4", "Column5"};
    for (const std::string& path : {odd, DataSetDir() + "Dat\\QzTolDim.ini"}) {
        for (int type = 1; type <= 8; ++type) {
            std::string section = "Type" + std::to_string(type);
            std::vector<char> whole(32768);
            whole.resize(AfxGetProfileSection(section.c_str(), whole.data(), 32768, path.c_str()));
            KeyRead reference, fallback;
            reference.path = fallback.path = path;
            tolerance::SectionLayoutSource source(section.c_str(), whole.data(), static_cast<int>(whole.size()),
                                                  fallback);
            for (const char* key : keys) {
                int asked = fallback.asked;
                CString expected = reference.Value(section.c_str(), key);
                EXPECT_STREQ(source.Value(section.c_str(), key), expected) << path << " " << section << " " << key;
                // The generated file's keys come from the one read of their section.
                if (path != odd && !expected.IsEmpty()) {
                    EXPECT_EQ(fallback.asked, asked) << section << " " << key;
                }
            }
        }
    }
    // The byte the service leaves unwritten after the last whole character is no part of the value.
    KeyRead read;
    read.path = odd;
    EXPECT_STREQ(read.Value("Type1", "Column5"), cut.substr(0, 248).c_str());
}
