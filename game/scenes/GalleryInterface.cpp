/*
 * Builds the objects of four panels, the gallery, the puzzle sets, the import of a picture and the
 * delete question, and wires their components together. GalleryInterface::Build first makes one
 * whole-picture sprite for each puzzle set, then adds the panels in a fixed order, because
 * AddGallery creates the MyPicturesSection that AddDeleteQuestion looks up through its instance.
 * Cards of the gallery start without a position of their own and are recorded as rows of
 * GalleryGrid, which lays them out in Arrange. Buttons the caller needs come back through
 * reference parameters and are collected in GalleryScreens.
 */
#include "game/scenes/GalleryInterface.h"

#include "engine/runtime/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/SaveKeys.h"
#include "game/gallery/Cell.h"
#include "game/gallery/CellGroup.h"
#include "game/gallery/GalleryGrid.h"
#include "game/gallery/GalleryNavigation.h"
#include "game/gallery/GalleryPosition.h"
#include "game/gallery/GroupsController.h"
#include "game/gallery/ImportScreen.h"
#include "game/gallery/MyPictureCell.h"
#include "game/gallery/MyPicturesSection.h"
#include "game/gallery/PuzzleController.h"
#include "game/gallery/PuzzlePreview.h"
#include "game/gallery/PuzzleScreen.h"
#include "game/import/ImportedPicture.h"
#include "game/import/MyPictures.h"
#include "game/panels/UIController.h"
#include "game/settings/LocalizationKeys.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
namespace Keys = LocalizationKeys;

using Anchor::Bottom;
using Anchor::Centre;
using Anchor::Top;
using Anchor::TopLeft;
using Anchor::TopRight;

// Taken from the grid, so that the sizes worked out here for a cell's contents follow the size the
// grid uses.
constexpr float CellSide = GalleryGrid::CellSide;
constexpr float PreviewHeight = GalleryGrid::PreviewHeight;
constexpr float PreviewThumbnail = 120;
constexpr float Header = 240;
constexpr float SectionTitle = 110;
// How far down the back-to-top button comes in: about two thirds of a screen below the top.
constexpr float ShowBackToTop = GalleryTopPosition + 1000;

// A picture's size inside a square of side, keeping its proportions.
Vector2 Fitted(int width, int height, float side) {
    // The 1 keeps the division defined for a picture of size 0 x 0. With a side of 120, a picture
    // of 32 x 16 has a longest side of 32 and becomes 120 x 60.
    const float longest = static_cast<float>(std::max({width, height, 1}));
    return {side * static_cast<float>(width) / longest, side * static_cast<float>(height) / longest};
}

// Where GalleryGrid places it.
constexpr Place InGrid{TopLeft, {}, {CellSide, CellSide}};

// A cell has three layers, open, lock and complete, each under its own CanvasGroup, so that Cell
// can show or hide one as a whole. The number and the lock's text get no content here. The index
// counts through the whole gallery, not within the section, and names the object.
Cell* AddCell(Transform* content, const InterfaceKit& kit, int index, const Palette& picture) {
    GameObject* object = kit.Element("Cell " + std::to_string(index), content, InGrid);
    kit.Card(object, Theme::Card)->sprite = kit.button;
    object->AddComponent<engine::Button>();
    auto* cell = object->AddComponent<Cell>();

    GameObject* open = kit.Stretched("Open", object->transform());
    cell->openGroup = open->AddComponent<engine::CanvasGroup>();
    auto* number = open->AddComponent<engine::Text>();
    number->fontSize = 110;
    number->color = Theme::Ink;

    GameObject* lock = kit.Stretched("Lock", object->transform());
    cell->lockGroup = lock->AddComponent<engine::CanvasGroup>();
    kit.Icon("Padlock", lock->transform(), {Centre, {0, 40}, {120, 120}}, kit.lock, Theme::SoftInk);
    kit.Label("Text", lock->transform(), {Centre, {0, -80}, {260, 80}}, "", Theme::BodySize, Theme::SoftInk);

    // The area for the finished picture takes the picture's proportions and leaves 30 units of the
    // card free on either side along its longer dimension: a picture twice as wide as high fills
    // the width and half the height.
    GameObject* complete =
        kit.Element("Complete", object->transform(),
                    {Centre, {0, 6}, Fitted(picture.width(), picture.height(), CellSide - 60)});
    cell->completeGroup = complete->AddComponent<engine::CanvasGroup>();
    complete->AddComponent<engine::Image>()->raycastTarget = false;
    return cell;
}

