// Shared test fixture: every case starts from program start (shared values cleared, no window
// open, nothing played, the program not ended) on the virtual clock with a fixed seed.
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <gtest/gtest.h>

namespace testsupport {

// How long a test waits for audio to close (platform::audioShutdown) where it closes audio to open
// it again, or at the end of a test program. The game's own limit is a fraction of a second; on a
// loaded machine (a sanitizer build, two cores for the whole suite) a closing may take longer, and
// one cut short leaves it finishing under the next opening. This bound only keeps a closing that
// really hangs from holding the suite.
constexpr std::chrono::seconds kAudioCloseLimit{60};

// Message boxes shown so far in this case, as "title: text".
QStringList& messageBoxes();
void recordMessageBox(const QString& text, const QString& title);

// Closes and destroys every window, then clears the program state.
void resetProgram();

// The sounds (paths relative to the program directory, "/" separated) and media commands asked of
// the audio layer since the case began.
QStringList soundsPlayed();
QStringList mediaCommands();

class BrontixTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace testsupport
