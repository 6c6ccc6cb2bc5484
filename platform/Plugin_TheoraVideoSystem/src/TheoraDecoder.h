#pragma once

#include <theora/theoradec.h>

#include <cstdint>
#include <span>
#include <string>

namespace Ogre {

/// Decodes the first Theora stream of an Ogg file, frame by frame.
class TheoraDecoder {
public:
    /// Takes the whole file and decodes its first frame. Throws Loom::Exception when there is none.
    explicit TheoraDecoder(std::string file);

    unsigned getWidth() const { return mState.info.pic_width; }
    unsigned getHeight() const { return mState.info.pic_height; }

    /// Decodes up to the frame that shows at that time, or to the last. False when the frame is the same.
    bool advanceTo(double seconds);

    /// Writes the frame as opaque ARGB, row after row from the top.
    void copyPicture(std::span<std::uint32_t> pixels);

private:
    /// What the two libraries hold for us.
    struct State {
        State();
        State(const State&) = delete;
        State& operator=(const State&) = delete;
        ~State();

        ogg_sync_state sync{};
        ogg_stream_state stream{};
        th_info info{};
        th_comment comment{};
        th_setup_info* setup = nullptr;
        th_dec_ctx* context = nullptr;
    };

    bool readPage(ogg_page& page);
    bool readPacket(ogg_packet& packet);
    bool findStream();
    bool readHeaders();
    bool decodeFrame();

    std::string mFile;
    std::size_t mReadPosition = 0;
    State mState;
    unsigned mFramesDecoded = 0;
};

} // namespace Ogre
