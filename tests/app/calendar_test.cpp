/*
 * Checks the calendar's door table and its shuffle, the main window's layout and star tiles, and
 * what happens when a door is opened. The launch tests swap each entry's FormClass for a fake door
 * whose FormShow queues its own close with a chosen result, and count constructions and
 * destructions through globals to show that each dialog is made fresh and freed. SetRandSeed fixes
 * the shuffle before each window is built, and the last test opens every real door and closes it
 * with a zero-time timer that finds the active modal dialog.
 */
#include "app/advent_main.h"
#include "app/tiles.h"
#include "app/door_forms.h"
#include "support/testing.h"
#include "ui/application.h"
#include "base/random.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>
#include <memory>
#include <stdexcept>
#include <typeindex>

using namespace app;
using namespace ui;
using namespace testing_support;

TEST(DoorTable, HasTheTwentyFourDoorsInOrder)
{
    const char* captions[] = {"Geschenke", "Quadrate", "Diamanten", "Test",      "Puzzle",      "Walze",
                              "Licht",     "Ziffern",  "Lager",     "512",       "Kubus",       "Muster",
                              "Tannenbaum", "Warehouse", "Weisheit", "Parkhaus", "Zahlen",      "Kendoku",
                              "Kugel",     "Code",     "Märchen",   "Loyd-Puzzle", "Doctor",    "Weihnachten"};
    for (int i = 0; i < DoorCount; ++i)
        EXPECT_STREQ(RaetselDefs[i].Caption, captions[i]);
}

TEST(DoorTable, ShufflePlacesEveryRowOnce)
{
    // Seed 0 and a large seed are among those tried, so the shuffle is tested at both ends of the
    // seed range.
    for (uint32_t seed : {0u, 1u, 77u, 123456789u}) {
        SetRandSeed(seed);
        TRaetselList list = DoorListFromTable();
        ShuffleDoors(list);
        std::set<int> rows;
        for (const TRaetsel& r : list) {
            rows.insert(r.Index);
            // Caption and form class must travel with the index, so a shuffled entry still opens
            // the door of its own row.
            EXPECT_EQ(r.Caption, RaetselDefs[r.Index].Caption);
            EXPECT_EQ(r.FormClass, RaetselDefs[r.Index].FormClass);
        }
        // Twenty-four distinct indices in a list of twenty-four entries means each row sits in
        // exactly one place.
        EXPECT_EQ(rows.size(), 24u);
    }
}

TEST(DoorTable, ShuffleOfOneSeed)
{
    // For i = 0..23 the places i and Random(24 - i) + i change places.
    SetRandSeed(2014);
    TRaetselList list = DoorListFromTable();
    ShuffleDoors(list);
    // The places that seed 2014 yields under the swap rule above; a change to Random or to the
    // order of draws changes this list.
    const int expected[DoorCount] = {4, 23, 17, 21, 10, 20, 11, 1, 7, 13, 12, 15, 2, 5, 18, 6, 19, 3, 14, 16, 22, 8, 9, 0};
    for (int i = 0; i < DoorCount; ++i)
        EXPECT_EQ(list[i].Index, expected[i]) << "place " << i;
}

TEST(DoorTable, DrawOfItsOwnPlaceKeepsTheEntry)
{
    // Find a seed whose first draw is 0: place 0 keeps row 0, and no later
    // step touches place 0 again.
    uint32_t seed = 0;
    // Seeds are tried upward until the first draw of Random(24) is 0; reseeding with it afterwards
    // makes the shuffle see that same first draw.
    for (;; ++seed) {
        SetRandSeed(seed);
        if (Random(24) == 0)
            break;
    }
    SetRandSeed(seed);
    TRaetselList list = DoorListFromTable();
    ShuffleDoors(list);
    EXPECT_EQ(list[0].Index, 0);
}

