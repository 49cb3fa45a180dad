#include "doors/sliding/parken.h"
#include "parken_solver.h"
#include "support/level_files.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace doors;
using parken_test::CarMove;
using parken_test::solve;

namespace {

const LevelText& levelText()
{
    static const LevelText t = testing_support::LevelFile("Parkhaus", "parken");
    return t;
}

const TCaseList& storedCases()
{
    static const TCaseList cases = ParseCases(levelText());
    return cases;
}

TCaseList casesOf(std::vector<std::string> lines) { return ParseCases(LevelText("Parkhaus", std::move(lines))); }

// A game on the first case of a level text.
Parken gameOf(std::vector<std::string> lines)
{
    Parken g;
    g.parse(LevelText("Parkhaus", std::move(lines)));
    g.load(1);
    return g;
}

Parken storedGame(int n)
{
    Parken g;
    g.cases = storedCases();
    g.load(n);
    return g;
}

// The car park in the door's paint box of 480 pixels.
const ParkGeometry kBox = ParkGeometry::ForWidth(480);

base::TPoint centre(const Tvehicle& v) { return kBox.centre(v); }

// Where the pointer goes for vehicle v's top-left cell to be (col, row).
base::TPoint pointFor(const Tvehicle& v, int col, int row)
{
    const base::TRect r = kBox.rect(v);
    return {kBox.board.left(col) + r.Width() / 2, kBox.board.top(row) + r.Height() / 2};
}

// The mouse on the car park as the window handles it: a press picks up the
// vehicle under it and takes the pointer to its centre; each move of the
// pointer that counts asks the vehicle for a cell.
struct Hand {
    explicit Hand(Parken& game) : g(game) {}

    Parken& g;
    ParkPointer pointer;

    bool press(base::TPoint at)
    {
        if (!g.pickUp(kBox.vehicleAt(g.current, at.X, at.Y)))
            return false;
        pointer.grab(kBox.centre(g.current.vehicle(g.selected)));
        return true;
    }
    void moveTo(base::TPoint to, const Parken::Stepped& stepped = {})
    {
        int col = 0, row = 0;
        if (pointer.moveTo(kBox, g.current.vehicle(g.selected), to.X, to.Y, col, row))
            g.dragTo(col, row, stepped);
    }
};

// The board as text, row by row: '.' empty, vehicle numbers as 1..9, a..g.
std::string boardText(const TCase& c)
{
    std::string s;
    for (int r = 1; r <= 6; ++r) {
        for (int col = 1; col <= 6; ++col) {
            const int n = c.board[col][r];
            s += n == 0 ? '.' : n < 10 ? char('0' + n) : char('a' + n - 10);
        }
        s += r < 6 ? "/" : "";
    }
    return s;
}

// Every active vehicle covers exactly its cells, and nothing else is taken.
void expectBoardMatchesVehicles(const TCase& c)
{
    int taken = 0;
    for (int n = 1; n <= c.count; ++n) {
        const Tvehicle& v = c.vehicle(n);
        if (!v.active)
            continue;
        for (int i = 0; i < v.size; ++i)
            EXPECT_EQ(c.board[v.cellCol(i)][v.cellRow(i)], n) << "vehicle " << n;
        taken += v.size;
    }
    int filled = 0;
    for (int col = 1; col <= 6; ++col)
        for (int r = 1; r <= 6; ++r)
            filled += c.board[col][r] != 0;
    EXPECT_EQ(filled, taken);
}

// Plays a solver's moves through the mouse rules: press on the vehicle, move
// the pointer to where it should go, let go.
void play(Parken& g, const std::vector<CarMove>& moves)
{
    for (const CarMove& m : moves) {
        const Tvehicle& v = g.current.vehicle(m.vehicle);
        Hand hand{g};
        ASSERT_TRUE(hand.press(centre(v)));
        hand.moveTo(pointFor(v, m.col, m.row));
        ASSERT_EQ(v.col, m.col) << "vehicle " << m.vehicle;
        ASSERT_EQ(v.row, m.row) << "vehicle " << m.vehicle;
        g.release();
    }
}

const std::vector<std::string> groupNames = {"Anfänger", "Schüler", "Lehrling", "Meister", "Experte"};
const int groupSizes[] = {8, 10, 10, 10, 10};

} // namespace

// --- The level text ---------------------------------------------------------

