#pragma once

namespace Vantor::Pretend {

class IComponent;
class PtdObject;

// An interaction controller of the pretend scene: it keeps the components of the kinds it handles and
// takes part in what happens to an object between picking it up and its settling. Every step does
// nothing unless a controller needs it.
class IComponentController {
public:
    virtual ~IComponentController() = default;

    // A touch interaction with the object begins (a drag starts).
    virtual void BeginInteraction(PtdObject& obj) { (void)obj; }
    // The interaction has ended (a drag was released); the controller may take the object in.
    virtual void ProcessInteraction(PtdObject& obj) { (void)obj; }
    // Offered every component of every object once, at initialisation.
    virtual void RetainComponent(IComponent& comp) { (void)comp; }
    // comp is being destroyed: the controller lets go of it in every list, pending check and cache, so
    // nothing it keeps outlives the component.
    virtual void ForgetComponent(IComponent& comp) { (void)comp; }
    // obj is being destroyed (its components are forgotten one by one as well).
    virtual void ForgetObject(PtdObject& obj) { (void)obj; }
    // Another controller has finished processing comp.
    virtual void OnProcessedComponent(IComponent& comp) { (void)comp; }
    virtual void UpdateController(float dt) { (void)dt; }
    // After every object has started.
    virtual void OnStartGame() {}
    // Before the scene is left.
    virtual void OnExitGame() {}
};

} // namespace Vantor::Pretend
