#include "kit/qt_dialogs_ui.h"

#include <QApplication>
#include <QGridLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

#include "kit/fit_ui.h"
#include "kit/game_text_ui.h"

namespace corvane {
namespace {

void Fill(QMessageBox& box, const std::string& title, const std::string& text) {
    box.setObjectName(QStringLiteral("msgBox"));
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(GameText(title));
    box.setText(GameLines(text));
    box.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

QWidget* QtDialogs::parentWidget() const {
    if (parent_) return parent_;
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

int QtDialogs::run(QMessageBox& box) {
    // A short text must not make the box narrower than its title: a spacer holds the width.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            new QSpacerItem(kit::TitleWidth(&box, box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    // A busy pointer left by a long job must not hide that a question waits for the player.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    return result;
}

void QtDialogs::inform(const std::string& title, const std::string& text) {
    QMessageBox box(parentWidget());
    Fill(box, title, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    run(box);
}

bool QtDialogs::okCancel(const std::string& title, const std::string& text) {
    QMessageBox box(parentWidget());
    Fill(box, title, text);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return run(box) == QMessageBox::Ok;
}

bool QtDialogs::yesNo(const std::string& title, const std::string& text) {
    QMessageBox box(parentWidget());
    Fill(box, title, text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return run(box) == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::askText(const std::string& title, const std::string& prompt,
                                              const std::string& current, int maxBytes) {
    QInputDialog box(parentWidget());
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(GameText(title));
    box.setLabelText(GameLines(prompt));
    box.setTextValue(GameText(current));
    box.setWindowModality(Qt::ApplicationModal);
    // No cap at the stored length: a longer name comes back whole and is refused with "Name Too
    // Long" by its page, rather than cut without a word. Over it, the line turns red as a warning
    // (every character becomes one byte of game text, so characters count the stored bytes).
    if (auto* edit = box.findChild<QLineEdit*>()) {
        const QPalette normal = edit->palette();
        const auto mark = [edit, normal, maxBytes](const QString& text) {
            QPalette p = normal;
            if (text.size() > maxBytes) p.setColor(QPalette::Text, Qt::red);
            edit->setPalette(p);
        };
        QObject::connect(edit, &QLineEdit::textChanged, edit, mark);
        mark(edit->text());
    }
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = box.exec();
    QApplication::restoreOverrideCursor();
    if (result != QDialog::Accepted) return std::nullopt;
    return ToGameText(box.textValue());
}

}  // namespace corvane
