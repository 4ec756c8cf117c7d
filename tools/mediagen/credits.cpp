// Credits.txt: our own credits, one line per entry, sections parted by empty lines.
#include "credits.h"

#include <array>

namespace mediagen {

namespace {

// The size is spelled out, so it has to change with the list: an entry too many does not compile,
// while one too few leaves a null pointer at the end that still counts as a line.
constexpr std::array<const char *, 44> kLines{
    "Brontix 2",
    "",
    "A banana-throwing artillery game",
    "for two or four players",
    "",
    "",
    "Game design",
    "The Brontix 2 team",
    "",
    "Programming",
    "The Brontix 2 team",
    "",
    "Pixel art",
    "The Brontix 2 team",
    "",
    "Sound and music",
    "The Brontix 2 team",
    "",
    "Characters",
    "Classic Brontix, Rapper Brontix,",
    "Robo Brontix, Sorcerer Brontix,",
    "Space Brontix and Suit Brontix",
    "",
    "Hidden guests",
    "Vexor and Tobrunk",
    "",
    "Testing",
    "The Brontix 2 team",
    "and everyone who lost a banana",
    "",
    "Made with",
    "C++, Qt and SDL2_mixer",
    "",
    "",
    "Thank you for playing!",
    "",
    "May the wind be with you",
    "and your aim be true.",
    "",
    "",
    "See you on the rooftops.",
    "",
    "",
    "The End",
};

} // namespace

void makeCredits(QList<MediaFile> &pack)
{
    // The count comes from the array the loop walks, so the two cannot disagree. It includes the
    // empty entries but not itself: the file starts with 44 and holds 45 lines.
    QByteArray text = QByteArray::number(static_cast<int>(kLines.size())) + "\r\n";
    for (const char *line : kLines)
        text += QByteArray(line) + "\r\n";
    pack.append({QStringLiteral("Credits.txt"), text});
}

} // namespace mediagen
