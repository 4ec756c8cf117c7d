// The projectile pictures as pixel rows: one row string per line, one character per pixel,
// looked up in the palette below ('.' is the transparent white). Frames 1 to 3 of each
// type are frame 0 turned by quarter turns, so an artist edits one frame per type.
#include "projectile_art.h"

#include <QTransform>

#include <algorithm>
#include <array>
#include <cstddef>

namespace art {

namespace {

constexpr int kTypeCount = 4;
constexpr int kFrameCount = 4;
constexpr int kQuarterTurn = 90; // degrees, clockwise on screen

struct PaletteEntry {
    char key;
    QRgb colour;
};

constexpr std::array<PaletteEntry, 16> kPalette{{
    {'.', 0xFFFFFF}, // transparent
    {'k', 0x2A1E08}, // outline
    {'y', 0xFFDC28}, // banana yellow
    {'Y', 0xFFF59A}, // banana highlight
    {'d', 0xD29E00}, // banana shade
    {'b', 0x6E4614}, // banana stem
    {'g', 0x3A5A2C}, // bomb green
    {'G', 0x6E9456}, // bomb highlight
    {'f', 0x50565E}, // fin steel, darker than a day building's grey 150 so the fins show on it
    {'n', 0xFFE000}, // radiation yellow
    {'R', 0xD8201C}, // war red
    {'r', 0x8A0E0E}, // war dark red
    {'s', 0xD0D4DC}, // magnet silver
    {'S', 0xF4F6FA}, // silver highlight (not pure white)
    {'m', 0xE02424}, // magnet red
    {'M', 0x981010}, // magnet dark red
}};

using Rows10 = std::array<const char *, 10>;
using Rows12 = std::array<const char *, 12>;

// Frame 0 of each type. The banana lies as a crescent, stem at the top right.
constexpr Rows10 kBanana{
    "........bb",
    ".......kyk",
    "......kyYk",
    "......kyYk",
    ".....kyYyk",
    "...kkyYyyk",
    ".kkyyYyydk",
    "byYYyyydk.",
    "bkddddkk..",
    ".kkkkk....",
};

// A finned bomb pointing right, a radiation mark on its side.
constexpr Rows10 kNuke{
    "kk........",
    "kfk.kkkk..",
    "kffkgGGgk.",
    "kfkgnGnggk",
    ".kggnnnggk",
    ".kgggnggGk",
    "kfkgnGnggk",
    "kffkggggk.",
    "kfk.kkkk..",
    "kk........",
};

// A red drill shell with black spikes, boring to the right (11 wide, 10 high).
constexpr std::array<const char *, 10> kWar{
    "..k...k....",
    ".kRk.kRk...",
    "kkkkkkkkkk.",
    "kRrRRrRRrkk",
    "kRrRRrRRrRk",
    "kRrRRrRRrRk",
    "kRrRRrRRrkk",
    "kkkkkkkkkk.",
    ".kRk.kRk...",
    "..k...k....",
};

// A horseshoe magnet, open end up, silver poles.
constexpr Rows10 kMagnet{
    ".kkk..kkk.",
    "kSsk..kSsk",
    "kssk..kssk",
    "kmMk..kmMk",
    "kmMk..kmMk",
    "kmmMkkmmMk",
    "kmmmMMmmMk",
    ".kmmmmmMk.",
    "..kkmmkk..",
    "....kk....",
};

constexpr std::array<Rows12, kTypeCount> kIcons{{
    {
        "..........bb",
        ".........kyk",
        "........kyYk",
        "........kyYk",
        ".......kyYyk",
        "......kyYyyk",
        "....kkyYyyyk",
        "..kkyyYyyydk",
        ".kyyYYyyydk.",
        "byYYyyyddk..",
        "bkdddddkk...",
        ".kkkkkkk....",
    },
    {
        "kk..........",
        "kfk..kkkk...",
        "kffkkgGGgkk.",
        "kfkggGGggggk",
        ".kggnGGnggGk",
        ".kgggnnnggGk",
        ".kggggnggggk",
        ".kgggnGnggGk",
        "kfkggggggggk",
        "kffkkggggkk.",
        "kfk..kkkk...",
        "kk..........",
    },
    {
        "..k...k...k.",
        ".kRk.kRk.kRk",
        "kkkkkkkkkkk.",
        "kRrRRrRRrRkk",
        "kRrRRrRRrRRk",
        "kRrRRrRRrRRk",
        "kRrRRrRRrRRk",
        "kRrRRrRRrRkk",
        "kkkkkkkkkkk.",
        ".kRk.kRk.kRk",
        "..k...k...k.",
        "............",
    },
    {
        ".kkkk..kkkk.",
        "kSssk..kSssk",
        "kSssk..kSssk",
        "kmmMk..kmmMk",
        "kmmMk..kmmMk",
        "kmmMk..kmmMk",
        "kmmmMkkmmmMk",
        "kmmmmMMmmmMk",
        ".kmmmmmmmmk.",
        "..kmmmmmmk..",
        "...kkkkkk...",
        "............",
    },
}};

QRgb colourOf(char key)
{
    for (const PaletteEntry &entry : kPalette) {
        if (entry.key == key)
            return 0xFF000000u | entry.colour;
    }
    return 0xFFFF00FFu; // a key missing from the palette shows magenta, never white
}

template <std::size_t N>
QImage fromRows(const std::array<const char *, N> &rows)
{
    int width = 0;
    for (const char *row : rows)
        width = std::max(width, static_cast<int>(qstrlen(row)));
    QImage image(width, static_cast<int>(N), QImage::Format_RGB32);
    image.fill(colourOf('.'));
    for (int y = 0; y < static_cast<int>(N); ++y) {
        const char *row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; row[x] != '\0'; ++x)
            image.setPixel(x, y, colourOf(row[x]));
    }
    return image;
}

QImage firstFrame(int type)
{
    switch (type) {
    case 0:
        return fromRows(kBanana);
    case 1:
        return fromRows(kNuke);
    case 2:
        return fromRows(kWar);
    default:
        return fromRows(kMagnet);
    }
}

} // namespace

QImage projectileFrame(int type, int frame)
{
    if (type < 0 || type >= kTypeCount || frame < 0 || frame >= kFrameCount)
        return {};
    const QImage first = firstFrame(type);
    if (frame == 0)
        return first;
    // Quarter turns are exact pixel moves, so no colour is blended into a new one.
    return first.transformed(QTransform().rotate(kQuarterTurn * frame)).convertToFormat(QImage::Format_RGB32);
}

QImage projectileIcon(int type)
{
    if (type < 0 || type >= kTypeCount)
        return {};
    return fromRows(kIcons[static_cast<std::size_t>(type)]);
}

} // namespace art
