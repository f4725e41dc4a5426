#pragma once

#include "mobile/gameEngines/tileLabyrinth/model/MyGameObject.h"

#include <string>

namespace gorvix {

/// A door held shut by the keys the levers count. It opens with its own animation when the count
/// falls to 0 and stays impassable until that animation ends; it slams shut on whatever creature
/// stands in it when a key is counted again.
class Door : public mobile::MyGameObject {
public:
    static inline const std::string PS_CLOSED = "closed";
    static inline const std::string PS_OPENING = "opening";
    static inline const std::string PS_OPEN = "open";

    Door();
    void signal(const std::string& message, mobile::GameObject* sender) override;
    void updateState();

protected:
    void onStart() override { updateState(); }
    void onAnimEnd() override;
};

} // namespace gorvix
