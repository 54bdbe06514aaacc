#pragma once

namespace Vantor::Pretend {

class IComponent;
class PtdObject;

// Whatever keeps pretend components or objects of the scene past one call (an interaction controller, a
// component that refers to other objects): it lets go of one that is being destroyed, in the step that
// frees it.
class IPartHolder {
public:
    virtual ~IPartHolder() = default;
    virtual void ForgetComponent(IComponent& comp) { (void)comp; }
    // Its components are forgotten one by one as well.
    virtual void ForgetObject(PtdObject& obj) { (void)obj; }
};

} // namespace Vantor::Pretend
