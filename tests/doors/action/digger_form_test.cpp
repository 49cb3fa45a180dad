// The "Diamanten" dialog: its window and menu, the picture, the keys polled
// by Timer2, the world moved by Timer1, lives and game over, and a whole
// game played to the exit through key events and timer ticks.
#include "doors/action/digger_form.h"
#include "support/door_test.h"
#include "support/testing.h"
#include "ui/application.h"
#include "ui/clock.h"
#include "ui/keys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

using namespace doors;
using namespace ui;
using namespace testing_support;

namespace {

// The one message the dialog shows when the last attempt is lost; the tests compare the recorded
// messages with it.
const QString GameOverText = QStringLiteral("Der Wichtel hat den Ausgang nicht erreicht!");

// Every test runs on a still clock with no key held and records messages.
class DiggerDialog : public DoorTest {
protected:
    // Releasing every tracked key before and after each test keeps a key held in one test from
    // moving the figure in the next.
    DiggerDialog() { KeyState::ReleaseAll(); }
    ~DiggerDialog() override { KeyState::ReleaseAll(); }
};

// A bitmap of the resources, by number.
struct Picture : TBitmap {
    // Loads the resource bitmap of this number; the cell pictures are 4400 to 4409 and the life
    // picture is 4410.
    explicit Picture(int number) { LoadFromResourceID(number); }
};

// The bitmap that shows a cell code, as the door's table gives it (0: none).
int PictureOf(char code)
{
    // Both turning monsters share one picture, as do both patrolling ones; any other code gives 0,
    // which the caller checks as a black cell.
    switch (code) {
    case dig::Exit:
        return 4400;
    case dig::Figure:
        return 4401;
    case dig::Wall:
        return 4402;
    case dig::Diamond:
        return 4403;
    case dig::Converter:
        return 4404;
    case dig::Earth:
        return 4405;
    case dig::Rock:
        return 4406;
    case dig::TurnsRight:
    case dig::TurnsLeft:
        return 4407;
    case dig::DeadFigure:
        return 4408;
    case dig::PatrolsRow:
    case dig::PatrolsColumn:
        return 4409;
    default:
        return 0;
    }
}

// Compares every pixel of pic with the paint box's screen at offset at, stopping at the first
// difference.
bool ShowsPicture(const TPaintBox* pb, TPoint at, const TBitmap& pic)
{
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x)
            if (pb->Screen().Canvas.Pixel(at.X + x, at.Y + y) != pic.Canvas.Pixel(x, y))
                return false;
    return true;
}

bool AllOneColour(const TPaintBox* pb, TRect r, TColor c)
{
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            if (pb->Screen().Canvas.Pixel(x, y) != c)
                return false;
    return true;
}

// The text as the door writes it, Verdana bold italic in navy on white, at
// (x, y) of the paint box.
struct TextBox {
    bool shown;
    TRect box;
};
// Draws the text onto a white bitmap the paint box's size in the same font and compares only the
// text's bounding box; the box comes back even on a mismatch, so a caller can check what is there
// instead.
TextBox ShowsText(const TPaintBox* pb, int x, int y, const std::string& text, int sizePt)
{
    TBitmap ref(pb->Width(), pb->Height());
    TCanvas& c = ref.Canvas;
    c.Brush.Color = clWhite;
    c.Font.Name = "Verdana";
    c.Font.Style = fsBold | fsItalic;
    c.Font.Color = clNavy;
    c.Font.SetSize(sizePt);
    c.TextOut(x, y, text);
    const TRect box = Bounds(x, y, c.TextWidth(text), c.TextHeight(text));
    for (int py = box.Top; py < box.Bottom; ++py)
        for (int px = box.Left; px < box.Right; ++px)
            if (pb->Screen().Canvas.Pixel(px, py) != c.Pixel(px, py))
                return {false, box};
    return {true, box};
}

// Counts life pictures in the row at y 540 - ShownFrom, 32 pixels apart from x 72: the fourth sits
// at 40 + 32·4 = 168, and counting stops at the first slot that differs.
int LivesShown(TfrmDigger& dlg)
{
    const Picture life(4410);
    int n = 0;
    while (ShowsPicture(dlg.PB1, {40 + 32 * (n + 1), 540 - TfrmDigger::ShownFrom}, life))
        ++n;
    return n;
}

