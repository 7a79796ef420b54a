// The field painter: the map view with the units and technique effects, the
// end fade, the side panel with the minimap, and the unit sheet.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "media/ColourKey.h"
#include "media/FrameCanvas.h"
#include "media/FramePicture.h"
#include "media/MediaManifest.h"
#include "media/SpriteCanvas.h"
#include "platform/WindowLayout.h"
#include "scenes/field/FieldScene.h"
#include "scenes/panel/SidePanelPainter.h"
#include "world/Character.h"

namespace {

constexpr uint32_t kTintMatch = 0x393939;   // RGB(57, 57, 57)
constexpr uint32_t kTintRed = 0x393996;     // RGB(150, 57, 57)
constexpr uint32_t kTintBlue = 0x963939;    // RGB(57, 57, 150)
constexpr uint32_t kTintPurple = 0x963996;  // RGB(150, 57, 150)
// Every unit's sheet has the grid of the soldiers' sheet.
constexpr const media_manifest::Picture& kSheet = *media_manifest::Find("民間兵A");
constexpr const media_manifest::Picture& kEffects = *media_manifest::Find("エフェクトA");
constexpr int kSheetCols = kSheet.cols, kSheetRows = kSheet.rows;
constexpr int kEffectCols = kEffects.cols, kEffectRows = kEffects.rows;
constexpr media_manifest::Sheet kMap = media_manifest::SheetOf("フィールドマップⅡ");
constexpr media_manifest::Sheet kMapFrame = media_manifest::SheetOf("情報マップ枠");
constexpr media_manifest::Sheet kPhaseBoard = media_manifest::SheetOf("行動フェーズ板");

void Text(plat::DcHandle hdc, int x, int y, const char* text) {
    // TextOutA takes a length in bytes and does not look for the terminator; strlen counts bytes,
    // also for double-byte text.
    plat::TextOutA(hdc, x, y, text, static_cast<int32_t>(std::strlen(text)));
}

// The blits clip at the canvas's edges, so a unit or an effect that reaches into
// the view from outside it shows the same pixels on a canvas cut at the view. Only
// a mirrored cell whose width is not whole pixels writes across pixel boundaries;
// one pixel beyond the view on each side (four, to keep whole 4-pixel groups)
// catches what it writes there.
constexpr int kReach = 4;

// The part of the map a paint copies: the view widened by the reach, kept inside
// the map, with a width of whole 4-pixel groups so that its rows carry no padding.
struct MapPart {
    int x = 0, y = 0, w = 0, h = 0;
};

MapPart PartUnderView(const Bitmap* map, int viewX, int viewY, int viewW, int viewH) {
    MapPart part;
    if (map == nullptr || viewW <= 0 || viewH <= 0) return part;
    const int64_t mapW = map->Width(), mapH = map->Height();
    int64_t x0 = std::max<int64_t>(0, int64_t{viewX} - kReach);
    int64_t x1 = std::min<int64_t>(mapW, int64_t{viewX} + viewW + kReach);
    const int64_t y0 = std::max<int64_t>(0, viewY);
    const int64_t y1 = std::min<int64_t>(mapH, int64_t{viewY} + viewH);
    if (x0 >= x1 || y0 >= y1) return part;
    // Round the width up to a multiple of 4, growing to the right, else to the left.
    const int64_t extra = (4 - (x1 - x0) % 4) % 4;
    const int64_t right = std::min(extra, mapW - x1);
    x1 += right;
    x0 = std::max<int64_t>(0, x0 - (extra - right));
    part.x = static_cast<int>(x0);
    part.y = static_cast<int>(y0);
    part.w = static_cast<int>(x1 - x0);
    part.h = static_cast<int>(y1 - y0);
    return part;
}

// The two canvases drawn on the same way: the 24-bit one from the pictures as
// loaded, the frame-format one from their converted copies.
bool Cell(SpriteCanvas& c, const Bitmap* p, int x, int y, int col, int row, int cols, int rows,
          bool mirrored) {
    return mirrored ? c.DrawCellMirrored(p, x, y, col, row, cols, rows, kColourKey)
                    : c.DrawCell(p, x, y, col, row, cols, rows, kColourKey);
}
bool Cell(FrameCanvas& c, const FramePicture* p, int x, int y, int col, int row, int cols, int rows,
          bool mirrored) {
    return c.DrawCell(*p, x, y, col, row, cols, rows, kColourKey, mirrored);
}
bool TintedCell(SpriteCanvas& c, const Bitmap* p, int x, int y, int col, int row, bool mirrored,
                uint32_t tint) {
    constexpr int cs = kSheetCols, rs = kSheetRows;
    if (tint == kTintPurple)
        return mirrored ? c.DrawCellRecoloredMirroredPurple(p, x, y, col, row, cs, rs, kColourKey,
                                                            kTintMatch, tint)
                        : c.DrawCellRecoloredPurple(p, x, y, col, row, cs, rs, kColourKey,
                                                    kTintMatch, tint);
    if (tint == kTintRed)
        return mirrored ? c.DrawCellRecoloredMirroredRed(p, x, y, col, row, cs, rs, kColourKey,
                                                         kTintMatch, tint)
                        : c.DrawCellRecoloredRed(p, x, y, col, row, cs, rs, kColourKey, kTintMatch,
                                                 tint);
    return mirrored
               ? c.DrawCellRecoloredMirroredBlue(p, x, y, col, row, cs, rs, kColourKey, kTintMatch,
                                                 tint)
               : c.DrawCellRecoloredBlue(p, x, y, col, row, cs, rs, kColourKey, kTintMatch, tint);
}
bool TintedCell(FrameCanvas& c, const FramePicture* p, int x, int y, int col, int row,
                bool mirrored, uint32_t tint) {
    return c.DrawCellRecolored(*p, x, y, col, row, kSheetCols, kSheetRows, kColourKey, kTintMatch,
                               tint, mirrored);
}

// Draws one unit by its state, facing and tint; (ox, oy) is the canvas's map origin.
template <class Canvas, class Picture>
void DrawUnit(Canvas& canvas, Picture sheet, const Character& u, int ox, int oy) {
    const int32_t state = static_cast<int32_t>(u.GetFieldState());
    const MapPoint pos = u.GetPosition();
    MapPoint facing;
    int upRow = 2, downRow = 3;
    switch (state) {
    case 1:
    case 2: facing = u.GetDestination(); break;
    case 3:
        facing = u.GetFightTarget();
        upRow = 0;
        downRow = 1;
        break;
    case 4: facing = u.GetHome(); break;
    case 5: facing = u.GetPursuitTarget(); break;
    default: return;
    }
    const int row = facing.y > pos.y ? upRow : downRow;
    const bool mirrored = !(facing.x > pos.x);
    const int col = u.GetAnimFrame();
    if (col < 0 || col >= kSheetCols) return;  // a frame outside the sheet shows nothing
    const int x = pos.x - ox, y = pos.y - oy;
    if (state == 3 && (u.IsBuffActive() || u.IsDebuffed())) {
        const uint32_t tint = u.IsBuffActive() && u.IsDebuffed() ? kTintPurple
                              : u.IsBuffActive()                 ? kTintRed
                                                                 : kTintBlue;
        TintedCell(canvas, sheet, x, y, col, row, mirrored, tint);
        return;
    }
    Cell(canvas, sheet, x, y, col, row, kSheetCols, kSheetRows, mirrored);
}

// The units and the technique effects over the map part on the canvas, whose
// lower-left corner is (ox, oy) on the map. pictureOf gives what the canvas draws
// from for a loaded picture and the grid it is drawn with; false as soon as a
// picture cannot be drawn on this canvas.
template <class Canvas, class PictureOf>
bool DrawUnitsAndEffects(Canvas& map, PictureOf pictureOf, ImageStore& images,
                         CharacterList& characters, int ox, int oy) {
    characters.ComputeDrawOrder();
    const int32_t n = characters.GetCount();
    for (int32_t k = 0; k < n; ++k) {
        const Character* u = characters.FindByDrawOrder(k);
        if (u == nullptr || u->GetCountry() == Character::kNoCountry) continue;
        const int32_t state = static_cast<int32_t>(u->GetFieldState());
        if (state < 1 || state > 5) continue;
        const Bitmap* sheet = images.Get(u->GetSpriteName());
        if (sheet == nullptr) continue;
        const auto picture = pictureOf(sheet, kSheetCols, kSheetRows);
        if (!picture) return false;
        DrawUnit(map, picture, *u, ox, oy);
    }

    const Bitmap* effectSheet = images.Get(kEffects.name);
    for (int32_t k = 0; k < n; ++k) {
        Character* u = characters.FindByDrawOrder(k);
        if (u == nullptr) continue;
        if (static_cast<int32_t>(u->GetFieldState()) != 3 || !u->IsAttacking() ||
            u->GetAttackKind() != 1)
            continue;
        const Skill* technique = u->skills.NthOfKind(SkillKind::Technique, u->GetTechniqueIndex());
        if (technique == nullptr) continue;  // a stored index that names no technique
        const int32_t last = technique->GetEffectLastFrame();
        const int32_t frame = u->GetEffectFrame();
        if (last == 0 || frame > last) continue;
        if (!characters.IsFightableEnemyNear(*u, 40)) continue;
        const Character* enemy = characters.FindNearestFightableEnemy(*u, 40);
        if (enemy == nullptr) continue;
        const int32_t row = technique->GetEffectRow();
        if (frame < 0 || frame >= kEffectCols || row < 0 || row >= kEffectRows) continue;
        const MapPoint at = enemy->GetPosition();
        if (effectSheet == nullptr) {  // the blit of a missing picture draws nothing
            continue;
        }
        const auto effects = pictureOf(effectSheet, kEffectCols, kEffectRows);
        if (!effects) return false;
        Cell(map, effects, at.x - ox, at.y - oy, frame, row, kEffectCols, kEffectRows,
             u->GetPosition().x >= u->GetFightTarget().x);
    }
    return true;
}

}  // namespace

