// Everything else the game needs from the system: random numbers, files, fonts, message boxes,
// window helpers and ending the program.
#pragma once

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

// ---- Random seeds. Every stream of draws is a RandomStream of its owner's (random_stream.h): a
// battle's match, the music, each computer player.
// A seed from the clock (on the virtual clock therefore the same on every run), mixed with the base
// set by setRandomBase.
std::uint64_t clockSeed();
// A value mixed into every clockSeed(), so tests and the soak can vary matches reproducibly. 0 by default.
void setRandomBase(std::uint64_t base);

// ---- Files.
// The folder of the executable, symbolic links resolved, without a trailing separator; a folder
// whose name does not decode is reached through a handle (see executableFolder()).
// Tests may point it elsewhere.
QString programDirectory();
void setProgramDirectory(const QString& folder);
// The names (without folder) of the entries of folder matching a wildcard pattern such as "*.bmp",
// sorted ascending ignoring letter case. Empty when the folder cannot be read.
QStringList listFiles(const QString& folder, const QString& pattern);
// The lines of a text file in the 8-bit Windows Latin code page, without their line ends (CR LF,
// LF or CR). nullopt when the file is missing, is not a regular file, cannot be read or is larger
// than kMaxTextFileBytes.
std::optional<QStringList> readTextLines(const QString& path);

// ---- Fonts.
// Starts reading the system's font configuration on another thread and returns at once. Call it
// first thing, before QApplication: the configuration is then read while the application starts
// instead of at the first font loaded. Fonts come out the same either way.
void warmUpFonts();
// Loads Wine's Tahoma (regular and bold), which fontconfig does not see, and makes it the
// application's font: what the title screen needs. Waits for warmUpFonts' reading.
void loadTitleFonts();
// The same, and Wine's MS Sans Serif. Each font loads once; msSansSerif() loads its own on first use.
void loadFonts();
// Tahoma at a point size, or the system's sans-serif font when Tahoma is missing.
QFont tahoma(double pointSize, bool bold = false);
// MS Sans Serif at a point size, or the Tahoma fallback.
QFont msSansSerif(double pointSize);

// The game's icon, compiled into the program.
QIcon gameIcon();

// ---- Message box: a short message with one OK button and the game's icon (shown before any of the
// game's windows too). Blocks until answered, unless a handler is set (tests), which is called
// instead and returns at once.
void messageBox(QWidget* parent, const QString& text, const QString& title);
void setMessageBoxHandler(std::function<void(const QString& text, const QString& title)> handler);
// A question with two buttons (captions yes and no, the game's own texts), no the default so that
// an Enter held too long answers nothing it did not mean. True for yes; false for no, the close
// box and Escape. A handler set (tests) is called instead and its answer returned.
bool askQuestion(QWidget* parent, const QString& text, const QString& title, const QString& yes, const QString& no);
void setQuestionHandler(std::function<bool(const QString& text, const QString& title)> handler);

// ---- The desktop's file manager, opened on a folder. False when none could be started. A handler
// set (tests) is called instead of the desktop's, with the folder's path.
bool openFileManager(const QString& folder);
void setFileManagerHandler(std::function<bool(const QString& folder)> handler);

// ---- Windows.
// Names the desktop entry the program's windows belong to (desktopId: the entry's file name without
// ".desktop"), so that docks group the windows with their launcher: to Wayland compositors as the
// application's id, and to X11 window managers as the instance part of every window's WM_CLASS
// (the class part stays the application's name). Call before the first window is created. A
// -name option or RESOURCE_NAME given to the program keeps the instance it names.
void setDesktopEntry(const QString& desktopId);
void setFixedClientSize(QWidget* window, int width, int height);
// Moves a window's frame to topLeft, shifted as little as keeps it inside the available area of
// the screen there (its top left corner kept inside when the frame is larger than that area).
void moveOnScreen(QWidget* window, QPoint topLeft);
// A tool window: a title bar with only a close box (no minimize or maximize box), and an entry in
// the taskbar like any window of the program.
void makeToolWindow(QWidget* window);
// No border, no title bar.
void makeBorderless(QWidget* window);
// Shows a window modeless, owned by (kept above) another; the owner may be null.
void showOwned(QWidget* window, QWidget* owner);

// ---- Ending the program: closes nothing further, stops every timer, hides every window, makes every
// pump and wait return at once and quits the event loop. Handlers still on the stack unwind normally.
void endProgram();
bool programEnded();
// Tests start each case afresh.
void resetProgramEnded();
// Ends the process at once with status, without static destructors or exit handlers: for when a
// thread that cannot be stopped still uses what they would destroy. Standard output and error are
// flushed unless a thread still holds them; other streams (the libraries') are left as they are, so
// a thread blocked writing one cannot keep the process alive.
[[noreturn]] void endProcessNow(int status);

// ---- Opening the display. Between guardDisplayOpening() (before QApplication) and displayOpened()
// (after it) Qt's messages are held back. If Qt cannot open a display it would print its advice
// and abort with a core dump; instead one line says there is no display to open and the process
// ends with status 1. Once the display is open the held messages are printed as usual.
void guardDisplayOpening();
void displayOpened();

} // namespace platform
