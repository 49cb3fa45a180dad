// Level texts are lists of lines in which a door finds its part by a header
// line ("#6", "[6-7", "[61").
#pragma once

#include <string>
#include <vector>

namespace doors {

// The index of the first line from `from` on that is exactly `wanted`, or
// lines.size() when there is none.
inline size_t FindLine(const std::vector<std::string>& lines, const std::string& wanted, size_t from = 0)
{
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == wanted)
            return i;
    return lines.size();
}

} // namespace doors
