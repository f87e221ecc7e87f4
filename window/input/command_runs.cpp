// What each command of the table runs, beside the members that hold the menu items.
#include "input/command_runs.h"

#include <array>
#include <optional>

#include "app/main_window.h"

namespace {

using F = Form1;
using enum Command;

// Turns a member function into a plain one. The member is a template argument, so each gets its
// own instantiation, whose address fits the run field without stored state. Row and body names may
// differ: beforemov runs P1_Click, and dghdffsadsf and dghdffsadsf2 share dghdffsadsf_Click.
template <void (Form1::*command)()> void click(Form1& window)
{
    (window.*command)();
}

// The sixteen repeat-count items share one body.
template <Command item> void playEachSegment(Form1& window)
{
    // The count comes from the item's own row in the command table: playEachSegment<re20> passes
    // on the repeatCount of the re20 row, so a changed count needs no edit here.
    window.re_Click(commandRow(item).repeatCount);
}

constexpr int kSegmentBarKeyHoldMs = 3000;
// The pointEarlier row passes it negated, -0.1, and pointLater as it stands; the two frame rows
// pass -1 and 1 to nudgeSelectedFrames() instead.
constexpr double kNudgeSeconds = 0.1;

// One run per row of kCommands, in its order.
constexpr auto kRuns = std::to_array<CommandRun>({
    {qreadme, &F::qreadme, click<&F::qreadme_Click>},
    {jjmode, &F::jjmode, click<&F::jjmode_Click>},
    {fdgdfsdasa, &F::fdgdfsdasa, click<&F::fdgdfsdasa_Click>},
    {beforemov, &F::beforemov, click<&F::P1_Click>},
    {nextmov, &F::nextmov, click<&F::P4_Click>},
    {partreplay, &F::partreplay, click<&F::partreplay_Click>},
    {val000, &F::val000, click<&F::val000_Click>},
    {val100, &F::val100, click<&F::val100_Click>},
    {dgsdgkk, &F::dgsdgkk, click<&F::dgsdgkk_Click>},
    {fullscr, &F::fullscr, click<&F::fullscr_Click>},
    {stopnum, &F::stopnum, click<&F::P3_Click>},
    {backsong, &F::backsong, click<&F::backsong_Click>},
    {nextsong, &F::nextsong, click<&F::nextsong_Click>},
    {lownum, &F::lownum, click<&F::lownum_Click>},
    {addspeednum, &F::addspeednum, click<&F::addspeednum_Click>},
    {lowspeed40, &F::lowspeed40, click<&F::lowspeed40_Click>},
    {sdfasdffs, &F::sdfasdffs, click<&F::sdfasdffs_Click>},
    {sxsdfsd, &F::sxsdfsd, click<&F::sxsdfsd_Click>},
    {efgdssd, &F::efgdssd, click<&F::efgdssd_Click>},
    {sdfsdfsf, &F::sdfsdfsf, click<&F::sdfsdfsf_Click>},
    {addpart, &F::addpart, click<&F::addpart_Click>},
    {sfdasgf, &F::sfdasgf, click<&F::sfdasgf_Click>},
    {gsdgosdfadg, &F::gsdgosdfadg, click<&F::gsdgosdfadg_Click>},
    {openfold, &F::openfold, click<&F::openfold_Click>},
    {openfile1, &F::openfile1, click<&F::openfile1_Click>},
    {exitm, &F::exitm, click<&F::exitm_Click>},
    {mirrorview, &F::mirrorview, click<&F::mirrorview_Click>},
    {countin, &F::countin, click<&F::countin_Click>},
    {speedladder, &F::speedladder, click<&F::speedladder_Click>},
    {buildup, &F::buildup, click<&F::buildup_Click>},
    {alllist, &F::alllist, click<&F::alllist_Click>},
    {maketutorial, &F::maketutorial, click<&F::maketutorial_Click>},
    {dghdffsadsf, &F::dghdffsadsf, click<&F::dghdffsadsf_Click>},
    {sgdgdfsasdf, &F::sgdgdfsasdf, click<&F::sgdgdfsasdf_Click>},
    {sdsafsdf, &F::sdsafsdf, click<&F::sdsafsdf_Click>},
    {playnum, &F::playnum, click<&F::playnum_Click>},
    {pausenum, &F::pausenum, click<&F::pausenum_Click>},
    {valadd, &F::valadd, click<&F::valadd_Click>},
    {valjjj, &F::valjjj, click<&F::valjjj_Click>},
    {goodspeed, &F::goodspeed, click<&F::goodspeed_Click>},
    {re2, &F::re2, playEachSegment<re2>},
    {re3, &F::re3, playEachSegment<re3>},
    {re4, &F::re4, playEachSegment<re4>},
    {re5, &F::re5, playEachSegment<re5>},
    {re6, &F::re6, playEachSegment<re6>},
    {re7, &F::re7, playEachSegment<re7>},
    {re8, &F::re8, playEachSegment<re8>},
    {re9, &F::re9, playEachSegment<re9>},
    {re10, &F::re10, playEachSegment<re10>},
    {re20, &F::re20, playEachSegment<re20>},
    {re30, &F::re30, playEachSegment<re30>},
    {re50, &F::re50, playEachSegment<re50>},
    {re100, &F::re100, playEachSegment<re100>},
    {re500, &F::re500, playEachSegment<re500>},
    {re1000, &F::re1000, playEachSegment<re1000>},
    {re10w, &F::re10w, playEachSegment<re10w>},
    {keyboardused, &F::keyboardused, click<&F::keyboardused_Click>},
    {fgsdfaf, &F::fgsdfaf, click<&F::fgsdfaf_Click>},
    {editpart, &F::editpart, click<&F::editpart_Click>},
    {delpart, &F::delpart, click<&F::delpart_Click>},
    {fhfdhghjhfds, &F::fhfdhghjhfds, click<&F::fhfdhghjhfds_Click>},
    {alldelpart, &F::alldelpart, click<&F::alldelpart_Click>},
    {fjdfsaf, &F::fjdfsaf, click<&F::fjdfsaf_Click>},
    {whatispart, &F::whatispart, click<&F::whatispart_Click>},
    {win111, &F::win111, click<&F::win111_Click>},
    {win222, &F::win222, click<&F::win222_Click>},
    {win333, &F::win333, click<&F::win333_Click>},
    {seamlessrepeat, &F::seamlessrepeat, click<&F::seamlessrepeat_Click>},
    {readmetxt, &F::readmetxt, click<&F::readmetxt_Click>},
    {forsoftn, &F::forsoftn, click<&F::forsoftn_Click>},
    {forzorvat, &F::forzorvat, click<&F::forzorvat_Click>},
    {checknew, &F::checknew, click<&F::checknew_Click>},
    {dghdffsadsf2, &F::dghdffsadsf2, click<&F::dghdffsadsf_Click>},
    {hfdgasdf, &F::hfdgasdf, click<&F::hfdgasdf_Click>},
    {langsystem, &F::langsystem, click<&F::langsystem_Click>},
    {langzh, &F::langzh, click<&F::langzh_Click>},
    {langen, &F::langen, click<&F::langen_Click>},
    {playPause, nullptr, click<&F::playPauseKey>},
    {jumpBack, nullptr, [](Form1& w) { w.jumpFiveSeconds(false); }},
    {jumpForward, nullptr, [](Form1& w) { w.jumpFiveSeconds(true); }},
    {showSegmentBar, nullptr, [](Form1& w) { w.showSegmentBar(kSegmentBarKeyHoldMs); }},
    {frameBack, nullptr, [](Form1& w) { w.stepFrame(false); }},
    {frameForward, nullptr, [](Form1& w) { w.stepFrame(true); }},
    {pointEarlier, nullptr, [](Form1& w) { w.nudgeSelected(-kNudgeSeconds); }},
    {pointLater, nullptr, [](Form1& w) { w.nudgeSelected(kNudgeSeconds); }},
    {pointFrameEarlier, nullptr, [](Form1& w) { w.nudgeSelectedFrames(-1); }},
    {pointFrameLater, nullptr, [](Form1& w) { w.nudgeSelectedFrames(1); }},
    {undoChange, nullptr, click<&F::undoChange>},
    {redoChange, nullptr, click<&F::redoChange>},
});

// The command column of kRuns alone, copied at compile time so that firstRowWithoutRunner() can
// hold it against kCommands. Its length follows kRuns, so an added row is included without a
// change here.
constexpr auto kRunOrder = [] {
    std::array<Command, kRuns.size()> order{};
    for (std::size_t at = 0; at < kRuns.size(); ++at) order[at] = kRuns[at].command;
    return order;
}();

// A row with a menu item has the member that holds it, a row in no menu none.
constexpr std::optional<Command> firstItemWithoutMember()
{
    // Both sides are yes-or-no answers, has a name and has a member, so a mismatch either way is
    // caught: a named row with nullptr compares true with false, a nameless row with a member
    // false with true. Only the first is returned, so several mistakes show up one build at a
    // time.
    for (const CommandRun& run : kRuns)
        if ((commandRow(run.command).item.name != nullptr) != (run.item != nullptr))
            return run.command;
    return std::nullopt;
}

// Named by the compiler where a check fails: "[with Command missing = Command::re500]".
constexpr Command kNone = Command(kCommands.size());

// The row at fault is a template argument because the compiler prints those in its error. The
// assertion depends on that argument, so it is judged when the template is instantiated; kNone,
// one past the last row, lets it pass.
template <Command missing> constexpr bool runnerListed()
{
    static_assert(missing == kNone,
                  "this row of kCommands has no run of its own in kRuns, in its place");
    return true;
}

template <Command missing> constexpr bool itemHeld()
{
    static_assert(missing == kNone, "this row's menu item has no member in kRuns, or one it lacks");
    return true;
}

// An empty result becomes kNone through value_or and passes; a found row becomes the template
// argument and stops the build. commandRun() relies on this check, since it looks rows up by
// position.
static_assert(runnerListed<firstRowWithoutRunner(kCommands, kRunOrder).value_or(kNone)>());
static_assert(itemHeld<firstItemWithoutMember().value_or(kNone)>());

}  // namespace

// The command must be one that has a row, which kNone has not. The reference is to the constant
// table itself, so it stays valid while the program runs.
const CommandRun& commandRun(Command command)
{
    // The enum value serves as the index, which holds only while kRuns keeps the order of
    // kCommands: jjmode, the second row, is read at index 1.
    return kRuns[std::size_t(command)];
}

// A command in no menu runs as well, since the item field is not consulted. Conditions such as
// needsTutorial are not tested here; arrowCommandKey() does that before it calls.
void runCommand(Form1& window, Command command)
{
    commandRun(command).run(window);
}