void FieldScene::OnPaint(plat::WindowHandle, plat::DcHandle hdc, plat::GdiHandle font,
                         CharacterList& characters, CountryList&, CityList& cities) {
    plat::SelectObject(hdc, font);
    plat::SetBkMode(hdc, plat::BkMode::Transparent);
    const bool panelInClip = plat::RectVisible(
        hdc, plat::Rect{layout::kViewWidth, 0, layout::kClientWidth, layout::kViewHeight});
    bool panelPainted = false;
    if (redrawMode == FieldRedrawMode::MapScrolled || redrawMode == FieldRedrawMode::All) {
        PaintMap(hdc, characters);
        if (panelInClip) {
            PaintPanel(hdc, cities);
            panelShown = PanelNow(characters, cities);
            panelShown.sheet = false;
            panelPainted = true;
        }
        char text[1025];
        plat::wsprintfA(text, "時間間隔  = %4d", phaseTickCount);
        Text(hdc, 10, 10, text);
    }
    if (redrawMode == FieldRedrawMode::Panel || redrawMode == FieldRedrawMode::All) {
        if (PaintUnitSheet(hdc, characters) && panelInClip) {
            // Over a panel painted whole just now, or over whatever it showed before.
            if (panelPainted) panelShown.sheet = true;
            else panelShown.valid = false;
        }
    }
    plat::SelectObject(hdc, plat::GetStockObject(plat::StockObject::SystemFont));
}

