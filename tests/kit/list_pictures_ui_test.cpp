#include <gtest/gtest.h>
#include <QHeaderView>
#include <QIcon>
#include <QTableView>

#include "kit/list_ui.h"

namespace corvane::kit {
namespace {

ListContent Ships(bool pictures) {
    ListContent c;
    c.headers = {"Type", "Name"};
    c.rows = {{1, {"Monitor", "'Guard'"}, false, {}}, {2, {"Star Cruiser", "'Scout'"}, false, {}}};
    if (pictures) c.pictures = {"S301", ""};
    return c;
}

// The picture of a row is drawn in its picture column only, and rows with pictures are tall
// enough for them while the text keeps its size.
TEST(ListPictures, TheModelDrawsEachRowsPictureInItsColumn) {
    QWidget parent;
    ListPanel list(&parent, "lstShips", false);
    list.setContent(Ships(false));
    const int plain = list.table()->verticalHeader()->defaultSectionSize();
    EXPECT_TRUE(list.model().data(list.model().index(0, 0), Qt::DecorationRole).isNull());

    list.setContent(Ships(true));
    const QVariant picture = list.model().data(list.model().index(0, 0), Qt::DecorationRole);
    ASSERT_TRUE(picture.canConvert<QIcon>());
    EXPECT_FALSE(picture.value<QIcon>().isNull());
    EXPECT_TRUE(list.model().data(list.model().index(0, 1), Qt::DecorationRole).isNull());  // other columns
    EXPECT_TRUE(list.model().data(list.model().index(1, 0), Qt::DecorationRole).isNull());  // a row without
    EXPECT_GT(list.table()->verticalHeader()->defaultSectionSize(), plain);
    EXPECT_GE(list.table()->verticalHeader()->defaultSectionSize(), list.table()->iconSize().height());

    // The find box narrows the rows; each keeps its own picture.
    list.model().setFilter("Scout");
    ASSERT_EQ(list.model().rowCount(), 1);
    EXPECT_TRUE(list.model().data(list.model().index(0, 0), Qt::DecorationRole).isNull());
}

}  // namespace
}  // namespace corvane::kit
