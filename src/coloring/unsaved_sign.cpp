/*
 * Polls the run's unsaved pictures at every update and switches the image to match. It keeps a
 * pointer to them, so they must outlive the sign's updates.
 */
#include "coloring/unsaved_sign.hpp"

#include "coloring/unsaved_pictures.hpp"
#include "platform/core/node.hpp"
#include "platform/ui/image.hpp"

namespace Mirabeck::Coloring {

void UnsavedSign::InitSign(const UnsavedPictures& unsaved) {
    m_unsaved = &unsaved;
    Show(!unsaved.AllSaved());
}

void UnsavedSign::OnUpdate(float dt) {
    (void)dt;
    if (m_unsaved != nullptr) {
        Show(!m_unsaved->AllSaved());
    }
}

void UnsavedSign::Show(bool shown) {
    if (auto* image = GetNode().GetComponent<platform::Image>()) {
        image->SetEnabled(shown);
    }
}

} // namespace Mirabeck::Coloring
