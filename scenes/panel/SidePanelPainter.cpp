/*
 * Paints the side panel in layers on a canvas it does not own, taking its pictures by name from
 * the image store. The frame replaces the whole canvas, so it goes first, then the mini-map, then
 * the city marks. MarkOwners runs through the cities, turns each owner into a cell of the marks
 * sheet and lays the halo over the chosen country's cities.
 */
#include "scenes/panel/SidePanelPainter.h"

#include "media/ColourKey.h"
#include "media/MediaManifest.h"
#include "platform/WindowLayout.h"
#include "world/City.h"
#include "world/CityList.h"
#include "world/Country.h"
#include "world/Saturating.h"

namespace {

using media_manifest::SheetOf;

constexpr media_manifest::Sheet kFrame = SheetOf("情報メイン外枠");
constexpr media_manifest::Sheet kMiniMap = SheetOf("情報マップ");
constexpr media_manifest::Sheet kMarks = SheetOf("情報国色");
constexpr media_manifest::Sheet kHalo = SheetOf("情報国色透過");
constexpr int kHaloOffset = -7;  // from the mark's corner to the halo's
constexpr int kHaloKept = 20;    // per cent of the panel kept under the halo

}  // namespace

// Canvas and store are held by reference and must outlive the painter. The marks picture must be
// in the store by now, as it is not looked up again.
SidePanelPainter::SidePanelPainter(SpriteCanvas& panel, const ImageStore& images)
    : panel(panel), images(images), marks(images.Get(kMarks.name)) {}

void SidePanelPainter::DrawFrame() { panel.CopyFrom(images.Get(kFrame.name)); }

void SidePanelPainter::DrawMiniMap() {
    panel.DrawCell(images.Get(kMiniMap.name), layout::kMiniMapLeft, layout::kMiniMapBottom, 0, 0,
                   kMiniMap.cols, kMiniMap.rows, kColourKey);
}

void SidePanelPainter::Mark(const City& city, int32_t cell) {
    const MapPoint mini = city.GetMiniMapPosition();
    panel.DrawCell(marks, mini.x, mini.y, cell, 0, kMarks.cols, kMarks.rows, kColourKey);
}

int32_t SidePanelPainter::OwnerCell(int32_t owner) {
    if (owner == City::kNeutral) return 0;
    // A country's id is also its column in the marks sheet, with column 0 left to neutral cities.
    return Country::IsId(owner) ? owner : -1;
}

void SidePanelPainter::MarkOwner(const City& city) {
    const int32_t cell = OwnerCell(city.GetOwner());
    if (cell >= 0) Mark(city, cell);
}

void SidePanelPainter::MarkOwners(const CityList& cities, int32_t glowOwner) {
    for (int i = 0; i < cities.GetCount(); ++i) {
        const City* city = cities.At(i);
        if (city == nullptr) continue;
        MarkOwner(*city);
        // The halo comes after the mark because it blends with what is already painted. A
        // glowOwner that is no country id lights nothing.
        if (Country::IsId(glowOwner) && city->GetOwner() == glowOwner) Glow(*city);
    }
}

void SidePanelPainter::Glow(const City& city) {
    const MapPoint mini = city.GetMiniMapPosition();
    // A mark at x 100 gets its halo at 93. The saturating sum keeps extreme positions from
    // wrapping round.
    panel.BlendCell(images.Get(kHalo.name), SaturatingAdd(mini.x, kHaloOffset),
                    SaturatingAdd(mini.y, kHaloOffset), 0, 0, kHalo.cols, kHalo.rows, kHaloKept,
                    kColourKey);
}
