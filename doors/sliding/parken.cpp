/*
 * Reads car-park cases from a level text, lays them out in pixels and plays one case as a game.
 * ParseCases turns each CASE block into a TCase whose vehicles are numbered in line order and
 * placed on its board to show that they fit. ParkGeometry and ParkPointer map pointer positions to
 * vehicles and cells. Parken loads a stored case into current: pickUp selects a vehicle, dragTo
 * slides it cell by cell towards a target cell, and release ends the drag. The case is solved when
 * the target vehicle reaches the exit cell.
 */
#include "doors/sliding/parken.h"
#include "base/text_lines.h"

#include <cctype>
#include <cstdlib>

namespace doors {

TCase::TCase()
{
    // Every slot carries its number from the start, 1 to MaxVehicles, so an unused slot already
    // knows which vehicle it is.
    for (int n = 1; n <= MaxVehicles; ++n)
        vehicles[size_t(n)].number = n;
}

void TCase::assignCase(const TCase& other)
{
    count = other.count;
    vehicles = other.vehicles;
    target = other.target;
    exitSide = other.exitSide;
    exitCol = other.exitCol;
    exitRow = other.exitRow;
    name = other.name;
    board = other.board;
    solved = false;
}

void TCase::clearBoard() { board.fill(0); }

bool TCase::place(int n, bool winTest)
{
    Tvehicle& v = vehicle(n);
    // A vehicle of no length would stand nowhere.
    if (!v.active || v.size < 1)
        return false;
    // All cells are checked before any is written, so a failed placement leaves the board
    // unchanged. Cells that already hold n count as free, so a vehicle can be placed again where
    // it stands.
    for (int i = 0; i < v.size; ++i) {
        const int c = v.cellCol(i), r = v.cellRow(i);
        if (!board.onBoard(c, r) || (board[c][r] != 0 && board[c][r] != n))
            return false;
    }
    for (int i = 0; i < v.size; ++i)
        board[v.cellCol(i)][v.cellRow(i)] = n;
    if (winTest && n == target && atExit(n))
        solved = true;
    return true;
}

bool TCase::atExit(int n) const
{
    const Tvehicle& v = vehicle(n);
    // Only the vehicle's first cell is compared, against the column and row worked out from the
    // target's exit.
    return v.col == exitCol && v.row == exitRow;
}

// ---------------------------------------------------------------------------
// The level text

namespace {

struct ColourRow {
    const char* name;
    base::TColor colour;
};

constexpr ColourRow Colours[] = {
    {"RED", 255},
    {"LIME", 65280},
    {"ORANGE", base::RGB(251, 158, 67)},
    {"PURPLE", 8388736},
    {"LTPURPLE", base::RGB(201, 169, 191)},
    {"YELLOW", 65535},
    {"LTYELLOW", base::RGB(245, 239, 141)},
    {"BLUE", 16711680},
    {"DKBLUE", base::RGB(0, 0, 160)},
    {"LTBLUE", base::RGB(0, 238, 225)},
    {"AQUA", 16776960},
    {"FUCHSIA", 16711935},
    {"PINK", 16711935},
    {"GRAY", 12632256},
    {"DKGRAY", base::RGB(10, 80, 55)},
    {"GREEN", 32768},
    {"LTGREEN", base::RGB(84, 207, 142)},
    {"DKGREEN", base::RGB(36, 154, 27)},
    {"OLIVE", 32896},
    {"WHITE", 16777215},
    {"TAN", base::RGB(245, 206, 177)},
    {"LTBROWN", base::RGB(245, 206, 177)},
};

int exitSideOf(const std::string& field)
{
    // Callers pass only a non-empty field. Any first letter other than D, L or U, in either case,
    // means the right side.
    switch (std::toupper(static_cast<unsigned char>(field[0]))) {
    case 'D':
        return pdDown;
    case 'L':
        return pdLeft;
    case 'U':
        return pdUp;
    default:
        return pdRight;
    }
}

std::string field(const std::vector<std::string>& fields, size_t i)
{
    // A missing field reads as empty, which DirectionOf treats as no direction and ParseCases
    // treats as no exit.
    return i < fields.size() ? fields[i] : std::string();
}

// A line of nothing but blanks and tabs counts as empty.
bool emptyLine(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// A vehicle read from line i of a level text: column, row, direction,
// length, colour and, for the target, the side of the exit. Column, row and
// length must be numbers.
Tvehicle readVehicle(const LevelText& text, size_t i, std::string& exit)
{
    // A LevelTextError raised while reading this line is caught in ParseCases, where it becomes
    // the case's error.
    const std::vector<std::string> fields = text.fields(i);
    Tvehicle v;
    v.col = text.fieldNumber(i, 0);
    v.row = text.fieldNumber(i, 1);
    const int direction = DirectionOf(field(fields, 2));
    if (direction >= 0)
        v.direction = direction;
    v.size = text.fieldNumber(i, 3);
    const NamedColour colour = ColourByName(field(fields, 4));
    v.colour = colour.colour;
    v.colourName = colour.name;
    v.shape = 2;
    v.brushStyle = 0;
    exit = field(fields, 5);
    return v;
}

// Names are texts of up to 255 bytes; a character is never cut in two.
std::string caseName(std::string name)
{
    if (name.size() <= 255)
        return name;
    size_t n = 255;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to a byte that
    // starts one. If a two-byte ü fills bytes 254 and 255, n stops at 254 and 254 bytes are kept.
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
        --n;
    return name.substr(0, n);
}

} // namespace

NamedColour ColourByName(const std::string& name)
{
    // Matching ignores ASCII case, and the name returned is the table's, so "pink" comes back as
    // "PINK". An unknown name gives MAROON.
    const std::string key = base::UpperCaseAscii(name);
    for (const ColourRow& row : Colours)
        if (key == row.name)
            return {row.colour, row.name};
    return {128, "MAROON"};
}

int DirectionOf(const std::string& field)
{
    // Only the first letter counts, so "Links" means left; an empty or unknown field gives -1.
    if (field.empty())
        return -1;
    switch (std::toupper(static_cast<unsigned char>(field[0]))) {
    case 'L':
        return pdLeft;
    case 'R':
        return pdRight;
    case 'U':
        return pdUp;
    case 'D':
        return pdDown;
    default:
        return -1;
    }
}

TCaseList ParseCases(const LevelText& text, std::vector<std::string>* dropped)
{
    struct Parsed {
        TCase c;
        std::vector<size_t> lines; // the line of each vehicle
        std::string error;         // why it cannot be played
    };
    std::vector<Parsed> parsed;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string& line = text[i];
        // The emptiness test runs first, so line[0] exists when the comment mark ';' is tested.
        if (emptyLine(line) || line[0] == ';')
            continue;
        const std::vector<std::string> fields = text.fields(i);
        if (base::UpperCaseAscii(fields[0]) == "CASE") {
            parsed.emplace_back();
            parsed.back().c.name = caseName(field(fields, 1));
            continue;
        }
        if (parsed.empty())
            continue; // before the first case
        Parsed& p = parsed.back();
        // After the first error, the case's remaining lines are skipped up to the next CASE line.
        if (!p.error.empty())
            continue;
        TCase& c = p.c;
        if (c.count == TCase::MaxVehicles) {
            p.error = text.message(i, "höchstens " + std::to_string(TCase::MaxVehicles) + " Fahrzeuge im Fall");
            continue;
        }
        std::string exit;
        Tvehicle v;
        try {
            v = readVehicle(text, i, exit);
        } catch (const LevelTextError& e) {
            p.error = e.what();
            continue;
        }
        // Vehicle numbers follow the order of the lines, starting at 1 for the first vehicle of
        // each case.
        v.number = ++c.count;
        c.vehicle(v.number) = v;
        p.lines.push_back(i);
        // A line with an exit field marks the target, and a later such line replaces an earlier
        // one.
        if (!exit.empty()) {
            c.target = v.number;
            c.exitSide = exitSideOf(exit);
            switch (c.exitSide) {
            case pdLeft:
                c.exitCol = 1, c.exitRow = v.row;
                break;
            case pdRight:
                c.exitCol = 7 - v.size, c.exitRow = v.row;
                break;
            case pdUp:
                c.exitCol = v.col, c.exitRow = 1;
                break;
            default:
                c.exitCol = v.col, c.exitRow = 7 - v.size;
                break;
            }
        }
    }

