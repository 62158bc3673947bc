/*
 * Resamples an image by working out, once per axis, which source pixels each result pixel covers
 * and by how much. Scale then multiplies a row share by a column share to weight each source
 * pixel. The two axes are independent, so the shares are computed once for each column and row
 * instead of once for each pixel.
 */
#include "game/import/AreaScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

// The source pixels one result pixel covers along an axis, each with the share of it covered.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

// Scaling 5 pixels to 2 gives a step of 2.5: the first span starts at 0 with weights 1, 1, 0.5,
// the second at 2 with 0.5, 1, 1. The middle pixel is shared between them.
std::vector<Span> Spans(int sourceSide, int resultSide) {
    const double step = static_cast<double>(sourceSide) / resultSide;
    std::vector<Span> spans(static_cast<std::size_t>(resultSide));
    for (int i = 0; i < resultSide; ++i) {
        const double start = i * step;
        const double end = (i + 1) * step;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = static_cast<int>(std::floor(start));
        // The cap keeps a rounding error in the end from reaching past the last source pixel.
        const int last = std::min(sourceSide - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = span.first; s <= last; ++s) {
            span.weights.push_back(std::min<double>(end, s + 1) - std::max<double>(start, s));
        }
    }
    return spans;
}

std::uint8_t ToByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

RgbaImage AreaScaler::Scale(const RgbaImage& source, int width, int height) {
    if (source.width <= 0 || source.height <= 0) {
        return {};
    }
    const std::vector<Span> columns = Spans(source.width, width);
    const std::vector<Span> rows = Spans(source.height, height);
    RgbaImage result(width, height);
    for (int y = 0; y < height; ++y) {
        const Span& row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            const Span& column = columns[static_cast<std::size_t>(x)];
            double r = 0, g = 0, b = 0, alpha = 0, area = 0;
            for (std::size_t j = 0; j < row.weights.size(); ++j) {
                for (std::size_t i = 0; i < column.weights.size(); ++i) {
                    const double weight = row.weights[j] * column.weights[i];
                    const engine::Color32 pixel =
                        source.At(column.first + static_cast<int>(i), row.first + static_cast<int>(j));
                    const double opaque = weight * pixel.a;
                    r += opaque * pixel.r;
                    g += opaque * pixel.g;
                    b += opaque * pixel.b;
                    alpha += opaque;
                    area += weight;
                }
            }
            engine::Color32& out = result.At(x, y);
            // Without alpha there is no colour to average and the division would be by zero, so
            // the pixel stays as the result was constructed.
            if (alpha > 0) {
                // Colour is divided by the summed alpha, but alpha by the area: half opaque red
                // and half clear gives full red at alpha 128.
                out = {ToByte(r / alpha), ToByte(g / alpha), ToByte(b / alpha), ToByte(alpha / area)};
            }
        }
    }
    return result;
}

} // namespace game
