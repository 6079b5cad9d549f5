// The System Information lookup against a real Windows registry, under Wine
// (ctest runs it through tests/wine/run.sh). The test writes what it reads into
// the prefix itself: the test key's values, written byte for byte, which
// KeyValues reads back through advapi32; and, for each route case, the two
// System Information keys in the state its name says, with a stand-in program
// installed where they point. startSysInfoWith then runs with the real registry,
// file test and program start. It leaves neither key behind.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "get_key_value.h"
#include "registry.h"
#include "start_sys_info.h"

namespace {

// The key of the test's own values; where the stand-in System Information
// program is installed, and the paths the System Information keys name.
const char kTestKey[] = "SOFTWARE\\Zuppler Varduna Tests";
const std::string kToolFolder = "C:\\Program Files\\Zv Tools";
const std::string kToolProgram = kToolFolder + "\\MSINFO32.EXE";
const std::string kToolMarker = kToolFolder + "\\started.txt";
const std::string kStaleProgram = "C:\\Program Files\\Zv Gone\\MSINFO32.EXE";
const std::string kEmptyFolder = "C:\\Program Files\\Zv Empty";
// A decoy that only a path split at its first space would start.
const std::string kDecoyProgram = "C:\\Program.exe";
const std::string kDecoyMarker = "C:\\started.txt";

// A text as `reg add` stores it: with its NUL.
std::string Text(std::string text) {
    text.push_back('\0');
    return text;
}

std::string Dword(std::uint32_t value) {
    return {char(value & 0xff), char(value >> 8 & 0xff), char(value >> 16 & 0xff), char(value >> 24)};
}

struct StoredValue {
    const char* name;
    DWORD type;
    std::string bytes;
};

// The test key's values, exact to the byte. The last three are what `reg add`
// cannot make: a text of no bytes, a number of three bytes, a text without its NUL.
const StoredValue kStoredValues[] = {
    {"Path", REG_SZ, Text(kToolProgram)},
    {"Number", REG_DWORD, Dword(305419896)},
    {"Small", REG_DWORD, Dword(7)},
    {"Binary", REG_BINARY, "\x01\x02\xff"},
    {"EmptyWithNul", REG_SZ, Text("")},
    {"Exact", REG_SZ, Text(std::string(1023, 'b'))},
    {"Long", REG_SZ, Text(std::string(1500, 'c'))},
    {"Empty", REG_SZ, ""},
    {"ThreeBytes", REG_DWORD, "\x01\x02\x03"},
    {"Full", REG_SZ, std::string(1024, 'a')},
};

bool SetValue(HKEY key, const char* name, DWORD type, std::string bytes) {
    const DWORD count = static_cast<DWORD>(bytes.size());
    // The system adds a NUL to a text whose count leaves it out when the byte
    // after the data is one; a byte that is not keeps the count exact.
    bytes.push_back('\xff');
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), count) ==
           ERROR_SUCCESS;
}

// Creates the key below HKEY_LOCAL_MACHINE if it is not there, and writes one value into it.
bool WriteValue(const char* key, const char* name, DWORD type, const std::string& bytes) {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS)
        return false;
    const bool written = name == nullptr || SetValue(opened, name, type, bytes);
    RegCloseKey(opened);
    return written;
}

void DeleteKey(const char* key) {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, key);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, key);
}

std::string Folder(const std::string& path) {
    return path.substr(0, path.find_last_of('\\'));
}

// The stand-in beside this program, copied to where the System Information
// keys point, and as the decoy.
void InstallStandIn() {
    char self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    ASSERT_TRUE(length > 0 && length < MAX_PATH);
    const std::string standIn = Folder(std::string(self, length)) + "\\sys_info_stand_in.exe";
    for (const std::string& folder : {kToolFolder, kEmptyFolder}) CreateDirectoryA(folder.c_str(), nullptr);
    for (const std::string& target : {kToolProgram, kDecoyProgram}) {
        ASSERT_TRUE(CopyFileA(standIn.c_str(), target.c_str(), FALSE))
            << "cannot copy " << standIn << " to " << target;
    }
}

class Prefix : public ::testing::Environment {
  public:
    void SetUp() override {
        for (const StoredValue& value : kStoredValues) {
            ASSERT_TRUE(WriteValue(kTestKey, value.name, value.type, value.bytes))
                << "cannot write " << value.name;
        }
        InstallStandIn();
    }
    void TearDown() override {
        DeleteKey(kTestKey);
        DeleteKey(kSysInfoKey);
        DeleteKey(kSysInfoLocationKey);
    }
};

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
        EXPECT_EQ(GetKeyValue(systemRegistry(), kHkeyLocalMachine, kTestKey, c.name, keyVal), c.found);
        EXPECT_EQ(keyVal, c.keyVal);
    }
}

