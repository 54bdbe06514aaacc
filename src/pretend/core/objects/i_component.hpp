#pragma once

#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/events/event_scope.hpp"
#include "pretend/core/objects/i_part_holder.hpp"

#include <optional>
#include <string>

namespace Vantor::Core {
class ISceneStarter;
}

namespace Vantor::Pretend {

class IGameController;
class PtdObject;
struct SaveObjectData;

// A part of a pretend object: it lives on the object's node or on a plain node below it. One that refers
// to other objects or their components forgets them as a part holder.
class IComponent : public IPartHolder {
public:
    // The component's index in its object's list, in decimal; save keys end with it.
    virtual const std::string& GetComponentId() const = 0;
    virtual void SetComponentId(std::string id) = 0;
    virtual PtdObject* GetOwner() const = 0;
    virtual void SetOwner(PtdObject* owner) = 0;

    virtual void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) = 0;
    virtual void OnAwakeGame() = 0;
    virtual void OnStartGame() = 0;
    // Back to the state after initialisation (a destroyed object that returns).
    virtual void Reinit() = 0;
    // Applies what the owner's loaded record holds for this component.
    virtual void OnLoaded() = 0;
    // Its node is marked for destruction or it was destroyed on its own: from then on it takes no part.
    virtual bool IsLeaving() const = 0;
};

// A component that reacts to events.
class IActiveComponent {
public:
    virtual ~IActiveComponent() = default;
    virtual bool GetIsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    // True when the component reacted.
    virtual bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) = 0;
};

// A component updated every frame by its object.
class IUpdateableComponent {
public:
    virtual ~IUpdateableComponent() = default;
    virtual void UpdateComponent(float dt) = 0;
};

// A component that answers questions about a save record.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
};

template <class T> class IDataProviderOf : public virtual IDataProvider {
public:
    virtual std::optional<T> ProvideData(const SaveObjectData& data) = 0;
};

} // namespace Vantor::Pretend
