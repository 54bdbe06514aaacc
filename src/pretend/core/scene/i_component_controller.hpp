#pragma once

#include "pretend/core/objects/i_part_holder.hpp"

namespace Vantor::Pretend {

class IComponent;
class PtdObject;

// An interaction controller of the pretend scene: it keeps the components of the kinds it handles and
// takes part in what happens to an object between picking it up and its settling. Every step does
// nothing unless a controller needs it; what it keeps, it forgets as a part holder.
class IComponentController : public IPartHolder {
public:
    // A touch interaction with the object begins (a drag starts).
    virtual void BeginInteraction(PtdObject& obj) { (void)obj; }
    // The interaction has ended (a drag was released); the controller may take the object in.
    virtual void ProcessInteraction(PtdObject& obj) { (void)obj; }
    // Offered every component of every object once, at initialisation.
    virtual void RetainComponent(IComponent& comp) { (void)comp; }
    // Another controller has finished processing comp.
    virtual void OnProcessedComponent(IComponent& comp) { (void)comp; }
    virtual void UpdateController(float dt) { (void)dt; }
    // After every object has loaded its record, before any starts.
    virtual void OnLoadGame() {}
    // After every object has started.
    virtual void OnStartGame() {}
    // Before the scene is left.
    virtual void OnExitGame() {}
};

} // namespace Vantor::Pretend
