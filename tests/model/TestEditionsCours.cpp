// The edits of the courses on the small school: the deletion of any record
// of the school leaves every table sound; a deletion or a family setter that
// fails part way leaves the base as it was; the course checks (broken
// record, message, correction); group identifiers and counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EcoleDeTest.h"
#include "OutilsTables.h"
#include "SallesDeTest.h"
#include "framework/Garde.h"
#include "model/UniteTable.h"
#include "model/WinTraitement.h"
#include "model/WinTranslation.h"
#include "model/courses/WinCours.h"
#include "model/relations/WinAffDomaine.h"
#include "model/courses/WinDisponibilite.h"
#include "model/courses/WinFrequence.h"
#include "model/courses/WinPeriode.h"
#include "model/courses/WinRelationCoursRessource.h"
#include "model/relations/WinDerniereModifAbsenceCours.h"
#include "model/relations/WinDomaine.h"
#include "model/relations/WinPreference.h"
#include "model/relations/WinRelationCours.h"
#include "model/resources/WinCalendrier.h"
#include "model/resources/WinClasse.h"
#include "model/resources/WinMatiere.h"
#include "model/resources/WinProfesseur.h"
#include "model/resources/WinSalle.h"
#include "store/WinBase.h"
#include "store/WinFusion.h"
#include "store/Xi.h"

namespace zem::tests::editions {
namespace {

namespace C = WinCours;
namespace L = WinRelationCoursRessource;
namespace RC = WinRelationCours;

const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);

// Every record of every built table, by table and number: what a change
// that failed must leave as it found it.
using Photo =
    std::map<std::string, std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>>;

Photo PhotoDesTables() {
  Photo photo;
  for (TUniteTable* u : UniteTable::Unites()) {
    if (!u->Handle()) continue;
    auto& articles = photo[u->Nom()];
    const std::uint32_t taille = u->Description().TailleArticle;
    u->Parcourir(0, [&] {
      const auto* a = static_cast<const std::uint8_t*>(u->Handle());
      articles.emplace_back(u->NumeroCourant(), std::vector<std::uint8_t>(a, a + taille));
      return false;
    });
  }
  return photo;
}

// The changes of the store the tests make fail, for the time of a scope.
class Pannes {
 public:
  explicit Pannes(Xi::TInjecteur injecteur) { Xi::DefinirInjecteur(std::move(injecteur)); }
  ~Pannes() { Xi::DefinirInjecteur({}); }
  Pannes(const Pannes&) = delete;
  Pannes& operator=(const Pannes&) = delete;
};

// Fails the n-th change of that kind of the store of a table (from 1).
Xi::TInjecteur PanneAuRang(const char* table, char operation, int rang) {
  void* h = UniteTable::Trouver(table)->Handle();
  return [h, operation, rang, vus = 0](char o, const void* handle) mutable {
    return o == operation && handle == h && ++vus == rang;
  };
}

// The small school with its teachers, rooms and courses: every course has at
// least two resources, so that none is left without one when one goes.
class EditionsDesCours : public SurEcoleDeTest {
 protected:
  void SetUp() override {
    SurEcoleDeTest::SetUp();
    ASSERT_TRUE(Completer());
  }

  bool Completer() {
    ponderation_ = ArticleDe("PONDERATION", 6);
    if (!WinMatiere::CreerMatiere("FR", "Français")) return false;
    matiere_ = WinMatiere::Unite().NumeroCourant();
    dupont_ = Professeur("Dupont");
    martin_ = Professeur("Martin");
    s1_ = NouvelleSalle("S1");
    labo_ = NouvelleSalle("Labo", 2);
    francais_ = Cours({{dupont_, L::Professeur}, {e_.c6A, L::Classe}, {s1_, L::Salle}});
    anglais_ =
        Cours({{martin_, L::Professeur}, {e_.anglais, L::PartieDeClasse}, {labo_, L::Salle}});
    // A course of a group has its group's components too.
    euro_ = Cours({{dupont_, L::Professeur},
                   {e_.euro, L::Groupe},
                   {e_.c5B, L::Classe},
                   {e_.anglais, L::PartieDeClasse}});
    cinquieme_ = Cours({{martin_, L::Professeur}, {e_.c5B, L::Classe}, {s1_, L::Salle}});
    pere_ = Cours({{e_.soutien, L::Groupe}, {martin_, L::Professeur}, {e_.g1, L::PartieDeClasse}});
    fils1_ = Cours({{martin_, L::Professeur}, {e_.g1, L::PartieDeClasse}});
    fils2_ = Cours({{dupont_, L::Professeur}, {e_.g2, L::PartieDeClasse}});
    if (!francais_ || !anglais_ || !euro_ || !cinquieme_ || !pere_ || !fils1_ || !fils2_)
      return false;
    for (const std::uint32_t f : {fils1_, fils2_})
      if (!RC::CreerRelationCours(pere_, f) || !Parente(f, C::CoursFils)) return false;
    if (!Parente(pere_, C::CoursPereDeFils)) return false;
    // An availability of a course and a dated change of one of its occurrences.
    // The school year of the base, whose weeks an availability must meet.
    WinPreference::InfosBaseCourante().SemainesAnnee = TypeDomaineHebdomadaire::Intervalle(1, 44);
    if (!WinDisponibilite::CreerDisponibilite(3, francais_, 2, 0, 1, Annee)) return false;
    if (!C::AllerAuCours(euro_)) return false;
    WinDerniereModifAbsenceCours::MemoriserModificationAbsence(dupont_, 0, 1.0, 2.0);
    return true;
  }

  // The school again in a new base.
  void NouvelleEcole() {
    bases_.Nouvelle();
    e_ = EcoleDeTest{};
    ASSERT_TRUE(e_.Construire());
    ASSERT_TRUE(Completer());
  }

  static std::uint32_t Professeur(const char* nom) {
    return WinProfesseur::CreerProfesseur(nom, "A") ? WinProfesseur::Unite().NumeroCourant() : 0;
  }
  std::uint32_t Cours(std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> ressources) {
    if (!C::CreerCours(C::Enseignement, matiere_, ponderation_) || !CoursSainCourant()) return 0;
    C::NouvelIdentifiantCoursCourant();
    const std::uint32_t cours = C::Unite().NumeroCourant();
    for (const auto& [numero, genre] : ressources)
      if (!L::CreerRelation(cours, numero, genre, Annee)) return 0;
    return cours;
  }
  // A child's place counts from its parent's: it starts with it.
  static bool Parente(std::uint32_t cours, std::uint8_t parente) {
    if (!C::AllerAuCours(cours)) return false;
    C::Unite().Tampon()->Parente = parente;
    if (parente == C::CoursFils) C::Unite().Tampon()->Place = 0;
    return Xi::Modifier(C::Unite().Handle());
  }

  // Base 1 merged into base 0 (current afterwards). The weightings are kept
  // as bytes, which a merge does not take: base 1's stands for base 0's.
  bool FusionnerLaBase1(std::uint32_t ponderation, TDonneesFusion* donnees) {
    NetBase::BaseCourante = 0;
    TGarde<TNetBase::THookFusion> garde(WinBase::Services.AvantPhaseFusion);
    WinBase::Services.AvantPhaseFusion = [precedent = WinBase::Services.AvantPhaseFusion,
                                          ponderation,
                                          this](TNetBase& s, TNetBase& c, TContexteFusion& x) {
      const bool ok = !precedent || precedent(s, c, x);
      if (x.ModeCourant == 1)
        WinTranslation::MemoriserCorrespondance(UniteTable::Trouver("PONDERATION")->Handle(),
                                                ponderation, ponderation_);
      return ok;
    };
    const bool ok = NetBase::Base(0)->Fusionner(NetBase::Base(1), 1, donnees);
    NetBase::BaseCourante = 0;
    return ok;
  }

