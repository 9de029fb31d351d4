// The council session editor without a screen: a new session's frame and
// labels, the frame moved with its labels at their clock time, the step
// changed, the labels typed (refused, cleared, shifted), and the record
// written back in timetable places.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinRbCns.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Times.h"
#include "framework/Traduction.h"
#include "model/relations/WinHoraireSession.h"
#include "model/relations/WinParametreUtilisateur.h"
#include "model/relations/WinPreference.h"
#include "store/NetBase.h"
#include "store/WinOuverture.h"

namespace zem::tests {
namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace AS = WinAffSessionConseil;
namespace AC = WinAffConseilDeClasse;
namespace HS = WinHoraireSession;
using Traduction::Traduire;

constexpr std::uint8_t D = HS::DebutDePlace, F = HS::FinDePlace;

class EditeurSession : public EcoleConseilsDeTest {
 protected:
  void SetUp() override {
    EcoleConseilsDeTest::SetUp();
    AS::Initialiser();
    reponses_.ReponseParDefaut(mrOk);
    const TypeInfosBase& base = WinPreference::InfosBaseCourante();
    heures_ = base.HeuresParJour;
    grille_ = SC::PlacesParHeureGrille();
    // The day grid's labels: the school day from 8h00.
    auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    horaires1_ = d.Horaires1;
    horaires2_ = d.Horaires2;
    d.Horaires1.assign(static_cast<std::size_t>(base.PlacesParJour), THorairePlace{});
    d.Horaires2 = d.Horaires1;
    for (std::int32_t k = 0; k < base.PlacesParJour; ++k) {
      d.Horaires1[static_cast<std::size_t>(k)].Heure = Heure(480 + k * 60 / grille_);
      d.Horaires2[static_cast<std::size_t>(k)].Heure = Heure(480 + (k + 1) * 60 / grille_);
    }
    // A session without councils.
    vide_ = Session("T2", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  }
  void TearDown() override {
    auto& d = WinOuverture::DonneesBases[static_cast<std::size_t>(NetBase::BaseCourante)];
    d.Horaires1 = horaires1_;
    d.Horaires2 = horaires2_;
    EcoleConseilsDeTest::TearDown();
  }
  TSessionConseil Lire(std::uint32_t s) {
    TSessionConseil r{};
    EXPECT_TRUE(SC::CopierSessionConseil(s, r));
    return r;
  }
  std::vector<std::string> Libelles(std::uint32_t s, std::int32_t places, std::uint8_t pos) {
    std::vector<std::string> r;
    for (std::int32_t p = 0; p < places; ++p) r.push_back(AS::LibelleHoraire(s, p, pos));
    return r;
  }
  // Labels set by hand, one pair per place: "hhhmm" from a start in
  // minutes, each place `pas` minutes long.
  void PoserLibelles(const AS::TEditionSession& e, std::int32_t debut, std::int32_t pas) {
    for (std::int32_t p = 0; p < e.DureeParJour; ++p) {
      AS::RepercuterHoraire(e.Session, p, Heure(debut + p * pas), false, D, e.DureeParJour);
      AS::RepercuterHoraire(e.Session, p, Heure(debut + (p + 1) * pas), false, F, e.DureeParJour);
    }
  }
  static std::string Heure(std::int32_t minutes) {
    std::string t = minutes < 600 ? "0" : "";
    return t + TCustomTime::MinutesEnChaine(minutes);
  }
  std::vector<THorairePlace> horaires1_, horaires2_;
  std::int32_t heures_ = 0, grille_ = 1;
  std::uint32_t vide_ = 0;
};

TEST_F(EditeurSession, ANewSessionStartsWhereTheSchoolDayEndsForTwoHours) {
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, true, e));
  ASSERT_GT(heures_, 0);
  EXPECT_EQ(e.Debut, e.PlacesParHeure * heures_);
  EXPECT_EQ(e.DureeParJour, 2 * e.PlacesParHeure);
  EXPECT_EQ(e.DureeParDefaut, e.PlacesParHeure);
  EXPECT_EQ(e.NbMaxConseils, 0);
  // The record holds the frame at once, its start in timetable places.
  const TSessionConseil s = Lire(vide_);
  EXPECT_EQ(s.PlaceRelativeAZem, heures_ * grille_);
  EXPECT_EQ(s.DureeParJour, e.DureeParJour);
  EXPECT_EQ(s.PlacesDansSession, e.DureeParJour * s.JoursDansSession);
  // The day grid gives the first start (the school day's end) and nothing
  // past it: closing would ask for the missing hours.
  const std::string fin = AS::HeureDeLaPlace(heures_ * grille_);
  ASSERT_FALSE(fin.empty());
  EXPECT_EQ(AS::LibelleHoraire(vide_, 0, D), fin);
  EXPECT_EQ(AS::LibelleHoraire(vide_, 0, F), "");
  EXPECT_TRUE(AS::HorairesIncomplets(vide_));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(EditeurSession, DefaultLabelsComeFromTheDayGridOnTheStepsThatMeetIt) {
  // A frame inside the school day: hours 1 to 3.
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, true, e));
  ASSERT_TRUE(AS::ChangerPlageEdition(e, e.PlacesParHeure, 3 * e.PlacesParHeure));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 2));
  for (const std::int32_t pas : {4, 2, 1, 6}) {
    SCOPED_TRACE(pas);
    ASSERT_TRUE(AS::ChangerPasHoraire(e, pas));
    EXPECT_EQ(e.Debut, pas);
    EXPECT_EQ(e.DureeParJour, 2 * pas);
    const std::vector<std::string> debuts = Libelles(vide_, e.DureeParJour, D);
    const std::vector<std::string> fins = Libelles(vide_, e.DureeParJour, F);
    // Every whole hour starts with the day grid's label; the frame's last
    // place ends with the grid's label of hour 3.
    for (std::int32_t p = 0; p < e.DureeParJour; p += pas)
      EXPECT_EQ(debuts[static_cast<std::size_t>(p)], AS::HeureDeLaPlace((1 + p / pas) * grille_)) << p;
    EXPECT_EQ(fins.back(), AS::HeureDeLaPlace(3 * grille_));
    EXPECT_EQ(debuts[0], "09h00");
    EXPECT_EQ(fins.back(), "11h00");
    // Ten-minute places between the grid's are left without a label.
    if (pas == 6 && grille_ <= 2) {
      EXPECT_EQ(debuts[1], "");
      EXPECT_EQ(debuts[2], "");
    }
  }
  // The record follows the step at once (no council can be in the way).
  const TSessionConseil s = Lire(vide_);
  EXPECT_EQ(s.PlacesParHeure, 6);
  EXPECT_EQ(s.DureeParJour, 12);
  EXPECT_EQ(s.PlaceRelativeAZem, grille_);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(EditeurSession, TheStepChangesOnlyWithoutCouncilsAndNeverBetween10And15Minutes) {
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(session_, false, e));
  for (const std::int32_t pas : {1, 2, 4, 6}) EXPECT_FALSE(AS::PasHoraireAutorise(e, pas)) << pas;
  EXPECT_FALSE(AS::ChangerPasHoraire(e, 1));
  EXPECT_EQ(Lire(session_).PlacesParHeure, 2);
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, false, e));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 4));
  EXPECT_FALSE(AS::PasHoraireAutorise(e, 6));
  EXPECT_TRUE(AS::PasHoraireAutorise(e, 2));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 2));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 6));
  EXPECT_FALSE(AS::PasHoraireAutorise(e, 4));
  EXPECT_FALSE(AS::ChangerPasHoraire(e, 4));
}

