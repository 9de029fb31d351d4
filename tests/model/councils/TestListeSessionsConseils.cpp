// The councils' work group's lists without a screen: the entries of a
// session's name and dates on the creation row and on a session row, the
// deletion of a session, the councils' sort keys, and the actions on the
// selected councils with their questions and refusals.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/councils/ConseilsDeTest.h"
#include "model/councils/WinAffConseilDeClasse.h"
#include "model/councils/WinAffParticipantConseil.h"
#include "model/councils/WinAffSessionConseil.h"
#include "model/councils/WinCalCn.h"
#include "model/councils/WinConseilDeClasse.h"
#include "model/councils/WinIndisponibiliteParticipantConseil.h"
#include "model/councils/WinSessionConseil.h"
#include "framework/Traduction.h"
#include "model/relations/WinHoraireSession.h"
#include "model/EcoleDeTest.h"
#include "model/relations/WinPreference.h"
#include "model/resources/WinClasse.h"

namespace zem::tests {
namespace {

namespace SC = WinSessionConseil;
namespace CC = WinConseilDeClasse;
namespace AS = WinAffSessionConseil;
namespace AC = WinAffConseilDeClasse;
using Traduction::Traduire;

TDateTime J(int m, int j, int a = 2025) { return JourConseils(a, m, j); }

class ListeSessionsConseils : public EcoleConseilsDeTest {
 protected:
  void SetUp() override {
    EcoleConseilsDeTest::SetUp();
    AS::Initialiser();
    AC::Initialiser();
    TypeInfosBase& base = WinPreference::InfosBaseCourante();
    base.DateDebutAnnee = J(9, 1);
    base.DateFinAnnee = J(7, 4, 2026);
    // Information messages are answered OK; questions are scripted.
    reponses_.ReponseParDefaut(mrOk);
  }
  void TearDown() override {
    AS::ChoisirSession(0);
    EcoleConseilsDeTest::TearDown();
  }
  // The last message shown, empty when none was since `avant`.
  std::string DernierMessage(std::size_t avant) const {
    const std::vector<std::string> t = TextesAffiches(reponses_);
    return t.size() > avant ? t.back() : std::string();
  }
  std::size_t NombreMessages() const { return TextesAffiches(reponses_).size(); }
};

TEST_F(ListeSessionsConseils, TheCreationRowsDatesAreCheckedAndARefusedOneIsNotKept) {
  AS::ChoisirSession(0);
  AS::SessionEnCreation().Libelle = "T2";
  ASSERT_TRUE(AS::SaisirDateDebut(0, J(11, 24)));
  struct Cas {
    const char* Nom;
    TDateTime Date;
    bool Accepte;
    const char* Message;  // the key ending the message, or none
  };
  // 22 November 2025 is a Saturday; the school works Monday to Friday.
  const Cas cas[] = {
      {"before the year", J(8, 29), false, "FicListeSessionEtConseilDateHorsAnnee"},
      {"after the year", J(7, 10, 2026), false, "FicListeSessionEtConseilDateHorsAnnee"},
      {"a Saturday", J(11, 22), false, "FicListeSessionEtConseilDateNeCorrespondPas"},
      {"a Monday", J(12, 1), true, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TDateTime avant = AS::SessionEnCreation().DateDebut;
    const std::size_t messages = NombreMessages();
    EXPECT_EQ(AS::SaisirDateDebut(0, c.Date), c.Accepte);
    if (c.Message) {
      const std::string m = DernierMessage(messages);
      EXPECT_NE(m.find(Traduire(c.Message)), std::string::npos) << m;
      // The refused date is not the next creation's start.
      EXPECT_EQ(AS::SessionEnCreation().DateDebut, avant);
    } else {
      EXPECT_EQ(NombreMessages(), messages);
      EXPECT_EQ(AS::SessionEnCreation().DateDebut, c.Date);
    }
  }
  // A refused end date is not kept either.
  const TDateTime fin = AS::SessionEnCreation().DateFin;
  EXPECT_FALSE(AS::SaisirDateFin(0, J(12, 6)));
  EXPECT_EQ(DernierMessage(0), Traduire("FicListeSessionEtConseilDateCorrespondPasJourOuvre"));
  EXPECT_EQ(AS::SessionEnCreation().DateFin, fin);
  EXPECT_EQ(SC::Unite().Nombre(), 1u);
}

TEST_F(ListeSessionsConseils, TheEndDateOnTheCreationRowCreatesASessionLikeTheSelectedOne) {
  // The selected session's frame, step, period and maximum go to the new one.
  ASSERT_TRUE(SC::AllerALaSessionConseil(session_));
  SC::Unite().Tampon()->NbMaxConseils = 3;
  SC::Unite().Tampon()->PlaceRelativeAZem = 14;
  ASSERT_TRUE(Xi::Modifier(SC::Unite().Handle()));
  AS::ChoisirSession(session_);
  // Its name must differ.
  ASSERT_TRUE(AS::SaisirDateDebut(0, J(12, 1)));
  std::size_t messages = NombreMessages();
  EXPECT_FALSE(AS::SaisirDateFin(0, J(12, 5)));
  EXPECT_EQ(DernierMessage(messages), Traduire("FicListeSessionEtConseilNomDejaDansListe"));
  EXPECT_EQ(SC::Unite().Nombre(), 1u);
  ASSERT_TRUE(AS::SaisirLibelle(0, "  T2 "));
  EXPECT_EQ(AS::SessionEnCreation().Libelle.str(), "T2");
  // Forty-two days after the start: told, and cut to 31 days.
  messages = NombreMessages();
  bool creee = false;
  ASSERT_TRUE(AS::SaisirDateFin(0, J(1, 12, 2026), &creee));
  EXPECT_TRUE(creee);
  EXPECT_EQ(DernierMessage(messages), Traduire("FicListeSessionEtConseilDureeDeUnMois"));
  const std::uint32_t nouvelle = AS::SessionCourante();
  ASSERT_NE(nouvelle, session_);
  TSessionConseil s{};
  ASSERT_TRUE(SC::CopierSessionConseil(nouvelle, s));
  EXPECT_EQ(s.Libelle.str(), "T2");
  EXPECT_EQ(s.DateDebut, J(12, 1));
  EXPECT_EQ(s.DateFin, J(12, 1) + 31);
  EXPECT_EQ(s.NbMaxConseils, 3);
  EXPECT_EQ(s.PlaceRelativeAZem, 14);
  EXPECT_EQ(s.DureeParJour, 4);
  EXPECT_EQ(s.JoursDansSession, SC::JoursOuvresEntre(s.DateDebut, s.DateFin));
  EXPECT_EQ(s.PlacesDansSession, 4 * s.JoursDansSession);
  // The creation row starts again from the defaults; the calculation
  // follows the session chosen.
  EXPECT_EQ(AS::SessionEnCreation().Libelle.str(), "");
  EXPECT_EQ(WinCalCn::SessionCourante(), nouvelle);
  // An end before the start on a session row: the start follows.
  EXPECT_TRUE(AS::SaisirDateFin(nouvelle, J(11, 28)));
  ASSERT_TRUE(SC::CopierSessionConseil(nouvelle, s));
  EXPECT_EQ(s.DateDebut, J(11, 28));
  EXPECT_EQ(s.DateFin, J(11, 28));
}

TEST_F(ListeSessionsConseils, ANewSessionHasTheGridsPlacesPerHourWhateverTheCachedField) {
  // A base made by the program holds 0 in the cached field: the session
  // still gets the day grid's places per hour.
  TypeInfosBase& base = WinPreference::InfosBaseCourante();
  ASSERT_GT(base.HeuresParJour, 0);
  const std::int32_t parHeure = base.PlacesParJour / base.HeuresParJour;
  ASSERT_GT(parHeure, 0);
  for (const std::int32_t cache : {0, parHeure}) {
    SCOPED_TRACE(cache);
    base.PlacesParHeure = cache;
    AS::ReinitialiserSessionEnCreation();
    const TSessionConseil& s = AS::SessionEnCreation();
    EXPECT_EQ(s.PlacesParHeure, parHeure);
    EXPECT_EQ(s.DureeParJour, 2 * parHeure);
    EXPECT_EQ(s.DureeParDefaut, parHeure);
    EXPECT_EQ(s.PlaceRelativeAZem, base.PlacesParJour);
  }
}

TEST_F(ListeSessionsConseils, ASessionRowsStartMovesItsEndAndALockedCouncilOutsideRefuses) {
  // The session runs 17 to 21 November; its first council is imposed on
  // the first day.
  Placer(conseils_[0], 0, CC::EtatImpose);
  AS::ChoisirSession(session_);
  const std::size_t messages = NombreMessages();
  EXPECT_FALSE(AS::SaisirDateDebut(session_, J(11, 24)));
  EXPECT_NE(DernierMessage(messages).find(Traduire("WinAffSessionConseilConseilsVerouillesJoursSupp")),
            std::string::npos);
  TSessionConseil s{};
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.DateDebut, J(11, 17));
  // Unlocked: a start 40 days later silently takes the end 31 days after.
  ASSERT_TRUE(CC::LeverImpositionConseil(conseils_[0]));
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(AS::SaisirDateDebut(session_, J(11, 24)));
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.DateDebut, J(11, 24));
  EXPECT_EQ(s.DateFin, J(11, 24));
  EXPECT_TRUE(AS::SaisirDateFin(session_, J(11, 28)));
  const std::size_t avant = NombreMessages();
  EXPECT_TRUE(AS::SaisirDateDebut(session_, J(11, 26)));
  EXPECT_TRUE(AS::SaisirDateDebut(session_, J(11, 3)));
  EXPECT_EQ(NombreMessages(), avant);
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.DateFin, J(11, 28));
  EXPECT_TRUE(AS::SaisirDateDebut(session_, J(10, 20)));
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.DateFin, J(10, 20) + 31);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ListeSessionsConseils, MovingTheEveningFrameKeepsTheCouncilsClockTimeOrAsks) {
  // T1: 4 places of 30 minutes a day, from the end of the school day.
  const TypeInfosBase& base = WinPreference::InfosBaseCourante();
  const std::int32_t grille = base.PlacesParJour / base.HeuresParJour;
  TSessionConseil s{};
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  const std::int32_t zem = s.PlaceRelativeAZem;
  const std::int32_t debut = AS::DebutEnPlacesDeSession(s);
  ASSERT_EQ(debut, zem * 2 / grille);
  const std::uint32_t a = conseils_[0], b = conseils_[1];
  // An imposed council in the first hour: one hour later is refused, and
  // the stored start stays in timetable places.
  Placer(a, 0, CC::EtatImpose);
  Placer(b, 4 + 2);
  std::size_t messages = NombreMessages();
  EXPECT_FALSE(AS::ChangerPlageHoraireSession(session_, debut + 2, debut + 6));
  EXPECT_NE(DernierMessage(messages).find(Traduire("WinAffSessionConseilHeuresSupp")),
            std::string::npos);
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.PlaceRelativeAZem, zem);
  // Not imposed: the user is asked; Non changes nothing.
  ASSERT_TRUE(CC::LeverImpositionConseil(a));
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(AS::ChangerPlageHoraireSession(session_, debut + 2, debut + 6));
  EXPECT_EQ(CoursDe(a).Place, 0);
  // Oui: the council of the first hour leaves the grid, the other keeps
  // its clock time (second day, second hour: now its first hour).
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(AS::ChangerPlageHoraireSession(session_, debut + 2, debut + 6));
  EXPECT_EQ(CoursDe(a).Etat, CC::EtatNonPlace);
  EXPECT_EQ(CoursDe(b).Place, 4 + 0);
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.PlaceRelativeAZem, zem + grille);
  EXPECT_EQ(s.DureeParJour, 4);
  // One hour more at the end: nothing asked, the days widen.
  messages = NombreMessages();
  EXPECT_TRUE(AS::ChangerPlageHoraireSession(session_, debut + 2, debut + 8));
  EXPECT_EQ(NombreMessages(), messages);
  EXPECT_EQ(CoursDe(b).Place, 6 + 0);
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  EXPECT_EQ(s.DureeParJour, 6);
  EXPECT_EQ(s.PlacesDansSession, 6 * s.JoursDansSession);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// The participants' unavailabilities follow the frame as the councils do:
// the places it drops are no longer unavailable, the others keep their
// clock time and the places it adds start free; another session's stay.
TEST_F(ListeSessionsConseils, MovingTheEveningFrameMovesTheParticipantsUnavailabilities) {
  namespace IP = WinIndisponibiliteParticipantConseil;
  constexpr std::uint8_t prof = WinAffParticipantConseil::GenreProfesseur;
  TSessionConseil s{};
  ASSERT_TRUE(SC::CopierSessionConseil(session_, s));
  const std::int32_t debut = AS::DebutEnPlacesDeSession(s);
  const std::uint32_t autre = Session("T2", JourConseils(2025, 11, 24), JourConseils(2025, 11, 28));
  // Curie: the last three places of Monday and the first two of Tuesday,
  // then the whole of Wednesday and Thursday; Perrin on Friday's last place.
  IP::AjouterIndisponibiliteParticipant(session_, prof, profs_[0], 1, 5);
  IP::AjouterIndisponibiliteParticipant(session_, prof, profs_[0], 8, 15);
  IP::AjouterIndisponibiliteParticipant(session_, prof, profs_[1], 19, 19);
  IP::AjouterIndisponibiliteParticipant(autre, prof, profs_[0], 1, 5);
  using Plages = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // Half an hour later, an hour longer: five places a day.
  ASSERT_TRUE(AS::ChangerPlageHoraireSession(session_, debut + 1, debut + 6));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, prof, profs_[0]),
            (Plages{{0, 2}, {5, 5}, {10, 12}, {15, 17}}));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, prof, profs_[1]), (Plages{{22, 22}}));
  EXPECT_EQ(IP::PlagesDuParticipant(autre, prof, profs_[0]), (Plages{{1, 5}}));
  // Back half an hour earlier, the same end: the first place of each day
  // is added, free.
  ASSERT_TRUE(AS::ChangerPlageHoraireSession(session_, debut, debut + 6));
  EXPECT_EQ(IP::PlagesDuParticipant(session_, prof, profs_[0]),
            (Plages{{1, 3}, {7, 7}, {13, 15}, {19, 21}}));
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// Type-ahead over the sessions list: the first session whose name does not
// come before the letters typed, case ignored; past the last, their count.
TEST_F(ListeSessionsConseils, LettersTypedOverTheSessionsGoToTheFirstOfThatName) {
  Session("Brevet blanc", JourConseils(2025, 11, 24), JourConseils(2025, 11, 28));
  Session("Trimestre 2", JourConseils(2025, 12, 1), JourConseils(2025, 12, 5));
  const std::vector<std::uint32_t> sessions = AS::SessionsDansLOrdre();
  ASSERT_EQ(sessions.size(), 3u);
  const std::pair<const char*, std::int32_t> cas[] = {
      {"", 0}, {"b", 0}, {"BR", 0}, {"c", 1}, {"t1", 1}, {"trim", 2}, {"z", 3}};
  for (const auto& [texte, rang] : cas)
    EXPECT_EQ(AS::RangSessionDuTexte(sessions, texte), rang) << texte;
}

