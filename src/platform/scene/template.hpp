#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"

#include <memory>
#include <string>

namespace platform {

// A template read from assets/templates/<name>.json: its tree built once and never started. Instantiating
// copies this prototype, so templates and copies of live nodes share one path.
struct TemplateData {
    std::string name;
    std::unique_ptr<Node> prototype;
};

} // namespace platform
