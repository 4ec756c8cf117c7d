// How each kind of step is spelt in a record's text, and the arguments it can carry. The replay file
// and the network's throw messages write steps differently (the file a token per blank, the
// network with runs and groups), but both spell a step with these letters, and every reader, the
// battle's own check of a driven step included, takes an argument only in these ranges.
#pragma once

#include "battle/model/projectiles.h"
#include "battle/model/step_tape.h"
#include "battle/typed_codes.h"

namespace steps {

constexpr int kArrowKeys = 4; // left, up, right, down: the trap's arrow index

struct Spelling {
    model::StepKind kind;
    char letter;
    bool hasArg;
    int argMin;
    int argMax;
};

inline constexpr Spelling kSpellings[] = {
    {model::StepKind::Flight, 'F', false, 0, 0},
    {model::StepKind::Collision, 'C', false, 0, 0},
    {model::StepKind::Weapon, 'W', true, 0, model::kWeaponTypes - 1},
    {model::StepKind::Arrow, 'A', true, 0, kArrowKeys - 1},
    {model::StepKind::Code, 'K', true, static_cast<int>(typedcodes::Code::FlyMode),
     static_cast<int>(typedcodes::Code::GodMode)},
};

constexpr const Spelling* spellingOf(model::StepKind kind)
{
    for (const Spelling& s : kSpellings)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

constexpr const Spelling* spellingOf(char letter)
{
    for (const Spelling& s : kSpellings)
        if (s.letter == letter)
            return &s;
    return nullptr;
}

// The argument is one this kind of step can carry (0 for a step without one).
constexpr bool argFits(const model::Step& step)
{
    const Spelling* s = spellingOf(step.kind);
    if (!s)
        return false;
    return s->hasArg ? step.arg >= s->argMin && step.arg <= s->argMax : step.arg == 0;
}

// Every argument fits in one decimal digit, which the network's compact text relies on.
static_assert(model::kWeaponTypes <= 10 && kArrowKeys <= 10 && static_cast<int>(typedcodes::Code::GodMode) <= 9);

} // namespace steps
