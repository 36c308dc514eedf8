/*
 * Draws the chosen sprites of an atlas onto one picture for people to look over. Each sprite is
 * rendered into a cell, Flow then assigns the cells their positions, and the height it returns
 * sizes the sheet. Only after that can the pictures and labels be drawn.
 */
#include "tools/baker/contact_sheet.h"

#include <algorithm>
#include <regex>

#include "tools/baker/drawing.h"

namespace baker {
namespace {

constexpr int kGap = 12;
constexpr int kLabelHeight = 16;
constexpr double kLabelSize = 12;
constexpr int kMinCellWidth = 64;

struct Cell {
    std::string label;
    Picture picture;
    int x = 0;
    int y = 0;

    // A narrow sprite still gets room for a readable label.
    int Width() const { return std::max(picture.Width(), kMinCellWidth); }
};

/// Places the cells in rows, and returns the height that they take.
int Flow(std::vector<Cell>& cells, int width) {
    int x = kGap;
    int y = kGap;
    int bottom = kGap;
    for (Cell& cell : cells) {
        // On a sheet 200 wide, cells of 64 start at 12 and 88; a third would end at 164 + 64 =
        // 228, so it opens a new row. A cell wider than the sheet gets a row to itself and is cut
        // off at the edge.
        if (x + cell.Width() > width) {
            x = kGap;
            y = bottom;
        }
        cell.x = x;
        cell.y = y;
        x += cell.Width() + kGap;
        // The tallest cell decides where the next row starts: pictures 40 and 100 high in a row at
        // 12 give 12 + 100 + 16 + 12 = 140.
        bottom = std::max(bottom, y + cell.picture.Height() + kLabelHeight + kGap);
    }
    return bottom;
}

void DrawLabel(cairo_t* canvas, const Cell& cell) {
    cairo_text_extents_t extents;
    cairo_set_font_size(canvas, kLabelSize);
    cairo_text_extents(canvas, cell.label.c_str(), &extents);
    // The first measurement is at full size. A label 96 wide over a cell of 64 shrinks to 12 * 64
    // / 96 = 8, while a short one is never enlarged.
    cairo_set_font_size(canvas, kLabelSize * std::min(1.0, cell.Width() / extents.x_advance));
    cairo_move_to(canvas, cell.x, cell.y + cell.picture.Height() + kLabelHeight);
    cairo_show_text(canvas, cell.label.c_str());
}

}  // namespace

Picture DrawContactSheet(const AtlasSource& atlas, const SheetOptions& options) {
    const std::regex wanted(options.only);
    std::vector<Cell> cells;
    for (const SpriteSource& sprite : atlas.sprites) {
        // The expression may match any part of the name, so the empty default selects every
        // sprite.
        if (!std::regex_search(sprite.name, wanted)) continue;
        cells.push_back({sprite.name, Drawing(sprite, atlas.piece_folder).Render(options.density)});
    }

    Picture sheet(options.width, Flow(cells, options.width));
    const Canvas canvas = sheet.NewCanvas();
    cairo_set_source_rgb(canvas.get(), 0.09, 0.33, 0.24);
    cairo_paint(canvas.get());
    cairo_set_source_rgb(canvas.get(), 1, 1, 1);
    for (const Cell& cell : cells) {
        sheet.Paste(cell.picture, cell.x, cell.y);
        DrawLabel(canvas.get(), cell);
    }
    return sheet;
}

}  // namespace baker
