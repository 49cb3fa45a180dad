/*
 * Splits text into lines and upper-cases ASCII letters.
 */
#include "base/text_lines.h"

namespace base {

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A \r is dropped only before a \n, so "a\r\nb\r" gives "a" and "b\r". A trailing \n adds
        // no empty line, and empty text gives no lines.
        if (!last && !line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

std::string UpperCaseAscii(std::string text)
{
    // Only a..z change; all other bytes, such as UTF-8 sequences, stay as they are.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

} // namespace base
