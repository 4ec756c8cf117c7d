// Fuzzes the readers of network input: any bytes as a message, as a step record, as a LAN offer and
// as a TCP stream cut into lines. A message that reads writes back to the same text and reads
// again as itself; a step record that reads writes back to the same steps and never holds more
// steps than its bound; the line reader never holds more than its bound.
#include "fuzz_check.h"

#include "net/line_reader.h"
#include "net/messages.h"
#include "net/offer.h"
#include "net/steps_codec.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr int kFuzzMaxSteps = 4096; // small, so that a long run is refused quickly
constexpr qsizetype kFuzzLineBound = 64;

void checkMessage(const QByteArray& bytes)
{
    const net::Decoded d = net::decodeMessage(bytes);
    FUZZ_CHECK(d.message.has_value() == d.error.isEmpty());
    if (!d.message)
        return;
    const QByteArray again = net::encodeMessage(*d.message);
    FUZZ_CHECK(!again.contains('\n'));
    // The written form may be longer than a clever hand-written one; when it fits, it reads back.
    if (again.size() > net::kMaxMessageBytes)
        return;
    const net::Decoded d2 = net::decodeMessage(again);
    FUZZ_CHECK(d2.message.has_value());
    FUZZ_CHECK(net::encodeMessage(*d2.message) == again);
    FUZZ_CHECK(d2.message->type == d.message->type && d2.message->seq == d.message->seq);
    if (d.message->type == net::MessageType::Throw) {
        QString why;
        FUZZ_CHECK(net::plausibleSchedule(d.message->turn.record.steps, why));
        // Whose throw it may be is the session's to judge (a host's connection throws for every seat
        // its computer plays); the reader keeps the player to a seat.
        FUZZ_CHECK(d.message->turn.record.player >= 0 && d.message->turn.record.player < net::kMaxSeats);
    }
}

void checkSteps(const QByteArray& bytes)
{
    std::vector<model::Step> steps;
    QString why;
    const bool read = net::decodeSteps(QString::fromLatin1(bytes), steps, why, kFuzzMaxSteps);
    FUZZ_CHECK(read == why.isEmpty());
    if (!read) {
        FUZZ_CHECK(steps.empty());
        return;
    }
    FUZZ_CHECK(steps.size() <= static_cast<std::size_t>(kFuzzMaxSteps));
    std::vector<model::Step> again;
    FUZZ_CHECK(net::decodeSteps(net::encodeSteps(steps), again, why, kFuzzMaxSteps));
    FUZZ_CHECK(again == steps);
    net::plausibleSchedule(steps, why);
}

void checkLines(FuzzedDataProvider& in)
{
    net::LineReader reader(kFuzzLineBound);
    while (in.remaining_bytes() > 0) {
        const std::string piece = in.ConsumeRandomLengthString(200);
        reader.feed(QByteArrayView(piece.data(), static_cast<qsizetype>(piece.size())),
                    [](const QByteArray& line) {
                        FUZZ_CHECK(!line.isEmpty() && line.size() <= kFuzzLineBound && !line.contains('\n'));
                    },
                    [] {});
        FUZZ_CHECK(reader.buffered() <= kFuzzLineBound);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    checkMessage(bytes);
    checkSteps(bytes);
    QString why;
    if (const std::optional<net::Offer> offer = net::decodeOffer(bytes, &why))
        FUZZ_CHECK(net::decodeOffer(net::encodeOffer(*offer)) == offer);
    FuzzedDataProvider in(data, size);
    checkLines(in);
    return 0;
}
