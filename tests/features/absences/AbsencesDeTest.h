#pragma once
// The fixture of the absences' tests: a base of ten places a day, Monday to
// Friday worked, three teachers, a reason, a subject, and helpers that make
// placed courses and absences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/BaseDeTest.h"
#include "model/OutilsTables.h"
#include "app/noyau/WinAffichage.h"
#include "features/absences/WinAbsen.h"
#include "features/absences/WinAffAbsence.h"
#include "features/absences/WinRemplacement.h"
#include "generateur/Generateur.h"
#include "model/courses/WinDisponibilite.h"
#include "model/relations/WinRelationRemplacantMatiere.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinMotifAbsence.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinAbsence.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Traces.h"
#include "store/Xi.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/WinGrill.h"

namespace zem::tests {
namespace {

namespace A = WinAbsence;
namespace P = WinProfesseur;
namespace WA = WinAbsen;
using namespace EtatAbsence;

constexpr std::int32_t Ppj = 10, S = 7 * Ppj;
// The first grid place of each day but Monday.
constexpr std::int32_t Mardi = Ppj, Mercredi = 2 * Ppj, Jeudi = 3 * Ppj, Vendredi = 4 * Ppj;

// Ten places a day, Monday to Friday worked (the year starts on Monday 1
// September 2025), the morning ending at slot 4 and the afternoon starting
// at slot 6.
void Grille(std::int32_t base, std::int32_t ppj = Ppj) {
  TypeInfosBase& infos = WinPreference::InfosBase(base);
  infos.PlacesParJour = ppj;
  infos.PlacesParHeure = 1;
  for (int j = 0; j < 7; ++j) infos.JoursOuvres[j] = j < 5 ? 1 : 0;
  infos.DemiPension.DebutDemiPension = 4;
  infos.DemiPension.FinDemiPension = 6;
}

class Absen : public ::testing::Test {
 protected:
  void SetUp() override {
    bases_.Nouvelle(0);
    Grille(0);
    for (const char* nom : {"Dupont", "Martin", "Durand"}) ASSERT_TRUE(P::CreerProfesseur(nom, "X"));
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Dupont", "X"));
    dupont_ = P::Unite().NumeroCourant();
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Martin", "X"));
    martin_ = P::Unite().NumeroCourant();
    ASSERT_TRUE(P::AllerAuProfesseurDeNom("Durand", "X"));
    durand_ = P::Unite().NumeroCourant();
    ASSERT_TRUE(WinMotifAbsence::AllerAuMotifAbsenceDeLibelle("Maladie"));
    motif_ = WinMotifAbsence::Unite().NumeroCourant();
    matiere_ = WinMatiere::NumeroMatiereParDefaut();
    ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
    maths_ = WinMatiere::Unite().NumeroCourant();
    precedent_ = UniteTable::Services.SignalerBaseModifiee;
    UniteTable::Services.SignalerBaseModifiee = [this] { ++modifiee_; };
  }
  void TearDown() override {
    UniteTable::Services.SignalerBaseModifiee = precedent_;
    NetBase::BaseCourante = 0;
    WinTranslation::Liberer();
    EXPECT_TRUE(WinTraitement::Commandes().empty());
  }
  // A placed teaching course of the teachers at a grid place in the weeks.
  std::uint32_t Cours(std::vector<std::uint32_t> profs, std::int32_t place, std::int32_t duree,
                      bool coEnseignement = false, int premiere = 1, int derniere = 52) {
    EXPECT_TRUE(
        WinCours::CreerCours(WinCours::Enseignement, maths_, ArticleDe("PONDERATION", 6)));
    const std::uint32_t n = WinCours::Unite().NumeroCourant();
    TCours& c = *WinCours::Unite().Tampon();
    c.Place = place;
    c.Duree = duree;
    c.Etat = WinCours::Pose;
    c.CoEnseignement = coEnseignement;
    c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(premiere, derniere);
    EXPECT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    for (std::uint32_t p : profs)
      EXPECT_TRUE(WinRelationCoursRessource::CreerRelation(
          n, p, WinRelationCoursRessource::Professeur, TypeDomaineHebdomadaire::Intervalle(1, 52)));
    return n;
  }
  void Deplacer(std::uint32_t cours, std::int32_t place) {
    ASSERT_TRUE(WinCours::AllerAuCours(cours));
    WinCours::Unite().Tampon()->Place = place;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  std::uint32_t Absence(std::uint32_t prof, std::int32_t debut, std::int32_t fin,
                        std::int32_t decision = 0) {
    EXPECT_TRUE(A::CreerAbsence(debut, fin, motif_, prof, decision, matiere_));
    return A::Unite().NumeroCourant();
  }
  // Every absence deleted, for the next case of a table.
  void SupprimerAbsences() {
    std::vector<std::uint32_t> existantes;
    A::ParcourirAbsences(0, [&] {
      existantes.push_back(A::Unite().NumeroCourant());
      return false;
    });
    for (std::uint32_t a : existantes) {
      ASSERT_TRUE(A::Unite().AllerA(a));
      ASSERT_TRUE(Xi::Supprimer(A::Unite().Handle()));
    }
  }
  // Every absence of a teacher as (first, last, decision), by first place.
  struct Vue {
    std::int32_t Debut, Fin, Decision;
    bool operator==(const Vue&) const = default;
  };
  std::vector<Vue> Absences(std::uint32_t prof) {
    std::vector<Vue> v;
    A::ParcourirAbsences(A::IndexProfesseurDebut, [&] {
      const TAbsence& a = *A::Unite().Tampon();
      if (a.Professeur == prof) v.push_back({a.PlaceDebut, a.PlaceFin, A::RemplacantAbsenceCourante()});
      return false;
    });
    return v;
  }

  ReponsesScriptees reponses_;
  BasesDeTest bases_{false};
  std::uint32_t dupont_ = 0, martin_ = 0, durand_ = 0, motif_ = 0, matiere_ = 0, maths_ = 0;
  int modifiee_ = 0;
  std::function<void()> precedent_;
};

}  // namespace
}  // namespace zem::tests
