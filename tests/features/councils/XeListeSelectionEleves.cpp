// The students' selection list as the councils use it: its rows (every
// class with its students hidden under it, the delegates first and in bold
// among the councils, the options of rank 1 to 3 and the others), its sort
// keys, a class row that shows and hides its students, and the choosers of
// student delegates that open it (the participants list: every class; the
// councils window: the council's class), driven with the mouse.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinEleveConseil.h"
#include "features/councils/ecrans/FicEdPrs.h"
#include "features/services/selection/FicLstSelection.h"
#include "features/services/selection/LignesLstSelection.h"
#include "framework/Traduction.h"
#include "model/relations/WinRelationMatiereEleve.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinMatiere.h"
#include "support/ReponsesScriptees.h"
#include "ui/XeEvenements.h"
#include "ui/controls/vclliste.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/skin/XeSkinListe.h"
#include "ui/skin/XebsSkinButton.h"

namespace zem::tests {
namespace {

namespace L = LignesLstSelection;
using Traduction::Traduire;

// The list, once it opens, given to the action.
void QuandLaListeDesElevesSOuvre(std::function<void(TFicheListeSelection&)> action, int essais = 400) {
  QTimer::singleShot(5, [action = std::move(action), essais]() mutable {
    if (auto* f = qobject_cast<TFicheListeSelection*>(QApplication::activeModalWidget())) {
      action(*f);
      return;
    }
    if (essais > 0) QuandLaListeDesElevesSOuvre(std::move(action), essais - 1);
  });
}

// A click on a row of the list (from 0 in display order), as the mouse
// gives it.
void CliquerLigneEleves(TFicheListeSelection& f, std::size_t rang,
                        Qt::KeyboardModifiers touches = Qt::NoModifier) {
  TZemCustomList& l = *f.ListeSelection->ListeInterne();
  Cliquer(l.viewport(), l.CellRect(0, l.FixedRows() + static_cast<int>(rang)).center(), touches);
}

// The rows shown, as "class" or "student" names.
std::vector<std::string> LignesElevesAffichees() {
  std::vector<std::string> noms;
  for (std::size_t i = 0; i < L::NombreLignesAffichees(); ++i)
    noms.push_back(L::TexteCellule(L::Lignes()[i], L::ColNom));
  return noms;
}

std::size_t RangDansListeEleves(std::uint8_t genre, std::uint32_t numero) {
  for (std::size_t i = 0; i < L::NombreLignesAffichees(); ++i)
    if (L::Lignes()[i].Genre == genre && L::Lignes()[i].Numero == numero) return i;
  return static_cast<std::size_t>(-1);
}

class ListeSelectionEleves : public ::testing::Test {
 protected:
  void SetUp() override {
    reponses_.ReponseParDefaut(mrYes);
    groupe_ = WinAffichage::GroupeDeTravailCourant;
    WinAffichage::GroupeDeTravailCourant = 7;
    L::Reglages() = {};
    for (const auto& [code, libelle] : {std::pair{"ANG", "Anglais"}, std::pair{"ESP", "Espagnol"},
                                        std::pair{"LAT", "Latin"}, std::pair{"GRE", "Grec"}}) {
      ASSERT_TRUE(WinMatiere::CreerMatiere(code, libelle));
      matieres_.push_back(WinMatiere::Unite().NumeroCourant());
    }
  }
  void TearDown() override {
    WinAffichage::GroupeDeTravailCourant = groupe_;
    L::Reglages() = {};
    L::Vider();
  }
  std::uint32_t Eleve(const char* nom, const char* prenom, std::uint32_t classe,
                      const std::vector<std::pair<std::uint32_t, std::uint32_t>>& options = {}) {
    TEleve& e = *WinEleve::Unite().Tampon();
    WinEleve::InitialiserEleve(e);
    e.Nom = nom;
    e.Prenom = prenom;
    EXPECT_TRUE(WinEleve::InsererEleveCourant());
    const std::uint32_t eleve = WinEleve::Unite().NumeroCourant();
    if (classe != 0) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, eleve, 2));
    }
    for (const auto& [matiere, ordre] : options)
      EXPECT_TRUE(WinRelationMatiereEleve::CreerRelationMatiereEleve(matiere, eleve, ordre));
    return eleve;
  }
  std::uint32_t Delegue(std::uint32_t eleve, std::uint32_t classe, const char* nom) {
    EXPECT_TRUE(WinEleveConseil::CreerEleveConseil(nom, classe));
    EXPECT_TRUE(WinEleveConseil::ModifierEleveEleveConseilCourant(eleve));
    return WinEleveConseil::Unite().NumeroCourant();
  }
  // Abel and Roy in 6A (Roy a delegate), Zoe in 5B.
  void TroisEleves() {
    abel_ = Eleve("Abel", "Ana", ecole_.c6A,
                  {{matieres_[0], 1}, {matieres_[1], 2}, {matieres_[2], 4}, {matieres_[3], 5}});
    roy_ = Eleve("Roy", "Paul", ecole_.c6A);
    zoe_ = Eleve("Zoe", "Lou", ecole_.c5B, {{matieres_[1], 1}});
    Delegue(roy_, ecole_.c6A, "ROY Paul");
  }

  ReponsesScriptees reponses_;
  EcoleGrilles ecole_;
  std::uint8_t groupe_ = 0;
  std::vector<std::uint32_t> matieres_;
  std::uint32_t abel_ = 0, roy_ = 0, zoe_ = 0;
};

