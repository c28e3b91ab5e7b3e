#include <algorithm>

#include "document/geometry.h"
#include "editing/arrange.h"

namespace labrix::editing {

namespace {

using document::Geometry;
using document::LabelDocument;
using document::ObjectRef;

enum class Direction { Across, Down };

// Where an object's box lies along one direction, relative to its origin: the origin is a
// different corner of the box for each turn, and a quarter turn swaps width and height.
struct Extent {
    double start = 0.0;
    double length = 0.0;

    double end() const { return start + length; }
    double centre() const { return start + length / 2; }
};

Extent extentOf(double width, double height, std::int32_t turn, Direction direction) {
    if (direction == Direction::Across) {
        switch (turn) {
            case 1: return {0.0, height};
            case 2: return {-width, width};
            case 3: return {-height, height};
            default: return {0.0, width};
        }
    }
    switch (turn) {
        case 1: return {-width, width};
        case 2: return {-height, height};
        case 3: return {0.0, width};
        default: return {0.0, height};
    }
}

Extent extentOf(const Geometry& g, Direction direction) {
    return extentOf(g.width, g.height, g.rotation, direction);
}

// The origin coordinate along the direction.
double Geometry::*originOf(Direction direction) {
    return direction == Direction::Across ? &Geometry::x : &Geometry::y;
}

struct Participant {
    ObjectRef ref;
    Geometry place;
};

// Moves every participant along the direction so that its box's start, end or centre meets
// that of the first one.
void alignOnFirst(std::vector<Participant>& participants, Direction direction, AlignMode mode) {
    const auto origin = originOf(direction);
    const Geometry reference = participants.front().place;
    const Extent referenceExtent = extentOf(reference, direction);
    const double referenceStart = reference.*origin + referenceExtent.start;
    for (Participant& p : participants) {
        const Extent own = extentOf(p.place, direction);
        if (mode == AlignMode::Start) {
            p.place.*origin = referenceStart - own.start;
        } else if (mode == AlignMode::End) {
            // The reference's length is taken as if it had this object's turn, so boxes of the
            // same turn meet with their ends.
            const double referenceLength =
                extentOf(reference.width, reference.height, p.place.rotation, direction).length;
            p.place.*origin = referenceStart + referenceLength - own.end();
        } else {
            p.place.*origin = reference.*origin + referenceExtent.centre() - own.centre();
        }
    }
}

// Spaces the box centres of the inner participants equally between those of the first and the
// last by position along the direction; equal positions keep their selection order.
void spread(std::vector<Participant>& participants, Direction direction) {
    if (participants.size() < 3) return;
    const auto origin = originOf(direction);
    // Every centre is measured with the turn of the last participant, the way labels were
    // always spaced.
    const std::int32_t turn = participants.back().place.rotation;
    const auto centreOffset = [&](const Participant& p) {
        return extentOf(p.place.width, p.place.height, turn, direction).centre();
    };
    std::vector<Participant*> sorted;
    for (Participant& p : participants) sorted.push_back(&p);
    std::stable_sort(sorted.begin(), sorted.end(), [&](const Participant* a, const Participant* b) {
        return a->place.*origin < b->place.*origin;
    });
    const Participant& first = *sorted.front();
    const Participant& last = *sorted.back();
    const double firstCentre = first.place.*origin + centreOffset(first);
    const double lastCentre = last.place.*origin + centreOffset(last);
    const double step = (lastCentre - firstCentre) / static_cast<double>(sorted.size() - 1);
    for (std::size_t k = 1; k + 1 < sorted.size(); ++k)
        sorted[k]->place.*origin =
            firstCentre + static_cast<double>(k) * step - centreOffset(*sorted[k]);
}

}  // namespace

document::DocumentChange alignObjects(document::EditHistory& history,
                                      const std::vector<document::ObjectId>& selection,
                                      AlignAxis axis, AlignMode mode) {
    return history.run(kAlignCaption, [&](LabelDocument& document) {
        std::vector<Participant> participants;
        for (const ObjectRef ref : document.refsOf(selection))
            if (ref.kind != document::ObjectKind::Shape)
                participants.push_back({ref, geometry(document, ref).values()});
        if (participants.empty()) return;

        // A column lines up across and spreads down; a row the other way round.
        const Direction lineUp = axis == AlignAxis::Column ? Direction::Across : Direction::Down;
        const Direction spreadOn = axis == AlignAxis::Column ? Direction::Down : Direction::Across;
        if (mode == AlignMode::Spread)
            spread(participants, spreadOn);
        else
            alignOnFirst(participants, lineUp, mode);
        for (const Participant& p : participants) geometry(document, p.ref).assign(p.place);
    });
}

}  // namespace labrix::editing