void Hold(int vk) { KeyState::Press(vk); }
// Presses and releases with no poll in between; the tap test shows the next poll still moves the
// figure.
void Tap(int vk)
{
    KeyState::Press(vk);
    KeyState::Release(vk);
}

// ---------------------------------------------------------------------------
// A planner for the level: a beam search over the rules with the dialog's
// own timing (the world steps every 55 ms and the keys are polled every
// 100 ms, the world first when both are due). At every poll the player holds
// one arrow key or none. The search goes from waypoint to waypoint.

enum Hand { NoKey, KeyLeft, KeyRight, KeyUp, KeyDown };
// The virtual key of each Hand, indexed by the enum; NoKey maps to 0, meaning no key held.
constexpr int kVk[] = {0, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};

// A copy of the game stepped with the dialog's timing, so the planner can try key sequences
// without running the dialog.
struct Playthrough {
    Digger g;
    double start = 0; // the date-time at which the dialog was made
    // Due times in milliseconds after start: the world first steps at 55 and the keys are first
    // polled at 100.
    long worldDue = TfrmDigger::WorldInterval, keysDue = TfrmDigger::KeyInterval;

    // One key poll, and the world steps before it.
    void poll(Hand h)
    {
        static constexpr int dx[] = {0, -1, 1, 0, 0}, dy[] = {0, 0, 0, -1, 1};
        // Every world step due up to this poll runs first, <= letting the world go first on a tie
        // such as 1100 ms. First poll: the step at 55, then 110 > 100 stops; second poll: steps at
        // 110 and 165. Dividing by 86 400 000 turns milliseconds into days of the date-time.
        while (worldDue <= keysDue) {
            g.step(start + worldDue / 86400000.0);
            g.openExitIfComplete();
            worldDue += TfrmDigger::WorldInterval;
        }
        // A held key becomes one test of a move by its dx and dy; NoKey tests nothing.
        if (h != NoKey)
            g.test(dx[h], dy[h]);
        keysDue += TfrmDigger::KeyInterval;
    }
    // Mixes the raw bytes of map and state with the figure's cell; the planner uses it to drop
    // repeated states at one search depth.
    size_t hash() const
    {
        const std::string_view map(&g.map[0][0], sizeof g.map);
        const std::string_view state(reinterpret_cast<const char*>(&g.state[0][0]), sizeof g.state);
        return std::hash<std::string_view>()(map) ^ (std::hash<std::string_view>()(state) * 31) ^
               size_t(g.px * 97 + g.py);
    }
};

struct Waypoint {
    int x = 0, y = 0;   // a cell to reach,
    int diamonds = 0;   // or the count of diamonds to have
};

// The figure may enter empty cells, earth, diamonds and its own cell, and the exit only once open;
// every other code blocks.
bool Passable(const Digger& g, int x, int y)
{
    const char c = g.at(x, y);
    return c == dig::Empty || c == dig::Earth || c == dig::Diamond || c == dig::Figure ||
           (c == dig::Exit && g.exitOpen);
}

