#include "desktop/render/batches.h"

#include <algorithm>

namespace pelvaro {

void Batches::clear() {
    vertices.clear();
    batches_.clear();
}

void Batches::add(const DrawState& state, const Rect& area, std::span<const std::uint32_t> indices) {
    if (indices.empty()) return;
    Batch& batch = batchFor(state, area);
    batch.firstIndices.push_back(batch.indices.size());
    batch.indices.insert(batch.indices.end(), indices.begin(), indices.end());
    batch.areas.push_back(area);
}

// Solids go nearest first, so that the depth test spares the shading of what they hide.
void Batches::gatherIndices(std::vector<std::uint32_t>& indices) const {
    indices.clear();
    for (const Batch& batch : batches_) {
        if (batch.state.cover != Cover::Solid) {
            indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
            continue;
        }
        auto end = batch.indices.end();
        for (auto first = batch.firstIndices.rbegin(); first != batch.firstIndices.rend(); ++first) {
            const auto begin = batch.indices.begin() + static_cast<std::ptrdiff_t>(*first);
            indices.insert(indices.end(), begin, end);
            end = begin;
        }
    }
}

std::size_t Batches::firstUnsampled() const {
    std::vector<Rect> bodies;
    for (const Batch& batch : batches_) {
        if (hasBody(batch.state.cover)) bodies.insert(bodies.end(), batch.areas.begin(), batch.areas.end());
    }
    const auto liesOverABody = [&](const Batch& batch) {
        return std::ranges::any_of(batch.areas, [&](const Rect& area) {
            return std::ranges::any_of(bodies, [&](const Rect& body) { return overlap(area, body); });
        });
    };
    std::size_t first = batches_.size();
    while (first > 0 && !needsSamples(batches_[first - 1].state.paint) &&
           !liesOverABody(batches_[first - 1])) {
        --first;
    }
    return first;
}

bool Batches::hasDepth() const {
    return std::ranges::any_of(batches_, [](const Batch& batch) { return hasBody(batch.state.cover); });
}

// A blended thing may join an earlier batch as long as it thereby passes nothing that it overlaps.
Batch& Batches::batchFor(const DrawState& state, const Rect& area) {
    const bool solid = state.cover == Cover::Solid;
    const auto isInTheWay = [&](const Rect& other) { return overlap(area, other); };
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->state == state) return *batch;
        if (!solid && batch->state.cover != Cover::Solid && std::ranges::any_of(batch->areas, isInTheWay))
            break;
    }
    // The globe is the largest thing to fill, so it goes first: a software renderer fills it while it is
    // handed the rest, which saves more time than what the other solids hide would.
    auto place = batches_.end();
    if (solid && state.paint == Paint::Globe) {
        place = batches_.begin();
    } else if (solid) {
        place = std::ranges::find_if(batches_,
                                     [](const Batch& batch) { return batch.state.cover != Cover::Solid; });
    }
    return *batches_.insert(place, Batch{state});
}

}  // namespace pelvaro
