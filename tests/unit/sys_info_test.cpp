// The System Information lookup over a fake registry: GetKeyValue turns every
// kind and size of stored value into the right text (or leaves it alone), and
// startSysInfoWith starts the program found by either registry route or ends in the
// one message, whatever fails.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app_properties.h"
#include "get_key_value.h"
#include "start_sys_info.h"

using namespace std::string_literals;

namespace {

struct StoredValue {
    std::uint32_t type;
    std::string bytes;
};

// Keys below HKEY_LOCAL_MACHINE holding values, answering like advapi32: a value
// larger than the caller's buffer gives ERROR_MORE_DATA and the size it needs.
class FakeRegistry : public Registry {
  public:
    // Indexing the map creates the key with no values, so it opens but every query on it fails.
    void AddKey(const std::string& key) { keys_[key]; }
    void SetValue(const std::string& key, const std::string& name, StoredValue value) {
        keys_[key][name] = std::move(value);
    }
    // Zero when closes match successful opens. A failed open is not counted, so closing after one
    // would give -1.
    int OpenKeys() const { return opened_ - closed_; }
    std::uint32_t LastBufferSize() const { return lastBufferSize_; }

    RegOpenResult openKeyForReading(std::uint32_t root, const std::string& keyName) override {
        if (root != kHkeyLocalMachine || keys_.count(keyName) == 0) {
            return {kErrorFileNotFound, 0};
        }
        // Handles are positions in this list counted from 1, which keeps 0 for a failed open. The
        // first key opened gets 1, and queryValue subtracts 1 to find its name.
        handles_.push_back(keyName);
        ++opened_;
        return {kErrorSuccess, handles_.size()};
    }

    RegQueryResult queryValue(RegKeyHandle key, const std::string& valueName, unsigned char* buffer,
                              std::uint32_t size) override {
        // Recorded before the lookup, so the size is known even when the value is missing.
        lastBufferSize_ = size;
        // at throws for a handle that was not given out, so a query after a failed open fails the
        // test instead of reading another key.
        const auto& values = keys_.at(handles_.at(key - 1));
        const auto found = values.find(valueName);
        if (found == values.end()) {
            return {kErrorFileNotFound, 0, 0};
        }
        const StoredValue& value = found->second;
        const auto needed = static_cast<std::uint32_t>(value.bytes.size());
        // A value exactly as large as the buffer still fits; one byte more fails, and nothing is
        // copied.
        if (needed > size) {
            return {kErrorMoreData, value.type, needed};
        }
        // Copies just the stored bytes and adds no NUL, so the caller has to go by the returned
        // size.
        std::memcpy(buffer, value.bytes.data(), needed);
        return {kErrorSuccess, value.type, needed};
    }

    void closeKey(RegKeyHandle) override { ++closed_; }

