#pragma once

#include <string>
#include <string_view>

namespace game {

// Where a key is kept: under SaveManager's key prefix (and its switch that turns writing off), or bare in
// the engine's store, where other builds of the game find it whatever the prefix.
enum class KeyScope { Prefixed, Bare };

// One saved value: its full name, type, default and scope. Reads and writes go through the key, so the name,
// the type and the default of a value are written down once, here.
template <class T> class SaveKey {
public:
    SaveKey(std::string keyName, T keyDefault, KeyScope keyScope)
        : keyName(std::move(keyName)), keyDefault(keyDefault), keyScope(keyScope) {}

    const std::string& name() const { return keyName; }
    T defaultValue() const { return keyDefault; }
    KeyScope scope() const { return keyScope; }

    T Get() const { return Get(keyDefault); }
    // For a default that is a scene setting rather than a constant.
    T Get(T defaultValue) const;
    void Set(T value) const;
    bool IsSet() const;
    void Delete() const;

private:
    std::string keyName;
    T keyDefault;
    KeyScope keyScope;
};

// A family of keys named by a pattern with decimal indices: "Picture{0}Complete", "Puzzle{0}Part{1}".
template <class T> class SaveKeyPattern {
public:
    SaveKeyPattern(std::string_view pattern, T keyDefault, KeyScope keyScope)
        : pattern(pattern), keyDefault(keyDefault), keyScope(keyScope) {}

    SaveKey<T> At(int first) const;
    SaveKey<T> At(int first, int second) const;

private:
    std::string_view pattern;
    T keyDefault;
    KeyScope keyScope;
};

// Adds one to the counter under the key and returns the new count. A counter stops at the largest int
// instead of wrapping.
int Increment(const SaveKey<int>& counter);
int SaturatingIncrement(int count);

// The gallery's scroll position with the top of its content at the top of its viewport: where it starts
// when no position is saved, and where its back-to-top button takes it.
inline constexpr float GalleryTopPosition = 1200;

// Every value the game keeps between runs.
namespace SaveKeys {
// Gallery: 1 once picture i is solved; rewarded ads watched towards opening it.
inline const SaveKeyPattern<int> PictureComplete{"Picture{0}Complete", 0, KeyScope::Prefixed};
inline const SaveKeyPattern<int> PictureCountAds{"Picture{0}CountAds", 0, KeyScope::Prefixed};
// Puzzle sets: 1 once part {1} of set {0} is solved.
inline const SaveKeyPattern<int> PuzzlePart{"Puzzle{0}Part{1}", 0, KeyScope::Prefixed};
// The gallery's vertical scroll position at the last pause or quit.
inline const SaveKey<float> PositionGallery{"PositionGallery", GalleryTopPosition, KeyScope::Prefixed};
// 1 once the player has accepted the privacy policy and the first screens may be skipped.
inline const SaveKey<int> StartPrivacyPolicy{"StartPrivacyPolicy", 0, KeyScope::Prefixed};
// Levels that reached the end of their solve animation, ever.
inline const SaveKey<int> LevelCompleted{"LevelCompleted", 0, KeyScope::Prefixed};
// Non-zero once the player chose to rate the game; the level count at which to ask next (its default is
// LevelProgress's firstRateLevel).
inline const SaveKey<int> Rate{"Rate", 0, KeyScope::Prefixed};
inline const SaveKey<int> LevelRate{"LevelRate", 6, KeyScope::Prefixed};
// The sound and music switches, 1 on and 0 off.
inline const SaveKey<int> Sound{"Sound", 1, KeyScope::Prefixed};
inline const SaveKey<int> Music{"Music", 1, KeyScope::Prefixed};
// The player's own pictures (game/import/MyPictures.h): each one's record under its id, 1 once it is
// solved, and the list of those kept with the id the next one gets ("7:1 2 5"). Ids are never reused, so
// no key of a deleted picture is met again.
inline const SaveKeyPattern<std::string> MyPictureRecord{"MyPicture{0}", "", KeyScope::Prefixed};
inline const SaveKeyPattern<int> MyPictureComplete{"MyPicture{0}Complete", 0, KeyScope::Prefixed};
inline const SaveKey<std::string> MyPictureList{"MyPictures", "", KeyScope::Prefixed};
// 1 once a picture has been built since installation.
inline const SaveKey<int> FirstTry{"FirstTry", 0, KeyScope::Bare};
// Pictures solved in the current run (-1 before the first run), and ever.
inline const SaveKey<int> NumFinished{"NumFinished", -1, KeyScope::Bare};
inline const SaveKey<int> TotalFinished{"TotalFinished", 0, KeyScope::Bare};
// 1 once the splash's consent has been given.
inline const SaveKey<int> IsPolicyAgree{"isPolicyAgree", 0, KeyScope::Bare};
} // namespace SaveKeys

} // namespace game
