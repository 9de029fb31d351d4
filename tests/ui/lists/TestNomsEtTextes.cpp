// The names and labels of resources (a label fitted to a width: a part's
// shorter forms first, then "...", a width of 0, a width too narrow for
// anything) and the texts of a course, on a small school.

#include <gtest/gtest.h>

#include <string>

#include "app/noyau/WinAffichage.h"
#include "framework/DateHeure.h"
#include "model/courses/WinAlternance.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinJoursOuvres.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationGroupeComposante.h"
#include "model/relations/WinSite.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinDuree.h"
#include "model/resources/WinGroupe.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinNiveau.h"
#include "model/resources/WinPartieDeClasse.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"
#include "store/Xi.h"
#include "ui/grids/EcoleGrilles.h"
#include "framework/Traduction.h"
#include "solver/base/ReevaluationDeLaBase.h"
#include "ui/lists/DessinsListes.h"
#include "ui/lists/WinAffMatiere.h"
#include "ui/lists/WinPrApp.h"
#include "ui/lists/WinAffRessource.h"

namespace zem::tests {
namespace {

namespace R = WinAffRessource;
namespace M = WinAffMatiere;

// Ten pixels a character.
int Mesure(const std::string& t) { return static_cast<int>(t.size()) * 10; }

constexpr std::uint8_t Prof = 0, Grp = 1, Cla = 2, Par = 3, Sal = 4;

TEST(LibellesRessources, APartFallsBackToItsShorterFormsBeforeAnyCut) {
  EcoleGrilles e;
  WinAffichage::GenreRessourceAffichee = 255;
  const std::string avecTout = WinPartieDeClasse::LibellePartieDeClasse(e.g1, 3);
  const std::string avecClasse = WinPartieDeClasse::LibellePartieDeClasse(e.g1, 2);
  const std::string seul = WinPartieDeClasse::LibellePartieDeClasse(e.g1, 0);
  ASSERT_GT(avecTout.size(), avecClasse.size());
  ASSERT_GT(avecClasse.size(), seul.size());
  WinParametreUtilisateur::Parametres().NomsParties = 1;
  const struct {
    int Largeur;
    std::string Libelle;
  } cas[] = {
      {Mesure(avecTout) + 1, avecTout},
      {Mesure(avecTout), avecClasse},  // as wide as the width: too wide
      {Mesure(avecClasse) + 1, avecClasse},
      {Mesure(avecClasse), seul},
      {Mesure(seul) + 1, seul},
      // Then cut: "G1" is 20 pixels, "G..." 40: nothing fits, left whole.
      {15, seul},
      {0, ""},
      {-3, ""},
  };
  for (const auto& k : cas)
    EXPECT_EQ(R::LibelleRessourceAjuste(Par, e.g1, Mesure, k.Largeur, 0, false), k.Libelle)
        << k.Largeur;
  // Class and name, its default: no partition to drop.
  WinParametreUtilisateur::Parametres().NomsParties = 2;
  EXPECT_EQ(R::LibelleRessourceAjuste(Par, e.g1, Mesure, Mesure(avecClasse), 0, false), seul);
  // Indented, as the lists of classes show parts.
  EXPECT_EQ(R::LibelleRessource(Par, e.g1, 0, true), std::string(R::Indentation) + avecClasse);
  // The genre shown is never indented, and a part shown is with its class.
  WinAffichage::GenreRessourceAffichee = Par;
  WinParametreUtilisateur::Parametres().NomsParties = 0;
  EXPECT_EQ(R::LibelleRessource(Par, e.g1, 0, true), avecClasse);
  WinAffichage::GenreRessourceAffichee = 255;
  EXPECT_EQ(R::LibelleRessource(Par, e.g1, 0, false), seul);
  WinParametreUtilisateur::Parametres().NomsParties = 2;
}

TEST(LibellesRessources, TextsAreCutWithDotsToTheWidth) {
  EcoleGrilles e;
  WinAffichage::GenreRessourceAffichee = 255;
  // "Dupont" is 60 pixels: a text as wide as the width is too wide, and
  // each width keeps what is narrower with "..." after it.
  const struct {
    int Largeur;
    std::string Libelle;
  } cas[] = {{61, "Dupont"}, {60, "Du..."}, {51, "Du..."}, {50, "D..."}, {41, "D..."},
             {40, "Dupont"}, {0, ""}};
  for (const auto& k : cas)
    EXPECT_EQ(R::LibelleRessourceAjuste(Prof, e.Dupont, Mesure, k.Largeur, 0, false), k.Libelle)
        << k.Largeur;
  // Without a measure nothing is cut; with mode 2 the first name follows.
  EXPECT_EQ(R::LibelleRessourceAjuste(Prof, e.Dupont, {}, 1, 2, false), "Dupont Léa");
  EXPECT_EQ(R::AjusterALaLargeur("", Mesure, "...", 5), "");
}

TEST(LibellesRessources, ClassesGroupsAndMissingRecords) {
  EcoleGrilles e;
  WinAffichage::GenreRessourceAffichee = 255;
  EXPECT_EQ(R::LibelleRessource(Cla, e.c6A, 0, true), std::string(R::Indentation) + "6A");
  EXPECT_EQ(R::LibelleRessource(Cla, e.c6A, 0, false), "6A");
  WinAffichage::GenreRessourceAffichee = Cla;
  EXPECT_EQ(R::LibelleRessource(Cla, e.c6A, 0, true), "6A");
  // A group is its name; in the GEP work group too, even indented.
  WinAffichage::GroupeDeTravailCourant = 5;
  EXPECT_EQ(R::LibelleRessource(Grp, e.groupe, 0, true), "Latin");
  WinAffichage::GroupeDeTravailCourant = 3;
  EXPECT_EQ(R::LibelleRessource(Sal | 0x80, e.s101, 0, true), "S101");
  // A number that is no record: empty, and the table keeps its current record.
  ASSERT_TRUE(WinSalle::Unite().AllerA(e.s102));
  EXPECT_EQ(R::LibelleRessource(Sal, 99999, 0, false), "");
  EXPECT_EQ(R::NomRessource(Sal, 99999, 0, 0), "");
  EXPECT_EQ(WinSalle::Unite().NumeroCourant(), e.s102);
  EXPECT_EQ(R::NomRessource(9, e.s101, 0, 0), "");
}

// ---- The texts of a course

const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

void Champ(std::uint32_t cours, const std::function<void(TCours&)>& f) {
  ASSERT_TRUE(C::AllerAuCours(cours));
  f(*C::Unite().Tampon());
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
}

TEST(TextesCours, TeachersGetTheirCountAndTheSeparator) {
  EcoleGrilles e;
  ASSERT_TRUE(WinProfesseur::ModifierNombreDOccurencesProfesseur(e.Dupont, 2));
  const std::uint32_t c = e.Cours(e.Maths, 2, AB,
                                  {{L::Professeur, e.Dupont}, {L::Professeur, e.Dupont},
                                   {L::Professeur, e.Martin}});
  ASSERT_TRUE(C::AllerAuCours(c));
  EXPECT_EQ(M::TexteProfesseursCours("", Annee), "Dupont Léa (2), Martin Léa");
  EXPECT_EQ(M::TexteProfesseursCours(" / ", Annee), "Dupont Léa (2) / Martin Léa");
  // A teacher of one occurrence is never counted.
  const std::uint32_t d = e.Cours(e.Maths, 2, AB, {{L::Professeur, e.Martin}, {L::Professeur, e.Martin}});
  ASSERT_TRUE(C::AllerAuCours(d));
  EXPECT_EQ(M::TexteProfesseursCours("", Annee), "Martin Léa, Martin Léa");
  TListeNumeros profs{};
  Traces::InitialiserListe(profs);
  ASSERT_TRUE(C::AllerAuCours(c));
  M::ListeProfesseursCours(profs, Annee);
  EXPECT_EQ(profs.Nombre, 2u);
  Traces::LibererListe(profs);
}

TEST(TextesCours, AClassThatMakesUpAGroupOfTheCourseIsNotWrittenAgain) {
  EcoleGrilles e;
  WinAffichage::GenreRessourceAffichee = 255;
  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t c4C = WinClasse::Unite().NumeroCourant();
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c6A, 2));
  ASSERT_TRUE(WinRelationGroupeComposante::CreerRelationGroupeComposante(e.groupe, e.c5B, 2));
  ASSERT_TRUE(WinGroupe::ModifierEffectifGroupe(e.groupe, 30));
  ASSERT_TRUE(WinClasse::ModifierEffectifClasse(c4C, 25));
  const std::uint32_t c = e.Cours(e.Maths, 2, AB,
                                  {{L::Groupe, e.groupe}, {L::Classe, e.c6A}, {L::Classe, c4C}});
  ASSERT_TRUE(C::AllerAuCours(c));
  std::uint8_t genres = 0;
  // The labels are never indented in a course's text.
  EXPECT_EQ(M::TexteClassesCours(genres, "", Annee), "Latin, 4C");
  EXPECT_EQ(genres, (1u << 1) | (1u << 2));
  EXPECT_EQ(M::NombreClassesCours(genres, Annee), 2);
  EXPECT_EQ(M::EffectifCours(Annee), 55);
  EXPECT_EQ(M::TexteEffectifCours(Annee), "55");
}

