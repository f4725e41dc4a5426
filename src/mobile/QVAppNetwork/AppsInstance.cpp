#include "mobile/QVAppNetwork/AppsInstance.h"

#include "mobile/QVAppNetwork/BaseRemoteService.h"

namespace mobile {

std::unique_ptr<AppsImpl> AppsInstance::s_instance;
AppsCollaborators AppsInstance::s_collaborators;

AppsImpl& AppsInstance::get() {
    // A reset service has a new JSON-RPC client; a client over the old one would call a dead
    // object, so it starts afresh.
    if (!s_instance || !s_instance->proxyAlive())
        s_instance = std::make_unique<AppsImpl>(BaseRemoteService::RPCProxy(), s_collaborators);
    return *s_instance;
}

void AppsInstance::configure(AppsCollaborators collaborators) {
    s_collaborators = std::move(collaborators);
    if (s_instance)
        s_instance->setCollaborators(s_collaborators);
}

void AppsInstance::reset() {
    s_instance.reset();
    s_collaborators = {};
}

} // namespace mobile
