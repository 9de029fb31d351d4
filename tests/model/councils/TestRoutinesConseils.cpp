// What the councils' code asks of a council, a course and a session: where
// a teaching course falls in a session and whether it is in the way of a
// placed council; the councils of a class still to be held, where a
// teacher made compulsory would be in conflict; a session's failures and
// changes; the rubric of the current council and the row of a resource;
// the texts and walks of a session.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinPeriodeSessionConseil.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "model/courses/WinFrequence.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinPresidentConseil.h"
#include "model/resources/WinAutreParticipantConseil.h"
#include "model/councils/WinConvocationConseil.h"
#include "model/councils/WinCoursGenantSession.h"
#include "model/councils/WinEleveConseil.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinSalle.h"
#include "framework/Times.h"

namespace zem::tests {
namespace {

namespace CC = WinConseilDeClasse;
namespace SC = WinSessionConseil;
namespace RCR = WinRelationCoursRessource;
namespace ASC = WinAffSessionConseil;

class RoutinesConseils : public EcoleConseilsDeTest {
 protected:
  // The session's window from the start of the timetable's day, both grids
  // of two places per hour; Curie's course placed on a day of the week of
  // 17 November 2025 at a place of the day, every week.
  void FenetreDuMatin() {
    WinPreference::InfosBaseCourante().PlacesParHeure = 2;
    ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
    SC::Unite().Tampon()->PlaceRelativeAZem = 0;
    ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
  }
  void PlacerCours(TDateTime jour, std::int32_t placeDansJour, std::int32_t duree) {
    const std::int32_t rang =
        WinJoursOuvres::RangDuJourOuvre(0, WinJoursOuvres::IndiceDuJourDeLaDate(jour));
    ASSERT_TRUE(WinCours::AllerAuCours(cours_[0]));
    TCours& c = *WinCours::Unite().Tampon();
    c.Place = rang * WinPreference::InfosBaseCourante().PlacesParJour + placeDansJour;
    c.Duree = duree;
    c.Etat = 3;
    c.DomaineCours = WinPeriode::AnneeComplete;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  // The session's label of a place of the day at a position (start or
  // end), in place of the one it had.
  void Etiquette(std::uint32_t place, std::uint8_t position, const char* texte) {
    namespace HS = WinHoraireSession;
    while (HS::AllerAHoraireSession(session_, place, position)) HS::SupprimerHoraireSessionCourant(true);
    THoraireSession& h = *HS::Unite().Tampon();
    HS::InitialiserHoraireSession(h);
    h.SessionConseil = session_;
    h.PlaceDansJour = place;
    h.PositionPlage = position;
    h.Libelle = texte;
    ASSERT_TRUE(HS::InsererHoraireSessionCourant());
  }
  // The councils a walk visits, in its order, each with its course current;
  // the walk stopped at the council Arret (0: none).
  static std::vector<std::uint32_t> Vus(
      const std::function<bool(const std::function<bool()>&)>& parcourir, std::uint32_t arret = 0) {
    std::vector<std::uint32_t> r;
    parcourir([&] {
      const std::uint32_t conseil = CC::Unite().NumeroCourant();
      EXPECT_EQ(WinCours::Unite().NumeroCourant(), CC::Unite().Vue()[conseil].Cours);
      r.push_back(conseil);
      return conseil == arret;
    });
    return r;
  }
  void Obligatoires(std::uint32_t conseil, bool obligatoire) {
    for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[conseil].Cours)) {
      ASSERT_TRUE(RCR::AllerALaRelation(l));
      RCR::ModifierRessourceObligatoireRelationCourante(obligatoire);
    }
  }
};

TEST_F(RoutinesConseils, ACourseTakesPlaceOnItsWeekdayWithinTheSessionAndItsWeeks) {
  FenetreDuMatin();
  PlacerCours(JourConseils(2025, 11, 18), 1, 2);  // a Tuesday, second place, one hour
  struct Cas {
    const char* Nom;
    TDateTime Date;
    bool AuxSemaines;
    bool ALieu;
    std::int32_t Place, Duree;
  };
  const Cas cas[] = {
      {"its Tuesday", JourConseils(2025, 11, 18), true, true, 1 * 4 + 1, 2},
      {"its Tuesday at noon", JourConseils(2025, 11, 18) + 0.5, true, true, 1 * 4 + 1, 2},
      {"a Monday", JourConseils(2025, 11, 17), true, false, 0, 0},
      {"a Tuesday after the session", JourConseils(2025, 11, 25), true, false, 0, 0},
      {"its Tuesday outside its weeks", JourConseils(2025, 11, 18), false, false, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(WinCours::AllerAuCours(cours_[0]));
    if (!c.AuxSemaines) {
      WinCours::Unite().Tampon()->DomaineCours = TypeDomaineHebdomadaire{
          static_cast<int>(WinFrequence::NumeroSemaineDeDate(c.Date) + 1)};
      ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    }
    ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
    EXPECT_EQ(CC::CoursCourantALieuALaDate(c.Date), c.ALieu);
    std::int32_t place = 0, duree = 0;
    EXPECT_EQ(CC::PlaceDuCoursDansSession(session_, place, duree, c.Date), c.ALieu);
    if (c.ALieu) {
      EXPECT_EQ(place, c.Place);
      EXPECT_EQ(duree, c.Duree);
    }
    // The walk over the course's occurrences agrees.
    std::vector<std::int32_t> occurrences;
    WinCoursGenantSession::ParcourirOccurrencesDuCoursCourantDansSession(
        [&](std::int32_t p, std::int32_t) {
          occurrences.push_back(p);
          return false;
        });
    EXPECT_EQ(occurrences.size(), c.AuxSemaines ? 1u : 0u);
  }
}

TEST_F(RoutinesConseils, ACourseIsInTheWayOfACouncilItOverlapsOnItsDayWhenTheCouncilHasACompulsoryParticipant) {
  FenetreDuMatin();
  PlacerCours(JourConseils(2025, 11, 18), 1, 2);  // session places 5 and 6
  struct Cas {
    const char* Nom;
    std::int32_t PlaceConseil, DureeConseil;
    bool Obligatoire;
    bool Gene;
  };
  const Cas cas[] = {
      {"over the course", 5, 1, true, true},
      {"ending on its first place", 4, 2, true, true},
      {"just before it", 3, 2, true, false},
      {"just after it", 7, 1, true, false},
      {"on its places another day", 1, 2, true, false},
      {"over it without a compulsory participant", 5, 2, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Placer(conseils_[0], c.PlaceConseil);
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseils_[0]].Cours));
    WinCours::Unite().Tampon()->Duree = c.DureeConseil;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
    Obligatoires(conseils_[0], c.Obligatoire);
    EXPECT_EQ(CC::ConseilPlaceGeneParCours(conseils_[0], cours_[0]), c.Gene);
  }
  // An unplaced council is in nobody's way.
  Placer(conseils_[0], 5, CC::EtatNonPlace);
  Obligatoires(conseils_[0], true);
  EXPECT_FALSE(CC::ConseilPlaceGeneParCours(conseils_[0], cours_[0]));
}

