/*
 * Builds the two colony dialogs in Qt and keeps them in step with the session and the calculator
 * functions. The calculator window holds its own copy of the four values, the index of the solved
 * box and a three-state readiness. Each edit re-reads one box, clears the result and recomputes
 * readiness; Calculate replaces all four values with what ColonyCalculate returns, and refresh
 * then repaints the boxes and the button colour from that state. The modifiers window holds only
 * labels and rebuilds all of them from BuildColonyModifiers each time it is shown.
 */
#include "tools/colony_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {

using namespace kit;

namespace {

// frmComColCalc
constexpr ControlSpec kLblIntro{"lblIntro", kColonyCalcIntro, nullptr};
constexpr ControlSpec kCmdCalc{"cmdCalc", "Calculate", "Solve for the box left at 0 (red: fill in three boxes first)"};
constexpr ControlSpec kCmdExitCalc{"cmdExit", "Exit", nullptr};
// frmComDistColMods
constexpr ControlSpec kLblExplain{"lblExplain", nullptr, nullptr};
constexpr ControlSpec kLblPercent{"lblPercent", nullptr, nullptr};
constexpr ControlSpec kLblExplain2{"lblExplain2", nullptr, nullptr};
constexpr ControlSpec kCmdReturn{"cmdExit", "Return", nullptr};

// When c is set, the box's base colour becomes c. Otherwise it takes its parent's base colour, or
// a default palette's when there is no parent, so a box once marked green goes back to normal.
void SetBoxColour(QLineEdit* box, std::optional<Rgb> c) {
    QPalette p = box->palette();
    const QWidget* parent = box->parentWidget();
    p.setColor(QPalette::Base, c ? ToColor(*c) : (parent ? parent->palette() : QPalette()).color(QPalette::Base));
    box->setPalette(p);
}

}  // namespace

// ---- frmComColCalc

ColonyCalcWindow::ColonyCalcWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComColCalc"));
    setWindowTitle(QStringLiteral("Colony Output Calculator"));
    auto* root = new QVBoxLayout(this);
    QLabel* intro = Label(this, kLblIntro);
    intro->setWordWrap(true);
    intro->setMinimumWidth(420);
    root->addWidget(intro);
    auto* grid = new QGridLayout;
    // Box i sits in grid row i beside its label, and the index order matches ColonyBox, so
    // boxes_[kBoxOutput] shows values_[kBoxOutput].
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtBox%1").arg(i));
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(110);
        boxes_[i] = box;
        const QByteArray label = "lblBox" + QByteArray::number(i);
        grid->addWidget(FieldLabel(this, label.constData(), QString::fromLatin1(kColonyBoxLabels[i]), box), i, 0);
        grid->addWidget(box, i, 1);
        // textEdited fires only when the player types, not on setText, so refresh writing a box
        // never loops back into edited.
        connect(box, &QLineEdit::textEdited, this, [this, i] { edited(i); });
    }
    grid->setColumnStretch(0, 1);
    root->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    calc_ = Button(this, kCmdCalc);
    QPushButton* exit = Button(this, kCmdExitCalc);
    buttons->addWidget(calc_);
    buttons->addStretch(1);
    buttons->addWidget(exit);
    root->addLayout(buttons);
    connect(calc_, &QPushButton::clicked, this, [this] {
        // Calculation runs only while c_.idle() holds; edited applies the same guard.
        if (c_.idle()) calculate();
    });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // The values are filled before the first show, and showEvent repeats start so that each
    // opening begins afresh.
    start();
}

void ColonyCalcWindow::start() {
    values_ = ColonyCalcStart();
    resultBox_ = -1;
    // Readiness is set to Shown only in calculate; start and edited choose only between Complete
    // and Incomplete.
    readiness_ = ColonyCalcReady(values_) ? Readiness::Complete : Readiness::Incomplete;
    refresh();
}

void ColonyCalcWindow::refresh() {
    for (int i = 0; i < 4; ++i) {
        // Written only when it differs, so the cursor stays where the player types; setText does
        // not come back as an edit.
        const QString text = QString::number(values_[i]);
        if (boxes_[i]->text() != text) boxes_[i]->setText(text);
        // Only the solved box is green. Because edited resets resultBox_ to -1, the next keystroke
        // clears the green.
        SetBoxColour(boxes_[i], i == resultBox_ ? std::optional<Rgb>(kLightGreen) : std::nullopt);
    }
    // The button is red while data is missing, green when ready, and plain once a result is shown.
    switch (readiness_) {
        case Readiness::Incomplete: SetButtonColour(calc_, kLightRed); break;
        case Readiness::Complete: SetButtonColour(calc_, kLightGreen); break;
        case Readiness::Shown: SetButtonColour(calc_, std::nullopt); break;
    }
}

