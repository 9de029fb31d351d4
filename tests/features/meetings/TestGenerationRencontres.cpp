// Meetings made from the timetable for the classes of a session, removed
// with a class, and kept in line when a session's hours move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "features/meetings/WinAffSessionRencontre.h"
#include "model/meetings/WinCalculRencontres.h"
#include "model/meetings/WinDisponibiliteRencontre.h"
#include "features/meetings/WinGenerationRencontre.h"
#include "model/meetings/WinRelationClasseSessionRencontre.h"
#include "model/meetings/WinRelationRencontreResponsable.h"
#include "model/meetings/WinRencontre.h"
#include "model/meetings/WinSessionRencontre.h"
#include "framework/Traduction.h"
#include "model/CoursDeTest.h"
#include "model/courses/WinPeriode.h"
#include "model/relations/WinJourFerie.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationRessourceEleve.h"
#include "model/relations/WinResponsable.h"
#include "model/relations/WinResponsablesEleve.h"

namespace zem::tests {
namespace {

namespace Gen = WinGenerationRencontre;
namespace RSR = WinSessionRencontre;
namespace RRE = WinRencontre;
namespace RRR = WinRelationRencontreResponsable;
namespace RDR = WinDisponibiliteRencontre;
namespace RCS = WinRelationClasseSessionRencontre;
namespace Calcul = WinCalculRencontres;
namespace Aff = WinAffSessionRencontre;

constexpr std::int32_t Soir = 17 * 60;

// A meeting as the tests compare them: student, teacher, subject, parents.
using TVue = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, std::vector<std::uint32_t>>;

// The school of the course tests, with students in 6A and its parts:
//   Eve (6A, Anglais), both parents met together;
//   Paul (6A, Allemand), both parents met separately;
//   Zoé (6A, Anglais), no parents record;
//   Léa (5B), whose mother is Eve's mother too.
// Courses over the year: c1 (maths) Dupont and Martin with the group Euro,
// 5B and the part Anglais; c2 Dupont with 6A (maths); cFr Dupont with 6A
// (French); cAng Martin with the part Anglais (English). Without the
// precisions' routine, every teacher of a course accompanies its classes
// and parts: Martin meets the Anglais students about maths, c1 being walked
// first.
class GenerationRencontres : public EcoleAvecCours {
 protected:
  void SetUp() override {
    EcoleAvecCours::SetUp();
    Calcul::CreerCalculateur();
    ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
    francais_ = WinMatiere::Unite().NumeroCourant();
    ASSERT_TRUE(WinMatiere::CreerMatiere("AN", "Anglais"));
    anglaisM_ = WinMatiere::Unite().NumeroCourant();
    cFr_ = Cours(WinCours::Enseignement);
    ASSERT_TRUE(WinCours::ModifierMatiereCoursCourant(francais_));
    Lier(cFr_, dupont_, GProf);
    Lier(cFr_, e_.c6A, GClasse);
    cAng_ = Cours(WinCours::Enseignement);
    ASSERT_TRUE(WinCours::ModifierMatiereCoursCourant(anglaisM_));
    Lier(cAng_, martin_, GProf);
    Lier(cAng_, e_.anglais, GPartie);

    mereEve_ = Parent("Mère Eve");
    pereEve_ = Parent("Père Eve");
    merePaul_ = Parent("Mère Paul");
    perePaul_ = Parent("Père Paul");
    eve_ = Eleve("Eve", e_.c6A, e_.anglais, mereEve_, pereEve_, false);
    paul_ = Eleve("Paul", e_.c6A, e_.allemand, merePaul_, perePaul_, true);
    zoe_ = Eleve("Zoé", e_.c6A, e_.anglais, 0, 0, false);
    lea_ = Eleve("Léa", e_.c5B, 0, mereEve_, 0, false);
    ASSERT_TRUE(RSR::CreerSessionRencontre("Soirée", Soir, 120, EncodeDate(2025, 11, 20), 10,
                                           WinPeriode::NumeroPeriodeAnneeComplete()));
    session_ = RSR::Unite().NumeroCourant();
  }

