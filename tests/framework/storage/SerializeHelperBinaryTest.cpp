// The object-graph wrappers of SerializeHelper: reading from a stream or a path, writing, and
// what each failure logs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <streambuf>

#include "base/DebugLog.h"
#include "framework/storage/NrbfReader.h"
#include "framework/storage/NrbfWriter.h"
#include "framework/storage/SerializeHelper.h"
#include "tests/support/TempDir.h"

namespace TesselFramework {
namespace {

namespace fs = std::filesystem;

// One class record with one string member. The root id must equal the id given to Put, since the
// root is looked up by it.
NrbfGraph SmallGraph() {
  NrbfClass root{"Demo.Table", "Demo", {}};
  root.members.push_back({"name", NrbfMemberType::OfString(), std::string("main")});
  NrbfGraph graph;
  graph.Put(1, root);
  graph.set_rootId(1);
  return graph;
}

// Bytes from a generator, counted, with a note when the stream is destroyed (closed).
class SourceBuffer : public std::streambuf {
 public:
  // next(): the next chunk; empty for the end; nullopt for a read error.
  using Next = std::function<std::optional<std::string>()>;
  explicit SourceBuffer(Next next) : next_(std::move(next)) {}
  // Counts bytes handed to the stream in whole chunks, which can be more than the reader has
  // consumed.
  size_t served = 0;

 protected:
  // The stream calls this whenever its current chunk is used up, so each call fetches exactly one
  // more.
  int_type underflow() override {
    std::optional<std::string> chunk = next_();
    // Thrown from here, the exception makes std::istream's own read functions set badbit, which
    // tells a device error from a normal end.
    if (!chunk) throw std::ios_base::failure("device error");
    if (chunk->empty()) return traits_type::eof();
    // The chunk is kept in a member because the pointers given to setg point into it and must stay
    // valid until the next call.
    chunk_ = std::move(*chunk);
    served += chunk_.size();
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    // to_int_type keeps a byte of 0xFF as 255; a plain signed char would turn it into -1, the end
    // marker.
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  Next next_;
  std::string chunk_;
};

// Reports through the caller's pointers when destroyed, because the test can no longer ask the
// stream itself by then. Both targets must outlive it.
class SourceStream : public std::istream {
 public:
  SourceStream(SourceBuffer::Next next, bool* closed, size_t* served)
      : std::istream(nullptr), buffer_(std::move(next)), closed_(closed), served_(served) {
    // The base class is constructed before buffer_, so it starts with no buffer and in a bad
    // state. Setting the buffer here also clears that state.
    rdbuf(&buffer_);
  }
  // The count is copied out in the body, while buffer_ is still alive.
  ~SourceStream() override {
    *closed_ = true;
    *served_ = buffer_.served;
  }