TEST(Parken, ACaseWhoseLineGivesNoNumberIsDroppedAndTheReasonNamesTheLine)
{
    // Column, row and length must be numbers; the direction, colour and exit
    // are read by their letters.
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"x,1,r,2,blue", "Zeile 4: erwartet eine Zahl im 1. Feld, gefunden \"x,1,r,2,blue\""},
        {"1,,r,2,blue", "Zeile 4: erwartet eine Zahl im 2. Feld"},
        {"1,1,r,2.5,blue", "Zeile 4: erwartet eine Zahl im 4. Feld"},
        {"1,1,r", "Zeile 4: erwartet eine Zahl im 4. Feld"},
        {"7,1,r,2,blue", "Zeile 4: erwartet ein Fahrzeug auf freien Feldern des Parkhauses"},
        {"1,6,d,2,blue", "Zeile 4: erwartet ein Fahrzeug auf freien Feldern des Parkhauses"},
    };
    for (const Case& k : cases) {
        Parken g;
        g.parse(LevelText("Parkhaus", {"CASE Gut-1", "1,3,r,2,red,r", "CASE Schlecht", k.line, "CASE Gut-2",
                                       "2,3,r,2,red,r"}));
        ASSERT_EQ(g.cases.size(), 2u) << k.line;
        EXPECT_EQ(g.cases[1].name, "Gut-2") << k.line;
        ASSERT_EQ(g.dropped.size(), 1u) << k.line;
        EXPECT_EQ(g.dropped[0].substr(0, 21), "Parkhaus: Leveltext, ") << k.line;
        EXPECT_NE(g.dropped[0].find(k.reason), std::string::npos) << g.dropped[0];
    }
    // A case that is asked for but was dropped is an error that says why.
    Parken g;
    g.parse(LevelText("Parkhaus", {"CASE Schlecht", "1,x,r,2,red,r"}));
    try {
        g.load(1);
        ADD_FAILURE() << "loaded a dropped case";
    } catch (const LevelTextError& e) {
        EXPECT_EQ(std::string(e.what()), "Parkhaus: Leveltext: erwartet den Fall 1, es gibt aber nur 0 (verworfen: "
                                         "Parkhaus: Leveltext, Zeile 2: erwartet eine Zahl im 2. Feld, gefunden "
                                         "\"1,x,r,2,red,r\")");
    }
}

TEST(Parken, ColoursByNameAndMaroonForTheRest)
{
    struct Case {
        const char* name;
        base::TColor colour;
        const char* upper;
    } cases[] = {
        {"red", 255, "RED"},
        {"Orange", 4431611, "ORANGE"},
        {"ltpurple", 12560841, "LTPURPLE"},
        {"pink", 16711935, "PINK"},
        {"dkgray", 3624970, "DKGRAY"},
        {"LTBLUE", 14806528, "LTBLUE"},
        {"ltbrown", 11652853, "LTBROWN"},
        {"tan", 11652853, "TAN"},
        {"dkgreen", 1808932, "DKGREEN"},
        {"black", 128, "MAROON"},
        {"brown", 128, "MAROON"},
        {"", 128, "MAROON"},
    };
    for (const Case& k : cases) {
        const NamedColour c = ColourByName(k.name);
        EXPECT_EQ(c.colour, k.colour) << k.name;
        EXPECT_EQ(c.name, k.upper) << k.name;
    }
}

