// The table of texts (content/texts.json) as the game reads it (LocalizationBase::Load) and shows it. A
// refused file gets an error naming the file and leaves the table as it was. An accepted one is then used as
// the game uses it: every key finds the text of its first entry through GetText in either language, and
// every text lays out as an interface label does, in lines that stay inside the text, keep its order,
// never split a character and leave out nothing but the spaces where lines break.
#include "engine/loop/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/runtime/Log.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "fuzz/FuzzFolder.h"
#include "game/settings/LocalizationBase.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

using fuzzing::FuzzFolder;
using fuzzing::Require;

namespace {

// GetText answers from the table that woke last, so the fuzzer keeps one engine and one table.
struct Table {
    Table() {
        engine::Log::SetEcho(false);
        table = engine::GameObject::Create("LocalizationBase")->AddComponent<game::LocalizationBase>();
    }

    engine::Engine engine;
    game::LocalizationBase* table = nullptr;
};

Table& Shared() {
    static Table shared;
    return shared;
}

const std::vector<game::LocElement> Untouched{{"untouched", "нетронуто", "untouched"}};

bool SameTexts(const std::vector<game::LocElement>& a, const std::vector<game::LocElement>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].key != b[i].key || a[i].rusText != b[i].rusText || a[i].engText != b[i].engText) {
            return false;
        }
    }
    return true;
}

void CheckLookups(const std::vector<game::LocElement>& texts) {
    for (const game::LocElement& text : texts) {
        const game::LocElement& first = *std::find_if(
            texts.begin(), texts.end(), [&](const game::LocElement& entry) { return entry.key == text.key; });
        engine::DeviceLanguage::SetOverride(engine::Language::Russian);
        Require(game::LocalizationBase::GetText(text.key) == first.rusText,
                "a Russian device gets the Russian text of the key's first entry");
        engine::DeviceLanguage::SetOverride(engine::Language::English);
        Require(game::LocalizationBase::GetText(text.key) == first.engText,
                "any other device gets the English text of the key's first entry");
    }
    engine::DeviceLanguage::SetOverride(std::nullopt);
}

bool IsContinuation(std::string_view text, std::size_t at) {
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

// A heading of the interface (InterfaceKit::Label): best fit from 52 down to 60 %, in an 860 x 120 box on
// a canvas drawn at 0.5 pixels per unit.
void CheckLayout(const std::string& words) {
    engine::Text label;
    label.text = words;
    label.fontSize = 52;
    label.minFontSize = label.fontSize * 0.6f;
    label.bestFit = true;
    constexpr float Scale = 0.5f;
    const engine::PixelRect box{20, 40, 860 * Scale, 120 * Scale};
    std::vector<engine::TextLine> lines;
    const float size =
        engine::TextLayout::Layout(label, box, Scale, engine::FontMetrics::Approximate(), lines);
    Require(size >= label.minFontSize * Scale && size <= label.fontSize * Scale,
            "a best fit size lies between the smallest and the largest size");

    const std::string_view text = words;
    std::vector<bool> shown(text.size(), false);
    std::size_t previousEnd = 0;
    for (const engine::TextLine& line : lines) {
        Require(line.begin >= previousEnd && line.begin + line.length <= text.size(),
                "lines lie inside the text, in its order, without overlapping");
        Require(!IsContinuation(text, line.begin) && !IsContinuation(text, line.begin + line.length),
                "a line never starts or ends inside a character");
        Require(std::isfinite(line.rect.left) && std::isfinite(line.rect.top) && line.rect.width >= 0,
                "a line's box is a finite place on the screen");
        for (std::size_t at = line.begin; at < line.begin + line.length; ++at) {
            shown[at] = true;
        }
        previousEnd = line.begin + line.length;
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        Require(shown[at] || text[at] == ' ' || text[at] == '\n',
                "only spaces and line breaks are left out of the lines");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Table& shared = Shared();
    const std::filesystem::path path = FuzzFolder::Root() / "texts.json";
    FuzzFolder::Write(path, data, size);
    std::vector<game::LocElement> texts = Untouched;
    const game::DataResult result = game::LocalizationBase::Load(path, texts);
    if (!result.ok) {
        Require(result.error.starts_with(path.string() + ": "), "an error names the file first");
        Require(SameTexts(texts, Untouched), "a failed read leaves the table as it was");
        return 0;
    }
    shared.table->elements = texts;
    CheckLookups(texts);
    for (const game::LocElement& text : texts) {
        CheckLayout(text.rusText);
        CheckLayout(text.engText);
    }
    return 0;
}
