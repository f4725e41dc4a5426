/*
 * Pins down what EventDispatcher promises while its listeners change under a running dispatch:
 * calls go by priority, a removal counts at once, an added listener waits, and a throw or the
 * dispatcher's own destruction ends things in order. Many listeners append a letter to a string,
 * so one comparison checks both who was called and in what order. Node adds a parent for the
 * bubbling tests, and the last test covers the lifetime of ScopedListener.
 */
#include "platform/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;

namespace {

// A dispatcher with a parent, to bubble through as display nodes do.
class Node : public EventDispatcher {
public:
    // The parent is borrowed and has to outlive the node, so the tests declare parents first. A
    // null parent ends the bubbling.
    explicit Node(Node* parent = nullptr) : m_parent(parent) {}
    Node* m_parent;

protected:
    EventDispatcher* bubbleParent() const override { return m_parent; }
};

} // namespace

TEST(EventDispatcher, HigherPriorityFirstThenOrderOfAdding) {
    EventDispatcher d;
    std::string order;
    d.addEventListener("x", [&](Event&) { order += "a"; });
    d.addEventListener(
        "x", [&](Event&) { order += "b"; }, 5);
    d.addEventListener("x", [&](Event&) { order += "c"; });
    d.addEventListener(
        "x", [&](Event&) { order += "d"; }, 5);
    d.addEventListener(
        "x", [&](Event&) { order += "e"; }, -1);
    d.dispatchEvent(Event("x"));
    // Priority 5 gives b and d, the default gives a and c, and -1 gives e. Equal priorities keep
    // the order of adding.
    EXPECT_EQ(order, "bdace");
}

TEST(EventDispatcher, ListenerRemovedDuringDispatchIsNotCalled) {
    EventDispatcher d;
    std::string order;
    // Declared before the listener that captures it by reference. The real id is assigned below,
    // before the first dispatch.
    platform::ListenerId second = 0;
    d.addEventListener("x", [&](Event&) {
        order += "1";
        d.removeEventListener("x", second);
    });
    second = d.addEventListener("x", [&](Event&) { order += "2"; });
    d.addEventListener("x", [&](Event&) { order += "3"; });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, "13");
    // The first listener now asks again to remove an id that is already gone, which changes
    // nothing.
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(order, "1313");
}

TEST(EventDispatcher, ListenerAddedDuringDispatchWaitsForTheNextOne) {
    EventDispatcher d;
    int late = 0;
    bool added = false;
    d.addEventListener("x", [&](Event&) {
        // Without this guard the second dispatch would add yet another listener.
        if (!added) {
            added = true;
            // Priority 100 would put it ahead of the listener now running, but it still has to
            // wait for the next dispatch.
            d.addEventListener(
                "x", [&](Event&) { ++late; }, 100);
        }
    });
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(late, 0);
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(late, 1);
}

TEST(EventDispatcher, SelfRemovalAndDestructionDuringDispatchAreSafe) {
    auto d = std::make_unique<EventDispatcher>();
    int calls = 0;
    platform::ListenerId self = 0;
    self = d->addEventListener("x", [&](Event&) {
        ++calls;
        d->removeEventListener("x", self);
    });
    d->addEventListener("x", [&](Event&) {
        ++calls;
        // Destroys the dispatcher and its listeners while one of them is running, so this has to
        // be the last thing the lambda does with it.
        d.reset();
    });
    d->addEventListener("x", [&](Event&) { ++calls; });
    // The listener sets d to null during the call, so the dispatch goes through a plain pointer,
    // which is not used afterwards.
    EventDispatcher* raw = d.get();
    raw->dispatchEvent(Event("x"));
    // The first two listeners ran. The third belonged to a dispatcher that no longer existed when
    // its turn came.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(d, nullptr);
}

