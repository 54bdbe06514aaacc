#pragma once

#include "platform/core/component.hpp"

namespace Vantor::UI {

// Clips its node's children to the node's rectangle once the scene starts.
class UIMask final : public platform::Component {
public:
    std::string_view TypeName() const override { return "UIMask"; }
    void OnStart() override;
};

} // namespace Vantor::UI
