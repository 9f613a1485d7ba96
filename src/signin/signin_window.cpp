/*
 * Builds the sign-in window at a fixed size: three credential fields, a picker of games found on
 * disk, four action buttons and a version label. The fields start from the SignInMemory the flow
 * holds. The sign-in button turns green or light red as the text changes. The logo and the disk
 * scan wait until after the first paint, through finishOpening. Every action button, and Enter in
 * a field, goes through run. run takes the session's busy gate, disables the buttons, hands the
 * text to a SignInFlow action, shows the game code back and emits gameStarted on success.
 */
#include "signin/signin_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {
namespace {

// The password is masked with the letter x.
class MaskWithX : public QProxyStyle {
public:
    // Replaces only the password echo character; every other hint goes to the base style.
    int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return 'x';
        return QProxyStyle::styleHint(hint, o, w, r);
    }
};

// The window's controls: object name, caption, tool tip.
constexpr kit::ControlSpec kImgLogo{"imgLogo"};
constexpr kit::ControlSpec kLbl04{"lbl04",
                                  "In order to begin, you must sign in to the game.  Type your user name, password, "
                                  "and the game code for the game you wish to sign in to in the blocks below, and then "
                                  "click on the sign in button.  If you do not know this information, please contact "
                                  "the game referee."};
constexpr kit::ControlSpec kCmdSignIn{"cmdSignIn", "Sign In"};
constexpr kit::ControlSpec kCmdSkipDL{"cmdSkipDL", "Skip Data Download",
                                      "Select this button to load data previously stored on your computer with no "
                                      "download attempt"};
constexpr kit::ControlSpec kCmdEmerDL{"cmdEmerDL", "Emergency Download",
                                      "Please do not select this button unless instructed to do so"};
constexpr kit::ControlSpec kCmdExit{"cmdExit", "Exit Program"};
constexpr kit::ControlSpec kLblVer{"lblVer"};
constexpr kit::ControlSpec kCboGames{"cboGames", "&Remembered Games",
                                     "The games on this computer: picking one fills in its game code"};

}  // namespace

SignInWindow::SignInWindow(SignInFlow& flow, Program& program, const QPixmap& logo, QWidget* parent)
    : SignInWindow(
          flow, program, [logo] { return logo; }, logo.size(), parent) {}

SignInWindow::SignInWindow(SignInFlow& flow, Program& program, LogoSource logo, QSize logoSize, QWidget* parent)
    : QWidget(parent), flow_(flow), program_(program), logo_(std::move(logo)) {
    setObjectName("frmSignOn");
    setWindowTitle("Sign in to Corvane Game");
    // No close, minimise or maximise box: the player leaves through the buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    picture_ = kit::PictureLabel(this, kImgLogo.name, "Corvane");
    picture_->setMinimumSize(logoSize);
    picture_->setAlignment(Qt::AlignCenter);

    QLabel* instructions = kit::Label(this, kLbl04);
    instructions->setWordWrap(true);

    user_ = new QLineEdit(this);
    user_->setObjectName("txtUser");
    pass_ = new QLineEdit(this);
    pass_->setObjectName("txtPass");
    pass_->setEchoMode(QLineEdit::Password);
    // Parented to the field so it is deleted with it, since setStyle does not take ownership of a
    // style.
    auto* mask = new MaskWithX;
    mask->setParent(pass_);
    pass_->setStyle(mask);
    game_ = new QLineEdit(this);
    game_->setObjectName("txtGame");
    for (QLineEdit* e : {user_, pass_, game_}) {
        e->setMinimumWidth(220);
        connect(e, &QLineEdit::textChanged, this, &SignInWindow::recolour);
        // Enter in any field runs the same action as the Sign In button.
        connect(e, &QLineEdit::returnPressed, this, [this] { run(&SignInFlow::SignInWithCurrencyCheck); });
    }
    auto* form = new QFormLayout;
    // Each field's label is its buddy: screen readers name the field, Alt+letter reaches it.
    form->addRow(kit::FieldLabel(this, "lblUser", "&User Name", user_), user_);
    form->addRow(kit::FieldLabel(this, "lblPass", "&Password", pass_), pass_);
    form->addRow(kit::FieldLabel(this, "lblGame", "&Game Code", game_), game_);
    games_ = new QComboBox(this);
    games_->setObjectName(kCboGames.name);
    games_->setToolTip(QString::fromLatin1(kCboGames.toolTip));
    gamesLabel_ = kit::FieldLabel(this, "lblGames", QString::fromLatin1(kCboGames.caption), games_);
    form->addRow(gamesLabel_, games_);
    // The row keeps its place from the start, so that the window does not grow once the games
    // on disk are known; without remembering there is no row.
    const bool remembering = flow_.memory() && flow_.memory()->enabled();
    games_->setVisible(remembering);
    gamesLabel_->setVisible(remembering);
    // Disabled until finishOpening has filled it, so no pick can be made from an empty list.
    games_->setEnabled(false);
    // activated fires only for user picks, so the setCurrentIndex(-1) in finishOpening does not
    // overwrite the game code.
    connect(games_, &QComboBox::activated, this, &SignInWindow::pickGame);
    form->setFormAlignment(Qt::AlignHCenter);

    // The order the buttons are made in is both the row order and the set that run disables and
    // enables.
    auto button = [this](const kit::ControlSpec& control) {
        QPushButton* b = kit::Button(this, control);  // Enter presses the one with the focus
        buttons_.push_back(b);
        return b;
    };
    signIn_ = button(kCmdSignIn);
    auto* skip = button(kCmdSkipDL);
    auto* emergency = button(kCmdEmerDL);
    auto* exit = button(kCmdExit);
    connect(signIn_, &QPushButton::clicked, this, [this] { run(&SignInFlow::SignInWithCurrencyCheck); });
    connect(skip, &QPushButton::clicked, this, [this] { run(&SignInFlow::SignInWithoutDownload); });
    connect(emergency, &QPushButton::clicked, this, [this] { run(&SignInFlow::EmergencyDownload); });
    connect(exit, &QPushButton::clicked, this, [this] { program_.exitNow(0); });
    // Kept so the Esc handler can test whether Exit is enabled.
    exit_ = exit;

    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons_) row->addWidget(b);

    QLabel* version = kit::Label(this, kLblVer);
    version->setText(QString::fromStdString(VersionText(kProgramVersion)));
    version->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    // The size the contents ask for, wrapped text included: nothing is squeezed over the picture.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(picture_);
    layout->addWidget(instructions);
    layout->addLayout(form);
    layout->addLayout(row);
    layout->addWidget(version);

    if (const SignInMemory* memory = flow_.memory()) {
        // With remembering off, last() is empty, so the fields stay blank.
        const LastSignIn last = memory->last();
        user_->setText(GameText(last.user));
        game_->setText(GameText(last.gameCode));
    }
    // The player types the password first when the rest is already there.
    (!user_->text().isEmpty() && !game_->text().isEmpty() ? pass_ : user_)->setFocus();
    // Sets the first colour before any text change arrives.
    recolour();
}

