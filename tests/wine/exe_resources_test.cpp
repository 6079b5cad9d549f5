// The resources of the real game executable, read back through Windows itself
// under Wine: the version information of the file's Properties dialog, the
// icon Explorer shows, which must be the committed icon file's pictures: 16,
// 20, 24, 32 and 40 pixel bitmaps (the title bar at 96 to 240 dpi), 48 and a
// 256 pixel PNG, and the application manifest.
//   exe_resources_test [gtest options] GAME_EXE ICON_FILE
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zv_version.h"

namespace {

// Checks a built executable's embedded resources both as raw bytes and through the Windows calls
// that interpret them. main stores the two command line paths in the globals below before any test
// runs, and the tests only read them. Each test opens the executable for itself, so none depends
// on another or on their order. The icon test follows the group directory to the single pictures
// and compares them with the icon file; the manifest test searches the text first, then has the
// system parse it.
std::wstring g_exe;
std::string g_iconFile;

// Widens char by char, each keeping its numeric value, so the text has to be ASCII to keep its
// meaning.
std::wstring Wide(const char* text) {
    return std::wstring(text, text + std::strlen(text));
}

// The file's version block, whole.
std::vector<unsigned char> VersionBlock() {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(g_exe.c_str(), &ignored);
    std::vector<unsigned char> block(size);
    // A size of 0 means there is no version information to read; that and a failed read both end
    // as an empty block, which the caller tests for.
    if (size == 0 || !GetFileVersionInfoW(g_exe.c_str(), 0, size, block.data())) block.clear();
    return block;
}

// Returns a copy of one string from the block, or an empty text when the name is missing. The
// digits in the path select one language and code page table, so a string stored under another
// table counts as missing.
std::wstring VersionString(std::vector<unsigned char>& block, const char* name) {
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = L"\\StringFileInfo\\040904B0\\" + Wide(name);
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0) return L"";
    // For strings the length is in characters and includes the closing NUL, which is dropped here:
    // "1.2" comes back with length 4 and yields 3 characters.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

#pragma pack(push, 2)
// The entries of an icon group resource and of an icon file differ only in their last field.
struct GroupEntry {
    // With 2 byte packing this struct takes 4 + 4 + 4 + 2 = 14 bytes, as stored in the resource.
    // Default alignment would pad it to 16, and each entry after the first would be read from the
    // wrong place.
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct FileEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    DWORD offset;
};
#pragma pack(pop)
struct IconHeader {
    WORD reserved, type, count;
};
const unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Copies the resource out, so the result stays valid after the module is freed. A resource that
// can't be found or loaded gives an empty vector.
std::vector<unsigned char> Bytes(HMODULE module, LPCWSTR name, LPCWSTR type) {
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const auto* data = loaded ? static_cast<const unsigned char*>(LockResource(loaded)) : nullptr;
    if (!data) return {};
    return std::vector<unsigned char>(data, data + SizeofResource(module, found));
}

// Stores the name as text because a string name need not outlive the callback. A numeric name
// becomes "#" and its decimal digits, for example "#1", a form FindResourceW accepts.
BOOL CALLBACK FirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR result) {
    auto* first = reinterpret_cast<std::wstring*>(result);
    *first = IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name)) : name;
    // Ends the enumeration after the first name, so a later group can't overwrite it.
    return FALSE;
}

}  // namespace

TEST(ExeResources, VersionInformationCarriesTheProjectVersion) {
    std::vector<unsigned char> block = VersionBlock();
    ASSERT_FALSE(block.empty()) << "the executable has no version information";
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", &value, &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    // Points into block, which must stay alive and unchanged while it is used.
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed.dwSignature, 0xFEEF04BDu);
    // Each half of a DWORD holds one number: version 1.2.3 gives 0x00010002 here and 0x00030000 in
    // the low part.
    EXPECT_EQ(fixed.dwFileVersionMS, DWORD(ZV_VERSION_MAJOR << 16 | ZV_VERSION_MINOR));
    EXPECT_EQ(fixed.dwFileVersionLS, DWORD(ZV_VERSION_PATCH << 16));
    EXPECT_EQ(fixed.dwProductVersionMS, fixed.dwFileVersionMS);
    EXPECT_EQ(fixed.dwProductVersionLS, fixed.dwFileVersionLS);
    EXPECT_EQ(fixed.dwFileType, DWORD(VFT_APP));

    const std::wstring version = Wide(ZV_VERSION);
    const struct {
        const char* name;
        std::wstring text;
    } strings[] = {
        {"FileDescription", L"Zuppler Varduna"},
        {"ProductName", L"Zuppler Varduna"},
        {"FileVersion", version},
        {"ProductVersion", version},
        {"OriginalFilename", L"zuppler-varduna.exe"},
        {"LegalCopyright", L"Copyright 2026 Zuppler Varduna developers."},
    };
    for (const auto& s : strings) {
        SCOPED_TRACE(s.name);
        EXPECT_TRUE(VersionString(block, s.name) == s.text);
    }
}

