/*
 * Answers native calls from a list of results kept for each function name; call() records first,
 * so calls that throw are in the list too.
 */
#include "support/doubles/FakeExtensionContext.h"

#include <stdexcept>

namespace platform {

nlohmann::json FakeExtensionContext::call(const std::string& functionName,
                                          const std::vector<nlohmann::json>& arguments) {
    m_calls.push_back({functionName, arguments});
    if (m_failing[functionName])
        throw std::runtime_error(functionName + " failed");
    auto it = m_answers.find(functionName);
    if (it == m_answers.end())
        throw std::runtime_error("no native function " + functionName);
    std::vector<nlohmann::json>& results = it->second;
    // Results {1, 2} give 1, then 2, then 2 again, because the last one is never erased.
    nlohmann::json result = results.front();
    if (results.size() > 1)
        results.erase(results.begin());
    return result;
}

void FakeExtensionContext::answer(const std::string& functionName, nlohmann::json result) {
    answerInTurn(functionName, {std::move(result)});
}

void FakeExtensionContext::answerInTurn(const std::string& functionName,
                                        std::vector<nlohmann::json> results) {
    // call() reads front(), so a list must not be empty; an empty one becomes a single null.
    if (results.empty())
        results.push_back(nullptr);
    m_answers[functionName] = std::move(results);
    // A new answer ends an earlier fail(), whose flag would otherwise win over it in call().
    m_failing[functionName] = false;
}

void FakeExtensionContext::fail(const std::string& functionName) {
    m_failing[functionName] = true;
}

void FakeExtensionContext::sendStatus(const std::string& code, const std::string& level) {
    StatusEvent event(StatusEvent::STATUS, code, level);
    dispatchEvent(event);
}

} // namespace platform
