#include "doors/sliding/parken.h"
#include "ui/text_lines.h"

#include <cctype>
#include <climits>
#include <cstdlib>

namespace doors {

TCase::TCase()
{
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

void TCase::setGeometry(int width)
{
    cell = width / Size;
    gap = width / 100;
    inner = cell - gap;
    x0 = y0 = gap + 1;
}

bool TCase::place(int n, bool winTest)
{
    Tvehicle& v = vehicle(n);
    // A vehicle of no length would stand nowhere.
    if (!v.active || v.size < 1)
        return false;
    for (int i = 0; i < v.size; ++i) {
        const int c = v.cellCol(i), r = v.cellRow(i);
        if (!board.onBoard(c, r) || (board[c][r] != 0 && board[c][r] != n))
            return false;
    }
    for (int i = 0; i < v.size; ++i)
        board[v.cellCol(i)][v.cellRow(i)] = n;
    setRect(v);
    if (winTest && n == target && atExit(n))
        solved = true;
    return true;
}

void TCase::setRect(Tvehicle& v) const
{
    const int left = (v.col - 1) * cell + x0, top = (v.row - 1) * cell + y0;
    v.width = v.horizontal() ? v.size * cell - gap : inner;
    v.height = v.horizontal() ? inner : v.size * cell - gap;
    v.rect = ui::Bounds(left, top, v.width, v.height);
}

bool TCase::atExit(int n) const
{
    const Tvehicle& v = vehicle(n);
    return v.col == exitCol && v.row == exitRow;
}

// ---------------------------------------------------------------------------
// The level text

std::vector<std::string> ReadFields(const std::string& line)
{
    auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    std::vector<std::string> fields;
    size_t i = 0;
    const size_t n = line.size();
    while (i < n) {
        while (i < n && blank(line[i]))
            ++i;
        if (i >= n)
            break;
        size_t end = i;
        while (end < n && line[end] != ',' && !blank(line[end]))
            ++end;
        fields.push_back(line.substr(i, end - i));
        i = end;
        while (i < n && blank(line[i]))
            ++i;
        if (i < n && line[i] == ',')
            ++i;
    }
    return fields;
}

int FieldNumber(const std::string& field)
{
    constexpr int Bad = -999;
    size_t i = 0;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-'))
        negative = field[i++] == '-';
    if (i >= field.size())
        return Bad;
    long long value = 0;
    for (; i < field.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(field[i])))
            return Bad;
        value = value * 10 + (field[i] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            return Bad;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        return Bad;
    return int(value);
}

namespace {

struct ColourRow {
    const char* name;
    ui::TColor colour;
};

constexpr ColourRow Colours[] = {
    {"RED", 255},
    {"LIME", 65280},
    {"ORANGE", ui::RGB(251, 158, 67)},
    {"PURPLE", 8388736},
    {"LTPURPLE", ui::RGB(201, 169, 191)},
    {"YELLOW", 65535},
    {"LTYELLOW", ui::RGB(245, 239, 141)},
    {"BLUE", 16711680},
    {"DKBLUE", ui::RGB(0, 0, 160)},
    {"LTBLUE", ui::RGB(0, 238, 225)},
    {"AQUA", 16776960},
    {"FUCHSIA", 16711935},
    {"PINK", 16711935},
    {"GRAY", 12632256},
    {"DKGRAY", ui::RGB(10, 80, 55)},
    {"GREEN", 32768},
    {"LTGREEN", ui::RGB(84, 207, 142)},
    {"DKGREEN", ui::RGB(36, 154, 27)},
    {"OLIVE", 32896},
    {"WHITE", 16777215},
    {"TAN", ui::RGB(245, 206, 177)},
    {"LTBROWN", ui::RGB(245, 206, 177)},
};

int exitSideOf(const std::string& field)
{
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
    return i < fields.size() ? fields[i] : std::string();
}

// A line of nothing but blanks and tabs counts as empty.
bool emptyLine(const std::string& line)
{
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Names are texts of up to 255 bytes; a character is never cut in two.
std::string caseName(std::string name)
{
    if (name.size() <= 255)
        return name;
    size_t n = 255;
    while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
        --n;
    return name.substr(0, n);
}

} // namespace

NamedColour ColourByName(const std::string& name)
{
    const std::string key = ui::UpperCaseAscii(name);
    for (const ColourRow& row : Colours)
        if (key == row.name)
            return {row.colour, row.name};
    return {128, "MAROON"};
}

int DirectionOf(const std::string& field)
{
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

TCaseList ParseCases(const std::vector<std::string>& lines)
{
    struct Parsed {
        TCase c;
        bool valid = true;
    };
    std::vector<Parsed> parsed;
    for (const std::string& line : lines) {
        if (emptyLine(line) || line[0] == ';')
            continue;
        const std::vector<std::string> fields = ReadFields(line);
        if (ui::UpperCaseAscii(fields[0]) == "CASE") {
            parsed.emplace_back();
            parsed.back().c.name = caseName(field(fields, 1));
            continue;
        }
        if (parsed.empty())
            continue; // before the first case
        Parsed& p = parsed.back();
        TCase& c = p.c;
        if (c.count == TCase::MaxVehicles) {
            p.valid = false;
            continue;
        }
        Tvehicle& v = c.vehicle(++c.count);
        v = Tvehicle();
        v.number = c.count;
        v.col = FieldNumber(field(fields, 0));
        v.row = FieldNumber(field(fields, 1));
        const int direction = DirectionOf(field(fields, 2));
        if (direction >= 0)
            v.direction = direction;
        v.size = FieldNumber(field(fields, 3));
        const NamedColour colour = ColourByName(field(fields, 4));
        v.colour = colour.colour;
        v.colourName = colour.name;
        v.shape = 2;
        v.brushStyle = 0;
        const std::string exit = field(fields, 5);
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
        if (!p.valid)
            continue;
        p.c.clearBoard();
        bool placed = true;
        for (int n = 1; n <= p.c.count && placed; ++n)
            placed = p.c.place(n, false);
        if (placed)
            cases.push_back(p.c);
    }
    return cases;
}

ParkFrame FrameAround(const TCase& c, const ui::TRect& box)
{
    const int m = 2 * c.gap + 2;
    const ui::TRect outer = ui::Rect(box.Left - m + 1, box.Top - m + 1, box.Right + m + 1, box.Bottom + m + 1);
    return {outer, ui::Rect(outer.Left + 4, outer.Top + 4, outer.Right - 4, outer.Bottom - 4)};
}

ui::TRect ExitSign(const TCase& c, const ui::TRect& box)
{
    const int side = c.inner;
    int left = 0, top = 0;
    switch (c.exitSide) {
    case pdRight:
        left = box.Left + TCase::Size * c.cell;
        top = box.Top + c.y0 + (c.exitRow - 1) * c.cell;
        break;
    case pdLeft:
        left = box.Left + c.x0 - side;
        top = box.Top + c.y0 + (c.exitRow - 1) * c.cell;
        break;
    case pdUp:
        left = box.Left + c.x0 + (c.exitCol - 1) * c.cell;
        top = box.Top + c.y0 - side;
        break;
    default: {
        const ui::TRect inner = FrameAround(c, box).inner;
        left = inner.Left + c.gap + 2 + (c.exitCol - 1) * (c.cell + c.gap);
        top = inner.Bottom - 2 * c.gap + 1;
        break;
    }
    }
    return ui::Bounds(left, top, side, side);
}

std::vector<std::string> CaseGroups(const TCaseList& cases)
{
    std::vector<std::string> groups;
    for (const TCase& c : cases) {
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
        entries.push_back((k < 10 ? "0" : "") + std::to_string(k) + " " + name);
    }
    return entries;
}

int EntryCase(const std::string& entry) { return std::atoi(entry.c_str()); }

// ---------------------------------------------------------------------------
// The game

void Parken::parse(const LevelText& text) { cases = ParseCases(text.lines()); }

void Parken::load(int n, int width)
{
    if (n < 1 || n > int(cases.size()))
        throw LevelTextError("Parkhaus: Leveltext: erwartet den Fall " + std::to_string(n) + ", es gibt aber nur " +
                             std::to_string(cases.size()));
    current.clearBoard();
    current.assignCase(cases[size_t(n - 1)]);
    caseNumber = n;
    current.setGeometry(width);
    for (int k = 1; k <= current.count; ++k)
        current.place(k, false);
    dragging = blockedLow = blockedHigh = false;
    selected = 0;
}

bool Parken::pickUp(ui::TMouseButton button, int x, int y)
{
    if (button != ui::mbLeft || current.solved)
        return false;
    for (int n = 1; n <= current.count; ++n) {
        const Tvehicle& v = current.vehicle(n);
        if (!v.active || !v.rect.Contains(x, y))
            continue;
        selected = n;
        dragging = true;
        blockedLow = blockedHigh = false;
        last = ui::Point(v.rect.Left + v.width / 2, v.rect.Top + v.height / 2);
        offset = ui::Point(0, 0);
        return true;
    }
    return false;
}

void Parken::grabbedAt(ui::TPoint pointer)
{
    if (!dragging)
        return;
    offset = ui::Point(last.X - pointer.X, last.Y - pointer.Y);
    last = pointer;
}

void Parken::targetCell(const Tvehicle& v, int x, int y, int& col, int& row) const
{
    col = (x - v.width / 2) / current.cell + 1;
    row = (y - v.height / 2) / current.cell + 1;
    if (col < 0 || col > TCase::Size || row < 0 || row > TCase::Size)
        col = row = 0;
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
        current.setRect(v);
        ++went;
        stepDirection = direction;
        if (stepped)
            stepped(v, direction);
    }
    return went;
}

void Parken::dragTo(int x, int y, const Stepped& stepped)
{
    if (!dragging)
        return;
    if (std::abs(x - last.X) < 6 && std::abs(y - last.Y) < 6)
        return;
    last = ui::Point(x, y);
    const Tvehicle& v = current.vehicle(selected);
    int col = 0, row = 0;
    targetCell(v, x + offset.X, y + offset.Y, col, row);
    const int to = v.horizontal() ? col : row;
    const int from = v.horizontal() ? v.col : v.row;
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

bool Parken::release(ui::TMouseButton button)
{
    if (button != ui::mbLeft || !dragging)
        return false;
    dragging = blockedLow = blockedHigh = false;
    Tvehicle& v = current.vehicle(selected);
    if (selected == current.target || !v.active || !current.atExit(selected) || v.direction != current.exitSide)
        return false;
    for (int i = 0; i < v.size; ++i)
        current.board.set(v.cellCol(i), v.cellRow(i), 0);
    v.active = false;
    return true;
}

} // namespace doors
