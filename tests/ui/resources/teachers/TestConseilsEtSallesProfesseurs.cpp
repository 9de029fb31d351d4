// What the teacher lists read of the class councils and of the meeting
// sessions: each teacher's councils of the chosen period (all of them and
// the marked ones), the councils column's sort and title; the choice of a
// meeting room with the teachers each room receives, given to a teacher or
// to the selection; the family column of the family chosen for the
// teachers' lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/noyau/WinAffichage.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "features/meetings/WinAffRencontre.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/resources/WinEleve.h"
#include "model/resources/WinAHE.h"
#include "model/relations/WinMAJRessource.h"
#include "support/DossierTemporaire.h"
#include "generateur/ProgrammeDeBase.h"
#include "ui/lists/WinLstEdition.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinFamille.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationFamille.h"
#include "model/relations/WinSousFamille.h"
#include "model/relations/WinRelationSessionRencontreProfSalle.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/Traces.h"
#include "support/ReponsesScriptees.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/lists/WinAffFamille.h"
#include "ui/lists/WinAffRessource.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;
namespace P = WinProfesseur;
namespace AR = WinAffRessource;
namespace CC = WinConseilDeClasse;
namespace PS = WinPeriodeSessionConseil;
namespace RCR = WinRelationCoursRessource;
namespace RSP = WinRelationSessionRencontreProfSalle;

// The grid school with two council sessions: one of the first term where
// Dupont sits in two councils (one marked) and Martin in one, one of the
// second half-year where Dupont sits in one; Bernard in none.
struct EcoleConseils : EcoleGrilles {
  std::uint32_t Trimestre1 = 0, Trimestre2 = 0;

  EcoleConseils() {
    for (std::uint32_t p : {Dupont, Martin, Bernard}) AP::DefinirExtractionProfesseurDe(p, true);
    const std::vector<std::uint32_t> periodes = PS::PeriodesParLibelle();
    for (std::uint32_t p : periodes) {
      const std::string nom = PS::Unite().Vue()[p].Libelle.str();
      if (nom == "Trimestre 1") Trimestre1 = p;
      if (nom == "Semestre 2") Trimestre2 = p;
    }
    const std::uint32_t s1 = Session("Conseils T1", Trimestre1);
    const std::uint32_t s2 = Session("Conseils T2", Trimestre2);
    Conseil(s1, {Dupont, Martin}, true);
    Conseil(s1, {Dupont}, false);
    Conseil(s2, {Dupont}, false);
  }
  ~EcoleConseils() { AP::PeriodeConseilsChoisie = 0; }

  static std::uint32_t Session(const char* nom, std::uint32_t periode) {
    EXPECT_TRUE(WinSessionConseil::CreerSessionConseil(nom, 46000, 46004));
    const std::uint32_t s = WinSessionConseil::Unite().NumeroCourant();
    EXPECT_TRUE(WinSessionConseil::ModifierPeriodeSessionConseilCourante(periode));
    return s;
  }
  static void Conseil(std::uint32_t session, const std::vector<std::uint32_t>& professeurs,
                      bool marque) {
    ASSERT_TRUE(WinSessionConseil::AllerALaSessionConseil(session));
    const std::uint32_t cours = CC::CreerCoursDeConseil();
    ASSERT_NE(cours, 0u);
    ASSERT_TRUE(CC::CreerConseil(session, cours));
    // A new council is marked: only `marque` keeps it so.
    ASSERT_TRUE(CC::ModifierEstExtraitConseilCourant(marque));
    for (std::uint32_t p : professeurs)
      ASSERT_TRUE(RCR::CreerRelation(cours, p, RCR::Professeur,
                                     TypeDomaineHebdomadaire::Intervalle(1, 52)));
  }
};