void FieldScene::PaintMap(plat::DcHandle hdc, CharacterList& characters) {
    // Only the part of the map under the view (and what can reach into it) is
    // copied; units and effects are drawn at their positions relative to it.
    const Bitmap* background = images.Get(kMap.name);
    const MapPart part = PartUnderView(background, viewX, viewY, viewWidth, viewHeight);
    if (PaintMapInFrameFormat(hdc, characters, background)) return;
    SpriteCanvas map;
    int ox = 0, oy = 0;  // the canvas's lower-left corner on the map
    if (background != nullptr && background->Width() % 4 != 0) {
        map.CopyFrom(background);  // rows with padding: the fade needs the whole picture
    } else if (part.w > 0 && map.CopyPartFrom(background, part.x, part.y, part.w, part.h)) {
        ox = part.x;
        oy = part.y;
    }
    DrawUnitsAndEffects(
        map, [](const Bitmap* b, int, int) { return b; }, images, characters, ox, oy);
    if (endFadeCount > 0 && map.Header() != nullptr) {
        BackBufferImage::AdjustBrightness(map.Header(), map.Pixels(), -20 * endFadeCount);
    }
    BackBufferImage::Draw(hdc, viewX - ox, viewY - oy, viewWidth, viewHeight, 0, 0, 640, 480,
                          map.Header(), map.Pixels());
}