// A heading across the grid, its lines set against its left edge.
void AddHeading(Transform* content, const InterfaceKit& kit, const std::string& name, const std::string& key,
                GalleryGrid& grid) {
    // The label goes into the grid as a row of its own, so the order in which headings and rows of
    // cards are pushed is their order down the screen.
    engine::Text* label = kit.LocalizedLabel(name, content, InGrid, key, Theme::HeadingSize, Theme::Ink);
    label->alignment = engine::TextAlignment::Left;
    grid.rows.push_back({GalleryRow::Kind::Heading, {Layout(label->gameObject())}});
}

// One section: its title, then its cells for the next pictures.
CellGroup* AddSection(Transform* content, const InterfaceKit& kit, const GallerySection& section, int first,
                      const PictureDataBase& gallery, GalleryGrid& grid) {
    // The cells become children of the content, beside the section's object rather than under it,
    // since one grid lays out all sections. The section's object carries just the CellGroup. Each
    // cell is therefore recorded twice: in the group, which ties it to its section, and in the
    // grid's row, which gives it a place.
    AddHeading(content, kit, "Section title", section.title, grid);
    GameObject* object = GameObject::Create("Section " + section.title);
    object->transform()->SetParent(content);
    auto* group = object->AddComponent<CellGroup>();
    GalleryRow cells{GalleryRow::Kind::Cells, {}};
    for (int position = 0; position < section.pictures; ++position) {
        // The caller passes sections already cut by FittedSections, which keeps first + position
        // below the number of pictures.
        const Palette& picture = gallery.pictures[static_cast<std::size_t>(first + position)];
        Cell* cell = AddCell(content, kit, first + position, picture);
        group->cells.emplace_back(cell);
        cells.elements.emplace_back(Layout(cell->gameObject()));
    }
    grid.rows.push_back(std::move(cells));
    return group;
}

// Sections as the layout gives them, cut where the gallery runs out of pictures.
std::vector<GallerySection> FittedSections(const GalleryLayout& layout, int pictures) {
    // The running total counts the full size of each section, also of those cut. With sections of
    // 10, 10 and 10 and 15 pictures, the first keeps 10, the second min(10, 5) = 5, and the third
    // gets min(10, -5) = -5 and is dropped. The total of 30 then exceeds 15 and is reported once,
    // after the loop.
    std::vector<GallerySection> sections;
    int shown = 0;
    for (const GallerySection& section : layout.sections) {
        const int fitting = std::min(section.pictures, pictures - shown);
        // A section left with no pictures is dropped whole, so that no title stands over an empty
        // row.
        if (fitting > 0) {
            sections.push_back({section.title, fitting});
        }
        shown += section.pictures;
    }
    if (shown > pictures) {
        engine::Log::Error("Gallery: the sections hold " + std::to_string(shown) +
                           " cells, the gallery has " + std::to_string(pictures) +
                           " pictures; the cells without a picture are left out");
    }
    return sections;
}

// Builds the card of one puzzle set. The same picture is added twice in the same place, first as
// the faint teaser and then as the image handed to PuzzlePreview, so both must keep sharing
// picturePlace to cover each other exactly. The sprite must not be null, as its size sets the
// proportions.
GameObject* AddPreview(Transform* content, const InterfaceKit& kit, int index, const PuzzleSetLayout& set,
                       const engine::SpriteRef& picture) {
    GameObject* object = kit.Element("Preview " + set.title, content, InGrid);
    kit.Card(object, Theme::Card);
    auto* button = object->AddComponent<engine::Button>();
    // The picture over its title and what a tap does, so that two cards stand side by side on a phone.
    const Vector2 thumbnail = Fitted(picture->width, picture->height, PreviewThumbnail);
    const Place picturePlace{Top, {0, -18}, thumbnail};
    // A faint teaser of the whole picture until every part is solved.
    kit.Icon("Teaser", object->transform(), picturePlace, picture,
             {Theme::Card.r, Theme::Card.g, Theme::Card.b, 0.3f});
    engine::Image* collected = kit.Icon("Collected", object->transform(), picturePlace, picture, Theme::Card);
    kit.LocalizedLabel("Title", object->transform(), {Bottom, {0, 92}, {430, 66}}, set.title,
                       Theme::HeadingSize * 0.8f, Theme::Ink);
    kit.Label("Text", object->transform(), {Bottom, {0, 34}, {430, 56}}, "", Theme::BodySize, Theme::Accent);

    auto* preview = object->AddComponent<PuzzlePreview>();
    // The set's place in the layout. AddPuzzleScreen fills PuzzleScreen::puzzleSets from the same
    // list in the same order, so this number finds the matching board there.
    preview->puzzleIndex = index;
    preview->previewButton = button;
    preview->playSprite = kit.button;
    preview->collectedSprite = kit.panel;
    preview->collectedImage = collected;
    return object;
}