// Steps along a shortest way through earth and empty cells to the waypoint
// (to the nearest diamond when collecting); 100 when there is none.
int Distance(const Digger& g, const Waypoint& w)
{
    // Distances start at -1 for unvisited cells; breadth-first order makes the first time a target
    // is taken from the queue its shortest step count.
    std::array<std::array<int, Digger::GridRows>, Digger::GridCols> d;
    for (auto& col : d)
        col.fill(-1);
    std::vector<std::pair<int, int>> queue{{g.px, g.py}};
    d[g.px][g.py] = 0;
    for (size_t i = 0; i < queue.size(); ++i) {
        const auto [x, y] = queue[i];
        // With a diamond count set any diamond is a target; otherwise only the waypoint's cell.
        if (w.diamonds ? g.at(x, y) == dig::Diamond : x == w.x && y == w.y)
            return d[x][y];
        for (auto [nx, ny] : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (Digger::InGrid(nx, ny) && d[nx][ny] < 0 && Passable(g, nx, ny)) {
                d[nx][ny] = d[x][y] + 1;
                queue.push_back({nx, ny});
            }
    }
    // 100 for no way puts such states below any state whose target is fewer than 100 steps away.
    return 100;
}

bool Reached(const Playthrough& r, const Waypoint& w)
{
    // A win counts as reaching any waypoint.
    return r.g.won || (w.diamonds ? r.g.collected >= w.diamonds : r.g.px == w.x && r.g.py == w.y);
}

// Standing still for a second is survived.
bool Safe(Playthrough r)
{
    // The run is taken by value, so ten idle polls, one second at 100 ms, are tried on a copy.
    for (int i = 0; i < 10 && r.g.alive; ++i)
        r.poll(NoKey);
    return r.g.alive;
}

// For each waypoint in order, searches one poll per depth from the current run, keeping the best
// BeamWidth states; the keys found so far carry into the next waypoint. Returns the whole key list
// once the game is won, and nullopt if a waypoint is not reached within MaxPolls polls (40 s) or
// the route ends without a win.
std::optional<std::vector<Hand>> Plan(Playthrough run, const std::vector<Waypoint>& route)
{
    constexpr size_t BeamWidth = 400;
    constexpr int MaxPolls = 400;
    struct Node {
        Playthrough run;
        std::vector<Hand> keys;
        double score;
    };
    std::vector<Hand> keys;
    for (const Waypoint& w : route) {
        // Each waypoint's beam starts from the state and keys at which the last waypoint was
        // reached.
        std::vector<Node> beam{{run, keys, 0}};
        bool reached = false;
        for (int depth = 0; depth < MaxPolls && !reached; ++depth) {
            std::vector<Node> next;
            // seen is new at every depth, so a state is dropped only as a repeat of another at the
            // same depth.
            std::unordered_set<size_t> seen;
            for (const Node& n : beam) {
                for (Hand h : {NoKey, KeyLeft, KeyRight, KeyUp, KeyDown}) {
                    Node c{n.run, n.keys, 0};
                    c.run.poll(h);
                    c.keys.push_back(h);
                    // Dead states are dropped unless the step won the game.
                    if (!c.run.g.alive && !c.run.g.won)
                        continue;
                    if (!seen.insert(c.run.hash()).second)
                        continue;
                    // A reached waypoint counts only if the figure then survives standing still
                    // for a second, so the next search does not start from a state about to be
                    // killed; it ends the expansion of the whole depth.
                    if (Reached(c.run, w) && (c.run.g.won || Safe(c.run))) {
                        run = c.run;
                        keys = c.keys;
                        reached = true;
                        break;
                    }
                    // Each diamond outweighs 100 steps of distance, and a pressed key costs 0.01
                    // so standing still wins a tie: 3 diamonds, 5 steps and a key give 3000 - 50 -
                    // 0.01 = 2949.99.
                    c.score = c.run.g.collected * 1000.0 - Distance(c.run.g, w) * 10.0 - (h != NoKey) * 0.01;
                    next.push_back(std::move(c));
                }
                if (reached)
                    break;
            }
            // No surviving new state means there is no way onward.
            if (next.empty())
                return std::nullopt;
            // Best scores first; the cut keeps at most BeamWidth states for the next depth.
            std::sort(next.begin(), next.end(), [](const Node& a, const Node& b) { return a.score > b.score; });
            if (next.size() > BeamWidth)
                next.resize(BeamWidth);
            beam = std::move(next);
        }
        if (!reached)
            return std::nullopt;
        // Later waypoints are skipped once the game is won.
        if (run.g.won)
            return keys;
    }
    return std::nullopt;
}

} // namespace

// ---------------------------------------------------------------------------
// The window.

