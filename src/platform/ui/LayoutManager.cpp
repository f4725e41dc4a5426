/*
 * Walks the display tree and brings invalidated components up to date, clearing each flag just
 * before running the work it stands for. validate() first destroys what disposeLater() collected,
 * then runs validateTree() on the stage if something was marked dirty. Both walks hold life
 * tokens, since the code they call may destroy nodes.
 */
#include "platform/ui/LayoutManager.h"

#include "platform/display/Stage.h"
#include "platform/ui/UIComponent.h"

namespace platform {

namespace {
// The visit may destroy the node, so its children are reached only while the token lives. The
// child count is read anew at each step because visits may add or remove children.
template <class F> void preOrder(DisplayObject* node, const F& visit) {
    auto life = node->lifeToken();
    visit(node);
    if (life.expired())
        return;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(node))
        for (int i = 0; i < c->numChildren(); ++i)
            preOrder(c->getChildAt(i), visit);
}

// The token is taken before the children are visited, as one of those visits may destroy this
// node.
template <class F> void postOrder(DisplayObject* node, const F& visit) {
    auto life = node->lifeToken();
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(node))
        for (int i = 0; i < c->numChildren(); ++i)
            postOrder(c->getChildAt(i), visit);
    if (!life.expired())
        visit(node);
}
} // namespace

LayoutManager::~LayoutManager() = default;

void LayoutManager::disposeLater(std::unique_ptr<DisplayObject> object) {
    if (object)
        m_graveyard.push_back(std::move(object));
}

void LayoutManager::validate() {
    // Destroying may run destructors that invalidate again; take the list first.
    auto graveyard = std::move(m_graveyard);
    graveyard.clear();
    if (!m_dirty)
        return;
    // Cleared before the walk, so that a markDirty() made during it still counts for the next
    // validate().
    m_dirty = false;
    ++m_validations;
    validateTree(m_stage);
}

void LayoutManager::validateTree(DisplayObject& root) {
    auto life = root.lifeToken();
    for (int round = 0; round < MAX_ROUNDS && !life.expired(); ++round) {
        bool worked = false;
        // Properties: repeated, since committing one may invalidate another's properties.
        for (int again = 0; again < MAX_ROUNDS; ++again) {
            bool any = false;
            preOrder(&root, [&](DisplayObject* n) {
                auto* c = dynamic_cast<UIComponent*>(n);
                if (c && c->m_invalidProperties) {
                    // Cleared before the call: if the commit invalidates its own component again,
                    // the flag survives and the next repeat picks it up.
                    c->m_invalidProperties = false;
                    c->commitProperties();
                    any = true;
                }
            });
            worked |= any;
            if (!any)
                break;
        }
        postOrder(&root, [&](DisplayObject* n) {
            auto* c = dynamic_cast<UIComponent*>(n);
            if (c && c->m_invalidSize) {
                c->m_invalidSize = false;
                c->validateSize();
                worked = true;
            }
        });
        preOrder(&root, [&](DisplayObject* n) {
            auto* c = dynamic_cast<UIComponent*>(n);
            if (c && c->m_invalidDisplayList) {
                c->m_invalidDisplayList = false;
                c->updateDisplayList(c->width(), c->height());
                worked = true;
            }
        });
        // A round that found no flag set means the tree is settled; otherwise another round
        // handles what the later passes invalidated.
        if (!worked)
            break;
    }
    if (life.expired())
        return;
    // First validation done: creation is complete, children before their parents.
    std::vector<std::pair<UIComponent*, std::weak_ptr<const bool>>> created;
    // Components are collected first and told afterwards, because a handler may change the tree or
    // destroy a component further down the list. One that is still invalid is left for a later
    // validation. Setting the flag here, before dispatch, keeps the event from being sent twice.
    postOrder(&root, [&](DisplayObject* n) {
        auto* c = dynamic_cast<UIComponent*>(n);
        if (c && c->initialized() && !c->m_creationComplete && !c->invalid()) {
            c->m_creationComplete = true;
            created.emplace_back(c, c->lifeToken());
        }
    });
    for (auto& [c, alive] : created)
        if (!alive.expired())
            c->dispatchEvent(Event(UIComponent::CREATION_COMPLETE));
}

} // namespace platform
