#pragma once
// The dress-up and dress-off scenes' component types.
void RegisterDressTypes();
