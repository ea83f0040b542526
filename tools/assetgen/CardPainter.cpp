#include "CardPainter.h"

#include <stdexcept>
#include <string>

#include "CardBackPainter.h"
#include "CardFace.h"
#include "ColourCardPainter.h"
#include "MotionBlur.h"
#include "SuitCardPainter.h"
#include "TarotCardPainter.h"

namespace felt {

Picture CardPainter::Paint(std::string_view imagePath) {
    const auto face = CardFace::Parse(imagePath);
    if (!face) throw std::invalid_argument("no card picture is known for \"" + std::string(imagePath) + "\"");
    if (face->kind == CardFace::Kind::Back) return CardBackPainter::Paint(face->family);
    switch (face->family) {
        case CardFace::Family::Uno:
            return ColourCardPainter::Paint(*face);
        case CardFace::Family::TarotClassic:
        case CardFace::Family::TarotGolden:
            return TarotCardPainter::Paint(*face);
        default:
            return SuitCardPainter::Paint(*face);
    }
}

Picture CardPainter::Blurred(Picture& sharp) {
    // About a tenth of the card's width: enough to read as motion, little enough to keep the colours.
    return MotionBlur::Horizontal(sharp, sharp.Width() / 10);
}

}  // namespace felt
