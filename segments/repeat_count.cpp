/*
 * Gives the number of the next play, which wraps only for the endless count.
 */
#include "segments/repeat_count.h"

namespace {

constexpr int kEndlessCounterWrap = 4800;

} // namespace

int nextPlay(int played, int count)
{
    const int next = played + 1;
    // In endless mode 4799 leads to 4800, and 4800 to 0.
    return count == kEndlessRepeatCount && next > kEndlessCounterWrap ? 0 : next;
}
