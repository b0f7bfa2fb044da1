#pragma once

#include <Qt>

// The screens react to keys by their Windows virtual-key codes (27 Esc, 13 Enter, 65 A, ...), so
// that a rule such as "every key from 32 up" means the same keys on every platform. One table
// maps Qt's keys to those codes.
namespace VirtualKeys {

inline constexpr int Escape = 27;
inline constexpr int FirstCharacterKey = 32; // Space; codes below are control keys
inline constexpr int LeftWindows = 91;
inline constexpr int RightWindows = 92;
inline constexpr int Menu = 93;

// The virtual-key code of a Qt key; keys of the numeric keypad have codes of their own. A
// character key the table does not know (a letter of another layout) gets the code Windows
// gives to characters without a key of their own; any other unknown key gets 0.
int FromQtKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace VirtualKeys
