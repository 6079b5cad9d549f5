/* Lists the visible windows of the Wine session and what their controls say,
   for the checks that drive the setup program's pages: one line a window,
   "window<TAB>handle<TAB>title", then one line a visible control inside it,
   "control<TAB>handle<TAB>id<TAB>class<TAB>left top width height<TAB>text"
   (its place on the screen, in pixels), in UTF-8. */
#include <stdio.h>
#include <windows.h>

static void print(const wchar_t* text) {
    char utf8[4096];
    int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, NULL, NULL);
    if (n <= 0) utf8[0] = 0;
    /* One line a window: line breaks in a label become spaces. */
    for (char* c = utf8; *c; ++c)
        if (*c == '\r' || *c == '\n' || *c == '\t') *c = ' ';
    fputs(utf8, stdout);
}

static BOOL CALLBACK control(HWND hwnd, LPARAM unused) {
    (void)unused;
    wchar_t text[2048], name[256];
    if (!IsWindowVisible(hwnd)) return TRUE;
    GetWindowTextW(hwnd, text, 2048);
    GetClassNameW(hwnd, name, 256);
    RECT place;
    GetWindowRect(hwnd, &place);
    printf("control\t%p\t%d\t", (void*)hwnd, GetDlgCtrlID(hwnd));
    print(name);
    printf("\t%ld %ld %ld %ld\t", place.left, place.top, place.right - place.left, place.bottom - place.top);
    print(text);
    putchar('\n');
    return TRUE;
}

static BOOL CALLBACK window(HWND hwnd, LPARAM unused) {
    (void)unused;
    wchar_t title[1024];
    if (!IsWindowVisible(hwnd) || GetWindowTextW(hwnd, title, 1024) == 0) return TRUE;
    printf("window\t%p\t", (void*)hwnd);
    print(title);
    putchar('\n');
    EnumChildWindows(hwnd, control, 0);
    return TRUE;
}

int main(void) {
    EnumWindows(window, 0);
    return 0;
}