 private:
  SourceBuffer buffer_;
  bool* closed_;
  size_t* served_;
};

TEST(SerializeHelperBinaryTest, StreamsAreReadClosedAndLimited) {
  const std::vector<uint8_t> good = *NrbfWriter::Write(SmallGraph());
  const size_t limit = NrbfReader::Limits{}.maxBytes;
  // Yields the bytes on the first call and the end on later ones. The flag is shared, so copies of
  // the function, such as the one each case passes to its stream, agree on what was given.
  auto once = [](std::string bytes) {
    auto given = std::make_shared<bool>(false);
    return [bytes = std::move(bytes), given]() -> std::optional<std::string> {
      if (*given) return std::string();
      *given = true;
      return bytes;
    };
  };
  // Failures log two lines, first the cause and then the general message, and the text must match
  // exactly.
  struct Case {
    const char* what;
    SourceBuffer::Next next;
    bool reads;
    const char* log;  // every line, in order
  } cases[] = {
      {"a graph", once(std::string(good.begin(), good.end())), true, ""},
      {"not a graph", once("garbage"), false,
       "deserialize binary error:no stream header at byte 1\nDeserializeBinary Failed!\n"},
      {"empty", once(""), false,
       "deserialize binary error:stream ends early at byte 0\nDeserializeBinary Failed!\n"},
      {"a read error", [] { return std::optional<std::string>(); }, false,
       "deserialize binary error:read failed\nDeserializeBinary Failed!\n"},
      // Endless, like a device: read only a little past the limit, then refused.
      {"endless", [] { return std::optional<std::string>(std::string(4096, '\0')); }, false,
       "deserialize binary error:stream longer than 16777216 bytes\nDeserializeBinary Failed!\n"},
  };
  for (const Case& c : cases) {
    bool closed = false;
    size_t served = 0;
    base::ScopedLogCapture log;
    // The stream is handed over and gone by the end of this statement, so closed and served are
    // final below, and the graph must not depend on it.
    auto graph = SerializeHelper::DeserializeBinary(
        std::make_unique<SourceStream>(c.next, &closed, &served));
    EXPECT_EQ(graph.has_value(), c.reads) << c.what;
    if (graph) {
      EXPECT_EQ(graph->root()->name, "Demo.Table");
    }
    EXPECT_EQ(log.Text(), c.log) << c.what;
    EXPECT_TRUE(closed) << c.what;  // in every case
    // The limit is 16777216 bytes, or 4096 chunks of 4096, so one more chunk passes it. The extra
    // 128 KiB leaves room for reading in blocks.
    EXPECT_LE(served, limit + 128 * 1024) << c.what;
  }

  base::ScopedLogCapture log;
  // With no stream there is no cause to report, so only the general message appears.
  EXPECT_FALSE(SerializeHelper::DeserializeBinary(std::unique_ptr<std::istream>()));
  EXPECT_EQ(log.Text(), "DeserializeBinary Failed!\n");
}

TEST(SerializeHelperBinaryTest, PathsAndWritesLogWhatWentWrong) {
  testsupport::TempDir temp;
  const std::string file = (temp / "table.bin").string();
  {
    base::ScopedLogCapture log;
    // Success logs nothing, and the file it leaves is the readable case below and the old content
    // checked at the end.
    EXPECT_TRUE(SerializeHelper::SerializeBinary(file, SmallGraph()));
    EXPECT_EQ(log.Text(), "");
  }
  std::ofstream(temp / "garbage.bin") << "garbage";
  fs::create_directories(temp / "folder.bin");
  const std::string garbage = (temp / "garbage.bin").string();
  // A folder is reported like a missing file. Unreadable content logs the two stream messages and
  // then a third that names the path.
  struct Case {
    std::string path;
    bool reads;
    std::string log;
  } cases[] = {
      {file, true, ""},
      {"", false, "DeserializeBinary Without Valid Path.\n"},
      {(temp / "missing.bin").string(), false, "DeserializeBinary File Not Exit.\n"},
      {(temp / "folder.bin").string(), false, "DeserializeBinary File Not Exit.\n"},
      {garbage, false,
       "deserialize binary error:no stream header at byte 1\nDeserializeBinary Failed!\n"
       "DeserializeBinary Failed:" +
           garbage + "\n"},
  };
  for (const Case& c : cases) {
    base::ScopedLogCapture log;
    auto graph = SerializeHelper::DeserializeBinary(std::string_view(c.path));
    EXPECT_EQ(graph.has_value(), c.reads) << c.path;
    EXPECT_EQ(log.Text(), c.log) << c.path;
  }

  base::ScopedLogCapture log;
  // The parent folder "no" does not exist and is not created, so the write fails.
  EXPECT_FALSE(
      SerializeHelper::SerializeBinary((temp / "no" / "folder.bin").string(), SmallGraph()));
  EXPECT_TRUE(log.Contains("write file error:")) << log.Text();
  // Cleared so that the next check cannot be met by the previous failure's text.
  log.Clear();
  // A graph without a root is refused, and the file already at that path must still read
  // afterwards.
  EXPECT_FALSE(SerializeHelper::SerializeBinary(file, NrbfGraph{}));  // no root
  EXPECT_TRUE(log.Contains("serialize binary error:")) << log.Text();
  EXPECT_TRUE(SerializeHelper::DeserializeBinary(std::string_view(file)));  // the old one stays
}

}  // namespace
}  // namespace TesselFramework
