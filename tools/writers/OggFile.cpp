/*
 * Encodes mono samples into a complete Ogg Vorbis file held in memory. Samples go through the
 * Vorbis analysis in blocks, the resulting packets go into an Ogg stream, and each finished page
 * is appended to the output. The three header packets have to go in before the first audio packet.
 */
#include "tools/writers/OggFile.h"

#include <ogg/ogg.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace QX::Content {

Bytes WriteOggVorbis(const std::vector<float>& samples, int rate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        // Only info has been set up at this point, so it is all there is to clear.
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    Bytes out;
    ogg_page page;
    const auto putPage = [&] {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    // The headers are flushed to pages of their own right after this, so that audio starts on a
    // fresh page.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page) != 0) putPage();

    constexpr int kBlock = 1024;
    std::size_t done = 0;
    bool ended = false;
    while (!ended) {
        // 2500 samples go in as 1024, 1024 and 452, then a last turn with n = 0. Empty input
        // starts with that last turn.
        const int n = static_cast<int>(std::min<std::size_t>(kBlock, samples.size() - done));
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, n);
            for (int i = 0; i < n; ++i) buffer[0][i] = samples[done + static_cast<std::size_t>(i)];
            done += static_cast<std::size_t>(n);
        }
        vorbis_analysis_wrote(&dsp, n);  // 0 marks the end
        // One write may complete no block or several, so each level is drained before more samples
        // go in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    putPage();
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // Ends the loop after the closing write even if no page with the end mark came out; the
        // flush below writes what is left.
        if (n == 0) ended = true;
    }
    while (ogg_stream_flush(&stream, &page) != 0) putPage();

    // Cleared in reverse order of setup, with info last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace QX::Content
