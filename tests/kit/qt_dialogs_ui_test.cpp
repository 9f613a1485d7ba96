// The real message boxes: exact title and text, plain text only, the right buttons and answers.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "kit/fit_ui.h"
#include "kit/qt_dialogs_ui.h"

namespace corvane {
namespace {

// A snapshot of the box taken while it is open, since the box is gone once the dialog call
// returns; the defaults are what a test sees if no box was found.
struct Seen {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
};

// Waits for the message box to open, notes what it shows and answers it with `act`.
void AnswerNextBox(Seen& seen, std::function<void(QMessageBox*)> act, int triesLeft = 1000) {
    // The dialog call blocks in the box's own event loop, so the answer must be scheduled before
    // that call; the timer retries every 5 ms up to triesLeft times, then records a failure. seen
    // is captured by reference and must outlive the dialog call.
    QTimer::singleShot(5, [&seen, act, triesLeft] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (triesLeft > 0) AnswerNextBox(seen, act, triesLeft - 1);
            else ADD_FAILURE() << "no message box opened";
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.buttons = box->standardButtons();
        // The default button widget is mapped back to its standard button; no default gives
        // NoButton.
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        seen.modal = box->isModal();
        act(box);
    });
}

std::function<void(QMessageBox*)> Click(QMessageBox::StandardButton which) {
    // Clicks the box's own button, so the box answers as it would for a mouse click.
    return [which](QMessageBox* box) { box->button(which)->click(); };
}

std::function<void(QMessageBox*)> PressEscape() {
    // Escape triggers the box's escape button, which both kinds of question must treat as the
    // negative answer.
    return [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); };
}

TEST(QtDialogs, InformShowsExactTitleAndTextWithOk) {
    QtDialogs dialogs;
    Seen seen;
    AnswerNextBox(seen, Click(QMessageBox::Ok));
    dialogs.inform("Invalid Sign In", "The user name, password or game code you entered is not correct.");
    EXPECT_EQ(seen.title, QStringLiteral("Invalid Sign In"));
    EXPECT_EQ(seen.text, QStringLiteral("The user name, password or game code you entered is not correct."));
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(seen.modal);
}

// Only Ok and Yes answer true; Cancel, No and Escape answer false, and the affirmative button is
// the default in both kinds.
TEST(QtDialogs, QuestionsAnswerAsClicked) {
    const struct {
        bool yesNo;
        std::function<void(QMessageBox*)> act;
        bool expected;
    } cases[] = {
        {false, Click(QMessageBox::Ok), true}, {false, Click(QMessageBox::Cancel), false},
        {false, PressEscape(), false},         {true, Click(QMessageBox::Yes), true},
        {true, Click(QMessageBox::No), false}, {true, PressEscape(), false},
    };
    QtDialogs dialogs;
    int i = 0;
    for (const auto& c : cases) {
        // The row index names the failing case in the output.
        SCOPED_TRACE(i++);
        // A fresh Seen per row, alive until the dialog call returns and, with it, the callback
        // that fills it.
        Seen seen;
        AnswerNextBox(seen, c.act);
        const bool answer = c.yesNo ? dialogs.yesNo("Exit Program?", "Do you wish to exit?")
                                    : dialogs.okCancel("Data Current", "Continue?");
        EXPECT_EQ(answer, c.expected);
        if (c.yesNo) {
            EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
            EXPECT_EQ(seen.title, QStringLiteral("Exit Program?"));
        } else {
            EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
            EXPECT_EQ(seen.defaultButton, QMessageBox::Ok);
            EXPECT_EQ(seen.title, QStringLiteral("Data Current"));
        }
    }
}

TEST(QtDialogs, PlayersNamesAreNeverRichText) {
    QtDialogs dialogs;
    Seen seen;
    AnswerNextBox(seen, Click(QMessageBox::Ok));
    // Tags, a link and an entity must reach the box as literal text in PlainText format, and the
    // lone byte E9 is read as Latin-1, giving é.
    dialogs.inform("<i>Ship</i> (Scanner Report)", "<b>Evil</b> <a href='x'>Empire</a> &amp; Caf\xE9");
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.title, QStringLiteral("<i>Ship</i> (Scanner Report)"));
    EXPECT_EQ(seen.text, QStringLiteral("<b>Evil</b> <a href='x'>Empire</a> &amp; Caf\u00E9"));
}

