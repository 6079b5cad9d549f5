// Stands in for the System Information program in the Wine tests: when started
// it leaves "started.txt" beside itself holding the number of arguments it got,
// so a test sees which program file ran and that its path reached it whole.
#include <windows.h>

#include <cstdio>
#include <string>

int main(int argc, char**) {
    char self[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 1;
    std::string marker(self, length);
    marker.erase(marker.find_last_of('\\') + 1);
    marker += "started.txt";
    std::FILE* file = std::fopen(marker.c_str(), "w");
    if (!file) return 1;
    std::fprintf(file, "%d", argc);
    std::fclose(file);
    return 0;
}
