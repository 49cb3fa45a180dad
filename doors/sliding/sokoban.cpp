#include "doors/sliding/sokoban.h"

namespace doors {

std::string Sokoban::header(int level)
{
    return level > 1000 ? "[a" + std::to_string(level - 1000) : "[" + std::to_string(level);
}

void Sokoban::readLastLevel(const LevelText& text) { lastLevel = text.number(0); }

void Sokoban::load(const LevelText& text)
{
    if (&text != &text_)
        text_ = text;
    current.reset(Wall, Wall);
    // A row the level leaves out marks no place.
    places.reset(Floor, Floor);

    // The rows up to the next header line, at most 16. An empty line is a
    // row that stays as it was.
    size_t i = text.find(header(level)) + 1;
    int count = 0;
    bool closed = false;
    while (count < Rows) {
        const std::string& line = text.line(i, "eine Zeile des Levels oder eine Zeile mit \"[\"");
        if (!line.empty() && line[0] == '[') {
            closed = true;
            break;
        }
        ++count;
        ++i;
        if (line.empty())
            continue;
        std::string row = line;
        row.resize(Columns, Floor);
        for (int c = 1; c <= Columns; ++c) {
            const char v = row[size_t(c - 1)];
            if (v == BoxOnPlace) {
                current[c][count] = Box;
                places[c][count] = Place;
            } else if (v == ElfOnPlace) {
                current[c][count] = Elf;
                places[c][count] = Place;
            } else {
                current[c][count] = v;
                places[c][count] = v;
            }
        }
    }

    // Centred vertically: the rows move down by half the rows to spare, and
    // the rows above them, and below them when the level ended early, are
    // floor.
    const int offset = (Rows - count) / 2;
    for (int r = count; r >= 1; --r)
        for (int c = 1; c <= Columns; ++c) {
            current[c][offset + r] = current[c][r];
            places[c][offset + r] = places[c][r];
        }
    auto blank = [this](int r) {
        for (int c = 1; c <= Columns; ++c) {
            current[c][r] = Floor;
            places[c][r] = Floor;
        }
    };
    for (int r = 1; r <= offset; ++r)
        blank(r);
    if (closed)
        for (int r = offset + count + 1; r <= Rows; ++r)
            blank(r);

    locateElf();
}

void Sokoban::locateElf()
{
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= Columns; ++c)
            if (current[c][r] == Elf) {
                elfColumn = c;
                elfRow = r;
            }
}

void Sokoban::restart()
{
    load(text_);
    test();
}

bool Sokoban::move(int dc, int dr)
{
    const int c = elfColumn, r = elfRow;
    if (current.at(c, r) != Elf)
        return false;
    const int tc = c + dc, tr = r + dr; // the cell he steps into
    const int bc = tc + dc, br = tr + dr; // the cell beyond it
    const char target = current.at(tc, tr);
    if (target == Box && free(current.at(bc, br)))
        current.set(bc, br, Box);
    else if (!free(target))
        return false;
    current.set(tc, tr, Elf);
    current.set(c, r, uncovered(c, r));
    elfColumn = tc;
    elfRow = tr;
    return true;
}

bool Sokoban::solved() const
{
    for (int r = 1; r <= Rows; ++r)
        for (int c = 1; c <= Columns; ++c)
            if (places[c][r] == Place && current[c][r] != Box)
                return false;
    return true;
}

void Sokoban::test()
{
    if (ended_ || !solved())
        return;
    if (level != lastLevel)
        ended_ = true;
    else
        level = 1;
    load(text_);
}

} // namespace doors