TEST(Calendar, WindowHasItsSizeTitleAndControls)
{
    SetRandSeed(5);
    TfrmAdventMain frm;
    EXPECT_EQ(frm.size(), QSize(922, 696));
    EXPECT_EQ(frm.windowTitle(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(frm.lbTitle->Caption(), "Zwirnel-Adventskalender 2014");
    EXPECT_EQ(frm.lbTitle->pos(), QPoint(48, 2));
    // The control strip lies along the bottom: 651 + 45 = 696, the window's height, just below the
    // calendar picture.
    EXPECT_EQ(frm.paSteuerung->geometry(), QRect(0, 651, 922, 45));
    EXPECT_EQ(frm.imgKalender->geometry(), QRect(0, 0, 922, 651));
    EXPECT_EQ(frm.imgKalender->Picture.Width(), 922);
    EXPECT_EQ(frm.imgKalender->Picture.Height(), 651);
    EXPECT_EQ(frm.imgKalender->Picture.PixelFormat(), pf24bit);
    EXPECT_FALSE(frm.imgSterne->isVisibleTo(&frm));
    // The star strip is 3360 pixels wide, 24 frames of 140 pixels, and is never shown itself.
    EXPECT_EQ(frm.imgSterne->Picture.Width(), 3360);
}

TEST(Calendar, ButtonsSitOnTheirTilesWithTheirCaptions)
{
    SetRandSeed(11);
    TfrmAdventMain frm;
    for (int i = 0; i < DoorCount; ++i) {
        const QPushButton* b = frm.Raetsel[i].Button;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text().toStdString(), frm.Raetsel[i].Caption);
        // Six buttons per row, 148 pixels apart across and 156 down; place 23 is column 5, row 3,
        // giving 5 * 148 + 42 = 782 and 3 * 156 + 136 = 604, as tested below.
        EXPECT_EQ(b->geometry(), QRect((i % 6) * 148 + 42, (i / 6) * 156 + 136, 98, 25));
        // The tag holds the place, not the door's row in the table.
        EXPECT_EQ(b->property("tag").toInt(), i);
        // The button covers the tile's lowest 24 rows and one row below it.
        const TPoint tile = TilePlace(i);
        EXPECT_EQ(b->geometry().top(), tile.Y + 140 - 24);
        EXPECT_EQ(b->geometry().left(), tile.X + 22);
    }
    EXPECT_EQ(frm.Raetsel[0].Button->pos(), QPoint(42, 136));
    EXPECT_EQ(frm.Raetsel[23].Button->pos(), QPoint(782, 604));
}

TEST(Calendar, EachTileShowsTheStarOfItsDoor)
{
    SetRandSeed(3);
    TfrmAdventMain frm;
    const TBitmap& strip = frm.imgSterne->Picture;
    const TBitmap& cal = frm.imgKalender->Picture;
    for (int i = 0; i < DoorCount; ++i) {
        const int k = frm.Raetsel[i].Index;
        const TPoint at = TilePlace(i);
        int agree = 0, total = 0;
        // Every third pixel of the 140 x 140 tile is sampled, 47 * 47 = 2209 points, and more than
        // 98 percent of them must agree on white with frame k of the strip.
        for (int y = 0; y < 140; y += 3)
            for (int x = 0; x < 140; x += 3) {
                const bool white = strip.Canvas.Pixel(140 * k + x, y) == clWhite;
                agree += white == (cal.Canvas.Pixel(at.X + x, at.Y + y) == clWhite);
                ++total;
            }
        EXPECT_GT(agree, total * 98 / 100) << "place " << i << " frame " << k;
    }
    EXPECT_EQ(cal.Canvas.Pixel(10, 10), clWhite);
}

// ---------------------------------------------------------------------------
// Opening a door

namespace {

// g_alive counts fake doors now living, g_made every one ever built, and g_result is the result
// each fake closes with.
int g_alive = 0;
int g_made = 0;
int g_result = mrOk;

class FakeDoor : public DoorDialog {
public:
    explicit FakeDoor(QWidget* owner) : DoorDialog(owner, 200, 100)
    {
        ++g_alive;
        ++g_made;
    }
    ~FakeDoor() override { --g_alive; }

protected:
    void FormShow() override
    {
        // The result is set from the event loop once the dialog is showing, and at that moment the
        // calendar must be minimised.
        QTimer::singleShot(0, this, [this] {
            if (MainForm()) {
                EXPECT_TRUE(MainForm()->isMinimized());
            }
            SetModalResult(g_result);
        });
    }
};

DoorDialog* makeFake(QWidget* owner) { return new FakeDoor(owner); }
// The exception's text is what the calendar must show as its message.
DoorDialog* makeBroken(QWidget*) { throw std::runtime_error("Tür klemmt"); }

struct Launch : ::testing::Test {
    TfrmAdventMain frm;
    MessageRecorder rec;
    void SetUp() override
    {
        g_alive = g_made = 0;
        SetMainForm(&frm);
        frm.show();
        // Every entry opens a fake door, so the launch tests run no real door.
        for (TRaetsel& r : frm.Raetsel)
            r.FormClass = makeFake;
    }
    // The main form is unset again so later tests do not see this fixture's window.
    void TearDown() override { SetMainForm(nullptr); }
};

} // namespace

TEST_F(Launch, OnlyAbortIsAnsweredAndTheCalendarComesBack)
{
    struct Case {
        int result;
        int messages;
    } cases[] = {{mrOk, 0}, {mrCancel, 0}, {mrAbort, 1}, {7, 0}};
    bool minimisedAtMessage = false;
    // Records whether the calendar was still minimised when the message appeared.
    rec.onMessage = [&](const QString&) { minimisedAtMessage = frm.isMinimized(); };
    for (const Case& c : cases) {
        rec.messages.clear();
        g_result = c.result;
        frm.RaetselButtonHandler(frm.Raetsel[4].Button);
        ASSERT_EQ(rec.messages.size(), size_t(c.messages)) << c.result;
        if (c.messages) {
            EXPECT_EQ(rec.messages[0], "Leider falsch!");
            EXPECT_TRUE(minimisedAtMessage) << "the calendar comes back only after the message";
        }
        EXPECT_EQ(g_alive, 0) << "the dialog is freed";
        EXPECT_FALSE(frm.isMinimized());
    }
    // g_result goes back to mrOk so the next test starts with a fake that closes with mrOk.
    g_result = mrOk;
}

TEST_F(Launch, TheButtonOpensAFreshDialogEveryTime)
{
    g_result = mrCancel;
    Click(frm.Raetsel[9].Button, 10, 10);
    Click(frm.Raetsel[9].Button, 10, 10);
    // Two presses build two dialogs, and both are freed again.
    EXPECT_EQ(g_made, 2);
    EXPECT_EQ(g_alive, 0);
    g_result = mrOk;
}

TEST_F(Launch, ADoorThatFailsIsReportedAndTheCalendarComesBack)
{
    frm.Raetsel[2].FormClass = makeBroken;
    Click(frm.Raetsel[2].Button, 10, 10);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0], "Tür klemmt");
    EXPECT_FALSE(frm.isMinimized());
    EXPECT_EQ(g_alive, 0);
}

