#include "course/lesson_run.h"

#include "morse/morse_encoder.h"

#include <gtest/gtest.h>

namespace {

using namespace tonewick::course;
using tonewick::morse::encodeTextToScript;
using tonewick::morse::GapSpacing;

TEST(LessonRun, Speeds) {
    const LessonRun run(3, {"KMU"}, 20, {});
    EXPECT_DOUBLE_EQ(run.characterWpm(), 30.0);
    EXPECT_NEAR(run.effectiveWpm(), 27.78, 0.01);
}

// A run stopped part way was sent up to the last group whose first tone had begun.
TEST(LessonRun, StoppedRunCountsTheGroupsThatBegan) {
    LessonRun run(2, {"KMU", "UUK", "MKM"}, 10, {});
    EXPECT_EQ(run.text(), "KMU UUK MKM");
    EXPECT_TRUE(run.isComplete());
    const std::size_t second = run.startTick(1);
    // The player's first tick is silent; the second group starts after the first and its
    // word space.
    EXPECT_EQ(second, encodeTextToScript("KMU ").size());
    EXPECT_EQ(run.startTick(0), 1u);
    EXPECT_EQ(run.startTick(3), encodeTextToScript("KMU UUK MKM").size());

    const struct {
        double elapsedMs;
        std::size_t heard;
        const char* text;
    } stops[] = {
        {0, 0, ""},
        {10.5, 1, "KMU"},
        {second * 10.0, 1, "KMU"},
        {second * 10.0 + 1, 2, "KMU UUK"},
        {1e9, 3, "KMU UUK MKM"},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.elapsedMs);
        LessonRun stopped = run;
        stopped.stopAfter(stop.elapsedMs);
        EXPECT_EQ(stopped.heardGroups(), stop.heard);
        EXPECT_EQ(stopped.heardText(), stop.text);
        EXPECT_EQ(stopped.isComplete(), stop.heard == 3);
    }
}

} // namespace
