/*
 * Holds the rules of the picture-sum riddle. start reads the ten equations from the level text,
 * shuffles which picture stands for each digit and resets the guesses. guess then checks a click
 * against that assignment. The found flags and the candidate table are the state the form paints
 * from, while places and resultPlaces turn an equation into picture positions.
 */
#include "doors/logic/zahlenraten.h"

#include "base/random.h"

#include <utility>

using base::Random;

namespace doors {

void Zahlenraten::start(const LevelText& puzzle)
{
    readPuzzle(puzzle);
    shuffle();
    clearGuesses();
}

void Zahlenraten::readPuzzle(const LevelText& puzzle)
{
    // Four numbers per equation follow: a, b, c and the sign flag. After the loop, i ends on the
    // line that must read "[#".
    size_t i = puzzle.find("[1") + 3;
    largest = 0;
    for (int k = 1; k <= Equations; ++k, i += 4) {
        Gleichung& g = equations[k];
        g.a = puzzle.number(i);
        g.b = puzzle.number(i + 1);
        g.c = puzzle.number(i + 2);
        const int flag = puzzle.number(i + 3);
        // A sign other than 0 or 1 is reported through fail before the values are range-checked.
        if (flag != 0 && flag != 1)
            puzzle.fail(i + 3, "0 (plus) oder 1 (minus)");
        g.minus = flag == 1;
        for (size_t n = i; n < i + 3; ++n)
            if (puzzle.number(n) < 0 || puzzle.number(n) > 999)
                puzzle.fail(n, "eine Zahl von 0 bis 999");
        // Only the result may have three digits; a and b are laid out in two places by places().
        if (g.a > 99 || g.b > 99)
            puzzle.fail(g.a > 99 ? i : i + 1, "eine Zahl von 0 bis 99");
        if (g.c > largest)
            largest = g.c;
    }
    if (puzzle.line(i, "[#") != "[#")
        puzzle.fail(i, "[#");
}

void Zahlenraten::shuffle()
{
    for (int d = 0; d < 10; ++d)
        symbol[d] = d;
    // Swaps may pick the same digit twice, but the result is still a permutation, so each picture
    // stands for exactly one digit.
    for (int s = 0; s < 100; ++s) {
        const int i = Random(10);
        const int j = Random(10);
        std::swap(symbol[i], symbol[j]);
    }
}

void Zahlenraten::clearGuesses()
{
    for (bool& f : found)
        f = false;
    for (int r = 1; r <= Rows; ++r)
        for (bool& c : candidate[r])
            c = true;
}

Zahlenraten::Guess Zahlenraten::guess(int row, int column)
{
    const bool inRows = row >= 1 && row <= Rows;
    if (column < 0 || column > 9)
        return inRows ? Guess::Wrong : Guess::Nothing;
    if (symbol[column] != row - 1)
        return Guess::Wrong;
    // Column 10 is cleared too, although it is never drawn.
    for (int j = 0; j <= 10; ++j)
        if (j != column)
            candidate[row][j] = false;
    for (int r = 1; r <= Rows; ++r)
        if (r != row)
            candidate[r][column] = false;
    found[column] = true;
    return Guess::Right;
}

bool Zahlenraten::solved() const
{
    for (bool f : found)
        if (!f)
            return false;
    return true;
}

int Zahlenraten::digitOfRow(int row) const
{
    for (int d = 0; d < 10; ++d)
        if (symbol[d] == row - 1)
            return d;
    return -1;
}

int Zahlenraten::resultPlaces() const
{
    // For a largest result of 105: the count starts at 1, 105 > 9 adds one, 10 > 9 adds one, and 1
    // stops the loop, giving 3. A largest of 0 gives 1.
    int places = 1;
    for (int v = largest; v > 9; v /= 10)
        ++places;
    return places;
}

std::vector<DigitPlace> Zahlenraten::places(int k) const
{
    const Gleichung& g = equations[k];
    std::vector<DigitPlace> out;
    // A number's digits from the highest place down, the units at unitsX,
    // each place 40 pixels left of the next; only as far as the number
    // reaches (a zero alone still shows its units digit).
    auto number = [&](int value, int placesAvailable, int unitsX) {
        int divisor = 1;
        for (int p = 1; p < placesAvailable; ++p)
            divisor *= 10;
        for (int p = placesAvailable - 1; p >= 0; --p, divisor /= 10)
            if (p == 0 || value >= divisor)
                out.push_back({unitsX - 40 * p, value / divisor % 10});
    };
    number(g.a, 2, 80);
    number(g.b, 2, 220);
    // Results are right-aligned. With 3 places the units sit at 400, so a result of 5 yields only
    // {400, 5}, and 42 yields {360, 4} and {400, 2}.
    number(g.c, resultPlaces(), 320 + 40 * (resultPlaces() - 1));
    return out;
}

} // namespace doors
