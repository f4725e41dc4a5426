/*
 * Checks how view states add and remove components, and how style values are looked up, inherited
 * and turned into skins. The state tests switch a Group between named states and compare its child
 * names after the switch. The style tests write entries into a StyleManager or onto a component
 * and read them back, so that selectors, inline values and inheritance meet in one lookup. A skin
 * change takes effect in a frame, so the skin tests run h.frame() before they judge the outcome.
 */
#include "support/UiHarness.h"

#include "platform/core/Log.h"
#include "platform/ui/Group.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The lambda copies the name, since it can run after item() has returned: a StateItem holds the
// recipe, and the component is made on demand.
std::shared_ptr<StateItem> item(const std::string& name) {
    return std::make_shared<StateItem>([name] {
        auto c = std::make_unique<UIComponent>();
        c->setName(name);
        return c;
    });
}

std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i)
        out.push_back(c.getChildAt(i)->name());
    return out;
}

TEST(States, AddItemsByPositionAndEnterStateOnlyOnRealChange) {
    uitest::UiHarness h;
    auto* view = h.stage.addChild(std::make_unique<Group>());
    auto* content = view->addChild(std::make_unique<Group>());
    for (const char* n : {"title", "footer"})
        content->addChild(std::make_unique<UIComponent>())->setName(n);
    auto dest = [content] { return content; };
    // One StateItem goes into both later states, so the component made for "buttons" can be
    // carried over to "final" instead of being built twice.
    auto shared = item("buttons");
    auto bee = item("bee");
    view->addState("initial");
    view->addState("buttons",
                   {std::make_shared<AddItems>(dest, shared, AddItems::Position::First)});
    view->addState("final",
                   {std::make_shared<AddItems>(dest, shared, AddItems::Position::First),
                    std::make_shared<AddItems>(dest, bee, AddItems::Position::After, "title")});
    int entered = 0;
    view->addEventListener(UIComponent::ENTER_STATE, [&](Event&) { ++entered; });

    view->setCurrentState("initial");
    EXPECT_EQ(bee->parked, nullptr) << "made only when a state first shows it";
    view->setCurrentState("buttons");
    EXPECT_EQ(names(*content), (std::vector<std::string>{"buttons", "title", "footer"}));
    // Kept across the switch: equal names alone would not tell a reused component from a rebuilt
    // one.
    DisplayObject* first = content->getChildAt(0);
    view->setCurrentState("final");
    EXPECT_EQ(names(*content), (std::vector<std::string>{"buttons", "title", "bee", "footer"}));
    EXPECT_EQ(content->getChildAt(0), first) << "the shared item is the same instance";
    view->setCurrentState("final");
    // Entering "initial", "buttons" and "final" makes 3; setting "final" a second time adds none.
    EXPECT_EQ(entered, 3);
    view->setCurrentState("initial");
    EXPECT_EQ(names(*content), (std::vector<std::string>{"title", "footer"}));
    EXPECT_THROW(view->setCurrentState("nowhere"), std::invalid_argument);
}

TEST(States, StateSetBeforeChildrenWaitsForThem) {
    Group holder;
    auto view = std::make_unique<Group>();
    auto* raw = view.get();
    auto panel = item("panel");
    raw->addState("a");
    raw->addState("b", {std::make_shared<AddItems>([raw] { return raw; }, panel)});
    raw->setCurrentState("b");
    // The requested state is held back while the view has no parent. Adding it to the holder, with
    // no stage involved, applies "b" and puts in the panel.
    EXPECT_EQ(raw->currentState(), "");
    holder.addChild(std::move(view));
    EXPECT_EQ(raw->currentState(), "b");
    EXPECT_EQ(raw->numChildren(), 1);
}

/// Remembers the keys it was told about.
class StyleProbe : public UIComponent {
public:
    std::vector<std::string> changes;
    std::string styleTypeName() const override { return "Probe"; }

protected:
    void styleChanged(const std::string& key) override {
        changes.push_back(key);
        UIComponent::styleChanged(key);
    }
};

TEST(Styles, LookupOrderAndInheritance) {
    uitest::UiHarness h;
    auto& table = h.ui->styles();
    table.setStyle("global", "fontSize", 12);
    table.setStyle("global", "clickSound", "none");
    table.setStyle("Probe", "clickSound", std::string("type"));
    table.setStyle("loud", "clickSound", std::string("named"));
    table.setStyle("big", "fontSize", 30.0);
    auto* parent = h.stage.addChild(std::make_unique<StyleProbe>());
    auto* child = parent->addChild(std::make_unique<StyleProbe>());
    EXPECT_EQ(child->getStyleString("clickSound"), "type");
    // A style name may list several selectors split by a space. "quiet" has no entry, so "loud"
    // supplies the sound and outranks the type entry.
    child->setStyleName("quiet loud");
    EXPECT_EQ(child->getStyleString("clickSound"), "named");
    child->setStyle("clickSound", std::string("inline"));
    EXPECT_EQ(child->getStyleString("clickSound"), "inline");
    EXPECT_EQ(child->getStyleNumber("fontSize", 0), 12) << "global default";
    child->setStyle("color", 0xFFFFFF);
    EXPECT_EQ(child->getStyleNumber("color", 0), 0xFFFFFF);
    // An inherited value outranks the global default: the same lookup gave 12 before the parent
    // took the name "big" and gives 30 now.
    parent->setStyleName("big");
    EXPECT_EQ(child->getStyleNumber("fontSize", 0), 30) << "fonts inherit from the parent";
    EXPECT_TRUE(isNone(child->getStyle("frameUp")));
}