bool FieldScene::PaintMapInFrameFormat(plat::DcHandle hdc, CharacterList& characters,
                                       const Bitmap* background) {
    const FramePicture* map = FrameFormOf(background);
    if (map == nullptr) return false;
    auto pictureOf = [this](const Bitmap* b, int cols, int rows) -> const FramePicture* {
        const FramePicture* p = FrameFormOf(b);
        return p != nullptr && p->CellsExact(cols, rows) ? p : nullptr;
    };
    // Cells of whole pixels write nothing across the view's edge, so where the view
    // lies inside the map and the paint's clip is the view, they are drawn straight in
    // the window's frame. A picture without its copy, or any other paint: the 24-bit
    // path paints the whole view.
    uint32_t* frame = nullptr;
    int32_t stride = 0;
    FrameCanvas view;
    const bool viewInside = viewX >= 0 && viewY >= 0 && viewX + viewWidth <= map->Width() &&
                            viewY + viewHeight <= map->Height();
    if (!viewInside ||
        !plat::FramePixels(hdc, plat::Rect{0, 0, layout::kViewWidth, layout::kViewHeight}, &frame,
                           &stride) ||
        !view.CopyPartInto(frame, stride, *map, viewX, viewY, viewWidth, viewHeight) ||
        !DrawUnitsAndEffects(view, pictureOf, images, characters, viewX, viewY))
        return false;
    if (endFadeCount > 0) view.AdjustBrightness(-20 * endFadeCount);
    return true;
}

const FramePicture* FieldScene::FrameFormOf(const Bitmap* picture) {
    if (picture == nullptr) return nullptr;
    auto it = framePictures.find(picture);
    if (it == framePictures.end()) {
        it = framePictures.emplace(picture, std::make_unique<FramePicture>(picture)).first;
    }
    return it->second->Ok() ? it->second.get() : nullptr;
}

void FieldScene::PaintPanel(plat::DcHandle hdc, CityList& cities) {
    SpriteCanvas panel;
    SidePanelPainter side(panel, images);
    side.DrawFrame();
    side.DrawMiniMap();
    side.MarkOwners(cities);
    panel.DrawCell(images.Get(kMapFrame.name), frameLeft, frameBottom, 0, 0, 1, 1, kColourKey);
    panel.DrawCell(images.Get(kPhaseBoard.name), 0, 0, 0, 0, 1, 1, kColourKey);
    BackBufferImage::Draw(hdc, 0, 0, layout::kPanelWidth, layout::kViewHeight, layout::kViewWidth,
                          0, layout::kPanelWidth, layout::kViewHeight, panel.Header(),
                          panel.Pixels());
}