TEST(TextesCours, DayAndHourOfAPlacedCourseOnly) {
  EcoleGrilles e;
  const std::int32_t parJour = WinPreference::InfosBaseCourante().PlacesParJour;
  const std::uint32_t place = static_cast<std::uint32_t>(parJour) + 1;
  const std::uint32_t c = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Dupont}},
                                  static_cast<std::int32_t>(place));
  const std::uint32_t n = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Martin}});
  ASSERT_TRUE(C::AllerAuCours(n));
  EXPECT_EQ(M::TexteJourCours(), "");
  EXPECT_EQ(M::TexteHeureCours(), "");
  ASSERT_TRUE(C::AllerAuCours(c));
  std::string jour;
  WinJoursOuvres::NomDuJourOuvre(1, jour);
  EXPECT_EQ(M::TexteJourCours(), jour);
  const auto& horaires = WinOuverture::DonneesBases[0].Horaires1;
  ASSERT_GT(horaires.size(), 1u);
  EXPECT_EQ(M::TexteHeureCours(), ShortString<8>("  " + horaires[1].Heure.str()).str());
  EXPECT_EQ(M::TexteDureeCours(), WinDuree::DureeEnTexte(2, true));
}

TEST(TextesCours, SubjectTextsAndTheirBounds) {
  EcoleGrilles e;
  const std::string libelle(30, 'x');
  ASSERT_TRUE(WinMatiere::CreerMatiere("ABCDEF", libelle));
  const std::uint32_t m = WinMatiere::Unite().NumeroCourant();
  const std::uint32_t c = e.Cours(m, 1, AB, {{L::Professeur, e.Dupont}});
  ASSERT_TRUE(C::AllerAuCours(c));
  EXPECT_EQ(M::TexteMatiereCours(), "ABCDEF - " + libelle);
  EXPECT_EQ(M::TexteMatiereCours().size(), 39u);
  Champ(c, [](TCours& k) { k.Matiere = 1; });
  EXPECT_EQ(M::TexteMatiereCours(), "Matière non encore désignée");
  Champ(c, [](TCours& k) { k.Matiere = 0; });
  EXPECT_EQ(M::TexteMatiereCours(), "");
}

