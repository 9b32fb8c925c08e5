// Clicks on Form1's commands, each measured against a stand-in: a plain window with a button of
// the same size and the same fields, whose handler does nothing but write the texts the real
// command writes. The ratio of the two is what the command costs beyond its writes.
//
// More of Form1's figures go here as pairs of benchmarks; bench/run.sh lists the pairs.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>
#include <algorithm>
#include <array>
#include <vector>

#include "bench/offscreen_main.h"
#include "ui/main_window/form1_layout.h"
#include "ui/main_window/main_window.h"
#include "ui/toolkit/form.h"

namespace {

// A window shown offscreen and painted, as a user would have it before clicking.
void ShowAndPaint(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    qFatal("%s was never shown", qPrintable(window.objectName()));
  }
  QCoreApplication::processEvents();
}

QPushButton* Button(QWidget& window, const char* name) {
  auto* button = window.findChild<QPushButton*>(QLatin1String(name));
  if (button == nullptr) {
    qFatal("no button %s", name);
  }
  return button;
}

QRect GeometryIn(const QWidget& window, const QWidget& widget) {
  return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

// One field a click writes, as it stands in Form1 after the click.
struct WrittenField {
  QRect geometry;  // in Form1's coordinates
  QFont font;
  bool readOnly;
  QString text;
};

// Form1, with what one click of "Calculez" writes: the fields in the order they are written,
// and their texts.
struct CalculezScene {
  vorlix::ui::MainWindow form1;
  QPushButton* command1 = nullptr;
  std::vector<WrittenField> written;

  CalculezScene() {
    ShowAndPaint(form1);
    command1 = Button(form1, "Command1");
    std::vector<QLineEdit*> order;
    std::vector<QMetaObject::Connection> watches;
    for (QLineEdit* field : form1.findChildren<QLineEdit*>()) {
      watches.push_back(QObject::connect(field, &QLineEdit::textChanged, [&order, field] {
        if (std::find(order.begin(), order.end(), field) == order.end()) {
          order.push_back(field);
        }
      }));
    }
    QTest::mouseClick(command1, Qt::LeftButton);
    for (const QMetaObject::Connection& watch : watches) {
      QObject::disconnect(watch);
    }
    if (order.size() != 63) {
      qFatal("Calculez wrote %zu fields, not 63", order.size());
    }
    for (const QLineEdit* field : order) {
      written.push_back(
          {GeometryIn(form1, *field), field->font(), field->isReadOnly(), field->text()});
    }
    QCoreApplication::processEvents();
  }
};

CalculezScene& Calculez() {
  static auto* scene = new CalculezScene;
  return *scene;
}

// A plain window of Form1's size with the same fields and a button the size of Command1,
// whose click does nothing but write the captured texts.
struct StandInScene {
  QWidget window;
  QPushButton* button = nullptr;

  explicit StandInScene(const CalculezScene& real) {
    window.setObjectName(QStringLiteral("StandIn"));
    window.setFixedSize(real.form1.size());
    button = new QPushButton(real.command1->text(), &window);
    button->setGeometry(GeometryIn(real.form1, *real.command1));
    button->setFont(real.command1->font());
    std::vector<std::pair<QLineEdit*, QString>> writes;
    for (const WrittenField& field : real.written) {
      auto* edit = new QLineEdit(&window);
      edit->setGeometry(field.geometry);
      edit->setFont(field.font);
      edit->setReadOnly(field.readOnly);
      writes.emplace_back(edit, field.text);
    }
    QObject::connect(button, &QPushButton::clicked, [writes] {
      for (const auto& [edit, text] : writes) {
        edit->setText(text);
      }
    });
    ShowAndPaint(window);
    // The first click fills the empty fields, as the first real click did while being captured.
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();
  }
};

StandInScene& StandIn() {
  static auto* scene = new StandInScene(Calculez());
  return *scene;
}

// Only the click is timed; the repaint that follows it, as a user sees it before the next
// click, is not.
void Click(benchmark::State& state, QPushButton* button) {
  for (auto _ : state) {
    QTest::mouseClick(button, Qt::LeftButton);
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}

void CalculezClick(benchmark::State& state) {
  Click(state, Calculez().command1);
}
BENCHMARK(CalculezClick)->Unit(benchmark::kMicrosecond);

void CalculezStandInClick(benchmark::State& state) {
  Click(state, StandIn().button);
}
BENCHMARK(CalculezStandInClick)->Unit(benchmark::kMicrosecond);

// One keyboard step of Slider2 through the converter's whole cascade (scroll, Text43 written,
// its change handler refreshing configuration 1 and writing Text42), beside the same key on a
// stand-in: the same window built from the same tables, whose Slider2 only writes the same
// texts into the same fields with bare setText. Both include the toolkit's own cost of a key
// and of the repaint it schedules.
constexpr std::array<const char*, 5> kWrittenFields = {"Text43", "Text1", "Text3", "Text4",
                                                       "Text42"};

// Walks a slider back and forth across its range, one arrow key at a time.
class KeyWalker {
 public:
  explicit KeyWalker(QSlider* slider) : m_slider(slider) {}

  void step() {
    if (m_slider->value() == m_slider->maximum()) {
      m_key = Qt::Key_Left;
    } else if (m_slider->value() == m_slider->minimum()) {
      m_key = Qt::Key_Right;
    }
    QKeyEvent press(QEvent::KeyPress, m_key, Qt::NoModifier);
    QApplication::sendEvent(m_slider, &press);
    QKeyEvent release(QEvent::KeyRelease, m_key, Qt::NoModifier);
    QApplication::sendEvent(m_slider, &release);
    QCoreApplication::processEvents();
  }

 private:
  QSlider* m_slider;
  Qt::Key m_key = Qt::Key_Right;
};

void Slider2StepCascade(benchmark::State& state) {
  vorlix::ui::MainWindow window;
  ShowAndPaint(window);
  KeyWalker walker(window.findChild<QSlider*>(QStringLiteral("Slider2")));
  for (auto _ : state) {
    walker.step();
  }
}

// The texts the cascade leaves in the written fields at every position of Slider2.
std::vector<std::array<QString, 5>> CascadeTexts() {
  vorlix::ui::MainWindow window;
  auto* slider = window.findChild<QSlider*>(QStringLiteral("Slider2"));
  std::vector<std::array<QString, 5>> texts(static_cast<std::size_t>(slider->maximum()) + 1);
  for (int position = slider->minimum(); position <= slider->maximum(); ++position) {
    slider->setValue(position);
    for (std::size_t i = 0; i < kWrittenFields.size(); ++i) {
      texts[static_cast<std::size_t>(position)][i] =
          window.findChild<QLineEdit*>(QLatin1String(kWrittenFields[i]))->text();
    }
  }
  return texts;
}

void Slider2StepStandIn(benchmark::State& state) {
  const auto texts = CascadeTexts();
  QWidget window;
  vorlix::ui::Form form(&window);
  form.build(vorlix::ui::form1::kAllControls);
  window.setFixedSize(vorlix::ui::TwipsToPixels(vorlix::ui::form1::kWindow.clientWidth),
                      vorlix::ui::TwipsToPixels(vorlix::ui::form1::kWindow.clientHeight));
  std::array<QLineEdit*, 5> fields{};
  for (std::size_t i = 0; i < kWrittenFields.size(); ++i) {
    fields[i] = form.get<QLineEdit>(kWrittenFields[i]);
  }
  auto* slider = form.get<QSlider>("Slider2");
  slider->setRange(0, static_cast<int>(texts.size()) - 1);
  QObject::connect(slider, &QSlider::valueChanged, [&](int position) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      fields[i]->setText(texts[static_cast<std::size_t>(position)][i]);
    }
  });
  ShowAndPaint(window);
  KeyWalker walker(slider);
  for (auto _ : state) {
    walker.step();
  }
}

BENCHMARK(Slider2StepCascade)->Unit(benchmark::kMicrosecond);
BENCHMARK(Slider2StepStandIn)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return vorlix::bench::InOffscreenApplication(argc, argv, [] {
    // Both scenes exist before the first measurement, so neither is timed with the other's
    // set-up.
    StandIn();
    benchmark::RunSpecifiedBenchmarks();
  });
}
