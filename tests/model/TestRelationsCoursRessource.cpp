// The edits of the course links: creation, deletion with the precisions
// (and nothing deleted when the link is gone), the setters and what they
// write, the re-targeting of a visited link, the checks as broken links
// with their messages and corrections, the duplicates, the dump and the
// merge restricted to some weeks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ConseilsDeTest.h"
#include "model/councils/WinConseilDeClasse.h"
#include "CoursDeTest.h"
#include "OutilsTables.h"
#include "framework/Garde.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinPonderation.h"
#include "store/NetBase.h"
#include "store/Traces.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::tests::liens {
namespace {

namespace P = WinPrecision;
namespace L = WinRelationCoursRessource;
using Liste = std::vector<std::vector<std::uint32_t>>;
using Textes = std::vector<std::string>;

class LiensDesCours : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    ecritures_ = 0;
    UniteTable::Services.SignalerBaseModifiee = [this] { ++ecritures_; };
  }
  static TRelationCoursRessource Lien(std::uint32_t numero) {
    return CopieArticle(L::Unite(), numero);
  }
  // The current link changed in the store as a damaged base holds it.
  static void Abimer(std::uint32_t numero,
                     const std::function<void(TRelationCoursRessource&)>& abimer) {
    ASSERT_TRUE(L::AllerALaRelation(numero));
    abimer(*L::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(L::Unite().Handle()));
  }
  static std::string N(std::uint32_t n) { return std::to_string(n); }

  int ecritures_ = 0;
};

// ---------------------------------------------------------------------------
// Creation and deletion

TEST_F(LiensDesCours, CreationNeedsACourseAndAResourceOfItsGenre) {
  const std::uint32_t avant = L::NombreDeRelations();
  EXPECT_FALSE(L::CreerRelation(999, dupont_, GProf, Annee()));
  EXPECT_FALSE(L::CreerRelation(c1_, 999, GProf, Annee()));
  EXPECT_FALSE(L::CreerRelation(c1_, dupont_, 5, Annee()));
  EXPECT_EQ(L::NombreDeRelations(), avant);
  // The weeks are taken as they are, a second link of a resource too.
  ASSERT_TRUE(L::CreerRelation(c1_, dupont_, GProf, Semaines(50, 52)));
  EXPECT_EQ(L::DomaineRelationRelationCourante(), Semaines(50, 52));
}

TEST_F(LiensDesCours, ATeacherLinkTakesItsOwnPrecisionsOnly) {
  // A second link of Dupont in c1, with a precision of its own: it keeps it
  // when the first link goes with its precisions.
  const std::uint32_t second = Lier(c1_, dupont_, GProf, Semaines(1, 10));
  Preciser(second, c1_, dupont_, s1_, GSalle);
  ASSERT_TRUE(L::SupprimerRelation(ld1_));
  Liste attendues{{lm1_, s1_, 4}, {second, s1_, 4}};
  Liste restantes = Precisions();
  std::sort(attendues.begin(), attendues.end());
  std::sort(restantes.begin(), restantes.end());
  EXPECT_EQ(restantes, attendues);
  EXPECT_TRUE(L::ExisteRelation(second));
}

TEST_F(LiensDesCours, AnotherLinkTakesThePrecisionsOfItsResourceOnlyWhenAsked) {
  // A list: those deleted leave it, one that is no link stays. (The group
  // first: a component's link deleted would take the group's with it.)
  TListeNumeros liste;
  Traces::InsererTrie(lEuro_, liste);
  Traces::InsererTrie(999, liste);
  EXPECT_TRUE(L::SupprimerRelations(liste));
  ASSERT_EQ(liste.Nombre, 1u);
  EXPECT_EQ(liste.Valeur(1), 999u);
  Traces::LibererListe(liste);
  EXPECT_FALSE(P::ExistePrecision(pEuro_));
  ASSERT_TRUE(L::AllerALaRelation(l5B_));
  ASSERT_TRUE(L::SupprimerRelationCourante(false, false));
  EXPECT_TRUE(P::ExistePrecision(p5B_));
  ASSERT_TRUE(L::AllerALaRelation(lAnglais_));
  ASSERT_TRUE(L::SupprimerRelationCourante(false));
  EXPECT_FALSE(P::ExistePrecision(pAnglais_));
  EXPECT_TRUE(P::ExistePrecision(p5B_));
}

TEST_F(LiensDesCours, ADeletionThatCannotBeMadeLeavesThePrecisionsAsTheyWere) {
  // The current link goes from the store behind the caller's back: its
  // record stays in the buffer, naming Dupont in c1.
  const std::uint32_t second = Lier(c1_, dupont_, GProf, Semaines(1, 10));
  ASSERT_TRUE(L::AllerALaRelation(second));
  const TRelationCoursRessource lu = *L::Unite().Tampon();
  ASSERT_TRUE(Xi::Supprimer(L::Unite().Handle()));
  *L::Unite().Tampon() = lu;
  const Liste avant = Precisions();
  const int ecrites = ecritures_;
  EXPECT_FALSE(L::SupprimerRelationCourante(false, true));
  EXPECT_FALSE(L::SupprimerRelationVisiteeReussie());
  EXPECT_EQ(Precisions(), avant);
  EXPECT_EQ(ecritures_, ecrites);
}

