// The rows of the teacher lists: the teachers each option gives, the 53
// columns' text, sort value and emptiness as one table, the order (sort
// value, text, name; the rows of a creation sequence first), the jump to a
// typed text, where an entry goes after a validated cell, the counters and
// the extraction.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinProfesseur.h"
#include "app/noyau/WinAffichage.h"
#include "exchange/text/WinExpor.h"
#include "print/framework/WinPrUtl.h"
#include "print/framework/WinPrZem.h"
#include "print/framework/WinPrZemTextes.h"
#include "store/Traces.h"
#include "store/NetBase.h"
#include "ui/grids/EcoleGrilles.h"
#include "ui/resources/teachers/WinAffProfesseur.h"

namespace zem::tests {
namespace {

namespace AP = WinAffProfesseur;
namespace P = WinProfesseur;

// The grid school, its three teachers extracted.
struct EcoleProfesseurs : EcoleGrilles {
  EcoleProfesseurs() {
    for (std::uint32_t p : {Dupont, Martin, Bernard}) AP::DefinirExtractionProfesseurDe(p, true);
  }
  static void Modifier(std::uint32_t p, const std::function<bool()>& modifier) {
    ASSERT_TRUE(P::AllerAuProfesseur(p));
    ASSERT_TRUE(modifier());
  }
  static std::vector<std::uint32_t> Ordre(AP::TSourceProfesseurs& s) {
    s.Actualiser();
    std::vector<std::uint32_t> v;
    for (std::uint32_t r = 1; r <= s.Nombre(); ++r) v.push_back(s.Ligne(r)->Professeur);
    return v;
  }
};

TEST(ListeProfesseurs, OptionsGiveTheirTeachersAndTheFirstSourceWins) {
  EcoleProfesseurs e;
  AP::DefinirExtractionProfesseurDe(e.Martin, false);
  struct Cas {
    const char* nom;
    std::uint8_t options, normalisees;
    std::vector<std::uint32_t> attendus;
  };
  const std::uint32_t parDefaut = P::NumeroProfesseurParDefaut();
  const Cas cas[] = {
      {"none: the extracted ones", 0, AP::OptionExtraits, {e.Bernard, e.Dupont}},
      {"every teacher but the default ones, extracted or not", AP::OptionTous | AP::OptionExtraits,
       AP::OptionTous, {e.Bernard, e.Dupont, e.Martin}},
      {"the selection, the default teacher kept", AP::OptionSelection | AP::OptionTous | 32,
       AP::OptionSelection | 32, {e.Martin, parDefaut}},
      {"the meeting session: nobody", AP::OptionSession | AP::OptionTous, AP::OptionSession, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(AP::NormaliserOptions(c.options), c.normalisees);
    AP::TSourceProfesseurs s(AP::ColProfNom, c.options, [&] {
      return std::vector<std::uint32_t>{parDefaut, e.Martin, 999};
    });
    EXPECT_EQ(e.Ordre(s), c.attendus);
  }
  EXPECT_EQ(AP::TSourceProfesseurs::NombreTotal(), 3u);
}

// The columns whose values the tables give, for one teacher: the text, the
// sort value and the emptiness.
TEST(ListeProfesseurs, EachColumnGivesItsTextSortValueAndEmptiness) {
  EcoleProfesseurs e;
  WinPreference::InfosBaseCourante().PlacesParHeure = 2;
  std::int32_t statistique[8] = {3, 1, 1, 1, 2, 1, 2, 7};
  AP::Services.Statistique = [&](std::uint32_t, int champ) { return statistique[champ]; };
  e.Modifier(e.Dupont, [] {
    return P::ModifierMaxMatinsTravaillesProfesseurCourant(3) &&
           P::ModifierMaxApresMidisTravaillesProfesseurCourant(8) &&
           P::ModifierJoursLibresGarantisProfesseurCourant(1) &&
           P::ModifierDemiJoursLibresGarantisProfesseurCourant(2) &&
           P::ModifierInfosProfesseurCourant("Tuteur") &&
           P::ModifierEMailProfesseurCourant("dupont@college.fr") &&
           P::ModifierNombreHeuresP1ProfesseurCourant(4) &&
           P::ModifierRemplacantPotentielProfesseurCourant(true) &&
           P::ModifierQuotiteServiceProfesseurCourant(1080);
  });
  ASSERT_TRUE(WinClasse::AllerALaClasse(e.c6A));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipalClasseCourante(e.Dupont));
  ASSERT_TRUE(WinClasse::AllerALaClasse(e.c5B));
  ASSERT_TRUE(WinClasse::ModifierProfPrincipal2ClasseCourante(e.Dupont));
  const std::int32_t M = AP::MaxInt;
  struct Cas {
    std::uint8_t colonne;
    std::string texte;
    std::int32_t valeur;
    bool vide;
  };
  const Cas cas[] = {
      {AP::ColProfNom, "Dupont", 0, false},
      {AP::ColProfPrenom, "Léa", 0, false},
      {AP::ColProfAbreviation, "", 1, true},
      {AP::ColProfTrouGlobal, "3", 3, false},
      // 2 + 1 places at 2 places an hour: 5400 seconds.
      {AP::ColProfTrouCumul, " 1h30", 5400, false},
      {AP::ColProfDemiJour, "3,5", 7, false},
      {AP::ColProfDJT, "3-8", -300, false},
      {AP::ColProfPLG, "1-2", -102, false},
      {AP::ColProfTravDemi, "", 1, true},
      {AP::ColInfosProf, "Tuteur", 0, false},
      {AP::ColProfRempPotentiel, "", 0, false},
      {AP::ColProfHeuresP1, "4", 0, false},
      {AP::ColProfClasses, "5B, 6A", 0, false},
      {AP::ColProfEmail, "dupont@college.fr", 0, false},
      {AP::ColProfCivPrenomNom, "Dupont Léa", 0, false},
      {AP::ColProfNomEtPrenom, P::LibelleProfesseur(e.Dupont, 2), 0, false},
      // Without any available place: "XXX", sorted first.
      {AP::ColProfTOP, "XXX", -M, false},
      {AP::ColProfSalleRencontre, "", 1, true},
      {AP::ColProfNomProfesseurGEP, "", 1, true},
  };
  ASSERT_TRUE(P::AllerAuProfesseur(e.Dupont));
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.colonne));
    EXPECT_EQ(AP::TexteColonneProfesseurCourant(c.colonne), c.texte);
    EXPECT_EQ(AP::ValeurTriColonneProfesseurCourant(c.colonne), c.valeur);
    EXPECT_EQ(AP::EstVideColonneProfesseurCourant(c.colonne), c.vide);
  }
  // The service: its value in minutes, never empty; the overtime of a
  // teacher without any course is the service's opposite, an incomplete
  // service.
  EXPECT_EQ(AP::ValeurTriColonneProfesseurCourant(AP::ColProfApp), 1080);
  EXPECT_EQ(AP::ValeurTriColonneProfesseurCourant(AP::ColProfHSA), -1080);
  EXPECT_EQ(AP::TexteColonneProfesseurCourant(AP::ColProfCDS), "Service incomplet");
  e.Modifier(e.Martin, [] { return P::ModifierQuotiteServiceProfesseurCourant(0); });
  EXPECT_EQ(AP::TexteColonneProfesseurCourant(AP::ColProfCDS), "");
  // A zero that is no real value sorts last, after the limits (negative):
  // no limit of half-days worked, no maximum of hours.
  EXPECT_EQ(AP::ValeurTriColonneProfesseurCourant(AP::ColProfMh), M);
  EXPECT_EQ(AP::ValeurTriColonneProfesseurCourant(AP::ColProfDJT), M);
  AP::Services.Statistique = nullptr;
}

