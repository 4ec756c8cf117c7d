// Fuzzes the media command parser: any text as a command ("play " or "close " and a path, the verb
// in any letter case, the path everything after the first blank), and the command entry itself
// with no mixer open.
#include "fuzz_check.h"

#include "platform/audio.h"

namespace {

bool verbIs(const QString& command, QLatin1String verb)
{
    return command.size() > verb.size() + 1 && command.startsWith(verb, Qt::CaseInsensitive)
        && command[verb.size()] == QLatin1Char(' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzsupport::bytesOf(data, size);
    for (const QString& command : {QString::fromUtf8(bytes), QString::fromLatin1(bytes)}) {
        bool play = false;
        QString path = QStringLiteral("untouched");
        const bool ok = platform::parseMediaCommand(command, play, path);

        const bool isPlay = verbIs(command, QLatin1String("play"));
        const bool isClose = verbIs(command, QLatin1String("close"));
        FUZZ_CHECK(ok == (isPlay || isClose));
        if (ok) {
            FUZZ_CHECK(play == isPlay);
            const qsizetype verbLength = isPlay ? 4 : 5;
            FUZZ_CHECK(path == command.mid(verbLength + 1)); // blanks in the path included
            FUZZ_CHECK(!path.isEmpty());
        }

        // Without a mixer the command is logged and answered at once: 0, or an error when malformed.
        const int result = platform::mediaCommand(command);
        FUZZ_CHECK((result == 0) == ok);
        FUZZ_CHECK(!platform::audioLog().empty() && platform::audioLog().back().text == command);
    }
    // Each run frees what it logged, so libFuzzer's leak check (run whenever a run keeps memory)
    // stays off the hot path.
    platform::clearAudioLog();
    return 0;
}
