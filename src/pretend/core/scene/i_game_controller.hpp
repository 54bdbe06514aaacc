#pragma once

#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/i_component.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

class IComponentController;
class PtdObject;
struct SaveObjectData;

// What components see of the pretend scene controller.
class IGameController {
public:
    virtual ~IGameController() = default;

    // Where dragged objects are moved while they are dragged.
    virtual platform::RectTransform* GetMainRoot() const = 0;
    virtual void RetainComponent(IComponent& comp) = 0;
    // Tells every other interaction controller that processor has finished with comp.
    virtual void OnComponentProcessed(IComponentController& processor, IComponent& comp) = 0;
    virtual void BeginComponentInteraction(PtdObject& obj) = 0;
    virtual void ProcessComponentInteraction(PtdObject& obj) = 0;
    // Delivers the event to every object at once, nested inside the current delivery.
    virtual void BroadcastEvent(PtdObject& senderOwner, const BaseSenderEv& ev) = 0;
    // Saves and leaves for the named scene unless the pretend system vetoes it.
    virtual void ToScene(std::string_view sceneId) = 0;
    // The registered object of that name (ignoring letter case), or null.
    virtual PtdObject* GetObjectById(std::string_view id) const = 0;
    // In registration order, those that are leaving left out.
    virtual std::vector<IDataProvider*> GetDataProviders() const = 0;
    // A registered object whose node is being destroyed: the scene and every interaction controller let
    // go of it, in the step that frees it.
    virtual void ForgetObject(PtdObject& obj) = 0;
    // Likewise for a component being destroyed.
    virtual void ForgetComponent(IComponent& comp) = 0;
    // True while the scene's ambient motion rests, after a long time without input.
    virtual bool IsResting() const = 0;

    // The first answer of the data providers, in registration order, that provide T.
    template <class T> std::optional<T> GetProviderData(const SaveObjectData& componentData) const {
        for (IDataProvider* provider : GetDataProviders()) {
            if (auto* typed = dynamic_cast<IDataProviderOf<T>*>(provider)) {
                if (std::optional<T> answer = typed->ProvideData(componentData)) {
                    return answer;
                }
            }
        }
        return std::nullopt;
    }
};

} // namespace Vantor::Pretend
