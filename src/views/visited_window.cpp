/*
 * Builds the visited-systems window: a caption, the visit text, the world report, six jump point
 * buttons and an exit button, laid out once in the constructor. refresh() copies a fresh
 * BuildVisitedPage result onto them and keeps the system number, so jump clicks act on the system
 * shown. Jump clicks go through JumpPointClick and FollowClick and come back by refresh(). The
 * exit button, Escape and the close box all go home when the context is idle.
 */
#include "views/visited_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"
#include "views/browse_ui.h"
#include "views/visited_page.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblCaption{"lblCaption", nullptr, nullptr};
constexpr ControlSpec kLblVisit{"lblVisit", nullptr, nullptr};
constexpr ControlSpec kLblWorlds{"lblWorlds", nullptr, nullptr};
constexpr ControlSpec kLblJumps{"lblJumps", "The following jump points to other systems are known to exist:", nullptr};
constexpr ControlSpec kCmdExit{"cmdExit", "Go to the Power Home Page", "Click here to return to the power home page"};

}  // namespace

// Activation marks this as the return view and refreshes, as showEvent does for shows caused by
// the program.
VisitedWindow::VisitedWindow(WindowContext& context, QWidget* parent)
    : QMainWindow(parent), c_(context), s_(context.session) {
    setObjectName(QStringLiteral("frmVisited"));
    kit::RefreshOnActivation(this, [this] {
        ActivateVisitedView(s_);
        refresh();
    });
    setWindowTitle(QStringLiteral("Visited System"));
    menu_ = new NavigationMenu(c_, View::Visited, this);
    setMenuBar(menu_->menuBar());
    menu_->onReloaded = [this] { refresh(); };

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* root = new QVBoxLayout(central);
    root->setContentsMargins(14, 10, 14, 14);
    caption_ = Label(central, kLblCaption);
    Emphasise(caption_, 1.5, true);
    visit_ = Label(central, kLblVisit);
    worlds_ = Label(central, kLblWorlds);
    for (QLabel* l : {visit_, worlds_}) l->setWordWrap(true);
    root->addWidget(caption_);
    root->addWidget(visit_);
    root->addWidget(worlds_);
    root->addSpacing(8);
    root->addWidget(Label(central, kLblJumps));
    for (int k = 0; k < 6; ++k) {
        // The buttons are named cmdSys0 to cmdSys5 and stand for places 7 to 12. Their captions
        // come from the jump labels on each refresh.
        const QByteArray name = "cmdSys" + QByteArray::number(k);
        QPushButton* b = Button(central, {name.constData()});
        b->setMinimumWidth(320);
        jumps_[static_cast<size_t>(k)] = b;
        root->addWidget(b, 0, Qt::AlignLeft);
        connect(b, &QPushButton::clicked, this, [this, k] { clickJump(7 + k); });
    }
    root->addStretch(1);
    exit_ = Button(central, kCmdExit);
    root->addWidget(exit_, 0, Qt::AlignRight);
    connect(exit_, &QPushButton::clicked, this, [this] {
        if (c_.idle()) goHome();
    });
    resize(560, 440);
}

// system_ is taken before the refusal check, so a refused system leaves it at 0 and jump clicks do
// nothing. The refusal text replaces the caption and all six buttons hide, while the title and the
// other labels keep what they had.
void VisitedWindow::refresh() {
    const VisitedPageContent c = BuildVisitedPage(s_);
    system_ = c.system;
    if (c.refusal) {
        caption_->setText(GameText(c.refusal->text));
        for (QPushButton* b : jumps_) b->hide();
        return;
    }
    setWindowTitle(GameText(c.caption));
    caption_->setText(GameText(c.caption));
    visit_->setText(GameText(c.lastVisit));
    // The world report is empty when no visit is on record, and its label is hidden rather than
    // left blank.
    worlds_->setVisible(!c.worlds.empty());
    worlds_->setText(GameText(c.worlds));
    for (size_t k = 0; k < jumps_.size(); ++k) {
        jumps_[k]->setVisible(c.jumps[k].visible);
        jumps_[k]->setText(GameText(c.jumps[k].label));
    }
    ApplyButton(exit_, c.exit, c_);
}

// When the click leaves this view in place, refresh() redraws it; this view has no naming step.
void VisitedWindow::clickJump(int place) {
    if (!c_.idle() || system_ == 0) return;
    FollowClick(c_, JumpPointClick(s_, system_, place), this, View::Visited, [this] { refresh(); });
}

void VisitedWindow::goHome() { c_.views.go(View::Power, 0, this); }

// Spontaneous shows from the window system are ignored. Shows caused by the program set the return
// view before refilling.
void VisitedWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (e->spontaneous()) return;
    ActivateVisitedView(s_);
    refresh();
}

void VisitedWindow::closeEvent(QCloseEvent* e) {
    // A view is left for another view, never closed: the close box goes home as the exit does.
    e->ignore();
    if (c_.idle()) goHome();
}

// Escape goes home when the context is idle and is consumed either way.
void VisitedWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        if (c_.idle()) goHome();
        return;
    }
    QMainWindow::keyPressEvent(e);
}

}  // namespace corvane