  static std::uint32_t Parent(const char* nom) {
    EXPECT_TRUE(WinResponsable::CreerResponsable(nom, "X", "", 4));
    return WinResponsable::Unite().NumeroCourant();
  }
  // A student of the class (and part), with a parents record when a parent
  // is given.
  static std::uint32_t Eleve(const char* nom, std::uint32_t classe, std::uint32_t partie,
                             std::uint32_t p1, std::uint32_t p2, bool separes) {
    const std::uint32_t e = EleveDeTest(nom, "E");
    EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(classe, e, 2));
    if (partie != 0) {
      EXPECT_TRUE(WinRelationRessourceEleve::CreerRelationRessourceEleve(partie, e, 3));
    }
    if (p1 == 0) return e;
    EXPECT_TRUE(WinResponsablesEleve::CreerResponsablesEleve(e));
    EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable1ResponsablesEleveCourant(p1));
    if (p2 != 0) {
      EXPECT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(p2));
    }
    if (separes) {
      EXPECT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
    }
    return e;
  }
  void Participer(std::uint32_t classe) {
    ASSERT_TRUE(RCS::CreerRelationClasseSessionRencontre(classe, session_));
    Gen::MettreAJourRencontresDeLaClasseDansLaSession(classe, session_);
  }
  std::vector<TVue> Rencontres() const {
    std::vector<TVue> v;
    RRE::ParcourirRencontresDeLaSession(session_, [&] {
      const TRencontre r = *RRE::Unite().Tampon();
      std::vector<std::uint32_t> parents;
      RRR::ParcourirResponsablesDeLaRencontre(RRE::Unite().NumeroCourant(), [&] {
        parents.push_back(RRR::Unite().Tampon()->Responsable);
        return false;
      });
      std::sort(parents.begin(), parents.end());
      v.emplace_back(r.PointeurEleve, r.PointeurProfesseur, r.PointeurMatiere, parents);
      return false;
    });
    std::sort(v.begin(), v.end());
    return v;
  }
  std::uint32_t RencontreDe(std::uint32_t eleve, std::uint32_t prof) const {
    return RRE::AllerALaRencontre(session_, eleve, prof) ? RRE::Unite().NumeroCourant() : 0;
  }
  static std::vector<std::uint32_t> Tries(std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
  static std::vector<TVue> Tries2(std::vector<TVue> v) {
    std::sort(v.begin(), v.end());
    return v;
  }

  std::uint32_t francais_ = 0, anglaisM_ = 0, cFr_ = 0, cAng_ = 0;
  std::uint32_t mereEve_ = 0, pereEve_ = 0, merePaul_ = 0, perePaul_ = 0;
  std::uint32_t eve_ = 0, paul_ = 0, zoe_ = 0, lea_ = 0, session_ = 0;
};

// One class taking part: who meets whom, about what, with which parents.
// Dupont teaches 6A in two courses (maths walked first); Martin teaches
// only the part Anglais; Zoé has no parents record; Paul's parents are met
// apart.
TEST_F(GenerationRencontres, AClassTakingPartMeetsItsTeachersWithTheParents) {
  Participer(e_.c6A);
  const std::vector<TVue> attendu = Tries2({
      {eve_, dupont_, maths_, Tries({mereEve_, pereEve_})},
      {eve_, martin_, maths_, Tries({mereEve_, pereEve_})},
      {paul_, dupont_, maths_, {merePaul_}},
      {paul_, dupont_, maths_, {perePaul_}},
  });
  EXPECT_EQ(Rencontres(), attendu);
  // Run again, nothing more is made.
  Gen::MettreAJourRencontresDeLaSession(session_);
  EXPECT_EQ(Rencontres(), attendu);
}

TEST_F(GenerationRencontres, AnUpdateKeepsTheSubjectAndPlaceTheUserGave) {
  Participer(e_.c6A);
  const std::uint32_t r = RencontreDe(eve_, dupont_);
  ASSERT_NE(r, 0u);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(RRE::ModifierPointeurMatiereRencontreCourante(francais_));
  ASSERT_TRUE(Calcul::PlacerRencontreCourante(Pose, Soir + 20, true));
  Gen::MettreAJourRencontresDeLaSession(session_);
  const TRencontre apres = CopieArticle(RRE::Unite(), r);
  EXPECT_EQ(apres.PointeurMatiere, francais_);
  EXPECT_EQ(apres.Place, Soir + 20);
  EXPECT_EQ(apres.Etat, Pose);
}

TEST_F(GenerationRencontres, OneStudentsMeetingsAreMadeOnlyInAClassOfTheSession) {
  EXPECT_FALSE(Gen::GenererRencontresDeLEleve(eve_, session_, Gen::LesDeuxResponsables));
  ASSERT_TRUE(RCS::CreerRelationClasseSessionRencontre(e_.c6A, session_));
  EXPECT_FALSE(Gen::GenererRencontresDeLEleve(zoe_, session_, Gen::LesDeuxResponsables));
  EXPECT_TRUE(Gen::GenererRencontresDeLEleve(eve_, session_, Gen::PremierResponsable));
  EXPECT_EQ(Rencontres(), (std::vector<TVue>{{eve_, dupont_, maths_, {mereEve_}},
                                             {eve_, martin_, maths_, {mereEve_}}}));
  // The second parent added later joins the same meetings.
  EXPECT_TRUE(Gen::GenererRencontresDeLEleve(eve_, session_, Gen::SecondResponsable));
  EXPECT_EQ(Rencontres().size(), 2u);
  EXPECT_EQ(std::get<3>(Rencontres()[0]), Tries({mereEve_, pereEve_}));
}