TEST(Styles, RunTimeChangesReachTheComponents) {
    uitest::UiHarness h;
    auto* probe = h.stage.addChild(std::make_unique<StyleProbe>());
    probe->setStyleName("menuButton");
    auto* other = h.stage.addChild(std::make_unique<StyleProbe>());
    other->setStyleName("otherButton");
    // Drops whatever the setup recorded, so the lists below hold the effect of the one sheet
    // change.
    probe->changes.clear();
    other->changes.clear();
    h.ui->styles().setStyle("menuButton", "frameUp", std::string("play_up"));
    EXPECT_EQ(probe->changes, (std::vector<std::string>{"frameUp"}));
    EXPECT_TRUE(other->changes.empty());
    EXPECT_EQ(probe->getStyleString("frameUp"), "play_up");
}

/// A skin that only tells its class name.
class NamedSkin : public Skin {
public:
    explicit NamedSkin(std::string n) { setName(std::move(n)); }
};

// Pairs a name with a maker of a skin of that name, so a test can tell from skin()->name() which
// factory was used.
ClassFactory skinClass(const std::string& n) {
    return {n, [n] { return std::make_unique<NamedSkin>(n); }};
}

TEST(Styles, StyleNameChoosesTheSkinAtRunTime) {
    uitest::UiHarness h;
    h.ui->styles().setStyle("SkinnableComponent", "skinClass", skinClass("plain"));
    h.ui->styles().setStyle("fancy", "skinClass", skinClass("fancy"));
    auto* c = h.stage.addChild(std::make_unique<SkinnableComponent>());
    h.frame();
    ASSERT_NE(c->skin(), nullptr);
    EXPECT_EQ(c->skin()->name(), "plain");
    EXPECT_EQ(c->skin()->hostComponent(), c);
    EXPECT_EQ(c->skin()->currentState(), "normal");
    c->setStyleName("fancy");
    h.frame();
    EXPECT_EQ(c->skin()->name(), "fancy");
    EXPECT_EQ(c->numChildren(), 1) << "the old skin is gone";
    c->setEnabled(false);
    h.frame();
    EXPECT_EQ(c->skin()->currentState(), "disabled");
    // The style name "fancy" is still set here, so the skin that results shows which of the two
    // sources wins.
    c->setSkinClass(skinClass("inline"));
    h.frame();
    EXPECT_EQ(c->skin()->name(), "inline") << "an inline skin ranks above the style sheet";
}

/// Requires a part its skin lacks.
class NeedsPart : public SkinnableComponent {
protected:
    std::vector<SkinPart> skinParts() const override { return {{"contentGroup", true}}; }
};

TEST(Styles, MissingRequiredSkinPartThrows) {
    uitest::UiHarness h;
    auto* c = h.stage.addChild(std::make_unique<NeedsPart>());
    c->setSkinClass(skinClass("bare"));
    // The missing part comes to light when the frame brings in the skin, not in setSkinClass(), so
    // the frame is the call expected to throw.
    EXPECT_THROW(h.frame(), std::logic_error);
}

} // namespace

TEST(StyleValues, FractionsAndFlagsKeepTheirKind) {
    platform::UIComponent c;
    c.setStyle("scale", 0.9);
    c.setStyle("flag", true);
    c.setStyle("size", 12);
    EXPECT_DOUBLE_EQ(std::get<double>(c.getStyle("scale")), 0.9);
    EXPECT_TRUE(std::get<bool>(c.getStyle("flag")));
    // The int 12 comes back as a double. std::get throws when the variant holds another
    // alternative, so these lines test the stored kind as well as the value.
    EXPECT_DOUBLE_EQ(std::get<double>(c.getStyle("size")), 12);
    platform::StyleManager styles;
    styles.setStyle("s", "scale", 0.5);
    styles.setStyle("s", "flag", false);
    EXPECT_DOUBLE_EQ(std::get<double>(styles.find("s", "scale")), 0.5);
    EXPECT_FALSE(std::get<bool>(styles.find("s", "flag")));
}

TEST(Styles, AStyleNameTheSheetLacksIsReportedOnceByName) {
    uitest::UiHarness h;
    std::vector<std::string> warnings;
    Log::setSink([&](Log::Level level, const std::string& m) {
        if (level == Log::Level::Warning)
            warnings.push_back(m);
    });
    h.ui->styles().setStyle("known", "color", 0xFF0000);
    auto* a = h.stage.addChild(std::make_unique<UIComponent>());
    a->setStyleName("known forgotten");
    auto offStage = std::make_unique<UIComponent>();
    offStage->setStyleName("later");
    // "known" has an entry and "later" belongs to a component still off stage, so just one name is
    // missing so far.
    EXPECT_EQ(h.ui->styles().missingSelectors(), (std::set<std::string>{"forgotten"}));
    auto* b = h.stage.addChild(std::move(offStage));
    auto* c = h.stage.addChild(std::make_unique<UIComponent>());
    // A second component with the same missing name. The set could not show a repeat, but the
    // warnings list below would.
    c->setStyleName("forgotten");
    EXPECT_EQ(h.ui->styles().missingSelectors(), (std::set<std::string>{"forgotten", "later"}))
        << "a name is checked when set on stage and when its component comes on stage";
    EXPECT_EQ(warnings, (std::vector<std::string>{"no style named \"forgotten\" in the style sheet",
                                                  "no style named \"later\" in the style sheet"}));
    h.ui->styles().setStyle("later", "color", 0x00FF00);
    EXPECT_EQ(h.ui->styles().missingSelectors(), (std::set<std::string>{"forgotten"}));
    (void)b;
    // The sink refers to the local warnings vector, so the log is reset before that vector goes
    // out of scope.
    Log::reset();
}
