/*
 * Keeps a list of predicates and runs a scene id through them to answer whether that scene may be
 * opened.
 */
#include "pretend/core/scene/ptd_system.hpp"

namespace Vantor::Pretend {

bool PtdSystem::CanOpenScene(std::string_view id) {
    bool answer = true;
    for (const OpenSceneCondition& condition : m_openSceneConditions) {
        answer = condition(id);
    }
    return answer;
}

void PtdSystem::AddOpenSceneCondition(OpenSceneCondition condition) {
    m_openSceneConditions.push_back(std::move(condition));
}

} // namespace Vantor::Pretend
