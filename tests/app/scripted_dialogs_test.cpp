// The test doubles every other test leans on.
#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace corvane::testing {
namespace {

// Calls go through the Dialogs base reference, so the record is what code that holds only the
// interface would produce. Each call stores its kind, title, text and the answer given; with no
// answers queued, every answer is true.
TEST(ScriptedDialogs, RecordsEveryMessageInOrder) {
    ScriptedDialogs dialogs;
    Dialogs& d = dialogs;
    EXPECT_TRUE(dialogs.empty());
    d.inform("A", "first");
    d.okCancel("B", "second");
    d.yesNo("C", "third");
    ASSERT_EQ(dialogs.count(), 3u);
    EXPECT_EQ(dialogs.calls()[0], (DialogCall{DialogKind::Inform, "A", "first", true}));
    EXPECT_EQ(dialogs.calls()[1], (DialogCall{DialogKind::OkCancel, "B", "second", true}));
    EXPECT_EQ(dialogs.calls()[2], (DialogCall{DialogKind::YesNo, "C", "third", true}));
    EXPECT_EQ(dialogs.last().title, "C");
    EXPECT_EQ(dialogs.titles(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"first", "second", "third"}));
    // saw(title) matches on the title alone; saw(title, text) needs both to match.
    EXPECT_TRUE(dialogs.saw("B"));
    EXPECT_TRUE(dialogs.saw("B", "second"));
    EXPECT_FALSE(dialogs.saw("B", "first"));
    EXPECT_FALSE(dialogs.saw("D"));
    dialogs.clear();
    EXPECT_TRUE(dialogs.empty());
    // last() on an empty record throws std::logic_error rather than returning anything.
    EXPECT_THROW(dialogs.last(), std::logic_error);
}

// Default false, queue {true, false, true}. The inform box takes nothing from the queue. Q1 gets
// true, Q2 false, Q3 true, and the queue is then empty. Q4 falls back to false; after
// setDefaultAnswer(true), Q5 gets true. calls()[4] is Q4 and calls()[5] is Q5, because "Note" is
// calls()[0].
TEST(ScriptedDialogs, AnswersFromTheQueueThenTheDefault) {
    ScriptedDialogs dialogs(false);
    dialogs.answerNext({true, false});
    dialogs.answerNext(true);
    dialogs.inform("Note", "an OK box takes no answer from the queue");
    EXPECT_TRUE(dialogs.yesNo("Q1", ""));
    EXPECT_FALSE(dialogs.okCancel("Q2", ""));
    EXPECT_TRUE(dialogs.yesNo("Q3", ""));
    EXPECT_EQ(dialogs.unusedAnswers(), 0u);
    EXPECT_FALSE(dialogs.yesNo("Q4", ""));
    dialogs.setDefaultAnswer(true);
    EXPECT_TRUE(dialogs.okCancel("Q5", ""));
    EXPECT_EQ(dialogs.calls()[4].answer, false);
    EXPECT_EQ(dialogs.calls()[5].answer, true);
}

// exitNow throws ExitCalled instead of returning, so FAIL only runs if it ever returns.
// startDetached returns the configured result (true until setStartResult(false)) and records every
// start, the failed one included.
TEST(ScriptedProgram, ExitThrowsWithTheCodeAndStartsAreRecorded) {
    ScriptedProgram program;
    Program& p = program;
    try {
        p.exitNow(3);
        FAIL() << "exitNow returned";
    } catch (const ExitCalled& e) {
        EXPECT_EQ(e.code, 3);
        EXPECT_STREQ(e.what(), "exitNow(3)");
    }
    EXPECT_EQ(program.exits(), std::vector<int>{3});
    EXPECT_TRUE(p.startDetached("/opt/corvane/update.sh", {"CorvaneUpdate.zip"}));
    program.setStartResult(false);
    EXPECT_FALSE(p.startDetached("/bin/false", {}));
    ASSERT_EQ(program.starts().size(), 2u);
    EXPECT_EQ(program.starts()[0].path, "/opt/corvane/update.sh");
    EXPECT_EQ(program.starts()[0].arguments, std::vector<std::string>{"CorvaneUpdate.zip"});
}

}  // namespace
}  // namespace corvane::testing
