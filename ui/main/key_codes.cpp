// The translation table from Qt keys to Windows virtual-key codes. Shifted
// symbols map back to their key (Shift+1 is still the code of 1), as a US
// keyboard has them. On X11 the keys of the main block are read by what they
// are under the layout in use, not by what they type.
#include "key_codes.h"

#include <QKeyEvent>

#include "mark_key_codes.h"
#include "native_key_code.h"

namespace {

struct KeyPair {
    int qtKey;
    int code;
};

// clang-format off
// Keys of the numeric keypad (with the keypad modifier) that differ from the main keys.
constexpr KeyPair kKeypad[] = {
    {Qt::Key_0, 96},        {Qt::Key_1, 97},      {Qt::Key_2, 98},     {Qt::Key_3, 99},
    {Qt::Key_4, 100},       {Qt::Key_5, 101},     {Qt::Key_6, 102},    {Qt::Key_7, 103},
    {Qt::Key_8, 104},       {Qt::Key_9, 105},     {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},   {Qt::Key_Period, 110}, {Qt::Key_Comma, 110}, {Qt::Key_Slash, 111},
};

constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, 8},   {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},     {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},     {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},        {Qt::Key_AltGr, 18},     {Qt::Key_Pause, 19},      {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},     {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},     {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},        {Qt::Key_Home, 36},      {Qt::Key_Left, 37},       {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},      {Qt::Key_Down, 40},      {Qt::Key_Print, 44},      {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},     {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},       {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    // Shifted digits.
    {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49},    {Qt::Key_At, 50},         {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},     {Qt::Key_Percent, 53},   {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55},
    {Qt::Key_Asterisk, 56},   {Qt::Key_ParenLeft, 57},
    // Punctuation keys, plain and shifted.
    {Qt::Key_Semicolon, MarkKey::Semicolon},       {Qt::Key_Colon, MarkKey::Semicolon},
    {Qt::Key_Equal, MarkKey::Equals},              {Qt::Key_Plus, MarkKey::Equals},
    {Qt::Key_Comma, MarkKey::Comma},               {Qt::Key_Less, MarkKey::Comma},
    {Qt::Key_Minus, MarkKey::Minus},               {Qt::Key_Underscore, MarkKey::Minus},
    {Qt::Key_Period, MarkKey::Period},             {Qt::Key_Greater, MarkKey::Period},
    {Qt::Key_Slash, MarkKey::Slash},               {Qt::Key_Question, MarkKey::Slash},
    {Qt::Key_QuoteLeft, MarkKey::Grave},           {Qt::Key_AsciiTilde, MarkKey::Grave},
    {Qt::Key_BracketLeft, MarkKey::LeftBracket},   {Qt::Key_BraceLeft, MarkKey::LeftBracket},
    {Qt::Key_Backslash, MarkKey::Backslash},       {Qt::Key_Bar, MarkKey::Backslash},
    {Qt::Key_BracketRight, MarkKey::RightBracket}, {Qt::Key_BraceRight, MarkKey::RightBracket},
    {Qt::Key_Apostrophe, MarkKey::Apostrophe},     {Qt::Key_QuoteDbl, MarkKey::Apostrophe},
};
// clang-format on

int findCode(const KeyPair* begin, const KeyPair* end, int qtKey) {
    for (const KeyPair* k = begin; k != end; ++k)
        if (k->qtKey == qtKey) return k->code;
    return 0;
}

}  // namespace

int windowsKeyCode(int qtKey, bool keypad) {
    if (keypad) {
        const int code = findCode(std::begin(kKeypad), std::end(kKeypad), qtKey);
        if (code != 0) return code;
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return 48 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 65 + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    return findCode(std::begin(kKeys), std::end(kKeys), qtKey);
}

int windowsKeyCode(const QKeyEvent& event) {
    if (const int code = nativeKeyCode(event); code != 0) return code;
    return windowsKeyCode(event.key(), event.modifiers().testFlag(Qt::KeypadModifier));
}