// The content sits under an origin GalleryTopPosition units below the viewport's top, so its anchored
// position reads GalleryTopPosition when its top is at the viewport's top and grows as the player scrolls
// down. Its grid lays it out.
GalleryGrid* AddScrolledContent(GameObject* viewport, const InterfaceKit& kit) {
    // The two offsets cancel out: the origin lies GalleryTopPosition below the viewport's top and
    // the content the same distance above the origin. After scrolling down by 1000 the content's
    // position reads GalleryTopPosition + 1000, which is the value of ShowBackToTop.
    GameObject* origin =
        kit.Element("Origin", viewport->transform(), {Top, {0, -GalleryTopPosition}, {0, 0}});
    GameObject* content = kit.Element("Content", origin->transform(), {Centre, {0, GalleryTopPosition}, {}});
    // With the pivot on the top edge, a change of the content's height moves its foot and leaves
    // its top, and so the scroll position, where it was.
    Layout(content)->pivot = {0.5f, 1};
    auto* scroll = viewport->AddComponent<engine::ScrollRect>();
    scroll->content = Layout(content);
    auto* grid = content->AddComponent<GalleryGrid>();
    grid->content = Layout(content);
    grid->scroll = scroll;
    grid->viewport = Layout(viewport);
    grid->foot = kit.footSpace;
    return grid;
}

// In the title bar, opposite the settings button: clear of the cells, whose corners hold their locks and
// counters, on any screen.
engine::Button* AddBackToTop(Transform* header, const InterfaceKit& kit, engine::RectTransform* content) {
    // The holder carries the alpha and the scale that the animation changes, and the button sits
    // inside it. The button's own transform stays free of the animation.
    GameObject* holder = kit.Element("Back to top", header, {TopLeft, {48, -45}, {150, 150}});
    holder->AddComponent<engine::CanvasGroup>()->alpha = 0;
    engine::Button* button = kit.IconButton("Button", holder->transform(), {Centre, {}, {150, 150}}, kit.up);
    // In the accent colour, so that it stands out beside the title.
    button->gameObject()->GetComponent<engine::Image>()->color = Theme::Accent;
    // Relies on IconButton making the icon the button's first child. The icon takes the card
    // colour because the button behind it has just been given the accent colour.
    button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>()->color = Theme::Card;
    // Hidden by its scale too, so it takes no taps; set once its child is in place, since parenting keeps
    // the world scale.
    holder->transform()->SetLocalScale({0, 0, 1});
    auto* animator = holder->AddComponent<engine::Animator>();
    // The hide clip ends at alpha 0 and scale (0, 0, 1), the same state the holder is given above,
    // so the button is hidden in the same way before it is first shown and after each hide. Change
    // both together.
    animator->clips = {
        {"show",
         {engine::AnimationTrack::Scale("", std::nullopt, {1, 1, 1}, 0.25f),
          engine::AnimationTrack::Alpha("", std::nullopt, 1, 0.2f)}},
        {"hide",
         {engine::AnimationTrack::Scale("", std::nullopt, {0, 0, 1}, 0.2f, engine::Easing::EaseIn),
          engine::AnimationTrack::Alpha("", std::nullopt, 0, 0.2f, engine::Easing::EaseIn)}},
    };
    auto* navigation = GameObject::Create("GalleryNavigation")->AddComponent<GalleryNavigation>();
    navigation->scrollTopButton = button;
    navigation->animator = animator;
    // Navigation gets the content itself, whose anchored position is what the threshold below is
    // measured against.
    navigation->content = content;
    navigation->showThreshold = ShowBackToTop;
    return button;
}

