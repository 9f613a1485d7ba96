/*
 * Filters a list window's rows by a search text: the result is the indices, in list order, of the
 * rows that have a cell containing the text, compared byte by byte with case folded.
 */
#include "seams/list_content.h"

#include <algorithm>
#include <cctype>

namespace corvane {

namespace {
// The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
bool ContainsIgnoringCase(const std::string& hay, const std::string& needle) {
    return std::search(hay.begin(), hay.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return Lower(a) == Lower(b); }) != hay.end();
}
}  // namespace

std::vector<int> MatchingRows(const ListContent& list, const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < list.rows.size(); ++i) {
        const auto& cells = list.rows[i].cells;
        if (text.empty() || std::any_of(cells.begin(), cells.end(),
                                        [&](const std::string& c) { return ContainsIgnoringCase(c, text); }))
            out.push_back(static_cast<int>(i));
    }
    return out;
}

}  // namespace corvane