// Three dispatches on one dispatcher stacked inside each other, each adding and removing
// listeners: nothing added is called before the outermost dispatch ends, nothing removed is called
// after its removal, and the survivors keep their priority order afterwards.
TEST(EventDispatcher, AddsAndRemovalsInsideDispatchesNestedThreeDeep) {
    EventDispatcher d;
    std::string log;
    int depth = 0;
    platform::ListenerId doomedLow = 0, doomedMid = 0, addedInner = 0;
    d.addEventListener(
        "x",
        [&](Event&) {
            ++depth;
            log += "A" + std::to_string(depth);
            if (depth == 1) {
                d.addEventListener(
                    "x", [&](Event&) { log += "N"; }, 50);
                d.removeEventListener("x", doomedMid);
            } else if (depth == 2) {
                addedInner = d.addEventListener("x", [&](Event&) { log += "I"; });
                d.removeEventListener("x", doomedLow);
            } else {
                // Added and taken away again before it could ever run.
                d.removeEventListener(addedInner);
                // Level 2 already removed it, and the result says so although the outer dispatches
                // are still running.
                EXPECT_FALSE(d.removeEventListener("x", doomedLow));
            }
            // The changes come before the nested dispatch, so the inner levels already run without
            // the removed listeners.
            if (depth < 3)
                d.dispatchEvent(Event("x"));
            --depth;
        },
        10);
    doomedMid = d.addEventListener(
        "x", [&](Event&) { log += "M"; }, 5);
    doomedLow = d.addEventListener("x", [&](Event&) { log += "L"; });
    d.addEventListener(
        "x", [&](Event&) { log += "Z"; }, -1);

    d.dispatchEvent(Event("x"));
    // Innermost first: by then M and L are gone; Z runs once per level.
    EXPECT_EQ(log, "A1A2A3ZZZ");
    EXPECT_TRUE(d.hasEventListener("x"));

    log.clear();
    depth = 3; // one plain dispatch: no more nesting and no more changes
    d.dispatchEvent(Event("x"));
    // N at priority 50 now runs ahead of A at 10. A raises depth to 4 and takes the last branch
    // again, where there is nothing left to remove, and it does not nest.
    EXPECT_EQ(log, "NA4Z");
}

TEST(EventDispatcher, ListenersChangedDuringADispatchAreSeenByQueriesAtOnce) {
    EventDispatcher d;
    platform::ListenerId only = d.addEventListener("x", [](Event&) {});
    bool checked = false;
    d.addEventListener("y", [&](Event&) {
        // This changes the list of another event type than the one being dispatched, and the query
        // has to show it at once.
        d.removeEventListener("x", only);
        EXPECT_FALSE(d.hasEventListener("x"));
        platform::ListenerId late = d.addEventListener("z", [](Event&) {});
        EXPECT_TRUE(d.hasEventListener("z"));
        // The id alone is enough to remove a listener, even one added during this same dispatch.
        EXPECT_TRUE(d.removeEventListener(late));
        EXPECT_FALSE(d.hasEventListener("z"));
        // Added and left in place, so that the check after the dispatch can see it survive.
        d.addEventListener("z", [](Event&) {});
        checked = true;
    });
    d.dispatchEvent(Event("y"));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(d.hasEventListener("x"));
    EXPECT_TRUE(d.hasEventListener("z"));
}

TEST(EventDispatcher, AListenerThatThrowsEndsTheDispatchCleanly) {
    EventDispatcher d;
    int later = 0;
    bool thrown = false;
    d.addEventListener("x", [&](Event&) {
        if (!thrown) {
            thrown = true;
            // Queued just before the throw, so it can only run later if the failed dispatch still
            // takes it in.
            d.addEventListener("x", [&](Event&) { ++later; });
            throw std::runtime_error("listener failed");
        }
    });
    // The exception reaches the caller, but the dispatcher must still leave its dispatching state,
    // or later additions would go on waiting.
    EXPECT_THROW(d.dispatchEvent(Event("x")), std::runtime_error);
    // The dispatch is over: the listener queued during it joins, and new ones join at once.
    d.addEventListener("x", [&](Event&) { later += 10; });
    d.dispatchEvent(Event("x"));
    // 1 from the listener queued before the throw and 10 from the one added after it, so each ran
    // exactly once.
    EXPECT_EQ(later, 11);
}