  std::uint32_t ponderation_ = 0, matiere_ = 0, dupont_ = 0, martin_ = 0, s1_ = 0, labo_ = 0;
  std::uint32_t francais_ = 0, anglais_ = 0, euro_ = 0, cinquieme_ = 0, pere_ = 0, fils1_ = 0,
                fils2_ = 0;
};

TEST_F(EditionsDesCours, DeletingAnyRecordOfTheSchoolLeavesEveryTableSound) {
  struct Cas {
    const char* Quoi;
    const char* Table;
    std::function<std::uint32_t()> Numero;
  };
  const Cas cas[] = {
      {"a simple course", "COURS", [this] { return francais_; }},
      {"a course with an absence's record", "COURS", [this] { return euro_; }},
      {"a parent course", "COURS", [this] { return pere_; }},
      {"a child course", "COURS", [this] { return fils1_; }},
      {"a teacher", "PROFESSEUR", [this] { return martin_; }},
      {"a class with partitions", "CLASSE", [this] { return e_.c6A; }},
      {"a class in a group", "CLASSE", [this] { return e_.c5B; }},
      {"a part", "PARTIEDECLASSE", [this] { return e_.g1; }},
      {"a part in a group", "PARTIEDECLASSE", [this] { return e_.anglais; }},
      {"a group", "GROUPE", [this] { return e_.euro; }},
      {"a room", "SALLE", [this] { return s1_; }},
      {"a room group", "SALLE", [this] { return labo_; }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    NouvelleEcole();
    ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});
    const std::uint32_t numero = k.Numero();
    ASSERT_TRUE(UniteTable::Trouver(k.Table)->Supprimer(numero, false));
    EXPECT_FALSE(UniteTable::Trouver(k.Table)->Existe(numero));
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  EXPECT_TRUE(Textes().empty());
}

TEST_F(EditionsDesCours, ACourseDeletionTakesItsFamilyAndWhatReferredToIt) {
  const std::uint32_t liens = L::NombreDeRelations();
  ASSERT_TRUE(C::SupprimerCours(pere_, false));
  for (const std::uint32_t c : {pere_, fils1_, fils2_}) EXPECT_FALSE(C::ExisteCours(c));
  EXPECT_EQ(RC::NombreDeRelationsCours(), 0u);
  EXPECT_EQ(L::NombreDeRelations(), liens - 7);
  // The last child gone, its parent is a simple course heading its family.
  NouvelleEcole();
  ASSERT_TRUE(C::SupprimerCours(fils1_, false));
  ASSERT_TRUE(C::SupprimerCours(fils2_, false));
  EXPECT_EQ(C::ParenteCours(pere_), C::CoursSimple);
  EXPECT_EQ(C::CoursPereCours(pere_), pere_);
  // The availability and the absence's record go with their course.
  ASSERT_TRUE(C::SupprimerCours(francais_, false));
  ASSERT_TRUE(C::SupprimerCours(euro_, false));
  EXPECT_EQ(WinDisponibilite::NombreDeDisponibilites(), 0u);
  EXPECT_EQ(WinDerniereModifAbsenceCours::NombreDeDernieresModifsAbsenceCours(), 0u);
}

TEST_F(EditionsDesCours, ADeletionThatFailsPartWayLeavesTheBaseAsItWas) {
  struct Cas {
    const char* Quoi;
    const char* Table;
    char Operation;
    int Rang;
  };
  // The course's own record, a child's record, a link deep in the cascade,
  // the parent-child link, the child's detaching.
  const Cas cas[] = {
      {"the parent's record", "COURS", 'S', 3},
      {"the first child's record", "COURS", 'S', 1},
      {"a link of the second child", "RELATIONCOURSRESSOURCE", 'S', 6},
      {"a parent-child link", "RELATIONCOURS", 'S', 2},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    const Photo avant = PhotoDesTables();
    {
      Pannes pannes(PanneAuRang(k.Table, k.Operation, k.Rang));
      EXPECT_FALSE(C::SupprimerCours(pere_, false));
    }
    EXPECT_TRUE(PhotoDesTables() == avant);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // Without a failure the same deletion goes through.
  EXPECT_TRUE(C::SupprimerCours(pere_, false));
  EXPECT_FALSE(C::ExisteCours(fils2_));
}

TEST_F(EditionsDesCours, TheCalendarOfAFamilyChangesWholeOrNotAtAll) {
  const std::uint32_t calendrier = CalendrierDeTest("Lycée", 1);
  ASSERT_NE(calendrier, 0u);
  {
    // The second child cannot be written: the parent and the first child
    // keep their calendar.
    const Photo avant = PhotoDesTables();
    Pannes pannes(PanneAuRang("COURS", 'M', 3));
    ASSERT_TRUE(C::AllerAuCours(fils1_));
    EXPECT_FALSE(C::ModifierCalendrierCoursCourant(calendrier));
    EXPECT_TRUE(PhotoDesTables() == avant);
    EXPECT_EQ(C::Unite().NumeroCourant(), fils1_);
  }
  // Set on a child, the whole family takes it.
  EXPECT_TRUE(C::ModifierCalendrierCours(fils1_, calendrier));
  for (const std::uint32_t c : {pere_, fils1_, fils2_})
    EXPECT_EQ(C::CalendrierCours(c), calendrier);
  EXPECT_EQ(C::CalendrierCours(francais_), 0u);
  // Not a class-council session's, nor a calendar that is none.
  EXPECT_FALSE(C::ModifierCalendrierCours(francais_, 999));
  ASSERT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
  EXPECT_FALSE(C::ModifierCalendrierCoursCourant(calendrier));
}

// A course is made only of a weighting and a subject that exist; while the
// weightings are kept as bytes they have no default record, and 0 passes.
TEST_F(EditionsDesCours, ACourseIsMadeOfAWeightingAndASubjectThatExist) {
  struct Cas {
    const char* quoi;
    std::uint32_t matiere, ponderation;
    bool cree;
  };
  const Cas cas[] = {
      {"both exist", matiere_, ponderation_, true},
      {"no such weighting", matiere_, 999, false},
      {"no such subject", 999, ponderation_, false},
      {"weighting 0, no weighting", matiere_, 0, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    const std::uint32_t avant = C::NombreDeCours();
    EXPECT_EQ(C::CreerCours(C::Enseignement, k.matiere, k.ponderation), k.cree);
    EXPECT_EQ(C::NombreDeCours(), avant + (k.cree ? 1 : 0));
    EXPECT_TRUE(WinTraitement::Commandes().empty());
    if (k.cree) {
      EXPECT_EQ(C::Unite().Tampon()->Ponderation, k.ponderation);
    }
  }
}

// A child taken from its parent stands where it stood in the week; the child
// of a parent off the grid is at no place.
TEST_F(EditionsDesCours, ADetachedChildTakesItsAbsolutePlaceAtMostNoPlace) {
  const std::int32_t p = C::PlaceNonPlace();
  struct Cas {
    const char* quoi;
    std::int32_t placePere, placeFils;
    std::int32_t attendue;
  };
  const Cas cas[] = {
      {"placed parent", 10, 2, 12},
      {"parent not placed", p, 2, p},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.quoi);
    NouvelleEcole();
    ASSERT_TRUE(C::AllerAuCours(pere_));
    C::Unite().Tampon()->Place = k.placePere;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    ASSERT_TRUE(C::AllerAuCours(fils1_));
    C::Unite().Tampon()->Place = k.placeFils;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    ASSERT_TRUE(RC::AllerALaRelationCours(pere_, fils1_));
    ASSERT_TRUE(RC::SupprimerRelationCoursCourante(false));
    const TCours fils = CopieArticle(C::Unite(), fils1_);
    EXPECT_EQ(fils.Place, k.attendue);
    EXPECT_EQ(fils.Parente, C::CoursSimple);
    EXPECT_EQ(fils.CoursPere, fils1_);
  }
}

TEST_F(EditionsDesCours, AWeightingGoesToTheChildrenThatHadTheParentsOne) {
  const std::uint32_t autre = InsererArticleDe("PONDERATION", 61);
  const std::uint32_t troisieme = InsererArticleDe("PONDERATION", 62);
  ASSERT_TRUE(C::AllerAuCours(fils2_));
  C::Unite().Tampon()->Ponderation = troisieme;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_TRUE(C::AllerAuCours(pere_));
  EXPECT_TRUE(C::ModifierPonderationCoursCourant(ponderation_, Annee));  // the same: nothing
  EXPECT_FALSE(C::ModifierPonderationCoursCourant(999, Annee));
  EXPECT_TRUE(C::ModifierPonderationCoursCourant(autre, Annee));
  EXPECT_EQ(C::Unite().Valeur(pere_, &TCours::Ponderation), autre);
  EXPECT_EQ(C::Unite().Valeur(fils1_, &TCours::Ponderation), autre);
  EXPECT_EQ(C::Unite().Valeur(fils2_, &TCours::Ponderation), troisieme);
  // A child that cannot be written: nobody changes.
  const Photo avant = PhotoDesTables();
  Pannes pannes(PanneAuRang("COURS", 'M', 2));
  ASSERT_TRUE(C::AllerAuCours(pere_));
  EXPECT_FALSE(C::ModifierPonderationCoursCourant(ponderation_, Annee));
  EXPECT_TRUE(PhotoDesTables() == avant);
}

// ---------------------------------------------------------------------------
// Checks: a broken course, the message told, the correction.

TEST_F(EditionsDesCours, EachBrokenCourseIsToldAndCorrected) {
  reponses_.ReponseParDefaut(1);
  const std::int32_t p = C::PlaceNonPlace();
  struct Cas {
    const char* Message;
    std::function<void(TCours&)> Abimer;
    bool Supprime;  // the correction cannot mend it: the course is deleted
  };
  const Cas cas[] = {
      {"NumeroDeposePar incorrect pour le cours Cours : N°1;",
       [](TCours& c) { c.CoursDeposePar = 77; }, false},
      {"NumeroLibelle incorrect pour le cours Cours : N°1;", [](TCours& c) { c.LibelleCours = 77; },
       false},
      {"Désynchronisation entre Parente / NumeroCoursPere et les relations cours; Cours : N°1; "
       "Parente = CoursPère; CoursPere = 1;",
       [](TCours& c) { c.Parente = C::CoursPereDeFils; }, false},
      {"Durée 0 pour le cours Cours : N°1;", [](TCours& c) { c.Duree = 0; }, true},
      {"NumeroMatiere incorrect pour le cours Cours : N°1;", [](TCours& c) { c.Matiere = 77; },
       false},
      {"NumeroDiscipline incorrect pour le cours Cours : N°1;",
       [](TCours& c) { c.Discipline = 77; }, false},
      {"NumeroSite incorrect pour le cours Cours : N°1;", [](TCours& c) { c.Site = 77; }, false},
      {"NumeroAlternance incorrect pour le cours Cours : N°1;",
       [](TCours& c) { c.Alternance = 77; }, false},
      {"NumeroCalendrier incorrect pour le cours Cours : N°1;",
       [](TCours& c) { c.Calendrier = 77; }, false},
      {"DomainePotentiel incorrect pour le cours Cours : N°1;",
       [](TCours& c) { c.DomainePotentiel = TypeDomaineHebdomadaire::Intervalle(3, 60); }, false},
      {"Place < NONPLACE pour le cours non placé Cours : N°1;", [](TCours& c) { c.Place = 4; },
       false},
      {"DomaineCours non vide pour le cours non placé Cours : N°1;",
       [](TCours& c) { c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 3); }, false},
      {"PeriodeQ pour le cours placé Cours : N°1;",
       [p](TCours& c) {
         c.Etat = C::Pose, c.Place = p - 5, c.Periode = WinFrequence::SemaineQ;
         c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 52);
       },
       false},
      {"DomaineCours vide pour le cours placé Cours : N°1;",
       [p](TCours& c) { c.Etat = C::Pose, c.Place = p - 5; }, false},
      {"DomaineCours incorrect pour le cours placé Cours : N°1;",
       [p](TCours& c) {
         c.Etat = C::Pose, c.Place = p - 5;
         c.DomaineCours = TypeDomaineHebdomadaire::Intervalle(1, 3);
       },
       false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Message);
    ASSERT_EQ(francais_, 1u);
    const TCours sain = CopieArticle(C::Unite(), francais_);
    ASSERT_TRUE(C::AllerAuCours(francais_));
    k.Abimer(*C::Unite().Tampon());
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    // Told, nothing changed.
    const Photo abime = PhotoDesTables();
    const std::size_t avant = Textes().size();
    EXPECT_FALSE(C::VerifierCoursCourant(false, true));
    ASSERT_EQ(Textes().size(), avant + 1);
    EXPECT_EQ(Textes().back(), k.Message);
    EXPECT_TRUE(PhotoDesTables() == abime);
    // Corrected (or deleted): the table then holds only sound courses.
    C::VerifierCoursCourant(true, false);
    EXPECT_EQ(C::ExisteCours(francais_), !k.Supprime);
    EXPECT_TRUE(C::VerifierTableCours(false, false));
    // The course as it was for the next case.
    if (k.Supprime) {
      NouvelleEcole();
    } else {
      ASSERT_TRUE(C::AllerAuCours(francais_));
      *C::Unite().Tampon() = sain;
      ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    }
  }
}

