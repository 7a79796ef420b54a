// What the side panels of the title, the command and the field scenes share: the
// panel's frame, the mini-map, and the cities' marks on it.
#pragma once

#include <cstdint>

#include "media/Bitmap.h"
#include "media/ImageStore.h"
#include "media/SpriteCanvas.h"

class City;
class CityList;

class SidePanelPainter {
public:
    // Paints on the panel canvas with the pictures of the scene's store.
    SidePanelPainter(SpriteCanvas& panel, const ImageStore& images);

    // Fills the canvas with the panel's frame picture.
    void DrawFrame();
    // The mini-map picture at its place on the panel.
    void DrawMiniMap();
    // The mark of that cell at the city's mini-map position.
    void Mark(const City& city, int32_t cell);
    // The cell of an owner's mark: 0 for a neutral city, the owner's id for a
    // country's; -1 (no mark) for any other owner.
    static int32_t OwnerCell(int32_t owner);
    // The owner's mark, where it has one.
    void MarkOwner(const City& city);
    // Every city's owner mark, in list order, each city of the country glowOwner
    // (if it is one) with its halo over the mark.
    void MarkOwners(const CityList& cities, int32_t glowOwner = 0);
    // The see-through halo centred on the city's mark.
    void Glow(const City& city);

private:
    SpriteCanvas& panel;
    const ImageStore& images;
    const Bitmap* marks;  // looked up once: a panel draws many
};
