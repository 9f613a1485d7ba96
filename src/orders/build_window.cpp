/*
 * Builds the Qt form of frmOrdBuild and connects it to the build page rules. The constructor lays
 * out the three labels, the main option frame and a hidden army corps frame, with one radio button
 * per option code kept in options_. Each showing recounts idle factory ships and narrows the form
 * before the base class refreshes. Refresh copies a BuildPageContent onto the widgets. A click
 * goes through ChooseBuildOption: its outcome is shown, and its width is applied only when it
 * succeeds.
 */
#include "orders/build_window.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/option_button_ui.h"
#include "kit/widgets_ui.h"
#include "orders/build_page.h"

namespace corvane {

using namespace kit;

namespace {

constexpr ControlSpec kLblProdCap{"lblProdCap", nullptr, nullptr};
constexpr ControlSpec kLblCurBuild{"lblCurBuild", nullptr, nullptr};
constexpr ControlSpec kLblBldProg{"lblBldProg", nullptr, nullptr};
constexpr ControlSpec kOptions[] = {
    {"optBld0", "All production to Treasury", nullptr},
    {"optBld1", "Build Planetary Defense Unit", nullptr},
    {"optBld2", "Build Infantry Corps", nullptr},
    {"optBld3", "Build Interplanetary Transport", nullptr},
    {"optBld4", "Build Interstellar Transport", nullptr},
    {"optBld5", "Build Monitor", nullptr},
    {"optBld6", "Build Star Cruiser", nullptr},
    {"optBld7", "Build Dreadnaught", nullptr},
    {"optBld8", "Build Star Liner", nullptr},
    {"optBld9", "Build Factory Ship", nullptr},
    {"optBld10", "Build Industrial Capacity", nullptr},
    {"optBld11", "Build One Militia Corps", nullptr},
    {"optBld12", "Build Two Militia Corps", nullptr},
    {"optBld13", "Build Cavalry Corps", nullptr},
    {"optBld14", "Build Armored Corps", nullptr},
    {"optBld15", "Build Marine Corps", nullptr},
    {"optBld19", "Build Army Corps", nullptr},
    {"optBld20", "Refit Ship", nullptr},
    {"optBld21", "Outfit Trade Mission", nullptr},
    {"optBld22", "Load Luxury Goods", nullptr},
    {"optBld30", "Import Industry (from Treasury)", nullptr},
    {"optBld40", "Terraform World", nullptr},
    {"optBld50", "Dismantle Industry", nullptr},
    {"optBld60", "Grant World Independance", nullptr},
};

// Looks for the spec named "optBld" plus the code, so 40 gives optBld40; a code with no entry gets
// the treasury option's spec.
const ControlSpec& OptionSpec(int code) {
    const std::string name = "optBld" + std::to_string(code);
    for (const ControlSpec& c : kOptions)
        if (name == c.name) return c;
    return kOptions[0];
}

}  // namespace

BuildWindow::BuildWindow(WindowContext& context, QWidget* parent) : OrderDialog(context, "frmOrdBuild", parent) {
    auto* root = new QHBoxLayout(this);
    // A fixed size constraint makes the form shrink and grow as the army frame is hidden or shown.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* left = new QVBoxLayout;
    root->addLayout(left);
    prodCap_ = Label(this, kLblProdCap);
    curBuild_ = Label(this, kLblCurBuild);
    progress_ = Label(this, kLblBldProg);
    Emphasise(curBuild_, 1.0, true);
    for (QLabel* l : {prodCap_, curBuild_, progress_}) left->addWidget(l);

    // Each button is stored by code in options_, which refresh walks, and its click calls choose
    // with that code.
    auto makeOption = [this](QWidget* frame, QVBoxLayout* layout, int code) {
        const ControlSpec& control = OptionSpec(code);
        auto* o = Normal(new kit::OptionButton(QString::fromLatin1(control.caption), frame));
        o->setObjectName(QString::fromLatin1(control.name));
        connect(o, &QRadioButton::clicked, this, [this, code] { choose(code); });
        layout->addWidget(o);
        options_[code] = o;
    };
    auto* main = Group(this, QStringLiteral("Select Build Orders"));
    main->setObjectName(QStringLiteral("fraBldOrd"));
    auto* ml = new QVBoxLayout(main);
    ml->setSpacing(2);
    for (int code : kMainBuildOptions) makeOption(main, ml, code);
    left->addWidget(main);
    left->addWidget(finishedButton());

    armyFrame_ = Group(this, QStringLiteral("Select Army Corps Type"));
    armyFrame_->setObjectName(QStringLiteral("fraArmTypBld"));
    auto* al = new QVBoxLayout(armyFrame_);
    al->setSpacing(2);
    for (int code : kArmyBuildOptions) makeOption(armyFrame_, al, code);
    al->addStretch(1);
    root->addWidget(armyFrame_, 0, Qt::AlignTop);
    // The form starts narrow; setWide shows the frame when an accepted choice asks for it.
    armyFrame_->hide();
}

void BuildWindow::open() {
    if (!c_.idle()) return;
    if (const auto refusal = BuildWindowRefusal(s_)) {
        c_.show(*refusal);
        return;
    }
    exec();
}

void BuildWindow::showEvent(QShowEvent* e) {
    // F is counted here, before the base showEvent refreshes, so the first page and every click in
    // this showing use this count; later refreshes reuse it.
    idleFactoryShips_ = CountIdleFactoryShips(s_);
    setWide(false);
    OrderDialog::showEvent(e);
}

bool BuildWindow::wide() const { return !armyFrame_->isHidden(); }

void BuildWindow::setWide(bool wide) { armyFrame_->setVisible(wide); }

void BuildWindow::refresh() {
    const BuildPageContent c = BuildBuildPage(s_, idleFactoryShips_);
    // When CurrentWorld is not the power's world, every widget keeps what it last showed.
    if (!c.valid) return;
    setWindowTitle(GameText(c.caption));
    prodCap_->setText(GameText(c.productionCapacity));
    if (!c.currentBuild.keep) {
        curBuild_->setText(GameText(c.currentBuild.text));
        curBuild_->setVisible(c.currentBuild.visible);
    }
    if (!c.progress.keep) {
        progress_->setText(GameText(c.progress.text));
        progress_->setVisible(c.progress.visible);
    }
    options_[0]->setText(GameText(c.option0Caption));
    for (auto& [code, option] : options_) {
        // looks has one slot for each code from 0 to 60, so every button's code indexes it
        // directly.
        const OptionLook look = c.looks[static_cast<size_t>(code)];
        Look(option, look == OptionLook::Grey ? &kGreyOption : look == OptionLook::Red ? &kRed : nullptr);
        // Option 19 is never stored, so it is checked from armyCorpsSelected, beside the button of
        // the stored army type.
        option->setChecked(code == c.selected || (code == kBuildArmyCorps && c.armyCorpsSelected));
    }
}

void BuildWindow::choose(int option) {
    if (!c_.idle()) return;
    BuildChoice choice = ChooseBuildOption(s_, option, idleFactoryShips_);
    if (choice.question) {
        // The clicked radio button is already checked; on No, nothing was written, and the refresh
        // moves the check back to the stored order.
        if (!c_.dialogs.yesNo(kConfirmOrderTitle, kIndependenceQuestion)) {
            refresh();
            return;
        }
        choice = ChooseBuildOption(s_, option, idleFactoryShips_, true);
    }
    c_.show(choice.outcome);
    // The width changes only with an accepted choice; the final refresh also puts the checks right
    // after a refusal.
    if (choice.outcome.ok() && choice.wide) setWide(*choice.wide);
    refresh();
}

}  // namespace corvane
