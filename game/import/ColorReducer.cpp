/*
 * Reduces an image to a small palette by median cut. The distinct opaque colours start in one box,
 * which is split until there are enough boxes or none can be split, and each box's average becomes
 * a candidate colour. Every opaque pixel then takes the nearest candidate, whichever box its
 * colour came from. Last, the candidates are renumbered in the order the pixels first use them,
 * and clear pixels keep the Clear marker throughout.
 */
#include "game/import/ColorReducer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>

namespace game {

namespace {

using engine::Color32;

// Alpha 128 counts as opaque, 127 as clear.
constexpr std::uint8_t OpaqueFrom = 128;

// A distinct opaque colour and how many pixels have it.
struct Entry {
    std::array<int, 3> channels;
    int count;
};

struct Box {
    std::vector<Entry> entries;

    // The channel with the widest spread and that spread.
    std::pair<int, int> WidestChannel() const {
        // Starting the spread at -1 lets the first channel win even when its range is 0; on a tie
        // the earlier channel stays. The box must not be empty, as the iterators are dereferenced.
        int widest = 0, spread = -1;
        for (int channel = 0; channel < 3; ++channel) {
            const auto [low, high] =
                std::minmax_element(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
                    return a.channels[channel] < b.channels[channel];
                });
            if (const int range = high->channels[channel] - low->channels[channel]; range > spread) {
                widest = channel;
                spread = range;
            }
        }
        return {widest, spread};
    }

    Color32 Average() const {
        std::array<long long, 3> sums{};
        long long total = 0;
        for (const Entry& entry : entries) {
            for (int channel = 0; channel < 3; ++channel) {
                sums[channel] += static_cast<long long>(entry.channels[channel]) * entry.count;
            }
            total += entry.count;
        }
        const auto average = [&](int channel) {
            // Adding half the total rounds to nearest: one pixel of 10 and one of 11 give (21 + 1)
            // / 2 = 11. An empty box would divide by zero.
            return static_cast<std::uint8_t>((sums[channel] + total / 2) / total);
        };
        return {average(0), average(1), average(2), 255};
    }
};

std::vector<Entry> DistinctOpaque(const RgbaImage& image) {
    // The map keeps colours sorted, so the entries do not depend on where the pixels lie in the
    // image.
    std::map<std::array<int, 3>, int> counts;
    for (const Color32& pixel : image.pixels) {
        if (pixel.a >= OpaqueFrom) {
            ++counts[{pixel.r, pixel.g, pixel.b}];
        }
    }
    std::vector<Entry> entries;
    for (const auto& [channels, count] : counts) {
        entries.push_back({channels, count});
    }
    return entries;
}

// Splits at the pixel median along the channel, keeping at least one colour on each side.
std::pair<Box, Box> Split(Box box, int channel) {
    std::sort(box.entries.begin(), box.entries.end(),
              [&](const Entry& a, const Entry& b) { return a.channels[channel] < b.channels[channel]; });
    long long total = 0;
    for (const Entry& entry : box.entries) {
        total += entry.count;
    }
    // Needs at least two entries. Sorted counts 1, 1, 6 total 8: the cut moves to 2 and stops
    // there, although only 2 pixels are seen, because the high side must keep a colour. Counts 5,
    // 1, 1 stop at once with the cut at 1.
    std::size_t cut = 1;
    for (long long seen = box.entries[0].count; cut + 1 < box.entries.size() && seen * 2 < total; ++cut) {
        seen += box.entries[cut].count;
    }
    Box low{{box.entries.begin(), box.entries.begin() + static_cast<std::ptrdiff_t>(cut)}};
    Box high{{box.entries.begin() + static_cast<std::ptrdiff_t>(cut), box.entries.end()}};
    return {std::move(low), std::move(high)};
}

std::vector<Box> MedianCut(std::vector<Entry> entries, int maxColors) {
    std::vector<Box> boxes;
    if (entries.empty()) {
        return boxes;
    }
    boxes.push_back({std::move(entries)});
    while (static_cast<int>(boxes.size()) < maxColors) {
        auto widest = boxes.end();
        // Starting at 0 skips no box that can be split: entries are distinct, so two of them
        // differ in some channel. The strict comparison below leaves ties to the earlier box.
        int widestSpread = 0;
        int widestChannel = 0;
        for (auto box = boxes.begin(); box != boxes.end(); ++box) {
            if (box->entries.size() < 2) {
                continue;
            }
            if (const auto [channel, spread] = box->WidestChannel(); spread > widestSpread) {
                widest = box;
                widestSpread = spread;
                widestChannel = channel;
            }
        }
        // Every box holds a single colour, so the palette ends up smaller than maxColors.
        if (widest == boxes.end()) {
            break;
        }
        // The low half must go back into its slot before the push_back, which may reallocate the
        // vector and invalidate the iterator.
        auto [low, high] = Split(std::move(*widest), widestChannel);
        *widest = std::move(low);
        boxes.push_back(std::move(high));
    }
    return boxes;
}

// Squared distance orders colours as the true one would, and its maximum of 195075 fits an int.
int Distance(const Color32& a, const Color32& b) {
    const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
    return r * r + g * g + bl * bl;
}

int Nearest(const std::vector<Color32>& palette, const Color32& pixel) {
    int nearest = 0;
    int best = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Equal distances keep the lower index.
        if (const int distance = Distance(palette[i], pixel); distance < best) {
            nearest = static_cast<int>(i);
            best = distance;
        }
    }
    return nearest;
}

// Two boxes can average to the same colour, and a box's average can lose all its pixels to a neighbour:
// the palette keeps each colour once and only those some pixel takes.
ColorReducer::Reduced Compacted(const std::vector<Color32>& averages, const std::vector<int>& indices) {
    ColorReducer::Reduced reduced;
    // Clear doubles here as the mark of an average no pixel has taken yet. With averages A, B, C
    // and indices 2, 0, 2 the palette becomes C, A and the indices 0, 1, 0.
    std::vector<int> renumbered(averages.size(), ColorReducer::Reduced::Clear);
    reduced.indices.reserve(indices.size());
    for (const int index : indices) {
        if (index == ColorReducer::Reduced::Clear) {
            reduced.indices.push_back(index);
            continue;
        }
        int& target = renumbered[static_cast<std::size_t>(index)];
        if (target == ColorReducer::Reduced::Clear) {
            const Color32 colour = averages[static_cast<std::size_t>(index)];
            const auto same = std::find(reduced.palette.begin(), reduced.palette.end(), colour);
            // For a colour not found this is the palette's size, the very slot the push_back
            // fills. It is taken first because push_back may invalidate the iterator.
            target = static_cast<int>(same - reduced.palette.begin());
            if (same == reduced.palette.end()) {
                reduced.palette.push_back(colour);
            }
        }
        reduced.indices.push_back(target);
    }
    return reduced;
}

} // namespace

ColorReducer::Reduced ColorReducer::Reduce(const RgbaImage& image, int maxColors) {
    std::vector<Color32> averages;
    // A limit of 0 or less is treated as 1.
    for (const Box& box : MedianCut(DistinctOpaque(image), std::max(maxColors, 1))) {
        averages.push_back(box.Average());
    }
    std::vector<int> indices;
    indices.reserve(image.pixels.size());
    for (const Color32& pixel : image.pixels) {
        // The threshold matches the one in DistinctOpaque, so Nearest is only asked when there is
        // at least one average to choose from.
        indices.push_back(pixel.a >= OpaqueFrom ? Nearest(averages, pixel) : Reduced::Clear);
    }
    return Compacted(averages, indices);
}

} // namespace game