// The add button's card, at the head of the section's cells.
engine::Button* AddImportCard(Transform* content, const InterfaceKit& kit) {
    // Returns the button so that AddMyPictures can both wire it to the section and put its card
    // first in the row.
    GameObject* object = kit.Element("Add a picture", content, InGrid);
    kit.Card(object, Theme::Accent)->sprite = kit.button;
    kit.Icon("Plus", object->transform(), {Centre, {0, 40}, {120, 120}}, kit.plus, Theme::Card);
    kit.LocalizedLabel("Text", object->transform(), {Centre, {0, -80}, {260, 80}}, Keys::ImportAdd,
                       Theme::BodySize, Theme::Card);
    return object->AddComponent<engine::Button>();
}

// The picture over the cell, faint with a play mark until solved, and a delete button in its corner.
MyPictureCell* AddMyPictureCell(Transform* content, const InterfaceKit& kit, int place) {
    GameObject* object = kit.Element("My picture " + std::to_string(place), content, InGrid);
    kit.Card(object, Theme::Card)->sprite = kit.button;
    object->AddComponent<engine::Button>();
    auto* cell = object->AddComponent<MyPictureCell>();
    // The sprite is null because a cell exists before there is a picture for it. For the same
    // reason the area is a plain square, not fitted to a picture's proportions as in AddCell.
    cell->picture = kit.Icon("Picture", object->transform(), {Centre, {0, 6}, {CellSide - 60, CellSide - 60}},
                             nullptr, Theme::Card);
    cell->playMark =
        kit.Icon("Play", object->transform(), {Centre, {0, 6}, {90, 90}}, kit.play, Theme::Accent)
            ->gameObject();
    cell->deleteButton =
        kit.IconButton("Delete", object->transform(), {TopRight, {-10, -10}, {90, 90}}, kit.close);
    // Cells start inactive, so a place without a kept picture shows nothing.
    object->SetActive(false);
    return cell;
}

// The section after the shipped ones, outside their numbering, with its own database.
void AddMyPictures(Transform* content, const InterfaceKit& kit, GalleryGrid& grid) {
    AddHeading(content, kit, "My pictures title", Keys::MyPictures, grid);
    auto* section = GameObject::Create("MyPicturesSection")->AddComponent<MyPicturesSection>();
    // A database of its own keeps the player's pictures out of the numbering of the gallery's
    // cells, which index the database passed to Build.
    section->database = GameObject::Create("MyPicturesDataBase")->AddComponent<PictureDataBase>();
    section->grid = &grid;
    engine::Button* add = AddImportCard(content, kit);
    section->addButton = add;
    GalleryRow cells{GalleryRow::Kind::Cells, {Layout(add->gameObject())}};
    // A cell is built for each picture that may ever be kept, so keeping one needs no new objects.
    // With the add button at its head the row holds MaxPictures + 1 elements.
    for (int place = 0; place < MyPictures::MaxPictures; ++place) {
        MyPictureCell* cell = AddMyPictureCell(content, kit, place);
        section->cells.emplace_back(cell);
        cells.elements.emplace_back(Layout(cell->gameObject()));
    }
    grid.rows.push_back(std::move(cells));
}

