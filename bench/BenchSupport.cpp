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
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace bench_support