TEST(KeyValues, MissingKey) {
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(systemRegistry(), kHkeyLocalMachine, std::string(kTestKey) + "\\Missing", "Path",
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
    Registry& registry = systemRegistry();
    const RegOpenResult opened = registry.openKeyForReading(kHkeyLocalMachine, kTestKey);
    ASSERT_EQ(opened.status, kErrorSuccess);
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> buffer(kKeyValueBufferSize);
        const RegQueryResult read =
            registry.queryValue(opened.key, c.name, buffer.data(), static_cast<std::uint32_t>(buffer.size()));
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.type, c.type);
        EXPECT_EQ(read.stored, c.stored);
    }
    registry.closeKey(opened.key);
}

// The real file test and program start, with every call recorded.
class RecordingFiles : public FileTest {
  public:
    std::vector<std::string> asked;
    bool fileExists(const std::string& path) override {
        asked.push_back(path);
        return systemFileTest().fileExists(path);
    }
};

class RecordingStarter : public ProgramStarter {
  public:
    std::vector<std::string> started;
    bool startProgram(const std::string& path) override {
        started.push_back(path);
        return systemProgramStarter().startProgram(path);
    }
};

class RecordingMessages : public MessageShower {
  public:
    std::vector<std::string> shown;
    void showMessage(const std::string& title, const std::string& text) override {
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

// The two System Information keys as a route writes them; an empty text is a
// value that is not there, and the first key may stay without its value.
struct Keys {
    bool sysInfoKey;
    std::string path;
    std::string folder;
};

// Which key the lookup takes in which order is the unit tests' part; here it
// meets what only a real system answers: a path with spaces started as one
// program, a program that is not there failing to start, a folder's program
// found on disk or not, and a registry without the keys.
struct RouteCase {
    const char* name;
    Keys keys;
    Texts started;  // what the lookup asked the system to start
    bool runs;      // the stand-in ran, with its path as its one argument
};

const RouteCase kRouteCases[] = {
    {"PathWithSpacesStartsAsOneProgram", {true, kToolProgram, kToolFolder}, {kToolProgram}, true},
    {"PathToNoProgramFailsToStart", {true, kStaleProgram, kToolFolder}, {kStaleProgram}, false},
    {"FoldersProgramIsFoundAndStarted", {true, "", kToolFolder}, {kToolProgram}, true},
    {"FolderWithoutTheProgramStartsNothing", {true, "", kEmptyFolder}, {}, false},
    {"NeitherKeyStartsNothing", {false, "", ""}, {}, false},
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.name;
}

class Route : public ::testing::TestWithParam<RouteCase> {
  protected:
    void SetUp() override {
        DeleteFileA(kToolMarker.c_str());
        DeleteFileA(kDecoyMarker.c_str());
        DeleteKey(kSysInfoKey);
        DeleteKey(kSysInfoLocationKey);
        const Keys& keys = GetParam().keys;
        if (keys.sysInfoKey) {
            ASSERT_TRUE(WriteValue(kSysInfoKey, keys.path.empty() ? nullptr : kSysInfoValue, REG_SZ,
                                   Text(keys.path)));
        }
        if (!keys.folder.empty()) {
            ASSERT_TRUE(WriteValue(kSysInfoLocationKey, kSysInfoLocationValue, REG_SZ, Text(keys.folder)));
        }
    }
};

TEST_P(Route, WhatTheSystemRuns) {
    const RouteCase& c = GetParam();
    RecordingFiles files;
    RecordingStarter starter;
    RecordingMessages messages;
    startSysInfoWith(systemRegistry(), files, starter, messages);
    EXPECT_EQ(starter.started, c.started);
    // The message says the program did not start, whatever the reason.
    EXPECT_EQ(messages.shown, c.runs ? Texts{} : kUnavailable);
    if (c.runs) {
        EXPECT_EQ(WaitForMarker(kToolMarker), "1") << "the program ran, its path one argument";
    }
    EXPECT_EQ(ReadFile(kDecoyMarker), "") << "C:\\Program.exe must not run";
}

INSTANTIATE_TEST_SUITE_P(SysInfo, Route, ::testing::ValuesIn(kRouteCases),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return info.param.name; });

}  // namespace

int main(int argc, char** argv) {
    // It rewrites the machine's System Information keys: only ever in a Wine prefix.
    if (!GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version")) {
        std::fprintf(stderr, "registry_wine_test runs only under Wine\n");
        return 2;
    }
    // Everything reaches ctest even if the program dies half-way.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new Prefix);
    return RUN_ALL_TESTS();
}