TEST_F(DiggerDialog, TheMenuSitsAboveTheClientArea)
{
    TfrmDigger dlg(nullptr);
    const int top = dlg.MM1->ClientTop();
    EXPECT_GT(top, 0);
    // The client area is 789 by 592 under a menu of height top, and the paint box fills the panel.
    EXPECT_EQ(dlg.size(), QSize(789, 592 + top));
    EXPECT_EQ(dlg.MM1->geometry(), QRect(0, 0, 789, top));
    EXPECT_EQ(dlg.Panel1->geometry(), QRect(0, top, 789, 592));
    EXPECT_EQ(dlg.PB1->geometry(), QRect(0, 0, 789, 592));
    EXPECT_EQ(dlg.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(dlg.Zurcksetzen1->Caption(), QStringLiteral("Zurücksetzen"));
    // Return triggers the reset command; the tests send it through Key(&dlg, Qt::Key_Return).
    EXPECT_TRUE(dlg.Zurcksetzen1->shortcuts().contains(QKeySequence(Qt::Key_Return)));
    EXPECT_EQ(dlg.Timer1.Interval(), 55);
    EXPECT_EQ(dlg.Timer2.Interval(), 100);
    EXPECT_TRUE(dlg.Timer1.Enabled());
    EXPECT_TRUE(dlg.Timer2.Enabled());
}

TEST_F(DiggerDialog, TheFirstAttemptShowsFourLives)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    // Advancing one world interval lets the first world step run before the picture is read.
    clock.Advance(55);
    EXPECT_EQ(dlg.game().lives, 4);
    EXPECT_EQ(LivesShown(dlg), 4);
}

// ---------------------------------------------------------------------------
// The picture.

TEST_F(DiggerDialog, DrawsEveryCellWithItsPictureOnTheBlackArea)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    clock.Advance(55);
    std::array<TBitmap, 11> pictures;
    for (int i = 0; i < 11; ++i)
        pictures[i].LoadFromResourceID(4400 + i);
    // Cells run from 1 to Cols and 1 to Rows; diamonds are skipped because the shimmer bars cover
    // part of them.
    for (int x = 1; x <= Digger::Cols; ++x)
        for (int y = 1; y <= Digger::Rows; ++y) {
            const char code = dlg.game().map[x][y];
            const TPoint at = dlg.CellOrigin(x, y);
            if (code == dig::Diamond)
                continue; // the shimmer runs over it
            if (const int n = PictureOf(code))
                EXPECT_TRUE(ShowsPicture(dlg.PB1, at, pictures[n - 4400])) << x << "," << y << " " << code;
            else
                EXPECT_TRUE(AllOneColour(dlg.PB1, Bounds(at.X, at.Y, 32, 32), clBlack)) << x << "," << y;
        }
    // Cell (1, 1) sits at (74, 82) of a picture drawn 30 pixels up.
    EXPECT_EQ(dlg.CellOrigin(1, 1), (TPoint{74, 52}));
    // The black area is Rectangle(71, 80, 716, 532), 30 pixels up.
    EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(71, 50), clBlack);
    EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(715, 501), clBlack);
    EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(70, 50), clWhite);
    EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(716, 501), clWhite);
    EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(715, 502), clWhite);
    EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(71, 49), clWhite);
}

TEST_F(DiggerDialog, WritesTheCountsTheTimeAndTheHints)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    // Painted with no clock advance, so the time still reads the full allowance.
    dlg.PB1Paint();
    const int up = TfrmDigger::ShownFrom;
    EXPECT_TRUE(ShowsText(dlg.PB1, 70, 50 - up, "Diamanten 21", 12).shown);
    EXPECT_TRUE(ShowsText(dlg.PB1, 480, 50 - up, "gesammelte Diamanten 0", 12).shown);
    EXPECT_TRUE(ShowsText(dlg.PB1, 340, 50 - up, "Zeit 3:20", 12).shown);
    EXPECT_TRUE(ShowsText(dlg.PB1, 240, 560 - up, "Der Wichtel muss 21 Diamanten sammeln und zum Ausgang gelangen!", 9)
                    .shown);
    EXPECT_TRUE(ShowsText(dlg.PB1, 240, 580 - up, "Aber Vorsicht vor den Monstern!", 9).shown);

    // One second later the time shows a second less; collected is read when painting.
    clock.Advance(1000);
    dlg.game().collected = 7;
    dlg.PB1Paint();
    EXPECT_TRUE(ShowsText(dlg.PB1, 340, 50 - up, "Zeit 3:19", 12).shown);
    EXPECT_TRUE(ShowsText(dlg.PB1, 480, 50 - up, "gesammelte Diamanten 7", 12).shown);
}

