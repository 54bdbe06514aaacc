#pragma once

#include "platform/core/component.hpp"
#include "tween/c_tween_chainer.hpp"
#include "ui/rest_clock.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Vantor::UI {
class CGestureHandler;
}

namespace Vantor::Pretend {

// A button that pulses gently and, when tapped, offers a store link to another game. The link opens only
// through the grown-up check, like every link that leaves the game; without the check nothing opens.
class UrlButton final : public platform::Component {
public:
    UrlButton();
    ~UrlButton() override;

    std::string_view TypeName() const override { return "UrlButton"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    void OnTap(platform::Vector2 pos);

    std::string LinkAndroid;
    std::string LinkIOS;

private:
    std::unique_ptr<UI::CGestureHandler> m_tapHandler;
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
    UI::RestClock m_rest;
};

} // namespace Vantor::Pretend
