/*
 * Checks when component validation runs, in what order, and which sizes come out of it. Probe
 * components write their passes to a shared log, so a test can compare the whole sequence for a
 * parent and its child. Invalidation marks work that the next h.frame() carries out, while
 * validateNow() does it at once off stage. The last tests tie a UIContext to a bare Stage and to a
 * Runtime and cover lookup, validation and teardown.
 */
#include "support/UiHarness.h"

#include "platform/app/Runtime.h"

#include "platform/ui/Group.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/UIComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

/// Records every pass it runs, in a log shared by a small tree.
class Probe : public UIComponent {
public:
    Probe(std::string name, std::vector<std::string>& log, double w = 10, double h = 10)
        : m_log(log), m_w(w), m_h(h) {
        setName(std::move(name));
    }
    int created = 0, commits = 0, measures = 0, updates = 0;

protected:
    void createChildren() override {
        ++created;
        m_log.push_back(name() + ":create");
    }
    void commitProperties() override {
        ++commits;
        m_log.push_back(name() + ":commit");
    }
    void measure() override {
        ++measures;
        m_log.push_back(name() + ":measure");
        // Own size plus the explicit or measured size of the component children, added on both
        // axes. The sum is right only once the children have been measured: a parent and a child
        // of 10 by 10 give 20 by 20.
        double w = m_w, h = m_h;
        for (int i = 0; i < numChildren(); ++i)
            if (auto* c = dynamic_cast<UIComponent*>(getChildAt(i))) {
                w += c->getExplicitOrMeasuredWidth();
                h += c->getExplicitOrMeasuredHeight();
            }
        setMeasuredSize(w, h);
    }
    void updateDisplayList(double, double) override {
        ++updates;
        m_log.push_back(name() + ":update");
    }

private:
    std::vector<std::string>& m_log;
    double m_w, m_h;
};

TEST(Validation, PassesRunOncePerFrameInTheirOrder) {
    uitest::UiHarness h;
    std::vector<std::string> log;
    auto* parent = h.stage.addChild(std::make_unique<Probe>("p", log));
    auto* child = parent->addChild(std::make_unique<Probe>("c", log));
    h.frame();
    // Creation happens in addChild, before the frame. Commit and update then go from parent to
    // child, but measure goes from child to parent.
    EXPECT_EQ(log, (std::vector<std::string>{"p:create", "c:create", "p:commit", "c:commit",
                                             "c:measure", "p:measure", "p:update", "c:update"}));
    // Children measured first: the parent's measure saw the child's size.
    EXPECT_EQ(parent->measuredWidth(), 20);
    EXPECT_EQ(parent->width(), 20);

    log.clear();
    // Five rounds of invalidation fold into one run of a pass, which takes the child's counts from
    // 1 to 2.
    for (int i = 0; i < 5; ++i) {
        child->invalidateProperties();
        child->invalidateSize();
        child->invalidateDisplayList();
    }
    EXPECT_TRUE(log.empty()) << "nothing runs before the frame's validation";
    h.frame();
    EXPECT_EQ(child->commits, 2);
    EXPECT_EQ(child->measures, 2);
    EXPECT_EQ(child->updates, 2);
    EXPECT_EQ(parent->commits, 1) << "a clean parent is not committed again";

    int validations = h.ui->layoutManager().validationCount();
    h.frames(3);
    EXPECT_EQ(h.ui->layoutManager().validationCount(), validations) << "idle frames do no work";
    EXPECT_EQ(child->created, 1);
}

TEST(Validation, ChildrenAreMadeOnTheFirstAddOnly) {
    std::vector<std::string> log;
    Group holder;
    auto* p = holder.addChild(std::make_unique<Probe>("p", log));
    EXPECT_EQ(p->created, 1) << "made on the first add, even off stage";
    Group other;
    // p already sits in holder; adding it here gives it a new parent without making its children
    // again.
    other.addChild(p);
    EXPECT_EQ(p->created, 1);
}

TEST(Validation, CreationCompleteOnceChildrenFirst) {
    uitest::UiHarness h;
    std::vector<std::string> log;
    auto parent = std::make_unique<Probe>("p", log);
    auto* child = parent->addChild(std::make_unique<Probe>("c", log));
    std::vector<std::string> order;
    parent->addEventListener(UIComponent::CREATION_COMPLETE, [&](Event&) { order.push_back("p"); });
    child->addEventListener(UIComponent::CREATION_COMPLETE, [&](Event&) { order.push_back("c"); });
    h.stage.addChild(std::move(parent));
    EXPECT_TRUE(order.empty());
    h.frame();
    // A further frame, and a new validation after creation, must not send the event again.
    h.frame();
    child->invalidateSize();
    h.frame();
    EXPECT_EQ(order, (std::vector<std::string>{"c", "p"}));
}

TEST(Validation, ValidateNowWorksOffStage) {
    std::vector<std::string> log;
    Group g;
    auto* inner = g.addChild(std::make_unique<Probe>("q", log, 5, 5));
    // There is no stage and so no frame to wait for: the call on the group also measures and sizes
    // the child.
    g.validateNow();
    EXPECT_EQ(inner->width(), 5);
    EXPECT_EQ(g.measuredWidth(), 5);
}

TEST(Validation, ExplicitAndPercentSizes) {
    uitest::UiHarness h;
    auto* root = h.stage.addChild(std::make_unique<Group>());
    root->setPercentWidth(100);
    root->setPercentHeight(50);
    auto* fixed = root->addChild(std::make_unique<Group>());
    fixed->setSize(30, 40);
    auto* half = root->addChild(std::make_unique<Group>());
    half->setPercentWidth(50);
    h.frame();
    // The harness stage is 800 by 480, so 100% is 800 wide and 50% is 240 high. The fixed child
    // takes nothing from its sibling's share: 50% of 800 is 400.
    EXPECT_EQ(root->width(), 800);
    EXPECT_EQ(root->height(), 240);
    EXPECT_EQ(fixed->width(), 30);
    EXPECT_EQ(fixed->height(), 40);
    EXPECT_EQ(half->width(), 400);
}

} // namespace

namespace {

TEST(UIContext, OutlivingItsStageIsSafe) {
    ManualClock clock;
    Scheduler scheduler(clock);
    auto stage = std::make_unique<Stage>(100, 100);
    auto ui = std::make_unique<UIContext>(*stage, scheduler);
    stage->addChild(std::make_unique<Group>());
    ui->validate();
    EXPECT_EQ(UIContext::forStage(stage.get()), ui.get());
    stage.reset(); // as the runtime does before its before-render hook goes
    ui.reset();
}

} // namespace

namespace {

TEST(UIContext, ARuntimeValidatesItBeforeEachDrawing) {
    // Declared before the runtime, which is given its address, so it is destroyed after it.
    ManualClock clock;
    RuntimeOptions options;
    options.headless = true;
    options.clock = &clock;
    Runtime runtime(options);
    {
        // The inner block ends the context's life while the runtime and its stage go on.
        UIContext ui(runtime);
        auto* g = runtime.stage().addChild(std::make_unique<Group>());
        g->setSize(10, 10);
        runtime.stepFrame();
        EXPECT_EQ(g->width(), 10);
        EXPECT_EQ(UIContext::of(g), &ui);
        EXPECT_EQ(ui.textures(), &runtime.textures());
    }
    runtime.stepFrame(); // the hook went with the context
}

} // namespace
