#pragma once

/// Registers the fights' types and, first, the levels' (an engine init hook; once per engine start).
void RegisterFightTypes();
