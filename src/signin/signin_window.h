#pragma once
// frmSignOn: the first and only window until a player has signed in.
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "signin/signin.h"

class QLineEdit;
class QPushButton;

namespace corvane {

class SignInWindow : public QWidget {
    Q_OBJECT
public:
    SignInWindow(SignInFlow& flow, Program& program, const QPixmap& logo, QWidget* parent = nullptr);

signals:
    // A game was started: the caller hides this window and opens the home page.
    void gameStarted();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void recolour();
    void run(bool (SignInFlow::*action)(SignInFlow::Fields&));

    SignInFlow& flow_;
    Program& program_;
    QLineEdit* user_;
    QLineEdit* pass_;
    QLineEdit* game_;
    QPushButton* signIn_;
    QList<QPushButton*> buttons_;
};

}  // namespace corvane
