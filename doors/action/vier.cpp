/*
 * Loads a tilting-maze level and rolls the ball; reset must run first, since free and tilt read
 * the size, walls and ball position it sets.
 */
#include "doors/action/vier.h"

#include <string>
#include <vector>

namespace doors {

void Vier::reset(const LevelText& level)
{
    const std::vector<int> size = level.numbers(0, ",");
    if (size[0] < 1 || size[0] > MaxSize || size[1] < 1 || size[1] > MaxSize)
        level.fail(0, "Breite und Höhe von 1 bis " + std::to_string(MaxSize));
    width = size[0];
    height = size[1];

    // Ball column and row, then target column and row.
    const std::vector<int> places = level.numbers(1, ",:,");
    auto onBoard = [&](int x, int y) { return x >= 1 && x <= width && y >= 1 && y <= height; };
    if (!onBoard(places[0], places[1]) || !onBoard(places[2], places[3]))
        level.fail(1, "Kugel und Ziel auf dem Brett");
    ballX = places[0];
    ballY = places[1];
    targetX = places[2];
    targetY = places[3];

    // One line per row: the columns with a wall on their right.
    size_t i = 2;
    for (int y = 1; y <= height; ++y, ++i) {
        // Cleared from index 0 so that no wall remains from an earlier level; a digit 0 marks the
        // left board edge.
        for (int x = 0; x <= width; ++x)
            vertical[x][y] = 0;
        for (size_t k = 0; k < level.line(i, "die Wände einer Zeile").size(); ++k)
            vertical[level.digit(i, k)][y] = 1;
    }
    // One line per column: the rows with a wall below them.
    for (int x = 1; x <= width; ++x, ++i) {
        for (int y = 0; y <= height; ++y)
            horizontal[x][y] = 0;
        for (size_t k = 0; k < level.line(i, "die Wände einer Spalte").size(); ++k)
            horizontal[x][level.digit(i, k)] = 1;
    }
    moves = 0;
}

bool Vier::free(Direction d) const
{
    switch (d) {
    case Up:
        // Moving up crosses the bottom edge of the cell above, hence ballY - 1.
        return horizontal[ballX][ballY - 1] <= 0 && ballY > 1;
    case Down:
        return horizontal[ballX][ballY] <= 0 && ballY < height;
    case Right:
        return vertical[ballX][ballY] <= 0 && ballX < width;
    case Left:
        return vertical[ballX - 1][ballY] <= 0 && ballX > 1;
    }
    return false;
}

void Vier::tilt(Direction d, const std::function<void()>& rolled)
{
    // Indexed by Direction, in its order Up, Right, Down, Left.
    static constexpr int dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
    ++moves;
    while (free(d)) {
        ballX += dx[d];
        ballY += dy[d];
        if (rolled)
            rolled();
    }
}

} // namespace doors