TEST_F(RoutinesConseils, OnlyTheClasssCouncilsStillToBeHeldAreTriedAndMadeCompulsory) {
  // A second session from today for two weeks, the 6A council placed three
  // worked days on; Perrin, who does not teach 6A, unavailable over it there
  // and over the 6A council of the session already over.
  const TDateTime aujourdhui = std::floor(Now());
  const std::uint32_t suivante = Session("T2", aujourdhui, aujourdhui + 13);
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(suivante, p));
  const std::uint32_t aVenir = p.ConseilsCrees.front();
  Placer(aVenir, 3 * 4 + 1);
  Placer(conseils_[0], 1);
  const std::uint32_t perrin = profs_[1];
  namespace IP = WinIndisponibiliteParticipantConseil;
  IP::AjouterIndisponibiliteParticipant(suivante, 0, perrin, 3 * 4, 3 * 4 + 3);
  IP::AjouterIndisponibiliteParticipant(session_, 0, perrin, 0, 3);
  const std::uint32_t liens = RCR::Unite().Nombre();

  std::uint8_t genres = 0;
  EXPECT_FALSE(CC::ProfesseurSansConflitDansConseilsDeClasse(perrin, classes_[0], true, genres,
                                                             DiagIndisponible));
  EXPECT_EQ(genres, DiagIndisponible);
  EXPECT_EQ(RCR::Unite().Nombre(), liens);  // nothing made nor changed
  EXPECT_TRUE(WinCours::EstPlace(CoursDe(aVenir).Etat));
  // Perrin is free for 5B's councils; the default teacher is never tried.
  genres = 0;
  EXPECT_TRUE(CC::ProfesseurSansConflitDansConseilsDeClasse(perrin, classes_[1], true, genres,
                                                            DiagIndisponible));
  EXPECT_TRUE(CC::ProfesseurSansConflitDansConseilsDeClasse(
      WinProfesseur::NumeroProfesseurParDefaut(), classes_[0], true, genres, DiagIndisponible));

  std::int32_t nombre = 0;
  CC::RendreProfesseurObligatoireDansConseilsDeClasse(perrin, classes_[0], true, nombre,
                                                      DiagIndisponible);
  EXPECT_EQ(nombre, 1);
  EXPECT_EQ(CoursDe(aVenir).Etat, CC::EtatNonPlace);
  EXPECT_TRUE(WinCours::EstPlace(CoursDe(conseils_[0]).Etat));
  bool obligatoire = false;
  for (const std::uint32_t l : RCR::RelationsDuCours(CC::Unite().Vue()[aVenir].Cours, RCR::Professeur))
    obligatoire |= RCR::Unite().Vue()[l].Ressource == perrin && RCR::Unite().Vue()[l].RessourceObligatoire;
  EXPECT_TRUE(obligatoire);
  for (const std::uint32_t l :
       RCR::RelationsDuCours(CC::Unite().Vue()[conseils_[0]].Cours, RCR::Professeur))
    EXPECT_NE(RCR::Unite().Vue()[l].Ressource, perrin);
}

// A council course linked to a second class is one of that class's
// councils too: a teacher made compulsory in the class's councils still to
// be held joins it.
TEST_F(RoutinesConseils, ACouncilOfTwoClassesIsAmongTheCouncilsOfEach) {
  const TDateTime aujourdhui = std::floor(Now());
  const std::uint32_t suivante = Session("T2", aujourdhui, aujourdhui + 13);
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(suivante, p));
  const std::uint32_t commun = p.ConseilsCrees.front();
  const std::uint32_t cours = CC::Unite().Vue()[commun].Cours;
  ASSERT_TRUE(RCR::CreerRelation(cours, classes_[1], RCR::Classe, WinPeriode::AnneeComplete));
  ASSERT_TRUE(CC::AllerAuConseil(commun));
  EXPECT_TRUE(CC::ConseilCourantConcerneClasse(classes_[0]));
  EXPECT_TRUE(CC::ConseilCourantConcerneClasse(classes_[1]));
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[0]));
  EXPECT_FALSE(CC::ConseilCourantConcerneClasse(classes_[1]));
  // Perrin, who teaches 5B, joins the council 6A shares with 5B.
  const std::uint32_t perrin = profs_[1];
  std::int32_t nombre = 0;
  CC::RendreProfesseurObligatoireDansConseilsDeClasse(perrin, classes_[1], true, nombre, 0xFF);
  bool obligatoire = false;
  for (const std::uint32_t l : RCR::RelationsDuCours(cours, RCR::Professeur))
    obligatoire |= RCR::Unite().Vue()[l].Ressource == perrin && RCR::Unite().Vue()[l].RessourceObligatoire;
  EXPECT_TRUE(obligatoire);
  EXPECT_EQ(nombre, 0);
}

