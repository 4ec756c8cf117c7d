// The battle's background music: the track clock (one tick per second) and the change of track
// when the current one has played for its length. The battle's load starts the first track and its
// unload closes the last one.
#include "battle/frmBrontix.h"
#include "battle/music_rules.h"

#include "platform/audio.h"

void frmBrontix::tmrMIDI_Timer()
{
    intMidiSeconds = static_cast<std::int16_t>(intMidiSeconds + 1);
    if (intMidiTrack >= 1 && intMidiTrack <= music::kTrackCount
        && intMidiSeconds == music::midiTrackLength(intMidiTrack))
        CloseAndLoadMIDI();
}

void frmBrontix::CloseAndLoadMIDI()
{
    // Results are ignored: a missing track fails silently and the clock still changes it on time.
    platform::mediaCommand(music::closeCommand(intMidiTrack));
    intMidiTrack = music::trackForDraw(musicStream.next()); // may draw the track that just ended
    platform::mediaCommand(music::playCommand(intMidiTrack));
    intMidiSeconds = 0;
}
