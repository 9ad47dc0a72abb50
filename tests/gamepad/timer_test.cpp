/*
 * Checks single timers and timer groups with real ticks at the shortest interval. A running timer
 * keeps itself alive without its owner, and a group raises one shared event with the index of the
 * member that ticked. The tests that wait for ticks pump messages until a condition holds, then
 * stop the timers they started.
 */
#include "gamepad/input/timer_group.h"
#include "tests/support/check.h"

namespace pexaro {
namespace {

TEST(TimerService, ATimerNeedsAPositiveInterval) {
    const auto timer = std::make_shared<Timer>();
    EXPECT_EQ(timer->Interval, 2000);
    timer->SetEnabled(true);
    EXPECT_TRUE(timer->Enabled());
    timer->EnableTimer(0);
    EXPECT_FALSE(timer->Enabled());
}

TEST(TimerService, ARunningTimerOutlivesItsOwnerAndAFailingHandler) {
    auto timer = std::make_shared<Timer>();
    const std::weak_ptr<Timer> watch = timer;
    int ticks = 0;
    // The handler holds a plain pointer, because a shared one stored in the timer's own event
    // would keep the timer alive for ever and watch would not expire. The first tick throws and
    // the second disables, so a count of 2 shows that the exception did not stop the timer.
    timer->Tick += [&ticks, self = timer.get()] {
        if (++ticks == 1) {
            throw std::bad_alloc();
        }
        self->Disable();
    };
    timer->EnableTimer(1);
    timer.reset();
    ASSERT_SOON(watch.expired());
    EXPECT_EQ(ticks, 2);
}

TEST(TimerService, AGroupRaisesItsMembersTicksAsLongAsItLives) {
    std::optional<Timers> group(std::in_place);
    std::vector<int> raised;
    group->TimerEvent += [&](std::int16_t index) { raised.push_back(index); };
    // Takes index 1, so that the member under test has index 2 and the check can tell the two
    // apart.
    group->add();
    const std::shared_ptr<Timer> member = group->Item(group->add());
    member->Tick += [] { ADD_FAILURE() << "a member raises nothing itself"; };
    member->EnableTimer(1);
    ASSERT_SOON(!raised.empty());
    EXPECT_THAT(raised, testing::Each(2));

    group.reset();
    raised.clear();
    int ticks = 0;
    // Five ticks of an independent timer give the member time to raise something, if it still
    // could.
    const auto clock = std::make_shared<Timer>();
    clock->Tick += [&] { ++ticks; };
    clock->EnableTimer(1);
    EXPECT_TRUE(support::WaitFor([&] { return ticks >= 5; }));
    clock->Disable();
    EXPECT_THAT(raised, testing::IsEmpty());
    EXPECT_TRUE(member->Enabled());
    // The shared pointer kept the member running after its group, so it has to be stopped here.
    member->Disable();
}

TEST(TimerService, AGroupHasLimits) {
    Timers group;
    const auto fails = [](const char* text) {
        return testing::ThrowsMessage<TimersError>(testing::StrEq(text));
    };
    EXPECT_THAT([&] { group.BulkLoad(0); }, fails("No more than 200 times allowed per class"));
    EXPECT_THAT([&] { group.BulkLoad(200); }, fails("No more than 200 times allowed per class"));
    // The argument is the highest index counted from zero: 199 adds 200 members, the most allowed.
    // The count also shows that the two refused calls added nothing, and valid indexes for Item
    // start at 1.
    group.BulkLoad(199);
    EXPECT_EQ(group.Count(), 200);
    EXPECT_THAT([&] { group.Item(201); }, fails("Index does not Exist"));
    EXPECT_THAT([&] { group.Item(0); }, fails("Index does not Exist"));
}

}  // namespace
}  // namespace pexaro
