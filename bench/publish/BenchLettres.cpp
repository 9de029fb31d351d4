// Cost of a letter's rich text: a three-page letter (about 150 paragraphs
// of mixed formats) written as RTF, and read back into a document.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

#include "publish/letters/TexteRiche.h"

namespace {

// Three pages of a council convocation: a paragraph of a line or two in
// three formats, a tab stop and an accented word in every one.
void LettreDeTroisPages(QTextDocument& d) {
  QTextCursor c(&d);
  QTextCharFormat normal, gras, italique;
  normal.setFontFamilies({"Arial"});
  normal.setFontPointSize(10);
  gras = normal;
  gras.setFontWeight(QFont::Bold);
  italique = normal;
  italique.setFontItalic(true);
  italique.setForeground(QColor(0, 0, 128));
  QTextBlockFormat p;
  p.setTabPositions({QTextOption::Tab(310, QTextOption::LeftTab)});
  for (int i = 0; i < 150; ++i) {
    if (i > 0) c.insertBlock(p);
    c.insertText(QStringLiteral("Madame, Monsieur, "), gras);
    c.insertText(QString::fromStdU16String(u"le conseil de classe du 3e trimestre se réunira le "
                                           u"jeudi 12 juin à 17 h 30\tsalle 104, "),
                 normal);
    c.insertText(QString::fromStdU16String(u"«NomEleve» est prié d'y assister."), italique);
  }
}

void BM_EcrireLettreRtf(benchmark::State& state) {
  QTextDocument d;
  LettreDeTroisPages(d);
  std::size_t taille = 0;
  for (auto _ : state) {
    const std::string rtf = zem::TexteRiche::EcrireRtf(d);
    taille = rtf.size();
    benchmark::DoNotOptimize(rtf.data());
  }
  state.counters["octets_rtf"] = static_cast<double>(taille);
}
BENCHMARK(BM_EcrireLettreRtf)->Unit(benchmark::kMillisecond);

void BM_LireLettreRtf(benchmark::State& state) {
  QTextDocument d;
  LettreDeTroisPages(d);
  const std::string rtf = zem::TexteRiche::EcrireRtf(d);
  int paragraphes = 0;
  for (auto _ : state) {
    QTextDocument lu;
    if (!zem::TexteRiche::LireRtf(rtf, lu)) state.SkipWithError("la lettre n'est pas relue");
    paragraphes = lu.blockCount();
  }
  if (paragraphes != 150) state.SkipWithError("la lettre relue n'a pas ses 150 paragraphes");
}
BENCHMARK(BM_LireLettreRtf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