TEST(Parken, ParsesCasesVehiclesTargetAndExit)
{
    const TCaseList cases = casesOf({
        "; a comment line",
        "1,1,r,2,blue", // before the first case: ignored
        "",
        "case One",
        "1,1,R,2,black",
        "   ",
        ";col,row,direction,size,color,wdirection",
        "2,3,right,2,Red,r",
        "6,2,Down,3,yellow",
        "CASE Two",
        "3,4,u,3,lime,Up",
        "CASE Three",
        "4,1,d,2,aqua,down",
        "CASE Four",
        "4,5,l,2,aqua,left",
        "CASE Five",
        "2,2,r,3,aqua,x",
    });
    ASSERT_EQ(cases.size(), 5u);
    const TCase& one = cases[0];
    EXPECT_EQ(one.name, "One");
    ASSERT_EQ(one.count, 3);
    const Tvehicle& v1 = one.vehicle(1);
    EXPECT_EQ(v1.number, 1);
    EXPECT_EQ(v1.col, 1);
    EXPECT_EQ(v1.row, 1);
    EXPECT_EQ(v1.direction, pdRight);
    EXPECT_EQ(v1.size, 2);
    EXPECT_EQ(v1.colour, 128u);
    EXPECT_EQ(v1.colourName, "MAROON");
    EXPECT_EQ(v1.shape, 2);
    EXPECT_EQ(v1.brushStyle, 0);
    EXPECT_TRUE(v1.active);
    EXPECT_EQ(one.vehicle(3).direction, pdDown);
    EXPECT_EQ(one.vehicle(3).size, 3);
    EXPECT_EQ(one.target, 2);
    EXPECT_EQ(one.exitSide, pdRight);
    EXPECT_EQ(one.exitCol, 5);
    EXPECT_EQ(one.exitRow, 3);
    EXPECT_EQ(boardText(one), "11..../.....3/.22..3/.....3/....../......");

    // Exit sides by the sixth field's first letter; anything else is right.
    struct Exit {
        int side, col, row;
    } exits[] = {{pdUp, 3, 1}, {pdDown, 4, 5}, {pdLeft, 1, 5}, {pdRight, 4, 2}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(cases[size_t(k + 1)].exitSide, exits[k].side) << cases[size_t(k + 1)].name;
        EXPECT_EQ(cases[size_t(k + 1)].exitCol, exits[k].col) << cases[size_t(k + 1)].name;
        EXPECT_EQ(cases[size_t(k + 1)].exitRow, exits[k].row) << cases[size_t(k + 1)].name;
    }
}

TEST(Parken, ACaseThatCannotBePlacedIsDroppedWhole)
{
    struct Case {
        const char* why;
        std::vector<std::string> vehicles;
    } bad[] = {
        {"overlap", {"1,3,r,2,red,r", "2,2,d,2,blue"}},
        {"beyond column 6", {"1,3,r,2,red,r", "5,1,r,3,blue"}},
        {"beyond row 6", {"1,3,r,2,red,r", "6,5,d,3,blue"}},
        {"column 0", {"1,3,r,2,red,r", "0,1,r,2,blue"}},
        {"a bad number", {"1,3,r,2,red,r", "x,1,r,2,blue"}},
        {"no length", {"1,3,r,2,red,r", "1,1,r,0,blue"}},
        {"a missing field", {"1,3,r,2,red,r", "1,1,r"}},
    };
    for (const Case& k : bad) {
        std::vector<std::string> lines = {"CASE Gut-1", "1,3,r,2,red,r", "CASE Schlecht"};
        lines.insert(lines.end(), k.vehicles.begin(), k.vehicles.end());
        lines.push_back("CASE Gut-2");
        lines.push_back("2,3,r,2,red,r");
        const TCaseList cases = casesOf(lines);
        ASSERT_EQ(cases.size(), 2u) << k.why;
        EXPECT_EQ(cases[0].name, "Gut-1") << k.why;
        EXPECT_EQ(cases[1].name, "Gut-2") << k.why;
        EXPECT_EQ(cases[1].vehicle(1).col, 2) << k.why;
    }
}

TEST(Parken, ACaseOfMoreThan16VehiclesIsDropped)
{
    std::vector<std::string> lines = {"CASE Voll"};
    for (int r = 1; r <= 6; ++r)
        for (int col = 1; col <= 5; col += 2)
            if (lines.size() <= 17)
                lines.push_back(std::to_string(col) + "," + std::to_string(r) + ",r,2,blue");
    ASSERT_EQ(lines.size(), 18u);
    std::vector<std::string> dropped;
    EXPECT_TRUE(ParseCases(LevelText("Parkhaus", lines), &dropped).empty());
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_NE(dropped[0].find("Zeile 18: erwartet höchstens 16 Fahrzeuge im Fall"), std::string::npos) << dropped[0];
    lines.pop_back();
    ASSERT_EQ(casesOf(lines).size(), 1u);
    EXPECT_EQ(casesOf(lines)[0].count, 16);
}

TEST(Parken, TheStoredTextHolds48NamedCases)
{
    const TCaseList& cases = storedCases();
    ASSERT_EQ(cases.size(), 48u);
    size_t k = 0;
    for (size_t g = 0; g < groupNames.size(); ++g)
        for (int i = 1; i <= groupSizes[g]; ++i, ++k)
            EXPECT_EQ(cases[k].name, groupNames[g] + "-" + std::to_string(i));
    // Every case has a red target; "black" and "brown" cars come out maroon.
    int maroon = 0;
    for (const TCase& c : cases) {
        ASSERT_GE(c.target, 1) << c.name;
        EXPECT_EQ(c.vehicle(c.target).colourName, "RED") << c.name;
        for (int n = 1; n <= c.count; ++n)
            maroon += c.vehicle(n).colourName == "MAROON";
    }
    EXPECT_GT(maroon, 0);
}

