/*
 * Runs a pretend object from set-up to destruction. Setup and OnAwakeGame gather components,
 * InitObject numbers and initialises them, and OnLoad then applies a saved record, so the calls
 * must come in that order. Updates and events go to lists picked from the same components by
 * interface. The record is shared state: components read and write their entries in it, and OnSave
 * adds the object's own. Destruction runs the other way, with the object and its components
 * removed from whatever still points at them.
 */
#include "pretend/core/objects/ptd_object.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/core/objects/parent_area_data.hpp"
#include "pretend/core/save/save_keys.hpp"
#include "pretend/core/scene/i_game_controller.hpp"
#include "util/game_object_ext.hpp"

#include <cmath>
#include <limits>

namespace Vantor::Pretend {
namespace {

// Truncation toward zero, with far-away and broken values held to what an int can say.
int ToSavedInt(float value) {
    // NaN would pass both range checks below, and casting it to int is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // A double holds both int limits exactly, which a float cannot. In range, 12.7 becomes 12 and
    // -3.7 becomes -3.
    const double v = value;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

} // namespace

void PtdObject::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_isSaveable", m_isSaveable);
}

void PtdObject::OnDestroy() {
    // The controller is null before InitObject and after ForgetGameController; then there is no
    // one to tell.
    if (m_gameController != nullptr) {
        m_gameController->ForgetObject(*this);
    }
}

bool PtdObject::IsLeaving() const {
    return IsDestroyed() || GetNode().IsBeingDestroyed();
}

void PtdObject::Setup() {
    // The node's name serves as the id, and children save it as their parent entry, so renaming a
    // node breaks the link in existing records.
    m_objectId = GetNode().GetName();
    m_objectData = SaveObjectData(m_objectId);
    SetupTweens(GetNode());
    SetupComponents(GetNode());
}

void PtdObject::SetupTweens(platform::Node& node) {
    m_tweener.Add(node, false);
}

void PtdObject::SetupComponents(platform::Node& node) {
    for (const auto& component : node.GetComponents()) {
        auto* comp = dynamic_cast<IComponent*>(component.get());
        if (comp == nullptr || component->IsInert()) {
            continue;
        }
        comp->SetOwner(this);
        m_componentSystem.AddComponent(comp);
        m_updateableComps.Add(dynamic_cast<IUpdateableComponent*>(comp));
    }
}

void PtdObject::OnAwakeGame() {
    for (IComponent* comp : m_componentSystem.Components()) {
        comp->OnAwakeGame();
    }
    // Comes after the loop, so the components found below are not part of this OnAwakeGame round.
    SetupChildren();
}

void PtdObject::SetupChildren() {
    GameObjectExt::IterateChildren(GetNode(), [this](platform::Node& node) {
        // A nested object gets only its parent link here; its components are left for it to
        // collect itself.
        if (auto* nested = node.GetComponent<PtdObject>()) {
            nested->SetParent(this);
            return false;
        }
        SetupTweens(node);
        SetupComponents(node);
        return true;
    });
}

void PtdObject::InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller) {
    m_gameController = &controller;
    const std::vector<IComponent*>& comps = m_componentSystem.Components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        IComponent& comp = *comps[i];
        // The third component gets "2", and its save keys end with it. Changing the order of
        // components therefore makes old records point at the wrong ones. The id is set before
        // InitComponent so that set-up can already build keys.
        comp.SetComponentId(std::to_string(i));
        comp.InitComponent(sceneStarter, controller);
        controller.RetainComponent(comp);
        m_activeComps.Add(dynamic_cast<IActiveComponent*>(&comp));
    }
}

void PtdObject::OnLoad(const SaveObjectData& data) {
    // Must come first, since components read their entries through GetObjectData in OnLoaded. The
    // controller is used below without a check, so InitObject has to have run.
    m_objectData = data;
    std::string parentId;
    if (m_objectData.TryGetString(m_parentKey.GetName(), parentId)) {
        // An empty id clears the parent, a missing entry or an unknown id leaves the current one
        // in place.
        if (parentId.empty()) {
            m_parent = nullptr;
        } else if (PtdObject* parent = m_gameController->GetObjectById(parentId)) {
            const std::optional<ParentAreaData> area =
                m_gameController->GetProviderData<ParentAreaData>(m_objectData);
            TryAttachTo(parent, area ? area->m_area : nullptr);
        }
    }
    for (IComponent* comp : m_componentSystem.Components()) {
        comp->OnLoaded();
    }
    int destroyed = 0;
    if (m_objectData.TryGetInt(m_destroyedKey.GetName(), destroyed) && destroyed == 1) {
        m_isDestroyed = true;
        GetNode().SetActive(false);
    }
    // Set last because an anchored position depends on the parent rectangle, which the attachment
    // above may have changed. Both entries must exist, otherwise the position is left alone.
    int x = 0;
    int y = 0;
    if (m_objectData.TryGetInt(m_xKey.GetName(), x) && m_objectData.TryGetInt(m_yKey.GetName(), y)) {
        GetRootTransform().SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
    }
}