// The buttons under the sessions by display, size and consultation.
TEST(BoutonsSessionConseils, ShownCaptionedAndHintedByDisplayAndSize) {
  struct Cas {
    int Affichage;
    std::size_t Taille;
    bool Consultation;
    bool Visibles, Courts, Bulles;
  };
  const Cas cas[] = {
      {1, 9, false, true, false, false},  // the list alone, wide: long captions, no hint
      {1, 4, false, true, false, false},
      {1, 3, false, true, true, false},   // small sizes: short captions
      {1, 0, false, true, true, false},
      {2, 6, false, true, false, false},  // courses not ensured
      {4, 6, false, true, false, false},  // participants
      {5, 9, false, true, true, true},    // beside the planning: short with their hints
      {5, 0, false, true, true, true},
      {6, 9, false, false, false, false}, // unavailabilities: no buttons
      {1, 9, true, false, false, false},  // consultation: none anywhere
      {5, 9, true, false, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "display " << c.Affichage << ", size " << c.Taille
                                    << (c.Consultation ? ", consultation" : ""));
    const AS::TDispositionBoutonsSession d =
        AS::DispositionBoutonsSession(c.Affichage, c.Taille, c.Consultation);
    EXPECT_EQ(d.Visibles, c.Visibles);
    EXPECT_EQ(d.Courts, c.Courts);
    EXPECT_EQ(d.Bulles, c.Bulles);
  }
}