// Each row of the door table makes a dialog of its own door's class.
namespace {
struct DoorRow {
    const char* caption;
    std::type_index form;
};
// The dialog class expected for each row of the table, in the same order as the captions above.
const DoorRow doorRows[DoorCount] = {
    {"Geschenke", typeid(doors::TfrmVexed)},     {"Quadrate", typeid(doors::TfrmQuadrate)},
    {"Diamanten", typeid(doors::TfrmDigger)},    {"Test", typeid(doors::TfrmWichtelTest)},
    {"Puzzle", typeid(doors::TfrmPuzzle)},       {"Walze", typeid(doors::TfrmRubik3)},
    {"Licht", typeid(doors::TfrmAkari)},         {"Ziffern", typeid(doors::TfrmPiFehler)},
    {"Lager", typeid(doors::TfrmSokoban)},       {"512", typeid(doors::Tfrm2048)},
    {"Kubus", typeid(doors::TfrmSudokubus)},     {"Muster", typeid(doors::TfrmMuster)},
    {"Tannenbaum", typeid(doors::TfrmPentomino)}, {"Warehouse", typeid(doors::TfrmLabyrinth)},
    {"Weisheit", typeid(doors::TfrmAlberti)},    {"Parkhaus", typeid(doors::TfrmParken)},
    {"Zahlen", typeid(doors::TfrmZahlenraten)},  {"Kendoku", typeid(doors::TfrmKendoku)},
    {"Kugel", typeid(doors::TfrmVier)},          {"Code", typeid(doors::TfrmQRCode)},
    {"Märchen", typeid(doors::TfrmMaerchen)},    {"Loyd-Puzzle", typeid(doors::TfrmLoyd)},
    {"Doctor", typeid(doors::TfrmDoctor)},       {"Weihnachten", typeid(doors::TfrmSchiebebild)},
};

class DoorTableRow : public ::testing::TestWithParam<int> {};
} // namespace

TEST_P(DoorTableRow, MakesTheDialogOfItsDoor)
{
    const int row = GetParam();
    EXPECT_STREQ(RaetselDefs[size_t(row)].Caption, doorRows[row].caption);
    std::unique_ptr<DoorDialog> door(RaetselDefs[size_t(row)].FormClass(nullptr));
    ASSERT_NE(door, nullptr);
    // typeid of the dereferenced pointer gives the dynamic class of the dialog, not DoorDialog.
    EXPECT_TRUE(std::type_index(typeid(*door)) == doorRows[row].form) << "made a " << typeid(*door).name();
}

INSTANTIATE_TEST_SUITE_P(EveryDoor, DoorTableRow, ::testing::Range(0, DoorCount),
                         [](const ::testing::TestParamInfo<int>& info) { return DoorTestName(info.param); });

TEST_F(Launch, RealDoorsOpenAsTheirClassAndClose)
{
    // Every door of the table opens from its button as the class of its row
    // and closes with its close box; none may report an error on the way.
    frm.Raetsel = [&] {
        TRaetselList list = frm.Raetsel;
        for (TRaetsel& r : list)
            r.FormClass = RaetselDefs[r.Index].FormClass;
        return list;
    }();
    for (int i = 0; i < DoorCount; ++i) {
        const TRaetsel& door = frm.Raetsel[i];
        bool looked = false;
        std::type_index opened = typeid(void);
        // The closer is queued before the door opens and runs inside the door's modal loop,
        // closing whichever door dialog is active.
        QTimer::singleShot(0, [&] {
            looked = true;
            if (auto* d = dynamic_cast<DoorDialog*>(QApplication::activeModalWidget())) {
                opened = typeid(*d);
                d->Close();
            }
        });
        frm.RaetselButtonHandler(door.Button);
        // A door that never showed leaves the closer waiting: it runs now and
        // finds no door, instead of closing the next one.
        Settle();
        EXPECT_TRUE(looked) << door.Caption;
        EXPECT_TRUE(opened == doorRows[door.Index].form) << door.Caption << " opened as " << opened.name();
    }
    EXPECT_TRUE(rec.messages.empty());
}
