#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// The content the game ships, checked before it ships: what the game's start-up refuses
// (game::MainScene::LoadContent and game::SplashScene::CheckContent, with every sprite decoded by PngFile)
// and what start-up lets through but play would show wrong:
//   settings.json   read as the game reads it (game::SceneSettings), giving every setting of its table
//   databases       every record of gallery, puzzle and tutorial loads, its sprite decodes, and its palette
//                   and grid are what ./author generate makes of that sprite
//   ui              every interface sprite decodes at the size the interface gives it
//   splash          every logo frame, the logo and its burst decode, and the logo sound is there
//   texts.json      read as the game reads it; no key twice, no empty text
//   gallery.json    read as the game reads it; section titles and puzzle-set titles are keys of the texts;
//                   the sections show every gallery picture; each puzzle set's parts name puzzle pictures
//                   of one size, fill its rows, and tile its picture; every puzzle picture is in a set
//   tutorial        its pictures are the first gallery pictures, in order, with no ads
class ContentCheck {
public:
    // Every fault found, each naming its file and its entry; none when the content is sound. Needs a
    // current engine.
    static std::vector<std::string> Run(const std::filesystem::path& contentFolder);
};

} // namespace tools
