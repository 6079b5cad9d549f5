// Key events become Windows virtual-key codes: every key of the key
// configuration table, the shifted symbols (Shift+1 is still the code of 1),
// the keypad, and keys with no code; and the play field hands the codes on.
#include "key_codes.h"

#include <QKeyEvent>
#include <QtTest>

#include "key_table.h"
#include "play_screen.h"

namespace {

// A Qt key and the modifiers sent with it. A key of 0 means that PressFor() did not know the name.
struct Press {
    int key;
    Qt::KeyboardModifiers modifiers;
};

// What a keyboard sends for each named key of the table, by name.
Press PressFor(const std::string& name) {
    // This table is searched before the pattern rules below, and that order matters: "Numpad ."
    // also begins with "Numpad ", and the digit rule would turn its dot into a key two below
    // Key_0.
    static const std::pair<const char*, Press> named[] = {
        {"Back Space", {Qt::Key_Backspace, {}}},
        {"Tab", {Qt::Key_Tab, {}}},
        {"Enter", {Qt::Key_Return, {}}},
        {"Shift", {Qt::Key_Shift, Qt::ShiftModifier}},
        {"Ctrl", {Qt::Key_Control, Qt::ControlModifier}},
        {"Alt", {Qt::Key_Alt, Qt::AltModifier}},
        {"Pause Break", {Qt::Key_Pause, {}}},
        {"Caps Lock", {Qt::Key_CapsLock, {}}},
        {"Esc", {Qt::Key_Escape, {}}},
        {"Up Arrow", {Qt::Key_Up, {}}},
        {"Down Arrow", {Qt::Key_Down, {}}},
        {"Left Arrow", {Qt::Key_Left, {}}},
        {"Right Arrow", {Qt::Key_Right, {}}},
        {"Ins", {Qt::Key_Insert, {}}},
        {"Del", {Qt::Key_Delete, {}}},
        {"Home", {Qt::Key_Home, {}}},
        {"End", {Qt::Key_End, {}}},
        {"PgUp", {Qt::Key_PageUp, {}}},
        {"PgDown", {Qt::Key_PageDown, {}}},
        {"Numpad .", {Qt::Key_Period, Qt::KeypadModifier}},
        {"Numpad *", {Qt::Key_Asterisk, Qt::KeypadModifier}},
        {"Numpad /", {Qt::Key_Slash, Qt::KeypadModifier}},
        {"Numpad -", {Qt::Key_Minus, Qt::KeypadModifier}},
        {"Numpad +", {Qt::Key_Plus, Qt::KeypadModifier}},
        {"`", {Qt::Key_QuoteLeft, {}}},
        {"-", {Qt::Key_Minus, {}}},
        {"=", {Qt::Key_Equal, {}}},
        {"\\", {Qt::Key_Backslash, {}}},
        {"[", {Qt::Key_BracketLeft, {}}},
        {"]", {Qt::Key_BracketRight, {}}},
        {";", {Qt::Key_Semicolon, {}}},
        {"'", {Qt::Key_Apostrophe, {}}},
        {",", {Qt::Key_Comma, {}}},
        {".", {Qt::Key_Period, {}}},
        {"/", {Qt::Key_Slash, {}}},
        {"Space Bar", {Qt::Key_Space, {}}},
    };
    for (const auto& [n, press] : named)
        if (name == n) return press;
    // rfind() with position 0 matches only at the start, so this is a prefix test. The prefix is
    // seven characters long, so name[7] is the digit: "Numpad 5" gives Key_5 with the keypad
    // modifier.
    if (name.rfind("Numpad ", 0) == 0) return {Qt::Key_0 + (name[7] - '0'), Qt::KeypadModifier};
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return {Qt::Key_0 + (name[0] - '0'), {}};
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return {Qt::Key_A + (name[0] - 'A'), {}};
    // The function keys have consecutive values in Qt: "F10" gives Key_F1 + 10 - 1, which is
    // Key_F10. The single letter F has already been handled by the rule above.
    if (name.size() >= 2 && name[0] == 'F') return {Qt::Key_F1 + std::stoi(name.substr(1)) - 1, {}};
    return {0, {}};
}

// The event carries no text and no native key code, so the result can depend only on the key and
// the modifiers.
int CodeOf(int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    return windowsKeyCode(event);
}

}  // namespace

// Most tests here turn a made-up event into a code through CodeOf(). The last one sends key
// presses to a real PlayScreen and collects what its callback receives.
class KeyCodesTest : public QObject {
    Q_OBJECT
  private slots:
    void everyKeyOfTheTableHasItsCode() {
        const KeyTable table = buildKeyTable();
        // KeyNames and KeyCodes run in parallel: entry n of one belongs to entry n of the other.
        for (int n = 0; n < KeyCount; ++n) {
            const std::string& name = table.KeyNames[std::size_t(n)];
            const Press press = PressFor(name);
            // A name that PressFor() cannot translate stops the test here with that name, instead
            // of failing below as a puzzling wrong code.
            QVERIFY2(press.key != 0, name.c_str());
            QCOMPARE(CodeOf(press.key, press.modifiers), int(table.KeyCodes[std::size_t(n)]));
            // Whatever shift or lock state is held, the key keeps its code.
            if (press.modifiers == Qt::NoModifier && name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
                // Only letters can be checked this way, because Qt reports the same key for a
                // letter with or without Shift. A shifted digit arrives as another key, such as
                // Key_Exclam for 1, and has its own test below.
                QCOMPARE(CodeOf(press.key, Qt::ShiftModifier), int(table.KeyCodes[std::size_t(n)]));
            }
        }
    }

