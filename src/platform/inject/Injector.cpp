/*
 * Runs creation, wiring and post-construction as separate passes, and on destruction unbinds the
 * event handlers before any bean goes, so no event reaches a destroyed one.
 */
#include "platform/inject/Injector.h"

namespace platform {

Injector::~Injector() {
    for (ListenerId id : m_handlers)
        m_shared.removeEventListener(id);
    // Beans go in the reverse of their creation, so none outlives what it was given.
    for (auto it = m_beans.rbegin(); it != m_beans.rend(); ++it) {
        (*it)->destroy();
        (*it)->views.clear();
    }
}

void Injector::build() {
    if (m_built)
        throw std::logic_error("the bean container is already built");
    // Set before any factory runs, so a build that threw cannot be retried.
    m_built = true;
    for (auto& bean : m_beans) {
        bean->create();
        m_created.push_back(bean->id);
    }
    for (auto& bean : m_beans)
        bean->wire(*this);
    for (auto& bean : m_beans)
        bean->postConstruct();
}

void Injector::wire(IInjectable& object) {
    object.inject(*this);
    object.postConstruct();
}

ListenerId Injector::handle(const std::string& type, EventDispatcher::Listener handler,
                            int priority) {
    ListenerId id = m_shared.addEventListener(type, std::move(handler), priority);
    m_handlers.push_back(id);
    return id;
}

} // namespace platform
