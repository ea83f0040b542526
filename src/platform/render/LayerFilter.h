// Which render layers a drawing pass takes: all of them, only one, or all but one.
#pragma once

namespace felt {

struct LayerFilter {
    enum class Mode { All, Only, AllBut };
    Mode mode = Mode::All;
    int layer = 0;

    static constexpr LayerFilter Everything() { return {}; }
    static constexpr LayerFilter OnlyLayer(int l) { return {Mode::Only, l}; }
    static constexpr LayerFilter AllButLayer(int l) { return {Mode::AllBut, l}; }

    constexpr bool Accepts(int l) const { return mode == Mode::All || (mode == Mode::Only) == (l == layer); }
};

}  // namespace felt
