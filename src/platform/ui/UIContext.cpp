/*
 * Builds the UI services for a stage and records the context in one static map keyed by the
 * stage's address, which is how a component on that stage finds it. The constructor registers and
 * the destructor erases, so an entry lasts as long as its context. Life tokens taken from the
 * stage and the runtime let the destructor tell whether those objects still exist before it
 * touches them.
 */
#include "platform/ui/UIContext.h"

#include "platform/app/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureCache.h"
#include "platform/inject/Injector.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/LayoutManager.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"

#include <map>
#include <stdexcept>

namespace platform {

namespace {
std::map<const Stage*, UIContext*>& registry() {
    static std::map<const Stage*, UIContext*> contexts;
    return contexts;
}
} // namespace

UIContext::UIContext(Stage& stage, Scheduler& scheduler, EventDispatcher* shared,
                     TextureCache* textures, Injector* injector)
    : m_stage(stage), m_scheduler(scheduler), m_shared(shared     ? shared
                                                       : injector ? &injector->dispatcher()
                                                                  : nullptr),
      m_textures(textures), m_injector(injector), m_styles(std::make_unique<StyleManager>()),
      m_fonts(std::make_unique<FontCache>()), m_layout(std::make_unique<LayoutManager>(stage)) {
    m_stageLife = stage.lifeToken();
    // emplace leaves an existing entry alone, and a throwing constructor runs no destructor, so
    // the first context stays registered when a second is refused.
    if (!registry().emplace(&stage, this).second)
        throw std::logic_error("the stage already has a UI context");
    m_stage.setBubbleTarget(m_shared);
    // Made last because it receives this context, whose other services and registration are in
    // place by now.
    m_popUps = std::make_unique<PopUpManager>(*this);
}

UIContext::UIContext(Runtime& runtime, Injector* injector)
    : UIContext(runtime.stage(), runtime.scheduler(), nullptr, &runtime.textures(), injector) {
    m_runtime = &runtime;
    m_runtimeLife = runtime.lifeToken();
    // The hook captures this context, so the destructor has to clear it while the runtime lives.
    runtime.setBeforeRender([this] { validate(); });
}

UIContext::~UIContext() {
    if (m_runtime && !m_runtimeLife.expired())
        m_runtime->setBeforeRender({});
    m_popUps.reset();
    // The runtime may have destroyed its stage first.
    if (!m_stageLife.expired())
        m_stage.setBubbleTarget(nullptr);
    // The stage may already be gone; its address serves merely as the map key here.
    registry().erase(&m_stage);
}

UIContext* UIContext::forStage(const Stage* stage) {
    if (!stage)
        return nullptr;
    auto it = registry().find(stage);
    return it == registry().end() ? nullptr : it->second;
}

UIContext* UIContext::of(const DisplayObject* object) {
    return object ? forStage(object->stage()) : nullptr;
}

void UIContext::validate() {
    m_layout->validate();
}

UIContext::Picture UIContext::picture(const std::string& id) const {
    // A set resolver replaces the texture cache entirely, with no fallback to it.
    if (m_resolver)
        return m_resolver(id);
    if (m_textures)
        return {m_textures->get(id), 1};
    return {};
}

void UIContext::wire(IInjectable& object) {
    if (m_injector)
        m_injector->wire(object);
}

} // namespace platform