// A session's councils in their extraction order: the first extracted one,
// the one of a rank, the rank of the current one; a council made current
// with its course and session; whether a class has a council.
TEST_F(RoutinesConseils, ASessionsCouncilsByRankAndAClasssCouncils) {
  ASSERT_TRUE(CC::ModifierValeurTriConseil(conseils_[0], 2));
  ASSERT_TRUE(CC::ModifierValeurTriConseil(conseils_[1], 1));
  struct Cas {
    const char* Nom;
    bool SecondExtrait;  // the 5B council extracted
    std::vector<std::uint32_t> Ordre;
    std::uint32_t PremierExtrait;
  };
  const Cas cas[] = {
      {"both extracted, by sort value", true, {conseils_[1], conseils_[0]}, conseils_[1]},
      {"the one left out after the other", false, {conseils_[0], conseils_[1]}, conseils_[0]},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[0], true));
    ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[1], c.SecondExtrait));
    ASSERT_TRUE(CC::AllerAuPremierConseilExtrait(session_));
    EXPECT_EQ(CC::Unite().NumeroCourant(), c.PremierExtrait);
    for (std::size_t i = 0; i < c.Ordre.size(); ++i) {
      const std::int32_t rang = static_cast<std::int32_t>(i) + 1;
      ASSERT_TRUE(CC::AllerAuConseilExtraitDeRang(rang, session_));
      EXPECT_EQ(CC::Unite().NumeroCourant(), c.Ordre[i]);
      EXPECT_EQ(CC::PositionDuConseilDansSession(session_), rang);
    }
    EXPECT_FALSE(CC::AllerAuConseilExtraitDeRang(3, session_));
    EXPECT_FALSE(CC::AllerAuConseilExtraitDeRang(0, session_));
    EXPECT_FALSE(CC::AllerAuConseilExtraitDeRang(1, 0));
  }
  const std::uint32_t t3 = Session("T3", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  EXPECT_FALSE(CC::AllerAuPremierConseilExtrait(t3));
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[0]));
  EXPECT_EQ(CC::PositionDuConseilDansSession(t3), 0);

  ASSERT_TRUE(WinCours::AllerAuCours(cours_[0]));
  ASSERT_TRUE(CC::AllerAuConseilEtSesEnregistrements(conseils_[1]));
  EXPECT_EQ(CC::Unite().NumeroCourant(), conseils_[1]);
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), CC::Unite().Vue()[conseils_[1]].Cours);
  EXPECT_EQ(SC::SessionConseilCourante(), session_);
  EXPECT_FALSE(CC::AllerAuConseilEtSesEnregistrements(999));

  ASSERT_TRUE(WinClasse::CreerClasse("4C"));
  const std::uint32_t sansConseil = WinClasse::Unite().NumeroCourant();
  EXPECT_TRUE(CC::ExisteConseilDeClasse(classes_[0]));
  EXPECT_FALSE(CC::ExisteConseilDeClasse(sansConseil));
  EXPECT_FALSE(CC::ExisteConseilDeClasse(0));
}

TEST_F(RoutinesConseils, ASessionsFailuresAndACouncilsChangeSinceAMoment) {
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  EXPECT_FALSE(CC::ExisteConseilEnEchecDansSessionCourante());
  Placer(conseils_[1], 2, CC::EtatEchec);
  EXPECT_TRUE(CC::ExisteConseilEnEchecDansSessionCourante());
  // Another session has none.
  const std::uint32_t autre = Session("T3", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  ASSERT_TRUE(SC::AllerALaSessionConseil(autre));
  EXPECT_FALSE(CC::ExisteConseilEnEchecDansSessionCourante());

  ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseils_[0]].Cours));
  WinCours::Unite().Tampon()->DerniereModif = JourConseils(2025, 11, 10) + 0.5;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  EXPECT_TRUE(CC::ConseilModifieDepuis(conseils_[0], JourConseils(2025, 11, 10)));
  EXPECT_FALSE(CC::ConseilModifieDepuis(conseils_[0], JourConseils(2025, 11, 10) + 0.5));
  EXPECT_FALSE(CC::ConseilModifieDepuis(999, 0));
}

TEST_F(RoutinesConseils, TheCurrentCouncilJoinsTheRubricAndEachResourceFindsItsRow) {
  TDonneesRubriqueConseils d;
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[0]));
  WinRbCns::AjouterConseilCourantRubrique(false, true, d);
  EXPECT_EQ(d.SessionRubrique, session_);
  EXPECT_EQ(d.ConseilsSelectionnes, (std::vector<std::uint32_t>{conseils_[0]}));
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[1]));
  WinRbCns::AjouterConseilCourantRubrique(true, false, d);
  EXPECT_EQ(d.ConseilsSelectionnes, (std::vector<std::uint32_t>{conseils_[0], conseils_[1]}));

  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Langevin", ""));
  const std::uint32_t absent = WinProfesseur::Unite().NumeroCourant();
  struct Cas {
    const char* Nom;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    bool Trouvee;
    std::uint8_t GenreLigne;
  };
  const Cas cas[] = {
      {"a teacher", 0, profs_[0], true, LigneConseilProfesseurs},
      {"a class", 2, classes_[1], true, LigneConseilClasse},
      {"a teacher of no council", 0, absent, false, 0},
      {"a class's number as a room", 4, classes_[1], false, 0},
      {"nobody", 0, 0, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TLigneParticipant* l = WinRbCns::ChercherLigneRessource(c.Genre, c.Ressource, d);
    ASSERT_EQ(l != nullptr, c.Trouvee);
    if (l) {
      EXPECT_EQ(l->Participant, c.Ressource);
      EXPECT_EQ(l->GenreLigne, c.GenreLigne);
    }
  }
  // Reset on its own: the second council alone.
  WinRbCns::AjouterConseilCourantRubrique(false, true, d);
  EXPECT_EQ(d.ConseilsSelectionnes, (std::vector<std::uint32_t>{conseils_[1]}));
  EXPECT_EQ(WinRbCns::ChercherLigneRessource(2, classes_[0], d), nullptr);
}