// ---------------------------------------------------------------------------
// Setters

TEST_F(LiensDesCours, SettersCheckTheirValueAndWriteOnlyWhatTheySay) {
  const std::uint32_t defaut = WinAlternance::NumeroAlternanceParDefaut();
  const std::uint32_t matiere = WinMatiere::NumeroMatiereParDefaut();
  int exports = 0;
  TGarde<std::function<void(int)>> garde(UniteTable::Services.SignalerModificationExport, [&](int genre) {
    EXPECT_EQ(genre, 0);
    ++exports;
  });
  struct Cas {
    const char* Nom;
    std::function<bool()> Modifier;
    bool Resultat;
    int Ecritures;
  };
  const std::vector<Cas> cas = {
      {"the same alternation", [&] { return L::ModifierAlternanceRelationCourante(defaut); }, true,
       0},
      {"no alternation", [&] { return L::ModifierAlternanceRelationCourante(999); }, false, 0},
      {"no weighting, as it was", [&] { return L::ModifierPonderationRelationCourante(0); }, true,
       0},
      {"a weighting", [&] { return L::ModifierPonderationRelationCourante(ponderation_); }, true,
       1},
      {"no such weighting", [&] { return L::ModifierPonderationRelationCourante(999); }, false, 0},
      {"the same subject", [&] { return L::ModifierMatiereRelationCourante(matiere); }, true, 0},
      {"another subject", [&] { return L::ModifierMatiereRelationCourante(maths_); }, true, 1},
      {"no subject", [&] { return L::ModifierMatiereRelationCourante(999); }, false, 0},
      {"the same group name", [&] { return L::ModifierNomGroupeRelationCourante(""); }, false, 0},
      {"a group name, cut",
       [&] { return L::ModifierNomGroupeRelationCourante("Groupe des latinistes"); }, true, 1},
      {"compulsory as it was",
       [&] { return L::ModifierRessourceObligatoireRelationCourante(true); }, false, 0},
      {"not compulsory", [&] { return L::ModifierRessourceObligatoireRelationCourante(false); },
       true, 1},
      {"the same course, written", [&] { return L::ModifierCoursRelationCourante(c1_); }, true, 1},
      {"no course", [&] { return L::ModifierCoursRelationCourante(999); }, false, 0},
      {"the same weeks, written", [&] { return L::ModifierDomaineRelationCourante(Annee()); }, true,
       1},
      // The link, and the precision of the room it left in its course.
      {"another room", [&] { return L::ModifierRessourceRelationCourante(s2_, GSalle); }, true, 2},
      {"a room that is no record",
       [&] { return L::ModifierRessourceRelationCourante(999, GSalle); }, false, 0},
      {"a genre of no table", [&] { return L::ModifierRessourceRelationCourante(1, 5); }, false, 0},
      {"a link that is no record", [&] { return L::ModifierMatiereRelation(999, maths_); }, false,
       0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    ASSERT_TRUE(L::AllerALaRelation(lS1_));
    const int avant = ecritures_;
    EXPECT_EQ(k.Modifier(), k.Resultat);
    EXPECT_EQ(ecritures_ - avant, k.Ecritures);
  }
  const TRelationCoursRessource l = Lien(lS1_);
  EXPECT_EQ(l.Ponderation, ponderation_);
  EXPECT_EQ(l.Matiere, maths_);
  EXPECT_EQ(l.NomGroupe.str(), "Groupe des latin");
  EXPECT_FALSE(l.RessourceObligatoire);
  EXPECT_EQ(l.Ressource, s2_);
  EXPECT_FALSE(P::ExistePrecision(pS1_));
  // The subject, the course, the weeks and the resource of a link go out
  // with the timetable.
  EXPECT_EQ(exports, 4);
  EXPECT_TRUE(L::ModifierAlternanceRelation(lS1_, defaut));
}

TEST_F(LiensDesCours, AVisitedLinkTakesTheCurrentResourceAndLeavesWhenItsClassIsThere) {
  std::uint8_t genre = GPartie;
  // Anglais becomes Allemand in c1, where 6A is not.
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.allemand));
  ASSERT_TRUE(L::AllerALaRelation(lAnglais_));
  EXPECT_FALSE(L::RemplacerRessourceRelationVisitee(&genre));
  EXPECT_EQ(Lien(lAnglais_).Ressource, e_.allemand);
  // A part of 6A in c2, where 6A is: the link goes.
  const std::uint32_t lien = Lier(c2_, e_.g2, GPartie);
  ASSERT_TRUE(WinPartieDeClasse::AllerALaPartieDeClasse(e_.g1));
  ASSERT_TRUE(L::AllerALaRelation(lien));
  EXPECT_FALSE(L::RemplacerRessourceRelationVisitee(&genre));
  EXPECT_FALSE(L::ExisteRelation(lien));
  EXPECT_TRUE(Messages().empty());
}

