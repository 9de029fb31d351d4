// The rows of the archive of the letters sent, on the mail merge's small
// school: one row per letter of the kind and period, the end day counted
// whole; for students the totals by class and by student, two students of
// one surname apart; a letter whose template is gone, a student without a
// class.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "PublipostageDeTest.h"
#include "framework/DateHeure.h"
#include "framework/Traduction.h"
#include "model/relations/WinCourrierEnvoye.h"
#include "model/relations/WinLettreType.h"
#include "publish/letters/WinAffArchiveCourrier.h"
#include "store/Xi.h"

namespace zem::tests {
namespace {

namespace A = WinAffArchiveCourrier;
namespace CE = WinCourrierEnvoye;

class ArchiveCourrier : public PublipostageDeTest {
 protected:
  void SetUp() override {
    PublipostageDeTest::SetUp();
    A::Initialiser();
    WinLettreType::ParcourirLettresType(0, [this] {
      modele_ = WinLettreType::Unite().NumeroCourant();
      return true;
    });
    ASSERT_NE(modele_, 0u);
  }
  void TearDown() override {
    A::DetruireTableArchive();
    PublipostageDeTest::TearDown();
  }
  void Lettre(std::uint8_t genre, std::uint32_t ressource, TDateTime date, std::uint32_t modele) {
    ASSERT_TRUE(CE::CreerCourrierEnvoye(genre, CE::CategorieDivers, ressource, date, "",
                                        "00000001.ACE", modele));
  }
  // The rows in the grouped order: level, class, surname and first name,
  // count.
  using Ligne = std::tuple<std::uint32_t, std::string, std::string, std::uint32_t>;
  static std::vector<Ligne> Lignes() {
    std::vector<Ligne> l;
    TLigneArchive* t = A::TableArchive();
    if (!t) return l;
    for (bool encore = Xi::Premier(t, A::IndexGroupes); encore;
         encore = Xi::Suivant(t, A::IndexGroupes))
      l.emplace_back(t->Niveau, t->Classe.str(), t->Destinataire.str(), t->Cumul);
    return l;
  }
  std::uint32_t modele_ = 0;
};

TEST_F(ArchiveCourrier, AStudentsLettersAreCountedByClassAndByStudent) {
  const std::string c0 = WinClasse::Unite().Vue().Si(classes_[0])->Nom.str();
  const std::string c1 = WinClasse::Unite().Vue().Si(classes_[1])->Nom.str();
  const std::uint32_t ana = Eleve("Abel", "Ana", classes_[0]);
  const std::uint32_t leo = Eleve("Abel", "Léo", classes_[0]);
  const std::uint32_t tom = Eleve("Petit", "Tom", classes_[1]);
  const std::uint32_t sans = Eleve("Zola", "Zoé", 0);
  const TDateTime jour = EncodeDate(2025, 11, 3);
  Lettre(CE::GenreEleve, ana, jour + 0.4, modele_);
  Lettre(CE::GenreEleve, ana, jour + 1 + 17.0 / 24, modele_);  // 17:00 on the end day
  Lettre(CE::GenreEleve, leo, jour + 0.5, modele_);
  Lettre(CE::GenreEleve, tom, jour + 0.5, modele_);
  Lettre(CE::GenreEleve, sans, jour + 0.5, modele_);
  Lettre(CE::GenreEleve, tom, jour + 2.01, modele_);            // the day after: left out
  Lettre(CE::GenreProfesseur, profs_[0], jour + 0.5, modele_);  // another kind
  A::RemplirTableArchive(CE::GenreEleve, jour, jour + 1 + 0.25);
  const std::string sansClasse = Traduction::Traduire("WinAffArchiveCourrierSansClasse");
  std::vector<Ligne> attendu = {
      {1, c0, "", 3},         {2, c0, "Abel Ana", 2},         {3, c0, "Abel Ana", 1},
      {3, c0, "Abel Ana", 1}, {2, c0, "Abel Léo", 1},         {3, c0, "Abel Léo", 1},
      {1, c1, "", 1},         {2, c1, "Petit Tom", 1},        {3, c1, "Petit Tom", 1},
      {1, sansClasse, "", 1}, {2, sansClasse, "Zola Zoé", 1}, {3, sansClasse, "Zola Zoé", 1},
  };
  std::sort(attendu.begin(), attendu.end(),
            [](const Ligne& a, const Ligne& b) { return std::get<1>(a) < std::get<1>(b); });
  std::vector<Ligne> lignes = Lignes();
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const Ligne& a, const Ligne& b) { return std::get<1>(a) < std::get<1>(b); });
  EXPECT_EQ(lignes, attendu);
}

TEST_F(ArchiveCourrier, ALetterWhoseTemplateIsGoneSaysSoAndGuardiansHaveNoTotals) {
  const std::uint32_t petit = Responsable("Petit", "Anne", madame_);
  const TDateTime jour = EncodeDate(2025, 11, 3);
  Lettre(CE::GenreResponsable, petit, jour + 0.5, modele_);
  Lettre(CE::GenreResponsable, petit, jour + 0.6, 0);
  A::RemplirTableArchive(CE::GenreResponsable, jour, jour, "Nom", "Date");
  TLigneArchive* t = A::TableArchive();
  ASSERT_NE(t, nullptr);
  std::vector<std::string> modeles;
  for (bool encore = Xi::Premier(t, A::IndexCourrier); encore;
       encore = Xi::Suivant(t, A::IndexCourrier)) {
    EXPECT_EQ(t->Niveau, A::NiveauCourrier);
    EXPECT_EQ(t->Destinataire.str(), "Petit Anne") << "the guardians' first sort key";
    EXPECT_TRUE(t->Classe.str().empty());
    EXPECT_EQ(t->CleTri1.str(), "Nom");
    EXPECT_EQ(t->NomFichier.str(), "00000001.ACE");
    modeles.push_back(t->LibelleModele.str());
  }
  ASSERT_EQ(modeles.size(), 2u);
  EXPECT_EQ(modeles[0], WinLettreType::Unite().Valeur(modele_, &TLettreType::Libelle));
  EXPECT_EQ(modeles[1], Traduction::Traduire("WinAffArchiveCourrierLettreTypeSupprimee"));
}

}  // namespace
}  // namespace zem::tests