// A parent newly linked who is busy at the meeting's place unplaces it.
TEST_F(GenerationRencontres, AParentLinkedWhoIsBusyThenUnplacesTheMeeting) {
  ASSERT_TRUE(RCS::CreerRelationClasseSessionRencontre(e_.c6A, session_));
  ASSERT_TRUE(Gen::GenererRencontresDeLEleve(eve_, session_, Gen::PremierResponsable));
  const std::uint32_t r = RencontreDe(eve_, dupont_);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(Calcul::PlacerRencontreCourante(Pose, Soir + 30, true));
  TMinutesJour m{};
  for (int x = Soir + 30; x < Soir + 40; ++x) RDR::AjouterMinute(m, x);
  ASSERT_TRUE(RDR::CreerDisponibiliteRencontre(session_, pereEve_, GenreResponsable, m));
  ASSERT_TRUE(Gen::GenererRencontresDeLEleve(eve_, session_, Gen::SecondResponsable));
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Etat, NonPlace);
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Place, RRE::PasDePlace);
}

// A class leaving the session takes its students' meetings and their
// parents' unavailabilities, except a parent's whose other child still
// meets there.
TEST_F(GenerationRencontres, AClassRemovedKeepsAnotherChildsParentUnavailabilities) {
  Participer(e_.c6A);
  Participer(e_.c5B);
  TMinutesJour m{};
  RDR::AjouterMinute(m, Soir + 5);
  for (const std::uint32_t p : {mereEve_, pereEve_, merePaul_})
    ASSERT_TRUE(RDR::CreerDisponibiliteRencontre(session_, p, GenreResponsable, m));
  ASSERT_TRUE(RCS::AllerALaRelationClasseSessionRencontre(e_.c6A, session_));
  ASSERT_TRUE(RCS::SupprimerRelationClasseSessionRencontreCourante(false));
  Gen::MettreAJourRencontresDeLaClasseDansLaSession(e_.c6A, session_);
  EXPECT_EQ(Rencontres(), (std::vector<TVue>{{lea_, dupont_, maths_, {mereEve_}},
                                             {lea_, martin_, maths_, {mereEve_}}}));
  EXPECT_TRUE(RDR::AllerALaDisponibiliteRencontre(session_, GenreResponsable, mereEve_));
  EXPECT_FALSE(RDR::AllerALaDisponibiliteRencontre(session_, GenreResponsable, pereEve_));
  EXPECT_FALSE(RDR::AllerALaDisponibiliteRencontre(session_, GenreResponsable, merePaul_));
}

