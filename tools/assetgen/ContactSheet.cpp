/*
 * Looks a deck up by its id, paints each of its pictures at full size and shrinks them into a
 * labelled grid. The file is saved only after the last card, so a path CardPainter rejects ends
 * the run with nothing written.
 */
#include "ContactSheet.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CardFrame.h"
#include "CardPainter.h"
#include "Pen.h"
#include "Picture.h"
#include "catalogue/Inventory.h"

namespace felt {

namespace {

constexpr double GAP = 14;
constexpr double LABEL = 22;

struct Entry {
    std::string path;
    std::string label;
};

// The back is taken from the first card and stands for the whole deck.
std::vector<Entry> EntriesOf(const DeckDefinition& deck) {
    std::vector<Entry> entries;
    for (const CardDefinition& card : deck.cardDefinitions)
        entries.push_back({card.front_image_path, card.name_en});
    if (!deck.cardDefinitions.empty())
        entries.push_back({deck.cardDefinitions.front().back_image_path, "(back)"});
    return entries;
}

}  // namespace

void ContactSheet::Write(const std::filesystem::path& file, std::string_view deckId, double scale) {
    const Inventory inventory;
    const DeckDefinition* deck = nullptr;
    for (const DeckDefinition* candidate : inventory.allDeckDefinitions) {
        if (candidate->id == deckId) deck = candidate;
    }
    if (deck == nullptr)
        throw std::invalid_argument("the catalogue holds no deck \"" + std::string(deckId) + "\"");
    const std::vector<Entry> entries = EntriesOf(*deck);
    // Roughly twice as wide as tall, so the sheet fits a screen.
    const int columns =
        int(std::ceil(std::sqrt(double(entries.size()) * 2.2 * CardFrame::HEIGHT / CardFrame::WIDTH)));
    // Rounds up so that a part-filled last row counts: 53 entries give 13 columns and 5 rows.
    const int rows = int((entries.size() + std::size_t(columns) - 1) / std::size_t(columns));
    // Each cell carries one gap, and the sheet adds one more to close the far edge.
    const double cellW = CardFrame::WIDTH * scale + GAP, cellH = CardFrame::HEIGHT * scale + GAP + LABEL;
    Picture sheet(int(std::ceil(columns * cellW + GAP)), int(std::ceil(rows * cellH + GAP)));
    cairo_t* cr = sheet.Context();
    Pen::Use(cr, Pen::Hex(0x1c5e36));
    cairo_paint(cr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double x = GAP + double(i % std::size_t(columns)) * cellW;
        const double y = GAP + double(i / std::size_t(columns)) * cellH;
        Picture card = CardPainter::Paint(entries[i].path);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // Card pictures hold SCALE pixels per unit, so that factor is divided out: at scale 0.5
        // the 500 pixels become 125. The transform has to be in place before the source is set,
        // because cairo fixes a source to the matrix of that moment.
        cairo_scale(cr, scale / CardFrame::SCALE, scale / CardFrame::SCALE);
        cairo_set_source_surface(cr, card.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        Pen::Use(cr, Pen::Hex(0xf2f2ea));
        Pen::FittedText(cr, entries[i].label, x + CardFrame::WIDTH * scale / 2,
                        y + CardFrame::HEIGHT * scale + 13, 13, CardFrame::WIDTH * scale, Pen::Font::Sans);
    }
    sheet.Save(file);
}

}  // namespace felt