// Every class has a row in the classes' name order, its students hidden;
// a class row shows them (in the councils, the delegates first and marked),
// and hides them again.
TEST_F(ListeSelectionEleves, AClassRowShowsAndHidesItsStudentsDelegatesFirst) {
  TroisEleves();
  L::RemplirElevesEtOptions(true);
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"5B", "6A"}));
  ASSERT_TRUE(L::BasculerClasse(RangDansListeEleves(L::GenreClasse, ecole_.c6A)));
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"5B", "6A", "Roy", "Abel"}));
  EXPECT_TRUE(L::Lignes()[RangDansListeEleves(L::GenreEleve, roy_)].Participant);
  EXPECT_FALSE(L::Lignes()[RangDansListeEleves(L::GenreEleve, abel_)].Participant);
  // A student row is no class row.
  EXPECT_FALSE(L::BasculerClasse(RangDansListeEleves(L::GenreEleve, abel_)));
  ASSERT_TRUE(L::BasculerClasse(RangDansListeEleves(L::GenreClasse, ecole_.c5B)));
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"5B", "Zoe", "6A", "Roy", "Abel"}));
  ASSERT_TRUE(L::BasculerClasse(RangDansListeEleves(L::GenreClasse, ecole_.c6A)));
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"5B", "Zoe", "6A"}));
  // Only the students shown are chosen, never a class.
  EXPECT_EQ(L::ElevesAuxRangs({0, 1, 2}), (std::vector<std::uint32_t>{zoe_}));

  // Outside the councils a delegate is a student like the others.
  L::RemplirElevesEtOptions(false);
  L::BasculerClasse(RangDansListeEleves(L::GenreClasse, ecole_.c6A));
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"5B", "6A", "Abel", "Roy"}));
  // Without class rows every student is shown, but the delegates, already
  // sitting in the councils.
  L::Reglages().AvecClasses = false;
  L::RemplirElevesEtOptions(true);
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"Zoe", "Abel"}));
  // One class's students, all shown.
  L::RemplirElevesDeLaClasse(ecole_.c6A);
  EXPECT_EQ(LignesElevesAffichees(), (std::vector<std::string>{"Abel", "Roy"}));
}

