// A Standard MIDI File writer: tracks of timed events, encoded as format 1 with running
// status (a note-off is written as a note-on of velocity 0, as most sequencers do).
#pragma once

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <vector>

namespace mediagen {

class MidiTrack {
public:
    void noteOn(std::uint32_t tick, int channel, int note, int velocity);
    void noteOff(std::uint32_t tick, int channel, int note);
    // A note from tick for length ticks.
    void note(std::uint32_t tick, std::uint32_t length, int channel, int note, int velocity);
    void program(std::uint32_t tick, int channel, int program);
    void controller(std::uint32_t tick, int channel, int number, int value);
    void tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter);
    void timeSignature(std::uint32_t tick, int numerator, int denominatorPower);
    void name(const QByteArray &text);
    // The end-of-track event goes at this tick, or at the last event if that is later.
    void endAt(std::uint32_t tick) { m_end = tick; }

    QByteArray encode() const; // the whole "MTrk" chunk

private:
    struct Event {
        std::uint32_t tick;
        int order; // at one tick: meta and controls first, then note-offs, then note-ons
        std::uint32_t sequence;
        QByteArray bytes;
    };
    void add(std::uint32_t tick, int order, QByteArray bytes);

    std::vector<Event> m_events;
    std::uint32_t m_end = 0;
};

// The file: header "MThd" (format 1, the tracks' count, ticks per quarter note) and tracks.
QByteArray encodeSmf(int ticksPerQuarter, const QList<MidiTrack> &tracks);

} // namespace mediagen