// A council's texts: its day and start label, its end label (or the next
// place's start label, none at the day's end), its length and that of
// several councils, its rooms, the closing date of its marks.
TEST_F(RoutinesConseils, ACouncilsTexts) {
  namespace HS = WinHoraireSession;
  for (std::uint32_t p = 0; p < 4; ++p)
    for (std::uint8_t position : {HS::DebutDePlace, HS::FinDePlace})
      while (HS::AllerAHoraireSession(session_, p, position)) HS::SupprimerHoraireSessionCourant(true);
  Etiquette(1, HS::DebutDePlace, "17h30");
  Etiquette(3, HS::DebutDePlace, "18h30");
  Etiquette(1, HS::FinDePlace, "18h00");
  const auto duree = [](std::uint32_t conseil, std::int32_t d) {
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours));
    WinCours::Unite().Tampon()->Duree = d;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  };
  struct Cas {
    const char* Nom;
    std::int32_t Place, Duree;
    std::uint8_t Etat;
    const char *Date, *Debut, *Fin;
  };
  const Cas cas[] = {
      {"ending on a place with its end label", 4 + 1, 1, 3, "18/11/25", "17h30", "18h00"},
      {"ending before a place with its start label", 4 + 1, 2, 3, "18/11/25", "17h30", "18h30"},
      {"ending at the day's last place without end label", 4 + 2, 2, 1, "18/11/25", "", ""},
      {"not placed", 4 + 1, 1, CC::EtatNonPlace, "", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Placer(conseils_[0], c.Place, c.Etat);
    duree(conseils_[0], c.Duree);
    EXPECT_EQ(CC::DateConseilEnTexte(conseils_[0], "dd/mm/yy"), c.Date);
    EXPECT_EQ(CC::HeureDebutConseilEnTexte(conseils_[0]), c.Debut);
    EXPECT_EQ(CC::HeureFinConseilEnTexte(conseils_[0]), c.Fin);
  }
  // Two places per hour: one place is half an hour.
  duree(conseils_[0], 2);
  duree(conseils_[1], 3);
  EXPECT_EQ(CC::DureeConseilEnTexte(conseils_[0]), TCustomTime::MinutesEnChaine(60));
  EXPECT_EQ(CC::DureeConseilsEnTexte({conseils_[0], conseils_[1]}), TCustomTime::MinutesEnChaine(150));
  EXPECT_EQ(CC::DureeConseilEnTexte(999), "");

  EXPECT_EQ(CC::SallesConseilEnTexte(conseils_[0]), "");
  for (const char* nom : {"S1", "Labo"}) {
    ASSERT_TRUE(WinSalle::CreerSalle(nom));
    ASSERT_TRUE(RCR::CreerRelation(CC::Unite().Vue()[conseils_[0]].Cours, WinSalle::Unite().NumeroCourant(),
                                   RCR::Salle, WinPeriode::AnneeComplete));
  }
  EXPECT_EQ(CC::SallesConseilEnTexte(conseils_[0]), "S1, Labo");

  EXPECT_EQ(CC::ClotureNotesEnTexte(conseils_[0]), "");
  ASSERT_TRUE(CC::ModifierClotureNotesConseil(conseils_[0], JourConseils(2025, 11, 25)));
  EXPECT_EQ(CC::ClotureNotesEnTexte(conseils_[0]), "25/11/2025");
}

