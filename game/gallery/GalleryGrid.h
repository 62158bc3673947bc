#pragma once

#include "engine/objects/Behaviour.h"
#include "engine/objects/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <vector>

namespace game {

// A block of the gallery's content: a heading's label across the grid, the puzzle-set previews' cards, or
// a section's cells, in display order.
struct GalleryRow {
    enum class Kind { Heading, Previews, Cells };
    Kind kind = Kind::Heading;
    std::vector<engine::Ref<engine::RectTransform>> elements;
};

// Lays the gallery's scrolled content out in columns of cells: as many as the viewport's width holds, but
// no more than the longest section has cells, since more would stand empty on every line, and never fewer
// than three, which a phone held upright shows. From the top the content holds its rows in the
// order given: a heading across the grid; the previews, side by side two for every three columns (two on a
// phone held upright), sharing the grid's width; a section's cells in reading order, line by line. The order
// of the cells, and so which picture each shows, is the same in any number of columns. The grid stands in the
// middle of the viewport, and the header above takes its width, so that its button stands over the grid's
// edge.
//
// When the viewport comes to hold another number of columns (the window was resized), the content is laid
// out again with the same share of it scrolled.
class GalleryGrid : public engine::Behaviour {
public:
    static constexpr float CellSide = 300;
    static constexpr float Gap = 45;
    static constexpr int MinimumColumns = 3;
    static constexpr float PreviewHeight = 300;
    static constexpr float HeadingHeight = 90;

    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> header;
    std::vector<GalleryRow> rows;
    // Room under the last row, for what covers the screen's foot.
    float foot = 0;

    // Lays the content out for the viewport's width as it is now.
    void Arrange();
    int columns() const { return arranged; }

protected:
    void Update() override;

private:
    // How many columns a viewport of this width in canvas units shows, for sections of at most so many
    // cells.
    static int ColumnsFor(float width, int longestSection);
    int ColumnsForViewport() const;
    void Arrange(int columnCount);
    // Each places its row's elements from the top given and returns the top of the next row.
    float PlaceHeading(const GalleryRow& row, float top, float width) const;
    float PlacePreviews(const GalleryRow& row, float top, float width) const;
    float PlaceCells(const GalleryRow& row, float top) const;

    int arranged = 0;
};

} // namespace game