// A student's parents met apart, then together again: his meetings are
// split (the copy for the second parent not placed, the placed one kept
// with the first parent, subject and wishes kept) and joined back (the
// placed one kept with both parents, unplaced when the parent joined is
// busy there). Generating again then makes nothing more.
TEST_F(GenerationRencontres, ParentsMetApartThenTogetherSplitAndJoinTheMeetings) {
  Participer(e_.c6A);
  const std::uint32_t r = RencontreDe(eve_, dupont_);
  ASSERT_NE(r, 0u);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(RRE::ModifierPointeurMatiereRencontreCourante(francais_));
  ASSERT_TRUE(RRE::ModifierVoeuProfesseurRencontreCourante(Indispensable));
  ASSERT_TRUE(Calcul::PlacerRencontreCourante(Pose, Soir + 20, true));
  const std::size_t avant = Rencontres().size();

  // Apart: the sheet's hook splits every meeting with both parents.
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eve_));
  ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(true));
  Gen::AjusterRencontresSeparees(eve_);
  const std::vector<TVue> separees = Rencontres();
  EXPECT_EQ(separees.size(), avant + 2);
  const std::vector<TVue> attendues = Tries2({{eve_, dupont_, francais_, {mereEve_}},
                                              {eve_, dupont_, francais_, {pereEve_}},
                                              {eve_, martin_, maths_, {mereEve_}},
                                              {eve_, martin_, maths_, {pereEve_}}});
  for (const TVue& v : attendues)
    EXPECT_EQ(std::count(separees.begin(), separees.end(), v), 1) << std::get<1>(v);
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Place, Soir + 20);
  EXPECT_TRUE(RRR::ExisteLien(r, mereEve_));
  std::uint32_t copie = 0;
  RRE::ParcourirRencontresDeLEleveDansLaSession(session_, eve_, [&] {
    const std::uint32_t n = RRE::Unite().NumeroCourant();
    if (n != r && RRE::Unite().Tampon()->PointeurProfesseur == dupont_) copie = n;
    return copie != 0;
  });
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(CopieArticle(RRE::Unite(), copie).Etat, NonPlace);
  EXPECT_EQ(CopieArticle(RRE::Unite(), copie).VoeuProfesseur, Indispensable);
  // The generation run again (the session updated) makes nothing more.
  Gen::MettreAJourRencontresDeLaSession(session_);
  EXPECT_EQ(Rencontres(), separees);

  // Together again, the father busy at the placed meeting's minute: one
  // meeting per teacher with both parents, the placed one unplaced.
  TMinutesJour m{};
  RDR::AjouterMinute(m, Soir + 21);
  ASSERT_TRUE(RDR::CreerDisponibiliteRencontre(session_, pereEve_, GenreResponsable, m));
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(eve_));
  ASSERT_TRUE(WinResponsablesEleve::ModifierRencontresSepareesResponsablesEleveCourant(false));
  Gen::AjusterRencontresSeparees(eve_);
  EXPECT_EQ(Rencontres().size(), avant);
  EXPECT_TRUE(RRE::Unite().Existe(r));
  EXPECT_FALSE(RRE::Unite().Existe(copie));
  EXPECT_TRUE(RRR::ExisteLien(r, pereEve_));
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Etat, NonPlace);
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).PointeurMatiere, francais_);
  // Nothing to do for a student whose parents already follow the flag.
  EXPECT_EQ(Gen::AccorderRencontresDeLEleve(eve_, session_), 0);
  EXPECT_EQ(Gen::AccorderRencontresDeLEleve(paul_, session_), 0);
}

// A guardian given to a student gets his meetings in every session of the
// student's class: with the other one (met together) or apart.
TEST_F(GenerationRencontres, AGuardianGivenGetsTheStudentsMeetings) {
  Participer(e_.c5B);
  // Léa has her mother only; a father given, met together.
  const std::uint32_t pereLea = Parent("Père Léa");
  ASSERT_TRUE(WinResponsablesEleve::AllerAuxResponsablesDeLEleve(lea_));
  ASSERT_TRUE(WinResponsablesEleve::ModifierResponsable2ResponsablesEleveCourant(pereLea));
  Gen::AjusterRencontresAuResponsable(lea_, 2, true);
  for (const TVue& v : Rencontres()) {
    if (std::get<0>(v) == lea_) {
      EXPECT_EQ(std::get<3>(v), Tries({mereEve_, pereLea}));
    }
  }
  // No session for a class taking no part: nothing.
  EXPECT_TRUE(Gen::SessionsDeLEleve(eve_).empty());
  EXPECT_EQ(Gen::SessionsDeLEleve(lea_), std::vector<std::uint32_t>{session_});
}

// ---- A session's hours moved

class DeplacementSession : public GenerationRencontres {
 protected:
  std::uint32_t Placee(std::uint32_t eleve, std::uint32_t prof, std::int32_t place,
                       std::int32_t duree = 10) {
    const std::uint32_t r = RencontreDe(eleve, prof);
    EXPECT_TRUE(RRE::AllerALaRencontre(r));
    EXPECT_TRUE(RRE::ModifierDureeRencontreCourante(duree));
    EXPECT_TRUE(Calcul::PlacerRencontreCourante(Pose, place, true));
    return r;
  }
};

TEST_F(DeplacementSession, MovingTheStartMovesThePlacedMeetingsOrUnplacesThem) {
  Participer(e_.c6A);
  const std::uint32_t simple = Placee(eve_, dupont_, Soir);
  const std::uint32_t heure = Placee(eve_, martin_, Soir + 25);  // 17h55-18h05 after the move
  TMinutesJour m{};
  RDR::AjouterMinute(m, Soir + 45);
  ASSERT_TRUE(RDR::CreerDisponibiliteRencontre(session_, dupont_, GenreProfesseur, m));
  const std::uint32_t indispo = Placee(paul_, dupont_, Soir + 10);  // 17h40-17h50 after
  Gen::DeplacerRencontresDeLaSession(session_, Soir + 30);
  struct TCas {
    const char* Quoi;
    std::uint32_t Rencontre;
    std::uint8_t Etat;
    std::int32_t Place;
  } cas[] = {
      {"moved by 30 minutes", simple, Pose, Soir + 30},
      {"across a clock hour", heure, NonPlace, RRE::PasDePlace},
      {"on an unavailable minute of its teacher", indispo, NonPlace, RRE::PasDePlace},
  };
  for (const TCas& c : cas) {
    const TRencontre r = CopieArticle(RRE::Unite(), c.Rencontre);
    EXPECT_EQ(r.Etat, c.Etat) << c.Quoi;
    EXPECT_EQ(r.Place, c.Place) << c.Quoi;
  }
}