TEST(ListeProfesseurs, RowsSortByValueThenTextThenNameAndNewRowsStayFirst) {
  EcoleProfesseurs e;
  e.Modifier(e.Dupont, [] { return P::ModifierInfosProfesseurCourant("b"); });
  e.Modifier(e.Martin, [] { return P::ModifierInfosProfesseurCourant("A"); });
  // By name; by information (case ignored, the empty text last); by the
  // days off (equal values: the names decide).
  AP::TSourceProfesseurs s(AP::ColProfNom, 0);
  EXPECT_EQ(e.Ordre(s), (std::vector<std::uint32_t>{e.Bernard, e.Dupont, e.Martin}));
  s.DefinirColonneTri(AP::ColInfosProf);
  EXPECT_EQ(e.Ordre(s), (std::vector<std::uint32_t>{e.Martin, e.Dupont, e.Bernard}));
  s.DefinirColonneTri(AP::ColProfPLG);
  EXPECT_EQ(e.Ordre(s), (std::vector<std::uint32_t>{e.Bernard, e.Dupont, e.Martin}));
  // A teacher created during a creation sequence stays first until its end.
  s.DefinirColonneTri(AP::ColProfNom);
  s.MarquerAjoutsNouveaux();
  const std::uint32_t zola = EcoleGrilles::Professeur("Zola");
  AP::DefinirExtractionProfesseurDe(zola, true);
  EXPECT_EQ(e.Ordre(s).front(), zola);
  s.TerminerNouveaux();
  EXPECT_EQ(e.Ordre(s).back(), zola);
  // Typing a text jumps to the first row not below it, or to the last.
  EXPECT_EQ(s.RangDuTexte("c"), 2u);
  EXPECT_EQ(s.RangDuTexte("zz"), 4u);
}

