#include "ui/raster_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace {

using Fixed = int64_t;  // 26.6 or 16.16 as the name says

constexpr Fixed One16 = 1 << 16;
constexpr Fixed Half16 = One16 / 2;

// Nearest integer; no caller meets a value halfway between two.
Fixed Nearest(double v)
{
    const double shifted = v + 0.5;
    const Fixed t = static_cast<Fixed>(shifted);
    return t > shifted ? t - 1 : t;
}

void Plot(const PixelCanvas& canvas, Fixed x, Fixed y, uint32_t pixel)
{
    if (x >= 0 && x < canvas.width && y >= 0 && y < canvas.height)
        canvas.pixels[y * canvas.pixelsPerLine + x] = pixel;
}

inline void FillRow(const PixelCanvas& canvas, int y, Fixed from, Fixed to, uint32_t pixel)
{
    uint32_t* row = canvas.pixels + y * canvas.pixelsPerLine;
    for (Fixed x = std::max<Fixed>(from, 0), end = std::min<Fixed>(to, canvas.width); x < end; ++x) row[x] = pixel;
}

// ------------------------------------------------------------------ one pixel wide

// Cuts the segment to the box, x first, then y; false when nothing is left.
bool ClipThin(double& x1, double& y1, double& x2, double& y2, double xmin, double xmax, double ymin, double ymax)
{
    if (x1 < xmin) {
        if (x2 <= xmin) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) return false;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) return false;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return true;
}

void ThinLine(const PixelCanvas& canvas, QPoint from, QPoint to, uint32_t pixel)
{
    if (from == to) {
        Plot(canvas, from.x(), from.y(), pixel);
        return;
    }
    double x1 = from.x(), y1 = from.y(), x2 = to.x(), y2 = to.y();
    if (!ClipThin(x1, y1, x2, y2, -1, canvas.width + 1, -1, canvas.height + 1)) return;

    // u runs along the major axis, v across it; both 26.6, truncated.
    const bool steep = std::abs(Fixed(x2 * 64) - Fixed(x1 * 64)) < std::abs(Fixed(y2 * 64) - Fixed(y1 * 64));
    Fixed u1 = Fixed((steep ? y1 : x1) * 64), v1 = Fixed((steep ? x1 : y1) * 64);
    Fixed u2 = Fixed((steep ? y2 : x2) * 64), v2 = Fixed((steep ? x2 : y2) * 64);
    if (u1 == u2) return;
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const Fixed step = (v2 - v1) * One16 / (u2 - u1);  // 16.16 across per pixel along
    Fixed v = v1 * 1024 - (step >> 1);
    u1 -= 32;  // the caps: half a pixel beyond each end
    u2 += 32;
    Fixed u = (u1 + 32) >> 6;
    const Fixed uEnd = (u2 + 32) >> 6;
    if (u == uEnd) return;
    v += ((u * 64 + (step > 0 ? 32 : 0) - u1) * step) >> 6;
    for (; u < uEnd; ++u, v += step) {
        if (steep)
            Plot(canvas, v >> 16, u, pixel);
        else
            Plot(canvas, u, v >> 16, pixel);
    }
}

// ------------------------------------------------------------------ two pixels wide

struct Segment {
    Fixed x1, y1, dx, dy, lengthSq;
};

// Whether the centre of pixel (x, y) lies strictly within one pixel of the segment. Exact: the
// offsets are doubled so that the centres' halves become integers.
bool NearSegment(const Segment& s, Fixed x, Fixed y)
{
    const Fixed px = 2 * (x - s.x1) + 1;
    const Fixed py = 2 * (y - s.y1) + 1;
    const Fixed along = px * s.dx + py * s.dy;
    if (along <= 0) return px * px + py * py < 4;
    if (along >= 2 * s.lengthSq) {
        const Fixed qx = px - 2 * s.dx, qy = py - 2 * s.dy;
        return qx * qx + qy * qy < 4;
    }
    const Fixed across = px * s.dy - py * s.dx;
    return across * across < 4 * s.lengthSq;
}

// Widens [lo, hi] to take in [from, to].
void Take(double& lo, double& hi, double from, double to)
{
    lo = std::min(lo, std::min(from, to));
    hi = std::max(hi, std::max(from, to));
}