TEST(Parken, Lehrling6IsCase24AsStored)
{
    const TCase& c = storedCases()[23];
    EXPECT_EQ(c.name, "Lehrling-6");
    ASSERT_EQ(c.count, 11);
    EXPECT_EQ(c.target, 8);
    EXPECT_EQ(c.exitSide, pdRight);
    EXPECT_EQ(c.exitCol, 5);
    EXPECT_EQ(c.exitRow, 3);
    struct Vehicle {
        int col, row, direction, size;
        base::TColor colour;
    } expected[] = {
        {1, 1, pdRight, 2, 9359188},  {1, 2, pdDown, 2, 16711935}, {1, 6, pdRight, 2, 3624970},
        {2, 3, pdDown, 2, 32768},     {3, 1, pdRight, 2, 4431611}, {3, 2, pdRight, 2, 8388736},
        {3, 3, pdDown, 3, 12560841},  {4, 3, pdRight, 2, 255},     {4, 4, pdRight, 3, 16711680},
        {5, 1, pdDown, 2, 14806528},  {6, 1, pdDown, 3, 65535},
    };
    for (int n = 1; n <= 11; ++n) {
        const Tvehicle& v = c.vehicle(n);
        const Vehicle& e = expected[n - 1];
        EXPECT_EQ(v.col, e.col) << n;
        EXPECT_EQ(v.row, e.row) << n;
        EXPECT_EQ(v.direction, e.direction) << n;
        EXPECT_EQ(v.size, e.size) << n;
        EXPECT_EQ(v.colour, e.colour) << n;
    }
    EXPECT_EQ(boardText(c), "1155ab/2.66ab/24788b/.47999/..7.../33....");
}

TEST(Parken, SelectorsGroupTheCasesAndName24)
{
    const TCaseList& cases = storedCases();
    EXPECT_EQ(CaseGroups(cases), groupNames);
    const std::vector<std::string> lehrling = GroupEntries(cases, "Lehrling");
    ASSERT_EQ(lehrling.size(), 10u);
    EXPECT_EQ(lehrling[0], "19 Lehrling-1");
    EXPECT_EQ(lehrling[5], "24 Lehrling-6");
    EXPECT_EQ(EntryCase(lehrling[5]), 24);
    EXPECT_EQ(GroupEntries(cases, "Anfänger")[0], "01 Anfänger-1");
    EXPECT_EQ(EntryCase("01 Anfänger-1"), 1);
    // A name without "-" is a group of its own.
    const TCaseList loose = casesOf({"CASE Frei", "1,3,r,2,red,r", "CASE A-1", "1,3,r,2,red,r"});
    EXPECT_EQ(CaseGroups(loose), (std::vector<std::string>{"Frei", "A"}));
    EXPECT_EQ(GroupEntries(loose, "Frei"), (std::vector<std::string>{"01 Frei"}));
}

// --- Placing ----------------------------------------------------------------

TEST(Parken, TheGeometryOfThePaintBoxAndTheVehiclesRects)
{
    EXPECT_EQ(kBox.cell, 80);
    EXPECT_EQ(kBox.gap, 4);
    EXPECT_EQ(kBox.inner, 76);
    EXPECT_EQ(kBox.board.x0, 5);
    EXPECT_EQ(kBox.board.y0, 5);
    EXPECT_EQ(kBox.cellArea(1, 4), base::Bounds(5, 245, 76, 76));
    Parken g = storedGame(24);
    const TCase& c = g.current;
    EXPECT_EQ(kBox.rect(c.vehicle(8)), base::Bounds(245, 165, 156, 76));
    EXPECT_EQ(kBox.rect(c.vehicle(7)), base::Bounds(165, 165, 76, 236));
    EXPECT_EQ(kBox.rect(c.vehicle(9)), base::Bounds(245, 245, 236, 76));
    EXPECT_EQ(kBox.centre(c.vehicle(8)), base::Point(323, 203));
    EXPECT_FALSE(c.solved);
    EXPECT_EQ(g.caseNumber, 24);
    EXPECT_THROW(storedGame(49), LevelTextError);
    EXPECT_THROW(storedGame(0), LevelTextError);
}

