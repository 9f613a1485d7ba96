#include "kit/focus_button_ui.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include "kit/widgets_ui.h"

namespace corvane::kit {
namespace {

// A dialog with a list and two buttons beside it, as the order windows have: Enter presses the
// button that has the focus, and Enter in the list presses none of them.
TEST(EnterPressesWhenFocused, EnterPressesTheFocusedButtonAndNoneFromTheList) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    QStandardItemModel model(3, 1);
    auto* list = new QTableView(&dialog);
    list->setModel(&model);
    QPushButton* finished = Button(&dialog, {"cmdFinished", "Finished"});
    QPushButton* other = Button(&dialog, {"cmdOther", "Other"});
    for (QPushButton* b : {finished, other}) EnterPressesWhenFocused(b);
    layout->addWidget(list);
    layout->addWidget(finished);
    layout->addWidget(other);
    int finishes = 0, others = 0;
    QObject::connect(finished, &QPushButton::clicked, [&] { ++finishes; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++others; });

    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(finishes + others, 0);  // the list's Enter is the list's

    const struct {
        QPushButton* button;
        Qt::Key key;
        int finishes, others;
    } cases[] = {{finished, Qt::Key_Return, 1, 0}, {finished, Qt::Key_Enter, 2, 0}, {other, Qt::Key_Return, 2, 1}};
    for (const auto& c : cases) {
        c.button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.button, c.key);
        EXPECT_EQ(finishes, c.finishes);
        EXPECT_EQ(others, c.others);
    }
    list->setFocus(Qt::TabFocusReason);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(others, 1);
    EXPECT_TRUE(dialog.isVisible());
}

}  // namespace
}  // namespace corvane::kit