// The walks over a session's councils: all of them in course order, the
// extracted ones in their sort order, the placed ones; each council current
// with its course, the walk stopping at the first true, the positions
// kept; the action may delete the council it visits.
TEST_F(RoutinesConseils, TheWalksOverASessionsCouncils) {
  ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[0], true));
  ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[1], true));
  ASSERT_TRUE(CC::ModifierValeurTriConseil(conseils_[0], 2));
  ASSERT_TRUE(CC::ModifierValeurTriConseil(conseils_[1], 1));
  Placer(conseils_[1], 3);
  const std::vector<std::uint32_t> tous = CC::ListeConseilsDeSession(session_);
  ASSERT_EQ(tous.size(), 2u);
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[0]));
  ASSERT_TRUE(WinCours::AllerAuCours(cours_[1]));
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsDeSession(session_, a); }), tous);
  EXPECT_EQ(CC::Unite().NumeroCourant(), conseils_[0]);
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours_[1]);
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsDeSession(session_, a); }, tous[0]),
            std::vector<std::uint32_t>{tous[0]});
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsExtraitsDeSession(session_, a); }),
            (std::vector<std::uint32_t>{conseils_[1], conseils_[0]}));
  EXPECT_EQ(CC::ListeConseilsPlacesDeSession(session_), std::vector<std::uint32_t>{conseils_[1]});
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  EXPECT_EQ(Vus([](const auto& a) { return CC::ParcourirConseilsPlacesDeSessionCourante(a); }),
            std::vector<std::uint32_t>{conseils_[1]});
  EXPECT_EQ(CC::ListeConseilsDeSessionCourante(), tous);
  // A president's and a convened participant's councils of the session.
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Mme Durand"));
  const std::uint32_t president = WinPresidentConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseils_[1]].Cours));
  ASSERT_TRUE(WinCours::ModifierPresidentConseilCoursCourant(president));
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsDuPresident(session_, president, a); }),
            std::vector<std::uint32_t>{conseils_[1]});
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Infirmière"));
  const std::uint32_t autre = WinAutreParticipantConseil::Unite().NumeroCourant();
  ASSERT_TRUE(WinConvocationConseil::CreerConvocation(conseils_[0], 4, autre));
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsDuConvoque(session_, 4, autre, a); }),
            std::vector<std::uint32_t>{conseils_[0]});
  const std::uint32_t autreSession = Session("T3", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  EXPECT_TRUE(Vus([&](const auto& a) { return CC::ParcourirConseilsDuConvoque(autreSession, 4, autre, a); })
                  .empty());
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  // A council out of the extraction is not walked there; each deleted as
  // it is visited, the walk goes on.
  ASSERT_TRUE(CC::ModifierEstExtraitConseil(conseils_[0], false));
  EXPECT_EQ(CC::ListeConseilsExtraitsDeSession(session_), std::vector<std::uint32_t>{conseils_[1]});
  std::int32_t supprimes = 0;
  CC::ParcourirConseilsDeSessionCourante([&] {
    supprimes += CC::SupprimerConseilCourant(true) ? 1 : 0;
    return false;
  });
  EXPECT_EQ(supprimes, 2);
  EXPECT_TRUE(CC::ListeConseilsDeSession(session_).empty());
}

// The walks from the records current in their tables: the councils of the
// current session of the current president and of the participant current
// in its kind's table; the convocations of the current council (with their
// kind's name) and those of a participant kept to the current session, the
// council current then; the courses in the way of the current session, each
// current with its course; the delegates of the current class. Each keeps
// the positions it found.
TEST_F(RoutinesConseils, TheWalksFromTheCurrentRecords) {
  namespace CV = WinConvocationConseil;
  namespace EC = WinEleveConseil;
  ASSERT_TRUE(EC::CreerEleveConseil("Léa", classes_[0]));
  const std::uint32_t lea = EC::Unite().NumeroCourant();
  ASSERT_TRUE(EC::CreerEleveConseil("Adam", classes_[0]));
  const std::uint32_t adam = EC::Unite().NumeroCourant();
  ASSERT_TRUE(EC::CreerEleveConseil("Zoé", classes_[1]));
  // A later session whose 6A council convenes the class's delegates.
  const std::uint32_t t3 = Session("T3", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = {classes_[0]};
  ASSERT_TRUE(CC::CreerConseilsDeSession(t3, p));
  const std::uint32_t conseilT3 = p.ConseilsCrees.front();
  ASSERT_TRUE(WinPresidentConseil::CreerPresidentConseil("Mme Durand"));
  const std::uint32_t president = WinPresidentConseil::Unite().NumeroCourant();
  for (const std::uint32_t conseil : {conseils_[1], conseilT3}) {
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[conseil].Cours));
    ASSERT_TRUE(WinCours::ModifierPresidentConseilCoursCourant(president));
  }
  ASSERT_TRUE(WinAutreParticipantConseil::CreerAutreParticipantConseil("Infirmière"));
  const std::uint32_t autre = WinAutreParticipantConseil::Unite().NumeroCourant();
  ASSERT_TRUE(CV::CreerConvocation(conseils_[0], 4, autre));
  ASSERT_TRUE(CV::CreerConvocation(conseilT3, 4, autre));

  struct Cas {
    const char* Nom;
    std::uint32_t Session;
    std::function<bool(const std::function<bool()>&)> Parcourir;
    std::vector<std::uint32_t> Conseils;
  };
  const auto duPresident = [](const auto& a) { return CC::ParcourirConseilsDuPresidentCourant(a); };
  const auto duConvoque = [](const auto& a) { return CC::ParcourirConseilsDuConvoqueCourant(4, a); };
  const auto deLeleve = [](const auto& a) { return CC::ParcourirConseilsDuConvoqueCourant(2, a); };
  const std::vector<Cas> cas = {
      {"the president in T1", session_, duPresident, {conseils_[1]}},
      {"the president in T3", t3, duPresident, {conseilT3}},
      {"the other participant in T1", session_, duConvoque, {conseils_[0]}},
      {"the other participant in T3", t3, duConvoque, {conseilT3}},
      {"a delegate convened in T3 only", session_, deLeleve, {}},
      {"a delegate in T3", t3, deLeleve, {conseilT3}},
  };
  ASSERT_TRUE(WinPresidentConseil::Unite().AllerA(president));
  ASSERT_TRUE(WinAutreParticipantConseil::Unite().AllerA(autre));
  ASSERT_TRUE(EC::Unite().AllerA(lea));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(SC::AllerALaSessionConseil(c.Session));
    EXPECT_EQ(Vus(c.Parcourir), c.Conseils);
  }

  // A participant's convocations in the current session, the council
  // current during the action and given back after.
  ASSERT_TRUE(SC::AllerALaSessionConseil(t3));
  ASSERT_TRUE(CC::AllerAuConseil(conseils_[1]));
  std::vector<std::pair<std::uint32_t, std::uint32_t>> vues;  // (its council, the current one)
  CV::ParcourirConvocationsDuParticipantCourantDansSessionCourante(4, [&] {
    vues.emplace_back(CV::Unite().Tampon()->ConseilDeClasse, CC::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(vues, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{conseilT3, conseilT3}}));
  EXPECT_EQ(CC::Unite().NumeroCourant(), conseils_[1]);
  std::vector<std::uint32_t> conseilsDeLea;
  CV::ParcourirConvocationsDuParticipantCourant(2, [&] {
    conseilsDeLea.push_back(CV::Unite().Tampon()->ConseilDeClasse);
    return false;
  });
  EXPECT_EQ(conseilsDeLea, std::vector<std::uint32_t>{conseilT3});
  // The current council's convocations, delegates first, with their kind.
  ASSERT_TRUE(CC::AllerAuConseil(conseilT3));
  std::vector<std::pair<std::uint32_t, std::string>> convoques;
  CV::ParcourirConvocationsDuConseilCourant([&] {
    convoques.emplace_back(CV::Unite().Tampon()->RessourceConvoquee, CV::GenreConvoqueEnTexte());
    return false;
  });
  EXPECT_EQ(convoques, (std::vector<std::pair<std::uint32_t, std::string>>{
                           {lea, "Elève"}, {adam, "Elève"}, {autre, "Autre participant"}}));

  // The courses in the way of the current session, each current with its
  // course; the course current before is current again after.
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  ASSERT_TRUE(WinCours::AllerAuCours(cours_[1]));
  std::vector<std::uint32_t> genants;
  WinCoursGenantSession::ParcourirCoursGenantsDeSessionCourante([&] {
    const std::uint32_t cours = WinCoursGenantSession::Unite().Tampon()->Cours;
    EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours);
    genants.push_back(cours);
    return false;
  });
  EXPECT_EQ(genants, cours_);
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours_[1]);
  EXPECT_EQ(CC::ListeConseilsExtraitsDeSessionCourante(), CC::ListeConseilsExtraitsDeSession(session_));

  // The delegates of the current class, in name order.
  ASSERT_TRUE(WinClasse::Unite().AllerA(classes_[0]));
  std::vector<std::uint32_t> delegues;
  EC::ParcourirElevesConseilDeLaClasseCourante([&] {
    delegues.push_back(EC::Unite().NumeroCourant());
    return false;
  });
  EXPECT_EQ(delegues, (std::vector<std::uint32_t>{adam, lea}));
}

