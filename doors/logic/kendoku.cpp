/*
 * Generates and checks a Kendoku puzzle. newPuzzle runs its steps in a fixed order: a Latin square
 * is found by backtracking, its whole columns and rows are swapped at random, the entries, borders
 * and cages are emptied, and a stored layout for size n is chosen and read. Each cage gets a
 * random operation that depends on its cell count and, for two cells, on the solution digits. Play
 * changes only entry, through cycle; solved looks at entry alone, while label computes each cage's
 * shown result from solution.
 */
#include "doors/logic/kendoku.h"

#include "base/random.h"

#include <utility>

using base::Random;

namespace doors {

void Kendoku::newPuzzle(const LevelText& table)
{
    n = 6;
    buildBaseSquare();
    shuffle();
    // Runs after the shuffle, because readLayout picks the two-cell operations from the shuffled
    // solution; clearBoard leaves solution untouched.
    clearBoard();
    chooseLayout(table);
    readLayout(table, layout);
}

// Backtracking from (2, 2) over a square whose first row and column hold
// 1..n: the first value at every cell that is new to its row and column.
void Kendoku::buildBaseSquare()
{
    int g[13][13] = {};
    // The first row and column already hold 1..n and differ everywhere, so the search starts at
    // (2, 2) and never changes them.
    for (int i = 1; i <= n; ++i) {
        g[i][1] = i;
        g[1][i] = i;
    }
    // Compares only with cells earlier in the fill order: the same second index with a smaller
    // first, and the same first index with a smaller second.
    auto fits = [&](int a, int b, int v) {
        for (int i = 1; i < a; ++i)
            if (g[i][b] == v)
                return false;
        for (int j = 1; j < b; ++j)
            if (g[a][j] == v)
                return false;
        return true;
    };
    auto fill = [&](auto&& self, int a, int b) -> bool {
        for (int v = 1; v <= n; ++v) {
            if (!fits(a, b, v))
                continue;
            g[a][b] = v;
            if (a == n && b == n)
                return true;
            // Advances along b; after the last b the next a starts again at b = 2, since b = 1 is
            // fixed.
            if (b < n ? self(self, a, b + 1) : self(self, a + 1, 2))
                return true;
        }
        g[a][b] = 0;
        return false;
    };
    // No Random is drawn here, so the base square comes out the same each time and only shuffle
    // makes puzzles differ.
    fill(fill, 2, 2);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            solution[a][b] = g[a][b];
}

// Twenty passes of ten column swaps and ten row swaps; p is drawn before q.
void Kendoku::shuffle()
{
    // Swapping whole columns or rows keeps each digit once per row and column; a draw with p equal
    // to q leaves the square as it was.
    for (int pass = 0; pass < 20; ++pass) {
        for (int s = 0; s < 10; ++s) {
            const int p = Random(n) + 1;
            const int q = Random(n) + 1;
            for (int r = 1; r <= n; ++r)
                std::swap(solution[p][r], solution[q][r]);
        }
        for (int s = 0; s < 10; ++s) {
            const int p = Random(n) + 1;
            const int q = Random(n) + 1;
            for (int c = 1; c <= n; ++c)
                std::swap(solution[c][p], solution[c][q]);
        }
    }
}

void Kendoku::clearBoard()
{
    entry.fill(0);
    rightBorder.fill(0);
    lowerBorder.fill(0);
    for (KendokuCage& cage : cages)
        cage = KendokuCage{};
    cageCount = 0;
}

void Kendoku::chooseLayout(const LevelText& table)
{
    // The line after the "#n" header holds how many layouts size n has; with 5 there, the layout
    // is Random(5) + 1.
    const int count = table.number(table.find("#" + std::to_string(n)) + 1);
    layout = Random(count) + 1;
}

void Kendoku::readLayout(const LevelText& table, int k)
{
    layout = k;
    size_t i = table.find("[" + std::to_string(n) + "-" + std::to_string(k)) + 1;
    // n lines of vertical marks by row, n of horizontal marks by column:
    // the column (or row) numbers after which a thick line runs.
    for (int row = 1; row <= n; ++row, ++i)
        for (size_t d = 0; d < table.line(i, "Randmarken").size(); ++d)
            rightBorder[row][table.digit(i, d)] = 1;
    // The same for the horizontal lines: a line "36" for column 1 sets lowerBorder[1][3] and
    // lowerBorder[1][6].
    for (int col = 1; col <= n; ++col, ++i)
        for (size_t d = 0; d < table.line(i, "Randmarken").size(); ++d)
            lowerBorder[col][table.digit(i, d)] = 1;

    // Then one line per cage up to the next header: column and row of each
    // of its cells, the label's cell first.
    for (; i < table.size() && (table[i].empty() || table[i][0] != '['); ++i) {
        const std::string& line = table[i];
        // Tested before the count grows, so cages land in slots 1..MaxCages and slot 0 stays
        // unused.
        if (cageCount == MaxCages)
            table.fail(i, "höchstens " + std::to_string(MaxCages) + " Blöcke");
        if (line.size() != 2 && line.size() != 4 && line.size() != 6 && line.size() != 8)
            table.fail(i, "einen Block aus 1 bis 4 Feldern");
        KendokuCage& cage = cages[++cageCount];
        // The digits fill column, row, column, row in turn: "1324" gives the cells (1, 3) and (2,
        // 4); absent cells keep the 0 that clearBoard left.
        int* cells[8] = {&cage.c1, &cage.r1, &cage.c2, &cage.r2, &cage.c3, &cage.r3, &cage.c4, &cage.r4};
        for (size_t d = 0; d < line.size(); ++d)
            *cells[d] = table.digit(i, d);
        switch (line.size()) {
        case 2:
            cage.op = 0;
            break;
        case 4: {
            // The quotient only where it comes out whole.
            const int a = solution[cage.c1][cage.r1], b = solution[cage.c2][cage.r2];
            // Solution digits 6 and 3 allow ops 1..4, and division then labels "2:"; digits 3 and
            // 6 leave only 1..3, since 3 % 6 is 3.
            cage.op = (b != 0 && a % b == 0) ? Random(4) + 1 : Random(3) + 1;
            break;
        }
        case 6:
            cage.op = Random(2) + 5;
            break;
        default:
            cage.op = Random(2) + 7;
            break;
        }
    }
}

void Kendoku::cycle(int c, int r)
{
    if (c < 1 || c > n || r < 1 || r > n || solution[c][r] <= 0)
        return;
    // With n = 6 an entry runs 0, 1, ..., 6 and then back to 0.
    if (++entry[c][r] > n)
        entry[c][r] = 0;
}

bool Kendoku::solved() const
{
    // Every cell must be filled first, so each entry read below is a digit 1..n.
    for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r)
            if (entry[c][r] <= 0)
                return false;
    for (int c = 1; c <= n; ++c) {
        bool seen[12] = {};
        for (int r = 1; r <= n; ++r)
            seen[entry[c][r]] = true;
        for (int d = 1; d <= n; ++d)
            if (!seen[d])
                return false;
    }
    for (int r = 1; r <= n; ++r) {
        bool seen[12] = {};
        for (int c = 1; c <= n; ++c)
            seen[entry[c][r]] = true;
        for (int d = 1; d <= n; ++d)
            if (!seen[d])
                return false;
    }
    return true;
}

