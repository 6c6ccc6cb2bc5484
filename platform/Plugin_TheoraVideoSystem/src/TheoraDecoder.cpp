/*
 * Turns an Ogg file held in memory into Theora frames. Data is pulled on demand: decodeFrame()
 * asks readPacket() for a packet, which asks readPage() for pages, which feeds libogg from the
 * file in chunks. The constructor keeps a fixed order of finding the stream, reading its headers,
 * checking the size, allocating the decoder and decoding one frame. After that the count of
 * decoded frames is the position in the movie, and it only grows.
 */
#include "TheoraDecoder.h"

#include "Loom/Exception.h"

#include <algorithm>

namespace Ogre {

namespace {

constexpr std::size_t kChunkSize = 16 * 1024;
constexpr int kHeaderCount = 3;
/// In pixels. The format allows a million, which a header could claim at no cost.
constexpr unsigned kMaxFrameSize = 4096;

/// ITU-R BT.601 with video range, in 8-bit fixed point.
std::uint32_t toArgb(int luma, int blueChroma, int redChroma) {
    // Adding 128 rounds the later shift by 8 bits. With neutral chroma, luma 16 gives 128 >> 8 = 0
    // and luma 235 gives 65390 >> 8 = 255; strong chroma can leave that range, hence the clamp.
    const int y = 298 * (luma - 16) + 128;
    const int u = blueChroma - 128;
    const int v = redChroma - 128;
    const auto channel = [](int value) { return static_cast<std::uint32_t>(std::clamp(value >> 8, 0, 255)); };
    return 0xFF000000 | channel(y + 409 * v) << 16 | channel(y - 100 * u - 208 * v) << 8 |
           channel(y + 516 * u);
}

// Steps by the stride, as a row can take more memory than its visible width. The signed cast keeps
// the product right for a negative stride.
const unsigned char* getRow(const th_img_plane& plane, unsigned row) {
    return plane.data + static_cast<std::ptrdiff_t>(row) * plane.stride;
}

} // namespace

TheoraDecoder::State::State() {
    ogg_sync_init(&sync);
    ogg_stream_init(&stream, 0);
    th_info_init(&info);
    th_comment_init(&comment);
}

TheoraDecoder::State::~State() {
    // Also runs when the decoder's constructor throws, with context and perhaps setup still null,
    // which both functions accept.
    th_decode_free(context);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
}

TheoraDecoder::TheoraDecoder(std::string file) : mFile(std::move(file)) {
    if (!findStream() || !readHeaders())
        throw Loom::Exception("not a Theora movie");

    const th_info& info = mState.info;
    // The limit is for the padded frame, which encloses the picture, and is tested before
    // th_decode_alloc() reserves memory for it.
    if (getWidth() == 0 || getHeight() == 0 || std::max(info.frame_width, info.frame_height) > kMaxFrameSize)
        throw Loom::Exception("the picture is empty or too large");

    mState.context = th_decode_alloc(&info, mState.setup);
    if (!mState.context || !decodeFrame())
        throw Loom::Exception("the movie has no frame");
}

bool TheoraDecoder::advanceTo(double seconds) {
    const double framesPerSecond =
        static_cast<double>(mState.info.fps_numerator) / mState.info.fps_denominator;
    const unsigned before = mFramesDecoded;
    // Frame n, counted from 0, is due from n / rate on. At 10 frames a second, 0.98 s stops with
    // 10 decoded and shows frame 9, while 1.02 s decodes an eleventh. An earlier time decodes
    // nothing, and the end of the file ends the loop.
    while (mFramesDecoded <= seconds * framesPerSecond && decodeFrame()) {
    }
    return mFramesDecoded != before;
}

// The span must have room for width times height pixels, which is not checked. Whatever lies
// behind them is left as it was.
void TheoraDecoder::copyPicture(std::span<std::uint32_t> pixels) {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(mState.context, planes);

    // The frame is padded round the picture, and its chroma planes may have half the resolution.
    const th_info& info = mState.info;
    // The comparison gives the shift, 0 or 1: both are 1 for 4:2:0, only xShift for 4:2:2 and
    // neither for 4:4:4. Picture row 5 then takes chroma row 2 where yShift is 1.
    const unsigned xShift = planes[1].width < planes[0].width;
    const unsigned yShift = planes[1].height < planes[0].height;

    std::uint32_t* pixel = pixels.data();
    for (unsigned y = info.pic_y; y < info.pic_y + info.pic_height; ++y) {
        const unsigned char* luma = getRow(planes[0], y);
        const unsigned char* blue = getRow(planes[1], y >> yShift);
        const unsigned char* red = getRow(planes[2], y >> yShift);
        for (unsigned x = info.pic_x; x < info.pic_x + info.pic_width; ++x)
            *pixel++ = toArgb(luma[x], blue[x >> xShift], red[x >> xShift]);
    }
}

bool TheoraDecoder::readPage(ogg_page& page) {
    for (int result; (result = ogg_sync_pageout(&mState.sync, &page)) != 1;) {
        if (result < 0)
            continue; // it has skipped damaged bytes
        // Zero at the end of the file. A file of 20000 bytes goes in as 16384 and then 3616.
        const std::size_t size = std::min(kChunkSize, mFile.size() - mReadPosition);
        if (size == 0)
            return false;
        mFile.copy(ogg_sync_buffer(&mState.sync, static_cast<long>(size)), size, mReadPosition);
        ogg_sync_wrote(&mState.sync, static_cast<long>(size));
        mReadPosition += size;
    }
    return true;
}

bool TheoraDecoder::readPacket(ogg_packet& packet) {
    // A page can hold several packets and a packet can span pages, so a page is read only when no
    // whole packet is waiting. The packet points into the stream's memory and must be used before
    // the next read.
    for (int result; (result = ogg_stream_packetout(&mState.stream, &packet)) != 1;) {
        if (result < 0)
            continue; // a gap
        ogg_page page;
        if (!readPage(page))
            return false;
        ogg_stream_pagein(&mState.stream, &page); // refuses the pages of other streams
    }
    return true;
}

/// A file opens with one page for each of its streams, which holds that stream's first header.
bool TheoraDecoder::findStream() {
    for (ogg_page page; readPage(page) && ogg_page_bos(&page);) {
        const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
        if (body.starts_with("\x80theora")) {
            // The stream takes only pages with its own serial number, so that is set first. The
            // page itself then goes in, as it holds the header that readHeaders() reads first.
            ogg_stream_reset_serialno(&mState.stream, ogg_page_serialno(&page));
            return ogg_stream_pagein(&mState.stream, &page) == 0;
        }
    }
    return false;
}

bool TheoraDecoder::readHeaders() {
    for (int i = 0; i < kHeaderCount; ++i) {
        ogg_packet packet;
        // Zero means that video data came where a header was due, so it is a failure just like a
        // negative result.
        if (!readPacket(packet) ||
            th_decode_headerin(&mState.info, &mState.comment, &mState.setup, &packet) <= 0)
            return false;
    }
    return true;
}

bool TheoraDecoder::decodeFrame() {
    ogg_packet packet;
    if (!readPacket(packet))
        return false;

    // A damaged frame still takes its time, during which the one before it stays.
    const bool isDamaged = th_decode_packetin(mState.context, &packet, nullptr) < 0;
    ++mFramesDecoded;
    // Before the first frame there is no picture to keep, so damage there counts as failure and
    // makes the constructor throw.
    return !isDamaged || mFramesDecoded > 1;
}

} // namespace Ogre