TEST(ListeProfesseurs, AnEntryGoesDownToTheNextEmptyCellOrPastTheLastRow) {
  EcoleProfesseurs e;
  e.Modifier(e.Dupont, [] { return P::ModifierInfosProfesseurCourant("x"); });
  AP::TSourceProfesseurs s(AP::ColProfNom, 0);  // Bernard, Dupont, Martin
  EXPECT_EQ(s.RangSuivantVide(AP::ColInfosProf, 1), 3u);
  EXPECT_EQ(s.RangSuivantVide(AP::ColInfosProf, 3), 4u);
  EXPECT_EQ(s.RangSuivantVide(AP::ColProfNom, 1), 4u);
}

TEST(ListeProfesseurs, ExtractionModesAndTheDefaultTeachersKeepTheirFlag) {
  EcoleProfesseurs e;
  struct Cas {
    std::uint8_t mode;
    std::vector<std::uint32_t> selection;
    std::vector<bool> avant, apres;  // Dupont, Martin, Bernard
  };
  const Cas cas[] = {
      {0, {}, {false, false, false}, {true, true, true}},
      {1, {e.Martin}, {true, false, true}, {false, true, false}},
      {1, {}, {true, true, true}, {false, false, false}},
      {2, {e.Martin}, {true, true, false}, {true, false, false}},
      {2, {}, {true, false, true}, {true, false, true}},
      {3, {e.Bernard}, {true, false, false}, {true, false, true}},
  };
  const std::uint32_t profs[] = {e.Dupont, e.Martin, e.Bernard};
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AP::DefinirExtractionProfesseurDe(profs[i], c.avant[i]));
    AP::ExtraireProfesseurs(c.mode, c.selection);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(P::Unite().Valeur(profs[i], &TProfesseur::EstExtrait), c.apres[i]) << i;
  }
  EXPECT_FALSE(AP::DefinirExtractionProfesseurDe(P::NumeroProfesseurParDefaut(), true));
}

