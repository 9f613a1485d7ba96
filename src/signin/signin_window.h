#pragma once
// frmSignOn: the first and only window until a player has signed in.
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "signin/signin.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvane {

class SignInWindow : public QWidget {
    Q_OBJECT
public:
    // The title picture is drawn after the window first shows, in the space logoSize keeps for it.
    using LogoSource = std::function<QPixmap()>;
    SignInWindow(SignInFlow& flow, Program& program, LogoSource logo, QSize logoSize, QWidget* parent = nullptr);
    SignInWindow(SignInFlow& flow, Program& program, const QPixmap& logo, QWidget* parent = nullptr);

    // What waits for the first paint: the title picture and the games on disk. Runs once; the
    // window calls it itself after its first paint.
    void finishOpening();

signals:
    // A game was started: the caller hides this window and opens the home page.
    void gameStarted();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void recolour();
    void pickGame(int index);
    void run(bool (SignInFlow::*action)(SignInFlow::Fields&));

    SignInFlow& flow_;
    Program& program_;
    QLineEdit* user_;
    QLineEdit* pass_;
    QLineEdit* game_;
    QLabel* picture_;
    QLabel* gamesLabel_;
    QComboBox* games_;
    LogoSource logo_;
    bool opened_ = false;
    bool finishPosted_ = false;
    QPushButton* signIn_;
    QPushButton* exit_ = nullptr;
    QList<QPushButton*> buttons_;
};

}  // namespace corvane