TEST_F(EditeurSession, ThirtyMinutesToAnHourKeepsTheFrameOnItsHoursAndResetsTheLabels) {
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, true, e));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 2));
  ASSERT_TRUE(AS::ChangerPlageEdition(e, 2 * 2, 2 * 5));  // hours 2 to 5
  PoserLibelles(e, 17 * 60, 30);
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 1));
  EXPECT_EQ(e.Debut, 2);
  EXPECT_EQ(e.DureeParJour, 3);
  EXPECT_EQ(AS::LibelleHoraire(vide_, 0, D), AS::HeureDeLaPlace(2 * grille_));
  EXPECT_EQ(AS::LibelleHoraire(vide_, 2, F), AS::HeureDeLaPlace(5 * grille_));
  EXPECT_EQ(AS::LibelleHoraire(vide_, 3, D), "") << "no fourth place";
}

TEST_F(EditeurSession, MovingTheFrameKeepsEachLabelAtItsClockTime) {
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, true, e));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 2));
  ASSERT_TRUE(AS::ChangerPlageEdition(e, 2 * 2, 2 * 4));  // 4 places
  PoserLibelles(e, 17 * 60, 30);                          // 17h00 .. 19h00
  // One hour later and one hour longer: the labels of 18h00 and 18h30 are
  // now the first two places; the places added get the grid's.
  ASSERT_TRUE(AS::ChangerPlageEdition(e, 2 * 3, 2 * 6));
  EXPECT_EQ(e.DureeParJour, 6);
  EXPECT_EQ(AS::LibelleHoraire(vide_, 0, D), "18h00");
  EXPECT_EQ(AS::LibelleHoraire(vide_, 1, F), "19h00");
  EXPECT_EQ(AS::LibelleHoraire(vide_, 2, D), AS::HeureDeLaPlace(4 * grille_));
  // The record's start stays in timetable places.
  EXPECT_EQ(Lire(vide_).PlaceRelativeAZem, 3 * grille_);
  // Back one hour earlier: 17h00 is gone (it was dropped), the grid's again.
  ASSERT_TRUE(AS::ChangerPlageEdition(e, 2 * 2, 2 * 6));
  EXPECT_EQ(AS::LibelleHoraire(vide_, 2, D), "18h00");
  EXPECT_EQ(AS::LibelleHoraire(vide_, 0, D), AS::HeureDeLaPlace(2 * grille_));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(EditeurSession, AFrameChangeRefusedForALockedCouncilChangesNothing) {
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(session_, false, e));
  Placer(conseils_[0], 0, CC::EtatImpose);
  const TSessionConseil avant = Lire(session_);
  const std::int32_t debut = e.Debut;
  std::size_t messages = TextesAffiches(reponses_).size();
  EXPECT_FALSE(AS::ChangerPlageEdition(e, e.Debut + 2, e.Fin + 2));
  ASSERT_GT(TextesAffiches(reponses_).size(), messages);
  EXPECT_NE(TextesAffiches(reponses_).back().find(Traduire("WinAffSessionConseilHeuresSupp")),
            std::string::npos);
  EXPECT_EQ(e.Debut, debut);
  EXPECT_EQ(Lire(session_).PlaceRelativeAZem, avant.PlaceRelativeAZem);
  // Unlocked: asked; Oui moves the frame and the council leaves the grid.
  ASSERT_TRUE(CC::LeverImpositionConseil(conseils_[0]));
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(AS::ChangerPlageEdition(e, e.Debut + 2, e.Fin + 2));
  EXPECT_EQ(CoursDe(conseils_[0]).Etat, CC::EtatNonPlace);
  EXPECT_EQ(Lire(session_).PlaceRelativeAZem, avant.PlaceRelativeAZem + grille_);
}