void SignInWindow::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    // finishPosted_ lets only the first paint post the call. The zero timer runs it after this
    // paint has returned, so the window is on screen while the logo and scan load.
    if (!finishPosted_) {
        finishPosted_ = true;
        QTimer::singleShot(0, this, &SignInWindow::finishOpening);
    }
}

void SignInWindow::finishOpening() {
    // Guards against a second run, since a direct call can come besides the posted one.
    if (opened_) return;
    opened_ = true;
    if (logo_) picture_->setPixmap(logo_());
    const SignInMemory* memory = flow_.memory();
    if (!memory || !memory->enabled()) return;
    const std::vector<KnownGame> known = ScanKnownGames(flow_.session().DataRoot);
    for (const KnownGame& g : known) games_->addItem(GameText(KnownGameText(g)), g.gameCode);
    // No item is selected, so the placeholder shows instead of the first game.
    games_->setCurrentIndex(-1);
    games_->setPlaceholderText(known.empty() ? "No games on this computer yet" : "Pick a game on this computer");
    games_->setEnabled(!known.empty());
}

void SignInWindow::pickGame(int index) {
    const QVariant code = games_->itemData(index);
    // itemData is invalid for an index with no item, and then nothing changes; otherwise the code
    // is written as a bare number, for example 12.
    if (code.isValid()) game_->setText(QString::number(code.toInt()));
}

void SignInWindow::recolour() {
    // Converts each field the same way run does, so the colour matches what the flow would
    // receive.
    const bool ok = FieldsLookComplete(ToGameText(user_->text()), ToGameText(pass_->text()), ToGameText(game_->text()));
    signIn_->setStyleSheet(ok ? "QPushButton { background-color: rgb(0, 255, 0); }"
                              : "QPushButton { background-color: rgb(255, 128, 128); }");
}

void SignInWindow::run(bool (SignInFlow::*action)(SignInFlow::Fields&)) {
    // One sign-in at a time, even from a nested event loop; nothing else transfers meanwhile.
    const BusyGate::Ticket hold = flow_.session().busy.hold();
    // A refused ticket means a sign-in or transfer is already running, and the request is dropped.
    if (!hold) return;
    // Exit is disabled along with the others, which is what keeps Esc from acting meanwhile.
    for (QPushButton* b : buttons_) b->setEnabled(false);
    SignInFlow::Fields f{ToGameText(user_->text()), ToGameText(pass_->text()), ToGameText(game_->text())};
    const bool started = (flow_.*action)(f);
    // The copy's characters are overwritten with NULs once the action returns, whatever its
    // result.
    f.password.assign(f.password.size(), '\0');
    // Shows the code the flow may have rewritten: " 12 " becomes "12" and "ab" becomes "0".
    game_->setText(GameText(f.gameCode));
    for (QPushButton* b : buttons_) b->setEnabled(true);
    recolour();
    if (started) {
        // The password field is cleared only on success; after a failure it stays for correction.
        pass_->clear();
        emit gameStarted();
    }
}

void SignInWindow::closeEvent(QCloseEvent* e) {
    // The event is ignored so the window is not closed here; exitNow ends the run.
    e->ignore();
    program_.exitNow(0);  // closing the window means "Exit Program"
}

// Esc is "Exit Program", and like the button it waits while a sign-in runs.
void SignInWindow::keyPressEvent(QKeyEvent* e) {
    // Only a bare Esc counts; with any modifier the key goes to the base handler.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        if (exit_->isEnabled()) exit_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace corvane
