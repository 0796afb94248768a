/*
 * Runs small plans in a scratch folder and checks which jobs run again, what happens to old
 * outputs, and how failures are returned. The steps of the first test build on each other, since
 * each run depends on what the one before left behind.
 */
#include "bake/core/plan.h"

#include <gtest/gtest.h>

#include "support/folders.h"

namespace bake {
namespace {

TEST(BakePlan, RunsOnlyWhatChangedRetriesFailuresAndRemovesStrays) {
    const pelvaro::ScratchFolder scratch;
    const Path& top = scratch.path();
    const Path input = top / "source/input";
    int runs = 0;
    Plan plan{{top / "source", top / "packages", top / "assets"}};
    plan.add({"job", {input}, [&](Output& output) {
                  ++runs;
                  if (readFile(input) == "bad") throw std::runtime_error("no good");
                  // The content of the input is the name of the output, so a changed input also
                  // leaves the earlier file behind as a stray.
                  output.write(readFile(input), "made");
              }});

    writeFile(input, "first");
    run(plan);
    run(plan);
    EXPECT_EQ(runs, 1);

    writeFile(input, "bad");
    EXPECT_EQ(run(plan), std::vector<std::string>{"job: no good"});
    // Nothing has changed since the failure, yet it is reported again: a failed job does not count
    // as done.
    EXPECT_EQ(run(plan).size(), 1U);

    writeFile(input, "other");
    EXPECT_TRUE(run(plan).empty());
    // The file "first" from the earlier run must be gone.
    EXPECT_EQ(filesBelow(top / "assets"), std::vector<Path>{top / "assets/other"});

    // A second job of the same name is refused.
    EXPECT_THROW(plan.add({"job", {}, [](Output&) {}}), std::logic_error);
}

TEST(BakePlan, TakesFoldersNamedFromTheCurrentOne) {
    const pelvaro::ScratchFolder scratch;
    const Path before = std::filesystem::current_path();
    std::filesystem::current_path(scratch.path());
    Plan plan{{"source", "packages", "assets"}};
    plan.add({"job", {}, [](Output& output) { output.write("made", "bytes"); }});
    const std::vector<std::string> failures = run(plan);
    // Goes back before the checks, which use full paths. The run itself must happen inside the
    // scratch folder, or the relative names would lead elsewhere.
    std::filesystem::current_path(before);

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(readFile(scratch.path() / "assets/made"), "bytes");
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "assets.ledger"));
}

}  // namespace
}  // namespace bake