TEST_F(DiggerDialog, DiamondsShimmerWithTwoClimbingBars)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    const Picture diamond(4403);
    // The diamond at (8, 8) lies still on earth.
    for (int steps = 1; steps <= 9; ++steps) {
        clock.Advance(55);
        ASSERT_EQ(dlg.game().map[8][8], dig::Diamond);
        const TPoint at = dlg.CellOrigin(8, 8);
        // Two black bars five rows tall, 16 phases apart on a cycle of 27: phase 3 blackens rows
        // 24 to 28 and, with b = 19, rows 8 to 12; every other pixel is the diamond picture's.
        const int a = dlg.game().phase, b = (a + 16) % 27;
        for (int y = 0; y < 32; ++y) {
            const bool inBar = (y >= 27 - a && y <= 31 - a) || (y >= 27 - b && y <= 31 - b);
            for (int x = 0; x < 32; ++x) {
                const TColor shown = dlg.PB1->Screen().Canvas.Pixel(at.X + x, at.Y + y);
                if (inBar)
                    ASSERT_EQ(shown, clBlack) << "phase " << a << " row " << y;
                else
                    ASSERT_EQ(shown, diamond.Canvas.Pixel(x, y)) << "phase " << a << " row " << y;
            }
        }
    }
}

TEST_F(DiggerDialog, TheExitOpensWithTheRequiredCountAndPulses)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    const Picture exitPicture(4400);
    const TPoint at = dlg.CellOrigin(19, 2);
    // The exit is at (19, 2); 20 diamonds leave it shut over three world steps, and at 21 the next
    // step opens it.
    dlg.game().collected = 20;
    clock.Advance(55 * 3);
    EXPECT_FALSE(dlg.game().exitOpen);
    EXPECT_TRUE(ShowsPicture(dlg.PB1, at, exitPicture));

    dlg.game().collected = 21;
    clock.Advance(55); // this picture opens it
    EXPECT_TRUE(dlg.game().exitOpen);
    std::vector<int> sizes;
    for (int i = 0; i < 9; ++i) {
        clock.Advance(55);
        // h is half the phase, and sizes below 2 are not probed. The probes are the middle of each
        // side and two points just beyond the corners; two pixels either side of the left edge
        // show the exit picture at its x 18 - h and 14 - h.
        const int h = dlg.game().phase / 2, cx = at.X + 16, cy = at.Y + 16;
        sizes.push_back(h);
        if (h < 2)
            continue;
        // A square outline, three pixels wide, in black.
        for (auto [x, y] : {std::pair{cx, cy - h}, {cx, cy + h}, {cx - h, cy}, {cx + h, cy}, {cx - h, cy - h - 1},
                            {cx + h + 1, cy + h}}) {
            EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(x, y), clBlack) << "h " << h << " at " << x << "," << y;
        }
        EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(cx - h + 2, cy), exitPicture.Canvas.Pixel(18 - h, 16));
        EXPECT_EQ(dlg.PB1->Screen().Canvas.Pixel(cx - h - 2, cy), exitPicture.Canvas.Pixel(14 - h, 16));
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{0, 1, 3, 4, 6, 7, 9, 10, 12}));
}

// ---------------------------------------------------------------------------
// The keys.

TEST_F(DiggerDialog, ATapBetweenTwoPollsMovesOneCell)
{
    TfrmDigger dlg(nullptr);
    // The tap falls at 50 ms, between the start and the first poll at 100 ms; the figure starts in
    // column 2.
    clock.Advance(50);
    Tap(VK_RIGHT);
    clock.Advance(50);
    EXPECT_EQ(dlg.game().px, 3);
    // Three more polls with nothing held leave the figure where it is.
    clock.Advance(300);
    EXPECT_EQ(dlg.game().px, 3);
    // The next tap, after a poll that found nothing held, moves again.
    Tap(VK_UP);
    clock.Advance(100);
    // The up tap moves the figure from row 13 to row 12.
    EXPECT_EQ(dlg.game().py, 12);
}