TEST_F(DeplacementSession, MeetingsOutsideTheHoursAreUnplaced) {
  Participer(e_.c6A);
  const std::uint32_t debut = Placee(eve_, dupont_, Soir);
  const std::uint32_t fin = Placee(eve_, martin_, Soir + 110);
  ASSERT_TRUE(RSR::AllerALaSessionRencontre(session_));
  ASSERT_TRUE(RSR::ModifierDureeSessionRencontreCourante(60));
  Gen::DeposerRencontresHorsSession(session_);
  EXPECT_EQ(CopieArticle(RRE::Unite(), debut).Etat, Pose);
  EXPECT_EQ(CopieArticle(RRE::Unite(), fin).Etat, NonPlace);
  Gen::DeposerRencontresDeLaSession(session_);
  EXPECT_EQ(RRE::NombreDeRencontresPlaceesDeLaSession(session_), 0u);
}

TEST_F(DeplacementSession, TheGapBetweenMeetingsOfATeacherOrAParent) {
  Participer(e_.c6A);
  Placee(eve_, dupont_, Soir);            // ends 17h10
  Placee(paul_, dupont_, Soir + 12, 5);   // Paul's mother, 17h12
  Placee(eve_, martin_, Soir + 40);       // Eve's parents, ends 17h50
  struct TCas {
    bool Professeurs;
    std::int32_t Ecart;
    bool Attendu;
  } cas[] = {
      {true, 0, false}, {true, 2, false}, {true, 3, true}, {true, 5, true},
      {false, 5, false}, {false, 30, false}, {false, 31, true},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(Gen::EcartInterRencontresNonRespecte(session_, c.Professeurs, c.Ecart), c.Attendu)
        << c.Professeurs << " " << c.Ecart;
}

TEST_F(GenerationRencontres, ADuplicateIsUnplacedExtractedAndLinkedWhenAsked) {
  Participer(e_.c6A);
  const std::uint32_t r = RencontreDe(eve_, dupont_);
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(Calcul::PlacerRencontreCourante(Pose, Soir, true));
  ASSERT_TRUE(RRE::AllerALaRencontre(r));
  ASSERT_TRUE(Gen::DupliquerRencontreCourante(true));
  const std::uint32_t copie = RRE::Unite().NumeroCourant();
  ASSERT_NE(copie, r);
  const TRencontre c = CopieArticle(RRE::Unite(), copie), o = CopieArticle(RRE::Unite(), r);
  EXPECT_EQ(c.Etat, NonPlace);
  EXPECT_EQ(c.Place, RRE::PasDePlace);
  EXPECT_TRUE(c.EstExtraite);
  EXPECT_NE(c.Ident, o.Ident);
  EXPECT_EQ(c.PointeurMatiere, o.PointeurMatiere);
  EXPECT_EQ(RRR::NombreDeResponsablesDeLaRencontre(copie), 2u);
}

// ---- The session's changes as the list and the editor make them

class ChangementsSession : public DeplacementSession {
 protected:
  TSessionRencontre Session() const { return CopieArticle(RSR::Unite(), session_); }
  std::vector<std::string> Textes() const { return TextesAffiches(reponses_); }
  bool Fermee(std::int32_t minute) const {
    TGardePosition garde(RDR::Unite());
    return RDR::AllerALaDisponibiliteRencontre(session_, GenreSession, session_) &&
           RDR::MinuteIndisponible(RDR::Unite().Tampon()->MinutesIndisponibles, minute);
  }
  void Fermer(std::int32_t minute) {
    TMinutesJour m{};
    RDR::AjouterMinute(m, minute);
    ASSERT_TRUE(RDR::CreerDisponibiliteRencontre(session_, session_, GenreSession, m));
  }
};

TEST(EditionSession, TheHoursEnteredAreRoundedToFiveMinutesWithinTheDay) {
  struct TCas {
    const char* Quoi;
    std::int32_t Resultat, Attendu;
  } cas[] = {
      {"a start of 17h03 becomes 17h00", Aff::ArrondirDebut(17 * 60 + 3, 120), 17 * 60},
      {"a length of 62 minutes becomes 65", Aff::ArrondirDuree(62, 17 * 60), 65},
      {"from 23h00 the length is at most 60 minutes", Aff::ArrondirDuree(200, 23 * 60), 60},
      {"a length of 1440 leaves only midnight as start", Aff::ArrondirDebut(600, 1440), 0},
      {"a start never ends the session past midnight", Aff::ArrondirDebut(1430, 30), 1410},
      {"a length under 30 minutes becomes 30", Aff::ArrondirDuree(10, 17 * 60), 30},
      {"a session may end at midnight", Aff::ArrondirDuree(1000, 22 * 60), 120},
  };
  for (const TCas& c : cas) EXPECT_EQ(c.Resultat, c.Attendu) << c.Quoi;
  EXPECT_FALSE(Aff::DureeRencontreAdmise(2));
  EXPECT_TRUE(Aff::DureeRencontreAdmise(3));
  EXPECT_TRUE(Aff::DureeRencontreAdmise(30));
  EXPECT_FALSE(Aff::DureeRencontreAdmise(31));
}

// Bad input gets its message and changes nothing.
TEST_F(ChangementsSession, ANameInUseOrABadDayIsRefusedWithItsMessage) {
  ASSERT_TRUE(RSR::CreerSessionRencontre("Autre", Soir, 120, EncodeDate(2025, 11, 21), 10,
                                         WinPeriode::NumeroPeriodeAnneeComplete()));
  const TypeInfosBase& infos = WinPreference::InfosBaseCourante();
  TDateTime jeudi = EncodeDate(2025, 11, 20);
  ASSERT_EQ(Aff::VerifierJourSession(jeudi), 0);
  TDateTime dimanche = EncodeDate(2025, 11, 23), ferie = EncodeDate(2025, 11, 11);
  ASSERT_TRUE(WinJourFerie::CreerJourFerie(ferie, ferie));
  const TDateTime horsAnnee = infos.DateFinAnnee + 30;
  const TSessionRencontre avant = Session();
  struct TCas {
    const char* Quoi;
    std::function<bool()> Saisie;
    int Drapeau;
    std::string Message;
  } cas[] = {
      {"a name in use", [&] { return Aff::ModifierLibelleParSaisie(session_, " Autre "); }, 0,
       "Ce nom est déjà utilisé dans la liste."},
      {"a day outside the year", [&] { return Aff::ModifierJourParSaisie(session_, horsAnnee); },
       Aff::DrapeauHorsAnnee, ""},
      {"a Sunday", [&] { return Aff::ModifierJourParSaisie(session_, dimanche); },
       Aff::DrapeauJourNonOuvre, "Cette date ne correspond pas à un jour ouvré de l'établissement."},
      {"a public holiday", [&] { return Aff::ModifierJourParSaisie(session_, ferie); },
       Aff::DrapeauJourFerie, "Cette date est un jour férié."},
  };
  for (const TCas& c : cas) {
    const std::size_t n = Textes().size();
    EXPECT_FALSE(c.Saisie()) << c.Quoi;
    ASSERT_EQ(Textes().size(), n + 1) << c.Quoi;
    if (!c.Message.empty()) {
      EXPECT_EQ(Textes().back(), c.Message) << c.Quoi;
    } else {
      EXPECT_NE(Textes().back().find("n'appartient pas à l'année scolaire."), std::string::npos);
    }
    const TSessionRencontre apres = Session();
    EXPECT_EQ(std::memcmp(&apres, &avant, sizeof avant), 0) << c.Quoi;
  }
  EXPECT_EQ(Aff::VerifierJourSession(horsAnnee), Aff::DrapeauHorsAnnee);
  EXPECT_EQ(Aff::VerifierJourSession(dimanche), Aff::DrapeauJourNonOuvre);
  EXPECT_EQ(Aff::VerifierJourSession(ferie), Aff::DrapeauJourFerie);
  EXPECT_TRUE(Aff::NomPris("Autre", session_));
  EXPECT_FALSE(Aff::NomPris("Soirée", session_));
  // Good input is written.
  EXPECT_TRUE(Aff::ModifierLibelleParSaisie(session_, "  Soirée des 6e  "));
  EXPECT_EQ(Session().Libelle.vue(), "Soirée des 6e");
  EXPECT_TRUE(Aff::ModifierJourParSaisie(session_, EncodeDate(2025, 11, 18)));
  EXPECT_EQ(Session().Jour, EncodeDate(2025, 11, 18));
}

// 17h00-19h00 with placed meetings: to 16h00-20h00 asks nothing and moves
// nothing; to 18h00-20h00 asks, and on yes moves the meetings and the
// pauses by an hour; a length cut then unplaces what no longer fits and
// cuts the pauses.
TEST_F(ChangementsSession, TheEditorMovesMeetingsAndPausesOnlyWhenTheHoursNoLongerHoldThem) {
  Participer(e_.c6A);
  const std::uint32_t r = Placee(eve_, dupont_, Soir);
  const std::uint32_t tard = Placee(eve_, martin_, Soir + 100);
  Fermer(Soir + 30);
  ASSERT_TRUE(RDR::AllerALaDisponibiliteRencontre(session_, GenreSession, session_));
  ASSERT_TRUE(RDR::AjouterMinuteIndisponible(Soir + 105));
  TSessionRencontre e = Session();
  e.DebutSession = 16 * 60;
  e.Duree = 240;
  EXPECT_TRUE(Aff::ModifierSessionRencontre(session_, e));
  EXPECT_TRUE(Textes().empty());
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Place, Soir);
  EXPECT_TRUE(Fermee(Soir + 30));
  // Back to 17h00-19h00 without moving anything.
  ASSERT_TRUE(RSR::AllerALaSessionRencontre(session_));
  ASSERT_TRUE(RSR::ModifierDebutSessionSessionRencontreCourante(Soir));
  ASSERT_TRUE(RSR::ModifierDureeSessionRencontreCourante(120));
  e = Session();
  e.DebutSession = 18 * 60;
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(Aff::ModifierSessionRencontre(session_, e));
  EXPECT_EQ(Session().DebutSession, Soir);
  EXPECT_EQ(Textes().back(),
            Traduction::Traduire("FicCreationSessionRencontreRisqueDepositionnement"));
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(Aff::ModifierSessionRencontre(session_, e));
  EXPECT_EQ(Session().DebutSession, 18 * 60);
  EXPECT_EQ(Session().Duree, 120);
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Place, Soir + 60);
  EXPECT_EQ(CopieArticle(RRE::Unite(), tard).Place, Soir + 160);
  EXPECT_TRUE(Fermee(Soir + 90));
  EXPECT_TRUE(Fermee(Soir + 165));
  EXPECT_FALSE(Fermee(Soir + 30));
  // Cut to one hour: the late meeting and the pause at 19h45 go.
  EXPECT_TRUE(Aff::ChangerDureeSessionRencontre(session_, 60));
  EXPECT_EQ(CopieArticle(RRE::Unite(), r).Etat, Pose);
  EXPECT_EQ(CopieArticle(RRE::Unite(), tard).Etat, NonPlace);
  EXPECT_TRUE(Fermee(Soir + 90));
  EXPECT_FALSE(Fermee(Soir + 165));
  EXPECT_FALSE(Aff::ChangerDureeSessionRencontre(session_, 60));
}

