#pragma once

namespace app {

// Prints the reference of every component type the shipped scenes may name (docs/components.md) to
// standard output; the exit code of the run.
int PrintComponentReference();

} // namespace app