TEST(Parken, PlacingFailsOffTheBoardAndOnAnotherVehicle)
{
    Parken g = storedGame(24);
    TCase& c = g.current;
    const std::string before = boardText(c);
    struct Case {
        const char* why;
        int n, col, row;
        bool placed;
    } cases[] = {
        {"beyond column 6", 3, 6, 6, false}, {"beyond row 6", 11, 6, 5, false}, {"column 0", 3, 0, 6, false},
        {"row 0", 2, 1, 0, false},           {"on vehicle 1", 3, 1, 1, false},   {"onto itself", 3, 1, 6, true},
    };
    for (const Case& k : cases) {
        Tvehicle& v = c.vehicle(k.n);
        const int col = v.col, row = v.row;
        v.col = k.col;
        v.row = k.row;
        EXPECT_EQ(c.place(k.n, false), k.placed) << k.why;
        v.col = col;
        v.row = row;
        EXPECT_EQ(boardText(c), before) << k.why;
    }
    // A free place takes the vehicle, and its rect follows.
    Tvehicle& v = c.vehicle(3);
    c.board[1][6] = c.board[2][6] = 0;
    v.col = 5;
    EXPECT_TRUE(c.place(3, false));
    EXPECT_EQ(kBox.rect(v), base::Bounds(325, 405, 156, 76));
    EXPECT_EQ(c.board[5][6], 3);
    EXPECT_EQ(c.board[6][6], 3);
    // A vehicle that has left cannot be placed.
    v.active = false;
    c.board[5][6] = c.board[6][6] = 0;
    EXPECT_FALSE(c.place(3, false));
}

TEST(Parken, OnlyThePlacingWithTheWinTestSolves)
{
    Parken g = gameOf({"CASE T", "1,3,r,2,red,r"});
    TCase& c = g.current;
    c.vehicle(1).col = 5;
    c.clearBoard();
    EXPECT_TRUE(c.place(1, false));
    EXPECT_FALSE(c.solved);
    EXPECT_TRUE(c.place(1, true));
    EXPECT_TRUE(c.solved);
    // Loading the case again starts it afresh.
    g.load(1);
    EXPECT_FALSE(g.current.solved);
    EXPECT_EQ(g.current.vehicle(1).col, 1);
}

TEST(Parken, FrameAndExitSignAroundThePaintBox)
{
    const base::TRect box = base::Rect(248, 64, 728, 544);
    Parken g = storedGame(24);
    const ParkFrame f = FrameAround(kBox, box);
    EXPECT_EQ(f.outer, base::Rect(239, 55, 739, 555));
    EXPECT_EQ(f.inner, base::Rect(243, 59, 735, 551));
    EXPECT_EQ(ExitSign(g.current, kBox, box), base::Rect(728, 229, 804, 305));

    struct Case {
        const char* line;
        base::TRect sign;
    } cases[] = {
        {"2,4,r,2,red,l", base::Bounds(177, 309, 76, 76)},
        {"2,4,d,2,red,u", base::Bounds(333, -7, 76, 76)},
        {"3,2,d,2,red,d", base::Bounds(417, 544, 76, 76)},
        {"1,5,r,3,red,r", base::Bounds(728, 389, 76, 76)},
    };
    for (const Case& k : cases) {
        Parken s = gameOf({"CASE S", k.line});
        EXPECT_EQ(ExitSign(s.current, kBox, box), k.sign) << k.line;
    }
}

// --- Dragging ---------------------------------------------------------------

TEST(Parken, APressOnAVehiclePicksItUpAndThePointerGoesToItsCentre)
{
    Parken g = storedGame(24);
    EXPECT_EQ(kBox.vehicleAt(g.current, 20, 260), 0);  // the empty cell (1, 4)
    EXPECT_EQ(kBox.vehicleAt(g.current, 243, 200), 0); // the gap left of the target
    EXPECT_FALSE(g.pickUp(0));
    EXPECT_FALSE(g.dragging);
    // Anywhere on it: the pointer goes to its centre.
    Hand hand{g};
    EXPECT_TRUE(hand.press({250, 170}));
    EXPECT_TRUE(g.dragging);
    EXPECT_EQ(g.selected, 8);
    EXPECT_EQ(hand.pointer.last, base::Point(323, 203));
    EXPECT_EQ(hand.pointer.offset, base::Point(0, 0));
    // A vehicle that has left is not picked up.
    g.release();
    g.current.vehicle(8).active = false;
    EXPECT_EQ(kBox.vehicleAt(g.current, 250, 170), 0);
    EXPECT_FALSE(g.pickUp(8));
}

