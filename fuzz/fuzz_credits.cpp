// Fuzzes the credits file's reader: arbitrary bytes as Credits.txt, read line by line as the
// credits window reads them, split into the count line and the text, and sized as its surface.
#include "fuzz_check.h"

#include "platform/media_file.h"
#include "platform/system.h"
#include "screens/credits_reader.h"
#include "shared/numeric.h"

#include <cmath>
#include <cstring>

namespace {

// Line heights to size the surface with: none, one pixel, Tahoma 14.25 pt's, and an absurd one.
constexpr int kLineHeights[] = {0, 1, 23, 1000};

QString creditsPath()
{
    return fuzzsupport::scratchFolder() + QStringLiteral("/Credits.txt");
}

// The lines the file must give: one per line end (CR LF, LF or CR), plus an unterminated last one.
struct Expected {
    qsizetype lines = 0;
    qsizetype characters = 0; // everything but the line ends
};

Expected expectedLines(const QByteArray& bytes)
{
    Expected e;
    bool open = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            ++e.lines;
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            ++e.characters; // the 8-bit code page gives one character per byte
            open = true;
        }
    }
    return open ? Expected{e.lines + 1, e.characters} : e;
}

void checkSurfaceHeight(double count, int lineHeight)
{
    const int h = credits::surfaceHeight(count, lineHeight);
    FUZZ_CHECK(h >= credits::kSurfaceMargin && h <= credits::kMaxSurfaceHeight);
    // A count that is not a positive number sizes no lines.
    if (!(count > 0) || !std::isfinite(count))
        FUZZ_CHECK(h == credits::kSurfaceMargin);
    // A whole count sizes the surface exactly, whatever lines the file holds, up to the tallest.
    if (std::isfinite(count) && count >= 0 && count == std::floor(count) && lineHeight >= 0) {
        const double exact = count * lineHeight + credits::kSurfaceMargin;
        FUZZ_CHECK(h == static_cast<int>(std::min<double>(exact, credits::kMaxSurfaceHeight)));
    }
    // A larger count never gives a smaller surface.
    if (std::isfinite(count) && count >= 0)
        FUZZ_CHECK(credits::surfaceHeight(count + 1, lineHeight) >= h);
}

// The part of a line drawn is a piece of the line that covers the whole surface wherever the line
// reaches it; a line that is not long is drawn whole.
void checkVisiblePart(const QString& line)
{
    constexpr int kInner = 503;   // the credits surface inside its frame
    constexpr double kAdvance = 7; // every character alike
    const credits::LinePart part = credits::visiblePart(line, kInner, [](QChar) { return kAdvance; });
    FUZZ_CHECK(part.from >= 0 && part.count >= 0 && part.from + part.count <= line.size());
    if (line.size() <= credits::kWholeLineChars) {
        FUZZ_CHECK(part.from == 0 && part.count == line.size());
        return;
    }
    FUZZ_CHECK(part.from == 0 || part.left <= -credits::kCutMargin + kAdvance);
    FUZZ_CHECK(part.from + part.count == line.size() || part.left + part.count * kAdvance >= kInner);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    fuzzsupport::writeFile(creditsPath(), bytes);
    const auto lines = platform::readTextLines(creditsPath());
    FUZZ_CHECK(lines.has_value() == (bytes.size() <= platform::kMaxTextFileBytes));
    if (!lines)
        return 0;

    const Expected expected = expectedLines(bytes);
    FUZZ_CHECK(lines->size() == expected.lines);
    qsizetype characters = 0;
    for (const QString& line : *lines) {
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
        characters += line.size();
    }
    FUZZ_CHECK(characters == expected.characters);

    const credits::CreditsText text = credits::parseCredits(*lines);
    if (lines->isEmpty()) {
        FUZZ_CHECK(text.count == 0 && text.lines.isEmpty());
    } else {
        FUZZ_CHECK(text.lines == lines->mid(1));
        FUZZ_CHECK(text.count == num::Val(lines->first()));
        // Leading blanks do not change the number read.
        FUZZ_CHECK(num::Val(QStringLiteral(" \t") + lines->first()) == text.count);
    }
    for (const int lineHeight : kLineHeights)
        checkSurfaceHeight(text.count, lineHeight);
    for (const QString& line : text.lines)
        checkVisiblePart(line);

    // The same bounds for any count and height at all (the first bytes as raw values).
    if (size >= sizeof(double) + sizeof(int)) {
        double count;
        int lineHeight;
        std::memcpy(&count, data, sizeof count);
        std::memcpy(&lineHeight, data + sizeof count, sizeof lineHeight);
        checkSurfaceHeight(count, lineHeight);
    }
    return 0;
}
