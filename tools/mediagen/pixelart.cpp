// Parser and compositor of the pixel-art text files used for the character bitmaps
// and the turn marker.
#include "pixelart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>

namespace mediagen {

namespace {

// The sheet is a reference shared with included files, while the name and line count belong to one
// file, so an error names the file that holds the line.
struct Reader {
    ArtSheet &sheet;
    QString fileName;
    int lineNo = 0;

    // Messages read like "robo.txt:12: ...". Rows are placed only when their block ends, so a row
    // error carries the line that closed the block; that is why those messages also give the row
    // number.
    [[noreturn]] void fail(const QString &why) const
    {
        throw ArtError(QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNo).arg(why).toStdString());
    }

    int number(const QString &text) const
    {
        // toInt gives 0 for a word it cannot read, so only ok tells a real 0 from a fault.
        bool ok = false;
        const int value = text.toInt(&ok);
        if (!ok)
            fail(QStringLiteral("not a number: '%1'").arg(text));
        return value;
    }

    Layer blankLayer() const
    {
        if (sheet.width <= 0 || sheet.height <= 0)
            fail(QStringLiteral("'size' must come before the first layer"));
        return Layer(sheet.height, QString(sheet.width, QLatin1Char(kEmpty)));
    }
};

// Flips left to right and keeps the order of the rows: "ab." becomes ".ba".
Layer mirrored(const Layer &layer)
{
    Layer out;
    for (const QString &row : layer) {
        QString flipped = row;
        std::reverse(flipped.begin(), flipped.end());
        out.append(flipped);
    }
    return out;
}

// Declared early because readDirective and readFile call each other through "include".
void readFile(const QString &path, ArtSheet &sheet);

// Places the rows of one layer block at its offset; every row of a block has one width.
void placeRows(Reader &in, Layer &layer, const QStringList &rows, int x0, int y0)
{
    for (int r = 0; r < rows.size(); ++r) {
        const QString &row = rows[r];
        if (row.size() != rows.front().size())
            in.fail(QStringLiteral("row %1 of the layer has %2 characters, the first has %3")
                        .arg(r + 1).arg(row.size()).arg(rows.front().size()));
        // With a canvas 16 wide, a row of 6 characters fits at x0 = 10 (10 + 6 = 16) and fails at
        // 11.
        if (x0 < 0 || y0 + r >= layer.size() || x0 + row.size() > layer.front().size())
            in.fail(QStringLiteral("row %1 of the layer falls outside the canvas").arg(r + 1));
        // Replaces as many characters as it inserts, so the canvas row keeps its width, which
        // renderPose relies on when it indexes by x.
        layer[y0 + r].replace(x0, row.size(), row);
    }
}

// "canvas W H at X Y": a new canvas size, with every layer so far moved by (X, Y), for
// a costume that reaches beyond the shared body's canvas (a tall hat, a helmet).
void regrow(Reader &in, int width, int height, int dx, int dy)
{
    ArtSheet &sheet = in.sheet;
    // Tested against the old size, still in the sheet here: 16 x 20 goes into 20 x 26 at (2, 6),
    // since 2 + 16 <= 20 and 6 + 20 <= 26.
    if (dx < 0 || dy < 0 || dx + sheet.width > width || dy + sheet.height > height)
        in.fail(QStringLiteral("the new canvas must hold the old one"));
    // Layers that came from an included file grow too; renderPose indexes a layer by the sheet's
    // size, so a layer left at the old size would be read past its end.
    for (Layer &layer : sheet.layers) {
        Layer grown(height, QString(width, QLatin1Char(kEmpty)));
        for (int y = 0; y < layer.size(); ++y)
            grown[dy + y].replace(dx, layer[y].size(), layer[y]);
        layer = grown;
    }
    sheet.width = width;
    sheet.height = height;
}

// The last four parameters are readFile's own parsing state. Only the branch that opens a pixel
// block sets them; after other directives no layer is open, and a pixel row is an error.
void readDirective(Reader &in, const QString &path, const QStringList &words, QString &currentLayer,
                   QStringList &rows, int &x0, int &y0)
{
    ArtSheet &sheet = in.sheet;
    const QString &key = words.front();
    if (key == QLatin1String("include") && words.size() == 2) {
        // The name is resolved against the folder of the including file. The included file is read
        // to its end before the next line here, so what follows can replace its colours, layers
        // and poses.
        readFile(QFileInfo(path).dir().filePath(words[1]), sheet);
    } else if (key == QLatin1String("size") && words.size() == 3) {
        sheet.width = in.number(words[1]);
        sheet.height = in.number(words[2]);
    } else if (key == QLatin1String("canvas") && words.size() == 6 && words[3] == QLatin1String("at")) {
        regrow(in, in.number(words[1]), in.number(words[2]), in.number(words[4]), in.number(words[5]));
    } else if (key == QLatin1String("colour") && words.size() == 5) {
        // '.' is reserved because renderPose skips it before it looks at the palette.
        if (words[1].size() != 1 || words[1][0] == QLatin1Char(kEmpty))
            in.fail(QStringLiteral("a palette entry is one character other than '.'"));
        // Layers hold characters, not colours, so a colour redefined here also recolours layers
        // that were read earlier, such as those of an included body.
        sheet.palette.insert(words[1][0], qRgb(in.number(words[2]), in.number(words[3]), in.number(words[4])));
    } else if (key == QLatin1String("layer") && words.size() == 4 && words[2] == QLatin1String("mirror")) {
        if (!sheet.layers.contains(words[3]))
            in.fail(QStringLiteral("no layer '%1' to mirror").arg(words[3]));
        // The copy is taken of the layer as it stands now; redefining the source later does not
        // change the mirror.
        sheet.layers.insert(words[1], mirrored(sheet.layers.value(words[3])));
    } else if (key == QLatin1String("layer") && (words.size() == 2 || (words.size() == 5 && words[2] == QLatin1String("at")))) {
        currentLayer = words[1];
        // Starts from a blank canvas, so a second block with the same name replaces the first and
        // does not draw over it. "layer hat at 3 0" then gives x0 = 3, y0 = 0.
        sheet.layers.insert(currentLayer, in.blankLayer());
        rows.clear();
        x0 = words.size() == 5 ? in.number(words[3]) : 0;
        y0 = words.size() == 5 ? in.number(words[4]) : 0;
    } else if (key == QLatin1String("pose") && words.size() >= 3) {
        Pose pose;
        // Splitting on blanks cannot yield an empty word, so "-" stands for the empty suffix.
        pose.suffix = words[1] == QLatin1String("-") ? QString() : words[1];
        pose.layers = words.mid(2);
        // Keeps suffixes unique in the sheet, so a costume can redefine a pose of the file it
        // includes. Layer names are not checked until renderPose, so a pose may come before its
        // layers.
        sheet.poses.removeIf([&](const Pose &p) { return p.suffix == pose.suffix; });
        sheet.poses.append(pose);
    } else {
        in.fail(QStringLiteral("unknown line '%1'").arg(words.join(QLatin1Char(' '))));
    }
}

void readFile(const QString &path, ArtSheet &sheet)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ArtError(QStringLiteral("cannot open %1").arg(path).toStdString());
    QTextStream stream(&file);
    Reader in{sheet, QFileInfo(path).fileName()};
    QString currentLayer;
    QStringList rows;
    int x0 = 0;
    int y0 = 0;
    // Writes the collected rows into the open layer. Its entry already exists, as currentLayer is
    // set only along with the insertion of a blank layer.
    auto flush = [&] {
        if (!currentLayer.isEmpty() && !rows.isEmpty())
            placeRows(in, sheet.layers[currentLayer], rows, x0, y0);
        rows.clear();
    };
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        ++in.lineNo;
        // Skipped without a flush, so blank lines and comments may stand inside a pixel block.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        // A blank is what tells a directive from a pixel row, so it can never be a pixel
        // character.
        if (!line.contains(QLatin1Char(' '))) {
            if (currentLayer.isEmpty())
                in.fail(QStringLiteral("pixel row outside a layer"));
            rows.append(line);
            continue;
        }
        // Must run before the directive, which may change the offset, the canvas or the sheet that
        // the pending rows belong to.
        flush();
        currentLayer.clear();
        readDirective(in, path, line.split(QLatin1Char(' '), Qt::SkipEmptyParts), currentLayer, rows, x0, y0);
    }
    // The last block has no directive after it to flush it.
    flush();
}

} // namespace

