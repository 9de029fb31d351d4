// The resources of the selected courses changed from the course sheet:
// added, replaced and removed in every course, refused in consultation
// without a change, and the sheet told of the new summary.

#include <gtest/gtest.h>

#include <vector>

#include "model/courses/WinRubri.h"
#include "store/WinFichier.h"
#include "ui/courses/WinAffCours.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/resources/courses/WinEditionFiche.h"

namespace zem::tests {
namespace {

namespace E = WinEditionFiche;

std::vector<std::uint32_t> Salles(std::uint32_t cours) {
  std::vector<std::uint32_t> r;
  WinAffMatiere::PourLesLiensDuCours(cours, L::Salle, AnneeEntiere,
                                     [&](const TRelationCoursRessource& l, std::uint32_t) { r.push_back(l.Ressource); });
  return r;
}

struct EcoleEdition : EcoleGrilles {
  std::uint32_t X = 0, Y = 0;
  int Fiches = 0;
  EcoleEdition() {
    X = Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}, {L::Salle, s101}}, 4, C::Pose);
    Y = Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::Classe, c5B}});
    for (const std::uint32_t c : {X, Y}) {
      C::AllerAuCours(c);
      C::Unite().Tampon()->EstExtrait = true;
      C::Unite().Tampon()->DansDomaine = true;
      Xi::Modifier(C::Unite().Handle());
    }
    WinRubri::Fiche.Actualiser = [this](TSelectionCours&, bool) {
      ++Fiches;
      WinRubri::AffichageSelectionAFaire = false;
    };
  }
  ~EcoleEdition() {
    WinRubri::Fiche = {};
    WinFichier::ModeAccesBase = WinFichier::ModeModification;
    WinAffCours::SelectionnerCours({});
  }
};

TEST(EditionFiche, AResourceIsAddedReplacedAndRemovedInEveryCourse) {
  EcoleEdition e;
  WinAffCours::SelectionnerCours({e.X, e.Y});
  const int avant = e.Fiches;
  E::TResultat r = E::AjouterRessources({e.X, e.Y}, L::Salle, {e.s102}, 0);
  EXPECT_TRUE(r.Change);
  EXPECT_EQ(r.Refus, "");
  EXPECT_EQ(Salles(e.X), (std::vector<std::uint32_t>{e.s101, e.s102}));
  EXPECT_EQ(Salles(e.Y), (std::vector<std::uint32_t>{e.s102}));
  // The sheet is shown the new summary, which holds the room.
  EXPECT_GT(e.Fiches, avant);
  EXPECT_NE(WinRubri::ChercherNoeudDeGenre(L::Salle, static_cast<std::int32_t>(e.s102),
                                           WinRubri::SelectionCourante().Noeuds.get()),
            nullptr);
  // Added again: nothing changes.
  EXPECT_FALSE(E::AjouterRessources({e.X}, L::Salle, {e.s102}, 0).Change);
  // Replaced: the old room's links go, the new one comes once.
  r = E::AjouterRessources({e.X}, L::Salle, {e.s102}, e.s101);
  EXPECT_TRUE(r.Change);
  EXPECT_EQ(Salles(e.X), (std::vector<std::uint32_t>{e.s102}));
  r = E::EnleverRessource({e.X, e.Y}, L::Salle, e.s102);
  EXPECT_TRUE(r.Change);
  EXPECT_TRUE(Salles(e.X).empty());
  EXPECT_TRUE(Salles(e.Y).empty());
}

TEST(EditionFiche, AnEditRefusedSaysWhyAndChangesNothing) {
  EcoleEdition e;
  WinFichier::ModeAccesBase = WinFichier::ModeConsultation;
  E::TResultat r = E::AjouterRessources({e.X}, L::Salle, {e.s102}, 0);
  EXPECT_FALSE(r.Change);
  EXPECT_NE(r.Refus, "");
  r = E::EnleverRessource({e.X}, L::Salle, e.s101);
  EXPECT_FALSE(r.Change);
  EXPECT_NE(r.Refus, "");
  EXPECT_EQ(Salles(e.X), (std::vector<std::uint32_t>{e.s101}));
  WinFichier::ModeAccesBase = WinFichier::ModeModification;
  // A write the store refuses puts every course back.
  const auto ancien = Xi::DefinirInjecteur([](char operation, const void*) { return operation == 'I'; });
  r = E::AjouterRessources({e.X, e.Y}, L::Salle, {e.s102}, e.s101);
  Xi::DefinirInjecteur(ancien);
  EXPECT_FALSE(r.Change);
  EXPECT_NE(r.Refus, "");
  EXPECT_EQ(Salles(e.X), (std::vector<std::uint32_t>{e.s101}));
  EXPECT_TRUE(Salles(e.Y).empty());
  EXPECT_EQ(E::AjouterRessources({}, L::Salle, {e.s102}, 0).Refus, E::AjouterRessources({}, L::Salle, {}, 0).Refus);
}

}  // namespace
}  // namespace zem::tests