TEST(Parken, ThePointerAsksForACellFromThePaintBoxsCorner)
{
    // The red car (2 cells across, 156 x 76 pixels) and the light purple one
    // (3 cells upright, 76 x 236): the cell its centre would be over,
    // counted from the paint box's corner and dividing towards zero.
    const Parken g = storedGame(24);
    const TCase& c = g.current;
    struct Case {
        int n, x, y, col, row;
    } cases[] = {
        {8, 323, 203, 4, 3}, {8, 78, 38, 1, 1},  {8, -3, 38, 0, 1},  {8, -83, 38, 0, 0},
        {8, 0, 0, 1, 1},     {8, 557, 38, 6, 1}, {8, 558, 38, 0, 0}, {8, 78, 517, 1, 6},
        {8, 78, 518, 0, 0},  {7, 38, 118, 1, 1}, {7, 37, 117, 1, 1},
    };
    for (const Case& k : cases) {
        int col = -1, row = -1;
        kBox.targetCell(c.vehicle(k.n), k.x, k.y, col, row);
        EXPECT_EQ(col, k.col) << k.n << " at " << k.x << "," << k.y;
        EXPECT_EQ(row, k.row) << k.n << " at " << k.x << "," << k.y;
    }
}

TEST(Parken, AMoveCountsFromSixPixelsAndFromWhereThePointerReallyIs)
{
    const Parken g = storedGame(24);
    const Tvehicle& v = g.current.vehicle(3); // dark grey, (1, 6), centre (83, 443)
    ParkPointer p;
    p.grab(kBox.centre(v));
    int col = 0, row = 0;
    EXPECT_FALSE(p.moveTo(kBox, v, 88, 448, col, row)) << "5 pixels along both axes";
    EXPECT_TRUE(p.moveTo(kBox, v, 89, 443, col, row));
    EXPECT_EQ(p.last, base::Point(89, 443));
    EXPECT_EQ(col, 1);
    EXPECT_TRUE(p.moveTo(kBox, v, 89, 437, col, row));
    // The pointer could not be taken to the centre: it stayed where the car
    // was pressed, 70 left of it, and the drag measures from there.
    p.grab(kBox.centre(v));
    p.grabbedAt({13, 443});
    EXPECT_EQ(p.offset, base::Point(70, 0));
    EXPECT_EQ(p.last, base::Point(13, 443));
    EXPECT_TRUE(p.moveTo(kBox, v, 13 + 40, 443, col, row));
    EXPECT_EQ(col, 1);
    EXPECT_TRUE(p.moveTo(kBox, v, 13 + 80, 443, col, row));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 6);
}

TEST(Parken, AVehicleMovesOnlyAlongItsDirection)
{
    // The dark grey car (3) lies in row 6 with a free way to the right; the
    // green one (4) stands upright in column 2 with a free cell below.
    Parken g = storedGame(24);
    const std::string before = boardText(g.current);
    struct Case {
        const char* why;
        int n, dx, dy;
    } cases[] = {
        {"horizontal dragged up", 3, 0, -160},
        {"horizontal dragged down", 3, 0, 80},
        {"vertical dragged right", 4, 160, 0},
        {"vertical dragged left", 4, -80, 0},
        {"less than 6 pixels", 3, 5, -5},
        {"past the board's left edge", 3, -400, 0},
    };
    for (const Case& k : cases) {
        g.load(24);
        const Tvehicle& v = g.current.vehicle(k.n);
        Hand hand{g};
        ASSERT_TRUE(hand.press(centre(v)));
        int steps = 0;
        const base::TPoint from = hand.pointer.last;
        hand.moveTo({from.X + k.dx, from.Y + k.dy}, [&](const Tvehicle&, int) { ++steps; });
        EXPECT_EQ(steps, 0) << k.why;
        EXPECT_EQ(boardText(g.current), before) << k.why;
    }
}

