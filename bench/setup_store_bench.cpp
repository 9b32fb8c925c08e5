// The setup store at its limit, each figure against a floor that only reads and writes the same
// files whole: an import of 1000 setups of one name into a list that reaches the limit, and a
// save that replaces one setup of a full list. The ratio is what the store adds to the bytes it
// must move: parsing, naming, replaying, checking what it writes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "storage/setup_file.h"
#include "storage/setup_store.h"
#include "storage/whole_file.h"

namespace {

using vorlix::core::Setup;
using vorlix::core::SetupChange;
using vorlix::storage::SetupStore;

constexpr int kImported = 1000;

Setup MakeSetup(const QString& name, int pinion) {
  return {.name = name.toStdString(),
          .texts = {.width = "110",
                    .aspectRatio = "50",
                    .rimSize = "6,5",
                    .correctionPercent = "-9,27880900718681",
                    .pinion = std::to_string(pinion),
                    .crown = "63"},
          .savedAt = QDateTime::currentMSecsSinceEpoch(),
          .decimalSeparator = ','};
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qFatal("cannot read %s", qPrintable(path));
  }
  return file.readAll();
}

// A folder with a store of `stored` setups of distinct names, kept aside to start each run
// from, and a shared file of 1000 setups that all have one name.
struct Files {
  explicit Files(std::size_t stored) {
    std::vector<Setup> setups;
    for (std::size_t i = 0; i < stored; ++i) {
      setups.push_back(MakeSetup(QStringLiteral("Réglage %1").arg(i), 6));
    }
    check(vorlix::storage::WriteSetupFile(base(), setups));
    std::vector<Setup> shared;
    for (int i = 0; i < kImported; ++i) {
      shared.push_back(MakeSetup(QStringLiteral("Piste 7x63"), i));
    }
    check(vorlix::storage::WriteSetupFile(sharedFile(), shared));
  }

  QString base() const { return folder.filePath(QStringLiteral("base.json")); }
  QString store() const { return folder.filePath(QStringLiteral("setups.json")); }
  QString sharedFile() const { return folder.filePath(QStringLiteral("piste.vorlix")); }

  void restore() const {
    QFile::remove(store());
    if (!QFile::copy(base(), store())) {
      qFatal("cannot copy the store");
    }
  }

  static void check(const QString& problem) {
    if (!problem.isEmpty()) {
      qFatal("%s", qPrintable(problem));
    }
  }

  QTemporaryDir folder;
};

// "Importer…" of the shared file: read, then added, each named " (2)", " (3)"… and saved.
void ImportAtTheLimit(benchmark::State& state) {
  const Files files(SetupStore::kMaxSetups - kImported);
  for (auto _ : state) {
    state.PauseTiming();
    files.restore();
    auto store = std::make_unique<SetupStore>(files.store());
    state.ResumeTiming();
    const auto contents =
        vorlix::storage::ReadSetupFile(files.sharedFile(), vorlix::storage::SetupSource::Shared);
    std::vector<SetupChange> changes;
    for (const Setup& setup : contents.setups) {
      changes.push_back({.kind = SetupChange::Kind::Add, .setup = setup, .seen = std::nullopt});
    }
    const SetupStore::Saved saved = store->save(changes);
    if (!saved.problem.isEmpty() || store->setups().size() != SetupStore::kMaxSetups) {
      state.SkipWithError(qPrintable(saved.problem));
    }
    benchmark::DoNotOptimize(saved.applied.data());
  }
}
BENCHMARK(ImportAtTheLimit)->Unit(benchmark::kMillisecond);

// The bytes the import must move: the shared file and the store read, the new store written.
void ImportAtTheLimitFloor(benchmark::State& state) {
  const Files files(SetupStore::kMaxSetups - kImported);
  files.restore();
  {
    SetupStore store(files.store());
    std::vector<SetupChange> changes;
    for (const Setup& setup :
         vorlix::storage::ReadSetupFile(files.sharedFile(), vorlix::storage::SetupSource::Shared)
             .setups) {
      changes.push_back({.kind = SetupChange::Kind::Add, .setup = setup, .seen = std::nullopt});
    }
    Files::check(store.save(changes).problem);
  }
  const QByteArray written = ReadAll(files.store());
  for (auto _ : state) {
    state.PauseTiming();
    files.restore();
    state.ResumeTiming();
    benchmark::DoNotOptimize(ReadAll(files.sharedFile()).size());
    benchmark::DoNotOptimize(ReadAll(files.store()).size());
    Files::check(vorlix::storage::WriteWholeFile(files.store(), written));
  }
}
BENCHMARK(ImportAtTheLimitFloor)->Unit(benchmark::kMillisecond);

// A setup of a full list saved again, as "Enregistrer la configuration 1" over its name does.
void SaveAtTheLimit(benchmark::State& state) {
  const Files files(SetupStore::kMaxSetups);
  files.restore();
  SetupStore store(files.store());
  int pinion = 0;
  for (auto _ : state) {
    const QString name = QStringLiteral("Réglage 17");
    const SetupChange change = {.kind = SetupChange::Kind::Put,
                                .setup = MakeSetup(name, ++pinion % 50),
                                .seen = *store.list().find(name.toStdString())};
    const SetupStore::Saved saved = store.save({change});
    if (!saved.problem.isEmpty()) {
      state.SkipWithError(qPrintable(saved.problem));
    }
  }
}
BENCHMARK(SaveAtTheLimit)->Unit(benchmark::kMillisecond);

// The bytes the save must move: the store read again and written whole.
void SaveAtTheLimitFloor(benchmark::State& state) {
  const Files files(SetupStore::kMaxSetups);
  files.restore();
  for (auto _ : state) {
    const QByteArray bytes = ReadAll(files.store());
    Files::check(vorlix::storage::WriteWholeFile(files.store(), bytes));
  }
}
BENCHMARK(SaveAtTheLimitFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  const QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
