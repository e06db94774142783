#ifndef BREVALON_BENCH_FIRST_PAINT_PROBE_H_
#define BREVALON_BENCH_FIRST_PAINT_PROBE_H_

#include <QObject>

namespace brevalon::bench {

// Watches the application for the first paint of a top-level window; once
// that paint has been flushed, prints the monotonic clock in nanoseconds
// and ends the application, so a launcher can time the start.
class FirstPaintProbe : public QObject {
  Q_OBJECT

 public:
  explicit FirstPaintProbe(QObject* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReportAndQuit();

  bool seen_ = false;
};

}  // namespace brevalon::bench

#endif  // BREVALON_BENCH_FIRST_PAINT_PROBE_H_