TEST(ConseilsProfesseurs, EachTeacherCountsHisCouncilsOfThePeriodChosen) {
  EcoleConseils e;
  ASSERT_NE(e.Trimestre1 * e.Trimestre2, 0u);
  struct Cas {
    const char* nom;
    std::uint32_t periode;
    std::uint32_t professeur;
    std::int32_t conseils, marques;
  };
  const Cas cas[] = {
      {"every period", 0, e.Dupont, 3, 1},
      {"first term", e.Trimestre1, e.Dupont, 2, 1},
      {"second half-year", e.Trimestre2, e.Dupont, 1, 0},
      {"first term, another teacher", e.Trimestre1, e.Martin, 1, 1},
      {"second half-year, none of his", e.Trimestre2, e.Martin, 0, 0},
      {"a teacher of no council", 0, e.Bernard, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    AP::PeriodeConseilsChoisie = c.periode;
    EXPECT_EQ(AP::NombreConseilsProfesseur(c.professeur, false), c.conseils);
    EXPECT_EQ(AP::NombreConseilsProfesseur(c.professeur, true), c.marques);
    // The row carries both counts; the column's text stays empty (the cell
    // draws the counts).
    AP::TSourceProfesseurs s(AP::ColProfCns, AP::OptionExtraits);
    s.Actualiser();
    const AP::TLigneProfesseur* l = s.LigneDe(c.professeur);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Conseils, c.conseils);
    EXPECT_EQ(l->ConseilsMarques, c.marques);
    EXPECT_TRUE(l->Textes[AP::ColProfCns].empty());
  }
  // Sorted by the column: the most councils first, ties by name.
  AP::PeriodeConseilsChoisie = e.Trimestre1;
  AP::TSourceProfesseurs s(AP::ColProfCns, AP::OptionExtraits);
  s.Actualiser();
  ASSERT_EQ(s.Nombre(), 3u);
  EXPECT_EQ(s.Ligne(1)->Professeur, e.Dupont);
  EXPECT_EQ(s.Ligne(2)->Professeur, e.Martin);
  EXPECT_EQ(s.Ligne(3)->Professeur, e.Bernard);
  // Walking the councils keeps the teacher table where the caller left it.
  ASSERT_TRUE(WinProfesseur::AllerAuProfesseur(e.Martin));
  AP::NombreConseilsProfesseur(e.Dupont, false);
  EXPECT_EQ(WinProfesseur::Unite().NumeroCourant(), e.Martin);
}

TEST(ConseilsProfesseurs, TheTitleNamesThePeriodChosenByItsFirstTwoLetters) {
  EcoleConseils e;
  AP::PeriodeConseilsChoisie = 0;
  EXPECT_EQ(AP::LibellePeriodeConseils(), "Tous");
  AP::PeriodeConseilsChoisie = e.Trimestre2;
  EXPECT_EQ(AP::LibellePeriodeConseils(), "Se");
  AP::PeriodeConseilsChoisie = e.Trimestre1;
  EXPECT_EQ(AP::LibellePeriodeConseils(), "Tr");
  // A period that is no more reads as none.
  AP::PeriodeConseilsChoisie = 999999;
  EXPECT_EQ(AP::LibellePeriodeConseils(), "Tous");
}

// The rooms a meeting session gives its teachers, chosen beside the list.
struct EcoleSalles : EcoleGrilles {
  std::vector<AR::TChoixParametre> Choix;
  std::uint32_t Rang = 0;
  std::uint32_t Session = 0;
  TCompositionAffichage Composition;

  EcoleSalles() {
    EXPECT_TRUE(WinSessionRencontre::CreerSessionRencontre("Soirée 6e", 17 * 60, 120, 46000, 5,
                                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    Session = WinSessionRencontre::Unite().NumeroCourant();
    WinSessionRencontre::SessionRencontreCourante() = Session;
    WinAffichage::DefinirCompositionCourante(&Composition);
    Composition.GenreListe = 2;
    AR::ServicesModification.Choisir = [this](const AR::TChoixParametre& c) {
      Choix.push_back(c);
      return Rang;
    };
    AP::Services.AffecterSalleRencontre = [this](std::uint32_t p, std::uint32_t s) {
      return RSP::AffecterSalleAuProfesseur(p, Session, s);
    };
  }
  ~EcoleSalles() {
    AR::ServicesModification = {};
    AP::Services.AffecterSalleRencontre = nullptr;
    WinSessionRencontre::SessionRencontreCourante() = 0;
    Traces::ViderListe(WinAffichage::InfosListe(2).Selection);
    WinAffichage::DefinirCompositionCourante(nullptr);
  }
  // The row of a room in the choice (from 1).
  std::uint32_t RangDe(std::uint32_t salle) const {
    const AP::TChoixSalles c = AP::SallesRencontre();
    for (std::uint32_t i = 0; i < c.Salles.size(); ++i)
      if (c.Salles[i] == salle) return i + 1;
    return 0;
  }
  // The texts of the choice, row by row: name, then the teachers.
  static std::vector<std::string> Textes() {
    const AP::TChoixSalles c = AP::SallesRencontre();
    std::vector<std::string> v;
    for (std::uint32_t i = 0; i < c.Salles.size(); ++i)
      v.push_back(AP::TexteChoixSalle(c, i, 0) + "|" + AP::TexteChoixSalle(c, i, 1));
    return v;
  }
};

// A student of the class, for the meetings.
std::uint32_t EleveDeLaClasse(const char* nom, std::uint32_t classe) {
  TEleve& e = *WinEleve::Unite().Tampon();
  WinEleve::InitialiserEleve(e);
  e.Nom = nom;
  e.Prenom = "E";
  EXPECT_TRUE(WinEleve::InsererEleveCourant());
  const std::uint32_t n = WinEleve::Unite().NumeroCourant();
  EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, n, 2));
  return n;
}