// The cells and sort keys of a student: his options of rank 1 to 3, the
// others after them; an empty key sorts last.
// Students put in a class or a part from the students sheet: only those who
// may go there. Abel sits in the first half of 6A, Roy in no half, Zoe in
// 5B, Nox in no class.
TEST_F(ListeSelectionEleves, StudentsGoingToAClassOrAPartAreThoseWhoMayGoThere) {
  TroisEleves();
  ASSERT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(ecole_.g1, abel_, 3));
  Eleve("Nox", "Max", 0);
  using V = std::vector<std::string>;
  const struct {
    const char* cas;
    bool avecClasses;
    std::uint8_t genre;
    std::uint32_t ressource;
    bool sansClasse;
    V lignes;
  } cas[] = {
      {"to the class 6A: the other classes", true, 2, ecole_.c6A, false, V{"5B"}},
      {"to its second half, by class: its class's students shown", true, 3, ecole_.g2, false,
       V{"6A", "Abel", "Roy"}},
      {"to its first half, by class: but those in it already", true, 3, ecole_.g1, false,
       V{"6A", "Roy"}},
      {"to its second half, without classes: nobody of a half of that partition", false, 3,
       ecole_.g2, false, V{"Zoe", "Roy"}},
      {"the students without class first", true, 3, ecole_.g1, true, V{"Nox", "6A", "Roy"}},
      {"nowhere in particular: every class", true, 0, 0, true, V{"Nox", "5B", "6A"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    L::Reglages().AvecClasses = c.avecClasses;
    L::RemplirElevesEtOptions(false, c.genre == 2 ? c.ressource : 0,
                              {.Genre = c.genre, .Ressource = c.ressource, .SansClasse = c.sansClasse});
    EXPECT_EQ(LignesElevesAffichees(), c.lignes);
  }
}

TEST_F(ListeSelectionEleves, TheCellsAndSortKeysOfAStudent) {
  TroisEleves();
  const struct {
    std::uint32_t eleve;
    const char* colonne;
    std::string texte, cle;
  } cas[] = {
      {abel_, L::ColNom, "Abel", "Abel"},
      {abel_, L::ColPrenom, "Ana", "Ana"},
      {abel_, L::ColOption1, "Anglais", "Anglais"},
      {abel_, L::ColOption2, "Espagnol", "Espagnol"},
      {abel_, L::ColOption3, "", "zzzz"},
      {abel_, L::ColAutreOption, "Latin, Grec", "Latin, Grec"},
      {roy_, L::ColOption1, "", "zzzz"},
      {roy_, L::ColAutreOption, "", "zzzz"},
      {zoe_, L::ColOption1, "Espagnol", "Espagnol"},
  };
  for (const auto& c : cas) {
    L::TLigne ligne;
    ligne.Numero = c.eleve;
    EXPECT_EQ(L::TexteCellule(ligne, c.colonne), c.texte) << c.eleve << ' ' << c.colonne;
    EXPECT_EQ(L::CleDeTriEleve(c.eleve, c.colonne), c.cle) << c.eleve << ' ' << c.colonne;
  }
  // The two sort columns: the second decides where the first ties (Roy
  // and Ben have no first option); an empty option comes last.
  Eleve("Ben", "Zed", ecole_.c6A);
  const struct {
    const char* Premiere;
    const char* Seconde;
    std::vector<std::string> Ordre;
  } tris[] = {
      {L::ColOption1, L::ColPrenom, {"5B", "6A", "Abel", "Roy", "Ben"}},
      {L::ColOption1, L::ColNom, {"5B", "6A", "Abel", "Ben", "Roy"}},
      {L::ColNom, L::ColPrenom, {"5B", "6A", "Abel", "Ben", "Roy"}},
      {L::ColPrenom, L::ColNom, {"5B", "6A", "Abel", "Roy", "Ben"}},
  };
  L::RemplirElevesEtOptions(false);
  L::BasculerClasse(RangDansListeEleves(L::GenreClasse, ecole_.c6A));
  for (const auto& t : tris) {
    L::Reglages().ColonnesTri[0] = t.Premiere;
    L::Reglages().ColonnesTri[1] = t.Seconde;
    L::Trier();
    EXPECT_EQ(LignesElevesAffichees(), t.Ordre) << t.Premiere << ' ' << t.Seconde;
  }
}

// The participants list's chooser (every class): a click on a class row
// shows its students and chooses nothing, Valider stays off until a student
// is chosen; the students chosen are those validated.
TEST_F(ListeSelectionEleves, TheParticipantsChooserOffersEveryClassAndGivesTheStudentsChosen) {
  TroisEleves();
  bool ouverte = false;
  QuandLaListeDesElevesSOuvre([&](TFicheListeSelection& f) {
    ouverte = true;
    EXPECT_EQ(f.Caption(), Traduire("FicLstSelectionEleves"));
    EXPECT_EQ(f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows(), 2);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    CliquerLigneEleves(f, RangDansListeEleves(L::GenreClasse, ecole_.c6A));
    EXPECT_EQ(f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows(), 4);
    EXPECT_FALSE(f.BtnValider->isEnabled());
    CliquerLigneEleves(f, RangDansListeEleves(L::GenreEleve, abel_));
    EXPECT_TRUE(f.BtnValider->isEnabled());
    CliquerLigneEleves(f, RangDansListeEleves(L::GenreEleve, roy_), Qt::ControlModifier);
    (f.BtnValider->isEnabled() ? f.BtnValider : f.BtnAnnuler)->click();
  });
  std::vector<std::uint32_t> eleves;
  EXPECT_TRUE(FicEdPrs::ChoisirEleves(0, eleves));
  EXPECT_TRUE(ouverte);
  std::sort(eleves.begin(), eleves.end());
  std::vector<std::uint32_t> attendus{abel_, roy_};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(eleves, attendus);

  // Closed with Annuler: nothing chosen, the list given unchanged.
  QuandLaListeDesElevesSOuvre([](TFicheListeSelection& f) { f.BtnAnnuler->click(); });
  EXPECT_FALSE(FicEdPrs::ChoisirEleves(0, eleves));
  EXPECT_EQ(eleves, attendus);
  EXPECT_TRUE(FicLstSelection::RecupererSelection().empty());
}

// The councils window's chooser: the council's class's students alone.
TEST_F(ListeSelectionEleves, TheCouncilsWindowsChooserOffersTheClasssStudents) {
  TroisEleves();
  QuandLaListeDesElevesSOuvre([&](TFicheListeSelection& f) {
    EXPECT_EQ(f.Caption(), Traduire("FicLstSelectionElevesDe") + " 5B");
    ASSERT_EQ(f.ListeSelection->GetRowCount() - f.ListeSelection->GetFixedRows(), 1);
    CliquerLigneEleves(f, 0);
    f.BtnValider->click();
  });
  std::vector<std::uint32_t> eleves;
  EXPECT_TRUE(FicEdPrs::ChoisirEleves(ecole_.c5B, eleves));
  EXPECT_EQ(eleves, (std::vector<std::uint32_t>{zoe_}));
}

// Without students, or without a student in a class, the choosers say so
// and open nothing.
TEST_F(ListeSelectionEleves, WithoutStudentsTheChoosersSaySo) {
  struct Cas {
    const char* Nom;
    bool Eleve;
    std::uint32_t Classe;
    const char* Message;
  };
  const Cas cas[] = {
      {"no student, every class", false, 0, "WinAffParticipantConseilPasEleve"},
      {"no student, one class", false, 1, "WinAffElevePasEleve"},
      {"a student in no class", true, 0, "WinAffParticipantConseilElevesSansClasse"},
  };
  for (const Cas& c : cas) {
    if (c.Eleve && WinEleve::Unite().Nombre() == 0) Eleve("Seul", "Sam", 0);
    const std::size_t avant = reponses_.MessagesAffiches().size();
    std::vector<std::uint32_t> eleves{99};
    EXPECT_FALSE(FicEdPrs::ChoisirEleves(c.Classe != 0 ? ecole_.c6A : 0, eleves)) << c.Nom;
    EXPECT_EQ(eleves, std::vector<std::uint32_t>{99}) << c.Nom;
    ASSERT_EQ(reponses_.MessagesAffiches().size(), avant + 1) << c.Nom;
    EXPECT_EQ(reponses_.MessagesAffiches().back().Texte, Traduire(c.Message)) << c.Nom;
  }
}

}  // namespace
}  // namespace zem::tests
