// Level texts: the lines of a door's level list (resources/levels/<name>.txt)
// in which the door finds its part by a header line ("#6", "[6-7", "[61") and
// reads the rows that follow. A text that does not hold what the door expects
// raises LevelTextError, naming the door, the line and what was expected, so a
// broken level never turns into a broken board.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace doors {

class LevelTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LevelText {
public:
    // The door's name goes into every error message.
    LevelText(std::string door, std::vector<std::string> lines);
    LevelText() = default;

    const std::string& door() const { return door_; }
    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    const std::vector<std::string>& lines() const { return lines_; }
    // Line i, which the caller knows to be there.
    const std::string& operator[](size_t i) const { return lines_[i]; }

    // Line i (counted from 0); a missing line is an error that says what was
    // expected there.
    const std::string& line(size_t i, const std::string& expected = "eine weitere Zeile") const;

    // The first line from `from` on that is exactly `header`, or size() when
    // there is none.
    size_t search(const std::string& header, size_t from = 0) const;
    // The same, but a missing header is an error.
    size_t find(const std::string& header, size_t from = 0) const;

    // `count` rows from line `first` on, each exactly `width` characters.
    std::vector<std::string> block(size_t first, int count, int width) const;
    // Line i as a whole number (optionally signed decimal digits only).
    int number(size_t i) const;
    // Line i as whole numbers with exactly the given separators between them,
    // in that order: numbers(i, ",") reads "9,9", numbers(i, ",:,") reads
    // "2,9:8,9".
    std::vector<int> numbers(size_t i, const std::string& separators) const;
    // The character at `pos` of line i as a digit 0..9.
    int digit(size_t i, size_t pos) const;

    // Line i as fields: blanks and tabs before a field are skipped, a field
    // ends at a comma, blank or tab (blanks up to a following comma belong
    // to the same separator), and the line ends as if with a comma: "4, 3
    // ,r" holds "4", "3" and "r", "1,,d" an empty second field.
    std::vector<std::string> fields(size_t i) const;
    // Field k (counted from 0) of line i as a whole number: an optional sign
    // and up to nine decimal digits. A missing field is an error too.
    int fieldNumber(size_t i, size_t k) const;

    // The error for line i (counted from 0): the door, the line, what was
    // expected and what stands there.
    std::string message(size_t i, const std::string& expected) const;
    // Raises that error.
    [[noreturn]] void fail(size_t i, const std::string& expected) const;

private:
    std::string door_;
    std::vector<std::string> lines_;
};

} // namespace doors