TEST_F(ChangementsSession, ALongerGapThatMeetingsBreakIsConfirmed) {
  Participer(e_.c6A);
  const std::uint32_t a = Placee(eve_, dupont_, Soir);     // ends 17h10
  const std::uint32_t b = Placee(paul_, dupont_, Soir + 12, 5);
  struct TCas {
    const char* Quoi;
    std::int32_t Reponse;
    bool Ecrit;
    std::uint8_t Etat;
  } cas[] = {
      {"cancel changes nothing", mrCancel, false, Pose},
      {"no writes the gap and keeps the meetings", mrNo, true, Pose},
  };
  for (const TCas& c : cas) {
    reponses_.Repondre(c.Reponse);
    EXPECT_EQ(Aff::ChangerDureeInterRencontres(session_, true, 5), c.Ecrit) << c.Quoi;
    EXPECT_EQ(Session().DureeInterRencontresProfesseurs, c.Ecrit ? 5 : 0) << c.Quoi;
    EXPECT_EQ(CopieArticle(RRE::Unite(), a).Etat, c.Etat) << c.Quoi;
  }
  EXPECT_FALSE(Aff::ChangerDureeInterRencontres(session_, true, 5));  // unchanged
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(Aff::ChangerDureeInterRencontres(session_, true, 10));
  EXPECT_EQ(CopieArticle(RRE::Unite(), a).Etat, NonPlace);
  EXPECT_EQ(CopieArticle(RRE::Unite(), b).Etat, NonPlace);
  // The parents' gap, made shorter, asks nothing.
  const std::size_t n = Textes().size();
  EXPECT_TRUE(Aff::ChangerDureeInterRencontres(session_, false, 5));
  EXPECT_TRUE(Aff::ChangerDureeInterRencontres(session_, false, 0));
  EXPECT_EQ(Textes().size(), n);
  EXPECT_EQ(Session().DureeInterRencontresResponsables, 0);
}

