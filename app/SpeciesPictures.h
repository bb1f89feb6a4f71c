#pragma once
// The species-name pictures that label the rows of the composition and bulk-composition
// windows, in species order: the canvas that shows each one and its width (the number in
// the picture's name; every one is 25 high).
#include <QPixmap>

#include <array>

struct SpeciesPicture {
    const char* canvas;
    int width;
    QPixmap (*picture)();
};

// Entry i belongs to species i (0 NaCl, 1 H2O, ..., 14 nC4H10).
const std::array<SpeciesPicture, 15>& speciesPictures();
