// A riddle that asks for a typed answer. Its texts, the answer it expects,
// how an answer is compared and what a wrong answer does are the riddle's
// data, read from its text in the resources:
//
//   [Antwort Zahlen]        the comparison: Zahlen, genau or Großbuchstaben,
//   84611                   then one expected value per answer field
//   [Falsch]                the message for a wrong answer; "[Falsch Abbruch]"
//   Nicht korrekt!          instead ends the door as failed
//   [Text]                  any number of named texts for the window
//   ...
#pragma once

#include "doors/level_text.h"

#include <map>
#include <string>
#include <vector>

namespace doors {

class Riddle {
public:
    enum class Comparison {
        Exact,     // the raw text, character for character
        Numbers,   // each field as a whole number, 0 when it is not one
        UpperCase, // a to z upper-cased first, then character for character
    };
    enum class Verdict { Solved, TryAgain, Failed };

    static Riddle Read(const LevelText& text);

    Comparison comparison = Comparison::Exact;
    std::vector<std::string> expected; // one per answer field
    std::string wrongMessage;          // shown for a wrong answer
    bool failOnWrong = false;          // a wrong answer ends the door instead

    // The lines of a named text ("Text", "Hinweis", ...); a text the riddle
    // lacks is an error naming the riddle.
    const std::vector<std::string>& section(const std::string& name) const;
    bool hasSection(const std::string& name) const { return sections_.count(name) != 0; }

    // The answer fields' texts, in order.
    Verdict check(const std::vector<std::string>& answers) const;

private:
    std::string door_;
    std::map<std::string, std::vector<std::string>> sections_;
};

// A text as a whole number the way an answer field is read: an optional
// sign and decimal digits, nothing else; 0 when it is not such a number or
// does not fit 32 bits.
int AsNumber(const std::string& text);

} // namespace doors
