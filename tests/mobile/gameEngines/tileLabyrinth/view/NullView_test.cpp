/*
 * Checks that a view gives its visuals their frames in order even when the list changes during the
 * pass. Actors registered with the view log their names, and their hooks add or remove visuals in
 * the middle of it.
 */
#include "mobile/gameEngines/tileLabyrinth/view/NullView.h"

#include "support/EngineFakeVisual.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using enginetest::FakeContainer;
using mobile::IView;
using mobile::IVisual;
using mobile::NullView;

namespace {

// A visual that logs its frames and may act on the view when its turn comes.
class Actor : public IVisual {
public:
    // Keeps a reference to the fixture's log, shared by all actors, so the entries show the order
    // of turns.
    Actor(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    std::function<void()> onFrame;
    int disposals = 0;

    void init(IView&) override {}
    void dispose() override { ++disposals; }
    void enterFrame(double) override {
        m_log.push_back(m_name);
        if (onFrame)
            onFrame();
    }
    void setXY(double, double) override {}
    unsigned plane() const override { return 0; }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

struct NullViewTest : testing::Test {
    FakeContainer container{600, 600};
    NullView view;
    std::vector<std::string> log;
    // The returned pointer keeps the actor alive after the view drops it, so its disposals can
    // still be counted.
    std::shared_ptr<Actor> add(const std::string& name) {
        auto a = std::make_shared<Actor>(name, log);
        view.registerVisual(a, 0, 0);
        return a;
    }
    void SetUp() override { view.init(&container, {0, 0, 600, 600}, 4); }
};

} // namespace

// a removes b before its turn, and c still gets its own. d is added by c and runs in the same
// pass, and it is still there in the next one.
TEST_F(NullViewTest, RemovalDuringThePassSkipsNoOneAndAdditionsRunInIt) {
    auto a = add("a");
    auto b = add("b");
    auto c = add("c");
    a->onFrame = [&] { view.unregisterVisual(*b); };
    c->onFrame = [&] {
        c->onFrame = nullptr;
        add("d");
    };
    view.enterFrame(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(b->disposals, 1);
    log.clear();
    view.enterFrame(16);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "d"}));
}

// If a's removal simply moved b into its place, the pass would go on past b.
TEST_F(NullViewTest, AVisualRemovingItselfLeavesTheNextOneItsTurn) {
    auto a = add("a");
    auto b = add("b");
    a->onFrame = [&] { view.unregisterVisual(*a); };
    view.enterFrame(0);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.visuals().size(), 1u);
}

TEST_F(NullViewTest, DoneDisposesEveryVisualAndLaterRegistrationsAreIgnored) {
    auto a = add("a");
    view.done();
    EXPECT_EQ(a->disposals, 1);
    add("late");
    // The late actor is not kept, while the bounds given at init() can still be read after done().
    EXPECT_TRUE(view.visuals().empty());
    EXPECT_EQ(view.bounds(), (mobile::Rect{0, 0, 600, 600}));
}
