// Shared test fixture: every case starts from program start (shared values cleared, no window
// open, nothing played, the program not ended) on the virtual clock with a fixed seed.
#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace testsupport {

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
