/*
 * Filters messages by level, then hands them to a replacement sink if one was set, or else prints
 * them to standard error. The settings are static and so shared by the whole process.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform {

Log::Sink Log::s_sink;
// Tells an empty sink, which silences the log, from no replacement at all.
bool Log::s_custom = false;
Log::Level Log::s_minimum = Log::Level::Debug;
std::string Log::s_name = "app";

namespace {
const char* levelName(Log::Level level) {
    switch (level) {
    case Log::Level::Debug:
        return "debug";
    case Log::Level::Info:
        return "info";
    case Log::Level::Warning:
        return "warning";
    case Log::Level::Error:
        return "error";
    }
    return "";
}
} // namespace

void Log::write(Level level, const std::string& message) {
    // Relies on the levels being declared in rising order, and applies to replacement sinks too.
    if (level < s_minimum)
        return;
    if (s_custom) {
        if (s_sink)
            s_sink(level, message);
        return;
    }
    std::fprintf(stderr, "[%s %s] %s\n", s_name.c_str(), levelName(level), message.c_str());
}

void Log::setSink(Sink sink) {
    s_sink = std::move(sink);
    s_custom = true;
}

// Also restores the minimum level, but keeps the name.
void Log::reset() {
    s_sink = nullptr;
    s_custom = false;
    s_minimum = Level::Debug;
}

void Log::setName(std::string name) {
    s_name = std::move(name);
}

void Log::setMinimumLevel(Level level) {
    s_minimum = level;
}

} // namespace platform
