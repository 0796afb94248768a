/*
 * Encodes stereo samples as Ogg Vorbis in memory. Samples go in chunks to the Vorbis analysis,
 * which yields packets once it has enough of them; the Ogg stream collects the packets, and
 * writePages turns them into bytes. The headers come first, and an encoder serves one sound, since
 * encode ends its stream.
 */
#include "bake/sound/vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace bake {
namespace {

constexpr float kQuality = 0.5F;
constexpr std::size_t kChunk = 4096;

// Usually random; fixed here so that every bake gives the same bytes.
constexpr int kStreamSerial = 1;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 2, kSampleRate, kQuality) != 0) {
            throw std::runtime_error("cannot start the Vorbis encoder");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, kStreamSerial);
        writeHeaders();
    }

    // Torn down in the reverse order of setup, as the block refers to the state and the state to
    // the info.
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    // A copy would free the same buffers twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string encode(const Stereo& sound) {
        // 10000 samples go in as 4096, 4096 and 1808. Both sides must be equally long.
        for (std::size_t first = 0; first < sound[0].size(); first += kChunk) {
            const int count = static_cast<int>(std::min(kChunk, sound[0].size() - first));
            float** buffers = vorbis_analysis_buffer(&state_, count);
            for (std::size_t side = 0; side < sound.size(); ++side) {
                std::copy_n(&sound[side][first], count, buffers[side]);
            }
            submit(count);
        }
        submit(0);
        writePages();
        return bytes_;
    }

private:
    void writeHeaders() {
        vorbis_comment comment{};
        std::array<ogg_packet, 3> headers{};
        vorbis_analysis_headerout(&state_, &comment, headers.data(), &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        writePages();
    }

    // A count of 0 ends the stream.
    void submit(int count) {
        vorbis_analysis_wrote(&state_, count);
        // Blocks overlap, so one chunk may complete none or several.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet{};
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
        }
    }

    void writePages() {
        ogg_page page{};
        // Flushing closes a page even when it is not full, so the audio starts on a fresh page
        // after the headers, as the format demands.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_{};
    vorbis_dsp_state state_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

std::string encodeVorbis(const Stereo& sound) { return Encoder().encode(sound); }

}  // namespace bake
