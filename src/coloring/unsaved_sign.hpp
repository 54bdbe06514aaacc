#pragma once

#include "platform/core/component.hpp"

namespace Mirabeck::Coloring {

class UnsavedPictures;

// A small picture for a grown-up, shown while a picture of this run could not be saved: a disk with a red
// cross, no text. The image on its node stays hidden until the sign knows the run's unsaved pictures.
class UnsavedSign final : public platform::Component {
public:
    std::string_view TypeName() const override { return "UnsavedSign"; }

    void OnCreate() override { Show(false); }
    void OnUpdate(float dt) override;
    void InitSign(const UnsavedPictures& unsaved);

private:
    void Show(bool shown);

    const UnsavedPictures* m_unsaved = nullptr;
};

} // namespace Mirabeck::Coloring
