/*
 * Lays out Form1 in constant tables whose rows refer to controls by name. The controls outside the
 * regular columns are written out in kControls, while those of the speed table's columns are
 * computed from kSpeedColumns by MakeSpeedTableControls; AllControls joins both into kAllControls.
 * kConfigurationFields and kSpeedColumns say which control holds which value, so code that walks
 * them, such as NameForm1Controls, need not know the names. The static_asserts run on the finished
 * tables, so a row out of place stops the build rather than showing up in the window.
 */
#pragma once

#include <array>
#include <string_view>

#include "core/configuration_field.h"
#include "ui/configuration/configuration_colours.h"
#include "ui/toolkit/control_table.h"

// The main window as data: every control with its name, place, size in twips, text and look;
// the speed table's columns; the combo-box lists; the keyboard focus order.

namespace vorlix::ui::form1 {

// The controls reach 15015 twips across (Frame6, 9240 + 5775) and 9735 down (the buttons, 9240 +
// 495), just inside the 15165 by 9825 given here. A control placed further out needs a larger
// window.
inline constexpr FixedWindow kWindow{"Form1", 15165, 9825, 1395, 2670, kDarkGrey};

using enum ControlKind;

// clang-format off
inline constexpr auto kControls = std::to_array<ControlRow>({
  // kind     name        parent    left   top    width  height text                           flags                  back
  {Frame,    "Frame1",   "",        120,   120,  5175,  2895, "Choix Pneumatique 1",          kBold,                 kLightYellow},
  {Frame,    "Frame2",   "",       5400,   120,  3735,  2895, "Transmission 1",               kBold,                 kLightYellow},
  {Frame,    "Frame6",   "",       9240,   120,  5775,  2895, "Vitesse / Tours moteur",       kBold},
  {Frame,    "Frame4",   "",        120,  3120,  5175,  2775, "Choix Pneumatique 2",          kBold,                 kLightOrange},
  {Frame,    "Frame5",   "",       5400,  3120,  3735,  2775, "Transmission 2",               kBold,                 kLightOrange},
  {Picture,  "Image1",   "",      10080,  3240,  4200,  2340, "",                             kHandCursor},
  {Frame,    "Frame3",   "",        120,  6000, 14895,  3135, "Donnée transmission",          kBold},
  {Button,   "Command3", "",        120,  9240,  1455,   495, "à propos",                     kBold | kHandCursor},
  {Button,   "Command4", "",       3300,  9240,  1455,   495, "Analyse",                      kBold | kHandCursor},
  {Button,   "Command1", "",       6480,  9240,  1575,   495, "Calculez",                     kBold | kHandCursor},
  {Button,   "Command2", "",      13680,  9240,  1335,   495, "Quittez",                      kBold | kHandCursor},
  // Between "Calculez" and "Quittez", under the table: what the table's entries did, for a few
  // seconds, in white on the window's grey.
  {Message,  "TableMessage", "",  8160,  9240,  5400,   495, "",                             kPlain,                kDefaultColour, {255, 255, 255}},

  {Label,    "Label1",   "Frame1",  600,   480,   540,   195, "Largeur",                      kAutoSize,             kLightYellow},
  {Label,    "Label3",   "Frame1", 2040,   480,  1365,   195, "Rapport L/ hauteur",           kAutoSize,             kLightYellow},
  {Label,    "Label4",   "Frame1", 4080,   480,   375,   195, "Taille",                       kAutoSize,             kLightYellow},
  {ComboBox, "Combo1",   "Frame1",  360,   840,  1215,   315, "110"},
  {Label,    "Label2",   "Frame1", 1800,   840,   105,   195, "X",                            kAutoSize,             kLightYellow},
  {ComboBox, "Combo2",   "Frame1", 2160,   840,   975,   315, "50"},
  {ComboBox, "Combo3",   "Frame1", 3960,   840,   735,   315, "6.5"},
  {Label,    "Label5",   "Frame1",  240,  1440,  2205,   195, "Bande de Roulement théorique", kAutoSize,             kLightYellow},
  {TextBox,  "Text1",    "Frame1", 2880,  1440,  1095,   285, "",                             kLocked},
  {Label,    "Label46",  "Frame1", 4080,  1440,   465,   195, "mètres",                       kAutoSize,             kLightYellow},
  {Label,    "Label6",   "Frame1",  240,  1920,  1890,   195, "Pourcentage de correction",    kAutoSize,             kLightYellow},
  {TextBox,  "Text2",    "Frame1", 3600,  1920,   375,   285, "-4"},
  {Label,    "Label44",  "Frame1", 4080,  1920,   120,   195, "%",                            kAutoSize,             kLightYellow},
  {Label,    "Label7",   "Frame1",  240,  2400,  2115,   195, "Bande de Roulement corrigée",  kAutoSize,             kLightYellow},
  {TextBox,  "Text3",    "Frame1", 2880,  2400,  1095,   285, "",                             kLocked},
  {Label,    "Label45",  "Frame1", 4080,  2400,   465,   195, "mètres",                       kAutoSize,             kLightYellow},

  {Label,    "Label29",  "Frame4",  480,   480,   540,   195, "Largeur",                      kAutoSize,             kLightOrange},
  {Label,    "Label30",  "Frame4", 2040,   480,  1365,   195, "Rapport L/ hauteur",           kAutoSize,             kLightOrange},
  {Label,    "Label31",  "Frame4", 4080,   480,   375,   195, "Taille",                       kAutoSize,             kLightOrange},
  {ComboBox, "Combo6",   "Frame4",  240,   840,  1215,   315, "110"},
  {Label,    "Label38",  "Frame4", 1680,   840,   105,   195, "X",                            kAutoSize,             kLightOrange},
  {ComboBox, "Combo7",   "Frame4", 2160,   840,   975,   315, "50"},
  {ComboBox, "Combo8",   "Frame4", 3960,   840,   735,   315, "6.5"},
  {Label,    "Label32",  "Frame4",  240,  1440,  2130,   195, "Bande de roulement théorique", kAutoSize,             kLightOrange},
  {TextBox,  "Text22",   "Frame4", 2880,  1320,   975,   285, "",                             kLocked},
  {Label,    "Label47",  "Frame4", 4080,  1440,   465,   195, "mètres",                       kAutoSize,             kLightOrange},
  {Label,    "Label33",  "Frame4",  240,  1800,  1890,   195, "Pourcentage de correction",    kAutoSize,             kLightOrange},
  {TextBox,  "Text23",   "Frame4", 3480,  1800,   375,   285, "-4"},
  {Label,    "Label48",  "Frame4", 4080,  1800,   120,   195, "%",                            kAutoSize,             kLightOrange},
  {Label,    "Label34",  "Frame4",  240,  2280,  2040,   195, "Bande de roulement corrigée",  kAutoSize,             kLightOrange},
  {TextBox,  "Text24",   "Frame4", 2880,  2280,   975,   285, "",                             kLocked},
  {Label,    "Label49",  "Frame4", 4080,  2400,   465,   195, "mètres",                       kAutoSize,             kLightOrange},

  {Label,    "Label8",   "Frame2",  480,   480,   495,   195, "Pignon",                       kAutoSize,             kLightYellow},
  {Label,    "Label10",  "Frame2", 1920,   480,   690,   195, "Couronne",                     kAutoSize,             kLightYellow},
  {ComboBox, "Combo4",   "Frame2",  480,   840,   615,   315, "6"},
  {Label,    "Label9",   "Frame2", 1440,   840,   105,   195, "X",                            kAutoSize,             kLightYellow},
  {ComboBox, "Combo5",   "Frame2", 1920,   840,   615,   315, "68"},
  {Label,    "Label11",  "Frame2",  120,  1920,  1620,   195, "Couple de transmission",       kAutoSize,             kLightYellow},
  {TextBox,  "Text4",    "Frame2", 2040,  1800,  1335,   285, "",                             kLocked},

  {Label,    "Label35",  "Frame5",  480,   480,   495,   195, "Pignon",                       kAutoSize,             kLightOrange},
  {Label,    "Label36",  "Frame5", 2160,   480,   690,   195, "Couronne",                     kAutoSize,             kLightOrange},
  {ComboBox, "Combo9",   "Frame5",  480,   840,   615,   315, "6"},
  {Label,    "Label39",  "Frame5", 1560,   960,   105,   195, "X",                            kAutoSize,             kLightOrange},
  {ComboBox, "Combo10",  "Frame5", 2040,   840,   615,   315, "68"},
  {Label,    "Label37",  "Frame5",  120,  1800,  1620,   195, "Couple de transmission",       kAutoSize,             kLightOrange},
  {TextBox,  "Text25",   "Frame5", 2040,  1800,  1215,   285, "",                             kLocked},

  {Label,    "Label41",  "Frame6", 1200,   480,   930,   195, "Tours moteur",                 kAutoSize},
  {Label,    "Label56",  "Frame6", 2520,   480,   315,   195, "/min",                         kAutoSize},
  {Slider,   "Slider1",  "Frame6",  240,   720,  4095,   375, ""},
  {TextBox,  "Text42",   "Frame6", 4680,   720,   855,   285, "1000",                         kLocked | kButtonFace},
  {Label,    "Label42",  "Frame6", 1320,  1560,   510,   195, "Vitesse",                      kAutoSize},
  {Label,    "Label55",  "Frame6", 2520,  1560,   390,   195, "Km/h",                         kAutoSize},
  {Slider,   "Slider2",  "Frame6",  240,  1800,  3975,   495, ""},
  {TextBox,  "Text43",   "Frame6", 4680,  1800,   855,   285, ""},

  {Label,    "Label12",  "Frame3",  120,   360,     0,     0, "Tours moteur",                 kAutoSize},
  {Label,    "Label13",  "Frame3",  240,   840,     0,     0, "Vitesse 1",                    kAutoSize,             kLightYellow},
  {Label,    "Label50",  "Frame3",  360,  1080,     0,     0, "Km/h",                         kAutoSize,             kLightYellow},
  {Label,    "Label40",  "Frame3",  240,  1560,     0,     0, "Vitesse 2",                    kAutoSize,             kLightOrange},
  {Label,    "Label51",  "Frame3",  360,  1800,     0,     0, "Km/h",                         kAutoSize,             kLightOrange},
  {Label,    "Label43",  "Frame3",  120,  2280,   855,   495, "Différence vitesses",          kPlain,                kSalmon},
  // kind     name        parent    x1     y1     x2     y2
  {Line,     "Line2",    "Frame3",  120,   720, 14640,   720, ""},
  {Line,     "Line1",    "Frame3",  120,  1440, 14640,  1440, ""},
  {Line,     "Line19",   "Frame3",  240,  2160, 14640,  2160, ""},
});
// clang-format on

// One input or result of a configuration: the label that captions it in configuration 1's
// frame, the label of the unit after its field there, its field in configuration 1 and 2, and
// what a screen reader calls it, "%1" standing for the configuration's number. Whatever lists a
// configuration's fields (the fields "Calculez" reads and writes, the printed sheet, the CSV file,
// the accessible names) goes through this table.
struct ConfigurationFieldRow {
  // Equals the row's index in the table, which is what lets FieldRow find a row without a search.
  core::ConfigurationField field;
  // The name of a label in kControls, not the words it shows: "Label1" stands for the label
  // reading "Largeur". The matching label in configuration 2's frame, Label29, is not listed.
  std::string_view caption;
  // Empty where no unit label follows the field; only the two circumferences and the correction
  // percentage have one.
  std::string_view unit;
  // Index 0 is configuration 1 and index 1 is configuration 2; NameForm1Controls derives the
  // configuration's number from this order.
  std::array<std::string_view, 2> controls;
  // Must contain "%1": without it the fields of both configurations would be read out alike.
  std::string_view accessibleName;
};

// clang-format off
inline constexpr auto kConfigurationFields = std::to_array<ConfigurationFieldRow>({
  {core::ConfigurationField::Width,                  "Label1",  "",        {"Combo1", "Combo6"},  "Largeur en millimètres, pneumatique %1"},
  {core::ConfigurationField::AspectRatio,            "Label3",  "",        {"Combo2", "Combo7"},  "Rapport largeur sur hauteur en pourcentage, pneumatique %1"},
  {core::ConfigurationField::RimSize,                "Label4",  "",        {"Combo3", "Combo8"},  "Taille de jante en pouces, pneumatique %1"},
  {core::ConfigurationField::Circumference,          "Label5",  "Label46", {"Text1",  "Text22"},  "Bande de roulement théorique en mètres, pneumatique %1"},
  {core::ConfigurationField::CorrectionPercent,      "Label6",  "Label44", {"Text2",  "Text23"},  "Pourcentage de correction, pneumatique %1"},
  {core::ConfigurationField::CorrectedCircumference, "Label7",  "Label45", {"Text3",  "Text24"},  "Bande de roulement corrigée en mètres, pneumatique %1"},
  {core::ConfigurationField::Pinion,                 "Label8",  "",        {"Combo4", "Combo9"},  "Pignon, transmission %1"},
  {core::ConfigurationField::Crown,                  "Label10", "",        {"Combo5", "Combo10"}, "Couronne, transmission %1"},
  {core::ConfigurationField::Ratio,                  "Label11", "",        {"Text4",  "Text25"},  "Couple de transmission %1"},
});
// clang-format on

constexpr bool RowsFollowTheFields() {
  // Compares each row with the field whose value is its index, so Width must be row 0 and Ratio
  // row 8.
  for (std::size_t i = 0; i < kConfigurationFields.size(); ++i) {
    if (kConfigurationFields[i].field != static_cast<core::ConfigurationField>(i)) {
      return false;
    }
  }
  // The loop sees only the rows that exist. A field added at the end of the enum without a row
  // would pass it, and is caught by comparing the counts.
  return kConfigurationFields.size() == core::kConfigurationFieldCount;
}
// Stops the build when the enum and the table drift apart; FieldRow would otherwise return another
// field's row without any sign of it.
static_assert(RowsFollowTheFields(), "one row per field, in the fields' order");

// The row of a field.
constexpr const ConfigurationFieldRow& FieldRow(core::ConfigurationField field) {
  // The index is not checked here, so `field` must be one of the enum's real values and not a
  // number cast to its type.
  return kConfigurationFields[static_cast<std::size_t>(field)];
}

// One column of the speed table: its engine speed, header and the names of its three result
// fields. The custom column reads its engine speed from its header field.
struct SpeedColumn {
  // Also decides the look of an ordinary header in MakeSpeedTableControls, whose size changes at
  // 10000 and again at 17000.
  int engineSpeed;  // rev/min; 0 for the custom column
  // Names a label in the ordinary columns and a text box, Text20, in the custom one, so code that
  // goes through all headers cannot treat them as one kind of control.
  std::string_view header;
  // Written by hand rather than made from engineSpeed, with a space from "10 000" on, so the two
  // must be changed together. In the custom column it is the text the box starts with, "19000".
  std::string_view headerText;
  // The names follow no formula: the column for 15000 uses Text19 and the next one Text60. Take
  // them from the row and never work them out from the column's position.
  std::string_view speed1;
  std::string_view speed2;
  std::string_view difference;
  // The numbering skips Line1, Line2 and Line19, which are the table's horizontal lines in
  // kControls.
  std::string_view line;  // the grid line on its left

