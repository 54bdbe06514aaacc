#pragma once

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// An object kept in depth order in the layer group.
class ILayerable {
public:
    virtual ~ILayerable() = default;
    virtual platform::RectTransform* GetLayerArea() const = 0;
    // The depth key: smaller is nearer to the viewer.
    virtual float GetPivot() const = 0;
    // Draws the object above its siblings.
    virtual void SortLayer() = 0;
};

} // namespace Vantor::Pretend