  private:
    std::map<std::string, std::map<std::string, StoredValue>> keys_;
    std::vector<std::string> handles_;
    int opened_ = 0;
    int closed_ = 0;
    std::uint32_t lastBufferSize_ = 0;
};

const char kTestKey[] = "SOFTWARE\\Test";

// found and keyVal are separate results: a value of an unhandled type is found yet leaves the text
// as it was, while a failed read empties it.
struct KeyValueCase {
    const char* what;
    std::optional<StoredValue> stored;  // none: the value is missing
    bool found;
    std::string keyVal;  // expected afterwards, passed in as "before"
};

std::string Bytes(std::size_t count, char c) {
    return std::string(count, c);
}

// Numbers are read low byte first: 78 56 34 12 is 0x12345678, or 305419896, and the three bytes 01
// 02 03 give 1 + 2 * 256 + 3 * 65536 = 197121. The s suffix keeps embedded and trailing NULs in
// the string; without it the bytes would stop at the first NUL.
const KeyValueCase kKeyValueCases[] = {
    {"text with its NUL", StoredValue{kRegSz, "C:\\Tools\\info.exe\0"s}, true, "C:\\Tools\\info.exe"},
    {"text without NUL", StoredValue{kRegSz, "abc"}, true, "abc"},
    {"only one trailing NUL dropped", StoredValue{kRegSz, "ab\0\0"s}, true, "ab\0"s},
    {"1024 bytes without NUL taken whole", StoredValue{kRegSz, Bytes(1024, 'x')}, true, Bytes(1024, 'x')},
    {"1024 bytes ending in NUL", StoredValue{kRegSz, Bytes(1023, 'y') + '\0'}, true, Bytes(1023, 'y')},
    {"longer than 1024 bytes fails", StoredValue{kRegSz, Bytes(1025, 'z')}, false, ""},
    {"empty text", StoredValue{kRegSz, ""}, true, ""},
    {"text of a lone NUL", StoredValue{kRegSz, "\0"s}, true, ""},
    {"number", StoredValue{kRegDword, "\x78\x56\x34\x12"}, true, "305419896"},
    {"number with a zero high byte", StoredValue{kRegDword, "\x05\0\0\0"s}, true, "5"},
    {"number of three bytes, high byte zero", StoredValue{kRegDword, "\x01\x02\x03"}, true, "197121"},
    {"largest number", StoredValue{kRegDword, "\xff\xff\xff\xff"}, true, "4294967295"},
    {"number of no bytes", StoredValue{kRegDword, ""}, true, "0"},
    {"number of five bytes: the fifth is no part of it", StoredValue{kRegDword, "\x01\0\0\0\x07"s}, true,
     "1"},
    {"binary leaves the text", StoredValue{kRegBinary, "\x01\x02\xff"}, true, "before"},
    {"expandable text leaves the text", StoredValue{kRegExpandSz, "%x%\0"s}, true, "before"},
    {"missing value", std::nullopt, false, ""},
};

TEST(GetKeyValue, ReadsEveryKindAndSizeOfValue) {
    for (const KeyValueCase& c : kKeyValueCases) {
        SCOPED_TRACE(c.what);
        FakeRegistry registry;
        registry.AddKey(kTestKey);
        // The key exists in every row, so the row without a value tests the failed query and not a
        // failed open.
        if (c.stored) {
            registry.SetValue(kTestKey, "Value", *c.stored);
        }
        // A text that is neither empty nor a stored value tells "left alone" from "emptied".
        std::string keyVal = "before";
        EXPECT_EQ(GetKeyValue(registry, kHkeyLocalMachine, kTestKey, "Value", keyVal), c.found);
        EXPECT_EQ(keyVal, c.keyVal);
        EXPECT_EQ(registry.LastBufferSize(), kKeyValueBufferSize);
        EXPECT_EQ(registry.OpenKeys(), 0) << "the key is closed again";
    }
}

TEST(GetKeyValue, MissingKeyFailsWithEmptyText) {
    FakeRegistry registry;
    // The registry holds another key, so the first lookup fails on the key's name and the second,
    // which uses that very key, only on the root.
    registry.SetValue("SOFTWARE\\Other", "Value", {kRegSz, "text\0"s});
    std::string keyVal = "before";
    EXPECT_FALSE(GetKeyValue(registry, kHkeyLocalMachine, kTestKey, "Value", keyVal));
    EXPECT_EQ(keyVal, "");
    EXPECT_FALSE(GetKeyValue(registry, 0x80000001, "SOFTWARE\\Other", "Value", keyVal)) << "other root";
    EXPECT_EQ(registry.OpenKeys(), 0);
}

// Files that exist, programs that start, messages shown: all recorded.
class FakeFiles : public FileTest {
  public:
    std::set<std::string> existing;
    std::vector<std::string> asked;
    // Records the question before answering, so paths that do not exist appear in asked too.
    bool fileExists(const std::string& path) override {
        asked.push_back(path);
        return existing.count(path) > 0;
    }
};

class FakeStarter : public ProgramStarter {
  public:
    std::set<std::string> startable;
    std::vector<std::string> started;
    // started lists attempts, including those that fail; a path outside startable is refused.
    bool startProgram(const std::string& path) override {
        started.push_back(path);
        return startable.count(path) > 0;
    }
};

class FakeMessages : public MessageShower {
  public:
    std::vector<std::pair<std::string, std::string>> shown;
    void showMessage(const std::string& title, const std::string& text) override {
        shown.emplace_back(title, text);
    }
};

const std::string kProgram = "C:\\Info\\msinfo32.exe";
const std::string kFolder = "C:\\Program Files\\Info";
// Built from kFolder, and used by the route table below: objects in one file are initialized from
// top to bottom, so this order has to stay.
const std::string kFolderProgram = kFolder + "\\MSINFO32.EXE";
using Paths = std::vector<std::string>;
using Shown = std::vector<std::pair<std::string, std::string>>;
const Shown kUnavailableMessage{{"Zuppler Varduna", "System Information Is Unavailable At This Time"}};

// started and filesAsked are the complete expected sequences; an empty list means that no attempt
// may be made.
struct RouteCase {
    const char* what;
    std::optional<StoredValue> path;    // step 1: the program's full path
    std::optional<StoredValue> folder;  // step 2: the folder holding it
    bool folderHasProgram;
    bool startWorks;
    Paths started;
    Paths filesAsked;
    bool message;
};

// Step 1 decides as soon as its value can be read. A value that is not text, or is empty, gives an
// empty path that is tried and fails, and step 2 is not consulted even though its program exists.
// Only a missing value, or one too long to read such as the 1500 bytes here, leads on to step 2.
const RouteCase kRouteCases[] = {
    {"step 1 found and started",
     StoredValue{kRegSz, kProgram + '\0'},
     std::nullopt,
     false,
     true,
     {kProgram},
     {},
     false},
    {"step 1 fails to start, step 2 not tried",
     StoredValue{kRegSz, kProgram + '\0'},
     StoredValue{kRegSz, kFolder + '\0'},
     true,
     false,
     {kProgram},
     {},
     true},
    {"step 1 not text: empty path fails",
     StoredValue{kRegBinary, "\x01\x02"},
     StoredValue{kRegSz, kFolder + '\0'},
     true,
     false,
     {""},
     {},
     true},
    {"step 1 empty text fails",
     StoredValue{kRegSz, ""},
     StoredValue{kRegSz, kFolder + '\0'},
     true,
     false,
     {""},
     {},
     true},
    {"step 1 too long counts as missing",
     StoredValue{kRegSz, Bytes(1500, 'p')},
     StoredValue{kRegSz, kFolder + '\0'},
     true,
     true,
     {kFolderProgram},
     {kFolderProgram},
     false},
    {"step 1 missing, step 2 with the program",
     std::nullopt,
     StoredValue{kRegSz, kFolder + '\0'},
     true,
     true,
     {kFolderProgram},
     {kFolderProgram},
     false},
    {"step 2 without the program",
     std::nullopt,
     StoredValue{kRegSz, kFolder + '\0'},
     false,
     true,
     {},
     {kFolderProgram},
     true},
    {"step 2 program fails to start",
     std::nullopt,
     StoredValue{kRegSz, kFolder + '\0'},
     true,
     false,
     {kFolderProgram},
     {kFolderProgram},
     true},
    {"both missing", std::nullopt, std::nullopt, false, true, {}, {}, true},
};

TEST(StartSysInfo, StartsFromEitherRouteOrShowsTheMessage) {
    for (const RouteCase& c : kRouteCases) {
        SCOPED_TRACE(c.what);
        FakeRegistry registry;
        // Without a path the whole key is absent, so step 1 already fails on opening it.
        if (c.path) {
            registry.SetValue(kSysInfoKey, kSysInfoValue, *c.path);
        }
        if (c.folder) {
            registry.SetValue(kSysInfoLocationKey, kSysInfoLocationValue, *c.folder);
        }
        FakeFiles files;
        if (c.folderHasProgram) {
            files.existing.insert(kFolderProgram);
        }
        FakeStarter starter;
        // Both programs can start here, so the one recorded was chosen by the lookup and not by
        // the starter.
        if (c.startWorks) {
            starter.startable = {kProgram, kFolderProgram};
        }
        FakeMessages messages;

        startSysInfoWith(registry, files, starter, messages);

        EXPECT_EQ(starter.started, c.started);
        EXPECT_EQ(files.asked, c.filesAsked);
        // Comparing the whole list also fails on a message shown twice.
        const Shown expected = c.message ? kUnavailableMessage : Shown{};
        EXPECT_EQ(messages.shown, expected);
        EXPECT_EQ(registry.OpenKeys(), 0);
    }
}

TEST(StartSysInfo, KeyOfStepOneWithoutItsValueFallsBackToStepTwo) {
    FakeRegistry registry;
    // Here the key opens and only the query fails, unlike the table's rows, where the key itself
    // is missing.
    registry.AddKey(kSysInfoKey);
    registry.SetValue(kSysInfoLocationKey, kSysInfoLocationValue, {kRegSz, kFolder + '\0'});
    FakeFiles files;
    files.existing.insert(kFolderProgram);
    FakeStarter starter;
    starter.startable.insert(kFolderProgram);
    FakeMessages messages;
    startSysInfoWith(registry, files, starter, messages);
    EXPECT_EQ(starter.started, Paths{kFolderProgram});
    EXPECT_TRUE(messages.shown.empty());
}

// The version line is "Version ", one space, and the project's major, minor
// and revision numbers with a dot between each, nothing before or after.
TEST(AppProperties, TitleAndVersionLine) {
    EXPECT_STREQ(kAppTitle, "Zuppler Varduna");
    const std::string line = versionText();
    std::smatch numbers;
    // regex_match has to cover the entire line, so extra text fails. It must be an ASSERT: without
    // a match the groups are empty and std::stoi would throw.
    ASSERT_TRUE(std::regex_match(line, numbers, std::regex("Version ([0-9]+)\\.([0-9]+)\\.([0-9]+)")))
        << line;
    EXPECT_EQ(std::stoi(numbers[1]), ZV_VERSION_MAJOR) << line;
    EXPECT_EQ(std::stoi(numbers[2]), ZV_VERSION_MINOR) << line;
    EXPECT_EQ(std::stoi(numbers[3]), ZV_VERSION_PATCH) << line;
}

}  // namespace
