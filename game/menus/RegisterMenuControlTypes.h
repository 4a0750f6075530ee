#pragma once

/// Registers the title sequence, the menu scene's components and the save file's manager.
void RegisterMenuControlTypes();
