// libFuzzer targets for the level-text readers: the input is a level text;
// a reader may reject it only with LevelTextError, and whatever it accepts
// must then be safe to play on. One source, one target per reader (the
// build sets ADVENT_FUZZ_READER).
#include "doors/action/digger.h"
#include "doors/action/vier.h"
#include "doors/level_text.h"
#include "doors/logic/akari.h"
#include "doors/logic/kendoku.h"
#include "doors/logic/pentomino.h"
#include "doors/logic/zahlenraten.h"
#include "doors/riddles/riddle.h"
#include "doors/sliding/parken.h"
#include "doors/sliding/sokoban.h"
#include "doors/sliding/vexed.h"
#include "base/random.h"
#include "base/text_lines.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace doors;

namespace {

LevelText textOf(const uint8_t* data, size_t size)
{
    return LevelText("Fuzz", base::SplitLines(std::string_view(reinterpret_cast<const char*>(data), size)));
}

void read(const LevelText& text)
{
    base::SetRandSeed(1);
#if ADVENT_FUZZ_READER == 1 // Kendoku
    Kendoku k;
    k.newPuzzle(text);
    for (int c = 0; c <= 7; ++c)
        k.cycle(c, c);
    (void)k.solved();
    for (int i = 1; i <= k.cageCount; ++i)
        (void)k.label(k.cages[i]);
#elif ADVENT_FUZZ_READER == 2 // Geschenke
    Vexed v;
    v.load(text, 61);
    Vexed::Events none;
    for (int c = 1; c <= Vexed::Columns; ++c) {
        v.pickUp(c, 5);
        v.dragOver(c + 1, 5, none);
        v.release(c + 1, 5, none);
    }
#elif ADVENT_FUZZ_READER == 3 // Diamanten
    Digger d;
    d.layout = Digger::ReadLevel(text);
    d.newGame();
    d.startAttempt(0);
    for (int i = 0; i < 40; ++i) {
        d.test(i % 3 - 1, (i / 3) % 3 - 1);
        d.step(0);
    }
#elif ADVENT_FUZZ_READER == 4 // Licht
    Akari a;
    a.build(text);
    for (int c = 0; c <= 11; ++c)
        a.click(c, 11 - c);
    (void)a.status();
#elif ADVENT_FUZZ_READER == 5 // Kugel
    Vier v;
    v.reset(text);
    for (int i = 0; i < 8; ++i)
        v.tilt(Vier::Direction(i % 4));
#elif ADVENT_FUZZ_READER == 6 // Tannenbaum: the piece table, a line "%%", the outline
    std::vector<std::string> pieces, outline;
    bool second = false;
    for (const std::string& line : text.lines()) {
        if (line == "%%")
            second = true;
        else
            (second ? outline : pieces).push_back(line);
    }
    Pentomino p;
    p.reset(LevelText("Fuzz", pieces), LevelText("Fuzz", outline));
    (void)p.status();
#elif ADVENT_FUZZ_READER == 7 // Parkhaus
    Parken p;
    p.parse(text);
    for (int n = 1; n <= int(p.cases.size()) && n <= 3; ++n)
        p.load(n);
#elif ADVENT_FUZZ_READER == 8 // the riddle doors
    const Riddle r = Riddle::Read(text);
    (void)r.check({"1", "2", "3", "4"});
#elif ADVENT_FUZZ_READER == 9 // Lager
    Sokoban s;
    s.readLastLevel(text);
    s.load(text);
    for (int i = 0; i < 40; ++i)
        s.move(i % 3 - 1, (i / 3) % 3 - 1);
    (void)s.solved();
#elif ADVENT_FUZZ_READER == 10 // Zahlen
    Zahlenraten z;
    z.start(text);
    for (int row = 0; row <= 11; ++row)
        z.guess(row, row % 12);
    for (int k = 1; k <= Zahlenraten::Equations; ++k)
        (void)z.places(k);
#else
#error "ADVENT_FUZZ_READER names no reader"
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        read(textOf(data, size));
    } catch (const LevelTextError&) {
        // A broken level text is rejected with a message: that is the point.
    }
    return 0;
}
