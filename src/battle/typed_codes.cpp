// The typed-code reader's steps over the code buffer.
#include "battle/typed_codes.h"

#include <algorithm>

namespace typedcodes {

namespace {
const QChar kBackslash = QLatin1Char('\\');
}

Code codeOf(const QString& strCheat)
{
    // Letter keys append capitals (79 gives "O"), so the buffer is lowered to match the lower-case
    // literals.
    const QString lower = strCheat.toLower();
    if (lower == QLatin1String("\\owl compass"))
        return Code::FlyMode;
    if (lower == QLatin1String("\\ten mangoes"))
        return Code::AllBananas;
    if (lower == QLatin1String("\\sky panther"))
        return Code::GodMode;
    return Code::None;
}

void typeSpace(QString& strCheat)
{
    if (strCheat.contains(kBackslash))
        strCheat += QLatin1Char(' ');
}

void typeBackslash(QString& strCheat) { strCheat = QString(kBackslash); }

Code typeKey(QString& strCheat, int virtualKey)
{
    if (virtualKey < kFirstCodeKey || virtualKey > kLastCodeKey || !strCheat.contains(kBackslash))
        return Code::None;
    strCheat += QChar(virtualKey);
    const Code code = codeOf(strCheat);
    // Checked after the match, so a full 12-character code is reported and stays in the buffer.
    // The next key makes it 13, which matches nothing and clears it, backslash included; keys are
    // then ignored until a new backslash.
    if (strCheat.size() > kMaxCodeLength)
        strCheat.clear();
    return code;
}

std::vector<Code> readTick(QString& strCheat, bool space, bool backslash, std::vector<int> keysPressed)
{
    // Space goes before backslash: when both arrive in one tick, the new code starts without a
    // leading blank.
    if (space)
        typeSpace(strCheat);
    if (backslash)
        typeBackslash(strCheat);
    // Within a tick, press order is unknown here: 87 and 79 type "OW", and a repeated key types
    // once.
    std::sort(keysPressed.begin(), keysPressed.end());
    keysPressed.erase(std::unique(keysPressed.begin(), keysPressed.end()), keysPressed.end());
    std::vector<Code> done;
    for (int k : keysPressed) {
        const Code code = typeKey(strCheat, k);
        if (code != Code::None)
            done.push_back(code);
    }
    return done;
}

} // namespace typedcodes