ArtSheet loadArt(const QString &path)
{
    ArtSheet sheet;
    readFile(path, sheet);
    return sheet;
}

QImage renderPose(const ArtSheet &sheet, const Pose &pose)
{
    QImage image(sheet.width, sheet.height, QImage::Format_RGB32);
    image.fill(kTransparent);
    for (const QString &name : pose.layers) {
        // Looking up a missing name in a const QHash gives an empty layer, and indexing its rows
        // would be out of range.
        if (!sheet.layers.contains(name))
            throw ArtError(QStringLiteral("pose '%1' uses unknown layer '%2'").arg(pose.suffix, name).toStdString());
        const Layer &layer = sheet.layers[name];
        for (int y = 0; y < sheet.height; ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < sheet.width; ++x) {
                const QChar c = layer[y][x];
                // Leaves whatever a lower layer, or the white fill, put here.
                if (c == QLatin1Char(kEmpty))
                    continue;
                if (!sheet.palette.contains(c))
                    throw ArtError(QStringLiteral("layer '%1' row %2: '%3' is not in the palette")
                                       .arg(name).arg(y + 1).arg(c).toStdString());
                // A palette entry of 255 255 255 equals kTransparent, so such a pixel cannot be
                // told from an uncovered one.
                line[x] = sheet.palette.value(c);
            }
        }
    }
    return image;
}

} // namespace mediagen
