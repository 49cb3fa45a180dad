/*
 * Parses a riddle's level text into named sections and derives from them the comparison, the
 * expected answers and the reaction to a wrong answer. check then judges the typed answers against
 * that data, and AsNumber gives the whole number that the Numbers comparison uses.
 */
#include "doors/riddles/riddle.h"
#include "base/text_lines.h"

#include <cstdint>

namespace doors {

namespace {

// Any line of two or more characters framed by brackets is a header. "[]" gives the empty name, so
// the lines after it are rejected as if no section had begun.
bool isHeader(const std::string& line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

} // namespace

Riddle Riddle::Read(const LevelText& text)
{
    Riddle r;
    r.door_ = text.door();
    std::string current;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string& line = text[i];
        if (isHeader(line)) {
            current = line.substr(1, line.size() - 2);
            if (r.sections_.count(current))
                text.fail(i, "jeden Abschnitt nur einmal");
            // Indexing creates the section even when no lines follow, so an empty section still
            // counts for hasSection and for the answer and failure checks below.
            r.sections_[current];
        } else if (current.empty()) {
            text.fail(i, "zuerst einen Abschnitt wie [Text]");
        } else {
            r.sections_[current].push_back(line);
        }
    }

    // The answer and how it is compared.
    const char* const kinds[] = {"Antwort genau", "Antwort Zahlen", "Antwort Großbuchstaben"};
    const Comparison comparisons[] = {Comparison::Exact, Comparison::Numbers, Comparison::UpperCase};
    bool found = false;
    for (int k = 0; k < 3; ++k)
        if (auto it = r.sections_.find(kinds[k]); it != r.sections_.end()) {
            if (found)
                text.fail(0, "nur einen Abschnitt [Antwort …]");
            found = true;
            r.comparison = comparisons[k];
            r.expected = it->second;
        }
    if (!found || r.expected.empty())
        text.fail(text.size(), "einen Abschnitt [Antwort genau], [Antwort Zahlen] oder [Antwort Großbuchstaben] "
                               "mit der erwarteten Antwort");

    // What a wrong answer does.
    if (r.sections_.count("Falsch Abbruch")) {
        // [Falsch Abbruch] takes precedence over [Falsch]; a [Falsch] section counts only when it
        // has exactly one line, which becomes the message.
        r.failOnWrong = true;
    } else if (auto it = r.sections_.find("Falsch"); it != r.sections_.end() && it->second.size() == 1) {
        r.wrongMessage = it->second[0];
    } else {
        text.fail(text.size(), "einen Abschnitt [Falsch] mit einer Meldung oder [Falsch Abbruch]");
    }
    return r;
}

const std::vector<std::string>& Riddle::section(const std::string& name) const
{
    const auto it = sections_.find(name);
    if (it == sections_.end())
        throw LevelTextError(door_ + ": Rätseltext: erwartet einen Abschnitt [" + name + "]");
    return it->second;
}

Riddle::Verdict Riddle::check(const std::vector<std::string>& answers) const
{
    // A count of answers that differs from the expected lines is wrong at once; otherwise the loop
    // stops at the first field that differs.
    bool right = answers.size() == expected.size();
    for (size_t i = 0; right && i < answers.size(); ++i) {
        switch (comparison) {
        case Comparison::Exact:
            right = answers[i] == expected[i];
            break;
        case Comparison::Numbers:
            right = AsNumber(answers[i]) == AsNumber(expected[i]);
            break;
        case Comparison::UpperCase:
            // Only the typed answer is upper-cased, so the expected lines are compared as they are
            // written.
            right = base::UpperCaseAscii(answers[i]) == expected[i];
            break;
        }
    }
    if (right)
        return Verdict::Solved;
    return failOnWrong ? Verdict::Failed : Verdict::TryAgain;
}

int AsNumber(const std::string& text)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        i = 1;
    if (i == text.size())
        return 0;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0;
        value = value * 10 + (text[i] - '0');
        // The bound is one higher for a minus sign. "-2147483648" reaches 2147483648, is accepted
        // and becomes INT32_MIN, while "2147483648" returns 0, as do "", "+" and "-".
        if (value > INT32_MAX + int64_t(negative))
            return 0;
    }
    return int(negative ? -value : value);
}

} // namespace doors
