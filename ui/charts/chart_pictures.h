#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>
#include <functional>

class QChartView;
class QPoint;

namespace vorlix::ui {

class SaveFile;

// The context menu of a chart on screen, alike on every chart: "Enregistrer l'image…" saves the
// chart as a picture, a name ending in ".svg" as a drawing and any other as a PNG image of the
// view at the screen's pixel ratio; "Copier l'image" puts that image on the clipboard. What the
// chart shows only while the rider reads it, under the pointer, is left out of its pictures.
class ChartPictures : public QObject {
  Q_OBJECT

 public:
  struct Names {
    QString file;      // the objectName of where the picture is saved (SaveFile)
    QString proposed;  // the file name proposed, without its suffix
  };
  // Takes out of the chart what it shows only on screen, and gives what puts it back.
  using ScreenOnly = std::function<std::function<void()>()>;

  ChartPictures(QChartView* view, const Names& names, ScreenOnly screenOnly = {});

  // Handlers of the menu's entries.
  void saveImageClick();
  void copyImageClick();

 private:
  void showMenu(const QPoint& viewPosition);
  // The view as a PNG image or an SVG drawing, without what shows only on screen.
  QByteArray picture(bool drawing) const;
  // Writes the picture to `path`; what went wrong, or an empty text.
  QString writeImage(const QString& path) const;

  QChartView* m_view;
  QString m_proposed;
  ScreenOnly m_screenOnly;
  SaveFile* m_file;
};

}  // namespace vorlix::ui
