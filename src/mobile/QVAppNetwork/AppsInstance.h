#pragma once

#include "mobile/QVAppNetwork/AppsImpl.h"

#include <memory>

namespace mobile {

/// Holds the one cross-promotion and rewards client of the process, made on first use over the
/// service's JSON-RPC client, with the collaborators the application configured.
class AppsInstance {
public:
    static AppsImpl& get();
    /// Gives the client its collaborators, now or when it is made.
    static void configure(AppsCollaborators collaborators);
    /// Drops the client and its collaborators; for tests. Call it before resetting the
    /// service, whose JSON-RPC client the client listens to.
    static void reset();

private:
    static std::unique_ptr<AppsImpl> s_instance;
    static AppsCollaborators s_collaborators;
};

} // namespace mobile
