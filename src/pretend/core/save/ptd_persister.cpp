/*
 * Loads and saves the pretend data and gives access to the object records of one selected scene.
 * Init loads the data, SetSceneData then picks the scene by index, and the object methods work on
 * that scene. Before a scene is selected, lookups give null and writes are dropped. Changes stay
 * in memory until Save is called.
 */
#include "pretend/core/save/ptd_persister.hpp"

#include "platform/scene/runtime.hpp"
#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdPersister::Init(Serialization::IDataSerializer& serializer) {
    m_data = Serialization::LoadOrCreate<PtdPersisterData>(serializer, GetPath(), GetRuntime()->GetLog(),
                                                           "ptd data doesnt exist, create new");
    // An index from earlier data could point past the end of the newly loaded list, so the scene
    // has to be selected again.
    m_curSceneData = -1;
    m_temp = SaveObjectData(std::string(SaveKeys::Temp));
}

void PtdPersister::Save(Serialization::IDataSerializer& serializer) {
    static_cast<void>(serializer.Save(m_data, GetPath())); // the serializer logs a failed write
}

void PtdPersister::SetSceneData(std::string_view id) {
    const auto& scenes = m_data.m_sceneData;
    // Searched from the back, so the last of several matching scenes wins.
    const auto found = std::find_if(scenes.rbegin(), scenes.rend(),
                                    [&](const SceneData& s) { return StringExt::IsEqual(s.m_sceneId, id); });
    if (found != scenes.rend()) {
        // Turns the reverse iterator into a forward index: with three scenes and a match at index
        // 1, the distance to rend is 2, and 2 - 1 gives 1.
        m_curSceneData = static_cast<int>(std::distance(found, scenes.rend()) - 1);
        return;
    }
    m_data.m_sceneData.emplace_back(std::string(id));
    m_curSceneData = static_cast<int>(m_data.m_sceneData.size()) - 1;
}

// The pointer goes into a vector, so don't keep it across a SetSceneData call that may append.
SceneData* PtdPersister::GetCurSceneData() {
    return m_curSceneData >= 0 ? &m_data.m_sceneData[static_cast<std::size_t>(m_curSceneData)] : nullptr;
}

SaveObjectData* PtdPersister::GetObjectData(std::string_view id) {
    SceneData* scene = GetCurSceneData();
    if (scene == nullptr) {
        return nullptr;
    }
    const auto found = std::find_if(scene->m_saveables.begin(), scene->m_saveables.end(),
                                    [&](const SaveObjectData& o) { return StringExt::IsEqual(o.id, id); });
    return found != scene->m_saveables.end() ? &*found : nullptr;
}

void PtdPersister::ClearSaveables() {
    if (SceneData* scene = GetCurSceneData()) {
        scene->m_saveables.clear();
    }
}

// Appends without looking for the same id, while GetObjectData returns the first match. A newer
// record for an id is found only if the older one was cleared first, as ClearSaveables does.
void PtdPersister::SetObjectData(SaveObjectData data) {
    if (SceneData* scene = GetCurSceneData()) {
        scene->m_saveables.push_back(std::move(data));
    }
}

// Empties the scenes and both kept record stores, but leaves the temporary store and the three
// settings alone. The index must go back to -1 because the scene it pointed at no longer exists.
void PtdPersister::FlushSaveObjects() {
    m_data.ResetData();
    m_curSceneData = -1;
}

} // namespace Vantor::Pretend
