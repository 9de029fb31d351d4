#pragma once
// The small school of the mail merge's tests, on the councils' session of
// two days (teachers P0 to P5, classes C0 to C5): teachers with their
// details, students in classes and groups, their guardians (who receives
// the correspondence or not), and the lists of the main window as a
// scripted provider.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/Traduction.h"
#include "model/councils/SessionDeDeuxJours.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"
#include "model/resources/WinCivilite.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinInfosProfesseur.h"
#include "model/resources/WinProfesseur.h"
#include "publish/letters/WinCourrierRubriques.h"
#include "publish/letters/WinCourrierRubriquesZEM.h"
#include "publish/letters/WinInfosPublipostage.h"

namespace zem::tests {

// The tag of a merge field by the end of its name's key ("BalisePrenomNomEle").
inline std::string BaliseRubrique(const char* fin) {
  return TRubriques::Balise(Traduction::Traduire(std::string("RubriqueCourrierZEM") + fin));
}

class PublipostageDeTest : public SessionDeDeuxJoursDeTest {
 protected:
  void SetUp() override {
    SessionDeDeuxJoursDeTest::SetUp();
    WinInfosPublipostage::Initialiser();
    WinCourrierRubriquesZEM::Initialiser();
    ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("M."));
    monsieur_ = WinCivilite::Unite().NumeroCourant();
    ASSERT_TRUE(WinCivilite::AllerALaCiviliteDeLibelle("Mme"));
    madame_ = WinCivilite::Unite().NumeroCourant();
    // The lists of the main window, as the test fills them.
    FournisseurListes() = {
        [this] { return listeCourante_; },
        [this](std::uint8_t genre, int partie, std::vector<std::uint32_t>& elements) {
          const auto l = listes_.find(genre);
          if (l == listes_.end()) return false;
          elements = l->second[static_cast<std::size_t>(partie)];
          return true;
        },
        [this](std::uint8_t genreListe, std::uint32_t element, std::uint8_t& genre,
               std::uint32_t& numero) {
          const auto t = lignes_.find({genreListe, element});
          if (t == lignes_.end()) return false;
          genre = t->second.first;
          numero = t->second.second;
          return true;
        }};
  }
  void TearDown() override {
    FournisseurListes() = {};
    SessionDeDeuxJoursDeTest::TearDown();
  }

  static std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe,
                             TDateTime naissance = 0) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = prenom;
    e.Date = naissance;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t n = WinEleve::Unite().NumeroCourant();
    if (classe != 0) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, n, 2));
    }
    return n;
  }
  static std::uint32_t Responsable(const char* nom, const char* prenoms, std::uint32_t civilite) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, prenoms, "", civilite));
    return WinResponsable::Unite().NumeroCourant();
  }
  // The student's two guardians; `destinataire` each: receives the
  // correspondence.
  static void Parents(std::uint32_t eleve, std::uint32_t r1, bool destinataire1, std::uint32_t r2 = 0,
                      bool destinataire2 = false) {
    namespace RE = WinResponsablesEleve;
    ASSERT_TRUE(RE::CreerResponsablesEleve(eleve));
    ASSERT_TRUE(RE::ModifierResponsable1ResponsablesEleveCourant(r1));
    ASSERT_TRUE(RE::ModifierResponsable1ConvoqueResponsablesEleveCourant(destinataire1));
    if (r2 != 0) {
      ASSERT_TRUE(RE::ModifierResponsable2ResponsablesEleveCourant(r2));
      ASSERT_TRUE(RE::ModifierResponsable2ConvoqueResponsablesEleveCourant(destinataire2));
    }
  }
  // The list of a kind: its selected, extracted and all items.
  void Liste(std::uint8_t genre, std::vector<std::uint32_t> selection,
             std::vector<std::uint32_t> extraits, std::vector<std::uint32_t> tous) {
    listes_[genre] = {std::move(selection), std::move(extraits), std::move(tous)};
  }

  std::uint32_t monsieur_ = 0, madame_ = 0;
  std::uint8_t listeCourante_ = 2;
  std::map<std::uint8_t, std::vector<std::vector<std::uint32_t>>> listes_;
  // A selected row of the classes or groups list, as a resource.
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::pair<std::uint8_t, std::uint32_t>> lignes_;
};

}  // namespace zem::tests
