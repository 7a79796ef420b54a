// The continent: the field map and the mini-map drawn from the same land.
#pragma once

#include <cstdint>
#include <vector>

#include "media/MediaManifest.h"
#include "tools/Painter.h"

// Paints one continent onto two canvases from state held in the object. The float grids and the
// river and road lines are members, so both views can draw on the same land. MarkClear writes the
// mask that IsClear reads, so rivers and roads have to be marked before trees are placed.
class MapPainter {
public:
    MapPainter();
    // Both at their manifest sizes.
    void Paint(const Painter& map, const Painter& mini);

private:
    struct Point {
        double x, y;
    };
    double Elevation(double x, double y) const;  // image pixels, y down
    double Moisture(double x, double y) const;
    void BuildGrid();
    double GridAt(const std::vector<float>& g, double x, double y) const;
    void PaintTerrain(const Painter& map) const;
    void PaintFields(const Painter& map) const;
    void PaintWaves(const Painter& map) const;
    void PaintRivers(const Painter& map);
    void PaintRoads(const Painter& map);
    void MarkClear(double x, double y);  // keeps trees off rivers and roads
    bool IsClear(double x, double y) const;
    void PaintForests(const Painter& map) const;
    void PaintMountains(const Painter& map) const;
    void PaintTowns(const Painter& map) const;
    void PaintMini(const Painter& map, const Painter& mini) const;
    double CityDistance(double x, double y) const;

    // Evaluated at compile time, so a name the manifest lacks stops the build. The one width
    // serves for both axes.
    static constexpr int kSize = media_manifest::Find("フィールドマップⅡ")->width;
    static constexpr int kStep = 4;
    // One sample more than there are steps, so the far edge has its own: 1024 pixels would give
    // 257.
    static constexpr int kGrid = kSize / kStep + 1;
    std::vector<float> height;
    std::vector<float> moist;
    std::vector<float> grain;
    std::vector<std::vector<Point>> rivers;
    std::vector<std::vector<Point>> roads;
    static constexpr int kClearCell = 8;
    // One byte for each 8 by 8 pixel cell, all 0 at the start.
    std::vector<uint8_t> clear =
        std::vector<uint8_t>(static_cast<size_t>(kSize / kClearCell) * (kSize / kClearCell), 0);
};
