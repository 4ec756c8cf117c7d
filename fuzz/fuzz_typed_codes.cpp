// Fuzzes the battle's typed-code reader: any sequence of keyboard-trap ticks (space, backslash and
// any keys pressed together, key codes in and far out of range), checking the buffer's shape and
// that a code is reported exactly when the buffer spells it.
#include "fuzz_check.h"

#include "battle/typed_codes.h"

#include <algorithm>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr int kMaxKeysPerTick = 8;
constexpr int kMaxTicks = 4096;

// The buffer is empty or a code being typed. Spaces alone may lengthen it without bound (only a
// code key empties a long buffer), so the length bound holds after a code key.
void checkBuffer(const QString& strCheat, bool codeKeyTyped)
{
    FUZZ_CHECK(strCheat.isEmpty() || strCheat.startsWith(QLatin1Char('\\')));
    if (codeKeyTyped)
        FUZZ_CHECK(strCheat.size() <= typedcodes::kMaxCodeLength);
}

bool isCodeKey(int k) { return k >= typedcodes::kFirstCodeKey && k <= typedcodes::kLastCodeKey; }

int keyCode(FuzzedDataProvider& in)
{
    if (in.ConsumeIntegralInRange(0, 7) == 0)
        return in.ConsumeIntegral<int>(); // anything at all
    return in.ConsumeIntegralInRange(0, 255); // the virtual-key range
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    QString strCheat;
    for (int tick = 0; tick < kMaxTicks && in.remaining_bytes() > 0; ++tick) {
        const bool space = in.ConsumeBool();
        const bool backslash = in.ConsumeBool();
        std::vector<int> keys(static_cast<size_t>(in.ConsumeIntegralInRange(0, kMaxKeysPerTick)));
        for (int& k : keys)
            k = keyCode(in);

        bool codeKeyTyped = false;
        if (in.ConsumeBool()) {
            codeKeyTyped = std::any_of(keys.begin(), keys.end(), isCodeKey);
            const std::vector<typedcodes::Code> codes = typedcodes::readTick(strCheat, space, backslash, keys);
            for (const typedcodes::Code c : codes)
                FUZZ_CHECK(c != typedcodes::Code::None);
            FUZZ_CHECK(codes.size() <= keys.size());
        } else {
            // One key at a time: the code reported is the one the buffer spelled once the key was in.
            const int k = keys.empty() ? keyCode(in) : keys.front();
            const QString before = strCheat;
            const typedcodes::Code code = typedcodes::typeKey(strCheat, k);
            const bool typed = isCodeKey(k) && before.contains(QLatin1Char('\\'));
            codeKeyTyped = isCodeKey(k);
            if (!typed) {
                FUZZ_CHECK(code == typedcodes::Code::None && strCheat == before);
            } else {
                const QString spelled = before + QChar(k);
                const QString lower = spelled.toLower();
                FUZZ_CHECK((code == typedcodes::Code::FlyMode) == (lower == QLatin1String("\\owl compass")));
                FUZZ_CHECK((code == typedcodes::Code::AllBananas) == (lower == QLatin1String("\\ten mangoes")));
                FUZZ_CHECK((code == typedcodes::Code::GodMode) == (lower == QLatin1String("\\sky panther")));
                FUZZ_CHECK(strCheat == (spelled.size() > typedcodes::kMaxCodeLength ? QString() : spelled));
                if (code != typedcodes::Code::None)
                    FUZZ_CHECK(spelled.size() == typedcodes::kMaxCodeLength);
            }
        }
        checkBuffer(strCheat, codeKeyTyped);
    }
    return 0;
}
