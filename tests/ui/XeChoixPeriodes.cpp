// The period chooser: a row per calendar whose periods are week ranges laid
// out along the year, a click on a range asking its owner for the period of
// those weeks (or of the week alone where no period lies), rows out of range
// ignored, and the test whether a name fits its weeks. A picture of a bar of
// two calendars is written to ZEM_CAPTURES when it names a folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>

#include <cstdlib>

#include "XeEvenements.h"
#include "ui/controls/XeChoixPeriodes.h"

namespace zem::tests {
namespace {

using S = TypeDomaineHebdomadaire;

// A bar of a quarterly calendar and a half-yearly one, the second quarter
// chosen, its names and colours given by the owner.
struct Barre {
  QWidget F;
  TXeChoixPeriodes* C;
  std::vector<std::pair<int, S>> Choix;
  Barre() {
    C = new TXeChoixPeriodes(&F);
    C->setGeometry(0, 0, 900, 56);
    F.resize(900, 56);
    C->Libelle = "Périodes";
    C->SetNombreCalendrier(2);
    C->SetPremierJour("01/09/2025");
    C->SetDernierJour("04/07/2026");
    for (const auto& [a, b] : {std::pair{1, 13}, {14, 26}, {27, 44}})
      C->AjouterPeriode(1, S::Intervalle(a, b));
    for (const auto& [a, b] : {std::pair{1, 22}, {23, 44}})
      C->AjouterPeriode(2, S::Intervalle(a, b));
    C->SetSemainesCouvertes(1, S::Intervalle(1, 44));
    C->SetSemainesCouvertes(2, S::Intervalle(1, 44));
    C->SetSemainesCalendrier(1, S::Intervalle(14, 26));
    C->SetSelectionne(true);
    C->SurAccederNomPeriode = [](TXeChoixPeriodes&, int rang, const S& s, std::string& texte) {
      const bool premier = s.Contient(1);
      texte = rang == 1 ? (premier          ? "1er trimestre"
                           : s.Contient(14) ? "2e trimestre"
                                            : "3e trimestre")
                        : (premier ? "1er semestre" : "2e semestre");
    };
    C->SurAccederCouleurPeriode = [](TXeChoixPeriodes&, int rang, const S& s) -> TColor {
      return rang == 1 ? (s.Contient(14) ? 0xCC66FF : 0x00FF00) : 0xFFCCFF;
    };
    C->SurSelectionPeriode = [this](TXeChoixPeriodes&, int rang, S& s) {
      Choix.emplace_back(rang, s);
    };
    F.show();
    QApplication::processEvents();
  }
};

TEST(ChoixPeriodes, AClickAsksForThePeriodOfTheWeeksUnderThePointer) {
  Barre b;
  const QRect t2 = b.C->RectSemaines(1, S::Intervalle(14, 26));
  const QRect s2 = b.C->RectSemaines(2, S::Intervalle(23, 44));
  ASSERT_FALSE(t2.isEmpty());
  EXPECT_LT(t2.bottom(), s2.top()) << "the first calendar's row above the second's";
  EXPECT_GT(s2.width(), t2.width());
  Cliquer(b.C, t2.center());
  Cliquer(b.C, s2.center());
  // Week 50 lies in no period: the week alone.
  const QRect apres = b.C->RectSemaines(2, S::Intervalle(50, 50));
  Cliquer(b.C, apres.center());
  // Outside the rows (the caption): nothing.
  Cliquer(b.C, QPoint(5, 5));
  S semaine50;
  semaine50.Inclure(50);
  EXPECT_EQ(b.Choix, (std::vector<std::pair<int, S>>{
                         {1, S::Intervalle(14, 26)}, {2, S::Intervalle(23, 44)}, {2, semaine50}}));
  if (const char* dossier = std::getenv("ZEM_CAPTURES")) {
    QDir().mkpath(QFile::decodeName(dossier));
    EXPECT_TRUE(
        b.F.grab().save(QFile::decodeName(dossier) + QStringLiteral("/barre-periodes.png")));
  }
}

TEST(ChoixPeriodes, RowsOutOfRangeAreIgnoredAndANameFitsItsWeeksOrNot) {
  Barre b;
  b.C->AjouterPeriode(3, S::Intervalle(1, 5));
  b.C->SetSemainesCalendrier(0, S::Intervalle(1, 5));
  b.C->ViderCalendrier(-1);
  EXPECT_EQ(b.C->NombreCalendrier(), 2);
  EXPECT_TRUE(b.C->RectSemaines(3, S::Intervalle(1, 5)).isEmpty());
  EXPECT_TRUE(b.C->TexteTientDansSemaines("T1", S::Intervalle(1, 13)));
  EXPECT_FALSE(b.C->TexteTientDansSemaines("Premier trimestre de l'année", S::Intervalle(1, 2)));
  b.C->ViderCalendrier(1);
  Cliquer(b.C, b.C->RectSemaines(1, S::Intervalle(14, 26)).center());
  ASSERT_EQ(b.Choix.size(), 1u);
  EXPECT_EQ(b.Choix.front().second, S::Intervalle(20, 20)) << "an emptied row: the week alone";
}

}  // namespace
}  // namespace zem::tests
