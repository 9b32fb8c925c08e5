#pragma once

#include <QObject>
#include <QStringList>
#include <span>
#include <string_view>
#include <vector>

#include "core/transmission.h"

class QPushButton;
class QTableWidget;
class QWidget;

namespace vorlix::ui {

class ConfigurationChoice;
class ConfigurationWriter;

// Pinions and crowns ranked in a table, a pair a row, with "Appliquer" under it: the button, or a
// double click on a row, puts the pair chosen into the transmission of the configuration the
// pairs are ranked for, as the transmissions write tooth counts, and the tab is told what to say
// of it. Every tab that ranks pairs shows them through one of these.
class RankedPairs : public QObject {
  Q_OBJECT

 public:
  struct Names {
    QString table;          // objectNames
    QString apply;          //
    std::string_view read;  // what a screen reader calls the table
    std::string_view readApply;
  };

  RankedPairs(const Names& names, std::span<const std::string_view> columns,
              const ConfigurationWriter& writer, const ConfigurationChoice& choice,
              QWidget* parent);

  QTableWidget* table() const { return m_table; }
  QPushButton* applyButton() const { return m_apply; }
  // Shows the pairs in their order, each with the texts of its row, and chooses the first.
  // `wordColumns` are the columns of words, left-aligned.
  void show(std::vector<core::GearSpec> pairs, const std::vector<QStringList>& rows,
            std::span<const int> wordColumns = {});

  // Handlers.
  void applyClick();
  void tableDoubleClick(int row);

 signals:
  // A pair was put into a configuration; what the tab says of it.
  void applied(const QString& message);

 private:
  void apply(int row);

  const ConfigurationWriter& m_writer;
  const ConfigurationChoice& m_choice;
  QTableWidget* m_table;
  QPushButton* m_apply;
  std::vector<core::GearSpec> m_pairs;  // the rows, in order
};

}  // namespace vorlix::ui
