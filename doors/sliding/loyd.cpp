#include "doors/sliding/loyd.h"

#include "base/random.h"

#include <cstdlib>
#include <utility>

namespace doors {

void Loyd::newGame()
{
    moves = 0;
    int p[N * N + 1];
    for (int i = 1; i <= N * N; ++i)
        p[i] = i;

    // Mix by exchanging random pairs until they have travelled far enough.
    int total = 1;
    do {
        const int a = base::Random(16) + 1;
        const int b = base::Random(16) + 1;
        std::swap(p[a], p[b]);
        total += std::abs(a - b);
    } while (total <= 20 * N * N);

    // The 16 becomes the gap, at the last place.
    int gap = 1;
    while (p[gap] != N * N)
        ++gap;
    p[gap] = p[N * N];
    p[N * N] = 0;

    int tiles[N * N];
    for (int i = 0; i < N * N; ++i)
        tiles[i] = p[i + 1];
    setBoard(tiles);

    // With the gap in its home corner the deal is solvable exactly when the
    // tiles form an even permutation; one exchange mends an odd one.
    if (inversions() % 2 != 0)
        std::swap(board[1][1], board[2][1]);
}

void Loyd::setBoard(const int (&tiles)[N * N])
{
    board.reset(Frame, 0);
    for (int r = 1; r <= N; ++r)
        for (int c = 1; c <= N; ++c)
            board[c][r] = tiles[(r - 1) * N + c - 1];
}

bool Loyd::click(int c, int r)
{
    if (c < 1 || c > N || r < 1 || r > N || board[c][r] <= 0)
        return false;
    static constexpr int dc[4] = {-1, 1, 0, 0};
    static constexpr int dr[4] = {0, 0, -1, 1};
    for (int k = 0; k < 4; ++k) {
        int& next = board[c + dc[k]][r + dr[k]];
        if (next == 0) {
            next = board[c][r];
            board[c][r] = 0;
            ++moves;
            return true;
        }
    }
    return false;
}

bool Loyd::solved() const
{
    int expected = 1;
    for (int r = 1; r <= N; ++r)
        for (int c = 1; c <= N; ++c) {
            if (c == N && r == N)
                break;
            if (board[c][r] != expected++)
                return false;
        }
    return true;
}

int Loyd::inversions() const
{
    int tiles[N * N], count = 0;
    for (int r = 1; r <= N; ++r)
        for (int c = 1; c <= N; ++c)
            if (board[c][r] > 0)
                tiles[count++] = board[c][r];
    int pairs = 0;
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
            pairs += tiles[i] > tiles[j];
    return pairs;
}

} // namespace doors
