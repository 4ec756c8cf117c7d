// The replay browser opened over a full replay folder: from the click on the title's Replays to the
// browser's first frame, the folder listed from each file's header and tail.
#include "bench_support.h"

#include "replay/replay_file.h"
#include "screens/frmReplays.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace {

// Sets a flag at the first paint of the window it watches.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// As many replays as the writer keeps, each a copy of a recorded two-round "1 vs 1" match of twelve
// throws (9.7 KB) under a name the writer gives, a minute apart.
bool fillFolder(const QString& folder)
{
    QFile golden(QStringLiteral(BRONTIX_SOURCE_DIR "/tests/replay/golden/gunner-vs-veteran.brontix2-replay"));
    if (!golden.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = golden.readAll();
    const QDateTime first(QDate(2027, 1, 1), QTime(12, 0), Qt::UTC);
    for (int i = 0; i < replay::kKeptReplays; ++i) {
        QFile f(folder + QLatin1Char('/') + replay::replayFileName(first.addSecs(60 * i), static_cast<std::uint32_t>(i)));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

void BM_ReplayBrowserOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    if (!fillFolder(dir.path())) {
        state.SkipWithError("the folder could not be filled");
        return;
    }
    frmReplays::setFolder(dir.path());
    int listed = 0;
    for (auto _ : state) {
        FirstPaint paint;
        frmReplays* browser = frmReplays::get();
        browser->installEventFilter(&paint);
        browser->show();
        while (!paint.painted)
            QApplication::processEvents();
        listed = browser->lstReplays->topLevelItemCount();
        state.PauseTiming();
        browser->removeEventFilter(&paint);
        browser->unload();
        QApplication::processEvents(); // the unloaded window goes
        state.ResumeTiming();
    }
    frmReplays::setFolder(QString());
    if (listed != replay::kKeptReplays)
        state.SkipWithError("the browser did not list every replay");
}
BENCHMARK(BM_ReplayBrowserOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
