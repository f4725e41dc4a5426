#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/inject/IInjectable.h"

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

/// The bean container. Beans are declared in order with a factory, the interfaces they serve and
/// their wiring; build() creates every bean in that order, then wires them all (so a bean may
/// depend on one declared after it), then runs their post-construct steps in order. Beans are
/// found by interface (the first bean declared for it) or by id. Event handlers are bound to
/// event types on the one shared dispatcher, with priorities.
class Injector {
public:
    explicit Injector(EventDispatcher& shared) : m_shared(shared) {}
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;
    ~Injector();

    EventDispatcher& dispatcher() const { return m_shared; }

    /// Declares a bean. `As` lists the interfaces it is found by (its own type always works).
    template <class T, class... As>
    void declare(std::string id, std::function<std::unique_ptr<T>()> factory,
                 std::function<void(T&, Injector&)> wire = {},
                 std::function<void(T&)> postConstruct = {}) {
        auto bean = std::make_unique<Bean>();
        bean->id = std::move(id);
        auto holder = std::make_shared<std::unique_ptr<T>>();
        bean->create = [holder, factory = std::move(factory), b = bean.get()]() {
            *holder = factory();
            T* raw = holder->get();
            if (!raw)
                throw std::logic_error("bean factory returned nothing: " + b->id);
            b->views.clear();
            b->views.push_back({std::type_index(typeid(T)), std::any(raw)});
            (b->views.push_back({std::type_index(typeid(As)), std::any(static_cast<As*>(raw))}),
             ...);
        };
        bean->wire = [holder, wire = std::move(wire)](Injector& in) {
            if (wire)
                wire(**holder, in);
            if constexpr (std::is_base_of_v<IInjectable, T>)
                (*holder)->inject(in);
        };
        bean->postConstruct = [holder, pc = std::move(postConstruct)]() {
            if (pc)
                pc(**holder);
            if constexpr (std::is_base_of_v<IInjectable, T>)
                (*holder)->postConstruct();
        };
        bean->destroy = [holder]() { holder->reset(); };
        m_beans.push_back(std::move(bean));
    }

    /// Creates, wires and post-constructs every declared bean, in declaration order.
    void build();
    bool built() const { return m_built; }

    /// The bean serving interface I; throws when there is none (a wiring mistake).
    template <class I> I& get() const {
        I* found = find<I>();
        if (!found)
            throw std::logic_error(std::string("no bean serves ") + typeid(I).name());
        return *found;
    }
    /// The bean serving I, or nullptr: for optional collaborators.
    template <class I> I* find() const {
        for (const auto& bean : m_beans)
            for (const auto& view : bean->views)
                if (view.type == std::type_index(typeid(I)))
                    return std::any_cast<I*>(view.pointer);
        return nullptr;
    }
    /// The bean with this id, seen as I; throws when absent or of another type.
    template <class I> I& getById(const std::string& id) const {
        for (const auto& bean : m_beans) {
            if (bean->id != id)
                continue;
            for (const auto& view : bean->views)
                if (view.type == std::type_index(typeid(I)))
                    return *std::any_cast<I*>(view.pointer);
            throw std::logic_error("bean " + id + " does not serve " + typeid(I).name());
        }
        throw std::logic_error("no bean with id " + id);
    }
    /// Ids of the beans in the order they were created.
    std::vector<std::string> creationOrder() const { return m_created; }

    /// Wires an object made after start-up (a view, a skin) and runs its post-construct step.
    void wire(IInjectable& object);

    /// Binds a handler to an event type on the shared dispatcher; higher priority runs first.
    ListenerId handle(const std::string& type, EventDispatcher::Listener handler, int priority = 0);

private:
    struct View {
        std::type_index type;
        std::any pointer;
    };
    struct Bean {
        std::string id;
        std::function<void()> create;
        std::function<void(Injector&)> wire;
        std::function<void()> postConstruct;
        std::function<void()> destroy;
        std::vector<View> views;
    };

    EventDispatcher& m_shared;
    std::vector<std::unique_ptr<Bean>> m_beans;
    std::vector<std::string> m_created;
    std::vector<ListenerId> m_handlers;
    bool m_built = false;
};

} // namespace platform
