/*
 * Drives small coroutines one part at a time through next() and checks that a body starts only on
 * the first call, that finish() runs whatever is left, and that an exception reaches the caller
 * and ends the work.
 */
#include "Engine/Core/PartedWork.hpp"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAre;

// The coroutine keeps the reference, not the vector, so done must outlive the work.
PartedWork count(std::vector<int>& done, int parts) {
    for (int part = 0; part < parts; ++part) {
        done.push_back(part);
        co_await PartedWork::pause;
    }
}

PartedWork failAtSecondPart(std::vector<int>& done) {
    // Passes inner work on part by part: the first inner.next() records 0 and this work pauses
    // too; the second finds inner finished, so the loop ends and the throw falls in the second
    // part.
    for (PartedWork inner = count(done, 1); inner.next();)
        co_await PartedWork::pause;
    throw std::runtime_error("broken");
}

TEST(PartedWork, DoesOnePartACallBeginningAtTheFirstAndEndsAtAFailure) {
    std::vector<int> done;
    PartedWork work = count(done, 3);
    EXPECT_TRUE(done.empty());
    EXPECT_TRUE(work.next());
    EXPECT_THAT(done, ElementsAre(0));
    work.finish();
    EXPECT_THAT(done, ElementsAre(0, 1, 2));
    EXPECT_FALSE(work.next());

    PartedWork broken = failAtSecondPart(done);
    EXPECT_TRUE(broken.next());
    EXPECT_THROW(broken.next(), std::runtime_error);
    EXPECT_TRUE(broken.isDone());
    EXPECT_FALSE(broken.next());
}

} // namespace
} // namespace engine
