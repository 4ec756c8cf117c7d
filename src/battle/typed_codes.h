// The reader of the codes typed during a battle ("\owl compass", "\ten mangoes", "\sky panther"):
// pure steps over the code buffer, fed with the keys that one keyboard-trap tick found pressed.
#pragma once

#include <QString>
#include <vector>

namespace typedcodes {

constexpr int kMaxCodeLength = 12; // every code is exactly this long; a longer buffer is emptied
constexpr int kFirstCodeKey = 65;  // the virtual keys 65 .. 124 each type the character of their code
constexpr int kLastCodeKey = 124;

enum class Code { None, FlyMode, AllBananas, GodMode };

// The code a buffer spells, compared in lower case; None for anything else.
Code codeOf(const QString& strCheat);

// Space: appended only while the buffer holds a backslash.
void typeSpace(QString& strCheat);
// Backslash: starts a new code, dropping whatever was typed before.
void typeBackslash(QString& strCheat);
// A key of 65 .. 124 (others are ignored): while the buffer holds a backslash, appends the
// character whose code is the key (letters arrive as capitals, keypad 1 = 97 as "a"), reports the
// code the buffer now spells, then empties a buffer longer than kMaxCodeLength.
Code typeKey(QString& strCheat, int virtualKey);

// One tick of the reader: space first, then backslash, then the keys of 65 .. 124 in increasing
// order (keysPressed in any order). Returns each code completed, in the order completed.
std::vector<Code> readTick(QString& strCheat, bool space, bool backslash, std::vector<int> keysPressed);

} // namespace typedcodes
