/*
 * Shows one rules section at a time in an unwrapped, fixed-font, single-column list, with
 * Previous, Next and Exit buttons. The section index lives in tag_, which setSection stores. Every
 * show and every button step rebuilds the page from tag_ through BuildRulesPage, so the content
 * always follows the tag at the moment it is displayed.
 */
#include "rules/rules_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/widgets_ui.h"
#include "rules/rules_page.h"
#include "rules/rules_text.h"

namespace corvane {

using namespace kit;

namespace {
constexpr ControlSpec kCmdPrev{"cmdPrev", "Previous Section", nullptr};
constexpr ControlSpec kCmdNext{"cmdNext", "Next Section", nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Exit", nullptr};
}  // namespace

RulesWindow::RulesWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmRules"));
    auto* root = new QVBoxLayout(this);
    list_ = new ListPanel(this, "lstInfo", true);
    list_->nameAfterWindowTitle();
    QTableView* table = list_->table();
    // The lines are laid out with blanks: a fixed font keeps their indentation, and they are
    // shown whole, never re-wrapped or cut short.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    table->setFont(fixed);
    table->setTextElideMode(Qt::ElideNone);
    table->setAlternatingRowColors(false);
    table->setShowGrid(false);
    table->horizontalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(false);
    table->verticalHeader()->setDefaultSectionSize(QFontMetrics(fixed).height() + 2);
    // The column is as wide as kRulesLineWidth + 2 'M's. In a fixed font every character has that
    // same advance, so the longest allowed line fits without being cut.
    const int lineWidth = QFontMetrics(fixed).horizontalAdvance(QString(kRulesLineWidth + 2, QLatin1Char('M')));
    table->horizontalHeader()->setDefaultSectionSize(lineWidth);
    // The minimum width is capped at 1180 pixels, plus room for a vertical scrollbar and a small
    // margin, so a wide font does not force an oversized dialog.
    table->setMinimumSize(std::min(lineWidth, 1180) + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4, 520);
    root->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    QPushButton* prev = Button(this, kCmdPrev);
    QPushButton* next = Button(this, kCmdNext);
    QPushButton* exit = Button(this, kCmdExit);
    buttons->addWidget(prev);
    buttons->addWidget(next);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    root->addLayout(buttons);
    // Steps only while the window context reports idle; otherwise the click is ignored.
    connect(prev, &QPushButton::clicked, this, [this] {
        if (c_.idle()) step(PreviousRulesSection(tag_));
    });
    connect(next, &QPushButton::clicked, this, [this] {
        if (c_.idle()) step(NextRulesSection(tag_));
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void RulesWindow::refresh() {
    RulesPageContent c = BuildRulesPage(tag_);
    // An invalid page leaves the title and lines of the last valid section in place.
    if (!c.valid) return;
    setWindowTitle(GameText(c.caption));
    list_->setContent(std::move(c.lines));
    list_->table()->scrollToTop();
}

void RulesWindow::step(int section) {
    tag_ = section;
    refresh();
}

// Refreshing before the base showEvent loads the section named by tag_ before the dialog appears.
void RulesWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
