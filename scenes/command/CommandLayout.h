// Where the command screens' buttons, arrows and rows stand: the mouse input
// tests the rectangles, the painters place the pictures by them. Data only.
#pragma once

#include <cstdint>

#include "platform/WindowLayout.h"
#include "scenes/ScreenLayout.h"

namespace command_layout {

using screen_layout::HitRect;
using screen_layout::kPortrait;
using screen_layout::kScreenFrame;
using screen_layout::kSlotRows;
using screen_layout::PictureAt;
using screen_layout::PicturePos;

// The menu board at the top left: row k of 8, each 36 pixels below the last.
constexpr int32_t kMenuRows = 8;
constexpr int32_t kMenuRowStep = 36;
constexpr HitRect kMenuRow{4, 136, 4, 32};
constexpr HitRect MenuRow(int32_t k) { return kMenuRow.Moved(0, kMenuRowStep * k); }

// The help lines below the screens' frame.
constexpr HitRect kHelpArea{140, 640, 380, 480};

// A pair of arrows: the next one stands 36 pixels right of the previous one.
constexpr int32_t kArrowStep = 36;
// The pager of the choice and information screens.
constexpr HitRect kPagerPrevious{444, 472, 348, 376};
constexpr HitRect kPagerNext = kPagerPrevious.Moved(kArrowStep, 0);
// The scrolling arrows of the policy lists, and of the transfer, sortie and
// retreat check lists (where the pager's arrows stand).
constexpr HitRect kPolicyListPrevious{572, 600, 348, 376};
constexpr HitRect kPolicyListNext = kPolicyListPrevious.Moved(kArrowStep, 0);
constexpr HitRect kCheckListPrevious = kPagerPrevious;
constexpr HitRect kCheckListNext = kPagerNext;
// The own-city pager on the side panel.
constexpr HitRect kOwnCityPrevious{644, 672, 392, 428};
constexpr HitRect kOwnCityNext{808, 836, 392, 428};
// The decide button of the choice, transfer, sortie and retreat screens, and
// where the picture of the lone decide button stands.
constexpr HitRect kDecide{516, 636, 348, 376};
constexpr PicturePos kDecideIcon{508, 100};

// The lists: up to 15 rows 20 pixels apart; the check box of row i, its text
// line at kListTextTop.
constexpr int32_t kListRows = 15;
constexpr int32_t kListRowStep = 20;
constexpr HitRect kCheckBox{164, 176, 32, 44};
constexpr int32_t kListTextTop = 30;
constexpr HitRect CheckBox(int32_t i) { return kCheckBox.Moved(0, kListRowStep * i); }

// The radio buttons of the settings screen.
constexpr HitRect kSlowSpeed{174, 186, 52, 64};
constexpr HitRect kNormalSpeed{294, 306, 52, 64};
constexpr HitRect kFastSpeed{414, 426, 52, 64};
constexpr HitRect kMusicOn{174, 186, 132, 144};
constexpr HitRect kMusicOff{414, 426, 132, 144};

}  // namespace command_layout
