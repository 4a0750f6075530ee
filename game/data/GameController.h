#pragma once
// The game's phrase lists: a random success or fail phrase, and whether one of them is playing.
#include <string>
#include <vector>

class GameController {
public:
    static const std::vector<std::string> successPhrase;
    static const std::vector<std::string> failPhrase;
    static int gameType;
    static int starsCountMg5;

    static std::string GetRandomSuccsesPhrase();
    static std::string GetRandomFailPhrase();
    /// Logs each name of the list in order; true at the first one some audio group is playing.
    static bool IsSuccsesPhrasePlaying();
    static bool IsFailsPhrasePlaying();
};
