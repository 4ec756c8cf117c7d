// The key-state table: per virtual-key code, down now and pressed since the last query.
// It is fed only by key events delivered to this program's own windows.
#pragma once

#include <Qt>
#include <cstdint>

namespace platform {

// Virtual-key codes in the classic numbering.
namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Menu = 18; // Alt
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int PageUp = 33;
constexpr int PageDown = 34;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Key0 = 48;  // 48..57 digits
constexpr int KeyA = 65;  // 65..90 letters
constexpr int Numpad0 = 96; // 96..105 keypad digits
constexpr int F1 = 112;   // 112..123
constexpr int Backslash = 220;
} // namespace vk

// Installs the event filter on the application that feeds the table. Idempotent.
void installKeyboard();

// The 16-bit key state: bit 15 (the sign) set while the key is down, bit 0 set when it was pressed
// since the previous query of that key. A key down and newly pressed reads -32767. The query clears
// the pressed bit. Auto-repeat does not count as a new press. Codes outside 0..255 read 0.
std::int16_t getAsyncKeyState(int virtualKey);

// The virtual-key code of a Qt key (0 when it has none); keypad digits map to 96..105.
int virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// Whether any key of the table is down now.
bool anyKeyDown();

// The table stays true to the keyboard: when one of our windows hides or loses the focus, every key
// counts as up until its next event (its release may reach no window of ours); an auto-repeat
// event of a key then marks it down again, without a new press.

// Forgets every key (all up, no press pending); done automatically when the program loses focus.
void releaseAllKeys();

// Feeds the table directly, as a key event of our own windows would (tests, and the event filter).
void keyDown(int virtualKey);
void keyUp(int virtualKey);

} // namespace platform
