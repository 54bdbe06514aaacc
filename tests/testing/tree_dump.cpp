/*
 * Loads a JSON tree dump and searches it by recursion over the nested child lists. The pointers it
 * returns point into the dump's own vectors, so they hold only until those vectors change or the
 * dump goes away.
 */
#include "testing/tree_dump.hpp"

#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"

namespace testsupport {
namespace {

// Tests a node before its children, and its children before the next sibling, so among duplicates
// the first in that order wins.
template <class Match> const DumpedNode* FindIn(const std::vector<DumpedNode>& nodes, const Match& match) {
    for (const DumpedNode& node : nodes) {
        if (match(node)) {
            return &node;
        }
        if (const DumpedNode* found = FindIn(node.children, match)) {
            return found;
        }
    }
    return nullptr;
}

std::size_t CountIn(const std::vector<DumpedNode>& nodes) {
    std::size_t count = nodes.size();
    for (const DumpedNode& node : nodes) {
        count += CountIn(node.children);
    }
    return count;
}

} // namespace

const DumpedNode* TreeDump::FindPath(std::string_view path) const {
    return FindIn(nodes, [path](const DumpedNode& node) { return node.path == path; });
}

const DumpedNode* TreeDump::FindName(std::string_view name) const {
    return FindIn(nodes, [name](const DumpedNode& node) { return node.name == name; });
}

std::size_t TreeDump::CountNodes() const {
    return CountIn(nodes);
}

bool ReadTreeDump(const std::filesystem::path& file, TreeDump& dump) {
    const auto text = platform::Files(file.parent_path()).ReadAllText(file.filename());
    // The && keeps Value() from being asked for after a failed read.
    return text.Ok() && platform::FromJson(text.Value(), dump).Ok();
}

} // namespace testsupport