TEST(SallesRencontreProfesseurs, TheSessionsListGivesTheTeachersOfItsMeetingsKeptToTheClassChosen) {
  EcoleSalles e;
  const std::uint32_t eve = EleveDeLaClasse("Eve", e.c6A), paul = EleveDeLaClasse("Paul", e.c5B);
  // Dupont meets Eve's parents twice (once listed), Martin Paul's; Bernard
  // has no meeting in the session, and a meeting of another session counts
  // for nobody.
  ASSERT_TRUE(WinRencontre::CreerRencontre(e.Session, eve, e.Dupont));
  ASSERT_TRUE(WinRencontre::CreerRencontre(e.Session, paul, e.Dupont));
  ASSERT_TRUE(WinRencontre::CreerRencontre(e.Session, paul, e.Martin));
  ASSERT_TRUE(WinSessionRencontre::CreerSessionRencontre("Soirée 5e", 17 * 60, 120, 46001, 5,
                                                         WinPeriode::NumeroPeriodeAnneeComplete()));
  ASSERT_TRUE(WinRencontre::CreerRencontre(WinSessionRencontre::Unite().NumeroCourant(), eve,
                                           e.Bernard));
  WinSessionRencontre::SessionRencontreCourante() = e.Session;
  const auto liste = [] {
    AP::TSourceProfesseurs s(AP::ColProfNom, AP::OptionSession | AP::OptionTous);
    s.Actualiser();
    std::vector<std::uint32_t> v;
    for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Professeur);
    return v;
  };
  const struct {
    std::uint32_t Classe;
    std::vector<std::uint32_t> Attendus;  // in name order
  } cas[] = {{0, {e.Dupont, e.Martin}}, {e.c6A, {e.Dupont}}, {e.c5B, {e.Dupont, e.Martin}}};
  for (const auto& c : cas) {
    WinAffRencontre::ClasseRencontreCourante() = c.Classe;
    EXPECT_EQ(liste(), c.Attendus) << c.Classe;
  }
  WinAffRencontre::ClasseRencontreCourante() = 0;
  // No session chosen: nobody.
  WinSessionRencontre::SessionRencontreCourante() = 0;
  EXPECT_TRUE(liste().empty());
}

// The meeting room and the AHE and discharge hours given to a teacher are
// shown again in his columns once the base is saved and read back.
TEST(SallesRencontreProfesseurs, TheRoomAndTheHoursEditedAreKeptAfterSaving) {
  EcoleSalles e;
  AP::Services.SalleRencontre = &WinAffRencontre::NomSalleRencontreProfesseur;
  const auto ahe = [](const char* libelle, std::uint8_t genre) {
    TAHE* a = WinAHE::Unite().Tampon();
    WinAHE::InitialiserAHE(*a);
    a->Libelle = libelle;
    a->Genre = genre;
    EXPECT_TRUE(WinAHE::InsererAHECourant());
    return WinAHE::Unite().NumeroCourant();
  };
  const std::uint32_t etablissement = ahe("ECO", WinAHE::GenreEtablissement);
  const std::uint32_t academie = ahe("COORD", WinAHE::GenreAcademie);
  ASSERT_TRUE(AP::ModifierSalleRencontreProfesseur(false, e.Martin, e.s102));
  WinLstEdition::AffecterHeuresAHE(e.Martin, etablissement, 90);
  WinLstEdition::AffecterHeuresAHE(e.Martin, academie, 120);
  const auto textes = [] {
    std::vector<std::string> t;
    for (std::uint8_t c : {AP::ColProfSalleRencontre, AP::ColProfAHE, AP::ColProfDecharge})
      t.push_back(AP::TexteColonneProfesseurCourant(c));
    return t;
  };
  ASSERT_TRUE(P::AllerAuProfesseur(e.Martin));
  const std::vector<std::string> avant = textes();
  const std::string prenom = P::Unite().Vue()[e.Martin].Prenom.str();
  // The hours shown at once (the totals are computed again after an edit).
  EXPECT_EQ(avant, (std::vector<std::string>{WinSalle::Unite().Vue()[e.s102].Nom.str(), "1h30",
                                             "2h00"}));
  DossierTemporaire dossier;
  ASSERT_TRUE(generateur::RelireBase(dossier.fichier("Salles.ZEM")));
  // As once the program has read a base: every computed value to compute.
  WinMAJRessource::MarquerToutesRessources();
  ASSERT_TRUE(WinSessionRencontre::AllerALaSessionRencontreDeLibelle("Soirée 6e"));
  WinSessionRencontre::SessionRencontreCourante() = WinSessionRencontre::Unite().NumeroCourant();
  ASSERT_TRUE(P::AllerAuProfesseurDeNom("Martin", prenom));
  EXPECT_EQ(textes(), avant);
  AP::Services.SalleRencontre = nullptr;
}

