// The teaching team on paper: the hours a teacher gives a class by subject
// (the list prints read them teacher by teacher), a part's own courses
// counted apart, parents left to their children, and the team list under a
// class's timetable by subject and by teacher, with its columns and its
// line feeds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Times.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "print/ImprimantesDeTest.h"
#include "print/framework/VclCanva.h"
#include "print/framework/WinPParm.h"
#include "print/framework/WinPrLSp.h"
#include "print/framework/WinPrUtl.h"
#include "ui/grids/EcoleGrilles.h"

namespace zem::tests {
namespace {

namespace E = WinPrLSp;

// 6A: Dupont teaches it French (1h) and maths (1h30), Martin maths to its
// half G1 (1h); Bernard teaches 5B only. Places are half-hours.
struct EquipeDe6A : EcoleGrilles {
  std::string francais, maths;
  EquipeDe6A() {
    InstallerImprimantesDeTest();
    WinPrUtl::Initialiser();
    ZemCanvasDestination().DefinirEnregistrement(&lignes);
    WinPrUtl::PreparerCanevas();
    Cours(Francais, 2, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}});
    Cours(Maths, 3, AB, {{L::Professeur, Dupont}, {L::Classe, c6A}});
    Cours(Maths, 2, AB, {{L::Professeur, Martin}, {L::PartieDeClasse, g1}});
    Cours(Francais, 2, AB, {{L::Professeur, Bernard}, {L::Classe, c5B}});
    francais = WinMatiere::Unite().Vue().Si(Francais)->Libelle.str();
    maths = WinMatiere::Unite().Vue().Si(Maths)->Libelle.str();
    Times::Reglages().SaisieEnMinutes = true;
  }
  ~EquipeDe6A() {
    ZemCanvasDestination().DefinirEnregistrement(nullptr);
    E::DetruireHeuresEquipe();
    E::DetruireListeEquipe();
    WinPrUtl::RessourceImprimee = 0;
    WinPrUtl::EleveImprime = 0;
    WinPParm::InitialiserParametresImpression(true);
  }
  std::vector<std::string> Textes() const {
    std::vector<std::string> r;
    for (const std::string& l : lignes)
      if (l.rfind("TextOut ", 0) == 0) r.push_back(l.substr(l.find('"') + 1, l.rfind('"') - l.find('"') - 1));
    return r;
  }
  std::vector<std::string> lignes;
};

std::vector<std::string> MatieresDe(std::uint32_t professeur) {
  std::vector<std::string> r;
  E::ParcourirMatieresDuProfesseur(
      professeur,
      [&](void*) {
        r.push_back(E::LibelleMatiereCourante() + " " + E::DureeCourante());
        return false;
      },
      nullptr);
  return r;
}

TEST(EquipePedagogiqueImprimee, EachTeacherHasHisSubjectsAndHoursForTheClass) {
  EquipeDe6A e;
  E::RemplirHeuresEquipe(e.c6A, L::Classe, 0, 2);
  EXPECT_EQ(MatieresDe(e.Dupont), (std::vector<std::string>{e.francais + " 1h00", e.maths + " 1h30"}));
  EXPECT_EQ(E::DureeDuProfesseur(e.Dupont), "2h30");
  EXPECT_EQ(E::NombreDeMatieresDuProfesseur(e.Dupont), 2);
  // Martin through the half G1 of the class.
  EXPECT_EQ(MatieresDe(e.Martin), (std::vector<std::string>{e.maths + " 1h00"}));
  EXPECT_EQ(E::NombreDeMatieresDuProfesseur(e.Bernard), 0);
  EXPECT_EQ(E::DureeDuProfesseur(0), "") << "no teacher";
  ASSERT_TRUE(WinProfesseur::Unite().AllerA(e.Dupont));
  EXPECT_EQ(E::MatieresDuProfesseurCourant(), e.francais + ", " + e.maths);
  EXPECT_EQ(E::DureeDuProfesseurCourant(), "2h30");
  // A walk stops at the first true answer.
  int vus = 0;
  EXPECT_TRUE(E::ParcourirMatieresDuProfesseurCourant([&](void*) { return ++vus == 1; }, nullptr));
  EXPECT_EQ(vus, 1);
}

