/*
 * Checks that JsonInput turns text or a stream into a JSON value, and reports bad or too deeply
 * nested input as a discarded value instead of an exception. The depth cases build their text with
 * one helper and sit exactly on and one past the limit, so a shift of one level shows up.
 */
#include "platform/core/JsonInput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using platform::JsonInput;

namespace {
// The opening and closing marks are written in two flat loops, so the helper itself does not
// recurse at large depths. For example, nested(2, "[", "]") gives "[[1]]".
std::string nested(int depth, const char* open, const char* close, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}
} // namespace

TEST(JsonInput, NestingUpToTheLimitIsReadAndDeeperIsRefused) {
    struct Case {
        std::string text;
        bool read;
    };
    const int limit = JsonInput::MAX_DEPTH;
    for (const Case& c : {
             // Arrays and objects share one count. The later case with "ok" and "deep" wraps limit
             // arrays in one object, which makes limit + 1 levels.
             Case{nested(limit, "[", "]"), true},
             Case{nested(limit + 1, "[", "]"), false},
             Case{nested(limit, "{\"a\":", "}"), true},
             Case{nested(limit + 1, "{\"a\":", "}"), false},
             // Deep enough to overflow the stack of any recursive walk, as a damaged file was.
             Case{nested(200000, "[", "]"), false},
             // Refused even when the deep part is not the first member.
             Case{"{\"ok\": 1, \"deep\": " + nested(limit, "[", "]") + "}", false},
             // An unclosed deep text is refused too, without being built.
             Case{std::string(100000, '['), false},
         }) {
        nlohmann::json value = JsonInput::parse(c.text);
        EXPECT_EQ(!value.is_discarded(), c.read)
            << c.text.substr(0, 40) << " (" << c.text.size() << " bytes)";
    }
}

TEST(JsonInput, ValuesAreReadWholeAndBadTextIsDiscarded) {
    nlohmann::json value = JsonInput::parse(R"({"a": [1, 2, {"b": null}], "c": "x", "d": 1e300})");
    ASSERT_FALSE(value.is_discarded());
    EXPECT_EQ(value["a"][2], nlohmann::json({{"b", nullptr}}));
    EXPECT_EQ(value["c"], "x");
    EXPECT_DOUBLE_EQ(value["d"].get<double>(), 1e300);
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "nul", "{} trailing"})
        EXPECT_TRUE(JsonInput::parse(bad).is_discarded()) << bad;

    std::istringstream in(nested(3, "[", "]"));
    EXPECT_EQ(JsonInput::parse(in), nlohmann::json::parse("[[[1]]]"));
    // Ten levels against a lowered limit of 9 are one too many.
    std::istringstream deep(nested(10, "[", "]"));
    EXPECT_TRUE(JsonInput::parse(deep, 9).is_discarded()) << "the limit can be lowered";
}