// A print asks the teachers list for its rows by the print's codes: all,
// the extracted ones, the selection of the teachers' list kind, each in
// the list's name order.
TEST(ListeProfesseurs, APrintGoesThroughTheTeachersOfItsChoiceInTheListsOrder) {
  EcoleProfesseurs e;
  namespace U = WinPrUtl;
  ASSERT_TRUE(U::Services.InitialiserListeProfesseurs);
  AP::DefinirExtractionProfesseurDe(e.Martin, false);
  TListeNumeros& selection = WinAffichage::InfosListe(2).Selection;
  Traces::ViderListe(selection);
  Traces::AjouterEnFin(e.Martin, selection);
  Traces::AjouterEnFin(e.Bernard, selection);
  struct Cas {
    std::uint8_t choix;
    std::vector<std::uint32_t> attendus;
  };
  const Cas cas[] = {
      {U::ChoixTout, {e.Bernard, e.Dupont, e.Martin}},
      {U::ChoixExtraction, {e.Bernard, e.Dupont}},
      {U::ChoixSelection, {e.Bernard, e.Martin}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.choix));
    U::ChoixRessourcesImprimees = c.choix;
    std::vector<std::uint32_t> r, v;
    EXPECT_EQ(U::ListeRessourcesAImprimer(r, v, U::GenreProfesseur, U::FiltreAucun),
              !c.attendus.empty());
    EXPECT_EQ(r, c.attendus);
    EXPECT_EQ(v, std::vector<std::uint32_t>(c.attendus.size(), U::GenreProfesseur));
  }
  Traces::ViderListe(selection);
  U::ChoixRessourcesImprimees = U::ChoixSelection;
}

// The export of lists takes the extracted teachers in the list's order, and
// their overtime as the list's column writes it.
TEST(ListeProfesseurs, TheExportGoesThroughTheExtractedTeachersInTheListsOrder) {
  EcoleProfesseurs e;
  ASSERT_TRUE(WinExpor::Services.LignesProfesseurs);
  ASSERT_TRUE(WinExpor::Services.HSAProfesseurCourant);
  AP::DefinirExtractionProfesseurDe(e.Martin, false);
  std::vector<std::uint32_t> numeros;
  for (const WinExpor::TLigneListe& l : WinExpor::Services.LignesProfesseurs()) numeros.push_back(l.Numero);
  EXPECT_EQ(numeros, (std::vector<std::uint32_t>{e.Bernard, e.Dupont}));
  ASSERT_TRUE(P::Unite().AllerA(e.Dupont));
  EXPECT_EQ(WinExpor::Services.HSAProfesseurCourant(), AP::TexteHeuresSupplementairesProfesseurCourant());
}

// A teacher's printed timetable writes his overtime as the list's column
// does, whichever teacher is current.
TEST(ListeProfesseurs, APrintedTimetableWritesTheTeachersOvertimeAsTheListDoes) {
  EcoleProfesseurs e;
  ASSERT_TRUE(WinPrUtl::Services.TexteHSAProfesseur);
  ASSERT_TRUE(P::Unite().AllerA(e.Dupont));
  const std::string attendu = AP::TexteHeuresSupplementairesProfesseurCourant();
  ASSERT_FALSE(attendu.empty());
  ASSERT_TRUE(P::Unite().AllerA(e.Bernard));
  WinPrUtl::GenreImprime = WinPrUtl::GenreProfesseur;
  WinPrUtl::RessourceImprimee = static_cast<std::int32_t>(e.Dupont);
  WinPrZem::Valeurs.SansDuree = WinPrZem::Valeurs.SansAHE = true;
  WinPrZem::Valeurs.SansHSA = false;
  EXPECT_EQ(WinPrZem::TexteTotaux(), "HSA : " + attendu + ".");
  EXPECT_EQ(P::Unite().NumeroCourant(), e.Bernard);
  WinPrZem::Valeurs = {};
  WinPrUtl::RessourceImprimee = 0;
}

}  // namespace
}  // namespace zem::tests