FieldScene::PanelContent FieldScene::PanelNow(CharacterList& characters, CityList& cities) const {
    PanelContent now;
    now.valid = true;
    now.sheet = hover == 1 && characters.IsAnyAtPoint(pointerX, pointerQ) &&
                characters.FindAtPoint(pointerX, pointerQ) != nullptr;
    now.frameLeft = frameLeft;
    now.frameBottom = frameBottom;
    const int32_t count = cities.GetCount();
    now.marks.reserve(static_cast<size_t>(count) * 3);
    for (int32_t i = 0; i < count; ++i) {
        const City* city = cities.At(i);
        if (city == nullptr) {
            now.marks.insert(now.marks.end(), {-2, 0, 0});
            continue;
        }
        const MapPoint mini = city->GetMiniMapPosition();
        now.marks.insert(now.marks.end(),
                         {SidePanelPainter::OwnerCell(city->GetOwner()), mini.x, mini.y});
    }
    return now;
}

bool FieldScene::PanelUnchanged(CharacterList& characters, CityList& cities) const {
    return panelShown.valid && !panelShown.sheet && PanelNow(characters, cities) == panelShown;
}

bool FieldScene::PaintUnitSheet(plat::DcHandle hdc, CharacterList& characters) {
    if (!characters.IsAnyAtPoint(pointerX, pointerQ) || hover != 1) return false;
    const Character* u = characters.FindAtPoint(pointerX, pointerQ);
    if (u == nullptr) return false;
    const StatBlock& s = u->stats;
    char t[1025];
    Text(hdc, 700, 315, FieldStateLabel(static_cast<int32_t>(u->GetFieldState())));
    plat::wsprintfA(t, "名前  %s", s.GetName());
    Text(hdc, 645, 210, t);
    Text(hdc, 645, 225, RankLabel(static_cast<int32_t>(u->GetRank())));
    plat::wsprintfA(t, "      LV %2d EXP %3d", s.GetLevel(), s.GetExp());
    Text(hdc, 645, 225, t);
    plat::wsprintfA(t, "HP %5d  / %5d", s.GetHp(), s.GetMaxHp());
    Text(hdc, 645, 240, t);
    plat::wsprintfA(t, "SP  %4d  /  %4d", s.GetSp(), s.GetMaxSp());
    Text(hdc, 645, 255, t);
    plat::wsprintfA(t, "攻%3d 器%3d 攻技%3d", s.GetAttack(), s.GetDexterity(),
                    s.GetAttackTechnique());
    Text(hdc, 645, 270, t);
    plat::wsprintfA(t, "防%3d 回%3d 防技%3d", s.GetDefence(), s.GetEvasion(),
                    s.GetDefenceTechnique());
    Text(hdc, 645, 285, t);
    plat::wsprintfA(t, "速%3d 治%3d 撃破%3d", s.GetAttackSpeed(), s.GetHealingPower(),
                    s.GetKillCount());
    Text(hdc, 645, 300, t);
    Text(hdc, 645, 330, "攻回　命中 会心");
    plat::wsprintfA(t, "%5d %4d %4d", s.GetAttackCount(), s.GetHitCount(), s.GetCriticalCount());
    Text(hdc, 645, 345, t);
    Text(hdc, 645, 360, "防回　回避 防御");
    plat::wsprintfA(t, "%5d %4d %4d", s.GetDefendCount(), s.GetEvasionCount(), s.GetGuardCount());
    Text(hdc, 645, 375, t);
    Text(hdc, 645, 390, "命率 会率 回率 防率");
    plat::wsprintfA(t, "%3d%% %3d%% %3d%% %3d%%", s.GetHitRate(), s.GetCriticalRate(),
                    s.GetEvasionRate(), s.GetGuardRate());
    Text(hdc, 645, 405, t);
    return true;
}
