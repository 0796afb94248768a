/*
 * Feeds the ledger one race report a frame and checks which fault, if any, it finds in the
 * distance travelled. Each course lists the steps of the human between two questions, and follow
 * turns them into positions. A change of question closes the move, which is when one that fell
 * short is reported.
 */
#include "soak/move_ledger.h"

#include <gmock/gmock.h>

namespace pelvaro {
namespace {

using testing::HasSubstr;

struct Course {
    std::string_view name;
    std::vector<float> steps;  // of the human, one a frame, after the first question
    int move = 200;
    bool nextQuestion = true;  // is drawn at the end
    std::string_view fault;    // a part of it, or none
};

const std::array<std::string, 7> kFirst{"_city", "Where?", "A", "B", "C", "D", ""};
const std::array<std::string, 7> kSecond{"_city", "Which?", "A", "B", "C", "D", ""};

std::optional<std::string> follow(const Course& course) {
    MoveLedger ledger;
    RaceReport race{.question = kFirst, .move = course.move};
    std::optional<std::string> fault = ledger.follow(race);
    for (const float step : course.steps) {
        race.positions[kHuman] += step;
        // Keeps the first fault, since the ledger is no longer asked once it has reported one.
        if (!fault) fault = ledger.follow(race);
    }
    race.question = kSecond;
    if (!fault && course.nextQuestion) fault = ledger.follow(race);
    return fault;
}

// The quotient is cut to a whole number of steps. 188 frames at 4 give 47 steps, while at 2.5 they
// give 75, which is 187.5 frames.
std::vector<float> stepsOf(float frames, float each = 4) { return std::vector<float>(frames / each, each); }

std::vector<float> joined(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(MoveLedger, CountsEachMoveOnce) {
    // A move of 200 may end at 188. Made twice, it is caught at the 51st step, at 204 frames, not
    // at the end. In the leap course 100 and 88 count as 188, and the 242 between them is left
    // out. A step back of 0.5 passes, one of 10 does not.
    const Course courses[] = {
        {"a move, less its easing out", stepsOf(188)},
        {"no move for a skipped question", {}, 0},
        {"a move made twice", stepsOf(376), 200, false, "travelled 204 frames on a move of 200"},
        {"a move not made", {}, 200, true, "travelled only 0 frames"},
        {"a move cut short", stepsOf(100), 200, true, "travelled only 100 frames"},
        {"a step back", joined(stepsOf(100), {-10}), 200, false, "went back 10 frames"},
        {"the leap of rejoining the main route", joined(joined(stepsOf(100), {242}), stepsOf(88))},
        {"a halted vehicle, reported at its whole frame", joined(stepsOf(188, 2.5F), {-0.5F})},
    };
    for (const Course& course : courses) {
        const std::optional<std::string> fault = follow(course);
        if (course.fault.empty()) {
            EXPECT_EQ(fault, std::nullopt) << course.name;
        } else {
            EXPECT_THAT(fault.value_or(""), HasSubstr(course.fault)) << course.name;
        }
    }
}

}  // namespace
}  // namespace pelvaro
