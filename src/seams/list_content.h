#pragma once
// The rows of a list or report window as its page decides them: texts in the game's single-byte
// form, already in the order the list shows, each row naming the unit a click opens.
#include <string>
#include <vector>

#include "seams/colours.h"

namespace corvane {

struct ListRow {
    int unit = 0;                    // what a click or double click opens; 0 for none
    std::vector<std::string> cells;  // one per column
    bool coloured = false;
    Rgb colour;  // the row's text colour when `coloured`
};

struct ListContent {
    std::vector<std::string> headers;
    std::vector<ListRow> rows;
    // One picture name per row (parallel to rows; "" none), drawn at the left of column
    // `pictureColumn`. Empty: a list without pictures.
    std::vector<std::string> pictures;
    int pictureColumn = 0;
};

// Rows whose cells contain `text` (ignoring case, single-byte); all rows for an empty text.
std::vector<int> MatchingRows(const ListContent& list, const std::string& text);

}  // namespace corvane