TEST_F(ChangementsSession, ASessionIsDeletedWithItsMeetingsAfterTheUsersYes) {
  Participer(e_.c6A);
  RSR::SessionRencontreCourante() = session_;
  EXPECT_EQ(Aff::TexteAucuneSessionRencontre(), "");
  reponses_.Repondre(mrNo);
  EXPECT_FALSE(Aff::SupprimerSessionAvecConfirmation(session_));
  EXPECT_TRUE(RSR::ExisteSessionRencontre(session_));
  reponses_.Repondre(mrYes);
  EXPECT_TRUE(Aff::SupprimerSessionAvecConfirmation(session_));
  EXPECT_FALSE(RSR::ExisteSessionRencontre(session_));
  EXPECT_EQ(RRE::Unite().Nombre(), 0u);
  EXPECT_EQ(RSR::SessionRencontreCourante(), 0u);
  EXPECT_EQ(Aff::TexteAucuneSessionRencontre(),
            Traduction::Traduire("FicAffRencontreAucuneSession"));
}

// ---- Painting unavailable minutes

// Painting from 9:10 to 10:25 over two hour columns changes 9:10-9:29 and
// 10:10-10:29, not the whole span; minutes outside the session are never
// written.
TEST_F(ChangementsSession, APaintingIsARectangleOfMinutesWithinTheSession) {
  ASSERT_TRUE(RSR::AllerALaSessionRencontre(session_));
  ASSERT_TRUE(RSR::ModifierDebutSessionSessionRencontreCourante(9 * 60 + 10));
  ASSERT_TRUE(RSR::ModifierDureeSessionRencontreCourante(90));  // 9:10-10:40
  // Grid minutes from the session's first clock hour (9:00).
  const std::vector<std::int32_t> m = Aff::MinutesPeintes(session_, 10, 60 + 25);
  std::vector<std::int32_t> attendu;
  for (int x = 9 * 60 + 10; x <= 9 * 60 + 29; ++x) attendu.push_back(x);
  for (int x = 10 * 60 + 10; x <= 10 * 60 + 29; ++x) attendu.push_back(x);
  EXPECT_EQ(m, attendu);
  // Before the start: 9:00-9:09 left out.
  EXPECT_EQ(Aff::MinutesPeintes(session_, 0, 5).size(), 0u);
  EXPECT_EQ(Aff::MinutesPeintes(session_, 5, 15).front(), 9 * 60 + 10);
}