TEST(TextesCours, ChangedTodayReadsTheTimeItself) {
  EcoleGrilles e;
  const std::uint32_t c = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Dupont}});
  const TDateTime jour = EncodeDate(2025, 3, 10);
  const THorloge avant = DefinirHorloge([jour] { return jour + EncodeTime(14, 3, 22, 0); });
  const struct {
    TDateTime Modif;
    std::string Texte;
  } cas[] = {
      {jour + EncodeTime(9, 5, 7, 0), "Aujourd'hui 09:05:07"},
      // At midnight the date-time text holds no time: the time is written still.
      {jour, "Aujourd'hui 00:00:00"},
      {jour - 1 + EncodeTime(17, 0, 0, 0), "09/03/2025 17:00:00"},
      {jour - 1, "09/03/2025"},
      {0, ""},
      {-5, ""},
  };
  for (const auto& k : cas) {
    Champ(c, [&](TCours& x) { x.DerniereModif = k.Modif; });
    EXPECT_EQ(M::TexteDateModificationCours(), k.Texte) << k.Modif;
  }
  DefinirHorloge(avant);
}

TEST(TextesCours, DistributionModeByKindOfCourse) {
  EcoleGrilles e;
  const std::uint32_t c = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Dupont}});
  const struct {
    std::uint8_t Parente, Mode;
    const char* Texte;
  } cas[] = {{2, 6, ""},  {1, 6, "SQ"}, {1, 7, "A"},  {1, 0, "P"},  {0, 0, ""},
             {0, 1, "S"}, {0, 2, "A"},  {0, 7, "A"},  {0, 3, "SQ"}, {0, 6, "SQ"},
             {0, 4, "AQ"}, {0, 5, "P"}, {0, 8, ""}};
  for (const auto& k : cas) {
    Champ(c, [&](TCours& x) {
      x.Parente = k.Parente;
      x.ModeRepartition = k.Mode;
    });
    EXPECT_EQ(M::TexteRepartitionCours(), k.Texte) << int(k.Parente) << int(k.Mode);
  }
  // A child has no count of possible places either.
  Champ(c, [](TCours& x) {
    x.Parente = 2;
    x.NbPlacesPossibles = 12;
  });
  EXPECT_EQ(M::TexteNbPlacesPossiblesCours(), "");
  // A course no change marked shows the count its record holds; one its
  // making marked is counted again first.
  Champ(c, [](TCours& x) { x.Parente = 0; });
  ReevaluationDeLaBase::Vider();
  EXPECT_EQ(M::TexteNbPlacesPossiblesCours(), "12");
  ReevaluationDeLaBase::AjouterCours(c);
  EXPECT_NE(M::TexteNbPlacesPossiblesCours(), "12");
  EXPECT_FALSE(ReevaluationDeLaBase::EstMarque(c));
}

