#pragma once

#include <array>

#include "ui/configuration/configuration_colours.h"
#include "ui/toolkit/control_table.h"

// The about window as data: its four lines of text and the button that closes it.

namespace vorlix::ui::form2 {

inline constexpr FixedWindow kWindow{"Form2", 5790, 4125, 6195, 5010, kDarkGrey};

using enum ControlKind;

// Label1 and Label3 hold one line each; Label2 and Label4 wrap within their boxes.
// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
  // kind   name        parent left   top   width  height text                                                                                                                          flags                back       fore
  {Label,  "Label1",   "",     720,   600,  4470,  195, "Conçu et développé par l'équipe Vorlix",                                                                                     kPlain,              kDarkGrey, kLightYellow},
  {Label,  "Label2",   "",     720,  1200,  4695,  615, "C'est un utilitaire qui a pour but de faliciter les calcul de rapports de transmission pour les pocket-bike",                   kPlain,              kDarkGrey, kLightYellow},
  {Label,  "Label4",   "",     720,  2040,  4770,  555, "Vous pourez comparer les vitesses de votre pocket-bike en fonction des différentes combinaisons de pignons et couronnes.", kPlain,              kDarkGrey, kLightYellow},
  {Label,  "Label3",   "",     720,  2760,  3810,  195, "Merci aux pilotes et testeurs pour leur aide",                                                                               kPlain,              kDarkGrey, kLightYellow},
  {Button, "Command1", "",    4200,  3480,  1095,  375, "Retour",                                                                                                                     kBold | kHandCursor},
});
// clang-format on

static_assert(NamesAreUnique(kControls), "every control has a name of its own");
static_assert(AllWholePixels(kControls), "every position is a whole pixel");
static_assert(IsWholePixel(kWindow.clientWidth) && IsWholePixel(kWindow.clientHeight) &&
                  IsWholePixel(kWindow.storedLeft) && IsWholePixel(kWindow.storedTop),
              "the window's place and size are whole pixels");

}  // namespace vorlix::ui::form2
