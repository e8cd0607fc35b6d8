/*
 * Checks a list of callbacks that are raised in the order they were added, and what happens when a
 * handler changes the list while it is being raised. Subscriptions are removed by the id that Add
 * returns, by an object and method pair, or by object alone.
 */
#include "engine/core/HandlerList.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace {

TEST(HandlerList, RaisesInSubscriptionOrderAndEmptyRaiseDoesNothing) {
    HandlerList<int> list;
    list.Raise(1);
    std::vector<int> seen;
    list.Add([&](int v) { seen.push_back(v * 10 + 1); });
    list.Add([&](int v) { seen.push_back(v * 10 + 2); });
    list.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{31, 32}));
}

TEST(HandlerList, HandlerMayRemoveItselfOrAnotherDuringRaise) {
    HandlerList<> list;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference and reads it when
    // raised, after the real id is stored.
    HandlerList<>::Id second = 0;
    HandlerList<>::Id first = list.Add([&] {
        seen.push_back(1);
        list.Remove(first);
        list.Remove(second);
    });
    second = list.Add([&] { seen.push_back(2); });
    list.Add([&] { seen.push_back(3); });
    list.Raise();
    list.Raise();
    // The first raise gives 1 and 3, as handler 2 is removed before its turn; the second gives 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 3}));
}

TEST(HandlerList, HandlersAddedDuringRaiseWaitForTheNextOne) {
    HandlerList<> list;
    int added = 0;
    list.Add([&] { list.Add([&] { ++added; }); });
    list.Raise();
    EXPECT_EQ(added, 0);
    list.Raise();
    // The second raise runs the handler added by the first and adds another, which waits in turn.
    EXPECT_EQ(added, 1);
}

struct Listener {
    std::vector<int> got;
    void On(int v) { got.push_back(v); }
    void Other(int v) { got.push_back(-v); }
};

TEST(HandlerList, MemberSubscriptionsAreRemovedByObjectAndMethod) {
    HandlerList<int> list;
    Listener a, b;
    list.Add(&a, &Listener::On);
    list.Add(&a, &Listener::Other);
    list.Add(&b, &Listener::On);
    EXPECT_TRUE(list.Remove(&a, &Listener::On));
    // Returns false once the pair is gone.
    EXPECT_FALSE(list.Remove(&a, &Listener::On));
    list.Raise(5);
    EXPECT_EQ(a.got, (std::vector<int>{-5}));
    EXPECT_EQ(b.got, (std::vector<int>{5}));
    list.RemoveAll(&a);
    list.Raise(6);
    EXPECT_EQ(a.got, (std::vector<int>{-5}));
    EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
}  // namespace zv
