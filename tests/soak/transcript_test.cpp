/*
 * Checks that neighbouring steps are added up, 1 and 3 becoming 4, while another command between
 * them keeps its place and splits the sum.
 */
#include "soak/transcript.h"

#include <gmock/gmock.h>

namespace pelvaro {
namespace {

TEST(Transcript, JoinsStepsAndKeepsTheRestInOrder) {
    Transcript transcript;
    for (const char* command : {"set coins int 5", "step 1", "step 1", "tap 3.25 4", "step 1", "step 3"})
        transcript.add(command);
    EXPECT_THAT(transcript.lines(),
                testing::ElementsAre("set coins int 5", "step 2", "tap 3.25 4", "step 4"));
}

}  // namespace
}  // namespace pelvaro