TEST_F(EditeurSession, LabelsTypedAreCheckedClearedOrShiftedWithTheLaterOnes) {
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, true, e));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 4));  // quarter hours, 8 places
  struct Cas {
    const char* Nom;
    std::int32_t Place;
    std::uint8_t Position;
    std::int32_t Minutes;
    bool SansRepercussion;
    bool FinPrecedenteVide;  // the previous place's end emptied first
    AS::TSaisieHoraire Resultat;
    std::vector<std::string> Debuts, Fins;
  };
  const std::vector<Cas> cas = {
      {"shifted by 15 minutes", 2, D, 18 * 60 + 45, false, false, AS::TSaisieHoraire::Modifiee,
       {"18h00", "18h15", "18h45", "19h00", "19h15", "19h30", "19h45", "20h00"},
       {"18h15", "18h30", "19h00", "19h15", "19h30", "19h45", "20h00", "20h15"}},
      {"that label alone", 2, D, 18 * 60 + 45, true, false, AS::TSaisieHoraire::Modifiee,
       {"18h00", "18h15", "18h45", "18h45", "19h00", "19h15", "19h30", "19h45"},
       {"18h15", "18h30", "18h45", "19h00", "19h15", "19h30", "19h45", "20h00"}},
      {"the empty end before takes it", 2, D, 18 * 60 + 45, true, true,
       AS::TSaisieHoraire::Modifiee,
       {"18h00", "18h15", "18h45", "18h45", "19h00", "19h15", "19h30", "19h45"},
       {"18h15", "18h45", "18h45", "19h00", "19h15", "19h30", "19h45", "20h00"}},
      {"an end shifts the later places, not its start", 1, F, 18 * 60 + 40, false, false,
       AS::TSaisieHoraire::Modifiee,
       {"18h00", "18h15", "18h40", "18h55", "19h10", "19h25", "19h40", "19h55"},
       {"18h15", "18h40", "18h55", "19h10", "19h25", "19h40", "19h55", "20h10"}},
      {"zero clears", 3, F, 0, false, false, AS::TSaisieHoraire::Effacee,
       {"18h00", "18h15", "18h30", "18h45", "19h00", "19h15", "19h30", "19h45"},
       {"18h15", "18h30", "18h45", "", "19h15", "19h30", "19h45", "20h00"}},
      {"past the day refused", 0, D, 1440, false, false, AS::TSaisieHoraire::Refusee,
       {"18h00", "18h15", "18h30", "18h45", "19h00", "19h15", "19h30", "19h45"},
       {"18h15", "18h30", "18h45", "19h00", "19h15", "19h30", "19h45", "20h00"}},
      {"morning hours written on two digits", 7, F, 9 * 60, true, false,
       AS::TSaisieHoraire::Modifiee,
       {"18h00", "18h15", "18h30", "18h45", "19h00", "19h15", "19h30", "19h45"},
       {"18h15", "18h30", "18h45", "19h00", "19h15", "19h30", "19h45", "09h00"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    PoserLibelles(e, 18 * 60, 15);
    if (c.FinPrecedenteVide)
      AS::RepercuterHoraire(vide_, c.Place - 1, "", false, F, e.DureeParJour);
    const std::size_t messages = TextesAffiches(reponses_).size();
    EXPECT_EQ(AS::SaisirHoraire(e, c.Place, c.Position, c.Minutes, c.SansRepercussion), c.Resultat);
    if (c.Resultat == AS::TSaisieHoraire::Refusee) {
      ASSERT_GT(TextesAffiches(reponses_).size(), messages);
      EXPECT_EQ(TextesAffiches(reponses_).back(), Traduire("FicSessiHoraireNonValide"));
    }
    EXPECT_EQ(Libelles(vide_, 8, D), c.Debuts);
    EXPECT_EQ(Libelles(vide_, 8, F), c.Fins);
  }
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(EditeurSession, ClosingWritesTheFrameInTimetablePlacesWithLengthsAndMaximum) {
  // A step other than the grid's, so that a start in the wrong unit shows.
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  SC::Unite().Tampon()->PlacesParHeure = grille_ == 1 ? 2 : 1;
  SC::Unite().Tampon()->PlaceRelativeAZem = 3 * grille_;
  ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
  const TSessionConseil avant = Lire(session_);
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(session_, false, e));
  EXPECT_EQ(e.Debut, 3 * e.PlacesParHeure);
  // While the editor is open the record's start stays in timetable places.
  EXPECT_EQ(Lire(session_).PlaceRelativeAZem, avant.PlaceRelativeAZem);
  e.DureeParDefaut = 3;
  e.NbMaxConseils = 2;
  AS::FermerEditionSession(e);
  const TSessionConseil apres = Lire(session_);
  EXPECT_EQ(apres.PlaceRelativeAZem, avant.PlaceRelativeAZem);
  EXPECT_EQ(apres.DureeParDefaut, 3);
  EXPECT_EQ(apres.NbMaxConseils, 2);
  EXPECT_EQ(apres.PlacesParHeure, avant.PlacesParHeure);
  // The choices the editor offers.
  EXPECT_EQ(AS::ChoixDureeConseil(e).size(), static_cast<std::size_t>(e.DureeParJour));
  EXPECT_EQ(AS::ChoixDureeConseil(e)[1], TCustomTime::DureeEnChaine(2 * 60 / e.PlacesParHeure, false, false));
  EXPECT_EQ(AS::ChoixDureeSession().size(), 24u);
  const std::vector<std::string> debuts = AS::ChoixDebutSession(e);
  ASSERT_EQ(debuts.size(), static_cast<std::size_t>(heures_ + 2));
  EXPECT_EQ(debuts.back(), Traduire("FicSessionAuDela"));
  EXPECT_EQ(debuts[static_cast<std::size_t>(heures_)], AS::HeureDeLaPlace(heures_ * grille_));
}

TEST_F(EditeurSession, ACouncilsLengthChangesWithinTheRoomItHasFromItsPlace) {
  AC::Initialiser();
  WinParametreUtilisateur::Parametres().Confirmer = true;
  const std::uint32_t a = conseils_[0], b = conseils_[1];
  // T1's days have 4 places. Unplaced: the whole day.
  EXPECT_EQ(AC::LongueurMaxConseil(a), 4);
  // Placed on the third place of the second day: two places left.
  Placer(b, 4 + 2);
  EXPECT_EQ(AC::LongueurMaxConseil(b), 2);
  struct Cas {
    const char* Nom;
    std::vector<std::uint32_t> Conseils;
    std::int32_t Duree;
    int Reponse;  // to the question for several, 0 when none is asked
    std::vector<std::uint32_t> Traites;
    std::int32_t DureeA, DureeB;
  };
  const std::vector<Cas> cas = {
      {"an unplaced council up to its day", {a}, 4, 0, {a}, 4, 1},
      {"longer than its room: refused", {b}, 3, 0, {}, 4, 1},
      {"within its room", {b}, 2, 0, {b}, 4, 2},
      {"the same length: nothing", {b}, 2, 0, {}, 4, 2},
      {"several, Non", {a, b}, 1, mrNo, {}, 4, 2},
      {"several, Oui: each as it may", {a, b}, 1, mrYes, {a, b}, 1, 1},
      {"several, Oui, one refused", {a, b}, 3, mrYes, {a}, 3, 1},
  };
  for (const std::uint32_t c : {a, b}) {
    ASSERT_TRUE(WinCours::AllerAuCours(CC::Unite().Vue()[c].Cours));
    WinCours::Unite().Tampon()->Duree = 1;
    ASSERT_TRUE(Xi::Modifier(WinCours::Unite().Handle()));
  }
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Reponse != 0) reponses_.Repondre(c.Reponse);
    const std::size_t messages = TextesAffiches(reponses_).size();
    EXPECT_EQ(AC::ModifierDureeConseils(c.Conseils, c.Duree, true), c.Traites);
    EXPECT_EQ(CoursDe(a).Duree, c.DureeA);
    EXPECT_EQ(CoursDe(b).Duree, c.DureeB);
    if (c.Traites.empty() && c.Reponse != mrNo) {
      ASSERT_GT(TextesAffiches(reponses_).size(), messages);
      EXPECT_EQ(TextesAffiches(reponses_).back(), Traduire("WinAffConseilDeClasseAucunConseilTraite"));
    }
  }
  EXPECT_EQ(CoursDe(b).Place, 4 + 2) << "its place kept";
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(EditeurSession, ALengthChangeTakesTheCouncilOutOfTheRubricAndBackUnderItsNewLength) {
  AC::Initialiser();
  const std::uint32_t a = conseils_[0], b = conseils_[1];
  TDonneesRubriqueConseils& r = WinRbCns::RubriqueConseils();
  WinRbCns::ReinitialiserRubrique(r, session_);
  WinRbCns::AjouterConseilRubrique(a, false, r);
  WinRbCns::AjouterConseilRubrique(b, true, r);
  const std::int32_t avant = CoursDe(a).Duree + CoursDe(b).Duree;
  ASSERT_EQ(r.DureeSelection, avant);
  // a lengthened by one place, b left out of the rubric then shortened.
  ASSERT_EQ(AC::ModifierDureeConseils({a}, CoursDe(a).Duree + 1, false), std::vector<std::uint32_t>{a});
  EXPECT_EQ(r.DureeSelection, avant + 1);
  EXPECT_EQ(r.ConseilsSelectionnes, (std::vector<std::uint32_t>{a, b}));
  WinRbCns::RetirerConseilRubrique(b, true, r);
  ASSERT_EQ(AC::ModifierDureeConseils({b}, 1, false), std::vector<std::uint32_t>{b});
  EXPECT_EQ(r.ConseilsSelectionnes, std::vector<std::uint32_t>{a}) << "not put into the rubric";
  // Taking a out again leaves nothing counted: it left under its length.
  WinRbCns::RetirerConseilRubrique(a, true, r);
  EXPECT_EQ(r.DureeSelection, 0);
  WinRbCns::ReinitialiserRubrique(r, 0);
}