    TCaseList cases;
    for (Parsed& p : parsed) {
        // The second pass places the vehicles in number order on an empty board, and the first one
        // that leaves the board or overlaps another names its own line in the error. Cases with an
        // error are left out, and their messages go to dropped when it is given.
        p.c.clearBoard();
        for (int n = 1; n <= p.c.count && p.error.empty(); ++n)
            if (!p.c.place(n, false))
                p.error = text.message(p.lines[size_t(n - 1)], "ein Fahrzeug auf freien Feldern des Parkhauses");
        if (p.error.empty())
            cases.push_back(p.c);
        else if (dropped)
            dropped->push_back(p.error);
    }
    return cases;
}

// ---------------------------------------------------------------------------
// The geometry

ParkGeometry ParkGeometry::ForWidth(int width)
{
    ParkGeometry g;
    // For example, width 600 gives gap 6 and a board starting at 7, 7. A vehicle's short side is
    // cell - gap.
    g.cell = width / TCase::Size;
    g.gap = width / 100;
    g.inner = g.cell - g.gap;
    g.board = {g.cell, g.gap + 1, g.gap + 1, CellRounding::Truncate};
    return g;
}

base::TRect ParkGeometry::rect(const Tvehicle& v) const
{
    // With cell 80 and gap 4, a vehicle of length 2 is 156 × 76 pixels lying and 76 × 156
    // standing.
    const int length = v.size * cell - gap;
    return base::Bounds(board.left(v.col), board.top(v.row), v.horizontal() ? length : inner,
                      v.horizontal() ? inner : length);
}

base::TPoint ParkGeometry::centre(const Tvehicle& v) const
{
    const base::TRect r = rect(v);
    return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}

int ParkGeometry::vehicleAt(const TCase& c, int x, int y) const
{
    // The lowest-numbered active vehicle under the point is returned; 0 means there is none.
    for (int n = 1; n <= c.count; ++n)
        if (c.vehicle(n).active && rect(c.vehicle(n)).Contains(x, y))
            return n;
    return 0;
}

void ParkGeometry::targetCell(const Tvehicle& v, int x, int y, int& col, int& row) const
{
    // The pointer counts from the paint box's corner, not from the board's.
    const BoardGeometry pointer{cell, 0, 0, CellRounding::Truncate};
    const base::TRect r = rect(v);
    // Half the vehicle's size is subtracted, so a pointer at its centre names its first cell. A
    // result outside 0..Size sets both to 0, which dragTo ignores.
    col = pointer.columnAt(x - r.Width() / 2);
    row = pointer.rowAt(y - r.Height() / 2);
    if (col < 0 || col > TCase::Size || row < 0 || row > TCase::Size)
        col = row = 0;
}

void ParkPointer::grab(base::TPoint centre)
{
    last = centre;
    offset = base::Point(0, 0);
}

void ParkPointer::grabbedAt(base::TPoint pointer)
{
    // The offset carries the pointer to the grabbed vehicle's centre, so later positions plus the
    // offset track where that centre should go. grab must come first, to set last to the centre.
    offset = base::Point(last.X - pointer.X, last.Y - pointer.Y);
    last = pointer;
}

bool ParkPointer::moveTo(const ParkGeometry& g, const Tvehicle& v, int x, int y, int& col, int& row)
{
    // Moves of under 6 pixels on both axes since the last accepted position are ignored, and col
    // and row are left untouched.
    if (std::abs(x - last.X) < 6 && std::abs(y - last.Y) < 6)
        return false;
    last = base::Point(x, y);
    g.targetCell(v, x + offset.X, y + offset.Y, col, row);
    return true;
}

ParkFrame FrameAround(const ParkGeometry& g, const base::TRect& box)
{
    // With gap 4, m is 10 and the outer rectangle runs from 9 pixels left of the box to 11 pixels
    // right of it; the inner one lies 4 pixels inside.
    const int m = 2 * g.gap + 2;
    const base::TRect outer = base::Rect(box.Left - m + 1, box.Top - m + 1, box.Right + m + 1, box.Bottom + m + 1);
    return {outer, base::Rect(outer.Left + 4, outer.Top + 4, outer.Right - 4, outer.Bottom - 4)};
}

base::TRect ExitSign(const TCase& c, const ParkGeometry& g, const base::TRect& box)
{
    const int side = g.inner;
    int left = 0, top = 0;
    switch (c.exitSide) {
    case pdRight:
        // On the right the sign starts just past the last column; on the left and at the top it
        // ends where the board begins.
        left = box.Left + TCase::Size * g.cell;
        top = box.Top + g.board.top(c.exitRow);
        break;
    case pdLeft:
        left = box.Left + g.board.x0 - side;
        top = box.Top + g.board.top(c.exitRow);
        break;
    case pdUp:
        left = box.Left + g.board.left(c.exitCol);
        top = box.Top + g.board.y0 - side;
        break;
    default: {
        // Below the car park the sign keeps its own pitch of a cell and a gap.
        const base::TRect inner = FrameAround(g, box).inner;
        left = inner.Left + g.gap + 2 + (c.exitCol - 1) * (g.cell + g.gap);
        top = inner.Bottom - 2 * g.gap + 1;
        break;
    }
    }
    return base::Bounds(left, top, side, side);
}

std::vector<std::string> CaseGroups(const TCaseList& cases)
{
    std::vector<std::string> groups;
    for (const TCase& c : cases) {
        // A name without '-' forms its own group. Groups keep the order of their first case and
        // appear only once.
        const std::string g = c.name.substr(0, c.name.find('-'));
        bool known = false;
        for (const std::string& k : groups)
            known = known || k == g;
        if (!known)
            groups.push_back(g);
    }
    return groups;
}

std::vector<std::string> GroupEntries(const TCaseList& cases, const std::string& group)
{
    std::vector<std::string> entries;
    for (size_t k = 1; k <= cases.size(); ++k) {
        const std::string& name = cases[k - 1].name;
        if (name.substr(0, name.find('-')) != group)
            continue;
        // Each entry carries the case's 1-based position in the whole list, padded to two digits
        // below 10, as in "07 A-3"; EntryCase reads that number back with atoi.
        entries.push_back((k < 10 ? "0" : "") + std::to_string(k) + " " + name);
    }
    return entries;
}

int EntryCase(const std::string& entry) { return std::atoi(entry.c_str()); }

// ---------------------------------------------------------------------------
// The game

void Parken::parse(const LevelText& text)
{
    dropped.clear();
    cases = ParseCases(text, &dropped);
}

void Parken::load(int n)
{
    // When cases were dropped, the message adds the reason the first one was dropped.
    if (n < 1 || n > int(cases.size()))
        throw LevelTextError("Parkhaus: Leveltext: erwartet den Fall " + std::to_string(n) + ", es gibt aber nur " +
                             std::to_string(cases.size()) +
                             (dropped.empty() ? std::string() : " (verworfen: " + dropped.front() + ")"));
    current.clearBoard();
    current.assignCase(cases[size_t(n - 1)]);
    caseNumber = n;
    // The stored board already holds the vehicles, and placing them again succeeds because each
    // finds its own number in its cells. This runs without the win test.
    for (int k = 1; k <= current.count; ++k)
        current.place(k, false);
    dragging = blockedLow = blockedHigh = false;
    selected = 0;
}

bool Parken::pickUp(int n)
{
    if (current.solved || n < 1 || n > current.count || !current.vehicle(n).active)
        return false;
    selected = n;
    dragging = true;
    blockedLow = blockedHigh = false;
    return true;
}

int Parken::slide(int n, int cells, const Stepped& stepped)
{
    Tvehicle& v = current.vehicle(n);
    auto& board = current.board;
    const int step = cells < 0 ? -1 : 1;
    const int direction = v.horizontal() ? (step < 0 ? pdLeft : pdRight) : (step < 0 ? pdUp : pdDown);
    int went = 0;
    while (went < std::abs(cells)) {
        // The cell the vehicle moves onto, and the one it leaves at its other end.
        const int ahead = step < 0 ? -1 : v.size;
        const int behind = step < 0 ? v.size - 1 : 0;
        const int c = v.cellCol(ahead), r = v.cellRow(ahead);
        if (!board.onBoard(c, r) || board[c][r] != 0)
            break;
        board[c][r] = n;
        board[v.cellCol(behind)][v.cellRow(behind)] = 0;
        (v.horizontal() ? v.col : v.row) += step;
        ++went;
        // stepDirection and the callback follow every single step, not only the slide as a whole.
        stepDirection = direction;
        if (stepped)
            stepped(v, direction);
    }
    return went;
}

void Parken::dragTo(int col, int row, const Stepped& stepped)
{
    if (!dragging)
        return;
    const Tvehicle& v = current.vehicle(selected);
    const int to = v.horizontal() ? col : row;
    const int from = v.horizontal() ? v.col : v.row;
    // Column or row 0 from targetCell, and a target equal to the vehicle's own position, do
    // nothing.
    if (to < 1 || to == from)
        return;
    const bool lower = to < from;
    // A direction once blocked stays refused until a step the other way.
    if (lower ? blockedLow : blockedHigh)
        return;
    const int wanted = to - from;
    const int went = slide(selected, wanted, stepped);
    if (went > 0)
        (lower ? blockedHigh : blockedLow) = false;
    if (went < std::abs(wanted))
        (lower ? blockedLow : blockedHigh) = true;
    if (went > 0 && selected == current.target && current.atExit(selected))
        current.solved = true;
}

bool Parken::release()
{
    if (!dragging)
        return false;
    dragging = blockedLow = blockedHigh = false;
    Tvehicle& v = current.vehicle(selected);
    // Only a vehicle other than the target leaves, and only when it stands on the exit cell with
    // its direction equal to the exit side. Its cells are cleared and it becomes inactive, so
    // vehicleAt and pickUp skip it from then on.
    if (selected == current.target || !v.active || !current.atExit(selected) || v.direction != current.exitSide)
        return false;
    for (int i = 0; i < v.size; ++i)
        current.board.set(v.cellCol(i), v.cellRow(i), 0);
    v.active = false;
    return true;
}

} // namespace doors
