/*
 * Checks the normal curve laid over the bars, first as vertices and then as drawing calls. ChartOf
 * builds the chart data without drawing anything; NormalCurveVertices is compared with an
 * independent calculation, and DrawNormalCurve is then expected to join exactly those vertices on
 * a recording surface. The case σ = 0 must give neither vertices nor calls.
 */
#include "chart/normal_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "binomial/binomial.h"
#include "binomial/probability_table.h"
#include "chart/tests/recording_surface.h"
#include "test_support/extended_values.h"

namespace {

// The geometry, the entries and their maximum must come from the same N and p: the maximum sets
// the vertical scale, so one taken from another table would shift every expected height.
chart::DrawnChart ChartOf(int width, int height, std::int32_t N, rtl::extended p) {
  chart::DrawnChart chart;
  chart.geometry = chart::ChartGeometry(width, height, N);
  chart.p = p;
  const binomial::ProbabilityTable table = binomial::BinomialTable(N, p);
  chart.probabilities.assign(table.begin(), table.end());
  chart.maximum = binomial::TableMaximum(table);
  return chart;
}

// Each column's vertex against the density worked out in binary64 from the formula:
// y = y0 − Hmax φ((k − μ)/σ) / (σ m) at k = (x + ½ − x0) (N + 1) / L − ½, rounded; columns
// whose reference lies within 10⁻⁶ of a rounding tie are passed over.
TEST(NormalCurve, OneVertexPerColumnAtTheDensityOnTheBarsScale) {
  struct Case {
    const char* name;
    int width;
    int height;
    std::int32_t N;
    rtl::extended p;
  };
  for (const Case& c :
       {Case{"B(100, 1/2)", 640, 480, 100, 0.5_x}, Case{"B(20, 0.3)", 400, 300, 20, 0.3_x},
        Case{"B(1, 1/2), above the image", 300, 200, 1, 0.5_x}, Case{"B(16378, 1/2)", 1920, 1000, 16378, 0.5_x}}) {
    SCOPED_TRACE(c.name);
    const chart::DrawnChart chart = ChartOf(c.width, c.height, c.N, c.p);
    const std::vector<chart::ChartPoint> vertices = chart::NormalCurveVertices(chart);
    const chart::ChartGeometry& g = chart.geometry;
    ASSERT_EQ(vertices.size(), static_cast<std::size_t>(g.L()));
    const double p = static_cast<double>(c.p);
    const double mean = c.N * p;
    const double sigma = std::sqrt(c.N * p * (1 - p));
    int compared = 0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const int x = g.x0() + static_cast<int>(i);
      ASSERT_EQ(vertices[i].x, x);
      // x + ½ is the middle of the pixel column, and the final − ½ puts the integer k in the
      // middle of its slot. With x0 = 50, L = 900 and N = 5, column 125 gives 75.5 · 6 / 900 − ½ ≈
      // 0.003, the centre of slot 0.
      const double k = (x + 0.5 - g.x0()) * (c.N + 1.0) / g.L() - 0.5;
      const double z = (k - mean) / sigma;
      const double density = std::exp(-z * z / 2) / (sigma * std::sqrt(2 * std::numbers::pi));
      // Dividing by the largest entry gives the curve the bars' scale, on which that entry is Hmax
      // tall. For B(1, 1/2) the peak density is about 0.798 against an entry of 0.5, so the curve
      // rises to about 1.6 Hmax.
      const double height = g.Hmax() * density / static_cast<double>(chart.maximum);
      // Vertices further up than row −1 are held at −1, just outside the image. Heights between y0
      // and y0 + 1 need no special case, since rounding alone gives them 0 or −1.
      if (height > g.y0() + 1) {
        EXPECT_EQ(vertices[i].y, -1) << "x = " << x;
        continue;
      }
      const double y = g.y0() - height;
      if (std::abs(y - std::floor(y) - 0.5) < 1e-6) continue;
      EXPECT_EQ(vertices[i].y, static_cast<int>(std::floor(y + 0.5))) << "x = " << x;
      ++compared;
    }
    // Clamped columns and near ties are skipped above; this keeps the test from passing with
    // hardly a column compared.
    EXPECT_GT(compared, g.L() / 4);
  }
}

TEST(NormalCurve, DrawnAsOnePixelPolylineWithItsLastVertex) {
  const chart::DrawnChart chart = ChartOf(200, 150, 10, 0.5_x);
  const std::vector<chart::ChartPoint> vertices = chart::NormalCurveVertices(chart);
  // Stops the test here if there are no vertices, because front() and back() below are undefined
  // on an empty vector.
  ASSERT_FALSE(vertices.empty());
  chart::testing::RecordingSurface surface;
  chart::DrawNormalCurve(surface, chart);
  std::vector<chart::testing::Operation> expected = {{"SetPenColor", {static_cast<int>(chart::kNormalCurveColor)}, ""},
                                                     {"SetPenWidth", {1}, ""},
                                                     {"MoveTo", {vertices.front().x, vertices.front().y}, ""}};
  for (std::size_t i = 1; i < vertices.size(); ++i) expected.push_back({"LineTo", {vertices[i].x, vertices[i].y}, ""});
  // The polyline goes one pixel beyond the last vertex. Under the GDI convention LineTo leaves out
  // its end point, so without this step the last vertex would stay unpainted.
  expected.push_back({"LineTo", {vertices.back().x + 1, vertices.back().y}, ""});
  EXPECT_EQ(surface.Operations(), expected);
}

TEST(NormalCurve, NoneWhereSigmaIsZero) {
  // N = 0 makes σ = √(Np(1 − p)) zero, and the density formula would divide by it.
  const chart::DrawnChart chart = ChartOf(200, 150, 0, 0.5_x);
  EXPECT_TRUE(chart::NormalCurveVertices(chart).empty());
  chart::testing::RecordingSurface surface;
  chart::DrawNormalCurve(surface, chart);
  EXPECT_TRUE(surface.Operations().empty());
}

}  // namespace
