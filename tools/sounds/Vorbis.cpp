/*
 * Turns a Pcm into a complete Ogg Vorbis byte stream and back, all in memory. EncodeVorbis writes
 * the three header packets first, then feeds the samples in chunks through analysis, packets and
 * pages into one byte vector. DecodeVorbis lets vorbisfile pull bytes through a Reader and
 * interleaves the floats it hands back. The library's structures are plain C, so the code clears
 * them by hand before it returns or throws its own error.
 */
#include "tools/sounds/Vorbis.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace sounds {
namespace {

// The page points into memory the stream reuses, so its bytes are copied out before the next
// libogg call.
void AppendPage(const ogg_page& page, std::vector<uint8_t>& out) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// vorbisfile reads through these callbacks from a byte vector.
struct Reader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

size_t ReadBytes(void* to, size_t size, size_t count, void* source) {
  auto* r = static_cast<Reader*>(source);
  size_t want = size * count;
  // Near the end this gives fewer bytes than asked for, and at the end 0, which vorbisfile takes
  // as end of file. SeekBytes refuses targets past the end, so at never exceeds the size and the
  // subtraction cannot wrap.
  size_t n = std::min(want, r->bytes->size() - r->at);
  if (n > 0) std::memcpy(to, r->bytes->data() + r->at, n);
  r->at += n;
  return size > 0 ? n / size : 0;
}

int SeekBytes(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<Reader*>(source);
  ogg_int64_t base = whence == SEEK_SET   ? 0
                     : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->at)
                                          : static_cast<ogg_int64_t>(r->bytes->size());
  ogg_int64_t to = base + offset;
  // The end itself is a valid target: vorbisfile seeks there and asks TellBytes to learn the
  // length.
  if (to < 0 || to > static_cast<ogg_int64_t>(r->bytes->size())) return -1;
  r->at = static_cast<size_t>(to);
  return 0;
}

long TellBytes(void* source) {
  return static_cast<long>(static_cast<Reader*>(source)->at);
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const Pcm& pcm, float quality, int serial) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, pcm.channels, pcm.rate, quality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refuses " + std::to_string(pcm.channels) +
                             " channels at " + std::to_string(pcm.rate) + " Hz");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  std::vector<uint8_t> out;
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &codebooks);
  ogg_page page;
  // The identification header gets a page of its own, so audio starts on a fresh page.
  while (ogg_stream_flush(&stream, &page) != 0)
    AppendPage(page, out);

  // Moves what the encoder has ready into out, from blocks to packets to pages. It runs after each
  // vorbis_analysis_wrote, the closing one with 0 frames included. Pages that are not yet full
  // wait in stream for a later call or the last flush.
  auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0)
          AppendPage(page, out);
      }
    }
  };
  constexpr int64_t kChunk = 4096;
  for (int64_t start = 0; start < pcm.frames(); start += kChunk) {
    int64_t n = std::min(kChunk, pcm.frames() - start);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    for (int64_t i = 0; i < n; ++i) {
      for (int c = 0; c < pcm.channels; ++c)
        buffer[c][i] = pcm.at(start + i, c);
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  vorbis_analysis_wrote(&dsp, 0);  // end of stream
  drain();
  while (ogg_stream_flush(&stream, &page) != 0)
    AppendPage(page, out);

  // Cleared in the reverse order of set-up, because the block refers to dsp and dsp refers to
  // info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

std::optional<Pcm> DecodeVorbis(const std::vector<uint8_t>& bytes, std::string* error) {
  Reader reader{&bytes};
  OggVorbis_File file;
  // There is no close callback, as the bytes belong to the caller.
  ov_callbacks callbacks{ReadBytes, SeekBytes, nullptr, TellBytes};
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) {
    *error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  const vorbis_info* info = ov_info(&file, -1);
  // Chained streams may differ in rate and channel count, while a Pcm holds one of each.
  if (ov_streams(&file) != 1) {
    ov_clear(&file);
    *error = "holds more than one logical stream";
    return std::nullopt;
  }
  Pcm pcm;
  pcm.rate = static_cast<int>(info->rate);
  pcm.channels = info->channels;
  ogg_int64_t total = ov_pcm_total(&file, -1);
  if (total > 0)
    pcm.samples.reserve(static_cast<size_t>(total) * static_cast<size_t>(pcm.channels));
  while (true) {
    float** channels = nullptr;
    int section = 0;
    long n = ov_read_float(&file, &channels, 4096, &section);
    if (n == 0) break;
    // A negative result, a gap in the data included, discards the whole clip rather than returning
    // it with frames lost.
    if (n < 0) {
      ov_clear(&file);
      *error = "damaged audio data";
      return std::nullopt;
    }
    for (long i = 0; i < n; ++i) {
      for (int c = 0; c < pcm.channels; ++c)
        pcm.samples.push_back(channels[c][i]);
    }
  }
  ov_clear(&file);
  return pcm;
}

}  // namespace sounds
