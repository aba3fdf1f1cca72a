// ToolkitModules.h: wires the folders above model/ into the toolkit's start-up.
#pragma once

namespace Trelis {

// Lists the modules of graphics/, layout/, events/ and elements/, in that order (the order of
// their members on the global object). Does nothing when they are listed already.
void addToolkitModules();

} // namespace Trelis