// The run of pixels of row y whose centres lie within one pixel of the segment, as [first, end);
// looked for between the columns -1 and maxX. A row the pen misses gives an empty span that no
// single side can open.
std::pair<Fixed, Fixed> CapsuleRow(const Segment& s, int y, Fixed maxX)
{
    constexpr double Reach = 1 + 1e-6;  // a hair wide: the exact test below settles the ends
    constexpr double Unbounded = 1e9;
    const double h = y + 0.5 - static_cast<double>(s.y1);
    const double dx = static_cast<double>(s.dx), dy = static_cast<double>(s.dy);
    double lo = Unbounded, hi = -Unbounded;
    for (const auto& [ex, ey] : {std::pair{0.0, 0.0}, std::pair{dx, dy}}) {
        const double d = h - ey;
        if (std::abs(d) < Reach) {
            const double w = std::sqrt(Reach * Reach - d * d);
            Take(lo, hi, ex - w, ex + w);
        }
    }
    // The band along the segment, between the perpendiculars through its ends.
    const double length = std::sqrt(static_cast<double>(s.lengthSq));
    double bandLo = -Unbounded, bandHi = Unbounded;
    if (dy != 0) {
        bandLo = std::min((h * dx - Reach * length) / dy, (h * dx + Reach * length) / dy);
        bandHi = std::max((h * dx - Reach * length) / dy, (h * dx + Reach * length) / dy);
    } else if (std::abs(h * dx) >= Reach * length) {
        bandLo = Unbounded;
    }
    if (dx != 0) {
        const double a = -h * dy / dx, b = (static_cast<double>(s.lengthSq) - h * dy) / dx;
        bandLo = std::max(bandLo, std::min(a, b));
        bandHi = std::min(bandHi, std::max(a, b));
    } else if (h * dy <= 0 || h * dy >= static_cast<double>(s.lengthSq)) {
        bandLo = Unbounded;
    }
    if (bandLo < bandHi) Take(lo, hi, bandLo, bandHi);
    constexpr std::pair<Fixed, Fixed> Missed{std::numeric_limits<Fixed>::max(), std::numeric_limits<Fixed>::min()};
    if (lo > hi) return Missed;

    const double x1 = static_cast<double>(s.x1);
    Fixed first = std::max<Fixed>(static_cast<Fixed>(lo + x1 - 0.5) - 2, -1);
    Fixed last = std::min<Fixed>(static_cast<Fixed>(hi + x1 - 0.5) + 2, maxX);
    while (first <= last && !NearSegment(s, first, y)) ++first;
    while (last >= first && !NearSegment(s, last, y)) --last;
    if (first > last) return Missed;
    return {first, last + 1};
}

// One straight side of the two-pixel outline as the scan converter walks it, in up to three runs
// of rows top..bottom: the 16.16 column where the row's span starts (left side) or ends at row
// top, pixel centres folded in, and its step a row.
struct SideRun {
    int top, bottom;
    Fixed x, slope;
};

struct Side {
    SideRun runs[3];
    int count = 0;
    bool left = false;

    void Add(SideRun run) { runs[count++] = run; }
    // The side's column in row y, if it crosses that row.
    std::optional<Fixed> Column(int y) const
    {
        for (int k = 0; k < count; ++k)
            if (y >= runs[k].top && y <= runs[k].bottom) return (runs[k].x + (y - runs[k].top) * runs[k].slope) >> 16;
        return std::nullopt;
    }
};

// Where a side crosses the image's left or right border (edge: 0 or width, 16.16) the scan
// converter puts the part outside on the border, rounding the row of the crossing its own way
// (which can move the span's end in that row by a pixel). True when nothing is left to walk.
bool CutAtBorder(Side& side, SideRun& run, Fixed edge, bool rightBorder)
{
    const auto onBorder = [&](int top, int bottom) { side.Add({top, bottom, edge, 0}); };
    if (run.x == edge) {
        if ((run.slope > 0) != rightBorder) return false;
        onBorder(run.top, run.bottom);
        return true;
    }
    const Fixed last = run.x + run.slope * (run.bottom - run.top);
    if (last == edge) {
        if ((run.slope < 0) != rightBorder) return false;
        onBorder(run.top, run.bottom);
        return true;
    }
    const bool startsOutside = (run.x < edge) != rightBorder;
    if ((last < edge) != (run.x < edge)) {
        const Fixed rows = static_cast<int32_t>(static_cast<double>(edge - run.x) / (static_cast<double>(run.slope) / One16));
        if (startsOutside) {
            const int height = static_cast<int>((rows + 1) >> 16);
            const int middle = run.top + height;
            onBorder(run.top, middle);
            if (middle == run.bottom) return true;
            run.x += run.slope * (height + 1);
            run.top = middle + 1;
        } else {
            const int middle = run.top + static_cast<int>(rows >> 16);
            if (middle != run.bottom) {
                onBorder(middle + 1, run.bottom);
                run.bottom = middle;
            }
        }
        return false;
    }
    if (startsOutside) {
        onBorder(run.top, run.bottom);
        return true;
    }
    return false;
}