void ColonyCalcWindow::showEvent(QShowEvent* e) {
    start();
    QDialog::showEvent(e);
}

void ColonyCalcWindow::reject() {
    // The dialog is hidden first, and then the context's views are stepped back.
    QDialog::reject();
    c_.views.back();
}

void ColonyCalcWindow::edited(int box) {
    if (!c_.idle()) return;
    // Whatever ColonyBoxValue returns is stored, and refresh rewrites the box when that differs
    // from the typed text, so an entry that is rejected or adjusted shows the stored number at
    // once.
    values_[box] = ColonyBoxValue(ToGameText(boxes_[box]->text()), c_.dialogs);
    resultBox_ = -1;
    readiness_ = ColonyCalcReady(values_) ? Readiness::Complete : Readiness::Incomplete;
    refresh();
}

void ColonyCalcWindow::calculate() {
    const ColonyCalcResult r = ColonyCalculate(values_, c_.dialogs);
    values_ = r.values;
    resultBox_ = r.resultBox;
    // When nothing was solved (resultBox -1), readiness is recomputed from the possibly clamped
    // values instead of becoming Shown.
    if (r.resultBox >= 0) readiness_ = Readiness::Shown;
    else readiness_ = ColonyCalcReady(values_) ? Readiness::Complete : Readiness::Incomplete;
    refresh();
}

// ---- frmComDistColMods

ColonyModifiersWindow::ColonyModifiersWindow(WindowContext& context, QWidget* parent) : QDialog(parent), c_(context) {
    setObjectName(QStringLiteral("frmComDistColMods"));
    auto* root = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    // Rows run from 0 to kColonyModifierRows inclusive. The last row, the total, is set apart: its
    // description is right-aligned, both of its labels go through Emphasise, and the row is given
    // twice the font height.
    for (int i = 0; i <= kColonyModifierRows; ++i) {
        const QByteArray d = "lblDescr" + QByteArray::number(i), v = "lblVal" + QByteArray::number(i);
        descr_[i] = Label(this, {d.constData()});
        values_[i] = Label(this, {v.constData()});
        values_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each value label is at least as wide as "+00", so a sign and two digits fit.
        values_[i]->setMinimumWidth(values_[i]->fontMetrics().horizontalAdvance(QStringLiteral("+00")));
        if (i == kColonyModifierRows) {
            descr_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Emphasise(descr_[i], 1.0, true);
            Emphasise(values_[i], 1.0, true);
            grid->setRowMinimumHeight(i, descr_[i]->fontMetrics().height() * 2);
        }
        grid->addWidget(descr_[i], i, 0);
        grid->addWidget(values_[i], i, 1);
    }
    grid->setColumnStretch(0, 1);
    root->addLayout(grid);
    explanation_ = Label(this, kLblExplain);
    percent_ = Label(this, kLblPercent);
    explanation2_ = Label(this, kLblExplain2);
    Emphasise(percent_, 1.3, true);
    SetTextColour(percent_, kDarkRed);
    for (QLabel* l : {explanation_, percent_, explanation2_}) {
        l->setAlignment(Qt::AlignCenter);
        root->addWidget(l);
    }
    QPushButton* exit = Button(this, kCmdReturn);
    root->addWidget(exit, 0, Qt::AlignCenter);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void ColonyModifiersWindow::refresh() {
    // Content is built from the session's current world on every refresh; nothing is kept between
    // shows.
    const ColonyModifiersContent c = BuildColonyModifiers(c_.session, c_.session.CurrentWorld);
    setWindowTitle(GameText(c.caption));
    for (int i = 0; i <= kColonyModifierRows; ++i) {
        descr_[i]->setText(GameText(c.descr[i]));
        values_[i]->setText(QString::fromStdString(SignedValue(c.values[i])));
    }
    explanation_->setText(GameText(c.explanation));
    percent_->setText(GameText(c.percent));
    explanation2_->setText(GameText(c.explanation2));
    // percent_ and explanation2_ get their text even when hidden; chanceShown alone decides
    // whether they are visible.
    percent_->setVisible(c.chanceShown);
    explanation2_->setVisible(c.chanceShown);
}

void ColonyModifiersWindow::showEvent(QShowEvent* e) {
    refresh();
    QDialog::showEvent(e);
}

}  // namespace corvane
