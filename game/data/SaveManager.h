#pragma once
// A small JSON save file "Save.json" in the persistent data folder. When the manager starts it reads the
// file (a missing one gets one Minigame5 entry of gameType -1) and writes it back. A file that is not JSON of
// the record's shape is kept aside as "Save.json.corrupt-<seconds>" with a log line, and defaults are
// written; writes go through a temporary file renamed over the old one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

struct Minigame5 {
    int gameType = 0;
    Minigame5() = default;
    explicit Minigame5(int type) : gameType(type) {}
};

struct Save {
    int cityIndex = 0;
    std::vector<Minigame5> mg5;

    /// The record as indented JSON text.
    std::string ToJson() const;
    /// Reads a record; nullopt when the text is not JSON or a key has the wrong type. Missing keys keep
    /// their defaults.
    static std::optional<Save> FromJson(const std::string& text);
};

class SaveManager : public engine::Behaviour {
public:
    /// The manager that woke last; never cleared by a later one's end.
    static SaveManager* instance();

    Save sv;
    std::string path;

    void Awake() override;
    void Start() override;
    /// Writes `sv` to `path`.
    void SaveInfo();
};