// A teacher made compulsory in each council of a list: the councils it
// unplaces counted; and whether a list of councils holds any participant
// by a compulsory link.
TEST_F(RoutinesConseils, ATeacherMadeCompulsoryInAListAndTheListsCompulsoryParticipants) {
  const std::uint32_t perrin = profs_[1];
  Placer(conseils_[0], 1);
  Placer(conseils_[1], 1);
  WinIndisponibiliteParticipantConseil::AjouterIndisponibiliteParticipant(session_, 0, perrin, 0, 3);
  // Perrin, compulsory in 5B's council already, joins 6A's, unavailable
  // over it: that council alone is unplaced.
  EXPECT_EQ(CC::RendreProfesseurObligatoireDansConseils(perrin, conseils_, true, DiagIndisponible), 1);
  EXPECT_EQ(CoursDe(conseils_[0]).Etat, CC::EtatNonPlace);
  EXPECT_TRUE(WinCours::EstPlace(CoursDe(conseils_[1]).Etat));
  // Without `creer` a teacher linked to none of them joins none.
  ASSERT_TRUE(WinProfesseur::CreerProfesseur("Langevin", ""));
  const std::uint32_t langevin = WinProfesseur::Unite().NumeroCourant();
  const std::uint32_t liens = RCR::Unite().Nombre();
  EXPECT_EQ(CC::RendreProfesseurObligatoireDansConseils(langevin, conseils_, false, 0xFF), 0);
  EXPECT_EQ(RCR::Unite().Nombre(), liens);

  Obligatoires(conseils_[0], false);
  Obligatoires(conseils_[1], false);
  const std::uint32_t lien = RCR::RelationsDuCours(CC::Unite().Vue()[conseils_[1]].Cours, RCR::Classe).front();
  struct Cas {
    const char* Nom;
    std::vector<std::uint32_t> Conseils;
    bool Obligatoire;  // the class's link to 5B's council
    bool Attendu;
  };
  const Cas cas[] = {
      {"no council", {}, true, false},
      {"every link optional", conseils_, false, false},
      {"one link compulsory", conseils_, true, true},
      {"the council holding it left out", {conseils_[0]}, true, false},
      {"a number that is no council", {999, conseils_[1]}, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_TRUE(RCR::AllerALaRelation(lien));
    RCR::ModifierRessourceObligatoireRelationCourante(c.Obligatoire);
    EXPECT_EQ(CC::ConseilsAvecParticipantObligatoire(c.Conseils), c.Attendu);
  }
}

TEST_F(RoutinesConseils, ASessionsTextsAndTheSessionsOfAPeriod) {
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  TSessionConseil& s = *SC::Unite().Tampon();
  s.NbMaxConseils = 12;
  s.DureeParDefaut = 3;
  ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
  EXPECT_EQ(SC::DateDebutSessionConseilEnTexte(), "17/11/2025");
  EXPECT_EQ(SC::DateFinSessionConseilEnTexte(), "21/11/2025");
  EXPECT_EQ(SC::LibellePeriodeDeLaSessionConseilCourante(), "Contrôle continu");
  EXPECT_EQ(SC::NbMaxConseilsSessionConseilEnTexte(), "12");
  EXPECT_EQ(SC::DureeParDefautSessionConseilEnTexte(), "3");
  EXPECT_EQ(SC::DureeParJourSessionConseilEnTexte(), "4");
  EXPECT_EQ(SC::JoursDansSessionSessionConseilEnTexte(), "5");
  EXPECT_EQ(SC::PlacesDansSessionSessionConseilEnTexte(), "20");
  // The start label of the day's first place: none, then one given (a
  // label of another place or an end label does not count).
  namespace HS = WinHoraireSession;
  while (HS::AllerAHoraireSession(session_, 0, 0)) HS::SupprimerHoraireSessionCourant(true);
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  EXPECT_EQ(SC::LibellePremierHoraireSessionConseil(), "");
  Etiquette(1, 0, "17h30");
  Etiquette(0, 1, "17h30");
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  EXPECT_EQ(SC::LibellePremierHoraireSessionConseil(), "");
  Etiquette(0, 0, "17h00");
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  EXPECT_EQ(SC::LibellePremierHoraireSessionConseil(), "17h00");

  // The sessions of the continuous assessment, of a period of the user's.
  ASSERT_TRUE(WinPeriodeSessionConseil::CreerPeriodeSessionConseil("Bilan"));
  const std::uint32_t bilan = WinPeriodeSessionConseil::Unite().NumeroCourant();
  const std::uint32_t autre = Session("T3", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  ASSERT_TRUE(SC::ModifierPeriodeSessionConseilCourante(bilan));
  const auto sessions = [](std::uint32_t periode) {
    std::vector<std::uint32_t> r;
    SC::ParcourirSessionsConseilDePeriode(periode, [&] {
      r.push_back(SC::Unite().NumeroCourant());
      return false;
    });
    return r;
  };
  EXPECT_EQ(sessions(WinPeriodeSessionConseil::NumeroPeriodeSessionConseilParDefaut()),
            (std::vector<std::uint32_t>{session_}));
  EXPECT_EQ(sessions(bilan), (std::vector<std::uint32_t>{autre}));
  ASSERT_TRUE(WinPeriodeSessionConseil::AllerALaPeriodeSessionConseil(bilan));
  std::uint32_t vue = 0;
  SC::ParcourirSessionsConseilDePeriodeCourante([&] {
    vue = SC::Unite().NumeroCourant();
    return true;
  });
  EXPECT_EQ(vue, autre);
}


// The walks over the councils of a resource, of the resources of a course
// and related to a council, and over the courses in the way of a council
// and the sessions of a course in the way.
TEST_F(RoutinesConseils, TheCouncilsOfAResourceOfACourseAndRelatedToACouncilAndTheCoursesInTheirWay) {
  const std::uint32_t c0 = conseils_[0], c1 = conseils_[1];
  const std::uint32_t k0 = CC::Unite().Vue()[c0].Cours, k1 = CC::Unite().Vue()[c1].Cours;
  using V = std::vector<std::uint32_t>;
  // Of a resource: by its number, or current in its table.
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsDeRessource(session_, 2, classes_[0], a); }),
            V{c0});
  EXPECT_EQ(Vus([&](const auto& a) { return CC::ParcourirConseilsDeRessource(session_, 0, profs_[1], a); }),
            V{c1});
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  ASSERT_TRUE(WinClasse::Unite().AllerA(classes_[1]));
  EXPECT_EQ(Vus([](const auto& a) { return CC::ParcourirConseilsDeRessourceCourante(2, a); }), V{c1});

  // Of the resources of a course: Perrin joins Curie's course in 6A.
  ASSERT_TRUE(RCR::CreerRelation(cours_[0], profs_[1], 0, WinPeriode::AnneeComplete));
  ASSERT_TRUE(WinCours::AllerAuCours(cours_[0]));
  EXPECT_EQ(Vus([](const auto& a) { return CC::ParcourirConseilsDesRessourcesDuCoursCourant(a); }),
            (V{c0, c1}));
  EXPECT_EQ(WinCours::Unite().NumeroCourant(), cours_[0]);
  EXPECT_EQ(Vus([](const auto& a) { return CC::ParcourirConseilsDesRessourcesDuCoursCourant(a); }, c0),
            V{c0});

  // Related: none without a president or a compulsory link; one president;
  // Curie convened to both councils, compulsory.
  Obligatoires(c0, false);
  Obligatoires(c1, false);
  ASSERT_TRUE(CC::AllerAuConseil(c0));
  EXPECT_TRUE(Vus([](const auto& a) { return CC::ParcourirConseilsLiesAuConseilCourant(a); }).empty());
  for (const std::uint32_t k : {k0, k1}) {
    ASSERT_TRUE(WinCours::AllerAuCours(k));
    WinCours::Unite().Tampon()->PresidentConseil = 7;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  ASSERT_TRUE(CC::AllerAuConseil(c0));
  EXPECT_EQ(Vus([](const auto& a) { return CC::ParcourirConseilsLiesAuConseilCourant(a); }), V{c1});
  ASSERT_TRUE(WinCours::AllerAuCours(k0));
  WinCours::Unite().Tampon()->PresidentConseil = 0;
  ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  bool curieDansC1 = false;
  for (const std::uint32_t l : RCR::RelationsDuCours(k1, 0))
    curieDansC1 = curieDansC1 || RCR::RessourceRelation(l) == profs_[0];
  if (!curieDansC1) {
    ASSERT_TRUE(RCR::CreerRelation(k1, profs_[0], 0, WinPeriode::AnneeComplete));
  }
  ASSERT_TRUE(CC::AllerAuConseil(c0));
  EXPECT_TRUE(Vus([](const auto& a) { return CC::ParcourirConseilsLiesAuConseilCourant(a); }).empty());
  Obligatoires(c0, true);
  Obligatoires(c1, true);
  ASSERT_TRUE(CC::AllerAuConseil(c0));
  EXPECT_EQ(Vus([](const auto& a) { return CC::ParcourirConseilsLiesAuConseilCourant(a); }), (V{c0, c1}));

  // The courses in the way of the 6A council: the teaching courses of its
  // resources, Curie's course in 6A; once marked priority; on its Tuesday
  // and not on the Monday.
  FenetreDuMatin();
  PlacerCours(JourConseils(2025, 11, 18), 1, 2);
  const auto genants = [&](bool prioritaires, TDateTime date) {
    V r;
    EXPECT_TRUE(CC::AllerAuConseil(c1));
    WinCoursGenantSession::ParcourirCoursGenantsDuConseil(
        c0, prioritaires,
        [&] {
          EXPECT_EQ(CC::Unite().NumeroCourant(), c0);
          r.push_back(WinCours::Unite().NumeroCourant());
          return false;
        },
        date);
    EXPECT_EQ(CC::Unite().NumeroCourant(), c1);
    return r;
  };
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  const auto prioritaire = [&](bool genant) {
    ASSERT_TRUE(WinCoursGenantSession::ChercherCoursGenantSession(session_, cours_[0]));
    WinCoursGenantSession::Unite().Tampon()->EstGenant = genant;
    ASSERT_TRUE(Xi::Modifier(WinCoursGenantSession::Unite().Handle()));
  };
  prioritaire(false);
  EXPECT_EQ(genants(false, 0), V{cours_[0]});
  EXPECT_TRUE(genants(true, 0).empty());
  prioritaire(true);
  EXPECT_EQ(genants(true, 0), V{cours_[0]});
  EXPECT_EQ(genants(false, JourConseils(2025, 11, 18)), V{cours_[0]});
  EXPECT_TRUE(genants(false, JourConseils(2025, 11, 17)).empty());
  // Its record found by its priority flag, and by course.
  namespace CG = WinCoursGenantSession;
  struct CasPriorite {
    const char* Nom;
    bool Marque;  // the record's flag
    std::uint32_t Session;
    bool Cherche;
    bool Trouve;
  };
  const CasPriorite parPriorite[] = {
      {"priority, looked for as priority", true, session_, true, true},
      {"priority, looked for as not", true, session_, false, false},
      {"not priority, looked for as not", false, session_, false, true},
      {"not priority, looked for as priority", false, session_, true, false},
      {"another session", true, 999, true, false},
  };
  for (const CasPriorite& c : parPriorite) {
    SCOPED_TRACE(c.Nom);
    prioritaire(c.Marque);
    EXPECT_EQ(CG::ChercherCoursGenantParPriorite(c.Session, c.Cherche, cours_[0]), c.Trouve);
    if (c.Trouve) {
      EXPECT_EQ(CG::Unite().Tampon()->Cours, cours_[0]);
    }
    EXPECT_EQ(ASC::EstCoursGenantPrioritaire(session_, cours_[0]), c.Marque);
  }
  ASSERT_TRUE(CG::ChercherSessionDuCoursGenant(cours_[0], session_));
  EXPECT_EQ(CG::Unite().Tampon()->SessionConseil, session_);
  EXPECT_FALSE(CG::ChercherSessionDuCoursGenant(cours_[1], 999));

  // The records of a course in the way, one per session.
  const auto sessions = [](std::uint32_t cours) {
    V r;
    WinCoursGenantSession::ParcourirSessionsDuCoursGenant(cours, [&] {
      r.push_back(WinCoursGenantSession::Unite().Tampon()->SessionConseil);
      return false;
    });
    return r;
  };
  EXPECT_EQ(sessions(cours_[0]), V{session_});
  const std::uint32_t t2 = Session("T2", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  EXPECT_EQ(sessions(cours_[0]), (V{session_, t2}));
}


// While the councils list shows, the main window displays the weeks of the
// current session, which follow the session chosen; once the list is left
// the period displayed before comes back.
TEST_F(RoutinesConseils, WhileTheCouncilsListShowsTheMainWindowDisplaysTheSessionsWeeks) {
  namespace AS = WinAffSessionConseil;
  using W = TypeDomaineHebdomadaire;
  const auto semaine = [](int a, int m, int j) {
    return static_cast<int>(WinFrequence::NumeroSemaineDeDate(JourConseils(a, m, j)));
  };
  const W t1 = W::Intervalle(semaine(2025, 11, 17), semaine(2025, 11, 21));
  ASSERT_EQ(t1.Cardinal(), 1);
  const std::uint32_t t2 = Session("T2", JourConseils(2025, 11, 24), JourConseils(2025, 12, 5));
  const W deux = W::Intervalle(semaine(2025, 11, 24), semaine(2025, 12, 5));
  ASSERT_EQ(deux.Cardinal(), 2);
  WinDomaine::PeriodeSelectionnee = 0;
  WinDomaine::SemainesSelectionnees = WinDomaine::AnneeComplete;
  WinDomaine::DomainesCourants.fill(WinDomaine::AnneeComplete);

  // Chosen while the list is not shown: the main window keeps its weeks.
  AS::ChoisirSession(session_);
  EXPECT_EQ(AS::DomaineSession(), t1);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinDomaine::AnneeComplete);
  AS::AfficherDomaineSession();
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, t1);
  for (const W& w : WinDomaine::DomainesCourants) EXPECT_EQ(w, t1);
  AS::ChoisirSession(t2);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, deux);
  AS::ChoisirSession(0);
  EXPECT_TRUE(WinDomaine::SemainesSelectionnees.Vide());
  AS::RestaurerDomaineAffiche();
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinDomaine::AnneeComplete);
  EXPECT_EQ(WinDomaine::DomainesCourants[0], WinDomaine::AnneeComplete);
  // Left once, the list no longer drives the main window's weeks.
  AS::ChoisirSession(session_);
  EXPECT_EQ(WinDomaine::SemainesSelectionnees, WinDomaine::AnneeComplete);
}

}  // namespace
}  // namespace zem::tests