TEST(QtDialogs, LineBreaksShowAsLineBreaks) {
    QtDialogs dialogs;
    Seen seen;
    AnswerNextBox(seen, Click(QMessageBox::Ok));
    // CRLF and a lone CR each become one "\n".
    dialogs.inform("Orders", "First line\r\nSecond line\rThird line");
    EXPECT_EQ(seen.text, QStringLiteral("First line\nSecond line\nThird line"));
}

// A short text does not make the box narrower than its title, so the title is not shortened.
TEST(QtDialogs, ABoxIsAsWideAsItsTitle) {
    QtDialogs dialogs;
    Seen seen;
    int width = 0, need = 0;
    // Measured while the box is open; TitleWidth gives the width the title needs, which the box
    // must at least reach.
    AnswerNextBox(seen, [&](QMessageBox* box) {
        width = box->width();
        need = kit::TitleWidth(box, box->windowTitle());
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.inform("Treasury transfer orders for the Aurelian League power", "Done");
    EXPECT_GE(width, need);
}

TEST(QtDialogs, AnArrowPointerWhileTheBoxWaits) {
    // Set as a job's busy pointer would be before the box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QtDialogs dialogs;
    Seen seen;
    Qt::CursorShape during = Qt::WaitCursor;
    AnswerNextBox(seen, [&during](QMessageBox* box) {
        // No override at all also counts as the arrow.
        during = QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.inform("Title", "Text");
    EXPECT_EQ(during, Qt::ArrowCursor);
    // After the box, the caller's wait pointer is back; the test pops its own override so that
    // later tests start with none.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}

// The text prompt: a longer text than the stored bytes comes back whole (its page refuses it with
// "Name Too Long"), as game text, and Cancel or Esc give nothing.
TEST(QtDialogs, AskTextTakesLongerTextAndReturnsGameText) {
    // The prompt's edit must accept more than the 12 stored bytes, so pasted text is not cut; the
    // page refuses an overlong name itself. Accepted text comes back with é as the single byte E9.
    QtDialogs dialogs;
    struct Case {
        bool accept;
        std::optional<std::string> expected;
    };
    for (const Case& c : {Case{true, std::string("Nov\xe9 Prime  and far too long")}, Case{false, std::nullopt}}) {
        int maxLength = 0;
        QString title, label;
        // A std::function, so that the callback can schedule itself again; it captures by
        // reference, including c and itself, which live until askText returns.
        std::function<void(int)> answer = [&](int triesLeft) {
            QTimer::singleShot(5, [&, triesLeft] {
                auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
                if (!box) {
                    if (triesLeft > 0) answer(triesLeft - 1);
                    else ADD_FAILURE() << "no prompt opened";
                    return;
                }
                title = box->windowTitle();
                label = box->labelText();
                auto* edit = box->findChild<QLineEdit*>();
                ASSERT_NE(edit, nullptr);
                maxLength = edit->maxLength();
                // Selecting first makes the insert replace the default "unnamed" instead of adding
                // to it.
                edit->selectAll();
                edit->insert(QString::fromUtf8("Nov\u00e9 Prime  and far too long"));  // as pasted: not cut
                // accept returns the edited text; Escape rejects it, giving nullopt.
                if (c.accept) box->accept();
                else QTest::keyClick(box, Qt::Key_Escape);
            });
        };
        answer(1000);
        const auto typed = dialogs.askText("Enter System Name", "Name it", "unnamed", 12);
        EXPECT_EQ(typed, c.expected);
        EXPECT_GT(maxLength, 12);
        EXPECT_EQ(title, QStringLiteral("Enter System Name"));
        EXPECT_EQ(label, QStringLiteral("Name it"));
    }
}

}  // namespace
}  // namespace corvane
