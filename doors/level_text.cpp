/*
 * Reads a door's level lines with checks. Every reader goes through line or fail, so a missing
 * line, a wrong width or a stray character throws LevelTextError naming the door, the line counted
 * from 1, what was expected and what stands there. search and find locate header lines; block,
 * number, numbers, digit, fields and fieldNumber parse the rows below them. The only state is the
 * door's name and its lines, so the calls may come in any order.
 */
#include "doors/level_text.h"

#include <utility>

namespace doors {

LevelText::LevelText(std::string door, std::vector<std::string> lines)
    : door_(std::move(door)), lines_(std::move(lines))
{
}

std::string LevelText::message(size_t i, const std::string& expected) const
{
    // The index is shown counted from 1: index 4 reads "Zeile 5". A line past the end is reported
    // as the text ending before it.
    std::string text = door_ + ": Leveltext, Zeile " + std::to_string(i + 1) + ": erwartet " + expected;
    text += i < lines_.size() ? ", gefunden \"" + lines_[i] + "\"" : ", aber der Text endet vorher";
    return text;
}

void LevelText::fail(size_t i, const std::string& expected) const { throw LevelTextError(message(i, expected)); }

const std::string& LevelText::line(size_t i, const std::string& expected) const
{
    // fail never returns, so the lines_[i] below is only reached for a line that exists.
    if (i >= lines_.size())
        fail(i, expected);
    return lines_[i];
}

size_t LevelText::search(const std::string& header, size_t from) const
{
    for (size_t i = from; i < lines_.size(); ++i)
        if (lines_[i] == header)
            return i;
    return lines_.size();
}

size_t LevelText::find(const std::string& header, size_t from) const
{
    const size_t i = search(header, from);
    // lines_.size() is search's marker for not found. The message names the starting line only
    // when the search did not begin at the top.
    if (i == lines_.size()) {
        throw LevelTextError(door_ + ": Leveltext: erwartet eine Zeile \"" + header + "\"" +
                             (from > 0 ? " ab Zeile " + std::to_string(from + 1) : std::string()) +
                             ", aber es gibt keine");
    }
    return i;
}

std::vector<std::string> LevelText::block(size_t first, int count, int width) const
{
    // The same expectation is used for a missing row and for a row of the wrong width.
    const std::string expected = std::to_string(count) + " Zeilen mit je " + std::to_string(width) + " Zeichen";
    std::vector<std::string> rows;
    rows.reserve(size_t(count));
    for (int k = 0; k < count; ++k) {
        const std::string& row = line(first + size_t(k), expected);
        if (int(row.size()) != width)
            fail(first + size_t(k), expected);
        rows.push_back(row);
    }
    return rows;
}

int LevelText::number(size_t i) const
{
    const std::string& text = line(i, "eine Zahl");
    // A lone "-" is not taken as a sign: pos stays 0 and the digit check fails on it. An empty
    // line fails at the next check, which also keeps text[0] below in range.
    size_t pos = text.size() > 1 && text[0] == '-' ? 1 : 0;
    // The nine-character limit counts the sign, so at most nine digits are read and the value
    // stays within int (999999999 < 2^31).
    if (pos == text.size() || text.size() > 9)
        fail(i, "eine Zahl");
    int value = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9')
            fail(i, "eine Zahl");
        value = value * 10 + (text[pos] - '0');
    }
    return text[0] == '-' ? -value : value;
}

std::vector<int> LevelText::numbers(size_t i, const std::string& separators) const
{
    // What is expected, as a pattern: "a,b:c,d".
    std::string expected = "Zahlen in der Form a";
    // Each separator is followed by the next letter: ",:," gives "a,b:c,d".
    for (size_t k = 0; k < separators.size(); ++k)
        expected += std::string(1, separators[k]) + char('b' + k);
    const std::string& text = line(i, expected);

    std::vector<int> values;
    size_t pos = 0;
    for (size_t k = 0; k <= separators.size(); ++k) {
        // Each number ends at its own separator, searched from the current position; the last runs
        // to the end of the line. "2,9:8,9" with ",:," ends at 1, 3, 5 and 7 and gives 2, 9, 8, 9.
        // An empty number or a sign fails.
        const size_t end = k < separators.size() ? text.find(separators[k], pos) : text.size();
        if (end == std::string::npos || end == pos || end - pos > 9)
            fail(i, expected);
        int value = 0;
        for (; pos < end; ++pos) {
            if (text[pos] < '0' || text[pos] > '9')
                fail(i, expected);
            value = value * 10 + (text[pos] - '0');
        }
        values.push_back(value);
        // After the last number pos passes the end, but it is no longer used.
        ++pos; // past the separator
    }
    return values;
}

int LevelText::digit(size_t i, size_t pos) const
{
    const std::string& text = line(i, "Ziffern");
    if (pos >= text.size() || text[pos] < '0' || text[pos] > '9')
        fail(i, "Ziffern");
    return text[pos] - '0';
}

std::vector<std::string> LevelText::fields(size_t i) const
{
    const std::string& text = line(i, "Felder");
    auto blank = [](char ch) { return ch == ' ' || ch == '\t'; };
    std::vector<std::string> found;
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n) {
        while (pos < n && blank(text[pos]))
            ++pos;
        if (pos >= n)
            break;
        size_t end = pos;
        while (end < n && text[end] != ',' && !blank(text[end]))
            ++end;
        found.push_back(text.substr(pos, end - pos));
        pos = end;
        while (pos < n && blank(text[pos]))
            ++pos;
        // At most one comma is taken per field, so a second comma starts an empty field. A
        // trailing comma adds no empty field, because the loop ends at the end of the line.
        if (pos < n && text[pos] == ',')
            ++pos;
    }
    return found;
}

int LevelText::fieldNumber(size_t i, size_t k) const
{
    const std::string expected = "eine Zahl im " + std::to_string(k + 1) + ". Feld";
    const std::vector<std::string> all = fields(i);
    if (k >= all.size())
        fail(i, expected);
    const std::string& text = all[k];
    // Unlike number, a leading "+" is accepted here. An empty field leaves first at 0, which
    // equals its size and fails, so text[0] at the end is always a character of the field.
    const size_t first = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (first == text.size() || text.size() - first > 9)
        fail(i, expected);
    int value = 0;
    for (size_t pos = first; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9')
            fail(i, expected);
        value = value * 10 + (text[pos] - '0');
    }
    return text[0] == '-' ? -value : value;
}

} // namespace doors