// Rows are pushed in the order they appear: puzzle sets, sections, then the player's own pictures.
// The title bar is a child of the panel and not of the content, so it stays in place while the
// content scrolls. The settings button goes back to the caller through the reference.
CanvasGroupAnimation* AddGallery(Transform* canvas, const InterfaceKit& kit, const GalleryLayout& layout,
                                 const PictureDataBase& gallery,
                                 const std::vector<engine::SpriteRef>& setPictures,
                                 engine::Button*& settings) {
    CanvasGroupAnimation* panel = kit.Panel("GalleryPanel", canvas, 0);
    kit.Fill(panel->gameObject(), Theme::Paper);
    // The margin of Header units keeps the viewport, and the mask on it, below the title bar,
    // which has the same height. Scrolled cards are cut off there instead of passing under the
    // title.
    GameObject* viewport = kit.Stretched("Viewport", panel->transform(), {0, 0, 0, Header});
    viewport->AddComponent<engine::RectMask>();
    viewport->AddComponent<engine::Graphic>()->color = engine::Color::clear();
    GalleryGrid* grid = AddScrolledContent(viewport, kit);
    Transform* content = grid->transform();
    grid->gameObject()->AddComponent<GalleryPosition>();

    // Without puzzle sets the heading is left out too, and the content begins with the first
    // section.
    if (!layout.puzzleSets.empty()) {
        AddHeading(content, kit, "Puzzle sets", Keys::PuzzleSets, *grid);
        GalleryRow previews{GalleryRow::Kind::Previews, {}};
        for (std::size_t set = 0; set < layout.puzzleSets.size(); ++set) {
            // setPictures runs parallel to layout.puzzleSets: Build pushes exactly one sprite for
            // each set.
            previews.elements.emplace_back(Layout(
                AddPreview(content, kit, static_cast<int>(set), layout.puzzleSets[set], setPictures[set])));
        }
        grid->rows.push_back(std::move(previews));
    }
    auto* groups = GameObject::Create("GroupsController")->AddComponent<GroupsController>();
    // The number of the section's first picture. Sections cut to 10 and 5 start at 0 and 10, which
    // makes cell k stand for picture k across section borders.
    int first = 0;
    for (const GallerySection& section : FittedSections(layout, static_cast<int>(gallery.pictures.size()))) {
        groups->groups.emplace_back(AddSection(content, kit, section, first, gallery, *grid));
        first += section.pictures;
    }
    AddMyPictures(content, kit, *grid);

    // The grid gives the header its width.
    GameObject* header = kit.Element("Header", panel->transform(), {Top, {}, {0, Header}});
    // Clear of the settings button and of the back-to-top button opposite it.
    kit.LocalizedLabel("Title", header->transform(), {Centre, {0, 0}, {600, 110}}, Keys::GameTitle,
                       Theme::TitleSize, Theme::Ink);
    settings = kit.IconButton("Settings", header->transform(), {TopRight, {-48, -45}, {150, 150}}, kit.gear);
    AddBackToTop(header->transform(), kit, Layout(content->gameObject()));
    grid->header = Layout(header);
    // Comes last because the grid needs its rows and its header by now: a row pushed later would
    // miss this layout, and the header is created with a width of 0.
    grid->Arrange();
    return panel;
}

// A set's board: its pieces in reading order, see-through over a faint slot each until solved.
PuzzleController* AddSet(Transform* screen, const InterfaceKit& kit, const PuzzleSetLayout& set,
                         const PictureDataBase& puzzle) {
    // Builds the board of one set. The set must have at least one part and one column, since the
    // first part gives the proportions and the column count is a divisor. Each part is a number
    // into the puzzle database.
    GameObject* object = kit.Stretched("Set " + set.title, screen, {0, 0, 0, Header});
    auto* controller = object->AddComponent<PuzzleController>();
    kit.LocalizedLabel("Title", object->transform(), {Top, {0, -20}, {900, 110}}, set.title, Theme::TitleSize,
                       Theme::Ink);
    // Division rounded up, so that a last row that is not full still counts: 7 parts in 3 columns
    // give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(set.parts.size()) + set.columns - 1) / set.columns;
    // The first part's proportions serve for all pieces. With 3 columns a piece is 900 / 3 = 300
    // wide; if the first part is 32 x 24 it is 300 * 24 / 32 = 225 high, and 3 rows make a board
    // of 900 x 675.
    const Palette& first = puzzle.pictures[static_cast<std::size_t>(set.parts.front())];
    const float pieceWidth = 900.0f / static_cast<float>(set.columns);
    const float pieceHeight =
        pieceWidth * static_cast<float>(first.height()) / static_cast<float>(first.width());
    const Vector2 board{pieceWidth * static_cast<float>(set.columns), pieceHeight * static_cast<float>(rows)};
    GameObject* boardObject = kit.Element("Board", object->transform(), {Top, {0, -170}, board});
    for (std::size_t position = 0; position < set.parts.size(); ++position) {
        // Reading order: in 3 columns, position 4 is column 4 % 3 = 1 and row 4 / 3 = 1. With
        // pieces of 300 x 225 its offset is (300, -225), negative because y points up and the
        // place hangs from the board's top left corner.
        const int column = static_cast<int>(position) % set.columns;
        const int row = static_cast<int>(position) / set.columns;
        const Place place{TopLeft,
                          {pieceWidth * static_cast<float>(column), -pieceHeight * static_cast<float>(row)},
                          {pieceWidth, pieceHeight}};
        GameObject* slot = kit.Element("Slot " + std::to_string(position), boardObject->transform(), place);
        kit.Card(slot, {Theme::Ink.r, Theme::Ink.g, Theme::Ink.b, 0.08f});
        // The slot shrinks by 12 each way and moves in by 6, which leaves a rim of 6 on every side
        // and a gap of 12 between neighbouring slots. The piece keeps the full place, so that
        // solved pieces join without a seam.
        Layout(slot)->sizeDelta = {pieceWidth - 12, pieceHeight - 12};
        Layout(slot)->anchoredPosition = Layout(slot)->anchoredPosition + Vector2{6, -6};

        GameObject* piece = kit.Element("Part " + std::to_string(position), boardObject->transform(), place);
        const int picture = set.parts[position];
        kit.Fill(piece, Theme::Card)->sprite = puzzle.pictures[static_cast<std::size_t>(picture)].sprite;
        auto* button = piece->AddComponent<engine::Button>();
        kit.Label("TextPlus", piece->transform(), {Centre, {}, {200, 200}}, "+", 160, Theme::SoftInk);
        // The picture's number travels with its button, because the position on the board need not
        // equal the number in the database.
        controller->parts.push_back({button, picture});
    }
    // Follows the board's height: 170 down to the board, then the board, then a gap of 40. For a
    // board 675 high that is 885 below the top.
    GameObject* marker =
        kit.Element("Incomplete", object->transform(), {Top, {0, -170 - board.y - 40}, {900, 120}});
    kit.LocalizedLabel("Text", marker->transform(), {Centre, {}, {900, 120}}, Keys::SetIncomplete,
                       Theme::BodySize, Theme::SoftInk);
    controller->incompleteMarker = marker;
    // All boards occupy the same area of the panel, so each starts inactive and none covers
    // another.
    object->SetActive(false);
    return controller;
}

