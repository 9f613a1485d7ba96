#include "signin/signin_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/game_text_ui.h"
#include "kit/widgets_ui.h"

namespace corvane {
namespace {

// The password is masked with the letter x.
class MaskWithX : public QProxyStyle {
public:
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

}  // namespace

SignInWindow::SignInWindow(SignInFlow& flow, Program& program, const QPixmap& logo, QWidget* parent)
    : QWidget(parent), flow_(flow), program_(program) {
    setObjectName("frmSignOn");
    setWindowTitle("Sign in to Corvane Game");
    // No close, minimise or maximise box: the player leaves through the buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    QLabel* picture = kit::PictureLabel(this, kImgLogo.name, "Corvane");
    picture->setPixmap(logo);
    picture->setAlignment(Qt::AlignCenter);

    QLabel* instructions = kit::Label(this, kLbl04);
    instructions->setWordWrap(true);

    user_ = new QLineEdit(this);
    user_->setObjectName("txtUser");
    pass_ = new QLineEdit(this);
    pass_->setObjectName("txtPass");
    pass_->setEchoMode(QLineEdit::Password);
    auto* mask = new MaskWithX;
    mask->setParent(pass_);
    pass_->setStyle(mask);
    game_ = new QLineEdit(this);
    game_->setObjectName("txtGame");
    for (QLineEdit* e : {user_, pass_, game_}) {
        e->setMinimumWidth(220);
        connect(e, &QLineEdit::textChanged, this, &SignInWindow::recolour);
        connect(e, &QLineEdit::returnPressed, this, [this] { run(&SignInFlow::SignInWithCurrencyCheck); });
    }
    auto* form = new QFormLayout;
    // Each field's label is its buddy: screen readers name the field, Alt+letter reaches it.
    form->addRow(kit::FieldLabel(this, "lblUser", "&User Name", user_), user_);
    form->addRow(kit::FieldLabel(this, "lblPass", "&Password", pass_), pass_);
    form->addRow(kit::FieldLabel(this, "lblGame", "&Game Code", game_), game_);
    form->setFormAlignment(Qt::AlignHCenter);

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

    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons_) row->addWidget(b);

    QLabel* version = kit::Label(this, kLblVer);
    version->setText(QString::fromStdString(VersionText(kProgramVersion)));
    version->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(instructions);
    layout->addLayout(form);
    layout->addLayout(row);
    layout->addWidget(version);
    recolour();
}

void SignInWindow::recolour() {
    const bool ok = FieldsLookComplete(ToGameText(user_->text()), ToGameText(pass_->text()), ToGameText(game_->text()));
    signIn_->setStyleSheet(ok ? "QPushButton { background-color: rgb(0, 255, 0); }"
                              : "QPushButton { background-color: rgb(255, 128, 128); }");
}

void SignInWindow::run(bool (SignInFlow::*action)(SignInFlow::Fields&)) {
    // One sign-in at a time, even from a nested event loop; nothing else transfers meanwhile.
    const BusyGate::Ticket hold = flow_.session().busy.hold();
    if (!hold) return;
    for (QPushButton* b : buttons_) b->setEnabled(false);
    SignInFlow::Fields f{ToGameText(user_->text()), ToGameText(pass_->text()), ToGameText(game_->text())};
    const bool started = (flow_.*action)(f);
    f.password.assign(f.password.size(), '\0');
    game_->setText(GameText(f.gameCode));
    for (QPushButton* b : buttons_) b->setEnabled(true);
    recolour();
    if (started) {
        pass_->clear();
        emit gameStarted();
    }
}

void SignInWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    program_.exitNow(0);  // closing the window means "Exit Program"
}

}  // namespace corvane
