#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The ways a fill walks the 4-connected area around a seed, apart from what counts as paintable and how a
// pixel is painted: a row run at a time in no particular order, or breadth-first. Pixels are named by their
// index y * width + x, or by their cell in a padded grid.
namespace Mirabeck::Coloring::FillTraversal {

struct Point {
    int x = 0;
    int y = 0;
};

// Row y - dy was painted from left to right; row y is still to be explored there.
struct Segment {
    int y, left, right, dy;
};

// A row run at a time, in no particular order: for paint that draws no random numbers. Rows are named by
// the index of their first pixel; `runs` answers for a row:
//   OpenEnd(row, x, end): the first x' in [x, end) whose pixel is not fillable, end when all are;
//   OpenStart(row, x): the leftmost x' <= x with every pixel of [x', x] fillable, x + 1 when x is not;
//   ClosedEnd(row, x, end): the first x' in [x, end) whose pixel is fillable, end when none is (x when
//   x >= end);
//   Paint(row, left, right): paints [left, right), which makes those pixels no longer fillable.
// Popping a segment explores row y there, and only the overhang of a new run beyond that range is looked
// at again in the direction it came from. The seed must be fillable.
template <class Runs>
void SpanRuns(int width, int height, Point start, std::vector<Segment>& segments, Runs& runs) {
    const std::size_t stride = static_cast<std::size_t>(width);
    auto push = [&](int y, int left, int right, int dy) {
        if (y + dy >= 0 && y + dy < height) {
            segments.push_back({y, left, right, dy});
        }
    };
    segments.clear();
    push(start.y, start.x, start.x, 1);
    push(start.y + 1, start.x, start.x, -1);
    while (!segments.empty()) {
        const Segment s = segments.back();
        segments.pop_back();
        const int y = s.y + s.dy;
        const std::size_t row = static_cast<std::size_t>(y) * stride;
        int x = s.left;
        int runLeft = runs.OpenStart(row, s.left);
        bool inRun = runLeft <= s.left;
        if (inRun) {
            if (runLeft < s.left) {
                push(y, runLeft, s.left - 1, -s.dy);
            }
            x = s.left + 1;
        }
        while (true) {
            if (inRun) {
                x = runs.OpenEnd(row, x, width);
                runs.Paint(row, runLeft, x);
                push(y, runLeft, x - 1, s.dy);
                if (x > s.right + 1) {
                    push(y, s.right + 1, x - 1, -s.dy);
                }
            }
            x = runs.ClosedEnd(row, x + 1, s.right + 1);
            if (x > s.right) {
                break;
            }
            runLeft = x;
            inRun = true;
        }
    }
}

// SpanRuns a pixel at a time: `fillable(index)` says whether a pixel is still to be painted; `paint(index)`
// paints it and makes it no longer fillable.
template <class FillablePixel, class PaintPixel>
void Spans(int width, int height, Point start, std::vector<Segment>& segments, FillablePixel fillable,
           PaintPixel paint) {
    struct PixelRuns {
        FillablePixel& fillable;
        PaintPixel& paint;
        int OpenEnd(std::size_t row, int x, int end) {
            while (x < end && fillable(row + x)) {
                ++x;
            }
            return x;
        }
        int OpenStart(std::size_t row, int x) {
            while (x >= 0 && fillable(row + x)) {
                --x;
            }
            return x + 1;
        }
        int ClosedEnd(std::size_t row, int x, int end) {
            while (x < end && !fillable(row + x)) {
                ++x;
            }
            return x;
        }
        void Paint(std::size_t row, int left, int right) {
            for (int x = left; x < right; ++x) {
                paint(row + x);
            }
        }
    } runs{fillable, paint};
    SpanRuns(width, height, start, segments, runs);
}

// The grid CellGridBreadthFirst walks, made from one of width x height cells (0 where a pixel may be
// queued): rows of PaddedStride(width) cells behind a row of `blocked`, each row ending in `blocked`.
inline std::size_t PaddedStride(int width) {
    return static_cast<std::size_t>(width) + 1;
}
inline std::size_t PaddedCell(int width, Point p) {
    return (static_cast<std::size_t>(p.y) + 1) * PaddedStride(width) + static_cast<std::size_t>(p.x);
}
inline void PadCells(std::span<const std::uint8_t> cells, int width, int height, std::uint8_t blocked,
                     std::vector<std::uint8_t>& padded) {
    const std::size_t stride = PaddedStride(width);
    const auto rowCells = static_cast<std::size_t>(width);
    padded.assign(stride * (static_cast<std::size_t>(height) + 2), blocked);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(y * rowCells), rowCells,
                    padded.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    }
}

// Breadth-first in the order of a queue that takes the neighbours right, left, up, down (x + 1, x - 1,
// y + 1, y - 1): for paint whose random draws follow that order. Walks a grid of one byte a pixel, 0 where
// a pixel may be queued: rows of `stride` cells, each row's pixels followed by at least one cell that is
// not 0, and a row of such cells above and below, so that no neighbour needs a bounds check. Pixels are
// named by their cell. A pixel is claimed when it is queued, its cell becoming `queued` (not 0), so the
// order stays that of a queue which would hold duplicates while this one holds each pixel once.
// `visit(cell)` runs for every pixel of the area in that order and may write any value but 0 to its cell. The
// queue is a ring (its size a power of two) holding only the front, which stays in the cache where a queue of
// every pixel would not; it doubles when the front outgrows it. The seed's cell must be 0.
template <class Visit>
void CellGridBreadthFirst(std::uint8_t* cells, std::size_t stride, std::size_t start, std::uint8_t queued,
                          std::vector<std::size_t>& ring, Visit visit) {
    constexpr std::size_t kNeighbours = 4;
    if (ring.size() < 2 * kNeighbours) {
        ring.assign(2 * kNeighbours, 0);
    }
    // Locals, not the vector: the cell stores could alias its members.
    std::size_t* slots = ring.data();
    std::size_t mask = ring.size() - 1;
    std::size_t head = 0;
    std::size_t tail = 0;
    // The slot is written whatever the cell held; only the tail moves on it.
    auto claim = [&](std::size_t cell) {
        const std::uint8_t held = cells[cell];
        slots[tail & mask] = cell;
        tail += held == 0 ? 1 : 0;
        cells[cell] = held == 0 ? queued : held;
    };
    claim(start);
    while (head != tail) {
        if (tail - head + kNeighbours > mask + 1) {
            std::vector<std::size_t> wider(2 * (mask + 1));
            for (std::size_t i = head; i != tail; ++i) {
                wider[i - head] = slots[i & mask];
            }
            tail -= head;
            head = 0;
            ring.swap(wider);
            slots = ring.data();
            mask = ring.size() - 1;
        }
        const std::size_t cell = slots[head++ & mask];
        visit(cell);
        claim(cell + 1);
        claim(cell - 1);
        claim(cell + stride);
        claim(cell - stride);
    }
}

} // namespace Mirabeck::Coloring::FillTraversal
