// An Ogg Theora movie, played by the game's script function over the screen, then stopped.

#include "support/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.writeResource("fuzz_movie.ogg", FuzzGame::text(data, size));
    game.lua("MfdApp:playMovie('fuzz_movie.ogg', Vector4(0, 0, 0, 0), Vector4(1, 0, 1, 0))");
    game.run(0.5f);
    game.lua("MfdApp:stopMovie('fuzz_movie.ogg')");
    game.run(FuzzGame::kFrameTime);
    return 0;
}
