/*
 * Checks the collider area that RuntimeColliderData generates from a reference rectangle. Generate
 * makes a child node of the parent, named after the id, takes its size from the reference and the
 * multiplier, and places it by the anchor. Without a reference or a parent it returns an empty
 * optional and creates nothing.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/collision/runtime_collider_data.hpp"

#include <gtest/gtest.h>

namespace Vantor::Pretend {
namespace {

// The reference is 200 by 100 and the multiplier 1 by 0.2, so the area is 200 by 20. At the bottom
// its centre lies at -50 + 10 = -40, at the top at 50 - 10 = 40.
TEST(RuntimeCollider, AGeneratedAreaSitsAtTheTopBottomOrCentreOfAReferenceSizedBox) {
    struct Case {
        AnchorType anchor;
        float y;
    };
    for (const Case c :
         {Case{AnchorType::Bottom, -40.0f}, Case{AnchorType::Top, 40.0f}, Case{AnchorType::Center, 0.0f}}) {
        platform::Node root("Sticker");
        root.GetRectTransform().SetSizeDelta({200.0f, 100.0f});
        platform::Node& holder = root.CreateChild("Holder");
        // The parent is moved off the centre to show that this offset does not enter the area's
        // own anchored position, whose x stays 0.
        holder.GetRectTransform().SetAnchoredPosition({30.0f, 30.0f});
        RuntimeColliderData data;
        data.m_reference = &root.GetRectTransform();
        data.m_parent = &holder.GetRectTransform();
        data.m_id = "feet";
        data.m_sizeMultiplier = {1.0f, 0.2f};
        data.m_anchor = c.anchor;
        const std::optional<ColliderData> area = data.Generate();
        ASSERT_TRUE(area.has_value());
        EXPECT_EQ(area->m_id, "feet");
        ASSERT_EQ(area->m_area->GetNode().GetParent(), &holder);
        EXPECT_EQ(area->m_area->GetNode().GetName(), "feet");
        EXPECT_FLOAT_EQ(area->m_area->GetRect().width, 200.0f);
        EXPECT_FLOAT_EQ(area->m_area->GetRect().height, 20.0f);
        EXPECT_FLOAT_EQ(area->m_area->GetAnchoredPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(area->m_area->GetAnchoredPosition().y, c.y);
    }
}

TEST(RuntimeCollider, NothingIsMadeWithoutAReferenceOrAParent) {
    platform::Node root("Sticker");
    RuntimeColliderData noParent;
    noParent.m_reference = &root.GetRectTransform();
    RuntimeColliderData noReference;
    noReference.m_parent = &root.GetRectTransform();
    EXPECT_FALSE(noParent.Generate().has_value());
    EXPECT_FALSE(noReference.Generate().has_value());
    // The root was the reference in one call and the parent in the other, and neither call left a
    // node behind.
    EXPECT_EQ(root.GetChildCount(), 0u);
}

} // namespace
} // namespace Vantor::Pretend
