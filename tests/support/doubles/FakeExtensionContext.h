#pragma once

#include "platform/native/IExtensionContext.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

/// A scriptable extension context for tests: each function answers a set value (or fails), every
/// call is recorded, and the test sends status events when it likes.
class FakeExtensionContext final : public IExtensionContext {
public:
    struct Call {
        std::string function;
        std::vector<nlohmann::json> arguments;
    };

    FakeExtensionContext(std::string contextId, std::string contextType)
        : m_id(std::move(contextId)), m_type(std::move(contextType)) {}

    const std::string& contextId() const override { return m_id; }
    const std::string& contextType() const override { return m_type; }
    nlohmann::json call(const std::string& functionName,
                        const std::vector<nlohmann::json>& arguments) override;

    /// The function answers `result` from now on.
    void answer(const std::string& functionName, nlohmann::json result);
    /// The function answers these results in turn, then keeps the last.
    void answerInTurn(const std::string& functionName, std::vector<nlohmann::json> results);
    /// The function throws from now on.
    void fail(const std::string& functionName);
    /// Dispatches a StatusEvent::STATUS with this code and level.
    void sendStatus(const std::string& code, const std::string& level);

    const std::vector<Call>& calls() const { return m_calls; }

private:
    std::string m_id;
    std::string m_type;
    std::map<std::string, std::vector<nlohmann::json>> m_answers;
    std::map<std::string, bool> m_failing;
    std::vector<Call> m_calls;
};

} // namespace platform
