// Qt's keys as Windows virtual-key codes, which the screens' key rules are written in.

#include "VirtualKeys.h"

#include <QTest>

// Checks a table of Qt keys and modifiers against the codes VirtualKeys::FromQtKey gives. Qt Test
// finds the table by the _data suffix, fills it first, then runs the test function once for each
// row, so a failure names its row.
class VirtualKeysTest : public QObject {
    Q_OBJECT

private slots:
    void shouldMapKeysToCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("code");
        // Held as Qt::KeyboardModifiers because a bare enumerator has another type, and Qt Test
        // requires each streamed value to match its column's type; the int casts below serve the
        // same end.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << 8;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 9;
        // Qt reports Shift+Tab as a key of its own, yet it must share Tab's 9, here even without a
        // Shift modifier.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << none << 9;
        QTest::newRow("Return") << int(Qt::Key_Return) << none << 13;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
        QTest::newRow("Shift") << int(Qt::Key_Shift) << none << 16;
        QTest::newRow("Ctrl") << int(Qt::Key_Control) << none << 17;
        QTest::newRow("Alt") << int(Qt::Key_Alt) << none << 18;
        QTest::newRow("Pause") << int(Qt::Key_Pause) << none << 19;
        QTest::newRow("Caps Lock") << int(Qt::Key_CapsLock) << none << 20;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 27;
        QTest::newRow("Space") << int(Qt::Key_Space) << none << 32;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << 33;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << 36;
        QTest::newRow("Left") << int(Qt::Key_Left) << none << 37;
        QTest::newRow("Down") << int(Qt::Key_Down) << none << 40;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 46;
        // Digits run on from 48, so 9 gives 48 + 9 = 57; letters likewise from 65 to 90.
        QTest::newRow("digit 0") << int(Qt::Key_0) << none << 48;
        QTest::newRow("digit 9") << int(Qt::Key_9) << none << 57;
        QTest::newRow("letter A") << int(Qt::Key_A) << none << 65;
        QTest::newRow("letter Z") << int(Qt::Key_Z) << none << 90;
        QTest::newRow("left Windows key") << int(Qt::Key_Super_L) << none << 91;
        QTest::newRow("Windows key as Meta") << int(Qt::Key_Meta) << none << 91;
        QTest::newRow("right Windows key") << int(Qt::Key_Super_R) << none << 92;
        QTest::newRow("menu key") << int(Qt::Key_Menu) << none << 93;
        // Only the modifier tells this from the digit 0 above: keypad digits count from 96, so 5
        // gives 101.
        QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << 96;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 101;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << 109;
        // The keypad modifier must not alter a navigation key: Home stays 36.
        QTest::newRow("keypad Home without Num Lock") << int(Qt::Key_Home) << keypad << 36;
        QTest::newRow("F1") << int(Qt::Key_F1) << none << 112;
        QTest::newRow("F12") << int(Qt::Key_F12) << none << 123;
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << none << 144;
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << 189;
        QTest::newRow("underscore on the minus key") << int(Qt::Key_Underscore) << none << 189;
        QTest::newRow("bracket") << int(Qt::Key_BracketLeft) << none << 219;
        // Both Cyrillic letters expect one shared code, outside the Latin range 65 to 90.
        QTest::newRow("Cyrillic letter") << int(0x0424) << none << 0xE7;
        QTest::newRow("Belarusian short u") << int(0x040E) << none << 0xE7;
        QTest::newRow("unknown special key") << int(Qt::Key_unknown) << none << 0;
    }
    void shouldMapKeysToCodes() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        // QTEST reads the expected value from the row's "code" column itself, hence no QFETCH for
        // it.
        QTEST(VirtualKeys::FromQtKey(key, modifiers), "code");
    }
};

// Key codes are plain numbers, so no GUI application is needed.
QTEST_GUILESS_MAIN(VirtualKeysTest)
#include "tst_virtual_keys.moc"
