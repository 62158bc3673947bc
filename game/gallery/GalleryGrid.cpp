/*
 * Lays out the gallery's rows from top to bottom in as many columns as suit the viewport. Update
 * works out the column count every frame and rearranges when it differs from arranged, the count
 * last used. Arrange passes a running top offset through the Place methods, each of which returns
 * where the next row begins, and then sizes the content to the total. The Place methods read
 * arranged, so it must be set before they run.
 */
#include "game/gallery/GalleryGrid.h"

#include "engine/objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {

// The step from one cell's edge to the same edge of the next, used both across and down.
constexpr float Pitch = GalleryGrid::CellSide + GalleryGrid::Gap;
// A heading's row is its label with this much above and below it.
constexpr float HeadingInset = 10;
constexpr float HeadingRow = GalleryGrid::HeadingHeight + 2 * HeadingInset;

// y counts down from the content's top.
void Place(engine::RectTransform& element, engine::Vector2 topLeft, engine::Vector2 size) {
    // A distance down the content becomes a negative y: a top left of {20, 130} is placed at {20,
    // -130}.
    element.anchoredPosition = {topLeft.x, -topLeft.y};
    element.sizeDelta = size;
}

// A cell row's elements that take a place: the active ones. The player's own pictures keep a cell for each
// picture they may keep and show only those in use.
std::vector<engine::RectTransform*> Placed(const GalleryRow& row) {
    std::vector<engine::RectTransform*> placed;
    for (const engine::Ref<engine::RectTransform>& element : row.elements) {
        if (element && element->gameObject()->activeSelf()) {
            placed.push_back(element.get());
        }
    }
    return placed;
}

// Counted every frame, so without gathering them.
std::size_t PlacedCount(const GalleryRow& row) {
    return static_cast<std::size_t>(std::count_if(row.elements.begin(), row.elements.end(),
                                                  [](const engine::Ref<engine::RectTransform>& element) {
                                                      // Must stay the same test as in Placed, or the
                                                      // column count would rest on a different number of
                                                      // cells from those laid out.
                                                      return element && element->gameObject()->activeSelf();
                                                  }));
}

// Division rounded up, for a perLine above zero: 7 elements at 3 per line give (7 + 2) / 3 = 3
// lines, 6 give 2, and none give 0.
int Lines(std::size_t count, int perLine) {
    return (static_cast<int>(count) + perLine - 1) / perLine;
}

// A grid of the columns with a gap at each side.
float WidthFor(int columns) {
    // Each pitch already holds one gap, so a single extra gap closes the other side: 3 columns
    // make 3 cells and 4 gaps.
    return static_cast<float>(columns) * Pitch + GalleryGrid::Gap;
}

} // namespace

// The reverse of WidthFor, rounded down to whole columns. The longest section caps the count, so
// that no column stays empty in every section: if 6 fit and the longest has 4 cells, the result is
// 4. MinimumColumns overrides both, even when fewer columns fit the width.
int GalleryGrid::ColumnsFor(float width, int longestSection) {
    const int fitting = static_cast<int>(std::floor((width - Gap) / Pitch));
    return std::max(MinimumColumns, std::min(fitting, longestSection));
}

void GalleryGrid::Arrange() {
    if (viewport) {
        Arrange(ColumnsForViewport());
    }
}

// Cells being shown or hidden matter here only if they change the column count; otherwise their
// places are redone only by a call to Arrange.
void GalleryGrid::Update() {
    if (!viewport || ColumnsForViewport() == arranged) {
        return;
    }
    // Read before Arrange changes the content's height and put back afterwards, so a view at 0.5
    // is at 0.5 of the new height too.
    const float scrolled = scroll ? scroll->normalizedPosition() : 1;
    Arrange();
    if (scroll) {
        scroll->SetNormalizedPosition(scrolled);
    }
}

// Headings and previews stretch to the grid's width, so only cell rows are counted. Callers check
// viewport first, as it is dereferenced here.
int GalleryGrid::ColumnsForViewport() const {
    std::size_t longest = 0;
    for (const GalleryRow& row : rows) {
        if (row.kind == GalleryRow::Kind::Cells) {
            longest = std::max(longest, PlacedCount(row));
        }
    }
    return ColumnsFor(viewport->CanvasRect().width, static_cast<int>(longest));
}

void GalleryGrid::Arrange(int columnCount) {
    // Set first because PlacePreviews and PlaceCells divide by it or derive their line length from
    // it, and Update compares against it.
    arranged = columnCount;
    const float width = WidthFor(columnCount);
    float top = Gap;
    for (const GalleryRow& row : rows) {
        switch (row.kind) {
        case GalleryRow::Kind::Heading:
            top = PlaceHeading(row, top, width);
            break;
        case GalleryRow::Kind::Previews:
            top = PlacePreviews(row, top, width);
            break;
        case GalleryRow::Kind::Cells:
            top = PlaceCells(row, top);
            break;
        }
    }
    if (content) {
        // top is now where a further row would start; a gap and foot are added below that.
        content->sizeDelta = {width, top + Gap + foot};
    }
    if (header) {
        header->sizeDelta.x = width;
    }
}

// Every element of the row gets the same rectangle, and the row takes its full height even when it
// has none.
float GalleryGrid::PlaceHeading(const GalleryRow& row, float top, float width) const {
    for (const engine::Ref<engine::RectTransform>& element : row.elements) {
        if (element) {
            Place(*element, {Gap, top + HeadingInset}, {width - 2 * Gap, HeadingHeight});
        }
    }
    return top + HeadingRow;
}

float GalleryGrid::PlacePreviews(const GalleryRow& row, float top, float width) const {
    // Two thirds of the column count, rounded down but at least 2: 6 columns give 4 previews per
    // line, 5 give 3, and 2 give 2. The width left after a gap on both sides of each preview is
    // shared equally.
    const int perLine = std::max(2, arranged * 2 / 3);
    const float previewWidth = (width - Gap * static_cast<float>(perLine + 1)) / static_cast<float>(perLine);
    // Counts every slot, so an empty or inactive preview leaves a hole, unlike the cells, which
    // close up.
    for (std::size_t i = 0; i < row.elements.size(); ++i) {
        if (row.elements[i]) {
            const int column = static_cast<int>(i) % perLine;
            const int line = static_cast<int>(i) / perLine;
            Place(*row.elements[i],
                  {Gap + static_cast<float>(column) * (previewWidth + Gap),
                   top + static_cast<float>(line) * (PreviewHeight + Gap)},
                  {previewWidth, PreviewHeight});
        }
    }
    return top + static_cast<float>(Lines(row.elements.size(), perLine)) * (PreviewHeight + Gap);
}

// Positions come from the order among the active cells, so hidden ones leave no hole: if only
// cells 0 and 2 are active, they take the first two places.
float GalleryGrid::PlaceCells(const GalleryRow& row, float top) const {
    const std::vector<engine::RectTransform*> placed = Placed(row);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int column = static_cast<int>(i) % arranged;
        const int line = static_cast<int>(i) / arranged;
        Place(*placed[i], {Gap + static_cast<float>(column) * Pitch, top + static_cast<float>(line) * Pitch},
              {CellSide, CellSide});
    }
    // The extra gap sets the section apart from the next row, and a row with no active cells still
    // takes up that gap.
    return top + static_cast<float>(Lines(placed.size(), arranged)) * Pitch + Gap;
}

} // namespace game