// The panel and the PuzzleScreen are separate objects: the boards hang under the panel, while the
// screen component holds the list of their controllers. The back button goes both to the screen
// and to the caller.
CanvasGroupAnimation* AddPuzzleScreen(Transform* canvas, const InterfaceKit& kit, const GalleryLayout& layout,
                                      const PictureDataBase& puzzle, engine::Button*& back) {
    CanvasGroupAnimation* panel = kit.Panel("PuzzlePanel", canvas, 0);
    kit.Fill(panel->gameObject(), Theme::Paper);
    back = kit.IconButton("Back", panel->transform(), {TopLeft, {48, -45}, {150, 150}}, kit.home);
    auto* screen = GameObject::Create("PuzzleScreen")->AddComponent<PuzzleScreen>();
    screen->backButton = back;
    for (const PuzzleSetLayout& set : layout.puzzleSets) {
        screen->puzzleSets.emplace_back(AddSet(panel->transform(), kit, set, puzzle));
    }
    return panel;
}

// The picture above its size in squares, the sizes to pick in a row under it, then Keep and Cancel.
ImportScreen* AddImportScreen(Transform* canvas, const InterfaceKit& kit, engine::Button*& cancel) {
    CanvasGroupAnimation* panel = kit.Panel("ImportPanel", canvas, 0);
    kit.Fill(panel->gameObject(), Theme::Paper);
    auto* screen = panel->gameObject()->AddComponent<ImportScreen>();
    screen->panel = panel;
    kit.LocalizedLabel("Title", panel->transform(), {Top, {0, -90}, {900, 120}}, Keys::ImportTitle,
                       Theme::TitleSize, Theme::Ink);
    GameObject* frame = kit.Element("Frame", panel->transform(), {Top, {0, -220}, {700, 700}});
    kit.Card(frame, Theme::Card);
    // The same 620 as the icon's square on the next line; the two must change together. In the
    // frame of 700 it leaves a margin of 40 on each side.
    screen->previewSide = 620;
    screen->preview = kit.Icon("Preview", frame->transform(), {Centre, {}, {620, 620}}, nullptr, Theme::Card);
    // From the foot up, so that the buttons stay clear of each other on a short screen.
    const float foot = kit.footSpace;
    // Offsets count up from the foot: Cancel spans 70 to 220, Keep 250 to 410, the size buttons
    // 440 to 590, and this label starts at 610. A change of one height has to move everything
    // above it.
    screen->sizeLabel = kit.Label("Size", panel->transform(), {Bottom, {0, 610 + foot}, {600, 70}}, "",
                                  Theme::BodySize, Theme::SoftInk);
    // The order is the meaning of the index into sizeButtons: 0 small, 1 medium, 2 large.
    const std::array<const char*, 3> sizeKeys{Keys::ImportSmall, Keys::ImportMedium, Keys::ImportLarge};
    for (std::size_t size = 0; size < sizeKeys.size(); ++size) {
        // Sizes 0, 1 and 2 land at x = -300, 0 and 300; buttons 280 wide leave gaps of 20. The
        // cast to float comes before the subtraction, as 0 - 1 in size_t would wrap to a huge
        // number.
        screen->sizeButtons[size] =
            kit.LocalizedButton(std::string("Size ") + sizeKeys[size], panel->transform(),
                                {Bottom, {(static_cast<float>(size) - 1) * 300, 440 + foot}, {280, 150}},
                                sizeKeys[size], ButtonStyle::Secondary);
    }
    screen->chosenSizeColor = Theme::Accent;
    screen->otherSizeColor = Theme::Secondary;
    screen->keepButton =
        kit.LocalizedButton("Keep", panel->transform(), {Bottom, {0, 250 + foot}, {640, 160}},
                            Keys::ImportKeep, ButtonStyle::Primary);
    cancel = kit.LocalizedButton("Cancel", panel->transform(), {Bottom, {0, 70 + foot}, {640, 150}},
                                 Keys::ImportCancel, ButtonStyle::Secondary);
    // The screen and the caller share this one button, the caller getting it through the
    // reference.
    screen->cancelButton = cancel;
    return screen;
}

