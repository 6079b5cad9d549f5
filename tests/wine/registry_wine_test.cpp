// The System Information lookup against a real Windows registry, under Wine.
// scripts/wine-tests.sh writes the values and runs one suite per registry state:
//   registry_wine_test SUITE
// KeyValues reads the test key's values through advapi32; each Route* suite
// runs StartSysInfoWith with the real registry, file test and program start after
// the script has put the two System Information keys in the state its name says.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/about/get_key_value.h"
#include "ui/about/registry.h"
#include "ui/about/start_sys_info.h"

namespace {

// What the script writes.
const char kTestKey[] = "SOFTWARE\\Zuppler Varduna Tests";
const std::string kToolFolder = "C:\\Program Files\\Zv Tools";
const std::string kToolProgram = kToolFolder + "\\MSINFO32.EXE";
const std::string kToolMarker = kToolFolder + "\\started.txt";
const std::string kStaleProgram = "C:\\Program Files\\Zv Gone\\MSINFO32.EXE";
const std::string kEmptyFolder = "C:\\Program Files\\Zv Empty";
// A decoy that only a path split at its first space would start.
const std::string kDecoyMarker = "C:\\started.txt";

struct KeyValueCase {
    const char* name;
    bool found;
    std::string keyVal;  // expected afterwards, passed in as "before"
};

const KeyValueCase kKeyValueCases[] = {
    {"Path", true, kToolProgram},
    {"Number", true, "305419896"},
    {"Small", true, "7"},
    {"ThreeBytes", true, "197121"},
    {"Binary", true, "before"},
    {"Empty", true, ""},
    {"EmptyWithNul", true, ""},
    {"Full", true, std::string(1024, 'a')},
    {"Exact", true, std::string(1023, 'b')},
    {"Long", false, ""},
    {"Missing", false, ""},
};

TEST(KeyValues, ReadThroughAdvapi) {
    for (const KeyValueCase& c : kKeyValueCases) {
        SCOPED_TRACE(c.name);
        std::string keyVal = "before";
        EXPECT_EQ(GetKeyValue(SystemRegistry(), kHkeyLocalMachine, kTestKey, c.name, keyVal), c.found);
        EXPECT_EQ(keyVal, c.keyVal);
    }
}

TEST(KeyValues, MissingKey) {
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(SystemRegistry(), kHkeyLocalMachine, std::string(kTestKey) + "\\Missing", "Path",
                             keyVal));
    EXPECT_EQ(keyVal, "");
}

// The sizes advapi32 reports, which GetKeyValue relies on.
TEST(KeyValues, StoredSizesAndTypes) {
    struct SizeCase {
        const char* name;
        long status;
        std::uint32_t type;
        std::uint32_t stored;
    };
    const SizeCase cases[] = {
        {"Full", kErrorSuccess, kRegSz, 1024},  {"Exact", kErrorSuccess, kRegSz, 1024},
        {"Empty", kErrorSuccess, kRegSz, 0},    {"ThreeBytes", kErrorSuccess, kRegDword, 3},
        {"Long", kErrorMoreData, kRegSz, 1501}, {"Binary", kErrorSuccess, kRegBinary, 3},
    };
    Registry& registry = SystemRegistry();
    const RegOpenResult opened = registry.OpenKeyForReading(kHkeyLocalMachine, kTestKey);
    ASSERT_EQ(opened.status, kErrorSuccess);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> buffer(kKeyValueBufferSize);
        const RegQueryResult read =
            registry.QueryValue(opened.key, c.name, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.stored, c.stored);
    }
    registry.CloseKey(opened.key);
}

// The real file test and program start, with every call recorded.
class RecordingFiles : public FileTest {
  public:
    std::vector<std::string> asked;
    bool FileExists(const std::string& path) override {
        asked.push_back(path);
        return SystemFileTest().FileExists(path);
    }
};

