/*
 * Builds the two dialogs of the jump path calculator: a menu with a start list and a destination
 * list, and a results window of up to kMaxJumps + 1 lines. The menu keeps a JumpPathChoice; every
 * pick goes through ChooseJumpPathStart or ChooseJumpPathDestination, and only a changed choice
 * rebuilds both lists from BuildJumpPathMenu and then marks the chosen rows again. The refreshing_
 * flag is raised while lists are refilled or cursors moved, so the selection signals those steps
 * raise are not taken as picks. Calculate closes the menu and hands both systems to the results
 * window; leaving either window returns to the previous view, but only while the context is idle.
 */
#include "paths/jump_path_window.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "kit/game_text_ui.h"
#include "kit/list_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLbl01{"lbl01", kJumpPathExplanation, nullptr};
constexpr ControlSpec kLblStDes{"lblStDes", nullptr, nullptr};
constexpr ControlSpec kCmdCalculate{"cmdCalculate", "&Calculate Jump Path",
                                    "Click here to find the shortest known jump path between the chosen systems"};
constexpr ControlSpec kCmdCancel{"cmdCancel", "Cancel and E&xit", "Click here to return to the window you came from"};
constexpr ControlSpec kCmdFinished{"cmdFinished", "&Finished", "Click here to return to the window you came from"};
constexpr char kStartCaption[] = "Select &Starting System";
constexpr char kDestinationCaption[] = "Select &DestinationSystem";
constexpr char kListTip[] = "Type a part of a name into the find box to narrow the list";

// Puts the list's cursor on the chosen system, or nowhere when it is not shown.
void MarkChosen(ListPanel& list, int system) {
    QTableView* table = list.table();
    const ListModel& m = list.model();
    // The check for 0 keeps an unchosen side from putting the cursor on any row; with no match the
    // selection is cleared, so no stale row stays highlighted.
    for (int row = 0; row < m.rowCount(); ++row)
        if (m.unitAt(row) == system && system != 0) {
            table->setCurrentIndex(m.index(row, 0));
            // After the find box narrows a long list, the chosen row may be out of sight;
            // scrolling keeps it visible.
            table->scrollTo(m.index(row, 0));
            return;
        }
    table->selectionModel()->clear();
}

}  // namespace

// ---- results

JumpPathResultsWindow::JumpPathResultsWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComJumpPathResuts"));
    kit::RefreshOnActivation(this, [this] { refresh(); });
    auto* root = new QVBoxLayout(this);
    // The window is as tall as the lines shown, with "Finished" right under the last.
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->setSpacing(4);
    // One label per possible line, named lblPath0, lblPath1 and so on; refresh hides those past
    // the result's line count.
    for (size_t i = 0; i < lines_.size(); ++i) {
        const QByteArray name = "lblPath" + QByteArray::number(static_cast<int>(i));
        lines_[i] = Label(this, {name.constData(), nullptr, nullptr});
        root->addWidget(lines_[i]);
    }
    Emphasise(lines_[0], 1.0, true);
    root->addSpacing(8);
    finished_ = Button(this, kCmdFinished);
    finished_->setDefault(true);
    root->addWidget(finished_, 0, Qt::AlignHCenter);
    // Finished goes through reject, so it shares the idle check and the return to the previous
    // view with Esc and the close box.
    connect(finished_, &QPushButton::clicked, this, [this] { reject(); });
}

void JumpPathResultsWindow::setSystems(int start, int destination) {
    start_ = start;
    destination_ = destination;
}

void JumpPathResultsWindow::refresh() {
    const JumpPathResult r = BuildJumpPathResults(c_.session, start_, destination_);
    const QString title = GameText(r.caption);
    setWindowTitle(title);
    for (size_t i = 0; i < lines_.size(); ++i) {
        // With 3 result lines, labels 0 to 2 get text and all later labels are emptied and hidden.
        const bool shown = i < r.lines.size();
        lines_[i]->setText(shown ? GameText(r.lines[i]) : QString());
        lines_[i]->setVisible(shown);
    }
    // Wide enough for the caption in the title bar (the layout fixes the window to its contents).
    lines_[0]->setMinimumWidth(std::max(400, fontMetrics().horizontalAdvance(title) + 100));
}

