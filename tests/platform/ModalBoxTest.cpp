/*
 * Tests message boxes mostly without a window: MakeBox lays out an OpenBox for a 640x480 client,
 * Click and Enter store the chosen button's id in its answer, and Draw paints it into a plain
 * pixel array. An answer of 0 means that no button has been chosen yet. The last test calls
 * MessageBoxA itself.
 */
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "platform/ModalBox.h"

using namespace plat;

namespace {

OpenBox MakeBox(const char* text, uint32_t type) {
    OpenBox box;
    // The text and type must be set before Layout, which sizes the frame and the buttons from
    // them.
    box.info = headless::BoxInfo{true, text, "", type};
    ModalBox::Layout(box, 640, 480);
    return box;
}

}  // namespace

TEST(ModalBoxLayout, YesNoHasTwoButtonsAndOkOne) {
    OpenBox yesNo = MakeBox("思考フェーズを終了しますか？", kMbYesNo);
    ASSERT_EQ(yesNo.buttonCount, 2);
    EXPECT_EQ(yesNo.buttonIds[0], kIdYes);
    EXPECT_EQ(yesNo.buttonIds[1], kIdNo);
    OpenBox ok = MakeBox("エラー！！", kMbOk);
    ASSERT_EQ(ok.buttonCount, 1);
    EXPECT_EQ(ok.buttonIds[0], kIdOk);
    // Centred in the client and wide enough for the text.
    EXPECT_GE(yesNo.frame.right - yesNo.frame.left, 14 * 16);
    // Left and right adding up to the client width means equal margins on both sides.
    EXPECT_EQ(yesNo.frame.left + yesNo.frame.right, 640);
}

TEST(ModalBoxLayout, OnlyAButtonAnswersAndEnterMeansYes) {
    OpenBox box = MakeBox("思考フェーズを終了しますか？", kMbYesNo);
    // This point is inside the frame but on no button, so the box stays unanswered.
    ModalBox::Click(box, box.frame.left + 2, box.frame.top + 2);
    EXPECT_EQ(box.answer, 0);
    const Rect& no = box.buttons[1];
    // The left edge and the last row still belong to the button; bottom itself is exclusive.
    ModalBox::Click(box, no.left, no.bottom - 1);
    EXPECT_EQ(box.answer, kIdNo);
    OpenBox other = MakeBox("", kMbYesNo);
    ModalBox::Enter(other);
    EXPECT_EQ(other.answer, kIdYes);
}

TEST(ModalBoxLayout, DrawingStaysInsideTheFrame) {
    // The array is larger than the 640x480 client, so strays beyond the client are caught too.
    std::vector<uint32_t> px(size_t{840} * 484, 0x123456);
    OpenBox box = MakeBox("24 or 8 ビットBMPファイルしか読み込めません", kMbOk);
    // Set after Layout, so the frame was not measured with this caption; drawing must keep inside
    // it all the same.
    box.info.caption = "フィールドマップⅡ";
    ModalBox::Draw(px.data(), 840, 640, 480, box);
    int inside = 0;
    for (int y = 0; y < 484; ++y) {
        for (int x = 0; x < 840; ++x) {
            bool in = x >= box.frame.left && x < box.frame.right && y >= box.frame.top &&
                      y < box.frame.bottom;
            if (!in) {
                ASSERT_EQ(px[y * 840 + x], 0x123456u) << x << "," << y;
            }
            if (in && px[y * 840 + x] == 0) ++inside;  // black glyph pixels
        }
    }
    // A Draw that did nothing would pass the frame check, so a fair amount of black text is
    // required.
    EXPECT_GT(inside, 200);
}

TEST(ModalBoxFallback, WithoutAnyBackendABoxGoesToStderrAsOk) {
    // No backend chosen in this process yet, or a headless one: never blocks.
    testing::internal::CaptureStderr();
    int32_t r = MessageBoxA(nullptr, "ファイルが開けません", "タイトル外枠", kMbOk);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, kIdOk);
    // Silence is accepted. If anything was printed, it must hold the first word of the text in
    // UTF-8, not in CP932.
    if (!err.empty()) {
        EXPECT_NE(err.find("\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB"), std::string::npos)
            << err;
    }
}
