// The play field's record of what shows: a fill covers every earlier drawing of
// its rectangle, an outline every earlier outline of it; other rectangles keep
// their order; and a long game keeps the record at two drawings per cell.
#include "draw_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr Rgb kBlue{0, 0, 255}, kRed{128, 0, 0}, kYellow{255, 255, 0};

// Cell (2,3) becomes 100, 200 to 185, 285, leaving a strip of 15 free at the right and bottom. Two
// drawings of one cell therefore have equal rectangles, and those of different cells do not
// overlap.
DrawRecord::Drawing Cell(int x, int y, Rgb colour, bool filled) {
    return {(x - 1) * 100, (y - 1) * 100, x * 100 - 15, y * 100 - 15, colour, filled};
}

// Compares the kind of drawing and the colour as well as the corners, since a fill and an outline
// of one cell share their rectangle.
bool Same(const DrawRecord::Drawing& a, const DrawRecord::Drawing& b) {
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.colour == b.colour &&
           a.filled == b.filled;
}

TEST(DrawRecord, ReplaysWhatStillShowsInDrawingOrder) {
    using D = DrawRecord::Drawing;
    // Overlaps the nine cells from (1,1) to (3,3) but equals none of their rectangles, so it
    // neither removes a drawing of a cell nor is removed by one. In the last case the yellow fill
    // drops the blue one from before wide and goes to the end, which leaves wide, then yellow.
    const D wide{0, 0, 300, 300, kRed, true};
    struct Case {
        const char* name;
        std::vector<D> drawn, shows;
    } cases[] = {
        {"a fill, then an outline of it",
         {Cell(1, 1, kBlue, true), Cell(1, 1, kRed, false)},
         {Cell(1, 1, kBlue, true), Cell(1, 1, kRed, false)}},
        {"an outline covered by a fill",
         {Cell(1, 1, kRed, false), Cell(1, 1, kBlue, true)},
         {Cell(1, 1, kBlue, true)}},
        {"an outline covered by an outline",
         {Cell(1, 1, kBlue, true), Cell(1, 1, kRed, false), Cell(1, 1, kYellow, false)},
         {Cell(1, 1, kBlue, true), Cell(1, 1, kYellow, false)}},
        {"a fill covered by a fill",
         {Cell(2, 3, kBlue, true), Cell(2, 3, kYellow, true)},
         {Cell(2, 3, kYellow, true)}},
        {"an overlapping rectangle between two drawings of a cell",
         {Cell(1, 1, kBlue, true), wide, Cell(1, 1, kYellow, false)},
         {Cell(1, 1, kBlue, true), wide, Cell(1, 1, kYellow, false)}},
        {"a cell drawn again after an overlapping rectangle",
         {Cell(1, 1, kBlue, true), wide, Cell(1, 1, kYellow, true)},
         {wide, Cell(1, 1, kYellow, true)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawRecord record;
        for (const D& d : c.drawn) record.add(d);
        const std::vector<D> replay = record.replay();
        // Stops here on a wrong count, because the loop below indexes both lists by the replay's
        // size.
        ASSERT_EQ(replay.size(), c.shows.size());
        EXPECT_EQ(record.size(), c.shows.size());
        for (std::size_t i = 0; i < replay.size(); ++i)
            EXPECT_TRUE(Same(replay[i], c.shows[i])) << "drawing " << i;
    }
}

TEST(DrawRecord, ALongGameKeepsAtMostAFillAndAnOutlinePerCell) {
    DrawRecord record;
    for (int round = 0; round < 20; ++round)
        for (int y = 1; y <= 60; ++y)
            for (int x = 1; x <= 80; ++x) {
                // The fill comes first and drops the previous round's fill and outline of the
                // cell; the outline then joins it. Of 20 x 4800 x 2 = 192000 drawings, 9600
                // remain.
                record.add(Cell(x, y, round % 2 ? kBlue : kRed, true));
                record.add(Cell(x, y, kYellow, false));
            }
    EXPECT_EQ(record.size(), 2u * 80 * 60);
}

}  // namespace
