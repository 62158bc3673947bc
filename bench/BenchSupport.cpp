/*
 * Supplies what the benchmarks share: a temporary run environment, test pictures and a timing
 * loop. RunInterleaved times blocks of frames for each side in turn, collects the seconds per
 * frame by side, and reduces them to medians and ratios once the benchmark loop ends.
 */
#include "bench/BenchSupport.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace bench_support {

namespace {
struct NoAnalytics : engine::AnalyticsClient {
    void Initialize() override {}
    void DesignEvent(const std::string&) override {}
    void DesignEvent(const std::string&, float) override {}
};
} // namespace

ScratchRun::ScratchRun(std::uint32_t seed) {
    // mkdtemp replaces the X's in place, so the pattern must be a writable string and afterwards
    // holds the folder's real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "pixel-cloud-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a data folder for the benchmark");
    }
    dataFolder = pattern;
    services.emplace(engine::RunSettings{dataFolder, seed, std::nullopt});
    services->InstallAnalytics(std::make_unique<NoAnalytics>());
}

// The services end first: the store closes before its folder goes.
ScratchRun::~ScratchRun() {
    services.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

game::Palette FullPicture() {
    return FullPicture(64, 64);
}

game::Palette FullPicture(int width, int height) {
    game::Palette picture;
    picture.palette = {engine::Color::clear(), engine::Color(1, 0, 0), engine::Color(0, 1, 0),
                       engine::Color(0, 0, 1), engine::Color(1, 1, 0)};
    picture.twoGrid.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // Indices run from 1 to 4, so the clear colour at 0 is never used and every pixel is
            // filled: x = 1, y = 1 gives 10 % 4 + 1 = 3.
            picture.twoGrid[static_cast<std::size_t>(x)].gridElements.push_back(
                static_cast<std::uint8_t>((x * 7 + y * 3) % 4 + 1));
        }
    }
    return picture;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    // Only the middle element needs its sorted place, so a full sort is avoided. An even count
    // takes the upper of the two middle values: of four, the third smallest.
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void RunInterleaved(benchmark::State& state, const std::function<void()>& ours,
                    const std::vector<Reference>& references, int framesPerBlock) {
    std::vector<const std::function<void()>*> sides{&ours};
    for (const Reference& reference : references) {
        sides.push_back(&reference.frame);
    }
    std::vector<std::vector<double>> frames(sides.size());
    std::size_t first = 0;
    for (auto _ : state) {
        for (std::size_t turn = 0; turn < sides.size(); ++turn) {
            // first moves on by one each iteration: with three sides the orders are 0 1 2, then 1
            // 2 0, then 2 0 1.
            const std::size_t side = (first + turn) % sides.size();
            const double seconds = SecondsOf([&] {
                for (int i = 0; i < framesPerBlock; ++i) {
                    (*sides[side])();
                }
            });
            frames[side].push_back(seconds / framesPerBlock);
        }
        state.SetIterationTime(frames[0].back());
        first = (first + 1) % sides.size();
    }
    const double oursMedian = Median(std::move(frames[0]));
    state.counters["ours_us"] = oursMedian * 1e6;
    for (std::size_t i = 0; i < references.size(); ++i) {
        // Side 0 is ours, so reference i has its times at i + 1.
        const double referenceMedian = Median(std::move(frames[i + 1]));
        state.counters[references[i].timeCounter] = referenceMedian * 1e6;
        state.counters[references[i].ratioCounter] = referenceMedian > 0 ? oursMedian / referenceMedian : 0;
    }
}

} // namespace bench_support