TEST(ExeResources, IconIsTheIconFile) {
    std::ifstream in(g_iconFile, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. A file that can't be opened gives an empty vector, caught by the size check
    // below.
    const std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    ASSERT_GE(file.size(), sizeof(IconHeader)) << "cannot read " << g_iconFile;
    IconHeader fileHeader;
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);

    HMODULE module =
        LoadLibraryExW(g_exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "cannot open the executable's resources";
    std::wstring group;
    EnumResourceNamesW(module, MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */, FirstName, LONG_PTR(&group));
    ASSERT_FALSE(group.empty()) << "the executable has no icon";
    const std::vector<unsigned char> directory = Bytes(module, group.c_str(), MAKEINTRESOURCEW(14));
    ASSERT_GE(directory.size(), sizeof(IconHeader));
    IconHeader header;
    std::memcpy(&header, directory.data(), sizeof header);
    ASSERT_EQ(header.count, fileHeader.count) << "not as many pictures as the icon file";
    // Guards the copies in the loop. Entry i starts at 6 + 14 * i here but at 6 + 16 * i in the
    // icon file, so entry 2 is at 34 and at 38.
    ASSERT_GE(directory.size(), sizeof header + header.count * sizeof(GroupEntry));
    std::vector<int> sides;
    for (int i = 0; i < header.count; ++i) {
        GroupEntry entry;
        std::memcpy(&entry, directory.data() + sizeof header + i * sizeof(GroupEntry), sizeof entry);
        FileEntry expected;
        std::memcpy(&expected, file.data() + sizeof fileHeader + i * sizeof(FileEntry), sizeof expected);
        // Shows the stored byte, so a failure in the 256 pixel picture is traced as "picture 0".
        SCOPED_TRACE("picture " + std::to_string(expected.width));
        EXPECT_EQ(entry.width, expected.width);
        // Has to stop the test on failure, since the comparison below forms iterators up to this
        // end.
        ASSERT_LE(std::size_t(expected.offset) + expected.bytes, file.size());
        // A group entry holds no offset; its id names a separate icon resource with the picture's
        // bytes.
        const std::vector<unsigned char> picture =
            Bytes(module, MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3));
        EXPECT_TRUE(picture == std::vector<unsigned char>(file.begin() + expected.offset,
                                                          file.begin() + expected.offset + expected.bytes))
            << "the picture differs from the icon file's";
        const int side = entry.width == 0 ? 256 : entry.width;  // 0 stands for 256
        sides.push_back(side);
        const bool png = picture.size() >= sizeof kPngSignature &&
                         std::memcmp(picture.data(), kPngSignature, sizeof kPngSignature) == 0;
        // Tests both directions: a PNG at 48 pixels fails, and so does a plain bitmap at 256.
        EXPECT_EQ(png, side == 256) << "only the 256 pixel picture is stored as PNG";
    }
    FreeLibrary(module);
    // The loop only shows that the executable and the icon file agree; this fixes which sizes
    // there are, and their order.
    EXPECT_EQ(sides, (std::vector<int>{16, 20, 24, 32, 40, 48, 256}));

    // What Explorer asks for: the first icon, large and small.
    HICON large = nullptr, small = nullptr;
    // Index -1 with no arrays asks for the number of icons and extracts nothing.
    EXPECT_EQ(ExtractIconExW(g_exe.c_str(), -1, nullptr, nullptr, 0), 1u) << "the file shows not one icon";
    ASSERT_GE(ExtractIconExW(g_exe.c_str(), 0, &large, &small, 1), 1u);
    EXPECT_NE(large, nullptr);
    EXPECT_NE(small, nullptr);
    // The caller owns extracted icons. The checks above don't end the test, so one missing handle
    // still lets the other be destroyed.
    if (large) DestroyIcon(large);
    if (small) DestroyIcon(small);
}

// The application manifest, as Windows reads it when it starts the program:
// Windows 10 and 11, the DPI awareness Qt 6 sets (PerMonitorV2), version 6 of
// the common controls.
TEST(ExeResources, ManifestDeclaresWindows10PerMonitorDpiAndCommonControls6) {
    HMODULE module =
        LoadLibraryExW(g_exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "cannot open the executable's resources";
    const std::vector<unsigned char> bytes =
        Bytes(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    FreeLibrary(module);
    ASSERT_FALSE(bytes.empty()) << "the executable has no application manifest";
    const std::string manifest(bytes.begin(), bytes.end());
    const char* parts[] = {
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // Windows 10 and 11
        ">PerMonitorV2</dpiAwareness>",
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
    };
    // The search is for exact text, so a manifest with the same meaning but other spacing or
    // attribute order fails.
    for (const char* part : parts) EXPECT_NE(manifest.find(part), std::string::npos) << "no " << part;

    ACTCTXW request = {};
    request.cbSize = sizeof request;
    // Marks lpResourceName as filled in; the fields left at zero have no flag and are ignored.
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = g_exe.c_str();
    request.lpResourceName = MAKEINTRESOURCEW(1);
    HANDLE context = CreateActCtxW(&request);
    // Failure is reported as INVALID_HANDLE_VALUE, not as null.
    ASSERT_NE(context, INVALID_HANDLE_VALUE)
        << "Windows does not read the manifest: error " << GetLastError();
    // Starts zeroed, so a failed query leaves an empty text and the comparison fails too. The size
    // passed below counts characters, not bytes.
    wchar_t awareness[64] = {};
    SIZE_T written = 0;
    EXPECT_TRUE(QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                                     L"dpiAwareness", awareness, 64, &written));
    EXPECT_TRUE(std::wstring(awareness) == L"PerMonitorV2");
    ReleaseActCtx(context);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own options from argv, which leaves the program name
    // and two paths.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s [gtest options] GAME_EXE ICON_FILE\n", argv[0]);
        return 2;
    }
    g_exe = Wide(argv[1]);
    g_iconFile = argv[2];
    return RUN_ALL_TESTS();
}
