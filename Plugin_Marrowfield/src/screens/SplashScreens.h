#pragma once

#include <string>

namespace Mfd {

/// Whether a splash screen fades out at its end, or stays up.
enum class CloseSplash { No, Yes };

// These run the frames themselves and return when the sequence is over. They leave the cursor hidden and,
// after closing, the screen faded out.

/// A picture at its own size in the middle of a background. The time includes the half second before the
/// picture fades in.
void showSplashImages(const std::string& picture, const std::string& background, CloseSplash close,
                      float holdSeconds);
void showDeveloperSplash(CloseSplash close, float holdSeconds);

/// Every "*_splashscreen.png" and then every "*_splashscreen.dds", each kind by name.
void showSplashScreens();

} // namespace Mfd
