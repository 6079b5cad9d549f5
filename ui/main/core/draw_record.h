// What has been drawn on the play field and still shows, kept so that the
// field's picture can be drawn afresh at another device pixel ratio when the
// window moves to a screen of another scale. A filled rectangle covers every
// earlier drawing of the same rectangle and an outline every earlier outline
// of it, so the record holds at most a fill and an outline per rectangle (two
// per cell) however long the game runs; what remains is replayed in the order
// it was drawn.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "window_port.h"

class DrawRecord {
  public:
    struct Drawing {
        int x1, y1, x2, y2;  // twips, as WindowPort::drawRect has them
        Rgb colour;
        bool filled;
    };

    void add(const Drawing& drawing);
    // Every drawing that still shows, the oldest first.
    std::vector<Drawing> replay() const;
    // How many drawings the record holds.
    std::size_t size() const;

  private:
    struct Layer {
        Rgb colour;
        std::uint64_t order = 0;  // 0: none
    };
    struct Slot {
        int x1, y1, x2, y2;
        Layer fill, outline;
    };
    std::unordered_map<std::uint64_t, Slot> slots_;
    std::uint64_t order_ = 0;
};
