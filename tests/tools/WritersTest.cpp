// The BMP and MIDI encoders at the byte level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tools/BmpWriter.h"
#include "tools/MidiWriter.h"

namespace {

TEST(BmpWriterTest, WritesRowsBottomUpInBgrWithPadding) {
    // 2x2: top row red, green; bottom row blue, white
    std::vector<uint8_t> rgb = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
    std::vector<uint8_t> b = BmpWriter::Encode(2, 2, rgb);
    ASSERT_EQ(b.size(), 54u + 8u * 2);  // 6 bytes of pixels padded to 8 per row
    EXPECT_EQ(b[10], 54);
    EXPECT_EQ(b[14], 40);
    EXPECT_EQ(b[28], 24);
    const std::vector<uint8_t> rows = {255, 0, 0,   255, 255, 255, 0, 0,   // bottom: blue, white
                                       0,   0, 255, 0,   255, 0,   0, 0};  // top: red, green
    EXPECT_EQ(std::vector<uint8_t>(b.begin() + 54, b.end()), rows);
}

TEST(BmpWriterTest, RefusesPixelsThatDoNotMatchTheSize) {
    EXPECT_FALSE(BmpWriter::Write("/nonexistent-dir/x.bmp", 2, 2, std::vector<uint8_t>(11)));
}

TEST(MidiWriterTest, EndsEveryTrackAtTheSetLength) {
    MidiWriter midi(480);
    midi.Tempo(0, 120);
    int t = midi.AddTrack("", 0, 0, 100, 64);
    midi.Note(t, 0, 960, 60, 100);  // runs past the end: cut at the length
    midi.SetLength(480);
    std::vector<uint8_t> b = midi.Encode();
    // the note-off is cut to tick 480, and the end-of-track follows it at once
    ASSERT_GE(b.size(), 14u);
    EXPECT_EQ(b[9], 1);   // format 1
    EXPECT_EQ(b[11], 2);  // tempo track + one
    const std::vector<uint8_t> tail = {0x83, 0x60, 0x80, 60, 64, 0x00, 0xFF, 0x2F, 0x00};
    ASSERT_GE(b.size(), tail.size());
    EXPECT_EQ(std::vector<uint8_t>(b.end() - long(tail.size()), b.end()), tail);
}

TEST(MidiWriterTest, EncodesLongDeltasAsVariableLength) {
    MidiWriter midi(96);
    int t = midi.AddTrack("", 1, 0, 100, 64);
    midi.Note(t, 0x200000, 10, 64, 90);  // delta needs four bytes: 0x81 0x80 0x80 0x00
    std::vector<uint8_t> b = midi.Encode();
    const std::vector<uint8_t> on = {0x81, 0x80, 0x80, 0x00, 0x91, 64, 90};
    auto it = std::search(b.begin(), b.end(), on.begin(), on.end());
    EXPECT_NE(it, b.end());
}

}  // namespace
