/*
 * Paints the large world map and its reduced copy from seeded noise and the town table. The
 * constructor samples elevation, moisture and grain into coarse grids, and the painting steps read
 * these back with interpolation, so sea, rivers, trees and peaks agree on where the land lies.
 * PaintRivers and PaintRoads also leave results behind: the river paths, which the bridges need,
 * and a mask of reserved cells, which keeps trees away. Paint runs the steps in the order these
 * dependencies need. Random placement uses fixed seeds, with fields and houses seeded separately
 * for each town.
 */
#include "tools/MapPainter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/Rng.h"
#include "tools/ValueNoise.h"
#include "world/CitySites.h"

namespace {

// Separate seeds keep the patterns from following one another. The MapPainter constructor reads
// these objects, so an instance should not be a global in another source file, where it might be
// built before them.
const ValueNoise kLand(101);
const ValueNoise kRidge(202);
const ValueNoise kRidgeMask(303);
const ValueNoise kWet(404);
const ValueNoise kGrain(505);

// Eases from 0 at a to 1 at b, flat at both ends. The limits may be given in falling order to get
// a falling ramp: Smooth(140, 60, 100) has t = 0.5 and returns 0.5, while 60 or less gives 1. They
// must differ, or the division fails.
double Smooth(double a, double b, double v) {
    double t = std::clamp((v - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// Adding 0.5 makes the truncating cast round to nearest, and the clamp lets callers shade past the
// range: 240 * 1.35 = 324 is stored as 255 and cannot spill into the next channel. Alpha is set to
// fully opaque.
uint32_t Pack(double r, double g, double b) {
    auto c = [](double v) { return static_cast<uint32_t>(std::clamp(v + 0.5, 0.0, 255.0)); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

struct Rgbf {
    double r, g, b;
};
Rgbf Lerp(Rgbf a, Rgbf b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Town centre in image pixels.
double TownX(const CitySite& c) { return c.mapX + 24.0; }
// mapY counts upwards while image rows count downwards. A mapY of 100 gives 1795.5, the middle of
// the 48-pixel box that PaintTowns starts at 1772; the two formulas must change together.
double TownY(const CitySite& c) { return 1919.0 - c.mapY - 23.5; }

}  // namespace

MapPainter::MapPainter() { BuildGrid(); }

double MapPainter::CityDistance(double x, double y) const {
    // Compares squared distances and takes one root at the end. Each call scans the whole town
    // table, so per-pixel use would be slow.
    double best = 1e18;
    for (size_t i = 0; i < std::size(kCitySites); ++i) {
        const CitySite& c = kCitySites[i];
        double dx = x - TownX(c), dy = y - TownY(c);
        best = std::min(best, dx * dx + dy * dy);
    }
    return std::sqrt(best);
}

// Builds the height at an image pixel; below 0 is water. The shore factor, 0 to 1, blends land
// height with a sea floor at -0.35, so a base of 0.2 at shore 0.5 gives 0.1 - 0.175 = -0.075,
// still under water. Lakes and the protection of towns are applied after that.
double MapPainter::Elevation(double x, double y) const {
    double edge = std::min(std::min(x, kSize - 1 - x), std::min(y, kSize - 1 - y));
    double coast = kLand.Fractal(x / 260.0 + 3.0, y / 260.0, 5) * 190.0;
    double d = CityDistance(x, y);
    double ragged = d + kLand.Fractal(x / 110.0 + 7.0, y / 110.0 + 3.0, 4) * 120.0;
    // The larger value wins, so land forms well inside the border or around a town, fully within a
    // ragged distance of 110 and fading out by 250.
    double shore = std::max(Smooth(40.0, 170.0, edge + coast), Smooth(250.0, 110.0, ragged));
    // Taking the smaller value brings the sea back in close to the border, even where the town
    // term asked for land.
    shore = std::min(shore, Smooth(0.0, 90.0, edge + coast * 0.5));
    double base = 0.20 + kLand.Fractal(x / 520.0, y / 520.0, 5) * 0.30;
    // One minus the absolute noise peaks where the noise crosses zero, which gives long crests
    // instead of round hills.
    double ridge = 1.0 - std::fabs(kRidge.Fractal(x / 380.0, y / 380.0, 5));
    double mask = Smooth(-0.05, 0.35, kRidgeMask.Fractal(x / 600.0 + 9.0, y / 600.0, 3));
    double nearCity = Smooth(80.0, 220.0, d);
    // The power narrows the crests: 0.8 drops to about 0.46 and 0.5 to about 0.09. It needs a
    // ridge of zero or more, so the noise must stay within -1..1. nearCity removes mountains
    // within 80 pixels of a town.
    double mountains = std::pow(ridge, 3.5) * mask * 0.85 * nearCity;
    double e = (base + mountains) * shore - (1.0 - shore) * 0.35;
    // inland lakes in the lowlands, never at a town
    double lake = kWet.Fractal(x / 260.0 + 40.0, y / 260.0, 3);
    // Measuring the drop from the threshold makes lake beds start without a step: 0.42 lowers
    // nothing, 0.52 lowers the ground by 0.22.
    if (lake > 0.42) e -= (lake - 0.42) * 2.2 * nearCity;
    // Comes last so that neither coast nor lake can drown a town: within 60 pixels the height is
    // at least 0.14, and the effect fades out by 140.
    double keep = Smooth(140.0, 60.0, d);
    e = e * (1 - keep) + std::max(e, 0.14) * keep;
    return e;
}

double MapPainter::Moisture(double x, double y) const {
    return kWet.Fractal(x / 300.0, y / 300.0, 4);
}

// Elevation sums many noise layers and scans the towns, so it is sampled once per kStep pixels
// here instead of for each pixel. The three grids share one row-by-row layout, and the index is
// widened to size_t before multiplying.
void MapPainter::BuildGrid() {
    height.assign(static_cast<size_t>(kGrid) * kGrid, 0.f);
    moist.assign(static_cast<size_t>(kGrid) * kGrid, 0.f);
    grain.assign(static_cast<size_t>(kGrid) * kGrid, 0.f);
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx) {
            height[static_cast<size_t>(gy) * kGrid + gx] =
                static_cast<float>(Elevation(gx * kStep, gy * kStep));
            moist[static_cast<size_t>(gy) * kGrid + gx] =
                static_cast<float>(Moisture(gx * kStep, gy * kStep));
            grain[static_cast<size_t>(gy) * kGrid + gx] =
                static_cast<float>(kGrain.At(gx * kStep / 11.0, gy * kStep / 11.0));
        }
}

// Blends the four samples around an image position. Positions off the map take the border value,
// so callers can look a few pixels to either side without checking.
double MapPainter::GridAt(const std::vector<float>& g, double x, double y) const {
    // Stopping just short of the last sample leaves a neighbour to the right and below: in a grid
    // 100 wide the limit 98.999 gives index 98, and the blend reads 98 and 99.
    double fx = std::clamp(x / kStep, 0.0, kGrid - 1.001),
           fy = std::clamp(y / kStep, 0.0, kGrid - 1.001);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = fx - ix, ty = fy - iy;
    const float* r0 = &g[static_cast<size_t>(iy) * kGrid + ix];
    const float* r1 = r0 + kGrid;
    double a = r0[0] + (r0[1] - r0[0]) * tx;
    double b = r1[0] + (r1[1] - r1[0]) * tx;
    return a + (b - a) * ty;
}

void MapPainter::PaintTerrain(const Painter& map) const {
    const Rgbf deep{58, 104, 158}, sea{74, 132, 182}, shallow{122, 180, 202};
    const Rgbf sand{214, 196, 140}, dryGrass{168, 170, 92}, grass{104, 150, 70};
    const Rgbf lush{70, 128, 60}, hill{132, 128, 78}, rock{128, 112, 96}, high{158, 150, 142};
    const Rgbf snow{236, 238, 240};
    // Cairo wants its pending drawing flushed before pixels are touched directly, and the surface
    // marked dirty afterwards, which is why the loop sits between these two calls.
    map.Flush();
    for (int y = 0; y < kSize; ++y) {
        uint32_t* row = map.Row(y);
        for (int x = 0; x < kSize; ++x) {
            double e = GridAt(height, x, y);
            double m = GridAt(moist, x, y);
            // Hashes the pixel position with wrapping unsigned arithmetic, so the speckle depends
            // only on x and y and not on the order of painting.
            uint32_t h =
                static_cast<uint32_t>(x) * 2654435761u ^ static_cast<uint32_t>(y) * 2246822519u;
            h = (h ^ (h >> 15)) * 2246822519u;
            // Maps 16 bits of the hash to -1 up to just under 1.
            double speck = static_cast<double>((h >> 8) & 0xFFFF) / 32768.0 - 1.0;
            double mottle = speck * 0.35 + GridAt(grain, x, y) * 0.65;
            Rgbf c;
            double shade = 1.0;
            if (e < 0) {
                // Full depth is reached at -0.3. A height of -0.15 gives depth 0.5, which is a
                // third of the way from sea to deep.
                double depth = std::min(1.0, -e / 0.3);
                c = depth < 0.25 ? Lerp(shallow, sea, depth / 0.25)
                                 : Lerp(sea, deep, (depth - 0.25) / 0.75);
                if (e > -0.012) c = Lerp(c, Rgbf{170, 200, 200}, 0.5);
                shade = 1.0 + mottle * 0.03;
            } else {
                if (e < 0.025) {
                    c = sand;
                } else {
                    double wet = std::clamp(m * 1.6 + 0.5, 0.0, 1.0);
                    Rgbf plain = wet < 0.5 ? Lerp(dryGrass, grass, wet * 2)
                                           : Lerp(grass, lush, (wet - 0.5) * 2);
                    // Starts at pure sand at 0.025 and reaches the plain colour at 0.06, so the
                    // beach has no hard inner edge.
                    if (e < 0.06) plain = Lerp(sand, plain, (e - 0.025) / 0.035);
                    // Each band starts with the colour the one before it ended on, so no seam
                    // shows at the limits. Height 0.43 is halfway from plain to hill. A changed
                    // limit must also be changed in the next band's offset and divisor.
                    if (e < 0.36) c = plain;
                    else if (e < 0.5) c = Lerp(plain, hill, (e - 0.36) / 0.14);
                    else if (e < 0.66) c = Lerp(hill, rock, (e - 0.5) / 0.16);
                    else if (e < 0.8) c = Lerp(rock, high, (e - 0.66) / 0.14);
                    else c = Lerp(high, snow, std::min(1.0, (e - 0.8) / 0.08));
                }
                double ex = (GridAt(height, x + 4, y) - GridAt(height, x - 4, y)) * 0.75;
                double ey = (GridAt(height, x, y + 4) - GridAt(height, x, y - 4)) * 0.75;
                double relief = e > 0.3 ? 9.0 : 4.0;
                // Ground that rises to the right or downwards darkens, and ground that falls that
                // way brightens. On high ground a rise of 0.03 to the right gives 1 - 0.27 = 0.73
                // before mottling. The clamp keeps steep slopes from turning black or washing out.
                shade = 1.0 + std::clamp((-ex - ey) * relief, -0.45, 0.35) + mottle * 0.05;
            }
            row[x] = Pack(c.r * shade, c.g * shade, c.b * shade);
        }
    }
    map.MarkDirty();
}

void MapPainter::PaintWaves(const Painter& map) const {
    // light crests on open water
    cairo_t* cr = map.Cr();
    Rng rng(808);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 2600; ++i) {
        double x = rng.Range(0, kSize), y = rng.Range(0, kSize);
        double e = GridAt(height, x, y);
        // A crest reaches at most 10 pixels to each side, so testing 14 pixels out keeps it off
        // the shore.
        if (e > -0.04 || GridAt(height, x + 14, y) > -0.02 || GridAt(height, x - 14, y) > -0.02)
            continue;
        double w = rng.Range(5, 10);
        // The deeper the water, the stronger the crest: opacity runs from 0.29 at -0.04 to the cap
        // of 0.55 at -0.3.
        Painter::SetColour(cr, 0xE8F4FF, std::min(0.55, 0.25 - e));
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 2.5, x + w / 2, y - 2.5, x + w, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void MapPainter::PaintFields(const Painter& map) const {
    // tilled fields and meadows around every town
    cairo_t* cr = map.Cr();
    const uint32_t crops[4] = {0xC8B460, 0x9AAE4A, 0xB89A58, 0xD8C878};
    for (size_t i = 0; i < std::size(kCitySites); ++i) {
        const CitySite& c = kCitySites[i];
        // A seed for each town keeps its fields in place when another town's entry or field count
        // changes.
        Rng rng(500 + i);
        int count = c.capital ? 18 : 12;
        for (int k = 0; k < count; ++k) {
            double a = rng.Range(0, 2 * M_PI), r = rng.Range(40, c.capital ? 100 : 80);
            double x = TownX(c) + std::cos(a) * r, y = TownY(c) + std::sin(a) * r;
            double e = GridAt(height, x, y);
            // Leaves out spots in water, on the beach or high in the hills, so a town may end up
            // with fewer fields than count.
            if (e < 0.04 || e > 0.45) continue;
            double w = rng.Range(14, 26), h = rng.Range(10, 20);
            uint32_t colour = crops[rng.Int(0, 3)];
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_rotate(cr, rng.Range(-0.5, 0.5));
            cairo_rectangle(cr, -w / 2, -h / 2, w, h);
            Painter::SetColour(cr, colour, 0.85);
            // Keeps the rectangle as the current path so that the stroke below can outline it.
            cairo_fill_preserve(cr);
            Painter::SetColour(cr, 0x6A5A30, 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            Painter::SetColour(cr, Painter::Shade(colour, 0.8), 0.7);
            // Collects the furrows into one path for a single stroke. A field 14 wide gets lines
            // at -4, -1, 2 and 5, none touching the right edge.
            for (double sx = -w / 2 + 3; sx < w / 2; sx += 3) {
                cairo_move_to(cr, sx, -h / 2 + 1);
                cairo_line_to(cr, sx, h / 2 - 1);
            }
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
}

// Walks downhill from random high points and keeps a path only if it reaches water, is long enough
// and mostly runs through new ground. It stops at 12 rivers or after 2000 tries, so there may be
// fewer. The kept paths stay in rivers for the bridges in PaintRoads.
void MapPainter::PaintRivers(const Painter& map) {
    Rng rng(77);
    rivers.clear();
    int tries = 0;
    while (rivers.size() < 12 && tries++ < 2000) {
        double x = rng.Range(150, kSize - 150), y = rng.Range(150, kSize - 150);
        if (GridAt(height, x, y) < 0.42) continue;
        std::vector<Point> path{{x, y}};
        double vx = 0, vy = 0;
        bool reached = false;
        for (int step = 0; step < 1400; ++step) {
            double gx = GridAt(height, x + 6, y) - GridAt(height, x - 6, y);
            double gy = GridAt(height, x, y + 6) - GridAt(height, x, y - 6);
            // The tiny addition avoids dividing by zero on level ground.
            double len = std::hypot(gx, gy) + 1e-9;
            double wob = kWet.At(x / 60.0, y / 60.0 + step * 0.01) * 0.6;
            // Keeping 85 percent of the old direction smooths the bends and carries the path over
            // small dips that would trap a pure downhill walk. The wobble makes it meander.
            vx = vx * 0.85 + (-gx / len + wob) * 0.15 * 8;
            vy = vy * 0.85 + (-gy / len - wob) * 0.15 * 8;
            double vl = std::hypot(vx, vy) + 1e-9;
            // Only the direction of the velocity counts; each step is 6 pixels long, so 1400 steps
            // cover at most 8400.
            x += vx / vl * 6;
            y += vy / vl * 6;
            path.push_back({x, y});
            if (GridAt(height, x, y) < 0.0) {
                reached = true;
                break;
            }
            if (x < 0 || y < 0 || x >= kSize || y >= kSize) break;
        }
        if (!reached || path.size() < 60) continue;
        // Counts points in reserved cells before marking this path, which would otherwise count
        // itself. Of 100 points, 20 shared ones are accepted and 21 are not.
        size_t shared = 0;
        for (const Point& pt : path) shared += IsClear(pt.x, pt.y);
        if (shared * 5 > path.size()) continue;  // mostly the bed of an earlier river
        for (const Point& pt : path) MarkClear(pt.x, pt.y);
        rivers.push_back(path);
    }
    cairo_t* cr = map.Cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& path : rivers) {
        size_t n = path.size();
        for (int pass = 0; pass < 2; ++pass) {
            // Cairo strokes a path with one width, so the river is cut into short pieces that
            // widen downstream: halfway along the water is 6.5 wide and the bank under it 9.5.
            // Each piece begins one point before the previous one ends, which hides the joints.
            for (size_t i = 1; i < n; i += 4) {
                size_t j = std::min(n - 1, i + 4);
                double t = static_cast<double>(i) / static_cast<double>(n);
                double w = 2.5 + t * 8.0 + (pass == 0 ? 3.0 : 0.0);
                cairo_set_line_width(cr, w);
                Painter::SetColour(cr, pass == 0 ? 0x5E7A58 : 0x4E8EB8, pass == 0 ? 0.55 : 1.0);
                cairo_move_to(cr, path[i - 1].x, path[i - 1].y);
                for (size_t k = i; k <= j; ++k) cairo_line_to(cr, path[k].x, path[k].y);
                cairo_stroke(cr);
            }
        }
    }
    cairo_restore(cr);
}

// Reserves the cell under the point and its eight neighbours, so a strip at least one cell wide
// stays free on each side. Neighbours off the map are dropped.
void MapPainter::MarkClear(double x, double y) {
    const int n = kSize / kClearCell;
    int cx = static_cast<int>(x) / kClearCell, cy = static_cast<int>(y) / kClearCell;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            int gx = cx + dx, gy = cy + dy;
            if (gx >= 0 && gy >= 0 && gx < n && gy < n) clear[static_cast<size_t>(gy) * n + gx] = 1;
        }
}

// True means the cell is reserved by a river or road, not that it is free to use. Positions past
// the last cell count as unreserved.
bool MapPainter::IsClear(double x, double y) const {
    const int n = kSize / kClearCell;
    int gx = static_cast<int>(x) / kClearCell, gy = static_cast<int>(y) / kClearCell;
    return gx >= 0 && gy >= 0 && gx < n && gy < n && clear[static_cast<size_t>(gy) * n + gx];
}

// Chooses which towns to join, draws curved roads between them, reserves their cells against trees
// and adds bridges over the paths left by PaintRivers. The tree grown first reaches each town,
// whatever the distance; the neighbour roads then add loops.
void MapPainter::PaintRoads(const Painter& map) {
    const size_t n = std::size(kCitySites);
    std::vector<std::pair<size_t, size_t>> edges;
    // minimum spanning tree, then each town's two nearest neighbours
    std::vector<bool> in(n, false);
    std::vector<double> best(n, 1e18);
    std::vector<size_t> from(n, 0);
    best[0] = 0;
    auto dist = [](size_t a, size_t b) {
        const CitySite& p = kCitySites[a];
        const CitySite& q = kCitySites[b];
        return std::hypot(static_cast<double>(p.mapX - q.mapX),
                          static_cast<double>(p.mapY - q.mapY));
    };
    for (size_t k = 0; k < n; ++k) {
        size_t u = n;
        // Picks the nearest town not yet joined; u == n means none has been picked in this round.
        for (size_t i = 0; i < n; ++i)
            if (!in[i] && (u == n || best[i] < best[u])) u = i;
        in[u] = true;
        // The first town has no parent and so adds no road. Storing the smaller index first gives
        // each pair one form, which the duplicate search below relies on.
        if (k > 0) edges.push_back({std::min(u, from[u]), std::max(u, from[u])});
        for (size_t v = 0; v < n; ++v)
            if (!in[v] && dist(u, v) < best[v]) best[v] = dist(u, v), from[v] = u;
    }
    for (size_t a = 0; a < n; ++a) {
        std::vector<size_t> order;
        for (size_t b = 0; b < n; ++b)
            if (b != a) order.push_back(b);
        std::sort(order.begin(), order.end(),
                  [&](size_t p, size_t q) { return dist(a, p) < dist(a, q); });
        // Reads two neighbours without checking, so the table needs at least three towns. The 560
        // limit applies only to these extra roads.
        for (size_t k = 0; k < 2; ++k) {
            std::pair<size_t, size_t> e{std::min(a, order[k]), std::max(a, order[k])};
            if (dist(a, order[k]) < 560 && std::find(edges.begin(), edges.end(), e) == edges.end())
                edges.push_back(e);
        }
    }
    cairo_t* cr = map.Cr();
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Rng rng(91);
    std::vector<std::vector<Point>> paths;
    for (auto [a, b] : edges) {
        const CitySite& p = kCitySites[a];
        const CitySite& q = kCitySites[b];
        double x0 = TownX(p), y0 = TownY(p), x1 = TownX(q), y1 = TownY(q);
        double len = std::hypot(x1 - x0, y1 - y0);
        // Unit vector at right angles to the straight line, used to push points sideways. Two
        // towns at the same spot would make len zero.
        double nx = -(y1 - y0) / len, ny = (x1 - x0) / len;
        double bend = rng.Range(-0.12, 0.12) * len;
        std::vector<Point> path;
        // About one point per 12 pixels, but at least 8 steps: a length of 600 gives 50.
        int steps = std::max(8, static_cast<int>(len / 12));
        for (int i = 0; i <= steps; ++i) {
            double t = static_cast<double>(i) / steps;
            // The sine is zero at both ends, so bend and wiggle vanish there and the road meets
            // both town centres.
            double s = std::sin(t * M_PI);
            double wig = kGrain.At(static_cast<double>(a) * 7.0 + t * len / 70.0,
                                   static_cast<double>(b) * 3.0) *
                         14.0 * s;
            path.push_back({x0 + (x1 - x0) * t + nx * (bend * s + wig),
                            y0 + (y1 - y0) * t + ny * (bend * s + wig)});
        }
        for (const Point& pt : path) MarkClear(pt.x, pt.y);
        paths.push_back(path);
    }
    // Each pass covers all roads before the next begins, so at a crossing no dark edge is drawn
    // over another road's surface.
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& path : paths) {
            cairo_move_to(cr, path[0].x, path[0].y);
            for (size_t i = 1; i < path.size(); ++i) cairo_line_to(cr, path[i].x, path[i].y);
            if (pass == 0) {
                Painter::SetColour(cr, 0x4A3A22, 0.55);
                cairo_set_line_width(cr, 8);
            }
            if (pass == 1) {
                Painter::SetColour(cr, 0xB89A66);
                cairo_set_line_width(cr, 5);
            }
            if (pass == 2) {
                Painter::SetColour(cr, 0xD8C08A, 0.8);
                cairo_set_line_width(cr, 1.5);
                const double dash[2] = {6, 9};
                // Set only in the last pass, because a dash pattern stays in force until the
                // restore below.
                cairo_set_dash(cr, dash, 2, 0);
            }
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
    // wooden bridges where a road crosses a river
    for (const auto& road : paths)
        for (const auto& river : rivers)
            for (size_t i = 1; i < road.size(); ++i)
                for (size_t j = 4; j < river.size(); j += 4) {
                    const Point& a = road[i - 1];
                    const Point& b = road[i];
                    const Point& c = river[j - 4];
                    const Point& d = river[j];
                    // Solves for the crossing of a road piece and a river piece. A value near zero
                    // means they are parallel, and the division below would fail.
                    double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
                    if (std::fabs(den) < 1e-9) continue;
                    double t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
                    double u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
                    // t and u are the fractions along road and river; both must lie in 0..1 for
                    // the pieces themselves to meet, not just their extended lines.
                    if (t < 0 || t > 1 || u < 0 || u > 1) continue;
                    double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
                    double angle = std::atan2(b.y - a.y, b.x - a.x);
                    // Repeats the river's width formula so that the deck fits the water. Halfway
                    // down the river it gives 6.5, and the deck is 2 * 6.5 + 8 = 21 long. Change
                    // both together.
                    double width =
                        2.5 + static_cast<double>(j) / static_cast<double>(river.size()) * 8.0;
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    cairo_rotate(cr, angle);
                    Painter::SetColour(cr, 0x2A1A0C, 0.6);
                    cairo_rectangle(cr, -width - 4, -4.5, 2 * width + 8, 10);
                    cairo_fill(cr);
                    Painter::SetColour(cr, 0x8A5A2E);
                    cairo_rectangle(cr, -width - 4, -4, 2 * width + 8, 8);
                    cairo_fill(cr);
                    Painter::SetColour(cr, 0x5A3A1C);
                    cairo_set_line_width(cr, 0.8);
                    for (double k = -width - 2; k < width + 4; k += 2.5) {
                        cairo_move_to(cr, k, -4);
                        cairo_line_to(cr, k, 4);
                    }
                    cairo_stroke(cr);
                    cairo_restore(cr);
                }
}

void MapPainter::PaintForests(const Painter& map) const {
    cairo_t* cr = map.Cr();
    Rng rng(123);
    const ValueNoise woods(606);
    struct Tree {
        double x, y, r;
        bool pine;
    };
    std::vector<Tree> trees;
    // One candidate at a random spot in each 13-pixel cell spreads the trees without visible rows.
    for (int gy = 0; gy < kSize; gy += 13)
        for (int gx = 0; gx < kSize; gx += 13) {
            double x = gx + rng.Range(0, 13), y = gy + rng.Range(0, 13);
            double e = GridAt(height, x, y);
            if (e < 0.05 || e > 0.62) continue;
            double density = woods.Fractal(x / 230.0, y / 230.0, 4) + GridAt(moist, x, y) * 0.5;
            if (density < 0.16) continue;
            // Depends on PaintRivers and PaintRoads having run, since their marks keep trees out
            // of the water and off the roads.
            if (CityDistance(x, y) < 60 || IsClear(x, y)) continue;
            trees.push_back({x, y, rng.Range(5.0, 8.5) * (e > 0.4 ? 0.85 : 1.0), e > 0.38});
        }
    // Drawn from top to bottom, so a lower tree overlaps the one behind it. The peaks are sorted
    // for the same reason.
    std::sort(trees.begin(), trees.end(), [](const Tree& a, const Tree& b) { return a.y < b.y; });
    cairo_save(cr);
    for (const Tree& t : trees) {
        Painter::SetColour(cr, 0x1E2E14, 0.45);
        cairo_arc(cr, t.x + 2.5, t.y + 2.5, t.r, 0, 2 * M_PI);
        cairo_fill(cr);
        if (t.pine) {
            cairo_move_to(cr, t.x, t.y - t.r * 1.5);
            cairo_line_to(cr, t.x + t.r * 0.9, t.y + t.r * 0.7);
            cairo_line_to(cr, t.x - t.r * 0.9, t.y + t.r * 0.7);
            cairo_close_path(cr);
            Painter::SetColour(cr, 0x2A5230);
            cairo_fill(cr);
            cairo_move_to(cr, t.x, t.y - t.r * 1.5);
            cairo_line_to(cr, t.x - t.r * 0.9, t.y + t.r * 0.7);
            cairo_line_to(cr, t.x - t.r * 0.1, t.y + t.r * 0.5);
            cairo_close_path(cr);
            Painter::SetColour(cr, 0x44744A);
            cairo_fill(cr);
        } else {
            Painter::SetColour(cr, 0x2C5A22);
            cairo_arc(cr, t.x, t.y, t.r, 0, 2 * M_PI);
            cairo_fill(cr);
            Painter::SetColour(cr, 0x4E8A34);
            cairo_arc(cr, t.x - t.r * 0.3, t.y - t.r * 0.3, t.r * 0.55, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void MapPainter::PaintMountains(const Painter& map) const {
    cairo_t* cr = map.Cr();
    Rng rng(321);
    struct Peak {
        double x, y, s;
    };
    std::vector<Peak> peaks;
    for (int gy = 0; gy < kSize; gy += 30)
        for (int gx = 0; gx < kSize; gx += 30) {
            double x = gx + rng.Range(0, 30), y = gy + rng.Range(0, 30);
            double e = GridAt(height, x, y);
            // Peaks begin at 0.58 while trees reach 0.62, so in between the two mix and the peaks,
            // painted later, cover the trees.
            if (e < 0.58 || CityDistance(x, y) < 70) continue;
            // Higher ground gives larger peaks: height 0.78 yields 14 + 10 = 24, plus up to 6 at
            // random.
            peaks.push_back({x, y, 14 + (e - 0.58) * 50 + rng.Range(0, 6)});
        }
    std::sort(peaks.begin(), peaks.end(), [](const Peak& a, const Peak& b) { return a.y < b.y; });
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const Peak& p : peaks) {
        double s = p.s;
        cairo_move_to(cr, p.x - s, p.y + s * 0.5);
        cairo_line_to(cr, p.x - s * 0.1, p.y - s * 0.9);
        cairo_line_to(cr, p.x + s * 1.1, p.y + s * 0.5);
        cairo_close_path(cr);
        Painter::SetColour(cr, 0x6E6052);
        cairo_fill(cr);
        cairo_move_to(cr, p.x - s * 0.1, p.y - s * 0.9);
        cairo_line_to(cr, p.x + s * 1.1, p.y + s * 0.5);
        cairo_line_to(cr, p.x + s * 0.15, p.y + s * 0.5);
        cairo_close_path(cr);
        Painter::SetColour(cr, 0x4A4036);
        cairo_fill(cr);
        cairo_move_to(cr, p.x - s * 0.1, p.y - s * 0.9);
        cairo_line_to(cr, p.x - s * 0.42, p.y - s * 0.38);
        cairo_line_to(cr, p.x - s * 0.18, p.y - s * 0.46);
        cairo_line_to(cr, p.x + s * 0.05, p.y - s * 0.3);
        cairo_line_to(cr, p.x + s * 0.32, p.y - s * 0.42);
        cairo_close_path(cr);
        Painter::SetColour(cr, 0xF0F0F4);
        cairo_fill(cr);
        // Left open so that only the two slopes are outlined and the foot blends into the ground.
        cairo_move_to(cr, p.x - s, p.y + s * 0.5);
        cairo_line_to(cr, p.x - s * 0.1, p.y - s * 0.9);
        cairo_line_to(cr, p.x + s * 1.1, p.y + s * 0.5);
        Painter::SetColour(cr, 0x2E261E, 0.8);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void MapPainter::PaintTowns(const Painter& map) const {
    cairo_t* cr = map.Cr();
    for (size_t i = 0; i < std::size(kCitySites); ++i) {
        const CitySite& c = kCitySites[i];
        Rng rng(1000 + i);
        double bx = c.mapX, by = 1872 - c.mapY;  // top-left of the 48x48 box
        cairo_save(cr);
        // From here to the restore, coordinates are relative to the town's box.
        cairo_translate(cr, bx, by);
        // trodden ground
        cairo_pattern_t* g = cairo_pattern_create_radial(24, 26, 4, 24, 26, 34);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.70, 0.60, 0.42, 1);
        cairo_pattern_add_color_stop_rgba(g, 0.7, 0.64, 0.55, 0.38, 0.9);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.64, 0.55, 0.38, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, 24, 26, 34, 0, 2 * M_PI);
        cairo_fill(cr);
        // The context holds its own reference while the pattern is its source, so this only gives
        // up ours.
        cairo_pattern_destroy(g);
        // wall
        Painter::SetColour(cr, 0x2A241E, 0.5);
        cairo_rectangle(cr, 4, 6, 42, 42);
        cairo_fill(cr);
        Painter::SetColour(cr, 0x9A9288);
        cairo_rectangle(cr, 2, 4, 44, 42);
        cairo_fill(cr);
        Painter::SetColour(cr, 0xC8B890);
        cairo_rectangle(cr, 5, 7, 38, 36);
        cairo_fill(cr);
        Painter::SetColour(cr, 0x4A4238);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 2.5, 4.5, 43, 41);
        cairo_stroke(cr);
        for (int k = 0; k < 11; ++k) {
            Painter::SetColour(cr, 0x6E665C);
            cairo_rectangle(cr, 3 + k * 4, 3, 2, 2);
            cairo_fill(cr);
        }
        // houses
        const uint32_t roofs[4] = {0xA8402A, 0x8E3422, 0xB85A30, 0x7A4A3A};
        for (int k = 0; k < 9; ++k) {
            const int houseRow = k / 3;
            double hx = 7 + (k % 3) * 11 + rng.Range(-1, 1),
                   hy = 9 + houseRow * 11 + rng.Range(-1, 1);
            // Leaves the middle of the 3 by 3 block for the keep. The offsets are drawn before
            // this test, so moving it would shift the houses that follow.
            if (k == 4) continue;
            Painter::SetColour(cr, 0x3A2A1A, 0.5);
            cairo_rectangle(cr, hx + 1, hy + 1, 9, 8);
            cairo_fill(cr);
            Painter::SetColour(cr, 0xE8DCC0);
            cairo_rectangle(cr, hx, hy + 4, 9, 5);
            cairo_fill(cr);
            Painter::SetColour(cr, roofs[rng.Int(0, 3)]);
            cairo_move_to(cr, hx - 0.5, hy + 4.5);
            cairo_line_to(cr, hx + 4.5, hy);
            cairo_line_to(cr, hx + 9.5, hy + 4.5);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        // keep or castle in the middle
        double s = c.capital ? 8 : 5.5;
        Painter::SetColour(cr, 0x3A3028, 0.5);
        cairo_rectangle(cr, 24 - s + 2, 26 - s + 2, 2 * s, 2 * s);
        cairo_fill(cr);
        Painter::SetColour(cr, c.capital ? 0xD8D0C0 : 0xB0A898);
        cairo_rectangle(cr, 24 - s, 26 - s, 2 * s, 2 * s);
        cairo_fill(cr);
        Painter::SetColour(cr, c.capital ? 0x2E4E9A : 0x5A4A3A);
        cairo_move_to(cr, 24 - s - 1, 26 - s + 1);
        cairo_line_to(cr, 24, 26 - s - (c.capital ? 9 : 6));
        cairo_line_to(cr, 24 + s + 1, 26 - s + 1);
        cairo_close_path(cr);
        cairo_fill(cr);
        if (c.capital) {
            Painter::SetColour(cr, 0x3A2A1A);
            cairo_set_line_width(cr, 1);
            cairo_move_to(cr, 24.5, 26 - s - 9);
            cairo_line_to(cr, 24.5, 26 - s - 17);
            cairo_stroke(cr);
            Painter::SetColour(cr, 0xE8C040);
            cairo_move_to(cr, 25, 26 - s - 17);
            cairo_line_to(cr, 33, 26 - s - 14.5);
            cairo_line_to(cr, 25, 26 - s - 12);
            cairo_close_path(cr);
            cairo_fill(cr);
            for (int k = 0; k < 4; ++k) {
                // The two bits of k pick the corner: 0 is top left, 1 top right, 2 bottom left and
                // 3 bottom right.
                double tx = (k & 1) ? 43 : 5, ty = (k & 2) ? 43 : 7;
                Painter::SetColour(cr, 0x9A9288);
                cairo_arc(cr, tx, ty, 4, 0, 2 * M_PI);
                cairo_fill(cr);
                Painter::SetColour(cr, 0x2E4E9A);
                cairo_arc(cr, tx, ty, 2.2, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
        Painter::SetColour(cr, 0x2A2018);
        cairo_rectangle(cr, 22, 26 + s - 4, 4, 4);
        cairo_fill(cr);
        cairo_restore(cr);
        // Placed after the restore because bx and by are already map coordinates and would
        // otherwise be added twice.
        map.CentredText(c.name, bx + 24, by + 48 + 10, 15, 0xFFF6DC, 0x20140A, 1.6);
    }
}

// Averages each 10 by 10 block of the map into one small pixel, so the map must be at least ten
// times the copy's size both ways. Dividing by 100 gives the mean, and the 1.06 brightens it, with
// Pack capping the result.
void MapPainter::PaintMini(const Painter& map, const Painter& mini) const {
    map.Flush();
    mini.Flush();
    for (int my = 0; my < mini.Height(); ++my) {
        uint32_t* out = mini.Row(my);
        for (int mx = 0; mx < mini.Width(); ++mx) {
            double r = 0, g = 0, b = 0;
            for (int y = my * 10; y < my * 10 + 10; ++y) {
                const uint32_t* row = map.Row(y);
                for (int x = mx * 10; x < mx * 10 + 10; ++x) {
                    r += (row[x] >> 16) & 255;
                    g += (row[x] >> 8) & 255;
                    b += row[x] & 255;
                }
            }
            out[mx] = Pack(r / 100 * 1.06, g / 100 * 1.06, b / 100 * 1.06);
        }
    }
    mini.MarkDirty();
    cairo_t* cr = mini.Cr();
    for (size_t i = 0; i < std::size(kCitySites); ++i) {
        const CitySite& c = kCitySites[i];
        // miniY counts upwards, hence the subtraction. The dark square is one pixel larger on each
        // side and so leaves a border round the light one.
        double x = c.miniX - 4, y = 470 - c.miniY;  // the owner mark's 6x6 box
        Painter::SetColour(cr, 0x201810);
        cairo_rectangle(cr, x - 1, y - 1, 8, 8);
        cairo_fill(cr);
        Painter::SetColour(cr, 0xF0E8D0);
        cairo_rectangle(cr, x, y, 6, 6);
        cairo_fill(cr);
    }
}

// Terrain comes first because it overwrites each pixel. Rivers precede roads for the bridges, and
// both precede the trees.
void MapPainter::Paint(const Painter& map, const Painter& mini) {
    PaintTerrain(map);
    PaintWaves(map);
    PaintFields(map);
    PaintRivers(map);
    PaintRoads(map);
    PaintForests(map);
    PaintMountains(map);
    // Taken before the towns are painted, so the copy shows its own small marks instead of
    // shrunken houses and unreadable names.
    PaintMini(map, mini);
    PaintTowns(map);
}