TEST_F(DiggerDialog, KeyEventsReachTheTracker)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    // Real key events, not KeyState calls, reach the tracker that the poll reads.
    QTest::keyPress(&dlg, Qt::Key_Right);
    QTest::keyRelease(&dlg, Qt::Key_Right);
    clock.Advance(100);
    EXPECT_EQ(dlg.game().px, 3);
}

TEST_F(DiggerDialog, AHeldKeyMovesEveryHundredMilliseconds)
{
    TfrmDigger dlg(nullptr);
    Hold(VK_RIGHT);
    std::vector<int> columns;
    // Read every 50 ms, the column changes only at the polls at 100, 200, 300 and 400 ms.
    for (int i = 0; i < 8; ++i) {
        clock.Advance(50);
        columns.push_back(dlg.game().px);
    }
    EXPECT_EQ(columns, (std::vector<int>{2, 3, 3, 4, 4, 5, 5, 6}));
    KeyState::Release(VK_RIGHT);
    // After the release, three polls find nothing held.
    clock.Advance(300);
    EXPECT_EQ(dlg.game().px, 6);
}

TEST_F(DiggerDialog, KeysArePolledLeftRightUpDown)
{
    // Each case holds its keys on a new dialog with the figure at (2, 13) and polls once; only the
    // first held key in the order left, right, up, down moves it, so up beats down and right beats
    // up or down.
    struct Case {
        std::vector<int> held;
        int px, py;
    } cases[] = {
        {{VK_DOWN, VK_UP}, 2, 12},
        {{VK_UP, VK_RIGHT}, 3, 13},
        {{VK_DOWN, VK_RIGHT}, 3, 13},
        // Left comes first; against the wall it is a step that goes nowhere.
        {{VK_RIGHT, VK_LEFT}, 2, 13},
    };
    for (const Case& c : cases) {
        KeyState::ReleaseAll();
        TfrmDigger dlg(nullptr);
        for (int vk : c.held)
            Hold(vk);
        clock.Advance(100);
        EXPECT_EQ(dlg.game().px, c.px);
        EXPECT_EQ(dlg.game().py, c.py);
    }
}

TEST_F(DiggerDialog, KeysDoNothingOnceTheAttemptIsLost)
{
    TfrmDigger dlg(nullptr);
    // With the deadline at now, the next world step ends the attempt by time.
    dlg.game().deadline = Now();
    clock.Advance(55);
    ASSERT_FALSE(dlg.game().alive);
    Hold(VK_UP);
    clock.Advance(500);
    // The figure's cell holds the skeleton and the earth above it is not dug.
    EXPECT_EQ(dlg.game().map[2][13], dig::DeadFigure);
    EXPECT_EQ(dlg.game().map[2][12], dig::Earth);
}

// ---------------------------------------------------------------------------
// Time, lives and game over.

TEST_F(DiggerDialog, TimeOutTurnsTheFigureIntoASkeletonAndHidesTheTime)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    const int up = TfrmDigger::ShownFrom;
    clock.Advance(55);
    EXPECT_TRUE(ShowsText(dlg.PB1, 340, 50 - up, "Zeit 3:19", 12).shown);
    // Hold on a little before the end.
    dlg.game().deadline = Now() + 1.0 / 86400.0;
    clock.Advance(990);
    EXPECT_TRUE(dlg.game().alive);
    EXPECT_TRUE(ShowsText(dlg.PB1, 340, 50 - up, "Zeit 0:00", 12).shown);
    clock.Advance(55);
    EXPECT_FALSE(dlg.game().alive);
    EXPECT_EQ(dlg.game().map[2][13], dig::DeadFigure);
    EXPECT_TRUE(ShowsPicture(dlg.PB1, dlg.CellOrigin(2, 13), Picture(4408)));
    // After the time-out the time text is gone and its box is plain white.
    const TextBox time = ShowsText(dlg.PB1, 340, 50 - up, "Zeit 0:00", 12);
    EXPECT_FALSE(time.shown);
    EXPECT_TRUE(AllOneColour(dlg.PB1, time.box, clWhite));
    EXPECT_TRUE(messages.messages.empty()) << "lives remain";
    EXPECT_TRUE(dlg.Timer1.Enabled());
}

