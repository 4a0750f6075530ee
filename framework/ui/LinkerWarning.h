#pragma once
// The empty value the scene-data subclasses of framework components carry.
namespace KWB::Linker {

struct LinkerWarning {};

} // namespace KWB::Linker
