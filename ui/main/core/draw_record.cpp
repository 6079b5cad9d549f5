// The play field's drawings by rectangle, replayed in drawing order.
#include "draw_record.h"

#include <algorithm>

namespace {

// The four corners of a rectangle in one key: each is a 16-bit twip value.
std::uint64_t keyOf(int x1, int y1, int x2, int y2) {
    // Going through 16 bits first keeps a negative coordinate inside its own part: -1 becomes
    // 0xFFFF instead of setting the bits of the corners above it.
    auto part = [](int v) { return std::uint64_t(std::uint16_t(v)); };
    return part(x1) << 48 | part(y1) << 32 | part(x2) << 16 | part(y2);
}

}  // namespace

void DrawRecord::add(const Drawing& d) {
    // A rectangle drawn before keeps its slot and layers; only a new one gets an empty slot.
    Slot& slot =
        slots_.try_emplace(keyOf(d.x1, d.y1, d.x2, d.y2), Slot{d.x1, d.y1, d.x2, d.y2, {}, {}}).first->second;
    // Raised before use, so the first drawing gets 1 and 0 stays free to mean an empty layer.
    ++order_;
    if (d.filled) {
        slot.fill = {d.colour, order_};
        // The new fill hides the outline, while an outline drawn later leaves the fill showing
        // around it.
        slot.outline = {};
    } else {
        slot.outline = {d.colour, order_};
    }
}

std::vector<DrawRecord::Drawing> DrawRecord::replay() const {
    std::vector<std::pair<std::uint64_t, Drawing>> ordered;
    ordered.reserve(size());
    for (const auto& entry : slots_) {
        const Slot& s = entry.second;
        if (s.fill.order) ordered.push_back({s.fill.order, {s.x1, s.y1, s.x2, s.y2, s.fill.colour, true}});
        if (s.outline.order)
            ordered.push_back({s.outline.order, {s.x1, s.y1, s.x2, s.y2, s.outline.colour, false}});
    }
    // The map keeps no drawing order; the order numbers are unique, so sorting by them restores it
    // exactly.
    std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Drawing> drawings;
    drawings.reserve(ordered.size());
    for (const auto& entry : ordered) drawings.push_back(entry.second);
    return drawings;
}

std::size_t DrawRecord::size() const {
    std::size_t count = 0;
    for (const auto& entry : slots_)
        count += (entry.second.fill.order ? 1 : 0) + (entry.second.outline.order ? 1 : 0);
    return count;
}