TEST_F(DiggerDialog, EveryRestartCostsALifeUntilTheGameIsOver)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    std::vector<int> lives;
    clock.Advance(55);
    lives.push_back(LivesShown(dlg));
    // Each Return restarts and costs one life; the caption stays the reset caption while lives
    // remain.
    for (int i = 0; i < 4; ++i) {
        Key(&dlg, Qt::Key_Return);
        clock.Advance(55);
        lives.push_back(LivesShown(dlg));
        EXPECT_EQ(dlg.Zurcksetzen1->Caption(), QStringLiteral("Zurücksetzen"));
    }
    EXPECT_EQ(lives, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(dlg.game().lives, 0);
    EXPECT_TRUE(messages.messages.empty());

    // The last attempt runs out of time: the world stops and says so.
    dlg.game().deadline = Now();
    clock.Advance(55);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], GameOverText);
    EXPECT_EQ(dlg.Zurcksetzen1->Caption(), QStringLiteral("Neustart"));
    EXPECT_FALSE(dlg.Timer1.Enabled());
    const int phase = dlg.game().phase;
    clock.Advance(550);
    EXPECT_EQ(dlg.game().phase, phase) << "the world stands still";
    EXPECT_EQ(messages.messages.size(), 1u);

    // Enter starts a new game.
    Key(&dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.Zurcksetzen1->Caption(), QStringLiteral("Zurücksetzen"));
    EXPECT_TRUE(dlg.Timer1.Enabled());
    EXPECT_TRUE(dlg.game().alive);
    clock.Advance(55);
    EXPECT_EQ(LivesShown(dlg), 4);
    EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(DiggerDialog, RestartingTheLastAttemptAnnouncesTheGameOverIfDiamondsWereTaken)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    for (int i = 0; i < 4; ++i)
        Key(&dlg, Qt::Key_Return);
    ASSERT_EQ(dlg.game().lives, 0);
    // Without a diamond since the last game over, a new game starts silently.
    Key(&dlg, Qt::Key_Return);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(dlg.game().lives, 4);

    for (int i = 0; i < 4; ++i)
        Key(&dlg, Qt::Key_Return);
    // With total at 3, Return on the last attempt announces the game over, starts a new game with
    // total back at 0, and leaves the caption renamed until the next command.
    dlg.game().total = 3;
    Key(&dlg, Qt::Key_Return);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], GameOverText);
    EXPECT_EQ(dlg.game().lives, 4);
    EXPECT_EQ(dlg.game().total, 0);
    EXPECT_EQ(dlg.Zurcksetzen1->Caption(), QStringLiteral("Neustart")) << "until the next menu command";
    Key(&dlg, Qt::Key_Return);
    EXPECT_EQ(dlg.Zurcksetzen1->Caption(), QStringLiteral("Zurücksetzen"));
}

TEST_F(DiggerDialog, TheWorldKeepsSteppingUnderTheMenuGameOverMessageAndSaysItOnce)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    for (int i = 0; i < 4; ++i)
        Key(&dlg, Qt::Key_Return);
    dlg.game().total = 1;
    dlg.game().deadline = Now() + 0.2 / 86400.0;
    int phaseBefore = -1, phaseAfter = -1;
    // The callback runs while the message box is open; advancing 550 ms there must step the world,
    // changing the phase, and pass the 0.2 s deadline.
    messages.onMessage = [&](const QString&) {
        // While the box is open the last attempt runs out of time.
        phaseBefore = dlg.game().phase;
        clock.Advance(550);
        phaseAfter = dlg.game().phase;
        EXPECT_FALSE(dlg.game().alive);
    };
    Key(&dlg, Qt::Key_Return);
    EXPECT_NE(phaseBefore, phaseAfter) << "the world stepped while the message was open";
    // The attempt lost while the box was open does not show the message a second time.
    EXPECT_EQ(messages.messages.size(), 1u);
    // The new game runs.
    EXPECT_TRUE(dlg.game().alive);
    EXPECT_EQ(dlg.game().lives, 4);
    EXPECT_TRUE(dlg.Timer1.Enabled());
    const int phase = dlg.game().phase;
    clock.Advance(55);
    EXPECT_NE(dlg.game().phase, phase);
}