TEST(EquipePedagogiqueImprimee, APartAskedCountsOnlyItsOwnCoursesAndAParentNothing) {
  EquipeDe6A e;
  // The other half asked: Martin's course of G1 gives him his record, no
  // hours; the class's courses count.
  E::RemplirHeuresEquipe(e.c6A, L::Classe, e.g2, L::PartieDeClasse);
  EXPECT_EQ(MatieresDe(e.Martin), (std::vector<std::string>{e.maths + " 0h00"}));
  EXPECT_EQ(E::DureeDuProfesseur(e.Dupont), "2h30");
  E::RemplirHeuresEquipe(e.c6A, L::Classe, e.g1, L::PartieDeClasse);
  EXPECT_EQ(E::DureeDuProfesseur(e.Martin), "1h00");
  // A parent course adds no hours; its children do.
  const std::uint32_t pere = e.Cours(e.Francais, 4, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  const std::uint32_t fils = e.Cours(e.Francais, 2, AB, {{L::Professeur, e.Martin}, {L::Classe, e.c6A}});
  e.Filiation(pere, {{fils, 0}});
  E::RemplirHeuresEquipe(e.c6A, L::Classe, 0, 2);
  EXPECT_EQ(MatieresDe(e.Martin), (std::vector<std::string>{e.francais + " 1h00", e.maths + " 1h00"}));
  E::CreerHeuresEquipe();
  E::AjouterCoursAuxHeures(pere, e.c6A, L::Classe, 2, 0);
  EXPECT_EQ(E::NombreDeMatieresDuProfesseur(e.Martin), 0);
}

TEST(EquipePedagogiqueImprimee, TheListBySubjectNamesATeacherUnderEachSubjectAndByTeacherOnce) {
  EquipeDe6A e;
  WinPrUtl::RessourceImprimee = static_cast<std::int32_t>(e.c6A);
  WinPParm::InitialiserParametresImpression(false);
  WinPParm::GenreImpressionCourant = 2;
  for (const bool parMatiere : {true, false}) {
    const std::int32_t bas = E::ImprimerListeEquipe(L::Classe, 10, 100, 0, parMatiere, false, 20, 100000);
    std::vector<std::string> lignes;
    E::ParcourirListeEquipe(parMatiere, [&](const E::TLigneEquipe& l) { lignes.push_back(l.Matiere); });
    EXPECT_EQ(lignes.size(), parMatiere ? 3u : 2u) << parMatiere;
    EXPECT_GT(bas, 100) << parMatiere;
    e.lignes.clear();
    EXPECT_EQ(E::ImprimerListeEquipe(L::Classe, 10, 100, 0, parMatiere, true, 20, 100000), 0);
    const std::vector<std::string> t = e.Textes();
    const auto contient = [&](const std::string& s) {
      return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.find(s) != std::string::npos; });
    };
    if (parMatiere) {
      // Dupont under both subjects, each with that subject's hours.
      EXPECT_TRUE(contient(" " + e.francais + "   ")) << parMatiere;
      EXPECT_TRUE(contient("1h30")) << parMatiere;
      EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind(" : ", 0) == 0; }), 3);
    } else {
      // Dupont once with the sum of his two subjects.
      EXPECT_TRUE(contient("2h30")) << parMatiere;
      EXPECT_EQ(t.size(), 2u) << parMatiere;
    }
  }
  // Without hours: the names alone.
  WinPParm::ParametresImpressionEmploiDuTemps.SansClassePedaHoraire[2] = 1;
  E::ImprimerListeEquipe(L::Classe, 10, 100, 0, false, false, 20, 100000);
  e.lignes.clear();
  E::ImprimerListeEquipe(L::Classe, 10, 100, 0, false, true, 20, 100000);
  ASSERT_EQ(e.Textes().size(), 2u);
  for (const std::string& x : e.Textes()) EXPECT_EQ(x.find("h"), std::string::npos) << x;
}

TEST(EquipePedagogiqueImprimee, AStudentsTeamIsThatOfHisClassAndHisOwnHalf) {
  // A student of 6A in the half G2 does not have Martin, who teaches G1.
  struct Cas {
    bool DansG1;
    std::size_t Lignes;
  };
  for (const Cas c : {Cas{true, 3}, Cas{false, 2}}) {
    EquipeDe6A e;
    TEleve& eleve = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(eleve);
    eleve.Nom = "Curie";
    ASSERT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t curie = WinEleve::Unite().NumeroCourant();
    ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(e.c6A, curie, L::Classe));
    ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(c.DansG1 ? e.g1 : e.g2, curie,
                                                                      L::PartieDeClasse));
    WinPrUtl::RessourceImprimee = static_cast<std::int32_t>(e.c6A);
    WinPrUtl::EleveImprime = static_cast<std::int32_t>(curie);
    E::ImprimerListeEquipe(L::Classe, 10, 0, 0, true, false, 20, 100000);
    std::size_t n = 0;
    E::ParcourirListeEquipe(true, [&](const E::TLigneEquipe&) { ++n; });
    EXPECT_EQ(n, c.Lignes) << c.DansG1;
  }
}

TEST(EquipePedagogiqueImprimee, TheListEndsAfterItsLastRowWithItsLineFeeds) {
  // Three records by subject, rows of 20: one column gives three rows and
  // two more feeds; two columns two rows (the last incomplete) and one more;
  // three columns one full row and one more.
  struct Cas {
    std::int32_t Colonnes, Lignes;
  };
  for (const Cas c : {Cas{1, 5}, Cas{2, 3}, Cas{3, 2}}) {
    EquipeDe6A e;
    WinPrUtl::RessourceImprimee = static_cast<std::int32_t>(e.c6A);
    EXPECT_EQ(E::ImprimerListeEquipe(L::Classe, c.Colonnes, 100, 0, true, false, 20, 100000), 100 + 20 * c.Lignes)
        << c.Colonnes;
  }
}

TEST(EquipePedagogiqueImprimee, TheColumnsAreAsManyAsFitUpToTheAllowed) {
  struct Cas {
    std::int32_t Largeur, Max, Libelle, Valeur;
    E::TColonnes Attendu;
  };
  const Cas cas[] = {
      {600, 10, 100, 100, {3, 200}},  // three fit: three columns share the width
      {600, 2, 100, 100, {2, 300}},   // more fit than allowed: the allowed
      {50, 10, 100, 100, {1, 50}},    // none fits: one
      {600, 0, 0, 0, {1, 600}},       // nothing to measure
  };
  for (const Cas& c : cas) {
    const E::TColonnes r = E::CalculerColonnes(c.Largeur, c.Max, c.Libelle, c.Valeur);
    EXPECT_EQ(r.Nombre, c.Attendu.Nombre) << c.Largeur << " " << c.Max;
    EXPECT_EQ(r.Largeur, c.Attendu.Largeur) << c.Largeur << " " << c.Max;
  }
}

}  // namespace
}  // namespace zem::tests
