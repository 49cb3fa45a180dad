#include "doors/sliding/schiebebild.h"
#include "base/random.h"

#include <gtest/gtest.h>

#include <set>

using namespace doors;

namespace {

// The pixel in the middle of place s.
int midX(int s) { return (Schiebebild::columnOf(s) - 1) * 80 + 40; }
int midY(int s) { return (Schiebebild::rowOf(s) - 1) * 80 + 40; }

// A board whose pieces stand where the mixing of seed 2014 put them.
Schiebebild mixed()
{
    base::SetRandSeed(2014);
    Schiebebild g;
    g.mix();
    return g;
}

} // namespace

TEST(Schiebebild, PlacesAreNumberedRowByRow)
{
    EXPECT_EQ(Schiebebild::placeOf(1, 1), 1);
    EXPECT_EQ(Schiebebild::placeOf(8, 1), 8);
    EXPECT_EQ(Schiebebild::placeOf(1, 2), 9);
    EXPECT_EQ(Schiebebild::placeOf(8, 6), 48);
    for (int s = 1; s <= 48; ++s)
        EXPECT_EQ(Schiebebild::placeOf(Schiebebild::columnOf(s), Schiebebild::rowOf(s)), s);
}

TEST(Schiebebild, MixingDealsEveryPlaceOnceFromTheSeed)
{
    Schiebebild g = mixed();
    std::set<int> seen;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r)
            seen.insert(g.places[c][r]);
    EXPECT_EQ(seen.size(), 48u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 48);
    EXPECT_EQ(g.moves, 0);
    EXPECT_LT(g.correct(), 48);
    // Two draws for each of the 200 exchanges, nothing else.
    const uint32_t after = base::RandSeed();
    base::SetRandSeed(2014);
    for (int i = 0; i < 400; ++i)
        base::Random(48);
    EXPECT_EQ(base::RandSeed(), after);
    // The same seed deals the same board.
    Schiebebild again = mixed();
    EXPECT_TRUE(again.places == g.places);
}

TEST(Schiebebild, MixingDealsTheListColumnByColumn)
{
    // Seed 0 and the list after the 200 exchanges, dealt down the columns:
    // piece (c, r) takes list entry (c - 1) * 6 + r.
    base::SetRandSeed(0);
    int list[49];
    for (int i = 1; i <= 48; ++i)
        list[i] = i;
    for (int k = 0; k < 200; ++k) {
        const int a = base::Random(48) + 1, b = base::Random(48) + 1;
        std::swap(list[a], list[b]);
    }
    base::SetRandSeed(0);
    Schiebebild g;
    g.mix();
    EXPECT_EQ(g.places[1][1], list[1]);
    EXPECT_EQ(g.places[1][6], list[6]);
    EXPECT_EQ(g.places[2][1], list[7]);
    EXPECT_EQ(g.places[8][6], list[48]);
}

TEST(Schiebebild, NothingIsDroppedWithoutAPieceAndAPickUpTakesThePieceShown)
{
    Schiebebild g = mixed();
    EXPECT_FALSE(g.drop(30));
    EXPECT_FALSE(g.dragging);
    EXPECT_EQ(g.moves, 0);
    g.pickUp(Schiebebild::placeAt(100, 100)); // place 10
    EXPECT_TRUE(g.dragging);
    EXPECT_EQ(g.places[g.selectedColumn][g.selectedRow], 10);
}

TEST(Schiebebild, ADropExchangesExactlyTwoPieces)
{
    Schiebebild g = mixed();
    const Schiebebild before = g;
    int c1, r1, c2, r2;
    g.pieceAt(3, c1, r1);
    g.pieceAt(40, c2, r2);
    g.pickUp(3);
    ASSERT_TRUE(g.drop(Schiebebild::placeAt(midX(40) + 30, midY(40) - 35)));
    EXPECT_FALSE(g.dragging);
    EXPECT_EQ(g.moves, 1);
    EXPECT_EQ(g.places[c1][r1], 40);
    EXPECT_EQ(g.places[c2][r2], 3);
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 6; ++r)
            if (!(c == c1 && r == r1) && !(c == c2 && r == r2)) {
                EXPECT_EQ(g.places[c][r], before.places[c][r]) << c << "," << r;
            }
}

TEST(Schiebebild, ADropOnItsOwnPlaceOrOutsideBesideItCountsAMove)
{
    // The press, and where the piece is let go: its own place, or outside
    // the picture beside its edge place.
    const struct {
        int place, x, y;
    } drops[] = {
        {10, midX(10) + 20, midY(10) - 30}, // own place
        {1, -50, -50},                      // above and left of the top left corner
        {8, 900, 40},                       // right of place 8
        {41, 40, 700},                      // below place 41
        {48, 5000, 5000},                   // far beyond the bottom right corner
        {17, -200, midY(17)},               // left of place 17
    };
    for (const auto& d : drops) {
        Schiebebild g = mixed();
        const Schiebebild before = g;
        g.pickUp(Schiebebild::placeAt(midX(d.place), midY(d.place)));
        ASSERT_TRUE(g.drop(Schiebebild::placeAt(d.x, d.y)));
        EXPECT_TRUE(g.places == before.places) << d.place;
        EXPECT_EQ(g.moves, 1) << d.place;
    }
}

TEST(Schiebebild, APointerOutsideCountsForTheNearestEdgePlace)
{
    const struct {
        int x, y, place;
    } cases[] = {
        {-1, -1, 1}, {0, 0, 1}, {79, 79, 1}, {80, 0, 2}, {639, 479, 48}, {640, 480, 48},
        {-81, 250, 25}, {700, 100, 16}, {320, -300, 5}, {320, 481, 45},
    };
    for (const auto& k : cases)
        EXPECT_EQ(Schiebebild::placeAt(k.x, k.y), k.place) << k.x << "," << k.y;
}

TEST(Schiebebild, CountsThePiecesInTheirOwnPlace)
{
    Schiebebild g;
    g.solve();
    EXPECT_EQ(g.correct(), 48);
    EXPECT_EQ(g.status(), DoorStatus::Won);
    std::swap(g.places[1][1], g.places[2][1]);
    EXPECT_EQ(g.correct(), 46);
    std::swap(g.places[3][3], g.places[4][4]);
    std::swap(g.places[4][4], g.places[5][5]);
    EXPECT_EQ(g.correct(), 43);
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    // A drop that brings both pieces home counts both.
    Schiebebild h;
    h.solve();
    std::swap(h.places[1][1], h.places[8][6]);
    h.pickUp(48);
    h.drop(1);
    EXPECT_EQ(h.correct(), 48);
}
