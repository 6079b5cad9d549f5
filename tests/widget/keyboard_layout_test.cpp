// The main block's keys under real layouts compiled from the system's XKB data:
// for each (layout, key, code) the key at that place gives the code Windows
// gives under that layout, whatever the key types with Shift; and no two keys
// of one layout share a code.
#include <xkbcommon/xkbcommon.h>

#include <QtTest>
#include <memory>
#include <set>

#include "keyboard_layout_x11.h"

namespace {

struct Case {
    const char* layout;
    const char* place;  // where the key is
    const char* label;  // what it types, for the message
    int code;
};

constexpr Case kCases[] = {
    // US: every key by its own symbol.
    {"us", "AD02", "w", 'W'},
    {"us", "AB02", "x", 'X'},
    {"us", "AC01", "a", 'A'},
    {"us", "AC03", "d", 'D'},
    {"us", "AE07", "7 &", '7'},
    {"us", "AE01", "1 !", '1'},
    {"us", "AE10", "0 )", '0'},
    {"us", "AB08", ", <", 188},
    {"us", "AE11", "- _", 189},
    {"us", "TLDE", "` ~", 192},
    {"us", "BKSL", "\\ |", 220},
    {"us", "AB10", "/ ?", 191},
    // French AZERTY: letters and marks by their symbols, the digit row by its digits.
    {"fr", "AD01", "a", 'A'},
    {"fr", "AC01", "q", 'Q'},
    {"fr", "AD02", "z", 'Z'},
    {"fr", "AB01", "w", 'W'},
    {"fr", "AB02", "x", 'X'},
    {"fr", "AC03", "d", 'D'},
    {"fr", "AC10", "m", 'M'},
    {"fr", "AB07", ", ?", 188},
    {"fr", "AB08", "; .", 186},
    {"fr", "AB09", ": /", 190},
    {"fr", "AB10", "! §", 191},
    {"fr", "AE01", "& 1", '1'},
    {"fr", "AE06", "- 6", '6'},
    {"fr", "AE07", "è 7", '7'},
    {"fr", "AE10", "à 0", '0'},
    {"fr", "AE11", ") °", 189},
    {"fr", "AE12", "= +", 187},
    {"fr", "AD11", "^ ¨", 219},
    {"fr", "AD12", "$ £", 221},
    {"fr", "AC11", "ù %", 222},
    {"fr", "BKSL", "* µ", 220},
    {"fr", "TLDE", "²", 192},
    // German QWERTZ: Z and Y swapped; the minus key takes the minus code, and
    // the sharp s, standing where a US keyboard has minus, takes the code left free.
    {"de", "AD06", "z", 'Z'},
    {"de", "AB01", "y", 'Y'},
    {"de", "AD02", "w", 'W'},
    {"de", "AB10", "- _", 189},
    {"de", "AE11", "ß ?", 191},
    {"de", "AE12", "´ `", 187},
    {"de", "AD11", "ü", 219},
    {"de", "AD12", "+ *", 221},
    {"de", "AC10", "ö", 186},
    {"de", "AC11", "ä", 222},
    {"de", "BKSL", "# '", 220},
    {"de", "TLDE", "^ °", 192},
    {"de", "LSGT", "< >", 226},
    {"de", "AE07", "7 /", '7'},
    {"de", "AB08", ", ;", 188},
    {"de", "AB09", ". :", 190},
    // Russian: no Latin letters, so every key by its place on a US keyboard.
    {"ru", "AD02", "ц", 'W'},
    {"ru", "AB02", "ч", 'X'},
    {"ru", "AC01", "ф", 'A'},
    {"ru", "AC03", "в", 'D'},
    {"ru", "AE07", "7 ?", '7'},
    {"ru", "AB08", "б", 188},
    {"ru", "AB09", "ю", 190},
    {"ru", "AB10", ". ,", 191},
    {"ru", "TLDE", "ё", 192},
    {"ru", "AD11", "х", 219},
    {"ru", "BKSL", "\\ /", 220},
};

}  // namespace

class KeyboardLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    // One row a case, so that every wrong key shows, not only the first.
    void everyKeyGivesTheCodeOfItsLayout_data() {
        QTest::addColumn<QByteArray>("layoutName");
        QTest::addColumn<QByteArray>("place");
        QTest::addColumn<int>("code");
        for (const Case& c : kCases) {
            const QByteArray row = QByteArray(c.layout) + " " + c.place + " (" + c.label + ")";
            QTest::newRow(row.constData()) << QByteArray(c.layout) << QByteArray(c.place) << c.code;
        }
    }
    void everyKeyGivesTheCodeOfItsLayout() {
        QFETCH(QByteArray, layoutName);
        QFETCH(QByteArray, place);
        QFETCH(int, code);
        const auto layout = KeyboardLayout::fromNames(layoutName.constData());
        QVERIFY(layout);
        const std::uint32_t keycode = layout->keycodeAt(place.constData());
        QVERIFY(keycode != 0);
        QCOMPARE(layout->mainBlockCode(keycode, 0), code);
    }

    void noTwoKeysOfALayoutShareACode() {
        for (const char* name : {"us", "fr", "de", "ru", "gr", "il", "es", "us(dvorak)", "cz"}) {
            const auto layout = KeyboardLayout::fromNames(name);
            QVERIFY2(layout, name);
            std::set<int> seen;
            for (std::size_t n = 0; n < kMainBlockKeys; ++n) {
                const std::string place(mainBlockPlace(n));
                const std::uint32_t keycode = layout->keycodeAt(place.c_str());
                if (keycode == 0) continue;
                const int code = layout->mainBlockCode(keycode, 0);
                QVERIFY2(code > 0, (QByteArray(name) + " " + place.c_str()).constData());
                QVERIFY2(seen.insert(code).second,
                         (QByteArray(name) + " " + place.c_str() + " repeats " + QByteArray::number(code))
                             .constData());
            }
        }
    }

    void eachGroupOfALayoutHasItsOwnCodes() {
        // With US and Russian as two groups, the same key gives A in either, and
        // the French group's A key gives A where the US group's gives Q.
        const auto layout = KeyboardLayout::fromNames("us,ru,fr");
        QVERIFY(layout);
        const std::uint32_t q = layout->keycodeAt("AD01");
        QCOMPARE(layout->mainBlockCode(q, 0), int('Q'));
        QCOMPARE(layout->mainBlockCode(q, 1), int('Q'));
        QCOMPARE(layout->mainBlockCode(q, 2), int('A'));
        QCOMPARE(layout->mainBlockCode(layout->keycodeAt("AB10"), 1), 191);
    }

    // A Wayland compositor sends its keymap as text; read back, it gives the
    // codes of the layout it was written from, and the group a key types in is
    // told by the symbol it typed.
    void aCompositorsKeymapGivesTheCodesOfItsLayout() {
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        const xkb_rule_names names{"evdev", "pc105", "fr,ru", "", ""};
        xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        QVERIFY(keymap);
        const std::unique_ptr<char, void (*)(void*)> text(
            xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1), std::free);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
        const auto layout = KeyboardLayout::fromText(text.get());
        QVERIFY(layout);
        QVERIFY(!KeyboardLayout::fromText("no keymap"));
        const std::uint32_t w = layout->keycodeAt("AB01"), digit = layout->keycodeAt("AE01");
        QCOMPARE(layout->groupTyping(w, XKB_KEY_w), 0u);
        QCOMPARE(layout->groupTyping(w, XKB_KEY_W), 0u);
        QCOMPARE(layout->groupTyping(w, XKB_KEY_Cyrillic_ya), 1u);
        QCOMPARE(layout->groupTyping(w, XKB_KEY_F1), 0u);
        QCOMPARE(layout->mainBlockCode(w, layout->groupTyping(w, XKB_KEY_w)), int('W'));
        QCOMPARE(layout->mainBlockCode(w, layout->groupTyping(w, XKB_KEY_Cyrillic_ya)), int('Z'));
        QCOMPARE(layout->mainBlockCode(digit, layout->groupTyping(digit, XKB_KEY_ampersand)), int('1'));
    }

    void keysOutsideTheMainBlockAreLeftToTheirQtKey() {
        const auto layout = KeyboardLayout::fromNames("fr");
        QVERIFY(layout);
        for (const char* place : {"KP7", "UP", "FK02", "SPCE", "RTRN", "TAB", "LFSH", "ESC"})
            QCOMPARE(layout->mainBlockCode(layout->keycodeAt(place), 0), 0);
        QCOMPARE(layout->mainBlockCode(0, 0), 0);
        QCOMPARE(layout->mainBlockCode(100000, 0), 0);
    }
};

QTEST_MAIN(KeyboardLayoutTest)
#include "keyboard_layout_test.moc"