TEST_F(DiggerDialog, WinningTheLastAttemptIsNoGameOver)
{
    TfrmDigger dlg(nullptr);
    ShowActive(&dlg);
    for (int i = 0; i < 4; ++i)
        Key(&dlg, Qt::Key_Return);
    ASSERT_EQ(dlg.game().lives, 0);
    // The figure stands below the open exit.
    Digger& g = dlg.game();
    // The figure is moved by hand: its start cell emptied, the figure put at (19, 3) under the
    // exit at (19, 2), and the exit opened.
    g.map[2][13] = dig::Empty;
    g.map[19][3] = dig::Figure;
    g.px = 19;
    g.py = 3;
    g.exitOpen = true;
    // RunModal runs the lambda while the dialog is modal and returns its result; the win must
    // close it with mrOk even after more world steps.
    const int result = RunModal(dlg, [&] {
        Hold(VK_UP);
        clock.Advance(100);
        EXPECT_TRUE(g.won);
        clock.Advance(550); // more world steps before the dialog closes
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DiggerDialog, TheCloseBoxGivesCancelAndStopsTheTimers)
{
    TfrmDigger dlg(nullptr);
    const int result = RunModal(dlg, [&] {
        // A close event, as the window's close box sends.
        QCloseEvent e;
        QCoreApplication::sendEvent(&dlg, &e);
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(dlg.Timer1.Enabled());
    EXPECT_FALSE(dlg.Timer2.Enabled());
}

// ---------------------------------------------------------------------------
// The whole game.

TEST_F(DiggerDialog, PlaysTheLevelToTheExitWithTheArrowKeys)
{
    TfrmDigger dlg(nullptr);
    // Dig under the converter chamber from the right so its rocks drop
    // through as diamonds, collect 21, climb through the middle, let the
    // rock beside the exit roll away, and step onto the exit.
    const std::vector<Waypoint> route = {
        {9, 7}, {2, 7}, {0, 0, 21}, {9, 6}, {14, 4}, {15, 3}, {15, 2}, {14, 2}, {19, 2},
    };
    // The planner works on a copy of the game, timed from the current clock time, at which the
    // dialog was made on the still clock.
    const std::optional<std::vector<Hand>> keys = Plan(Playthrough{dlg.game(), Now()}, route);
    ASSERT_TRUE(keys.has_value()) << "the planner found no way";

    int polls = 0;
    const int result = RunModal(dlg, [&] {
        ShowActive(&dlg);
        int held = 0;
        // Each Hand is one 100 ms poll; keys are pressed or released only when the hand changes,
        // so a key stays down across polls, and the old key is released before the new one is
        // pressed.
        for (Hand h : *keys) {
            const int vk = kVk[h];
            if (vk != held) {
                if (held)
                    QTest::keyRelease(&dlg, Qt::Key(QtKeyForVk(held)));
                if (vk)
                    QTest::keyPress(&dlg, Qt::Key(QtKeyForVk(vk)));
                held = vk;
            }
            clock.Advance(100);
            ++polls;
            // Stops feeding keys once the attempt is no longer alive.
            if (!dlg.game().alive)
                break;
        }
        if (held)
            QTest::keyRelease(&dlg, Qt::Key(QtKeyForVk(held)));
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_TRUE(dlg.game().won);
    EXPECT_GE(dlg.game().collected, 21);
    EXPECT_TRUE(messages.messages.empty());
    // 2000 polls at 100 ms are 200 s, the 3:20 shown at the start.
    EXPECT_LT(polls, 2000) << "within the time allowance";
    std::printf("played to the exit in %d key polls (%.1f s)\n", polls, polls / 10.0);
}
