/*
 * Drives the dependency container through its two ways of use: a full build of declared objects,
 * and wiring an object made outside it. The small classes here append to one shared log as they
 * are created, injected and post-constructed, so the tests can compare the whole sequence of
 * phases. Each test clears that log first, because it lives as long as the test program. Objects
 * are looked up by type or by id, and handlers are bound through the container to a dispatcher
 * that outlives it.
 */
#include "platform/inject/Injector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;
using platform::Injector;

namespace {

std::vector<std::string> g_log;

class IRatio {
public:
    virtual ~IRatio() = default;
    virtual double ratio() const = 0;
};

class IData {
public:
    virtual ~IData() = default;
    virtual double scaled() const = 0;
};

// Does not implement IInjectable, so it takes no part in injection and its postConstruct runs only
// if the declaration passes a hook that calls it.
class Ratio : public IRatio {
public:
    Ratio() { g_log.push_back("create ratio"); }
    double ratio() const override { return m_ratio; }
    void postConstruct() {
        g_log.push_back("post ratio");
        m_ratio = 1.5;
    }
    // Stays 0 until postConstruct, which lets a reader of ratio() tell whether that step has
    // already run.
    double m_ratio = 0;
};

class Data : public IData, public platform::IInjectable {
public:
    Data() { g_log.push_back("create data"); }
    void inject(Injector& in) override {
        g_log.push_back("inject data");
        // Both pointers are borrowed from the container, so this object must not use them after
        // the container is gone.
        m_ratio = &in.get<IRatio>();
        m_store = &in.getById<std::string>("sharedObject_rate");
    }
    void postConstruct() override {
        g_log.push_back("post data");
        // Post-construct steps run in declaration order, so the ratio is ready here.
        m_scaled = 10 * m_ratio->ratio();
    }
    double scaled() const override { return m_scaled; }
    IRatio* m_ratio = nullptr;
    std::string* m_store = nullptr;
    double m_scaled = 0;
};

// Logs nothing on creation, which is why the expected log starts with the ratio although this
// object is declared first.
class Early : public platform::IInjectable {
public:
    void inject(Injector& in) override {
        g_log.push_back("inject early");
        // Declared before Data, yet Data already exists when wiring starts.
        m_data = in.find<IData>();
    }
    IData* m_data = nullptr;
};

} // namespace

TEST(Injector, CreatesInOrderThenWiresAllThenRunsPostConstructs) {
    g_log.clear();
    EventDispatcher shared;
    Injector in(shared);
    in.declare<Early>("early", [] { return std::make_unique<Early>(); });
    // The last argument is the post-construct hook. It gets the concrete Ratio, while lookups
    // elsewhere use the IRatio interface.
    in.declare<Ratio, IRatio>(
        "scaler", [] { return std::make_unique<Ratio>(); }, {},
        [](Ratio& r) { r.postConstruct(); });
    in.declare<Data, IData>("gameData", [] { return std::make_unique<Data>(); });
    in.declare<std::string>("sharedObject_rate",
                            [] { return std::make_unique<std::string>("rate"); });
    in.build();

    EXPECT_EQ(in.creationOrder(),
              (std::vector<std::string>{"early", "scaler", "gameData", "sharedObject_rate"}));
    // All creations come first, then all injections, then all post-constructs. Interleaving these
    // phases per object would leave Early with a null m_data, since Data is declared after it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"create ratio", "create data", "inject early",
                                               "inject data", "post ratio", "post data"}));
    EXPECT_EQ(in.get<Early>().m_data, &in.get<IData>());
    // 10 * 1.5 = 15. Had Data been post-constructed before the ratio, the result would be 10 * 0 =
    // 0.
    EXPECT_DOUBLE_EQ(in.get<IData>().scaled(), 15.0);
    EXPECT_EQ(*in.get<Data>().m_store, "rate");
    // For a type that was not declared, find answers null while get throws. The dispatcher given
    // to the constructor does not count as a declared object.
    EXPECT_EQ(in.find<EventDispatcher>(), nullptr);
    EXPECT_THROW(in.get<EventDispatcher>(), std::logic_error);
    // The id exists but its object was declared as IData, so a lookup by id also checks the type.
    // The next line covers an id that does not exist.
    EXPECT_THROW(in.getById<IRatio>("gameData"), std::logic_error);
    EXPECT_THROW(in.getById<IRatio>("nobody"), std::logic_error);
    // A container can be built once; a second build throws.
    EXPECT_THROW(in.build(), std::logic_error);
}

TEST(Injector, WiresLateObjectsAndBindsHandlersByPriority) {
    g_log.clear();
    EventDispatcher shared;
    std::string order;
    {
        Injector in(shared);
        in.declare<Ratio, IRatio>("scaler", [] { return std::make_unique<Ratio>(); });
        in.declare<std::string>("sharedObject_rate",
                                [] { return std::make_unique<std::string>(); });
        in.build();
        // Lives on the stack and is not owned by the container; wire only runs the injection on
        // it. It is declared after the container and so destroyed before it.
        Data late;
        in.wire(late);
        EXPECT_EQ(late.m_ratio, &in.get<IRatio>());

        in.handle("playSound", [&](Event&) { order += "low"; });
        // Registered second but with priority 10, so it runs before the handler that was given no
        // priority, and the text reads "highlow".
        in.handle(
            "playSound", [&](Event&) { order += "high"; }, 10);
        shared.dispatchEvent(Event("playSound"));
        EXPECT_EQ(order, "highlow");
    }
    // Handlers go with the container.
    shared.dispatchEvent(Event("playSound"));
    EXPECT_EQ(order, "highlow");
}
