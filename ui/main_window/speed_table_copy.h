#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "core/setup.h"

namespace vorlix::ui {

class Form;

namespace form1 {
struct ConfigurationFieldRow;
}  // namespace form1

// The six texts of both configurations, configuration 1's first.
using ConfigurationTexts = std::array<core::SetupTexts, 2>;

// The speed table of Frame3 as cells: one row for the engine speeds, one for each speed row and
// one for the differences, each starting with its row label. Every cell is the text the window
// shows, on one line, except the fixed engine speeds, written as plain numbers ("10000" where
// the header shows "10 000") so that a spreadsheet reads them as numbers too.
QList<QStringList> SpeedTableRows(const Form& form);

// The table as a spreadsheet reads a paste: each row's cells separated by tabs, each row ended
// with a line break.
QString SpeedTableText(const Form& form);

// The table stood upright to be read at a glance: a line of row labels, then one line for each
// engine speed with its speed, both road speeds and their difference. Numbers are rounded as the
// analysis window writes them: speeds and differences with two decimals, differences signed,
// engine speeds whole with the headers' thousands form (the typed "19000" too, as "19 000"); a
// cell that is not a number is written as shown.
QList<QStringList> SpeedTableReadableLines(const Form& form, char decimalSeparator);

// The table for a message: first one line for each configuration of `calculated`, the texts the
// table's numbers were calculated from, saying what it is, its tyre, correction and transmission
// as the short form writes them ("Configuration 1 : 110/50-6.5, -4 %, 6×68"), so that a forum
// post says which is which; a blank line; then the readable lines as plain text in columns
// aligned with spaces for a fixed-width font, short enough for a mail.
QString SpeedTableAlignedText(const Form& form, const ConfigurationTexts& calculated,
                              char decimalSeparator);

// A field of a configuration, 1 or 2, as the printed sheet and the CSV file write it: an input
// as the number it reads as, read as "Calculez" reads it and written in the locale's form ("6.5"
// typed in French is written 6,5, "-4+0" is written -4), so that a spreadsheet of the locale
// reads it as a number; a result as its field shows it.
QString ConfigurationCell(const Form& form, const form1::ConfigurationFieldRow& row,
                          int configuration, char decimalSeparator);

// The table's rows, then both configurations' inputs and results (ConfigurationCell), as a CSV
// file in UTF-8 that a spreadsheet of the locale opens as a table.
QByteArray SpeedTableCsv(const Form& form, char decimalSeparator);

}  // namespace vorlix::ui