TEST(SallesRencontreProfesseurs, TheChoiceCountsTheTeachersOfEachRoom) {
  EcoleSalles e;
  // "Aucune" first, then the rooms by name, none receiving anyone yet.
  EXPECT_EQ(EcoleSalles::Textes(), (std::vector<std::string>{"Aucune|", "S101|", "S102|"}));
  // A teacher's cell: the room of the row chosen is his in the session.
  e.Rang = e.RangDe(e.s101);
  const AP::TResultatEntree r = AP::EditerSalleRencontreProfesseur(false, e.Dupont);
  EXPECT_TRUE(r.Modifie);
  EXPECT_FALSE(r.Continuer);
  ASSERT_EQ(e.Choix.size(), 1u);
  EXPECT_EQ(e.Choix[0].Titre, "Salles");
  EXPECT_EQ(e.Choix[0].TexteAnnuler, "Fermer");
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(e.Dupont, e.Session), e.s101);
  EXPECT_EQ(EcoleSalles::Textes(),
            (std::vector<std::string>{"Aucune|", "S101|1 professeur", "S102|"}));
  // The creation row, a cancelled choice: nothing.
  e.Rang = e.RangDe(e.s102);
  EXPECT_FALSE(AP::EditerSalleRencontreProfesseur(true, e.Martin).Modifie);
  e.Rang = 0;
  EXPECT_FALSE(AP::EditerSalleRencontreProfesseur(false, e.Martin).Modifie);
  EXPECT_EQ(RSP::SalleDuProfesseurDansSession(e.Martin, e.Session), WinSalle::NumeroSalleParDefaut());
}

TEST(SallesRencontreProfesseurs, TheSelectionTakesTheRoomOnceConfirmed) {
  struct Cas {
    const char* nom;
    std::vector<std::uint32_t> selection;  // indexes into the three teachers
    std::vector<std::int32_t> reponses;
    bool donnee;
    std::size_t questions;
  };
  const Cas cas[] = {
      {"one teacher: no question", {0}, {}, true, 0},
      {"two: Yes", {0, 1}, {mrYes}, true, 1},
      {"three: No", {0, 1, 2}, {mrNo}, false, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EcoleSalles e;
    const std::uint32_t professeurs[] = {e.Dupont, e.Martin, e.Bernard};
    TListeNumeros& s = WinAffichage::InfosListe(2).Selection;
    Traces::ViderListe(s);
    for (std::size_t i : c.selection) Traces::InsererTrie(professeurs[i], s);
    e.Rang = e.RangDe(e.s102);
    ReponsesScriptees reponses;
    for (std::int32_t r : c.reponses) reponses.Repondre(r);
    AP::ModifierSalleRencontreSelection();
    EXPECT_EQ(reponses.MessagesAffiches().size(), c.questions);
    for (std::size_t i : c.selection)
      EXPECT_EQ(RSP::SalleDuProfesseurDansSession(professeurs[i], e.Session) == e.s102, c.donnee);
    const std::string attendu =
        !c.donnee ? "S102|" : c.selection.size() == 1 ? "S102|1 professeur" : "S102|2 professeurs";
    EXPECT_EQ(EcoleSalles::Textes()[2], attendu);
  }
}

// The family column shows the sub-family of the family the families menu
// chose for the teachers' lists (list kind 2) of the work group.
TEST(FamilleProfesseurs, TheColumnFollowsTheFamilyChosenForTheTeachersLists) {
  EcoleGrilles e;
  ASSERT_TRUE(WinFamille::CreerFamille("Equipes", WinFamille::FamProfesseur));
  const std::uint32_t famille = WinFamille::Unite().NumeroCourant();
  ASSERT_TRUE(WinSousFamille::CreerSousFamille("Bleue", famille));
  ASSERT_TRUE(WinRelationFamille::CreerRelationFamille(WinSousFamille::Unite().NumeroCourant(),
                                                       e.Dupont));
  auto& familles = WinAffFamille::FamillesAffichees();
  const auto avant = familles;
  WinAffichage::GroupeDeTravailCourant = 1;
  familles[1].fill(0);
  EXPECT_EQ(AP::TexteColonneProfesseur(AP::ColProfFamille, e.Dupont), "");
  familles[1][2] = famille;
  EXPECT_EQ(AP::TexteColonneProfesseur(AP::ColProfFamille, e.Dupont), "Bleue");
  EXPECT_EQ(AP::TexteColonneProfesseur(AP::ColProfFamille, e.Martin), "");
  familles = avant;
  WinAffichage::GroupeDeTravailCourant = 0;
}

}  // namespace
}  // namespace zem::tests