TEST(EventDispatcher, DestroyedByAListenerOfANestedDispatch) {
    auto d = std::make_unique<EventDispatcher>();
    // Expires with the dispatcher, which lets a listener ask whether it still exists without
    // touching it.
    auto life = d->lifeToken();
    int depth = 0, after = 0;
    d->addEventListener("x", [&](Event&) {
        // Levels 1 and 2 dispatch again and level 3 destroys the dispatcher, so two dispatches are
        // still on the stack when it goes.
        if (++depth < 3)
            d->dispatchEvent(Event("x"));
        else
            d.reset();
        // Both outer dispatches see the dispatcher gone and stop calling.
        EXPECT_TRUE(life.expired());
    });
    d->addEventListener("x", [&](Event&) { ++after; });
    EventDispatcher* raw = d.get();
    raw->dispatchEvent(Event("x"));
    EXPECT_EQ(depth, 3);
    // At each level this listener's turn would come only after the nested call returned, and by
    // then the dispatcher was gone.
    EXPECT_EQ(after, 0);
}

TEST(EventDispatcher, BubblesThroughParentsWithTargetAndCurrentTarget) {
    Node root;
    Node mid(&root);
    Node leaf(&mid);
    std::vector<std::pair<EventDispatcher*, EventDispatcher*>> seen;
    // Keeps both ends of each call: the target has to stay the leaf while the current target
    // climbs.
    auto record = [&](Event& e) { seen.emplace_back(e.target(), e.currentTarget()); };
    leaf.addEventListener("b", record);
    mid.addEventListener("b", record);
    root.addEventListener("b", record);

    // The second argument makes the event bubble.
    leaf.dispatchEvent(Event("b", true));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].second, &leaf);
    EXPECT_EQ(seen[1].second, &mid);
    EXPECT_EQ(seen[2].second, &root);
    for (auto& s : seen)
        EXPECT_EQ(s.first, &leaf);

    seen.clear();
    leaf.dispatchEvent(Event("b", false));
    EXPECT_EQ(seen.size(), 1u) << "a non-bubbling event stays at its target";
}

TEST(EventDispatcher, StopPropagationFinishesTheCurrentNodeButStopsBubbling) {
    Node root;
    Node leaf(&root);
    std::string order;
    leaf.addEventListener("b", [&](Event& e) {
        order += "1";
        // The leaf's second listener still runs, but the root's does not.
        e.stopPropagation();
    });
    leaf.addEventListener("b", [&](Event&) { order += "2"; });
    root.addEventListener("b", [&](Event&) { order += "R"; });
    leaf.dispatchEvent(Event("b", true));
    EXPECT_EQ(order, "12");

    order.clear();
    // A fresh leaf leaves the first one's listeners out. The root still has its listener, so a
    // missing R shows that the immediate form stops the bubbling too.
    Node leaf2(&root);
    leaf2.addEventListener("b", [&](Event& e) {
        order += "1";
        e.stopImmediatePropagation();
    });
    leaf2.addEventListener("b", [&](Event&) { order += "2"; });
    leaf2.dispatchEvent(Event("b", true));
    EXPECT_EQ(order, "1");
}

TEST(EventDispatcher, PreventDefaultOnlyOnCancelableEvents) {
    EventDispatcher d;
    d.addEventListener("k", [](Event& e) { e.preventDefault(); });
    // The third argument makes the event cancelable. dispatchEvent returns false when the default
    // was prevented; on an event that is not cancelable, preventDefault has no effect.
    EXPECT_FALSE(d.dispatchEvent(Event("k", false, true)));
    EXPECT_TRUE(d.dispatchEvent(Event("k", false, false)));
}

TEST(ScopedListener, RemovesOnDestructionAndSurvivesItsDispatcher) {
    EventDispatcher d;
    int calls = 0;
    {
        platform::ScopedListener l(d, "x", [&](Event&) { ++calls; });
        d.dispatchEvent(Event("x"));
    }
    // The inner scope has ended and taken its listener with it, so this dispatch leaves calls at
    // 1.
    d.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.hasEventListener("x"));

    auto owner = std::make_unique<EventDispatcher>();
    platform::ScopedListener outliving(*owner, "x", [](Event&) {});
    // The dispatcher goes first here. Both the explicit reset and the destructor at the end of the
    // test then have to do without it.
    owner.reset();
    outliving.reset(); // must not touch the destroyed dispatcher
    SUCCEED();
}