// Builds the panel but adds no component for it: the MyPicturesSection made by AddMyPictures
// receives the panel and both buttons and so runs the question.
CanvasGroupAnimation* AddDeleteQuestion(Transform* canvas, const InterfaceKit& kit, engine::Button*& keep) {
    CanvasGroupAnimation* panel = kit.Panel("DeletePanel", canvas, 0);
    kit.Fill(panel->gameObject(), Theme::Shade);
    GameObject* card = kit.Element("Card", panel->transform(), {Centre, {}, {920, 620}});
    kit.Card(card, Theme::Card);
    kit.LocalizedLabel("Title", card->transform(), {Top, {0, -70}, {820, 120}}, Keys::DeleteTitle,
                       Theme::HeadingSize, Theme::Ink);
    // Needs the section to exist already, so AddGallery has to run before this.
    MyPicturesSection& section = MyPicturesSection::Instance();
    section.deletePanel = panel;
    section.confirmDeleteButton =
        kit.LocalizedButton("Delete", card->transform(), {Bottom, {0, 230}, {640, 160}}, Keys::DeleteConfirm,
                            ButtonStyle::Primary);
    keep = kit.LocalizedButton("Keep it", card->transform(), {Bottom, {0, 50}, {640, 150}}, Keys::DeleteKeep,
                               ButtonStyle::Secondary);
    section.keepButton = keep;
    return panel;
}

} // namespace

GalleryScreens GalleryInterface::Build(Transform* canvas, const InterfaceKit& kit,
                                       const GalleryLayout& layout, const PictureDataBase& gallery,
                                       const PictureDataBase& puzzle) {
    // One sprite of the whole picture for each set, in the order of the sets. Its size is worked
    // out from the parts, and AddPreview takes the thumbnail's proportions from it: 7 parts of 32
    // x 24 in 3 columns make 96 x 72.
    std::vector<engine::SpriteRef> setPictures;
    for (const PuzzleSetLayout& set : layout.puzzleSets) {
        const Palette& part = puzzle.pictures[static_cast<std::size_t>(set.parts.front())];
        // The same rounding up as in AddSet. If the two differed, the preview would show other
        // proportions than the board.
        const int rows = (static_cast<int>(set.parts.size()) + set.columns - 1) / set.columns;
        setPictures.push_back(
            std::make_shared<engine::Sprite>(set.picture, part.width() * set.columns, part.height() * rows));
    }
    GalleryScreens screens;
    screens.gallery = AddGallery(canvas, kit, layout, gallery, setPictures, screens.settings);
    screens.puzzle = AddPuzzleScreen(canvas, kit, layout, puzzle, screens.puzzleBack);
    screens.import = AddImportScreen(canvas, kit, screens.importCancel);
    screens.deleteQuestion = AddDeleteQuestion(canvas, kit, screens.deleteKeep);
    return screens;
}

} // namespace game