void JumpPathResultsWindow::showPath(int start, int destination, bool modal) {
    // The systems are stored first so that this refresh, and the one in showEvent, build the
    // result for the new pair.
    setSystems(start, destination);
    refresh();
    finished_->setFocus();
    if (modal) {
        // exec blocks until the window is closed.
        exec();
        return;
    }
    show();
    raise();
    activateWindow();
}

void JumpPathResultsWindow::reject() {
    // While the context is busy, Finished, Esc and the close box leave the window open.
    if (!c_.idle()) return;
    QDialog::reject();
    c_.views.back();
}

void JumpPathResultsWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

// ---- menu

JumpPathMenuWindow::JumpPathMenuWindow(WindowContext& context, QWidget* parent)
    : QDialog(parent), c_(context), results_(std::make_unique<JumpPathResultsWindow>(context)) {
    setObjectName(QStringLiteral("frmComJumpPathMenu"));
    kit::RefreshOnActivation(this, [this] {
        // Skipped while a refresh or a marking is under way, so refresh is not entered again in
        // the middle of rebuilding the lists.
        if (!refreshing_) refresh();
    });
    setWindowTitle(QString::fromLatin1(kJumpPathMenuTitle));
    auto* root = new QVBoxLayout(this);
    QLabel* explanation = Label(this, kLbl01);
    explanation->setWordWrap(true);
    root->addWidget(explanation);
    root->addSpacing(6);

    auto* lists = new QGridLayout;
    starts_ = new ListPanel(this, "lstStartSys", true);
    destinations_ = new ListPanel(this, "lstDestSys", true);
    lists->addWidget(FieldLabel(this, "lblStartSys", QString::fromLatin1(kStartCaption), starts_->table()), 0, 0);
    lists->addWidget(FieldLabel(this, "lblDestSys", QString::fromLatin1(kDestinationCaption), destinations_->table()),
                     0, 1);
    lists->addWidget(starts_, 1, 0);
    lists->addWidget(destinations_, 1, 1);
    lists->setRowStretch(1, 1);
    root->addLayout(lists, 1);
    for (ListPanel* list : {starts_, destinations_}) {
        list->table()->setToolTip(QString::fromLatin1(kListTip));
        list->setMinimumSize(260, 300);
        list->findBox()->setObjectName(list == starts_ ? QStringLiteral("txtFindStart")
                                                       : QStringLiteral("txtFindDest"));
        // The filter lets Enter in a find box pick a system; see eventFilter.
        list->findBox()->installEventFilter(this);
        // The list has just been narrowed or widened: the chosen row is marked again if shown.
        connect(list->findBox(), &QLineEdit::textChanged, this, [this] { markChoices(); });
    }

    line_ = Label(this, kLblStDes);
    Emphasise(line_, 1.1, true);
    line_->setWordWrap(true);
    root->addWidget(line_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    calculate_ = Button(this, kCmdCalculate);
    QPushButton* cancel = Button(this, kCmdCancel);
    buttons->addWidget(calculate_);
    buttons->addWidget(cancel);
    root->addLayout(buttons);
    connect(calculate_, &QPushButton::clicked, this, [this] { calculate(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

    for (ListPanel* list : {starts_, destinations_}) {
        // Both a selection and a choice of a row route to the same pick; chooseStart and
        // chooseDestination ignore the second call because the choice no longer changes.
        const auto pick = [this, list](int system) { choose(*list, system); };
        connect(list, &ListPanel::unitSelected, this, pick);
        connect(list, &ListPanel::unitChosen, this, pick);
        // Selecting a row with the keys picks it as a click does.
        connect(list->table()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
            const QModelIndexList rows = list->table()->selectionModel()->selectedRows();
            // The refreshing_ guard matters: setContent and MarkChosen move the selection
            // themselves, and without it each refresh would feed a pick back into choose.
            if (!refreshing_ && !rows.isEmpty()) choose(*list, list->model().unitAt(rows.front().row()));
        });
    }
    setTabOrder(starts_->findBox(), starts_->table());
    setTabOrder(starts_->table(), destinations_->findBox());
    setTabOrder(destinations_->findBox(), destinations_->table());
    setTabOrder(destinations_->table(), calculate_);
    setTabOrder(calculate_, cancel);
    resize(640, 560);
}

JumpPathMenuWindow::~JumpPathMenuWindow() {
    // The lists go with the dialog's base part, after this part: nothing of theirs may call back.
    for (ListPanel* list : {starts_, destinations_}) {
        list->table()->selectionModel()->disconnect(this);
        list->findBox()->disconnect(this);
        list->findBox()->removeEventFilter(this);
        list->disconnect(this);
    }
}

void JumpPathMenuWindow::openFromView() {
    // The window the player is on is the one to hide; it is dropped when it is this menu, the
    // results window or already hidden, so none of these gets hidden by mistake.
    QWidget* from = QApplication::activeWindow();
    if (from == this || from == results_.get() || (from && !from->isVisible())) from = nullptr;
    // Whether the menu blocks depends on the view it is being returned to, read before anything
    // else changes.
    modal_ = !JumpPathMenuModeless(c_.session.ReturnView);
    // Every opening starts from a fresh choice, not the one left from the last visit.
    choice_ = OpenJumpPathMenu(c_.session);
    // Clearing the find boxes lets both lists show every offered system before refresh fills them.
    starts_->findBox()->clear();
    destinations_->findBox()->clear();
    refresh();
    starts_->table()->setFocus();
    // Hidden only after the menu is filled, just before it appears.
    if (from) from->hide();
    if (modal_) {
        // exec returns only when the menu closes, whether by Cancel or by calculate.
        exec();
        return;
    }
    show();
    raise();
    activateWindow();
}

void JumpPathMenuWindow::refresh() {
    // Guards the selection handler and the activation refresh while the lists are refilled; it is
    // lowered before markChoices, which raises it again itself.
    refreshing_ = true;
    const JumpPathMenuContent m = BuildJumpPathMenu(c_.session, choice_);
    setWindowTitle(GameText(m.title));
    starts_->setContent(m.starts);
    destinations_->setContent(m.destinations);
    line_->setText(GameText(m.line));
    refreshing_ = false;
    markChoices();
}

void JumpPathMenuWindow::markChoices() {
    refreshing_ = true;
    MarkChosen(*starts_, choice_.start);
    MarkChosen(*destinations_, choice_.destination);
    refreshing_ = false;
}

void JumpPathMenuWindow::choose(ListPanel& list, int system) {
    if (&list == starts_) chooseStart(system);
    else chooseDestination(system);
}

void JumpPathMenuWindow::chooseStart(int system) {
    if (!c_.idle()) return;
    const JumpPathChoice next = ChooseJumpPathStart(c_.session, choice_, system);
    // An unchanged choice, such as picking a system the list does not offer or picking the same
    // row twice, costs no refresh.
    if (next == choice_) return;
    choice_ = next;
    refresh();
}

void JumpPathMenuWindow::chooseDestination(int system) {
    if (!c_.idle()) return;
    const JumpPathChoice next = ChooseJumpPathDestination(c_.session, choice_, system);
    if (next == choice_) return;
    choice_ = next;
    refresh();
}

void JumpPathMenuWindow::calculate() {
    if (!c_.idle()) return;
    // When the menu is modal, the results window's exec runs inside this call, so the menu's exec
    // in openFromView returns only after the results window closes.
    done(QDialog::Accepted);  // closes without going back: the results take its place
    results_->showPath(choice_.start, choice_.destination, modal_);
}

void JumpPathMenuWindow::reject() {
    if (!c_.idle()) return;
    QDialog::reject();
    c_.views.back();
}

// Enter in a find box takes the first system it left in its list, rather than calculating early.
bool JumpPathMenuWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        for (ListPanel* list : {starts_, destinations_})
            if (watched == list->findBox() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                // With an empty list the key is still consumed and nothing is chosen.
                if (list->model().rowCount() > 0) {
                    choose(*list, list->model().unitAt(0));
                    list->table()->setFocus();
                }
                // Returning true keeps the Enter press from reaching the dialog's default button
                // handling.
                return true;
            }
    }
    return QDialog::eventFilter(watched, e);
}

}  // namespace corvane