TEST_F(ChangementsSession, TwoTeachersShownAMinuteOfOneIsHatchedAndFreedForBoth) {
  const std::vector<std::uint32_t> profs = {dupont_, martin_};
  Aff::PeindreIndisponibilites(session_, GenreProfesseur, {dupont_}, {Soir + 5, Soir + 6}, true);
  std::vector<std::uint32_t> w = Aff::MasqueIndisponibilites(session_, GenreProfesseur, profs);
  EXPECT_EQ(w[Soir + 5] & 0x30000000u, 0x20000000u);  // some, not all
  EXPECT_EQ(w[Soir + 7] & 0x30000000u, 0x10000000u);  // none
  Aff::PeindreIndisponibilites(session_, GenreProfesseur, profs, {Soir + 6}, true);
  w = Aff::MasqueIndisponibilites(session_, GenreProfesseur, profs);
  EXPECT_EQ(w[Soir + 6] & 0x30000000u, 0x30000000u);  // all
  // Made available for both: Martin's record loses its only minute and goes.
  Aff::PeindreIndisponibilites(session_, GenreProfesseur, profs, {Soir + 5, Soir + 6}, false);
  EXPECT_FALSE(RDR::AllerALaDisponibiliteRencontre(session_, GenreProfesseur, martin_));
  EXPECT_FALSE(RDR::AllerALaDisponibiliteRencontre(session_, GenreProfesseur, dupont_));
  // The session's own pauses.
  Aff::PeindreIndisponibilites(session_, GenreSession, {session_}, {Soir + 30}, true);
  EXPECT_TRUE(Fermee(Soir + 30));
  w = Aff::MasqueIndisponibilites(session_, GenreSession, {session_});
  EXPECT_TRUE(w[Soir + 30] & 0x40000000u);
  EXPECT_FALSE(w[Soir + 31] & 0x40000000u);
}

}  // namespace
}  // namespace zem::tests