    // A shifted symbol is typed on the key of a plain one (on a US keyboard) and
    // has that key's code; the plain keys' codes are the key table's.
    void shiftedSymbolsKeepTheirKeysCode_data() {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("shifted");
        const struct {
            const char* keys;
            int plain, shifted;
        } rows[] = {
            {"1 !", Qt::Key_1, Qt::Key_Exclam},
            {"2 @", Qt::Key_2, Qt::Key_At},
            {"3 #", Qt::Key_3, Qt::Key_NumberSign},
            {"4 $", Qt::Key_4, Qt::Key_Dollar},
            {"5 %", Qt::Key_5, Qt::Key_Percent},
            {"6 ^", Qt::Key_6, Qt::Key_AsciiCircum},
            {"7 &", Qt::Key_7, Qt::Key_Ampersand},
            {"8 *", Qt::Key_8, Qt::Key_Asterisk},
            {"9 (", Qt::Key_9, Qt::Key_ParenLeft},
            {"0 )", Qt::Key_0, Qt::Key_ParenRight},
            {"` ~", Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
            {"- _", Qt::Key_Minus, Qt::Key_Underscore},
            {"= +", Qt::Key_Equal, Qt::Key_Plus},
            {"\\ |", Qt::Key_Backslash, Qt::Key_Bar},
            {"[ {", Qt::Key_BracketLeft, Qt::Key_BraceLeft},
            {"] }", Qt::Key_BracketRight, Qt::Key_BraceRight},
            {"; :", Qt::Key_Semicolon, Qt::Key_Colon},
            {"' \"", Qt::Key_Apostrophe, Qt::Key_QuoteDbl},
            {", <", Qt::Key_Comma, Qt::Key_Less},
            {". >", Qt::Key_Period, Qt::Key_Greater},
            {"/ ?", Qt::Key_Slash, Qt::Key_Question},
            {"Tab, Shift+Tab", Qt::Key_Tab, Qt::Key_Backtab},
        };
        // The pair of characters serves as the row's name, so a failure tells which physical key
        // is wrong.
        for (const auto& row : rows) QTest::newRow(row.keys) << row.plain << row.shifted;
    }
    void shiftedSymbolsKeepTheirKeysCode() {
        QFETCH(int, plain);
        QFETCH(int, shifted);
        const int code = CodeOf(plain, {});
        // Without this check, a pair of keys that both lacked a code would compare as 0 with 0 and
        // pass.
        QVERIFY(code != 0);
        QCOMPARE(CodeOf(shifted, Qt::ShiftModifier), code);
    }

    void keypadKeysWithoutNumLockAreTheEditingKeys() {
        // The keypad modifier alone must not select a numeric keypad code: the key is Home, so the
        // code is Home's 36. A keypad digit does have a code of its own, as the 101 for Key_5 in
        // the last test shows.
        QCOMPARE(CodeOf(Qt::Key_Home, Qt::KeypadModifier), 36);
        QCOMPARE(CodeOf(Qt::Key_Insert, Qt::KeypadModifier), 45);
        QCOMPARE(CodeOf(Qt::Key_Up, Qt::KeypadModifier), 38);
        QCOMPARE(CodeOf(Qt::Key_Enter, Qt::KeypadModifier), 13);
    }

    void keysWithoutACodeGiveZero() {
        // The casts give the braced list one element type; enumerators mixed with a plain number
        // would not compile in this loop.
        for (int key : {int(Qt::Key_unknown), int(Qt::Key_Eacute), int(Qt::Key_VolumeUp), 0x20AC})
            QCOMPARE(CodeOf(key, {}), 0);
    }

    void thePlayFieldHandsOnTheCode() {
        PlayScreen screen;
        QList<int> codes;
        // Each keyClick() sends a press and a release, and the list expected below has one entry
        // per press, so a release must not reach this callback.
        screen.onKeyDown = [&codes](int code) { codes << code; };
        QTest::keyClick(&screen, Qt::Key_B);
        QTest::keyClick(&screen, Qt::Key_1, Qt::ShiftModifier);
        // A widget normally uses Tab to move the focus. The 9 in the expected list shows that the
        // play field receives it as an ordinary key.
        QTest::keyClick(&screen, Qt::Key_Tab);
        QTest::keyClick(&screen, Qt::Key_5, Qt::KeypadModifier);
        // Shift is pressed first and is a key of its own.
        QCOMPARE(codes, (QList<int>{66, 16, 49, 9, 101}));
    }
};

QTEST_MAIN(KeyCodesTest)
#include "key_codes_test.moc"