// A session framed and labelled in its editor, given councils with a
// colour, lengths and closing dates, saved and read back: all kept, every
// check passing, and saved again to the same bytes.
TEST_F(EditeurSession, AFramedLabelledSessionWithItsCouncilsIsSavedAndReadBack) {
  AC::Initialiser();
  WinParametreUtilisateur::Parametres().Confirmer = false;
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, true, e));
  ASSERT_TRUE(AS::ChangerPasHoraire(e, 2));
  ASSERT_TRUE(AS::ChangerPlageEdition(e, 2 * 2, 2 * 4));  // 4 half hours
  PoserLibelles(e, 17 * 60 + 15, 30);                     // 17h15 .. 19h15
  e.DureeParDefaut = 2;
  e.NbMaxConseils = 3;
  AS::FermerEditionSession(e);
  CC::TParamCreationConseil p;
  p.TouteEquipe = true;
  p.Classes = classes_;
  ASSERT_TRUE(CC::CreerConseilsDeSession(vide_, p));
  ASSERT_EQ(p.ConseilsCrees.size(), 2u);
  const std::uint32_t a = p.ConseilsCrees[0], b = p.ConseilsCrees[1];
  ASSERT_TRUE(AC::ModifierCouleurConseils({a}, 0x004080FF));
  ASSERT_EQ(AC::ModifierDureeConseils({b}, 3, false), std::vector<std::uint32_t>{b});
  const TDateTime cloture = JourConseils(2025, 12, 12);
  ASSERT_TRUE(AC::ModifierDateClotureConseils({a, b}, cloture, false));
  const TSessionConseil avant = Lire(vide_);
  const std::vector<std::string> debuts = Libelles(vide_, 4, D), fins = Libelles(vide_, 4, F);
  EXPECT_EQ(debuts.front(), "17h15");
  EXPECT_EQ(fins.back(), "19h15");

  ASSERT_TRUE(bases_.Enregistrer(Fichier("a.zem")));
  ASSERT_TRUE(bases_.Charger(Fichier("a.zem")));
  ASSERT_TRUE(SC::ChercherSessionConseilDeLibelle("T2"));
  const std::uint32_t s = SC::Unite().NumeroCourant();
  const TSessionConseil apres = Lire(s);
  EXPECT_EQ(apres.PlaceRelativeAZem, avant.PlaceRelativeAZem);
  EXPECT_EQ(apres.PlacesParHeure, 2);
  EXPECT_EQ(apres.DureeParJour, 4);
  EXPECT_EQ(apres.DureeParDefaut, 2);
  EXPECT_EQ(apres.NbMaxConseils, 3);
  EXPECT_EQ(Libelles(s, 4, D), debuts);
  EXPECT_EQ(Libelles(s, 4, F), fins);
  const std::vector<std::uint32_t> conseils = CC::ListeConseilsDeSession(s);
  ASSERT_EQ(conseils.size(), 2u);
  std::vector<std::int32_t> durees;
  for (const std::uint32_t c : conseils) {
    EXPECT_EQ(CC::Unite().Vue()[c].ClotureNotes, cloture);
    durees.push_back(CoursDe(c).Duree);
  }
  std::sort(durees.begin(), durees.end());
  EXPECT_EQ(durees, (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(std::count_if(conseils.begin(), conseils.end(),
                          [](std::uint32_t c) { return CC::Unite().Vue()[c].CouleurConseil == 0x004080FF; }),
            1);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // The councils' extraction is kept with the user's settings, not read
  // back from the base: once read, a base is saved again to the same bytes.
  ASSERT_TRUE(bases_.Enregistrer(Fichier("b.zem")));
  EXPECT_EQ(LireOctets(Fichier("a.zem")).size(), LireOctets(Fichier("b.zem")).size());
  ASSERT_TRUE(bases_.Charger(Fichier("b.zem")));
  ASSERT_TRUE(bases_.Enregistrer(Fichier("c.zem")));
  EXPECT_EQ(LireOctets(Fichier("b.zem")), LireOctets(Fichier("c.zem")));
}

TEST_F(EditeurSession, ALabelNeverWrittenIsCompletedLikeAnEmptyOne) {
  // A session whose labels were never made (the creation row's, or an old
  // base's): the end before a typed start takes it all the same.
  AS::TEditionSession e;
  ASSERT_TRUE(AS::OuvrirEditionSession(vide_, false, e));
  ASSERT_EQ(AS::LibelleHoraire(vide_, 0, F), "");
  EXPECT_EQ(AS::SaisirHoraire(e, 1, D, 18 * 60 + 30, false), AS::TSaisieHoraire::Modifiee);
  EXPECT_EQ(AS::LibelleHoraire(vide_, 1, D), "18h30");
  EXPECT_EQ(AS::LibelleHoraire(vide_, 0, F), "18h30");
  EXPECT_EQ(AS::SaisirHoraire(e, 1, F, 19 * 60, false), AS::TSaisieHoraire::Modifiee);
  EXPECT_EQ(AS::LibelleHoraire(vide_, 2, D), "19h00");
  EXPECT_TRUE(AS::HorairesIncomplets(vide_));
}

}  // namespace
}  // namespace zem::tests
