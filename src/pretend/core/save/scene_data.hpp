/*
 * Ties a scene id to the object records saved under it. VisitFields passes both to the visitor
 * under their member names, so the nested records are visited along with their scene.
 */
#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/save/save_object_data.hpp"

#include <string>
#include <utility>
#include <vector>

namespace Vantor::Pretend {

// The saved objects of one pretend scene.
struct SceneData {
    SceneData() = default;
    explicit SceneData(std::string sceneId) : m_sceneId(std::move(sceneId)) {}

    void VisitFields(platform::FieldVisitor& visitor) {
        platform::Field(visitor, "m_sceneId", m_sceneId);
        platform::Field(visitor, "m_saveables", m_saveables);
    }

    std::string m_sceneId;
    std::vector<SaveObjectData> m_saveables;
};

} // namespace Vantor::Pretend