class RecordingStarter : public ProgramStarter {
  public:
    std::vector<std::string> started;
    bool StartProgram(const std::string& path) override {
        started.push_back(path);
        return SystemProgramStarter().StartProgram(path);
    }
};

class RecordingMessages : public MessageShower {
  public:
    std::vector<std::string> shown;
    void ShowMessage(const std::string& title, const std::string& text) override {
        shown.push_back(title + ": " + text);
    }
};

using Texts = std::vector<std::string>;
const Texts kUnavailable{"Zuppler Varduna: System Information Is Unavailable At This Time"};

std::string ReadFile(const std::string& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// What the started stand-in wrote: its number of arguments, or "" if it did
// not run within the wait.
std::string WaitForMarker(const std::string& path) {
    for (int attempt = 0; attempt < 400; ++attempt) {
        const std::string text = ReadFile(path);
        if (!text.empty()) return text;
        Sleep(50);
    }
    return "";
}

class Route : public ::testing::Test {
  protected:
    void SetUp() override {
        DeleteFileA(kToolMarker.c_str());
        DeleteFileA(kDecoyMarker.c_str());
    }
    void Run() { StartSysInfoWith(SystemRegistry(), files, starter, messages); }

    RecordingFiles files;
    RecordingStarter starter;
    RecordingMessages messages;
};

using Route1Present = Route;
TEST_F(Route1Present, StartsThePathAsItStands) {
    Run();
    EXPECT_EQ(starter.started, Texts{kToolProgram});
    EXPECT_EQ(files.asked, Texts{}) << "the full path is not tested for existence";
    EXPECT_EQ(messages.shown, Texts{});
    EXPECT_EQ(WaitForMarker(kToolMarker), "1") << "the program ran, its path one argument";
    EXPECT_EQ(ReadFile(kDecoyMarker), "") << "C:\\Program.exe must not run";
}

using Route1Stale = Route;
TEST_F(Route1Stale, StartFailsAndTheFolderIsNotTried) {
    Run();
    EXPECT_EQ(starter.started, Texts{kStaleProgram});
    EXPECT_EQ(files.asked, Texts{});
    EXPECT_EQ(messages.shown, kUnavailable);
}

using Route2Present = Route;
TEST_F(Route2Present, StartsTheProgramInTheFolder) {
    Run();
    EXPECT_EQ(files.asked, Texts{kToolProgram});
    EXPECT_EQ(starter.started, Texts{kToolProgram});
    EXPECT_EQ(messages.shown, Texts{});
    EXPECT_EQ(WaitForMarker(kToolMarker), "1");
    EXPECT_EQ(ReadFile(kDecoyMarker), "");
}

using Route2NoProgram = Route;
TEST_F(Route2NoProgram, FolderWithoutTheProgram) {
    Run();
    EXPECT_EQ(files.asked, Texts{kEmptyFolder + "\\MSINFO32.EXE"});
    EXPECT_EQ(starter.started, Texts{});
    EXPECT_EQ(messages.shown, kUnavailable);
}

using NoRoute = Route;
TEST_F(NoRoute, BothKeysMissing) {
    Run();
    EXPECT_EQ(files.asked, Texts{});
    EXPECT_EQ(starter.started, Texts{});
    EXPECT_EQ(messages.shown, kUnavailable);
}

const char* const kSuites[] = {"KeyValues",     "Route1Present",   "Route1Stale",
                               "Route2Present", "Route2NoProgram", "NoRoute"};

}  // namespace

int main(int argc, char** argv) {
    // Everything reaches the script even if the program dies half-way.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    bool known = false;
    for (const char* suite : kSuites) {
        known = known || (argc == 2 && std::strcmp(argv[1], suite) == 0);
    }
    if (!known) {
        std::fprintf(stderr,
                     "usage: registry_wine_test SUITE (run by scripts/wine-tests.sh, which sets the "
                     "registry up for the suite)\n");
        return 2;
    }
    GTEST_FLAG_SET(filter, std::string(argv[1]) + ".*");
    return RUN_ALL_TESTS();
}
