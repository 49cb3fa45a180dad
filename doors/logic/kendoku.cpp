#include "doors/logic/kendoku.h"

#include "doors/level_lines.h"
#include "ui/random.h"
#include "ui/types.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

using ui::Random;

namespace doors {

namespace {

int digitAt(const std::string& line, size_t i)
{
    const char ch = line[i];
    if (ch < '0' || ch > '9')
        throw std::runtime_error("Kendoku table: not a digit in \"" + line + "\"");
    return ch - '0';
}

size_t findLine(const std::vector<std::string>& table, const std::string& wanted)
{
    const size_t i = FindLine(table, wanted);
    if (i == table.size())
        throw std::runtime_error("Kendoku table: no line \"" + wanted + "\"");
    return i;
}

} // namespace

void Kendoku::newPuzzle(const std::vector<std::string>& table)
{
    n = 6;
    buildBaseSquare();
    shuffle();
    clearBoard();
    chooseLayout(table);
    readLayout(table, layout);
}

// Backtracking from (2, 2) over a square whose first row and column hold
// 1..n: the first value at every cell that is new to its row and column.
void Kendoku::buildBaseSquare()
{
    int g[13][13] = {};
    for (int i = 1; i <= n; ++i) {
        g[i][1] = i;
        g[1][i] = i;
    }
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
            if (b < n ? self(self, a, b + 1) : self(self, a + 1, 2))
                return true;
        }
        g[a][b] = 0;
        return false;
    };
    fill(fill, 2, 2);
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            solution[a][b] = g[a][b];
}

// Twenty passes of ten column swaps and ten row swaps; p is drawn before q.
void Kendoku::shuffle()
{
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
    std::memset(entry, 0, sizeof entry);
    std::memset(rightBorder, 0, sizeof rightBorder);
    std::memset(lowerBorder, 0, sizeof lowerBorder);
    for (KendokuCage& cage : cages)
        cage = KendokuCage{};
    cageCount = 0;
}

void Kendoku::chooseLayout(const std::vector<std::string>& table)
{
    const size_t size = findLine(table, "#" + std::to_string(n));
    if (size + 1 >= table.size())
        throw std::runtime_error("Kendoku table: no layout count");
    const int count = std::stoi(table[size + 1]);
    layout = Random(count) + 1;
}

void Kendoku::readLayout(const std::vector<std::string>& table, int k)
{
    layout = k;
    size_t i = findLine(table, "[" + std::to_string(n) + "-" + std::to_string(k)) + 1;
    if (i + 2 * n > table.size())
        throw std::runtime_error("Kendoku table: layout " + std::to_string(k) + " is cut short");
    for (int row = 1; row <= n; ++row, ++i)
        for (size_t d = 0; d < table[i].size(); ++d)
            rightBorder[row][digitAt(table[i], d)] = 1;
    for (int col = 1; col <= n; ++col, ++i)
        for (size_t d = 0; d < table[i].size(); ++d)
            lowerBorder[col][digitAt(table[i], d)] = 1;

    for (; i < table.size() && (table[i].empty() || table[i][0] != '['); ++i) {
        const std::string& line = table[i];
        if (cageCount == MaxCages)
            throw std::runtime_error("Kendoku table: too many cages");
        if (line.size() != 2 && line.size() != 4 && line.size() != 6 && line.size() != 8)
            throw std::runtime_error("Kendoku table: bad cage line \"" + line + "\"");
        KendokuCage& cage = cages[++cageCount];
        cage.c1 = digitAt(line, 0);
        cage.r1 = digitAt(line, 1);
        if (line.size() > 2) {
            cage.c2 = digitAt(line, 2);
            cage.r2 = digitAt(line, 3);
        }
        if (line.size() > 4) {
            cage.c3 = digitAt(line, 4);
            cage.r3 = digitAt(line, 5);
        }
        if (line.size() > 6) {
            cage.c4 = digitAt(line, 6);
            cage.r4 = digitAt(line, 7);
        }
        switch (line.size()) {
        case 2:
            cage.op = 0;
            break;
        case 4: {
            // The quotient only where it comes out whole.
            const int a = solution[cage.c1][cage.r1], b = solution[cage.c2][cage.r2];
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
    if (++entry[c][r] > n)
        entry[c][r] = 0;
}

bool Kendoku::solved() const
{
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

KendokuGeometry KendokuGeometry::ForBox(int width, int height, int n)
{
    const int cell = std::min((height - 60) / n, (width - 60) / n);
    KendokuGeometry g = ForCell(width, height, n, cell);
    g.fontSize = ui::Round(cell / 2.1);
    return g;
}

KendokuGeometry KendokuGeometry::ForCell(int width, int height, int n, int cell)
{
    KendokuGeometry g;
    g.cell = cell;
    g.x0 = (width - n * cell) / 2;
    g.y0 = (height - n * cell) / 2 - 5;
    return g;
}

void KendokuGeometry::cellAt(int x, int y, int& c, int& r) const
{
    c = ui::FloorDiv(x - x0, cell) + 1;
    r = ui::FloorDiv(y - y0, cell) + 1;
}

} // namespace doors
