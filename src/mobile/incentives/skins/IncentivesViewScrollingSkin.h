#pragma once

#include "platform/ui/Group.h"
#include "platform/ui/Skin.h"

namespace mobile {

/// The look of the rewards screen's content column: the container's children one under the
/// other, centred, in one vertical group (`contentGroup`, where the container's content goes;
/// the skin gives that content its vertical layout).
class IncentivesViewScrollingSkin : public platform::Skin {
public:
    static constexpr double GAP = 20;

    IncentivesViewScrollingSkin();

    void setHostComponent(platform::SkinnableComponent* host) override;
    platform::Group* contentGroup() const { return m_content; }
    std::string styleTypeName() const override { return "IncentivesViewScrollingSkin"; }

protected:
    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    platform::Group* m_content;
};

} // namespace mobile
