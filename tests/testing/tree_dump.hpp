#pragma once

#include "platform/core/fields.hpp"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// One node of a script's "dump tree" file; rect is x, y, width, height in screenshot pixels.
struct DumpedNode {
    std::string name;
    std::string path;
    bool active = false;
    bool target = false;
    std::vector<float> rect;
    std::vector<DumpedNode> children;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "name", name);
        platform::Field(v, "path", path);
        platform::Field(v, "active", active);
        platform::Field(v, "target", target);
        platform::Field(v, "rect", rect);
        platform::Field(v, "children", children);
    }
};

// A whole tree dump, searched depth-first.
struct TreeDump {
    std::vector<DumpedNode> nodes;

    void VisitFields(platform::FieldVisitor& v) { platform::Field(v, "nodes", nodes); }

    // The first node with that path, or that name, or null.
    const DumpedNode* FindPath(std::string_view path) const;
    const DumpedNode* FindName(std::string_view name) const;
    std::size_t CountNodes() const;
};

// Reads a tree dump; false when the file cannot be read or parsed.
bool ReadTreeDump(const std::filesystem::path& file, TreeDump& dump);

} // namespace testsupport
