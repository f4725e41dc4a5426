#pragma once

#include <functional>
#include <string>

namespace platform {

/// The process's diagnostic log: standard error by default. Tests replace the sink to read what
/// was logged or to keep quiet. A secret never goes in here.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void debug(const std::string& message) { write(Level::Debug, message); }
    static void info(const std::string& message) { write(Level::Info, message); }
    static void warning(const std::string& message) { write(Level::Warning, message); }
    static void error(const std::string& message) { write(Level::Error, message); }
    static void write(Level level, const std::string& message);

    /// Replaces the sink; an empty sink silences the log.
    static void setSink(Sink sink);
    /// Back to standard error.
    static void reset();
    static void setMinimumLevel(Level level);
    /// The application's name at the head of each line on standard error.
    static void setName(std::string name);

private:
    static Sink s_sink;
    static bool s_custom;
    static Level s_minimum;
    static std::string s_name;
};

} // namespace platform
