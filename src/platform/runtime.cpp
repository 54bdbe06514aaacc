/*
 * Both calls take a node and return without touching it.
 */
#include "platform/runtime.hpp"

namespace platform {

void Runtime::ScheduleDestroy(Node& node) { (void)node; }

void Runtime::ScheduleComponentCleanup(Node& node) { (void)node; }

} // namespace platform
