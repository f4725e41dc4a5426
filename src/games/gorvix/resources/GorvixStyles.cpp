/*
 * Turns a JSON sheet into style selectors: load reads and parses the file, and apply converts each
 * top-level object into one set of values for the style manager. Entries that can't be converted
 * are left out without stopping the rest.
 */
#include "games/gorvix/resources/GorvixStyles.h"

#include "games/gorvix/components/buttons/ButtonSkins.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

namespace gorvix {

int GorvixStyles::load(platform::StyleManager& styles, const platform::PackagedFiles& files,
                       std::shared_ptr<const BitmapFonts> fonts) {
    auto text = files.readNow(FILE);
    if (!text) {
        platform::Log::warning(std::string("no style sheet ") + FILE);
        return 0;
    }
    auto sheet = platform::JsonInput::parse(*text);
    if (!sheet.is_object()) {
        platform::Log::warning(std::string(FILE) + " is not a JSON object");
        return 0;
    }
    return apply(styles, sheet, std::move(fonts));
}

int GorvixStyles::apply(platform::StyleManager& styles, const nlohmann::json& sheet,
                        std::shared_ptr<const BitmapFonts> fonts) {
    int count = 0;
    for (auto it = sheet.begin(); it != sheet.end(); ++it) {
        // Only objects describe a style; other top-level values are skipped and not counted.
        if (!it->is_object())
            continue;
        std::map<std::string, platform::StyleValue> values;
        for (auto v = it->begin(); v != it->end(); ++v) {
            const std::string& key = v.key();
            // The two special keys are tested before the general string case, which would
            // otherwise store their names as plain text.
            if (key == "fontDepot" && v->is_string()) {
                // std::any gives its content back only under the exact type stored, hence the
                // conversion to the interface pointer first. Without fonts the key is dropped.
                if (fonts)
                    values[key] = std::any(std::shared_ptr<const mobile::IFontDepot>(fonts));
            } else if (key == "skin" && v->is_string()) {
                if (auto skin = ButtonSkins::skinClass(v->get<std::string>()))
                    values["skinClass"] = skin;
                else
                    platform::Log::warning("style " + it.key() + ": no skin " +
                                           v->get<std::string>());
            } else if (v->is_number()) {
                values[key] = v->get<double>();
            } else if (v->is_boolean()) {
                values[key] = v->get<bool>();
            } else if (v->is_string()) {
                values[key] = v->get<std::string>();
            }
        }
        // A selector is set and counted even if none of its values could be used. Nulls, arrays
        // and nested objects inside it are ignored silently.
        styles.setSelector(it.key(), std::move(values));
        ++count;
    }
    return count;
}

} // namespace gorvix