TEST_F(ListeSessionsConseils, ASessionWithPlacedCouncilsIsNotDeleted) {
  AS::ChoisirSession(session_);
  Placer(conseils_[0], 0);
  std::size_t messages = NombreMessages();
  EXPECT_FALSE(AS::DemanderSuppressionSession(session_));
  std::string m = DernierMessage(messages);
  EXPECT_NE(m.find("T1"), std::string::npos);
  EXPECT_NE(m.find(Traduire("FicListeSessionEtConseilUnConseilPlace")), std::string::npos);
  Placer(conseils_[1], 4);
  messages = NombreMessages();
  EXPECT_FALSE(AS::DemanderSuppressionSession(session_));
  m = DernierMessage(messages);
  EXPECT_NE(m.find("2" + Traduire("FicListeSessionEtConseilConseilsPlaces")), std::string::npos);
  // None placed: asked, Non keeps it, Oui deletes it with its councils.
  for (const std::uint32_t c : conseils_) ASSERT_TRUE(CC::RetirerConseil(c));
  reponses_.Repondre(mrNo).Repondre(mrYes);
  EXPECT_FALSE(AS::DemanderSuppressionSession(session_));
  EXPECT_TRUE(AS::DemanderSuppressionSession(session_));
  EXPECT_EQ(SC::Unite().Nombre(), 0u);
  EXPECT_EQ(CC::Unite().Nombre(), 0u);
  EXPECT_EQ(AS::SessionCourante(), 0u);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

TEST_F(ListeSessionsConseils, TheSortKeysOfEachColumn) {
  // 6A's council (a) and 5B's (b): 5B comes first in name order.
  const std::uint32_t a = conseils_[0], b = conseils_[1];  // 6A, 5B
  ASSERT_TRUE(CC::ModifierCouleurConseilConseil(a, 0x10));
  ASSERT_TRUE(CC::ModifierCouleurConseilConseil(b, 0x05));
  ASSERT_TRUE(CC::ModifierClotureNotesConseil(a, J(12, 10)));
  Placer(b, 4 + 2);
  const std::uint32_t maxi = 2147483647u;
  struct Cas {
    const char* Colonne;
    bool AAvantB;
    std::uint32_t CleA;  // 0: not checked
  };
  const Cas cas[] = {
      {"1", false, 0x10},
      {"2", false, 0},
      {"3", true, 0},       // b placed (3) before a not placed (4)
      {"4", false, maxi},   // a not placed: last
      {"5", false, maxi},
      {"7", true, static_cast<std::uint32_t>(J(12, 10))},  // b without date: last
      {"X", false, maxi},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Colonne);
    const std::uint32_t ka = AC::ValeurTriConseil(a, c.Colonne);
    const std::uint32_t kb = AC::ValeurTriConseil(b, c.Colonne);
    if (c.CleA != 0) {
      EXPECT_EQ(ka, c.CleA);
    }
    if (std::string(c.Colonne) == "X") {
      EXPECT_EQ(kb, maxi);
      continue;
    }
    if (std::string(c.Colonne) == "3") {
      EXPECT_LT(kb, ka);
      continue;
    }
    EXPECT_EQ(ka < kb, c.AAvantB) << ka << " " << kb;
  }
  // The list's rows follow the sort column.
  AC::ColonneTri() = "7";
  AC::CalculerValeursTri(session_);
  EXPECT_EQ(WinConseilDeClasse::ListeConseilsExtraitsDeSession(session_), (std::vector<std::uint32_t>{a, b}));
  AC::ColonneTri() = "2";
  AC::CalculerValeursTri(session_);
  EXPECT_EQ(WinConseilDeClasse::ListeConseilsExtraitsDeSession(session_), (std::vector<std::uint32_t>{b, a}));
  // An unextracted council leaves the rows; a session with none extracted
  // shows them all again.
  AC::DefinirExtractionConseilsDeSession(session_, false);
  EXPECT_TRUE(WinConseilDeClasse::ListeConseilsExtraitsDeSession(session_).empty());
  EXPECT_TRUE(AC::ExtraireSiAucunExtrait(session_));
  EXPECT_EQ(WinConseilDeClasse::ListeConseilsExtraitsDeSession(session_).size(), 2u);
  ASSERT_TRUE(CC::ModifierEstExtraitConseil(a, false));
  EXPECT_FALSE(AC::ExtraireSiAucunExtrait(session_));
  EXPECT_EQ(WinConseilDeClasse::ListeConseilsExtraitsDeSession(session_), (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(AC::TexteClasses(b), "5B");
  EXPECT_EQ(AC::TexteCloture(a), "10/12/25");
  EXPECT_EQ(AC::TexteDate(b), "18/11/25");
}

// A placed council tells its hour: its place's start label, else the time
// of the last labelled place before it and the session's step (half an
// hour here); a council not placed, none.
TEST_F(ListeSessionsConseils, APlacedCouncilAlwaysTellsItsHour) {
  const std::uint32_t a = conseils_[0];
  AS::RepercuterHoraire(session_, 0, "18h00", false, WinHoraireSession::DebutDePlace, 4);
  EXPECT_EQ(AC::TexteHeure(a), "");
  const struct {
    std::int32_t Place;
    const char* Heure;
  } cas[] = {{0, "18h00"}, {2, "19h00"}, {4 + 3, "19h30"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Place);
    Placer(a, c.Place);
    EXPECT_EQ(AC::TexteHeure(a), c.Heure);
  }
  // A label of its own wins.
  AS::RepercuterHoraire(session_, 3, "19h40", false, WinHoraireSession::DebutDePlace, 4);
  EXPECT_EQ(AC::TexteHeure(a), "19h40");
}

TEST_F(ListeSessionsConseils, TheStateActionsChangeOnlyTheCouncilsTheirRulesAllow) {
  const std::uint32_t a = conseils_[0], b = conseils_[1];
  reponses_.ReponseParDefaut(mrYes);
  // Locking: only the placed ones; none placed: told, nothing processed.
  std::size_t messages = NombreMessages();
  EXPECT_TRUE(AC::ModifierEtatConseils({a, b}, false, 1).empty());
  EXPECT_EQ(DernierMessage(messages), Traduire("WinAffConseilDeClasseAucunConseilTraite"));
  Placer(a, 0);
  EXPECT_EQ(AC::ModifierEtatConseils({a, b}, false, 1), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(AC::EtatConseil(a), CC::EtatImpose);
  EXPECT_EQ(AC::EtatConseil(b), CC::EtatNonPlace);
  // Keeping placed: one locked council alone becomes always placed; among
  // several the locked ones are left.
  Placer(b, 4);
  EXPECT_EQ(AC::ModifierEtatConseils({a, b}, true, 2), (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(AC::EtatConseil(a), CC::EtatImpose);
  EXPECT_EQ(AC::ModifierEtatConseils({a}, true, 2), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(AC::EtatConseil(a), 2);
  // Unplacing leaves an imposed council; unlocking lifts it.
  EXPECT_EQ(AC::ModifierEtatConseils({a}, true, 1), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(AC::EtatConseil(a), CC::EtatImpose);
  EXPECT_EQ(AC::ModifierEtatConseils({a, b}, true, 0), (std::vector<std::uint32_t>{b}));
  EXPECT_EQ(AC::ModifierEtatConseils({a, b}, true, 3), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(AC::EtatConseil(a), 3);
  // The question names the action and whose councils; Non does nothing.
  reponses_.Repondre(mrNo);
  messages = NombreMessages();
  EXPECT_TRUE(AC::ModifierEtatConseils({a}, true, 0).empty());
  EXPECT_EQ(DernierMessage(messages), Traduire("WinAffConseilDeClasseVoulezVousVraiment") + " " +
                                          Traduire("WinAffConseilDeClasseDepositionner") + " " +
                                          Traduire("WinAffConseilDeClasseLaSelection"));
  EXPECT_EQ(AC::EtatConseil(a), 3);
}

// The state actions run under a wait window whose gauge counts the
// councils down to none, and which is hidden again at the end.
TEST_F(ListeSessionsConseils, TheStateActionsCountTheCouncilsDownOnTheWaitWindowsGauge) {
  reponses_.ReponseParDefaut(mrYes);
  Placer(conseils_[0], 0);
  Placer(conseils_[1], 4);
  PatiencesScriptees patiences;
  EXPECT_EQ(AC::ModifierEtatConseils(conseils_, false, 1).size(), 2u);
  ASSERT_EQ(patiences.Fenetres().size(), 1u);
  const PatiencesScriptees::Fenetre& f = *patiences.Fenetres()[0];
  EXPECT_EQ(f.Message, Traduire("WinAffConseilDeClasseTraitementEnCours"));
  EXPECT_TRUE(f.Options.Contient(XePODecroissant));
  EXPECT_TRUE(f.Options.Contient(XePOChiffreProgression));
  EXPECT_EQ(f.Max, 2);
  EXPECT_EQ(f.Valeur, 0);
  EXPECT_EQ(f.Affichages, 1);
  EXPECT_FALSE(f.Visible);
}

TEST_F(ListeSessionsConseils, DeletingKeepsTheLockedCouncilsAndTheClosingDateStaysInTheYear) {
  const std::uint32_t a = conseils_[0], b = conseils_[1];
  Placer(a, 0, CC::EtatImpose);
  reponses_.ReponseParDefaut(mrYes);
  const std::size_t messages = NombreMessages();
  EXPECT_EQ(AC::SupprimerConseils({a, b}), (std::vector<std::uint32_t>{a}));
  EXPECT_EQ(DernierMessage(messages), Traduire("WinAffConseilDeClasseConseilsVerrNonSupp"));
  EXPECT_FALSE(CC::Unite().Existe(b));
  EXPECT_TRUE(CC::Unite().Existe(a));
  // The date offered: the first day without a date or before the year,
  // the last after it.
  struct Cas {
    TDateTime Cloture, Proposee;
  };
  const Cas cas[] = {{0, J(9, 1)}, {J(6, 1), J(9, 1)}, {J(12, 3), J(12, 3)},
                     {J(8, 1, 2026), J(7, 4, 2026)}};
  for (const Cas& c : cas) {
    ASSERT_TRUE(CC::ModifierClotureNotesConseil(a, c.Cloture));
    EXPECT_EQ(AC::DateClotureProposee(a), c.Proposee);
  }
  EXPECT_TRUE(AC::ModifierDateClotureConseils({a}, 0, true));
  EXPECT_EQ(AC::TexteCloture(a), "");
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zem::tests
