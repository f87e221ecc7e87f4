#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "input/command_table.h"

namespace {

std::vector<Command> everyRowsRunner()
{
    std::vector<Command> runners;
    for (const CommandRow& row : kCommands) runners.push_back(row.id);
    return runners;
}

// What runs each row is listed in the rows' order; a row left out, one out of its place and one
// listed twice are each named, so that the window's list does not build.
TEST(CommandRunners, ARowWithoutItsOwnRunnerIsNamed)
{
    EXPECT_EQ(firstRowWithoutRunner(kCommands, everyRowsRunner()), std::nullopt);

    std::vector<Command> missing = everyRowsRunner();
    missing.erase(std::find(missing.begin(), missing.end(), Command::re500));
    EXPECT_EQ(firstRowWithoutRunner(kCommands, missing), Command::re500);

    std::vector<Command> lastMissing = everyRowsRunner();
    lastMissing.pop_back();
    EXPECT_EQ(firstRowWithoutRunner(kCommands, lastMissing), Command::redoChange);

    std::vector<Command> swapped = everyRowsRunner();
    std::swap(swapped[std::size_t(Command::beforemov)], swapped[std::size_t(Command::nextmov)]);
    EXPECT_EQ(firstRowWithoutRunner(kCommands, swapped), Command::beforemov);

    std::vector<Command> twice = everyRowsRunner();
    twice.push_back(Command::nextmov);
    EXPECT_EQ(firstRowWithoutRunner(kCommands, twice), Command::nextmov);
}

}  // namespace
