/*
 * Walks a list of file states that AnnotationHistory keeps for one path. opened sets the first
 * state, changed adds one after the current, and undoTarget and redoTarget only name the
 * neighbouring states. The place moves when undone or redone is called, so a caller writes the
 * target to disk first and reports it afterwards.
 */
#include "segments/annotation_history.h"

#include <gtest/gtest.h>

namespace {

TEST(AnnotationHistory, UndoAndRedoWalkTheStatesAndANewChangeDropsWhatCouldBeRedone)
{
    AnnotationHistory history;
    history.opened("/mv/a.txt", "read");
    EXPECT_FALSE(history.undoTarget());
    EXPECT_FALSE(history.redoTarget());

    history.changed("one");
    history.changed("two");
    EXPECT_EQ(history.current(), "two");
    EXPECT_EQ(history.undoTarget(), "one");
    history.undone();
    EXPECT_EQ(history.undoTarget(), "read");
    EXPECT_EQ(history.redoTarget(), "two");
    history.undone();
    EXPECT_EQ(history.current(), "read");
    EXPECT_FALSE(history.undoTarget());
    history.undone();  // nothing left: stays
    EXPECT_EQ(history.current(), "read");
    history.redone();
    EXPECT_EQ(history.current(), "one");

    // The current state is "one" with "two" still ahead; the new state takes the place of "two".
    history.changed("other");
    EXPECT_FALSE(history.redoTarget());
    EXPECT_EQ(history.undoTarget(), "one");
}

// A target is only a proposal: a write that failed reports nothing, and the place stays.
TEST(AnnotationHistory, AnUndoNotReportedDoneChangesNothing)
{
    AnnotationHistory history;
    history.opened("/mv/a.txt", "read");
    history.changed("one");
    EXPECT_EQ(history.undoTarget(), "read");
    EXPECT_EQ(history.current(), "one");
    EXPECT_EQ(history.undoTarget(), "read");
}

TEST(AnnotationHistory, OpeningTheSameFileUnchangedKeepsTheHistory)
{
    AnnotationHistory history;
    history.opened("/mv/a.txt", "read");
    history.changed("one");
    history.opened("/mv/a.txt", "one");  // stopped and played again
    EXPECT_EQ(history.undoTarget(), "read");

    // The bytes differ from the current state "one", so the older states no longer lead up to this
    // file and are dropped.
    history.opened("/mv/a.txt", "edited elsewhere");
    EXPECT_FALSE(history.undoTarget());
    history.changed("two");
    history.opened("/mv/b.txt", "two");  // another tutorial, with the same bytes
    EXPECT_FALSE(history.undoTarget());
    EXPECT_EQ(history.path(), "/mv/b.txt");
}

TEST(AnnotationHistory, PastItsSizeTheOldestStatesGoAndTheCurrentStays)
{
    AnnotationHistory history(10);
    history.opened("/mv/a.txt", "0123");
    history.changed("4567");
    // Three states of 4 bytes exceed the limit of 10; without the oldest, 8 remain.
    history.changed("89ab");  // 12 bytes: the first goes
    EXPECT_EQ(history.undoTarget(), "4567");
    history.undone();
    EXPECT_FALSE(history.undoTarget());
    EXPECT_EQ(history.redoTarget(), "89ab");

    // These 25 bytes exceed the limit alone, so all other states go, but the current one is kept
    // regardless.
    history.changed("a file larger than it all");
    EXPECT_EQ(history.current(), "a file larger than it all");
    EXPECT_FALSE(history.undoTarget());
}

}  // namespace
