/*
 * Qt dialog for the go-to order of a ship or squadron. It rebuilds its list and button captions
 * from BuildGoToPage on every showing, activation and switch toggle, and hands a clicked
 * destination to DoGoToSystem. The dialog closes only when that order succeeds.
 */
#include "orders/goto_window.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/focus_button_ui.h"
#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblDest{"lblDestSys", "Select DestinationSystem"};
constexpr ControlSpec kLstDestSys{"lstDestSys", nullptr, "Click the system this order sends the ships to"};
constexpr ControlSpec kCmdCalcPath{"cmdCalcPath", nullptr, "Show or hide the jumps each destination needs"};
constexpr ControlSpec kCmdListType{"cmdListType", nullptr, "List the destinations by system or by world"};
constexpr ControlSpec kCmdExit{"cmdExit", "Cancel and Exit", "Close without giving the order"};

}  // namespace

GoToSystemWindow::GoToSystemWindow(WindowContext& context, GoToUnit unit, QWidget* parent)
    : QDialog(parent), c_(context), unit_(unit) {
    // The object name follows the unit, so the two kinds of window can be told apart by name.
    setObjectName(unit == GoToUnit::Ship ? QStringLiteral("frmComShipGoToSys") : QStringLiteral("frmComSquadGoToSys"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* caption = Label(this, kLblDest);
    Emphasise(caption, 1.0, true);
    root->addWidget(caption);
    destinations_ = new ListPanel(this, kLstDestSys.name, true);
    destinations_->nameAfter(caption);
    destinations_->setToolTip(QString::fromLatin1(kLstDestSys.toolTip));
    connect(destinations_, &ListPanel::unitSelected, this, &GoToSystemWindow::destinationClicked);
    root->addWidget(destinations_, 1);

    auto* buttons = new QHBoxLayout;
    calcPath_ = Button(this, kCmdCalcPath);
    listType_ = Button(this, kCmdListType);
    auto* exit = Button(this, kCmdExit);
    for (QPushButton* b : {calcPath_, listType_, exit}) {
        kit::EnterPressesWhenFocused(b);
        buttons->addWidget(b);
    }
    connect(calcPath_, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        // The switch flips and the page is rebuilt at once; a click while the context is busy is
        // ignored.
        switches_.jumps = !switches_.jumps;
        refresh();
    });
    connect(listType_, &QPushButton::clicked, this, [this] {
        if (!c_.idle()) return;
        switches_.worlds = !switches_.worlds;
        refresh();
    });
    // Cancel rejects the dialog without writing anything.
    connect(exit, &QPushButton::clicked, this, &GoToSystemWindow::reject);
    root->addLayout(buttons);
    resize(520, 520);
}

void GoToSystemWindow::refresh() {
    const GoToContent c = BuildGoToPage(c_.session, unit_, switches_);
    setWindowTitle(GameText(c.caption));
    calcPath_->setText(GameText(c.calcPath));
    listType_->setText(GameText(c.listType));
    destinations_->setContent(c.destinations);
}

void GoToSystemWindow::destinationClicked(int system) {
    if (!c_.idle()) return;
    const Outcome o = DoGoToSystem(c_.session, unit_, system);
    c_.show(o);
    // A refusal keeps the dialog open and rebuilds the list, so another destination can be picked.
    if (o.ok()) {
        accept();
        return;
    }
    refresh();
}

void GoToSystemWindow::showEvent(QShowEvent* e) {
    // Both switches are reset at each showing, so values set by setSwitches before the window
    // shows are cleared; only later calls take effect.
    switches_ = {};
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
