// Texts as lines: the level texts are read this way, from the program's
// resources and, in the logic tests, from the source tree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace base {

// The lines of a text without their line ends ("\n" or "\r\n"); trailing
// blanks are kept, and a last line without a line end counts.
std::vector<std::string> SplitLines(std::string_view text);

// The text with a..z in capitals; every other byte stays, so umlauts and the
// rest of UTF-8 pass unchanged whatever the locale.
std::string UpperCaseAscii(std::string text);

} // namespace base
