// The analysis panel's picture: for a few discards, the share of playouts
// that have won by each tile of the row, one rising curve each. Players read
// "which line wins sooner, and by how much" from it faster than from values.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace velmora::train {

struct WinCurve {
  QString label;
  QColor color;
  std::vector<double> wonBy;  // [s]: share won by the s-th tile of the row
};

class WinCurveView : public QWidget {
  Q_OBJECT

 public:
  explicit WinCurveView(QWidget* parent = nullptr);

  // An empty list shows `emptyText` instead of axes.
  void SetCurves(std::vector<WinCurve> curves, const QString& emptyText = {});
  const std::vector<WinCurve>& curves() const { return curves_; }

  QSize sizeHint() const override { return {380, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<WinCurve> curves_;
  QString emptyText_;
};

}  // namespace velmora::train