  // Zero is the only mark of the custom column, so an ordinary column can never stand for 0
  // rev/min.
  constexpr bool isCustom() const { return engineSpeed == 0; }
};

// clang-format off
inline constexpr auto kSpeedColumns = std::to_array<SpeedColumn>({
  // rev/min  header     text      Vitesse 1  Vitesse 2  Différence  line
  { 1000,    "Label15", "1000",   "Text5",   "Text26",  "Text44",   "Line18"},
  { 2000,    "Label16", "2000",   "Text6",   "Text27",  "Text45",   "Line3"},
  { 3000,    "Label14", "3000",   "Text7",   "Text28",  "Text46",   "Line4"},
  { 4000,    "Label17", "4000",   "Text8",   "Text29",  "Text47",   "Line5"},
  { 5000,    "Label18", "5000",   "Text9",   "Text30",  "Text48",   "Line6"},
  { 6000,    "Label19", "6000",   "Text10",  "Text31",  "Text49",   "Line7"},
  { 7000,    "Label20", "7000",   "Text11",  "Text32",  "Text50",   "Line8"},
  { 8000,    "Label21", "8000",   "Text12",  "Text33",  "Text51",   "Line9"},
  { 9000,    "Label22", "9000",   "Text13",  "Text34",  "Text52",   "Line10"},
  {10000,    "Label23", "10 000", "Text14",  "Text35",  "Text53",   "Line11"},
  {11000,    "Label24", "11 000", "Text15",  "Text36",  "Text54",   "Line12"},
  {12000,    "Label25", "12 000", "Text16",  "Text37",  "Text55",   "Line13"},
  {13000,    "Label26", "13 000", "Text17",  "Text38",  "Text56",   "Line14"},
  {14000,    "Label27", "14 000", "Text18",  "Text39",  "Text57",   "Line15"},
  {15000,    "Label28", "15 000", "Text19",  "Text40",  "Text58",   "Line16"},
  {16000,    "Label52", "16 000", "Text60",  "Text61",  "Text62",   "Line17"},
  {17000,    "Label53", "17 000", "Text63",  "Text64",  "Text65",   "Line20"},
  {18000,    "Label54", "18 000", "Text66",  "Text67",  "Text68",   "Line21"},
  {    0,    "Text20",  "19000",  "Text21",  "Text41",  "Text59",   "Line22"},
});
// clang-format on

// The rows of the speed table, in the order they stand: the label on the left of each and the
// label of its unit, and the colour the row's label has.
struct SpeedRow {
  // A control name as in kControls, where the label's place and text are found.
  std::string_view label;
  // Empty for the first and last rows, which have no unit label of their own.
  std::string_view unit;
  // Written separately from the back colours in kControls: the last three rows repeat the colour
  // their label has there, while Label12 names none there and is white here. A change of colour
  // has to be made in both places.
  Rgb colour;
};

// clang-format off
inline constexpr std::array<SpeedRow, 4> kSpeedRows{{
    {"Label12", "",        {255, 255, 255}},  // Tours moteur
    {"Label13", "Label50", kLightYellow},     // Vitesse 1 Km/h
    {"Label40", "Label51", kLightOrange},     // Vitesse 2 Km/h
    {"Label43", "",        kSalmon},          // Différence vitesses
}};
// clang-format on

// The table's controls follow one rule per column.
inline constexpr int kColumnLeft = 1200;
// Column k starts at 1200 + 720 * k twips: the first at 1200, the custom one (k = 18) at 14160.
// Its header box, 615 wide, ends at 14775, still inside Frame3's width of 14895, so there is no
// room for a further column without widening the frame.
inline constexpr int kColumnPitch = 720;
// The height of the "Tours moteur" label in kControls, so the headers line up with it. The grid
// lines start here too.
inline constexpr int kHeaderTop = 360;
// The tops of speed 1, speed 2 and difference, in that order. With fields 285 high the rows end at
// 1245, 1965 and 2565, which keeps them clear of the horizontal lines at 720, 1440 and 2160.
inline constexpr std::array<int, 3> kRowTops = {960, 1680, 2280};
// Must stay well under kColumnPitch: 720 - 495 leaves 225 twips between neighbouring fields, and
// the grid line has to fit there.
inline constexpr int kFieldWidth = 495;
inline constexpr int kFieldHeight = 285;
// Measured from the column's left edge. The field before ends 225 twips to the left of that edge,
// so the line stands 105 past it and 120 before its own column. The first line, at 1080, also
// clears the row labels, of which Label43 reaches 120 + 855 = 975.
inline constexpr int kLineOffset = -120;
// Below the last row of fields, which ends at 2565, and above the bottom of Frame3, which is 3135
// high.
inline constexpr int kLineBottom = 2760;

// clang-format off
constexpr auto MakeSpeedTableControls() {
  // Five controls a column: the header, three results and the grid line, so 19 columns give 95. A
  // sixth control needs a larger factor here, or the write past the end of the array fails to
  // compile.
  std::array<ControlRow, kSpeedColumns.size() * 5> controls{};
  std::size_t n = 0;
  for (std::size_t k = 0; k < kSpeedColumns.size(); ++k) {
    const SpeedColumn& column = kSpeedColumns[k];
    const int left = kColumnLeft + kColumnPitch * static_cast<int>(k);
    if (column.isCustom()) {
      // The custom header is a text box because its engine speed is typed there;
      // ConfigurationFields does not hold it. It is 615 wide, more than the results below it.
      controls[n++] = {TextBox, column.header, "Frame3", left, kHeaderTop, 615, 285,
                       column.headerText};
    } else {
      // "1000" to "9000" are narrower; "17 000" and "18 000" keep a fixed, taller box.
      const bool wide = column.engineSpeed >= 10000;
      // Every fixed column is also wide. So "9000" gets 360 by 195, "16 000" gets 495 by 195, both
      // sized to their text, and "17 000" gets 495 by 255 with kPlain in place of kAutoSize.
      const bool fixed = column.engineSpeed >= 17000;
      controls[n++] = {Label,         column.header, "Frame3", left, kHeaderTop,
                       wide ? 495 : 360, fixed ? 255 : 195, column.headerText,
                       fixed ? kPlain : kAutoSize};
    }
    // The order must be that of kRowTops, because the loop pairs the two by index; swapping two
    // names here would swap two rows of the table on screen.
    const std::array<std::string_view, 3> fields = {column.speed1, column.speed2,
                                                    column.difference};
    for (std::size_t row = 0; row < fields.size(); ++row) {
      controls[n++] = {TextBox, fields[row], "Frame3", left, kRowTops[row], kFieldWidth,
                       kFieldHeight, ""};
    }
    // In a Line row the four numbers are the two ends, x1, y1, x2, y2, and not a place and a size.
    // Equal x values make it vertical: the first column's line runs from (1080, 360) to (1080,
    // 2760).
    controls[n++] = {Line, column.line, "Frame3", left + kLineOffset, kHeaderTop,
                     left + kLineOffset, kLineBottom, ""};
  }
  return controls;
}
// clang-format on

inline constexpr auto kSpeedTableControls = MakeSpeedTableControls();

// The Load step fills the lists with these items, in this order.
inline constexpr auto kWidths =
    std::to_array<std::string_view>({"90", "95", "100", "110", "115", "120", "125", "130"});
// The texts the combo boxes start with are given apart, in kControls: "110", "50", "6.5", "6" and
// "68", each of them an item of its list. Removing such an item here leaves the starting text as
// it is.
inline constexpr auto kAspectRatios =
    std::to_array<std::string_view>({"40", "45", "50", "55", "60"});
// Kept as text, with a point in the halves, in the same form as the starting text "6.5".
inline constexpr auto kRimSizes =
    std::to_array<std::string_view>({"5", "5.5", "6", "6.5", "7", "7.5", "8"});
// ConfigurationReader::pinions turns the combo boxes' items back into numbers, so each item has to
// be a plain tooth count that can be read as one.
inline constexpr auto kPinions = std::to_array<std::string_view>({"5", "6", "7", "8", "9", "10"});
// Every count from 58 to 78. ConfigurationReader::crowns reads the items back in the same way.
inline constexpr auto kCrowns = std::to_array<std::string_view>(
    {"58", "59", "60", "61", "62", "63", "64", "65", "66", "67", "68",
     "69", "70", "71", "72", "73", "74", "75", "76", "77", "78"});

// clang-format off
inline constexpr auto kTabOrder = std::to_array<std::string_view>({
  "Combo1", "Combo2", "Combo3", "Text1", "Text2", "Text3",
  "Combo4", "Combo5", "Text4",
  "Text5", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13", "Text14", "Text15",
  "Text16", "Text17", "Text18", "Text19", "Text20", "Text21",
  "Combo6", "Combo7", "Combo8", "Text22", "Text23", "Text24",
  "Text25", "Combo9", "Combo10",
  "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32", "Text33", "Text34",
  "Text35", "Text36", "Text37", "Text38", "Text39", "Text40", "Text41",
  "Slider2", "Slider1", "Text42", "Text43",
  "Command1", "Command2", "Command3",
  "Text44", "Text45", "Text46", "Text47", "Text48", "Text49", "Text50", "Text51", "Text52",
  "Text53", "Text54", "Text55", "Text56", "Text57", "Text58", "Text59",
  "Text6",
  "Text60", "Text61", "Text62", "Text63", "Text64", "Text65", "Text66", "Text67", "Text68",
  "Command4",
});
// clang-format on

constexpr auto AllControls() {
  // Sized from both tables, 75 rows written out and 95 computed, so it grows with either of them
  // and no row is left blank.
  std::array<ControlRow, kControls.size() + kSpeedTableControls.size()> all{};
  // kControls goes first because it holds Frame3, the parent that every row of the speed table
  // names.
  std::copy(kControls.begin(), kControls.end(), all.begin());
  std::copy(kSpeedTableControls.begin(), kSpeedTableControls.end(), all.begin() + kControls.size());
  return all;
}

// Computed while compiling, which is what allows the checks below to be static_asserts.
inline constexpr auto kAllControls = AllControls();

// Names are the keys by which a form's controls are looked up, so two controls sharing one could
// not be told apart. Checking the joined table also catches a clash between a handwritten row and
// a speed column.
static_assert(NamesAreUnique(kAllControls), "every control has a name of its own");
// At 96 dots per inch a pixel is 1440 / 96 = 15 twips. The computed columns keep to this because
// their start, pitch and line offset are multiples of 15: 1200 is 80 pixels, 720 is 48 and 120 is
// 8.
static_assert(AllWholePixels(kAllControls), "every position is a whole pixel");
// A control is placed inside its parent, so the parent has to exist by then. This is why the
// frames head kControls, and why new rows must come after the frame they name.
static_assert(ParentsComeFirst(kAllControls), "a frame is created before its controls");
// 75 + 19 * 5 = 170. The number is written out so that a row lost or added by accident stops the
// build; change it along with the tables. A new speed column adds 5.
static_assert(kAllControls.size() == 170, "every control of the window is in the tables");

}  // namespace vorlix::ui::form1
