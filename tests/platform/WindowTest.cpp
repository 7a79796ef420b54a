/*
 * Scripts a headless window and checks message order, timer schedules, painting, modal boxes and
 * shutdown against exact times and pixels. A typical test installs a hook, queues input or damage,
 * lets the backend deliver it, and then reads the recorded messages, the pixels or the log. Elapse
 * moves the clock without delivering anything, RunUntilIdle delivers what is waiting, and Advance
 * does both as the time passes; several tests depend on that difference. Times count from 0, when
 * the backend is set up. State that a hook or a window procedure shares with its test is kept in
 * static variables, which are reset where a rerun could see old values.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "WindowFixture.h"

using namespace plat;
namespace hl = plat::headless;

namespace {

// Paints the whole clip in one colour through a client-sized DIB.
void PaintSolid(WindowHandle h, uint32_t rgb, Rect* bounds = nullptr) {
    // The buffer is built once and kept between calls. Fill rewrites every pixel, so no colour is
    // left over from an earlier call.
    static TestDib dib(840, 484);
    dib.Fill(rgb);
    PaintInfo ps;
    DcHandle dc = BeginPaint(h, ps);
    // BeginPaint fills in the bounds, so the caller can check which area was due for painting.
    if (bounds != nullptr) *bounds = ps.bounds;
    StretchDIBits(dc, 0, 0, 840, 484, 0, 0, 840, 484, dib.bits.data(), &dib.header);
    EndPaint(h, ps);
}

}  // namespace

// An outer size and the client size it must give. The frame takes 6 pixels of width and 28 of
// height in each case below, so 846x508 gives 840x480 and 646x512 gives 640x484.
struct SizeCase {
    int outerW, outerH, clientW, clientH;
    // GoogleTest finds this by argument type and prints the size in a failure message instead of
    // raw bytes.
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.outerW << "x" << c.outerH; }
};

class OuterSizeTest : public WindowFixture, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(OuterSizeTest, OuterSizeMapsToClientSize) {
    const SizeCase& c = GetParam();
    ASSERT_TRUE(MoveWindow(hwnd, 150, 150, c.outerW, c.outerH, true));
    EXPECT_EQ(hl::ClientWidth(), c.clientW);
    EXPECT_EQ(hl::ClientHeight(), c.clientH);
    EXPECT_EQ(hl::WindowX(), 150);
    EXPECT_EQ(hl::WindowY(), 150);
}

INSTANTIATE_TEST_SUITE_P(Sizes, OuterSizeTest,
                         ::testing::Values(SizeCase{846, 508, 840, 480},
                                           SizeCase{646, 508, 640, 480},
                                           SizeCase{646, 512, 640, 484}));

TEST(WindowCreation, CreateIsSentInsideAndNothingPaintsBeforeTheShow) {
    UseHeadlessBackend(HeadlessConfig{});
    // Static because the procedure has no captures. The clear matters when the test runs more than
    // once in a process.
    static std::vector<std::string> seen;
    seen.clear();
    auto proc = [](WindowHandle h, Msg m, uint32_t, uint32_t) -> int32_t {
        if (m == Msg::Create) {
            seen.push_back("create");
            EXPECT_FALSE(hl::WindowShown());
            // Even an explicit update must not paint while the window is hidden. The paint branch
            // would record it, and the check after creation expects just "create".
            InvalidateRect(h, nullptr, false);
            UpdateWindow(h);  // not shown yet: no paint
            // Two resizes during creation, of which the last must win: 646x508 leaves a 640x480
            // client, although creation asks for 846x508. The paint branch checks the same size.
            MoveWindow(h, 150, 150, 646, 512, true);
            MoveWindow(h, 150, 150, 646, 508, true);
        } else if (m == Msg::Paint) {
            seen.push_back("paint");
            PaintInfo ps;
            BeginPaint(h, ps);
            EXPECT_TRUE(ps.erased);
            EXPECT_EQ(ps.bounds.right, 640);
            EXPECT_EQ(ps.bounds.bottom, 480);
            EndPaint(h, ps);
        }
        return 0;
    };
    ASSERT_TRUE(RegisterWindowClass("cls", proc));
    // A class is registered, but under another name, so creation must fail and must not send a
    // create message.
    EXPECT_EQ(CreateMainWindow("other", "t", 0, 0, 846, 508), nullptr);
    WindowHandle h = CreateMainWindow("cls", "ZORVANT", kDefaultPos, kDefaultPos, 846, 508);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(seen, std::vector<std::string>{"create"});
    EXPECT_TRUE(hl::WindowShown());
    EXPECT_EQ(hl::ClientWidth(), 640);
    EXPECT_EQ(hl::ClientHeight(), 480);
    // The show's paint comes through the queue.
    EXPECT_TRUE(hl::RunUntilIdle());
    EXPECT_EQ(seen, (std::vector<std::string>{"create", "paint"}));
    // Nothing is left to deliver, because BeginPaint and EndPaint have validated the window.
    EXPECT_FALSE(hl::RunUntilIdle());
}

// Each call must report failure through its own return value: false, null or zero. GetMessage
// returning false also means that a message loop started without a window ends at once.
TEST(WindowCreation, CallsWithoutAWindowFailQuietly) {
    UseHeadlessBackend(HeadlessConfig{});
    EXPECT_FALSE(SetTimer(nullptr, 1, 100));
    EXPECT_FALSE(InvalidateRect(nullptr, nullptr, false));
    EXPECT_FALSE(UpdateWindow(nullptr));
    PaintInfo ps;
    EXPECT_EQ(BeginPaint(nullptr, ps), nullptr);
    EXPECT_FALSE(TextOutA(nullptr, 0, 0, "x", 1));
    EXPECT_EQ(StretchDIBits(nullptr, 0, 0, 1, 1, 0, 0, 1, 1, nullptr, nullptr), 0);
    Message m;
    EXPECT_FALSE(GetMessage(m));
    EXPECT_EQ(CreateMainWindow("none", "t", 0, 0, 846, 508), nullptr);  // no class
}

TEST_F(WindowFixture, SetTimerRestartsTheCountdown) {
    SetTimer(hwnd, 1, 100);
    hl::Advance(60);
    SetTimer(hwnd, 1, 100);  // restarted at 60
    // The clock goes from 60 to 210. The first countdown would have ended at 100, but the
    // restarted one ends at 60 + 100 = 160, and the next tick is not due before 260.
    hl::Advance(150);
    EXPECT_EQ(TickTimes(), std::vector<int64_t>{160});
    SetTimer(hwnd, 1, 50);  // a new period replaces the old one
    // Counted from 210, the new period gives ticks at 260 and 310. The clock stops exactly at 310,
    // so a tick due at the end of an advance is included.
    hl::Advance(100);
    EXPECT_EQ(TickTimes(), (std::vector<int64_t>{160, 260, 310}));
    EXPECT_EQ(hl::TimerPeriod(1), 50u);
    EXPECT_TRUE(Logged("SetTimer 1 50"));
}

TEST_F(WindowFixture, NoTickAfterKillTimerEvenWhenItWasDue) {
    SetTimer(hwnd, 1, 100);
    // At 100 a paint and the tick are both due; the paint goes first and kills the timer.
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Paint) {
            PaintInfo ps;
            BeginPaint(h, ps);
            EndPaint(h, ps);
            KillTimer(h, 1);
        }
    };
    hl::Advance(99);
    InvalidateRect(hwnd, nullptr, false);
    // Moves the clock to 100 without delivering anything, so the paint and the tick are both
    // waiting when the queue runs.
    hl::Elapse(1);
    hl::RunUntilIdle();
    // Ten more periods pass, to show that the timer is gone and not merely late.
    hl::Advance(1000);
    EXPECT_EQ(Count(Msg::Paint), 1);
    EXPECT_EQ(Count(Msg::Timer), 0);
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    // The hook has already removed the timer, so a second kill has nothing to remove and returns
    // false.
    EXPECT_FALSE(KillTimer(hwnd, 1));
}

TEST_F(WindowFixture, AnOverrunLeavesOneTickAndKeepsTheSchedule) {
    SetTimer(hwnd, 1, 100);
    // Due times 100, 200 and 300 all pass before anything is delivered. They merge into one tick,
    // which carries the delivery time 350.
    hl::Elapse(350);  // a handler that took 350 ms
    hl::RunUntilIdle();
    EXPECT_EQ(TickTimes(), std::vector<int64_t>{350});
    // The clock is now 399, one short of the next multiple of the period.
    hl::Advance(49);
    EXPECT_EQ(Count(Msg::Timer), 1);
    hl::Advance(1);  // anchored at 400, not at 450
    EXPECT_EQ(TickTimes(), (std::vector<int64_t>{350, 400}));
}

TEST_F(WindowFixture, InputThenPaintThenTimerAtTheSameTime) {
    SetTimer(hwnd, 1, 100);
    hl::Advance(99);
    // Damage is queued before the click, yet the click must arrive first: priority decides, not
    // the order of the calls. No hook is set, so nobody calls BeginPaint, and still exactly one
    // paint is expected.
    InvalidateRect(hwnd, nullptr, false);
    hl::LeftClick(10, 20);
    hl::Advance(1);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].msg, Msg::LButtonDown);
    EXPECT_EQ(received[1].msg, Msg::Paint);
    EXPECT_EQ(received[2].msg, Msg::Timer);
    EXPECT_EQ(received[2].wParam, 1u);
}

TEST_F(WindowFixture, MousePositionsArePackedAndMovesCoalesce) {
    hl::MouseMove(1, 2);
    // Two moves in a row merge into one message with the later position. The right click that
    // follows separates this pair from the move to 3, 4, which therefore arrives on its own.
    hl::MouseMove(839, 479);
    hl::RightClick(5, 6);
    hl::MouseMove(3, 4);
    hl::LeftClick(900, 10);  // outside the client: never arrives
    hl::RunUntilIdle();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].msg, Msg::MouseMove);
    // The x position is in the low 16 bits and y in the high 16. The shift binds tighter than the
    // OR, so 5, 6 packs to 6 * 65536 + 5 = 393221.
    EXPECT_EQ(received[0].lParam, 839u | 479u << 16);
    EXPECT_EQ(received[1].msg, Msg::RButtonDown);
    EXPECT_EQ(received[1].lParam, 5u | 6u << 16);
    EXPECT_EQ(received[2].lParam, 3u | 4u << 16);
}

TEST_F(WindowFixture, UpdateWindowPaintsInsideTheHandlerThatAsked) {
    static std::vector<std::string> order;
    order.clear();
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::LButtonDown) {
            order.push_back("click");
            Rect r{140, 380, 640, 480};
            InvalidateRect(h, &r, false);
            // Delivers the paint before returning, nested inside the click handler. A paint that
            // was merely queued would put "after update" ahead of "paint" in the list.
            UpdateWindow(h);
            order.push_back("after update");
        } else if (m == Msg::Paint) {
            order.push_back("paint");
            Rect b{};
            PaintSolid(h, 0x000000, &b);
            EXPECT_EQ(b.left, 140);
            EXPECT_EQ(b.top, 380);
        }
    };
    hl::LeftClick(1, 1);
    hl::RunUntilIdle();
    EXPECT_EQ(order, (std::vector<std::string>{"click", "paint", "after update"}));
    // Only the invalidated rectangle was painted; the rest kept its pixels.
    EXPECT_EQ(PixelAt(140, 380), 0x000000u);
    // The right and bottom edges of a rectangle are exclusive, so 639, 479 is the last pixel
    // painted and column 640 keeps its white.
    EXPECT_EQ(PixelAt(639, 479), 0x000000u);
    EXPECT_EQ(PixelAt(139, 380), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(640, 400), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(200, 379), 0xFFFFFFu);
    EXPECT_EQ(Count(Msg::Paint), 1);  // validated: no queued paint follows
}

TEST_F(WindowFixture, TheUpdateRegionIsAUnionNotABoundingBox) {
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Paint) PaintSolid(h, 0x102030);
    };
    // Two separate squares whose bounding box is 0 0 30 30. PaintSolid draws over all of it, so
    // the clip alone decides which pixels change.
    Rect a{0, 0, 10, 10}, b{20, 20, 30, 30};
    InvalidateRect(hwnd, &a, false);
    InvalidateRect(hwnd, &b, false);
    UpdateWindow(hwnd);
    EXPECT_EQ(PixelAt(5, 5), 0x102030u);
    EXPECT_EQ(PixelAt(25, 25), 0x102030u);
    EXPECT_EQ(PixelAt(15, 15), 0xFFFFFFu);  // inside the bounding box, outside both
    EXPECT_EQ(PixelAt(5, 25), 0xFFFFFFu);
    // The reported bounds are still the enclosing box, although the clip is the smaller union. A
    // painter can't take the bounds as the exact damaged area.
    EXPECT_TRUE(Logged("Paint 0 0 30 30"));
}

TEST_F(WindowFixture, PixelsAreRetainedAndTheGameNeverErases) {
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Paint) PaintSolid(h, 0x112233);
    };
    InvalidateRect(hwnd, nullptr, false);
    UpdateWindow(hwnd);
    // The second painter draws nothing, so the colour read at the end can only be what the first
    // one left. An erase in between would have turned it white.
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Paint) {
            PaintInfo ps;
            BeginPaint(h, ps);  // draws nothing
            EXPECT_FALSE(ps.erased);
            EndPaint(h, ps);
        }
    };
    InvalidateRect(hwnd, nullptr, false);
    UpdateWindow(hwnd);
    EXPECT_EQ(PixelAt(700, 100), 0x112233u);
}

TEST_F(WindowFixture, ASizeChangeQueuesAnErasePaintOfTheWholeClient) {
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Paint) PaintSolid(h, 0x000000);
    };
    InvalidateRect(hwnd, nullptr, false);
    UpdateWindow(hwnd);
    // The pixel must be black before the resize, otherwise finding it white later would prove
    // nothing.
    ASSERT_EQ(PixelAt(700, 10), 0x000000u);
    static bool erasedSeen = false;
    static uint32_t pixelAtPaint = 0;
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Paint) {
            PaintInfo ps;
            BeginPaint(h, ps);
            erasedSeen = ps.erased;
            pixelAtPaint = PixelAt(10, 10);
            EndPaint(h, ps);
        }
    };
    // The setup above has already painted and logged, so both records are cleared and the checks
    // below see just what the resize causes.
    received.clear();
    hl::ClearLog();
    MoveWindow(hwnd, 150, 150, 646, 508, true);
    EXPECT_EQ(Count(Msg::Paint), 0);  // not synchronous
    hl::RunUntilIdle();
    EXPECT_EQ(Count(Msg::Paint), 1);
    EXPECT_TRUE(erasedSeen);
    EXPECT_EQ(pixelAtPaint, 0xFFFFFFu);  // filled white before the painter runs
    EXPECT_TRUE(Logged("Paint 0 0 640 480 erase"));

    // Growing again erases the whole 840 client; a move alone invalidates nothing.
    MoveWindow(hwnd, 150, 150, 846, 508, true);
    hl::RunUntilIdle();
    // This column was black before the window shrank to 640 and no painter has drawn there since,
    // so white shows that the old pixels did not come back.
    EXPECT_EQ(PixelAt(700, 10), 0xFFFFFFu);
    received.clear();
    // The same size at a new position, with the message list cleared so that the paints of the two
    // resizes don't count.
    MoveWindow(hwnd, 10, 10, 846, 508, true);
    hl::RunUntilIdle();
    EXPECT_EQ(Count(Msg::Paint), 0);
    EXPECT_TRUE(Logged("MoveWindow 10 10 846 508"));
}

TEST_F(WindowFixture, AHandlersOwnRedrawAfterASizeChangeIncludesTheErase) {
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::LButtonDown) {
            MoveWindow(h, 150, 150, 646, 508, true);
            // Still the old width. The client is 640 wide after the move, so the paint bounds are
            // cut to 640. The rectangle asks for no erase, but the one pending from the resize
            // must survive the merge.
            Rect r{0, 0, 840, 480};
            InvalidateRect(h, &r, false);
            UpdateWindow(h);
        } else if (m == Msg::Paint) {
            PaintInfo ps;
            BeginPaint(h, ps);
            EXPECT_TRUE(ps.erased);
            EXPECT_EQ(ps.bounds.right, 640);
            EndPaint(h, ps);
        }
    };
    hl::LeftClick(5, 5);
    hl::RunUntilIdle();
    // The update used up the damage from both the resize and the rectangle, so no second paint may
    // follow from the queue.
    EXPECT_EQ(Count(Msg::Paint), 1);
}

TEST_F(WindowFixture, ClosingSendsDestroyAndEndsTheLoop) {
    SetTimer(hwnd, 1, 100);
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Destroy) {
            KillTimer(h, 1);
            PostQuitMessage(0);
        }
    };
    hl::RequestClose();
    Message msg;
    // False is the end of the loop. The exit code given to PostQuitMessage arrives in wParam, so
    // the message is filled in even then.
    EXPECT_FALSE(GetMessage(msg));
    EXPECT_EQ(msg.wParam, 0u);
    EXPECT_EQ(Count(Msg::Destroy), 1);
    EXPECT_FALSE(hl::WindowExists());
    EXPECT_TRUE(Logged("KillTimer 1"));
    // Ten periods after the close, no tick may be delivered for the destroyed window.
    hl::Advance(1000);
    EXPECT_EQ(Count(Msg::Timer), 0);
}

TEST_F(WindowFixture, TheEntryLoopRunsHeadlessUnderAnIdleScript) {
    SetTimer(hwnd, 1, 100);
    hook = [](WindowHandle, Msg m, uint32_t, uint32_t) {
        if (m == Msg::Destroy) PostQuitMessage(3);
    };
    static bool clicked = false;
    clicked = false;
    // Returning true lets the clock go on and false closes the window. The handler can be asked
    // again while the clock still reads 200, so the flag limits it to one click.
    hl::SetIdleHandler([] {
        if (hl::Now() == 200 && !clicked) {
            hl::LeftClick(7, 8);
            clicked = true;
        }
        return hl::Now() < 300;  // then close
    });
    Message msg;
    int dispatched = 0;
    while (GetMessage(msg)) {
        DispatchMessage(msg);
        ++dispatched;
    }
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_EQ(TickTimes(), (std::vector<int64_t>{100, 200, 300}));
    EXPECT_EQ(Count(Msg::LButtonDown), 1);
    // Three ticks and one click. Destroy reaches the procedure without passing through this loop,
    // so it is missing from the count.
    EXPECT_EQ(dispatched, 4);
    EXPECT_EQ(Count(Msg::Destroy), 1);
}

TEST_F(WindowFixture, AModalBoxKeepsTicksAndPaintsComingButNotInput) {
    SetTimer(hwnd, 1, 100);
    static int32_t answer = 0;
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        if (m == Msg::LButtonDown) {
            // Blocks inside the click handler until the box handler answers. Everything delivered
            // meanwhile is nested in this call.
            answer = MessageBoxA(h, "思考フェーズを終了しますか？", "", kMbYesNo);
        } else if (m == Msg::Timer && hl::OpenBoxes() == 1) {
            Rect r{0, 0, 10, 10};
            InvalidateRect(h, &r, false);  // a queued paint inside the box
        } else if (m == Msg::Paint) {
            PaintInfo ps;
            BeginPaint(h, ps);
            EndPaint(h, ps);
        }
    };
    hl::SetBoxHandler([](const hl::BoxInfo& box) {
        EXPECT_TRUE(box.owned);
        EXPECT_EQ(box.type, kMbYesNo);
        EXPECT_EQ(box.text, "思考フェーズを終了しますか？");
        hl::LeftClick(50, 50);  // goes to the box, not to the game
        hl::RequestClose();     // deferred until the box closes
        // Ticks fall at 100, 200 and 300, and the hook invalidates a rectangle on each, which
        // gives three ticks and three paints inside the box.
        hl::Advance(350);
        EXPECT_TRUE(hl::WindowExists());
        return kIdNo;
    });
    hl::LeftClick(1, 1);
    hl::RunUntilIdle();
    EXPECT_EQ(answer, kIdNo);
    int ticksInBox = 0, paintsInBox = 0;
    for (const Received& r : received) {
        if (r.boxesOpen == 1 && r.msg == Msg::Timer) ++ticksInBox;
        if (r.boxesOpen == 1 && r.msg == Msg::Paint) ++paintsInBox;
    }
    EXPECT_EQ(ticksInBox, 3);
    EXPECT_EQ(paintsInBox, 3);
    // Just the click that opened the box; the one made while it was open never reached the window
    // procedure.
    EXPECT_EQ(Count(Msg::LButtonDown), 1);
    EXPECT_FALSE(hl::WindowExists());  // the deferred close ran after the box
    ASSERT_EQ(hl::Boxes().size(), 1u);
    EXPECT_TRUE(Logged("MessageBox YESNO owned"));
    // The log holds the numeric answer: 7 is kIdNo.
    EXPECT_TRUE(Logged("MessageBox answer 7"));
}

TEST_F(WindowFixture, BoxesNestInsideTicksInsideBoxes) {
    SetTimer(hwnd, 1, 100);
    static std::vector<int> depths;
    depths.clear();
    hook = [](WindowHandle h, Msg m, uint32_t, uint32_t) {
        // The limit ends the recursion: a tick that arrives with two boxes open opens no third.
        if (m == Msg::Timer && hl::OpenBoxes() < 2) {
            EXPECT_EQ(MessageBoxA(nullptr, "エラー！！", "", kMbOk), kIdOk);
        }
        (void)h;
    };
    hl::SetBoxHandler([](const hl::BoxInfo& box) {
        depths.push_back(hl::OpenBoxes());
        EXPECT_FALSE(box.owned);
        // Just the outer box moves the clock. The tick at 100 opens box one, whose handler
        // advances to 200, and that tick opens box two.
        if (hl::OpenBoxes() == 1) hl::Advance(100);
        return kIdOk;
    });
    hl::Advance(100);
    EXPECT_EQ(depths, (std::vector<int>{1, 2}));
}

// No handler is installed here. A box with a single OK button answers kIdOk and a yes/no box
// answers kIdYes, and both are still recorded.
TEST_F(WindowFixture, TheDefaultBoxHandlerSaysOkOrYes) {
    EXPECT_EQ(MessageBoxA(hwnd, "雇用費を払えません！！", "", kMbOk), kIdOk);
    EXPECT_EQ(MessageBoxA(hwnd, "思考フェーズを終了しますか？", "", kMbYesNo), kIdYes);
    ASSERT_EQ(hl::Boxes().size(), 2u);
    EXPECT_EQ(hl::Boxes()[0].text, "雇用費を払えません！！");
}

TEST_F(WindowFixture, UseHeadlessBackendStartsAfresh) {
    SetTimer(hwnd, 1, 100);
    hl::Advance(250);
    MessageBoxA(nullptr, "x", "y", kMbOk);
    // Answers no, so the yes/no box after the restart can tell whether this handler was dropped:
    // the default says yes.
    hl::SetBoxHandler([](const hl::BoxInfo&) { return kIdNo; });
    UseHeadlessBackend(HeadlessConfig{"", 42});
    EXPECT_EQ(hl::Now(), 0);
    // The configured 42 is what Time returns while the new clock stands at 0.
    EXPECT_EQ(Time(), 42);
    EXPECT_FALSE(hl::WindowExists());
    EXPECT_TRUE(hl::Log().empty());
    EXPECT_TRUE(hl::Boxes().empty());
    EXPECT_FALSE(hl::TimerPeriod(1).has_value());
    EXPECT_EQ(MessageBoxA(nullptr, "q", "", kMbYesNo), kIdYes);
    EXPECT_EQ(PixelAt(0, 0), 0xFFFFFFu);
}
