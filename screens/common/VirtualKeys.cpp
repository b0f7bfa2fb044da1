#include "VirtualKeys.h"

namespace VirtualKeys {

namespace {

// Windows gives this code to a character typed without a key of its own.
constexpr int Packet = 0xE7;

// A run of Qt keys with consecutive codes; most runs are one key long. Keypad rows apply only
// to keys Qt marks with the keypad modifier, which have codes of their own.
struct KeyRun {
    int firstKey;
    int lastKey;
    int firstCode;
    bool keypad = false;
};

constexpr KeyRun Table[] = {
    // The numeric keypad.
    {Qt::Key_0, Qt::Key_9, 96, true},
    {Qt::Key_Asterisk, Qt::Key_Asterisk, 106, true},
    {Qt::Key_Plus, Qt::Key_Plus, 107, true},
    {Qt::Key_Minus, Qt::Key_Minus, 109, true},
    {Qt::Key_Period, Qt::Key_Period, 110, true},
    {Qt::Key_Comma, Qt::Key_Comma, 110, true},
    {Qt::Key_Slash, Qt::Key_Slash, 111, true},
    // Control keys, below 32.
    {Qt::Key_Backspace, Qt::Key_Backspace, 8},
    {Qt::Key_Tab, Qt::Key_Tab, 9},
    {Qt::Key_Backtab, Qt::Key_Backtab, 9},
    {Qt::Key_Clear, Qt::Key_Clear, 12},
    {Qt::Key_Return, Qt::Key_Return, 13},
    {Qt::Key_Enter, Qt::Key_Enter, 13},
    {Qt::Key_Shift, Qt::Key_Shift, 16},
    {Qt::Key_Control, Qt::Key_Control, 17},
    {Qt::Key_Alt, Qt::Key_Alt, 18},
    {Qt::Key_AltGr, Qt::Key_AltGr, 18},
    {Qt::Key_Pause, Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, Qt::Key_Escape, 27},
    // Space, the navigation keys, digits and letters.
    {Qt::Key_Space, Qt::Key_Space, 32},
    {Qt::Key_PageUp, Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, Qt::Key_PageDown, 34},
    {Qt::Key_End, Qt::Key_End, 35},
    {Qt::Key_Home, Qt::Key_Home, 36},
    {Qt::Key_Left, Qt::Key_Left, 37},
    {Qt::Key_Up, Qt::Key_Up, 38},
    {Qt::Key_Right, Qt::Key_Right, 39},
    {Qt::Key_Down, Qt::Key_Down, 40},
    {Qt::Key_Print, Qt::Key_Print, 44},
    {Qt::Key_Insert, Qt::Key_Insert, 45},
    {Qt::Key_Delete, Qt::Key_Delete, 46},
    {Qt::Key_Help, Qt::Key_Help, 47},
    {Qt::Key_0, Qt::Key_9, 48},
    {Qt::Key_A, Qt::Key_Z, 65},
    // The Windows keys and the menu key; X11 reports the Windows key as Super or as Meta.
    {Qt::Key_Super_L, Qt::Key_Super_L, 91},
    {Qt::Key_Meta, Qt::Key_Meta, 91},
    {Qt::Key_Super_R, Qt::Key_Super_R, 92},
    {Qt::Key_Menu, Qt::Key_Menu, 93},
    {Qt::Key_F1, Qt::Key_F24, 112},
    {Qt::Key_NumLock, Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, Qt::Key_ScrollLock, 145},
    // Punctuation of a US keyboard; Qt names the key by its character, shifted or not.
    {Qt::Key_Semicolon, Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, Qt::Key_Colon, 186},
    {Qt::Key_Equal, Qt::Key_Equal, 187},
    {Qt::Key_Plus, Qt::Key_Plus, 187},
    {Qt::Key_Comma, Qt::Key_Comma, 188},
    {Qt::Key_Less, Qt::Key_Less, 188},
    {Qt::Key_Minus, Qt::Key_Minus, 189},
    {Qt::Key_Underscore, Qt::Key_Underscore, 189},
    {Qt::Key_Period, Qt::Key_Period, 190},
    {Qt::Key_Greater, Qt::Key_Greater, 190},
    {Qt::Key_Slash, Qt::Key_Slash, 191},
    {Qt::Key_Question, Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, Qt::Key_Backslash, 220},
    {Qt::Key_Bar, Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, Qt::Key_QuoteDbl, 222},
};

} // namespace

int FromQtKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool fromKeypad = modifiers.testFlag(Qt::KeypadModifier);
    for (const KeyRun& run : Table) {
        if (run.keypad && !fromKeypad)
            continue;
        if (key >= run.firstKey && key <= run.lastKey)
            return run.firstCode + (key - run.firstKey);
    }
    // Qt names any other printable key by its character; special keys lie from Esc up.
    if (key > Qt::Key_Space && key < Qt::Key_Escape)
        return Packet;
    return 0;
}

} // namespace VirtualKeys