void PtdObject::OnStartGame() {
    for (IComponent* comp : m_componentSystem.Components()) {
        comp->OnStartGame();
    }
}

void PtdObject::UpdateObject(float dt) {
    m_updateableComps.ForEach([dt](IUpdateableComponent& comp) { comp.UpdateComponent(dt); });
    m_tweener.Update(dt);
    if (m_gestures) {
        m_gestures->UpdateHandler(dt);
    }
}

void PtdObject::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    m_activeComps.ForEach([&ev, scope](IActiveComponent& comp) { comp.OnReceiveEvent(ev, scope); });
}

const SaveObjectData& PtdObject::OnSave() {
    const platform::Vector2 pos = GetRootTransform().GetAnchoredPosition();
    m_objectData.InsertPair(KVData(std::string(m_xKey.GetName()), ToSavedInt(pos.x)));
    m_objectData.InsertPair(KVData(std::string(m_yKey.GetName()), ToSavedInt(pos.y)));
    // A missing parent is written as an empty id, which OnLoad takes as an order to clear the
    // link.
    m_objectData.InsertPair(
        KVData(std::string(m_parentKey.GetName()), m_parent != nullptr ? m_parent->m_objectId : ""));
    // A swallowed object that nothing brings back stays gone on the next visit instead of reappearing
    // full-size wherever its last position points.
    if (m_isDestroyed) {
        m_objectData.InsertPair(KVData(std::string(m_destroyedKey.GetName()), 1));
    } else {
        // Removes an entry left from an earlier save, or an object that has come back would load
        // as destroyed.
        m_objectData.RemovePair(m_destroyedKey.GetName());
    }
    if (m_parent == nullptr) {
        m_objectData.RemovePair(SaveKeys::ColliderArea);
        m_objectData.RemovePair(SaveKeys::StickToOther);
    }
    return m_objectData;
}

void PtdObject::InitGestureHandler() {
    // Later calls keep the existing handler, so components can all ask for it without replacing
    // one another's.
    if (!m_gestures) {
        m_gestures = std::make_unique<UI::CGestureHandler>(GetNode());
    }
}

bool PtdObject::IsSibling(const PtdObject& other) const {
    // Two objects that both lack a parent are not siblings, as a shared null does not count.
    if (other.m_parent != nullptr) {
        return other.m_parent == this || other.m_parent == m_parent;
    }
    return m_parent != nullptr && m_parent == &other;
}

bool PtdObject::WouldLoop(const PtdObject* parent) const {
    // Climbs from the proposed parent to the top. If B sits on A, putting A under B meets A on the
    // second step and is refused. A null parent gives false.
    for (const PtdObject* p = parent; p != nullptr; p = p->m_parent) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

bool PtdObject::TryAttachTo(PtdObject* parent, platform::RectTransform* area, bool keepWorld) {
    const platform::Node* areaNode = area != nullptr ? &area->GetNode() : nullptr;
    const bool inside =
        areaNode != nullptr && (areaNode == &GetNode() || areaNode->IsDescendantOf(GetNode()));
    // Both checks come before any change, so a refusal leaves parent and node untouched.
    if (WouldLoop(parent) || inside) {
        if (platform::Runtime* runtime = GetRuntime()) {
            // With no area, only a loop can have led here, and a loop needs a parent, so reading
            // the parent's id is valid.
            runtime->GetLog().Error("ptd object " + m_objectId + " cannot go under " +
                                    (areaNode != nullptr ? areaNode->GetPath() : parent->m_objectId) +
                                    ": that is inside itself");
        }
        return false;
    }
    m_parent = parent;
    if (area != nullptr) {
        GetNode().SetParent(&area->GetNode(), keepWorld);
    }
    return true;
}

bool PtdObject::Encloses(const platform::Node* node) const {
    return node != nullptr && (node == &GetNode() || node->IsDescendantOf(GetNode()));
}

void PtdObject::ForgetInComponents(PtdObject& gone) {
    for (IComponent* comp : m_componentSystem.Components()) {
        comp->ForgetObject(gone);
    }
}

void PtdObject::ForgetInComponents(IComponent& gone) {
    for (IComponent* comp : m_componentSystem.Components()) {
        comp->ForgetComponent(gone);
    }
}

void PtdObject::ForgetComponent(IComponent& comp) {
    // Called from the component's OnDestroy. It has to leave all three lists, or the next update
    // or event would reach a freed component.
    m_componentSystem.RemoveComponent(&comp);
    m_updateableComps.Forget(comp);
    m_activeComps.Forget(comp);
    if (m_gameController != nullptr) {
        m_gameController->ForgetComponent(comp);
    }
}

} // namespace Vantor::Pretend