// The side through from + offset and to + offset, offset being +-1 pixel across the segment.
Side MakeSide(const PixelCanvas& canvas, QPoint from, QPoint to, double offsetX, double offsetY)
{
    Side side;
    side.left = offsetX < 0;
    Fixed ax = Nearest((from.x() + offsetX) * 64), ay = Nearest((from.y() + offsetY) * 64);
    Fixed bx = Nearest((to.x() + offsetX) * 64), by = Nearest((to.y() + offsetY) * 64);
    if (ay > by) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    SideRun run{static_cast<int>(std::max<Fixed>((ay + 32) >> 6, 0)),
                static_cast<int>(std::min<Fixed>((by - 32) >> 6, canvas.height - 1)), Half16 + ax * 1024, 0};
    if (run.top > run.bottom) return side;
    const Fixed rightEdge = Fixed{canvas.width} << 16;
    if (ax == bx) {
        run.x = std::clamp<Fixed>(run.x, 0, rightEdge);
        side.Add(run);
        return side;
    }
    run.slope = static_cast<int32_t>(static_cast<double>(bx - ax) / static_cast<double>(by - ay) * One16);
    run.x += (run.slope * ((Fixed{run.top} << 16) + Half16 - ay * 1024)) >> 16;
    if (CutAtBorder(side, run, 0, false) || CutAtBorder(side, run, rightEdge, true)) return side;
    side.Add(run);
    return side;
}

// A level or upright segment: the two rows (or columns) either side of it, from one pixel before
// its start to its end.
template <class Span>
void WideAxisSpans(const PixelCanvas& canvas, QPoint from, QPoint to, Span span)
{
    const int left = std::min(from.x(), to.x()), right = std::max(from.x(), to.x());
    const int top = std::min(from.y(), to.y()), bottom = std::max(from.y(), to.y());
    if (top == bottom) {
        for (int y = std::max(top - 1, 0); y <= std::min(top, canvas.height - 1); ++y)
            span(y, left - 1, Fixed{right} + 1);
    } else {
        for (int y = std::max(top - 1, 0); y <= std::min(bottom, canvas.height - 1); ++y)
            span(y, left - 1, left + 1);
    }
}

// Calls span(y, first, end) for each row of the canvas the two-pixel pen touches, with the run of
// columns [first, end) it covers there (not yet cut to the canvas; empty when first >= end).
template <class Span>
void WideSpans(const PixelCanvas& canvas, QPoint from, QPoint to, Span span)
{
    if (from == to) return;
    if (from.x() == to.x() || from.y() == to.y()) {
        WideAxisSpans(canvas, from, to, span);
        return;
    }
    const Segment s{from.x(), from.y(), to.x() - from.x(), to.y() - from.y(),
                    Fixed{to.x() - from.x()} * (to.x() - from.x()) + Fixed{to.y() - from.y()} * (to.y() - from.y())};
    const double length = std::sqrt(static_cast<double>(s.lengthSq));
    const double nx = -static_cast<double>(s.dy) / length, ny = static_cast<double>(s.dx) / length;
    const Side sides[2] = {MakeSide(canvas, from, to, nx, ny), MakeSide(canvas, from, to, -nx, -ny)};

    const int top = std::max(std::min(from.y(), to.y()) - 1, 0);
    const int bottom = std::min(std::max(from.y(), to.y()), canvas.height - 1);
    // The body of a steep segment: rows that both sides cross in one run each.
    const Side& left = sides[0].left ? sides[0] : sides[1];
    const Side& right = sides[0].left ? sides[1] : sides[0];
    const bool plainBody = left.count == 1 && right.count == 1;
    const int bodyTop = plainBody ? std::max(left.runs[0].top, right.runs[0].top) : 1;
    const int bodyBottom = plainBody ? std::min(left.runs[0].bottom, right.runs[0].bottom) : 0;
    for (int y = top; y <= bottom; ++y) {
        if (y == bodyTop && bodyTop <= bodyBottom) {
            const SideRun &l = left.runs[0], &r = right.runs[0];
            Fixed first = l.x + (y - l.top) * l.slope, end = r.x + (y - r.top) * r.slope;
            for (; y <= bodyBottom; ++y, first += l.slope, end += r.slope) span(y, first >> 16, end >> 16);
            if (y > bottom) break;
        }
        // Where a side crosses the row it bounds the span; the round caps bound it elsewhere.
        std::optional<Fixed> first = left.Column(y), end = right.Column(y);
        if (!first || !end) {
            const auto [capFirst, capEnd] = CapsuleRow(s, y, canvas.width);
            if (!first) first = capFirst;
            if (!end) end = capEnd;
        }
        span(y, *first, *end);
    }
}

