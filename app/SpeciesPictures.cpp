/*
 * Keeps the fixed table of canvas name, picture width and picture function for each species row,
 * in species order.
 */
#include "app/SpeciesPictures.h"

#include "windows/common/PictureResources.h"

// The static table is built on first call and then shared by every caller. It stores the picture
// functions themselves, so a picture is made only when a row calls them.
const std::array<SpeciesPicture, 15>& speciesPictures()
{
    // The canvases are numbered in the order the rows were first laid out, not in species order.
    static const std::array<SpeciesPicture, 15> pictures = {{
        {"Canvas15", 52, &PictureResources::NaCl_52},
        {"Canvas1", 42, &PictureResources::H2O_42},
        {"Canvas2", 42, &PictureResources::CO2_42},
        {"Canvas10", 42, &PictureResources::CH4_42},
        {"Canvas3", 27, &PictureResources::N2_27},
        {"Canvas4", 39, &PictureResources::H2S_39},
        {"Canvas5", 41, &PictureResources::NH3_41},
        {"Canvas6", 27, &PictureResources::H2_27},
        {"Canvas7", 29, &PictureResources::O2_29},
        {"Canvas8", 35, &PictureResources::CO_35},
        {"Canvas9", 31, &PictureResources::Ar_31},
        {"Canvas11", 48, &PictureResources::C2H6_48},
        {"Canvas12", 48, &PictureResources::C3H8_48},
        {"Canvas13", 66, &PictureResources::iC4H10_66},
        {"Canvas14", 72, &PictureResources::nC4H10_72},
    }};
    return pictures;
}
