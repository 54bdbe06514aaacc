#pragma once

#include <functional>
#include <memory>

namespace platform {
class Node;
}
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

// Makes a tap on the button's node run `action`, for as long as the returned recogniser lives. This is
// how the colouring screens bind their buttons to their handlers.
std::unique_ptr<Vantor::UI::CGestureHandler> BindButton(platform::Node& button, std::function<void()> action);

} // namespace Mirabeck::Coloring