// ------------------------------------------------------------------ short two-pixel segments

// A curve is mostly segments of a few pixels. Away from the image's borders the pixels of such a
// segment depend only on its step (dx, dy), so its spans are worked out once per step, relative
// to its start, and copied from then on.
constexpr int ShortStep = 16;           // |dx| and |dy| at most this
constexpr int ShortRows = ShortStep + 2;  // rows of a short segment's spans
constexpr int ShortMargin = 4;          // the end points' clearance from the image's borders

struct ShortShape {
    bool built = false;
    bool usable = false;  // false: the segment is always drawn the long way
    int top = 0;          // first row, relative to the start
    int rows = 0;
    int8_t first[ShortRows] = {}, end[ShortRows] = {};
};

// Whether a side's corner (an integer plus offset, in 26.6) rounds the same way wherever the
// segment lies: the offset is not within a hair of a rounding boundary.
bool RoundsAlike(double offset)
{
    const double t = offset * 64 + 0.5;
    return std::abs(t - std::nearbyint(t)) > 1e-6;
}

ShortShape BuildShortShape(int dx, int dy)
{
    ShortShape shape;
    shape.built = true;
    const double length = std::sqrt(double(dx) * dx + double(dy) * dy);
    if (dx != 0 && dy != 0 && !(RoundsAlike(dy / length) && RoundsAlike(dx / length))) return shape;
    shape.top = std::min(dy, 0) - 1;
    shape.rows = std::abs(dy) + 2;
    constexpr int At = ShortStep + ShortMargin;
    const PixelCanvas room{nullptr, 0, 2 * At + 1, 2 * At + 1};
    bool fits = true;
    WideSpans(room, QPoint(At, At), QPoint(At + dx, At + dy), [&](int y, Fixed first, Fixed end) {
        const int row = y - At - shape.top;
        if (row < 0 || row >= shape.rows) {
            fits = false;
        } else if (first < end) {
            shape.first[row] = static_cast<int8_t>(first - At);
            shape.end[row] = static_cast<int8_t>(end - At);
        }
    });
    shape.usable = fits;
    return shape;
}

bool ClearOfBorders(const PixelCanvas& canvas, QPoint p)
{
    return p.x() >= ShortMargin && p.x() < canvas.width - ShortMargin && p.y() >= ShortMargin &&
           p.y() < canvas.height - ShortMargin;
}

// The shape of a short segment, or nullptr when it must be drawn the long way. The table is
// filled as steps are met (drawing happens on the GUI thread only).
const ShortShape* ShortShapeOf(const PixelCanvas& canvas, QPoint from, QPoint to)
{
    const int dx = to.x() - from.x(), dy = to.y() - from.y();
    if (std::abs(dx) > ShortStep || std::abs(dy) > ShortStep || (dx == 0 && dy == 0)) return nullptr;
    if (!ClearOfBorders(canvas, from) || !ClearOfBorders(canvas, to)) return nullptr;
    static ShortShape table[2 * ShortStep + 1][2 * ShortStep + 1];
    ShortShape& shape = table[dx + ShortStep][dy + ShortStep];
    if (!shape.built) shape = BuildShortShape(dx, dy);
    return shape.usable ? &shape : nullptr;
}

void WideLine(const PixelCanvas& canvas, QPoint from, QPoint to, uint32_t pixel)
{
    if (const ShortShape* shape = ShortShapeOf(canvas, from, to)) {
        uint32_t* row = canvas.pixels + (from.y() + shape->top) * canvas.pixelsPerLine + from.x();
        for (int k = 0; k < shape->rows; ++k, row += canvas.pixelsPerLine)
            for (int x = shape->first[k]; x < shape->end[k]; ++x) row[x] = pixel;
        return;
    }
    WideSpans(canvas, from, to, [&](int y, Fixed first, Fixed end) { FillRow(canvas, y, first, end, pixel); });
}

}  // namespace

void RasterLine(const PixelCanvas& canvas, QPoint from, QPoint to, int penWidth, uint32_t pixel)
{
    if (penWidth == 1)
        ThinLine(canvas, from, to, pixel);
    else
        WideLine(canvas, from, to, pixel);
}
