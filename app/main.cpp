// gorva: the game. Runs in a window, or headless for tests and scripted runs.
#include "app/GameMain.h"

int main(int argc, char** argv) {
    return app::GameMain(argc, argv);
}