TEST_F(EditionsDesCours, AChildOutOfStepWithItsParentAndACourseWithoutResource) {
  reponses_.ReponseParDefaut(1);
  // A child whose state differs from its parent's takes the parent's.
  ASSERT_TRUE(C::AllerAuCours(fils1_));
  C::Unite().Tampon()->Etat = C::EnEchec;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  EXPECT_FALSE(C::VerifierCoursCourant(true, true));
  EXPECT_EQ(Textes().back(), "Etat cours fils différent de l'état de son père Cours : N°6;");
  EXPECT_EQ(C::EtatCours(fils1_), C::EtatCours(pere_));
  // A course left without resource is only told.
  L::Unite().Parcourir(0, [&] {
    if (L::Unite().Tampon()->Cours == euro_) {
      EXPECT_TRUE(L::SupprimerRelationCourante(true));
    }
    return false;
  });
  ASSERT_TRUE(C::AllerAuCours(euro_));
  EXPECT_FALSE(C::VerifierCoursCourant(true, true));
  EXPECT_EQ(Textes().back(), "Cours sans ressource Cours : N°3;");
  EXPECT_TRUE(C::ExisteCours(euro_));
}

// The checks whose correction is not a field put back: the end of the day
// (a child ended with its parent, or its parent made to fail), the group
// name a single teacher takes from the GEP services, co-teaching, a
// session's class council. Each case breaks a sound school; the message
// told, then what the correction leaves; a second pass of corrections then
// leaves every table sound.
TEST_F(EditionsDesCours, TheChecksOfTheDayTheTeachersAndTheCouncils) {
  reponses_.ReponseParDefaut(1);
  const std::int32_t p = C::PlaceNonPlace();
  const std::int32_t parJour = WinPreference::DimensionsGrille(0).PlacesParJour;
  struct Cas {
    const char* Quoi;
    std::function<std::uint32_t()> Abimer;  // the broken course
    std::vector<std::string> Messages;      // told, then told while correcting
    std::function<void(std::uint32_t)> Apres;
  };
  const auto modifier = [](std::uint32_t cours, const std::function<void(TCours&)>& f) {
    EXPECT_TRUE(C::AllerAuCours(cours));
    f(*C::Unite().Tampon());
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
  };
  const auto lienProfesseur = [this](std::uint32_t cours) {
    std::uint32_t lien = 0;
    L::Unite().Parcourir(0, [&] {
      const TRelationCoursRessource& l = *L::Unite().Tampon();
      if (l.Cours == cours && l.GenreRessource == L::Professeur) lien = L::Unite().NumeroCourant();
      return lien != 0;
    });
    return lien;
  };
  const Cas cas[] = {
      {"a course ending after its day",
       [&] {
         // The last place of the first day, for two places.
         EXPECT_TRUE(C::AllerAuCours(francais_));
         C::PlacerCoursCourant(C::Pose, true, Annee, WinFrequence::SemaineAB, parJour - 1);
         return francais_;
       },
       {"Le cours finit au dela de la fin de la journée Cours : N°1;"},
       [p](std::uint32_t c) {
         EXPECT_EQ(C::EtatCours(c), C::NonPlace);
         EXPECT_EQ(C::Unite().Valeur(c, &TCours::Place), p);
         EXPECT_TRUE(C::DomaineCoursCours(c).Vide());
       }},
      {"a child ending after its parent is shortened",
       [&] {
         modifier(fils1_, [](TCours& c) { c.Place = 1; });
         return fils1_;
       },
       {"Le cours fils finit au dela de son père Cours : N°6;"},
       [](std::uint32_t c) { EXPECT_EQ(C::DureeCours(c), 1); }},
      {"a child starting after its parent's end",
       [&] {
         modifier(fils1_, [](TCours& c) { c.Place = 3; });
         return fils1_;
       },
       {"Le cours fils finit au dela de son père Cours : N°6;",
        "Correction impossible pour le cours Cours : N°6; cours père mis en échec et "
        "dépersonnalisé."},
       [this, p](std::uint32_t c) {
         // The parent, made to fail, takes its children back.
         EXPECT_FALSE(C::ExisteCours(c));
         EXPECT_EQ(C::Unite().Valeur(pere_, &TCours::Parente), C::CoursSimple);
         EXPECT_EQ(C::EtatCours(pere_), C::EnEchec);
         EXPECT_EQ(C::Unite().Valeur(pere_, &TCours::Place), p);
       }},
      {"a group name no GEP service gives",
       [&] {
         C::Services.NomGroupeServicesGEP = [] { return std::string("G1"); };
         EXPECT_TRUE(L::ModifierNomGroupeRelation(lienProfesseur(francais_), "X"));
         return francais_;
       },
       {"Le cours à un seul professeur non fils n°1 a une précision de Groupe non issue des "
        "services GEP"},
       [&](std::uint32_t) {
         EXPECT_EQ(
             L::Unite().Valeur(lienProfesseur(francais_), &TRelationCoursRessource::NomGroupe),
             std::string_view());
       }},
      {"a co-teaching course with one teacher",
       [&] {
         modifier(francais_, [](TCours& c) { c.CoEnseignement = true; });
         return francais_;
       },
       {"Le cours de co-enseignement n°1 ne respecte pas les contraintes liées au "
        "co-enseignement ZEM"},
       [](std::uint32_t c) { EXPECT_FALSE(C::Unite().Valeur(c, &TCours::CoEnseignement)); }},
      {"a session without its class council",
       [&] {
         C::Services.AllerAuConseilDuCoursCourant = [] { return false; };
         EXPECT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
         return C::Unite().NumeroCourant();
       },
       {"Le conseil de classe n'existe pas pour le cours Cours : N°8;",
        "Correction impossible pour le cours Cours : N°8;"},
       [](std::uint32_t c) { EXPECT_FALSE(C::ExisteCours(c)); }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    NouvelleEcole();
    reponses_.ReponseParDefaut(1);
    const std::uint32_t cours = k.Abimer();
    ASSERT_TRUE(C::AllerAuCours(cours));
    const std::size_t avant = Textes().size();
    const Photo abime = PhotoDesTables();
    EXPECT_FALSE(C::VerifierCoursCourant(false, true));
    EXPECT_TRUE(PhotoDesTables() == abime);
    ASSERT_TRUE(C::AllerAuCours(cours));
    C::VerifierCoursCourant(true, true);
    const std::vector<std::string> textes = Textes();
    ASSERT_EQ(textes.size(), avant + 1 + k.Messages.size());
    EXPECT_EQ(textes[avant], k.Messages.front());
    EXPECT_EQ(std::vector<std::string>(textes.begin() + static_cast<std::ptrdiff_t>(avant) + 1,
                                       textes.end()),
              k.Messages);
    k.Apres(cours);
    C::VerifierTableCours(true, false);
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // The GEP services' own name, or no such services: nothing is told.
  NouvelleEcole();
  EXPECT_TRUE(L::ModifierNomGroupeRelation(lienProfesseur(francais_), "G1"));
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_TRUE(C::VerifierCoursCourant(false, true));
  C::Services.NomGroupeServicesGEP = [] { return std::string("G1"); };
  EXPECT_TRUE(C::VerifierCoursCourant(false, true));
}

// A course with two teachers: a group of it sees one of them at most, the
// others named by precisions; the correction names them.
TEST_F(EditionsDesCours, AGroupSeesOneTeacherOfItsCourseAtMost) {
  reponses_.ReponseParDefaut(1);
  ASSERT_TRUE(L::CreerRelation(euro_, martin_, L::Professeur, Annee));
  ASSERT_TRUE(C::Services.VerifierGroupesProfesseursCoursCourant);
  ASSERT_TRUE(C::AllerAuCours(euro_));
  const Photo avant = PhotoDesTables();
  EXPECT_FALSE(C::Services.VerifierGroupesProfesseursCoursCourant(false, true));
  EXPECT_TRUE(PhotoDesTables() == avant);
  ASSERT_FALSE(Textes().empty());
  EXPECT_EQ(Textes().back(),
            "Le groupe numéro " +
                UniteTable::Trouver("GROUPE")->Decrire(e_.euro, {0, 3}, {}, 0, false, false) +
                " voit plusieurs professeurs du cours numéro :Cours : N°3;");
  ASSERT_TRUE(C::AllerAuCours(euro_));
  EXPECT_TRUE(C::Services.VerifierGroupesProfesseursCoursCourant(true, false));
  EXPECT_TRUE(C::Services.VerifierGroupesProfesseursCoursCourant(false, false));
  EXPECT_TRUE(C::ExisteCours(euro_));
  // The group's components follow its precisions through the links' check.
  L::Unite().VerifierTable(true, false);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  // A course with one teacher, a child course: nothing to see.
  for (const std::uint32_t c : {francais_, fils2_}) {
    ASSERT_TRUE(C::AllerAuCours(c));
    EXPECT_TRUE(C::Services.VerifierGroupesProfesseursCoursCourant(false, true));
  }
}

// ---------------------------------------------------------------------------
// Copies on weeks, placing again, durations, distribution flag

// Two records of the store alike, byte for byte.
bool Memes(const TCours& a, const TCours& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The resources of a course's links, by genre and number.
std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesDe(std::uint32_t cours) {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> r;
  L::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& l = *L::Unite().Tampon();
    if (l.Cours == cours) r.emplace_back(l.GenreRessource, l.Ressource);
    return false;
  });
  std::sort(r.begin(), r.end());
  return r;
}

TEST_F(EditionsDesCours, ACourseIsCopiedOntoItsWeeksWithItsLinksAndChildren) {
  struct Cas {
    const char* Quoi;
    std::function<std::uint32_t()> Source;
    TypeDomaineHebdomadaire Semaines;
    bool SansSalles;
    bool Copie;  // a copy is made
    bool Fait;
  };
  const C::TPlacementCopie plan{C::NonPlace, 0, 1, WinFrequence::SemaineAB};
  const Cas cas[] = {
      {"a simple course", [this] { return francais_; }, Annee, false, true, true},
      {"a simple course without its rooms", [this] { return francais_; }, Annee, true, true, true},
      {"a parent course", [this] { return pere_; }, Annee, false, true, true},
      {"weeks the course does not meet", [this] { return francais_; }, {}, false, false, false},
      {"a child without a planned placement", [this] { return fils1_; }, Annee, false, false,
       false},
      {"a child where the complex course plans it",
       [this, plan] {
         C::Services.PlacementCopieCoursFils = [plan](const TypeDomaineHebdomadaire&) {
           return plan;
         };
         return fils1_;
       },
       Annee, false, true, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    NouvelleEcole();
    const std::uint32_t source = k.Source();
    const TCours avant = CopieArticle(C::Unite(), source);
    const std::uint32_t disponibilites = WinDisponibilite::NombreDeDisponibilites();
    const std::uint32_t nombre = C::NombreDeCours();
    const std::uint32_t dernier = C::DernierIdentifiantCours();
    const Photo photo = PhotoDesTables();
    ASSERT_TRUE(C::AllerAuCours(source));
    bool fait = false;
    std::vector<std::uint32_t> cles;
    const auto trier = WinAffDomaine::Services.CalculerClesTriCoursCourant;
    WinAffDomaine::Services.CalculerClesTriCoursCourant = [&] {
      cles.push_back(C::Unite().NumeroCourant());
    };
    const std::uint32_t copie =
        C::DupliquerCoursSurSemaines(std::nullopt, k.Semaines, k.SansSalles, true, fait);
    WinAffDomaine::Services.CalculerClesTriCoursCourant = trier;
    EXPECT_EQ(fait, k.Fait);
    EXPECT_TRUE(Memes(CopieArticle(C::Unite(), source), avant));
    if (!k.Copie) {
      EXPECT_EQ(copie, 0u);
      EXPECT_TRUE(PhotoDesTables() == photo);
      EXPECT_EQ(C::Unite().NumeroCourant(), source);
      continue;
    }
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(C::Unite().NumeroCourant(), copie);
    const TCours c = CopieArticle(C::Unite(), copie);
    EXPECT_EQ(c.Etat, C::NonPlace);
    EXPECT_TRUE(c.DomaineCours.Vide());
    EXPECT_EQ(c.DomainePotentiel, avant.DomainePotentiel);
    EXPECT_EQ(c.IdentifiantCours, dernier + 1);
    // The same resources, rooms aside when asked.
    auto attendues = RessourcesDe(source);
    if (k.SansSalles) std::erase_if(attendues, [](const auto& r) { return r.first == L::Salle; });
    EXPECT_EQ(RessourcesDe(copie), attendues);
    if (avant.Parente == C::CoursFils) {
      EXPECT_EQ(c.Parente, C::CoursFils);
      EXPECT_EQ(c.CoursPere, pere_);
      EXPECT_EQ(c.Duree, 1);
      EXPECT_EQ(RC::CoursPere(copie), pere_);
    } else {
      EXPECT_TRUE(c.EstExtrait);
      EXPECT_EQ(c.CoursPere, copie);
      EXPECT_EQ(c.Place, C::PlaceNonPlace());
      // The copy takes its own sort keys.
      EXPECT_NE(std::find(cles.begin(), cles.end(), copie), cles.end());
    }
    if (avant.Parente == C::CoursPereDeFils) {
      // Two children under the copy, two copies of the children.
      EXPECT_EQ(C::NombreDeCours(), nombre + 3);
      EXPECT_EQ(RC::NombreDeCoursFils(copie), 2u);
      EXPECT_EQ(RC::NombreDeCoursFils(pere_), 2u);
    }
    if (source == francais_) {
      EXPECT_EQ(WinDisponibilite::NombreDeDisponibilites(), disponibilites + 1);
    }
    EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
  }
  // A link that cannot be made: nothing is left of the copy.
  NouvelleEcole();
  const Photo photo = PhotoDesTables();
  {
    Pannes pannes(PanneAuRang("RELATIONCOURSRESSOURCE", 'I', 3));
    ASSERT_TRUE(C::AllerAuCours(pere_));
    bool fait = false;
    EXPECT_EQ(C::DupliquerCoursSurSemaines(3, Annee, false, false, fait), 0u);
  }
  EXPECT_TRUE(PhotoDesTables() == photo);
  EXPECT_EQ(C::Unite().NumeroCourant(), pere_);
}

// A child's copy takes its links with their own values: the weighting its
// teacher's link carries stays on the copy's.
TEST_F(EditionsDesCours, AChildsCopyKeepsTheValuesOfItsLinks) {
  for (const std::uint32_t n : L::RelationsDuCours(fils1_)) {
    ASSERT_TRUE(L::Unite().AllerA(n));
    if (L::Unite().Tampon()->GenreRessource == L::Professeur) {
      ASSERT_TRUE(L::Unite().Modifier(L::ChampPonderation, ponderation_));
    }
  }
  const C::TPlacementCopie plan{C::NonPlace, 0, 1, WinFrequence::SemaineAB};
  const auto ancien = C::Services.PlacementCopieCoursFils;
  C::Services.PlacementCopieCoursFils = [plan](const TypeDomaineHebdomadaire&) { return plan; };
  ASSERT_TRUE(C::AllerAuCours(fils1_));
  bool fait = false;
  const std::uint32_t copie = C::DupliquerCoursSurSemaines(std::nullopt, Annee, false, true, fait);
  C::Services.PlacementCopieCoursFils = ancien;
  ASSERT_NE(copie, 0u);
  int professeurs = 0;
  for (const std::uint32_t n : L::RelationsDuCours(copie)) {
    if (L::Unite().Valeur(n, &TRelationCoursRessource::GenreRessource) != L::Professeur) continue;
    ++professeurs;
    EXPECT_EQ(L::Unite().Valeur(n, &TRelationCoursRessource::Ponderation), ponderation_);
  }
  EXPECT_EQ(professeurs, 1);
}

TEST_F(EditionsDesCours, PlacingOrUnplacingACourseIsToldToTheExport) {
  std::vector<int> exports;
  const TGarde<std::function<void(int)>> garde(UniteTable::Services.SignalerModificationExport,
                                               [&](int genre) { exports.push_back(genre); });
  ASSERT_TRUE(C::AllerAuCours(francais_));
  C::PlacerCoursCourant(C::Pose, true, Annee, WinFrequence::SemaineAB, 3);
  EXPECT_EQ(exports, std::vector<int>{0});
  C::PlacerCoursCourant(C::NonPlace, false, Annee, WinFrequence::SemaineAB, C::PlaceNonPlace());
  EXPECT_EQ(exports, (std::vector<int>{0, 0}));
}

// Every way the timetable of a course changes reaches the export as a change
// of the timetable (never of the absences); what the export does not follow
// tells it nothing.
TEST_F(EditionsDesCours, EveryChangeOfATimetableIsToldToTheExport) {
  std::vector<int> exports;
  const TGarde<std::function<void(int)>> garde(UniteTable::Services.SignalerModificationExport,
                                               [&](int genre) { exports.push_back(genre); });
  const auto salle = [this] {
    const std::vector<std::uint32_t> liens = L::RelationsDuCours(francais_, L::Salle);
    return !liens.empty() && L::Unite().AllerA(liens.front());
  };
  struct Cas {
    const char* Quoi;
    std::function<bool()> Changer;
    bool Dit;
  };
  const Cas cas[] = {
      {"its length", [] { return C::ModifierDureeCoursCourant(3); }, true},
      {"its week", [] { return C::ModifierPeriodeCoursCourant(WinFrequence::SemaineA); }, true},
      {"its weeks", [] { return C::ModifierDomaineCoursCourant(TypeDomaineHebdomadaire::Intervalle(1, 20)); },
       true},
      {"its state", [] { return C::ModifierEtatCoursCourant(C::EnEchec); }, true},
      {"a resource given", [this] { return L::CreerRelation(francais_, martin_, L::Professeur, Annee); },
       true},
      {"a room changed", [&] { return salle() && L::ModifierRessourceRelationCourante(labo_, L::Salle); },
       true},
      {"the weeks of a room",
       [&] { return salle() && L::ModifierDomaineRelationCourante(TypeDomaineHebdomadaire::Intervalle(1, 10)); },
       true},
      {"a room taken away", [&] { return salle() && L::SupprimerRelationCourante(true, false); }, true},
      {"whether it may be split", [] { return C::ModifierFractionnableCoursCourant(!C::Unite().Tampon()->Fractionnable); }, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    ASSERT_TRUE(C::AllerAuCours(francais_));
    exports.clear();
    ASSERT_TRUE(k.Changer());
    if (k.Dit) {
      EXPECT_FALSE(exports.empty());
      EXPECT_EQ(std::count(exports.begin(), exports.end(), 0), static_cast<std::ptrdiff_t>(exports.size()));
    } else {
      EXPECT_EQ(exports, std::vector<int>{});
    }
  }
}

TEST_F(EditionsDesCours, PlacedCoursesArePlacedAgainWhereThePlacementAcceptsThem) {
  const TypeDomaineHebdomadaire annee = WinPreference::InfosBaseCourante().SemainesAnnee;
  struct Cas {
    const char* Quoi;
    std::function<bool(std::int32_t, std::int32_t, std::uint8_t, const TypeDomaineHebdomadaire&)>
        Accepte;
    bool Replace;
  };
  const Cas cas[] = {
      {"accepted", [](auto...) { return true; }, true},
      {"refused", [](auto...) { return false; }, false},
      {"without the placement's test", nullptr, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    ASSERT_TRUE(C::AllerAuCours(francais_));
    C::PlacerCoursCourant(C::Pose, true, Annee, WinFrequence::SemaineAB, 3);
    const TCours place = CopieArticle(C::Unite(), francais_);
    ASSERT_EQ(place.DomaineCours, annee);
    C::ServicesFormes.PeutPlacerCours = k.Accepte;
    TListeNumeros liste{}, echecs{};
    Traces::InitialiserListe(liste);
    Traces::InitialiserListe(echecs);
    for (const std::uint32_t c : {francais_, anglais_, fils1_}) Traces::InsererTrie(c, liste);
    ASSERT_TRUE(C::AllerAuCours(anglais_));
    C::ReplacerCours(liste, echecs);
    EXPECT_EQ(C::Unite().NumeroCourant(), anglais_);
    const TCours apres = CopieArticle(C::Unite(), francais_);
    if (k.Replace) {
      EXPECT_TRUE(Memes(apres, place));
      EXPECT_EQ(echecs.Nombre, 0u);
    } else {
      EXPECT_EQ(apres.Etat, C::NonPlace);
      EXPECT_TRUE(apres.DomaineCours.Vide());
      ASSERT_EQ(echecs.Nombre, 1u);
      EXPECT_EQ(echecs.Valeur(1), francais_);
    }
    Traces::LibererListe(liste);
    Traces::LibererListe(echecs);
  }
}

TEST_F(EditionsDesCours, DurationsAreWeighedOverTheSelectedWeeks) {
  const std::int32_t parHeure = WinPreference::DimensionsGrille(0).PlacesParHeure;
  ASSERT_GT(parHeure, 0);
  const std::int32_t heure = 3600 / parHeure;  // seconds of one place
  struct Cas {
    const char* Quoi;
    TypeDomaineHebdomadaire Selection;
    std::uint32_t Cours;
    std::int32_t Duree, Totale;
  };
  const Cas cas[] = {
      {"every week", Annee, francais_, 2 * heure, 2 * heure},
      {"no week selected", {}, francais_, 0, 0},
      {"a parent: its children's", Annee, pere_, 2 * heure, 4 * heure},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    TGarde<TypeDomaineHebdomadaire> selection(WinDomaine::SemainesSelectionnees, k.Selection);
    ASSERT_TRUE(C::AllerAuCours(k.Cours));
    EXPECT_EQ(C::DureeCoursCourant(), k.Duree);
    EXPECT_EQ(C::DureeTotaleCoursCourant(), k.Totale);
    EXPECT_EQ(C::Unite().NumeroCourant(), k.Cours);
  }
  // Without the weights of the alternations, the duration as it is.
  C::Services.DureeAuProrata = nullptr;
  TGarde<TypeDomaineHebdomadaire> selection(WinDomaine::SemainesSelectionnees, {});
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_EQ(C::DureeCoursCourant(), 2 * heure);
}

TEST_F(EditionsDesCours, TheDistributionFlagAndTheClassCouncilOfASession) {
  // The tests of distribution answer their argument.
  C::Services.DistributionComplexe = [](bool a) { return a; };
  C::Services.DistributionServices = [](bool a) { return a; };
  struct Cas {
    const char* Quoi;
    std::uint32_t Cours;
    std::uint8_t Mode;
    bool A;
    bool Drapeau;
  };
  const Cas cas[] = {
      {"a simple course: the test on not A", francais_, 1, false, true},
      {"a simple course whose test fails", francais_, 1, true, false},
      {"a parent: the complex-course test on A", pere_, 1, true, true},
      {"without a distribution mode", francais_, 0, false, false},
      {"a child", fils1_, 1, false, false},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    ASSERT_TRUE(C::AllerAuCours(k.Cours));
    C::Unite().Tampon()->ModeRepartition = k.Mode;
    C::Unite().Tampon()->InfosCours = 0xFFFE;
    C::CalculerInfoRepartitionCoursCourant(k.A);
    EXPECT_EQ(C::Unite().Tampon()->InfosCours, k.Drapeau ? 0xFFFF : 0xFFFE);
  }
  // The class council of a session is deleted when it has one.
  ASSERT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
  std::vector<bool> supprimes;
  for (const bool conseil : {false, true}) {
    C::Services.AllerAuConseilDuCoursCourant = [conseil] { return conseil; };
    C::Services.SupprimerConseilDeClasseCourant = [&supprimes](bool forcer) {
      supprimes.push_back(forcer);
      return true;
    };
    EXPECT_FALSE(C::SupprimerConseilDuCoursCourant());
  }
  EXPECT_EQ(supprimes, std::vector<bool>{false});
  // The automatic alternation, in the store.
  ASSERT_TRUE(C::AllerAuCours(francais_));
  C::Unite().Tampon()->Alternance = 0;
  C::AppliquerAlternanceAutomatiqueCoursCourant();
  EXPECT_EQ(C::AlternanceCours(francais_), C::AlternanceAutomatiqueCours(francais_));
  EXPECT_NE(C::AlternanceCours(francais_), 0u);
}

// ---------------------------------------------------------------------------
// Queries

// A store record of a course changed directly.
void Changer(std::uint32_t cours, const std::function<void(TCours&)>& f) {
  ASSERT_TRUE(C::AllerAuCours(cours));
  f(*C::Unite().Tampon());
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
}

// The courses a walk visits, in their order.
std::vector<std::uint32_t> Visites(const std::function<bool(const std::function<bool()>&)>& walk) {
  std::vector<std::uint32_t> vus;
  walk([&vus] {
    vus.push_back(C::Unite().NumeroCourant());
    return false;
  });
  return vus;
}

TEST_F(EditionsDesCours, CountsByStateExtractionAndFailure) {
  // Per course: in the period, extracted, state, failure reason.
  struct Etat {
    std::uint32_t Cours;
    bool Dans, Extrait;
    std::uint8_t Etat, Raison;
  };
  const Etat etats[] = {
      {francais_, true, true, C::NonPlace, 0}, {anglais_, true, true, C::EnEchec, 2},
      {euro_, true, false, C::EnEchec, 0},     {cinquieme_, false, true, C::NonPlace, 0},
      {pere_, true, true, C::NonPlace, 0},     {fils1_, true, true, C::NonPlace, 0},
      {fils2_, true, false, C::NonPlace, 0},
  };
  for (const Etat& e : etats)
    Changer(e.Cours, [&e](TCours& c) {
      c.DansDomaine = e.Dans;
      c.EstExtrait = e.Extrait;
      c.Etat = e.Etat;
      c.RaisonEchec = e.Raison;
    });
  ASSERT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
  Changer(C::Unite().NumeroCourant(), [](TCours& c) {
    c.DansDomaine = c.EstExtrait = true;
    c.Etat = C::NonPlace;
  });
  struct Cas {
    const char* Quoi;
    std::uint32_t Nombre, Attendu;
  };
  const Cas cas[] = {
      {"extracted in the period, children included", C::NombreCoursExtraitsDansDomaine(true), 4},
      {"extracted in the period, simple and parents", C::NombreCoursExtraitsDansDomaine(false), 3},
      {"not placed, extracted, in the period", C::NombreCoursDansEtat(0, C::NonPlace, true, true),
       2},
      {"failing, extracted, in the period", C::NombreCoursDansEtat(0, C::EnEchec, true, true), 1},
      {"failing, in the period, not extracted", C::NombreCoursDansEtat(0, C::EnEchec, true, false),
       1},
      {"not placed, extracted, outside the period",
       C::NombreCoursDansEtat(0, C::NonPlace, false, true), 1},
      {"a session not placed", C::NombreCoursDansEtat(1, C::NonPlace, true, true), 1},
      {"placed: none", C::NombreCoursDansEtat(0, C::Pose, true, true), 0},
      {"failing for a reason", C::NombreCoursEnEchecAvecRaison(true, true), 1},
      {"failing without a reason", C::NombreCoursEnEchecAvecRaison(true, false), 0},
  };
  for (const Cas& k : cas) EXPECT_EQ(k.Nombre, k.Attendu) << k.Quoi;
  EXPECT_FALSE(C::TousCoursExtraitsDansDomaine());
  for (const std::uint32_t c : {euro_, cinquieme_})
    Changer(c, [](TCours& k) { k.DansDomaine = k.EstExtrait = true; });
  Changer(fils1_, [](TCours& k) { k.EstExtrait = false; });
  EXPECT_TRUE(C::TousCoursExtraitsDansDomaine());
  // By export status, simple and parent teaching courses.
  Changer(francais_, [](TCours& c) { c.StatutExportTamrel = 2; });
  Changer(pere_, [](TCours& c) { c.StatutExportTamrel = 1; });
  C::TComptesExport comptes;
  C::CompterCoursParStatutExport(comptes, false, 0);
  EXPECT_EQ(comptes.Tous, 5u);
  EXPECT_EQ(std::vector<std::uint32_t>(comptes.ParStatut, comptes.ParStatut + 3),
            (std::vector<std::uint32_t>{3, 1, 1}));
  // Of an establishment: the courses of its classes, of their parts (6A's
  // course, English, the European group's, the parent of the halves).
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  WinClasse::Unite().Tampon()->Etablissement = 9;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  C::CompterCoursParStatutExport(comptes, true, 9);
  EXPECT_EQ(comptes.Tous, 4u);
  EXPECT_EQ(std::vector<std::uint32_t>(comptes.ParStatut, comptes.ParStatut + 3),
            (std::vector<std::uint32_t>{2, 1, 1}));
  ASSERT_TRUE(C::AllerAuCours(cinquieme_));
  EXPECT_FALSE(C::CoursCourantDeLEtablissement(true, 9));
  EXPECT_TRUE(C::CoursCourantDeLEtablissement(false, 9));
  C::Services.NumeroEtablissementCourant = [] { return 9u; };
  for (const auto& [cours, de] : {std::pair{francais_, true}, std::pair{cinquieme_, false}}) {
    ASSERT_TRUE(C::AllerAuCours(cours));
    EXPECT_EQ(C::CoursCourantDeLEtablissementCourant(true), de);
  }
  // Co-teaching is open unless the school was built from the GEP files;
  // then its modality's GEP modality says.
  struct Origine {
    std::uint8_t Origine;
    bool ModaliteGEP, Autorise;
  };
  const Origine origines[] = {{0, false, true}, {2, false, false}, {2, true, true}};
  for (const Origine& o : origines) {
    C::Services.OrigineConstructionEtablissementPrincipal = [o] { return o.Origine; };
    C::Services.CoEnseignementModaliteGEP = [o, this](std::uint32_t m) {
      return o.ModaliteGEP && m == C::Unite().Valeur(francais_, &TCours::Modalite);
    };
    EXPECT_EQ(C::ModaliteAutoriseCoEnseignementCours(francais_), o.Autorise);
  }
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_EQ(C::EtablissementsCoursCourant(), std::vector<std::uint32_t>{9});
}

TEST_F(EditionsDesCours, WalksOfASubjectOfBrothersAndListsOfCourses) {
  ASSERT_TRUE(WinMatiere::CreerMatiere("MA", "Mathématiques"));
  const std::uint32_t maths = WinMatiere::Unite().NumeroCourant();
  Changer(cinquieme_, [maths](TCours& c) { c.Matiere = maths; });
  // The teacher line of English teaches mathematics.
  L::Unite().Parcourir(0, [&] {
    const TRelationCoursRessource& l = *L::Unite().Tampon();
    if (l.Cours == anglais_ && l.GenreRessource == L::Professeur) {
      EXPECT_TRUE(L::ModifierMatiereRelationCourante(maths));
    }
    return false;
  });
  struct Cas {
    bool AvecCours, AvecLiens;
    std::vector<std::uint32_t> Attendus;
  };
  const Cas cas[] = {{true, false, {cinquieme_}},
                     {false, true, {anglais_}},
                     {true, true, {anglais_, cinquieme_}},
                     {false, false, {}}};
  for (const Cas& k : cas)
    EXPECT_EQ(Visites([&](const auto& a) {
                return C::ParcourirCoursDeMatiere(maths, a, k.AvecCours, k.AvecLiens);
              }),
              k.Attendus);
  // The brothers whose places meet in a week kind they share.
  struct Frere {
    const char* Quoi;
    std::int32_t Place;
    std::uint8_t Periode;
    bool Visite;
  };
  const Frere freres[] = {
      {"same places, every week", 1, WinFrequence::SemaineAB, true},
      {"after it", 2, WinFrequence::SemaineAB, false},
      {"the other week", 0, WinFrequence::SemaineB, false},
  };
  Changer(fils1_, [](TCours& c) { c.Periode = WinFrequence::SemaineA; });
  for (const Frere& f : freres) {
    SCOPED_TRACE(f.Quoi);
    Changer(fils2_, [&f](TCours& c) {
      c.Place = f.Place;
      c.Periode = f.Periode;
    });
    ASSERT_TRUE(C::AllerAuCours(fils1_));
    EXPECT_EQ(Visites([](const auto& a) { return C::ParcourirCoursFreresChevauchants(a); }),
              f.Visite ? std::vector<std::uint32_t>{fils2_} : std::vector<std::uint32_t>{});
    EXPECT_EQ(C::Unite().NumeroCourant(), fils1_);
  }
  // The list actions over every course.
  ASSERT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
  Changer(anglais_, [](TCours& c) { c.IdentifiantCours = 1; });
  const auto liste = [](const std::function<bool(TListeNumeros&)>& ajouter) {
    TListeNumeros l{};
    Traces::InitialiserListe(l);
    C::ParcourirCours(0, [&] { return ajouter(l); });
    std::vector<std::uint32_t> v(l.Elements, l.Elements + l.Nombre);
    Traces::LibererListe(l);
    return v;
  };
  EXPECT_EQ(liste(&C::AjouterCoursNonPere),
            (std::vector<std::uint32_t>{francais_, anglais_, euro_, cinquieme_, fils1_, fils2_}));
  EXPECT_EQ(liste(&C::AjouterCoursDIdentifiantPartage),
            (std::vector<std::uint32_t>{francais_, anglais_}));
  const std::uint32_t alternance = C::AlternanceCours(francais_);
  EXPECT_EQ(liste([alternance](TListeNumeros& l) {
              return C::AjouterCoursDAlternance(l, alternance);
            }).size(),
            8u);
}

// The courses a resource has at a place of the grid: placed, not parents,
// of that week kind or of every week, in the weeks asked; through the
// resources linked to it when asked, never for a room.
TEST_F(EditionsDesCours, TheCoursesOfAResourceAtAPlace) {
  const TypeDomaineHebdomadaire vingt = TypeDomaineHebdomadaire::Intervalle(1, 20);
  const auto placer = [&](std::uint32_t cours, std::int32_t place, std::uint8_t periode) {
    Changer(cours, [&](TCours& c) {
      c.Etat = C::Pose;
      c.Place = place;
      c.Duree = 2;
      c.Periode = periode;
      c.DomaineCours = vingt;
    });
  };
  placer(francais_, 10, WinFrequence::SemaineAB);
  placer(anglais_, 11, WinFrequence::SemaineA);
  placer(cinquieme_, 10, WinFrequence::SemaineAB);
  placer(pere_, 10, WinFrequence::SemaineAB);
  placer(fils1_, 0, WinFrequence::SemaineAB);  // from its parent's place: 10
  using V = std::vector<std::uint32_t>;
  struct Cas {
    const char* Quoi;
    std::uint8_t Genre;
    std::uint32_t Ressource;
    std::int32_t Place;
    std::uint8_t Periode;
    bool Liees;
    TypeDomaineHebdomadaire Semaines;
    V Attendus;
  };
  const Cas cas[] = {
      {"the class alone", L::Classe, e_.c6A, 10, WinFrequence::SemaineB, false, Annee, {francais_}},
      {"with its parts, week B",
       L::Classe,
       e_.c6A,
       11,
       WinFrequence::SemaineB,
       true,
       Annee,
       {francais_, fils1_}},
      {"with its parts, week A",
       L::Classe,
       e_.c6A,
       11,
       WinFrequence::SemaineA,
       true,
       Annee,
       {francais_, anglais_, fils1_}},
      {"after the courses", L::Classe, e_.c6A, 13, WinFrequence::SemaineA, true, Annee, {}},
      {"weeks the courses are not on",
       L::Classe,
       e_.c6A,
       10,
       WinFrequence::SemaineA,
       true,
       TypeDomaineHebdomadaire::Intervalle(30, 40),
       {}},
      {"a room, linked or not",
       L::Salle,
       s1_,
       11,
       WinFrequence::SemaineA,
       true,
       Annee,
       {francais_, cinquieme_}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    V trouves = C::ListerCoursDeRessourceALaPlace(k.Genre, k.Ressource, k.Place, k.Periode, k.Liees,
                                                  k.Semaines);
    std::sort(trouves.begin(), trouves.end());
    V attendus = k.Attendus;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(trouves, attendus);
    ASSERT_TRUE(C::AllerAuCours(euro_));
    EXPECT_EQ(C::ExisteCoursDeRessourceALaPlace(k.Genre, k.Ressource, k.Place, k.Periode, k.Liees,
                                                k.Semaines),
              !attendus.empty());
    EXPECT_EQ(C::Unite().NumeroCourant(), euro_);
    EXPECT_EQ(C::AllerAuCoursDeRessourceALaPlace(k.Genre, k.Ressource, k.Place, k.Periode, k.Liees,
                                                 k.Semaines),
              !attendus.empty());
    if (!attendus.empty()) {
      EXPECT_EQ(C::Unite().NumeroCourant(),
                C::ListerCoursDeRessourceALaPlace(k.Genre, k.Ressource, k.Place, k.Periode, k.Liees,
                                                  k.Semaines)
                    .front());
    }
  }
  // The co-teaching course of the grid at a place.
  Changer(francais_, [](TCours& c) { c.CoEnseignement = true; });
  for (const auto& [place, attendu] : {std::pair{11, francais_}, std::pair{12, std::uint32_t{0}}}) {
    C::TCoEnseignementALaPlace recherche{place, 0};
    C::Unite().Parcourir(0, [&] { return C::CoEnseignementALaPlace(recherche); });
    EXPECT_EQ(recherche.Cours, attendu) << place;
  }
}

TEST_F(EditionsDesCours, TestsOfACourseWithItsLinksClassesAndPeriods) {
  // Several resources a week, groups and parts.
  struct Cas {
    const char* Quoi;
    std::uint32_t Cours;
    bool Plusieurs, GroupeOuParties;
  };
  const Cas cas[] = {
      {"a teacher and a class", francais_, false, false},
      {"a part", anglais_, false, false},
      {"a group, its class and its part", euro_, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.Quoi);
    ASSERT_TRUE(C::AllerAuCours(k.Cours));
    EXPECT_EQ(C::PlusieursRessourcesParSemaine(Annee), k.Plusieurs);
    EXPECT_EQ(C::AvecGroupeOuPlusieursPartiesCoursCourant(), k.GroupeOuParties);
  }
  // A second teacher over some weeks; not for a co-teaching course.
  ASSERT_TRUE(L::CreerRelation(francais_, martin_, L::Professeur,
                               TypeDomaineHebdomadaire::Intervalle(1, 4)));
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_TRUE(C::PlusieursRessourcesParSemaine(Annee));
  EXPECT_FALSE(C::PlusieursRessourcesParSemaine(TypeDomaineHebdomadaire::Intervalle(5, 52)));
  Changer(francais_, [](TCours& c) { c.CoEnseignement = true; });
  EXPECT_FALSE(C::PlusieursRessourcesParSemaine(Annee));
  // The greatest level of the classes, at least 1.
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_EQ(C::PlusGrandNiveauCoursCourant(), 1u);
  ASSERT_TRUE(WinClasse::AllerALaClasse(e_.c6A));
  WinClasse::Unite().Tampon()->Niveau = 4;
  ASSERT_TRUE(Xi::Modifier(WinClasse::Unite().Handle()));
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_EQ(C::PlusGrandNiveauCoursCourant(), 4u);
  EXPECT_EQ(C::Unite().NumeroCourant(), francais_);
  // Outside a period: one that is no period of its calendar; a child
  // answers for its family.
  const std::uint32_t annee = WinPeriode::NumeroPeriodeAnneeComplete();
  ASSERT_NE(annee, 0u);
  struct Periode {
    const char* Quoi;
    std::uint32_t Cours, Periode;
    bool Hors;
  };
  const Periode periodes[] = {
      {"the whole year", francais_, annee, false},
      {"no period", francais_, 999, true},
      {"a child: its family", fils1_, 999, true},
      {"a child in the whole year", fils2_, annee, false},
  };
  for (const Periode& k : periodes) {
    SCOPED_TRACE(k.Quoi);
    ASSERT_TRUE(C::AllerAuCours(k.Cours));
    EXPECT_EQ(C::CoursHorsPeriodeCoursCourant(k.Periode), k.Hors);
    EXPECT_EQ(C::Unite().NumeroCourant(), k.Cours);
  }
  // Courses sharing a resource, or one linked to it (a class and its parts).
  struct Partage {
    const char* Quoi;
    std::uint32_t A, B;
    bool Partagent;
  };
  const Partage partages[] = {
      {"the same room", francais_, cinquieme_, true},
      {"a teacher", anglais_, cinquieme_, true},
      {"a class of a group's course", cinquieme_, euro_, true},
      {"a part of the other's class", fils1_, francais_, true},
      {"nothing shared", fils2_, cinquieme_, false},
      {"no course", 0, cinquieme_, false},
  };
  for (const Partage& k : partages)
    EXPECT_EQ(C::CoursPartagentRessource(k.A, k.B, false), k.Partagent) << k.Quoi;
  // A parent's children fill its duration with each of its teachers.
  ASSERT_TRUE(C::AllerAuCours(pere_));
  EXPECT_FALSE(C::DureesCoursFilsIncoherentes(Annee));
  Changer(fils1_, [](TCours& c) { c.Duree = 1; });
  ASSERT_TRUE(C::AllerAuCours(pere_));
  EXPECT_TRUE(C::DureesCoursFilsIncoherentes(Annee));
  EXPECT_EQ(C::Unite().NumeroCourant(), pere_);
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_FALSE(C::DureesCoursFilsIncoherentes(Annee));
  // The distribution tests: a parent's on F or A, a simple course's on not A.
  std::vector<std::pair<char, bool>> appels;
  C::Services.DistributionComplexe = [&appels](bool a) {
    appels.emplace_back('C', a);
    return true;
  };
  C::Services.DistributionServices = [&appels](bool a) {
    appels.emplace_back('S', a);
    return true;
  };
  ASSERT_TRUE(C::AllerAuCours(pere_));
  EXPECT_TRUE(C::DistributionCoursCourant(true, false));
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_TRUE(C::DistributionCoursCourant(false, true));
  EXPECT_FALSE(C::DistributionCoursCourant(true, true));
  EXPECT_EQ(appels, (std::vector<std::pair<char, bool>>{{'C', true}, {'S', false}}));
}

// ---------------------------------------------------------------------------
// Merge

// The courses of another base whose days are two hours longer: their group
// identifiers kept together but apart from the target's, their places
// carried to the target's shorter days (out of the grid, failing where they
// no longer fit), a child under its parent's copy.
TEST_F(EditionsDesCours, MergedCoursesKeepTheirGroupsApartAndTheirPlacesWhereTheyFit) {
  const std::int32_t p = C::PlaceNonPlace();
  const std::int32_t parJour = WinPreference::DimensionsGrille(0).PlacesParJour;
  const std::uint32_t dernierIdentifiant = C::DernierIdentifiantCours();
  bases_.Nouvelle(1);
  TypeInfosBase& source = WinPreference::InfosBase(1);
  const std::int32_t parHeure = source.PlacesParJour / source.HeuresParJour;
  source.HeuresParJour += 2;
  source.PlacesParJour += 2 * parHeure;
  source.PlacesParSemaine = source.PlacesParJour * source.JoursParSemaine;
  source.SemainesAnnee = WinPreference::InfosBase(0).SemainesAnnee;
  WinPreference::CalculerDimensionsGrille(1);
  const std::int32_t parJourSource = source.PlacesParJour;
  EcoleDeTest ecole;
  ASSERT_TRUE(ecole.Construire());
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  const std::uint32_t ponderation = ArticleDe("PONDERATION", 6);
  // A course of 6A placed at a place of the source's week for a duration
  // (or not placed), with an identifier.
  const auto cours = [&](std::int32_t place, std::int32_t duree, std::uint32_t identifiant) {
    EXPECT_TRUE(C::CreerCours(C::Enseignement, matiere, ponderation));
    EXPECT_TRUE(CoursSainCourant());
    const std::uint32_t c = C::Unite().NumeroCourant();
    EXPECT_TRUE(L::CreerRelation(c, ecole.c6A, L::Classe, Annee));
    EXPECT_TRUE(C::AllerAuCours(c));
    TCours& k = *C::Unite().Tampon();
    k.Duree = duree;
    k.IdentifiantCours = identifiant;
    k.Place = source.PlacesParSemaine;
    EXPECT_TRUE(Xi::Modifier(C::Unite().Handle()));
    if (place >= 0) C::PlacerCoursCourant(C::Pose, true, Annee, WinFrequence::SemaineAB, place);
    return c;
  };
  struct Cas {
    const char* Quoi;
    std::int32_t Place, Duree;
    std::uint32_t Identifiant;
    std::uint8_t Etat;
    std::int32_t AnciennePlace, MeilleurePlace;
  };
  const Cas cas[] = {
      {"fits at the start of a day", 0, 2, 1, C::NonPlace, 0, 0},
      {"at the same time of the second day", parJourSource + 3, 2, 1, C::NonPlace, parJour + 3,
       parJour + 3},
      {"runs past the target's day", parJour - 1, 2, 2, C::EnEchec, parJour - 1, p},
      {"at an hour the target does not have", parJourSource - 1, 1, 3, C::EnEchec, p, p},
      {"not placed", -1, 2, 3, C::NonPlace, 0, p},
  };
  std::vector<std::uint32_t> sources;
  for (const Cas& k : cas) sources.push_back(cours(k.Place, k.Duree, k.Identifiant));
  // A parent of three places and its child on its last two.
  const std::uint32_t pere = cours(-1, 3, 4), fils = cours(-1, 2, 4);
  ASSERT_TRUE(RC::CreerRelationCours(pere, fils));
  ASSERT_TRUE(Parente(pere, C::CoursPereDeFils));
  ASSERT_TRUE(Parente(fils, C::CoursFils));
  C::Unite().Tampon()->Place = 1;
  ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  ASSERT_EQ(TablesIncorrectes(), std::vector<std::string>{});

  NetBase::BaseCourante = 0;
  const std::uint32_t avant = C::NombreDeCours();
  ASSERT_TRUE(FusionnerLaBase1(ponderation, nullptr));
  ASSERT_EQ(C::NombreDeCours(), avant + std::size(cas) + 2);
  // The copies in the order of their sources.
  std::vector<std::uint32_t> copies(std::size(cas) + 2);
  std::iota(copies.begin(), copies.end(), avant + 1);
  for (std::size_t i = 0; i < std::size(cas); ++i) {
    const Cas& k = cas[i];
    SCOPED_TRACE(k.Quoi);
    const TCours c = CopieArticle(C::Unite(), copies[i]);
    EXPECT_EQ(c.Etat, k.Etat);
    EXPECT_EQ(c.Place, p);
    EXPECT_EQ(c.AnciennePlace, k.AnciennePlace);
    EXPECT_EQ(c.MeilleurePlace, k.MeilleurePlace);
    EXPECT_EQ(c.Duree, k.Duree);
    EXPECT_TRUE(c.DomaineCours.Vide());
    EXPECT_TRUE(c.EstExtrait);
    EXPECT_EQ(c.CoursPere, copies[i]);
    EXPECT_EQ(c.IdentifiantCours, dernierIdentifiant + k.Identifiant);
  }
  // The child under its parent's copy, where it was in it.
  const std::uint32_t perecopie = copies[std::size(cas)], filscopie = copies.back();
  EXPECT_EQ(C::ParenteCours(perecopie), C::CoursPereDeFils);
  EXPECT_EQ(C::ParenteCours(filscopie), C::CoursFils);
  EXPECT_EQ(C::CoursPereCours(filscopie), perecopie);
  EXPECT_EQ(C::Unite().Valeur(filscopie, &TCours::Place), 1);
  EXPECT_EQ(C::DureeCours(filscopie), 2);
  // A new identifier comes after every copy's.
  ASSERT_TRUE(C::AllerAuCours(francais_));
  C::NouvelIdentifiantCoursCourant();
  EXPECT_EQ(C::IdentifiantCoursCours(francais_), dernierIdentifiant + 5);
  EXPECT_EQ(TablesIncorrectes(), std::vector<std::string>{});
}

// A merge that keeps the target's calendars leaves out, and counts, the
// courses whose classes or parts have another calendar in the target.
TEST_F(EditionsDesCours, AMergeOnATargetCalendarLeavesOutTheCoursesOfOtherCalendars) {
  const std::uint32_t lycee = CalendrierDeTest("Lycée", 1);
  const std::uint32_t college = CalendrierDeTest("Collège", 2);
  ASSERT_NE(college, 0u);
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e_.c6A, college));
  ASSERT_TRUE(WinClasse::ModifierCalendrierClasse(e_.c5B, lycee));
  bases_.Nouvelle(1);
  WinPreference::InfosBase(1).SemainesAnnee = WinPreference::InfosBase(0).SemainesAnnee;
  EcoleDeTest ecole;
  ASSERT_TRUE(ecole.Construire());
  ASSERT_TRUE(WinMatiere::CreerMatiere("FR", "Français"));
  const std::uint32_t matiere = WinMatiere::Unite().NumeroCourant();
  const std::uint32_t ponderation = ArticleDe("PONDERATION", 6);
  // Courses of 6A, of a part of 6A, of 5B, of a group of 5B and of a group
  // of a part of 6A (a group has the calendar of its first class, else of
  // its first part).
  for (const auto& [ressource, genre] :
       {std::pair{ecole.c6A, L::Classe}, std::pair{ecole.g1, L::PartieDeClasse},
        std::pair{ecole.c5B, L::Classe}, std::pair{ecole.euro, L::Groupe},
        std::pair{ecole.soutien, L::Groupe}}) {
    ASSERT_TRUE(C::CreerCours(C::Enseignement, matiere, ponderation));
    ASSERT_TRUE(CoursSainCourant());
    C::Unite().Tampon()->Place = WinPreference::InfosBase(1).PlacesParSemaine;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
    ASSERT_TRUE(L::CreerRelation(C::Unite().NumeroCourant(), ressource, genre, Annee));
  }
  const std::uint32_t avant = C::Unite().Nombre();
  NetBase::BaseCourante = 0;
  const std::uint32_t nombre = C::NombreDeCours();
  ASSERT_EQ(avant, 5u);
  TDonneesFusion donnees;
  donnees.Options = WinFusion::CalendriersGardes;
  donnees.CalendrierCible = lycee;
  ASSERT_TRUE(FusionnerLaBase1(ponderation, &donnees));
  EXPECT_EQ(donnees.CoursNonImportes, 3u);
  ASSERT_EQ(C::NombreDeCours(), nombre + 2);
  const std::uint32_t copie = nombre + 1;
  EXPECT_EQ(C::CalendrierCours(copie), lycee);
  EXPECT_EQ(RessourcesDe(copie),
            (std::vector<std::pair<std::uint8_t, std::uint32_t>>{{L::Classe, e_.c5B}}));
  EXPECT_EQ(C::CalendrierCours(copie + 1), lycee);
  const auto duGroupe = RessourcesDe(copie + 1);
  EXPECT_NE(std::find(duGroupe.begin(), duGroupe.end(),
                      std::pair<std::uint8_t, std::uint32_t>{L::Groupe, e_.euro}),
            duGroupe.end());
}

// ---------------------------------------------------------------------------
// Group identifiers and counts

TEST_F(EditionsDesCours, SeparatingASharedIdentifierGivesTheFamilyIdentifiersOfItsOwn) {
  // The parent shares its identifier with French.
  const std::uint32_t commun = C::IdentifiantCoursCours(francais_);
  for (const std::uint32_t c : {pere_, fils1_, fils2_}) {
    ASSERT_TRUE(C::AllerAuCours(c));
    C::Unite().Tampon()->IdentifiantCours = commun;
    ASSERT_TRUE(Xi::Modifier(C::Unite().Handle()));
  }
  ASSERT_TRUE(C::AllerAuCours(francais_));
  EXPECT_EQ(C::NombreCoursDeMemeIdentifiant(), 3u);
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(C::ParcourirCoursDeMemeIdentifiant(
      [&] {
        vus.push_back(C::Unite().NumeroCourant());
        return false;
      },
      false));
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{pere_, fils1_, fils2_}));
  EXPECT_EQ(C::Unite().NumeroCourant(), francais_);
  C::SeparerIdentifiantCours(fils1_);
  std::vector<std::uint32_t> identifiants;
  for (const std::uint32_t c : {francais_, pere_, fils1_, fils2_})
    identifiants.push_back(C::IdentifiantCoursCours(c));
  std::sort(identifiants.begin(), identifiants.end());
  EXPECT_EQ(std::unique(identifiants.begin(), identifiants.end()), identifiants.end());
  EXPECT_EQ(C::IdentifiantCoursCours(francais_), commun);
  // A course alone keeps its identifier.
  const std::uint32_t seul = C::IdentifiantCoursCours(anglais_);
  C::SeparerIdentifiantCours(anglais_);
  EXPECT_EQ(C::IdentifiantCoursCours(anglais_), seul);
}

TEST_F(EditionsDesCours, CountsByStatusAndFamily) {
  EXPECT_EQ(C::NombreCoursDeStatut(C::Enseignement), 7u);
  EXPECT_EQ(C::NombreCoursDeStatut(C::ConseilDeClasse), 0u);
  EXPECT_EQ(C::NombreCoursSimplesEtPeres(), 5u);
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(C::CreerCours(C::ConseilDeClasse, matiere_, ponderation_));
  EXPECT_EQ(C::NombreCoursDeStatut(C::ConseilDeClasse), 3u);
  EXPECT_EQ(C::NombreCoursDeStatut(C::Enseignement), 7u);
  EXPECT_EQ(C::NombreCoursSimplesEtPeres(), 5u);
  // The walk of a list stops at the first action answering false.
  TListeNumeros liste{};
  Traces::InitialiserListe(liste);
  for (const std::uint32_t c : {francais_, anglais_, euro_}) Traces::InsererTrie(c, liste);
  std::vector<std::uint32_t> vus;
  EXPECT_FALSE(C::ParcourirListeCours(liste, [&] {
    vus.push_back(C::Unite().NumeroCourant());
    return false;
  }));
  EXPECT_EQ(vus, std::vector<std::uint32_t>{euro_});
  Traces::LibererListe(liste);
}

TEST_F(EditionsDesCours, TheDumpOfACourse) {
  struct Cas {
    std::uint32_t Numero;
    TEnsembleChamps Champs;
    const char* Texte;
    int Indentation;
    std::string Attendu;
  };
  const Cas cas[] = {
      {99, {0}, "", 0, "Cours N°99 inconnu"},
      {99, {0}, "vu", 7, "       Cours N°99 inconnu vu"},
      {francais_, {}, "", 0, "Cours"},
      {francais_, {}, "vu", 0, "Cours vu"},
      {francais_, {0, 17, 32}, "", 0, "Cours : N°1; Duree = 2; Parente = CoursSimple;"},
      {fils1_, {0, 32, 33}, "", 6, " Cours : N°6; Parente = CoursFils; CoursPere = 5;"},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(C::DecrireCours(k.Numero, k.Champs, k.Texte, k.Indentation, false, false), k.Attendu);
}

}  // namespace
}  // namespace zem::tests::editions