TEST(TextesCours, TheSiteIsTheCoursesOrThatOfItsRooms) {
  EcoleGrilles e;
  ASSERT_TRUE(WinSite::CreerSite("S1", 0));
  const std::uint32_t s1 = WinSite::Unite().NumeroCourant();
  ASSERT_TRUE(WinSite::CreerSite("S2", 0));
  const std::uint32_t s2 = WinSite::Unite().NumeroCourant();
  std::uint32_t salles[3];
  const char* noms[] = {"R1", "R2", "R3"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(WinSalle::CreerSalle(noms[i]));
    salles[i] = WinSalle::Unite().NumeroCourant();
    ASSERT_TRUE(WinSalle::ModifierSiteSalle(salles[i], i < 2 ? s1 : s2));
  }
  const std::uint32_t c = e.Cours(
      e.Maths, 1, AB, {{L::Salle, salles[0]}, {L::Salle, salles[1]}, {L::Salle, salles[2]}});
  ASSERT_TRUE(C::AllerAuCours(c));
  EXPECT_EQ(M::TexteSiteCours(Annee), "S1 (R1, R2) - S2 (R3)");
  Champ(c, [&](TCours& x) { x.Site = s2; });
  EXPECT_EQ(M::TexteSiteCours(Annee), "S2");
  const std::uint32_t sansRien = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Dupont}});
  ASSERT_TRUE(C::AllerAuCours(sansRien));
  EXPECT_EQ(M::TexteSiteCours(Annee), "");
}

TEST(TextesCours, AlternationsByMode) {
  EcoleGrilles e;
  WinPreference::InfosBaseCourante().DenominateurAlternance = 36;
  ASSERT_TRUE(WinAlternance::CreerAlternance("QX", 18, 1, Annee));
  const std::uint32_t a = WinAlternance::Unite().NumeroCourant();
  const std::uint32_t c = e.Cours(e.Maths, 1, AB, {{L::Professeur, e.Dupont}});
  Champ(c, [&](TCours& x) { x.Alternance = a; });
  EXPECT_EQ(M::TexteAlternanceCours(0, false, Annee), "QX (18/36)");
  EXPECT_EQ(M::TexteAlternanceCours(1, false, Annee), "QX");
  EXPECT_EQ(M::TexteAlternanceCours(2, false, Annee), "18/36");
  // The default alternation: the number of weeks.
  Champ(c, [](TCours& x) { x.Alternance = WinAlternance::Unite().NumeroParDefaut(); });
  ASSERT_TRUE(C::AllerAuCours(c));
  EXPECT_EQ(M::TexteAlternanceCours(0, true, Annee),
            std::to_string(C::NombreSemainesCoursCourant(Annee)));
}

// A level choice's row: a number of the levels list shows the label of the
// level the list puts there; 0 the default level's text; a number past the
// list nothing.
TEST(LibellesRessources, ALevelChoicesRowShowsTheLabelOfTheLevelAtItsNumber) {
  EcoleGrilles e;
  ASSERT_TRUE(WinNiveau::CreerNiveau("BTS 1"));
  const std::uint32_t niveau = WinNiveau::Unite().NumeroCourant();
  std::uint32_t numero = 1;
  while (WinPrApp::ChercherNiveauParNumero(numero) != 0 &&
         WinPrApp::ChercherNiveauParNumero(numero) != niveau)
    ++numero;
  ASSERT_EQ(WinPrApp::ChercherNiveauParNumero(numero), niveau);
  EXPECT_EQ(R::TexteNiveau(numero), "BTS 1");
  EXPECT_EQ(R::TexteNiveau(0), Traduction::Traduire("WinAffRessourceNiveauParDefaut"));
  std::uint32_t fin = numero;
  while (WinPrApp::ChercherNiveauParNumero(fin) != 0) ++fin;
  EXPECT_EQ(R::TexteNiveau(fin), "");
  // Another level's row names that level, not the new one.
  const std::uint32_t autre = numero == 1 ? 2 : 1;
  ASSERT_NE(WinPrApp::ChercherNiveauParNumero(autre), 0u);
  EXPECT_EQ(R::TexteNiveau(autre),
            WinNiveau::LibelleNiveau(WinPrApp::ChercherNiveauParNumero(autre)));
  EXPECT_NE(R::TexteNiveau(autre), "BTS 1");
}

}  // namespace
}  // namespace zem::tests
