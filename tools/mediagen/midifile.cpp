// Standard MIDI File encoding for the music tracks of the media pack.
#include "midifile.h"

#include <algorithm>

namespace mediagen {

namespace {

// Sort rank of events on the same tick. Controls come first so that a program or volume is set
// before the notes it affects, and note-offs precede note-ons so that a repeated note is not
// silenced by the end of the one before.
enum Order { kControl = 0, kNoteOff = 1, kNoteOn = 2 };

// Writes the lowest `bytes` bytes of v, highest first, as MIDI files expect; higher bits are
// dropped.
void putBE(QByteArray &out, std::uint32_t v, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Variable-length quantity: seven bits per byte, high bit set on all but the last.
void putVarLen(QByteArray &out, std::uint32_t v)
{
    // Five groups of seven bits cover all 32 bits of v.
    char bytes[5];
    int n = 0;
    // The body runs at least once, so zero still yields its one byte.
    do {
        bytes[n++] = static_cast<char>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    // The groups were collected lowest first, so they are written backwards: 200 is stored as
    // 0x48, 0x01 and goes out as 0x81 0x48.
    while (n > 1)
        out.append(static_cast<char>(bytes[--n] | 0x80));
    out.append(bytes[0]);
}

// Data bytes must keep their high bit clear, as that bit marks a status byte. The mask wraps
// instead of clamping: 128 becomes 0.
QByteArray channelEvent(int status, int channel, int a, int b)
{
    QByteArray e;
    e.append(static_cast<char>(status | (channel & 0x0F)));
    e.append(static_cast<char>(a & 0x7F));
    e.append(static_cast<char>(b & 0x7F));
    return e;
}

} // namespace

void MidiTrack::add(std::uint32_t tick, int order, QByteArray bytes)
{
    // The current event count serves as the sequence number, which lets encode() keep insertion
    // order among events equal in tick and rank.
    m_events.push_back({tick, order, static_cast<std::uint32_t>(m_events.size()), std::move(bytes)});
}

void MidiTrack::noteOn(std::uint32_t tick, int channel, int note, int velocity)
{
    // Velocity is held at 1 or more because a note-on with velocity 0 means note-off.
    add(tick, kNoteOn, channelEvent(0x90, channel, note, std::clamp(velocity, 1, 127)));
}

void MidiTrack::noteOff(std::uint32_t tick, int channel, int note)
{
    // Sent as a note-on with velocity 0, so it shares its status byte with noteOn() and encode()
    // can leave that byte out.
    add(tick, kNoteOff, channelEvent(0x90, channel, note, 0));
}

void MidiTrack::note(std::uint32_t tick, std::uint32_t length, int channel, int note, int velocity)
{
    noteOn(tick, channel, note, velocity);
    noteOff(tick + length, channel, note);
}

void MidiTrack::program(std::uint32_t tick, int channel, int program)
{
    // Built by hand because a program change carries one data byte, whereas channelEvent() writes
    // two.
    QByteArray e;
    e.append(static_cast<char>(0xC0 | (channel & 0x0F)));
    e.append(static_cast<char>(program & 0x7F));
    add(tick, kControl, e);
}

void MidiTrack::controller(std::uint32_t tick, int channel, int number, int value)
{
    add(tick, kControl, channelEvent(0xB0, channel, number, value));
}

void MidiTrack::tempo(std::uint32_t tick, std::uint32_t microsecondsPerQuarter)
{
    QByteArray e("\xFF\x51\x03", 3);
    // The tempo field has three bytes, so values must stay below 2^24; 500000 is written as 07 A1
    // 20 and means 120 quarters per minute.
    putBE(e, microsecondsPerQuarter, 3);
    add(tick, kControl, e);
}

void MidiTrack::timeSignature(std::uint32_t tick, int numerator, int denominatorPower)
{
    QByteArray e("\xFF\x58\x04", 3);
    e.append(static_cast<char>(numerator));
    // The denominator is stored as a power of two: 2 stands for quarter notes.
    e.append(static_cast<char>(denominatorPower));
    e.append(static_cast<char>(24)); // MIDI clocks per metronome click
    e.append(static_cast<char>(8));  // 32nd notes per quarter
    add(tick, kControl, e);
}

void MidiTrack::name(const QByteArray &text)
{
    QByteArray e("\xFF\x03", 2);
    putVarLen(e, static_cast<std::uint32_t>(text.size()));
    e.append(text);
    add(0, kControl, e);
}

QByteArray MidiTrack::encode() const
{
    std::vector<Event> events = m_events;
    // std::sort is not stable, so the sequence number has to settle the last ties. Ascending ticks
    // also keep the unsigned differences below from wrapping.
    std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        if (a.order != b.order)
            return a.order < b.order;
        return a.sequence < b.sequence;
    });
    QByteArray body;
    std::uint32_t now = 0;
    // Zero matches no status byte, since those have the high bit set, so the first channel message
    // is written in full.
    char running = 0;
    for (const Event &e : events) {
        putVarLen(body, e.tick - now);
        now = e.tick;
        const char status = e.bytes.front();
        const bool channelMessage = (static_cast<unsigned char>(status) & 0xF0) != 0xF0;
        if (channelMessage && status == running) {
            // Running status: a message with the same status as the one before it sends only its
            // data bytes.
            body.append(e.bytes.mid(1));
        } else {
            body.append(e.bytes);
            running = channelMessage ? status : 0; // meta events cancel running status
        }
    }
    // Delays the end of the track to m_end; if the last event lies later, the delta is 0 and the
    // track ends there.
    putVarLen(body, std::max(m_end, now) - now);
    // The explicit length is needed because the literal contains a zero byte.
    body.append("\xFF\x2F\x00", 3);

    QByteArray chunk("MTrk");
    // The length covers the events only, not the eight bytes of tag and length, so the body has to
    // be complete first.
    putBE(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.append(body);
    return chunk;
}

QByteArray encodeSmf(int ticksPerQuarter, const QList<MidiTrack> &tracks)
{
    QByteArray out("MThd");
    // Length of the header data that follows: three 16-bit fields.
    putBE(out, 6, 4);
    putBE(out, 1, 2); // format 1: simultaneous tracks
    putBE(out, static_cast<std::uint32_t>(tracks.size()), 2);
    putBE(out, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const MidiTrack &track : tracks)
        out.append(track.encode());
    return out;
}

} // namespace mediagen
