/*
 * Turns street rectangles into the pieces to paint. The constructor widens each street into a
 * pavement and a kerb, then pairs each street along x with those along y. Each crossing yields a
 * junction and a cut in both streets. Roads come last, in a second pass, because a street's cuts
 * are complete only after all pairs have been seen.
 */
#include "game/maps/StreetLayout.h"

#include <algorithm>

namespace {
using Area = MapTemplate::Area;

struct Span {
    float from = 0;
    float to = 0;
};

// A square street counts as running along x, so each street has exactly one direction.
bool AlongX(const Area& street) {
    return street.sizeX >= street.sizeY;
}

Span SpanX(const Area& a) {
    return {a.x - a.sizeX / 2, a.x + a.sizeX / 2};
}

Span SpanY(const Area& a) {
    return {a.y - a.sizeY / 2, a.y + a.sizeY / 2};
}

// Strict comparisons: streets that merely touch at an edge form no junction.
bool Overlap(const Span& a, const Span& b) {
    return a.from < b.to && b.from < a.to;
}

Area FromSpans(const Span& x, const Span& y) {
    return {(x.from + x.to) / 2, (y.from + y.to) / 2, x.to - x.from, y.to - y.from};
}

Span Clip(const Span& span, float half) {
    return {std::max(span.from, -half), std::min(span.to, half)};
}

// The street widened across by `side` on both sides, kept inside the map.
Area Widened(const Area& street, float side, float half) {
    const bool alongX = AlongX(street);
    Span x = SpanX(street), y = SpanY(street);
    // A reference, so that the widening lands in x or y itself before both are clipped.
    Span& across = alongX ? y : x;
    across = Clip({across.from - side, across.to + side}, half);
    return FromSpans(Clip(x, half), Clip(y, half));
}

// The street along its length with the crossings' spans cut out.
void AddRoads(const Area& street, std::vector<Span> cuts, std::vector<Area>& roads) {
    const bool alongX = AlongX(street);
    const Span length = alongX ? SpanX(street) : SpanY(street);
    const Span width = alongX ? SpanY(street) : SpanX(street);
    // The sweep below moves one way only, so the cuts must come in order of their start.
    std::sort(cuts.begin(), cuts.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    float start = length.from;
    auto add = [&](float end) {
        // Drops empty, negative and sliver stretches, as when a cut begins at the street's end.
        if (end - start > 0.01f)
            roads.push_back(alongX ? FromSpans({start, end}, width) : FromSpans(width, {start, end}));
    };
    for (const Span& cut : cuts) {
        add(std::min(cut.from, length.to));
        // Cuts may overlap, so start never moves back: on a street from -50 to 50, cuts 10 to 16
        // and 12 to 20 leave roads -50 to 10 and 20 to 50.
        start = std::max(start, cut.to);
    }
    add(length.to);
}
} // namespace

StreetLayout::StreetLayout(const std::vector<Area>& streets, float mapSize) {
    const float half = mapSize / 2;
    std::vector<std::vector<Span>> cuts(streets.size());
    for (size_t i = 0; i < streets.size(); ++i) {
        pavements.push_back(Widened(streets[i], kPavementWidth, half));
        kerbs.push_back(Widened(streets[i], kKerbWidth, half));
        // Pairs are handled from the x side only, so that each crossing is recorded once.
        if (!AlongX(streets[i]))
            continue;
        for (size_t j = 0; j < streets.size(); ++j) {
            if (AlongX(streets[j]) || !Overlap(SpanX(streets[i]), SpanX(streets[j])) ||
                !Overlap(SpanY(streets[i]), SpanY(streets[j])))
                continue;
            // Across the whole width of both streets, so that a street ending inside the
            // other leaves no stretch of road beside the junction.
            const Span x = SpanX(streets[j]), y = SpanY(streets[i]);
            junctions.push_back(FromSpans(x, y));
            cuts[i].push_back(x);
            cuts[j].push_back(y);
        }
    }
    for (size_t i = 0; i < streets.size(); ++i)
        AddRoads(streets[i], cuts[i], roads);
}
