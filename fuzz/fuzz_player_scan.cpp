// Fuzzes the character scan over a folder listing: file names built from the pieces a characters
// folder holds (base names, frame digits, extensions, odd bytes), each with a size or unreadable,
// and the size bounds for any width and height at all.
#include "fuzz_check.h"

#include "screens/player_scan.h"

#include <QHash>
#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr int kMaxFiles = 64;
constexpr int kMaxListed = 41; // the roster holds 41 characters
constexpr int kMinWidth = 26, kMaxWidth = 76, kMinHeight = 31, kMaxHeight = 146;

const char* const kBases[] = {"Classic Brontix", "classic brontix", "Vexor", "vexor", "Tobrunk", "A", "A1", "a",
                              "Robo.Brontix", "", " ", "Suit Brontix"};
const char* const kFrames[] = {"", "1", "2", "11", "12", "21", "22"};
const char* const kExtensions[] = {".bmp", ".BMP", ".bmp.bmp", "", ".", ".gif", "..bmp"};

template <size_t N>
const char* pick(FuzzedDataProvider& in, const char* const (&table)[N])
{
    return table[in.ConsumeIntegralInRange<size_t>(0, N - 1)];
}

QString fileName(FuzzedDataProvider& in)
{
    if (in.ConsumeBool()) // any bytes at all, as the folder may hold
        return QString::fromUtf8(in.ConsumeRandomLengthString(40));
    return QString::fromUtf8(pick(in, kBases)) + QString::fromLatin1(pick(in, kFrames))
        + QString::fromLatin1(pick(in, kExtensions));
}

QSize bitmapSize(FuzzedDataProvider& in)
{
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return QSize(); // unreadable
    case 1: return QSize(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    default: return QSize(in.ConsumeIntegralInRange(0, 200), in.ConsumeIntegralInRange(0, 200));
    }
}

bool inBounds(QSize s)
{
    return s.width() >= kMinWidth && s.width() <= kMaxWidth && s.height() >= kMinHeight && s.height() <= kMaxHeight;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int maxCharacters = in.ConsumeIntegralInRange(-1, kMaxListed);
    const bool sorted = in.ConsumeBool();
    QStringList files;
    QHash<QString, QSize> sizes;
    const int count = in.ConsumeIntegralInRange(0, kMaxFiles);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        const QString name = fileName(in);
        files.append(name);
        sizes.insert(name, bitmapSize(in));
    }
    if (sorted) // as the folder list gives them: ignoring case, then exactly
        std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
            const int c = QString::compare(a, b, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
        });

    QStringList asked;
    const auto sizeOf = [&](const QString& file) {
        asked.append(file);
        return sizes.value(file, QSize());
    };
    const QStringList found = playerscan::scanCharacters(files, sizeOf, maxCharacters);

    FUZZ_CHECK(found.size() <= std::max(maxCharacters, 0));
    for (const QString& file : asked)
        FUZZ_CHECK(files.contains(file)); // only listed files are ever opened
    qsizetype from = 0;
    for (const QString& base : found) {
        FUZZ_CHECK(!playerscan::isHiddenCharacter(base));
        // Offered in list order: a base file at or after the previous one's, then both frames after it.
        qsizetype i = from;
        while (i < files.size() && playerscan::baseNameOf(files[i]) != base)
            ++i;
        FUZZ_CHECK(i < files.size());
        const qsizetype frame1 = files.indexOf(base + QStringLiteral("1.bmp"), i + 1);
        FUZZ_CHECK(frame1 > i);
        FUZZ_CHECK(files.indexOf(base + QStringLiteral("2.bmp"), frame1 + 1) > frame1);
        FUZZ_CHECK(inBounds(sizes.value(base + QStringLiteral("1.bmp"))));
        FUZZ_CHECK(inBounds(sizes.value(base + QStringLiteral("2.bmp"))));
        from = i + 1;
    }

    // The bounds hold for any size, however far out of range.
    for (const QSize s : sizes)
        FUZZ_CHECK(playerscan::bitmapSizeAccepted(s) == inBounds(s));
    const QSize any(in.ConsumeIntegral<int>(), in.ConsumeIntegral<int>());
    FUZZ_CHECK(playerscan::bitmapSizeAccepted(any) == inBounds(any));
    return 0;
}
