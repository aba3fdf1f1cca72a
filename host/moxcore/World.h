// World.h: resets every registration of the host core; test fixtures call it between tests.
#pragma once

namespace moxcore {

// Withdraws the error manager and the localiser (which their clients own), deletes the parser
// factory, and clears the client identity, the action recorder and the assertion reports.
void ResetWorld();

} // namespace moxcore
