#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class DisplayObject;
class EventDispatcher;
class FontCache;
class IInjectable;
class Injector;
class LayoutManager;
class PopUpManager;
class Runtime;
class Scheduler;
class Stage;
class StyleManager;
class Texture;
class TextureCache;

/// The UI services of one stage: the layout manager that validates components once per frame,
/// the style table, the fonts, the popup layer, and the wiring of views and skins by the bean
/// container when they come on screen. Components find it through the stage they are on, so
/// nothing is wired by hand and several stages (tests) can live side by side.
/// Bubbling events that reach the stage go on to the shared dispatcher (the container's one when
/// an injector is given), once each.
class UIContext {
public:
    struct Picture {
        std::shared_ptr<Texture> texture;
        /// Pixels per layout unit: a picture authored at 2x has density 2.
        double density = 1;
    };
    using PictureResolver = std::function<Picture(const std::string& id)>;

    UIContext(Stage& stage, Scheduler& scheduler, EventDispatcher* shared = nullptr,
              TextureCache* textures = nullptr, Injector* injector = nullptr);
    /// The context of the runtime's stage, validated by the runtime's before-render hook (which
    /// it takes over until the context goes); the shared dispatcher is the injector's.
    UIContext(Runtime& runtime, Injector* injector = nullptr);
    ~UIContext();
    UIContext(const UIContext&) = delete;
    UIContext& operator=(const UIContext&) = delete;

    /// The context of the stage the object is on; null when it is not on a stage with one.
    static UIContext* of(const DisplayObject* object);
    static UIContext* forStage(const Stage* stage);

    Stage& stage() const { return m_stage; }
    Scheduler& scheduler() const { return m_scheduler; }
    LayoutManager& layoutManager() const { return *m_layout; }
    StyleManager& styles() const { return *m_styles; }
    FontCache& fonts() const { return *m_fonts; }
    PopUpManager& popUps() const { return *m_popUps; }
    Injector* injector() const { return m_injector; }
    TextureCache* textures() const { return m_textures; }
    EventDispatcher* sharedDispatcher() const { return m_shared; }

    /// The once-per-frame validation; the app calls it before drawing.
    void validate();

    /// Looks a picture id up (by default: a path for the texture cache, density 1).
    Picture picture(const std::string& id) const;
    void setPictureResolver(PictureResolver resolver) { m_resolver = std::move(resolver); }

    /// Has the bean container wire an object (inject, then post-construct); nothing without one.
    void wire(IInjectable& object);

private:
    Stage& m_stage;
    std::weak_ptr<const bool> m_stageLife;
    Scheduler& m_scheduler;
    EventDispatcher* m_shared;
    TextureCache* m_textures;
    Injector* m_injector;
    PictureResolver m_resolver;
    std::unique_ptr<StyleManager> m_styles;
    std::unique_ptr<FontCache> m_fonts;
    std::unique_ptr<LayoutManager> m_layout;
    std::unique_ptr<PopUpManager> m_popUps;
    Runtime* m_runtime = nullptr;
    std::weak_ptr<const bool> m_runtimeLife;
};

} // namespace platform
