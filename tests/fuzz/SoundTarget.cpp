// An Ogg Vorbis sound, played as an effect and as looping music while frames render it.

#include "support/FuzzGame.h"

#include "Loom/SoundManagerOAL.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzGame& game = FuzzGame::get();
    game.writeResource("fuzz_sound.ogg", FuzzGame::text(data, size));
    auto& sound = Loom::SoundManagerOAL::getInstance();
    sound.play("fuzz_sound");
    sound.playMusic("fuzz_sound", Loom::SoundManagerOAL::Loop::Yes);
    game.run(0.5f);
    sound.stopMusic();
    game.run(FuzzGame::kFrameTime);
    return 0;
}
