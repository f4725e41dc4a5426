#pragma once
// The popups' test bed (the whole program, headless) with helpers for pushing the secondary
// screens on its navigator and watching them leave.

#include "support/PopupsTestBed.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

/// Collects the log's lines (analytics reports show there as "View: ..." and "click: ...")
/// while it lives.
struct LogCapture {
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    LogCapture() {
        platform::Log::setSink([this](platform::Log::Level level, const std::string& m) {
            lines.push_back(m);
            if (level == platform::Log::Level::Error)
                errors.push_back(m);
        });
        platform::Log::setMinimumLevel(platform::Log::Level::Debug);
    }
    ~LogCapture() { platform::Log::reset(); }
    int count(const std::string& line) const {
        return int(std::count(lines.begin(), lines.end(), line));
    }
};

struct ViewsTestBed : PopupsTestBed {
    platform::ViewNavigator* nav = nullptr;

    ViewsTestBed() { nav = navigator(); }

    /// Pushes a view made (and set up) by the test, runs the frame that shows it and hands it
    /// back.
    template <class V>
    V* push(std::any data = {}, std::function<void(V&)> setUp = {}, std::string name = "V") {
        V* made = nullptr;
        nav = navigator();
        nav->pushView({name,
                       [&made, setUp] {
                           auto v = std::make_unique<V>();
                           if (setUp)
                               setUp(*v);
                           made = v.get();
                           return v;
                       }},
                      std::move(data));
        frame();
        return made;
    }
    platform::View* top() const { return navigator()->activeView(); }
    std::int64_t now() const { return clock.nowMs(); }
    /// Steps frames until `done` holds or `limitMs` pass; the time it first held, or -1.
    std::int64_t frameUntil(const std::function<bool()>& done, double limitMs = 20000) {
        double end = clock.exactNowMs() + limitMs;
        while (clock.exactNowMs() < end) {
            frame();
            if (done())
                return now();
        }
        return -1;
    }
};

} // namespace testsupport
