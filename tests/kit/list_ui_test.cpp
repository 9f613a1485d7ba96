#include "kit/list_ui.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "kit/widgets_ui.h"

namespace corvane::kit {
namespace {

ListContent ThreeUnits() {
    ListContent c;
    c.headers = {"Name"};
    for (const auto& [unit, name] : {std::pair{11, "Alpha"}, std::pair{12, "Beta"}, std::pair{0, "(nothing)"}}) {
        ListRow r;
        r.unit = unit;
        r.cells = {name};
        c.rows.push_back(r);
    }
    return c;
}

// Enter chooses the current row where the window listens for a choice, and otherwise counts as
// the click that list acts on, so that every list can be used from the keyboard.
TEST(ListPanelKeys, EnterChoosesOrClicksTheCurrentRow) {
    for (const bool listensForChoice : {true, false}) {
        SCOPED_TRACE(listensForChoice);
        ListPanel panel(nullptr, "lstUnits", false);
        panel.setContent(ThreeUnits());
        std::vector<int> chosen, selected;
        if (listensForChoice) QObject::connect(&panel, &ListPanel::unitChosen, [&](int u) { chosen.push_back(u); });
        QObject::connect(&panel, &ListPanel::unitSelected, [&](int u) { selected.push_back(u); });

        QTableView* table = panel.table();
        table->setCurrentIndex(panel.model().index(1, 0));
        QTest::keyClick(table, Qt::Key_Return);
        table->setCurrentIndex(panel.model().index(2, 0));  // a row without a unit does nothing
        QTest::keyClick(table, Qt::Key_Enter);
        EXPECT_EQ(chosen, listensForChoice ? std::vector<int>{12} : std::vector<int>{});
        EXPECT_EQ(selected, listensForChoice ? std::vector<int>{} : std::vector<int>{12});
    }
}

// In a find dialog, Enter in the find box takes the row the typing narrowed the list to, not
// the dialog's default button; Down moves into the list.
TEST(ListPanelKeys, EnterInTheFindBoxChoosesTheFirstMatch) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* panel = new ListPanel(&dialog, "lstUnits", true);
    QPushButton* cancel = Button(&dialog, {"cmdCancel", "Cancel"});
    layout->addWidget(panel);
    layout->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    panel->setContent(ThreeUnits());
    std::vector<int> chosen;
    QObject::connect(panel, &ListPanel::unitChosen, [&](int u) { chosen.push_back(u); });
    cancel->setDefault(true);  // as a find window's Cancel can be
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    QLineEdit* find = panel->findBox();
    find->setFocus();
    QTest::keyClicks(find, "bet");
    QTest::keyClick(find, Qt::Key_Return);
    EXPECT_EQ(chosen, std::vector<int>{12});
    EXPECT_TRUE(dialog.isVisible()) << "Enter pressed the dialog's Cancel";

    find->clear();
    QTest::keyClick(find, Qt::Key_Down);
    EXPECT_TRUE(panel->table()->hasFocus());
    EXPECT_EQ(panel->currentUnit(), 11);

    // Tab leaves the list for the next control instead of walking its cells.
    QTest::keyClick(panel->table(), Qt::Key_Tab);
    EXPECT_TRUE(cancel->hasFocus());
}

// A list's accessible name follows what names it on the screen: its caption label, its window's
// title or its column's heading, each as it reads now, not as it read when the list was made.
TEST(ListPanelName, FollowsItsCaptionTitleOrHeading) {
    QDialog window;
    auto* caption = new QLabel(QStringLiteral("&Available Routes:"), &window);
    auto* captioned = new ListPanel(&window, "lstA", false);
    auto* titled = new ListPanel(&window, "lstB", true);
    auto* headed = new ListPanel(&window, "lstC", false);
    captioned->nameAfter(caption);
    titled->nameAfterWindowTitle();
    headed->nameAfterHeading();
    window.setWindowTitle(QStringLiteral("Find System"));
    window.show();
    EXPECT_EQ(captioned->table()->accessibleName(), QStringLiteral("Available Routes"));
    EXPECT_EQ(caption->buddy(), captioned->table());
    EXPECT_EQ(titled->table()->accessibleName(), QStringLiteral("Find System"));
    EXPECT_EQ(headed->table()->accessibleName(), QString());

    caption->setText(QStringLiteral("Routes of 'Sol'"));
    window.setWindowTitle(QStringLiteral("Find World"));
    ListContent targets = ThreeUnits();
    targets.headers = {"Destination"};
    for (ListPanel* l : {captioned, headed}) l->setContent(targets);
    EXPECT_EQ(captioned->table()->accessibleName(), QStringLiteral("Routes of 'Sol'"));
    EXPECT_EQ(titled->table()->accessibleName(), QStringLiteral("Find World"));
    EXPECT_EQ(headed->table()->accessibleName(), QStringLiteral("Destination"));
    // The find box keeps its own name.
    EXPECT_EQ(titled->findBox()->accessibleName(), QStringLiteral("Find:"));
}

}  // namespace
}  // namespace corvane::kit