TEST(Parken, AStepOfManyCellsGoesOneCellAtATime)
{
    Parken g = storedGame(24);
    const Tvehicle& v = g.current.vehicle(3); // dark grey, (1, 6)
    Hand hand{g};
    ASSERT_TRUE(hand.press(centre(v)));
    std::vector<int> cols, directions;
    std::vector<base::TRect> rects;
    hand.moveTo(pointFor(v, 4, 6), [&](const Tvehicle& w, int d) {
        cols.push_back(w.col);
        directions.push_back(d);
        rects.push_back(kBox.rect(w));
    });
    EXPECT_EQ(cols, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(directions, (std::vector<int>{pdRight, pdRight, pdRight}));
    EXPECT_EQ(rects.back(), base::Bounds(245, 405, 156, 76));
    EXPECT_EQ(g.stepDirection, pdRight);
    EXPECT_EQ(boardText(g.current), "1155ab/2.66ab/24788b/.47999/..7.../...33.");
    // And back by one cell.
    hand.moveTo(pointFor(v, 3, 6));
    EXPECT_EQ(v.col, 3);
    EXPECT_EQ(g.stepDirection, pdLeft);
    expectBoardMatchesVehicles(g.current);
}

TEST(Parken, AVehicleNeverPassesThroughAnother)
{
    // Car 1 (row 1) has car 2 standing in column 4; car 3 (column 1) has car
    // 4 lying in row 5. Quick drags far beyond them stop in front.
    const std::vector<std::string> lines = {"CASE Wand", "1,1,r,2,blue", "4,1,d,2,lime", "1,2,d,2,aqua",
                                            "1,5,r,2,yellow", "3,6,r,2,red,r"};
    struct Case {
        const char* why;
        int n, col, row; // where the pointer asks for it
        int endCol, endRow;
        bool blockedLow, blockedHigh;
    } cases[] = {
        {"right, over car 2", 1, 5, 1, 2, 1, false, true},
        {"down, over car 4", 3, 1, 6, 1, 3, false, true},
        {"up to the edge", 3, 1, 1, 1, 2, true, false},
        {"right past the board's edge", 4, 6, 5, 5, 5, false, true},
    };
    for (const Case& k : cases) {
        Parken g = gameOf(lines);
        const Tvehicle& v = g.current.vehicle(k.n);
        Hand hand{g};
        ASSERT_TRUE(hand.press(centre(v))) << k.why;
        hand.moveTo(pointFor(v, k.col, k.row));
        EXPECT_EQ(v.col, k.endCol) << k.why;
        EXPECT_EQ(v.row, k.endRow) << k.why;
        EXPECT_EQ(g.blockedLow, k.blockedLow) << k.why;
        EXPECT_EQ(g.blockedHigh, k.blockedHigh) << k.why;
        expectBoardMatchesVehicles(g.current);
    }
}

TEST(Parken, ABlockedDirectionStaysRefusedUntilAStepBack)
{
    // Car 1 at (2, 1) between a free cell and car 2.
    Parken g = gameOf({"CASE Block", "2,1,r,2,blue", "4,1,d,2,lime", "1,3,r,2,red,r"});
    const Tvehicle& v = g.current.vehicle(1);
    Hand hand{g};
    ASSERT_TRUE(hand.press(centre(v)));
    auto dragToCol = [&](int col) { hand.moveTo(pointFor(v, col, 1)); };
    dragToCol(3);
    EXPECT_EQ(v.col, 2);
    EXPECT_TRUE(g.blockedHigh);
    // Car 2 drives away, but the drag still refuses to go right.
    g.current.board[4][1] = 0;
    g.current.board[4][2] = 0;
    g.current.vehicle(2).row = 5;
    g.current.place(2, false);
    dragToCol(4);
    EXPECT_EQ(v.col, 2);
    dragToCol(3);
    EXPECT_EQ(v.col, 2);
    // A step left clears it.
    dragToCol(1);
    EXPECT_EQ(v.col, 1);
    EXPECT_FALSE(g.blockedHigh);
    dragToCol(5);
    EXPECT_EQ(v.col, 5);
    // A new drag starts with neither direction blocked.
    g.release();
    EXPECT_FALSE(g.blockedLow || g.blockedHigh || g.dragging);
}

TEST(Parken, TheTargetAtItsExitSolvesDuringTheDrag)
{
    Parken g = gameOf({"CASE Frei", "2,3,r,2,red,r", "1,1,d,2,blue"});
    const Tvehicle& v = g.current.vehicle(1);
    Hand hand{g};
    ASSERT_TRUE(hand.press(centre(v)));
    hand.moveTo(pointFor(v, 4, 3));
    EXPECT_EQ(g.status(), DoorStatus::Playing);
    hand.moveTo(pointFor(v, 6, 3)); // beyond: as far as it goes
    EXPECT_EQ(v.col, 5);
    EXPECT_EQ(g.status(), DoorStatus::Won);
    EXPECT_TRUE(g.dragging); // still held
    // A solved case takes no more input.
    g.release();
    EXPECT_FALSE(hand.press(centre(v)));
}

TEST(Parken, AnotherVehicleLeavesAtTheExitWhenItPointsThere)
{
    struct Case {
        const char* why;
        const char* line;
        bool leaves;
    } cases[] = {
        {"pointing right", "3,3,r,2,blue", true},
        {"pointing left", "3,3,l,2,blue", false},
        {"too long to stand there", "3,3,r,3,blue", false},
    };
    for (const Case& k : cases) {
        Parken g = gameOf({"CASE Vorne", "1,3,r,2,red,r", k.line});
        const Tvehicle& v = g.current.vehicle(2);
        Hand hand{g};
        ASSERT_TRUE(hand.press(centre(v)));
        hand.moveTo(pointFor(v, 5, 3));
        EXPECT_TRUE(g.dragging) << k.why;
        EXPECT_EQ(g.release(), k.leaves) << k.why;
        EXPECT_EQ(v.active, !k.leaves) << k.why;
        EXPECT_FALSE(g.dragging) << k.why;
        if (!k.leaves)
            continue;
        EXPECT_EQ(boardText(g.current), "....../....../11..../....../....../......");
        // Gone: it cannot be picked up, and the target drives out.
        EXPECT_FALSE(hand.press(centre(v)));
        EXPECT_FALSE(g.pickUp(2));
        play(g, {{1, 5, 3}});
        EXPECT_EQ(g.status(), DoorStatus::Won);
    }
    // The target itself stays at the exit: the case is solved.
    Parken g = gameOf({"CASE Ziel", "1,3,r,2,red,r"});
    play(g, {{1, 5, 3}});
    EXPECT_TRUE(g.current.vehicle(1).active);
    EXPECT_EQ(g.status(), DoorStatus::Won);
}

// --- The stored cases are solvable ------------------------------------------

TEST(Parken, OnlyTheTargetCanReachItsExit)
{
    // No other vehicle of the target's direction shares its line, so none can
    // leave the car park and the solver, which lets none leave, counts right.
    for (const TCase& c : storedCases()) {
        const Tvehicle& t = c.vehicle(c.target);
        for (int n = 1; n <= c.count; ++n) {
            const Tvehicle& v = c.vehicle(n);
            if (n == c.target || v.horizontal() != t.horizontal())
                continue;
            EXPECT_FALSE(t.horizontal() ? v.row == t.row : v.col == t.col) << c.name << " vehicle " << n;
        }
    }
}

TEST(Parken, TheSolverFindsTheKnownShortestSolutions)
{
    EXPECT_EQ(solve(storedCases()[0]).moves.size(), 4u);   // Anfänger-1
    EXPECT_EQ(solve(storedCases()[23]).moves.size(), 21u); // Lehrling-6
    // One move slides a car any number of cells.
    const TCaseList one = casesOf({"CASE Weit", "1,3,r,2,red,r", "3,2,d,2,blue", "4,2,d,3,lime"});
    const auto s = solve(one[0]);
    EXPECT_EQ(s.moves.size(), 3u);
    // A case with no way out is found to be one.
    const TCaseList stuck = casesOf({"CASE Zu", "1,3,r,2,red,r", "4,1,d,3,blue", "4,4,d,3,lime"});
    EXPECT_FALSE(solve(stuck[0]).solved);
}

TEST(Parken, EveryStoredCaseIsSolvableAndHarderByGroup)
{
    std::vector<size_t> moves;
    for (const TCase& c : storedCases()) {
        const auto s = solve(c);
        EXPECT_TRUE(s.solved) << c.name;
        moves.push_back(s.moves.size());
        // The solution plays through the mouse rules to the end.
        Parken g;
        g.cases = {c};
        g.load(1);
        play(g, s.moves);
        EXPECT_EQ(g.status(), DoorStatus::Won) << c.name;
        expectBoardMatchesVehicles(g.current);
    }
    ASSERT_EQ(moves.size(), 48u);
    // Never easier than the case before, and every group's easiest case
    // harder than the hardest of the group before.
    size_t k = 0;
    for (size_t g = 0; g < groupNames.size(); ++g) {
        for (int i = 0; i < groupSizes[g]; ++i, ++k) {
            if (k == 0)
                continue;
            EXPECT_GE(moves[k], moves[k - 1]) << storedCases()[k].name;
            if (i == 0) {
                EXPECT_GT(moves[k], moves[k - 1]) << storedCases()[k].name;
            }
        }
    }
}