int Kendoku::cellsOf(int op)
{
    if (op == 0)
        return 1;
    if (op <= 4)
        return 2;
    if (op <= 6)
        return 3;
    return 4;
}

std::string Kendoku::label(const KendokuCage& cage) const
{
    // A cage with fewer cells reads its absent cells at (0, 0), where solution holds 0, and its
    // operation never uses those values.
    const int a = solution[cage.c1][cage.r1], b = solution[cage.c2][cage.r2];
    const int c = solution[cage.c3][cage.r3], d = solution[cage.c4][cage.r4];
    switch (cage.op) {
    case 0:
        return std::to_string(a);
    case 1:
        return std::to_string(a + b) + "+";
    case 2:
        return std::to_string(a - b) + "-";
    case 3:
        return std::to_string(a * b) + "*";
    case 4:
        // The zero test guards the division; readLayout offers op 4 only when the quotient is
        // whole.
        return std::to_string(b != 0 ? a / b : 0) + ":";
    case 5:
        return std::to_string(a + b + c) + "+";
    case 6:
        return std::to_string(a * b * c) + "*";
    case 7:
        return std::to_string(a + b + c + d) + "+";
    default:
        return std::to_string(a * b * c * d) + "*";
    }
}

int KendokuCellSize(int width, int height, int n) { return FittedCell(width, height, n, n, 60); }

BoardGeometry KendokuGeometry(int width, int height, int n, int cell)
{
    return BoardGeometry::Centred(width, height, n, n, cell, CellRounding::Floor, -5);
}

} // namespace doors
