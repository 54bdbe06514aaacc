#pragma once

#include <cstddef>
#include <vector>

// The two ways a fill walks the 4-connected area around a seed, apart from what counts as paintable and
// how a pixel is painted. Pixels are named by their index y * width + x.
namespace Mirabeck::Coloring::FillTraversal {

struct Point {
    int x = 0;
    int y = 0;
};

// Row y - dy was painted from left to right; row y is still to be explored there.
struct Segment {
    int y, left, right, dy;
};

// A row run at a time, in no particular order: for paint that draws no random numbers. `fillable(index)`
// says whether a pixel is still to be painted; `paint(index)` paints it and makes it no longer fillable.
// Popping a segment explores row y there, and only the overhang of a new run beyond that range is looked
// at again in the direction it came from. The seed must be fillable.
template <class Fillable, class Paint>
void Spans(int width, int height, Point start, std::vector<Segment>& segments, Fillable fillable,
           Paint paint) {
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
        auto open = [&](int x) { return fillable(row + x); };
        int x = s.left;
        while (x >= 0 && open(x)) {
            paint(row + x--);
        }
        bool inRun = x < s.left;
        int runLeft = x + 1;
        if (inRun) {
            if (runLeft < s.left) {
                push(y, runLeft, s.left - 1, -s.dy);
            }
            x = s.left + 1;
        }
        while (true) {
            if (inRun) {
                while (x < width && open(x)) {
                    paint(row + x++);
                }
                push(y, runLeft, x - 1, s.dy);
                if (x > s.right + 1) {
                    push(y, s.right + 1, x - 1, -s.dy);
                }
            }
            for (++x; x <= s.right && !open(x); ++x) {
            }
            if (x > s.right) {
                break;
            }
            runLeft = x;
            inRun = true;
        }
    }
}

// Breadth-first in the order of a queue that takes the neighbours right, left, up, down: for paint whose
// random draws follow that order. `claim(index)` admits a fillable pixel and marks it, so it is claimed
// once; it runs when a pixel is queued, not when it is painted, so the painting order stays that of a
// queue which would hold duplicates while the queue never needs more than one entry per pixel. The seed
// must be fillable.
template <class Claim, class Paint>
void BreadthFirst(int width, int height, Point start, std::vector<Point>& queue, Claim claim, Paint paint) {
    const std::size_t stride = static_cast<std::size_t>(width);
    auto visit = [&](int x, int y) {
        if (claim(static_cast<std::size_t>(y) * stride + x)) {
            queue.push_back({x, y});
        }
    };
    queue.clear();
    visit(start.x, start.y);
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Point p = queue[head];
        paint(static_cast<std::size_t>(p.y) * stride + p.x);
        if (p.x + 1 < width) {
            visit(p.x + 1, p.y);
        }
        if (p.x > 0) {
            visit(p.x - 1, p.y);
        }
        if (p.y + 1 < height) {
            visit(p.x, p.y + 1);
        }
        if (p.y > 0) {
            visit(p.x, p.y - 1);
        }
    }
}

} // namespace Mirabeck::Coloring::FillTraversal