// ---------------------------------------------------------------------------
// Checks

TEST_F(LiensDesCours, TheSchoolOfTheFixturePassesEveryCheck) {
  EXPECT_TRUE(L::VerifierTableRelationCoursRessource(false, true));
  EXPECT_TRUE(TablesIncorrectes().empty());
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(L::EtatMessagesPrecisions, 2);
}

TEST_F(LiensDesCours, EachBrokenLinkIsToldThenMendedOrDeleted) {
  const std::uint32_t defaut = WinAlternance::NumeroAlternanceParDefaut();
  struct Cas {
    const char* Nom;
    std::uint32_t Lien;
    std::function<void()> Abimer;
    std::string Message;  // the first message, when told
    bool Supprime;
    std::function<void()> Apres;  // what the mending left
  };
  const std::vector<Cas> cas = {
      {"no course",
       lS1_,
       [&] { Abimer(lS1_, [](auto& l) { l.Cours = 999; }); },
       "NumeroCours incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       true,
       {}},
      {"a genre of no table",
       lS1_,
       [&] { Abimer(lS1_, [](auto& l) { l.GenreRessource = 7; }); },
       "GenreRessource incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       true,
       {}},
      {"no resource",
       lS1_,
       [&] { Abimer(lS1_, [](auto& l) { l.Ressource = 999; }); },
       "NumeroRessource incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       true,
       {}},
      {"no alternation", lS1_, [&] { Abimer(lS1_, [](auto& l) { l.Alternance = 999; }); },
       "NumeroAlternance incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       false, [&] { EXPECT_EQ(Lien(lS1_).Alternance, defaut); }},
      {"no weighting", lS1_, [&] { Abimer(lS1_, [](auto& l) { l.Ponderation = 999; }); },
       "NumeroPonderation incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       false,
       [&] { EXPECT_EQ(Lien(lS1_).Ponderation, WinPonderation::NumeroPonderationParDefaut()); }},
      {"no subject", lS1_, [&] { Abimer(lS1_, [](auto& l) { l.Matiere = 999; }); },
       "NumeroMatiere incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       false, [&] { EXPECT_EQ(Lien(lS1_).Matiere, WinMatiere::NumeroMatiereParDefaut()); }},
      {"weeks that are not whole periods", lS1_,
       [&] { Abimer(lS1_, [](auto& l) { l.DomaineRelation = Semaines(1, 20); }); },
       "DomaineRelation incorrect pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       false, [&] { EXPECT_EQ(Lien(lS1_).DomaineRelation, Annee()); }},
      {"weeks beyond the course's", lS1_,
       [&] {
         ASSERT_TRUE(WinCours::AllerAuCours(c1_));
         WinCours::Unite().Tampon()->DomainePotentiel = Semaines(1, 30);
         ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
       },
       "DomaineRelation trop grand  pour la RelationCoursRessource RelationCoursRessource : N°" +
           N(lS1_) + ";",
       false, [&] { EXPECT_EQ(Lien(lS1_).DomaineRelation, Semaines(1, 30)); }},
      {"a group without one of its components", lEuro_,
       [&] {
         // Lost behind the tables' back: deleted through the table, the
         // link would take the group's with it.
         ASSERT_TRUE(L::AllerALaRelation(l5B_));
         ASSERT_TRUE(Xi::Supprimer(L::Unite().Handle()));
       },
       "Le cours contient un groupe mais pas toutes ses composantes RelationCoursRessource : "
       "Cours = " +
           N(c1_) + "; Composante = " + N(e_.euro) + "; GenreRessource = Groupe;",
       false,
       [&] {
         ASSERT_TRUE(L::AllerALaRelationDuCours(c1_, GClasse, e_.c5B));
         EXPECT_EQ(L::DomaineRelationRelationCourante(), Annee());
       }},
      {"two groups sharing students",
       lEuro_,
       [&] {
         Lier(c1_, e_.soutien, GGroupe);
         Lier(c1_, e_.g1, GPartie);
       },
       "Le cours contient un groupe ayant un élève en commun avec un autre groupe du cours "
       "RelationCoursRessource : Cours = " +
           N(c1_) + "; Composante = " + N(e_.euro) + "; GenreRessource = Groupe;",
       true,
       {}},
      {"a part beside its class",
       lAnglais_,
       [&] { Lier(c1_, e_.c6A, GClasse); },
       "Le cours contient en même temps une partie de classe et sa classe RelationCoursRessource : "
       "Cours = " +
           N(c1_) + "; Composante = " + N(e_.anglais) + "; GenreRessource = Partie de classe;",
       true,
       {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    if (&k != &cas.front()) SetUp();
    k.Abimer();
    Messages();
    ASSERT_TRUE(L::AllerALaRelation(k.Lien));
    EXPECT_FALSE(L::VerifierRelationCourante(false, true));
    const Textes dits = Messages();
    ASSERT_FALSE(dits.empty());
    EXPECT_EQ(dits.front(), k.Message);
    ASSERT_TRUE(L::AllerALaRelation(k.Lien));
    EXPECT_FALSE(L::VerifierRelationCourante(true, false));
    EXPECT_EQ(L::ExisteRelation(k.Lien), !k.Supprime);
    if (k.Apres) k.Apres();
    EXPECT_TRUE(Messages().empty());
  }
}

TEST_F(LiensDesCours, AClassCouncilsLinkIsCheckedForItsCourseAndResourceOnly) {
  const std::uint32_t conseil = Cours(WinCours::ConseilDeClasse);
  const std::uint32_t lien = Lier(conseil, s1_, GSalle, Semaines(3, 4));
  Abimer(lien, [](auto& l) {
    l.Alternance = 999;
    l.Matiere = 999;
  });
  ASSERT_TRUE(L::AllerALaRelation(lien));
  EXPECT_TRUE(L::VerifierRelationCourante(true, true));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(LiensDesCours, TheGroupsPrecisionsAreMadeToAgreeWithTheirComponents) {
  struct Cas {
    const char* Nom;
    std::function<void()> Abimer;
    Liste Apres;
  };
  const std::vector<Cas> cas = {
      {"a teacher of the group without one component",
       [&] { ASSERT_TRUE(P::SupprimerPrecision(p5B_)); },
       {{ld1_, e_.euro, 1}, {ld1_, e_.anglais, 3}, {lm1_, s1_, 4}, {ld1_, e_.c5B, 2}}},
      {"a component's precision of a teacher without the group",
       [&] { Preciser(lm1_, c1_, martin_, e_.anglais, GPartie); },
       {{ld1_, e_.euro, 1}, {ld1_, e_.c5B, 2}, {ld1_, e_.anglais, 3}, {lm1_, s1_, 4}}},
      {"a group's precision of a teacher without any component",
       [&] {
         Preciser(lm1_, c1_, martin_, e_.euro, GGroupe);
         ASSERT_TRUE(P::SupprimerPrecision(p5B_));
         ASSERT_TRUE(P::SupprimerPrecision(pAnglais_));
       },
       {{lm1_, s1_, 4}}},
  };
  const std::string message =
      "Précisions des composantes incohérentes pour la relation cours-groupe "
      "RelationCoursRessource : N°" +
      N(lEuro_) + "; Cours = " + N(c1_) + "; Composante = " + N(e_.euro) +
      "; GenreRessource = Groupe;\r\n(annulez pour passer les autres messages sur ce problème)";
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    if (&k != &cas.front()) SetUp();
    k.Abimer();
    Messages();
    ASSERT_TRUE(L::AllerALaRelation(lEuro_));
    EXPECT_FALSE(L::VerifierPrecisionsGroupeRelationCourante(false, true));
    EXPECT_EQ(Messages(), Textes{message});
    ASSERT_TRUE(L::AllerALaRelation(lEuro_));
    // A pass without incoherence after the corrections ends the check.
    EXPECT_TRUE(L::VerifierPrecisionsGroupeRelationCourante(true, false));
    Liste apres = Precisions(), attendues = k.Apres;
    std::sort(apres.begin(), apres.end());
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(apres, attendues);
    ASSERT_TRUE(L::AllerALaRelation(lEuro_));
    EXPECT_TRUE(L::VerifierPrecisionsGroupeRelationCourante(false, true));
  }
}

TEST_F(LiensDesCours, CancellingAGroupPrecisionsMessagePassesTheOthersOfTheTableCheck) {
  ASSERT_TRUE(P::SupprimerPrecision(p5B_));
  // A second course like c1, with the same fault.
  const std::uint32_t c3 = Cours(WinCours::Enseignement);
  const std::uint32_t d3 = Lier(c3, dupont_, GProf);
  Lier(c3, e_.euro, GGroupe);
  Lier(c3, e_.c5B, GClasse);
  Lier(c3, e_.anglais, GPartie);
  Preciser(d3, c3, dupont_, e_.euro, GGroupe);
  Messages();
  reponses_.ReponseParDefaut(mrCancel);
  EXPECT_FALSE(L::VerifierTableRelationCoursRessource(false, true));
  EXPECT_EQ(Messages().size(), 1u);
  EXPECT_EQ(L::EtatMessagesPrecisions, 2);
  // Outside the table's check, a Cancel passes nothing.
  ASSERT_TRUE(L::AllerALaRelation(lEuro_));
  EXPECT_FALSE(L::VerifierPrecisionsGroupeRelationCourante(false, true));
  ASSERT_TRUE(L::AllerALaRelation(lEuro_));
  EXPECT_FALSE(L::VerifierPrecisionsGroupeRelationCourante(false, true));
  EXPECT_EQ(Messages().size(), 2u);
}

TEST_F(LiensDesCours, DuplicatesAreLinksOfAResourceThatHoldsOneCourseAtATime) {
  // Dupont twice in c2 (one occurrence), 5B twice in c1, the lab of two
  // occurrences twice in c2.
  const std::uint32_t labo = Salle("Labo");
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(labo, 2));
  const std::uint32_t dupont2 = Lier(c2_, dupont_, GProf);
  const std::uint32_t b2 = Lier(c1_, e_.c5B, GClasse);
  const std::uint32_t labo1 = Lier(c2_, labo, GSalle), labo2 = Lier(c2_, labo, GSalle);
  Messages();
  EXPECT_FALSE(L::VerifierDoublonsRelationCoursRessource(false, true));
  EXPECT_EQ(
      Messages(),
      (Textes{"Doublon pour la RelationCoursRessource RelationCoursRessource : N°" + N(b2) + ";",
              "Doublon pour la RelationCoursRessource RelationCoursRessource : N°" + N(dupont2) +
                  ";"}));
  EXPECT_FALSE(L::VerifierDoublonsRelationCoursRessource(true, false));
  EXPECT_FALSE(L::ExisteRelation(dupont2));
  EXPECT_FALSE(L::ExisteRelation(b2));
  EXPECT_TRUE(L::ExisteRelation(labo1) && L::ExisteRelation(labo2));
  EXPECT_TRUE(L::VerifierDoublonsRelationCoursRessource(false, true));
}

// A change of a link's course or resource that would give a course a second
// link to a resource holding one course at a time is refused, the link as it
// was; a resource that holds several may be there twice.
TEST_F(LiensDesCours, NoChangeMakesADuplicate) {
  const std::uint32_t labo = Salle("Labo");
  ASSERT_TRUE(WinSalle::ModifierNombreDOccurencesSalle(labo, 2));
  const std::uint32_t labo1 = Lier(c1_, labo, GSalle), labo2 = Lier(c2_, labo, GSalle);
  const std::uint32_t cinqB2 = Lier(c2_, e_.c5B, GClasse), autre = Salle("S9");
  struct Cas {
    const char* quoi;
    std::uint32_t lien;
    std::function<bool()> changer;
    bool fait;
  };
  const Cas cas[] = {
      {"a class to a course that has it", cinqB2,
       [&] { return L::ModifierCoursRelationCourante(c1_); }, false},
      {"a teacher of one occurrence to a course that has him", ld2_,
       [&] { return L::ModifierCoursRelationCourante(c1_); }, false},
      {"a class made the teacher its course has", l6A_,
       [&] { return L::ModifierRessourceRelationCourante(dupont_, GProf); }, false},
      {"a room made another room", lS1_,
       [&] { return L::ModifierRessourceRelationCourante(autre, GSalle); }, true},
      {"a room of two occurrences to a course that has it", labo2,
       [&] { return L::ModifierCoursRelationCourante(c1_); }, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Xi::TJournal journal;
    const TRelationCoursRessource avant = Lien(k.lien);
    ASSERT_TRUE(L::AllerALaRelation(k.lien));
    EXPECT_EQ(k.changer(), k.fait);
    if (!k.fait) {
      EXPECT_EQ(Lien(k.lien).Cours, avant.Cours);
      EXPECT_EQ(Lien(k.lien).Ressource, avant.Ressource);
      // The buffer holds the record as it is stored.
      EXPECT_EQ(L::Unite().Tampon()->Ressource, avant.Ressource);
      EXPECT_EQ(L::Unite().Tampon()->Cours, avant.Cours);
    }
    journal.Annuler();
  }
  EXPECT_TRUE(L::ExisteRelation(labo1));
  EXPECT_TRUE(L::VerifierDoublonsRelationCoursRessource(false, false));
}

// A class or a part taken off a course takes the course's groups that no
// longer have all their components (with their precisions); the checks hold.
TEST_F(LiensDesCours, AComponentTakenOffACourseTakesItsIncompleteGroups) {
  struct Cas {
    const char* quoi;
    std::function<std::uint32_t()> lien;
    bool groupeGarde;
  };
  const Cas cas[] = {
      {"its class", [&] { return l5B_; }, false},
      {"its part", [&] { return lAnglais_; }, false},
      {"a teacher", [&] { return lm1_; }, true},
      {"a class of another course", [&] { return l6A_; }, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Xi::TJournal journal;  // each case on the school as the fixture made it
    ASSERT_TRUE(L::SupprimerRelation(k.lien()));
    EXPECT_EQ(L::ExisteRelation(lEuro_), k.groupeGarde);
    EXPECT_EQ(P::ExistePrecision(pEuro_), k.groupeGarde);
    EXPECT_TRUE(L::ExisteRelation(ld1_));
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    journal.Annuler();
  }
}

// A link moved to another course by its course field leaves the course it
// left and the one it joins sound: a group missing the moved component
// goes, a part joining its class is taken in by it.
TEST_F(LiensDesCours, ALinkMovedToAnotherCourseLeavesBothSound) {
  struct Cas {
    const char* quoi;
    std::uint32_t lien;
    bool groupeGarde, lienGarde;
  };
  const Cas cas[] = {
      {"a class of the group moved", l5B_, false, true},
      {"a part moved to its class's course", lAnglais_, false, false},
      {"a room moved", lS1_, true, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Xi::TJournal journal;
    ASSERT_TRUE(L::AllerALaRelation(k.lien));
    EXPECT_TRUE(L::ModifierCoursRelationCourante(c2_));
    EXPECT_EQ(L::ExisteRelation(lEuro_), k.groupeGarde);
    EXPECT_EQ(L::ExisteRelation(k.lien), k.lienGarde);
    if (k.lienGarde) {
      EXPECT_EQ(Lien(k.lien).Cours, c2_);
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    journal.Annuler();
  }
}

// A link given another resource leaves its course as the deletion of the
// former one would: the group it completed goes, and so do the former
// resource's precisions there.
TEST_F(LiensDesCours, ALinkGivenAnotherResourceLeavesItsCourseSound) {
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4C = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(P::ExistePrecision(p5B_));
  ASSERT_TRUE(L::AllerALaRelation(l5B_));
  EXPECT_TRUE(L::ModifierRessourceRelationCourante(c4C, GClasse));
  EXPECT_EQ(Lien(l5B_).Ressource, c4C);
  EXPECT_FALSE(L::ExisteRelation(lEuro_));
  EXPECT_FALSE(P::ExistePrecision(p5B_));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A group moved in by its course field brings its missing components; a
// class so brought takes the place of its parts already in the course, as
// the check of a part and its class would. A part a group names is
// satisfied by its class there, and nothing else goes.
TEST_F(LiensDesCours, AGroupMovedInBringsItsClassInPlaceOfItsParts) {
  namespace C = WinRelationGroupeComposante;
  // Latin: the class 6A, held by c2, where 6A is.
  ASSERT_TRUE(WinGroupe::CreerGroupe("Latin"));
  const std::uint32_t latin = WinGroupe::Unite().NumeroCourant();
  ASSERT_TRUE(C::CreerRelationGroupeComposante(latin, e_.c6A, C::GenreClasse));
  const std::uint32_t lLatin = Lier(c2_, latin, GGroupe);
  // Soutien held by c5 with its part G1; c3: Martin with the part G2 of
  // 6A; c4: Martin with the class 6A.
  const std::uint32_t c5 = Cours(WinCours::Enseignement);
  const std::uint32_t lSoutien = Lier(c5, e_.soutien, GGroupe);
  Lier(c5, e_.g1, GPartie);
  const std::uint32_t c3 = Cours(WinCours::Enseignement), c4 = Cours(WinCours::Enseignement);
  Lier(c3, martin_, GProf);
  const std::uint32_t lG2 = Lier(c3, e_.g2, GPartie);
  Lier(c4, martin_, GProf);
  Lier(c4, e_.c6A, GClasse);
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  struct Cas {
    const char* quoi;
    std::uint32_t lien, cours;
    bool partieGardee;  // G2's link in c3
    std::vector<std::pair<Genre, std::uint32_t>> apportes, absents;
  };
  const Cas cas[] = {
      {"a group of the class, to a course holding one of its parts",
       lLatin,
       c3,
       false,
       {{GClasse, e_.c6A}},
       {{GPartie, e_.g2}}},
      {"a group of another part of the class, to that course",
       lSoutien,
       c3,
       true,
       {{GPartie, e_.g1}},
       {{GClasse, e_.c6A}}},
      {"a group of a part, to a course holding its class",
       lSoutien,
       c4,
       true,
       {{GClasse, e_.c6A}},
       {{GPartie, e_.g1}}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Xi::TJournal journal;
    ASSERT_TRUE(L::AllerALaRelation(k.lien));
    EXPECT_TRUE(L::ModifierCoursRelationCourante(k.cours));
    ASSERT_TRUE(L::ExisteRelation(k.lien));
    EXPECT_EQ(Lien(k.lien).Cours, k.cours);
    EXPECT_EQ(L::ExisteRelation(lG2), k.partieGardee);
    for (const auto& [genre, ressource] : k.apportes)
      EXPECT_TRUE(L::AllerALaRelationDuCours(k.cours, genre, ressource)) << ressource;
    for (const auto& [genre, ressource] : k.absents)
      EXPECT_FALSE(L::AllerALaRelationDuCours(k.cours, genre, ressource)) << ressource;
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    journal.Annuler();
  }
}

// Weeks given to a link of a teaching course become those its checks would
// make: the whole periods of its course's calendar they meet, within its
// course's weeks. A class council's link takes them as they are.
TEST_F(LiensDesCours, ALinksNewWeeksAreWholePeriodsWithinItsCourse) {
  const std::uint32_t trimestres = CalendrierDeTest("Trimestres", 1);
  ASSERT_TRUE(WinPeriode::CreerPeriode("Q1", Semaines(1, 12), trimestres));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Q2", Semaines(13, 24), trimestres));
  ASSERT_TRUE(WinPeriode::CreerPeriode("Q3", Semaines(25, 52), trimestres));
  // The courses in quarters, c2 over the first two.
  ASSERT_TRUE(WinCours::Unite().AppliquerA(
      c1_, [&] { return WinCours::ModifierCalendrierCoursCourant(trimestres); }));
  ASSERT_TRUE(WinCours::Unite().AppliquerA(c2_, [&] {
    return WinCours::ModifierCalendrierCoursCourant(trimestres) &&
           WinCours::ModifierDomainePotentielCoursCourant(Semaines(1, 24));
  }));
  // Its links given its weeks, as a course edit does.
  for (const std::uint32_t l : {ld2_, l6A_}) {
    ASSERT_TRUE(L::AllerALaRelation(l));
    ASSERT_TRUE(L::ModifierDomaineRelationCourante(Semaines(1, 24)));
  }
  const std::uint32_t conseil = Cours(WinCours::ConseilDeClasse);
  // The course of a class council.
  ASSERT_TRUE(WinConseilDeClasse::CreerConseil(SessionDeTest{}.Creer(), conseil));
  const std::uint32_t lConseil = Lier(conseil, s1_, GSalle, Semaines(3, 4));
  struct Cas {
    const char* quoi;
    std::uint32_t lien;
    TypeDomaineHebdomadaire donnees, prises;
  };
  const Cas cas[] = {
      {"whole periods of the course", ld2_, Semaines(13, 24), Semaines(13, 24)},
      {"the year, in a course of two quarters", ld2_, Annee(), Semaines(1, 24)},
      {"weeks inside a quarter", ld2_, Semaines(3, 5), Semaines(1, 12)},
      {"weeks across the course's end", ld2_, Semaines(20, 30), Semaines(13, 24)},
      {"weeks of no period of the course", ld2_, Semaines(30, 40), TypeDomaineHebdomadaire{}},
      {"a class council's link", lConseil, Semaines(3, 5), Semaines(3, 5)},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    Xi::TJournal journal;
    ASSERT_TRUE(L::AllerALaRelation(k.lien));
    EXPECT_TRUE(L::ModifierDomaineRelationCourante(k.donnees));
    EXPECT_EQ(Lien(k.lien).DomaineRelation, k.prises);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    journal.Annuler();
  }
}

TEST_F(LiensDesCours, AChildsDuplicateRoomGoesToItsParentUnlessTheParentHasIt) {
  const std::uint32_t pere = Cours(WinCours::Enseignement);
  const std::uint32_t fils = Cours(WinCours::Enseignement);
  ASSERT_TRUE(WinCours::AllerAuCours(fils));
  WinCours::Unite().Tampon()->Parente = WinCours::CoursFils;
  WinCours::Unite().Tampon()->CoursPere = pere;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  Lier(fils, s2_, GSalle);
  const std::uint32_t deplace = Lier(fils, s2_, GSalle);
  Lier(fils, s1_, GSalle);
  const std::uint32_t supprime = Lier(fils, s1_, GSalle);
  Lier(pere, s1_, GSalle);
  EXPECT_FALSE(L::VerifierDoublonsRelationCoursRessource(true, false));
  EXPECT_EQ(Lien(deplace).Cours, pere);
  EXPECT_FALSE(L::ExisteRelation(supprime));
  EXPECT_TRUE(L::VerifierDoublonsRelationCoursRessource(false, false));
}

// ---------------------------------------------------------------------------
// Dump and merge

TEST_F(LiensDesCours, TheDumpNamesTheResourceByItsGenreWithIdents) {
  const std::string debut = "RelationCoursRessource : ";
  EXPECT_EQ(L::DecrireRelation(lS1_, {11}, "", 0, false, false),
            debut + "RessourceObligatoire = vrai;");
  EXPECT_EQ(L::DecrireRelation(lS1_, {3, 4, 5}, "", 0, false, false),
            debut + "Cours = " + N(c1_) + "; Composante = " + N(s1_) + "; GenreRessource = Salle;");
  EXPECT_EQ(L::DecrireRelation(lS1_, {3, 4}, "", 0, true, false),
            debut + "Cours = " + N(WinCours::IdentCours(c1_)) +
                "; Salle = " + N(WinSalle::IdentSalle(s1_)) + ";");
  EXPECT_EQ(L::DecrireRelation(ld1_, {4}, "vu", 0, true, false),
            debut + "Professeur = " + N(WinProfesseur::IdentProfesseur(dupont_)) + "; vu");
  EXPECT_EQ(L::DecrireRelation(999, {0}, "", 2, false, false),
            "  RelationCoursRessource N°999 inconnu");
}

TEST_F(LiensDesCours, AMergeRestrictedToSomeWeeksCutsTheLinksAndGivesTheDefaultAlternation) {
  // The school merged into a new base, then its links merged again, the
  // target keeping its calendars over weeks 1 to 20.
  bases_.Nouvelle(1);
  NetBase::BaseCourante = 1;
  TDonneesFusion toutes;
  ASSERT_TRUE(NetBase::Base(1)->Fusionner(NetBase::Base(0), 1, &toutes));
  ASSERT_EQ(WinCours::NombreDeCours(), 2u);
  ASSERT_EQ(L::NombreDeRelations(), 8u);
  EXPECT_EQ(P::NombreDePrecisions(), 4u);
  L::ParcourirRelations(0, [] { return !L::SupprimerRelationCourante(false); });
  ASSERT_EQ(L::NombreDeRelations(), 0u);
  TDonneesFusion donnees;
  donnees.Options = WinFusion::CalendriersGardes;
  donnees.Semaines = Semaines(1, 20);
  TContexteFusion contexte;
  contexte.BaseSource = 0;
  contexte.BaseCible = 1;
  contexte.ModeDemande = contexte.ModeCourant = 1;
  contexte.Donnees = &donnees;
  ASSERT_TRUE(L::FusionnerRelations(*NetBase::Base(0)->TableParNom(L::NomTable),
                                    *NetBase::Base(1)->TableParNom(L::NomTable), contexte));
  std::uint32_t liens = 0;
  L::ParcourirRelations(0, [&] {
    ++liens;
    EXPECT_EQ(L::DomaineRelationRelationCourante(), Semaines(1, 20));
    EXPECT_EQ(L::Unite().Tampon()->Alternance, WinAlternance::NumeroAlternanceParDefaut());
    return false;
  });
  EXPECT_EQ(liens, 8u);
  NetBase::BaseCourante = 0;
}

// A group of the other base merged into the one of the same name brings its
// components: the group's courses of both bases then hold every component of
// the group (with the group link's weeks), a class taking the place of the
// parts of it a course held.
TEST_F(LiensDesCours, TheCoursesOfAMergedGroupHoldAllItsComponents) {
  namespace C = WinRelationGroupeComposante;
  using Composante = std::pair<Genre, std::uint32_t EcoleDeTest::*>;
  struct Cas {
    const char* Nom;
    std::vector<Composante> Euro;  // the other base's, beside 5B
    // What the open base's course (Euro, 5B and Anglais) holds of 6A
    // afterwards, and what it no longer holds.
    std::vector<Composante> Ajoutes, Retires;
  };
  const Cas cas[] = {
      {"a class in place of its part",
       {{GClasse, &EcoleDeTest::c6A}},
       {{GClasse, &EcoleDeTest::c6A}},
       {{GPartie, &EcoleDeTest::anglais}}},
      {"a part added",
       {{GPartie, &EcoleDeTest::anglais}, {GPartie, &EcoleDeTest::allemand}},
       {{GPartie, &EcoleDeTest::allemand}},
       {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Nom);
    if (&k != cas) LiensDesCours::SetUp();
    bases_.Nouvelle(1);
    {
      TGarde<std::int32_t> autre(NetBase::BaseCourante, 1);
      EcoleDeTest e;
      ASSERT_TRUE(e.Construire());
      ASSERT_TRUE(C::AllerALaRelationGroupeComposante(e.euro, e.anglais, C::GenrePartie));
      ASSERT_TRUE(C::SupprimerRelationGroupeComposanteCourante(false));
      ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
      ASSERT_TRUE(WinCours::CreerCours(WinCours::Enseignement, WinMatiere::Unite().NumeroCourant(),
                                       ArticleDe("PONDERATION", 6)));
      const std::uint32_t cours = WinCours::Unite().NumeroCourant();
      WinCours::Unite().Tampon()->DomainePotentiel = WinCours::Unite().Tampon()->DomaineCours =
          Annee();
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
      Lier(cours, e.euro, GGroupe);
      Lier(cours, e.c5B, GClasse);
      for (const auto& [genre, membre] : k.Euro) {
        ASSERT_TRUE(C::CreerRelationGroupeComposante(e.euro, e.*membre, genre));
        Lier(cours, e.*membre, genre);
      }
      ASSERT_TRUE(L::VerifierTableRelationCoursRessource(false, true))
          << ::testing::PrintToString(Messages());
    }
    TDonneesFusion donnees;
    ASSERT_TRUE(NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, &donnees));
    bases_.Liberer(1);
    NetBase::BaseCourante = 0;
    EXPECT_EQ(WinCours::NombreDeCours(), 3u);
    for (const auto& [genre, membre] : k.Ajoutes) {
      EXPECT_TRUE(C::ExisteComposanteDuGroupe(e_.euro, genre, e_.*membre));
      ASSERT_TRUE(L::AllerALaRelationDuCours(c1_, genre, e_.*membre));
      EXPECT_EQ(L::DomaineRelationRelationCourante(), Annee());
    }
    for (const auto& [genre, membre] : k.Retires)
      EXPECT_FALSE(L::AllerALaRelationDuCours(c1_, genre, e_.*membre));
    EXPECT_TRUE(L::AllerALaRelationDuCours(c1_, GClasse, e_.c5B));
    EXPECT_TRUE(L::VerifierTableRelationCoursRessource(false, true))
        << ::testing::PrintToString(Messages());
  }
}

}  // namespace
}  // namespace zem::tests::liens
