#pragma once

#include <vector>

namespace Media {

/// How long the reverberation takes to die away, in seconds.
constexpr double kReverbSeconds = 3;

/// Adds a hall's reverberation at the level `amount`. Each `channel` gets slightly different echoes.
void addReverb(std::vector<float>& samples, float amount, int channel);

} // namespace Media
